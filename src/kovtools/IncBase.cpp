/*
 * Implements a text field that completes typed input from a lookup, the popup list that hangs
 * below or above it, and the options object that keeps the list's look. Typed and pasted input
 * becomes FTypedText, goes through FindItem, and is completed, kept or refused by comparing it
 * with FCompletionText. FSearchEnabled is the shared guard: it is off while the code changes the
 * text itself, so that Change does not start a second search. Option setters store their value and
 * pass it to the list if one exists; ApplyToDropDown sends the whole set again before each
 * showing. The list takes no focus, so the keyboard stays with the field, while mouse selection in
 * the list ends in the field's CloseUp.
 */
#include "kovtools/IncBase.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>

#include "kovtools/GridBase.h"

// Tells whether the whole of A begins B and leaves the length of the common part in Count, also
// when the answer is false. With "ber" and "Berlin", ignoring case, Count becomes 3 and the result
// is true; with Full it is false, because 3 is not 6. An empty A never matches.
bool PrefixMatch(const QString &A, const QString &B, int &Count, bool Full, bool CaseSensitive)
{
    Count = 0;
    while (Count < A.length() && Count < B.length()) {
        const QChar a = A.at(Count), b = B.at(Count);
        if (CaseSensitive ? a != b : a.toUpper() != b.toUpper())
            break;
        ++Count;
    }
    return Count > 0 && Count == A.length() && (!Full || Count == B.length());
}

// TDropDownOptions

TDropDownOptions::TDropDownOptions(TCustomIncCombo *Combo)
    : FCombo(Combo)
    , FColor(Combo->palette().color(QPalette::Base))
    , FFont(Combo->font())
    , FTitleColor(Combo->palette().color(QPalette::Button))
    , FTitleFont(Combo->font())
{ }

TDropDownOptions::~TDropDownOptions() = default;

// Asks the combo each time instead of keeping a pointer, because the list is created on first use
// and can be destroyed while the options live on. Null means there is nothing to update yet, and
// the stored value reaches the list later through ApplyToDropDown.
TIncDropDown *TDropDownOptions::DropDown() const
{
    return FCombo->GetDropDownControl();
}

void TDropDownOptions::SetColLines(bool Value)
{
    FColLines = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetColLines(Value);
        dd->UpdateSize();
    }
}

// An explicit color ends the link to the combo's palette, so later palette changes no longer
// overwrite it.
void TDropDownOptions::SetColor(const QColor &Value)
{
    FColor = Value;
    FParentColor = false;
    if (TIncDropDown *dd = DropDown())
        dd->SetColor(Value);
}

void TDropDownOptions::SetMaxRows(int Value)
{
    FMaxRows = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetMaxRows(Value);
        dd->UpdateSize();
    }
}

void TDropDownOptions::SetCtl3D(bool Value)
{
    FCtl3D = Value;
    FParentCtl3D = false;
}

void TDropDownOptions::SetCursor(Qt::CursorShape Value)
{
    FCursor = Value;
    if (TIncDropDown *dd = DropDown())
        dd->setCursor(Value);
}

void TDropDownOptions::SetFont(const QFont &Value)
{
    FFont = Value;
    FParentFont = false;
    if (TIncDropDown *dd = DropDown()) {
        dd->setFont(Value);
        dd->UpdateSize();
    }
}

// Turning the link on takes the combo's current color at once; turning it off keeps the last color
// in place.
void TDropDownOptions::SetParentColor(bool Value)
{
    FParentColor = Value;
    if (Value)
        ParentColorChanged(FCombo->palette().color(QPalette::Base));
}

void TDropDownOptions::SetParentCtl3D(bool Value)
{
    FParentCtl3D = Value;
}

void TDropDownOptions::SetParentFont(bool Value)
{
    FParentFont = Value;
    if (Value)
        ParentFontChanged(FCombo->font());
}

// Sets both the row font and the title font, since the single flag FParentFont covers the two.
// UpdateSize must follow, because row and title heights are computed from these fonts.
void TDropDownOptions::ParentFontChanged(const QFont &Value)
{
    if (!FParentFont)
        return;
    FFont = Value;
    FTitleFont = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->setFont(Value);
        dd->SetTitleFont(Value);
        dd->UpdateSize();
    }
}

void TDropDownOptions::ParentColorChanged(const QColor &Value)
{
    if (!FParentColor)
        return;
    FColor = Value;
    if (TIncDropDown *dd = DropDown())
        dd->SetColor(Value);
}

void TDropDownOptions::SetRowLines(bool Value)
{
    FRowLines = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetRowLines(Value);
        dd->UpdateSize();
    }
}

void TDropDownOptions::SetThumbTracking(bool Value)
{
    FThumbTracking = Value;
    if (TIncDropDown *dd = DropDown())
        dd->SetThumbTracking(Value);
}

void TDropDownOptions::SetTitles(bool Value)
{
    FTitles = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetTitles(Value);
        dd->UpdateSize();
    }
}

void TDropDownOptions::SetTitleColor(const QColor &Value)
{
    FTitleColor = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetTitleColor(Value);
        dd->UpdateSize();
    }
}

// Clearing FParentFont here also stops the row font from following the combo, not just the title
// font.
void TDropDownOptions::SetTitleFont(const QFont &Value)
{
    FTitleFont = Value;
    FParentFont = false;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetTitleFont(Value);
        dd->UpdateSize();
    }
}

void TDropDownOptions::SetWidth(int Value)
{
    FWidth = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetWidthOption(Value);
        dd->UpdateSize();
    }
}

// Brings a new or long hidden list up to date. Linked colors and fonts are read from the combo
// itself rather than from the stored copies. UpdateSize comes last because the height depends on
// the fonts, the titles, the row lines and the row limit set before it.
void TDropDownOptions::ApplyToDropDown()
{
    TIncDropDown *dd = DropDown();
    if (!dd)
        return;
    dd->SetColor(FParentColor ? FCombo->palette().color(QPalette::Base) : FColor);
    dd->SetColLines(FColLines);
    dd->setCursor(FCursor);
    dd->setFont(FParentFont ? FCombo->font() : FFont);
    dd->SetRowLines(FRowLines);
    dd->SetMaxRows(FMaxRows);
    dd->SetThumbTracking(FThumbTracking);
    dd->SetTitles(FTitles);
    dd->SetTitleColor(FTitleColor);
    dd->SetTitleFont(FParentFont ? FCombo->font() : FTitleFont);
    dd->SetWidthOption(FWidth);
    dd->UpdateSize();
}

// TIncDropDown

TIncDropDown::TIncDropDown(TCustomIncCombo *Combo)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , FCombo(Combo)
    , FTitleColor(Combo->palette().color(QPalette::Button))
    , FTitleFont(Combo->font())
    , FColor(Combo->palette().color(QPalette::Base))
    , FScrollTimer(new QTimer(this))
{
    // Showing the list must not activate its window or take focus: the combo closes the list in
    // focusOutEvent, so a list that took the focus would close itself.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeDropDownMenu);
    setFocusPolicy(Qt::NoFocus);
    setFont(Combo->font());
    // Each step starts the timer anew, so the delay can change with the pointer's distance from
    // the list.
    FScrollTimer->setSingleShot(true);
    connect(FScrollTimer, &QTimer::timeout, this, &TIncDropDown::ScrollStep);
}

