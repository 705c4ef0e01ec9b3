// The statement VAT picture's request and answer: the request's dates, the nested server values that the
// objects and their copies share, and the members of the answer the client does not keep.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVDate.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

namespace OpgoerelseMomsStateCOTest {

using namespace statecotests;
using namespace opgoerelsebilledertest;
using TInValue = opgoerelsebilleder::TOpgoerelseMomsInState;
using TOutValue = opgoerelsebilleder::TOpgoerelseMomsOutState;

// A JSON array of two energy choices: the shared test value first, then one with id "me2". The
// second entry is what the checks on index 1 look at, so a list cut to its first element would
// fail them.
const std::string kToEnergi
    = "[" + kMomsEnergiBeregn + R"(,{"id":"me2","seNr":87654321,"efterAngiv":false,"naestePeriode":true}])";

class OpgoerelseMomsStateCOTest : public ::testing::Test
{
protected:
    // GoogleTest runs this before each test with a new fixture, so the registration is repeated
    // within one process and has to tolerate that.
    void SetUp() override { RegisterOpgoerelsebillederClasses(); }

    // Builds a client object from a server value through the facade, with the value's own id as
    // the key. The caller keeps its shared pointer, so a test can afterwards compare addresses
    // inside the value with those the object hands out.
    template<class CO, class V>
    static TNew<CO> FromServer(const std::shared_ptr<V> &Value)
    {
        return TNew<CO>(TQ27CorbaFacade::GetObjectFromState<CO>(Value->id(), Value));
    }
};

TEST_F(OpgoerelseMomsStateCOTest, ANewRequestSendsItsDatesAsZeroUntilTheyAreSet)
{
    TNew<TOpgoerelseMomsInStateCO> in = MakeNew<TOpgoerelseMomsInStateCO>();
    // The state is turned into JSON text and parsed again, so the checks see what is sent rather
    // than the client's date objects.
    boost::json::object sent = boost::json::parse(Json(in->GetState())).as_object();
    EXPECT_TRUE(std::string(sent.at("id").as_string()).starts_with("[NEW]"));
    EXPECT_EQ(sent.at("fraDato"), 0);
    EXPECT_EQ(sent.at("tilDato"), 0);
    EXPECT_TRUE(sent.at("momsEnergiBeregninger").as_array().empty());

    // Dates are set as year, month and day digits in one integer: 20240101 is 1 January 2024. The
    // same integer is expected in the JSON.
    in->fraDato()->SetAsInteger(20240101);
    in->tilDato()->SetAsInteger(20241231);
    in->SetbilledUndertype(QStringLiteral("MΩ"));
    // The parsed JSON is a snapshot and does not follow the object, so it has to be made again
    // after the setters.
    sent = boost::json::parse(Json(in->GetState())).as_object();
    EXPECT_EQ(sent.at("fraDato"), 20240101);
    EXPECT_EQ(sent.at("tilDato"), 20241231);
    // The omega has no place in the 8-bit text and becomes one question mark, while the M before
    // it survives.
    EXPECT_EQ(sent.at("billedUndertype"), "M?") << "the sub-type is 8-bit text";
}

TEST_F(OpgoerelseMomsStateCOTest, AssignOfARequestCopiesItsDatesAnnouncedAndSharesTheEnergyChoices)
{
    TLoose<TOpgoerelseMomsInStateCO> source = Loaded<TOpgoerelseMomsInStateCO>(FromJson<TInValue>(MomsIn(kToEnergi)));
    TNew<TOpgoerelseMomsInStateCO> target = MakeNew<TOpgoerelseMomsInStateCO>();
    // Taken before Assign, so the later comparison shows that the target keeps its own identity
    // and does not take over the source's.
    const QString id = target->ObjectID();
    TChangedProperties view;
    // The view is attached only around Assign, so the names it gathers come from that call. It
    // must be detached before the test ends: it is declared after the target and therefore
    // destroyed first, which would leave the target with a dangling pointer.
    target->AttachView(&view);
    target->Assign(source.get());
    target->DetachView(&view);

    EXPECT_EQ(target->ObjectID(), id);
    EXPECT_EQ(target->fraDato()->AsInteger(), 20240101);
    EXPECT_EQ(target->tilDato()->AsInteger(), 20241231);
    EXPECT_TRUE(view.Names.contains(QStringLiteral("fraDato")));
    EXPECT_TRUE(view.Names.contains(QStringLiteral("tilDato")));
    EXPECT_EQ(target->billedUndertype(), QStringLiteral("MX"));
    EXPECT_EQ(target->opfriskAnfordring(), 64);
    EXPECT_TRUE(target->ignorerAdvarsler());
    // An ASSERT, since a shorter list must stop the test before index 1 is read below.
    ASSERT_EQ(target->momsEnergiBeregninger().size(), 2);
    // Comparing raw pointers proves sharing; an equal but separate copy would fail.
    EXPECT_EQ(target->momsEnergiBeregninger()[1].get(), source->momsEnergiBeregninger()[1].get());

    // The choices sent are the very values the request holds.
    const auto sent = target->GetState();
    EXPECT_EQ(sent->momsEnergiBeregninger()[0].get(), source->momsEnergiBeregninger()[0].get());
    EXPECT_EQ(sent->fraDato(), 20240101);
}

TEST_F(OpgoerelseMomsStateCOTest, TheAnswerHoldsTheServersValuesAndSendsThemBack)
{
    // The test holds on to this value as the reference for the address checks and for the change
    // made at the end.
    const auto value = FromJson<TOutValue>(MomsOut(kToEnergi));
    TNew<TOpgoerelseMomsOutStateCO> out = FromServer<TOpgoerelseMomsOutStateCO>(value);
    // Stops the test if the list is empty, before its first element is read.
    ASSERT_EQ(out->momsTilsvar().size(), 1);
    EXPECT_EQ(out->momsTilsvar()[0].get(), value->momsTilsvar()[0].get());
    EXPECT_EQ(out->momsTekster()[0].get(), value->momsTekster()[0].get());
    EXPECT_EQ(out->statusOplysninger().get(), value->statusOplysninger().get());
    EXPECT_EQ(out->advarsler()[0]->errorCode(), 1791002);
    EXPECT_EQ(out->bundledCallStat(), opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK);

    // The answer goes back as it came, but for the control outcomes and the first error's account, which stay
    // with the server.
    const auto sent = out->GetState();
    EXPECT_EQ(sent->momsTilsvar()[0].get(), value->momsTilsvar()[0].get());
    EXPECT_EQ(sent->notater()[0].get(), value->notater()[0].get());
    EXPECT_TRUE(sent->kontrolUdfald().isEmpty());
    // The expectation starts from the same text the answer was built from, and just the two
    // members that are not sent back are replaced: an empty array and a default-constructed
    // account.
    boost::json::object expected = boost::json::parse(MomsOut(kToEnergi)).as_object();
    expected["kontrolUdfald"] = boost::json::array();
    expected["foersteFejlidentState"]
        = boost::json::parse(Json(std::make_shared<posteringer::TKontoNummer14CifretState>()));
    // Comparing the whole text also catches a lost or altered member that has no check of its own.
    // It must come before the amount is changed below, because the sent state shares those nested
    // values.
    EXPECT_EQ(Json(sent), Wire::CompactText(expected));

    // A change made through the value shows through the object.
    value->momsTilsvar()[0]->momslinier()[1]->setMomsbelob(100.25);
    // 100.25 is exact in binary floating point, so plain equality is enough here.
    EXPECT_EQ(out->momsTilsvar()[0]->momslinier()[1]->momsbelob(), 100.25);
}

TEST_F(OpgoerelseMomsStateCOTest, AssignBetweenAnswersSharesEveryList)
{
    TLoose<TOpgoerelseMomsOutStateCO> source
        = Loaded<TOpgoerelseMomsOutStateCO>(FromJson<TOutValue>(MomsOut(kToEnergi)));
    TNew<TOpgoerelseMomsOutStateCO> target = MakeNew<TOpgoerelseMomsOutStateCO>();
    // The target starts as a new object, so the shared addresses checked below can only have come
    // from this call.
    target->Assign(source.get());
    EXPECT_EQ(target->momsEnergiBeregninger()[1].get(), source->momsEnergiBeregninger()[1].get());
    EXPECT_EQ(target->momsTilsvar()[0].get(), source->momsTilsvar()[0].get());
    EXPECT_EQ(target->sekundaerKonti()[0].get(), source->sekundaerKonti()[0].get());
    EXPECT_EQ(target->primaerSupplerendeOplysninger()[0].get(), source->primaerSupplerendeOplysninger()[0].get());
    EXPECT_EQ(target->meddelelser()[0].get(), source->meddelelser()[0].get());
    EXPECT_EQ(target->statusOplysninger().get(), source->statusOplysninger().get());
    // The status is an enum value, so it is compared by value and not by address.
    EXPECT_EQ(target->bundledCallStat(), opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK);
}

TEST_F(OpgoerelseMomsStateCOTest, AValueWithoutIdChangesOnlyTheId)
{
    // Request and answer go through the same helper, each with a filled-in text, so there are
    // members besides the id that could be seen to change.
    ExpectEmptyIdChangesOnlyTheId<TOpgoerelseMomsInStateCO, TInValue>(MomsIn(kToEnergi));
    ExpectEmptyIdChangesOnlyTheId<TOpgoerelseMomsOutStateCO, TOutValue>(MomsOut(kToEnergi));
}

} // namespace OpgoerelseMomsStateCOTest
