/*
 * Serves the pages that the client shows in a browser, built as strings by Page and sent as UTF-8
 * HTML. A log-on goes from the form to the POST handler, which asks Context.Users for the user,
 * has Context.Tokens issue a token and puts that token into the answer page. The voucher routes
 * hand their query values to a module and let VoucherPage send either the page or a 404. The
 * handlers keep a reference to Context, which must therefore live as long as the server does.
 */
#include "WebPages.h"

#include <httplib.h>

#include "RequestLog.h"
#include "StandinContext.h"
#include "modules/arkiv/Arkiv.h"
#include "modules/kasseregistrering/Kasseregistrering.h"

namespace {

constexpr char kHtml[] = "text/html; charset=utf-8";

QString Escaped(const QString &Text)
{
    return Text.toHtmlEscaped();
}

std::string Page(const QString &Title, const QString &Body)
{
    // Title is escaped here but Body is taken as finished HTML, so callers must escape text that
    // they put into it. The parts are joined with + and not filled in with arg, so a "%1" inside a
    // body stays as it is.
    return (QStringLiteral("<!DOCTYPE html>\n<html lang=\"da\"><head><meta charset=\"utf-8\"><title>") + Escaped(Title)
        + QStringLiteral("</title><style>body{font-family:sans-serif;margin:3em;max-width:36em}"
                         "label{display:block;margin:.8em 0}input{display:block;margin-top:.2em}"
                         ".fejl{color:#a00}</style></head><body>")
        + Body + QStringLiteral("</body></html>\n"))
        .toStdString();
}

std::string LogonForm(const QString &Error)
{
    // The field names bruger and adgangskode are the ones the POST handler reads, and must change
    // together with it. An empty Error leaves out the red paragraph, as on the first visit.
    QString body = QStringLiteral("<h1>NimbID</h1><p>Log ind med dit bruger-ID og din adgangskode.</p>");
    if (!Error.isEmpty())
        body += QStringLiteral("<p class=\"fejl\">") + Escaped(Error) + QStringLiteral("</p>");
    body += QStringLiteral("<form method=\"post\" action=\"/nimbid/login\">"
                           "<label>Bruger-ID<input name=\"bruger\" autofocus autocomplete=\"username\"></label>"
                           "<label>Adgangskode<input name=\"adgangskode\" type=\"password\" "
                           "autocomplete=\"current-password\"></label>"
                           "<button type=\"submit\">Log ind</button></form>");
    return Page(QStringLiteral("NimbID - log ind"), body);
}

void NoStore(httplib::Response &Res)
{
    // The log-on, voucher and benchmark routes call this, so that neither browser nor proxy keeps
    // a copy of an answer with a token or a user's figures.
    Res.set_header("Cache-Control", "no-store");
}

// A voucher's page at an address the server handed out; any other address finds none.
void VoucherPage(httplib::Response &Res, const char *Note, const std::optional<QString> &Body)
{
    RequestLog::Note(Note, Body ? QStringLiteral("ok") : QStringLiteral("refused"));
    // No body means that the module refused the request. The visitor gets the same text whatever
    // the reason, and only the log tells a refusal from a page that was sent.
    if (!Body) {
        Res.status = 404;
        Res.set_content(Page(QStringLiteral("Bilag"), QStringLiteral("<p>Bilaget findes ikke.</p>")), kHtml);
        return;
    }
    Res.set_content(Page(QStringLiteral("Bilag"), *Body), kHtml);
}

} // namespace