TIncDropDown::~TIncDropDown() = default;

void TIncDropDown::SetColLines(bool Value)
{
    FColLines = Value;
    update();
}

void TIncDropDown::SetRowLines(bool Value)
{
    FRowLines = Value;
    update();
}

// A negative limit becomes 0, which makes VisibleItemRows return 0 and the list show no item rows.
void TIncDropDown::SetMaxRows(int Value)
{
    FMaxRows = qMax(0, Value);
}

void TIncDropDown::SetWidthOption(int Value)
{
    FWidthOption = Value;
}

void TIncDropDown::SetTitles(bool Value)
{
    FTitles = Value;
}

void TIncDropDown::SetTitleColor(const QColor &Value)
{
    FTitleColor = Value;
    update();
}

void TIncDropDown::SetTitleFont(const QFont &Value)
{
    FTitleFont = Value;
    update();
}

void TIncDropDown::SetTitleText(const QString &Value)
{
    FTitleText = Value;
    update();
}

void TIncDropDown::SetColor(const QColor &Value)
{
    FColor = Value;
    update();
}

// The check runs before the assignment, so a malformed text throws and leaves the old one in
// place.
void TIncDropDown::SetColWidthsText(const QString &S)
{
    CheckColWidthsText(S);
    FColWidthsText = S;
    update();
}

// A single tab anywhere makes tab the separator; otherwise it is the semicolon. Blank entries are
// skipped and spaces around a number are ignored, so "50;; 80" passes, while "50;-1" and "50;x"
// throw EInvalidOperation.
void TIncDropDown::CheckColWidthsText(const QString &S)
{
    const QChar sep = S.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
    for (const QString &entry : S.split(sep)) {
        if (entry.trimmed().isEmpty())
            continue;
        bool ok = false;
        const int n = entry.trimmed().toInt(&ok);
        if (!ok || n < 0)
            throw EInvalidOperation(QStringLiteral("Invalid integer value for a column width."));
    }
}

// There is at least one row, even for an empty list. The current row and the top row are pulled
// back into the new range, so a shorter list leaves neither of them past its end.
void TIncDropDown::SetRowCount(int Value)
{
    FRowCount = qMax(1, Value);
    FRow = qBound(FFixedRows, FRow, FRowCount - 1);
    SetTopRow(FTopRow);
}

// At least one row stays outside the fixed ones: with 5 rows, a value of 9 becomes 4. The current
// row and the top row are moved down past the fixed rows, as neither may lie among them.
void TIncDropDown::SetFixedRows(int Value)
{
    FFixedRows = qBound(0, Value, FRowCount - 1);
    FRow = qMax(FRow, FFixedRows);
    FTopRow = qMax(FTopRow, FFixedRows);
}

// Existing columns keep their widths and added ones start at 64 pixels. There is at least one
// column, which CellRect(0, Row) and the stretching of the last column build on.
void TIncDropDown::SetColCount(int Value)
{
    FColWidths.resize(size_t(qMax(1, Value)), 64);
    update();
}

void TIncDropDown::SetColWidths(int Col, int Value)
{
    FColWidths.at(size_t(Col)) = Value;
    update();
}

// Moves the current row within the selectable range. The old and the new row are both repainted,
// since the highlight leaves one and enters the other. RowsMoved runs even if the row stays the
// same, and once more from SetTopRow when the move scrolls the list.
void TIncDropDown::SetRow(int Value)
{
    const int row = qBound(FFixedRows, Value, FRowCount - 1);
    if (row != FRow) {
        InvalidateRow(FRow);
        FRow = row;
    }
    ScrollInView(FRow);
    InvalidateRow(FRow);
    RowsMoved();
}

// Limits the top row so that the last page is full. With 21 rows, 1 of them fixed, and 8 visible,
// the last allowed top row is 13, which shows rows 13 to 20. When everything fits, the top row is
// the first one after the fixed rows.
void TIncDropDown::SetTopRow(int Value)
{
    const int last = qMax(FFixedRows, FRowCount - VisibleItemRows());
    const int top = qBound(FFixedRows, Value, last);
    if (top != FTopRow) {
        FTopRow = top;
        update();
    }
    RowsMoved();
}

// Scrolls by the smallest amount that shows the row. With top row 0 and 8 visible rows, asking for
// row 10 gives top row 3, so row 10 becomes the lowest one shown.
void TIncDropDown::ScrollInView(int Row)
{
    const int visible = VisibleItemRows();
    if (Row < FTopRow)
        SetTopRow(Row);
    else if (visible > 0 && Row >= FTopRow + visible)
        SetTopRow(Row - visible + 1);
}

// Fixed rows are left out of the count; FMaxRows limits the item rows alone.
int TIncDropDown::VisibleItemRows() const
{
    return qMax(0, qMin(FMaxRows, FRowCount - FFixedRows));
}

bool TIncDropDown::ScrollBarShown() const
{
    return FRowCount - FFixedRows > VisibleItemRows();
}

QRect TIncDropDown::ItemArea() const
{
    QRect area = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    if (ScrollBarShown())
        area.setRight(area.right() - ScrollBarWidth());
    return area;
}

// Turns a height in the list into a row number, or -1 outside the rows. Each row takes its height
// plus one pixel for the line below it: at a row height of 17, a point 40 pixels into the items
// gives 40 / 18 = 2, the third visible row. The title area returns 0, so callers compare the
// result with FFixedRows to reject both the title and a miss.
int TIncDropDown::RowAt(int Y) const
{
    const QRect area = ItemArea();
    int y = Y - area.top();
    if (y < 0)
        return -1;
    if (FFixedRows > 0) {
        if (y < FTitleRowHeight + 1)
            return 0;
        y -= FTitleRowHeight + 1;
    }
    const int index = y / (FDefaultRowHeight + 1);
    if (index >= VisibleItemRows())
        return -1;
    const int row = FTopRow + index;
    return row < FRowCount ? row : -1;
}

// The counterpart of RowAt, built on the same pitch of row height plus one. Rows scrolled out of
// view and unknown columns give an empty rectangle, which painting and InvalidateRow take as a
// sign to do nothing. A change to the spacing has to be made in both methods and in UpdateSize.
QRect TIncDropDown::CellRect(int Col, int Row) const
{
    if (Col < 0 || Col >= ColCount())
        return {};
    const QRect area = ItemArea();
    int x = area.left();
    for (int c = 0; c < Col; ++c)
        x += FColWidths.at(size_t(c)) + (FColLines ? 1 : 0);
    const int w = FColWidths.at(size_t(Col));
    if (Row < FFixedRows)
        return {x, area.top(), w, FTitleRowHeight};
    if (Row < FTopRow || Row >= FTopRow + VisibleItemRows())
        return {};
    const int top = area.top() + (FFixedRows > 0 ? FTitleRowHeight + 1 : 0);
    return {x, top + (Row - FTopRow) * (FDefaultRowHeight + 1), w, FDefaultRowHeight};
}

