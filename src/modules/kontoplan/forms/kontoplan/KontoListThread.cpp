/*
 * Reads pages of accounts on a worker thread and delivers them as grid rows. HentKonti stores a
 * request under FLock and signals; run wakes in VentPaaEvent, and KoerCyklus copies the request to
 * FCyklus, has LaesSide and Raekker build the rows and calls the handler through Synchronize. The
 * worker waits while the handler runs on the GUI thread, which is what lets the handler read
 * FCyklus and FResultat without a lock. FAfsluttet ends the loop, and FSignaleret has to be set
 * with it to wake a sleeping thread.
 */
#include "modules/kontoplan/forms/kontoplan/KontoListThread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "controls/ListThread.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/ListKontiSoegeParamStateCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The count is never lowered, so a number is not used again after its thread has gone: the first
// two threads get names ending in 0 and 1.
std::atomic<int> &TraadTaeller()
{
    static std::atomic<int> taeller{0};
    return taeller;
}

} // namespace

TKontoListThread::TKontoListThread()
    : FTekster(std::make_unique<TKOVObjectList>())
{
    FEventNavn = QStringLiteral("KontoListThreadEvent") + QString::number(TraadTaeller()++);
    setObjectName(FEventNavn);
    // Started last, because run may begin at once and needs the members and the name in place.
    QThread::start();
}

TKontoListThread::~TKontoListThread()
{
    // The order matters: Stop gets the worker out of its wait, wait lets it leave run, and
    // FrigivTekster does nothing until the thread has finished.
    Stop();
    wait();
    FrigivTekster();
}

void TKontoListThread::HentKonti(int Tag, int FraKonto, int Antal, int KontoplanNummer, int KredsNummer,
    int SystemNummer, const QString &Soegeord, bool Fremad, bool VisAlle, bool VisAnvendte, TKontoListHandler Handler,
    bool VisControl)
{
    {
        // The fields change under one lock, so the worker cannot copy a mixture of two requests.
        const std::lock_guard<std::mutex> lock(FLock);
        FRequest.tag = Tag;
        FRequest.fremad = Fremad;
        // The control view implies all accounts: VisAlle false with VisControl true still gives
        // visAlle true.
        FRequest.visAlle = VisAlle || VisControl;
        FRequest.visAnvendte = VisAnvendte;
        FRequest.fraKonto = FraKonto;
        FRequest.antal = Antal;
        FRequest.handler = std::move(Handler);
        FRequest.kontoplanNummer = KontoplanNummer;
        FRequest.kredsNummer = KredsNummer;
        FRequest.systemNummer = SystemNummer;
        FRequest.soegeord = Soegeord;
        FRequest.visControl = VisControl;
        FSignaleret = true;
    }
    // Notified after the lock is released, so the woken thread does not run straight into it.
    FEvent.notify_one();
}

void TKontoListThread::Stop()
{
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FAfsluttet = true;
        // VentPaaEvent waits for this flag, not for FAfsluttet; without it the notification would
        // leave the thread asleep.
        FSignaleret = true;
    }
    FEvent.notify_all();
    // A worker inside Synchronize waits for the GUI thread. If that thread went on to wait for the
    // worker without giving up the call, neither would get further.
    FGuiKald.Opgiv();
}

void TKontoListThread::FrigivTekster()
{
    if (!FTekster || !isFinished())
        return;
    try {
        FTekster->ClearItems();
    } catch (...) {
        // The texts go with the frame; nothing is left to tell about.
    }
    FTekster.reset();
}

// Only sets the mark, never clears it. Both numbers must agree: a used account 1310/2 marks the
// account 1310/2, but not 1310/0.
void TKontoListThread::MarkerAnvendte(TKontoStateCO *Konto) const
{
    if (!FAnvendteKonti || !Konto)
        return;
    for (TObject *o : *FAnvendteKonti) {
        const auto *anvendt = dynamic_cast<const TDriftsgrenAnvendtKontoStateCO *>(o);
        if (anvendt && anvendt->kontogrund() == Konto->kontoGrundkonto()
            && anvendt->kontospec() == Konto->kontoSpecifikation()) {
            Konto->SetanvendtKode(true);
            return;
        }
    }
}

