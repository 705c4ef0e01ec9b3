// The string grid and its sparse storage.

#include <QFontMetrics>
#include <QPainter>

#include "kovtools/GridBase.h"
#include "kovtools/KOVIntegerList.h"

namespace {

// A directory index is 16 bits wide.
constexpr unsigned KMaxSections = 65536;

// Never returns, so callers need no code path after it.
[[noreturn]] void ListIndexError(int Index)
{
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

// The section size is picked once, when an array is created, and does not follow later growth.
// Exactly Limit entries still get small sections; with a limit of 256, 257 entries get large ones.
TSPAQuantum QuantumFor(int Count, int Limit)
{
    return Count > Limit ? TSPAQuantum::SPALarge : TSPAQuantum::SPASmall;
}

} // namespace

// TSparsePointerArray -----------------------------------------------------------------------------

template<class T>
TSparsePointerArray<T>::TSparsePointerArray(TSPAQuantum Quantum)
    : FIndexMask(Quantum == TSPAQuantum::SPASmall ? 15 : 255)
    , FSectionShift(Quantum == TSPAQuantum::SPASmall ? 4 : 8)
    , FSectionSize(Quantum == TSPAQuantum::SPASmall ? 16 : 256)
{ }

// Looks up an item without ever creating a section; a missing section or slot gives null. The
// array keeps ownership of the result.
template<class T>
T *TSparsePointerArray<T>::Get(int Index) const
{
    // The last lookup is remembered, misses included, so whatever changes a slot must reset
    // FCachedIndex or a stale pointer would be returned.
    if (Index == FCachedIndex)
        return FCachedValue;
    T *result = nullptr;
    if (Index >= 0) {
        // The high bits choose the section and the low bits the slot. With sections of 16, index
        // 37 is section 2, slot 5.
        const unsigned section = static_cast<unsigned>(Index) >> FSectionShift;
        if (section < FSectionDirectory.size() && FSectionDirectory[section])
            result = FSectionDirectory[section][static_cast<unsigned>(Index) & FIndexMask].get();
    }
    FCachedIndex = Index;
    FCachedValue = result;
    return result;
}

template<class T>
std::unique_ptr<T> &TSparsePointerArray<T>::MakeSlot(int Index)
{
    const unsigned section = static_cast<unsigned>(Index) >> FSectionShift;
    // The directory limit allows 65536 * 16 = 1048576 items with small sections and 65536 * 256 =
    // 16777216 with large ones.
    if (Index < 0 || section >= KMaxSections)
        ListIndexError(Index);
    if (section >= FSectionDirectory.size())
        FSectionDirectory.resize(section + 1);
    if (!FSectionDirectory[section])
        FSectionDirectory[section] = std::make_unique<std::unique_ptr<T>[]>(FSectionSize);
    // The caller receives a writable slot and may change it, so the remembered lookup is dropped.
    FCachedIndex = -1;
    return FSectionDirectory[section][static_cast<unsigned>(Index) & FIndexMask];
}

template<class T>
void TSparsePointerArray<T>::Put(int Index, std::unique_ptr<T> Item)
{
    // Clearing a slot that is already empty returns here, which avoids allocating a section just
    // to hold null.
    if (!Item && !Get(Index))
        return;
    // Noted now because the move in the next step leaves Item empty.
    const bool storing = static_cast<bool>(Item);
    // The assignment destroys the item that was in the slot, so pointers to it obtained from Get
    // become invalid.
    MakeSlot(Index) = std::move(Item);
    FCachedIndex = -1;
    if (storing)
        FHighBound = std::max(FHighBound, Index);
    else if (Index == FHighBound)
        RecalcHighBound();
}

// Hands the item over to the caller and leaves the slot empty. The section stays allocated, and
// the high bound drops if the last item was taken.
template<class T>
std::unique_ptr<T> TSparsePointerArray<T>::Take(int Index)
{
    if (!Get(Index))
        return nullptr;
    std::unique_ptr<T> result = std::move(MakeSlot(Index));
    FCachedIndex = -1;
    if (Index == FHighBound)
        RecalcHighBound();
    return result;
}

template<class T>
void TSparsePointerArray<T>::RecalcHighBound()
{
    // Walks down from the old bound to the next occupied slot and ends at -1 when the array is
    // empty. With sections of 16, an absent section 2 takes the index straight to 31.
    int index = FHighBound;
    while (index >= 0) {
        const unsigned section = static_cast<unsigned>(index) >> FSectionShift;
        if (section >= FSectionDirectory.size() || !FSectionDirectory[section]) {
            // Skip the whole absent section.
            index = static_cast<int>(section << FSectionShift) - 1;
            continue;
        }
        if (FSectionDirectory[section][static_cast<unsigned>(index) & FIndexMask])
            break;
        --index;
    }
    FHighBound = index;
}

// Visits the stored items in ascending index order. A non-zero result from Function stops the walk
// and is returned; 0 means that it went through to the end.
template<class T>
int TSparsePointerArray<T>::ForAll(const std::function<int(int Index, T *Item)> &Function) const
{
    for (std::size_t section = 0; section < FSectionDirectory.size(); ++section) {
        if (!FSectionDirectory[section])
            continue;
        for (unsigned slot = 0; slot < FSectionSize; ++slot) {
            T *item = FSectionDirectory[section][slot].get();
            if (!item)
                continue;
            const int result = Function(static_cast<int>((section << FSectionShift) + slot), item);
            if (result != 0)
                return result;
        }
    }
    return 0;
}

template<class T>
int TSparsePointerArray<T>::SectionCount() const
{
    int result = 0;
    for (const auto &section : FSectionDirectory)
        result += section ? 1 : 0;
    return result;
}

// TSparseList -------------------------------------------------------------------------------------

template<class T>
TSparseList<T>::TSparseList(TSPAQuantum Quantum)
    : FList(std::make_unique<TSparsePointerArray<T>>(Quantum))
    , FQuantum(Quantum)
{ }

// A negative index throws, while one past the end simply gives null.
template<class T>
T *TSparseList<T>::Get(int Index) const
{
    if (Index < 0)
        ListIndexError(Index);
    return FList->Get(Index);
}

template<class T>
void TSparseList<T>::Put(int Index, std::unique_ptr<T> Item)
{
    if (Index < 0)
        ListIndexError(Index);
    FList->Put(Index, std::move(Item));
    // The count follows the last occupied slot, so putting null into the last place also drops any
    // empty places before it.
    FCount = FList->HighBound() + 1;
}

template<class T>
void TSparseList<T>::Insert(int Index, std::unique_ptr<T> Item)
{
    if (Index < 0)
        ListIndexError(Index);
    // Goes from the end down so that no item is overwritten before it has moved.
    for (int i = FCount - 1; i >= Index; --i)
        FList->Put(i + 1, FList->Take(i));
    FList->Put(Index, std::move(Item));
    // Inserting past the end leaves empty places in between: a count of 3 and index 5 give 6. A
    // null item still lengthens the list by one.
    if (Index > FCount)
        FCount = Index;
    ++FCount;
}

// Destroys the item and closes the gap. An index outside the list is ignored, not reported.
template<class T>
void TSparseList<T>::Delete(int Index)
{
    if (Index < 0 || Index >= FCount)
        return;
    for (int i = Index; i < FCount - 1; ++i)
        FList->Put(i, FList->Take(i + 1));
    // Destroys the item when Index is the last place; after a shift this slot has already been
    // emptied.
    FList->Put(FCount - 1, nullptr);
    --FCount;
}

template<class T>
void TSparseList<T>::Exchange(int Index1, int Index2)
{
    if (Index1 < 0)
        ListIndexError(Index1);
    if (Index2 < 0)
        ListIndexError(Index2);
    // Held here while its slot is refilled; the Put calls then also bring the count up to date.
    std::unique_ptr<T> first = FList->Take(Index1);
    Put(Index1, FList->Take(Index2));
    Put(Index2, std::move(first));
}

template<class T>
void TSparseList<T>::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    if (CurIndex < 0)
        ListIndexError(CurIndex);
    // Taken out first, because Delete would destroy it. NewIndex counts after the removal: moving
    // 1 to 3 in A, B, C, D gives A, C, D, B.
    std::unique_ptr<T> item = FList->Take(CurIndex);
    Delete(CurIndex);
    Insert(NewIndex, std::move(item));
}

