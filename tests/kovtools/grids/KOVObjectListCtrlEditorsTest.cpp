// The business-object grid's in-cell editors: which editor each column gets, where it is placed,
// what it shows, and that what the user types reaches the object.

#include "KOVObjectListCtrlEditingSupport.h"
#include "kovtools/KOVObjectListCtrlFields.h"

namespace KOVObjectListCtrlEditorsTest {

using KOVObjectListCtrlEditorsTest = KOVObjectListCtrlEditingFixture;

TEST_F(KOVObjectListCtrlEditorsTest, EachColumnTypeGetsItsEditorPlacedOverTheCell)
{
    DesignEntries();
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
        EXPECT_STREQ(editor->metaObject()->className(), c.ClassName);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->hasFocus()) << c.ClassName;
        const QRect cell = FGrid->CellRect(c.Col, 1);
        if (c.Col != 3) {
            EXPECT_EQ(editor->geometry().topLeft(), FGrid->viewport()->mapTo(FGrid, cell.topLeft())) << c.ClassName;
        }
    }
    // One editor per column, kept while moving between rows.
    FGrid->FocusCell(0, 1, true);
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
        List = &choices;
    });
    FHusleje = NewPost(QStringLiteral("Husleje"));
    FFoder = NewPost(QStringLiteral("Foder"));
    FHusleje->SetKonto(kasse);
    FFoder->SetKonto(kasse);
    ShowObjects({FHusleje, FFoder});

    auto *lookup = qobject_cast<TGridObjectLookupComboBox *>(Editor());
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(lookup->GridController()->CurrentObject(), kasse);
    EXPECT_EQ(lookup->text(), QStringLiteral("Kasse"));
    EXPECT_FALSE(FGrid->CellModified()) << "filling is no change";

    Type(QStringLiteral("Ba"));
    EXPECT_EQ(FHusleje->Konto(), bank) << "stored before the cell is left";
    EXPECT_FALSE(FGrid->CellModified());

    Press(Qt::Key_Down);
    EXPECT_EQ(FController->CurrentObject(), FFoder);
    EXPECT_EQ(lookup->GridController()->CurrentObject(), kasse);
    EXPECT_EQ(askedFor, (std::vector<TKOVForretningsKlasse *>{FHusleje, FFoder}));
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
    TGridObjectSelectBox *box = nullptr;
    QStringList opened;
    FGrid->SetOnKOVRelationOpenList([&](TKOVForretningsKlasse *Obj, const QString &ColPropName) {
        opened.append(static_cast<TGPost *>(Obj)->Tekst() + QLatin1Char('/') + ColPropName);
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
    EXPECT_EQ(opened, QStringList{QStringLiteral("Husleje/Konto")});
    EXPECT_EQ(FHusleje->Konto(), bank) << "stored before the cell is left";
    EXPECT_EQ(box->Text(), QStringLiteral("Bank"));
}

} // namespace KOVObjectListCtrlEditorsTest
