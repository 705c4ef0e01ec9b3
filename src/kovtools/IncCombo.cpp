/*
 * Drives an incremental-search combo whose items are strings split into columns. Typed text goes
 * through FindItem to a best match, and to a selected index when all of it matched; keys and list
 * clicks go through SetItemIndex, and both keep the text, FValue and the drop-down's row together.
 * Edits to Items or Values arrive in StringsChanged, which measures columns, sorts and resizes an
 * open list. The drop-down stores no items: it reads them from the combo when it draws, so it must
 * not outlive the combo's lists and options.
 */
#include "kovtools/IncCombo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace {

// TAB wins over ';', so "a;b\tc" has the two columns "a;b" and "c". ItemText applies the same rule
// by hand, and the two must stay in step.
QChar SeparatorOf(const QString &S)
{
    return S.contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(';');
}

// The columns of an item; an empty item is one empty column.
QStringList FieldsOf(const QString &S)
{
    return S.split(SeparatorOf(S));
}

} // namespace

// Field is emptied before S is read, so the two must not be the same string. On a False return
// Field is empty, which lets DrawCell ignore the result and draw a blank cell.
bool GetField(const QString &S, int N, QString &Field)
{
    Field.clear();
    if (S.isEmpty() || N < 0)
        return false;
    const QStringList fields = FieldsOf(S);
    if (N >= fields.size())
        return false;
    Field = fields.at(N);
    return true;
}

void SetField(QString &S, int N, const QString &Field)
{
    // Splits at TAB alone, unlike GetField: setting column 1 of "a;b" to "x" gives "a;b\tx", with
    // "a;b" kept as column 0. N must not be negative.
    QStringList fields = S.split(QLatin1Char('\t'));
    while (fields.size() <= N)
        fields.append(QString());
    fields[N] = Field;
    S = fields.join(QLatin1Char('\t'));
}

// TIncStrings

void TIncStrings::Changed()
{
    // Inside BeginUpdate/EndUpdate a change is only noted, so a batch of any length ends in a
    // single report.
    if (FUpdateCount > 0) {
        FChangedWhileUpdating = true;
        return;
    }
    if (FOnChange)
        FOnChange(this);
}

void TIncStrings::EndUpdate()
{
    // Nested updates report at the outermost EndUpdate, and only if something changed. A call
    // without a matching BeginUpdate is ignored, so the count cannot drop below zero. The flag is
    // cleared before the report, so that a handler which starts its own update begins with a clean
    // one.
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FChangedWhileUpdating) {
        FChangedWhileUpdating = false;
        Changed();
    }
}

void TIncStrings::SetStrings(int Index, const QString &Value)
{
    FStrings[Index] = Value;
    Changed();
}

void TIncStrings::Assign(const QStringList &Value)
{
    FStrings = Value;
    Changed();
}

int TIncStrings::Add(const QString &S)
{
    FStrings.append(S);
    Changed();
    return Count() - 1;
}

void TIncStrings::Insert(int Index, const QString &S)
{
    FStrings.insert(Index, S);
    Changed();
}

void TIncStrings::Delete(int Index)
{
    FStrings.removeAt(Index);
    Changed();
}

void TIncStrings::Clear()
{
    // Clearing a list that is already empty reports no change.
    if (FStrings.isEmpty())
        return;
    FStrings.clear();
    Changed();
}

void TIncStrings::Exchange(int A, int B)
{
    FStrings.swapItemsAt(A, B);
    Changed();
}

