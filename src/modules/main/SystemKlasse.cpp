/*
 * Holds the part of the system object that other threads lean on: transport settings behind one
 * mutex, the global pointer to the current object, and two global flags that workers read instead
 * of the object. Setters on the GUI side change the object's fields and then publish them to those
 * flags, which count only for the current object. The rest looks up endpoints, caches the
 * field-skip lists, sets access flags and tears everything down in a fixed order.
 */
#include "modules/main/SystemKlasse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/InstansLaas.h"
#include "modules/main/Json_Controller.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "platform/Q27Config.h"

namespace {

std::atomic<TSystemKlasse *> gSystemKlasse{nullptr};
// The current system object's state as worker threads see it.
std::atomic<bool> gClosingForWorkers{true};
std::atomic<bool> gUpdatePendingForWorkers{false};

} // namespace

// The base message stays empty; a handler builds its text from the two versions.
EVersionConflict::EVersionConflict(const QString &ProgramVersion, const QString &RequiredVersion)
    : Exception(QString())
    , FProgramVersion(ProgramVersion)
    , FRequiredVersion(RequiredVersion)
{ }

KOV_BEGIN_CLASS(TSystemKlasse, TKOVSystemKlasse);
KOV_END_CLASS

TSystemKlasse::TSystemKlasse()
    : FEgneKredseKOV(std::make_unique<TKOVIntegerList>())
    , FEgneKredseZJ(std::make_unique<TKOVIntegerList>())
{
    for (const int kreds : {4, 6, 985, 995})
        FEgneKredseKOV->Add(kreds);
    for (const int kreds : {775, 780, 785, 790, 791, 792, 986, 987, 988})
        FEgneKredseZJ->Add(kreds);
}

TSystemKlasse::~TSystemKlasse()
{
    // Worker threads stop asking before anything of the object goes.
    if (gSystemKlasse == this)
        gClosingForWorkers = true;
    // Only the object that installed the sender removes it, so the end of one that never did
    // leaves another's in place.
    if (FSenderInstalled)
        TJson_Controller::SetErrorReportSender(nullptr);
    // It holds a template, released while the identity map is still there.
    FUdskriftController.reset();
    // Setting null frees the list held. The field is a raw pointer, so no member destructor would
    // do it.
    SetkasseregistreringOverspringsOplysninger(nullptr);
    SetfaktureringOverspringsOplysninger(nullptr);
    FrigivAfloesteFacader();
    SetaktueltMedlem(nullptr);
    ClearErrorTextCache();
    // The connections of its session go with it.
    TJson_Controller::CloseConnections();
    // Cleared last, so whatever the releases above run still gets this object from SystemKlasse().
    // If another object has become current, it stays.
    if (gSystemKlasse == this)
        SetSystemKlasse(nullptr);
}

bool TSystemKlasse::UseJson() const
{
    std::lock_guard guard(FTransportLock);
    return FBrugJson == 1;
}

void TSystemKlasse::SetUseJson(bool Value)
{
    std::lock_guard guard(FTransportLock);
    FBrugJson = Value ? 1 : 0;
}

// The string is copied while the guard is still held, so the caller's copy is unaffected by a
// later setter on another thread.
QString TSystemKlasse::GetJsonUrl() const
{
    std::lock_guard guard(FTransportLock);
    return FJsonUrl;
}

void TSystemKlasse::SetJsonUrl(const QString &Url)
{
    std::lock_guard guard(FTransportLock);
    FJsonUrl = Url;
}

int TSystemKlasse::GetJsonTimeout() const
{
    std::lock_guard guard(FTransportLock);
    return FJsonTimeout;
}

void TSystemKlasse::SetJsonTimeout(int Milliseconds)
{
    std::lock_guard guard(FTransportLock);
    FJsonTimeout = Milliseconds;
}

QString TSystemKlasse::GetSessionCookie() const
{
    std::lock_guard guard(FTransportLock);
    return FSessionCookie;
}

void TSystemKlasse::SetSessionCookie(const QString &Value)
{
    std::lock_guard guard(FTransportLock);
    FSessionCookie = Value;
}

QString TSystemKlasse::GetRouteCookie() const
{
    std::lock_guard guard(FTransportLock);
    return FRouteCookie;
}

void TSystemKlasse::SetRouteCookie(const QString &Value)
{
    std::lock_guard guard(FTransportLock);
    FRouteCookie = Value;
}

// Compare and set under one lock; a getter followed by a setter would leave a gap for another
// thread's log-on. Example: a call went out with "A" and a new log-on has since stored "B"; Sent
// "A" no longer matches, so both cookies stay and the answer is false.
bool TSystemKlasse::ReplaceSessionCookie(
    const QString &Sent, const QString &Session, const std::optional<QString> &Route)
{
    std::lock_guard guard(FTransportLock);
    if (FSessionCookie != Sent)
        return false;
    FSessionCookie = Session;
    if (Route)
        FRouteCookie = *Route;
    return true;
}

