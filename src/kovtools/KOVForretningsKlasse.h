#pragma once

// Declares TTopicalDependant, TKOVForretningsKlasseAdm, TKOVClassFunctions and TKOVForretningsKlasse.
//
// Root of every client business object: identity, reference counting through the identity map,
// properties by name and dotted path, change notices to views, validation with a current error,
// deletion, relations and class-level queries.

#include <memory>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "kovtools/KOVClass.h"

class QObject;
class TKOVAssociation;
class TKOVDate;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVHint;
class TKOVObjectList;
class TKOVPropertySearchNode;
class TKOVTime;
class TAssociationNode;
class TKOVObjectNode;
class TObjectNode;
class TValueNode;

// Compare types of query conditions (declared with the query hints).
enum TCompareTypes : unsigned char;

// Notice kinds sent to the views of an object (message 0x401).
namespace KOVNotice {
constexpr int Created = 0;
constexpr int Changed = 1;
constexpr int Saved = 2;
constexpr int Deleted = 3;
constexpr int DeleteUndone = 7;
constexpr int LogicalDeleteCleared = 8;
} // namespace KOVNotice

// One topical dependant of a class: a topical association declaration of another class and the
// property of this class it depends on.
struct TTopicalDependant
{
    TAssociationNode *Declaration = nullptr;
    QString PropertyName;
};

// Per-class administration object, one per business-object class, kept for the life of the process.
class TKOVForretningsKlasseAdm
{
public:
    explicit TKOVForretningsKlasseAdm(const TKOVClass *Cls);
    virtual ~TKOVForretningsKlasseAdm();

    const TKOVClass *Class;
    std::optional<QStringList> PropertyNames;
    std::optional<QStringList> RelationPropertyNames;
    std::unique_ptr<TKOVError> ClassError;
    QList<TTopicalDependant> TopicalDependants;
    bool LogicalDelete = false;
    QStringList KeyPropertyNames{QStringLiteral("ObjectID")};
};

// Class functions of business-object classes. A class overrides one by declaring a static function of
// the same name and signature; its class record picks the most derived one (FillClassFunctions).
// Each takes the class it was called on as Self.
struct TKOVClassFunctions
{
    virtual ~TKOVClassFunctions() = default;

    QString (*NewObjectID)(const TKOVClass *Self) = nullptr;
    TKOVForretningsKlasseAdm *(*CreateAdm)(const TKOVClass *Self) = nullptr;
    TKOVHint *(*CreateHint)(const TKOVClass *Self) = nullptr;
    void (*BeforeList)(const TKOVClass *Self, TKOVHint *Hint) = nullptr;
    void (*ListObjects)(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List) = nullptr;
    TKOVObjectList *(*List)(const TKOVClass *Self, TKOVHint *Hint) = nullptr;
    TKOVForretningsKlasse *(*Find)(const TKOVClass *Self, const QString &ObjectID) = nullptr;
    TKOVForretningsKlasse *(*FindFirstElement)(const TKOVClass *Self, TKOVHint *Hint) = nullptr;
    int (*ObjectCount)(const TKOVClass *Self, TKOVHint *Hint) = nullptr;
    TKOVForretningsKlasse *(*FindExtremeObject)(
        const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, TCompareTypes CompareType)
        = nullptr;
    TKOVForretningsKlasse *(*FindMinObject)(const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint)
        = nullptr;
    TKOVForretningsKlasse *(*FindMaxObject)(const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint)
        = nullptr;
    TKOVForretningsKlasse *(*FindTopicalObject)(const TKOVClass *Self, TKOVAssociation *Association) = nullptr;
    TKOVForretningsKlasse *(*FindByAssociation)(const TKOVClass *Self, TKOVAssociation *Association) = nullptr;
    bool (*AcceptsZeroID)(const TKOVClass *Self) = nullptr;
    bool (*NotifyAncestorClassViews)(const TKOVClass *Self) = nullptr;
    bool (*SupportsLogicalDelete)(const TKOVClass *Self) = nullptr;
    QStringList (*GetPropertyNames)(const TKOVClass *Self) = nullptr;
    QString (*GetClassCaption)(const TKOVClass *Self) = nullptr;
    void (*DeleteObjects)(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List) = nullptr;
    TKOVObjectList *(*LockInMemory)(const TKOVClass *Self, TKOVHint *Hint, int &LockID) = nullptr;
    void (*UnlockFromMemory)(const TKOVClass *Self, int LockID) = nullptr;
};

