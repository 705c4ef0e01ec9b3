// TSystemKlasse: the global server session (opened from the log-on or the service account, closed, and
// re-established through the no-connection dialog after a lost connection), the version check against
// the server's required version, the keep-alive notice and the single-instance lock.

#include <array>
#include <chrono>
#include <memory>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>

#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/InstansLaas.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/Q27Config.h"

namespace {

// A time-out session ends on the server by itself after this many seconds without a call.
constexpr int kSessionTimeOut = 300;
// The framework's error of a session that could not be opened.
constexpr int kSessionError = 50;
// The error of a client update that could not be started.
constexpr int kOpdateringIkkeStartet = 1201057;
// Milliseconds without a keep-alive notice before the next is sent.
constexpr quint32 kKeepAliveInterval = 600000;

// True while a no-connection dialog is open; only the GUI thread touches it.
bool gIngenForbindelseVises = false;

TSystemKlasse::TAutoUpdateStarter &AutoUpdateStarter()
{
    static TSystemKlasse::TAutoUpdateStarter starter;
    return starter;
}

TSystemKlasse::TEfterGenaabning &EfterGenaabning()
{
    static TSystemKlasse::TEfterGenaabning hook;
    return hook;
}

TSystemKlasse::TNoConnectionDialog &NoConnectionDialog()
{
    static TSystemKlasse::TNoConnectionDialog dialog;
    return dialog;
}

// The hourglass for the length of a session start, restored however it ends.
class TVenteMarkoer
{
public:
    TVenteMarkoer()
        : FAktiv(qobject_cast<QApplication *>(QCoreApplication::instance()) && OnGuiThread())
    {
        if (FAktiv)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TVenteMarkoer()
    {
        if (FAktiv)
            QApplication::restoreOverrideCursor();
    }
    TVenteMarkoer(const TVenteMarkoer &) = delete;
    TVenteMarkoer &operator=(const TVenteMarkoer &) = delete;

private:
    bool FAktiv;
};

// The four numbers of a version text: each step takes the text before the first dot and drops it and
// the dot; once no dot is left the rest stands for every remaining number.
std::array<int, 4> VersionParts(const QString &Version)
{
    std::array<int, 4> parts{};
    QString rest = Version;
    for (int &part : parts) {
        const qsizetype dot = rest.indexOf(QLatin1Char('.'));
        const QString text = dot < 0 ? rest : rest.left(dot);
        if (dot >= 0)
            rest = rest.mid(dot + 1);
        bool ok = false;
        part = text.trimmed().toInt(&ok, 10);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return parts;
}

// The system's millisecond tick counter: the monotonic clock, which counts from the machine's start.
quint32 SystemTick()
{
    const auto siden = std::chrono::steady_clock::now().time_since_epoch();
    return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(siden).count());
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The global session

void TSystemKlasse::SetConnectHandler(TConnectHandler Handler)
{
    std::lock_guard guard(FTransportLock);
    FConnectHandler = std::move(Handler);
}

void TSystemKlasse::OpenSession(const std::function<void()> &Open)
{
    SetLoggetPaa(false);
    ClearFacades();
    try {
        Open();
    } catch (const EInvalidStateException &) {
        throw;
    } catch (const EKOVException &) {
        throw;
    } catch (const Exception &E) {
        std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), kSessionError, QString()));
        throw EKOVException(E.Message(), error.get());
    }
    SetLoggetPaa(true);
}

