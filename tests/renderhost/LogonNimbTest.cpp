// The identity log-on window: the token read from a page, and the window against the real stand-in's
// identity pages, where only a token of the service's own host logs on.

#ifdef Q27_STANDIN_FROM_TESTS

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "EngineTestSupport.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_c.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FLogonNimb.h"
#include "platform/Exception.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace LogonNimbTest {

// An empty answer stands both for a page without a complete token and for a token with nothing in
// it, so the text alone does not tell the two apart. The search is case-sensitive and needs the
// parts in order: opening tag, its ">", then a closing tag.
TEST(LogonNimbTokenTest, TheTokenIsTheTextBehindTheFirstOpeningTagUpToTheFirstClosingTag)
{
    struct TCase
    {
        const char *Html;
        const char *Token;
    };
    const TCase cases[] = {
        {"<p>Velkommen</p><token style=\"display:none\">{\"url\":\"u\"}</token>", "{\"url\":\"u\"}"},
        {"<token>første</token><token>anden</token>", "første"},
        // The opening tag is found by its start, so a longer tag name counts too.
        {"<tokens>x</token>", "x"},
        {"<token></token>", ""},
        {"<p>ingen token</p>", ""},
        {"<token>uden slutmærke", ""},
        {"<TOKEN>x</TOKEN>", ""},
        // No ">" between the opening tag's start and the closing tag.
        {"<token</token>", ""},
        {"</token><token>efter", ""},
    };
    // The trace names the failing row, since every row is checked on the same line.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Html);
        EXPECT_EQ(TfrmLogonNimb::FindToken(QString::fromUtf8(c.Html)), QString::fromUtf8(c.Token));
    }
}

// The order of the members and blanks around the object do not matter, and text outside ASCII must
// come through unchanged.
TEST(LogonNimbTokenTest, OnlyAJsonObjectWithTheTextsUrlAndVerifierIsAToken)
{
    const TIdentitetsToken token = TfrmLogonNimb::ParseToken(
        QStringLiteral(" {\"verifier\":\"Æblegrød\",\"url\":\"http://h/nimbid/token/1\"} "));
    EXPECT_EQ(token.Url, QStringLiteral("http://h/nimbid/token/1"));
    EXPECT_EQ(token.Verifier, QStringLiteral("Æblegrød"));

    // Each row breaks one rule: no JSON at all, text after the object, an array, a bare text, a
    // missing verifier, a number as url, and null as verifier. A refusal is an exception and not a
    // half-filled token.
    const char *const refused[] = {
        "ikke json",
        "{\"url\":\"u\",\"verifier\":\"v\"} efter",
        "[\"u\",\"v\"]",
        "\"u\"",
        "{\"url\":\"u\"}",
        "{\"url\":1,\"verifier\":\"v\"}",
        "{\"url\":\"u\",\"verifier\":null}",
    };
    for (const char *text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TfrmLogonNimb::ParseToken(QString::fromUtf8(text)), EKOVFrameworkError);
    }
}

TEST(LogonNimbTokenTest, APageIsOfTheServiceOnlyWithItsSchemeHostAndPort)
{
    struct TCase
    {
        const char *Page;
        bool Same;
    };
    // The port is written out here, so the row without a port stands for port 80 and must not
    // match 7070.
    const QUrl service(QStringLiteral("http://127.0.0.1:7070/nimbid/login"));
    const TCase cases[] = {
        {"http://127.0.0.1:7070/nimbid/login", true},
        {"http://127.0.0.1:7070/andet/sted?x=1#y", true},
        {"http://127.0.0.1:7071/nimbid/login", false},
        {"https://127.0.0.1:7070/nimbid/login", false},
        {"http://localhost:7070/nimbid/login", false},
        {"http://127.0.0.1/nimbid/login", false},
        {"data:text/html,<token>{}</token>", false},
        {"about:blank", false},
        {"", false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Page);
        EXPECT_EQ(TfrmLogonNimb::SameOrigin(QUrl(QString::fromUtf8(c.Page)), service), c.Same);
    }
    // A port that the scheme implies is the same as the one written out.
    EXPECT_TRUE(TfrmLogonNimb::SameOrigin(
        QUrl(QStringLiteral("https://idp.example:443/a")), QUrl(QStringLiteral("https://IDP.example/b"))));
    // An empty service address must not match a page, or a missing setting would let a token
    // through.
    EXPECT_FALSE(TfrmLogonNimb::SameOrigin(QUrl(QStringLiteral("http://h/a")), QUrl()));
}