// The flag remembers a signal given while the worker was busy, so no request is lost, and it also
// covers spurious wake-ups. Several signals melt into one: if tags 4, 5 and 6 are posted during a
// cycle, the next one works on 6 alone. Returns false once the thread is to end.
bool TKontoListThread::VentPaaEvent()
{
    std::unique_lock<std::mutex> lock(FLock);
    FEvent.wait(lock, [this] { return FSignaleret; });
    FSignaleret = false;
    return !FAfsluttet;
}

bool TKontoListThread::Synchronize(const std::function<void()> &Action)
{
    return FGuiKald.Koer(Action);
}

bool TKontoListThread::OpdateringVenter() const
{
    TSystemKlasse *system = SystemKlasse();
    return system && system->versionskonflikt();
}

void TKontoListThread::run()
{
    // A version conflict also ends the loop, but it is looked at between cycles; a thread already
    // waiting notices it after its next wake-up.
    while (!FAfsluttet && !OpdateringVenter()) {
        if (!VentPaaEvent())
            break;
        try {
            KoerCyklus();
        } catch (const std::exception &E) {
            // During shutdown there may be nobody left to show the message to, so the thread ends
            // silently.
            if (FAfsluttet || !SystemObject())
                break;
            const auto *exception = dynamic_cast<const Exception *>(&E);
            const QString klasse = exception ? exception->ClassName() : QStringLiteral("std::exception");
            const QString tekst = exception ? exception->Message() : QString::fromLocal8Bit(E.what());
            const QString besked
                = QStringLiteral("Undtagelse under udførelse af baggrundtråd: \"%1, %2\"").arg(klasse, tekst);
            try {
                // Capturing by reference relies on Synchronize not returning while the action can
                // still use besked.
                Synchronize([&besked] { ShowKOVMessageBox(besked, QString(), KOVMessageBox::MB_OK); });
            } catch (...) {
                // The thread ends in any case.
            }
            break;
        }
    }
    // Covers the exits that did not come from Stop, so the flag tells that the thread is finished
    // in those cases too.
    FAfsluttet = true;
}

void TKontoListThread::KoerCyklus()
{
    // The hourglass is posted, not waited for: a busy GUI thread never holds up the read.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { SetCursor(Qt::WaitCursor); });
    // Cleans up on every way out, including the early return without a handler and an exception.
    // The cursor is restored by a posted call, which comes after the posted hourglass, and the
    // rows are released after the handler has returned.
    struct TCyklusSlut
    {
        TKontoListThread *Thread;
        ~TCyklusSlut()
        {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { RestoreCursor(); });
            Frigiv(Thread->FResultat.get());
            Thread->FResultat.reset();
        }
    } slut{this};

    {
        const std::lock_guard<std::mutex> lock(FLock);
        // A copy, so that a HentKonti during the read changes the next cycle and not the tag or
        // keys that the handler sees.
        FCyklus = FRequest;
    }
    if (!FCyklus.handler)
        return;

    FResultat = LaesSide();
    // A cycle without rows still answers, with an empty page: never with rows of an earlier cycle.
    if (!FResultat)
        FResultat = std::make_unique<TKOVObjectList>();
    // Checked again because the read may have taken long enough for a stop or a version conflict
    // to arrive.
    if (!FAfsluttet && !OpdateringVenter())
        Synchronize([this] { FCyklus.handler(this); });
}

