// The database layer on Qt SQL and the database persistence on it, against SQLite: live datasets and
// their conflicts, saving and loading objects through SQL and through the cached table, deletes,
// transactions, the id modes and the connection per alias.

#include <memory>

#include <QSqlQuery>

#include <gtest/gtest.h>

#include "KOVDBTestSupport.h"
#include "KOVTestClasses.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDBForretningsKlasse.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVDBTest {

// A customer with a name and a number, kept in the table KUNDE. The tests work through it to reach
// saving, loading, deleting and id handling.
class TH7DbKunde : public TKOVDBForretningsKlasse
{
    KOV_CLASS(TH7DbKunde, TKOVDBForretningsKlasse)
public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    int Nummer() const { return FNummer; }
    void SetNummer(int V) { SetField(QStringLiteral("Nummer"), FNummer, V); }

    // Works in both directions: Save true writes the members to the dataset fields, false reads
    // them back. A new stored member needs a line in both branches and a column in the CREATE
    // TABLE of SetUp().
    void CopyState(bool Save) override
    {
        inherited::CopyState(Save);
        if (Save) {
            FieldByName(QStringLiteral("NAVN"))->SetAsString(FNavn);
            FieldByName(QStringLiteral("NUMMER"))->SetAsInteger(FNummer);
        } else {
            FNavn = FieldByName(QStringLiteral("NAVN"))->GetAsString();
            FNummer = FieldByName(QStringLiteral("NUMMER"))->GetAsInteger();
        }
    }

protected:
    // With a protected destructor the tests can neither put an object on the stack nor delete it
    // directly; they release it with Free().
    ~TH7DbKunde() override = default;

private:
    QString FNavn;
    int FNummer = 0;
};

// Rows whose KOVCLASS names this class load as objects of it.
class TH7DbVip : public TH7DbKunde
{
    KOV_CLASS(TH7DbVip, TH7DbKunde)
protected:
    ~TH7DbVip() override = default;
};

// Stored in a table whose ID column has no index, for the test that expects such a table to be
// refused.
class TH7DbUnindexed : public TKOVDBForretningsKlasse
{
    KOV_CLASS(TH7DbUnindexed, TKOVDBForretningsKlasse)
protected:
    ~TH7DbUnindexed() override = default;
};

// Hints refer to properties by these names: the conditions and sort orders below say "Navn", and
// the built SQL turns that into the column NAVN.
KOV_BEGIN_CLASS(TH7DbKunde, TKOVDBForretningsKlasse)
    .Property("Navn", &TH7DbKunde::Navn, &TH7DbKunde::SetNavn)
    .Property("Nummer", &TH7DbKunde::Nummer, &TH7DbKunde::SetNummer);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7DbVip, TH7DbKunde);
KOV_END_CLASS

KOV_BEGIN_CLASS(TH7DbUnindexed, TKOVDBForretningsKlasse);
KOV_END_CLASS

const QString kAlias = QStringLiteral("H7DB");

