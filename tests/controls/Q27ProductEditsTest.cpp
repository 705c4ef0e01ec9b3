// The product variants of the edits, the button's hot key without Alt, and the large-font handler.

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/ComponentUtility.h"
#include "controls/Q27Button.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Fonts.h"
#include "controls/Q27Form.h"
#include "controls/Q27ListView.h"
#include "controls/Q27Memo.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27TimeEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"

namespace Q27ProductEditsTest {

// Drives the product edits by real focus changes and key clicks. The date tests type into a form
// that holds a date edit, a plain edit as its neighbour and an error panel: leaving the date edit
// either stores the date in its embedded object or shows a message in the panel and keeps the
// focus. The other tests build their widgets alone and check colours, fonts, context menus and the
// button's hot key. The font tests hand the large-font handler a fake that writes to a log owned
// by the test, so the order of the swap and of its undoing can be compared.
class TfrmDato : public TfrmQ27
{
public:
    TfrmDato()
    {
        auto *layout = new QVBoxLayout(this);
        edDato = new TQ27DateEdit(this);
        edDato->setObjectName(QStringLiteral("edDato"));
        layout->addWidget(edDato);
        edNaeste = new QLineEdit(this);
        edNaeste->setObjectName(QStringLiteral("edNaeste"));
        layout->addWidget(edNaeste);
        fmErrorPanel = new TfmErrorPanel(this);
        fmErrorPanel->SetBip(false);
        layout->addWidget(fmErrorPanel);
    }

    // Sends an error about a control of this form to the panel, which is where PanelLines reads it
    // back.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override
    {
        return VisFejlIPanel(fmErrorPanel, Error, Control);
    }

    TQ27DateEdit *edDato;
    QLineEdit *edNaeste;
    TfmErrorPanel *fmErrorPanel;
};

class Q27DateEditTest : public ::testing::Test
{
protected:
    // Today is set for the whole class of date edits, so it is fixed before anything is typed:
    // with 15 March 2024 as today, year 24 becomes 2024 and year 99 becomes 1999.
    Q27DateEditTest()
    {
        TKOVDateEdit::SetToday(QDate(2024, 3, 15));
        FForm.show();
        QApplication::setActiveWindow(&FForm);
        FEdit = FForm.edDato;
    }
    // The fixed date is static and would otherwise outlive the fixture, so a null date replaces
    // it.
    ~Q27DateEditTest() override { TKOVDateEdit::SetToday(QDate()); }

