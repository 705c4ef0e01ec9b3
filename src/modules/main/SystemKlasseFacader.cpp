// TSystemKlasse: the facade objects it owns and what rests on the master-data facade (the transport's
// set-up before log-on, the failure report of every call, the master-data operations of the controls).
// Each facade's getter is defined with its facade (<Facade>Access.cpp), so that main needs no module's
// facade but the few it works with.

#include <utility>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/SystemKlasse.h"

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

std::shared_ptr<TQ27CorbaFacade> TSystemKlasse::GetSharedFacade(
    std::shared_ptr<TQ27CorbaFacade> &Field, const TKOVClass *FacadeClass)
{
    std::lock_guard guard(FFacadeLock);
    if (!Field) {
        TQ27CorbaFacade *facade = nullptr;
        GetFacade(facade, FacadeClass);
        Field.reset(facade, ReleaseFacadeOnGuiThread);
    }
    return Field;
}

void TSystemKlasse::ClearFacades()
{
    std::lock_guard guard(FFacadeLock);
    for (TQ27CorbaFacade **field :
        {&FStamoplysningerFacade, &FSikkerhedFacade, &FOpsaetningFacade, &FKontoplanOvrigeFacade, &FKontoplanFacade,
            &FSidepanelFacade, &FOpgoerelseFacade, &FBestillingsModulFacade, &FFaktureringFacade,
            &FOpgoerelseBillederFacade, &FPosteringerFacade, &FArkivFacade, &FOpgoerelseAdminFacade,
            &FDataoverforselFacade, &FBankdataFacade, &FNotatFacade, &FBemerkningerFacade, &FBemerkninger2Facade,
            &FKontrolFacade, &FKursFacade, &FLagerEksportFacade, &FMomsOpgoerelseFacade, &FSupplerendeOplysningerFacade,
            &FEFakturaFacade, &FBudgetFacade, &FKontokoblingerFacade, &FReportGeneratorFacade, &FIntegrationFacade,
            &FUdlaesFacade, &FUdlaesDebetKreditFacade}) {
        if (TQ27CorbaFacade *facade = std::exchange(*field, nullptr))
            FAfloesteFacader.push_back(facade);
    }
    for (std::shared_ptr<TQ27CorbaFacade> *field : {&FKasseregistreringFacade, &FPrisgruppeFacade}) {
        if (*field)
            FAfloesteDelteFacader.push_back(std::exchange(*field, {}));
    }
}

void TSystemKlasse::FrigivAfloesteFacader()
{
    ClearFacades();
    std::lock_guard guard(FFacadeLock);
    for (TQ27CorbaFacade *facade : std::exchange(FAfloesteFacader, {}))
        TKOVForretningsKlasse::Free(facade);
    // A worker's call still in progress keeps its own share until it returns.
    FAfloesteDelteFacader.clear();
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
