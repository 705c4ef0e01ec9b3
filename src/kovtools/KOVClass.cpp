#include "kovtools/KOVClass.h"

#include <typeinfo>
#include <utility>

#include "kovtools/KOVForretningsKlasse.h"

TKOVClass::TKOVClass(QString Name, const TKOVClass *Parent, Factory Factory)
    : FName(std::move(Name))
    , FParent(Parent)
    , FFactory(Factory)
{ }

TKOVClass::~TKOVClass() = default;

bool TKOVClass::InheritsFrom(const TKOVClass *Other) const
{
    for (const TKOVClass *c = this; c; c = c->FParent) {
        if (c == Other)
            return true;
    }
    return false;
}

bool TKOVClass::InheritsFromName(QStringView Name) const
{
    for (const TKOVClass *c = this; c; c = c->FParent) {
        if (c->FName == Name)
            return true;
    }
    return false;
}

const TKOVPropInfo *TKOVClass::FindProperty(QStringView Name) const
{
    PlaceProperties();
    const auto it = FByName.find(QString::fromRawData(Name.data(), Name.size()));
    return it == FByName.end() ? nullptr : it->second;
}

QStringList TKOVClass::PropertyNames() const
{
    PlaceProperties();
    QStringList names;
    names.reserve(FProperties.size());
    for (const TKOVPropInfo *prop : FProperties)
        names.append(prop->Name);
    return names;
}

void TKOVClass::AddProperty(std::unique_ptr<TKOVPropInfo> Prop)
{
    if (InPlace())
        InsertProperty(std::move(Prop));
    else
        FDeclared.push_back({std::move(Prop), nullptr});
}

void TKOVClass::AddProperties(std::function<void(TKOVClass *)> Add)
{
    if (InPlace())
        Add(this);
    else
        FDeclared.push_back({nullptr, std::move(Add)});
}

void TKOVClass::PlaceDeclaredProperties() const
{
    // Readers on several threads (a sort's) may ask first at once; the one that places makes the others wait.
    std::call_once(FPlaceOnce, [this] {
        // The records are made by new and never const, so placing changes no const object.
        auto *self = const_cast<TKOVClass *>(this);
        if (FParent) {
            FParent->PlaceProperties();
            self->FProperties = FParent->FProperties;
            self->FByName = FParent->FByName;
        }
        self->FPlacing = true;
        for (TDeclaredProperties &declared : std::exchange(self->FDeclared, {})) {
            if (declared.Prop)
                self->InsertProperty(std::move(declared.Prop));
            else
                declared.Add(self);
        }
        self->FPlacing = false;
        FPlaced.store(true, std::memory_order_release);
    });
}

void TKOVClass::InsertProperty(std::unique_ptr<TKOVPropInfo> Prop)
{
    const TKOVPropInfo *p = Prop.get();
    const auto [it, added] = FByName.try_emplace(p->Name, p);
    if (added) {
        FProperties.append(p);
    } else {
        // A redeclared property keeps its ancestor's place in the order, and the name its new spelling.
        FProperties[FProperties.indexOf(it->second)] = p;
        FByName.erase(it);
        FByName.emplace(p->Name, p);
    }
    FOwnProperties.push_back(std::move(Prop));
}

void TKOVClass::ReserveProperties(qsizetype Count)
{
    FProperties.reserve(FProperties.size() + Count);
    FOwnProperties.reserve(FOwnProperties.size() + std::size_t(Count));
    FByName.reserve(FByName.size() + std::size_t(Count));
}

void TKOVClass::SetFunctions(std::unique_ptr<TKOVClassFunctions> Functions)
{
    FFunctions = std::move(Functions);
}

TKOVForretningsKlasseAdm *TKOVClass::Adm() const
{
    if (!FAdm && FFunctions)
        FAdm.reset(FFunctions->CreateAdm(this));
    return FAdm.get();
}

QString TKOVPropInfo::TypeName() const
{
    if (!DeclaredTypeName.isEmpty())
        return DeclaredTypeName;
    if (const TKOVClass *cls = PropClass())
        return cls->ClassName();
    return QString();
}

// ---------------------------------------------------------------------------------------------------
// Class functions of business-object classes, dispatched to the most derived definition

namespace {

const TKOVClassFunctions &FunctionsOf(const TKOVClass *Cls)
{
    if (!Cls->Functions())
        throw EKOVFrameworkError(QStringLiteral("%1 is no business-object class").arg(Cls->ClassName()));
    return *Cls->Functions();
}

} // namespace

TKOVForretningsKlasse *TKOVClass::CreateNew() const
{
    FunctionsOf(this);
    auto *obj = static_cast<TKOVForretningsKlasse *>(Create());
    if (!obj)
        throw EKOVFrameworkError(QStringLiteral("%1 cannot be created").arg(FName));
    try {
        obj->CreateNew();
    } catch (...) {
        // An object that failed before it was registered belongs to nobody.
        if (!obj->IsRegistered())
            obj->DestroyUnregistered();
        throw;
    }
    return obj;
}

