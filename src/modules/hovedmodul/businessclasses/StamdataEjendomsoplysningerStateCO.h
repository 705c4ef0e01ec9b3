#pragma once

// A property's information: CVR and SE numbers (digits only, no length or
// check-digit test), production number, operating and tax year, telephones, e-mail, chart of accounts, I/S.

#include "interfaces/hovedmodul/co/StamdataEjendomsoplysningerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVSENumber;

class TStamdataEjendomsoplysningerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataEjendomsoplysningerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStamdataEjendomsoplysningerStateCO)

public:
    TStamdataEjendomsoplysningerStateCO();

    TKOVSENumber *seNr() const { return Loaded(QStringLiteral("seNr"), FSeNr).get(); }
    void SetseNr(TKOVSENumber *Value);
    TKOVSENumber *seNrSted0() const { return Loaded(QStringLiteral("seNrSted0"), FSeNrSted0).get(); }
    void SetseNrSted0(TKOVSENumber *Value);
    // "Ja" or "Nej" after erIS.
    QString erISAsJaNej() const { return erIS() ? QStringLiteral("Ja") : QStringLiteral("Nej"); }

    // The SE numbers are not copied.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TStamdataEjendomsoplysningerStateCO() override;

private:
    std::unique_ptr<TKOVSENumber> FSeNr;
    std::unique_ptr<TKOVSENumber> FSeNrSted0;
};
