#include "modules/main/forms/FChromiumViewer.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "controls/Q27ChromiumController.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/SystemKlasse.h"
#include "platform/KOVMessages.h"

namespace {

// The one viewer and whether a viewer window is open; only the GUI thread touches them.
QPointer<TfrmChromiumViewer> gViewer;
bool gViewerAaben = false;
int gHentFrist = TfrmChromiumViewer::StandardHentFrist;

TfrmChromiumViewer::TBrowserFactory &BrowserFactory()
{
    static TfrmChromiumViewer::TBrowserFactory factory;
    return factory;
}

// Only what the program asks for is shown: a link clicked in the page does not navigate, a page cannot
// leave the web (but for the viewer's own message that the document cannot be had), and pop-ups open nothing.
class TViewerPage : public QWebEnginePage
{
public:
    TViewerPage(QWebEngineProfile *Profile, QObject *Parent)
        : QWebEnginePage(Profile, Parent)
    { }

    void VisEgenSide(const QString &Html)
    {
        FEgenSide = true;
        setHtml(Html);
    }

protected:
    bool acceptNavigationRequest(const QUrl &Url, NavigationType Type, bool IsMainFrame) override
    {
        if (Type == NavigationTypeLinkClicked)
            return false;
        if (IsMainFrame && FEgenSide && Url.scheme() == QLatin1String("data")) {
            FEgenSide = false;
            return true;
        }
        return !IsMainFrame || TfrmChromiumViewer::ErWebadresse(Url.toString());
    }

private:
    bool FEgenSide = false;

    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};

// The engine's browser. Its profile is its own, with no download handler, so nothing is downloaded.
class TChromiumViewerEngine : public TChromiumViewerBrowser
{
public:
    explicit TChromiumViewerEngine(QWidget *Parent)
        : TChromiumViewerBrowser(Parent)
        , FProfile(new QWebEngineProfile(this))
    {
        FView = new QWebEngineView(this);
        FView->setObjectName(QStringLiteral("webEngineView"));
        FPage = new TViewerPage(FProfile, FView);
        FView->setPage(FPage);
        // Vouchers are often PDF documents, which the engine shows with its own viewer.
        FView->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
        FView->settings()->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
        TQ27ChromiumController::TomKontekstmenu(FView);
        setFocusProxy(FView);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(FView);

        // A document that cannot be fetched says so in the user's language, not in the engine's error page: a
        // refusal, a name not found, or no answer within the time allowed.
        FView->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        FFrist = new QTimer(this);
        FFrist->setSingleShot(true);
        connect(FFrist, &QTimer::timeout, this, [this] { VisFejlside(); });
        connect(FView, &QWebEngineView::loadFinished, this, [this](bool Ok) {
            if (!FFejlside) {
                // A link the page followed and the viewer refused ends a load too: the document shown stays.
                if (!FHenter)
                    return;
                FHenter = false;
                FFrist->stop();
                if (!Ok) {
                    VisFejlside();
                    return;
                }
            }
            emit LoadEnd();
        });
        auto *altF6 = new QAction(this);
        altF6->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F6));
        altF6->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(altF6);
        connect(altF6, &QAction::triggered, this, &TChromiumViewerBrowser::AktiverEjerOenskes);
    }

    ~TChromiumViewerEngine() override
    {
        // The page goes before its profile.
        delete FView;
    }

    void Load(const QUrl &Url) override
    {
        FAdresse = Url;
        FFejlside = false;
        FHenter = true;
        FFrist->start(TfrmChromiumViewer::HentFrist());
        FView->load(Url);
    }
    void Stop() override
    {
        FFrist->stop();
        FHenter = false;
        FView->stop();
    }

private:
    // Once for each address: the engine's own ending of the load it gave up on, and the message page's load,
    // end the message page's loading only.
    void VisFejlside()
    {
        if (FFejlside)
            return;
        FFejlside = true;
        FFrist->stop();
        FView->stop();
        // Not from inside the engine's report of the failed load, which would drop the new page.
        QTimer::singleShot(0, this, [this] {
            if (FFejlside)
                FPage->VisEgenSide(
                    QStringLiteral("<html><body style=\"font-family: sans-serif\"><p>Dokumentet kan ikke "
                                   "hentes.</p><p>%1</p></body></html>")
                        .arg(FAdresse.toDisplayString().toHtmlEscaped()));
        });
    }

    QWebEngineProfile *FProfile;
    QWebEngineView *FView = nullptr;
    TViewerPage *FPage = nullptr;
    QTimer *FFrist = nullptr;
    QUrl FAdresse;
    // An address the program gave is loading.
    bool FHenter = false;
    bool FFejlside = false;
};

