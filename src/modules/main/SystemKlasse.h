#pragma once

// The client's one system object: who is logged on, the current district and property, and the
// transport settings (endpoint, time-out, transport switch, the two session cookies) that the JSON
// transport reads and writes on any thread.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "controls/Q27StamoplysningerInterface.h"
#include "controls/Q27SystemInterface.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/Q27UserConfigController.h"
#include "platform/Exception.h"

class IHentStamoplysninger;
class ILaasEjendom;
class QWidget;
class TArkivFacadeCO;
class TBankdataFacadeCO;
class TBemerkningerFacadeCO;
class TBemerkninger2FacadeCO;
class TBestillingsModulFacadeCO;
class TCacheController;
class TKOVError;
class TKOVIntegerList;
class TFaktureringFacadeCO;
class TKOVObjectList;
class TKasseregistreringFacadeCO;
class TKontoplanFacadeCO;
class TKontoplanOvrigeFacadeCO;
class TKontoKoblingerFacadeCO;
class TKontrolFacadeCO;
class TEFakturaFacadeCO;
class TKursFacadeCO;
class TLagerEksportFacadeCO;
class TInstansLaas;
class TIntegrationFacadeCO;
class TBudgetFacadeCO;
class TMedlemsoplysningerStateCO;
class TMomsOpgoerelseFacadeCO;
class TNotaterFacadeCO;
class TOpgoerelseBillederFacadeCO;
class TOpgoerelseFacadeCO;
class TOpsaetningUdskrifterController;
class TOpsaetningFacadeCO;
class TPosteringerFacadeCO;
class TPrisgruppeFacadeCO;
class TQ27CorbaFacade;
class TReportGeneratorTestFacadeCO;
class TSidepanelFacadeCO;
class TOpgoerelseAdminFacadeCO;
class TDataoverforselFacadeCO;
class TSikkerhedFacadeCO;
class TStamoplysningerFacadeCO;
class TSupplerendeOplysningerFacadeCO;
class TUdlaesDebetKreditFacadeCO;
class TUdlaesFacadeCO;

// Exceptions declared with the system object.
class EVersionConflict : public Exception
{
    Q27_EXCEPTION_CLASS(EVersionConflict)
public:
    EVersionConflict(const QString &ProgramVersion, const QString &RequiredVersion);
    const QString &ProgramVersion() const { return FProgramVersion; }
    const QString &RequiredVersion() const { return FRequiredVersion; }

private:
    QString FProgramVersion;
    QString FRequiredVersion;
};

// The current property is locked by somebody else.
class EEjendomLaast : public Exception
{
    Q27_EXCEPTION_CLASS(EEjendomLaast)
public:
    using Exception::Exception;
};

// The session was re-created; the caller repeats its call once, unless the facade did already (Gentaget).
class EReconnected : public Exception
{
    Q27_EXCEPTION_CLASS(EReconnected)
public:
    using Exception::Exception;
    // The facade made the read once more on the new session, and the session was re-created under that too: no
    // caller repeats it again.
    bool Gentaget() const { return FGentaget; }
    void SetGentaget() { FGentaget = true; }

private:
    bool FGentaget = false;
};

// The server cannot be reached.
class ENoConnection : public Exception
{
    Q27_EXCEPTION_CLASS(ENoConnection)
public:
    using Exception::Exception;
};

// Unexpected failure while reconnecting.
class EUnknownReconnectError : public Exception
{
    Q27_EXCEPTION_CLASS(EUnknownReconnectError)
public:
    using Exception::Exception;
};

// A reconnect was asked for off the GUI thread, where no dialog can be shown.
class EWrongReconnectThread : public Exception
{
    Q27_EXCEPTION_CLASS(EWrongReconnectThread)
public:
    using Exception::Exception;
};

// The master-data operations of the controls (IQ27Stamoplysninger) go through its master-data facade;
// the product forms register with it and reach its error display and help (IQ27System).
class TSystemKlasse : public TKOVSystemKlasse, public IQ27Stamoplysninger, public IQ27System
{
    KOV_CLASS(TSystemKlasse, TKOVSystemKlasse)

public:
    TSystemKlasse();

    // The keep-alive notice: sent, and the current tick answered, once more than ten minutes have passed
    // since LastTick (an unsigned difference, so a wrapped counter measures right); else LastTick.
    quint32 KeepAlive(quint32 LastTick) override;
    // The millisecond tick counter KeepAlive reads; null restores the system's.
    using TTickSource = std::function<quint32()>;
    void SetTickSource(TTickSource Source);

    // Transport settings. Every accessor may be called from any thread.
    bool UseJson() const;
    void SetUseJson(bool Value);
    QString GetJsonUrl() const;
    void SetJsonUrl(const QString &Url);
    // Milliseconds; 0 is the HTTP client's own default, a negative value fails every call.
    int GetJsonTimeout() const;
    void SetJsonTimeout(int Milliseconds);
    QString GetSessionCookie() const;
    void SetSessionCookie(const QString &Value);
    QString GetRouteCookie() const;
    void SetRouteCookie(const QString &Value);
    // What a call sent under the session cookie Sent does to the cookies: set the session cookie to Session
    // (and the route cookie to Route, where given), only while the session cookie is still Sent, so that a
    // call that ends after another thread logged off or on does not bring back the session it went out
    // with. True when set.
    bool ReplaceSessionCookie(
        const QString &Sent, const QString &Session, const std::optional<QString> &Route = std::nullopt);

