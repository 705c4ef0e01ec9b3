#include "modules/kasseregistrering/businessclasses/PrimoSaldoStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSelf = TPrimoSaldoStateCO;

KOV_BEGIN_CLASS(TPrimoSaldoStateCO, TQ27CorbaObject)
    .Property("betalingsArtNummer", &TSelf::betalingsArtNummer, &TSelf::SetbetalingsArtNummer)
    .Property("grundKontoNummer", &TSelf::grundKontoNummer, &TSelf::SetgrundKontoNummer)
    .Property("specKontoNummer", &TSelf::specKontoNummer, &TSelf::SetspecKontoNummer)
    .Property("kontonummer", &TSelf::kontonummer, &TSelf::Setkontonummer)
    .Property("kontoTekst", &TSelf::kontoTekst, &TSelf::SetkontoTekst)
    .Property("primoSaldo", &TSelf::primoSaldo, &TSelf::SetprimoSaldo);
KOV_END_CLASS

TPrimoSaldoStateCO::TPrimoSaldoStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TPrimoSaldoStateCO::~TPrimoSaldoStateCO() = default;

TQ27KontoNr *TPrimoSaldoStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TPrimoSaldoStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TPrimoSaldoStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetbetalingsArtNummer(source->betalingsArtNummer());
    SetgrundKontoNummer(source->grundKontoNummer());
    SetspecKontoNummer(source->specKontoNummer());
    SetkontoTekst(source->kontoTekst());
    SetprimoSaldo(source->primoSaldo());
}

void TPrimoSaldoStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // The grid edits the account as one number; the server keeps its two parts.
        const int konto = FKontonummer->AsInteger();
        FGrundKontoNummer = konto / 100;
        FSpecKontoNummer = konto % 100;
        auto value = std::make_shared<kasseregistrering::TPrimoSaldoState>();
        value->setId(ObjectID());
        value->setBetalingsArtNummer(FBetalingsArtNummer);
        value->setGrundKontoNummer(FGrundKontoNummer);
        value->setSpecKontoNummer(FSpecKontoNummer);
        value->setKontoTekst(FKontoTekst);
        value->setPrimoSaldo(FPrimoSaldo);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TPrimoSaldoState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The account number first: one it refuses stops the load before anything changed. It is written
    // like the fields, without an edit-log entry or a notice of its own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FKontonummer->SetAsInteger(value->grundKontoNummer() * 100 + value->specKontoNummer());
    }
    FBetalingsArtNummer = value->betalingsArtNummer();
    FGrundKontoNummer = value->grundKontoNummer();
    FSpecKontoNummer = value->specKontoNummer();
    FKontoTekst = value->kontoTekst();
    FPrimoSaldo = value->primoSaldo();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TPrimoSaldoState> TPrimoSaldoStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kasseregistrering::TPrimoSaldoState>();
    SetState(nullptr);
    return value;
}
