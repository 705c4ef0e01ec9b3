#pragma once

// Declares TQ27Edit, TQ27ObjectEdit, TQ27ObjectMemo, TQ27ObjectNumEdit, TQ27ObjectSENumberEdit,
// TQ27ObjectComboBox, TQ27ObjectDateEdit, TQ27ObjectTimeEdit, TQ27ObjectKontoNrEdit,
// TQ27ObjectCheckBox, TQ27ObjectRadioGroup and TQ27ObjectLookupComboBox.
//
// The product's object-bound controls: the framework's in the product's field colour and without
// the standard context menu, with the product's own account-number, SE-number and date rules.

#include <memory>

#include "controls/Q27KontoNrEdit.h"
#include "kovtools/KOVObjectControls.h"
#include "kovtools/KOVObjectLookupComboBox.h"

class TKOVSENumber;
class TQ27KontoNr;

class TQ27Edit : public TKOVEdit
{
    Q_OBJECT

public:
    explicit TQ27Edit(QWidget *Parent = nullptr);
};

class TQ27ObjectEdit : public TKOVObjectEdit
{
    Q_OBJECT

public:
    explicit TQ27ObjectEdit(QWidget *Parent = nullptr);
};

class TQ27ObjectMemo : public TKOVObjectMemo
{
    Q_OBJECT

public:
    explicit TQ27ObjectMemo(QWidget *Parent = nullptr);
};

class TQ27ObjectNumEdit : public TKOVObjectNumEdit
{
    Q_OBJECT

public:
    explicit TQ27ObjectNumEdit(QWidget *Parent = nullptr);
};

// The edit of an SE-number property (a TKOVSENumber), eight digits; an empty edit stores 0.
class TQ27ObjectSENumberEdit : public TKOVObjectNumEdit
{
    Q_OBJECT

public:
    explicit TQ27ObjectSENumberEdit(QWidget *Parent = nullptr);
    ~TQ27ObjectSENumberEdit() override;

    // The edit's own number set to what it holds (0 when empty); raises for an invalid number.
    TKOVSENumber *GetSENumber();

protected:
    // No formatting on leaving: the number is written as typed.
    void DoExit() override;

    void FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj) override;
    void WriteProperty(TKOVForretningsKlasse *Obj) override;

private:
    int EditValue() const;
    TKOVSENumber *PropertyValue(TKOVForretningsKlasse *Obj) const;

    std::unique_ptr<TKOVSENumber> FSENumber;
};

class TQ27ObjectComboBox : public TKOVObjectComboBox
{
    Q_OBJECT

public:
    explicit TQ27ObjectComboBox(QWidget *Parent = nullptr);
};

// Two-digit years, no completion from today; an invalid date keeps the user in the field.
class TQ27ObjectDateEdit : public TKOVObjectDateEdit
{
    Q_OBJECT

public:
    explicit TQ27ObjectDateEdit(QWidget *Parent = nullptr);

    void AutoSkip() override;

protected:
    void DoExit() override;
};

class TQ27ObjectTimeEdit : public TKOVObjectTimeEdit
{
    Q_OBJECT

public:
    explicit TQ27ObjectTimeEdit(QWidget *Parent = nullptr);
};

// The account-number edit bound to a TQ27KontoNr property: edited in the compact form while focused.
class TQ27ObjectKontoNrEdit : public TQ27KontoNrEdit, public TKOVEmbeddedFieldLink
{
    Q_OBJECT
    KOV_FIELD_LINK_PROPERTIES

public:
    explicit TQ27ObjectKontoNrEdit(QWidget *Parent = nullptr);

    // While focused the edit shows the compact form.
    void ShowPropertyValue(TKOVForretningsKlasse *Obj) override;

protected:
    bool event(QEvent *Event) override;
    void Change() override;
    void DoEnter() override;
    void DoExit() override;
    bool FieldReadOnly() const override { return isReadOnly(); }
    // Nothing while account numbers are not validated.
    void UpdateOnExit() override;
};

class TQ27ObjectCheckBox : public TKOVObjectCheckBox
{
    Q_OBJECT

public:
    explicit TQ27ObjectCheckBox(QWidget *Parent = nullptr);
};

class TQ27ObjectRadioGroup : public TKOVObjectRadioGroup
{
    Q_OBJECT

public:
    explicit TQ27ObjectRadioGroup(QWidget *Parent = nullptr);
};

class TQ27ObjectLookupComboBox : public TKOVObjectLookupComboBox
{
    Q_OBJECT

public:
    explicit TQ27ObjectLookupComboBox(QWidget *Parent = nullptr);
};