    // The client API endpoint of an environment: 2 production, 1 test, 0 local; any other leaves Url
    // empty. With UseRegistryOverride the value "Server" of the Tarvik settings replaces it unless
    // blank.
    void getMirtaUrl(int EnvType, bool UseRegistryOverride, QString &Url) const;

    // Run before the log-on dialog, without a session: the production endpoint, the transport switched
    // on, the call time-out from the server setting "q27.client.mirta.timeoutms" read through it, and
    // the transport's failure reports sent through the master-data facade from then on. A setting that
    // is no decimal integer, or a negative one, raises EConvertError and leaves the time-out as it was;
    // a failure of the question reaches the caller.
    void InitJsonTransport();

    // The master-data facade object, made on first use; the system object owns it and every facade below,
    // and a getter answers a pointer that does not own. A creation that fails reconnects and tries once
    // more; without success it raises "Ukendt fejl under forsøg på at connecte". Any thread may call it.
    // Each getter is defined with its facade's module.
    TStamoplysningerFacadeCO *stamoplysningerFacade();
    TSikkerhedFacadeCO *sikkerhedFacade();
    TOpsaetningFacadeCO *opsaetningFacade();
    TKontoplanFacadeCO *kontoplanFacade();
    TKontoplanOvrigeFacadeCO *kontoplanOvrigeFacade();
    TSidepanelFacadeCO *sidepanelFacade();
    TOpgoerelseAdminFacadeCO *opgoerelseAdminFacade();
    TDataoverforselFacadeCO *DataoverforselFacade();
    TOpgoerelseFacadeCO *opgoerelseFacade();
    TBestillingsModulFacadeCO *bestillingsModulFacade();
    TFaktureringFacadeCO *faktureringFacade();
    TOpgoerelseBillederFacadeCO *opgoerelseBillederFacade();
    TPosteringerFacadeCO *posteringerFacade();
    // The account-links facade (links, their detail lines and the registrations they derive).
    TKontoKoblingerFacadeCO *kontokoblingerFacade();
    // The voucher-archive facade (the voucher search).
    TArkivFacadeCO *arkivFacade();
    // The bank-data facade (import filters and set-ups, account relations, bank-data links and their rules).
    TBankdataFacadeCO *bankdataFacade();
    TBemerkningerFacadeCO *bemerkningerFacade();
    TBemerkninger2FacadeCO *bemerkninger2Facade();
    // The controls facade (outcomes of a picture's controls and their acceptance, limits, definitions, copies).
    TKontrolFacadeCO *kontrolFacade();
    TEFakturaFacadeCO *efakturaFacade();
    // The notes facade (save, accept, find, list and delete notes, withdraw acceptances).
    TNotaterFacadeCO *notatFacade();
    TSupplerendeOplysningerFacadeCO *supplerendeOplysningerFacade();
    // The securities-quote facade (securities and their quotes, a currency's exchange rate).
    TKursFacadeCO *KursFacade();
    // The stock-export facade (a property's stock lines at a date and their transfer to the budget follow-up).
    TLagerEksportFacadeCO *lagerEksportFacade();
    // The integration facade (integration users' log-on and files, service checks, work time); no screen calls it.
    TIntegrationFacadeCO *IntegrationFacade();
    // The budget facade (every budget screen's calls to the budget server module).
    TBudgetFacadeCO *BudgetFacade();
    // The VAT-statement facade (VAT texts and terms, VAT returns, their lock and transfer, receipts).
    TMomsOpgoerelseFacadeCO *momsOpgoerelseFacade();
    // The report-generator facade (the test run of a printout).
    TReportGeneratorTestFacadeCO *ReportGeneratorFacade();
    // The data-export facades (export filters, templates, the export record and the runs; the debit/credit
    // export's account intervals and runs).
    TUdlaesFacadeCO *udlaesFacade();
    TUdlaesDebetKreditFacadeCO *udlaesDebetKreditFacade();
    // The cash-book facade is shared with the background save thread: a caller holds it for the length of
    // its call. The last share is given back on the GUI thread.
    std::shared_ptr<TKasseregistreringFacadeCO> kasseregistreringFacade();
    // The price-groups facade, shared in the same way: the price-group and posting-rule grids call it on
    // their list threads while a reconnect may clear the facades on the GUI thread.
    std::shared_ptr<TPrisgruppeFacadeCO> prisgruppeFacade();
    // The cache of the combined save-and-recalculate call, made on first read; the system object owns it.
    // A change of the current member empties it: its answer belongs to the property it was made for.
    // Defined with the statement pictures' combined call.
    TCacheController *CacheController();
    // The print-template controller of invoicing, made on first use and kept until the system object goes
    // (its report, data sets, current template and PDF files live across the screens). Defined with it.
    TOpsaetningUdskrifterController *udskriftController();
    // Lets the facade objects go; the next read makes new ones (before a new session). A reconnect clears them
    // while a screen's call may still hold one, to repeat through it: the facades hold no state of their own
    // and go through the system object's transport, so the ones let go stay usable until the system object
    // ends.
    void ClearFacades();
    // Whether the server wants the client's own log.
    TQ27ClientLoggingController &clientLoggingController() { return FClientLoggingController; }

