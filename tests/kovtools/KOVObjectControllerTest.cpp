/*
 * Exercises a controller that shows one current business object in bound edits, follows the
 * object's change notices and writes the edits back after validating them. Small business classes
 * made for these tests supply the objects, and the fixture registers them so that a controller can
 * be given its class by name. Keep holds one reference for the test, so a count of 2 usually means
 * test plus controller. Further fixtures link a parent and a child controller or use the
 * persistent one. Errors are recorded and not displayed, so a test can read their code, property
 * and control.
 */
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVTaskBroker.h"

namespace KOVObjectControllerTest {

// Business classes of the controller tests: a customer with two validated properties, and an order
// that refers to one customer and holds a list of lines.
class TOCKunde : public TKOVForretningsKlasse
{
    KOV_CLASS(TOCKunde, TKOVForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    // The name passed to SetField is the one the change notice carries, so it must match the name
    // registered for the property below.
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    int Alder() const { return FAlder; }
    void SetAlder(int V) { SetField(QStringLiteral("Alder"), FAlder, V); }
    // A plain reference to another customer.
    TOCKunde *Anbefaler() const { return FAnbefaler; }
    // No IncRefCount here and no Free in the destructor, unlike TOCOrdre::SetKunde, so the
    // customer referred to has to be kept alive elsewhere.
    void SetAnbefaler(TOCKunde *V) { SetField(QStringLiteral("Anbefaler"), FAnbefaler, V); }

    // Judges the value the object holds now. An empty Navn gives code 101 and a negative Alder
    // 102; names without a rule pass. What SetErrorText returns serves as the refusal.
    bool ValidateProperty(const QString &Name) override
    {
        if (Name == QLatin1String("Navn") && FNavn.isEmpty())
            return SetErrorText(Name, 101, QStringLiteral("Navn mangler"));
        if (Name == QLatin1String("Alder") && FAlder < 0)
            return SetErrorText(Name, 102, QStringLiteral("Alder er negativ"));
        return true;
    }

    // A customer whose completion from the store fails on first use.
    bool Broken = false;
    // Stands in for an object that turns out to be gone when its remaining data is fetched: while
    // Broken is set, reading any property by name throws.
    QVariant GetPropertyByName(const QString &Name) override
    {
        if (Broken)
            throw EKOVPartialLoadException(QStringLiteral("TOCKunde: vanished"));
        return TKOVForretningsKlasse::GetPropertyByName(Name);
    }
    // Tied to Broken, so that a broken customer does not claim its properties can be read as
    // declared, past the throwing override above.
    bool ReadsPropertiesAsDeclared() const override { return !Broken; }

protected:
    // Protected: an object is released through Free, which leaves it alive while someone else
    // still holds a reference.
    ~TOCKunde() override = default;

private:
    QString FNavn;
    int FAlder = 0;
    TOCKunde *FAnbefaler = nullptr;
};

KOV_BEGIN_CLASS(TOCKunde, TKOVForretningsKlasse)
    .Property("Navn", &TOCKunde::Navn, &TOCKunde::SetNavn)
    .Property("Alder", &TOCKunde::Alder, &TOCKunde::SetAlder)
    .Property("Anbefaler", &TOCKunde::Anbefaler, &TOCKunde::SetAnbefaler);
KOV_END_CLASS

class TOCOrdre : public TKOVForretningsKlasse
{
    KOV_CLASS(TOCOrdre, TKOVForretningsKlasse)

public:
    QString Nummer() const { return FNummer; }
    void SetNummer(const QString &V) { SetField(QStringLiteral("Nummer"), FNummer, V); }
    // The order holds a reference to its customer.
    TOCKunde *Kunde() const { return FKunde; }
    // The new customer gets its reference before the old one loses its own, and FKunde is switched
    // before Free runs, so the order does not point at a released object at any moment. Null takes
    // the customer off the order. The same customer again returns early, without notices or a
    // change in the counts.
    void SetKunde(TOCKunde *V)
    {
        if (V == FKunde)
            return;
        OnPreSetProperty(QStringLiteral("Kunde"));
        if (V)
            V->IncRefCount();
        TOCKunde *old = FKunde;
        FKunde = V;
        Free(old);
        OnPostSetProperty(QStringLiteral("Kunde"));
    }
    // Lends the list, which stays the order's own and dies with it.
    TKOVObjectList *Linjer() const { return FLinjer.get(); }

protected:
    ~TOCOrdre() override
    {
        // Gives back the reference taken in SetKunde. The list is emptied here, before its
        // unique_ptr destroys it.
        Free(FKunde);
        FLinjer->ClearItems();
    }

private:
    QString FNummer;
    TOCKunde *FKunde = nullptr;
    std::unique_ptr<TKOVObjectList> FLinjer = std::make_unique<TKOVObjectList>();
};

KOV_BEGIN_CLASS(TOCOrdre, TKOVForretningsKlasse)
    .Property("Nummer", &TOCOrdre::Nummer, &TOCOrdre::SetNummer)
    .Property("Kunde", &TOCOrdre::Kunde, &TOCOrdre::SetKunde)
    .ReadOnly("Linjer", &TOCOrdre::Linjer);
KOV_END_CLASS

// A customer class whose objects stay, marked deleted, when deleted.
class TOCLogiskKunde : public TOCKunde
{
    KOV_CLASS(TOCLogiskKunde, TOCKunde)

public:
    // Static, as the question is about the class and is answered without an object.
    static bool SupportsLogicalDelete(const TKOVClass *) { return true; }

protected:
    ~TOCLogiskKunde() override = default;
};

KOV_BEGIN_CLASS(TOCLogiskKunde, TOCKunde);
KOV_END_CLASS

// A class whose new objects cannot get an id.
class TOCUdenID : public TOCKunde
{
    KOV_CLASS(TOCUdenID, TOCKunde)

public:
    // Throws before there is an object, so CreateNewObject has nothing to make current and reports
    // error 8.
    static QString NewObjectID(const TKOVClass *) { throw EKOVMultiuserException(QStringLiteral("TOCUdenID: no id")); }

protected:
    ~TOCUdenID() override = default;
};

KOV_BEGIN_CLASS(TOCUdenID, TOCKunde);
KOV_END_CLASS

// A stored object whose deletion can be refused or fail in the store.
class TOCSletbar : public TKOVPersistentForretningsKlasse
{
    KOV_CLASS(TOCSletbar, TKOVPersistentForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }

    // Refuse makes OKToDeleteObject say no before anything has happened. FailInStore lets that
    // question pass and breaks the deletion itself with an exception.
    bool Refuse = false;
    bool FailInStore = false;

