/*
 * Reads IDL text into linked TModule objects: a lexer with one token of lookahead feeds
 * recursive-descent functions that fill declarations, and a resolve pass then ties type names to
 * the declarations they mean. TParser::Load drives this for one file: module header, imports,
 * declarations, Resolve, registration. An import calls Load again before the importer's own
 * declarations are read, so its names can be looked up by then. Annotations are first gathered as
 * plain lists, checked by Allow for place and argument count, and then turned into fields. Errors
 * in the text are thrown as EIdlError with file and line.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "IdlModel.h"

namespace idl {

bool TAnnotated::Has(const std::string &Name) const
{
    return Find(Name) != nullptr;
}

// Returns a pointer into the item's own Annotations, so it holds while that list is neither
// changed nor destroyed. When an annotation stands twice, the first one is found.
const TAnnotation *TAnnotated::Find(const std::string &Name) const
{
    for (const auto &a : Annotations)
        if (a.Name == Name)
            return &a;
    return nullptr;
}

namespace {

enum class TTokenKind { End, Ident, String, Number, Punct };

// Kind decides how Text is to be read: a String holds its contents without the quotes, a Number
// its digits unconverted, a Punct one character, and End a phrase for error messages.
struct TToken
{
    TTokenKind Kind = TTokenKind::End;
    std::string Text;
    int Line = 0;
    bool Repeated = false; // a name whose '#' became the item of the repeat being read
};

// Keeps one token, FCurrent, lexed ahead of the reader; FPos and FLine stand just behind it.
// Anything that changes how the text is lexed, such as SetItem, therefore affects the tokens after
// the current one.
class TLexer
{
public:
    TLexer(std::string Text, std::string File)
        : FText(std::move(Text))
        , FFile(std::move(File))
    {
        // The first token is lexed here, so Peek works from the start and a bad first character
        // throws from the constructor.
        Advance();
    }

    // The reference is to FCurrent itself: after the next Next, Expect, Accept or Return it shows
    // another token. Callers that need the text later copy it first.
    const TToken &Peek() const { return FCurrent; }
    // The line of the current token, not of the one last taken. To report where something began,
    // keep this before calling Next.
    TLocation Where() const { return {FFile, FCurrent.Line}; }

    TToken Next()
    {
        TToken t = FCurrent;
        Advance();
        return t;
    }

    // The kind is tested first, which keeps the string "{" from passing for a brace.
    bool IsPunct(char Symbol) const { return FCurrent.Kind == TTokenKind::Punct && FCurrent.Text[0] == Symbol; }
    // Keywords are ordinary names to the lexer; a word such as repeat or const gets its meaning
    // where a parse function asks for it.
    bool IsWord(const char *Word) const { return FCurrent.Kind == TTokenKind::Ident && FCurrent.Text == Word; }

    void Expect(char Symbol)
    {
        if (!IsPunct(Symbol))
            throw EIdlError(Where(), std::string("expected '") + Symbol + "', found '" + FCurrent.Text + "'");
        Advance();
    }

    // Leaves a different token in place, so a loop on Accept(',') ends at the closing bracket
    // without taking it. Once a comma is taken another element must follow: (1, 2,) is an error.
    bool Accept(char Symbol)
    {
        if (!IsPunct(Symbol))
            return false;
        Advance();
        return true;
    }

    std::string Ident()
    {
        if (FCurrent.Kind != TTokenKind::Ident)
            throw EIdlError(Where(), "expected a name, found '" + FCurrent.Text + "'");
        // A '#' still in the text was not replaced, so no item was set when the token was lexed.
        if (FCurrent.Text.find('#') != std::string::npos)
            throw EIdlError(Where(), "'#' stands for the item of a repeat, only in a member name inside one");
        // The lexer starts no name with a digit, but a replaced '#' can: #kol with the item 2
        // arrives here as 2kol.
        if (std::isdigit(static_cast<unsigned char>(FCurrent.Text[0])))
            throw EIdlError(Where(), "'" + FCurrent.Text + "' is no name: it begins with a digit");
        return Next().Text;
    }

    // A repeat reads its body once per item: the lexer returns to the body's '{' and, from there, writes the
    // item in place of each '#' of a name. The current token is lexed ahead, so the item is set while the
    // lexer stands on the '{', before it reads on.
    struct TMark
    {
        std::size_t Pos = 0;
        int Line = 0;
        TToken Current;
    };
    TMark Mark() const { return {FPos, FLine, FCurrent}; }
    // Puts back position, line and the token itself; nothing is lexed again. FItem is not part of
    // the mark, so the caller sets the item after this and before moving past the restored token.
    void Return(const TMark &To)
    {
        FPos = To.Pos;
        // Without the old line, errors in the second and later passes over a body would name lines
        // too far down.
        FLine = To.Line;
        FCurrent = To.Current;
    }
    void SetItem(std::string Item) { FItem = std::move(Item); }
    // An item is the text of a name or number token and so has at least one character, which
    // leaves the empty FItem free to mean no repeat.
    bool InRepeat() const { return !FItem.empty(); }

    // name or name.name.name
    std::string Dotted()
    {
        // Each part is a token of its own, so spaces and comments may stand around the dots; the
        // result is joined without them.
        std::string result = Ident();
        while (IsPunct('.')) {
            Advance();
            result += "." + Ident();
        }
        return result;
    }

private:
    // Lexes one token from FPos into FCurrent. Space and comments are skipped before the line is
    // taken, so a token carries the line it begins on and not the end of the token before it.
    void Advance()
    {
        SkipSpace();
        FCurrent = TToken();
        FCurrent.Line = FLine;
        if (FPos >= FText.size()) {
            // Kind stays End from the fresh TToken. FPos does not move here, so further calls
            // yield End again.
            FCurrent.Text = "end of file";
            return;
        }
        const char c = FText[FPos];
        // The cast matters: isalpha takes an unsigned char value, and a byte above 127 in a signed
        // char would be negative, which is undefined behaviour. '#' counts as a letter here, so
        // fra#til is one token.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '#') {
            const std::size_t start = FPos;
            while (FPos < FText.size()
                && (std::isalnum(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '_' || FText[FPos] == '#'))
                ++FPos;
            FCurrent.Kind = TTokenKind::Ident;
            FCurrent.Text = FText.substr(start, FPos - start);
            // With the item 2, fra#til# becomes fra2til2. The search starts from the front each
            // time and comes to an end because ParseRepeat refuses items that hold a '#'.
            if (!FItem.empty() && FCurrent.Text.find('#') != std::string::npos) {
                for (std::size_t at; (at = FCurrent.Text.find('#')) != std::string::npos;)
                    FCurrent.Text.replace(at, 1, FItem);
                // By now the '#' is gone from the text; this flag is how ParseMember can tell that
                // the name had one.
                FCurrent.Repeated = true;
            }
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Digits alone make a number, with no sign, point or exponent: 12ab gives the number
            // 12 followed by the name ab.
            const std::size_t start = FPos;
            while (FPos < FText.size() && std::isdigit(static_cast<unsigned char>(FText[FPos])))
                ++FPos;
            FCurrent.Kind = TTokenKind::Number;
            FCurrent.Text = FText.substr(start, FPos - start);
        } else if (c == '"') {
            ++FPos;
            std::string value;
            while (FPos < FText.size() && FText[FPos] != '"') {
                if (FText[FPos] == '\n')
                    throw EIdlError({FFile, FLine}, "unterminated string");
                if (FText[FPos] == '\\' && FPos + 1 < FText.size())
                    ++FPos;
                value += FText[FPos++];
            }
            if (FPos >= FText.size())
                throw EIdlError({FFile, FLine}, "unterminated string");
            ++FPos;
            FCurrent.Kind = TTokenKind::String;
            FCurrent.Text = value;
            // An annotation of a repeated member names its item too (@key("beloeb#")).
            if (!FItem.empty())
                for (std::size_t at; (at = FCurrent.Text.find('#')) != std::string::npos;)
                    FCurrent.Text.replace(at, 1, FItem);
        } else if (std::string("{}()<>;,.@=").find(c) != std::string::npos) {
            ++FPos;
            FCurrent.Kind = TTokenKind::Punct;
            FCurrent.Text = std::string(1, c);
        } else {
            throw EIdlError({FFile, FLine}, std::string("unexpected character '") + c + "'");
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
                // Stops on the newline and leaves it to the branch above, which counts it.
                while (FPos < FText.size() && FText[FPos] != '\n')
                    ++FPos;
            } else if (FText.compare(FPos, 2, "/*") == 0) {
                const std::size_t end = FText.find("*/", FPos + 2);
                if (end == std::string::npos)
                    throw EIdlError({FFile, FLine}, "unterminated comment");
                // FPos jumps over the newlines inside the comment, so they are counted here;
                // otherwise later tokens would report lines too small.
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
    TToken FCurrent;
    std::string FItem; // the item of the repeat being read, empty outside one
};

