// The object select box: entry type from the lookup property, showing the controller's object,
// resolving a typed value on leaving (one match, several, none), the list form, auto-skip and the
// field actions.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectSelectBox.h"

namespace KOVObjectSelectBoxTest {

// Customers of the select-box tests.
class TOSKunde : public TKOVForretningsKlasse
{
    KOV_CLASS(TOSKunde, TKOVForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    // Passes the property's name along with the field. The display test relies on such a write
    // reaching the text of a box that already shows the customer, with no new SetObject.
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    int Nummer() const { return FNummer; }
    void SetNummer(int V) { SetField(QStringLiteral("Nummer"), FNummer, V); }
    double Saldo() const { return FSaldo; }
    void SetSaldo(double V) { SetField(QStringLiteral("Saldo"), FSaldo, V); }
    TKOVDate *Oprettet() const { return FOprettet.get(); }
    // Copies the value into the customer's own date and does not keep the pointer, so a caller may
    // pass a local variable, as the date search test does.
    void SetOprettet(TKOVDate *V) { FOprettet->Assign(V); }

    // A customer whose completion from the store fails.
    bool Broken = false;
    // While Broken is set, any property read by name throws, whichever name is asked. Otherwise
    // the inherited lookup answers.
    QVariant GetPropertyByName(const QString &Name) override
    {
        if (Broken)
            throw EKOVPartialLoadException(QStringLiteral("TOSKunde: vanished"));
        return TKOVForretningsKlasse::GetPropertyByName(Name);
    }
    // Has to follow Broken together with GetPropertyByName. The plain getters never throw, so a
    // reader that took the declared getter instead of asking by name would miss the simulated
    // failure.
    bool ReadsPropertiesAsDeclared() const override { return !Broken; }

protected:
    // Protected, so a test cannot delete a customer or place one on the stack. The fixture gives
    // its customers back through Free.
    ~TOSKunde() override = default;

private:
    QString FNavn;
    int FNummer = 0;
    double FSaldo = 0;
    std::unique_ptr<TKOVDate> FOprettet = std::make_unique<TKOVDate>(this, QStringLiteral("Oprettet"));
};

// These names are the strings the tests pass as lookup property, and the getters' types (QString,
// int, double, TKOVDate pointer) are what the entry type test expects the box to tell apart.
KOV_BEGIN_CLASS(TOSKunde, TKOVForretningsKlasse)
    .Property("Navn", &TOSKunde::Navn, &TOSKunde::SetNavn)
    .Property("Nummer", &TOSKunde::Nummer, &TOSKunde::SetNummer)
    .Property("Saldo", &TOSKunde::Saldo, &TOSKunde::SetSaldo)
    .Property("Oprettet", &TOSKunde::Oprettet, &TOSKunde::SetOprettet);
KOV_END_CLASS

// The customers' list form: records what it was given and hands the user's choice to its box.
class TOSKundeListe : public QWidget, public IKOVSelectBoxListForm
{
    Q_OBJECT
    Q_INTERFACES(IKOVSelectBoxListForm)

public:
    TOSKundeListe(QWidget *Owner, QObject *)
        : QWidget(Owner)
    {
        // close() thereby also destroys the form, but through a deferred delete: the object lives
        // on, hidden, until that event is delivered.
        setAttribute(Qt::WA_DeleteOnClose);
        ++Created;
    }

    // Keeps the hint's text and not the pointer, so a test can inspect the search afterwards
    // whatever has become of the hint. An empty Hints means that the form was opened without a
    // search.
    void SetHint(TKOVHint *Hint) { Hints.append(Hint->AsString()); }
    // Replaces the names of an earlier list, so Names describes the latest call. The cast holds
    // because the form is registered for TOSKunde alone.
    void SetList(TKOVObjectList *List, TKOVHint *)
    {
        Names.clear();
        for (int i = 0; i < List->Count(); ++i)
            Names.append(static_cast<TOSKunde *>(List->Objects(i))->Navn());
    }

    TKOVObjectSelectBox *SelectBox() const override { return FBox; }
    void SetSelectBox(TKOVObjectSelectBox *Box) override { FBox = Box; }
    bool CloseAfterChoice() const override { return FCloseAfterChoice; }
    void SetCloseAfterChoice(bool Value) override { FCloseAfterChoice = Value; }

