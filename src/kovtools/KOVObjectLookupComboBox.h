#pragma once

// Declares TComboColumn, TKOVComboColumns, TComboOptions and TKOVObjectLookupComboBox.
//
// The object lookup combo: an incremental-search combo whose items are the business objects of an
// object controller's class, listed with the controller's search hint and shown by one property or
// by columns. Choosing an item makes that object the controller's current object, so the combo
// decides what every other control bound to the controller shows. The list is loaded lazily: until
// the user types, opens the list or a value is stored, only the current object's row is there.

#include <functional>
#include <memory>
#include <vector>

#include <QPointer>

#include "kovtools/IncCombo.h"

class TKOVError;
class TKOVForretningsKlasse;
class TKOVHint;
class TKOVObjectList;
class TKOVRealObjectController;
class TMessageEvent;
class TKOVObjectLookupComboBox;

enum TComboColType : unsigned char {
    ctAutomatic,
    ctString,
    ctNumeric,
    ctBoolean,
    ctDate,
    ctTime,
    ctMemo,
    ctDouble,
    ctInteger,
    ctEmbedded,
};

// One column of the drop-down: its title, how its text is made and how wide it is.
class TComboColumn
{
public:
    TComboColumn() = default;

    // The title; translated through the system object's TranslateText when it is shown.
    QString ColName;
    TComboColType ColType = ctAutomatic;
    // Width in characters.
    int ColWidth = 10;
    // Property path of the listed object; dotted paths reach related objects.
    QString PropertyName;
    // Used when the path is loaded with the list.
    bool OuterJoin = true;
    int Digits = 0;
    int Decimals = 0;
    bool ThousandSep = false;
    bool FourDigitsYear = false;
    bool IncludeSeconds = false;

    void Assign(const TComboColumn &Source) { *this = Source; }
};

class TKOVComboColumns
{
public:
    explicit TKOVComboColumns(TKOVObjectLookupComboBox *Combo);

    TKOVObjectLookupComboBox *Combo() const { return FCombo; }
    int Count() const { return int(FItems.size()); }
    TComboColumn *Items(int Index) const { return FItems.at(size_t(Index)).get(); }
    TComboColumn *Add();
    void Clear();
    void Assign(const TKOVComboColumns &Source);

private:
    TKOVObjectLookupComboBox *FCombo;
    std::vector<std::unique_ptr<TComboColumn>> FItems;
};

// The drop-down options the lookup combo passes on through ApplyColumns.
class TComboOptions
{
public:
    TDropDownAlignHorizontally AlignHorizontally = daLeft;
    TDropDownAlignVertically AlignVertically = daBottom;
    bool ColLines = true;
    bool RowLines = false;
    int MaxRows = 7;
};

class TKOVObjectLookupComboBox : public TCustomIncListBoxCombo
{
    Q_OBJECT
    Q_PROPERTY(QString KOVLookupObjectProperty READ KOVLookupObjectProperty WRITE SetKOVLookupObjectProperty)
    Q_PROPERTY(bool KOVPartialLoad READ KOVPartialLoad WRITE SetKOVPartialLoad)
    Q_PROPERTY(bool KOVSorted READ KOVSorted WRITE SetKOVSorted)
    Q_PROPERTY(bool KOVAutoLoadAssociations READ KOVAutoLoadAssociations WRITE SetKOVAutoLoadAssociations)

public:
    using TOnKOVEditText = std::function<void(TKOVForretningsKlasse *ForretningsObject, int ColIndex, QString &Text)>;
    using TOnKOVCustomText = std::function<void(TKOVForretningsKlasse *ForretningsObject, QString &Text)>;
    using TOnKOVValidateEvent = std::function<void(QObject *Sender, TKOVError *&Err)>;

    explicit TKOVObjectLookupComboBox(QWidget *Parent = nullptr);
    ~TKOVObjectLookupComboBox() override;

