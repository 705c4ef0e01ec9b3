// The business-object grid: filling, references and views, notices, the controller binding, related
// objects, the unbound-value store and association preloading.

#include "KOVObjectListCtrlTestSupport.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVUtils.h"

namespace KOVObjectListCtrlTest {

// Grid columns count from 0 in the order they are added and row 0 is the heading, so object i of
// the list stands on row i + 1. RowCount is therefore the number of shown objects plus one: two
// objects give 3.
class KOVObjectListCtrlTest : public KOVObjectListCtrlFixture
{
protected:
    // A number text written with "." in the client's decimal separator.
    static QString Decimal(QString Text) { return Text.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator); }

    // Tekst, Beloeb and the account's name.
    void DesignCashBook()
    {
        // Becomes grid column 0, the column most tests read back with ColumnTexts(0).
        AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
        // Two decimals make 1234.5 show as 1234.50, with the separator that Decimal() puts in.
        AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"))->Decimals = 2;
        // The path runs through the account, which makes the account a related object that the
        // grid watches for changes.
        AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto.Navn"));
    }
};

// Records the load attributes a grid adds to a hint.
class TRecordingHint : public TKOVHint
{
public:
    // The class is fixed to TGPost because the tests bind their grids to entries.
    TRecordingHint()
        : TKOVHint(TGPost::StaticClass())
    { }

    QStringList Added;
    // The base method is not called: the path is kept in Added in call order and the hint itself
    // stays unchanged. A false Flag marks the path, so "Konto" becomes "Konto (inner)".
    void AddLoadAttribute(const QString &Path, bool Flag) override
    {
        Added.append(Path + (Flag ? QString() : QStringLiteral(" (inner)")));
    }
};

TEST_F(KOVObjectListCtrlTest, ShowListFillsOneRowPerObjectAndTakesAReferenceAndAViewOfEach)
{
    DesignCashBook();
    Bind();
    TGKonto *kasse = NewKonto(1000, QStringLiteral("Kasse"));
    TGPost *a = NewPost(QStringLiteral("Salg"), 1234.5);
    TGPost *b = NewPost(QStringLiteral("Køb"), -20);
    // Only the first entry gets an account. The second covers a path that ends at a null object,
    // whose cell must be empty.
    a->SetKonto(kasse);
    ShowObjects({a, b});

    EXPECT_EQ(FGrid->RowCount(), 3);
    EXPECT_EQ(ColumnTexts(0), (QStringList{QStringLiteral("Salg"), QStringLiteral("Køb")}));
    EXPECT_EQ(ColumnTexts(1), (QStringList{Decimal(QStringLiteral("1234.50")), Decimal(QStringLiteral("-20.00"))}));
    EXPECT_EQ(ColumnTexts(2), (QStringList{QStringLiteral("Kasse"), QString()}));
    // The count is taken on b because a has further holders: the referrer list of its account, and
    // the controller, for which it is the current object.
    EXPECT_EQ(Refs(b), 2) << "the test's and the grid's";
    EXPECT_EQ(Views(b), 1);
    EXPECT_EQ(FGrid->ObjectOfRow(2), b);
    EXPECT_EQ(FController->CurrentObject(), a) << "the first row's object becomes current";
    ASSERT_EQ(FGrid->RelatedObjects()->Count(), 1);
    EXPECT_EQ(FGrid->RelatedObjects()->Objects(0), kasse);

    // Showing a new list replaces the old one. With a gone no row leads to the account any more,
    // so it must leave the related objects too.
    ShowObjects({b});
    EXPECT_EQ(Refs(a), 1) << "the grid, its referrer list and the controller gave theirs back";
    EXPECT_EQ(Views(a), 0);
    EXPECT_EQ(FGrid->RelatedObjects()->Count(), 0);
    EXPECT_EQ(FGrid->RowCount(), 2);
}

TEST_F(KOVObjectListCtrlTest, ListShowsTheControllersClassByTheHintAndLeavesTheHintToTheCaller)
{
    DesignCashBook();
    Bind();
    NewPost(QStringLiteral("Salg"), 0, 1);
    NewPost(QStringLiteral("Køb"), 0, 2);
    NewPost(QStringLiteral("Gebyr"), 0, 1);
    // The hint lives on the stack and is destroyed at the end of the test, so List must not take
    // ownership of it.
    TKOVHint hint(TGPost::StaticClass());
    // The entries were just created in memory, so the hint has to include memory objects to find
    // them.
    hint.SetIncludeMemObjects(true);
    hint.AddCondition(QStringLiteral("Antal"), 1, ctEqual);
    // With Antal = 1 the entry "Køb" (2) drops out, and the sort by Tekst puts "Gebyr" before
    // "Salg" although it was created later.
    hint.AddSortProperty(QStringLiteral("Tekst"), false);

    EXPECT_TRUE(FGrid->List(&hint));
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("Gebyr"), QStringLiteral("Salg")}));
    EXPECT_EQ(ColumnTexts(0), RowTexts());
    EXPECT_TRUE(AssociationBroker()->IsActive()) << "the broker is resumed after listing";
    // Row 2 is checked because its object is not current, so the controller holds no reference
    // that would raise the count.
    EXPECT_EQ(Refs(FGrid->GetObjectList()->Objects(1)), 2) << "the listed list gave its references back";
}

