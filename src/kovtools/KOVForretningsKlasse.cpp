/*
 * Implements the root of the business objects: identity, reference counting, access to properties
 * by name or dotted path, change notices, validation errors, deletion and class-level lists. Much
 * of the shared state sits elsewhere: the task broker handles counts, views and registered lists,
 * the association broker the relations. CreateNew must give an object its ID before properties can
 * be set, and Free destroys it only when the count allows it and the association broker agrees.
 * The setters here put their write between OnPreSetProperty and OnPostSetProperty. A list that
 * List returns belongs to the caller, who releases it with FreeAndNilObjectList.
 */
#include "kovtools/KOVForretningsKlasse.h"

#include <cmath>

#include <QScopeGuard>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPropertyList.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVTime.h"

KOV_BEGIN_ROOT_CLASS(TKOVForretningsKlasse)
    .Property("ObjectID", &TKOVForretningsKlasse::ObjectID, &TKOVForretningsKlasse::SetObjectID)
    .ReadOnly("RelationObjectID", &TKOVForretningsKlasse::RelationObjectID)
    .Property("KOVClass", &TKOVForretningsKlasse::KOVClass, &TKOVForretningsKlasse::SetKOVClass)
    .Property("LogicallyDeleted", &TKOVForretningsKlasse::LogicallyDeleted, &TKOVForretningsKlasse::SetLogicallyDeleted)
    .Property("LogicallyUndeleted", &TKOVForretningsKlasse::LogicallyUndeleted,
        &TKOVForretningsKlasse::SetLogicallyUndeleted);
KOV_END_CLASS

namespace {

// Properties declared with one of these two types are relations. The declared type says nothing
// about the class at the other end, so ResolvePath asks the association broker for it.
const QString kRelationListType = QStringLiteral("TKOVObjectList");
const QString kRelationObjectType = QStringLiteral("TKOVForretningsKlasse");

// True when the hint holds a condition that the store did not apply itself.
bool HasOpenConditions(TKOVHint *Hint)
{
    if (!Hint)
        return false;
    // Nodes that are not property conditions are passed over. A single open condition is enough to
    // make List filter the result again in memory.
    for (TObject *node : *Hint->Nodes()) {
        if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(node); condition && !condition->Done())
            return true;
    }
    return false;
}

// Follows a path through classes, not objects, so it needs no instance and no loaded relation. A
// part that is unknown or not of class kind is skipped and the walk stays where it is: in "A.B.C"
// with a plain B, C is looked up in the class that A leads to.
const TKOVPropInfo *ResolvePath(const TKOVClass *Self, const QString &Path, const char *Method, bool Raise)
{
    const QStringList parts = Path.split(QLatin1Char('.'));
    const TKOVClass *cls = Self;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const TKOVPropInfo *prop = cls->FindProperty(parts[i]);
        if (!prop || prop->Kind != TTypeKind::tkClass)
            continue;
        const QString typeName = prop->TypeName();
        if (typeName == kRelationObjectType || typeName == kRelationListType) {
            if (const TKOVClass *target = AssociationBroker()->TargetClassOf(cls, parts[i]))
                cls = target;
        } else if (const TKOVClass *declared = prop->PropClass()) {
            cls = declared;
        }
    }
    // Splitting gives at least one part even for an empty path, so last() has an element. The
    // error below names the class the walk reached, which can differ from Self.
    const TKOVPropInfo *prop = cls->FindProperty(parts.last());
    if (!prop && Raise)
        throw EKOVFrameworkError(QStringLiteral("TKOVForretningsKlasse.%1: Property %2.%3 does not exist")
                                     .arg(QLatin1String(Method), cls->ClassName(), parts.last()));
    return prop;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Administration objects and class records

TKOVForretningsKlasseAdm::TKOVForretningsKlasseAdm(const TKOVClass *Cls)
    : Class(Cls)
{ }

TKOVForretningsKlasseAdm::~TKOVForretningsKlasseAdm() = default;

TKOVForretningsKlasseAdm *TKOVForretningsKlasse::CreateAdm(const TKOVClass *Self)
{
    return new TKOVForretningsKlasseAdm(Self);
}

TKOVError *TKOVForretningsKlasse::GetClassError(const TKOVClass *Self)
{
    // The class record keeps the error; the caller only borrows the pointer.
    return Self->Adm()->ClassError.get();
}

