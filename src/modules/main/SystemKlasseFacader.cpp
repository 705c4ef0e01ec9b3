// TSystemKlasse: the facade objects it owns and what rests on the master-data facade (the transport's
// set-up before log-on, the failure report of every call, the master-data operations of the controls).

#include <utility>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVUtils.h"
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2FacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kontokoblinger/businessclasses/KontoKoblingerFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/main/BundledCallsController.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/notater/businessclasses/NotaterFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/userassistance/businessclasses/SidepanelFacadeCO.h"

namespace {

const QString kTimeoutNoegle = QStringLiteral("q27.client.mirta.timeoutms");

// The integer form of a date the server uses when it has none.
constexpr int kNullInteger = -2147483647;

} // namespace

TQ27CorbaFacade *TSystemKlasse::GetFacade(TQ27CorbaFacade *&Field, const TKOVClass *FacadeClass)
{
    std::lock_guard guard(FFacadeLock);
    if (Field)
        return Field;
    bool genforbundet = false;
    try {
        Field = static_cast<TQ27CorbaFacade *>(FacadeClass->CreateNew());
    } catch (const Exception &) {
        genforbundet = Reconnect();
    }
    if (!Field && genforbundet)
        Field = static_cast<TQ27CorbaFacade *>(FacadeClass->CreateNew());
    if (!Field)
        throw Exception(QStringLiteral("Ukendt fejl under forsøg på at connecte"));
    return Field;
}

TStamoplysningerFacadeCO *TSystemKlasse::stamoplysningerFacade()
{
    return static_cast<TStamoplysningerFacadeCO *>(
        GetFacade(FStamoplysningerFacade, TStamoplysningerFacadeCO::StaticClass()));
}

TSikkerhedFacadeCO *TSystemKlasse::sikkerhedFacade()
{
    return static_cast<TSikkerhedFacadeCO *>(GetFacade(FSikkerhedFacade, TSikkerhedFacadeCO::StaticClass()));
}

TOpsaetningFacadeCO *TSystemKlasse::opsaetningFacade()
{
    return static_cast<TOpsaetningFacadeCO *>(GetFacade(FOpsaetningFacade, TOpsaetningFacadeCO::StaticClass()));
}

TKontoplanOvrigeFacadeCO *TSystemKlasse::kontoplanOvrigeFacade()
{
    return static_cast<TKontoplanOvrigeFacadeCO *>(
        GetFacade(FKontoplanOvrigeFacade, TKontoplanOvrigeFacadeCO::StaticClass()));
}

TKontoplanFacadeCO *TSystemKlasse::kontoplanFacade()
{
    return static_cast<TKontoplanFacadeCO *>(GetFacade(FKontoplanFacade, TKontoplanFacadeCO::StaticClass()));
}

TSidepanelFacadeCO *TSystemKlasse::sidepanelFacade()
{
    return static_cast<TSidepanelFacadeCO *>(GetFacade(FSidepanelFacade, TSidepanelFacadeCO::StaticClass()));
}

TOpgoerelseAdminFacadeCO *TSystemKlasse::opgoerelseAdminFacade()
{
    return static_cast<TOpgoerelseAdminFacadeCO *>(
        GetFacade(FOpgoerelseAdminFacade, TOpgoerelseAdminFacadeCO::StaticClass()));
}

TDataoverforselFacadeCO *TSystemKlasse::DataoverforselFacade()
{
    return static_cast<TDataoverforselFacadeCO *>(
        GetFacade(FDataoverforselFacade, TDataoverforselFacadeCO::StaticClass()));
}

TOpgoerelseFacadeCO *TSystemKlasse::opgoerelseFacade()
{
    return static_cast<TOpgoerelseFacadeCO *>(GetFacade(FOpgoerelseFacade, TOpgoerelseFacadeCO::StaticClass()));
}

TBestillingsModulFacadeCO *TSystemKlasse::bestillingsModulFacade()
{
    return static_cast<TBestillingsModulFacadeCO *>(
        GetFacade(FBestillingsModulFacade, TBestillingsModulFacadeCO::StaticClass()));
}

