// The budget follow-up screen against the stand-in, as DEMO: it opens on "R&esultat" with the follow-up's
// headings, the realised figures are the cash book's sums, the reconciliation date is asked about once, the
// views switch and persist, the quantity/price effect follows the line, the detail levels widen a column
// and open the distribution, closing saves the distribution's pending months or stays open, the stock
// status opens beside the screen, a correction of the realised figures is saved and removed, and the name
// accounts of the investment lines are chosen, shown and followed to Balance.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "common/VentPaaKlik.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Label.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/ResultatKontrolLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/frameBudgetKassekreditGraf.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/budget/forms/frameMaengdePrisVirkning.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"
#include "modules/budget/forms/opfoelgning/FLagerStatus.h"
#include "modules/budget/forms/opsaetning/FVaelgNavnekonto.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"
#include "server/kasseregistrering/forms/TestKontoplanVaelger.h"

namespace FBudgetKontrolTest {

using StandinTest::BudgetSkaermTest;

const int kAar = Kalender::IDag().year();

class FBudgetKontrolTest : public BudgetSkaermTest
{
protected:
    void TearDown() override
    {
        FSkaerm.reset();
        BudgetSkaermTest::TearDown();
    }

    TfrmBudgetKontrol *Aabn()
    {
        FSkaerm.reset();
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSkaerm = std::make_unique<TfrmBudgetKontrol>();
        FSkaerm->resize(1280, 800);
        FSkaerm->show();
        // Keys and mnemonics reach only the active window; a dialog the screen opens on showing takes the
        // activation itself, and one answered while the screen was shown may leave no window active.
        FSkaerm->activateWindow();
        (void)QTest::qWaitFor([this] { return FSkaerm->isActiveWindow() || QApplication::activeModalWidget(); });
        Vent();
        Vent();
        return FSkaerm.get();
    }

    TQ27TreeGrid *Resultat() const { return FSkaerm->gridResultat; }

    // The postings' sums per account (kroner) from the task's start to its follow-up date, as the cash book
    // states them.
    std::map<int, double> Posteringer(int SystemNummer) const
    {
        const std::string opgave = "(SELECT max(opfolgning_til_dato) FROM budget_opgave WHERE system_nummer = "
            + std::to_string(SystemNummer) + " AND opfolgning_udvalgt = 1)";
        std::map<int, double> summer;
        for (int konto : Konti(SystemNummer)) {
            summer[konto]
                = double(Count(::StandinTest::KassefortegnSql(SystemNummer, "konto = " + std::to_string(konto),
                      " BETWEEN " + std::to_string(kAar * 10000 + 101) + " AND " + opgave)))
                / 100;
        }
        return summer;
    }

    std::vector<int> Konti(int SystemNummer) const
    {
        std::vector<int> konti;
        const qint64 antal = Count(
            "SELECT count(DISTINCT konto) FROM eksternpostering WHERE system_nummer = " + std::to_string(SystemNummer));
        for (qint64 i = 0; i < antal; ++i)
            konti.push_back(int(Count("SELECT DISTINCT konto FROM eksternpostering WHERE system_nummer = "
                + std::to_string(SystemNummer) + " ORDER BY konto LIMIT 1 OFFSET " + std::to_string(i))));
        return konti;
    }

    // The line of that account (not a generated total) among all lines of Resultat.
    TResultatKontrolLinieStateCO *Linie(int Konto) const
    {
        TKOVObjectList *alle = Resultat()->listeAlle();
        for (int i = 0; i < alle->Count(); ++i) {
            auto *l = static_cast<TResultatKontrolLinieStateCO *>(alle->Objects(i));
            if (l->kontoGrund() * 100 + l->kontoSpec() == Konto && !l->genereretIalt())
                return l;
        }
        return nullptr;
    }

    // Alt with a digit of the number pad, typed where the focus is.
    void Niveau(int N)
    {
        QWidget *fokus = FSkaerm->focusWidget();
        QTest::keyClick(fokus ? fokus : FSkaerm.get(), Qt::Key(Qt::Key_0 + N), Qt::AltModifier | Qt::KeypadModifier);
        EXPECT_TRUE(VentPaaKlik(FSkaerm.get()));
    }

