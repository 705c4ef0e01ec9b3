#pragma once

// Declares TThreadParams and TKontoListThread, the worker that reads the account pages of one
// chart-of-accounts frame.
//
// The frame posts a request; the thread reads the page from the server, turns it into the grid's rows
// (each account followed by its supplementary text lines) and hands the rows to the request's handler
// on the GUI thread. A newer request replaces an unanswered one; the tag lets the frame drop pages of
// a load it has since replaced.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <QString>
#include <QThread>

#include "controls/ListThread.h"
#include "kovtools/KOVList.h"

class TKOVObjectList;
class TKontoStateCO;
class TKontoListThread;

// The handler runs on the GUI thread and reads the thread's cycle copy and rows there; it takes its
// own references to the rows it keeps.
using TKontoListHandler = std::function<void(TKontoListThread *Thread)>;

struct TThreadParams
{
    int tag = 0;
    bool fremad = true;
    // All accounts, or the control view.
    bool visAlle = false;
    bool visAnvendte = false;
    int fraKonto = 0;
    int antal = 0;
    // Without one the cycle reads nothing.
    TKontoListHandler handler;
    int kontoplanNummer = 0;
    int kredsNummer = -1;
    int systemNummer = -1;
    QString soegeord;
    bool visControl = false;
};

// Empties a list of accounts the thread read; null is no list.
inline void Frigiv(TKOVObjectList *Liste)
{
    if (Liste)
        Liste->ClearItems();
}

class TKontoListThread : public QThread
{
    Q_OBJECT

public:
    // Starts at once and waits for requests.
    TKontoListThread();
    // Stops the thread and waits for it: a cycle still reading finishes without calling its handler.
    ~TKontoListThread() override;

    // GUI thread: makes this the request of the next cycle and wakes the thread; never waits.
    void HentKonti(int Tag, int FraKonto, int Antal, int KontoplanNummer, int KredsNummer, int SystemNummer,
        const QString &Soegeord, bool Fremad, bool VisAlle, bool VisAnvendte, TKontoListHandler Handler,
        bool VisControl);
    // Marks the thread terminated and wakes it; a handler call it waits for is given up.
    void Stop();
    // Releases the supplementary texts that the cycles received, once the thread has ended; before that
    // the destructor does it.
    void FrigivTekster();

    // The standard property's used accounts (TDriftsgrenAnvendtKontoStateCO), not owned; null for none.
    // Set before the first request, or between requests on the GUI thread.
    void SetAnvendteKonti(TKOVObjectList *Liste) { FAnvendteKonti = Liste; }
    // Sets the account's used mark when the used accounts hold its basic account and sub-account; on the
    // GUI thread.
    void MarkerAnvendte(TKontoStateCO *Konto) const;

    // The grid's rows of Konti (one reference each, taken over from Konti, which is left empty): the
    // accounts by basic account and sub-account, each followed by its text lines' rows, found again in
    // the identity map when they were made before.
    std::unique_ptr<TKOVObjectList> Raekker(TKOVObjectList *Konti) const;

    // Inside the handler: the request the cycle worked on and its rows.
    const TThreadParams &Cyklus() const { return FCyklus; }
    TKOVObjectList *Resultat() const { return FResultat.get(); }
    // "KontoListThreadEvent" and the number of the thread in the process, from 0.
    const QString &EventNavn() const { return FEventNavn; }

protected:
    void run() override;

private:
    bool VentPaaEvent();
    void KoerCyklus();
    // The rows of the page, or null when the cycle has none (connection lost for good).
    std::unique_ptr<TKOVObjectList> LaesSide();
    // Re-establishes the lost session through the GUI thread; true when it succeeded.
    bool Genforbind();
    bool Synchronize(const std::function<void()> &Action);
    bool OpdateringVenter() const;

    std::mutex FLock;
    std::condition_variable FEvent;
    bool FSignaleret = false;
    TThreadParams FRequest;
    TThreadParams FCyklus;
    std::unique_ptr<TKOVObjectList> FResultat;
    std::unique_ptr<TKOVObjectList> FTekster;
    TKOVObjectList *FAnvendteKonti = nullptr;
    QString FEventNavn;
    std::atomic<bool> FAfsluttet{false};
    TGuiKald FGuiKald;
};
