#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "IdlModel.h"

namespace idl {

bool Annotated::Has(const std::string &name) const
{
    return Find(name) != nullptr;
}

const Annotation *Annotated::Find(const std::string &name) const
{
    for (const auto &a : annotations)
        if (a.name == name)
            return &a;
    return nullptr;
}

namespace {

enum class Tok { End, Ident, String, Number, Punct };

struct Token
{
    Tok kind = Tok::End;
    std::string text;
    int line = 0;
};

class Lexer
{
public:
    Lexer(std::string text, std::string file)
        : FText(std::move(text))
        , FFile(std::move(file))
    {
        Advance();
    }

    const Token &Peek() const { return FCurrent; }
    Location Where() const { return {FFile, FCurrent.line}; }

    Token Next()
    {
        Token t = FCurrent;
        Advance();
        return t;
    }

    bool IsPunct(char c) const { return FCurrent.kind == Tok::Punct && FCurrent.text[0] == c; }
    bool IsWord(const char *w) const { return FCurrent.kind == Tok::Ident && FCurrent.text == w; }

    void Expect(char c)
    {
        if (!IsPunct(c))
            throw Error(Where(), std::string("expected '") + c + "', found '" + FCurrent.text + "'");
        Advance();
    }

    bool Accept(char c)
    {
        if (!IsPunct(c))
            return false;
        Advance();
        return true;
    }

    std::string Ident()
    {
        if (FCurrent.kind != Tok::Ident)
            throw Error(Where(), "expected a name, found '" + FCurrent.text + "'");
        return Next().text;
    }

    // name or name.name.name
    std::string Dotted()
    {
        std::string result = Ident();
        while (IsPunct('.')) {
            Advance();
            result += "." + Ident();
        }
        return result;
    }

private:
    void Advance()
    {
        SkipSpace();
        FCurrent = Token();
        FCurrent.line = FLine;
        if (FPos >= FText.size()) {
            FCurrent.text = "end of file";
            return;
        }
        const char c = FText[FPos];
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t start = FPos;
            while (FPos < FText.size() && (std::isalnum(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '_'))
                ++FPos;
            FCurrent.kind = Tok::Ident;
            FCurrent.text = FText.substr(start, FPos - start);
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t start = FPos;
            while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos])))
                ++FPos;
            FCurrent.kind = Tok::Number;
            FCurrent.text = FText.substr(start, FPos - start);
        } else if (c == '"') {
            ++FPos;
            std::string value;
            while (FPos < FText.size() && FText[FPos] != '"') {
                if (FText[FPos] == '\n')
                    throw Error({FFile, FLine}, "unterminated string");
                if (FText[FPos] == '\\' && FPos + 1 < FText.size())
                    ++FPos;
                value += FText[FPos++];
            }
            if (FPos >= FText.size())
                throw Error({FFile, FLine}, "unterminated string");
            ++FPos;
            FCurrent.kind = Tok::String;
            FCurrent.text = value;
        } else if (std::string("{}()<>;,.@=").find(c) != std::string::npos) {
            ++FPos;
            FCurrent.kind = Tok::Punct;
            FCurrent.text = std::string(1, c);
        } else {
            throw Error({FFile, FLine}, std::string("unexpected character '") + c + "'");
        }
    }

    void SkipSpace()
    {
        while (FPos < FText.size()) {
            const char c = FText[FPos];
            if (c == '\n') {
                ++FLine;
                ++FPos;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++FPos;
            } else if (FText.compare(FPos, 2, "//") == 0) {
                while (FPos < FText.size() && FText[FPos] != '\n')
                    ++FPos;
            } else if (FText.compare(FPos, 2, "/*") == 0) {
                const std::size_t end = FText.find("*/", FPos + 2);
                if (end == std::string::npos)
                    throw Error({FFile, FLine}, "unterminated comment");
                FLine += static_cast<int>(
                    std::count(FText.begin() + static_cast<long>(FPos), FText.begin() + static_cast<long>(end), '\n'));
                FPos = end + 2;
            } else {
                break;
            }
        }
    }

    std::string FText;
    std::string FFile;
    std::size_t FPos = 0;
    int FLine = 1;
    Token FCurrent;
};

