/*
 * Holds the grid's column definitions and the operations on them: ordering, hiding, headings,
 * widths and sorting. Shown columns are stored in design order, while each one's GridPosition
 * tells where it stands on screen, so lookups by grid column go through GetColumnByGridCol. After
 * columns are moved, shown or hidden, ArrangeColumns must run to sort them into shown and hidden
 * lists and number the positions without gaps; the title cells are filled after that. A title
 * click builds a sort key and starts SortList, which lets the object list call back into
 * CompareByColumn for the columns whose key is a grid column number.
 */
#include "kovtools/KOVObjectListCtrlColumns.h"

#include <algorithm>
#include <unordered_map>

#include <QBitmap>
#include <QCollator>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QScopedValueRollback>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"

// ---------------------------------------------------------------------------------------------------
// TKOVImageList

TKOVImageList::TKOVImageList(int Width, int Height)
    : FWidth(Width)
    , FHeight(Height)
{ }

// Returns the index to pass to Draw. When a valid mask colour is given, pixels of exactly that
// colour become transparent.
int TKOVImageList::Add(const QPixmap &Image, const QColor &MaskColor)
{
    // The mask is set on a copy, so the caller's pixmap keeps its look.
    QPixmap image = Image;
    if (MaskColor.isValid())
        image.setMask(image.createMaskFromColor(MaskColor, Qt::MaskInColor));
    FImages.append(image);
    return int(FImages.size()) - 1;
}

void TKOVImageList::Draw(QPainter &Painter, int X, int Y, int Index) const
{
    // An index outside the list draws nothing, so -1 can be used for no image.
    if (Index >= 0 && Index < FImages.size())
        Painter.drawPixmap(X, Y, FImages.at(Index));
}

void TKOVImageList::Assign(const TKOVImageList &Source)
{
    FWidth = Source.FWidth;
    FHeight = Source.FHeight;
    FImages = Source.FImages;
}

// ---------------------------------------------------------------------------------------------------
// Collections

TDecimalConfigurationItem *TDecimalConfigurationCollection::Add()
{
    // The list owns the item. Each item is allocated on its own, so the returned pointer survives
    // later calls of Add and is valid until the items are cleared or assigned anew.
    FItems.push_back(std::make_unique<TDecimalConfigurationItem>());
    return FItems.back().get();
}

void TDecimalConfigurationCollection::Assign(const TDecimalConfigurationCollection &Source)
{
    // Assigning a collection to itself must stop here, since clearing the items would also empty
    // the source.
    if (&Source == this)
        return;
    FItems.clear();
    for (const auto &item : Source.FItems)
        Add()->Assign(*item);
}

TSortClass *TSortCollection::Add()
{
    FItems.push_back(std::make_unique<TSortClass>());
    return FItems.back().get();
}

void TSortCollection::AddSort(const QString &PropertyName, TSortOrder SortOrder)
{
    TSortClass *item = Add();
    item->PropertyName = PropertyName;
    item->SortOrder = SortOrder;
}

// Makes new items with copied settings; the two collections share none, so either can be changed
// alone.
void TSortCollection::Assign(const TSortCollection &Source)
{
    if (&Source == this)
        return;
    FItems.clear();
    for (const auto &item : Source.FItems)
        Add()->Assign(*item);
}

// ---------------------------------------------------------------------------------------------------
// TObjectColumn

TObjectColumn::TObjectColumn()
    : FDefaultDateValues(std::make_unique<TDateDefaultValues>())
    , FSelBoxOptions(std::make_unique<TEditFieldOptions>())
{ }

TObjectColumn::~TObjectColumn() = default;

