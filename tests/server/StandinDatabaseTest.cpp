// A database that an earlier stand-in made: its tables keep their rows and get the columns added since,
// so that the new indexes and queries find them; a column that existing rows cannot get stops the start
// with its name and changes nothing. A database stamped by the set-up of this build skips the comparison.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "StandinDatabase.h"
#include "platform/Exception.h"

namespace StandinDatabaseTest {

void EarlierTables(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db,
        "CREATE TABLE IF NOT EXISTS i_brug (system_nummer INTEGER PRIMARY KEY, bruger_id TEXT "
        "NOT NULL)");
}

void TablesNow(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db,
        "CREATE TABLE IF NOT EXISTS i_brug (system_nummer INTEGER PRIMARY KEY, bruger_id TEXT "
        "NOT NULL, session_id TEXT NOT NULL DEFAULT '', antal INTEGER)");
    TStandinDatabase::Exec(Db, "CREATE INDEX IF NOT EXISTS i_brug_session ON i_brug (session_id)");
    TStandinDatabase::Exec(Db, "CREATE TABLE IF NOT EXISTS ny (id INTEGER PRIMARY KEY)");
}

void TablesWithARequiredColumn(sqlite3 *Db)
{
    TStandinDatabase::Exec(Db,
        "CREATE TABLE IF NOT EXISTS i_brug (system_nummer INTEGER PRIMARY KEY, bruger_id TEXT "
        "NOT NULL, tidspunkt TEXT NOT NULL, session_id TEXT NOT NULL DEFAULT '')");
}

class StandinDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FMappe.isValid());
        TStandinDatabase db(Sti());
        const TStandinDatabase::TSchemaStep earlier[] = {&EarlierTables};
        db.CreateTables(earlier);
        db.With([](sqlite3 *Db) { TStandinDatabase::Exec(Db, "INSERT INTO i_brug VALUES (5001, 'DEMO')"); });
    }

    QString Sti() const { return FMappe.filePath(QStringLiteral("standin.db")); }

    static QString Tekst(TStandinDatabase &Db, const char *Sql)
    {
        return Db.With([Sql](sqlite3 *Handle) {
            TSqlStatement q(Handle, Sql);
            return q.Step() ? (q.IsNull(0) ? QStringLiteral("NULL") : q.Text(0)) : QStringLiteral("no row");
        });
    }

    QTemporaryDir FMappe;
};

TEST_F(StandinDatabaseTest, AnEarlierTableKeepsItsRowsAndGetsTheNewColumnsAndIndex)
{
    TStandinDatabase db(Sti());
    const TStandinDatabase::TSchemaStep now[] = {&TablesNow};
    db.CreateTables(now);
    EXPECT_EQ(Tekst(db, "SELECT bruger_id || '/' || session_id || '/' || ifnull(antal, 'NULL') FROM i_brug"),
        QStringLiteral("DEMO//NULL"));
    EXPECT_EQ(Tekst(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('i_brug_session', 'ny')"), "2");
    // Started again, nothing is added twice.
    db.CreateTables(now);
    EXPECT_EQ(Tekst(db, "SELECT count(*) FROM pragma_table_info('i_brug')"), "4");
}

TEST_F(StandinDatabaseTest, AColumnTheRowsCannotGetNamesItselfAndChangesNothing)
{
    TStandinDatabase db(Sti());
    const TStandinDatabase::TSchemaStep now[] = {&TablesWithARequiredColumn};
    try {
        db.CreateTables(now);
        ADD_FAILURE() << "the table was changed";
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("i_brug lacks the column tidspunkt")))
            << E.Message().toStdString();
    }
    EXPECT_EQ(Tekst(db, "SELECT count(*) FROM pragma_table_info('i_brug')"), "2");
    EXPECT_EQ(Tekst(db, "SELECT bruger_id FROM i_brug"), "DEMO");
}

// The stamp lets a start skip the comparison with the reference only after a whole set-up, and only while
// the schema is as it was stamped: a column dropped since comes back.
TEST_F(StandinDatabaseTest, TheStampCoversAWholeSetUpAndNoLaterSchemaChange)
{
    const TStandinDatabase::TSchemaStep now[] = {&TablesNow};
    {
        TStandinDatabase db(Sti());
        db.CreateTables(now);
        db.StampSchema();
        EXPECT_EQ(Tekst(db, "PRAGMA user_version"), "0");
        db.CreateTables(now, true);
        db.StampSchema();
        EXPECT_NE(Tekst(db, "PRAGMA user_version"), "0");
        db.With([](sqlite3 *Db) { TStandinDatabase::Exec(Db, "ALTER TABLE i_brug DROP COLUMN antal"); });
    }
    TStandinDatabase db(Sti());
    db.CreateTables(now, true);
    EXPECT_EQ(Tekst(db, "SELECT count(*) FROM pragma_table_info('i_brug')"), "4");
}

} // namespace StandinDatabaseTest
