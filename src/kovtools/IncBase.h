#pragma once

// Declares EInvalidOperation, TDropDownOptions, TIncDropDown and TCustomIncCombo.
//
// The incremental-search combo's base: a single-line edit with a drawn drop-down button, the typed
// text and completion machinery, the key, clipboard and focus rules and the drop-down protocol. It
// does not know where items come from: the operations that touch items are virtual and empty here
// (IncCombo gives them a string list). The drop-down is a borderless top-level window that never
// takes the focus; the combo keeps the focus and steers it.

#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include "kovtools/KOVCustomEdit.h"
#include "platform/Exception.h"

class QMenu;
class QPainter;
class QTimer;
class TCustomIncCombo;
class TIncDropDown;
class TxCustomGrid;

// An operation that the control's state does not allow (an invalid column width, for instance).
class EInvalidOperation : public Exception
{
    Q27_EXCEPTION_CLASS(EInvalidOperation)
public:
    using Exception::Exception;
};

enum TComboStyle : unsigned char { csIncSearch, csIncSearchEdit };
enum TAutoDropDown : unsigned char { adNever, adFocused, adChanged };
enum TShowComboButton : unsigned char { scNever, scAlways, scFocused };
enum TDropDownState : unsigned char { dsChanged, dsFocused, dsUserAction };
enum TDropDownAlignHorizontally : unsigned char { daLeft, daRight };
enum TDropDownAlignVertically : unsigned char { daTop, daBottom };
enum TEditCharCase : unsigned char { ecNormal, ecUpperCase, ecLowerCase };

// The case-insensitive common-prefix test of the search: Count characters of A and B agree; True
// when all of A agrees (and, with Full, all of B too) and A is not empty.
bool PrefixMatch(const QString &A, const QString &B, int &Count, bool Full, bool CaseSensitive = false);

// The drop-down's look, kept by the combo and passed on to the drop-down while it is open.
class TDropDownOptions
{
public:
    explicit TDropDownOptions(TCustomIncCombo *Combo);
    virtual ~TDropDownOptions();

    TCustomIncCombo *Combo() const { return FCombo; }

    TDropDownAlignHorizontally AlignHorizontally() const { return FAlignHorizontally; }
    void SetAlignHorizontally(TDropDownAlignHorizontally Value) { FAlignHorizontally = Value; }
    TDropDownAlignVertically AlignVertically() const { return FAlignVertically; }
    void SetAlignVertically(TDropDownAlignVertically Value) { FAlignVertically = Value; }
    bool ColLines() const { return FColLines; }
    void SetColLines(bool Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);
    int MaxRows() const { return FMaxRows; }
    void SetMaxRows(int Value);
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    Qt::CursorShape Cursor() const { return FCursor; }
    void SetCursor(Qt::CursorShape Value);
    QFont Font() const { return FFont; }
    void SetFont(const QFont &Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool Value);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    bool RowLines() const { return FRowLines; }
    void SetRowLines(bool Value);
    bool ThumbTracking() const { return FThumbTracking; }
    void SetThumbTracking(bool Value);
    bool Titles() const { return FTitles; }
    void SetTitles(bool Value);
    QColor TitleColor() const { return FTitleColor; }
    void SetTitleColor(const QColor &Value);
    QFont TitleFont() const { return FTitleFont; }
    void SetTitleFont(const QFont &Value);
    // 0: as wide as the columns need, at least the combo's minimum drop-down width; -1: the
    // combo's width; else that width in pixels.
    int Width() const { return FWidth; }
    void SetWidth(int Value);

    // Re-applies every option to the open drop-down.
    virtual void ApplyToDropDown();

    // The combo's own font, colour and 3-D changes reach the options whose parent flag is set.
    void ParentFontChanged(const QFont &Value);
    void ParentColorChanged(const QColor &Value);

protected:
    TIncDropDown *DropDown() const;

private:
    TCustomIncCombo *FCombo;
    TDropDownAlignHorizontally FAlignHorizontally = daLeft;
    TDropDownAlignVertically FAlignVertically = daBottom;
    bool FColLines = false;
    QColor FColor;
    int FMaxRows = 7;
    bool FCtl3D = true;
    Qt::CursorShape FCursor = Qt::ArrowCursor;
    QFont FFont;
    bool FParentColor = false;
    bool FParentCtl3D = true;
    bool FParentFont = true;
    bool FRowLines = false;
    bool FThumbTracking = true;
    bool FTitles = false;
    QColor FTitleColor;
    QFont FTitleFont;
    int FWidth = 0;
};

