#pragma once

// Class records and published properties.
//
// Every framework class with published properties (business objects, typed values, errors) has one
// TKOVClass record: its name, its parent, its virtual constructor, its published properties in
// declaration order and, for business objects, its table of class functions. Properties are declared
// once per class in a table next to the class's code:
//
//     // header
//     class TKunde : public TKOVForretningsKlasse {
//         KOV_CLASS(TKunde, TKOVForretningsKlasse)
//     public:
//         QString Navn() const { return FNavn; }
//         void SetNavn(const QString &v) { SetField(QStringLiteral("Navn"), FNavn, v); }
//     private:
//         QString FNavn;
//         int FNummer = 0;
//     };
//     // source
//     KOV_BEGIN_CLASS(TKunde, TKOVForretningsKlasse)
//         .Property("Navn", &TKunde::Navn, &TKunde::SetNavn)
//         .Field("Nummer", &TKunde::FNummer);
//     KOV_END_CLASS
//
// Access by name always goes through TKOVClass::FindProperty, a hash lookup that ignores case.

#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/Exception.h"
#include "platform/StringHash.h"
#include "platform/TObject.h"
#include "platform/Variants.h"

class TKOVAssociation;
class TKOVClass;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVForretningsKlasseAdm;
class TKOVHint;
class TKOVObjectList;
struct TKOVClassFunctions;
enum TCompareTypes : unsigned char;

// Kinds of published properties, in the order the business code knows them.
enum class TTypeKind : unsigned char {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString,
};

// The kinds that hold a character or a text.
inline bool IsTextKind(TTypeKind Kind)
{
    switch (Kind) {
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
        return true;
    default:
        return false;
    }
}

// One published property. Get answers the value as the framework reads it by name: integers,
// enumerations (Booleans included) and sets as int, characters as a one-character text, floats as
// double, strings as text, 64-bit integers as qint64, objects as TObject*. Set takes such a value;
// it is empty for a read-only property.
class TKOVPropInfo
{
public:
    QString Name;
    TTypeKind Kind = TTypeKind::tkUnknown;
    QString DeclaredTypeName;
    const TKOVClass *(*ClassTypeFn)() = nullptr;
    std::function<QVariant(const TObject *)> Get;
    std::function<void(TObject *, const QVariant &)> Set;

    // The declared class of a class-kind property; nil for other kinds.
    const TKOVClass *PropClass() const { return ClassTypeFn ? ClassTypeFn() : nullptr; }
    // The type's name ("Integer", "Boolean", "string", "TKOVDate", ...).
    QString TypeName() const;
    bool IsReadOnly() const { return !Set; }
};

class TKOVClass
{
public:
    using Factory = TObject *(*)();

    TKOVClass(QString name, const TKOVClass *parent, Factory factory);
    ~TKOVClass();
    TKOVClass(const TKOVClass &) = delete;
    TKOVClass &operator=(const TKOVClass &) = delete;

    const QString &ClassName() const { return FName; }
    const TKOVClass *ClassParent() const { return FParent; }
    bool InheritsFrom(const TKOVClass *other) const;
    // True when this class or an ancestor has exactly this name (case-sensitive).
    bool InheritsFromName(QStringView name) const;

    // The class's virtual constructor: a new object made without arguments; nil for abstract classes.
    TObject *Create() const { return FFactory ? FFactory() : nullptr; }

    // Published properties, ancestors' first, each in declaration order.
    const QList<const TKOVPropInfo *> &Properties() const { return FProperties; }
    // The published property of that name, compared without case; nil when none.
    const TKOVPropInfo *FindProperty(QStringView name) const;
    QStringList PropertyNames() const;

    // Class functions of business-object classes (nil for other classes); see KOVForretningsKlasse.h.
    const TKOVClassFunctions *Functions() const { return FFunctions.get(); }
    // The per-class administration object, made on first use by the class's CreateAdm.
    TKOVForretningsKlasseAdm *Adm() const;

    // Class functions of business-object classes, dispatched through Functions() to the most derived
    // definition (see TKOVForretningsKlasse for what each does).
    TKOVForretningsKlasse *CreateNew() const;
    QString NewObjectID() const;
    TKOVHint *CreateHint() const;
    void BeforeList(TKOVHint *Hint) const;
    void ListObjects(TKOVHint *Hint, TKOVObjectList *List) const;
    TKOVObjectList *List(TKOVHint *Hint) const;
    TKOVForretningsKlasse *Find(const QString &ObjectID) const;
    TKOVForretningsKlasse *FindFirstElement(TKOVHint *Hint) const;
    int ObjectCount(TKOVHint *Hint) const;
    TKOVForretningsKlasse *FindExtremeObject(
        const QString &PropertyName, TKOVHint *Hint, TCompareTypes CompareType) const;
    TKOVForretningsKlasse *FindMinObject(const QString &PropertyName, TKOVHint *Hint) const;
    TKOVForretningsKlasse *FindMaxObject(const QString &PropertyName, TKOVHint *Hint) const;
    TKOVForretningsKlasse *FindTopicalObject(TKOVAssociation *Association) const;
    TKOVForretningsKlasse *FindByAssociation(TKOVAssociation *Association) const;
    bool AcceptsZeroID() const;
    bool NotifyAncestorClassViews() const;
    bool SupportsLogicalDelete() const;
    QStringList GetPropertyNames() const;
    QString GetClassCaption() const;
    void DeleteObjects(TKOVHint *Hint, TKOVObjectList *List) const;
    TKOVObjectList *LockInMemory(TKOVHint *Hint, int &LockID) const;
    void UnlockFromMemory(int LockID) const;
    TKOVError *GetClassError() const;