// Copies the settings field by field, so a new field has to be added here, or the per-cell copies
// made by GetCellColumn will lack it. FValueObject and OwnerGrid are not copied: a fresh column
// makes its own value object when needed and belongs to no grid.
void TObjectColumn::Assign(const TObjectColumn &Source)
{
    if (&Source == this)
        return;
    ColAlignment = Source.ColAlignment;
    ColButtonStyle = Source.ColButtonStyle;
    ColColor = Source.ColColor;
    ColName = Source.ColName;
    SavedTitle = Source.SavedTitle;
    GroupTitle = Source.GroupTitle;
    SubCaption = Source.SubCaption;
    SubCaptionText = Source.SubCaptionText;
    ColWidth = Source.ColWidth;
    Editable = Source.Editable;
    ReadOnly = Source.ReadOnly;
    PropertyName = Source.PropertyName;
    TitleAlignment = Source.TitleAlignment;
    SubTitleAlignment = Source.SubTitleAlignment;
    ColType = Source.ColType;
    Editor = Source.Editor;
    AllRowsTheSame = Source.AllRowsTheSame;
    OuterJoin = Source.OuterJoin;
    Omit = Source.Omit;
    AutoSkip = Source.AutoSkip;
    DuplicateValue = Source.DuplicateValue;
    StringLength = Source.StringLength;
    Digits = Source.Digits;
    Decimals = Source.Decimals;
    ThousandSep = Source.ThousandSep;
    PrependZeroes = Source.PrependZeroes;
    FSpecialConfig.Assign(Source.FSpecialConfig);
    // The contents are copied into this column's own object, as with the select box options below.
    // The two columns never share a pointer.
    FDefaultDateValues->Assign(Source.FDefaultDateValues.get());
    FourDigitsYear = Source.FourDigitsYear;
    IncludeSeconds = Source.IncludeSeconds;
    EditMask = Source.EditMask;
    EmbeddedClassName = Source.EmbeddedClassName;
    RelatedClassName = Source.RelatedClassName;
    DisplayProperty = Source.DisplayProperty;
    DisplaySorted = Source.DisplaySorted;
    EllipsisEditable = Source.EllipsisEditable;
    BooleanComponentType = Source.BooleanComponentType;
    CheckBoxFramed = Source.CheckBoxFramed;
    ComboItems = Source.ComboItems;
    ComboStyle = Source.ComboStyle;
    DropDownCount = Source.DropDownCount;
    ComboImmediateUpdate = Source.ComboImmediateUpdate;
    ComboUndefinedForBlank = Source.ComboUndefinedForBlank;
    ComboValues = Source.ComboValues;
    GridPosition = Source.GridPosition;
    DesignIndex = Source.DesignIndex;
    EventBased = Source.EventBased;
    // Goes through the setter, which may shift the other columns of the owning grid. It uses
    // GridPosition, so that must have been copied before.
    SetVisible(Source.FVisible);
    SelBoxEntryType = Source.SelBoxEntryType;
    FSelBoxOptions->Assign(Source.FSelBoxOptions.get());
    FColLockOptions.Assign(Source.FColLockOptions);
}

// Tells UpdateCell whether a change of the property Name can affect this column. A column on
// "Customer.Name" answers yes to "Name", its last part, and to "Customer", the start of its path.
// The comparison is case sensitive, unlike the one in FindColumnByProperty.
bool TObjectColumn::RefersToProperty(const QString &Name) const
{
    const int dot = int(PropertyName.lastIndexOf(QLatin1Char('.')));
    const QStringView last = dot < 0 ? QStringView(PropertyName) : QStringView(PropertyName).mid(dot + 1);
    return last == Name || PropertyName.startsWith(Name, Qt::CaseSensitive);
}

// Makes an empty value of the column's type. Types without such a value, and class names that are
// unknown or not embedded classes, leave FValueObject null.
void TObjectColumn::CreateValueObject()
{
    switch (ColType) {
    case tyDate:
        FValueObject = std::make_unique<TKOVDate>();
        break;
    case tyTime:
        FValueObject = std::make_unique<TKOVTime>();
        break;
    case tyCprNr:
    case tyEmbedded: {
        const TKOVClass *cls = EmbeddedClassName.isEmpty() ? nullptr : GetClass(EmbeddedClassName);
        if (cls && cls->InheritsFrom(TKOVEmbeddedClass::StaticClass())) {
            std::unique_ptr<TObject> made(cls->Create());
            // The new object is held by made until the cast succeeds, so it is deleted if it turns
            // out to be of another type. It is released before FValueObject takes it over, which
            // keeps it to one owner.
            if (auto *value = dynamic_cast<TKOVEmbeddedClass *>(made.get())) {
                made.release();
                FValueObject.reset(value);
            }
        }
        break;
    }
    default:
        break;
    }
}

// Creates the value on first use and keeps it. The result can be null, and callers must test for
// it.
TKOVEmbeddedClass *TObjectColumn::ValueObject()
{
    if (!FValueObject)
        CreateValueObject();
    return FValueObject.get();
}