    // IQ27Stamoplysninger. The date as a date-time number; 0 (no date) when the program closes during
    // a failed call. A server date outside the calendar raises EConvertError.
    double getCurrentDate() override;
    void hentHyperlinkTilHjaelp(int HelpContext, QString &Address) override;

    // Opens a new global session (a time-out session of 300 seconds WithTimeOut) from the identity
    // log-on's URL and verifier when both are set, else from UserName and PassWord, and checks the
    // version unless that was done since the last log-on. The transport runs it when the server hands
    // out another session. Raises what the session start raises. An installed handler replaces the
    // session start (tests).
    virtual void Connect(bool WithTimeOut);
    // The server handed out another session (it restarted, or the session ran out): a new session, in
    // which the client is registered and the current property opened again, as the no-connection
    // dialog does. Off the GUI thread only the session is opened; the rest is left to
    // GenaabnVentendeEjendom, which the next call of the GUI thread runs first. A failure to re-open
    // leaves the session as it is.
    void ForbindIgen();
    // Registers the client with a session opened anew and opens the current property in it again (the
    // new session holds neither); EEjendomLaast when another user has locked the property meanwhile.
    void GenaabnEjendom();
    // Run by GenaabnEjendom on the GUI thread once the new session holds the current property, for what a
    // screen above had told the old session (the statement's open picture); the module installs it at
    // start-up. What it raises fails the re-opening.
    using TEfterGenaabning = std::function<void()>;
    static void SetEfterGenaabning(TEfterGenaabning Hook);
    // GUI thread: GenaabnEjendom, once, when a session opened on another thread waits for it. A failure
    // is not raised: the calls that follow meet the server's refusal.
    void GenaabnVentendeEjendom();
    using TConnectHandler = std::function<void(TSystemKlasse *Self, bool WithTimeOut)>;
    void SetConnectHandler(TConnectHandler Handler);

    // The identity log-on's token: the URL that carries it and the verifier that proves it.
    const QString &identitetsUrl() const { return FIdentitetsUrl; }
    void SetidentitetsUrl(const QString &Value) { FIdentitetsUrl = Value; }
    const QString &identitetsVerifier() const { return FIdentitetsVerifier; }
    void SetidentitetsVerifier(const QString &Value) { FIdentitetsVerifier = Value; }

    // The version check. versionTjekket: checked since the last log-on or reconnect start, so Connect
    // skips it. CheckVersion asks the server for the required version and compares; a version part
    // that is no number raises EConvertError.
    bool versionTjekket() const { return FVersionTjekket; }
    void SetversionTjekket(bool Value) { FVersionTjekket = Value; }
    void CheckVersion();
    // Raises EVersionConflict when the program's version differs from Required; a required fourth
    // number 0 accepts any build, and the environment's BYPASS_VERSION_CONFLICT=TRUE accepts anything.
    // With the arguments -autoupdate -test it shows both versions instead of comparing.
    void CompareVersion(const QString &Required);
    // As above with the program's arguments (without the program name) given.
    void CompareVersion(const QString &Required, const QStringList &Arguments);
    // The program's own version: the application's, else the build's.
    static QString ProgramVersion();

    // A reconnect met a version conflict, and the version the server requires.
    bool versionskonflikt() const { return FVersionskonflikt; }
    const QString &kraevetVersion() const { return FKraevetVersion; }
    // Start the client update at once on such a conflict (default); screens switch it off around their
    // own work.
    bool opdaterVedKonflikt() const override { return FOpdaterVedKonflikt; }
    void SetopdaterVedKonflikt(bool Value) override { FOpdaterVedKonflikt = Value; }
    // The program is ending.
    bool programAfsluttes() const { return FProgramAfsluttes; }
    void SetprogramAfsluttes(bool Value) { FProgramAfsluttes = Value; }

    // Starts the client update to Version (empty: kraevetVersion). Null when it started (the program
    // then waits for its end); else the error, owned by the caller, after the no-connection dialog
    // gave the user the chance to go on with this version.
    TKOVError *RunAutoUpdate(const QString &Version);
    // What starts the client update: null when it started, else the error. The update unit installs it.
    using TAutoUpdateStarter = std::function<TKOVError *(const QString &Version, bool Konflikt)>;
    static void SetAutoUpdateStarter(TAutoUpdateStarter Starter);
    // Starts the client update through the installed starter: null when it started, else the error
    // (1201057 without a starter), owned by the caller.
    static TKOVError *StartAutoUpdate(const QString &Version, bool Konflikt);

