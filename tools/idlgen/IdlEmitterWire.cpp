/*
 * Builds the text of a module's C++ wire declarations and descriptor tables from its parsed IDL;
 * the functions return or stream text and write no file themselves. Headers assembles the
 * declarations header, the "_i" header and a header for each value class and interface, while
 * Source produces the definitions, spread over a number of parts. Both sides derive the same names
 * from the same declarations, so a change to a name or to a condition that leaves out a table has
 * to be made on both. Source queues writers with weights and runs them part by part; the writers
 * ask Desc for type descriptors, and Desc collects in FAnonymous and FAnonymousByType the extra
 * descriptors that the current part must define ahead of its body.
 */
#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "IdlEmitter.h"

namespace idl {

namespace {

// Names the generated classes use themselves.
const std::set<std::string> kReservedMembers
    = {"Struct", "WireType", "WireArrayType", "Members", "WireStruct", "WireException"};

// Turns the flag bits into a C++ expression, in the order of kPolicyAnnotations. Policy 5 (1 and
// 4) gives "rpNullAsEmpty | rpRequireChar", and 0 gives "rpDefault". A bit without a row in the
// table is dropped, so a new flag needs a row there before it reaches the generated code.
std::string PolicyText(unsigned Policy)
{
    std::string text;
    for (const TPolicyAnnotation &p : kPolicyAnnotations)
        if (Policy & p.Flag)
            text += (text.empty() ? "" : " | ") + std::string(p.RuntimeName);
    return text.empty() ? "rpDefault" : text;
}

// True for a sequence whose element resolves to octet, not for a bare octet. Both levels go
// through Resolved, so a typedef on either one makes no difference.
bool IsOctets(const TTypeRef &Type)
{
    const TTypeRef &r = Resolved(Type);
    return r.Element && Resolved(*r.Element).Builtin == TBuiltin::Octet;
}

// Spells a type as the IDL does, for the names in descriptors and for error texts. It does not
// resolve, so a typedef keeps its own name, even inside "sequence<...>". A type with neither an
// element nor a builtin must have its Decl set, since the last line reads it.
std::string IdlName(const TTypeRef &Type)
{
    if (Type.Element)
        return "sequence<" + IdlName(*Type.Element) + ">";
    switch (Type.Builtin) {
    case TBuiltin::Long:
        return "long";
    case TBuiltin::LongLong:
        return "long long";
    case TBuiltin::Double:
        return "double";
    case TBuiltin::Boolean:
        return "boolean";
    case TBuiltin::String:
        return "string";
    case TBuiltin::WString:
        return "wstring";
    case TBuiltin::Char:
        return "char";
    case TBuiltin::Octet:
        return "octet";
    case TBuiltin::Interval:
        return "Interval";
    case TBuiltin::Void:
        return "void";
    case TBuiltin::None:
        break;
    }
    return Type.Decl->Name;
}

} // namespace

// Tells whether a record holds a secret member, directly or at any depth through member records
// and sequences of them. The answer is worked out afresh on each call, with a set of visited
// records that lives as long as the call.
bool TUnitWriter::StructSecrets(const TDecl &Decl) const
{
    std::set<const TDecl *> visiting;
    // Two function objects, because the lambdas call each other: typeHas captures structHas by
    // reference before it has a body, which is fine as long as nothing calls it until the
    // assignment below.
    std::function<bool(const TDecl &)> structHas;
    std::function<bool(const TTypeRef &)> typeHas = [&](const TTypeRef &Type) {
        const TTypeRef &r = Resolved(Type);
        if (r.Element)
            return typeHas(*r.Element);
        return r.Decl && IsRecord(*r.Decl) && structHas(*r.Decl);
    };
    structHas = [&](const TDecl &Record) {
        // A record met before is either still being searched further up the stack or was finished
        // without a secret, so false loses nothing here. Without this check a record that contains
        // a sequence of itself would recurse without end.
        if (!visiting.insert(&Record).second)
            return false;
        for (const auto &m : Record.Members)
            if (m.Secret || typeHas(m.Type))
                return true;
        return false;
    };
    return structHas(Decl);
}

// Looks at the type alone: sequences are peeled down to their element, and anything that is not a
// record gives false. A Secret mark on the member, parameter or result that has this type is not
// seen here; callers combine the two.
bool TUnitWriter::Secrets(const TTypeRef &Type) const
{
    const TTypeRef &r = Resolved(Type);
    if (r.Element)
        return Secrets(*r.Element);
    return r.Decl && IsRecord(*r.Decl) && StructSecrets(*r.Decl);
}

// Returns the C++ expression for the address of a type's descriptor. Common types use the
// runtime's shared ones and named types the one generated with their declaration. Other sequences
// get a descriptor in FAnonymous, so a call can add to the current part's text and has to happen
// while that part's body is being written.
std::string TUnitWriter::Desc(const TTypeRef &Type)
{
    const TTypeRef &r = Resolved(Type);
    if (r.Element) {
        const TTypeRef &e = Resolved(*r.Element);
        // Octets come first because a sequence of them has a descriptor of its own kind,
        // OctetsType, rather than one named like the other builtin sequences.
        if (e.Builtin == TBuiltin::Octet)
            return "&Wire::OctetsType";
        if (!e.Element) {
            switch (e.Builtin) {
            case TBuiltin::Long:
                return "&Wire::LongSequenceType";
            case TBuiltin::LongLong:
                return "&Wire::LongLongSequenceType";
            case TBuiltin::Double:
                return "&Wire::DoubleSequenceType";
            case TBuiltin::Boolean:
                return "&Wire::BooleanSequenceType";
            case TBuiltin::String:
                return "&Wire::StringSequenceType";
            case TBuiltin::WString:
                return "&Wire::WStringSequenceType";
            case TBuiltin::Char:
                return "&Wire::CharSequenceType";
            case TBuiltin::Interval:
                return "&Wire::IntervalSequenceType";
            default:
                break;
            }
            // By now the element is a named type. Records already carry a descriptor for their
            // list, WireArrayType; an enumeration or interface falls through to a descriptor made
            // below.
            if (IsRecord(*e.Decl))
                return "&" + Qualified(*e.Decl, "T" + e.Decl->Name) + "::WireArrayType";
        } else if (IsOctets(e)) {
            return "&Wire::OctetsSequenceType";
        }
        // A sequence of enumerations or of sequences: a descriptor of this unit's own.
        const std::string cpp = CppType(r);
        // Keyed by the C++ type, so two uses within a part share one descriptor however the IDL
        // spells them.
        if (auto it = FAnonymousByType.find(cpp); it != FAnonymousByType.end())
            return "&" + it->second;
        // The element comes before the name is chosen, because this call may itself append to
        // FAnonymous. For a sequence of sequences of an enumeration, the inner call adds Sequence0
        // and the outer one then becomes Sequence1, defined after the descriptor it points to.
        // Taking the name first would give both the same number.
        const std::string element = Desc(e);
        const std::string name = "Sequence" + std::to_string(FAnonymous.size());
        FAnonymous.push_back("constinit const TWireType " + name + " = Wire::SequenceType<" + cpp + ">("
            + Quote(IdlName(r)) + ", " + element + ", " + (Secrets(r) ? "true" : "false") + ");\n");
        FAnonymousByType[cpp] = name;
        return "&" + name;
    }
    switch (r.Builtin) {
    case TBuiltin::Long:
        return "&Wire::LongType";
    case TBuiltin::LongLong:
        return "&Wire::LongLongType";
    case TBuiltin::Double:
        return "&Wire::DoubleType";
    case TBuiltin::Boolean:
        return "&Wire::BooleanType";
    case TBuiltin::String:
        return "&Wire::StringType";
    case TBuiltin::WString:
        return "&Wire::WStringType";
    case TBuiltin::Char:
        return "&Wire::CharType";
    case TBuiltin::Interval:
        return "&Wire::IntervalType";
    default:
        break;
    }
    // What remains is a named type, so Decl must be set. Records and interfaces hold their
    // descriptor as a static member, while an enumeration cannot have members and uses a variable
    // beside it, <name>WireType.
    const TDecl &decl = *r.Decl;
    switch (decl.Kind) {
    case TDeclKind::Struct:
    case TDeclKind::Exception:
        return "&" + Qualified(decl, "T" + decl.Name) + "::WireType";
    case TDeclKind::Enum:
        return "&" + Qualified(decl, decl.Name + "WireType");
    case TDeclKind::Interface:
        return "&" + Qualified(decl, decl.Name) + "::WireType";
    case TDeclKind::Typedef:
        break;
    }
    // Reached when a typedef is still there after Resolved. That is an error in the generator's
    // own state rather than in the user's IDL, hence logic_error and not EIdlError.
    throw std::logic_error("unresolved type " + IdlName(Type));
}

// The order of the sections matters to the C++ compiler: enumerations and the shared pointer and
// list names of the value classes come before the typedefs, whose right-hand sides may use them.
// Typedefs keep their declaration order, so one can build on an earlier one. Forward declarations
// are enough for the value classes because a shared_ptr may point to an incomplete type.
std::string TUnitWriter::DeclHeader()
{
    std::ostringstream h;
    h << Banner(FModule) << "#pragma once\n\n"
      << "// The names of the module: enumerations, constants, the value classes and their shared pointers and\n"
      << "// lists, the sequence aliases and the interfaces. A value class is defined in its own header\n"
      << "// (i/<structure>.h), an interface in i/<interface>.h; the module's _i.h includes them all.\n\n"
      << "#include <memory>\n\n#include <QByteArray>\n#include <QChar>\n#include <QList>\n#include <QString>\n"
      << "#include <QStringView>\n\n#include \"interfaces/runtime/WireTypes.h\"\n";
    for (const TModule *imported : FModule.Imports)
        h << IncludeOf(*imported, "_decl");
    h << "\nnamespace " << FModule.Ns << " {\n\nusing Wire::Interval;\n";

    bool any = false;
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Enum)
            continue;
        if (!any)
            h << "\n";
        any = true;
        h << "enum class " << d->Name << " : int {";
        // No explicit values are written, so enumerators count from 0 in IDL order, the same order
        // as the names table of WriteEnum. The identifier goes through Ident here, whereas that
        // table quotes the name exactly as the IDL has it.
        for (std::size_t i = 0; i < d->Enumerators.size(); ++i)
            h << (i ? ", " : " ") << Ident(d->Enumerators[i]);
        h << (d->Enumerators.empty() ? "};\n" : " };\n");
        h << "extern const TWireType " << d->Name << "WireType;\n";
    }

    // The server's name of the module's facade, unless the module names it itself.
    std::vector<const TDecl *> facades;
    // The name is made up only when exactly one interface ends in "Facade"; with none or several
    // there is no single choice. For package "a.b" and interface OrderFacade the constant is
    // u"a.b.server.OrderFacade". A constant of that name in the IDL takes precedence, as two
    // definitions would not compile.
    for (const auto &d : FModule.Decls)
        if (d->Kind == TDeclKind::Interface && d->Name.ends_with("Facade"))
            facades.push_back(d.get());
    const bool ownFacadeName = std::any_of(FModule.Constants.begin(), FModule.Constants.end(),
        [](const TConstant &C) { return C.Name == "FACADE_SERVER_NAVN"; });
    if (!FModule.Constants.empty() || (facades.size() == 1 && !ownFacadeName))
        h << "\n";
    if (facades.size() == 1 && !ownFacadeName)
        h << "inline constexpr QStringView FACADE_SERVER_NAVN = u"
          << Quote(FModule.Package + ".server." + facades.front()->Name) << ";\n";
    for (const auto &c : FModule.Constants) {
        // The value is stored as text for both kinds: the digits go out bare, and anything but a
        // long becomes a quoted UTF-16 literal, which is what a QStringView needs.
        if (c.Type == TBuiltin::Long)
            h << "inline constexpr int " << c.Name << " = " << c.Value << ";\n";
        else
            h << "inline constexpr QStringView " << c.Name << " = u" << Quote(c.Value) << ";\n";
    }

    any = false;
    for (const auto &d : FModule.Decls) {
        if (!IsRecord(*d))
            continue;
        if (!any)
            h << "\n";
        any = true;
        h << "class T" << d->Name << ";\nusing " << d->Name << " = std::shared_ptr<T" << d->Name << ">;\nusing "
          << d->Name << "Array = QList<" << d->Name << ">;\n";
    }

    any = false;
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Typedef)
            continue;
        if (!any)
            h << "\n";
        any = true;
        h << "using " << d->Name << " = " << CppType(d->Aliased) << ";\n";
    }

    any = false;
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        if (!any)
            h << "\n";
        any = true;
        h << "class " << d->Name << ";\n";
    }
    h << "\n} // namespace " << FModule.Ns << "\n";
    return h.str();
}

