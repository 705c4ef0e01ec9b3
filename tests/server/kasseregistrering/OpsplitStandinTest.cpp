// The split of a posting against the stand-in on Østergård (10001): parts that add up take the posting's
// place in one step, any refusal stores nothing, and the VAT the split screen asks for.

#include <memory>
#include <vector>

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/OpsplitFixture.h"

namespace StandinTest {
namespace OpsplitStandinTest {

// The demo posting "Foderstof" of 3 January: voucher 2, -12,500.00 with 2,500.00 VAT (code 1).
constexpr int kBilag = 2;
constexpr qint64 kBeloebOere = -1250000;

struct TDel
{
    int Konto;
    double Beloeb;
};

struct TUdfald
{
    TKOVObjectList *Gemte = nullptr;
    std::unique_ptr<TPosteringError> Liste1, Liste2, Liste3;

    ~TUdfald() { FreeAndNilObjectList(Gemte); }
    QList<int> Koder3() const
    {
        QList<int> koder;
        for (int i = 0; Liste3 && i < Liste3->Count(); ++i)
            koder.append(Liste3->GetError(i)->Code());
        return koder;
    }
};

class OpsplitStandinTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void TearDown() override
    {
        FreeAndNilObjectList(FSide);
        KasseDialogTest::TearDown();
    }

    TKasseregistreringFacadeCO &Facade() const { return *FSystem->kasseregistreringFacade(); }

    TEksternposteringStateCO *Postering(int Bilag) { return DemoPostering(FSystem, FSide, Bilag); }

    // Sends the posting with the voucher number and new parts on the accounts and amounts given.
    void Opsplit(int Bilag, const std::vector<TDel> &Dele, TUdfald &U)
    {
        TEksternposteringStateCO *hoved = Postering(Bilag);
        ASSERT_NE(hoved, nullptr);
        TKOVObjectList liste;
        liste.Add(hoved);
        std::vector<TEksternposteringStateCO *> nye;
        const auto frigiv = qScopeGuard([&nye] {
            for (TEksternposteringStateCO *p : nye)
                p->Free();
        });
        for (const TDel &d : Dele) {
            auto *del = CreateNew<TEksternposteringStateCO>();
            nye.push_back(del);
            del->kontonummer()->SetAsInteger(d.Konto);
            del->Setbelob(d.Beloeb);
            del->SetbelobMoms(TQ27CorbaObject::NullFloat);
            del->SettekstPostering(QStringLiteral("Del"));
            del->SetkodeMoms(1);
            liste.Add(del);
        }
        TPosteringError *l1 = nullptr;
        TPosteringError *l2 = nullptr;
        TPosteringError *l3 = nullptr;
        U.Gemte = Facade().saveOpsplittedePosteringerDelphi(&liste, FSystemNummer.toInt(), 4, 1, l1, l2, l3);
        U.Liste1.reset(l1);
        U.Liste2.reset(l2);
        U.Liste3.reset(l3);
    }

    qint64 MedBilag(int Bilag, const std::string &Hvad = "count(*)") const
    {
        return Count("SELECT " + Hvad + " FROM eksternpostering WHERE system_nummer = ?1 AND bilag = "
                + std::to_string(Bilag) + " AND posterings_dato = " + std::to_string(DemoDato(0, 103)),
            FSystemNummer);
    }

    TKOVObjectList *FSide = nullptr;
};

TEST_F(OpsplitStandinTest, PartsThatAddUpTakeThePostingsPlace)
{
    ASSERT_EQ(MedBilag(kBilag), 1);
    const qint64 foer = Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = ?1", FSystemNummer);
    TUdfald u;
    Opsplit(kBilag, {{201000, -7000}, {201005, -4000.50}, {231000, -1499.50}}, u);
    EXPECT_EQ(u.Liste1, nullptr);
    EXPECT_EQ(u.Liste2, nullptr);
    EXPECT_EQ(u.Koder3(), QList<int>());
    ASSERT_NE(u.Gemte, nullptr);
    ASSERT_EQ(u.Gemte->Count(), 3);

    // The posting is gone and the three parts stand on its date and voucher, summing to its amount, each
    // with its own account, the VAT share of its code and the split's update code.
    EXPECT_EQ(MedBilag(kBilag), 3);
    EXPECT_EQ(MedBilag(kBilag, "sum(belob_oere)"), kBeloebOere);
    EXPECT_EQ(MedBilag(kBilag, "sum(belob_moms_oere)"), -250000);
    EXPECT_EQ(MedBilag(kBilag, "count(DISTINCT konto)"), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = ?1 AND bilag = 2 AND "
                    "kode_ajour = 'O' AND kode_betalingsart = 1 AND belob_moms_oere = -80010",
                  FSystemNummer),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = ?1", FSystemNummer), foer + 2);
    for (int i = 0; i < u.Gemte->Count(); ++i)
        EXPECT_EQ(static_cast<TEksternposteringStateCO *>(u.Gemte->Objects(i))->bilagPostering(), kBilag);
}

TEST_F(OpsplitStandinTest, ARefusedSplitStoresNothing)
{
    const struct
    {
        const char *Hvad;
        std::vector<TDel> Dele;
        int Kode;
    } tilfaelde[] = {
        {"parts short of the amount", {{201000, -7000}, {201005, -4000}}, 1610061},
        {"parts beyond the amount", {{201000, -7000}, {201005, -6000}}, 1610061},
        {"a part on an account outside the chart", {{999900, -7000}, {201005, -5500}}, 1610001},
        {"no parts at all", {}, 1610060},
    };
    for (const auto &t : tilfaelde) {
        TUdfald u;
        Opsplit(kBilag, t.Dele, u);
        EXPECT_TRUE(u.Koder3().contains(t.Kode)) << t.Hvad;
        EXPECT_TRUE(u.Gemte == nullptr || u.Gemte->Count() == 0) << t.Hvad;
        EXPECT_EQ(MedBilag(kBilag), 1) << t.Hvad;
        EXPECT_EQ(MedBilag(kBilag, "sum(belob_oere)"), kBeloebOere) << t.Hvad;
    }
}

TEST_F(OpsplitStandinTest, TheVatOfTheSplitScreen)
{
    // The fixed rate adds 25 per cent to an amount without VAT.
    EXPECT_DOUBLE_EQ(Facade().beregnMomsForFastMomsSats(FSystemNummer.toInt(), DemoDato(0, 103), 800), 1000);
    EXPECT_DOUBLE_EQ(Facade().beregnMomsForFastMomsSats(FSystemNummer.toInt(), DemoDato(0, 103), 0.04), 0.05);

    // A posting of code 9 gets the VAT at the fixed rate on top; any other code holds its VAT share.
    TEksternposteringStateCO *postering = Postering(kBilag);
    ASSERT_NE(postering, nullptr);
    EXPECT_DOUBLE_EQ(Facade().beregnPostLinieMoms(postering, true), -2500);
    postering->SetkodeMoms(9);
    postering->Setbelob(1000);
    EXPECT_DOUBLE_EQ(Facade().beregnPostLinieMoms(postering, true), 250);
}

} // namespace OpsplitStandinTest

} // namespace StandinTest