// ---------------------------------------------------------------------------------------------------
// Construction, identity, references

TKOVForretningsKlasse::TKOVForretningsKlasse() = default;

// Free arrives here with FFreeing set, DestroyUnregistered with both flags set. A plain delete
// passes the check only if the object never had an identity node.
TKOVForretningsKlasse::~TKOVForretningsKlasse()
{
    // A registered object must go through Free; anything else would leave a dangling entry in the map.
    if (FRegistered && !FFreeing && !FDirectFree)
        qFatal("TKOVForretningsKlasse.Destroy: Free must be called on TKOVForretningsKlasse (or derived)");
    if (FAssociationNode)
        ReleaseAssociations();
    // The ID is cleared after RemoveID, so the broker still sees it on the object it removes. A
    // direct free skips this step altogether.
    if (!FDirectFree) {
        TaskBroker()->RemoveID(this);
        FObjectID.clear();
    }
    FLiveMarker = DeadMarker;
    qDeleteAll(FAssociations);
    FAssociations.clear();
    FError.reset();
    FSortCache.reset();
}

void TKOVForretningsKlasse::Destroy()
{
    delete this;
}

void TKOVForretningsKlasse::CreateNew()
{
    // The ID comes first, since OnPreSetProperty refuses an object without one. The broker's hook
    // is then called directly with an empty name, so it runs whether or not FTracking is set.
    FObjectID = ClassType()->NewObjectID();
    TaskBroker()->AddObject(this);
    TaskBroker()->OnPreSetProperty(this, QString());

    TKOVForretningsKlasseAdm *adm = Adm();
    // Worked out when the first object of the class is created and kept in the class record. An
    // empty result is kept too, so a class without relations is not searched again.
    if (!adm->RelationPropertyNames) {
        QStringList names;
        for (const TKOVPropInfo *prop : ClassType()->Properties()) {
            if (AssociationBroker()->FindDefinition(ClassType(), prop->Name))
                names.append(prop->Name);
        }
        adm->RelationPropertyNames = names;
    }
    // Gives each list relation an empty list and sets each single relation to null. A property
    // with a definition but another declared type is left alone.
    for (const QString &name : *adm->RelationPropertyNames) {
        const QString typeName = ClassType()->FindProperty(name)->TypeName();
        if (typeName == kRelationListType)
            AssociationBroker()->RegisterManyList(this, name, new TKOVObjectList);
        else if (typeName == kRelationObjectType)
            AssociationBroker()->SetOneRelation(this, name, nullptr, nullptr);
    }
    Notify(nullptr, KOVNotice::Created, nullptr);
}

QString TKOVForretningsKlasse::NewObjectID(const TKOVClass *)
{
    // One counter serves all classes that use this implementation, so their IDs do not collide
    // with each other within a run: "1", "2" and so on. It starts again at 1 with the program.
    static qint64 counter = 0;
    return QString::number(++counter);
}

QString TKOVForretningsKlasse::RelationObjectID() const
{
    return FObjectID;
}

QString TKOVForretningsKlasse::KOVClass() const
{
    // Falls back to the real class name until a name has been set.
    return FKOVClass.isEmpty() ? ClassType()->ClassName() : FKOVClass;
}

void TKOVForretningsKlasse::SetLogicallyDeleted(bool Value)
{
    static const QString name = QStringLiteral("LogicallyDeleted");
    OnPreSetProperty(name);
    FLogicallyDeleted = Value;
    // Clearing the flag sends this notice before the ordinary Changed notice, and does so even
    // when FTracking is off. Setting the flag gives only the Changed notice.
    if (!Value)
        Notify(nullptr, KOVNotice::LogicalDeleteCleared, nullptr);
    OnPostSetProperty(name);
}

void TKOVForretningsKlasse::SetLogicallyUndeleted(bool Value)
{
    static const QString name = QStringLiteral("LogicallyUndeleted");
    OnPreSetProperty(name);
    FLogicallyUndeleted = Value;
    if (!Value)
        Notify(nullptr, KOVNotice::LogicalDeleteCleared, nullptr);
    OnPostSetProperty(name);
}

