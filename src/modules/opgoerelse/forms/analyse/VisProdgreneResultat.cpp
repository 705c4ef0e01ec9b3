/*
 * Publishes the display row's values under property names, so that the grid can find them by the
 * names its columns carry, and changes them through setters built on SetField. The ten branch
 * values lie in one array, reached by column number or through one property per column.
 */
#include "modules/opgoerelse/forms/analyse/VisProdgreneResultat.h"

#include "kovtools/KOVClassBuilder.h"

// The column number is a template argument, so one getter and one setter serve all ten properties.
// A change of Kolonner needs the list here changed too.
KOV_BEGIN_CLASS(TVisProdgreneResultat, TKOVForretningsKlasse)
    .Property("tekst", &TVisProdgreneResultat::tekst, &TVisProdgreneResultat::Settekst)
    .Property("prEnhed1", &TVisProdgreneResultat::prEnhedKolonne<1>, &TVisProdgreneResultat::SetprEnhedKolonne<1>)
    .Property("prEnhed2", &TVisProdgreneResultat::prEnhedKolonne<2>, &TVisProdgreneResultat::SetprEnhedKolonne<2>)
    .Property("prEnhed3", &TVisProdgreneResultat::prEnhedKolonne<3>, &TVisProdgreneResultat::SetprEnhedKolonne<3>)
    .Property("prEnhed4", &TVisProdgreneResultat::prEnhedKolonne<4>, &TVisProdgreneResultat::SetprEnhedKolonne<4>)
    .Property("prEnhed5", &TVisProdgreneResultat::prEnhedKolonne<5>, &TVisProdgreneResultat::SetprEnhedKolonne<5>)
    .Property("prEnhed6", &TVisProdgreneResultat::prEnhedKolonne<6>, &TVisProdgreneResultat::SetprEnhedKolonne<6>)
    .Property("prEnhed7", &TVisProdgreneResultat::prEnhedKolonne<7>, &TVisProdgreneResultat::SetprEnhedKolonne<7>)
    .Property("prEnhed8", &TVisProdgreneResultat::prEnhedKolonne<8>, &TVisProdgreneResultat::SetprEnhedKolonne<8>)
    .Property("prEnhed9", &TVisProdgreneResultat::prEnhedKolonne<9>, &TVisProdgreneResultat::SetprEnhedKolonne<9>)
    .Property("prEnhed10", &TVisProdgreneResultat::prEnhedKolonne<10>, &TVisProdgreneResultat::SetprEnhedKolonne<10>)
    .Property("fedSkrift", &TVisProdgreneResultat::fedSkrift, &TVisProdgreneResultat::SetfedSkrift)
    .Property("ingenThousandSep", &TVisProdgreneResultat::ingenThousandSep, &TVisProdgreneResultat::SetingenThousandSep)
    .Property("toDecimaler", &TVisProdgreneResultat::toDecimaler, &TVisProdgreneResultat::SettoDecimaler);
KOV_END_CLASS

TVisProdgreneResultat::TVisProdgreneResultat()
{
    // Tom marks a cell without a value; 0 would count as a real one.
    FPrEnhed.fill(Tom);
}

TVisProdgreneResultat::~TVisProdgreneResultat()
{
    ReleaseAssociations();
}

void TVisProdgreneResultat::SetprEnhed(int Kolonne, double Value)
{
    // The field name is built from the column, so column 3 reports as prEnhed3. A column outside 1
    // to 10 makes at() throw.
    SetField(QStringLiteral("prEnhed%1").arg(Kolonne), FPrEnhed.at(size_t(Kolonne - 1)), Value);
}

void TVisProdgreneResultat::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TVisProdgreneResultat *>(Source);
    // A source of another class, null or the row itself changes nothing.
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    Settekst(kilde->tekst());
    for (int k = 1; k <= Kolonner; ++k)
        SetprEnhed(k, kilde->prEnhed(k));
    SetfedSkrift(kilde->fedSkrift());
    SetingenThousandSep(kilde->ingenThousandSep());
    SettoDecimaler(kilde->toDecimaler());
}
