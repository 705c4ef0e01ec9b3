// The statement-pictures facade object against the stand-in, end to end, as the VAT picture and the
// preview use it on Østergård (property 10001) in its task period: the VAT picture's exchange of question,
// warning and energy choice to its returns, the tax preview with a property remark saved and deleted and
// a national one refused, and a remark whose save lost its answer looked for in the preview read anew.

#include "StandinFacadeFixture.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/KOVCorbaObject.h"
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

    // The tax preview's answer, read as the screen reads it.
    TPreviewOutStateCO *Preview()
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
        return Held(out);
    }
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
    TPreviewOutStateCO *out = Preview();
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

// The server keeps the remark of a save whose answer was lost; the screen's object is still new. Only a remark of the
// place, name, text and choice sent that the screen did not show is taken for it, and a national remark switched
// off for the property is found as the national one.
TEST_F(StandinOpgoerelseBillederMomsPreviewFacadeTest, ARemarkWhoseAnswerWasLostIsFoundInThePreviewReadAnew)
{
    TPreviewOutStateCO *out = Preview();
    const int bestilling = out->bestillingsnummer();
    const auto ny = [&](const char *Navn, QChar Aktiv = u'J') {
        auto *b = Held(CreateNew<TPreviewBemerkningStateCO>());
        b->Setafsnit(1);
        b->Setnavn(QString::fromLatin1(Navn));
        b->Settekst(QStringLiteral("{\\rtf1 Stalden er ombygget.\\par}"));
        b->Setaktiv(Aktiv);
        return b;
    };
    const auto tabt = [&](TPreviewBemerkningStateCO *B) {
        return opgoerelsebilleder::TOpgoerelseBillederFacadeStub().saveBemPreview(
            kKreds, kOestergaard, bestilling, B->GetState());
    };
    const auto gemt = [&](TPreviewBemerkningStateCO *B, const TKOVObjectList *Kendte) {
        return Facade().bemPreviewGemt(kKreds, kOestergaard, QStringLiteral("GS"), u'A', B, Kendte);
    };

    TPreviewBemerkningStateCO *bygninger = ny("Bygninger");
    EXPECT_FALSE(gemt(bygninger, nullptr));
    const opgoerelsebilleder::PreviewBemerkningState lagret = tabt(bygninger);
    EXPECT_FALSE(gemt(ny("Bygninger", u'N'), nullptr));
    EXPECT_FALSE(gemt(ny("Stalden"), nullptr));
    TKOVObjectList *vist = Held(FacadeCalls::ListFromStates(TPreviewBemerkningStateCO::StaticClass(),
        FacadeCalls::ToStates(opgoerelsebilleder::PreviewBemerkningStateArray{tabt(ny("Maskiner"))})));
    EXPECT_FALSE(gemt(ny("Maskiner"), vist));
    ASSERT_TRUE(gemt(bygninger, vist));
    EXPECT_EQ(bygninger->ObjectID(), lagret->id());
    EXPECT_EQ(bygninger->oprindelsesKode(), QChar(u'E'));

    const opgoerelsebilleder::PreviewBemerkningState grundlag = out->fane06()->linier().front();
    ASSERT_EQ(grundlag->oprindelsesKode(), u'L');
    // As the screen switches it: the property's own remark in its place, under a new id.
    auto *slukket = Held(TQ27CorbaFacade::GetObjectFromState<TPreviewBemerkningStateCO>(grundlag->id(), grundlag));
    TaskBroker()->ChangeObjectID(slukket, TKOVCorbaObject::NewObjectID(slukket->ClassType()));
    slukket->SettekstId(QStringLiteral("[NEW]"));
    slukket->Setaktiv(u'N');
    tabt(slukket);
    ASSERT_TRUE(gemt(slukket, nullptr));
    EXPECT_EQ(slukket->ObjectID(), grundlag->id());
    EXPECT_EQ(slukket->oprindelsesKode(), QChar(u'L'));
    EXPECT_EQ(slukket->aktiv(), QChar(u'N'));
}

} // namespace StandinOpgoerelseBillederMomsPreviewFacadeTest
} // namespace StandinTest