    bool OKToDeleteObject() override
    {
        if (Refuse)
            return SetErrorText(QStringLiteral("Navn"), 120, QStringLiteral("Kan ikke slettes"));
        return true;
    }
    void DeleteObject(QObject *Sender) override
    {
        if (FailInStore) {
            // The error is set before the throw because the exception is given just the object;
            // the controller then shows this code, 121.
            SetErrorText(QString(), 121, QStringLiteral("Fejl i lageret"));
            throw EKOVSaveException(this);
        }
        TKOVPersistentForretningsKlasse::DeleteObject(Sender);
    }

protected:
    ~TOCSletbar() override = default;

private:
    QString FNavn;
};

KOV_BEGIN_CLASS(TOCSletbar, TKOVPersistentForretningsKlasse).Property("Navn", &TOCSletbar::Navn, &TOCSletbar::SetNavn);
KOV_END_CLASS

// Records the field-changed message a controller sends its owner.
class TOwnerRecorder : public QWidget
{
public:
    int Changes = 0;
    bool event(QEvent *E) override
    {
        if (IsKOVMessage(E, KOVMsg::ControlChanged)) {
            // Returning true marks the message as handled; other events go on to QWidget.
            ++Changes;
            return true;
        }
        return QWidget::event(E);
    }
};

// The hint's nodes as words: "(", "OR", ")", and "Property=value" or "Property LIKE value".
QStringList Describe(TKOVHint *Hint)
{
    QStringList words;
    for (TObject *node : *Hint->Nodes()) {
        if (auto *op = dynamic_cast<TKOVOperatorNode *>(node)) {
            words.append(op->AsText());
        } else if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(node)) {
            const QString compare = CompareTypeToString(condition->CompareType());
            // The equals sign is written without spaces and other comparisons with them, which
            // gives "Alder=1" but "Navn LIKE A*".
            words.append(condition->PropertyName()
                + (compare == QLatin1String("=") ? compare : QLatin1Char(' ') + compare + QLatin1Char(' '))
                + condition->Value().toString());
        }
    }
    return words;
}

class KOVObjectControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration is what lets a controller find a class by the text given to
        // SetKOVClassType.
        for (const TKOVClass *cls : Classes())
            RegisterClass(cls);
        FForm = std::make_unique<TKOVForm>();
        FForm->resize(400, 300);
    }

    // The order matters. The form goes first, as its controllers still hold references to the
    // objects; then the test gives up its own references; the classes are unregistered when their
    // objects have been let go. The hook is removed because one set by a test may capture locals
    // of that test.
    void TearDown() override
    {
        FForm.reset();
        for (TKOVForretningsKlasse *obj : FOwned)
            TKOVForretningsKlasse::Free(obj);
        for (const TKOVClass *cls : Classes())
            UnRegisterClass(cls);
        SetMessageBoxHook({});
    }

    static QList<const TKOVClass *> Classes()
    {
        return {TOCKunde::StaticClass(), TOCOrdre::StaticClass(), TOCLogiskKunde::StaticClass(),
            TOCUdenID::StaticClass(), TOCSletbar::StaticClass()};
    }

    // A new object of which the test keeps one reference until the end.
    template<class T>
    T *Keep(T *Obj)
    {
        // Takes over the reference that CreateNew hands out. The caller must not free the object
        // as well, since TearDown does so once for each entry.
        FOwned.push_back(Obj);
        return Obj;
    }
    // The default age of 30 passes ValidateProperty, so a test that needs an invalid customer has
    // to spoil it on purpose.
    TOCKunde *NewKunde(const QString &Navn, int Alder = 30)
    {
        auto *k = Keep(CreateNew<TOCKunde>());
        k->SetNavn(Navn);
        k->SetAlder(Alder);
        return k;
    }

    TKOVObjectController *NewController(const QString &ClassType)
    {
        // The form is the owner passed to the controller, so a test does not delete it unless the
        // deletion is what it examines.
        auto *oc = new TKOVObjectController(FForm.get());
        oc->SetKOVClassType(ClassType);
        return oc;
    }

    // With Search set, the edit becomes a condition of a search and does not show the current
    // object. Without a Parent it is placed on the form itself.
    TTestFieldEdit *NewEdit(TKOVRealObjectController *Controller, const QString &Property, const QString &Name,
        QWidget *Parent = nullptr, bool Search = false)
    {
        auto *edit = new TTestFieldEdit(Parent ? Parent : FForm.get(), Name);
        edit->Bind(Controller, Property, Search);
        return edit;
    }

    static int Refs(const TKOVForretningsKlasse *Obj) { return TaskBroker()->GetRefCount(Obj); }
    static int Views(const TKOVForretningsKlasse *Obj) { return TaskBroker()->GetViewCount(Obj); }

    // Declared first, so it is built before the form and destroyed after it.
    TRecordingSystemScope FSystem;
    std::unique_ptr<TKOVForm> FForm;
    std::vector<TKOVForretningsKlasse *> FOwned;
};

TEST_F(KOVObjectControllerTest, ShowsTheCurrentObjectAndFollowsItsChangeNotices)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    // A field registered with other letter case still follows the property.
    TTestFieldEdit *alder = NewEdit(oc, QStringLiteral("alder"), QStringLiteral("edAlder"));
    QStringList changed;
    oc->SetOnKOVObjectChanged([&changed](const QString &Name) { changed.append(Name); });

    TOCKunde *k = NewKunde(QStringLiteral("Anna"), 30);
    oc->SetObject(k);
    EXPECT_EQ(navn->text(), QStringLiteral("Anna"));
    EXPECT_EQ(alder->text(), QStringLiteral("30"));
    // One reference is the test's, through Keep, and one the controller's. The view count covers
    // the controller alone, so it drops to 0 when the object is taken away.
    EXPECT_EQ(Refs(k), 2);
    EXPECT_EQ(Views(k), 1);

    k->SetNavn(QStringLiteral("Berit"));
    k->SetAlder(31);
    EXPECT_EQ(navn->text(), QStringLiteral("Berit"));
    EXPECT_EQ(alder->text(), QStringLiteral("31"));
    // The event gives the object's own spelling, Alder, though the edit was bound as alder.
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Navn"), QStringLiteral("Alder")}));

    // A notice that names no property shows every field again.
    navn->Actions.clear();
    alder->Actions.clear();
    k->Notify(nullptr, KOVNotice::Changed, nullptr);
    EXPECT_EQ(navn->Actions, QList<int>{KOVFieldAction::Show});
    EXPECT_EQ(alder->Actions, QList<int>{KOVFieldAction::Show});

    oc->SetObject(nullptr);
    EXPECT_TRUE(navn->text().isEmpty());
    EXPECT_EQ(Refs(k), 1);
    EXPECT_EQ(Views(k), 0);
}

TEST_F(KOVObjectControllerTest, SettingTheSameObjectAgainDoesNothing)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    int changes = 0;
    oc->SetOnKOVChange([&changes](QObject *) { ++changes; });
    TOCKunde *k = NewKunde(QStringLiteral("Anna"));
    oc->SetObject(k);
    navn->Actions.clear();
    oc->SetObject(k);
    EXPECT_TRUE(navn->Actions.isEmpty());
    // The one change comes from the first SetObject; the second adds no event, no field action and
    // no reference.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Refs(k), 2);
}

