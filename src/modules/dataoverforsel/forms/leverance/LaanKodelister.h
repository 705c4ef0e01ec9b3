#pragma once

// The five code lists of a loan's classification (interest types, currencies, principles, business or
// private, owners), as the loan screens hold them, and the drop-downs of the grid columns that show a
// loan's or a rule group's codes by their texts.

#include <array>

#include <QString>

class TKOVObjectList;
class TKOVObjectListCtrl;

struct TLaanKodelister
{
    TKOVObjectList *Forrent = nullptr;
    TKOVObjectList *Valuta = nullptr;
    TKOVObjectList *Princip = nullptr;
    TKOVObjectList *VirkPriv = nullptr;
    TKOVObjectList *Ejer = nullptr;

    std::array<TKOVObjectList *, 5> Alle() const { return {Forrent, Valuta, Princip, VirkPriv, Ejer}; }
};

// The properties of the five codes, in the order of the lists.
const std::array<QString, 5> &LaanKodeEgenskaber();

// Empty lists of their own.
TLaanKodelister NyeLaanKodelister();
// Each list's elements released and the list freed; the members are left null.
void FrigivLaanKodelister(TLaanKodelister &Lister);
// Maal's lists take Kilde's elements, a reference each; a missing list leaves its target empty.
void KopierLaanKodelister(const TLaanKodelister &Kilde, const TLaanKodelister &Maal);
// Each code column of Grid becomes a drop-down of its list's texts storing the entries' ids.
void FyldLaanKodeKolonner(TKOVObjectListCtrl *Grid, const TLaanKodelister &Lister);
