/*
 * Publishes the two ends of a range as named properties and copies them between objects; the names
 * must match those the setters pass to SetField.
 */
#include "modules/opgoerelseadmin/forms/UdskrivKontrolDefState.h"

#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TUdskrivKontrolDefState, TKOVForretningsKlasse)
    .Property("udskrivKontrolDefFra", &TUdskrivKontrolDefState::udskrivKontrolDefFra,
        &TUdskrivKontrolDefState::SetudskrivKontrolDefFra)
    .Property("udskrivKontrolDefTil", &TUdskrivKontrolDefState::udskrivKontrolDefTil,
        &TUdskrivKontrolDefState::SetudskrivKontrolDefTil);
KOV_END_CLASS

void TUdskrivKontrolDefState::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TUdskrivKontrolDefState *>(Source);
    // A source of another class, null or the object itself leaves the range untouched.
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    SetudskrivKontrolDefFra(kilde->udskrivKontrolDefFra());
    SetudskrivKontrolDefTil(kilde->udskrivKontrolDefTil());
}
