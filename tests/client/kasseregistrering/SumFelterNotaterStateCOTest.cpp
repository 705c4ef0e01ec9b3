// The notes request: the date as a plain integer, sent as 0 when none is given, and the answer's count.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"

namespace SumFelterNotaterStateCOTest {

using namespace statecotests;
using kasseregistrering::TSumFelterNotaterState;

// Covers both directions with one object: first a state built from scratch, then the same object
// overwritten by an answer.
TEST(SumFelterNotaterStateCO, RequestAndAnswer)
{
    auto notater = MakeLoose<TSumFelterNotaterStateCO>();
    notater->SetObjectID(QStringLiteral("N0"));
    notater->SetsystemNummer(10001);
    // Neither the date nor the count is set, yet both are written as 0 instead of being left out.
    EXPECT_EQ(Json(notater->GetState()),
        R"({"id":"N0","systemNummer":10001,"visDatoNotaterKasseregistrering":0,"antalNotaterKasseregistrering":0})");

    // Compared as text further down, so the members must stand in the order the state writes them.
    const std::string answer
        = R"({"id":"N1","systemNummer":10001,"visDatoNotaterKasseregistrering":20240105,"antalNotaterKasseregistrering":3})";
    Load(notater.get(), FromJson<TSumFelterNotaterState>(answer));
    EXPECT_EQ(notater->antalNotaterKasseregistrering(), 3);
    // The loaded values replace those set above, id and system number included.
    EXPECT_EQ(Json(notater->GetState()), answer);
    ExpectEmptyIdChangesOnlyTheId<TSumFelterNotaterStateCO, TSumFelterNotaterState>(answer);
}

} // namespace SumFelterNotaterStateCOTest