QString TKOVClass::NewObjectID() const
{
    return FunctionsOf(this).NewObjectID(this);
}
TKOVHint *TKOVClass::CreateHint() const
{
    return FunctionsOf(this).CreateHint(this);
}
void TKOVClass::BeforeList(TKOVHint *Hint) const
{
    FunctionsOf(this).BeforeList(this, Hint);
}
void TKOVClass::ListObjects(TKOVHint *Hint, TKOVObjectList *List) const
{
    FunctionsOf(this).ListObjects(this, Hint, List);
}
TKOVObjectList *TKOVClass::List(TKOVHint *Hint) const
{
    return FunctionsOf(this).List(this, Hint);
}
TKOVForretningsKlasse *TKOVClass::Find(const QString &ObjectID) const
{
    return FunctionsOf(this).Find(this, ObjectID);
}
TKOVForretningsKlasse *TKOVClass::FindFirstElement(TKOVHint *Hint) const
{
    return FunctionsOf(this).FindFirstElement(this, Hint);
}
int TKOVClass::ObjectCount(TKOVHint *Hint) const
{
    return FunctionsOf(this).ObjectCount(this, Hint);
}
TKOVForretningsKlasse *TKOVClass::FindExtremeObject(
    const QString &PropertyName, TKOVHint *Hint, TCompareTypes CompareType) const
{
    return FunctionsOf(this).FindExtremeObject(this, PropertyName, Hint, CompareType);
}
TKOVForretningsKlasse *TKOVClass::FindMinObject(const QString &PropertyName, TKOVHint *Hint) const
{
    return FunctionsOf(this).FindMinObject(this, PropertyName, Hint);
}
TKOVForretningsKlasse *TKOVClass::FindMaxObject(const QString &PropertyName, TKOVHint *Hint) const
{
    return FunctionsOf(this).FindMaxObject(this, PropertyName, Hint);
}
TKOVForretningsKlasse *TKOVClass::FindTopicalObject(TKOVAssociation *Association) const
{
    return FunctionsOf(this).FindTopicalObject(this, Association);
}
TKOVForretningsKlasse *TKOVClass::FindByAssociation(TKOVAssociation *Association) const
{
    return FunctionsOf(this).FindByAssociation(this, Association);
}
bool TKOVClass::AcceptsZeroID() const
{
    return FunctionsOf(this).AcceptsZeroID(this);
}
bool TKOVClass::NotifyAncestorClassViews() const
{
    return FunctionsOf(this).NotifyAncestorClassViews(this);
}
bool TKOVClass::SupportsLogicalDelete() const
{
    return FunctionsOf(this).SupportsLogicalDelete(this);
}
QStringList TKOVClass::GetPropertyNames() const
{
    return FunctionsOf(this).GetPropertyNames(this);
}
QString TKOVClass::GetClassCaption() const
{
    return FunctionsOf(this).GetClassCaption(this);
}
void TKOVClass::DeleteObjects(TKOVHint *Hint, TKOVObjectList *List) const
{
    FunctionsOf(this).DeleteObjects(this, Hint, List);
}
TKOVObjectList *TKOVClass::LockInMemory(TKOVHint *Hint, int &LockID) const
{
    return FunctionsOf(this).LockInMemory(this, Hint, LockID);
}
void TKOVClass::UnlockFromMemory(int LockID) const
{
    FunctionsOf(this).UnlockFromMemory(this, LockID);
}
TKOVError *TKOVClass::GetClassError() const
{
    return Adm() ? Adm()->ClassError.get() : nullptr;
}

QString ClassNameOf(const TObject *Obj)
{
    if (!Obj)
        return QString();
    if (const TKOVClass *cls = Obj->ClassType())
        return cls->ClassName();
    return QString::fromLatin1(typeid(*Obj).name());
}

namespace {

std::unordered_map<QString, const TKOVClass *, TStringHash> &ClassRegistry()
{
    static std::unordered_map<QString, const TKOVClass *, TStringHash> registry;
    return registry;
}

} // namespace

void RegisterClass(const TKOVClass *Cls)
{
    if (Cls)
        ClassRegistry()[Cls->ClassName()] = Cls;
}

void UnRegisterClass(const TKOVClass *Cls)
{
    auto it = Cls ? ClassRegistry().find(Cls->ClassName()) : ClassRegistry().end();
    if (it != ClassRegistry().end() && it->second == Cls)
        ClassRegistry().erase(it);
}

const TKOVClass *GetClass(QStringView Name)
{
    const auto it = ClassRegistry().find(QString::fromRawData(Name.data(), Name.size()));
    return it == ClassRegistry().end() ? nullptr : it->second;
}