void TIncDropDown::InvalidateRow(int Row)
{
    const QRect first = CellRect(0, Row);
    // One pixel more above and below takes in the lines between the rows.
    if (!first.isEmpty())
        update(QRect(0, first.top() - 1, width(), first.height() + 2));
}

// Empty here; UpdateSize calls it first, so the row count can be refreshed before the height is
// worked out from it.
void TIncDropDown::UpdateRowCount() { }

void TIncDropDown::UpdateColWidths()
{
    UpdateWidth();
}

// Recomputes the row heights and the window height, and leaves the width alone. With a font 15
// pixels high and no row lines a row is 18 high and takes 19 with its gap, so 8 rows need 152
// pixels plus the frame. The title is counted by FTitles here but placed by FFixedRows in
// CellRect, so the two must agree.
void TIncDropDown::UpdateSize()
{
    UpdateRowCount();
    FDefaultRowHeight = QFontMetrics(font()).height() + 3 + (FRowLines ? 1 : 0);
    if (FTitles)
        FTitleRowHeight = QFontMetrics(FTitleFont).height() + 4;
    int h = VisibleItemRows() * (FDefaultRowHeight + 1) + 2 * FrameWidth;
    if (FTitles)
        h += FTitleRowHeight + 1;
    resize(width(), h);
    // The number of visible rows may have changed, so the top row is limited again.
    SetTopRow(FTopRow);
}

// FWidthOption 0 means as wide as the columns but no narrower than the combo's minimum, -1 means
// the combo's width, and another value is taken as the width itself. FRowCount and FMaxRows must
// be set before, since they decide whether room for the scroll bar is added.
void TIncDropDown::UpdateWidth()
{
    int sum = 0;
    for (int w : FColWidths)
        sum += w;
    if (FColLines)
        sum += ColCount() - 1;
    if (ScrollBarShown())
        sum += ScrollBarWidth() + 2;
    int w = FWidthOption;
    if (FWidthOption == 0)
        w = qMax(sum, FCombo->GetMinDropDownWidth());
    else if (FWidthOption == -1)
        w = FCombo->width();
    // The last column absorbs the difference. Columns of 60 and 80 in a window 200 wide give 80 +
    // 200 - 140 = 140 for the last one. If the window is narrower than the sum it shrinks instead,
    // but not below 0.
    if (!FColWidths.empty())
        FColWidths.back() = qMax(0, FColWidths.back() + w - sum);
    resize(w, height());
}

// The farther the pointer is outside the list, the shorter the delay. Up to 3 pixels away it is
// 250 ms, at 10 pixels 295 - 150 = 145 ms, and from 20 pixels on it is 0.
int TIncDropDown::ScrollInterval() const
{
    int d = 0;
    if (FLastMouseY < 0)
        d = -FLastMouseY;
    else if (FLastMouseY > height() - 1)
        d = FLastMouseY - height() + 1;
    return d < 3 ? 250 : qMax(0, 295 - 15 * d);
}

void TIncDropDown::StartScrollTimer()
{
    FScrollTimer->start(ScrollInterval());
}

// Moves one row towards the pointer while the button is held outside the list. The timer is
// restarted even when nothing moved, so scrolling sets in once the pointer leaves the list,
// without a further mouse event. When the selection ends, the chain stops at the first test.
void TIncDropDown::ScrollStep()
{
    if (!FSelecting)
        return;
    if (FLastMouseY < 0 && FRow > FFixedRows) {
        SetRow(FRow - 1);
        SelectCurrentRow();
    } else if (FLastMouseY > height() - 1 && FRow < FRowCount - 1) {
        SetRow(FRow + 1);
        SelectCurrentRow();
    }
    StartScrollTimer();
}

// DX shifts left-aligned text alone; right-aligned text ends 3 pixels before the edge. DY counts
// from the top of the cell, and the ascent is added because drawText expects the baseline. Save
// and restore keep the cell's clipping from reaching the next cell.
void TIncDropDown::DrawCellText(
    QPainter &Painter, const QRect &Rect, Qt::Alignment Alignment, const QString &Text, int DY, int DX) const
{
    const QFontMetrics fm(Painter.font());
    const int w = fm.horizontalAdvance(Text);
    int x = Rect.left() + DX;
    if (Alignment & Qt::AlignRight)
        x = Rect.right() - w - 3;
    else if (Alignment & Qt::AlignHCenter)
        x = Rect.center().x() - w / 2;
    Painter.save();
    Painter.setClipRect(Rect);
    Painter.drawText(QPoint(x, Rect.top() + DY + fm.ascent()), Text);
    Painter.restore();
}

void TIncDropDown::DrawCurrentRowFocus(QPainter &Painter, int Row)
{
    QRect r = CellRect(0, Row);
    if (r.isEmpty())
        return;
    // The frame runs from the first cell to the end of the last, so it surrounds the row and not a
    // single column.
    r.setRight(CellRect(ColCount() - 1, Row).right());
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = r;
    opt.backgroundColor = FColor;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &Painter, this);
}

void TIncDropDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), FColor);
    const QPalette pal = palette();
    // A raised frame of two pixels: light outside, shadow inside.
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    const QRect area = ItemArea();
    painter.setClipRect(area);
    auto drawRow = [&](int Row) {
        for (int c = 0; c < ColCount(); ++c) {
            const QRect cell = CellRect(c, Row);
            // A fixed row is never drawn as selected.
            if (!cell.isEmpty())
                DrawCell(painter, c, Row, cell, Row == FRow && Row >= FFixedRows && HighlightCurrentRow());
        }
    };
    for (int r = 0; r < FFixedRows; ++r)
        drawRow(r);
    // Stops at the last existing row, even if the visible page would reach beyond it.
    const int last = qMin(FRowCount, FTopRow + VisibleItemRows());
    for (int r = FTopRow; r < last; ++r)
        drawRow(r);
    painter.setPen(pal.color(QPalette::Midlight));
    if (FColLines) {
        int x = area.left();
        for (int c = 0; c + 1 < ColCount(); ++c) {
            // The line falls into the one-pixel gap that CellRect leaves after a column when
            // FColLines is set; the step past it below keeps x in line with the next column.
            x += FColWidths.at(size_t(c));
            painter.drawLine(x, area.top(), x, area.bottom());
            ++x;
        }
    }
    if (FRowLines) {
        for (int r = FTopRow; r < last; ++r) {
            const QRect cell = CellRect(0, r);
            painter.drawLine(area.left(), cell.bottom() + 1, area.right(), cell.bottom() + 1);
        }
    }
    if (!HighlightCurrentRow() && FRowCount > FFixedRows)
        DrawCurrentRowFocus(painter, FRow);
}

