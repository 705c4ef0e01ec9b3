// The incremental-search combo over item strings and its drop-down list, driven by keys and mouse.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include "kovtools/IncCombo.h"
#include "kovtools/KOVComboBox.h"

namespace IncComboTest {

// A dialog with an edit before the combo, shown and active; the combo records its events.
struct TComboRig
{
    // Declared before the dialog: the combo's last events come while the dialog is destroyed.
    QStringList Events;
    // Set by the dialog's rejected signal; tells a test whether an Escape got past the combo.
    bool Rejected = false;
    // Held by value and parent of both child widgets, which are therefore never deleted by hand.
    QDialog Dialog;
    QLineEdit *Before;
    TKOVComboBox *Combo;

    explicit TComboRig(
        const QStringList &Items = {QStringLiteral("Aalborg"), QStringLiteral("Aarhus"), QStringLiteral("Odense")})
    {
        Dialog.resize(300, 200);
        Before = new QLineEdit(&Dialog);
        Before->setGeometry(10, 10, 100, 22);
        Combo = new TKOVComboBox(&Dialog);
        Combo->setGeometry(10, 40, 150, 22);
        Combo->SetItems(Items);
        // The handlers are set after SetItems, so filling the list leaves nothing in Events. They
        // capture this, so the rig has to stay where it was built.
        Combo->SetOnChange([this](QObject *) { Events << QStringLiteral("change:") + Combo->text(); });
        Combo->SetOnDropDown(
            [this](QObject *, TDropDownState State) { Events << QStringLiteral("dropdown:%1").arg(int(State)); });
        Combo->SetOnCloseUp([this](QObject *) { Events << QStringLiteral("closeup"); });
        QObject::connect(&Dialog, &QDialog::rejected, [this] { Rejected = true; });
        Dialog.show();
        // Keyboard focus needs an active window; without this call the hasFocus checks and the Tab
        // in Enter would have nothing to work on.
        QApplication::setActiveWindow(&Dialog);
        Enter();
    }

