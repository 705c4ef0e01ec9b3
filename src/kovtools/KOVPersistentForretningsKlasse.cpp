/*
 * Gives business objects loading, saving and refreshing on top of the task broker, which keeps the
 * objects in memory. Find returns the live object for an ID or creates, loads and registers a new
 * one. Loading and saving both go through RunCopyState to CopyState, where a subclass moves its
 * data, unless user serialization takes over the save. An object may be loaded with only some
 * properties; FLoadedProperties then lists them, and CheckPartialLoad loads the rest before
 * another property is read or anything is written. FLoading turns those checks off while a load
 * fills the object.
 */
#include "kovtools/KOVPersistentForretningsKlasse.h"

#include <QScopeGuard>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/TBMonitor.h"

KOV_BEGIN_CLASS(TKOVPersistentHint, TKOVHint);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVPersistentForretningsKlasse, TKOVForretningsKlasse);
KOV_END_CLASS

namespace {

// Gives null for a null class, for one outside the persistent hierarchy and for one whose function
// table is of another type; the callers then use their fallback.
const TKOVPersistentClassFunctions *PersistentFunctions(const TKOVClass *Class)
{
    if (!Class || !Class->InheritsFrom(TKOVPersistentForretningsKlasse::StaticClass()))
        return nullptr;
    return dynamic_cast<const TKOVPersistentClassFunctions *>(Class->Functions());
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TKOVPersistentHint

TKOVPersistentHint::TKOVPersistentHint(const TKOVClass *HintClass)
    : TKOVHint(HintClass)
{ }

void TKOVPersistentHint::Assign(TObject *Source)
{
    TKOVHint::Assign(Source);
    // A source that is a plain hint leaves both flags as they were.
    if (auto *source = dynamic_cast<TKOVPersistentHint *>(Source)) {
        FRefresh = source->FRefresh;
        FKeepChanged = source->FKeepChanged;
    }
}

// ---------------------------------------------------------------------------------------------------
// TKOVPersistentForretningsKlasse

TKOVPersistentForretningsKlasse::TKOVPersistentForretningsKlasse() = default;

TKOVPersistentForretningsKlasse::~TKOVPersistentForretningsKlasse() = default;

bool TKOVPersistentForretningsKlasse::IsVersionCurrent()
{
    return true;
}

void TKOVPersistentForretningsKlasse::BeforeStore() { }

// While loading, FLoading keeps property writes from starting another load and from updating
// topical associations. The guard resets it even when CopyState throws.
void TKOVPersistentForretningsKlasse::RunCopyState(bool Save)
{
    if (Save) {
        CopyState(true);
        return;
    }
    FLoading = true;
    auto loaded = qScopeGuard([this] { FLoading = false; });
    CopyState(false);
}

// This base version moves no data; it records that the object is stored and the direction of the
// last copy.
void TKOVPersistentForretningsKlasse::CopyState(bool Save)
{
    FStored = true;
    FLastDirection = Save;
}

void TKOVPersistentForretningsKlasse::UserSerialize(bool Save)
{
    FStored = true;
    FLastDirection = Save;
}

// Makes sure that property Name can be used, by loading the whole object when Name is not among
// the loaded ones. An empty Name asks for the whole object in any case. A null FLoadedProperties
// means that everything is loaded, which also ends the recursion when LoadObject reads properties.
void TKOVPersistentForretningsKlasse::CheckPartialLoad(const QString &Name)
{
    if (!FLoadedProperties)
        return;
    if (!Name.isEmpty() && FLoadedProperties->contains(Name, Qt::CaseInsensitive))
        return;

    // LoadObject drops the list and may change the version, so both are kept for the comparison
    // and for the way back.
    const QStringList keptProperties = *FLoadedProperties;
    const int keptVersion = FVersion;
    auto fail = [this](const QString &Reason, int Code) {
        const std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), Code, QString()));
        throw EKOVPartialLoadException(QStringLiteral("TKOVPersistentForretningsKlasse.CheckPartialLoad: ") + Reason
                + QStringLiteral(" [") + ClassType()->GetClassCaption() + QStringLiteral(": ") + ObjectID()
                + QStringLiteral("]"),
            error.get());
    };
    try {
        if (!LoadObject())
            fail(QStringLiteral("Partially loaded object deleted by other user."), 11);
        // The part read earlier and the rest must come from the same version. If the object had
        // version 5 and the full load brings 6, the version is set back to 5 and the load fails
        // with code 10.
        if (FVersion != keptVersion) {
            FVersion = keptVersion;
            fail(QStringLiteral("Version differs after loading entire object."), 10);
        }
    } catch (const EKOVPartialLoadException &) {
        // The object counts as partial again, so the next access to a missing property repeats the
        // check instead of passing.
        FLoadedProperties = std::make_unique<QStringList>(keptProperties);
        throw;
    }
}

