#pragma once

// One SE number whose VAT or duty liability is locked, with the user's choice for the difference:
// declare it afterwards (efterAngiv) or carry it to the next period (naestePeriode). Its id property,
// not its object id, is what travels as "id".

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TMomsEnergiBeregnState;
}

class TMomsEnergiBeregnStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsEnergiBeregnStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.MomsEnergiBeregnState");

    TMomsEnergiBeregnStateCO();

    int seNr() const { return Loaded(QStringLiteral("seNr"), FSeNr); }
    void SetseNr(int Value) { SetField(QStringLiteral("seNr"), FSeNr, Value); }
    bool efterAngiv() const { return Loaded(QStringLiteral("efterAngiv"), FEfterAngiv); }
    void SetefterAngiv(bool Value) { SetField(QStringLiteral("efterAngiv"), FEfterAngiv, Value); }
    bool naestePeriode() const { return Loaded(QStringLiteral("naestePeriode"), FNaestePeriode); }
    void SetnaestePeriode(bool Value) { SetField(QStringLiteral("naestePeriode"), FNaestePeriode, Value); }
    QString id() const { return Loaded(QStringLiteral("id"), FId); }
    void Setid(const QString &Value) { SetField(QStringLiteral("id"), FId, Value); }

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelse::TMomsEnergiBeregnState> GetState();

protected:
    ~TMomsEnergiBeregnStateCO() override;

private:
    int FSeNr = 0;
    bool FEfterAngiv = false;
    bool FNaestePeriode = false;
    QString FId;
};
