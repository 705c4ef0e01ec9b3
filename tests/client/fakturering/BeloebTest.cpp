// Rounding of amounts: half away from zero, the tolerance below the half for 0 to 8 decimals, the plain
// rounding outside them, and the failures.

#include <gtest/gtest.h>

#include "modules/fakturering/businessclasses/Beloeb.h"

namespace BeloebTest {

// Navn is streamed into the assertion, so a failing row names itself. Decimaler may be negative,
// which rounds to tens or hundreds.
struct TAfrundCase
{
    const char *Navn;
    int Decimaler;
    double Beloeb;
    double Forventet;
};

const TAfrundCase kAfrundCases[] = {
    {"a half goes up", 0, 2.5, 3},
    {"a negative half goes down", 0, -2.5, -3},
    {"under the half goes down", 2, 1.234, 1.23},
    {"a half that a double holds just under it", 2, 1.005, 1.01},
    {"the same negative", 2, -1.005, -1.01},
    {"another such half", 2, 2.675, 2.68},
    {"within the tolerance under the half", 2, 0.004999999999, 0.01},
    {"beyond the tolerance under the half", 2, 1.234999999, 1.23},
    {"just within the tolerance, no decimals", 0, 0.4999999991, 1},
    {"just beyond it", 0, 0.4999999989, 0},
    {"eight decimals", 8, 0.123456785, 0.12345679},
    {"zero", 2, 0, 0},
    {"a small negative amount to zero", 2, -0.004, 0},
    {"an amount without fraction stays", 2, 1e17, 1e17},
    {"tens", -1, 1234.5, 1230},
    {"hundreds, half up", -2, 1250, 1300},
    {"negative tens, half down", -1, -15, -20},
    {"nine decimals round plainly", 9, 2.0000000006, 2.000000001},
};

TEST(Beloeb, RoundsHalfAwayFromZero)
{
    for (const TAfrundCase &c : kAfrundCases)
        EXPECT_DOUBLE_EQ(TBeloeb::Afrund(c.Decimaler, c.Beloeb), c.Forventet) << c.Navn;
}

TEST(Beloeb, TheNumberOfDecimalsOfThePositiveRoundingIsChecked)
{
    // Returns an empty text when nothing is thrown, so a missing exception fails the comparison
    // below instead of passing unnoticed.
    const auto besked = [](int Decimaler) {
        try {
            TBeloeb::AfrundPositiv(Decimaler, 1);
        } catch (const Exception &E) {
            return E.Message();
        }
        return QString();
    };
    EXPECT_EQ(besked(-1), QString::fromUtf8("Antal decimaler må ikke være negativ. (modtaget:-1"));
    EXPECT_EQ(besked(9), QString::fromUtf8("Antal decimaler må ikke være større end 8. (modtaget: 9"));
    EXPECT_DOUBLE_EQ(TBeloeb::AfrundPositiv(8, 1.000000005), 1.00000001);
    EXPECT_DOUBLE_EQ(TBeloeb::AfrundPositiv(0, 7.5), 8);
}

TEST(Beloeb, AnAmountBeyondTheRangeOfItsScaleFails)
{
    // Scaled, these are 1e21 and -1e20, outside the signed 64-bit range of about 9.22e18. The last
    // amount scales to 1e18, which fits and comes back unchanged.
    EXPECT_THROW(TBeloeb::Afrund(9, 1e12), EInvalidOp);
    EXPECT_THROW(TBeloeb::Afrund(12, -1e8), EInvalidOp);
    EXPECT_DOUBLE_EQ(TBeloeb::Afrund(9, 1e9), 1e9);
}

} // namespace BeloebTest
