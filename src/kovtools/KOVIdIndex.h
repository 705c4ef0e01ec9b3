#pragma once

// Declares TKOVIdIndex: the identity map's index of one class's objects by ObjectID.

#include <cstddef>
#include <memory>

#include <QString>

#include "platform/StringHash.h"

class TKOVObjectNode;

// An open-addressing table of object nodes, each under the id it holds (TKOVObjectNode::Id) and that id's
// hash. A look-up that finds nothing, as for every line of a list read afresh, reads one short run of
// slots and no ids; a removal finds its node by pointer, comparing no ids. The same id may be held by
// several nodes.
class TKOVIdIndex
{
public:
    class TIterator
    {
    public:
        TIterator(const TKOVIdIndex *Index, std::size_t Slot);
        TKOVObjectNode *operator*() const;
        TIterator &operator++();
        bool operator==(const TIterator &Other) const { return FSlot == Other.FSlot; }

    private:
        void SkipEmpty();

        const TKOVIdIndex *FIndex;
        std::size_t FSlot;
    };

    TKOVIdIndex();
    ~TKOVIdIndex();
    TKOVIdIndex(const TKOVIdIndex &) = delete;
    TKOVIdIndex &operator=(const TKOVIdIndex &) = delete;

    // Node's Id must not change while the node is in the index.
    void Insert(TKOVObjectNode *Node);
    // Nothing happens for a node that is not in the index.
    void Remove(TKOVObjectNode *Node);
    // Of the nodes under Id the one registered first (lowest Sequence); null for none.
    TKOVObjectNode *Find(const QString &Id) const;
    // Brings the slot where a look-up of Id begins into the cache, for a look-up soon after.
    void Prefetch(const QString &Id) const;

    std::size_t size() const { return FCount; }
    TIterator begin() const { return TIterator(this, 0); }
    TIterator end() const { return TIterator(this, FCapacity); }

private:
    struct TSlot
    {
        std::size_t Hash = 0;
        TKOVObjectNode *Node = nullptr; // null: free
    };

    static std::size_t HashOf(const QString &Id) { return TStringHash()(Id); }
    void Grow();
    void Place(const TSlot &Slot);

    std::unique_ptr<TSlot[]> FSlots;
    std::size_t FCapacity = 0; // a power of two, or 0
    std::size_t FCount = 0;
};
