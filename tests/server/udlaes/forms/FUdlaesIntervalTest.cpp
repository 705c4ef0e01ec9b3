// "Kontointervaller til Debet-Kredit udlæs", opened modally by its opener against the stand-in: an account
// picked into an interval column is stored as the basic account in the 9xxx kinds and as the whole number
// otherwise, saved when the row is left; a user who may open the dialog but not change the tables (ADMIN,
// type 1) sees the lines grey, without an empty new line, and cannot add or delete one.

#include <functional>
#include <memory>

#include <QAction>
#include <QScopeGuard>
#include <QTest>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "kovtools/KOVList.h"
#include "modules/udlaes/forms/FUdlaesInterval.h"
#include "server/udlaes/forms/UdlaesSkaermFixture.h"

namespace StandinTest {
namespace FUdlaesIntervalTest {

// The chart's picker: answers Konto and records what it was asked.
class TIntervalKontoplan : public IKontoplanVaelger
{
public:
    TIntervalKontoplan(int Konto, QStringList *Kald)
        : FKonto(Konto)
        , FKald(Kald)
    { }
    TKOVForretningsKlasse *VaelgKonto(const QString &, bool) override { return nullptr; }
    TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &, bool) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerOgTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummer(const QString &Prefix, bool Overfoer) override
    {
        FKald->append(QStringLiteral("%1 %2").arg(Prefix.trimmed()).arg(Overfoer));
        auto *nummer = new TQ27KontoNr();
        nummer->SetAsInteger(FKonto);
        return nummer;
    }
    TQ27KontoNr *VaelgKontonummerRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }

private:
    int FKonto;
    QStringList *FKald;
};

class FUdlaesIntervalTest : public UdlaesSkaermTest
{
protected:
    void SetUp() override
    {
        UdlaesSkaermTest::SetUp();
        FGemteDialoger = TModulDialoger::Registreringer();
    }

    void TearDown() override
    {
        TModulDialoger::Gendan(FGemteDialoger);
        UdlaesSkaermTest::TearDown();
    }

    // The dialog as its opener shows it, modal: Handling runs in it (FForm) once the first kind is loaded, and
    // what it leaves open is closed with "&Luk" so that the opener returns.
    void IDialogen(const std::function<void()> &Handling)
    {
        bool aabnet = false;
        QObject kontekst;
        VedDialog<TfrmUdlaesInterval>(&kontekst, [&](TfrmUdlaesInterval *Dialog) {
            aabnet = true;
            FForm = Dialog;
            const auto luk = qScopeGuard([&] {
                if (Dialog->isVisible())
                    QTest::mouseClick(Dialog->btnLuk, Qt::LeftButton);
                if (Dialog->isVisible())
                    Dialog->reject();
                FForm = nullptr;
            });
            ASSERT_TRUE(VentPaa([Dialog] { return Dialog->AktuelGrid() != nullptr; }, 5000));
            Handling();
        });
        TfrmUdlaesInterval::Vis(nullptr);
        EXPECT_TRUE(aabnet);
    }

    void VaelgType(TQ27RadioButton *Knap)
    {
        QTest::mouseClick(Knap, Qt::LeftButton);
        ASSERT_TRUE(FForm->AktuelGrid()->isVisible());
    }

    qint64 Linier(int Type, const char *Hvor) const
    {
        return Count(std::string("SELECT count(*) FROM udlaes_interval WHERE interval_type = ") + std::to_string(Type)
            + " AND " + Hvor);
    }

    TfrmUdlaesInterval *FForm = nullptr;
    TModulDialoger::TRegistreringer FGemteDialoger;
    QStringList FKald;
};

TEST_F(FUdlaesIntervalTest, APickedAccountIsStoredAsTheBasicAccountInTheStatementKind)
{
    const struct
    {
        int Type;
        const char *Kolonne;
        int Valgt;
        int Gemt;
    } tilfaelde[] = {
        {2, "fraInterval", 961000, 9610},
        {2, "tilInterval", 964000, 9640},
        {0, "fraInterval", 110000, 110000},
    };
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TIntervalKontoplan>(0, &FKald));
    IDialogen([&] {
        for (const auto &t : tilfaelde) {
            SCOPED_TRACE(t.Kolonne + std::to_string(t.Type));
            TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TIntervalKontoplan>(t.Valgt, &FKald));
            VaelgType(t.Type == 2 ? FForm->rbOpgoerelse : FForm->rbResultatkonti);
            ASSERT_FALSE(HasFatalFailure());
            TQ27Grid *grid = FForm->AktuelGrid();
            ASSERT_TRUE(VentPaa([&] { return grid->GetObjectList()->Count() > 0; }, 5000));
            grid->GotoCell(0, grid->FixedRows());
            grid->GaaTilKolonne(QString::fromLatin1(t.Kolonne));
            FKald.clear();
            FForm->Kontoplan();
            // Picked into an interval column, with "Overfør" as the national level allows it (type 10 may not).
            EXPECT_EQ(FKald.size(), 1);
            auto *linie = FForm->AktuelLinie();
            ASSERT_NE(linie, nullptr);
            EXPECT_EQ(
                QString::fromLatin1(t.Kolonne) == u"fraInterval" ? linie->fraInterval() : linie->tilInterval(), t.Gemt);
            EXPECT_TRUE(grid->UpdateCurrentRow());
            const std::string kolonne
                = QString::fromLatin1(t.Kolonne) == u"fraInterval" ? "fra_interval" : "til_interval";
            EXPECT_EQ(Linier(t.Type, (kolonne + " = " + std::to_string(t.Gemt)).c_str()), 1);
        }
    });
}

class FUdlaesIntervalAdminTest : public FUdlaesIntervalTest
{
protected:
    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("ADMIN"), .Kode = QStringLiteral("admin"), .Brugertype = 1};
    }
};

TEST_F(FUdlaesIntervalAdminTest, AUserWithoutTheWriteRightSeesTheLinesGrey)
{
    IDialogen([&] {
        TQ27Grid *grid = FForm->AktuelGrid();
        ASSERT_TRUE(VentPaa([&] { return grid->GetObjectList()->Count() > 0; }, 5000));
        const qint64 linier = Linier(0, "1");
        EXPECT_EQ(grid->GetObjectList()->Count(), linier) << "no empty new line";
        EXPECT_FALSE(grid->FieldEditAllowed(0, 0));
        QColor baggrund;
        QColor skrift;
        QFont font;
        grid->CellColors(0, grid->FixedRows(), grid->GetColumnByGridCol(0), baggrund, skrift, font);
        EXPECT_EQ(baggrund, kIkkeRedigerbar);
        ASSERT_TRUE(VentPaaLoekken([this] { return !FForm->mniFortryd->isEnabled(); }));
        EXPECT_FALSE(FForm->mniNyLinie->isEnabled());
        EXPECT_FALSE(FForm->mniSletLinie->isEnabled());
        FForm->NyLinie();
        EXPECT_EQ(grid->GetObjectList()->Count(), linier);
    });
}

} // namespace FUdlaesIntervalTest
} // namespace StandinTest
