#include "kovtools/KOVClass.h"

#include <typeinfo>

#include "kovtools/KOVForretningsKlasse.h"

TKOVClass::TKOVClass(QString name, const TKOVClass *parent, Factory factory)
    : FName(std::move(name))
    , FParent(parent)
    , FFactory(factory)
{
    if (FParent) {
        FProperties = FParent->FProperties;
        FByName = FParent->FByName;
    }
}

TKOVClass::~TKOVClass() = default;

bool TKOVClass::InheritsFrom(const TKOVClass *other) const
{
    for (const TKOVClass *c = this; c; c = c->FParent) {
        if (c == other)
            return true;
    }
    return false;
}

bool TKOVClass::InheritsFromName(QStringView name) const
{
    for (const TKOVClass *c = this; c; c = c->FParent) {
        if (c->FName == name)
            return true;
    }
    return false;
}

const TKOVPropInfo *TKOVClass::FindProperty(QStringView name) const
{
    const auto it = FByName.find(QString::fromRawData(name.data(), name.size()));
    return it == FByName.end() ? nullptr : it->second;
}

QStringList TKOVClass::PropertyNames() const
{
    QStringList names;
    names.reserve(FProperties.size());
    for (const TKOVPropInfo *prop : FProperties)
        names.append(prop->Name);
    return names;
}

void TKOVClass::AddProperty(std::unique_ptr<TKOVPropInfo> prop)
{
    const TKOVPropInfo *p = prop.get();
    // A redeclared property keeps its ancestor's place in the order.
    if (const TKOVPropInfo *old = FindProperty(p->Name)) {
        FProperties[FProperties.indexOf(old)] = p;
        FByName.erase(old->Name);
    } else {
        FProperties.append(p);
    }
    FByName[p->Name] = p;
    FOwnProperties.push_back(std::move(prop));
}

void TKOVClass::SetFunctions(std::unique_ptr<TKOVClassFunctions> functions)
{
    FFunctions = std::move(functions);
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

const TKOVClassFunctions &functionsOf(const TKOVClass *cls)
{
    if (!cls->Functions())
        throw EKOVFrameworkError(QStringLiteral("%1 is no business-object class").arg(cls->ClassName()));
    return *cls->Functions();
}

} // namespace

TKOVForretningsKlasse *TKOVClass::CreateNew() const
{
    functionsOf(this);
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
    return functionsOf(this).NewObjectID(this);
}
TKOVHint *TKOVClass::CreateHint() const
{
    return functionsOf(this).CreateHint(this);
}
void TKOVClass::BeforeList(TKOVHint *Hint) const
{
    functionsOf(this).BeforeList(this, Hint);
}
void TKOVClass::ListObjects(TKOVHint *Hint, TKOVObjectList *List) const
{
    functionsOf(this).ListObjects(this, Hint, List);
}
TKOVObjectList *TKOVClass::List(TKOVHint *Hint) const
{
    return functionsOf(this).List(this, Hint);
}
TKOVForretningsKlasse *TKOVClass::Find(const QString &ObjectID) const
{
    return functionsOf(this).Find(this, ObjectID);
}
TKOVForretningsKlasse *TKOVClass::FindFirstElement(TKOVHint *Hint) const
{
    return functionsOf(this).FindFirstElement(this, Hint);
}
int TKOVClass::ObjectCount(TKOVHint *Hint) const
{
    return functionsOf(this).ObjectCount(this, Hint);
}
TKOVForretningsKlasse *TKOVClass::FindExtremeObject(
    const QString &PropertyName, TKOVHint *Hint, TCompareTypes CompareType) const
{
    return functionsOf(this).FindExtremeObject(this, PropertyName, Hint, CompareType);
}
TKOVForretningsKlasse *TKOVClass::FindMinObject(const QString &PropertyName, TKOVHint *Hint) const
{
    return functionsOf(this).FindMinObject(this, PropertyName, Hint);
}
TKOVForretningsKlasse *TKOVClass::FindMaxObject(const QString &PropertyName, TKOVHint *Hint) const
{
    return functionsOf(this).FindMaxObject(this, PropertyName, Hint);
}
TKOVForretningsKlasse *TKOVClass::FindTopicalObject(TKOVAssociation *Association) const
{
    return functionsOf(this).FindTopicalObject(this, Association);
}
TKOVForretningsKlasse *TKOVClass::FindByAssociation(TKOVAssociation *Association) const
{
    return functionsOf(this).FindByAssociation(this, Association);
}
bool TKOVClass::AcceptsZeroID() const
{
    return functionsOf(this).AcceptsZeroID(this);
}
bool TKOVClass::NotifyAncestorClassViews() const
{
    return functionsOf(this).NotifyAncestorClassViews(this);
}
bool TKOVClass::SupportsLogicalDelete() const
{
    return functionsOf(this).SupportsLogicalDelete(this);
}
QStringList TKOVClass::GetPropertyNames() const
{
    return functionsOf(this).GetPropertyNames(this);
}
QString TKOVClass::GetClassCaption() const
{
    return functionsOf(this).GetClassCaption(this);
}
void TKOVClass::DeleteObjects(TKOVHint *Hint, TKOVObjectList *List) const
{
    functionsOf(this).DeleteObjects(this, Hint, List);
}
TKOVObjectList *TKOVClass::LockInMemory(TKOVHint *Hint, int &LockID) const
{
    return functionsOf(this).LockInMemory(this, Hint, LockID);
}
void TKOVClass::UnlockFromMemory(int LockID) const
{
    functionsOf(this).UnlockFromMemory(this, LockID);
}
TKOVError *TKOVClass::GetClassError() const
{
    return Adm() ? Adm()->ClassError.get() : nullptr;
}

QString ClassNameOf(const TObject *obj)
{
    if (!obj)
        return QString();
    if (const TKOVClass *cls = obj->ClassType())
        return cls->ClassName();
    return QString::fromLatin1(typeid(*obj).name());
}

namespace {

std::unordered_map<QString, const TKOVClass *, TStringHash> &classRegistry()
{
    static std::unordered_map<QString, const TKOVClass *, TStringHash> registry;
    return registry;
}

} // namespace

void RegisterClass(const TKOVClass *cls)
{
    if (cls)
        classRegistry()[cls->ClassName()] = cls;
}

void UnRegisterClass(const TKOVClass *cls)
{
    auto it = cls ? classRegistry().find(cls->ClassName()) : classRegistry().end();
    if (it != classRegistry().end() && it->second == cls)
        classRegistry().erase(it);
}

const TKOVClass *GetClass(QStringView name)
{
    const auto it = classRegistry().find(QString::fromRawData(name.data(), name.size()));
    return it == classRegistry().end() ? nullptr : it->second;
}
