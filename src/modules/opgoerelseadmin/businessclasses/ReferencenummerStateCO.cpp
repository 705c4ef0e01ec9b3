/*
 * Keeps the two ends of a reference-number range both as account numbers, which are edited, and as
 * plain numbers, which are sent. A load fills the account numbers, Validate checks them, and
 * BeforeSend turns them back into plain numbers. The two account-number objects are made with the
 * range and live as long as it does; setters and Assign copy into them and never replace them.
 */
#include "modules/opgoerelseadmin/businessclasses/ReferencenummerStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_i.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalGraenser.h"

// Each account number is given the range and its property name, the same name its getter passes to
// Loaded.
TReferencenummerStateCO::TReferencenummerStateCO()
    : FKontonummerFra(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummerFra")))
    , FKontonummerTil(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummerTil")))
{ }

TReferencenummerStateCO::~TReferencenummerStateCO() = default;

void TReferencenummerStateCO::CreateNew()
{
    inherited::CreateNew();
    TBetingelseStateCO::GiveNew(FBetingelse);
}

// Callers go through Loaded, while the methods of this class use the field itself. The range still
// owns the object returned.
TQ27KontoNr *TReferencenummerStateCO::kontonummerFra() const
{
    return Loaded(QStringLiteral("kontonummerFra"), FKontonummerFra).get();
}

TQ27KontoNr *TReferencenummerStateCO::kontonummerTil() const
{
    return Loaded(QStringLiteral("kontonummerTil"), FKontonummerTil).get();
}

void TReferencenummerStateCO::SetkontonummerFra(TQ27KontoNr *Value)
{
    FKontonummerFra->Assign(Value);
}

void TReferencenummerStateCO::SetkontonummerTil(TQ27KontoNr *Value)
{
    FKontonummerTil->Assign(Value);
}

// The account numbers by value, the other members through their setters.
void TReferencenummerStateCO::Assign(TObject *Source)
{
    // A null result means there is no source of this class, and the account numbers then stay as
    // they are.
    auto *source = ClientMemberCopy::Assign(*this, Source, &TReferencenummerStateCO::AssignMembers);
    if (!source)
        return;
    SetkontonummerFra(source->FKontonummerFra.get());
    SetkontonummerTil(source->FKontonummerTil.get());
}

bool TReferencenummerStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    return opgoerelseadmingraenser::ValidateGraenser(this, *FKontonummerFra, *FKontonummerTil);
}

// The account numbers win; the numbers follow them straight in their fields.
void TReferencenummerStateCO::BeforeSend()
{
    FRefNrFra = opgoerelseadmingraenser::Graense(*FKontonummerFra);
    FRefNrTil = opgoerelseadmingraenser::Graense(*FKontonummerTil);
}

// A number outside the account numbers stops the load.
void TReferencenummerStateCO::OwnTypedFromValue(const opgoerelseadmin::TReferenceNummerState &Value)
{
    FKontonummerFra->SetAsInteger(Value.refnrfra());
    FKontonummerTil->SetAsInteger(Value.refnrtil());
}
