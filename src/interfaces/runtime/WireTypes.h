#pragma once

// Type descriptors of the server interfaces. Every IDL type has one constant descriptor that tells the
// shared encode/decode routines how the value travels and how its C++ storage is reached; generated
// value classes add their member tables. All descriptors are constant-initialised, so they may refer to
// each other across translation units without start-up order concerns.

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

class TValueState;

enum class TWireKind : unsigned char {
    Long, // int
    LongLong, // qint64
    Double, // double
    Boolean, // bool
    String, // QString, 8-bit (Windows-1252) text on the wire
    WString, // QString, UTF-16 text unchanged
    Char, // QChar
    Octets, // QByteArray, Base64 text on the wire
    Interval, // Wire::Interval, a pair of longs as a two-element array
    Enum, // enum class X : int, {"value": ordinal}
    Struct, // std::shared_ptr<TX>, an object of members
    Sequence, // QList<T>, a plain array (two-element array as a result or out parameter)
    Interface // std::shared_ptr<I> of a local stub; nothing travels
};

struct TWireType;

struct TWireMember
{
    std::string_view Key; // the JSON key, also the member's IDL name unless annotated otherwise
    const TWireType *Type;
    void *(*Field)(TValueState *);
    bool Secret; // masked in the debug log and the failure report
    // The server stores its own value of it on a save (a number, a text or a date of its own, the value rewritten):
    // a read-back of a lost answer does not look for it as sent.
    bool ServerSets;
};

struct TWireStruct
{
    std::string_view Name; // the IDL structure name, e.g. "ProduktionsgrenState"
    const TWireMember *Members;
    std::size_t MemberCount;
    // Make a new value object, store it in a std::shared_ptr<T> slot and answer it.
    TValueState *(*CreateInSlot)(void *Slot);
    // The value object held by a slot; null when the slot is empty.
    const TValueState *(*SlotValue)(const void *Slot);
    // A value object whose members are all empty (written in place of an absent structure).
    const TValueState *(*EmptyValue)();
    bool HasSecrets; // a member, or a member of a member, is secret
};

struct TWireEnum
{
    std::string_view Name;
    const std::string_view *Names; // enumerator names in ordinal order; none for enums without names
    std::size_t Count;
};

struct TWireType
{
    TWireKind Kind;
    std::string_view Name;
    const TWireType *Element; // Sequence
    const TWireStruct *Struct; // Struct
    const TWireEnum *Enum; // Enum
    // Storage of the C++ type: a new default value on the heap, and its release.
    void *(*Create)();
    void (*Destroy)(void *);
    // Sequence: size, resize (answering the element storage), element storage, element size.
    qsizetype (*SeqSize)(const void *);
    void *(*SeqResize)(void *, qsizetype);
    const void *(*SeqData)(const void *);
    std::size_t ElementSize;
    // Enum: ordinal of the value and back.
    int (*EnumGet)(const void *);
    void (*EnumSet)(void *, int);
    bool HasSecrets; // a structure reached through this type carries a secret member
    // Exchanges two values of the C++ type.
    void (*Swap)(void *, void *);
    // Sequence: appends a default element and answers its storage (valid until the next append).
    void *(*SeqAppend)(void *);
    // Sequence: moves the elements of Count other sequences, in their order, to the end of the first.
    void (*SeqJoin)(void *, void *const *, std::size_t);
};

