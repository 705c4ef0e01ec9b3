/*
 * These tests drive real forms, panels, control bars and dialogs with synthetic keys, events and
 * private messages, and read back focus, geometry, visibility and records. Two scopes frame many
 * of the tests: a test system object that lists the open forms and notes saved settings and help
 * calls, and a recorder widget that stands in as the application's main form. Both are
 * process-wide while they live, so each test sets them up before its forms and lets them go
 * afterwards. Focus tests first show and activate their form, then set a starting widget, send a
 * key and compare the focused widget. Dialog tests let posted events finish the loading before
 * they place or show a window, since loading itself moves it.
 */
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestForms.h"
#include "Q27TestSystem.h"
#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVAssociationBroker.h"
#include "platform/KOVMessages.h"

// Qt's class name of a class in a named namespace carries that namespace, and screens are told apart by
// their class names: the Qt classes stay in the anonymous namespace.
namespace {

// Widget classes the forms recognise by name. The grid stand-in is local: the product grid itself is
// linked into this program too.
class TQ27Grid : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

// Q_OBJECT gives the class a class name of its own in the meta-object; without it the form would
// report the name of TfrmQ27 and could not be told apart.
class TfrmMainForm : public TfrmQ27
{
    Q_OBJECT
public:
    using TfrmQ27::TfrmQ27;
};

class TfrmLogon : public TfrmQ27
{
    Q_OBJECT
public:
    using TfrmQ27::TfrmQ27;
};

} // namespace

namespace Q27FormTest {

// Records the private messages it receives (the main window's side).
class TMessageRecorder : public QWidget
{
public:
    // A copy of the event's values, because the event itself is gone once it has been delivered.
    struct TMessage
    {
        int Msg;
        qintptr WParam;
        qintptr LParam;
    };
    QList<TMessage> Messages;

