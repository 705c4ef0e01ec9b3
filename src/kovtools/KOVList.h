#pragma once

// Declares TKOVList and TKOVObjectList.
//
// Lists of the framework: TKOVList owns its items; TKOVObjectList holds one reference per business
// object and can be sorted by property paths.

#include <functional>
#include <memory>

#include <QList>
#include <QString>

#include "kovtools/KOVClass.h"

class TKOVClass;
class TKOVForretningsKlasse;
class TKOVHint;
class TKOVPropertyList;
class TObjectAssociationNode;
class QObject;

// A list that owns its items: ClearItems frees them.
class TKOVList : public TObject
{
    KOV_ROOT_CLASS(TKOVList)

public:
    TKOVList() = default;
    ~TKOVList() override;

    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    TObject *Items(int Index) const { return FItems.at(Index); }
    TObject *First() const { return FItems.first(); }
    TObject *Last() const { return FItems.last(); }
    int Add(TObject *Item);
    void Insert(int Index, TObject *Item);
    void Delete(int Index);
    // Removes the first occurrence of item; answers its former index or -1.
    int Remove(TObject *Item);
    int IndexOf(const TObject *Item) const { return int(FItems.indexOf(const_cast<TObject *>(Item))); }
    void Exchange(int A, int B) { FItems.swapItemsAt(A, B); }
    void SetCapacity(int Capacity) { FItems.reserve(Capacity); }
    // Empties the list without freeing anything.
    void Clear() { FItems.clear(); }
    // Frees every item, then empties the list.
    virtual void ClearItems();

    QList<TObject *>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TObject *>::const_iterator end() const { return FItems.cend(); }
    // The items without copying them: the copy shares the list's array until the list next changes.
    QList<TObject *> SharedItems() const { return FItems; }
    // Whether the list is unchanged since Copy was taken from it by SharedItems (an empty copy never is).
    bool StillShares(const QList<TObject *> &Copy) const
    {
        return !Copy.isEmpty() && Copy.constData() == FItems.constData();
    }

protected:
    QList<TObject *> &RawItems() { return FItems; }

private:
    QList<TObject *> FItems;
};

// The caller's compare routine for sort keys that are not published properties: answers negative,
// 0 or positive for A against B under the key's name and direction (0 ascending).
using TKOVCompareRoutine
    = std::function<int(TKOVForretningsKlasse *A, TKOVForretningsKlasse *B, const QString &Key, int Direction)>;

class TKOVObjectList : public TKOVList
{
    KOV_CLASS(TKOVObjectList, TKOVList)

public:
    TKOVObjectList();
    // Unregisters the list from the identity map; it does not release the elements.
    ~TKOVObjectList() override;

    TKOVForretningsKlasse *Objects(int Index) const;
    // Releases the first element and removes it, until the list is empty.
    void ClearItems() override;
    virtual void Assign(TKOVObjectList *Source);

    const TKOVClass *ListClass() const { return FClass; }
    void SetListClass(const TKOVClass *Cls) { FClass = Cls; }
    bool UpToDate() const { return FUpToDate; }
    void SetUpToDate(bool Value) { FUpToDate = Value; }
    TKOVPropertyList *SortProperties() const { return FSortKeys.get(); }
    TObjectAssociationNode *ListNode() const { return FListNode; }
    void SetListNode(TObjectAssociationNode *Node) { FListNode = Node; }

    void AddSortProperty(const QString &PropertyPath, bool Descending);
    void ClearSortProperties();
    void Sort(const TKOVCompareRoutine &CompareRoutine = {});
    // Sorts by the hint's sort keys with its compare routine; the list is left without sort keys.
    void SortByHint(TKOVHint *Hint);
    void MatchesHint(TObject *Hint);
    void IncRefAll();
    void AttachViews(QObject *Control);
    void DetachViews(QObject *Control);
    void DeleteAll(QObject *Sender);
    bool IsRelationList() const;

private:
    const TKOVClass *FClass = nullptr;
    bool FUpToDate = true;
    std::unique_ptr<TKOVPropertyList> FSortKeys;
    TObjectAssociationNode *FListNode = nullptr;
};

// Asks the processor for the first lines of a list's object ahead of its use: a pass over a long list in
// an order other than memory's waits on memory for each object otherwise.
inline void PrefetchListObject(const TObject *Obj)
{
    const char *start = reinterpret_cast<const char *>(Obj);
    for (int offset = 0; offset < 256; offset += 64)
        __builtin_prefetch(start + offset);
}

// Free every element's reference; the list is not changed.
void ReleaseListObjects(TKOVObjectList *List);
// ClearItems, free the list, List = null.
void FreeAndNilObjectList(TKOVObjectList *&List);
// The multi-key comparison of sorting and the grid controllers.
int CompareBySortProperties(TKOVForretningsKlasse *A, TKOVForretningsKlasse *B,
    const TKOVCompareRoutine &CompareRoutine, bool UseCache, TKOVPropertyList *SortKeys);
