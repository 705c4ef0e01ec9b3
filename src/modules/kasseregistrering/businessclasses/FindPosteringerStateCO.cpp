/*
 * Translates between the three account numbers a user fills in and the pairs of basic account and
 * sub-account the server searches by. BeforeSend splits the accounts into pairs, and
 * OwnTypedFromValue joins the pairs of a received filter. A changed account therefore reaches its
 * pair when BeforeSend runs, not when it is set.
 */
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"

#include "controls/Q27KontoNr.h"

TFindPosteringerStateCO::TFindPosteringerStateCO()
    : FKontoIntervalFraKontonr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoIntervalFraKontonr")))
    , FKontoIntervalTilKontonr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoIntervalTilKontonr")))
    , FKontonrExcl(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonrExcl")))
{ }

TFindPosteringerStateCO::~TFindPosteringerStateCO() = default;

TQ27KontoNr *TFindPosteringerStateCO::kontoIntervalFraKontonr() const
{
    return Loaded(QStringLiteral("kontoIntervalFraKontonr"), FKontoIntervalFraKontonr).get();
}

void TFindPosteringerStateCO::SetkontoIntervalFraKontonr(TQ27KontoNr *Value)
{
    // Takes over the content of Value; the filter keeps its own account object, made in the
    // constructor.
    FKontoIntervalFraKontonr->Assign(Value);
}

TQ27KontoNr *TFindPosteringerStateCO::kontoIntervalTilKontonr() const
{
    return Loaded(QStringLiteral("kontoIntervalTilKontonr"), FKontoIntervalTilKontonr).get();
}

void TFindPosteringerStateCO::SetkontoIntervalTilKontonr(TQ27KontoNr *Value)
{
    FKontoIntervalTilKontonr->Assign(Value);
}

TQ27KontoNr *TFindPosteringerStateCO::kontonrExcl() const
{
    return Loaded(QStringLiteral("kontonrExcl"), FKontonrExcl).get();
}

void TFindPosteringerStateCO::SetkontonrExcl(TQ27KontoNr *Value)
{
    FKontonrExcl->Assign(Value);
}

void TFindPosteringerStateCO::BeforeSend()
{
    // The pairs are overwritten each time, so a value put directly into them does not survive a
    // send.
    SplitKonto(*FKontoIntervalFraKontonr, FKontoIntervalFraGrundkonto, FKontoIntervalFraSpecifikation);
    SplitKonto(*FKontoIntervalTilKontonr, FKontoIntervalTilGrundkonto, FKontoIntervalTilSpecifikation);
    SplitKonto(*FKontonrExcl, FKontonrExclGrundkonto, FKontonrExclSpecifikation);
}

// A pair the account number refuses stops the load before the fields change.
void TFindPosteringerStateCO::OwnTypedFromValue(const kasseregistrering::TFindPosteringerState &Value)
{
    // Joined as 1234 * 100 + 56 = 123456.
    FKontoIntervalFraKontonr->SetAsInteger(
        Value.kontoIntervalFraGrundkonto() * 100 + Value.kontoIntervalFraSpecifikation());
    FKontoIntervalTilKontonr->SetAsInteger(
        Value.kontoIntervalTilGrundkonto() * 100 + Value.kontoIntervalTilSpecifikation());
    FKontonrExcl->SetAsInteger(Value.kontonrExclGrundkonto() * 100 + Value.kontonrExclSpecifikation());
}

void TFindPosteringerStateCO::SplitKonto(const TQ27KontoNr &Konto, int &Grundkonto, int &Specifikation)
{
    const int konto = Konto.AsInteger();
    const bool tom = Konto.IsEmpty();
    // 123456 gives 1234 and 56, and 5 gives 0 and 5. Emptiness is tested apart from the number,
    // since dividing -1 would yield 0 for the basic account.
    Grundkonto = tom ? TQ27KontoNr::NullValue : konto / 100;
    Specifikation = tom ? TQ27KontoNr::NullValue : konto % 100;
}
