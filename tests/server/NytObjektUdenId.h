#pragma once

// The check that a screen shows the server's copy of what it created once it has told the user that a lost
// answer may have kept the change: no object controller of the screen still holds a new object without an id,
// which its next save would store a second time.

#include <QStringList>
#include <QWidget>

#include "kovtools/KOVObjectController.h"
#include "modules/main/KOVCorbaObject.h"

namespace StandinTest {

// The names of Skaerm's object controllers whose current object is new.
inline QStringList NyeUdenId(const QWidget *Skaerm)
{
    QStringList nye;
    for (const TKOVRealObjectController *controller : Skaerm->findChildren<TKOVRealObjectController *>()) {
        const TKOVForretningsKlasse *obj = controller->CurrentObject();
        if (dynamic_cast<const TKOVCorbaObject *>(obj) && TKOVCorbaObject::IsNewID(obj))
            nye.append(controller->objectName());
    }
    return nye;
}

} // namespace StandinTest