    // The user picks Obj.
    void Choose(TKOVForretningsKlasse *Obj)
    {
        // SetSelectBox must have been called before this, since the choice goes straight to the
        // box. The box gets the object before the form starts to close.
        FBox->SetObjectValue(Obj);
        if (FCloseAfterChoice)
            close();
    }

    QStringList Hints;
    QStringList Names;
    // Counts constructions over the whole process. The fixture's constructor sets it back to 0, so
    // a test sees its own forms.
    static inline int Created = 0;

private:
    // Becomes null by itself if the box is destroyed while the form is still alive.
    QPointer<TKOVObjectSelectBox> FBox;
    bool FCloseAfterChoice = false;
};

// Lives at namespace scope because its address is handed to the registration, which outlasts the
// function that makes it.
const TKOVObjectListFormClassOf<TOSKundeListe> KundeListForm;

// Finds a form by type among the top-level widgets. The visibility check matters: a form that has
// been closed but still awaits its deferred delete is in that list too and must not count as open.
TOSKundeListe *OpenListForm()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TOSKundeListe *>(w); form && form->isVisible())
            return form;
    }
    return nullptr;
}

class KOVObjectSelectBoxTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        RegisterClass(TOSKunde::StaticClass());
        RegisterFormClasses(QStringLiteral("TOSKunde"), nullptr, &KundeListForm);
    }
    static void TearDownTestSuite() { UnRegisterClass(TOSKunde::StaticClass()); }

    KOVObjectSelectBoxTest()
    {
        FForm.resize(400, 160);
        // Qt's default tab order is the order of creation. FBefore, the box and FAfter are
        // therefore created in this sequence, which lets Enter() tab into the box and lets a
        // leaving Tab land on FAfter.
        FBefore = new QLineEdit(&FForm);
        FController = new TKOVObjectController(&FForm);
        FController->SetKOVClassType(QStringLiteral("TOSKunde"));
        // The screen's hint: search the customers in memory.
        FController->SetOnKOVEditHint([](QObject *, TKOVHint *&Hint) {
            if (Hint)
                Hint->SetIncludeMemObjects(true);
        });
        // The controller and the box write to the same FEvents list, so a test can compare the
        // order of events across the two objects as well as their number.
        FController->SetOnKOVChange([this](QObject *) { FEvents.append(QStringLiteral("change")); });
        FBox = new TKOVObjectSelectBox(&FForm);
        FBox->setObjectName(QStringLiteral("sbKunde"));
        FBox->move(0, 40);
        FBox->SetKOVObjectController(FController);
        FBox->SetKOVLookupObjectProperty(QStringLiteral("Navn"));
        FBox->SetOnExit([this](QObject *) { FEvents.append(QStringLiteral("exit")); });
        FBox->SetOnKOVNoObjectMatch([this](QObject *) { FEvents.append(QStringLiteral("nomatch")); });
        FAfter = new QLineEdit(&FForm);
        FAfter->setObjectName(QStringLiteral("edAfter"));
        FAfter->move(0, 80);
        for (const char *navn : {"Anna", "Bent", "Berit"})
            NewKunde(QString::fromLatin1(navn));
        FForm.show();
        // A widget gets the keyboard focus only in the active window, and nearly every test here
        // checks focus or depends on a focus change.
        QApplication::setActiveWindow(&FForm);
        TOSKundeListe::Created = 0;
    }
    ~KOVObjectSelectBoxTest() override
    {
        // Teardown runs from the users to the used: list forms that may still point at the box,
        // then the box, then the controller's hold on its object, and last the customers. A form
        // that a test left open is also deleted here.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TOSKundeListe *>(w))
                delete w;
        }
        delete FBox;
        // The controller must let go of its customer before the loop below frees it. The
        // controller itself goes later, with FForm.
        FController->SetObject(nullptr);
        for (TKOVForretningsKlasse *obj : FKunder)
            TKOVForretningsKlasse::Free(obj);
    }

    TOSKunde *NewKunde(const QString &Navn)
    {
        auto *k = CreateNew<TOSKunde>();
        k->SetNavn(Navn);
        // Both values come from the size before the push: Anna gets number 1 and balance 0, Bent 2
        // and 100.5, Berit 3 and 201. A customer's number is thus its index plus one.
        k->SetNummer(int(FKunder.size()) + 1);
        k->SetSaldo(100.5 * double(FKunder.size()));
        FKunder.push_back(k);
        return k;
    }
    TOSKunde *Kunde(int Index) const { return static_cast<TOSKunde *>(FKunder.at(size_t(Index))); }

    // Asked for afresh on each call, because the kind of edit control depends on the entry type. A
    // pointer kept across a change of lookup property could be out of date.
    QLineEdit *Edit() const { return qobject_cast<QLineEdit *>(FBox->EditControl()); }
    TKOVForretningsKlasse *Current() const { return FController->CurrentObject(); }

    void Enter()
    {
        FBefore->setFocus();
        QTest::keyClick(FBefore, Qt::Key_Tab);
        // A failure here ends just this helper, not the test that called it, so later failures in
        // the same test may be mere consequences.
        ASSERT_TRUE(Edit()->hasFocus());
    }
    // Enters the box, replaces its text by Keys and leaves it with Tab.
    void TypeAndLeave(const QString &Keys)
    {
        Enter();
        // Arriving by Tab selects the whole text of a line edit, so the first key typed overwrites
        // the old value.
        QTest::keyClicks(Edit(), Keys);
        QTest::keyClick(Edit(), Qt::Key_Tab);
    }

    // Declared before the form, so it is constructed first and destroyed last. The form and its
    // children are still inside the scope while they go down.
    TRecordingSystemScope FScope;
    TKOVForm FForm;
    QLineEdit *FBefore;
    TKOVObjectController *FController;
    TKOVObjectSelectBox *FBox;
    QLineEdit *FAfter;
    std::vector<TKOVForretningsKlasse *> FKunder;
    QStringList FEvents;
};