namespace {

// Pattern with each 9 as the font's widest digit, so that any digits fit where it fits.
QString WidestDigits(const QString &Pattern, const QFontMetrics &Metrics)
{
    // Digits differ in width in some fonts, so all ten are measured. On equal widths the lower
    // digit is kept.
    QChar widest = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c) {
        if (Metrics.horizontalAdvance(QLatin1Char(c)) > Metrics.horizontalAdvance(widest))
            widest = QLatin1Char(c);
    }
    QString text = Pattern;
    text.replace(QLatin1Char('9'), widest);
    return text;
}

// Digits nines, grouped in thousands when Grouped.
QString IntegerPattern(int Digits, bool Grouped)
{
    // At least one digit is made, even when Digits is 0 or negative.
    QString text(std::max(Digits, 1), QLatin1Char('9'));
    if (Grouped) {
        const QString separator = FormatSettings().ThousandSeparator;
        // Separators go in from the right, so the positions still to come are not moved by those
        // already inserted. Seven digits get them at 4 and then 1, giving 9.999.999 with a dot as
        // separator. Stopping before 0 keeps six digits from starting with one.
        for (int pos = int(text.size()) - 3; pos > 0; pos -= 3)
            text.insert(pos, separator);
    }
    return text;
}

} // namespace

// Finds the width in pixels that the longest value of the column's format needs in the given font,
// by building a pattern of nines and measuring it. Returns 0 when the format sets no limit, as for
// texts, combos and numbers without Digits; LeastColumnWidth then goes by the designed width
// alone. It is not const because it may create the value object.
int TObjectColumn::FormatWidth(const QFont &Font)
{
    const QFontMetrics metrics(Font);
    QString pattern;
    switch (ColType) {
    case tyDate: {
        const QString separator = FormatSettings().DateSeparator;
        pattern = QStringLiteral("99") + separator + QStringLiteral("99") + separator
            + QString(FourDigitsYear ? 4 : 2, QLatin1Char('9'));
        break;
    }
    case tyTime: {
        const QString separator = FormatSettings().TimeSeparator;
        pattern = QStringLiteral("99") + separator + QStringLiteral("99");
        if (IncludeSeconds)
            pattern += separator + QStringLiteral("99");
        break;
    }
    case tyAutomatic:
    case tyNumeric:
    case tyInteger:
    case tyDouble:
        if (Digits <= 0 || ColButtonStyle == cbsCombo)
            return 0;
        pattern = IntegerPattern(Digits, ThousandSep);
        // Amounts and quantities may be negative; whole numbers are codes and numbers of things.
        if (ColType == tyDouble || Decimals > 0)
            pattern.prepend(QLatin1Char('-'));
        // Five grouped digits with 2 decimals in a tyDouble column give -99.999,99 when the
        // separators are a dot and a comma.
        if (Decimals > 0)
            pattern += FormatSettings().DecimalSeparator + QString(Decimals, QLatin1Char('9'));
        break;
    case tyEmbedded:
    case tyCprNr:
        // An embedded value knows its own layout and supplies the pattern. Without a value the
        // pattern stays empty and the width is 0.
        if (const TKOVEmbeddedClass *value = ValueObject())
            pattern = value->PresentationPattern();
        break;
    default:
        break;
    }
    if (pattern.isEmpty())
        return 0;
    // The margin is counted twice, once for each side of the cell.
    return metrics.horizontalAdvance(WidestDigits(pattern, metrics)) + 2 * KOVCellMargin;
}

// Only the change from hidden to visible makes room at the column's old position. Hiding a column
// leaves a gap in the positions until ArrangeColumns numbers them again.
void TObjectColumn::SetVisible(bool Value)
{
    if (Value && !FVisible && OwnerGrid)
        OwnerGrid->ShiftGridPositions(GridPosition);
    FVisible = Value;
}

void TObjectColumn::SetDefaultDateValues(const TDateDefaultValues *Value)
{
    FDefaultDateValues->Assign(Value);
}

void TObjectColumn::SetSelBoxOptions(const TEditFieldOptions *Value)
{
    FSelBoxOptions->Assign(Value);
}

// ---------------------------------------------------------------------------------------------------
// TObjectListColumns

TObjectListColumns::TObjectListColumns(TKOVObjectListCtrl *Grid)
    : FGrid(Grid)
{ }

TObjectListColumns::~TObjectListColumns() = default;

