// SQL text written by the SQL layer: literals and quoting, conditions, joins in both dialects, memory
// checks and the statements of single objects.

#include <memory>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSQLForretningsKlasse.h"
#include "kovtools/KOVUtils.h"

namespace KOVSQLTest {

// The target of the customer's reference, with one text property to put conditions on.
class TH7SqlKonto : public TKOVSQLForretningsKlasse
{
    KOV_CLASS(TH7SqlKonto, TKOVSQLForretningsKlasse)
public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }

protected:
    ~TH7SqlKonto() override = default;

private:
    QString FNavn;
};

// The class most tests query. Its properties cover the kinds the SQL layer must tell apart: text,
// whole number, boolean, float, reference, date and list. A reference gets a column with ID added,
// so Konto becomes KONTOID; the plain values use their name in upper case.
class TH7SqlKunde : public TKOVSQLForretningsKlasse
{
    KOV_CLASS(TH7SqlKunde, TKOVSQLForretningsKlasse)
public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    // Calculated from the name and without a setter, which makes it a property that must not end
    // up among the attributes to load.
    QString Beskrivelse() const { return FNavn; }
    TH7SqlKonto *Konto() const { return FKonto; }
    void SetKonto(TH7SqlKonto *V) { SetField(QStringLiteral("Konto"), FKonto, V); }
    // Null is enough here: the conditions take their value from the test, and just the declared
    // type matters.
    TKOVDate *Oprettet() const { return nullptr; }
    // The relation is described to the association broker in SetUp, so no list is needed to build
    // the SQL.
    TKOVObjectList *Poster() const { return nullptr; }

protected:
    ~TH7SqlKunde() override = default;

private:
    QString FNavn;
    int FNummer = 0;
    bool FAktiv = false;
    double FSaldo = 0;
    TH7SqlKonto *FKonto = nullptr;
};

// The many side of the relation. Its reference back to the customer supplies the column KUNDEID
// that ties a sub-select to the outer row.
class TH7SqlPost : public TKOVSQLForretningsKlasse
{
    KOV_CLASS(TH7SqlPost, TKOVSQLForretningsKlasse)
public:
    TH7SqlKunde *Kunde() const { return FKunde; }
    void SetKunde(TH7SqlKunde *V) { SetField(QStringLiteral("Kunde"), FKunde, V); }

protected:
    ~TH7SqlPost() override = default;

private:
    TH7SqlKunde *FKunde = nullptr;
    double FBeloeb = 0;
};

// Dialects are chosen by overriding class functions.
class TH7AccessKunde : public TH7SqlKunde
{
    KOV_CLASS(TH7AccessKunde, TH7SqlKunde)
public:
    // True changes the wildcards in LIKE patterns from % and _ to * and ?.
    static bool UseAccessWildcards(const TKOVClass *) { return true; }

protected:
    ~TH7AccessKunde() override = default;
};

class TH7OracleKunde : public TH7SqlKunde
{
    KOV_CLASS(TH7OracleKunde, TH7SqlKunde)
public:
    // Style 1 lists the tables with commas and puts the join condition in WHERE, with (+) marking
    // an outer join. It also brings in UPPER for comparisons that ignore case, as this is the only
    // thing the class changes.
    static int GetJoinStyle(const TKOVClass *) { return 1; }

protected:
    ~TH7OracleKunde() override = default;
};

class TH7TextIdKunde : public TH7SqlKunde
{
    KOV_CLASS(TH7TextIdKunde, TH7SqlKunde)
public:
    // True makes ids quoted literals, and a missing reference is then tested with IS NULL where
    // numeric ids compare with 0.
    static bool ObjectIDIsText(const TKOVClass *) { return true; }

protected:
    ~TH7TextIdKunde() override = default;
};