// Puts four aliases with different driver names on one SQLite file. A test changes dialect or
// access path by giving a class another alias, while the stored rows stay the same. The settings
// are kept per class and outlive a test, so SetUp() makes them anew and TearDown() drops the
// connections.
class KOVDBTest : public KOVSqliteTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The KOVCLASS column holds a class name as text, so the class must be known by name.
        RegisterClass(TH7DbVip::StaticClass());
        const QString file = FDir.filePath(QStringLiteral("h7.db"));
        for (const auto &[name, driver] : {std::pair{kAlias, QStringLiteral("STANDARD")},
                 std::pair{QStringLiteral("H7MSACCESS"), QStringLiteral("MSACCESS")},
                 std::pair{QStringLiteral("H7ACCESS"), QStringLiteral("ACCESS")},
                 std::pair{QStringLiteral("H7ORACLE"), QStringLiteral("ORACLE")}})
            AddSqliteAlias(name, driver, file);
        // H7Main is the database name that the queries and tables below use to reach this
        // connection.
        OpenDatabase(kAlias, QStringLiteral("H7Main"));
        // The primary key supplies the unique index on ID that the table tests need. KOVVERSION
        // carries the count used to detect conflicting saves, and KOVCLASS the class a row loads
        // as.
        Exec(QStringLiteral("CREATE TABLE KUNDE (ID INTEGER PRIMARY KEY, NAVN VARCHAR(40), NUMMER INTEGER, "
                            "KOVVERSION INTEGER, KOVCLASS VARCHAR(40))"));
        Exec(QStringLiteral("CREATE TABLE UNINDEXED (ID INTEGER, KOVVERSION INTEGER)"));
        for (const TKOVClass *cls : Classes()) {
            TKOVDBForretningsKlasse::SetAliasName(cls, kAlias);
            TKOVDBForretningsKlasse::SetDatabase(cls, FDb.get());
        }
        TKOVDBForretningsKlasse::SetTableName(TH7DbKunde::StaticClass(), QStringLiteral("Kunde"));
        // Both customer classes share one table, and KOVCLASS tells their rows apart.
        TKOVDBForretningsKlasse::SetTableName(TH7DbVip::StaticClass(), QStringLiteral("Kunde"));
        TKOVDBForretningsKlasse::SetTableName(TH7DbUnindexed::StaticClass(), QStringLiteral("Unindexed"));
    }

    void TearDown() override
    {
        // The classes were given the bare pointer of FDb, so they must let go of it before
        // FDb.reset() destroys the connection.
        for (const TKOVClass *cls : Classes())
            ForgetDatabase(cls);
        ReleaseIDTable();
        // This list is global; entries left by a test that stopped halfway would show up in the
        // next one.
        AccessTransactionList().clear();
        FDb.reset();
    }

    static QList<const TKOVClass *> Classes()
    {
        return {TH7DbKunde::StaticClass(), TH7DbVip::StaticClass(), TH7DbUnindexed::StaticClass()};
    }

    // A stored customer as a second program copy would see it.
    void Insert(int Id, const QString &Navn, int Version = 1, const QString &Cls = QStringLiteral("TH7DbKunde"))
    {
        // Plain SQL past the object layer, so objects already loaded learn nothing of the new row.
        // NUMMER is set to 0.
        QSqlQuery q(FDb->Connection());
        q.prepare(QStringLiteral("INSERT INTO KUNDE (ID, NAVN, NUMMER, KOVVERSION, KOVCLASS) VALUES (?, ?, 0, ?, ?)"));
        q.addBindValue(Id);
        q.addBindValue(Navn);
        q.addBindValue(Version);
        q.addBindValue(Cls);
        // A failed ASSERT inside a helper returns from the helper only; the test is marked as
        // failed but runs on.
        ASSERT_TRUE(q.exec());
    }

    // The cast is not checked at run time. It holds because the search starts at TH7DbKunde and
    // can give only that class or one derived from it; a null result stays null.
    TH7DbKunde *Find(const QString &Id) { return static_cast<TH7DbKunde *>(TH7DbKunde::StaticClass()->Find(Id)); }
};

// Database layer -----------------------------------------------------------------------------------

TEST_F(KOVDBTest, LiveQueryWritesWithBoundValues)
{
    Insert(1, QStringLiteral("Jensen"));
    TQuery query;
    query.SetDatabaseName(QStringLiteral("H7Main"));
    query.SetSQL(QStringLiteral("SELECT * FROM KUNDE WHERE KUNDE.ID = 1"));
    // Must be set before Open() for the result to accept Edit() and Append().
    query.SetRequestLive(true);
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    query.Edit();
    // Text is a value, never statement text.
    const QString hostile = QStringLiteral("O'Brien'; DROP TABLE KUNDE; --");
    // The column was created as NAVN, so this also shows that field names are found regardless of
    // case.
    query.FieldByName(QStringLiteral("navn"))->SetAsString(hostile);
    query.Post();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAVN FROM KUNDE WHERE ID = 1")).toString(), hostile);

    query.Append();
    query.FieldByName(QStringLiteral("ID"))->SetAsInteger(2);
    query.Post();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM KUNDE")).toInt(), 2);
}