// The new column starts last, with its list index as both DesignIndex and GridPosition. The list
// owns it, and the returned pointer holds until the column is removed.
TObjectColumn *TObjectListColumns::Add()
{
    FItems.push_back(std::make_unique<TObjectColumn>());
    TObjectColumn *column = FItems.back().get();
    column->DesignIndex = int(FItems.size()) - 1;
    column->GridPosition = column->DesignIndex;
    return column;
}

void TObjectListColumns::Clear()
{
    FItems.clear();
    FHidden.clear();
}

void TObjectListColumns::Assign(const TObjectListColumns &Source)
{
    if (&Source == this)
        return;
    FItems.clear();
    for (const auto &item : Source.FItems) {
        FItems.push_back(std::make_unique<TObjectColumn>());
        FItems.back()->GridPosition = int(FItems.size()) - 1;
        FItems.back()->Assign(*item);
    }
}

// ---------------------------------------------------------------------------------------------------
// The grid's column operations

TObjectColumn *TKOVObjectListCtrl::GetColumnByGridCol(int GridCol) const
{
    const TObjectListColumns &columns = *FKOVColumns;
    if (GridCol >= 0 && GridCol < columns.Count()) {
        for (const auto &column : columns.FItems) {
            if (column->GridPosition == GridCol)
                return column.get();
        }
    }
    // A column just made visible stays in the hidden list until ArrangeColumns runs; this lets it
    // be found at its position in the meantime.
    for (const auto &column : columns.FHidden) {
        if (column->GridPosition == GridCol && column->Visible())
            return column.get();
    }
    return nullptr;
}

// Matches the whole property path or its last part, ignoring case, so "name" finds
// "Customer.Name". Shown columns are tried first, from left to right. For a hidden column GridCol
// is its index in the hidden list, not a grid column, and when nothing is found GridCol is left
// unchanged.
TObjectColumn *TKOVObjectListCtrl::FindColumnByProperty(const QString &Name, bool IncludeHidden, int &GridCol) const
{
    auto matches = [&Name](const TObjectColumn *Column) {
        if (Column->PropertyName.compare(Name, Qt::CaseInsensitive) == 0)
            return true;
        const int dot = int(Column->PropertyName.lastIndexOf(QLatin1Char('.')));
        return dot >= 0 && QStringView(Column->PropertyName).mid(dot + 1).compare(Name, Qt::CaseInsensitive) == 0;
    };
    for (int col = 0; col < FKOVColumns->Count(); ++col) {
        TObjectColumn *column = GetColumnByGridCol(col);
        if (column && matches(column)) {
            GridCol = col;
            return column;
        }
    }
    if (IncludeHidden) {
        for (int i = 0; i < FKOVColumns->GetHiddenCount(); ++i) {
            if (matches(FKOVColumns->GetHiddenItem(i))) {
                GridCol = i;
                return FKOVColumns->GetHiddenItem(i);
            }
        }
    }
    return nullptr;
}

TObjectColumn *TKOVObjectListCtrl::FindColumn(const QString &Name) const
{
    int gridCol = -1;
    return FindColumnByProperty(Name, true, gridCol);
}

// Frees a position for a column about to be shown. With columns at 0, 1, 2 and 3, freeing 2 moves
// the last two to 3 and 4. If no column stands there, nothing moves.
void TKOVObjectListCtrl::ShiftGridPositions(int GridPosition)
{
    auto &items = FKOVColumns->FItems;
    const bool taken
        = std::any_of(items.begin(), items.end(), [&](const auto &C) { return C->GridPosition == GridPosition; });
    if (!taken)
        return;
    for (const auto &column : items) {
        if (column->GridPosition >= GridPosition)
            ++column->GridPosition;
    }
}

