/*
 * Does calendar arithmetic on yyyymmdd integers, with QDate moving the years. The period functions
 * run both ends through the same year step, and subtracting is adding a negative number of years.
 * Month texts are cut from the same integer form.
 */
#include "modules/supplerendeoplysninger/controlclasses/DatoAritmetik.h"

#include <QDate>

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"

namespace {

QDate FromInteger(int Dato)
{
    // 20240229 splits into 2024, 2 and 29.
    return QDate(Dato / 10000, Dato / 100 % 100, Dato % 100);
}

int ToInteger(const QDate &Dato)
{
    return Dato.year() * 10000 + Dato.month() * 100 + Dato.day();
}

} // namespace

void TDatoAritmetik::SaetSidsteFebruar(TKOVDate *Dato)
{
    const int aar = Dato->AsInteger() / 10000;
    Dato->SetAsInteger(aar * 10000 + (QDate::isLeapYear(aar) ? 229 : 228));
}

QString TDatoAritmetik::MaanedNavn(int Maaned)
{
    static const char *const navne[]
        = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
    return Maaned >= 1 && Maaned <= 12 ? QString::fromLatin1(navne[Maaned - 1]) : QString();
}

QString TDatoAritmetik::MaanedAarTekst(int Maaned, int Aar)
{
    return MaanedNavn(Maaned) + QLatin1Char(' ') + QString::number(Aar);
}

QString TDatoAritmetik::DatoTilMaanedAar(int Dato)
{
    return MaanedAarTekst(Dato / 100 % 100, Dato / 10000);
}

int TDatoAritmetik::MaanedDag(const TKOVDate *Dato)
{
    return Dato->AsInteger() % 10000;
}

void TDatoAritmetik::LaegAarTil(TKOVDate *Dato, int Aar)
{
    const int foer = Dato->AsInteger();
    // Zero has no calendar date to move, so it must leave before the conversion to QDate.
    if (foer == 0 || Dato->IsInfinite())
        return;
    // Both values describe the old date and must be read before it is overwritten.
    const bool skudaar = Dato->LeapYear();
    const int maanedDag = MaanedDag(Dato);
    // A 29 February becomes 28 February in a common year.
    Dato->SetAsInteger(ToInteger(FromInteger(foer).addYears(Aar)));
    // 20230228 plus 1 gives 20240228, which then becomes 20240229. 20240228 was not the last day
    // of its February, so plus 1 leaves it at 20250228.
    const bool sidsteFebruar = maanedDag == (skudaar ? 229 : 228);
    if (sidsteFebruar && Dato->LeapYear() != skudaar)
        SaetSidsteFebruar(Dato);
}

void TDatoAritmetik::LaegAarTilPeriode(TPeriodeStateCO *Periode, int Aar)
{
    // Each date goes back through the period's setter, so its owner hears of the change.
    TKOVDate dato;
    dato.Assign(Periode->fraDato());
    LaegAarTil(&dato, Aar);
    Periode->SetfraDato(&dato);
    dato.Assign(Periode->tilDato());
    LaegAarTil(&dato, Aar);
    Periode->SettilDato(&dato);
}

void TDatoAritmetik::TraekAarFraPeriode(TPeriodeStateCO *Periode, int Aar)
{
    LaegAarTilPeriode(Periode, -Aar);
}
