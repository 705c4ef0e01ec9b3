/*
 * Shows business objects as grid rows below the title rows and keeps rows, object list and the
 * controller's current object in step. Objects arrive through List, ReloadMessage or the add and
 * insert methods; ShowList replaces everything and RefillRows sizes the grid. Texts are written
 * late: DeferRows notes waiting objects in FPendingRows, and FillRowsInView or PrepareRow fills
 * their rows when needed. Each listed object carries a reference and a view of the grid, so its
 * changes come back through event to NotifyMessage. A change to FObjects has to be followed by
 * ObjectsChanged, because rows are found through an index.
 */
#include "kovtools/KOVObjectListCtrl.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"

namespace {

void ShowExceptionError(const Exception &E)
{
    TKOVSystemKlasse *system = SystemObject();
    if (!system)
        return;
    // An exception that carries a framework error shows that error, which stays the exception's
    // own. Any other exception is wrapped in a temporary error made from its message, freed when
    // this block ends.
    const auto *framework = dynamic_cast<const EKOVException *>(&E);
    if (framework && framework->Error()) {
        system->ShowError(framework->Error(), nullptr);
    } else {
        std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 0, E.Message()));
        system->ShowError(error.get(), nullptr);
    }
}

// The eight check and radio pictures, 12 by 12 pixels on green (the transparent colour).
std::unique_ptr<TKOVImageList> MakeCheckImages()
{
    auto images = std::make_unique<TKOVImageList>(12, 12);
    const QColor transparent(0, 128, 0);
    auto picture = [&](bool Frame, bool Checked, bool Selected, bool Radio) {
        QPixmap pixmap(12, 12);
        pixmap.fill(transparent);
        QPainter painter(&pixmap);
        // The current row of a read-only grid draws its marks in the highlight's dark blue.
        const QColor ink = Selected ? QColor(0, 0, 128) : QColor(Qt::black);
        if (Radio) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::white);
            // The half-pixel offset puts the one-pixel pen on pixel centres: the outline runs from
            // 0.5 to 11.5 and so stays inside the 12 pixels.
            painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
            if (Checked) {
                painter.setBrush(Qt::black);
                painter.drawEllipse(QRectF(3.5, 3.5, 5, 5));
            }
        } else {
            if (Frame) {
                painter.setPen(ink);
                painter.setBrush(Qt::white);
                // With a one-pixel pen a rectangle of size 11 covers pixels 0 to 11, which is the
                // whole picture.
                painter.drawRect(0, 0, 11, 11);
            }
            if (Checked) {
                painter.setPen(QPen(ink, 2));
                painter.drawLine(2, 6, 5, 9);
                painter.drawLine(5, 9, 10, 2);
            }
        }
        // Painting has to end before the pixmap is handed on, since it should not be copied while
        // a painter is active on it.
        painter.end();
        images->Add(pixmap, transparent);
    };
    // The order of these calls gives the pictures their numbers, so a picture put in between would
    // shift the meaning of those after it.
    picture(true, false, false, false); // 0 empty box
    picture(true, true, false, false); // 1 checked box
    picture(false, true, false, false); // 2 checked without frame
    picture(false, true, true, false); // 3 checked without frame, current row
    picture(true, true, true, false); // 4 checked box, current row
    picture(true, false, true, false); // 5 empty box, current row
    picture(false, true, false, true); // 6 checked radio button
    picture(false, false, false, true); // 7 radio button
    return images;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Construction

TKOVObjectListCtrl::TKOVObjectListCtrl(QWidget *Parent)
    : TKOVObjectStringGrid(Parent)
    , FKOVColumns(std::make_unique<TObjectListColumns>(this))
    , FKOVSortCollection(std::make_unique<TSortCollection>())
    , FCheckImages(MakeCheckImages())
    , FObjects(std::make_unique<TKOVObjectList>())
    , FRelatedObjects(std::make_unique<TKOVObjectList>())
    , FSelection(std::make_unique<TKOVObjectList>())
    , FColumnOrder(std::make_unique<TKOVIntegerList>())
    , FChangeTimer(new QTimer(this))
{
    SetDefaultRowHeight(16);
    SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine);
    SetRowCount(2);
    // RowStartsAtFirstColumn answers from the grid's options from here on.
    Initialize();
    RebuildColumns(false);
    // The timer repeats by itself; ChangeTimer stops it at the first tick, so one start still
    // gives one announcement. The interval of 0 holds until SetchangeDelay sets another.
    FChangeTimer->setSingleShot(false);
    FChangeTimer->setInterval(0);
    connect(FChangeTimer, &QTimer::timeout, this, &TKOVObjectListCtrl::ChangeTimer);
    FFocusConnection
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) { GridFocusChanged(Now); });
}

TKOVObjectListCtrl::~TKOVObjectListCtrl()
{
    FDestroying = true;
    // The base widget's destructor moves the focus when this part of the grid is gone already.
    disconnect(FFocusConnection);
    FPendingRows.clear();
    // The editors float on the grid's parent, so they go with the grid here.
    auto freeEditor = [](TObjectColumn *Column) {
        if (QWidget *editor = Column->Editor)
            delete editor;
    };
    for (int i = 0; i < FKOVColumns->Count(); ++i)
        freeEditor(FKOVColumns->GetItem(i));
    for (int i = 0; i < FKOVColumns->GetHiddenCount(); ++i)
        freeEditor(FKOVColumns->GetHiddenItem(i));
    ClearRelatedObjects(true);
    FreeObjects();
    // Going through the setter makes the controller remove the grid from its fields while the
    // grid's members still exist.
    if (FKOVLookupObjectController)
        SetKOVLookupObjectController(nullptr);
    FSelection->Clear();
}

void TKOVObjectListCtrl::FreeObjects()
{
    // The views are detached while the list still holds its objects; ClearItems then gives up the
    // list's references, after which an object may be gone.
    FObjects->DetachViews(this);
    FObjects->ClearItems();
    ObjectsChanged();
}

