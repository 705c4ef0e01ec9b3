#pragma once

// The posting details of one machine-learning prediction, read only: the predicted account with its
// prediction value, the segment account, and how the posting was decided. Both accounts are loaded
// whole from their pairs, 0 and 0 giving the empty account.

#include <memory>

#include "interfaces/dataoverforsel/co/MachinelearningKontoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TMachinelearningKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMachinelearningKontoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMachinelearningKontoStateCO)

public:
    TMachinelearningKontoStateCO();

    // Both accounts empty.
    void CreateNew() override;

    // The side as 0 purchase, 1 sale, 2 neither; any other value sets neither.
    int bKoebsalgKode() const;
    void SetbKoebsalgKode(int Value);
    // "Bilagsregler" after a correction by the voucher rules, else the text of konteringsType.
    QString bKonteringsTypeTxt() const;
    TQ27KontoNr *bKontonummer() const;
    void SetbKontonummer(TQ27KontoNr *Value);
    TQ27KontoNr *bSegmentKontonummer() const;
    // predValueKto as a percentage.
    double bPredValueKtoPct() const;

    // The text of a one-letter code (upper case only); "Ukendt" for any other.
    static QString KonteringsTypeTekst(const QString &Kode);

protected:
    ~TMachinelearningKontoStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FBKontonummer;
    std::unique_ptr<TQ27KontoNr> FBSegmentKontonummer;
};
