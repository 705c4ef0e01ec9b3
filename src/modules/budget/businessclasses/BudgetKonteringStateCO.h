#pragma once

// One budget account relation of a version: for the accounts konteringKontoFra to konteringKontoTil the
// posting formula, the name account and the interval of name accounts allowed, the business type, the
// sixteen asset accounts, two figure codes and the text. Each account member has a companion account
// number (tmp...) that the relations grid edits: what is sent takes the accounts from the companions (0 for
// an empty one), and a load fills the companions from the accounts (0 is empty). The formula and the two
// figure codes are the integer null while they have none, 0 on the server.

#include <array>
#include <memory>

#include "interfaces/budget/co/BudgetKonteringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBudgetKonteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetKonteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetKonteringStateCO)

public:
    static constexpr int KontoAntal = 21;

    TBudgetKonteringStateCO();

    // Every companion empty, the formula and the figure codes the integer null.
    void CreateNew() override;

    // The companions; a setter takes the value of the number given.
    TQ27KontoNr *tmpKonteringKontoFra() const { return FKontoNr[0].get(); }
    void SettmpKonteringKontoFra(TQ27KontoNr *Value) { SetKontoNr(0, Value); }
    TQ27KontoNr *tmpKonteringKontoTil() const { return FKontoNr[1].get(); }
    void SettmpKonteringKontoTil(TQ27KontoNr *Value) { SetKontoNr(1, Value); }
    TQ27KontoNr *tmpNavneKonto() const { return FKontoNr[2].get(); }
    void SettmpNavneKonto(TQ27KontoNr *Value) { SetKontoNr(2, Value); }
    TQ27KontoNr *tmpKontoIntervalFra() const { return FKontoNr[3].get(); }
    void SettmpKontoIntervalFra(TQ27KontoNr *Value) { SetKontoNr(3, Value); }
    TQ27KontoNr *tmpKontoIntervalTil() const { return FKontoNr[4].get(); }
    void SettmpKontoIntervalTil(TQ27KontoNr *Value) { SetKontoNr(4, Value); }
    TQ27KontoNr *tmpKonto1() const { return FKontoNr[5].get(); }
    void SettmpKonto1(TQ27KontoNr *Value) { SetKontoNr(5, Value); }
    TQ27KontoNr *tmpKonto2() const { return FKontoNr[6].get(); }
    void SettmpKonto2(TQ27KontoNr *Value) { SetKontoNr(6, Value); }
    TQ27KontoNr *tmpKonto3() const { return FKontoNr[7].get(); }
    void SettmpKonto3(TQ27KontoNr *Value) { SetKontoNr(7, Value); }
    TQ27KontoNr *tmpKonto4() const { return FKontoNr[8].get(); }
    void SettmpKonto4(TQ27KontoNr *Value) { SetKontoNr(8, Value); }
    TQ27KontoNr *tmpKonto5() const { return FKontoNr[9].get(); }
    void SettmpKonto5(TQ27KontoNr *Value) { SetKontoNr(9, Value); }
    TQ27KontoNr *tmpKonto6() const { return FKontoNr[10].get(); }
    void SettmpKonto6(TQ27KontoNr *Value) { SetKontoNr(10, Value); }
    TQ27KontoNr *tmpKonto7() const { return FKontoNr[11].get(); }
    void SettmpKonto7(TQ27KontoNr *Value) { SetKontoNr(11, Value); }
    TQ27KontoNr *tmpKonto8() const { return FKontoNr[12].get(); }
    void SettmpKonto8(TQ27KontoNr *Value) { SetKontoNr(12, Value); }
    TQ27KontoNr *tmpKonto9() const { return FKontoNr[13].get(); }
    void SettmpKonto9(TQ27KontoNr *Value) { SetKontoNr(13, Value); }
    TQ27KontoNr *tmpKonto10() const { return FKontoNr[14].get(); }
    void SettmpKonto10(TQ27KontoNr *Value) { SetKontoNr(14, Value); }
    TQ27KontoNr *tmpKonto11() const { return FKontoNr[15].get(); }
    void SettmpKonto11(TQ27KontoNr *Value) { SetKontoNr(15, Value); }
    TQ27KontoNr *tmpKonto12() const { return FKontoNr[16].get(); }
    void SettmpKonto12(TQ27KontoNr *Value) { SetKontoNr(16, Value); }
    TQ27KontoNr *tmpKonto13() const { return FKontoNr[17].get(); }
    void SettmpKonto13(TQ27KontoNr *Value) { SetKontoNr(17, Value); }
    TQ27KontoNr *tmpKonto14() const { return FKontoNr[18].get(); }
    void SettmpKonto14(TQ27KontoNr *Value) { SetKontoNr(18, Value); }
    TQ27KontoNr *tmpKonto15() const { return FKontoNr[19].get(); }
    void SettmpKonto15(TQ27KontoNr *Value) { SetKontoNr(19, Value); }
    TQ27KontoNr *tmpKonto16() const { return FKontoNr[20].get(); }
    void SettmpKonto16(TQ27KontoNr *Value) { SetKontoNr(20, Value); }

    // An account written here sets its companion too, so that it is the one sent; 0 is the empty account.
    // One the companion refuses raises and changes neither.
    void SetkonteringKontoFra(int Value) { SetKonto(0, Value); }
    void SetkonteringKontoTil(int Value) { SetKonto(1, Value); }
    void SetnavneKonto(int Value) { SetKonto(2, Value); }
    void SetkontoIntervalFra(int Value) { SetKonto(3, Value); }
    void SetkontoIntervalTil(int Value) { SetKonto(4, Value); }
    void Setkonto1(int Value) { SetKonto(5, Value); }
    void Setkonto2(int Value) { SetKonto(6, Value); }
    void Setkonto3(int Value) { SetKonto(7, Value); }
    void Setkonto4(int Value) { SetKonto(8, Value); }
    void Setkonto5(int Value) { SetKonto(9, Value); }
    void Setkonto6(int Value) { SetKonto(10, Value); }
    void Setkonto7(int Value) { SetKonto(11, Value); }
    void Setkonto8(int Value) { SetKonto(12, Value); }
    void Setkonto9(int Value) { SetKonto(13, Value); }
    void Setkonto10(int Value) { SetKonto(14, Value); }
    void Setkonto11(int Value) { SetKonto(15, Value); }
    void Setkonto12(int Value) { SetKonto(16, Value); }
    void Setkonto13(int Value) { SetKonto(17, Value); }
    void Setkonto14(int Value) { SetKonto(18, Value); }
    void Setkonto15(int Value) { SetKonto(19, Value); }
    void Setkonto16(int Value) { SetKonto(20, Value); }

protected:
    ~TBudgetKonteringStateCO() override;

private:
    // The account members, in the order of the companions.
    std::array<int *, KontoAntal> Konti();
    void SetKontoNr(int I, TQ27KontoNr *Value);
    void SetKonto(int I, int Value);

    std::array<std::unique_ptr<TQ27KontoNr>, KontoAntal> FKontoNr;
};
