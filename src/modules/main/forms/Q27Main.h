#pragma once

// The client's program main after the browser engine's settings and the application object: the
// system object, one copy per user session, the log-on and the main window's message loop. The same
// program checks the client's version for the updater ("-autoupdate") and can force the installation
// of an outside tool ("-toolupdate <tool>").

#include <future>

#include <QString>
#include <QStringList>

// The one-copy lock of the client.
inline const QString Q27OneCopyOnly = QStringLiteral("Q27OneCopyOnly");

// Runs the client with its arguments (without the program name); answers the exit code. Registrering, where
// given, is the registration of the program's classes still under way: it is waited for (and what it
// raised raised) once the browser engine has started, before anything reads a registered class.
int Q27Main(const QStringList &Argumenter, std::future<void> Registrering = {});

// The tool name the arguments give: the second of exactly two when the first is "-toolupdate".
QString ToolNavn(const QStringList &Argumenter);
// At least one argument, and the first is "-autoupdate".
bool ErOpdateringsTjek(const QStringList &Argumenter);
