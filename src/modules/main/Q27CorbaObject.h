#pragma once

// Base of every client object that mirrors one server structure (T<X>StateCO): the empty-value
// conventions shared with the server, Danish upper-casing of code letters, a change filter that keeps
// writes which change nothing out of the edit log, and the CSV hooks of list classes.

#include <cstddef>
#include <memory>
#include <type_traits>

#include <QChar>
#include <QString>
#include <QVariant>

#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27LazyValue.h"

class TKOVAssociation;
class TKOVClass;
class TKOVDate;
class TKOVSENumber;
class TKOVTime;
struct TClientField;
struct TWireType;

// The members a client class has from its IDL structure (generated into interfaces/<module>/..._co.h),
// declared in the class body right after KOV_CLASS.
#define Q27_CLIENT_MEMBERS(Cls) Q27_CLIENT_MEMBERS_##Cls

// A generated member of a client class: its JSON key, its property and how the class holds it.
struct TClientMember
{
    const char *Key;
    const char *Property;
    bool Date;
    bool UpCase;
    bool Time; // held as a TKOVTime
    bool Typed; // held as a typed value (a date, a time, an SE number)
    bool Assigned; // Assign copies it
    bool Published; // in the class record, showing the value as it travels (no relation)
    bool Held; // a structure or sequence of structures, held as its values and not published
};

// The generated members of a client class, so that a test can go through all of them.
struct TClientClassMembers
{
    const TKOVClass *(*Class)();
    const TWireType *Type; // the structure's
    const TClientMember *Members;
    std::size_t Count;
    bool Sent; // CopyState builds values
    bool Received; // CopyState reads values
    const QString *ServerName; // the class name the server knows the structure by
    const char *Folder; // the module folder of a class that lives in another module's folder; null otherwise
};

// Registers the classes of a module's table (ClientClasses[] of its "_co" unit) with the framework and
// under their server class names, in table order: those in the module's own folder, or with Folder those
// that live in that module folder.
void RegisterClientClasses(const TClientClassMembers *Classes, std::size_t Count, const char *Folder = nullptr);

class TQ27CorbaObject : public TKOVCorbaObject
{
    KOV_CLASS(TQ27CorbaObject, TKOVCorbaObject)

public:
    // The values that mean "empty" on the wire.
    static constexpr int NullInt = -2147483647; // 0x80000001
    static constexpr qint64 NullInt64 = -2147483647;
    static constexpr double NullFloat = -1e125;

    TQ27CorbaObject();

    // Change filter: a write inside an edit session that leaves an integer, character, floating-point
    // or text property as it was leaves no entry in the edit log.
    void OnPreSetProperty(const QString &Name) override;
    void OnPostSetProperty(const QString &Name) override;

    // CSV export of list classes: empty here; lines are ";"-separated, amounts "%.2f".
    virtual QString GetCsvHeader();
    virtual QString GetCsvLine();

    // Empty-value conversions: ...FromNull when reading a server value, ...ToNull when writing one.
    static int IntFromNull(int Value) { return Value == NullInt ? 0 : Value; }
    static int IntFromNullDefault(int Value, int Default) { return Value == NullInt ? Default : Value; }
    static int IntToNull(int Value) { return Value == 0 ? NullInt : Value; }
    static int IntToNullWhen(int Value, int EmptyValue) { return Value == EmptyValue ? NullInt : Value; }
    static qint64 Int64FromNull(qint64 Value) { return Value == NullInt64 ? 0 : Value; }
    static qint64 Int64ToNull(qint64 Value) { return Value == 0 ? NullInt64 : Value; }
    static double FloatFromNull(double Value) { return Value == NullFloat ? 0.0 : Value; }
    static double FloatToNull(double Value) { return Value == 0.0 ? NullFloat : Value; }
    // A time for a server value: the empty time travels as 0 like an empty date, whichever marker
    // (-1 or 0) the time class holds for it; a null time also gives 0.
    static int TimeToServer(const TKOVTime *Time);

    // a-z and å, æ, ø to upper case; every other character stays as it is.
    static void UpCaseChar(QChar &Ch);
    // The text with its first character upper-cased by UpCaseChar, as code-letter setters store it.
    static QString UpCaseFirst(const QString &Text);
    // Clears the object's error when it holds one.
    static void ClearError(TKOVForretningsKlasse *Obj);
    // Getters call it first: completes a partially loaded object unless it holds Name.
    void CheckLoaded(const QString &Name) const { const_cast<TQ27CorbaObject *>(this)->CheckPartialLoad(Name); }
    // The field of property Name, after CheckLoaded: the whole body of most getters.
    template<class V>
    const V &Loaded(const QString &Name, const V &Field) const
    {
        CheckLoaded(Name);
        return Field;
    }

protected:
    ~TQ27CorbaObject() override;