TFaktureringFacadeCO *TSystemKlasse::faktureringFacade()
{
    return static_cast<TFaktureringFacadeCO *>(GetFacade(FFaktureringFacade, TFaktureringFacadeCO::StaticClass()));
}

TOpgoerelseBillederFacadeCO *TSystemKlasse::opgoerelseBillederFacade()
{
    return static_cast<TOpgoerelseBillederFacadeCO *>(
        GetFacade(FOpgoerelseBillederFacade, TOpgoerelseBillederFacadeCO::StaticClass()));
}

TPosteringerFacadeCO *TSystemKlasse::posteringerFacade()
{
    return static_cast<TPosteringerFacadeCO *>(GetFacade(FPosteringerFacade, TPosteringerFacadeCO::StaticClass()));
}

TKontoKoblingerFacadeCO *TSystemKlasse::kontokoblingerFacade()
{
    return static_cast<TKontoKoblingerFacadeCO *>(
        GetFacade(FKontokoblingerFacade, TKontoKoblingerFacadeCO::StaticClass()));
}

TArkivFacadeCO *TSystemKlasse::arkivFacade()
{
    return static_cast<TArkivFacadeCO *>(GetFacade(FArkivFacade, TArkivFacadeCO::StaticClass()));
}

TBankdataFacadeCO *TSystemKlasse::bankdataFacade()
{
    return static_cast<TBankdataFacadeCO *>(GetFacade(FBankdataFacade, TBankdataFacadeCO::StaticClass()));
}

TBemerkningerFacadeCO *TSystemKlasse::bemerkningerFacade()
{
    return static_cast<TBemerkningerFacadeCO *>(GetFacade(FBemerkningerFacade, TBemerkningerFacadeCO::StaticClass()));
}

TBemerkninger2FacadeCO *TSystemKlasse::bemerkninger2Facade()
{
    return static_cast<TBemerkninger2FacadeCO *>(
        GetFacade(FBemerkninger2Facade, TBemerkninger2FacadeCO::StaticClass()));
}

TKontrolFacadeCO *TSystemKlasse::kontrolFacade()
{
    return static_cast<TKontrolFacadeCO *>(GetFacade(FKontrolFacade, TKontrolFacadeCO::StaticClass()));
}

TNotaterFacadeCO *TSystemKlasse::notatFacade()
{
    return static_cast<TNotaterFacadeCO *>(GetFacade(FNotatFacade, TNotaterFacadeCO::StaticClass()));
}

TKursFacadeCO *TSystemKlasse::KursFacade()
{
    return static_cast<TKursFacadeCO *>(GetFacade(FKursFacade, TKursFacadeCO::StaticClass()));
}

TMomsOpgoerelseFacadeCO *TSystemKlasse::momsOpgoerelseFacade()
{
    return static_cast<TMomsOpgoerelseFacadeCO *>(
        GetFacade(FMomsOpgoerelseFacade, TMomsOpgoerelseFacadeCO::StaticClass()));
}

namespace {

// The identity map belongs to the GUI thread: a share given back last on another thread frees the
// facade there, once the GUI thread's loop gets to it.
void ReleaseFacadeOnGuiThread(TKOVForretningsKlasse *Facade)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        TKOVForretningsKlasse::Free(Facade);
        return;
    }
    QMetaObject::invokeMethod(
        app, [Facade] { TKOVForretningsKlasse::Free(Facade); }, Qt::QueuedConnection);
}

} // namespace

std::shared_ptr<TKasseregistreringFacadeCO> TSystemKlasse::kasseregistreringFacade()
{
    std::lock_guard guard(FFacadeLock);
    if (!FKasseregistreringFacade) {
        TQ27CorbaFacade *facade = nullptr;
        GetFacade(facade, TKasseregistreringFacadeCO::StaticClass());
        FKasseregistreringFacade.reset(static_cast<TKasseregistreringFacadeCO *>(facade), ReleaseFacadeOnGuiThread);
    }
    return FKasseregistreringFacade;
}