KOV_BEGIN_CLASS(TH7SqlKonto, TKOVSQLForretningsKlasse).Property("Navn", &TH7SqlKonto::Navn, &TH7SqlKonto::SetNavn);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7SqlKunde, TKOVSQLForretningsKlasse)
    .Property("Navn", &TH7SqlKunde::Navn, &TH7SqlKunde::SetNavn)
    .ReadOnly("Beskrivelse", &TH7SqlKunde::Beskrivelse)
    .Field("Nummer", &TH7SqlKunde::FNummer)
    .Field("Aktiv", &TH7SqlKunde::FAktiv)
    .Field("Saldo", &TH7SqlKunde::FSaldo)
    .Property("Konto", &TH7SqlKunde::Konto, &TH7SqlKunde::SetKonto)
    .ReadOnly("Oprettet", &TH7SqlKunde::Oprettet)
    .ReadOnly("Poster", &TH7SqlKunde::Poster);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7SqlPost, TKOVSQLForretningsKlasse)
    .Property("Kunde", &TH7SqlPost::Kunde, &TH7SqlPost::SetKunde)
    .Field("Beloeb", &TH7SqlPost::FBeloeb);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7AccessKunde, TH7SqlKunde);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7OracleKunde, TH7SqlKunde);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7TextIdKunde, TH7SqlKunde);
KOV_END_CLASS

class KOVSQLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The four customer classes share one table name, so differences in the expected texts
        // come from the dialect alone.
        for (const TKOVClass *cls : {TH7SqlKunde::StaticClass(), TH7AccessKunde::StaticClass(),
                 TH7OracleKunde::StaticClass(), TH7TextIdKunde::StaticClass()})
            TKOVSQLForretningsKlasse::SetTableName(cls, QStringLiteral("Kunde"));
        TKOVSQLForretningsKlasse::SetTableName(TH7SqlKonto::StaticClass(), QStringLiteral("Konto"));
        TKOVSQLForretningsKlasse::SetTableName(TH7SqlPost::StaticClass(), QStringLiteral("Post"));
        // The broker keeps its definitions from one test to the next while SetUp runs before each,
        // so the lookup prevents a second registration.
        if (!AssociationBroker()->FindDefinition(TH7SqlKunde::StaticClass(), QStringLiteral("Poster")))
            AssociationBroker()->RegisterAssociation(TH7SqlKunde::StaticClass(), QStringLiteral("Poster"),
                TH7SqlPost::StaticClass(), QStringLiteral("Kunde"));
    }

    // Writes a single comparison, without the parentheses a full select puts around it. The alias
    // KUNDE1 is passed in by hand because no select is there to assign one.
    static QString Condition(const TKOVClass *Cls, const QString &Property, const QVariant &Value,
        TCompareTypes Compare, bool CaseSensitive = true)
    {
        // Going through the function table of the class lets the overrides of the dialect classes
        // take effect.
        const TKOVSQLClassFunctions &f = SQLFunctions(Cls);
        return f.BuildCondition(Cls, Property, f.GetColumnName(Cls, Property), CaseSensitive, TTypeKind::tkUnknown,
            Compare, Value, QStringLiteral("KUNDE1"));
    }

    // The caller owns the top hint through the pointer. Sub hints are created raw and handed to
    // AddSubHint.
    static std::unique_ptr<TKOVHint> Hint(const TKOVClass *Cls) { return std::unique_ptr<TKOVHint>(Cls->CreateHint()); }

    // BeforeList has to come first: it translates the conditions of the hint, and BuildSelect then
    // puts the statement together from the result.
    static QString Select(const TKOVClass *Cls, TKOVHint *Query)
    {
        Cls->BeforeList(Query);
        return TKOVSQLForretningsKlasse::BuildSelect(Cls, Query);
    }
};

struct TConditionCase
{
    // Shown when a case fails, since the cases share one expectation in a loop.
    const char *Name;
    // A pointer to the StaticClass function, called when the case is run.
    const TKOVClass *(*Class)();
    const char *Property;
    // An invalid QVariant on a reference means no object: equal asks for rows without a reference,
    // not equal for rows with one.
    QVariant Value;
    TCompareTypes Compare;
    const char *Expected;
};