    // The messages that held Tekst.
    qsizetype Antal(const QString &Tekst) const
    {
        return std::count_if(FBeskeder.cbegin(), FBeskeder.cend(), [&](const QString &B) { return B.contains(Tekst); });
    }

    QString Indstilling(const QString &Noegle) const
    {
        QString tekst;
        FSystem->stamoplysningerFacade()->readStringConfig(FSystem->aktueltMedlemSystemNummer(), Noegle, tekst);
        return tekst.trimmed();
    }

    std::unique_ptr<TfrmBudgetKontrol> FSkaerm;
};

TEST_F(FBudgetKontrolTest, ItOpensOnResultWithTheFollowUpHeadingsAndTheCashBooksSums)
{
    // Both properties: Østergård followed up to the later of 31 January and today, Vestergård to today.
    for (const int ejendom : {kEjendom, kAndenEjendom}) {
        SCOPED_TRACE(ejendom);
        if (ejendom != kEjendom) {
            LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, ejendom);
            ASSERT_FALSE(HasFatalFailure());
        }
        TfrmBudgetKontrol *s = Aabn();
        EXPECT_EQ(s->pagecntrlBudget->currentWidget(), s->tabResultat);
        EXPECT_EQ(s->lbOverskrift1->text(), QString::fromUtf8("Budgetopfølgning"));
        ASSERT_GE(s->AntalKolonner(), 3);
        EXPECT_TRUE(s->KolonneOverskrift(1).startsWith(QStringLiteral("Realiseret\r\n")));
        EXPECT_TRUE(s->KolonneOverskrift(2).startsWith(QStringLiteral("Budget\r\n")));
        EXPECT_TRUE(s->KolonneOverskrift(3).startsWith(QStringLiteral("Afvigelse\r\n")));
        EXPECT_EQ(Resultat()->GetColumnByGridCol(3)->ColName, s->KolonneOverskrift(1));
        EXPECT_TRUE(
            s->TekstKolonneOverskrift().endsWith(QString::fromUtf8("Opfølgningsperiode: jan %1-dec %1").arg(kAar)))
            << s->TekstKolonneOverskrift().toStdString();
        EXPECT_EQ(Resultat()->GetColumnByGridCol(0)->ColName, s->TekstKolonneOverskrift());

        // Each account's realised figure is the postings' sum with the line's sign; the deviation the
        // difference to the budget.
        int sammenlignet = 0;
        for (const auto &[konto, sum] : Posteringer(ejendom == kEjendom ? 5001 : 5002)) {
            TResultatKontrolLinieStateCO *l = Linie(konto);
            if (!l)
                continue;
            EXPECT_NEAR(std::abs(l->resultatKol1()), std::abs(sum), 0.005) << konto;
            EXPECT_NEAR(l->resultatKol3(), l->resultatKol1() - l->resultatKol2(), 0.005) << konto;
            ++sammenlignet;
        }
        EXPECT_GT(sammenlignet, 3);
    }
}

// A follow-up to mid-June: the realised figures, the budget of their months and the deviation are headed to
// June and the realised column names the date; the whole year's budget keeps its December.
TEST_F(FBudgetKontrolTest, TheFollowUpColumnsAreHeadedToTheFollowUpDate)
{
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + std::to_string(kAar * 10000 + 615)
        + " WHERE system_nummer = 5001 AND opfolgning_udvalgt = 1");
    FSvar = KOVMessageBox::IDNO;
    TfrmBudgetKontrol *s = Aabn();
    ASSERT_GE(s->AntalKolonner(), 4);
    const QString aar = QString::number(kAar);
    const struct
    {
        int N;
        QString Slutter;
    } kolonner[] = {
        {1, QStringLiteral("\r\njan %1 - jun %1").arg(aar)},
        {2, QStringLiteral("\r\njan %1 - jun %1").arg(aar)},
        {3, QStringLiteral("\r\njan %1 - jun %1").arg(aar)},
        {4, QStringLiteral("\r\njan %1 - dec %1").arg(aar)},
    };
    for (const auto &k : kolonner) {
        SCOPED_TRACE(k.N);
        EXPECT_TRUE(s->KolonneOverskrift(k.N).endsWith(k.Slutter)) << s->KolonneOverskrift(k.N).toStdString();
    }
    EXPECT_TRUE(s->KolonneOverskrift(1).startsWith(QStringLiteral("Realiseret\r\ntil 15-06-%1\r\n").arg(aar)))
        << s->KolonneOverskrift(1).toStdString();
    EXPECT_EQ(Resultat()->GetColumnByGridCol(3)->ColName, s->KolonneOverskrift(1));
    EXPECT_TRUE(s->TekstKolonneOverskrift().endsWith(QString::fromUtf8("Opfølgningsperiode: jan %1-jun %1").arg(aar)))
        << s->TekstKolonneOverskrift().toStdString();
    EXPECT_EQ(Resultat()->GetColumnByGridCol(0)->ColName, s->TekstKolonneOverskrift());
}