void TKOVForretningsKlasse::Assign(TObject *Source)
{
    // Accepts any business object but copies nothing, so the ID and the flags stay the target's
    // own. A null source fails the cast as well and is reported as "nil".
    if (dynamic_cast<TKOVForretningsKlasse *>(Source))
        return;
    throw EKOVFrameworkError(QStringLiteral("Cannot assign a %1 to a %2")
                                 .arg(Source ? ClassNameOf(Source) : QStringLiteral("nil"), KOVClass()));
}

void TKOVForretningsKlasse::IncRefCount()
{
    TaskBroker()->IncRefCount(this);
}

// Takes null without complaint. FFreeing stops a nested Free, made while the object is already on
// its way out, from destroying it a second time. When CanFree refuses, the flag is taken back so
// that a later Free can try again.
void TKOVForretningsKlasse::Free(TKOVForretningsKlasse *Obj)
{
    if (!Obj || !Obj->IsLive())
        return;
    if (!TaskBroker()->DecRefCount(Obj) || Obj->FFreeing)
        return;
    Obj->FFreeing = true;
    if (AssociationBroker()->CanFree(Obj))
        Obj->Destroy();
    else
        Obj->FFreeing = false;
}

void TKOVForretningsKlasse::DestroyUnregistered()
{
    // FDirectFree makes the destructor skip the broker's RemoveID, so this is only for objects
    // that the task broker does not know; a known one would leave its entry behind.
    FDirectFree = true;
    FFreeing = true;
    Destroy();
}

bool TKOVForretningsKlasse::IsReferenced() const
{
    return TaskBroker()->GetRefCount(this) > 0;
}

void TKOVForretningsKlasse::SetIdentityNode(TKOVObjectNode *Node)
{
    // FRegistered is set here and not cleared when the node is taken away, so an object that once
    // had a node must still go through Free.
    FIdentityNode = Node;
    if (Node)
        FRegistered = true;
}

void TKOVForretningsKlasse::SetSortCache(std::unique_ptr<TValueNode> Cache)
{
    FSortCache = std::move(Cache);
}

void TKOVForretningsKlasse::AddAssociation(TKOVAssociation *Association)
{
    // The object takes ownership: its destructor deletes what is added here. The same association
    // must therefore not be added twice or deleted by the caller.
    FAssociations.append(Association);
}

// ---------------------------------------------------------------------------------------------------
// Properties by name and path

QVariant TKOVForretningsKlasse::GetPropertyByName(const QString &Name)
{
    const TKOVPropInfo *prop = ClassType()->FindProperty(Name);
    // An unknown name gives a null value here, whereas SetPropertyByName raises an error for it.
    return prop ? prop->Get(this) : VarNull();
}

void TKOVForretningsKlasse::SetPropertyByName(const QString &Name, const QVariant &Value)
{
    const TKOVPropInfo *prop = ClassType()->FindProperty(Name);
    if (!prop)
        throw EKOVFrameworkError(
            QStringLiteral("TKOVForretningsKlasse.SetPropertyByName: property does not exist, %1 in class [%2]")
                .arg(Name, ClassType()->ClassName()));
    if (prop->IsReadOnly())
        throw EKOVFrameworkError(
            QStringLiteral("TKOVForretningsKlasse.SetPropertyByName: property is read only, %1 in class [%2]")
                .arg(Name, ClassType()->ClassName()));
    prop->Set(this, Value);
}

TTypeKind TKOVForretningsKlasse::GetPropertyKind(const TKOVClass *Self, const QString &Path)
{
    // The result can be used unchecked because ResolvePath raises when asked to, instead of
    // returning null.
    return ResolvePath(Self, Path, "GetPropertyKind", true)->Kind;
}

QString TKOVForretningsKlasse::GetPropertyType(const TKOVClass *Self, const QString &Path)
{
    return ResolvePath(Self, Path, "GetPropertyType", true)->TypeName();
}

const TKOVPropInfo *TKOVForretningsKlasse::GetPropertyTypeInfo(const TKOVClass *Self, const QString &Path)
{
    return ResolvePath(Self, Path, "GetPropertyTypeInfo", true);
}

