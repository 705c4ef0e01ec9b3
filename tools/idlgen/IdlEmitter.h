#pragma once

// What the files of the emitter share: the writer of a module's units (TUnitWriter), one file per unit it
// writes, the spelling of names and includes, and the spreading of a source over parts (TPartItem).

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "IdlModel.h"

namespace idl {

// A name as C++ takes it: a keyword gets a trailing underscore.
std::string Ident(const std::string &Name);
std::string UpperFirst(std::string Name);
// A C++ string literal of the text.
std::string Quote(const std::string &Text);
// The type a typedef stands for, through every alias.
const TTypeRef &Resolved(const TTypeRef &Type);
// Passed by value as an in parameter, returned by value from a getter.
bool IsSmall(const TTypeRef &Type);
bool HasExceptions(const TModule &Module);
std::string IncludeOf(const TModule &Module, const char *Suffix);
std::string Banner(const TModule &Module);
// The path of a declaration's own header below its module's folder: i/<name>.h for a value class or an
// abstract interface.
std::string OwnHeader(const TDecl &Decl);
std::string IncludeOwn(const TDecl &Decl, const std::string &Path);

// A part of a unit's source: items in the order of the IDL, each with its weight and the text it writes.
struct TPartItem
{
    std::size_t Weight;
    std::function<void(std::ostream &)> Write;
};

// Spreads the items over Parts files in their order: no part weighs more than it must (the least cap with
// which the items fit), and within that each part takes about an even share of what is left, an item going
// to the part its middle falls into; every part gets an item while there are enough. Answers each item's part.
std::vector<std::size_t> SpreadOverParts(const std::vector<TPartItem> &Items, std::size_t Parts);

// The weights of the items of the parts, as measured in the sanitizer build: a value class's compile time
// is mostly its own (its list, shared pointer and destructor code); a client class takes the compile time
// of about 19 of its members (most of them a line of its table of fields) and the text of about 8, and a
// dozen keeps a part within both; an operation compiles at almost no cost, but its parameter table and its
// line of the table of operations take room. q27_generate_interfaces counts the same weights from the IDL when it
// decides the number of parts.
constexpr std::size_t kRecordWeight = 30; // plus 1 per member
constexpr std::size_t kClientClassWeight = 12; // plus 1 per member

class TUnitWriter
{
public:
    explicit TUnitWriter(const TModule &Module)
        : FModule(Module)
    { }

    // The "_i" unit: value classes, enumerations and the wire's tables (IdlEmitterWire.cpp).
    std::vector<std::pair<std::string, std::string>> Headers();
    std::string DeclHeader();
    std::string RecordHeader(const TDecl &Record);
    std::string InterfaceHeader(const TDecl &Interface);
    std::vector<std::string> Source(std::size_t Parts);
    void WriteEnum(std::ostream &Body, const TDecl &Enum);
    void WriteRecord(std::ostream &Body, const TDecl &Record);
    void WriteParams(std::ostream &Body, const TDecl &Interface, const TOperation &Operation, bool Extern);
    void WriteOperations(std::ostream &Body, const TDecl &Interface);
    // The "_c" unit: the client's stubs (IdlEmitterStubs.cpp).
    std::vector<std::pair<std::string, std::string>> StubHeaders();
    std::vector<std::string> StubSource(std::size_t Parts);
    void WriteStub(std::ostream &Body, const TDecl &Interface, std::size_t Slot);
    // The "_s" unit: the stand-in's skeletons (IdlEmitterSkeletons.cpp).
    std::string SkeletonHeader();
    std::string SkeletonSource();
    // The "_co" unit: the client objects' generated members (IdlEmitterClientObjects.cpp).
    std::vector<std::pair<std::string, std::string>> ClientHeaders();
    std::vector<std::string> ClientSource(std::size_t Parts);

private:
    // The name of a declaration as written inside this module's namespace.
    std::string Qualified(const TDecl &Decl, const std::string &Name) const
    {
        return "::" + Decl.Module->Ns + "::" + Name;
    }

    // The C++ spelling of types and signatures, which every unit shares (IdlEmitter.cpp).
    std::string CppType(const TTypeRef &Type) const;
    std::string ParamType(const TParam &Param) const;
    std::string Signature(const TOperation &Operation, const std::string &Prefix) const;
    // A type's descriptor in the wire's tables, and whether its values carry secrets (IdlEmitterWire.cpp).
    std::string Desc(const TTypeRef &Type);
    bool Secrets(const TTypeRef &Type) const;
    bool StructSecrets(const TDecl &Decl) const;

    const TModule &FModule;
    std::vector<std::string> FAnonymous; // definitions of sequence descriptors this unit makes
    std::map<std::string, std::string> FAnonymousByType;
};

} // namespace idl
