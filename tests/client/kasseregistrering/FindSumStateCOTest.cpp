// The sums of a posting search, read from the value the search returns beside its postings.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"

namespace FindSumStateCOTest {

using namespace statecotests;
using kasseregistrering::TFindSumState;

// The same state object is loaded twice: first with every sum zero, then with new sums that must
// replace the zeros.
TEST(FindSumStateCO, TheSumsAreReadAsTheyCome)
{
    // A zero is a real sum here, so it must come back as 0.0 and be saved as 0.
    const std::string text = R"({"id":"S","kvantum1":0,"kvantum2":0,"bruttoBeloeb":0,"nettoBeloeb":0,"momsBeloeb":0})";
    auto sum = Loaded<TFindSumStateCO>(FromJson<TFindSumState>(text));
    EXPECT_EQ(sum->kvantum1(), 0.0);
    EXPECT_EQ(sum->momsBeloeb(), 0.0) << "no null conversion";
    EXPECT_EQ(Saved<TFindSumState>(sum.get()), text);

    // A fraction, a negative sum and whole numbers must save back character for character, 1.5 as
    // 1.5 and 125 without decimals.
    const std::string sums
        = R"({"id":"S","kvantum1":1.5,"kvantum2":-2,"bruttoBeloeb":125,"nettoBeloeb":100,"momsBeloeb":25})";
    Load(sum.get(), FromJson<TFindSumState>(sums));
    EXPECT_EQ(sum->nettoBeloeb(), 100.0);
    EXPECT_EQ(Saved<TFindSumState>(sum.get()), sums);
    ExpectEmptyIdChangesOnlyTheId<TFindSumStateCO, TFindSumState>(sums);
}

} // namespace FindSumStateCOTest