// Uses up Path as it walks. "Owner.Address.City" returns the object behind Address and leaves
// "City" in Path. Without a dot the result is null and Path is unchanged; at a broken link Path
// still begins with the part that failed.
TKOVForretningsKlasse *TKOVForretningsKlasse::GetRelatedObject(QString &Path)
{
    TKOVForretningsKlasse *obj = nullptr;
    TKOVForretningsKlasse *current = this;
    int dot;
    while ((dot = Path.indexOf(QLatin1Char('.'))) >= 0) {
        // A link that is missing, or that is no business object, ends the walk with null.
        current = dynamic_cast<TKOVForretningsKlasse *>(VarToObject(current->GetPropertyByName(Path.left(dot))));
        if (!current)
            return nullptr;
        obj = current;
        Path.remove(0, dot + 1);
    }
    return obj;
}

QVariant TKOVForretningsKlasse::GetRelatedObjectProperty(const QString &Path)
{
    // A path without a dot must be handled first, because GetRelatedObject returns null for it and
    // that would look like a missing link. The walk below gets a copy, since it shortens the path.
    if (!Path.contains(QLatin1Char('.')))
        return GetPropertyByName(Path);
    QString rest = Path;
    TKOVForretningsKlasse *obj = GetRelatedObject(rest);
    return obj ? obj->GetPropertyByName(rest) : VarNull();
}

QStringList TKOVForretningsKlasse::GetPropertyNames(const TKOVClass *Self)
{
    TKOVForretningsKlasseAdm *adm = Self->Adm();
    if (!adm->PropertyNames)
        adm->PropertyNames = Self->PropertyNames();
    return *adm->PropertyNames;
}

bool TKOVForretningsKlasse::IsPropertyReadOnly(const QString &Path) const
{
    const TKOVPropInfo *prop = ResolvePath(ClassType(), Path, "IsPropertyReadOnly", false);
    // A path that leads to no property counts as read-only instead of raising an error.
    return !prop || prop->IsReadOnly();
}

const TKOVClass *TKOVForretningsKlasse::DeclaringClass(const TKOVClass *Class, const QString &PropertyName)
{
    // Climbs as long as the parent also knows the property. If A declares it and C derives from B,
    // which derives from A, the walk from C ends at A. For an unknown property the result is Class
    // itself.
    const TKOVClass *cls = Class;
    while (cls != StaticClass() && cls->ClassParent() && cls->ClassParent()->FindProperty(PropertyName))
        cls = cls->ClassParent();
    return cls;
}

QString TKOVForretningsKlasse::GetPropertyCaption(const QString &Name) const
{
    return Name;
}

QString TKOVForretningsKlasse::GetPropertyText(const QString &Name) const
{
    return Name;
}

QString TKOVForretningsKlasse::GetClassCaption(const TKOVClass *Self)
{
    return Self->ClassName();
}

// ---------------------------------------------------------------------------------------------------
// Change hooks and notices

void TKOVForretningsKlasse::OnPreSetProperty(const QString &Name)
{
    // This check applies even when FTracking is off; the flag only silences the broker call below.
    if (FObjectID.isEmpty())
        throw EKOVFrameworkError(
            QStringLiteral("TKOVForretningsKlasse.OnPreSetProperty: Cannot set properties (ObjectID not initialized)"));
    if (FTracking)
        TaskBroker()->OnPreSetProperty(this, Name);
}

void TKOVForretningsKlasse::OnPostSetProperty(const QString &Name)
{
    if (!FTracking)
        return;
    // Views hear of the change before the associations that depend on the property are updated.
    Notify(nullptr, KOVNotice::Changed, &Name);
    UpdateTopicalAssociations(Name, nullptr);
}

void TKOVForretningsKlasse::OnPreGetProperty(const QString &) { }

bool TKOVForretningsKlasse::IsPropertyLoaded(const QString &)
{
    // Nothing is loaded on demand at this level. DoDeleteObject asks this before it unlinks a
    // relation.
    return true;
}

void TKOVForretningsKlasse::Notify(QObject *Sender, int Kind, const QString *Data)
{
    TaskBroker()->Notify(this, Sender, Kind, Data);
}

void TKOVForretningsKlasse::AttachView(QObject *View)
{
    TaskBroker()->AttachView(this, View);
}

void TKOVForretningsKlasse::DetachView(QObject *View)
{
    TaskBroker()->DetachView(this, View);
}