// The client-object annotations and how many texts each takes (-1: one or more).
const std::map<std::string, int> kClientAnnotations
    = {{"client", -1}, {"properties", -1}, {"ownAssign", 0}, {"ownCopyState", 0}, {"onlySent", 0}, {"onlyReceived", 0},
        {"afterLoad", 0}, {"beforeSend", 0}, {"clientInclude", -1}, {"date", 0}, {"upcase", 0}, {"notOnClient", 0},
        {"property", 1}, {"ownSetter", 0}, {"typeName", 1}, {"readOnly", 0}, {"notAssigned", 0}, {"ownGetter", 0},
        {"serverName", 1}, {"zeroForNull", 0}, {"time", 0}, {"seNumber", 0}, {"emptyAs", 1}, {"held", 0}, {"load", -1},
        {"plainGetters", 0}, {"refGetter", 0}, {"ownTypedLoad", 0}, {"loadAs", 1}, {"relation", 1}, {"sendAs", 1},
        {"lazy", 0}, {"rare", 0}, {"plainClass", 0}, {"typedFlags", 0}};

// @key takes a text but is no client annotation, so it stands apart from the table: being listed
// there also means that the structure needs @client, which Load checks. Names outside both, such
// as secret, take no arguments.
int ArgCount(const std::string &Name)
{
    if (Name == "key")
        return 1;
    const auto it = kClientAnnotations.find(Name);
    return it == kClientAnnotations.end() ? 0 : it->second;
}

// Tells a known word from a misspelt one, wherever it stands. Whether it fits the place is left to
// Allow, since ParseAnnotations runs before the kind of declaration is known.
bool IsAnnotation(const std::string &Name)
{
    if (Name == "secret" || Name == "key" || Name == "serverSets" || kClientAnnotations.count(Name))
        return true;
    for (const TPolicyAnnotation &p : kPolicyAnnotations)
        if (Name == p.Annotation)
            return true;
    return false;
}

// Reads the annotations in front of an item and returns an empty list when there are none. An
// annotation with empty brackets equals one without brackets. Number arguments keep their digits
// as text, so @emptyAs(00010101) does not lose its leading zeros.
std::vector<TAnnotation> ParseAnnotations(TLexer &Lex)
{
    std::vector<TAnnotation> result;
    while (Lex.IsPunct('@')) {
        TAnnotation a;
        a.Where = Lex.Where();
        Lex.Next();
        a.Name = Lex.Ident();
        if (!IsAnnotation(a.Name))
            throw EIdlError(a.Where, "unknown annotation @" + a.Name);
        if (Lex.Accept('(')) {
            if (!Lex.IsPunct(')')) {
                do {
                    if (Lex.Peek().Kind != TTokenKind::String && Lex.Peek().Kind != TTokenKind::Number)
                        throw EIdlError(Lex.Where(), "expected a text in the annotation's arguments");
                    a.Args.push_back(Lex.Next().Text);
                } while (Lex.Accept(','));
            }
            Lex.Expect(')');
        }
        result.push_back(std::move(a));
    }
    return result;
}

