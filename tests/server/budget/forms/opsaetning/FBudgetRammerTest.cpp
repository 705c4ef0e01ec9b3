// The budget screen's embedded frames and navigation against the stand-in, as DEMO on Østergård: level 3 on
// "&Balance" shows 9650's asset register beside the grid, closing saves what the register holds or stays
// open when it cannot, the lower tabs show their frames, and the detail levels and column steps keep their
// limits. Level 3 on "R&esultat" spreads a yearly amount over the months of the monthly frame beside the
// grid, with the keyboard only; each account tab shows its frame at level 3; "Ka&ssekredit" draws the
// overdraft; closing stores the months still pending or stays open when the server refuses them.

#include <memory>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/KOVChart.h"
#include "controls/Q27BitBtn.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/DriftskreditMaanedStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/budget/businessclasses/DriftskreditStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/dialoger/FMaanedsFordelingsKodeDialog.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameBudget5SupLinier.h"
#include "modules/budget/forms/frameBudgetKassekreditGraf.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/budget/forms/opsaetning/frameBudgetKtoKobDetail.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "platform/Kalender.h"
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

    // Makes the line of that account current in grid column Kolonne, unfolding the groups it is in.
    void TilLinie(TQ27TreeGrid *Grid, int KontoGrund, int KontoSpec, int Kolonne)
    {
        for (int runde = 0; runde < 6 && LinieIndeks(Grid, KontoGrund, KontoSpec) < 0; ++runde)
            Grid->ExpandAll();
        Grid->OpdaterVisning();
        const int raekke = Raekke(Grid, KontoGrund, KontoSpec);
        ASSERT_GE(raekke, 0) << KontoGrund << " is listed";
        Grid->setFocus();
        Grid->FocusCell(Kolonne, raekke, true);
        Vent();
    }

    // "R&esultat" at level 3 on 1010 00 in this year's budget column (screen column 2).
    TframeMaanedsfordeling *Fordeling1010()
    {
        TilLinie(FSkaerm->gridResultat, 1010, 0, 4);
        if (HasFatalFailure() || !FSkaerm->Kolonne(2))
            return nullptr;
        FOpgave = FSkaerm->Kolonne(2)->budgetOpgaveID().toStdString();
        Niveau(3);
        return FSkaerm->frmMFResultat;
    }

    // A key typed where the focus is, as a user types it.
    void Tast(Qt::Key Tast, Qt::KeyboardModifiers Med = {})
    {
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : FSkaerm.get(), Tast, Med);
    }

    // Replaces the text of the field in focus.
    void SkrivHer(const QString &Tekst)
    {
        Tast(Qt::Key_End);
        Tast(Qt::Key_Home, Qt::ShiftModifier);
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClicks(fokus ? fokus : FSkaerm.get(), Tekst);
    }

    static double Maaned(const TframeMaanedsfordeling *Ramme, const QString &Navn)
    {
        for (int i = 0; Ramme->Linier() && i < Ramme->Linier()->Count(); ++i) {
            auto *l = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(Ramme->Linier()->Objects(i));
            if (l->maanedTekst() == Navn)
                return l->visBelobEkstern() == TQ27CorbaObject::NullFloat ? 0 : l->visBelobEkstern();
        }
        return -1;
    }

    static int MaanedsRaekke(const TframeMaanedsfordeling *Ramme, const QString &Navn)
    {
        for (int i = 0; Ramme->Linier() && i < Ramme->Linier()->Count(); ++i) {
            if (static_cast<TBudgetMaanedsfordelingslinieStateCO *>(Ramme->Linier()->Objects(i))->maanedTekst() == Navn)
                return i;
        }
        return -1;
    }

    // The stored øre of 1010 00's external part in a month (1-12) of this year in the task of screen column 2.
    qint64 Gemt1010(int Maaned) const
    {
        return Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE opgave_id = " + FOpgave
            + " AND konto = 101000 AND del = 0 AND maaned = " + std::to_string(Kalender::IDag().year() * 100 + Maaned));
    }

    qint64 GemtLevetid() const
    {
        return Count("SELECT coalesce((SELECT levetid_aar FROM budget_anlaeg_variabel WHERE konto = 965000), -1)");
    }

    std::unique_ptr<TfrmBudget> FSkaerm;
    // The task of screen column 2, this year's budget.
    std::string FOpgave;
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

