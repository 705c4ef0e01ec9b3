#pragma once

// One line of the reconciliation of the cash turnover for a period: a payment type with its account,
// opening and computed closing balance, and the expected balance the user types with the difference.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;
namespace kasseregistrering {
class TAfstemningsLinieState;
}

class TAfstemningsLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAfstemningsLinieStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kasseregistrering.server.AfstemningsLinieState");

    TAfstemningsLinieStateCO();

    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    int betalingsArt() const { return Loaded(QStringLiteral("betalingsArt"), FBetalingsArt); }
    void SetbetalingsArt(int Value) { SetField(QStringLiteral("betalingsArt"), FBetalingsArt, Value); }
    // Basic account * 100 + sub-account; taken from kontoNr when sent.
    int kontoNummer() const { return Loaded(QStringLiteral("kontoNummer"), FKontoNummer); }
    void SetkontoNummer(int Value) { SetField(QStringLiteral("kontoNummer"), FKontoNummer, Value); }
    QString kontoTekst() const { return Loaded(QStringLiteral("kontoTekst"), FKontoTekst); }
    void SetkontoTekst(const QString &Value) { SetField(QStringLiteral("kontoTekst"), FKontoTekst, Value); }
    double primoSaldo() const { return Loaded(QStringLiteral("primoSaldo"), FPrimoSaldo); }
    void SetprimoSaldo(double Value) { SetField(QStringLiteral("primoSaldo"), FPrimoSaldo, Value); }
    double ultimoSaldo() const { return Loaded(QStringLiteral("ultimoSaldo"), FUltimoSaldo); }
    void SetultimoSaldo(double Value) { SetField(QStringLiteral("ultimoSaldo"), FUltimoSaldo, Value); }
    // The account as an account-number object, kept equal to kontoNummer.
    TQ27KontoNr *kontoNr() const;
    void SetkontoNr(TQ27KontoNr *Value);
    // Client only: the expected closing balance the user types; null until typed and after each
    // reload. Its setter also announces difference.
    double forventetSaldo() const { return FForventetSaldo; }
    void SetforventetSaldo(double Value);
    // ultimoSaldo - forventetSaldo; null while forventetSaldo is null.
    double difference() const;

    // From another line only; neither kontoNr nor forventetSaldo.
    void Assign(TObject *Source) override;
    // Towards the server kontoNummer is first taken from kontoNr; from it kontoNr is set from
    // kontoNummer and forventetSaldo is cleared to null.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TAfstemningsLinieState> GetState();

protected:
    ~TAfstemningsLinieStateCO() override;

private:
    double FForventetSaldo = NullFloat;
    int FSystemNummer = 0;
    int FBetalingsArt = 0;
    int FKontoNummer = 0;
    QString FKontoTekst;
    double FPrimoSaldo = 0.0;
    double FUltimoSaldo = 0.0;
    std::unique_ptr<TQ27KontoNr> FKontoNr;
};
