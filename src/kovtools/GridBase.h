#pragma once

// Declares the grid base (TxCustomGrid, TxCustomDrawGrid, TxDrawGrid, EInvalidGridOperation), the
// string grid (TxStringGrid) and its sparse storage (TSparsePointerArray, TSparseList, TStrings,
// TStringSparseList, TStringGridStrings).
//
// One custom-painted control on which every list grid rests. It paints and hit-tests only the
// visible cells: row heights are summed from TopRow over the visible rows, never from row 0.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QFlags>
#include <QRect>
#include <QString>

#include "platform/Exception.h"

class QPainter;
class QRegion;
class QScrollBar;
class TObject;

class EInvalidGridOperation : public Exception
{
    Q27_EXCEPTION_CLASS(EInvalidGridOperation)
public:
    using Exception::Exception;
};

// A cell: X the column, Y the row; -1 means no cell.
struct TGridCoord
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord &, const TGridCoord &) = default;
};

// A range of cells, inclusive on every side.
struct TGridRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TGridRect &, const TGridRect &) = default;
};

// The rectangle from its left, top, right and bottom edges.
inline QRect RectLTRB(int Left, int Top, int Right, int Bottom)
{
    return QRect(Left, Top, Right - Left, Bottom - Top);
}

enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goDrawFocusSelected = 1u << 5,
    goRowSizing = 1u << 6,
    goColSizing = 1u << 7,
    goRowMoving = 1u << 8,
    goColMoving = 1u << 9,
    goEditing = 1u << 10,
    goTabs = 1u << 11,
    goRowSelect = 1u << 12,
    goAlwaysShowEditor = 1u << 13,
    goThumbTracking = 1u << 14,
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

enum TGridDrawStateFlag : unsigned {
    gdSelected = 1u << 0,
    gdFocused = 1u << 1,
    gdFixed = 1u << 2,
};
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

// Keys, mouse buttons and the double-click flag as the grid's handlers see them.
enum TShiftStateFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons = Qt::NoButton);

enum class TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TGridBorderStyle { bsNone, bsSingle };

// Directions of a timed scroll while the mouse is held outside the data area.
enum TGridScrollDirectionFlag : unsigned { sdLeft = 1u << 0, sdRight = 1u << 1, sdUp = 1u << 2, sdDown = 1u << 3 };
Q_DECLARE_FLAGS(TGridScrollDirection, TGridScrollDirectionFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridScrollDirection)

// Scroll-bar request codes (the platform's SB_ codes).
enum class TScrollCode {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};

// The layout of one axis for the current client size.
struct TGridAxisDrawInfo
{
    int EffectiveLineWidth = 0;
    int FixedBoundary = 0;
    int GridBoundary = 0;
    int GridExtent = 0;
    int LastFullVisibleCell = 0;
    int FullVisBoundary = 0;
    int FixedCellCount = 0;
    int FirstGridCell = 0;
    int GridCellCount = 0;
    // Widths or heights; empty means every cell has DefaultExtent.
    const std::vector<int> *Extents = nullptr;
    int DefaultExtent = 0;

    int Extent(int Index) const
    {
        return Extents && Index >= 0 && Index < static_cast<int>(Extents->size()) ? (*Extents)[Index] : DefaultExtent;
    }
};

struct TGridDrawInfo
{
    TGridAxisDrawInfo Horz;
    TGridAxisDrawInfo Vert;
};

class TxCustomGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(QObject *Sender)>;
    using TKeyEvent = std::function<void(QObject *Sender, int &Key, TShiftState Shift)>;
    using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;
    using TMouseEvent = std::function<void(QObject *Sender, Qt::MouseButton Button, TShiftState Shift, int X, int Y)>;
    using TMouseMoveEvent = std::function<void(QObject *Sender, TShiftState Shift, int X, int Y)>;
    using TMouseWheelUpDownEvent
        = std::function<void(QObject *Sender, TShiftState Shift, const QPoint &MousePos, bool &Handled)>;

    explicit TxCustomGrid(QWidget *Parent = nullptr);
    ~TxCustomGrid() override;

    // Layout and hit-testing.
    void CalcDrawInfo(TGridDrawInfo &DrawInfo) const;
    TGridCoord CalcCoordFromPoint(int X, int Y, const TGridDrawInfo &DrawInfo) const;
    TGridCoord MouseCoord(int X, int Y) const;
    void MouseToCell(int X, int Y, int &ACol, int &ARow) const;
    QRect CellRect(int ACol, int ARow) const;
    QRect BoxRect(int ALeft, int ATop, int ARight, int ABottom) const;

    // Invalidation.
    void InvalidateCell(int ACol, int ARow);
    void InvalidateRow(int ARow);
    void InvalidateGrid();
    void InvalidateGridRect(const TGridRect &ARect);

    void ChangeSize(int NewColCount, int NewRowCount);

    int ColCount() const { return FColCount; }
    void SetColCount(int Value);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int Value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int ColWidths(int Index) const;
    void SetColWidths(int Index, int Value);
    int RowHeights(int Index) const;
    void SetRowHeights(int Index, int Value);
    bool TabStops(int Index) const;
    void SetTabStops(int Index, bool Value);
    // True while the grid keeps a width (height) per column (row) instead of only the default.
    bool HasColWidths() const { return !FColWidths.empty(); }
    bool HasRowHeights() const { return !FRowHeights.empty(); }

    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);
    QColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(const QColor &Value);
    QColor FixedColColor() const { return FFixedColColor; }
    void SetFixedColColor(const QColor &Value);
    bool FixedDataCol3D() const { return FFixedDataCol3D; }
    void SetFixedDataCol3D(bool Value);
    QColor EmptyAreaColor() const { return FEmptyAreaColor; }
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TGridBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TGridBorderStyle Value);
    TGridState GridState() const { return FGridState; }

    // Current cell and selection.
    int Col() const { return FCurrent.X; }
    void SetCol(int Value);
    int Row() const { return FCurrent.Y; }
    void SetRow(int Value);
    TGridRect Selection() const;
    TGridRect GetSelection() const { return Selection(); }
    TGridCoord Anchor() const { return FAnchor; }
    void FocusCell(int ACol, int ARow, bool MoveAnchor);

    // Scrolling.
    int LeftCol() const { return std::max(FTopLeft.X, FFixedCols); }
    void SetLeftCol(int Value);
    int TopRow() const { return FTopLeft.Y; }
    void SetTopRow(int Value);
    int ColOffset() const { return FColOffset; }
    int VisibleColCount() const;
    int VisibleRowCount() const;
    void MoveColumn(int FromIndex, int ToIndex);
    void MoveRow(int FromIndex, int ToIndex);

    // The focused cell's rectangle as of the last paint, for accessibility tools (the grid's caret).
    QRect CaretRect() const { return FCaretRect; }
    // Ends a selection, sizing or move in progress (the platform's cancel-mode request).
    void CancelMode();

    void SetOnClick(TNotifyEvent Handler) { FOnClick = std::move(Handler); }
    void SetOnDblClick(TNotifyEvent Handler) { FOnDblClick = std::move(Handler); }
    const TNotifyEvent &OnDblClick() const { return FOnDblClick; }
    void SetOnKeyDown(TKeyEvent Handler) { FOnKeyDown = std::move(Handler); }
    const TKeyEvent &OnKeyDown() const { return FOnKeyDown; }
    void SetOnKeyPress(TKeyPressEvent Handler) { FOnKeyPress = std::move(Handler); }
    void SetOnMouseDown(TMouseEvent Handler) { FOnMouseDown = std::move(Handler); }
    void SetOnMouseUp(TMouseEvent Handler) { FOnMouseUp = std::move(Handler); }
    void SetOnMouseMove(TMouseMoveEvent Handler) { FOnMouseMove = std::move(Handler); }
    void SetOnMouseWheelDown(TMouseWheelUpDownEvent Handler) { FOnMouseWheelDown = std::move(Handler); }
    void SetOnMouseWheelUp(TMouseWheelUpDownEvent Handler) { FOnMouseWheelUp = std::move(Handler); }

    // Hooks that descendants override.
    virtual bool IsAddingRows() const { return FAddingRows; }
    virtual int AdjustScrollPos(int Pos) { return Pos; }
    virtual bool RowStartsAtFirstColumn(int ARow) const;
    virtual void CalcSizingState(
        int X, int Y, TGridState &State, int &Index, int &SizingPos, int &SizingOfs, TGridDrawInfo &FixedInfo) const;
    virtual void RangeCellEntered(TGridCoord Cell);
    virtual void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) = 0;
    virtual bool SelectCell(int ACol, int ARow);
    virtual void DeleteColumn(int ACol);
    virtual void DeleteRow(int ARow);

    virtual bool CanGridAcceptKey(int Key, TShiftState Shift) const;
    virtual QString GetEditText(int ACol, int ARow);
    virtual void SetEditText(int ACol, int ARow, const QString &Value);
    virtual int GetEditLimit() const { return 0; }
    virtual QString GetEditMask(int ACol, int ARow);
    virtual void ColumnMoved(int FromIndex, int ToIndex);
    virtual void RowMoved(int FromIndex, int ToIndex);
    virtual void SizeChanged(int OldColCount, int OldRowCount);
    virtual void TopLeftChanged();
    virtual void TimedScroll(TGridScrollDirection Direction);
    virtual void ColWidthsChanged();
    virtual void RowHeightsChanged();
    virtual bool BeginColumnDrag(int &Origin, int &Destination, const QPoint &MousePt);
    virtual bool BeginRowDrag(int &Origin, int &Destination, const QPoint &MousePt);
    virtual bool CheckColumnDrag(int &Origin, int &Destination, const QPoint &MousePt);
    virtual bool CheckRowDrag(int &Origin, int &Destination, const QPoint &MousePt);
    virtual bool EndColumnDrag(int &Origin, int &Destination, const QPoint &MousePt);
    virtual bool EndRowDrag(int &Origin, int &Destination, const QPoint &MousePt);

    // Handlers of keys and mouse that descendants extend (the business-object grid calls these as
    // its inherited behaviour).
    virtual void KeyDown(int &Key, TShiftState Shift);
    virtual void KeyPress(QChar &Key);
    virtual void MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y);
    virtual void Click();
    virtual void DblClick();
    virtual bool DoMouseWheelDown(TShiftState Shift, const QPoint &MousePos);
    virtual bool DoMouseWheelUp(TShiftState Shift, const QPoint &MousePos);

