// Whole sessions on the budget screen as DEMO on Østergård (10001), driven from the keyboard: next year's
// task put into column 3 through "K&olonne opsætning..." and a figure typed into that column stored; the
// national calculation of Vinterhvede (110) transferred from "Landskalkule" with its contribution margin and
// its grain account following on "&Produktion" and "R&esultat".

#include <functional>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/EnhedsKalkuleLandStateCO.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkuleLand.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetningGem.h"
#include "modules/budget/forms/opsaetning/kolonneOpstillingParameter.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace BudgetSkaermForloebTest {

using StandinTest::BudgetSkaermTest;

class BudgetSkaermForloebTest : public BudgetSkaermTest
{
protected:
    void TearDown() override
    {
        FSkaerm.reset();
        BudgetSkaermTest::TearDown();
    }

    static int Y() { return Kalender::IDag().year(); }

    TfrmBudget *Aabn()
    {
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSkaerm = std::make_unique<TfrmBudget>();
        FSkaerm->resize(1280, 800);
        FSkaerm->show();
        QApplication::setActiveWindow(FSkaerm.get());
        Vent();
        return FSkaerm.get();
    }

    // The grid row of the set-up dialog that shows the property.
    static int ParameterRaekke(TfrmKolonneopsaetning *D, const char *PropName)
    {
        TKOVObjectList *raekker = D->gridKolonner->GetObjectList();
        for (int i = 0; raekker && i < raekker->Count(); ++i) {
            if (static_cast<TkolonneOpstillingParameter *>(raekker->Objects(i))->propName() == QLatin1String(PropName))
                return i + D->gridKolonner->FixedRows();
        }
        return -1;
    }

    // Shows the tab and makes the account's (or, on "&Produktion", the branch's) line current in that grid
    // column (on "R&esultat" screen column N is grid column N + 2; on "&Produktion" its margin is 2 N).
    void Til(TfrmBudget::TFane Fane, int Konto, int GridKolonne)
    {
        FSkaerm->pagecntrlBudget->setCurrentIndex(Fane);
        Vent();
        // The tab shown takes over the screen column of the tab left when the screen next idles.
        TKOVIdle::Instance()->Idle();
        TQ27TreeGrid *grid = FSkaerm->faneGrid(Fane);
        for (int runde = 0; runde < 6; ++runde)
            grid->ExpandAll();
        grid->OpdaterVisning();
        const int raekke
            = Fane == TfrmBudget::fProduktion ? GrenRaekke(grid, Konto) : Raekke(grid, Konto / 100, Konto % 100);
        ASSERT_GE(raekke, 0) << "the tab lists " << Konto;
        grid->setFocus();
        grid->FocusCell(GridKolonne, raekke, true);
        Vent();
        // The commands' shortcuts follow the enabling rules of the current line.
        TKOVIdle::Instance()->Idle();
    }

    // The line of the account that is no generated total, among all of "R&esultat"'s lines.
    TResultatBudgetLinieStateCO *ResultatLinie(int Konto) const
    {
        TKOVObjectList *alle = FSkaerm->gridResultat->listeAlle();
        for (int i = 0; alle && i < alle->Count(); ++i) {
            auto *l = static_cast<TResultatBudgetLinieStateCO *>(alle->Objects(i));
            if (KontoAf(l) == Konto && !l->genereretIalt())
                return l;
        }
        return nullptr;
    }

    std::unique_ptr<TfrmBudget> FSkaerm;
};

