/*
 * Publishes the four numbers of an account interval as named properties and copies them between
 * intervals. The copy uses the same setters as the properties do.
 */
#include "modules/opgoerelse/controlclasses/KontoIntervalTilFormel.h"

#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TKontoIntervalTilFormel, TKOVForretningsKlasse)
    .Property("kontoGrundFra", &TKontoIntervalTilFormel::kontoGrundFra, &TKontoIntervalTilFormel::SetkontoGrundFra)
    .Property("kontoGrundTil", &TKontoIntervalTilFormel::kontoGrundTil, &TKontoIntervalTilFormel::SetkontoGrundTil)
    .Property("kontoSpecFra", &TKontoIntervalTilFormel::kontoSpecFra, &TKontoIntervalTilFormel::SetkontoSpecFra)
    .Property("kontoSpecTil", &TKontoIntervalTilFormel::kontoSpecTil, &TKontoIntervalTilFormel::SetkontoSpecTil);
KOV_END_CLASS

TKontoIntervalTilFormel::TKontoIntervalTilFormel() = default;

TKontoIntervalTilFormel::~TKontoIntervalTilFormel()
{
    // Runs in this destructor's body, so the interval's own fields and its base part still exist
    // while the associations are released.
    ReleaseAssociations();
}

void TKontoIntervalTilFormel::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TKontoIntervalTilFormel *>(Source);
    // The cast gives null for a null source as well as for another class, so either leaves the
    // interval untouched.
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    SetkontoGrundFra(kilde->kontoGrundFra());
    SetkontoGrundTil(kilde->kontoGrundTil());
    SetkontoSpecFra(kilde->kontoSpecFra());
    SetkontoSpecTil(kilde->kontoSpecTil());
}