bool TIncDropDown::event(QEvent *Event)
{
    // Handling this event deletes the object, so the counter must not be touched afterwards.
    if (Event->type() == QEvent::DeferredDelete)
        return QWidget::event(Event);
    // Events can nest, for example when a handler causes another event to be sent here. The
    // counter lets the pending release wait until the outermost call has finished with the object.
    ++FEventDepth;
    bool result;
    try {
        result = QWidget::event(Event);
    } catch (...) {
        --FEventDepth;
        throw;
    }
    --FEventDepth;
    // A click in the list closes it while its own handling runs; it is freed once that is done.
    if (FEventDepth == 0 && FFreePending) {
        FFreePending = false;
        // Still inside the event: the combo defers the deletion.
        ++FEventDepth;
        FCombo->DestroyDropDown();
        --FEventDepth;
    }
    return result;
}

// The pointer height is recorded even for a refused press. FSelecting is set before the row is
// checked, so a press on the title or an empty spot can still be dragged onto a row. The combo
// calls this directly too, when a drag from its button enters the list.
void TIncDropDown::DoMousePress(const QPoint &Pos, Qt::MouseButton Button)
{
    FLastMouseY = Pos.y();
    if (Button != Qt::LeftButton || !FCombo->CanEdit())
        return;
    FSelecting = true;
    const int row = RowAt(Pos.y());
    if (row >= FFixedRows) {
        StartScrollTimer();
        SetRow(row);
        update();
        SelectCurrentRow();
    }
}

void TIncDropDown::DoMouseMove(const QPoint &Pos)
{
    FLastMouseY = Pos.y();
    if (!FSelecting)
        return;
    const int row = RowAt(Pos.y());
    // Selecting again for movement within the same row would repeat SelectCurrentRow for nothing.
    if (row >= FFixedRows && row != FRow) {
        SetRow(row);
        SelectCurrentRow();
    }
}

// The current row is taken wherever the button is released, also outside the list, where scrolling
// has chosen it. Selection comes before CloseUp, so the close handler already finds the new
// choice.
void TIncDropDown::DoMouseRelease(const QPoint &Pos, Qt::MouseButton Button)
{
    FLastMouseY = Pos.y();
    if (Button != Qt::LeftButton || !FSelecting)
        return;
    FSelecting = false;
    FScrollTimer->stop();
    SelectCurrentRow();
    FCombo->CloseUp();
}

void TIncDropDown::mousePressEvent(QMouseEvent *Event)
{
    DoMousePress(Event->position().toPoint(), Event->button());
}

void TIncDropDown::mouseMoveEvent(QMouseEvent *Event)
{
    // The pointer always counts as in the first column, so a whole row is hit.
    DoMouseMove(QPoint(1, Event->position().toPoint().y()));
}

void TIncDropDown::mouseReleaseEvent(QMouseEvent *Event)
{
    DoMouseRelease(Event->position().toPoint(), Event->button());
}

// Qt delivers the second press of a double click here, so it starts no new selection.
void TIncDropDown::mouseDoubleClickEvent(QMouseEvent *Event)
{
    Event->accept();
}

// The list can be hidden in the middle of a drag, for example by a loss of focus. Without this
// reset the next showing would begin with a selection in progress.
void TIncDropDown::hideEvent(QHideEvent *Event)
{
    FScrollTimer->stop();
    FSelecting = false;
    QWidget::hideEvent(Event);
}

// TCustomIncCombo

namespace {

// The character a key gives to the key-press handling; null for keys that give none.
QChar KeyCharOf(const QKeyEvent *Event)
{
    switch (Event->key()) {
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QChar(9);
    default:
        break;
    }
    const QString text = Event->text();
    // Control characters and 127 give no character, so keys such as Delete are judged by KeyDown
    // alone.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return {};
    const Qt::KeyboardModifiers mods = Event->modifiers();
    // Ctrl alone marks a shortcut. Ctrl together with Alt is let through, because AltGr arrives
    // that way on some platforms and produces real characters.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return {};
    return text.at(0);
}

} // namespace

TCustomIncCombo::TCustomIncCombo(QWidget *Parent)
    : TKOVCustomEdit(Parent)
{
    FButtonWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Moves must arrive without a pressed button too, so that the cursor can change over the combo
    // button.
    setMouseTracking(true);
    UpdateEditRect();
}

TCustomIncCombo::~TCustomIncCombo()
{
    // Makes Change return at once if the text still changes during destruction.
    FDestroying = true;
    WatchApplication(false);
}

void TCustomIncCombo::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    update();
}

void TCustomIncCombo::SetShowComboButton(TShowComboButton Value)
{
    FShowComboButton = Value;
    UpdateEditRect();
    update();
}

// Converts the present text at once. Going back to ecNormal leaves it as it is, since the original
// spelling is not stored.
void TCustomIncCombo::SetCharCase(TEditCharCase Value)
{
    FCharCase = Value;
    if (Value != ecNormal)
        SetTextSilently(ApplyCharCase(text()));
}

QString TCustomIncCombo::ApplyCharCase(const QString &S) const
{
    switch (FCharCase) {
    case ecUpperCase:
        return S.toUpper();
    case ecLowerCase:
        return S.toLower();
    default:
        return S;
    }
}

// Without a selection selectionStart returns -1, so the caret position stands in for it.
int TCustomIncCombo::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TCustomIncCombo::SelLength() const
{
    return hasSelectedText() ? int(selectedText().length()) : 0;
}

// Sets the text without a new search and without reporting it; callers report once, through
// NotifyChange, when their whole edit is done. The old guard value is put back rather than true,
// so a call from inside WithoutSearch does not switch the search on early.
void TCustomIncCombo::SetTextSilently(const QString &S)
{
    // The same text again keeps the caret and the selection.
    if (S == text())
        return;
    const bool old = FSearchEnabled;
    FSearchEnabled = false;
    setText(S);
    FSearchEnabled = old;
}

// Runs an edit made of several text changes as one: no search in between and at most one change
// report at the end. A return inside the handler leaves just the handler, so the report still
// happens. After an exception the guard is restored and the text reached so far is reported before
// the exception goes on.
template<class F>
void TCustomIncCombo::WithoutSearch(F Handler)
{
    const bool old = FSearchEnabled;
    FSearchEnabled = false;
    try {
        Handler();
    } catch (...) {
        FSearchEnabled = old;
        NotifyChange();
        throw;
    }
    FSearchEnabled = old;
    NotifyChange();
}

// The in-place editor may be a child of the grid or of its viewport. A combo on some other widget
// inside the viewport does not count as a grid editor.
TxCustomGrid *TCustomIncCombo::ParentGrid() const
{
    QWidget *parent = parentWidget();
    if (!parent)
        return nullptr;
    if (auto *grid = qobject_cast<TxCustomGrid *>(parent))
        return grid;
    auto *grid = qobject_cast<TxCustomGrid *>(parent->parentWidget());
    return grid && grid->viewport() == parent ? grid : nullptr;
}

bool TCustomIncCombo::ButtonVisible() const
{
    switch (FShowComboButton) {
    case scAlways:
        return true;
    case scNever:
        return false;
    case scFocused:
        // In a grid the editor shows its button even before it has the focus, but a painted copy
        // does not.
        return hasFocus() || (ParentGrid() && !FPaintingCopy);
    }
    return false;
}

bool TCustomIncCombo::DroppedDown() const
{
    const TIncDropDown *dd = GetDropDownControl();
    return dd && dd->isVisible();
}