// Answers from a hash of object to position that is built at the first question after a change. A
// hit counts only if the list really has the object at that position, so an outdated index costs a
// linear search but does not give a wrong row. If an object is listed twice, the index holds its
// last position, because a later insert replaces the earlier one.
int TKOVObjectListCtrl::IndexOfObject(const TObj *Obj) const
{
    if (!FObjectIndexValid) {
        FObjectIndex.clear();
        FObjectIndex.reserve(FObjects->Count());
        for (int i = 0; i < FObjects->Count(); ++i)
            FObjectIndex.insert(FObjects->Objects(i), i);
        FObjectIndexValid = true;
    }
    const auto it = FObjectIndex.constFind(Obj);
    if (it != FObjectIndex.constEnd() && it.value() < FObjects->Count() && FObjects->Objects(it.value()) == Obj)
        return it.value();
    // The list changed behind the index: answer from the list and make the index again next time.
    const int index = FObjects->IndexOf(Obj);
    // The index is dropped only when it disagreed with the list. An object that is in neither,
    // such as a related object that sends a notice, leaves it valid and causes no rebuild.
    if (index >= 0 || it != FObjectIndex.constEnd())
        FObjectIndexValid = false;
    return index;
}

// ---------------------------------------------------------------------------------------------------
// Properties

void TKOVObjectListCtrl::SetKOVColumns(const TObjectListColumns *Value)
{
    if (Value)
        FKOVColumns->Assign(*Value);
}

void TKOVObjectListCtrl::SetKOVSortCollection(const TSortCollection *Value)
{
    if (Value)
        FKOVSortCollection->Assign(*Value);
}

bool TKOVObjectListCtrl::KOVEditable() const
{
    // Without a controller the grid counts as read-only, whatever FEditable holds.
    return FKOVLookupObjectController ? FEditable : false;
}

void TKOVObjectListCtrl::SetKOVLookupObjectController(TKOVObjectController *Value)
{
    // The old controller has to forget the grid before the pointer is replaced, or it would go on
    // treating it as one of its fields. Setting the same controller again skips this step but
    // still runs the rest.
    if (FKOVLookupObjectController && FKOVLookupObjectController != Value)
        FKOVLookupObjectController->RemoveField(this, false);
    FKOVLookupObjectController = Value;
    if (!Value)
        return;
    if (!FDestroying)
        Value->AddField(this, QString(), false);
    const TKOVClass *cls = Value->ObjectClass();
    if (!cls)
        return;
    // Only columns left automatic or numeric get their type from the property's kind: a float
    // property gives tyDouble and an integer property tyInteger. Other kinds, explicit types and
    // columns without a property stay as they are. Hidden columns are adjusted as well, so they
    // are right when shown later.
    auto adjust = [cls](TObjectColumn *Column) {
        if (Column->PropertyName.isEmpty() || (Column->ColType != tyAutomatic && Column->ColType != tyNumeric))
            return;
        const TTypeKind kind = TKOVForretningsKlasse::GetPropertyKind(cls, Column->PropertyName);
        if (kind == TTypeKind::tkFloat)
            Column->ColType = tyDouble;
        else if (kind == TTypeKind::tkInteger)
            Column->ColType = tyInteger;
    };
    for (int i = 0; i < FKOVColumns->Count(); ++i)
        adjust(FKOVColumns->GetItem(i));
    for (int i = 0; i < FKOVColumns->GetHiddenCount(); ++i)
        adjust(FKOVColumns->GetHiddenItem(i));
}

void TKOVObjectListCtrl::SetKOVEditable(bool Value)
{
    if (Value == KOVEditable())
        return;
    // Edits in the current row are stored before editing ends. If that fails, the grid stays
    // editable and the user keeps the row.
    if (KOVEditable() && !StoreAndCheckRow())
        return;
    FEditable = Value;
    FEditableToRestore = Value;
    // The empty line exists only while the grid is editable: one title row and three objects make
    // five rows when editable and four when not. With no objects the single blank row stays in
    // both states, so the count is left alone.
    if (FObjects->Count() > 0 && FKOVMaintainEmptyLine) {
        SetRowCount(RowCount() + (Value ? 1 : -1));
        InvalidateGrid();
    }
    if (Value) {
        SetOptions(Options() & ~TGridOptions(goRowSelect));
        EnterCell(Col(), Row());
    } else {
        SetOptions(Options() | goRowSelect);
    }
}

void TKOVObjectListCtrl::SetEnabled(bool Value)
{
    if (Value) {
        SetKOVEditable(FEditableToRestore);
    } else {
        // SetKOVEditable overwrites FEditableToRestore, so the wanted state is kept aside and put
        // back. An editable grid that is disabled thus has FEditable false and FEditableToRestore
        // true, and enabling it makes it editable again.
        const bool restore = FEditableToRestore;
        SetKOVEditable(false);
        FEditableToRestore = restore;
    }
    setEnabled(Value);
}

void TKOVObjectListCtrl::SetVisible(bool Value)
{
    // The editor is a child of the grid's parent, so it would not disappear together with the
    // grid.
    HideEditor(false);
    setVisible(Value);
}

void TKOVObjectListCtrl::SetchangeDelay(int Value)
{
    TKOVObjectStringGrid::SetchangeDelay(Value);
    FChangeTimer->setInterval(Value);
    // The delay is kept here too because ChangeTimer sets the interval from this field after each
    // tick.
    FChangeDelay = Value;
}

// ---------------------------------------------------------------------------------------------------
// Columns

void TKOVObjectListCtrl::Loaded()
{
    // A column named "-" continues the group of the nearest named column on its left. For the
    // names A, -, -, B the first three columns get the group title A, while B starts no group
    // because no "-" follows it.
    QString groupTitle;
    const int count = FKOVColumns->Count();
    for (int i = 0; i < count; ++i) {
        TObjectColumn *column = FKOVColumns->GetItem(i);
        column->SavedTitle = column->ColName;
        if (column->ColName != QLatin1String("-")) {
            groupTitle = column->ColName;
            if (i + 1 < count && FKOVColumns->GetItem(i + 1)->ColName == QLatin1String("-"))
                column->GroupTitle = groupTitle;
        } else {
            column->GroupTitle = groupTitle;
        }
        column->DesignIndex = i;
    }
    RebuildColumns(false);
    PrepareColumns();
}