    // Drops the parameters, so that a test can compare the order and count of messages in one
    // expression.
    QList<int> Numbers() const
    {
        QList<int> result;
        for (const TMessage &m : Messages)
            result.append(m.Msg);
        return result;
    }

protected:
    bool event(QEvent *E) override
    {
        // Both bounds are exclusive. The cast rests on this range alone, so whatever is sent here
        // with a type between them must be a TMessageEvent.
        if (E->type() > QEvent::User && E->type() < QEvent::MaxUser) {
            auto *m = static_cast<TMessageEvent *>(E);
            Messages.append({m->Msg, m->WParam, m->LParam});
            return true;
        }
        return QWidget::event(E);
    }
};

// Makes the recorder the main form for the life of the scope. The destructor body runs before the
// member is destroyed, so the application is not left pointing at a dead widget.
class TMainFormScope
{
public:
    TMainFormScope() { SetApplicationMainForm(&Recorder); }
    ~TMainFormScope() { SetApplicationMainForm(nullptr); }
    TMessageRecorder Recorder;
};

// Focus widgets are reported for the active window, so a form must be shown and activated before a
// test sets or reads the focus. Processing events lets the pending show and activation take effect
// first.
void ShowActive(QWidget *Form)
{
    Form->show();
    QApplication::setActiveWindow(Form);
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------------
// Registration and destruction

TEST(Q27Form, RegistersNewestLastAndUnregistersOnDestruction)
{
    TQ27TestSystemScope scope;
    TMainFormScope main;
    auto first = std::make_unique<TfrmUdenAdgang>();
    auto second = std::make_unique<TfrmAdgang9090>();
    ASSERT_EQ(scope.System->Forms, (QList<TfrmQ27 *>{first.get(), second.get()}));

    // The address is taken while the form lives. Afterwards it serves as a plain number to compare
    // with the notice and must not be used as a pointer.
    const qintptr handle = reinterpret_cast<qintptr>(first.get());
    first.reset();
    EXPECT_EQ(scope.System->Forms, (QList<TfrmQ27 *>{second.get()}));
    // An ASSERT, so that an empty list ends the test here instead of being indexed below.
    ASSERT_EQ(main.Recorder.Messages.size(), 1);
    EXPECT_EQ(main.Recorder.Messages[0].Msg, KOVMsg::FormDestroying);
    EXPECT_EQ(main.Recorder.Messages[0].WParam, handle);
}

TEST(Q27Form, QuittingForAnUpdateSendsNoNoticeButStillUnregisters)
{
    TQ27TestSystemScope scope;
    TMainFormScope main;
    auto form = std::make_unique<TfrmUdenAdgang>();
    // Set after the form has registered, so the flag bears on the destruction alone.
    scope.System->Quitting = true;
    form.reset();
    EXPECT_TRUE(main.Recorder.Messages.isEmpty());
    // The system object must never route an error to a form that is gone.
    EXPECT_TRUE(scope.System->Forms.isEmpty());
}

TEST(Q27Form, TheMainFormSendsItselfNoNotice)
{
    TQ27TestSystemScope scope;
    auto mainForm = std::make_unique<TfrmMainForm>();
    SetApplicationMainForm(mainForm.get());
    // The form is still the main form while it is destroyed, which is the case under test.
    // Clearing the pointer before this line would turn it into an ordinary form; clearing it after
    // removes the stale address.
    mainForm.reset();
    SetApplicationMainForm(nullptr);
    EXPECT_TRUE(scope.System->Forms.isEmpty());
}

TEST(Q27Form, WithoutSystemObjectAFormStillWorks)
{
    TMainFormScope main;
    {
        // The inner block ends the form's life before the recorder is read, so a notice sent on
        // destruction would be seen.
        TfrmUdenAdgang form;
        // These are the answers a form gives with no system object to ask: toolbar shown, no
        // access.
        EXPECT_TRUE(form.ToolbarVist());
        EXPECT_FALSE(form.LandmandOpdateringsAdgang());
    }
    // No system object: nothing is sent.
    EXPECT_TRUE(main.Recorder.Messages.isEmpty());
}

TEST(Q27Form, SuspendsTheAssociationBrokerOnceUntilDestroyed)
{
    TQ27TestSystemScope scope;
    // The broker is shared by the whole program, so a suspension left behind by another test would
    // show here rather than confuse the checks below.
    ASSERT_TRUE(AssociationBroker()->IsActive());
    {
        TfrmUdenAdgang form;
        form.SetSuspenderAssociationer(true);
        // Setting the same value again must not suspend a second time. If it did, two suspensions
        // against one release on destruction would leave the broker inactive at the last check.
        form.SetSuspenderAssociationer(true);
        EXPECT_TRUE(form.SuspenderAssociationer());
        EXPECT_FALSE(AssociationBroker()->IsActive());
    }
    EXPECT_TRUE(AssociationBroker()->IsActive());
}

TEST(Q27Form, LoadedSetsTheProductFontHeight)
{
    TfrmUdenAdgang form;
    // Called directly, so the test needs no event loop to finish the loading.
    form.CompleteLoading();
    // Qt reports -1 here for a font sized in points, so this also shows that the height was set in
    // pixels.
    EXPECT_EQ(form.font().pixelSize(), 11);
}

// ---------------------------------------------------------------------------------------------------
// Numbered panels and F6

class Q27FormPanels : public ::testing::Test
{
protected:
    // Builds a form with panels 3, 1 and 2, two edits in each, and one panel without a number. It
    // is shown last, when all the children are in place.
    void SetUp() override
    {
        FForm = std::make_unique<TfrmUdenAdgang>();
        auto *layout = new QVBoxLayout(FForm.get());
        // Created out of order on purpose: a list in creation order would read 3, 1, 2 and fail
        // the sorting test.
        for (int n : {3, 1, 2}) {
            auto *panel = new TQ27Panel(FForm.get());
            panel->setObjectName(QStringLiteral("pan%1").arg(n));
            panel->SetKOVPanelNummer(n);
            auto *panelLayout = new QVBoxLayout(panel);
            for (int e = 0; e < 2; ++e) {
                auto *edit = new QLineEdit(panel);
                // The name carries the panel number and the index, so ed2_0 is the first edit of
                // panel 2. Edit() builds the same name to find it.
                edit->setObjectName(QStringLiteral("ed%1_%2").arg(n).arg(e));
                panelLayout->addWidget(edit);
            }
            layout->addWidget(panel);
        }
        // An unnumbered panel takes no part.
        auto *loose = new TQ27Panel(FForm.get());
        // Has no object name, so Edit() cannot reach it; the test that needs it goes through its
        // panel.
        new QLineEdit(loose);
        layout->addWidget(loose);
        ShowActive(FForm.get());
    }

    QLineEdit *Edit(int PanelNumber, int Index) const
    {
        // Gives null when no edit has that name, so the numbers must be among those made in SetUp.
        return FForm->findChild<QLineEdit *>(QStringLiteral("ed%1_%2").arg(PanelNumber).arg(Index));
    }
    TQ27Panel *Panel(int N) const { return FForm->findChild<TQ27Panel *>(QStringLiteral("pan%1").arg(N)); }

    void Press(Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // Sends the key to the widget with the focus, as a user's key would arrive, so a test must
        // have set the focus first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Modifiers);
    }

    std::unique_ptr<TfrmUdenAdgang> FForm;
};

TEST_F(Q27FormPanels, PanelListIsSortedByNumberAndLeavesUnnumberedOut)
{
    const QList<TQ27Panel *> panels = FForm->FindPanelListe();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->KOVPanelNummer(), 1);
    EXPECT_EQ(panels[1]->KOVPanelNummer(), 2);
    EXPECT_EQ(panels[2]->KOVPanelNummer(), 3);
}

TEST_F(Q27FormPanels, F6CyclesForwardAndShiftF6BackwardWrapping)
{
    // Starts in the second edit of panel 1. The path is then 1, 2, 3, 1 forward and 1, 3 backward,
    // and each step lands on the first edit of the panel, not on the one last used there.
    Edit(1, 1)->setFocus();
    EXPECT_EQ(FForm->AktueltPanelNummer(), 1);
    EXPECT_EQ(FForm->aktueltPanel(), Panel(1));
    Press();
    EXPECT_EQ(QApplication::focusWidget(), Edit(2, 0));
    Press();
    EXPECT_EQ(QApplication::focusWidget(), Edit(3, 0));
    Press();
    EXPECT_EQ(QApplication::focusWidget(), Edit(1, 0));
    Press(Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Edit(3, 0));
    // The flag must be down again once the moves are over.
    EXPECT_FALSE(FForm->PanelSkiftIGang());
}

TEST_F(Q27FormPanels, ShiftF6FromTheFirstSkipsPanelsWithoutFocusableControls)
{
    // A disabled panel disables its edits too. Going back from panel 1 wraps to 3, finds nothing
    // there that takes the focus and goes on to 2.
    Panel(3)->setEnabled(false);
    Edit(1, 0)->setFocus();
    Press(Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Edit(2, 0));
}

TEST_F(Q27FormPanels, F6WithEveryOtherPanelDisabledStaysInTheCurrentPanel)
{
    Panel(2)->setEnabled(false);
    Panel(3)->setEnabled(false);
    // Starting in the second edit makes the result visible: landing on the first shows that the
    // search went round and came back, where an ignored key would leave the focus here.
    Edit(1, 1)->setFocus();
    Press();
    EXPECT_EQ(QApplication::focusWidget(), Edit(1, 0));
}

TEST_F(Q27FormPanels, F6OutsideNumberedPanelsDoesNothing)
{
    // Children are listed in the order they were created, so the unnumbered panel, made last in
    // SetUp, is the last one found.
    QLineEdit *loose = FForm->findChildren<TQ27Panel *>().last()->findChild<QLineEdit *>();
    loose->setFocus();
    Press();
    EXPECT_EQ(QApplication::focusWidget(), loose);
    // Zero is the answer when the focus lies in no numbered panel.
    EXPECT_EQ(FForm->AktueltPanelNummer(), 0);
}

TEST(Q27Form, F6WithTwoPanelsOfTheSameNumberStartsFromTheFirstOfThem)
{
    TfrmUdenAdgang form;
    auto *layout = new QVBoxLayout(&form);
    QList<QLineEdit *> edits;
    // Gives edits[0] and edits[1] in two panels numbered 1, and edits[2] in panel 2.
    for (int n : {1, 1, 2}) {
        auto *panel = new TQ27Panel(&form);
        panel->SetKOVPanelNummer(n);
        auto *edit = new QLineEdit(panel);
        edits.append(edit);
        layout->addWidget(panel);
    }
    ShowActive(&form);
    // In the second panel numbered 1, F6 counts from the first one and lands on the second.
    edits[1]->setFocus();
    QTest::keyClick(edits[1], Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), edits[1]);
    // A second press repeats the same step: number 1 leads to the first panel again, and the one
    // after it already has the focus.
    QTest::keyClick(edits[1], Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), edits[1]);
    edits[2]->setFocus();
    // From panel 2 the cycle wraps to the first of the two panels numbered 1.
    QTest::keyClick(edits[2], Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), edits[0]);
}

