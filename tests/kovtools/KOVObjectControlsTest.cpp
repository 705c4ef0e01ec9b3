// The object-bound controls: showing the controller's object, writing back and validating when the
// user leaves or changes a control, errors shown at once or left pending, search fields building a
// hint, and the controller's enabling.

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectControls.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVTime.h"

namespace KOVObjectControlsTest {

// The customer the controls edit. Navn must not be empty, Alder not negative; Alder 99 is refused
// with an error that is not to be shown.
class TBCKunde : public TKOVForretningsKlasse
{
    KOV_CLASS(TBCKunde, TKOVForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    // Each setter goes through SetField under the same name as the property's registration below.
    // The test that changes the customer behind the controls' back depends on such a change
    // reaching every control bound to that name.
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    QString Bemaerkning() const { return FBemaerkning; }
    void SetBemaerkning(const QString &V) { SetField(QStringLiteral("Bemaerkning"), FBemaerkning, V); }
    int Alder() const { return FAlder; }
    void SetAlder(int V) { SetField(QStringLiteral("Alder"), FAlder, V); }
    double Saldo() const { return FSaldo; }
    void SetSaldo(double V) { SetField(QStringLiteral("Saldo"), FSaldo, V); }
    QString Status() const { return FStatus; }
    void SetStatus(const QString &V) { SetField(QStringLiteral("Status"), FStatus, V); }
    int Type() const { return FType; }
    void SetType(int V) { SetField(QStringLiteral("Type"), FType, V); }
    bool Aktiv() const { return FAktiv; }
    void SetAktiv(bool V) { SetField(QStringLiteral("Aktiv"), FAktiv, V); }
    // Oprettet and Tid have no setter. The customer owns the embedded object and hands out a plain
    // pointer, and a caller changes the value inside it, as the fixture does with SetAsInteger.
    // The pointer is valid only as long as the customer.
    TKOVDate *Oprettet() const { return FOprettet.get(); }
    TKOVTime *Tid() const { return FTid.get(); }

    // Properties refused by the next validation, whatever their value.
    QStringList Refuse;

    // The checks run in a fixed order and the first that fails decides the code. With "Navn" in
    // Refuse, an empty Navn gives 104 and not 101. A property without a rule, such as Saldo, is
    // accepted unless Refuse names it.
    bool ValidateProperty(const QString &Name) override
    {
        // Counted before any return, so accepted and refused validations both count. Tests compare
        // the number before and after a step, since it is never reset.
        ++Validations;
        if (Refuse.contains(Name))
            return SetErrorText(Name, 104, QStringLiteral("Afvist"));
        if (Name == QLatin1String("Navn") && FNavn.isEmpty())
            return SetErrorText(Name, 101, QStringLiteral("Navn mangler"));
        if (Name == QLatin1String("Alder") && FAlder < 0)
            return SetErrorText(Name, 102, QStringLiteral("Alder er negativ"));
        // The two quiet refusals, Alder 99 and Type 20. The error is built here by hand so that
        // its show flag can be cleared before SetError gets it. The choice controls are expected
        // to go back to the earlier choice on such an error, with nothing shown.
        if ((Name == QLatin1String("Alder") && FAlder == 99) || (Name == QLatin1String("Type") && FType == 20)) {
            TKOVError *error = TKOVError::CreateCode(Name, 103, QStringLiteral("Stille fejl"));
            error->SetShow(false);
            SetError(error);
            return false;
        }
        return true;
    }
    int Validations = 0;

protected:
    // Protected, so a test can neither put a customer on the stack nor delete one. It is made with
    // CreateNew and ended with TKOVForretningsKlasse::Free.
    ~TBCKunde() override = default;

private:
    QString FNavn;
    QString FBemaerkning;
    int FAlder = 0;
    double FSaldo = 0;
    QString FStatus;
    int FType = 0;
    bool FAktiv = false;
    // The embedded values get the customer and their own property name while the customer is still
    // being constructed. The base and the plain fields above are ready at that point; members
    // declared further down are not.
    std::unique_ptr<TKOVDate> FOprettet = std::make_unique<TKOVDate>(this, QStringLiteral("Oprettet"));
    std::unique_ptr<TKOVTime> FTid = std::make_unique<TKOVTime>(this, QStringLiteral("Tid"));
};

// These names are what the controls bind to, so they must match the strings given to SetField and
// the ones tested in ValidateProperty. Oprettet and Tid are registered without a setter because
// their values change inside the embedded object.
KOV_BEGIN_CLASS(TBCKunde, TKOVForretningsKlasse)
    .Property("Navn", &TBCKunde::Navn, &TBCKunde::SetNavn)
    .Property("Bemaerkning", &TBCKunde::Bemaerkning, &TBCKunde::SetBemaerkning)
    .Property("Alder", &TBCKunde::Alder, &TBCKunde::SetAlder)
    .Property("Saldo", &TBCKunde::Saldo, &TBCKunde::SetSaldo)
    .Property("Status", &TBCKunde::Status, &TBCKunde::SetStatus)
    .Property("Type", &TBCKunde::Type, &TBCKunde::SetType)
    .Property("Aktiv", &TBCKunde::Aktiv, &TBCKunde::SetAktiv)
    .ReadOnly("Oprettet", &TBCKunde::Oprettet)
    .ReadOnly("Tid", &TBCKunde::Tid);
KOV_END_CLASS

// An appointment kept in a store: new ones are not stored yet.
class TBCAftale : public TKOVPersistentForretningsKlasse
{
    KOV_CLASS(TBCAftale, TKOVPersistentForretningsKlasse)

public:
    TKOVDate *Dato() const { return FDato.get(); }

protected:
    ~TBCAftale() override = default;

private:
    std::unique_ptr<TKOVDate> FDato = std::make_unique<TKOVDate>(this, QStringLiteral("Dato"));
};

KOV_BEGIN_CLASS(TBCAftale, TKOVPersistentForretningsKlasse).ReadOnly("Dato", &TBCAftale::Dato);
KOV_END_CLASS

class KOVObjectControlsTest : public ::testing::Test
{
protected:
    // Registered once, before the first fixture is constructed, because the constructor gives the
    // controller its class as the text "TBCKunde".
    static void SetUpTestSuite() { RegisterClass(TBCKunde::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TBCKunde::StaticClass()); }