const std::set<std::string> kAnnotations = {"secret", "key", "nullAsEmpty", "strictKinds", "requireChar"};

std::vector<Annotation> ParseAnnotations(Lexer &lex)
{
    std::vector<Annotation> result;
    while (lex.IsPunct('@')) {
        Annotation a;
        a.where = lex.Where();
        lex.Next();
        a.name = lex.Ident();
        if (!kAnnotations.count(a.name))
            throw Error(a.where, "unknown annotation @" + a.name);
        if (lex.Accept('(')) {
            if (!lex.IsPunct(')')) {
                do {
                    if (lex.Peek().kind != Tok::String && lex.Peek().kind != Tok::Number)
                        throw Error(lex.Where(), "expected a text in the annotation's arguments");
                    a.args.push_back(lex.Next().text);
                } while (lex.Accept(','));
            }
            lex.Expect(')');
        }
        result.push_back(std::move(a));
    }
    return result;
}

// The annotations allowed at a place; others are errors.
void Allow(const std::vector<Annotation> &annotations, std::initializer_list<const char *> allowed, const char *place)
{
    for (const auto &a : annotations) {
        bool ok = false;
        for (const char *name : allowed)
            ok = ok || a.name == name;
        if (!ok)
            throw Error(a.where, "@" + a.name + " is not allowed on " + place);
        if (a.name == "key" ? a.args.size() != 1 : !a.args.empty())
            throw Error(a.where, "@" + a.name + (a.name == "key" ? " takes one text" : " takes no arguments"));
    }
}

unsigned PolicyOf(const Annotated &item)
{
    unsigned policy = 0;
    if (item.Has("nullAsEmpty"))
        policy |= kNullAsEmpty;
    if (item.Has("strictKinds"))
        policy |= kStrictKinds;
    if (item.Has("requireChar"))
        policy |= kRequireChar;
    return policy;
}

TypeRef ParseType(Lexer &lex, bool allowVoid)
{
    TypeRef type;
    type.where = lex.Where();
    if (lex.Peek().kind != Tok::Ident)
        throw Error(lex.Where(), "expected a type, found '" + lex.Peek().text + "'");
    const std::string word = lex.Peek().text;
    if (word == "sequence") {
        lex.Next();
        lex.Expect('<');
        type.element = std::make_unique<TypeRef>(ParseType(lex, false));
        lex.Expect('>');
        return type;
    }
    static const std::map<std::string, Builtin> builtins = {{"double", Builtin::Double}, {"boolean", Builtin::Boolean},
        {"string", Builtin::String}, {"wstring", Builtin::WString}, {"char", Builtin::Char}, {"octet", Builtin::Octet},
        {"Interval", Builtin::Interval}, {"void", Builtin::Void}};
    if (word == "long") {
        lex.Next();
        if (lex.IsWord("long")) {
            lex.Next();
            type.builtin = Builtin::LongLong;
        } else {
            type.builtin = Builtin::Long;
        }
        return type;
    }
    if (auto it = builtins.find(word); it != builtins.end()) {
        lex.Next();
        type.builtin = it->second;
        if (type.builtin == Builtin::Void && !allowVoid)
            throw Error(type.where, "void is only a result type");
        return type;
    }
    type.name = lex.Dotted();
    return type;
}

void CheckName(const std::string &name, const Location &where, std::set<std::string> &seen, const char *what)
{
    if (!seen.insert(name).second)
        throw Error(where, std::string("duplicate ") + what + " '" + name + "'");
}

