#pragma once

// Declares TfrmHttpDownload and THttpProgressThread.
//
// Fetches the package of an outside tool over HTTP, checks its signature and unpacks it into a private
// temporary folder, while a modal form with a moving bar keeps the user waiting.

#include <exception>

#include <QString>
#include <QThread>

#include "kovtools/KOVForm.h"

class QLabel;
class QProgressBar;
class QTimer;
class TfrmHttpDownload;

// Moves the download form's bar while the download runs; every change of the bar is made on the GUI
// thread.
class THttpProgressThread : public QThread
{
    Q_OBJECT

public:
    explicit THttpProgressThread(TfrmHttpDownload *Form);
    ~THttpProgressThread() override;

    // Asks the thread to stop and waits for it; then, on the calling GUI thread, fills the bar up to its
    // end one step at a time.
    void Stop();

protected:
    void run() override;

private:
    TfrmHttpDownload *FForm;
    quint32 FLastStep = 0;
};

class TfrmHttpDownload : public TKOVForm
{
    Q_OBJECT

public:
    explicit TfrmHttpDownload(QWidget *Owner = nullptr);

    // Shows the form modally while FileName is fetched from BaseUrl + FileName and unpacked into a new
    // private folder in the temporary folder, and answers that folder, which the caller removes. The
    // package is unpacked only when BaseUrl + FileName + ".sig" is its signature. A FileName with a
    // folder part ("tools/x.zip") is stored under the part after the first "/". A download, signature
    // check or unpacking that fails raises its exception after the form has closed and leaves nothing.
    static QString HentVaerktoej(const QString &BaseUrl, const QString &FileName);

    // The first tick runs the download.
    void Timer1Timer();
    // One step of the bar, from 10 back to 0; none once the download has ended.
    void StepProgress();
    // Fills the bar up to its end, a step each 200 ms, keeping the form responsive.
    void FinishProgress();

    QString ResultFolder() const { return FResultFolder; }

    QLabel *imgVaerktoej;
    QLabel *lblHenter;
    QLabel *lblVent;
    QLabel *lblHenterFil;
    QProgressBar *ProgressBar1;
    QTimer *Timer1;

private:
    void Download();

    QString FBaseUrl;
    QString FFileName;
    QString FResultFolder;
    std::exception_ptr FFailure;
    bool FEnded = false;
};
