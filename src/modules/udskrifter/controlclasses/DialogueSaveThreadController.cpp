/*
 * Runs the uploads of edited documents on worker threads and keeps a locked list of the saves
 * under way. StartTraad creates a thread, lists it and starts it; run() then does the XML watch,
 * the DLF save or both. A thread's entry leaves the list in its finished handler, which needs the
 * event loop of the thread that created it, so the waiting functions process events while they
 * poll. Where both locks are needed, the list's lock is taken before the thread's own FLaas, and
 * the thread's code never takes them the other way round.
 */
#include "modules/udskrifter/controlclasses/DialogueSaveThreadController.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMetaObject>

#include "modules/main/Json_Controller.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

namespace {

struct TTraadPost
{
    int Id;
    int Bestillingsnummer;
    bool DLFGem;
    TDialogueSaveThread *Traad; // null for a save registered without a thread
    bool Stoppet = false; // stopped, listed until it has ended
};

// The list is touched on the GUI thread; the ordering screen asks there too. The lock keeps a question
// from another thread safe as well.
struct TTraade
{
    std::mutex Laas;
    std::vector<TTraadPost> Liste;
    int SidsteId = 0;
};

TTraade &Traade()
{
    static TTraade traade;
    return traade;
}

void Status(const QString &Tekst)
{
    TJson_Controller::LogDebugLine(Tekst);
}

// A missing system object counts as closing too, so callers can test this before they use
// SystemKlasse().
bool ProgrammetAfsluttes()
{
    const TSystemKlasse *system = SystemKlasse();
    return !system || system->programAfsluttes();
}

// Ids start at 1, which leaves 0 free to mean no thread. It takes the list lock itself, and that
// mutex is not recursive, so it must not be called with the lock held.
int NytId()
{
    TTraade &t = Traade();
    const std::lock_guard laas(t.Laas);
    return ++t.SidsteId;
}

// Searches from the back. A reverse iterator's base() points one past its element, hence the
// std::next before erase. An id that is not listed changes nothing.
void Fjern(int Id)
{
    TTraade &t = Traade();
    const std::lock_guard laas(t.Laas);
    const auto fundet
        = std::find_if(t.Liste.rbegin(), t.Liste.rend(), [Id](const TTraadPost &P) { return P.Id == Id; });
    if (fundet != t.Liste.rend())
        t.Liste.erase(std::next(fundet).base());
}

} // namespace

// A PollInterval below 50 is raised to 50 ms, so that 0 cannot make the watch loop spin.
TDialogueSaveThread::TDialogueSaveThread(
    int PollInterval, TDialogueUdskriftStateCO *Udskrift, bool GemDLF, bool OvervaagXml)
    : FPollInterval(std::max(PollInterval, 50))
    , FOvervaagXml(OvervaagXml)
    , FGemDLF(GemDLF)
    , FBestillingsnummer(Udskrift ? Udskrift->bstNr() : 0)
    , FUdskrift(Udskrift)
{
    if (FUdskrift)
        FUdskrift->IncRefCount();
}

TDialogueSaveThread::~TDialogueSaveThread()
{
    // When the process is about to end, nothing is released any more.
    if (FUdskrift && !ProgrammetAfsluttes())
        TKOVForretningsKlasse::Free(FUdskrift);
}

void TDialogueSaveThread::Stop()
{
    {
        // The flag changes under the lock that Vent holds while testing it; otherwise the
        // notification could fall between that test and the sleep and be lost.
        const std::lock_guard laas(FLaas);
        FStoppet = true;
    }
    FVaek.notify_all();
}

bool TDialogueSaveThread::Stoppet()
{
    const std::lock_guard laas(FLaas);
    return FStoppet;
}

bool TDialogueSaveThread::Vent(int Ms)
{
    // The predicate makes a Stop that came before the wait return at once, and lets a spurious
    // wake-up go back to waiting.
    std::unique_lock laas(FLaas);
    return FVaek.wait_for(laas, std::chrono::milliseconds(Ms), [this] { return FStoppet; });
}

void TDialogueSaveThread::run()
{
    if (FOvervaagXml)
        OvervaagXml();
    if (FGemDLF)
        GemDLF();
}

