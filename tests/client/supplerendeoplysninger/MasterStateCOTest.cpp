// The master definition keeps the server's null bounds and its entered-flags exactly as they came.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/supplerendeoplysninger/SupplerendeoplysningerTestValues.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"

namespace MasterStateCOTest {

using namespace statecotests;
using namespace supplerendeoplysninger;

// Both texts go from JSON through the state into the client object and back, and must match
// character for character. The first is a shared constant with null bounds; the second has real
// bounds, among them an entered 0 and a negative minimum. The first is then loaded again to read
// single fields, because a text that travels back unchanged does not show what the object holds in
// between.
TEST(MasterStateCO, TheNullBoundsAndFlagsTravelBackAsTheyCame)
{
    const std::string cases[] = {
        supplerendeoplysningertest::MasterMedNullGraenser,
        R"({"id":"m2","referenceNummer":7,"billedKodeEjd":"","billedKodeKrs":"","billedKodeLand":"",)"
        R"("datoKode":"P","referenceTekst":"","tekstType":"F","gemKode":"N","aflusningsKode":9,)"
        R"("maxVaerdi":0,"maxVaerdiIndtastet":"J","minVaerdi":-500,"minVaerdiIndtastet":"J",)"
        R"("decimalAntal":2,"decimalAntalIndtastet":"J","arkiveringsKode":0,)"
        R"("arkiveringsKodeIndtastet":" ","sorteringsGruppeEjd":0,"sorteringsGruppeKrs":0,)"
        R"("sorteringsGruppeLand":0,"laasIndberetningLand":"N","laasIndberetningKrs":"N",)"
        R"("laasIndberetningEjd":"J","parameterKode":" ","sletKode":"J","kodProdLandbrug":0,)"
        R"("kodProdForretning":0,"ajourfoertDato":0,"ajourfoertInitialer":""})",
    };
    for (const auto &text : cases) {
        SCOPED_TRACE(text);
        TLoose<TMasterStateCO> master = Loaded<TMasterStateCO>(FromJson<TMasterState>(text));
        EXPECT_EQ(Saved<TMasterState>(master.get()), text);
    }

    // These values belong to the shared constant, so a change there must be followed here. The
    // null bound is held as -2147483647, one above the least 32-bit integer, and is kept as a
    // plain number beside its flag.
    TLoose<TMasterStateCO> master = Loaded<TMasterStateCO>(FromJson<TMasterState>(cases[0]));
    EXPECT_EQ(master->maxVaerdi(), -2147483647);
    // The flag is a single character, and a blank is its value for a bound that was not entered;
    // the second case has "J" with maxVaerdi 0, so a zero bound and no bound stay apart.
    EXPECT_EQ(master->maxVaerdiIndtastet(), QChar(u' '));
    EXPECT_EQ(master->ajourfoertDato()->AsInteger(), 20250104);
}

} // namespace MasterStateCOTest