TEST_F(BudgetSkaermForloebTest, NextYearInColumnThreeThroughTheSetUpTakesAFigureTypedThere)
{
    const QString opgave = NyBudgetOpgave(Y() + 1);
    ASSERT_FALSE(opgave.isEmpty());
    TfrmBudget *s = Aabn();
    ASSERT_NE(s->Kolonne(3), nullptr);
    ASSERT_NE(s->Kolonne(3)->budgetOpgaveID(), opgave);

    bool gemt = false;
    TModalDialogVenter<TfrmBudgetOpgaver> vaelgOpgave;
    TModalDialogVenter<TfrmKolonneopsaetningGem> gemSom;
    I<TfrmKolonneopsaetning>([&](TfrmKolonneopsaetning *D) {
        TQ27BudgetGrid *grid = D->gridKolonner;
        const int periode = ParameterRaekke(D, "periode");
        ASSERT_GE(periode, 0);
        // F4 picks only while the grid holds the focus, which an inactive window does not give.
        D->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        grid->setFocus();
        grid->FocusCell(3, periode, true);
        ASSERT_TRUE(VentPaa([&] { return grid->HarFokus(); }));
        // The dialog lists its tasks while it is being shown (a server call with its own event loop): the
        // task's row is looked for again, after the call has returned, until the list holds it.
        int forsoeg = 0;
        std::function<void(TfrmBudgetOpgaver *)> vaelg = [&](TfrmBudgetOpgaver *V) {
            TQ27BudgetGrid *g = V->gridBudgetopgaver;
            for (int i = 0; g->GetObjectList() && i < g->GetObjectList()->Count(); ++i) {
                if (g->GetObjectList()->Objects(i)->ObjectID() == opgave) {
                    g->setFocus();
                    g->GotoCell(1, g->FixedRows() + i);
                    QTest::keyClick(V->pbOverfoer, Qt::Key_Space);
                    return;
                }
            }
            if (++forsoeg < 1000)
                QTimer::singleShot(10, V, [V, &vaelg] { vaelg(V); });
            else
                QTest::keyClick(V->pbOverfoer, Qt::Key_Space);
        };
        vaelgOpgave.Ved(vaelg);
        QTest::keyClick(grid, Qt::Key_F4);
        vaelgOpgave.Stop();
        // The choice reaches the column through the event loop: on a busy machine that takes a while.
        (void)QTest::qWaitFor([&] { return D->Kolonne(3) && D->Kolonne(3)->budgetOpgaveID() == opgave; }, 10000);
        ASSERT_NE(D->Kolonne(3), nullptr);
        EXPECT_EQ(D->Kolonne(3)->budgetOpgaveID(), opgave);

        gemSom.Ved([](TfrmKolonneopsaetningGem *G) {
            G->edKolonneopsaetning->selectAll();
            QTest::keyClicks(G->edKolonneopsaetning, QStringLiteral("Min opstilling"));
            QTest::keyClick(G->pbOK, Qt::Key_Space);
        });
        QTest::keyClick(D->pbGemSom, Qt::Key_Space);
        gemSom.Stop();
        Vent();
        gemt = !D->aendret();
        QTest::keyClick(D, Qt::Key_Escape);
    });
    s->findChild<QAction *>(QStringLiteral("mniOpsaetning"))->trigger();
    FVenter.reset();
    (void)QTest::qWaitFor([&] { return s->Kolonne(3) && s->Kolonne(3)->budgetOpgaveID() == opgave; }, 10000);
    ASSERT_TRUE(gemt) << "the set-up was saved under its new name";
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(QLatin1Char('\n')).toStdString();

    // The screen shows the new set-up with next year in its third column.
    ASSERT_GE(s->cmbKolonneopsaetning->ItemIndex(), 0);
    EXPECT_EQ(s->cmbKolonneopsaetning->Items()->Strings(s->cmbKolonneopsaetning->ItemIndex()),
        QStringLiteral("Min opstilling"));
    ASSERT_NE(s->Kolonne(3), nullptr);
    EXPECT_EQ(s->Kolonne(3)->budgetOpgaveID(), opgave);
    EXPECT_EQ(s->Kolonne(3)->fraaar(), Y() + 1);
    const TObjectColumn *overskrift = s->gridResultat->GetColumnByGridCol(3 + 2);
    ASSERT_NE(overskrift, nullptr);
    EXPECT_TRUE(overskrift->ColName.contains(QString::number((Y() + 1) % 100))) << overskrift->ColName.toStdString();

    Til(TfrmBudget::fResultat, 101000, 3 + 2);
    QWidget *felt = s->gridResultat->Editor();
    ASSERT_NE(felt, nullptr) << "next year's column takes figures";
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QStringLiteral("75000"));
    QTest::keyClick(felt, Qt::Key_Return);
    Vent();
    EXPECT_EQ(Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE konto = 101000 AND opgave_id = "
                  + opgave.toStdString()),
        7500000);
    ASSERT_NE(ResultatLinie(101000), nullptr);
    EXPECT_DOUBLE_EQ(ResultatLinie(101000)->resultatKol3(), 75000);
}

