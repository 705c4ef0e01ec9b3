// The values of the supplementary information travel with their keys in declaration order, enumerations as
// {"value": n} objects, characters as one-character texts and the server's null values unchanged.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/supplerendeoplysninger/SupplerendeoplysningerTestValues.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"

namespace SupplerendeOplysningerValuesTest {

using namespace statecotests;
using namespace supplerendeoplysninger;

// Each value read from its wire text writes exactly that text again.
TEST(SupplerendeOplysningerValues, EachValueTravelsInDeclarationOrder)
{
    // The seven value types have no common type to loop over, so each row brings a function that
    // names its own type. The lambdas capture nothing, which is what lets them convert to the
    // plain function pointer.
    const struct
    {
        std::string (*RoundTrip)(const std::string &);
        // The text is both input and expected output, so it must name the members in declaration
        // order and leave none out: a missing member would be written with its default and break
        // the equality.
        std::string Text;
    } cases[] = {
        {[](const std::string &T) { return Json(FromJson<TSupplerendeOplysningerParamState>(T)); },
            R"({"id":"p1","datoPrimo":20250101,"datoUltimo":20251231,"dialogBetegnelse":{"value":45},)"
            R"("kredsNummer":4,"niveau":{"value":2},"sted":3,"systemNummer":5001,"visAlle":true,)"
            R"("sorterJfDatatilknyt":false,"opgorelseUndertype":"S"})"},
        {[](const std::string &T) { return Json(FromJson<TSupplerendeOplysningState>(T)); },
            R"({"id":"s1","boolskOplysning":false,"datoOplysning":20250630,"datoSlut":0,"datoStart":20250101,)"
            R"("numeriskOplysning":1234.5,"oplysningNiv":{"value":5},"oplysningLaast":true,)"
            R"("oplysningsType":{"value":4},"isOplTilgaengelig":true,"periodeSpecifik":false,"produktionsGren":12,)"
            R"("sted":1,"referenceNummer":100200,"refGrpNr":3,"sorteringsGruppe":7,"tekst":"Dato for salg",)"
            R"("tekstNiv":{"value":1},"tekstLaast":false,"ajourfoertDato":20250702,"ajourfoertInitialer":"ABC",)"
            R"("referenceLbnr":2,"billedKode":"AS"})"},
        {[](const std::string &T) { return Json(FromJson<TSupplerendeOplysningBatch>(T)); },
            R"({"id":"b1","reserveret":0})"},
        {[](const std::string &T) { return Json(FromJson<TLandslogState>(T)); },
            R"({"id":"l1","ajourfoertDato":20250102,"ajourfoertInitialer":"LA","anvendt":true,"hvisProcedure":2,)"
            R"("koerselsdato":0,"refNr":100200,"skatDriftKode":"S","sumPrProdgren":false,"sumPrSted":true,)"
            R"("aarFra":2024,"aarTil":2025,"refTekst":"Salg af jord"})"},
        {[](const std::string &T) { return Json(FromJson<TLandsloglinieState>(T)); },
            R"({"id":"ll1","feltnavn":"BEL","felttype":"SUP","filtertal":"-","fra":1000,"fraSpec":0,"hvisSaa":"S",)"
            R"("lbnr":3,"personkode":"","til":1999,"tilSpec":99,"vendfortegn":"V","virksomhedkode":"2"})"},
        {[](const std::string &T) { return Json(FromJson<TLandSupplerendeOplysningState>(T)); },
            R"({"id":"n1","billedKode":"AS","referenceNummer":100200,"referenceTekst":"Salg","indhold":123456789012,)"
            R"("datoKode":"P","gyldighedFraDato":20250101,"gyldighedTilDato":20251231,"sted":0,"produktionsgren":4,)"
            R"("ajourfoertDato":20250103,"ajourfoertInitialer":"LA","tekstType":"F","sorteringsGruppeLand":10,)"
            R"("laasIndberetningLand":"J","tomRaekke":false,"indholdAflusningsKode":1,"indholdDecimalKode":2})"},
        {[](const std::string &T) { return Json(FromJson<TMasterState>(T)); },
            supplerendeoplysningertest::MasterMedNullGraenser},
    };
    for (const auto &c : cases) {
        // The trace prints the row's text on failure, which is the only thing that tells the rows
        // apart.
        SCOPED_TRACE(c.Text);
        // Exact text equality also guards the number types. The indhold value 123456789012 does
        // not fit in 32 bits, and numeriskOplysning 1234.5 would lose its fraction as an integer.
        EXPECT_EQ(c.RoundTrip(c.Text), c.Text);
    }
}

// A round trip would still succeed if a number were tied to the wrong enumerator, so this test
// reads members through their getters and compares them with named values.
TEST(SupplerendeOplysningerValues, TheMembersReadAsTheirTypes)
{
    // The text gives just the two members of interest; reading accepts a value whose other keys,
    // even the id, are absent. The numbers 32 and 5 must read as FRA_ST_M_REF and INDTASTET.
    const auto param
        = FromJson<TSupplerendeOplysningerParamState>(R"({"dialogBetegnelse":{"value":32},"niveau":{"value":5}})");
    EXPECT_EQ(param->dialogBetegnelse(), SupplOplDialogbetegnelse::FRA_ST_M_REF);
    EXPECT_EQ(param->niveau(), SupplOplNiveau::INDTASTET);

    // The bound -2147483647 is one above the smallest 32-bit integer, so it fits an int and must
    // arrive as that number, not as 0 or as a missing value.
    const auto master = FromJson<TMasterState>(R"({"minVaerdi":-2147483647,"datoKode":"J"})");
    EXPECT_EQ(master->minVaerdi(), -2147483647);
    // The one-character text "J" is read as a QChar, not as a string.
    EXPECT_EQ(master->datoKode(), QChar(u'J'));

    // An item without a date sends 0.
    EXPECT_NE(
        Json(std::make_shared<TSupplerendeOplysningState>()).find(R"("boolskOplysning":false,"datoOplysning":0,)"),
        std::string::npos);
}

} // namespace SupplerendeOplysningerValuesTest