void TKOVPersistentForretningsKlasse::BeginSave(const TKOVClass *) { }

void TKOVPersistentForretningsKlasse::EndSave(const TKOVClass *) { }

void TKOVPersistentForretningsKlasse::AbortSave(const TKOVClass *) { }

const TKOVClass *TKOVPersistentForretningsKlasse::ClassForLoad(const TKOVClass *Self, const QString &)
{
    return Self;
}

// Saving hooks belong to the class, not to an object, and are reached through its function table.
// A class without such a table is skipped.
void TKOVPersistentForretningsKlasse::BeginSaveOf(const TKOVClass *Class)
{
    if (const TKOVPersistentClassFunctions *f = PersistentFunctions(Class))
        f->BeginSave(Class);
}

void TKOVPersistentForretningsKlasse::EndSaveOf(const TKOVClass *Class)
{
    if (const TKOVPersistentClassFunctions *f = PersistentFunctions(Class))
        f->EndSave(Class);
}

void TKOVPersistentForretningsKlasse::AbortSaveOf(const TKOVClass *Class)
{
    if (const TKOVPersistentClassFunctions *f = PersistentFunctions(Class))
        f->AbortSave(Class);
}

// Lets a class name another class to create for an ID; without a persistent function table the
// class itself is used.
const TKOVClass *TKOVPersistentForretningsKlasse::ClassForLoadOf(const TKOVClass *Class, const QString &ObjectID)
{
    if (const TKOVPersistentClassFunctions *f = PersistentFunctions(Class))
        return f->ClassForLoad(Class, ObjectID);
    return Class;
}

bool TKOVPersistentForretningsKlasse::LoadObject()
{
    SetTracking(false);
    // Tracking is switched on afterwards whatever it was before, also when the load throws.
    auto track = qScopeGuard([this] { SetTracking(true); });
    // Dropped before the copy, so that property reads during the load see a complete object and
    // don't start a load of their own.
    FLoadedProperties.reset();
    RunCopyState(false);
    return true;
}

// Returns true only when the stored object is gone and this one was therefore deleted. An object
// that was never stored has nothing to read again and gives false, as does a successful refresh.
bool TKOVPersistentForretningsKlasse::RefreshObject()
{
    if (!FStored)
        return false;
    if (!LoadObject()) {
        DoDeleteObject(nullptr);
        return true;
    }
    Notify(nullptr, KOVNotice::Changed, nullptr);
    if (TTaskBrokerMonitor *monitor = TaskBrokerMonitor())
        monitor->UpdateObject(this);
    return false;
}

void TKOVPersistentForretningsKlasse::RefreshObjects(TKOVObjectList *List)
{
    // Each object is held for the pass: a refresh may delete it, which takes it out of the lists.
    TKOVObjectList objects;
    auto release = qScopeGuard([&objects] { objects.ClearItems(); });
    if (List) {
        for (TObject *item : *List) {
            if (auto *obj = dynamic_cast<TKOVPersistentForretningsKlasse *>(item)) {
                obj->IncRefCount();
                objects.Add(obj);
            }
        }
    } else {
        // Without a list, the objects to refresh are the persistent ones that the broker has in
        // memory.
        const std::unique_ptr<TKOVHint> hint(ClassType()->CreateHint());
        TaskBroker()->AddMemoryObjectsToList(TKOVPersistentForretningsKlasse::StaticClass(), &objects, hint.get());
    }
    for (TObject *item : objects)
        static_cast<TKOVPersistentForretningsKlasse *>(item)->RefreshObject();
}

void TKOVPersistentForretningsKlasse::SaveObject()
{
    // The broker is told before the copy, because CopyState and UserSerialize set FStored and the
    // object would no longer count as new.
    if (!FStored)
        TaskBroker()->SavingNewObject(this);
    if (FUserSerialization)
        UserSerialize(true);
    else
        RunCopyState(true);
}