std::unique_ptr<TKOVObjectList> TKontoListThread::LaesSide()
{
    TSystemKlasse *system = SystemKlasse();
    TListKontiSoegeParamStateCO *param
        = static_cast<TListKontiSoegeParamStateCO *>(TListKontiSoegeParamStateCO::StaticClass()->CreateNew());
    // One parameter object serves all attempts of the loop below and is freed on return as well as
    // on a throw.
    struct TParamSlut
    {
        TListKontiSoegeParamStateCO *Param;
        ~TParamSlut() { TKOVForretningsKlasse::Free(Param); }
    } paramSlut{param};
    param->SetkontoplanNummer(FCyklus.kontoplanNummer);
    param->SetkredsNummer(FCyklus.kredsNummer);
    param->SetfraKonto(FCyklus.fraKonto);
    param->Setantal(FCyklus.antal);
    param->Setfremad(FCyklus.fremad);
    param->SetSoegeord(FCyklus.soegeord);
    param->SetvisAlle(FCyklus.visAlle);
    param->SetvisAnvendte(FCyklus.visAnvendte);
    param->SetsystemNummer(FCyklus.systemNummer);
    param->SetvisControl(FCyklus.visControl);

    // Each turn is one attempt at the read; continue repeats it with the same parameters after the
    // session is back.
    for (;;) {
        std::unique_ptr<TKOVObjectList> konti;
        TKOVObjectList *tekster = nullptr;
        // The setting belongs to the shared system object, so every path below puts the old value
        // back before it retries, opens a dialog or leaves.
        const bool foer = system->opdaterVedKonflikt();
        system->SetopdaterVedKonflikt(false);
        try {
            konti.reset(system->kontoplanFacade()->listKonti(param, tekster));
            system->SetopdaterVedKonflikt(foer);
        } catch (const EReconnected &) {
            system->SetopdaterVedKonflikt(foer);
            // The session has already been re-established, so the read is repeated without
            // Genforbind.
            continue;
        } catch (const EWrongReconnectThread &) {
            system->SetopdaterVedKonflikt(foer);
            if (Genforbind())
                continue;
            return nullptr;
        } catch (const ENoConnection &) {
            system->SetopdaterVedKonflikt(foer);
            return nullptr;
        } catch (const EKOVSaveException &E) {
            system->SetopdaterVedKonflikt(foer);
            TKOVError *fejl = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
            if (fejl)
                Synchronize([system, fejl] { system->ShowError(fejl, nullptr); });
            // A refused read counts as an answer without rows, once the error has been shown.
            return std::make_unique<TKOVObjectList>();
        } catch (const std::exception &E) {
            system->SetopdaterVedKonflikt(foer);
            // The server did not answer at all: the connection is lost.
            if (!TJson_Controller::IsNoAnswer(E))
                throw;
            if (Genforbind())
                continue;
            return nullptr;
        } catch (...) {
            system->SetopdaterVedKonflikt(foer);
            throw;
        }
        if (tekster) {
            // The texts move to FTekster, which keeps them until the thread has ended; Clear then
            // empties the received list so that deleting it leaves them alone.
            for (TObject *t : *tekster)
                FTekster->Add(t);
            tekster->Clear();
            delete tekster;
        }
        // The used accounts are the GUI thread's, which changes them as marks are saved.
        if (FAnvendteKonti && konti) {
            Synchronize([this, &konti] {
                for (TObject *o : *konti)
                    MarkerAnvendte(static_cast<TKontoStateCO *>(o));
            });
        }
        return Raekker(konti.get());
    }
}

bool TKontoListThread::Genforbind()
{
    // The reconnect dialog runs on the GUI thread only.
    TSystemKlasse *system = SystemKlasse();
    // Stays false when the call is given up by Stop, so LaesSide ends instead of trying again.
    bool genforbundet = false;
    Synchronize([system, &genforbundet] { genforbundet = system->Reconnect(); });
    return genforbundet;
}

std::unique_ptr<TKOVObjectList> TKontoListThread::Raekker(TKOVObjectList *Konti) const
{
    auto raekker = std::make_unique<TKOVObjectList>();
    if (!Konti)
        return raekker;
    // Sorted before the rows are built, since text lines have to stand directly behind their
    // account.
    Konti->AddSortProperty(QStringLiteral("kontoGrundkonto"), false);
    Konti->AddSortProperty(QStringLiteral("kontoSpecifikation"), false);
    Konti->Sort();
    for (TObject *o : *Konti) {
        auto *konto = static_cast<TKontoStateCO *>(o);
        raekker->Add(konto);
        const TSupplerendeTeksterStateCO *tekst = konto->supplerendeTekst();
        if (!tekst)
            continue;
        const int antal = int(tekst->linier().size());
        for (int i = 0; i < antal; ++i) {
            const QString id = TSupplerendeTekstLinieCO::RaekkeID(tekst->ObjectID(), i);
            auto *linie = static_cast<TSupplerendeTekstLinieCO *>(
                TaskBroker()->FindObject(id, TSupplerendeTekstLinieCO::StaticClass(), false));
            if (!linie) {
                linie = new TSupplerendeTekstLinieCO();
                linie->SetObjectID(id);
                TaskBroker()->AddObject(linie);
                linie->Setkonto(konto);
                linie->SetlinieNummer(i + 1);
            }
            raekker->Add(linie);
        }
    }
    // The accounts now belong to the rows.
    Konti->Clear();
    return raekker;
}
