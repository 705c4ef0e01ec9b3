// The analysis numbers: their names, their kind of column contents and the division code of each range.

#include <gtest/gtest.h>

#include "modules/opgoerelse/controlclasses/AnalyseUtilController.h"

namespace AnalyseUtilControllerTest {

// Runs one table of analysis numbers through the controller's static lookups, so that name, kind
// letter, kind text and the three yes/no answers must agree for each number. A number without a
// name can still have a kind: 19 and 39 give an empty name but 'P' and 'S', while 9 and 20 give a
// blank kind as well.
TEST(AnalyseUtilController, EachNumberHasItsNameKindAndDivisionCode)
{
    const struct
    {
        int Nr;
        const char *Navn;
        char Art;
        const char *ArtTekst;
    } cases[] = {
        {9, "", ' ', ""},
        {10, "Fordel via Aktivitet", 'P', "Produktionsgrene"},
        {11, "Fordel via DG", 'P', "Produktionsgrene"},
        {12, "Fordel via DG 2", 'P', "Produktionsgrene"},
        {13, "Fordel DB", 'P', "Produktionsgrene"},
        {19, "", 'P', "Produktionsgrene"},
        {20, "", ' ', ""},
        {30, "Fordel via Steder", 'S', "Steder"},
        {39, "", 'S', "Steder"},
        {40, "Fremskrivning", ' ', ""},
        {50, "Følsomhed", ' ', ""},
        {51, "Mål og potentiale", ' ', ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Nr);
        EXPECT_EQ(TAnalyseUtilController::AnalyseNavn(c.Nr), QString::fromUtf8(c.Navn));
        EXPECT_EQ(TAnalyseUtilController::Fordelingsart(c.Nr), QLatin1Char(c.Art));
        EXPECT_EQ(TAnalyseUtilController::FordelingsartTekst(c.Nr), QString::fromUtf8(c.ArtTekst));
        // The three flags follow from the letter: 30 has 'S', so ErSteder and HarKolonneindhold
        // are true and ErProduktionsgrene is false.
        EXPECT_EQ(TAnalyseUtilController::ErProduktionsgrene(c.Nr), c.Art == 'P');
        EXPECT_EQ(TAnalyseUtilController::ErSteder(c.Nr), c.Art == 'S');
        EXPECT_EQ(TAnalyseUtilController::HarKolonneindhold(c.Nr), c.Art != ' ');
    }
}

} // namespace AnalyseUtilControllerTest