// The annotations allowed at a place, with the read policies where WithPolicies; others are errors.
void Allow(const std::vector<TAnnotation> &Annotations, std::initializer_list<const char *> Allowed, const char *Place,
    bool WithPolicies = false)
{
    for (const auto &a : Annotations) {
        bool ok = false;
        for (const char *name : Allowed)
            ok = ok || a.Name == name;
        for (const TPolicyAnnotation &p : kPolicyAnnotations)
            ok = ok || (WithPolicies && a.Name == p.Annotation);
        if (!ok)
            throw EIdlError(a.Where, "@" + a.Name + " is not allowed on " + Place);
        // The code that fills fields relies on this count: after Allow, Args[0] exists for an
        // annotation that takes a text. Anything new that reads Args needs its entry in
        // kClientAnnotations or ArgCount.
        const int count = ArgCount(a.Name);
        if (count < 0 ? a.Args.empty() : a.Args.size() != static_cast<std::size_t>(count))
            throw EIdlError(a.Where,
                "@" + a.Name
                    + (count < 0    ? " takes one or more texts"
                            : count ? " takes one text"
                                    : " takes no arguments"));
    }
}

// @client("TXStateCO") or, for a class in another module's folder, @client("TXStateCO", "folder").
void ReadClient(const TAnnotation &Client, TDecl &Decl)
{
    // The table can say "one or more" but has no upper bound, so the limit of two is kept here.
    // Args[0] exists because Allow ran first.
    if (Client.Args.size() > 2)
        throw EIdlError(Client.Where, "@client takes the class and maybe its module folder");
    Decl.ClientClass = Client.Args[0];
    if (Client.Args.size() == 2)
        Decl.ClientFolder = Client.Args[1];
}

// A class the generator writes whole has no code of its own: nothing may ask for it.
void CheckPlainClass(const TDecl &Decl)
{
    // Used below without a null test, so the caller must have seen @plainClass. Members and
    // ClientProperties must be filled before the call too, or the loops would have nothing to
    // check.
    const TAnnotation *plain = Decl.Find("plainClass");
    for (const char *own : {"ownAssign", "ownCopyState", "afterLoad", "beforeSend", "ownTypedLoad", "clientInclude"})
        if (Decl.Has(own))
            throw EIdlError(plain->Where, std::string("@plainClass: the class has no code of its own for @") + own);
    // An empty text has no first character and is passed over; substr(1) drops the leading mark so
    // that the message shows the bare name.
    for (const auto &p : Decl.ClientProperties)
        if (!p.empty() && (p[0] == '+' || p[0] == '='))
            throw EIdlError(plain->Where, "@plainClass: the class declares no property '" + p.substr(1) + "'");
    for (const auto &m : Decl.Members)
        for (const char *own : {"ownSetter", "ownGetter", "relation", "seNumber"})
            if (m.Has(own))
                throw EIdlError(m.Where, std::string("@plainClass: the class has no code of its own for @") + own);
}

// Several policies may be combined into one mask, and none gives 0. Resolve later joins the masks
// of module, interface and operation.
unsigned PolicyOf(const TAnnotated &Item)
{
    unsigned policy = 0;
    for (const TPolicyAnnotation &p : kPolicyAnnotations)
        if (Item.Has(p.Annotation))
            policy |= p.Flag;
    return policy;
}

// Reads the spelling of a type without looking it up: a user type gets its Name here and its Decl
// from ResolveType, once the whole module is read. That is why a member may name a structure
// declared further down.
TTypeRef ParseType(TLexer &Lex, bool AllowVoid)
{
    TTypeRef type;
    type.Where = Lex.Where();
    if (Lex.Peek().Kind != TTokenKind::Ident)
        throw EIdlError(Lex.Where(), "expected a type, found '" + Lex.Peek().Text + "'");
    // A copy, because the calls to Next below replace the token behind Peek.
    const std::string word = Lex.Peek().Text;
    if (word == "sequence") {
        Lex.Next();
        Lex.Expect('<');
        // Nesting is handled by recursion. In sequence<sequence<long>> the closing >> causes no
        // trouble, as the lexer gives one '>' at a time. Passing false refuses void as an element
        // even in a result type.
        type.Element = std::make_unique<TTypeRef>(ParseType(Lex, false));
        Lex.Expect('>');
        return type;
    }
    static const std::map<std::string, TBuiltin> builtins
        = {{"double", TBuiltin::Double}, {"boolean", TBuiltin::Boolean}, {"string", TBuiltin::String},
            {"wstring", TBuiltin::WString}, {"char", TBuiltin::Char}, {"octet", TBuiltin::Octet},
            {"Interval", TBuiltin::Interval}, {"void", TBuiltin::Void}};
    if (word == "long") {
        Lex.Next();
        // One more word decides: long x is a Long and leaves x to be read as the name, long long x
        // is a LongLong. A lookup by single word could not tell them apart.
        if (Lex.IsWord("long")) {
            Lex.Next();
            type.Builtin = TBuiltin::LongLong;
        } else {
            type.Builtin = TBuiltin::Long;
        }
        return type;
    }
    if (auto it = builtins.find(word); it != builtins.end()) {
        Lex.Next();
        type.Builtin = it->second;
        if (type.Builtin == TBuiltin::Void && !AllowVoid)
            throw EIdlError(type.Where, "void is only a result type");
        return type;
    }
    type.Name = Lex.Dotted();
    return type;
}

// Tests and records in one step, since insert reports whether the name was new. The set passed in
// is the scope: a structure has one for names and one for keys, and parameters get a new one per
// operation.
void CheckName(const std::string &Name, const TLocation &Where, std::set<std::string> &Seen, const char *What)
{
    if (!Seen.insert(Name).second)
        throw EIdlError(Where, std::string("duplicate ") + What + " '" + Name + "'");
}