void ParseStruct(Lexer &lex, Decl &decl)
{
    lex.Expect('{');
    std::set<std::string> names;
    std::set<std::string> keys;
    while (!lex.Accept('}')) {
        Member m;
        m.annotations = ParseAnnotations(lex);
        Allow(m.annotations, {"secret", "key"}, "a structure member");
        m.where = lex.Where();
        m.type = ParseType(lex, false);
        m.name = lex.Ident();
        lex.Expect(';');
        m.secret = m.Has("secret");
        m.key = m.Has("key") ? m.Find("key")->args[0] : m.name;
        CheckName(m.name, m.where, names, "member");
        CheckName(m.key, m.where, keys, "member key");
        decl.members.push_back(std::move(m));
    }
    lex.Expect(';');
}

void ParseEnum(Lexer &lex, Decl &decl)
{
    // An enumeration whose values have no names on the client: "enum X;".
    if (lex.Accept(';'))
        return;
    lex.Expect('{');
    std::set<std::string> names;
    if (!lex.IsPunct('}')) {
        do {
            const Location where = lex.Where();
            std::string name = lex.Ident();
            CheckName(name, where, names, "enumerator");
            decl.enumerators.push_back(std::move(name));
        } while (lex.Accept(','));
    }
    lex.Expect('}');
    lex.Expect(';');
}

void ParseInterface(Lexer &lex, Decl &decl)
{
    lex.Expect('{');
    std::set<std::string> names;
    while (!lex.Accept('}')) {
        Operation op;
        op.annotations = ParseAnnotations(lex);
        Allow(op.annotations, {"secret", "nullAsEmpty", "strictKinds", "requireChar"}, "an operation");
        op.where = lex.Where();
        op.result = ParseType(lex, true);
        op.name = lex.Ident();
        CheckName(op.name, op.where, names, "operation");
        lex.Expect('(');
        std::set<std::string> params;
        if (!lex.IsPunct(')')) {
            do {
                Param p;
                p.annotations = ParseAnnotations(lex);
                Allow(p.annotations, {"secret"}, "a parameter");
                p.where = lex.Where();
                const std::string dir = lex.Ident();
                if (dir == "in")
                    p.direction = Direction::In;
                else if (dir == "out")
                    p.direction = Direction::Out;
                else if (dir == "inout")
                    p.direction = Direction::InOut;
                else
                    throw Error(p.where, "expected in, out or inout, found '" + dir + "'");
                p.type = ParseType(lex, false);
                p.name = lex.Ident();
                p.secret = p.Has("secret");
                CheckName(p.name, p.where, params, "parameter");
                op.params.push_back(std::move(p));
            } while (lex.Accept(','));
        }
        lex.Expect(')');
        lex.Expect(';');
        op.policy = PolicyOf(op);
        op.secretResult = op.Has("secret");
        if (op.secretResult && op.result.builtin == Builtin::Void)
            throw Error(op.where, "@secret on an operation marks its result, and '" + op.name + "' has none");
        decl.operations.push_back(std::move(op));
    }
    lex.Expect(';');
}

// The type is a declaration of the kind, or a sequence (of sequences) of one, behind its typedefs.
bool OfKind(const TypeRef &type, DeclKind kind)
{
    const TypeRef *t = &type;
    for (;;) {
        while (t->decl && t->decl->kind == DeclKind::Typedef)
            t = &t->decl->aliased;
        if (!t->element)
            break;
        t = t->element.get();
    }
    return t->decl && t->decl->kind == kind;
}

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string LastPart(const std::string &dotted)
{
    const auto dot = dotted.rfind('.');
    return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

} // namespace

Parser::Parser(std::vector<std::string> importDirs)
    : FImportDirs(std::move(importDirs))
{ }