TEST_F(KOVObjectControllerTest, AFieldAddedWhileAnObjectIsCurrentIsShownAtOnceAndRegisteredOnce)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    oc->SetObject(NewKunde(QStringLiteral("Anna")));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    EXPECT_EQ(navn->text(), QStringLiteral("Anna"));
    // Bind has already registered this edit, so adding it again must leave one entry in the list
    // and must not send a second Show.
    oc->AddField(navn, QStringLiteral("Navn"), false);
    EXPECT_EQ(oc->Fields().size(), 1);
    EXPECT_EQ(navn->Actions, QList<int>{KOVFieldAction::Show});
}

TEST_F(KOVObjectControllerTest, DestroyingTheControllerDetachesItsFieldsAndReleasesItsObject)
{
    auto *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    TTestFieldEdit *search = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edSoeg"), nullptr, true);
    // A hidden field is normally passed over, but Detach has to reach it, or it would be left with
    // a pointer to a controller that no longer exists.
    search->hide();
    TOCKunde *k = NewKunde(QStringLiteral("Anna"));
    oc->SetObject(k);
    delete oc;
    EXPECT_EQ(navn->Actions.last(), KOVFieldAction::Detach);
    EXPECT_EQ(search->Actions.last(), KOVFieldAction::Detach);
    EXPECT_EQ(navn->Controller(), nullptr);
    EXPECT_EQ(Refs(k), 1);
    EXPECT_EQ(Views(k), 0);
}

TEST_F(KOVObjectControllerTest, UpdateObjectWithoutAnObjectIsTrueWithoutValidating)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    int updates = 0;
    oc->SetOnKOVUpdateObject([&updates](QObject *) { ++updates; });
    EXPECT_TRUE(oc->UpdateObject());
    // The update event fires even though there is no object to write to.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(navn->Actions.contains(KOVFieldAction::Validate));
}

TEST_F(KOVObjectControllerTest, TheFirstInvalidFieldStopsTheValidationAndNothingIsStored)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TKOVEditSession session(FForm.get());
    oc->SetKOVEditSession(&session);
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    TTestFieldEdit *alder = NewEdit(oc, QStringLiteral("Alder"), QStringLiteral("edAlder"));
    oc->SetObject(NewKunde(QStringLiteral("Anna")));
    navn->clear();
    // Set by hand, since the text is changed from code here and not typed.
    navn->Modified = true;
    alder->setText(QStringLiteral("-4"));
    alder->Modified = true;

    EXPECT_FALSE(oc->UpdateObject());
    ASSERT_NE(oc->Error(), nullptr);
    EXPECT_EQ(oc->Error()->Code(), 101);
    // edNavn was added first and fails with 101, which ends the round: the -4 in edAlder is
    // neither checked nor stored.
    EXPECT_FALSE(alder->Actions.contains(KOVFieldAction::Validate));
    EXPECT_FALSE(alder->Actions.contains(KOVFieldAction::Store));
    EXPECT_EQ(session.StartCount(), 0);
}

TEST_F(KOVObjectControllerTest, ValidFieldsAreStoredInsideTheControllersEditSession)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TKOVEditSession session(FForm.get());
    oc->SetKOVEditSession(&session);
    TTestFieldEdit *alder = NewEdit(oc, QStringLiteral("Alder"), QStringLiteral("edAlder"));
    TOCKunde *k = NewKunde(QStringLiteral("Anna"));
    oc->SetObject(k);
    alder->setText(QStringLiteral("44"));
    alder->Modified = true;
    EXPECT_TRUE(oc->UpdateObject());
    EXPECT_EQ(k->Alder(), 44);
    // SessionAtStore shows that the session was the one in use while the field stored its value,
    // and StartCount of 0 that it was ended again afterwards.
    EXPECT_EQ(alder->SessionAtStore, &session);
    EXPECT_EQ(session.StartCount(), 0);
    EXPECT_EQ(oc->Error(), nullptr);
}

TEST_F(KOVObjectControllerTest, UpdateObjectNoValidateStoresAnInvalidValue)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *alder = NewEdit(oc, QStringLiteral("Alder"), QStringLiteral("edAlder"));
    TOCKunde *k = NewKunde(QStringLiteral("Anna"));
    oc->SetObject(k);
    alder->setText(QStringLiteral("-5"));
    alder->Modified = true;
    EXPECT_TRUE(oc->UpdateObjectNoValidate());
    // The validating update would refuse -5 with code 102; this one writes it without asking.
    EXPECT_EQ(k->Alder(), -5);
    EXPECT_FALSE(alder->Actions.contains(KOVFieldAction::Validate));
}

TEST_F(KOVObjectControllerTest, HiddenFieldsGetNoActionsButAFieldOnAHiddenTabPageDoes)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    auto *tabs = new QTabWidget(FForm.get());
    auto *page1 = new QWidget;
    auto *page2 = new QWidget;
    // addTab makes the pages children of the tab widget, so they need no parent when created.
    tabs->addTab(page1, QStringLiteral("1"));
    tabs->addTab(page2, QStringLiteral("2"));
    auto *panel = new QWidget(FForm.get());

    TTestFieldEdit *onShownPage = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("ed1"), page1);
    TTestFieldEdit *onHiddenPage = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("ed2"), page2);
    TTestFieldEdit *hiddenItself = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("ed3"));
    TTestFieldEdit *inHiddenPanel = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("ed4"), panel);
    TTestFieldEdit *forced = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("ed5"));
    hiddenItself->hide();
    panel->hide();
    forced->hide();
    forced->setProperty("KOVForceUpdate", true);

    struct TCase
    {
        TTestFieldEdit *Edit;
        bool Shown;
    };
    // What counts is an explicit hide() on the edit or on a widget around it. A page that merely
    // lies behind another tab still counts as shown, and the KOVForceUpdate property lets a hidden
    // edit take part.
    const TCase cases[]
        = {{onShownPage, true}, {onHiddenPage, true}, {hiddenItself, false}, {inHiddenPanel, false}, {forced, true}};

    // The form is not shown in this test, so isVisible() would be false for all five edits and
    // cannot tell these cases apart.
    oc->SetObject(NewKunde(QStringLiteral("Anna")));
    for (const TCase &c : cases)
        EXPECT_EQ(c.Edit->text() == QStringLiteral("Anna"), c.Shown) << c.Edit->objectName().toStdString();

    // With KOVNotifyInvisibleFields every field is told.
    oc->SetKOVNotifyInvisibleFields(true);
    // Setting the same object again would do nothing, so the fields are shown afresh through
    // RefreshObject.
    oc->RefreshObject();
    for (const TCase &c : cases)
        EXPECT_EQ(c.Edit->text(), QStringLiteral("Anna")) << c.Edit->objectName().toStdString();
}