TEST_F(FBudgetKontrolTest, TheReconciliationDateIsAskedOnceAndYesStoresIt)
{
    const std::string opgave = "system_nummer = 5001 AND opfolgning_udvalgt = 1";
    const int idag = Kalender::IDag().year() * 10000 + Kalender::IDag().month() * 100 + Kalender::IDag().day();
    if (idag == kAar * 10000 + 101)
        GTEST_SKIP() << "on 1 January the follow-up cannot lie before today";
    Execute(
        "UPDATE budget_opgave SET opfolgning_til_dato = " + std::to_string(kAar * 10000 + 101) + " WHERE " + opgave);

    FSvar = KOVMessageBox::IDNO;
    Aabn();
    const QString dato = Kalender::IDag().toString(QStringLiteral("dd-MM-yyyy"));
    ASSERT_EQ(Antal(QString::fromUtf8("afstemningsdato til ") + dato), 1)
        << FBeskeder.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Count("SELECT opfolgning_til_dato FROM budget_opgave WHERE " + opgave), kAar * 10000 + 101);

    FBeskeder.clear();
    FSvar = KOVMessageBox::IDYES;
    Aabn();
    ASSERT_EQ(Antal(QStringLiteral("afstemningsdato")), 1);
    EXPECT_EQ(Count("SELECT opfolgning_til_dato FROM budget_opgave WHERE " + opgave), idag);
    // Once stored, the next opening asks nothing.
    FBeskeder.clear();
    Aabn();
    EXPECT_EQ(Antal(QStringLiteral("afstemningsdato")), 0);
}

TEST_F(FBudgetKontrolTest, TheAccountsAndRealisedViewsSwitchAndPersist)
{
    TfrmBudgetKontrol *s = Aabn();
    ASSERT_TRUE(s->mniVisRealiseret->isChecked());
    EXPECT_EQ(Indstilling(QStringLiteral("BUDGET_BRUGER_VIS_REALISERET")), QStringLiteral("-1"));

    s->mniVisRegnskab->trigger();
    Vent();
    EXPECT_TRUE(s->mniVisRegnskab->isChecked());
    EXPECT_FALSE(s->mniVisRealiseret->isChecked());
    EXPECT_EQ(Indstilling(QStringLiteral("BUDGET_BRUGER_VIS_REALISERET")), QStringLiteral("0"));
    ASSERT_NE(s->Kolonne(1), nullptr);
    EXPECT_EQ(s->Kolonne(1)->opgType(), budget::OpgaveType::AARSRAPPORTOPGAVE);
    EXPECT_TRUE(s->KolonneOverskrift(1).startsWith(QStringLiteral("Regnskab\r\nUdkast")));
    EXPECT_TRUE(Resultat()->GetColumnByGridCol(3)->ColLockOptions().IsLocked);
    EXPECT_EQ(Resultat()->GetColumnByGridCol(3)->ColLockOptions().LockedImageListIdx, 1);
    EXPECT_TRUE(s->frameMPV1->Aarsrapport());

    s->mniVisRealiseret->trigger();
    Vent();
    EXPECT_TRUE(s->mniVisRealiseret->isChecked());
    EXPECT_EQ(s->Kolonne(1)->opgType(), budget::OpgaveType::REGNSKABOPGAVE);
    EXPECT_EQ(Indstilling(QStringLiteral("BUDGET_BRUGER_VIS_REALISERET")), QStringLiteral("-1"));
}