    // The no-connection dialog, modal; true when it re-established the session. On the GUI thread only
    // (else EWrongReconnectThread); while another one is open it waits for that to close and answers as
    // it did. Without an installed dialog the session stays lost (false).
    bool ShowNoConnectionDialog();
    // The screen library installs the dialog at start-up, because the ground does not know screens:
    // AttemptRunning tells whether the dialog's own attempt is under way, Show runs it modally.
    struct TNoConnectionDialog
    {
        std::function<bool()> AttemptRunning;
        std::function<bool(TSystemKlasse &Self, QWidget *Owner)> Show;
    };
    static void SetNoConnectionDialog(TNoConnectionDialog Dialog);
    // Whether "Ingen forbindelse" stands, waiting for the user (no idle step runs meanwhile).
    static bool NoConnectionDialogShown();
    // The window the dialog belongs to; null leaves it without an owner.
    void SetHovedvindue(QWidget *Window);
    QWidget *Hovedvindue() const;
    // Run after the dialog re-opened the current member, so the main window's caption follows.
    using TTitelOpdatering = std::function<void()>;
    void SetTitelOpdatering(TTitelOpdatering Opdatering) { FTitelOpdatering = std::move(Opdatering); }
    void OpdaterHovedvindueTitel();

    // False when another instance of the program runs in this user session: a lock file named after
    // MutexName in the user's runtime folder, held until the system object goes.
    bool CheckSingleInstance(const QString &MutexName);

    // What the failure report names.
    int aktuelKredsnr() const override { return FAktuelKredsnr; }
    void SetAktuelKredsnr(int KredsNr) { FAktuelKredsnr = KredsNr; }
    int aktuelEjendomsNummer() const { return FAktuelEjendomsNummer; }
    // The current member (selected property) by its property and system number.
    bool HarAktueltMedlem() const override { return FHarAktueltMedlem; }
    int aktueltMedlemSystemNummer() const { return FAktueltMedlemSystemNummer; }
    void SetAktuelEjendom(int EjendomsNummer, int SystemNummer);
    void ClearAktueltMedlem();

    // The current member; null when no property is selected. The setter takes over the caller's
    // reference, releases the previous member and, for a member, copies its chart of accounts,
    // district and area flags; null copies nothing.
    TMedlemsoplysningerStateCO *aktueltMedlem() const { return FAktueltMedlem; }
    void SetaktueltMedlem(TMedlemsoplysningerStateCO *Value);
    int aktuelKontoplan() const { return FAktuelKontoplan; }
    void SetaktuelKontoplan(int Value) { FAktuelKontoplan = Value; }
    // The current property is open for reading only.
    bool readAdgang() const override { return FReadAdgang; }
    void SetreadAdgang(bool Value) { FReadAdgang = Value; }
    // The period of the chosen task, as the integer form of its dates.
    int opgaveValgFradato() const { return FOpgaveValgFradato; }
    void SetopgaveValgFradato(int Value) { FOpgaveValgFradato = Value; }
    int opgaveValgTildato() const { return FOpgaveValgTildato; }
    void SetopgaveValgTildato(int Value) { FOpgaveValgTildato = Value; }
    // The last task period and the date the accounts are reconciled until, in the same integer form.
    int opgaveValgSidsteFradato() const { return FOpgaveValgSidsteFradato; }
    void SetopgaveValgSidsteFradato(int Value) { FOpgaveValgSidsteFradato = Value; }
    int opgaveValgSidsteTildato() const { return FOpgaveValgSidsteTildato; }
    void SetopgaveValgSidsteTildato(int Value) { FOpgaveValgSidsteTildato = Value; }
    int opgaveValgAfstemtTil() const { return FOpgaveValgAfstemtTil; }
    void SetopgaveValgAfstemtTil(int Value) { FOpgaveValgAfstemtTil = Value; }
    // The chosen task and which of its parts (VAT, tax, operations, liquidity) it covers.
    short opgaveValgValgtOpgave() const { return FOpgaveValgValgtOpgave; }
    void SetopgaveValgValgtOpgave(short Value) { FOpgaveValgValgtOpgave = Value; }
    bool opgaveValgSpecifikationMoms() const { return FOpgaveValgSpecifikationMoms; }
    void SetopgaveValgSpecifikationMoms(bool Value) { FOpgaveValgSpecifikationMoms = Value; }
    bool opgaveValgSpecifikationSkat() const { return FOpgaveValgSpecifikationSkat; }
    void SetopgaveValgSpecifikationSkat(bool Value) { FOpgaveValgSpecifikationSkat = Value; }
    bool opgaveValgSpecifikationDrift() const { return FOpgaveValgSpecifikationDrift; }
    void SetopgaveValgSpecifikationDrift(bool Value) { FOpgaveValgSpecifikationDrift = Value; }
    bool opgaveValgSpecifikationLikv() const { return FOpgaveValgSpecifikationLikv; }
    void SetopgaveValgSpecifikationLikv(bool Value) { FOpgaveValgSpecifikationLikv = Value; }
    // What the budget screens hand over to each other: the current budget version.
    bool aktuelBudgetVersionNrOverfoert() const { return FAktuelBudgetVersionNrOverfoert; }
    void SetaktuelBudgetVersionNrOverfoert(bool Value) { FAktuelBudgetVersionNrOverfoert = Value; }
    int aktuelBudgetVersionNr() const { return FAktuelBudgetVersionNr; }
    void SetaktuelBudgetVersionNr(int Value) { FAktuelBudgetVersionNr = Value; }
    const QString &aktuelBudgetVersionNavn() const { return FAktuelBudgetVersionNavn; }
    void SetaktuelBudgetVersionNavn(const QString &Value) { FAktuelBudgetVersionNavn = Value; }
    // The master-data screens' hand-over flag.
    bool resetVirksomhedsForm() const { return FResetVirksomhedsForm; }
    void SetresetVirksomhedsForm(bool Value) { FResetVirksomhedsForm = Value; }
    // The report-generator version in use.
    int ReportVersion() const { return FReportVersion; }
    void SetReportVersion(int Value) { FReportVersion = Value; }
    // The line limit of data-transfer deliveries.
    int dataoverforselLeveranceMaxLinier() const { return FDataoverforselLeveranceMaxLinier; }
    void SetdataoverforselLeveranceMaxLinier(int Value) { FDataoverforselLeveranceMaxLinier = Value; }

