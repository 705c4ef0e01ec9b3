/*
 * Keeps the line's account list under a single owner: replacing the list and destroying the line
 * both release it through SetKontoListe.
 */
#include "modules/efaktura/businessclasses/KredsBankOplStateCO.h"

#include "kovtools/KOVList.h"

TKredsBankOplStateCO::TKredsBankOplStateCO() = default;

TKredsBankOplStateCO::~TKredsBankOplStateCO()
{
    SetKontoListe(nullptr);
}

void TKredsBankOplStateCO::SetKontoListe(TKOVObjectList *List)
{
    // Setting the list already held must not release it, or the field would keep pointing at freed
    // memory.
    if (List == kontoListe)
        return;
    // Each account's reference goes with the list.
    FreeAndNilObjectList(kontoListe);
    kontoListe = List;
}
