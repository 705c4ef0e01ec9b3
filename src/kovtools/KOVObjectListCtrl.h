#pragma once

// Declares TKOVObjectListCtrl, the business-object grid (its column model is in
// KOVObjectListCtrlColumns.h).
//
// One business object per row, in columns bound to property paths of the objects. The grid is a field
// of its lookup controller, whose current object is the object of the grid's current row, and a view
// of every object it shows (and of the related objects its dotted columns reach), so notices redraw
// exactly the rows concerned. Painting reads the stored cell texts of the visible rows only.
//
// An editable grid edits its current cell with one in-place field of KOVObjectListCtrlFields.h laid
// over the cell (KOVObjectListCtrlEditors.cpp), moves between cells by keys and mouse
// (KOVObjectListCtrlKeys.cpp) and writes the values into its objects inside the lookup controller's
// edit session, saving or keeping a row when it is left (KOVObjectListCtrlStoring.cpp).

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QFont>
#include <QHash>
#include <QMenu>
#include <QSet>
#include <QVariant>

#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVObjectStringGrid.h"

class QPainter;
class QTimer;
class TGridComboBox;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVRealEditSession;
class TKOVHint;
class TKOVIntegerList;
class TKOVList;
class TKOVObjectList;

// The column of one cell: a copy made for the cell when a screen customises cells or the object is
// logically deleted, else the grid's own column (cells are read far more often than customised).
class TCellColumn
{
public:
    TCellColumn() = default;
    explicit TCellColumn(TObjectColumn *Column)
        : FColumn(Column)
    { }
    explicit TCellColumn(std::unique_ptr<TObjectColumn> Copy)
        : FCopy(std::move(Copy))
        , FColumn(FCopy.get())
    { }

    TObjectColumn *get() const { return FColumn; }
    TObjectColumn *operator->() const { return FColumn; }
    explicit operator bool() const { return FColumn != nullptr; }

private:
    std::unique_ptr<TObjectColumn> FCopy;
    TObjectColumn *FColumn = nullptr;
};

class TKOVObjectListCtrl : public TKOVObjectStringGrid, public IKOVObjectGrid
{
    Q_OBJECT
    Q_INTERFACES(IKOVObjectGrid)
    Q_PROPERTY(bool KOVAutoCommit READ KOVAutoCommit WRITE SetKOVAutoCommit)
    Q_PROPERTY(bool KOVAutoLoadAssociations READ KOVAutoLoadAssociations WRITE SetKOVAutoLoadAssociations)
    Q_PROPERTY(bool KOVEditable READ KOVEditable WRITE SetKOVEditable)
    Q_PROPERTY(bool KOVMaintainEmptyLine READ KOVMaintainEmptyLine WRITE SetKOVMaintainEmptyLine)
    Q_PROPERTY(bool KOVMultipleNewObjects READ KOVMultipleNewObjects WRITE SetKOVMultipleNewObjects)
    Q_PROPERTY(bool KOVPartialLoad READ KOVPartialLoad WRITE SetKOVPartialLoad)
    Q_PROPERTY(bool KOVTitleSort READ KOVTitleSort WRITE SetKOVTitleSort)

public:
    using TObj = TKOVForretningsKlasse;
    using TOnKOVFillColPropertyName = std::function<void(int Col, QString &PropertyName)>;
    using TOnKOVCellColors
        = std::function<void(TObj *Obj, const QString &ColPropName, QColor &BackColor, QColor &FrontColor)>;
    using TOnKOVCellFont = std::function<void(TObj *Obj, const QString &ColPropName, QFont &Font)>;
    using TOnKOVCustomizeCell = std::function<void(TObj *Obj, const QString &ColPropName, TObjectColumn *Column)>;
    using TOnKOVFieldEditAllowed = std::function<void(TObj *Obj, const QString &ColPropName, bool &EditAllowed)>;
    using TOnKOVGetScrollPos = std::function<void(int &ScrollPos)>;
    using TOnKOVHandleScrollMouse = std::function<void(bool &DoHandle)>;
    using TOnKOVGetValue = std::function<void(QObject *Sender, TObj *Obj, int Col, QVariant &Value)>;
    using TOnKOVNewObjectCreated = std::function<void(TObj *Obj)>;
    using TOnKOVNewValue = std::function<void(TObj *Obj, const QString &ColPropName, TKOVError *&Error)>;
    using TOnKOVRelationEditHint = std::function<void(TObj *Obj, const QString &ColPropName, TKOVHint *Hint)>;
    using TOnKOVRelationEditText
        = std::function<void(TObj *Obj, TObj *RelObj, const QString &ColPropName, QString &Text)>;
    using TOnKOVRelationGetList = std::function<void(TObj *Obj, const QString &ColPropName, TKOVObjectList *&ObjList)>;
    using TOnKOVRelationOpenList = std::function<void(TObj *Obj, const QString &ColPropName)>;
    using TOnKOVRowEditAllowed = std::function<void(TObj *Obj, bool &EditAllowed)>;
    using TOnKOVSetValue = std::function<void(TObj *Obj, int Col, const QVariant &Value, TKOVError *&Error)>;
    using TOnKOVSortList = std::function<void(QObject *Sender)>;
    using TOnKOVCustomTitleSort = std::function<void(TObjectColumn *Col, TSortOrder SortOrder)>;
    using TOnKOVNumberDecimals = std::function<void(
        TObj *Obj, const QString &ColPropName, double Number, int &NumberOfDecimals, TRoundingStyle &RoundingStyle)>;
    using TOnKOVNumberPresentation
        = std::function<void(TObj *Obj, const QString &ColPropName, double Number, QString &NumberToPresent)>;
    // The shown text of a bound text column, after its formatting; the value itself is left alone.
    using TOnKOVTextPresentation = std::function<void(TObj *Obj, const QString &ColPropName, QString &TextToPresent)>;

