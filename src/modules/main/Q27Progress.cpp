#include "modules/main/Q27Progress.h"

#include <memory>

#include <QCloseEvent>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/Q27Dialog.h"

// ---------------------------------------------------------------------------------------------------
// TQ27ProgressThread

TQ27ProgressThread::TQ27ProgressThread(TObject *Data, TQ27ProgressProcedure Procedure, QObject *Parent)
    : QThread(Parent)
    , FData(Data)
    , FProcedure(std::move(Procedure))
{ }

TQ27ProgressThread::~TQ27ProgressThread()
{
    wait();
}

void TQ27ProgressThread::run()
{
    try {
        if (FProcedure)
            FProcedure(FData);
    } catch (...) {
        // Kept for the caller, who raises it again on the GUI thread.
        FFatalException = std::current_exception();
    }
}

// ---------------------------------------------------------------------------------------------------
// TfrmQ27Progress

TfrmQ27Progress::TfrmQ27Progress(QWidget *Owner)
    : QDialog(Owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint
            | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmQ27Progress"));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumSize(361, 25);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmQ27Progress::Timer1Timer);

    auto *main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setContentsMargins(8, 10, 9, 11);
    main->addWidget(ProgressBar1);
}

void TfrmQ27Progress::Timer1Timer()
{
    ProgressBar1->setValue(ProgressBar1->value() >= ProgressBar1->maximum() ? 0 : ProgressBar1->value() + 1);
}

void TfrmQ27Progress::reject()
{
    if (FDone)
        QDialog::reject();
}

void TfrmQ27Progress::closeEvent(QCloseEvent *Event)
{
    if (FDone)
        QDialog::closeEvent(Event);
    else
        Event->ignore();
}

void TfrmQ27Progress::WorkerDone()
{
    Timer1->stop();
    FDone = true;
    done(Q27ModalResult::mrOk);
}

void TfrmQ27Progress::Udfoer(
    QWidget *Owner, const QString &Caption, const TQ27ProgressProcedure &Procedure, TObject *Data)
{
    auto form = std::make_unique<TfrmQ27Progress>(Owner);
    form->setWindowTitle(Caption);
    auto worker = std::make_unique<TQ27ProgressThread>(Data, Procedure);
    // Queued onto the GUI thread: an end before the form's loop runs is handled once it does.
    connect(worker.get(), &QThread::finished, form.get(), &TfrmQ27Progress::WorkerDone, Qt::QueuedConnection);
    form->Timer1->start();
    form->ProgressBar1->setValue(0);

    worker->start();
    form->exec();

    // The worker is freed first: it waits for the procedure, whose end closed the form.
    worker->wait();
    const std::exception_ptr failure = worker->FatalException();
    worker.reset();
    form.reset();
    if (failure)
        std::rethrow_exception(failure);
}
