#pragma once

// How the program draws, chosen before the application object exists (the browser engine draws through OpenGL
// contexts shared with the application's, which must be asked for by then). Without a graphics card's render node
// (a virtual display, a machine without a card's driver) OpenGL would be drawn by the software driver, which brings
// its own compiler into the program: 60 MB resident for no gain. There the engine, its scene and the windows draw
// without it and the program loads no OpenGL driver; the pages look the same. Header only, so that the start-up
// benchmark's bare window sets itself up the same way without the program's libraries.

#include <QCoreApplication>
#include <QDir>

inline bool Q27OpenGlIsSoftware()
{
    if (qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0)
        return true;
    return QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}

inline void Q27VaelgGrafik()
{
    if (QCoreApplication::instance())
        return;
    const bool software = Q27OpenGlIsSoftware();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, !software);
    if (!software)
        return;
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
}
