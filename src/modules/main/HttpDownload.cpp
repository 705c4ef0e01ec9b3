/*
 * Runs a whole tool download on the GUI thread, inside the event loop of a modal form.
 * HentVaerktoej starts a timer and enters that loop, and the first tick calls Download, which
 * fetches, verifies and unpacks in that order. A helper thread only posts bar steps to the form;
 * they are carried out when the download's work handler processes events. The result folder or the
 * caught exception waits in the form's fields until the loop has ended, and HentVaerktoej then
 * returns the one or rethrows the other.
 */
#include "modules/main/HttpDownload.h"

#include <memory>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/Q27Dialog.h"
#include "modules/main/Http.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/Q27ZipController.h"
#include "modules/main/UpdateSignature.h"

namespace {

// The name the package is stored under in the temporary folder: the part after the first "/". It
// must be a bare file name, so that the file cannot land outside that folder.
QString LocalName(const QString &FileName)
{
    const qsizetype slash = FileName.indexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? FileName : FileName.mid(slash + 1);
    // Only the first slash is cut at: "tools/x.zip" gives "x.zip", while "a/b/x.zip" leaves
    // "b/x.zip" and is refused, as is "tools/", which leaves an empty name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')))
        throw Exception(QStringLiteral("Ugyldigt filnavn til eksternt værktøj: \"%1\"").arg(FileName));
    return name;
}

QFont LabelFont(int PixelSize, bool Bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PixelSize);
    font.setBold(Bold);
    return font;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// THttpProgressThread

THttpProgressThread::THttpProgressThread(TfrmHttpDownload *Form)
    : FForm(Form)
{ }

// A QThread must not be destroyed while it runs. After Stop both calls return at once.
THttpProgressThread::~THttpProgressThread()
{
    requestInterruption();
    wait();
}

void THttpProgressThread::run()
{
    FLastStep = GetTickCount();
    while (!isInterruptionRequested()) {
        if (GetTickCount() - FLastStep >= 500) {
            // Not waited for: the GUI thread is inside the download and gets to it between its parts.
            QMetaObject::invokeMethod(FForm, &TfrmHttpDownload::StepProgress, Qt::QueuedConnection);
            FLastStep = GetTickCount();
        }
        // The short sleep bounds how long Stop waits for the loop to see the interruption, about
        // 20 ms.
        msleep(20);
    }
}

// The thread is joined before the bar is filled, so that no new steps are posted meanwhile; those
// already queued are dropped by FEnded in StepProgress.
void THttpProgressThread::Stop()
{
    requestInterruption();
    wait();
    FForm->FinishProgress();
}

// ---------------------------------------------------------------------------------------------------
// TfrmHttpDownload

TfrmHttpDownload::TfrmHttpDownload(QWidget *Owner)
    : TKOVForm(Owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint
            | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmHttpDownload"));
    setWindowTitle(QStringLiteral("Henter eksternt værktøj"));

    imgVaerktoej = new QLabel(this);
    imgVaerktoej->setObjectName(QStringLiteral("imgVaerktoej"));
    imgVaerktoej->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    imgVaerktoej->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblHenter = new QLabel(QStringLiteral("Q27 henter eksternt værktøj til din maskine"), this);
    lblHenter->setObjectName(QStringLiteral("lblHenter"));
    lblHenter->setFont(LabelFont(18, true));
    lblVent = new QLabel(QStringLiteral("Vent venligst...."), this);
    lblVent->setObjectName(QStringLiteral("lblVent"));
    lblVent->setFont(LabelFont(18, true));
    lblHenterFil = new QLabel(QStringLiteral("henter fil via Internet"), this);
    lblHenterFil->setObjectName(QStringLiteral("lblHenterFil"));
    lblHenterFil->setFont(LabelFont(15, false));
    lblHenterFil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps its room while hidden, so that the form does not change size when the download starts.
    QSizePolicy keepRoom = lblHenterFil->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblHenterFil->setSizePolicy(keepRoom);
    lblHenterFil->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(337);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfrmHttpDownload::Timer1Timer);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(lblHenter);
    texts->addWidget(lblVent);
    texts->addWidget(lblHenterFil);
    texts->addWidget(ProgressBar1);
    auto *main = new QHBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    main->setContentsMargins(8, 8, 8, 8);
    main->addWidget(imgVaerktoej, 0, Qt::AlignTop);
    main->addLayout(texts, 1);
    main->activate();
    setMinimumSize(453, 104);
    CenterOnScreen();
}

