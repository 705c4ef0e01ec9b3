#pragma once

// The client's one way to the ordering server facade. So far it carries what task selection, the
// annual-statement dialog and the voucher search ask of it: whether control information may be fetched
// from the tax authority, the order of it, the tax authority's annual statement beside this system's
// figures, and the start of a property's operations year.
// Screens ask the system object for it at each use (bestillingsModulFacade) and never keep it.
//
// A refusal of the server raises EKOVSaveException with its error; a lost connection reconnects and
// raises EReconnected (the caller calls once more) or ENoConnection. While the program is closing a
// failed call returns the method's empty result.

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace bestillingsmodul {
class TBestillingsModulFacadeStub;
}

class TKOVDate;
class TKOVObjectList;
class TMultiError;

class TBestillingsModulFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TBestillingsModulFacadeCO, TQ27CorbaFacade)

public:
    TBestillingsModulFacadeCO();

    void CreateNew() override;
    // From another ordering facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The first day (yyyymmdd) of the property's operations year; 0 after a failure swallowed while the
    // program closes.
    int hentPrimoDrift(int SystemNummer);
    // The lines of the tax authority's annual statement of the property SystemNummer for the period, in
    // statement order, as TAarsopgoerelseSkatStateCO; live lines are reloaded. The caller owns the list,
    // which is empty (never null) after a failure swallowed while the program closes.
    TKOVObjectList *listAarsOpgoerelseLinier(int SystemNummer, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil);
    // Whether control information from the tax authority may be fetched for the property; false after
    // a failure swallowed while the program closes.
    bool maaKontrolOplysningerHentes(int SystemNummer);
    // Orders the control information of the property from the tax authority. Fejl receives what the
    // server had to say as questions, and is left as the caller set it when it said nothing.
    void hentKontrolOplysningerFraSkat(int SystemNummer, TMultiError *&Fejl);

protected:
    ~TBestillingsModulFacadeCO() override;

private:
    bestillingsmodul::TBestillingsModulFacadeStub &Stub();

    std::unique_ptr<bestillingsmodul::TBestillingsModulFacadeStub> FStub;
};