// A long member held as a typed value other than a date, and the wire value of an empty date.
void ParseTypedMember(TMember &M)
{
    // Adding the flags counts them: @date with @time gives 2 and is refused.
    if (M.Has("date") + M.Has("time") + M.Has("seNumber") > 1)
        throw EIdlError(M.Where, "@date, @time and @seNumber exclude each other");
    if (M.Has("time"))
        M.Typed = "TKOVTime";
    if (M.Has("seNumber"))
        M.Typed = "TKOVSENumber";
    if (!M.Typed.empty() && (M.Type.Element || M.Type.Builtin != TBuiltin::Long))
        throw EIdlError(M.Where, "@time and @seNumber are long members");
    if (const TAnnotation *empty = M.Find("emptyAs")) {
        const std::string &text = empty->Args[0];
        if (!M.Has("date"))
            throw EIdlError(empty->Where, "@emptyAs is the wire value of an empty @date");
        // With length and digits checked, stol below cannot throw: eight digits are at most
        // 99999999, which fits a 32-bit long.
        if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string::npos)
            throw EIdlError(empty->Where, "@emptyAs takes a date as yyyymmdd");
        // A C++ number: a date of the first centuries has leading zeros, which would read as octal.
        M.EmptyAs = std::to_string(std::stol(text));
    }
}

// How a client object reads its members from a value, when not typed values first without tracking.
void ParseLoad(TDecl &Decl)
{
    const TAnnotation *load = Decl.Find("load");
    if (!load)
        return;
    for (const std::string &word : load->Args)
        if (word == "tracked")
            Decl.TrackedLoad = true;
        else if (word == "wireOrder")
            Decl.WireOrderLoad = true;
        else if (word == "typedLast")
            Decl.TypedLastLoad = true;
        else if (word == "propertyOrder")
            Decl.PropertyOrderLoad = true;
        else
            throw EIdlError(load->Where,
                "@load takes \"tracked\", \"wireOrder\", \"typedLast\" and \"propertyOrder\", not \"" + word + "\"");
    // "tracked" is left out of the sum because it may go with any one of the three orders.
    if (Decl.WireOrderLoad + Decl.TypedLastLoad + Decl.PropertyOrderLoad > 1)
        throw EIdlError(load->Where, "@load: \"wireOrder\", \"typedLast\" and \"propertyOrder\" exclude each other");
    // Tests for the annotation itself and not for Decl.ClientProperties, so the check does not
    // depend on when Load copies that list.
    if (Decl.PropertyOrderLoad && !Decl.Find("properties"))
        throw EIdlError(load->Where, "@load(\"propertyOrder\") needs @properties");
}

// Reads one member and appends it to Decl.Members. Names and Keys belong to the whole structure,
// so members from a repeat or a between are checked against all those before them.
void ParseMember(TLexer &Lex, TDecl &Decl, std::set<std::string> &Names, std::set<std::string> &Keys)
{
    TMember m;
    m.Annotations = ParseAnnotations(Lex);
    Allow(m.Annotations,
        {"secret", "key", "serverSets", "date", "upcase", "notOnClient", "property", "ownSetter", "typeName",
            "readOnly", "notAssigned", "ownGetter", "zeroForNull", "time", "seNumber", "emptyAs", "held", "refGetter",
            "loadAs", "relation", "sendAs", "lazy", "rare"},
        "a structure member");
    // Taken after the annotations, so errors about the member point at its type.
    m.Where = Lex.Where();
    m.Type = ParseType(Lex, false);
    // The body is read once per item, so a name without '#' would come out the same each time.
    // This reports the cause on the first pass instead of a duplicate on the second.
    if (Lex.InRepeat() && !Lex.Peek().Repeated)
        throw EIdlError(Lex.Where(), "a member of a repeat names its item with '#'");
    m.Name = Lex.Ident();
    Lex.Expect(';');
    m.Secret = m.Has("secret");
    m.ServerSets = m.Has("serverSets");
    // The key defaults to the name. In a repeat a fixed @key("x") passes for the first item and
    // fails as a duplicate for the second; @key("x#") has already been turned into x1, x2 and so
    // on by the lexer.
    m.Key = m.Has("key") ? m.Find("key")->Args[0] : m.Name;
    // With @notOnClient, Property keeps its default, and a @property beside it is not looked at.
    if (!m.Has("notOnClient"))
        m.Property = m.Has("property") ? m.Find("property")->Args[0] : m.Name;
    m.Date = m.Has("date");
    m.UpCase = m.Has("upcase");
    m.OwnSetter = m.Has("ownSetter");
    if (const TAnnotation *typeName = m.Find("typeName"))
        m.TypeName = typeName->Args[0];
    m.ReadOnly = m.Has("readOnly");
    m.NotAssigned = m.Has("notAssigned");
    m.OwnGetter = m.Has("ownGetter");
    m.RefGetter = m.Has("refGetter");
    m.ZeroForNull = m.Has("zeroForNull");
    if (const TAnnotation *loadAs = m.Find("loadAs"))
        m.LoadAs = loadAs->Args[0];
    if (const TAnnotation *relation = m.Find("relation"))
        m.Relation = relation->Args[0];
    if (const TAnnotation *sendAs = m.Find("sendAs"))
        m.SendAs = sendAs->Args[0];
    m.Lazy = m.Has("lazy");
    m.Rare = m.Has("rare");
    // Load relies on this: @readOnly on a structure sets each member's ReadOnly to !OwnSetter,
    // which would undo a member's own @readOnly if both could be set.
    if (m.ReadOnly && m.OwnSetter)
        throw EIdlError(m.Where, "@readOnly and @ownSetter: a read-only property has no setter");
    ParseTypedMember(m);
    CheckName(m.Name, m.Where, Names, "member");
    CheckName(m.Key, m.Where, Keys, "member key");
    Decl.Members.push_back(std::move(m));
}