// Keeps the text clear of the button. With scFocused the button comes and goes, so this also runs
// on entering and leaving, not just on a resize.
void TCustomIncCombo::UpdateEditRect()
{
    setTextMargins(0, 0, ButtonVisible() ? FButtonWidth + 2 : 0, 0);
}

// Empty here, so FCompletionText keeps its last value. A lookup reads FTypedText and leaves its
// result in FCompletionText, where CompleteText and SearchCurrentText compare the two.
void TCustomIncCombo::FindItem(bool) { }

// Shows the found text and selects the part the user has not typed. With "Be" typed, "Berlin"
// found and the caret at 2, "rlin" is selected, and the next key replaces it. The text stays
// untouched if the typed part is empty or does not begin the found text.
bool TCustomIncCombo::CompleteText(int Caret)
{
    int count = 0;
    if (!PrefixMatch(FTypedText, FCompletionText, count, false))
        return false;
    SetTextSilently(FCompletionText);
    SelectRange(Caret, int(text().length()));
    return true;
}

void TCustomIncCombo::SelectRange(int FromPos, int ToPos)
{
    if (ToPos > FromPos)
        setSelection(FromPos, ToPos - FromPos);
    else
        setCursorPosition(FromPos);
}

// Fixes the state that Revert goes back to and that the rules for emptying the field refer to. It
// also turns the search on, which Resync needs: with the guard off it would return without
// searching.
void TCustomIncCombo::SaveEnterState()
{
    FModified = false;
    FTextAtEnter = text();
    FSearchEnabled = true;
    FMatched = true;
    FTypedText = text();
    FCompletionText.clear();
}

QPoint TCustomIncCombo::CalcTextMargins()
{
    const QMargins m = textMargins();
    return {1 + m.left(), 1};
}

// Decides what becomes of new input in FTypedText. A match is completed; without one,
// csIncSearchEdit keeps the typed text and a strict field goes back to OldText. Restore is set for
// a paste, which has already altered the visible text. A typed key never reached the field, so
// there is nothing to put back.
void TCustomIncCombo::ProcessInput(int Caret, int OldSelStart, int OldSelEnd, const QString &OldText, bool Restore)
{
    FindItem(true);
    // Opens the list after the lookup, so it can show what was found.
    if (FAutoDropDown == adChanged)
        DropDown(dsChanged);
    FMatched = CompleteText(Caret);
    if (!FMatched && FStyle == csIncSearchEdit) {
        SetTextSilently(FTypedText);
        ItemMatched();
        if (!Restore)
            setCursorPosition(Caret);
    } else if (FMatched) {
        ItemMatched();
    } else {
        // A strict field refuses the input and keeps its old, matching text.
        FMatched = true;
        FTypedText = OldText;
        // The failed lookup moved the result away, so the search is repeated for the old text to
        // bring both into step again.
        FindItem(true);
        if (Restore) {
            SetTextSilently(OldText);
            SelectRange(OldSelStart, OldSelEnd);
        }
    }
}

QString TCustomIncCombo::GetDisplayText()
{
    return text();
}

void TCustomIncCombo::ItemMatched() { }

// Compares with the last reported text, so an edit that ends where it began reports nothing. The
// text is recorded after FireChange; if that throws, the change still counts as unreported.
void TCustomIncCombo::NotifyChange()
{
    if (text() != FLastReportedText) {
        FireChange();
        FLastReportedText = text();
    }
}

// Searches for the present text without calling ItemMatched. A guard that is already off means an
// edit is under way, which does its own search.
void TCustomIncCombo::Resync(bool OnEnter)
{
    if (!FSearchEnabled)
        return;
    FSearchEnabled = false;
    try {
        SearchCurrentText(OnEnter);
    } catch (...) {
        FSearchEnabled = true;
        throw;
    }
    FSearchEnabled = true;
}

// Unlike CompleteText, this asks for a full match. A strict field may replace the text with the
// found one: "Ber" with "Berlin" found matches 3 of 6 characters, so the field shows "Berlin",
// fully selected. KeepText prevents that, as does an empty text where empty is allowed or the
// field was empty on entry.
void TCustomIncCombo::SearchCurrentText(bool KeepText)
{
    FTypedText = text();
    FindItem(FStyle == csIncSearch || KeepText);
    int count = 0;
    FMatched = PrefixMatch(FTypedText, FCompletionText, count, true);
    if (!FMatched && FStyle == csIncSearch && !FCompletionText.isEmpty() && !KeepText
        && (!FTypedText.isEmpty() || (!FAllowEmpty && !FTextAtEnter.isEmpty()))) {
        FMatched = true;
        SetTextSilently(FCompletionText);
        selectAll();
    }
}

void TCustomIncCombo::DoNewItem() { }

// Uses FCanvasText, so SetPaintColors must have run before. The text is centered vertically; of
// the margins only x counts.
void TCustomIncCombo::DrawDisplayText(QPainter &Painter, const QRect &Rect, const QPoint &Margins, const QString &Text)
{
    Painter.save();
    Painter.setClipRect(Rect);
    Painter.setPen(FCanvasText);
    Painter.drawText(Rect.adjusted(Margins.x(), 0, 0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), Text);
    Painter.restore();
}

