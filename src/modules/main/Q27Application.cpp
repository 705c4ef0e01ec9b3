#include "modules/main/Q27Application.h"

#include <exception>
#include <memory>

#include <QDebug>
#include <QLocale>
#include <QThread>
#include <QTranslator>

#include "kovtools/KOVForm.h"
#include "modules/main/ServerWait.h"
#include "platform/Exception.h"

namespace {

// On the GUI thread: the exception to the framework's handling.
void Afgiv(const std::exception_ptr &Undtagelse)
{
    try {
        std::rethrow_exception(Undtagelse);
    } catch (const std::exception &E) {
        HandleApplicationException(E);
    } catch (...) {
        HandleApplicationException(Exception(QStringLiteral("Undtagelse af ukendt type")));
    }
}

} // namespace

TQ27Application::TQ27Application(int &Argc, char **Argv)
    : QApplication(Argc, Argv)
{
    InstallQtTranslations();
}

QTranslator *TQ27Application::InstallQtTranslations(const QString &Folder)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(
            QLocale(QLocale::Danish, QLocale::Denmark), QStringLiteral("qt"), QStringLiteral("_"), Folder)) {
        qWarning().noquote() << "Qt's Danish translations (qt_da.qm) are not in" << Folder
                             << "- standard buttons and dialogs stay English (package qt6-translations-l10n)";
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

bool TQ27Application::notify(QObject *Receiver, QEvent *Event)
{
    try {
        // A server call made while a window paints waits without handling the events: they would paint
        // into the paint under way.
        if (Event->type() == QEvent::Paint || Event->type() == QEvent::UpdateRequest) {
            const TServerWait::TNoEvents udenHaendelser;
            return QApplication::notify(Receiver, Event);
        }
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        const std::exception_ptr undtagelse = std::current_exception();
        // The handling shows messages, so an exception of a worker's event goes to the GUI thread.
        if (QThread::currentThread() == thread())
            Afgiv(undtagelse);
        else
            QMetaObject::invokeMethod(
                this, [undtagelse] { Afgiv(undtagelse); }, Qt::QueuedConnection);
    }
    return false;
}
