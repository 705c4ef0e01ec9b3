#pragma once

// Opening files and web addresses in the user's own programs, and showing an HTML text in an embedded
// browser.

#include <functional>

#include <QString>

class QUrl;
class QWebEngineView;

class Q27WebbrowserController
{
public:
    // Shows Html in the browser, in place of what it showed.
    static void VisHtml(QWebEngineView *Browser, const QString &Html);
    // Opens a file or a web address in the user's default program; True when it could be handed
    // over.
    static bool OpenExternal(const QString &FilEllerAdresse);
    // True for a text that begins with "http://", "https://" or "www.", in any case.
    static bool IsUrl(const QString &Tekst);
    // The address of a text that IsUrl accepts; "www." gets "http://" in front.
    static QUrl WebAdresse(const QString &Tekst);
    // What the user is told when the desktop would not open Url, a web page named Hvad ("Pelvars
    // hjemmeside"): no browser took it.
    static QString IkkeAabnetTekst(const QString &Hvad, const QUrl &Url);

    // Every hand-over to the desktop goes through this hook when one is set (tests); an empty hook
    // restores QDesktopServices. The hook answers whether the open succeeded.
    using TOpenUrlHook = std::function<bool(const QUrl &Url)>;
    static void SetOpenUrlHook(TOpenUrlHook Hook);
    static bool OpenUrl(const QUrl &Url);
};