    explicit TKOVObjectListCtrl(QWidget *Parent = nullptr);
    ~TKOVObjectListCtrl() override;

    // Published properties
    bool KOVAutoCommit() const { return FKOVAutoCommit; }
    void SetKOVAutoCommit(bool Value) { FKOVAutoCommit = Value; }
    bool KOVAutoLoadAssociations() const override { return FKOVAutoLoadAssociations; }
    void SetKOVAutoLoadAssociations(bool Value) { FKOVAutoLoadAssociations = Value; }
    TObjectListColumns *KOVColumns() const { return FKOVColumns.get(); }
    void SetKOVColumns(const TObjectListColumns *Value);
    bool KOVEditable() const;
    void SetKOVEditable(bool Value);
    TKOVObjectController *KOVLookupObjectController() const { return FKOVLookupObjectController.data(); }
    void SetKOVLookupObjectController(TKOVObjectController *Value);
    bool KOVMaintainEmptyLine() const { return FKOVMaintainEmptyLine; }
    void SetKOVMaintainEmptyLine(bool Value) { FKOVMaintainEmptyLine = Value; }
    bool KOVMultipleNewObjects() const { return FKOVMultipleNewObjects; }
    void SetKOVMultipleNewObjects(bool Value) { FKOVMultipleNewObjects = Value; }
    TKOVGridOptions &KOVOptions() { return FKOVOptions; }
    void SetKOVOptions(const TKOVGridOptions &Value) { FKOVOptions.Assign(Value); }
    bool KOVPartialLoad() const { return FKOVPartialLoad; }
    void SetKOVPartialLoad(bool Value) { FKOVPartialLoad = Value; }
    TSortCollection *KOVSortCollection() const { return FKOVSortCollection.get(); }
    void SetKOVSortCollection(const TSortCollection *Value);
    const QFont &KOVTitleFont() const { return FKOVTitleFont; }
    void SetKOVTitleFont(const QFont &Value) { FKOVTitleFont = Value; }
    // The font the text columns' widths were designed in; with one set, a text column is never narrower
    // than its designed width measured in the grid's own font. None by default.
    void SetKOVDesignFont(const QFont &Value);
    bool KOVTitleSort() const { return FKOVTitleSort; }
    void SetKOVTitleSort(bool Value) { FKOVTitleSort = Value; }
    TVisitStrategy KOVVisitStrategy() const { return FKOVVisitStrategy; }
    void SetKOVVisitStrategy(TVisitStrategy Value) { FKOVVisitStrategy = Value; }
    void SetVisible(bool Value);
    void SetEnabled(bool Value);
    void SetchangeDelay(int Value) override;
    // ArrangeColumns keeps design order and ignores moved positions.
    bool DesignOrderOnly() const { return FDesignOrderOnly; }
    void SetDesignOrderOnly(bool Value) { FDesignOrderOnly = Value; }

