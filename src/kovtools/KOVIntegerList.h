#pragma once

// Declares EListError, TKOVIntegerObject and TKOVIntegerList.
//
// An owning list of integers: ids, numbers and field types that screens and the framework collect.

#include <QString>

#include "kovtools/KOVList.h"
#include "platform/Exception.h"

// An index outside a list.
class EListError : public Exception
{
    Q27_EXCEPTION_CLASS(EListError)
public:
    using Exception::Exception;
};

class TKOVIntegerObject : public TObject
{
public:
    explicit TKOVIntegerObject(int Value = 0)
        : Value(Value)
    { }

    int Value;
};

// Its items are TKOVIntegerObject instances that the list owns.
class TKOVIntegerList : public TKOVList
{
public:
    TKOVIntegerList() = default;

    void Add(int Value);
    // An index outside 0..Count-1 raises EListError.
    int GetItem(int Index) const;
    void SetItem(int Index, int Value);
    int operator[](int Index) const { return GetItem(Index); }
    // The first index holding Value, -1 when none.
    int IndexOf(int Value) const;
    // Ascending; equal values keep no particular order.
    void Sort();
    // Removes and frees the item at Index; an index outside the list raises EListError.
    void Delete(int Index);

private:
    TKOVIntegerObject *IntegerAt(int Index) const;
};
