#pragma once

// Declares the column model of the business-object grid: TKOVImageList, TKOVGridOptions,
// TKOVColumnLockOptions, TDecimalConfigurationItem, TDecimalConfigurationCollection, TSortClass,
// TSortCollection, TObjectColumn and TObjectListColumns, with the enumerations they use.
//
// Columns are the grid's form definition: screens set these members by their published names, so
// the names and the initial values are part of every screen.

#include <memory>
#include <vector>

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "kovtools/KOVSelectBox.h"

class QFont;
class QPainter;
class QWidget;
class TDateDefaultValues;
class TKOVEmbeddedClass;
class TKOVObjectListCtrl;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TColumnType {
    tyAutomatic,
    tyString,
    tyNumeric,
    tyBoolean,
    tyDate,
    tyTime,
    tyMemo,
    tyCprNr,
    tyEmbedded,
    tyRelation,
    tyDouble,
    tyInteger,
    tyEmbeddedObject
};

enum TColumnBtnStyle { cbsAuto, cbsEllipsis, cbsNone, cbsCombo };
enum TGridComboStyle { gcsDropDown, gcsDropDownList };
enum TSortOrder { soAscending, soDescending };
enum TRoundingStyle { rsTrunc, rsRound };
enum TVisitStrategy { vs_All, vs_All_NL, vs_Edit, vs_Edit_NL, vs_Omit, vs_Omit_NL };

// The room left and right of a cell's text.
constexpr int KOVCellMargin = 3;

// The server's empty values of numbers.
namespace KOVEmptyValue {
constexpr double Double = -1e125;
constexpr int Integer = -2147483647;
} // namespace KOVEmptyValue

// A list of pictures of one size, drawn by index (title pictures and lock marks of columns).
class TKOVImageList
{
public:
    TKOVImageList(int Width, int Height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }
    // Adds a picture; pixels of MaskColor become transparent when it is valid. Answers its index.
    int Add(const QPixmap &Image, const QColor &MaskColor = QColor());
    const QPixmap &Image(int Index) const { return FImages.at(Index); }
    // Draws picture Index with its top-left corner at (X, Y); an index outside the list draws nothing.
    void Draw(QPainter &Painter, int X, int Y, int Index) const;
    void Assign(const TKOVImageList &Source);

private:
    int FWidth;
    int FHeight;
    QList<QPixmap> FImages;
};

// The grid's KOVOptions.
class TKOVGridOptions
{
public:
    bool UseDupKey = false;
    bool VisitFixedCols = false;
    bool VisitFixedColsNewLine = true;

    void Assign(const TKOVGridOptions &Source) { *this = Source; }
};

// A column's lock marking.
class TKOVColumnLockOptions
{
public:
    bool IsLocked = false;
    QColor LockColor = QColor(255, 0, 0);
    // A reference; the column does not own the list.
    const TKOVImageList *LockedImageList = nullptr;
    int LockedImageListIdx = 0;
    int LockedImageOffsetLeft = 2;
    int LockedImageOffsetBottom = 2;

    void Assign(const TKOVColumnLockOptions &Source) { *this = Source; }
};

// Decimals and rounding for values from fromValue up to (not including) toValue; a toValue of
// -1e125 has no upper bound.
class TDecimalConfigurationItem
{
public:
    double fromValue = 0;
    TRoundingStyle roundingStyle = rsTrunc;
    int numberOfDecimals = 0;
    double toValue = 0;

    void Assign(const TDecimalConfigurationItem &Source) { *this = Source; }
};

class TDecimalConfigurationCollection
{
public:
    TDecimalConfigurationItem *Add();
    TDecimalConfigurationItem *GetItem(int Index) const { return FItems.at(Index).get(); }
    int Count() const { return int(FItems.size()); }
    void Clear() { FItems.clear(); }
    void Assign(const TDecimalConfigurationCollection &Source);

private:
    std::vector<std::unique_ptr<TDecimalConfigurationItem>> FItems;
};

class TSortClass
{
public:
    QString PropertyName;
    TSortOrder SortOrder = soAscending;

    void Assign(const TSortClass &Source) { *this = Source; }
};

class TSortCollection
{
public:
    TSortClass *Add();
    TSortClass *GetItem(int Index) const { return FItems.at(Index).get(); }
    int Count() const { return int(FItems.size()); }
    void AddSort(const QString &PropertyName, TSortOrder SortOrder);
    void Clear() { FItems.clear(); }
    void Assign(const TSortCollection &Source);

private:
    std::vector<std::unique_ptr<TSortClass>> FItems;
};

// One grid column bound to a property path of the listed objects.
class TObjectColumn
{
public:
    TObjectColumn();
    ~TObjectColumn();
    TObjectColumn(const TObjectColumn &) = delete;
    TObjectColumn &operator=(const TObjectColumn &) = delete;

    // Copies everything but the watermark and title picture, the value object, the owner grid and
    // the editor type; the editor is shared.
    void Assign(const TObjectColumn &Source);