// A value class in a header of its own: other value classes are held through shared pointers, so the
// module's declarations are all it needs.
std::string TUnitWriter::RecordHeader(const TDecl &Record)
{
    const std::string cls = "T" + Record.Name;
    const bool exception = Record.Kind == TDeclKind::Exception;
    std::ostringstream h;
    h << Banner(FModule) << "#pragma once\n\n"
      << IncludeOf(FModule, "_decl") << "#include \"interfaces/runtime/ValueState.h\"\n";
    if (exception)
        h << "#include \"interfaces/runtime/WireOperation.h\"\n";
    h << "\nnamespace " << FModule.Ns << " {\n";
    // An exception's class stays open because the client's exception class may derive from it; a
    // plain structure is final.
    if (exception)
        h << "\n// The members of the server exception " << Quote(Record.Name) << "; the client's exception class E"
          << Record.Name << " derives from it or is made from it.\nclass " << cls
          << " : public TValueState\n{\npublic:\n"
          << "    static const TWireException WireException;\n";
    else
        h << "\nclass " << cls << " final : public TValueState\n{\npublic:\n";
    h << "    static const TWireStruct Struct;\n    static const TWireType WireType;\n"
      << "    static const TWireType WireArrayType;\n"
      << "    const TWireStruct &WireStruct() const override;\n";
    // Holds field names rather than member names, since UpperFirst can make two members meet:
    // "name" and "Name" would both become FName with a setter setName. The reserved names are
    // tested as well, because a getter called Struct or Members would collide with the static of
    // that name. Either case stops generation with the member's location.
    std::set<std::string> fields;
    for (const auto &m : Record.Members) {
        const std::string getter = Ident(m.Name);
        const std::string field = "F" + UpperFirst(m.Name);
        if (kReservedMembers.count(m.Name) || !fields.insert(field).second)
            throw EIdlError(m.Where, "member name '" + m.Name + "' clashes with another name of the class");
        const std::string cpp = CppType(m.Type);
        // Small types are passed and returned by value. The others go by const reference, so a
        // getter's result refers to the field and lasts no longer than the object.
        if (IsSmall(m.Type)) {
            h << "\n    " << cpp << " " << getter << "() const { return " << field << "; }\n"
              << "    void set" << UpperFirst(m.Name) << "(" << cpp << " value) { " << field << " = value; }\n";
        } else {
            h << "\n    const " << cpp << " &" << getter << "() const { return " << field << "; }\n"
              << "    void set" << UpperFirst(m.Name) << "(const " << cpp << " &value) { " << field << " = value; }\n";
        }
    }
    h << "\nprivate:\n";
    // Left out for a record without members, because C++ has no empty arrays; WriteRecord tests
    // the same condition and writes nullptr with a count of 0.
    if (!Record.Members.empty())
        h << "    static const TWireMember Members[];\n";
    for (const auto &m : Record.Members) {
        const TTypeRef &r = Resolved(m.Type);
        std::string init;
        // Numbers, booleans and enumerations would otherwise start with an indeterminate value in
        // a new object. The test uses the resolved type, so a member whose typedef stands for long
        // also gets " = 0". An enumeration starts at value 0, its first enumerator. Sequences and
        // record pointers get no initializer, as their constructors already leave them empty.
        if (!r.Element && r.Builtin != TBuiltin::None) {
            switch (r.Builtin) {
            case TBuiltin::Long:
            case TBuiltin::LongLong:
                init = " = 0";
                break;
            case TBuiltin::Double:
                init = " = 0.0";
                break;
            case TBuiltin::Boolean:
                init = " = false";
                break;
            case TBuiltin::Interval:
                init = "{}";
                break;
            default:
                break;
            }
        } else if (r.Decl && r.Decl->Kind == TDeclKind::Enum) {
            init = "{}";
        }
        h << "    " << CppType(m.Type) << " F" << UpperFirst(m.Name) << init << ";\n";
    }
    h << "};\n\n} // namespace " << FModule.Ns << "\n";
    return h.str();
}