void InstallWebPages(httplib::Server &Http, TStandinContext &Context)
{
    Http.Get("/nimbid/login", [](const httplib::Request &, httplib::Response &Res) {
        RequestLog::Note("nimbid.form", QStringLiteral("ok"));
        NoStore(Res);
        Res.set_content(LogonForm(QString()), kHtml);
    });

    Http.Post("/nimbid/login", [&Context](const httplib::Request &Req, httplib::Response &Res) {
        NoStore(Res);
        // A field missing from the form arrives as an empty string, and an empty ID is refused by
        // Authenticate like an unknown one.
        const QString user = QString::fromStdString(Req.get_param_value("bruger"));
        const QString password = QString::fromStdString(Req.get_param_value("adgangskode"));
        const std::optional<TSessionUser> found = Context.Users.Authenticate(user, password);
        // Wrong ID, wrong password and inactive user give one message, as Authenticate does not
        // tell them apart. The form comes back empty, without the ID that was typed.
        if (!found) {
            RequestLog::Note("nimbid.login", QStringLiteral("refused"));
            Res.set_content(LogonForm(QStringLiteral("Forkert bruger-ID eller adgangskode.")), kHtml);
            return;
        }
        // The token has two parts: Id goes into the address the client is to fetch, Verifier
        // stands beside it in the JSON. Both are filled in by a single arg call, which does not
        // look for place markers inside the values it has inserted.
        const TIdentityTokens::TToken token = Context.Tokens.Issue(*found);
        // The client reads the text between <token> and </token> as JSON. Its values hold only letters,
        // digits and URL characters without "&", so the browser's copy of the page keeps them as written.
        const QString json
            = QStringLiteral("{\"url\":\"%1/nimbid/token/%2\",\"verifier\":\"%3\"}")
                  .arg(Context.BaseUrl, QString::fromStdString(token.Id), QString::fromStdString(token.Verifier));
        // The log gets the stored ID, not the text that was typed, and nothing of the token.
        RequestLog::Note("nimbid.login", QStringLiteral("ok user=") + found->UserId);
        Res.set_content(Page(QStringLiteral("NimbID - logget ind"),
                            QStringLiteral("<h1>NimbID</h1><p>Du er logget ind som ") + Escaped(found->Name)
                                + QStringLiteral(". Q27 fortsætter af sig selv.</p><token style=\"display:none\">")
                                + json + QStringLiteral("</token>")),
            kHtml);
    });

    // Makes a handler for each title, so both e-invoice routes share one page. Title is kept as a
    // pointer, which holds because the callers pass string literals.
    const auto invoicePage = [](const char *Title) {
        return [Title](const httplib::Request &, httplib::Response &Res) {
            RequestLog::Note("efaktura", QStringLiteral("ok"));
            Res.set_content(Page(QString::fromUtf8(Title),
                                QStringLiteral("<h1>") + QString::fromUtf8(Title)
                                    + QStringLiteral("</h1><p>Stand-in-serveren har ingen e-fakturaer.</p>")),
                kHtml);
        };
    };
    // The side panel's front page, whose address the user-assistance facade hands out.
    Http.Get("/sidepanel/forside", [](const httplib::Request &, httplib::Response &Res) {
        RequestLog::Note("sidepanel", QStringLiteral("ok"));
        Res.set_content(
            Page(QStringLiteral("Sidepanel"),
                QStringLiteral("<h1>Sidepanel</h1><p>Stand-in-serveren har intet indhold til sidepanelet.</p>")),
            kHtml);
    });
    // An invoice voucher of the outside source, at the address that hentBilagEkstern handed out.
    Http.Get("/bilag/ekstern", [&Context](const httplib::Request &Req, httplib::Response &Res) {
        NoStore(Res);
        // A missing or malformed number becomes 0 and goes on to EksterntBilag together with the
        // signature, so the refusal is decided there and not here.
        const int system = QString::fromStdString(Req.get_param_value("system")).toInt();
        const int faktura = QString::fromStdString(Req.get_param_value("faktura")).toInt();
        const QString signatur = QString::fromStdString(Req.get_param_value("signatur"));
        VoucherPage(Res, "bilag.ekstern", Kasseregistrering::EksterntBilag(Context.Db, system, faktura, signatur));
    });
    // An archived voucher's document, at the address that a statement posting's link was given.
    Http.Get("/arkiv/dokument", [&Context](const httplib::Request &Req, httplib::Response &Res) {
        NoStore(Res);
        const int system = QString::fromStdString(Req.get_param_value("system")).toInt();
        // Voucher numbers are read as 64 bits here, unlike the invoice number above; a value that
        // does not parse becomes 0.
        const qint64 bilag = QString::fromStdString(Req.get_param_value("bilag")).toLongLong();
        const QString signatur = QString::fromStdString(Req.get_param_value("signatur"));
        VoucherPage(Res, "arkiv.dokument", Arkiv::Dokument(Context.Db, system, bilag, signatur));
    });
    // The benchmark page of a property at UBX: its two links tell the client by the page's title to print the
    // benchmark or to leave the page.
    Http.Get("/ubx/benchmark", [](const httplib::Request &Req, httplib::Response &Res) {
        NoStore(Res);
        // Only the parsed number is repeated in the page and the log, so "system=abc" shows as
        // system 0.
        const int system = QString::fromStdString(Req.get_param_value("system")).toInt();
        RequestLog::Note("ubx", QStringLiteral("system=%1").arg(system));
        Res.set_content(Page(QStringLiteral("UBX benchmark"),
                            QStringLiteral("<h1>UBX benchmark</h1><p>Ejendommens tal sammenlignet med andre "
                                           "bedrifter (system %1).</p>"
                                           "<p><a id=\"print\" href=\"#\" onclick=\"document.title='_print_bmv';"
                                           "return false\">Udskriv benchmark</a></p>"
                                           "<p><a id=\"exit\" href=\"#\" onclick=\"document.title='_exit_bmv';"
                                           "return false\">Afslut</a></p>")
                                .arg(system)),
            kHtml);
    });
    Http.Get("/efaktura", invoicePage("E-fakturaer"));
    Http.Get("/efaktura/afviste", invoicePage("Afviste e-fakturaer"));
}
