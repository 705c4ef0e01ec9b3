#pragma once

// One grid row of a control outcome: every outcome takes three rows in the outcome lists, and the control
// limit screens show control information the same way. A client-only object, never saved.

#include "kovtools/KOVForretningsKlasse.h"

class TKOVAssociation;
class TKontrolOplysningStateCO;
class TKontrolUdfaldStateCO;

class TKontrolMemStateCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TKontrolMemStateCO, TKOVForretningsKlasse)

public:
    // The associations "kontroloplysning" and "kontroludfald" must be registered first
    // (RegisterKontrolClasses).
    TKontrolMemStateCO();

    void CreateNew() override;

    int defaultRaekkefoelge() const { return FDefaultRaekkefoelge; }
    void SetdefaultRaekkefoelge(int Value) { FDefaultRaekkefoelge = Value; }
    bool foersteLinie() const { return FFoersteLinie; }
    void SetfoersteLinie(bool Value) { SetField(QStringLiteral("foersteLinie"), FFoersteLinie, Value); }
    bool gemt() const { return FGemt; }
    void Setgemt(bool Value) { SetField(QStringLiteral("gemt"), FGemt, Value); }
    // 1, 2 or 3: which of the outcome's rows this is.
    int linieNr() const { return FLinieNr; }
    void SetlinieNr(int Value) { SetField(QStringLiteral("linieNr"), FLinieNr, Value); }
    TKontrolOplysningStateCO *kontroloplysning() const;
    void Setkontroloplysning(TKontrolOplysningStateCO *Value);
    TKontrolUdfaldStateCO *kontroludfald() const;
    void Setkontroludfald(TKontrolUdfaldStateCO *Value);

    // From another row object only: all five stored properties.
    void Assign(TObject *Source) override;

protected:
    ~TKontrolMemStateCO() override;

private:
    int FDefaultRaekkefoelge = 0;
    bool FFoersteLinie = false;
    bool FGemt = false;
    int FLinieNr = 0;
    // Owned by the object's associations.
    TKOVAssociation *FKontroloplysning;
    TKOVAssociation *FKontroludfald;
};