// The LIKE cases follow three rules. Without a wildcard the comparison becomes plain equality.
// Otherwise * and ? turn into % and _, and a closing % is added unless the pattern already ends
// with one: "Jen*" gives 'Jen%' and "J?n" gives 'J_n%'. The Access class does the reverse, so
// "J%n_" gives 'J*n?*'; the last ? matches one character only, so the star is still added.
TEST_F(KOVSQLTest, ConditionsAreWrittenAsSqlText)
{
    // Doubling each apostrophe keeps the whole value inside one literal, whatever it contains.
    // Object ids have their wildcards translated but are compared with = even when LIKE was asked
    // for, so "4*" gives = '4%'.
    const TConditionCase cases[] = {
        {"text", &TH7SqlKunde::StaticClass, "Navn", QStringLiteral("Jensen"), ctEqual, "KUNDE1.NAVN = 'Jensen'"},
        {"apostrophe doubled", &TH7SqlKunde::StaticClass, "Navn", QStringLiteral("O'Brien"), ctEqual,
            "KUNDE1.NAVN = 'O''Brien'"},
        {"quote cannot end the literal", &TH7SqlKunde::StaticClass, "Navn", QStringLiteral("x' OR '1'='1"), ctEqual,
            "KUNDE1.NAVN = 'x'' OR ''1''=''1'"},
        {"like with trailing star", &TH7SqlKunde::StaticClass, "Navn", QStringLiteral("Jen*"), ctLike,
            "KUNDE1.NAVN LIKE 'Jen%'"},
        {"like gets trailing wildcard", &TH7SqlKunde::StaticClass, "Navn", QStringLiteral("J?n"), ctLike,
            "KUNDE1.NAVN LIKE 'J_n%'"},
        {"like without wildcard is equality", &TH7SqlKunde::StaticClass, "Navn", QStringLiteral("Jensen"), ctLike,
            "KUNDE1.NAVN = 'Jensen'"},
        {"access keeps star", &TH7AccessKunde::StaticClass, "Navn", QStringLiteral("Jen*"), ctLike,
            "KUNDE1.NAVN LIKE 'Jen*'"},
        {"access turns percent to star", &TH7AccessKunde::StaticClass, "Navn", QStringLiteral("J%n_"), ctLike,
            "KUNDE1.NAVN LIKE 'J*n?*'"},
        {"integer", &TH7SqlKunde::StaticClass, "Nummer", 5, ctGreaterOrEqual, "KUNDE1.NUMMER >= 5"},
        {"integer not equal", &TH7SqlKunde::StaticClass, "Nummer", 5, ctNotEqual, "KUNDE1.NUMMER <> 5"},
        {"boolean", &TH7SqlKunde::StaticClass, "Aktiv", true, ctEqual, "KUNDE1.AKTIV = 1"},
        {"float", &TH7SqlKunde::StaticClass, "Saldo", 1234.5, ctLess, "KUNDE1.SALDO < 1234.5"},
        {"tiny float", &TH7SqlKunde::StaticClass, "Saldo", 0.000001, ctGreater, "KUNDE1.SALDO > 1E-0006"},
        {"reference by id", &TH7SqlKunde::StaticClass, "Konto", QStringLiteral("7"), ctEqual, "KUNDE1.KONTOID = 7"},
        {"no reference", &TH7SqlKunde::StaticClass, "Konto", QVariant(), ctEqual, "KUNDE1.KONTOID = 0"},
        {"some reference", &TH7SqlKunde::StaticClass, "Konto", QVariant(), ctNotEqual, "KUNDE1.KONTOID <> 0"},
        {"no reference, text ids", &TH7TextIdKunde::StaticClass, "Konto", QVariant(), ctEqual,
            "KUNDE1.KONTOID IS NULL"},
        {"some reference, text ids", &TH7TextIdKunde::StaticClass, "Konto", QVariant(), ctNotEqual,
            "KUNDE1.KONTOID IS NOT NULL"},
        {"object id", &TH7SqlKunde::StaticClass, "ObjectID", QStringLiteral("42"), ctEqual, "KUNDE1.ID = 42"},
        {"text object id", &TH7TextIdKunde::StaticClass, "ObjectID", QStringLiteral("A'1"), ctEqual,
            "KUNDE1.ID = 'A''1'"},
        {"object id never like", &TH7TextIdKunde::StaticClass, "ObjectID", QStringLiteral("4*"), ctLike,
            "KUNDE1.ID = '4%'"},
    };
    // Converted to std::string so that a failure prints readable text.
    for (const TConditionCase &c : cases)
        EXPECT_EQ(Condition(c.Class(), QString::fromLatin1(c.Property), c.Value, c.Compare).toStdString(), c.Expected)
            << c.Name;
}

