#pragma once

// The link of a bank file to the cash book: the account of the counter-postings, the payment type and
// the import filter of the file. A business object without a server class.

#include <memory>

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TImportFilterStateCO;
class TQ27KontoNr;

class TTilknytSammenhaengCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TTilknytSammenhaengCO, TKOVForretningsKlasse)

public:
    TTilknytSammenhaengCO();

    TQ27KontoNr *kontonummer() const { return FKontonummer.get(); }
    void Setkontonummer(TQ27KontoNr *Value);
    // A cash-book payment-type number, or a letter code.
    QString betalingsart() const { return FBetalingsart; }
    void Setbetalingsart(const QString &Value) { SetField(QStringLiteral("betalingsart"), FBetalingsart, Value); }
    // The link holds one reference to its filter.
    TImportFilterStateCO *filter() const { return FFilter; }
    void Setfilter(TImportFilterStateCO *Value);

    // Copies the payment type.
    void Assign(TObject *Source) override;

protected:
    ~TTilknytSammenhaengCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
    QString FBetalingsart;
    TImportFilterStateCO *FFilter = nullptr;
};
