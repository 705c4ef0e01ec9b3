#pragma once

// A VAT-correction rule: a goods text ("V") or part of one ("D"), limited to a purchase/sale code, a company
// and a supplier where given, and the code of how the VAT of a line it matches is handled. A new rule is
// neither purchase nor sale, of code 9 (no VAT handling) and of a whole goods text.

#include "interfaces/dataoverforsel/co/VaretekstMomsStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TVaretekstMomsStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVaretekstMomsStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVaretekstMomsStateCO)

public:
    static constexpr int ErrSkalUdfyldes = 1001004;
    static constexpr int ErrTekstEllerLeverandoer = 1213040;

    TVaretekstMomsStateCO();

    void CreateNew() override;

    // A negative code is stored as 0.
    void SetkontoMomsLand(int Value);

    // The purchase/sale code as its ordinal; written, 0 is purchase, 1 sale, any other number neither.
    int KoebsalgKodeTal() const;
    void SetKoebsalgKodeTal(int Value);

    // A type, and a text or a supplier.
    bool Validate() override;

protected:
    ~TVaretekstMomsStateCO() override;
};
