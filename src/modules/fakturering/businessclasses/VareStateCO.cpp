/*
 * Holds an item's account as one number and its empty amounts as null, and turns both into what
 * the server takes. Loading joins the account's two parts through KontonummerAfPar; sending splits
 * the number again by 100, and BeforeSend makes the empty amounts 0. A CSV line saves the item
 * first, so an export goes the same way.
 */
#include "modules/fakturering/businessclasses/VareStateCO.h"

#include <algorithm>
#include <limits>

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/CsvFelt.h"

int KontonummerAfPar(int Grundkonto, int Underkonto)
{
    // 1234 and 5 give 123405. The sum is made in 64 bits, as a large basic account times 100
    // overflows an int, and is clamped because a plain cast could wrap round to an ordinary
    // account number.
    const qint64 nummer = qint64(Grundkonto) * 100 + Underkonto;
    return int(std::clamp<qint64>(nummer, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TVareStateCO::TVareStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{
    FKostPris = NullFloat;
    FSalgsPris = NullFloat;
    FMomsSats = NullFloat;
    FRabat = NullFloat;
    FTillaeg = NullFloat;
}

TVareStateCO::~TVareStateCO() = default;

TQ27KontoNr *TVareStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TVareStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    OnPreSetProperty(QStringLiteral("kontonummer"));
    FKontonummer->Assign(Value);
    // Read after Assign, so that both parts follow the new number: 123405 gives 1234 and 5.
    const int nummer = FKontonummer->AsInteger();
    SetkontoGrund(nummer / 100);
    SetkontoSpec(nummer % 100);
    OnPostSetProperty(QStringLiteral("kontonummer"));
}

// The account from kontonummer, split by C++ division and remainder: -1, no account, goes as 0 and -1.
int TVareStateCO::KontoGrundSendt(int) const
{
    return FKontonummer->AsInteger() / 100;
}

int TVareStateCO::KontoSpecSendt(int) const
{
    // -1 survives the round trip: sent as 0 and -1, it loads as 0 * 100 - 1.
    return FKontonummer->AsInteger() % 100;
}

void TVareStateCO::BeforeSend()
{
    for (double *beloeb : {&FSalgsPris, &FKostPris, &FRabat, &FTillaeg, &FMomsSats})
        *beloeb = FloatFromNull(*beloeb);
}

// A pair outside the account numbers stops the load.
void TVareStateCO::OwnTypedFromValue(const fakturering::TVareState &Value)
{
    FKontonummer->SetAsInteger(KontonummerAfPar(Value.kontoGrund(), Value.kontoSpec()));
}

QString TVareStateCO::GetCsvHeader()
{
    return QStringLiteral("Konto;Varenr.;Varenavn;Salgspris;Rabat %;Tillæg %;Enhed;Kundens konto;Købspris;"
                          "Ajourført dato;Ajourført init.;");
}

QString TVareStateCO::GetCsvLine()
{
    SaveObject();
    // The order must match GetCsvHeader: eleven columns, each closed by a semicolon, the last
    // included.
    const QStringList felter = {
        FKontonummer->AsString(),
        CsvTekst(FVareNr),
        CsvTekst(FNavn),
        CsvBeloeb(FSalgsPris),
        CsvBeloeb(FRabat),
        CsvBeloeb(FTillaeg),
        CsvTekst(FEnhed),
        CsvTekst(FKundeKonto),
        CsvBeloeb(FKostPris),
        FAjourDato->AsPresentation(),
        CsvTekst(FAjourIni),
    };
    return felter.join(QLatin1Char(';')) + QLatin1Char(';');
}