TEST_F(KOVObjectSelectBoxTest, TheEntryTypeFollowsTheLookupProperty)
{
    struct TCase
    {
        const char *ClassType;
        const char *Property;
        TEntryType Type;
        int DataType; // -1: no number edit
    };
    // The last two rows are the fallbacks: with no property, or with a class name that is not
    // registered, the entry is a plain string even though Oprettet would otherwise give a date.
    const TCase cases[] = {
        {"TOSKunde", "Navn", TKOVCustomSelectBox::etString, -1},
        {"TOSKunde", "Nummer", TKOVCustomSelectBox::etInteger, TKOVNumEdit::NT_Integer},
        {"TOSKunde", "Saldo", TKOVCustomSelectBox::etDouble, TKOVNumEdit::NT_Double},
        {"TOSKunde", "Oprettet", TKOVCustomSelectBox::etDate, -1},
        {"TOSKunde", "", TKOVCustomSelectBox::etString, -1},
        {"TUkendtKlasse", "Oprettet", TKOVCustomSelectBox::etString, -1},
    };
    for (const TCase &c : cases) {
        // A new controller and box for each row, so that no type carries over from the row before.
        // The box is declared second and is therefore destroyed before its controller.
        TKOVObjectController controller;
        controller.SetKOVClassType(QString::fromLatin1(c.ClassType));
        TKOVObjectSelectBox box(&FForm);
        box.SetKOVObjectController(&controller);
        box.SetKOVLookupObjectProperty(QString::fromLatin1(c.Property));
        EXPECT_EQ(box.KOVEntryType(), c.Type) << c.ClassType << "." << c.Property;
        if (c.DataType >= 0) {
            EXPECT_EQ(qobject_cast<TKOVNumEdit *>(box.EditControl())->KOVDataType(), c.DataType) << c.Property;
        }
    }

    // A type chosen by the screen stays.
    TKOVObjectSelectBox chosen(&FForm);
    // Set before the controller and the property. Without this line Oprettet would turn the box
    // into a date entry, as the table above shows.
    chosen.SetKOVEntryType(TKOVCustomSelectBox::etString);
    chosen.SetKOVObjectController(FController);
    chosen.SetKOVLookupObjectProperty(QStringLiteral("Oprettet"));
    EXPECT_EQ(chosen.KOVEntryType(), TKOVCustomSelectBox::etString);
}

