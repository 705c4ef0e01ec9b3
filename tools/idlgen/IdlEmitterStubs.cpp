#include <set>
#include <sstream>

#include "IdlEmitter.h"

namespace idl {

namespace {

// A stub's own header below its module's folder.
std::string StubHeaderOf(const TDecl &Interface)
{
    return "c/" + Interface.Name + "Stub.h";
}

} // namespace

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

} // namespace idl