bool TKOVForretningsKlasse::NotifyAncestorClassViews(const TKOVClass *)
{
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Validation and errors

bool TKOVForretningsKlasse::Validate()
{
    // While this is set, AskWarning accepts every warning without asking, so a validation opens no
    // question boxes through it. The guard resets it on an early return and on an exception too.
    FValidating = true;
    auto reset = qScopeGuard([this] { FValidating = false; });
    // The old error goes first, so a successful run leaves none from before. The loop stops at the
    // first property that fails.
    SetError(nullptr);
    for (const QString &name : ClassType()->GetPropertyNames()) {
        if (!ValidateProperty(name))
            return false;
    }
    return true;
}

bool TKOVForretningsKlasse::ValidateProperty(const QString &)
{
    return true;
}

void TKOVForretningsKlasse::SetError(TKOVError *Error)
{
    // Takes ownership of Error and deletes the one held before; null just clears it.
    FError.reset(Error);
}

namespace {

// Marks the error with the class and ID of the object, so that it names its source without holding
// a reference to it.
TKOVError *Stamped(TKOVError *Error, const TKOVForretningsKlasse *Obj)
{
    Error->SetErrClass(Obj->ClassType());
    Error->SetErrObjectID(Obj->ObjectID());
    return Error;
}

} // namespace

// Returns false, as do the other error setters when they store an error, so a check can set the
// error and return its failure in one statement.
bool TKOVForretningsKlasse::SetErrorText(const QString &PropertyName, int Code, const QString &Text)
{
    SetError(Stamped(TKOVError::CreateCode(PropertyName, Code, Text), this));
    return false;
}

bool TKOVForretningsKlasse::SetErrorFmtAnsi(
    const QString &PropertyName, int Code, const QString &Text, const QList<QByteArray> &Params)
{
    SetError(Stamped(TKOVError::CreateFmtAnsi(PropertyName, Code, Text, Params), this));
    return false;
}

bool TKOVForretningsKlasse::SetErrorFmt(
    const QString &PropertyName, int Code, const QString &Text, const QStringList &Params)
{
    SetError(Stamped(TKOVError::CreateFmt(PropertyName, Code, Text, Params), this));
    return false;
}

bool TKOVForretningsKlasse::SetErrorCode(const TKOVError *Error)
{
    if (!Error)
        return true;
    // The caller keeps Error, so a copy is stored. It is made before the old error is deleted,
    // which lets Error be this object's own current one.
    auto *copy = new TKOVError;
    copy->Assign(Error);
    SetError(Stamped(copy, this));
    return false;
}

// True means go on. Outside validation the user is asked; without a system object nobody can be
// asked and the answer counts as no. On yes the object's error is cleared, on no the warning
// itself becomes the error.
bool TKOVForretningsKlasse::AskWarning(const QString &PropertyName, int Code, const QString &Text)
{
    if (FValidating)
        return true;
    std::unique_ptr<TKOVError> error(Stamped(TKOVError::CreateCode(PropertyName, Code, Text), this));
    const QString title = QStringLiteral("Advarsel");
    error->SetTitle(SystemObject() ? SystemObject()->TranslateText(title) : title);
    error->SetStyle(TKOVError::QuestionStyle);
    const bool yes = SystemObject() && SystemObject()->ShowError(error.get(), nullptr) == 6;
    error->SetShow(false);
    if (yes) {
        SetError(nullptr);
        return true;
    }
    SetError(error.release());
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Deletion

void TKOVForretningsKlasse::DeleteObject(QObject *Sender)
{
    DoDeleteObject(Sender);
}

void TKOVForretningsKlasse::DoDeleteObject(QObject *Sender)
{
    // Holds a reference of its own, because unlinking and the notices may make others let go of
    // theirs. The guard gives it back after the last step, also when one of them raises.
    IncRefCount();
    auto release = qScopeGuard([this] { Free(); });
    FDeleting = true;
    // Relations are cut only when the object really goes away; a logical delete leaves them in
    // place. List associations are not touched, nor are relations that have not been loaded.
    if (!ClassType()->SupportsLogicalDelete() || FPhysicalDelete) {
        // The loop runs over a copy, since unlinking may change FAssociations.
        const QList<TKOVAssociation *> associations = FAssociations;
        for (TKOVAssociation *association : associations) {
            if (!association->IsListAssociation() && IsPropertyLoaded(association->PropertyName()))
                AssociationBroker()->UnlinkAssociation(association);
        }
    }
    UpdateTopicalAssociations(QString(), nullptr);
    // Views are told before the two brokers handle the deletion.
    Notify(Sender, KOVNotice::Deleted, nullptr);
    AssociationBroker()->ObjectDeleted(this);
    TaskBroker()->ObjectDeleted(this);
}

void TKOVForretningsKlasse::UndoDelete()
{
    FDeleting = false;
    // Relinks the single relations without the conditions DoDeleteObject applies, so
    // RelinkAssociation also gets associations that were never unlinked.
    const QList<TKOVAssociation *> associations = FAssociations;
    for (TKOVAssociation *association : associations) {
        if (!association->IsListAssociation())
            AssociationBroker()->RelinkAssociation(association);
    }
    Notify(nullptr, KOVNotice::DeleteUndone, nullptr);
}

void TKOVForretningsKlasse::DeleteObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    // Checked before anything is listed, so a refused hint deletes nothing.
    if (Hint) {
        for (TObject *node : *Hint->Nodes()) {
            if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(node); condition && condition->Hint())
                throw EKOVFrameworkError(QStringLiteral("TKOVForretningsKlasse.DeleteObjects: Sub-hints not allowed"));
        }
    }
    TKOVObjectList *objects;
    // A given list decides alone what is deleted; the hint is then only checked, not applied.
    // Working on a copy keeps the caller's list out of the loop.
    if (List) {
        objects = new TKOVObjectList;
        objects->Assign(List);
    } else {
        objects = Self->List(Hint);
        // Takes back the registration that List made, so the broker no longer tends a list that is
        // being walked by index.
        TaskBroker()->RemoveObjectList(objects, Self);
    }
    auto cleanup = qScopeGuard([&objects] { FreeAndNilObjectList(objects); });
    // If one deletion raises, the earlier ones stand and the rest are not tried; the guard still
    // frees the list.
    for (int i = 0; i < objects->Count(); ++i)
        objects->Objects(i)->DeleteObject(nullptr);
}

