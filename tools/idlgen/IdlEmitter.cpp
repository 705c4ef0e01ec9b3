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

std::string Ident(const std::string &name)
{
    return kCppKeywords.count(name) ? name + "_" : name;
}

std::string UpperFirst(std::string name)
{
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string Quote(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

const TypeRef &Resolved(const TypeRef &type)
{
    const TypeRef *t = &type;
    while (t->decl && t->decl->kind == DeclKind::Typedef)
        t = &t->decl->aliased;
    return *t;
}

bool IsOctets(const TypeRef &type)
{
    const TypeRef &r = Resolved(type);
    return r.element && Resolved(*r.element).builtin == Builtin::Octet;
}

// Passed by value as an in parameter, returned by value from a getter.
bool IsSmall(const TypeRef &type)
{
    const TypeRef &r = Resolved(type);
    if (r.element)
        return false;
    switch (r.builtin) {
    case Builtin::Long:
    case Builtin::LongLong:
    case Builtin::Double:
    case Builtin::Boolean:
    case Builtin::Char:
        return true;
    case Builtin::None:
        return r.decl->kind == DeclKind::Enum;
    default:
        return false;
    }
}

std::string IdlName(const TypeRef &type)
{
    if (type.element)
        return "sequence<" + IdlName(*type.element) + ">";
    switch (type.builtin) {
    case Builtin::Long:
        return "long";
    case Builtin::LongLong:
        return "long long";
    case Builtin::Double:
        return "double";
    case Builtin::Boolean:
        return "boolean";
    case Builtin::String:
        return "string";
    case Builtin::WString:
        return "wstring";
    case Builtin::Char:
        return "char";
    case Builtin::Octet:
        return "octet";
    case Builtin::Interval:
        return "Interval";
    case Builtin::Void:
        return "void";
    case Builtin::None:
        break;
    }
    return type.decl->name;
}

class UnitWriter
{
public:
    explicit UnitWriter(const Module &module)
        : M(module)
    { }

    std::string Header();
    std::string Source();
    std::string StubHeader();
    std::string StubSource();
    std::string SkeletonHeader();
    std::string SkeletonSource();

private:
    // The name of a declaration as written inside this module's namespace.
    std::string Qualified(const Decl &decl, const std::string &name) const
    {
        return "::" + decl.module->ns + "::" + name;
    }

    std::string CppType(const TypeRef &type) const;
    std::string Desc(const TypeRef &type);
    bool Secrets(const TypeRef &type) const;
    bool StructSecrets(const Decl &decl) const;
    std::string ParamType(const Param &p) const;
    std::string Signature(const Operation &op, const std::string &prefix) const;

    const Module &M;
    std::vector<std::string> FAnonymous; // definitions of sequence descriptors this unit makes
    std::map<std::string, std::string> FAnonymousByType;
};

std::string UnitWriter::CppType(const TypeRef &type) const
{
    if (type.element) {
        if (Resolved(*type.element).builtin == Builtin::Octet)
            return "QByteArray";
        if (type.element->decl && IsRecord(*type.element->decl))
            return Qualified(*type.element->decl, type.element->decl->name + "Array");
        return "QList<" + CppType(*type.element) + ">";
    }
    switch (type.builtin) {
    case Builtin::Long:
        return "int";
    case Builtin::LongLong:
        return "qint64";
    case Builtin::Double:
        return "double";
    case Builtin::Boolean:
        return "bool";
    case Builtin::String:
    case Builtin::WString:
        return "QString";
    case Builtin::Char:
        return "QChar";
    case Builtin::Interval:
        return "Wire::Interval";
    case Builtin::Octet:
    case Builtin::Void:
        return "void";
    case Builtin::None:
        break;
    }
    const Decl &decl = *type.decl;
    if (decl.kind == DeclKind::Interface)
        return "std::shared_ptr<" + Qualified(decl, decl.name) + ">";
    return Qualified(decl, decl.name);
}

bool UnitWriter::StructSecrets(const Decl &decl) const
{
    std::set<const Decl *> visiting;
    std::function<bool(const Decl &)> structHas;
    std::function<bool(const TypeRef &)> typeHas = [&](const TypeRef &type) {
        const TypeRef &r = Resolved(type);
        if (r.element)
            return typeHas(*r.element);
        return r.decl && IsRecord(*r.decl) && structHas(*r.decl);
    };
    structHas = [&](const Decl &d) {
        if (!visiting.insert(&d).second)
            return false;
        for (const auto &m : d.members)
            if (m.secret || typeHas(m.type))
                return true;
        return false;
    };
    return structHas(decl);
}

bool UnitWriter::Secrets(const TypeRef &type) const
{
    const TypeRef &r = Resolved(type);
    if (r.element)
        return Secrets(*r.element);
    return r.decl && IsRecord(*r.decl) && StructSecrets(*r.decl);
}

std::string UnitWriter::Desc(const TypeRef &type)
{
    const TypeRef &r = Resolved(type);
    if (r.element) {
        const TypeRef &e = Resolved(*r.element);
        if (e.builtin == Builtin::Octet)
            return "&Wire::OctetsType";
        if (!e.element) {
            switch (e.builtin) {
            case Builtin::Long:
                return "&Wire::LongSequenceType";
            case Builtin::LongLong:
                return "&Wire::LongLongSequenceType";
            case Builtin::Double:
                return "&Wire::DoubleSequenceType";
            case Builtin::Boolean:
                return "&Wire::BooleanSequenceType";
            case Builtin::String:
                return "&Wire::StringSequenceType";
            case Builtin::WString:
                return "&Wire::WStringSequenceType";
            case Builtin::Char:
                return "&Wire::CharSequenceType";
            case Builtin::Interval:
                return "&Wire::IntervalSequenceType";
            default:
                break;
            }
            if (IsRecord(*e.decl))
                return "&" + Qualified(*e.decl, "T" + e.decl->name) + "::WireArrayType";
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
    switch (r.builtin) {
    case Builtin::Long:
        return "&Wire::LongType";
    case Builtin::LongLong:
        return "&Wire::LongLongType";
    case Builtin::Double:
        return "&Wire::DoubleType";
    case Builtin::Boolean:
        return "&Wire::BooleanType";
    case Builtin::String:
        return "&Wire::StringType";
    case Builtin::WString:
        return "&Wire::WStringType";
    case Builtin::Char:
        return "&Wire::CharType";
    case Builtin::Interval:
        return "&Wire::IntervalType";
    default:
        break;
    }
    const Decl &decl = *r.decl;
    switch (decl.kind) {
    case DeclKind::Struct:
    case DeclKind::Exception:
        return "&" + Qualified(decl, "T" + decl.name) + "::WireType";
    case DeclKind::Enum:
        return "&" + Qualified(decl, decl.name + "WireType");
    case DeclKind::Interface:
        return "&" + Qualified(decl, decl.name) + "::WireType";
    case DeclKind::Typedef:
        break;
    }
    throw std::logic_error("unresolved type " + IdlName(type));
}

std::string UnitWriter::ParamType(const Param &p) const
{
    const std::string cpp = CppType(p.type);
    if (p.direction != Direction::In)
        return cpp + " &";
    return IsSmall(p.type) ? cpp + " " : "const " + cpp + " &";
}

std::string UnitWriter::Signature(const Operation &op, const std::string &prefix) const
{
    std::string text = (op.result.builtin == Builtin::Void ? std::string("void") : CppType(op.result)) + " " + prefix
        + Ident(op.name) + "(";
    for (std::size_t i = 0; i < op.params.size(); ++i) {
        if (i)
            text += ", ";
        text += ParamType(op.params[i]) + Ident(op.params[i].name);
    }
    return text + ")";
}

std::string PolicyText(unsigned policy)
{
    std::string text;
    const std::pair<unsigned, const char *> names[]
        = {{kNullAsEmpty, "rpNullAsEmpty"}, {kStrictKinds, "rpStrictKinds"}, {kRequireChar, "rpRequireChar"}};
    for (const auto &[flag, name] : names)
        if (policy & flag)
            text += (text.empty() ? "" : " | ") + std::string(name);
    return text.empty() ? "rpDefault" : text;
}

bool HasExceptions(const Module &m)
{
    for (const auto &d : m.decls)
        if (d->kind == DeclKind::Exception)
            return true;
    return false;
}

std::string IncludeOf(const Module &m, const char *suffix)
{
    return "#include \"interfaces/" + m.ns + "/" + m.unit + suffix + ".h\"\n";
}

std::string Banner(const Module &m)
{
    return "// Generated by idlgen from " + std::filesystem::path(m.file).filename().string() + " (module " + m.package
        + "). Do not edit: change the IDL file.\n\n";
}

std::string UnitWriter::Header()
{
    std::ostringstream h;
    h << Banner(M) << "#pragma once\n\n#include <cstddef>\n#include <memory>\n\n"
      << "#include <QByteArray>\n#include <QChar>\n#include <QList>\n#include <QString>\n\n"
      << "#include \"interfaces/runtime/ValueState.h\"\n#include \"interfaces/runtime/WireOperation.h\"\n"
      << "#include \"interfaces/runtime/WireTypes.h\"\n";
    for (const Module *imported : M.imports)
        h << IncludeOf(*imported, "_i");
    h << "\nnamespace " << M.ns << " {\n\nusing Wire::Interval;\n";

    bool any = false;
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Enum)
            continue;
        if (!any)
            h << "\n";
        any = true;
        h << "enum class " << d->name << " : int {";
        for (std::size_t i = 0; i < d->enumerators.size(); ++i)
            h << (i ? ", " : " ") << Ident(d->enumerators[i]);
        h << (d->enumerators.empty() ? "};\n" : " };\n");
        h << "extern const TWireType " << d->name << "WireType;\n";
    }

    any = false;
    for (const auto &d : M.decls) {
        if (!IsRecord(*d))
            continue;
        if (!any)
            h << "\n";
        any = true;
        h << "class T" << d->name << ";\nusing " << d->name << " = std::shared_ptr<T" << d->name << ">;\nusing "
          << d->name << "Array = QList<" << d->name << ">;\n";
    }

    any = false;
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Typedef)
            continue;
        if (!any)
            h << "\n";
        any = true;
        h << "using " << d->name << " = " << CppType(d->aliased) << ";\n";
    }

    any = false;
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Interface)
            continue;
        if (!any)
            h << "\n";
        any = true;
        h << "class " << d->name << ";\n";
    }

    for (const auto &d : M.decls) {
        if (!IsRecord(*d))
            continue;
        const std::string cls = "T" + d->name;
        const bool exception = d->kind == DeclKind::Exception;
        if (exception)
            h << "\n// The members of the server exception " << Quote(d->name) << "; the client's exception class E"
              << d->name << " derives from it or is made from it.\nclass " << cls
              << " : public TValueState\n{\npublic:\n"
              << "    static const TWireException WireException;\n";
        else
            h << "\nclass " << cls << " final : public TValueState\n{\npublic:\n";
        h << "    static const TWireStruct Struct;\n    static const TWireType WireType;\n"
          << "    static const TWireType WireArrayType;\n"
          << "    const TWireStruct &WireStruct() const override;\n";
        std::set<std::string> fields;
        for (const auto &m : d->members) {
            const std::string getter = Ident(m.name);
            const std::string field = "F" + UpperFirst(m.name);
            if (kReservedMembers.count(m.name) || !fields.insert(field).second)
                throw Error(m.where, "member name '" + m.name + "' clashes with another name of the class");
            const std::string cpp = CppType(m.type);
            if (IsSmall(m.type)) {
                h << "\n    " << cpp << " " << getter << "() const { return " << field << "; }\n"
                  << "    void set" << UpperFirst(m.name) << "(" << cpp << " value) { " << field << " = value; }\n";
            } else {
                h << "\n    const " << cpp << " &" << getter << "() const { return " << field << "; }\n"
                  << "    void set" << UpperFirst(m.name) << "(const " << cpp << " &value) { " << field
                  << " = value; }\n";
            }
        }
        h << "\nprivate:\n";
        if (!d->members.empty())
            h << "    static const TWireMember Members[];\n";
        for (const auto &m : d->members) {
            const TypeRef &r = Resolved(m.type);
            std::string init;
            if (!r.element && r.builtin != Builtin::None) {
                switch (r.builtin) {
                case Builtin::Long:
                case Builtin::LongLong:
                    init = " = 0";
                    break;
                case Builtin::Double:
                    init = " = 0.0";
                    break;
                case Builtin::Boolean:
                    init = " = false";
                    break;
                case Builtin::Interval:
                    init = "{}";
                    break;
                default:
                    break;
                }
            } else if (r.decl && r.decl->kind == DeclKind::Enum) {
                init = "{}";
            }
            h << "    " << CppType(m.type) << " F" << UpperFirst(m.name) << init << ";\n";
        }
        h << "};\n";
    }

    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Interface)
            continue;
        h << "\n// " << M.package << "." << d->name << ", operations in slot order.\nclass " << d->name
          << "\n{\npublic:\n    virtual ~" << d->name << "() = default;\n\n"
          << "    static const TWireInterface WireInterface;\n";
        if (!d->operations.empty())
            h << "    static const TWireOperation WireOperations[];\n";
        h << "    // An operation whose result is this interface hands out a new local stub.\n"
          << "    static const TWireType WireType;\n\n";
        for (const auto &op : d->operations)
            h << "    virtual " << Signature(op, "") << " = 0;\n";
        h << "};\n";
    }

    h << "\n// The interfaces of the module, for a server that dispatches by \"facadeClassName\".\n"
      << "extern const TWireInterface *const WireInterfaces[];\nextern const std::size_t WireInterfaceCount;\n";
    if (HasExceptions(M))
        h << "// The server exceptions of the module, for the answers of a server.\n"
          << "extern const TWireException *const WireExceptions[];\nextern const std::size_t WireExceptionCount;\n";
    h << "\n} // namespace " << M.ns << "\n";
    return h.str();
}

