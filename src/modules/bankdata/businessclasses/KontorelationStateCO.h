#pragma once

// One relation between an account of outside data (eksternKonto, up to 15 digits, with its text) and the
// property's own account kontonummer. Code that works by property name (the grids) meets the 64-bit null
// of eksternKonto as the floating-point null.

#include <limits>
#include <memory>

#include <QString>
#include <QVariant>

#include "interfaces/bankdata/co/KontorelationStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKontorelationStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontorelationStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontorelationStateCO)

public:
    // The empty outside account.
    static constexpr qint64 NullEksternKonto = std::numeric_limits<qint64>::min();

    TKontorelationStateCO();

    // The own account: basic account * 100 + sub-account. Sent as the pair, which it also sets; Assign
    // copies the pair and leaves it as it is.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);

    // eksternKonto by name: the empty outside account reads as NullFloat, and NullFloat written stores it.
    QVariant GetPropertyByName(const QString &Name) override;
    bool ReadsPropertiesAsDeclared() const override { return false; }
    void SetPropertyByName(const QString &Name, const QVariant &Value) override;

protected:
    ~TKontorelationStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