TEST_F(FBudgetKontrolTest, TheEffectsFollowTheLineAndTheLevelsWidenAColumnAndOpenTheDistribution)
{
    TfrmBudgetKontrol *s = Aabn();
    Resultat()->ExpandAll();
    Resultat()->OpdaterVisning();
    const int i = LinieIndeks(Resultat(), 2110, 0);
    ASSERT_GE(i, 0);
    Resultat()->setFocus();
    Resultat()->FocusCell(4, Resultat()->FixedRows() + i, true);
    Vent();
    ASSERT_NE(s->frameMPV1->gridMain->GetObjectList(), nullptr);
    EXPECT_GT(s->frameMPV1->gridMain->GetObjectList()->Count(), 0) << "the effects of 2110 00";

    // Alt+2 on the number pad widens the column under the cursor into quantity, price and amount.
    Niveau(2);
    EXPECT_TRUE(s->rbDetaljeNiveau2->isChecked());
    EXPECT_EQ(s->valgtKolonneResultat, 2);
    EXPECT_EQ(Resultat()->GetColumnByGridCol(4)->SubCaption, QStringLiteral("Kvantum"));
    EXPECT_EQ(Resultat()->GetColumnByGridCol(5)->SubCaption, QStringLiteral("Pris"));
    EXPECT_EQ(Resultat()->GetColumnByGridCol(6)->SubCaption, QString::fromUtf8("Beløb"));
    EXPECT_EQ(Resultat()->GetColumnByGridCol(3)->ColWidth, 125);

    // Level 3 shows the distribution of the line's account beside the chosen column alone.
    Niveau(3);
    EXPECT_TRUE(s->panFordeling->isVisible());
    EXPECT_EQ(Resultat()->ColCount(), 4);
    ASSERT_NE(s->frmMFResultat->Konto, nullptr);
    EXPECT_EQ(s->frmMFResultat->Konto->GetPropertyByName(QStringLiteral("kontoGrundkonto")).toInt(), 2110);
    // The columns' Næste stops at the last column the list uses.
    for (int trin = 0; trin < 8; ++trin)
        s->NavKolonne(TfrmBudgetKontrolSuper::fResultat, 1);
    EXPECT_EQ(s->valgtKolonneResultat, s->AntalBrugteKolonner());
    EXPECT_FALSE(s->btnNavNaeste->isEnabled());
    Niveau(1);
    EXPECT_FALSE(s->panFordeling->isVisible());
    EXPECT_EQ(s->valgtKolonneResultat, 0);
}

TEST_F(FBudgetKontrolTest, TheStockStatusOpensBesideTheScreenForTheTasksDate)
{
    TfrmBudgetKontrol *s = Aabn();
    ASSERT_TRUE(s->mniStatusLager->isVisible());
    s->mniStatusLager->trigger();
    Vent();
    ASSERT_NE(s->lagerStatus, nullptr);
    EXPECT_TRUE(s->lagerStatus->isVisible());
    EXPECT_FALSE(s->lagerStatus->isModal());
    EXPECT_GT(s->lagerStatus->grBeholdninger->GetObjectList()->Count(), 0);
    // "L&uk" calls back 0: the screen closes and forgets the dialog.
    QTest::mouseClick(s->lagerStatus->btnLuk, Qt::LeftButton);
    Vent();
    EXPECT_EQ(s->lagerStatus, nullptr);

    // From user type 13 the item is not there.
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 13, kEjendom);
    ASSERT_FALSE(HasFatalFailure());
    s = Aabn();
    EXPECT_FALSE(s->mniStatusLager->isVisible());
    EXPECT_FALSE(s->mniStatusLager->isEnabled());
}