void TKOVObjectListCtrl::PrepareColumns()
{
    // The flag lets Loaded and ReloadColumns both call this while the steps run once. It is set
    // before them, so a nested call returns at once.
    if (FColumnsPrepared)
        return;
    FColumnsPrepared = true;
    SetupTitleRows();
    SaveColumnOrder();
    StartUnboundStore();
}

void TKOVObjectListCtrl::RebuildColumns(bool DesignerModified)
{
    Q_UNUSED(DesignerModified); // only a form designer is told
    // A grid without columns keeps one blank column and two rows instead of shrinking to nothing.
    if (FKOVColumns->Count() == 0) {
        SetColCount(1);
        SetRowCount(2);
        SetCells(0, 0, QString());
        return;
    }
    SetupTitleRows();
    SetColCount(FKOVColumns->Count());
    FillTitleCells(true);
}

void TKOVObjectListCtrl::ReloadColumns()
{
    PrepareColumns();
    ArrangeColumns();
    FocusCell(0, FixedRows(), true);
    EnterCell(Col(), Row());
    // ShowList first gives up the references of the old list, which could destroy the very objects
    // that are to be shown again. The copy therefore holds a reference of its own to each until
    // ShowList has taken new ones, and ClearItems then returns them.
    TKOVObjectList copy;
    for (TObject *obj : *FObjects) {
        static_cast<TKOVForretningsKlasse *>(obj)->IncRefCount();
        copy.Add(obj);
    }
    RebuildColumns(false);
    ShowList(&copy);
    copy.ClearItems();
}

// ---------------------------------------------------------------------------------------------------
// Filling

TKOVForretningsKlasse *TKOVObjectListCtrl::GetCurrentObject() const
{
    return FKOVLookupObjectController ? FKOVLookupObjectController->CurrentObject() : nullptr;
}

TKOVForretningsKlasse *TKOVObjectListCtrl::ObjectOfRow(int ARow) const
{
    // Converts a grid row to a list position: with two title rows, row 2 is object 0. Title rows,
    // the empty line and rows past the end give null, which callers use to tell them from object
    // rows.
    const int index = ARow - FixedRows();
    return index >= 0 && index < FObjects->Count() ? FObjects->Objects(index) : nullptr;
}

int TKOVObjectListCtrl::RowOfObject(const TObj *Obj) const
{
    const int index = IndexOfObject(Obj);
    return index < 0 ? -1 : index + FixedRows();
}

bool TKOVObjectListCtrl::IsEmptyLine(int ARow) const
{
    // The empty line is the row just after the last object: with one title row and three objects
    // it is row 4. In an editable grid without objects, the blank first row counts as the empty
    // line.
    return FKOVMaintainEmptyLine && KOVEditable() && ARow - FixedRows() == FObjects->Count() && ARow < RowCount();
}

bool TKOVObjectListCtrl::HasFocusOrEditor() const
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // The editor is not a child of the grid, so it is asked separately. The ancestor test covers
    // editors made of several widgets, where an inner one has the focus.
    return focus == this || (FEditor && (focus == FEditor || FEditor->isAncestorOf(focus)));
}

// Has to be paired with ReleaseObject. The reference keeps the object alive while it is listed and
// the view brings its notices here. ShowList does the same for a whole list with IncRefAll and
// AttachViews.
void TKOVObjectListCtrl::TakeObject(TObj *Obj)
{
    Obj->IncRefCount();
    Obj->AttachView(this);
}

void TKOVObjectListCtrl::ReleaseObject(TObj *Obj)
{
    // The view goes first, because giving up the reference may destroy the object.
    Obj->DetachView(this);
    TKOVForretningsKlasse::Free(Obj);
}

// Returns false only when GetSearchHint declines. If the current row cannot be stored or there is
// no controller, nothing is listed and the result is still true.
bool TKOVObjectListCtrl::List(TKOVHint *Hint)
{
    if (!StoreAndCheckRow())
        return true;
    // While this is set, ReloadMessage leaves the list alone, so a field action caused by the
    // listing cannot start a second one inside it.
    const QScopedValueRollback<bool> listing(FListing, true);
    const TAssociationsSuspended suspended(FKOVAutoLoadAssociations);
    TKOVObjectController *controller = FKOVLookupObjectController;
    if (!controller)
        return true;
    // If the caller passes no hint, the one that GetSearchHint supplies is owned here and freed at
    // the end; a hint from the caller stays the caller's.
    const bool ownHint = Hint == nullptr;
    if (!controller->GetSearchHint(Hint, true))
        return false;
    std::unique_ptr<TKOVHint> hintOwner(ownHint ? Hint : nullptr);
    if (const TKOVClass *cls = controller->ObjectClass()) {
        AddColumnPathsToHint(Hint, QString());
        std::unique_ptr<TKOVObjectList> list(cls->List(Hint));
        if (list) {
            // Empties the query's list on leaving the block, also when ShowList throws. It is
            // declared after the list's owner and therefore runs before the list is deleted. The
            // shown objects survive because ShowList takes references of its own.
            struct TEmpty
            {
                TKOVObjectList *List;
                ~TEmpty() { List->ClearItems(); }
            } empty{list.get()};
            ShowList(list.get());
        }
    }
    return true;
}

