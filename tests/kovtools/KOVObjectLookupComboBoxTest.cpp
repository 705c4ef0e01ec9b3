// The object lookup combo against an object controller: lazy loading, choosing objects by typing,
// the identity map's notices and the row texts of columns.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVClassRegistration.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVObjectLookupComboBox.h"

namespace KOVObjectLookupComboBoxTest {

// An account whose class list comes from the identity map and counts its loads.
class TLCKonto : public TKOVForretningsKlasse
{
    KOV_CLASS(TLCKonto, TKOVForretningsKlasse)

public:
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    int Nummer() const { return FNummer; }
    void SetNummer(int V) { SetField(QStringLiteral("Nummer"), FNummer, V); }
    double Saldo() const { return FSaldo; }
    void SetSaldo(double V) { SetField(QStringLiteral("Saldo"), FSaldo, V); }
    bool Aktiv() const { return FAktiv; }
    void SetAktiv(bool V) { SetField(QStringLiteral("Aktiv"), FAktiv, V); }
    QString Note() const { return FNote; }
    void SetNote(const QString &V) { SetField(QStringLiteral("Note"), FNote, V); }
    TKOVDate *Oprettet() const { return FOprettet.get(); }
    TLCKonto *Ejer() const { return FEjer; }
    // A plain reference to another account, not owned and null by default. It lets a column follow
    // a path such as "Ejer.Navn".
    void SetEjer(TLCKonto *V) { SetField(QStringLiteral("Ejer"), FEjer, V); }

    // Fills the list from the accounts already in memory, so no store is needed. The counter lets
    // tests tell a real load from a list that was merely shown.
    static void ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
    {
        ++ListCalls;
        // Both the hint and its load list may be missing; either way an empty list is recorded,
        // and no value from an earlier load is left behind.
        LastLoadList = Hint && Hint->LoadList() ? *Hint->LoadList() : QStringList();
        TaskBroker()->AddMemoryObjectsToList(Self, List, Hint);
    }

    // Static, so the count would run on from test to test; SetUp sets it back to 0.
    static inline int ListCalls = 0;
    static inline QStringList LastLoadList;

protected:
    ~TLCKonto() override = default;

private:
    QString FNavn;
    int FNummer = 0;
    double FSaldo = 0;
    bool FAktiv = false;
    QString FNote;
    std::unique_ptr<TKOVDate> FOprettet = std::make_unique<TKOVDate>(this, QStringLiteral("Oprettet"));
    TLCKonto *FEjer = nullptr;
};

KOV_BEGIN_CLASS(TLCKonto, TKOVForretningsKlasse)
    .Property("Navn", &TLCKonto::Navn, &TLCKonto::SetNavn)
    .Property("Nummer", &TLCKonto::Nummer, &TLCKonto::SetNummer)
    .Property("Saldo", &TLCKonto::Saldo, &TLCKonto::SetSaldo)
    .Property("Aktiv", &TLCKonto::Aktiv, &TLCKonto::SetAktiv)
    .Property("Note", &TLCKonto::Note, &TLCKonto::SetNote)
    .ReadOnly("Oprettet", &TLCKonto::Oprettet)
    .Property("Ejer", &TLCKonto::Ejer, &TLCKonto::SetEjer);
KOV_END_CLASS

// Counts the changed-control messages the controller sends its owner.
class TOwnerForm : public QWidget
{
public:
    int Changes = 0;
    bool event(QEvent *E) override
    {
        // Answering true ends the handling of the counted message here. Every other event must go
        // on to QWidget, or the form would not show or take part in focus.
        if (IsKOVMessage(E, KOVMsg::ControlChanged)) {
            ++Changes;
            return true;
        }
        return QWidget::event(E);
    }
};

class KOVObjectLookupComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because the controller below is given its class as the text "TLCKonto".
        RegisterClass(TLCKonto::StaticClass());
        TLCKonto::ListCalls = 0;
        FForm = std::make_unique<TOwnerForm>();
        FForm->resize(320, 200);
        FBefore = new QLineEdit(FForm.get());
        FBefore->setGeometry(10, 10, 100, 22);
        FController = new TKOVObjectController(FForm.get());
        FController->SetKOVClassType(QStringLiteral("TLCKonto"));
        FCombo = new TKOVObjectLookupComboBox(FForm.get());
        FCombo->setGeometry(10, 40, 160, 22);
        FCombo->SetKOVObjectController(FController);
        FCombo->SetKOVLookupObjectProperty(QStringLiteral("Navn"));
        FNavn = new TTestFieldEdit(FForm.get(), QStringLiteral("edNavn"));
        FNavn->setGeometry(10, 70, 100, 22);
        FNavn->Bind(FController, QStringLiteral("Navn"));
        // The order of creation, Horsens, Odense, Hobro, follows neither name nor number. A sorted
        // list therefore differs from an unsorted one, which comes in this order.
        FHorsens = NewKonto(QStringLiteral("Horsens"), 8700);
        FOdense = NewKonto(QStringLiteral("Odense"), 5000);
        FHobro = NewKonto(QStringLiteral("Hobro"), 9500);
    }

    void TearDown() override
    {
        // The form goes first and takes the combo and the controller with it, so nothing points at
        // the accounts when they are freed. The class is unregistered only when no account is
        // left.
        FForm.reset();
        // Deletions that were put off with deleteLater are carried out now, while the accounts
        // still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (TKOVForretningsKlasse *obj : FOwned)
            TKOVForretningsKlasse::Free(obj);
        UnRegisterClass(TLCKonto::StaticClass());
    }

    TLCKonto *NewKonto(const QString &Navn, int Nummer)
    {
        auto *k = CreateNew<TLCKonto>();
        // Remembered at once, so TearDown frees the account however the test ends.
        FOwned.push_back(k);
        k->SetNavn(Navn);
        k->SetNummer(Nummer);
        return k;
    }

    // Shows the form and enters the combo as the user would.
    void Open()
    {
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        FBefore->setFocus();
        // The focus comes in by the Tab key, as for a user. It lands on the combo because that is
        // the next widget created after the plain edit.
        QTest::keyClick(FBefore, Qt::Key_Tab);
        ASSERT_TRUE(FCombo->hasFocus());
    }

    QStringList Rows() const { return FCombo->Items()->List(); }

    TRecordingSystemScope FSystem;
    std::unique_ptr<TOwnerForm> FForm;
    QLineEdit *FBefore = nullptr;
    TKOVObjectController *FController = nullptr;
    TKOVObjectLookupComboBox *FCombo = nullptr;
    TTestFieldEdit *FNavn = nullptr;
    std::vector<TKOVForretningsKlasse *> FOwned;
    TLCKonto *FHorsens = nullptr;
    TLCKonto *FOdense = nullptr;
    TLCKonto *FHobro = nullptr;
};