    // Builds a shown form with ten bound controls between two plain line edits, and a filled
    // customer. The customer is not given to the controller here; a test calls SetObject itself,
    // or leaves the controller empty as the search test does.
    KOVObjectControlsTest()
    {
        auto *layout = new QVBoxLayout(&FForm);
        FBefore = Add(new QLineEdit);
        FController = new TKOVObjectController(&FForm);
        FController->SetKOVClassType(QStringLiteral("TBCKunde"));
        FController->SetKOVEditSession(&FSession);
        FNavn = Bind(new TKOVObjectEdit, "edNavn", "Navn");
        FMemo = Bind(new TKOVObjectMemo, "meBemaerkning", "Bemaerkning");
        FAlder = Bind(new TKOVObjectNumEdit, "neAlder", "Alder");
        FSaldo = Bind(new TKOVObjectNumEdit, "neSaldo", "Saldo");
        // Digits and decimals decide how a number is shown: with two decimals the Saldo of 12.5
        // appears as "12,50", while Alder shows the bare "2".
        FAlder->SetKOVCifre(5);
        FSaldo->SetKOVCifre(8);
        FSaldo->SetKOVDecimaler(2);
        FOprettet = Bind(new TKOVObjectDateEdit, "deOprettet", "Oprettet");
        FTid = Bind(new TKOVObjectTimeEdit, "teTid", "Tid");
        FStatus = new TKOVObjectComboBox;
        // Status has no separate values, so the item's own text is what the customer stores:
        // choosing the second item writes "Passiv".
        FStatus->SetItems({QStringLiteral("Aktiv"), QStringLiteral("Passiv")});
        Bind(FStatus, "cbStatus", "Status");
        FType = new TKOVObjectComboBox;
        FType->SetItems({QStringLiteral("Privat"), QStringLiteral("Erhverv")});
        // The values run parallel to the items and must have the same order and length. With
        // SetUseValues on, "Erhverv" at index 1 stands for 20 in the customer, and Type 10 selects
        // index 0.
        FType->SetValues({QStringLiteral("10"), QStringLiteral("20")});
        FType->SetUseValues(true);
        Bind(FType, "cbType", "Type");
        FAktiv = Bind(new TKOVObjectCheckBox, "chAktiv", "Aktiv");
        FRadio = new TKOVObjectRadioGroup;
        FRadio->SetItems({QStringLiteral("Nul"), QStringLiteral("Et"), QStringLiteral("To")});
        // The radio group shares Alder with the number edit, so one change must show in both.
        // Without custom values the button's index is the value: Alder 2 selects "To".
        Bind(FRadio, "rgAlder", "Alder");
        FAfter = Add(new QLineEdit);
        for (QWidget *w : FWidgets)
            layout->addWidget(w);
        FKunde = CreateNew<TBCKunde>();
        FKunde->SetNavn(QStringLiteral("Anna"));
        FKunde->SetAlder(2);
        FKunde->SetSaldo(12.5);
        FKunde->SetStatus(QStringLiteral("Passiv"));
        FKunde->SetType(10);
        FKunde->SetAktiv(true);
        // Dates and times are plain numbers here: 20240315 is 15 March 2024 and 83000 is 08:30:00,
        // the leading zero being lost.
        FKunde->Oprettet()->SetAsInteger(20240315);
        FKunde->Tid()->SetAsInteger(83000);
        // The form must be visible and its window active before focus moves between the controls
        // as it does for a user, and writing on leaving hangs on those focus changes.
        FForm.show();
        QApplication::setActiveWindow(&FForm);
    }
    ~KOVObjectControlsTest() override
    {
        // The controller lets go of the customer before it is freed. The members are destroyed
        // only after this body, so the controls are still alive here and would otherwise be left
        // showing a freed object.
        FController->SetObject(nullptr);
        TKOVForretningsKlasse::Free(FKunde);
    }

