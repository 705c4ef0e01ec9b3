/*
 * Stores each integer in its own heap object, which the list frees on removal or in the base
 * destructor. Reading, writing and removing by index share one range check.
 */
#include "kovtools/KOVIntegerList.h"

#include <algorithm>

namespace {

[[noreturn]] void RaiseIndexError(int Index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

} // namespace

void TKOVIntegerList::Add(int Value)
{
    TKOVList::Add(new TKOVIntegerObject(Value));
}

TKOVIntegerObject *TKOVIntegerList::IntegerAt(int Index) const
{
    // With three items, 0 to 2 pass; -1 and 3 raise.
    if (Index < 0 || Index >= Count())
        RaiseIndexError(Index);
    return static_cast<TKOVIntegerObject *>(Items(Index));
}

int TKOVIntegerList::GetItem(int Index) const
{
    return IntegerAt(Index)->Value;
}

void TKOVIntegerList::SetItem(int Index, int Value)
{
    IntegerAt(Index)->Value = Value;
}

int TKOVIntegerList::IndexOf(int Value) const
{
    for (int i = 0; i < Count(); ++i) {
        if (static_cast<const TKOVIntegerObject *>(Items(i))->Value == Value)
            return i;
    }
    return -1;
}

void TKOVIntegerList::Sort()
{
    // Reorders the pointers in place, so an object keeps its value and only its index changes.
    QList<TObject *> &items = RawItems();
    std::sort(items.begin(), items.end(), [](const TObject *A, const TObject *B) {
        return static_cast<const TKOVIntegerObject *>(A)->Value < static_cast<const TKOVIntegerObject *>(B)->Value;
    });
}

void TKOVIntegerList::Delete(int Index)
{
    // Taken first, as the base Delete drops the pointer without freeing it; a bad index raises
    // here, before the list changes.
    TKOVIntegerObject *item = IntegerAt(Index);
    TKOVList::Delete(Index);
    delete item;
}