TEST_F(KOVObjectLookupComboBoxTest, OpensWithTheCurrentObjectsRowAndLoadsAllOnTheFirstKey)
{
    FController->SetObject(FHorsens);
    // Loaded puts only the current object's row in the combo. The class list is not asked for,
    // hence NotLoaded and a count of 0.
    FCombo->Loaded();
    EXPECT_TRUE(FCombo->NotLoaded());
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Horsens")});
    EXPECT_EQ(FCombo->text(), QStringLiteral("Horsens"));
    EXPECT_EQ(TLCKonto::ListCalls, 0);

    Open();
    EXPECT_EQ(TLCKonto::ListCalls, 0);
    // Entering the combo loads nothing; the first key does. End also leaves the choice alone:
    // Horsens moves from the only row to index 1 of three and stays the controller's object.
    QTest::keyClick(FCombo, Qt::Key_End);
    EXPECT_EQ(TLCKonto::ListCalls, 1);
    EXPECT_FALSE(FCombo->NotLoaded());
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Hobro"), QStringLiteral("Horsens"), QStringLiteral("Odense")}));
    EXPECT_EQ(FCombo->ItemIndex(), 1);
    EXPECT_EQ(FCombo->text(), QStringLiteral("Horsens"));
    EXPECT_EQ(FController->CurrentObject(), FHorsens);
}

TEST_F(KOVObjectLookupComboBoxTest, WithoutACurrentObjectItHoldsAPlaceholderAndAnEmptyText)
{
    FCombo->Loaded();
    // The placeholder is a row in the list only. It is never shown as text and does not count as
    // selected.
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("<dummy>")});
    EXPECT_EQ(FCombo->text(), QString());
    EXPECT_EQ(FCombo->ItemIndex(), -1);
}

TEST_F(KOVObjectLookupComboBoxTest, TypingAPrefixMakesThatObjectCurrentAtOnceAndEscapeRestoresTheObjectAtEntry)
{
    FController->SetObject(FOdense);
    FCombo->Loaded();
    Open();
    // Case is ignored and "hob" is completed to "Hobro". The bound name edit shows the new object
    // while the combo still has the focus, so nothing waits for leaving.
    QTest::keyClicks(FCombo, QStringLiteral("hob"));
    EXPECT_EQ(FCombo->text(), QStringLiteral("Hobro"));
    EXPECT_EQ(FController->CurrentObject(), FHobro);
    EXPECT_EQ(FNavn->text(), QStringLiteral("Hobro"));
    EXPECT_TRUE(FCombo->Dirty());
    EXPECT_GT(FForm->Changes, 0);

    // Escape goes back to the object at entry, Odense, and not just to the text before the last
    // key. The controller and its other field follow.
    QTest::keyClick(FCombo, Qt::Key_Escape);
    EXPECT_EQ(FCombo->text(), QStringLiteral("Odense"));
    EXPECT_EQ(FController->CurrentObject(), FOdense);
    EXPECT_EQ(FNavn->text(), QStringLiteral("Odense"));
}