    // The field of a generated date member; it deletes out of line, so a header need not know TKOVDate.
    struct TDateDelete
    {
        void operator()(TKOVDate *Date) const;
    };
    using TDateField = std::unique_ptr<TKOVDate, TDateDelete>;
    TDateField NewDate(const QString &Name);
    // The same for the other typed values a generated member may be held as.
    struct TTypedDelete
    {
        void operator()(TKOVTime *Value) const;
        void operator()(TKOVSENumber *Value) const;
    };
    template<class T>
    using TTypedField = std::unique_ptr<T, TTypedDelete>;
    TTypedField<TKOVTime> NewTime(const QString &Name);
    TTypedField<TKOVSENumber> NewSENumber(const QString &Name);
    // The association of a generated relation member; the object's list of associations owns it.
    TKOVAssociation *NewAssociation(const QString &Name);
    // Assign of the generated members of a table (TClientField) that Assign copies, in table order.
    void AssignFields(const TQ27CorbaObject &Source, const TClientField *Fields, std::size_t Count);

private:
    // True when writes of the property are compared by the change filter.
    bool IsFilteredProperty(const QString &Name) const;

    QVariant FOldValue;
    int FLogCount = 0;
};

// A generated member of a number, boolean, text, character or enumeration that the class record publishes
// straight from its field: one routine over the class's table (ClientFields[] of its "_co" unit) makes the
// properties and Assign copies them, instead of code per member and class. A property so made behaves as
// the generated getter and setter: reading completes a partial load first unless the class's getters read
// plainly, writing goes through SetField, upper-cased for @upcase.
struct TClientField
{
    enum TKind : unsigned char { Integer, Int64, Double, Boolean, Text, Char, Enumeration };
    enum TFlag : unsigned char { ReadOnly = 1, UpCase = 2, PlainGetter = 4, NotAssigned = 8, Enum = 16 };
    union TField
    {
        int TQ27CorbaObject::*Integer;
        qint64 TQ27CorbaObject::*Int64;
        double TQ27CorbaObject::*Double;
        bool TQ27CorbaObject::*Boolean;
        QString TQ27CorbaObject::*Text;
        QChar TQ27CorbaObject::*Char;
    };

    // An enumeration is held as its int (Flags with Enum).
    template<class T, class V>
    constexpr TClientField(const char16_t *Name, V T::*Member, unsigned char Flags = 0, const char *TypeName = nullptr)
        : Name(Name)
        , TypeName(TypeName)
        , Kind(KindOf<V>(Flags))
        , Flags(Flags)
        , Field(FieldOf<V>(static_cast<V TQ27CorbaObject::*>(Member)))
    { }

    const char16_t *Name; // the property's
    const char *TypeName; // the class record's type name when not the kind's, else null
    TKind Kind;
    unsigned char Flags;
    TField Field;

private:
    template<class V>
    static constexpr TKind KindOf(unsigned char Flags)
    {
        if constexpr (std::is_same_v<V, int>)
            return Flags & Enum ? Enumeration : Integer;
        else if constexpr (std::is_same_v<V, qint64>)
            return Int64;
        else if constexpr (std::is_same_v<V, double>)
            return Double;
        else if constexpr (std::is_same_v<V, bool>)
            return Boolean;
        else if constexpr (std::is_same_v<V, QString>)
            return Text;
        else
            return Char;
    }

    template<class V>
    static constexpr TField FieldOf(V TQ27CorbaObject::*Member)
    {
        if constexpr (std::is_same_v<V, int>)
            return {.Integer = Member};
        else if constexpr (std::is_same_v<V, qint64>)
            return {.Int64 = Member};
        else if constexpr (std::is_same_v<V, double>)
            return {.Double = Member};
        else if constexpr (std::is_same_v<V, bool>)
            return {.Boolean = Member};
        else if constexpr (std::is_same_v<V, QString>)
            return {.Text = Member};
        else
            return {.Char = Member};
    }
};

// Adds the properties of a table of generated members to a class record, in table order (through
// TKOVClassBuilder::Properties).
void AddClientFields(TKOVClass *Class, const TClientField *Fields, std::size_t Count);