    // Comes into the date edit by Shift+Tab from the field after it, so that it gets the focus as
    // from the keyboard. A failing ASSERT here ends only this helper, not the test that called it.
    void Enter()
    {
        FForm.edNaeste->setFocus();
        QTest::keyClick(FForm.edNaeste, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(FEdit->hasFocus());
    }

    // Gives the first column of the panel's rows from top to bottom; an empty list means that no
    // error is shown.
    QStringList PanelLines() const
    {
        QStringList lines;
        for (int i = 0; i < FForm.fmErrorPanel->listFejl->topLevelItemCount(); ++i)
            lines.append(FForm.fmErrorPanel->listFejl->topLevelItem(i)->text(0));
        return lines;
    }

    // Declared before the form, so the test system exists when the form is built and is still
    // there when the form is destroyed.
    TQ27TestSystemScope FScope;
    TfrmDato FForm;
    TQ27DateEdit *FEdit;
};

TEST_F(Q27DateEditTest, TwoDigitYearsWithoutCompletionFromToday)
{
    EXPECT_EQ(FEdit->EditMask(), QStringLiteral("!99-99-99;0;_"));
    EXPECT_FALSE(FEdit->KOVAutoCompleteDate());
    EXPECT_EQ(FEdit->palette().color(QPalette::Base), QColor(Qt::white));
    ASSERT_NE(PopupMenu(FEdit), nullptr);

    Enter();
    // The mask supplies the dashes: 310124 is read as 31-01-24 and gives 2024 * 10000 + 1 * 100 +
    // 31 = 20240131, once Tab has left the field.
    QTest::keyClicks(FEdit, QStringLiteral("310124"));
    QTest::keyClick(FEdit, Qt::Key_Tab);
    EXPECT_TRUE(FForm.edNaeste->hasFocus());
    EXPECT_EQ(FEdit->GetEmbeddedObject()->AsInteger(), 20240131);
    EXPECT_TRUE(PanelLines().isEmpty());
}

TEST_F(Q27DateEditTest, AnInvalidDateIsReportedBeforeTheExitEventAndKeepsTheField)
{
    int exits = 0;
    Enter();
    FEdit->SetOnExit([&exits](QObject *) { ++exits; });
    // Four digits fill the day and the month but not the year, so there is no date to store: the
    // value stays 0 and the exit handler is not called.
    QTest::keyClicks(FEdit, QStringLiteral("3101"));
    QTest::keyClick(FEdit, Qt::Key_Tab);

    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(FEdit->hasFocus());
    EXPECT_EQ(PanelLines(), QStringList{QStringLiteral("Datoen er ugyldig")});
    EXPECT_EQ(FEdit->GetEmbeddedObject()->AsInteger(), 0);

    // The refused text is still in the field, so two more digits complete it to 31-01-99 and the
    // same Tab now gets through, with one call of the exit handler.
    QTest::keyClicks(FEdit, QStringLiteral("99"));
    QTest::keyClick(FEdit, Qt::Key_Tab);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(FForm.edNaeste->hasFocus());
    EXPECT_EQ(FEdit->GetEmbeddedObject()->AsInteger(), 19990131);
}

TEST_F(Q27DateEditTest, AutoSkipStoresFirstAndStaysOnAnInvalidDate)
{
    FEdit->SetKOVAutoskip(true);
    Enter();
    // The sixth digit fills the mask and starts the move to the next field without a Tab. 31
    // February does not exist, so the focus stays.
    QTest::keyClicks(FEdit, QStringLiteral("310299"));
    EXPECT_TRUE(FEdit->hasFocus());
    EXPECT_EQ(PanelLines(), QStringList{QStringLiteral("Datoen er ugyldig")});

    // The mask is full, so the old text is selected first and the new digits replace it. The last
    // of them moves the focus on with 28-02-99 already stored.
    FEdit->selectAll();
    QTest::keyClicks(FEdit, QStringLiteral("280299"));
    EXPECT_TRUE(FForm.edNaeste->hasFocus());
    EXPECT_EQ(FEdit->GetEmbeddedObject()->AsInteger(), 19990228);
}

TEST(Q27ProductEditsTest, FieldColourFontsAndEmptyPopupMenus)
{
    TQ27TimeEdit time;
    TQ27NumEdit num;
    TQ27Memo memo;
    TQ27ListView list;
    // The list type is written out because pointers to different widget classes give no common
    // type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{&time, &num, &memo, &list})
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::white)) << w->metaObject()->className();
    for (QWidget *w : std::initializer_list<QWidget *>{&num, &memo}) {
        ASSERT_NE(PopupMenu(w), nullptr) << w->metaObject()->className();
        EXPECT_TRUE(PopupMenu(w)->isEmpty());
        // Even an empty menu counts as one: under this policy Qt signals the request instead of
        // opening the widget's built-in menu.
        EXPECT_EQ(w->contextMenuPolicy(), Qt::CustomContextMenu);
    }
    EXPECT_EQ(PopupMenu(&time), nullptr);
    EXPECT_EQ(memo.font().family(), QStringLiteral("Times New Roman"));
    // The memo's font is set in points and the list's in pixels. QFont answers -1 for the unit
    // that was not used, so each is asked in its own.
    EXPECT_EQ(memo.font().pointSize(), 11);
    EXPECT_EQ(list.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(list.font().pixelSize(), 18);

    // A menu given later replaces the empty one; without one the standard menu is back.
    auto *menu = new QMenu(&memo);
    menu->addAction(QStringLiteral("Kopier"));
    SetPopupMenu(&memo, menu);
    EXPECT_EQ(PopupMenu(&memo), menu);
    SetPopupMenu(&memo, nullptr);
    EXPECT_EQ(memo.contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST(Q27ButtonTest, TheHotKeyAloneClicksWhenTheFocusedControlPassesTheKey)
{
    // The hot key is the character after a single ampersand, in the case the caption has. A double
    // ampersand is a literal one and is passed over, so "Ja && &nej" gives n; a caption without a
    // hot key gives a null character.
    EXPECT_EQ(TQ27Button::HotKey(QStringLiteral("&Gem")), QChar(u'G'));
    EXPECT_EQ(TQ27Button::HotKey(QStringLiteral("Ja && &nej")), QChar(u'n'));
    EXPECT_TRUE(TQ27Button::HotKey(QStringLiteral("Luk")).isNull());

    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *check = new QCheckBox(QStringLiteral("Vis"), &form);
    auto *edit = new QLineEdit(&form);
    auto *button = new TQ27Button(QStringLiteral("&Gem"), &form);
    layout->addWidget(check);
    layout->addWidget(edit);
    layout->addWidget(button);
    form.show();
    QApplication::setActiveWindow(&form);
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    // A check box has no use for a letter and passes it on, so the button can take it. Shift makes
    // no difference, and a letter other than the hot key leaves the count alone.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_G, Qt::NoModifier);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(check, Qt::Key_G, Qt::ShiftModifier);
    EXPECT_EQ(clicks.count(), 2);
    QTest::keyClick(check, Qt::Key_H, Qt::NoModifier);
    EXPECT_EQ(clicks.count(), 2);

    // An edit takes the letter itself.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_G, Qt::NoModifier);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(edit->text(), QStringLiteral("g"));

    button->setEnabled(false);
    // The focus goes back to the check box, which did pass the letter on before, so the unchanged
    // count is due to the disabled button.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_G, Qt::NoModifier);
    EXPECT_EQ(clicks.count(), 2);
}

// A font set-up that has the large font under the given key and logs what is done to it.
class TFakeFontSystem : public IQ27FontSystem
{
public:
    // The log is borrowed and must outlive the handler that owns this object, since the handler
    // still writes to it while it is destroyed.
    TFakeFontSystem(QStringList *Log, QString LargeKey, bool FailOnAdd)
        : FLog(Log)
        , FLargeKey(std::move(LargeKey))
        , FFailOnAdd(FailOnAdd)
    { }

    // Only the large key lists the large font, and in upper case. The handler is expected to find
    // it all the same, though it removes the font under its lower case name.
    QStringList KeyValues(const QString &Key) override
    {
        if (Key == FLargeKey)
            return {QStringLiteral("Arial.ttf"), QStringLiteral("SSERIFF.FON")};
        return {QStringLiteral("Arial.ttf")};
    }
    void RemoveFontResource(const QString &FileName) override { FLog->append(QStringLiteral("remove ") + FileName); }
    void AddFontResource(const QString &FileName) override
    {
        // Throws before logging, so a failed add leaves no entry. Only the small font fails;
        // putting the large one back still works.
        if (FFailOnAdd && FileName == TLargeFontHandler::SmallFont)
            throw std::runtime_error("no font");
        FLog->append(QStringLiteral("add ") + FileName);
    }
    void BroadcastFontChange(bool Posted) override
    {
        FLog->append(Posted ? QStringLiteral("post") : QStringLiteral("send"));
    }

private:
    QStringList *FLog;
    QString FLargeKey;
    bool FFailOnAdd;
};

TEST(Q27FontsTest, TheLargeFontIsSwappedForTheProgramsLifetime)
{
    // Each key is tried alone, which shows that finding the large font under one of them is
    // enough.
    for (const QString &key : TLargeFontHandler::FontKeys) {
        QStringList log;
        {
            TLargeFontHandler handler(std::make_unique<TFakeFontSystem>(&log, key, false));
            EXPECT_TRUE(handler.Swapped());
            EXPECT_EQ(log,
                (QStringList{
                    QStringLiteral("remove sseriff.fon"), QStringLiteral("add sserife.fon"), QStringLiteral("post")}));
            // Emptied before the handler goes out of scope, so the next comparison sees only what
            // its destructor did: the fonts swapped back and the change sent rather than posted.
            log.clear();
        }
        EXPECT_EQ(log,
            (QStringList{
                QStringLiteral("remove sserife.fon"), QStringLiteral("add sseriff.fon"), QStringLiteral("send")}));
    }

    // Not in large-font mode: nothing happens.
    QStringList log;
    {
        // The key is not among those the handler reads. The log is checked after the block, so the
        // destructor is shown to do nothing either.
        TLargeFontHandler handler(std::make_unique<TFakeFontSystem>(&log, QStringLiteral("elsewhere"), false));
        EXPECT_FALSE(handler.Swapped());
    }
    EXPECT_TRUE(log.isEmpty());

    // A failing swap is swallowed and leaves the large font in place.
    {
        TLargeFontHandler handler(std::make_unique<TFakeFontSystem>(&log, TLargeFontHandler::FontKeys.first(), true));
        EXPECT_FALSE(handler.Swapped());
    }
    // The large font is removed, adding the small one throws, and the large one is added again. No
    // change is broadcast, and the destructor adds nothing since Swapped is false.
    EXPECT_EQ(log, (QStringList{QStringLiteral("remove sseriff.fon"), QStringLiteral("add sseriff.fon")}));

    // This platform has no large-font set-up.
    EXPECT_FALSE(LargeFontHandler()->Swapped());
}

} // namespace Q27ProductEditsTest