    // Published events
    void SetOnKOVFillColPropertyName(TOnKOVFillColPropertyName H) { FOnKOVFillColPropertyName = std::move(H); }
    void SetOnKOVCellColors(TOnKOVCellColors H) { FOnKOVCellColors = std::move(H); }
    void SetOnKOVCellFont(TOnKOVCellFont H) { FOnKOVCellFont = std::move(H); }
    void SetOnKOVCustomizeCell(TOnKOVCustomizeCell H) { FOnKOVCustomizeCell = std::move(H); }
    void SetOnKOVFieldEditAllowed(TOnKOVFieldEditAllowed H) { FOnKOVFieldEditAllowed = std::move(H); }
    void SetOnKOVGetValue(TOnKOVGetValue H) { FOnKOVGetValue = std::move(H); }
    const TOnKOVGetValue &OnKOVGetValue() const { return FOnKOVGetValue; }
    void SetOnKOVGetScrollPos(TOnKOVGetScrollPos H) { FOnKOVGetScrollPos = std::move(H); }
    void SetOnKOVHandleScrollMouse(TOnKOVHandleScrollMouse H) { FOnKOVHandleScrollMouse = std::move(H); }
    void SetOnKOVNewObjectCreated(TOnKOVNewObjectCreated H) { FOnKOVNewObjectCreated = std::move(H); }
    const TOnKOVNewObjectCreated &OnKOVNewObjectCreated() const { return FOnKOVNewObjectCreated; }
    void SetOnKOVNewValue(TOnKOVNewValue H) { FOnKOVNewValue = std::move(H); }
    const TOnKOVNewValue &OnKOVNewValue() const { return FOnKOVNewValue; }
    void SetOnKOVRelationEditHint(TOnKOVRelationEditHint H) { FOnKOVRelationEditHint = std::move(H); }
    void SetOnKOVRelationEditText(TOnKOVRelationEditText H) { FOnKOVRelationEditText = std::move(H); }
    void SetOnKOVRelationGetList(TOnKOVRelationGetList H) { FOnKOVRelationGetList = std::move(H); }
    void SetOnKOVRelationOpenList(TOnKOVRelationOpenList H) { FOnKOVRelationOpenList = std::move(H); }
    void SetOnKOVRowEditAllowed(TOnKOVRowEditAllowed H) { FOnKOVRowEditAllowed = std::move(H); }
    void SetOnKOVSetValue(TOnKOVSetValue H) { FOnKOVSetValue = std::move(H); }
    void SetOnKOVSortList(TOnKOVSortList H) { FOnKOVSortList = std::move(H); }
    void SetOnKOVCustomTitleSort(TOnKOVCustomTitleSort H) { FOnKOVCustomTitleSort = std::move(H); }
    void SetOnKOVNumberDecimals(TOnKOVNumberDecimals H) { FOnKOVNumberDecimals = std::move(H); }
    void SetOnKOVNumberPresentation(TOnKOVNumberPresentation H) { FOnKOVNumberPresentation = std::move(H); }
    void SetOnKOVTextPresentation(TOnKOVTextPresentation H) { FOnKOVTextPresentation = std::move(H); }

    // Published methods
    void AddObject(TObj *Obj, bool Redraw);
    void FocusErrorObject(TObj *Obj) override;
    // Lists the controller's class with Hint (null: the controller's search hint). False when the
    // controller refused its search hint.
    bool List(TKOVHint *Hint = nullptr);
    void RefreshList();
    void RedrawList();
    void RemoveObject(TObj *Obj);
    bool UpdateCurrentCell();
    bool UpdateCurrentRow();