    // Runs before the members are destroyed and carries out pending deferred deletions, such as
    // that of a closed drop-down list, so none is left for the next test.
    ~TComboRig() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Enters the combo as a user does, by Tab from the edit before it. Tests call it again after
    // setting a text: that text then counts as the one at entry and is selected as a whole.
    void Enter()
    {
        Before->setFocus();
        QTest::keyClick(Before, Qt::Key_Tab);
    }
    // Keys are sent straight to the combo, also while its list is open, because the list takes no
    // focus from it.
    void Type(const QString &Keys) { QTest::keyClicks(Combo, Keys); }
    void Key(Qt::Key K, Qt::KeyboardModifiers Mods = Qt::NoModifier) { QTest::keyClick(Combo, K, Mods); }
};

// One run of keys and the state after the last of them. Selected is the part of Text that
// completion added: "aar" gives "Aarhus" with "hus" selected and index 1. An ItemIndex of -1 means
// that no item belongs to the text.
struct TTypingCase
{
    TComboStyle Style;
    QString Keys;
    QString Text;
    QString Selected;
    int ItemIndex;
    bool Matched;
};

class IncComboTyping : public ::testing::TestWithParam<TTypingCase>
{ };

TEST_P(IncComboTyping, CompletesFromTheItemsOrRefusesInTheStrictStyle)
{
    const TTypingCase &c = GetParam();
    TComboRig rig;
    // Set before the first key, since the style decides what happens to a key that fits no item:
    // csIncSearch drops it, csIncSearchEdit keeps it.
    rig.Combo->SetStyle(c.Style);
    rig.Type(c.Keys);
    EXPECT_EQ(rig.Combo->text(), c.Text);
    EXPECT_EQ(rig.Combo->selectedText(), c.Selected);
    EXPECT_EQ(rig.Combo->ItemIndex(), c.ItemIndex);
    EXPECT_EQ(rig.Combo->Matched(), c.Matched);
}

// The last case shows the free style at work: "aar" completes to "Aarhus" with "hus" selected,
// then "x" replaces the selection and leaves "Aarx", with the capital taken from the item. In the
// strict style a lone "x" is dropped, so the text stays empty and still counts as matched.
INSTANTIATE_TEST_SUITE_P(Cases, IncComboTyping,
    ::testing::Values(
        TTypingCase{csIncSearch, QStringLiteral("a"), QStringLiteral("Aalborg"), QStringLiteral("alborg"), 0, true},
        // The earlier of two equal prefixes wins.
        TTypingCase{csIncSearch, QStringLiteral("aa"), QStringLiteral("Aalborg"), QStringLiteral("lborg"), 0, true},
        TTypingCase{csIncSearch, QStringLiteral("aar"), QStringLiteral("Aarhus"), QStringLiteral("hus"), 1, true},
        // A key that starts no item is refused: text and selection stay.
        TTypingCase{csIncSearch, QStringLiteral("aarx"), QStringLiteral("Aarhus"), QStringLiteral("hus"), 1, true},
        TTypingCase{csIncSearch, QStringLiteral("x"), QString(), QString(), -1, true},
        TTypingCase{csIncSearchEdit, QStringLiteral("x"), QStringLiteral("x"), QString(), -1, false},
        TTypingCase{csIncSearchEdit, QStringLiteral("od"), QStringLiteral("Odense"), QStringLiteral("ense"), 2, true},
        TTypingCase{csIncSearchEdit, QStringLiteral("aarx"), QStringLiteral("Aarx"), QString(), -1, false}));

TEST(IncCombo, TheFirstLongestPrefixWinsNotTheExactItem)
{
    TComboRig rig({QStringLiteral("ABC"), QStringLiteral("AB")});
    // Both items start with "AB", and the list is searched from the top, so "ABC" is taken and its
    // "C" offered as completion. The shorter item at index 1 is not reached by typing its full
    // text.
    rig.Type(QStringLiteral("AB"));
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("ABC"));
    EXPECT_EQ(rig.Combo->selectedText(), QStringLiteral("C"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 0);
}

TEST(IncCombo, BackspaceInTheStrictStyleShortensTheTypedTextAndCompletesAgain)
{
    TComboRig rig;
    rig.Type(QStringLiteral("aar"));
    // The typed part is "Aar" and "hus" is selected. Deleting just the selection would leave
    // "Aar", which completes to "Aarhus" again, so the key would seem dead. Instead the typed part
    // shrinks to "Aa", and the new search finds "Aalborg" first.
    rig.Key(Qt::Key_Backspace);
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("Aalborg"));
    EXPECT_EQ(rig.Combo->selectedText(), QStringLiteral("lborg"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 0);
    EXPECT_EQ(rig.Combo->TypedText(), QStringLiteral("Aa"));
}

TEST(IncCombo, BackspaceInTheFreeStyleDeletesOneCharacterAndSearches)
{
    TComboRig rig;
    rig.Combo->SetStyle(csIncSearchEdit);
    rig.Type(QStringLiteral("aax"));
    // Before this key the text is "Aax" and matches nothing. Removing the "x" leaves "Aa", which
    // starts "Aalborg": the index becomes 0 although the text is not extended.
    rig.Key(Qt::Key_Backspace);
    // The completion's case stays; no completion is offered again.
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("Aa"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 0);
    EXPECT_EQ(rig.Combo->cursorPosition(), 2);
}

TEST(IncCombo, OnChangeFiresOncePerRealTextChange)
{
    TComboRig rig;
    rig.Type(QStringLiteral("a"));
    rig.Type(QStringLiteral("a")); // still Aalborg
    rig.Type(QStringLiteral("x")); // refused
    rig.Type(QStringLiteral("r"));
    // Four keys give two events. The second "a" shortens the selection but leaves the text as it
    // was, and the refused "x" changes nothing, so a handler hears of new texts and not of each
    // key.
    EXPECT_EQ(rig.Events, (QStringList{QStringLiteral("change:Aalborg"), QStringLiteral("change:Aarhus")}));
}

TEST(IncCombo, MaxLengthRefusesALongerTypedText)
{
    TComboRig rig;
    rig.Combo->SetStyle(csIncSearchEdit);
    rig.Combo->SetMaxLength(2);
    // No item starts with "x", so completion plays no part here: "xy" fills the limit of 2 and the
    // "z" is dropped.
    rig.Type(QStringLiteral("xyz"));
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("xy"));
}