TEST_F(FBudgetKontrolTest, WithoutAFollowUpTaskTheTaskDialogOpensAndTheMarkedTaskBecomesIt)
{
    // Søndergård has this year's task, not chosen for the follow-up.
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 3001);
    ASSERT_FALSE(HasFatalFailure());
    const int idag = Kalender::IDag().year() * 10000 + Kalender::IDag().month() * 100 + Kalender::IDag().day();
    bool opfoelgning = false;
    I<TfrmBudgetOpgaver>([&](TfrmBudgetOpgaver *D) {
        Vent();
        opfoelgning = !D->visAlle();
        D->rbAlle->click();
        Vent();
        TQ27BudgetGrid *g = D->gridBudgetopgaver;
        for (int i = 0; i < g->GetObjectList()->Count(); ++i) {
            auto *o = static_cast<TBudgetOpgaveStateCO *>(g->GetObjectList()->Objects(i));
            if (o->fraDato()->AsInteger() / 10000 != kAar)
                continue;
            o->SetopfolgningUdvalgt(true);
            o->opfolgningTilDato()->SetAsInteger(idag);
            g->GotoCell(1, g->FixedRows() + i);
            D->Overfoer();
            return;
        }
        ADD_FAILURE() << "no task of this year";
    });
    TfrmBudgetKontrol *s = Aabn();
    QTest::qWait(200);
    FVenter.reset();
    EXPECT_TRUE(opfoelgning) << "the dialog opens in follow-up mode";
    EXPECT_EQ(Count("SELECT count(*) FROM budget_opgave WHERE system_nummer = 5003 AND opfolgning_udvalgt = 1"), 1);
    EXPECT_GE(s->AntalKolonner(), 3) << "the follow-up is listed";
}

TEST_F(FBudgetKontrolTest, TheOverdraftRunsToTheFollowUpDateAndAStoppedServerKeepsTheGrids)
{
    TfrmBudgetKontrol *s = Aabn();
    s->pagecntrUdvkriterier->setCurrentWidget(s->tabKassekredit);
    Vent();
    EXPECT_TRUE(s->fmBudgetKassekreditGraf->ErKontrol());
    EXPECT_EQ(FServer->Log().count(QStringLiteral("listDriftskreditForAktivKontrolOpgave")), 1);

    // The server gone while listing: the connection error goes up, the grid keeps its lines.
    const int linier = Resultat()->listeAlle()->Count();
    ASSERT_GT(linier, 0);
    ASSERT_EQ(FServer->Stop(), 0);
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return false; });
    EXPECT_ANY_THROW(s->OpdaterAktivSide(s));
    EXPECT_EQ(Resultat()->listeAlle()->Count(), linier);
    FSystem->SetReconnectHandler({});
}

TEST_F(FBudgetKontrolTest, TheBudgetColumnsAreNeverEditedHereWhateverTheLocksSay)
{
    TfrmBudgetKontrol *s = Aabn();
    Resultat()->ExpandAll();
    Resultat()->OpdaterVisning();
    TResultatKontrolLinieStateCO *linie = Linie(211000);
    ASSERT_NE(linie, nullptr);
    // The server leaves the budget of the period open: the screen still keeps its cell closed.
    ASSERT_FALSE(linie->isResultatLaastKol2());
    EXPECT_FALSE(s->FeltRedigerbar(TfrmBudgetKontrolSuper::fResultat, linie, 4));
    // The columns the screen takes follow the server's lock flags.
    for (const int n : {1, 3, 5}) {
        EXPECT_EQ(s->FeltRedigerbar(TfrmBudgetKontrolSuper::fResultat, linie, n + 2),
            !linie->GetPropertyByName(QStringLiteral("isResultatLaastKol%1").arg(n)).toBool())
            << n;
    }
    // Nothing is edited at level 3 beside the distribution.
    Resultat()->setFocus();
    Resultat()->FocusCell(4, Resultat()->FixedRows() + LinieIndeks(Resultat(), 2110, 0), true);
    Niveau(3);
    ASSERT_TRUE(s->panFordeling->isVisible());
    EXPECT_FALSE(s->FeltRedigerbar(TfrmBudgetKontrolSuper::fResultat, linie, 3));
}

