#pragma once

// Declares TToolInfo, EAutoUpdateError, IAutoUpdateVaert, TAutoUpdateSystemVaert and TAutoUpdate.
//
// The client's self-update: the update catalog, the decision to update, the start of the updater
// (scripts/q27-autoupdate), the tidying up after it has restarted the client, and the installation of
// the outside tools listed in the catalog.

#include <functional>
#include <memory>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include "platform/Exception.h"

class QSettings;
class TKOVError;
class TSystemKlasse;

// One line of the catalog's "tools.txt".
struct TToolInfo
{
    QString Navn;
    QString Version;
    QString Pakke;
    QString Program;
    QString Operator = QStringLiteral("<>");
    QString Placering;
};

// A tool list or a release that cannot be read: a line with too few fields, a release part that is no
// whole number, or a required client version that cannot be read.
class EAutoUpdateError : public Exception
{
    Q27_EXCEPTION_CLASS(EAutoUpdateError)
public:
    using Exception::Exception;
};

// What the update needs of the log-on dialog, the system object and the program main.
class IAutoUpdateVaert
{
public:
    virtual ~IAutoUpdateVaert() = default;
    // Shows the question of Code with its texts; true when the user chose OK.
    virtual bool SpoergBruger(int Code, const QStringList &Tekster) = 0;
    // Shows a plain message.
    virtual void VisBesked(const QString &Tekst) = 0;
    // The updater has started: the program main skips its exit procedures.
    virtual void MarkerOpdateringStartet() = 0;
    // Asks the application to end.
    virtual void AfslutProgram() = 0;
    // The application is ending; the wait for the updater stops early.
    virtual bool VedAtAfslutte() const = 0;
    // Fetches a tool's package from Placering + Pakke and its signature from there + ".sig", unpacks
    // the package, once its signature is found good, into a new private folder and answers that folder,
    // which the caller removes; raises when the download or the unpacking fails, ESignatureError when
    // the signature is missing or does not match.
    virtual QString HentVaerktoej(const QString &Placering, const QString &Pakke) = 0;
    // Reports a finished client download to the server (through a service session when nobody is
    // logged on).
    virtual void LogDownload(const QDate &Dato1, const QTime &Tid1, const QDate &Dato2, const QTime &Tid2) = 0;
    // Reports the updater's failure text to the server through a service session.
    virtual void LogKlientFejl(const QString &Tekst) = 0;
};

// The update's services on the program's system object.
class TAutoUpdateSystemVaert final : public IAutoUpdateVaert
{
public:
    explicit TAutoUpdateSystemVaert(TSystemKlasse &System);

    bool SpoergBruger(int Code, const QStringList &Tekster) override;
    void VisBesked(const QString &Tekst) override;
    void MarkerOpdateringStartet() override;
    void AfslutProgram() override;
    bool VedAtAfslutte() const override;
    QString HentVaerktoej(const QString &Placering, const QString &Pakke) override;
    void LogDownload(const QDate &Dato1, const QTime &Tid1, const QDate &Dato2, const QTime &Tid2) override;
    void LogKlientFejl(const QString &Tekst) override;

private:
    TSystemKlasse &FSystem;
};

class TAutoUpdate
{
public:
    TAutoUpdate() = delete;

    // Error codes of the server's error-text table.
    static constexpr int IngenKatalogFejl = 1201057;
    static constexpr int HttpKatalogSpoergsmaal = 1201058;
    static constexpr int UpdaterFejl = 1201054;
    static constexpr int VaerktoejSpoergsmaal = 1201060;
    static constexpr int LiveEditorGeninstalleres = 1201063;

    static inline const QString UpdaterNavn = QStringLiteral("q27-autoupdate");
    static inline const QString NyUpdaterNavn = QStringLiteral("q27-autoupdateNY");
    static inline const QString LogNavn = QStringLiteral("AutoUpdate.log");
    static inline const QString LiveEditorNavn = QStringLiteral("Exstream LiveEditor");