// A strict field that allows no empty text and had a text at entry.
struct TEmptyingCase
{
    const char *Name;
    // One way of emptying the field, carried out on a rig of its own so that no case sees the
    // result of another.
    std::function<void(TComboRig &)> Act;
};

TEST(IncCombo, AStrictFieldWithoutEmptyTextCannotBeEmptiedByTheUser)
{
    const std::vector<TEmptyingCase> cases{
        {"Backspace", [](TComboRig &R) { R.Key(Qt::Key_Backspace); }},
        {"Delete", [](TComboRig &R) { R.Key(Qt::Key_Delete); }},
        {"Cut", [](TComboRig &R) { R.Key(Qt::Key_X, Qt::ControlModifier); }},
        {"Clear", [](TComboRig &R) { R.Combo->WMClear(); }},
    };
    for (const TEmptyingCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TComboRig rig;
        // The order matters: empty text is forbidden and an item chosen first, then the combo is
        // entered, which makes "Aarhus" the text at entry.
        rig.Combo->SetAllowEmpty(false);
        rig.Combo->SetItemIndex(1);
        rig.Enter();
        // With just a part selected the actions would not try to empty the field, and the checks
        // after them would prove nothing.
        ASSERT_EQ(rig.Combo->selectedText(), QStringLiteral("Aarhus"));
        c.Act(rig);
        EXPECT_EQ(rig.Combo->text(), QStringLiteral("Aarhus"));
        EXPECT_EQ(rig.Combo->ItemIndex(), 1);
    }
}

TEST(IncCombo, SelectAllAndBackspaceEmptiesAFieldThatAllowsAnEmptyText)
{
    TComboRig rig;
    // The counterpart of the test above: SetAllowEmpty is not called here, so an empty text is
    // accepted. Index and value have to follow the text, or the form would still deliver "AAR" for
    // a field that looks empty.
    rig.Combo->SetUseValues(true);
    rig.Combo->SetValues({QStringLiteral("AAL"), QStringLiteral("AAR"), QStringLiteral("ODE")});
    rig.Combo->SetValue(QStringLiteral("AAR"));
    // Entering again selects "Aarhus" as a whole, so the single Backspace removes all of it.
    rig.Enter();
    rig.Key(Qt::Key_Backspace);
    EXPECT_EQ(rig.Combo->text(), QString());
    EXPECT_EQ(rig.Combo->ItemIndex(), -1);
    EXPECT_EQ(rig.Combo->Value(), QString());
}

TEST(IncCombo, PasteIsSearchedAndAStrictFieldRestoresTextAndSelectionForAForeignText)
{
    TComboRig rig;
    // A pasted text goes through the same search as typed keys: "od" is completed to "Odense" and
    // sets the index.
    QApplication::clipboard()->setText(QStringLiteral("od"));
    rig.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("Odense"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 2);

    // With the whole text selected, the paste would replace all of it. As "Roskilde" starts no
    // item, the strict style has to bring back the text and this selection too, not just the text.
    rig.Combo->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Roskilde"));
    rig.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("Odense"));
    EXPECT_EQ(rig.Combo->selectedText(), QStringLiteral("Odense"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 2);
}

TEST(IncCombo, EscapeAfterAChangeRevertsAndOnlyASecondEscapeReachesTheDialog)
{
    TComboRig rig;
    // Chosen before the combo is entered, so "Odense" is the text that Escape goes back to.
    rig.Combo->SetItemIndex(2);
    rig.Enter();
    rig.Type(QStringLiteral("aa"));
    ASSERT_EQ(rig.Combo->text(), QStringLiteral("Aalborg"));
    // This Escape is used up by the revert. Were it passed on as well, undoing one field would
    // also close the dialog. The second Escape finds nothing to undo and reaches the dialog.
    rig.Key(Qt::Key_Escape);
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("Odense"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 2);
    EXPECT_FALSE(rig.Rejected);
    rig.Key(Qt::Key_Escape);
    EXPECT_TRUE(rig.Rejected);
}

