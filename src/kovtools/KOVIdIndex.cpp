#include "kovtools/KOVIdIndex.h"

#include "kovtools/KOVTaskBroker.h"

namespace {

constexpr std::size_t kFirstCapacity = 16;

} // namespace

TKOVIdIndex::TIterator::TIterator(const TKOVIdIndex *Index, std::size_t Slot)
    : FIndex(Index)
    , FSlot(Slot)
{
    SkipEmpty();
}

TKOVObjectNode *TKOVIdIndex::TIterator::operator*() const
{
    return FIndex->FSlots[FSlot].Node;
}

TKOVIdIndex::TIterator &TKOVIdIndex::TIterator::operator++()
{
    ++FSlot;
    SkipEmpty();
    return *this;
}

void TKOVIdIndex::TIterator::SkipEmpty()
{
    while (FSlot < FIndex->FCapacity && !FIndex->FSlots[FSlot].Node)
        ++FSlot;
}

TKOVIdIndex::TKOVIdIndex() = default;

TKOVIdIndex::~TKOVIdIndex() = default;

void TKOVIdIndex::Insert(TKOVObjectNode *Node)
{
    // Grown before it is half full, so that the runs of taken slots stay short.
    if ((FCount + 1) * 2 > FCapacity)
        Grow();
    Place({HashOf(Node->Id), Node});
    ++FCount;
}

void TKOVIdIndex::Place(const TSlot &Slot)
{
    const std::size_t mask = FCapacity - 1;
    std::size_t i = Slot.Hash & mask;
    while (FSlots[i].Node)
        i = (i + 1) & mask;
    FSlots[i] = Slot;
}

void TKOVIdIndex::Grow()
{
    const std::size_t oldCapacity = FCapacity;
    std::unique_ptr<TSlot[]> old = std::move(FSlots);
    FCapacity = oldCapacity ? oldCapacity * 2 : kFirstCapacity;
    FSlots = std::make_unique<TSlot[]>(FCapacity);
    for (std::size_t i = 0; i < oldCapacity; ++i)
        if (old[i].Node)
            Place(old[i]);
}

void TKOVIdIndex::Remove(TKOVObjectNode *Node)
{
    if (FCount == 0)
        return;
    const std::size_t mask = FCapacity - 1;
    std::size_t hole = HashOf(Node->Id) & mask;
    while (FSlots[hole].Node != Node) {
        if (!FSlots[hole].Node)
            return;
        hole = (hole + 1) & mask;
    }
    // Each later slot of the run moves into the hole unless its own home lies after the hole, so that
    // every node stays reachable from its home without a marker for freed slots.
    for (std::size_t j = (hole + 1) & mask; FSlots[j].Node; j = (j + 1) & mask) {
        const std::size_t home = FSlots[j].Hash & mask;
        const bool homeAfterHole = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!homeAfterHole) {
            FSlots[hole] = FSlots[j];
            hole = j;
        }
    }
    FSlots[hole] = TSlot();
    // An emptied table gives its slots back: the lines of a large list, once freed, would otherwise leave
    // megabytes of free slots behind for as long as the program runs.
    if (--FCount == 0) {
        FSlots.reset();
        FCapacity = 0;
    }
}

TKOVObjectNode *TKOVIdIndex::Find(const QString &Id) const
{
    if (FCount == 0)
        return nullptr;
    const std::size_t hash = HashOf(Id);
    const std::size_t mask = FCapacity - 1;
    TKOVObjectNode *found = nullptr;
    for (std::size_t i = hash & mask; FSlots[i].Node; i = (i + 1) & mask) {
        TKOVObjectNode *node = FSlots[i].Node;
        if (FSlots[i].Hash == hash && node->Id == Id && (!found || node->Sequence < found->Sequence))
            found = node;
    }
    return found;
}

void TKOVIdIndex::Prefetch(const QString &Id) const
{
    if (FCapacity > 0)
        __builtin_prefetch(&FSlots[HashOf(Id) & (FCapacity - 1)]);
}
