#pragma once

// Declares TChromiumViewerBrowser and TfrmChromiumViewer.
//
// The browser viewer: one stay-on-top window with an embedded browser, in which the posting screens
// show the document of the line being worked on. At most one is open; asking for another address while
// it is open only changes the address. Only web addresses (http and https) are shown.

#include <functional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "controls/Q27Dialog.h"

class QTimer;
class QUrl;
class TQ27Panel;

// What the viewer needs of its browser: load an address, stop, and two events. The engine's browser
// stands behind it in the program; a stand-in may take its place where no engine runs.
class TChromiumViewerBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit TChromiumViewerBrowser(QWidget *Parent = nullptr);

    virtual void Load(const QUrl &Url) = 0;
    // Stops loading as the window closes.
    virtual void Stop() = 0;

signals:
    // A page has been loaded (also when it failed).
    void LoadEnd();
    // Alt+F6 in the browser: the keyboard goes back to the screen.
    void AktiverEjerOenskes();
};

class TfrmChromiumViewer : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // Posted to the viewer: load the requested address if it is new (1243), activate the owner (1244).
    static constexpr int MsgIndlaesUrl = 0x4DB;
    static constexpr int MsgAktiverEjer = 0x4DC;

    explicit TfrmChromiumViewer(QWidget *Owner = nullptr);
    // As the plain constructor, then the address to show, the screen that asked, and the place.
    static TfrmChromiumViewer *CreateVed(
        QWidget *Owner, TfrmQ27 *EjerForm, int Top, int Left, int Width, int Height, const QString &Url);
    ~TfrmChromiumViewer() override;

    // The address to show next and the one last handed to the browser.
    const QString &NyUrl() const { return FNyUrl; }
    void SetNyUrl(const QString &Url) { FNyUrl = Url; }
    const QString &IndlaestUrl() const { return FIndlaestUrl; }
    TfrmQ27 *EjerForm() const { return FEjerForm; }
    void SetEjerForm(TfrmQ27 *Form) { FEjerForm = Form; }

    // Hands the requested address to the browser (when there is one); it counts as loaded also when
    // loading raised.
    void IndlaesNyUrl();
    // Makes the owner form's window the active one, so the user types on in the screen.
    void AktiverEjer();

    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    // Ends the viewer however it is closed (Esc, the window's close button): the window is hidden and
    // no longer open at once, and freed afterwards.
    void done(int Result) override;

    // True for an absolute http or https address with a host.
    static bool ErWebadresse(const QString &Url);

    // The shell's one open browser viewer (null when none is open), and the mark that Viewer, shown by
    // a screen of its own, is it now; its closing clears the mark as the other viewers' does.
    static TfrmChromiumViewer *AabenViewer();
    static void SaetAabenViewer(TfrmChromiumViewer *Viewer);

    // What makes the browser of a new viewer; null restores the engine's.
    using TBrowserFactory = std::function<TChromiumViewerBrowser *(QWidget *Parent)>;
    static void SetBrowserFactory(TBrowserFactory Factory);
    // How long the engine's browser waits for an address before it says that the document cannot be had: a
    // host that does not answer would leave a white page for minutes.
    static constexpr int StandardHentFrist = 20000;
    static int HentFrist();
    static void SetHentFrist(int Ms);

    TQ27Panel *panBrowser = nullptr;
    TChromiumViewerBrowser *webBrowserChromium = nullptr;
    QTimer *timerWebbrowser = nullptr;

protected:
    void Loaded() override;
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void timerWebbrowserTimer();

    bool FLukker = false;
    QString FNyUrl;
    QString FIndlaestUrl;
    QPointer<TfrmQ27> FEjerForm;
    bool FBrowserOprettet = false;
};

// Shows Url beside the screen EjerForm: at the right edge of the screen, 500 wide, from the top down
// to 300 above the bottom. See VisChromiumViewerVed.
TfrmChromiumViewer *VisChromiumViewer(TfrmQ27 *EjerForm, const QString &Url);
// Shows Url in the open viewer (which keeps its place, and loads the address about 500 ms later), or
// in a new viewer at the place given. An address that is no web address is refused with a message;
// the answer is then null and nothing changes.
TfrmChromiumViewer *VisChromiumViewerVed(
    TfrmQ27 *EjerForm, int Top, int Left, int Width, int Height, const QString &Url);
// Frees the open viewer after the current event.
void LukChromiumViewer();
// Gives the keyboard to the open viewer's browser.
void FokuserChromiumViewer();
// A viewer window is open.
bool ChromiumViewerAaben();
