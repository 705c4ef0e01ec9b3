// The statement-pictures facade object against the stand-in, end to end, as the VAT picture and the
// preview use it on Østergård (property 10001) in its task period: the VAT picture's exchange of question,
// warning and energy choice to its returns, and the tax preview with a property remark saved and deleted and
// a national one refused.

#include "StandinFacadeFixture.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederMomsPreviewFacadeTest {

constexpr int kOestergaard = 5001;
constexpr int kKreds = 4;

class StandinOpgoerelseBillederMomsPreviewFacadeTest : public FacadeStandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelsebillederClasses();
        FacadeStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        FSystem->SetAktuelKredsnr(kKreds);
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    }

    TOpgoerelseBillederFacadeCO &Facade() { return *FSystem->opgoerelseBillederFacade(); }
};

TEST_F(StandinOpgoerelseBillederMomsPreviewFacadeTest, TheVatPictureIsRepeatedWithTheAnswersToItsReturns)
{
    auto *in = Held(CreateNew<TOpgoerelseMomsInStateCO>());
    in->SetsysNummer(kOestergaard);
    in->SetaktuelKredsnr(kKreds);
    in->SetbilledUndertype(QStringLiteral("MX"));
    in->SetvisAlleMoms(true);
    in->SetbrugOpgaveValg(true);
    in->fraDato()->SetAsInteger(DemoDato(0, 101));
    in->tilDato()->SetAsInteger(DemoDato(0, 1231));
    TOpgoerelseMomsOutStateCO *out = Held(CreateNew<TOpgoerelseMomsOutStateCO>());
    const auto kald = [&] {
        Facade().behandlOpgoerelseMoms(in, out);
        return Held(out);
    };

    EXPECT_EQ(kald()->spoergsmaal().size(), 1);
    in->SetopfriskAnfordring(64);
    EXPECT_EQ(kald()->advarsler().size(), 1);
    in->SetignorerAdvarsler(true);
    ASSERT_EQ(kald()->momsEnergiBeregninger().size(), 1);
    opgoerelse::MomsEnergiBeregnStateArray valg = out->momsEnergiBeregninger();
    valg.front()->setEfterAngiv(true);
    in->SetmomsEnergiBeregninger(valg);
    kald();
    EXPECT_TRUE(out->momsEnergiBeregninger().isEmpty());
    ASSERT_EQ(out->momsTilsvar().size(), 4);
    const momsopgoerelse::MomsTilsvarState januar = out->momsTilsvar().front();
    ASSERT_EQ(januar->momslinier().size(), 3);
    const qint64 moms
        = Count("SELECT COALESCE(SUM(belob_moms_oere), 0) FROM eksternpostering WHERE system_nummer = 5001 "
                "AND kode_moms IN (1, 2) AND posterings_dato BETWEEN "
            + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 331)));
    EXPECT_EQ(qRound64(januar->momslinier().at(2)->momsbelob() * 100), moms);
    EXPECT_EQ(out->momsTekster().size(), 3);
}

TEST_F(StandinOpgoerelseBillederMomsPreviewFacadeTest, ThePreviewsPropertyRemarkIsSavedAndDeletedAndANationalOneKept)
{
    auto *in = Held(CreateNew<TPreviewInStateCO>());
    in->SetsysNummer(kOestergaard);
    in->SetaktuelKredsnr(kKreds);
    in->SetbilledUndertype(QStringLiteral("GS"));
    in->Setudgave(u'A');
    in->SetberegnIntern(true);
    in->SetberegningVersion(-1);
    in->SetvisSidsteAar(true);
    TPreviewOutStateCO *out = Held(CreateNew<TPreviewOutStateCO>());
    Facade().behandlPreview(in, out);
    Held(out);
    ASSERT_TRUE(out->fane01());
    EXPECT_EQ(out->fane01()->name(), QStringLiteral("Resultatopgørelse"));
    EXPECT_EQ(out->fane06()->name(), QStringLiteral("Bemærkninger"));
    EXPECT_TRUE(out->fane09()->name().isEmpty());
    const int bestilling = out->bestillingsnummer();
    EXPECT_GT(bestilling, 0);

    auto *ny = Held(CreateNew<TPreviewBemerkningStateCO>());
    ny->Setafsnit(1);
    ny->Setnavn(QStringLiteral("Bygninger"));
    ny->Settekst(QStringLiteral("{\\rtf1 Stalden er ombygget.\\par}"));
    Facade().saveBemPreview(kKreds, kOestergaard, bestilling, ny);
    EXPECT_FALSE(ny->ObjectID().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(ny->oprindelsesKode(), QChar(u'E'));
    Facade().deleteBemPreview(kKreds, kOestergaard, bestilling, ny);
    EXPECT_TRUE(ny->IsDeleting());

    const opgoerelsebilleder::PreviewBemerkningState foerste = out->fane06()->linier().front();
    auto *national = Held(TQ27CorbaFacade::GetObjectFromState<TPreviewBemerkningStateCO>(foerste->id(), foerste));
    ASSERT_EQ(national->oprindelsesKode(), QChar(u'L'));
    EXPECT_THROW(Facade().deleteBemPreview(kKreds, kOestergaard, bestilling, national), EKOVSaveException);
    EXPECT_FALSE(national->IsDeleting());
    ASSERT_NE(national->Error(), nullptr);
    EXPECT_EQ(national->Error()->Code(), 1793007);
}

} // namespace StandinOpgoerelseBillederMomsPreviewFacadeTest
} // namespace StandinTest
