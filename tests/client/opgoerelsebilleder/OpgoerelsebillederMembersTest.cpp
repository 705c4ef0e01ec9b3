// Every generated member of the module's client objects travels unchanged.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVDate.h"

namespace OpgoerelsebillederMembersTest {

TEST(OpgoerelsebillederMembers, EveryMemberTravels)
{
    // The classes come from the module's own table together with its count, so the test names none
    // of them itself.
    statecotests::ExpectMembersTravel(opgoerelsebilleder::ClientClasses, opgoerelsebilleder::ClientClassCount);
}

// The server's null values reach the movement line, the valuation and the production-branch value as they
// came, and go back so; the BBR number of a valuation stays with the server.
TEST(OpgoerelsebillederMembers, TheReadOnlyValuesKeepTheServersNulls)
{
    using namespace statecotests;
    // Each row drives its class through base types alone: the wire type builds the state and the
    // class creates the object. Shown is text, and Qt writes -1e125 as -1e+125 when the property
    // is turned into a string.
    const struct
    {
        const TKOVClass *Class;
        const TWireType *Type;
        std::string Value, Property, Shown;
    } cases[] = {
        {TBevUltimoAfskStateCO::StaticClass(), &opgoerelsebilleder::TBevUltimoAfskState::WireType,
            R"({"id":"b1","sekvens":-2147483647,"ultimo":"1.234,50"})", "sekvens", "-2147483647"},
        {TBbrVurderingStateCO::StaticClass(), &opgoerelsebilleder::TBbrVurderingState::WireType,
            R"({"id":"v1","bbrnummer":4,"ejendomsvaerdi":-1e125})", "ejendomsvaerdi", "-1e+125"},
        {TProdgreneResultatValueStateCO::StaticClass(), &opgoerelsebilleder::TProdgreneResultatValueState::WireType,
            R"({"id":"p1","value":-1e125})", "value", "-1e+125"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Value);
        const std::shared_ptr<TValueState> value = MembersFromJson(*c.Type, boost::json::parse(c.Value).as_object());
        // The cast demands that each class in the table descends from TQ27CorbaObject.
        TLoose<TQ27CorbaObject> obj(static_cast<TQ27CorbaObject *>(c.Class->Create()));
        obj->SetTracking(false);
        Load(obj.get(), value);
        EXPECT_EQ(obj->GetPropertyByName(QString::fromStdString(c.Property)).toString().toStdString(), c.Shown);
    }

    TLoose<TBbrVurderingStateCO> vurdering = Loaded<TBbrVurderingStateCO>(
        FromJson<opgoerelsebilleder::TBbrVurderingState>(R"({"id":"v1","bbrnummer":4,"ejendomsvaerdi":-1e125})"));
    const auto sendt = vurdering->GetState();
    // The 4 is not kept in the client object, so the state built from it has 0 there, while the
    // null float below goes back as null and not as 0.
    EXPECT_EQ(sendt->bbrnummer(), 0);
    EXPECT_EQ(sendt->ejendomsvaerdi(), TQ27CorbaObject::NullFloat);
    // The JSON has no vurderingsDato, and a date that is left out must read as empty.
    EXPECT_TRUE(vurdering->vurderingsDato()->IsEmpty());
}

} // namespace OpgoerelsebillederMembersTest