Module &Parser::Load(const std::string &path)
{
    Lexer lex(ReadFile(path), path);
    auto module = std::make_unique<Module>();
    module->file = path;
    module->annotations = ParseAnnotations(lex);
    Allow(module->annotations, {"nullAsEmpty", "strictKinds", "requireChar"}, "a module");
    module->policy = PolicyOf(*module);
    if (!lex.IsWord("module"))
        throw Error(lex.Where(), "an IDL file begins with 'module <package>;'");
    lex.Next();
    module->package = lex.Dotted();
    lex.Expect(';');
    module->ns = LastPart(module->package);
    module->unit = module->package;
    std::replace(module->unit.begin(), module->unit.end(), '.', '_');
    if (FByPackage.count(module->package))
        throw Error(lex.Where(), "module " + module->package + " is loaded twice");
    if (std::find(FLoading.begin(), FLoading.end(), module->package) != FLoading.end())
        throw Error(lex.Where(), "modules import each other: " + module->package);
    FLoading.push_back(module->package);

    while (lex.IsWord("import")) {
        const Location where = lex.Where();
        lex.Next();
        const std::string package = lex.Dotted();
        lex.Expect(';');
        module->imports.push_back(&LoadImport(package, where));
    }

    while (lex.Peek().kind != Tok::End) {
        auto decl = std::make_unique<Decl>();
        decl->annotations = ParseAnnotations(lex);
        decl->where = lex.Where();
        decl->module = module.get();
        const std::string word = lex.Ident();
        if (word == "struct") {
            Allow(decl->annotations, {}, "a structure");
            decl->kind = DeclKind::Struct;
            decl->name = lex.Ident();
            ParseStruct(lex, *decl);
        } else if (word == "enum") {
            Allow(decl->annotations, {}, "an enumeration");
            decl->kind = DeclKind::Enum;
            decl->name = lex.Ident();
            ParseEnum(lex, *decl);
        } else if (word == "typedef") {
            Allow(decl->annotations, {}, "a typedef");
            decl->kind = DeclKind::Typedef;
            decl->aliased = ParseType(lex, false);
            decl->name = lex.Ident();
            lex.Expect(';');
        } else if (word == "exception") {
            Allow(decl->annotations, {}, "an exception");
            decl->kind = DeclKind::Exception;
            decl->name = lex.Ident();
            ParseStruct(lex, *decl);
            // "cName" names the exception in the answer; a member of that key keeps it in the record.
            for (const auto &m : decl->members)
                if (m.key == "cName" && (m.type.element || m.type.builtin != Builtin::String))
                    throw Error(m.where, "the member 'cName' of an exception is its class name and must be a string");
        } else if (word == "interface") {
            Allow(decl->annotations, {"nullAsEmpty", "strictKinds", "requireChar"}, "an interface");
            decl->kind = DeclKind::Interface;
            decl->name = lex.Ident();
            decl->policy = PolicyOf(*decl);
            ParseInterface(lex, *decl);
        } else {
            throw Error(decl->where, "expected struct, exception, enum, typedef or interface, found '" + word + "'");
        }
        if (module->byName.count(decl->name))
            throw Error(decl->where, "duplicate declaration '" + decl->name + "'");
        module->byName[decl->name] = decl.get();
        module->decls.push_back(std::move(decl));
    }

    Resolve(*module);
    FLoading.pop_back();
    Module &result = *module;
    FByPackage[module->package] = module.get();
    FModules.push_back(std::move(module));
    return result;
}

