// The printout runs behind the progress dialog, as DEMO on Østergård: each run answers the server's PDF with
// code 0; a refused run answers null with the server's code. A stand-in that stops during the run is made
// again by the GUI thread, and the run repeated once, so the document still comes; when that reconnect
// fails the run answers 1002 instead of an empty success.

#include <functional>

#include <QCoreApplication>
#include <QThread>

#include "kovtools/KOVSystemClass.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace UdskriftsControllerKoerslerTest {

const QString kPdf = QStringLiteral("PDF");

using TKoersel = std::function<TDialogueUdskriftStateCO *(int &Resultat)>;

// One printout to run: Navn labels the trace, Koer makes the controller call and hands the result
// code back through its reference, and Operation is the text Kald looks for in the server's log.
struct TKoerselsTilfaelde
{
    const char *Navn;
    TKoersel Koer;
    const char *Operation;
};

// The order of the rows matters. The refusal test takes the consents run by position, as
// kKoersler[2]. And "udskrivMomsUdskrift" is also the beginning of "udskrivMomsUdskriftSum", so
// the plain VAT run must come first: after the summed run its text would be found twice in the log
// and its count would not be 1.
const TKoerselsTilfaelde kKoersler[] = {
    {"VAT",
        [](int &R) {
            return TUdskriftsController::UdskrivMomsOpgoerelse(nullptr, kPdf, QStringLiteral("7"), false, R);
        },
        "udskrivMomsUdskrift"},
    {"VAT summed per SE number",
        [](int &R) {
            return TUdskriftsController::UdskrivMomsUdskrift(nullptr, 485, QStringLiteral("7"), kPdf, true, R);
        },
        "udskrivMomsUdskriftSum"},
    {"consents", [](int &R) { return TUdskriftsController::UdskrivSamtykker(nullptr, R); }, "udskrivSamtykker"},
    {"status slip", [](int &R) { return TUdskriftsController::UdskrivStatusseddel(nullptr, QStringLiteral("42"), R); },
        "udskrivStatusseddel"},
};

class KoerslerTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Brugertype = std::nullopt}; }

    void SetUp() override
    {
        RegisterModules();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // A reconnect handler captures a test's locals by reference, so it is taken off while
        // FSystem is still there, before the base fixture is torn down.
        FSystem->SetReconnectHandler({});
        StandinPaaloggetTest::TearDown();
    }

    int Kald(const char *Operation) const { return int(FServer->Log().count(QLatin1String(Operation))); }

    // Runs the printout; its PDF bytes, empty for none.
    static QByteArray Koer(const TKoersel &Koersel, int &Resultat)
    {
        // A run that does not set the code leaves -1, which cannot pass for the success code 0.
        Resultat = -1;
        TDialogueUdskriftStateCO *udskrift = Koersel(Resultat);
        if (!udskrift)
            return {};
        // The caller has to free the returned object, so the bytes are taken out before Free.
        const QByteArray bytes = udskrift->udskrift_binaer();
        udskrift->Free();
        return bytes;
    }
};

TEST_F(KoerslerTest, EachRunAnswersTheServersDocument)
{
    for (const TKoerselsTilfaelde &k : kKoersler) {
        SCOPED_TRACE(k.Navn);
        int resultat = 0;
        const QByteArray pdf = Koer(k.Koer, resultat);
        EXPECT_EQ(resultat, 0);
        EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(20).toStdString();
        EXPECT_EQ(Kald(k.Operation), 1);
    }
}

TEST_F(KoerslerTest, ARefusedRunAnswersNullWithTheServersCode)
{
    // With no current member the consents run is refused, and the code must be the server's own
    // rather than the controller's UventetFejl.
    FSystem->ClearAktueltMedlem();
    int resultat = 0;
    EXPECT_TRUE(Koer(kKoersler[2].Koer, resultat).isEmpty());
    EXPECT_GT(resultat, 1000000) << "the server's code for an unknown property";
    EXPECT_NE(resultat, TUdskriftsController::UventetFejl);
}

TEST_F(KoerslerTest, AStandinStoppedDuringTheRunIsReconnectedOnTheGuiThreadAndTheRunRepeatedOnce)
{
    struct TTilfaelde
    {
        const char *Navn;
        bool Genstart;
        int Resultat;
    };
    const TTilfaelde tilfaelde[] = {{"the server comes back", true, 0}, {"it stays away", false, 1002}};
    for (const TTilfaelde &t : tilfaelde) {
        for (const TKoerselsTilfaelde &k : kKoersler) {
            SCOPED_TRACE(std::string(t.Navn) + ", " + k.Navn);
            // The port is read before the stop, so that the new server listens on the same one as
            // the old.
            const int port = FServer->Port();
            ASSERT_EQ(FServer->Stop(), 0);
            int genforbindelser = 0;
            FSystem->SetReconnectHandler([&](TSystemKlasse *) {
                ++genforbindelser;
                EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                // With Genstart false the && ends before Start, so the handler reports failure
                // without touching the server.
                return t.Genstart && FServer->Start(ServerArgs(), port);
            });
            int resultat = -1;
            const QByteArray pdf = Koer(k.Koer, resultat);
            // The handler refers to this round's counter, so it must go before the round ends.
            FSystem->SetReconnectHandler({});
            EXPECT_EQ(genforbindelser, 1);
            EXPECT_EQ(resultat, t.Resultat);
            EXPECT_EQ(pdf.startsWith("%PDF"), t.Genstart);
            // When the handler has left the server down, the round starts it itself, because the
            // next round begins with a Stop that must answer 0.
            if (!t.Genstart) {
                ASSERT_TRUE(FServer->Start(ServerArgs(), port)) << FServer->Output().toStdString();
            }
        }
    }
}

} // namespace UdskriftsControllerKoerslerTest
} // namespace StandinTest
