// The national run definition: its head and its lines travel as they came, an empty run date as 0, and
// a new line is an if-line with nothing else set.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"

namespace LandslogStateCOTest {

using namespace statecotests;
using namespace supplerendeoplysninger;

// Each test sends JSON through a state into a client object and back to JSON, and compares whole
// strings, so key order and number format count as much as the values. The head is tried filled,
// with every field zero or empty, and newly made; the line is tried newly made and then loaded.
// Loaded objects start from a text, while new ones show what the constructor alone sets.
TEST(LandslogStateCO, TheHeadTravelsBackAsItCame)
{
    const std::string cases[] = {
        R"({"id":"l1","ajourfoertDato":20250102,"ajourfoertInitialer":"LA","anvendt":true,"hvisProcedure":2,)"
        R"("koerselsdato":20250301,"refNr":100200,"skatDriftKode":"S","sumPrProdgren":false,"sumPrSted":true,)"
        R"("aarFra":2024,"aarTil":2025,"refTekst":"Salg af jord ø"})",
        R"({"id":"l2","ajourfoertDato":0,"ajourfoertInitialer":"","anvendt":false,"hvisProcedure":0,)"
        R"("koerselsdato":0,"refNr":0,"skatDriftKode":"","sumPrProdgren":false,"sumPrSted":false,)"
        R"("aarFra":0,"aarTil":0,"refTekst":""})",
    };
    for (const auto &text : cases) {
        // A failure prints the JSON of the case, since both cases run through the same two lines.
        SCOPED_TRACE(text);
        TLoose<TLandslogStateCO> landslog = Loaded<TLandslogStateCO>(FromJson<TLandslogState>(text));
        EXPECT_EQ(Saved<TLandslogState>(landslog.get()), text);
    }

    // A head made here has never seen a state, so its empty date comes from the object itself; it
    // must still be written as the number 0 and not be left out.
    TNew<TLandslogStateCO> ny = MakeNew<TLandslogStateCO>();
    EXPECT_TRUE(ny->koerselsdato()->IsEmpty());
    EXPECT_NE(Saved<TLandslogState>(ny.get()).find(R"("koerselsdato":0,)"), std::string::npos);
}

TEST(LandsloglinieStateCO, ANewLineIsAnIfLine)
{
    TNew<TLandsloglinieStateCO> linie = MakeNew<TLandsloglinieStateCO>();
    EXPECT_EQ(linie->hvisSaa(), QStringLiteral("H"));
    // The id is made for the new object and differs from run to run, so it is spliced in from the
    // object; the rest is fixed, with "H" as the one value that is neither empty nor 0.
    EXPECT_EQ(Saved<TLandsloglinieState>(linie.get()),
        R"({"id":")" + linie->ObjectID().toStdString()
            + R"(","feltnavn":"","felttype":"","filtertal":"","fra":0,"fraSpec":0,"hvisSaa":"H","lbnr":0,)"
              R"("personkode":"","til":0,"tilSpec":0,"vendfortegn":"","virksomhedkode":""})");

    // "S" differs from the "H" of a new line, so a load that left the default standing would show.
    // The single blank in vendfortegn must come back untrimmed.
    const std::string text = R"({"id":"ll1","feltnavn":"BEL","felttype":"SUP","filtertal":"-","fra":1000,)"
                             R"("fraSpec":0,"hvisSaa":"S","lbnr":3,"personkode":"2","til":1999,"tilSpec":99,)"
                             R"("vendfortegn":" ","virksomhedkode":"1"})";
    TLoose<TLandsloglinieStateCO> loaded = Loaded<TLandsloglinieStateCO>(FromJson<TLandsloglinieState>(text));
    EXPECT_EQ(loaded->hvisSaa(), QStringLiteral("S"));
    EXPECT_EQ(Saved<TLandsloglinieState>(loaded.get()), text);
}

} // namespace LandslogStateCOTest