bool TKOVForretningsKlasse::PhysicalDelete()
{
    // Inside an edit session the answer is false.
    return TaskBroker()->CurrentEditSession() == nullptr;
}

void TKOVForretningsKlasse::RaiseNoLogicalDelete()
{
    throw EKOVFrameworkError(QStringLiteral("Logical delete not supported at this level"));
}

bool TKOVForretningsKlasse::SupportsLogicalDelete(const TKOVClass *Self)
{
    return Self->Adm()->LogicalDelete;
}

bool TKOVForretningsKlasse::IsChanged() const
{
    return TKOVRealEditSession::ObjectHasChanges(this);
}

bool TKOVForretningsKlasse::AcceptsZeroID(const TKOVClass *)
{
    return false;
}

void TKOVForretningsKlasse::StampNow(TKOVDate *Date, TKOVTime *Time)
{
    // One reading of the clock, so that date and time describe the same moment.
    const double now = Now();
    // The whole part is the day and the fraction the time: 45000.75 gives day 45000 and 0.75 of a
    // day, 18:00. Either target may be null.
    if (Date)
        Date->SetAsDate(std::trunc(now));
    if (Time)
        Time->SetAsTime(now - std::trunc(now));
}

// ---------------------------------------------------------------------------------------------------
// Class-level queries

TKOVObjectList *TKOVForretningsKlasse::List(const TKOVClass *Self, TKOVHint *Hint)
{
    auto *list = new TKOVObjectList;
    try {
        // The order matters: the hint can be prepared before the objects are fetched, conditions
        // still open are applied to the result, and only the remaining objects are sorted.
        Self->BeforeList(Hint);
        Self->ListObjects(Hint, list);
        if (HasOpenConditions(Hint))
            list->MatchesHint(Hint);
        if (Hint)
            list->SortByHint(Hint);
    } catch (...) {
        FreeAndNilObjectList(list);
        throw;
    }
    // Registered only once it is complete, so a listing that raised leaves no list with the
    // broker. The hint is reset last, after filtering and sorting have used it; after an exception
    // it is not reset.
    TaskBroker()->AddObjectList(list, Self);
    list->SetListClass(Self);
    if (Hint)
        Hint->Reset();
    return list;
}

void TKOVForretningsKlasse::BeforeList(const TKOVClass *, TKOVHint *) { }