TEST_F(KOVDBTest, StaleRowsAndDuplicateKeysRaiseEngineErrors)
{
    Insert(1, QStringLiteral("Jensen"));
    TQuery query;
    query.SetDatabaseName(QStringLiteral("H7Main"));
    query.SetSQL(QStringLiteral("SELECT * FROM KUNDE"));
    query.SetRequestLive(true);
    query.Open();
    // The row changes after Open() has read it. The dataset still holds Jensen while the table
    // holds Hansen, so Post() finds no row that matches what it read.
    Exec(QStringLiteral("UPDATE KUNDE SET NAVN = 'Hansen' WHERE ID = 1"));
    query.Edit();
    query.FieldByName(QStringLiteral("NAVN"))->SetAsString(QStringLiteral("Olsen"));
    try {
        query.Post();
        FAIL() << "post of a stale row";
    } catch (const EDBEngineError &e) {
        EXPECT_EQ(e.ErrorCode(), DBIERR::OPTRECLOCKFAILED);
    }
    // The refused edit is dropped before a new row is started.
    query.Cancel();
    query.Append();
    // Id 1 is already taken by the inserted row, so the primary key refuses this one.
    query.FieldByName(QStringLiteral("ID"))->SetAsInteger(1);
    try {
        query.Post();
        FAIL() << "duplicate key";
    } catch (const EDBEngineError &e) {
        EXPECT_EQ(e.ErrorCode(), DBIERR::KEYVIOL);
    }
}

TEST_F(KOVDBTest, QueriesThatCannotBeLiveAreReadOnly)
{
    for (const char *sql :
        {"SELECT * FROM KUNDE", "SELECT K.ID, COUNT(*) FROM KUNDE K GROUP BY K.ID", "SELECT * FROM KUNDE A, KUNDE B"}) {
        TQuery query;
        query.SetDatabaseName(QStringLiteral("H7Main"));
        query.SetSQL(QString::fromLatin1(sql));
        // The plain select is left read-only by request; the grouped query and the one over two
        // tables ask to be live and still cannot be. QByteArray makes this a comparison of text,
        // not of pointers.
        query.SetRequestLive(QByteArray(sql) != "SELECT * FROM KUNDE");
        query.Open();
        EXPECT_THROW(query.Append(), EDatabaseError) << sql;
    }
}

TEST_F(KOVDBTest, TablesFindByIndexAndRejectOddNames)
{
    // Id 4 goes in before 2, so finding 2 on the first record below proves the index order and not
    // the order of insertion.
    Insert(4, QStringLiteral("A"));
    Insert(2, QStringLiteral("B"));
    TTable table;
    table.SetDatabaseName(QStringLiteral("H7Main"));
    table.SetTableName(QStringLiteral("KUNDE"));
    table.UpdateIndexDefs();
    ASSERT_FALSE(table.IndexDefs().isEmpty());
    EXPECT_EQ(table.IndexDefs().first().Fields, QStringList{QStringLiteral("ID")});
    table.SetIndexFields({QStringLiteral("ID")});
    table.Open();
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
    // FindKey() also moves to the row it finds, and the Delete() below acts on that row. The same
    // search then fails, as id 4 is gone.
    ASSERT_TRUE(table.FindKey({4}));
    EXPECT_EQ(table.FieldByName(QStringLiteral("NAVN"))->AsString(), QStringLiteral("A"));
    table.Delete();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM KUNDE")).toInt(), 1);
    EXPECT_FALSE(table.FindKey({4}));

    TTable odd;
    // The name is refused when it is set, before any statement could be built with it.
    EXPECT_THROW(odd.SetTableName(QStringLiteral("KUNDE; DROP TABLE KUNDE")), EDatabaseError);
}

// Saving and loading -------------------------------------------------------------------------------

TEST_F(KOVDBTest, NewObjectIsInsertedThenUpdatedWithRisingVersion)
{
    auto *kunde = CreateNew<TH7DbKunde>();
    // The table is empty, so the first id is 1; it is given when the object is created, not when
    // it is saved.
    EXPECT_EQ(kunde->ObjectID(), QStringLiteral("1"));
    kunde->SetNavn(QStringLiteral("O'Brien"));
    kunde->SetNummer(7);
    kunde->SaveObject();
    EXPECT_TRUE(kunde->Stored());
    EXPECT_EQ(kunde->Version(), 1);
    // Joins the columns into one string so that a single comparison covers the whole row,
    // including the class name and the first version, 1.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAVN || '/' || NUMMER || '/' || KOVVERSION || '/' || KOVCLASS FROM KUNDE "
                                    "WHERE ID = 1"))
                  .toString(),
        QStringLiteral("O'Brien/7/1/TH7DbKunde"));

    kunde->SetNummer(8);
    kunde->SaveObject();
    // The second save raises the version from 1 to 2 on the same row, which shows that it was an
    // update and not another insert.
    EXPECT_EQ(kunde->Version(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NUMMER || '/' || KOVVERSION FROM KUNDE WHERE ID = 1")).toString(),
        QStringLiteral("8/2"));
    kunde->Free();
}

