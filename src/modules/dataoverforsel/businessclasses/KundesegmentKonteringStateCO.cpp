/*
 * Holds the general and the segment account of a posting, each as an owned object beside a pair of
 * integers. A setter copies a new number into the object, BeforeSend derives both pairs from the
 * objects, and OwnTypedFromValue sets both objects from a received value. A number written to the
 * integers alone is therefore lost at the next BeforeSend.
 */
#include "modules/dataoverforsel/businessclasses/KundesegmentKonteringStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TKundesegmentKonteringStateCO::TKundesegmentKonteringStateCO()
    : FGenerelKonto(std::make_unique<TQ27KontoNr>(this, QStringLiteral("generelKonto")))
    , FSegmentKonto(std::make_unique<TQ27KontoNr>(this, QStringLiteral("segmentKonto")))
{ }

TKundesegmentKonteringStateCO::~TKundesegmentKonteringStateCO() = default;

TQ27KontoNr *TKundesegmentKonteringStateCO::generelKonto() const
{
    // Read through Loaded under the property's name, unlike the posting rule's kontonummer, which
    // returns its object directly.
    return Loaded(QStringLiteral("generelKonto"), FGenerelKonto).get();
}

void TKundesegmentKonteringStateCO::SetgenerelKonto(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("generelKonto");
    OnPreSetProperty(name);
    FGenerelKonto->Assign(Value);
    OnPostSetProperty(name);
}

TQ27KontoNr *TKundesegmentKonteringStateCO::segmentKonto() const
{
    return Loaded(QStringLiteral("segmentKonto"), FSegmentKonto).get();
}

void TKundesegmentKonteringStateCO::SetsegmentKonto(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("segmentKonto");
    OnPreSetProperty(name);
    FSegmentKonto->Assign(Value);
    OnPostSetProperty(name);
}

void TKundesegmentKonteringStateCO::BeforeSend()
{
    TDataoverforselUtils::KontoTilPar(*FGenerelKonto, FGenerelKontogrund, FGenerelKontospec);
    TDataoverforselUtils::KontoTilPar(*FSegmentKonto, FSegmentKontogrund, FSegmentKontospec);
}

void TKundesegmentKonteringStateCO::OwnTypedFromValue(const dataoverforsel::TKundesegmentKonteringState &Value)
{
    TDataoverforselUtils::KontoFraPar(*FGenerelKonto, Value.generelKontogrund(), Value.generelKontospec());
    // If this pair is refused with an exception, the general account has already taken its new
    // number.
    TDataoverforselUtils::KontoFraPar(*FSegmentKonto, Value.segmentKontogrund(), Value.segmentKontospec());
}