int TIncStrings::IndexOf(const QString &S) const
{
    for (int i = 0; i < FStrings.size(); ++i) {
        if (FStrings.at(i).compare(S, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// TListBoxOptions

TListBoxOptions::TListBoxOptions(TCustomIncListBoxCombo *Combo)
    : TDropDownOptions(Combo)
{ }

TCustomIncListBoxCombo *TListBoxOptions::ListCombo() const
{
    return static_cast<TCustomIncListBoxCombo *>(Combo());
}

void TListBoxOptions::SetSorted(bool Value)
{
    const bool was = FSorted;
    FSorted = Value;
    // Sorts only when the option goes from off to on. FSorted is already set here because
    // SortItems checks it. Switching the option off leaves the items in their present order.
    if (Value && !was)
        ListCombo()->SortItems();
}

void TListBoxOptions::SetColCount(int Value)
{
    // A negative count becomes 0, which makes EffectiveColCount fall back to the computed count.
    FColCount = qMax(0, Value);
    if (TIncDropDown *dd = DropDown()) {
        dd->SetColCount(EffectiveColCount());
        dd->UpdateSize();
    }
}

void TListBoxOptions::SetColWidths(const QString &Value)
{
    // The check comes before the assignment, so if it throws, the earlier widths stay in force.
    TIncDropDown::CheckColWidthsText(Value);
    FColWidths = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetColWidthsText(Value);
        dd->UpdateSize();
    }
}

void TListBoxOptions::SetTitleText(const QString &Value)
{
    FTitleText = Value;
    if (TIncDropDown *dd = DropDown()) {
        dd->SetTitleText(Value);
        dd->UpdateSize();
    }
}

// The setters reach only a drop-down that exists at the time. ShowDropDown calls this to hand the
// stored options to one created later.
void TListBoxOptions::ApplyToDropDown()
{
    if (TIncDropDown *dd = DropDown()) {
        dd->SetColCount(EffectiveColCount());
        dd->SetColWidthsText(FColWidths);
        dd->SetTitleText(FTitleText);
    }
    TDropDownOptions::ApplyToDropDown();
}

// TIncDropDownList

TIncDropDownList::TIncDropDownList(TCustomIncListBoxCombo *Combo)
    : TIncDropDown(Combo)
    , FScrollBar(new QScrollBar(Qt::Vertical, this))
{
    FScrollBar->hide();
    FScrollBar->setFocusPolicy(Qt::NoFocus);
    // The bar counts from 0 at the first item, while the grid counts its title row too: with a
    // title, bar value 0 is top row 1. FUpdatingScrollBar keeps changes made by UpdateScrollBar
    // itself from scrolling the grid again.
    connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int Value) {
        if (!FUpdatingScrollBar)
            SetTopRow(Value + FixedRows());
    });
}

TCustomIncListBoxCombo *TIncDropDownList::ListCombo() const
{
    return static_cast<TCustomIncListBoxCombo *>(Combo());
}

int TIncDropDownList::ScrollBarWidth() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void TIncDropDownList::UpdateRowCount()
{
    // An empty list still gets one blank row; with a title that makes two rows, one of them fixed.
    // The title row is made fixed only after the row count includes it.
    const int items = qMax(1, ListCombo()->Items()->Count());
    SetFixedRows(0);
    SetRowCount(items + (Titles() ? 1 : 0));
    SetFixedRows(Titles() ? 1 : 0);
}

void TIncDropDownList::UpdateColWidths()
{
    const TListBoxOptions *options = ListCombo()->DropDownOptions();
    const QFontMetrics fm(font());
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    // Entries are matched to columns by position. With a digit 7 pixels wide, "10;;5" gives 74
    // pixels, the computed width plus 4, and 39. Columns past the last entry use the computed
    // width as well.
    const QStringList given = ColWidthsText().split(SeparatorOf(ColWidthsText()));
    const QStringList computed = options->ComputedColWidths().split(QLatin1Char('\t'));
    for (int c = 0; c < ColCount(); ++c) {
        const QString entry = c < given.size() ? given.at(c).trimmed() : QString();
        if (!entry.isEmpty())
            SetColWidths(c, entry.toInt() * digit + 4);
        else
            SetColWidths(c, (c < computed.size() ? computed.at(c).toInt() : 0) + 4);
    }
    UpdateWidth();
}

void TIncDropDownList::UpdateSize()
{
    // Measuring comes first because EffectiveColCount may return the count it computes. The column
    // widths follow once the grid has its columns, and the scroll bar is adjusted last.
    ListCombo()->CalcColumnWidths();
    SetColCount(ListCombo()->DropDownOptions()->EffectiveColCount());
    TIncDropDown::UpdateSize();
    UpdateColWidths();
    UpdateScrollBar();
}

void TIncDropDownList::UpdateScrollBar()
{
    // Stops re-entry: setRange can clamp the bar's value and setValue changes it, and both emit
    // valueChanged while the bar is only half updated.
    if (FUpdatingScrollBar)
        return;
    FUpdatingScrollBar = true;
    const int itemRows = RowCount() - FixedRows();
    const int page = VisibleItemRows();
    // The largest value is the one that puts the last item on the last visible row: 20 items with
    // 8 visible give 12. When everything fits it is 0.
    const int maximum = qMax(0, itemRows - page);
    if (FScrollBar->maximum() != maximum)
        FScrollBar->setRange(0, maximum);
    if (FScrollBar->pageStep() != qMax(1, page))
        FScrollBar->setPageStep(qMax(1, page));
    if (FScrollBar->value() != TopRow() - FixedRows())
        FScrollBar->setValue(TopRow() - FixedRows());
    FScrollBar->setTracking(ThumbTracking());
    const bool shown = ScrollBarShown();
    // isVisibleTo asks about the bar's own state, so the comparison also holds while the drop-down
    // itself is hidden.
    if (FScrollBar->isVisibleTo(this) != shown)
        FScrollBar->setVisible(shown);
    FUpdatingScrollBar = false;
    UpdateWidth();
    PlaceScrollBar();
}

void TIncDropDownList::PlaceScrollBar()
{
    const int w = ScrollBarWidth();
    FScrollBar->setGeometry(width() - FrameWidth - w, FrameWidth, w, qMax(0, height() - 2 * FrameWidth));
}

void TIncDropDownList::resizeEvent(QResizeEvent *Event)
{
    TIncDropDown::resizeEvent(Event);
    PlaceScrollBar();
}

void TIncDropDownList::RowsMoved()
{
    UpdateScrollBar();
}

bool TIncDropDownList::HighlightCurrentRow() const
{
    // With no selected item the current row is only the best match, and it is not highlighted.
    return ListCombo()->ItemIndex() != -1;
}

void TIncDropDownList::SelectCurrentRow()
{
    TCustomIncListBoxCombo *combo = ListCombo();
    const bool old = combo->SearchEnabled();
    combo->SetSearchEnabled(false);
    // The search is off while the chosen text is written, and its earlier state is put back
    // afterwards. The blank row of an empty list gives index 0, which SetItemIndex ignores because
    // it is not below the count.
    combo->SetItemIndex(Row() - FixedRows());
    combo->SetSearchEnabled(old);
}

void TIncDropDownList::DrawCell(QPainter &Painter, int Col, int Row, const QRect &Rect, bool Selected)
{
    const QPalette pal = palette();
    if (Row < FixedRows()) {
        const QRect r = Rect.adjusted(1, 1, -1, -1);
        Painter.fillRect(Rect, TitleColor());
        QString title;
        GetField(TitleText(), Col, title);
        Painter.setFont(TitleFont());
        Painter.setPen(pal.color(QPalette::ButtonText));
        DrawCellText(Painter, r, Qt::AlignLeft, title, 1, 1);
        // A raised edge: highlight along the left and top, shadow along the bottom and right.
        Painter.setPen(pal.color(QPalette::Light));
        Painter.drawLine(Rect.topLeft(), Rect.topRight());
        Painter.drawLine(Rect.topLeft(), Rect.bottomLeft());
        Painter.setPen(pal.color(QPalette::Dark));
        Painter.drawLine(Rect.bottomLeft(), Rect.bottomRight());
        Painter.drawLine(Rect.topRight(), Rect.bottomRight());
        return;
    }
    QRect r = Rect;
    // Without vertical lines the cells of a row join.
    if (!ColLines())
        r.adjust(-1, 0, 1, 0);
    const TIncStrings *items = ListCombo()->Items();
    const int index = Row - FixedRows();
    QString text;
    // The blank row of an empty list has no item behind it, so the index is checked before the
    // string is read. An item with too few columns draws empty cells.
    if (index < items->Count())
        GetField(items->Strings(index), Col, text);
    Painter.fillRect(r, Selected ? pal.color(QPalette::Highlight) : Color());
    Painter.setFont(font());
    Painter.setPen(Selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    DrawCellText(Painter, r, Qt::AlignLeft, text, 2, 2);
}

// TCustomIncListBoxCombo

TCustomIncListBoxCombo::TCustomIncListBoxCombo(QWidget *Parent)
    : TCustomIncCombo(Parent)
    , FDropDownOptions(std::make_unique<TListBoxOptions>(this))
{
    SetSearchEnabled(true);
    // Both lists share one handler, which tells them apart by the address of the sender.
    FItems.SetOnChange([this](TIncStrings *Sender) { StringsChanged(Sender); });
    FValues.SetOnChange([this](TIncStrings *Sender) { StringsChanged(Sender); });
}

TCustomIncListBoxCombo::~TCustomIncListBoxCombo()
{
    SetDestroying();
    // The list goes first, while the items and options it reads through ListCombo still exist;
    // members are destroyed only after this body ends.
    delete FDropDown;
    FDropDown = nullptr;
}

void TCustomIncListBoxCombo::SetItems(const QStringList &Value)
{
    FItems.Assign(Value);
    ItemsChanged();
}

void TCustomIncListBoxCombo::SetValues(const QStringList &Value)
{
    FValues.Assign(Value);
    ItemsChanged();
}

void TCustomIncListBoxCombo::SetUseValues(bool Value)
{
    FUseValues = Value;
    ItemsChanged();
}

// Does nothing at this level. It is a hook for derived classes, called after SetItems, SetValues
// and SetUseValues; edits made directly on the lists reach StringsChanged but not this.
void TCustomIncListBoxCombo::ItemsChanged() { }

void TCustomIncListBoxCombo::StringsChanged(TIncStrings *Sender)
{
    // Sorting exchanges strings, which reports a change back to this handler; the flag makes that
    // inner report a no-op. Sorting needs no second measuring, since the widths are maxima and do
    // not depend on the order.
    if (IsComponentLoading() || FInStringsChanged)
        return;
    FInStringsChanged = true;
    try {
        if (Sender == &FItems) {
            ++FItemsVersion;
            CalcColumnWidths();
        }
        // Runs for changes to Values too: when UseValues has held up a sort because the counts
        // differed, the change that makes them equal triggers it.
        SortItems();
        if (FDropDown && FDropDown->isVisible())
            FDropDown->UpdateSize();
    } catch (...) {
        // Without this reset, an exception would leave the flag raised and later changes would be
        // ignored.
        FInStringsChanged = false;
        throw;
    }
    FInStringsChanged = false;
}

void TCustomIncListBoxCombo::CalcColumnWidths()
{
    // The key names what the widths depend on: the item version, both fonts and the title text.
    // Anything new that affects the widths has to be added to it, or the early return below keeps
    // stale results.
    const QString key = QString::number(FItemsVersion) + QLatin1Char('\n') + font().key() + QLatin1Char('\n')
        + FDropDownOptions->TitleFont().key() + QLatin1Char('\n') + FDropDownOptions->TitleText();
    if (key == FMeasuredKey)
        return;
    FMeasuredKey = key;
    const QFontMetrics itemFm(font());
    const QFontMetrics titleFm(FDropDownOptions->TitleFont());
    QList<int> widths;
    auto widen = [&widths](int Col, int W) {
        while (widths.size() <= Col)
            widths.append(0);
        // Each column keeps its widest text plus 8 pixels: texts of 30 and 50 pixels give 58.
        widths[Col] = qMax(widths.at(Col), W + 8);
    };
    const QString titles = FDropDownOptions->TitleText();
    if (!titles.isEmpty()) {
        const QStringList fields = FieldsOf(titles);
        for (int c = 0; c < fields.size(); ++c)
            widen(c, titleFm.horizontalAdvance(fields.at(c)));
    }
    // Only items raise the column count, and an empty list counts as one column. A title with more
    // fields than any item adds widths but no columns.
    int count = 1;
    for (const QString &item : FItems.List()) {
        const QStringList fields = FieldsOf(item);
        count = qMax(count, int(fields.size()));
        for (int c = 0; c < fields.size(); ++c)
            widen(c, itemFm.horizontalAdvance(fields.at(c)));
    }
    QStringList texts;
    for (int w : widths)
        texts.append(QString::number(w));
    FDropDownOptions->SetComputedColCount(count);
    FDropDownOptions->SetComputedColWidths(texts.join(QLatin1Char('\t')));
}

void TCustomIncListBoxCombo::SortItems()
{
    if (!FDropDownOptions->Sorted() || FItems.Count() < 2)
        return;
    // With UseValues, unequal counts mean that some item has no partner to move with, so the order
    // is left alone until the lists match.
    if (FUseValues && FItems.Count() != FValues.Count())
        return;
    // Both lists are locked so that the many exchanges end in at most one report each. The catch
    // block unlocks them too, otherwise later changes would stay unreported.
    FItems.BeginUpdate();
    FValues.BeginUpdate();
    try {
        QuickSort(0, FItems.Count() - 1);
    } catch (...) {
        FValues.EndUpdate();
        FItems.EndUpdate();
        throw;
    }
    FValues.EndUpdate();
    FItems.EndUpdate();
}

// Partitions around a middle element, recurses into the left part and loops on the right part. It
// compares whole item strings, not just column 0, and may reorder equal items. The range must hold
// at least one item.
void TCustomIncListBoxCombo::QuickSort(int L, int R)
{
    const bool withValues = FValues.Count() == FItems.Count();
    int i, j;
    do {
        i = L;
        j = R;
        int p = (L + R) >> 1;
        do {
            while (FItems.Strings(i).localeAwareCompare(FItems.Strings(p)) < 0)
                ++i;
            while (FItems.Strings(j).localeAwareCompare(FItems.Strings(p)) > 0)
                --j;
            if (i <= j) {
                if (i != j) {
                    FItems.Exchange(i, j);
                    if (withValues)
                        FValues.Exchange(i, j);
                }
                // The pivot is known by its index, not by a copy, so p must follow when an
                // exchange moves it. For c, a, b the pivot is a at 1; exchanging 0 and 1 gives a,
                // c, b and p becomes 0. The next round, on 1 to 2, exchanges c and b.
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (L < j)
            QuickSort(L, j);
        L = i;
    } while (i < R);
}

QString TCustomIncListBoxCombo::ItemText(int Index) const
{
    // Column 0 without splitting the whole item: the search reads it for every item at each key.
    const QString &item = FItems.Strings(Index);
    // Looks for TAB first and for ';' only when there is none, as SeparatorOf does, so the search
    // compares the same text the grid shows in column 0.
    qsizetype end = item.indexOf(QLatin1Char('\t'));
    if (end < 0)
        end = item.indexOf(QLatin1Char(';'));
    return end < 0 ? item : item.left(end);
}

QString TCustomIncListBoxCombo::ItemValue(int Index) const
{
    if (!FUseValues)
        return ItemText(Index);
    // Values may be shorter than Items; an item without an entry has an empty value.
    return Index < FValues.Count() ? FValues.Strings(Index) : QString();
}

int TCustomIncListBoxCombo::GridRowOf(int Index) const
{
    return Index + (FDropDownOptions->Titles() ? 1 : 0);
}

void TCustomIncListBoxCombo::FollowInDropDown()
{
    if (!FDropDown)
        return;
    FDropDown->SetRow(GridRowOf(FItemIndex != -1 ? FItemIndex : FBestMatchIndex));
    // Highlight and focus frame swap when the selection comes or goes.
    FDropDown->update();
}

void TCustomIncListBoxCombo::FindItem(bool)
{
    if (FItems.Count() == 0)
        return;
    FBestMatchIndex = 0;
    int best = 0;
    const QString typed = TypedText();
    for (int i = 0; i < FItems.Count(); ++i) {
        int count = 0;
        PrefixMatch(typed, ItemText(i), count, false);
        // Only a strictly higher count replaces the best match, so the first of several equals
        // wins: counts of 2, 3, 3 pick the second item. If nothing matches, item 0 stays the best
        // match.
        if (count > best) {
            FBestMatchIndex = i;
            best = count;
        }
    }
    SetCompletionText(ItemText(FBestMatchIndex));
    // An item is selected only when everything typed matched. Otherwise FBestMatchIndex alone
    // records the near match, and the drop-down moves to it without a highlight.
    if (best == typed.length() && best > 0) {
        FItemIndex = FBestMatchIndex;
        FValue = ItemValue(FItemIndex);
    } else {
        FItemIndex = -1;
        FValue.clear();
    }
    // Where empty text is allowed, it stands for no selection, and no completion is offered.
    if (typed.isEmpty() && AllowEmpty()) {
        FItemIndex = -1;
        SetCompletionText(QString());
        FValue.clear();
    }
    FollowInDropDown();
}

void TCustomIncListBoxCombo::SetItemIndex(int Index)
{
    if (Index >= FItems.Count())
        return;
    // Choosing the selected item again does nothing. A negative index is let through, because the
    // text may need clearing even when no item is selected; Modified is then set only if there was
    // a selection.
    if (Index == FItemIndex && Index >= 0)
        return;
    if (Index < 0) {
        SetMatched(false);
        SetTextSilently(QString());
        FValue.clear();
        if (FItemIndex != -1) {
            FItemIndex = -1;
            SetModified(true);
        }
        if (FDropDown)
            FDropDown->update();
    } else {
        FItemIndex = Index;
        FollowInDropDown();
        SetMatched(true);
        SetTextSilently(ItemText(Index));
        FValue = ItemValue(Index);
        // Called once text, index and value agree, since it tests the text and may replace the
        // choice with item 0.
        ItemMatched();
    }
    selectAll();
    NotifyChange();
}

void TCustomIncListBoxCombo::SetValue(const QString &S)
{
    if (FUseValues) {
        // Values are compared without case, while item texts below must match exactly.
        SetItemIndex(FValues.IndexOf(S));
    } else {
        int index = -1;
        for (int i = 0; i < FItems.Count() && index < 0; ++i) {
            if (ItemText(i) == S)
                index = i;
        }
        SetItemIndex(index);
    }
    FValue = S;
}

void TCustomIncListBoxCombo::SaveEnterState()
{
    FValueAtEnter = FValue;
    TCustomIncCombo::SaveEnterState();
}

void TCustomIncListBoxCombo::ItemMatched()
{
    SetModified(true);
    // A strict field that had a text at entry and allows no empty text does not stay empty.
    if (Style() == csIncSearch && text().isEmpty() && FItems.Count() > 0 && !AllowEmpty() && !TextAtEnter().isEmpty()) {
        SetMatched(true);
        SetTextSilently(ItemText(0));
        FValue = FUseValues ? (FValues.Count() > 0 ? FValues.Strings(0) : QString()) : ItemText(0);
        FItemIndex = 0;
        FollowInDropDown();
        selectAll();
    }
}

void TCustomIncListBoxCombo::Resync(bool OnEnter)
{
    // With UseValues the selection is found by value, since two items can show the same text and
    // differ only in their values.
    if (OnEnter && FUseValues)
        SetValue(FValue);
    else
        TCustomIncCombo::Resync(OnEnter);
}

void TCustomIncListBoxCombo::DoNewItem()
{
    if (FOnNewItem)
        FOnNewItem(this);
}

void TCustomIncListBoxCombo::Revert()
{
    TCustomIncCombo::Revert();
    // Restored after the base call, so that nothing done there to the text can leave another value
    // behind.
    FValue = FValueAtEnter;
}

void TCustomIncListBoxCombo::CreateDropDown()
{
    if (!FDropDown)
        FDropDown = new TIncDropDownList(this);
}

void TCustomIncListBoxCombo::DestroyDropDown()
{
    TIncDropDownList *dd = FDropDown;
    if (!dd)
        return;
    // The pointer is cleared before hiding, so calls that hiding sets off find no drop-down. If
    // the list cannot be freed at this moment, deletion waits for the event loop.
    FDropDown = nullptr;
    dd->hide();
    if (dd->SafeToFree())
        delete dd;
    else
        dd->deleteLater();
}

void TCustomIncListBoxCombo::CenterCurrentRow()
{
    const int fixed = FDropDown->FixedRows();
    // Puts the current row near the middle: row 10 with 8 visible rows and no title gives top row
    // 7. With 12 items and a maximum of 8 rows, the loop then lowers it to 4, so rows 4 to 11 fill
    // the page.
    int top = qMax(fixed, FDropDown->Row() - (DropDownRows() - 1) / 2);
    // The last page stays full.
    while (top > fixed && FItems.Count() < (top - fixed) + FDropDownOptions->MaxRows())
        --top;
    FDropDown->SetTopRow(top);
}

void TCustomIncListBoxCombo::ShowDropDown(TDropDownState State)
{
    if (FDropDown && FDropDown->isVisible())
        return;
    if (!FDropDown)
        CreateDropDown();
    FDropDownOptions->ApplyToDropDown();
    const int maxRows = FDropDownOptions->MaxRows();
    // A short list shrinks the drop-down: 3 items under a maximum of 8 give 3 rows. This comes
    // before CenterCurrentRow, which reads the row count, and SetRow must also come first because
    // centring starts from the current row.
    SetDropDownRows(maxRows == 0 ? 1 : qMin(maxRows, FItems.Count()));
    FDropDown->SetRow(GridRowOf(FItemIndex != -1 ? FItemIndex : FBestMatchIndex));
    CenterCurrentRow();
    Resync(true);
    TCustomIncCombo::ShowDropDown(State);
}

void TCustomIncListBoxCombo::HideDropDown()
{
    TCustomIncCombo::HideDropDown();
    if (!FDropDown)
        return;
    // A click in the list closes it from inside its own event handling: free it afterwards.
    if (FDropDown->SafeToFree())
        DestroyDropDown();
    else
        FDropDown->SetFreePending(true);
}

TIncDropDown *TCustomIncListBoxCombo::GetDropDownControl() const
{
    return FDropDown;
}

TDropDownOptions *TCustomIncListBoxCombo::GetDropDownOptions() const
{
    return FDropDownOptions.get();
}

bool TCustomIncListBoxCombo::CanDropDown() const
{
    return true;
}

void TCustomIncListBoxCombo::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    // The base class sees the key first and may change it, as Key is passed by reference; the
    // tests below use what it leaves.
    TCustomIncCombo::KeyDown(Key, Shift);
    if (Key != Qt::Key_PageUp && Key != Qt::Key_PageDown && Key != Qt::Key_Up && Key != Qt::Key_Down)
        return;
    if (FItems.Count() == 0)
        return;
    // The first press on a closed combo only opens the list and does not move the selection.
    if (!DroppedDown()) {
        DropDown(dsUserAction);
    } else {
        const bool old = SearchEnabled();
        SetSearchEnabled(false);
        // With nothing selected, the first press takes the best match, whichever of the four keys
        // it was.
        if (FItemIndex == -1) {
            SetItemIndex(FBestMatchIndex);
        } else {
            int n = FItemIndex;
            if (Key == Qt::Key_PageUp)
                n = qMax(0, n - (DropDownRows() - 1));
            else if (Key == Qt::Key_PageDown)
                n = qMin(FItems.Count() - 1, n + DropDownRows() - 1);
            else if (Key == Qt::Key_Up && n > 0)
                --n;
            else if (Key == Qt::Key_Down && n < FItems.Count() - 1)
                ++n;
            SetItemIndex(n);
        }
        SetSearchEnabled(old);
    }
    SetMatched(true);
    selectAll();
    // A zero key marks the press as used up; with an empty list the function has already returned
    // and the key is left as it was.
    Key = 0;
}