TEST_F(KOVObjectControllerTest, AGridOnATopLevelControllerGetsOnlyEnableDetachAndUnnamedNotices)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    auto *grid = new TTestObjectGrid(FForm.get());
    grid->Controller = oc;
    // The empty property name binds the grid to the controller as a whole.
    oc->AddField(grid, QString(), false);
    TOCKunde *k = NewKunde(QStringLiteral("Anna"));
    oc->SetObject(k);
    oc->DisableFields();
    oc->RefreshObject();
    // Setting the object, disabling and refreshing together leave a single Enable; the Show that
    // an edit would get is held back from the grid.
    EXPECT_EQ(grid->Actions, QList<int>{KOVFieldAction::Enable});

    k->SetNavn(QStringLiteral("Berit"));
    // A notice naming Navn does not concern the grid. The next one, without a name, does and makes
    // it show again.
    EXPECT_EQ(grid->Actions, QList<int>{KOVFieldAction::Enable});
    k->Notify(nullptr, KOVNotice::Changed, nullptr);
    EXPECT_EQ(grid->Actions.last(), KOVFieldAction::Show);

    delete oc;
    EXPECT_EQ(grid->Actions.last(), KOVFieldAction::Detach);
}

TEST_F(KOVObjectControllerTest, EnableFieldsReEnablesOnlyFieldsThatWereEnabledWhenRegistered)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *open = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edOpen"));
    auto *locked = new TTestFieldEdit(FForm.get(), QStringLiteral("edLocked"));
    // Disabled before Bind, because the state at registration decides whether EnableFields may
    // open the field later.
    locked->setEnabled(false);
    locked->Bind(oc, QStringLiteral("Alder"));
    oc->SetObject(NewKunde(QStringLiteral("Anna")));
    oc->DisableFields();
    EXPECT_FALSE(open->isEnabled());
    oc->EnableFields();
    EXPECT_TRUE(open->isEnabled());
    EXPECT_FALSE(locked->isEnabled());
}

TEST_F(KOVObjectControllerTest, EqualityConditionsOnOnePropertyFormOneBracketedOrGroup)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    auto addSearch = [&](const QString &Prop, const QString &Text, TCompareTypes Compare) {
        TTestFieldEdit *edit = NewEdit(oc, Prop, Prop + Text, nullptr, true);
        edit->setText(Text);
        edit->CompareType = Compare;
        return edit;
    };
    addSearch(QStringLiteral("Alder"), QStringLiteral("1"), ctEqual);
    addSearch(QStringLiteral("Navn"), QStringLiteral("A*"), ctLike);
    addSearch(QStringLiteral("Alder"), QStringLiteral("2"), ctEqual);
    addSearch(QStringLiteral("Alder"), QStringLiteral("3"), ctEqual);
    // An empty field adds nothing.
    addSearch(QStringLiteral("Alder"), QString(), ctEqual);

    // Goes in as null and comes back pointing to a new hint, which the caller owns.
    TKOVHint *hint = nullptr;
    ASSERT_TRUE(oc->GetSearchHint(hint, true));
    ASSERT_NE(hint, nullptr);
    std::unique_ptr<TKOVHint> owned(hint);
    // The three Alder conditions gather where the first of them stood. Navn was added second but
    // therefore comes last, after the closing bracket.
    EXPECT_EQ(Describe(hint),
        (QStringList{QStringLiteral("("), QStringLiteral("Alder=1"), QStringLiteral("OR"), QStringLiteral("Alder=2"),
            QStringLiteral("OR"), QStringLiteral("Alder=3"), QStringLiteral(")"), QStringLiteral("Navn LIKE A*")}));
}

TEST_F(KOVObjectControllerTest, OneEqualityConditionAloneIsNotBracketed)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *edit = NewEdit(oc, QStringLiteral("Alder"), QStringLiteral("edAlder"), nullptr, true);
    edit->setText(QStringLiteral("7"));
    edit->CompareType = ctEqual;
    TKOVHint *hint = nullptr;
    ASSERT_TRUE(oc->GetSearchHint(hint, true));
    std::unique_ptr<TKOVHint> owned(hint);
    // Brackets appear from the second equality condition on a property, not for a single one.
    EXPECT_EQ(Describe(hint), QStringList{QStringLiteral("Alder=7")});
}

TEST_F(KOVObjectControllerTest, AGivenHintFillsTheSearchFieldsAndReachesTheEditHintEvent)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"), nullptr, true);
    TTestFieldEdit *alder = NewEdit(oc, QStringLiteral("Alder"), QStringLiteral("edAlder"), nullptr, true);
    // The hint has no condition on Alder, so this leftover text must be cleared and not kept as a
    // condition the hint never had.
    alder->setText(QStringLiteral("old"));
    int edits = 0;
    oc->SetOnKOVEditHint([&edits](QObject *, TKOVHint *&) { ++edits; });
    std::unique_ptr<TKOVHint> given(TOCKunde::StaticClass()->CreateHint());
    given->AddCondition(QStringLiteral("Navn"), QStringLiteral("Bo"), ctLike);
    TKOVHint *hint = given.get();
    // With a given hint and false, the data runs the other way: the search fields are filled from
    // the hint. given still owns it.
    EXPECT_EQ(oc->BuildSearchHint(hint, false), nullptr);
    EXPECT_EQ(navn->text(), QStringLiteral("Bo"));
    EXPECT_TRUE(alder->text().isEmpty());
    EXPECT_EQ(edits, 1);
}

TEST_F(KOVObjectControllerTest, AFailingSearchFieldIsShownWithItsControlAndTheSearchStops)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *alder = NewEdit(oc, QStringLiteral("Alder"), QStringLiteral("edAlder"), nullptr, true);
    alder->ValidateHook
        = [] { return TKOVError::CreateCode(QStringLiteral("Alder"), 104, QStringLiteral("Ugyldig alder")); };
    TKOVHint *hint = nullptr;
    EXPECT_FALSE(oc->GetSearchHint(hint, true));
    EXPECT_EQ(hint, nullptr);
    ASSERT_EQ(FSystem.System->Errors.size(), 1);
    EXPECT_EQ(FSystem.System->Errors[0].Code, 104);
    EXPECT_EQ(FSystem.System->Errors[0].Control, alder);
    // Once the error has been shown at its control, the controller does not keep it.
    EXPECT_EQ(oc->Error(), nullptr);
}

TEST_F(KOVObjectControllerTest, ErrorsWithANegativeCodeAreNeverShownAgain)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *alder = NewEdit(oc, QStringLiteral("Alder"), QStringLiteral("edAlder"), nullptr, true);
    alder->ValidateHook = [] {
        auto *shown = new TKOVError;
        // A negative code marks an error the user has already seen. The search still stops, but
        // nothing more is displayed.
        shown->SetCode(-1);
        return shown;
    };
    TKOVHint *hint = nullptr;
    EXPECT_FALSE(oc->GetSearchHint(hint, true));
    EXPECT_TRUE(FSystem.System->Errors.isEmpty());
}

