/*
 * Gives a sales invoice one account number, built from the pair it is read with, and a symbol for
 * its document link.
 */
#include "modules/fakturering/businessclasses/FakturaSalgListeStateCO.h"

#include "controls/Q27KontoNr.h"

TFakturaSalgListeStateCO::TFakturaSalgListeStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TFakturaSalgListeStateCO::~TFakturaSalgListeStateCO() = default;

TQ27KontoNr *TFakturaSalgListeStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TFakturaSalgListeStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    // The two calls must enclose the change.
    OnPreSetProperty(QStringLiteral("kontonummer"));
    FKontonummer->Assign(Value);
    OnPostSetProperty(QStringLiteral("kontonummer"));
}

QString TFakturaSalgListeStateCO::bilagSymbol() const
{
    // A link of blanks only counts as none.
    return url().trimmed().isEmpty() ? QString() : QStringLiteral("i");
}

// A pair the account number refuses stops the load before the fields change.
void TFakturaSalgListeStateCO::OwnTypedFromValue(const fakturering::TFakturaSalgListeState &Value)
{
    // Without this test, 12 and -1 would become account 1199; a real pair, 1234 and 56, becomes
    // 123456.
    const bool ingen = Value.kontoGrund() == -1 || Value.kontoSpec() == -1;
    FKontonummer->SetAsInteger(ingen ? 0 : Value.kontoGrund() * 100 + Value.kontoSpec());
}