// Rebuilds the shown and hidden lists from each column's Visible(), numbers the shown ones from 0
// and sets the group headings anew. Columns are moved between the lists, not copied, so pointers
// to them stay valid. It must run after positions or visibility change, since other methods count
// on positions without gaps.
void TKOVObjectListCtrl::ArrangeColumns()
{
    TObjectListColumns &columns = *FKOVColumns;
    std::vector<std::unique_ptr<TObjectColumn>> all;
    for (auto &column : columns.FItems)
        all.push_back(std::move(column));
    for (auto &column : columns.FHidden)
        all.push_back(std::move(column));
    // The entries left behind are null after the moves and must go before the lists are filled
    // again.
    columns.FItems.clear();
    columns.FHidden.clear();

    std::vector<std::unique_ptr<TObjectColumn>> work;
    for (auto &column : all) {
        if (column->Visible())
            work.push_back(std::move(column));
        else
            columns.FHidden.push_back(std::move(column));
    }
    // FItems always ends in design order; the order on screen lives only in GridPosition. The
    // search for a group's head further down depends on this.
    std::stable_sort(
        work.begin(), work.end(), [](const auto &A, const auto &B) { return A->DesignIndex < B->DesignIndex; });
    std::vector<TObjectColumn *> order;
    for (auto &column : work) {
        order.push_back(column.get());
        columns.FItems.push_back(std::move(column));
    }
    if (!FDesignOrderOnly) {
        // The sort is stable, so columns with the same GridPosition keep their design order. With
        // FDesignOrderOnly set, earlier moves are ignored and the columns stand as designed.
        std::stable_sort(
            order.begin(), order.end(), [](const auto *A, const auto *B) { return A->GridPosition < B->GridPosition; });
    }
    const QString continued = QStringLiteral("-");
    for (int i = 0; i < int(order.size()); ++i) {
        TObjectColumn *column = order[i];
        const TObjectColumn *previous = i > 0 ? order[i - 1] : nullptr;
        column->GridPosition = i;
        if (column->ColName != continued) {
            // Neighbours with the same group title are shown under one heading: for two columns of
            // the group "Address", the first keeps its title and the second gets "-", which marks
            // it as a continuation.
            if (previous && !column->GroupTitle.isEmpty() && column->GroupTitle == previous->GroupTitle)
                column->ColName = continued;
        } else if (!previous || column->GroupTitle != previous->GroupTitle) {
            // The column now heads its group: it takes the group's title and the alignment of the
            // group's head in design order.
            column->ColName = column->GroupTitle;
            auto it = std::find_if(
                columns.FItems.begin(), columns.FItems.end(), [column](const auto &C) { return C.get() == column; });
            const TObjectColumn *head = column;
            // Walks back in design order for as long as the neighbour belongs to the same group.
            // The alignment is taken from the first column of that run, whichever column stands
            // first on screen.
            while (it != columns.FItems.begin() && (*(it - 1))->GroupTitle == column->GroupTitle) {
                --it;
                head = it->get();
            }
            column->TitleAlignment = head->TitleAlignment;
        }
    }
    for (auto &column : columns.FHidden) {
        // A hidden column gets its own title back in place of a "-", so it has a proper heading to
        // start from when shown again.
        column->ColName = column->SavedTitle;
        // Lets SetVisible ask this grid to make room when the column is shown.
        column->OwnerGrid = this;
    }
}

// Moves one column and closes the gap it leaves. From 1 to 3, the column at 1 goes to 3, the one
// at 2 to 1 and the one at 3 to 2; columns outside that span stay.
void TKOVObjectListCtrl::MoveColumn(int From, int To)
{
    if (From == To)
        return;
    for (const auto &column : FKOVColumns->FItems) {
        // The old position is read once per column, so a column just changed is not adjusted a
        // second time.
        const int pos = column->GridPosition;
        if (pos == From)
            column->GridPosition = To;
        else if (To < From && pos < From && pos >= To)
            ++column->GridPosition;
        else if (To > From && pos > From && pos <= To)
            --column->GridPosition;
    }
    // Columns have new neighbours, so the group headings must be worked out before the title cells
    // are written. Passing false keeps the present widths.
    ArrangeColumns();
    FillTitleCells(false);
}

// Chooses the number of title rows: two if any column has a sub caption, one if any has a name,
// otherwise none. One ordinary row is always left below them, so the grid gets 3, 2 or 1 rows in
// all.
void TKOVObjectListCtrl::SetupTitleRows()
{
    FTwoTitleRows = false;
    FPaintTitleRow = true;
    bool anyName = false;
    for (const auto &column : FKOVColumns->FItems) {
        if (!column->SubCaption.isEmpty())
            FTwoTitleRows = true;
        if (!column->ColName.isEmpty())
            anyName = true;
    }
    int rows = 1;
    int fixed = 0;
    if (FTwoTitleRows) {
        // The grid paints both title rows itself.
        FPaintTitleRow = false;
        rows = 3;
        fixed = 2;
    } else if (anyName) {
        rows = 2;
        fixed = 1;
    }
    // Fixed rows are first lowered if needed, then the row count is set, and only then are they
    // raised. This keeps the fixed rows below the row count at each step: going from 3 rows with 2
    // fixed to 2 with 1, the fixed count drops before a row goes.
    SetFixedRows(std::min(FixedRows(), fixed));
    SetRowCount(rows);
    SetFixedRows(fixed);
}

