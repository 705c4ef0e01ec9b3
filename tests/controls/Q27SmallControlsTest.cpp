// The small product controls: the popup list's answers to typed letters, the page control's tabs,
// the speed button, combo and list boxes, the radio button that checks on the first click, and the
// edit session's commit-ended event.

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "controls/ComponentUtility.h"
#include "controls/Q27CheckListBox.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27ListBox.h"
#include "controls/Q27MainMenu.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StaticText.h"

namespace Q27SmallControlsTest {

// Tests the small controls in two ways: static functions are asked for their answer directly, and
// shown widgets get real keys and mouse presses. A popup list answers a letter with one number,
// the code in the upper 16 bits and the item's position in the lower 16, so position 3 gives code
// * 65536 + 3; a plain 0 means that no item took the letter. The edit session's handlers write to
// one shared list of events, which shows both which of them ran and in what order.
int Answer(int Code, int Position)
{
    return (Code << 16) | Position;
}

TEST(Q27PopupListTest, AnswersTypedLettersByHotKeyThenByFirstLetter)
{
    struct TItem
    {
        // Rows that leave the second value out get an enabled item.
        const char *Caption;
        bool Enabled = true;
    };
    struct TCase
    {
        const char *Name;
        std::vector<TItem> Items;
        int Highlighted; // -1: none
        QChar Key;
        int Expected;
    };
    // Hot keys are tried first. Several enabled matches select one of them, a single one is run,
    // and if only disabled items match, the menu closes. With item 0 highlighted and matches at 0,
    // 1 and 3, the answer is 3. First letters count only for items without a hot key, so "G&em"
    // does not answer to g. There the first item with the letter decides: a disabled "Gem" closes
    // the menu although an enabled "Gentag" follows.
    const TCase cases[] = {
        {"two hot keys select the first", {{"&Gem"}, {"Ny"}, {"&Gentag"}}, -1, u'g',
            Answer(TQ27PopupList::MncSelect, 0)},
        {"the upper case letter too", {{"&Gem"}, {"Ny"}, {"&Gentag"}}, -1, u'G', Answer(TQ27PopupList::MncSelect, 0)},
        {"past the highlighted item the last match", {{"&Gem"}, {"&Gentag"}, {"Ny"}, {"&Gå"}}, 0, u'g',
            Answer(TQ27PopupList::MncSelect, 3)},
        {"one hot key runs its item", {{"&Ny"}, {"&Gem"}}, -1, u'g', Answer(TQ27PopupList::MncExecute, 1)},
        {"only a disabled hot key closes", {{"&Gem", false}, {"Ny"}}, -1, u'g', TQ27PopupList::MncClose << 16},
        {"an enabled match wins over a disabled one", {{"&Gem", false}, {"Ny"}, {"&Gentag"}}, -1, u'g',
            Answer(TQ27PopupList::MncExecute, 2)},
        {"the first letter without a hot key", {{"&Ny"}, {"Gem"}}, -1, u'g', Answer(TQ27PopupList::MncExecute, 1)},
        {"a hot key hides the first letter", {{"G&em"}}, -1, u'g', 0},
        {"a disabled first letter closes", {{"Gem", false}, {"Gentag"}}, -1, u'g', TQ27PopupList::MncClose << 16},
        {"nothing matches", {{"&Ny"}, {"Slet"}}, -1, u'x', 0},
    };
    for (const TCase &c : cases) {
        QMenu menu;
        for (const TItem &item : c.Items)
            menu.addAction(QString::fromUtf8(item.Caption))->setEnabled(item.Enabled);
        menu.popup(QPoint(10, 10));
        if (c.Highlighted >= 0)
            menu.setActiveAction(menu.actions().at(c.Highlighted));
        // Asks for the answer only; nothing is run or selected here, so the rows do not affect
        // each other.
        EXPECT_EQ(TQ27PopupList::MenuChar(c.Key, &menu), c.Expected) << c.Name;
        menu.close();
    }
}

TEST(Q27PopupListTest, ServesThePopupMenusOfTheProgram)
{
    // Needed before the menus are shown: the keys below go to ordinary QMenu objects, which get
    // the product's answers only through the installed list.
    TQ27PopupList::Install();
    QMenu menu;
    QAction *gem = menu.addAction(QStringLiteral("&Gem"));
    QAction *ny = menu.addAction(QStringLiteral("&Ny"));
    QMenu *sub = menu.addMenu(QStringLiteral("&Andet"));
    QAction *slet = sub->addAction(QStringLiteral("&Slet"));
    sub->addAction(QStringLiteral("&Skriv"));
    QSignalSpy gemmes(gem, &QAction::triggered);
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(TQ27PopupList::Instance()->Menus().contains(&menu));
    // A submenu is traced back to the popup it hangs under, here even before it has been opened
    // itself.
    EXPECT_EQ(TQ27PopupList::Instance()->FindServingMenu(sub), &menu);

    // One item with the letter: it runs and the menu closes.
    QTest::keyClick(&menu, Qt::Key_G);
    EXPECT_EQ(gemmes.count(), 1);
    EXPECT_FALSE(menu.isVisible());

    // Two items with the letter in a submenu: the first is selected, nothing runs.
    QSignalSpy slettes(slet, &QAction::triggered);
    // Running the item closed the menu, so it is opened again. The submenu is then popped up
    // directly, without going through its item in the parent.
    menu.popup(QPoint(10, 10));
    menu.setActiveAction(ny);
    sub->popup(QPoint(40, 40));
    QTest::keyClick(sub, Qt::Key_S);
    EXPECT_EQ(sub->activeAction(), slet);
    EXPECT_EQ(slettes.count(), 0);
    sub->close();
    menu.close();
}

TEST(Q27PageControlTest, TabsArePaintedInTheProductColoursWithTheHotKeyUnderlined)
{
    struct TCase
    {
        const char *Caption;
        const char *Text;
        const char *Underline;
    };
    // The text is the caption without its ampersand. The underline string is the part before the
    // hot key and then an underscore, so the mark falls at the letter's place: "Ko&nti" gives
    // "Ko_". A caption without a hot key comes back whole in both.
    const TCase cases[] = {
        {"Ko&nti", "Konti", "Ko_"},
        {"Poster", "Poster", "Poster"},
        {"&Alt", "Alt", "_"},
    };
    for (const TCase &c : cases) {
        QString text;
        QString underline;
        TQ27PageControl::TabTexts(QString::fromUtf8(c.Caption), text, underline);
        EXPECT_EQ(text, QString::fromUtf8(c.Text)) << c.Caption;
        EXPECT_EQ(underline, QString::fromUtf8(c.Underline)) << c.Caption;
    }

    TQ27PageControl pages;
    EXPECT_TRUE(pages.OwnerDraw());
    pages.addTab(new QWidget, QStringLiteral("Ko&nti"));
    pages.addTab(new QWidget, QStringLiteral("Poster"));
    pages.resize(300, 200);
    pages.show();
    int drawn = 0;
    // The handler paints nothing, so the colours found below come from the page control itself.
    pages.SetOnDrawTab([&drawn](TKOVPageControl *, QPainter &, int, const QRect &, bool) { ++drawn; });
    // Grabs the tab bar anew at each call, so the answer follows the current page. The pixel lies
    // two in from the tab's corner, clear of the outermost edge and of the caption.
    const auto tabColour = [&pages](int Index) {
        const QImage image = pages.tabBar()->grab().toImage();
        const QRect r = pages.tabBar()->tabRect(Index);
        return QColor(image.pixel(r.left() + 2, r.top() + 2));
    };
    const QColor face = pages.palette().color(QPalette::Button);
    EXPECT_EQ(tabColour(0), face);
    EXPECT_EQ(tabColour(1), TQ27PageControl::InactiveTabColour());
    // Only some painting is required, since Qt decides how often a tab is drawn.
    EXPECT_GT(drawn, 0);

    // Changing the page paints every tab in its new colour.
    pages.setCurrentIndex(1);
    EXPECT_EQ(tabColour(0), TQ27PageControl::InactiveTabColour());
    EXPECT_EQ(tabColour(1), face);
}

TEST(Q27SmallControlsTest, LookOfTheProductControls)
{
    TQ27SpeedButton button;
    EXPECT_FALSE(button.Flat());
    // A form that stores the button as flat gets it not flat after loading.
    button.SetFlat(true);
    // Loading has the last word over a stored property, so the order of these two calls matters.
    button.Loaded();
    EXPECT_FALSE(button.Flat());

    TQ27ComboBox combo;
    ASSERT_NE(PopupMenu(&combo), nullptr);
    EXPECT_TRUE(PopupMenu(&combo)->isEmpty());
    // A popup menu of the form's own stays.
    QMenu own;
    own.addAction(QStringLiteral("Kopier"));
    SetPopupMenu(&combo, &own);
    combo.Loaded();
    EXPECT_EQ(PopupMenu(&combo), &own);
    // The menu is declared after the combo box and therefore destroyed before it, so it is taken
    // off first.
    SetPopupMenu(&combo, nullptr);

    TQ27CheckListBox checkList;
    TQ27ListBox list;
    for (QWidget *w : std::initializer_list<QWidget *>{&combo, &checkList, &list})
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::white)) << w->metaObject()->className();

    TQ27StaticText text;
    EXPECT_EQ(text.font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(text.font().pointSize(), 11);
}