    // Filling
    void ShowList(const TKOVList *List);
    void AddObjects(const TKOVList *List, bool Append);
    void InsertObject(TObj *Obj, int Index, bool MarkNew, bool Redraw);
    void ClearList();
    void ResetRows();
    void RefillRows(bool EnterCurrentCell);
    TKOVObjectList *GetObjectList() override { return FObjects.get(); }
    TObj *GetCurrentObject() const;
    // The object of a grid row; null for title rows and rows beyond the objects.
    TObj *ObjectOfRow(int ARow) const;
    // The grid row of a shown object; -1 when it is not shown.
    int RowOfObject(const TObj *Obj) const;
    TKOVObjectList *Selection() const { return FSelection.get(); }

    // Redrawing
    void RedrawRow(int Index);
    void RedrawCurrentRow();
    void RedrawCell(int GridCol, int Index);
    void DisablePaint() { FPaintingSuspended = true; }
    void EnablePaint();
    void RedrawRowCells(TObj *Obj, int ARow, const QString *PropertyName = nullptr, TObj *RelatedObj = nullptr);
    void UpdateCell(TObj *Obj, int ARow, const QString *PropertyName, TObj *RelatedObj, int GridCol);

    // Columns
    void PrepareColumns();
    // Reads the column definitions set up by a screen: saved and group titles, design indices, then
    // PrepareColumns (what the platform's form loading does).
    void Loaded();
    void ArrangeColumns();
    void MoveColumn(int From, int To);
    void SetupTitleRows();
    // With SetWidths each column gets its width, widened to what its format needs in the grid's font.
    void FillTitleCells(bool SetWidths);
    // Widens the columns that are narrower than their format needs in the grid's font.
    void WidenColumnsToFormat();
    // The least width of Column in the grid's font: the width Designed (its ColWidth unless given),
    // widened to its format or, for a text, to that width in the grid's font.
    int LeastColumnWidth(TObjectColumn *Column, int Designed = -1) const;
    void StoreColumnWidths();
    void SaveColumnOrder();
    TObjectColumn *GetColumnByGridCol(int GridCol) const;
    TObjectColumn *FindColumnByProperty(const QString &Name, bool IncludeHidden, int &GridCol) const;
    TObjectColumn *FindColumn(const QString &Name) const;
    // Makes room at GridPosition for a column that becomes visible.
    void ShiftGridPositions(int GridPosition);
    bool TwoTitleRows() const { return FTwoTitleRows; }

    // Editor state the in-place fields read.
    bool DateInputInvalid() const { return FDateInputInvalid; }
    // The select box editor refused its typed value when it was last left.
    bool SelectBoxRefused() const { return FSelectBoxRefused; }
    void SetSelectBoxRefused(bool Value) { FSelectBoxRefused = Value; }
    // True while ShowCellEditor fills the editor.
    bool FillingEditor() const { return FColumnBeingFilled != nullptr; }

    // Sorting
    void SortList();
    int CompareByColumn(TObj *A, TObj *B, const QString &Key, bool Descending);
    QVariant GetSortValue(const QVariant &Value, TObjectColumn *Column);
    // A left click released on title cell (GridCol, ARow) that was pressed on the same column.
    void TitleClick(int GridCol, int ARow);
    int LastTitleSortedColumn() const { return FLastTitleSortedColumn; }

    // Cell texts
    TCellColumn GetCellColumn(TObj *Obj, int GridCol);
    QString ColPropName(const TObjectColumn *Column) const;
    void FindDecimalRange(const TObjectColumn *Column, double Value, int &Decimals, TRoundingStyle &Rounding) const;
    QString FormatText(const QVariant &Value, const TObjectColumn *Column) const;
    QString FormatNumber(TObj *Obj, const QVariant &Value, const TObjectColumn *Column);
    QString FormatBoolean(const QVariant &Value, const TObjectColumn *Column) const;
    QString FormatDate(const QVariant &Value, const TObjectColumn *Column) const;
    QString FormatTime(const QVariant &Value, const TObjectColumn *Column) const;
    QString FormatMemo(const QVariant &Value, const TObjectColumn *Column) const;
    QString FormatEmbedded(const QVariant &Value, const TObjectColumn *Column) const;
    QString FormatRelation(const QVariant &Value, const TObjectColumn *Column);