bool TDialogueSaveThread::ReconnectPaaGuiTraad()
{
    bool lykkedes = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || ProgrammetAfsluttes())
        return false;
    // The blocking call keeps this thread waiting until the GUI thread has run the lambda, which
    // is why capturing the local by reference works. The GUI thread must keep serving events
    // meanwhile, and calling this from the GUI thread itself would deadlock.
    QMetaObject::invokeMethod(
        app,
        [&lykkedes] {
            TSystemKlasse *system = SystemKlasse();
            if (!system)
                return;
            // A version conflict found by this reconnect must not start the client update in the middle of
            // the upload.
            const bool opdater = system->opdaterVedKonflikt();
            system->SetopdaterVedKonflikt(false);
            try {
                lykkedes = system->Reconnect();
            } catch (const std::exception &) {
                lykkedes = false;
            }
            system->SetopdaterVedKonflikt(opdater);
        },
        Qt::BlockingQueuedConnection);
    return lykkedes;
}

void TDialogueSaveThread::OvervaagXml()
{
    const QString fil = TUdskriftsController::GetMemberXmlFile();
    // Counts failed rounds in a row and doubles the pause each time: with an interval of 1000 ms
    // the pauses are 1000, 2000, 4000, 8000, 16000 and then 30000, as 32000 is capped. A
    // successful upload resets it.
    int afvisninger = 0;
    // The order matters: ProgrammetAfsluttes is true without a system object, so versionskonflikt
    // is not asked of a null pointer.
    while (!Stoppet() && !ProgrammetAfsluttes() && !SystemKlasse()->versionskonflikt()) {
        Status(QStringLiteral("Checker for xml"));
        FXmlTekst.clear();
        if (QFileInfo::exists(fil)) {
            if (qEnvironmentVariable("Q27_BEEP") == QLatin1String("YES"))
                QMetaObject::invokeMethod(qApp, [] {
                    for (int i = 0; i < 5; ++i)
                        QApplication::beep();
                });
            FXmlTekst = QString::fromUtf8(TQ27FileUtils::ReadFileToBytes(fil, false));
        }
        // Without a document there is nothing to save the XML into: it waits for one that has.
        if (FXmlTekst.isEmpty() || !FUdskrift) {
            Status(QStringLiteral("Venter ms=%1").arg(FPollInterval));
            Vent(FPollInterval);
            Status(QString());
            continue;
        }
        // The file stays until the server has taken it; a failed upload is tried again next round.
        bool gemt = false;
        // Once more at once only after the connection was made again.
        bool igen = true;
        while (igen && !ProgrammetAfsluttes()) {
            igen = false;
            try {
                Status(QStringLiteral("Opdaterer XML"));
                gemt = TUdskriftsController::GemDialogueUdskrift(FUdskrift, true, false, FXmlTekst);
                if (gemt)
                    Status(QStringLiteral("XML opdateret"));
            } catch (const EWrongReconnectThread &) {
                igen = ReconnectPaaGuiTraad();
            } catch (const EUnknownReconnectError &) {
                // Unlike the case above, the result is not used: igen stays false, so the next
                // attempt comes after the pause.
                ReconnectPaaGuiTraad();
            } catch (const std::exception &E) {
                if (ProgrammetAfsluttes())
                    return;
                Status(QStringLiteral("Opdaterer XML: ") + QString::fromUtf8(E.what()));
            }
        }
        // A server that keeps refusing is asked less and less often (at most every 30 seconds).
        if (gemt)
            afvisninger = 0;
        else
            Vent(std::min(FPollInterval << std::min(afvisninger++, 6), 30000));
    }
}

// Does not look at the stop flag: a DLF save that is stopped still runs its upload to the end, and
// its entry stays listed that long.
void TDialogueSaveThread::GemDLF()
{
    Status(QStringLiteral("Opdtaterer DLF"));
    if (qEnvironmentVariable("SAVE_DLF_DELAY") == QLatin1String("YES")) {
        Status(QStringLiteral("Opdtaterer DLF -Simuleret delay 10 sek startet"));
        QThread::msleep(10000);
        Status(QStringLiteral("Opdtaterer DLF -Simuleret delay 10 sek afsluttet"));
    }
    Status(QStringLiteral("Opdtaterer DLF"));
    if (FUdskrift && !ProgrammetAfsluttes()) {
        try {
            TUdskriftsController::GemDLFEgenSession(FUdskrift);
        } catch (const std::exception &E) {
            Status(QStringLiteral("Opdtaterer DLF: ") + QString::fromUtf8(E.what()));
        }
    }
    Status(QStringLiteral("DLF opdateret"));
}