std::string UnitWriter::Source()
{
    std::ostringstream body;
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Enum)
            continue;
        body << "\n";
        if (!d->enumerators.empty()) {
            body << "constinit const std::string_view " << d->name << "Names[] = {";
            for (std::size_t i = 0; i < d->enumerators.size(); ++i)
                body << (i ? ", " : "") << Quote(d->enumerators[i]);
            body << "};\n";
        }
        body << "constinit const TWireEnum " << d->name << "Enum = {" << Quote(d->name) << ", "
             << (d->enumerators.empty() ? std::string("nullptr") : d->name + "Names") << ", " << d->enumerators.size()
             << "};\n";
        body << "constinit const TWireType " << d->name << "WireType = Wire::EnumType<" << d->name << ">("
             << Quote(d->name) << ", &" << d->name << "Enum);\n";
    }

    std::vector<std::string> exceptions;
    for (const auto &d : M.decls) {
        if (!IsRecord(*d))
            continue;
        const std::string cls = "T" + d->name;
        const bool secrets = StructSecrets(*d);
        body << "\n";
        if (!d->members.empty()) {
            body << "constinit const TWireMember " << cls << "::Members[] = {\n";
            for (const auto &m : d->members)
                body << "    {" << Quote(m.key) << ", " << Desc(m.type)
                     << ", [](TValueState *s) -> void * { return &static_cast<" << cls << " *>(s)->F"
                     << UpperFirst(m.name) << "; }, " << (m.secret ? "true" : "false") << "},\n";
            body << "};\n";
        }
        body << "constinit const TWireStruct " << cls << "::Struct = {" << Quote(d->name) << ", "
             << (d->members.empty() ? "nullptr" : "Members") << ", " << d->members.size()
             << ", &Wire::CreateStructInSlot<" << cls << ">, &Wire::StructSlotValue<" << cls
             << ">, &Wire::EmptyStructValue<" << cls << ">, " << (secrets ? "true" : "false") << "};\n"
             << "constinit const TWireType " << cls << "::WireType = Wire::StructType<" << cls << ">(" << Quote(d->name)
             << ", &Struct, " << (secrets ? "true" : "false") << ");\n"
             << "constinit const TWireType " << cls << "::WireArrayType = Wire::SequenceType<" << d->name << "Array>("
             << Quote(d->name + "Array") << ", &WireType, " << (secrets ? "true" : "false") << ");\n"
             << "const TWireStruct &" << cls << "::WireStruct() const\n{\n    return Struct;\n}\n";
        if (d->kind == DeclKind::Exception) {
            body << "constinit const TWireException " << cls << "::WireException = {" << Quote(d->name)
                 << ", &WireType};\n";
            exceptions.push_back(cls);
        }
    }

    std::vector<std::string> interfaces;
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Interface)
            continue;
        interfaces.push_back(d->name);
        body << "\nconstinit const TWireType " << d->name << "::WireType = Wire::InterfaceType<" << d->name << ">("
             << Quote(d->name) << ");\n";
        bool anyParams = false;
        for (const auto &op : d->operations)
            anyParams = anyParams || !op.params.empty();
        if (anyParams)
            body << "namespace {\n";
        for (const auto &op : d->operations) {
            if (op.params.empty())
                continue;
            body << "constinit const TWireParam " << d->name << "_" << op.name << "[] = {";
            for (std::size_t i = 0; i < op.params.size(); ++i) {
                const Param &p = op.params[i];
                static const char *dirs[] = {"TWireDirection::In", "TWireDirection::Out", "TWireDirection::InOut"};
                body << (i ? ", " : "") << "{" << Quote(p.name) << ", " << Desc(p.type) << ", "
                     << dirs[static_cast<int>(p.direction)] << ", " << (p.secret ? "true" : "false") << "}";
            }
            body << "};\n";
        }
        if (anyParams)
            body << "} // namespace\n";
        if (!d->operations.empty()) {
            body << "constinit const TWireOperation " << d->name << "::WireOperations[] = {\n";
            for (const auto &op : d->operations) {
                bool secrets = op.secretResult || (op.result.builtin != Builtin::Void && Secrets(op.result));
                for (const auto &p : op.params)
                    secrets = secrets || p.secret || Secrets(p.type);
                body << "    {&WireInterface, " << Quote(op.name) << ", "
                     << (op.params.empty() ? std::string("nullptr") : d->name + "_" + op.name) << ", "
                     << op.params.size() << ", "
                     << (op.result.builtin == Builtin::Void ? std::string("nullptr") : Desc(op.result)) << ", "
                     << PolicyText(op.policy) << ", " << (op.secretResult ? "true" : "false") << ", "
                     << (secrets ? "true" : "false") << "},\n";
            }
            body << "};\n";
        }
        body << "constinit const TWireInterface " << d->name << "::WireInterface = {"
             << Quote(M.package + "." + d->name) << ", " << Quote(d->name) << ", "
             << (d->operations.empty() ? "nullptr" : "WireOperations") << ", " << d->operations.size() << "};\n";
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
    s << Banner(M) << IncludeOf(M, "_i") << "\nnamespace " << M.ns << " {\n";
    if (!FAnonymous.empty()) {
        s << "\nnamespace {\n";
        for (const auto &a : FAnonymous)
            s << a;
        s << "} // namespace\n";
    }
    s << body.str() << "\n} // namespace " << M.ns << "\n";
    return s.str();
}