void TKOVObjectListCtrl::ShowList(const TKOVList *List)
{
    // A reload through ReloadMessage does not store the current row first; any other call gives up
    // if the row cannot be stored, and the old list stays.
    if (!FReloading && !StoreAndCheckRow())
        return;
    // Has to be asked before ClearList, which hides the editor and with it may lose the focus that
    // is given back below.
    const bool wasActive = HasFocusOrEditor();
    const QScopedValueRollback<bool> listing(FListing, true);
    ClearList();
    ResetRows();
    if (FUnboundStoreActive && !FUnboundStore.isEmpty()) {
        FreeUnboundStore();
        StartUnboundStore();
    }
    if (List) {
        FObjects->SetCapacity(List->Count());
        for (TObject *item : *List) {
            auto *obj = static_cast<TKOVForretningsKlasse *>(item);
            FObjects->Add(obj);
            if (FUnboundStoreActive)
                AddUnboundEntry(obj);
        }
    }
    ObjectsChanged();
    // The objects were added without references, so they are taken here in one go, before sorting
    // and filling can run code that touches them.
    FObjects->IncRefAll();
    FObjects->AttachViews(this);
    // Sorting comes before RefillRows because waiting rows are noted by position; the other way
    // round, texts would land in the wrong rows.
    SortList();
    RefillRows(wasActive || !List || List->Count() == 0);
    if (wasActive && isEnabled() && isVisible())
        setFocus();
    const int first = FirstColumnOfRow(Row());
    if (Col() < first)
        FocusCell(first, Row(), true);
    // The selection starts again with just the object of the current row, or empty if that row has
    // none.
    FSelection->Clear();
    if (TObj *obj = ObjectOfRow(Row()))
        FSelection->Add(obj);
}

void TKOVObjectListCtrl::ClearList()
{
    FPendingRows.clear();
    ClearRelatedObjects(false);
    if (FObjects->Count() > 0) {
        HideEditor(true);
        FreeObjects();
    }
    FObjects = std::make_unique<TKOVObjectList>();
    ObjectsChanged();
    if (FKOVLookupObjectController)
        FKOVLookupObjectController->SetObject(nullptr);
}

void TKOVObjectListCtrl::ResetRows()
{
    const QScopedValueRollback<bool> resetting(FResetting, true);
    FPendingRows.clear();
    // The focus moves to the first object row before the count shrinks, so that the current row is
    // not one of those about to vanish.
    if (RowCount() > FixedRows())
        FocusCell(Col(), FixedRows(), true);
    // Zero means that no row is remembered, which makes RefillRows select the first object.
    FCurrentObjectRow = 0;
    SetRowCount(FixedRows() + 1);
    if (Row() != FixedRows())
        FocusCell(Col(), FixedRows(), true);
    for (int col = 0; col < ColCount(); ++col)
        SetCells(col, FixedRows(), QString());
}

void TKOVObjectListCtrl::RefillRows(bool EnterCurrentCell)
{
    TKOVObjectController *controller = FKOVLookupObjectController;
    if (controller)
        controller->SetFieldActionsEnabled(false);
    if (FObjects->Count() > 0) {
        try {
            // If the list still shares its items with those examined last time, the known related
            // objects and their referrers still hold and are kept. Otherwise they are cleared and
            // DeferRows gathers them again, which means reading every dotted column path for all
            // rows.
            const bool sameObjects = FObjects->StillShares(FRelatedRows);
            if (!sameObjects)
                ClearRelatedObjects(false);
            const bool emptyLine = FKOVMaintainEmptyLine && KOVEditable();
            SetRowCount(FObjects->Count() + FixedRows() + (emptyLine ? 1 : 0));
            // The empty line shows nothing, not the texts of the row that was there before the list shrank.
            if (emptyLine) {
                for (int col = 0; col < ColCount(); ++col)
                    SetCells(col, RowCount() - 1, QString());
            }
            FPendingRows.clear();
            DeferRows(0, FObjects->Count(), !sameObjects);
            // Noted only after DeferRows has succeeded; noted earlier, a failure part way would
            // make the next call take incomplete referrers for complete ones.
            if (!sameObjects)
                FRelatedRows = FObjects->SharedItems();
            FillRowsInView();
            InvalidateGrid();
        } catch (const EKOVPartialLoadException &E) {
            // A failed partial load leaves an empty grid rather than half a list, and the field
            // actions are switched on again before leaving.
            ClearList();
            ResetRows();
            ShowExceptionError(E);
            if (controller)
                controller->SetFieldActionsEnabled(true);
            return;
        }
        if (controller) {
            controller->SetFieldActionsEnabled(true);
            // After a reset the first object becomes current; otherwise the object now in the
            // remembered row does, which need not be the same object as before.
            if (FCurrentObjectRow <= 0)
                SelectObject(FObjects->Objects(0));
            else if (TObj *obj = ObjectOfRow(FCurrentObjectRow))
                SelectObject(obj);
        }
    } else {
        ResetRows();
    }
    if (controller)
        controller->SetFieldActionsEnabled(true);
    FNewRowPending = false;
    FCurrentObjectRow = Row();
    if (EnterCurrentCell)
        EnterCell(Col(), Row());
}

void TKOVObjectListCtrl::AddObject(TObj *Obj, bool Redraw)
{
    FObjects->Add(Obj);
    ObjectsChanged();
    TakeObject(Obj);
    if (Redraw) {
        const int row = RowOfObject(Obj);
        // The first object takes over the blank row that an empty grid keeps, so only further
        // objects need a new row.
        if (FObjects->Count() > 1)
            SetRowCount(RowCount() + 1);
        RedrawRowCells(Obj, row);
        if (FObjects->Count() == 1)
            SelectObject(Obj);
        FRowModified = false;
        FocusCell(Col(), row, true);
        auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(Obj);
        // The mark has to be set before the next FocusCell, because RowStartsAtFirstColumn answers
        // differently for a new row. That is why the row is focused twice: first to become
        // current, then to move to its proper first column.
        if (persistent && !persistent->Stored())
            FNewRowPending = true;
        FocusCell(FirstColumnOfRow(row), row, true);
    }
    if (FUnboundStoreActive)
        AddUnboundEntry(Obj);
}

void TKOVObjectListCtrl::InsertObject(TObj *Obj, int Index, bool MarkNew, bool Redraw)
{
    if (!StoreAndCheckRow())
        return;
    // Index is not used for the list when it is empty, as there is nothing to insert before.
    if (FObjects->Count() == 0)
        FObjects->Add(Obj);
    else
        FObjects->Insert(Index, Obj);
    ObjectsChanged();
    TakeObject(Obj);
    if (!Redraw)
        return;
    // Rows from Index on now show other objects, so all rows are set to wait again. No cell is
    // entered yet, since the focus moves to the new row below.
    RefillRows(false);
    if (FObjects->Count() == 1)
        SelectObject(Obj);
    const int row = Index + FixedRows();
    FocusCell(Col(), row, true);
    SelectObject(ObjectOfRow(row));
    FSelection->Clear();
    if (TObj *obj = ObjectOfRow(row))
        FSelection->Add(obj);
    if (MarkNew)
        FNewRowPending = true;
    else
        FRowModified = false;
    FocusCell(FirstColumnOfRow(row), row, true);
}

