/*
 * Keeps one relation property of a business object as a pair, the related id and a cached pointer,
 * and moves both whenever either is set. A setter runs the owner's pre-change hook, has the broker
 * link or unlink, stores the new pair, then updates topical associations and sends the post-change
 * notices. Reading the object resolves it through the broker on first use and caches the result.
 * The topical variant skips the hooks and notices and takes its id from whatever object the broker
 * finds.
 */
#include "kovtools/KOVForretningsKlasseAssociation.h"

#include <QScopeGuard>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVTaskBroker.h"

KOV_BEGIN_ROOT_CLASS(TKOVAssociation)
    .Property("AsID", &TKOVAssociation::AsID, &TKOVAssociation::SetAsID)
    .Property("AsObject", &TKOVAssociation::AsObject, &TKOVAssociation::SetAsObject);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVTopicalObjectAssociation, TKOVAssociation);
KOV_END_CLASS

namespace {

// Holds the owner for the length of a change. The change's notices take and give back a reference,
// which would otherwise destroy an owner kept only by loaded relations half-way through; an owner
// that nothing keeps any more goes when the change is complete.
class TOwnerHold
{
public:
    // An owner without an identity node is not counted, so FOwner stays null and the destructor's
    // Free does nothing.
    explicit TOwnerHold(TKOVForretningsKlasse *Owner)
        : FOwner(Owner->IdentityNode() ? Owner : nullptr)
    {
        if (FOwner)
            FOwner->IncRefCount();
    }
    ~TOwnerHold() { TKOVForretningsKlasse::Free(FOwner); }
    TOwnerHold(const TOwnerHold &) = delete;
    TOwnerHold &operator=(const TOwnerHold &) = delete;

private:
    TKOVForretningsKlasse *FOwner;
};

} // namespace

TKOVAssociation::TKOVAssociation(TKOVForretningsKlasse *Owner, const QString &PropertyName)
    : FOwner(Owner)
    , FPropertyName(PropertyName)
{
    Owner->AddAssociation(this);
    // Without a definition the target class stays null, and SetAsID then stores ids without
    // looking an object up.
    if (TAssociationNode *definition = AssociationBroker()->FindDefinition(Owner->ClassType(), PropertyName)) {
        FInversePropertyName = definition->InversePropertyName;
        FTargetClass = definition->TargetClass;
        if (FTargetClass && !FInversePropertyName.isEmpty()) {
            const TKOVPropInfo *inverse = FTargetClass->FindProperty(FInversePropertyName);
            FInverseIsObject = inverse && inverse->TypeName() == QLatin1String("TKOVForretningsKlasse");
        }
    }
}

TKOVAssociation::~TKOVAssociation()
{
    // References the broker still keeps for this association must not reach it any more.
    if (FOwner->AssociationNode())
        AssociationBroker()->ForgetAssociation(this);
    // Null unless a change is still running, which Free accepts.
    TKOVForretningsKlasse::Free(FPrevious);
}

QString TKOVAssociation::AsID() const
{
    // While the previous value is shown, both getters answer from FPrevious, which is null outside
    // a change; the id is then empty.
    if (FShowPrevious)
        return FPrevious ? FPrevious->ObjectID() : QString();
    FOwner->OnPreGetProperty(FPropertyName);
    return FRelatedID;
}

void TKOVAssociation::SetAsID(const QString &Value)
{
    TOwnerHold hold(FOwner);
    FOwner->OnPreSetProperty(FPropertyName);
    // Outside a rollback FPrevious stays null during the change, and the inverse side gets no
    // notice from here.
    const bool rollingBack = IsRollingBack();
    TKOVForretningsKlasse *linked = nullptr;
    // A view may set the relation again while it is told of this change; its previous object is its own.
    TKOVForretningsKlasse *outerPrevious = std::exchange(FPrevious, rollingBack ? FRelated : nullptr);
    if (FPrevious)
        FPrevious->IncRefCount();
    // Declared after hold, so it runs first: it still writes to this association, which the owner
    // may take with it when hold lets go.
    auto release = qScopeGuard([this, &linked, outerPrevious] {
        TKOVForretningsKlasse::Free(linked);
        TKOVForretningsKlasse::Free(std::exchange(FPrevious, outerPrevious));
    });

    QString id = Value;
    // For a class that does not accept zero ids, "0" means no relation: setting "0" over "17"
    // unlinks and stores an empty id.
    if (id == QLatin1String("0") && !FOwner->ClassType()->AcceptsZeroID())
        id.clear();
    // An unchanged id skips the broker, but the hooks and notices around this block still run.
    if (id != FRelatedID) {
        // An id whose object is not found is still stored, with an empty cache, so AsObject tries
        // to resolve it later.
        if (!id.isEmpty() && FTargetClass)
            linked = TaskBroker()->FindObject(id, FTargetClass, false);
        if (linked)
            AssociationBroker()->LinkAssociation(this, linked);
        else
            AssociationBroker()->UnlinkAssociation(this);
        // The cache always belongs to the id: the object just linked, or nothing.
        FRelated = linked;
        FRelatedID = id;
    }
    FOwner->UpdateTopicalAssociations(FPropertyName, this);
    FOwner->OnPostSetProperty(FPropertyName);
    if (rollingBack && FInverseIsObject) {
        if (FPrevious)
            FPrevious->OnPostSetProperty(FInversePropertyName);
        // When the rollback relinks the same object, it has already been told as FPrevious.
        if (linked && linked != FPrevious)
            linked->OnPostSetProperty(FInversePropertyName);
    }
}