    // The folder of the running program, unless one is set here (tests); empty restores it.
    static QString ProgramMappe();
    static void SetProgramMappe(const QString &Mappe);

    // The update catalog: "Q27.ini" beside the program, else the Tarvik settings; empty when neither
    // names one or reading fails.
    static QString LaesKatalog();
    static QString LaesKatalogFraIni();
    // The value of the user's Tarvik settings; the machine-wide ones count only when the user has none
    // at all.
    static QString LaesKatalogFraRegistry(const QString &VaerdiNavn);
    // A catalog whose first four characters are "http" in any case.
    static bool ErHttpKatalog(const QString &Katalog);
    // The built-in catalog on the production server of q27.conf.
    static QString IndbyggetKatalog();

    // "-autoupdate" mode: reads the required version from the catalog (the built-in one when none is
    // set) and hands it to Sammenlign, which raises the version conflict; "-autoupdate -test" shows the
    // catalog first and tells Sammenlign so. An unreadable or empty version file raises.
    using TSammenlignVersion = std::function<void(const QString &KraevetVersion, bool Test)>;
    static void TjekVersion(
        const QStringList &Argumenter, const TSammenlignVersion &Sammenlign, IAutoUpdateVaert &Vaert);

    // Starts the updater for Version and ends the program 1.5 s later through Vaert, which must live
    // that long; the error to show when there is no catalog (1201057) or the updater cannot be started
    // (1201054), else null.
    static std::unique_ptr<TKOVError> StartAutoUpdate(const QString &Version, IAutoUpdateVaert &Vaert);
    // The updater of the installation: the program folder's, else the installed scripts folder's
    // (<program folder>/../share/q27); empty when neither is a regular executable file.
    static QString FindUpdater();
    // Where the updater holds its lock while it runs.
    static QString UpdaterLaasFil();

    // After the updater restarted the client with "0": waits for the updater to end, installs the newer
    // updater it left and, for an HTTP catalog, reports the download.
    static void EfterOpdatering(IAutoUpdateVaert &Vaert);
    // Reports the dates and times of "AutoUpdate.log"; nothing when it is missing or unreadable.
    static void RapporterDownload(IAutoUpdateVaert &Vaert);
    // After a restart with an error number: sends the first line of "AutoUpdate.log".
    static void RapporterOpdateringsfejl(IAutoUpdateVaert &Vaert);

    // Installs the missing or outdated tools of the catalog (only Navn's, re-installed, when given);
    // nothing in a remote session.
    static void TjekVaerktoejer(const QString &Navn, IAutoUpdateVaert &Vaert);
    static QList<TToolInfo> LaesVaerktoejsliste();
    // The tools of the list that Tools (the "tools" group of the Brovander settings) asks to install.
    static QList<TToolInfo> ManglendeVaerktoejer(const QList<TToolInfo> &Liste, QSettings &Tools, const QString &Navn);
    // True when the installed release may stay under Operator.
    static bool SammenlignVersion(const QString &Installeret, const QString &Katalog, const QString &Operator);
    // True when Installeret is a later release than Katalog; false when either is no release number.
    static bool ErNyere(const QString &Installeret, const QString &Katalog);
    // Asks, fetches, checks and runs the tool's setup program; the release is recorded in Tools only
    // when the setup program ended successfully. A setup program (or, over HTTP, its package) whose
    // signature is missing or does not match is not run, and the user is told so. True when it was
    // recorded.
    static bool InstallerVaerktoej(const TToolInfo &Vaerktoej, QSettings &Tools, IAutoUpdateVaert &Vaert);
    // The setup program that may be started: a regular executable file inside Mappe, fetched, when over
    // HTTP, only from an HTTPS location; empty otherwise.
    static QString GodkendtSetupProgram(const QString &Mappe, const QString &Program, const QString &Placering);
    static void GeninstallerLiveEditor();

    // What of the embedded browser's runtime (from the system's packages) is missing, after saying so
    // on the program's error output; empty when all is there.
    static QString TjekBrowserRuntime();
};