// Writes the translated headings into the fixed rows. SetupTitleRows must have run first, as it
// decides how many of those there are. With SetWidths the columns also get their least width,
// which can make them narrower than they are now.
void TKOVObjectListCtrl::FillTitleCells(bool SetWidths)
{
    TKOVSystemKlasse *system = SystemObject();
    auto translate = [system](const QString &Text) { return system ? system->TranslateText(Text) : Text; };
    for (int col = 0; col < ColCount(); ++col) {
        TObjectColumn *column = GetColumnByGridCol(col);
        if (!column)
            continue;
        // A heading shows its caption without the mnemonic mark.
        if (FixedRows() > 0)
            SetCells(col, 0, StripMnemonic(translate(column->ColName)));
        // SubCaptionText takes the place of SubCaption when it is filled in.
        if (FTwoTitleRows)
            SetCells(col, 1,
                StripMnemonic(
                    translate(column->SubCaptionText.isEmpty() ? column->SubCaption : column->SubCaptionText)));
        if (SetWidths)
            SetColWidths(col, LeastColumnWidth(column));
    }
}

// Only widens: a column the user has made broader than its format needs keeps that width.
void TKOVObjectListCtrl::WidenColumnsToFormat()
{
    for (int col = 0; col < ColCount(); ++col) {
        if (TObjectColumn *column = GetColumnByGridCol(col))
            SetColWidths(col, std::max(ColWidths(col), LeastColumnWidth(column)));
    }
}

void TKOVObjectListCtrl::SetKOVDesignFont(const QFont &Value)
{
    FKOVDesignFont = Value;
    // Text columns are scaled from the design font, so their least widths change with it. With no
    // columns yet there is nothing to widen.
    if (FKOVColumns->Count() > 0)
        WidenColumnsToFormat();
}