protected:
    // Run by the constructor, the FixedCols and FixedRows setters and the string grid. A descendant
    // whose RowStartsAtFirstColumn answers differently runs it again from its own constructor, where
    // its override is in effect.
    void Initialize();
    // A descendant's own colour of the area outside the cells, set from its constructor.
    void SetEmptyAreaColor(const QColor &Value) { FEmptyAreaColor = Value; }
    void MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show);
    void MoveAnchor(const TGridCoord &NewAnchor);
    void MoveTopLeft(int ALeft, int ATop, bool FarRepaint);
    void TopLeftMoved(const TGridCoord &OldTopLeft, bool FarRepaint);
    void ClampInView(const TGridCoord &Cell);
    TGridCoord CalcMaxTopLeft(const TGridCoord &Coord, const TGridDrawInfo &DrawInfo) const;
    void ScrollData(int DX, int DY);
    void ScrollDataInfo(int DX, int DY, const TGridDrawInfo &DrawInfo);
    void UpdateScrollPos();
    void UpdateScrollRange();
    void ModifyScrollBar(Qt::Orientation Bar, TScrollCode Code, int Pos, bool UseRightToLeft);
    void ModifyPixelScrollBar(TScrollCode Code, int Pos);
    void SelectionMoved(const TGridRect &OldSel);
    QRect GridRectToScreenRect(const TGridRect &GridRect, bool IncludeLine) const;
    QRect GridRectToScreenRect(const TGridRect &GridRect, bool IncludeLine, const TGridDrawInfo &DrawInfo) const;
    bool UseRightToLeftReading() const { return isRightToLeft(); }
    // The grid is the focused control of the active window.
    bool IsActiveControl() const;
    // The painter of the paint in progress; null outside a paint.
    QPainter *Canvas() const { return FCanvas; }

    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    // KeyDown for Event's key, Backtab as Shift+Tab; True for Return, Enter and Esc, which belong to the dialog
    // unless the grid edits.
    bool KeyDownOf(const QKeyEvent *Event);
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void timerEvent(QTimerEvent *Event) override;
    void scrollContentsBy(int DX, int DY) override;
    bool focusNextPrevChild(bool Next) override;
    bool event(QEvent *Event) override;

    TGridCoord FAnchor;
    TGridCoord FCurrent;
    TGridCoord FTopLeft;
    TGridState FGridState = TGridState::gsNormal;
    int FSizingIndex = 0;
    int FSizingPos = 0;
    int FSizingOfs = 0;
    int FMoveIndex = 0;
    int FMovePos = 0;
    // The last mouse position in viewport coordinates.
    QPoint FHitTest;
    bool FAddingRows = false;
    // Timer 1 of the grid: drives selecting and moving while the mouse button is held.
    QBasicTimer FTimer;
    // The move mark: shown or erased at once (the mark is drawn inverted, so drawing it twice erases
    // it); painted over the target edge while a row or column is moved.
    void ToggleMoveLine();
    bool MoveLineShown() const { return FMoveLineShown; }
    void DrawMoveLineNow(QPainter &Painter, const TGridDrawInfo &DrawInfo);