// An abstract interface in a header of its own: its operations take and give values through shared
// pointers, so it needs the module's declarations and none of the value classes.
std::string TUnitWriter::InterfaceHeader(const TDecl &Interface)
{
    std::ostringstream h;
    h << Banner(FModule) << "#pragma once\n\n"
      << IncludeOf(FModule, "_decl") << "#include \"interfaces/runtime/WireOperation.h\"\n";
    h << "\nnamespace " << FModule.Ns << " {\n";
    h << "\n// " << FModule.Package << "." << Interface.Name << ", operations in slot order.\nclass " << Interface.Name
      << "\n{\npublic:\n    virtual ~" << Interface.Name << "() = default;\n\n"
      << "    static const TWireInterface WireInterface;\n";
    if (!Interface.Operations.empty())
        h << "    static const TWireOperation WireOperations[];\n";
    h << "    // An operation whose result is this interface hands out a new local stub.\n"
      << "    static const TWireType WireType;\n\n";
    // Declaration order is kept here and in the table of WriteOperations, so an operation's
    // position in the class matches its row.
    for (const auto &op : Interface.Operations)
        h << "    virtual " << Signature(op, "") << " = 0;\n";
    h << "};\n\n} // namespace " << FModule.Ns << "\n";
    return h.str();
}