TEST_F(KOVDBTest, FindLoadsStoredObjectsAsTheirStoredClass)
{
    // The stored version is 4, and the object must take it over as it stands to be compared at its
    // next save.
    Insert(3, QStringLiteral("Jensen"), 4);
    Insert(5, QStringLiteral("Vip"), 1, QStringLiteral("TH7DbVip"));
    TH7DbKunde *kunde = Find(QStringLiteral("3"));
    ASSERT_NE(kunde, nullptr);
    EXPECT_EQ(kunde->Navn(), QStringLiteral("Jensen"));
    EXPECT_EQ(kunde->Version(), 4);
    EXPECT_TRUE(kunde->Stored());
    EXPECT_EQ(Find(QStringLiteral("99")), nullptr);

    TH7DbKunde *vip = Find(QStringLiteral("5"));
    ASSERT_NE(vip, nullptr);
    // The search was made on TH7DbKunde, yet the row's KOVCLASS decides the class of the object.
    EXPECT_EQ(vip->ClassType(), TH7DbVip::StaticClass());
    kunde->Free();
    vip->Free();
}

TEST_F(KOVDBTest, ConflictingSavesRaiseMultiuserErrorsAndKeepTheObject)
{
    Insert(3, QStringLiteral("Jensen"), 1);
    TH7DbKunde *kunde = Find(QStringLiteral("3"));
    ASSERT_NE(kunde, nullptr);
    // Raises the stored version to 2 while the object still holds 1, as a save by another user
    // would.
    Exec(QStringLiteral("UPDATE KUNDE SET KOVVERSION = 2 WHERE ID = 3"));
    kunde->SetNavn(QStringLiteral("Mine"));
    try {
        kunde->SaveObject();
        FAIL() << "saved over another user's version";
    } catch (const EKOVMultiuserException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Wrong version-number"));
    }
    // The version goes up only with a successful save, so after a refusal it still names the state
    // the object was loaded from.
    EXPECT_EQ(kunde->Version(), 1);

    // The row changes between reading and writing: the write finds nothing to update.
    Exec(QStringLiteral("UPDATE KUNDE SET KOVVERSION = 1 WHERE ID = 3"));
    // RAISE(IGNORE) makes SQLite skip the update without an error, so the version check passes but
    // no row is changed. The trigger must come after the UPDATE above, which it would otherwise
    // swallow as well.
    Exec(QStringLiteral("CREATE TRIGGER H7LOST BEFORE UPDATE ON KUNDE BEGIN SELECT RAISE(IGNORE); END"));
    try {
        kunde->SaveObject();
        FAIL() << "lost update";
    } catch (const EKOVMultiuserException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Object changed by another user"));
    }
    EXPECT_EQ(kunde->Version(), 1);
    kunde->Free();
}

TEST_F(KOVDBTest, FailedInsertLeavesTheObjectNew)
{
    // RAISE(ABORT) makes the INSERT itself fail with an engine error.
    Exec(QStringLiteral("CREATE TRIGGER H7NOINSERT BEFORE INSERT ON KUNDE BEGIN SELECT RAISE(ABORT, 'no'); END"));
    auto *kunde = CreateNew<TH7DbKunde>();
    EXPECT_THROW(kunde->SaveObject(), EDBEngineError);
    // The object must still count as new with version 0; if it were marked as stored, the second
    // save would look for a row to update that was never inserted.
    EXPECT_FALSE(kunde->Stored());
    EXPECT_EQ(kunde->Version(), 0);
    Exec(QStringLiteral("DROP TRIGGER H7NOINSERT"));
    kunde->SaveObject();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM KUNDE")).toInt(), 1);
    kunde->Free();
}