TEST_F(FBudgetKontrolTest, ACorrectionOfTheRealisedFigureIsSavedAndTheSelectedCorrectionsRemoveIt)
{
    TfrmBudgetKontrol *s = Aabn();
    Resultat()->ExpandAll();
    Resultat()->OpdaterVisning();
    TResultatKontrolLinieStateCO *linie = Linie(211000);
    ASSERT_NE(linie, nullptr);
    const double foer = linie->resultatKol1();
    ASSERT_TRUE(s->FeltRedigerbar(TfrmBudgetKontrolSuper::fResultat, linie, 3));
    const std::string rettelse = "SELECT coalesce(sum(beloeb_oere), 0) FROM budget_opf_korrektion WHERE konto = 211000";
    const qsizetype gemninger = FServer->Log().count(QStringLiteral("saveResultatKontrolLinie"));

    // Letters keep the old value and send nothing.
    Skriv(Resultat(), 3, LinieIndeks(Resultat(), 2110, 0), QStringLiteral("abc"));
    Vent();
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveResultatKontrolLinie")), gemninger);

    Skriv(Resultat(), 3, LinieIndeks(Resultat(), 2110, 0), QStringLiteral("-12345"));
    Vent();
    Vent();
    EXPECT_EQ(Count(rettelse), std::llround((-12345 - foer) * 100));
    linie = Linie(211000);
    ASSERT_NE(linie, nullptr);
    EXPECT_DOUBLE_EQ(linie->resultatKol1(), -12345);
    EXPECT_NEAR(linie->resultatKol3(), linie->resultatKol1() - linie->resultatKol2(), 0.005);

    // "Udvalgte korrektioner" on the line asks once and removes it.
    Resultat()->setFocus();
    Resultat()->FocusCell(3, Resultat()->FixedRows() + LinieIndeks(Resultat(), 2110, 0), true);
    emit s->mniRediger->aboutToShow();
    ASSERT_TRUE(s->mniSletUdvalgteKorrektioner->isEnabled());
    FBeskeder.clear();
    s->mniSletUdvalgteKorrektioner->trigger();
    Vent();
    EXPECT_EQ(FBeskeder.count(), 1);
    EXPECT_EQ(Count(rettelse), 0);
    EXPECT_NEAR(Linie(211000)->resultatKol1(), foer, 0.005);
}

TEST_F(FBudgetKontrolTest, AnInvestmentLinesNameAccountIsChosenShownAndLeadsToItsBalanceLine)
{
    TfrmBudgetKontrol *s = Aabn();
    // The machines have no figures: all lines are shown.
    s->rbVisAlle->click();
    s->pagecntrlBudget->setCurrentWidget(s->tabFinansiering);
    Vent();
    TQ27TreeGrid *finansiering = s->gridFinansiering;
    finansiering->ExpandAll();
    finansiering->OpdaterVisning();
    int i = -1;
    for (int r = 0; r < finansiering->GetObjectList()->Count() && i < 0; ++r) {
        if (KontoAf(BudgetSkaermTest::Linie(finansiering, r)) > 0)
            i = r;
    }
    ASSERT_GE(i, 0) << "an investment account on Inv. Finansiering";
    const int konto = KontoAf(BudgetSkaermTest::Linie(finansiering, i));
    finansiering->setFocus();
    // Grid column 3 is column 1; column 3 takes no name account.
    finansiering->FocusCell(5, finansiering->FixedRows() + i, true);
    emit s->mniFunktioner->aboutToShow();
    EXPECT_FALSE(s->mniVaelgNavnekonto->isEnabled());
    finansiering->FocusCell(3, finansiering->FixedRows() + i, true);
    emit s->mniFunktioner->aboutToShow();
    ASSERT_TRUE(s->mniVaelgNavnekonto->isEnabled());
    emit s->pmKontrol->aboutToShow();
    EXPECT_TRUE(s->pmiVisNavnekonto->isEnabled());
    EXPECT_FALSE(s->pmiGaaTilBalance->isEnabled()) << "no source account yet";

    // The dialog's current row is the line's own account; it is stored as the source of column 1.
    int valgt = 0;
    I<TfrmVaelgNavnekonto>([&](TfrmVaelgNavnekonto *D) {
        Vent();
        valgt = D->kontoNr();
        D->btnVaelgClick();
    });
    s->mniVaelgNavnekonto->trigger();
    Vent();
    FVenter.reset();
    ASSERT_EQ(valgt, konto);
    EXPECT_EQ(
        Count("SELECT kilde FROM budget_opf_kontokilde WHERE kolonne_nr = 1 AND konto = " + std::to_string(konto)),
        konto);
    const int r = LinieIndeks(finansiering, konto / 100, konto % 100);
    ASSERT_GE(r, 0);
    EXPECT_EQ(
        BudgetSkaermTest::Linie(finansiering, r)->GetPropertyByName(QStringLiteral("kontoKildeKol1")).toInt(), konto);

    // "Vis Anlægsaktiv konto" shows it over the cell; a change of line takes the hint away.
    finansiering->FocusCell(3, finansiering->FixedRows() + r, true);
    s->pmiVisNavnekonto->trigger();
    ASSERT_NE(s->NavnekontoHint(), nullptr);
    EXPECT_EQ(s->NavnekontoHint()->HintWindow()->text(),
        QStringLiteral("Navnekonto: %1 %2")
            .arg(konto / 100, 4, 10, QLatin1Char('0'))
            .arg(konto % 100, 2, 10, QLatin1Char('0')));

    // "Gå til Balance" makes the source account's Balance line current.
    emit s->pmKontrol->aboutToShow();
    ASSERT_TRUE(s->pmiGaaTilBalance->isEnabled());
    s->pmiGaaTilBalance->trigger();
    Vent();
    EXPECT_EQ(s->pagecntrlBudget->currentWidget(), s->TabBalance);
    EXPECT_EQ(s->NavnekontoHint(), nullptr);
    EXPECT_EQ(KontoAf(s->gridBalance->GetCurrentObject()), konto);
}

