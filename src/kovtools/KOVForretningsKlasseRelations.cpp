// Relations of business objects: association values, loaded one- and many-relations and the topical
// dependants; the association broker holds what is loaded.

#include <memory>

#include <QScopeGuard>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"

namespace {

// Callers use the result without a null test, so a property that is no association has to end in
// an exception here. Method puts the calling method's name into the message.
const TKOVClass *RequireTargetClass(const TKOVClass *Cls, const QString &PropertyName, const char *Method)
{
    const TKOVClass *target = AssociationBroker()->TargetClassOf(Cls, PropertyName);
    if (!target)
        throw EKOVFrameworkError(QStringLiteral("TKOVForretningsKlasse.%1: %2.%3 is no association")
                                     .arg(QLatin1String(Method), Cls->ClassName(), PropertyName));
    return target;
}

} // namespace

// Names are compared without case. Null is a normal answer for a property without an association,
// so test the result before using it.
TKOVAssociation *TKOVForretningsKlasse::FindAssociation(const QString &PropertyName) const
{
    for (TKOVAssociation *association : FAssociations) {
        if (association->PropertyName().compare(PropertyName, Qt::CaseInsensitive) == 0)
            return association;
    }
    return nullptr;
}

const TKOVClass *TKOVForretningsKlasse::GetAssociatedClass(const QString &PropertyName) const
{
    return AssociationBroker()->TargetClassOf(ClassType(), PropertyName);
}

void TKOVForretningsKlasse::ReleaseAssociations()
{
    AssociationBroker()->ReleaseObject(this);
}

TKOVObjectList *TKOVForretningsKlasse::GetManyRelation(const QString &PropertyName)
{
    TKOVAssociationBroker *broker = AssociationBroker();
    // A list loaded earlier is handed out again, so repeated calls share one list object.
    if (TKOVObjectList *list = broker->FindManyList(this, PropertyName))
        return list;

    // The object holds itself while it loads. An object outside the identity map has no count to hold.
    const bool hold = IdentityNode() != nullptr;
    // The test is made once and kept in hold, so that the guard gives back exactly what was taken,
    // even if loading changes the identity node. The guard also runs when loading throws.
    if (hold)
        IncRefCount();
    auto release = qScopeGuard([this, hold] {
        if (hold)
            Free(this);
    });
    // Declared after the guard and therefore destroyed before it: the condition that LoadRelation
    // adds refers to this object, and is gone before the object's own hold is released.
    std::unique_ptr<TKOVHint> hint(RequireTargetClass(ClassType(), PropertyName, "GetManyRelation")->CreateHint());
    TKOVObjectList *list = LoadRelation(PropertyName, hint.get());
    // Registered after loading has succeeded. If LoadRelation throws, nothing is registered and
    // the next call tries again.
    broker->RegisterManyList(this, PropertyName, list);
    return list;
}

TKOVObjectList *TKOVForretningsKlasse::GetManyRelation(const QString &PropertyName, TKOVHint *Hint)
{
    TKOVAssociationBroker *broker = AssociationBroker();
    // Comes before the checks of Hint: once the list is loaded, Hint is ignored, and its sort keys
    // or load list have no effect.
    if (TKOVObjectList *list = broker->FindManyList(this, PropertyName))
        return list;
    if (!Hint)
        throw EKOVFrameworkError(QStringLiteral("TKOVForretningsKlasse.GetManyRelation: Hint must not be nil"));
    // The list is registered as the whole relation and serves later callers with other hints, so
    // it must not be narrowed. LoadRelation adds its own condition to Hint, so a hint used once
    // here is refused for a relation still to be loaded.
    if (!Hint->HasNoSearchCriteria())
        throw EKOVFrameworkError(
            QStringLiteral("TKOVForretningsKlasse.GetManyRelation: Hint must not contain search-criteria"));
    TKOVObjectList *list = LoadRelation(PropertyName, Hint);
    broker->RegisterManyList(this, PropertyName, list);
    return list;
}

TKOVForretningsKlasse *TKOVForretningsKlasse::GetOneRelation(const QString &PropertyName)
{
    TKOVAssociationBroker *broker = AssociationBroker();
    TKOVForretningsKlasse *related = nullptr;
    // The return value, not related, tells whether the answer is known, because null is registered
    // below for an empty relation.
    if (broker->FindOneRelation(this, PropertyName, related))
        return related;

    std::unique_ptr<TKOVHint> hint(RequireTargetClass(ClassType(), PropertyName, "GetOneRelation")->CreateHint());
    TKOVObjectList *list = LoadRelation(PropertyName, hint.get());
    // Frees the list on each way out, including the early returns. SetOneRelation therefore has to
    // come before the return, while the list still holds the object.
    auto release = qScopeGuard([&list] { FreeAndNilObjectList(list); });
    if (list->IsEmpty()) {
        // Registering null saves loading an empty relation again on the next call.
        broker->SetOneRelation(this, PropertyName, FindAssociation(PropertyName), nullptr);
        return nullptr;
    }
    // Only an object whose own side names this object is taken.
    TKOVForretningsKlasse *first = list->Objects(0);
    TKOVAssociation *back = first->FindAssociation(broker->InversePropertyNameOf(ClassType(), PropertyName));
    // Example: this object has ID 7, but the association of the object found now says 8. Null is
    // returned and nothing is registered, so the next call loads afresh.
    if (!back || back->AsID() != RelationObjectID())
        return nullptr;
    broker->SetOneRelation(this, PropertyName, FindAssociation(PropertyName), first);
    return first;
}