TEST_F(KOVSQLTest, OracleComparesCaseInsensitiveTextInUpperCase)
{
    // Both sides are wrapped in UPPER, or a stored "jensen" would not match. The base class gets
    // the same request below and writes an ordinary comparison.
    EXPECT_EQ(
        Condition(TH7OracleKunde::StaticClass(), QStringLiteral("Navn"), QStringLiteral("Jensen"), ctEqual, false),
        QStringLiteral("UPPER(KUNDE1.NAVN) = UPPER('Jensen')"));
    EXPECT_EQ(Condition(TH7SqlKunde::StaticClass(), QStringLiteral("Navn"), QStringLiteral("Jensen"), ctEqual, false),
        QStringLiteral("KUNDE1.NAVN = 'Jensen'"));
}

TEST_F(KOVSQLTest, ReferenceAndDateValuesComeFromTheirObjects)
{
    TKOVDate date;
    // The date's integer form is what ends up in the SQL, as a number without quotes.
    date.SetAsInteger(20240131);
    EXPECT_EQ(Condition(TH7SqlKunde::StaticClass(), QStringLiteral("Oprettet"), VarFromObject(&date), ctGreater),
        QStringLiteral("KUNDE1.OPRETTET > 20240131"));

    auto *konto = static_cast<TH7SqlKonto *>(TH7SqlKonto::StaticClass()->Create());
    // A reference is compared by the id of the object, so 12 is all the condition takes from it.
    konto->SetObjectID(QStringLiteral("12"));
    EXPECT_EQ(Condition(TH7SqlKunde::StaticClass(), QStringLiteral("Konto"), VarFromObject(konto), ctEqual),
        QStringLiteral("KUNDE1.KONTOID = 12"));
    // The protected destructor rules out delete, and the object was made directly through its
    // class.
    konto->DestroyUnregistered();
}

// Numeric ids are written without quotes, so doubling apostrophes cannot contain them. Text that
// is no number has to be refused, or "1 OR 1=1" would become part of the condition and match every
// row. This holds for the object's own id and for references.
TEST_F(KOVSQLTest, UnquotedIdsMustBeNumbers)
{
    EXPECT_THROW(Condition(TH7SqlKunde::StaticClass(), QStringLiteral("ObjectID"), QStringLiteral("1 OR 1=1"), ctEqual),
        EKOVFrameworkError);
    EXPECT_THROW(Condition(TH7SqlKunde::StaticClass(), QStringLiteral("Konto"), QStringLiteral("0 OR 1=1"), ctEqual),
        EKOVFrameworkError);
}

