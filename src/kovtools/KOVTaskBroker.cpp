/*
 * Keeps live business objects in a tree of class nodes, where each class node indexes its own
 * objects by id and each object node holds the reference count and the views. AddObject ties
 * object and node together, and from then on most methods reach the node through the object's
 * IdentityNode and do nothing when there is none. Look-ups, list filling, notices and locks work
 * on the same tree, down to subclasses or up to ancestors. The methods here take KOVObjectLock,
 * which is recursive because they call each other and, through handlers and releases, can be
 * entered again on the same thread. A reference taken here, also by FindObject, has to be given
 * back with TKOVForretningsKlasse::Free.
 */
#include "kovtools/KOVTaskBroker.h"

#include <algorithm>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThread>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/TBMonitor.h"
#include "platform/KOVMessages.h"

TKOVClassNode::TKOVClassNode(const TKOVClass *Cls, TKOVClassNode *Parent)
    : Class(Cls)
    , Parent(Parent)
{ }

// Deletes the object nodes and the class nodes below, so dropping the root takes the whole tree.
// The business objects themselves are not owned here and are not deleted.
TKOVClassNode::~TKOVClassNode()
{
    for (TKOVObjectNode *node : Ids)
        delete node;
    qDeleteAll(Children);
}

// The list is a copy of the pointers, so callers can loop over it while the index changes; a node
// removed meanwhile would still be in it.
QList<TKOVObjectNode *> TKOVClassNode::SortedObjects() const
{
    QList<TKOVObjectNode *> nodes;
    nodes.reserve(qsizetype(Ids.size()));
    for (TKOVObjectNode *node : Ids)
        nodes.append(node);
    std::sort(nodes.begin(), nodes.end(), [](const TKOVObjectNode *A, const TKOVObjectNode *B) {
        const int c = QString::compare(A->Object->ObjectID(), B->Object->ObjectID(), Qt::CaseInsensitive);
        // Ids equal without case fall back to registration order: "a1" with Sequence 4 comes after
        // "A1" with Sequence 2. Without this the order of the two would be left to the sort.
        return c != 0 ? c < 0 : A->Sequence < B->Sequence;
    });
    return nodes;
}

TKOVTaskBroker::TKOVTaskBroker()
    : FRoot(std::make_unique<TKOVClassNode>(TKOVForretningsKlasse::StaticClass(), nullptr))
{
    // The root must be in the cache from the start, since ClassNode ends its walk up the class
    // tree there and hangs every new branch under it.
    FClassCache.insert(FRoot->Class, FRoot.get());
}

TKOVTaskBroker::~TKOVTaskBroker() = default;

std::recursive_mutex &KOVObjectLock()
{
    // Lives to the end of the process, as the brokers do.
    static auto *const lock = new std::recursive_mutex;
    return *lock;
}

TKOVTaskBroker *TaskBroker()
{
    // Lives to the end of the process: business objects may still be released during shutdown.
    static TKOVTaskBroker *const broker = new TKOVTaskBroker;
    return broker;
}

// Answers the node of a class, making it and any ancestor nodes that are not there yet. A null
// class gives the root, so a search from it covers the whole tree.
TKOVClassNode *TKOVTaskBroker::ClassNode(const TKOVClass *Class)
{
    const std::lock_guard guard(KOVObjectLock());
    if (TKOVClassNode *node = FClassCache.value(Class))
        return node;
    // The ancestors are collected root-first: for C derived from B derived from the root class the
    // chain is B, C. The loop below then walks down it and adds what is absent.
    QList<const TKOVClass *> chain;
    for (const TKOVClass *c = Class; c && c != FRoot->Class; c = c->ClassParent())
        chain.prepend(c);
    TKOVClassNode *node = FRoot.get();
    for (const TKOVClass *c : chain) {
        auto it = std::find_if(node->Children.begin(), node->Children.end(),
            [c](const TKOVClassNode *Child) { return Child->Class == c; });
        if (it != node->Children.end()) {
            node = *it;
        } else {
            auto *child = new TKOVClassNode(c, node);
            node->Children.append(child);
            // Children and the cache are filled together; a node in only one of them would be made
            // twice or be left out of the downward scans.
            FClassCache.insert(c, child);
            node = child;
        }
    }
    return node;
}

