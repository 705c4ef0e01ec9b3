/*
 * Keeps the two ends of an interval as account number objects it owns, and translates them to and
 * from the four parts that are sent. A load fills the objects from the parts, Validate compares
 * them, and BeforeSend overwrites the parts from them. Setters and Assign copy into the existing
 * objects and do not replace them.
 */
#include "modules/opgoerelseadmin/businessclasses/IntervalStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_i.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalGraenser.h"

TIntervalStateCO::TIntervalStateCO()
    : FKontonummerFra(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummerFra")))
    , FKontonummerTil(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummerTil")))
{ }

TIntervalStateCO::~TIntervalStateCO() = default;

TQ27KontoNr *TIntervalStateCO::kontonummerFra() const
{
    return Loaded(QStringLiteral("kontonummerFra"), FKontonummerFra).get();
}

TQ27KontoNr *TIntervalStateCO::kontonummerTil() const
{
    return Loaded(QStringLiteral("kontonummerTil"), FKontonummerTil).get();
}

void TIntervalStateCO::SetkontonummerFra(TQ27KontoNr *Value)
{
    FKontonummerFra->Assign(Value);
}

void TIntervalStateCO::SetkontonummerTil(TQ27KontoNr *Value)
{
    FKontonummerTil->Assign(Value);
}

// The account numbers by value, the other members through their setters.
void TIntervalStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TIntervalStateCO::AssignMembers);
    if (!source)
        return;
    SetkontonummerFra(source->FKontonummerFra.get());
    SetkontonummerTil(source->FKontonummerTil.get());
}

bool TIntervalStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // Equal ends pass, and so do two empty ones (-1 against -1); 1250 to an empty end fails, as -1
    // lies below 1250.
    return opgoerelseadmingraenser::ValidateGraenser(this, *FKontonummerFra, *FKontonummerTil);
}

// The account numbers win: the parts follow them, -1 for both parts of no account.
void TIntervalStateCO::BeforeSend()
{
    const int fra = opgoerelseadmingraenser::Graense(*FKontonummerFra);
    const int til = opgoerelseadmingraenser::Graense(*FKontonummerTil);
    // Account 1250 gives the parts 12 and 50. No account needs its own branch, because -1 / 100 is
    // 0 in C++ and the pair would become 0, -1.
    FKontoGrundFra = fra < 0 ? -1 : fra / 100;
    FKontoSpecFra = fra < 0 ? -1 : fra % 100;
    FKontoGrundTil = til < 0 ? -1 : til / 100;
    FKontoSpecTil = til < 0 ? -1 : til % 100;
}

// The pair -1, -1 reads back as no account; a pair outside the account numbers stops the load.
void TIntervalStateCO::OwnTypedFromValue(const opgoerelseadmin::TIntervalState &Value)
{
    FKontonummerFra->SetKonto(Value.kontogrundfra(), Value.kontospecfra());
    FKontonummerTil->SetKonto(Value.kontogrundtil(), Value.kontospectil());
}