TEST_F(KOVSQLTest, ColumnNamesAndObjectStatements)
{
    const TKOVClass *cls = TH7SqlKunde::StaticClass();
    const TKOVSQLClassFunctions &f = SQLFunctions(cls);
    // Two naming rules meet here: the object id has the fixed column ID, and a reference adds ID
    // to its name.
    EXPECT_EQ(f.GetColumnName(cls, QStringLiteral("ObjectID")), QStringLiteral("ID"));
    EXPECT_EQ(f.GetColumnName(cls, QStringLiteral("Konto")), QStringLiteral("KONTOID"));
    // Passed in lower case on purpose; the column name still comes out in upper case.
    EXPECT_EQ(f.GetColumnName(cls, QStringLiteral("kovversion")), QStringLiteral("KOVVERSION"));
    EXPECT_EQ(f.GetColumnName(cls, QStringLiteral("Navn")), QStringLiteral("NAVN"));

    auto *kunde = static_cast<TH7SqlKunde *>(cls->Create());
    kunde->SetObjectID(QStringLiteral("5"));
    // Statements for one object use the table name itself and no numbered alias such as KUNDE1.
    EXPECT_EQ(kunde->GetLoadSQL(), QStringLiteral("SELECT * FROM KUNDE WHERE KUNDE.ID = 5"));
    EXPECT_EQ(kunde->GetReadObjectSQL(), QStringLiteral("SELECT * FROM KUNDE WHERE KUNDE.ID = 5"));
    EXPECT_EQ(kunde->GetDeleteSQL(), QStringLiteral("DELETE FROM KUNDE WHERE KUNDE.ID = 5"));
    kunde->DestroyUnregistered();
}

// Mode 0 takes the highest id in the table of the class, while mode 1 reads a common id table.
// Changing the table name between calls shows that the statement is built from the current name
// and not kept from the call before.
TEST_F(KOVSQLTest, IdStatementFollowsModeAndTable)
{
    const TKOVClass *cls = TH7SqlPost::StaticClass();
    TKOVSQLForretningsKlasse::SetIDMode(cls, 0);
    EXPECT_EQ(TKOVSQLForretningsKlasse::GetIDSQL(cls), QStringLiteral("SELECT Max(ID) FROM POST"));
    TKOVSQLForretningsKlasse::SetTableName(cls, QStringLiteral("Poster"));
    EXPECT_EQ(TKOVSQLForretningsKlasse::GetIDSQL(cls), QStringLiteral("SELECT Max(ID) FROM POSTER"));
    TKOVSQLForretningsKlasse::SetIDMode(cls, 1);
    EXPECT_EQ(TKOVSQLForretningsKlasse::GetIDSQL(cls), QStringLiteral("SELECT * FROM KOVIDTABLE"));
    // The id table does not depend on the class's table.
    TKOVSQLForretningsKlasse::SetTableName(cls, QStringLiteral("Post"));
    EXPECT_EQ(TKOVSQLForretningsKlasse::GetIDSQL(cls), QStringLiteral("SELECT * FROM KOVIDTABLE"));
    // SetUp does not touch the mode, so without this line mode 1 would still apply to the class in
    // later tests.
    SQLAdm(cls)->IDMode = -1;
}

struct TSelectCase
{
    const char *Name;
    // A plain function pointer, so the lambdas that fill the hint cannot capture anything.
    void (*Build)(TKOVHint *);
    const char *Expected;
};

