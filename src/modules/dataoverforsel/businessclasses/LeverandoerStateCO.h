#pragma once

// A supplier the automatic posting knows by its CVR number or by its reference number (one of them, never
// both), with the two machine-learning limits held as fractions and shown as percentages.

#include "interfaces/dataoverforsel/co/LeverandoerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TLeverandoerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLeverandoerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLeverandoerStateCO)

public:
    static constexpr int ErrSkalUdfyldes = 1001004;
    static constexpr int ErrIkkeNegativ = 1103023;
    static constexpr int ErrKunEn = 1520001;
    static constexpr int ErrEnKraeves = 1520002;
    static constexpr int ErrAltidUnderIkke = 1520006;
    static constexpr int ErrBeggeEllerIngen = 1520007;

    TLeverandoerStateCO();

    // The limits as percentages: the stored fraction (null as 0) times 100, and back.
    double bPctMlAnvendIkke() const;
    void SetbPctMlAnvendIkke(double Value);
    double bPctMlAnvendAltid() const;
    void SetbPctMlAnvendAltid(double Value);

    // Whatever the property: a name, and no negative number or limit.
    bool ValidateProperty(const QString &Name) override;
    bool Validate() override;

protected:
    ~TLeverandoerStateCO() override;
};