    // Used by TKOVClassBuilder while the record is made.
    void AddProperty(std::unique_ptr<TKOVPropInfo> prop);
    void SetFunctions(std::unique_ptr<TKOVClassFunctions> functions);

private:
    QString FName;
    const TKOVClass *FParent;
    Factory FFactory;
    QList<const TKOVPropInfo *> FProperties;
    std::vector<std::unique_ptr<TKOVPropInfo>> FOwnProperties;
    std::unordered_map<QString, const TKOVPropInfo *, TCaseInsensitiveHash, TCaseInsensitiveEqual> FByName;
    std::unique_ptr<TKOVClassFunctions> FFunctions;
    mutable std::unique_ptr<TKOVForretningsKlasseAdm> FAdm;
};

// The class name of any object: its class record's name, or the C++ type name for objects without one.
QString ClassNameOf(const TObject *obj);

// Run-time class registry: classes registered by name so that stored class names and texts can make
// them again.
void RegisterClass(const TKOVClass *cls);
void UnRegisterClass(const TKOVClass *cls);
// The registered class of that name (exact case), nil when none.
const TKOVClass *GetClass(QStringView name);

// ---------------------------------------------------------------------------------------------------
// Value conversion per C++ type of a published property.

template<class V, class = void>
struct TKOVPropTraits;

template<>
struct TKOVPropTraits<int>
{
    static constexpr TTypeKind Kind = TTypeKind::tkInteger;
    static QString TypeName() { return QStringLiteral("Integer"); }
    static QVariant ToVariant(int v) { return v; }
    static int FromVariant(const QVariant &v) { return v.toInt(); }
};

template<>
struct TKOVPropTraits<bool>
{
    static constexpr TTypeKind Kind = TTypeKind::tkEnumeration;
    static QString TypeName() { return QStringLiteral("Boolean"); }
    // Enumerations read as their ordinal value.
    static QVariant ToVariant(bool v) { return int(v); }
    static bool FromVariant(const QVariant &v);
};

template<>
struct TKOVPropTraits<double>
{
    static constexpr TTypeKind Kind = TTypeKind::tkFloat;
    static QString TypeName() { return QStringLiteral("Double"); }
    static QVariant ToVariant(double v) { return v; }
    static double FromVariant(const QVariant &v) { return v.toDouble(); }
};

template<>
struct TKOVPropTraits<qint64>
{
    static constexpr TTypeKind Kind = TTypeKind::tkInt64;
    static QString TypeName() { return QStringLiteral("Int64"); }
    static QVariant ToVariant(qint64 v) { return v; }
    static qint64 FromVariant(const QVariant &v) { return v.toLongLong(); }
};

template<>
struct TKOVPropTraits<QString>
{
    static constexpr TTypeKind Kind = TTypeKind::tkUString;
    static QString TypeName() { return QStringLiteral("string"); }
    static QVariant ToVariant(const QString &v) { return v; }
    static QString FromVariant(const QVariant &v) { return v.toString(); }
};

template<>
struct TKOVPropTraits<QChar>
{
    static constexpr TTypeKind Kind = TTypeKind::tkWChar;
    static QString TypeName() { return QStringLiteral("Char"); }
    static QVariant ToVariant(QChar v) { return QString(v); }
    // The first character of the value's text; a blank for the empty text.
    static QChar FromVariant(const QVariant &v);
};

template<>
struct TKOVPropTraits<QVariant>
{
    static constexpr TTypeKind Kind = TTypeKind::tkVariant;
    static QString TypeName() { return QStringLiteral("Variant"); }
    static QVariant ToVariant(const QVariant &v) { return v; }
    static QVariant FromVariant(const QVariant &v) { return v; }
};

template<class E>
struct TKOVPropTraits<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static constexpr TTypeKind Kind = TTypeKind::tkEnumeration;
    static QString TypeName() { return QStringLiteral("Enumeration"); }
    static QVariant ToVariant(E v) { return static_cast<int>(v); }
    static E FromVariant(const QVariant &v) { return static_cast<E>(v.toInt()); }
};

template<class P>
struct TKOVPropTraits<P *, std::enable_if_t<std::is_base_of_v<TObject, P>>>
{
    static constexpr TTypeKind Kind = TTypeKind::tkClass;
    static QString TypeName() { return P::StaticClass()->ClassName(); }
    static QVariant ToVariant(P *v) { return VarFromObject(v); }
    // A value other than an object of the declared class (0 included) stores nil.
    static P *FromVariant(const QVariant &v) { return dynamic_cast<P *>(VarToObject(v)); }
};

