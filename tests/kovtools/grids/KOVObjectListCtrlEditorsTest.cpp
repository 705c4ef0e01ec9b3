// The business-object grid's in-cell editors: which editor each column gets, where it is placed,
// what it shows, and that what the user types reaches the object.

#include <QLineEdit>

#include "KOVObjectListCtrlEditingSupport.h"
#include "kovtools/KOVObjectListCtrlFields.h"

namespace KOVObjectListCtrlEditorsTest {

using KOVObjectListCtrlEditorsTest = KOVObjectListCtrlEditingFixture;

// FocusCell opens the editor, and the column's type and button style pick its class. The editor is
// then compared with the cell it covers, and last with the editor of the next row.
TEST_F(KOVObjectListCtrlEditorsTest, EachColumnTypeGetsItsEditorPlacedOverTheCell)
{
    DesignEntries();
    // The column is a tyString like Tekst, but the button style goes first: it gets a combo and
    // not a text field.
    AddColumn(QStringLiteral("Valg"), QStringLiteral("Note"), tyString)->ColButtonStyle = cbsCombo;
    BindEditable();
    ShowTwoEntries();

    struct TCase
    {
        int Col;
        const char *ClassName;
    };
    const TCase cases[] = {
        {0, "TGridTextField"},
        {1, "TGridNumEditField"},
        {2, "TGridNumEditField"},
        {3, "TGridCheckBoxField"},
        {4, "TGridDateField"},
        {5, "TGridComboBox"},
    };
    for (const TCase &c : cases) {
        FGrid->FocusCell(c.Col, 1, true);
        QWidget *editor = Editor();
        ASSERT_NE(editor, nullptr) << c.Col;
        // The class name is that of the object itself, so an editor of a derived class with its
        // own meta-object would fail here, where a cast would let it through.
        EXPECT_STREQ(editor->metaObject()->className(), c.ClassName);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->hasFocus()) << c.ClassName;
        const QRect cell = FGrid->CellRect(c.Col, 1);
        // The check box in column 3 is left out of the corner check; it need not start at the
        // cell's top left.
        if (c.Col != 3) {
            // The cell is in viewport coordinates and the editor's geometry in those of the grid,
            // so the corner is mapped before the two are compared.
            EXPECT_EQ(editor->geometry().topLeft(), FGrid->viewport()->mapTo(FGrid, cell.topLeft())) << c.ClassName;
        }
    }
    // One editor per column, kept while moving between rows.
    FGrid->FocusCell(0, 1, true);
    // The same widget serves the next row and is filled again. A pointer to an editor therefore
    // says nothing about which object it is editing.
    QWidget *first = Editor();
    FGrid->FocusCell(0, 2, true);
    EXPECT_EQ(Editor(), first);
    EXPECT_EQ(static_cast<QLineEdit *>(first)->text(), QStringLiteral("Foder"));
}

TEST_F(KOVObjectListCtrlEditorsTest, ARelationComboReloadsItsChoicesPerRowAndStoresAChoiceAtOnce)
{
    TObjectColumn *konto = AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto"), tyRelation);
    konto->ColButtonStyle = cbsCombo;
    konto->RelatedClassName = QStringLiteral("TGKonto");
    konto->DisplayProperty = QStringLiteral("Navn");
    // With this off, the choices are asked for again for each row, so a screen can offer different
    // ones per object.
    konto->AllRowsTheSame = false;
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"), tyString);
    BindEditable();
    TGKonto *kasse = NewKonto(1000, QStringLiteral("Kasse"));
    TGKonto *bank = NewKonto(2000, QStringLiteral("Bank"));
    TKOVObjectList choices;
    choices.Add(kasse);
    choices.Add(bank);
    std::vector<TKOVForretningsKlasse *> askedFor;
    FGrid->SetOnKOVRelationGetList([&](TKOVForretningsKlasse *Obj, const QString &ColPropName, TKOVObjectList *&List) {
        EXPECT_EQ(ColPropName, QStringLiteral("Konto"));
        askedFor.push_back(Obj);
        // The grid gets a pointer to the test's own list.
        List = &choices;
    });
    FHusleje = NewPost(QStringLiteral("Husleje"));
    FFoder = NewPost(QStringLiteral("Foder"));
    FHusleje->SetKonto(kasse);
    FFoder->SetKonto(kasse);
    ShowObjects({FHusleje, FFoder});

    auto *lookup = qobject_cast<TGridObjectLookupComboBox *>(Editor());
    ASSERT_NE(lookup, nullptr);
    // On opening, the combo stands on the object's present account, and setting it there must not
    // count as a change by the user.
    EXPECT_EQ(lookup->GridController()->CurrentObject(), kasse);
    EXPECT_EQ(lookup->text(), QStringLiteral("Kasse"));
    EXPECT_FALSE(FGrid->CellModified()) << "filling is no change";

    // "Ba" is enough to pick Bank. The choice goes straight into the object, so no change is left
    // waiting in the cell.
    Type(QStringLiteral("Ba"));
    EXPECT_EQ(FHusleje->Konto(), bank) << "stored before the cell is left";
    EXPECT_FALSE(FGrid->CellModified());

    // Down leaves the cell and does not step through the combo's choices. The same combo then
    // serves the second row.
    Press(Qt::Key_Down);
    EXPECT_EQ(FController->CurrentObject(), FFoder);
    EXPECT_EQ(lookup->GridController()->CurrentObject(), kasse);
    // One question per row: neither filling the combo nor typing in it asks again.
    EXPECT_EQ(askedFor, (std::vector<TKOVForretningsKlasse *>{FHusleje, FFoder}));
    // Bank was chosen for the first entry. The second keeps Kasse, so refilling the combo has not
    // written the old choice into the new row.
    EXPECT_EQ(FFoder->Konto(), kasse);
    choices.Clear();
}