TEST(IncCombo, ValuesShorterThanItemsAndAnUnknownValue)
{
    TComboRig rig;
    rig.Combo->SetUseValues(true);
    rig.Combo->SetValues({QStringLiteral("1"), QStringLiteral("2")});
    // Index 2 has an item but no value, as there are two values for three items. The text is shown
    // all the same, and the value reads as empty.
    rig.Combo->SetItemIndex(2);
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("Odense"));
    EXPECT_EQ(rig.Combo->Value(), QString());

    rig.Combo->SetValue(QStringLiteral("2"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 1);
    rig.Combo->SetValue(QStringLiteral("9"));
    EXPECT_EQ(rig.Combo->ItemIndex(), -1);
    EXPECT_EQ(rig.Combo->text(), QString());
    // An unknown value clears text and index but is kept itself, so reading the field back does
    // not lose it.
    EXPECT_EQ(rig.Combo->Value(), QStringLiteral("9"));
}

TEST(IncCombo, SetValueWithoutValuesFindsTheExactItemTextOnly)
{
    TComboRig rig;
    // With no values in use the item text serves as the value. The comparison is exact, case
    // included, unlike typing, where "aar" finds "Aarhus".
    rig.Combo->SetValue(QStringLiteral("aarhus"));
    EXPECT_EQ(rig.Combo->ItemIndex(), -1);
    rig.Combo->SetValue(QStringLiteral("Aarhus"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 1);
    EXPECT_EQ(rig.Combo->Value(), QStringLiteral("Aarhus"));
}

TEST(IncCombo, ItemColumnsSplitAtTabsOrElseAtSemicolons)
{
    // N counts from 0. Where Found is false, Field is expected empty.
    struct TFieldCase
    {
        QString S;
        int N;
        bool Found;
        QString Field;
    };
    // One tab is enough to make semicolons plain text: "12\tKontant;x" has two columns, so column
    // 2 is not found. A text without separators is its own column 0, while an empty text has no
    // column at all.
    const std::vector<TFieldCase> cases{
        {QStringLiteral("12;Kontant"), 0, true, QStringLiteral("12")},
        {QStringLiteral("12;Kontant"), 1, true, QStringLiteral("Kontant")},
        {QStringLiteral("12\tKontant;x"), 1, true, QStringLiteral("Kontant;x")},
        {QStringLiteral("12\tKontant;x"), 2, false, QString()},
        {QStringLiteral("Alene"), 0, true, QStringLiteral("Alene")},
        {QString(), 0, false, QString()},
    };
    for (const TFieldCase &c : cases) {
        QString field;
        EXPECT_EQ(GetField(c.S, c.N, field), c.Found) << c.S.toStdString() << " " << c.N;
        EXPECT_EQ(field, c.Field);
    }
    // Writing uses tabs and creates the columns in between: column 2 of "a" puts two tabs before
    // the "c". Column 1 then exists but is empty, so filling it does not move the "c".
    QString s = QStringLiteral("a");
    SetField(s, 2, QStringLiteral("c"));
    EXPECT_EQ(s, QStringLiteral("a\t\tc"));
    SetField(s, 1, QStringLiteral("b"));
    EXPECT_EQ(s, QStringLiteral("a\tb\tc"));

    // Column 0 alone is shown and searched: item 1 reads "13", and typing "12" leads to item 0.
    TComboRig rig({QStringLiteral("12;Kontant"), QStringLiteral("13\tCheck;x")});
    rig.Combo->SetItemIndex(1);
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("13"));
    rig.Type(QStringLiteral("12"));
    EXPECT_EQ(rig.Combo->ItemIndex(), 0);
}