void VisFejl(const QString &Tekst)
{
    TSystemKlasse *system = SystemKlasse();
    if (!system) {
        ShowKOVMessageBox(Tekst, QStringLiteral("Q27"), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONEXCLAMATION);
        return;
    }
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, Tekst));
    system->ShowError(fejl.get(), nullptr);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TChromiumViewerBrowser

TChromiumViewerBrowser::TChromiumViewerBrowser(QWidget *Parent)
    : QWidget(Parent)
{ }

// ---------------------------------------------------------------------------------------------------
// TfrmChromiumViewer

TfrmChromiumViewer::TfrmChromiumViewer(QWidget *Owner)
    : TfrmQ27Dialog(Owner,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmChromiumViewer"));
    setWindowTitle(QString());
    setSizeGripEnabled(true);
    resize(831, 680);

    panBrowser = new TQ27Panel(this);
    panBrowser->setObjectName(QStringLiteral("panBrowser"));
    panBrowser->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *panLayout = new QVBoxLayout(panBrowser);
    panLayout->setContentsMargins(1, 1, 1, 1);
    webBrowserChromium = BrowserFactory() ? BrowserFactory()(panBrowser) : new TChromiumViewerEngine(panBrowser);
    webBrowserChromium->setObjectName(QStringLiteral("webBrowserChromium"));
    webBrowserChromium->setFocusPolicy(Qt::StrongFocus);
    panLayout->addWidget(webBrowserChromium);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panBrowser);

    // The owner form becomes active again after every load, and on Alt+F6 in the browser.
    connect(
        webBrowserChromium, &TChromiumViewerBrowser::LoadEnd, this, [this] { PostKOVMessage(this, MsgAktiverEjer); });
    connect(webBrowserChromium, &TChromiumViewerBrowser::AktiverEjerOenskes, this,
        [this] { PostKOVMessage(this, MsgAktiverEjer); });

    timerWebbrowser = new QTimer(this);
    timerWebbrowser->setObjectName(QStringLiteral("timerWebbrowser"));
    timerWebbrowser->setInterval(500);
    connect(timerWebbrowser, &QTimer::timeout, this, [this] { timerWebbrowserTimer(); });
}

TfrmChromiumViewer *TfrmChromiumViewer::CreateVed(
    QWidget *Owner, TfrmQ27 *EjerForm, int Top, int Left, int Width, int Height, const QString &Url)
{
    auto *viewer = new TfrmChromiumViewer(Owner);
    viewer->FNyUrl = Url;
    viewer->FEjerForm = EjerForm;
    // The place is the window's with its frame, so that its title bar is on the screen too; the frame is the
    // window manager's, as it frames the main window.
    const QWidget *hoved = ApplicationMainForm();
    const QRect ramme = hoved ? hoved->frameGeometry() : QRect();
    const QRect indre = hoved ? hoved->geometry() : QRect();
    const QMargins kant = hoved ? QMargins(indre.left() - ramme.left(), indre.top() - ramme.top(),
                              ramme.right() - indre.right(), ramme.bottom() - indre.bottom())
                                : QMargins();
    viewer->setGeometry(QRect(Left, Top, Width, Height) - kant);
    return viewer;
}

TfrmChromiumViewer::~TfrmChromiumViewer()
{
    // A viewer that goes after a newer one opened leaves the newer one open.
    if (!gViewer || gViewer == this)
        gViewerAaben = false;
}