TEST_F(KOVObjectListCtrlTest, AnEmptyListKeepsOneEmptyDataRow)
{
    DesignCashBook();
    Bind();
    ShowObjects({NewPost(QStringLiteral("Salg"))});
    // RowCount stays at 2, the heading and one blank row. ColumnTexts then yields one empty
    // string, not an empty list, whereas RowTexts would be empty.
    ShowObjects({});
    EXPECT_EQ(FGrid->RowCount(), 2);
    EXPECT_EQ(ColumnTexts(0), QStringList{QString()});
    EXPECT_EQ(FController->CurrentObject(), nullptr);
}

TEST_F(KOVObjectListCtrlTest, APropertyChangeRecomputesOnlyTheCellsThatReferToIt)
{
    DesignCashBook();
    // An empty property makes the column unbound: its value comes from the event set below and not
    // from the object.
    TObjectColumn *unbound = AddColumn(QStringLiteral("Beregnet"), QString(), tyString);
    int asked = 0;
    FGrid->SetOnKOVGetValue([&asked](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        ++asked;
        Value = static_cast<TGPost *>(Obj)->Tekst() + QStringLiteral("!");
    });
    Bind();
    TGPost *a = NewPost(QStringLiteral("Salg"), 10);
    TGPost *b = NewPost(QStringLiteral("Køb"), 20);
    ShowObjects({a, b});
    // The new column follows the three of the cash book, which is why its cells are read as column
    // 3 below.
    ASSERT_EQ(unbound->GridPosition, 3);
    // Markers show which cells are computed again.
    FGrid->SetCells(1, 1, QStringLiteral("x"));
    FGrid->SetCells(0, 2, QStringLiteral("y"));

    // The setter itself sends the notice the grid reacts to; nothing asks for a redraw here. Row 1
    // gets new texts in columns 0 and 3, while the markers in column 1 and in row 2 must survive.
    a->SetTekst(QStringLiteral("Salg 2"));
    EXPECT_EQ(FGrid->Cells(0, 1), QStringLiteral("Salg 2"));
    EXPECT_EQ(FGrid->Cells(1, 1), QStringLiteral("x")) << "Beloeb does not refer to Tekst";
    EXPECT_EQ(FGrid->Cells(3, 1), QStringLiteral("Salg 2!")) << "unbound cells are always recomputed";
    EXPECT_EQ(FGrid->Cells(0, 2), QStringLiteral("y")) << "other rows stay";
}

TEST_F(KOVObjectListCtrlTest, ARelatedObjectRedrawsExactlyTheRowsThatShowItAndEmptiesThemWhenDeleted)
{
    DesignCashBook();
    Bind();
    TGKonto *kasse = NewKonto(1000, QStringLiteral("Kasse"));
    TGKonto *bank = NewKonto(1100, QStringLiteral("Bank"));
    TGPost *a = NewPost(QStringLiteral("A"));
    TGPost *b = NewPost(QStringLiteral("B"));
    TGPost *c = NewPost(QStringLiteral("C"));
    a->SetKonto(kasse);
    b->SetKonto(bank);
    c->SetKonto(kasse);
    ShowObjects({a, b, c});
    ASSERT_NE(FGrid->ReferrersOf(kasse), nullptr);
    EXPECT_EQ(FGrid->ReferrersOf(kasse)->Count(), 2);
    // Row 2 shows b, which is on the other account. If a change of the first account recomputed
    // this row, the marker would be replaced by "Bank".
    FGrid->SetCells(2, 2, QStringLiteral("marker"));

    kasse->SetNavn(QStringLiteral("Kassebeholdning"));
    // Rows 1 and 3 follow the new name; the row between them keeps its marker.
    EXPECT_EQ(ColumnTexts(2),
        (QStringList{QStringLiteral("Kassebeholdning"), QStringLiteral("marker"), QStringLiteral("Kassebeholdning")}));

    // Takes away row 3, leaving a as the one shown entry on the account.
    c->DeleteObject(nullptr);
    EXPECT_EQ(FGrid->ReferrersOf(kasse)->Count(), 1) << "a deleted entry no longer refers";

    // The entry a stays in the grid when its account is deleted; just its account cell is emptied.
    // The marker again shows that b's row was not touched.
    kasse->DeleteObject(nullptr);
    EXPECT_EQ(ColumnTexts(2), (QStringList{QString(), QStringLiteral("marker")}));
}