// A self-signed certificate for 127.0.0.1 that nobody trusts.
struct TSelfSigned
{
    // Builds the certificate in memory. The order matters at the end: the signature covers the
    // other fields, so signing comes last.
    TSelfSigned()
    {
        Key = EVP_RSA_gen(2048);
        Cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(Cert), 1);
        // Valid from now and for 3600 seconds, one hour, so the dates are no ground for the
        // browser to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(Cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(Cert), 3600);
        X509_set_pubkey(Cert, Key);
        // The name still belongs to the certificate, so it is changed in place and not freed here.
        X509_NAME *name = X509_get_subject_name(Cert);
        X509_NAME_add_entry_by_txt(
            name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
        // Using the subject as the issuer too is what makes the certificate self-signed. OpenSSL
        // copies the name, so the two do not share memory.
        X509_set_issuer_name(Cert, name);
        X509_sign(Cert, Key, EVP_sha256());
    }
    ~TSelfSigned()
    {
        // The certificate holds its own reference to the key, so both must be released, and the
        // order does not matter.
        X509_free(Cert);
        EVP_PKEY_free(Key);
    }
    // A copy would release the same two pointers a second time.
    TSelfSigned(const TSelfSigned &) = delete;
    TSelfSigned &operator=(const TSelfSigned &) = delete;

    EVP_PKEY *Key = nullptr;
    X509 *Cert = nullptr;
};

// Pages of another origin than the stand-in's on loopback, over TLS with a self-signed certificate when
// asked; counts the requests of each path.
class TPageServer
{
public:
    // The steps depend on each other: the certificate exists before the TLS server is made from
    // it, the pages are registered before the thread starts to answer, and the port is bound
    // before the thread starts, so Url has its port when the constructor returns.
    explicit TPageServer(bool Tls = false)
    {
        if (Tls) {
            FCertificate.emplace();
            FServer = std::make_unique<httplib::SSLServer>(FCertificate->Cert, FCertificate->Key);
        } else {
            FServer = std::make_unique<httplib::Server>();
        }
        // A well-formed token with both texts, so a test that sees it ignored knows that the
        // content was not the reason.
        Serve("/token",
            "<p>Fremmed</p><token>{\"url\":\"http://127.0.0.1:1/nimbid/token/F\",\"verifier\":\"F\"}</token>");
        Serve("/ikkejson", "<a id=\"link\" href=\"/link\">videre</a><token>ikke json</token>");
        Serve("/popup", "<p>Pop-up</p>");
        Serve("/link", "<p>Link</p>");
        // A failure page of the service itself, with a token that looks good.
        FServer->Get("/fejl", [](const httplib::Request &, httplib::Response &Res) {
            Res.status = 404;
            Res.set_content("<html><body><token>{\"url\":\"u\",\"verifier\":\"v\"}</token></body></html>",
                "text/html; charset=utf-8");
        });
        // The browser would hold an idle connection open, and the server's stop would wait for it.
        FServer->set_keep_alive_max_count(1);
        // The system picks a free port, so several servers and parallel test runs do not collide.
        FPort = FServer->bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer->listen_after_bind(); });
        // The server's stop has an effect only once it is running. Without this wait, an object
        // destroyed early could wait in join for a thread that never ends.
        while (!FServer->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        FScheme = Tls ? QStringLiteral("https") : QStringLiteral("http");
    }
    ~TPageServer()
    {
        // The stop makes listen_after_bind return, and only then can join finish. After join no
        // handler runs, so the members the handlers use can go.
        FServer->stop();
        FThread.join();
    }

    QString Url(const char *Path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(FScheme).arg(FPort).arg(QLatin1String(Path));
    }
    int Hits(const std::string &Path) const
    {
        // The handlers count on the server's threads while the test reads on its own, hence the
        // lock. A path nobody has asked for gives 0 and is not added to the map.
        const std::lock_guard guard(FLock);
        const auto found = FHits.find(Path);
        return found == FHits.end() ? 0 : found->second;
    }

