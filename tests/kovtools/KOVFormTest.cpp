/*
 * Exercises a form's loading, idle step and stored placement while event loops, other forms and
 * errors interfere. A form finishes loading at an event loop turn, when it is shown, or through
 * CompleteLoading; from then on idle passes reach its UpdateControlStates. The recording form logs
 * these calls, and tests hang their own work on the step through OnUpdate. The passes come from
 * one shared TKOVIdle instance, so tests that count them compare differences. Scope objects stand
 * in for the system object and the message box while they live, and the placement tests read back
 * what a destroyed form left in QSettings.
 */
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "KOVFormTestSupport.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVFormPlacement.h"
#include "kovtools/KOVStdCtrls.h"

namespace KOVFormTest {

// A screen that records what the framework asks of it, in order.
class TRecordingForm : public TKOVForm
{
public:
    // The edit gets a fixed place and the form a fixed size, since no layout is used; tests that
    // need other bounds set them afterwards.
    explicit TRecordingForm(QWidget *Owner = nullptr)
        : TKOVForm(Owner)
    {
        Edit = new QLineEdit(this);
        Edit->setObjectName(QStringLiteral("Edit"));
        Edit->setGeometry(10, 10, 100, 20);
        resize(300, 200);
    }

    // The step is logged before OnUpdate runs, so a step that throws still counts as taken. The
    // base call comes last: it is skipped when OnUpdate throws, and it sees whatever OnUpdate
    // changed.
    void UpdateControlStates() override
    {
        Log.append(QStringLiteral("update"));
        if (OnUpdate)
            OnUpdate();
        TKOVForm::UpdateControlStates();
    }

    QLineEdit *Edit;
    QStringList Log;
    // Kept beside the log so that a test can prove loading ran exactly once, even after several
    // triggers.
    int LoadedCount = 0;
    // Empty by default. It runs inside the idle step, so it may delete other forms, create new
    // ones or throw.
    std::function<void()> OnUpdate;

protected:
    void Loaded() override
    {
        TKOVForm::Loaded();
        ++LoadedCount;
        Log.append(QStringLiteral("loaded"));
    }
};

// Counts steps begun, not steps completed. The cast to int lets callers compare with plain
// literals.
int UpdateCount(const TRecordingForm &Form)
{
    return int(Form.Log.count(QStringLiteral("update")));
}

// Catches message boxes as data instead of opening them. The hook captures this, so the object
// must stay where it was built for as long as the hook is set.
struct TMessageBoxHookScope
{
    QList<TKOVMessageBoxRequest> Boxes;
    TMessageBoxHookScope()
    {
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &R) {
            Boxes.append(R);
            // The answer handed back for the box, so the caller continues at once without a user.
            return 1;
        });
    }
    // Clears the hook instead of restoring an earlier one, so these scopes do not nest.
    ~TMessageBoxHookScope() { SetMessageBoxHook({}); }
};

TEST(KOVFormTest, LoadingEndsOnceAtTheFirstEventLoopTurnAndIdleStartsThen)
{
    TRecordingForm form;
    EXPECT_TRUE(form.IsLoading());
    // A pass before the set-up is complete leaves the form alone.
    TKOVIdle::Instance()->Idle();
    EXPECT_EQ(UpdateCount(form), 0);

    RunUntilIdle();
    EXPECT_FALSE(form.IsLoading());
    EXPECT_EQ(form.LoadedCount, 1);
    RunUntilIdle();
    EXPECT_GE(UpdateCount(form), 1);
    // Shows that loading came before the first step; the earlier direct pass must have left no
    // entry either.
    EXPECT_EQ(form.Log.first(), QStringLiteral("loaded"));

    // Showing is also a trigger for loading, so this checks that a form already loaded is not
    // loaded again.
    form.show();
    EXPECT_EQ(form.LoadedCount, 1);
}

TEST(KOVFormTest, ShowingCompletesLoadingBeforeTheFirstPaint)
{
    TRecordingForm form;
    form.show();
    EXPECT_FALSE(form.IsLoading());
    EXPECT_EQ(form.LoadedCount, 1);
    // The event loop turn that would otherwise complete the loading still comes; it must find the
    // work done.
    RunUntilIdle();
    EXPECT_EQ(form.LoadedCount, 1);
}

TEST(KOVFormTest, TheIdleHookRunsOnTheEventDispatcher)
{
    TRecordingForm form;
    form.CompleteLoading();
    const quint64 before = TKOVIdle::Instance()->PassCount();
    RunUntilIdle();
    EXPECT_GT(TKOVIdle::Instance()->PassCount(), before);
    EXPECT_GE(UpdateCount(form), 1);
}

