/*
 * Publishes the link's three properties and manages the account object it owns and the counted
 * reference to its filter.
 */
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"

using TLink = TTilknytSammenhaengCO;

KOV_BEGIN_CLASS(TTilknytSammenhaengCO, TKOVForretningsKlasse)
    .Property("kontonummer", &TLink::kontonummer, &TLink::Setkontonummer)
    .Property("betalingsart", &TLink::betalingsart, &TLink::Setbetalingsart)
    .Property("filter", &TLink::filter, &TLink::Setfilter);
KOV_END_CLASS

TTilknytSammenhaengCO::TTilknytSammenhaengCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

// Defined here, where TQ27KontoNr is complete, as the unique_ptr needs.
TTilknytSammenhaengCO::~TTilknytSammenhaengCO()
{
    TKOVForretningsKlasse::Free(FFilter);
}

void TTilknytSammenhaengCO::Setkontonummer(TQ27KontoNr *Value)
{
    // Null clears the account but keeps the object, so pointers from kontonummer() stay valid.
    if (Value)
        FKontonummer->Assign(Value);
    else
        FKontonummer->SetAsInteger(TQ27KontoNr::NullValue);
}

void TTilknytSammenhaengCO::Setfilter(TImportFilterStateCO *Value)
{
    if (Value == FFilter)
        return;
    if (Value)
        Value->IncRefCount();
    // The new reference is already counted and stored when the old one is given up, so FFilter
    // does not name a released filter meanwhile.
    TImportFilterStateCO *gammel = FFilter;
    FFilter = Value;
    TKOVForretningsKlasse::Free(gammel);
}

void TTilknytSammenhaengCO::Assign(TObject *Source)
{
    // A null source or one of another class changes nothing.
    auto *kilde = dynamic_cast<TTilknytSammenhaengCO *>(Source);
    if (!kilde)
        return;
    inherited::Assign(Source);
    Setbetalingsart(kilde->betalingsart());
}
