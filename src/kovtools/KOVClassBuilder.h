#pragma once

// Declaring class records: the value conversion per C++ type of a published property, the builder of a
// class record and the KOV_BEGIN_CLASS / KOV_END_CLASS macros. Only the units that declare classes
// include it (see KOVClass.h for how a class declares its properties).
//
// Declares TKOVPropTraits and TKOVClassBuilder.

#include <memory>
#include <type_traits>

#include <QObject>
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
    static QVariant ToVariant(int Value) { return Value; }
    static int FromVariant(const QVariant &Value)
    {
        return Value.typeId() == QMetaType::Int ? *static_cast<const int *>(Value.constData()) : VarToInt(Value);
    }
};

template<>
struct TKOVPropTraits<bool>
{
    static constexpr TTypeKind Kind = TTypeKind::tkEnumeration;
    static QString TypeName() { return QStringLiteral("Boolean"); }
    // Enumerations read as their ordinal value.
    static QVariant ToVariant(bool Value) { return int(Value); }
    static bool FromVariant(const QVariant &Value) { return VarToBoolean(Value); }
};

template<>
struct TKOVPropTraits<double>
{
    static constexpr TTypeKind Kind = TTypeKind::tkFloat;
    static QString TypeName() { return QStringLiteral("Double"); }
    static QVariant ToVariant(double Value) { return Value; }
    static double FromVariant(const QVariant &Value)
    {
        return Value.typeId() == QMetaType::Double ? *static_cast<const double *>(Value.constData())
                                                   : VarToFloat(Value);
    }
};

template<>
struct TKOVPropTraits<qint64>
{
    static constexpr TTypeKind Kind = TTypeKind::tkInt64;
    static QString TypeName() { return QStringLiteral("Int64"); }
    static QVariant ToVariant(qint64 Value) { return Value; }
    static qint64 FromVariant(const QVariant &Value) { return VarToInt64(Value); }
};

template<>
struct TKOVPropTraits<QString>
{
    static constexpr TTypeKind Kind = TTypeKind::tkUString;
    static QString TypeName() { return QStringLiteral("string"); }
    static QVariant ToVariant(const QString &Value) { return Value; }
    static QString FromVariant(const QVariant &Value) { return Value.toString(); }
};

template<>
struct TKOVPropTraits<QChar>
{
    static constexpr TTypeKind Kind = TTypeKind::tkWChar;
    static QString TypeName() { return QStringLiteral("Char"); }
    static QVariant ToVariant(QChar Value) { return QString(Value); }
    // The first character of the value's text; a blank for the empty text.
    static QChar FromVariant(const QVariant &Value)
    {
        const QString s = Value.toString();
        return s.isEmpty() ? QChar(u' ') : s.at(0);
    }
};

template<>
struct TKOVPropTraits<QVariant>
{
    static constexpr TTypeKind Kind = TTypeKind::tkVariant;
    static QString TypeName() { return QStringLiteral("Variant"); }
    static QVariant ToVariant(const QVariant &Value) { return Value; }
    static QVariant FromVariant(const QVariant &Value) { return Value; }
};

template<class E>
struct TKOVPropTraits<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static constexpr TTypeKind Kind = TTypeKind::tkEnumeration;
    static QString TypeName() { return QStringLiteral("Enumeration"); }
    static QVariant ToVariant(E Value) { return static_cast<int>(Value); }
    static E FromVariant(const QVariant &Value) { return static_cast<E>(VarToInt(Value)); }
};

template<class P>
struct TKOVPropTraits<P *, std::enable_if_t<std::is_base_of_v<TObject, P>>>
{
    static constexpr TTypeKind Kind = TTypeKind::tkClass;
    static QString TypeName() { return P::StaticClass()->ClassName(); }
    static QVariant ToVariant(P *Value) { return VarFromObject(Value); }
    // Null, 0 and the empty text store null; an object of another class raises EKOVFrameworkError
    // rather than clearing the property.
    static P *FromVariant(const QVariant &Value, const TObject *Instance, const TKOVPropInfo *Prop)
    {
        TObject *given = VarToObjectRef(Value);
        P *value = dynamic_cast<P *>(given);
        if (given && !value)
            RaisePropertyClassMismatch(Instance, Prop, given);
        return value;
    }
};

// A control a business object holds for a grid cell (a slider, say): the variant holds it as a QObject,
// which is how the grid finds the embedded control behind the property.
template<class P>
struct TKOVPropTraits<P *, std::enable_if_t<std::is_base_of_v<QObject, P> && !std::is_base_of_v<TObject, P>>>
{
    static constexpr TTypeKind Kind = TTypeKind::tkClass;
    static QString TypeName() { return QString::fromLatin1(P::staticMetaObject.className()); }
    static QVariant ToVariant(P *Value) { return QVariant::fromValue(static_cast<QObject *>(Value)); }
    static P *FromVariant(const QVariant &Value) { return qobject_cast<P *>(Value.value<QObject *>()); }
};

// The class that declares a member that a member pointer points to.
template<class M>
struct TKOVMemberClass;

template<class C, class M>
struct TKOVMemberClass<M C::*>
{
    using Type = C;
};

// Builds the class record of T. Used through KOV_BEGIN_CLASS / KOV_END_CLASS.
// The reader of Prop's value without a variant, where V is one of the types TKOVPropInfo has one for (an
// enumeration reads as its ordinal, as Get answers it); any other V leaves Prop without one.
template<class V, class R>
void KOVSetTypedGetter(TKOVPropInfo &Prop, R Read)
{
    if constexpr (std::is_same_v<V, QString>)
        Prop.GetText = std::move(Read);
    else if constexpr (std::is_same_v<V, double>)
        Prop.GetDouble = std::move(Read);
    else if constexpr (std::is_same_v<V, int>)
        Prop.GetInt = std::move(Read);
    else if constexpr (std::is_enum_v<V>)
        Prop.GetInt = [Read](const TObject *Obj) { return static_cast<int>(Read(Obj)); };
    else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<TObject, std::remove_pointer_t<V>>)
        Prop.GetObject = [Read](const TObject *Obj) -> TObject * { return Read(Obj); };
}