void TSystemKlasse::Connect(bool WithTimeOut)
{
    // A session handed out anew while the service account is connected is the service account's.
    if (FServiceSession) {
        OpenServiceSession();
        return;
    }
    TConnectHandler handler;
    {
        std::lock_guard guard(FTransportLock);
        handler = FConnectHandler;
    }
    if (handler) {
        handler(this, WithTimeOut);
        return;
    }
    const TVenteMarkoer markoer;
    const int timeOut = WithTimeOut ? kSessionTimeOut : 0;
    // The session still held is the one this log-on replaces (a reconnect): the server lets its property
    // locks go with the new one, which a second copy of the program cannot take.
    OpenSession([this, timeOut] {
        corbafw::TSessionBrokerStub broker;
        if (!FIdentitetsUrl.isEmpty() && !FIdentitetsVerifier.isEmpty()) {
            broker.createTimeOutSessionFromToken(FIdentitetsUrl, FIdentitetsVerifier, timeOut);
        } else {
            const QString bruger = TSikkerhedFacadeCO::EnCryptString(UserName());
            const QString kode = TSikkerhedFacadeCO::EnCryptString(PassWord());
            if (timeOut > 0)
                broker.createTimeOutSession(bruger, kode, timeOut);
            else
                broker.createSession(bruger, kode);
        }
    });
    if (!FVersionTjekket)
        CheckVersion();
}

void TSystemKlasse::ForbindIgen()
{
    Connect(false);
    if (FServiceSession)
        return;
    FEjendomVenter = true;
    // A session handed out anew to the re-opening's own calls is re-opened by the next call.
    if (OnGuiThread() && !FGenaabner)
        GenaabnVentendeEjendom();
}

void TSystemKlasse::GenaabnEjendom()
{
    FEjendomVenter = false;
    FGenaabner = true;
    const auto slut = qScopeGuard([this] { FGenaabner = false; });
    TMedlemsoplysningerStateCO *medlem = aktueltMedlem();
    const int ejendomsNummer = medlem ? medlem->ejendomsNummer() : -1;
    // The log-on's answer was taken at the first log-on.
    const std::unique_ptr<TKOVError> svar(sikkerhedFacade()->logPaa(ejendomsNummer, true));
    if (!medlem)
        return;
    OpenMember(aktuelKredsnr(), ejendomsNummer, false);
    if (!aktueltMedlem() || readAdgang())
        throw EEjendomLaast(QStringLiteral("Ejendommen er låst af en anden bruger"));
    OpdaterHovedvindueTitel();
    if (EfterGenaabning())
        EfterGenaabning()();
}

void TSystemKlasse::SetEfterGenaabning(TEfterGenaabning Hook)
{
    EfterGenaabning() = std::move(Hook);
}

void TSystemKlasse::GenaabnVentendeEjendom()
{
    // Once per session: the calls of the re-opening itself must not start it again.
    if (!OnGuiThread() || !FEjendomVenter.exchange(false))
        return;
    try {
        GenaabnEjendom();
    } catch (const Exception &) { }
}

void TSystemKlasse::ConnectServiceUser()
{
    FServiceSession = true;
    try {
        OpenServiceSession();
    } catch (...) {
        FServiceSession = false;
        throw;
    }
}

void TSystemKlasse::OpenServiceSession()
{
    // The account's credentials go straight to the broker: UserName and PassWord stay the user's.
    const TQ27Config config = Q27Config();
    // The account's session replaces none of the user's.
    SetSessionCookie(QString());
    OpenSession([&config] {
        corbafw::TSessionBrokerStub broker;
        broker.createTimeOutSession(TSikkerhedFacadeCO::EnCryptString(config.ServiceUser),
            TSikkerhedFacadeCO::EnCryptString(config.ServicePassword), kSessionTimeOut);
    });
}

void TSystemKlasse::Disconnect(bool KeepServerSession)
{
    const auto closed = qScopeGuard([this] {
        SetSessionCookie(QString());
        SetLoggetPaa(false);
        FServiceSession = false;
    });
    // The cached combined call belongs to the session that made it.
    FCacheController.reset();
    if (!KeepServerSession)
        sikkerhedFacade()->logAf();
    if (!GetSessionCookie().isEmpty())
        corbafw::TSessionStub().release();
}

// ---------------------------------------------------------------------------------------------------
// Version check

QString TSystemKlasse::ProgramVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(Q27_VERSION) : version;
}