void TKOVObjectListCtrl::AddObjects(const TKOVList *List, bool Append)
{
    // With no objects there are no rows to preserve, so the new ones are shown as a fresh list,
    // provided the current row can be stored.
    if (FObjects->Count() == 0) {
        if (StoreAndCheckRow())
            ShowList(List);
        return;
    }
    if (!List || List->Count() == 0)
        return;
    // Rows fetched in the background come while the user may be typing: the current row is not left,
    // so an untouched new line stays and the cell keeps what is typed in it.
    TObj *remembered = ObjectOfRow(Row());
    const bool emptyLine = !remembered && Row() == RowCount() - 1;
    const QScopedValueRollback<bool> adding(FAddingRows, true);
    const int count = List->Count();
    if (Append) {
        const int first = FObjects->Count();
        SetRowCount(RowCount() + count);
        for (int i = 0; i < count; ++i) {
            auto *obj = static_cast<TKOVForretningsKlasse *>(List->Items(i));
            FObjects->Add(obj);
            TakeObject(obj);
        }
        ObjectsChanged();
        DeferRows(first, count);
    } else {
        // The existing rows move down with the texts they already have, so only the new ones at
        // the top have to be filled.
        InsertRows(count, FixedRows());
        // The waiting entries move down with their rows: with two new objects, entry 0 becomes
        // entry 2. If nothing waits there is nothing to move, and DeferRows makes the entries it
        // needs.
        if (!FPendingRows.empty())
            FPendingRows.insert(FPendingRows.begin(), size_t(count), nullptr);
        if (FCurrentObjectRow >= FixedRows())
            FCurrentObjectRow += count;
        for (int i = 0; i < count; ++i) {
            auto *obj = static_cast<TKOVForretningsKlasse *>(List->Items(i));
            FObjects->Insert(i, obj);
            TakeObject(obj);
        }
        ObjectsChanged();
        DeferRows(0, count);
    }
    // Finds where the user's row went: an object is looked up again, the empty line is still the
    // last row, and anything else keeps its number. With one title row, an object in row 3 is in
    // row 5 after two were put in front.
    const int row = remembered ? RowOfObject(remembered) : emptyLine ? RowCount() - 1 : Row();
    if (row != Row())
        FocusCell(Col(), row, true);
    else
        ClampInView(TGridCoord{Col(), row});
}

void TKOVObjectListCtrl::RemoveObject(TObj *Obj)
{
    // The controller lets go of the object first, so that it does not keep a current object that
    // is leaving the list.
    if (FKOVLookupObjectController && FKOVLookupObjectController->CurrentObject() == Obj)
        FKOVLookupObjectController->SetObject(nullptr);
    const int index = IndexOfObject(Obj);
    if (index < 0)
        return;
    // The rows stay as they are: a row still waiting for Obj gets its texts while Obj is there.
    if (const int row = PendingRowOf(Obj); row >= 0)
        PrepareRow(row);
    if (FUnboundStoreActive)
        RemoveUnboundEntry(Obj);
    FObjects->Delete(index);
    ObjectsChanged();
    // Comes last, since Obj may be destroyed here.
    ReleaseObject(Obj);
    if (FObjects->Count() == 0) {
        for (int col = 0; col < ColCount(); ++col)
            SetCells(col, FixedRows(), QString());
    }
}

void TKOVObjectListCtrl::RemoveRowCells(int ARow)
{
    TObj *obj = ObjectOfRow(ARow);
    if (obj)
        FSelection->Remove(obj);
    FDateInputInvalid = false;
    if (obj) {
        // Rows and list positions can differ after RemoveObject, so the object may be waiting at
        // another row. That row gets its texts now, while the object still exists; the row being
        // removed needs none.
        if (const int row = PendingRowOf(obj); row >= 0 && row != ARow)
            PrepareRow(row);
    }
    // The rows below move up with their texts, those still waiting with them.
    const int index = ARow - FixedRows();
    if (index >= 0 && size_t(index) < FPendingRows.size())
        FPendingRows.erase(FPendingRows.begin() + index);
    {
        // The waiting entry is already gone while the base class has not yet moved the texts, so
        // row numbers and entries disagree for a moment. The flag keeps PrepareRow from filling a
        // row with another object's texts meanwhile.
        const QScopedValueRollback<bool> moving(FMovingRowTexts, true);
        TKOVObjectStringGrid::RemoveRowCells(ARow);
    }
    if (obj) {
        // Only the list entry goes here. The object's view and reference are left to the caller,
        // as NotifyMessage does it.
        FObjects->Delete(ARow - FixedRows());
        ObjectsChanged();
    }
    // Removing the last object row would leave the focus on the empty line. With one title row and
    // three objects, removing row 3 makes row 3 the empty line, so the focus goes to row 2.
    if (FKOVMaintainEmptyLine && Row() == RowCount() - 1 && FObjects->Count() > 0 && Row() > FixedRows())
        FocusCell(Col(), Row() - 1, true);
    if (FObjects->Count() > 0 && FSelection->Count() == 0) {
        if (TObj *current = ObjectOfRow(Row()))
            FSelection->Add(current);
    }
}

