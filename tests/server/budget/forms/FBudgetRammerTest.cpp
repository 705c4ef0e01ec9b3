// The budget screen's embedded frames and navigation against the stand-in, as DEMO on Østergård: level 3 on
// "&Balance" shows 9650's asset register beside the grid, closing saves what the register holds or stays
// open when it cannot, the lower tabs show their frames, and the detail levels and column steps keep their
// limits.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Q27BitBtn.h"
#include "controls/Q27Button.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameBudget5SupLinier.h"
#include "modules/budget/forms/frameBudgetKtoKobDetail.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FBudgetRammerTest {

using StandinTest::BudgetSkaermTest;

class FBudgetRammerTest : public BudgetSkaermTest
{
protected:
    void TearDown() override
    {
        FSkaerm.reset();
        BudgetSkaermTest::TearDown();
    }

    TfrmBudget *Aabn()
    {
        FSkaerm.reset();
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSkaerm = std::make_unique<TfrmBudget>();
        FSkaerm->resize(1280, 800);
        FSkaerm->show();
        QApplication::setActiveWindow(FSkaerm.get());
        Vent();
        return FSkaerm.get();
    }

    // "&Balance" with the line of 9650 current, in the first budget column.
    void TilAnlaegskonto()
    {
        FSkaerm->pagecntrlBudget->setCurrentWidget(FSkaerm->TabBalance);
        Vent();
        TQ27TreeGrid *grid = FSkaerm->gridBalance;
        for (int runde = 0; runde < 6 && LinieIndeks(grid, 9650, 0) < 0; ++runde)
            grid->ExpandAll();
        grid->OpdaterVisning();
        const int raekke = Raekke(grid, 9650, 0);
        ASSERT_GE(raekke, 0) << "Balance lists 9650";
        grid->setFocus();
        grid->FocusCell(4, raekke, true);
        Vent();
    }

    // Alt with a digit of the number pad, typed where the focus is.
    void Niveau(int N)
    {
        QWidget *fokus = FSkaerm->focusWidget();
        QTest::keyClick(fokus ? fokus : FSkaerm.get(), Qt::Key(Qt::Key_0 + N), Qt::AltModifier | Qt::KeypadModifier);
        QTest::qWait(200);
    }

    qint64 GemtLevetid() const
    {
        return Count("SELECT coalesce((SELECT levetid_aar FROM budget_anlaeg_variabel WHERE konto = 965000), -1)");
    }

    std::unique_ptr<TfrmBudget> FSkaerm;
};

TEST_F(FBudgetRammerTest, LevelThreeOnBalanceShowsTheAssetRegisterOfTheLineAndASwitchHidesItAgain)
{
    TfrmBudget *s = Aabn();
    TilAnlaegskonto();
    ASSERT_FALSE(HasFatalFailure());
    Niveau(3);
    ASSERT_TRUE(s->rbDetaljeNiveau3->isChecked());
    EXPECT_TRUE(s->panAnlaegsKartotek->isVisible());
    EXPECT_FALSE(s->panFordelingBalance->isVisible());
    EXPECT_TRUE(s->frmAKBalance->kontoVist());
    EXPECT_EQ(s->frmAKBalance->visteKontoGrund(), 9650);
    EXPECT_EQ(s->frmAKBalance->Q27KontoNrEditSoeg->text(), QStringLiteral("965000"));
    EXPECT_EQ(s->valgtKolonneBalance % 2, 1) << "a primo pair is shown in detail";
    EXPECT_EQ(s->frmAKBalance->aktivKolonne(), s->GetAktuelKolonne());
    EXPECT_TRUE(s->btnNavNaesteBalance->isVisible());
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        s->grab().save(sti + QStringLiteral("-balance-anlaeg.png"));

    // Showing another tab returns the tab left to level 1 with its side panel hidden.
    s->pagecntrlBudget->setCurrentWidget(s->tabResultat);
    Vent();
    EXPECT_FALSE(s->panAnlaegsKartotek->isVisibleTo(s));
    EXPECT_EQ(s->valgtKolonneBalance, 0);
    EXPECT_FALSE(s->btnNavNaesteBalance->isVisibleTo(s));
}

TEST_F(FBudgetRammerTest, ClosingSavesTheRegistersPendingEditsOrStaysOpenWhenTheSaveIsRefused)
{
    const auto tast = [](QLineEdit *Felt, const QString &Tekst) {
        Felt->setFocus();
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
    };
    const auto tilRegistret = [this] {
        Aabn();
        TilAnlaegskonto();
        Niveau(3);
        return FSkaerm->frmAKBalance->kontoVist();
    };
    // A life typed and not yet left is stored by the closing.
    ASSERT_TRUE(tilRegistret());
    tast(FSkaerm->frmAKBalance->oedLevetidAar, QStringLiteral("4"));
    EXPECT_TRUE(FSkaerm->close());
    EXPECT_EQ(GemtLevetid(), 4);

    // A life of 0 is questioned; No keeps the screen open and the stored life.
    ASSERT_TRUE(tilRegistret());
    FSvar = KOVMessageBox::IDNO;
    tast(FSkaerm->frmAKBalance->oedLevetidAar, QStringLiteral("0"));
    tast(FSkaerm->frmAKBalance->oedLevetidMd, QStringLiteral("0"));
    EXPECT_FALSE(FSkaerm->close());
    EXPECT_TRUE(FSkaerm->isVisible());
    EXPECT_EQ(GemtLevetid(), 4);
}

