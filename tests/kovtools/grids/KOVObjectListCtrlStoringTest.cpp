// The business-object grid's storing: typed values reaching the objects, refused values, the row
// commit, the new row on the empty line and rows added while it is typed, a box taking the activation
// mid-value, undoing and copying to all rows.

#include <functional>

#include <QDialog>

#include "KOVObjectListCtrlEditingSupport.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectListCtrlFields.h"

namespace KOVObjectListCtrlStoringTest {

using KOVObjectListCtrlStoringTest = KOVObjectListCtrlEditingFixture;

TEST_F(KOVObjectListCtrlStoringTest, TypingInACellStoresIntoTheObjectWhenTheRowIsLeft)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();

    // The value lives in the editor until the cell is left. Both flags below are already set by
    // then, while the object still holds the old text.
    Type(QStringLiteral("Leje"));
    EXPECT_EQ(FHusleje->Tekst(), QStringLiteral("Husleje")) << "nothing is stored while typing";
    EXPECT_TRUE(FGrid->CellModified());
    EXPECT_TRUE(FGrid->IsRowModified());
    // Leaving the row does two things in turn: the editor's value goes into the object, and the
    // row is committed, which leaves the session without changes.
    Press(Qt::Key_Down);
    EXPECT_EQ(FHusleje->Tekst(), QStringLiteral("Leje"));
    EXPECT_EQ(Current(), Cell(0, 2));
    EXPECT_EQ(FController->CurrentObject(), FFoder);
    EXPECT_EQ(Edit()->text(), QStringLiteral("Foder"));
    EXPECT_FALSE(FSession->HasChanges()) << "auto-commit saved the row";
}

TEST_F(KOVObjectListCtrlStoringTest, EachEditorWritesItsValueOnLeavingTheCell)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();

    // Read fetches the stored value from the object as text, so columns of different types can
    // share one table and one comparison.
    struct TCase
    {
        int Col;
        const char *Typed;
        std::function<QString(const TGPost *)> Read;
        const char *Expected;
    };
    // The typed form and the stored one differ: a comma is the decimal sign, so 17,5 reads back as
    // 17.5; a space ticks the box and gives 1; 240325 is day, month and year and becomes 20250324.
    const TCase cases[] = {
        {0, "Strøm", [](const TGPost *P) { return P->Tekst(); }, "Strøm"},
        {1, "17,5", [](const TGPost *P) { return QString::number(P->Beloeb()); }, "17.5"},
        {2, "42", [](const TGPost *P) { return QString::number(P->Antal()); }, "42"},
        {3, " ", [](const TGPost *P) { return QString::number(P->Bogfoert()); }, "1"},
        {4, "240325", [](const TGPost *P) { return QString::number(P->Dato()->AsInteger()); }, "20250324"},
    };
    // On the second entry the first key comes before the events of entering the cell have run; it
    // replaces the cell's text all the same.
    for (TGPost *post : {FHusleje, FFoder}) {
        const int row = FGrid->RowOfObject(post);
        for (const TCase &c : cases) {
            FGrid->FocusCell(c.Col, row, true);
            const QString typed = QString::fromUtf8(c.Typed);
            if (post == FHusleje) {
                ASSERT_NE(Editor(), nullptr) << c.Col;
                Type(typed);
            } else {
                // The first character goes straight to the widget that has the focus, and the rest
                // follows through Type. For the single space the rest is empty.
                QTest::keyClicks(QApplication::focusWidget(), typed.left(1));
                Type(typed.mid(1));
            }
            // The value is stored by going to another cell of the same row, so this does not
            // depend on leaving the row. The last column goes back to column 0.
            FGrid->FocusCell(c.Col == 4 ? 0 : c.Col + 1, row, true);
            EXPECT_EQ(c.Read(post), QString::fromUtf8(c.Expected)) << "column " << c.Col << ", row " << row;
        }
    }
}