bool TfrmChromiumViewer::ErWebadresse(const QString &Url)
{
    const QUrl url(Url.trimmed(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

TfrmChromiumViewer *TfrmChromiumViewer::AabenViewer()
{
    return gViewerAaben ? gViewer.data() : nullptr;
}

void TfrmChromiumViewer::SaetAabenViewer(TfrmChromiumViewer *Viewer)
{
    gViewer = Viewer;
    gViewerAaben = Viewer != nullptr;
}

void TfrmChromiumViewer::SetBrowserFactory(TBrowserFactory Factory)
{
    BrowserFactory() = std::move(Factory);
}

int TfrmChromiumViewer::HentFrist()
{
    return gHentFrist;
}

void TfrmChromiumViewer::SetHentFrist(int Ms)
{
    gHentFrist = Ms;
}

void TfrmChromiumViewer::IndlaesNyUrl()
{
    if (FNyUrl.isEmpty())
        return;
    // Loaded also when loading fails, so that only a new address loads again.
    FIndlaestUrl = FNyUrl;
    webBrowserChromium->Load(QUrl(FNyUrl.trimmed(), QUrl::StrictMode));
}

void TfrmChromiumViewer::AktiverEjer()
{
    // A dialog open over the owner keeps the keyboard: activating the window it blocks would leave nothing
    // active once the dialog closes, and the user's next keys would go nowhere.
    if (FEjerForm && !QApplication::activeModalWidget())
        FEjerForm->window()->activateWindow();
}

void TfrmChromiumViewer::Loaded()
{
    // The viewer keeps the place it was given; the dialog base would centre it.
    TfrmQ27::Loaded();
}

bool TfrmChromiumViewer::event(QEvent *Event)
{
    if (IsKOVMessage(Event, MsgIndlaesUrl)) {
        if (!FNyUrl.isEmpty() && FNyUrl != FIndlaestUrl)
            timerWebbrowser->start();
        else
            timerWebbrowser->stop();
        return true;
    }
    if (IsKOVMessage(Event, MsgAktiverEjer)) {
        AktiverEjer();
        return true;
    }
    return TfrmQ27Dialog::event(Event);
}

void TfrmChromiumViewer::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // The browser stands ready with the window: the first address loads once the event loop gets on.
    if (!FBrowserOprettet) {
        FBrowserOprettet = true;
        PostKOVMessage(this, MsgIndlaesUrl);
    }
}

void TfrmChromiumViewer::timerWebbrowserTimer()
{
    timerWebbrowser->stop();
    IndlaesNyUrl();
}

bool TfrmChromiumViewer::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        done(Q27ModalResult::mrCancel);
        return true;
    }
    return false;
}

void TfrmChromiumViewer::closeEvent(QCloseEvent *Event)
{
    // The window's close button ends the viewer as Esc does.
    Event->ignore();
    done(Q27ModalResult::mrOk);
}

void TfrmChromiumViewer::done(int Result)
{
    // The window goes at once; the browser stops, and the viewer is freed after the current event.
    if (!FLukker) {
        FLukker = true;
        hide();
        if (gViewer == this)
            gViewerAaben = false;
        timerWebbrowser->stop();
        webBrowserChromium->Stop();
    }
    TfrmQ27Dialog::done(Result);
    deleteLater();
}

// ---------------------------------------------------------------------------------------------------
// Unit functions

TfrmChromiumViewer *VisChromiumViewer(TfrmQ27 *EjerForm, const QString &Url)
{
    const QRect skaerm = QGuiApplication::primaryScreen()->geometry();
    return VisChromiumViewerVed(
        EjerForm, skaerm.top(), skaerm.left() + skaerm.width() - 500, 500, skaerm.height() - 300, Url);
}

TfrmChromiumViewer *VisChromiumViewerVed(
    TfrmQ27 *EjerForm, int Top, int Left, int Width, int Height, const QString &Url)
{
    if (!TfrmChromiumViewer::ErWebadresse(Url)) {
        VisFejl(QStringLiteral("Adressen \"%1\" kan ikke vises: kun webadresser (http og https) kan åbnes.").arg(Url));
        return nullptr;
    }
    if (gViewerAaben && gViewer) {
        gViewer->SetNyUrl(Url);
        gViewer->SetEjerForm(EjerForm);
        PostKOVMessage(gViewer, TfrmChromiumViewer::MsgIndlaesUrl);
        return gViewer;
    }
    // Kept by the main window, so that a viewer still open when the program ends goes with it.
    TfrmChromiumViewer *viewer
        = TfrmChromiumViewer::CreateVed(ApplicationMainForm(), EjerForm, Top, Left, Width, Height, Url);
    gViewer = viewer;
    viewer->show();
    gViewerAaben = true;
    return viewer;
}

void LukChromiumViewer()
{
    if (gViewerAaben && gViewer) {
        gViewer->deleteLater();
        gViewer = nullptr;
    }
}

void FokuserChromiumViewer()
{
    if (gViewerAaben && gViewer)
        gViewer->webBrowserChromium->setFocus();
}

bool ChromiumViewerAaben()
{
    return gViewerAaben;
}