std::shared_ptr<TPrisgruppeFacadeCO> TSystemKlasse::prisgruppeFacade()
{
    std::lock_guard guard(FFacadeLock);
    if (!FPrisgruppeFacade) {
        TQ27CorbaFacade *facade = nullptr;
        GetFacade(facade, TPrisgruppeFacadeCO::StaticClass());
        FPrisgruppeFacade.reset(static_cast<TPrisgruppeFacadeCO *>(facade), ReleaseFacadeOnGuiThread);
    }
    return FPrisgruppeFacade;
}

TCacheController *TSystemKlasse::CacheController()
{
    if (!FCacheController)
        FCacheController.reset(new TCacheController);
    return FCacheController.get();
}

void TSystemKlasse::TCacheControllerDeleter::operator()(TCacheController *Cache) const
{
    delete Cache;
}

void TSystemKlasse::ClearFacades()
{
    std::lock_guard guard(FFacadeLock);
    for (TQ27CorbaFacade **field : {&FStamoplysningerFacade, &FSikkerhedFacade, &FOpsaetningFacade,
             &FKontoplanOvrigeFacade, &FKontoplanFacade, &FSidepanelFacade, &FOpgoerelseFacade,
             &FBestillingsModulFacade, &FFaktureringFacade, &FOpgoerelseBillederFacade, &FPosteringerFacade,
             &FArkivFacade, &FOpgoerelseAdminFacade, &FDataoverforselFacade, &FBankdataFacade, &FNotatFacade,
             &FBemerkningerFacade, &FBemerkninger2Facade, &FKontrolFacade, &FKursFacade, &FMomsOpgoerelseFacade}) {
        TQ27CorbaFacade *facade = *field;
        *field = nullptr;
        TKOVForretningsKlasse::Free(facade);
    }
    TKOVForretningsKlasse::Free(std::exchange(FKontokoblingerFacade, nullptr));
    // A call in progress keeps its own share until it returns.
    FKasseregistreringFacade.reset();
    FPrisgruppeFacade.reset();
}

void TSystemKlasse::InitJsonTransport()
{
    if (!FSenderInstalled) {
        TJson_Controller::SetErrorReportSender([this](const QString &Report) { SendErrorReport(Report); });
        FSenderInstalled = true;
    }
    QString url;
    getMirtaUrl(2, false, url);
    SetJsonUrl(url);
    // Switched on before the question: the setting is read through this same transport.
    SetUseJson(true);

    QString value;
    stamoplysningerFacade()->getApplicationContext(kTimeoutNoegle, value);
    bool ok = false;
    const int timeout = value.toInt(&ok, 10);
    // A negative time-out would fail every later call before it is sent; the setting is refused here,
    // where the cause is known.
    if (!ok || timeout < 0)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(value));
    SetJsonTimeout(timeout);
}

void TSystemKlasse::SendErrorReport(const QString &Report)
{
    // The report may take the transport's whole time-out: it is sent on a reference of its own, so that
    // the facade lock is free meanwhile and ClearFacades cannot free the facade under it.
    TStamoplysningerFacadeCO *facade = nullptr;
    {
        std::lock_guard guard(FFacadeLock);
        facade = stamoplysningerFacade();
        facade->IncRefCount();
    }
    auto release = qScopeGuard([facade] { ReleaseFacadeOnGuiThread(facade); });
    facade->logMirtaKlientFejl(Report);
}

double TSystemKlasse::getCurrentDate()
{
    const int dato = stamoplysningerFacade()->getCurrentDate();
    if (dato == kNullInteger)
        return TKOVDate::EmptyValue;
    return EncodeDate(dato / 10000, dato / 100 % 100, dato % 100);
}

void TSystemKlasse::hentHyperlinkTilHjaelp(int HelpContext, QString &Address)
{
    stamoplysningerFacade()->hentHyperlinkTilHjaelp(HelpContext, Address);
}