// The least width that shows a column's content in the grid's present font. A negative Designed
// means the column's own ColWidth. Number and date columns are covered by FormatWidth, which
// measures in that font, while text columns have no pattern and are scaled from the design font
// instead.
int TKOVObjectListCtrl::LeastColumnWidth(TObjectColumn *Column, int Designed) const
{
    if (Designed < 0)
        Designed = Column->ColWidth;
    int least = std::max(Designed, Column->FormatWidth(font()));
    const bool tekst = Column->ColType == tyString || Column->ColType == tyMemo || Column->ColType == tyRelation;
    if (!tekst || !FKOVDesignFont)
        return least;
    // A text that filled the designed width in the design font, in the grid's font: scaled by the
    // widest ratio of small letters, capitals and digits, so that any of them fit.
    static const QString samples[] = {QString::fromUtf8("abcdefghijklmnopqrstuvwxyzæøå"),
        QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"), QStringLiteral("0123456789")};
    const QFontMetrics design(*FKOVDesignFont);
    const QFontMetrics own(font());
    for (const QString &sample : samples) {
        const qint64 designed = design.horizontalAdvance(sample);
        const qint64 widened = own.horizontalAdvance(sample);
        // Rounded up, so no pixel is lost: a designed width of 101 with samples of 200 and 230
        // pixels gives 116.15 and so 117. The product is taken in 64 bits to avoid overflow. A
        // grid font narrower than the design font never reduces the width.
        if (designed > 0 && widened > designed)
            least = std::max(least, int((qint64(Designed) * widened + designed - 1) / designed));
    }
    return least;
}

// Takes the widths on screen over as the designed ones, so later calls of LeastColumnWidth start
// from them.
void TKOVObjectListCtrl::StoreColumnWidths()
{
    for (int col = 0; col < ColCount(); ++col) {
        if (TObjectColumn *column = GetColumnByGridCol(col))
            column->ColWidth = ColWidths(col);
    }
}

// Replaces any earlier list with the plain sequence 0, 1, 2 and so on, one number for each shown
// column.
void TKOVObjectListCtrl::SaveColumnOrder()
{
    FColumnOrder = std::make_unique<TKOVIntegerList>();
    for (int i = 0; i < FKOVColumns->Count(); ++i)
        FColumnOrder->Add(i);
}

// ---------------------------------------------------------------------------------------------------
// Sorting

namespace {

// The grid whose list is being sorted; read by the compare routine.
TKOVObjectListCtrl *GGridBeingSorted = nullptr;

bool IsEmptyOrNull(const QVariant &Value)
{
    return VarIsNull(Value);
}

// Text that the format locale cannot read as a number counts as 0.
double SortNumber(const QVariant &Value)
{
    if (VarIsText(Value))
        return FormatLocale().toDouble(Value.toString().trimmed());
    return Value.toDouble();
}

} // namespace

struct TKOVObjectListCtrl::TSortValues
{
    struct THash
    {
        size_t operator()(const std::pair<const TObj *, int> &Key) const
        {
            // The standard library has no hash for pairs. Multiplying spreads the small column
            // numbers over all the bits, so that the same object in neighbouring columns gets
            // clearly different hashes.
            return std::hash<const void *>()(Key.first) ^ (size_t(Key.second) * 0x9E3779B97F4A7C15ull);
        }
    };
    std::unordered_map<std::pair<const TObj *, int>, QVariant, THash> Values;
};

// Hands the sort keys to the object list, sorts it and reports the change through ObjectsChanged.
// Without sort keys and without a handler the list keeps its order and nothing is reported.
void TKOVObjectListCtrl::SortList()
{
    if (FKOVSortCollection->Count() == 0 && !FOnKOVSortList)
        return;
    FObjects->ClearSortProperties();
    for (int i = 0; i < FKOVSortCollection->Count(); ++i) {
        const TSortClass *key = FKOVSortCollection->GetItem(i);
        FObjects->AddSortProperty(key->PropertyName, key->SortOrder == soDescending);
    }
    GGridBeingSorted = this;
    // Runs after the grid's keys are handed over and before the sort. Changes the handler makes to
    // FKOVSortCollection come too late for this sort; changes to the object list's sort properties
    // do not.
    if (FOnKOVSortList)
        FOnKOVSortList(this);
    // The column values the compare routine reads are read once per object and column in a sort.
    TSortValues values;
    // The values live on the stack, so FSortValues must not outlast this call. The rollback
    // restores it even when the sort throws.
    const QScopedValueRollback<TSortValues *> sortValues(FSortValues, &values);
    // A sort only reorders the objects: the related objects gathered for them stay theirs.
    const bool relatedKept = FObjects->StillShares(FRelatedRows);
    // The routine captures nothing, so it finds the grid through GGridBeingSorted, which must be
    // set before this call.
    FObjects->Sort([](TKOVForretningsKlasse *A, TKOVForretningsKlasse *B, const QString &Key, int Direction) {
        return GGridBeingSorted ? GGridBeingSorted->CompareByColumn(A, B, Key, Direction != 0) : 0;
    });
    if (relatedKept)
        FRelatedRows = FObjects->SharedItems();
    ObjectsChanged();
}

// Turns a cell value into something that compares in the right order: numbers as numbers, dates,
// times and embedded values by their integer value, and the rest unchanged. Null counts as 0 for
// the converted types, so blanks sort together with zeros.
QVariant TKOVObjectListCtrl::GetSortValue(const QVariant &Value, TObjectColumn *Column)
{
    switch (Column->ColType) {
    case tyNumeric:
    case tyDouble:
    case tyInteger: {
        if (IsEmptyOrNull(Value))
            return 0.0;
        if (Column->ColButtonStyle == cbsCombo) {
            // The number shown for the chosen item of the column's combo.
            const int index = Value.toInt();
            const QStringList items = Column->ComboItems;
            return index >= 0 && index < items.size() ? SortNumber(items.at(index)) : 0.0;
        }
        return SortNumber(Value);
    }
    case tyDate:
    case tyTime:
    case tyCprNr:
    case tyEmbedded: {
        if (IsEmptyOrNull(Value))
            return 0;
        // An object that is not an embedded value sorts as 0, like a null.
        auto *value = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(Value));
        return value ? value->AsInteger() : 0;
    }
    default:
        return Value;
    }
}

