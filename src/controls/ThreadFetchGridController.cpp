// The paging grid controllers and the request that puts the focus back on a row.

#include "controls/ThreadFetchGridController.h"

#include "controls/ListThread.h"
#include "controls/Q27Grid.h"
#include "controls/Q27SystemInterface.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"

namespace {

// A missing SystemObject counts as quitting too, so a controller destroyed that late does not wait
// for its thread.
bool QuittingForUpdate()
{
    IQ27System *system = Q27System();
    return !SystemObject() || (system && system->QuittingForClientUpdate());
}

} // namespace

// Both end keys start as integer key 0 and mean nothing until LeverNyt has set them from the first
// window.
TThreadFetchGridController::TThreadFetchGridController(
    const QString &Name, TQ27Grid *Grid, TFagImplGridController *FagController, bool KanHenteEfter, bool KanHenteFoer)
    : TAbstraktGridController(Grid, FagController)
    , FFoersteNoegle(std::make_unique<TIntegerGKItem>(0))
    , FSidsteNoegle(std::make_unique<TIntegerGKItem>(0))
    , FKanHenteFoer(KanHenteFoer)
    , FKanHenteEfter(KanHenteEfter)
{
    // The thread reads through the subject controller alone, so it never needs this controller once
    // stopped.
    FThread
        = new TListThread(Name, Grid, [FagController](TFetchParams *Params) { return Hent(FagController, Params); });
    // The termination handler: a client update held back during a fetch starts once the thread ends.
    QObject::connect(FThread, &QThread::finished, FThread, [] {
        IQ27System *system = Q27System();
        if (system && system->ClientUpdatePending())
            system->StartPendingClientUpdate();
    });
    // Bestil is not called here; the first order comes with LaesIgen or hentFlere.
    nulstilEnder();
}

// Orders capture this controller, so it may go only when the thread can deliver no more: either
// stopped for good, or waited for.
TThreadFetchGridController::~TThreadFetchGridController()
{
    if (QuittingForUpdate()) {
        // The program ends: the thread may be in a server call that never returns. Stopped, it calls
        // the controller no more (deliveries go through Synchronize, which a stopped thread gives up);
        // it frees itself once it has left its loop.
        FThread->Stop();
        QObject::connect(FThread, &QThread::finished, FThread, &QObject::deleteLater);
        // Checked after connecting: a thread that ended before the connection was made has already
        // sent its finished signal, and nothing else would free it. A second deleteLater does no
        // harm.
        if (FThread->isFinished())
            FThread->deleteLater();
        return;
    }
    // Start is also what Genoptag resumes with, so a suspended thread runs again and can end;
    // otherwise wait could block. Deleting a QThread that still runs aborts the program, hence the
    // wait before the delete.
    FThread->Start();
    FThread->Stop();
    FThread->wait();
    delete FThread;
}

void TThreadFetchGridController::Genoptag()
{
    FThread->Start();
}

void TThreadFetchGridController::Suspender()
{
    FThread->Suspender();
}

TKOVObjectList *TThreadFetchGridController::Hent(TFagImplGridController *FagController, TFetchParams *Params)
{
    return FagController->laesFraServer(*Params->noegle, Params->fremad, Params->antal);
}

// The order takes over Noegle and carries the current FTaeller. Page orders share the number of
// the window they extend, as only genlaesVindue raises it.
void TThreadFetchGridController::Bestil(std::unique_ptr<TGridKeyItem> Noegle, int Antal, bool Fremad,
    void (TThreadFetchGridController::*Lever)(TParams *, TKOVObjectList *))
{
    FThread->Bestil(FTaeller, std::make_unique<TFetchParams>(std::move(Noegle), Antal, Fremad),
        [this, Lever](TParams *Params, TKOVObjectList *Liste) { (this->*Lever)(Params, Liste); });
}

// A direction the controller cannot fetch in starts as reached, so hentFlere passes it over.
void TThreadFetchGridController::nulstilEnder()
{
    FStartNaaet = !FKanHenteFoer;
    FSlutNaaet = !FKanHenteEfter;
}

bool TThreadFetchGridController::noegleIVindue(const TGridKeyItem &Noegle)
{
    return FFoersteNoegle->mindreEllerLig(Noegle) && Noegle.mindreEllerLig(*FSidsteNoegle);
}

void TThreadFetchGridController::LaesIgen(const TGridKeyItem &Noegle)
{
    genlaesVindue(Noegle, VindueStoerrelse);
}

// Goes ahead even while a page is being fetched, unlike hentFlere; the raised FTaeller tells the
// new order from those before it.
void TThreadFetchGridController::genlaesVindue(const TGridKeyItem &Noegle, int Antal)
{
    FHenter = true;
    ++FTaeller;
    Bestil(Noegle.clone(), Antal, true, &TThreadFetchGridController::LeverNyt);
}