    template<class T>
    T *Add(T *Widget)
    {
        // The form becomes the widget's owner and deletes it; FWidgets only remembers it for the
        // layout and for loops over the controls.
        Widget->setParent(&FForm);
        FWidgets.append(Widget);
        return Widget;
    }
    template<class T>
    T *Bind(T *Control, const char *Name, const char *Property)
    {
        Add(Control);
        Control->setObjectName(QString::fromLatin1(Name));
        // The controller must come before the property, since changing a control's controller
        // empties its property. The object name set above identifies the control in failure
        // messages.
        Control->SetKOVObjectController(FController);
        Control->SetKOVObjectProperty(QString::fromLatin1(Property));
        return Control;
    }

    // Focuses W, types Keys over its text and moves the focus on to the edit after the controls.
    void TypeAndLeave(QWidget *W, const QString &Keys)
    {
        W->setFocus(Qt::TabFocusReason);
        // The text is selected so that the first key replaces it. With empty Keys nothing is typed
        // and the old text stays, which is why tests that blank a field press Backspace
        // themselves.
        if (auto *edit = qobject_cast<QLineEdit *>(W))
            edit->selectAll();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(W))
            memo->selectAll();
        QTest::keyClicks(W, Keys);
        // This move of the focus is the step under test: it makes the control being left write and
        // validate.
        FAfter->setFocus(Qt::TabFocusReason);
    }
    QList<int> ShownCodes() const
    {
        // Codes come in the order the errors were shown, and the list is empty when none were.
        // Errors pending on the form or marked not to be shown do not appear in it.
        QList<int> codes;
        for (const TRecordingSystem::TShown &shown : FScope.System->Errors)
            codes.append(shown.Code);
        return codes;
    }

