/*
 * Keeps a row's account as one number while the server's value holds it as a pair, and writes the
 * row as a CSV line. Reading joins the pair into the number, and the two Sendt methods split that
 * number again by 100. Header and line are built separately and must keep the same column order.
 */
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/CsvFelt.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

TFakturaListeStateCO::TFakturaListeStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

// Defined here because the header only forward-declares TQ27KontoNr, and the unique_ptr needs the
// full type to delete it.
TFakturaListeStateCO::~TFakturaListeStateCO() = default;

TQ27KontoNr *TFakturaListeStateCO::kontonummer() const
{
    // The row keeps ownership; the caller must not delete the result.
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TFakturaListeStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
    // Read back after the copy: 123456 gives kontoGrund 1234 and kontoSpec 56.
    const int nummer = FKontonummer->AsInteger();
    SetkontoGrund(nummer / 100);
    SetkontoSpec(nummer % 100);
}

int TFakturaListeStateCO::KontoGrundSendt(int) const
{
    return FKontonummer->AsInteger() / 100;
}

int TFakturaListeStateCO::KontoSpecSendt(int) const
{
    return FKontonummer->AsInteger() % 100;
}

void TFakturaListeStateCO::OwnTypedFromValue(const fakturering::TFakturaListeState &Value)
{
    FKontonummer->SetAsInteger(KontonummerAfPar(Value.kontoGrund(), Value.kontoSpec()));
}

QString TFakturaListeStateCO::GetCsvHeader()
{
    return QStringLiteral("Type;Kunde nr.;Navn;Fakturanr;Konto nr.;Faktura dato;Betal senest dato;Beløb ialt;"
                          "Restsaldo;Betalt;Udskrevet;Sendt;eFaktura;Ajourført dato;Ajourført init.;");
}

QString TFakturaListeStateCO::GetCsvLine()
{
    const auto flag = [](bool Value) { return Value ? QStringLiteral("-1") : QStringLiteral("0"); };
    // The order must follow GetCsvHeader, or values land under the wrong heading.
    const QStringList felter = {
        CsvTekst(blanketType()),
        QString::number(kundeNr()),
        CsvTekst(kundeNavn()),
        QString::number(fakturaNr()),
        FKontonummer->AsString(),
        fakturaDato()->AsPresentation(),
        betalesSenestDato()->AsPresentation(),
        CsvBeloeb(prisIaltIncloms()),
        CsvBeloeb(restSaldo()),
        flag(betalt()),
        flag(udskrevet()),
        flag(sendt()),
        flag(eFaktura()),
        ajourDato()->AsPresentation(),
        CsvTekst(ajourIni()),
    };
    // The join only separates the fields, so the last one gets its ";" here.
    return felter.join(QLatin1Char(';')) + QLatin1Char(';');
}