// repeat (1, 2, 3) { double beloebKol#; long farveKol#; }: the members of the body once per item, in item
// order, with the item in place of '#' in their names; maybe followed by between { ... }, members written out
// that stand between the items' groups.
void ParseRepeat(TLexer &Lex, TDecl &Decl, std::set<std::string> &Names, std::set<std::string> &Keys)
{
    // Kept for errors found later, such as a missing item or an empty body, when the lexer has
    // moved on.
    const TLocation where = Lex.Where();
    Lex.Next();
    Lex.Expect('(');
    std::vector<std::string> items;
    std::set<std::string> seen;
    if (!Lex.IsPunct(')')) {
        do {
            // Refers to the lexer's current token, so it must not be used after the Next below.
            const TToken &item = Lex.Peek();
            if ((item.Kind != TTokenKind::Ident && item.Kind != TTokenKind::Number)
                || item.Text.find('#') != std::string::npos)
                throw EIdlError(Lex.Where(), "a repeat's item is a word or a number, not '" + item.Text + "'");
            if (!seen.insert(item.Text).second)
                throw EIdlError(Lex.Where(), "the item '" + item.Text + "' stands twice in the repeat");
            items.push_back(Lex.Next().Text);
        } while (Lex.Accept(','));
    }
    Lex.Expect(')');
    if (items.empty())
        throw EIdlError(where, "a repeat needs one or more items");
    // Tested but not taken: the mark must hold the '{' as current token, because the first token
    // behind it has to be lexed after the item is set.
    if (!Lex.IsPunct('{'))
        throw EIdlError(Lex.Where(), "expected '{', found '" + Lex.Peek().Text + "'");
    const TLexer::TMark body = Lex.Mark();
    std::vector<std::size_t> ends; // where each item's members end in Decl.Members
    for (const std::string &item : items) {
        // The order of these steps matters: Return makes '{' current, SetItem sets the item, and
        // Expect then lexes the first token of the body with it. With Expect before SetItem, a '#'
        // in that first token would stay unreplaced.
        Lex.Return(body);
        Lex.SetItem(item);
        Lex.Expect('{');
        if (Lex.IsPunct('}'))
            throw EIdlError(where, "a repeat without members");
        while (!Lex.IsPunct('}')) {
            if (Lex.IsWord("repeat") || Lex.IsWord("between"))
                throw EIdlError(Lex.Where(), "a repeat inside a repeat");
            // ParseMember would fail here as well, but with a message about a missing type; this
            // one names the missing brace.
            if (Lex.Peek().Kind == TTokenKind::End)
                throw EIdlError(Lex.Where(), "expected '}', found end of file");
            ParseMember(Lex, Decl, Names, Keys);
        }
        // Cleared while the closing '}' is still current, so that the Expect after the loop lexes
        // what follows the repeat without an item.
        Lex.SetItem({});
        ends.push_back(Decl.Members.size());
    }
    Lex.Expect('}');
    // between { boolean adskilKol2FraKol1; ... }: members written out, one after each item but the last.
    if (!Lex.IsWord("between"))
        return;
    const TLocation betweenWhere = Lex.Where();
    Lex.Next();
    Lex.Expect('{');
    // Holds the members for a while, since they are read after all the items but belong between
    // them. Names and Keys are still the structure's sets, so duplicates are caught as usual.
    TDecl between;
    while (!Lex.Accept('}')) {
        if (Lex.IsWord("repeat") || Lex.IsWord("between"))
            throw EIdlError(Lex.Where(), "a repeat inside a repeat");
        ParseMember(Lex, between, Names, Keys);
    }
    // items is not empty here, so the subtraction cannot wrap. A single item leaves no gap, and a
    // between after it must then be empty.
    if (between.Members.size() != items.size() - 1)
        throw EIdlError(betweenWhere,
            "between holds one member for each gap between the repeat's items: " + std::to_string(items.size() - 1)
                + ", not " + std::to_string(between.Members.size()));
    // Goes from the last gap to the first, so that positions in ends still to be used do not
    // shift. Three items of two members at the start of a structure give ends 2, 4, 6: the second
    // between member goes in at 4, then the first at 2. The last entry marks no gap and is not
    // used.
    for (std::size_t gap = between.Members.size(); gap-- > 0;)
        Decl.Members.insert(Decl.Members.begin() + static_cast<long>(ends[gap]), std::move(between.Members[gap]));
}

// Reads the body of a structure or an exception, which may be empty. The two sets live for the
// whole body, which is what makes names and keys unique across repeats and single members.
void ParseStruct(TLexer &Lex, TDecl &Decl)
{
    Lex.Expect('{');
    std::set<std::string> names;
    std::set<std::string> keys;
    while (!Lex.Accept('}')) {
        if (Lex.IsWord("repeat"))
            ParseRepeat(Lex, Decl, names, keys);
        else
            ParseMember(Lex, Decl, names, keys);
    }
    Lex.Expect(';');
}

// const long NAME = 10;  const string NAME = "text";
TConstant ParseConstant(TLexer &Lex)
{
    TConstant c;
    c.Where = Lex.Where();
    // Takes the word const, which Load has seen but left in place.
    Lex.Next();
    const std::string type = Lex.Ident();
    if (type == "long")
        c.Type = TBuiltin::Long;
    else if (type == "string")
        c.Type = TBuiltin::String;
    else
        throw EIdlError(c.Where, "a constant is a long or a string, not '" + type + "'");
    c.Name = Lex.Ident();
    Lex.Expect('=');
    const TTokenKind kind = c.Type == TBuiltin::Long ? TTokenKind::Number : TTokenKind::String;
    if (Lex.Peek().Kind != kind)
        throw EIdlError(
            Lex.Where(), "the constant '" + c.Name + "' needs a " + (kind == TTokenKind::Number ? "number" : "text"));
    c.Value = Lex.Next().Text;
    Lex.Expect(';');
    return c;
}

// Enumerators keeps the order of the text. Both "enum X;" and "enum X {};" leave it empty, so it
// does not tell the two apart.
void ParseEnum(TLexer &Lex, TDecl &Decl)
{
    // An enumeration whose values have no names on the client: "enum X;".
    if (Lex.Accept(';'))
        return;
    Lex.Expect('{');
    std::set<std::string> names;
    if (!Lex.IsPunct('}')) {
        do {
            const TLocation where = Lex.Where();
            std::string name = Lex.Ident();
            CheckName(name, where, names, "enumerator");
            Decl.Enumerators.push_back(std::move(name));
        } while (Lex.Accept(','));
    }
    Lex.Expect('}');
    Lex.Expect(';');
}

