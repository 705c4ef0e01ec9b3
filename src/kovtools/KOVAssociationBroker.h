#pragma once

// Declares TKOVAssociationBroker and its nodes: TAssociationNode, TObjectNode, TReferenceNode and their kinds.
//
// The association broker: definitions of all relation properties, the loaded one- and many-relations
// of live business objects, the two sides of a relation kept in step, and the decision whether an
// unreferenced object may go. Objects kept only because loaded relations point at them are bounded
// by Limit; the oldest freeable nodes are dropped first.

#include <memory>

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "platform/TObject.h"

class TKOVAssociation;
class TKOVAssociationBroker;
class TKOVClass;
class TKOVForretningsKlasse;
class TKOVHint;
class TKOVObjectList;
class TObjectAssociationNode;
class TReferenceNode;

// One relation definition: the owner class's property, its target class and the property on the
// target class that points back.
class TAssociationNode : public TObject
{
public:
    TAssociationNode(const TKOVClass *OwnerClass, const QString &PropertyName, const TKOVClass *TargetClass,
        const QString &InversePropertyName);
    ~TAssociationNode() override;

    const TKOVClass *OwnerClass;
    const TKOVClass *TargetClass;
    QString InversePropertyName;
    QString PropertyName;
    // The definition of the other direction; both point at each other.
    TAssociationNode *Inverse = nullptr;
    // Deleting the owner deletes the related objects.
    bool Cascade = false;
};

// A relation that is not stored but found by a condition: the target-class property that must equal
// the owner object, plus fixed property values.
class TTopicalObjectAssociationNode : public TAssociationNode
{
public:
    using TAssociationNode::TAssociationNode;

    QList<QPair<QString, QVariant>> Conditions;
    QString OwnerPropertyName;

    // A hint of the target class that finds the object the association points at; the caller owns it.
    TKOVHint *CreateHintFor(TKOVAssociation *Association) const;
    bool Matches(TKOVForretningsKlasse *Object, TKOVAssociation *Association) const;
};

// One business object taking part in loaded relations; null object for the node that stands for
// "no object" (the target of a one-relation known to be empty).
class TObjectNode : public TObject
{
public:
    TKOVForretningsKlasse *Object() const { return FObject; }
    bool Pinned() const { return FPinCount > 0; }

private:
    friend class TKOVAssociationBroker;
    explicit TObjectNode(TKOVForretningsKlasse *Object);
    ~TObjectNode() override;

    bool FFreeing = false;
    TKOVForretningsKlasse *FObject;
    // The object's class as it was when the node was made: a dying object no longer answers its own.
    const TKOVClass *FClass;
    bool FCountedLocked = false;
    QList<TReferenceNode *> FIncoming;
    QList<TReferenceNode *> FOutgoing;
    QList<TObjectAssociationNode *> FManyLists;
    // A count rather than a flag: nested broker operations pin the same node.
    int FPinCount = 0;
};

// One loaded relation from a source object to a target.
class TReferenceNode : public TObject
{
public:
    TObjectNode *Source() const { return FSource; }
    TObjectNode *Target() const { return FTarget; }
    TAssociationNode *Definition() const { return FDefinition; }
    TKOVAssociation *Association() const { return FAssociation; }
    // Set when the reference stands for one element of a loaded many-relation list.
    TObjectAssociationNode *ListNode() const { return FListNode; }

private:
    friend class TKOVAssociationBroker;
    TReferenceNode(TObjectNode *Source, TObjectNode *Target, TAssociationNode *Definition);
    ~TReferenceNode() override;

    bool FFreeing = false;
    TObjectNode *FSource;
    TKOVAssociation *FAssociation = nullptr;
    TObjectNode *FTarget;
    TAssociationNode *FDefinition;
    TObjectAssociationNode *FListNode = nullptr;
};

// One loaded many-relation list; owns the list from registration on.
class TObjectAssociationNode : public TObject
{
public:
    TKOVForretningsKlasse *OwnerObject() const { return FOwner->Object(); }
    TAssociationNode *Definition() const { return FDefinition; }
    TKOVObjectList *List() const { return FList; }

private:
    friend class TKOVAssociationBroker;
    TObjectAssociationNode(TObjectNode *Owner, TKOVObjectList *List, TAssociationNode *Definition);
    ~TObjectAssociationNode() override;

    bool FFreeing = false;
    TObjectNode *FOwner;
    TAssociationNode *FDefinition;
    TKOVObjectList *FList;
};

class TKOVAssociationBroker
{
public:
    TKOVAssociationBroker();
    ~TKOVAssociationBroker();
    TKOVAssociationBroker(const TKOVAssociationBroker &) = delete;
    TKOVAssociationBroker &operator=(const TKOVAssociationBroker &) = delete;

    // Definitions
    void RegisterAssociation(const TKOVClass *OwnerClass, const QString &PropertyName, const TKOVClass *TargetClass,
        const QString &InversePropertyName);
    // Adds a definition made by the caller (plain or topical) and links it with its other direction.
    // A second definition under the same key is dropped and the first one answered.
    TAssociationNode *AddDefinition(std::unique_ptr<TAssociationNode> Definition);
    TAssociationNode *FindDefinition(const TKOVClass *Class, const QString &PropertyName);
    TAssociationNode *FindDefinitionByInverse(const TKOVClass *TargetClass, const QString &InversePropertyName);
    const TKOVClass *TargetClassOf(const TKOVClass *Class, const QString &PropertyName);
    // Raises when Class has no relation of that name.
    QString InversePropertyNameOf(const TKOVClass *Class, const QString &PropertyName);