// A form in another window's MDI area, as a module window in the main window, takes F6 for its own panels
// once it asks for the keys of its controls; until then the window's form has them.
TEST(Q27Form, AnEmbeddedFormThatPreviewsItsKeysCyclesItsOwnPanels)
{
    TfrmUdenAdgang window;
    auto *layout = new QVBoxLayout(&window);
    auto *windowPanel = new TQ27Panel(&window);
    windowPanel->SetKOVPanelNummer(1);
    auto *windowEdit = new QLineEdit(windowPanel);
    layout->addWidget(windowPanel);
    auto *area = new QMdiArea(&window);
    layout->addWidget(area);
    // Made without a parent; addSubWindow puts it in a subwindow that belongs to the area, so the
    // outer window ends up owning it.
    auto *embedded = new TfrmUdenAdgang;
    auto *embeddedLayout = new QVBoxLayout(embedded);
    QList<QLineEdit *> edits;
    for (int n : {1, 2}) {
        auto *panel = new TQ27Panel(embedded);
        panel->SetKOVPanelNummer(n);
        edits.append(new QLineEdit(panel));
        embeddedLayout->addWidget(panel);
    }
    area->addSubWindow(embedded)->show();
    ShowActive(&window);

    // Focus starts in the embedded form's panel 2, but the key is handled by the window, which has
    // a single panel of its own, numbered 1, and goes there.
    edits[1]->setFocus();
    QTest::keyClick(edits[1], Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), windowEdit);
    embedded->SetKeyPreviewEmbedded(true);
    // The first key moved the focus out of the embedded form, so it has to be put back. This time
    // the cycle wraps from its panel 2 to its panel 1.
    edits[1]->setFocus();
    QTest::keyClick(edits[1], Qt::Key_F6);
    EXPECT_EQ(QApplication::focusWidget(), edits[0]);
}

