#pragma once

// What both remark versions' overviews do alike with a row of their own class: read the values the
// screen's rules look at, fill in a new row, take over a chosen placement, and call the version's facade.

#include <QString>

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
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

// The version on its facade's operations, of the same names in both, with its type list TTypeListe and its
// copy dialog TKopiDialog.
template<class TLinie, class TTypeListe, class TKopiDialog, class TFacade>
TBemVersion Version(TFacade *(TSystemKlasse::*Facade)())
{
    const auto facade = [Facade] { return (SystemKlasse()->*Facade)(); };
    return {
        .NytObjekt = [] { return CreateNew<TLinie>(); },
        .List =
            [facade](const TBemSelectionController &K) {
                return facade()->listBemOversigt(K.Bestillingsnummer(), K.FraDato(), K.Kredsnummer(),
                    K.OnlineBruger() != 0, TTypeListe(K.Visning()), K.Systemnummer(), K.TilDato());
            },
        .Gem =
            [facade](TKOVForretningsKlasse *Linie, TKOVForretningsKlasse *KopiFra, TBemSelectionController &K,
                const TKOVObjectList *Kendte) {
                auto *linie = static_cast<TLinie *>(Linie);
                // A new row whose answer was lost is looked for before the save goes again: its repeat would store
                // it twice, its overlap accepted.
                GemEnGang(
                    [&] {
                        TKOVObjectList *svar
                            = facade()->saveBemOversigt(K.Spoergsmaal(), linie, dynamic_cast<TLinie *>(KopiFra),
                                K.FraDato()->AsInteger(), K.Kredsnummer(), K.OnlineBruger() != 0,
                                TTypeListe(K.Visning()), K.Systemnummer(), K.Svarkode(), K.TilDato()->AsInteger());
                        FreeAndNilObjectList(svar);
                    },
                    [&] {
                        return facade()->bemOversigtGemt(linie, K.FraDato()->AsInteger(), K.Kredsnummer(),
                            K.OnlineBruger() != 0, K.Systemnummer(), K.TilDato()->AsInteger(), Kendte);
                    });
            },
        .Slet =
            [facade](TKOVForretningsKlasse *Linie, const TBemSelectionController &K) {
                facade()->deleteBemOversigt(static_cast<TLinie *>(Linie), K.FraDato()->AsInteger(), K.Kredsnummer(),
                    K.OnlineBruger() != 0, TTypeListe(K.Visning()), K.Systemnummer(), K.TilDato()->AsInteger());
            },
        .SaetNiveau =
            [](TKOVForretningsKlasse *Linie, QChar Niveau) {
                auto *linie = static_cast<TLinie *>(Linie);
                linie->SetbemerkningNiveau(Niveau);
                if (linie->oprindelsesKode() == u' ' || linie->oprindelsesKode().isNull())
                    linie->SetoprindelsesKode(Niveau);
            },
        .ListBestillinger = [facade] { return facade()->listBemBestillinger(); },
        .Linie = &Vaerdier<TLinie>,
        .NyLinie = &NyLinie<TLinie>,
        .SaetBestillingsnummer =
            [](TKOVForretningsKlasse *Obj, int Bestillingsnummer) {
                if (auto *linie = dynamic_cast<TLinie *>(Obj))
                    linie->SetbestillingsNummer(Bestillingsnummer);
            },
        .SaetPlacering = &Placering<TLinie>,
        .SaetProduktionsgren =
            [](TKOVForretningsKlasse *Obj, int Produktionsgren) {
                if (auto *linie = dynamic_cast<TLinie *>(Obj))
                    linie->SetproduktionsGren(Produktionsgren);
            },
        .VisKopiDialog = [](QWidget *Ejer) { TKopiDialog::Vis(Ejer); },
    };
}

} // namespace BemOversigtLinie
