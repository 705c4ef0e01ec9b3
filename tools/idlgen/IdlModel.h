#pragma once

// The parsed form of an IDL file and the modules it imports.

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace idl {

struct TDecl;
struct TModule;

struct TLocation
{
    std::string File;
    int Line = 0;
};

class EIdlError : public std::runtime_error
{
public:
    EIdlError(const TLocation &Where, const std::string &What)
        : std::runtime_error(Where.File + ":" + std::to_string(Where.Line) + ": " + What)
    { }
};

struct TAnnotation
{
    std::string Name;
    std::vector<std::string> Args;
    TLocation Where;
};

struct TAnnotated
{
    std::vector<TAnnotation> Annotations;
    bool Has(const std::string &Name) const;
    const TAnnotation *Find(const std::string &Name) const;
};

enum class TBuiltin { None, Long, LongLong, Double, Boolean, String, WString, Char, Octet, Interval, Void };

struct TTypeRef
{
    TBuiltin Builtin = TBuiltin::None;
    std::string Name; // a named type as written (maybe qualified with dots)
    std::unique_ptr<TTypeRef> Element; // sequence<element>
    const TDecl *Decl = nullptr; // resolved named type
    TLocation Where;
};

struct TMember : TAnnotated
{
    std::string Name;
    std::string Key; // JSON key
    TTypeRef Type;
    bool Secret = false;
    bool ServerSets = false; // a save stores another value than the one sent
    TLocation Where;
    // The client object's view of the member (see idl/README.md, "Client objects").
    std::string Property; // the property name; empty when the client object does not carry it
    bool Date = false; // held as a TKOVDate
    bool UpCase = false; // the setter stores the first character upper-cased
    bool OwnSetter = false; // the class writes the setter itself
    std::string TypeName; // the property's type name in the class record, when not its C++ type's
    bool ReadOnly = false; // no setter: a read-only property that Assign leaves alone
    bool NotAssigned = false; // Assign leaves it alone
    bool OwnGetter = false; // the class writes the getter itself
    bool RefGetter = false; // a sequence's getter on a non-const object hands out the field to write
    bool ZeroForNull = false; // sent as 0 when it holds the empty value; the field keeps it
    std::string Typed; // a long held as another typed value than a date: "TKOVTime", "TKOVSENumber"
    std::string EmptyAs; // the wire value of the empty date, when it is not 0
    std::string LoadAs; // the function of the class that converts the value read into the field's
    std::string Relation; // the class of the object a text member holds the id of, held as an association
    std::string SendAs; // the function of the class that converts the field into the value sent
    bool Lazy = false; // a date made on first use
    bool Rare = false; // a text held in a block the object makes when one of them first gets a value
};

enum class TDirection { In, Out, InOut };

struct TParam : TAnnotated
{
    std::string Name;
    TDirection Direction = TDirection::In;
    TTypeRef Type;
    bool Secret = false;
    bool ServerSets = false; // a save stores another value than the one sent
    TLocation Where;
};

struct TOperation : TAnnotated
{
    std::string Name;
    TTypeRef Result; // TBuiltin::Void for none
    std::vector<TParam> Params;
    unsigned Policy = 0;
    bool SecretResult = false;
    TLocation Where;
};

enum class TDeclKind { Struct, Enum, Typedef, Interface, Exception };

struct TDecl : TAnnotated
{
    TDeclKind Kind = TDeclKind::Struct;
    std::string Name;
    TModule *Module = nullptr;
    TLocation Where;
    std::vector<TMember> Members; // Struct, Exception
    std::vector<std::string> Enumerators; // Enum
    TTypeRef Aliased; // Typedef
    std::vector<TOperation> Operations; // Interface
    unsigned Policy = 0; // Interface
    // Struct: the client class that mirrors it ("@client"), empty for none, and its property order.
    std::string ClientClass;
    std::vector<std::string> ClientProperties;
    bool OwnAssign = false;
    bool OwnCopyState = false;
    bool OnlySent = false; // CopyState builds values and reads none
    bool OnlyReceived = false; // CopyState reads values and builds none
    bool AfterLoad = false; // CopyState calls the class's AfterLoad() once the members are read
    bool BeforeSend = false; // CopyState calls the class's BeforeSend() before the members are written
    std::vector<std::string> ClientIncludes; // headers the class's own properties need in its class record
    std::string ClientFolder; // the module folder of the client class when not the structure's module
    std::string ServerName; // the server's class name when not <package>.server.<structure>
    // "@load": typed members load with tracking on, each with its change hooks; all members load in wire
    // order; the typed ones load after the others; all members load in the order of @properties.
    bool TrackedLoad = false;
    bool WireOrderLoad = false;
    bool TypedLastLoad = false;
    bool PropertyOrderLoad = false;
    bool PlainGetters = false; // getters read the fields without completing a partial load
    bool OwnTypedLoad = false; // the class loads typed values of its own from the value, after the typed members
    bool PlainClass = false; // the class has no behaviour: the generator writes all of it into the "_co" unit
    bool TypedFlags = false; // SaveObject sets the "...Tastet" flags of the properties an edit session changed
};

// A named constant of the interface unit: a long or a string.
struct TConstant
{
    std::string Name;
    TBuiltin Type = TBuiltin::Long;
    std::string Value; // the digits, or the text
    TLocation Where;
};

struct TModule : TAnnotated
{
    std::string Package; // "dk.kov.vobel.corbafw"
    std::string Ns; // "corbafw"
    std::string Unit; // "dk_kov_vobel_corbafw"
    std::string File;
    unsigned Policy = 0;
    std::vector<TModule *> Imports;
    std::vector<std::unique_ptr<TDecl>> Decls;
    std::map<std::string, TDecl *> ByName;
    std::vector<TConstant> Constants; // in declaration order
};

// Read policy flags (the runtime's TWireReadPolicy).
constexpr unsigned kNullAsEmpty = 1;
constexpr unsigned kStrictKinds = 2;
constexpr unsigned kRequireChar = 4;
constexpr unsigned kRequireResult = 16;
constexpr unsigned kRequireId = 32;

// The read-policy annotations, allowed on a module, an interface or an operation: the annotation, its
// flag and the runtime's name of that flag.
struct TPolicyAnnotation
{
    const char *Annotation;
    unsigned Flag;
    const char *RuntimeName;
};
inline constexpr TPolicyAnnotation kPolicyAnnotations[] = {
    {"nullAsEmpty", kNullAsEmpty, "rpNullAsEmpty"},
    {"strictKinds", kStrictKinds, "rpStrictKinds"},
    {"requireChar", kRequireChar, "rpRequireChar"},
    {"requireResult", kRequireResult, "rpRequireResult"},
    {"requireId", kRequireId, "rpRequireId"},
};

// Parses a file and, through its imports, the modules it uses (found as <folder>/<last part>.idl in the
// first of the import folders that has it).
class TParser
{
public:
    explicit TParser(std::vector<std::string> ImportDirs);
    TModule &Load(const std::string &Path);

private:
    TModule &LoadImport(const std::string &Package, const TLocation &Where);
    void Resolve(TModule &Module);
    void ResolveType(TModule &Module, TTypeRef &Type, const std::vector<const TDecl *> *TypedefsSoFar = nullptr);

    std::vector<std::string> FImportDirs;
    std::vector<std::unique_ptr<TModule>> FModules;
    std::map<std::string, TModule *> FByPackage;
    std::vector<std::string> FLoading;
};

// A structure or an exception: a declaration with members and a value class of its own.
inline bool IsRecord(const TDecl &Decl)
{
    return Decl.Kind == TDeclKind::Struct || Decl.Kind == TDeclKind::Exception;
}

// The units idlgen writes for a module.
struct TUnits
{
    bool Interfaces = false; // "_i": value classes, enumerations, descriptors
    bool Stubs = false; // "_c": the client's stubs and its table of exception classes
    bool Skeletons = false; // "_s": the stand-in server's skeletons
    bool ClientObjects = false; // "_co": the members of the client objects that mirror structures
    // The number of source files of "_i", "_c" and "_co": <unit>_i.cpp, <unit>_i_2.cpp, ... The build
    // counts them from the IDL; the declarations are spread over them by weight.
    std::size_t InterfaceParts = 1;
    std::size_t StubParts = 1;
    std::size_t ClientObjectParts = 1;
};

// Writes the units of a module into outDir. A file whose text is unchanged is not touched; a part of a
// written unit beyond its number of parts is deleted.
void Emit(const TModule &Module, const std::string &OutDir, const TUnits &Units);

} // namespace idl