    // Declared first, so the recording is in place before the form is built and is still there
    // while the form and its controls are destroyed, as members go in reverse order.
    TRecordingSystemScope FScope;
    TKOVForm FForm;
    TKOVEditSession FSession;
    QList<QWidget *> FWidgets;
    QLineEdit *FBefore;
    TKOVObjectController *FController;
    TKOVObjectEdit *FNavn;
    TKOVObjectMemo *FMemo;
    TKOVObjectNumEdit *FAlder;
    TKOVObjectNumEdit *FSaldo;
    TKOVObjectDateEdit *FOprettet;
    TKOVObjectTimeEdit *FTid;
    TKOVObjectComboBox *FStatus;
    TKOVObjectComboBox *FType;
    TKOVObjectCheckBox *FAktiv;
    TKOVObjectRadioGroup *FRadio;
    QLineEdit *FAfter;
    // Owned by the fixture and freed in its destructor. The control pointers above belong to the
    // form instead.
    TBCKunde *FKunde;
};

// A bound field of whole numbers refuses a fraction as it writes: the error is shown, the field shows what
// the object holds, and a zero fraction is the whole number.
TEST_F(KOVObjectControlsTest, AWholeNumberFieldRefusesAFractionAndShowsWhatTheObjectHolds)
{
    FController->SetObject(FKunde);
    // A comma is the decimal sign. "4,5" does not fit the int property, so Alder stays 2 and the
    // edit drops the typed text and shows 2 again, no longer counting as modified.
    TypeAndLeave(FAlder, QStringLiteral("4,5"));
    EXPECT_EQ(FKunde->Alder(), 2);
    EXPECT_EQ(FAlder->text(), QStringLiteral("2"));
    EXPECT_FALSE(FAlder->FieldModified());
    EXPECT_EQ(ShownCodes(), QList<int>{KOVInvalidValueCode::HeleTal});
    // Must be an ASSERT: first() on an empty list is not allowed, so the test has to stop here if
    // nothing was recorded.
    ASSERT_FALSE(FScope.System->Errors.isEmpty());
    EXPECT_EQ(FScope.System->Errors.first().Text, QStringLiteral("Feltet kan kun indeholde hele tal."));

    FScope.System->Errors.clear();
    // "3,00" has decimals, but their value is zero, so it is taken as 3 and shown again without
    // them.
    TypeAndLeave(FAlder, QStringLiteral("3,00"));
    EXPECT_EQ(FKunde->Alder(), 3);
    EXPECT_EQ(FAlder->text(), QStringLiteral("3"));
    EXPECT_TRUE(FScope.System->Errors.isEmpty());
}

TEST_F(KOVObjectControlsTest, ShowsTheCurrentObjectAndFollowsItsChanges)
{
    FController->SetObject(FKunde);
    EXPECT_EQ(FNavn->text(), QStringLiteral("Anna"));
    EXPECT_EQ(FAlder->text(), QStringLiteral("2"));
    EXPECT_EQ(FSaldo->text(), QStringLiteral("12,50"));
    // The date is read through the edit's embedded object, which makes the comparison independent
    // of how the date is written on screen.
    EXPECT_EQ(FOprettet->GetEmbeddedObject()->AsInteger(), 20240315);
    EXPECT_EQ(FTid->Text(), QStringLiteral("0830"));
    EXPECT_EQ(FStatus->ItemIndex(), 1);
    EXPECT_EQ(FType->ItemIndex(), 0);
    EXPECT_TRUE(FAktiv->isChecked());
    EXPECT_EQ(FRadio->ItemIndex(), 2);
    EXPECT_TRUE(FRadio->Button(2)->isChecked());

    // Changes made elsewhere reach the controls; showing is no change of the user's.
    FKunde->SetNavn(QStringLiteral("Anne"));
    // One assignment is checked in two places: the number edit must show "1" and the radio group
    // must move to index 1.
    FKunde->SetAlder(1);
    FKunde->SetType(20);
    FKunde->SetAktiv(false);
    EXPECT_EQ(FNavn->text(), QStringLiteral("Anne"));
    EXPECT_EQ(FAlder->text(), QStringLiteral("1"));
    EXPECT_EQ(FRadio->ItemIndex(), 1);
    EXPECT_EQ(FType->ItemIndex(), 1);
    EXPECT_FALSE(FAktiv->isChecked());
    for (QWidget *w : FWidgets) {
        // The cast finds the bound controls among all widgets. The two plain line edits are no
        // field links, give null and are skipped.
        if (auto *link = dynamic_cast<TKOVFieldLink *>(w)) {
            EXPECT_FALSE(link->FieldModified()) << w->objectName().toStdString();
        }
    }

    // Without an object every control is empty.
    FController->SetObject(nullptr);
    EXPECT_TRUE(FNavn->text().isEmpty());
    EXPECT_TRUE(FAlder->text().isEmpty());
    EXPECT_TRUE(FOprettet->Text().isEmpty());
    EXPECT_TRUE(FTid->Text().isEmpty());
    // An index of -1 means that nothing is selected, for the combo and for the radio group alike.
    EXPECT_EQ(FStatus->ItemIndex(), -1);
    EXPECT_FALSE(FAktiv->isChecked());
    EXPECT_EQ(FRadio->ItemIndex(), -1);
}

TEST_F(KOVObjectControlsTest, LeavingATextControlWritesTheValueAtOnce)
{
    struct TCase
    {
        QWidget *Control;
        QString Keys;
        std::function<QVariant()> Value;
        QVariant Expected;
    };
    // A row holds the keys typed and the value the customer must then hold. The lambdas read the
    // customer when called, after the typing. "01022025" is day, month, year and becomes 20250201;
    // "1245" gets zero seconds and becomes 124500.
    const TCase cases[] = {
        {FNavn, QStringLiteral("Bent"), [this] { return QVariant(FKunde->Navn()); }, QStringLiteral("Bent")},
        {FMemo, QStringLiteral("To linjer"), [this] { return QVariant(FKunde->Bemaerkning()); },
            QStringLiteral("To linjer")},
        {FAlder, QStringLiteral("42"), [this] { return QVariant(FKunde->Alder()); }, 42},
        {FSaldo, QStringLiteral("3,25"), [this] { return QVariant(FKunde->Saldo()); }, 3.25},
        {FOprettet, QStringLiteral("01022025"), [this] { return QVariant(FKunde->Oprettet()->AsInteger()); }, 20250201},
        {FTid, QStringLiteral("1245"), [this] { return QVariant(FKunde->Tid()->AsInteger()); }, 124500},
    };
    FController->SetObject(FKunde);
    for (const TCase &c : cases) {
        // Taken anew for each row because the counter runs on through the whole loop.
        const int validations = FKunde->Validations;
        TypeAndLeave(c.Control, c.Keys);
        EXPECT_EQ(c.Value(), c.Expected) << c.Control->objectName().toStdString();
        // Exactly one validation per leaving. For Alder this also shows that the radio group,
        // which follows the new value, does not write it back.
        EXPECT_EQ(FKunde->Validations, validations + 1) << c.Control->objectName().toStdString();
        EXPECT_FALSE(dynamic_cast<TKOVFieldLink *>(c.Control)->FieldModified());
    }
    EXPECT_TRUE(FScope.System->Errors.isEmpty());
    // The writes ran in the controller's edit session: rolling it back restores the object.
    FSession.Rollback();
    // Rows written one after another all belong to the same session, so a single rollback brings
    // back both "Anna" and 2.
    EXPECT_EQ(FKunde->Navn(), QStringLiteral("Anna"));
    EXPECT_EQ(FKunde->Alder(), 2);

    // Without real-time updating, and for a read-only control, leaving writes nothing.
    FNavn->SetKOVRealTimeUpdating(false);
    // The typed text stays in the edit and stays marked as modified, which tells the controller's
    // later store that there is something to write.
    TypeAndLeave(FNavn, QStringLiteral("Carl"));
    EXPECT_EQ(FKunde->Navn(), QStringLiteral("Anna"));
    EXPECT_TRUE(FNavn->FieldModified());
    // The controller's store writes it.
    EXPECT_TRUE(FController->UpdateObject());
    EXPECT_EQ(FKunde->Navn(), QStringLiteral("Carl"));
    // Alder is 2 again after the rollback. The read-only edit takes no keys, so the 7 never
    // arrives and the field does not become modified.
    FAlder->setReadOnly(true);
    TypeAndLeave(FAlder, QStringLiteral("7"));
    EXPECT_EQ(FKunde->Alder(), 2);
    EXPECT_FALSE(FAlder->FieldModified());
}

TEST_F(KOVObjectControlsTest, ARefusedValueIsShownAtOnceWithItsControl)
{
    FController->SetObject(FKunde);
    FNavn->setFocus();
    FNavn->selectAll();
    // Backspace removes the selected text and leaves Navn empty, the case the customer refuses
    // with 101.
    QTest::keyClick(FNavn, Qt::Key_Backspace);
    FAfter->setFocus(Qt::TabFocusReason);
    // An ASSERT, since the lines below index the first recorded error. Exactly one is required:
    // leaving must not report the same refusal twice.
    ASSERT_EQ(FScope.System->Errors.size(), 1);
    EXPECT_EQ(FScope.System->Errors[0].Code, 101);
    EXPECT_EQ(FScope.System->Errors[0].PropertyName, QStringLiteral("Navn"));
    EXPECT_EQ(FScope.System->Errors[0].Control, FNavn);
    EXPECT_TRUE(FNavn->FieldModified());

    // OnKOVValidate refuses before anything is written; the event's error gets the property name.
    FScope.System->Errors.clear();
    // The handler hands over an error with an empty property name, and the test expects "Alder" to
    // be filled in afterwards. Since 5 is a value the customer itself would accept, code 150 can
    // only come from the handler.
    FAlder->SetOnKOVValidate(
        [](QObject *, TKOVError *&Err) { Err = TKOVError::CreateCode(QString(), 150, QStringLiteral("Nej")); });
    TypeAndLeave(FAlder, QStringLiteral("5"));
    EXPECT_EQ(FKunde->Alder(), 2);
    ASSERT_EQ(ShownCodes(), QList<int>({150}));
    EXPECT_EQ(FScope.System->Errors[0].PropertyName, QStringLiteral("Alder"));
}

TEST_F(KOVObjectControlsTest, AFieldThatFailedTheValidationPassDoesNotWriteAgainOnLeaving)
{
    FController->SetObject(FKunde);
    FNavn->setFocus();
    FNavn->selectAll();
    QTest::keyClick(FNavn, Qt::Key_Backspace);
    // The store validates while the focus is still in the empty edit, and it reports 101 once.
    EXPECT_FALSE(FController->UpdateObject());
    EXPECT_EQ(ShownCodes(), QList<int>({101}));
    // Read after the store has validated, so any further validation on leaving would show as a
    // higher number.
    const int validations = FKunde->Validations;
    FAfter->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FKunde->Validations, validations);
    EXPECT_EQ(ShownCodes(), QList<int>({101}));