private:
    void DrawLines(QPainter &Painter, const TGridDrawInfo &DrawInfo, bool DoHorz, bool DoVert, int StartCol,
        int StartRow, const QRect &CellBounds, const QColor &OnColor, const QColor &OffColor);
    void DrawCells(QPainter &Painter, const QRegion &Clip, const TGridDrawInfo &DrawInfo, int StartCol, int StartRow,
        int StartX, int StartY, int StopX, int StopY, const QColor &AreaColor, TGridDrawState IncludeState,
        unsigned FrontEdges, unsigned BackEdges);
    void DrawFocusFrame(QPainter &Painter, const QRect &ARect);
    void CalcAxis(TGridAxisDrawInfo &Axis, int Extent) const;
    void CalcFixedInfo(TGridDrawInfo &DrawInfo) const;
    void ModifyExtents(std::vector<int> &Extents, int Index, int Amount, int Default);
    void UpdateSizes(int OldColCount, int OldRowCount, const TGridDrawInfo *OldDrawInfo);
    void ApplyScrollBarPolicies();
    void SetScrollBarRange(Qt::Orientation Bar, int Max);
    void SetScrollBarPos(Qt::Orientation Bar, int Pos);
    int ScrollBarRangeMax(Qt::Orientation Bar) const;
    void ScrollBarAction(Qt::Orientation Bar, int Action);
    int CalcScrollPos(int First, int FixedCount, int MaxTopLeft) const;
    void ToggleSizingLine();
    void MoveAndScroll(
        int Mouse, int CellHit, TGridDrawInfo &DrawInfo, TGridAxisDrawInfo &Axis, bool IsRows, const QPoint &MousePt);
    void DrawSizingLineNow(QPainter &Painter, const TGridDrawInfo &DrawInfo);
    QRect SizingLineRect(const TGridDrawInfo &DrawInfo) const;
    QRect MoveLineRect(const TGridDrawInfo &DrawInfo) const;
    void UpdateCursor();

    TGridBorderStyle FBorderStyle = TGridBorderStyle::bsSingle;
    int FColCount = 5;
    std::vector<int> FColWidths;
    std::vector<int> FTabStops;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    int FFixedCols = 1;
    int FFixedRows = 1;
    QColor FColor;
    QColor FFixedColor;
    QColor FFixedColColor;
    bool FFixedDataCol3D = true;
    QColor FEmptyAreaColor;
    int FGridLineWidth = 1;
    TGridOptions FOptions = TGridOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect);
    int FRowCount = 5;
    std::vector<int> FRowHeights;
    TScrollStyle FScrollBars = TScrollStyle::ssBoth;
    int FColOffset = 0;
    bool FDefaultDrawing = true;
    // Set while UpdateScrollRange runs, so that the viewport resizes it causes do not re-enter.
    bool FUpdatingScrollRange = false;
    bool FSizingLineShown = false;
    bool FMoveLineShown = false;
    QPainter *FCanvas = nullptr;
    QRect FCaretRect;

    TNotifyEvent FOnClick;
    TNotifyEvent FOnDblClick;
    TKeyEvent FOnKeyDown;
    TKeyPressEvent FOnKeyPress;
    TMouseEvent FOnMouseDown;
    TMouseEvent FOnMouseUp;
    TMouseMoveEvent FOnMouseMove;
    TMouseWheelUpDownEvent FOnMouseWheelDown;
    TMouseWheelUpDownEvent FOnMouseWheelUp;
};

// The grid with owner-draw events raised from its hooks.
class TxCustomDrawGrid : public TxCustomGrid
{
    Q_OBJECT

public:
    using TMovedEvent = std::function<void(QObject *Sender, int FromIndex, int ToIndex)>;
    using TDrawCellEvent
        = std::function<void(QObject *Sender, int ACol, int ARow, const QRect &Rect, TGridDrawState State)>;
    using TGetEditEvent = std::function<void(QObject *Sender, int ACol, int ARow, QString &Value)>;
    using TSelectCellEvent = std::function<void(QObject *Sender, int ACol, int ARow, bool &CanSelect)>;
    using TSetEditEvent = std::function<void(QObject *Sender, int ACol, int ARow, const QString &Value)>;

