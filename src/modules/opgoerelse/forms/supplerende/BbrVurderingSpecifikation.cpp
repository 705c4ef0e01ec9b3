/*
 * Makes the number and text of a valuation row known by name to the property system, and copies
 * both from one row to another.
 */
#include "modules/opgoerelse/forms/supplerende/BbrVurderingSpecifikation.h"

#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TBbrVurderingSpecifikationCO, TKOVForretningsKlasse)
    .Property("nummer", &TBbrVurderingSpecifikationCO::nummer, &TBbrVurderingSpecifikationCO::Setnummer)
    .Property("tekst", &TBbrVurderingSpecifikationCO::tekst, &TBbrVurderingSpecifikationCO::Settekst);
KOV_END_CLASS

TBbrVurderingSpecifikationCO::TBbrVurderingSpecifikationCO() = default;

TBbrVurderingSpecifikationCO::~TBbrVurderingSpecifikationCO()
{
    ReleaseAssociations();
}

void TBbrVurderingSpecifikationCO::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TBbrVurderingSpecifikationCO *>(Source);
    // Null or an object of another class fails the cast; like a copy from itself, it leaves this
    // row unchanged.
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    Setnummer(kilde->nummer());
    Settekst(kilde->tekst());
}