    // The next leaving after a new change writes again.
    FNavn->setFocus();
    // The edit is still empty, so the keys need no selection first. Typing counts as a new change,
    // and leaving writes once more.
    QTest::keyClicks(FNavn, QStringLiteral("Dorte"));
    FAfter->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FKunde->Navn(), QStringLiteral("Dorte"));
}

TEST_F(KOVObjectControlsTest, TypedValuesThatCannotBeReadReportTheirCode)
{
    struct TCase
    {
        TKOVEmbeddedEdit *Edit;
        QString Keys;
        int Code;
    };
    // Both inputs have the right number of digits but no meaning: 31 February, and hour 25 with
    // minute 99. They are stopped as unreadable, with a code for the kind of value, and not by the
    // customer's own rules.
    const TCase cases[] = {
        {FOprettet, QStringLiteral("31022025"), KOVInvalidValueCode::Date},
        {FTid, QStringLiteral("2599"), KOVInvalidValueCode::Time},
    };
    FController->SetObject(FKunde);
    for (const TCase &c : cases) {
        FScope.System->Errors.clear();
        TypeAndLeave(c.Edit, c.Keys);
        ASSERT_EQ(ShownCodes(), QList<int>({c.Code})) << c.Edit->objectName().toStdString();
        EXPECT_EQ(FScope.System->Errors[0].PropertyName, dynamic_cast<TKOVFieldLink *>(c.Edit)->KOVObjectProperty());
        EXPECT_EQ(FScope.System->Errors[0].Control, c.Edit);
    }
    // The text that could not be read never reached the customer, which still holds the values
    // from the fixture.
    EXPECT_EQ(FKunde->Oprettet()->AsInteger(), 20240315);
    EXPECT_EQ(FKunde->Tid()->AsInteger(), 83000);

    // The validation pass reports the date and the controller's store lets the failure out.
    FScope.System->Errors.clear();
    // The edits still contain the unreadable texts from the loop, so the validation pass finds
    // them again without new typing.
    EXPECT_FALSE(FController->UpdateObject());
    EXPECT_TRUE(ShownCodes().contains(KOVInvalidValueCode::Date));
    // Without a validation pass in front, the same text makes the write itself fail, and the
    // caller gets the exception instead of false.
    EXPECT_THROW(FController->UpdateObjectNoValidate(), EKOVInvalidValue);
}

TEST_F(KOVObjectControlsTest, AnEmbeddedEditNeedsATypedValueProperty)
{
    // A local control: it is destroyed at the end of the test, before the form, and takes itself
    // out of its parent. It is not in FWidgets.
    TKOVObjectEmbeddedEdit edit(&FForm);
    edit.setObjectName(QStringLiteral("eeNavn"));
    edit.SetKOVObjectController(FController);
    edit.SetKOVObjectProperty(QStringLiteral("Navn"));
    // Binding to the text property Navn is accepted above; the mismatch comes out when an object
    // is shown. A try block is used because the message, with the control's name in it, is
    // compared too.
    try {
        FController->SetObject(FKunde);
        FAIL() << "no exception";
    } catch (const EKOVFrameworkError &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Property not expected type (TKOVEmbeddedClass) for field eeNavn"));
    }
}