TEST(IncCombo, TheSortedOptionSortsItemsTogetherWithTheirValues)
{
    TComboRig rig({QStringLiteral("Odense"), QStringLiteral("Aarhus"), QStringLiteral("Esbjerg")});
    // Values belong to items by index, so a sort has to move both lists alike: "5000" goes with
    // "Odense" from index 0 to index 2.
    rig.Combo->SetValues({QStringLiteral("5000"), QStringLiteral("8000"), QStringLiteral("6700")});
    rig.Combo->DropDownOptions()->SetSorted(true);
    EXPECT_EQ(rig.Combo->Items()->List(),
        (QStringList{QStringLiteral("Aarhus"), QStringLiteral("Esbjerg"), QStringLiteral("Odense")}));
    EXPECT_EQ(rig.Combo->Values()->List(),
        (QStringList{QStringLiteral("8000"), QStringLiteral("6700"), QStringLiteral("5000")}));
    // The option keeps working after the first sort: a later item goes to its sorted place, here
    // the top, rather than to the end.
    rig.Combo->Items()->Add(QStringLiteral("Aabenraa"));
    EXPECT_EQ(rig.Combo->Items()->Strings(0), QStringLiteral("Aabenraa"));
}

// The drop-down

TEST(IncComboDropDown, ArrowKeysOpenTheListThenMoveTheSelectionWithinItsBounds)
{
    QStringList items;
    for (int i = 0; i < 10; ++i)
        items << QStringLiteral("Konto %1").arg(i);
    TComboRig rig(items);
    // The first arrow key opens the list without choosing an item, and the focus stays in the
    // combo so that the next keys still arrive there.
    rig.Key(Qt::Key_Down);
    ASSERT_TRUE(rig.Combo->DroppedDown());
    EXPECT_EQ(rig.Events, QStringList{QStringLiteral("dropdown:2")});
    EXPECT_EQ(rig.Combo->ItemIndex(), -1);
    EXPECT_TRUE(rig.Combo->hasFocus());

    // The steps build on each other: each starts from the row where the one before it ended, so
    // they cannot be reordered.
    struct TStep
    {
        Qt::Key Key;
        int ItemIndex;
    };
    // 7 rows shown: a page moves 6 items.
    const std::vector<TStep> steps{{Qt::Key_Down, 0}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_PageDown, 7},
        {Qt::Key_PageDown, 9}, {Qt::Key_Down, 9}, {Qt::Key_PageUp, 3}, {Qt::Key_PageUp, 0}};
    // From row 1 a page down leads to 1 + 6 = 7; the next would lead to 13 and stops at 9, the
    // last item. A page up from 9 gives 3, and another stops at 0. Text and selection follow at
    // each step, so a choice takes effect before the list is closed.
    for (const TStep &s : steps) {
        rig.Key(s.Key);
        EXPECT_EQ(rig.Combo->ItemIndex(), s.ItemIndex);
        EXPECT_EQ(rig.Combo->DropDownList()->Row(), s.ItemIndex);
        EXPECT_EQ(rig.Combo->text(), items.at(s.ItemIndex));
        EXPECT_EQ(rig.Combo->selectedText(), items.at(s.ItemIndex));
    }
    // Emptied so that the check below sees nothing but the effect of Return: one close-up and no
    // change event, as the item was already chosen by the arrow keys.
    rig.Events.clear();
    rig.Key(Qt::Key_Return);
    EXPECT_FALSE(rig.Combo->DroppedDown());
    EXPECT_EQ(rig.Combo->DropDownList(), nullptr);
    EXPECT_EQ(rig.Events, QStringList{QStringLiteral("closeup")});
}

TEST(IncComboDropDown, TheListPointsAtTheNearestItemWhileAPartialTextIsTyped)
{
    TComboRig rig;
    rig.Combo->SetStyle(csIncSearchEdit);
    rig.Combo->DropDown(dsUserAction);
    // "o" completes to "Odense", then "z" replaces the completion and leaves "Oz", which matches
    // no item. The index falls to -1, but the list still points at row 2.
    rig.Type(QStringLiteral("oz"));
    EXPECT_EQ(rig.Combo->ItemIndex(), -1);
    EXPECT_EQ(rig.Combo->DropDownList()->Row(), 2);
    // As no item is chosen yet, the key takes the row pointed at instead of moving on from it.
    rig.Key(Qt::Key_Down);
    EXPECT_EQ(rig.Combo->ItemIndex(), 2);
}

