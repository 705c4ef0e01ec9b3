#pragma once

// The purchase/sale code and the VAT codes of data transfer as the screens show, sort and pick them, and
// the account pairs the data-transfer values carry.

#include <QString>

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_decl.h"

class TQ27KontoNr;

class TDataoverforselUtils
{
public:
    TDataoverforselUtils() = delete;

    // 0 purchase, 1 sale, anything else neither.
    static dataoverforsel::KSKode KoebSalgKodeFraInt(int Value);
    static int KoebSalgKodeTilInt(dataoverforsel::KSKode Kode);
    // The ordinal as text: "0", "1", "2".
    static QString KoebSalgKodeTilStr(dataoverforsel::KSKode Kode);
    // Neither first (0), then purchase (1), then sale (2); -1 outside the code.
    static int KoebSalgSortering(dataoverforsel::KSKode Kode);
    // "1" purchase, "2" sale, " " neither; empty outside the code.
    static QString KoebSalgTekst(dataoverforsel::KSKode Kode);
    // "K", "S", else " ".
    static QString KoebSalgBogstav(dataoverforsel::KSKode Kode);
    // The texts of the VAT codes 0, 1, 2, 3 and 9; "n/a" for any other (and the short one for 0).
    static QString MomsKodeTekst(int Kode);
    static QString MomsKodeKortTekst(int Kode);

    // The pair sent for an account: -1 and -1 for no account, 0 and 0 for one never set.
    static void KontoTilPar(const TQ27KontoNr &Konto, int &Grund, int &Underkonto);
    // The account of a loaded pair: -1 and -1 is no account; a pair outside the account numbers raises
    // "Ugyldigt kontonummer" and leaves the account as it was.
    static void KontoFraPar(TQ27KontoNr &Konto, int Grund, int Underkonto);
    // The pair a rule sends for its account: 0 and 0 for no account (a value of 0 or less).
    static void RegelKontoTilPar(const TQ27KontoNr &Konto, int &Grund, int &Underkonto);
    // The account of a rule's loaded pair: none unless the basic account is above 0.
    static void RegelKontoFraPar(TQ27KontoNr &Konto, int Grund, int Underkonto);
    // The letters a to z capitalised; every other character as it stands.
    static QString StoreBogstaver(const QString &Tekst);
};