TEST_F(KOVObjectControlsTest, BindingSettersAndTheEditsFromTheirProperties)
{
    EXPECT_EQ(FAlder->KOVDataType(), TKOVNumEdit::NT_Integer);
    EXPECT_EQ(FSaldo->KOVDataType(), TKOVNumEdit::NT_Double);
    // The number type follows the bound property: int gives NT_Integer and double gives NT_Double,
    // also when an edit is bound anew.
    FAlder->SetKOVObjectProperty(QStringLiteral("Saldo"));
    EXPECT_EQ(FAlder->KOVDataType(), TKOVNumEdit::NT_Double);

    // An empty number search field reads 0.
    FAlder->SetKOVSearchField(true);
    FAlder->clear();
    EXPECT_EQ(FAlder->GetKOVValue(), 0);

    // The time edit widens for the seconds; its designed widths are its least.
    const int udenSekunder = FTid->sizeHint().width();
    EXPECT_GE(udenSekunder, 35);
    FTid->SetKOVIncludeSeconds(true);
    EXPECT_GE(FTid->sizeHint().width(), 50);
    EXPECT_GT(FTid->sizeHint().width(), udenSekunder);

    // Another controller: the property goes, the control leaves the old controller's fields.
    TKOVObjectController other(&FForm);
    // Moving the control takes it out of one controller's list and into the other's, so it never
    // stands in both. Setting null afterwards removes it again before the local controller is
    // destroyed.
    FNavn->SetKOVObjectController(&other);
    EXPECT_TRUE(FNavn->KOVObjectProperty().isEmpty());
    EXPECT_FALSE(FController->Fields().contains(FNavn));
    EXPECT_TRUE(other.Fields().contains(FNavn));
    FNavn->SetKOVObjectController(nullptr);
    EXPECT_FALSE(other.Fields().contains(FNavn));
}

TEST_F(KOVObjectControlsTest, AnEditableComboKeepsATextThatIsNoItem)
{
    FStatus->SetStyle(csIncSearchEdit);
    FController->SetObject(FKunde);
    // "Hvilende" matches no item. In this style the text is kept although the index is -1.
    FKunde->SetStatus(QStringLiteral("Hvilende"));
    EXPECT_EQ(FStatus->text(), QStringLiteral("Hvilende"));
    EXPECT_EQ(FStatus->ItemIndex(), -1);
    FStatus->setFocus();
    FStatus->selectAll();
    // The typed "Pas" is completed to the item "Passiv", and the customer has the full text while
    // the combo still has the focus.
    QTest::keyClicks(FStatus, QStringLiteral("Pas"));
    EXPECT_EQ(FKunde->Status(), QStringLiteral("Passiv"));
    // The extra letter makes a text that matches no item. It is stored as it stands, so the
    // customer is compared with the combo's text and not with a literal.
    QTest::keyClicks(FStatus, QStringLiteral("x"));
    EXPECT_EQ(FStatus->ItemIndex(), -1);
    EXPECT_EQ(FKunde->Status(), FStatus->text());
}

TEST_F(KOVObjectControlsTest, TheComboBoxWritesOnEveryChange)
{
    FController->SetObject(FKunde);
    FStatus->setFocus();
    // No focus change follows: "Ak" is completed to "Aktiv" and written by the change itself,
    // unlike in the text edits.
    QTest::keyClicks(FStatus, QStringLiteral("Ak"));
    EXPECT_EQ(FKunde->Status(), QStringLiteral("Aktiv"));
    FType->setFocus();
    QTest::keyClicks(FType, QStringLiteral("E"));
    // Erhverv is 20, which the object refuses without showing: the combo returns to Privat.
    EXPECT_EQ(FType->ItemIndex(), 0);
    EXPECT_TRUE(FScope.System->Errors.isEmpty());
    EXPECT_FALSE(FForm.HasPendingError());

    // Delete clears the selection: what a blank stores depends on the property and the flag.
    struct TCase
    {
        TKOVObjectComboBox *Combo;
        bool UndefinedForBlank;
        std::function<QVariant()> Value;
        QVariant Expected;
    };
    // In the whole-number property a blank becomes -2147483647 with the flag and -1 without it. In
    // the text property it becomes an empty text.
    const TCase cases[] = {
        {FType, true, [this] { return QVariant(FKunde->Type()); }, -2147483647},
        {FType, false, [this] { return QVariant(FKunde->Type()); }, -1},
        {FStatus, false, [this] { return QVariant(FKunde->Status()); }, QString()},
    };
    for (const TCase &c : cases) {
        // Both properties are set back for each row, because the row before has blanked one of
        // them and Delete needs a selection to clear.
        FKunde->SetType(10);
        FKunde->SetStatus(QStringLiteral("Aktiv"));
        c.Combo->SetKOVUndefinedForBlank(c.UndefinedForBlank);
        c.Combo->setFocus();
        QTest::keyClick(c.Combo, Qt::Key_Delete);
        EXPECT_EQ(c.Combo->ItemIndex(), -1);
        EXPECT_EQ(c.Value(), c.Expected) << c.Combo->objectName().toStdString();
    }

    // A refusal to be shown waits on the form, and the combo keeps the choice.
    FKunde->Refuse = {QStringLiteral("Status")};
    // Status is refused with 104, an error that is to be shown. It then waits on the form instead
    // of reaching the recorder, and index 1, "Passiv", stays selected.
    FStatus->setFocus();
    QTest::keyClicks(FStatus, QStringLiteral("P"));
    EXPECT_EQ(FStatus->ItemIndex(), 1);
    EXPECT_TRUE(FForm.HasPendingError());
    EXPECT_TRUE(FScope.System->Errors.isEmpty());
}