TEST_F(KOVObjectSelectBoxTest, ShowsTheCurrentObjectsProperty)
{
    FController->SetObject(Kunde(1));
    EXPECT_EQ(FBox->Text(), QStringLiteral("Bent"));
    // Changes the object behind the box's back. The new text is display, not typing, so the box
    // must not become dirty.
    Kunde(1)->SetNavn(QStringLiteral("Bente"));
    EXPECT_EQ(FBox->Text(), QStringLiteral("Bente"));
    EXPECT_FALSE(FBox->Dirty());

    // The handler also runs when there is no current object. It must therefore check Obj for null
    // before using it, and it may supply a text of its own for that case.
    FBox->SetOnKOVEditText([](TKOVForretningsKlasse *Obj, QString &Text) {
        Text = Obj ? Text + QStringLiteral(" (") + static_cast<TOSKunde *>(Obj)->ObjectID() + QLatin1Char(')')
                   : QStringLiteral("ingen");
    });
    FController->SetObject(Kunde(0));
    EXPECT_EQ(FBox->Text(), QStringLiteral("Anna (") + Kunde(0)->ObjectID() + QLatin1Char(')'));
    FController->SetObject(nullptr);
    EXPECT_EQ(FBox->Text(), QStringLiteral("ingen"));

    // Without a lookup property the box shows the ObjectID.
    FBox->SetOnKOVEditText(nullptr);
    FBox->SetKOVLookupObjectProperty(QString());
    FController->SetObject(Kunde(2));
    EXPECT_EQ(FBox->Text(), Kunde(2)->ObjectID());

    // A customer that cannot be read shows the read error with its id.
    FBox->SetKOVLookupObjectProperty(QStringLiteral("Navn"));
    FController->SetObject(nullptr);
    // Switched on while the controller has no object, so the failing read is the one caused by the
    // next SetObject.
    Kunde(0)->Broken = true;
    FController->SetObject(Kunde(0));
    // A plain field that sends no notice, so the box keeps the error text while the customer can
    // be read again.
    Kunde(0)->Broken = false;
    EXPECT_EQ(FBox->Text(), QStringLiteral("<læs-fejl - ID: ") + Kunde(0)->ObjectID() + QLatin1Char('>'));
}

TEST_F(KOVObjectSelectBoxTest, ATypedValueIsResolvedWhenLeavingTheBox)
{
    FBox->SetKOVEditable(true);
    FController->SetObject(Kunde(0));
    // Drops whatever the setup logged, so the comparison below sees just the events of this leave.
    FEvents.clear();

    // One match: it becomes current at once.
    TypeAndLeave(QStringLiteral("Berit"));
    EXPECT_EQ(Current(), Kunde(2));
    EXPECT_EQ(FBox->Text(), QStringLiteral("Berit"));
    EXPECT_FALSE(FBox->Dirty());
    EXPECT_EQ(OpenListForm(), nullptr);
    // The exit handler runs before the search result becomes current, so in that handler the
    // controller still has the old object.
    EXPECT_EQ(FEvents, (QStringList{"exit", "change"}));
    EXPECT_TRUE(FAfter->hasFocus());

    // None: the box and the current object are cleared, then the screen hears of it.
    FEvents.clear();
    TypeAndLeave(QStringLiteral("Zenia"));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(FBox->Text().isEmpty());
    EXPECT_EQ(FEvents, (QStringList{"exit", "change", "nomatch"}));
    // A value without a match is not an input error: it goes to the no-match handler and nothing
    // is reported to the system.
    EXPECT_TRUE(FScope.System->Errors.isEmpty());
}

TEST_F(KOVObjectSelectBoxTest, SeveralMatchesOpenTheListFormWithJustThose)
{
    FBox->SetKOVEditable(true);
    FController->SetObject(Kunde(0));
    // The star stands for any ending: Bent and Berit match, Anna does not. With two candidates the
    // box cannot decide and leaves the choice to the list form.
    TypeAndLeave(QStringLiteral("Be*"));
    TOSKundeListe *form = OpenListForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Names, (QStringList{"Bent", "Berit"}));
    EXPECT_EQ(form->SelectBox(), FBox);
    EXPECT_EQ(FBox->ListForm(), form);
    EXPECT_TRUE(form->CloseAfterChoice()) << "no list form was open before";
    // Meanwhile the box shows the current object again.
    EXPECT_EQ(Current(), Kunde(0));
    EXPECT_EQ(FBox->Text(), QStringLiteral("Anna"));
    EXPECT_FALSE(FBox->Dirty());

    QPointer<TOSKundeListe> closing = form;
    form->Choose(Kunde(1));
    EXPECT_EQ(Current(), Kunde(1));
    EXPECT_EQ(FBox->Text(), QStringLiteral("Bent"));
    // The test runs no event loop, so the delete that close() asked for has to be delivered by
    // hand before the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull()) << "the form closes after the choice";

    // A list form already open stays open after the choice.
    auto *open = new TOSKundeListe(nullptr, nullptr);
    open->show();
    TypeAndLeave(QStringLiteral("B*"));
    EXPECT_EQ(OpenListForm(), open);
    EXPECT_EQ(open->SelectBox(), FBox);
    EXPECT_FALSE(open->CloseAfterChoice());
    // One form made by the box and one by the test. A third would mean that the box had ignored
    // the open one.
    EXPECT_EQ(TOSKundeListe::Created, 2);
}