std::string UnitWriter::StubHeader()
{
    std::ostringstream h;
    h << Banner(M) << "#pragma once\n\n" << IncludeOf(M, "_i");
    if (HasExceptions(M))
        h << "\nstruct TServerExceptionClass;\n";
    h << "\nnamespace " << M.ns << " {\n";
    if (HasExceptions(M))
        h << "\n// The client exception class of each server exception of the module (E<name>), by \"cName\".\n"
          << "extern const TServerExceptionClass ServerExceptionClasses[];\n"
          << "extern const std::size_t ServerExceptionClassCount;\n";
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Interface)
            continue;
        h << "\n// The client of " << M.package << "." << d->name << " on the JSON transport.\nclass T" << d->name
          << "Stub final : public " << d->name << "\n{\npublic:\n";
        for (const auto &op : d->operations)
            h << "    " << Signature(op, "") << " override;\n";
        h << "};\n";
    }
    h << "\n} // namespace " << M.ns << "\n";
    return h.str();
}

std::string UnitWriter::StubSource()
{
    std::ostringstream s;
    std::set<const Module *> foreignStubs;
    for (const auto &d : M.decls)
        if (d->kind == DeclKind::Interface)
            for (const auto &op : d->operations)
                if (op.result.decl && op.result.decl->kind == DeclKind::Interface && op.result.decl->module != &M)
                    foreignStubs.insert(op.result.decl->module);
    s << Banner(M) << IncludeOf(M, "_c");
    for (const Module *m : foreignStubs)
        s << IncludeOf(*m, "_c");
    if (HasExceptions(M))
        s << "#include \"modules/main/ServerExceptions.h\"\n";
    s << "#include \"modules/main/StubCall.h\"\n\nnamespace " << M.ns << " {\n";
    if (HasExceptions(M)) {
        std::size_t count = 0;
        s << "\nconstinit const TServerExceptionClass ServerExceptionClasses[] = {\n";
        for (const auto &d : M.decls) {
            if (d->kind != DeclKind::Exception)
                continue;
            s << "    {&T" << d->name << "::WireException, &RaiseServerExceptionAs<::E" << d->name << ", T" << d->name
              << ">},\n";
            ++count;
        }
        s << "};\nconst std::size_t ServerExceptionClassCount = " << count << ";\n";
    }
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Interface)
            continue;
        for (std::size_t k = 0; k < d->operations.size(); ++k) {
            const Operation &op = d->operations[k];
            for (const auto &p : op.params)
                if (p.name == "wireArgs" || p.name == "wireResult")
                    throw Error(p.where, "parameter name '" + p.name + "' is reserved");
            s << "\n" << Signature(op, "T" + d->name + "Stub::") << "\n{\n";
            std::string args = "nullptr";
            if (!op.params.empty()) {
                s << "    void *const wireArgs[] = {";
                for (std::size_t i = 0; i < op.params.size(); ++i) {
                    const Param &p = op.params[i];
                    const bool byConstRef = p.direction == Direction::In && !IsSmall(p.type);
                    s << (i ? ", " : "");
                    if (byConstRef)
                        s << "const_cast<" << CppType(p.type) << " *>(&" << Ident(p.name) << ")";
                    else
                        s << "&" << Ident(p.name);
                }
                s << "};\n";
                args = "wireArgs";
            }
            const std::string opRef = "WireOperations[" + std::to_string(k) + "]";
            if (op.result.builtin == Builtin::Void) {
                s << "    StubCall(" << opRef << ", " << args << ", nullptr);\n";
            } else if (op.result.decl && op.result.decl->kind == DeclKind::Interface) {
                s << "    StubCall(" << opRef << ", " << args << ", nullptr);\n"
                  << "    return std::make_shared<" << Qualified(*op.result.decl, "T" + op.result.decl->name + "Stub")
                  << ">();\n";
            } else {
                s << "    " << CppType(op.result) << " wireResult{};\n"
                  << "    StubCall(" << opRef << ", " << args << ", &wireResult);\n    return wireResult;\n";
            }
            s << "}\n";
        }
    }
    s << "\n} // namespace " << M.ns << "\n";
    return s.str();
}