// The module's "_i" header: its declarations, then every value class and interface from its own header.
std::vector<std::pair<std::string, std::string>> TUnitWriter::Headers()
{
    // The result is ordered: the declarations header, the "_i" header, then the records' and the
    // interfaces' own headers. A clashing member name throws out of RecordHeader, and the caller
    // then gets no list at all.
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back(FModule.Unit + "_decl.h", DeclHeader());
    std::ostringstream h;
    h << Banner(FModule) << "#pragma once\n\n"
      << "// All of the module: its declarations, each value class and each interface. A unit that needs a few\n"
      << "// of them includes their own headers (i/<name>.h) or only the declarations (_decl.h).\n\n"
      << "#include <cstddef>\n\n";
    // The headers of the interfaces and exceptions declare the types of the tables below; a module with
    // neither has them from here.
    const bool declaresTables = std::any_of(FModule.Decls.begin(), FModule.Decls.end(),
        [](const auto &D) { return D->Kind == TDeclKind::Interface || D->Kind == TDeclKind::Exception; });
    if (!declaresTables)
        h << "#include \"interfaces/runtime/WireOperation.h\"\n";
    h << IncludeOf(FModule, "_decl");
    for (const TModule *imported : FModule.Imports)
        h << IncludeOf(*imported, "_i");
    // One pass both adds the include line and generates the header it names, so the two cannot
    // drift apart.
    for (const auto &d : FModule.Decls) {
        if (IsRecord(*d)) {
            h << IncludeOwn(*d, OwnHeader(*d));
            files.emplace_back(OwnHeader(*d), RecordHeader(*d));
        }
    }
    for (const auto &d : FModule.Decls) {
        if (d->Kind == TDeclKind::Interface) {
            h << IncludeOwn(*d, OwnHeader(*d));
            files.emplace_back(OwnHeader(*d), InterfaceHeader(*d));
        }
    }
    h << "\nnamespace " << FModule.Ns << " {\n"
      << "\n// The interfaces of the module, for a server that dispatches by \"facadeClassName\".\n"
      << "extern const TWireInterface *const WireInterfaces[];\nextern const std::size_t WireInterfaceCount;\n";
    // The condition has to agree with Source, which defines WireExceptions and its count only when
    // the module has an exception.
    if (HasExceptions(FModule))
        h << "// The server exceptions of the module, for the answers of a server.\n"
          << "extern const TWireException *const WireExceptions[];\nextern const std::size_t WireExceptionCount;\n";
    h << "\n} // namespace " << FModule.Ns << "\n";
    // Inserted at index 1 only now, since its include lines were gathered while the other headers
    // were being added to the list.
    files.emplace(files.begin() + 1, FModule.Unit + "_i.h", h.str());
    return files;
}