    // The field-skip settings of cash-book entry and of invoice entry, fetched through the setup facade
    // for the current district and member on the first read and kept; with no district (negative) the
    // kept value, possibly null, is answered. The system object owns the lists; a setter releases the
    // old list with its elements and keeps the new one.
    TKOVObjectList *kasseregistreringOverspringsOplysninger();
    void SetkasseregistreringOverspringsOplysninger(TKOVObjectList *Value);
    TKOVObjectList *faktureringOverspringsOplysninger();
    void SetfaktureringOverspringsOplysninger(TKOVObjectList *Value);

    // The session was opened by the identity log-on. A password log-on opens every area (full access);
    // an identity log-on opens none until a member is selected.
    bool identitetsLogon() const { return FIdentitetsLogon; }
    void SetIdentityMode(bool Identity);
    // False when the file "UnBundledCall.txt" lies in the program's folder.
    static bool BundledCallsEnabled();

    // No property has been opened since the start.
    bool first() const { return FFirst; }
    void Setfirst(bool Value) { FFirst = Value; }
    // The text of the last lock of a property: who holds it when the lock was refused.
    const QString &laasTekst() const { return FLaasTekst; }

    // True when one of the requested areas is open for the current member, or when the log-on turned
    // the area checks off (full access). Both invoicing slots follow adgangTilFakturering.
    bool HasAccess(bool Fakturering, bool Fakturering2, bool Bogholderi, bool Okonomi, bool Regnskab) const;
    void SetFuldAdgang(bool Value) { FFuldAdgang = Value; }

    // Makes the property current and locks it on the server; EjendomsNummer -1 drops the current
    // property and releases its lock. An unknown property (error 1201033) leaves the current member;
    // VisFejl shows the errors. EReconnected passes to the caller, who calls once more.
    void OpenMember(int KredsNummer, int EjendomsNummer, bool VisFejl);
    // Facades OpenMember fetches and locks through in place of the system object's own (tests); the
    // system object does not own them. Null restores its own.
    void SetMedlemFacader(IHentStamoplysninger *Stamoplysninger, ILaasEjendom *Sikkerhed);

    // Who is logged on, as the log-on answer reports it.
    // The user type; a system administrator works as type 10.
    int aktuelBrugertype() const override { return FAktuelBrugertype; }
    void SetaktuelBrugertype(int Value) { FAktuelBrugertype = Value; }
    // The last log-on was a system administrator's.
    bool systemAdministrator() const { return FSystemAdministrator; }
    void SetsystemAdministrator(bool Value) { FSystemAdministrator = Value; }
    // A user name of 8 characters, or a user type from 400 to 440.
    bool aktuelBrugerErFagkonsulent() const;
    const QString &aktuelBrugerEmail() const { return FAktuelBrugerEmail; }
    void SetaktuelBrugerEmail(const QString &Value) { FAktuelBrugerEmail = Value; }
    // The user's own district: the first district selected after start; -1 before.
    int aktuelBrugerKredsNr() const { return FAktuelBrugerKredsNr; }
    const QString &aktuelKredsID() const { return FAktuelKredsID; }
    void SetaktuelKredsID(const QString &Value) { FAktuelKredsID = Value; }
    const QString &aktuelKredsIDLandmand() const { return FAktuelKredsIDLandmand; }
    void SetaktuelKredsIDLandmand(const QString &Value) { FAktuelKredsIDLandmand = Value; }
    int antalEjendomsLegaliseringer() const { return FAntalEjendomsLegaliseringer; }
    void SetantalEjendomsLegaliseringer(int Value) { FAntalEjendomsLegaliseringer = Value; }
    bool demoBruger() const { return FDemoBruger; }
    void SetdemoBruger(bool Value) { FDemoBruger = Value; }
    // The property the server proposed at the last log-on; 0 for none.
    int logonEjendom() const { return FLogonEjendom; }
    void SetlogonEjendom(int Value) { FLogonEjendom = Value; }
    // The text the server gave for the last client-update log; sent after the next session start.
    const QString &downloadLogId() const { return FDownloadLogId; }
    void SetdownloadLogId(const QString &Value) { FDownloadLogId = Value; }
    // The forms show their toolbar.
    bool visToolbar() const override { return FVisToolbar; }
    void SetvisToolbar(bool Value) { FVisToolbar = Value; }
    void SetVisToolbar(bool Value) override { FVisToolbar = Value; }
    // Saves the setting through the setup facade for the current property.
    void GemVisToolbar(bool Value) override;
    // A client update has started.
    bool QuittingForClientUpdate() const override { return FOpdateringStartet; }
    bool ClientUpdatePending() const override { return FVersionskonflikt; }
    bool ReconnectSession() override { return Reconnect(); }
    void StartPendingClientUpdate() override;
    // The own districts of user types 10 and 12: elsewhere those users may only read.
    const TKOVIntegerList &egneKredseKOV() const override { return *FEgneKredseKOV; }
    const TKOVIntegerList &egneKredseZJ() const override { return *FEgneKredseZJ; }