void TCustomIncCombo::ShowDropDown(TDropDownState)
{
    TIncDropDown *dd = GetDropDownControl();
    TDropDownOptions *options = GetDropDownOptions();
    if (!dd || !options || dd->isVisible())
        return;
    // The options set the size, and the placing below needs the final width and height.
    options->ApplyToDropDown();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QRect screenRect = screen() ? screen()->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    const int h = dd->height(), w = dd->width();
    const int below = origin.y() + height();
    const int above = origin.y() - h;
    // Below is chosen if the options ask for it or the space above is too small, and above
    // otherwise. A list that would pass the lower screen edge moves up if it fits there whole. On
    // a screen of height 1080, with the combo at 1000, 24 high, and a list of 200, the bottom
    // would be 1224, so y becomes 800.
    int y = (options->AlignVertically() == daBottom || h >= origin.y() - screenRect.top()) ? below : above;
    if (y == below && below + h > screenRect.bottom() + 1 && above >= screenRect.top())
        y = above;
    const int rightAligned = origin.x() + width() - w;
    const bool leftFits = origin.x() + w <= screenRect.right() + 1;
    // The list starts at the combo's left edge if that was asked for and fits, or if right
    // alignment would pass the left screen edge. Otherwise the right edges meet: a combo at 1800,
    // 100 wide, with a list of 300 on a screen 1920 wide gives 1600.
    const int x = (options->AlignHorizontally() == daLeft && leftFits)
            || (options->AlignHorizontally() == daRight && rightAligned < screenRect.left())
        ? origin.x()
        : rightAligned;
    dd->move(x, y);
    // The list is a window of its own: tied to the combo's window, a modal dialog holding the combo
    // does not block the clicks on it.
    if (QWindow *owner = window()->windowHandle()) {
        // Asking for the id creates the native window; before that windowHandle would return null.
        dd->winId();
        dd->windowHandle()->setTransientParent(owner);
    }
    dd->show();
    WatchApplication(true);
    // The list cannot take focus, so the combo needs it for the keys to work and for a later loss
    // of focus to close the list.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void TCustomIncCombo::HideDropDown()
{
    if (TIncDropDown *dd = GetDropDownControl())
        dd->hide();
    FDropDownRows = 0;
    WatchApplication(false);
}

// The point (-1, -1) lies outside the button, so the button is released in its look before
// tracking ends.
void TCustomIncCombo::StopTracking()
{
    TrackButton(-1, -1);
    FTracking = false;
}

bool TCustomIncCombo::TrackButton(int X, int Y)
{
    const bool on = ButtonVisible() && FButtonRect.contains(X, Y);
    SetButtonPressed(on);
    return on;
}

void TCustomIncCombo::SetButtonPressed(bool Value)
{
    if (Value == FButtonPressed)
        return;
    FButtonPressed = Value;
    update(FButtonRect);
}

void TCustomIncCombo::SetPaintColors()
{
    // The unfocused in-grid editor looks like a selected cell.
    if (ParentGrid() && !hasFocus() && !FPaintingCopy) {
        FCanvasBrush = palette().color(QPalette::Highlight);
        FCanvasText = palette().color(QPalette::HighlightedText);
    } else {
        SetNormalColors();
    }
}

void TCustomIncCombo::SetNormalColors()
{
    FCanvasBrush = palette().color(QPalette::Base);
    // A disabled field takes its text color from the disabled group.
    FCanvasText = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
}

int TCustomIncCombo::GetMinDropDownWidth()
{
    return width();
}

// Creates the list on first use and calls FOnDropDown while the list is still hidden, so the
// handler can prepare it before it is sized and placed. If anything throws, FOnCloseUp balances
// the opening call, the list is hidden with its event filter removed, and the exception goes on.
void TCustomIncCombo::DropDown(TDropDownState State)
{
    if (!GetDropDownControl())
        CreateDropDown();
    try {
        const TIncDropDown *dd = GetDropDownControl();
        if (dd && !dd->isVisible() && FOnDropDown)
            FOnDropDown(this, State);
        ShowDropDown(State);
    } catch (...) {
        if (FOnCloseUp)
            FOnCloseUp(this);
        HideDropDown();
        throw;
    }
}

// Several events can ask for closing, such as a press elsewhere and the loss of focus that
// follows. The first test makes the later requests do nothing, so FOnCloseUp is not repeated for a
// hidden list. The handler runs while the list is still visible.
void TCustomIncCombo::CloseUp()
{
    if (!DroppedDown())
        return;
    if (FOnCloseUp)
        FOnCloseUp(this);
    HideDropDown();
}

void TCustomIncCombo::Revert()
{
    setText(FTextAtEnter);
    FModified = false;
    selectAll();
}

// Without a list there is nothing to open: callers test for null, and CanDropDown makes the button
// look disabled.
TIncDropDown *TCustomIncCombo::GetDropDownControl() const
{
    return nullptr;
}

TDropDownOptions *TCustomIncCombo::GetDropDownOptions() const
{
    return nullptr;
}

bool TCustomIncCombo::CanDropDown() const
{
    return GetDropDownControl() != nullptr;
}

bool TCustomIncCombo::CanEdit() const
{
    if (FReadOnly)
        return false;
    const TxCustomGrid *grid = ParentGrid();
    if (!grid)
        return true;
    // A grid without this property yields an invalid value, which does not count as read-only;
    // goEditing then decides.
    const QVariant gridReadOnly = grid->property("ReadOnly");
    if (gridReadOnly.isValid() && gridReadOnly.toBool())
        return false;
    return grid->Options().testFlag(goEditing);
}

// Also true for an empty text, where start and length are both 0.
bool TCustomIncCombo::WholeTextSelected() const
{
    return SelStart() == 0 && SelLength() == text().length();
}

void TCustomIncCombo::WMCut()
{
    if (!CanEdit())
        return;
    // A strict field must hold an entry from the lookup, so a cut that would leave a fragment is
    // refused. Emptying it whole is allowed if FAllowEmpty is set or it was empty on entry.
    // WMClear and the Delete and Backspace keys keep the same rule.
    if (FStyle == csIncSearch && !(WholeTextSelected() && (FAllowEmpty || FTextAtEnter.isEmpty())))
        return;
    WithoutSearch([this] {
        cut();
        // Keeps the shortened text; a plain search could fill the field again.
        SearchCurrentText(true);
        ItemMatched();
    });
}

void TCustomIncCombo::WMClear()
{
    if (!CanEdit())
        return;
    if (FStyle == csIncSearch && !(WholeTextSelected() && (FAllowEmpty || FTextAtEnter.isEmpty())))
        return;
    WithoutSearch([this] {
        del();
        SearchCurrentText(true);
        ItemMatched();
    });
}

void TCustomIncCombo::WMPaste()
{
    if (!CanEdit())
        return;
    FTypedText.clear();
    WithoutSearch([this] {
        // Text and selection are saved before the paste, since ProcessInput needs them to undo a
        // refused one.
        const QString oldText = text();
        const int oldSelStart = SelStart();
        const int oldSelEnd = oldSelStart + SelLength();
        paste();
        FTypedText = ApplyCharCase(text());
        ProcessInput(SelStart(), oldSelStart, oldSelEnd, oldText, true);
    });
}

void TCustomIncCombo::WMUndo()
{
    Revert();
}

// Handles a key before its character. Setting Key to 0 keeps it from the native edit, but
// keyPressEvent still passes the character to KeyPress, so Backspace in a strict field is
// discarded here and carried out there.
void TCustomIncCombo::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    if (FOnKeyDown)
        FOnKeyDown(this, Key, Shift);
    if (!Key)
        return;
    if (Key == Qt::Key_Backspace && FStyle == csIncSearch) {
        Key = 0;
    } else if (Key == Qt::Key_Tab && !(Shift & Qt::AltModifier)) {
        // The grid gets the focus and then a Tab of its own, so it moves on to the next cell
        // itself. The early return also lets Tab work in a field that cannot be edited.
        if (TxCustomGrid *grid = ParentGrid()) {
            grid->setFocus(Qt::TabFocusReason);
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Shift);
            QCoreApplication::sendEvent(grid, &tab);
            Key = 0;
        }
        return;
    } else if (Key == Qt::Key_Delete && FStyle == csIncSearch
        && !(WholeTextSelected() && (FAllowEmpty || FTextAtEnter.isEmpty()))) {
        Key = 0;
    }
    if (Key != 0 && !CanEdit())
        Key = 0;
}