// Operation names must differ whatever their parameters are, so there is no overloading. Types are
// just read here; Resolve looks them up and checks which of them may travel.
void ParseInterface(TLexer &Lex, TDecl &Decl)
{
    Lex.Expect('{');
    std::set<std::string> names;
    while (!Lex.Accept('}')) {
        TOperation op;
        op.Annotations = ParseAnnotations(Lex);
        Allow(op.Annotations, {"secret"}, "an operation", true);
        op.Where = Lex.Where();
        // The one call that lets void through.
        op.Result = ParseType(Lex, true);
        op.Name = Lex.Ident();
        CheckName(op.Name, op.Where, names, "operation");
        Lex.Expect('(');
        std::set<std::string> params;
        if (!Lex.IsPunct(')')) {
            do {
                TParam p;
                p.Annotations = ParseAnnotations(Lex);
                Allow(p.Annotations, {"secret"}, "a parameter");
                p.Where = Lex.Where();
                // The direction is required and stands after the annotations, as in "@secret in
                // string code".
                const std::string dir = Lex.Ident();
                if (dir == "in")
                    p.Direction = TDirection::In;
                else if (dir == "out")
                    p.Direction = TDirection::Out;
                else if (dir == "inout")
                    p.Direction = TDirection::InOut;
                else
                    throw EIdlError(p.Where, "expected in, out or inout, found '" + dir + "'");
                p.Type = ParseType(Lex, false);
                p.Name = Lex.Ident();
                p.Secret = p.Has("secret");
                CheckName(p.Name, p.Where, params, "parameter");
                op.Params.push_back(std::move(p));
            } while (Lex.Accept(','));
        }
        Lex.Expect(')');
        Lex.Expect(';');
        // The operation's own policies; Resolve adds those of its interface and module.
        op.Policy = PolicyOf(op);
        op.SecretResult = op.Has("secret");
        if (op.SecretResult && op.Result.Builtin == TBuiltin::Void)
            throw EIdlError(op.Where, "@secret on an operation marks its result, and '" + op.Name + "' has none");
        Decl.Operations.push_back(std::move(op));
    }
    Lex.Expect(';');
}

// The type is a declaration of the kind, or a sequence (of sequences) of one, behind its typedefs.
bool OfKind(const TTypeRef &Type, TDeclKind Kind)
{
    // Strips typedefs and sequences in turn until neither is left. With typedef sequence<TErr>
    // TErrs, a member of type TErrs leads to the alias, then to its element, and ends at TErr.
    // Types must be resolved first, as the walk follows Decl; a builtin has none and gives false.
    // The walk ends because a typedef names just those above it or in imports, and imports cannot
    // form a circle.
    const TTypeRef *t = &Type;
    for (;;) {
        while (t->Decl && t->Decl->Kind == TDeclKind::Typedef)
            t = &t->Decl->Aliased;
        if (!t->Element)
            break;
        t = t->Element.get();
    }
    return t->Decl && t->Decl->Kind == Kind;
}

std::string ReadFile(const std::string &Path)
{
    // Binary mode leaves line ends as they are; SkipSpace later passes over a '\r' as white space.
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + Path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives kunde for app.common.kunde, and the whole text when there is no dot.
std::string LastPart(const std::string &Dotted)
{
    const auto dot = Dotted.rfind('.');
    return dot == std::string::npos ? Dotted : Dotted.substr(dot + 1);
}

} // namespace

TParser::TParser(std::vector<std::string> ImportDirs)
    : FImportDirs(std::move(ImportDirs))
{ }