TEST_F(KOVObjectControlsTest, TheCheckBoxWritesOnEveryClickAndTogglesBackWhenRefused)
{
    FController->SetObject(FKunde);
    // Aktiv starts as true, so the first click clears the box and writes false. FieldModified is
    // false straight after, as nothing is left to store.
    FAktiv->click();
    EXPECT_FALSE(FKunde->Aktiv());
    EXPECT_FALSE(FAktiv->FieldModified());

    FKunde->Refuse = {QStringLiteral("Aktiv")};
    // The click checks the box, the customer refuses, and the box goes back to unchecked. The
    // error waits on the form, as with the combo.
    FAktiv->click();
    EXPECT_FALSE(FAktiv->isChecked());
    EXPECT_TRUE(FForm.HasPendingError());
    EXPECT_TRUE(FScope.System->Errors.isEmpty());
    FKunde->Refuse.clear();

    // With texts in place of the Boolean: only the exact checked text shows checked.
    TKOVCheckValues values;
    values.SetBooleanValues(false);
    values.SetCheckedValue(QStringLiteral("J"));
    values.SetUncheckedValue(QStringLiteral("N"));
    FAktiv->SetKOVValues(values);
    // Status is "Passiv" at this point, which is not "J", so the box is unchecked. That is why the
    // first click below gives "J" and the second "N".
    FAktiv->SetKOVObjectProperty(QStringLiteral("Status"));
    FAktiv->click();
    EXPECT_EQ(FKunde->Status(), QStringLiteral("J"));
    FAktiv->click();
    EXPECT_EQ(FKunde->Status(), QStringLiteral("N"));
    FKunde->SetStatus(QStringLiteral("j"));
    EXPECT_FALSE(FAktiv->isChecked());
    FKunde->SetStatus(QStringLiteral("J"));
    EXPECT_TRUE(FAktiv->isChecked());
}

TEST_F(KOVObjectControlsTest, TheRadioGroupWritesOnEveryClick)
{
    FController->SetObject(FKunde);
    FRadio->Button(0)->click();
    EXPECT_EQ(FKunde->Alder(), 0);

    // A refusal to be shown is shown at once; the button stays.
    FKunde->Refuse = {QStringLiteral("Alder")};
    // Here the error reaches the recorder at once, while the combo and the check box leave theirs
    // pending on the form.
    FRadio->Button(1)->click();
    EXPECT_EQ(ShownCodes(), QList<int>({104}));
    EXPECT_EQ(FRadio->ItemIndex(), 1);
    FKunde->Refuse.clear();

    // Custom values; one the object refuses without showing returns to the button before.
    TKOVRadioValues values;
    values.SetStandardValues(false);
    // Custom values replace the index: the buttons now stand for 5, 99 and 7, so button 2 writes 7
    // and button 1 tries the 99 that the customer refuses quietly.
    values.SetCustomValues({QStringLiteral("5"), QStringLiteral("99"), QStringLiteral("7")});
    FRadio->SetKOVValues(values);
    FRadio->Button(2)->click();
    EXPECT_EQ(FKunde->Alder(), 7);
    FRadio->Button(1)->click();
    EXPECT_EQ(FRadio->ItemIndex(), 2);
    EXPECT_TRUE(FRadio->Button(2)->isChecked());
    EXPECT_EQ(FKunde->Alder(), 7);
    // The recorder was not cleared, so a list with only the earlier 104 shows that the quiet
    // refusal added nothing.
    EXPECT_EQ(ShownCodes(), QList<int>({104}));
}