TEST_F(KOVObjectLookupComboBoxTest, ArrowKeysAndAClickInTheListChooseTheObject)
{
    FController->SetObject(FHobro);
    FCombo->Loaded();
    Open();
    QTest::keyClick(FCombo, Qt::Key_Down); // loads and opens
    ASSERT_TRUE(FCombo->DroppedDown());
    // The first Down only loaded and opened the list, with Hobro still chosen at row 0. This one
    // moves to row 1, Horsens, and the controller follows while the list is open.
    QTest::keyClick(FCombo, Qt::Key_Down);
    EXPECT_EQ(FController->CurrentObject(), FHorsens);
    TIncDropDownList *dd = FCombo->DropDownList();
    // Row 2 of the sorted list is Odense. The click both chooses it and closes the list.
    QTest::mouseClick(dd, Qt::LeftButton, Qt::NoModifier, dd->CellRect(0, 2).center());
    EXPECT_EQ(FController->CurrentObject(), FOdense);
    EXPECT_EQ(FCombo->text(), QStringLiteral("Odense"));
    EXPECT_FALSE(FCombo->DroppedDown());
}

TEST_F(KOVObjectLookupComboBoxTest, DeleteClearsTheControllersObjectEvenWithPartOfTheTextSelected)
{
    FController->SetObject(FHorsens);
    FCombo->Loaded();
    Open();
    // Selects the "rs" of "Horsens". In a plain edit Delete would remove just those letters; here
    // it clears the whole choice and the controller's object.
    FCombo->setSelection(2, 2);
    QTest::keyClick(FCombo, Qt::Key_Delete);
    EXPECT_EQ(FController->CurrentObject(), nullptr);
    EXPECT_EQ(FCombo->text(), QString());
    EXPECT_EQ(FCombo->ItemIndex(), -1);
}

TEST_F(KOVObjectLookupComboBoxTest, ASavedObjectDropsTheListAndADeletedOneLeavesIt)
{
    FController->SetObject(FHorsens);
    FCombo->Loaded();
    FCombo->LoadList();
    ASSERT_EQ(Rows().size(), 3);
    // Counted while the loaded list holds Odense. The later checks for one less show that the list
    // has given up its own reference.
    const int refs = TaskBroker()->GetRefCount(FOdense);

    // Another screen renames and saves an object of the class.
    FOdense->SetNavn(QStringLiteral("Odense C"));
    EXPECT_EQ(Rows().at(2), QStringLiteral("Odense C"));
    // Saving drops the whole list, since its content may no longer be right. Only the current
    // object's row remains, and the next opening loads again, which makes the second call counted
    // below.
    FOdense->Notify(nullptr, KOVNotice::Saved, nullptr);
    EXPECT_TRUE(FCombo->NotLoaded());
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Horsens")});
    EXPECT_EQ(TaskBroker()->GetRefCount(FOdense), refs - 1);

    FCombo->DropDown(dsUserAction);
    EXPECT_EQ(TLCKonto::ListCalls, 2);
    EXPECT_EQ(Rows().size(), 3);
    FCombo->CloseUp();

    // A deleted object is taken out by itself: the other rows stay loaded, and the reference
    // gained by the reload is given back.
    FOdense->Notify(nullptr, KOVNotice::Deleted, nullptr);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Hobro"), QStringLiteral("Horsens")}));
    EXPECT_EQ(FCombo->ObjectList()->Count(), 2);
    EXPECT_EQ(TaskBroker()->GetRefCount(FOdense), refs - 1);
}