TEST_F(KOVDBTest, AccessDriversUseTheCachedTable)
{
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    struct TCase
    {
        const char *Alias;
        bool Load, SaveNew, Delete;
    };
    // STANDARD does everything through SQL, MSACCESS uses the table for deletes only, and ACCESS
    // uses it for loading, saving new objects and deleting.
    for (const TCase &c : {TCase{"H7DB", false, false, false}, TCase{"H7MSACCESS", false, false, true},
             TCase{"H7ACCESS", true, true, true}}) {
        TKOVDBForretningsKlasse::SetAliasName(cls, QString::fromLatin1(c.Alias));
        EXPECT_EQ(TKOVDBForretningsKlasse::UseTableAccess(cls, TKOVDBForretningsKlasse::taLoad), c.Load) << c.Alias;
        EXPECT_EQ(TKOVDBForretningsKlasse::UseTableAccess(cls, TKOVDBForretningsKlasse::taSaveNew), c.SaveNew)
            << c.Alias;
        EXPECT_EQ(TKOVDBForretningsKlasse::UseTableAccess(cls, TKOVDBForretningsKlasse::taDelete), c.Delete) << c.Alias;
    }
    // The loop ends with H7ACCESS, so the rest of the test runs through the table. The database
    // name is the alias with an X in front.
    EXPECT_EQ(TKOVDBForretningsKlasse::GetDatabaseName(cls), QStringLiteral("XH7ACCESS"));
    EXPECT_TRUE(TKOVDBForretningsKlasse::UseAccessWildcards(cls));

    // Through the table: save new, edit, load and delete.
    auto *kunde = CreateNew<TH7DbKunde>();
    kunde->SetNavn(QStringLiteral("Tabel"));
    kunde->SaveObject();
    kunde->SetNummer(3);
    kunde->SaveObject();
    // The insert gives version 1 and the edit version 2, hence Tabel/3/2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAVN || '/' || NUMMER || '/' || KOVVERSION FROM KUNDE")).toString(),
        QStringLiteral("Tabel/3/2"));
    Exec(QStringLiteral("UPDATE KUNDE SET NAVN = 'Andet'"));
    // The name is read anew although the call returns false; the UPDATE left KOVVERSION as it was.
    EXPECT_FALSE(kunde->RefreshObject());
    EXPECT_EQ(kunde->Navn(), QStringLiteral("Andet"));
    Exec(QStringLiteral("DELETE FROM KUNDE"));
    try {
        kunde->SaveObject();
        FAIL() << "saved a row another user deleted";
    } catch (const EKOVMultiuserException &e) {
        // A missing row has its own message, apart from the one for a changed version, so the user
        // can be told which of the two happened.
        EXPECT_EQ(e.Message(), QStringLiteral("Object deleted by another user"));
    }
    kunde->Free();

    Insert(9, QStringLiteral("Slet"));
    TH7DbKunde *slet = Find(QStringLiteral("9"));
    ASSERT_NE(slet, nullptr);
    slet->DeleteObject(nullptr);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM KUNDE")).toInt(), 0);
    // DeleteObject() removes the row, but the object in memory still has to be released.
    slet->Free();
    TKOVDBForretningsKlasse::SetAliasName(cls, kAlias);
}

TEST_F(KOVDBTest, TableWithoutIdIndexCannotBeUsed)
{
    const TKOVClass *cls = TH7DbUnindexed::StaticClass();
    TKOVDBForretningsKlasse::SetAliasName(cls, QStringLiteral("H7ACCESS"));
    try {
        DBAdm(cls)->GetObjectTable();
        FAIL() << "table without unique id index";
    } catch (const Exception &e) {
        // The table name was set as Unindexed and appears in capitals, as it also does in
        // generated SQL.
        EXPECT_EQ(e.Message(),
            QStringLiteral(
                "TKOVDBForretningsKlasseAdm.GetObjectTable: There must be an unique index on ID on table UNINDEXED"));
    }
    TKOVDBForretningsKlasse::SetAliasName(cls, kAlias);
}