void TKOVObjectListCtrl::RowMoved(int FromIndex, int ToIndex)
{
    const int from = FromIndex - FixedRows();
    const int to = ToIndex - FixedRows();
    if (from >= 0 && to >= 0 && !FPendingRows.empty()) {
        // Entries past the end of the vector count as filled, so it is first made long enough for
        // both positions. Moving entry 0 to 2 then turns A, B, C into B, C, A.
        const size_t size = size_t(std::max(from, to)) + 1;
        if (FPendingRows.size() < size)
            FPendingRows.resize(size, nullptr);
        TObj *moved = FPendingRows[size_t(from)];
        FPendingRows.erase(FPendingRows.begin() + from);
        FPendingRows.insert(FPendingRows.begin() + to, moved);
    }
    TKOVObjectStringGrid::RowMoved(FromIndex, ToIndex);
}

// ---------------------------------------------------------------------------------------------------
// Rows filled when first needed

void TKOVObjectListCtrl::DeferRows(int First, int Count, bool WatchRelated)
{
    // The vector only grows here, and new entries start as null, which marks a row that is not
    // waiting. Rows before First that are already filled therefore stay filled.
    if (FPendingRows.size() < size_t(First + Count))
        FPendingRows.resize(size_t(First + Count), nullptr);
    if (!WatchRelated) {
        for (int i = First; i < First + Count; ++i)
            FPendingRows[size_t(i)] = FObjects->Objects(i);
        return;
    }
    // Each dotted column path split once into the links that lead to the object it shows.
    std::vector<QStringList> paths;
    const TKOVClass *cls = FKOVLookupObjectController ? FKOVLookupObjectController->ObjectClass() : nullptr;
    const int columns = std::min(ColCount(), FKOVColumns->Count());
    for (int col = 0; cls && col < columns; ++col) {
        const TObjectColumn *column = GetColumnByGridCol(col);
        if (column && !column->IsUnbound() && column->PropertyName.contains(QLatin1Char('.'))) {
            // For a path such as A.B.C the links are A and B; they lead to the object whose
            // property C the column shows.
            paths.push_back(column->PropertyName.split(QLatin1Char('.')));
            paths.back().removeLast();
        }
    }
    // The referrers of each related object, gathered in the rows' order and added at the end, also when
    // reading a path fails part way.
    std::vector<std::vector<TObj *>> referrers;
    auto addReferrers = [&] {
        for (size_t index = 0; index < referrers.size(); ++index) {
            if (!referrers[index].empty())
                AddReferrers(index, referrers[index]);
        }
    };
    const TKOVClass *lastClass = nullptr;
    bool lastInherits = false;
    try {
        constexpr int prefetchAhead = 16;
        for (int i = First; i < First + Count; ++i) {
            TObj *obj = FObjects->Objects(i);
            FPendingRows[size_t(i)] = obj;
            if (paths.empty())
                continue;
            if (i + prefetchAhead < First + Count)
                PrefetchListObject(FObjects->Items(i + prefetchAhead));
            // Neighbouring rows often have the same class, so the inheritance test is repeated
            // only when the class changes. Objects outside the controller's class still wait for
            // their texts but their paths are not followed.
            if (obj->ClassType() != lastClass) {
                lastClass = obj->ClassType();
                lastInherits = lastClass->InheritsFrom(cls);
            }
            if (!lastInherits)
                continue;
            for (const QStringList &links : paths) {
                TObj *target = obj;
                for (const QString &link : links) {
                    // A link without an object ends the path, and the row then has no related
                    // object to watch for this column.
                    target = dynamic_cast<TKOVForretningsKlasse *>(VarToObject(target->GetPropertyByName(link)));
                    if (!target)
                        break;
                }
                if (!target)
                    continue;
                // The related object's number is the position in referrers, which grows to fit:
                // number 5 needs six entries. Numbers given out earlier but not met in this run
                // keep empty entries, which addReferrers skips.
                const size_t index = RelatedIndexOf(target, obj);
                if (referrers.size() <= index)
                    referrers.resize(index + 1);
                referrers[index].push_back(obj);
            }
        }
    } catch (...) {
        addReferrers();
        throw;
    }
    addReferrers();
}

void TKOVObjectListCtrl::FillPendingRow(int ARow)
{
    const int index = ARow - FixedRows();
    if (index < 0 || size_t(index) >= FPendingRows.size())
        return;
    // The entry is cleared before the texts are written, so a nested call for the same row does
    // nothing and a row that fails is not tried again at every paint.
    TObj *obj = std::exchange(FPendingRows[size_t(index)], nullptr);
    if (!obj)
        return;
    const QScopedValueRollback<bool> quiet(FQuietCells, true);
    RedrawRowCells(obj, ARow);
}

void TKOVObjectListCtrl::FillRowsInView()
{
    // Goes one row past the fully visible ones to include a row that is cut off at the bottom:
    // from top row 1 with ten visible rows it fills rows 1 to 11, if there are that many.
    const int last = std::min(RowCount() - 1, TopRow() + VisibleRowCount());
    for (int row = std::max(TopRow(), FixedRows()); row <= last; ++row)
        FillPendingRow(row);
    // The current row and the editor's row are needed even when scrolled out of view. A row number
    // outside the waiting rows is ignored.
    FillPendingRow(Row());
    FillPendingRow(FEditorRow);
}

// Fills one row on demand and keeps failures inside, unlike FillPendingRow, which passes them on
// to callers such as RefillRows that can handle them.
void TKOVObjectListCtrl::PrepareRow(int ARow)
{
    const int index = ARow - FixedRows();
    if (FMovingRowTexts || index < 0 || size_t(index) >= FPendingRows.size() || !FPendingRows[size_t(index)])
        return;
    const QScopedValueRollback<bool> filling(FFillingPendingRow, true);
    try {
        FillPendingRow(ARow);
    } catch (...) {
        // Nobody up the way to a cell can take the failure (a paint, most often): the row stays empty
        // and the failure is shown afterwards.
        const QScopedValueRollback<bool> quiet(FQuietCells, true);
        for (int col = 0; col < ColCount(); ++col)
            SetCells(col, ARow, QString());
        ReportRowFailure(std::current_exception());
    }
}

// Searches the waiting entries themselves, because a row may no longer match the object's place in
// the list. Obj must not be null, since null marks a filled row and would be found as one.
int TKOVObjectListCtrl::PendingRowOf(const TObj *Obj) const
{
    const auto it = std::find(FPendingRows.begin(), FPendingRows.end(), Obj);
    return it == FPendingRows.end() ? -1 : int(it - FPendingRows.begin()) + FixedRows();
}

