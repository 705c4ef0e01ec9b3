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

bool TKOVPropTraits<bool>::FromVariant(const QVariant &v)
{
    if (VarIsText(v)) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return s.toDouble() != 0;
    }
    return v.toBool();
}

QChar TKOVPropTraits<QChar>::FromVariant(const QVariant &v)
{
    const QString s = v.toString();
    return s.isEmpty() ? QChar(u' ') : s.at(0);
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