TEST_F(KOVDBTest, DialectFollowsTheDriver)
{
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    TKOVDBForretningsKlasse::SetAliasName(cls, QStringLiteral("H7ORACLE"));
    EXPECT_EQ(TKOVDBForretningsKlasse::GetJoinStyle(cls), 1);
    EXPECT_FALSE(TKOVDBForretningsKlasse::UseAccessWildcards(cls));
    TKOVDBForretningsKlasse::SetAliasName(cls, QStringLiteral("H7MSACCESS"));
    EXPECT_EQ(TKOVDBForretningsKlasse::GetJoinStyle(cls), 0);
    std::unique_ptr<TKOVHint> hint(cls->CreateHint());
    hint->AddCondition(QStringLiteral("Navn"), QStringLiteral("J%"), ctLike);
    cls->BeforeList(hint.get());
    // The % of the condition becomes the * that this driver expects, and the table gets a numbered
    // alias, KUNDE1.
    EXPECT_EQ(TKOVSQLForretningsKlasse::BuildSelect(cls, hint.get()),
        QStringLiteral("SELECT KUNDE1.* FROM KUNDE KUNDE1 WHERE (KUNDE1.NAVN LIKE 'J*')"));
    TKOVDBForretningsKlasse::SetAliasName(cls, kAlias);
}

TEST_F(KOVDBTest, ListAndCountRunOnTheDatabase)
{
    Insert(1, QStringLiteral("Anders"));
    Insert(2, QStringLiteral("Bent"));
    Insert(3, QStringLiteral("Anna"));
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    std::unique_ptr<TKOVHint> hint(cls->CreateHint());
    // The STANDARD driver accepts * as a wildcard too: Anders and Anna match, Bent does not.
    hint->AddCondition(QStringLiteral("Navn"), QStringLiteral("An*"), ctLike);
    hint->AddSortProperty(QStringLiteral("Navn"), false);
    TKOVObjectList *list = cls->List(hint.get());
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(static_cast<TH7DbKunde *>(list->Objects(0))->Navn(), QStringLiteral("Anders"));
    EXPECT_EQ(static_cast<TH7DbKunde *>(list->Objects(1))->Navn(), QStringLiteral("Anna"));
    // Listed again, the live objects are reused.
    TKOVObjectList *again = cls->List(hint.get());
    // The first list still holds its objects here, so a second listing can hand out the same
    // pointers. That is why both lists are freed only afterwards.
    EXPECT_EQ(again->Objects(0), list->Objects(0));
    FreeAndNilObjectList(again);
    FreeAndNilObjectList(list);

    EXPECT_EQ(cls->ObjectCount(hint.get()), 2);
    EXPECT_EQ(TKOVSQLForretningsKlasse::BuildSelect(cls, hint.get()), QString());
}

TEST_F(KOVDBTest, DeleteObjectsWaitsForTheCommitAndDeletesOnlyMatchingRows)
{
    Insert(1, QStringLiteral("Slet"));
    Insert(2, QStringLiteral("Behold"));
    Insert(3, QStringLiteral("Slet"));
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    std::unique_ptr<TKOVHint> hint(cls->CreateHint());
    hint->AddCondition(QStringLiteral("Navn"), QStringLiteral("Slet"), ctEqual);

    {
        TKOVEditSession session;
        session.Start();
        // Between Start() and Stop() the delete is only recorded. All three rows are still there
        // after Stop(), and Rollback() drops the recorded work without touching the table.
        cls->DeleteObjects(hint.get(), nullptr);
        session.Stop();
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM KUNDE")).toInt(), 3);
        session.Rollback();
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM KUNDE")).toInt(), 3);
    }
    {
        TKOVEditSession session;
        session.Start();
        cls->DeleteObjects(hint.get(), nullptr);
        session.Stop();
        session.Commit();
    }
    // The commit deletes rows 1 and 3, which match the condition, and leaves 2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT group_concat(ID) FROM KUNDE")).toString(), QStringLiteral("2"));
}