    // Related objects and unbound values
    void AddColumnPathsToHint(TKOVHint *Hint, const QString &Prefix) override;
    TObj *ResolvePath(TObj *Obj, QString &Path) const;
    void ClearRelatedObjects(bool FreeLists);
    bool StartUnboundStore();
    void AddUnboundEntry(TObj *Obj);
    void RemoveUnboundEntry(TObj *Obj);
    void FreeUnboundStore();
    QVariant GetUnboundValue(TObj *Obj, int GridCol);
    void ShowCellValue(TObj *Obj, int GridCol, const QVariant &Value);
    TKOVObjectList *RelatedObjects() const { return FRelatedObjects.get(); }
    // The shown objects that reach a related object; null when it is not one.
    TKOVObjectList *ReferrersOf(const TObj *Related) const;

    // In-cell editors
    QWidget *Editor() const { return FEditor; }
    bool CellModified() const { return FCellModified; }
    // The type a tyAutomatic column has for Obj's property.
    TColumnType ResolveColumnType(TObj *Obj, const TObjectColumn *Column);
    void ConfigureEditor(TObjectColumn *Column);
    // Fills the editor from the cell above (the duplicate key); False when nothing was filled.
    bool DuplicateFromAbove();
    // The editor (a select box: its inner edit) has the focus.
    bool EditorHasFocus() const;
    // False while the grid itself fills or hides its editor: a change of the editor then is none of the user's.
    bool TracksEditorChanges() const { return FTrackEditorChanges; }
    // A select box editor whose typed value does not parse: the error is shown and True answered.
    bool SelectBoxRefuses();
    // The lookup controller's edit session; null without controller or session.
    TKOVRealEditSession *GetEditSession() const;
    void SelectComboText(TGridComboBox *Combo, const QString &Text);
    void SelectComboIndex(TGridComboBox *Combo, int Index);
    // The relation editors' hooks to the screen's events.
    void DoRelationEditHint(TKOVHint *Hint);
    void DoRelationEditText(TObj *RelObj, QString &Text);
    void DoRelationGetList(TKOVObjectList *&List, int GridCol);
    void DoRelationOpenList();

    // Storing: the current cell is stored and the current row checked before the list changes.
    bool StoreAndCheckRow();
    void ReportCellError(TKOVError *Error, QWidget *Control = nullptr);
    // Undoes the edit session's changes and refills the editor; a new row, untouched then, goes.
    void CancelCellEdit();
    // Links Obj to the parent controller's current object (Clear: unlinks it).
    void SetParentLink(TObj *Obj, bool Clear);
    void CopyDuplicateValuesToNewRow();
    void CopyDuplicateValues(TObj *From, TObj *To);
    void CopyColumnValue(TObjectColumn *Column, TObj *From, TObj *To);
    void SetRowModified() { FRowModified = true; }
    void ClearRowModified() { FRowModified = false; }
    bool IsRowModified() const { return FRowModified; }
    // A change typed and not yet stored: in the row, or in the cell being edited.
    bool HarUgemtAendring() const { return FRowModified || (FEditor && FCellModified); }
    // The row is being stored just now (its save, or a cell's check).
    bool GemmerRaekke() const { return FSavingRow || FStoring; }
    bool NewRowPending() const { return FNewRowPending; }
    // While paging the lookup controller's change event is withheld.
    void BeginPaging(bool Raise);