template<class T>
class TKOVClassBuilder
{
public:
    TKOVClassBuilder(const char *Name, const TKOVClass *Parent)
    {
        if constexpr (requires { &T::ReadsPropertiesAsDeclared; }) {
            // Readers that look a property up once per class trust ReadsPropertiesAsDeclared, so it must be
            // declared where GetPropertyByName last is, or below.
            static_assert(std::is_base_of_v<typename TKOVMemberClass<decltype(&T::GetPropertyByName)>::Type,
                              typename TKOVMemberClass<decltype(&T::ReadsPropertiesAsDeclared)>::Type>,
                "a class that overrides GetPropertyByName overrides ReadsPropertiesAsDeclared too");
        }
        TKOVClass::Factory factory = nullptr;
        // Business objects have protected destructors, so ask for 'new T()' rather than default-constructibility.
        if constexpr (!std::is_abstract_v<T> && requires { new T(); })
            factory = []() -> TObject * { return new T(); };
        FClass = new TKOVClass(QString::fromLatin1(Name), Parent, factory);
        if constexpr (requires { typename T::ClassFunctionsType; }) {
            auto functions = std::make_unique<typename T::ClassFunctionsType>();
            T::template FillClassFunctions<T>(*functions);
            FClass->SetFunctions(std::move(functions));
        }
    }

    // A property read and written through member functions.
    template<class G, class S>
    TKOVClassBuilder &Property(const char *Name, G Getter, S Setter)
    {
        using V = std::decay_t<std::invoke_result_t<G, const T *>>;
        auto prop = NewProp<V>(Name);
        prop->Get = [Getter](const TObject *Obj) {
            return TKOVPropTraits<V>::ToVariant((static_cast<const T *>(Obj)->*Getter)());
        };
        KOVSetTypedGetter<V>(
            *prop, [Getter](const TObject *Obj) -> V { return (static_cast<const T *>(Obj)->*Getter)(); });
        if constexpr (!std::is_null_pointer_v<S>) {
            const TKOVPropInfo *info = prop.get();
            prop->Set = [Setter, info](TObject *Obj, const QVariant &Value) {
                (static_cast<T *>(Obj)->*Setter)(FromVariant<V>(Obj, info, Value));
            };
        }
        FClass->AddProperty(std::move(prop));
        return *this;
    }

    template<class G>
    TKOVClassBuilder &ReadOnly(const char *Name, G Getter)
    {
        return Property(Name, Getter, nullptr);
    }

    // A property read from a field and written through the class's SetField (business objects: with
    // the change hooks) or, for classes without one, by plain assignment.
    template<class V>
    TKOVClassBuilder &Field(const char *Name, V T::*Field)
    {
        auto prop = NewProp<V>(Name);
        prop->Get
            = [Field](const TObject *Obj) { return TKOVPropTraits<V>::ToVariant(static_cast<const T *>(Obj)->*Field); };
        KOVSetTypedGetter<V>(*prop, [Field](const TObject *Obj) -> V { return static_cast<const T *>(Obj)->*Field; });
        const TKOVPropInfo *info = prop.get();
        prop->Set = [Field, info](TObject *Obj, const QVariant &Value) {
            T *self = static_cast<T *>(Obj);
            V value = FromVariant<V>(Obj, info, Value);
            if constexpr (requires { self->SetField(info->Name, self->*Field, value); })
                self->SetField(info->Name, self->*Field, value);
            else
                self->*Field = value;
        };
        FClass->AddProperty(std::move(prop));
        return *this;
    }

    // Overrides the type name of the property declared last (for example "TDateTime" or "Word").
    TKOVClassBuilder &Type(const char *TypeName)
    {
        FLast->DeclaredTypeName = QString::fromLatin1(TypeName);
        return *this;
    }

    // Properties of a table, in their place in the order, made by one routine for every class (the
    // generated members of many classes: no code per property).
    template<class E>
    TKOVClassBuilder &Properties(void (*Add)(TKOVClass *, const E *, std::size_t), const E *Entries, std::size_t Count)
    {
        FClass->AddProperties([Add, Entries, Count](TKOVClass *Class) { Add(Class, Entries, Count); });
        FLast = nullptr;
        return *this;
    }

    // The class record is complete once the declaration statement ends.
    operator const TKOVClass *() const { return FClass; }

private:
    // A property holding a framework object; a control is no framework object.
    template<class V>
    static constexpr bool IsObjectPointer
        = std::conjunction_v<std::is_pointer<V>, std::is_base_of<TObject, std::remove_pointer_t<V>>>;

    // The property records live as long as their class record, so setters may keep a pointer to theirs.
    template<class V>
    static V FromVariant(const TObject *Obj, const TKOVPropInfo *Info, const QVariant &Value)
    {
        if constexpr (IsObjectPointer<V>)
            return TKOVPropTraits<V>::FromVariant(Value, Obj, Info);
        else
            return TKOVPropTraits<V>::FromVariant(Value);
    }

    template<class V>
    std::unique_ptr<TKOVPropInfo> NewProp(const char *Name)
    {
        auto prop = std::make_unique<TKOVPropInfo>();
        prop->Name = QString::fromLatin1(Name);
        prop->Kind = TKOVPropTraits<V>::Kind;
        // A class-kind property names its class lazily: the declared class may not be built yet.
        if constexpr (IsObjectPointer<V>)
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