void TKOVObjectListCtrl::ReportRowFailure(std::exception_ptr Failure)
{
    // Until the queued call has run, further failures are dropped, so a paint in which many rows
    // fail gives one message instead of one for each row.
    if (FRowFailureQueued)
        return;
    FRowFailureQueued = true;
    // The queued call runs from the event loop, outside the paint. The exception pointer keeps the
    // failure alive until then, and as the grid is the call's context, it is discarded if the grid
    // is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, Failure] {
            // Reset before anything is shown, so that a failure arising while the message is open
            // can be queued in turn.
            FRowFailureQueued = false;
            try {
                std::rethrow_exception(Failure);
            } catch (const EKOVPartialLoadException &E) {
                ClearList();
                ResetRows();
                ShowExceptionError(E);
            } catch (const Exception &E) {
                ShowExceptionError(E);
            } catch (const std::exception &E) {
                ShowExceptionError(Exception(QString::fromUtf8(E.what())));
            }
        },
        Qt::QueuedConnection);
}

void TKOVObjectListCtrl::FocusErrorObject(TObj *Obj)
{
    const int row = RowOfObject(Obj);
    if (row < 0)
        return;
    int col = Col();
    // The focus goes to the column of the property in error. If the object has no error or no
    // column is found for the property, the current column is kept.
    if (TKOVError *error = Obj->Error()) {
        int found = -1;
        if (FindColumnByProperty(error->PropertyName(), false, found))
            col = found;
    }
    FocusCell(col, row, true);
}

// ---------------------------------------------------------------------------------------------------
// Refreshing and redrawing

void TKOVObjectListCtrl::RefreshList()
{
    // Sends itself the Show action, which comes back through event to ReloadMessage and reads the
    // relation anew. RedrawList, in contrast, only writes the objects already listed again.
    SendKOVMessage(this, KOVMsg::FieldAction, KOVFieldAction::Show);
}

void TKOVObjectListCtrl::RedrawList()
{
    ResetRows();
    // After sorting by a title click the current cell is not entered again. As ResetRows has
    // forgotten the current row, the first object in the new order becomes current.
    RefillRows(!FTitleSorting);
}

void TKOVObjectListCtrl::RedrawRow(int Index)
{
    const QScopedValueRollback<bool> redrawing(FRedrawingRow, true);
    // Index counts objects from 0, so the title rows are added to get the grid row.
    const int row = Index + FixedRows();
    try {
        if (FObjects->Count() == 0) {
            for (int col = 0; col < ColCount(); ++col)
                SetCells(col, row, QString());
            return;
        }
        if (TObj *obj = ObjectOfRow(row))
            RedrawRowCells(obj, row);
        if (row == Row())
            EnterCell(Col(), Row());
    } catch (const EKOVPartialLoadException &E) {
        ShowExceptionError(E);
    }
}

void TKOVObjectListCtrl::RedrawCurrentRow()
{
    RedrawRow(Row() - FixedRows());
}

void TKOVObjectListCtrl::RedrawCell(int GridCol, int Index)
{
    const int row = Index + FixedRows();
    try {
        if (FObjects->Count() == 0) {
            SetCells(GridCol, row, QString());
            return;
        }
        if (TObj *obj = ObjectOfRow(row))
            UpdateCell(obj, row, nullptr, nullptr, GridCol);
        EnterCell(Col(), Row());
    } catch (const EKOVPartialLoadException &E) {
        ShowExceptionError(E);
    }
}

void TKOVObjectListCtrl::EnablePaint()
{
    FPaintingSuspended = false;
    InvalidateGrid();
}

// ---------------------------------------------------------------------------------------------------
// Current object

void TKOVObjectListCtrl::SelectObject(TObj *Obj)
{
    TKOVObjectController *controller = FKOVLookupObjectController;
    if (!controller)
        return;
    try {
        if (FPagingCounter > 0) {
            // While paging the controller does not announce the change.
            TKOVRealObjectController::TNotifyEvent saved = controller->OnKOVChange();
            controller->SetOnKOVChange({});
            // Puts the handler back on every way out, also when FocusObject throws. It refers to
            // the local saved, which is declared before it and so outlives it.
            struct TRestore
            {
                TKOVObjectController *Controller;
                TKOVRealObjectController::TNotifyEvent &Saved;
                ~TRestore() { Controller->SetOnKOVChange(std::move(Saved)); }
            } restore{controller, saved};
            controller->FocusObject(Obj);
        } else {
            controller->FocusObject(Obj);
        }
    } catch (const EKOVPartialLoadException &E) {
        ShowExceptionError(E);
    }
}

void TKOVObjectListCtrl::ChangeTimer()
{
    // Stopped before the handler is called, so a handler that runs an event loop of its own does
    // not get a second tick.
    FChangeTimer->stop();
    FChangeTimer->setInterval(FChangeDelay);
    if (FKOVLookupObjectController && FKOVLookupObjectController->OnKOVChange())
        FKOVLookupObjectController->OnKOVChange()(this);
}

bool TKOVObjectListCtrl::RowStartsAtFirstColumn(int ARow) const
{
    // The empty line and the current row of a new object follow the option for new lines, so
    // entering a new object can begin in fixed columns that are skipped when existing rows are
    // visited.
    if (IsEmptyLine(ARow) || (FNewRowPending && ARow == Row()))
        return FKOVOptions.VisitFixedColsNewLine;
    return FKOVOptions.VisitFixedCols;
}

// ---------------------------------------------------------------------------------------------------
// Messages

bool TKOVObjectListCtrl::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::Notify)) {
        auto *msg = static_cast<TMessageEvent *>(Event);
        const auto *notice = reinterpret_cast<const TNotifyMessage *>(msg->LParam);
        if (notice)
            NotifyMessage(int(msg->WParam), notice->Object, notice->Data);
        return true;
    }
    if (IsFieldActionMessage(Event)) {
        ReloadMessage(static_cast<TMessageEvent *>(Event));
        return true;
    }
    // NotifyMessage posts this to itself after a logical deletion, so that the cell is entered
    // once the notice has been dealt with.
    if (IsKOVMessage(Event, KOVMsg::GridGotoCell)) {
        const auto *msg = static_cast<TMessageEvent *>(Event);
        GotoCell(int(msg->WParam), int(msg->LParam));
        return true;
    }
    return TKOVObjectStringGrid::event(Event);
}