QString TfrmHttpDownload::HentVaerktoej(const QString &BaseUrl, const QString &FileName)
{
    auto form = std::make_unique<TfrmHttpDownload>(ApplicationMainForm());
    form->FBaseUrl = BaseUrl;
    form->FFileName = FileName;
    // The tick can only be delivered once exec runs its event loop, so the form is open before the
    // download begins and done has a loop to end.
    form->Timer1->start();
    QApplication::beep();
    form->exec();
    // Both results are copied out because the form that holds them is destroyed before the failure
    // is raised.
    const QString folder = form->FResultFolder;
    const std::exception_ptr failure = form->FFailure;
    form.reset();
    // The caller must not take a failed download for a tool that is ready.
    if (failure)
        std::rethrow_exception(failure);
    return folder;
}

void TfrmHttpDownload::Timer1Timer()
{
    // Stopped first, since events are processed during the download and a second tick would start
    // Download again inside the first.
    Timer1->stop();
    lblHenterFil->show();
    repaint();
    QCoreApplication::processEvents();
    try {
        Download();
        done(Q27ModalResult::mrOk);
    } catch (...) {
        // An exception must not pass through Qt's event loop, so it is kept here and raised again
        // after exec has returned.
        FFailure = std::current_exception();
        done(Q27ModalResult::mrCancel);
    }
}

void TfrmHttpDownload::Download()
{
    // Checked before the folder is made, so that a refused name leaves nothing to clean up.
    const QString localName = LocalName(FFileName);
    // Private, so that no other local user can change the package or its files before they are used.
    FResultFolder = TQ27FileUtils::MakePrivateTempDir(QStringLiteral("q27vaerktoej-"));
    // Declared first and therefore run last: on a failure the package is deleted, the bar filled
    // and the thread ended before the folder goes. Dismissed only after unpacking, when the folder
    // passes to the caller.
    auto removeFolder = qScopeGuard([this] { QDir(FResultFolder).removeRecursively(); });
    const QString localFile = FResultFolder + QLatin1Char('/') + localName;
    ProgressBar1->setMaximum(10);

    THttpProgressThread progress(this);
    progress.start();
    const auto stopProgress = qScopeGuard([&progress] { progress.Stop(); });
    // The package is only needed until it is unpacked.
    const auto removePackage = qScopeGuard([&localFile] { QFile::remove(localFile); });

    QSaveFile package(localFile);
    if (!package.open(QIODevice::WriteOnly))
        throw EHttpError(QStringLiteral("%1: %2").arg(localFile, package.errorString()));
    // Also lets the steps queued by the progress thread reach the bar, as the GUI thread does not
    // return to its event loop during the transfer.
    const auto work = [] { QCoreApplication::processEvents(); };
    Http::GetInto(FBaseUrl + FFileName, package, work);
    // QSaveFile keeps the data under a temporary name until commit, so localFile does not exist
    // for the check and the unpacking before this. A transfer that raises never gets here, and the
    // partial data is discarded.
    if (!package.commit())
        throw EHttpError(QStringLiteral("%1: %2").arg(localFile, package.errorString()));

    // Nothing of the package is unpacked before its signature is found good.
    const QString signatureUrl = FBaseUrl + FFileName + TUpdateSignature::Endelse;
    QBuffer signature;
    signature.open(QIODevice::WriteOnly);
    // A signature that cannot be fetched counts as a missing one and ends the download.
    try {
        Http::GetInto(signatureUrl, signature, work);
    } catch (const EHttpError &E) {
        throw ESignatureError(QStringLiteral("%1 er ikke signeret: signaturen kan ikke hentes (%2)")
                                  .arg(FBaseUrl + FFileName, E.Message()));
    }
    // The check is given the full FFileName with its folder part, not the shortened local name.
    TUpdateSignature::VerifyFile(localFile, signature.data(), FFileName, FBaseUrl + FFileName);

    TQ27ZipController::Unzip(localFile, FResultFolder);
    removeFolder.dismiss();
}

void TfrmHttpDownload::StepProgress()
{
    // A step queued before the thread stopped can still arrive while FinishProgress processes
    // events; at 10 it would set the bar back to 0.
    if (FEnded)
        return;
    ProgressBar1->setValue(ProgressBar1->value() >= ProgressBar1->maximum() ? 0 : ProgressBar1->value() + 1);
}

// Runs after a failed download too, as Stop is called from a scope guard. From 3 the bar takes 7
// steps, about 1.4 seconds, before the form can close.
void TfrmHttpDownload::FinishProgress()
{
    FEnded = true;
    while (ProgressBar1->value() < ProgressBar1->maximum()) {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        QThread::msleep(200);
        QCoreApplication::processEvents();
    }
}
