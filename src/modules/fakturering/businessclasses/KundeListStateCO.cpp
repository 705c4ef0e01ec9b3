/*
 * Keeps a customer row's single account number in step with its two parts and writes the row as a
 * CSV line. Loading builds the number from the server's pair, the setter splits a new number into
 * the parts, and sending takes the basic account from the number again.
 */
#include "modules/fakturering/businessclasses/KundeListStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "modules/fakturering/businessclasses/CsvFelt.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

TKundeListStateCO::TKundeListStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TKundeListStateCO::~TKundeListStateCO() = default;

TQ27KontoNr *TKundeListStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TKundeListStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
    // The parts are split from the row's own copy: 12345 gives 123 and 45.
    const int nummer = FKontonummer->AsInteger();
    SetkontoGrund(nummer / 100);
    SetkontoSpec(nummer % 100);
}

int TKundeListStateCO::KontoGrundSendt(int) const
{
    return FKontonummer->AsInteger() / 100;
}

// A pair outside the account numbers stops the load.
void TKundeListStateCO::OwnTypedFromValue(const fakturering::TKundeListState &Value)
{
    FKontonummer->SetAsInteger(KontonummerAfPar(Value.kontoGrund(), Value.kontoSpec()));
}

QString TKundeListStateCO::GetCsvHeader()
{
    return QStringLiteral("Kundenr.;Konto;Navn;Adresse;Postnr.;By;Notat;");
}

QString TKundeListStateCO::GetCsvLine()
{
    SaveObject();
    QString linie = QString::number(FKundeNr) + QLatin1Char(';') + FKontonummer->AsString() + QLatin1Char(';');
    // The order here must match the columns of GetCsvHeader, and every field, the last too, ends
    // in a semicolon.
    for (const QString *tekst : {&FNavn, &FAdresse, &FPostNummer, &FByNavn, &FNotat})
        linie += CsvTekst(*tekst) + QLatin1Char(';');
    return linie;
}