// Looks for target objects whose inverse property refers to this object. Hint must not be null; it
// stays the caller's and is changed here. The list returned is the caller's to register or free.
TKOVObjectList *TKOVForretningsKlasse::LoadRelation(const QString &PropertyName, TKOVHint *Hint)
{
    TKOVAssociationBroker *broker = AssociationBroker();
    const QString inverse = broker->InversePropertyNameOf(ClassType(), PropertyName);
    const TKOVClass *target = RequireTargetClass(ClassType(), PropertyName, "LoadRelation");
    Hint->SetIncludeMemObjects(true);
    Hint->AddCondition(inverse, VarFromObject(this), ctEqual);
    TKOVObjectList *list = target->List(Hint);
    // A relation list is kept in step by the broker, not by the identity map.
    TaskBroker()->RemoveObjectList(list, list->ListClass() ? list->ListClass() : target);
    return list;
}

void TKOVForretningsKlasse::UpdateTopicalAssociations(const QString &Name, TKOVAssociation *Association)
{
    // A copy, so the loop is not disturbed if the calls in it change the class's list.
    const QList<TTopicalDependant> dependants = Adm()->TopicalDependants;
    if (dependants.isEmpty())
        return;
    // The dependants of the object related before the change are the ones to reset.
    if (Association)
        Association->SetShowPrevious(true);
    auto showCurrent = qScopeGuard([Association] {
        if (Association)
            Association->SetShowPrevious(false);
    });

    // Several dependants may share one declaration, which is to be reset once. It is noted after
    // the reset, so a dependant whose related object is null does not keep the next one from being
    // tried.
    QList<const TAssociationNode *> handled;
    for (const TTopicalDependant &dependant : dependants) {
        // An empty Name means all dependants.
        if (!Name.isEmpty() && dependant.PropertyName.compare(Name, Qt::CaseInsensitive) != 0)
            continue;
        if (!dependant.Declaration || handled.contains(dependant.Declaration))
            continue;
        auto *related = dynamic_cast<TKOVForretningsKlasse *>(VarToObject(GetPropertyByName(dependant.PropertyName)));
        if (!related)
            continue;
        // RemoveReference may give up the last other reference to related, which is still used
        // afterwards; this hold keeps it alive to the end of the pass.
        related->IncRefCount();
        auto release = qScopeGuard([related] { Free(related); });
        const QString &topicalName = dependant.Declaration->PropertyName;
        AssociationBroker()->RemoveReference(dependant.Declaration, related, this);
        if (TKOVAssociation *topical = related->FindAssociation(topicalName))
            topical->SetAsID(QString());
        // Called last, when the broker's reference is removed and the association's ID is cleared,
        // so that whatever reacts to it meets the new state.
        related->OnPostSetProperty(topicalName);
        handled.append(dependant.Declaration);
    }
}

TKOVForretningsKlasse *TKOVForretningsKlasse::FindTopicalObject(const TKOVClass *, TKOVAssociation *Association)
{
    auto *declaration = dynamic_cast<TTopicalObjectAssociationNode *>(
        AssociationBroker()->FindDefinition(Association->Owner()->ClassType(), Association->PropertyName()));
    // The cast gives null for a declaration of another kind, so such a property yields no object
    // instead of an error. The class searched is the declaration's, which is why the class
    // parameter is unused.
    if (!declaration || !declaration->TargetClass)
        return nullptr;
    std::unique_ptr<TKOVHint> hint(declaration->CreateHintFor(Association));
    TKOVObjectList found;
    auto release = qScopeGuard([&found] { found.ClearItems(); });
    TaskBroker()->AddMemoryObjectsToList(declaration->TargetClass, &found, hint.get());
    // Two candidates would make the choice arbitrary, so this is an error; the guard still clears
    // the list.
    if (found.Count() > 1)
        throw EKOVFrameworkError(
            QStringLiteral("TKOVTaskBroker.FindTopicalObject: More than one object for a topical object association"));
    if (found.IsEmpty())
        return nullptr;
    // The list's reference passes to the caller.
    TKOVForretningsKlasse *object = found.Objects(0);
    // Taken out before the guard runs ClearItems, which would otherwise still find the object in
    // the list. The caller has to release it.
    found.Delete(0);
    return object;
}

// Unlike FindTopicalObject, this goes by the ID stored in the association and searches the class
// given as Self.
TKOVForretningsKlasse *TKOVForretningsKlasse::FindByAssociation(const TKOVClass *Self, TKOVAssociation *Association)
{
    return Self->Find(Association->AsID());
}