private:
    void Serve(const std::string &Path, const std::string &Body)
    {
        // The handler keeps its own copies of Path and Body, as the arguments are gone when a
        // request comes. The lock covers the count alone and is released before the answer is
        // written.
        FServer->Get(Path, [this, Path, Body](const httplib::Request &, httplib::Response &Res) {
            {
                const std::lock_guard guard(FLock);
                ++FHits[Path];
            }
            Res.set_content("<html><body>" + Body + "</body></html>", "text/html; charset=utf-8");
        });
    }

    // Declared before FServer, so it is destroyed after the server that was made from it.
    std::optional<TSelfSigned> FCertificate;
    std::unique_ptr<httplib::Server> FServer;
    QString FScheme;
    int FPort = 0;
    std::thread FThread;
    mutable std::mutex FLock;
    std::map<std::string, int> FHits;
};

// Starts the engine the way every engine test does, once per process.
class TEngineStart : public EngineTest
{
public:
    // Lets another fixture run the set-up from outside. The empty TestBody is there because a test
    // class cannot be instantiated without one.
    void Start() { SetUp(); }
    void TestBody() override { }
};

// Answers once the window has handled the text of the page it shows: the engine hands out page texts in
// the order they were asked for. False when the window is gone.
bool PageTextHandled(const QPointer<TfrmLogonNimb> &Form)
{
    if (!Form)
        return false;
    bool answered = false;
    Form->webBrowserChromium->page()->toHtml([&answered](const QString &) { answered = true; });
    // The window can end itself while this waits, for example when it takes the token, so Form is
    // checked again after the answer.
    return WaitFor([&] { return answered; }) && Form;
}

// The key goes to the widget that has the focus inside the window, or to the window itself when
// none has it.
void PressEscape(TfrmLogonNimb *Form)
{
    QWidget *focus = Form->focusWidget();
    QTest::keyClick(focus ? focus : Form, Qt::Key_Escape);
}

class LogonNimbTest : public StandinTest
{
protected:
    // The log-on dialog aims its transport at the production endpoint.
    LogonNimbTest() { FProductionIsStandin = true; }

    void SetUp() override
    {
        TEngineStart engine;
        engine.Start();
        if (IsSkipped() || HasFatalFailure())
            return;
        StandinTest::SetUp();
    }

    QString Endpoint()
    {
        hovedmodul::TStamoplysningerFacadeStub facade;
        return facade.getApplicationContext(QStringLiteral("q27.nimbid.clientAuthEndpoint"));
    }

    // Opens the window on Url; Driver runs inside its modal loop once Pages pages have loaded and must end
    // the window. The answer of ShowIdentityLogon.
    bool RunLogon(const QString &Url, const std::function<void(TfrmLogonNimb *Form)> &Driver, int Pages = 1)
    {
        bool driven = false;
        // ShowIdentityLogon does not return until the window ends, so the driver is queued first
        // and runs from the window's own event loop.
        QTimer::singleShot(0, [&] {
            const QPointer<TfrmLogonNimb> form(TfrmLogonNimb::Instance());
            // Runs on every way out of the lambda, also when an ASSERT below returns early.
            // Without it a failed check would leave the modal loop running.
            const auto ended = qScopeGuard([&] {
                driven = true;
                // A window the driver left open would hold the test for good.
                if (form) {
                    ADD_FAILURE() << "the window is still open";
                    form->deleteLater();
                }
            });
            ASSERT_TRUE(form);
            // The wait also stops when the window disappears, and the next check tells that case
            // from a page that was loaded. With Pages 0 the driver starts at once.
            ASSERT_TRUE(WaitFor([&] { return !form || form->PageCount() >= Pages; }));
            ASSERT_TRUE(form);
            Driver(form);
        });
        const bool result = ShowIdentityLogon(Url, nullptr);
        // Fails when the call returned without its loop ever running the driver, in which case the
        // driver's checks proved nothing.
        EXPECT_TRUE(driven);
        EXPECT_FALSE(TfrmLogonNimb::Showing());
        EXPECT_EQ(TfrmLogonNimb::Instance(), nullptr);
        return result;
    }
};