    using TxCustomGrid::TxCustomGrid;

    void SetOnColumnMoved(TMovedEvent Handler) { FOnColumnMoved = std::move(Handler); }
    void SetOnDrawCell(TDrawCellEvent Handler) { FOnDrawCell = std::move(Handler); }
    void SetOnGetEditMask(TGetEditEvent Handler) { FOnGetEditMask = std::move(Handler); }
    void SetOnGetEditText(TGetEditEvent Handler) { FOnGetEditText = std::move(Handler); }
    void SetOnRowMoved(TMovedEvent Handler) { FOnRowMoved = std::move(Handler); }
    void SetOnSelectCell(TSelectCellEvent Handler) { FOnSelectCell = std::move(Handler); }
    const TSelectCellEvent &OnSelectCell() const { return FOnSelectCell; }
    void SetOnSetEditText(TSetEditEvent Handler) { FOnSetEditText = std::move(Handler); }
    void SetOnTopLeftChanged(TNotifyEvent Handler) { FOnTopLeftChanged = std::move(Handler); }

    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override;
    bool SelectCell(int ACol, int ARow) override;
    QString GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const QString &Value) override;
    QString GetEditMask(int ACol, int ARow) override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    void TopLeftChanged() override;

protected:
    const TSetEditEvent &OnSetEditText() const { return FOnSetEditText; }
    const TGetEditEvent &OnGetEditText() const { return FOnGetEditText; }

private:
    TMovedEvent FOnColumnMoved;
    TDrawCellEvent FOnDrawCell;
    TGetEditEvent FOnGetEditMask;
    TGetEditEvent FOnGetEditText;
    TMovedEvent FOnRowMoved;
    TSelectCellEvent FOnSelectCell;
    TSetEditEvent FOnSetEditText;
    TNotifyEvent FOnTopLeftChanged;
};

// The draw grid that forms place; it adds nothing to TxCustomDrawGrid.
class TxDrawGrid : public TxCustomDrawGrid
{
    Q_OBJECT

public:
    using TxCustomDrawGrid::TxCustomDrawGrid;
};

// Sparse storage ---------------------------------------------------------------------------------

enum class TSPAQuantum { SPASmall, SPALarge };

// A two-level array of owned items: a directory of sections of 16 (small) or 256 (large) slots,
// allocated only where an index was written.
template<class T>
class TSparsePointerArray
{
public:
    explicit TSparsePointerArray(TSPAQuantum Quantum);

    T *Get(int Index) const;
    // Stores the item (null empties the slot; the old item is freed).
    void Put(int Index, std::unique_ptr<T> Item);
    // Removes the item at Index and hands it over.
    std::unique_ptr<T> Take(int Index);
    // Visits the stored items in index order; stops at the first non-zero answer, which it returns.
    int ForAll(const std::function<int(int Index, T *Item)> &Function) const;
    int HighBound() const { return FHighBound; }
    int SectionCount() const;

private:
    std::unique_ptr<T> &MakeSlot(int Index);
    void RecalcHighBound();

    std::vector<std::unique_ptr<std::unique_ptr<T>[]>> FSectionDirectory;
    unsigned FIndexMask;
    unsigned FSectionShift;
    int FHighBound = -1;
    unsigned FSectionSize;
    mutable int FCachedIndex = -1;
    mutable T *FCachedValue = nullptr;
};

// A list over a sparse array: insert, delete and move shift the entries behind them.
template<class T>
class TSparseList
{
public:
    explicit TSparseList(TSPAQuantum Quantum);

    int Count() const { return FCount; }
    T *Get(int Index) const;
    void Put(int Index, std::unique_ptr<T> Item);
    void Insert(int Index, std::unique_ptr<T> Item);
    void Delete(int Index);
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    void Clear();
    int ForAll(const std::function<int(int Index, T *Item)> &Function) const { return FList->ForAll(Function); }
    const TSparsePointerArray<T> &List() const { return *FList; }

private:
    int FCount = 0;
    std::unique_ptr<TSparsePointerArray<T>> FList;
    TSPAQuantum FQuantum;
};