TEST_F(KOVSQLTest, SelectsOfOneTable)
{
    const TSelectCase cases[] = {
        {"no conditions", [](TKOVHint *) {}, "SELECT KUNDE1.* FROM KUNDE KUNDE1"},
        {"and",
            [](TKOVHint *H) {
                // Two conditions with no operator between them are joined with AND.
                H->AddCondition(QStringLiteral("Navn"), QStringLiteral("A"), ctEqual);
                H->AddCondition(QStringLiteral("Nummer"), 5, ctEqual);
            },
            "SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NAVN = 'A') AND (KUNDE1.NUMMER = 5)"},
        {"or",
            [](TKOVHint *H) {
                H->AddCondition(QStringLiteral("Navn"), QStringLiteral("A"), ctEqual);
                // Takes the place of the AND that would otherwise stand between the conditions.
                H->AddOperator(TKOVOperatorNode::okOr);
                H->AddCondition(QStringLiteral("Nummer"), 5, ctEqual);
            },
            "SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NAVN = 'A') OR (KUNDE1.NUMMER = 5)"},
        {"brackets",
            [](TKOVHint *H) {
                H->AddCondition(QStringLiteral("Navn"), QStringLiteral("A"), ctEqual);
                // No operator comes before the bracket either, so AND is supplied here too. The
                // double space after it belongs to the expected text.
                H->AddOperator(TKOVOperatorNode::okOpen);
                H->AddCondition(QStringLiteral("Nummer"), 5, ctEqual);
                H->AddOperator(TKOVOperatorNode::okOr);
                H->AddCondition(QStringLiteral("Nummer"), 6, ctEqual);
                H->AddOperator(TKOVOperatorNode::okClose);
            },
            "SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NAVN = 'A') AND  ( (KUNDE1.NUMMER = 5) OR (KUNDE1.NUMMER "
            "= 6) )"},
        {"empty brackets vanish with their operator",
            [](TKOVHint *H) {
                H->AddCondition(QStringLiteral("Navn"), QStringLiteral("A"), ctEqual);
                // Nothing follows this OR except an empty pair of brackets. It must disappear
                // along with them, or the statement would end in an operator without a right-hand
                // side.
                H->AddOperator(TKOVOperatorNode::okOr);
                H->AddOperator(TKOVOperatorNode::okOpen);
                H->AddOperator(TKOVOperatorNode::okClose);
            },
            "SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NAVN = 'A')"},
    };
    for (const TSelectCase &c : cases) {
        // A new hint for each case, so that conditions do not pile up from one to the next.
        auto hint = Hint(TH7SqlKunde::StaticClass());
        c.Build(hint.get());
        EXPECT_EQ(Select(TH7SqlKunde::StaticClass(), hint.get()).toStdString(), c.Expected) << c.Name;
    }
}

TEST_F(KOVSQLTest, ConditionsThatCannotBeWrittenAreTestedInMemory)
{
    const TKOVClass *cls = TH7TextIdKunde::StaticClass();
    // Limits the known columns to ID and NAVN. Nummer then has no column to be compared with,
    // which makes its condition impossible to write.
    SQLAdm(cls)->FieldList = std::make_unique<QStringList>(QStringList{QStringLiteral("ID"), QStringLiteral("NAVN")});
    // The class record outlives the test, so the list is taken away again however the test ends.
    auto cleanup = qScopeGuard([cls] { SQLAdm(cls)->FieldList.reset(); });

    // With OR, one unwritable branch makes the whole hint a memory check.
    auto withOr = Hint(cls);
    TKOVPropertySearchNode *navn = withOr->AddCondition(QStringLiteral("Navn"), QStringLiteral("A"), ctEqual);
    // A row with Navn 'B' and Nummer 5 satisfies this hint, but a WHERE on the name alone would
    // lose it. The statement therefore fetches all rows and leaves the whole test to memory.
    withOr->AddOperator(TKOVOperatorNode::okOr);
    withOr->AddCondition(QStringLiteral("Nummer"), 5, ctEqual);
    EXPECT_EQ(Select(cls, withOr.get()), QStringLiteral("SELECT KUNDE1.* FROM KUNDE KUNDE1"));
    EXPECT_TRUE(static_cast<TKOVSQLHint *>(withOr.get())->MemoryCheck);
    // Navn could have been written, but it was left out of the statement and so still has to be
    // tested.
    EXPECT_FALSE(navn->Done());

    // With AND the written part restricts the rows and the rest stays open.
    auto withAnd = Hint(cls);
    // With AND, a row that fails on Navn fails altogether, so the database may sort it out. Nummer
    // is then checked on the rows that come back.
    TKOVPropertySearchNode *written = withAnd->AddCondition(QStringLiteral("Navn"), QStringLiteral("A"), ctEqual);
    TKOVPropertySearchNode *open = withAnd->AddCondition(QStringLiteral("Nummer"), 5, ctEqual);
    EXPECT_EQ(
        Select(cls, withAnd.get()), QStringLiteral("SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NAVN = 'A')"));
    EXPECT_TRUE(written->Done());
    EXPECT_FALSE(open->Done());
    // One open condition is enough to keep the hint from being complete.
    EXPECT_FALSE(withAnd->Complete());
}