// Steps are driven by hand through DoFormIdle, which makes the counts exact: two with the system
// object give two keep-alive calls, and the one after the scope brings the updates to 3 without
// another keep-alive.
TEST(KOVFormTest, UpdateControlStatesKeepsTheSessionAliveThroughTheSystemObject)
{
    TRecordingForm form;
    form.CompleteLoading();
    {
        TRecordingSystemScope scope;
        form.DoFormIdle();
        form.DoFormIdle();
        EXPECT_EQ(scope.System->KeepAliveCalls, 2);
    }
    // Without a system object the step still runs.
    form.DoFormIdle();
    EXPECT_EQ(UpdateCount(form), 3);
}

TEST(KOVFormTest, PendingErrorIsShownOnceAtTheNextIdleMomentThenTheStatesAreUpdated)
{
    TRecordingSystemScope scope;
    TRecordingForm form;
    form.CompleteLoading();
    // Writes into the same log as the steps, so the order of display and update can be compared by
    // index.
    scope.System->OnShow = [&form](TKOVError *) { form.Log.append(QStringLiteral("shown")); };
    {
        // The caller frees its error at once; the form keeps its own copy.
        std::unique_ptr<TKOVError> error(
            TKOVError::CreateCode(QStringLiteral("Navn"), 101, QStringLiteral("Navn mangler")));
        form.SetPendingError(error.get(), form.Edit);
    }
    // Setting the error must not display it; that waits for the idle moment.
    EXPECT_TRUE(scope.System->Errors.isEmpty());

    RunUntilIdle();
    ASSERT_EQ(scope.System->Errors.size(), 1);
    EXPECT_EQ(scope.System->Errors[0].Code, 101);
    EXPECT_EQ(scope.System->Errors[0].Text, QStringLiteral("Navn mangler"));
    EXPECT_EQ(scope.System->Errors[0].Control, form.Edit);
    const qsizetype shown = form.Log.indexOf(QStringLiteral("shown"));
    ASSERT_GE(shown, 0);
    // Searching from the display's index finds the first update after it. The result shown + 1
    // means nothing came between, for example display at index 1 and update at index 2.
    EXPECT_EQ(form.Log.indexOf(QStringLiteral("update"), shown), shown + 1);

    RunUntilIdle();
    EXPECT_EQ(scope.System->Errors.size(), 1);
    EXPECT_FALSE(form.HasPendingError());
}

// With nobody to display it, the error is dropped at the next step rather than kept for a system
// object that appears later.
TEST(KOVFormTest, PendingErrorIsForgottenWithoutASystemObject)
{
    TRecordingForm form;
    form.CompleteLoading();
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 5, QString()));
    form.SetPendingError(error.get(), nullptr);
    form.DoFormIdle();
    EXPECT_FALSE(form.HasPendingError());
}

// The form must let go of its pending error before displaying it. If it did so afterwards, the
// nested idle moment would find the error still set and display it again, one level deeper each
// time.
TEST(KOVFormTest, ANestedEventLoopWhileTheErrorIsShownDoesNotShowItAgain)
{
    TRecordingSystemScope scope;
    TRecordingForm form;
    form.CompleteLoading();
    // The error display is a modal box: its own event loop reaches idle moments.
    scope.System->OnShow = [](TKOVError *) { RunUntilIdle(); };
    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 7, QStringLiteral("x")));
    form.SetPendingError(error.get(), nullptr);
    RunUntilIdle();
    EXPECT_EQ(scope.System->Errors.size(), 1);
}

TEST(KOVFormTest, AMenuFollowingButtonTakesTheMenuItemsEnabledAtEachIdleStep)
{
    TRecordingForm form;
    form.CompleteLoading();
    QAction item(QStringLiteral("Gem"), &form);
    auto *button = new TKOVButton(QStringLiteral("Gem"), &form);
    auto *speed = new TKOVSpeedButton(&form);
    button->SetMenuItem(&item);
    speed->SetMenuItem(&item);
    EXPECT_TRUE(speed->Flat());

    item.setEnabled(false);
    // Enabled explicitly, so the disabled state checked below can only come from the step.
    button->setEnabled(true);
    form.DoFormIdle();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(speed->isEnabled());

    item.setEnabled(true);
    form.DoFormIdle();
    EXPECT_TRUE(button->isEnabled());

    // Without a menu item the screen decides.
    button->SetMenuItem(nullptr);
    item.setEnabled(false);
    form.DoFormIdle();
    // The button keeps the last state it was given, while the speed button, still tied to the
    // item, goes disabled in the same step.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(speed->isEnabled());
}