namespace Wire {

// The IDL type Interval: a fixed pair of longs.
using Interval = std::array<int, 2>;

template<class T>
void *CreateValue()
{
    return new T();
}

template<class T>
void DestroyValue(void *P)
{
    delete static_cast<T *>(P);
}

template<class L>
qsizetype SequenceSize(const void *List)
{
    return static_cast<const L *>(List)->size();
}

template<class L>
void *SequenceResize(void *List, qsizetype N)
{
    auto *l = static_cast<L *>(List);
    l->clear();
    l->resize(N);
    return l->data();
}

template<class L>
const void *SequenceData(const void *List)
{
    return static_cast<const L *>(List)->constData();
}

template<class L>
void *SequenceAppend(void *List)
{
    auto *l = static_cast<L *>(List);
    // Most sequences of an answer are short: room for a few at once, then doubling.
    if (l->size() == l->capacity())
        l->reserve(l->size() < 4 ? 4 : 2 * l->size());
    return &l->emplace_back();
}

template<class L>
void SequenceJoin(void *List, void *const *Runs, std::size_t Count)
{
    auto *l = static_cast<L *>(List);
    qsizetype size = l->size();
    for (std::size_t k = 0; k < Count; ++k)
        size += static_cast<const L *>(Runs[k])->size();
    // Room besides for the elements that follow the runs.
    l->reserve(size + size / 8);
    for (std::size_t k = 0; k < Count; ++k) {
        auto *run = static_cast<L *>(Runs[k]);
        for (auto &element : *run)
            l->push_back(std::move(element));
        run->clear();
    }
}

template<class T>
void SwapValues(void *A, void *B)
{
    using std::swap;
    swap(*static_cast<T *>(A), *static_cast<T *>(B));
}

template<class E>
int EnumOrdinal(const void *P)
{
    return static_cast<int>(*static_cast<const E *>(P));
}

template<class E>
void SetEnumOrdinal(void *P, int Ordinal)
{
    *static_cast<E *>(P) = static_cast<E>(Ordinal);
}

template<class T>
TValueState *CreateStructInSlot(void *Slot)
{
    auto value = std::make_shared<T>();
    T *raw = value.get();
    *static_cast<std::shared_ptr<T> *>(Slot) = std::move(value);
    return raw;
}

template<class T>
const TValueState *StructSlotValue(const void *Slot)
{
    return static_cast<const std::shared_ptr<T> *>(Slot)->get();
}

template<class T>
const TValueState *EmptyStructValue()
{
    static const T empty{};
    return &empty;
}

template<class T>
constexpr TWireType ScalarType(TWireKind Kind, std::string_view Name)
{
    return {Kind, Name, nullptr, nullptr, nullptr, &CreateValue<T>, &DestroyValue<T>, nullptr, nullptr, nullptr, 0,
        nullptr, nullptr, false, &SwapValues<T>, nullptr, nullptr};
}

template<class L>
constexpr TWireType SequenceType(std::string_view Name, const TWireType *Element, bool HasSecrets)
{
    return {TWireKind::Sequence, Name, Element, nullptr, nullptr, &CreateValue<L>, &DestroyValue<L>, &SequenceSize<L>,
        &SequenceResize<L>, &SequenceData<L>, sizeof(typename L::value_type), nullptr, nullptr, HasSecrets,
        &SwapValues<L>, &SequenceAppend<L>, &SequenceJoin<L>};
}

template<class E>
constexpr TWireType EnumType(std::string_view Name, const TWireEnum *Desc)
{
    return {TWireKind::Enum, Name, nullptr, nullptr, Desc, &CreateValue<E>, &DestroyValue<E>, nullptr, nullptr, nullptr,
        0, &EnumOrdinal<E>, &SetEnumOrdinal<E>, false, &SwapValues<E>, nullptr, nullptr};
}

template<class T>
constexpr TWireType StructType(std::string_view Name, const TWireStruct *Desc, bool HasSecrets)
{
    using Slot = std::shared_ptr<T>;
    return {TWireKind::Struct, Name, nullptr, Desc, nullptr, &CreateValue<Slot>, &DestroyValue<Slot>, nullptr, nullptr,
        nullptr, 0, nullptr, nullptr, HasSecrets, &SwapValues<Slot>, nullptr, nullptr};
}

template<class I>
constexpr TWireType InterfaceType(std::string_view Name)
{
    using Ref = std::shared_ptr<I>;
    return {TWireKind::Interface, Name, nullptr, nullptr, nullptr, &CreateValue<Ref>, &DestroyValue<Ref>, nullptr,
        nullptr, nullptr, 0, nullptr, nullptr, false, &SwapValues<Ref>, nullptr, nullptr};
}

// The built-in types and the sequences of them.
extern const TWireType LongType;
extern const TWireType LongLongType;
extern const TWireType DoubleType;
extern const TWireType BooleanType;
extern const TWireType StringType;
extern const TWireType WStringType;
extern const TWireType CharType;
extern const TWireType OctetsType;
extern const TWireType IntervalType;

extern const TWireType LongSequenceType; // QList<int>
extern const TWireType LongLongSequenceType; // QList<qint64>
extern const TWireType DoubleSequenceType; // QList<double>
extern const TWireType BooleanSequenceType; // QList<bool>
extern const TWireType StringSequenceType; // QList<QString>
extern const TWireType WStringSequenceType; // QList<QString>
extern const TWireType CharSequenceType; // QList<QChar>
extern const TWireType OctetsSequenceType; // QList<QByteArray>
extern const TWireType IntervalSequenceType; // QList<Interval>

} // namespace Wire
