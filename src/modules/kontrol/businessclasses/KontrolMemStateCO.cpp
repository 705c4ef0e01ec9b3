/*
 * Implements a grid row that holds a few plain values and refers to its outcome and control
 * information through two associations. The constructor creates the associations by name, the
 * accessors convert their objects to the concrete classes, and the destructor releases them. The
 * names must be the same in the constructor, the property list and RegisterKontrolClasses.
 */
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"

KOV_BEGIN_CLASS(TKontrolMemStateCO, TKOVForretningsKlasse)
    .Property(
        "defaultRaekkefoelge", &TKontrolMemStateCO::defaultRaekkefoelge, &TKontrolMemStateCO::SetdefaultRaekkefoelge)
    .Property("foersteLinie", &TKontrolMemStateCO::foersteLinie, &TKontrolMemStateCO::SetfoersteLinie)
    .Property("gemt", &TKontrolMemStateCO::gemt, &TKontrolMemStateCO::Setgemt)
    .Property("linieNr", &TKontrolMemStateCO::linieNr, &TKontrolMemStateCO::SetlinieNr)
    .Property("kontroloplysning", &TKontrolMemStateCO::kontroloplysning, &TKontrolMemStateCO::Setkontroloplysning)
    .Property("kontroludfald", &TKontrolMemStateCO::kontroludfald, &TKontrolMemStateCO::Setkontroludfald);
KOV_END_CLASS

TKontrolMemStateCO::TKontrolMemStateCO()
    : FKontroloplysning(new TKOVAssociation(this, QStringLiteral("kontroloplysning")))
    , FKontroludfald(new TKOVAssociation(this, QStringLiteral("kontroludfald")))
{ }

TKontrolMemStateCO::~TKontrolMemStateCO()
{
    // Releases both associations together; the two pointers must not be deleted separately, as the
    // object's associations own them.
    ReleaseAssociations();
}

void TKontrolMemStateCO::CreateNew()
{
    inherited::CreateNew();
    Setgemt(false);
}

TKontrolOplysningStateCO *TKontrolMemStateCO::kontroloplysning() const
{
    // The unchecked cast relies on the class registered for this association, so changing the
    // registration means changing the cast. An empty association gives null.
    return static_cast<TKontrolOplysningStateCO *>(FKontroloplysning->AsObject());
}

void TKontrolMemStateCO::Setkontroloplysning(TKontrolOplysningStateCO *Value)
{
    FKontroloplysning->SetAsObject(Value);
}

TKontrolUdfaldStateCO *TKontrolMemStateCO::kontroludfald() const
{
    return static_cast<TKontrolUdfaldStateCO *>(FKontroludfald->AsObject());
}

void TKontrolMemStateCO::Setkontroludfald(TKontrolUdfaldStateCO *Value)
{
    FKontroludfald->SetAsObject(Value);
}

void TKontrolMemStateCO::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TKontrolMemStateCO *>(Source);
    // Null, an object of another class and the row itself all end here without any change.
    if (!kilde || kilde == this)
        return;
    inherited::Assign(Source);
    SetdefaultRaekkefoelge(kilde->defaultRaekkefoelge());
    SetfoersteLinie(kilde->foersteLinie());
    Setgemt(kilde->gemt());
    SetlinieNr(kilde->linieNr());
    // Hands over the pointer held by the source row, with no clone made here, so several rows can
    // refer to one outcome.
    Setkontroloplysning(kilde->kontroloplysning());
    Setkontroludfald(kilde->kontroludfald());
}
