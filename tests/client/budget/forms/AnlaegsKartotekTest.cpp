// The asset register's business-type texts: the grid's short text of every value, an unknown one shown as the
// first, and the combo box's long texts in value order.

#include <gtest/gtest.h>

#include "modules/budget/forms/frameAnlaegsKartotek.h"

namespace AnlaegsKartotekTest {

TEST(AnlaegsKartotekTest, BusinessTypesHaveTheirShortTextsAndAnUnknownValueShowsTheFirst)
{
    const std::pair<int, const char *> cases[] = {
        {0, "Anden virk 1"},
        {3, "Anden virk 4"},
        {6, "Anden virk 7"},
        {7, "Udlejning"},
        {8, "Anden virk 1"},
        {-1, "Anden virk 1"},
        {-2147483647, "Anden virk 1"},
    };
    for (const auto &[vaerdi, tekst] : cases)
        EXPECT_EQ(TfmAnlaegsKartotek::ErhvervsTypeKortTekst(vaerdi), QString::fromUtf8(tekst)) << vaerdi;

    const QStringList typer = TfmAnlaegsKartotek::ErhvervsTyper();
    ASSERT_EQ(typer.size(), 8);
    EXPECT_EQ(typer.at(0), QStringLiteral("Anden virksomhed 1"));
    EXPECT_EQ(typer.at(6), QStringLiteral("Anden virksomhed 7"));
    EXPECT_EQ(typer.at(7), QStringLiteral("Udlejning"));
}

} // namespace AnlaegsKartotekTest
