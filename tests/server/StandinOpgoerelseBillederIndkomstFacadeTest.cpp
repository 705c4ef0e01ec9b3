// The income disposition through the statement-pictures facade object against the stand-in, as the picture's
// call object uses it for Østergård (property 10001, system number 5001): the request and answer objects
// made new, the call, a cash-book posting on a result account, the server's question answered by the
// repeated call with 64, and the year's result of the answer against SQL's sum of the result accounts'
// balances.

#include "StandinKasseFixture.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederIndkomstFacadeTest {

class StandinOpgoerelseBillederIndkomstFacadeTest : public StandinKasseTest
{
protected:
    void SetUp() override
    {
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
        StandinKasseTest::SetUp();
        if (HasFatalFailure())
            return;
        // As the picture's call object makes them: the owner's view, every line of each tab.
        FIn = static_cast<TIndkomstDisponeringInparamStateCO *>(
            TIndkomstDisponeringInparamStateCO::StaticClass()->CreateNew());
        FOut
            = static_cast<TIndkomstDisponeringOutStateCO *>(TIndkomstDisponeringOutStateCO::StaticClass()->CreateNew());
        FIn->SetEjerVisning(true);
        for (const auto &visMode : {FIn->VisOverblik(), FIn->VisKapitalOgRente(), FIn->VisVSMellemregning(),
                 FIn->VisVSOpsparing(), FIn->VisKonjunkturUdligning(), FIn->VisUnderskudOgTab(),
                 FIn->VisSkatteGrundlag(), FIn->VisEjendomsVaerdiSkat(), FIn->VisSelvangivelse()})
            visMode->setVisAlle(true);
        FIn->SetSysNummer(FSystem->aktueltMedlem()->systemNummer());
        FIn->SetAktuelKredsnr(FSystem->aktuelKredsnr());
        FIn->SetAktuelKontoplan(FSystem->aktuelKontoplan());
    }

    void TearDown() override
    {
        TKOVForretningsKlasse::Free(FIn);
        TKOVForretningsKlasse::Free(FOut);
        StandinKasseTest::TearDown();
    }

    void Behandl(int OpfriskAnfordring)
    {
        FIn->SetOpfriskAnfordring(OpfriskAnfordring);
        // The facade hands out new references in both variables; the ones passed stay the caller's.
        TIndkomstDisponeringInparamStateCO *in = FIn;
        TIndkomstDisponeringOutStateCO *out = FOut;
        FSystem->opgoerelseBillederFacade()->behandlIndkomstDisponering(FIn, FOut);
        TKOVForretningsKlasse::Free(in);
        TKOVForretningsKlasse::Free(out);
        ASSERT_NE(FIn, nullptr);
        ASSERT_NE(FOut, nullptr);
    }

    // The summary block's year's result in øre.
    qint64 AaretsResultat() const
    {
        for (const auto &l : FOut->fastSammendrag()->linier()) {
            if (l->linieTekst() == QStringLiteral("Årets resultat"))
                return qRound64(l->vaerdi1() * 100);
        }
        ADD_FAILURE() << "no year's result";
        return 0;
    }

    // SQL's result of the result accounts over the task period (the current year), a profit positive.
    qint64 Resultatkonti() const { return Count(ResultatSql(5001, DemoDato(0, 101), DemoDato(0, 1231))); }

    TIndkomstDisponeringInparamStateCO *FIn = nullptr;
    TIndkomstDisponeringOutStateCO *FOut = nullptr;
};

TEST_F(StandinOpgoerelseBillederIndkomstFacadeTest, TheQuestionIsAnsweredWith64AndTheResultIsTheResultAccounts)
{
    Behandl(0);
    EXPECT_EQ(FOut->bundledCallStat(), opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    EXPECT_EQ(AaretsResultat(), Resultatkonti());

    TEksternposteringStateCO *postering = NyPostering(QStringLiteral("Indkøbt foder"), 77003, -1500, AabenDato());
    FSystem->kasseregistreringFacade()->savePostering(postering, false);
    EXPECT_EQ(postering->Error(), nullptr);
    TKOVForretningsKlasse::Free(postering);

    Behandl(0);
    ASSERT_EQ(FOut->spoergsmaal().size(), 1);
    EXPECT_EQ(FOut->spoergsmaal().front()->errorCode(), 1791001);
    EXPECT_TRUE(FOut->erBilledeBeroertTidlBeregnet());
    EXPECT_NE(FOut->bundledCallStat(), opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK);

    Behandl(64);
    EXPECT_TRUE(FOut->spoergsmaal().isEmpty());
    EXPECT_EQ(FOut->bundledCallStat(), opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    EXPECT_EQ(AaretsResultat(), Resultatkonti());
    EXPECT_EQ(FOut->faneOverblik()->billedNavn(), QStringLiteral("Ov&erblik"));
    EXPECT_FALSE(FOut->faneVSOpsparing()->visible());
}

} // namespace StandinOpgoerelseBillederIndkomstFacadeTest
} // namespace StandinTest
