#include "modules/main/Q27UserConfigController.h"

#include <cmath>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringConverter>
#include <QSysInfo>
#include <QTextStream>

#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Q27ProcessController.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TerminalServer.h"
#include "platform/Kalender.h"

namespace {

const QString kNotFound = QStringLiteral("not found");

// The item of a key: the key and its value, or the key and the message of what failed.
template<class TVaerdi>
QString Punkt(const QString &Noegle, TVaerdi Vaerdi)
{
    try {
        return Noegle + Vaerdi();
    } catch (const std::exception &E) {
        return Noegle + QString::fromLocal8Bit(E.what());
    }
}

// A remote session whose SESSIONNAME begins with Prefix (and has at least 5 characters).
bool FjernSession(const QString &Prefix)
{
    if (!TTerminalServer::IsRemoteSession())
        return false;
    const QString navn = qEnvironmentVariable("SESSIONNAME");
    return navn.size() >= 5 && navn.left(4) == Prefix;
}

// The value of one key of /proc/meminfo in bytes; -1 when it is missing.
qint64 MemInfo(const QString &Tekst, const QString &Noegle)
{
    const QRegularExpression re(
        QStringLiteral("^%1:\\s+(\\d+)\\s*kB").arg(Noegle), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(Tekst);
    return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TQ27UserConfigController

void TQ27UserConfigController::SendClientEnvironmentReport()
{
    try {
        LoadReportSettings();
        if (!FEnabled || !IsReportDay())
            return;
        TSystemKlasse *system = SystemKlasse();
        system->stamoplysningerFacade()->saveUserConfig(system->UserName(), Rapport(GetAllSettings()));
    } catch (...) {
        // The report never stands in the way of the log-on.
    }
}

void TQ27UserConfigController::LoadReportSettings()
{
    if (FInterval != IkkeLaest)
        return;
    QString tekst;
    try {
        SystemKlasse()->stamoplysningerFacade()->GetUserConfigProperties(tekst);
    } catch (...) {
        FEnabled = false;
        FInterval = 30;
        return;
    }
    TagIndstillinger(tekst);
}

void TQ27UserConfigController::TagIndstillinger(const QString &Tekst)
{
    const QStringList dele = Tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = dele.size() >= 2;
    const int interval = ok ? dele[1].trimmed().toInt(&ok) : 0;
    if (!ok) {
        FEnabled = false;
        FInterval = 30;
        return;
    }
    FEnabled = dele[0].trimmed().toUpper() == QLatin1String("TRUE");
    FInterval = interval;
}

bool TQ27UserConfigController::IsReportDay(int DagIMaaned)
{
    const int dag = DagIMaaned > 0 ? DagIMaaned : Kalender::IDag().day();
    // An interval of 0 or below names no day.
    return FInterval >= 1 && dag % FInterval == 0;
}

void TQ27UserConfigController::Nulstil()
{
    FEnabled = false;
    FInterval = IkkeLaest;
}

QString TQ27UserConfigController::Rapport(const QStringList &Items)
{
    QString rapport;
    for (const QString &item : Items)
        rapport += QStringLiteral("<SETTING>") + item + QStringLiteral("</SETTING>");
    return rapport;
}

bool TQ27UserConfigController::ErHemmelig(const QString &Navn)
{
    static const QRegularExpression hemmelig(
        QStringLiteral("pass|pwd|kode|secret|hemmelig|token|key|noegle|nøgle|credential|cookie"),
        QRegularExpression::CaseInsensitiveOption);
    return hemmelig.match(Navn).hasMatch();
}

QString TQ27UserConfigController::ComputerNavn()
{
    // The machine's name as the network knows it, at most 260 characters.
    return QSysInfo::machineHostName().left(260);
}

QString TQ27UserConfigController::Q27Ini(const QString &Folder)
{
    // The file's name in any case: the folder is the program's working folder.
    const QDir mappe(Folder);
    const QStringList filer
        = mappe.entryList({QStringLiteral("q27.ini")}, QDir::Files | QDir::Readable | QDir::CaseSensitive);
    const QStringList alle = filer.isEmpty()
        ? mappe.entryList({QStringLiteral("[qQ]27.[iI][nN][iI]")}, QDir::Files | QDir::Readable)
        : filer;
    if (alle.isEmpty())
        return kNotFound;
    QFile fil(mappe.filePath(alle.first()));
    if (!fil.open(QIODevice::ReadOnly | QIODevice::Text))
        return kNotFound;
    QTextStream stream(&fil);
    stream.setEncoding(QStringConverter::Utf8);
    QStringList linier;
    while (!stream.atEnd()) {
        const QString linie = stream.readLine();
        const int lig = linie.indexOf(QLatin1Char('='));
        if (lig > 0 && ErHemmelig(linie.left(lig)))
            continue;
        linier.append(linie);
    }
    if (linier.isEmpty() || (linier.size() == 1 && linier.first().isEmpty()))
        return kNotFound;
    return linier.join(QStringLiteral("\r\n"));
}

QString TQ27UserConfigController::Registreringer()
{
    const QSettings indstillinger(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KOV"), QStringLiteral("Q27"));
    const QStringList noegler = indstillinger.allKeys();
    if (noegler.isEmpty())
        return kNotFound;
    QString par;
    for (const QString &noegle : noegler) {
        if (ErHemmelig(noegle))
            continue;
        par += noegle + QLatin1Char('=') + indstillinger.value(noegle).toString() + QLatin1Char(';');
    }
    return par;
}

QString TQ27UserConfigController::SkaermOploesning()
{
    const QScreen *primaer = QGuiApplication::primaryScreen();
    if (!primaer)
        return QString();
    QString tekst = QStringLiteral("A:%1 x %2;[").arg(primaer->size().width()).arg(primaer->size().height());
    const QList<QScreen *> skaerme = QGuiApplication::screens();
    for (int i = 0; i < skaerme.size(); ++i) {
        if (i > 0)
            tekst += QLatin1Char(';');
        tekst
            += QStringLiteral("%1:%2 x %3").arg(i + 1).arg(skaerme[i]->size().width()).arg(skaerme[i]->size().height());
    }
    return tekst + QLatin1Char(']');
}

QStringList TQ27UserConfigController::GetAllSettings()
{
    QStringList items;
    const QString navn = ComputerNavn();
    items.append(navn.isEmpty() ? QString() : QStringLiteral("COMPUTERNAME#") + navn);
    items.append(Punkt(QStringLiteral("q27.ini#"), [] { return Q27Ini(QDir::currentPath()); }));
    items.append(Punkt(QStringLiteral("REGDBQ27#"), [] { return Registreringer(); }));
    items.append(Punkt(QStringLiteral("CPUSpeed#"), [] {
        const double ghz = std::round(TQ27CPUUsage::GetCPUSpeed() * 100) / 100;
        return QLocale().toString(ghz, 'f', 2);
    }));
    items.append(Punkt(QStringLiteral("ISVPN#"), [] {
        return TQ27ProcessController::ProcessExists(QStringLiteral("Q27Launcher.exe")) ? QStringLiteral("true")
                                                                                       : QStringLiteral("false");
    }));
    items.append(Punkt(QStringLiteral("DEFBROWS#"), [] {
        TBrowserInformation info;
        TDefaultBrowser::GetInfo(info);
        return QStringLiteral("Name=%1;Path=%2;Version=%3").arg(info.Name, info.Path, info.Version);
    }));
    items.append(Punkt(QStringLiteral("WINVER#"), [] { return TQ27WindowsVersionInfo::GetWindowsVersionText(); }));
    items.append(Punkt(QStringLiteral("CITRIX#"),
        [] { return FjernSession(QStringLiteral("ICA-")) ? QStringLiteral("true") : QStringLiteral("false"); }));
    items.append(Punkt(QStringLiteral("RMD#"),
        [] { return FjernSession(QStringLiteral("RDP-")) ? QStringLiteral("true") : QStringLiteral("false"); }));
    items.append(Punkt(QStringLiteral("MEM#"), [] {
        qint64 tilgaengelig = 0;
        qint64 ialt = 0;
        if (!GetMemoryStatus(tilgaengelig, ialt))
            tilgaengelig = ialt = 0;
        return QStringLiteral("Available=%1;Total=%2").arg(FormatBytes(tilgaengelig), FormatBytes(ialt));
    }));
    items.append(Punkt(QStringLiteral("DSK#"), [] { return GetDiskSpace(QCoreApplication::applicationDirPath()); }));
    items.append(Punkt(QStringLiteral("SCREENRES#"), [] { return SkaermOploesning(); }));
    return items;
}

// ---------------------------------------------------------------------------------------------------
// The machine's readers

double TQ27CPUUsage::GetCPUSpeed()
{
    // The clock the system reports for the first processor: its current one, else its highest.
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QRegularExpression re(QStringLiteral("^cpu MHz\\s*:\\s*([0-9.]+)"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = re.match(QString::fromLatin1(cpuinfo.readAll()));
        if (m.hasMatch())
            return m.captured(1).toDouble() / 1000;
    }
    QFile maks(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    if (maks.open(QIODevice::ReadOnly | QIODevice::Text))
        return maks.readAll().trimmed().toDouble() / 1000000;
    return 0;
}

void TDefaultBrowser::GetInfo(TBrowserInformation &Info)
{
    Info = TBrowserInformation();
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    if (!xdg.waitForFinished(3000) || xdg.exitStatus() != QProcess::NormalExit || xdg.exitCode() != 0) {
        xdg.kill();
        return;
    }
    const QString skrivebord = QString::fromLocal8Bit(xdg.readAllStandardOutput()).trimmed();
    const QString fil = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, skrivebord);
    if (skrivebord.isEmpty() || fil.isEmpty())
        return;
    const QSettings desktop(fil, QSettings::IniFormat);
    const QStringList kommando = QProcess::splitCommand(desktop.value(QStringLiteral("Desktop Entry/Exec")).toString());
    const QString program = kommando.isEmpty() ? QString() : QStandardPaths::findExecutable(kommando.first());
    if (program.isEmpty())
        return;
    const QFileInfo info(QFileInfo(program).canonicalFilePath());
    Info.Name = info.fileName();
    Info.Path = info.absolutePath();
    // Programs here carry no version resource.
    Info.Version = QStringLiteral("N/A");
}

bool TQ27WindowsVersionInfo::ReadCurrentVersion(TWinCurrentRec &Rec)
{
    Rec = TWinCurrentRec();
    QFile fil(QStringLiteral("/etc/os-release"));
    if (!fil.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fil.setFileName(QStringLiteral("/usr/lib/os-release"));
        if (!fil.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
    }
    const QSettings osRelease(fil.fileName(), QSettings::IniFormat);
    Rec.ProductName = osRelease.value(QStringLiteral("PRETTY_NAME")).toString();
    Rec.ReleaseId = osRelease.value(QStringLiteral("VERSION_ID")).toString();
    Rec.EditionId = osRelease.value(QStringLiteral("ID")).toString();
    Rec.CurrentVersion = osRelease.value(QStringLiteral("VERSION")).toString();
    Rec.CurrentBuildNumber = QSysInfo::kernelVersion();
    return true;
}

QString TQ27WindowsVersionInfo::GetWindowsVersionText()
{
    TWinCurrentRec rec;
    const bool opened = ReadCurrentVersion(rec);
    return VersionText(opened, rec);
}

QString TQ27WindowsVersionInfo::VersionText(bool Opened, const TWinCurrentRec &Rec)
{
    if (!Opened)
        return QStringLiteral("Unknown Linux version (os-release does not exist)");
    if (Rec.ProductName.isEmpty())
        return QStringLiteral("Unknown Linux version (PRETTY_NAME entry cannot be read)");
    QString tekst = Rec.ProductName;
    if (!Rec.ReleaseId.isEmpty())
        tekst += QStringLiteral(" Version ") + Rec.ReleaseId;
    if (!Rec.CurrentBuildNumber.isEmpty()) {
        tekst += QStringLiteral(" (OS Build ") + Rec.CurrentBuildNumber;
        if (Rec.UBR != 0)
            tekst += QLatin1Char('.') + QString::number(Rec.UBR);
        tekst += QLatin1Char(')');
    }
    if (!Rec.CSDVersion.isEmpty())
        tekst += QLatin1Char(' ') + Rec.CSDVersion;
    return tekst;
}

QString FormatBytes(qint64 N)
{
    static const char *const enheder[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    double x = double(N);
    int i = 0;
    while (x >= 1024) {
        x /= 1024;
        ++i;
    }
    // A value of 1000 or more shows one unit up, below 1.
    if (x >= 1000) {
        x /= 1024;
        ++i;
    }
    if (i > 6)
        return QStringLiteral("too large");
    return QLocale().toString(x, 'f', 2) + QString::fromLatin1(enheder[i]);
}

QString GetDiskSpace(const QString &Folder)
{
    const QStorageInfo drev(QDir(Folder).absolutePath());
    if (!drev.isValid() || !drev.isReady())
        return QString();
    constexpr qint64 gb = qint64(1) << 30;
    return QStringLiteral("TotalGb=%1;FreeGb=%2").arg(drev.bytesTotal() / gb).arg(drev.bytesAvailable() / gb);
}

bool GetMemoryStatus(qint64 &Available, qint64 &Total)
{
    QFile fil(QStringLiteral("/proc/meminfo"));
    if (!fil.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString tekst = QString::fromLatin1(fil.readAll());
    const qint64 ialt = MemInfo(tekst, QStringLiteral("MemTotal"));
    const qint64 tilgaengelig = MemInfo(tekst, QStringLiteral("MemAvailable"));
    if (ialt < 0 || tilgaengelig < 0)
        return false;
    Available = tilgaengelig;
    Total = ialt;
    return true;
}

// ---------------------------------------------------------------------------------------------------
// TQ27ClientLoggingController

void TQ27ClientLoggingController::SetActive(bool New)
{
    if (!FActive && New)
        Refresh();
    FActive = New;
}

bool TQ27ClientLoggingController::NeedsRefresh() const
{
    return FActive && double(QDateTime::currentMSecsSinceEpoch()) - FLastRead > 15000;
}

void TQ27ClientLoggingController::Refresh()
{
    try {
        QString a;
        QString b;
        QString c;
        SystemKlasse()->stamoplysningerFacade()->isClientLoggingEnabled(a, b, c);
    } catch (...) {
        // The switch keeps its state; the next module window asks again.
    }
    FLastRead = double(QDateTime::currentMSecsSinceEpoch());
}