// Writes three objects, each pointing to the one before: names, enumeration, wire type. The first
// two stay local to their source part, as a const at namespace scope does by default. The wire
// type is visible to other parts because the declarations header has already declared it extern.
void TUnitWriter::WriteEnum(std::ostream &Body, const TDecl &Enum)
{
    Body << "\n";
    if (!Enum.Enumerators.empty()) {
        Body << "constinit const std::string_view " << Enum.Name << "Names[] = {";
        for (std::size_t i = 0; i < Enum.Enumerators.size(); ++i)
            Body << (i ? ", " : "") << Quote(Enum.Enumerators[i]);
        Body << "};\n";
    }
    Body << "constinit const TWireEnum " << Enum.Name << "Enum = {" << Quote(Enum.Name) << ", "
         << (Enum.Enumerators.empty() ? std::string("nullptr") : Enum.Name + "Names") << ", " << Enum.Enumerators.size()
         << "};\n";
    Body << "constinit const TWireType " << Enum.Name << "WireType = Wire::EnumType<" << Enum.Name << ">("
         << Quote(Enum.Name) << ", &" << Enum.Name << "Enum);\n";
}

// Defines the statics that RecordHeader declares, from the member table up to the list type. They
// are constinit and refer to each other by address, so they are ready before any dynamic
// initialization and do not depend on the order of source files.
void TUnitWriter::WriteRecord(std::ostream &Body, const TDecl &Record)
{
    const std::string cls = "T" + Record.Name;
    const bool secrets = StructSecrets(Record);
    Body << "\n";
    if (!Record.Members.empty()) {
        Body << "constinit const TWireMember " << cls << "::Members[] = {\n";
        // Each row pairs the JSON key with a function that finds the field in an object. The key
        // is what travels, while the field name comes from the member's name, so the two may
        // differ. The generated lambda can reach the private field because it stands in the
        // initializer of a static member of the class. Its cast is valid only for an object of
        // that very class.
        for (const auto &m : Record.Members)
            Body << "    {" << Quote(m.Key) << ", " << Desc(m.Type)
                 << ", [](TValueState *s) -> void * { return &static_cast<" << cls << " *>(s)->F" << UpperFirst(m.Name)
                 << "; }, " << (m.Secret ? "true" : "false") << ", " << (m.ServerSets ? "true" : "false") << "},\n";
        Body << "};\n";
    }
    Body << "constinit const TWireStruct " << cls << "::Struct = {" << Quote(Record.Name) << ", "
         << (Record.Members.empty() ? "nullptr" : "Members") << ", " << Record.Members.size()
         << ", &Wire::CreateStructInSlot<" << cls << ">, &Wire::StructSlotValue<" << cls
         << ">, &Wire::EmptyStructValue<" << cls << ">, " << (secrets ? "true" : "false") << "};\n"
         << "constinit const TWireType " << cls << "::WireType = Wire::StructType<" << cls << ">(" << Quote(Record.Name)
         << ", &Struct, " << (secrets ? "true" : "false") << ");\n"
         << "constinit const TWireType " << cls << "::WireArrayType = Wire::SequenceType<" << Record.Name << "Array>("
         << Quote(Record.Name + "Array") << ", &WireType, " << (secrets ? "true" : "false") << ");\n"
         << "const TWireStruct &" << cls << "::WireStruct() const\n{\n    return Struct;\n}\n";
    if (Record.Kind == TDeclKind::Exception)
        Body << "constinit const TWireException " << cls << "::WireException = {" << Quote(Record.Name)
             << ", &WireType};\n";
}