TKOVForretningsKlasse *TKOVAssociation::AsObject() const
{
    if (FShowPrevious)
        return FPrevious;
    if (!FRelated && !FRelatedID.isEmpty())
        FRelated = AssociationBroker()->ResolveAssociation(const_cast<TKOVAssociation *>(this));
    // An object being deleted reads as null, unless its class supports logical delete and it is
    // logically deleted.
    if (FRelated && FRelated->IsDeleting()) {
        if (FRelated->ClassType()->SupportsLogicalDelete() && FRelated->LogicallyDeleted())
            return FRelated;
        return nullptr;
    }
    return FRelated;
}

void TKOVAssociation::SetAsObject(TKOVForretningsKlasse *Value)
{
    TKOVAssociationBroker *broker = AssociationBroker();
    // The id already matches, so only the broker's reference and the cache are filled in; no hook
    // or notice runs.
    if (Value && Value->RelationObjectID() == FRelatedID) {
        broker->SetOneRelation(FOwner, FPropertyName, this, Value);
        FRelated = Value;
        return;
    }
    if (!Value && FRelatedID.isEmpty())
        return;

    TOwnerHold hold(FOwner);
    FOwner->OnPreSetProperty(FPropertyName);
    TKOVForretningsKlasse *outerPrevious = std::exchange(FPrevious, FRelated);
    if (FPrevious)
        FPrevious->IncRefCount();
    auto release
        = qScopeGuard([this, outerPrevious] { TKOVForretningsKlasse::Free(std::exchange(FPrevious, outerPrevious)); });

    broker->LinkAssociation(this, Value);
    // Set after the broker call, since the broker can clear the cache when the old reference goes.
    FRelated = Value;
    FRelatedID = Value ? Value->RelationObjectID() : QString();
    FOwner->UpdateTopicalAssociations(FPropertyName, this);
    FOwner->OnPostSetProperty(FPropertyName);
    // Moving the relation from A to B changes the inverse property of both, so each is told, after
    // the new pair is in place.
    if (FInverseIsObject) {
        if (FPrevious)
            FPrevious->OnPostSetProperty(FInversePropertyName);
        if (Value)
            Value->OnPostSetProperty(FInversePropertyName);
    }
}

void TKOVAssociation::IDChange(const QString &NewID)
{
    // Bypasses the hooks and leaves the cache alone, so it is refused except while the broker
    // allows id changes.
    if (!AssociationBroker()->IDChangeAllowed())
        throw EKOVFrameworkError(QStringLiteral("TKOVAssociation.IDChange: You are not allowed to call this method"));
    FRelatedID = NewID;
}

// ---------------------------------------------------------------------------------------------------
// Topical associations

void TKOVTopicalObjectAssociation::SetAsID(const QString &Value)
{
    // Stores the id only; the broker and the cached object are not touched.
    SetRelatedID(Value);
}

TKOVForretningsKlasse *TKOVTopicalObjectAssociation::AsObject() const
{
    if (ShowPrevious())
        return Previous();
    TKOVForretningsKlasse *related = CachedObject();
    if (!related) {
        auto *self = const_cast<TKOVTopicalObjectAssociation *>(this);
        related = AssociationBroker()->ResolveAssociation(self);
        self->SetCachedObject(related);
        // An object being deleted is cached but leaves the stored id as it was, and the caller
        // gets null.
        if (related && !related->IsDeleting())
            self->SetRelatedID(related->ObjectID());
    }
    return related && related->IsDeleting() ? nullptr : related;
}

void TKOVTopicalObjectAssociation::SetAsObject(TKOVForretningsKlasse *Value)
{
    TKOVAssociationBroker *broker = AssociationBroker();
    TAssociationNode *definition = broker->FindDefinition(Owner()->ClassType(), PropertyName());
    // The broker is given the relation only if the owner has no reference under this definition
    // yet; otherwise just the cache and id change.
    if (!broker->FindFirstReference(definition, Owner()))
        broker->SetOneRelation(Owner(), PropertyName(), this, Value);
    SetCachedObject(Value);
    SetRelatedID(Value ? Value->ObjectID() : QString());
}
