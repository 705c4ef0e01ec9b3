#pragma once

// One version of a posting rule of a price group at one level: the account konto is calculated by formula
// formel from the values of price group prisgruppeNummer, with two further accounts and two basis ranges,
// valid from fraDato to tilDato (empty: open-ended). Each account is held twice: as its integer and as an
// account number (-1 empty) that the grid edits; the account numbers are what is sent.

#include <memory>

#include <QChar>

#include "interfaces/prisgruppe/co/KonteringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKonteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKonteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKonteringStateCO)

public:
    TKonteringStateCO();

    // A new rule starts at the end of the chosen task period, open-ended, with blank codes and level marks
    // and empty texts; the screen sets konteringNiv.
    void CreateNew() override;

    // The accounts as account numbers, not checked as typed and shown without filling. Assign leaves them.
    TQ27KontoNr *kontoTQ27KontoNr() const;
    void SetkontoTQ27KontoNr(TQ27KontoNr *Value);
    TQ27KontoNr *konto1TQ27KontoNr() const;
    void Setkonto1TQ27KontoNr(TQ27KontoNr *Value);
    TQ27KontoNr *konto2TQ27KontoNr() const;
    void Setkonto2TQ27KontoNr(TQ27KontoNr *Value);
    TQ27KontoNr *fraGrundlag1TQ27KontoNr() const;
    void SetfraGrundlag1TQ27KontoNr(TQ27KontoNr *Value);
    TQ27KontoNr *tilGrundlag1TQ27KontoNr() const;
    void SettilGrundlag1TQ27KontoNr(TQ27KontoNr *Value);
    TQ27KontoNr *fraGrundlag2TQ27KontoNr() const;
    void SetfraGrundlag2TQ27KontoNr(TQ27KontoNr *Value);
    TQ27KontoNr *tilGrundlag2TQ27KontoNr() const;
    void SettilGrundlag2TQ27KontoNr(TQ27KontoNr *Value);

    // The six further account numbers from their integers, without change notices: an account of 0 with a
    // blank level mark is none (-1).
    void AccountNumbersFromFields();

    // Saved by an edit session: the level mark of every value the session changed becomes "*"; an account's
    // change is its account number's.
    void SaveObject() override;

protected:
    ~TKonteringStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontoNr;
    std::unique_ptr<TQ27KontoNr> FKonto1Nr;
    std::unique_ptr<TQ27KontoNr> FKonto2Nr;
    std::unique_ptr<TQ27KontoNr> FFraGrundlag1Nr;
    std::unique_ptr<TQ27KontoNr> FTilGrundlag1Nr;
    std::unique_ptr<TQ27KontoNr> FFraGrundlag2Nr;
    std::unique_ptr<TQ27KontoNr> FTilGrundlag2Nr;
};
