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

    std::string Header();
    std::string Source();
    std::string StubHeader();
    std::string StubSource();
    std::string SkeletonHeader();
    std::string SkeletonSource();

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

std::string TUnitWriter::Header()
{
    std::ostringstream h;
    h << Banner(FModule) << "#pragma once\n\n#include <cstddef>\n#include <memory>\n\n"
      << "#include <QByteArray>\n#include <QChar>\n#include <QList>\n#include <QString>\n\n"
      << "#include \"interfaces/runtime/ValueState.h\"\n#include \"interfaces/runtime/WireOperation.h\"\n"
      << "#include \"interfaces/runtime/WireTypes.h\"\n";
    for (const TModule *imported : FModule.Imports)
        h << IncludeOf(*imported, "_i");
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

    for (const auto &d : FModule.Decls) {
        if (!IsRecord(*d))
            continue;
        const std::string cls = "T" + d->Name;
        const bool exception = d->Kind == TDeclKind::Exception;
        if (exception)
            h << "\n// The members of the server exception " << Quote(d->Name) << "; the client's exception class E"
              << d->Name << " derives from it or is made from it.\nclass " << cls
              << " : public TValueState\n{\npublic:\n"
              << "    static const TWireException WireException;\n";
        else
            h << "\nclass " << cls << " final : public TValueState\n{\npublic:\n";
        h << "    static const TWireStruct Struct;\n    static const TWireType WireType;\n"
          << "    static const TWireType WireArrayType;\n"
          << "    const TWireStruct &WireStruct() const override;\n";
        std::set<std::string> fields;
        for (const auto &m : d->Members) {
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
                  << "    void set" << UpperFirst(m.Name) << "(const " << cpp << " &value) { " << field
                  << " = value; }\n";
            }
        }
        h << "\nprivate:\n";
        if (!d->Members.empty())
            h << "    static const TWireMember Members[];\n";
        for (const auto &m : d->Members) {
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
        h << "};\n";
    }

    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        h << "\n// " << FModule.Package << "." << d->Name << ", operations in slot order.\nclass " << d->Name
          << "\n{\npublic:\n    virtual ~" << d->Name << "() = default;\n\n"
          << "    static const TWireInterface WireInterface;\n";
        if (!d->Operations.empty())
            h << "    static const TWireOperation WireOperations[];\n";
        h << "    // An operation whose result is this interface hands out a new local stub.\n"
          << "    static const TWireType WireType;\n\n";
        for (const auto &op : d->Operations)
            h << "    virtual " << Signature(op, "") << " = 0;\n";
        h << "};\n";
    }

    h << "\n// The interfaces of the module, for a server that dispatches by \"facadeClassName\".\n"
      << "extern const TWireInterface *const WireInterfaces[];\nextern const std::size_t WireInterfaceCount;\n";
    if (HasExceptions(FModule))
        h << "// The server exceptions of the module, for the answers of a server.\n"
          << "extern const TWireException *const WireExceptions[];\nextern const std::size_t WireExceptionCount;\n";
    h << "\n} // namespace " << FModule.Ns << "\n";
    return h.str();
}

