#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "kovtools/KOVIdIndex.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVIdIndexTest {

// Nodes with ids and registration order, owned by the fixture; the index only points at them.
class KOVIdIndexTest : public ::testing::Test
{
protected:
    TKOVObjectNode *Node(const QString &Id)
    {
        auto &node = FNodes.emplace_back(std::make_unique<TKOVObjectNode>());
        node->Id = Id;
        node->Sequence = FNodes.size();
        return node.get();
    }

    std::vector<std::unique_ptr<TKOVObjectNode>> FNodes;
    TKOVIdIndex FIndex;
};

TEST_F(KOVIdIndexTest, OfTheNodesUnderOneIdTheFirstRegisteredIsFound)
{
    TKOVObjectNode *first = Node(QStringLiteral("K1"));
    TKOVObjectNode *second = Node(QStringLiteral("K1"));
    TKOVObjectNode *other = Node(QStringLiteral("k1"));
    FIndex.Insert(second);
    FIndex.Insert(other);
    FIndex.Insert(first);
    EXPECT_EQ(FIndex.Find(QStringLiteral("K1")), first);
    EXPECT_EQ(FIndex.Find(QStringLiteral("k1")), other) << "ids are told apart by case";
    FIndex.Remove(first);
    EXPECT_EQ(FIndex.Find(QStringLiteral("K1")), second);
    FIndex.Remove(first);
    EXPECT_EQ(FIndex.size(), 2u) << "a node not in the index is removed once only";
    EXPECT_EQ(FIndex.Find(QStringLiteral("K2")), nullptr);
}

// A table grown for many nodes and emptied takes nodes again as a new one.
TEST_F(KOVIdIndexTest, AnEmptiedTableIsUsedAgain)
{
    std::vector<TKOVObjectNode *> nodes;
    for (int i = 0; i < 1000; ++i) {
        nodes.push_back(Node(QStringLiteral("K%1").arg(i)));
        FIndex.Insert(nodes.back());
    }
    for (TKOVObjectNode *node : nodes)
        FIndex.Remove(node);
    EXPECT_EQ(FIndex.size(), 0u);
    EXPECT_EQ(FIndex.Find(QStringLiteral("K1")), nullptr);
    EXPECT_EQ(FIndex.begin(), FIndex.end());
    FIndex.Remove(nodes.front());
    FIndex.Prefetch(QStringLiteral("K1"));
    TKOVObjectNode *again = Node(QStringLiteral("K1"));
    FIndex.Insert(again);
    EXPECT_EQ(FIndex.Find(QStringLiteral("K1")), again);
    EXPECT_EQ(FIndex.size(), 1u);
}

// Inserts and removals in a random order, checked against a plain map: what the backward shift of a
// removal moves must stay findable. A few nodes in the smallest table make runs that wrap at its end
// common; many make the table grow.
TEST_F(KOVIdIndexTest, EveryNodeStaysFindableThroughInsertsAndRemovals)
{
    std::mt19937 random(27);
    std::multimap<QString, TKOVObjectNode *> model;
    std::vector<TKOVObjectNode *> in;
    const auto check = [&](int Step) {
        ASSERT_EQ(FIndex.size(), model.size());
        for (auto it = model.begin(); it != model.end(); it = model.upper_bound(it->first)) {
            TKOVObjectNode *first = it->second;
            for (auto same = it; same != model.end() && same->first == it->first; ++same)
                if (same->second->Sequence < first->Sequence)
                    first = same->second;
            ASSERT_EQ(FIndex.Find(it->first), first) << it->first.toStdString() << " at step " << Step;
        }
    };
    struct TPhase
    {
        std::size_t MostNodes;
        unsigned Ids; // few enough that some are held by several nodes
        int CheckEvery;
    };
    for (const TPhase &phase : {TPhase{7, 12, 1}, TPhase{3000, 2000, 499}}) {
        for (int step = 0; step < 20000; ++step) {
            if (in.empty() || (in.size() < phase.MostNodes && random() % 2 == 0)) {
                TKOVObjectNode *node = Node(QStringLiteral("K%1").arg(random() % phase.Ids));
                FIndex.Insert(node);
                model.emplace(node->Id, node);
                in.push_back(node);
            } else {
                const std::size_t at = random() % in.size();
                TKOVObjectNode *node = in[at];
                in.erase(in.begin() + std::ptrdiff_t(at));
                FIndex.Remove(node);
                model.erase(
                    std::find_if(model.begin(), model.end(), [node](const auto &E) { return E.second == node; }));
            }
            if (step % phase.CheckEvery == 0) {
                ASSERT_NO_FATAL_FAILURE(check(step));
            }
        }
    }
    std::set<TKOVObjectNode *> visited;
    for (TKOVObjectNode *node : FIndex)
        EXPECT_TRUE(visited.insert(node).second) << "visited twice";
    EXPECT_EQ(visited, std::set<TKOVObjectNode *>(in.begin(), in.end()));
}

} // namespace KOVIdIndexTest
