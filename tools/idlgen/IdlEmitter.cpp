#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "IdlModel.h"

namespace idl {

namespace {

const std::set<std::string> kCppKeywords = {"alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor",
    "bool", "break", "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const",
    "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype",
    "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false",
    "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not",
    "not_eq", "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
    "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned",
    "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    // Qt's macros
    "signals", "slots", "emit", "foreach", "forever"};

// Names the generated classes use themselves.
const std::set<std::string> kReservedMembers
    = {"Struct", "WireType", "WireArrayType", "Members", "WireStruct", "WireException"};

std::string Ident(const std::string &Name)
{
    return kCppKeywords.count(Name) ? Name + "_" : Name;
}

std::string UpperFirst(std::string Name)
{
    if (!Name.empty() && Name[0] >= 'a' && Name[0] <= 'z')
        Name[0] = static_cast<char>(Name[0] - 'a' + 'A');
    return Name;
}

std::string Quote(const std::string &Text)
{
    std::string out = "\"";
    for (char c : Text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

const TTypeRef &Resolved(const TTypeRef &Type)
{
    const TTypeRef *t = &Type;
    while (t->Decl && t->Decl->Kind == TDeclKind::Typedef)
        t = &t->Decl->Aliased;
    return *t;
}

bool IsOctets(const TTypeRef &Type)
{
    const TTypeRef &r = Resolved(Type);
    return r.Element && Resolved(*r.Element).Builtin == TBuiltin::Octet;
}

// Passed by value as an in parameter, returned by value from a getter.
bool IsSmall(const TTypeRef &Type)
{
    const TTypeRef &r = Resolved(Type);
    if (r.Element)
        return false;
    switch (r.Builtin) {
    case TBuiltin::Long:
    case TBuiltin::LongLong:
    case TBuiltin::Double:
    case TBuiltin::Boolean:
    case TBuiltin::Char:
        return true;
    case TBuiltin::None:
        return r.Decl->Kind == TDeclKind::Enum;
    default:
        return false;
    }
}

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

class TUnitWriter
{
public:
    explicit TUnitWriter(const TModule &Module)
        : FModule(Module)
    { }

    std::vector<std::pair<std::string, std::string>> Headers();
    std::string DeclHeader();
    std::string RecordHeader(const TDecl &Record);
    std::string InterfaceHeader(const TDecl &Interface);
    std::vector<std::string> Source(std::size_t Parts);
    void WriteEnum(std::ostream &Body, const TDecl &Enum);
    void WriteRecord(std::ostream &Body, const TDecl &Record);
    void WriteParams(std::ostream &Body, const TDecl &Interface, const TOperation &Operation, bool Extern);
    void WriteOperations(std::ostream &Body, const TDecl &Interface);
    std::vector<std::pair<std::string, std::string>> StubHeaders();
    std::vector<std::string> StubSource(std::size_t Parts);
    void WriteStub(std::ostream &Body, const TDecl &Interface, std::size_t Slot);
    std::string SkeletonHeader();
    std::string SkeletonSource();
    std::vector<std::pair<std::string, std::string>> ClientHeaders();
    std::vector<std::string> ClientSource(std::size_t Parts);

private:
    // The name of a declaration as written inside this module's namespace.
    std::string Qualified(const TDecl &Decl, const std::string &Name) const
    {
        return "::" + Decl.Module->Ns + "::" + Name;
    }

    std::string CppType(const TTypeRef &Type) const;
    std::string Desc(const TTypeRef &Type);
    bool Secrets(const TTypeRef &Type) const;
    bool StructSecrets(const TDecl &Decl) const;
    std::string ParamType(const TParam &Param) const;
    std::string Signature(const TOperation &Operation, const std::string &Prefix) const;

    const TModule &FModule;
    std::vector<std::string> FAnonymous; // definitions of sequence descriptors this unit makes
    std::map<std::string, std::string> FAnonymousByType;
};

std::string TUnitWriter::CppType(const TTypeRef &Type) const
{
    if (Type.Element) {
        if (Resolved(*Type.Element).Builtin == TBuiltin::Octet)
            return "QByteArray";
        if (Type.Element->Decl && IsRecord(*Type.Element->Decl))
            return Qualified(*Type.Element->Decl, Type.Element->Decl->Name + "Array");
        return "QList<" + CppType(*Type.Element) + ">";
    }
    switch (Type.Builtin) {
    case TBuiltin::Long:
        return "int";
    case TBuiltin::LongLong:
        return "qint64";
    case TBuiltin::Double:
        return "double";
    case TBuiltin::Boolean:
        return "bool";
    case TBuiltin::String:
    case TBuiltin::WString:
        return "QString";
    case TBuiltin::Char:
        return "QChar";
    case TBuiltin::Interval:
        return "Wire::Interval";
    case TBuiltin::Octet:
    case TBuiltin::Void:
        return "void";
    case TBuiltin::None:
        break;
    }
    const TDecl &decl = *Type.Decl;
    if (decl.Kind == TDeclKind::Interface)
        return "std::shared_ptr<" + Qualified(decl, decl.Name) + ">";
    return Qualified(decl, decl.Name);
}

bool TUnitWriter::StructSecrets(const TDecl &Decl) const
{
    std::set<const TDecl *> visiting;
    std::function<bool(const TDecl &)> structHas;
    std::function<bool(const TTypeRef &)> typeHas = [&](const TTypeRef &Type) {
        const TTypeRef &r = Resolved(Type);
        if (r.Element)
            return typeHas(*r.Element);
        return r.Decl && IsRecord(*r.Decl) && structHas(*r.Decl);
    };
    structHas = [&](const TDecl &Record) {
        if (!visiting.insert(&Record).second)
            return false;
        for (const auto &m : Record.Members)
            if (m.Secret || typeHas(m.Type))
                return true;
        return false;
    };
    return structHas(Decl);
}

bool TUnitWriter::Secrets(const TTypeRef &Type) const
{
    const TTypeRef &r = Resolved(Type);
    if (r.Element)
        return Secrets(*r.Element);
    return r.Decl && IsRecord(*r.Decl) && StructSecrets(*r.Decl);
}

std::string TUnitWriter::Desc(const TTypeRef &Type)
{
    const TTypeRef &r = Resolved(Type);
    if (r.Element) {
        const TTypeRef &e = Resolved(*r.Element);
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
            if (IsRecord(*e.Decl))
                return "&" + Qualified(*e.Decl, "T" + e.Decl->Name) + "::WireArrayType";
        } else if (IsOctets(e)) {
            return "&Wire::OctetsSequenceType";
        }
        // A sequence of enumerations or of sequences: a descriptor of this unit's own.
        const std::string cpp = CppType(r);
        if (auto it = FAnonymousByType.find(cpp); it != FAnonymousByType.end())
            return "&" + it->second;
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
    throw std::logic_error("unresolved type " + IdlName(Type));
}

std::string TUnitWriter::ParamType(const TParam &Param) const
{
    const std::string cpp = CppType(Param.Type);
    if (Param.Direction != TDirection::In)
        return cpp + " &";
    return IsSmall(Param.Type) ? cpp + " " : "const " + cpp + " &";
}

std::string TUnitWriter::Signature(const TOperation &Operation, const std::string &Prefix) const
{
    std::string text = (Operation.Result.Builtin == TBuiltin::Void ? std::string("void") : CppType(Operation.Result))
        + " " + Prefix + Ident(Operation.Name) + "(";
    for (std::size_t i = 0; i < Operation.Params.size(); ++i) {
        if (i)
            text += ", ";
        text += ParamType(Operation.Params[i]) + Ident(Operation.Params[i].Name);
    }
    return text + ")";
}

std::string PolicyText(unsigned Policy)
{
    std::string text;
    for (const TPolicyAnnotation &p : kPolicyAnnotations)
        if (Policy & p.Flag)
            text += (text.empty() ? "" : " | ") + std::string(p.RuntimeName);
    return text.empty() ? "rpDefault" : text;
}

bool HasExceptions(const TModule &Module)
{
    for (const auto &d : Module.Decls)
        if (d->Kind == TDeclKind::Exception)
            return true;
    return false;
}

std::string IncludeOf(const TModule &Module, const char *Suffix)
{
    return "#include \"interfaces/" + Module.Ns + "/" + Module.Unit + Suffix + ".h\"\n";
}

std::string Banner(const TModule &Module)
{
    return "// Generated by idlgen from " + std::filesystem::path(Module.File).filename().string() + " (module "
        + Module.Package + "). Do not edit: change the IDL file.\n\n";
}

// The path of a declaration's own header below its module's folder: i/<name>.h for a value class or an
// abstract interface, c/<interface>Stub.h for a stub.
std::string OwnHeader(const TDecl &Decl)
{
    return "i/" + Decl.Name + ".h";
}

std::string StubHeaderOf(const TDecl &Interface)
{
    return "c/" + Interface.Name + "Stub.h";
}

std::string IncludeOwn(const TDecl &Decl, const std::string &Path)
{
    return "#include \"interfaces/" + Decl.Module->Ns + "/" + Path + "\"\n";
}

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
        for (std::size_t i = 0; i < d->Enumerators.size(); ++i)
            h << (i ? ", " : " ") << Ident(d->Enumerators[i]);
        h << (d->Enumerators.empty() ? "};\n" : " };\n");
        h << "extern const TWireType " << d->Name << "WireType;\n";
    }

    // The server's name of the module's facade, unless the module names it itself.
    std::vector<const TDecl *> facades;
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
    std::set<std::string> fields;
    for (const auto &m : Record.Members) {
        const std::string getter = Ident(m.Name);
        const std::string field = "F" + UpperFirst(m.Name);
        if (kReservedMembers.count(m.Name) || !fields.insert(field).second)
            throw EIdlError(m.Where, "member name '" + m.Name + "' clashes with another name of the class");
        const std::string cpp = CppType(m.Type);
        if (IsSmall(m.Type)) {
            h << "\n    " << cpp << " " << getter << "() const { return " << field << "; }\n"
              << "    void set" << UpperFirst(m.Name) << "(" << cpp << " value) { " << field << " = value; }\n";
        } else {
            h << "\n    const " << cpp << " &" << getter << "() const { return " << field << "; }\n"
              << "    void set" << UpperFirst(m.Name) << "(const " << cpp << " &value) { " << field << " = value; }\n";
        }
    }
    h << "\nprivate:\n";
    if (!Record.Members.empty())
        h << "    static const TWireMember Members[];\n";
    for (const auto &m : Record.Members) {
        const TTypeRef &r = Resolved(m.Type);
        std::string init;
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
    for (const auto &op : Interface.Operations)
        h << "    virtual " << Signature(op, "") << " = 0;\n";
    h << "};\n\n} // namespace " << FModule.Ns << "\n";
    return h.str();
}

// The module's "_i" header: its declarations, then every value class and interface from its own header.
std::vector<std::pair<std::string, std::string>> TUnitWriter::Headers()
{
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
    if (HasExceptions(FModule))
        h << "// The server exceptions of the module, for the answers of a server.\n"
          << "extern const TWireException *const WireExceptions[];\nextern const std::size_t WireExceptionCount;\n";
    h << "\n} // namespace " << FModule.Ns << "\n";
    files.emplace(files.begin() + 1, FModule.Unit + "_i.h", h.str());
    return files;
}

// A part of a unit's source: items in the order of the IDL, each with its weight and the text it writes.
struct TPartItem
{
    std::size_t Weight;
    std::function<void(std::ostream &)> Write;
};

// Spreads the items over Parts files in their order: no part weighs more than it must (the least cap with
// which the items fit), and within that each part takes about an even share of what is left, an item going
// to the part its middle falls into; every part gets an item while there are enough. Answers each item's part.
std::vector<std::size_t> SpreadOverParts(const std::vector<TPartItem> &Items, std::size_t Parts)
{
    // The parts the items from First on take when each takes items while it stays within Cap.
    const auto partsFrom = [&Items](std::size_t First, std::size_t Cap) {
        std::size_t parts = 0;
        std::size_t weight = 0;
        for (std::size_t i = First; i < Items.size(); ++i) {
            if (parts == 0 || weight + Items[i].Weight > Cap) {
                ++parts;
                weight = 0;
            }
            weight += Items[i].Weight;
        }
        return parts;
    };
    std::size_t cap = 0;
    std::size_t total = 0;
    for (const TPartItem &item : Items) {
        cap = std::max(cap, item.Weight);
        total += item.Weight;
    }
    for (std::size_t high = total; cap < high;) {
        const std::size_t middle = (cap + high) / 2;
        if (partsFrom(0, middle) <= Parts)
            high = middle;
        else
            cap = middle + 1;
    }
    std::vector<std::size_t> part(Items.size(), 0);
    std::size_t current = 0;
    std::size_t weight = 0; // of the current part
    std::size_t left = total; // of the items from i on
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const std::size_t w = Items[i].Weight;
        if (weight > 0 && current + 1 < Parts) {
            const std::size_t share = (weight + left) / (Parts - current);
            const bool full = weight + w > cap;
            const bool past = 2 * weight + w > 2 * share && partsFrom(i, cap) <= Parts - current - 1;
            const bool needed = Items.size() - i <= Parts - current - 1;
            if (full || past || needed) {
                ++current;
                weight = 0;
            }
        }
        weight += w;
        left -= w;
        part[i] = current;
    }
    return part;
}

// The weights of the items of the parts, as measured in the sanitizer build: a value class's compile time
// is mostly its own (its list, shared pointer and destructor code); a client class takes the compile time
// of about 19 of its members (most of them a line of its table of fields) and the text of about 8, and a
// dozen keeps a part within both; an operation compiles at almost no cost, but its parameter table and its
// line of the table of operations take room. q27_generate_interfaces counts the same weights from the IDL when it
// decides the number of parts.
constexpr std::size_t kRecordWeight = 30; // plus 1 per member
constexpr std::size_t kClientClassWeight = 12; // plus 1 per member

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

void TUnitWriter::WriteRecord(std::ostream &Body, const TDecl &Record)
{
    const std::string cls = "T" + Record.Name;
    const bool secrets = StructSecrets(Record);
    Body << "\n";
    if (!Record.Members.empty()) {
        Body << "constinit const TWireMember " << cls << "::Members[] = {\n";
        for (const auto &m : Record.Members)
            Body << "    {" << Quote(m.Key) << ", " << Desc(m.Type)
                 << ", [](TValueState *s) -> void * { return &static_cast<" << cls << " *>(s)->F" << UpperFirst(m.Name)
                 << "; }, " << (m.Secret ? "true" : "false") << "},\n";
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
    const std::string table = Interface.Name + "_" + Operation.Name;
    if (Extern)
        Body << "extern const TWireParam " << table << "[];\n";
    Body << "constinit const TWireParam " << table << "[] = {";
    for (std::size_t i = 0; i < Operation.Params.size(); ++i) {
        const TParam &p = Operation.Params[i];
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

std::vector<std::string> TUnitWriter::Source(std::size_t Parts)
{
    const bool split = Parts > 1;
    std::vector<TPartItem> items;
    for (const auto &d : FModule.Decls)
        if (d->Kind == TDeclKind::Enum)
            items.push_back({1, [this, d = d.get()](std::ostream &Body) { WriteEnum(Body, *d); }});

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
        items.push_back({1 + 2 * d->Operations.size(), [this, d = d.get(), anonymous, split](std::ostream &Body) {
                             if (anonymous)
                                 Body << "} // namespace\n";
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
        FAnonymous.clear();
        FAnonymousByType.clear();
        std::ostringstream body;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (partOf[i] == part)
                items[i].Write(body);
        std::ostringstream s;
        s << Banner(FModule) << IncludeOf(FModule, "_i") << "\nnamespace " << FModule.Ns << " {\n";
        if (!FAnonymous.empty()) {
            s << "\nnamespace {\n";
            for (const auto &a : FAnonymous)
                s << a;
            s << "} // namespace\n";
        }
        s << body.str() << "\n} // namespace " << FModule.Ns << "\n";
        parts.push_back(s.str());
    }
    return parts;
}

// The module's "_c" header: the whole "_i" header, the table of exception classes and each stub from its
// own header (c/<interface>Stub.h, which needs only its interface and the module's declarations).
std::vector<std::pair<std::string, std::string>> TUnitWriter::StubHeaders()
{
    std::vector<std::pair<std::string, std::string>> files;
    std::ostringstream h;
    h << Banner(FModule) << "#pragma once\n\n" << IncludeOf(FModule, "_i");
    for (const auto &d : FModule.Decls)
        if (d->Kind == TDeclKind::Interface)
            h << IncludeOwn(*d, StubHeaderOf(*d));
    if (HasExceptions(FModule))
        h << "\nstruct TServerExceptionClass;\n\nnamespace " << FModule.Ns << " {\n"
          << "\n// The client exception class of each server exception of the module (E<name>), by \"cName\".\n"
          << "extern const TServerExceptionClass ServerExceptionClasses[];\n"
          << "extern const std::size_t ServerExceptionClassCount;\n"
          << "\n} // namespace " << FModule.Ns << "\n";
    files.emplace_back(FModule.Unit + "_c.h", h.str());
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        std::ostringstream stub;
        stub << Banner(FModule) << "#pragma once\n\n"
             << IncludeOwn(*d, OwnHeader(*d)) << "\nnamespace " << FModule.Ns << " {\n"
             << "\n// The client of " << FModule.Package << "." << d->Name << " on the JSON transport.\nclass T"
             << d->Name << "Stub final : public " << d->Name << "\n{\npublic:\n";
        for (const auto &op : d->Operations)
            stub << "    " << Signature(op, "") << " override;\n";
        stub << "};\n\n} // namespace " << FModule.Ns << "\n";
        files.emplace_back(StubHeaderOf(*d), stub.str());
    }
    return files;
}

void TUnitWriter::WriteStub(std::ostream &Body, const TDecl &Interface, std::size_t Slot)
{
    const TOperation &op = Interface.Operations[Slot];
    for (const auto &p : op.Params)
        if (p.Name == "wireArgs" || p.Name == "wireResult")
            throw EIdlError(p.Where, "parameter name '" + p.Name + "' is reserved");
    Body << "\n" << Signature(op, "T" + Interface.Name + "Stub::") << "\n{\n";
    std::string args = "nullptr";
    if (!op.Params.empty()) {
        Body << "    void *const wireArgs[] = {";
        for (std::size_t i = 0; i < op.Params.size(); ++i) {
            const TParam &p = op.Params[i];
            const bool byConstRef = p.Direction == TDirection::In && !IsSmall(p.Type);
            Body << (i ? ", " : "");
            if (byConstRef)
                Body << "const_cast<" << CppType(p.Type) << " *>(&" << Ident(p.Name) << ")";
            else
                Body << "&" << Ident(p.Name);
        }
        Body << "};\n";
        args = "wireArgs";
    }
    const std::string opRef = "WireOperations[" + std::to_string(Slot) + "]";
    if (op.Result.Builtin == TBuiltin::Void) {
        Body << "    StubCall(" << opRef << ", " << args << ", nullptr);\n";
    } else if (op.Result.Decl && op.Result.Decl->Kind == TDeclKind::Interface) {
        Body << "    StubCall(" << opRef << ", " << args << ", nullptr);\n"
             << "    return std::make_shared<" << Qualified(*op.Result.Decl, "T" + op.Result.Decl->Name + "Stub")
             << ">();\n";
    } else {
        Body << "    " << CppType(op.Result) << " wireResult{};\n"
             << "    StubCall(" << opRef << ", " << args << ", &wireResult);\n    return wireResult;\n";
    }
    Body << "}\n";
}

std::vector<std::string> TUnitWriter::StubSource(std::size_t Parts)
{
    std::set<const TModule *> foreignStubs;
    for (const auto &d : FModule.Decls)
        if (d->Kind == TDeclKind::Interface)
            for (const auto &op : d->Operations)
                if (op.Result.Decl && op.Result.Decl->Kind == TDeclKind::Interface
                    && op.Result.Decl->Module != &FModule)
                    foreignStubs.insert(op.Result.Decl->Module);
    std::vector<TPartItem> items;
    if (HasExceptions(FModule)) {
        std::size_t count = 0;
        for (const auto &d : FModule.Decls)
            count += d->Kind == TDeclKind::Exception;
        items.push_back({1 + count / 4, [this, count](std::ostream &Body) {
                             Body << "\nconstinit const TServerExceptionClass ServerExceptionClasses[] = {\n";
                             for (const auto &d : FModule.Decls)
                                 if (d->Kind == TDeclKind::Exception)
                                     Body << "    {&T" << d->Name << "::WireException, &RaiseServerExceptionAs<::E"
                                          << d->Name << ", T" << d->Name << ">},\n";
                             Body << "};\nconst std::size_t ServerExceptionClassCount = " << count << ";\n";
                         }});
    }
    for (const auto &d : FModule.Decls)
        if (d->Kind == TDeclKind::Interface)
            for (std::size_t k = 0; k < d->Operations.size(); ++k)
                items.push_back({1, [this, d = d.get(), k](std::ostream &Body) { WriteStub(Body, *d, k); }});

    const std::vector<std::size_t> partOf = SpreadOverParts(items, Parts);
    std::vector<std::string> parts;
    for (std::size_t part = 0; part < Parts; ++part) {
        std::ostringstream s;
        s << Banner(FModule) << IncludeOf(FModule, "_c");
        for (const TModule *m : foreignStubs)
            s << IncludeOf(*m, "_c");
        if (HasExceptions(FModule))
            s << "#include \"modules/main/ServerExceptions.h\"\n";
        s << "#include \"modules/main/StubCall.h\"\n\nnamespace " << FModule.Ns << " {\n";
        for (std::size_t i = 0; i < items.size(); ++i)
            if (partOf[i] == part)
                items[i].Write(s);
        s << "\n} // namespace " << FModule.Ns << "\n";
        parts.push_back(s.str());
    }
    return parts;
}

// The arguments record of an operation inside its interface's skeleton: "T" + the operation's name.
std::string RecordName(const TOperation &Operation)
{
    return "T" + UpperFirst(Operation.Name);
}

bool HasResultMember(const TOperation &Operation)
{
    return Operation.Result.Builtin != TBuiltin::Void
        && !(Operation.Result.Decl && Operation.Result.Decl->Kind == TDeclKind::Interface);
}

std::string TUnitWriter::SkeletonHeader()
{
    // Names of the skeleton's base class and of the skeleton itself that no operation may take.
    static const std::set<std::string> reservedOperations
        = {"Interface", "Served", "Serve", "Set", "Run", "Described", "TServed", "TStandinSkeleton"};
    std::ostringstream h;
    h << Banner(FModule) << "#pragma once\n\n"
      << IncludeOf(FModule, "_i") << "#include \"StandinDispatcher.h\"\n\nnamespace " << FModule.Ns << " {\n";
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        const std::string cls = "T" + d->Name + "Skeleton";
        h << "\n// The stand-in's skeleton of " << FModule.Package << "." << d->Name
          << ".\n// Per operation an arguments record (in parameters to read; out and in-out parameters and the "
             "result\n// to set, each by its IDL name) and a setter, which a module calls for each operation it "
             "serves.\nclass "
          << cls << " final : public TStandinSkeleton\n{\npublic:\n"
          << "    static constexpr const TWireInterface *Described = &" << d->Name << "::WireInterface;\n\n    " << cls
          << "();\n";
        std::set<std::string> records;
        for (std::size_t k = 0; k < d->Operations.size(); ++k) {
            const TOperation &op = d->Operations[k];
            const std::string record = RecordName(op);
            if (reservedOperations.count(op.Name) || reservedOperations.count(record) || !records.insert(record).second)
                throw EIdlError(op.Where, "operation name '" + op.Name + "' clashes with another name of the skeleton");
            // Each member is bound to the storage the dispatcher made from the operation's descriptor.
            const bool result = HasResultMember(op);
            h << "\n    struct " << record << "\n    {\n        " << record << "(void *const *"
              << (op.Params.empty() ? "" : "Slots") << ", void *" << (result ? "ResultSlot" : "") << ")";
            const char *lead = "\n            : ";
            for (std::size_t i = 0; i < op.Params.size(); ++i) {
                const TParam &p = op.Params[i];
                if (p.Name == "Result")
                    throw EIdlError(p.Where, "parameter name 'Result' is reserved");
                h << lead << Ident(p.Name) << "(*static_cast<" << CppType(p.Type) << " *>(Slots[" << i << "]))";
                lead = "\n            , ";
            }
            if (result)
                h << lead << "Result(*static_cast<" << CppType(op.Result) << " *>(ResultSlot))";
            h << "\n        { }\n";
            for (const auto &p : op.Params)
                h << "        " << (p.Direction == TDirection::In ? "const " : "") << CppType(p.Type) << " &"
                  << Ident(p.Name) << ";\n";
            if (result)
                h << "        " << CppType(op.Result) << " &Result;\n";
            // Inline, so that only the operations a module serves are compiled into code.
            h << "    };\n    void " << Ident(op.Name) << "(TAccess Access, void (*Handler)(TCall &, " << record
              << " &))\n    {\n        Serve(" << k << ", Access, Handler);\n    }\n";
        }
        h << "};\n";
    }
    h << "\n} // namespace " << FModule.Ns << "\n";
    return h.str();
}

std::string TUnitWriter::SkeletonSource()
{
    std::ostringstream s;
    s << Banner(FModule) << IncludeOf(FModule, "_s") << "\nnamespace " << FModule.Ns << " {\n";
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        const std::string cls = "T" + d->Name + "Skeleton";
        s << "\n" << cls << "::" << cls << "()\n    : TStandinSkeleton(" << d->Name << "::WireInterface)\n{ }\n";
    }
    s << "\n} // namespace " << FModule.Ns << "\n";
    return s.str();
}

// A member that a client object carries, as the client-object unit writes it.
struct TClientMember
{
    const TMember *Member = nullptr;
    std::string Property;
    std::string Field; // "F" + the property name
    std::string Getter; // the getter's result type
    std::string FieldType;
    std::string Enum; // the enumeration's qualified name for an enumeration member
    std::string EnumName;
    bool ByRef = false; // the setter takes a const reference
    bool Sequence = false; // a sequence of numbers, booleans or bytes, carried but never published
    bool Texts = false; // a sequence of texts, published as a variant holding the list
    std::string Typed; // the typed value class of a typed member (TKOVDate, TKOVTime, TKOVSENumber)
    const TDecl *Held = nullptr; // the structure of a member held as its values (@held)
    std::string Relation; // the class of the related object of an id held as an association (@relation)
    bool Lazy = false; // a date made on first use (@lazy)
    bool Rare = false; // a text held in the block of rarely set texts (@rare)
};

// An entry of the property record: a member, or a property the class declares itself.
struct TClientProperty
{
    const TClientMember *Member = nullptr;
    std::string Own; // the class's own property
    bool ReadOnly = false;
    bool Unpublished = false; // a member Assign copies at this place that the class record leaves out ("-x")
};

struct TClientClass
{
    const TDecl *Decl = nullptr;
    bool HasRare = false;
    std::vector<TClientMember> Members; // in wire order
    std::vector<TClientProperty> Properties; // in the property record's order
    bool HasId = false;
    bool IdCarried = false;
    bool HasTyped = false;
};

// A sequence of numbers, booleans or bytes is carried as its value (QList<int>, QList<double>, QList<bool>,
// QByteArray) by a client object that does not publish it, a sequence of texts as a QStringList it publishes; false for
// other sequences.
bool PlainSequence(const TMember &Member, TClientMember &C)
{
    const TTypeRef &e = Resolved(*Resolved(Member.Type).Element);
    const bool texts = !e.Element && (e.Builtin == TBuiltin::String || e.Builtin == TBuiltin::WString);
    if (!texts
        && (e.Element
            || (e.Builtin != TBuiltin::Octet && e.Builtin != TBuiltin::Long && e.Builtin != TBuiltin::Double
                && e.Builtin != TBuiltin::Boolean)))
        return false;
    if (Member.Date || Member.UpCase || Member.ZeroForNull || Member.ReadOnly || Member.OwnGetter)
        throw EIdlError(
            Member.Where, "a sequence member takes no @date, @upcase, @zeroForNull, @readOnly or @ownGetter");
    C.ByRef = true;
    if (texts) {
        C.Getter = C.FieldType = "QStringList";
        C.Texts = true;
        return true;
    }
    C.Getter = C.FieldType = e.Builtin == TBuiltin::Octet ? "QByteArray"
        : e.Builtin == TBuiltin::Long                     ? "QList<int>"
        : e.Builtin == TBuiltin::Double                   ? "QList<double>"
                                                          : "QList<bool>";
    C.Sequence = true;
    return true;
}

// The getter of a @refGetter sequence on a non-const object: the field itself, which a caller changes
// without a change notice; a const object still gets a copy through the usual getter.
std::string RefGetter(const TDecl &Decl, const TClientMember &M)
{
    if (!M.Sequence)
        throw EIdlError(M.Member->Where, "@refGetter is for a sequence of numbers, booleans or bytes");
    const std::string check = Decl.PlainGetters ? "" : "CheckLoaded(QStringLiteral(" + Quote(M.Property) + ")); ";
    return "    " + M.Getter + " &" + M.Property + "() { " + check + "return " + M.Field + "; }";
}

// The class record reaches a sequence of texts through a variant holding the list.
std::vector<std::string> TextsAsVariant(const TClientMember &M)
{
    return {"    QVariant " + M.Property + "AsVariant() const { return " + M.Property + "(); }",
        "    void Set" + M.Property + "AsVariant(const QVariant &Value) { Set" + M.Property
            + "(Value.toStringList()); }"};
}

// The typed values a long member may be held as besides a date: the field's factory in the base class,
// the header and whether the empty value is sent as 0 whatever the class holds for it (a time).
struct TTypedKind
{
    const char *Class;
    const char *Factory;
    const char *Header;
    bool Time;
};
constexpr TTypedKind kTypedKinds[] = {
    {"TKOVTime", "NewTime", "kovtools/KOVTime.h", true},
    {"TKOVSENumber", "NewSENumber", "kovtools/KOVSENumber.h", false},
};

const TTypedKind &TypedKind(const std::string &Class)
{
    for (const TTypedKind &k : kTypedKinds)
        if (Class == k.Class)
            return k;
    throw std::logic_error("no typed kind " + Class);
}

// The value sent for a typed member.
std::string TypedToValue(const TClientMember &M)
{
    if (!M.Relation.empty())
        return M.Field + "->AsID()";
    if (M.Lazy)
        return M.Field + ".AsInteger(this, QStringLiteral(" + Quote(M.Property) + "))";
    if (M.Member->Date && !M.Member->EmptyAs.empty())
        return M.Field + "->AsInteger() == 0 ? " + M.Member->EmptyAs + " : " + M.Field + "->AsInteger()";
    if (!M.Member->Date && TypedKind(M.Typed).Time)
        return "TimeToServer(" + M.Field + ".get())";
    return M.Field + "->AsInteger()";
}

// The statement that reads a typed member from Value.
std::string TypedFromValue(const TClientMember &M)
{
    const std::string read = "Value." + Ident(M.Member->Name) + "()";
    if (!M.Relation.empty())
        return M.Field + "->SetAsID(" + read + ");";
    if (M.Lazy)
        return M.Field + ".SetAsInteger(this, QStringLiteral(" + Quote(M.Property) + "), " + read + ");";
    if (!M.Member->EmptyAs.empty())
        return M.Field + "->SetAsInteger(" + read + " == " + M.Member->EmptyAs + " ? 0 : " + read + ");";
    return M.Field + "->SetAsInteger(" + read + ");";
}

// A structure or sequence-of-structures member carried as its values: the field's type, spelled out so
// that the client-object header needs only forward declarations.
bool HoldAs(const TMember &M, TClientMember &C)
{
    if (!M.Has("held"))
        return false;
    const TTypeRef &t = Resolved(M.Type);
    const TTypeRef &item = t.Element ? Resolved(*t.Element) : t;
    if (!item.Decl || item.Decl->Kind != TDeclKind::Struct || (t.Element && item.Element))
        throw EIdlError(M.Where, "@held is a structure or a sequence of structures");
    const std::string value = "std::shared_ptr<::" + item.Decl->Module->Ns + "::T" + item.Decl->Name + ">";
    C.Getter = C.FieldType = t.Element ? "QList<" + value + ">" : value;
    C.ByRef = true;
    C.Held = item.Decl;
    return true;
}

// A text member holding the id of a related object, carried as an association: the getter and setter take
// the object, the id travels.
bool HoldAsRelation(const TMember &M, TClientMember &C)
{
    if (M.Relation.empty())
        return false;
    const TTypeRef &t = Resolved(M.Type);
    if (t.Element || (t.Builtin != TBuiltin::String && t.Builtin != TBuiltin::WString))
        throw EIdlError(M.Where, "@relation is a text member holding the related object's id");
    if (M.Date || !M.Typed.empty() || M.UpCase || M.ZeroForNull || M.OwnGetter || M.Has("held"))
        throw EIdlError(
            M.Where, "@relation takes no @date, @time, @seNumber, @upcase, @zeroForNull, @ownGetter or @held");
    C.Getter = M.Relation + " *";
    C.FieldType = "TKOVAssociation *";
    C.Relation = M.Relation;
    return true;
}

// Forward declarations of the related classes of relations: the client-object header needs no more.
std::string RelationDeclarations(const TClientClass &C)
{
    std::set<std::string> names{};
    for (const auto &m : C.Members)
        if (!m.Relation.empty())
            names.insert(m.Relation);
    if (names.empty())
        return "";
    std::string h = "\nclass TKOVAssociation;\n";
    for (const auto &n : names)
        h += "class " + n + ";\n";
    return h;
}

// The getter and setter of a relation: the related object, which the association finds by its id.
std::string RelationAccessors(const TClientClass &C, const TClientMember &M)
{
    const std::string &cls = C.Decl->ClientClass;
    std::string s;
    if (!M.Member->OwnGetter)
        s += "\n" + M.Getter + cls + "::" + M.Property + "() const\n{\n"
            + (C.Decl->PlainGetters ? "" : "    CheckLoaded(QStringLiteral(" + Quote(M.Property) + "));\n")
            + "    return static_cast<" + M.Getter + ">(" + M.Field + "->AsObject());\n}\n";
    if (!M.Member->OwnSetter && !M.Member->ReadOnly)
        s += "\nvoid " + cls + "::Set" + M.Property + "(" + M.Getter + "Value)\n{\n    " + M.Field
            + "->SetAsObject(Value);\n}\n";
    return s;
}

// A member read from a value through a conversion of the class (@loadAs), for the server's own empty values.
std::string LoadedAs(const TClientMember &M, const std::string &Read)
{
    if (M.Member->LoadAs.empty())
        return Read;
    if (!M.Typed.empty() || !M.Relation.empty() || M.Held || M.Sequence || M.Texts || !M.Enum.empty())
        throw EIdlError(M.Member->Where, "@loadAs converts a number, character or text member");
    return M.Member->LoadAs + "(" + Read + ")";
}

// The setter of a member stored upper-cased: a text's first character (UpCaseFirst) or a character.
std::string UpCaseSetter(const TClientMember &M, const std::string &Name)
{
    if (M.FieldType == "QChar")
        return "    void Set" + M.Property + "(QChar Value) { UpCaseChar(Value); SetField(" + Name + ", " + M.Field
            + ", Value); }";
    return "    void Set" + M.Property + "(const QString &Value) { SetField(" + Name + ", " + M.Field
        + ", UpCaseFirst(Value)); }";
}

// A member sent through a conversion of the class (@sendAs), for the server's own empty values; the field
// keeps its value.
std::string SentAs(const TClientMember &M, const std::string &Field)
{
    if (M.Member->SendAs.empty())
        return Field;
    if (!M.Typed.empty() || !M.Relation.empty() || M.Held || M.Sequence || M.Texts || !M.Enum.empty())
        throw EIdlError(M.Member->Where, "@sendAs converts a number, character or text member");
    if (M.Member->ZeroForNull)
        throw EIdlError(M.Member->Where, "@sendAs and @zeroForNull: the class's conversion sends the empty value");
    return M.Member->SendAs + "(" + Field + ")";
}

// A date made on first use (@lazy): held as a TLazyValue, which holds its integer until a property reads it.
void HoldLazily(const TMember &M, TClientMember &C)
{
    if (!M.Lazy)
        return;
    if (!M.Date || !M.EmptyAs.empty())
        throw EIdlError(M.Where, "@lazy is a @date member without @emptyAs");
    C.FieldType = "TLazyValue<TKOVDate>";
    C.Lazy = true;
}

// A text member set on few objects (@rare): held in a block of such texts that the object makes when one of
// them is first given a value, so that an object that has none holds one pointer for all of them.
bool HoldRarely(const TMember &M, TClientMember &C)
{
    if (!M.Rare)
        return false;
    if (C.FieldType != "QString" || M.UpCase || M.OwnSetter || M.OwnGetter || M.ReadOnly || !M.LoadAs.empty()
        || !M.SendAs.empty())
        throw EIdlError(
            M.Where, "@rare is a text member without @upcase, @ownSetter, @ownGetter, @readOnly, @loadAs or @sendAs");
    C.Rare = true;
    return true;
}

// A rare text as read (empty while the block is not made) and as written (making the block).
std::string RareRead(const TClientMember &M)
{
    return "(FRareMembers ? FRareMembers->" + UpperFirst(M.Property) + " : QString())";
}

std::string RareWrite(const TClientMember &M)
{
    return "RareMembers()." + UpperFirst(M.Property);
}

// The getter and setter of a rare text; a write of an empty text makes no block, but tells as any write.
std::vector<std::string> RareAccessors(const TClientClass &C, const TClientMember &M)
{
    const std::string name = "QStringLiteral(" + Quote(M.Property) + ")";
    const std::string check = C.Decl->PlainGetters ? "" : "CheckLoaded(" + name + "); ";
    return {"    QString " + M.Property + "() const { " + check + "return " + RareRead(M) + "; }",
        "    void Set" + M.Property + "(const QString &Value) { QString unset; SetField(" + name
            + ", FRareMembers || !Value.isEmpty() ? " + RareWrite(M) + " : unset, Value); }"};
}

// The block of rare texts and the field that holds it.
std::vector<std::string> RareBlock(const TClientClass &C)
{
    if (!C.HasRare)
        return {};
    std::vector<std::string> lines{"    struct TRareMembers", "    {"};
    for (const auto &m : C.Members)
        if (m.Rare)
            lines.push_back("        QString " + UpperFirst(m.Property) + ";");
    lines.push_back("    };");
    lines.push_back("    std::unique_ptr<TRareMembers> FRareMembers;");
    lines.push_back("    TRareMembers &RareMembers()");
    lines.push_back("    {");
    lines.push_back("        if (!FRareMembers)");
    lines.push_back("            FRareMembers = std::make_unique<TRareMembers>();");
    lines.push_back("        return *FRareMembers;");
    lines.push_back("    }");
    return lines;
}

// The place of a field in the class: the widest first, so that the fields leave no gaps between them.
int FieldRank(const TClientMember &M)
{
    if (M.FieldType == "bool")
        return 3;
    if (M.FieldType == "QChar")
        return 2;
    if (M.FieldType == "int")
        return 1;
    return 0;
}

// Forward declarations of the structures that held members hold.
// The forward declarations a class's members need: its value class, the values it holds and the
// enumerations of its members, by namespace, the module's own first.
std::string ClientDeclarations(const TModule &Module, const TClientClass &C)
{
    std::map<std::string, std::set<std::string>> byModule;
    byModule[Module.Ns].insert("class T" + C.Decl->Name);
    for (const auto &m : C.Members) {
        if (m.Held)
            byModule[m.Held->Module->Ns].insert("class T" + m.Held->Name);
        if (!m.Enum.empty())
            byModule[Resolved(m.Member->Type).Decl->Module->Ns].insert("enum class " + m.EnumName + " : int");
    }
    std::ostringstream h;
    const auto write = [&h](const std::string &Ns, const std::set<std::string> &Names) {
        h << "\nnamespace " << Ns << " {\n";
        for (const auto &n : Names)
            h << n << ";\n";
        h << "} // namespace " << Ns << "\n";
    };
    write(Module.Ns, byModule[Module.Ns]);
    for (const auto &[ns, names] : byModule)
        if (ns != Module.Ns)
            write(ns, names);
    return h.str();
}

// The statement that reads a plain member from Value.
std::string FieldFromValue(const TClientMember &M)
{
    const std::string read = "Value." + Ident(M.Member->Name) + "()";
    if (M.Rare)
        return "if (FRareMembers || !" + read + ".isEmpty())\n        " + RareWrite(M) + " = " + read + ";";
    return M.Field + " = " + (M.Enum.empty() ? LoadedAs(M, read) : "static_cast<int>(" + read + ")") + ";";
}

// A typed member or a relation: loaded with the dates, before the plain fields.
bool LoadsAsTyped(const TClientMember &M)
{
    return !M.Typed.empty() || !M.Relation.empty();
}

// The members of a class loading in the order of its @properties, each read as LoadInOrder reads it.
std::string LoadInPropertyOrder(const TClientClass &C, const char *Indent)
{
    std::ostringstream s;
    for (const auto &p : C.Properties)
        if (p.Member)
            s << Indent << (LoadsAsTyped(*p.Member) ? TypedFromValue(*p.Member) : FieldFromValue(*p.Member)) << "\n";
    return s.str();
}

// MembersFromValue of a class with @load: a typed member loaded without tracking writes like a field,
// with it it gives its own change hooks.
std::string LoadInOrder(const TClientClass &C)
{
    std::ostringstream s;
    const bool untracked = C.HasTyped && !C.Decl->TrackedLoad;
    const char *indent = untracked ? "        " : "    ";
    if (C.Decl->TypedLastLoad)
        for (const auto &m : C.Members)
            if (!LoadsAsTyped(m))
                s << "    " << FieldFromValue(m) << "\n";
    if (untracked)
        s << "    {\n        const bool tracking = Tracking();\n        SetTracking(false);\n"
          << "        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });\n";
    if (C.Decl->PropertyOrderLoad)
        s << LoadInPropertyOrder(C, indent);
    else
        for (const auto &m : C.Members)
            if (LoadsAsTyped(m))
                s << indent << TypedFromValue(m) << "\n";
            else if (C.Decl->WireOrderLoad)
                s << indent << FieldFromValue(m) << "\n";
    if (untracked)
        s << "    }\n";
    if (!C.Decl->WireOrderLoad && !C.Decl->TypedLastLoad && !C.Decl->PropertyOrderLoad)
        for (const auto &m : C.Members)
            if (!LoadsAsTyped(m))
                s << "    " << FieldFromValue(m) << "\n";
    return s.str();
}

// A typed flag: a property named after another one with "Tastet" appended, in any case.
bool IsTypedFlagName(const std::string &Name)
{
    static const std::string ending = "tastet";
    if (Name.size() <= ending.size())
        return false;
    for (std::size_t k = 0; k < ending.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(Name[Name.size() - ending.size() + k])) != ending[k])
            return false;
    return true;
}

TClientClass ClientClassOf(const TDecl &Decl)
{
    TClientClass cls;
    cls.Decl = &Decl;
    for (const auto &m : Decl.Members) {
        // The id is the object's ObjectID; with @property it is a property of its own too, and is sent from it.
        if (m.Name == "id") {
            cls.HasId = true;
            if (!m.Has("property"))
                continue;
            cls.IdCarried = true;
        }
        if (m.Property.empty())
            continue;
        TClientMember c;
        c.Member = &m;
        c.Property = m.Property;
        c.Field = "F" + UpperFirst(m.Property);
        const TTypeRef &t = Resolved(m.Type);
        const char *unsupported = "a client object carries numbers, texts, characters, booleans and enumerations; "
                                  "mark the member @notOnClient";
        if (!m.LoadAs.empty() && (t.Element || m.Has("held") || !m.Relation.empty()))
            throw EIdlError(m.Where, "@loadAs converts a number, character or text member");
        if (!m.SendAs.empty() && (t.Element || m.Has("held") || !m.Relation.empty()))
            throw EIdlError(m.Where, "@sendAs converts a number, character or text member");
        if ((m.Lazy || m.Rare) && (t.Element || m.Has("held") || !m.Relation.empty()))
            throw EIdlError(m.Where, "@lazy is a @date member, @rare a text member");
        if (HoldAsRelation(m, c)) {
            cls.HasTyped = true;
            cls.Members.push_back(std::move(c));
            continue;
        }
        if (HoldAs(m, c) || (t.Element && PlainSequence(m, c))) {
            cls.Members.push_back(std::move(c));
            continue;
        }
        if (t.Element)
            throw EIdlError(m.Where, unsupported);
        switch (t.Builtin) {
        case TBuiltin::Long:
            c.Getter = c.FieldType = "int";
            break;
        case TBuiltin::LongLong:
            c.Getter = c.FieldType = "qint64";
            break;
        case TBuiltin::Double:
            c.Getter = c.FieldType = "double";
            break;
        case TBuiltin::Boolean:
            c.Getter = c.FieldType = "bool";
            break;
        case TBuiltin::String:
        case TBuiltin::WString:
            c.Getter = c.FieldType = "QString";
            c.ByRef = true;
            break;
        case TBuiltin::Char:
            c.Getter = c.FieldType = "QChar";
            break;
        case TBuiltin::None:
            if (t.Decl->Kind != TDeclKind::Enum)
                throw EIdlError(m.Where, unsupported);
            c.FieldType = "int";
            c.Enum = "::" + t.Decl->Module->Ns + "::" + t.Decl->Name;
            c.EnumName = t.Decl->Name;
            c.Getter = c.Enum;
            break;
        default:
            throw EIdlError(m.Where, unsupported);
        }
        if (m.Date) {
            if (t.Builtin != TBuiltin::Long)
                throw EIdlError(m.Where, "@date is a long member (yyyymmdd)");
            c.Getter = "TKOVDate *";
            c.FieldType = "TDateField";
            cls.HasTyped = true;
        }
        HoldLazily(m, c);
        cls.HasRare = HoldRarely(m, c) || cls.HasRare;
        if (!m.Typed.empty()) {
            c.Getter = m.Typed + " *";
            c.FieldType = "TTypedField<" + m.Typed + ">";
            cls.HasTyped = true;
        }
        c.Typed = m.Date ? "TKOVDate" : m.Typed;
        if (m.UpCase && t.Builtin != TBuiltin::String && t.Builtin != TBuiltin::WString && t.Builtin != TBuiltin::Char)
            throw EIdlError(m.Where, "@upcase is a text or character member");
        if (m.UpCase && m.OwnSetter)
            throw EIdlError(m.Where, "@upcase and @ownSetter: the class's own setter upper-cases");
        if (m.ZeroForNull
            && (!c.Enum.empty() || (c.FieldType != "int" && c.FieldType != "qint64" && c.FieldType != "double")))
            throw EIdlError(m.Where, "@zeroForNull is a number member");
        LoadedAs(c, "");
        SentAs(c, "");
        cls.Members.push_back(std::move(c));
    }
    std::set<std::string> seen;
    auto member = [&](const std::string &Name) -> const TClientMember * {
        for (const auto &c : cls.Members)
            if (c.Property == Name)
                return &c;
        return nullptr;
    };
    if (Decl.ClientProperties.empty()) {
        for (const auto &c : cls.Members)
            cls.Properties.push_back({&c, "", false, c.Held != nullptr});
    } else {
        const TLocation where = Decl.Find("properties")->Where;
        for (const auto &entry : Decl.ClientProperties) {
            TClientProperty p;
            if (!entry.empty() && entry[0] == '-') {
                p.Member = member(entry.substr(1));
                p.Unpublished = true;
                if (!p.Member)
                    throw EIdlError(where, "'" + entry + "' is no member the client object carries");
                if (!p.Member->Held && !p.Member->Sequence)
                    throw EIdlError(where,
                        "'" + entry
                            + "': only a @held member or a sequence of numbers, booleans or bytes is listed with '-'");
            } else if (!entry.empty() && (entry[0] == '+' || entry[0] == '=')) {
                p.Own = entry.substr(1);
                p.ReadOnly = entry[0] == '=';
                if (member(p.Own))
                    throw EIdlError(where, "'" + p.Own + "' is a member: list it without '" + entry[0] + "'");
            } else {
                p.Member = member(entry);
                if (!p.Member)
                    throw EIdlError(where, "'" + entry + "' is no member the client object carries");
                if (p.Member->Held)
                    throw EIdlError(where, "'" + entry + "' is held, not published: list it as '-" + entry + "'");
            }
            if (!seen.insert(p.Member ? p.Member->Property : p.Own).second)
                throw EIdlError(where, "'" + entry + "' is listed twice");
            cls.Properties.push_back(std::move(p));
        }
        for (const auto &c : cls.Members)
            if (!seen.count(c.Property))
                throw EIdlError(where, "member '" + c.Property + "' is missing from @properties");
    }
    for (const auto &p : cls.Properties)
        if (p.Member && p.Member->Sequence && !p.Unpublished)
            throw EIdlError(p.Member->Member->Where,
                "the class record has no type for a sequence: list it in @properties as '-" + p.Member->Property + "'");
    if (Decl.TypedFlags && std::none_of(cls.Properties.begin(), cls.Properties.end(), [](const TClientProperty &P) {
            return !P.Unpublished && IsTypedFlagName(P.Member ? P.Member->Property : P.Own);
        }))
        throw EIdlError(Decl.Find("typedFlags")->Where, "@typedFlags: no published property ends in \"Tastet\"");
    return cls;
}

// The hand-written header of a client class: TPrimoSaldoStateCO -> PrimoSaldoStateCO.h in the businessclasses
// folder of the module (or of the folder @client names).
std::string ClientInclude(const TModule &Module, const TDecl &Decl)
{
    const std::string &folder = Decl.ClientFolder.empty() ? Module.Ns : Decl.ClientFolder;
    return "#include \"modules/" + folder + "/businessclasses/" + Decl.ClientClass.substr(1) + ".h\"\n";
}

// The class name the server knows the structure by.
std::string ServerNameOf(const TModule &Module, const TDecl &Decl)
{
    return Decl.ServerName.empty() ? Module.Package + ".server." + Decl.Name : Decl.ServerName;
}

// A member is in the class record unless @properties lists it as "-x".
bool Published(const TClientClass &C, const TClientMember &Member)
{
    // A relation's property shows the related object, not the id that travels.
    if (Member.Held || !Member.Relation.empty())
        return false;
    for (const auto &p : C.Properties)
        if (p.Member == &Member)
            return !p.Unpublished;
    return true;
}

// The conversion that sends a @zeroForNull member's empty value as 0.
std::string ZeroForNullOf(const TClientMember &Member)
{
    return Member.FieldType == "double" ? "FloatFromNull"
        : Member.FieldType == "qint64"  ? "Int64FromNull"
                                        : "IntFromNull";
}

// Assign copies a member unless it is read-only or marked to be left alone.
bool Assigned(const TMember &Member)
{
    return !Member.ReadOnly && !Member.NotAssigned;
}

// A member the class record publishes straight from its field, through the class's table of fields: a
// number, boolean, text, character or enumeration with the generated getter and setter.
bool InFieldTable(const TClientMember &Member)
{
    static const std::set<std::string> kinds = {"int", "qint64", "double", "bool", "QString", "QChar"};
    return Member.Typed.empty() && Member.Relation.empty() && !Member.Held && !Member.Sequence && !Member.Texts
        && !Member.Rare && !Member.Lazy && !Member.Member->OwnGetter && !Member.Member->OwnSetter
        && kinds.count(Member.FieldType);
}

// The members of a class's table of fields, in property order.
std::vector<const TClientMember *> FieldTable(const TClientClass &C)
{
    std::vector<const TClientMember *> fields;
    for (const auto &p : C.Properties)
        if (p.Member && InFieldTable(*p.Member))
            fields.push_back(p.Member);
    return fields;
}

std::vector<TClientClass> ClientClasses(const TModule &Module)
{
    std::vector<TClientClass> result;
    for (const auto &d : Module.Decls)
        if (d->Kind == TDeclKind::Struct && !d->ClientClass.empty())
            result.push_back(ClientClassOf(*d));
    return result;
}

// The path of a client class's header below the module's folder.
std::string ClientObjectHeader(const TDecl &Decl)
{
    return "co/" + Decl.ClientClass.substr(1) + ".h";
}

// The module's "_co" header and, below it, one header per client class with that class's members (and, for
// a plain class, the class): a class's own header includes only its own, and the module's includes them all.
std::vector<std::pair<std::string, std::string>> TUnitWriter::ClientHeaders()
{
    const std::vector<TClientClass> classes = ClientClasses(FModule);
    std::vector<std::pair<std::string, std::string>> files;
    std::ostringstream all;
    all << Banner(FModule) << "#pragma once\n\n// The client objects that mirror a structure of the module. The "
        << "members of each are in its own\n// header, which the class's header includes alone.\n\n"
        << "#include <cstddef>\n\n#include \"modules/main/Q27CorbaObject.h\"\n\n";
    for (const auto &c : classes)
        all << "#include \"interfaces/" << FModule.Ns << "/" << ClientObjectHeader(*c.Decl) << "\"\n";
    all << "\nnamespace " << FModule.Ns
        << " {\n\n// The client classes of the module, each with its generated members.\n"
        << "extern const TClientClassMembers ClientClasses[];\nextern const std::size_t ClientClassCount;\n\n} // "
           "namespace "
        << FModule.Ns << "\n";
    files.emplace_back(FModule.Unit + "_co.h", all.str());
    for (const auto &c : classes) {
        const std::string &cls = c.Decl->ClientClass;
        const std::string value = "::" + FModule.Ns + "::T" + c.Decl->Name;
        std::vector<std::string> lines;
        lines.push_back("public:");
        lines.push_back("    static inline const QString ServerName = QStringLiteral("
            + Quote(ServerNameOf(FModule, *c.Decl)) + ");");
        for (const auto &m : c.Members) {
            const std::string name = "QStringLiteral(" + Quote(m.Property) + ")";
            const std::string param = !m.Typed.empty() || !m.Relation.empty() ? m.Getter
                : m.ByRef                                                     ? "const " + m.Getter + " &"
                                                                              : m.Getter + " ";
            if (m.Rare) {
                for (auto &line : RareAccessors(c, m))
                    lines.push_back(std::move(line));
                continue;
            }
            const bool pointer = !m.Typed.empty() || !m.Relation.empty();
            if (pointer || !m.Enum.empty() || m.Member->OwnGetter)
                lines.push_back("    " + m.Getter + (pointer ? "" : " ") + m.Property + "() const;");
            else if (c.Decl->PlainGetters)
                lines.push_back("    " + m.Getter + " " + m.Property + "() const { return " + m.Field + "; }");
            else
                lines.push_back("    " + m.Getter + " " + m.Property + "() const { return Loaded(" + name + ", "
                    + m.Field + "); }");
            if (m.Member->RefGetter)
                lines.push_back(RefGetter(*c.Decl, m));
            if (m.Member->OwnSetter || m.Member->ReadOnly)
                continue;
            if (!m.Typed.empty() || !m.Enum.empty() || !m.Relation.empty())
                lines.push_back("    void Set" + m.Property + "(" + param + "Value);");
            else if (m.Member->UpCase)
                lines.push_back(UpCaseSetter(m, name));
            else
                lines.push_back("    void Set" + m.Property + "(" + param + "Value) { SetField(" + name + ", " + m.Field
                    + ", Value); }");
        }
        if (!c.Decl->OwnAssign)
            lines.push_back("    void Assign(TObject *Source) override;");
        if (!c.Decl->OwnCopyState)
            lines.push_back("    void CopyState(bool Save) override;");
        if (c.Decl->TypedFlags) {
            lines.push_back(
                "    /* Sets the typed flags of the properties the saving edit session changed, then saves. */");
            lines.push_back("    void SaveObject() override;");
        }
        if (!c.Decl->OnlyReceived) {
            lines.push_back("    /* A new value of the object for the server; the caller holds the only reference. */");
            lines.push_back("    std::shared_ptr<" + value + "> GetState();");
        }
        lines.push_back("");
        lines.push_back("protected:");
        lines.push_back("    /* Assign of the generated members, through their setters in property order. */");
        lines.push_back("    void AssignMembers(const " + cls + " &Source);");
        lines.push_back("    /* The id and the generated members into a value. */");
        lines.push_back("    void MembersToValue(" + value + " &Value) const;");
        lines.push_back("    /* The generated members from a value, dates first, without notices. */");
        lines.push_back("    void MembersFromValue(const " + value + " &Value);");
        for (const auto &m : c.Members)
            if (m.Texts)
                for (auto &line : TextsAsVariant(m))
                    lines.push_back(std::move(line));
        lines.push_back("");
        lines.push_back("private:");
        if (!FieldTable(c).empty())
            lines.push_back("    static const TClientField ClientFields[];");
        if (c.Decl->AfterLoad)
            lines.push_back("    /* Written by the class: derived values once the members are read. */");
        if (c.Decl->AfterLoad)
            lines.push_back("    void AfterLoad();");
        if (c.Decl->BeforeSend)
            lines.push_back("    /* Written by the class: members taken from client values before they are sent. */");
        if (c.Decl->BeforeSend)
            lines.push_back("    void BeforeSend();");
        if (c.Decl->OwnTypedLoad)
            lines.push_back(
                "    /* Written by the class: its own typed values from a value, loaded like the typed members. */");
        if (c.Decl->OwnTypedLoad)
            lines.push_back("    void OwnTypedFromValue(const " + value + " &Value);");
        for (auto &line : RareBlock(c))
            lines.push_back(std::move(line));
        std::vector<const TClientMember *> fields;
        for (const auto &m : c.Members)
            if (!m.Rare)
                fields.push_back(&m);
        std::stable_sort(fields.begin(), fields.end(),
            [](const TClientMember *A, const TClientMember *B) { return FieldRank(*A) < FieldRank(*B); });
        for (const TClientMember *field : fields) {
            const TClientMember &m = *field;
            if (m.Lazy)
                lines.push_back("    " + m.FieldType + " " + m.Field + ";");
            else if (m.Member->Date)
                lines.push_back(
                    "    " + m.FieldType + " " + m.Field + " = NewDate(QStringLiteral(" + Quote(m.Property) + "));");
            else if (!m.Relation.empty())
                lines.push_back("    " + m.FieldType + m.Field + " = NewAssociation(QStringLiteral(" + Quote(m.Property)
                    + ")); /* owned by the object's associations */");
            else if (!m.Typed.empty())
                lines.push_back("    " + m.FieldType + " " + m.Field + " = " + TypedKind(m.Typed).Factory
                    + "(QStringLiteral(" + Quote(m.Property) + "));");
            else if (m.ByRef || m.FieldType == "QChar")
                lines.push_back("    " + m.FieldType + " " + m.Field + ";");
            else
                lines.push_back("    " + m.FieldType + " " + m.Field + " = "
                    + (m.FieldType == "double"      ? "0.0"
                            : m.FieldType == "bool" ? "false"
                                                    : "0")
                    + ";");
        }
        std::ostringstream h;
        h << Banner(FModule) << "#pragma once\n\n// The generated members of " << cls << ": the class puts\n"
          << "// Q27_CLIENT_MEMBERS(" << cls << ") right after KOV_CLASS.\n\n"
          << "#include <memory>\n\n#include <QList>\n#include <QString>\n#include <QStringList>\n#include "
             "<QVariant>\n\n#include \"modules/main/Q27CorbaObject.h\"\n"
          << ClientDeclarations(FModule, c) << RelationDeclarations(c);
        h << "\n#define Q27_CLIENT_MEMBERS_" << cls;
        for (const auto &l : lines)
            h << " \\\n" << l;
        h << "\n";
        if (c.Decl->PlainClass)
            h << "\n// Generated whole: the class has no behaviour of its own.\nclass " << cls
              << " : public TQ27CorbaObject\n{\n    KOV_CLASS(" << cls << ", TQ27CorbaObject)\n    Q27_CLIENT_MEMBERS("
              << cls << ")\n\npublic:\n    " << cls << "();\n\nprotected:\n    ~" << cls << "() override;\n};\n";
        files.emplace_back(ClientObjectHeader(*c.Decl), h.str());
    }
    return files;
}

std::vector<std::string> TUnitWriter::ClientSource(std::size_t Parts)
{
    const bool split = Parts > 1;
    const std::vector<TClientClass> classes = ClientClasses(FModule);
    // Every part includes what the whole unit needs: the class record of a class may use another's header.
    std::ostringstream preamble;
    preamble << Banner(FModule) << IncludeOf(FModule, "_co") << "\n#include <QScopeGuard>\n\n"
             << IncludeOf(FModule, "_decl")
             << "#include \"kovtools/KOVClassBuilder.h\"\n#include \"kovtools/KOVDate.h\"\n";
    std::set<std::string> includes;
    for (const auto &c : classes) {
        includes.insert(c.Decl->ClientIncludes.begin(), c.Decl->ClientIncludes.end());
        if (c.Decl->TypedFlags)
            includes.insert("modules/main/TypedFlags.h");
        for (const auto &m : c.Members) {
            if (!m.Member->Typed.empty())
                includes.insert(TypedKind(m.Member->Typed).Header);
            if (!m.Relation.empty())
                includes.insert("kovtools/KOVForretningsKlasseAssociation.h");
        }
    }
    for (const auto &i : includes)
        preamble << "#include " << Quote(i) << "\n";
    for (const auto &c : classes)
        if (!c.Decl->PlainClass)
            preamble << ClientInclude(FModule, *c.Decl);
    std::vector<std::string> code;
    for (const auto &c : classes) {
        std::ostringstream s;
        const std::string &cls = c.Decl->ClientClass;
        const std::string value = "::" + FModule.Ns + "::T" + c.Decl->Name;
        if (c.Decl->PlainClass)
            s << "\n" << cls << "::" << cls << "() = default;\n\n" << cls << "::~" << cls << "() = default;\n";
        // The members of the table of fields go in runs through one routine; the others each as a property.
        const std::vector<const TClientMember *> fields = FieldTable(c);
        std::size_t runStart = 0;
        std::size_t runEnd = 0;
        const auto run = [&](const char *Before, const char *After) {
            std::string text;
            if (runEnd > runStart)
                text = Before + std::string(runStart ? "ClientFields + " + std::to_string(runStart) : "ClientFields")
                    + ", " + std::to_string(runEnd - runStart) + After;
            runStart = runEnd;
            return text;
        };
        s << "\nKOV_BEGIN_CLASS(" << cls << ", " << cls << "::inherited)";
        for (const auto &p : c.Properties) {
            if (p.Unpublished)
                continue;
            if (p.Member && InFieldTable(*p.Member)) {
                ++runEnd;
                continue;
            }
            s << run("\n    .Properties(&AddClientFields, ", ")");
            const std::string name = p.Member ? p.Member->Property : p.Own;
            const bool readOnly = p.ReadOnly || (p.Member && p.Member->Member->ReadOnly);
            const std::string accessor = p.Member && p.Member->Texts ? name + "AsVariant" : name;
            s << "\n    ." << (readOnly ? "ReadOnly(" : "Property(") << Quote(name) << ", &" << cls << "::" << accessor;
            if (!readOnly)
                s << ", &" << cls << "::Set" << accessor;
            s << ")";
            if (p.Member && !p.Member->Member->TypeName.empty())
                s << "\n    .Type(" << Quote(p.Member->Member->TypeName) << ")";
        }
        s << run("\n    .Properties(&AddClientFields, ", ")") << ";\nKOV_END_CLASS\n";
        if (!fields.empty()) {
            s << "\nconstinit const TClientField " << cls << "::ClientFields[] = {\n";
            for (const TClientMember *m : fields) {
                std::vector<std::string> flags;
                if (m->Member->ReadOnly)
                    flags.push_back("TClientField::ReadOnly");
                if (m->Member->UpCase)
                    flags.push_back("TClientField::UpCase");
                if (c.Decl->PlainGetters)
                    flags.push_back("TClientField::PlainGetter");
                if (m->Member->NotAssigned)
                    flags.push_back("TClientField::NotAssigned");
                if (!m->Enum.empty())
                    flags.push_back("TClientField::Enum");
                s << "    {u" << Quote(m->Property) << ", &" << cls << "::" << m->Field;
                for (std::size_t k = 0; k < flags.size(); ++k)
                    s << (k ? " | " : ", ") << flags[k];
                if (!m->Member->TypeName.empty())
                    s << (flags.empty() ? ", 0, " : ", ") << Quote(m->Member->TypeName);
                s << "},\n";
            }
            s << "};\n";
        }
        for (const auto &m : c.Members) {
            const std::string name = "QStringLiteral(" + Quote(m.Property) + ")";
            if (!m.Relation.empty()) {
                s << RelationAccessors(c, m);
            } else if (m.Lazy) {
                if (!m.Member->OwnGetter)
                    s << "\n"
                      << m.Getter << cls << "::" << m.Property << "() const\n{\n"
                      << (c.Decl->PlainGetters ? "" : "    CheckLoaded(" + name + ");\n") << "    return " << m.Field
                      << ".Get(this, " << name << ");\n}\n";
                if (!m.Member->OwnSetter && !m.Member->ReadOnly)
                    s << "\nvoid " << cls << "::Set" << m.Property << "(" << m.Getter << "Value)\n{\n    " << m.Field
                      << ".Get(this, " << name << ")->Assign(Value);\n}\n";
            } else if (!m.Typed.empty()) {
                if (!m.Member->OwnGetter)
                    s << "\n"
                      << m.Getter << cls << "::" << m.Property << "() const\n{\n    return "
                      << (c.Decl->PlainGetters ? m.Field : "Loaded(" + name + ", " + m.Field + ")") << ".get();\n}\n";
                if (!m.Member->OwnSetter && !m.Member->ReadOnly)
                    s << "\nvoid " << cls << "::Set" << m.Property << "(" << m.Getter << "Value)\n{\n    " << m.Field
                      << "->Assign(Value);\n}\n";
            } else if (!m.Enum.empty()) {
                if (!m.Member->OwnGetter)
                    s << "\n"
                      << m.Enum << " " << cls << "::" << m.Property << "() const\n{\n    return static_cast<" << m.Enum
                      << ">(" << (c.Decl->PlainGetters ? m.Field : "Loaded(" + name + ", " + m.Field + ")")
                      << ");\n}\n";
                if (!m.Member->OwnSetter && !m.Member->ReadOnly)
                    s << "\nvoid " << cls << "::Set" << m.Property << "(" << m.Enum << " Value)\n{\n    SetField("
                      << name << ", " << m.Field << ", static_cast<int>(Value));\n}\n";
            }
        }
        if (!c.Decl->OwnAssign)
            s << "\nvoid " << cls << "::Assign(TObject *Source)\n{\n    auto *source = dynamic_cast<" << cls
              << " *>(Source);\n    if (!source || source == this)\n        return;\n    inherited::Assign(Source);\n"
              << "    AssignMembers(*source);\n}\n";
        if (!c.Decl->OwnCopyState) {
            s << "\nvoid " << cls << "::CopyState(bool Save)\n{\n    inherited::CopyState(Save);\n";
            if (c.Decl->OnlyReceived)
                s << "    if (Save)\n        return;\n";
            else
                // The value is made by its wire type and read through a plain pointer: no shared-pointer code
                // of its class here.
                s << "    if (Save) {\n"
                  << (c.Decl->BeforeSend ? "        BeforeSend();\n" : "") << "        std::shared_ptr<" << value
                  << "> value;\n        " << value << "::Struct.CreateInSlot(&value);\n"
                  << "        MembersToValue(*value);\n        SetState(std::move(value));\n        return;\n    }\n";
            if (!c.Decl->OnlySent) {
                s << "    const std::shared_ptr<TValueState> state = State();\n    const auto *value = "
                     "dynamic_cast<const "
                  << value << " *>(state.get());\n    if (!value)\n        return;\n";
                if (c.HasId)
                    s << "    SetObjectID(value->id());\n    if (value->id().isEmpty())\n        return;\n";
                s << "    MembersFromValue(*value);\n"
                  << (c.Decl->AfterLoad ? "    AfterLoad();\n" : "") << "    if (Reloading() && IsRegistered())\n"
                  << "        Notify(nullptr, KOVNotice::Changed, nullptr);\n";
            }
            s << "}\n";
        }
        if (c.Decl->TypedFlags)
            s << "\nvoid " << cls << "::SaveObject()\n{\n    MarkTypedFlags(this);\n    inherited::SaveObject();\n}\n";
        if (!c.Decl->OnlyReceived)
            s << "\nstd::shared_ptr<" << value << "> " << cls << "::GetState()\n{\n    RunCopyState(true);\n"
              << "    auto value = StateAs<" << value << ">();\n    SetState(nullptr);\n    return value;\n}\n";

        const bool assigns
            = std::any_of(c.Members.begin(), c.Members.end(), [](const auto &M) { return Assigned(*M.Member); });
        s << "\nvoid " << cls << "::AssignMembers(" << (assigns ? "" : "[[maybe_unused]] ") << "const " << cls
          << " &Source)\n{\n";
        runStart = runEnd = 0;
        for (const auto &p : c.Properties) {
            if (p.Member && InFieldTable(*p.Member)) {
                // A run starts at a field that Assign copies; AssignFields passes over the others.
                if (runEnd == runStart && !Assigned(*p.Member->Member))
                    ++runStart;
                ++runEnd;
                continue;
            }
            if (!p.Member || !Assigned(*p.Member->Member))
                continue;
            s << run("    AssignFields(Source, ", ");\n");
            if (!p.Member->Relation.empty())
                // By id, so that a related object that is not loaded stays linked.
                s << "    " << p.Member->Field << "->SetAsID(Source." << p.Member->Field << "->AsID());\n";
            else
                s << "    Set" << p.Member->Property << "(Source." << p.Member->Property << "());\n";
        }
        s << run("    AssignFields(Source, ", ");\n") << "}\n";

        s << "\nvoid " << cls << "::MembersToValue(" << value << " &Value) const\n{\n";
        if (c.HasId && !c.IdCarried)
            s << "    Value.setId(ObjectID());\n";
        for (const auto &m : c.Members) {
            s << "    Value.set" << UpperFirst(m.Member->Name) << "(";
            if (LoadsAsTyped(m))
                s << TypedToValue(m);
            else if (!m.Enum.empty())
                s << "static_cast<" << m.Enum << ">(" << m.Field << ")";
            else if (m.Member->ZeroForNull)
                s << ZeroForNullOf(m) << "(" << m.Field << ")";
            else if (m.Rare)
                s << RareRead(m);
            else
                s << SentAs(m, m.Field);
            s << ");\n";
        }
        s << "}\n";

        s << "\nvoid " << cls << "::MembersFromValue(const " << value << " &Value)\n{\n";
        if (c.Decl->Has("load")) {
            s << LoadInOrder(c) << "}\n";
            code.push_back(s.str());
            continue;
        }
        if (c.HasTyped || c.Decl->OwnTypedLoad) {
            s << "    // The dates first: a date the calendar does not know stops the load before anything changed.\n"
              << "    {\n        const bool tracking = Tracking();\n        SetTracking(false);\n"
              << "        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });\n";
            for (const auto &m : c.Members)
                if (LoadsAsTyped(m))
                    s << "        " << TypedFromValue(m) << "\n";
            if (c.Decl->OwnTypedLoad)
                s << "        OwnTypedFromValue(Value);\n";
            s << "    }\n";
        }
        for (const auto &m : c.Members) {
            if (LoadsAsTyped(m))
                continue;
            s << "    " << FieldFromValue(m) << "\n";
        }
        s << "}\n";
        code.push_back(s.str());
    }

    std::vector<TPartItem> items;
    for (const auto &c : classes)
        items.push_back({kClientClassWeight + c.Members.size(), nullptr});
    items.push_back({1 + classes.size() / 4, nullptr});
    const std::vector<std::size_t> partOf = SpreadOverParts(items, Parts);
    const std::size_t tablePart = partOf.back();
    std::vector<std::string> parts;
    for (std::size_t part = 0; part < Parts; ++part) {
        std::ostringstream s;
        s << preamble.str();
        // The value classes of the part's classes and of the values they hold; the table of classes names
        // every class's value class.
        std::set<std::string> records;
        for (std::size_t k = 0; k < classes.size(); ++k) {
            if (partOf[k] != part && part != tablePart)
                continue;
            records.insert(IncludeOwn(*classes[k].Decl, OwnHeader(*classes[k].Decl)));
            for (const auto &m : classes[k].Members)
                if (m.Held)
                    records.insert(IncludeOwn(*m.Held, OwnHeader(*m.Held)));
        }
        for (const auto &r : records)
            s << r;
        for (std::size_t k = 0; k < classes.size(); ++k)
            if (partOf[k] == part)
                s << code[k];
        s << "\nnamespace " << FModule.Ns << " {\n";
        for (std::size_t k = 0; k < classes.size(); ++k) {
            if (partOf[k] != part)
                continue;
            const TClientClass &c = classes[k];
            // The table of the class's members is in the table of classes, which may be in another part.
            if (split)
                s << "\nextern const TClientMember " << c.Decl->Name << "Members[];\nconstinit const TClientMember "
                  << c.Decl->Name << "Members[] = {\n";
            else
                s << "\nnamespace {\nconstinit const TClientMember " << c.Decl->Name << "Members[] = {\n";
            for (const auto &m : c.Members)
                s << "    {" << Quote(m.Member->Key) << ", " << Quote(m.Property) << ", "
                  << (m.Member->Date ? "true" : "false") << ", " << (m.Member->UpCase ? "true" : "false") << ", "
                  << (m.Typed == "TKOVTime" ? "true" : "false") << ", " << (m.Typed.empty() ? "false" : "true") << ", "
                  << (Assigned(*m.Member) ? "true" : "false") << ", " << (Published(c, m) ? "true" : "false") << ", "
                  << (m.Held ? "true" : "false") << "},\n";
            if (c.Members.empty())
                s << "    {nullptr, nullptr, false, false, false, false, false, false, false},\n";
            s << (split ? "};\n" : "};\n} // namespace\n");
        }
        if (part != tablePart) {
            s << "\n} // namespace " << FModule.Ns << "\n";
            parts.push_back(s.str());
            continue;
        }
        for (std::size_t k = 0; k < classes.size(); ++k)
            if (partOf[k] != part)
                s << "\nextern const TClientMember " << classes[k].Decl->Name << "Members[];";
        s << "\nconstinit const TClientClassMembers ClientClasses[] = {\n";
        for (const auto &c : classes)
            s << "    {&" << c.Decl->ClientClass << "::StaticClass, &T" << c.Decl->Name << "::WireType, "
              << c.Decl->Name << "Members, " << c.Members.size() << ", " << (c.Decl->OnlyReceived ? "false" : "true")
              << ", " << (c.Decl->OnlySent ? "false" : "true") << ", &" << c.Decl->ClientClass << "::ServerName, "
              << (c.Decl->ClientFolder.empty() ? "nullptr" : Quote(c.Decl->ClientFolder)) << "},\n";
        if (classes.empty())
            s << "    {nullptr, nullptr, nullptr, 0, false, false, nullptr, nullptr},\n";
        s << "};\nconst std::size_t ClientClassCount = " << classes.size() << ";\n\n} // namespace " << FModule.Ns
          << "\n";
        parts.push_back(s.str());
    }
    return parts;
}

void WriteIfChanged(const std::filesystem::path &Path, const std::string &Text)
{
    {
        std::ifstream in(Path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == Text)
                return;
        }
    }
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out << Text;
    if (!out)
        throw std::runtime_error("cannot write " + Path.string());
}

} // namespace

void Emit(const TModule &Module, const std::string &OutDir, const TUnits &Units)
{
    // Every text is made before any is written, so an IDL fault leaves no unit behind.
    TUnitWriter writer(Module);
    std::vector<std::pair<std::string, std::string>> files;
    // The suffixes of the units written in parts, with their number of parts.
    std::vector<std::pair<std::string, std::size_t>> inParts;
    const auto addParts = [&](const std::string &Suffix, const std::vector<std::string> &Parts) {
        for (std::size_t k = 0; k < Parts.size(); ++k)
            files.emplace_back(Module.Unit + Suffix + (k ? "_" + std::to_string(k + 1) : "") + ".cpp", Parts[k]);
        inParts.emplace_back(Suffix, Parts.size());
    };
    if (Units.Interfaces) {
        for (auto &header : writer.Headers())
            files.push_back(std::move(header));
        addParts("_i", writer.Source(Units.InterfaceParts));
    }
    if (Units.Stubs) {
        for (auto &header : writer.StubHeaders())
            files.push_back(std::move(header));
        addParts("_c", writer.StubSource(Units.StubParts));
    }
    if (Units.Skeletons) {
        files.emplace_back(Module.Unit + "_s.h", writer.SkeletonHeader());
        files.emplace_back(Module.Unit + "_s.cpp", writer.SkeletonSource());
    }
    if (Units.ClientObjects) {
        for (auto &header : writer.ClientHeaders())
            files.push_back(std::move(header));
        addParts("_co", writer.ClientSource(Units.ClientObjectParts));
    }
    const std::filesystem::path dir(OutDir);
    std::set<std::filesystem::path> written;
    for (const auto &[name, text] : files) {
        const std::filesystem::path path = dir / name;
        std::filesystem::create_directories(path.parent_path());
        WriteIfChanged(path, text);
        written.insert(path);
    }
    // A part left from a run with more parts is compiled by nothing: it goes, so that no stale code is found.
    std::vector<std::filesystem::path> stale;
    for (const auto &entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        for (const auto &[suffix, count] : inParts) {
            const std::string prefix = Module.Unit + suffix + "_";
            if (!name.starts_with(prefix) || !name.ends_with(".cpp"))
                continue;
            const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - 4);
            if (!number.empty() && number.size() < 6 && number.find_first_not_of("0123456789") == std::string::npos
                && std::stoul(number) > count)
                stale.push_back(entry.path());
        }
    }
    // So is the header of a value class, an interface, a stub or a client class the module no longer has.
    const std::pair<const char *, bool> ownHeaders[]
        = {{"i", Units.Interfaces}, {"c", Units.Stubs}, {"co", Units.ClientObjects}};
    for (const auto &[folder, generated] : ownHeaders)
        if (generated && std::filesystem::is_directory(dir / folder))
            for (const auto &entry : std::filesystem::directory_iterator(dir / folder))
                if (entry.path().extension() == ".h" && !written.count(entry.path()))
                    stale.push_back(entry.path());
    for (const auto &path : stale)
        std::filesystem::remove(path);
}

} // namespace idl
