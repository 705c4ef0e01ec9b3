/*
 * Keeps a follow-up row's account as one number and writes the row as a CSV line. Reading from the
 * server joins the pair into the number, and sending splits it again, so the parts held in the row
 * do not decide what is sent.
 */
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/CsvFelt.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

TKundeOpfoelgningStateCO::TKundeOpfoelgningStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

// Defined here, where TQ27KontoNr is a complete type, because the unique_ptr must be able to
// delete it.
TKundeOpfoelgningStateCO::~TKundeOpfoelgningStateCO() = default;

void TKundeOpfoelgningStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
    const int nummer = FKontonummer->AsInteger();
    SetkontoGrund(nummer / 100);
    SetkontoSpec(nummer % 100);
}

int TKundeOpfoelgningStateCO::KontoGrundSendt(int) const
{
    return FKontonummer->AsInteger() / 100;
}

int TKundeOpfoelgningStateCO::KontoSpecSendt(int) const
{
    return FKontonummer->AsInteger() % 100;
}

void TKundeOpfoelgningStateCO::OwnTypedFromValue(const fakturering::TKundeOpfoelgningState &Value)
{
    // A pair outside the account numbers stops the load here.
    FKontonummer->SetAsInteger(KontonummerAfPar(Value.kontoGrund(), Value.kontoSpec()));
}

QString TKundeOpfoelgningStateCO::GetCsvHeader()
{
    return QStringLiteral("Kundenr.;Konto;Navn;Saldo;Saldo u. 1 md.;Saldo o. 1 md.;Sidst anvendt;");
}

// The seven fields follow the order of GetCsvHeader, so a column added to one must be added to the
// other.
QString TKundeOpfoelgningStateCO::GetCsvLine()
{
    return QString::number(kundeNr()) + QLatin1Char(';') + FKontonummer->AsString() + QLatin1Char(';')
        + CsvTekst(navn()) + QLatin1Char(';') + CsvBeloeb(saldo()) + QLatin1Char(';') + CsvBeloeb(saldoUnderEnMd())
        + QLatin1Char(';') + CsvBeloeb(saldoOverEnMd()) + QLatin1Char(';') + sidstAnvendt()->AsPresentation()
        + QLatin1Char(';');
}
