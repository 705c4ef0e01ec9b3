#pragma once

#include <sstream>
#include <string>

#include <QApplication>
#include <QWidget>

#include <boost/stacktrace.hpp>

// What a case that waited past its deadline shows of the program: the windows on the screen, which is active
// and modal, where the focus is, and the GUI thread's stack of loops; enough to name the fault without running
// the case again.
inline std::string Vinduestilstand()
{
    const auto navn = [](const QWidget *W) {
        if (!W)
            return std::string("null");
        return std::string(W->metaObject()->className()) + " \"" + W->objectName().toStdString() + "\"";
    };
    std::ostringstream tekst;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            tekst << "window " << navn(w) << " \"" << w->windowTitle().toStdString() << "\""
                  << (w->isActiveWindow() ? " active" : "") << (w->isModal() ? " modal" : "") << '\n';
    const QWidget *fokus = QApplication::focusWidget();
    tekst << "modal: " << navn(QApplication::activeModalWidget()) << "; focus: " << navn(fokus)
          << (fokus ? " in " + navn(fokus->window()) : std::string()) << "\nstack:\n"
          << boost::stacktrace::stacktrace();
    return tekst.str();
}
