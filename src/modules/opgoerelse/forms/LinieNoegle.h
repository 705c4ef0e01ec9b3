#pragma once

// A statement line remembered by its full account key and accounting type, and found again after the lines
// were read anew (the depreciation dialogs and the pictures' line functions keep their place so).

#include <QChar>

class TKOVObjectList;
class TKontoNummer14CifretStateCO;
class TOpgoerelseStateCO;

// Copies the line's account key into Noegle and answers the line's accounting type.
QChar GemLinieNoegle(const TOpgoerelseStateCO *Linie, TKontoNummer14CifretStateCO *Noegle);
// The index of the first of Linier whose account key and accounting type are Noegle's and Regnskabstype,
// -1 when none is.
int FindLinieIndeks(const TKOVObjectList *Linier, const TKontoNummer14CifretStateCO *Noegle, QChar Regnskabstype);
