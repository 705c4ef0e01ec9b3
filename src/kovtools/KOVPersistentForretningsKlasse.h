#pragma once

// Declares TKOVPersistentClassFunctions, TKOVPersistentHint and TKOVPersistentForretningsKlasse.
//
// The business object with a store: loaded, refreshed, saved and deleted there, possibly loaded only
// in part and completed on first use of another property, with a version for multi-user checks.
// Every store (SQL, dataset, database, registry, remote objects) implements this contract.

#include <memory>

#include <QString>
#include <QStringList>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseHint.h"

class TKOVEditSession;
class TKOVObjectList;
class TKOVPersistentForretningsKlasse;

// Class functions added by persistent classes: the save hooks an outermost edit-session commit runs
// per class, and the class to instantiate for loading an id.
struct TKOVPersistentClassFunctions : TKOVClassFunctions
{
    void (*BeginSave)(const TKOVClass *Self) = nullptr;
    void (*EndSave)(const TKOVClass *Self) = nullptr;
    void (*AbortSave)(const TKOVClass *Self) = nullptr;
    const TKOVClass *(*ClassForLoad)(const TKOVClass *Self, const QString &ObjectID) = nullptr;
};

// The hint of persistent classes. With Refresh set, a store that returns an object that is already
// live reloads the live object from the returned data; with KeepChanged too, but for a live object that
// holds changes of an edit session (what the user typed and has not stored).
class TKOVPersistentHint : public TKOVHint
{
    KOV_CLASS(TKOVPersistentHint, TKOVHint)

public:
    explicit TKOVPersistentHint(const TKOVClass *HintClass = nullptr);

    bool Refresh() const { return FRefresh; }
    void SetRefresh(bool Value) { FRefresh = Value; }
    bool KeepChanged() const { return FKeepChanged; }
    void SetKeepChanged(bool Value) { FKeepChanged = Value; }
    // Whether the returned data replaces what Live holds.
    bool Reloads(const TKOVForretningsKlasse *Live) const { return FRefresh && !(FKeepChanged && Live->IsChanged()); }

    void Assign(TObject *Source) override;

private:
    bool FRefresh = false;
    bool FKeepChanged = false;
};

class TKOVPersistentForretningsKlasse : public TKOVForretningsKlasse
{
    KOV_CLASS(TKOVPersistentForretningsKlasse, TKOVForretningsKlasse)

public:
    using ClassFunctionsType = TKOVPersistentClassFunctions;
    template<class T>
    static void FillClassFunctions(TKOVPersistentClassFunctions &F);

    TKOVPersistentForretningsKlasse();

    // The object exists in its store: set by every CopyState and UserSerialize, cleared again for
    // objects that were new when a commit failed.
    bool Stored() const { return FStored; }
    void SetStored(bool Value) { FStored = Value; }
    // When set, SaveObject calls UserSerialize instead of RunCopyState.
    bool UserSerialization() const { return FUserSerialization; }
    void SetUserSerialization(bool Value) { FUserSerialization = Value; }
    // The properties a partial load brought; null when the object is fully loaded.
    const QStringList *LoadedProperties() const { return FLoadedProperties.get(); }
    // A store's partial load names the properties it brought; null marks the object fully loaded.
    void SetLoadedProperties(std::unique_ptr<QStringList> Properties) { FLoadedProperties = std::move(Properties); }
    // The Save argument of the last CopyState / UserSerialize.
    bool LastDirection() const { return FLastDirection; }
    // The session saving the object during SaveObjectWithEditSession; null otherwise.
    TKOVEditSession *SaveSession() const { return FSaveSession; }
    bool IsSavingInSession() const { return FSaveSession != nullptr; }
    // The stored version as the store read it.
    int Version() const { return FVersion; }
    void SetVersion(int Value) { FVersion = Value; }
    // True while RunCopyState loads: writes do not complete a partial load and topical associations
    // are not updated meanwhile.
    bool Loading() const { return FLoading; }

    virtual bool IsVersionCurrent();
    virtual void BeforeStore();
    // Sets the loading flag for a load (Save False), then CopyState.
    virtual void RunCopyState(bool Save);
    // The copy between the properties and the stored form; here it only marks the object stored.
    virtual void CopyState(bool Save);
    // Completes a partially loaded object unless Name is one of the properties it holds; an empty Name
    // always completes it. Raises EKOVPartialLoadException (codes 11 and 10) when the object vanished
    // or its version changed meanwhile; the object then stays as it was.
    virtual void CheckPartialLoad(const QString &Name);

    static void BeginSave(const TKOVClass *Self);
    static void EndSave(const TKOVClass *Self);
    static void AbortSave(const TKOVClass *Self);
    static const TKOVClass *ClassForLoad(const TKOVClass *Self, const QString &ObjectID);

    // The class functions above called on a class; nothing (or the class itself for ClassForLoad)
    // for a class that is not persistent.
    static void BeginSaveOf(const TKOVClass *Class);
    static void EndSaveOf(const TKOVClass *Class);
    static void AbortSaveOf(const TKOVClass *Class);
    static const TKOVClass *ClassForLoadOf(const TKOVClass *Class, const QString &ObjectID);

    // Reads the whole object from its store; False when it no longer exists there.
    virtual bool LoadObject();
    // Reloads a stored object; True when it vanished from its store (it is then deleted in memory).
    virtual bool RefreshObject();
    // RefreshObject of every persistent element of List, or with List null of every live persistent
    // object.
    virtual void RefreshObjects(TKOVObjectList *List);
    // Writes the object to its store; stores raise EKOVSaveException with the reason in the object's
    // error.
    virtual void SaveObject();
    void SaveObjectWithEditSession(TKOVEditSession *Session);
    virtual bool OKToDeleteObject();
    virtual void UserSerialize(bool Save);

    bool IsPartiallyLoaded() const { return FLoadedProperties != nullptr; }
    bool IsPropertyLoaded(const QString &Name) override;
    void OnPreGetProperty(const QString &Name) override;
    QVariant GetPropertyByName(const QString &Name) override;
    // A partially loaded object loads itself when a property it lacks is read by name.
    bool ReadsPropertiesAsDeclared() const override { return !FLoadedProperties; }
    void OnPreSetProperty(const QString &Name) override;
    void UpdateTopicalAssociations(const QString &Name, TKOVAssociation *Association) override;

    // The live object with that id, else one loaded from the store (null when none or when the class is
    // locked in memory). The result carries a reference.
    static TKOVForretningsKlasse *Find(const TKOVClass *Self, const QString &ObjectID);
    static TKOVHint *CreateHint(const TKOVClass *Self);

protected:
    ~TKOVPersistentForretningsKlasse() override;

private:
    bool FStored = false;
    bool FUserSerialization = false;
    std::unique_ptr<QStringList> FLoadedProperties;
    bool FLastDirection = false;
    TKOVEditSession *FSaveSession = nullptr;
    int FVersion = 0;
    bool FLoading = false;
};

template<class T>
void TKOVPersistentForretningsKlasse::FillClassFunctions(TKOVPersistentClassFunctions &F)
{
    TKOVForretningsKlasse::FillClassFunctions<T>(F);
    F.BeginSave = &T::BeginSave;
    F.EndSave = &T::EndSave;
    F.AbortSave = &T::AbortSave;
    F.ClassForLoad = &T::ClassForLoad;
}
