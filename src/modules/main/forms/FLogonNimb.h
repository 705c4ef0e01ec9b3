#pragma once

// The identity log-on window: the identity service's pages in an embedded browser, until a page of the
// service's own host hands over the token from which the server session is opened.

#include <QPointer>
#include <QString>

#include "controls/Q27Dialog.h"

class QTimer;
class QUrl;
class QWebEngineView;

// What the identity service's token page hands over: the URL that carries the token and the verifier
// that proves it.
struct TIdentitetsToken
{
    QString Url;
    QString Verifier;
};

class TfrmLogonNimb : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // Opener is the log-on dialog that asked for the window; it keeps no parent.
    explicit TfrmLogonNimb(const QString &Url, QWidget *Opener = nullptr);
    ~TfrmLogonNimb() override;

    QWebEngineView *webBrowserChromium = nullptr;
    QTimer *timerWebbrowser = nullptr;
    QTimer *timerRetrieveHTML = nullptr;

    // The window of the process; null when none exists.
    static TfrmLogonNimb *Instance();
    // True from ShowIdentityLogon's start until the window is gone.
    static bool Showing();

    // The text between the first "<token" (behind its ">") and the first "</token>"; empty when the
    // closing tag is missing or no ">" lies between.
    static QString FindToken(const QString &Html);
    // The token text as a JSON object with the strings "url" and "verifier"; raises EKOVFrameworkError
    // for anything else.
    static TIdentitetsToken ParseToken(const QString &Token);
    // True when both addresses have the same scheme, host and port (the scheme's default port when
    // none is given).
    static bool SameOrigin(const QUrl &A, const QUrl &B);

    const QString &TargetUrl() const { return FTargetUrl; }
    // The next load goes to Url (after message 1243).
    void SetTargetUrl(const QString &Url) { FTargetUrl = Url; }
    const QString &LoadedUrl() const { return FLoadedUrl; }
    QWidget *Opener() const { return FOpener; }
    void SetOpener(QWidget *Opener) { FOpener = Opener; }
    bool MayClose() const { return FMayClose; }
    // Pages of the service loaded whole so far.
    int PageCount() const { return FPageCount; }

    // Ends the window with Result unless it may not close yet; the window frees itself afterwards.
    void done(int Result) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

protected:
    void Loaded() override;
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void timerWebbrowserTimer();
    void timerRetrieveHTMLTimer();
    void SideIndlaest(const QUrl &Side);
    void HtmlModtaget(const QUrl &Side, const QString &Html);

    QString FTargetUrl;
    QString FLoadedUrl;
    QPointer<QWidget> FOpener;
    bool FMayClose = true;
    bool FClosing = false;
    bool FBrowserCreated = false;
    int FPageCount = 0;
};

// The identity log-on from the log-on dialog Opener: shows the window on Url modally and answers True
// when it ended with a token (the system object then holds identitetsUrl and identitetsVerifier). While
// a window is open already, that window loads Url instead and the answer is False.
bool ShowIdentityLogon(const QString &Url, QWidget *Opener);
