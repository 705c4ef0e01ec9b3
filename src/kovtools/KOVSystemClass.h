#pragma once

// Declares TKOVSystemKlasse, TKOVMessageBoxRequest and the form-class records (TKOVFormClass and kin).
//
// Base of the application's one system object, reached through SystemObject(): error texts and the
// error display (message boxes, focusing the control that shows an erroneous property), text
// translation, the server keep-alive, the database connection per alias and the class-to-form
// registry.

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "kovtools/KOVDBForretningsKlasse.h"

class EKOVException;
struct QMetaObject;
class QObject;
class QWidget;
class TDatabase;
class TKOVError;
class TKOVHint;
class TKOVObjectList;

// Message-box flags and button ids as the callers compare them.
namespace KOVMessageBox {
constexpr int MB_OK = 0x0;
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_ABORTRETRYIGNORE = 0x2;
constexpr int MB_YESNOCANCEL = 0x3;
constexpr int MB_YESNO = 0x4;
constexpr int MB_RETRYCANCEL = 0x5;
constexpr int MB_ICONHAND = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONEXCLAMATION = 0x30;
constexpr int MB_ICONASTERISK = 0x40;
constexpr int MB_DEFBUTTON2 = 0x100;
constexpr int MB_DEFBUTTON3 = 0x200;
constexpr int MB_TASKMODAL = 0x2000;
constexpr int MB_TOPMOST = 0x40000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
} // namespace KOVMessageBox

// One message box as the framework asks for it.
struct TKOVMessageBoxRequest
{
    QString Text;
    QString Caption;
    int Flags = 0;
    // Set for the details box: Text is the message, Details what its "Detaljer" button shows.
    bool HasDetails = false;
    QString Details;
};

// Every message box of the framework goes through this hook when one is set, so that tests can
// answer boxes without a screen. An empty hook restores the real boxes.
using TKOVMessageBoxHook = std::function<int(const TKOVMessageBoxRequest &)>;
void SetMessageBoxHook(TKOVMessageBoxHook Hook);

// A modal message box without owner: Text with Caption, buttons, icon and default button from Flags.
// Answers the id of the button pressed (IDCANCEL when the box is closed otherwise).
int ShowKOVMessageBox(const QString &Text, const QString &Caption, int Flags);
// The details box: Message with an "OK" and a "Detaljer" button; "Detaljer" shows Details in a warning
// box with the same caption. Answers IDOK when closed with "OK", else IDCANCEL.
int ShowKOVMessagingBox(const QString &Caption, const QString &Message, const QString &Details);

// What a failure tells the user: its message, or, for a failure that carries only an error code, the
// system object's text of that code (never empty).
QString FailureText(const std::exception &E);

// Form classes of the class-to-form registry. A form is recognised by its exact class.
class TKOVFormClass
{
public:
    virtual ~TKOVFormClass() = default;
    virtual const QMetaObject *FormMetaObject() const = 0;
    bool IsFormOf(const QObject *Form) const;
};

// The form that edits one business object: made with its owner and the object's id.
class TKOVObjectFormClass : public TKOVFormClass
{
public:
    virtual QWidget *CreateForm(QWidget *Owner, const QString &ObjectID) const = 0;
    // The business object the form shows as its main object.
    virtual TKOVForretningsKlasse *FormObject(QWidget *Form) const = 0;
};

// The list form of a class: made with its owner and a second argument passed as null.
class TKOVObjectListFormClass : public TKOVFormClass
{
public:
    virtual QWidget *CreateForm(QWidget *Owner, QObject *Arg) const = 0;
    virtual void SetHint(QWidget *Form, TKOVHint *Hint) const = 0;
    virtual void SetList(QWidget *Form, TKOVObjectList *List, TKOVHint *Hint) const = 0;
};

using TKOVObjectFormMetaClass = const TKOVObjectFormClass *;
using TKOVObjectListFormMetaClass = const TKOVObjectListFormClass *;

// Registry records for a form class F with the constructor F(QWidget *, const QString &) and the
// getter GetKOVObject().
template<class F>
class TKOVObjectFormClassOf final : public TKOVObjectFormClass
{
public:
    const QMetaObject *FormMetaObject() const override { return &F::staticMetaObject; }
    QWidget *CreateForm(QWidget *Owner, const QString &ObjectID) const override { return new F(Owner, ObjectID); }
    TKOVForretningsKlasse *FormObject(QWidget *Form) const override { return static_cast<F *>(Form)->GetKOVObject(); }
};

// ... and for a list form F with F(QWidget *, QObject *), SetHint(TKOVHint *) and SetList(TKOVObjectList *, TKOVHint
// *).
template<class F>
class TKOVObjectListFormClassOf final : public TKOVObjectListFormClass
{
public:
    const QMetaObject *FormMetaObject() const override { return &F::staticMetaObject; }
    QWidget *CreateForm(QWidget *Owner, QObject *Arg) const override { return new F(Owner, Arg); }
    void SetHint(QWidget *Form, TKOVHint *Hint) const override { static_cast<F *>(Form)->SetHint(Hint); }
    void SetList(QWidget *Form, TKOVObjectList *List, TKOVHint *Hint) const override
    {
        static_cast<F *>(Form)->SetList(List, Hint);
    }
};