TEST_F(KOVObjectControllerTest, NotifyOwnerChangedTellsTheOwner)
{
    TOwnerRecorder owner;
    // Declared after its owner, so it is destroyed first.
    TKOVObjectController oc(&owner);
    oc.NotifyOwnerChanged();
    EXPECT_EQ(owner.Changes, 1);
}

// Child controllers

class KOVChildControllerTest : public KOVObjectControllerTest
{
protected:
    // Links two controllers: the parent shows an order and the child the customer in that order's
    // Kunde. The property name belongs to the parent's class, TOCOrdre, while the child's class is
    // that of the object it leads to. No order is current yet; a test starts the chain with
    // FParent->SetObject(FOrdre).
    void SetUp() override
    {
        KOVObjectControllerTest::SetUp();
        FParent = NewController(QStringLiteral("TOCOrdre"));
        FChild = NewController(QStringLiteral("TOCKunde"));
        FChild->SetKOVObjectController(FParent);
        FChild->SetKOVObjectProperty(QStringLiteral("Kunde"));
        FChildNavn = NewEdit(FChild, QStringLiteral("Navn"), QStringLiteral("edKundeNavn"));
        FAnna = NewKunde(QStringLiteral("Anna"));
        FBo = NewKunde(QStringLiteral("Bo"));
        FOrdre = Keep(CreateNew<TOCOrdre>());
        // The order takes a reference of its own, so Anna is now held both by the test and by the
        // order.
        FOrdre->SetKunde(FAnna);
    }

    TKOVObjectController *FParent = nullptr;
    TKOVObjectController *FChild = nullptr;
    TTestFieldEdit *FChildNavn = nullptr;
    TOCKunde *FAnna = nullptr;
    TOCKunde *FBo = nullptr;
    TOCOrdre *FOrdre = nullptr;
};

TEST_F(KOVChildControllerTest, TheChildShowsTheObjectOfTheParentsProperty)
{
    EXPECT_FALSE(FChild->IsListProperty());
    FParent->SetObject(FOrdre);
    EXPECT_EQ(FChild->CurrentObject(), FAnna);
    EXPECT_EQ(FChildNavn->text(), QStringLiteral("Anna"));
    // Showing does not write the object back.
    EXPECT_EQ(FOrdre->Kunde(), FAnna);

    // Taking the order away empties the child as well, since there is no longer a property to read
    // the customer from.
    FParent->SetObject(nullptr);
    EXPECT_EQ(FChild->CurrentObject(), nullptr);
    EXPECT_TRUE(FChildNavn->text().isEmpty());
}

TEST_F(KOVChildControllerTest, ChoosingAnotherObjectWritesItBackAtOnce)
{
    TKOVEditSession session(FForm.get());
    FParent->SetKOVEditSession(&session);
    FParent->SetObject(FOrdre);
    FChild->SetObject(FBo);
    // No UpdateObject is needed: by default the child writes a newly chosen object into the
    // parent's property at once.
    EXPECT_EQ(FOrdre->Kunde(), FBo);
    EXPECT_EQ(session.StartCount(), 0);
    // The child was given no session of its own and answers with its parent's.
    EXPECT_EQ(FChild->GetKOVEditSession(), &session);
}

TEST_F(KOVChildControllerTest, WithoutRealTimeUpdatingTheObjectIsWrittenBackWhenTheParentStores)
{
    FParent->SetObject(FOrdre);
    FChild->SetKOVRealTimeUpdating(false);
    FChild->SetObject(FBo);
    EXPECT_EQ(FOrdre->Kunde(), FAnna);
    // The order keeps Anna until the parent stores; the child takes part in that as one of the
    // parent's fields and only then writes Bo.
    EXPECT_TRUE(FParent->UpdateObject());
    EXPECT_EQ(FOrdre->Kunde(), FBo);
}

TEST_F(KOVChildControllerTest, ARefusedWriteBackToBeShownWaitsOnTheFormAsPendingError)
{
    FParent->SetObject(FOrdre);
    // The handler refuses the change by putting an error in Err, which it receives by reference.
    FChild->SetOnKOVValidate([](QObject *, TKOVError *&Err) {
        Err = TKOVError::CreateCode(QString(), 130, QStringLiteral("Kunden kan ikke vælges"));
    });
    FChild->SetObject(FBo);
    EXPECT_EQ(FOrdre->Kunde(), FAnna);
    EXPECT_TRUE(FForm->HasPendingError());
    // The error is held on the form for now and comes out in DoFormIdle, after loading has been
    // completed.
    EXPECT_TRUE(FSystem.System->Errors.isEmpty());
    FForm->CompleteLoading();
    FForm->DoFormIdle();
    ASSERT_EQ(FSystem.System->Errors.size(), 1);
    EXPECT_EQ(FSystem.System->Errors[0].Code, 130);
    // The error was made without a property name; it arrives with the child's property in the
    // parent, Kunde.
    EXPECT_EQ(FSystem.System->Errors[0].PropertyName, QStringLiteral("Kunde"));
}

TEST_F(KOVChildControllerTest, ARefusedWriteBackNotToBeShownReturnsToThePreviousObject)
{
    FParent->SetObject(FOrdre);
    FChild->SetOnKOVValidate([](QObject *, TKOVError *&Err) {
        Err = TKOVError::CreateCode(QString(), 131, QString());
        // With Show off there is nothing to tell the user, so the child goes back to the previous
        // customer and the edit agrees with the order again.
        Err->SetShow(false);
    });
    FChild->SetObject(FBo);
    EXPECT_EQ(FChild->CurrentObject(), FAnna);
    EXPECT_EQ(FChildNavn->text(), QStringLiteral("Anna"));
    EXPECT_EQ(FOrdre->Kunde(), FAnna);
    EXPECT_FALSE(FForm->HasPendingError());
    // Just the test's reference is left, so the refused customer is not held by the child.
    EXPECT_EQ(Refs(FBo), 1);
}

TEST_F(KOVChildControllerTest, ALinkThatWouldCloseACircleIsRefusedWithAMessage)
{
    QStringList boxes;
    SetMessageBoxHook([&boxes](const TKOVMessageBoxRequest &R) {
        boxes.append(R.Text);
        return 1;
    });
    TKOVObjectController *grandChild = NewController(QStringLiteral("TOCKunde"));
    grandChild->SetKOVObjectController(FChild);
    // The chain already runs from grandChild to FChild to FParent. Linking FParent to grandChild
    // would close it, and actions passed along the links would go round without end.
    FParent->SetKOVObjectController(grandChild);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Error: Circular ObjectController linking")});
    EXPECT_EQ(FParent->KOVObjectController(), nullptr);
    FChild->SetKOVObjectController(FChild);
    EXPECT_EQ(boxes.size(), 2);
    // A refused link leaves the earlier one in place: FChild tried to become its own parent and
    // still hangs on FParent.
    EXPECT_EQ(FChild->KOVObjectController(), FParent);
}

