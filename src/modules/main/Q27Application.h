#pragma once

// The client's application object. Qt passes an exception that an event handler lets out up through
// the event delivery; the application catches it there and hands it to the framework's handling of
// unhandled exceptions (the main window's handler while it exists), so that the program goes on. An
// exception of an event on another thread is handled on the GUI thread. It speaks Danish in Qt's own
// texts too (standard buttons and dialogs).

#include <QApplication>
#include <QLibraryInfo>

class QTranslator;

class TQ27Application : public QApplication
{
    Q_OBJECT

public:
    TQ27Application(int &Argc, char **Argv);

    bool notify(QObject *Receiver, QEvent *Event) override;

    // Installs Qt's Danish translations from Folder; the application owns the translator. Without them
    // (null) a warning says so and Qt's texts stay English.
    static QTranslator *InstallQtTranslations(
        const QString &Folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
};