TEST_F(LogonNimbTest, TheServicesTokenEndsTheWindowWithOkAndOpensTheSession)
{
    const QString url = Endpoint();
    ASSERT_TRUE(url.startsWith(FServer->BaseUrl())) << url.toStdString();

    const bool ok = RunLogon(url, [&](TfrmLogonNimb *Form) {
        EXPECT_EQ(Form->LoadedUrl(), url);
        EXPECT_EQ(Form->windowTitle(), QString());
        EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(Form->windowState().testFlag(Qt::WindowMaximized));
        // Turns null when the window is deleted, which the raw pointer does not. After the form is
        // sent, only this one may be asked.
        const QPointer<TfrmLogonNimb> form(Form);
        // Fills in and submits the log-on form as a user would. The driver does not close the
        // window: the token page that follows must do that by itself.
        Form->webBrowserChromium->page()->runJavaScript(
            QStringLiteral("document.querySelector('[name=bruger]').value = 'DEMO';"
                           "document.querySelector('[name=adgangskode]').value = 'demo';"
                           "document.forms[0].submit();"));
        EXPECT_TRUE(WaitFor([&] { return !form; }));
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(FSystem->identitetsUrl().startsWith(FServer->BaseUrl() + QStringLiteral("/nimbid/token/")))
        << FSystem->identitetsUrl().toStdString();
    EXPECT_FALSE(FSystem->identitetsVerifier().isEmpty());

    // The log-on dialog completes the log-on with it, through the system object's own session start.
    FSystem->SetConnectHandler(nullptr);
    TfrmLogon logon;
    logon.SetArgumenter({});
    EXPECT_TRUE(logon.LogOn(true)) << logon.frameErrorpanel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(FSystem->LoggetPaa());
    EXPECT_TRUE(FSystem->identitetsLogon());
    EXPECT_FALSE(FSystem->GetSessionCookie().isEmpty());
    // The server's log must name the call that starts a session from a token, so being logged on
    // is not the only evidence.
    EXPECT_TRUE(FServer
                    ->WaitForLog(
                        [](const QString &Log) { return Log.contains(QLatin1String("createTimeOutSessionFromToken")); })
                    .contains(QLatin1String("createTimeOutSessionFromToken")));
}

TEST_F(LogonNimbTest, ATokenOfAnotherOriginIsNotTakenAndASecondCallRedirectsTheOpenWindow)
{
    const TPageServer other;
    const QString url = Endpoint();
    QWidget opener;

    const bool ok = RunLogon(url, [&](TfrmLogonNimb *Form) {
        const QPointer<TfrmLogonNimb> form(Form);
        // The identity page was page 1, so the foreign page becomes page 2 and the redirected one
        // below page 3.
        Form->webBrowserChromium->load(QUrl(other.Url("/token")));
        ASSERT_TRUE(WaitFor([&] { return form && form->PageCount() == 2; }));
        // A page is counted before its text has been looked at. Without this wait the checks that
        // nothing was taken could pass too early.
        ASSERT_TRUE(PageTextHandled(form));
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(FSystem->identitetsUrl(), QString());
        EXPECT_EQ(FSystem->identitetsVerifier(), QString());

        // While the window is open, another call sends it to the new address and answers False.
        const QString again = url + QStringLiteral("?igen=1");
        EXPECT_FALSE(ShowIdentityLogon(again, &opener));
        EXPECT_EQ(Form->TargetUrl(), again);
        EXPECT_EQ(Form->Opener(), &opener);
        ASSERT_TRUE(WaitFor([&] { return form && form->PageCount() == 3; }));
        EXPECT_EQ(Form->LoadedUrl(), again);
        EXPECT_EQ(Form->webBrowserChromium->url(), QUrl(again));

        PressEscape(Form);
        EXPECT_TRUE(WaitFor([&] { return !form; }));
    });
    // Ending the window with Escape gives False, and the second call did not change the answer of
    // the first.
    EXPECT_FALSE(ok);
    EXPECT_EQ(FSystem->identitetsUrl(), QString());
}

TEST_F(LogonNimbTest, ATokenThatIsNoJsonLeavesTheWindowOpenLinksStayAndPopUpsGoOutside)
{
    // The page server stands in for the identity service here.
    const TPageServer service;
    QList<QUrl> opened;
    // The hook takes the place of opening an outside browser and keeps the addresses for the
    // checks.
    Q27WebbrowserController::SetOpenUrlHook([&opened](const QUrl &Url) {
        opened.append(Url);
        return true;
    });
    // The hook is shared by the whole process and refers to the local list, so it must be removed
    // before the list goes, also when a check fails.
    const auto noHook = qScopeGuard([] { Q27WebbrowserController::SetOpenUrlHook({}); });

    const bool ok = RunLogon(service.Url("/ikkejson"), [&](TfrmLogonNimb *Form) {
        const QPointer<TfrmLogonNimb> form(Form);
        ASSERT_TRUE(PageTextHandled(form));
        EXPECT_TRUE(Form->isVisible());
        EXPECT_TRUE(Form->MayClose());
        EXPECT_EQ(FSystem->identitetsUrl(), QString());

        QWebEnginePage *page = Form->webBrowserChromium->page();
        page->runJavaScript(QStringLiteral("window.open('%1');").arg(service.Url("/popup")));
        EXPECT_TRUE(WaitFor([&] { return !opened.isEmpty(); }));
        EXPECT_EQ(opened, QList<QUrl>{QUrl(service.Url("/popup"))});
        page->runJavaScript(QStringLiteral("document.getElementById('link').click();"));
        // A click that leads nowhere gives no signal to wait for, so the test allows a fixed half
        // second. After it, the request count, the address and the page count must all be
        // unchanged.
        QTest::qWait(500);
        EXPECT_EQ(service.Hits("/link"), 0);
        EXPECT_EQ(page->url(), QUrl(service.Url("/ikkejson")));
        EXPECT_EQ(Form->PageCount(), 1);

        // Only a page with status 200 counts.
        std::optional<bool> loaded;
        // Connected after the first page has loaded, so the value belongs to the failure page. The
        // page count cannot be used for the wait, as it must stay at 1.
        QObject::connect(page, &QWebEnginePage::loadFinished, Form, [&loaded](bool Ok) { loaded = Ok; });
        page->load(QUrl(service.Url("/fejl")));
        ASSERT_TRUE(WaitFor([&] { return loaded.has_value(); }));
        ASSERT_TRUE(PageTextHandled(form));
        // The failure page has a well-formed token and the service's own origin, so its status 404
        // is what keeps both the count and the token out.
        EXPECT_EQ(Form->PageCount(), 1);
        EXPECT_EQ(FSystem->identitetsUrl(), QString());

        PressEscape(Form);
        EXPECT_TRUE(WaitFor([&] { return !form; }));
    });
    EXPECT_FALSE(ok);
}

TEST_F(LogonNimbTest, APageWithACertificateNobodyTrustsIsRefusedWithoutAQuestion)
{
    const TPageServer service(true);
    const QString url = service.Url("/token");
    // Declared outside the driver, as the connected lambdas write to them for as long as the
    // window lives.
    int certificateErrors = 0;
    std::optional<bool> loaded;

    // The page count never rises here, so the driver is started with 0 pages. Waiting for a first
    // page would end in a failure before the driver ran.
    const bool ok = RunLogon(
        url,
        [&](TfrmLogonNimb *Form) {
            const QPointer<TfrmLogonNimb> form(Form);
            QWebEnginePage *page = Form->webBrowserChromium->page();
            // Connected only to count. The answer to the certificate error is left to the window.
            QObject::connect(page, &QWebEnginePage::certificateError, Form,
                [&certificateErrors](const QWebEngineCertificateError &) { ++certificateErrors; });
            QObject::connect(page, &QWebEnginePage::loadFinished, Form, [&loaded](bool Ok) { loaded = Ok; });
            ASSERT_TRUE(WaitFor([&] { return loaded.has_value(); }));
            ASSERT_TRUE(PageTextHandled(form));
            EXPECT_EQ(Form->LoadedUrl(), url);
            EXPECT_EQ(certificateErrors, 1);
            EXPECT_FALSE(*loaded);
            // The connection is given up during the TLS handshake, before a request is sent. The
            // page's token is therefore never seen, although it comes from the address the window
            // was opened on.
            EXPECT_EQ(service.Hits("/token"), 0);
            EXPECT_EQ(Form->PageCount(), 0);
            EXPECT_TRUE(Form->isVisible());
            EXPECT_EQ(FSystem->identitetsUrl(), QString());

            PressEscape(Form);
            EXPECT_TRUE(WaitFor([&] { return !form; }));
        },
        0);
    EXPECT_FALSE(ok);
}

} // namespace LogonNimbTest
} // namespace StandinTest

#endif
