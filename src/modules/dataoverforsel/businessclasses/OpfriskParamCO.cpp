/*
 * Registers the refresh parameters as named properties and holds the three dates as owned objects.
 * The date setters all go through SaetDato, which changes the number inside the owned date between
 * two notifications, and Assign copies by way of the same setters. A date object therefore stays
 * the same one for the life of the parameters.
 */
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

// These names are the same strings the constructor and the setters use, so a renamed property has
// to change in all of them.
KOV_BEGIN_CLASS(TOpfriskParamCO, TKOVForretningsKlasse)
    .Property("opfriskFraDato", &TOpfriskParamCO::opfriskFraDato, &TOpfriskParamCO::SetopfriskFraDato)
    .Property("opfriskTilDato", &TOpfriskParamCO::opfriskTilDato, &TOpfriskParamCO::SetopfriskTilDato)
    .Property("opfriskEFakturaDato", &TOpfriskParamCO::opfriskEFakturaDato, &TOpfriskParamCO::SetopfriskEFakturaDato)
    .Property("opfriskEFakturaBoolean", &TOpfriskParamCO::opfriskEFakturaBoolean,
        &TOpfriskParamCO::SetopfriskEFakturaBoolean);
KOV_END_CLASS

TOpfriskParamCO::TOpfriskParamCO()
    : FOpfriskFraDato(std::make_unique<TKOVDate>(this, QStringLiteral("opfriskFraDato")))
    , FOpfriskTilDato(std::make_unique<TKOVDate>(this, QStringLiteral("opfriskTilDato")))
    , FOpfriskEFakturaDato(std::make_unique<TKOVDate>(this, QStringLiteral("opfriskEFakturaDato")))
{ }

TOpfriskParamCO::~TOpfriskParamCO() = default;

void TOpfriskParamCO::SaetDato(const QString &Navn, TKOVDate &Dato, const TKOVDate *Value)
{
    OnPreSetProperty(Navn);
    // A null Value sets the date's number to 0 instead of being followed.
    Dato.SetAsInteger(Value ? Value->AsInteger() : 0);
    OnPostSetProperty(Navn);
}

void TOpfriskParamCO::SetopfriskFraDato(TKOVDate *Value)
{
    SaetDato(QStringLiteral("opfriskFraDato"), *FOpfriskFraDato, Value);
}

void TOpfriskParamCO::SetopfriskTilDato(TKOVDate *Value)
{
    SaetDato(QStringLiteral("opfriskTilDato"), *FOpfriskTilDato, Value);
}

void TOpfriskParamCO::SetopfriskEFakturaDato(TKOVDate *Value)
{
    SaetDato(QStringLiteral("opfriskEFakturaDato"), *FOpfriskEFakturaDato, Value);
}

void TOpfriskParamCO::Assign(TObject *Source)
{
    // A null Source, or one of another class, leaves everything unchanged, the inherited part
    // included.
    auto *kilde = dynamic_cast<TOpfriskParamCO *>(Source);
    if (!kilde)
        return;
    inherited::Assign(Source);
    SetopfriskFraDato(kilde->opfriskFraDato());
    SetopfriskTilDato(kilde->opfriskTilDato());
    SetopfriskEFakturaDato(kilde->opfriskEFakturaDato());
    SetopfriskEFakturaBoolean(kilde->opfriskEFakturaBoolean());
}