TEST_F(FBudgetRammerTest, LevelThreeOnResultatSpreadsAYearlyAmountByTheHarvestCodeWithTheKeyboardOnly)
{
    TfrmBudget *s = Aabn();
    TframeMaanedsfordeling *f = Fordeling1010();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(s->panFordeling->isVisible());
    ASSERT_NE(f->Fordeling(), nullptr) << PanelTekst(s->fmErrorPanel).toStdString();
    EXPECT_EQ(f->Q27KontoNrEditSoeg->text(), QStringLiteral("1010 00"));
    EXPECT_EQ(s->GetValgtKolonne(), s->Kolonne(2));
    EXPECT_TRUE(s->btnNavForrige->isVisible());
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        s->grab().save(sti + QStringLiteral("-resultat-fordeling.png"));

    // Alt+K leads into the frame's account field, Down to its code field; F4 there offers the codes.
    Tast(Qt::Key_K, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), f->Q27KontoNrEditSoeg);
    Tast(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), f->editMFFordelingskode);
    QString titel;
    I<TfrmMaanedsFordelingsKodeDialog>([&](TfrmMaanedsFordelingsKodeDialog *D) { titel = D->windowTitle(); });
    Tast(Qt::Key_F4);
    Vent();
    EXPECT_EQ(titel, QStringLiteral("Fordelingskoder"));

    // An unknown code is refused by the server and the months stay as they were.
    const auto spred = [this, f](const QString &Kode, const QString &Beloeb) {
        QApplication::setActiveWindow(FSkaerm.get());
        f->editMFFordelingskode->setFocus();
        SkrivHer(Kode);
        Tast(Qt::Key_Tab);
        Tast(Qt::Key_Tab);
        Tast(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f->editMFFordelingsbeloeb);
        SkrivHer(Beloeb);
        Tast(Qt::Key_Return);
        Vent();
    };
    const double september = Maaned(f, QStringLiteral("September"));
    const qint64 gemtSeptember = Gemt1010(9);
    spred(QStringLiteral("55"), QStringLiteral("120000"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(s->fmErrorPanel->HarFejlkode(1820624)) << PanelTekst(s->fmErrorPanel).toStdString();
    EXPECT_EQ(Maaned(f, QStringLiteral("September")), september);
    EXPECT_EQ(Gemt1010(9), gemtSeptember);

    // The harvest code spreads 30, 40 and 30 per cent over August to October, stored at once.
    spred(QStringLiteral("2"), QStringLiteral("120000"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(s->fmErrorPanel->HarLinier()) << PanelTekst(s->fmErrorPanel).toStdString();
    EXPECT_EQ(Maaned(f, QStringLiteral("Juli")), 0);
    EXPECT_EQ(Maaned(f, QStringLiteral("August")), 36000);
    EXPECT_EQ(Maaned(f, QStringLiteral("September")), 48000);
    EXPECT_EQ(Maaned(f, QStringLiteral("Oktober")), 36000);
    EXPECT_EQ(Maaned(f, QStringLiteral("November")), 0);
    // The year's total: the months add up to it, the total line and the panel show it.
    double ialt = 0;
    for (const char *m : {"Januar", "Februar", "Marts", "April", "Maj", "Juni", "Juli", "August", "September",
             "Oktober", "November", "December"})
        ialt += Maaned(f, QString::fromLatin1(m));
    EXPECT_EQ(ialt, 120000);
    EXPECT_EQ(Maaned(f, QStringLiteral("Ialt")), 120000);
    EXPECT_EQ(MaanedsRaekke(f, QStringLiteral("Ialt")), 12);
    EXPECT_EQ(f->editMFFordelingsbeloeb->text(), QStringLiteral("120.000"));
    EXPECT_EQ(Gemt1010(7), 0);
    EXPECT_EQ(Gemt1010(8), 3600000);
    EXPECT_EQ(Gemt1010(9), 4800000);
    EXPECT_EQ(Gemt1010(10), 3600000);
    // The save refreshed the tab; the frame still shows 1010 00 beside its line.
    EXPECT_FALSE(f->Aendret());
    EXPECT_EQ(KontoAf(s->gridResultat->GetCurrentObject()), 101000);
    EXPECT_EQ(f->Q27KontoNrEditSoeg->text(), QStringLiteral("1010 00"));
}

// At level 3 Alt+K goes between the grid and the month pane's account field, either way, and Tab from the grid
// reaches the pane as the next control.
TEST_F(FBudgetRammerTest, LevelThreeOnResultatAltKAndTabGoBetweenTheGridAndTheMonthPane)
{
    TfrmBudget *s = Aabn();
    TframeMaanedsfordeling *f = Fordeling1010();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(s->panFordeling->isVisible());
    const auto iGrid = [s] { return s->gridResultat->HarFokus(); };
    const auto iRude = [s] {
        QWidget *fokus = QApplication::focusWidget();
        return fokus && s->panFordeling->isAncestorOf(fokus);
    };
    ASSERT_TRUE(iGrid());
    Tast(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), f->Q27KontoNrEditSoeg);
    Tast(Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(iGrid());
    Tast(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), f->Q27KontoNrEditSoeg);

    // Back in the grid, Tab goes through its cells and on to the pane.
    s->gridResultat->setFocus();
    ASSERT_TRUE(iGrid());
    for (int i = 0; i < s->gridResultat->ColCount() + 2 && iGrid(); ++i)
        Tast(Qt::Key_Tab);
    EXPECT_TRUE(iRude()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                         : std::string("no focus"));
}

TEST_F(FBudgetRammerTest, EachAccountTabShowsItsMonthlyFrameAtLevelThreeAndItsButtonsStepThroughTheAccounts)
{
    TfrmBudget *s = Aabn();
    struct TTilfaelde
    {
        const char *Navn;
        QWidget *Side;
        TQ27TreeGrid *Grid;
        TQ27Panel *Panel;
        TframeMaanedsfordeling *Ramme;
        int Kolonne; // the grid column of screen column 2 at level 1
    };
    const TTilfaelde tilfaelde[] = {
        {"resultat", s->tabResultat, s->gridResultat, s->panFordeling, s->frmMFResultat, 4},
        {"finansiering", s->tabFinansiering, s->gridFinansiering, s->panFordelingFinansiering, s->frmMFFinansiering, 4},
        {"balance", s->TabBalance, s->gridBalance, s->panFordelingBalance, s->frmMFBalance, 4},
        {"egenkapital", s->tabEgenkapital, s->gridEgenkapital, s->panFordelingEgenkapital, s->frmMFEgenkapital, 3},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        s->pagecntrlBudget->setCurrentWidget(t.Side);
        Vent();
        TQ27TreeGrid *grid = t.Grid;
        grid->ExpandAll();
        grid->OpdaterVisning();
        // The first line with an account that has months (not an asset-register account).
        int raekke = -1;
        for (int i = 0; i < grid->GetObjectList()->Count() && raekke < 0; ++i) {
            const int konto = KontoAf(Linie(grid, i));
            if (konto > 0 && TfrmBudgetSuper::GetBalanceKontoType(konto / 100) == 1)
                raekke = i + grid->FixedRows();
        }
        ASSERT_GE(raekke, 0);
        grid->setFocus();
        grid->FocusCell(t.Kolonne, raekke, true);
        Vent();
        Niveau(3);
        ASSERT_TRUE(t.Panel->isVisible());
        EXPECT_FALSE(s->panAnlaegsKartotek->isVisible());
        ASSERT_NE(t.Ramme->Konto, nullptr) << PanelTekst(s->fmErrorPanel).toStdString();
        const int konto = KontoAf(grid->GetCurrentObject());
        EXPECT_EQ(t.Ramme->Konto->kontoGrundkonto() * 100 + t.Ramme->Konto->kontoSpecifikation(), konto);
        EXPECT_NE(t.Ramme->Fordeling(), nullptr);
        EXPECT_TRUE(t.Ramme->gridMFPosteringer->isEnabled());
        EXPECT_FALSE(t.Ramme->btnForrigeKonto->isEnabled() && raekke == grid->FixedRows());
        if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
            s->grab().save(sti + QLatin1Char('-') + QLatin1String(t.Navn) + QStringLiteral("-fordeling.png"));

        // The next-account button moves the line over headings and totals; the frame follows, and its
        // code field takes the cursor.
        if (t.Ramme->btnNaesteKonto->isEnabled()) {
            QTest::mouseClick(t.Ramme->btnNaesteKonto, Qt::LeftButton);
            Vent();
            const int naeste = KontoAf(grid->GetCurrentObject());
            EXPECT_GT(grid->Row(), raekke);
            if (naeste > 0) {
                ASSERT_NE(t.Ramme->Konto, nullptr);
                EXPECT_EQ(t.Ramme->Konto->kontoGrundkonto() * 100 + t.Ramme->Konto->kontoSpecifikation(), naeste);
                if (t.Ramme->editMFFordelingskode->isEnabled()) {
                    EXPECT_EQ(QApplication::focusWidget(), t.Ramme->editMFFordelingskode);
                }
            }
        }
        // A line chosen in the grid with the keyboard: the frame follows once the grid settles on it.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Up);
        QTest::qWait(grid->GetchangeDelay() + 200);
        if (const int konto = KontoAf(grid->GetCurrentObject()); konto > 0) {
            ASSERT_NE(t.Ramme->Konto, nullptr);
            EXPECT_EQ(t.Ramme->Konto->kontoGrundkonto() * 100 + t.Ramme->Konto->kontoSpecifikation(), konto);
        }
        Niveau(1);
        EXPECT_FALSE(t.Panel->isVisibleTo(s));
    }
}

TEST_F(FBudgetRammerTest, TheMonthlyFrameShowsTheAccountASavePutInUseTheColumnSteppedToAndTheChosenView)
{
    TfrmBudget *s = Aabn();
    TframeMaanedsfordeling *f = Fordeling1010();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(f->Konto, nullptr);
    struct TTilfaelde
    {
        int Grund;
        int Spec;
        const char *Vist;
    };
    for (const TTilfaelde &t :
        {TTilfaelde{0, 0, "1010 00"}, TTilfaelde{2110, 0, "2110 00"}, TTilfaelde{1010, 5, "1010 05"}}) {
        SCOPED_TRACE(t.Vist);
        s->maanedsfordelingSavedEvent(t.Grund, t.Spec);
        Vent();
        EXPECT_EQ(f->Q27KontoNrEditSoeg->text(), QString::fromLatin1(t.Vist));
        ASSERT_NE(f->Fordeling(), nullptr);
        EXPECT_EQ(KontoAf(s->gridResultat->GetCurrentObject()),
            f->Konto->kontoGrundkonto() * 100 + f->Konto->kontoSpecifikation())
            << "the grid's line follows the frame";
    }

    // Stepping to the accounts column shows the line's months of that column.
    ASSERT_TRUE(s->btnNavForrige->isEnabled());
    QTest::mouseClick(s->btnNavForrige, Qt::LeftButton);
    Vent();
    EXPECT_EQ(s->valgtKolonneResultat, 1);
    EXPECT_EQ(s->GetValgtKolonne(), s->Kolonne(1));
    ASSERT_NE(f->Konto, nullptr);
    EXPECT_EQ(f->Konto->kontoGrundkonto() * 100 + f->Konto->kontoSpecifikation(),
        KontoAf(s->gridResultat->GetCurrentObject()));
    EXPECT_FALSE(s->btnNavForrige->isEnabled());

    // Cash turnover shows only the external part of the months; the result both again.
    ASSERT_TRUE(f->panMFVisning->isVisible());
    QTest::mouseClick(s->rbKasseOmsaetning, Qt::LeftButton, {}, QPoint(8, s->rbKasseOmsaetning->height() / 2));
    Vent();
    ASSERT_TRUE(s->rbKasseOmsaetning->isChecked());
    EXPECT_FALSE(f->panMFVisning->isVisible());
    EXPECT_FALSE(f->editMFFordelingsbeloebRight->isVisible());
    EXPECT_TRUE(f->editMFFordelingsbeloeb->isVisible());
    EXPECT_NE(f->Fordeling(), nullptr) << "the refresh showed the line again";
    QTest::mouseClick(s->rbResultat, Qt::LeftButton, {}, QPoint(8, s->rbResultat->height() / 2));
    Vent();
    EXPECT_TRUE(f->panMFVisning->isVisible());
    EXPECT_TRUE(f->editMFFordelingsbeloebRight->isVisible());

    // Balance has no cash turnover: switching to it brings the result view back.
    QTest::mouseClick(s->rbKasseOmsaetning, Qt::LeftButton, {}, QPoint(8, s->rbKasseOmsaetning->height() / 2));
    Vent();
    ASSERT_FALSE(s->frmMFBalance->panMFVisning->isVisibleTo(s->frmMFBalance));
    s->pagecntrlBudget->setCurrentWidget(s->TabBalance);
    Vent();
    EXPECT_TRUE(s->rbResultat->isChecked());
    EXPECT_FALSE(s->rbKasseOmsaetning->isEnabled());
    EXPECT_TRUE(s->frmMFBalance->panMFVisning->isVisibleTo(s->frmMFBalance));
}

TEST_F(FBudgetRammerTest, TheOverdraftTabDrawsTheBudgetColumnMonthByMonthAndScrollsTheGraph)
{
    TfrmBudget *s = Aabn();
    QTest::keyClick(s->gridResultat, Qt::Key_S, Qt::AltModifier);
    Vent();
    ASSERT_EQ(s->pagecntrUdvkriterier->currentWidget(), s->tabKassekredit) << "Alt+S chooses \"Ka&ssekredit\"";
    TfmBudgetKassekreditGraf *graf = s->fmBudgetKassekreditGraf;
    EXPECT_TRUE(graf->isVisible());
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        s->grab().save(sti + QStringLiteral("-kassekredit.png"));

    // The server's figures of column 2, this year's budget.
    TKOVObjectList *liste = Facade()->listDriftskreditForAktiveOpgaver(FSystem->aktueltMedlem()->systemNummer());
    const auto frigiv = qScopeGuard([&] { FreeAndNilObjectList(liste); });
    const TDriftskreditStateCO *server = nullptr;
    for (int i = 0; i < liste->Count(); ++i) {
        if (auto *k = static_cast<TDriftskreditStateCO *>(liste->Objects(i)); k->kolonneNr() == 2)
            server = k;
    }
    ASSERT_NE(server, nullptr);
    const TKOVObjectList *maaneder = server->maanedstalList();
    ASSERT_EQ(maaneder->Count(), 12);

    TKOVChart *chart = graf->chartKassekredit;
    ASSERT_EQ(chart->SerieAntal(), 2) << "the limit line and column 2's bars";
    EXPECT_EQ(chart->Serie(0)->Titel(), QString::fromUtf8("Max træk"));
    const TKOVChartSerie *soejler = chart->Serie(1);
    EXPECT_EQ(soejler->Titel(), server->overskrift());
    ASSERT_EQ(soejler->Antal(), 13);
    EXPECT_DOUBLE_EQ(soejler->Punkt(0).Vaerdi, server->primoSaldo());
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m + 1);
        const auto *maaned = static_cast<const TDriftskreditMaanedStateCO *>(maaneder->Objects(m));
        EXPECT_DOUBLE_EQ(soejler->Punkt(m + 1).Vaerdi, maaned->saldo());
        EXPECT_DOUBLE_EQ(chart->Serie(0)->Punkt(m + 1).Vaerdi, maaned->maxTraek());
    }

    // The graph keeps its size in the smaller tab; the scroll bars move it.
    const int lodret = graf->height() - s->panKassekredit->height();
    ASSERT_GT(lodret, 0);
    EXPECT_EQ(s->sbKassekredit->maximum(), lodret);
    s->sbKassekredit->setValue(lodret);
    EXPECT_EQ(graf->y(), -lodret);
    const int vandret = graf->width() - s->panKassekredit->width();
    EXPECT_EQ(s->sbKassekreditWidth->isVisibleTo(s), vandret > 0);
    if (vandret > 0) {
        s->sbKassekreditWidth->setValue(vandret);
        EXPECT_EQ(graf->x(), -vandret);
    }
}