TEST_F(BudgetSkaermForloebTest, TheNationalCalculationTransferredFromProductionFeedsItsMarginAndTheGrainAccount)
{
    TfrmBudget *s = Aabn();
    Til(TfrmBudget::fProduktion, 110, 2 * 2);
    auto *gren = static_cast<TProduktionsBudgetLinieStateCO *>(s->gridProduktion->GetCurrentObject());
    ASSERT_NE(gren, nullptr);
    ASSERT_DOUBLE_EQ(gren->omfangkol2(), 120);
    const double foer = ResultatLinie(101000) ? ResultatLinie(101000)->resultatKol2() : 0;
    const std::string egen = "(SELECT id FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = 110)";
    const std::string kerne
        = "SELECT coalesce(sum(beloeb_oere), 0) FROM budget_kalkule_linie WHERE konto = 101000 AND kalkule_id = "
        + egen;
    const qint64 kerneFoer = Count(kerne);

    double dbPrEnhed = 0;
    I<TfrmEnhedsKalkuleLand>([&dbPrEnhed, this](TfrmEnhedsKalkuleLand *L) {
        EXPECT_EQ(L->windowTitle(), QStringLiteral("Landskalkule  110  Vinterhvede"));
        ASSERT_NE(L->Kalkule(), nullptr) << PanelTekst(L->fmErrorPanel).toStdString()
                                         << FServer->Log().right(3000).toStdString();
        // "Økologisk" from the farming-form criterion's list.
        TQ27Grid *udvalg = L->grUdvalg;
        udvalg->setFocus();
        udvalg->FocusCell(Kolonne(udvalg, QStringLiteral("aktuelKriterieKode")), udvalg->FixedRows() + 1, true);
        auto *combo = qobject_cast<TGridComboBox *>(udvalg->Editor());
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(combo->Items()->Count(), 2);
        combo->SetItemIndex(1);
        udvalg->UpdateCurrentCell();
        Vent();
        ASSERT_NE(L->Kalkule(), nullptr) << PanelTekst(L->fmErrorPanel).toStdString();
        dbPrEnhed = L->Kalkule()->dbIalt();
        EXPECT_DOUBLE_EQ(dbPrEnhed, 56 * 240 - 3810) << "the organic yield and price";

        // Østergård has a calculation of its own: the server asks before replacing it.
        QTest::keyClick(L->pbOverfoer, Qt::Key_Space);
        Vent();
    });
    // F4 opens the property's own calculation of the branch: "&Landskalkule..." is Ctrl+L.
    QTest::keyClick(s->gridProduktion, Qt::Key_L, Qt::ControlModifier);
    FVenter.reset();
    Vent();
    ASSERT_NE(dbPrEnhed, 0) << "Ctrl+L opened the national calculation";
    ASSERT_EQ(FTitler.size(), 1) << FBeskeder.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(FTitler.at(0), QStringLiteral("Advarsel"));

    // The property's calculation is the organic one now, and the screen shows what follows from it.
    EXPECT_EQ(Count("SELECT driftsform FROM budget_kalkule WHERE id = " + egen), 2);
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM budget_kalkule_linie WHERE kalkule_id = " + egen),
        std::llround(dbPrEnhed * 100));
    const int raekke = GrenRaekke(s->gridProduktion, 110);
    ASSERT_GE(raekke, 0);
    gren = static_cast<TProduktionsBudgetLinieStateCO *>(
        Linie(s->gridProduktion, raekke - s->gridProduktion->FixedRows()));
    EXPECT_DOUBLE_EQ(gren->dbkol2(), 120 * dbPrEnhed);

    // The grain sold from the branch's 120 units moves the account by the change in the calculation's grain.
    s->pagecntrlBudget->setCurrentIndex(TfrmBudget::fResultat);
    Vent();
    const qint64 kerneEfter = Count(kerne);
    EXPECT_EQ(kerneEfter, 56 * 240 * 100) << "the organic grain";
    TResultatBudgetLinieStateCO *konto = ResultatLinie(101000);
    ASSERT_NE(konto, nullptr);
    EXPECT_DOUBLE_EQ(konto->resultatKol2() - foer, 120.0 * double(kerneEfter - kerneFoer) / 100);
}

} // namespace BudgetSkaermForloebTest