TEST_F(KOVChildControllerTest, APropertyThatIsNeitherObjectNorListIsCleared)
{
    // Nummer is a text property of the order and leads to no object a child could show, so the
    // name is emptied and the child does not count as a field of the parent.
    FChild->SetKOVObjectProperty(QStringLiteral("Nummer"));
    EXPECT_TRUE(FChild->KOVObjectProperty().isEmpty());
    EXPECT_EQ(FParent->FieldProperty(FChild), QString());
}

TEST_F(KOVChildControllerTest, AListChildNeverTakesAnObjectAndPassesTheParentsActionsToItsGrids)
{
    TKOVObjectController *lines = NewController(QStringLiteral("TOCKunde"));
    lines->SetKOVObjectController(FParent);
    lines->SetKOVObjectProperty(QStringLiteral("Linjer"));
    EXPECT_TRUE(lines->IsListProperty());
    auto *grid = new TTestObjectGrid(FForm.get());
    grid->Controller = lines;
    lines->AddField(grid, QString(), false);

    FParent->SetObject(FOrdre);
    // A list has no single object to make current. The grid reads the list itself and needs the
    // Show, which a grid on a top-level controller does not get from SetObject.
    EXPECT_EQ(lines->CurrentObject(), nullptr);
    EXPECT_TRUE(grid->Actions.contains(KOVFieldAction::Show));
    grid->Actions.clear();
    EXPECT_TRUE(FParent->UpdateObject());
    // The parent's update reaches the grid through the child in two rounds, validation first and
    // storing after it.
    EXPECT_EQ(grid->Actions, (QList<int>{KOVFieldAction::Validate, KOVFieldAction::Store}));
}

TEST_F(KOVChildControllerTest, AnErrorOfTheChildsFieldIsShownThereAndTheParentGetsAShownMarker)
{
    FParent->SetObject(FOrdre);
    FChildNavn->clear();
    FChildNavn->Modified = true;
    EXPECT_FALSE(FParent->UpdateObject());
    ASSERT_EQ(FSystem.System->Errors.size(), 1);
    EXPECT_EQ(FSystem.System->Errors[0].Code, 101);
    ASSERT_NE(FParent->Error(), nullptr);
    // The child has shown error 101 at its own edit. The parent still has to fail, so it gets a
    // marker with code -1, and ShowControllerError below adds no second display.
    EXPECT_EQ(FParent->Error()->Code(), -1);
    FParent->ShowControllerError(false);
    EXPECT_EQ(FSystem.System->Errors.size(), 1);
}

TEST_F(KOVChildControllerTest, AChildErrorWithoutPropertyReachesTheParentAsAnErrorOfItsProperty)
{
    FParent->SetObject(FOrdre);
    FChildNavn->ValidateHook
        = [] { return TKOVError::CreateCode(QString(), 140, QStringLiteral("Kunden er spærret")); };
    EXPECT_FALSE(FParent->UpdateObject());
    // Without a property name the child has no control to point to, so it shows nothing and hands
    // the error up. The parent gets it with code 140 and the name Kunde, and the child keeps none.
    EXPECT_TRUE(FSystem.System->Errors.isEmpty());
    ASSERT_NE(FParent->Error(), nullptr);
    EXPECT_EQ(FParent->Error()->Code(), 140);
    EXPECT_EQ(FParent->Error()->PropertyName(), QStringLiteral("Kunde"));
    EXPECT_EQ(FChild->Error(), nullptr);
}

TEST_F(KOVChildControllerTest, AutoLoadedAssociationsGoIntoTheSearchHint)
{
    // Records the load attributes asked for.
    class TRecordingHint : public TKOVHint
    {
    public:
        using TKOVHint::TKOVHint;
        QStringList Paths;
        // Notes the path and does not call the base version, so the hint itself gains no load
        // attribute.
        void AddLoadAttribute(const QString &Path, bool) override { Paths.append(Path); }
    };

    TKOVObjectController *grandChild = NewController(QStringLiteral("TOCKunde"));
    grandChild->SetKOVObjectController(FChild);
    // Anbefaler is a property of the customer, which the order reaches through Kunde, so the full
    // path from the order is Kunde.Anbefaler.
    grandChild->SetKOVObjectProperty(QStringLiteral("Anbefaler"));
    grandChild->SetKOVAutoLoadAssociation(true);
    FChild->SetKOVAutoLoadAssociation(true);
    auto *grid = new TTestObjectGrid(FForm.get());
    grid->AutoLoad = true;
    grid->Controller = FChild;
    FChild->AddField(grid, QString(), false);

    TRecordingHint hint(TOCOrdre::StaticClass());
    FParent->AddLoadAssociations(&hint, QString());
    EXPECT_EQ(hint.Paths, (QStringList{QStringLiteral("Kunde"), QStringLiteral("Kunde.Anbefaler")}));
    // The grid gets the path with a closing point, ready for a property name to be put behind it.
    EXPECT_EQ(grid->PrefixesSeen, QStringList{QStringLiteral("Kunde.")});

    // Without the flag the child's part is left out.
    FChild->SetKOVAutoLoadAssociation(false);
    TRecordingHint plain(TOCOrdre::StaticClass());
    FParent->AddLoadAssociations(&plain, QString());
    EXPECT_TRUE(plain.Paths.isEmpty());
}

