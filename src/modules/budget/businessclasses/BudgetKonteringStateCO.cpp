/*
 * Keeps 21 integer account members and their TQ27KontoNr companions in step by index: both name
 * tables, Konti() and FKontoNr share one order, so index 5 is tmpKonto1, konto1 and FKonto1 alike.
 * AfterLoad runs the integers through BudgetKontoNrFraServer into the companions, and BeforeSend
 * overwrites the integers from the companions through BudgetKontoNrTilServer. In between, edits
 * arrive through SetKontoNr or SetKonto.
 */
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"

#include "modules/budget/businessclasses/BudgetKontoNr.h"

namespace {

// The companions and their account members, in property order.
constexpr std::array<const char *, TBudgetKonteringStateCO::KontoAntal> KonteringKontoNrNavne = {
    "tmpKonteringKontoFra",
    "tmpKonteringKontoTil",
    "tmpNavneKonto",
    "tmpKontoIntervalFra",
    "tmpKontoIntervalTil",
    "tmpKonto1",
    "tmpKonto2",
    "tmpKonto3",
    "tmpKonto4",
    "tmpKonto5",
    "tmpKonto6",
    "tmpKonto7",
    "tmpKonto8",
    "tmpKonto9",
    "tmpKonto10",
    "tmpKonto11",
    "tmpKonto12",
    "tmpKonto13",
    "tmpKonto14",
    "tmpKonto15",
    "tmpKonto16",
};

// Entry i must name the member that Konti()[i] points to, since SetKonto hands both to SetField. A
// list that is too short still compiles and ends in null pointers.
constexpr std::array<const char *, TBudgetKonteringStateCO::KontoAntal> KonteringKontoNavne = {
    "konteringKontoFra",
    "konteringKontoTil",
    "navneKonto",
    "kontoIntervalFra",
    "kontoIntervalTil",
    "konto1",
    "konto2",
    "konto3",
    "konto4",
    "konto5",
    "konto6",
    "konto7",
    "konto8",
    "konto9",
    "konto10",
    "konto11",
    "konto12",
    "konto13",
    "konto14",
    "konto15",
    "konto16",
};

} // namespace

TBudgetKonteringStateCO::TBudgetKonteringStateCO()
{
    for (int i = 0; i < KontoAntal; ++i)
        FKontoNr[i] = std::make_unique<TQ27KontoNr>(this, QString::fromLatin1(KonteringKontoNrNavne[i]));
}

TBudgetKonteringStateCO::~TBudgetKonteringStateCO() = default;

void TBudgetKonteringStateCO::CreateNew()
{
    inherited::CreateNew();
    for (const auto &kontoNr : FKontoNr)
        kontoNr->SetAsInteger(TQ27KontoNr::NullValue);
    for (int *tal : {&FFormel, &FTalkode1, &FTalkode2})
        *tal = NullInt;
}

std::array<int *, TBudgetKonteringStateCO::KontoAntal> TBudgetKonteringStateCO::Konti()
{
    return {&FKonteringKontoFra, &FKonteringKontoTil, &FNavneKonto, &FKontoIntervalFra, &FKontoIntervalTil, &FKonto1,
        &FKonto2, &FKonto3, &FKonto4, &FKonto5, &FKonto6, &FKonto7, &FKonto8, &FKonto9, &FKonto10, &FKonto11, &FKonto12,
        &FKonto13, &FKonto14, &FKonto15, &FKonto16};
}

void TBudgetKonteringStateCO::SetKontoNr(int I, TQ27KontoNr *Value)
{
    const QString name = QString::fromLatin1(KonteringKontoNrNavne[I]);
    OnPreSetProperty(name);
    // Only the companion changes here; the integer member keeps its old value until BeforeSend
    // copies the account across.
    FKontoNr[I]->Assign(Value);
    OnPostSetProperty(name);
}

void TBudgetKonteringStateCO::SetKonto(int I, int Value)
{
    // The companion goes first because it may raise; the integer is then still untouched.
    // SetKonto(2, 0) leaves -1 in tmpNavneKonto and 0 in navneKonto.
    FKontoNr[I]->SetAsInteger(BudgetKontoNrFraServer(Value));
    SetField(QString::fromLatin1(KonteringKontoNavne[I]), *Konti()[I], Value);
}

void TBudgetKonteringStateCO::BeforeSend()
{
    const auto konti = Konti();
    for (int i = 0; i < KontoAntal; ++i)
        *konti[i] = BudgetKontoNrTilServer(FKontoNr[i]->AsInteger());
    // These three have no companion, so their null is replaced in the member itself.
    for (int *tal : {&FFormel, &FTalkode1, &FTalkode2})
        *tal = IntFromNull(*tal);
}

// Each companion announces its change; an account out of range raises and stops the load there.
void TBudgetKonteringStateCO::AfterLoad()
{
    const auto konti = Konti();
    for (int i = 0; i < KontoAntal; ++i)
        FKontoNr[i]->SetAsInteger(BudgetKontoNrFraServer(*konti[i]));
}