// Builds the class record of T. Used through KOV_BEGIN_CLASS / KOV_END_CLASS.
template<class T>
class TKOVClassBuilder
{
public:
    TKOVClassBuilder(const char *name, const TKOVClass *parent)
    {
        TKOVClass::Factory factory = nullptr;
        // Business objects have protected destructors, so ask for 'new T()' rather than default-constructibility.
        if constexpr (!std::is_abstract_v<T> && requires { new T(); })
            factory = []() -> TObject * { return new T(); };
        FClass = new TKOVClass(QString::fromLatin1(name), parent, factory);
        if constexpr (requires { typename T::ClassFunctionsType; }) {
            auto functions = std::make_unique<typename T::ClassFunctionsType>();
            T::template FillClassFunctions<T>(*functions);
            FClass->SetFunctions(std::move(functions));
        }
    }

    // A property read and written through member functions.
    template<class G, class S>
    TKOVClassBuilder &Property(const char *name, G getter, S setter)
    {
        using V = std::decay_t<std::invoke_result_t<G, const T *>>;
        auto prop = newProp<V>(name);
        prop->Get = [getter](const TObject *obj) {
            return TKOVPropTraits<V>::ToVariant((static_cast<const T *>(obj)->*getter)());
        };
        if constexpr (!std::is_null_pointer_v<S>) {
            prop->Set = [setter](TObject *obj, const QVariant &v) {
                (static_cast<T *>(obj)->*setter)(TKOVPropTraits<V>::FromVariant(v));
            };
        }
        FClass->AddProperty(std::move(prop));
        return *this;
    }

    template<class G>
    TKOVClassBuilder &ReadOnly(const char *name, G getter)
    {
        return Property(name, getter, nullptr);
    }

    // A property read from a field and written through the class's SetField (business objects: with
    // the change hooks) or, for classes without one, by plain assignment.
    template<class V>
    TKOVClassBuilder &Field(const char *name, V T::*field)
    {
        auto prop = newProp<V>(name);
        prop->Get
            = [field](const TObject *obj) { return TKOVPropTraits<V>::ToVariant(static_cast<const T *>(obj)->*field); };
        const QString propName = prop->Name;
        prop->Set = [field, propName](TObject *obj, const QVariant &v) {
            T *self = static_cast<T *>(obj);
            V value = TKOVPropTraits<V>::FromVariant(v);
            if constexpr (requires { self->SetField(propName, self->*field, value); })
                self->SetField(propName, self->*field, value);
            else
                self->*field = value;
        };
        FClass->AddProperty(std::move(prop));
        return *this;
    }

    // Overrides the type name of the property declared last (for example "TDateTime" or "Word").
    TKOVClassBuilder &Type(const char *typeName)
    {
        FLast->DeclaredTypeName = QString::fromLatin1(typeName);
        return *this;
    }

    // The class record is complete once the declaration statement ends.
    operator const TKOVClass *() const { return FClass; }

private:
    template<class V>
    std::unique_ptr<TKOVPropInfo> newProp(const char *name)
    {
        auto prop = std::make_unique<TKOVPropInfo>();
        prop->Name = QString::fromLatin1(name);
        prop->Kind = TKOVPropTraits<V>::Kind;
        // A class-kind property names its class lazily: the declared class may not be built yet.
        if constexpr (std::is_pointer_v<V>)
            prop->ClassTypeFn = []() { return std::remove_pointer_t<V>::StaticClass(); };
        else
            prop->DeclaredTypeName = TKOVPropTraits<V>::TypeName();
        FLast = prop.get();
        return prop;
    }

    TKOVClass *FClass = nullptr;
    TKOVPropInfo *FLast = nullptr;
};

// Declares the class record of a framework class inside its class body.
#define KOV_CLASS(Cls, Base)                                                                                           \
public:                                                                                                                \
    using inherited = Base;                                                                                            \
    static const TKOVClass *StaticClass();                                                                             \
    const TKOVClass *ClassType() const override                                                                        \
    {                                                                                                                  \
        return StaticClass();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    friend class TKOVClassBuilder<Cls>;

// The same for a root class whose parent has no class record.
#define KOV_ROOT_CLASS(Cls)                                                                                            \
public:                                                                                                                \
    static const TKOVClass *StaticClass();                                                                             \
    const TKOVClass *ClassType() const override                                                                        \
    {                                                                                                                  \
        return StaticClass();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    friend class TKOVClassBuilder<Cls>;

#define KOV_BEGIN_CLASS(Cls, Base)                                                                                     \
    const TKOVClass *Cls::StaticClass()                                                                                \
    {                                                                                                                  \
        static const TKOVClass *const kovClass = TKOVClassBuilder<Cls>(#Cls, Base::StaticClass())

#define KOV_BEGIN_ROOT_CLASS(Cls)                                                                                      \
    const TKOVClass *Cls::StaticClass()                                                                                \
    {                                                                                                                  \
        static const TKOVClass *const kovClass = TKOVClassBuilder<Cls>(#Cls, nullptr)

#define KOV_END_CLASS                                                                                                  \
    return kovClass;                                                                                                   \
    }