// Reads one file with everything it imports and returns its module, which FModules then owns.
// Imports are finished first, so FModules holds a module after those it imports.
TModule &TParser::Load(const std::string &Path)
{
    TLexer lex(ReadFile(Path), Path);
    auto module = std::make_unique<TModule>();
    module->File = Path;
    module->Annotations = ParseAnnotations(lex);
    Allow(module->Annotations, {}, "a module", true);
    module->Policy = PolicyOf(*module);
    if (!lex.IsWord("module"))
        throw EIdlError(lex.Where(), "an IDL file begins with 'module <package>;'");
    lex.Next();
    module->Package = lex.Dotted();
    lex.Expect(';');
    // For the package app.common.kunde, Ns is kunde and Unit is app_common_kunde.
    module->Ns = LastPart(module->Package);
    module->Unit = module->Package;
    std::replace(module->Unit.begin(), module->Unit.end(), '.', '_');
    // FByPackage holds finished modules, and LoadImport looks there before it calls Load. This is
    // met when a file is loaded whose package has already come in, for instance as an import of an
    // earlier one.
    if (FByPackage.count(module->Package))
        throw EIdlError(lex.Where(), "module " + module->Package + " is loaded twice");
    // A package still being read is not yet in FByPackage, so a circle comes back here: A imports
    // B, B imports A, and A's file is opened a second time. The check stands before the imports
    // are read, which stops the recursion.
    if (std::find(FLoading.begin(), FLoading.end(), module->Package) != FLoading.end())
        throw EIdlError(lex.Where(), "modules import each other: " + module->Package);
    FLoading.push_back(module->Package);

    // Imports must precede all declarations: the loop ends at the first other word, and a later
    // import is refused as an unknown kind of declaration.
    while (lex.IsWord("import")) {
        const TLocation where = lex.Where();
        lex.Next();
        const std::string package = lex.Dotted();
        lex.Expect(';');
        module->Imports.push_back(&LoadImport(package, where));
    }

    std::set<std::string> constantNames;
    while (lex.Peek().Kind != TTokenKind::End) {
        // Tested before annotations are read, so a constant takes none: with one in front, const
        // is refused as an unknown kind of declaration.
        if (lex.IsWord("const")) {
            module->Constants.push_back(ParseConstant(lex));
            const TConstant &c = module->Constants.back();
            if (!constantNames.insert(c.Name).second)
                throw EIdlError(c.Where, "duplicate declaration '" + c.Name + "'");
            continue;
        }
        auto decl = std::make_unique<TDecl>();
        decl->Annotations = ParseAnnotations(lex);
        decl->Where = lex.Where();
        // A plain pointer back to the module. It survives the later move of the unique_ptr, as the
        // object itself stays where it is. ResolveType uses it to tell the module's own typedefs
        // from imported ones.
        decl->Module = module.get();
        const std::string word = lex.Ident();
        if (word == "struct") {
            Allow(decl->Annotations,
                {"client", "properties", "ownAssign", "ownCopyState", "onlySent", "onlyReceived", "afterLoad",
                    "beforeSend", "clientInclude", "serverName", "readOnly", "load", "plainGetters", "ownTypedLoad",
                    "plainClass", "typedFlags"},
                "a structure");
            decl->Kind = TDeclKind::Struct;
            decl->Name = lex.Ident();
            // The members are read before the structure's annotations are applied, since @readOnly
            // and @plainClass both go through them.
            ParseStruct(lex, *decl);
            if (const TAnnotation *client = decl->Find("client"))
                ReadClient(*client, *decl);
            if (const TAnnotation *serverName = decl->Find("serverName"))
                decl->ServerName = serverName->Args[0];
            // @readOnly on the structure: on every member.
            if (decl->Has("readOnly"))
                for (auto &m : decl->Members)
                    m.ReadOnly = !m.OwnSetter;
            if (const TAnnotation *order = decl->Find("properties"))
                decl->ClientProperties = order->Args;
            decl->OwnAssign = decl->Has("ownAssign");
            decl->OwnCopyState = decl->Has("ownCopyState");
            decl->OnlySent = decl->Has("onlySent");
            decl->OnlyReceived = decl->Has("onlyReceived");
            decl->AfterLoad = decl->Has("afterLoad");
            if (const TAnnotation *includes = decl->Find("clientInclude"))
                decl->ClientIncludes = includes->Args;
            decl->BeforeSend = decl->Has("beforeSend");
            ParseLoad(*decl);
            decl->PlainGetters = decl->Has("plainGetters");
            decl->OwnTypedLoad = decl->Has("ownTypedLoad");
            if (decl->OwnTypedLoad && decl->Has("load"))
                throw EIdlError(decl->Where, "@ownTypedLoad loads with the typed members first: it takes no @load");
            decl->PlainClass = decl->Has("plainClass");
            decl->TypedFlags = decl->Has("typedFlags");
            if (decl->PlainClass)
                CheckPlainClass(*decl);
            if (decl->OwnCopyState + decl->OnlySent + decl->OnlyReceived > 1)
                throw EIdlError(decl->Where, "@ownCopyState, @onlySent and @onlyReceived exclude each other");
            // ClientClass was filled from @client above, so it serves as the sign that the
            // annotation is there. On members just the names in kClientAnnotations need it;
            // secret, key and serverSets may stand on any structure.
            for (const auto &a : decl->Annotations)
                if (a.Name != "client" && decl->ClientClass.empty())
                    throw EIdlError(a.Where, "@" + a.Name + " needs @client on the structure");
            for (const auto &m : decl->Members)
                for (const auto &a : m.Annotations)
                    if (kClientAnnotations.count(a.Name) && decl->ClientClass.empty())
                        throw EIdlError(a.Where, "@" + a.Name + " needs @client on the structure");
        } else if (word == "enum") {
            Allow(decl->Annotations, {}, "an enumeration");
            decl->Kind = TDeclKind::Enum;
            decl->Name = lex.Ident();
            ParseEnum(lex, *decl);
        } else if (word == "typedef") {
            Allow(decl->Annotations, {}, "a typedef");
            decl->Kind = TDeclKind::Typedef;
            decl->Aliased = ParseType(lex, false);
            decl->Name = lex.Ident();
            lex.Expect(';');
        } else if (word == "exception") {
            Allow(decl->Annotations, {}, "an exception");
            decl->Kind = TDeclKind::Exception;
            decl->Name = lex.Ident();
            ParseStruct(lex, *decl);
            // "cName" names the exception in the answer; a member of that key keeps it in the record.
            for (const auto &m : decl->Members)
                if (m.Key == "cName" && (m.Type.Element || m.Type.Builtin != TBuiltin::String))
                    throw EIdlError(
                        m.Where, "the member 'cName' of an exception is its class name and must be a string");
        } else if (word == "interface") {
            Allow(decl->Annotations, {}, "an interface", true);
            decl->Kind = TDeclKind::Interface;
            decl->Name = lex.Ident();
            decl->Policy = PolicyOf(*decl);
            ParseInterface(lex, *decl);
        } else {
            throw EIdlError(
                decl->Where, "expected struct, exception, enum, typedef or interface, found '" + word + "'");
        }
        if (module->ByName.count(decl->Name) || constantNames.count(decl->Name))
            throw EIdlError(decl->Where, "duplicate declaration '" + decl->Name + "'");
        // ByName points to the object that Decls owns. The pointer is taken before the move in the
        // next line, which leaves decl empty.
        module->ByName[decl->Name] = decl.get();
        module->Decls.push_back(std::move(decl));
    }

    // Runs after the loop, because a member may name a type declared further down, and before
    // registration, so a module found in FByPackage is already resolved.
    Resolve(*module);
    FLoading.pop_back();
    // Taken before module is moved away; the object behind the pointer does not move with it.
    TModule &result = *module;
    FByPackage[module->Package] = module.get();
    FModules.push_back(std::move(module));
    return result;
}