TEST_F(KOVObjectLookupComboBoxTest, RowTextsWithoutColumns)
{
    struct TRowCase
    {
        const char *Name;
        QString LookupProperty;
        bool EditText;
        QString Row;
    };
    const std::vector<TRowCase> cases{
        {"property", QStringLiteral("Nummer"), false, QStringLiteral("8700")},
        {"property and event", QStringLiteral("Navn"), true, QStringLiteral("Horsens/8700")},
        {"event alone", QString(), true, QStringLiteral("/8700")},
    };
    for (const TRowCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FCombo->SetKOVLookupObjectProperty(c.LookupProperty);
        FCombo->SetOnKOVEditText(nullptr);
        if (c.EditText)
            FCombo->SetOnKOVEditText([](TKOVForretningsKlasse *Obj, int, QString &Text) {
                // The event gets the property's text and may add to it, so Navn gives
                // "Horsens/8700". Without a property the text starts empty and only "/8700" is
                // left.
                Text += QLatin1Char('/') + QString::number(static_cast<TLCKonto *>(Obj)->Nummer());
            });
        QString row;
        FCombo->RowText(FHorsens, row);
        EXPECT_EQ(row, c.Row);
    }
    // With neither a property nor an event the row falls back to the object's id, so it is not
    // blank.
    FCombo->SetKOVLookupObjectProperty(QString());
    FCombo->SetOnKOVEditText(nullptr);
    QString row;
    FCombo->RowText(FHorsens, row);
    EXPECT_EQ(row, FHorsens->ObjectID());
}

TEST_F(KOVObjectLookupComboBoxTest, ColumnCellsAreFormattedByType)
{
    FHorsens->Oprettet()->SetAsDate(EncodeDate(2024, 12, 24));
    FHorsens->SetNote(QStringLiteral("Første linie\r\nAnden linie"));
    FHorsens->SetSaldo(-1e125);
    FHorsens->SetAktiv(true);
    FHorsens->SetEjer(FOdense);
    struct TCellCase
    {
        QString Property;
        TComboColType Type;
        QString Cell;
        bool FourDigitsYear = false;
    };
    // The year has two digits unless the column asks for four. A memo shows its first line and a
    // mark for the rest. A Saldo of -1e125 gives an empty cell, and so does a path that meets null
    // on the way: Odense has no Ejer.
    const std::vector<TCellCase> cases{
        {QStringLiteral("Oprettet"), ctDate, QStringLiteral("24-12-24")},
        {QStringLiteral("Oprettet"), ctAutomatic, QStringLiteral("24-12-24")},
        {QStringLiteral("Oprettet"), ctDate, QStringLiteral("24-12-2024"), true},
        {QStringLiteral("Note"), ctMemo, QStringLiteral("Første linie ..(flere linier)..")},
        {QStringLiteral("Saldo"), ctDouble, QString()},
        {QStringLiteral("Nummer"), ctInteger, QStringLiteral("8700")},
        {QStringLiteral("Aktiv"), ctBoolean, QStringLiteral("1")},
        {QStringLiteral("Ejer.Navn"), ctAutomatic, QStringLiteral("Odense")},
        {QStringLiteral("Ejer.Ejer.Navn"), ctString, QString()},
    };
    for (const TCellCase &c : cases) {
        SCOPED_TRACE(c.Property.toStdString() + " " + std::to_string(int(c.Type)));
        // Each row of the table starts from no columns. The new ones take effect with
        // ApplyColumns, which therefore has to come after the fields are filled in.
        FCombo->KOVColumns()->Clear();
        TComboColumn *code = FCombo->KOVColumns()->Add();
        code->ColName = QStringLiteral("Kode");
        code->PropertyName = QStringLiteral("Nummer");
        TComboColumn *cell = FCombo->KOVColumns()->Add();
        cell->PropertyName = c.Property;
        cell->ColType = c.Type;
        cell->FourDigitsYear = c.FourDigitsYear;
        FCombo->ApplyColumns();
        QString row;
        FCombo->RowText(FHorsens, row);
        // A tab separates the columns in the row text, so the cell under test is everything after
        // the first one.
        EXPECT_EQ(row, QStringLiteral("8700\t") + c.Cell);
    }
}