// An indexed list of texts, each with an object (not owned).
class TStrings
{
public:
    TStrings() = default;
    TStrings(const TStrings &) = delete;
    TStrings &operator=(const TStrings &) = delete;
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual QString Get(int Index) const = 0;
    virtual TObject *GetObject(int Index) const = 0;
    virtual void Put(int Index, const QString &S) = 0;
    virtual void PutObject(int Index, TObject *AObject) = 0;
    virtual void Insert(int Index, const QString &S) = 0;
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;
    virtual int Add(const QString &S);
    virtual void Assign(const TStrings &Source);
    void BeginUpdate();
    void EndUpdate();
    QString operator[](int Index) const { return Get(Index); }

protected:
    virtual void SetUpdateState(bool Updating) { Q_UNUSED(Updating); }

private:
    int FUpdateCount = 0;
};

// One grid row: a strings list whose items exist only where a cell was written.
class TStringSparseList : public TStrings
{
public:
    struct TStringItem
    {
        QString Text;
        TObject *Object = nullptr;
    };

    explicit TStringSparseList(TSPAQuantum Quantum);

    int Count() const override { return FList.Count(); }
    QString Get(int Index) const override;
    TObject *GetObject(int Index) const override;
    void Put(int Index, const QString &S) override;
    void PutObject(int Index, TObject *AObject) override;
    void Insert(int Index, const QString &S) override;
    void Delete(int Index) override;
    void Exchange(int Index1, int Index2) { FList.Exchange(Index1, Index2); }
    void Move(int CurIndex, int NewIndex) { FList.Move(CurIndex, NewIndex); }
    void Clear() override;
    const TSparseList<TStringItem> &List() const { return FList; }
    void SetOnChange(std::function<void(TStringSparseList *Sender)> Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();

    TSparseList<TStringItem> FList;
    std::function<void(TStringSparseList *Sender)> FOnChange;
};

class TxStringGrid;

// A strings view of one grid row (Index > 0: row Index - 1) or column (Index < 0: column -Index - 1).
class TStringGridStrings : public TStrings
{
public:
    TStringGridStrings(TxStringGrid *AGrid, int AIndex);

    int Count() const override;
    QString Get(int Index) const override;
    TObject *GetObject(int Index) const override;
    void Put(int Index, const QString &S) override;
    void PutObject(int Index, TObject *AObject) override;
    void Insert(int Index, const QString &S) override;
    void Delete(int Index) override;
    void Clear() override;
    int Add(const QString &S) override;
    void Assign(const TStrings &Source) override;

protected:
    void SetUpdateState(bool Updating) override;

private:
    friend class TxStringGrid;

    TGridCoord CalcXY(int Index) const;

    TxStringGrid *FGrid;
    int FIndex;
};

// The draw grid with a text and an object per cell, kept only for the cells ever written.
class TxStringGrid : public TxDrawGrid
{
    Q_OBJECT

public:
    explicit TxStringGrid(QWidget *Parent = nullptr);
    ~TxStringGrid() override;

    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString &Value);
    TObject *Objects(int ACol, int ARow) const;
    void SetObjects(int ACol, int ARow, TObject *Value);
    TStrings *Cols(int Index);
    TStrings *Rows(int Index);
    // Inserts Count empty rows before AtRow; the view keeps showing the same data.
    void InsertRows(int Count, int AtRow);
    const TSparseList<TStringSparseList> &Data() const { return FData; }

    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override;
    QString GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const QString &Value) override;
    void ColumnMoved(int FromIndex, int ToIndex) override;
    void RowMoved(int FromIndex, int ToIndex) override;

protected:
    // A descendant that writes a row's texts only when they are first needed does so here; every read
    // and write of a cell of the row asks first. The string grid itself keeps every text as written.
    virtual void PrepareRow(int ARow) { Q_UNUSED(ARow); }
    // The text as stored, without asking for the row first.
    QString StoredCells(int ACol, int ARow) const;
    // While set, written cells are not repainted (a row written while it is being painted).
    bool FQuietCells = false;

private:
    friend class TStringGridStrings;

    TStringSparseList *EnsureDataRow(int ARow);
    void EnsureViews(int ACol, int ARow);
    void Update(int ACol, int ARow);
    void SetUpdateState(bool Updating);

    TSparseList<TStringSparseList> FData;
    TSparseList<TStringGridStrings> FRowViews;
    TSparseList<TStringGridStrings> FColViews;
    bool FUpdating = false;
    bool FNeedsUpdating = false;
};
