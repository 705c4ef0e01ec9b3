// A row written straight from the database reads as the value filled from it does, when the answer writes
// that value: texts plain, with characters the code page lacks, quotes, controls and surrogates, empty and
// absent; codes of one character; whole and broken numbers, absent ones, and members without a column. An
// answer made around a result written beforehand is the answer of the result's value.

#include <string>

#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "StandinDatabase.h"
#include "StandinDispatcher.h"
#include "StandinRows.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "interfaces/runtime/WireCodec.h"

namespace StandinRowTextTest {

using posteringer::TKontokortPosteringState;

struct TRaekke
{
    const char *Tekst; // a wide text member
    const char *Initialer; // an 8-bit text member
    const char *Kode; // a code of one character
    const char *Beloeb; // SQL of the amount
    const char *Bilag; // SQL of a whole number
};

// Null pointers are absent values.
const TRaekke kRaekker[] = {
    {"Foder til kvierne", "DEMO", "F", "1250.5", "4711"},
    {"Østergård \"Syd\" \\ 12 € Ω ☃ 😀 \n\t\x01 \xc2\x85 slut", "æøå € Ω ~\x7f", "æ", "-0.1", "-2147483647"},
    {"", "", "", "0.1 + 0.2", "0"},
    {nullptr, nullptr, nullptr, "NULL", "NULL"},
    {"\"", "\\", "\"", "1e-7", "'12'"},
    {"a\xe2\x80\xa8z", "\xe2\x82\xac", "\x01", "123456789012.345", "2147483647"},
};

class StandinRowTextTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &FDb), SQLITE_OK); }
    void TearDown() override { sqlite3_close(FDb); }

    // The row's members as the answer writes the value that ReadMembers fills from the row, and as
    // AppendRowMembers writes them.
    std::pair<std::string, std::string> BeggeTekster(const TRaekke &R)
    {
        const std::string sql = std::string("SELECT ?1 AS tekstPostering, ?2 AS ajourfoertInitialer, ?3 AS typeKode, ")
            + R.Beloeb + " AS belob, " + R.Bilag + " AS bilagPostering, 7 AS dato, 'x' AS ubrugt";
        TSqlStatement q(FDb, sql);
        const auto bind = [&q](int Index, const char *Text) {
            if (Text)
                q.Bind(Index, QString::fromUtf8(Text));
            else
                q.BindNull(Index);
        };
        bind(1, R.Tekst);
        bind(2, R.Initialer);
        bind(3, R.Kode);
        EXPECT_TRUE(q.Step());
        const TWireType &type = TKontokortPosteringState::WireType;
        const auto value = RowValue<TKontokortPosteringState>(q);
        std::string fyldt;
        TDispatcher::AppendValue(fyldt, type, &value);
        std::string direkte;
        AppendRowMembers(direkte, q, *type.Struct);
        return {fyldt, direkte};
    }

    sqlite3 *FDb = nullptr;
};

TEST_F(StandinRowTextTest, ARowIsWrittenAsTheValueFilledFromIt)
{
    for (const TRaekke &r : kRaekker) {
        const auto [fyldt, direkte] = BeggeTekster(r);
        EXPECT_EQ(direkte, fyldt) << (r.Tekst ? r.Tekst : "(null)");
    }
}

TEST_F(StandinRowTextTest, AnAnswerAroundAWrittenResultIsTheAnswerOfItsValue)
{
    const TWireOperation *op = Wire::FindOperation(posteringer::PosteringerFacade::WireInterface, "udtraekKontokort");
    ASSERT_NE(op, nullptr);
    for (const int antal : {0, 2}) {
        TCallArgs vaerdier(*op);
        auto &linier = *static_cast<posteringer::KontokortPosteringStateArray *>(vaerdier.ResultPointer());
        for (int i = 0; i < antal; ++i) {
            auto linie = std::make_shared<TKontokortPosteringState>();
            linie->setTekstPostering(QStringLiteral("Linie \"%1\" æ").arg(i));
            linie->setBelob(i + 0.25);
            linier.append(linie);
        }
        for (std::size_t p = 0; p < op->ParamCount; ++p)
            if (op->Params[p].Type->Kind == TWireKind::Struct && op->Params[p].Direction != TWireDirection::In) {
                auto &summer = *static_cast<posteringer::KontokortSummerState *>(vaerdier.Pointers()[p]);
                summer = std::make_shared<posteringer::TKontokortSummerState>();
                summer->setSkatBelob(-12.5);
            }
        const std::string hele = TDispatcher::AnswerText(*op, vaerdier.Pointers(), vaerdier.ResultPointer());

        std::string skrevet(TDispatcher::ResultFrame(*op));
        TDispatcher::AppendValue(skrevet, *op->Result, &linier);
        linier.clear();
        EXPECT_EQ(TDispatcher::AnswerText(*op, vaerdier.Pointers(), vaerdier.ResultPointer(), skrevet), hele)
            << antal << " lines";
    }
}

} // namespace StandinRowTextTest