TEST_F(FBudgetRammerTest, TheLowerTabsShowTheirFrames)
{
    TfrmBudget *s = Aabn();
    EXPECT_GT(s->fmUdvKrit->grMain->listeAlle()->Count(), 0) << "Produktionsforhold shows pane FA at opening";
    EXPECT_EQ(s->fmUdvKrit->rudeID(), QStringLiteral("FA"));
    s->pagecntrUdvkriterier->setCurrentWidget(s->tabDriftskredit);
    Vent();
    EXPECT_EQ(s->fmDriftskredit->rudeID(), QStringLiteral("FB"));
    EXPECT_GT(s->fmDriftskredit->grMain->listeAlle()->Count(), 0);

    // The couplings follow Resultat's current line; a heading without account leaves the frame locked.
    s->pagecntrUdvkriterier->setCurrentWidget(s->tabKontoKoblinger);
    Vent();
    EXPECT_TRUE(s->panKontoKoblinger->isVisible()) << "shown on Resultat";
    EXPECT_TRUE(s->fmBudgetKtoKoblDetail->laast());
    s->pagecntrlBudget->setCurrentWidget(s->TabBalance);
    Vent();
    EXPECT_FALSE(s->panKontoKoblinger->isVisibleTo(s)) << "hidden on Balance";
}

TEST_F(FBudgetRammerTest, DetailLevelsAndColumnStepsKeepTheirLimits)
{
    TfrmBudget *s = Aabn();
    // Level 2 on Resultat without a detail column takes the current grid column's screen column.
    s->gridResultat->SetCurrentCol(4);
    s->valgtKolonneResultat = 0;
    Niveau(2);
    EXPECT_EQ(s->valgtKolonneResultat, 2);
    Niveau(1);
    EXPECT_EQ(s->valgtKolonneResultat, 0);
    // ... and 1 when the current grid column belongs to none.
    s->gridResultat->SetCurrentCol(0);
    Niveau(2);
    EXPECT_EQ(s->valgtKolonneResultat, 1);

    // With the register beside Balance the steps go through the primo pairs: 3 to 5, and 9 stays.
    TilAnlaegskonto();
    ASSERT_FALSE(HasFatalFailure());
    Niveau(3);
    ASSERT_TRUE(s->panAnlaegsKartotek->isVisible());
    s->valgtKolonneBalance = 3;
    QTest::mouseClick(s->btnNavNaesteBalance, Qt::LeftButton);
    EXPECT_EQ(s->valgtKolonneBalance, 5);
    s->valgtKolonneBalance = 9;
    s->btnNavNaesteBalanceClick();
    EXPECT_EQ(s->valgtKolonneBalance, 9);
    EXPECT_FALSE(s->btnNavNaesteBalance->isEnabled());
    s->btnNavForrigeBalanceClick();
    EXPECT_EQ(s->valgtKolonneBalance, 7);
}

TEST_F(FBudgetRammerTest, DeletingTheChosenCorrectionsAsksWithTheDuplicateAccountsAndDeletesOnYes)
{
    TfrmBudget *s = Aabn();
    TQ27TreeGrid *grid = s->gridResultat;
    for (int runde = 0; runde < 6 && LinieIndeks(grid, 2110, 0) < 0; ++runde)
        grid->ExpandAll();
    grid->OpdaterVisning();
    const int raekke = Raekke(grid, 2110, 0);
    ASSERT_GE(raekke, 0);
    grid->setFocus();
    grid->FocusCell(4, raekke, true);
    ASSERT_EQ(s->aktuelKolonneNr(), 2);
    ASSERT_TRUE(s->mniSlet->menuAction()->isVisible());

    FSvar = KOVMessageBox::IDNO;
    s->mniSletUdvalgteKorrektioner->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FTitler.at(0), QStringLiteral("Advarsel"));
    EXPECT_TRUE(FBeskeder.at(0).startsWith(QStringLiteral("Vil du slette de udvalgte korrektioner?")))
        << FBeskeder.at(0).toStdString();
    EXPECT_EQ(FServer->Log().count(QStringLiteral("deleteResultatBudgetLinieKorrektioner")), 0);

    FSvar = KOVMessageBox::IDYES;
    s->pmiSletkorrektioner->trigger();
    EXPECT_EQ(FBeskeder.size(), 2);
    EXPECT_GE(FServer->Log().count(QStringLiteral("deleteResultatBudgetLinieKorrektioner")), 1);
}

} // namespace FBudgetRammerTest