void TKOVObjectListCtrl::NotifyMessage(int Kind, TObj *Obj, const QString *PropertyName)
{
    if (!FObjects || !Obj)
        return;
    // A negative index means that the object has no row of its own. It may still be shown through
    // a dotted column, and then the rows that refer to it are redrawn.
    const int index = IndexOfObject(Obj);
    const int fixed = FixedRows();
    auto redrawReferrers = [&](TObj *RelatedObj) {
        TKOVObjectList *referrers = ReferrersOf(Obj);
        if (!referrers)
            return false;
        for (TObject *item : *referrers) {
            auto *referrer = static_cast<TKOVForretningsKlasse *>(item);
            const int row = RowOfObject(referrer);
            if (row >= 0)
                RedrawRowCells(referrer, row, nullptr, RelatedObj);
        }
        return true;
    };
    switch (Kind) {
    case KOVNotice::Changed:
        if (index >= 0)
            RedrawRowCells(Obj, index + fixed, PropertyName, nullptr);
        else
            redrawReferrers(nullptr);
        break;
    case KOVNotice::Deleted:
        if (index < 0) {
            if (!redrawReferrers(Obj))
                break;
            // The related object's deletion may change whether the current cell can be edited, so
            // the cell is selected again, or, without the focus, an editor that no longer belongs
            // there is hidden.
            if (HasFocusOrEditor())
                SelectCell(Col(), Row());
            else if (FEditor && !CanEditCell(Col(), Row()))
                HideEditor(true);
        } else if (Obj->ClassType()->SupportsLogicalDelete() && !Obj->PhysicalDeleteFlag()) {
            // The row stays, drawn as logically deleted.
            if (index + fixed == Row())
                HideEditor(true);
            if (HasFocusOrEditor())
                PostKOVMessage(this, KOVMsg::GridGotoCell, Col(), Row());
            RedrawRow(Row() - fixed);
        } else {
            const QScopedValueRollback<bool> removing(FRemovingRow, true);
            // The new row itself is being deleted, so the mark must not pass to the row that
            // becomes current.
            if (FNewRowPending && Obj == GetCurrentObject())
                FNewRowPending = false;
            Obj->DetachView(this);
            // The identity map takes a deleted object out of the referrer lists.
            for (std::vector<const TKOVForretningsKlasse *> &members : FReferrerSets) {
                // The members are sorted by address, so a binary search finds the object, and
                // erasing it keeps the order that later searches need.
                const auto at = std::lower_bound(members.begin(), members.end(), Obj);
                if (at != members.end() && *at == Obj)
                    members.erase(at);
            }
            RemoveRowCells(index + fixed);
            if (FUnboundStoreActive)
                RemoveUnboundEntry(Obj);
            // Gives up the reference taken when the object was listed. It has to come after the
            // steps above, which still use Obj.
            TKOVForretningsKlasse::Free(Obj);
            HideEditor(true);
            SelectCell(Col(), Row());
        }
        break;
    case KOVNotice::DeleteUndone:
        if (index < 0) {
            if (redrawReferrers(nullptr) && HasFocusOrEditor())
                SelectCell(Col(), Row());
        } else {
            RedrawRow(Row() - fixed);
        }
        break;
    default:
        break;
    }
}

void TKOVObjectListCtrl::ReloadMessage(TMessageEvent *Msg)
{
    const int action = FieldActionOf(Msg);
    if (action == KOVFieldAction::Detach) {
        // Keeps the setter from attaching the grid to a controller again. With the controller and
        // the columns gone, RebuildColumns leaves the blank grid.
        FDestroying = true;
        SetKOVLookupObjectController(nullptr);
        FKOVColumns->Clear();
        RebuildColumns(false);
        return;
    }
    TKOVObjectController *controller = FKOVLookupObjectController;
    // Only a grid that shows a relation of a parent object follows field actions; one filled
    // through List has no property to read from.
    if (!controller || controller->KOVObjectProperty().isEmpty())
        return;
    if (action != KOVFieldAction::Show && action != KOVFieldAction::Store && action != KOVFieldAction::Validate)
        return;
    TKOVRealObjectController *parent = controller->KOVObjectController();
    // With no parent object there is nothing to show, store or validate, so any of the three
    // actions empties the grid.
    if (!parent || !parent->CurrentObject()) {
        ClearList();
        ResetRows();
        return;
    }
    if (FListing)
        return;
    switch (action) {
    case KOVFieldAction::Show: {
        const TKOVClass *cls = controller->ObjectClass();
        std::unique_ptr<TKOVHint> hint(cls ? cls->CreateHint() : nullptr);
        if (hint)
            AddColumnPathsToHint(hint.get(), QString());
        const TAssociationsSuspended suspended(FKOVAutoLoadAssociations);
        // Makes ShowList replace the rows without storing the current one first.
        const QScopedValueRollback<bool> reloading(FReloading, true);
        // Unlike the query result in List, this list is not emptied or freed here; ShowList only
        // reads it and takes its own references.
        TKOVObjectList *list = parent->CurrentObject()->GetManyRelation(controller->KOVObjectProperty(), hint.get());
        hint.reset();
        ShowList(list);
        break;
    }
    case KOVFieldAction::Store:
        if (KOVEditable())
            StoreAndCheckRow();
        break;
    case KOVFieldAction::Validate:
        // Validating also stores the current row. A failure is returned to the sender in the
        // message as an error with code -1, which is not freed here.
        if (KOVEditable() && !StoreAndCheckRow()) {
            auto *error = new TKOVError();
            error->SetCode(-1);
            SetFieldActionResult(Msg, error);
        }
        break;
    default:
        break;
    }
}
