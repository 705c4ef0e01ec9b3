/*
 * Turns a table of TClientField rows into properties of a class and into assignment between two
 * objects. AddClientFields makes one TKOVPropInfo per row, with a getter and, unless the row is
 * read-only, a setter; AssignFields walks such a table and copies member by member without going
 * through QVariant. Both choose the C++ type from the row's Kind, and both send writes through
 * SetField after the same capitalisation. The getters and setters keep a reference to their row,
 * so the table must outlive the class it was added to.
 */
#include <memory>
#include <type_traits>

#include "kovtools/KOVClassBuilder.h"
#include "modules/main/Q27CorbaObject.h"

namespace {

// The property's name without a copy of the table's text, which lives as long as the program.
QString ClientFieldName(const TClientField &Field)
{
    const QStringView name(Field.Name);
    return QString::fromRawData(name.data(), name.size());
}

// V has to agree with Field.Kind, because it alone decides which pointer to member is taken;
// ForKind supplies the matching type. An enumeration comes here as int and so uses Integer, and
// the last branch serves QChar.
template<class V>
V TQ27CorbaObject::*ClientFieldMember(const TClientField &Field)
{
    if constexpr (std::is_same_v<V, int>)
        return Field.Field.Integer;
    else if constexpr (std::is_same_v<V, qint64>)
        return Field.Field.Int64;
    else if constexpr (std::is_same_v<V, double>)
        return Field.Field.Double;
    else if constexpr (std::is_same_v<V, bool>)
        return Field.Field.Boolean;
    else if constexpr (std::is_same_v<V, QString>)
        return Field.Field.Text;
    else
        return Field.Field.Char;
}

// The value as the generated setter stores it.
template<class V>
V ClientFieldStored(const TClientField &Field, V Value)
{
    if constexpr (std::is_same_v<V, QString>) {
        if (Field.Flags & TClientField::UpCase)
            return TQ27CorbaObject::UpCaseFirst(Value);
    } else if constexpr (std::is_same_v<V, QChar>) {
        // UpCaseChar is called for its effect on Value itself, so this case goes on to the common
        // return.
        if (Field.Flags & TClientField::UpCase)
            TQ27CorbaObject::UpCaseChar(Value);
    }
    return Value;
}

// An enumeration reads and writes as its ordinal, as TKOVPropTraits of an enumeration does.
struct TClientEnumTraits
{
    static constexpr TTypeKind Kind = TTypeKind::tkEnumeration;
    static QString TypeName() { return QStringLiteral("Enumeration"); }
    static QVariant ToVariant(int Value) { return Value; }
    static int FromVariant(const QVariant &Value) { return VarToInt(Value); }
};

// Traits decides the kind, the default type name and the QVariant conversion, while V decides the
// member. That is how an enumeration can share the int member and still appear as tkEnumeration.
template<class V, class Traits = TKOVPropTraits<V>>
std::unique_ptr<TKOVPropInfo> ClientFieldProperty(const TClientField &Field)
{
    auto prop = std::make_unique<TKOVPropInfo>();
    prop->Name = ClientFieldName(Field);
    prop->Kind = Traits::Kind;
    prop->DeclaredTypeName = Field.TypeName ? QString::fromLatin1(Field.TypeName) : Traits::TypeName();
    // The functions below are stored in the object this points to. Moving the unique_ptr keeps the
    // address valid, but a copy of the TKOVPropInfo would still read the name from the original.
    const TKOVPropInfo *info = prop.get();
    // Two pointers fit in the function object itself: the start makes thousands of these, and each
    // capture larger than that would cost an allocation of its own.
    prop->Get = [info, &Field](const TObject *Obj) {
        const auto *self = static_cast<const TQ27CorbaObject *>(Obj);
        // CheckLoaded has to come before the member is read; a PlainGetter row skips it.
        if (!(Field.Flags & TClientField::PlainGetter))
            self->CheckLoaded(info->Name);
        return Traits::ToVariant(self->*ClientFieldMember<V>(Field));
    };
    // A sort of many objects reads texts and numbers without the variant.
    if constexpr (std::is_same_v<V, QString> || std::is_same_v<V, double> || std::is_same_v<V, int>) {
        // Makes the same load check as Get, so that both ways of reading give the same value.
        auto read = [info, &Field](const TObject *Obj) -> V {
            const auto *self = static_cast<const TQ27CorbaObject *>(Obj);
            if (!(Field.Flags & TClientField::PlainGetter))
                self->CheckLoaded(info->Name);
            return self->*ClientFieldMember<V>(Field);
        };
        KOVSetTypedGetter<V>(*prop, read);
    }
    // A read-only row leaves Set empty.
    if (!(Field.Flags & TClientField::ReadOnly))
        prop->Set = [info, &Field](TObject *Obj, const QVariant &Value) {
            auto *self = static_cast<TQ27CorbaObject *>(Obj);
            self->SetField(info->Name, self->*ClientFieldMember<V>(Field),
                ClientFieldStored<V>(Field, Traits::FromVariant(Value)));
        };
    return prop;
}

template<class V>
void AssignClientField(TQ27CorbaObject &Target, const TQ27CorbaObject &Source, const TClientField &Field)
{
    const QString name = ClientFieldName(Field);
    V TQ27CorbaObject::*const member = ClientFieldMember<V>(Field);
    // The check is made on Source, whose member is about to be read, not on Target.
    if (!(Field.Flags & TClientField::PlainGetter))
        Source.CheckLoaded(name);
    Target.SetField(name, Target.*member, ClientFieldStored<V>(Field, Source.*member));
}

// Calls Do with the field's C++ type (an enumeration's is int).
template<class F>
void ForKind(const TClientField &Field, F &&Do)
{
    // The type travels as an empty std::type_identity value, from which the caller's generic
    // lambda deduces V.
    switch (Field.Kind) {
    case TClientField::Integer:
    case TClientField::Enumeration:
        Do(std::type_identity<int>());
        break;
    case TClientField::Int64:
        Do(std::type_identity<qint64>());
        break;
    case TClientField::Double:
        Do(std::type_identity<double>());
        break;
    case TClientField::Boolean:
        Do(std::type_identity<bool>());
        break;
    case TClientField::Text:
        Do(std::type_identity<QString>());
        break;
    case TClientField::Char:
        Do(std::type_identity<QChar>());
        break;
    }
}

} // namespace

void AddClientFields(TKOVClass *Class, const TClientField *Fields, std::size_t Count)
{
    Class->ReserveProperties(qsizetype(Count));
    for (std::size_t k = 0; k < Count; ++k) {
        const TClientField &field = Fields[k];
        // ForKind would hand over plain int here, and the property would get the traits of an
        // integer, so enumerations are taken first with their own traits.
        if (field.Kind == TClientField::Enumeration)
            Class->AddProperty(ClientFieldProperty<int, TClientEnumTraits>(field));
        else
            ForKind(field,
                [Class, &field]<class V>(std::type_identity<V>) { Class->AddProperty(ClientFieldProperty<V>(field)); });
    }
}

void TQ27CorbaObject::AssignFields(const TQ27CorbaObject &Source, const TClientField *Fields, std::size_t Count)
{
    for (std::size_t k = 0; k < Count; ++k) {
        const TClientField &field = Fields[k];
        // Either flag is enough to skip the row. Enumerations need no branch of their own here,
        // since only the int is copied.
        if (!(field.Flags & (TClientField::ReadOnly | TClientField::NotAssigned)))
            ForKind(field, [this, &Source, &field]<class V>(std::type_identity<V>) {
                AssignClientField<V>(*this, Source, field);
            });
    }
}