TEST_F(FBudgetKontrolTest, AltKMovesTheFocusToTheAccountFieldAndF4OnTheTextOpensTheChart)
{
    TfrmBudgetKontrol *s = Aabn();
    Resultat()->ExpandAll();
    Resultat()->OpdaterVisning();
    Resultat()->setFocus();
    Resultat()->FocusCell(3, Resultat()->FixedRows() + LinieIndeks(Resultat(), 2110, 0), true);
    // Below level 3 there is no pane to go to.
    EXPECT_FALSE(s->SkiftFokusTilRamme());
    Niveau(3);
    ASSERT_TRUE(s->panFordeling->isVisible());
    QTest::keyClick(s->focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), s->frmMFResultat->Q27KontoNrEditSoeg);
    QTest::keyClick(s->focusWidget(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Resultat());
    Niveau(1);

    // F4 on the text column opens the chart on the line's account, as "&Kontoplan..." does.
    const TModulDialoger::TRegistreringer foer = TModulDialoger::Registreringer();
    const auto gendan = qScopeGuard([&foer] { TModulDialoger::Gendan(foer); });
    TModulDialoger::RegistrerKontoplanVaelger(
        std::make_unique<::StandinTest::TTestKontoplanVaelger>(211000, QString()));
    ::StandinTest::TTestKontoplanVaelger::Kald.clear();
    Resultat()->FocusCell(0, Resultat()->FixedRows() + LinieIndeks(Resultat(), 2110, 0), true);
    QTest::keyClick(Resultat(), Qt::Key_F4);
    Vent();
    EXPECT_EQ(::StandinTest::TTestKontoplanVaelger::Kald, QStringList{QStringLiteral("OgTekst:211000")});
}

TEST_F(FBudgetKontrolTest, TheOverdraftGraphScrollsInItsPanelByTheBarsArithmetic)
{
    TfrmBudgetKontrol *s = Aabn();
    s->pagecntrUdvkriterier->setCurrentWidget(s->tabKassekredit);
    Vent();
    QWidget *graf = s->fmBudgetKassekreditGraf;
    const int hoejde = s->panKassekredit->height();
    const int bredde = s->panKassekredit->width();
    ASSERT_GT(graf->height(), hoejde) << "the graph is higher than its panel at 1280x800";
    EXPECT_EQ(s->sbKassekredit->maximum(), graf->height() - hoejde);
    EXPECT_EQ(s->sbKassekredit->singleStep(), graf->height() / hoejde);
    EXPECT_EQ(s->sbKassekredit->pageStep(), 10 * (graf->height() / hoejde));
    ASSERT_GT(graf->width(), bredde);
    EXPECT_TRUE(s->sbKassekreditWidth->isVisible());
    EXPECT_EQ(s->sbKassekreditWidth->maximum(), graf->width() - bredde);
    EXPECT_EQ(s->sbKassekreditWidth->singleStep(), (graf->width() - bredde) / 5);

    s->sbKassekredit->setValue(s->sbKassekredit->maximum());
    EXPECT_EQ(graf->y(), -s->sbKassekredit->maximum());
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        s->grab().save(sti + QStringLiteral("-kassekredit.png"));
    s->sbKassekreditWidth->setValue(s->sbKassekreditWidth->maximum());
    EXPECT_EQ(graf->x(), -s->sbKassekreditWidth->maximum());
}

} // namespace FBudgetKontrolTest
