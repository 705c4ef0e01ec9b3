#pragma once

// The request with which a statement picture has the server generate the adjusting posting of one
// line: the line's account and dimensions (-1 or a blank for none) and the quantity and amount to post.
// It goes one way; the nulls pass to the server unchanged.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace posteringer {
class TForeslagEfterposteringState;
}

class TForeslagEfterposteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TForeslagEfterposteringStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.posteringer.server.ForeslagEfterposteringState");

    TForeslagEfterposteringStateCO();

    QString id() const { return Loaded(QStringLiteral("id"), FId); }
    void Setid(const QString &Value) { SetField(QStringLiteral("id"), FId, Value); }
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    QChar regnskabsType() const { return Loaded(QStringLiteral("regnskabsType"), FRegnskabsType); }
    void SetregnskabsType(QChar Value) { SetField(QStringLiteral("regnskabsType"), FRegnskabsType, Value); }
    int kontoGrund() const { return Loaded(QStringLiteral("kontoGrund"), FKontoGrund); }
    void SetkontoGrund(int Value) { SetField(QStringLiteral("kontoGrund"), FKontoGrund, Value); }
    int kontoSpec() const { return Loaded(QStringLiteral("kontoSpec"), FKontoSpec); }
    void SetkontoSpec(int Value) { SetField(QStringLiteral("kontoSpec"), FKontoSpec, Value); }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    int kodeProduktionsgren() const { return Loaded(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren); }
    void SetkodeProduktionsgren(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren, Value);
    }
    QChar kodeVirkprivat() const { return Loaded(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat); }
    void SetkodeVirkprivat(QChar Value) { SetField(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat, Value); }
    QChar kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(QChar Value) { SetField(QStringLiteral("kodePerson"), FKodePerson, Value); }
    double antal() const { return Loaded(QStringLiteral("antal"), FAntal); }
    void Setantal(double Value) { SetField(QStringLiteral("antal"), FAntal, Value); }
    double belob() const { return Loaded(QStringLiteral("belob"), FBelob); }
    void Setbelob(double Value) { SetField(QStringLiteral("belob"), FBelob, Value); }

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    // The id property, not ObjectID, is sent as the value's id.
    void CopyState(bool Save) override;
    // A new value of the request; the caller holds the only reference.
    std::shared_ptr<posteringer::TForeslagEfterposteringState> GetState();

protected:
    ~TForeslagEfterposteringStateCO() override;

private:
    QString FId;
    int FSystemNummer = 0;
    QChar FRegnskabsType;
    int FKontoGrund = 0;
    int FKontoSpec = 0;
    int FKodeSted = 0;
    int FKodeProduktionsgren = 0;
    QChar FKodeVirkprivat;
    QChar FKodePerson;
    double FAntal = 0.0;
    double FBelob = 0.0;
};
