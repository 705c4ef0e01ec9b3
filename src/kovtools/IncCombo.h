#pragma once

// Declares TIncStrings, TListBoxOptions, TIncDropDownList and TCustomIncListBoxCombo.
//
// The incremental-search combo over a list of item strings: each item is one string whose columns
// are separated by TAB, or by ';' when it holds no TAB; column 0 is what the edit shows and the
// search compares. Optional values give each item a code (UseValues).

#include <functional>
#include <memory>

#include <QStringList>

#include "kovtools/IncBase.h"

class QScrollBar;
class TCustomIncListBoxCombo;

// Column N of S (column 0 before the first separator); False for an empty S or one with fewer
// than N separators. Separators are TAB when S holds one, else ';'.
bool GetField(const QString &S, int N, QString &Field);
// Replaces column N of a TAB-separated S, appending TABs until column N exists.
void SetField(QString &S, int N, const QString &Field);

// A string list that reports each change (the combo's Items and Values).
class TIncStrings
{
public:
    using TChangeEvent = std::function<void(TIncStrings *Sender)>;

    int Count() const { return int(FStrings.size()); }
    const QString &Strings(int Index) const { return FStrings.at(Index); }
    void SetStrings(int Index, const QString &Value);
    const QStringList &List() const { return FStrings; }
    void Assign(const QStringList &Value);
    int Add(const QString &S);
    void Insert(int Index, const QString &S);
    void Delete(int Index);
    void Clear();
    void Exchange(int A, int B);
    // The first index of S compared without case; -1 when absent.
    int IndexOf(const QString &S) const;
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }
    void SetOnChange(TChangeEvent Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();

    QStringList FStrings;
    int FUpdateCount = 0;
    bool FChangedWhileUpdating = false;
    TChangeEvent FOnChange;
};

class TListBoxOptions : public TDropDownOptions
{
public:
    explicit TListBoxOptions(TCustomIncListBoxCombo *Combo);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    // 0: as many columns as the item with the most.
    int ColCount() const { return FColCount; }
    void SetColCount(int Value);
    // Widths in characters, separated by ';' or TAB; an empty entry is automatic.
    QString ColWidths() const { return FColWidths; }
    void SetColWidths(const QString &Value);
    QString TitleText() const { return FTitleText; }
    void SetTitleText(const QString &Value);
    int ComputedColCount() const { return FComputedColCount; }
    void SetComputedColCount(int Value) { FComputedColCount = Value; }
    // TAB-separated pixel widths.
    QString ComputedColWidths() const { return FComputedColWidths; }
    void SetComputedColWidths(const QString &Value) { FComputedColWidths = Value; }
    // The grid's column count: ColCount, or the computed count when 0.
    int EffectiveColCount() const { return FColCount > 0 ? FColCount : FComputedColCount; }

    void ApplyToDropDown() override;

private:
    TCustomIncListBoxCombo *ListCombo() const;

    bool FSorted = false;
    int FColCount = 0;
    QString FColWidths;
    QString FTitleText;
    int FComputedColCount = 1;
    QString FComputedColWidths;
};

// The drop-down of a list-box combo: the items in columns with a vertical scroll bar.
class TIncDropDownList : public TIncDropDown
{
    Q_OBJECT

public:
    explicit TIncDropDownList(TCustomIncListBoxCombo *Combo);

    TCustomIncListBoxCombo *ListCombo() const;
    QScrollBar *ScrollBar() const { return FScrollBar; }

    void UpdateRowCount() override;
    void UpdateColWidths() override;
    void UpdateSize() override;
    virtual void UpdateScrollBar();

protected:
    void DrawCell(QPainter &Painter, int Col, int Row, const QRect &Rect, bool Selected) override;
    void SelectCurrentRow() override;
    bool HighlightCurrentRow() const override;
    int ScrollBarWidth() const override;
    void RowsMoved() override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void PlaceScrollBar();

    QScrollBar *FScrollBar;
    bool FUpdatingScrollBar = false;
};

class TCustomIncListBoxCombo : public TCustomIncCombo
{
    Q_OBJECT

public:
    using TNewItemEvent = std::function<void(TCustomIncListBoxCombo *Sender)>;

    explicit TCustomIncListBoxCombo(QWidget *Parent = nullptr);
    ~TCustomIncListBoxCombo() override;

    TIncStrings *Items() { return &FItems; }
    const TIncStrings *Items() const { return &FItems; }
    // Assigning copies the strings.
    void SetItems(const QStringList &Value);
    TIncStrings *Values() { return &FValues; }
    const TIncStrings *Values() const { return &FValues; }
    void SetValues(const QStringList &Value);
    bool UseValues() const { return FUseValues; }
    void SetUseValues(bool Value);
    int ItemIndex() const { return FItemIndex; }
    virtual void SetItemIndex(int Index);
    QString Value() const { return FValue; }
    virtual void SetValue(const QString &S);
    QString ValueAtEnter() const { return FValueAtEnter; }
    int BestMatchIndex() const { return FBestMatchIndex; }
    TListBoxOptions *DropDownOptions() const { return FDropDownOptions.get(); }
    void SetOnNewItem(TNewItemEvent Handler) { FOnNewItem = std::move(Handler); }
    TIncDropDownList *DropDownList() const { return FDropDown; }

    void FindItem(bool Full) override;
    void SaveEnterState() override;
    void ItemMatched() override;
    void Resync(bool OnEnter) override;
    void DoNewItem() override;
    void CreateDropDown() override;
    void DestroyDropDown() override;
    void ShowDropDown(TDropDownState State) override;
    void HideDropDown() override;
    void Revert() override;
    TIncDropDown *GetDropDownControl() const override;
    TDropDownOptions *GetDropDownOptions() const override;
    bool CanDropDown() const override;

    virtual void CalcColumnWidths();
    virtual void QuickSort(int L, int R);
    virtual void ItemsChanged();
    virtual void StringsChanged(TIncStrings *Sender);

    // Sorts the items (and their values) when the Sorted option is set.
    void SortItems();
    // The drop-down's current row for an item index (the title row counted).
    int GridRowOf(int Index) const;

protected:
    void KeyDown(int &Key, Qt::KeyboardModifiers Shift) override;

    // The value of item Index: its column 0, or with UseValues its entry in Values.
    QString ItemValue(int Index) const;
    QString ItemText(int Index) const;
    // The drop-down's current row follows the selection (or the best match).
    void FollowInDropDown();
    void CenterCurrentRow();

private:
    TIncStrings FItems;
    TIncStrings FValues;
    int FBestMatchIndex = 0;
    int FItemIndex = -1;
    TIncDropDownList *FDropDown = nullptr;
    std::unique_ptr<TListBoxOptions> FDropDownOptions;
    TNewItemEvent FOnNewItem;
    QString FValueAtEnter;
    bool FUseValues = false;
    QString FValue;
    bool FInStringsChanged = false;
    // What the last column widths were computed from; measuring thousands of items is not repeated
    // for each sizing when nothing changed.
    quint64 FItemsVersion = 0;
    QString FMeasuredKey;
};
