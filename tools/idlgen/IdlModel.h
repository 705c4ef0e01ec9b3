#pragma once

// The parsed form of an IDL file and the modules it imports.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace idl {

struct Decl;
struct Module;

struct Location
{
    std::string file;
    int line = 0;
};

class Error : public std::runtime_error
{
public:
    Error(const Location &where, const std::string &what)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + what)
    { }
};

struct Annotation
{
    std::string name;
    std::vector<std::string> args;
    Location where;
};

struct Annotated
{
    std::vector<Annotation> annotations;
    bool Has(const std::string &name) const;
    const Annotation *Find(const std::string &name) const;
};

enum class Builtin { None, Long, LongLong, Double, Boolean, String, WString, Char, Octet, Interval, Void };

struct TypeRef
{
    Builtin builtin = Builtin::None;
    std::string name; // a named type as written (maybe qualified with dots)
    std::unique_ptr<TypeRef> element; // sequence<element>
    const Decl *decl = nullptr; // resolved named type
    Location where;
};

struct Member : Annotated
{
    std::string name;
    std::string key; // JSON key
    TypeRef type;
    bool secret = false;
    Location where;
};

enum class Direction { In, Out, InOut };

struct Param : Annotated
{
    std::string name;
    Direction direction = Direction::In;
    TypeRef type;
    bool secret = false;
    Location where;
};

struct Operation : Annotated
{
    std::string name;
    TypeRef result; // Builtin::Void for none
    std::vector<Param> params;
    unsigned policy = 0;
    bool secretResult = false;
    Location where;
};

enum class DeclKind { Struct, Enum, Typedef, Interface, Exception };

struct Decl : Annotated
{
    DeclKind kind = DeclKind::Struct;
    std::string name;
    Module *module = nullptr;
    Location where;
    std::vector<Member> members; // Struct, Exception
    std::vector<std::string> enumerators; // Enum
    TypeRef aliased; // Typedef
    std::vector<Operation> operations; // Interface
    unsigned policy = 0; // Interface
};

struct Module : Annotated
{
    std::string package; // "dk.kov.vobel.corbafw"
    std::string ns; // "corbafw"
    std::string unit; // "dk_kov_vobel_corbafw"
    std::string file;
    unsigned policy = 0;
    std::vector<Module *> imports;
    std::vector<std::unique_ptr<Decl>> decls;
    std::map<std::string, Decl *> byName;
};

// Read policy flags (the runtime's TWireReadPolicy).
constexpr unsigned kNullAsEmpty = 1;
constexpr unsigned kStrictKinds = 2;
constexpr unsigned kRequireChar = 4;

// Parses a file and, through its imports, the modules it uses (found as <folder>/<last part>.idl in the
// first of the import folders that has it).
class Parser
{
public:
    explicit Parser(std::vector<std::string> importDirs);
    Module &Load(const std::string &path);

private:
    Module &LoadImport(const std::string &package, const Location &where);
    void Resolve(Module &module);
    void ResolveType(Module &module, TypeRef &type, const std::vector<const Decl *> *typedefsSoFar = nullptr);

    std::vector<std::string> FImportDirs;
    std::vector<std::unique_ptr<Module>> FModules;
    std::map<std::string, Module *> FByPackage;
    std::vector<std::string> FLoading;
};

// A structure or an exception: a declaration with members and a value class of its own.
inline bool IsRecord(const Decl &decl)
{
    return decl.kind == DeclKind::Struct || decl.kind == DeclKind::Exception;
}

// The units idlgen writes for a module.
struct Units
{
    bool interfaces = false; // "_i": value classes, enumerations, descriptors
    bool stubs = false; // "_c": the client's stubs and its table of exception classes
    bool skeletons = false; // "_s": the stand-in server's skeletons
};

// Writes the units of a module into outDir. A file whose text is unchanged is not touched.
void Emit(const Module &module, const std::string &outDir, const Units &units);

} // namespace idl
