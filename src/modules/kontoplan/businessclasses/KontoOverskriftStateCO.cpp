/*
 * Keeps a heading's first account both as a plain number and as an account-number object, and
 * carries the value between them around sending and loading.
 */
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/main/ClientMemberCopy.h"

TKontoOverskriftStateCO::TKontoOverskriftStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TKontoOverskriftStateCO::~TKontoOverskriftStateCO() = default;

TQ27KontoNr *TKontoOverskriftStateCO::kontonummer() const
{
    // The object stays owned by the heading; callers must not delete it.
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKontoOverskriftStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TKontoOverskriftStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TKontoOverskriftStateCO::AssignMembers);
}

void TKontoOverskriftStateCO::BeforeSend()
{
    // Edits to the object reach the plain number only here, just before sending.
    FFraKontoNummer = FKontonummer->AsInteger();
}

void TKontoOverskriftStateCO::AfterLoad()
{
    // A number outside the account range raises the number's error.
    FKontonummer->SetAsInteger(FFraKontoNummer);
}