// Builds the text that a character or Backspace would give and hands it to the search, instead of
// letting the native edit change the field. A null Key on return means the key is dealt with.
// Characters above 255 keep their value, so keyPressEvent gives them to the native edit.
void TCustomIncCombo::KeyPress(QChar &Key)
{
    if (FOnKeyPress)
        FOnKeyPress(this, Key);
    if (Key.isNull())
        return;
    const ushort c = Key.unicode();
    if (c == 8 || (c >= 32 && c <= 255)) {
        if (!CanEdit()) {
            Key = QChar();
            return;
        }
        if (!FSearchEnabled)
            return;
        const bool backspace = c == 8;
        int start = SelStart();
        const int selLen = SelLength();
        int deleteCount = 0;
        // Nothing stands before the caret here, so Backspace can only remove a selection; without
        // one the key is dropped.
        if (backspace && start == 0) {
            if (WholeTextSelected() && (FAllowEmpty || FTextAtEnter.isEmpty())) {
                // The native edit deletes the text; the change search then runs on the empty text.
                ItemMatched();
                return;
            }
            if (selLen == 0) {
                Key = QChar();
                return;
            }
            deleteCount = selLen;
        } else if (backspace) {
            if (FStyle == csIncSearchEdit) {
                if (selLen > 0) {
                    deleteCount = selLen;
                } else {
                    --start;
                    deleteCount = 1;
                }
            } else {
                // In a strict field Backspace steps over the completion. In "Berlin" with "rlin"
                // selected, start goes from 2 to 1 and deleteCount becomes 5, which leaves "B" as
                // the typed text to be completed again.
                --start;
            }
        }
        if (FStyle == csIncSearch) {
            // Behind the caret is the completion, not the user's text.
            deleteCount = int(text().length()) - start;
            if (start == 0) {
                // Selects everything with the caret in front. If the input is then refused, the
                // old text remains fully selected, ready to be overtyped.
                setSelection(int(text().length()), -int(text().length()));
                start = SelStart();
            }
        } else if (!backspace) {
            deleteCount = selLen;
        }
        WithoutSearch([&] {
            QString typed = text();
            typed.remove(start, deleteCount);
            int caret = start;
            if (!backspace) {
                // In a strict field showing "Berlin" with "rlin" selected, the key r cuts the text
                // to "Be", makes it "Ber" and puts the caret at 3.
                typed.insert(start, Key);
                caret = start + 1;
            }
            FTypedText = ApplyCharCase(typed);
            // A limit of 0 means no limit. The length is tested on the typed text, before
            // completion makes it longer.
            if (FMaxLength > 0 && FTypedText.length() > FMaxLength) {
                Key = QChar();
                return;
            }
            // The text is set by this code, so the native edit must not insert the character a
            // second time.
            Key = QChar();
            // No completion after Backspace: it would bring back the character just removed.
            if (backspace && FStyle == csIncSearchEdit) {
                SetTextSilently(FTypedText);
                SearchCurrentText(false);
                ItemMatched();
                setCursorPosition(caret);
                return;
            }
            ProcessInput(caret, 0, 0, text(), false);
        });
        return;
    }
    switch (c) {
    case 9:
        Key = QChar();
        break;
    case 13:
        // Enter closes an open list and goes no further; with the list closed it is passed on to
        // the form.
        if (DroppedDown())
            CloseUp();
        else
            FPassKeyOn = true;
        Key = QChar();
        break;
    case 27:
        // The first Escape just closes the list. The next one restores the text from entry and, if
        // FModified is not set, also goes to the grid or the form.
        if (DroppedDown()) {
            CloseUp();
        } else {
            if (!FModified) {
                if (TxCustomGrid *grid = ParentGrid()) {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(grid, &escape);
                    grid->setFocus(Qt::OtherFocusReason);
                } else {
                    FPassKeyOn = true;
                }
            }
            Revert();
        }
        Key = QChar();
        break;
    default:
        break;
    }
}

void TCustomIncCombo::keyPressEvent(QKeyEvent *Event)
{
    // Cleared for each key, as KeyPress sets it only for an Enter or Escape meant for the form.
    FPassKeyOn = false;
    if (Event->matches(QKeySequence::Cut)) {
        WMCut();
        return;
    }
    if (Event->matches(QKeySequence::Paste)) {
        WMPaste();
        return;
    }
    if (Event->matches(QKeySequence::Undo)) {
        WMUndo();
        return;
    }
    // Redo is swallowed, in line with the context menu, which hides its entry.
    if (Event->matches(QKeySequence::Redo))
        return;
    int key = Event->key();
    KeyDown(key, Event->modifiers());
    QChar ch = KeyCharOf(Event);
    if (!ch.isNull()) {
        // The character reaches the key-press handling even when key-down discarded the key.
        KeyPress(ch);
        if (FPassKeyOn) {
            // Enter and Escape go on to the form (its default or cancel button).
            Event->ignore();
            return;
        }
        if (!ch.isNull())
            QLineEdit::keyPressEvent(Event);
        return;
    }
    if (key != 0)
        QLineEdit::keyPressEvent(Event);
}

bool TCustomIncCombo::event(QEvent *Event)
{
    // Inside a grid the combo handles Tab itself instead of the focus chain.
    if (Event->type() == QEvent::KeyPress && ParentGrid()) {
        auto *key = static_cast<QKeyEvent *>(Event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return TKOVCustomEdit::event(Event);
}

// Reacts to text changes that come from outside the edit methods here, such as a value set by the
// program. With the guard off the change is one of their own steps and is left to them. The report
// comes last, after the search may have replaced the text.
void TCustomIncCombo::Change()
{
    if (IsComponentLoading() || FDestroying)
        return;
    if (!FSearchEnabled)
        return;
    FSearchEnabled = false;
    try {
        SearchCurrentText(false);
        ItemMatched();
    } catch (...) {
        FSearchEnabled = true;
        throw;
    }
    FSearchEnabled = true;
    NotifyChange();
}

// The order matters: the state is saved first, which enables the search, then the text is looked
// up but kept, and only then does the list open on the result. Selection follows, so neither step
// before it can undo it.
void TCustomIncCombo::DoEnter()
{
    SaveEnterState();
    Resync(true);
    if (FAutoDropDown == adFocused)
        DropDown(dsFocused);
    if (FAutoSelect)
        selectAll();
    UpdateEditRect();
    update();
    TKOVCustomEdit::DoEnter();
}

void TCustomIncCombo::DoExit()
{
    FModified = false;
    UpdateEditRect();
    StopTracking();
    TKOVCustomEdit::DoExit();
    if (ParentGrid())
        hide();
    else
        update();
}

// Clicks on the list do not lead here, since it never takes the focus.
void TCustomIncCombo::focusOutEvent(QFocusEvent *Event)
{
    CloseUp();
    TKOVCustomEdit::focusOutEvent(Event);
}

// The filter sees events of the entire application, so it is installed only while the list is
// open. The flag keeps repeated calls from installing or removing it twice.
void TCustomIncCombo::WatchApplication(bool Value)
{
    if (Value == FWatching)
        return;
    FWatching = Value;
    if (Value)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TCustomIncCombo::eventFilter(QObject *Watched, QEvent *Event)
{
    // A press anywhere but on the combo and its list cancels the list, and so does leaving the program.
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::NonClientAreaMouseButtonPress) {
        auto *w = qobject_cast<QWidget *>(Watched);
        const TIncDropDown *dd = GetDropDownControl();
        // The list has no parent widget, so it is tested separately from the combo's own children.
        // A press is also reported for the native window, which is not a widget; w is then null
        // and nothing is closed.
        const bool own = w && (w == this || isAncestorOf(w) || (dd && (w == dd || dd->isAncestorOf(w))));
        if (w && !own)
            CloseUp();
    } else if (Event->type() == QEvent::ApplicationDeactivate) {
        CloseUp();
    }
    return TKOVCustomEdit::eventFilter(Watched, Event);
}

// Draws the field without the native edit, for the unfocused state and for copies. The colors are
// set before the fill and the text use them, and the text area ends before the button.
void TCustomIncCombo::PaintUnfocused(QPainter &Painter)
{
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &Painter, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    if (ButtonVisible())
        r.setRight(width() - FButtonWidth - 3);
    SetPaintColors();
    Painter.fillRect(r, FCanvasBrush);
    DrawDisplayText(Painter, r, CalcTextMargins(), ApplyCharCase(GetDisplayText()));
    if (ParentGrid() && !FPaintingCopy) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &Painter, this);
    }
}

