// Moving dates and periods by whole years, and the month texts of integer dates.

#include <gtest/gtest.h>

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/supplerendeoplysninger/controlclasses/DatoAritmetik.h"

namespace DatoAritmetikTest {

// Lets the cases be written as plain numbers in the form yyyymmdd. LaegAarTil changes the date it
// is given through the pointer, so the result is read from the same object.
int Moved(int Dato, int Aar)
{
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    TDatoAritmetik::LaegAarTil(&dato, Aar);
    return dato.AsInteger();
}

TEST(DatoAritmetik, TheLastDayOfFebruaryStaysTheLastDay)
{
    // The year step may be negative. From 20210228 one year back gives 20200229, because the last
    // day of February stays the last; 20240228 is not the last day of its month and keeps the 28.
    const struct
    {
        int Dato, Aar, Ventet;
    } cases[] = {
        {20240229, 1, 20250228},
        {20230228, 1, 20240229},
        // Not the last day of its February.
        {20240228, 1, 20250228},
        {20210228, -1, 20200229},
        {20200229, -4, 20160229},
        {20200301, -1, 20190301},
        {20241231, -2, 20221231},
        // Nothing to move.
        {0, 1, 0},
    };
    for (const auto &c : cases) {
        // Adds the start date to a failure message, since all cases share one check.
        SCOPED_TRACE(c.Dato);
        EXPECT_EQ(Moved(c.Dato, c.Aar), c.Ventet);
    }
}

TEST(DatoAritmetik, APeriodMovesBackYearByYear)
{
    RegisterGenerelClasses();
    auto *periode = CreateNew<TPeriodeStateCO>();
    periode->fraDato()->SetAsInteger(20200301);
    periode->tilDato()->SetAsInteger(20210228);
    // Both ends move in place, so the next call continues from this result.
    TDatoAritmetik::TraekAarFraPeriode(periode, 1);
    EXPECT_EQ(periode->fraDato()->AsInteger(), 20190301);
    EXPECT_EQ(periode->tilDato()->AsInteger(), 20200229);
    TDatoAritmetik::TraekAarFraPeriode(periode, 1);
    EXPECT_EQ(periode->fraDato()->AsInteger(), 20180301);
    EXPECT_EQ(periode->tilDato()->AsInteger(), 20190228);
    // Two years forward undo the two steps back, through the leap year: 20190228 becomes 20210228.
    TDatoAritmetik::LaegAarTilPeriode(periode, 2);
    EXPECT_EQ(periode->tilDato()->AsInteger(), 20210228);
    periode->Free();
}

TEST(DatoAritmetik, MonthTexts)
{
    // Months outside 1 to 12 give an empty text.
    EXPECT_EQ(TDatoAritmetik::MaanedNavn(0), QString());
    EXPECT_EQ(TDatoAritmetik::MaanedNavn(13), QString());
    EXPECT_EQ(TDatoAritmetik::MaanedNavn(10), QStringLiteral("Okt"));
    EXPECT_EQ(TDatoAritmetik::DatoTilMaanedAar(20240515), QStringLiteral("Maj 2024"));
}

} // namespace DatoAritmetikTest