void TSystemKlasse::CheckVersion()
{
    FVersionTjekket = true;
    QString kraevet;
    QString server;
    try {
        stamoplysningerFacade()->hentVersionsnumre(kraevet, server);
    } catch (const EReconnected &) {
        stamoplysningerFacade()->hentVersionsnumre(kraevet, server);
    }
    CompareVersion(kraevet);
}

void TSystemKlasse::CompareVersion(const QString &Required)
{
    CompareVersion(Required, QCoreApplication::arguments().mid(1));
}

void TSystemKlasse::CompareVersion(const QString &Required, const QStringList &Arguments)
{
    const std::array<int, 4> program = VersionParts(ProgramVersion());
    const QString programVersion
        = QStringLiteral("%1.%2.%3.%4").arg(program[0]).arg(program[1]).arg(program[2]).arg(program[3]);
    const std::array<int, 4> kraevet = VersionParts(Required);

    if (Arguments.size() == 2 && Arguments[0].compare(QLatin1String("-autoupdate"), Qt::CaseInsensitive) == 0
        && Arguments[1].compare(QLatin1String("-test"), Qt::CaseInsensitive) == 0) {
        QMessageBox::information(nullptr, QCoreApplication::applicationName(),
            QStringLiteral("Aktuelle version: ") + programVersion + QStringLiteral(".\rKrævet version: ") + Required);
        return;
    }
    const bool ens = program[0] == kraevet[0] && program[1] == kraevet[1] && program[2] == kraevet[2]
        && (program[3] == kraevet[3] || kraevet[3] == 0);
    if (ens || qEnvironmentVariable("BYPASS_VERSION_CONFLICT") == QLatin1String("TRUE"))
        return;
    throw EVersionConflict(programVersion, Required);
}

// ---------------------------------------------------------------------------------------------------
// Reconnect

bool TSystemKlasse::Reconnect()
{
    // A worker's call that lost its server has the GUI thread reconnect, however the reconnect is made.
    if (!OnGuiThread())
        throw EWrongReconnectThread(QStringLiteral("Reconnect dialog only in main thread"));
    TServerWait::ConnectionLost();
    const TabtSvar::TGenforbindelse genforbindelse;
    TReconnectHandler handler;
    {
        std::lock_guard guard(FTransportLock);
        handler = FReconnectHandler;
    }
    if (handler)
        return handler(this);

    ClearFacades();
    try {
        return ShowNoConnectionDialog();
    } catch (const EVersionConflict &E) {
        FVersionskonflikt = true;
        PublishWorkerState();
        FKraevetVersion = E.RequiredVersion();
        if (FOpdaterVedKonflikt)
            const std::unique_ptr<TKOVError> fejl(RunAutoUpdate(QString()));
        return false;
    } catch (const EEjendomLaast &) {
        return false;
    } catch (const EKOVException &) {
        return false;
    } catch (const EWrongReconnectThread &) {
        throw;
    } catch (const Exception &E) {
        if (FProgramAfsluttes)
            return false;
        throw EUnknownReconnectError(QStringLiteral("Ukendt fejl under forsøg på at connecte: ") + E.Message());
    }
}

void TSystemKlasse::SetReconnectHandler(TReconnectHandler Handler)
{
    std::lock_guard guard(FTransportLock);
    FReconnectHandler = std::move(Handler);
}

bool TSystemKlasse::ShowNoConnectionDialog()
{
    if (!OnGuiThread())
        throw EWrongReconnectThread(QStringLiteral("Reconnect dialog only in main thread"));
    // A call of the dialog's own attempt that fails: the attempt fails with it, and the dialog says so.
    const TNoConnectionDialog &installed = NoConnectionDialog();
    if (!installed.Show)
        return false;
    if (installed.AttemptRunning && installed.AttemptRunning())
        return false;
    // The failing call may stand in a screen's construction: while the box's loop runs no form's loading
    // ends and no idle step runs, as in the call's own wait.
    const TKOVIdlePause udenIdle;
    if (gIngenForbindelseVises) {
        // A call that failed inside the open dialog's own event loop, the dialog being the active modal
        // window: that loop cannot end before this call returns, so the wait ends when the dialog closes,
        // and answers as the dialog does (it closes accepted when it re-established the session).
        const QPointer<QDialog> aaben = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        while (aaben && aaben->isVisible() && !QCoreApplication::closingDown())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return aaben && aaben->result() == QDialog::Accepted;
    }
    gIngenForbindelseVises = true;
    const auto lukket = qScopeGuard([] { gIngenForbindelseVises = false; });
    return installed.Show(*this, FHovedvindue);
}