class TKOVForretningsKlasse : public TObject
{
    KOV_ROOT_CLASS(TKOVForretningsKlasse)

public:
    using ClassFunctionsType = TKOVClassFunctions;
    template<class T>
    static void FillClassFunctions(TKOVClassFunctions &F);

    static constexpr quint32 LiveMarker = 777777777;
    static constexpr quint32 DeadMarker = 999999999;

    // Plain construction ("Create"): no ObjectID, not registered. Stores use it for loaded objects.
    TKOVForretningsKlasse();

    // Initialises a new object ("CreateNew"), run by TKOVClass::CreateNew right after construction:
    // a new ObjectID, registration with count 1, logging as new in the current edit session, empty
    // relations, and the notice "created". Client classes override it and call it first.
    virtual void CreateNew();

    // Identity
    const QString &ObjectID() const { return FObjectID; }
    void SetObjectID(const QString &Value) { FObjectID = Value; }
    virtual QString RelationObjectID() const;
    QString KOVClass() const;
    void SetKOVClass(const QString &Value) { FKOVClass = Value; }
    virtual bool LogicallyDeleted() const { return FLogicallyDeleted; }
    void SetLogicallyDeleted(bool Value);
    virtual bool LogicallyUndeleted() const { return FLogicallyUndeleted; }
    void SetLogicallyUndeleted(bool Value);

    static QString NewObjectID(const TKOVClass *Self);
    static TKOVForretningsKlasseAdm *CreateAdm(const TKOVClass *Self);
    TKOVForretningsKlasseAdm *Adm() const { return ClassType()->Adm(); }
    // Copies nothing from another business object (each class copies its own properties).
    virtual void Assign(TObject *Source);

    // References
    void IncRefCount();
    // Gives back one reference; the identity map destroys the object when none is left. Accepts null.
    static void Free(TKOVForretningsKlasse *Obj);
    void Free() { Free(this); }
    void DestroyUnregistered();
    void ReleaseAssociations();
    bool IsReferenced() const;
    static TKOVError *GetClassError(const TKOVClass *Self);

    // State read by the framework
    bool IsLive() const { return FLiveMarker == LiveMarker; }
    bool IsDeleting() const { return FDeleting; }
    // Clears (or sets) the being-deleted mark without the notices of UndoDelete.
    void SetDeleting(bool Value) { FDeleting = Value; }
    bool IsFreeing() const { return FFreeing; }
    bool IsRegistered() const { return FRegistered; }
    bool Tracking() const { return FTracking; }
    void SetTracking(bool Value) { FTracking = Value; }
    bool PhysicalDeleteFlag() const { return FPhysicalDelete; }
    void SetPhysicalDeleteFlag(bool Value) { FPhysicalDelete = Value; }
    TKOVError *Error() const { return FError.get(); }

    // Framework-internal links (the identity map, the association broker and sorting write them)
    TKOVObjectNode *IdentityNode() const { return FIdentityNode; }
    void SetIdentityNode(TKOVObjectNode *Node);
    TObjectNode *AssociationNode() const { return FAssociationNode; }
    void SetAssociationNode(TObjectNode *Node) { FAssociationNode = Node; }
    TValueNode *SortCache() const { return FSortCache.get(); }
    void SetSortCache(std::unique_ptr<TValueNode> Cache);
    void AddAssociation(TKOVAssociation *Association);