void TKOVForretningsKlasse::ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    // Adds the objects in memory when the hint asks for them or the class is locked there;
    // otherwise the list stays as it came. A null hint is allowed.
    if ((Hint && Hint->IncludeMemObjects()) || TaskBroker()->IsLocked(Self))
        TaskBroker()->AddMemoryObjectsToList(Self, List, Hint);
}

TKOVHint *TKOVForretningsKlasse::CreateHint(const TKOVClass *Self)
{
    return new TKOVHint(Self);
}

TKOVForretningsKlasse *TKOVForretningsKlasse::Find(const TKOVClass *Self, const QString &ObjectID)
{
    return TaskBroker()->FindObject(ObjectID, Self, false);
}

TKOVForretningsKlasse *TKOVForretningsKlasse::FindFirstElement(const TKOVClass *Self, TKOVHint *Hint)
{
    TKOVObjectList *list = Self->List(Hint);
    // The object needs its own reference before the list is freed, as the list may hold the last
    // one. The caller must free the result, which is null when nothing matches.
    TKOVForretningsKlasse *first = list->IsEmpty() ? nullptr : list->Objects(0);
    if (first)
        first->IncRefCount();
    FreeAndNilObjectList(list);
    return first;
}

int TKOVForretningsKlasse::ObjectCount(const TKOVClass *Self, TKOVHint *Hint)
{
    // Counting builds the full list, with the same filtering and sorting as List.
    TKOVObjectList *list = Self->List(Hint);
    const int count = list->Count();
    FreeAndNilObjectList(list);
    return count;
}

bool TKOVForretningsKlasse::IsUnique(TKOVHint *Hint)
{
    TKOVObjectList *list = ClassType()->List(Hint);
    // No match is unique, two or more are not. A single match found without the memory objects
    // must be this very object: a new object whose value is already stored finds the other one and
    // is not unique. With memory objects included, one match is accepted as it is.
    bool unique = list->Count() <= 1;
    if (list->Count() == 1 && !(Hint && Hint->IncludeMemObjects()))
        unique = list->Objects(0) == this;
    FreeAndNilObjectList(list);
    return unique;
}

// Looks only at objects in memory. The hint's class, when there is a hint, takes the place of
// Self.
TKOVForretningsKlasse *TKOVForretningsKlasse::FindExtremeObject(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, TCompareTypes CompareType)
{
    auto *objects = new TKOVObjectList;
    auto cleanup = qScopeGuard([&objects] { FreeAndNilObjectList(objects); });
    TaskBroker()->AddMemoryObjectsToList(Hint ? Hint->HintClass() : Self, objects, Hint);
    TKOVForretningsKlasse *candidate = nullptr;
    for (int i = 0; i < objects->Count(); ++i) {
        TKOVForretningsKlasse *obj = objects->Objects(i);
        // The first object starts as candidate and is replaced only when the comparison holds.
        // With ctLess and the values 5, 3, 3 the first 3 wins, since the second is not less.
        if (!candidate || obj->CompareProperty(PropertyName, candidate->GetPropertyByName(PropertyName), CompareType))
            candidate = obj;
    }
    // Taken before the guard frees the list on return; the caller gives this reference back.
    if (candidate)
        candidate->IncRefCount();
    return candidate;
}

TKOVForretningsKlasse *TKOVForretningsKlasse::FindMinObject(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint)
{
    return Self->FindExtremeObject(PropertyName, Hint, ctLess);
}

TKOVForretningsKlasse *TKOVForretningsKlasse::FindMaxObject(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint)
{
    return Self->FindExtremeObject(PropertyName, Hint, ctGreater);
}

TKOVObjectList *TKOVForretningsKlasse::LockInMemory(const TKOVClass *Self, TKOVHint *Hint, int &LockID)
{
    // Lasts until the method returns, so it covers the listing, the lock and the recount.
    const TAssociationsSuspended suspended(true);
    TKOVObjectList *list = Self->List(Hint);
    // The objects are listed first and locked afterwards. If listing raises, LockID is left unset
    // and there is nothing to unlock. Otherwise the caller owns the list and must also hand LockID
    // to UnlockFromMemory.
    LockID = TaskBroker()->LockInMemory(Self, Hint);
    AssociationBroker()->RecountLocked();
    return list;
}

void TKOVForretningsKlasse::UnlockFromMemory(const TKOVClass *, int LockID)
{
    TaskBroker()->UnlockFromMemory(LockID);
}
