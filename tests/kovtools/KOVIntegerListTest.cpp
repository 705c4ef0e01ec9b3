/*
 * Builds a list of ints from literal values, changes it, and compares the whole content as a
 * QList. ListOf fills a list in the given order and Values reads it back through Count and
 * GetItem, so one comparison covers both order and number of items.
 */
#include <vector>

#include <gtest/gtest.h>

#include "kovtools/KOVIntegerList.h"

namespace KOVIntegerListTest {

QList<int> Values(const TKOVIntegerList &List)
{
    QList<int> result;
    for (int i = 0; i < List.Count(); ++i)
        result.append(List.GetItem(i));
    return result;
}

// The caller owns the returned list; the tests put it straight into a unique_ptr.
TKOVIntegerList *ListOf(const std::vector<int> &Values)
{
    auto *list = new TKOVIntegerList;
    for (int v : Values)
        list->Add(v);
    return list;
}

TEST(KOVIntegerListTest, IndexOfFindsTheFirstOccurrence)
{
    struct TCase
    {
        std::vector<int> Items;
        int Value;
        int Expected;
    };
    // 5 stands at 0 and at 2, and the answer must be 0. A missing value and an empty list both
    // give -1.
    const TCase cases[] = {
        {{5, 7, 5}, 5, 0},
        {{5, 7, 5}, 7, 1},
        {{5, 7, 5}, 6, -1},
        {{}, 5, -1},
    };
    for (const TCase &c : cases) {
        std::unique_ptr<TKOVIntegerList> list(ListOf(c.Items));
        EXPECT_EQ(list->IndexOf(c.Value), c.Expected) << c.Value;
    }
}

TEST(KOVIntegerListTest, SortIsAscending)
{
    // A comparison by subtraction would fail here: 3 - (-2147483647) does not fit in 32 bits. The
    // repeated 2 must survive the sort.
    std::unique_ptr<TKOVIntegerList> list(ListOf({3, -1, 2, 2, -2147483647}));
    list->Sort();
    EXPECT_EQ(Values(*list), (QList<int>{-2147483647, -1, 2, 2, 3}));
}

TEST(KOVIntegerListTest, SetItemReplacesAndIndicesAreChecked)
{
    std::unique_ptr<TKOVIntegerList> list(ListOf({1, 2, 3}));
    list->SetItem(1, 20);
    EXPECT_EQ(Values(*list), (QList<int>{1, 20, 3}));
    EXPECT_EQ((*list)[2], 3);

    // Three items make 0 to 2 the valid indices, so 3 is the first one refused.
    EXPECT_THROW(list->GetItem(3), EListError);
    EXPECT_THROW(list->GetItem(-1), EListError);
    EXPECT_THROW(list->SetItem(3, 0), EListError);
    EXPECT_THROW(list->Delete(5), EListError);
    try {
        list->GetItem(7);
    } catch (const EListError &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("List index out of bounds (7)"));
    }
}

// Deleting frees the item (the leak check of the sanitizer build sees a lost one).
TEST(KOVIntegerListTest, DeleteAndClearFreeTheItems)
{
    std::unique_ptr<TKOVIntegerList> list(ListOf({4, 5, 6}));
    list->Delete(0);
    EXPECT_EQ(Values(*list), (QList<int>{5, 6}));
    list->ClearItems();
    EXPECT_EQ(list->Count(), 0);
    // The list must still take items after ClearItems.
    list->Add(9);
    EXPECT_EQ(Values(*list), (QList<int>{9}));
}

} // namespace KOVIntegerListTest
