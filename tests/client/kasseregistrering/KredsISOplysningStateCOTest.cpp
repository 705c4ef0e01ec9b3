// A partnership share: the members read unchanged (the null too), an empty id, and a new share's zeros.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"

namespace KredsISOplysningStateCOTest {

using namespace statecotests;
using kasseregistrering::TKredsISOplysningState;

// Takes one share from JSON into a client object and back, then follows a new object from its
// zeros to a copy of the loaded one. The text is both the input and the expected output.
TEST(KredsISOplysningStateCO, MembersAreReadAndSetUnchanged)
{
    // Saved output is compared with this text as a whole, so the order of the members and the form
    // of 33.33 count too.
    const std::string text = R"({"id":"I1","ejendom":-2147483647,"kontoplannr":1,"ejendomNavn":"Østergård",)"
                             R"("kontospec":2,"pctAndel":33.33,"antalDele":3,"andel":1})";
    auto andel = Loaded<TKredsISOplysningStateCO>(FromJson<TKredsISOplysningState>(text));
    // The null is an ordinary number on the wire, -2147483647, and must not turn into 0.
    EXPECT_EQ(andel->ejendom(), TKredsISOplysningStateCO::NullInt);
    EXPECT_EQ(andel->ejendomNavn(), QStringLiteral("Østergård"));
    EXPECT_EQ(Saved<TKredsISOplysningState>(andel.get()), text);
    ExpectEmptyIdChangesOnlyTheId<TKredsISOplysningStateCO, TKredsISOplysningState>(text);

    auto ny = MakeNew<TKredsISOplysningStateCO>();
    EXPECT_EQ(ny->ejendom(), 0);
    EXPECT_EQ(ny->kontospec(), 0);
    EXPECT_TRUE(ny->ejendomNavn().isEmpty());
    EXPECT_EQ(ny->pctAndel(), 0.0);
    ny->Setejendom(TKredsISOplysningStateCO::NullInt);
    EXPECT_EQ(ny->ejendom(), TKredsISOplysningStateCO::NullInt);

    // The copy replaces the new share's 0.0 and empty name.
    ny->Assign(andel.get());
    EXPECT_EQ(ny->pctAndel(), 33.33);
    EXPECT_EQ(ny->ejendomNavn(), QStringLiteral("Østergård"));
}

} // namespace KredsISOplysningStateCOTest
