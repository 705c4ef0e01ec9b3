#include "modules/fakturering/businessclasses/KundeStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

TKundeStateCO::TKundeStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{
    FLevAdrAktivNr = 1;
}

TKundeStateCO::~TKundeStateCO() = default;

// A held 0 is delivery address 1.
int TKundeStateCO::levAdrAktivNr() const
{
    const int nr = Loaded(QStringLiteral("levAdrAktivNr"), FLevAdrAktivNr);
    return nr == 0 ? 1 : nr;
}

TQ27KontoNr *TKundeStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKundeStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
    const int nummer = FKontonummer->AsInteger();
    SetkontoGrund(nummer / 100);
    SetkontoSpec(nummer % 100);
}

// The account from kontonummer, split by C++ division and remainder: -1, no account, goes as 0 and -1.
int TKundeStateCO::KontoGrundSendt(int) const
{
    return FKontonummer->AsInteger() / 100;
}

int TKundeStateCO::KontoSpecSendt(int) const
{
    return FKontonummer->AsInteger() % 100;
}

void TKundeStateCO::BeforeSend()
{
    FKundeNr = Int64FromNull(FKundeNr);
    FEanNr = Int64FromNull(FEanNr);
    for (int *tal : {&FKontoGrund, &FKontoSpec, &FCvrNummer, &FChrNummer, &FLevAdrAktivNr})
        *tal = IntFromNull(*tal);
    FRabatProcent = FloatFromNull(FRabatProcent);
}

// The account number from the pair as the server sent it, before its zeros become null values; a pair
// outside the account numbers stops the load.
void TKundeStateCO::OwnTypedFromValue(const fakturering::TKundeState &Value)
{
    FKontonummer->SetAsInteger(KontonummerAfPar(Value.kontoGrund(), Value.kontoSpec()));
}