template<class T>
void TSparseList<T>::Clear()
{
    // Replacing the array destroys all items and their sections at once; the section size stays
    // the same.
    FList = std::make_unique<TSparsePointerArray<T>>(FQuantum);
    FCount = 0;
}

// The template bodies live in this source file, so other sources can link only against the types
// listed here. A new element type needs its own line.
template class TSparsePointerArray<TStringSparseList::TStringItem>;
template class TSparsePointerArray<TStringSparseList>;
template class TSparsePointerArray<TStringGridStrings>;
template class TSparseList<TStringSparseList::TStringItem>;
template class TSparseList<TStringSparseList>;
template class TSparseList<TStringGridStrings>;

// TStrings ----------------------------------------------------------------------------------------

int TStrings::Add(const QString &S)
{
    const int result = Count();
    Insert(result, S);
    return result;
}

void TStrings::Assign(const TStrings &Source)
{
    BeginUpdate();
    // Runs before Source is read, so Source has to be a different list.
    Clear();
    for (int i = 0; i < Source.Count(); ++i) {
        const int index = Add(Source.Get(i));
        PutObject(index, Source.GetObject(i));
    }
    EndUpdate();
}

void TStrings::BeginUpdate()
{
    // Calls may be nested; only the outermost pair reports a change of state, so each BeginUpdate
    // needs its EndUpdate.
    if (FUpdateCount++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    if (--FUpdateCount == 0)
        SetUpdateState(false);
}

// TStringSparseList -------------------------------------------------------------------------------

TStringSparseList::TStringSparseList(TSPAQuantum Quantum)
    : FList(Quantum)
{ }

QString TStringSparseList::Get(int Index) const
{
    const TStringItem *item = FList.Get(Index);
    return item ? item->Text : QString();
}

TObject *TStringSparseList::GetObject(int Index) const
{
    const TStringItem *item = FList.Get(Index);
    return item ? item->Object : nullptr;
}

void TStringSparseList::Put(int Index, const QString &S)
{
    // The object attached to the place is carried over, since a new item replaces the old one.
    const TStringItem *old = FList.Get(Index);
    TObject *object = old ? old->Object : nullptr;
    // An empty text without an object takes no memory.
    if (S.isEmpty() && !object)
        FList.Put(Index, nullptr);
    else
        FList.Put(Index, std::make_unique<TStringItem>(TStringItem{S, object}));
    Changed();
}

void TStringSparseList::PutObject(int Index, TObject *AObject)
{
    // An existing item keeps its text. A null object for an empty place stores nothing.
    if (TStringItem *item = FList.Get(Index))
        item->Object = AObject;
    else if (AObject)
        FList.Put(Index, std::make_unique<TStringItem>(TStringItem{QString(), AObject}));
    Changed();
}

void TStringSparseList::Insert(int Index, const QString &S)
{
    // An item is stored even for an empty text, unlike in Put.
    FList.Insert(Index, std::make_unique<TStringItem>(TStringItem{S, nullptr}));
    Changed();
}

void TStringSparseList::Delete(int Index)
{
    FList.Delete(Index);
    Changed();
}

void TStringSparseList::Clear()
{
    FList.Clear();
    Changed();
}

void TStringSparseList::Changed()
{
    if (FOnChange)
        FOnChange(this);
}

// TStringGridStrings ------------------------------------------------------------------------------

TStringGridStrings::TStringGridStrings(TxStringGrid *AGrid, int AIndex)
    : FGrid(AGrid)
    , FIndex(AIndex)
{ }

// The sign of FIndex tells what the view shows, shifted by one so that 0 can mean no line at all.
// FIndex 3 is row 2 with Index as the column; -3 is column 2 with Index as the row.
TGridCoord TStringGridStrings::CalcXY(int Index) const
{
    if (FIndex == 0)
        return TGridCoord{-1, -1};
    if (FIndex > 0)
        return TGridCoord{Index, FIndex - 1};
    return TGridCoord{-FIndex - 1, Index};
}

int TStringGridStrings::Count() const
{
    if (FIndex == 0)
        return 0;
    return FIndex > 0 ? FGrid->ColCount() : FGrid->RowCount();
}

QString TStringGridStrings::Get(int Index) const
{
    const TGridCoord xy = CalcXY(Index);
    return xy.X < 0 ? QString() : FGrid->Cells(xy.X, xy.Y);
}

TObject *TStringGridStrings::GetObject(int Index) const
{
    const TGridCoord xy = CalcXY(Index);
    return xy.X < 0 ? nullptr : FGrid->Objects(xy.X, xy.Y);
}

void TStringGridStrings::Put(int Index, const QString &S)
{
    const TGridCoord xy = CalcXY(Index);
    // Goes through the grid, so the row is prepared, storage is created on demand and the cell is
    // repainted.
    FGrid->SetCells(xy.X, xy.Y, S);
}

void TStringGridStrings::PutObject(int Index, TObject *AObject)
{
    const TGridCoord xy = CalcXY(Index);
    FGrid->SetObjects(xy.X, xy.Y, AObject);
}

void TStringGridStrings::Insert(int Index, const QString &S)
{
    Q_UNUSED(Index);
    Q_UNUSED(S);
    // The length of a view is the grid's column or row count, so it cannot grow or shrink by
    // itself.
    throw EInvalidGridOperation(QStringLiteral("Cannot insert or delete rows from grid"));
}

void TStringGridStrings::Delete(int Index)
{
    Q_UNUSED(Index);
    throw EInvalidGridOperation(QStringLiteral("Cannot insert or delete rows from grid"));
}

// Fills the first empty cell instead of lengthening the list, and returns -1 when none is free.
int TStringGridStrings::Add(const QString &S)
{
    for (int i = 0; i < Count(); ++i) {
        if (Get(i).isEmpty()) {
            // A single space marks the slot as used.
            Put(i, S.isEmpty() ? QStringLiteral(" ") : S);
            return i;
        }
    }
    return -1;
}

void TStringGridStrings::Clear()
{
    // Items are emptied in place rather than removed, because ForAll hands out plain pointers. The
    // result 0 keeps the walk going.
    auto blank = [](int, TStringSparseList::TStringItem *Item) {
        Item->Text.clear();
        Item->Object = nullptr;
        return 0;
    };
    if (FIndex > 0) {
        if (TStringSparseList *row = FGrid->FData.Get(FIndex - 1))
            row->List().ForAll(blank);
    } else if (FIndex < 0) {
        const int col = -FIndex - 1;
        // Only stored rows are visited; the others hold no texts. Working on FData directly avoids
        // preparing rows and repainting cell by cell, so a single InvalidateGrid at the end is
        // enough.
        for (int r = FGrid->FData.Count() - 1; r >= 0; --r) {
            if (TStringSparseList *row = FGrid->FData.Get(r)) {
                if (TStringSparseList::TStringItem *item = row->List().Get(col))
                    blank(col, item);
            }
        }
    }
    FGrid->InvalidateGrid();
}

void TStringGridStrings::Assign(const TStrings &Source)
{
    BeginUpdate();
    // Copies only as many entries as both sides have. Surplus source entries are dropped, and
    // surplus cells keep their content.
    const int count = std::min(Source.Count(), Count());
    for (int i = 0; i < count; ++i) {
        Put(i, Source.Get(i));
        PutObject(i, Source.GetObject(i));
    }
    EndUpdate();
}

void TStringGridStrings::SetUpdateState(bool Updating)
{
    FGrid->SetUpdateState(Updating);
}

// TxStringGrid ------------------------------------------------------------------------------------

TxStringGrid::TxStringGrid(QWidget *Parent)
    : TxDrawGrid(Parent)
    , FData(QuantumFor(RowCount(), 256))
    , FRowViews(QuantumFor(RowCount(), 256))
    , FColViews(QuantumFor(ColCount(), 512))
{
    Initialize();
}

TxStringGrid::~TxStringGrid() = default;

QString TxStringGrid::Cells(int ACol, int ARow) const
{
    // Reading a cell may have its row written first: the texts are the grid's own cache.
    const_cast<TxStringGrid *>(this)->PrepareRow(ARow);
    return StoredCells(ACol, ARow);
}

// Reads what is stored without calling PrepareRow, so it neither triggers a row being written nor
// waits for one.
QString TxStringGrid::StoredCells(int ACol, int ARow) const
{
    const TStringSparseList *row = FData.Get(ARow);
    return row ? row->Get(ACol) : QString();
}

TObject *TxStringGrid::Objects(int ACol, int ARow) const
{
    const_cast<TxStringGrid *>(this)->PrepareRow(ARow);
    const TStringSparseList *row = FData.Get(ARow);
    return row ? row->GetObject(ACol) : nullptr;
}

TStringSparseList *TxStringGrid::EnsureDataRow(int ARow)
{
    TStringSparseList *row = FData.Get(ARow);
    if (!row) {
        auto created = std::make_unique<TStringSparseList>(QuantumFor(ColCount(), 512));
        // The plain pointer is taken before ownership passes to FData.
        row = created.get();
        FData.Put(ARow, std::move(created));
    }
    return row;
}

// Called for the side effect of Cols and Rows, which create a missing view.
void TxStringGrid::EnsureViews(int ACol, int ARow)
{
    Cols(ACol);
    Rows(ARow);
}

void TxStringGrid::SetCells(int ACol, int ARow, const QString &Value)
{
    // Comes before the write, so that whatever preparing the row stores cannot land on top of the
    // new value.
    PrepareRow(ARow);
    EnsureDataRow(ARow)->Put(ACol, Value);
    EnsureViews(ACol, ARow);
    Update(ACol, ARow);
}

void TxStringGrid::SetObjects(int ACol, int ARow, TObject *Value)
{
    PrepareRow(ARow);
    EnsureDataRow(ARow)->PutObject(ACol, Value);
    EnsureViews(ACol, ARow);
    Update(ACol, ARow);
}

// Creates the view on first use and keeps it; the grid owns it, so callers must not delete it.
// Column 0 becomes -1, which leaves 0 unused.
TStrings *TxStringGrid::Cols(int Index)
{
    TStringGridStrings *view = FColViews.Get(Index);
    if (!view) {
        auto created = std::make_unique<TStringGridStrings>(this, -Index - 1);
        view = created.get();
        FColViews.Put(Index, std::move(created));
    }
    return view;
}

TStrings *TxStringGrid::Rows(int Index)
{
    TStringGridStrings *view = FRowViews.Get(Index);
    if (!view) {
        auto created = std::make_unique<TStringGridStrings>(this, Index + 1);
        view = created.get();
        FRowViews.Put(Index, std::move(created));
    }
    return view;
}

// During an update the cell is only noted as changed, and SetUpdateState repaints the whole grid
// once at the end. FQuietCells suppresses even the note.
void TxStringGrid::Update(int ACol, int ARow)
{
    if (FQuietCells)
        return;
    if (FUpdating)
        FNeedsUpdating = true;
    else
        InvalidateCell(ACol, ARow);
}

void TxStringGrid::SetUpdateState(bool Updating)
{
    FUpdating = Updating;
    if (!Updating && FNeedsUpdating) {
        InvalidateGrid();
        FNeedsUpdating = false;
    }
}

void TxStringGrid::InsertRows(int Count, int AtRow)
{
    FAddingRows = true;
    // Resets the flag on leaving, also when a step throws; otherwise later far jumps of the top
    // row would go without a repaint.
    struct TAddingReset
    {
        bool &Flag;
        ~TAddingReset() { Flag = false; }
    } addingReset{FAddingRows};
    // Read before the row count changes, as it decides below whether the insertion lies above the
    // view.
    const int oldTopRow = TopRow();
    SetRowCount(RowCount() + Count);
    for (int i = 0; i < Count; ++i) {
        // Views and data are shifted together, with empty places for the new rows.
        FRowViews.Insert(AtRow, nullptr);
        FData.Insert(AtRow, nullptr);
    }
    // The shifted row views keep showing the rows they were made for.
    FRowViews.ForAll([](int Index, TStringGridStrings *View) {
        // A view that moved from place 4 to 6 gets FIndex 7, matching the row its data moved to.
        View->FIndex = Index + 1;
        return 0;
    });
    if (oldTopRow >= AtRow) {
        // The rows shown moved down together with the view: nothing on the screen changes, so the
        // view is neither scrolled nor repainted.
        FCurrent.Y += Count;
        FAnchor.Y += Count;
        // Assigned directly, because MoveTopLeft would scroll the pixels. With top row 10 and 3
        // rows inserted at 4, the view now starts at 13 and shows the same content.
        FTopLeft.Y = oldTopRow + Count;
        UpdateScrollPos();
        TopLeftChanged();
        UpdateScrollRange();
    } else {
        // The rows from AtRow on moved down inside the view.
        InvalidateGrid();
    }
}

void TxStringGrid::DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState)
{
    if (DefaultDrawing() && Canvas()) {
        QPainter *canvas = Canvas();
        canvas->save();
        // Intersecting keeps any clip already set on the painter, so long text stays inside both
        // the cell and that region.
        canvas->setClipRect(ARect, Qt::IntersectClip);
        canvas->fillRect(ARect, canvas->brush());
        const QFontMetrics metrics(canvas->font());
        // drawText takes the baseline, hence the ascent: a cell top of 20 and an ascent of 11 put
        // it at 33.
        canvas->drawText(QPoint(ARect.left() + 2, ARect.top() + 2 + metrics.ascent()), Cells(ACol, ARow));
        canvas->restore();
    }
    TxDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

QString TxStringGrid::GetEditText(int ACol, int ARow)
{
    QString value = Cells(ACol, ARow);
    if (OnGetEditText())
        OnGetEditText()(this, ACol, ARow, value);
    return value;
}

void TxStringGrid::SetEditText(int ACol, int ARow, const QString &Value)
{
    // An unchanged text is not written again, which saves a repaint; the handler below is called
    // either way.
    if (Cells(ACol, ARow) != Value)
        SetCells(ACol, ARow, Value);
    if (OnSetEditText())
        OnSetEditText()(this, ACol, ARow, Value);
}

void TxStringGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    // Each stored row reorders its own texts. Column views are left alone, as they find their
    // cells by index and so show whatever column is now in that place.
    FData.ForAll([FromIndex, ToIndex](int, TStringSparseList *Row) {
        Row->Move(FromIndex, ToIndex);
        return 0;
    });
    InvalidateGrid();
    TxDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TxStringGrid::RowMoved(int FromIndex, int ToIndex)
{
    // Only the data moves. Row views keep their index and show the row that now stands there.
    FData.Move(FromIndex, ToIndex);
    InvalidateGrid();
    TxDrawGrid::RowMoved(FromIndex, ToIndex);
}
