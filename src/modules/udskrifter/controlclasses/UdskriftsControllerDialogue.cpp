// The work files of the document-composition tool: waiting for a result file, cleaning the work folder.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include "modules/main/Q27FileUtils.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "platform/Exception.h"

namespace {

constexpr int kVenteRunder = 31;
constexpr int kRundeMs = 500;
// Looks at the file within a round, so that a file that comes is taken at once.
constexpr int kKigMs = 50;

bool Bip()
{
    return qEnvironmentVariable("Q27_BEEP") == QLatin1String("YES");
}

// Waits Ms milliseconds; a thread with an event loop (the GUI thread above all) goes on serving its events.
void Vent(int Ms)
{
    if (QAbstractEventDispatcher::instance(QThread::currentThread())) {
        QEventLoop loop;
        QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        QThread::msleep(Ms);
    }
}

} // namespace

void TUdskriftsController::VentPaaFil(const QString &Sti)
{
    const bool bip = Bip();
    for (int runde = 0; runde < kVenteRunder && !QFileInfo::exists(Sti); ++runde) {
        if (bip)
            QApplication::beep();
        for (int kig = 0; kig < kRundeMs / kKigMs && !QFileInfo::exists(Sti); ++kig)
            Vent(kKigMs);
    }
    if (bip && QFileInfo::exists(Sti)) {
        for (int i = 0; i < 3; ++i)
            QApplication::beep();
    }
}

void TUdskriftsController::DeleteTempFiles()
{
    try {
        GetDialogueFolder();
        TQ27FileUtils::DeleteOldFiles(QStringLiteral("Dialogue"), QStringLiteral("*"));
        QDir temp(TQ27FileUtils::GetTempDir());
        const QStringList navne
            = temp.entryList({QStringLiteral("DLF*.TMP")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &navn : navne)
            QFile::remove(temp.filePath(navn));
    } catch (const Exception &E) {
        throw Exception(QStringLiteral("Kan ikke slette tempfiler efter brug ") + E.Message());
    }
}