// Compares two objects by the column whose grid number is the text in Key, as TitleClick writes it
// for unbound columns. A key that is not a number, or that matches no column, makes the objects
// equal. The result is negative, zero or positive, already turned round for descending order.
int TKOVObjectListCtrl::CompareByColumn(TObj *A, TObj *B, const QString &Key, bool Descending)
{
    bool isNumber = false;
    const int gridCol = Key.toInt(&isNumber);
    if (!isNumber)
        return 0;
    TObjectColumn *column = GetColumnByGridCol(gridCol);
    if (!column)
        return 0;
    auto value = [&](TObj *Obj) {
        QVariant result;
        if (column->EventBased) {
            // Starts as an empty text, so without a handler, or with one that sets nothing, the
            // objects compare as equal.
            result = QString();
            if (FOnKOVGetValue)
                FOnKOVGetValue(this, Obj, column->DesignIndex, result);
        } else {
            result = GetSortValue(GetUnboundValue(Obj, gridCol), column);
        }
        return result;
    };
    auto sortValue = [&](TObj *Obj) {
        // Outside SortList there is no store of values, so the value is worked out directly.
        if (!FSortValues)
            return value(Obj);
        // The column is part of the key because a sort on several columns asks for more than one
        // value per object.
        const auto key = std::make_pair(static_cast<const TObj *>(Obj), gridCol);
        auto it = FSortValues->Values.find(key);
        if (it == FSortValues->Values.end())
            it = FSortValues->Values.emplace(key, value(Obj)).first;
        return it->second;
    };
    const QVariant va = sortValue(A);
    const QVariant vb = sortValue(B);
    // Texts are compared by the collator, which follows the locale's letter order and ignores
    // case, so "anna" and "Anna" are equal. For descending order the two sides are swapped.
    if (VarIsText(va) && VarIsText(vb)) {
        static const QCollator collator = [] {
            QCollator c;
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        const int c = Descending ? collator.compare(vb.toString(), va.toString())
                                 : collator.compare(va.toString(), vb.toString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int c = VarCompare(va, vb);
    return Descending ? -c : c;
}

// Sorts by the clicked title and keeps the same object selected. StoreAndCheckRow comes last in
// the test, so the current row is stored only for a click that can sort, and a row that fails the
// check stops the sort.
void TKOVObjectListCtrl::TitleClick(int GridCol, int ARow)
{
    if (!FKOVTitleSort || ARow < 0 || ARow >= FixedRows() || GridCol < 0 || !StoreAndCheckRow())
        return;
    struct TReset
    {
        // Clears the flag on each way out, including the early returns and exceptions.
        bool &Flag;
        ~TReset() { Flag = false; }
    } reset{FTitleSorting};
    FTitleSorting = true;
    FKOVSortCollection->Clear();
    int col = GridCol;
    TObjectColumn *column = GetColumnByGridCol(col);
    if (ARow == 0) {
        // A merged title sorts by the head of its group.
        while (column && column->ColName == QLatin1String("-") && col > 0)
            column = GetColumnByGridCol(--col);
    }
    if (!column)
        return;
    // A second click on the same column turns the order round; another column starts ascending.
    // The column is remembered by DesignIndex, so moving it in between makes no difference.
    const bool descending = column->DesignIndex == FLastTitleSortedColumn ? !FLastTitleSortDescending : false;
    QString key;
    // Unbound columns are sorted through CompareByColumn, which reads this number back. Bound ones
    // use their property path, and a relation sorts by what it displays: "Customer" with the
    // display property "Name" gives "Customer.Name".
    if (column->IsUnbound())
        key = QString::number(col);
    else if (column->ColType == tyRelation && !column->DisplayProperty.isEmpty())
        key = column->PropertyName + QLatin1Char('.') + column->DisplayProperty;
    else
        key = column->PropertyName;
    const TSortOrder order = descending ? soDescending : soAscending;
    FKOVSortCollection->AddSort(key, order);
    // Remembered before the sort, because afterwards the same row number can hold another object.
    TObj *current = GetCurrentObject();
    HideEditor(true);
    // With a handler set, the sorting and redrawing below are left to it. It gets the column and
    // the order, and the sort collection is already filled.
    if (FOnKOVCustomTitleSort) {
        FOnKOVCustomTitleSort(column, order);
        return;
    }
    SortList();
    // Switched off only while the list is redrawn and the row selected again, since the sort has
    // changed the order of the objects and not their values.
    FRefreshCellValues = false;
    RedrawList();
    // Finds the remembered object at its new row. The column stays the same, and with no current
    // object the selection is not moved.
    const int row = current ? RowOfObject(current) : -1;
    if (row >= 0) {
        FocusCell(Col(), row, true);
        SelectCell(Col(), row);
    }
    FRefreshCellValues = true;
    FLastTitleSortedColumn = column->DesignIndex;
    FLastTitleSortDescending = descending;
}
