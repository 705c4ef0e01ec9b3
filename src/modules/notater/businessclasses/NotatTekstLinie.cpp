/*
 * Registers a text line's two properties and keeps its link to the note in an association object,
 * through which the note is both read and set.
 */
#include "modules/notater/businessclasses/NotatTekstLinie.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "modules/notater/businessclasses/NotatStateCO.h"

KOV_BEGIN_CLASS(TNotatTekstLinieCO, TKOVForretningsKlasse)
    .Property("tekst", &TNotatTekstLinieCO::tekst, &TNotatTekstLinieCO::Settekst)
    .Property("notat", &TNotatTekstLinieCO::notat, &TNotatTekstLinieCO::Setnotat);
KOV_END_CLASS

TNotatTekstLinieCO::TNotatTekstLinieCO()
    : FNotat(new TKOVAssociation(this, QStringLiteral("notat")))
{ }

TNotatTekstLinieCO::~TNotatTekstLinieCO()
{
    ReleaseAssociations();
}

TNotatStateCO *TNotatTekstLinieCO::notat() const
{
    return static_cast<TNotatStateCO *>(FNotat->AsObject());
}

void TNotatTekstLinieCO::Setnotat(TNotatStateCO *Value)
{
    FNotat->SetAsObject(Value);
}

void TNotatTekstLinieCO::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TNotatTekstLinieCO *>(Source);
    // A null source, another class or the line itself changes nothing.
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    Settekst(kilde->tekst());
    // The copy is linked as well, so both lines then belong to the same note.
    Setnotat(kilde->notat());
}
