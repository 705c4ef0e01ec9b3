#pragma once

// Declares TfrmQ27Progress and TQ27ProgressThread.
//
// Runs a long procedure in a worker thread while a modal, always-on-top form with a cycling bar keeps
// the user waiting. The procedure must not touch windows: callers hand it a parameter object and read
// their results from that object afterwards.

#include <exception>
#include <functional>

#include <QDialog>
#include <QThread>

class QCloseEvent;
class QProgressBar;
class QTimer;
class TObject;

// The procedure the worker runs, with the data object the caller handed over.
using TQ27ProgressProcedure = std::function<void(TObject *Data)>;

class TQ27ProgressThread : public QThread
{
    Q_OBJECT

public:
    // Made suspended: the procedure runs once start() is called.
    TQ27ProgressThread(TObject *Data, TQ27ProgressProcedure Procedure, QObject *Parent = nullptr);
    // Waits for the procedure to end.
    ~TQ27ProgressThread() override;

    // The exception that escaped the procedure; null when it ended normally. Read it after the
    // thread has finished.
    std::exception_ptr FatalException() const { return FFatalException; }

protected:
    void run() override;

private:
    TObject *FData;
    TQ27ProgressProcedure FProcedure;
    std::exception_ptr FFatalException;
};

class TfrmQ27Progress : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmQ27Progress(QWidget *Owner = nullptr);

    // Runs Procedure(Data) in a worker thread behind the progress form, shown modally with Caption,
    // and returns when it has ended. The exception that escaped the procedure is raised again here,
    // after the form has closed.
    static void Udfoer(QWidget *Owner, const QString &Caption, const TQ27ProgressProcedure &Procedure, TObject *Data);

    // One tick of the timer: the bar moves one step, from 10 back to 0.
    void Timer1Timer();

    // Only the end of the worker closes the form; the user cannot.
    void reject() override;

    QProgressBar *ProgressBar1;
    QTimer *Timer1;

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    void WorkerDone();

    bool FDone = false;
};