// The drop-down window: a grid of rows and columns that paints only its visible rows, with an
// optional fixed title row. It never takes the focus.
class TIncDropDown : public QWidget
{
    Q_OBJECT

public:
    explicit TIncDropDown(TCustomIncCombo *Combo);
    ~TIncDropDown() override;

    TCustomIncCombo *Combo() const { return FCombo; }

    // Options as the drop-down holds them.
    bool ColLines() const { return FColLines; }
    void SetColLines(bool Value);
    bool RowLines() const { return FRowLines; }
    void SetRowLines(bool Value);
    int MaxRows() const { return FMaxRows; }
    void SetMaxRows(int Value);
    int WidthOption() const { return FWidthOption; }
    void SetWidthOption(int Value);
    bool ThumbTracking() const { return FThumbTracking; }
    void SetThumbTracking(bool Value) { FThumbTracking = Value; }
    bool Titles() const { return FTitles; }
    void SetTitles(bool Value);
    QColor TitleColor() const { return FTitleColor; }
    void SetTitleColor(const QColor &Value);
    QFont TitleFont() const { return FTitleFont; }
    void SetTitleFont(const QFont &Value);
    QString TitleText() const { return FTitleText; }
    void SetTitleText(const QString &Value);
    QString ColWidthsText() const { return FColWidthsText; }
    // Checks every entry (an integer >= 0 or empty), else EInvalidOperation.
    virtual void SetColWidthsText(const QString &S);
    static void CheckColWidthsText(const QString &S);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);

    // Grid geometry.
    int RowCount() const { return FRowCount; }
    void SetRowCount(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    int ColCount() const { return int(FColWidths.size()); }
    void SetColCount(int Value);
    int ColWidths(int Col) const { return FColWidths.at(Col); }
    void SetColWidths(int Col, int Value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    int TitleRowHeight() const { return FTitleRowHeight; }
    // The current row (grid rows, the title row included) and the first visible item row.
    int Row() const { return FRow; }
    void SetRow(int Value);
    int TopRow() const { return FTopRow; }
    void SetTopRow(int Value);
    // Item rows that fit: min(MaxRows, item rows).
    int VisibleItemRows() const;
    // The grid row under client Y; -1 outside the rows.
    int RowAt(int Y) const;
    // The rectangle of a cell in client coordinates; empty when the row is not visible.
    QRect CellRect(int Col, int Row) const;
    // Whether the vertical scroll bar is shown.
    bool ScrollBarShown() const;

    // True while no event of the window is being handled: the combo may free it at once.
    bool SafeToFree() const { return FEventDepth == 0; }
    bool FreePending() const { return FFreePending; }
    void SetFreePending(bool Value) { FFreePending = Value; }
    bool Selecting() const { return FSelecting; }
    // The auto-scroll timer's interval now (for tests of the mouse handling).
    int ScrollInterval() const;

    virtual void UpdateRowCount();
    virtual void UpdateColWidths();
    virtual void StartScrollTimer();
    virtual void UpdateSize();
    virtual void DrawCurrentRowFocus(QPainter &Painter, int Row);
    void UpdateWidth();
    void InvalidateRow(int Row);

    // Mouse handling of the list; the combo forwards a drag from its button here.
    void DoMousePress(const QPoint &Pos, Qt::MouseButton Button);
    void DoMouseMove(const QPoint &Pos);
    void DoMouseRelease(const QPoint &Pos, Qt::MouseButton Button);

protected:
    // Paints one cell; Selected for the highlighted current row.
    virtual void DrawCell(QPainter &Painter, int Col, int Row, const QRect &Rect, bool Selected) = 0;
    // The combo's selection follows the list's current row.
    virtual void SelectCurrentRow() = 0;
    // Whether the current row is drawn in the highlight colours.
    virtual bool HighlightCurrentRow() const = 0;
    virtual int ScrollBarWidth() const { return 0; }
    // Runs after the current or top row changed (the list keeps its scroll bar in step).
    virtual void RowsMoved() { }
    // The row scrolled into view after a change of the current row.
    void ScrollInView(int Row);
    // Draws Text into Rect with the left, right or centred alignment.
    void DrawCellText(
        QPainter &Painter, const QRect &Rect, Qt::Alignment Alignment, const QString &Text, int DY, int DX) const;
    // The item area: the client rectangle less the frame and the scroll bar.
    QRect ItemArea() const;

    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;

    static constexpr int FrameWidth = 2;

private:
    void ScrollStep();

    TCustomIncCombo *FCombo;
    bool FColLines = false;
    QString FColWidthsText;
    int FWidthOption = 0;
    bool FRowLines = false;
    int FMaxRows = 7;
    int FLastMouseY = 0;
    bool FThumbTracking = true;
    QColor FTitleColor;
    QFont FTitleFont;
    bool FTitles = false;
    QString FTitleText;
    QColor FColor;
    int FEventDepth = 0;
    bool FFreePending = false;
    int FRowCount = 1;
    int FFixedRows = 0;
    std::vector<int> FColWidths;
    int FDefaultRowHeight = 16;
    int FTitleRowHeight = 16;
    int FRow = 0;
    int FTopRow = 0;
    bool FSelecting = false;
    QTimer *FScrollTimer;
};

class TCustomIncCombo : public TKOVCustomEdit
{
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    using TDropDownEvent = std::function<void(QObject *Sender, TDropDownState State)>;
    using TKeyEvent = std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)>;
    using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

    explicit TCustomIncCombo(QWidget *Parent = nullptr);
    ~TCustomIncCombo() override;

    TAutoDropDown AutoDropDown() const { return FAutoDropDown; }
    void SetAutoDropDown(TAutoDropDown Value) { FAutoDropDown = Value; }
    Qt::CursorShape ButtonCursor() const { return FButtonCursor; }
    void SetButtonCursor(Qt::CursorShape Value) { FButtonCursor = Value; }
    bool AllowEmpty() const { return FAllowEmpty; }
    void SetAllowEmpty(bool Value) { FAllowEmpty = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TShowComboButton ShowComboButton() const { return FShowComboButton; }
    void SetShowComboButton(TShowComboButton Value);
    TComboStyle Style() const { return FStyle; }
    void SetStyle(TComboStyle Value) { FStyle = Value; }
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    // 0: unlimited. A keystroke that makes the typed text longer is refused.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = qMax(0, Value); }
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }

    void SetOnDropDown(TDropDownEvent Handler) { FOnDropDown = std::move(Handler); }
    void SetOnCloseUp(TNotifyEvent Handler) { FOnCloseUp = std::move(Handler); }
    void SetOnKeyDown(TKeyEvent Handler) { FOnKeyDown = std::move(Handler); }
    void SetOnKeyPress(TKeyPressEvent Handler) { FOnKeyPress = std::move(Handler); }

    // State of the editing episode.
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    bool Matched() const { return FMatched; }
    bool SearchEnabled() const { return FSearchEnabled; }
    void SetSearchEnabled(bool Value) { FSearchEnabled = Value; }
    QString TypedText() const { return FTypedText; }
    QString CompletionText() const { return FCompletionText; }
    QString TextAtEnter() const { return FTextAtEnter; }
    int DropDownRows() const { return FDropDownRows; }
    int ButtonWidth() const { return FButtonWidth; }
    QRect ButtonRect() const { return FButtonRect; }
    bool ButtonPressed() const { return FButtonPressed; }
    bool Tracking() const { return FTracking; }
    bool PaintingCopy() const { return FPaintingCopy; }
    // Paints the control as a copy (unfocused look, no pressed button) into Painter.
    void PaintCopy(QPainter &Painter);
    bool ButtonVisible() const;
    // True while the drop-down is shown.
    bool DroppedDown() const;

    // The grid the control is placed in; null outside a grid.
    TxCustomGrid *ParentGrid() const;

    // The operations of the combo family, in the order subclasses know them.
    virtual void UpdateEditRect();
    virtual void FindItem(bool Full);
    virtual bool CompleteText(int Caret);
    virtual void SelectRange(int FromPos, int ToPos);
    virtual void SaveEnterState();
    virtual QPoint CalcTextMargins();
    virtual void ProcessInput(int Caret, int OldSelStart, int OldSelEnd, const QString &OldText, bool Restore);
    virtual QString GetDisplayText();
    virtual void ItemMatched();
    virtual void NotifyChange();
    virtual void Resync(bool OnEnter);
    virtual void SearchCurrentText(bool KeepText);
    virtual void DoNewItem();
    virtual void DrawDisplayText(QPainter &Painter, const QRect &Rect, const QPoint &Margins, const QString &Text);
    virtual void CreateDropDown() = 0;
    virtual void DestroyDropDown() = 0;
    virtual void ShowDropDown(TDropDownState State);
    virtual void HideDropDown();
    virtual void StopTracking();
    virtual bool TrackButton(int X, int Y);
    virtual void SetPaintColors();
    virtual void SetNormalColors();
    virtual int GetMinDropDownWidth();
    virtual void DropDown(TDropDownState State);
    virtual void CloseUp();
    virtual void Revert();
    virtual TIncDropDown *GetDropDownControl() const;
    virtual TDropDownOptions *GetDropDownOptions() const;
    virtual bool CanDropDown() const;
    virtual bool CanEdit() const;

    // The window messages of the edit: clipboard and undo.
    void WMCut();
    void WMClear();
    void WMPaste();
    void WMUndo();

    int SelLength() const;
    int SelStart() const;
    // Sets the text with the search switched off.
    void SetTextSilently(const QString &S);

protected:
    // Key handling in the order of the platform: key-down (OnKeyDown first), then for keys that
    // give a character the key-press (OnKeyPress first). A handler discards a key by zeroing it.
    virtual void KeyDown(int &Key, Qt::KeyboardModifiers Shift);
    virtual void KeyPress(QChar &Key);

    void Change() override;
    void DoEnter() override;
    void DoExit() override;

    // The loading state in which text changes are not searched (controls built in code have none).
    virtual bool IsComponentLoading() const { return false; }
    bool IsDestroying() const { return FDestroying; }
    void SetDestroying() { FDestroying = true; }
    void SetMatched(bool Value) { FMatched = Value; }
    void SetCompletionText(const QString &Value) { FCompletionText = Value; }
    void SetDropDownRows(int Value) { FDropDownRows = Value; }
    QString ApplyCharCase(const QString &S) const;
    // The colours that the paint colour routines chose.
    QColor CanvasBrush() const { return FCanvasBrush; }
    QColor CanvasText() const { return FCanvasText; }
    void SetCanvasColors(const QColor &Brush, const QColor &Text)
    {
        FCanvasBrush = Brush;
        FCanvasText = Text;
    }

    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    bool WholeTextSelected() const;
    void DrawButton(QPainter &Painter);
    void PaintUnfocused(QPainter &Painter);
    void SetButtonPressed(bool Value);
    void WatchApplication(bool Value);
    // Runs Handler with the search switched off, then restores it and reports the change.
    template<class F>
    void WithoutSearch(F Handler);

    TAutoDropDown FAutoDropDown = adNever;
    Qt::CursorShape FButtonCursor = Qt::ArrowCursor;
    bool FAllowEmpty = false;
    bool FReadOnly = false;
    TShowComboButton FShowComboButton = scAlways;
    TComboStyle FStyle = csIncSearch;
    TEditCharCase FCharCase = ecNormal;
    int FMaxLength = 0;
    bool FAutoSelect = true;
    bool FTracking = false;
    bool FDragToDropDown = false;
    TDropDownEvent FOnDropDown;
    TNotifyEvent FOnCloseUp;
    TKeyEvent FOnKeyDown;
    TKeyPressEvent FOnKeyPress;
    bool FPaintingCopy = false;
    bool FModified = false;
    bool FSearchEnabled = true;
    int FButtonWidth = 16;
    QRect FButtonRect;
    bool FButtonPressed = false;
    bool FMatched = false;
    int FDropDownRows = 0;
    QString FTypedText;
    QString FCompletionText;
    QString FLastReportedText;
    QString FTextAtEnter;
    QColor FCanvasBrush;
    QColor FCanvasText;
    bool FDestroying = false;
    bool FWatching = false;
    bool FPassKeyOn = false;
};
