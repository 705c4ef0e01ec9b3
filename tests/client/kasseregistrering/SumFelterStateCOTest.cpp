// The sums beside the posting grid: the reference shown, and the request and answer on the wire.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"

namespace SumFelterStateCOTest {

using namespace statecotests;

// The text decides: without it the number is not shown at all, and blanks alone are returned as
// they stand. With a text, one blank and the number are added unless the number is null.
TEST(SumFelterStateCO, TheReferenceJoinsTextAndNumberWhenBothAreThere)
{
    struct TCase
    {
        const char *Tekst;
        int Nummer;
        const char *Reference;
    };
    // The text is not trimmed before joining, so "AB " and 17 give two blanks between them.
    const TCase cases[] = {
        {"AB", 17, "AB 17"},
        {"AB ", 17, "AB  17"},
        {"AB", TSumFelterStateCO::NullInt, "AB"},
        {"", 17, ""},
        {"  ", 17, "  "},
    };
    // One object serves the whole table. Both fields are set in each round, so nothing is left
    // from the case before.
    auto sum = MakeNew<TSumFelterStateCO>();
    for (const TCase &c : cases) {
        sum->SetaktuelleIdFelt1(QString::fromLatin1(c.Tekst));
        sum->SetaktuelleIdFelt2(c.Nummer);
        EXPECT_EQ(sum->reference(), QString::fromLatin1(c.Reference)) << c.Tekst << "/" << c.Nummer;
    }
}

TEST(SumFelterStateCO, RequestAndAnswerTravelUnchanged)
{
    // Holds a null integer, -2147483647, and a null float, -1E125, among ordinary values, and a
    // negative sum, -12.5, that must not be taken for null.
    const std::string answer = R"({"id":"S1","systemNummer":10001,"aktuellePosteringsDato":20240105,)"
                               R"("aktuelleLoebeNummer":4,"aktuelleBilagNummer":-2147483647,"aktuelleIdFelt1":"DA",)"
                               R"("aktuelleIdFelt2":9,"aktuelleBetalingsArt":2,"aktuelleUnderType":"K",)"
                               R"("sumBilagBrutto":125,"sumBilagNetto":100,"sumBilagMoms":25,"sumIdFelter":-1E125,)"
                               R"("sumBetalingsArt":-12.5,"nyesteLPosteringDato":20240201})";
    auto sum = Loaded<TSumFelterStateCO>(FromJson<kasseregistrering::TSumFelterState>(answer));
    EXPECT_EQ(sum->aktuelleBilagNummer(), TSumFelterStateCO::NullInt);
    EXPECT_EQ(sum->sumIdFelter(), TSumFelterStateCO::NullFloat);
    EXPECT_EQ(sum->nyesteLPosteringDato()->AsInteger(), 20240201);
    // The nulls are checked again in the state written back, since turning them into 0 there would
    // claim a voucher 0 or a sum of 0.
    EXPECT_EQ(sum->GetState()->sumIdFelter(), TSumFelterStateCO::NullFloat);
    EXPECT_EQ(sum->GetState()->aktuelleBilagNummer(), TSumFelterStateCO::NullInt);
    ExpectEmptyIdChangesOnlyTheId<TSumFelterStateCO, kasseregistrering::TSumFelterState>(answer);
}

} // namespace SumFelterStateCOTest
