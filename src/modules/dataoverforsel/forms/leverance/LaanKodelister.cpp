/*
 * Creates, copies and frees a loan's five code lists and turns them into grid drop-downs. Lists
 * and property names are paired by position alone, so LaanKodeEgenskaber must keep the order of
 * Alle(). Whoever calls NyeLaanKodelister owns the lists until FrigivLaanKodelister.
 */
#include "modules/dataoverforsel/forms/leverance/LaanKodelister.h"

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrl.h"

const std::array<QString, 5> &LaanKodeEgenskaber()
{
    static const std::array<QString, 5> egenskaber = {QStringLiteral("laanRenteId"), QStringLiteral("laanValutaId"),
        QStringLiteral("laanPrincipId"), QStringLiteral("laanVirkPrivId"), QStringLiteral("laanEjerId")};
    return egenskaber;
}

TLaanKodelister NyeLaanKodelister()
{
    return {new TKOVObjectList, new TKOVObjectList, new TKOVObjectList, new TKOVObjectList, new TKOVObjectList};
}

void FrigivLaanKodelister(TLaanKodelister &Lister)
{
    // Goes through the members' addresses, since Alle() returns copies of the pointers and the
    // members would be left dangling.
    for (TKOVObjectList **liste : {&Lister.Forrent, &Lister.Valuta, &Lister.Princip, &Lister.VirkPriv, &Lister.Ejer})
        FreeAndNilObjectList(*liste);
}

void KopierLaanKodelister(const TLaanKodelister &Kilde, const TLaanKodelister &Maal)
{
    const auto kilder = Kilde.Alle();
    const auto maal = Maal.Alle();
    for (size_t i = 0; i < maal.size(); ++i) {
        if (!maal[i])
            continue;
        if (kilder[i])
            maal[i]->Assign(kilder[i]);
        else
            maal[i]->ClearItems();
    }
}

void FyldLaanKodeKolonner(TKOVObjectListCtrl *Grid, const TLaanKodelister &Lister)
{
    const auto lister = Lister.Alle();
    for (size_t i = 0; i < lister.size(); ++i) {
        TObjectColumn *kolonne = Grid->FindColumn(LaanKodeEgenskaber()[i]);
        if (!kolonne)
            continue;
        kolonne->ColButtonStyle = cbsCombo;
        // Emptied first, so that filling a grid again does not double the entries. A missing list
        // leaves the drop-down empty.
        kolonne->ComboItems.clear();
        kolonne->ComboValues.clear();
        for (int j = 0; lister[i] && j < lister[i]->Count(); ++j) {
            TKOVForretningsKlasse *kode = lister[i]->Objects(j);
            kolonne->ComboItems.append(kode->GetPropertyByName(QStringLiteral("tekst")).toString());
            kolonne->ComboValues.append(kode->ObjectID());
        }
    }
}
