// The main window's "Budgeto&pfølgning" and "Økonomiopfølgning" open the follow-up screens for the chosen
// property, as its module window; under a virtual display each screen can be looked at. A module the user
// closes gives the main window its task selection back.

#include <QAction>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"
#include "modules/budget/forms/opfoelgning/FLagerStatus.h"
#include "modules/budget/forms/opfoelgning/FRaabalance.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/main/forms/FMainForm.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace FOpfoelgningHovedvindueTest {

class FOpfoelgningHovedvindueTest : public StandinTest::KasseModulTest
{
protected:
    // Runs the menu item and answers the module window of class T.
    template<class T>
    T *Aabn(const char *Punkt)
    {
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(Punkt));
        EXPECT_NE(punkt, nullptr);
        if (!punkt)
            return nullptr;
        EXPECT_TRUE(punkt->isEnabled()) << Punkt;
        punkt->trigger();
        EXPECT_TRUE(VentPaa([this] { return qobject_cast<T *>(FHovedvindue->AktueltModul()); }, 10000));
        QTest::qWait(100);
        return qobject_cast<T *>(FHovedvindue->AktueltModul());
    }

    void Billede(const QString &Navn)
    {
        if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
            FHovedvindue->grab().save(sti + QLatin1Char('-') + Navn + QStringLiteral(".png"));
    }
};

TEST_F(FOpfoelgningHovedvindueTest, TheMenuItemsOpenBothFollowUpScreens)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FSystem->SetUserName(QStringLiteral("DEMO"));
    auto *kontrol = Aabn<TfrmBudgetKontrol>("mniBudgetKontrol");
    ASSERT_NE(kontrol, nullptr);
    EXPECT_TRUE(kontrol->windowTitle().startsWith(QString::fromUtf8("Budgetopfølgning")));
    EXPECT_EQ(kontrol->pagecntrlBudget->currentWidget(), kontrol->tabResultat);
    EXPECT_GT(kontrol->gridResultat->listeAlle()->Count(), 0);
    Billede(QStringLiteral("budgetopfoelgning"));
    // Level 3 beside the distribution, and Balance.
    kontrol->gridResultat->setFocus();
    kontrol->gridResultat->FocusCell(4, kontrol->gridResultat->FixedRows(), true);
    kontrol->rbDetaljeNiveau3->setChecked(true);
    QTest::qWait(100);
    EXPECT_TRUE(kontrol->panFordeling->isVisible());
    Billede(QStringLiteral("budgetopfoelgning-niveau3"));
    kontrol->pagecntrlBudget->setCurrentWidget(kontrol->TabBalance);
    QTest::qWait(100);
    EXPECT_GT(kontrol->gridBalance->listeAlle()->Count(), 0);
    Billede(QStringLiteral("budgetopfoelgning-balance"));
    kontrol->mniStatusLager->trigger();
    QTest::qWait(100);
    if (kontrol->lagerStatus) {
        if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
            kontrol->lagerStatus->grab().save(sti + QStringLiteral("-statuslager.png"));
        kontrol->lagerStatus->reject();
    }

    auto *raabalance = Aabn<TfrmRaabalance>("mniOkonomiopfoelg");
    ASSERT_NE(raabalance, nullptr);
    EXPECT_TRUE(raabalance->windowTitle().startsWith(QString::fromUtf8("Økonomiopfølgning")));
    EXPECT_GT(raabalance->gridResultat->listeAlle()->Count(), 0);
    Billede(QStringLiteral("oekonomiopfoelgning"));
}

TEST_F(FOpfoelgningHovedvindueTest, AClosedModuleLeavesTheTaskSelectionNotAnEmptyFrame)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FSystem->SetUserName(QStringLiteral("DEMO"));
    // The task selection is up and ready for the user's next choice.
    const auto opgavevalg = [this] {
        return QTest::qWaitFor(
            [this] {
                const TfrmQ27 *modul = FHovedvindue->AktueltModul();
                return modul && modul->Klasse().ClassName() == QLatin1String("TfrmOpgavevalg") && modul->isVisible()
                    && !FHovedvindue->StartOp();
            },
            10000);
    };
    ASSERT_TRUE(opgavevalg());
    const auto lukket = [&](const char *Punkt, auto *Skaerm) {
        SCOPED_TRACE(Punkt);
        ASSERT_NE(Skaerm, nullptr);
        auto *ramme = qobject_cast<QMdiSubWindow *>(Skaerm->parentWidget());
        ASSERT_NE(ramme, nullptr);
        // The frame's close button.
        ramme->close();
        EXPECT_TRUE(opgavevalg());
    };
    lukket("mniBudget", Aabn<TfrmBudget>("mniBudget"));
    lukket("mniBudgetKontrol", Aabn<TfrmBudgetKontrol>("mniBudgetKontrol"));
    // Any module: the main window does it for each.
    lukket("mniKasseregistrering", Aabn<TfrmKasseregistrering>("mniKasseregistrering"));

    // Replaced by another module, the screen leaves the way to that one.
    ASSERT_NE(Aabn<TfrmBudget>("mniBudget"), nullptr);
    ASSERT_NE(Aabn<TfrmBudgetKontrol>("mniBudgetKontrol"), nullptr);
    QTest::qWait(200);
    EXPECT_NE(qobject_cast<TfrmBudgetKontrol *>(FHovedvindue->AktueltModul()), nullptr);
}

} // namespace FOpfoelgningHovedvindueTest