// One fetch at a time. Leveret calls this again after each delivery, so pages keep coming until
// there are SideStoerrelse rows on both sides of the view or the ends are reached.
void TThreadFetchGridController::hentFlere()
{
    if (FHenter || FThread->Afsluttet())
        return;
    // Rows below go first; rows above are fetched only when there are enough below or the end is
    // reached.
    if (FSlutNaaet || linierUnderTop() >= SideStoerrelse) {
        if (FStartNaaet || topLinie() >= SideStoerrelse)
            return;
        FHenter = true;
        std::unique_ptr<TGridKeyItem> noegle = FFoersteNoegle->clone();
        noegle->foer();
        Bestil(std::move(noegle), SideStoerrelse, false, &TThreadFetchGridController::LeverFoer);
        return;
    }
    FHenter = true;
    // The key is stepped on a copy; FSidsteNoegle itself moves only when LeverEfter has received
    // rows.
    std::unique_ptr<TGridKeyItem> noegle = FSidsteNoegle->clone();
    noegle->efter();
    Bestil(std::move(noegle), SideStoerrelse, true, &TThreadFetchGridController::LeverEfter);
}

// Added pages must have integer keys, though a new window takes any kind. A null key fails the
// cast and throws as well.
std::unique_ptr<TGridKeyItem> TThreadFetchGridController::HeltalsNoegle(TKOVObjectList *Liste, int Index)
{
    std::unique_ptr<TGridKeyItem> noegle = FFagController->noegle(Liste->Objects(Index));
    if (!dynamic_cast<TIntegerGKItem *>(noegle.get()))
        throw Exception(QStringLiteral("Invalid class typecast"));
    return noegle;
}

void TThreadFetchGridController::Leveret(int Kind)
{
    // Cleared before the handler and hentFlere run, as hentFlere returns at once while it is set.
    // If the handler orders a new window, the flag is set again and no page is ordered on top.
    FHenter = false;
    if (FOnLeveret)
        FOnLeveret(Kind);
    hentFlere();
}

void TThreadFetchGridController::LeverNyt(TParams *Params, TKOVObjectList *Liste)
{
    const TGridKeyItem &bestilt = *static_cast<TFetchParams *>(Params)->noegle;
    nulstilEnder();
    if (Liste->Count() > 0) {
        FFoersteNoegle = FFagController->noegle(Liste->Objects(0));
        FSidsteNoegle = FFagController->noegle(Liste->Objects(Liste->Count() - 1));
        // The window is widened to take in a valid ordered key that has no row. Ordered 50 with
        // rows 53 to 90 gives a window from 50, so noegleIVindue(50) holds.
        if (FFoersteNoegle->stoerreEnd(bestilt) && bestilt.gyldig())
            FFoersteNoegle = bestilt.clone();
        if (FSidsteNoegle->mindreEnd(bestilt) && bestilt.gyldig())
            FSidsteNoegle = bestilt.clone();
    } else {
        // With no rows both ends rest on the ordered key, and a fetch backwards starts from there.
        FFoersteNoegle = bestilt.clone();
        FSidsteNoegle = bestilt.clone();
        FStartNaaet = false;
        FSlutNaaet = true;
    }
    visListe(Liste);
    Leveret(NytVindue);
}

void TThreadFetchGridController::LeverEfter(TParams *, TKOVObjectList *Liste)
{
    // Only an empty page marks the end. A page shorter than SideStoerrelse does not, so one more
    // fetch may follow it.
    FSlutNaaet = Liste->Count() == 0;
    if (!FSlutNaaet) {
        tilfoejListe(Liste, false);
        FSidsteNoegle = HeltalsNoegle(Liste, Liste->Count() - 1);
    }
    Leveret(RaekkerEfter);
}

void TThreadFetchGridController::LeverFoer(TParams *, TKOVObjectList *Liste)
{
    FStartNaaet = Liste->Count() == 0;
    if (!FStartNaaet) {
        tilfoejListe(Liste, true);
        // Index 0 is taken as the new first key, so a page fetched backwards must also be in
        // ascending order.
        FFoersteNoegle = HeltalsNoegle(Liste, 0);
    }
    Leveret(RaekkerFoer);
}

// Reads in the caller's own thread and returns only when the rows are shown.
void TSimpleFetchGridController::LaesIgen(int Noegle)
{
    TKOVObjectList *liste = FFagController->laesFraServer(Noegle, true, -1);
    // Frees the list on the way out, also when visListe throws, so visListe must not hold on to
    // it.
    struct TFrigiv
    {
        TKOVObjectList *Liste;
        ~TFrigiv() { FreeAndNilObjectList(Liste); }
    } frigiv{liste};
    visListe(liste);
}

TNewPositionRequest::TNewPositionRequest(TQ27Grid *Grid, bool BrugTopLinie, TKOVForretningsKlasse *Obj)
    : FGrid(Grid)
    , FObject(Obj)
    , FBrugTopLinie(BrugTopLinie)
{
    // List indexes leave out the fixed rows: index 4 under one fixed row is grid row 5. An object
    // not in the list gives -1, no row.
    const int index = Grid->GetObjectList()->IndexOf(Obj);
    FRaekke = index >= 0 ? index + Grid->FixedRows() : -1;
}

void TNewPositionRequest::Execute()
{
    FGrid->setFocus();
    // Looked up again, since the list may have changed since the request was made. If the object
    // is gone, the remembered row is used instead.
    const int index = FGrid->GetObjectList()->IndexOf(FObject);
    const int raekke = index >= 0 ? index + FGrid->FixedRows() : FRaekke;
    if (raekke >= 0) {
        if (FBrugTopLinie)
            FGrid->SetTopRow(raekke);
        else
            FGrid->GotoCell(-1, raekke);
    }
    if (index >= 0)
        FGrid->FocusErrorObject(FObject);
    // A later Execute that no longer finds the object falls back on the row the grid ended on
    // here.
    FRaekke = FGrid->Row();
}
