#pragma once

// Declares the screen-cursor stack (SetCursor, RestoreCursor), the worker's waited-for calls on the GUI
// thread (TGuiKald), the fetch requests TParams and TFetchParams, and the fetch thread TListThread of the
// paging grid controllers.
//
// The thread runs the controller's read of a page off the GUI thread and hands the page to the grid
// on the GUI thread; it never touches a widget itself.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <QString>
#include <QThread>

class TGridKeyItem;
class TKOVObjectList;
class TQ27Grid;
class TListThread;

// Sets the screen cursor, keeping the one in force before; RestoreCursor brings it back. Nested pairs
// restore in reverse order. From another thread both run on the GUI thread and wait for it.
void SetCursor(Qt::CursorShape Cursor);
// Raises Exception "Ubalancerede kald til SetCursor/RestoreCursor" without a matching SetCursor.
void RestoreCursor();

// A worker's calls on the GUI thread, each waited for. Once given up, the call waited for and every later
// one do not run, so a worker never waits for a GUI thread that itself waits for the worker.
class TGuiKald
{
public:
    // Runs Action on the GUI thread and waits for it; false when given up first (Action then does not
    // run). Passes on what Action raised.
    bool Koer(const std::function<void()> &Action);
    void Opgiv();

private:
    struct TKald;

    std::mutex FLock;
    bool FOpgivet = false;
    std::shared_ptr<TKald> FVentende;
};

// A fetch request: its generation and the routine that receives the page on the GUI thread.
class TParams
{
public:
    using TLever = std::function<void(TParams *Params, TKOVObjectList *Liste)>;

    virtual ~TParams() = default;

    int generation = 0;
    // Without one nothing is delivered.
    TLever lever;
};

// A page: Antal rows from the key on (fremad) or the rows before it.
class TFetchParams : public TParams
{
public:
    TFetchParams(std::unique_ptr<TGridKeyItem> Noegle, int Antal, bool Fremad);
    ~TFetchParams() override;

    std::unique_ptr<TGridKeyItem> noegle;
    int antal;
    bool fremad;
};

// The worker of one paging controller. It starts at creation and waits for requests.
class TListThread : public QThread
{
    Q_OBJECT

public:
    // Runs on this thread; answers a list of references or null.
    using THent = std::function<TKOVObjectList *(TFetchParams *Params)>;

    TListThread(const QString &Name, TQ27Grid *Grid, THent Hent);
    // Stops the thread and waits for it.
    ~TListThread() override;

    // GUI thread: makes Params the pending request (dropping an older one) and wakes the thread; the
    // grid ignores keys until the pass ends. Dropped while the thread is suspended.
    void Bestil(int Generation, std::unique_ptr<TFetchParams> Params, TParams::TLever Lever);
    // Resumes the thread and wakes it.
    void Start();
    // Marks the thread terminated and wakes it; a call it waits for on the GUI thread is given up.
    void Stop();
    void Suspender() { FSuspenderet = true; }
    bool Suspenderet() const { return FSuspenderet; }
    bool Afsluttet() const { return FAfsluttet || isFinished(); }

    // Runs Action on the GUI thread and waits for it; false when the thread was stopped first (then
    // Action does not run).
    bool Synchronize(const std::function<void()> &Action);

protected:
    void run() override;

private:
    bool VentPaaEvent();
    void Signal();
    void Pass();
    void ShowError(const QString &Text);
    bool UpdatePending() const;
    // GUI thread: restores the hourglass of a pass, once.
    void GivCursorTilbage();

    std::mutex FLock;
    std::condition_variable FEvent;
    bool FSignaleret = false;
    std::unique_ptr<TFetchParams> FVentende;
    std::unique_ptr<TFetchParams> FAktuel;
    int FGeneration = 0;
    THent FHent;
    bool FGenforbundet = false;
    TQ27Grid *FGrid;
    std::atomic<bool> FAfsluttet{false};
    std::atomic<bool> FSuspenderet{false};
    std::atomic<bool> FCursorSat{false};
    TGuiKald FGuiKald;
};