std::string TUnitWriter::Source()
{
    std::ostringstream body;
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Enum)
            continue;
        body << "\n";
        if (!d->Enumerators.empty()) {
            body << "constinit const std::string_view " << d->Name << "Names[] = {";
            for (std::size_t i = 0; i < d->Enumerators.size(); ++i)
                body << (i ? ", " : "") << Quote(d->Enumerators[i]);
            body << "};\n";
        }
        body << "constinit const TWireEnum " << d->Name << "Enum = {" << Quote(d->Name) << ", "
             << (d->Enumerators.empty() ? std::string("nullptr") : d->Name + "Names") << ", " << d->Enumerators.size()
             << "};\n";
        body << "constinit const TWireType " << d->Name << "WireType = Wire::EnumType<" << d->Name << ">("
             << Quote(d->Name) << ", &" << d->Name << "Enum);\n";
    }

    std::vector<std::string> exceptions;
    for (const auto &d : FModule.Decls) {
        if (!IsRecord(*d))
            continue;
        const std::string cls = "T" + d->Name;
        const bool secrets = StructSecrets(*d);
        body << "\n";
        if (!d->Members.empty()) {
            body << "constinit const TWireMember " << cls << "::Members[] = {\n";
            for (const auto &m : d->Members)
                body << "    {" << Quote(m.Key) << ", " << Desc(m.Type)
                     << ", [](TValueState *s) -> void * { return &static_cast<" << cls << " *>(s)->F"
                     << UpperFirst(m.Name) << "; }, " << (m.Secret ? "true" : "false") << "},\n";
            body << "};\n";
        }
        body << "constinit const TWireStruct " << cls << "::Struct = {" << Quote(d->Name) << ", "
             << (d->Members.empty() ? "nullptr" : "Members") << ", " << d->Members.size()
             << ", &Wire::CreateStructInSlot<" << cls << ">, &Wire::StructSlotValue<" << cls
             << ">, &Wire::EmptyStructValue<" << cls << ">, " << (secrets ? "true" : "false") << "};\n"
             << "constinit const TWireType " << cls << "::WireType = Wire::StructType<" << cls << ">(" << Quote(d->Name)
             << ", &Struct, " << (secrets ? "true" : "false") << ");\n"
             << "constinit const TWireType " << cls << "::WireArrayType = Wire::SequenceType<" << d->Name << "Array>("
             << Quote(d->Name + "Array") << ", &WireType, " << (secrets ? "true" : "false") << ");\n"
             << "const TWireStruct &" << cls << "::WireStruct() const\n{\n    return Struct;\n}\n";
        if (d->Kind == TDeclKind::Exception) {
            body << "constinit const TWireException " << cls << "::WireException = {" << Quote(d->Name)
                 << ", &WireType};\n";
            exceptions.push_back(cls);
        }
    }

    std::vector<std::string> interfaces;
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        interfaces.push_back(d->Name);
        body << "\nconstinit const TWireType " << d->Name << "::WireType = Wire::InterfaceType<" << d->Name << ">("
             << Quote(d->Name) << ");\n";
        bool anyParams = false;
        for (const auto &op : d->Operations)
            anyParams = anyParams || !op.Params.empty();
        if (anyParams)
            body << "namespace {\n";
        for (const auto &op : d->Operations) {
            if (op.Params.empty())
                continue;
            body << "constinit const TWireParam " << d->Name << "_" << op.Name << "[] = {";
            for (std::size_t i = 0; i < op.Params.size(); ++i) {
                const TParam &p = op.Params[i];
                static const char *dirs[] = {"TWireDirection::In", "TWireDirection::Out", "TWireDirection::InOut"};
                body << (i ? ", " : "") << "{" << Quote(p.Name) << ", " << Desc(p.Type) << ", "
                     << dirs[static_cast<int>(p.Direction)] << ", " << (p.Secret ? "true" : "false") << "}";
            }
            body << "};\n";
        }
        if (anyParams)
            body << "} // namespace\n";
        if (!d->Operations.empty()) {
            body << "constinit const TWireOperation " << d->Name << "::WireOperations[] = {\n";
            for (const auto &op : d->Operations) {
                bool secrets = op.SecretResult || (op.Result.Builtin != TBuiltin::Void && Secrets(op.Result));
                for (const auto &p : op.Params)
                    secrets = secrets || p.Secret || Secrets(p.Type);
                body << "    {&WireInterface, " << Quote(op.Name) << ", "
                     << (op.Params.empty() ? std::string("nullptr") : d->Name + "_" + op.Name) << ", "
                     << op.Params.size() << ", "
                     << (op.Result.Builtin == TBuiltin::Void ? std::string("nullptr") : Desc(op.Result)) << ", "
                     << PolicyText(op.Policy) << ", " << (op.SecretResult ? "true" : "false") << ", "
                     << (secrets ? "true" : "false") << "},\n";
            }
            body << "};\n";
        }
        body << "constinit const TWireInterface " << d->Name << "::WireInterface = {"
             << Quote(FModule.Package + "." + d->Name) << ", " << Quote(d->Name) << ", "
             << (d->Operations.empty() ? "nullptr" : "WireOperations") << ", " << d->Operations.size() << "};\n";
    }

    body << "\nconstinit const TWireInterface *const WireInterfaces[] = {";
    for (std::size_t i = 0; i < interfaces.size(); ++i)
        body << (i ? ", " : "") << "&" << interfaces[i] << "::WireInterface";
    if (interfaces.empty())
        body << "nullptr";
    body << "};\nconst std::size_t WireInterfaceCount = " << interfaces.size() << ";\n";
    if (!exceptions.empty()) {
        body << "constinit const TWireException *const WireExceptions[] = {";
        for (std::size_t i = 0; i < exceptions.size(); ++i)
            body << (i ? ", " : "") << "&" << exceptions[i] << "::WireException";
        body << "};\nconst std::size_t WireExceptionCount = " << exceptions.size() << ";\n";
    }

    std::ostringstream s;
    s << Banner(FModule) << IncludeOf(FModule, "_i") << "\nnamespace " << FModule.Ns << " {\n";
    if (!FAnonymous.empty()) {
        s << "\nnamespace {\n";
        for (const auto &a : FAnonymous)
            s << a;
        s << "} // namespace\n";
    }
    s << body.str() << "\n} // namespace " << FModule.Ns << "\n";
    return s.str();
}