    // Properties by name and path
    virtual QVariant GetPropertyByName(const QString &Name);
    // Whether GetPropertyByName answers just what the class record's getter of the name answers, so that a
    // reader of many objects may look a property up once per class. A class that overrides
    // GetPropertyByName overrides this too: its class record does not build otherwise.
    virtual bool ReadsPropertiesAsDeclared() const { return true; }
    virtual void SetPropertyByName(const QString &Name, const QVariant &Value);
    static TTypeKind GetPropertyKind(const TKOVClass *Self, const QString &Path);
    static QString GetPropertyType(const TKOVClass *Self, const QString &Path);
    static const TKOVPropInfo *GetPropertyTypeInfo(const TKOVClass *Self, const QString &Path);
    TTypeKind GetPropertyKind(const QString &Path) const { return GetPropertyKind(ClassType(), Path); }
    QString GetPropertyType(const QString &Path) const { return GetPropertyType(ClassType(), Path); }
    const TKOVPropInfo *GetPropertyTypeInfo(const QString &Path) const
    {
        return GetPropertyTypeInfo(ClassType(), Path);
    }
    const TKOVClass *GetAssociatedClass(const QString &PropertyName) const;
    TKOVForretningsKlasse *GetRelatedObject(QString &Path);
    QVariant GetRelatedObjectProperty(const QString &Path);
    static QStringList GetPropertyNames(const TKOVClass *Self);
    virtual bool IsPropertyReadOnly(const QString &Path) const;
    static const TKOVClass *DeclaringClass(const TKOVClass *Class, const QString &PropertyName);
    virtual QString GetPropertyCaption(const QString &Name) const;
    virtual QString GetPropertyText(const QString &Name) const;
    static QString GetClassCaption(const TKOVClass *Self);

    // Change hooks and notices
    virtual void OnPreSetProperty(const QString &Name);
    virtual void OnPostSetProperty(const QString &Name);
    virtual void OnPreGetProperty(const QString &Name);
    virtual bool IsPropertyLoaded(const QString &Name);
    void Notify(QObject *Sender, int Kind, const QString *Data);
    void AttachView(QObject *View);
    void DetachView(QObject *View);
    virtual void UpdateTopicalAssociations(const QString &Name, TKOVAssociation *Association);
    static bool NotifyAncestorClassViews(const TKOVClass *Self);

    // Writes a field through the change hooks: the edit log sees the old value, the views the change.
    template<class V>
    void SetField(const QString &Name, V &Field, const V &Value)
    {
        OnPreSetProperty(Name);
        Field = Value;
        OnPostSetProperty(Name);
    }

    // Validation and errors
    virtual bool Validate();
    virtual bool ValidateProperty(const QString &Name);
    virtual void SetError(TKOVError *Error);
    virtual bool SetErrorText(const QString &PropertyName, int Code, const QString &Text);
    virtual bool SetErrorFmtAnsi(
        const QString &PropertyName, int Code, const QString &Text, const QList<QByteArray> &Params);
    virtual bool SetErrorFmt(const QString &PropertyName, int Code, const QString &Text, const QStringList &Params);
    virtual bool SetErrorCode(const TKOVError *Error);
    virtual bool AskWarning(const QString &PropertyName, int Code, const QString &Text);