    bool IsUnbound() const { return PropertyName.isEmpty(); }
    // Name is the last segment of PropertyName or a prefix of it (both with case).
    bool RefersToProperty(const QString &Name) const;
    // The column's value object (date, time or the registered embedded class), made on first use;
    // null for other types.
    TKOVEmbeddedClass *ValueObject();
    void CreateValueObject();
    // The room the widest value of the column's format takes in Font, the cell margins included:
    // dates, times, numbers by their digits, decimals, separators and sign, embedded values by their
    // pattern. 0 when the format has no such width (free texts, check boxes, relations).
    int FormatWidth(const QFont &Font);

    bool Visible() const { return FVisible; }
    // Showing a column makes room at its grid position in the owner grid.
    void SetVisible(bool Value);

    TDecimalConfigurationCollection &SpecialConfig() { return FSpecialConfig; }
    const TDecimalConfigurationCollection &SpecialConfig() const { return FSpecialConfig; }
    TDateDefaultValues *DefaultDateValues() const { return FDefaultDateValues.get(); }
    void SetDefaultDateValues(const TDateDefaultValues *Value);
    TEditFieldOptions *SelBoxOptions() const { return FSelBoxOptions.get(); }
    void SetSelBoxOptions(const TEditFieldOptions *Value);
    TKOVColumnLockOptions &ColLockOptions() { return FColLockOptions; }
    const TKOVColumnLockOptions &ColLockOptions() const { return FColLockOptions; }
    void SetColLockOptions(const TKOVColumnLockOptions &Value) { FColLockOptions.Assign(Value); }

    TAlignment ColAlignment = taLeftJustify;
    TColumnBtnStyle ColButtonStyle = cbsNone;
    QColor ColColor = QColor(Qt::black);
    QString ColName;
    QString SavedTitle;
    QString GroupTitle;
    QString SubCaption;
    QString SubCaptionText;
    int ColWidth = 50;
    bool Editable = true;
    bool ReadOnly = false;
    QString PropertyName;
    TAlignment TitleAlignment = taLeftJustify;
    TAlignment SubTitleAlignment = taLeftJustify;
    TColumnType ColType = tyAutomatic;
    TColumnType EditorType = tyAutomatic;
    // The in-place editor, owned by the grid and shared by all rows.
    QPointer<QWidget> Editor;
    bool AllRowsTheSame = true;
    bool OuterJoin = true;
    bool Omit = false;
    bool AutoSkip = true;
    bool DuplicateValue = false;
    int StringLength = 10;
    int Digits = 0;
    int Decimals = 0;
    bool ThousandSep = false;
    bool PrependZeroes = false;
    bool FourDigitsYear = false;
    bool IncludeSeconds = false;
    QString EditMask;
    QString EmbeddedClassName;
    QString RelatedClassName;
    QString DisplayProperty;
    bool DisplaySorted = false;
    bool EllipsisEditable = false;
    int BooleanComponentType = 0;
    bool CheckBoxFramed = false;
    QStringList ComboItems;
    TGridComboStyle ComboStyle = gcsDropDownList;
    int DropDownCount = 8;
    bool ComboImmediateUpdate = false;
    bool ComboUndefinedForBlank = false;
    QStringList ComboValues;
    int GridPosition = 0;
    int DesignIndex = 0;
    bool ColWatermarkShow = false;
    QString ColWatermarkText;
    // Invalid: the cell's background lightened.
    QColor ColWatermarkColor;
    const TKOVImageList *ColImageList = nullptr;
    int ColImageListIdx = -1;
    int ColImageListLeftOffset = -1;
    int ColImageListBottomOffset = -1;
    bool EventBased = true;
    TEntryType SelBoxEntryType = TKOVCustomSelectBox::etAutomatic;
    TKOVObjectListCtrl *OwnerGrid = nullptr;

private:
    TDecimalConfigurationCollection FSpecialConfig;
    std::unique_ptr<TDateDefaultValues> FDefaultDateValues;
    std::unique_ptr<TEditFieldOptions> FSelBoxOptions;
    TKOVColumnLockOptions FColLockOptions;
    std::unique_ptr<TKOVEmbeddedClass> FValueObject;
    bool FVisible = true;
};

// The grid's columns: the visible ones in the collection (always in design order), hidden ones apart.
class TObjectListColumns
{
public:
    explicit TObjectListColumns(TKOVObjectListCtrl *Grid);
    ~TObjectListColumns();
    TObjectListColumns(const TObjectListColumns &) = delete;
    TObjectListColumns &operator=(const TObjectListColumns &) = delete;

    // A new column at the end; its design index and grid position are its index.
    TObjectColumn *Add();
    TObjectColumn *GetItem(int Index) const { return FItems.at(Index).get(); }
    int Count() const { return int(FItems.size()); }
    TObjectColumn *GetHiddenItem(int Index) const { return FHidden.at(Index).get(); }
    int GetHiddenCount() const { return int(FHidden.size()); }
    void Clear();
    // Replaces the columns by copies of the collection's columns of Source.
    void Assign(const TObjectListColumns &Source);
    TKOVObjectListCtrl *Grid() const { return FGrid; }

private:
    friend class TKOVObjectListCtrl;

    TKOVObjectListCtrl *FGrid;
    std::vector<std::unique_ptr<TObjectColumn>> FItems;
    std::vector<std::unique_ptr<TObjectColumn>> FHidden;
};
