#pragma once

// Declares TKOVObjectNode, TKOVClassNode, TKOVTaskBroker and TNotifyMessage.
//
// The identity map: every live business object under its class and ObjectID, with its reference
// count and views; the class tree, the registered query lists, class views, class locks and the
// current edit session.

#include <memory>
#include <mutex>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVarLengthArray>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVIdIndex.h"

class QObject;
class TKOVForretningsKlasse;
class TKOVHint;
class TKOVObjectList;
class TKOVRealEditSession;
class TKOVAssociation;
class TKOVClassNode;
class TKOVTaskBroker;

class TKOVObjectNode
{
public:
    TKOVForretningsKlasse *Object = nullptr;
    QString Id; // the ObjectID the object is registered under
    int RefCount = 1;
    // Held in the node while there is one: most objects are shown by one screen at a time, and a list of
    // thousands attaches its grid to each.
    QVarLengthArray<QPointer<QObject>, 1> Views;
    quint64 ViewsVersion = 0; // changes with every attach and detach
    TKOVClassNode *ClassNode = nullptr;
    quint64 Sequence = 0; // registration order, for a stable order among ids equal without case
};

class TKOVClassNode
{
public:
    TKOVClassNode(const TKOVClass *Cls, TKOVClassNode *Parent);
    ~TKOVClassNode();

    const TKOVClass *Class;
    TKOVClassNode *Parent;
    // ObjectID (exact case) -> object nodes; several only when the same id was registered twice.
    TKOVIdIndex Ids;
    QList<QPointer<QObject>> ClassViews;
    quint64 ClassViewsVersion = 0;
    QList<TKOVObjectList *> Lists;
    QList<TKOVClassNode *> Children;
    bool Locked = false;

    // This node's objects in the order of their ids compared without case.
    QList<TKOVObjectNode *> SortedObjects() const;
};

class TKOVTaskBroker
{
public:
    TKOVTaskBroker();
    ~TKOVTaskBroker();

    void AddObject(TKOVForretningsKlasse *Obj);
    void RemoveID(TKOVForretningsKlasse *Obj);
    void ChangeObjectID(TKOVForretningsKlasse *Obj, const QString &NewID);
    TKOVForretningsKlasse *FindObject(const QString &ObjectID, const TKOVClass *Class, bool IncludeDeleted);
    // The objects as they were held at a moment: Mark() numbers the registrations so far, and while a KeepFrom(Mark)
    // stands the ids of the objects released that were registered by then are kept, so that HeldAt tells whether an
    // object of Class (or a class below it) was held under ObjectID at that Mark, though the program let it go since.
    // An id given to an object since counts as registered then.
    quint64 Mark() const;
    void KeepFrom(quint64 Mark);
    void StopKeeping();
    bool HeldAt(const TKOVClass *Class, const QString &ObjectID, quint64 Mark);
    // Readies the look-ups of Ids among Class's own objects that follow soon: in a large index each is a
    // miss in the cache, which a long list read afresh would otherwise wait for line after line.
    void PrefetchIds(const TKOVClass *Class, const QString *const *Ids, std::size_t Count);

    void IncRefCount(TKOVForretningsKlasse *Obj);
    bool DecRefCount(TKOVForretningsKlasse *Obj);
    int GetRefCount(const TKOVForretningsKlasse *Obj) const;
    int GetViewCount(const TKOVForretningsKlasse *Obj) const;
    // The views of an object, for code that looks for the forms showing it.
    QList<QObject *> GetViews(const TKOVForretningsKlasse *Obj) const;

    void AttachView(TKOVForretningsKlasse *Obj, QObject *View);
    void DetachView(TKOVForretningsKlasse *Obj, QObject *View);
    void AttachClassView(const TKOVClass *Class, QObject *View);
    void DetachClassView(const TKOVClass *Class, QObject *View);

    void AddObjectList(TKOVObjectList *List, const TKOVClass *Class);
    void RemoveObjectList(TKOVObjectList *List, const TKOVClass *Class);
    void AddMemoryObjectsToList(const TKOVClass *Class, TKOVObjectList *List, TKOVHint *Hint);

    void ObjectDeleted(TKOVForretningsKlasse *Obj);
    void OnPreSetProperty(TKOVForretningsKlasse *Obj, const QString &PropertyName);
    void SavingNewObject(TKOVForretningsKlasse *Obj);
    void Notify(TKOVForretningsKlasse *Obj, QObject *Sender, int Kind, const QString *Data);
    QString AdjustObjectID(const QString &ObjectID, const TKOVClass *Class);

    int LockInMemory(const TKOVClass *Class, TKOVHint *Hint);
    void UnlockFromMemory(int LockID);
    bool IsLocked(const TKOVClass *Class);

    TKOVRealEditSession *CurrentEditSession() const { return FCurrentEditSession; }
    void SetCurrentEditSession(TKOVRealEditSession *Session) { FCurrentEditSession = Session; }

    TKOVClassNode *ClassNode(const TKOVClass *Class);

private:
    struct TLockNode
    {
        int LockID;
        QList<TKOVClassNode *> Nodes;
    };

    TKOVObjectNode *FindNode(TKOVClassNode *ClassNode, const QString &ObjectID) const;
    void LockHintClasses(TLockNode &Lock, TKOVHint *Hint);
    void UnlockNode(TKOVClassNode *Node);

    QHash<const TKOVClass *, TKOVClassNode *> FClassCache;
    std::unique_ptr<TKOVClassNode> FRoot;
    QList<TLockNode> FLocks;
    int FLockCounter = 0;
    quint64 FSequence = 0;
    // KeepFrom's marks that stand, the oldest of them, and the ids released of objects registered by it, under their
    // class and every class above it.
    int FKeeping = 0;
    quint64 FKeptFrom = 0;
    QSet<std::pair<const TKOVClass *, QString>> FReleased;
    TKOVRealEditSession *FCurrentEditSession = nullptr;
};

// A notice as the views receive it: the object and, for a changed property, its name.
class TNotifyMessage
{
public:
    TNotifyMessage(TKOVForretningsKlasse *Obj, const QString *Data)
        : Object(Obj)
        , Data(Data)
    { }
    TKOVForretningsKlasse *Object;
    const QString *Data;
};

// The one identity map of the process, made on first use.
TKOVTaskBroker *TaskBroker();

// The identity map and the association broker are shared with the cash book's background save thread,
// which re-keys and reloads postings while the GUI thread makes and frees other objects: both brokers
// change their maps under this one lock.
std::recursive_mutex &KOVObjectLock();
