#include "modules/udskrifter/controlclasses/Dokumentvaerktoej.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include "modules/main/Q27FileUtils.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "platform/Exception.h"
#include "platform/Q27Config.h"

namespace {

// How long a tool that was asked to end may take to write its files and go.
constexpr int kAfslutningMs = 5000;
constexpr int kStartMs = 5000;

} // namespace

TDokumentvaerktoej::TDokumentvaerktoej(QObject *Parent)
    : QObject(Parent)
{
    // Nobody reads the tool's output: a full pipe must not stop it.
    FProces.setStandardOutputFile(QProcess::nullDevice());
    FProces.setStandardErrorFile(QProcess::nullDevice());
}

TDokumentvaerktoej::~TDokumentvaerktoej()
{
    if (Koerer()) {
        FProces.kill();
        FProces.waitForFinished(1000);
    }
}

QString TDokumentvaerktoej::Program()
{
    return Q27Config().DokumentvaerktoejProgram;
}

void TDokumentvaerktoej::Aabn(const QString &Fil)
{
    // The program and its own arguments are split as a command line, but never run through a shell.
    QStringList kommando = QProcess::splitCommand(Program());
    if (kommando.isEmpty())
        throw Exception(QStringLiteral("Der er ikke installeret et dokumentværktøj ([dokumentvaerktoej] program "
                                       "i q27.conf)"));
    if (Koerer())
        Luk(QString());
    const QString program = kommando.takeFirst();
    FProces.start(program, kommando << Fil);
    if (!FProces.waitForStarted(kStartMs))
        throw Exception(
            QStringLiteral("Dokumentværktøjet %1 kan ikke startes: %2").arg(program, FProces.errorString()));
}

void TDokumentvaerktoej::Aabn(const QString &Fil, const QByteArray &Indhold)
{
    TQ27FileUtils::WriteBytesToFile(Fil, Indhold);
    Aabn(Fil);
}

void TDokumentvaerktoej::Luk(const QString &Resultatfil)
{
    if (Koerer())
        FProces.terminate();
    if (!Resultatfil.isEmpty())
        TUdskriftsController::VentPaaFil(Resultatfil);
    // The tool writes all its results before it ends; its other files are read after this.
    VentPaaAfslutning(kAfslutningMs);
    if (Koerer()) {
        FProces.kill();
        FProces.waitForFinished(1000);
    }
}

void TDokumentvaerktoej::VentPaaAfslutning(int Ms)
{
    if (!Koerer())
        return;
    QEventLoop loop;
    QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
    connect(&FProces, &QProcess::finished, &loop, &QEventLoop::quit);
    if (Koerer())
        loop.exec();
}