// A box that comes up under the typist's hands takes the activation from the grid's window: the cell is
// not left, so nothing is stored and what was typed stays; the keys after the box finish the value.
TEST_F(KOVObjectListCtrlStoringTest, ABoxThatTakesTheActivationMidValueLeavesTheTypingInTheCell)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();

    struct TCase
    {
        int Col;
        const char *Foer; // typed before the box
        const char *Efter; // typed after it
        std::function<QString(const TGPost *)> Read;
        const char *Expected;
    };
    // The two parts must join into one value. The texts -12.5 and 00,5 make -12.500,5, where the
    // point groups thousands, so -12500.5 is stored; 310 and 325 make 31 March 2025.
    // QString::number keeps six significant digits by default, which -12500.5 just fills.
    const TCase cases[] = {
        {0, "Str", "øm", [](const TGPost *P) { return P->Tekst(); }, "Strøm"},
        {1, "-12.5", "00,5", [](const TGPost *P) { return QString::number(P->Beloeb()); }, "-12500.5"},
        {1, "3,", "25", [](const TGPost *P) { return QString::number(P->Beloeb()); }, "3.25"},
        {4, "310", "325", [](const TGPost *P) { return QString::number(P->Dato()->AsInteger()); }, "20250331"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Foer);
        FGrid->FocusCell(c.Col, 1, true);
        ASSERT_NE(Editor(), nullptr);
        // The pointer is kept to show that the same editor gets the focus back, not a new one.
        QWidget *editor = Editor();
        // Read anew in each round, because earlier rounds have changed the object: the third case
        // starts with the -12500.5 stored by the second.
        const QString foer = c.Read(FHusleje);
        Type(QString::fromUtf8(c.Foer));
        // The editor's own text is kept rather than the typed characters, since a date field may
        // show them with separators.
        const QString skrevet = Edit()->text();

        QDialog boks(&FWindow);
        boks.show();
        // The events must run after the activation is changed, both here and when the box is gone,
        // so that the grid has met the loss and return of focus before the checks.
        QApplication::setActiveWindow(&boks);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.Read(FHusleje), foer) << "nothing is stored while the box is up";
        EXPECT_EQ(Edit()->text(), skrevet);
        boks.hide();
        QApplication::setActiveWindow(&FWindow);
        QCoreApplication::processEvents();

        EXPECT_EQ(QApplication::focusWidget(), editor);
        Type(QString::fromUtf8(c.Efter));
        // Column 0 leaves for column 2 and the others for column 0, so the target is always
        // another cell and the value gets stored.
        FGrid->FocusCell(c.Col == 0 ? 2 : 0, 1, true);
        EXPECT_EQ(c.Read(FHusleje), QString::fromUtf8(c.Expected));
        EXPECT_TRUE(FSystem.System->ShownCodes.isEmpty());
    }
}

// A picker's box: what was typed in the cell is not stored when it opens, and its choice replaces it.
TEST_F(KOVObjectListCtrlStoringTest, AChoiceMadeInABoxReplacesWhatWasTypedInTheCell)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    FGrid->FocusCell(2, 1, true);
    Type(QStringLiteral("5"));

    QDialog boks(&FWindow);
    boks.show();
    QApplication::setActiveWindow(&boks);
    QCoreApplication::processEvents();
    // Sets the value on the object while the box is up, as a picker would with its choice.
    FHusleje->SetAntal(7);
    boks.hide();
    QApplication::setActiveWindow(&FWindow);
    QCoreApplication::processEvents();

    // On return the editor is filled from the object again, so the typed 5 is gone. Leaving the
    // cell afterwards must not bring it back.
    EXPECT_EQ(Edit()->text(), QStringLiteral("7"));
    FGrid->FocusCell(0, 1, true);
    EXPECT_EQ(FHusleje->Antal(), 7);
}

TEST_F(KOVObjectListCtrlStoringTest, AnInvalidValueShowsItsErrorKeepsTheFocusAndHoldsTheRow)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    FGrid->FocusCell(2, 1, true);
    QWidget *editor = Editor();

    Type(QStringLiteral("-3"));
    Press(Qt::Key_Down);
    // Comparing the whole list also proves that the error is shown once, not again for the row.
    EXPECT_EQ(FSystem.System->ShownCodes, QList<int>{301});
    EXPECT_EQ(Current(), Cell(2, 1)) << "the row is not left";
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(Edit()->text(), QStringLiteral("-3")) << "the typed text stays";
    EXPECT_TRUE(FGrid->CellModified());

    // The refused text is selected first; otherwise the 4 would join the -3 still standing in the
    // editor.
    Edit()->selectAll();
    Type(QStringLiteral("4"));
    Press(Qt::Key_Down);
    EXPECT_EQ(Current(), Cell(2, 2));
    EXPECT_EQ(FHusleje->Antal(), 4);
    EXPECT_FALSE(FSession->HasChanges());
}