TEST_F(KOVChildControllerTest, ASearchChildAddsItsObjectAndASubQueryAndIsFilledFromAHint)
{
    TKOVObjectController *search = NewController(QStringLiteral("TOCKunde"));
    search->SetKOVObjectController(FParent);
    search->SetKOVObjectProperty(QStringLiteral("Kunde"));
    // Makes the child itself a search field of the parent, so SearchFields lists the controller
    // and not its edits.
    search->SetKOVSearchField(true);
    search->SetKOVSubSelect(true);
    TTestFieldEdit *navn = NewEdit(search, QStringLiteral("Navn"), QStringLiteral("edSoegNavn"), nullptr, true);
    EXPECT_EQ(FParent->SearchFields(), QList<QObject *>{search});

    navn->setText(QStringLiteral("B*"));
    search->SetObject(FBo);
    TKOVHint *hint = nullptr;
    ASSERT_TRUE(FParent->GetSearchHint(hint, true));
    std::unique_ptr<TKOVHint> owned(hint);
    // The chosen object gives one condition on Kunde and the text B* a second one with a
    // sub-query; the object comes first.
    ASSERT_EQ(hint->Nodes()->Count(), 2);
    auto *byObject = dynamic_cast<TKOVPropertySearchNode *>(hint->Nodes()->Items(0));
    auto *bySubQuery = dynamic_cast<TKOVPropertySearchNode *>(hint->Nodes()->Items(1));
    ASSERT_TRUE(byObject && bySubQuery);
    EXPECT_EQ(VarToObject(byObject->Value()), FBo);
    EXPECT_EQ(bySubQuery->PropertyName(), QStringLiteral("Kunde"));
    ASSERT_NE(bySubQuery->Hint(), nullptr);
    EXPECT_TRUE(bySubQuery->Hint()->SubSelect());
    EXPECT_EQ(Describe(bySubQuery->Hint()), QStringList{QStringLiteral("Navn LIKE B*")});

    // Filled from a hint: the object of the first condition on the property becomes current ...
    TKOVHint *given = hint;
    // Emptied first, so that finding Bo again proves that the hint brought him back.
    search->SetObject(nullptr);
    EXPECT_EQ(FParent->BuildSearchHint(given, false), nullptr);
    EXPECT_EQ(search->CurrentObject(), FBo);

    // ... and a sub-query on it fills the search fields.
    std::unique_ptr<TKOVHint> bySub(TOCOrdre::StaticClass()->CreateHint());
    TKOVHint *sub = TOCKunde::StaticClass()->CreateHint();
    sub->AddCondition(QStringLiteral("Navn"), QStringLiteral("C*"), ctLike);
    // The test does not free sub once it has been handed to bySub.
    bySub->AddSubHint(QStringLiteral("Kunde"), sub);
    given = bySub.get();
    FParent->BuildSearchHint(given, false);
    // This hint names no particular customer, so Bo, left from the step before, must not remain
    // current.
    EXPECT_EQ(search->CurrentObject(), nullptr);
    EXPECT_EQ(navn->text(), QStringLiteral("C*"));

    // An id as text is looked up.
    std::unique_ptr<TKOVHint> byId(TOCOrdre::StaticClass()->CreateHint());
    byId->AddCondition(QStringLiteral("Kunde"), FAnna->ObjectID(), ctEqual);
    given = byId.get();
    FParent->BuildSearchHint(given, false);
    EXPECT_EQ(search->CurrentObject(), FAnna);
}

TEST_F(KOVChildControllerTest, AnErrorIsTracedToTheControlOfItsPropertyThroughTheChild)
{
    FParent->SetObject(FOrdre);
    auto *nummer = NewEdit(FParent, QStringLiteral("Nummer"), QStringLiteral("edNummer"));
    // Anna is not the parent's current object. The search goes on into the child, which shows her,
    // and finds the edit bound to Navn there.
    EXPECT_EQ(FParent->FindFieldControl(FAnna, QStringLiteral("Navn"), false), FChildNavn);
    EXPECT_EQ(FParent->FindFieldControl(FOrdre, QStringLiteral("Nummer"), false), nummer);
    // Without a property name there is no particular control to answer with.
    EXPECT_EQ(FParent->FindFieldControl(FOrdre, QString(), false), nullptr);
}

// Creating, finding and losing the current object

TEST_F(KOVObjectControllerTest, CreateNewObjectMakesANewObjectCurrentWithOneReference)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TKOVForretningsKlasse *created = nullptr;
    oc->SetOnKOVNewObjectCreated([&created](TKOVForretningsKlasse *Obj) { created = Obj; });
    oc->CreateNewObject();
    ASSERT_NE(oc->CurrentObject(), nullptr);
    EXPECT_EQ(created, oc->CurrentObject());
    // The test did not call Keep, so the one reference is the controller's.
    EXPECT_EQ(Refs(created), 1);

    // No class is registered under this name, so CreateNewObject leaves the controller empty and
    // does not throw.
    TKOVObjectController *unresolved = NewController(QStringLiteral("TUkendt"));
    unresolved->CreateNewObject();
    EXPECT_EQ(unresolved->CurrentObject(), nullptr);
}

TEST_F(KOVObjectControllerTest, AnObjectWithoutAnIdIsReportedAsError8)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCUdenID"));
    oc->CreateNewObject();
    // The exception from NewObjectID does not leave CreateNewObject; it is turned into a displayed
    // error without a control.
    EXPECT_EQ(oc->CurrentObject(), nullptr);
    ASSERT_EQ(FSystem.System->Errors.size(), 1);
    EXPECT_EQ(FSystem.System->Errors[0].Code, 8);
    EXPECT_EQ(FSystem.System->Errors[0].Control, nullptr);
}

TEST_F(KOVObjectControllerTest, FindObjectMakesTheFoundObjectCurrentWithOneReferenceOfItsOwn)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TOCKunde *anna = NewKunde(QStringLiteral("Anna"));
    TOCKunde *bo = NewKunde(QStringLiteral("Bo"));
    oc->FindObject(anna->ObjectID());
    EXPECT_EQ(oc->CurrentObject(), anna);
    // The test's reference and the controller's. A reference left over from the lookup would make
    // it 3.
    EXPECT_EQ(Refs(anna), 2);
    // Finding the current object again must not add a reference, and an unknown id below leaves
    // the current object as it was.
    oc->FindObject(anna->ObjectID());
    EXPECT_EQ(Refs(anna), 2);
    oc->FindObject(QStringLiteral("no-such-id"));
    EXPECT_EQ(oc->CurrentObject(), anna);
    oc->FindObject(bo->ObjectID());
    EXPECT_EQ(Refs(anna), 1);
    EXPECT_EQ(Refs(bo), 2);
}

TEST_F(KOVObjectControllerTest, APartialLoadFailureRestoresThePreviousObject)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    TOCKunde *anna = NewKunde(QStringLiteral("Anna"));
    TOCKunde *broken = NewKunde(QStringLiteral("X"));
    // Set after NewKunde has filled in the values, so that the trouble starts when the controller
    // reads them.
    broken->Broken = true;
    int changes = 0;
    oc->SetOnKOVChange([&changes](QObject *) { ++changes; });
    oc->SetObject(anna);
    // The exception reaches the caller, but the controller first returns to Anna, with the same
    // counts as before the attempt and nothing held on the broken customer.
    EXPECT_THROW(oc->SetObject(broken), EKOVPartialLoadException);
    EXPECT_EQ(oc->CurrentObject(), anna);
    EXPECT_EQ(navn->text(), QStringLiteral("Anna"));
    EXPECT_EQ(Refs(anna), 2);
    EXPECT_EQ(Views(anna), 1);
    EXPECT_EQ(Refs(broken), 1);
    EXPECT_EQ(Views(broken), 0);
    // One change for Anna and one for the failed attempt as a whole, return included.
    EXPECT_EQ(changes, 2);
}

