#pragma once

// What both remark versions' overviews do alike with a row of their own class: read the values the
// screen's rules look at, fill in a new row, and take over a chosen placement.

#include <QString>

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/opgoerelseadmin/forms/FBemOversigt.h"

namespace BemOversigtLinie {

template<class TLinie>
TBemLinie Vaerdier(TKOVForretningsKlasse *Obj)
{
    TBemLinie v;
    const auto *linie = dynamic_cast<const TLinie *>(Obj);
    if (!linie)
        return v;
    v.Bestillingsnummer = linie->bestillingsNummer();
    v.Afsnit = linie->afsnit();
    v.BemerkningNiveau = linie->bemerkningNiveau();
    v.OprindelsesKode = linie->oprindelsesKode();
    v.AktivNiv = linie->aktivNiv();
    v.Slet = linie->slet();
    v.Gemt = !TKOVCorbaObject::IsNewID(Obj);
    return v;
}

// At the property level the row has no type number, at the others no order: both the null integer.
template<class TLinie>
void NyLinie(TKOVForretningsKlasse *Obj, int Bestillingsnummer, const QString &Navn, QChar Niveau)
{
    auto *linie = dynamic_cast<TLinie *>(Obj);
    if (!linie)
        return;
    if (Bestillingsnummer > 0) {
        linie->SetbestillingsNummer(Bestillingsnummer);
        linie->SetbestillingsNavn(Navn);
    }
    if (Niveau == u'E')
        linie->SettekstNummer(TQ27CorbaObject::NullInt);
    else
        linie->SetrekkeFoelge(TQ27CorbaObject::NullInt);
    linie->SetoprindelsesKode(Niveau);
}

template<class TLinie>
void Placering(TKOVForretningsKlasse *Obj, TKOVForretningsKlasse *Valgt)
{
    auto *linie = dynamic_cast<TLinie *>(Obj);
    const auto *placering = dynamic_cast<const TBemerkningerPlaceringStateCO *>(Valgt);
    if (!linie || !placering)
        return;
    linie->SetbestillingsNummer(placering->bestillingsNummer());
    linie->Setafsnit(placering->afsnit());
    linie->SetdelAfsnit(placering->delAfsnit());
    linie->Setnote(placering->note());
    linie->Setsekvens(placering->sekvens());
    linie->SetplaceringsTekst(placering->placeringsTekst());
}

} // namespace BemOversigtLinie