TEST(Q27RadioButtonTest, OneClickOnAnUnfocusedButtonFocusesAndChecksIt)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new TQ27RadioButton(&form);
    first->setText(QStringLiteral("Debet"));
    auto *second = new TQ27RadioButton(&form);
    second->setText(QStringLiteral("Kredit"));
    layout->addWidget(first);
    layout->addWidget(second);
    form.show();
    QApplication::setActiveWindow(&form);
    // The first button holds both focus and check, so the press on the second has to move both. As
    // siblings the buttons exclude each other, which is why the first ends up unchecked.
    first->setFocus();
    first->setChecked(true);
    QSignalSpy clicks(second, &QAbstractButton::clicked);

    // The press alone does it: focus and check.
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    // The press has already counted as the click; the release must not add another.
    EXPECT_EQ(clicks.count(), 1);

    // A focused button takes the click as a standard radio button: it checks on the release.
    first->setFocus();
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(5, first->height() / 2));
    // The second button is still checked here: neither the focus nor the press has moved the
    // check.
    EXPECT_FALSE(first->isChecked());
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(5, first->height() / 2));
    EXPECT_TRUE(first->isChecked());
}

TEST(Q27EditSessionTest, CommitEndedFiresAfterEverySuccessfulCommit)
{
    TQ27EditSession outer;
    TQ27EditSession inner;
    QStringList events;
    // This handler stays silent in both commits below, so the ended event is shown not to depend
    // on it.
    outer.SetOnKOVPostCommit([&events](QObject *) { events.append(QStringLiteral("post")); });
    outer.SetOnKOVCommitEnded([&events](QObject *Sender) {
        events.append(Sender == nullptr ? QStringLiteral("?") : QStringLiteral("outer"));
    });
    // A wrong sender is logged as a question mark, so it shows up as a difference in the list of
    // events.
    inner.SetOnKOVCommitEnded([&events, &inner](QObject *Sender) {
        events.append(Sender == &inner ? QStringLiteral("inner") : QStringLiteral("?"));
    });

    // Nested: the inner session hands its log over, and still tells.
    outer.Start();
    // The outer session is started but not committed, so the only event at this point is the inner
    // one's.
    inner.Commit();
    outer.Stop();
    EXPECT_EQ(events, QStringList({QStringLiteral("inner")}));
    events.clear();
    outer.Commit();
    EXPECT_EQ(events, QStringList({QStringLiteral("outer")}));

    // A commit that raises does not tell.
    events.clear();
    inner.SetOnKOVPreCommit([](QObject *) { throw std::runtime_error("afbrudt"); });
    // The exception from the pre-commit handler comes out through Commit, past the point where the
    // ended event would be sent.
    EXPECT_THROW(inner.Commit(), std::runtime_error);
    EXPECT_TRUE(events.isEmpty());
}

} // namespace Q27SmallControlsTest
