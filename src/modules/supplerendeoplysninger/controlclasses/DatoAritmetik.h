#pragma once

// Date functions on date values and integer dates (yyyymmdd) that the statement views, the budget
// screens, the printouts and the account card's "last year" share.

#include <QString>

class TKOVDate;
class TPeriodeStateCO;

class TDatoAritmetik
{
public:
    TDatoAritmetik() = delete;

    // The last day of February of the date's year.
    static void SaetSidsteFebruar(TKOVDate *Dato);
    // "Jan" to "Dec" for 1 to 12; empty for any other number.
    static QString MaanedNavn(int Maaned);
    // The month's name, a blank and the year.
    static QString MaanedAarTekst(int Maaned, int Aar);
    static QString DatoTilMaanedAar(int Dato);
    // mmdd of the date.
    static int MaanedDag(const TKOVDate *Dato);
    // Moves the date by whole years; the last day of February stays the last day of February. An empty or
    // infinite date stays as it is.
    static void LaegAarTil(TKOVDate *Dato, int Aar);
    static void LaegAarTilPeriode(TPeriodeStateCO *Periode, int Aar);
    static void TraekAarFraPeriode(TPeriodeStateCO *Periode, int Aar);
};
