#pragma once

// Declares the client-environment report (TQ27UserConfigController with its readers of this machine:
// TQ27CPUUsage, TDefaultBrowser, TQ27WindowsVersionInfo) and the client-logging switch
// (TQ27ClientLoggingController).
//
// After a log-on the client may send the server twelve items about the machine it runs on; the server
// decides whether and how often. No item carries a secret: q27.conf is never read here, and settings
// whose names mark them as passwords, keys or tokens are left out.

#include <QString>
#include <QStringList>

// The default web browser: its program's name, folder and version.
struct TBrowserInformation
{
    QString Name;
    QString Path;
    QString Version;
};

// What describes the operating system; here filled from the system's os-release file and the kernel.
struct TWinCurrentRec
{
    QString BuildLab;
    QString BuildLabEx;
    QString CSDBuildNumber;
    QString CSDVersion;
    QString CurrentBuildNumber;
    QString CurrentVersion;
    QString EditionId;
    QString ProductName;
    QString ReleaseId;
    int UBR = 0;
};

class TQ27UserConfigController
{
public:
    // Interval before the settings are read: the null integer.
    static constexpr int IkkeLaest = int(0x80000001);

    // Reads the server's settings once per run and, on a report day, sends the report; nothing of it
    // ever reaches the caller.
    static void SendClientEnvironmentReport();
    // "TRUE 7": enabled, every 7th day of the month. Any failure: not enabled, 30 days. Only while
    // the interval is still unread.
    static void LoadReportSettings();
    // Takes the server's text as LoadReportSettings does.
    static void TagIndstillinger(const QString &Tekst);
    static bool ReportEnabled() { return FEnabled; }
    static int Interval() { return FInterval; }
    // The day of the month of Dato (today when not given) is a multiple of the interval; never for an
    // interval below 1.
    static bool IsReportDay(int DagIMaaned = 0);
    // The twelve items in report order; an item that fails carries its key and the failure's message.
    static QStringList GetAllSettings();
    // "<SETTING>" + item + "</SETTING>" for each item.
    static QString Rapport(const QStringList &Items);
    // Forgets the settings read (tests).
    static void Nulstil();

    // The report's items, one by one.
    static QString ComputerNavn();
    // The text of Folder's q27.ini (its lines joined by CR LF); "not found" without one.
    static QString Q27Ini(const QString &Folder);
    // The client's own settings as "name=value;" pairs; "not found" when there are none.
    static QString Registreringer();
    static QString SkaermOploesning();
    // True for a setting whose name marks a secret; its value is never reported.
    static bool ErHemmelig(const QString &Navn);

private:
    static inline bool FEnabled = false;
    static inline int FInterval = IkkeLaest;
};

class TQ27CPUUsage
{
public:
    // The processor's clock in GHz; 0 when the system does not tell.
    static double GetCPUSpeed();
};

class TDefaultBrowser
{
public:
    // Empty fields when no default browser is registered.
    static void GetInfo(TBrowserInformation &Info);
};

class TQ27WindowsVersionInfo
{
public:
    // False when the system's description cannot be read.
    static bool ReadCurrentVersion(TWinCurrentRec &Rec);
    static QString GetWindowsVersionText();
    // The text of a description as read (Opened: it could be read).
    static QString VersionText(bool Opened, const TWinCurrentRec &Rec);
};

// N bytes in the largest unit below 1000 of it, two decimals in the machine's format ("1,50KB").
QString FormatBytes(qint64 N);
// "TotalGb=<total>;FreeGb=<free for the caller>" of the drive that holds Folder; empty when unknown.
QString GetDiskSpace(const QString &Folder);
// Available and total physical memory in bytes; false when the system does not tell.
bool GetMemoryStatus(qint64 &Available, qint64 &Total);

// Whether the server wants the client's own log; asked again at most every 15 seconds while active.
class TQ27ClientLoggingController
{
public:
    bool Active() const { return FActive; }
    // Switching on reads the server's answer first.
    void SetActive(bool New);
    bool NeedsRefresh() const;
    // Asks the server; failures are dropped.
    void Refresh();
    double LastRead() const { return FLastRead; }

private:
    bool FActive = false;
    double FLastRead = 0;
};
