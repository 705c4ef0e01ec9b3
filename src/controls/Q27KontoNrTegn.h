#pragma once

// How much of an account number the user types: six characters, its compact form "010005", or seven for its shown
// form "0100 05", whose fifth is a blank.

#include <QString>

// Whether one more character may be typed into Tekst, of which Valgt characters are selected and typed over.
inline bool KontoNrTagerEtTegnTil(const QString &Tekst, qsizetype Valgt)
{
    constexpr qsizetype kKompakt = 6;
    const qsizetype tilbage = Tekst.size() - Valgt;
    return tilbage < kKompakt || (tilbage == kKompakt && Valgt == 0 && Tekst.at(4) == u' ');
}
