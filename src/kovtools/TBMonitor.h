#pragma once

// Hooks through which the identity map and the persistent object report to an outside object viewer:
// registrations, removals, changes of reference count or views, saves, loads and deletions. The viewer
// is reached by late binding: its invokable methods and its "ObjectCount" property are called by name.

#include <QPointer>
#include <QString>

class QObject;
class TKOVForretningsKlasse;

class TTaskBrokerMonitor
{
public:
    // Viewer: an object with the invokable methods AddObject(QString ObjectID, QString ClassPath,
    // int RefCount, bool Deleting, bool Loaded, bool PartlyLoaded), RemoveObject(QString ClassName,
    // QString ObjectID), bool UpdateObject(QString ClassName, QString ObjectID, int RefCount,
    // bool Deleting, bool Loaded, bool PartlyLoaded) answering whether it knows the object,
    // UpdateClassViews(QString ClassName), ClearAll(), and a writable property ObjectCount.
    explicit TTaskBrokerMonitor(QObject *Viewer);

    QObject *Viewer() const { return FViewer.data(); }
    bool Active() const { return FActive; }
    void SetActive(bool Value) { FActive = Value; }
    bool Refreshing() const { return FRefreshing; }
    bool ResetPending() const { return FResetPending; }
    // The next hook first clears the viewer and sends every live object again.
    void RequestReset() { FResetPending = true; }

    void AddObject(TKOVForretningsKlasse *Obj);
    void RemoveObject(TKOVForretningsKlasse *Obj);
    void UpdateObject(TKOVForretningsKlasse *Obj);
    void UpdateClassViews(TKOVForretningsKlasse *Obj);
    void Reset();

private:
    void PerformPendingReset();
    void SendObject(TKOVForretningsKlasse *Obj);

    QPointer<QObject> FViewer;
    bool FActive = false;
    bool FRefreshing = false;
    bool FResetPending = false;
};

// The class names of an object's class and its ancestors below TKOVForretningsKlasse, from the
// topmost down, each followed by "|".
QString MonitorClassPath(const TKOVForretningsKlasse *Obj);

// The attached monitor; null when none (callers test for null before every hook).
TTaskBrokerMonitor *TaskBrokerMonitor();
// Attaches a monitor (owned from then on), replacing and freeing any earlier one; null detaches.
void SetTaskBrokerMonitor(TTaskBrokerMonitor *Monitor);
