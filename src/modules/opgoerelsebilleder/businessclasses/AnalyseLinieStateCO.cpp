/*
 * Holds the account as one number while the client works with it, and as two parts in the state
 * exchanged with the server. BeforeSend splits the number and OwnTypedFromValue joins the parts
 * again.
 */
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelsebilleder/i/AnalyseLinieState.h"

TAnalyseLinieStateCO::TAnalyseLinieStateCO()
    : FGemPaaKontoNummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("gemPaaKontoNummer")))
{ }

TAnalyseLinieStateCO::~TAnalyseLinieStateCO() = default;

void TAnalyseLinieStateCO::SetgemPaaKontoNummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("gemPaaKontoNummer");
    OnPreSetProperty(name);
    // Assigns into the owned object, so pointers handed out by the getter stay valid.
    FGemPaaKontoNummer->Assign(Value);
    OnPostSetProperty(name);
}

void TAnalyseLinieStateCO::BeforeSend()
{
    FGemPaaKontoGrund = FGemPaaKontoNummer->GetGrundkonto();
    FGemPaaKontoSpec = FGemPaaKontoNummer->GetSpecifikation();
}

// A pair the account number refuses stops the load before the fields change.
void TAnalyseLinieStateCO::OwnTypedFromValue(const opgoerelsebilleder::TAnalyseLinieState &Value)
{
    const int grund = Value.gemPaaKontoGrund();
    // The last two digits are the specification: 1234 and 5 give 123405. A null main part gives a
    // null account, whatever the specification.
    FGemPaaKontoNummer->SetAsInteger(
        grund == TQ27KontoNr::NullValue ? TQ27KontoNr::NullValue : grund * 100 + Value.gemPaaKontoSpec());
}