TEST_F(KOVDBTest, SaveHooksWrapTheCommitInATransaction)
{
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    TKOVPersistentForretningsKlasse::BeginSaveOf(cls);
    EXPECT_TRUE(FDb->InTransaction());
    // Insert() uses the same connection, so the row belongs to the open transaction and disappears
    // with AbortSaveOf().
    Insert(1, QStringLiteral("Midlertidig"));
    TKOVPersistentForretningsKlasse::AbortSaveOf(cls);
    EXPECT_FALSE(FDb->InTransaction());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM KUNDE")).toInt(), 0);

    // The ACCESS driver keeps its own record of open transactions, one entry per start.
    TKOVDBForretningsKlasse::SetAliasName(cls, QStringLiteral("H7ACCESS"));
    TKOVDBForretningsKlasse::SetAliasName(TH7DbVip::StaticClass(), QStringLiteral("H7ACCESS"));
    TKOVPersistentForretningsKlasse::BeginSaveOf(cls);
    // Both classes use the same database, so its name is entered twice, once for each start.
    TKOVPersistentForretningsKlasse::BeginSaveOf(TH7DbVip::StaticClass());
    EXPECT_EQ(AccessTransactionList(), QStringList({QStringLiteral("H7Main"), QStringLiteral("H7Main")}));
    Insert(1, QStringLiteral("Varig"));
    // The first end closes the transaction and removes both entries. The end for the second class
    // then finds nothing open and must pass without an error, and the row stays stored.
    TKOVPersistentForretningsKlasse::EndSaveOf(cls);
    EXPECT_TRUE(AccessTransactionList().isEmpty());
    EXPECT_FALSE(FDb->InTransaction());
    TKOVPersistentForretningsKlasse::EndSaveOf(TH7DbVip::StaticClass());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM KUNDE")).toInt(), 1);
    TKOVDBForretningsKlasse::SetAliasName(cls, kAlias);
    TKOVDBForretningsKlasse::SetAliasName(TH7DbVip::StaticClass(), kAlias);
}

// Ids -----------------------------------------------------------------------------------------------

TEST_F(KOVDBTest, MaximumPlusOneCountsOnInMemory)
{
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    Insert(41, QStringLiteral("Sidste"));
    TBDEIDFactory factory;
    // The highest stored id is 41, so the first new one is 42. Without a KOVIDTABLE the factory
    // settles on mode 0.
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("42"));
    EXPECT_EQ(DBAdm(cls)->IDMode, 0);
    Insert(100, QStringLiteral("Senere"));
    // The table is read only for the first id. After that the counter in memory goes on from 42 to
    // 43, and the row with id 100 does not affect it.
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("43"));

    Exec(QStringLiteral("DELETE FROM KUNDE"));
    // A counter of 0 makes the factory read the maximum again; the table is now empty, so it
    // starts at 1.
    DBAdm(cls)->UserKeyCounter = 0;
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("1"));
}

TEST_F(KOVDBTest, IdTableHandsOutHighValues)
{
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    // The presence of this table is what makes the factory choose mode 1. It has no row yet, and
    // the first id is still 1.
    Exec(QStringLiteral("CREATE TABLE KOVIDTABLE (HIGH INTEGER)"));
    TBDEIDFactory factory;
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("1"));
    EXPECT_EQ(DBAdm(cls)->IDMode, 1);
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("2"));
    // The stored value follows each id handed out, so after two calls it is 2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT HIGH FROM KOVIDTABLE")).toInt(), 2);
}

TEST_F(KOVDBTest, SecondProgramCopyTakingTheHighValueMakesTheTableReopen)
{
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    Exec(QStringLiteral("CREATE TABLE KOVIDTABLE (HIGH INTEGER)"));
    Exec(QStringLiteral("INSERT INTO KOVIDTABLE VALUES (5)"));
    // With the ACCESS driver the id table is kept open as a dataset, which is how its copy of the
    // value can fall behind.
    TKOVDBForretningsKlasse::SetAliasName(cls, QStringLiteral("H7ACCESS"));
    TBDEIDFactory factory;
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("6"));
    ASSERT_NE(IDTable(), nullptr);

    // Another copy, on its own connection, takes the next value while our table still shows 6.
    TDatabase other;
    other.SetAliasName(QStringLiteral("H7ACCESS"));
    other.SetDatabaseName(QStringLiteral("H7Other"));
    // Declared after the connection it uses, so it is destroyed first.
    QSqlQuery q(other.Connection());
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE KOVIDTABLE SET HIGH = 7")));
    // The open table still shows 6, so taking 7 collides with the value the other connection
    // stored. The table is reopened, 7 is read and 8 is handed out.
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("8"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT HIGH FROM KOVIDTABLE")).toInt(), 8);
    TKOVDBForretningsKlasse::SetAliasName(cls, kAlias);
}

