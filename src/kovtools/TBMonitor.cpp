/*
 * Forwards object events to a viewer by calling its methods by name. The add, remove, update and
 * class view hooks first carry out a requested reset, then drop the event unless the monitor is
 * active; AddObject also lets it through during a refresh. Reset empties the viewer and feeds the
 * live objects back through AddObject. The attached monitor lives in one static slot that owns it.
 */
#include "kovtools/TBMonitor.h"

#include <memory>

#include <QMetaObject>
#include <QObject>
#include <QScopeGuard>
#include <QVariant>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVTaskBroker.h"

namespace {

std::unique_ptr<TTaskBrokerMonitor> &MonitorSlot()
{
    static std::unique_ptr<TTaskBrokerMonitor> monitor;
    return monitor;
}

// Loaded and partly loaded as the viewer shows them; objects without a store count as loaded.
void LoadFlags(const TKOVForretningsKlasse *Obj, bool &Loaded, bool &PartlyLoaded)
{
    auto *persistent = dynamic_cast<const TKOVPersistentForretningsKlasse *>(Obj);
    // Stored() serves as the loaded flag, so a persistent object not yet stored is shown as not
    // loaded.
    Loaded = persistent ? persistent->Stored() : true;
    PartlyLoaded = persistent ? persistent->IsPartiallyLoaded() : false;
}

// Adds to Count instead of setting it, so the caller must start it at 0; the recursion covers the
// descendant classes.
void CountObjects(const TKOVClassNode *Node, int &Count)
{
    Count += int(Node->Ids.size());
    for (const TKOVClassNode *child : Node->Children)
        CountObjects(child, Count);
}

} // namespace

QString MonitorClassPath(const TKOVForretningsKlasse *Obj)
{
    QString path;
    // The walk goes from the object's class upwards, so each name is put in front: TB derived from
    // TA gives "TA|TB|". An object of the root class itself gives an empty path.
    for (const TKOVClass *cls = Obj->ClassType(); cls && cls != TKOVForretningsKlasse::StaticClass();
         cls = cls->ClassParent())
        path.prepend(cls->ClassName() + QLatin1Char('|'));
    return path;
}

TTaskBrokerMonitor *TaskBrokerMonitor()
{
    return MonitorSlot().get();
}

void SetTaskBrokerMonitor(TTaskBrokerMonitor *Monitor)
{
    MonitorSlot().reset(Monitor);
}

TTaskBrokerMonitor::TTaskBrokerMonitor(QObject *Viewer)
    : FViewer(Viewer)
{ }

void TTaskBrokerMonitor::PerformPendingReset()
{
    // Reset clears the flag before it sends anything; otherwise its own AddObject calls would come
    // back here and start it again without end.
    if (FResetPending)
        Reset();
}

void TTaskBrokerMonitor::SendObject(TKOVForretningsKlasse *Obj)
{
    if (!FViewer || !Obj)
        return;
    bool loaded = false;
    bool partlyLoaded = false;
    LoadFlags(Obj, loaded, partlyLoaded);
    QMetaObject::invokeMethod(FViewer.data(), "AddObject", Qt::DirectConnection, Q_ARG(QString, Obj->ObjectID()),
        Q_ARG(QString, MonitorClassPath(Obj)), Q_ARG(int, TaskBroker()->GetRefCount(Obj)),
        Q_ARG(bool, Obj->IsDeleting()), Q_ARG(bool, loaded), Q_ARG(bool, partlyLoaded));
}

void TTaskBrokerMonitor::AddObject(TKOVForretningsKlasse *Obj)
{
    PerformPendingReset();
    if (FActive || FRefreshing)
        SendObject(Obj);
}

void TTaskBrokerMonitor::RemoveObject(TKOVForretningsKlasse *Obj)
{
    PerformPendingReset();
    if (!FActive || !FViewer || !Obj)
        return;
    // During destruction the object answers its root class; its identity-map entry still knows the real one.
    const TKOVClass *cls = Obj->IdentityNode() ? Obj->IdentityNode()->ClassNode->Class : Obj->ClassType();
    QMetaObject::invokeMethod(FViewer.data(), "RemoveObject", Qt::DirectConnection, Q_ARG(QString, cls->ClassName()),
        Q_ARG(QString, Obj->ObjectID()));
}

void TTaskBrokerMonitor::UpdateObject(TKOVForretningsKlasse *Obj)
{
    PerformPendingReset();
    if (!FActive || !FViewer || !Obj)
        return;
    bool loaded = false;
    bool partlyLoaded = false;
    LoadFlags(Obj, loaded, partlyLoaded);
    // Stays true if the viewer cannot be called, so that a failed call is not taken for an unknown
    // object. A viewer answering false gets the object through SendObject, with its full class
    // path.
    bool known = true;
    QMetaObject::invokeMethod(FViewer.data(), "UpdateObject", Qt::DirectConnection, Q_RETURN_ARG(bool, known),
        Q_ARG(QString, Obj->ClassType()->ClassName()), Q_ARG(QString, Obj->ObjectID()),
        Q_ARG(int, TaskBroker()->GetRefCount(Obj)), Q_ARG(bool, Obj->IsDeleting()), Q_ARG(bool, loaded),
        Q_ARG(bool, partlyLoaded));
    if (!known)
        SendObject(Obj);
}

void TTaskBrokerMonitor::UpdateClassViews(TKOVForretningsKlasse *Obj)
{
    PerformPendingReset();
    if (!FActive || !FViewer || !Obj)
        return;
    QMetaObject::invokeMethod(
        FViewer.data(), "UpdateClassViews", Qt::DirectConnection, Q_ARG(QString, Obj->ClassType()->ClassName()));
}

void TTaskBrokerMonitor::Reset()
{
    FResetPending = false;
    if (!FViewer)
        return;
    QMetaObject::invokeMethod(FViewer.data(), "ClearAll", Qt::DirectConnection);
    FRefreshing = true;
    // Ends the refresh on an exception too; a flag left on would let AddObject report while the
    // monitor is inactive.
    auto done = qScopeGuard([this] { FRefreshing = false; });
    TKOVClassNode *root = TaskBroker()->ClassNode(TKOVForretningsKlasse::StaticClass());
    int count = 0;
    CountObjects(root, count);
    // The total is set before the first object is sent, so the viewer has it during the whole
    // refill.
    FViewer->setProperty("ObjectCount", count);
    // Class by class from the root down; the nodes are gathered first because the viewer may call back.
    QList<TKOVForretningsKlasse *> objects;
    QList<const TKOVClassNode *> pending{root};
    while (!pending.isEmpty()) {
        const TKOVClassNode *node = pending.takeFirst();
        for (TKOVObjectNode *objectNode : node->SortedObjects())
            objects.append(objectNode->Object);
        // Children go to the front in reverse, so they come out in their own order and a whole
        // branch precedes the next: with A1 below A, the order is root, A, A1, B.
        for (int i = int(node->Children.size()) - 1; i >= 0; --i)
            pending.prepend(node->Children[i]);
    }
    for (TKOVForretningsKlasse *obj : objects)
        AddObject(obj);
}
