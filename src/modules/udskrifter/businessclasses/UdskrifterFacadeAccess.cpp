#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

#include "kovtools/KOVClass.h"

TUdskrifterFacadeCO *UdskrifterFacade()
{
    // The facade keeps nothing of a session: every call goes through the system object's one transport,
    // so one object serves the whole run.
    static TUdskrifterFacadeCO *const facade
        = static_cast<TUdskrifterFacadeCO *>(TUdskrifterFacadeCO::StaticClass()->CreateNew());
    return facade;
}