TEST_F(FBudgetRammerTest, ClosingStoresThePendingMonthsOrStaysOpenWhenTheServerRefusesThem)
{
    const auto skrivMaaned = [this](const QString &Navn, const QString &Beloeb) {
        TframeMaanedsfordeling *f = Fordeling1010();
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->Fordeling(), nullptr);
        TQ27BudgetGrid *g = f->gridMFPosteringer;
        const int raekke = MaanedsRaekke(f, Navn);
        ASSERT_GE(raekke, 0);
        Skriv(g, Kolonne(g, QStringLiteral("visBelobEkstern")), raekke, Beloeb);
        Vent();
        ASSERT_TRUE(f->Aendret()) << "typed, not yet saved";
    };
    Aabn();
    skrivMaaned(QStringLiteral("Marts"), QStringLiteral("5000"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(Gemt1010(3), 500000);
    EXPECT_TRUE(FSkaerm->close());
    EXPECT_EQ(Gemt1010(3), 500000);

    // The task is locked meanwhile: the save is refused, the screen stays with the typed month.
    TfrmBudget *s = Aabn();
    skrivMaaned(QStringLiteral("Februar"), QStringLiteral("7000"));
    ASSERT_FALSE(HasFatalFailure());
    const qint64 februar = Gemt1010(2);
    Execute("UPDATE budget_opgave SET laast = 1 WHERE id = " + FOpgave);
    EXPECT_FALSE(s->close());
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->fmErrorPanel->HarLinier());
    EXPECT_TRUE(s->frmMFResultat->Aendret());
    EXPECT_EQ(Maaned(s->frmMFResultat, QStringLiteral("Februar")), 7000);
    EXPECT_EQ(Gemt1010(2), februar);

    // Unlocked again, the closing stores them.
    Execute("UPDATE budget_opgave SET laast = 0 WHERE id = " + FOpgave);
    EXPECT_TRUE(s->close());
    EXPECT_EQ(Gemt1010(2), 700000);
}

} // namespace FBudgetRammerTest