TEST_F(KOVObjectControlsTest, TheControllerEnablesAndDisablesEveryControl)
{
    FController->SetObject(FKunde);
    FController->DisableFields();
    for (QWidget *w : FWidgets) {
        // Only field links are the controller's to disable; the two plain line edits are left out.
        // They can take part in the loop after EnableFields because they were enabled all along.
        if (dynamic_cast<TKOVFieldLink *>(w)) {
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        }
    }
    FController->EnableFields();
    for (QWidget *w : FWidgets)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(KOVObjectControlsTest, SearchFieldsBuildAndFillTheHint)
{
    // No object is set in this test. As search fields the controls hold conditions to look for,
    // not the values of a customer.
    for (QWidget *w : FWidgets) {
        if (auto *link = dynamic_cast<TKOVFieldLink *>(w))
            link->SetKOVSearchField(true);
    }
    FNavn->SetKOVSearchCaseSensitive(false);
    FNavn->setText(QStringLiteral("An*"));
    FSaldo->setText(QStringLiteral("12,5"));
    FType->SetItemIndex(1);
    FAktiv->setChecked(true);
    FRadio->SetItemIndex(1);
    // Empty: the number edit adds nothing.
    FAlder->clear();

    TKOVHint *hint = nullptr;
    // The hint goes in as null and comes back pointing at a new one, so the call must be able to
    // change the pointer. With true the controls are read into the hint, with false they are
    // filled from it.
    ASSERT_EQ(FController->BuildSearchHint(hint, true), nullptr);
    ASSERT_NE(hint, nullptr);
    // The caller owns the hint that was made. Taking it over here frees it also when an ASSERT
    // below ends the test.
    const std::unique_ptr<TKOVHint> owned(hint);
    struct TCase
    {
        const char *Property;
        QVariant Value;
        TCompareTypes CompareType;
    };
    const TCase cases[] = {
        {"Navn", QStringLiteral("An*"), ctLike},
        {"Saldo", 12.5, ctEqual},
        {"Type", QStringLiteral("20"), ctEqual},
        {"Aktiv", 1, ctEqual},
    };
    for (const TCase &c : cases) {
        // The star makes "An*" a ctLike condition, while the others compare with ctEqual. Type
        // gives its value "20" and not its index 1, and the checked box gives 1.
        const TKOVPropertySearchNode *condition = hint->FindCondition(QString::fromLatin1(c.Property));
        ASSERT_NE(condition, nullptr) << c.Property;
        EXPECT_TRUE(VarEquals(condition->Value(), c.Value)) << c.Property;
        EXPECT_EQ(condition->CompareType(), c.CompareType) << c.Property;
    }
    EXPECT_FALSE(hint->FindCondition(QStringLiteral("Navn"))->CaseSensitive());
    // Nothing is selected in the Status combo, so it adds no condition at all, not one for an
    // empty text.
    EXPECT_FALSE(hint->FindCondition(QStringLiteral("Status")));
    // The radio group's condition is the one on Alder: the empty number edit added none.
    const TKOVPropertySearchNode *alder = hint->FindCondition(QStringLiteral("Alder"));
    ASSERT_NE(alder, nullptr);
    EXPECT_TRUE(VarEquals(alder->Value(), 1));

    // Filling from a hint shows the edit's condition and clears the rest.
    const std::unique_ptr<TKOVHint> fill(new TKOVHint(TBCKunde::StaticClass()));
    fill->AddCondition(QStringLiteral("Navn"), QStringLiteral("Bo"), ctLike);
    TKOVHint *given = fill.get();
    // Only Navn has a condition. The other controls lose what was set earlier in the test, so old
    // search values cannot mix with the new ones.
    FController->BuildSearchHint(given, false);
    EXPECT_EQ(FNavn->text(), QStringLiteral("Bo"));
    EXPECT_TRUE(FSaldo->text().isEmpty());
    EXPECT_EQ(FType->ItemIndex(), -1);
    EXPECT_FALSE(FAktiv->isChecked());
    EXPECT_EQ(FRadio->ItemIndex(), -1);
}

TEST_F(KOVObjectControlsTest, ANewObjectsDateStartsFromTheDefaultValues)
{
    // Only this test needs the class, so it is registered here. The guard below is declared before
    // everything else and therefore runs last, when the appointment has been freed.
    RegisterClass(TBCAftale::StaticClass());
    const auto unregister = qScopeGuard([] { UnRegisterClass(TBCAftale::StaticClass()); });
    TKOVObjectController controller(&FForm);
    controller.SetKOVClassType(QStringLiteral("TBCAftale"));
    TKOVObjectDateEdit edit(&FForm);
    edit.SetKOVObjectController(&controller);
    edit.SetKOVObjectProperty(QStringLiteral("Dato"));
    TDateDefaultValues defaults;
    // Day and year are given and the month is not, so the edit shows "01-__-2025", with blanks
    // only where there is no default.
    defaults.SetDay(QStringLiteral("01"));
    defaults.SetYear(QStringLiteral("2025"));
    edit.SetKOVDefaultValues(&defaults);
    edit.show();

    auto *aftale = CreateNew<TBCAftale>();
    // Runs before the edit and the controller are destroyed, and also if the test ends early. The
    // controller lets go of the appointment before it is freed.
    const auto release = qScopeGuard([&controller, aftale] {
        controller.SetObject(nullptr);
        TKOVForretningsKlasse::Free(aftale);
    });
    controller.SetObject(aftale);
    EXPECT_EQ(edit.EditText(), QStringLiteral("01-__-2025"));
    EXPECT_FALSE(edit.FieldModified());
    // Entering puts the caret at the first blank.
    edit.setFocus(Qt::TabFocusReason);
    // Position 3 comes after "01-" and is the first of the two month blanks.
    EXPECT_EQ(edit.cursorPosition(), 3);

    // A stored object shows its date as it is.
    controller.SetObject(nullptr);
    // Stored is set while the controller shows nothing, so the next SetObject meets a stored
    // object. Its date was never set, and the edit must stay empty instead of taking the defaults.
    aftale->SetStored(true);
    controller.SetObject(aftale);
    EXPECT_TRUE(edit.Text().isEmpty());
}

} // namespace KOVObjectControlsTest