TEST(Q27Form, FindFoersteKontrolFollowsTabOrderAndSkipsWhatCannotTakeTheFocus)
{
    TfrmUdenAdgang form;
    auto *layout = new QVBoxLayout(&form);
    // Tab order follows creation by default, so the page control comes first. Its page holds a
    // focusable edit, which would be the result if the search went into it.
    auto *pages = new TQ27PageControl(&form);
    pages->addTab(new QLineEdit, QStringLiteral("side"));
    auto *radioOff = new QRadioButton(QStringLiteral("a"), &form);
    auto *disabled = new QLineEdit(&form);
    disabled->setEnabled(false);
    auto *inner = new QWidget(&form);
    auto *innerEdit = new QLineEdit(inner);
    auto *radioOn = new QRadioButton(QStringLiteral("b"), &form);
    auto *last = new QLineEdit(&form);
    for (QWidget *w : {static_cast<QWidget *>(pages), static_cast<QWidget *>(radioOff),
             static_cast<QWidget *>(disabled), inner, static_cast<QWidget *>(radioOn), static_cast<QWidget *>(last)})
        layout->addWidget(w);
    ShowActive(&form);

    // Page controls are not entered, the unchecked radio button and the disabled edit are passed by,
    // and a container gives its own first control.
    EXPECT_EQ(TfrmQ27::FindFoersteKontrol(&form), innerEdit);
    // The container now has nothing to offer, and neither radio button is checked, so the search
    // runs on to the last edit.
    innerEdit->setEnabled(false);
    EXPECT_EQ(TfrmQ27::FindFoersteKontrol(&form), last);
    // A checked radio button can be chosen, and this one stands before the last edit.
    radioOn->setChecked(true);
    EXPECT_EQ(TfrmQ27::FindFoersteKontrol(&form), radioOn);
    // Tab order, not creation order, decides.
    QWidget::setTabOrder(last, radioOn);
    // setTabOrder put the radio button after the edit, so the edit wins although the button is
    // still checked and was created earlier.
    EXPECT_EQ(TfrmQ27::FindFoersteKontrol(&form), last);
    EXPECT_EQ(TfrmQ27::FindFoersteKontrol(nullptr), nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Keys

class Q27FormKeys : public ::testing::Test
{
protected:
    // Two plain edits come first, then a grid, then a second grid that holds an edit as its cell
    // editor. The last two tell focus in a grid itself from focus in a child of one.
    void SetUp() override
    {
        FForm = std::make_unique<TfrmUdenAdgang>();
        auto *layout = new QVBoxLayout(FForm.get());
        FFirst = new QLineEdit(FForm.get());
        FSecond = new QLineEdit(FForm.get());
        FGrid = new TQ27Grid(FForm.get());
        auto *gridEditorOwner = new TQ27Grid(FForm.get());
        FGridEditor = new QLineEdit(gridEditorOwner);
        layout->addWidget(FFirst);
        layout->addWidget(FSecond);
        layout->addWidget(FGrid);
        layout->addWidget(gridEditorOwner);
        ShowActive(FForm.get());
    }

    // Declared before the form, so it is destroyed after it and the recorder is still the main
    // form while the form goes.
    TMainFormScope FMain;
    std::unique_ptr<TfrmUdenAdgang> FForm;
    QLineEdit *FFirst = nullptr;
    QLineEdit *FSecond = nullptr;
    QLineEdit *FGrid = nullptr;
    QLineEdit *FGridEditor = nullptr;
};

TEST_F(Q27FormKeys, KeypadPlusAndSlashMoveLikeTabAndShiftTab)
{
    FFirst->setFocus();
    // The keypad modifier is what tells this key from the plus of the main keyboard.
    QTest::keyClick(FFirst, Qt::Key_Plus, Qt::KeypadModifier);
    // Gives a focus move that was posted, not made at once, the chance to happen before the focus
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), FSecond);
    // The empty text shows that the key was used up by the move and not typed as well.
    EXPECT_EQ(FFirst->text(), QString());

    QTest::keyClick(FSecond, Qt::Key_Slash, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), FFirst);
    EXPECT_EQ(FSecond->text(), QString());
}

TEST_F(Q27FormKeys, PlusOfTheMainKeyboardIsTyped)
{
    FFirst->setFocus();
    QTest::keyClick(FFirst, Qt::Key_Plus, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), FFirst);
    EXPECT_EQ(FFirst->text(), QStringLiteral("+"));
}

TEST_F(Q27FormKeys, KeypadKeysKeepTheirMeaningInAGridAndItsEditor)
{
    for (QLineEdit *target : {FGrid, FGridEditor}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(target, Qt::Key_Slash, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), target);
        // Both characters in order, with the focus unmoved, show that neither key was taken away
        // on its way to the grid or its editor.
        EXPECT_EQ(target->text(), QStringLiteral("+/"));
    }
}

TEST_F(Q27FormKeys, TabInAGridIsLeftToTheGrid)
{
    FGrid->setFocus();
    QTest::keyClick(FGrid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FGrid);
    FFirst->setFocus();
    QTest::keyClick(FFirst, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FSecond);
}

