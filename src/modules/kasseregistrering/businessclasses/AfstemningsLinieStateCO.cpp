#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSelf = TAfstemningsLinieStateCO;

KOV_BEGIN_CLASS(TAfstemningsLinieStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TSelf::systemNummer, &TSelf::SetsystemNummer)
    .Property("betalingsArt", &TSelf::betalingsArt, &TSelf::SetbetalingsArt)
    .Property("kontoNummer", &TSelf::kontoNummer, &TSelf::SetkontoNummer)
    .Property("kontoTekst", &TSelf::kontoTekst, &TSelf::SetkontoTekst)
    .Property("primoSaldo", &TSelf::primoSaldo, &TSelf::SetprimoSaldo)
    .Property("ultimoSaldo", &TSelf::ultimoSaldo, &TSelf::SetultimoSaldo)
    .Property("kontoNr", &TSelf::kontoNr, &TSelf::SetkontoNr)
    .Property("forventetSaldo", &TSelf::forventetSaldo, &TSelf::SetforventetSaldo)
    .ReadOnly("difference", &TSelf::difference);
KOV_END_CLASS

TAfstemningsLinieStateCO::TAfstemningsLinieStateCO()
    : FKontoNr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoNr")))
{ }

TAfstemningsLinieStateCO::~TAfstemningsLinieStateCO() = default;

TQ27KontoNr *TAfstemningsLinieStateCO::kontoNr() const
{
    return Loaded(QStringLiteral("kontoNr"), FKontoNr).get();
}

void TAfstemningsLinieStateCO::SetkontoNr(TQ27KontoNr *Value)
{
    FKontoNr->Assign(Value);
}

void TAfstemningsLinieStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetsystemNummer(source->systemNummer());
    SetbetalingsArt(source->betalingsArt());
    SetkontoNummer(source->kontoNummer());
    SetkontoTekst(source->kontoTekst());
    SetprimoSaldo(source->primoSaldo());
    SetultimoSaldo(source->ultimoSaldo());
}

void TAfstemningsLinieStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        FKontoNummer = FKontoNr->AsInteger();
        auto value = std::make_shared<kasseregistrering::TAfstemningsLinieState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setBetalingsArt(FBetalingsArt);
        value->setKontoNummer(FKontoNummer);
        value->setKontoTekst(FKontoTekst);
        value->setPrimoSaldo(FPrimoSaldo);
        value->setUltimoSaldo(FUltimoSaldo);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TAfstemningsLinieState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The typed values first: a value they refuse stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FKontoNr->SetAsInteger(value->kontoNummer());
    }
    FSystemNummer = value->systemNummer();
    FBetalingsArt = value->betalingsArt();
    FKontoNummer = value->kontoNummer();
    FKontoTekst = value->kontoTekst();
    FPrimoSaldo = value->primoSaldo();
    FUltimoSaldo = value->ultimoSaldo();
    FForventetSaldo = NullFloat;
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TAfstemningsLinieState> TAfstemningsLinieStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kasseregistrering::TAfstemningsLinieState>();
    SetState(nullptr);
    return value;
}

void TAfstemningsLinieStateCO::SetforventetSaldo(double Value)
{
    // Views of the difference redraw with the expected balance.
    OnPreSetProperty(QStringLiteral("forventetSaldo"));
    OnPreSetProperty(QStringLiteral("difference"));
    FForventetSaldo = Value;
    OnPostSetProperty(QStringLiteral("forventetSaldo"));
    OnPostSetProperty(QStringLiteral("difference"));
}

double TAfstemningsLinieStateCO::difference() const
{
    if (FForventetSaldo == NullFloat)
        return NullFloat;
    return ultimoSaldo() - FForventetSaldo;
}