    // One-relations
    bool FindOneRelation(TKOVForretningsKlasse *Object, const QString &PropertyName, TKOVForretningsKlasse *&Related);
    void SetOneRelation(TKOVForretningsKlasse *Object, const QString &PropertyName, TKOVAssociation *Association,
        TKOVForretningsKlasse *Related);
    TKOVForretningsKlasse *ResolveAssociation(TKOVAssociation *Association);
    void LinkAssociation(TKOVAssociation *Association, TKOVForretningsKlasse *Object);
    void UnlinkAssociation(TKOVAssociation *Association);
    void RelinkAssociation(TKOVAssociation *Association);
    void UpdateReferringIDs(TKOVForretningsKlasse *Object, const QString &NewID);
    // The association is going away with its owner: no reference may reach it any more.
    void ForgetAssociation(TKOVAssociation *Association);
    bool IDChangeAllowed() const { return FIDChangeAllowed; }

    // Many-relations
    void RegisterManyList(TKOVForretningsKlasse *Object, const QString &PropertyName, TKOVObjectList *List);
    TKOVObjectList *FindManyList(TKOVForretningsKlasse *Object, const QString &PropertyName);
    void UnregisterManyList(TKOVForretningsKlasse *Object, const QString &PropertyName);

    // References and nodes
    TReferenceNode *AddReference(
        TAssociationNode *Definition, TKOVForretningsKlasse *Source, TKOVForretningsKlasse *Target);
    void RemoveReference(TAssociationNode *Definition, TKOVForretningsKlasse *Source, TKOVForretningsKlasse *Target);
    // The reference from Source to Target under Definition, added when there is none.
    TReferenceNode *EnsureReference(
        TAssociationNode *Definition, TKOVForretningsKlasse *Source, TKOVForretningsKlasse *Target);
    TReferenceNode *FindReference(
        TAssociationNode *Definition, TKOVForretningsKlasse *Source, TKOVForretningsKlasse *Target) const;
    TReferenceNode *FindIncomingReference(
        TAssociationNode *Definition, TKOVForretningsKlasse *Object, TKOVForretningsKlasse *Source) const;
    TReferenceNode *FindFirstReference(TAssociationNode *Definition, TKOVForretningsKlasse *Source) const;
    TObjectAssociationNode *FindManyListNode(TAssociationNode *Definition, TKOVForretningsKlasse *Object) const;

    // Life of objects
    void ObjectDeleted(TKOVForretningsKlasse *Object);
    bool CanFree(TKOVForretningsKlasse *Object) const;
    void ReleaseObject(TKOVForretningsKlasse *Object);
    void Suspend(bool Resume);
    bool IsActive() const { return FSuspendCount == 0; }
    void Trim();
    void PurgeNodes();
    int Limit() const { return FLimit; }
    void SetLimit(int Value);
    int NodeCount() const { return int(FObjectNodes.size()); }
    int LockedNodeCount() const { return FLockedNodeCount; }
    void RecountLocked();
    void NodeUnlocked(TKOVForretningsKlasse *Object);

private:
    static void Pin(TObjectNode *Node);
    static void Unpin(TObjectNode *Node);
    TObjectNode *NewNode(TKOVForretningsKlasse *Object);
    // The object's node, made (and the cache trimmed) when it has none.
    TObjectNode *EnsureNode(TKOVForretningsKlasse *Object);
    bool TryFree(TObjectNode *Node);
    void DestroyNode(TObjectNode *Node);
    // True when nothing keeps the node: no incoming references and no counted reference to its object.
    bool Unsupported(TObjectNode *Node) const;
    void Detach(TObjectNode *Node);
    void FreeReference(TReferenceNode *Reference);
    void FreeListNode(TObjectAssociationNode *ListNode);
    TReferenceNode *FindReferenceFrom(
        TObjectNode *Source, TAssociationNode *Definition, TKOVForretningsKlasse *Target) const;

    QHash<QString, TAssociationNode *> FDefinitions;
    std::vector<std::unique_ptr<TAssociationNode>> FOwnedDefinitions;
    QList<TObjectNode *> FObjectNodes;
    int FLimit = 200;
    int FSuspendCount = 0;
    QHash<QPair<const TKOVClass *, QString>, TAssociationNode *> FLookupCache;
    bool FIDChangeAllowed = false;
    int FLockedNodeCount = 0;
    bool FDestroying = false;
};

// The one association broker of the process, made on first use.
TKOVAssociationBroker *AssociationBroker();

// While it lives, and Active, the broker loads no associations; it resumes when the scope is left, by an
// exception too.
class TAssociationsSuspended
{
public:
    explicit TAssociationsSuspended(bool Active)
        : FActive(Active)
    {
        if (FActive)
            AssociationBroker()->Suspend(false);
    }
    ~TAssociationsSuspended()
    {
        if (FActive)
            AssociationBroker()->Suspend(true);
    }
    TAssociationsSuspended(const TAssociationsSuspended &) = delete;
    TAssociationsSuspended &operator=(const TAssociationsSuspended &) = delete;

private:
    bool FActive;
};
