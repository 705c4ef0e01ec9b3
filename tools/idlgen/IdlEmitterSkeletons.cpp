#include <set>
#include <sstream>

#include "IdlEmitter.h"

namespace idl {

namespace {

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

} // namespace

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

} // namespace idl
