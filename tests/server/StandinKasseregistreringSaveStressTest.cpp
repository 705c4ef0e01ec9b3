// The background save of postings while the GUI thread reconnects: a worker thread saves postings one by
// one through the cash-book facade, as the cash book's save thread does, while the GUI thread keeps
// ending the session and opening a new one, which drops the facade objects, and twice restarts the
// server. Nothing may crash, every posting must end either stored once or with its failure on it, and
// none may be lost.

#include <atomic>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinKasseFixture.h"

namespace StandinTest {
namespace StandinKasseregistreringSaveStressTest {

constexpr int kPosteringer = 600;

class StandinKasseregistreringSaveStressTest : public StandinKasseTest
{
protected:
    void SetUp() override
    {
        StandinKasseTest::SetUp();
        if (HasFatalFailure())
            return;
        // As the real reconnect: the no-connection dialog runs on the GUI thread only; there it drops the
        // facades and opens a new session, or answers false when it cannot.
        FSystem->SetReconnectHandler([this](TSystemKlasse *System) {
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                throw EWrongReconnectThread();
            System->ClearFacades();
            try {
                LogOn(FUser, FPassword);
            } catch (const std::exception &) {
                return false;
            }
            ++FReconnects;
            return true;
        });
    }

    void TearDown() override
    {
        for (TEksternposteringStateCO *posting : FPosteringer)
            TKOVForretningsKlasse::Free(posting);
        StandinKasseTest::TearDown();
    }

    TEksternposteringStateCO *NyPostering(int Nr) const
    {
        return StandinKasseTest::NyPostering(QStringLiteral("Stress %1").arg(Nr), 9000 + Nr, 100 + Nr, AabenDato());
    }

    // The save thread's step: the facade leaves a failure on the posting; a lost connection that would
    // need the reconnect dialog, which only the GUI thread shows, gets 1002 as the save thread puts it.
    void GemPaaTraad(TEksternposteringStateCO *Posting)
    {
        try {
            FSystem->kasseregistreringFacade()->savePostering(Posting, false);
        } catch (const EKOVSaveException &) {
        } catch (const EWrongReconnectThread &) {
            Posting->SetError(TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrConnectionLost));
        }
    }

    QList<TEksternposteringStateCO *> FPosteringer;
    std::atomic<int> FReconnects{0};
};

TEST_F(StandinKasseregistreringSaveStressTest, PostingsSavedOnAWorkerThreadWhileTheGuiThreadReconnectsAreNeverLost)
{
    for (int nr = 0; nr < kPosteringer; ++nr)
        FPosteringer.append(NyPostering(nr));

    std::atomic<bool> faerdig{false};
    std::thread gemmer([this, &faerdig] {
        for (TEksternposteringStateCO *posting : std::as_const(FPosteringer))
            GemPaaTraad(posting);
        faerdig = true;
    });
    // A failed check leaves the test body early; the worker is waited for all the same.
    const auto vent = qScopeGuard([&gemmer] {
        if (gemmer.joinable())
            gemmer.join();
    });
    // The GUI thread ends the session under the worker's calls and reconnects, over and over; twice it
    // restarts the server, so that calls in flight lose their connection.
    for (int runde = 0; !faerdig; ++runde) {
        QCoreApplication::processEvents();
        if (runde == 2 || runde == 6) {
            const int port = FServer->Port();
            if (FServer->Stop() != 0 || !FServer->Start(ServerArgs(), port)) {
                ADD_FAILURE() << "the server did not restart: " << FServer->Output().toStdString();
                break;
            }
        } else {
            try {
                FSystem->Disconnect(false);
            } catch (const std::exception &) {
                // The session may be gone already; the session is closed all the same.
            }
        }
        FSystem->Reconnect();
        QThread::msleep(50);
    }
    gemmer.join();
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(FReconnects.load(), 0);

    // Each posting is stored or carries the reason it is not; the failed ones are saved again in peace.
    int fejlede = 0;
    for (TEksternposteringStateCO *posting : std::as_const(FPosteringer)) {
        if (TKOVCorbaObject::IsNewID(posting)) {
            ASSERT_NE(posting->Error(), nullptr) << posting->tekstPostering().toStdString();
            ++fejlede;
            posting->SetError(nullptr);
            // With the worker done and the session open again the save goes through; the facade raises
            // a refusal as EKOVSaveException with the reason on the posting, which the failure names.
            try {
                FSystem->kasseregistreringFacade()->savePostering(posting, false);
            } catch (const EKOVSaveException &) {
                ADD_FAILURE() << posting->tekstPostering().toStdString() << ": "
                              << (posting->Error() ? posting->Error()->Text().toStdString() : std::string());
            }
        }
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(posting)) << posting->tekstPostering().toStdString();
    }
    RecordProperty("failed_saves", fejlede);

    // Every posting once on the server, with its amount.
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst LIKE 'Stress %'"), kPosteringer);
    EXPECT_EQ(Count("SELECT count(DISTINCT tekst) FROM eksternpostering WHERE tekst LIKE 'Stress %'"), kPosteringer);
    EXPECT_EQ(Count("SELECT sum(belob_oere) FROM eksternpostering WHERE tekst LIKE 'Stress %'"),
        qint64(100 * kPosteringer + kPosteringer * (kPosteringer - 1) / 2) * 100);
}

} // namespace StandinKasseregistreringSaveStressTest
} // namespace StandinTest
