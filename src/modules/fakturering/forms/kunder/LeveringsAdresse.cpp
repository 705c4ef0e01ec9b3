/*
 * Publishes the five text properties of a delivery address by name and copies them from one
 * address to another.
 */
#include "modules/fakturering/forms/kunder/LeveringsAdresse.h"

#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TLeveringsAdresse, TKOVForretningsKlasse)
    .Property("navn", &TLeveringsAdresse::navn, &TLeveringsAdresse::Setnavn)
    .Property("adresse", &TLeveringsAdresse::adresse, &TLeveringsAdresse::Setadresse)
    .Property("adresse2", &TLeveringsAdresse::adresse2, &TLeveringsAdresse::Setadresse2)
    .Property("postnr", &TLeveringsAdresse::postnr, &TLeveringsAdresse::Setpostnr)
    .Property("byNavn", &TLeveringsAdresse::byNavn, &TLeveringsAdresse::SetbyNavn);
KOV_END_CLASS

void TLeveringsAdresse::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TLeveringsAdresse *>(Source);
    // Null, an object of another class or this address itself leaves everything as it is, the
    // inherited part included.
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    Setnavn(kilde->navn());
    Setadresse(kilde->adresse());
    Setadresse2(kilde->adresse2());
    Setpostnr(kilde->postnr());
    SetbyNavn(kilde->byNavn());
}