// Searches the class itself first, then its subclasses depth first, and stops at the first hit.
// The same id under two subclasses therefore gives the one whose node was made earlier, if neither
// lies below the other.
TKOVObjectNode *TKOVTaskBroker::FindNode(TKOVClassNode *ClassNode, const QString &ObjectID) const
{
    TKOVObjectNode *found = ClassNode->Ids.Find(ObjectID);
    if (found)
        return found;
    for (TKOVClassNode *child : ClassNode->Children) {
        if ((found = FindNode(child, ObjectID)))
            return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Registration

namespace {

// An attached object viewer hears of every registration, release and change of views.
void MonitorAdd(TKOVForretningsKlasse *Obj)
{
    if (TTaskBrokerMonitor *monitor = TaskBrokerMonitor())
        monitor->AddObject(Obj);
}

void MonitorUpdate(TKOVForretningsKlasse *Obj)
{
    if (TTaskBrokerMonitor *monitor = TaskBrokerMonitor())
        monitor->UpdateObject(Obj);
}

} // namespace

void TKOVTaskBroker::AddObject(TKOVForretningsKlasse *Obj)
{
    const std::lock_guard guard(KOVObjectLock());
    if (!Obj->IsLive())
        return;
    // A new node starts with RefCount 1, so registering already counts as the first reference and
    // needs no IncRefCount.
    auto *node = new TKOVObjectNode;
    node->Object = Obj;
    node->ClassNode = ClassNode(Obj->ClassType());
    node->Sequence = ++FSequence;
    // The id has to be set before Insert, because the index files the node under it.
    node->Id = Obj->ObjectID();
    node->ClassNode->Ids.Insert(node);
    Obj->SetIdentityNode(node);
    MonitorAdd(Obj);
}

// Takes the object out of the map and clears its node pointer, so a second call does nothing and
// later calls see the object as unregistered.
void TKOVTaskBroker::RemoveID(TKOVForretningsKlasse *Obj)
{
    const std::lock_guard guard(KOVObjectLock());
    TKOVObjectNode *node = Obj->IdentityNode();
    if (!node)
        return;
    // The monitor is told while the node still exists, so it can still ask for the object's count
    // and views.
    if (TTaskBrokerMonitor *monitor = TaskBrokerMonitor())
        monitor->RemoveObject(Obj);
    // With FKeptFrom 5, an object of Sequence 3 is remembered and one of Sequence 7 is not. The id
    // is entered for the class and each ancestor, because HeldAt looks up just one pair and may be
    // asked with a base class.
    if (FKeeping > 0 && node->Sequence <= FKeptFrom)
        for (const TKOVClassNode *c = node->ClassNode; c; c = c->Parent)
            FReleased.insert({c->Class, node->Id});
    // Under the id it was registered with, so an ObjectID changed behind the map's back still goes.
    node->ClassNode->Ids.Remove(node);
    delete node;
    Obj->SetIdentityNode(nullptr);
}

// Files the object under a new id, keeping its node and with it the references and views.
void TKOVTaskBroker::ChangeObjectID(TKOVForretningsKlasse *Obj, const QString &NewID)
{
    const std::lock_guard guard(KOVObjectLock());
    TKOVObjectNode *node = Obj->IdentityNode();
    if (!Obj->IsLive() || !node)
        return;
    // The node must leave the index before its Id changes, or it could no longer be found under
    // the old key.
    node->ClassNode->Ids.Remove(node);
    node->Id = NewID;
    // The new id counts as registered now: if the last number given was 9, the node gets 10, and
    // HeldAt for NewID with mark 9 does not take it as held.
    node->Sequence = ++FSequence;
    node->ClassNode->Ids.Insert(node);
    // The referring ids are changed before Obj takes the new id itself.
    AssociationBroker()->UpdateReferringIDs(Obj, NewID);
    Obj->SetObjectID(NewID);
}

// Answers null for an unknown id, for an object no longer live and, unless IncludeDeleted is set,
// for one being deleted. Otherwise the caller gets a reference of its own, which it must free.
TKOVForretningsKlasse *TKOVTaskBroker::FindObject(const QString &ObjectID, const TKOVClass *Class, bool IncludeDeleted)
{
    const std::lock_guard guard(KOVObjectLock());
    TKOVObjectNode *node = FindNode(ClassNode(Class), ObjectID);
    if (!node || !node->Object->IsLive() || (node->Object->IsDeleting() && !IncludeDeleted))
        return nullptr;
    ++node->RefCount;
    return node->Object;
}

quint64 TKOVTaskBroker::Mark() const
{
    const std::lock_guard guard(KOVObjectLock());
    return FSequence;
}

// Calls nest: the first sets the threshold and a later one can only lower it. Each call needs its
// own StopKeeping.
void TKOVTaskBroker::KeepFrom(quint64 Mark)
{
    const std::lock_guard guard(KOVObjectLock());
    if (FKeeping++ == 0 || Mark < FKeptFrom)
        FKeptFrom = Mark;
}

void TKOVTaskBroker::StopKeeping()
{
    const std::lock_guard guard(KOVObjectLock());
    // Only the last StopKeeping forgets the released ids; a call without a standing KeepFrom is
    // ignored, so the counter cannot go below zero.
    if (FKeeping > 0 && --FKeeping == 0) {
        FKeptFrom = 0;
        FReleased.clear();
    }
}

// An object still registered answers by its Sequence; one released since is found in FReleased,
// which can only speak for marks from FKeptFrom on.
bool TKOVTaskBroker::HeldAt(const TKOVClass *Class, const QString &ObjectID, quint64 Mark)
{
    const std::lock_guard guard(KOVObjectLock());
    const TKOVObjectNode *node = FindNode(ClassNode(Class), ObjectID);
    if (node && node->Object->IsLive() && node->Sequence <= Mark)
        return true;
    return FKeeping > 0 && Mark >= FKeptFrom && FReleased.contains({Class, ObjectID});
}

// Changes nothing in the map. Subclass indexes are not touched, and none of the Count pointers may
// be null, as each is dereferenced.
void TKOVTaskBroker::PrefetchIds(const TKOVClass *Class, const QString *const *Ids, std::size_t Count)
{
    const std::lock_guard guard(KOVObjectLock());
    const TKOVIdIndex &index = ClassNode(Class)->Ids;
    for (std::size_t i = 0; i < Count; ++i)
        index.Prefetch(*Ids[i]);
}

// ---------------------------------------------------------------------------------------------------
// Reference counts and views

void TKOVTaskBroker::IncRefCount(TKOVForretningsKlasse *Obj)
{
    const std::lock_guard guard(KOVObjectLock());
    if (Obj->IsLive() && Obj->IdentityNode()) {
        ++Obj->IdentityNode()->RefCount;
        MonitorUpdate(Obj);
    }
}

// Drops one reference and answers whether the object may now be destroyed. From 2 to 1 gives
// false; from 1 to 0 gives true, unless the class is locked in memory, where the object stays
// registered with count 0 until the unlock. An object being deleted is not held back by the lock.
bool TKOVTaskBroker::DecRefCount(TKOVForretningsKlasse *Obj)
{
    const std::lock_guard guard(KOVObjectLock());
    if (!Obj->IsLive())
        return false;
    TKOVObjectNode *node = Obj->IdentityNode();
    // An object without a node is not counted, so nothing here keeps it.
    if (!node)
        return true;
    // An object held by a class lock can already stand at 0; the test keeps the count from going
    // negative.
    if (node->RefCount > 0)
        --node->RefCount;
    MonitorUpdate(Obj);
    if (node->RefCount > 0)
        return false;
    return !IsLocked(Obj->ClassType()) || Obj->IsDeleting();
}

int TKOVTaskBroker::GetRefCount(const TKOVForretningsKlasse *Obj) const
{
    const std::lock_guard guard(KOVObjectLock());
    return Obj->IsLive() && Obj->IdentityNode() ? Obj->IdentityNode()->RefCount : 0;
}

int TKOVTaskBroker::GetViewCount(const TKOVForretningsKlasse *Obj) const
{
    const std::lock_guard guard(KOVObjectLock());
    return Obj->IsLive() && Obj->IdentityNode() ? int(Obj->IdentityNode()->Views.size()) : 0;
}

// Views already destroyed are left out. The result is a copy, so the caller may attach or detach
// views while looping over it.
QList<QObject *> TKOVTaskBroker::GetViews(const TKOVForretningsKlasse *Obj) const
{
    const std::lock_guard guard(KOVObjectLock());
    QList<QObject *> views;
    if (Obj->IsLive() && Obj->IdentityNode()) {
        for (const QPointer<QObject> &view : Obj->IdentityNode()->Views) {
            if (view)
                views.append(view.data());
        }
    }
    return views;
}

namespace {

// The version moves only when the list really changed, because Notify restarts its scan on every
// new version.
template<class TViews>
void AddOnce(TViews &Views, quint64 &Version, QObject *View)
{
    if (View && !Views.contains(View)) {
        Views.append(View);
        ++Version;
    }
}

template<class TViews>
void RemoveView(TViews &Views, quint64 &Version, QObject *View)
{
    // Entries whose view has been destroyed go out along with the one asked for. Either kind
    // shifts the positions, so both count as a change.
    if (Views.removeIf([View](const QPointer<QObject> &V) { return V == View || V.isNull(); }) > 0)
        ++Version;
}

} // namespace

void TKOVTaskBroker::AttachView(TKOVForretningsKlasse *Obj, QObject *View)
{
    const std::lock_guard guard(KOVObjectLock());
    if (Obj->IsLive() && Obj->IdentityNode()) {
        AddOnce(Obj->IdentityNode()->Views, Obj->IdentityNode()->ViewsVersion, View);
        MonitorUpdate(Obj);
    }
}

void TKOVTaskBroker::DetachView(TKOVForretningsKlasse *Obj, QObject *View)
{
    const std::lock_guard guard(KOVObjectLock());
    if (Obj->IsLive() && Obj->IdentityNode()) {
        RemoveView(Obj->IdentityNode()->Views, Obj->IdentityNode()->ViewsVersion, View);
        MonitorUpdate(Obj);
    }
}

void TKOVTaskBroker::AttachClassView(const TKOVClass *Class, QObject *View)
{
    const std::lock_guard guard(KOVObjectLock());
    TKOVClassNode *node = ClassNode(Class);
    AddOnce(node->ClassViews, node->ClassViewsVersion, View);
}

void TKOVTaskBroker::DetachClassView(const TKOVClass *Class, QObject *View)
{
    const std::lock_guard guard(KOVObjectLock());
    TKOVClassNode *node = ClassNode(Class);
    RemoveView(node->ClassViews, node->ClassViewsVersion, View);
}

// ---------------------------------------------------------------------------------------------------
// Object lists

void TKOVTaskBroker::AddObjectList(TKOVObjectList *List, const TKOVClass *Class)
{
    const std::lock_guard guard(KOVObjectLock());
    if (!Class)
        return;
    QList<TKOVObjectList *> &lists = ClassNode(Class)->Lists;
    if (!lists.contains(List))
        lists.append(List);
}

// Looks in the cache only, so that removing a list never makes a class node.
void TKOVTaskBroker::RemoveObjectList(TKOVObjectList *List, const TKOVClass *Class)
{
    const std::lock_guard guard(KOVObjectLock());
    if (TKOVClassNode *node = Class ? FClassCache.value(Class) : nullptr)
        node->Lists.removeOne(List);
}

// Adds the matching objects in memory of the class and its subclasses to the list, class by class,
// each class in id order.
void TKOVTaskBroker::AddMemoryObjectsToList(const TKOVClass *Class, TKOVObjectList *List, TKOVHint *Hint)
{
    const std::lock_guard guard(KOVObjectLock());
    std::function<void(TKOVClassNode *)> addNode = [&](TKOVClassNode *Node) {
        QList<TKOVForretningsKlasse *> candidates;
        // The whole class is referenced before the first object is tested, since testing or
        // freeing one may release others still waiting in candidates.
        for (TKOVObjectNode *objectNode : Node->SortedObjects()) {
            if (objectNode->Object->IsLive()) {
                ++objectNode->RefCount;
                candidates.append(objectNode->Object);
            }
        }
        const bool includeDeleted = Hint && Hint->IncludeDeleted();
        for (TKOVForretningsKlasse *obj : candidates) {
            // An object being deleted is kept only when it is logically deleted and the hint asks
            // for deleted ones. A count of 1 has become 2 by now: it stays 2 when the object is
            // kept and returns to 1 when it is not.
            const bool keep
                = obj->MatchesHint(Hint) && (!obj->IsDeleting() || (obj->LogicallyDeleted() && includeDeleted));
            // A kept object's temporary reference becomes the list's reference.
            if (keep)
                List->Add(obj);
            else
                TKOVForretningsKlasse::Free(obj);
        }
        // The recursion works on a copy, because matching a hint can make new class nodes and so
        // change Children.
        const QList<TKOVClassNode *> children = Node->Children;
        for (TKOVClassNode *child : children)
            addNode(child);
    };
    addNode(ClassNode(Class));
}

// ---------------------------------------------------------------------------------------------------
// Changes

void TKOVTaskBroker::ObjectDeleted(TKOVForretningsKlasse *Obj)
{
    const std::lock_guard guard(KOVObjectLock());
    if (!Obj->IsLive())
        return;
    // A copy, since freeing an object may register or remove lists during the loop.
    const QList<TKOVObjectList *> lists = ClassNode(Obj->ClassType())->Lists;
    for (TKOVObjectList *list : lists) {
        const int index = list->IndexOf(Obj);
        if (index >= 0) {
            list->Delete(index);
            // Gives back the list's reference. Obj is still used after the loop, so the caller
            // must hold a reference of its own.
            TKOVForretningsKlasse::Free(Obj);
        }
    }
    if (FCurrentEditSession)
        FCurrentEditSession->LogDelete(Obj);
    MonitorUpdate(Obj);
}

void TKOVTaskBroker::OnPreSetProperty(TKOVForretningsKlasse *Obj, const QString &PropertyName)
{
    const std::lock_guard guard(KOVObjectLock());
    if (Obj->IsLive() && FCurrentEditSession)
        FCurrentEditSession->LogPropertyChange(Obj, PropertyName);
}

void TKOVTaskBroker::SavingNewObject(TKOVForretningsKlasse *Obj)
{
    const std::lock_guard guard(KOVObjectLock());
    for (TKOVObjectList *list : ClassNode(Obj->ClassType())->Lists)
        list->SetUpToDate(false);
}

void TKOVTaskBroker::Notify(TKOVForretningsKlasse *Obj, QObject *Sender, int Kind, const QString *Data)
{
    // The views are widgets: a notice raised on a worker thread (a page read in the background that
    // refreshes postings a grid shows) is delivered on the GUI thread, the object kept alive until then.
    if (QCoreApplication *app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread()) {
        {
            const std::lock_guard guard(KOVObjectLock());
            if (!Obj->IsLive())
                return;
            // This reference belongs to the queued call, which frees it after delivery. It is
            // taken under the lock, so the object cannot go between the test and the count.
            Obj->IncRefCount();
        }
        const bool hasData = Data != nullptr;
        // The text is copied because the caller's string may be gone when the queued call runs.
        // hasData keeps a null Data apart from an empty string.
        const QString data = hasData ? *Data : QString();
        QMetaObject::invokeMethod(
            app,
            [this, Obj, Sender = QPointer<QObject>(Sender), Kind, hasData, data] {
                Notify(Obj, Sender.data(), Kind, hasData ? &data : nullptr);
                TKOVForretningsKlasse::Free(Obj);
            },
            Qt::QueuedConnection);
        return;
    }

    const std::lock_guard guard(KOVObjectLock());
    if (!Obj->IsLive())
        return;
    TKOVClassNode *classNode = FClassCache.value(Obj->ClassType());
    if (!classNode)
        return;

    // The sender counts as told from the start and so does not receive its own notice.
    QSet<QObject *> told;
    if (Sender)
        told.insert(Sender);
    // Handlers may attach or detach views; when they did, the scan starts again from the first view.
    // No view is told twice about one notice.
    auto deliverAll = [&](const auto &Views, const quint64 &Version) {
        qsizetype i = 0;
        while (i < Views.size()) {
            QObject *receiver = Views.at(i).data();
            if (!receiver || told.contains(receiver)) {
                ++i;
                continue;
            }
            told.insert(receiver);
            const quint64 before = Version;
            // The message lives on the stack for this one send; a receiver must not keep its
            // address.
            TNotifyMessage message(Obj, Data);
            SendKOVMessage(receiver, KOVMsg::Notify, Kind, reinterpret_cast<qintptr>(&message));
            // With views A, B, C, a handler of B that detaches A leaves B, C. Going on at index 2
            // would miss C; starting at 0 skips B as already told and reaches C.
            i = Version == before ? i + 1 : 0;
        }
    };

    // Class views hear of the notice before the object's own views. The walk goes up one class at
    // a time while the class being left passes notices to its ancestors.
    for (TKOVClassNode *node = classNode; node;) {
        deliverAll(node->ClassViews, node->ClassViewsVersion);
        if (!node->Parent || !node->Class->NotifyAncestorClassViews())
            break;
        node = node->Parent;
    }

    if (TKOVObjectNode *objectNode = Obj->IdentityNode()) {
        // A handler may release the last other reference; this one keeps the object and its node
        // until the loop is done, and the Free below may then destroy it.
        ++objectNode->RefCount;
        deliverAll(objectNode->Views, objectNode->ViewsVersion);
        TKOVForretningsKlasse::Free(Obj);
    }
}

// Answers ObjectID, or the highest id in memory plus one when that id is not below it: "5" against
// 3, 5 and 9 gives "10", against 3 alone it stays "5". Nothing is reserved, and an id in the
// scanned classes that is no whole number raises an exception.
QString TKOVTaskBroker::AdjustObjectID(const QString &ObjectID, const TKOVClass *Class)
{
    const std::lock_guard guard(KOVObjectLock());
    auto toInt = [](const QString &Text) {
        bool ok = false;
        const qint64 value = Text.toLongLong(&ok);
        if (!ok)
            throw EKOVFrameworkError(QStringLiteral("'%1' is not a valid integer value").arg(Text));
        return value;
    };
    // The scan starts at the topmost class that shares notices with this one, so sibling classes
    // below it count too.
    TKOVClassNode *node = ClassNode(Class);
    while (node->Parent && node->Class->NotifyAncestorClassViews())
        node = node->Parent;
    qint64 running = toInt(ObjectID);
    std::function<void(TKOVClassNode *)> scan = [&](TKOVClassNode *N) {
        for (TKOVObjectNode *objectNode : N->SortedObjects()) {
            const qint64 id = toInt(objectNode->Object->ObjectID());
            if (id >= running)
                running = id + 1;
        }
        for (TKOVClassNode *child : N->Children)
            scan(child);
    };
    scan(node);
    return QString::number(running);
}

// ---------------------------------------------------------------------------------------------------
// Locks

int TKOVTaskBroker::LockInMemory(const TKOVClass *Class, TKOVHint *Hint)
{
    const std::lock_guard guard(KOVObjectLock());
    TLockNode lock;
    lock.LockID = ++FLockCounter;
    TKOVClassNode *node = ClassNode(Class);
    node->Locked = true;
    lock.Nodes.append(node);
    LockHintClasses(lock, Hint);
    FLocks.append(lock);
    return lock.LockID;
}

// Follows conditions that carry a hint of their own, to any depth, and records each class node so
// that the unlock finds the same ones.
void TKOVTaskBroker::LockHintClasses(TLockNode &Lock, TKOVHint *Hint)
{
    if (!Hint)
        return;
    for (TObject *item : *Hint->Nodes()) {
        auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item);
        if (!condition || !condition->Hint())
            continue;
        TKOVClassNode *node = ClassNode(condition->Hint()->HintClass());
        node->Locked = true;
        Lock.Nodes.append(node);
        LockHintClasses(Lock, condition->Hint());
    }
}

void TKOVTaskBroker::UnlockFromMemory(int LockID)
{
    const std::lock_guard guard(KOVObjectLock());
    auto it = std::find_if(FLocks.begin(), FLocks.end(), [LockID](const TLockNode &L) { return L.LockID == LockID; });
    if (it == FLocks.end())
        throw EKOVFrameworkError(QStringLiteral("TKOVTaskBroker.UnlockFromMemory: LockID not found"));
    // The entry is copied and erased first, because the releases below can run code that changes
    // FLocks and would invalidate the iterator.
    const TLockNode lock = *it;
    FLocks.erase(it);
    for (TKOVClassNode *node : lock.Nodes) {
        // The flag must be cleared before UnlockNode, or DecRefCount would still hold back the
        // objects at count 0.
        node->Locked = false;
        UnlockNode(node);
    }
}

// Lets go what only the lock held: a count of 0 becomes 1 and falls back to 0 in Free, which may
// now destroy the object, while a count of 2 ends at 2 again.
void TKOVTaskBroker::UnlockNode(TKOVClassNode *Node)
{
    // Every object takes a reference before any is released, so that a release that destroys one
    // object (and with it others) cannot leave a dangling entry in this pass.
    QList<TKOVForretningsKlasse *> objects;
    std::function<void(TKOVClassNode *)> gather = [&](TKOVClassNode *N) {
        for (TKOVObjectNode *objectNode : N->SortedObjects()) {
            ++objectNode->RefCount;
            objects.append(objectNode->Object);
        }
        for (TKOVClassNode *child : N->Children)
            gather(child);
    };
    gather(Node);
    // The association broker hears of all objects before the first is released, so it never gets
    // one already destroyed by this pass.
    for (TKOVForretningsKlasse *obj : objects)
        AssociationBroker()->NodeUnlocked(obj);
    for (TKOVForretningsKlasse *obj : objects)
        TKOVForretningsKlasse::Free(obj);
}

// A lock on a class also covers its subclasses, so the walk goes from the class up to the root.
bool TKOVTaskBroker::IsLocked(const TKOVClass *Class)
{
    const std::lock_guard guard(KOVObjectLock());
    for (TKOVClassNode *node = ClassNode(Class); node; node = node->Parent) {
        if (node->Locked)
            return true;
    }
    return false;
}
