// The line control from the main window, as DEMO: "Ad&ministration" > "Liniestyring..." opens it as the
// module window, and the version it takes from "Ov&erfør" shows in its caption through the main window.

#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>

#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/forms/FBudgetVersioner.h"
#include "modules/budget/forms/opsaetning/FBudgetdefinition.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace {

// Stands in for the task selection as the main window's start module.
class TfrmLiniestyringTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    // Q_INVOKABLE lets the form be constructed through its meta-object, from the class alone.
    Q_INVOKABLE explicit TfrmLiniestyringTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace LiniestyringHovedvindueTest {

using StandinTest::BudgetSkaermTest;

// Runs a real main window on top of the logged-in system, with a plain form as its start module.
// SetUp swaps the start module before the window is made, and TearDown takes things apart in an
// order that leaves FSystem without pointers to a deleted window.
class LiniestyringHovedvindueTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base class only leaves the base's own SetUp, so it has to be
        // asked for here. FHoved then stays null, which TearDown allows for.
        BudgetSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 0);
        FSystem->SetUserName(QStringLiteral("DEMO"));
        // The task selection is registered first and then replaced under its name. Both must be
        // done before the main window is constructed and loaded.
        RegistrerOpgavevalg();
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmLiniestyringTestStart>());
        FSystem->SetFuldAdgang(true);
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        Koer();
        FHoved->SetStartOp(false);
    }

    void TearDown() override
    {
        if (FHoved) {
            // Going back to the start form and running the events lets deferred deletions finish
            // while the main window still exists.
            FHoved->AabnModul(FormClass<TfrmLiniestyringTestStart>(), false, false);
            Koer();
            // FSystem outlives the window, so its references to it are cleared before FHoved is
            // destroyed. The global system is null during the destruction and set again before the
            // base class's TearDown runs.
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
            FStart.Gendan();
        }
        BudgetSkaermTest::TearDown();
    }

    // Deferred deletions are sent explicitly because processEvents may leave them waiting when no
    // outer event loop runs. Handling an event can post new ones, hence three rounds.
    static void Koer()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Finds a menu item by its object name; the result is null when there is none, so callers
    // check that before using it.
    QAction *Punkt(const char *Navn) const { return FHoved->findChild<QAction *>(QLatin1String(Navn)); }

    std::unique_ptr<TfrmMainForm> FHoved;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

TEST_F(LiniestyringHovedvindueTest, TheMenuItemOpensTheScreenAndATransferredVersionShowsInItsCaption)
{
    // The menus are brought up to date before their enabled state is read.
    FHoved->OpdaterMenuer();
    for (const char *navn : {"mniLiniestyring", "mniIndlaesBasisoplysninger", "mniBudgetSupploplysninger",
             "mniSupploplysningerKodetabel"}) {
        ASSERT_NE(Punkt(navn), nullptr) << navn;
        EXPECT_TRUE(Punkt(navn)->isEnabled()) << navn;
    }
    Punkt("mniLiniestyring")->trigger();
    Koer();
    // The screen is looked up as a child of the main window, so one opened as a window of its own
    // would not be found.
    auto *skaerm = FHoved->findChild<TfrmBudgetdefinition *>();
    ASSERT_NE(skaerm, nullptr);
    // "Budgetdefinition" is exactly 16 characters, so only the start of the caption is compared.
    // The version must be absent here for the check at the end to prove that the transfer added
    // it.
    EXPECT_EQ(skaerm->windowTitle().left(16), QStringLiteral("Budgetdefinition"));
    EXPECT_FALSE(skaerm->windowTitle().contains(QStringLiteral("Version")));
    // Its menus take the places of the main window's "&Redigér" and "&Funktioner"; "&Menu" stays.
    QStringList menuer;
    for (const QAction *menu : FHoved->mainMenu->actions())
        menuer.append(menu->text());
    EXPECT_EQ(menuer,
        (QStringList{QStringLiteral("&Menu"), QStringLiteral("&Rediger"), QStringLiteral("&Vis"),
            QStringLiteral("&Funktioner"), QStringLiteral("&Opsætning"), QStringLiteral("&Hjælp")}))
        << menuer.join(u' ').toStdString();

    // This has to be in place before mniVersioner is triggered: the version dialog is answered
    // while the trigger is still running. It goes to version 1 and presses the transfer button by
    // keyboard.
    I<TfrmBudgetVersioner>([](TfrmBudgetVersioner *D) {
        D->GaaTilVersion(1);
        D->btnOverfoer->setFocus();
        QTest::keyClick(D->btnOverfoer, Qt::Key_Space);
    });
    skaerm->mniVersioner->trigger();
    // No waiting is needed, as the dialog is finished when trigger returns. The chosen number must
    // have reached both the shared system object and the caption.
    EXPECT_EQ(FSystem->aktuelBudgetVersionNr(), 1);
    EXPECT_TRUE(skaerm->windowTitle().contains(QStringLiteral("Budgetdefinition (Version: 1 Test)")))
        << skaerm->windowTitle().toStdString();
}

} // namespace LiniestyringHovedvindueTest

#include "LiniestyringHovedvindueTest.moc"
