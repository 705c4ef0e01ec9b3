/*
 * Hands files and web addresses to the desktop, and shows HTML in an embedded browser where Qt
 * WebEngine is there to build with. OpenExternal sorts its text into web address, other URL or
 * local file, and each of the three ends in OpenUrl, the one place that chooses between the hook
 * and QDesktopServices. The hook is shared by the whole process, so it stays set until it is
 * replaced.
 */
#include "controls/WebbrowserController.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#if __has_include(<QWebEngineView>)
#include <QWebEngineView>
#define Q27_HAS_WEBENGINE 1
#endif

#include "platform/Exception.h"

namespace {

Q27WebbrowserController::TOpenUrlHook &OpenUrlHook()
{
    // Made at the first call, so it exists even when a static initialiser elsewhere sets the hook.
    static Q27WebbrowserController::TOpenUrlHook hook;
    return hook;
}

bool StartsWithNoCase(const QString &Text, QLatin1String Prefix)
{
    return Text.startsWith(Prefix, Qt::CaseInsensitive);
}

} // namespace

void Q27WebbrowserController::VisHtml(QWebEngineView *Browser, const QString &Html)
{
#ifdef Q27_HAS_WEBENGINE
    if (Browser)
        Browser->setHtml(Html, QUrl(QStringLiteral("about:blank")));
#else
    Q_UNUSED(Browser);
    Q_UNUSED(Html);
    throw EKOVFrameworkError(QStringLiteral("Q27WebbrowserController.VisHtml: this build has no embedded browser"));
#endif
}

bool Q27WebbrowserController::IsUrl(const QString &Tekst)
{
    return StartsWithNoCase(Tekst, QLatin1String("HTTP://")) || StartsWithNoCase(Tekst, QLatin1String("HTTPS://"))
        || StartsWithNoCase(Tekst, QLatin1String("WWW."));
}

QUrl Q27WebbrowserController::WebAdresse(const QString &Tekst)
{
    if (StartsWithNoCase(Tekst, QLatin1String("WWW.")))
        return QUrl(QStringLiteral("http://") + Tekst, QUrl::TolerantMode);
    return QUrl(Tekst, QUrl::TolerantMode);
}

QString Q27WebbrowserController::IkkeAabnetTekst(const QString &Hvad, const QUrl &Url)
{
    return QStringLiteral("Kunne ikke åbne %1 %2: der er ingen webbrowser til at vise den.")
        .arg(Hvad, Url.toDisplayString());
}

bool Q27WebbrowserController::OpenExternal(const QString &FilEllerAdresse)
{
    if (FilEllerAdresse.isEmpty())
        return false;
    if (IsUrl(FilEllerAdresse))
        return OpenUrl(WebAdresse(FilEllerAdresse));
    // A scheme of one letter is a drive, not a scheme.
    const QUrl url(FilEllerAdresse, QUrl::TolerantMode);
    // "mailto:x" has the scheme "mailto" and is opened as it stands. "C:/a.pdf" has at most the
    // scheme "c" and "a.pdf" has none, so both go on as files, the second one found from the
    // current directory.
    if (url.isValid() && url.scheme().size() > 1)
        return OpenUrl(url);
    return OpenUrl(QUrl::fromLocalFile(QFileInfo(FilEllerAdresse).absoluteFilePath()));
}

void Q27WebbrowserController::SetOpenUrlHook(TOpenUrlHook Hook)
{
    OpenUrlHook() = std::move(Hook);
}

bool Q27WebbrowserController::OpenUrl(const QUrl &Url)
{
    if (!Url.isValid())
        return false;
    if (const TOpenUrlHook &hook = OpenUrlHook())
        return hook(Url);
    return QDesktopServices::openUrl(Url);
}