// The form is looked up through the button's current parent, not remembered from its creation.
// After the move, a step of the first form must leave the button disabled although the item is
// enabled again.
TEST(KOVFormTest, AMenuFollowingButtonMovedToAnotherFormFollowsThatFormsIdleStep)
{
    TRecordingForm first;
    TRecordingForm second;
    QAction item(QStringLiteral("Gem"), nullptr);
    auto *button = new TKOVButton(QStringLiteral("Gem"), &first);
    button->SetMenuItem(&item);
    item.setEnabled(false);
    first.DoFormIdle();
    EXPECT_FALSE(button->isEnabled());

    button->setParent(&second);
    item.setEnabled(true);
    first.DoFormIdle();
    EXPECT_FALSE(button->isEnabled());
    second.DoFormIdle();
    EXPECT_TRUE(button->isEnabled());
}

// The idle passes while the event loop runs Ms milliseconds with nothing else to do.
quint64 PassesWhileNothingHappens(int Ms)
{
    const quint64 before = TKOVIdle::Instance()->PassCount();
    QEventLoop loop;
    QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
    loop.exec();
    return TKOVIdle::Instance()->PassCount() - before;
}

// A screen shown with a command in its toolbar and a button, whose step sets one of them and sets it back.
struct TShownForm
{
    TRecordingForm Form;
    QToolBar *Bar = new QToolBar(&Form);
    QAction *Command = Bar->addAction(QStringLiteral("Lås"));
    QPushButton *Button = new QPushButton(QStringLiteral("Næste"), &Form);

    TShownForm()
    {
        // No cursor blinks: nothing but the steps happens.
        Form.Edit->hide();
        Bar->setGeometry(0, 40, 300, 30);
        Button->setGeometry(10, 80, 80, 25);
        Form.show();
    }
};

// The bound is 5 and not 0 because showing the window and the first step cause real work. In the
// first case the command starts enabled and the first step leaves it disabled, a true change to
// paint; later steps start and end disabled and must cause no painting.
TEST(KOVFormTest, AStepThatSetsItsCommandsBackAsTheyWereLetsTheEventLoopWait)
{
    const struct
    {
        const char *What;
        std::function<void(TShownForm &)> Step;
    } cases[] = {
        {"a command enabled and disabled again",
            [](TShownForm &F) {
                F.Command->setEnabled(true);
                F.Command->setEnabled(false);
            }},
        {"a button disabled and enabled again",
            [](TShownForm &F) {
                F.Button->setEnabled(false);
                F.Button->setEnabled(true);
            }},
        {"a command's hint changed and changed back",
            [](TShownForm &F) {
                F.Command->setToolTip(QStringLiteral("Ctrl+L"));
                F.Command->setToolTip(QString());
            }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TShownForm shown;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.Form));
        // Both captures are references; they hold because the form is destroyed at the end of the
        // same turn of the loop.
        shown.Form.OnUpdate = [&shown, &c] { c.Step(shown); };
        // Each pass set off the painting of its own changes, and the painting the next pass, without end.
        EXPECT_LE(PassesWhileNothingHappens(300), 5u);
        // An event still gets its pass.
        const int updates = UpdateCount(shown.Form);
        QTest::mouseMove(shown.Button);
        EXPECT_GT(PassesWhileNothingHappens(50), 0u);
        // The count was taken after the quiet period, so a rise must come from the mouse event and
        // what followed it. This rules out passing the bound above by stopping the steps
        // altogether.
        EXPECT_GT(UpdateCount(shown.Form), updates);
    }
}

// Traced: at moment one the button's form still sees the command enabled, then the other form
// disables it. At moment two the button's form sees it disabled and copies that. Without a second
// moment the button would stay enabled, out of step with its command.
TEST(KOVFormTest, ACommandThatAPassChangesIsFollowedByItsButtonAtTheNextIdleMoment)
{
    // The button's form takes its step before the command's form changes the command.
    TShownForm withButton;
    TShownForm withCommand;
    auto *follower = new TKOVButton(QStringLiteral("Lås"), &withButton.Form);
    follower->SetMenuItem(withCommand.Command);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&withCommand.Form));
    bool disable = false;
    withCommand.Form.OnUpdate = [&] { withCommand.Command->setEnabled(!disable); };
    // Lets both forms settle with the command enabled, so the moments counted later belong to the
    // change.
    PassesWhileNothingHappens(50);
    ASSERT_TRUE(follower->isEnabled());

    disable = true;
    // The first idle moment changes the command, the painting of the change brings the next: followed there.
    QEventLoop loop;
    // A time limit: if no second moment comes, the loop still ends and the checks below fail
    // instead of hanging.
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    int moments = 0;
    const auto second
        = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
              if (++moments == 2)
                  loop.quit();
          });
    loop.exec();
    // The handler refers to local variables, so it is removed before they go out of scope.
    QObject::disconnect(second);
    EXPECT_FALSE(withCommand.Command->isEnabled());
    EXPECT_FALSE(follower->isEnabled());
}

