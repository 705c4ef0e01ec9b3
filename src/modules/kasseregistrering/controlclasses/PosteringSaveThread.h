#pragma once

// The background save of the cash book's postings: the posting grid hands each committed posting to
// its save thread, which saves the postings one after the other in commit order while the user goes
// on typing. Only the server call runs on the thread; the request is built from the posting, and the
// answer or failure is put on it, on the GUI thread. After each save the posting's row is redrawn and
// the frame gets message 1231 (WParam: the posting's grid row, as TQ27Grid::RowOfObject gives it).
//
// The thread starts when created and deletes itself after it has ended; a frame keeps it in a
// QPointer. The frame and the grid may be destroyed at any time: nothing reaches them afterwards.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <QList>
#include <QPointer>
#include <QThread>

#include "modules/main/TabtSvar.h"

class QObject;
class TEksternposteringStateCO;
class TQ27Grid;

class TPosteringSaveThread : public QThread
{
    Q_OBJECT

public:
    // The message the frame receives after each save, sent on the GUI thread: the posting's grid row (-1 for none)
    // and the posting.
    static constexpr int PosteringGemt = 1231;
    // The error of a posting whose save failed for a reason the server did not give.
    static constexpr int ErrUventetFejl = 1001012;

    // Creates and starts the thread for the frame and its grid.
    static TPosteringSaveThread *Create(QObject *Frame, TQ27Grid *Grid);
    TPosteringSaveThread(QObject *Frame, TQ27Grid *Grid);

    // GUI thread. Queues the posting for saving; a posting already queued (or being saved) is not
    // queued twice. The queue holds a reference to the posting until it has left the queue. After the
    // thread has ended the posting gets error 1002 instead.
    void Enqueue(TEksternposteringStateCO *Postering);
    // True while the posting waits in the queue or is being saved.
    bool IsQueued(const TEksternposteringStateCO *Postering) const;
    // The postings waiting in the queue, the one being saved included.
    int QueuedCount() const;
    // True at once when the queue is empty; else waits up to Ms milliseconds for it to become empty
    // and answers whether it did. Callers wait in short slices and process events in between.
    bool WaitUntilSaved(int Ms);
    // Asks the thread to end once the postings queued so far are saved, and wakes it. Returns at once.
    // A client update due or the program closing ends it sooner: postings still waiting then are not
    // saved and get error 1002.
    void Stop();

signals:
    // On the GUI thread after the thread ended (stopped, or a client update is due; then the user was
    // told first how many postings were left unsaved); not while the program closes.
    void Terminated();

protected:
    ~TPosteringSaveThread() override;
    void run() override;

private:
    struct TSyncCall;
    struct TLostAnswers;
    struct TSaveRun;

    // Runs Action on the GUI thread and waits for it; false when it could not run (the application is
    // gone). Exceptions of Action pass to the caller.
    bool Synchronize(const std::function<void()> &Action);
    bool ShouldEnd() const;
    TEksternposteringStateCO *Head();
    void WaitForWork();
    void SavePosting(TEksternposteringStateCO *Postering);
    // The steps of one attempt of a save, in order. SaveOnce runs them and answers whether the save is
    // to be made again (in a new session, or after a reconnect).
    bool SaveOnce(TSaveRun &Run);
    // The facade and what an earlier save of the posting lost; false without a facade.
    bool StartAttempt(TSaveRun &Run);
    // Finds the posting that an earlier save stored without its answer, and takes its identity.
    void RecoverLostAnswer(TSaveRun &Run);
    // Builds the request; false when it could not run. The request of a new posting takes the mark of the newest
    // posting the server named since the posting was queued, where there is one.
    bool Prepare(TSaveRun &Run);
    // The request of a new posting that no mark served: the newest posting under its key is read for it.
    void ReadMark(TSaveRun &Run);
    // The server handed out a new session: the property is opened there again.
    void ReopenProperty(TSaveRun &Run);
    // The server refused the save: the facade puts the reason on the posting.
    void RejectSave(TSaveRun &Run, const std::exception &E);
    // The call got no answer: true when the user reconnected; else, unless the program closes, the
    // posting carries error 1002.
    bool Reconnect(TSaveRun &Run);
    // Puts the answer on the posting; values the user changed meanwhile have it queued again.
    void ApplyAnswer(TSaveRun &Run);
    // GUI thread: the end of one save (remove from the queue, redraw, message, finish signal). A
    // posting to be saved again goes to the end of the queue.
    void FinishSave(TEksternposteringStateCO *Postering, bool SaveAgain);
    // GUI thread: after the loop; the postings left in the queue are not saved.
    void EndQueue();
    void HandleException(TEksternposteringStateCO *Postering, const std::exception &E);

    QPointer<QObject> FFrame;
    QPointer<TQ27Grid> FGrid;
    std::unique_ptr<TLostAnswers> FLost;

    mutable std::mutex FQueueLock;
    QList<TEksternposteringStateCO *> FQueue;
    std::condition_variable FWorkEvent;
    bool FWorkSignalled = false;
    std::condition_variable FFinishEvent;
    bool FFinishSignalled = false;
    bool FStopRequested = false;
    bool FEnded = false;
};