TEST_F(KOVObjectLookupComboBoxTest, ColumnsSetTheDropDownsTitlesAndAColumnWithoutPropertyAsksTheEvent)
{
    TComboColumn *code = FCombo->KOVColumns()->Add();
    code->ColName = QStringLiteral("Kode");
    code->ColWidth = 6;
    code->PropertyName = QStringLiteral("Nummer");
    TComboColumn *text = FCombo->KOVColumns()->Add();
    text->ColName = QStringLiteral("Tekst");
    FCombo->SetOnKOVEditText([](TKOVForretningsKlasse *Obj, int Col, QString &Text) {
        // Column 1 has no property, so its text comes from the event alone. The test on Col keeps
        // the handler from touching column 0, which has its number from Nummer.
        if (Col == 1)
            Text = static_cast<TLCKonto *>(Obj)->Navn().toUpper();
    });
    FCombo->ApplyColumns();
    TListBoxOptions *options = FCombo->DropDownOptions();
    EXPECT_TRUE(options->Titles());
    EXPECT_EQ(options->ColCount(), 2);
    // The second column never got a width and shows 10, the width a column has when none is set.
    EXPECT_EQ(options->ColWidths(), QStringLiteral("6;10"));
    EXPECT_EQ(options->TitleText(), QStringLiteral("Kode;Tekst"));
    EXPECT_TRUE(options->ColLines());

    FController->SetObject(FOdense);
    FCombo->LoadList();
    // Sorted by the event's texts of column 1 (the Nummer key gives no order).
    EXPECT_EQ(Rows(),
        (QStringList{QStringLiteral("9500\tHOBRO"), QStringLiteral("8700\tHORSENS"), QStringLiteral("5000\tODENSE")}));
    // The combo's own text is column 0 only, while the index counts in the sorted list, where
    // ODENSE is last.
    EXPECT_EQ(FCombo->text(), QStringLiteral("5000"));
    EXPECT_EQ(FCombo->ItemIndex(), 2);
}

TEST_F(KOVObjectLookupComboBoxTest, SortingIgnoresCaseAndCanBeSwitchedOff)
{
    // Small and capital first letters are mixed on purpose: compared by character code, "Carl"
    // would come before "anders".
    FHorsens->SetNavn(QStringLiteral("bent"));
    FOdense->SetNavn(QStringLiteral("Carl"));
    FHobro->SetNavn(QStringLiteral("anders"));
    FCombo->LoadList();
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("anders"), QStringLiteral("bent"), QStringLiteral("Carl")}));
    FCombo->SetKOVSorted(false);
    FCombo->LoadList();
    // The identity map's order: by object id.
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("bent"), QStringLiteral("Carl"), QStringLiteral("anders")}));
}

TEST_F(KOVObjectLookupComboBoxTest, ColumnPathsAreAskedToBeLoadedWithTheList)
{
    TComboColumn *owner = FCombo->KOVColumns()->Add();
    owner->PropertyName = QStringLiteral("Ejer.Navn");
    TComboColumn *plain = FCombo->KOVColumns()->Add();
    plain->PropertyName = QStringLiteral("Nummer");
    FCombo->ApplyColumns();
    // A plain property is loaded anyway; only a partly loaded list names it.
    FCombo->LoadList();
    // Without partial loading a simple property such as Nummer is not listed. With it, Nummer is
    // listed too, and the path "Ejer.Navn" adds the reference it starts with, "Ejer".
    EXPECT_FALSE(TLCKonto::LastLoadList.contains(QStringLiteral("Nummer")));

    FCombo->SetKOVPartialLoad(true);
    FCombo->LoadList();
    EXPECT_TRUE(TLCKonto::LastLoadList.contains(QStringLiteral("Nummer")));
    EXPECT_TRUE(TLCKonto::LastLoadList.contains(QStringLiteral("Ejer")));
}

TEST_F(KOVObjectLookupComboBoxTest, ValidationErrorsComeBackThroughTheFieldAction)
{
    FController->SetObject(FHorsens);
    FCombo->SetOnKOVValidate([](QObject *, TKOVError *&Err) {
        Err = TKOVError::CreateCode(QStringLiteral("Konto"), 17, QStringLiteral("Ukendt konto"));
    });
    // The handler's error comes back as the result of the action and belongs to the caller, so the
    // unique_ptr must take it.
    std::unique_ptr<TKOVError> error(FController->SendFieldAction(FCombo, KOVFieldAction::Validate));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Code(), 17);
}

TEST_F(KOVObjectLookupComboBoxTest, DestroyingTheControllerDetachesTheCombo)
{
    FCombo->KOVColumns()->Add()->PropertyName = QStringLiteral("Navn");
    FCombo->ApplyColumns();
    // Deleted directly, which also takes it out of the form's children, so the form will not
    // delete it again. The combo must notice this itself: its columns and titles belonged to that
    // controller's class.
    delete FController;
    FController = nullptr;
    EXPECT_EQ(FCombo->KOVObjectController(), nullptr);
    EXPECT_EQ(FCombo->KOVColumns()->Count(), 0);
    EXPECT_FALSE(FCombo->DropDownOptions()->Titles());
    // Notices of the class no longer reach it.
    FCombo->LoadList();
    // While bound, the same notice dropped the list, as the test of saving shows. Now the list
    // must stay loaded.
    FHorsens->Notify(nullptr, KOVNotice::Saved, nullptr);
    EXPECT_FALSE(FCombo->NotLoaded());
}

} // namespace KOVObjectLookupComboBoxTest
