/*
 * Keeps a graph of loaded relations: a node for an object taking part, a reference node for a
 * relation between two of them, and a list node for a loaded list. Lookups turn a class and
 * property into a definition, then search the references of the object's node for it. New
 * references come in through AddReference, which may trim the graph. FreeReference, FreeListNode
 * and DestroyNode take it apart and call one another; FFreeing flags end re-entry and pins keep
 * nodes alive meanwhile. The private helpers take no lock themselves, so they belong inside
 * operations that hold KOVObjectLock.
 */
#include "kovtools/KOVAssociationBroker.h"

#include <algorithm>

#include <QScopeGuard>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"

namespace {

QString DefinitionKey(const QString &ClassName, const QString &PropertyName)
{
    // The space cannot occur in a class name, so "AB" with "C" and "A" with "BC" stay apart as "ab
    // c" and "a bc". Lowering the key makes the definition lookup ignore case.
    return (ClassName + QLatin1Char(' ') + PropertyName).toLower();
}

// The highest ancestor (not above the root business class) that still has the property: a definition
// made for a class serves its subclasses.
const TKOVClass *DeclaringClass(const TKOVClass *Cls, const QString &PropertyName)
{
    const TKOVClass *root = TKOVForretningsKlasse::StaticClass();
    // If C derives from B and B from A, and only B and C have the property, the walk from C ends
    // at B. AddDefinition stores under the owner class as given, so FindDefinition finds a
    // definition only when it was registered for the class where this walk ends.
    while (Cls != root && Cls->ClassParent() && Cls->ClassParent()->FindProperty(PropertyName))
        Cls = Cls->ClassParent();
    return Cls;
}

int RefCount(const TKOVForretningsKlasse *Obj)
{
    // The node without an object counts as zero, so Unsupported lets it go with its last incoming
    // reference.
    return Obj ? TaskBroker()->GetRefCount(Obj) : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Definitions

TAssociationNode::TAssociationNode(const TKOVClass *OwnerClass, const QString &PropertyName,
    const TKOVClass *TargetClass, const QString &InversePropertyName)
    : OwnerClass(OwnerClass)
    , TargetClass(TargetClass)
    , InversePropertyName(InversePropertyName)
    , PropertyName(PropertyName)
{ }

TAssociationNode::~TAssociationNode() = default;

TKOVHint *TTopicalObjectAssociationNode::CreateHintFor(TKOVAssociation *Association) const
{
    // The smart pointer frees the hint if adding a condition throws; release() at the end hands it
    // to the caller.
    std::unique_ptr<TKOVHint> hint(TargetClass->CreateHint());
    hint->AddCondition(OwnerPropertyName, VarFromObject(Association->Owner()), ctEqual);
    for (const auto &condition : Conditions)
        hint->AddCondition(condition.first, condition.second, ctEqual);
    return hint.release();
}

bool TTopicalObjectAssociationNode::Matches(TKOVForretningsKlasse *Object, TKOVAssociation *Association) const
{
    // Building the hint through CreateHintFor keeps the conditions in one place, so one added
    // there holds for this test too.
    std::unique_ptr<TKOVHint> hint(CreateHintFor(Association));
    return Object->MatchesHint(hint.get());
}

// ---------------------------------------------------------------------------------------------------
// Nodes. Their destruction is driven by the broker (DestroyNode, FreeReference, FreeListNode), which
// keeps the order and the pins that the cycles between them need.

TObjectNode::TObjectNode(TKOVForretningsKlasse *Object)
    : FObject(Object)
    , FClass(Object ? Object->ClassType() : nullptr)
{ }

TObjectNode::~TObjectNode() = default;

// Only stores its ends: AddReference enters the node in the lists of source and target, and
// FreeReference takes it out of both before deleting it.
TReferenceNode::TReferenceNode(TObjectNode *Source, TObjectNode *Target, TAssociationNode *Definition)
    : FSource(Source)
    , FTarget(Target)
    , FDefinition(Definition)
{ }

TReferenceNode::~TReferenceNode() = default;

TObjectAssociationNode::TObjectAssociationNode(TObjectNode *Owner, TKOVObjectList *List, TAssociationNode *Definition)
    : FOwner(Owner)
    , FDefinition(Definition)
    , FList(List)
{
    // The way back from the list to its node; FreeListNode clears it before the list goes.
    // Entering the node in the owner's FManyLists is left to RegisterManyList.
    List->SetListNode(this);
}

TObjectAssociationNode::~TObjectAssociationNode() = default;

// ---------------------------------------------------------------------------------------------------
// The broker

TKOVAssociationBroker::TKOVAssociationBroker() = default;

TKOVAssociationBroker::~TKOVAssociationBroker()
{
    // Makes TryFree ignore class locks in the cascades that DestroyNode starts below.
    FDestroying = true;
    while (!FObjectNodes.isEmpty()) {
        TObjectNode *node = FObjectNodes.first();
        if (node->FFreeing) {
            // Its destruction failed half-way; let go of it rather than loop.
            FObjectNodes.removeFirst();
            // Only a pointer to this very node is cleared, as DestroyNode may have got past its
            // own clearing before it failed.
            if (node->FObject && node->FObject->AssociationNode() == node)
                node->FObject->SetAssociationNode(nullptr);
            continue;
        }
        // DestroyNode is called directly because TryFree may refuse a node, and the loop would
        // then meet the same first node forever. The flag marks a node that is still first on the
        // next pass as failed.
        node->FFreeing = true;
        // An exception leaving a destructor would end the program, so it stops here and the next
        // pass takes the branch above.
        try {
            DestroyNode(node);
        } catch (...) { }
    }
}

void TKOVAssociationBroker::Pin(TObjectNode *Node)
{
    ++Node->FPinCount;
}

void TKOVAssociationBroker::Unpin(TObjectNode *Node)
{
    // Reaching zero frees nothing. A caller that may have left the node without support tests
    // Unsupported and calls TryFree itself; otherwise the node waits for the next Trim or
    // PurgeNodes.
    --Node->FPinCount;
}

void TKOVAssociationBroker::RegisterAssociation(const TKOVClass *OwnerClass, const QString &PropertyName,
    const TKOVClass *TargetClass, const QString &InversePropertyName)
{
    // The lock has to be recursive: AddDefinition takes it again on the same thread, as many
    // operations here do when they call each other.
    const std::lock_guard guard(KOVObjectLock());
    AddDefinition(std::make_unique<TAssociationNode>(OwnerClass, PropertyName, TargetClass, InversePropertyName));
}

TAssociationNode *TKOVAssociationBroker::AddDefinition(std::unique_ptr<TAssociationNode> Definition)
{
    const std::lock_guard guard(KOVObjectLock());
    const QString key = DefinitionKey(Definition->OwnerClass->ClassName(), Definition->PropertyName);
    // The definition passed in is destroyed on this return, so the caller must go on with the
    // answered pointer and not with the one it made.
    if (TAssociationNode *existing = FDefinitions.value(key))
        return existing;
    TAssociationNode *node = Definition.get();
    FOwnedDefinitions.push_back(std::move(Definition));
    FDefinitions.insert(key, node);
    // FindDefinition caches misses too, so an earlier lookup, also one through a subclass, would
    // go on answering null for the new definition.
    FLookupCache.clear();

    // Either side may be registered first: the later one finds the earlier and both are linked.
    TAssociationNode *inverse = node->InversePropertyName.isEmpty()
        ? FindDefinitionByInverse(node->OwnerClass, node->PropertyName)
        : (node->TargetClass ? FindDefinition(node->TargetClass, node->InversePropertyName) : nullptr);
    // Say Order.Customer names Orders as its inverse and is added first: its lookup misses. When
    // Customer.Orders follows, with or without naming its inverse, it finds Order.Customer and
    // both pointers are set here. A property that names itself as inverse finds its own node and
    // stays unlinked.
    if (inverse && inverse != node) {
        node->Inverse = inverse;
        inverse->Inverse = node;
    }
    return node;
}

TAssociationNode *TKOVAssociationBroker::FindDefinition(const TKOVClass *Class, const QString &PropertyName)
{
    const std::lock_guard guard(KOVObjectLock());
    if (!Class)
        return nullptr;
    // Keyed by the class asked for, so a subclass pays for the walk up its ancestors once. The
    // name keeps the caller's spelling: two spellings take two entries, although DefinitionKey
    // lowers both.
    const QPair<const TKOVClass *, QString> cacheKey(Class, PropertyName);
    auto cached = FLookupCache.constFind(cacheKey);
    if (cached != FLookupCache.constEnd())
        return cached.value();
    TAssociationNode *node
        = FDefinitions.value(DefinitionKey(DeclaringClass(Class, PropertyName)->ClassName(), PropertyName));
    FLookupCache.insert(cacheKey, node);
    return node;
}

TAssociationNode *TKOVAssociationBroker::FindDefinitionByInverse(
    const TKOVClass *TargetClass, const QString &InversePropertyName)
{
    const std::lock_guard guard(KOVObjectLock());
    for (const auto &node : FOwnedDefinitions) {
        // The target class must be the very same one; unlike in FindDefinition, no ancestor is
        // tried. The definition registered first wins.
        if (node->TargetClass == TargetClass
            && node->InversePropertyName.compare(InversePropertyName, Qt::CaseInsensitive) == 0)
            return node.get();
    }
    return nullptr;
}

const TKOVClass *TKOVAssociationBroker::TargetClassOf(const TKOVClass *Class, const QString &PropertyName)
{
    const std::lock_guard guard(KOVObjectLock());
    TAssociationNode *node = FindDefinition(Class, PropertyName);
    // Null covers two cases: no such definition, and a definition made without a target class.
    return node ? node->TargetClass : nullptr;
}

QString TKOVAssociationBroker::InversePropertyNameOf(const TKOVClass *Class, const QString &PropertyName)
{
    const std::lock_guard guard(KOVObjectLock());
    TAssociationNode *node = FindDefinition(Class, PropertyName);
    if (!node)
        throw EKOVFrameworkError(QStringLiteral("TKOVAssociationBroker.InversePropertyNameOf: %1.%2 is no association")
                                     .arg(Class ? Class->ClassName() : QStringLiteral("nil"), PropertyName));
    // Empty is a valid answer: the relation names no inverse itself, even if AddDefinition linked
    // one that was declared from the other side.
    return node->InversePropertyName;
}

// ---------------------------------------------------------------------------------------------------
// One-relations

bool TKOVAssociationBroker::FindOneRelation(
    TKOVForretningsKlasse *Object, const QString &PropertyName, TKOVForretningsKlasse *&Related)
{
    const std::lock_guard guard(KOVObjectLock());
    Related = nullptr;
    TReferenceNode *reference = FindFirstReference(FindDefinition(Object->ClassType(), PropertyName), Object);
    if (!reference)
        return false;
    // A true result with a null Related means the relation is loaded and known to be empty; false
    // means nothing is recorded for it.
    Related = reference->FTarget->FObject;
    return true;
}

void TKOVAssociationBroker::SetOneRelation(TKOVForretningsKlasse *Object, const QString &PropertyName,
    TKOVAssociation *Association, TKOVForretningsKlasse *Related)
{
    const std::lock_guard guard(KOVObjectLock());
    TAssociationNode *definition = FindDefinition(Object->ClassType(), PropertyName);
    // A null Related records the relation as empty. A null Association leaves whatever association
    // the reference already carries.
    TReferenceNode *reference = EnsureReference(definition, Object, Related);
    if (Association)
        reference->FAssociation = Association;
}

TKOVForretningsKlasse *TKOVAssociationBroker::ResolveAssociation(TKOVAssociation *Association)
{
    const std::lock_guard guard(KOVObjectLock());
    TKOVForretningsKlasse *owner = Association->Owner();
    TAssociationNode *definition = FindDefinition(owner->ClassType(), Association->PropertyName());
    const TKOVClass *target = definition ? definition->TargetClass : Association->TargetClass();
    if (!target)
        return nullptr;
    // The cast of a null definition gives null, so a relation without a definition goes to
    // FindByAssociation.
    TKOVForretningsKlasse *object = dynamic_cast<TTopicalObjectAssociationNode *>(definition)
        ? target->FindTopicalObject(Association)
        : target->FindByAssociation(Association);
    // A search without a result records nothing, so the relation stays unloaded rather than known
    // to be empty.
    if (!object)
        return nullptr;
    // The reference must exist before the Free below gives up the count from the search: its
    // incoming reference makes CanFree answer false. The caller therefore gets an uncounted
    // pointer that is held by the loaded relation.
    TReferenceNode *reference = EnsureReference(definition, owner, object);
    reference->FAssociation = Association;
    TKOVForretningsKlasse::Free(object);
    return object;
}

void TKOVAssociationBroker::LinkAssociation(TKOVAssociation *Association, TKOVForretningsKlasse *Object)
{
    const std::lock_guard guard(KOVObjectLock());
    TKOVForretningsKlasse *owner = Association->Owner();
    TAssociationNode *definition = FindDefinition(owner->ClassType(), Association->PropertyName());

    // The owner may be held by nothing but loaded relations (an element of a loaded list); it must
    // outlive the change of its own relation.
    TObjectNode *ownerNode = EnsureNode(owner);
    Pin(ownerNode);
    auto unpin = qScopeGuard([this, ownerNode] { Unpin(ownerNode); });

    // Comes before the new reference because it finds the previous object by the ID the
    // association holds at this moment, and takes the owner out of that object's loaded list.
    UnlinkAssociation(Association);
    // Pointing at an object ends the record that the relation is empty.
    if (Object)
        RemoveReference(definition, owner, nullptr);
    // A null Object is recorded too, so that FindOneRelation can answer "known to be empty".
    // FindFirstReference takes the first match, which is why an old empty record has to go before
    // a real reference is appended.
    TReferenceNode *reference = EnsureReference(definition, owner, Object);
    reference->FAssociation = Association;

    TAssociationNode *inverse = definition ? definition->Inverse : nullptr;
    if (!Object || !inverse)
        return;
    // The other side can no longer count as empty now that the owner points at it. If it has no
    // loaded list, nothing more is recorded for it.
    RemoveReference(inverse, Object, nullptr);
    if (TObjectAssociationNode *listNode = FindManyListNode(inverse, Object)) {
        TObjectNode *objectNode = Object->AssociationNode();
        // Reference and list entry are checked separately. With A and B loaded, linking C adds one
        // reference and one entry, and a repeated link still leaves C there once.
        const bool referenced = std::any_of(objectNode->FOutgoing.cbegin(), objectNode->FOutgoing.cend(),
            [listNode, ownerNode](
                const TReferenceNode *R) { return R->FListNode == listNode && R->FTarget == ownerNode; });
        if (!referenced)
            AddReference(inverse, Object, owner)->FListNode = listNode;
        if (listNode->FList->IndexOf(owner) < 0)
            listNode->FList->Add(owner);
    }
}

void TKOVAssociationBroker::UnlinkAssociation(TKOVAssociation *Association)
{
    const std::lock_guard guard(KOVObjectLock());
    TKOVForretningsKlasse *owner = Association->Owner();
    TAssociationNode *definition = FindDefinition(owner->ClassType(), Association->PropertyName());
    const TKOVClass *target = definition ? definition->TargetClass : Association->TargetClass();
    // An empty ID means the association points at nothing, so there is nothing to undo.
    if (!target || Association->RelatedID().isEmpty())
        return;
    // The count that comes with the object keeps it from being Unsupported, so removing the first
    // reference cannot destroy it before its own side is dealt with.
    TKOVForretningsKlasse *related = TaskBroker()->FindObject(Association->RelatedID(), target, false);
    if (!related)
        return;

    // No node is made for an owner that lacks one: it then has no references, and the calls below
    // find none.
    TObjectNode *ownerNode = owner->AssociationNode();
    if (ownerNode)
        Pin(ownerNode);
    auto done = qScopeGuard([this, ownerNode, related] {
        // Released while the owner is still pinned: destroying the related object may drop relations
        // that were all that held the owner.
        TKOVForretningsKlasse::Free(related);
        if (ownerNode)
            Unpin(ownerNode);
    });

    RemoveReference(definition, owner, related);
    TAssociationNode *inverse = definition ? definition->Inverse : nullptr;
    if (!inverse)
        return;
    // Seen from the other direction the owner is the target, so the search goes through its
    // incoming references for one that starts at the related object.
    if (TReferenceNode *back = FindIncomingReference(inverse, owner, related)) {
        // The related object's loaded list stays loaded, without the owner.
        if (TObjectAssociationNode *listNode = std::exchange(back->FListNode, nullptr))
            listNode->FList->Remove(owner);
        // FListNode is already null here, so FreeReference drops this one reference and not the
        // whole list.
        FreeReference(back);
    }
}

void TKOVAssociationBroker::RelinkAssociation(TKOVAssociation *Association)
{
    const std::lock_guard guard(KOVObjectLock());
    if (Association->RelatedID().isEmpty())
        return;
    TKOVForretningsKlasse *owner = Association->Owner();
    TAssociationNode *definition = FindDefinition(owner->ClassType(), Association->PropertyName());
    const TKOVClass *target = definition ? definition->TargetClass : Association->TargetClass();
    if (!target)
        return;
    TKOVForretningsKlasse *related = TaskBroker()->FindObject(Association->RelatedID(), target, true);
    if (!related)
        return;
    // The count is held until the link is made, because LinkAssociation first unlinks the object
    // with this same ID and could otherwise drop the last thing that keeps it.
    auto release = qScopeGuard([related] { TKOVForretningsKlasse::Free(related); });
    LinkAssociation(Association, related);
}

void TKOVAssociationBroker::UpdateReferringIDs(TKOVForretningsKlasse *Object, const QString &NewID)
{
    const std::lock_guard guard(KOVObjectLock());
    TObjectNode *node = Object->AssociationNode();
    if (!node)
        return;
    // The loop walks a copy, so its iterators do not depend on what IDChange does to FIncoming.
    const QList<TReferenceNode *> incoming = node->FIncoming;
    for (TReferenceNode *reference : incoming) {
        TKOVAssociation *association = reference->FAssociation;
        // Must run while Object still has its old ID. When 17 becomes 42, only associations that
        // still hold 17 are told about 42. References without an association, such as those of
        // list elements, are passed over.
        if (!association || association->RelatedID() != Object->ObjectID())
            continue;
        // IDChangeAllowed answers true only during the call below; the guard closes it again on an
        // exception too.
        FIDChangeAllowed = true;
        auto forbid = qScopeGuard([this] { FIDChangeAllowed = false; });
        association->IDChange(NewID);
    }
}

void TKOVAssociationBroker::ForgetAssociation(TKOVAssociation *Association)
{
    const std::lock_guard guard(KOVObjectLock());
    if (TObjectNode *node = Association->Owner()->AssociationNode()) {
        // The references stay and the relation remains loaded; only the pointer goes, as
        // FreeReference would otherwise call ClearCachedObject on an association that is gone.
        for (TReferenceNode *reference : std::as_const(node->FOutgoing)) {
            if (reference->FAssociation == Association)
                reference->FAssociation = nullptr;
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Many-relations

void TKOVAssociationBroker::RegisterManyList(
    TKOVForretningsKlasse *Object, const QString &PropertyName, TKOVObjectList *List)
{
    const std::lock_guard guard(KOVObjectLock());
    TaskBroker()->RemoveObjectList(List, Object->ClassType());
    TAssociationNode *definition = FindDefinition(Object->ClassType(), PropertyName);
    TObjectNode *node = EnsureNode(Object);
    // Pinned to the end, so that the trimming when the broker resumes spares it.
    Pin(node);
    auto unpin = qScopeGuard([this, node] { Unpin(node); });

    auto *listNode = new TObjectAssociationNode(node, List, definition);
    node->FManyLists.append(listNode);

    Suspend(false);
    // Guards run in reverse order, so the trim on resuming comes while the owner is still pinned,
    // and TryFree refuses targets of a pinned source. With a limit of 200, registering a list of
    // 300 elements therefore does not cut into that list.
    auto resume = qScopeGuard([this] { Suspend(true); });
    for (int i = 0; i < List->Count(); ++i) {
        TKOVForretningsKlasse *element = List->Objects(i);
        // AddReference rather than EnsureReference, so that each element gets a new reference of
        // its own to carry this list node.
        AddReference(definition, Object, element)->FListNode = listNode;
        // The list's reference passes to the broker: the reference node now keeps the element.
        TKOVForretningsKlasse::Free(element);
    }
}

TKOVObjectList *TKOVAssociationBroker::FindManyList(TKOVForretningsKlasse *Object, const QString &PropertyName)
{
    const std::lock_guard guard(KOVObjectLock());
    TObjectAssociationNode *listNode = FindManyListNode(FindDefinition(Object->ClassType(), PropertyName), Object);
    // Null means not loaded; a loaded list without elements is still a list. The broker keeps
    // ownership of it.
    return listNode ? listNode->FList : nullptr;
}

void TKOVAssociationBroker::UnregisterManyList(TKOVForretningsKlasse *Object, const QString &PropertyName)
{
    const std::lock_guard guard(KOVObjectLock());
    // This deletes the list itself, so a pointer got from FindManyList or passed to
    // RegisterManyList is dead afterwards.
    if (TObjectAssociationNode *listNode = FindManyListNode(FindDefinition(Object->ClassType(), PropertyName), Object))
        FreeListNode(listNode);
}

// ---------------------------------------------------------------------------------------------------
// References and nodes

TObjectNode *TKOVAssociationBroker::NewNode(TKOVForretningsKlasse *Object)
{
    // The new node has no references and is not pinned, so a caller must pin it before it lets
    // Trim run.
    auto *node = new TObjectNode(Object);
    if (Object) {
        Object->SetAssociationNode(node);
        // The lock is read once, here; later changes reach the count through RecountLocked and
        // NodeUnlocked. FCountedLocked tells whether this node is part of FLockedNodeCount, so
        // that it is taken off just once.
        if (node->FClass && TaskBroker()->IsLocked(node->FClass)) {
            node->FCountedLocked = true;
            ++FLockedNodeCount;
        }
    }
    FObjectNodes.append(node);
    return node;
}

TObjectNode *TKOVAssociationBroker::EnsureNode(TKOVForretningsKlasse *Object)
{
    if (TObjectNode *node = Object->AssociationNode())
        return node;
    TObjectNode *node = NewNode(Object);
    // The pin covers only the Trim below. Afterwards the caller has to pin the node or give it a
    // reference if it must stay.
    Pin(node);
    auto unpin = qScopeGuard([this, node] { Unpin(node); });
    Trim();
    return node;
}

TReferenceNode *TKOVAssociationBroker::AddReference(
    TAssociationNode *Definition, TKOVForretningsKlasse *Source, TKOVForretningsKlasse *Target)
{
    const std::lock_guard guard(KOVObjectLock());
    QList<TObjectNode *> pinned;
    auto unpin = qScopeGuard([this, &pinned] {
        for (TObjectNode *node : pinned)
            Unpin(node);
    });
    auto pin = [this, &pinned](TObjectNode *Node) {
        Pin(Node);
        pinned.append(Node);
    };

    TObjectNode *sourceNode = Source->AssociationNode();
    TObjectNode *targetNode = Target ? Target->AssociationNode() : nullptr;
    // Both existing nodes are pinned before a new one is made; the Trim that follows a new source
    // node could otherwise free the target's node.
    if (sourceNode)
        pin(sourceNode);
    if (targetNode)
        pin(targetNode);
    if (!sourceNode) {
        sourceNode = NewNode(Source);
        pin(sourceNode);
        Trim();
    }
    if (!targetNode) {
        // For an object related to itself the node just made serves both ends; a second NewNode
        // would give one object two nodes.
        if (Target == Source) {
            targetNode = sourceNode;
        } else {
            // A null Target gets a new node without an object each time, so such nodes are not
            // shared between relations.
            targetNode = NewNode(Target);
            pin(targetNode);
            Trim();
        }
    }

    auto *reference = new TReferenceNode(sourceNode, targetNode, Definition);
    // A reference stands in both lists or in neither. TryFree and Unsupported judge a node by its
    // incoming side, while lookups mostly go by the outgoing one.
    sourceNode->FOutgoing.append(reference);
    targetNode->FIncoming.append(reference);
    return reference;
}

TReferenceNode *TKOVAssociationBroker::EnsureReference(
    TAssociationNode *Definition, TKOVForretningsKlasse *Source, TKOVForretningsKlasse *Target)
{
    const std::lock_guard guard(KOVObjectLock());
    // Recording the same relation again must not add a second reference: one unlink would then leave
    // the target held.
    if (TReferenceNode *reference = FindReference(Definition, Source, Target))
        return reference;
    return AddReference(Definition, Source, Target);
}

void TKOVAssociationBroker::RemoveReference(
    TAssociationNode *Definition, TKOVForretningsKlasse *Source, TKOVForretningsKlasse *Target)
{
    const std::lock_guard guard(KOVObjectLock());
    // A source without a node has nothing to remove and is not given one. A null Target removes
    // the record that the relation is empty.
    if (TObjectNode *node = Source->AssociationNode()) {
        if (TReferenceNode *reference = FindReferenceFrom(node, Definition, Target))
            FreeReference(reference);
    }
}

TReferenceNode *TKOVAssociationBroker::FindReferenceFrom(
    TObjectNode *Source, TAssociationNode *Definition, TKOVForretningsKlasse *Target) const
{
    for (TReferenceNode *reference : Source->FOutgoing) {
        // Comparing objects and not nodes lets a null Target match the node without an object.
        if (reference->FDefinition == Definition && reference->FTarget->FObject == Target)
            return reference;
    }
    return nullptr;
}

TReferenceNode *TKOVAssociationBroker::FindReference(
    TAssociationNode *Definition, TKOVForretningsKlasse *Source, TKOVForretningsKlasse *Target) const
{
    const std::lock_guard guard(KOVObjectLock());
    TObjectNode *node = Source->AssociationNode();
    // An object without a node takes part in no loaded relation. A null Target passes on, since it
    // stands for the empty record.
    if (!node || (Target && !Target->AssociationNode()))
        return nullptr;
    return FindReferenceFrom(node, Definition, Target);
}

TReferenceNode *TKOVAssociationBroker::FindIncomingReference(
    TAssociationNode *Definition, TKOVForretningsKlasse *Object, TKOVForretningsKlasse *Source) const
{
    const std::lock_guard guard(KOVObjectLock());
    TObjectNode *node = Object->AssociationNode();
    if (!node || !Source->AssociationNode())
        return nullptr;
    for (TReferenceNode *reference : node->FIncoming) {
        if (reference->FDefinition == Definition && reference->FSource->FObject == Source)
            return reference;
    }
    return nullptr;
}

TReferenceNode *TKOVAssociationBroker::FindFirstReference(
    TAssociationNode *Definition, TKOVForretningsKlasse *Source) const
{
    const std::lock_guard guard(KOVObjectLock());
    if (TObjectNode *node = Source->AssociationNode()) {
        for (TReferenceNode *reference : node->FOutgoing) {
            if (reference->FDefinition == Definition)
                return reference;
        }
    }
    return nullptr;
}

TObjectAssociationNode *TKOVAssociationBroker::FindManyListNode(
    TAssociationNode *Definition, TKOVForretningsKlasse *Object) const
{
    const std::lock_guard guard(KOVObjectLock());
    if (TObjectNode *node = Object->AssociationNode()) {
        for (TObjectAssociationNode *listNode : node->FManyLists) {
            if (listNode->FDefinition == Definition)
                return listNode;
        }
    }
    return nullptr;
}

bool TKOVAssociationBroker::Unsupported(TObjectNode *Node) const
{
    // A node that is already being freed is left to the call that is freeing it.
    return !Node->FFreeing && Node->FIncoming.isEmpty() && RefCount(Node->FObject) < 1;
}

void TKOVAssociationBroker::FreeReference(TReferenceNode *Reference)
{
    // The cascade below can come back to this reference; the outer call is the one that finishes
    // it.
    if (Reference->FFreeing)
        return;
    Reference->FFreeing = true;
    TObjectNode *source = Reference->FSource;
    TObjectNode *target = Reference->FTarget;
    // Both ends stay while the cascade below runs; whether they may go is decided afterwards.
    Pin(source);
    Pin(target);
    // Done before the reference and possibly the target go, so that the association does not keep
    // a cached pointer to an object that may be destroyed below.
    if (Reference->FAssociation)
        Reference->FAssociation->ClearCachedObject();
    // Out of both lists before the delete, so that the cascade from FreeListNode cannot meet a
    // deleted reference.
    source->FOutgoing.removeOne(Reference);
    target->FIncoming.removeOne(Reference);
    TObjectAssociationNode *listNode = Reference->FListNode;
    delete Reference;
    // One element reference gone: the whole list is dropped and loaded again when next asked for.
    if (listNode)
        FreeListNode(listNode);

    Unpin(source);
    // The source is decided while the target is still pinned, so whatever its end drags along, the
    // target is there for the test below. A reference from a node to itself is left to that test,
    // as the node still has one pin here.
    if (source != target && Unsupported(source))
        TryFree(source);
    Unpin(target);
    if (Unsupported(target))
        TryFree(target);
}

void TKOVAssociationBroker::FreeListNode(TObjectAssociationNode *ListNode)
{
    if (ListNode->FFreeing)
        return;
    ListNode->FFreeing = true;
    TObjectNode *owner = ListNode->FOwner;
    Pin(owner);
    // Taken out first, so that lookups and DestroyNode no longer meet a list that is on its way
    // out.
    owner->FManyLists.removeOne(ListNode);
    TKOVObjectList *list = ListNode->FList;
    list->SetListNode(nullptr);
    // The search starts afresh each time because FreeReference changes FOutgoing, and its cascade
    // may take out more than one reference.
    for (;;) {
        auto it = std::find_if(owner->FOutgoing.cbegin(), owner->FOutgoing.cend(),
            [ListNode](const TReferenceNode *R) { return R->FListNode == ListNode; });
        if (it == owner->FOutgoing.cend())
            break;
        TReferenceNode *reference = *it;
        // Cleared so that FreeReference treats this as a single reference and does not turn back
        // to the list.
        reference->FListNode = nullptr;
        FreeReference(reference);
    }
    // The elements hold no counts of the list's: the broker's references held them.
    list->Clear();
    delete list;
    delete ListNode;
    Unpin(owner);
    if (Unsupported(owner))
        TryFree(owner);
}

// Incoming references from unpinned sources do not stop it, nor does a counted object: Trim may
// drop such a node, and its relations are then merely unloaded. Callers that want to free only
// what nothing holds test Unsupported first.
bool TKOVAssociationBroker::TryFree(TObjectNode *Node)
{
    if (Node->FFreeing || Node->Pinned())
        return false;
    for (const TReferenceNode *reference : Node->FIncoming) {
        // A running operation that pins a source thereby keeps the direct targets too, such as the
        // elements of a list being registered.
        if (reference->FSource->Pinned())
            return false;
    }
    TKOVForretningsKlasse *object = Node->FObject;
    // A lock on the class keeps nodes of live objects only; a dying object has to lose its node
    // regardless. FClass is used because such an object no longer answers its class.
    if (!FDestroying && object && object->IsLive() && !object->IsFreeing() && Node->FClass
        && TaskBroker()->IsLocked(Node->FClass))
        return false;
    Node->FFreeing = true;
    DestroyNode(Node);
    return true;
}

void TKOVAssociationBroker::DestroyNode(TObjectNode *Node)
{
    // Each list shrinks as its items go; an item already on its way out is only let go of.
    while (!Node->FManyLists.isEmpty()) {
        TObjectAssociationNode *listNode = Node->FManyLists.first();
        if (listNode->FFreeing)
            Node->FManyLists.removeFirst();
        else
            FreeListNode(listNode);
    }
    for (QList<TReferenceNode *> *references : {&Node->FOutgoing, &Node->FIncoming}) {
        while (!references->isEmpty()) {
            TReferenceNode *reference = references->first();
            // This reference belongs to a FreeReference call further up the stack, which deletes
            // it itself.
            if (reference->FFreeing)
                references->removeFirst();
            else
                FreeReference(reference);
        }
    }

    if (TKOVForretningsKlasse *object = Node->FObject) {
        if (Node->FCountedLocked) {
            Node->FCountedLocked = false;
            --FLockedNodeCount;
        }
        // Must come before the Free below: CanFree answers false while the object still has a node
        // marked as freeing, but true once it has none.
        object->SetAssociationNode(nullptr);
        // An object that nothing else references goes now.
        if (object->IsLive() && object->IdentityNode()) {
            // Raising the count and releasing it again sends the object through the normal
            // release: a count of 0 goes to 1 and back to 0, while 2 goes to 3 and back to 2 and
            // the object stays.
            object->IncRefCount();
            TKOVForretningsKlasse::Free(object);
        }
    }
    // Leaving the list comes last, so a node whose destruction throws above is still there,
    // flagged, for the broker's destructor to let go of.
    FObjectNodes.removeOne(Node);
    delete Node;
}

void TKOVAssociationBroker::Detach(TObjectNode *Node)
{
    TKOVForretningsKlasse *object = Node->FObject;
    // The node itself and its references stay in the graph without an object, so the operation
    // that pins it can finish with valid pointers.
    object->SetAssociationNode(nullptr);
    Node->FObject = nullptr;
    if (Node->FCountedLocked) {
        Node->FCountedLocked = false;
        --FLockedNodeCount;
    }
    for (TReferenceNode *reference : Node->FOutgoing)
        reference->FAssociation = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Life of objects

void TKOVAssociationBroker::ObjectDeleted(TKOVForretningsKlasse *Object)
{
    const std::lock_guard guard(KOVObjectLock());
    QList<TAssociationNode *> cascades;
    for (const auto &definition : FOwnedDefinitions) {
        // Collected first because the getters and deletes below run other code; an AddDefinition
        // from there could move FOwnedDefinitions under a running loop. The definitions themselves
        // do not move.
        if (definition->Cascade && Object->ClassType()->InheritsFrom(definition->OwnerClass))
            cascades.append(definition.get());
    }
    for (TAssociationNode *definition : cascades) {
        // An empty relation gives null, both casts fail and nothing is deleted.
        TObject *related = VarToObject(Object->GetPropertyByName(definition->PropertyName));
        if (auto *list = dynamic_cast<TKOVObjectList *>(related))
            list->DeleteAll(nullptr);
        else if (auto *object = dynamic_cast<TKOVForretningsKlasse *>(related))
            object->DeleteObject(nullptr);
    }
}

bool TKOVAssociationBroker::CanFree(TKOVForretningsKlasse *Object) const
{
    const std::lock_guard guard(KOVObjectLock());
    TObjectNode *node = Object->AssociationNode();
    // An object without a node is free to go. With one, a single incoming reference is enough to
    // keep it, even if its own count has run out.
    return !node || (!node->FFreeing && node->FIncoming.isEmpty());
}

void TKOVAssociationBroker::ReleaseObject(TKOVForretningsKlasse *Object)
{
    const std::lock_guard guard(KOVObjectLock());
    TObjectNode *node = Object->AssociationNode();
    if (!node)
        return;
    // May be refused for a pinned node or for a live object of a locked class. The live object
    // then keeps its node, as the test below picks only dying ones.
    TryFree(node);
    // A node that must stay (a running broker operation holds it) forgets the dying object, so that
    // nothing reaches it or its associations later.
    if (Object->AssociationNode() == node && (Object->IsFreeing() || !Object->IsLive()))
        Detach(node);
}

void TKOVAssociationBroker::Suspend(bool Resume)
{
    const std::lock_guard guard(KOVObjectLock());
    // Calls nest: after two suspends the first resume leaves the count at 1, and only the second
    // brings it to 0 and trims. Suspending holds back Trim alone; references can still be freed
    // meanwhile.
    if (!Resume) {
        ++FSuspendCount;
        return;
    }
    // A resume without a matching suspend is ignored, which keeps the count from going below zero.
    if (FSuspendCount == 0)
        return;
    if (--FSuspendCount == 0)
        Trim();
}

void TKOVAssociationBroker::Trim()
{
    const std::lock_guard guard(KOVObjectLock());
    if (!IsActive())
        return;
    int i = 0;
    // Nodes of locked classes come on top of the limit: with a limit of 200 and 5 locked nodes,
    // trimming starts at 206. The front holds the oldest nodes, and the index moves on only past a
    // node that stayed, since a freed one lets the next slide into its place.
    while (i < FObjectNodes.size() && FLimit + FLockedNodeCount < FObjectNodes.size()) {
        const qsizetype before = FObjectNodes.size();
        TryFree(FObjectNodes.at(i));
        if (FObjectNodes.size() == before)
            ++i;
    }
}

void TKOVAssociationBroker::PurgeNodes()
{
    // Tries every node whatever the limit, and also while the broker is suspended; pins and class
    // locks still count in TryFree.
    const std::lock_guard guard(KOVObjectLock());
    int i = 0;
    while (i < FObjectNodes.size()) {
        const qsizetype before = FObjectNodes.size();
        TryFree(FObjectNodes.at(i));
        if (FObjectNodes.size() == before)
            ++i;
    }
}

void TKOVAssociationBroker::SetLimit(int Value)
{
    const std::lock_guard guard(KOVObjectLock());
    FLimit = Value;
    // While the broker is suspended this does nothing, and the new limit takes effect at the last
    // resume.
    Trim();
}

void TKOVAssociationBroker::RecountLocked()
{
    const std::lock_guard guard(KOVObjectLock());
    // Rebuilds count and flags together, since NewNode reads a class lock only when a node is made
    // and misses later changes.
    FLockedNodeCount = 0;
    for (TObjectNode *node : std::as_const(FObjectNodes)) {
        node->FCountedLocked = node->FObject && node->FClass && TaskBroker()->IsLocked(node->FClass);
        if (node->FCountedLocked)
            ++FLockedNodeCount;
    }
}

void TKOVAssociationBroker::NodeUnlocked(TKOVForretningsKlasse *Object)
{
    const std::lock_guard guard(KOVObjectLock());
    TObjectNode *node = Object->AssociationNode();
    // The flag makes a second call for the same object harmless, so the count is not lowered
    // twice.
    if (node && node->FCountedLocked) {
        node->FCountedLocked = false;
        --FLockedNodeCount;
    }
}

TKOVAssociationBroker *AssociationBroker()
{
    // Lives to the end of the process, like the identity map it works with.
    static TKOVAssociationBroker *const broker = [] {
        // Called first so that the task broker exists before this one. C++ runs the initialiser
        // once, even when several threads make the first call together.
        TaskBroker();
        return new TKOVAssociationBroker;
    }();
    return broker;
}