TEST_F(KOVObjectSelectBoxTest, EnterOpensTheListForm)
{
    FController->SetObject(Kunde(0));
    // Read-only: the class's list form, without a search.
    Enter();
    QTest::keyClick(Edit(), Qt::Key_Return);
    TOSKundeListe *form = OpenListForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Hints.isEmpty());
    EXPECT_EQ(form->SelectBox(), FBox);
    EXPECT_TRUE(form->CloseAfterChoice());
    // Again with the button: the form already serves the box and keeps its flag.
    QTest::mouseClick(FBox->SelectButton(), Qt::LeftButton);
    EXPECT_EQ(OpenListForm(), form);
    EXPECT_TRUE(form->CloseAfterChoice());
    // Deleted directly, so that the next part starts with no list form open.
    delete form;

    // Editable with a typed value: the list form searched with it.
    FBox->SetKOVEditable(true);
    Enter();
    QTest::keyClicks(Edit(), QStringLiteral("Be*"));
    QTest::keyClick(Edit(), Qt::Key_Return);
    form = OpenListForm();
    ASSERT_NE(form, nullptr);
    // Return with a typed value does not resolve it as leaving does. It passes the value to the
    // form as a hint, and the box goes back to showing Anna.
    ASSERT_EQ(form->Hints.size(), 1);
    EXPECT_TRUE(form->Hints[0].contains(QStringLiteral("Be*"))) << form->Hints[0].toStdString();
    EXPECT_EQ(FBox->Text(), QStringLiteral("Anna"));
    EXPECT_FALSE(FBox->Dirty());
    EXPECT_EQ(Current(), Kunde(0));
}

TEST_F(KOVObjectSelectBoxTest, AnOpenListHandlerReplacesTheSearch)
{
    FBox->SetKOVEditable(true);
    FBox->SetOnKOVOpenList([this](QObject *) { FEvents.append(QStringLiteral("open")); });
    FController->SetObject(Kunde(0));
    FEvents.clear();
    // Berit has exactly one match and would normally become current. With the handler set no
    // search takes place and Anna stays.
    TypeAndLeave(QStringLiteral("Berit"));
    EXPECT_EQ(FEvents, (QStringList{"exit", "open"}));
    EXPECT_EQ(Current(), Kunde(0));
    EXPECT_EQ(OpenListForm(), nullptr);

    // Leaving unchanged does not call it.
    FEvents.clear();
    FController->SetObject(Kunde(1));
    FEvents.clear();
    Enter();
    QTest::keyClick(Edit(), Qt::Key_Tab);
    EXPECT_EQ(FEvents, QStringList{QStringLiteral("exit")});
}

TEST_F(KOVObjectSelectBoxTest, AutoskipFollowsAChoiceButNotAClearing)
{
    FBox->SetKOVAutoskip(true);
    EXPECT_TRUE(qobject_cast<TKOVCustomEdit *>(FBox->EditControl())->KOVAutoskip());
    FController->SetObject(Kunde(0));
    Enter();
    QTest::keyClick(Edit(), Qt::Key_Return);
    TOSKundeListe *form = OpenListForm();
    ASSERT_NE(form, nullptr);
    // The choice alone moves the focus on to the next field; no Tab is sent.
    form->Choose(Kunde(2));
    EXPECT_EQ(Current(), Kunde(2));
    EXPECT_TRUE(FAfter->hasFocus());

    Enter();
    // Delete empties the box although it is not editable. Focus stays, so that the user can pick
    // another customer at once.
    QTest::keyClick(Edit(), Qt::Key_Delete);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(FBox->Text().isEmpty());
    EXPECT_TRUE(Edit()->hasFocus());
}