int TDialogueSaveThreadController::StartTraad(
    int PollInterval, TDialogueUdskriftStateCO *Udskrift, bool GemDLF, bool OvervaagXml)
{
    auto *traad = new TDialogueSaveThread(PollInterval, Udskrift, GemDLF, OvervaagXml);
    traad->FId = NytId();
    // Kept in a local so that nothing here reads the thread object once it runs; its finished
    // handler schedules its deletion.
    const int id = traad->FId;
    // The end handler runs on the GUI thread, where the thread object lives.
    QObject::connect(traad, &QThread::finished, traad, [traad] {
        if (traad->ErDLFGem())
            Status(QStringLiteral("Baggrundopdaterings-tråd DLF termineret"));
        Fjern(traad->Id());
        traad->deleteLater();
    });
    {
        TTraade &t = Traade();
        const std::lock_guard laas(t.Laas);
        t.Liste.push_back({id, traad->Bestillingsnummer(), GemDLF, traad});
    }
    // Started last: the handler is connected and the entry listed by now, so even a thread that
    // ends at once is removed properly, and ErDLFGemIGang sees the save from the start.
    traad->start();
    return id;
}

int TDialogueSaveThreadController::StartDLFGem(int PollInterval, TDialogueUdskriftStateCO *Udskrift)
{
    Status(QStringLiteral("Baggrundsopdaterings-tråd DLF startet"));
    return StartTraad(PollInterval, Udskrift, true, false);
}

int TDialogueSaveThreadController::StartXmlOvervaagning(
    bool Start, int PollInterval, TDialogueUdskriftStateCO *Udskrift)
{
    return Start ? StartTraad(PollInterval, Udskrift, false, true) : 0;
}

// Stopped entries count as well, because a stopped save may still be uploading.
bool TDialogueSaveThreadController::ErDLFGemIGang(int Bestillingsnummer)
{
    TTraade &t = Traade();
    const std::lock_guard laas(t.Laas);
    return std::any_of(t.Liste.begin(), t.Liste.end(),
        [Bestillingsnummer](const TTraadPost &P) { return P.DLFGem && P.Bestillingsnummer == Bestillingsnummer; });
}

int TDialogueSaveThreadController::TilmeldDLFGem(int Bestillingsnummer)
{
    // Fetched before the lock below, since NytId locks the same mutex. The entry has no thread to
    // end it, so it stays until StopTraad is called with this id.
    const int id = NytId();
    TTraade &t = Traade();
    const std::lock_guard laas(t.Laas);
    t.Liste.push_back({id, Bestillingsnummer, true, nullptr});
    return id;
}

int TDialogueSaveThreadController::StopTraad(int Id)
{
    // Holding the list lock during Stop() keeps the pointer valid, as the finished handler must
    // remove the entry under this lock before it schedules the deletion. An unknown or already
    // stopped id does nothing.
    TTraade &t = Traade();
    const std::lock_guard laas(t.Laas);
    const auto fundet = std::find_if(
        t.Liste.rbegin(), t.Liste.rend(), [Id](const TTraadPost &P) { return P.Id == Id && !P.Stoppet; });
    if (fundet == t.Liste.rend())
        return 0;
    if (fundet->Traad && !fundet->Stoppet) {
        // A stopped thread stays listed (no longer found by its id) until it has ended.
        fundet->Traad->Stop();
        fundet->Stoppet = true;
    } else if (!fundet->Traad) {
        t.Liste.erase(std::next(fundet).base());
    }
    return 0;
}

namespace {

// Must run on the thread that started the saves, because their finished handlers are delivered by
// processEvents. The condition is tested once more at the end, as the last round of events may
// have fulfilled it just as the time ran out.
template<class TFaerdig>
bool VentTil(int Ms, TFaerdig Faerdig)
{
    const QDeadlineTimer frist(Ms);
    while (!Faerdig() && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return Faerdig();
}

} // namespace

// An id that is not listed, such as 0, gives true at once.
bool TDialogueSaveThreadController::VentPaaTraad(int Id, int Ms)
{
    return VentTil(Ms, [Id] {
        TTraade &t = Traade();
        const std::lock_guard laas(t.Laas);
        return std::none_of(t.Liste.begin(), t.Liste.end(), [Id](const TTraadPost &P) { return P.Id == Id; });
    });
}

// Entries from TilmeldDLFGem count too, so one not yet given to StopTraad keeps this waiting for
// the full Ms.
bool TDialogueSaveThreadController::VentPaaAlle(int Ms)
{
    return VentTil(Ms, [] {
        TTraade &t = Traade();
        const std::lock_guard laas(t.Laas);
        return t.Liste.empty();
    });
}
