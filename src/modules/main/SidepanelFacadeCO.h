#pragma once

// The client's way to the user-assistance server facade: the address of the side panel that the server
// chooses for a property.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace userassistance {
class TSidepanelFacadeStub;
}

class TSidepanelFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TSidepanelFacadeCO, TQ27CorbaFacade)

public:
    TSidepanelFacadeCO();

    void CreateNew() override;
    // From another side-panel facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The address of the front-page side panel of the property with SystemNummer. A failure goes
    // through the save-error mapping without an object: EKOVSaveException with the server's error (1002
    // after a lost connection, 1003 for anything else), nothing while the program is closing. Url is
    // written only after a successful call.
    void getFrontpageSidepanelURL(int SystemNummer, QString &Url);

protected:
    ~TSidepanelFacadeCO() override;

private:
    userassistance::TSidepanelFacadeStub &Stub();

    std::unique_ptr<userassistance::TSidepanelFacadeStub> FStub;
};