    // Keys, mouse and selection
    // The menu of a right click; its default action is the double click on a row.
    QMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu *Value) { FPopupMenu = Value; }
    // The move-cell message 0x406: GridCol -1 moves the row only.
    void GotoCell(int GridCol, int ARow);
    // GotoCell to the first shown, editable column the row lets the user edit; none such, no move.
    void GotoFirstEditableCell(int ARow);
    void KeySelection(TShiftState Shift, int Key);
    void MouseSelection(TShiftState Shift);
    void SelectRows(bool FromRange, int ARow);
    void ClearSelection();

    // Virtual operations, in slot order.
    virtual QWidget *CreateCellEditor(TObjectColumn *Column, TObj *Obj);
    virtual void CellColors(
        int GridCol, int ARow, TObjectColumn *Column, QColor &BackColor, QColor &FontColor, QFont &Font);
    virtual bool FieldEditAllowed(int GridCol, int Index);
    virtual void DoNewObjectCreated(TObj *Obj);
    virtual void DoNewValue(TObj *Obj, int GridCol, TKOVError *&Error);
    virtual bool RowEditAllowed(int Index);
    virtual bool DoSetValue(TObj *Obj, int GridCol, const QVariant &Value, TKOVError *&Error);
    virtual void EditorChanged(QObject *Sender);
    virtual void EditorFocused(QWidget *From);
    virtual void EditorUnfocused(QWidget *To);
    virtual void CreateNewRow();
    virtual bool CanLeaveRow(QString &ErrorProperty, bool &RowDropped);
    void DropNewRow();
    virtual void ShowCellEditor(TObjectColumn *Column, TObj *Obj, int ARow, int GridCol);
    virtual void SelectObject(TObj *Obj);
    virtual void ConvertValue(TObj *Obj, const QString &PropertyName, QVariant &Result, const QVariant &Value);
    virtual void MoveToNextCell(bool NextRow, bool FromField);
    virtual void HideEditor(bool Hide);
    virtual void PositionEditor(QWidget *Editor, const QRect &Rect, TObjectColumn *Column);
    virtual bool StoreCellValue();
    virtual bool HandleDuplicateKey(int Key);
    virtual void EnterCell(int GridCol, int ARow);
    virtual bool CanEditCell(int GridCol, int ARow);
    virtual int CopyCurrentValueToAllRows();
    virtual int CopyColumnValueToAllRows(TObjectColumn *Column);
    virtual int CopyRowValueToAllRows(int ARow);
    virtual int CopyValueToAllRows(TObjectColumn *Column, int ARow);
    virtual void RebuildColumns(bool DesignerModified);
    virtual void ReloadColumns();

    // Overrides of the grid layers
    bool RowStartsAtFirstColumn(int ARow) const override;
    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override;
    // The row-change protocol: the cell is stored and the row checked (saved, kept or dropped) before
    // another row's object becomes the controller's current object; the empty line makes a new one.
    bool SelectCell(int ACol, int ARow) override;
    void RemoveRowCells(int ARow) override;
    void KeyDown(int &Key, TShiftState Shift) override;
    void DblClick() override;
    bool DoMouseWheelDown(TShiftState Shift, const QPoint &MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, const QPoint &MousePos) override;
    int AdjustScrollPos(int Pos) override;
    void RangeCellEntered(TGridCoord Cell) override;
    void MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y) override;
    void ColWidthsChanged() override;
    void TopLeftChanged() override;
    void RowMoved(int FromIndex, int ToIndex) override;

    // Painting helpers
    void DrawTitleCells(QPainter &Painter, int FromCol, int ToCol, int HorzLine, int VertLine, int X);
    void DrawCellText(QPainter &Painter, const QRect &Rect, bool IsTitle, const QColor &WatermarkColor,
        const QString &WatermarkText, TAlignment Alignment, const QString &Text, int YOffset, int Margin);
    // The check and radio pictures (index 0 to 7).
    const TKOVImageList &CheckImages() const { return *FCheckImages; }