// Enters the forms of a business-object class (and, through the lookup's walk up the class tree, of
// its subclasses) in the class-to-form registry; either may be null. The registry keeps the pointers.
void RegisterFormClasses(
    const QString &ClassName, TKOVObjectFormMetaClass ObjectForm, TKOVObjectListFormMetaClass ListForm);

// The control bound to PropertyName of Obj on an object form, asked of the form's first object
// controller that shows Obj; null when Form is no object form or nothing is bound. The object-form
// unit installs it; without it FocusError finds no control.
using TKOVBoundControlFinder
    = std::function<QWidget *(QWidget *Form, TKOVForretningsKlasse *Obj, const QString &PropertyName)>;
void SetBoundControlFinder(TKOVBoundControlFinder Finder);

// The caption of a property as the erroneous class gives it; the bare name without a class. The
// error display and the error panel word errors alike.
QString PropertyCaption(const TKOVClass *Class, const QString &PropertyName);

class TKOVSystemKlasse : public TKOVDBForretningsKlasse
{
    KOV_CLASS(TKOVSystemKlasse, TKOVDBForretningsKlasse)

public:
    TKOVSystemKlasse();

    // Published
    QString UserName() const { return FUserName; }
    void SetUserName(const QString &Value) { FUserName = Value; }
    bool UndefinedValues() const { return FUndefinedValues; }
    void SetUndefinedValues(bool Value) { FUndefinedValues = Value; }

    // The log-on password, put into new database connections. Deliberately not a published property:
    // it is never read or written by name, copied with the properties or written to a log.
    const QString &PassWord() const { return FPassWord; }
    void SetPassWord(const QString &Value);

    // Shows the error's Text with its Title and Style (Style 0 becomes 48 in the error); a Text with
    // "|" opens the details box. Answers the button id.
    virtual int ShowMessageBox(TKOVError *Error);
    virtual void GetUserName(const QString &AliasName, QString &Value);
    virtual void GetPassWord(const QString &AliasName, QString &Value);
    // The connection of the alias, connected on first use.
    virtual TDatabase *OpenAliasDatabase(const QString &AliasName, const QString &DatabaseName);
    // The cached connection of the alias (and database name when given); a new one is made, cached
    // and, with Connect, opened. A failing connect raises the database layer's exception; the
    // connection stays cached, unconnected.
    virtual TDatabase *GetAliasDatabase(const QString &AliasName, const QString &DatabaseName, bool Connect);
    // Fills an empty Title ("Fejl") and an empty Text from the framework's codes.
    virtual void GetErrorText(TKOVError *Error);
    // Shows an error with the control bound to its property on an object form focused.
    virtual int FocusError(QWidget *Form, TKOVError *Error);
    virtual int FocusError(QWidget *Form, const EKOVException &E);
    virtual int FocusError(QWidget *Form, QObject *Sender, const EKOVException &E);
    virtual int FocusError(QWidget *Form, TKOVForretningsKlasse *Obj);
    // Reports an error to the user: a negative code does nothing; otherwise Control is focused and,
    // with the error's Show flag, the error text is shown. Answers the button id or 0. The caller
    // keeps the error.
    virtual int ShowError(TKOVError *Error, QWidget *Control);
    // Every built-in text passes through here so that a subclass can translate it.
    virtual QString TranslateText(const QString &Text) const;
    // Sends the server the keep-alive notice when due; answers the tick of the last notice.
    virtual quint32 KeepAlive(quint32 LastTick) = 0;

    // Activates the tab pages that hold Control and focuses it when it can take the focus.
    void FocusControl(QWidget *Control);

    // Class-to-form registry
    QWidget *ShowObjectForm(TKOVForretningsKlasse *Obj, TKOVObjectFormMetaClass FormClass);
    QWidget *ShowListForm(const QString &ClassName, TKOVHint *Hint, TKOVObjectListFormMetaClass ListFormClass);
    QWidget *ShowListFormWithList(
        const QString &ClassName, TKOVObjectList *List, TKOVObjectListFormMetaClass ListFormClass, TKOVHint *Hint);
    TKOVObjectFormMetaClass GetObjectFormClass(const QString &ClassName) const;
    TKOVObjectListFormMetaClass GetListFormClass(const QString &ClassName) const;

    // The cached connections in creation order.
    int DatabaseCount() const { return int(FDatabases.size()); }

protected:
    ~TKOVSystemKlasse() override;

private:
    QString FUserName;
    QString FPassWord;
    std::vector<std::unique_ptr<TDatabase>> FDatabases;
    bool FUndefinedValues = true;
};

// The one system object of the program; null until the program main stores it and after the main
// window has freed it.
TKOVSystemKlasse *SystemObject();
void SetSystemObject(TKOVSystemKlasse *Obj);
