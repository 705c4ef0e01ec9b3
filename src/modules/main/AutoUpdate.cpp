/*
 * Finds the update catalog, reads the required version from it, hands over to a separate updater
 * program and installs outside tools. The catalog is a folder or an HTTP address, taken from
 * Q27.ini or else from the settings. StartAutoUpdate launches the updater and lets the program
 * quit; EfterOpdatering waits for the updater's lock, puts a new updater in place and reports the
 * download log. Questions, messages, server logging and the program's end go through
 * IAutoUpdateVaert, which TAutoUpdateSystemVaert carries out on the system object.
 */
#include "modules/main/AutoUpdate.h"

#include <cerrno>
#include <cstdio>
#include <mutex>

#include <signal.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "controls/Q27ChromiumController.h"
#include "controls/Util.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVTime.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Http.h"
#include "modules/main/HttpDownload.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TerminalServer.h"
#include "modules/main/UpdateSignature.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/Q27Config.h"

namespace {

// Guards gProgramMappe, so that it can be set and read from different threads. An empty value
// stands for the application's own folder.
std::mutex gProgramMappeLock;
QString gProgramMappe;

const QString kKatalogNoegle = QStringLiteral("OpdateringsKatalog");
// Message-box style of a question with OK and Cancel, and the OK button's answer.
constexpr int kSpoergsmaalStil = 33;
constexpr int kOk = 1;
// The updater's restart follows the client's end within this time.
constexpr int kAfslutningMs = 1500;

QString MedSkraastreg(const QString &Tekst)
{
    return Tekst.endsWith(QLatin1Char('/')) ? Tekst : Tekst + QLatin1Char('/');
}

// The lines of a local file or an HTTP answer; raises when neither can be read.
QStringList HentLinjer(const QString &Sti)
{
    if (TAutoUpdate::ErHttpKatalog(Sti))
        return Http::Get(Sti);
    QFile fil(Sti);
    if (!fil.open(QIODevice::ReadOnly))
        throw EAutoUpdateError(QStringLiteral("Kan ikke læse %1: %2").arg(Sti, fil.errorString()));
    // The pair of carriage return and line feed stands first in the pattern, so it counts as one
    // break and not two. A line end at the close of the file leaves an empty last element.
    return QString::fromUtf8(fil.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

// The whole numbers of a release; raises when a part is none.
QList<qint64> Dele(const QString &Version)
{
    QList<qint64> dele;
    // Empty parts are skipped: "5.2." and "5..2" both give 5 and 2, and an empty text gives an
    // empty list.
    for (const QString &del : Version.trimmed().split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 tal = del.trimmed().toLongLong(&ok);
        if (!ok)
            throw EAutoUpdateError(
                QStringLiteral("Versionsnummeret \"%1\" er ikke hele tal adskilt af punktum").arg(Version));
        dele << tal;
    }
    return dele;
}

// Negative, 0 or positive as A is an earlier, the same or a later release than B; missing parts count
// as 0.
int SammenlignDele(const QList<qint64> &A, const QList<qint64> &B)
{
    // Parts compare as numbers from the left: 2.10 is later than 2.9 because 10 > 9, and 2.1
    // equals 2.1.0.
    for (qsizetype i = 0; i < qMax(A.size(), B.size()); ++i) {
        const qint64 a = i < A.size() ? A[i] : 0;
        const qint64 b = i < B.size() ? B[i] : 0;
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

bool ProcesKoerer(qint64 Pid)
{
    // Signal 0 sends nothing and only tests whether the process exists; EPERM means that it does,
    // under another user. Numbers below 1 are left out because kill takes them as groups of
    // processes, and the program's own number because EfterOpdatering would then wait for itself.
    return Pid > 0 && Pid != QCoreApplication::applicationPid()
        && (::kill(static_cast<pid_t>(Pid), 0) == 0 || errno == EPERM);
}

// The hourglass for the time of a scope, when there is a GUI.
class TOpdateringsVenteMarkoer
{
public:
    TOpdateringsVenteMarkoer()
        : FAktiv(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        // Qt stacks override cursors, so a restore has to match each set; FAktiv remembers whether
        // one was set.
        if (FAktiv)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TOpdateringsVenteMarkoer()
    {
        if (FAktiv)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time when it is destroyed.
    TOpdateringsVenteMarkoer(const TOpdateringsVenteMarkoer &) = delete;
    TOpdateringsVenteMarkoer &operator=(const TOpdateringsVenteMarkoer &) = delete;

private:
    bool FAktiv;
};

} // namespace

// ---- TAutoUpdateSystemVaert ----

TAutoUpdateSystemVaert::TAutoUpdateSystemVaert(TSystemKlasse &System)
    : FSystem(System)
{ }

bool TAutoUpdateSystemVaert::SpoergBruger(int Code, const QStringList &Tekster)
{
    std::unique_ptr<TKOVError> error(TKOVError::CreateFmt(QString(), Code, QString(), Tekster));
    error->SetStyle(kSpoergsmaalStil);
    error->SetTitle(QStringLiteral("Information"));
    QApplication::beep();
    // Any answer other than OK counts as a refusal.
    return FSystem.ShowError(error.get(), nullptr) == kOk;
}

void TAutoUpdateSystemVaert::VisBesked(const QString &Tekst)
{
    ShowKOVMessageBox(Tekst, QStringLiteral("Q27"), KOVMessageBox::MB_OK);
}

void TAutoUpdateSystemVaert::MarkerOpdateringStartet()
{
    FSystem.SetopdateringStartet(true);
}

void TAutoUpdateSystemVaert::AfslutProgram()
{
    // Set first, so that VedAtAfslutte is already true while the quit waits in the event queue.
    // Being queued, the quit does not run until events are processed again, which lets the caller
    // finish.
    FSystem.SetvedAtAfslutte(true);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool TAutoUpdateSystemVaert::VedAtAfslutte() const
{
    return FSystem.vedAtAfslutte();
}

QString TAutoUpdateSystemVaert::HentVaerktoej(const QString &Placering, const QString &Pakke)
{
    return TfrmHttpDownload::HentVaerktoej(Placering, Pakke);
}

void TAutoUpdateSystemVaert::LogDownload(const QDate &Dato1, const QTime &Tid1, const QDate &Dato2, const QTime &Tid2)
{
    TKOVDate dato1;
    TKOVDate dato2;
    TKOVTime tid1;
    TKOVTime tid2;
    // Dates and times are handed over as whole numbers: 07:05:09 becomes the text 070509 and then
    // 70509.
    dato1.SetAsInteger(Dato1.toString(QStringLiteral("yyyyMMdd")).toInt());
    dato2.SetAsInteger(Dato2.toString(QStringLiteral("yyyyMMdd")).toInt());
    tid1.SetAsInteger(Tid1.toString(QStringLiteral("HHmmss")).toInt());
    tid2.SetAsInteger(Tid2.toString(QStringLiteral("HHmmss")).toInt());

    // The service user is connected only when nobody is logged on, and only that connection is
    // ended afterwards, also when the call fails. A user's own session is left as it is.
    const bool forbundet = !FSystem.LoggetPaa();
    if (forbundet)
        FSystem.ConnectServiceUser();
    try {
        FSystem.SetdownloadLogId(FSystem.sikkerhedFacade()->landmandLogDownload(&dato1, &tid1, &dato2, &tid2));
    } catch (...) {
        if (forbundet)
            FSystem.Disconnect(true);
        throw;
    }
    if (forbundet)
        FSystem.Disconnect(true);
}

void TAutoUpdateSystemVaert::LogKlientFejl(const QString &Tekst)
{
    // Connects whether or not somebody is logged on, unlike LogDownload. It stands outside the
    // try, so a failed connection does not lead to Disconnect.
    FSystem.ConnectServiceUser();
    try {
        FSystem.stamoplysningerFacade()->logKlientFejl(Tekst);
    } catch (...) {
        FSystem.Disconnect(true);
        throw;
    }
    FSystem.Disconnect(true);
}

// ---- catalog ----

QString TAutoUpdate::ProgramMappe()
{
    {
        const std::lock_guard<std::mutex> guard(gProgramMappeLock);
        if (!gProgramMappe.isEmpty())
            return gProgramMappe;
    }
    return QCoreApplication::applicationDirPath();
}

void TAutoUpdate::SetProgramMappe(const QString &Mappe)
{
    const std::lock_guard<std::mutex> guard(gProgramMappeLock);
    gProgramMappe = Mappe;
}

QString TAutoUpdate::LaesKatalog()
{
    // Q27.ini in the program folder wins; the settings are asked only when it gives nothing.
    const QString ini = LaesKatalogFraIni();
    if (!ini.isEmpty())
        return ini;
    return LaesKatalogFraRegistry(kKatalogNoegle);
}

QString TAutoUpdate::LaesKatalogFraIni()
{
    const QString sti = QDir(ProgramMappe()).filePath(QStringLiteral("Q27.ini"));
    if (!QFileInfo(sti).isFile())
        return QString();
    const QSettings ini(sti, QSettings::IniFormat);
    // A damaged file is treated like an absent one: the empty answer sends LaesKatalog on to the
    // settings.
    if (ini.status() != QSettings::NoError)
        return QString();
    return ini.value(QStringLiteral("AutoUpdate/") + kKatalogNoegle).toString();
}

QString TAutoUpdate::LaesKatalogFraRegistry(const QString &VaerdiNavn)
{
    QSettings bruger(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvik"), QStringLiteral("Q27"));
    // Without this, Qt would look for a value absent from the user's file in the machine-wide
    // settings, against the rule below.
    bruger.setFallbacksEnabled(false);
    // The machine-wide settings count only when the user has no settings of his own at all.
    if (QFileInfo::exists(bruger.fileName()))
        return bruger.status() == QSettings::NoError ? bruger.value(VaerdiNavn).toString() : QString();
    QSettings maskine(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Tarvik"), QStringLiteral("Q27"));
    return maskine.status() == QSettings::NoError ? maskine.value(VaerdiNavn).toString() : QString();
}

bool TAutoUpdate::ErHttpKatalog(const QString &Katalog)
{
    // Covers https as well, as only the first four letters are compared.
    return Katalog.left(4).compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0;
}

QString TAutoUpdate::IndbyggetKatalog()
{
    // Keeps the scheme, host and port of the configured production endpoint and replaces its path;
    // query and fragment are dropped.
    QUrl url(TQ27Config::Read(TQ27Config::FilePath()).ProductionEndpoint);
    url.setPath(QStringLiteral("/q27/clientupdate"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url.toString();
}

// ---- version check and updater ----

void TAutoUpdate::TjekVersion(
    const QStringList &Argumenter, const TSammenlignVersion &Sammenlign, IAutoUpdateVaert &Vaert)
{
    // With no catalog configured the version check falls back on the built-in one, which
    // StartAutoUpdate does not do.
    QString katalog = LaesKatalog().trimmed();
    if (katalog.isEmpty())
        katalog = IndbyggetKatalog();
    const QStringList linjer = HentLinjer(MedSkraastreg(katalog) + QStringLiteral("aktuelleversion.txt"));
    // Only the first line counts. An empty file or a blank first line raises below, so Sammenlign
    // is not called without a version.
    const QString kraevet = linjer.isEmpty() ? QString() : linjer.first().trimmed();
    if (kraevet.isEmpty())
        throw EAutoUpdateError(QStringLiteral("Opdateringskataloget %1 angiver ingen version").arg(katalog));

    // Holds for exactly these two arguments in this order; a third argument turns the test off.
    const bool test = Argumenter.size() == 2
        && Argumenter[0].compare(QStringLiteral("-autoupdate"), Qt::CaseInsensitive) == 0
        && Argumenter[1].compare(QStringLiteral("-test"), Qt::CaseInsensitive) == 0;
    if (test)
        Vaert.VisBesked(QStringLiteral("Opdateringskatalog: ") + katalog);
    Sammenlign(kraevet, test);
}

QString TAutoUpdate::FindUpdater()
{
    const QDir program(ProgramMappe());
    // The program folder is tried before the shared one. Links have to be ruled out separately,
    // since isFile follows them to their target.
    for (const QString &sti :
        {program.filePath(UpdaterNavn), program.filePath(QStringLiteral("../share/q27/") + UpdaterNavn)}) {
        const QFileInfo info(sti);
        if (info.isFile() && !info.isSymLink() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return QString();
}

QString TAutoUpdate::UpdaterLaasFil()
{
    // EfterOpdatering waits on this file, so the updater has to arrive at the same path: the
    // folder in XDG_RUNTIME_DIR, or the temporary folder when that is unset or empty.
    QString mappe = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (mappe.isEmpty())
        mappe = QDir::tempPath();
    return QDir(mappe).filePath(QStringLiteral("Q27AutoUpdate.lock"));
}

// Null comes back both when the updater has started and when the user declines an HTTP catalog,
// and the program is told to end in both cases. An error object means that no updater was started
// and the program goes on; it belongs to the caller.
std::unique_ptr<TKOVError> TAutoUpdate::StartAutoUpdate(const QString &Version, IAutoUpdateVaert &Vaert)
{
    QString katalog = LaesKatalog().trimmed();
    if (katalog.isEmpty())
        return std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), IngenKatalogFejl, QString()));

    if (ErHttpKatalog(katalog)) {
        if (!Vaert.SpoergBruger(HttpKatalogSpoergsmaal, {})) {
            Vaert.AfslutProgram();
            return nullptr;
        }
    } else {
        // A folder goes to the updater with a closing slash, an HTTP address as it was configured.
        katalog = MedSkraastreg(katalog);
    }

    // Only the installation's own updater is started, never one from the catalog.
    const QString updater = FindUpdater();
    // The installed release goes along: the updater refuses to go back from it unless the release says so.
    const QStringList argumenter{
        Version, QCoreApplication::applicationFilePath(), katalog, TSystemKlasse::ProgramVersion()};
    // Goes into the error text together with the version: 2 when FindUpdater found nothing, 5 when
    // the process could not be started. A detached process runs on after the client has ended.
    int resultat = 0;
    if (updater.isEmpty())
        resultat = 2;
    else if (!QProcess::startDetached(updater, argumenter, ProgramMappe()))
        resultat = 5;
    if (resultat != 0)
        return std::unique_ptr<TKOVError>(
            TKOVError::CreateFmt(QString(), UpdaterFejl, QString(), {Version, QString::number(resultat)}));

    // Marked only now, after a successful start, so that a failure does not leave the program
    // believing an update is under way.
    Vaert.MarkerOpdateringStartet();
    // The timer keeps a reference to Vaert, so the host has to exist for at least these 1500 ms.
    QTimer::singleShot(kAfslutningMs, QCoreApplication::instance(), [&Vaert] { Vaert.AfslutProgram(); });
    return nullptr;
}

void TAutoUpdate::EfterOpdatering(IAutoUpdateVaert &Vaert)
{
    // Wait while the updater holds its lock.
    for (;;) {
        // Opened anew in each round, so that the wait ends once the file has been removed.
        QFile laas(UpdaterLaasFil());
        if (!laas.open(QIODevice::ReadOnly))
            break;
        // The first line is read as a process number. An empty or other text converts to 0, which
        // ProcesKoerer turns down, so a lock left behind by an ended process does not hold the
        // program up.
        const qint64 pid = QString::fromLatin1(laas.readLine()).trimmed().toLongLong();
        laas.close();
        if (!ProcesKoerer(pid) || Vaert.VedAtAfslutte())
            break;
        // Handles events between the one-second pauses; otherwise the windows would stand still
        // and a wish to quit could not end the wait.
        QCoreApplication::processEvents();
        QThread::msleep(1000);
    }

    const QDir program(ProgramMappe());
    const QFileInfo ny(program.filePath(NyUpdaterNavn));
    // The system's rename replaces an existing target, which QFile::rename refuses to do. If it
    // fails, the old updater stays in use and only a warning is logged.
    if (ny.isFile() && !ny.isSymLink()) {
        // Renamed in one step, so that an updater is always in place.
        if (::rename(QFile::encodeName(ny.absoluteFilePath()).constData(),
                QFile::encodeName(program.filePath(UpdaterNavn)).constData())
            != 0)
            qWarning("Den nye opdatering %s kunne ikke tages i brug: %s", qUtf8Printable(ny.absoluteFilePath()),
                qUtf8Printable(qt_error_string(errno)));
    }

    // Only a catalog reached over HTTP has a download to report.
    if (ErHttpKatalog(LaesKatalog()))
        RapporterDownload(Vaert);
}

void TAutoUpdate::RapporterDownload(IAutoUpdateVaert &Vaert)
{
    QFile log(QDir(ProgramMappe()).filePath(LogNavn));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QStringList linjer;
    // The log opens with a date, a time, a date and a time, one to a line, and anything after them
    // is ignored. Nothing is reported when a line is lacking or does not parse.
    while (linjer.size() < 4 && !log.atEnd())
        linjer << QString::fromUtf8(log.readLine()).trimmed();
    if (linjer.size() < 4)
        return;
    const QDate dato1 = QDate::fromString(linjer[0], QStringLiteral("yyyyMMdd"));
    const QTime tid1 = QTime::fromString(linjer[1], Qt::ISODate);
    const QDate dato2 = QDate::fromString(linjer[2], QStringLiteral("yyyyMMdd"));
    const QTime tid2 = QTime::fromString(linjer[3], Qt::ISODate);
    if (!dato1.isValid() || !tid1.isValid() || !dato2.isValid() || !tid2.isValid())
        return;
    Vaert.LogDownload(dato1, tid1, dato2, tid2);
}

void TAutoUpdate::RapporterOpdateringsfejl(IAutoUpdateVaert &Vaert)
{
    QFile log(QDir(ProgramMappe()).filePath(LogNavn));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Takes the log's first line as the error text, where RapporterDownload reads a date from the
    // same file. The caller therefore has to know which outcome the updater left.
    Vaert.LogKlientFejl(QString::fromUtf8(log.readLine()).trimmed());
}

// ---- outside tools ----

void TAutoUpdate::TjekVaerktoejer(const QString &Navn, IAutoUpdateVaert &Vaert)
{
    if (TTerminalServer::IsRemoteSession())
        return;
    QSettings tools(QStringLiteral("Brovander"), QStringLiteral("Q27"));
    if (tools.status() != QSettings::NoError)
        return;
    // The group has to stay open through the loop: the methods called there use the bare tool name
    // as key, so Viewer means tools/Viewer.
    tools.beginGroup(QStringLiteral("tools"));
    // A tool that is declined or fails does not stop the next one. Its record stays as it was, so
    // a later check can offer it again.
    for (const TToolInfo &vaerktoej : ManglendeVaerktoejer(LaesVaerktoejsliste(), tools, Navn))
        InstallerVaerktoej(vaerktoej, tools, Vaert);
}

QList<TToolInfo> TAutoUpdate::LaesVaerktoejsliste()
{
    const QString katalog = LaesKatalog().trimmed();
    if (katalog.isEmpty())
        return {};
    QStringList linjer;
    // A list that cannot be read counts as no tools, whereas a line with too few fields raises
    // further down and ends the whole check.
    try {
        linjer = HentLinjer(MedSkraastreg(katalog) + QStringLiteral("tools.txt"));
    } catch (const std::exception &) {
        return {};
    }

    QList<TToolInfo> liste;
    for (const QString &linje : linjer) {
        const QString tekst = linje.trimmed();
        if (tekst.isEmpty() || tekst.startsWith(QStringLiteral("//")))
            continue;
        // The order is name, version, package, program, then optionally operator and location.
        // "Viewer;2.1;viewer.pkg;setup;<" gives the operator < and an empty location, for which
        // InstallerVaerktoej uses the catalog itself.
        const QStringList felter = linje.split(QLatin1Char(';'));
        if (felter.size() < 4)
            throw EAutoUpdateError(QStringLiteral("Linjen \"%1\" i tools.txt har færre end fire felter").arg(tekst));
        TToolInfo vaerktoej;
        vaerktoej.Navn = felter[0];
        vaerktoej.Version = felter[1];
        vaerktoej.Pakke = felter[2];
        vaerktoej.Program = felter[3];
        if (felter.size() > 4)
            vaerktoej.Operator = felter[4];
        if (felter.size() > 5)
            vaerktoej.Placering = felter[5];
        liste << vaerktoej;
    }
    return liste;
}

QList<TToolInfo> TAutoUpdate::ManglendeVaerktoejer(const QList<TToolInfo> &Liste, QSettings &Tools, const QString &Navn)
{
    QList<TToolInfo> mangler;
    for (const TToolInfo &vaerktoej : Liste) {
        if (!Navn.isEmpty() && vaerktoej.Navn.compare(Navn, Qt::CaseInsensitive) != 0)
            continue;
        // A tool without a record has never been installed through this list, so no version needs
        // comparing.
        if (!Tools.contains(vaerktoej.Navn)) {
            mangler << vaerktoej;
            continue;
        }
        // LiveEditor is re-installed only after GeninstallerLiveEditor has removed its record.
        if (vaerktoej.Navn == LiveEditorNavn)
            continue;
        const QString installeret = Tools.value(vaerktoej.Navn).toString();
        // A later installed release is never replaced by the catalog's.
        if (ErNyere(installeret, vaerktoej.Version))
            continue;
        // A tool asked for by name is installed again even when its version is good enough; in a
        // general check SammenlignVersion decides.
        if (!Navn.isEmpty() || !SammenlignVersion(installeret, vaerktoej.Version, vaerktoej.Operator))
            mangler << vaerktoej;
    }
    return mangler;
}

// True means that the installed release will do, false that the tool is to be installed. The
// operator states when to replace: with <, installed 1.9 against 1.10 gives false because 9 < 10,
// while 1.10 against 1.10 gives true. Without a known operator, any release with the same number
// of parts will do. With < or >, a part that is no whole number raises.
bool TAutoUpdate::SammenlignVersion(const QString &Installeret, const QString &Katalog, const QString &Operator)
{
    // Evens out the closing dot, so that 2.1 and "2.1." are the same text when <> compares them.
    const auto medPunktum
        = [](const QString &Tekst) { return Tekst.endsWith(QLatin1Char('.')) ? Tekst : Tekst + QLatin1Char('.'); };
    const QString installeret = medPunktum(Installeret);
    const QString katalog = medPunktum(Katalog);
    // A different number of parts is a mismatch for each operator: 2.1 against 2.1.0 gives false,
    // although SammenlignDele holds them equal.
    if (installeret.trimmed().split(QLatin1Char('.'), Qt::SkipEmptyParts).size()
        != katalog.trimmed().split(QLatin1Char('.'), Qt::SkipEmptyParts).size())
        return false;
    if (Operator == QStringLiteral("<>"))
        return installeret.trimmed() == katalog.trimmed();
    // The releases compare as a whole, the first differing part deciding.
    if (Operator == QStringLiteral("<"))
        return SammenlignDele(Dele(installeret), Dele(katalog)) >= 0;
    if (Operator == QStringLiteral(">"))
        return SammenlignDele(Dele(installeret), Dele(katalog)) <= 0;
    return true;
}

bool TAutoUpdate::ErNyere(const QString &Installeret, const QString &Katalog)
{
    // Releases that are not whole numbers have no order here: Dele raises, the answer is false and
    // the choice is left to SammenlignVersion.
    try {
        const QList<qint64> installeret = Dele(Installeret);
        const QList<qint64> katalog = Dele(Katalog);
        return !installeret.isEmpty() && !katalog.isEmpty() && SammenlignDele(installeret, katalog) > 0;
    } catch (const EAutoUpdateError &) {
        return false;
    }
}

// Returns the resolved path of the setup program, or an empty text when a condition fails. An HTTP
// location has to be https, and the program has to be an executable file, not a link, inside
// Mappe.
QString TAutoUpdate::GodkendtSetupProgram(const QString &Mappe, const QString &Program, const QString &Placering)
{
    if (ErHttpKatalog(Placering) && !Placering.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return QString();
    const QString mappe = QFileInfo(Mappe).canonicalFilePath();
    const QFileInfo program(QDir(Mappe).filePath(Program));
    if (mappe.isEmpty() || program.isSymLink() || !program.isFile() || !program.isExecutable())
        return QString();
    const QString sti = program.canonicalFilePath();
    // Compared after links and ".." are resolved, so a Program such as ../setup falls outside. The
    // added slash keeps the folder tool-2 from matching tool-20.
    if (!sti.startsWith(mappe + QLatin1Char('/')))
        return QString();
    return sti;
}

// Asks the user, fetches the program, verifies it, runs it and records it, in that order. True
// means that setup ended with code 0 and the new version was written; a failure before that leaves
// the record unchanged.
bool TAutoUpdate::InstallerVaerktoej(const TToolInfo &Vaerktoej, QSettings &Tools, IAutoUpdateVaert &Vaert)
{
    const QString placering = MedSkraastreg(
        Vaerktoej.Placering.trimmed().isEmpty() ? LaesKatalog().trimmed() : Vaerktoej.Placering.trimmed());
    if (!Vaert.SpoergBruger(VaerktoejSpoergsmaal, {Vaerktoej.Navn + QLatin1Char(' ') + Vaerktoej.Version}))
        return false;
    const auto afvis = [&Vaerktoej, &Vaert](const ESignatureError &E) {
        Vaert.VisBesked(
            QStringLiteral("%1 %2 er ikke installeret, da installationsprogrammet ikke kunne godkendes:\n%3")
                .arg(Vaerktoej.Navn, Vaerktoej.Version, E.Message()));
    };

    // A downloaded package was checked before it was unpacked into its private folder; a setup program
    // of a folder catalog is checked as a private copy, which is what runs.
    QString mappe;
    QString privat;
    const bool hentet = ErHttpKatalog(placering);
    if (hentet) {
        try {
            mappe = Vaert.HentVaerktoej(placering, Vaerktoej.Pakke);
        } catch (const ESignatureError &E) {
            afvis(E);
            return false;
        } catch (const std::exception &E) {
            qWarning("%s kunne ikke hentes: %s", qUtf8Printable(Vaerktoej.Navn), E.what());
            return false;
        }
        // Hands the unpacked folder to the clean-up below, so it is removed however the
        // installation ends.
        privat = mappe;
    } else {
        // In a folder catalog the tool has a folder named after it and its version, such as
        // Viewer-2.1.
        mappe = placering + Vaerktoej.Navn + QLatin1Char('-') + Vaerktoej.Version;
    }
    // Captures by reference, because a folder catalog sets privat only later. The test for empty
    // is essential: QDir takes an empty path as the current directory, which would then be
    // deleted.
    const auto fjernPrivat = qScopeGuard([&privat] {
        if (!privat.isEmpty())
            QDir(privat).removeRecursively();
    });

    QString program = GodkendtSetupProgram(mappe, Vaerktoej.Program, placering);
    if (program.isEmpty()) {
        qWarning("Installationsprogrammet %s til %s er ikke startet: det findes ikke i %s, kan ikke køres eller "
                 "er ikke hentet over en sikker forbindelse",
            qUtf8Printable(Vaerktoej.Program), qUtf8Printable(Vaerktoej.Navn), qUtf8Printable(mappe));
        return false;
    }
    if (!hentet) {
        try {
            // Read from beside the original, as only the program itself is copied to the private
            // folder.
            const QByteArray signatur
                = TUpdateSignature::ReadSignature(QDir(mappe).filePath(Vaerktoej.Program) + TUpdateSignature::Endelse);
            privat = TQ27FileUtils::MakePrivateTempDir(QStringLiteral("q27vaerktoej-"));
            const QString kopi = QDir(privat).filePath(QFileInfo(program).fileName());
            if (!QFile::copy(program, kopi)
                || !QFile::setPermissions(kopi, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
                qWarning("Installationsprogrammet %s kunne ikke kopieres til %s", qUtf8Printable(program),
                    qUtf8Printable(privat));
                return false;
            }
            TUpdateSignature::VerifyFile(kopi, signatur,
                Vaerktoej.Navn + QLatin1Char('-') + Vaerktoej.Version + QLatin1Char('/') + Vaerktoej.Program, program);
            // Switched only after VerifyFile has returned without raising, so that the file
            // started is the one that was checked.
            program = kopi;
        } catch (const ESignatureError &E) {
            afvis(E);
            return false;
        } catch (const std::exception &E) {
            qWarning("Installationsprogrammet %s er ikke startet: %s", qUtf8Printable(program), E.what());
            return false;
        }
    }

    const TOpdateringsVenteMarkoer markoer;
    QProcess proces;
    // Stays the tool's own folder even when a private copy runs, so that relative paths still lead
    // to the files beside the original.
    proces.setWorkingDirectory(mappe);
    proces.setProgram(program);
    proces.start();
    if (!proces.waitForStarted()) {
        qWarning("Installationsprogrammet %s kunne ikke startes: %s", qUtf8Printable(program),
            qUtf8Printable(proces.errorString()));
        return false;
    }
    // Waited for to its end, also when the program is closing: ending the setup program halfway could
    // leave the tool broken.
    while (proces.state() != QProcess::NotRunning) {
        // Each round handles waiting events and then waits at most 2 ms, so the windows keep
        // repainting during the installation.
        QCoreApplication::processEvents();
        proces.waitForFinished(2);
    }
    // After a crash the exit code says nothing, so the exit status is tested first.
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0) {
        qWarning("Installationen af %s %s mislykkedes (afslutningskode %d)", qUtf8Printable(Vaerktoej.Navn),
            qUtf8Printable(Vaerktoej.Version), proces.exitCode());
        return false;
    }
    // This is the record ManglendeVaerktoejer compares with at the next check, hence written only
    // after success. The sync makes the status below tell whether the write went through.
    Tools.setValue(Vaerktoej.Navn, Vaerktoej.Version);
    Tools.sync();
    return Tools.status() == QSettings::NoError;
}

void TAutoUpdate::GeninstallerLiveEditor()
{
    const TOpdateringsVenteMarkoer markoer;
    // Only removes the record; nothing is installed here.
    TUtil::SletRegistreringsVaerdier(Q27RegistryRoot::HKEY_CURRENT_USER, TUtil::ToolsKey, LiveEditorNavn);
}

QString TAutoUpdate::TjekBrowserRuntime()
{
    // An empty text means that nothing is lacking. Otherwise the list is logged and also returned,
    // so that the caller can show it.
    const QString mangler = TQ27ChromiumController::ManglendeRuntime();
    if (!mangler.isEmpty())
        qWarning(
            "Den indbyggede browser mangler dele, som installeres med systemets pakker:\n%s", qUtf8Printable(mangler));
    return mangler;
}