    // Deletion
    virtual void DeleteObject(QObject *Sender);
    virtual void DoDeleteObject(QObject *Sender);
    virtual void UndoDelete();
    static void DeleteObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);
    virtual bool PhysicalDelete();
    [[noreturn]] virtual void RaiseNoLogicalDelete();
    static bool SupportsLogicalDelete(const TKOVClass *Self);
    bool IsChanged() const;

    // Relations
    TKOVAssociation *FindAssociation(const QString &PropertyName) const;
    virtual TKOVObjectList *GetManyRelation(const QString &PropertyName);
    virtual TKOVObjectList *GetManyRelation(const QString &PropertyName, TKOVHint *Hint);
    virtual TKOVForretningsKlasse *GetOneRelation(const QString &PropertyName);
    virtual TKOVObjectList *LoadRelation(const QString &PropertyName, TKOVHint *Hint);
    static TKOVForretningsKlasse *FindTopicalObject(const TKOVClass *Self, TKOVAssociation *Association);
    static TKOVForretningsKlasse *FindByAssociation(const TKOVClass *Self, TKOVAssociation *Association);
    static bool AcceptsZeroID(const TKOVClass *Self);
    virtual void StampNow(TKOVDate *Date, TKOVTime *Time);

    // Class-level queries
    static TKOVObjectList *List(const TKOVClass *Self, TKOVHint *Hint);
    static void BeforeList(const TKOVClass *Self, TKOVHint *Hint);
    static void ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);
    static TKOVHint *CreateHint(const TKOVClass *Self);
    static TKOVForretningsKlasse *Find(const TKOVClass *Self, const QString &ObjectID);
    static TKOVForretningsKlasse *FindFirstElement(const TKOVClass *Self, TKOVHint *Hint);
    static int ObjectCount(const TKOVClass *Self, TKOVHint *Hint);
    virtual bool IsUnique(TKOVHint *Hint);
    static TKOVForretningsKlasse *FindExtremeObject(
        const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, TCompareTypes CompareType);
    static TKOVForretningsKlasse *FindMinObject(const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint);
    static TKOVForretningsKlasse *FindMaxObject(const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint);
    static TKOVObjectList *LockInMemory(const TKOVClass *Self, TKOVHint *Hint, int &LockID);
    static void UnlockFromMemory(const TKOVClass *Self, int LockID);

    // Query-hint evaluation against this object
    virtual bool MatchesHint(TKOVHint *Hint);
    virtual bool CompareProperty(const QString &PropertyName, const QVariant &Value, TCompareTypes CompareType);
    virtual bool MatchesCondition(TKOVPropertySearchNode *Node);

protected:
    // Business objects are destroyed only by Free (or DestroyUnregistered), never directly.
    ~TKOVForretningsKlasse() override;

private:
    void Destroy();

    bool FFreeing = false;
    bool FDeleting = false;
    bool FDirectFree = false;
    bool FPhysicalDelete = false;
    bool FLogicallyUndeleted = false;
    bool FLogicallyDeleted = false;
    bool FValidating = false;
    bool FTracking = true;
    bool FRegistered = false;
    quint32 FLiveMarker = LiveMarker;
    QString FKOVClass;
    QString FObjectID;
    std::unique_ptr<TKOVError> FError;
    QList<TKOVAssociation *> FAssociations;
    TKOVObjectNode *FIdentityNode = nullptr;
    TObjectNode *FAssociationNode = nullptr;
    std::unique_ptr<TValueNode> FSortCache;
};

template<class T>
void TKOVForretningsKlasse::FillClassFunctions(TKOVClassFunctions &F)
{
    F.NewObjectID = &T::NewObjectID;
    F.CreateAdm = &T::CreateAdm;
    F.CreateHint = &T::CreateHint;
    F.BeforeList = &T::BeforeList;
    F.ListObjects = &T::ListObjects;
    F.List = &T::List;
    F.Find = &T::Find;
    F.FindFirstElement = &T::FindFirstElement;
    F.ObjectCount = &T::ObjectCount;
    F.FindExtremeObject = &T::FindExtremeObject;
    F.FindMinObject = &T::FindMinObject;
    F.FindMaxObject = &T::FindMaxObject;
    F.FindTopicalObject = &T::FindTopicalObject;
    F.FindByAssociation = &T::FindByAssociation;
    F.AcceptsZeroID = &T::AcceptsZeroID;
    F.NotifyAncestorClassViews = &T::NotifyAncestorClassViews;
    F.SupportsLogicalDelete = &T::SupportsLogicalDelete;
    F.GetPropertyNames = &T::GetPropertyNames;
    F.GetClassCaption = &T::GetClassCaption;
    F.DeleteObjects = &T::DeleteObjects;
    F.LockInMemory = &T::LockInMemory;
    F.UnlockFromMemory = &T::UnlockFromMemory;
}

// Makes a new business object of class T (CreateNew): registered, with one reference for the caller.
template<class T>
T *CreateNew()
{
    return static_cast<T *>(T::StaticClass()->CreateNew());
}