void TCustomIncCombo::DrawButton(QPainter &Painter)
{
    const bool active = CanDropDown() && isEnabled();
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = FButtonRect;
    button.state = active ? QStyle::State_Enabled : QStyle::State_None;
    // A copy shows the button raised even while the real one is held down.
    button.state |= (FButtonPressed && !FPaintingCopy) ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &Painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = FButtonRect.adjusted(3, 3, -3, -3);
    arrow.state = button.state;
    if (!active)
        arrow.palette.setCurrentColorGroup(QPalette::Disabled);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &Painter, this);
}

void TCustomIncCombo::paintEvent(QPaintEvent *Event)
{
    if (hasFocus() && !FPaintingCopy) {
        TKOVCustomEdit::paintEvent(Event);
    } else {
        QPainter painter(this);
        PaintUnfocused(painter);
    }
    // The button is drawn over the finished field with a new painter, because the one used above,
    // by the base class or in the other branch, has ended by then.
    if (ButtonVisible()) {
        QPainter painter(this);
        DrawButton(painter);
    }
}

// Draws the combo's look with the caller's painter. The flag is on for the duration, because
// ButtonVisible, SetPaintColors and the focus frame treat a copy differently from the live editor.
void TCustomIncCombo::PaintCopy(QPainter &Painter)
{
    FPaintingCopy = true;
    PaintUnfocused(Painter);
    if (ButtonVisible())
        DrawButton(Painter);
    FPaintingCopy = false;
}

void TCustomIncCombo::mousePressEvent(QMouseEvent *Event)
{
    const QPoint pos = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && ButtonVisible() && TrackButton(pos.x(), pos.y())) {
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
        // Tested again because setFocus need not succeed; without the focus the list stays closed
        // and the button springs back.
        if (hasFocus()) {
            FTracking = true;
            if (DroppedDown())
                CloseUp();
            else
                DropDown(dsUserAction);
        } else {
            SetButtonPressed(false);
        }
        Event->accept();
        return;
    }
    const bool hadFocus = hasFocus();
    TKOVCustomEdit::mousePressEvent(Event);
    // The base class has set the caret by now, so the selection must be made after it. A press in
    // a field that already had the focus keeps its normal effect.
    if (!hadFocus && hasFocus() && FAutoSelect)
        selectAll();
}

void TCustomIncCombo::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint pos = Event->position().toPoint();
    TIncDropDown *dd = GetDropDownControl();
    // While the button is held, Qt keeps sending the moves to the combo and not to the list, so
    // they are converted to the list's coordinates and passed on.
    if (FDragToDropDown) {
        if (dd)
            dd->DoMouseMove(QPoint(1, dd->mapFromGlobal(Event->globalPosition().toPoint()).y()));
        return;
    }
    if (FTracking) {
        TrackButton(pos.x(), pos.y());
        // A drag from the button into the list selects there.
        if (dd && dd->isVisible()) {
            const QPoint inList = dd->mapFromGlobal(Event->globalPosition().toPoint());
            if (dd->rect().contains(inList)) {
                // The button is released before the list takes over, so the drag is handled by one
                // of the two at a time.
                StopTracking();
                FDragToDropDown = true;
                dd->DoMousePress(inList, Qt::LeftButton);
            }
        }
        return;
    }
    setCursor(ButtonVisible() && FButtonRect.contains(pos) ? FButtonCursor : Qt::IBeamCursor);
    TKOVCustomEdit::mouseMoveEvent(Event);
}

void TCustomIncCombo::mouseReleaseEvent(QMouseEvent *Event)
{
    if (FDragToDropDown) {
        // Cleared first, so the next move is no longer sent to the list, which closes in
        // DoMouseRelease.
        FDragToDropDown = false;
        if (TIncDropDown *dd = GetDropDownControl())
            dd->DoMouseRelease(dd->mapFromGlobal(Event->globalPosition().toPoint()), Event->button());
        return;
    }
    if (FTracking) {
        StopTracking();
        return;
    }
    TKOVCustomEdit::mouseReleaseEvent(Event);
}

void TCustomIncCombo::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (ButtonVisible() && FButtonRect.contains(Event->position().toPoint()))
        return;
    TKOVCustomEdit::mouseDoubleClickEvent(Event);
}

void TCustomIncCombo::resizeEvent(QResizeEvent *Event)
{
    TKOVCustomEdit::resizeEvent(Event);
    // Leaves 2 pixels free on the right, at the top and at the bottom: with a width of 150 and a
    // button of 16, the button covers 132 to 147.
    FButtonRect = QRect(width() - FButtonWidth - 2, 2, FButtonWidth, height() - 4);
    UpdateEditRect();
    update();
}

void TCustomIncCombo::contextMenuEvent(QContextMenuEvent *Event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's editing commands follow the same rules as the keys.
    for (QAction *action : menu->actions()) {
        const QString name = action->objectName();
        void (TCustomIncCombo::*handler)() = nullptr;
        if (name == QLatin1String("edit-cut"))
            handler = &TCustomIncCombo::WMCut;
        else if (name == QLatin1String("edit-paste"))
            handler = &TCustomIncCombo::WMPaste;
        else if (name == QLatin1String("edit-undo"))
            handler = &TCustomIncCombo::WMUndo;
        else if (name == QLatin1String("edit-delete"))
            handler = &TCustomIncCombo::WMClear;
        else if (name == QLatin1String("edit-redo"))
            action->setVisible(false);
        if (handler) {
            // Cuts the native slot off first, so a menu click runs just the handler and not both.
            action->disconnect();
            connect(action, &QAction::triggered, this, handler);
        }
    }
    menu->exec(Event->globalPos());
}

void TCustomIncCombo::changeEvent(QEvent *Event)
{
    TKOVCustomEdit::changeEvent(Event);
    if (TDropDownOptions *options = GetDropDownOptions()) {
        // The options ignore the change if their font or color was set explicitly.
        if (Event->type() == QEvent::FontChange)
            options->ParentFontChanged(font());
        else if (Event->type() == QEvent::PaletteChange)
            options->ParentColorChanged(palette().color(QPalette::Base));
    }
    if (Event->type() == QEvent::EnabledChange || Event->type() == QEvent::FontChange)
        update();
}