    TKOVRealObjectController *KOVObjectController() const { return FKOVObjectController; }
    void SetKOVObjectController(TKOVRealObjectController *Value);
    QString KOVLookupObjectProperty() const { return FKOVLookupObjectProperty; }
    void SetKOVLookupObjectProperty(const QString &Value) { FKOVLookupObjectProperty = Value; }
    bool KOVPartialLoad() const { return FKOVPartialLoad; }
    void SetKOVPartialLoad(bool Value) { FKOVPartialLoad = Value; }
    bool KOVSorted() const { return FKOVSorted; }
    void SetKOVSorted(bool Value) { FKOVSorted = Value; }
    bool KOVAutoLoadAssociations() const { return FKOVAutoLoadAssociations; }
    void SetKOVAutoLoadAssociations(bool Value) { FKOVAutoLoadAssociations = Value; }
    TKOVComboColumns *KOVColumns() const { return FKOVColumns.get(); }
    void SetKOVColumns(const TKOVComboColumns &Value) { FKOVColumns->Assign(Value); }
    TComboOptions *KOVOptions() const { return FKOVOptions.get(); }
    void SetOnKOVEditText(TOnKOVEditText Handler) { FOnKOVEditText = std::move(Handler); }
    void SetOnKOVValidate(TOnKOVValidateEvent Handler) { FOnKOVValidate = std::move(Handler); }
    void SetOnKOVCustomText(TOnKOVCustomText Handler) { FOnKOVCustomText = std::move(Handler); }

    // The loaded objects, one per item in item order; null before the first load.
    TKOVObjectList *ObjectList() const { return FObjectList; }
    bool Dirty() const { return FDirty; }
    bool NotLoaded() const { return FNotLoaded; }
    bool ReloadAllowed() const { return FReloadAllowed; }
    void SetReloadAllowed(bool Value) { FReloadAllowed = Value; }
    bool InternalUpdate() const { return FInternalUpdate; }

    // Completes the set-up of a combo whose form has been built: the drop-down follows the columns,
    // and the combo is in the lazy state with only the current object's row.
    virtual void Loaded();
    // Loads all objects of the controller's class with its search hint.
    void LoadList();
    // Returns to the lazy state (only when ReloadAllowed).
    void ResetList();
    // Makes the drop-down follow the column definitions and options.
    void ApplyColumns();
    // Selects Obj (none when null) and stores it as the controller's current object.
    void SelectObject(TKOVForretningsKlasse *Obj);
    // The edit's text for item Index.
    QString DisplayText(int Index);

    virtual void RowText(TKOVForretningsKlasse *Obj, QString &Text);
    virtual void FillFromList(TKOVObjectList *List);

    void ItemMatched() override;
    void DropDown(TDropDownState State) override;

protected:
    bool event(QEvent *Event) override;
    void KeyDown(int &Key, Qt::KeyboardModifiers Shift) override;

    void StoreValue();
    void AddLoadAttributes(TKOVHint *Hint);
    // The ordering of two objects under a sort key (see FillFromList).
    int CompareRows(TKOVForretningsKlasse *A, TKOVForretningsKlasse *B, const QString &Key, bool Descending);
    QString CellText(TKOVForretningsKlasse *Obj, int Col, const TComboColumn &Column);

private:
    void HandleFieldAction(TMessageEvent *Msg);
    void HandleNotice(int Kind, TKOVForretningsKlasse *Obj);
    // Selects an item as the control's own change, without storing it.
    void SelectInternally(int Index);
    void ShowSelection();
    int IndexOfObject(TKOVForretningsKlasse *Obj) const;
    void ReleaseObjectList();
    void SortObjectList();

    bool FDirty = false;
    QPointer<TKOVRealObjectController> FKOVObjectController;
    QString FKOVLookupObjectProperty;
    bool FKOVPartialLoad = false;
    bool FKOVSorted = true;
    TKOVObjectList *FObjectList = nullptr;
    TOnKOVEditText FOnKOVEditText;
    TOnKOVValidateEvent FOnKOVValidate;
    bool FDetaching = false;
    bool FInternalUpdate = false;
    std::unique_ptr<TKOVComboColumns> FKOVColumns;
    std::unique_ptr<TComboOptions> FKOVOptions;
    bool FKOVAutoLoadAssociations = true;
    TOnKOVCustomText FOnKOVCustomText;
    bool FNotLoaded = false;
    bool FReloadAllowed = false;
};