TEST_F(KOVObjectListCtrlStoringTest, AnImpossibleDateIsRefusedUntilItIsCorrected)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    FGrid->FocusCell(4, 1, true);
    auto *date = qobject_cast<TGridDateField *>(Editor());
    ASSERT_NE(date, nullptr);

    // The full date skips on at once, and the store refuses it.
    Type(QStringLiteral("310225"));
    // The sixth digit completes the date and sets off the first attempt to store it, with no
    // further key. Down then makes the second attempt, hence two codes in all.
    ASSERT_EQ(FSystem.System->ShownCodes.size(), 1);
    EXPECT_EQ(Current(), Cell(4, 1));
    Press(Qt::Key_Down);
    EXPECT_EQ(FSystem.System->ShownCodes.size(), 2);
    EXPECT_EQ(Current(), Cell(4, 1));
    EXPECT_TRUE(FGrid->DateInputInvalid());
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(date->EditText(), QStringLiteral("31-02-25"));

    // Replaces the refused date with 28 February. Its last digit stores it and moves on from the
    // last column to the start of row 2, so no Down is needed.
    date->selectAll();
    Type(QStringLiteral("280225"));
    EXPECT_FALSE(FGrid->DateInputInvalid());
    EXPECT_EQ(Current(), Cell(0, 2)) << "stored, then on to the next row";
    EXPECT_EQ(FHusleje->Dato()->AsInteger(), 20250228);
}

TEST_F(KOVObjectListCtrlStoringTest, WithoutAutoCommitTheRowsChangesStayInTheEditSession)
{
    DesignEntries();
    FGrid->SetKOVAutoCommit(false);
    BindEditable();
    ShowTwoEntries();

    Type(QStringLiteral("Leje"));
    Press(Qt::Key_Down);
    // Leaving the row writes to the object with or without auto-commit; without it the change
    // stays open in the session.
    EXPECT_EQ(FHusleje->Tekst(), QStringLiteral("Leje"));
    EXPECT_TRUE(FSession->HasChanges());

    // The cursor is on row 2 by now, yet the undo reaches the entry in row 1, because it rolls
    // back the whole session and not just the current cell.
    FGrid->CancelCellEdit();
    EXPECT_EQ(FHusleje->Tekst(), QStringLiteral("Husleje")) << "undo rolls the session back";
    EXPECT_FALSE(FGrid->IsRowModified());
}

TEST_F(KOVObjectListCtrlStoringTest, CancelCellEditUndoesTheTypedValueAndRefillsTheEditor)
{
    DesignEntries();
    BindEditable();
    ShowTwoEntries();
    FGrid->FocusCell(2, 1, true);
    Type(QStringLiteral("9"));
    // Moving within the row stores the 9 in the object without committing the row, so it can still
    // be undone.
    FGrid->FocusCell(1, 1, true);
    EXPECT_EQ(FHusleje->Antal(), 9);
    FGrid->FocusCell(2, 1, true);

    // Nothing has been typed since the cell was entered again, so the undo has to take back a
    // value already stored. The editor is refilled as well.
    FGrid->CancelCellEdit();
    EXPECT_EQ(FHusleje->Antal(), 1);
    EXPECT_EQ(Edit()->text(), QStringLiteral("1"));
    EXPECT_FALSE(FGrid->CellModified());
    // Leaving the row stores what the editor holds; the 1 must survive this, which shows that no 9
    // was left behind.
    Press(Qt::Key_Down);
    EXPECT_EQ(FHusleje->Antal(), 1);
}

