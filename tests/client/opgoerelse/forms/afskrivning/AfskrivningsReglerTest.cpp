// The depreciation dialogs' per-account rules: the access codes and quantity kinds by range and offset,
// the proposed counter-account of a change, and the six-digit date form of quantities.

#include <gtest/gtest.h>

#include "modules/opgoerelse/forms/afskrivning/AfskrivningsRegler.h"

namespace AfskrivningsReglerTest {

using namespace AfskrivningsRegler;

TEST(AfskrivningsReglerTest, TheSpecificationsCodesFollowRangeAndOffset)
{
    struct TCase
    {
        int KontoGrund;
        TFeltAdgang Adgang;
        int Kvantum1;
    };
    // The rows sit on the edges of the ranges: 9600 gives nothing while 9601 right after it has
    // codes in all three fields, and 8999 and 10001 fall outside on either side. A row can have a
    // quantity kind without any access code, as 9639 does.
    const TCase cases[] = {
        {9001, {6, 0, 0}, 1},
        {9006, {1, 0, 0}, 2},
        {9008, {6, 0, 0}, 4},
        {9026, {0, 7, 1}, 3},
        {9040, {0, 2, 1}, 3},
        {9049, {0, 0, 0}, 0},
        {9501, {6, 0, 0}, 1},
        {9536, {0, 1, 1}, 3},
        {9600, {0, 0, 0}, 0},
        {9601, {5, 1, 4}, 2},
        {9602, {4, 0, 0}, 1},
        {9613, {0, 2, 1}, 3},
        {9627, {0, 0, 1}, 3},
        {9630, {0, 4, 1}, 3},
        {9639, {0, 0, 0}, 3},
        {9684, {0, 1, 0}, 3},
        {9999, {0, 0, 0}, 0},
        {8999, {0, 0, 0}, 0},
        {10001, {0, 0, 0}, 0},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(SpecifikationFeltAdgang(c.KontoGrund), c.Adgang) << c.KontoGrund;
        EXPECT_EQ(SpecifikationKvantum1Visning(c.KontoGrund), c.Kvantum1) << c.KontoGrund;
    }
    // The main accounts stand 50 apart, from 9601 to 9951. 9551 fits the same step but lies below
    // the range, and the neighbours 9600 and 9602 show that the offset must match exactly.
    for (const int hoved : {9601, 9651, 9701, 9751, 9801, 9851, 9901, 9951})
        EXPECT_TRUE(ErHovedkontoMedEfterpostering(hoved)) << hoved;
    for (const int ikke : {9551, 9600, 9602, 9001})
        EXPECT_FALSE(ErHovedkontoMedEfterpostering(ikke)) << ikke;
}

TEST(AfskrivningsReglerTest, TheOpeningDialogsCodesAndKinds)
{
    struct TCase
    {
        int KontoGrund;
        TFeltAdgang Adgang;
        int Kvantum1;
        int Kvantum2;
    };
    // The same account can have other codes here than in the specification: 9601 gives {2, 0, 2}
    // here and {5, 1, 4} there. 9639 is the one row with a second quantity, and 9527 gives nothing
    // although it lies among the accounts of the 9500s.
    const TCase cases[] = {
        {9601, {2, 0, 2}, 2, 0},
        {9602, {2, 0, 0}, 1, 0},
        {9612, {0, 0, 0}, 3, 0},
        {9627, {0, 0, 2}, 3, 0},
        {9630, {0, 0, 2}, 3, 0},
        {9639, {2, 2, 0}, 5, 5},
        {9640, {0, 0, 2}, 3, 0},
        {9641, {0, 0, 0}, 0, 0},
        {9527, {0, 0, 0}, 0, 0},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(PrimoFeltAdgang(c.KontoGrund), c.Adgang) << c.KontoGrund;
        EXPECT_EQ(PrimoKvantum1Visning(c.KontoGrund), c.Kvantum1) << c.KontoGrund;
        EXPECT_EQ(PrimoKvantum2Visning(c.KontoGrund), c.Kvantum2) << c.KontoGrund;
    }
    // The objects are the round fifties, with 10000 still included; 9550 is a round fifty too but
    // lies too low.
    for (const int objekt : {9600, 9650, 9950, 10000})
        EXPECT_TRUE(ErAfskrivningsobjekt(objekt)) << objekt;
    for (const int ikke : {9550, 9610, 9601, 0})
        EXPECT_FALSE(ErAfskrivningsobjekt(ikke)) << ikke;
}

TEST(AfskrivningsReglerTest, TheCounterAccountFollowsTheChangedCellsCode)
{
    struct TCase
    {
        int Kode;
        int KontoGrund;
        int Specifikation;
        int Forslag;
        int Modkonto;
    };
    // Codes 3 to 6 find an account in the changed account's own block of fifty, then multiply by
    // 100 and add the specification. Code 4 on 9601 with specification 5 goes to 9639 and gives
    // 963905; code 5 on 9651 goes to 9689 and gives 968900. Code 7 hands back the proposal it was
    // given, while code 2 gives -1 even with a proposal.
    const TCase cases[] = {
        {3, 9628, 0, -1, 961300},
        {4, 9601, 5, -1, 963905},
        {5, 9651, 0, -1, 968900},
        {6, 9001, 2, -1, 904902},
        {7, 9026, 0, 341000, 341000},
        {2, 9613, 0, 341000, -1},
        {1, 9617, 0, -1, -1},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(ForeslaaModkonto(c.Kode, c.KontoGrund, c.Specifikation, c.Forslag), c.Modkonto) << c.Kode;
}

TEST(AfskrivningsReglerTest, DatesAreKeptAsDayMonthAndTwoDigitYear)
{
    struct TCase
    {
        double Tal;
        int Dato;
    };
    // Two-digit years turn between 80 and 81: 10180 is 1 January 2080, with the day's leading zero
    // lost in the number, and 150681 is 15 June 1981. A small fraction is dropped, and 0 stands
    // for no date in both directions.
    const TCase cases[] = {
        {150624, 20240615},
        {150681, 19810615},
        {10180, 20800101},
        {311299, 19991231},
        {150624.4, 20240615},
        {0, 0},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TalTilDato(c.Tal), c.Dato) << c.Tal;
    // Day times 10000 plus month times 100 plus the year's last two digits: 150000 + 600 + 24.
    EXPECT_EQ(DatoTilTal(20240615), 150624);
    EXPECT_EQ(DatoTilTal(19811231), 311281);
    EXPECT_EQ(DatoTilTal(0), 0);
    // 0 passes as the empty date. Otherwise the bounds are 10100, which is 1 January 2000, and
    // 311299; 10099 and 311300 lie just outside them.
    for (const double tal : {0.0, 10100.0, 150624.0, 311299.0})
        EXPECT_TRUE(ErDatoTal(tal)) << tal;
    for (const double tal : {1.0, 10099.0, 311300.0, 5000000.0})
        EXPECT_FALSE(ErDatoTal(tal)) << tal;
}

} // namespace AfskrivningsReglerTest
