/*
 * Implements the formula lines shown as grid rows and registers their classes. A line holds its
 * number and text itself, while the formula it came from sits behind an association object that
 * muligformel and Setmuligformel read and write. The registration function ties that association
 * to the formula class.
 */
#include "modules/opgoerelse/controlclasses/MemFormelLinieState.h"

#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "modules/opgoerelse/controlclasses/KontoIntervalTilFormel.h"

KOV_BEGIN_CLASS(TMemFormelLinieStateCO, TKOVForretningsKlasse)
    .Property("formelNummer", &TMemFormelLinieStateCO::formelNummer, &TMemFormelLinieStateCO::SetformelNummer)
    .Property("beskrivelse", &TMemFormelLinieStateCO::beskrivelse, &TMemFormelLinieStateCO::Setbeskrivelse)
    .ReadOnly("formelNummerAsString", &TMemFormelLinieStateCO::formelNummerAsString)
    .Property("formelVisible", &TMemFormelLinieStateCO::formelVisible, &TMemFormelLinieStateCO::SetformelVisible)
    .Property("SkilleObjekt", &TMemFormelLinieStateCO::SkilleObjekt, &TMemFormelLinieStateCO::SetSkilleObjekt)
    .Property("muligformel", &TMemFormelLinieStateCO::muligformel, &TMemFormelLinieStateCO::Setmuligformel);
KOV_END_CLASS

TMemFormelLinieStateCO::TMemFormelLinieStateCO()
    : FMuligformel(new TKOVAssociation(this, QStringLiteral("muligformel")))
{ }

TMemFormelLinieStateCO::~TMemFormelLinieStateCO() = default;

QString TMemFormelLinieStateCO::formelNummerAsString() const
{
    // The separator mark wins over the number, so a separator row may still carry one: number 7
    // reads as 7 on an ordinary row and as 21 underscores once the mark is set.
    return FSkilleObjekt ? SkilleNummer() : QString::number(FFormelNummer);
}

TMuligeFormlerStateCO *TMemFormelLinieStateCO::muligformel() const
{
    // The cast is unchecked; it relies on the association being registered for
    // TMuligeFormlerStateCO in RegistrerMuligeFormlerKlasser.
    return static_cast<TMuligeFormlerStateCO *>(FMuligformel->AsObject());
}

void TMemFormelLinieStateCO::Setmuligformel(TMuligeFormlerStateCO *Value)
{
    FMuligformel->SetAsObject(Value);
}

void TMemFormelLinieStateCO::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TMemFormelLinieStateCO *>(Source);
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    // The target keeps its own separator mark, so after copying from a separator row its
    // formelNummerAsString can still show digits.
    Setbeskrivelse(kilde->beskrivelse());
    SetformelNummer(kilde->formelNummer());
    SetformelVisible(kilde->formelVisible());
    // Passes on the source's formula pointer itself; no new formula is made here.
    Setmuligformel(kilde->muligformel());
}

QString TMemFormelLinieStateCO::SkilleBeskrivelse()
{
    return QString(93, QLatin1Char('_'));
}

QString TMemFormelLinieStateCO::SkilleNummer()
{
    return QString(21, QLatin1Char('_'));
}

void RegistrerMuligeFormlerKlasser()
{
    static bool done = false;
    if (done)
        return;
    // Set before the registering starts, so a call made while it is under way would return at
    // once.
    done = true;
    RegisterClass(TMemFormelLinieStateCO::StaticClass());
    RegisterClass(TKontoIntervalTilFormel::StaticClass());
    // The association name has to match the one the constructor gives its TKOVAssociation.
    AssociationBroker()->RegisterAssociation(TMemFormelLinieStateCO::StaticClass(), QStringLiteral("muligformel"),
        TMuligeFormlerStateCO::StaticClass(), QString());
}