// The parameter table of an operation: in the part's anonymous namespace, or with external linkage where the
// interface's table of operations may be in another part.
void TUnitWriter::WriteParams(std::ostream &Body, const TDecl &Interface, const TOperation &Operation, bool Extern)
{
    // WriteOperations and the extern lines in Source put this name together in the same way; all
    // three must change together.
    const std::string table = Interface.Name + "_" + Operation.Name;
    // A const array has internal linkage unless an extern declaration precedes it, so without this
    // line another part could not link to the table.
    if (Extern)
        Body << "extern const TWireParam " << table << "[];\n";
    Body << "constinit const TWireParam " << table << "[] = {";
    for (std::size_t i = 0; i < Operation.Params.size(); ++i) {
        const TParam &p = Operation.Params[i];
        // Indexed by the value of TDirection, so the strings must stay in the order In, Out,
        // InOut.
        static const char *dirs[] = {"TWireDirection::In", "TWireDirection::Out", "TWireDirection::InOut"};
        Body << (i ? ", " : "") << "{" << Quote(p.Name) << ", " << Desc(p.Type) << ", "
             << dirs[static_cast<int>(p.Direction)] << ", " << (p.Secret ? "true" : "false") << "}";
    }
    Body << "};\n";
}

void TUnitWriter::WriteOperations(std::ostream &Body, const TDecl &Interface)
{
    if (!Interface.Operations.empty()) {
        Body << "constinit const TWireOperation " << Interface.Name << "::WireOperations[] = {\n";
        for (const auto &op : Interface.Operations) {
            // The row carries two flags: SecretResult alone for a marked result, and this wider
            // one, true when anything in the call is secret. An operation with a plain result and
            // one parameter whose record has a secret member gets false and then true. Void is
            // tested first because it stands for no result, which the row shows as nullptr.
            bool secrets = op.SecretResult || (op.Result.Builtin != TBuiltin::Void && Secrets(op.Result));
            for (const auto &p : op.Params)
                secrets = secrets || p.Secret || Secrets(p.Type);
            Body << "    {&WireInterface, " << Quote(op.Name) << ", "
                 << (op.Params.empty() ? std::string("nullptr") : Interface.Name + "_" + op.Name) << ", "
                 << op.Params.size() << ", "
                 << (op.Result.Builtin == TBuiltin::Void ? std::string("nullptr") : Desc(op.Result)) << ", "
                 << PolicyText(op.Policy) << ", " << (op.SecretResult ? "true" : "false") << ", "
                 << (secrets ? "true" : "false") << "},\n";
        }
        Body << "};\n";
    }
    Body << "constinit const TWireInterface " << Interface.Name << "::WireInterface = {"
         << Quote(FModule.Package + "." + Interface.Name) << ", " << Quote(Interface.Name) << ", "
         << (Interface.Operations.empty() ? "nullptr" : "WireOperations") << ", " << Interface.Operations.size()
         << "};\n";
}