Module &Parser::LoadImport(const std::string &package, const Location &where)
{
    if (auto it = FByPackage.find(package); it != FByPackage.end())
        return *it->second;
    std::string path;
    for (const auto &dir : FImportDirs) {
        const std::string candidate = dir + "/" + LastPart(package) + ".idl";
        if (std::ifstream(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty())
        throw Error(where, "no " + LastPart(package) + ".idl for module " + package + " in the import folders");
    Module &module = Load(path);
    if (module.package != package)
        throw Error(where, path + " declares module " + module.package + ", not " + package);
    return module;
}

void Parser::ResolveType(Module &module, TypeRef &type, const std::vector<const Decl *> *typedefsSoFar)
{
    if (type.element) {
        if (type.element->builtin == Builtin::Octet)
            return;
        ResolveType(module, *type.element, typedefsSoFar);
        const TypeRef &e = *type.element;
        if (e.decl && e.decl->kind == DeclKind::Interface)
            throw Error(type.where, "a sequence of interfaces cannot travel");
        return;
    }
    if (type.builtin == Builtin::Octet)
        throw Error(type.where, "octet travels only as sequence<octet>");
    if (type.builtin != Builtin::None)
        return;

    const Decl *found = nullptr;
    const auto dot = type.name.rfind('.');
    if (dot == std::string::npos) {
        if (auto it = module.byName.find(type.name); it != module.byName.end())
            found = it->second;
        for (const Module *imported : module.imports) {
            if (found)
                break;
            if (auto it = imported->byName.find(type.name); it != imported->byName.end())
                found = it->second;
        }
    } else {
        // Qualified by the module's package or by its last part.
        const std::string qualifier = type.name.substr(0, dot);
        const std::string name = type.name.substr(dot + 1);
        std::vector<const Module *> candidates = {&module};
        candidates.insert(candidates.end(), module.imports.begin(), module.imports.end());
        for (const Module *m : candidates)
            if (m->package == qualifier || m->ns == qualifier)
                if (auto it = m->byName.find(name); it != m->byName.end())
                    found = it->second;
    }
    if (!found)
        throw Error(type.where, "unknown type '" + type.name + "'");
    // The aliases are written in declaration order, so a typedef names only the typedefs above it.
    if (typedefsSoFar && found->module == &module && found->kind == DeclKind::Typedef
        && std::find(typedefsSoFar->begin(), typedefsSoFar->end(), found) == typedefsSoFar->end())
        throw Error(type.where, "typedef '" + type.name + "' is used before it is declared");
    type.decl = found;
}

void Parser::Resolve(Module &module)
{
    // Typedefs first, in order: the generated aliases follow declaration order.
    std::vector<const Decl *> typedefsSoFar;
    for (auto &decl : module.decls) {
        if (decl->kind != DeclKind::Typedef)
            continue;
        ResolveType(module, decl->aliased, &typedefsSoFar);
        typedefsSoFar.push_back(decl.get());
        if (decl->aliased.decl && decl->aliased.decl->kind == DeclKind::Interface)
            throw Error(decl->where, "a typedef of an interface is not supported");
    }
    for (auto &decl : module.decls) {
        switch (decl->kind) {
        case DeclKind::Struct:
        case DeclKind::Exception:
            for (auto &m : decl->members) {
                ResolveType(module, m.type);
                if (m.type.decl && m.type.decl->kind == DeclKind::Interface)
                    throw Error(m.where, "a structure member cannot be an interface");
                // An exception's record travels only inside an answer's "exception" member.
                if (decl->kind == DeclKind::Struct && OfKind(m.type, DeclKind::Exception))
                    throw Error(m.where, "an exception travels only as a member of another exception");
            }
            break;
        case DeclKind::Typedef:
            break;
        case DeclKind::Interface:
            for (auto &op : decl->operations) {
                if (op.result.builtin != Builtin::Void) {
                    ResolveType(module, op.result);
                    if (OfKind(op.result, DeclKind::Exception))
                        throw Error(op.where, "an exception travels only as a member of another exception");
                }
                op.policy |= decl->policy | module.policy;
                for (auto &p : op.params) {
                    ResolveType(module, p.type);
                    if (p.type.decl && p.type.decl->kind == DeclKind::Interface)
                        throw Error(p.where, "an interface cannot travel as a parameter");
                    if (OfKind(p.type, DeclKind::Exception))
                        throw Error(p.where, "an exception travels only as a member of another exception");
                }
            }
            break;
        case DeclKind::Enum:
            break;
        }
    }
}

} // namespace idl
