/*
 * Runs name pairs through the case-insensitive equality and hash functors, which must agree with
 * each other for a hash container to find a name written in another case.
 */
#include <QString>

#include <gtest/gtest.h>

#include "platform/StringHash.h"

namespace StringHashTest {

TEST(CaseInsensitiveNames, EqualWhereOnlyTheCaseOfLettersDiffersAndHashAlike)
{
    const struct
    {
        const char *A;
        const char *B;
        bool Equal;
    } cases[] = {
        {"Beloeb", "Beloeb", true},
        {"Beloeb", "BELOEB", true},
        {"objectID", "ObjectId", true},
        {"", "", true},
        {"Beloeb", "Beloeg", false},
        {"Beloeb", "Beloe", false},
        {"Konto.Navn", "Konto_Navn", false},
    };
    for (const auto &c : cases) {
        const QString a = QString::fromUtf8(c.A), b = QString::fromUtf8(c.B);
        EXPECT_EQ(TCaseInsensitiveEqual{}(a, b), c.Equal) << c.A << " / " << c.B;
        // Unequal names may share a hash, so nothing is asked of theirs.
        if (c.Equal) {
            EXPECT_EQ(TCaseInsensitiveHash{}(a), TCaseInsensitiveHash{}(b)) << c.A << " / " << c.B;
        }
    }
}

} // namespace StringHashTest