TModule &TParser::LoadImport(const std::string &Package, const TLocation &Where)
{
    // A package that several modules import is read once and shared.
    if (auto it = FByPackage.find(Package); it != FByPackage.end())
        return *it->second;
    std::string path;
    // Folders are tried in order, and the first with a file that opens wins. The leading parts of
    // the package play no role: app.common.kunde is looked for as kunde.idl.
    for (const auto &dir : FImportDirs) {
        const std::string candidate = dir + "/" + LastPart(Package) + ".idl";
        if (std::ifstream(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty())
        throw EIdlError(Where, "no " + LastPart(Package) + ".idl for module " + Package + " in the import folders");
    TModule &module = Load(path);
    // The file was found by the last part of the package alone, so it may declare another package
    // with the same ending.
    if (module.Package != Package)
        throw EIdlError(Where, path + " declares module " + module.Package + ", not " + Package);
    return module;
}

// Sets Type.Decl for a named type. TypedefsSoFar is given for the type behind a typedef and is
// null for members, results and parameters, which may name a typedef above or below them.
void TParser::ResolveType(TModule &Module, TTypeRef &Type, const std::vector<const TDecl *> *TypedefsSoFar)
{
    if (Type.Element) {
        // Returning here keeps the element away from the octet error below. For
        // sequence<sequence<octet>> the recursion gets here on the inner level.
        if (Type.Element->Builtin == TBuiltin::Octet)
            return;
        ResolveType(Module, *Type.Element, TypedefsSoFar);
        const TTypeRef &e = *Type.Element;
        if (e.Decl && e.Decl->Kind == TDeclKind::Interface)
            throw EIdlError(Type.Where, "a sequence of interfaces cannot travel");
        return;
    }
    if (Type.Builtin == TBuiltin::Octet)
        throw EIdlError(Type.Where, "octet travels only as sequence<octet>");
    if (Type.Builtin != TBuiltin::None)
        return;

    const TDecl *found = nullptr;
    const auto dot = Type.Name.rfind('.');
    if (dot == std::string::npos) {
        // The module's own names come first, then those of the imports in the order written, and
        // the first hit wins. Imports of imports are not searched, so a module must itself import
        // what it names.
        if (auto it = Module.ByName.find(Type.Name); it != Module.ByName.end())
            found = it->second;
        for (const TModule *imported : Module.Imports) {
            if (found)
                break;
            if (auto it = imported->ByName.find(Type.Name); it != imported->ByName.end())
                found = it->second;
        }
    } else {
        // Qualified by the module's package or by its last part.
        const std::string qualifier = Type.Name.substr(0, dot);
        // The split is at the last dot: app.common.kunde.TPris gives the qualifier
        // app.common.kunde and the name TPris, and kunde.TPris finds the same type through Ns.
        const std::string name = Type.Name.substr(dot + 1);
        std::vector<const TModule *> candidates = {&Module};
        candidates.insert(candidates.end(), Module.Imports.begin(), Module.Imports.end());
        for (const TModule *m : candidates)
            if (m->Package == qualifier || m->Ns == qualifier)
                if (auto it = m->ByName.find(name); it != m->ByName.end())
                    found = it->second;
    }
    if (!found)
        throw EIdlError(Type.Where, "unknown type '" + Type.Name + "'");
    // The aliases are written in declaration order, so a typedef names only the typedefs above it.
    if (TypedefsSoFar && found->Module == &Module && found->Kind == TDeclKind::Typedef
        && std::find(TypedefsSoFar->begin(), TypedefsSoFar->end(), found) == TypedefsSoFar->end())
        throw EIdlError(Type.Where, "typedef '" + Type.Name + "' is used before it is declared");
    Type.Decl = found;
}

void TParser::Resolve(TModule &Module)
{
    // Typedefs first, in order: the generated aliases follow declaration order.
    std::vector<const TDecl *> typedefsSoFar;
    for (auto &decl : Module.Decls) {
        if (decl->Kind != TDeclKind::Typedef)
            continue;
        ResolveType(Module, decl->Aliased, &typedefsSoFar);
        // Added after it is resolved, so a typedef that names itself is refused as used before its
        // declaration.
        typedefsSoFar.push_back(decl.get());
        if (decl->Aliased.Decl && decl->Aliased.Decl->Kind == TDeclKind::Interface)
            throw EIdlError(decl->Where, "a typedef of an interface is not supported");
    }
    // A second pass, because OfKind follows typedefs through Aliased.Decl, which the first pass
    // has filled for the whole module.
    for (auto &decl : Module.Decls) {
        switch (decl->Kind) {
        case TDeclKind::Struct:
        case TDeclKind::Exception:
            for (auto &m : decl->Members) {
                ResolveType(Module, m.Type);
                // Looking at the type itself is enough: typedefs of interfaces and sequences of
                // them are refused elsewhere, so an interface cannot hide behind either.
                if (m.Type.Decl && m.Type.Decl->Kind == TDeclKind::Interface)
                    throw EIdlError(m.Where, "a structure member cannot be an interface");
                // An exception's record travels only inside an answer's "exception" member.
                if (decl->Kind == TDeclKind::Struct && OfKind(m.Type, TDeclKind::Exception))
                    throw EIdlError(m.Where, "an exception travels only as a member of another exception");
            }
            break;
        case TDeclKind::Typedef:
            break;
        case TDeclKind::Interface:
            for (auto &op : decl->Operations) {
                // A result may be an interface, unlike a member or a parameter; void needs no
                // lookup.
                if (op.Result.Builtin != TBuiltin::Void) {
                    ResolveType(Module, op.Result);
                    if (OfKind(op.Result, TDeclKind::Exception))
                        throw EIdlError(op.Where, "an exception travels only as a member of another exception");
                }
                // Policies add up: an operation gets its own flags, those of its interface and
                // those of its module, and no level can take away what another sets.
                op.Policy |= decl->Policy | Module.Policy;
                for (auto &p : op.Params) {
                    ResolveType(Module, p.Type);
                    if (p.Type.Decl && p.Type.Decl->Kind == TDeclKind::Interface)
                        throw EIdlError(p.Where, "an interface cannot travel as a parameter");
                    if (OfKind(p.Type, TDeclKind::Exception))
                        throw EIdlError(p.Where, "an exception travels only as a member of another exception");
                }
            }
            break;
        case TDeclKind::Enum:
            break;
        }
    }
}

} // namespace idl