TEST(IncComboDropDown, RowsHeightAndWidthFollowTheItemsAndMaxRows)
{
    // An empty list still gets one row, so that something is seen to open. A MaxRows of 0 gives no
    // rows and yet a scroll bar.
    struct TSizeCase
    {
        int Items;
        int MaxRows;
        bool Titles;
        int VisibleRows;
        bool ScrollBar;
    };
    const std::vector<TSizeCase> cases{
        {10, 7, false, 7, true}, {3, 7, false, 3, false}, {0, 7, false, 1, false}, {10, 0, false, 0, true}};
    for (const TSizeCase &c : cases) {
        // Names the case in a failure message: 10 items with 7 rows is shown as 1007.
        SCOPED_TRACE(c.Items * 100 + c.MaxRows);
        QStringList items;
        for (int i = 0; i < c.Items; ++i)
            items << QStringLiteral("Post %1").arg(i);
        TComboRig rig(items);
        rig.Combo->DropDownOptions()->SetMaxRows(c.MaxRows);
        rig.Combo->DropDown(dsUserAction);
        TIncDropDownList *dd = rig.Combo->DropDownList();
        ASSERT_NE(dd, nullptr);
        EXPECT_EQ(dd->VisibleItemRows(), c.VisibleRows);
        EXPECT_EQ(dd->ScrollBarShown(), c.ScrollBar);
        EXPECT_EQ(dd->ScrollBar()->isVisibleTo(dd), c.ScrollBar);
        // Each row takes one pixel more than its set height, and 4 pixels are added for the whole
        // list: 7 rows of 16 would give 7 * 17 + 4 = 123.
        EXPECT_EQ(dd->height(), c.VisibleRows * (dd->DefaultRowHeight() + 1) + 4);
        // Narrow items: the list is as wide as the combo, its one column filling what the scroll bar leaves.
        const int scroll = c.ScrollBar ? dd->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 : 0;
        EXPECT_EQ(dd->width(), rig.Combo->width());
        EXPECT_EQ(dd->ColWidths(0) + scroll, dd->width());
        // The list opens just below the combo, left-aligned.
        EXPECT_EQ(dd->pos(), rig.Combo->mapToGlobal(QPoint(0, rig.Combo->height())));
    }
}

TEST(IncComboDropDown, ColumnWidthsInCharactersTitlesAndAFixedWidth)
{
    TComboRig rig({QStringLiteral("1\tKasse\tx"), QStringLiteral("2\tBank\ty")});
    TListBoxOptions *options = rig.Combo->DropDownOptions();
    // An empty entry leaves the width of that column to the list. The first column is 10 digits
    // wide, the second has to hold at least its title, and the third grows past its 5 to fill the
    // remaining width.
    options->SetColWidths(QStringLiteral("10;;5"));
    options->SetTitles(true);
    options->SetTitleText(QStringLiteral("Kode;Tekst;Mærke"));
    options->SetWidth(-1);
    rig.Combo->SetItemIndex(1);
    rig.Combo->DropDown(dsUserAction);
    TIncDropDownList *dd = rig.Combo->DropDownList();
    ASSERT_EQ(dd->ColCount(), 3);
    const int digit = QFontMetrics(dd->font()).horizontalAdvance(QLatin1Char('0'));
    EXPECT_EQ(dd->ColWidths(0), 10 * digit + 4);
    EXPECT_GE(dd->ColWidths(1), QFontMetrics(dd->TitleFont()).horizontalAdvance(QStringLiteral("Tekst")) + 12);
    // The last column takes up what is left of the combo's width.
    EXPECT_EQ(dd->width(), rig.Combo->width());
    EXPECT_EQ(dd->ColWidths(0) + dd->ColWidths(1) + dd->ColWidths(2), rig.Combo->width());
    // The title row shifts the grid row, not the item index.
    EXPECT_EQ(dd->FixedRows(), 1);
    EXPECT_EQ(dd->Row(), 2);
    EXPECT_EQ(rig.Combo->ItemIndex(), 1);
    // Two item rows, and the title row on top of them with a height of its own.
    EXPECT_EQ(dd->height(), 2 * (dd->DefaultRowHeight() + 1) + 4 + dd->TitleRowHeight() + 1);

    // A refused text leaves the earlier widths as they were: the valid "10" in front of the "x" is
    // not taken over on its own.
    EXPECT_THROW(options->SetColWidths(QStringLiteral("10;x")), EInvalidOperation);
    EXPECT_THROW(options->SetColWidths(QStringLiteral("-1")), EInvalidOperation);
    EXPECT_EQ(options->ColWidths(), QStringLiteral("10;;5"));
}

