#pragma once

// Descriptors of server interfaces and their operations, generated from the IDL: what a request of an
// operation carries in "args" and what its answer carries in "returnValue" and "returnOutparameters".
// The client's stub routine and the stand-in server read the same descriptors.

#include <cstddef>
#include <string_view>

struct TWireType;
struct TWireInterface;

enum class TWireDirection : unsigned char { In, Out, InOut };

// How an answer is read where the facades differ. The default: JSON null where a value is read fails
// the call; a value of another JSON kind is converted where it can be (a numeric text to a number, a
// number to text, a number to a boolean); an empty or absent character reads as U+0000.
enum TWireReadPolicy : unsigned {
    rpDefault = 0,
    // JSON null reads like an absent member; a null item array of a sequence result is empty.
    rpNullAsEmpty = 1,
    // A value of another JSON kind than the declared type fails the call.
    rpStrictKinds = 2,
    // An absent or empty character fails the call.
    rpRequireChar = 4,
    // An absent enumeration reads as ordinal 0 (the members of a server exception).
    rpAbsentEnumAsZero = 8,
    // An answer without "returnValue" fails the call, also where the result is no sequence.
    rpRequireResult = 16,
    // The result structure (each item of a sequence result) must carry its "id" member: a save whose
    // answer may name a deleted object by an empty id tells it apart from an answer that lost the id.
    rpRequireId = 32,
};

struct TWireParam
{
    std::string_view Name;
    const TWireType *Type;
    TWireDirection Direction;
    bool Secret; // masked in the debug log and the failure report
};

struct TWireOperation
{
    const TWireInterface *Interface;
    std::string_view Name; // "methodName"
    const TWireParam *Params;
    std::size_t ParamCount;
    const TWireType *Result; // null for an operation without a result
    unsigned Policy; // TWireReadPolicy flags
    bool SecretResult;
    bool HasSecrets; // a parameter, the result or a member reached through them is secret
};

struct TWireInterface
{
    std::string_view Name; // "facadeClassName", e.g. "dk.kov.vobel.corbafw.SessionBroker"
    std::string_view ShortName; // the last dotted part, used in log lines
    const TWireOperation *Operations; // in slot order
    std::size_t OperationCount;
};

// A server exception: the "cName" that names it in an answer's "exception" member and the type of the
// record that holds its members (a structure type).
struct TWireException
{
    std::string_view Name;
    const TWireType *Type;
};

namespace Wire {

// The operation of an interface with the given name; null when there is none.
const TWireOperation *FindOperation(const TWireInterface &Iface, std::string_view Name);

} // namespace Wire
