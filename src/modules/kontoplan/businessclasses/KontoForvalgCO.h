#pragma once

// The posting defaults of an account as the server works them out for a date: the codes a posting on
// the account starts with. The business/private and person codes are one character or empty.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kontoplan {
class TKontoForvalg;
}

class TKontoForvalgCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontoForvalgCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplan.server.KontoForvalg");

    TKontoForvalgCO();

    QString tekstPostering() const { return Loaded(QStringLiteral("tekstPostering"), FTekstPostering); }
    void SettekstPostering(const QString &Value) { SetField(QStringLiteral("tekstPostering"), FTekstPostering, Value); }
    int kodeMomsiu() const { return Loaded(QStringLiteral("kodeMomsiu"), FKodeMomsiu); }
    void SetkodeMomsiu(int Value) { SetField(QStringLiteral("kodeMomsiu"), FKodeMomsiu, Value); }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    QString kodeVirkprivat() const { return Loaded(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat); }
    void SetkodeVirkprivat(const QString &Value) { SetField(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat, Value); }
    QString kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(const QString &Value) { SetField(QStringLiteral("kodePerson"), FKodePerson, Value); }
    int kodeProduktionsgren() const { return Loaded(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren); }
    void SetkodeProduktionsgren(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren, Value);
    }

    // From another set of defaults only.
    void Assign(TObject *Source) override;
    // Values travel as they are, integers included.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplan::TKontoForvalg> GetState();

protected:
    ~TKontoForvalgCO() override;

private:
    void FieldsFromValue(const kontoplan::TKontoForvalg &Value);

    QString FTekstPostering;
    int FKodeMomsiu = 0;
    int FKodeSted = 0;
    QString FKodeVirkprivat;
    QString FKodePerson;
    int FKodeProduktionsgren = 0;
};