    // Leaves the current member (without touching its server lock) and makes KredsNr the current
    // district; the first call fixes aktuelBrugerKredsNr. A user of type 10 or 12 outside his own
    // districts gets read access only; otherwise readAdgang stays as it was.
    void SelectKreds(int KredsNr, int Kontoplan);

    bool LoggetPaa() const { return FLoggetPaa; }
    void SetLoggetPaa(bool Value) { FLoggetPaa = Value; }

    // The program is being closed, or a client update has started: the facade helpers then return
    // without raising.
    bool vedAtAfslutte() const { return FVedAtAfslutte; }
    void SetvedAtAfslutte(bool Value);
    bool opdateringStartet() const { return FOpdateringStartet; }
    void SetopdateringStartet(bool Value);

    // What a worker thread may ask without touching the system object, which the GUI thread can free
    // meanwhile: there is none, it is going, or the program closes or updates; a client update waits.
    static bool ClosingForWorkers();
    static bool ClientUpdatePendingForWorkers();
    // Hands this object's state to the workers' view when it is the current system object.
    void PublishWorkerState() const;

    // Re-establishes the session after a lost connection: releases the facade objects and runs the
    // no-connection dialog; true when a new session was made. A version conflict records the required
    // version (and starts the update when opdaterVedKonflikt) and answers false, as do a locked property
    // and a failed session start; EWrongReconnectThread passes on; any other failure raises
    // EUnknownReconnectError unless the program is ending. An installed handler replaces all this on
    // the GUI thread (tests); off it the call raises EWrongReconnectThread.
    virtual bool Reconnect();
    using TReconnectHandler = std::function<bool(TSystemKlasse *Self)>;
    void SetReconnectHandler(TReconnectHandler Handler);

    // The session of the service account, for the server calls made while nobody is logged on (error
    // texts, help). It is a time-out session opened with the account of q27.conf; the user's UserName
    // and PassWord stay as they are. Raises what the session start raises.
    void ConnectServiceUser();
    // Closes the global session: unless KeepServerSession the user is logged off on the server first;
    // the session is then released and nobody is logged on, also when the release fails.
    void Disconnect(bool KeepServerSession);

    // Error texts. Codes 1001-1003 get the transport's texts and codes above 1,000,000 the server's
    // text of their area (Code = 1,000,000 + area * 1000 + number), fetched once per area; the newest
    // product form may adjust the error first. No code is left without a text; the "%s" places are
    // filled from AdditionalText. A failing fetch of an area passes to the caller and is tried again
    // next time.
    void GetErrorText(TKOVError *Error) override;
    void GetServerErrorText(int Code, QString &Text);
    // Text with its "%s" places filled by the lines of AdditionalText in order; places without a line
    // stay, and a line's own text is never taken for a place.
    static void FillPlaceholders(const TKOVError *Error, QString &Text);
    // Forgets the fetched error texts; the next lookup of an area fetches it again.
    void ClearErrorTextCache();

    // The newest product form shows the error in its error panel when it can, except a question (style
    // bit 0x20), which always gets a message box; answers 0 then, else the box's button id.
    int ShowError(TKOVError *Error, QWidget *Control) override;
    bool MuligvisGemt(const TKOVError *Error) const override;
    std::uint64_t AendringerSendt() const override;
    bool GentagetEfterGenforbindelse(const Exception &E) const override;
    // Beeps and shows the error in a box, past the forms' panels.
    int ShowErrorDirect(TKOVError *Error);
    // Style 0 becomes 48; a Text with "|" opens the details box; otherwise a task-modal message box.
    int ShowMessageBox(TKOVError *Error) override;

    // The open product forms, newest last.
    void RegisterForm(TfrmQ27 *Form) override;
    void UnregisterForm(TfrmQ27 *Form) override;
    const QList<TfrmQ27 *> &registreredeForme() const { return FRegistreredeForme; }