std::string TUnitWriter::StubHeader()
{
    std::ostringstream h;
    h << Banner(FModule) << "#pragma once\n\n" << IncludeOf(FModule, "_i");
    if (HasExceptions(FModule))
        h << "\nstruct TServerExceptionClass;\n";
    h << "\nnamespace " << FModule.Ns << " {\n";
    if (HasExceptions(FModule))
        h << "\n// The client exception class of each server exception of the module (E<name>), by \"cName\".\n"
          << "extern const TServerExceptionClass ServerExceptionClasses[];\n"
          << "extern const std::size_t ServerExceptionClassCount;\n";
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        h << "\n// The client of " << FModule.Package << "." << d->Name << " on the JSON transport.\nclass T" << d->Name
          << "Stub final : public " << d->Name << "\n{\npublic:\n";
        for (const auto &op : d->Operations)
            h << "    " << Signature(op, "") << " override;\n";
        h << "};\n";
    }
    h << "\n} // namespace " << FModule.Ns << "\n";
    return h.str();
}

std::string TUnitWriter::StubSource()
{
    std::ostringstream s;
    std::set<const TModule *> foreignStubs;
    for (const auto &d : FModule.Decls)
        if (d->Kind == TDeclKind::Interface)
            for (const auto &op : d->Operations)
                if (op.Result.Decl && op.Result.Decl->Kind == TDeclKind::Interface
                    && op.Result.Decl->Module != &FModule)
                    foreignStubs.insert(op.Result.Decl->Module);
    s << Banner(FModule) << IncludeOf(FModule, "_c");
    for (const TModule *m : foreignStubs)
        s << IncludeOf(*m, "_c");
    if (HasExceptions(FModule))
        s << "#include \"modules/main/ServerExceptions.h\"\n";
    s << "#include \"modules/main/StubCall.h\"\n\nnamespace " << FModule.Ns << " {\n";
    if (HasExceptions(FModule)) {
        std::size_t count = 0;
        s << "\nconstinit const TServerExceptionClass ServerExceptionClasses[] = {\n";
        for (const auto &d : FModule.Decls) {
            if (d->Kind != TDeclKind::Exception)
                continue;
            s << "    {&T" << d->Name << "::WireException, &RaiseServerExceptionAs<::E" << d->Name << ", T" << d->Name
              << ">},\n";
            ++count;
        }
        s << "};\nconst std::size_t ServerExceptionClassCount = " << count << ";\n";
    }
    for (const auto &d : FModule.Decls) {
        if (d->Kind != TDeclKind::Interface)
            continue;
        for (std::size_t k = 0; k < d->Operations.size(); ++k) {
            const TOperation &op = d->Operations[k];
            for (const auto &p : op.Params)
                if (p.Name == "wireArgs" || p.Name == "wireResult")
                    throw EIdlError(p.Where, "parameter name '" + p.Name + "' is reserved");
            s << "\n" << Signature(op, "T" + d->Name + "Stub::") << "\n{\n";
            std::string args = "nullptr";
            if (!op.Params.empty()) {
                s << "    void *const wireArgs[] = {";
                for (std::size_t i = 0; i < op.Params.size(); ++i) {
                    const TParam &p = op.Params[i];
                    const bool byConstRef = p.Direction == TDirection::In && !IsSmall(p.Type);
                    s << (i ? ", " : "");
                    if (byConstRef)
                        s << "const_cast<" << CppType(p.Type) << " *>(&" << Ident(p.Name) << ")";
                    else
                        s << "&" << Ident(p.Name);
                }
                s << "};\n";
                args = "wireArgs";
            }
            const std::string opRef = "WireOperations[" + std::to_string(k) + "]";
            if (op.Result.Builtin == TBuiltin::Void) {
                s << "    StubCall(" << opRef << ", " << args << ", nullptr);\n";
            } else if (op.Result.Decl && op.Result.Decl->Kind == TDeclKind::Interface) {
                s << "    StubCall(" << opRef << ", " << args << ", nullptr);\n"
                  << "    return std::make_shared<" << Qualified(*op.Result.Decl, "T" + op.Result.Decl->Name + "Stub")
                  << ">();\n";
            } else {
                s << "    " << CppType(op.Result) << " wireResult{};\n"
                  << "    StubCall(" << opRef << ", " << args << ", &wireResult);\n    return wireResult;\n";
            }
            s << "}\n";
        }
    }
    s << "\n} // namespace " << FModule.Ns << "\n";
    return s.str();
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
    if (Units.Interfaces) {
        files.emplace_back(Module.Unit + "_i.h", writer.Header());
        files.emplace_back(Module.Unit + "_i.cpp", writer.Source());
    }
    if (Units.Stubs) {
        files.emplace_back(Module.Unit + "_c.h", writer.StubHeader());
        files.emplace_back(Module.Unit + "_c.cpp", writer.StubSource());
    }
    if (Units.Skeletons) {
        files.emplace_back(Module.Unit + "_s.h", writer.SkeletonHeader());
        files.emplace_back(Module.Unit + "_s.cpp", writer.SkeletonSource());
    }
    std::filesystem::create_directories(OutDir);
    const std::filesystem::path dir(OutDir);
    for (const auto &[name, text] : files)
        WriteIfChanged(dir / name, text);
}

} // namespace idl
