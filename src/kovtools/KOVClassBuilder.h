#pragma once

// Declaring class records: the value conversion per C++ type of a published property, the builder of a
// class record and the KOV_BEGIN_CLASS / KOV_END_CLASS macros. Only the units that declare classes
// include it (see KOVClass.h for how a class declares its properties).
//
// Declares TKOVPropTraits and TKOVClassBuilder.

#include <memory>
#include <type_traits>

#include <QString>
#include <QVariant>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVUtils.h"
#include "platform/Variants.h"

// ---------------------------------------------------------------------------------------------------
// Value conversion per C++ type of a published property. Setters convert with the framework's variant
// routines (KOVUtils.h), so a property written by name reads numbers as SetPropertyByName does: text
// that is no number raises EConvertError, and the Danish decimal comma is read.

template<class V, class = void>
struct TKOVPropTraits;

template<>
struct TKOVPropTraits<int>
{
    static constexpr TTypeKind Kind = TTypeKind::tkInteger;
    static QString TypeName() { return QStringLiteral("Integer"); }
    static QVariant ToVariant(int v) { return v; }
    static int FromVariant(const QVariant &v)
    {
        return v.typeId() == QMetaType::Int ? *static_cast<const int *>(v.constData()) : VarToInt(v);
    }
};

template<>
struct TKOVPropTraits<bool>
{
    static constexpr TTypeKind Kind = TTypeKind::tkEnumeration;
    static QString TypeName() { return QStringLiteral("Boolean"); }
    // Enumerations read as their ordinal value.
    static QVariant ToVariant(bool v) { return int(v); }
    static bool FromVariant(const QVariant &v) { return VarToBoolean(v); }
};

template<>
struct TKOVPropTraits<double>
{
    static constexpr TTypeKind Kind = TTypeKind::tkFloat;
    static QString TypeName() { return QStringLiteral("Double"); }
    static QVariant ToVariant(double v) { return v; }
    static double FromVariant(const QVariant &v)
    {
        return v.typeId() == QMetaType::Double ? *static_cast<const double *>(v.constData()) : VarToFloat(v);
    }
};

template<>
struct TKOVPropTraits<qint64>
{
    static constexpr TTypeKind Kind = TTypeKind::tkInt64;
    static QString TypeName() { return QStringLiteral("Int64"); }
    static QVariant ToVariant(qint64 v) { return v; }
    static qint64 FromVariant(const QVariant &v) { return VarToInt64(v); }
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
    static QChar FromVariant(const QVariant &v)
    {
        const QString s = v.toString();
        return s.isEmpty() ? QChar(u' ') : s.at(0);
    }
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
    static E FromVariant(const QVariant &v) { return static_cast<E>(VarToInt(v)); }
};

template<class P>
struct TKOVPropTraits<P *, std::enable_if_t<std::is_base_of_v<TObject, P>>>
{
    static constexpr TTypeKind Kind = TTypeKind::tkClass;
    static QString TypeName() { return P::StaticClass()->ClassName(); }
    static QVariant ToVariant(P *v) { return VarFromObject(v); }
    // Null, 0 and the empty text store null; an object of another class raises EKOVFrameworkError
    // rather than clearing the property.
    static P *FromVariant(const QVariant &v, const TObject *Instance, const TKOVPropInfo *Prop)
    {
        TObject *given = VarToObjectRef(v);
        P *value = dynamic_cast<P *>(given);
        if (given && !value)
            RaisePropertyClassMismatch(Instance, Prop, given);
        return value;
    }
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
            const TKOVPropInfo *info = prop.get();
            prop->Set = [setter, info](TObject *obj, const QVariant &v) {
                (static_cast<T *>(obj)->*setter)(fromVariant<V>(obj, info, v));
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
        const TKOVPropInfo *info = prop.get();
        prop->Set = [field, info](TObject *obj, const QVariant &v) {
            T *self = static_cast<T *>(obj);
            V value = fromVariant<V>(obj, info, v);
            if constexpr (requires { self->SetField(info->Name, self->*field, value); })
                self->SetField(info->Name, self->*field, value);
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
    // The property records live as long as their class record, so setters may keep a pointer to theirs.
    template<class V>
    static V fromVariant(const TObject *obj, const TKOVPropInfo *info, const QVariant &v)
    {
        if constexpr (std::is_pointer_v<V>)
            return TKOVPropTraits<V>::FromVariant(v, obj, info);
        else
            return TKOVPropTraits<V>::FromVariant(v);
    }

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

// Defines the class record of Cls (declared with KOV_CLASS): the builder calls between the two macros
// declare its properties.
#define KOV_BEGIN_CLASS(Cls, Base)                                                                                     \
    const TKOVClass *Cls::StaticClass()                                                                                \
    {                                                                                                                  \
        static const TKOVClass *const kovClass = TKOVClassBuilder<Cls>(#Cls, Base::StaticClass())

// The same for a root class (declared with KOV_ROOT_CLASS).
#define KOV_BEGIN_ROOT_CLASS(Cls)                                                                                      \
    const TKOVClass *Cls::StaticClass()                                                                                \
    {                                                                                                                  \
        static const TKOVClass *const kovClass = TKOVClassBuilder<Cls>(#Cls, nullptr)

#define KOV_END_CLASS                                                                                                  \
    return kovClass;                                                                                                   \
    }
