#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

#include "IdlEmitter.h"

namespace idl {

namespace {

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

} // namespace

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

} // namespace idl
