// Result rows into IDL values by column name, on an in-memory database.

#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "StandinDatabase.h"
#include "StandinRows.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "platform/Exception.h"

namespace StandinRowsTest {

class StandinRows : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &FDb), SQLITE_OK); }
    void TearDown() override { sqlite3_close(FDb); }

    // The one row of Sql, stepped to.
    std::unique_ptr<TSqlStatement> Row(const char *Sql)
    {
        auto q = std::make_unique<TSqlStatement>(FDb, Sql);
        EXPECT_TRUE(q->Step());
        return q;
    }

    sqlite3 *FDb = nullptr;
};

TEST_F(StandinRows, ColumnsFillTheMembersTheyAreNamedAfter)
{
    const auto q = Row("SELECT 12 AS seNr, 2.5 AS prodNr, 'Østergård' AS telefonNr1, 1234567890123 AS eannr, "
                       "7 AS erIS, 'ukendt' AS andetNavn, 99 AS kontoplan_nr");
    auto value = std::make_shared<hovedmodul::TStamdataEjendomsoplysningerState>();
    value->setKontoplanNummer(4);
    ReadMembers(*q, *value);
    EXPECT_EQ(value->seNr(), 12);
    EXPECT_EQ(value->prodNr(), 2.5);
    EXPECT_EQ(value->telefonNr1(), QStringLiteral("Østergård"));
    EXPECT_EQ(value->eannr(), 1234567890123LL);
    EXPECT_TRUE(value->erIS());
    // Without a column of its name a member keeps its value.
    EXPECT_EQ(value->kontoplanNummer(), 4);
    EXPECT_EQ(value->maanedPrimoDrift(), 0);
}

TEST_F(StandinRows, CodesBlobsAndNullsReadAsTheStandinStoresThem)
{
    const auto q = Row("SELECT 'E' AS posteringsTypeKode, '' AS debetKredit, NULL AS indberetterKode, "
                       "NULL AS dato, NULL AS tekstPostering, 0 AS tekstFraKontoplan");
    const auto postering = RowValue<posteringer::TPosteringState>(*q);
    EXPECT_EQ(postering->posteringsTypeKode(), QChar(u'E'));
    // A blank code is stored as empty text.
    EXPECT_EQ(postering->debetKredit(), QChar(u' '));
    EXPECT_EQ(postering->indberetterKode(), QChar(u' '));
    EXPECT_EQ(postering->dato(), 0);
    EXPECT_TRUE(postering->tekstPostering().isEmpty());
    EXPECT_FALSE(postering->tekstFraKontoplan());

    const auto logo = RowValue<fakturering::TLogoState>(*Row("SELECT X'00FF10' AS logo"));
    EXPECT_EQ(logo->logo(), QByteArray("\x00\xff\x10", 3));
}

TEST_F(StandinRows, AColumnNamedAfterAStructuredMemberIsRefused)
{
    const auto q = Row("SELECT 'x' AS navn, '1,2' AS driftsgrene");
    EXPECT_THROW(RowValue<sikkerhed::TNyEjendomState>(*q), Exception);
}

} // namespace StandinRowsTest