TEST_F(KOVSQLTest, JoinedRelationInBothDialects)
{
    struct TJoinCase
    {
        const TKOVClass *(*Class)();
        // Passed to SetLoadFlag, which decides between an outer and an inner join.
        bool Outer;
        // Passed to SetLoadAssociation; true adds the columns of the joined table, KONTO2.*, to
        // the select.
        bool Load;
        const char *Expected;
    };
    const TJoinCase cases[] = {
        {&TH7SqlKunde::StaticClass, true, false,
            "SELECT DISTINCT KUNDE1.* FROM (KUNDE KUNDE1 LEFT OUTER JOIN KONTO KONTO2 ON KONTO2.ID= KUNDE1.KONTOID) "
            "WHERE "
            "((KONTO2.NAVN = 'Bank'))"},
        {&TH7SqlKunde::StaticClass, false, true,
            "SELECT DISTINCT KUNDE1.*, KONTO2.* FROM (KUNDE KUNDE1 INNER JOIN KONTO KONTO2 ON KONTO2.ID= "
            "KUNDE1.KONTOID) "
            "WHERE ((KONTO2.NAVN = 'Bank'))"},
        {&TH7OracleKunde::StaticClass, true, false,
            "SELECT DISTINCT KUNDE1.* FROM KUNDE KUNDE1, KONTO KONTO2 WHERE ((KONTO2.ID(+) = KUNDE1.KONTOID)) AND "
            "((KONTO2.NAVN = 'Bank'))"},
        {&TH7OracleKunde::StaticClass, false, false,
            "SELECT DISTINCT KUNDE1.* FROM KUNDE KUNDE1, KONTO KONTO2 WHERE ((KONTO2.ID= KUNDE1.KONTOID)) AND "
            "((KONTO2.NAVN = 'Bank'))"},
    };
    for (const TJoinCase &c : cases) {
        auto hint = Hint(c.Class());
        TKOVHint *konto = TH7SqlKonto::StaticClass()->CreateHint();
        // A condition on the sub hint is what brings the second table into the statement. Its
        // alias takes the next number, KONTO2 after KUNDE1.
        konto->AddCondition(QStringLiteral("Navn"), QStringLiteral("Bank"), ctEqual);
        konto->SetLoadFlag(c.Outer);
        konto->SetLoadAssociation(c.Load);
        hint->AddSubHint(QStringLiteral("Konto"), konto);
        EXPECT_EQ(Select(c.Class(), hint.get()).toStdString(), c.Expected);
    }
}

// Asks for customers without any post above 100. The posts stay inside the sub-select and out of
// the outer FROM, so the outer select needs no DISTINCT. KUNDE1.ID = POST2.KUNDEID ties the inner
// rows to the customer at hand, using the association registered in SetUp.
TEST_F(KOVSQLTest, NotExistsBecomesASubSelect)
{
    auto hint = Hint(TH7SqlKunde::StaticClass());
    TKOVHint *poster = TH7SqlPost::StaticClass()->CreateHint();
    poster->AddCondition(QStringLiteral("Beloeb"), 100, ctGreater);
    poster->SetNotExists(true);
    hint->AddSubHint(QStringLiteral("Poster"), poster);
    EXPECT_EQ(Select(TH7SqlKunde::StaticClass(), hint.get()),
        QStringLiteral("SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (NOT EXISTS (SELECT POST2.* FROM POST POST2 WHERE "
                       "(POST2.BELOEB > 100) AND (KUNDE1.ID = POST2.KUNDEID)))"));
    EXPECT_TRUE(static_cast<TKOVSQLHint *>(hint.get())->ManyRelation);
}