TEST(KOVFormTest, AButtonsClickRunsTheScreensHandlerThenTheMenuItem)
{
    TRecordingForm form;
    QAction item(&form);
    auto *button = new TKOVButton(QStringLiteral("Slet"), &form);
    QStringList order;
    QObject::connect(button, &QPushButton::clicked, [&order] { order.append(QStringLiteral("button")); });
    QObject::connect(&item, &QAction::triggered, [&order] { order.append(QStringLiteral("menu")); });
    button->SetMenuItem(&item);
    button->click();
    EXPECT_EQ(order, (QStringList{QStringLiteral("button"), QStringLiteral("menu")}));
}

// The pass must cope with its set of forms changing under it. The first pass deletes one form and
// creates another; the second deletes a null pointer, which does nothing, and creates nothing. The
// killer's step runs in both, giving at least 2 updates.
TEST(KOVFormTest, FormsCreatedOrDestroyedDuringAPassAreHandledSafely)
{
    auto *doomed = new TRecordingForm;
    TRecordingForm killer;
    std::unique_ptr<TRecordingForm> born;
    killer.CompleteLoading();
    doomed->CompleteLoading();
    killer.OnUpdate = [&] {
        delete doomed;
        // Needed because OnUpdate runs again in the second pass, where the old pointer would be
        // deleted twice.
        doomed = nullptr;
        if (!born)
            born = std::make_unique<TRecordingForm>();
    };
    TKOVIdle::Instance()->Idle();
    TKOVIdle::Instance()->Idle();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_GE(UpdateCount(killer), 2);
}

// The failing form is created first and its exception must not end the pass: one box carries the
// exception's text, and the other form still gets exactly one step.
TEST(KOVFormTest, AnExceptionInOneFormsStepIsReportedAndTheOthersStillRun)
{
    TMessageBoxHookScope boxes;
    TRecordingForm failing;
    TRecordingForm other;
    failing.CompleteLoading();
    other.CompleteLoading();
    failing.OnUpdate = [] { throw EKOVFrameworkError(QStringLiteral("TTest.Update: broken")); };
    TKOVIdle::Instance()->Idle();
    ASSERT_EQ(boxes.Boxes.size(), 1);
    EXPECT_EQ(boxes.Boxes[0].Text, QStringLiteral("TTest.Update: broken"));
    EXPECT_EQ(UpdateCount(other), 1);
}

TEST(KOVFormTest, CenterOnScreenPlacesTheFormInTheMiddleOfItsScreen)
{
    TRecordingForm form;
    form.resize(200, 100);
    form.CenterOnScreen();
    // The full screen geometry is used, not the area left free by task bars. On an 800 by 600
    // screen at the origin, a 200 by 100 form lands at x = 400 - 100 = 300 and y = 300 - 50 = 250.
    const QRect area = (form.screen() ? form.screen() : QGuiApplication::primaryScreen())->geometry();
    EXPECT_EQ(form.x(), area.x() + area.width() / 2 - 100);
    EXPECT_EQ(form.y(), area.y() + area.height() / 2 - 50);
}

TEST(KOVFormTest, FocusFirstControlFocusesItOnlyWhenItCanTakeTheFocus)
{
    TRecordingForm form;
    auto *other = new QLineEdit(&form);
    other->setGeometry(10, 40, 100, 20);
    form.show();
    form.activateWindow();
    // A widget reports focus only in the active window, so the checks below mean nothing before
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    other->setFocus();

    // No first control is set yet, so the call must leave the focus where it is.
    form.FocusFirstControl();
    EXPECT_TRUE(other->hasFocus());

    form.SetFirstControl(form.Edit);
    // A disabled control cannot take the focus; the call must then change nothing rather than
    // clear the focus.
    form.Edit->setEnabled(false);
    form.FocusFirstControl();
    EXPECT_TRUE(other->hasFocus());

    form.Edit->setEnabled(true);
    form.FocusFirstControl();
    EXPECT_TRUE(form.Edit->hasFocus());
}

TEST(KOVFormTest, EscapeDoesNotCloseAFrameworkForm)
{
    TRecordingForm form;
    form.show();
    // The key goes straight to the form and is handled before the call returns, so visibility can
    // be checked at once.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
}