TEST_F(Q27FormKeys, AltLeftAndAltRightAskTheMainWindowForPreviousAndNextPicture)
{
    FFirst->setFocus();
    QTest::keyClick(FFirst, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(FFirst, Qt::Key_Right, Qt::AltModifier);
    // Left without Alt is an ordinary cursor key and must add no third message.
    QTest::keyClick(FFirst, Qt::Key_Left);
    EXPECT_EQ(FMain.Recorder.Numbers(), (QList<int>{KOVMsg::PreviousPicture, KOVMsg::NextPicture}));
}

TEST(Q27Form, WindowCloseIsIgnoredExceptByTheMainWindowAndTheLogOn)
{
    TfrmUdenAdgang module;
    TfrmLogon logon;
    TfrmMainForm mainForm;
    SetApplicationMainForm(&mainForm);
    for (TfrmQ27 *form :
        {static_cast<TfrmQ27 *>(&module), static_cast<TfrmQ27 *>(&logon), static_cast<TfrmQ27 *>(&mainForm)}) {
        form->show();
        QCoreApplication::processEvents();
        // As the window system sends it.
        QCloseEvent close;
        // Marks the event as coming from the window system, which is how a form can tell it from a
        // close() made in the program.
        QSpontaneKeyEvent::setSpontaneous(&close);
        // Goes through notify because sendEvent would clear the spontaneous mark. Delivering the
        // event does not hide a widget by itself, as QWidget::close() does, so a form that
        // disappears has closed itself in answer.
        qApp->notify(form, &close);
    }
    // The main form is a local of this test, so the pointer is cleared before the form is
    // destroyed.
    SetApplicationMainForm(nullptr);
    EXPECT_TRUE(module.isVisible());
    EXPECT_FALSE(logon.isVisible());
    EXPECT_FALSE(mainForm.isVisible());
    // The application's own commands still close a module window.
    module.close();
    EXPECT_FALSE(module.isVisible());
}

// ---------------------------------------------------------------------------------------------------
// Control bar

struct TBarForm
{
    // Takes ownership of the form. The bar and the item are children within it and go with it, so
    // their pointers hold as long as Form does.
    explicit TBarForm(TfrmQ27 *F)
        : Form(F)
    {
        auto *layout = new QVBoxLayout(F);
        // The bar sits inside a container, as screens place it.
        auto *holder = new QWidget(F);
        Bar = new TQ27ControlBar(holder);
        Item = new QAction(QStringLiteral("Vis værktøjslinie"), F);
        Item->setCheckable(true);
        // Checked before the bar gets the item, so the pair starts in step: bar shown, item
        // checked.
        Item->setChecked(true);
        Bar->SetKOVtoggleMenu(Item);
        layout->addWidget(holder);
    }
    std::unique_ptr<TfrmQ27> Form;
    TQ27ControlBar *Bar;
    QAction *Item;
};

TEST(Q27FormControlBar, ToggleFollowsOnEveryOpenScreenExceptTheMainWindowOnce)
{
    TQ27TestSystemScope scope;
    TBarForm a(new TfrmUdenAdgang);
    TBarForm b(new TfrmAdgang9090);
    TBarForm mainForm(new TfrmMainForm);
    // An open form with no bar is among those the toggle meets and must neither stop it nor save
    // anything.
    TfrmUdenAdgang withoutBar;

    a.Item->trigger();
    // The forms are not shown in this test, so isVisible would be false for all bars. isHidden
    // tells whether a bar was hidden explicitly.
    EXPECT_TRUE(a.Bar->isHidden());
    EXPECT_FALSE(a.Item->isChecked());
    EXPECT_TRUE(b.Bar->isHidden());
    EXPECT_FALSE(b.Item->isChecked());
    EXPECT_FALSE(mainForm.Bar->isHidden());
    EXPECT_FALSE(a.Form->ToolbarVist());
    EXPECT_FALSE(b.Form->ToolbarVist());
    EXPECT_FALSE(scope.System->VisToolbar);
    // Each toggled form saves its setting; all agree.
    EXPECT_EQ(scope.System->Saved, (QList<bool>{false, false}));

    // Toggling from the other form brings both bars back, so it does not matter which screen made
    // the last change.
    b.Item->trigger();
    EXPECT_FALSE(a.Bar->isHidden());
    EXPECT_FALSE(b.Bar->isHidden());
    EXPECT_TRUE(scope.System->VisToolbar);
}

// A screen opened by a screen without a bar: the owner finds the bar among its children, and must not toggle
// it back.
TEST(Q27FormControlBar, TheToggleOfAScreenIsNotUndoneByItsOwnerWithoutABar)
{
    TQ27TestSystemScope scope;
    TfrmUdenAdgang owner;
    TBarForm dialog(new TfrmAdgang9090);
    // With the Dialog flag the form stays a window of its own but becomes a child of the owner, so
    // a search through the owner's children meets its bar.
    dialog.Form->setParent(&owner, Qt::Dialog);

    dialog.Item->trigger();
    EXPECT_TRUE(dialog.Bar->isHidden());
    EXPECT_FALSE(dialog.Item->isChecked());
    // Exactly one entry: a second one, with true, would mean that the owner had toggled the bar
    // back.
    EXPECT_EQ(scope.System->Saved, QList<bool>{false});
}

TEST(Q27FormControlBar, WithReadAccessTheToggleIsNotSaved)
{
    TQ27TestSystemScope scope;
    // With read access the toggle works for the session, and VisToolbar changes with it, but
    // nothing goes to the saved settings.
    scope.System->ReadAdgang = true;
    TBarForm a(new TfrmUdenAdgang);
    a.Item->trigger();
    EXPECT_TRUE(a.Bar->isHidden());
    EXPECT_FALSE(scope.System->VisToolbar);
    EXPECT_TRUE(scope.System->Saved.isEmpty());
}

TEST(Q27FormControlBar, AnAutoHidingBarFollowsTheSettingWhenItsFormHasLoaded)
{
    TQ27TestSystemScope scope;
    scope.System->VisToolbar = false;
    TBarForm auto_(new TfrmUdenAdgang);
    // Must be set before the loading is completed, since that is when the bar is fitted to the
    // setting.
    auto_.Bar->SetKOVautoSkjul(true);
    TBarForm plain(new TfrmUdenAdgang);
    auto_.Form->CompleteLoading();
    plain.Form->CompleteLoading();
    EXPECT_TRUE(auto_.Bar->isHidden());
    EXPECT_FALSE(auto_.Item->isChecked());
    // Without auto-hiding the bar stays shown although the setting is off.
    EXPECT_FALSE(plain.Bar->isHidden());

    scope.System->VisToolbar = true;
    // Changing the setting alone moves no bar; this call applies it to a form that has already
    // loaded, and brings the item into step.
    auto_.Form->OpdaterControlBar();
    EXPECT_FALSE(auto_.Bar->isHidden());
    EXPECT_TRUE(auto_.Item->isChecked());
}

TEST(Q27FormControlBar, FindControlBarWantsAToggleItem)
{
    TfrmUdenAdgang form;
    auto *withoutItem = new TQ27ControlBar(&form);
    // A bar without item is not searched; a bar inside it is not found.
    auto *nested = new TQ27ControlBar(withoutItem);
    QAction item;
    nested->SetKOVtoggleMenu(&item);
    // The search stops at a bar without an item, so the nested bar stays out of reach although it
    // has one.
    EXPECT_EQ(form.FindControlBar(), nullptr);
    auto *frame = new QWidget(&form);
    auto *found = new TQ27ControlBar(frame);
    found->SetKOVtoggleMenu(&item);
    // An ordinary container is searched through, unlike a bar without an item.
    EXPECT_EQ(form.FindControlBar(), found);
    EXPECT_EQ(form.FindControlBar(frame), found);
    // The widget the search starts from is not judged itself, just its contents, so the nested bar
    // is found from here.
    EXPECT_EQ(form.FindControlBar(withoutItem), nested);
}

TEST(Q27FormControlBar, AHandleThatNamesNoBarOfTheFormIsIgnored)
{
    TQ27TestSystemScope scope;
    TBarForm a(new TfrmUdenAdgang);
    TBarForm other(new TfrmUdenAdgang);
    // The parameter is the address of a bar, here one that lives in another form.
    SendKOVMessage(a.Form.get(), KOVMsg::ControlBarApply, reinterpret_cast<qintptr>(other.Bar), 0);
    // This number is no widget's address, so the form has to look it up among its own bars before
    // using it as a pointer.
    SendKOVMessage(a.Form.get(), KOVMsg::ControlBarApply, 12345, 0);
    EXPECT_FALSE(other.Bar->isHidden());
    EXPECT_FALSE(a.Bar->isHidden());
}

struct THexCase
{
    const char *Text;
    int R, G, B;
};

TEST(Q27ControlBar, HexToColorReadsRRGGBB)
{
    // The channels differ within the last two cases, so a swapped pair would show. Lower case
    // counts too: 80 in hexadecimal is 128.
    const THexCase cases[] = {{"FF0000", 255, 0, 0}, {"00ff80", 0, 255, 128}, {"0A0B0C", 10, 11, 12}};
    for (const THexCase &c : cases) {
        const QColor color = HexToColor(QString::fromLatin1(c.Text));
        EXPECT_EQ(color, QColor(c.R, c.G, c.B)) << c.Text;
    }
    // One string has a character that is no hexadecimal digit, the other is two digits short; both
    // must raise rather than give some colour.
    EXPECT_THROW(HexToColor(QStringLiteral("GG0000")), Exception);
    EXPECT_THROW(HexToColor(QStringLiteral("FFFF")), Exception);
}

// ---------------------------------------------------------------------------------------------------
// Misc

TEST(Q27Panel, SaetEnabledRekursivtTreatsNestedPanelsButNotOtherContainers)
{
    TQ27Panel panel;
    auto *direct = new QLineEdit(&panel);
    auto *nestedPanel = new TQ27Panel(&panel);
    auto *inNestedPanel = new QLineEdit(nestedPanel);
    auto *frame = new QFrame(&panel);
    auto *inFrame = new QLineEdit(frame);

    // Explicitly disabled, as opposed to disabled through a parent.
    SaetEnabledRekursivt(&panel, false);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(direct->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(inNestedPanel->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_ForceDisabled));
    // This edit is disabled through its frame, but the attribute is missing, which shows that the
    // walk set the frame and went no deeper.
    EXPECT_FALSE(inFrame->testAttribute(Qt::WA_ForceDisabled));

    SaetEnabledRekursivt(&panel, true);
    // The edit in the frame works again because its frame does; it was not disabled on its own
    // account.
    for (QWidget *w :
        {static_cast<QWidget *>(direct), static_cast<QWidget *>(inNestedPanel), static_cast<QWidget *>(inFrame)})
        EXPECT_TRUE(w->isEnabled());
}

TEST(Q27Form, SaetMenuHjaelpGivesEveryItemTheMenuHelp)
{
    QMenuBar bar;
    QMenu *fil = bar.addMenu(QStringLiteral("Filer"));
    QAction *aabn = fil->addAction(QStringLiteral("Åbn"));
    QMenu *sub = fil->addMenu(QStringLiteral("Seneste"));
    QAction *deep = sub->addAction(QStringLiteral("x"));
    TfrmQ27::SaetMenuHjaelp(&bar);
    // Covers a menu on the bar, an item in it, a submenu's own entry and an item inside that. A
    // missing property reads as 0, so an action passed over would fail.
    for (QAction *a : {fil->menuAction(), aabn, sub->menuAction(), deep})
        EXPECT_EQ(a->property("HelpContext").toInt(), 40010000);
}

// ---------------------------------------------------------------------------------------------------
// Dialogs

TEST(Q27Dialog, CreationWithoutAccessRaisesAndLeavesNoFormRegistered)
{
    TQ27TestSystemScope scope;
    scope.System->Brugertype = 13;
    try {
        // The result is dropped because the call must throw for user type 13. A try block is used
        // so that the message can be checked as well as the type.
        TfrmQ27Dialog::Create<TdlgAdgang1212>();
        FAIL() << "no exception";
    } catch (const EIngenAdgang &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Du har ikke adgang til dette billede"));
    }
    // A dialog refused during creation must not stay in the list, where the system object would
    // still find it.
    EXPECT_TRUE(scope.System->Forms.isEmpty());

    scope.System->Brugertype = 12;
    // The same dialog opens for user type 12. The caller owns what Create returns.
    std::unique_ptr<TdlgAdgang1212> dialog(TfrmQ27Dialog::Create<TdlgAdgang1212>());
    EXPECT_EQ(scope.System->Forms.size(), 1);
}

TEST(Q27Dialog, ADialogWithoutRegistrationOpensForEveryUserType)
{
    TQ27TestSystemScope scope;
    scope.System->Brugertype = 999;
    std::unique_ptr<TdlgUdenAdgang> dialog(TfrmQ27Dialog::Create<TdlgUdenAdgang>());
    EXPECT_NE(dialog, nullptr);
}

TEST(Q27Dialog, ADialogMadeWithoutCreateIsCheckedBeforeItAppears)
{
    TQ27TestSystemScope scope;
    scope.System->Brugertype = 50;
    // Made directly, the dialog raises nothing yet; the check comes with exec and show, and the
    // same object is refused both times.
    TdlgAdgang1212 dialog;
    EXPECT_THROW(dialog.exec(), EIngenAdgang);
    EXPECT_THROW(dialog.show(), EIngenAdgang);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(Q27Dialog, F1AsksTheSystemObjectForTheDialogsHelpAndLoadingCentresIt)
{
    TQ27TestSystemScope scope;
    std::unique_ptr<TdlgUdenAdgang> dialog(TfrmQ27Dialog::Create<TdlgUdenAdgang>());
    dialog->resize(200, 100);
    ShowActive(dialog.get());
    ASSERT_NE(dialog->acHjaelp, nullptr);
    EXPECT_EQ(dialog->acHjaelp->text(), QStringLiteral("Hjælp"));
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    // One entry, so a single key press asks for help once, and for this dialog.
    EXPECT_EQ(scope.System->HelpForms, (QList<TfrmQ27 *>{dialog.get()}));

    const QRect screen = dialog->screen()->geometry();
    // On a screen 800 wide that starts at 0, a dialog 200 wide would lie at 0 + 400 - 100 = 300.
    // The halves are whole-number divisions, so the test must reckon them the same way.
    EXPECT_EQ(dialog->x(), screen.x() + screen.width() / 2 - dialog->width() / 2);
}

// Keys typed while the program was busy reach a product dialog as it opens: they are no answer to it. A key
// typed once it takes keys answers it.
TEST(Q27Dialog, AKeyQueuedBeforeTheDialogShowedIsNoAnswer)
{
    TQ27TestSystemScope scope;
    std::unique_ptr<TdlgUdenAdgang> dialog(TfrmQ27Dialog::Create<TdlgUdenAdgang>());
    auto *ok = new QPushButton(QStringLiteral("OK"), dialog.get());
    // As the default button it would answer the dialog on Return, so the first key would close it
    // if it were let through.
    ok->setDefault(true);
    (new QVBoxLayout(dialog.get()))->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    bool aabenEfterKoeen = false;
    // exec() blocks, so the keys are sent from a timer that fires inside its event loop, just
    // after the dialog has opened.
    QTimer::singleShot(0, dialog.get(), [&] {
        QTest::keyClick(ok, Qt::Key_Return);
        // Kept for a check after exec(), since the dialog is closed by then.
        aabenEfterKoeen = dialog->isVisible();
        // The wait object lives in the mutable lambda and keeps its state from one poll to the
        // next.
        ASSERT_TRUE(
            VentPaa([&dialog, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(dialog.get(), vent); }));
        QTest::keyClick(ok, Qt::Key_Return);
        // If the second key did not answer either, this ends exec(), so the test fails on the
        // result instead of hanging.
        if (dialog->isVisible())
            dialog->reject();
    });
    EXPECT_EQ(dialog->exec(), QDialog::Accepted);
    EXPECT_TRUE(aabenEfterKoeen);
}

// Loading centres a dialog before it is first shown, when its layout has not yet given it its size.
TEST(Q27Dialog, ADialogSizedByItsLayoutIsCentredAtTheSizeItAppearsInUnlessPlacedSince)
{
    TQ27TestSystemScope scope;
    // The first round leaves the dialog where loading put it; the second moves it after loading,
    // and that place must hold.
    for (const bool placeret : {false, true}) {
        SCOPED_TRACE(placeret);
        std::unique_ptr<TdlgUdenAdgang> dialog(TfrmQ27Dialog::Create<TdlgUdenAdgang>());
        auto *indhold = new QWidget(dialog.get());
        indhold->setMinimumSize(600, 300);
        (new QVBoxLayout(dialog.get()))->addWidget(indhold);
        // Lets the loading run to its end before the dialog is shown, while the layout has not yet
        // given it the 600 by 300 it will need.
        QCoreApplication::sendPostedEvents(dialog.get());
        ASSERT_FALSE(dialog->IsLoading());
        if (placeret)
            dialog->move(10, 20);
        dialog->show();
        const QRect screen = dialog->screen()->geometry();
        EXPECT_GE(dialog->width(), 600);
        // Reckoned from the size the dialog has once shown, so centring at the earlier size alone
        // would miss this place.
        EXPECT_EQ(dialog->pos(),
            placeret ? QPoint(10, 20)
                     : QPoint(screen.x() + screen.width() / 2 - dialog->width() / 2,
                         screen.y() + screen.height() / 2 - dialog->height() / 2));
    }
}

// A window lies whole on its screen's free area, wherever it was placed before it showed and however the
// program grows it after: moved in; where it is larger than the area, shrunk at its place, but never to less
// than half the area nor off its left or top edge. A form inside another window is left where it is.
TEST(Q27Dialog, AWindowLiesWholeOnItsScreenWhenShownAndWhenItGrows)
{
    TQ27TestSystemScope scope;
    const QRect frit = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's right() and bottom() name the last pixel inside, so one is added to get the first
    // pixel beyond the area.
    const int venstre = frit.left(), top = frit.top(), hoejre = frit.right() + 1, bund = frit.bottom() + 1;
    struct TTilfaelde
    {
        const char *Navn;
        // Where the window is placed before it shows, and the width it grows by once shown.
        QRect Placering;
        int Vokser;
        // It keeps its size, grown by Vokser; its frame ends at the area's left edge, at its top edge.
        bool Samme;
        bool VedVenstre;
        bool VedTop;
    };
    // Places are measured from the area's edges. In the first case the top lies 290 above the
    // bottom and the window is 300 high, so it sticks out by 10 and is moved up at full size. In
    // the one that grows past the right edge, it ends 10 short of the edge and grows by 100, so it
    // must move left.
    const TTilfaelde tilfaelde[] = {
        {"below the bottom edge", {venstre + 70, bund - 290, 400, 300}, 0, true, false, false},
        {"taller than the area", {venstre + 70, top + 5, 400, frit.height() + 40}, 0, false, false, false},
        {"left of and above the area", {venstre - 50, top - 40, 400, 300}, 0, true, true, true},
        {"wider than the area", {venstre - 30, top + 10, frit.width() + 100, 300}, 0, false, true, false},
        {"grows past the right edge", {hoejre - 410, top + 10, 400, 300}, 100, true, false, false},
        {"grows wider than the area", {venstre + 10, top + 10, 400, 300}, 2 * frit.width(), false, false, false},
        {"larger than the area near its far corner", {hoejre - 50, bund - 50, frit.width() + 10, frit.height() + 10}, 0,
            false, false, false},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        std::unique_ptr<TdlgUdenAdgang> dialog(TfrmQ27Dialog::Create<TdlgUdenAdgang>());
        auto *indhold = new QWidget(dialog.get());
        indhold->setMinimumSize(200, 150);
        (new QVBoxLayout(dialog.get()))->addWidget(indhold);
        // Loading has to be over before the window is placed, or its centring would replace the
        // geometry set on the next line.
        QCoreApplication::sendPostedEvents(dialog.get());
        dialog->setGeometry(t.Placering);
        dialog->show();
        // Judges the window with its frame, while setGeometry above places the inside alone.
        const auto hel = [&] { return frit.contains(dialog->frameGeometry()); };
        const auto ramme = [&] {
            const QRect r = dialog->frameGeometry();
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        };
        // The frame and the final place may come some time after show(), so the test polls with a
        // limit and prints the frame if it runs out.
        ASSERT_TRUE(VentPaa(hel, 2000)) << ramme();
        if (t.Vokser) {
            // Taken after the first adjustment. The check below asks for some growth, not the full
            // amount, because a width beyond the area is cut back.
            const int bredde = dialog->width();
            dialog->resize(bredde + t.Vokser, dialog->height());
            EXPECT_TRUE(VentPaa(hel, 2000)) << ramme();
            EXPECT_GT(dialog->width(), bredde);
        }
        // Compares two truth values, so a case marked false must really have changed its size.
        EXPECT_EQ(dialog->size() == t.Placering.size() + QSize(t.Vokser, 0), t.Samme) << ramme();
        EXPECT_EQ(dialog->frameGeometry().left() == venstre, t.VedVenstre) << ramme();
        EXPECT_EQ(dialog->frameGeometry().top() == top, t.VedTop) << ramme();
        // The lower bound of the shrinking. In an area 1000 wide, a window placed 400 wide must
        // keep at least 400, and one placed 1010 wide at least 500.
        EXPECT_GE(dialog->frameGeometry().width(), std::min(t.Placering.width(), frit.width() / 2)) << ramme();
        EXPECT_GE(dialog->frameGeometry().height(), std::min(t.Placering.height(), frit.height() / 2)) << ramme();
    }

    QWidget ramme;
    ramme.resize(300, 200);
    // Qt::Widget makes the form a plain child, whose geometry is counted from its parent and not
    // from the screen.
    auto *indlejret = new TfrmQ27(&ramme, Qt::Widget);
    // Begins 100 short of the area's width and is 400 wide, so it would be moved or shrunk if it
    // were treated as a window.
    const QRect forbi(frit.width() - 100, frit.height() - 100, 400, 300);
    indlejret->setGeometry(forbi);
    ramme.show();
    QCoreApplication::processEvents();
    // Growing while shown is the other moment at which a window would be fitted; here the size
    // alone may change.
    indlejret->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(indlejret->geometry(), QRect(forbi.topLeft(), QSize(500, 300)));
}

} // namespace Q27FormTest

#include "Q27FormTest.moc"
