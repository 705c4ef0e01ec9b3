/*
 * Finds typed flags by name among an object's properties and sets those whose value the running
 * save session reports as changed.
 */
#include "modules/main/TypedFlags.h"

#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"

namespace {
const QLatin1String TypedFlagEnding("Tastet");
} // namespace

QString TypedFlagBase(const QString &Name)
{
    // The name must be longer than the ending, so a property called just "Tastet" is no flag.
    if (Name.size() <= TypedFlagEnding.size() || !Name.endsWith(TypedFlagEnding, Qt::CaseInsensitive))
        return {};
    return Name.chopped(TypedFlagEnding.size());
}

void MarkTypedFlags(TKOVPersistentForretningsKlasse *Obj)
{
    TKOVEditSession *session = Obj->SaveSession();
    if (!session)
        return;
    for (const QString &name : Obj->ClassType()->GetPropertyNames()) {
        const QString base = TypedFlagBase(name);
        if (!base.isEmpty()
            && (session->IsPropertyChanged(Obj, base) || session->IsPropertyChanged(Obj, base + QStringLiteral("ID"))))
            Obj->SetPropertyByName(name, true);
    }
}