TEST_F(KOVObjectListCtrlTest, DeletingAShownObjectRemovesItsRowAndMakesTheNextObjectCurrent)
{
    DesignCashBook();
    Bind();
    TGPost *a = NewPost(QStringLiteral("A"));
    TGPost *b = NewPost(QStringLiteral("B"));
    TGPost *c = NewPost(QStringLiteral("C"));
    ShowObjects({a, b, c});
    // Moves to row 2 so that the deleted object is the current one, with a neighbour on both
    // sides.
    FGrid->FocusCell(0, 2, true);
    ASSERT_EQ(FController->CurrentObject(), b);

    b->DeleteObject(nullptr);
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(ColumnTexts(0), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // c has moved up to row 2, so the user stays on the same row number but on the next object.
    EXPECT_EQ(FController->CurrentObject(), c);
    // The reference in FOwned keeps b alive after the delete, so its view count can still be asked
    // for.
    EXPECT_EQ(Views(b), 0);
}

TEST_F(KOVObjectListCtrlTest, ALogicalDeleteKeepsTheRowAndRecomputesTheCurrentRowOnly)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    // The controller needs the class that supports logical delete; for a plain TGPost the row
    // would be removed, as the test before this one shows.
    Bind(QStringLiteral("TGLogiskPost"));
    auto *a = NewPost<TGLogiskPost>(QStringLiteral("A"));
    auto *b = NewPost<TGLogiskPost>(QStringLiteral("B"));
    ShowObjects({a, b});
    ASSERT_EQ(FGrid->Row(), 1);
    // Both rows get a marker, so each cell tells afterwards whether its row was recomputed. Row 1
    // is the current row and row 2 shows the object to be deleted.
    FGrid->SetCells(0, 1, QStringLiteral("current"));
    FGrid->SetCells(0, 2, QStringLiteral("other"));

    // The flag is set before the delete notice goes out, so the grid already finds the object
    // marked when it handles the notice.
    b->SetLogicallyDeleted(true);
    b->DeleteObject(nullptr);
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(ColumnTexts(0), (QStringList{QStringLiteral("A"), QStringLiteral("other")}))
        << "the current row is redrawn, not the deleted object's row";
    // The deleted state shows in the column settings returned for this object's cell, not in the
    // cell's text.
    EXPECT_EQ(FGrid->GetCellColumn(b, 0)->ColColor, QColor(255, 0, 0));

    // Undoing the delete leaves the text of row 2 alone as well, so the marker is still there.
    b->UndoDelete();
    EXPECT_EQ(FGrid->Cells(0, 2), QStringLiteral("other"));
}

TEST_F(KOVObjectListCtrlTest, TheControllersChangeEventWaitsUntilTheUserRestsOnARow)
{
    DesignCashBook();
    Bind();
    ShowObjects({NewPost(QStringLiteral("A")), NewPost(QStringLiteral("B")), NewPost(QStringLiteral("C"))});
    std::vector<QObject *> senders;
    // Set after the list is shown, so that events from filling the grid are not recorded.
    FController->SetOnKOVChange([&senders](QObject *Sender) { senders.push_back(Sender); });
    FGrid->SetchangeDelay(40);

    Key(Qt::Key_Down);
    // Two quick steps go from row 1 to row 3. The current object follows at once; just the change
    // event is held back.
    Key(Qt::Key_Down);
    EXPECT_EQ(static_cast<TGPost *>(FController->CurrentObject())->Tekst(), QStringLiteral("C"));
    // Events sent straight away are counted first, so the check below measures the delayed one
    // alone.
    const size_t atOnce = senders.size();
    // Runs the event loop well beyond the delay of 40 ms, so the timer can fire and a wrongly sent
    // second event would also be seen.
    QTest::qWait(150);
    ASSERT_EQ(senders.size(), atOnce + 1) << "one change event after the delay";
    EXPECT_EQ(senders.back(), FGrid);
}

