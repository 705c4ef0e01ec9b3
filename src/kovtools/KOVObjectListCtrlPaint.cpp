// The business-object grid's painting: cell colours, check boxes, texts, merged title rows.

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrl.h"

namespace {

// Gives the horizontal part alone; DrawCellText works out the vertical position itself. Anything
// but right or centre counts as left.
int AlignmentFlags(TAlignment Alignment)
{
    switch (Alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

// Lets the handlers adjust the colours and font that the caller has preset. They stay as given for
// title rows, for rows without an object, without a column and while the grid is being destroyed.
void TKOVObjectListCtrl::CellColors(
    int GridCol, int ARow, TObjectColumn *Column, QColor &BackColor, QColor &FontColor, QFont &Font)
{
    Q_UNUSED(GridCol);
    if (FDestroying || !Column || ARow < FixedRows())
        return;
    TObj *obj = ObjectOfRow(ARow);
    if (!obj)
        return;
    if (FOnKOVCellColors)
        FOnKOVCellColors(obj, ColPropName(Column), BackColor, FontColor);
    if (FOnKOVCellFont)
        FOnKOVCellFont(obj, ColPropName(Column), Font);
}

void TKOVObjectListCtrl::DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState)
{
    // Row 0 is left to DrawTitleCells, which sets the flag around its own call. Other calls for
    // that row draw nothing.
    if (ARow == 0 && !FPaintTitleRow)
        return;
    // DrawTitleCells lends its painter through FTitlePainter; otherwise the grid's canvas is used.
    QPainter *canvas = FTitlePainter ? FTitlePainter : Canvas();
    if (!canvas)
        return;
    TObj *obj = ObjectOfRow(ARow);
    const TCellColumn column = GetCellColumn(obj, ACol);
    if (column && column->ColType == tyEmbeddedObject)
        return;
    const bool title = ARow < FixedRows();
    const QPalette pal = palette();
    QColor back = Color();
    QColor fore = column ? column->ColColor : pal.color(QPalette::Text);
    QFont cellFont = title ? FKOVTitleFont : font();
    const QColor highlight = pal.color(QPalette::Highlight);
    const QColor highlightText = pal.color(QPalette::HighlightedText);
    const bool inSelection = obj && FSelection->IndexOf(obj) >= 0;
    if (title) {
        back = FixedColor();
    } else if (KOVEditable()) {
        if (ACol < FixedCols())
            back = FixedColColor();
        CellColors(ACol, ARow, column.get(), back, fore, cellFont);
    } else if (!(AState & (gdSelected | gdFocused))) {
        // Away from the current cells, a read-only grid highlights the selected objects if
        // goRangeSelect is on.
        if ((Options() & goRangeSelect) && inSelection) {
            back = highlight;
            fore = highlightText;
        } else {
            CellColors(ACol, ARow, column.get(), back, fore, cellFont);
        }
    } else if (ACol >= FixedCols() || ((Options() & goRangeSelect) && inSelection)) {
        back = highlight;
        fore = highlightText;
    } else {
        CellColors(ACol, ARow, column.get(), back, fore, cellFont);
    }

    QPainter &painter = *canvas;
    painter.save();
    painter.setClipRect(ARect, Qt::IntersectClip);
    painter.setFont(cellFont);
    painter.setPen(fore);
    // The brush carries the background to DrawCellText, so it must be set before that call.
    painter.setBrush(back);

    if (column && column->ColType == tyBoolean && obj) {
        painter.fillRect(ARect, back);
        // QRect::right() lies one pixel inside the edge, hence the + 1. In a cell with left 100
        // and width 50, x is 101 for left, 137 for right and 117 for centre.
        int x = ARect.left() + 1;
        if (column->ColAlignment == taRightJustify)
            x = ARect.right() + 1 - 13;
        else if (column->ColAlignment == taCenter)
            x = ARect.left() + ARect.width() / 2 - 8;
        const int y = ARect.top() + 1;
        // The text "1" means checked; any other text, also an empty one, means unchecked.
        const bool checked = Cells(ACol, ARow) == QLatin1String("1");
        const bool currentReadOnly = ARow == Row() && !KOVEditable();
        // Stays -1 for an unchecked box without a frame, which then draws nothing. A framed,
        // checked box uses picture 1, or picture 4 in the current row of a read-only grid.
        int picture = -1;
        if (column->BooleanComponentType != 0)
            picture = checked ? 6 : 7;
        else if (checked)
            picture = column->CheckBoxFramed ? (currentReadOnly ? 4 : 1) : (currentReadOnly ? 3 : 2);
        else if (column->CheckBoxFramed)
            picture = currentReadOnly ? 5 : 0;
        if (picture >= 0)
            FCheckImages->Draw(painter, x, y, picture);
        painter.restore();
        return;
    }

    TAlignment alignment = column ? column->ColAlignment : taLeftJustify;
    QColor watermarkColor;
    QString watermarkText;
    const TKOVImageList *images = nullptr;
    // Row 0 takes the title's alignment, watermark and picture list, row 1 the subtitle's
    // alignment, and data rows keep the column's own.
    if (column && ARow == 0 && title) {
        alignment = column->TitleAlignment;
        if (column->ColWatermarkShow) {
            watermarkText = column->ColWatermarkText;
            watermarkColor = column->ColWatermarkColor;
        }
        images = column->ColImageList;
    } else if (column && ARow == 1 && title) {
        alignment = column->SubTitleAlignment;
    }
    QString text = Cells(ACol, ARow);
    // The empty line shows a dash in its cells, whatever text they hold.
    if (IsEmptyLine(ARow)) {
        text = QStringLiteral("-");
        alignment = taLeftJustify;
    }
    DrawCellText(painter, ARect, title, watermarkColor, watermarkText, alignment, text, -1, KOVCellMargin);
    // The list is set for title row 0 alone. The vertical offset counts from the cell's lower
    // edge, so a negative value moves the picture up into the cell.
    if (images && column) {
        images->Draw(painter, ARect.left() + column->ColImageListLeftOffset,
            ARect.bottom() + 1 + column->ColImageListBottomOffset, column->ColImageListIdx);
    }
    painter.restore();
}

// Fills the cell with the painter's brush, then draws data as one line placed by hand, or a title
// as wrapped text over an optional watermark. YOffset affects data only.
void TKOVObjectListCtrl::DrawCellText(QPainter &Painter, const QRect &Rect, bool IsTitle, const QColor &WatermarkColor,
    const QString &WatermarkText, TAlignment Alignment, const QString &Text, int YOffset, int Margin)
{
    QString text = Text;
    bool title = IsTitle;
    if (title && text.startsWith(QLatin1Char('\\'))) {
        // A title that starts with a backslash is drawn on one line, as data.
        text.remove(0, 1);
        title = false;
    }
    const QBrush background = Painter.brush();
    const QFontMetrics metrics(Painter.font());
    if (!title) {
        const int width = metrics.horizontalAdvance(text);
        // For a cell with left 0 and width 100, a text 40 wide and a margin of 2, x is 2 for left,
        // 58 for right and 30 for centre, where the margin plays no part.
        int x = Rect.left() + Margin;
        if (Alignment == taRightJustify)
            x = Rect.right() + 1 - width - Margin;
        else if (Alignment == taCenter)
            x = Rect.left() + Rect.width() / 2 - width / 2;
        Painter.fillRect(Rect, background);
        // drawText at a point expects the baseline, so the ascent is added. Height 20, font height
        // 14, ascent 11 and YOffset -1 put it 13 below the top.
        const int y = Rect.top() + (Rect.height() - metrics.height()) / 2 + YOffset + metrics.ascent();
        Painter.drawText(QPoint(x, y), text);
        return;
    }
    Painter.fillRect(Rect, background);
    if (!WatermarkText.isEmpty()) {
        QColor colour = WatermarkColor;
        // Without a valid colour the watermark is a slightly lighter background. Each channel
        // rises by 16 and stops at 255: 238 becomes 254 and 239 becomes 255.
        if (!colour.isValid()) {
            const QColor base = background.color();
            auto raise = [](int Channel) { return Channel > 238 ? 255 : Channel + 16; };
            colour = QColor(raise(base.red()), raise(base.green()), raise(base.blue()));
        }
        QFont watermark(QStringLiteral("Arial"));
        watermark.setBold(true);
        // Kept at 1 or more, since Qt does not accept a pixel size of zero or less.
        watermark.setPixelSize(std::max(1, Rect.height() - 1));
        Painter.save();
        Painter.setFont(watermark);
        Painter.setPen(colour);
        // Drawn before the title text, so that the text lies on top of it.
        Painter.drawText(Rect, Qt::AlignCenter | Qt::TextDontClip, WatermarkText);
        Painter.restore();
    }
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QRect textArea(Rect.left() + Margin, Rect.top(), Rect.width() - Margin - 1, Rect.height());
    const int flags = AlignmentFlags(Alignment) | Qt::TextWordWrap | Qt::TextExpandTabs;
    const QRect needed = Painter.boundingRect(textArea, flags, shown);
    // Centres the wrapped text, but a text taller than the cell starts at the top: height 30 and
    // text 40 would give -5, and the first line would be cut off.
    const int top = std::max(Rect.top(), Rect.top() + (Rect.height() - needed.height()) / 2);
    Painter.drawText(QRect(textArea.left(), top, textArea.width(), Rect.bottom() + 1 - top), flags, shown);
}

void TKOVObjectListCtrl::paintEvent(QPaintEvent *Event)
{
    if (FPaintingSuspended) {
        // Nothing is drawn while painting is suspended; the event is accepted and done with.
        Event->accept();
        return;
    }
    // The base paints first, because the merged titles below are drawn over its cells.
    TKOVObjectStringGrid::paintEvent(Event);
    if (FKOVColumns->Count() == 0 || !FTwoTitleRows)
        return;
    QPainter painter(viewport());
    const int vertLine = (Options() & (goFixedVertLine | goVertLine)) ? GridLineWidth() : 0;
    const int horzLine = (Options() & (goFixedHorzLine | goHorzLine)) ? GridLineWidth() : 0;
    DrawTitleCells(painter, 0, FixedCols(), horzLine, vertLine, 0);
    // The scrolling titles start after the fixed columns: widths 20 and 30 with lines of 1 give x
    // = 52.
    int x = 0;
    for (int col = 0; col < FixedCols(); ++col)
        x += ColWidths(col) + vertLine;
    DrawTitleCells(painter, LeftCol(), ColCount(), horzLine, vertLine, x);
    if (MoveLineShown()) {
        // The title rows were painted over the grid base's drop mark: it is drawn there again.
        TGridDrawInfo info;
        CalcDrawInfo(info);
        // Below the title rows the base's mark is still there, so the drawing is limited to the
        // rows that were painted over.
        painter.setClipRect(QRect(0, 0, viewport()->width(), info.Vert.FixedBoundary));
        DrawMoveLineNow(painter, info);
    }
}

// Draws the titles from FromCol up to ToCol, starting at X. A column named "-" belongs to the
// title on its left, and nothing is drawn left of X.
void TKOVObjectListCtrl::DrawTitleCells(QPainter &Painter, int FromCol, int ToCol, int HorzLine, int VertLine, int X)
{
    int left = X;
    auto nameOf = [this](int GridCol) {
        const TObjectColumn *column = GetColumnByGridCol(GridCol);
        return column ? column->ColName : QString();
    };
    // A merged title that starts left of the visible area is drawn from its head.
    while (FromCol > 0 && nameOf(FromCol) == QLatin1String("-")) {
        // With columns 4 and 5 named "-" and FromCol 5, this goes back to column 3, and left ends
        // up before X by the widths of columns 3 and 4 and their lines.
        --FromCol;
        left -= ColWidths(FromCol) + VertLine;
    }
    const QPalette pal = palette();
    int col = FromCol;
    while (col < ToCol) {
        const TObjectColumn *column = GetColumnByGridCol(col);
        if (!column)
            break;
        const int head = col;
        QRect rect(QPoint(left, 0), QPoint(left + ColWidths(col) - 1, RowHeights(0) - 1));
        ++col;
        // A title with a subcaption spans the "-" columns after it and leaves row 1 to the
        // subtitles. One without covers both title rows of its own column. The span may run past
        // ToCol.
        if (!column->SubCaption.isEmpty()) {
            while (col < ColCount() && nameOf(col) == QLatin1String("-")) {
                rect.setRight(rect.right() + ColWidths(col) + VertLine);
                ++col;
            }
        } else {
            rect.setBottom(rect.bottom() + RowHeights(1) + HorzLine);
        }
        // Cuts off the part hidden under the fixed columns. The right edge stays, so the position
        // of the next title is not affected.
        if (rect.left() < X)
            rect.setLeft(X);
        Painter.fillRect(rect, FixedColor());
        {
            // DrawCell refuses row 0 unless this flag is set; the old value comes back at the end
            // of the block.
            bool saved = FPaintTitleRow;
            FPaintTitleRow = true;
            struct TRestore
            {
                bool &Flag;
                bool Saved;
                ~TRestore() { Flag = Saved; }
            } restore{FPaintTitleRow, saved};
            Painter.save();
            Painter.setBrush(FixedColor());
            Painter.setPen(pal.color(QPalette::Text));
            QPainter *previous = FTitlePainter;
            FTitlePainter = &Painter;
            struct TPainterRestore
            {
                QPainter *&Slot;
                QPainter *Previous;
                ~TPainterRestore() { Slot = Previous; }
            } painterRestore{FTitlePainter, previous};
            // The head column's title is drawn across the whole merged rectangle.
            DrawCell(head, 0, rect, gdFixed);
            Painter.restore();
        }
        QRect edge = rect;
        if (!(Options() & goFixedVertLine))
            edge.setRight(edge.right() + VertLine);
        else if (!(Options() & goFixedHorzLine))
            edge.setBottom(edge.bottom() + HorzLine);
        const QColor light = pal.color(QPalette::Light);
        const QColor shadow = pal.color(QPalette::Dark);
        // The dark right and bottom edges are drawn in all cases, the light left and top ones only
        // with the matching fixed-line option.
        Painter.fillRect(edge.right(), edge.top(), 1, edge.height(), shadow);
        if (Options() & goFixedVertLine)
            Painter.fillRect(edge.left(), edge.top(), 1, edge.height(), light);
        Painter.fillRect(edge.left(), edge.bottom(), edge.width(), 1, shadow);
        if (Options() & goFixedHorzLine)
            Painter.fillRect(edge.left(), edge.top(), edge.width(), 1, light);
        // Counted from rect and not from edge, so widening the edge does not shift the next title.
        left = rect.right() + 1 + VertLine;
    }
}

void TKOVObjectListCtrl::ColWidthsChanged()
{
    TKOVObjectStringGrid::ColWidthsChanged();
    // Done after the base has taken in the new widths, so that CellRect gives the cell's new
    // place.
    if (FEditor)
        PositionEditor(FEditor, CellRect(Col(), Row()), GetColumnByGridCol(Col()));
}

void TKOVObjectListCtrl::TopLeftChanged()
{
    TKOVObjectStringGrid::TopLeftChanged();
    // While rows are being added the editor stays put and no repaint is asked for.
    if (FAddingRows)
        return;
    if (FEditor) {
        // A cursor left of the row's first column has no cell for an editor, so the editor is
        // hidden instead of placed.
        if (Col() < FirstColumnOfRow(Row()))
            HideEditor(false);
        else
            PositionEditor(FEditor, CellRect(Col(), Row()), GetColumnByGridCol(Col()));
    }
    // The whole viewport is repainted because scrolling also changes where merged titles are cut
    // off.
    viewport()->update();
}

void TKOVObjectListCtrl::resizeEvent(QResizeEvent *Event)
{
    TKOVObjectStringGrid::resizeEvent(Event);
    viewport()->update();
}

void TKOVObjectListCtrl::changeEvent(QEvent *Event)
{
    TKOVObjectStringGrid::changeEvent(Event);
    // A new font can need wider columns; without columns there is nothing to measure.
    if (Event->type() == QEvent::FontChange && FKOVColumns->Count() > 0)
        WidenColumnsToFormat();
}