// The arguments record of an operation inside its interface's skeleton: "T" + the operation's name.
std::string RecordName(const Operation &op)
{
    return "T" + UpperFirst(op.name);
}

bool HasResultMember(const Operation &op)
{
    return op.result.builtin != Builtin::Void && !(op.result.decl && op.result.decl->kind == DeclKind::Interface);
}

std::string UnitWriter::SkeletonHeader()
{
    // Names of the skeleton's base class and of the skeleton itself that no operation may take.
    static const std::set<std::string> reservedOperations
        = {"Interface", "Served", "Serve", "Set", "Run", "Described", "TServed", "TStandinSkeleton"};
    std::ostringstream h;
    h << Banner(M) << "#pragma once\n\n"
      << IncludeOf(M, "_i") << "#include \"StandinDispatcher.h\"\n\nnamespace " << M.ns << " {\n";
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Interface)
            continue;
        const std::string cls = "T" + d->name + "Skeleton";
        h << "\n// The stand-in's skeleton of " << M.package << "." << d->name
          << ".\n// Per operation an arguments record (in parameters to read; out and in-out parameters and the "
             "result\n// to set, each by its IDL name) and a setter, which a module calls for each operation it "
             "serves.\nclass "
          << cls << " final : public TStandinSkeleton\n{\npublic:\n"
          << "    static constexpr const TWireInterface *Described = &" << d->name << "::WireInterface;\n\n    " << cls
          << "();\n";
        std::set<std::string> records;
        for (std::size_t k = 0; k < d->operations.size(); ++k) {
            const Operation &op = d->operations[k];
            const std::string record = RecordName(op);
            if (reservedOperations.count(op.name) || reservedOperations.count(record) || !records.insert(record).second)
                throw Error(op.where, "operation name '" + op.name + "' clashes with another name of the skeleton");
            // Each member is bound to the storage the dispatcher made from the operation's descriptor.
            const bool result = HasResultMember(op);
            h << "\n    struct " << record << "\n    {\n        " << record << "(void *const *"
              << (op.params.empty() ? "" : "Slots") << ", void *" << (result ? "ResultSlot" : "") << ")";
            const char *lead = "\n            : ";
            for (std::size_t i = 0; i < op.params.size(); ++i) {
                const Param &p = op.params[i];
                if (p.name == "Result")
                    throw Error(p.where, "parameter name 'Result' is reserved");
                h << lead << Ident(p.name) << "(*static_cast<" << CppType(p.type) << " *>(Slots[" << i << "]))";
                lead = "\n            , ";
            }
            if (result)
                h << lead << "Result(*static_cast<" << CppType(op.result) << " *>(ResultSlot))";
            h << "\n        { }\n";
            for (const auto &p : op.params)
                h << "        " << (p.direction == Direction::In ? "const " : "") << CppType(p.type) << " &"
                  << Ident(p.name) << ";\n";
            if (result)
                h << "        " << CppType(op.result) << " &Result;\n";
            // Inline, so that only the operations a module serves are compiled into code.
            h << "    };\n    void " << Ident(op.name) << "(TAccess Access, void (*Handler)(TCall &, " << record
              << " &))\n    {\n        Serve(" << k << ", Access, Handler);\n    }\n";
        }
        h << "};\n";
    }
    h << "\n} // namespace " << M.ns << "\n";
    return h.str();
}