// The search passes over plain widgets in between, counts the starting widget itself if it is a
// form, and gives null when the chain of parents ends without one.
TEST(KOVFormTest, OwningFormIsTheNearestFrameworkFormAmongTheParents)
{
    TRecordingForm form;
    auto *panel = new QWidget(&form);
    auto *inner = new QLineEdit(panel);
    EXPECT_EQ(TKOVForm::OwningForm(inner), &form);
    EXPECT_EQ(TKOVForm::OwningForm(&form), &form);
    QWidget loose;
    EXPECT_EQ(TKOVForm::OwningForm(&loose), nullptr);
}

} // namespace KOVFormTest

// Qt's class name of a class in a named namespace carries that namespace, and screens are told apart by
// their class names: the Qt classes stay in the anonymous namespace.
namespace {

// Q_OBJECT gives the class its own name in Qt's meta-object; without it the name would be that of
// a base class, and placements are stored by that name.
class TPlacedForm : public TKOVForm
{
    Q_OBJECT
public:
    explicit TPlacedForm(const QString &Key) { SetPlacementKey(Key); }
};

} // namespace

namespace KOVFormTest {

// Names the same place that the tests open as organisation KOV, application Q27, group
// FormTestPlacements; the two spellings must be changed together.
const QString kPlacementKey = QStringLiteral("Software\\KOV\\Q27\\FormTestPlacements");

TEST(KOVFormTest, AFormWithAPlacementKeyStoresItsBoundsAndTheNextOneTakesThem)
{
    // Clears what an earlier, interrupted run may have left, since the test expects exactly one
    // stored group and version 1.
    QSettings(QStringLiteral("KOV"), QStringLiteral("Q27")).remove(QStringLiteral("FormTestPlacements"));
    {
        TPlacedForm form(kPlacementKey);
        form.CompleteLoading();
        form.setGeometry(40, 50, 320, 240);
    }
    QSettings settings(QStringLiteral("KOV"), QStringLiteral("Q27"));
    settings.beginGroup(QStringLiteral("FormTestPlacements"));
    const QStringList keys = settings.childGroups();
    ASSERT_EQ(keys.size(), 1);
    // The group's own name is taken as found, so the test depends on the values in it and not on
    // how the group is named.
    settings.beginGroup(keys.first());
    EXPECT_EQ(settings.value(QStringLiteral("FormName")).toString(), QStringLiteral("TPlacedForm"));
    EXPECT_EQ(settings.value(QStringLiteral("Width")).toInt(), 320);
    EXPECT_EQ(settings.value(QStringLiteral("KOVVersion")).toInt(), 1);
    settings.endGroup();
    // Both groups must be closed, or the next beginGroup would open a path inside them.
    settings.endGroup();

    {
        TPlacedForm again(kPlacementKey);
        again.CompleteLoading();
        TKOVFormPlacement *placement = again.GetPlacement(false);
        ASSERT_NE(placement, nullptr);
        EXPECT_EQ(placement->Height(), 240);
        EXPECT_EQ(again.size(), QSize(320, 240));
        // The caller owns the placement it was given and must free it.
        TKOVForretningsKlasse::Free(placement);
        // A size different from the stored one, so the second save can be told from the first:
        // width 330 instead of 320, version 2 instead of 1.
        again.resize(330, 250);
    }
    // One placement per form class, saved again.
    settings.beginGroup(QStringLiteral("FormTestPlacements"));
    ASSERT_EQ(settings.childGroups().size(), 1);
    EXPECT_EQ(settings.value(keys.first() + QStringLiteral("/KOVVersion")).toInt(), 2);
    EXPECT_EQ(settings.value(keys.first() + QStringLiteral("/Width")).toInt(), 330);
    settings.endGroup();
    // Works from the root again after endGroup and leaves no test data in the user's settings.
    settings.remove(QStringLiteral("FormTestPlacements"));
}

// The form is moved before it is destroyed, so there would be new bounds to store if a form
// without a key stored them.
TEST(KOVFormTest, AFormWithoutAPlacementKeyLeavesTheRegistryAlone)
{
    QSettings settings(QStringLiteral("KOV"), QStringLiteral("Q27"));
    const QStringList before = settings.allKeys();
    {
        TRecordingForm form;
        form.setGeometry(1, 2, 300, 200);
    }
    // Brings in changes made through other QSettings objects before the keys are compared.
    settings.sync();
    EXPECT_EQ(settings.allKeys(), before);
}

} // namespace KOVFormTest

#include "KOVFormTest.moc"