void TKOVPersistentForretningsKlasse::SaveObjectWithEditSession(TKOVEditSession *Session)
{
    // The session is set only for the duration of the save and is cleared even when the save
    // throws; the monitor below is updated only after a save that succeeded.
    FSaveSession = Session;
    auto done = qScopeGuard([this] { FSaveSession = nullptr; });
    SaveObject();
    if (TTaskBrokerMonitor *monitor = TaskBrokerMonitor())
        monitor->UpdateObject(this);
}

bool TKOVPersistentForretningsKlasse::OKToDeleteObject()
{
    return true;
}

bool TKOVPersistentForretningsKlasse::IsPropertyLoaded(const QString &Name)
{
    return !FLoadedProperties || FLoadedProperties->contains(Name, Qt::CaseInsensitive);
}

void TKOVPersistentForretningsKlasse::OnPreGetProperty(const QString &Name)
{
    CheckPartialLoad(Name);
    TKOVForretningsKlasse::OnPreGetProperty(Name);
}

QVariant TKOVPersistentForretningsKlasse::GetPropertyByName(const QString &Name)
{
    CheckPartialLoad(Name);
    return TKOVForretningsKlasse::GetPropertyByName(Name);
}

void TKOVPersistentForretningsKlasse::OnPreSetProperty(const QString &Name)
{
    // Any write completes a partially loaded object first, so that the store writes a whole one.
    if (!FLoading)
        CheckPartialLoad(QString());
    TKOVForretningsKlasse::OnPreSetProperty(Name);
}

void TKOVPersistentForretningsKlasse::UpdateTopicalAssociations(const QString &Name, TKOVAssociation *Association)
{
    if (!FLoading)
        TKOVForretningsKlasse::UpdateTopicalAssociations(Name, Association);
}

// Returns the object with this ID if it is of class Self or a descendant, otherwise null. An empty
// ID, a locked class and an object being deleted also give null.
TKOVForretningsKlasse *TKOVPersistentForretningsKlasse::Find(const TKOVClass *Self, const QString &ObjectID)
{
    if (ObjectID.isEmpty())
        return nullptr;
    if (TKOVForretningsKlasse *live = TaskBroker()->FindObject(ObjectID, Self, true)) {
        // An object on its way out counts as not found, and the one FindObject returned is given
        // up again.
        if (live->IsDeleting()) {
            live->Free();
            return nullptr;
        }
        return live;
    }
    if (TaskBroker()->IsLocked(Self))
        return nullptr;

    // The class may choose a more fitting class for the ID before the instance is created.
    TObject *made = ClassForLoadOf(Self, ObjectID)->Create();
    auto *loaded = dynamic_cast<TKOVPersistentForretningsKlasse *>(made);
    if (!loaded) {
        delete made;
        return nullptr;
    }
    // The instance is the store's until it is registered; a failing load must not leave it behind.
    auto discard = qScopeGuard([loaded] { loaded->DestroyUnregistered(); });
    loaded->SetObjectID(ObjectID);
    if (!loaded->LoadObject())
        return nullptr;
    const QString storedClass = loaded->KOVClass();
    // The stored class name is known only after the load. When it matches the instance, the
    // instance is registered and from then on belongs to the broker.
    if (storedClass == loaded->ClassType()->ClassName()) {
        discard.dismiss();
        TaskBroker()->AddObject(loaded);
        return loaded;
    }
    discard.dismiss();
    // The instance has the wrong class and is destroyed before the lookup starts again in the
    // stored class. If Self is A and the store says B, B's Find loads the object anew; it is
    // returned if B descends from A and freed otherwise.
    loaded->DestroyUnregistered();
    if (const TKOVClass *other = GetClass(storedClass)) {
        TKOVForretningsKlasse *found = other->Find(ObjectID);
        if (found && found->ClassType()->InheritsFrom(Self))
            return found;
        TKOVForretningsKlasse::Free(found);
    }
    return nullptr;
}

// Hints for persistent classes carry the refresh and keep-changed flags as well, so they are
// created as TKOVPersistentHint.
TKOVHint *TKOVPersistentForretningsKlasse::CreateHint(const TKOVClass *Self)
{
    return new TKOVPersistentHint(Self);
}