TEST_F(KOVObjectListCtrlStoringTest, EnteringTheEmptyLineMakesANewObjectThatIsDroppedWhenLeftUntouched)
{
    DesignEntries();
    FGrid->SetKOVMaintainEmptyLine(true);
    BindEditable();
    ShowTwoEntries();
    std::vector<TKOVForretningsKlasse *> created;
    FGrid->SetOnKOVNewObjectCreated([&created](TKOVForretningsKlasse *Obj) { created.push_back(Obj); });
    // Four rows are the title, the two entries and the empty line.
    ASSERT_EQ(FGrid->RowCount(), 4) << "two entries and the empty line";

    Press(Qt::Key_Down);
    // The second Down goes from row 2 to the empty line in row 3, which turns into the new
    // object's row. Another empty line comes below it, so the count rises to 5.
    Press(Qt::Key_Down);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(FController->CurrentObject(), created[0]);
    EXPECT_EQ(FGrid->ObjectOfRow(3), created[0]);
    EXPECT_EQ(FGrid->RowCount(), 5);
    EXPECT_TRUE(FGrid->NewRowPending());
    EXPECT_NE(Editor(), nullptr);

    Press(Qt::Key_Up);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 2) << "the untouched row is dropped";
    EXPECT_EQ(FGrid->RowCount(), 4);
    EXPECT_FALSE(FGrid->NewRowPending());
    EXPECT_EQ(Current(), Cell(0, 2));
    EXPECT_EQ(FController->CurrentObject(), FFoder);
    // The last, blank text belongs to the empty line, which is back in row 3.
    EXPECT_EQ(ColumnTexts(0), (QStringList{QStringLiteral("Husleje"), QStringLiteral("Foder"), QString()}));
}

// Rows fetched in the background come above or below while the user stands on the new line, before or
// after its first key: what is typed next goes into the new line, never into an entry above it.
TEST_F(KOVObjectListCtrlStoringTest, RowsAddedWhileTheUserIsOnTheNewLineLeaveTheCursorThere)
{
    // Hvad names the case in a failure message, Ovenover tells whether the fetched row comes
    // above, and Foer is the text typed before it comes.
    struct TCase
    {
        const char *Hvad;
        bool Ovenover;
        const char *Foer; // typed before the rows come
    };
    FGrid->SetKOVMaintainEmptyLine(true);
    DesignEntries();
    BindEditable();
    for (const TCase &c : {TCase{"above, untouched", true, ""}, TCase{"below, untouched", false, ""},
             TCase{"above, typing", true, "Ny"}}) {
        SCOPED_TRACE(c.Hvad);
        // Shows the two entries again, so that each round starts without the rows added by the one
        // before.
        ShowTwoEntries();
        FGrid->FocusCell(0, 1, true);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        ASSERT_TRUE(FGrid->NewRowPending());
        Type(QString::fromLatin1(c.Foer));

        TKOVObjectList hentet;
        hentet.Add(NewPost(QStringLiteral("Hentet")));
        // The flag is the reverse of Ovenover: true adds the row below, false above. A row added
        // above shifts the new line down, and the cursor has to follow it.
        FGrid->AddObjects(&hentet, !c.Ovenover);
        hentet.Clear();
        QCoreApplication::processEvents();
        Type(QStringLiteral("Strøm"));
        // Leaves the new line so that the text is stored before the entries are read.
        Press(Qt::Key_Down);

        EXPECT_EQ(FHusleje->Tekst(), QStringLiteral("Husleje"));
        EXPECT_EQ(FFoder->Tekst(), QStringLiteral("Foder"));
        QStringList tekster = ColumnTexts(0);
        // Empty lines are taken out so that a failure message lists just the real texts. In the
        // last case Ny and Strøm, typed on each side of the fetch, must have become NyStrøm.
        tekster.removeAll(QString());
        EXPECT_TRUE(tekster.contains(QString::fromLatin1(c.Foer) + QStringLiteral("Strøm")))
            << tekster.join(u',').toStdString();
    }
}

