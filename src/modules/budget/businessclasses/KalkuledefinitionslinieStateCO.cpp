/*
 * Translates the three accounts of a definition line between account objects and integer pairs,
 * and settles which empty figures a line shows. LoadKonti builds the objects after a load or a
 * copy, and BeforeSend writes them back to the pairs. The rules differ from those of an account
 * interval: here a basic account below 1 means no account in both directions.
 */
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/budget/businessclasses/BudgetKonti.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

int KalkulelinieKonto(int Grund, int Under)
{
    // 1234 and 5 give 123405, while 0 and 7 give the empty account, whatever the sub-account.
    return Grund < 1 ? TQ27KontoNr::NullValue : Grund * 100 + Under;
}

// A basic account of 0 (sub-account alone) counts as no account: both parts go as 0.
void SendKalkulelinieKonto(const TQ27KontoNr &Konto, int &Grund, int &Under)
{
    // Zeros are written first, so an account without a basic account leaves no old pair behind. An
    // empty account (-1) fails the test below just as 0 does.
    Grund = 0;
    Under = 0;
    if (Konto.GetGrundkonto() > 0) {
        Grund = Konto.GetGrundkonto();
        Under = Konto.GetSpecifikation();
    }
}

} // namespace

TKalkuledefinitionslinieStateCO::TKalkuledefinitionslinieStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FKontonummerFra(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummerFra")))
    , FKontonummerTil(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummerTil")))
{ }

TKalkuledefinitionslinieStateCO::~TKalkuledefinitionslinieStateCO() = default;

void TKalkuledefinitionslinieStateCO::CreateNew()
{
    inherited::CreateNew();
    // Written straight to the fields after the inherited part, so these four announce no change of
    // their own.
    FPris1 = NullInt;
    FPris2 = NullInt;
    FMaengde1 = NullInt;
    FMaengde2 = NullInt;
}

void TKalkuledefinitionslinieStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TKalkuledefinitionslinieStateCO::AssignMembers);
    if (!source)
        return;
    // AssignMembers copies the integers only, so without this the account objects would keep their
    // former numbers and BeforeSend would send those.
    LoadKonti();
}

void TKalkuledefinitionslinieStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TKalkuledefinitionslinieStateCO::SetkontonummerFra(TQ27KontoNr *Value)
{
    FKontonummerFra->Assign(Value);
}

void TKalkuledefinitionslinieStateCO::SetkontonummerTil(TQ27KontoNr *Value)
{
    FKontonummerTil->Assign(Value);
}

void TKalkuledefinitionslinieStateCO::LoadKonti()
{
    LoadBudgetKonto(this, *FKontonummer, KalkulelinieKonto(FKontoGrund, FKontoSpec));
    LoadBudgetKonto(this, *FKontonummerFra, KalkulelinieKonto(FKontoGrundFra, FKontoSpecFra));
    LoadBudgetKonto(this, *FKontonummerTil, KalkulelinieKonto(FKontoGrundTil, FKontoSpecTil));
}

void TKalkuledefinitionslinieStateCO::BeforeSend()
{
    SendKalkulelinieKonto(*FKontonummer, FKontoGrund, FKontoSpec);
    SendKalkulelinieKonto(*FKontonummerFra, FKontoGrundFra, FKontoSpecFra);
    SendKalkulelinieKonto(*FKontonummerTil, FKontoGrundTil, FKontoSpecTil);
}

void TKalkuledefinitionslinieStateCO::AfterLoad()
{
    LoadKonti();
    // The code stands for the distribution only when no percentage was typed: percentages loaded as 0 are
    // empty by now.
    const double percentages[] = {FPct01, FPct02, FPct03, FPct04, FPct05, FPct06, FPct07, FPct08, FPct09, FPct10,
        FPct11, FPct12, FPct13, FPct14, FPct15, FPct16, FPct17, FPct18, FPct19, FPct20, FPct21, FPct22, FPct23, FPct24};
    // Code 0 with FPct05 at 12.5 stays 0, since one typed percentage is enough to give the code
    // meaning. Code 0 with all 24 empty becomes NullInt, and any other code is left as loaded.
    bool allEmpty = true;
    for (double pct : percentages)
        allEmpty = allEmpty && pct == NullFloat;
    if (FFordelingsKode == 0 && allEmpty)
        FFordelingsKode = NullInt;
}
