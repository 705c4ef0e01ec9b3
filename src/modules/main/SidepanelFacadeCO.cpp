/*
 * Fetches the address of a property's side panel from the user-assistance server through a
 * generated stub that the facade owns. The system object's getter at the end creates the facade
 * through its shared facade creation and hands it out.
 */
#include "modules/main/SidepanelFacadeCO.h"

#include "interfaces/userassistance/dk_kov_q27_userassistance_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/main/SystemKlasse.h"

KOV_BEGIN_CLASS(TSidepanelFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TSidepanelFacadeCO::TSidepanelFacadeCO() = default;

TSidepanelFacadeCO::~TSidepanelFacadeCO() = default;

void TSidepanelFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<userassistance::TSidepanelFacadeStub>();
}

void TSidepanelFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TSidepanelFacadeCO *>(Source))
        inherited::Assign(Source);
}

userassistance::TSidepanelFacadeStub &TSidepanelFacadeCO::Stub()
{
    // Covers an object whose CreateNew has not run, so the reference returned is never to a null
    // stub.
    if (!FStub)
        FStub = std::make_unique<userassistance::TSidepanelFacadeStub>();
    return *FStub;
}

void TSidepanelFacadeCO::getFrontpageSidepanelURL(int SystemNummer, QString &Url)
{
    Guarded(&HandleSaveError, nullptr, [&] { Url = Stub().getFrontpageSidepanelURL(SystemNummer); });
}

TSidepanelFacadeCO *TSystemKlasse::sidepanelFacade()
{
    return static_cast<TSidepanelFacadeCO *>(GetFacade(FSidepanelFacade, TSidepanelFacadeCO::StaticClass()));
}