TEST_F(KOVObjectListCtrlTest, RemoveObjectLeavesTheRowsUntilRedrawnAndEmptiesTheLastOne)
{
    DesignCashBook();
    Bind();
    TGPost *a = NewPost(QStringLiteral("A"));
    TGPost *b = NewPost(QStringLiteral("B"));
    ShowObjects({a, b});

    // The removed object was the current one, so the controller is left without a current object
    // and no neighbour takes over, unlike after a delete.
    FGrid->RemoveObject(a);
    EXPECT_EQ(FController->CurrentObject(), nullptr);
    EXPECT_EQ(Refs(a), 1);
    EXPECT_EQ(ColumnTexts(0), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Until this call the cells still show "A" although the object has left the list and its
    // reference has been given back.
    FGrid->RedrawList();
    EXPECT_EQ(ColumnTexts(0), QStringList{QStringLiteral("B")});

    // Removing the last object empties the row at once, with no RedrawList needed.
    FGrid->RemoveObject(b);
    EXPECT_EQ(ColumnTexts(0), QStringList{QString()});
}

TEST_F(KOVObjectListCtrlTest, AddObjectsAboveKeepsTheUserOnTheSameObject)
{
    DesignCashBook();
    Bind();
    TGPost *a = NewPost(QStringLiteral("A"));
    TGPost *b = NewPost(QStringLiteral("B"));
    ShowObjects({a, b});
    FGrid->FocusCell(0, 2, true);

    TKOVObjectList above;
    above.Add(NewPost(QStringLiteral("X")));
    above.Add(NewPost(QStringLiteral("Y")));
    // False inserts above the present rows. The entry b moves from row 2 to row 4, and the current
    // row has to move with it.
    FGrid->AddObjects(&above, false);
    EXPECT_EQ(
        RowTexts(), (QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(ColumnTexts(0), RowTexts());
    EXPECT_EQ(FGrid->ObjectOfRow(FGrid->Row()), b);

    TKOVObjectList below;
    below.Add(NewPost(QStringLiteral("Z")));
    // True appends below, so the current row keeps its number.
    FGrid->AddObjects(&below, true);
    EXPECT_EQ(ColumnTexts(0).last(), QStringLiteral("Z"));
    EXPECT_EQ(FGrid->ObjectOfRow(FGrid->Row()), b);
    // The local list still contains the entry here, yet the count is 2, the test's and the grid's:
    // putting an object in a TKOVObjectList takes no reference.
    EXPECT_EQ(Refs(below.Objects(0)), 2);
    above.Clear();
    below.Clear();
}

TEST_F(KOVObjectListCtrlTest, AnEntryRefersToItsAccountOnceHoweverOftenItsRowsAreFilled)
{
    DesignCashBook();
    Bind();
    TGKonto *kasse = NewKonto(1000, QStringLiteral("Kasse"));
    TGPost *a = NewPost(QStringLiteral("A"));
    TGPost *b = NewPost(QStringLiteral("B"));
    TGPost *c = NewPost(QStringLiteral("C"));
    for (TGPost *post : {a, b, c})
        post->SetKonto(kasse);
    // a stands on two rows, and c is on the same account but not shown. The referrers are
    // therefore a and b.
    ShowObjects({a, b, a});
    ASSERT_NE(FGrid->ReferrersOf(kasse), nullptr);
    EXPECT_EQ(FGrid->ReferrersOf(kasse)->Count(), 2) << "an entry shown twice refers once";

    // Appended rows: one entry already referring, one new.
    const int refsOfA = Refs(a), refsOfC = Refs(c);
    TKOVObjectList more;
    more.Add(c);
    more.Add(a);
    // c is new to the grid and gains two references. a already refers to the account and gains
    // one, for its additional row.
    FGrid->AddObjects(&more, true);
    more.Clear();
    EXPECT_EQ(FGrid->ReferrersOf(kasse)->Count(), 3);
    EXPECT_EQ(Refs(a), refsOfA + 1) << "the grid's reference for the new row, no second referrer's";
    EXPECT_EQ(Refs(c), refsOfC + 2) << "the grid's and the referrer list's";

    // Painting reads the cells of the rows in view again, which must not register their objects a
    // second time.
    FGrid->PaintAll();
    EXPECT_EQ(FGrid->ReferrersOf(kasse)->Count(), 3) << "painting the rows adds no referrer";
    EXPECT_EQ(Refs(c), refsOfC + 2);
}

TEST_F(KOVObjectListCtrlTest, TheEmptyLineFollowsEditableAndEnablingRestoresIt)
{
    DesignCashBook();
    // Wanting the empty line is not enough: the grid is not yet editable, so RowCount is 3, the
    // heading and two entries.
    FGrid->SetKOVMaintainEmptyLine(true);
    Bind();
    ShowObjects({NewPost(QStringLiteral("A")), NewPost(QStringLiteral("B"))});
    ASSERT_EQ(FGrid->RowCount(), 3);

    // Being editable adds the empty line as row 3 and turns off row selection.
    FGrid->SetKOVEditable(true);
    EXPECT_EQ(FGrid->RowCount(), 4);
    EXPECT_FALSE(FGrid->Options() & goRowSelect);
    FGrid->PaintAll();
    EXPECT_EQ(FGrid->Cells(0, 3), QString()) << "the empty line stores no text";

    // Disabling ends editing and takes the empty line away. The grid has to remember that it was
    // editable, because enabling it brings both back.
    FGrid->SetEnabled(false);
    EXPECT_FALSE(FGrid->KOVEditable());
    EXPECT_EQ(FGrid->RowCount(), 3);
    EXPECT_TRUE(FGrid->Options() & goRowSelect);
    FGrid->SetEnabled(true);
    EXPECT_TRUE(FGrid->KOVEditable());
    EXPECT_EQ(FGrid->RowCount(), 4);
}

TEST_F(KOVObjectListCtrlTest, FieldActionsNeedAListPropertyAndAParentWithACurrentObject)
{
    DesignCashBook();
    Bind();
    ShowObjects({NewPost(QStringLiteral("A"))});

    // The controller has no list property at this point, so the message must leave the shown list
    // alone.
    SendKOVMessage(FGrid, KOVMsg::FieldAction, KOVFieldAction::Show);
    EXPECT_EQ(RowTexts(), QStringList{QStringLiteral("A")}) << "no KOVObjectProperty: ignored";

    TKOVObjectController parent;
    parent.SetKOVClassType(QStringLiteral("TGKonto"));
    FController->SetKOVObjectController(&parent);
    // "Poster" is the list property of the parent's class, TGKonto. The parent has that class but
    // no object to read the list from.
    FController->SetKOVObjectProperty(QStringLiteral("Poster"));
    SendKOVMessage(FGrid, KOVMsg::FieldAction, KOVFieldAction::Store);
    EXPECT_TRUE(RowTexts().isEmpty()) << "a parent without a current object empties the grid";
    EXPECT_EQ(FGrid->RowCount(), 2);
    // The parent is a local variable and is destroyed before TearDown deletes FController, so the
    // link must be cut here.
    FController->SetKOVObjectController(nullptr);
}

TEST_F(KOVObjectListCtrlTest, DetachingUnbindsTheGridAndEmptiesItsColumns)
{
    DesignCashBook();
    Bind();
    // Detaching works in both directions: the grid forgets its controller and the controller drops
    // the grid from its fields. One column remains although the design is empty.
    SendKOVMessage(FGrid, KOVMsg::FieldAction, KOVFieldAction::Detach);
    EXPECT_EQ(FGrid->KOVLookupObjectController(), nullptr);
    EXPECT_EQ(FGrid->KOVColumns()->Count(), 0);
    EXPECT_EQ(FGrid->ColCount(), 1);
    EXPECT_FALSE(FController->Fields().contains(FGrid));
}

TEST_F(KOVObjectListCtrlTest, APartialLoadFailureWhileFillingLeavesTheGridEmptyWithTheErrorShown)
{
    DesignCashBook();
    Bind();
    TGPost *a = NewPost(QStringLiteral("A"));
    TGPost *b = NewPost(QStringLiteral("B"));
    // Each read of a property by name now throws for b. The row of a is filled before the failure,
    // and it must disappear as well.
    b->Broken = true;
    ShowObjects({a, b});

    EXPECT_TRUE(RowTexts().isEmpty());
    EXPECT_EQ(FGrid->RowCount(), 2);
    EXPECT_EQ(FSystem.System->ShownCodes.size(), 1);
    // Field actions have to be enabled again even though the fill ended in an exception.
    EXPECT_TRUE(FController->FieldActionsEnabled());
    // The test's own reference is the one left, so the failed fill gave back what it had taken.
    EXPECT_EQ(Refs(a), 1);
}

TEST_F(KOVObjectListCtrlTest, SortKeysOrderTheListBeforeItIsShown)
{
    DesignCashBook();
    // The first key decides and the second breaks ties: c (9) comes first, then a and b, both 5,
    // ordered by Tekst although b was given first.
    FGrid->KOVSortCollection()->AddSort(QStringLiteral("Beloeb"), soDescending);
    FGrid->KOVSortCollection()->AddSort(QStringLiteral("Tekst"), soAscending);
    Bind();
    ShowObjects({NewPost(QStringLiteral("b"), 5), NewPost(QStringLiteral("a"), 5), NewPost(QStringLiteral("c"), 9)});
    EXPECT_EQ(RowTexts(), (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(ColumnTexts(0), RowTexts());
}

TEST_F(KOVObjectListCtrlTest, ColumnPathsGoToTheHintByLoadMode)
{
    struct TCase
    {
        bool PartialLoad;
        QStringList Expected;
    };
    // Without partial load just the associations on a path are passed on, so "Tekst" adds nothing
    // and "Konto.Navn" adds "Konto". With partial load the attributes are added too, each
    // association marked with "!".
    const TCase cases[] = {
        {false, {QStringLiteral("Konto"), QStringLiteral("Konto (inner)")}},
        {true,
            {QStringLiteral("Tekst"), QStringLiteral("Konto!"), QStringLiteral("Konto.Navn"),
                QStringLiteral("Konto! (inner)"), QStringLiteral("Konto.Navn (inner)")}},
    };
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto.Navn"));
    TObjectColumn *relation = AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto"), tyRelation);
    // A relation column names the association in its property and the shown attribute here;
    // together they give the path "Konto.Navn".
    relation->DisplayProperty = QStringLiteral("Navn");
    // Passed on as the Flag of AddLoadAttribute, which the recording hint writes as " (inner)".
    relation->OuterJoin = false;
    Bind();
    for (const TCase &c : cases) {
        FGrid->SetKOVPartialLoad(c.PartialLoad);
        TRecordingHint hint;
        FGrid->AddColumnPathsToHint(&hint, QString());
        EXPECT_EQ(hint.Added, c.Expected) << "partial load " << c.PartialLoad;
    }
    FGrid->SetKOVPartialLoad(false);
    // With partial load and automatic association loading both off, the columns add nothing,
    // whatever prefix is given.
    FGrid->SetKOVAutoLoadAssociations(false);
    TRecordingHint none;
    FGrid->AddColumnPathsToHint(&none, QStringLiteral("Poster."));
    EXPECT_TRUE(none.Added.isEmpty());
}

TEST_F(KOVObjectListCtrlTest, TheUnboundStoreKeepsTextsPerObjectAndShowsServerEmptyNumbersAsEmpty)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    TObjectColumn *number = AddColumn(QStringLiteral("Tal"), QString(), tyDouble);
    // The column has neither a property nor an event as its source, so its texts come from what
    // ShowCellValue has stored for each object.
    number->EventBased = false;
    number->Decimals = 1;
    TObjectColumn *date = AddColumn(QStringLiteral("Dato"), QString(), tyDate);
    date->EventBased = false;
    date->FourDigitsYear = true;
    Bind();
    TGPost *a = NewPost(QStringLiteral("A"));
    TGPost *b = NewPost(QStringLiteral("B"));
    ShowObjects({a, b});

    // One decimal turns 12.25 into "12,3".
    FGrid->ShowCellValue(a, 1, 12.25);
    FGrid->ShowCellValue(b, 1, -1e125);
    FGrid->ShowCellValue(a, 2, 20240131);
    EXPECT_EQ(FGrid->GetUnboundValue(b, 1), QVariant()) << "the server's empty number";
    TKOVDate expected;
    // The expected text is built by TKOVDate from the same integer, so the test does not fix a
    // date format of its own.
    expected.SetAsInteger(20240131);
    EXPECT_EQ(FGrid->Cells(2, 1), expected.FormatDate(true));
    // The redraw fills the rows again, so texts that had been written to the cells without being
    // stored would be lost here.
    FGrid->RedrawList();
    EXPECT_EQ(ColumnTexts(1), (QStringList{QStringLiteral("12,3"), QString()}));
    EXPECT_EQ(FGrid->Cells(2, 1), expected.FormatDate(true)) << "the stored text is read back";

    // An object that is not shown gets no cell; one without an entry gets an empty cell.
    TGPost *hidden = NewPost(QStringLiteral("H"));
    FGrid->ShowCellValue(hidden, 1, 5.0);
    EXPECT_EQ(ColumnTexts(1), (QStringList{QStringLiteral("12,3"), QString()}));
    // Once the entry is gone, ShowCellValue does not create a new one: the value 7.0 is not kept
    // and the cell becomes empty.
    FGrid->RemoveUnboundEntry(a);
    FGrid->ShowCellValue(a, 1, 7.0);
    EXPECT_EQ(FGrid->Cells(1, 1), QString());
    EXPECT_EQ(FGrid->GetUnboundValue(a, 1), QVariant());
}

TEST_F(KOVObjectListCtrlTest, DestroyingTheGridGivesBackEveryReferenceAndView)
{
    DesignCashBook();
    Bind();
    TGKonto *kasse = NewKonto(1000, QStringLiteral("Kasse"));
    TGPost *a = NewPost(QStringLiteral("A"));
    a->SetKonto(kasse);
    ShowObjects({a});
    ASSERT_EQ(Views(kasse), 1);
    // The counts are compared as differences, so a reference that the controller still holds does
    // not matter.
    const int refs = Refs(a);
    const int views = Views(a);
    delete FGrid;
    // TearDown deletes FGrid again, which has no effect on a null pointer.
    FGrid = nullptr;
    EXPECT_EQ(Refs(a), refs - 2) << "the grid's and its referrer list's";
    EXPECT_EQ(Views(a), views - 1);
    EXPECT_EQ(Views(kasse), 0);
    // The entry's reference is the one SetKonto took. It stays because the entry itself is still
    // alive.
    EXPECT_EQ(Refs(kasse), 2) << "the test's reference and the entry's";
    EXPECT_TRUE(FController->Fields().isEmpty());
}

// A cash book far longer than the grid's window: most rows are out of view when it is filled.
class KOVObjectListCtrlLongListTest : public KOVObjectListCtrlTest
{
protected:
    // An even number, so each of the two accounts gets exactly half, 100 entries.
    static constexpr int kEntries = 200;

    // Entry i: "Post i", amount i, on the account "Kasse" when i is even, else "Bank".
    void ShowLongList(bool WithAccounts = true)
    {
        // Without the account column the grid has no related objects to look up, although the
        // entries still have their accounts.
        AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
        AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"))->Decimals = 2;
        if (WithAccounts)
            AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto.Navn"));
        Bind();
        FKasse = NewKonto(1000, QStringLiteral("Kasse"));
        FBank = NewKonto(1100, QStringLiteral("Bank"));
        std::vector<TKOVForretningsKlasse *> objects;
        for (int i = 0; i < kEntries; ++i) {
            TGPost *post = NewPost(QStringLiteral("Post %1").arg(i), i);
            post->SetKonto(i % 2 == 0 ? FKasse : FBank);
            FPosts.push_back(post);
            objects.push_back(post);
        }
        ShowObjects(objects);
        // Fewer than 50 rows may be in view, otherwise rows such as 150 or 190 would not be out of
        // view as the tests need. The fatal assertion requires a function returning void.
        ASSERT_LT(FGrid->VisibleRowCount(), kEntries / 4);
    }

    static QStringList Texts(const std::vector<TGPost *> &Posts)
    {
        QStringList texts;
        for (const TGPost *post : Posts)
            texts.append(post->Tekst());
        return texts;
    }

    // The painted text of each data row in view, after scrolling the current cell to ARow.
    QStringList PaintedTexts(int ARow, int GridCol = 0)
    {
        // Focusing the row scrolls it into view, so the repaint below covers it and its
        // neighbours.
        FGrid->FocusCell(0, ARow, true);
        QStringList texts;
        for (const TPaintedCell &cell : FGrid->PaintAll()) {
            // Heading cells are painted too and are left out here.
            if (cell.Col == GridCol && cell.Row >= FGrid->FixedRows())
                texts.append(cell.Text);
        }
        return texts;
    }

    // Both accounts and all entries belong to FOwned; these members just give access to them, with
    // FPosts[i] being entry i.
    TGKonto *FKasse = nullptr;
    TGKonto *FBank = nullptr;
    std::vector<TGPost *> FPosts;
};

TEST_F(KOVObjectListCtrlLongListTest, RowsOutOfViewShowTheirObjectsWhenPaintedOrRead)
{
    ShowLongList();
    // Row 150 shows entry 149, since the heading takes row 0.
    const QStringList painted = PaintedTexts(150);
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_TRUE(painted.contains(QStringLiteral("Post 149"))) << painted.join(QLatin1Char(',')).toStdString();
    // The number after "Post " leads back to the entry: "Post 149" gives FPosts[149], its row is
    // 150, and the cell there must hold the painted text.
    for (const QString &text : painted)
        EXPECT_EQ(FGrid->Cells(0, FGrid->RowOfObject(FPosts[size_t(text.mid(5).toInt())])), text);

    EXPECT_EQ(ColumnTexts(0), Texts(FPosts));
    // Row 181 shows entry 180, whose amount is 180. Row 200 shows entry 199, an odd one and
    // therefore on "Bank".
    EXPECT_EQ(FGrid->Cells(1, 181), Decimal(QStringLiteral("180.00")));
    EXPECT_EQ(FGrid->Cells(2, 200), QStringLiteral("Bank"));
}

TEST_F(KOVObjectListCtrlLongListTest, EveryRowsRelatedObjectIsWatchedFromTheFill)
{
    ShowLongList();
    ASSERT_NE(FGrid->ReferrersOf(FKasse), nullptr);
    EXPECT_EQ(FGrid->ReferrersOf(FKasse)->Count(), kEntries / 2);
    // A hundred entries lead to this account, yet the grid takes a single view of it.
    EXPECT_EQ(Views(FBank), 1);

    // Row r shows entry r - 1.
    FBank->SetNavn(QStringLiteral("Bankkonto"));
    // Row 190 is entry 189, odd and on the renamed account; row 191 is entry 190, on the other.
    // Reading them here also fills both rows before the delete below.
    EXPECT_EQ(FGrid->Cells(2, 190), QStringLiteral("Bankkonto"));
    EXPECT_EQ(FGrid->Cells(2, 191), QStringLiteral("Kasse"));
    FKasse->DeleteObject(nullptr);
    EXPECT_EQ(FGrid->Cells(2, 191), QString()) << "the deleted account's cells are emptied";
    EXPECT_EQ(FGrid->Cells(2, 193), QString()) << "also those not read before";
    EXPECT_EQ(FGrid->Cells(2, 192), QStringLiteral("Bankkonto"));
}

TEST_F(KOVObjectListCtrlLongListTest, ARefillAfterASortWatchesTheSameObjectsAndOneAfterAChangeWatchesAfresh)
{
    ShowLongList();
    // Taken after the first fill, so they already include the references held for the referrer
    // lists.
    const int refsOfEntry = Refs(FPosts[7]), refsOfKasse = Refs(FKasse);
    FGrid->KOVSortCollection()->AddSort(QStringLiteral("Beloeb"), soDescending);
    // SortList orders the objects and RedrawList fills the rows from them. Descending by amount,
    // entry i lands on row 200 - i, so entry 199 comes first.
    FGrid->SortList();
    FGrid->RedrawList();
    ASSERT_EQ(FGrid->ObjectOfRow(1), FPosts.back());
    ASSERT_NE(FGrid->ReferrersOf(FKasse), nullptr);
    EXPECT_EQ(FGrid->ReferrersOf(FKasse)->Count(), kEntries / 2);
    EXPECT_EQ(Refs(FPosts[7]), refsOfEntry) << "no referrer's reference taken twice or given back";
    EXPECT_EQ(Refs(FKasse), refsOfKasse);
    FBank->SetNavn(QStringLiteral("Bankkonto"));
    // Entry 1 is now on row 199. The rename has to reach it through the watch, which was set up
    // before the sort.
    EXPECT_EQ(FGrid->Cells(2, FGrid->RowOfObject(FPosts[1])), QStringLiteral("Bankkonto")) << "a row far out of view";

    // An entry of an account of its own comes and goes again: the sorted refill after that lets go of both.
    TGKonto *giro = NewKonto(1200, QStringLiteral("Giro"));
    TGPost *ny = NewPost(QStringLiteral("Ny"), -1);
    ny->SetKonto(giro);
    // Taken before the entry is shown but after it got its account, so the entry's own reference
    // is part of the account's count.
    const int refsOfNy = Refs(ny), refsOfGiro = Refs(giro);
    TKOVObjectList more;
    more.Add(ny);
    FGrid->AddObjects(&more, true);
    more.Clear();
    ASSERT_NE(FGrid->ReferrersOf(giro), nullptr);
    FGrid->RemoveObject(ny);
    // The set of objects has changed since the last fill, so the refill must drop the watch on the
    // account that no row shows any more.
    FGrid->SortList();
    FGrid->RedrawList();
    EXPECT_EQ(FGrid->ReferrersOf(giro), nullptr);
    EXPECT_EQ(Refs(ny), refsOfNy);
    EXPECT_EQ(Refs(giro), refsOfGiro);
    EXPECT_EQ(FGrid->ReferrersOf(FKasse)->Count(), kEntries / 2);
}

TEST_F(KOVObjectListCtrlLongListTest, RowsKeepTheirTextsWhenObjectsLeaveOrComeAbove)
{
    ShowLongList();
    const QStringList all = Texts(FPosts);

    // RemoveObject leaves the rows as they were filled until the grid is redrawn.
    FGrid->RemoveObject(FPosts[10]);
    EXPECT_EQ(FGrid->RowCount(), kEntries + 1);
    EXPECT_EQ(ColumnTexts(0), all);
    FGrid->RedrawList();
    std::vector<TGPost *> shown = FPosts;
    shown.erase(shown.begin() + 10);
    EXPECT_EQ(ColumnTexts(0).mid(0, kEntries - 1), Texts(shown));

    // A deleted entry's row goes; the rows below it move up with their texts.
    shown.erase(shown.begin() + 120);
    FPosts[121]->DeleteObject(nullptr);
    FPosts[150]->DeleteObject(nullptr);
    // Two earlier entries are missing by now, so the position is searched for instead of
    // calculated.
    shown.erase(std::find(shown.begin(), shown.end(), FPosts[150]));
    EXPECT_EQ(ColumnTexts(0).mid(0, int(shown.size())), Texts(shown));

    // Entries inserted above keep the user on the same entry and the rows below with theirs.
    TGPost *first = NewPost(QStringLiteral("Ny 1"));
    TGPost *second = NewPost(QStringLiteral("Ny 2"));
    TKOVObjectList added;
    added.Add(first);
    added.Add(second);
    FGrid->AddObjects(&added, false);
    added.Clear();
    // Mirrors the insertion above: both new entries come first, in their given order, and the
    // others move down by two.
    shown.insert(shown.begin(), {first, second});
    EXPECT_EQ(ColumnTexts(0).mid(0, int(shown.size())), Texts(shown));
}

TEST_F(KOVObjectListCtrlLongListTest, APartialLoadFailureOfARowPaintedLaterEmptiesTheGridAfterThePaint)
{
    ShowLongList(false);
    // Set after the fill, while row 166, which shows this entry, is still out of view. The failure
    // therefore appears when the row is first painted.
    FPosts[165]->Broken = true;
    // Focusing row 170 brings row 166 into view with it, so one repaint meets both good rows and
    // the failing one.
    const QStringList painted = PaintedTexts(170);
    EXPECT_TRUE(painted.contains(QStringLiteral("Post 169")));
    EXPECT_TRUE(painted.contains(QString())) << "the failing row is painted empty";
    EXPECT_TRUE(FSystem.System->ShownCodes.isEmpty()) << "nothing is shown while the grid paints";

    // The grid puts its reaction off to the event loop. Running the loop shows the error once and
    // empties the list, leaving the heading and one blank row.
    QCoreApplication::processEvents();
    EXPECT_EQ(FSystem.System->ShownCodes.size(), 1);
    EXPECT_TRUE(RowTexts().isEmpty());
    EXPECT_EQ(FGrid->RowCount(), 2);
}

} // namespace KOVObjectListCtrlTest