// Returns the text of each source part. The work is first queued as items with a weight, then
// SpreadOverParts gives each item a part, and only then do the writers run. The queue order is the
// order of the text within a part.
std::vector<std::string> TUnitWriter::Source(std::size_t Parts)
{
    const bool split = Parts > 1;
    std::vector<TPartItem> items;
    for (const auto &d : FModule.Decls)
        if (d->Kind == TDeclKind::Enum)
            items.push_back({1, [this, d = d.get()](std::ostream &Body) { WriteEnum(Body, *d); }});

    // Filled while the items are queued and read when the last item runs. That item holds a
    // reference, so this list and the one of interfaces have to outlive the loop over the parts.
    std::vector<std::string> exceptions;
    for (const auto &d : FModule.Decls) {
        if (!IsRecord(*d))
            continue;
        if (d->Kind == TDeclKind::Exception)
            exceptions.push_back("T" + d->Name);
        items.push_back(
            {kRecordWeight + d->Members.size(), [this, d = d.get()](std::ostream &Body) { WriteRecord(Body, *d); }});
    }

    std::vector<std::string> interfaces;
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        interfaces.push_back(d->Name);
        bool anyParams = false;
        for (const auto &op : d->Operations)
            anyParams = anyParams || !op.Params.empty();
        // In one part the parameter tables share one anonymous namespace.
        const bool anonymous = anyParams && !split;
        // With a single part this item opens the anonymous namespace and the operations item
        // further down closes it. That works only because all items then land in one text in queue
        // order. With several parts the halves could be separated, so no namespace is opened and
        // the tables get external linkage instead.
        items.push_back({1, [d = d.get(), anonymous](std::ostream &Body) {
                             Body << "\nconstinit const TWireType " << d->Name << "::WireType = Wire::InterfaceType<"
                                  << d->Name << ">(" << Quote(d->Name) << ");\n"
                                  << (anonymous ? "namespace {\n" : "");
                         }});
        // A parameter table weighs by its parameters and an operation's descriptor 2, as a record weighs by its
        // members: a large interface then spreads its tables over several parts.
        for (const auto &op : d->Operations)
            if (!op.Params.empty())
                items.push_back({2 + op.Params.size(),
                    [this, d = d.get(), op = &op, split](std::ostream &Body) { WriteParams(Body, *d, *op, split); }});
        // An operation with three parameters adds a table of weight 5, and an interface with ten
        // operations has a descriptor item of weight 21.
        items.push_back({1 + 2 * d->Operations.size(), [this, d = d.get(), anonymous, split](std::ostream &Body) {
                             if (anonymous)
                                 Body << "} // namespace\n";
                             // The parameter tables may have ended up in another part, so they are
                             // declared before the rows that point to them. If a table is in this
                             // part after all, the repeated declaration does no harm.
                             for (const auto &op : d->Operations)
                                 if (split && !op.Params.empty())
                                     Body << "extern const TWireParam " << d->Name << "_" << op.Name << "[];\n";
                             WriteOperations(Body, *d);
                         }});
    }

    items.push_back({1, [&interfaces, &exceptions](std::ostream &Body) {
                         Body << "\nconstinit const TWireInterface *const WireInterfaces[] = {";
                         for (std::size_t i = 0; i < interfaces.size(); ++i)
                             Body << (i ? ", " : "") << "&" << interfaces[i] << "::WireInterface";
                         // An array needs at least one element, so a module without interfaces
                         // gets a single nullptr. The count written next to it is still 0, and
                         // readers must go by the count.
                         if (interfaces.empty())
                             Body << "nullptr";
                         Body << "};\nconst std::size_t WireInterfaceCount = " << interfaces.size() << ";\n";
                         if (!exceptions.empty()) {
                             Body << "constinit const TWireException *const WireExceptions[] = {";
                             for (std::size_t i = 0; i < exceptions.size(); ++i)
                                 Body << (i ? ", " : "") << "&" << exceptions[i] << "::WireException";
                             Body << "};\nconst std::size_t WireExceptionCount = " << exceptions.size() << ";\n";
                         }
                     }});

    // Each part makes the descriptors of the anonymous sequence types it uses itself.
    const std::vector<std::size_t> partOf = SpreadOverParts(items, Parts);
    std::vector<std::string> parts;
    for (std::size_t part = 0; part < Parts; ++part) {
        // Starting over gives each part its own numbering from Sequence0. The same name in two
        // parts is no conflict, since each definition sits in that file's anonymous namespace.
        FAnonymous.clear();
        FAnonymousByType.clear();
        std::ostringstream body;
        // The body goes into a stream of its own because the writers fill FAnonymous as they run.
        // Only after the last of them is the list complete, yet its definitions must stand above
        // the body that uses them.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (partOf[i] == part)
                items[i].Write(body);
        std::ostringstream s;
        s << Banner(FModule) << IncludeOf(FModule, "_i") << "\nnamespace " << FModule.Ns << " {\n";
        if (!FAnonymous.empty()) {
            s << "\nnamespace {\n";
            // The list is already in order of dependency: Desc appends an element's descriptor
            // before that of the sequence around it.
            for (const auto &a : FAnonymous)
                s << a;
            s << "} // namespace\n";
        }
        s << body.str() << "\n} // namespace " << FModule.Ns << "\n";
        parts.push_back(s.str());
    }
    return parts;
}

} // namespace idl
