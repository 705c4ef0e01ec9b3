// The interval list of the collective production branches: which intervals merge and in which order
// they come out.

#include <utility>
#include <vector>

#include <QList>

#include <gtest/gtest.h>

#include "modules/kontoplan/forms/kontoplan/IntervalListe.h"

namespace IntervalListeTest {

using TPar = std::pair<int, int>;

// Fills a TIntervalList with Tilfoej and reads the result as two parallel lists, FraTal and
// TilTal, or by index through Fra and Til. Both ends belong to an interval. Merging waits until
// the numbers are read, which is why Normaliseret is checked before and after.
TEST(IntervalListeTest, OverlappingIntervalsMergeAndTouchingOnesStayApart)
{
    // The result is not sorted. In the chained row 1-5 and 4-21 give 1-21, which now overlaps
    // 20-30 and ends as 1-30.
    const struct
    {
        const char *Navn;
        std::vector<TPar> Ind;
        QList<int> Fra;
        QList<int> Til;
    } tilfaelde[] = {
        {"an overlap merges", {{1, 5}, {3, 8}, {10, 12}}, {1, 10}, {8, 12}},
        {"touching stays apart", {{1, 5}, {6, 9}}, {1, 6}, {5, 9}},
        {"one number in common", {{1, 5}, {5, 9}}, {1}, {9}},
        {"the merged takes the later place", {{10, 12}, {1, 5}, {3, 8}}, {10, 1}, {12, 8}},
        {"a merge that makes a new overlap", {{20, 30}, {1, 5}, {4, 21}}, {1}, {30}},
        {"contained", {{100, 199}, {120, 130}, {100, 100}}, {100}, {199}},
        {"the same interval twice", {{7, 7}, {7, 7}}, {7}, {7}},
        {"empty", {}, {}, {}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        TIntervalList liste;
        for (const TPar &p : t.Ind)
            liste.Tilfoej(p.first, p.second);
        // Must come before the first read, which normalises the list.
        EXPECT_EQ(liste.Normaliseret(), t.Ind.size() == 0);
        EXPECT_EQ(liste.FraTal(), t.Fra);
        EXPECT_EQ(liste.TilTal(), t.Til);
        EXPECT_TRUE(liste.Normaliseret());
        // Stops here on a wrong count, since the loop indexes the expected lists.
        ASSERT_EQ(liste.Antal(), t.Fra.size());
        for (int i = 0; i < liste.Antal(); ++i)
            EXPECT_EQ(TPar(liste.Fra(i), liste.Til(i)), TPar(t.Fra[i], t.Til[i]));
    }
}

TEST(IntervalListeTest, ClearingEmptiesAndCountsAsNormalised)
{
    TIntervalList liste;
    liste.Tilfoej(1, 2);
    liste.Ryd();
    EXPECT_EQ(liste.Antal(), 0);
    EXPECT_TRUE(liste.Normaliseret());
}

} // namespace IntervalListeTest