protected:
    bool event(QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    // A new font widens the columns its digits no longer fit.
    void changeEvent(QEvent *Event) override;

    // A filled row's texts are written when a cell of the row is first read or written (painting,
    // editing, a notice), and stay until its object changes or the rows are filled again.
    void PrepareRow(int ARow) override;
    void NotifyMessage(int Kind, TObj *Obj, const QString *PropertyName);
    void ReloadMessage(TMessageEvent *Msg);
    void ChangeTimer();
    bool IsEmptyLine(int ARow) const;
    bool HasFocusOrEditor() const;
    // The painter of the cell being drawn: the title's while a title cell is drawn, else the grid's.
    QPainter *CellPainter() const { return FTitlePainter ? FTitlePainter : Canvas(); }
    void TakeObject(TObj *Obj);
    void ReleaseObject(TObj *Obj);
    void AddReferrer(TObj *Related, TObj *Obj);
    // The index of Related among the related objects, taken on first sight for referrers of Obj's class.
    size_t RelatedIndexOf(TObj *Related, TObj *Obj);
    // Adds those of Objects not yet in the referrer list at Index, in their order.
    void AddReferrers(size_t Index, const std::vector<TObj *> &Objects);
    QVariant ReadProperty(TObj *Obj, const QString &PropertyName) const;
    QString FormatByKind(TObj *Obj, TObj *Target, const QString &Property, const TObjectColumn *Column);

    // Editor state shared with the editor, key and storing parts.
    QPointer<QWidget> FEditor;
    int FEditorRow = -1;
    int FEditorCol = -1;
    bool FCellModified = false;
    bool FInMousePress = false;
    bool FEditable = false;
    bool FEditableToRestore = false;
    bool FColumnsPrepared = false;
    int FCurrentObjectRow = 0;
    bool FListing = false;
    bool FRemovingRow = false;
    bool FSelectingCell = false;
    bool FNewRowPending = false;
    // While the row's save runs, and whether the screen undid the new row meanwhile (its refusal).
    bool FSavingRow = false;
    bool FNewRowUndone = false;
    // The pending new row's save was refused: undoing it, or Escape once it is untouched, takes it away.
    bool FNewRowRefused = false;
    bool FStoring = false;
    bool FDestroying = false;
    bool FEnteringCell = false;
    bool FPaintTitleRow = true;
    bool FTwoTitleRows = false;
    bool FReloading = false;
    bool FRedrawingRow = false;
    bool FReportingError = false;
    bool FTitleSorting = false;
    bool FDesignOrderOnly = false;
    bool FPaintingSuspended = false;
    bool FInSelectBoxExit = false;
    QPointer<QMenu> FPopupMenu;
    // The message time of the last press on the grid.
    qint32 FLastPressStamp = 0;
    int FMouseRow = -1;
    int FMouseCol = -1;
    TObjectColumn *FColumnBeingFilled = nullptr;
    QString FPropertyBeingStored;
    bool FResetting = false;
    bool FDateInputInvalid = false;
    bool FRefreshCellValues = true;
    bool FTrackEditorChanges = true;
    bool FFocusEditor = false;
    // The current cell's editor is hidden because the grid has not the focus; it shows again with the focus.
    bool FEditorAway = false;
    QMetaObject::Connection FFocusConnection;
    bool FSelectBoxRefused = false;
    int FPagingCounter = 0;
    bool FCellSelectable = false;
    bool FRowModified = false;

private:
    // The focus has gone to Now: somewhere else in the grid's window, it takes the open editor away.
    void GridFocusChanged(QWidget *Now);
    // The texts of one object's unbound stored columns.
    struct TUnboundEntry
    {
        std::vector<std::pair<TObjectColumn *, QString>> Texts;
    };

    void FreeObjects();
    // Rows left for later from the list index First on (the objects are already shown). The related
    // objects their dotted columns reach are watched at once, so notices about them arrive as before,
    // unless WatchRelated is false because they are watched already.
    void DeferRows(int First, int Count, bool WatchRelated = true);
    // Writes the texts of a row left for later; raises what computing them raises.
    void FillPendingRow(int ARow);
    // Fills the rows in view now: a failure while filling them is the fill's own.
    void FillRowsInView();
    // The row, if any, that still waits to show Obj.
    int PendingRowOf(const TObj *Obj) const;
    // A failure met while a row was filled for painting is shown after the paint, a partial load as a
    // failed fill (the grid is emptied).
    void ReportRowFailure(std::exception_ptr Failure);
    // The list index of a shown object, -1 when it is not shown. Notices and related objects look up
    // rows by object, so a list of many objects keeps an index of them, made again after changes.
    int IndexOfObject(const TKOVForretningsKlasse *Obj) const;
    void ObjectsChanged() { FObjectIndexValid = false; }

    bool FKOVAutoCommit = true;
    bool FKOVAutoLoadAssociations = true;
    std::unique_ptr<TObjectListColumns> FKOVColumns;
    QPointer<TKOVObjectController> FKOVLookupObjectController;
    bool FKOVMaintainEmptyLine = false;
    bool FKOVMultipleNewObjects = false;
    TKOVGridOptions FKOVOptions;
    bool FKOVPartialLoad = false;
    std::unique_ptr<TSortCollection> FKOVSortCollection;
    QFont FKOVTitleFont;
    std::optional<QFont> FKOVDesignFont;
    bool FKOVTitleSort = true;
    TVisitStrategy FKOVVisitStrategy = vs_All;

    std::unique_ptr<TKOVImageList> FCheckImages;
    std::unique_ptr<TKOVObjectList> FObjects;
    mutable QHash<const TKOVForretningsKlasse *, int> FObjectIndex;
    mutable bool FObjectIndexValid = false;
    // Entry i: the object whose texts data row i waits for; null when the row's texts are written.
    std::vector<TObj *> FPendingRows;
    bool FFillingPendingRow = false;
    bool FMovingRowTexts = false;
    bool FRowFailureQueued = false;
    std::unique_ptr<TKOVObjectList> FRelatedObjects;
    // The index of each related object in FRelatedObjects.
    QHash<const TKOVForretningsKlasse *, int> FRelatedIndex;
    // Parallel to FRelatedObjects; each list is registered with the identity map.
    std::vector<std::unique_ptr<TKOVObjectList>> FReferrerLists;
    // The members of each referrer list in address order, for a check in logarithmic time while rows are
    // filled that costs a fill of a long list no hashing per row.
    std::vector<std::vector<const TKOVForretningsKlasse *>> FReferrerSets;
    // The list of shown objects the related objects were gathered for, shared with FObjects' own: while
    // both hold the same array no object came or went, so a refill after a sort, which only reorders them,
    // keeps what was gathered instead of reading every row's paths again. Never read through.
    QList<TObject *> FRelatedRows;
    // The values CompareByColumn compares, by object and grid column, while SortList sorts.
    struct TSortValues;
    TSortValues *FSortValues = nullptr;
    int FLastTitleSortedColumn = -1;
    bool FLastTitleSortDescending = false;
    std::unique_ptr<TKOVObjectList> FSelection;
    bool FUnboundStoreActive = false;
    // ObjectID -> one text per unbound stored column.
    QHash<QString, TUnboundEntry> FUnboundStore;
    std::unique_ptr<TKOVIntegerList> FColumnOrder;
    QTimer *FChangeTimer;
    int FChangeDelay = 0;
    // The painter of the merged title rows while DrawTitleCells runs.
    QPainter *FTitlePainter = nullptr;

    TOnKOVFillColPropertyName FOnKOVFillColPropertyName;
    TOnKOVCellColors FOnKOVCellColors;
    TOnKOVCellFont FOnKOVCellFont;
    TOnKOVCustomizeCell FOnKOVCustomizeCell;
    TOnKOVFieldEditAllowed FOnKOVFieldEditAllowed;
    TOnKOVGetValue FOnKOVGetValue;
    TOnKOVGetScrollPos FOnKOVGetScrollPos;
    TOnKOVHandleScrollMouse FOnKOVHandleScrollMouse;
    TOnKOVNewObjectCreated FOnKOVNewObjectCreated;
    TOnKOVNewValue FOnKOVNewValue;
    TOnKOVRelationEditHint FOnKOVRelationEditHint;
    TOnKOVRelationEditText FOnKOVRelationEditText;
    TOnKOVRelationGetList FOnKOVRelationGetList;
    TOnKOVRelationOpenList FOnKOVRelationOpenList;
    TOnKOVRowEditAllowed FOnKOVRowEditAllowed;
    TOnKOVSetValue FOnKOVSetValue;
    TOnKOVSortList FOnKOVSortList;
    TOnKOVCustomTitleSort FOnKOVCustomTitleSort;
    TOnKOVNumberDecimals FOnKOVNumberDecimals;
    TOnKOVNumberPresentation FOnKOVNumberPresentation;
    TOnKOVTextPresentation FOnKOVTextPresentation;
};
