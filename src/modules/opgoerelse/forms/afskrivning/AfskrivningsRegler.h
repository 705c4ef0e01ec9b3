#pragma once

// The per-account rules of the two depreciation dialogs. For a basic account B of a depreciation object
// (name account) the offset is B mod 50 and the head is B - offset; the ranges 9000-9499, 9500-9599 and
// 9600-9999 each have rules of their own, and every other basic account shows nothing. Beside them the
// six-digit form in which a quantity holds a date: day * 10000 + month * 100 + two-digit year.

#include <array>

namespace AfskrivningsRegler {

// Access codes of a line's three value cells: 0 empty and closed, 1 shown read only, 2 or more shown and
// editable; 3 to 7 also choose the proposed counter-account of a change.
using TFeltAdgang = std::array<int, 3>;

// The cells "Kvantum1", "Bevægelser" and "Saldo" of a depreciation line.
TFeltAdgang SpecifikationFeltAdgang(int KontoGrund);
// How a depreciation line shows "Kvantum1": 0 empty, 1 date, 2 whole number, 3 two decimals, 4 hundredths.
int SpecifikationKvantum1Visning(int KontoGrund);
// The heads whose "Kvantum1" is the adjusting quantity (9601, 9651 ... 9951).
bool ErHovedkontoMedEfterpostering(int KontoGrund);
// The counter-account proposed for a change in a cell of access code Kode, as account number (basic account
// times 100 plus sub-account); ForslagModkonto is the line's own proposal for code 7. -1 for none.
int ForeslaaModkonto(int Kode, int KontoGrund, int KontoSpecifikation, int ForslagModkonto);

// "Kvantum 1", "Kvantum2" and "Beløb" of the opening dialog (codes 0 and 2 only).
TFeltAdgang PrimoFeltAdgang(int KontoGrund);
// How the opening dialog shows its quantities: 0 empty, 1 date, 2 whole number, 3 two decimals, 5 yes/no.
int PrimoKvantum1Visning(int KontoGrund);
int PrimoKvantum2Visning(int KontoGrund);

// A depreciation object of the opening dialog: a basic account from 9600 that is a multiple of 50.
bool ErAfskrivningsobjekt(int KontoGrund);

// The quantity of a date given as yyyymmdd (0 for the empty date).
int DatoTilTal(int Dato);
// The date (yyyymmdd, 0 for empty) of a quantity, rounded to a whole number first; years up to 80 are 20xx.
int TalTilDato(double Tal);
// A quantity shown as a date: 0 or from 10100 to 311299.
bool ErDatoTal(double Tal);

} // namespace AfskrivningsRegler
