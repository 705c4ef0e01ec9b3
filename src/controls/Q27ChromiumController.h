#pragma once

// The one place where the embedded browser engine is configured and started, and the handlers that the
// screens with a browser attach to it: downloads into the user's Documents folder, no context menu.

#include <QString>

class QWebEngineDownloadRequest;
class QWebEngineView;

class TQ27ChromiumController final
{
public:
    TQ27ChromiumController() = delete;

    // The engine's settings, before anything touches the engine: renderhost in ProgramMappe (empty: the
    // running program's folder) as its subprocess, and its verbose log when CHROMIUM_DEBUG is "YES".
    static void Initialiser(const QString &ProgramMappe = QString());
    // Starts the engine in this process; False, after saying why, when its runtime is not all there.
    // Needs the application object.
    static bool StartHovedproces();

    // The user's Documents folder; empty when it cannot be told.
    static QString GetDokumentMappe();
    // Saves a download under a free name in the Documents folder and, once it has arrived whole, offers
    // to open it unless it is a program.
    static void GemDownload(QWebEngineDownloadRequest *Download);
    // The browser shows no context menu.
    static void TomKontekstmenu(QWebEngineView *Browser);
    // Both handlers for a screen's browser (the download handler once per profile).
    static void TilknytBrowser(QWebEngineView *Browser);

    // What of the engine's runtime is missing, one line per item; empty when everything is there.
    static QString ManglendeRuntime();
    // True for "YES" exactly in CHROMIUM_DEBUG.
    static bool DebugLogSlaaetTil();
    // The engine log's file in the temporary folder.
    static QString DebugLogfil();
    // Name in Folder, numbered "name (n).ext" when a file of that name exists or a download is on its way
    // to it.
    static QString UnikSti(const QString &Folder, const QString &Name);
    // True for a program or script, told by its extension, its content type or an executable bit.
    static bool ErProgram(const QString &Sti);
    // A finished download: refused with a message when it is a program, else opened when the user says so.
    static void AabnDownload(const QString &Sti);
};