TEST(IncComboDropDown, AClickInTheListSelectsClosesAndFreesTheListAfterTheClick)
{
    QStringList items;
    for (int i = 0; i < 20; ++i)
        items << QStringLiteral("Konto %1").arg(i);
    TComboRig rig(items);
    rig.Combo->DropDown(dsUserAction);
    // A QPointer turns null when its object is destroyed, so the test can see when the list goes
    // without touching freed memory.
    QPointer<TIncDropDownList> dd = rig.Combo->DropDownList();
    const QRect cell = dd->CellRect(0, 3);
    rig.Events.clear();
    QTest::mouseClick(dd, Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(rig.Combo->ItemIndex(), 3);
    EXPECT_EQ(rig.Combo->text(), QStringLiteral("Konto 3"));
    EXPECT_FALSE(rig.Combo->DroppedDown());
    EXPECT_EQ(rig.Combo->DropDownList(), nullptr);
    EXPECT_EQ(rig.Events, (QStringList{QStringLiteral("change:Konto 3"), QStringLiteral("closeup")}));
    ASSERT_FALSE(dd.isNull()); // freed only once the click's handling is over
    // Stands in for the return to the event loop. Until then the list has to exist, because it is
    // still inside its own mouse handling when the selection closes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dd.isNull());
}

TEST(IncComboDropDown, HoldingTheButtonOutsideTheListScrollsFasterTheFartherAway)
{
    QStringList items;
    for (int i = 0; i < 20; ++i)
        items << QStringLiteral("Konto %1").arg(i);
    TComboRig rig(items);
    rig.Combo->DropDown(dsUserAction);
    TIncDropDownList *dd = rig.Combo->DropDownList();
    // The mouse handlers are called directly, with positions in the list's own coordinates, so
    // that points outside the list can be tried without a real pointer.
    dd->DoMousePress(dd->CellRect(0, 6).center(), Qt::LeftButton);
    ASSERT_EQ(rig.Combo->ItemIndex(), 6);
    const int h = dd->height();
    // The numbers fit a fall of 15 for each pixel past the third: h + 9 lies 10 pixels beyond the
    // last line h - 1, so 250 - 7 * 15 = 145. At h + 19 the same sum drops below zero and 0 is
    // expected. Points above the list mirror this, with -10 also giving 145.
    const std::vector<std::pair<int, int>> intervals{
        {h / 2, 250}, {h + 1, 250}, {h + 2, 250}, {h + 9, 145}, {h + 19, 0}, {h + 40, 0}, {-3, 250}, {-10, 145}};
    for (const auto &[y, interval] : intervals) {
        dd->DoMouseMove(QPoint(1, y));
        EXPECT_EQ(dd->ScrollInterval(), interval) << y;
    }
    ASSERT_EQ(rig.Combo->ItemIndex(), 3); // the move inside the list selected there
    dd->DoMouseMove(QPoint(1, h + 19));
    // Scrolling needs a running event loop, which this wait provides. How many rows pass depends
    // on timing, so the test asks for movement and not for an exact row.
    QTest::qWait(400);
    EXPECT_GT(rig.Combo->ItemIndex(), 3);
    EXPECT_EQ(dd->Row(), rig.Combo->ItemIndex());
    // A release outside the list ends the drag and closes the list too.
    dd->DoMouseRelease(QPoint(1, h + 19), Qt::LeftButton);
    EXPECT_FALSE(rig.Combo->DroppedDown());
}

TEST(IncComboDropDown, TheButtonOpensAndClosesTheListAndAPressElsewhereClosesIt)
{
    TComboRig rig;
    rig.Before->setFocus();
    // Six pixels in from the right edge at half height, a point on the drop-down button.
    const QPoint button(rig.Combo->width() - 6, rig.Combo->height() / 2);
    QTest::mouseClick(rig.Combo, Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_TRUE(rig.Combo->hasFocus());
    EXPECT_TRUE(rig.Combo->DroppedDown());
    // The same click closes an open list. It must not be closed by the press and opened again by
    // the release.
    QTest::mouseClick(rig.Combo, Qt::LeftButton, Qt::NoModifier, button);
    EXPECT_FALSE(rig.Combo->DroppedDown());

    QTest::mouseClick(rig.Combo, Qt::LeftButton, Qt::NoModifier, button);
    ASSERT_TRUE(rig.Combo->DroppedDown());
    // The press alone closes the list; the release further down just completes the pair for the
    // other edit.
    QTest::mousePress(rig.Before, Qt::LeftButton);
    EXPECT_FALSE(rig.Combo->DroppedDown());
    QTest::mouseRelease(rig.Before, Qt::LeftButton);
}

TEST(IncComboDropDown, ALongListPaintsOnlyItsVisibleRows)
{
    QStringList items;
    for (int i = 0; i < 5000; ++i)
        items << QStringLiteral("%1\tKonto nummer %1").arg(i);
    TComboRig rig(items);
    // Chosen before the list opens, so the list has to start scrolled far enough to show row 4000.
    rig.Combo->SetItemIndex(4000);
    rig.Combo->DropDown(dsUserAction);
    TIncDropDownList *dd = rig.Combo->DropDownList();
    EXPECT_EQ(dd->Row(), 4000);
    EXPECT_LE(dd->TopRow(), 4000);
    EXPECT_GT(dd->TopRow() + dd->VisibleItemRows(), 4000);
    EXPECT_EQ(dd->ScrollBar()->value(), dd->TopRow());
    // Row 10 is far above the visible part, and rows out of view have an empty rectangle.
    EXPECT_TRUE(dd->CellRect(0, 10).isEmpty());
    // Grabbing forces a real paint. The image is measured in device pixels, hence the ratio.
    const QImage picture = dd->grab().toImage();
    EXPECT_EQ(picture.size(), dd->size() * dd->devicePixelRatio());
}

TEST(KOVComboBox, LeavingWithATextThatMatchesNoItemAsksForANewItem)
{
    // One way of leaving the combo. NewItemCalls is how often the handler is expected to be asked
    // for an item that the list lacks.
    struct TLeaveCase
    {
        TComboStyle Style;
        QString Keys;
        bool Throws;
        int NewItemCalls;
    };
    // The handler is asked when the text is neither empty nor a match, as with "x" in the free
    // style. "aar" has been completed to "Aarhus", the strict style has dropped the "x" and left
    // nothing, and an empty text asks for nothing.
    const std::vector<TLeaveCase> cases{{csIncSearchEdit, QStringLiteral("x"), false, 1},
        {csIncSearchEdit, QStringLiteral("x"), true, 1}, {csIncSearchEdit, QStringLiteral("aar"), false, 0},
        {csIncSearch, QStringLiteral("x"), false, 0}, {csIncSearchEdit, QString(), false, 0}};
    for (const TLeaveCase &c : cases) {
        SCOPED_TRACE(c.Keys.toStdString() + (c.Throws ? " throwing" : ""));
        TComboRig rig;
        rig.Combo->SetStyle(c.Style);
        int calls = 0;
        rig.Combo->SetOnNewItem([&](TCustomIncListBoxCombo *) {
            ++calls;
            if (c.Throws)
                throw EInvalidOperation(QStringLiteral("ukendt"));
        });
        rig.Type(c.Keys);
        // Moving the focus is what triggers the question. In the throwing case the focus still has
        // to arrive at the other edit: the exception must not hold the user in the combo.
        rig.Before->setFocus();
        EXPECT_EQ(calls, c.NewItemCalls);
        EXPECT_TRUE(rig.Before->hasFocus());
    }
}

} // namespace IncComboTest