TEST_F(KOVObjectListCtrlStoringTest, ATypedNewRowIsSavedWhenLeftAndAnotherComesOnTheEmptyLine)
{
    DesignEntries();
    FGrid->SetKOVMaintainEmptyLine(true);
    BindEditable();
    ShowTwoEntries();

    FGrid->FocusCell(0, 3, true);
    Type(QStringLiteral("Diesel"));
    // Leaving by Up drops an untouched new row, but this one has a value, so it stays as the third
    // object and is committed.
    Press(Qt::Key_Up);
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 3);
    auto *added = static_cast<TGPost *>(FGrid->ObjectOfRow(3));
    EXPECT_EQ(added->Tekst(), QStringLiteral("Diesel"));
    EXPECT_FALSE(FGrid->NewRowPending());
    EXPECT_FALSE(FSession->HasChanges());
    // The title, three objects and a fresh empty line.
    EXPECT_EQ(FGrid->RowCount(), 5);
    EXPECT_EQ(ColumnTexts(0).last(), QString());
}

TEST_F(KOVObjectListCtrlStoringTest, MovingFromAnUntouchedNewRowToTheEmptyLineBelowLeavesANewObjectToTypeInto)
{
    DesignEntries();
    FGrid->SetKOVMaintainEmptyLine(true);
    BindEditable();
    ShowTwoEntries();
    // Entering row 3 makes the first new object and puts the empty line in row 4.
    FGrid->FocusCell(0, 3, true);
    ASSERT_EQ(FGrid->RowCount(), 5);

    // As a click on the empty line or a move of the cursor there.
    FGrid->GotoCell(0, 4);
    QApplication::processEvents();
    // The row is asked for rather than taken to be 4: the untouched object in row 3 is dropped,
    // which moves the lines below it up by one.
    ASSERT_NE(FGrid->ObjectOfRow(FGrid->Row()), nullptr);
    EXPECT_EQ(FController->CurrentObject(), FGrid->ObjectOfRow(FGrid->Row()));
    // One new object has replaced the other, so the count is 3 and not 4.
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 3);
    EXPECT_EQ(FGrid->RowCount(), 5);

    Type(QStringLiteral("Diesel"));
    Press(Qt::Key_Up);
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 3);
    EXPECT_EQ(static_cast<TGPost *>(FGrid->ObjectOfRow(3))->Tekst(), QStringLiteral("Diesel"));
}

TEST_F(KOVObjectListCtrlStoringTest, WithMultipleNewObjectsUntouchedNewRowsStay)
{
    DesignEntries();
    FGrid->SetKOVMaintainEmptyLine(true);
    // With this set, leaving an untouched new row no longer drops it.
    FGrid->SetKOVMultipleNewObjects(true);
    BindEditable();
    ShowTwoEntries();

    FGrid->FocusCell(0, 3, true);
    // Down makes a second new object in row 4, and Up leaves that one untouched too; both stay,
    // which gives four with the two entries.
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    EXPECT_EQ(FGrid->GetObjectList()->Count(), 4);
}

TEST_F(KOVObjectListCtrlStoringTest, CopyingAValueToAllRowsChangesEveryEditableRowOrNoneWhenOneRefuses)
{
    DesignEntries();
    BindEditable();
    TGPost *c = NewPost(QStringLiteral("Gødning"), 50, 3);
    ShowTwoEntries();
    ShowObjects({FHusleje, FFoder, c});
    TObjectColumn *antal = FGrid->FindColumn(QStringLiteral("Antal"));

    // The second argument is the row the value is taken from. The result counts the other rows
    // that got the value, so it is 2 of the three rows shown.
    EXPECT_EQ(FGrid->CopyValueToAllRows(antal, 1), 2);
    EXPECT_EQ(FFoder->Antal(), 1);
    EXPECT_EQ(c->Antal(), 1);

    // The bad value is put straight into the source object, past the editor and its check, so that
    // the copying is what meets the refusal.
    FHusleje->SetAntal(-5);
    FSystem.System->ShownCodes.clear();
    EXPECT_EQ(FGrid->CopyValueToAllRows(antal, 1), 0);
    EXPECT_EQ(FFoder->Antal(), 1) << "the session was rolled back";
    EXPECT_EQ(c->Antal(), 1);
    // One code for the whole operation, although there were two rows to copy to.
    EXPECT_EQ(FSystem.System->ShownCodes, QList<int>{301});
}

} // namespace KOVObjectListCtrlStoringTest
