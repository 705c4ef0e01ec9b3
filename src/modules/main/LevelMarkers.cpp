/*
 * Turns the edit session's record of changes into level markers; markers of unchanged values keep
 * their content.
 */
#include "modules/main/LevelMarkers.h"

#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"

void MarkChangedLevels(TKOVPersistentForretningsKlasse *Obj)
{
    TKOVEditSession *session = Obj->SaveSession();
    if (!session)
        return;
    for (const QString &name : Obj->ClassType()->GetPropertyNames()) {
        // The suffix counts in any case: renteNIV is tested as rente.
        if (name.endsWith(QLatin1String("Niv"), Qt::CaseInsensitive)
            && session->IsPropertyChanged(Obj, name.chopped(3)))
            Obj->SetPropertyByName(name, QStringLiteral("*"));
    }
}
