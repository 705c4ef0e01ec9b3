#pragma once

// The identity of one statement line: basic account and sub-account of the chart account, and the
// place, person, business/private and production-branch codes. A short-lived parameter of the statement
// calls; the parts travel unchanged, null markers included.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace posteringer {
class TKontoNummer14CifretState;
}

class TKontoNummer14CifretStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontoNummer14CifretStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.posteringer.server.KontoNummer14CifretState");

    TKontoNummer14CifretStateCO();

    QChar kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(QChar Value) { SetField(QStringLiteral("kodePerson"), FKodePerson, Value); }
    int kodeProduktionsGren() const { return Loaded(QStringLiteral("kodeProduktionsGren"), FKodeProduktionsGren); }
    void SetkodeProduktionsGren(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsGren"), FKodeProduktionsGren, Value);
    }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    QChar kodeVirkPrivat() const { return Loaded(QStringLiteral("kodeVirkPrivat"), FKodeVirkPrivat); }
    void SetkodeVirkPrivat(QChar Value) { SetField(QStringLiteral("kodeVirkPrivat"), FKodeVirkPrivat, Value); }
    int kontoGrundKonto() const { return Loaded(QStringLiteral("kontoGrundKonto"), FKontoGrundKonto); }
    void SetkontoGrundKonto(int Value) { SetField(QStringLiteral("kontoGrundKonto"), FKontoGrundKonto, Value); }
    int kontoSpecifikation() const { return Loaded(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation); }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }

    // From another account number only: the six parts.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<posteringer::TKontoNummer14CifretState> GetState();

protected:
    ~TKontoNummer14CifretStateCO() override;

private:
    QChar FKodePerson;
    int FKodeProduktionsGren = 0;
    int FKodeSted = 0;
    QChar FKodeVirkPrivat;
    int FKontoGrundKonto = 0;
    int FKontoSpecifikation = 0;
};