TEST_F(KOVObjectSelectBoxTest, NumberAndDateEntriesSearchByValue)
{
    FBox->SetKOVSearchCompareType(ctEqual);
    FBox->SetKOVEditable(true);
    FBox->KOVOptions()->SetCifre(4);
    FBox->SetKOVLookupObjectProperty(QStringLiteral("Nummer"));
    ASSERT_EQ(FBox->KOVEntryType(), TKOVCustomSelectBox::etInteger);
    // Numbers are index plus one, so 2 finds Bent at index 1.
    TypeAndLeave(QStringLiteral("2"));
    EXPECT_EQ(Current(), Kunde(1));

    TKOVDate date;
    // The integer reads as year, month, day: 15 March 2024. The other two customers keep an empty
    // date, which reads as 0.
    date.SetAsInteger(20240315);
    Kunde(2)->SetOprettet(&date);
    FBox->SetKOVLookupObjectProperty(QStringLiteral("Oprettet"));
    ASSERT_EQ(FBox->KOVEntryType(), TKOVCustomSelectBox::etDate);
    auto *dateEdit = qobject_cast<TKOVDateEdit *>(FBox->EditControl());
    EXPECT_EQ(dateEdit->GetEmbeddedObject()->AsInteger(), 0) << "Bent has no date";
    // The text is built with the edit's own year setting, so the keys match the format the edit
    // expects.
    TypeAndLeave(TKOVDateEdit::DateToText(20240315, dateEdit->KOVYearAttr()));
    EXPECT_EQ(Current(), Kunde(2));
    EXPECT_TRUE(FScope.System->Errors.isEmpty());

    // An invalid date is reported and searches nothing.
    TypeAndLeave(QStringLiteral("31139999"));
    EXPECT_EQ(Current(), Kunde(2));
    ASSERT_FALSE(FScope.System->Errors.isEmpty());
    // The error is filed under the object name the fixture gave the box, not under the lookup
    // property.
    EXPECT_EQ(FScope.System->Errors.last().PropertyName, QStringLiteral("sbKunde"));
    EXPECT_EQ(FScope.System->Errors.last().Code, KOVInvalidValueCode::Date);
    EXPECT_TRUE(FBox->ParseFailed());
}

TEST_F(KOVObjectSelectBoxTest, FieldActionsOfTheController)
{
    FBox->SetKOVEditable(true);
    FController->SetObject(Kunde(0));
    Enter();
    QTest::keyClicks(Edit(), QStringLiteral("Bent"));
    EXPECT_TRUE(FBox->Dirty());

    // Validate asks the screen's handler only while dirty.
    int validated = 0;
    FBox->SetOnKOVValidate([&validated](QObject *, TKOVError *&Err) {
        ++validated;
        Err = TKOVError::CreateCode(QStringLiteral("Navn"), 77, QStringLiteral("Ukendt kunde"));
    });
    // The test owns the error carried back by the message, hence the unique_ptr.
    std::unique_ptr<TKOVError> error(
        FieldActionError(SendKOVMessage(FBox, KOVMsg::FieldAction, KOVFieldAction::Validate)));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Code(), 77);

    // Store resolves the typed value as leaving would.
    FEvents.clear();
    // Runs the same steps as leaving, exit handler included, without moving the focus.
    SendKOVMessage(FBox, KOVMsg::FieldAction, KOVFieldAction::Store);
    EXPECT_EQ(Current(), Kunde(1));
    EXPECT_FALSE(FBox->Dirty());
    EXPECT_EQ(FEvents, (QStringList{"exit", "change"}));
    // Store has left the box clean, so Validate answers no error and the handler's count stays at
    // 1.
    EXPECT_EQ(nullptr, FieldActionError(SendKOVMessage(FBox, KOVMsg::FieldAction, KOVFieldAction::Validate)));
    EXPECT_EQ(validated, 1);

    SendKOVMessage(FBox, KOVMsg::FieldAction, KOVFieldAction::Disable);
    EXPECT_FALSE(FBox->isEnabled());
    EXPECT_FALSE(FBox->SelectButton()->isEnabled());
    SendKOVMessage(FBox, KOVMsg::FieldAction, KOVFieldAction::Enable);
    EXPECT_TRUE(FBox->isEnabled());

    // A controller that goes detaches the box.
    QPointer<TKOVObjectController> controller = FController;
    FController->SetObject(nullptr);
    delete FController;
    EXPECT_EQ(FBox->KOVObjectController(), nullptr);
    EXPECT_TRUE(FBox->Detaching());
    // The fixture's destructor still calls SetObject on FController, so the deleted controller
    // must be replaced.
    FController = new TKOVObjectController(&FForm);
}

} // namespace KOVObjectSelectBoxTest

#include "KOVObjectSelectBoxTest.moc"
