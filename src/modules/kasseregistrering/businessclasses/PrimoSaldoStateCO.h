#pragma once

// The opening balance of one payment type of the cash book, with its account; the opening-balance dialog
// lists the server's proposal and sends the balances the user typed.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;
namespace kasseregistrering {
class TPrimoSaldoState;
}

class TPrimoSaldoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPrimoSaldoStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kasseregistrering.server.PrimoSaldoState");

    TPrimoSaldoStateCO();

    int betalingsArtNummer() const { return Loaded(QStringLiteral("betalingsArtNummer"), FBetalingsArtNummer); }
    void SetbetalingsArtNummer(int Value)
    {
        SetField(QStringLiteral("betalingsArtNummer"), FBetalingsArtNummer, Value);
    }
    // Taken from kontonummer when sent.
    int grundKontoNummer() const { return Loaded(QStringLiteral("grundKontoNummer"), FGrundKontoNummer); }
    void SetgrundKontoNummer(int Value) { SetField(QStringLiteral("grundKontoNummer"), FGrundKontoNummer, Value); }
    int specKontoNummer() const { return Loaded(QStringLiteral("specKontoNummer"), FSpecKontoNummer); }
    void SetspecKontoNummer(int Value) { SetField(QStringLiteral("specKontoNummer"), FSpecKontoNummer, Value); }
    // grundKontoNummer * 100 + specKontoNummer, set on every load.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    QString kontoTekst() const { return Loaded(QStringLiteral("kontoTekst"), FKontoTekst); }
    void SetkontoTekst(const QString &Value) { SetField(QStringLiteral("kontoTekst"), FKontoTekst, Value); }
    double primoSaldo() const { return Loaded(QStringLiteral("primoSaldo"), FPrimoSaldo); }
    void SetprimoSaldo(double Value) { SetField(QStringLiteral("primoSaldo"), FPrimoSaldo, Value); }

    // From another opening balance only; the five plain properties, not kontonummer.
    void Assign(TObject *Source) override;
    // Towards the server grundKontoNummer and specKontoNummer are first taken from kontonummer; from
    // it kontonummer is set from them.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TPrimoSaldoState> GetState();

protected:
    ~TPrimoSaldoStateCO() override;

private:
    int FBetalingsArtNummer = 0;
    int FGrundKontoNummer = 0;
    int FSpecKontoNummer = 0;
    QString FKontoTekst;
    double FPrimoSaldo = 0.0;
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