void TSystemKlasse::SetNoConnectionDialog(TNoConnectionDialog Dialog)
{
    NoConnectionDialog() = std::move(Dialog);
}

void TSystemKlasse::SetHovedvindue(QWidget *Window)
{
    FHovedvindue = Window;
}

QWidget *TSystemKlasse::Hovedvindue() const
{
    return FHovedvindue;
}

void TSystemKlasse::OpdaterHovedvindueTitel()
{
    if (FTitelOpdatering)
        FTitelOpdatering();
}

void TSystemKlasse::SetAutoUpdateStarter(TAutoUpdateStarter Starter)
{
    AutoUpdateStarter() = std::move(Starter);
}

TKOVError *TSystemKlasse::StartAutoUpdate(const QString &Version, bool Konflikt)
{
    if (AutoUpdateStarter())
        return AutoUpdateStarter()(Version, Konflikt);
    return TKOVError::CreateCode(QString(), kOpdateringIkkeStartet, QString());
}

TKOVError *TSystemKlasse::RunAutoUpdate(const QString &Version)
{
    const QString version = Version.isEmpty() ? FKraevetVersion : Version;
    FVersionskonflikt = false;
    PublishWorkerState();
    std::unique_ptr<TKOVError> fejl(StartAutoUpdate(version, true));
    if (!fejl) {
        FProgramAfsluttes = true;
        SetopdateringStartet(true);
        // The update ends the program; until then the windows go on painting.
        while (!QCoreApplication::closingDown())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return nullptr;
    }
    // The user may still reconnect and go on with this version. Inside an open no-connection dialog
    // that dialog is the chance: a second one would wait for the first, which waits for this call.
    if (!gIngenForbindelseVises)
        FProgramAfsluttes = !ShowNoConnectionDialog();
    return fejl.release();
}

bool TSystemKlasse::NoConnectionDialogShown()
{
    return gIngenForbindelseVises;
}

// ---------------------------------------------------------------------------------------------------
// Keep-alive and single instance

void TSystemKlasse::SetTickSource(TTickSource Source)
{
    FTickSource = std::move(Source);
}

quint32 TSystemKlasse::KeepAlive(quint32 LastTick)
{
    const quint32 nu = FTickSource ? FTickSource() : SystemTick();
    if (quint32(nu - LastTick) <= kKeepAliveInterval)
        return LastTick;
    stamoplysningerFacade()->notice(QStringLiteral("keepClientSessionAlive user=") + UserName());
    return nu;
}

bool TSystemKlasse::CheckSingleInstance(const QString &MutexName)
{
    if (FInstansLaas)
        return true;
    QString mappe = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (mappe.isEmpty())
        mappe = QDir::tempPath();
    // The name only names the file: anything but letters, digits, '-' and '_' cannot lead elsewhere.
    QString navn;
    for (const QChar tegn : MutexName)
        navn += tegn.isLetterOrNumber() || tegn == QLatin1Char('-') || tegn == QLatin1Char('_') ? tegn
                                                                                                : QLatin1Char('_');
    // A copy that has ended, crashed or not, holds nothing; a running one keeps the lock for good.
    std::unique_ptr<TInstansLaas> laas = TInstansLaas::Tag(QDir(mappe).filePath(navn + QStringLiteral(".lock")));
    if (!laas)
        return false;
    FInstansLaas = std::move(laas);
    return true;
}

void TSystemKlasse::StartPendingClientUpdate()
{
    // A failure was already offered to the user by the no-connection dialog.
    const std::unique_ptr<TKOVError> fejl(RunAutoUpdate(QString()));
}