TEST_F(KOVDBTest, HighLowIdsCountInTheLowPart)
{
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    Exec(QStringLiteral("CREATE TABLE KOVIDTABLE (HIGH INTEGER)"));
    Exec(QStringLiteral("INSERT INTO KOVIDTABLE VALUES (6)"));
    // Allows 15 digits for the high part and 4 for the low part. The table goes from 6 to 7, and 7
    // followed by the low part 0000 gives 70000.
    TKOVDBForretningsKlasse::SetIDHighLow(cls, 15, 4);
    TBDEIDFactory factory;
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("70000"));
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("70001"));
    // The low counter sits on TKOVDatasetObject, not on the customer class. From 9998 the next id
    // is 79999; then the low part is used up, and a new high value, 8, starts again at 80000.
    DatasetAdm(TKOVDatasetObject::StaticClass())->LastLow = 9998;
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("79999"));
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("80000"));

    // Too few high digits for the next high value.
    TKOVDBForretningsKlasse::SetIDHighLow(cls, 1, 4);
    // A used-up low part forces the next call to fetch a high value. That would be 10, which does
    // not fit in one digit.
    DatasetAdm(TKOVDatasetObject::StaticClass())->LastLow = 9999;
    Exec(QStringLiteral("UPDATE KOVIDTABLE SET HIGH = 9"));
    try {
        factory.GetNextID(cls);
        FAIL() << "high value beyond its digits";
    } catch (const EKOVMultiuserException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unable to create unique object-ID"));
    }
    // A class that is not in high/low mode cannot take high/low ids.
    class TProbe : public TBDEIDFactory
    {
    public:
        QString HighLow(const TKOVClass *C) { return GetHighLowID(C); }
    } probe;
    DBAdm(cls)->IDMode = 1;
    try {
        probe.HighLow(cls);
        FAIL() << "high/low id outside mode 2";
    } catch (const EKOVFrameworkError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TObjectIDFactory.GetHighLowID: HighLow strategy not working"));
    }
    // The settings of a class outlive the test. Mode -1 makes the factory determine the mode again
    // at its next use.
    DBAdm(cls)->IDMode = -1;
    DatasetAdm(TKOVDatasetObject::StaticClass())->LastLow = 0;
}

TEST_F(KOVDBTest, DefaultHighLowOnTheBaseClassReachesEveryClass)
{
    const TKOVClass *cls = TH7DbKunde::StaticClass();
    Exec(QStringLiteral("CREATE TABLE KOVIDTABLE (HIGH INTEGER)"));
    TKOVDBForretningsKlasse::SetIDHighLow(TKOVDBForretningsKlasse::StaticClass(), 12, 3);
    // Clears any mode an earlier test left, so that the class picks up the setting just made on
    // its base class.
    DBAdm(cls)->IDMode = -1;
    TBDEIDFactory factory;
    // The empty id table gives the high value 1, and three low digits of 000 follow it, hence
    // 1000.
    EXPECT_EQ(factory.GetNextID(cls), QStringLiteral("1000"));
    EXPECT_EQ(DBAdm(cls)->IDMode, 2);
    EXPECT_EQ(DBAdm(cls)->LowDigits, 3);
    DatasetAdm(TKOVDatasetObject::StaticClass())->IDMode = -1;
    DatasetAdm(TKOVDatasetObject::StaticClass())->LastLow = 0;
    DBAdm(cls)->IDMode = -1;
}

// Connections -------------------------------------------------------------------------------------

TEST_F(KOVDBTest, WithoutOwnConnectionTheSystemObjectsConnectionIsUsed)
{
    const TKOVClass *cls = TH7DbVip::StaticClass();
    TKOVDBForretningsKlasse::SetDatabase(cls, nullptr);
    // The class has no connection of its own and there is no system object yet, so there is
    // nothing to fall back on.
    EXPECT_EQ(TKOVDBForretningsKlasse::GetDatabase(cls), nullptr);
    {
        TTestSystemScope system;
        system.System->SetUserName(QStringLiteral("bruger"));
        TDatabase *db = TKOVDBForretningsKlasse::GetDatabase(cls);
        ASSERT_NE(db, nullptr);
        // Named like the database above, X and the alias; the user name comes from the system
        // object.
        EXPECT_EQ(db->DatabaseName(), QStringLiteral("XH7DB"));
        EXPECT_EQ(db->ParamValue(QStringLiteral("USER NAME")), QStringLiteral("bruger"));
        EXPECT_TRUE(db->Connected());
        // A second request must return the same connection and not open another.
        EXPECT_EQ(TKOVDBForretningsKlasse::GetDatabase(cls), db);
    }
    TKOVDBForretningsKlasse::SetDatabase(cls, FDb.get());
}

} // namespace KOVDBTest