void TSystemKlasse::getMirtaUrl(int EnvType, bool UseRegistryOverride, QString &Url) const
{
    Url.clear();
    const TQ27Config config = Q27Config();
    QString endpoint;
    switch (EnvType) {
    case 2:
        endpoint = config.ProductionEndpoint;
        break;
    case 1:
        endpoint = config.TestEndpoint;
        break;
    case 0:
        endpoint = config.LocalEndpoint;
        break;
    default:
        break;
    }
    // Stored before the settings are read, so Url holds the environment's endpoint even when the
    // read below raises.
    Url = endpoint;
    if (!UseRegistryOverride)
        return;
    QSettings settings(QStringLiteral("Tarvik"), QStringLiteral("Q27"));
    const QString server = settings.value(QStringLiteral("Server")).toString();
    // A missing "Server" value is no error: it reads as an empty string and the endpoint is kept.
    // This catches settings that could not be accessed or parsed.
    if (settings.status() != QSettings::NoError)
        throw Exception(QStringLiteral("getMirtaUrl: Metoden kan ikke kaldes med denne miljoetype"));
    Url = server.trimmed().isEmpty() ? endpoint : server;
}

// Field doubles as the cache: a list once fetched is answered until a setter replaces it, while a
// null answer is asked for again at the next read. Without a current member the question goes out
// with system number -1.
TKOVObjectList *TSystemKlasse::OverspringsOplysninger(TKOVObjectList *&Field, int Kind)
{
    if (Field || FAktuelKredsnr < 0)
        return Field;
    QStringList kolonner;
    const int systemNummer = FAktueltMedlem ? FAktueltMedlem->systemNummer() : -1;
    Field = opsaetningFacade()->hentOverspringsOplysninger(FAktuelKredsnr, kolonner, Kind, systemNummer);
    return Field;
}

TKOVObjectList *TSystemKlasse::kasseregistreringOverspringsOplysninger()
{
    return OverspringsOplysninger(FKasseregistreringOverspringsOplysninger, 1);
}

void TSystemKlasse::SetkasseregistreringOverspringsOplysninger(TKOVObjectList *Value)
{
    // Handing back the list already held must do nothing; otherwise it would be freed below and
    // then stored as a dangling pointer.
    if (Value == FKasseregistreringOverspringsOplysninger)
        return;
    FreeAndNilObjectList(FKasseregistreringOverspringsOplysninger);
    FKasseregistreringOverspringsOplysninger = Value;
}

TKOVObjectList *TSystemKlasse::faktureringOverspringsOplysninger()
{
    return OverspringsOplysninger(FFaktureringOverspringsOplysninger, 2);
}

void TSystemKlasse::SetfaktureringOverspringsOplysninger(TKOVObjectList *Value)
{
    if (Value == FFaktureringOverspringsOplysninger)
        return;
    FreeAndNilObjectList(FFaktureringOverspringsOplysninger);
    FFaktureringOverspringsOplysninger = Value;
}

void TSystemKlasse::SetIdentityMode(bool Identity)
{
    FIdentitetsLogon = Identity;
    // Each area and the full-access flag get the opposite of Identity: true opens none of them,
    // false opens them all.
    const bool alle = !Identity;
    FAdgangFakturering = alle;
    FAdgangFakturering2 = alle;
    FAdgangBogholderi = alle;
    FAdgangOkonomi = alle;
    FAdgangRegnskab = alle;
    FFuldAdgang = alle;
}

// Looks at the disk on every call, so adding or removing the file takes effect without a restart.
bool TSystemKlasse::BundledCallsEnabled()
{
    return !QFileInfo::exists(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("UnBundledCall.txt")));
}

void TSystemKlasse::SetAktuelEjendom(int EjendomsNummer, int SystemNummer)
{
    FAktuelEjendomsNummer = EjendomsNummer;
    FAktueltMedlemSystemNummer = SystemNummer;
    // Set after the two numbers, so a thread that sees the flag turn true on a first selection
    // finds them already stored.
    FHarAktueltMedlem = true;
}

void TSystemKlasse::ClearAktueltMedlem()
{
    FAktueltMedlemSystemNummer = -1;
    FHarAktueltMedlem = false;
}

void TSystemKlasse::PublishWorkerState() const
{
    // An object that is not current must not overwrite the flags workers read about the one that
    // is.
    if (gSystemKlasse.load(std::memory_order_acquire) != this)
        return;
    // Either reason is enough: with closing false and an update started, workers still see true.
    // Both flags are copies, so a change of FVersionskonflikt reaches workers only at the next
    // call of this method.
    gClosingForWorkers = FVedAtAfslutte || FOpdateringStartet;
    gUpdatePendingForWorkers = FVersionskonflikt;
}

void TSystemKlasse::SetvedAtAfslutte(bool Value)
{
    FVedAtAfslutte = Value;
    PublishWorkerState();
}

void TSystemKlasse::SetopdateringStartet(bool Value)
{
    FOpdateringStartet = Value;
    PublishWorkerState();
}

bool TSystemKlasse::ClosingForWorkers()
{
    return gClosingForWorkers;
}

bool TSystemKlasse::ClientUpdatePendingForWorkers()
{
    return gUpdatePendingForWorkers;
}

TSystemKlasse *SystemKlasse()
{
    // The acquire pairs with the release in SetSystemKlasse: a thread that gets the pointer also
    // sees what was written to the object before it was stored.
    return gSystemKlasse.load(std::memory_order_acquire);
}

bool SkaermMaaLukkes(const std::function<bool()> &Klar)
{
    const TSystemKlasse *system = SystemKlasse();
    return !system || system->programAfsluttes() || Klar();
}

void SetSystemKlasse(TSystemKlasse *Obj)
{
    // The pointer goes in first, because PublishWorkerState does nothing for an object that is not
    // current. With null there is no object to publish, so the closing flag is raised directly and
    // workers stop.
    gSystemKlasse.store(Obj, std::memory_order_release);
    if (Obj)
        Obj->PublishWorkerState();
    else
        gClosingForWorkers = true;
    SetSystemObject(Obj);
}