TEST_F(KOVObjectControllerTest, ADeletedObjectIsKeptAsideAndComesBackWhenTheDeleteIsUndone)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    TOCKunde *anna = NewKunde(QStringLiteral("Anna"));
    oc->SetObject(anna);
    anna->DeleteObject(nullptr);
    EXPECT_EQ(oc->CurrentObject(), nullptr);
    // The deleted object is no longer current but is still remembered, which lets the controller
    // recognise it when the delete is undone.
    EXPECT_EQ(oc->KeptDeletedObject(), anna);
    EXPECT_TRUE(navn->text().isEmpty());

    anna->UndoDelete();
    EXPECT_EQ(oc->CurrentObject(), anna);
    EXPECT_EQ(oc->KeptDeletedObject(), nullptr);
    EXPECT_EQ(navn->text(), QStringLiteral("Anna"));
    // The same counts as after a plain SetObject, so going aside and coming back adds no extra
    // reference or view.
    EXPECT_EQ(Refs(anna), 2);
    EXPECT_EQ(Views(anna), 1);
}

TEST_F(KOVObjectControllerTest, ALogicallyDeletedObjectStaysWithItsFieldsDisabledUntilTheFlagIsCleared)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCLogiskKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    auto *k = Keep(CreateNew<TOCLogiskKunde>());
    oc->SetObject(k);
    k->DeleteObject(nullptr);
    // Unlike an ordinary delete, the object stays current and visible; the delete shows in its
    // edits being disabled.
    EXPECT_EQ(oc->CurrentObject(), k);
    EXPECT_FALSE(navn->isEnabled());
    k->SetLogicallyDeleted(false);
    EXPECT_TRUE(navn->isEnabled());
}

TEST_F(KOVObjectControllerTest, FocusErrorFieldFocusesTheBoundControlUnlessTheScreenHandlesIt)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    TTestFieldEdit *navn = NewEdit(oc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    auto *other = new QLineEdit(FForm.get());
    other->move(0, 40);
    TOCKunde *anna = NewKunde(QStringLiteral("Anna"));
    oc->SetObject(anna);
    FForm->show();
    FForm->activateWindow();
    // Keyboard focus needs a window that is really active, so the test stops here if the window
    // does not become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FForm.get()));
    // Moves the focus away, so that the check below cannot pass because navn had it already.
    other->setFocus();

    EXPECT_EQ(oc->FocusErrorField(anna, QStringLiteral("Navn")), navn);
    EXPECT_TRUE(navn->hasFocus());

    other->setFocus();
    // With Handled set, the controller leaves the focus alone and answers null, taking the error
    // to be placed already.
    oc->SetOnKOVFocusErrorField([](TKOVForretningsKlasse *, const QString &, bool &Handled) { Handled = true; });
    EXPECT_EQ(oc->FocusErrorField(anna, QStringLiteral("Navn")), nullptr);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(KOVObjectControllerTest, AnErrorOfAnObjectInAGridIsFocusedInTheGrid)
{
    TKOVObjectController *oc = NewController(QStringLiteral("TOCKunde"));
    auto *grid = new TTestObjectGrid(FForm.get());
    grid->Controller = oc;
    oc->AddField(grid, QString(), false);
    TOCKunde *anna = NewKunde(QStringLiteral("Anna"));
    TKOVObjectList list;
    // Anna is not the controller's current object here; she is found through the grid's own list.
    list.Add(anna);
    grid->Objects = &list;
    EXPECT_EQ(oc->FocusErrorField(anna, QStringLiteral("Alder")), grid);
    EXPECT_EQ(grid->FocusedObjects, QList<TKOVForretningsKlasse *>{anna});
    ASSERT_NE(anna->Error(), nullptr);
    // She had no error, so one with code 0 is made to carry the property name to the grid.
    EXPECT_EQ(anna->Error()->Code(), 0);
    EXPECT_EQ(anna->Error()->PropertyName(), QStringLiteral("Alder"));
    // The reference to Anna belongs to FOwned, so the list is just emptied and TearDown does the
    // release.
    list.Clear();
}

// Deleting through the persistent controller

class KOVPersistentControllerTest : public KOVObjectControllerTest
{
protected:
    TOCSletbar *NewSletbar(const QString &Navn)
    {
        auto *s = Keep(CreateNew<TOCSletbar>());
        s->SetNavn(Navn);
        return s;
    }
};

TEST_F(KOVPersistentControllerTest, ARefusedDeleteShowsTheObjectsErrorAtItsControl)
{
    auto *pc = new TKOVPersistentObjectController(FForm.get());
    pc->SetKOVClassType(QStringLiteral("TOCSletbar"));
    TTestFieldEdit *navn = NewEdit(pc, QStringLiteral("Navn"), QStringLiteral("edNavn"));
    TOCSletbar *s = NewSletbar(QStringLiteral("A"));
    // The refusal names Navn, which is how the error finds its way to the edit bound to that
    // property.
    s->Refuse = true;
    pc->SetObject(s);
    EXPECT_FALSE(pc->DeleteObject());
    EXPECT_FALSE(s->IsDeleting());
    ASSERT_EQ(FSystem.System->Errors.size(), 1);
    EXPECT_EQ(FSystem.System->Errors[0].Code, 120);
    EXPECT_EQ(FSystem.System->Errors[0].Control, navn);
}

TEST_F(KOVPersistentControllerTest, AStoreFailureWhileDeletingIsShownAndAnswersFalse)
{
    TKOVPersistentObjectController pc(FForm.get());
    TOCSletbar *s = NewSletbar(QStringLiteral("A"));
    s->FailInStore = true;
    pc.SetObject(s);
    // The exception thrown by the object is caught and answered with false, and its error is the
    // one displayed.
    EXPECT_FALSE(pc.DeleteObject());
    ASSERT_EQ(FSystem.System->Errors.size(), 1);
    EXPECT_EQ(FSystem.System->Errors[0].Code, 121);
}

TEST_F(KOVPersistentControllerTest, DeleteObjectListStopsAtTheFirstObjectThatCannotBeDeleted)
{
    TKOVPersistentObjectController pc(FForm.get());
    TOCSletbar *first = NewSletbar(QStringLiteral("1"));
    TOCSletbar *refused = NewSletbar(QStringLiteral("2"));
    TOCSletbar *last = NewSletbar(QStringLiteral("3"));
    refused->Refuse = true;
    TKOVObjectList list;
    list.Add(first);
    list.Add(refused);
    list.Add(last);
    EXPECT_FALSE(pc.DeleteObjectList(&list));
    // What was deleted before the refusal stays deleted. Objects after the refused one are not
    // touched.
    EXPECT_TRUE(first->IsDeleting());
    EXPECT_FALSE(last->IsDeleting());
    list.Clear();

    TKOVObjectList empty;
    // An empty list has nothing that can fail and counts as success, whereas DeleteObject without
    // a current object answers false.
    EXPECT_TRUE(pc.DeleteObjectList(&empty));
    EXPECT_FALSE(pc.DeleteObject());
}

} // namespace KOVObjectControllerTest
