#pragma once

// The client's way to the statement-administration facade.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

class TBilledPlaceringStateCO;

namespace opgoerelseadmin {
class TOpgoerelseAdminFacadeStub;
}

class TOpgoerelseAdminFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TOpgoerelseAdminFacadeCO, TQ27CorbaFacade)

public:
    TOpgoerelseAdminFacadeCO();

    void CreateNew() override;
    // From another statement-administration facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Saves the placement and takes the saved one into it (a new one its id); Obj is returned. A failure
    // is Obj's error and EKOVSaveException.
    TBilledPlaceringStateCO *gemBilledPlacering(TBilledPlaceringStateCO *Obj);
    // The statement picture an account belongs to: Undertype its code, Billedkode the server's second
    // text (its name), both empty when there is none. Both are emptied before the call; a failure raises
    // EKOVSaveException (1002 after a lost connection, 1003 for anything else), nothing while the program
    // is closing.
    void findUndertypeViaKonto(int Grundkonto, int Specifikation, QString &Undertype, QString &Billedkode);

protected:
    ~TOpgoerelseAdminFacadeCO() override;

private:
    opgoerelseadmin::TOpgoerelseAdminFacadeStub &Stub();

    std::unique_ptr<opgoerelseadmin::TOpgoerelseAdminFacadeStub> FStub;
};