    // Help. ShowFormHelp shows the help of the form's focused control, or of the nearest control above
    // it that has a help context (a grid's in-cell editor counts as its grid), else of the form.
    // ShowHelp opens the help page of a context, through a service session when nobody is logged on.
    void ShowFormHelp(TfrmQ27 *Form) override;
    void ShowHelp(int HelpContext) override;
    // True, with Control replaced by its grid, when Control is a grid's in-cell editor.
    static bool GetHelpControl(QWidget *&Control);
    // A kind of in-cell editor: the grid of Control when Control is an editor of that kind and has a
    // grid, else null. The grid units register their editor kinds; GetHelpControl asks them in the
    // order registered.
    using TGridEditorKind = std::function<QWidget *(QWidget *Control)>;
    static void RegisterGridEditorKind(TGridEditorKind Kind);

protected:
    ~TSystemKlasse() override;

private:
    TQ27CorbaFacade *GetFacade(TQ27CorbaFacade *&Field, const TKOVClass *FacadeClass);
    // ClearFacades, then frees the facades let go before (when the system object ends).
    void FrigivAfloesteFacader();
    // A facade that worker threads share, made as GetFacade makes one; its last share is given back on the
    // GUI thread.
    std::shared_ptr<TQ27CorbaFacade> GetSharedFacade(
        std::shared_ptr<TQ27CorbaFacade> &Field, const TKOVClass *FacadeClass);
    // The failure report of a call, sent through the master-data facade.
    void SendErrorReport(const QString &Report);

    mutable std::mutex FTransportLock;
    int FBrugJson = 1;
    int FJsonTimeout = 50000;
    QString FJsonUrl;
    QString FSessionCookie;
    QString FRouteCookie;

    TConnectHandler FConnectHandler;
    TReconnectHandler FReconnectHandler;
    TTickSource FTickSource;
    // Opens the global session through Open, which calls the session broker; a failure to reach it
    // becomes the framework's session error.
    void OpenSession(const std::function<void()> &Open);

    QString FIdentitetsUrl;
    QString FIdentitetsVerifier;
    bool FVersionTjekket = false;
    bool FVersionskonflikt = false;
    QString FKraevetVersion;
    bool FOpdaterVedKonflikt = true;
    std::atomic<bool> FProgramAfsluttes{false};
    QPointer<QWidget> FHovedvindue;
    TTitelOpdatering FTitelOpdatering;
    std::unique_ptr<TInstansLaas> FInstansLaas;
    std::atomic<bool> FVedAtAfslutte{false};
    std::atomic<bool> FOpdateringStartet{false};

    // Read by the failure report of calls on any thread.
    std::atomic<int> FAktuelKredsnr{0};
    std::atomic<int> FAktuelEjendomsNummer{0};
    std::atomic<int> FAktueltMedlemSystemNummer{-1};
    std::atomic<bool> FHarAktueltMedlem{false};
    bool FLoggetPaa = false;

    int FAktuelBrugertype = 10;
    bool FSystemAdministrator = false;
    QString FAktuelBrugerEmail;
    int FAktuelBrugerKredsNr = -1;
    QString FAktuelKredsID;
    QString FAktuelKredsIDLandmand;
    int FAntalEjendomsLegaliseringer = 0;
    bool FDemoBruger = false;
    int FLogonEjendom = 0;
    QString FDownloadLogId;
    bool FVisToolbar = false;
    std::unique_ptr<TKOVIntegerList> FEgneKredseKOV;
    std::unique_ptr<TKOVIntegerList> FEgneKredseZJ;

    TMedlemsoplysningerStateCO *FAktueltMedlem = nullptr;
    int FAktuelKontoplan = 1;
    bool FReadAdgang = false;
    int FOpgaveValgFradato = 0;
    int FOpgaveValgTildato = 0;
    int FOpgaveValgSidsteFradato = 0;
    int FOpgaveValgSidsteTildato = 0;
    int FOpgaveValgAfstemtTil = 0;
    short FOpgaveValgValgtOpgave = 0;
    bool FOpgaveValgSpecifikationMoms = false;
    bool FOpgaveValgSpecifikationSkat = false;
    bool FOpgaveValgSpecifikationDrift = false;
    bool FOpgaveValgSpecifikationLikv = false;
    bool FAktuelBudgetVersionNrOverfoert = false;
    int FAktuelBudgetVersionNr = 0;
    QString FAktuelBudgetVersionNavn;
    bool FResetVirksomhedsForm = false;
    int FReportVersion = 0;
    int FDataoverforselLeveranceMaxLinier = 50;
    TKOVObjectList *FKasseregistreringOverspringsOplysninger = nullptr;
    TKOVObjectList *FFaktureringOverspringsOplysninger = nullptr;
    // The field-skip list of Kind (1 cash-book entry, 2 invoice entry) into Field.
    TKOVObjectList *OverspringsOplysninger(TKOVObjectList *&Field, int Kind);
    bool FIdentitetsLogon = false;
    bool FFirst = true;
    QString FLaasTekst;
    bool FFuldAdgang = false;
    bool FAdgangFakturering = false;
    bool FAdgangFakturering2 = false;
    bool FAdgangBogholderi = false;
    bool FAdgangOkonomi = false;
    bool FAdgangRegnskab = false;
    IHentStamoplysninger *FStamoplysninger = nullptr;
    ILaasEjendom *FSikkerhed = nullptr;