TEST_F(KOVSQLTest, CountExtremeAndDeleteStatements)
{
    const TKOVClass *cls = TH7SqlKunde::StaticClass();
    auto hint = Hint(cls);
    hint->AddCondition(QStringLiteral("Nummer"), 5, ctGreater);
    // Called directly because the statements below are not built through Select.
    cls->BeforeList(hint.get());
    // False asks for the maximum. The condition has to appear twice: inside it finds the highest
    // balance among the matching rows, and outside it keeps out other rows with that balance. If a
    // row with Nummer 3 and one with Nummer 6 both hold 900, just the second may be returned.
    EXPECT_EQ(TKOVSQLForretningsKlasse::GetExtremeSQL(cls, QStringLiteral("Saldo"), hint.get(), false),
        QStringLiteral("SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NUMMER > 5) AND KUNDE1.SALDO = "
                       "(SELECT MAX(KUNDE1.SALDO) FROM KUNDE KUNDE1 WHERE (KUNDE1.NUMMER > 5))"));
    // The extreme is not left behind on the hint.
    EXPECT_EQ(TKOVSQLForretningsKlasse::BuildSelect(cls, hint.get()),
        QStringLiteral("SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NUMMER > 5)"));
    EXPECT_EQ(TKOVSQLForretningsKlasse::GetCountSQL(cls, hint.get()),
        QStringLiteral("SELECT COUNT(*) FROM KUNDE KUNDE1 WHERE (KUNDE1.NUMMER > 5)"));
    // A delete has no alias, so the same condition appears as NUMMER instead of KUNDE1.NUMMER.
    EXPECT_EQ(TKOVSQLForretningsKlasse::GetDeleteListSQL(cls, hint.get()),
        QStringLiteral("DELETE FROM KUNDE WHERE (NUMMER > 5)"));

    // A hint reset by a list is translated again rather than deleting every row.
    hint->Reset();
    EXPECT_EQ(TKOVSQLForretningsKlasse::GetDeleteListSQL(cls, hint.get()),
        QStringLiteral("DELETE FROM KUNDE WHERE (NUMMER > 5)"));
}

TEST_F(KOVSQLTest, ListingTwiceDoesNotDuplicateTables)
{
    const TKOVClass *cls = TH7SqlKunde::StaticClass();
    auto hint = Hint(cls);
    hint->AddCondition(QStringLiteral("Navn"), QStringLiteral("A"), ctEqual);
    // Select calls this a second time. The second pass has to start afresh, or the table and its
    // condition would be added again.
    cls->BeforeList(hint.get());
    EXPECT_EQ(Select(cls, hint.get()), QStringLiteral("SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NAVN = 'A')"));
}

TEST_F(KOVSQLTest, LoadAttributes)
{
    auto hint = Hint(TH7SqlKunde::StaticClass());
    EXPECT_THROW(
        {
            try {
                // The exception is caught to check its text and thrown on, so that the surrounding
                // expectation can check its type.
                hint->AddLoadAttribute(QStringLiteral("Konto!.Navn"), true);
            } catch (const EKOVFrameworkError &e) {
                EXPECT_EQ(
                    e.Message(), QStringLiteral("TKOVSQLHint.AddLoadAttribute: \"!\" can only be last character"));
                throw;
            }
        },
        EKOVFrameworkError);
    hint->AddLoadAttribute(QStringLiteral("Navn"), true);
    // Accepted without an error but not added to the list.
    hint->AddLoadAttribute(QStringLiteral("Beskrivelse"), true);
    // An assert, because the next line dereferences the list.
    ASSERT_NE(hint->LoadList(), nullptr);
    // ObjectID heads the list without being asked for, and the refused "Konto!.Navn" has left
    // nothing behind.
    EXPECT_EQ(*hint->LoadList(), QStringList({QStringLiteral("ObjectID"), QStringLiteral("Navn")}));
}

} // namespace KOVSQLTest
