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
        FByLowerName = FParent->FByLowerName;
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
    const QString key = name.toString();
    if (const TKOVPropInfo *prop = FByName.value(key))
        return prop;
    return FByLowerName.value(key.toLower());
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
    if (const TKOVPropInfo *old = FByLowerName.value(p->Name.toLower())) {
        FProperties[FProperties.indexOf(old)] = p;
        FByName.remove(old->Name);
    } else {
        FProperties.append(p);
    }
    FByName.insert(p->Name, p);
    FByLowerName.insert(p->Name.toLower(), p);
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

QHash<QString, const TKOVClass *> &classRegistry()
{
    static QHash<QString, const TKOVClass *> registry;
    return registry;
}

} // namespace

void RegisterClass(const TKOVClass *cls)
{
    if (cls)
        classRegistry().insert(cls->ClassName(), cls);
}

void UnRegisterClass(const TKOVClass *cls)
{
    if (cls && classRegistry().value(cls->ClassName()) == cls)
        classRegistry().remove(cls->ClassName());
}

const TKOVClass *GetClass(QStringView name)
{
    return classRegistry().value(name.toString());
}
