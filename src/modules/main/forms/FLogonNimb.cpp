#include "modules/main/forms/FLogonNimb.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <boost/json/parse.hpp>

#include "controls/Q27ChromiumController.h"
#include "controls/WebbrowserController.h"
#include "modules/main/SystemKlasse.h"
#include "platform/KOVMessages.h"

namespace {

// Posted to the window when its browser exists and when ShowIdentityLogon gives it a new target.
constexpr int MsgStartBrowser = 1243;

// At most one window exists; only the GUI thread touches these.
QPointer<TfrmLogonNimb> gLogonNimb;
bool gLogonNimbShowing = false;

// The identity service's pages: links do not navigate, and pop-ups go to the user's own browser.
class TLogonNimbPage : public QWebEnginePage
{
public:
    explicit TLogonNimbPage(QObject *Parent)
        : QWebEnginePage(Parent)
    {
        connect(this, &QWebEnginePage::newWindowRequested, this, [](QWebEngineNewWindowRequest &Request) {
            if (!Request.requestedUrl().isEmpty())
                Q27WebbrowserController::OpenUrl(Request.requestedUrl());
        });
        // A page whose certificate the engine doubts is never shown: the engine's error page stays.
        connect(this, &QWebEnginePage::certificateError, this, [](const QWebEngineCertificateError &Error) {
            QWebEngineCertificateError refused = Error;
            refused.rejectCertificate();
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl &, NavigationType Type, bool) override
    {
        return Type != NavigationTypeLinkClicked;
    }

    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};

QString JsonString(const boost::json::object &Object, const char *Key)
{
    const boost::json::value *value = Object.if_contains(Key);
    if (!value || !value->is_string())
        throw EKOVFrameworkError(
            QStringLiteral("TfrmLogonNimb.ParseToken: the token has no text \"%1\"").arg(QLatin1String(Key)));
    const boost::json::string &text = value->get_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

int DefaultPort(const QUrl &Url)
{
    if (Url.scheme() == QLatin1String("https"))
        return 443;
    if (Url.scheme() == QLatin1String("http"))
        return 80;
    return -1;
}

} // namespace

TfrmLogonNimb::TfrmLogonNimb(const QString &Url, QWidget *Opener)
    : TfrmQ27Dialog(nullptr,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , FTargetUrl(Url)
    , FOpener(Opener)
{
    setObjectName(QStringLiteral("frmLogonNimb"));
    // The designed caption "Logon - NimbId" gives way to none: the service's pages say who they are.
    setWindowTitle(QString());
    setSizeGripEnabled(true);

    webBrowserChromium = new QWebEngineView(this);
    webBrowserChromium->setObjectName(QStringLiteral("webBrowserChromium"));
    webBrowserChromium->setPage(new TLogonNimbPage(webBrowserChromium));
    TQ27ChromiumController::TilknytBrowser(webBrowserChromium);
    connect(
        webBrowserChromium->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &Info) {
            // Only a whole page with status 200: error pages and HTTP failures carry no token.
            const bool ok = Info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && !Info.isErrorPage()
                && (Info.errorDomain() == QWebEngineLoadingInfo::NoErrorDomain
                    || (Info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain && Info.errorCode() == 200));
            if (ok)
                SideIndlaest(Info.url());
        });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webBrowserChromium);

    timerWebbrowser = new QTimer(this);
    timerWebbrowser->setObjectName(QStringLiteral("timerWebbrowser"));
    timerWebbrowser->setInterval(500);
    connect(timerWebbrowser, &QTimer::timeout, this, [this] { timerWebbrowserTimer(); });
    timerRetrieveHTML = new QTimer(this);
    timerRetrieveHTML->setObjectName(QStringLiteral("timerRetrieveHTML"));
    timerRetrieveHTML->setInterval(300);
    connect(timerRetrieveHTML, &QTimer::timeout, this, [this] { timerRetrieveHTMLTimer(); });

    gLogonNimb = this;
}

TfrmLogonNimb::~TfrmLogonNimb()
{
    // The page answers its pending text requests as it goes; they must find a window that ignores them.
    FClosing = true;
    // Hidden first: a visible view moves the focus on as it goes, through windows half torn down.
    hide();
    delete webBrowserChromium;
    if (gLogonNimb == this) {
        gLogonNimb = nullptr;
        gLogonNimbShowing = false;
    }
}

TfrmLogonNimb *TfrmLogonNimb::Instance()
{
    return gLogonNimb;
}

bool TfrmLogonNimb::Showing()
{
    return gLogonNimbShowing;
}

QString TfrmLogonNimb::FindToken(const QString &Html)
{
    const QString tag = QStringLiteral("token");
    const qsizetype open = Html.indexOf(QLatin1Char('<') + tag);
    const qsizetype close = Html.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'));
    if (open < 0 || close < 0)
        return QString();
    const qsizetype end = Html.indexOf(QLatin1Char('>'), open);
    if (end < 0 || end >= close)
        return QString();
    return Html.mid(end + 1, close - end - 1);
}

TIdentitetsToken TfrmLogonNimb::ParseToken(const QString &Token)
{
    const QByteArray utf8 = Token.toUtf8();
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(std::string_view(utf8.constData(), utf8.size()), error);
    if (error)
        throw EKOVFrameworkError(QStringLiteral("TfrmLogonNimb.ParseToken: the token is no JSON (%1)")
                                     .arg(QString::fromStdString(error.message())));
    if (!json.is_object())
        throw EKOVFrameworkError(QStringLiteral("TfrmLogonNimb.ParseToken: the token is no JSON object"));
    const boost::json::object &object = json.get_object();
    return {JsonString(object, "url"), JsonString(object, "verifier")};
}

bool TfrmLogonNimb::SameOrigin(const QUrl &A, const QUrl &B)
{
    return A.isValid() && B.isValid() && !A.host().isEmpty() && A.scheme() == B.scheme() && A.host() == B.host()
        && A.port(DefaultPort(A)) == B.port(DefaultPort(B));
}

void TfrmLogonNimb::Loaded()
{
    // ShowIdentityLogon places the window; the dialog base would centre it.
    TfrmQ27::Loaded();
}

bool TfrmLogonNimb::event(QEvent *Event)
{
    if (IsKOVMessage(Event, MsgStartBrowser)) {
        if (!FTargetUrl.isEmpty() && FTargetUrl != FLoadedUrl)
            timerWebbrowser->start();
        else
            timerWebbrowser->stop();
        return true;
    }
    return TfrmQ27Dialog::event(Event);
}

void TfrmLogonNimb::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // The view makes its browser with the window, so it stands ready at the first show.
    if (!FBrowserCreated) {
        FBrowserCreated = true;
        PostKOVMessage(this, MsgStartBrowser);
    }
}

void TfrmLogonNimb::timerWebbrowserTimer()
{
    timerWebbrowser->stop();
    if (FTargetUrl.isEmpty())
        return;
    // Loaded also when the load fails, so that only a new target loads again.
    FLoadedUrl = FTargetUrl;
    webBrowserChromium->load(QUrl(FTargetUrl, QUrl::TolerantMode));
}

void TfrmLogonNimb::SideIndlaest(const QUrl &Side)
{
    if (FClosing)
        return;
    const QPointer<TfrmLogonNimb> self(this);
    webBrowserChromium->page()->toHtml([self, Side](const QString &Html) {
        if (self)
            self->HtmlModtaget(Side, Html);
    });
    ++FPageCount;
    if (FPageCount >= 2)
        timerRetrieveHTML->start();
}

void TfrmLogonNimb::timerRetrieveHTMLTimer()
{
    timerRetrieveHTML->stop();
    // The press goes to the widget that stands for the page, where the pointer is.
    QWidget *target = webBrowserChromium->focusProxy();
    if (!target)
        return;
    const QPointF global = QCursor::pos();
    QMouseEvent press(QEvent::MouseButtonPress, target->mapFromGlobal(global), global, Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

void TfrmLogonNimb::HtmlModtaget(const QUrl &Side, const QString &Html)
{
    if (FClosing)
        return;
    // A token counts only from the identity service's own host, the one the window was sent to; the page
    // must still be there when its text arrives.
    const QUrl service(FTargetUrl, QUrl::TolerantMode);
    if (!SameOrigin(Side, service) || !SameOrigin(webBrowserChromium->page()->url(), service))
        return;
    const QString token = FindToken(Html);
    if (token.isEmpty())
        return;
    TIdentitetsToken identitet;
    {
        FMayClose = false;
        const auto mayClose = qScopeGuard([this] { FMayClose = true; });
        try {
            identitet = ParseToken(token);
        } catch (const Exception &E) {
            // The window stays open, so the user can go on or close it.
            qWarning().noquote() << "Identity log-on:" << E.Message();
            return;
        }
    }
    TSystemKlasse *system = SystemKlasse();
    if (!system) {
        qWarning("Identity log-on: a token arrived while no system object exists");
        return;
    }
    system->SetidentitetsUrl(identitet.Url);
    system->SetidentitetsVerifier(identitet.Verifier);
    done(Q27ModalResult::mrOk);
}

bool TfrmLogonNimb::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmLogonNimb::closeEvent(QCloseEvent *Event)
{
    // Escape and the window's own close end the log-on as cancelled; done decides whether it may end.
    Event->ignore();
    done(Q27ModalResult::mrCancel);
}

void TfrmLogonNimb::done(int Result)
{
    if (!FMayClose)
        return;
    if (!FClosing) {
        FClosing = true;
        timerWebbrowser->stop();
        timerRetrieveHTML->stop();
        hide();
        webBrowserChromium->stop();
    }
    TfrmQ27Dialog::done(Result);
    deleteLater();
}

bool ShowIdentityLogon(const QString &Url, QWidget *Opener)
{
    if (TfrmLogonNimb::Showing()) {
        // The window that is open goes on, now with Url.
        if (TfrmLogonNimb *open = TfrmLogonNimb::Instance()) {
            open->SetTargetUrl(Url);
            open->SetOpener(Opener);
            PostKOVMessage(open, MsgStartBrowser);
        }
        return false;
    }
    gLogonNimbShowing = true;
    const auto notShowing = qScopeGuard([] { gLogonNimbShowing = false; });

    const QPointer<TfrmLogonNimb> form(TfrmQ27Dialog::Create<TfrmLogonNimb>(Url, Opener));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form->setGeometry(screen.x() + screen.width() - 500, screen.y(), 500, screen.height() - 300);
    form->setWindowState(form->windowState() | Qt::WindowMaximized);
    // The window may be gone when exec returns: the result is taken as it ends.
    int result = 0;
    const QMetaObject::Connection ended
        = QObject::connect(form, &QDialog::finished, form, [&result](int Result) { result = Result; });
    form->exec();
    QObject::disconnect(ended);
    return result == Q27ModalResult::mrOk;
}