TEST_F(KOVObjectListCtrlEditorsTest, ASelectBoxChoiceFromTheScreensListIsStoredAtOnce)
{
    TObjectColumn *konto = AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto"), tyRelation);
    konto->ColButtonStyle = cbsEllipsis;
    konto->RelatedClassName = QStringLiteral("TGKonto");
    konto->DisplayProperty = QStringLiteral("Navn");
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"), tyString);
    TGKonto *kasse = NewKonto(1000, QStringLiteral("Kasse"));
    TGKonto *bank = NewKonto(2000, QStringLiteral("Bank"));
    // The handler below captures this pointer by reference, because the editor does not exist yet.
    // It must be set before Return is pressed, which is what runs the handler.
    TGridObjectSelectBox *box = nullptr;
    QStringList opened;
    FGrid->SetOnKOVRelationOpenList([&](TKOVForretningsKlasse *Obj, const QString &ColPropName) {
        opened.append(static_cast<TGPost *>(Obj)->Tekst() + QLatin1Char('/') + ColPropName);
        // Stands in for the user choosing in the screen's own list: the handler gives the choice
        // to the box, and the box stores it in the object.
        box->SetObjectValue(bank);
    });
    BindEditable();
    FHusleje = NewPost(QStringLiteral("Husleje"));
    FHusleje->SetKonto(kasse);
    ShowObjects({FHusleje});

    box = qobject_cast<TGridObjectSelectBox *>(Editor());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->EditControl()->metaObject()->className(), "TGridSelectEdit");
    EXPECT_EQ(box->Text(), QStringLiteral("Kasse"));
    EXPECT_TRUE(box->Focused());

    Press(Qt::Key_Return);
    // The list was opened once, for the right object and property.
    EXPECT_EQ(opened, QStringList{QStringLiteral("Husleje/Konto")});
    EXPECT_EQ(FHusleje->Konto(), bank) << "stored before the cell is left";
    EXPECT_EQ(box->Text(), QStringLiteral("Bank"));
}

// Only the grid with the focus shows an editor: a control of the window taking the focus closes it (what was
// typed stored first), a move while the grid has not the focus opens none, and the focus back opens it in the
// current cell. Another window taking the focus leaves it open.
TEST_F(KOVObjectListCtrlEditorsTest, OnlyTheGridWithTheFocusShowsAnEditor)
{
    DesignEntries();
    TObjectColumn *valg = AddColumn(QStringLiteral("Valg"), QStringLiteral("Note"), tyString);
    valg->ColButtonStyle = cbsCombo;
    valg->ComboItems = QStringList{QStringLiteral("Kontant"), QStringLiteral("Bank")};
    BindEditable();
    ShowTwoEntries();
    // A child of the same window as the grid, so giving it the focus is a move within the window.
    // The window deletes it.
    auto *felt = new QLineEdit(&FWindow);
    felt->setGeometry(0, 260, 100, 20);
    felt->show();
    // Editor() runs the pending events first, so a close or open that was posted has happened
    // before the answer is given.
    const auto vises = [this] { return Editor() && Editor()->isVisible(); };
    ASSERT_TRUE(vises());

    felt->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(vises()) << "left open in the grid without the focus";
    // The grid's current cell does move to row 2, and the editor opens there when the focus
    // returns, showing Foder.
    FGrid->FocusCell(0, 2, true);
    EXPECT_FALSE(vises()) << "opened by a move without the focus";
    FGrid->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(vises());
    EXPECT_TRUE(Editor()->hasFocus());
    EXPECT_EQ(Edit()->text(), QStringLiteral("Foder"));

    // A combo stores what was typed when the cell is left; the focus going elsewhere stores it too.
    FGrid->FocusCell(5, 2, true);
    ASSERT_TRUE(vises());
    // "B" is completed to "Bank" from the combo's items. Without ComboImmediateUpdate the choice
    // waits in the cell, so CellModified is true until something stores it.
    Type(QStringLiteral("B"));
    ASSERT_TRUE(FGrid->CellModified());
    felt->setFocus(Qt::MouseFocusReason);
    // The value must be stored before the editor closes, or what was typed would be lost.
    EXPECT_EQ(FFoder->Note(), QStringLiteral("Bank"));
    EXPECT_FALSE(vises());

    // A click on the current cell brings its editor back.
    ClickCell(5, 2);
    EXPECT_TRUE(vises());
    EXPECT_EQ(Current(), (TGridCoord{5, 2}));

    // A window of its own with no parent, unlike the line edit above, which shares the grid's
    // window.
    QWidget boks;
    boks.setFocusPolicy(Qt::StrongFocus);
    boks.show();
    QApplication::setActiveWindow(&boks);
    boks.setFocus();
    // Without this check the last expectation could pass simply because the other window never
    // became active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boks));
    EXPECT_TRUE(vises()) << "another window's focus closes nothing";
}

} // namespace KOVObjectListCtrlEditorsTest