std::string UnitWriter::SkeletonSource()
{
    std::ostringstream s;
    s << Banner(M) << IncludeOf(M, "_s") << "\nnamespace " << M.ns << " {\n";
    for (const auto &d : M.decls) {
        if (d->kind != DeclKind::Interface)
            continue;
        const std::string cls = "T" + d->name + "Skeleton";
        s << "\n" << cls << "::" << cls << "()\n    : TStandinSkeleton(" << d->name << "::WireInterface)\n{ }\n";
    }
    s << "\n} // namespace " << M.ns << "\n";
    return s.str();
}

void WriteIfChanged(const std::filesystem::path &path, const std::string &text)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == text)
                return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void Emit(const Module &module, const std::string &outDir, const Units &units)
{
    // Every text is made before any is written, so an IDL fault leaves no unit behind.
    UnitWriter writer(module);
    std::vector<std::pair<std::string, std::string>> files;
    if (units.interfaces) {
        files.emplace_back(module.unit + "_i.h", writer.Header());
        files.emplace_back(module.unit + "_i.cpp", writer.Source());
    }
    if (units.stubs) {
        files.emplace_back(module.unit + "_c.h", writer.StubHeader());
        files.emplace_back(module.unit + "_c.cpp", writer.StubSource());
    }
    if (units.skeletons) {
        files.emplace_back(module.unit + "_s.h", writer.SkeletonHeader());
        files.emplace_back(module.unit + "_s.cpp", writer.SkeletonSource());
    }
    std::filesystem::create_directories(outDir);
    const std::filesystem::path dir(outDir);
    for (const auto &[name, text] : files)
        WriteIfChanged(dir / name, text);
}

} // namespace idl