    // Guards the facade fields; recursive because a reconnect during a creation releases the facades.
    std::recursive_mutex FFacadeLock;
    TQ27CorbaFacade *FStamoplysningerFacade = nullptr;
    TQ27CorbaFacade *FSikkerhedFacade = nullptr;
    TQ27CorbaFacade *FOpsaetningFacade = nullptr;
    TQ27CorbaFacade *FKontoplanFacade = nullptr;
    TQ27CorbaFacade *FKontoplanOvrigeFacade = nullptr;
    TQ27CorbaFacade *FSidepanelFacade = nullptr;
    TQ27CorbaFacade *FOpgoerelseAdminFacade = nullptr;
    TQ27CorbaFacade *FDataoverforselFacade = nullptr;
    TQ27CorbaFacade *FOpgoerelseFacade = nullptr;
    TQ27CorbaFacade *FBestillingsModulFacade = nullptr;
    TQ27CorbaFacade *FFaktureringFacade = nullptr;
    TQ27CorbaFacade *FOpgoerelseBillederFacade = nullptr;
    TQ27CorbaFacade *FPosteringerFacade = nullptr;
    TQ27CorbaFacade *FKontokoblingerFacade = nullptr;
    TQ27CorbaFacade *FArkivFacade = nullptr;
    TQ27CorbaFacade *FBankdataFacade = nullptr;
    TQ27CorbaFacade *FBemerkningerFacade = nullptr;
    TQ27CorbaFacade *FBemerkninger2Facade = nullptr;
    TQ27CorbaFacade *FKontrolFacade = nullptr;
    TQ27CorbaFacade *FEFakturaFacade = nullptr;
    TQ27CorbaFacade *FNotatFacade = nullptr;
    TQ27CorbaFacade *FSupplerendeOplysningerFacade = nullptr;
    TQ27CorbaFacade *FKursFacade = nullptr;
    TQ27CorbaFacade *FLagerEksportFacade = nullptr;
    TQ27CorbaFacade *FIntegrationFacade = nullptr;
    TQ27CorbaFacade *FBudgetFacade = nullptr;
    TQ27CorbaFacade *FMomsOpgoerelseFacade = nullptr;
    TQ27CorbaFacade *FReportGeneratorFacade = nullptr;
    TQ27CorbaFacade *FUdlaesFacade = nullptr;
    TQ27CorbaFacade *FUdlaesDebetKreditFacade = nullptr;
    std::shared_ptr<TQ27CorbaFacade> FKasseregistreringFacade;
    std::shared_ptr<TQ27CorbaFacade> FPrisgruppeFacade;
    // The facades ClearFacades let go, freed with the system object.
    std::vector<TQ27CorbaFacade *> FAfloesteFacader;
    std::vector<std::shared_ptr<TQ27CorbaFacade>> FAfloesteDelteFacader;
    // Deletes the cache through the function of its creator (the statement pictures), who knows its class:
    // the system object knows only its name.
    struct TCacheControllerDeleter
    {
        void (*Delete)(TCacheController *Cache);
        void operator()(TCacheController *Cache) const { Delete(Cache); }
    };
    std::unique_ptr<TCacheController, TCacheControllerDeleter> FCacheController;
    struct TUdskriftControllerDeleter
    {
        void (*Delete)(TOpsaetningUdskrifterController *Controller);
        void operator()(TOpsaetningUdskrifterController *Controller) const { Delete(Controller); }
    };
    std::unique_ptr<TOpsaetningUdskrifterController, TUdskriftControllerDeleter> FUdskriftController;
    TQ27ClientLoggingController FClientLoggingController;
    // InitJsonTransport pointed the transport's failure report at this object.
    bool FSenderInstalled = false;

    // Opens the service account's session; also what Connect does while the service session is open.
    void OpenServiceSession();
    QList<TfrmQ27 *> FRegistreredeForme;
    // The fetched error-text lines per area; the master-data facade may clear them on any thread.
    std::mutex FFejltekstLock;
    QMap<int, TKOVObjectList *> FFejltekstCache;
    std::atomic<bool> FServiceSession{false};
    // A session opened on a worker thread waits for the GUI thread to re-open the property in it.
    std::atomic<bool> FEjendomVenter{false};
    // GUI thread: the property is being re-opened in a new session.
    bool FGenaabner = false;
};

// The program's system object; null before the program main has made it and after it is freed.
TSystemKlasse *SystemKlasse();
// Stores the system object in this global and in the framework's (SetSystemObject).
void SetSystemKlasse(TSystemKlasse *Obj);
// A screen's close rule: it stays open while Klar answers false, unless the program is ending (Klar is then not
// asked).
bool SkaermMaaLukkes(const std::function<bool()> &Klar);
