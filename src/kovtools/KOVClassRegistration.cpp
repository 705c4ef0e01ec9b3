#include "kovtools/KOVClassRegistration.h"

#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVCprNr.h"
#include "kovtools/KOVDBForretningsKlasse.h"
#include "kovtools/KOVDatasetObject.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDistributedBusinessObject.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVFormPlacement.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVRegistryClass.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVTime.h"
#include "kovtools/TBMonitor.h"

void RegisterKOVToolsClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // Later steps may rely on earlier ones. The unit variables that start out null or false (the
    // system object, the ID table, the roll-back flag, the object-id counter) need no step here.
    RegisterClass(TKOVFormPlacement::StaticClass());
    RegisterClass(TKOVDate::StaticClass());
    ListInfoStack();
    SetTaskBrokerMonitor(nullptr);
    AccessTransactionList();
    IDFactory();
    RegisterClass(TKOVCprNr::StaticClass());
    RegisterClass(TKOVSENumber::StaticClass());
    TKOVRequestHandler::MessageType();
    RegisterClass(TDecimalConfiguration::StaticClass());
    RegisterClass(TKOVTime::StaticClass());
    // The idle handler hooks itself into the event dispatcher when the first framework form opens.
    TKOVIdle::Instance();
    // The identity map exists before the association broker, and both before any business object.
    TaskBroker();
    AssociationBroker();

    // The bases of the framework's business objects and values, so that a walk up a class tree by
    // name (the class-to-form registry, stored class names) finds them too.
    for (const TKOVClass *cls : {TKOVForretningsKlasse::StaticClass(), TKOVPersistentForretningsKlasse::StaticClass(),
             TKOVSQLForretningsKlasse::StaticClass(), TKOVDatasetObject::StaticClass(),
             TKOVDBForretningsKlasse::StaticClass(), TKOVDistributedBusinessObject::StaticClass(),
             TKOVRegistryClass::StaticClass(), TKOVEmbeddedClass::StaticClass(), TKOVError::StaticClass()})
        RegisterClass(cls);
}
