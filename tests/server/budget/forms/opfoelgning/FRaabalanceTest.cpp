// The economic follow-up screen against the stand-in, as DEMO on Østergård: its start-up errors in the
// panel, the set-up choice, a correction typed on a raw-balance column saved and shown with its unit and
// removed again, the primo question, the recalculation; and for both follow-up screens the close that saves
// a distribution's pending months first and stays open when that fails, and the column stepping kept
// within the columns the list holds.

#include <memory>
#include <string>

#include <QAction>
#include <QComboBox>
#include <QScopeGuard>
#include <QTest>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27Label.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/ResultatRaabalanceLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"
#include "modules/budget/forms/opfoelgning/FRaabalance.h"
#include "modules/budget/forms/opsaetning/FVaelgNavnekonto.h"
#include "modules/main/Json_Controller.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FRaabalanceTest {

using StandinTest::BudgetSkaermTest;

const std::string kOpgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";

// The transport to the stand-in, except that the start-up call answers an error.
class TStartFejl : public TJson_Controller
{
protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        const boost::json::value request = boost::json::parse(RequestText.toStdString());
        if (request.at("methodName").as_string() != "initRaabalance")
            return TJson_Controller::DoSend(RequestText);
        boost::system::error_code fejl;
        return Wire::ParseJson(
            R"({"returnOutparameters":[[0,[{"cName":"","objectID":"","propertyName":"","errorCode":1820301,)"
            R"("errorText":"Opstart afvist","errorTexts":[],"errorOfType":{"value":0}}]]]})",
            fejl);
    }
};

class FRaabalanceTest : public BudgetSkaermTest
{
protected:
    void TearDown() override
    {
        FSkaerm.reset();
        BudgetSkaermTest::TearDown();
    }

    TfrmRaabalance *Aabn()
    {
        FSkaerm.reset();
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSkaerm = std::make_unique<TfrmRaabalance>();
        FSkaerm->resize(1280, 800);
        FSkaerm->show();
        Vent();
        return FSkaerm.get();
    }

    TQ27TreeGrid *Resultat() const { return FSkaerm->gridResultat; }

    std::unique_ptr<TfrmRaabalance> FSkaerm;
};

TEST_F(FRaabalanceTest, ItOpensWithTheSetUpsColumnsAndTheNewestSetUpChosen)
{
    TfrmRaabalance *s = Aabn();
    EXPECT_EQ(s->lbOverskrift1->text(), QString::fromUtf8("Økonomiopfølgning"));
    EXPECT_EQ(s->aktueltModul(), TfrmBudgetSuper::ModulRaabalance);
    ASSERT_GE(s->AntalKolonner(), 3);
    EXPECT_TRUE(TfrmRaabalance::KolonneOverskrift(s->Kolonne(1)).contains(QStringLiteral("Realiseret")));
    EXPECT_TRUE(Resultat()->GetColumnByGridCol(0)->ColName.isEmpty());
    ASSERT_GE(s->cmbKolonneopsaetning->count(), 1);
    EXPECT_EQ(s->cmbKolonneopsaetning->currentText(), QString::fromUtf8("Opfølgning"));
    EXPECT_TRUE(s->rbVisAlle->isEnabled()) << "the first refresh enables it";
    // A blank entry gets a group of its own whose amounts carry one blank under the heading.
    ASSERT_NE(s->Kolonne(5), nullptr);
    EXPECT_EQ(TfrmRaabalance::KolonneUndertekst(s->Kolonne(5)), QStringLiteral(" "));
    EXPECT_EQ(Resultat()->ColCount(), 3 + s->AntalKolonner());

    // Choosing a set-up saves it as the current one and lists again.
    const qsizetype gemninger = FServer->Log().count(QStringLiteral("saveKolonneOpsaetning"));
    Execute("INSERT INTO budget_kolonne_opsaetning (system_nummer, kolonne_ops_type, navn, time_stamp, aktuel, "
            "ajour_dato, ajour_ini) VALUES (5001, 1, 'Anden', 1, 0, 20260101, 'DEMO')");
    s->mniOpsaetning->setEnabled(true);
    s->kolonneOpsaetningSkalIndlaeses = true;
    s->OpdaterAktivSide(s);
    ASSERT_EQ(s->cmbKolonneopsaetning->count(), 2);
    EXPECT_EQ(s->cmbKolonneopsaetning->currentText(), QString::fromUtf8("Opfølgning")) << "the newest stamp";
    s->cmbKolonneopsaetning->setCurrentIndex(s->cmbKolonneopsaetning->findText(QStringLiteral("Anden")));
    Vent();
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveKolonneOpsaetning")), gemninger + 1);
    EXPECT_EQ(s->cmbKolonneopsaetning->currentText(), QStringLiteral("Anden")) << "now the newest";
}

TEST_F(FRaabalanceTest, ACorrectionOnARawBalanceColumnIsSavedShownWithItsUnitAndRemoved)
{
    TfrmRaabalance *s = Aabn();
    ASSERT_NE(s->Kolonne(4), nullptr);
    ASSERT_EQ(s->Kolonne(4)->opgType(), budget::OpgaveType::RAABALANCEOPGAVE);
    Resultat()->ExpandAll();
    Resultat()->OpdaterVisning();
    const int i = LinieIndeks(Resultat(), 2110, 0);
    ASSERT_GE(i, 0);
    auto *linie = static_cast<TResultatRaabalanceLinieStateCO *>(Linie(Resultat(), i));
    ASSERT_FALSE(linie->isResultatLaastKol4());
    const qsizetype gemninger = FServer->Log().count(QStringLiteral("saveResultatRaabalanceLinie"));

    // Letters keep the old value and send nothing.
    const QString foer = Resultat()->Cells(6, Resultat()->FixedRows() + i);
    Skriv(Resultat(), 6, i, QStringLiteral("abc"));
    Vent();
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveResultatRaabalanceLinie")), gemninger);
    EXPECT_EQ(Resultat()->Cells(6, Resultat()->FixedRows() + i), foer);

    Skriv(Resultat(), 6, LinieIndeks(Resultat(), 2110, 0), QStringLiteral("-12345"));
    Vent();
    EXPECT_GT(FServer->Log().count(QStringLiteral("saveResultatRaabalanceLinie")), gemninger);
    // A correction of the raw trial balance, not of the budget.
    EXPECT_GT(Count("SELECT count(*) FROM budget_tal WHERE del = 2 AND tastet = 1 AND konto = 211000 AND opgave_id = "
                  + kOpgave),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal WHERE del = 0 AND tastet = 1 AND konto = 211000 AND opgave_id = "
                  + kOpgave),
        0);
    linie = static_cast<TResultatRaabalanceLinieStateCO *>(LinieIAlle(Resultat(), 2110, 0));
    ASSERT_NE(linie, nullptr);
    EXPECT_DOUBLE_EQ(linie->resultatKol4(), -12345);
    const QString vist = Resultat()->Cells(6, Resultat()->FixedRows() + LinieIndeks(Resultat(), 2110, 0));
    if (!linie->enhedResultatKol4().isEmpty()) {
        EXPECT_TRUE(vist.endsWith(QLatin1Char(' ') + linie->enhedResultatKol4())) << vist.toStdString();
    }

    // "Alle korrektioner" asks and removes them.
    Resultat()->FocusCell(6, Resultat()->FixedRows() + LinieIndeks(Resultat(), 2110, 0), true);
    emit s->mniRediger->aboutToShow();
    ASSERT_TRUE(s->mniSletKolonneKorrektioner->isEnabled());
    FBeskeder.clear();
    s->mniSletKolonneKorrektioner->trigger();
    Vent();
    EXPECT_EQ(FBeskeder.count(), 1);
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_tal WHERE tastet = 1 AND konto = 211000 AND opgave_id = " + kOpgave), 0);
}

TEST_F(FRaabalanceTest, PrimoFromRealisedAsksAndTheRecalculationRunsTheServersCall)
{
    // The primo commands take a column of a site.
    Execute("UPDATE budget_kolonne SET sted_nr = 1 WHERE opg_type = 8 AND opsaetning_id = (SELECT id FROM "
            "budget_kolonne_opsaetning WHERE system_nummer = 5001 AND kolonne_ops_type = 1)");
    TfrmRaabalance *s = Aabn();
    s->pagecntrlBudget->setCurrentWidget(s->TabBalance);
    Vent();
    TQ27TreeGrid *balance = s->gridBalance;
    ASSERT_GT(balance->GetObjectList()->Count(), 0);
    // The primo value of column 4 at level 1: grid column 2 * 4 - 1 + 1.
    balance->FocusCell(8, balance->FixedRows(), true);
    ASSERT_EQ(s->aktuelKolonneNr(), 4);
    ASSERT_TRUE(s->ErPrimoCelle(8));
    emit s->mniRediger->aboutToShow();
    EXPECT_TRUE(s->mniPrimoRealiseret->isEnabled());
    EXPECT_TRUE(s->mniPrimoRealiseret->text().endsWith(QStringLiteral(" Primo fra realiseret")));
    FSvar = KOVMessageBox::IDNO;
    s->mniPrimoRealiseret->trigger();
    EXPECT_EQ(FBeskeder.count(), 1);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("setPrimoFraRealiseret")), 0) << "No sends nothing";
    FSvar = KOVMessageBox::IDYES;
    s->mniPrimoRealiseret->trigger();
    Vent();
    EXPECT_EQ(FServer->Log().count(QStringLiteral("setPrimoFraRealiseret")), 1);

    s->mniOpfriskSammenhaeng->trigger();
    Vent();
    EXPECT_EQ(FServer->Log().count(QStringLiteral("genberegnRaabalanceRuderMedSupplerende")), 1);
}

TEST_F(FRaabalanceTest, TheStartUpsErrorsGoToThePanel)
{
    TStartFejl transport;
    TJson_Controller::SetCurrent(&transport);
    const auto tilbage = qScopeGuard([] { TJson_Controller::SetCurrent(nullptr); });
    TfrmRaabalance *s = Aabn();
    ASSERT_TRUE(s->fmErrorPanel->HarLinier());
    EXPECT_TRUE(s->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("Opstart afvist")))
        << s->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_GT(s->gridResultat->listeAlle()->Count(), 0) << "the tab is listed all the same";
}

// Both follow-up screens: closing saves the months typed in an open distribution pane first, and stays
// open when the save is refused.
class FOpfoelgningLukTest : public BudgetSkaermTest
{ };

TEST_F(FOpfoelgningLukTest, ClosingSavesThePanesPendingMonthsOrStaysOpenWhenTheSaveIsRefused)
{
    FSystem->SetUserName(QStringLiteral("DEMO"));
    auto skaerm = std::make_unique<TfrmBudgetKontrol>();
    skaerm->resize(1280, 800);
    skaerm->show();
    Vent();
    TQ27TreeGrid *grid = skaerm->gridResultat;
    grid->ExpandAll();
    grid->OpdaterVisning();
    const int i = LinieIndeks(grid, 2110, 0);
    ASSERT_GE(i, 0);
    grid->setFocus();
    grid->FocusCell(4, grid->FixedRows() + i, true);
    skaerm->rbDetaljeNiveau3->setChecked(true);
    Vent();
    ASSERT_TRUE(skaerm->panFordeling->isVisible());
    TframeMaanedsfordeling *ramme = skaerm->frmMFResultat;
    ASSERT_TRUE(ramme->Aktiveret);

    // Months typed in the pane are kept by the frame until it saves them.
    TQ27BudgetGrid *maaneder = ramme->gridMFPosteringer;
    Skriv(maaneder, Kolonne(maaneder, QStringLiteral("visBelobEkstern")), 1, QStringLiteral("7000"));
    Vent();
    ASSERT_TRUE(ramme->Aendret());
    const std::string tastede
        = "SELECT count(*) FROM budget_tal WHERE tastet = 1 AND konto = 211000 AND opgave_id = " + kOpgave;
    const qint64 foer = Count(tastede);

    // The task is locked meanwhile: the save is refused and the screen stays open with the months.
    Execute("UPDATE budget_opgave SET laast = 1 WHERE id = " + kOpgave);
    EXPECT_FALSE(skaerm->close());
    EXPECT_TRUE(skaerm->isVisible());
    EXPECT_TRUE(ramme->Aendret());
    EXPECT_EQ(Count(tastede), foer);

    // Unlocked, closing stores them first.
    Execute("UPDATE budget_opgave SET laast = 0 WHERE id = " + kOpgave);
    EXPECT_TRUE(skaerm->close());
    EXPECT_GT(Count(tastede), foer);
}

// The Næste buttons keep the chosen column within the entries of the list.
TEST_F(FRaabalanceTest, TheColumnSteppingStopsAtTheLastEntryOfTheList)
{
    TfrmRaabalance *s = Aabn();
    TKOVObjectList *kolonner = s->GetKolonneListe();
    ASSERT_NE(kolonner, nullptr);
    // A list of three entries, as a server may send.
    while (kolonner->Count() > 3) {
        TKOVForretningsKlasse *sidste = kolonner->Objects(kolonner->Count() - 1);
        kolonner->Delete(kolonner->Count() - 1);
        TKOVForretningsKlasse::Free(sidste);
    }
    s->OpbygKolonner(TfrmBudgetKontrolSuper::fResultat);
    s->valgtKolonneResultat = 1;
    for (int trin = 0; trin < 6; ++trin)
        s->NavKolonne(TfrmBudgetKontrolSuper::fResultat, 1);
    EXPECT_EQ(s->valgtKolonneResultat, 3);
    EXPECT_FALSE(s->btnNavNaeste->isEnabled());
    s->valgtKolonneBalance = 1;
    for (int trin = 0; trin < 12; ++trin)
        s->NavKolonne(TfrmBudgetKontrolSuper::fBalance, 1);
    EXPECT_EQ(s->valgtKolonneBalance, 5) << "primo/ultimo of the third entry";
}

TEST_F(FRaabalanceTest, ANameAccountIsChosenInAnyColumnAndLeadsToBalanceOnlyFromARawBalanceColumn)
{
    // 6410 00 takes 6410 01 in the budget column (2) and in the raw-balance column (4).
    Execute("INSERT INTO budget_opf_kontokilde (opgave_id, konto, kolonne_nr, kilde) SELECT id, 641000, 2, 641001 FROM "
            "budget_opgave WHERE id = "
        + kOpgave);
    TfrmRaabalance *s = Aabn();
    s->VaelgFilter(s->rbVisAlle);
    s->pagecntrlBudget->setCurrentWidget(s->tabFinansiering);
    Vent();
    TQ27TreeGrid *grid = s->gridFinansiering;
    grid->ExpandAll();
    grid->OpdaterVisning();
    const int i = LinieIndeks(grid, 6410, 0);
    ASSERT_GE(i, 0);
    grid->setFocus();
    struct TCase
    {
        int Kolonne;
        bool GaaTil; // menu and popup
        bool PopupVaelg;
    };
    for (const TCase c : {TCase{2, false, false}, TCase{4, false, true}}) {
        SCOPED_TRACE(c.Kolonne);
        grid->FocusCell(c.Kolonne + 2, grid->FixedRows() + LinieIndeks(grid, 6410, 0), true);
        emit s->mniFunktioner->aboutToShow();
        EXPECT_TRUE(s->mniVaelgNavnekonto->isEnabled());
        EXPECT_EQ(s->mniGaaTilBalance->isEnabled(), c.GaaTil);
        emit s->pmKontrol->aboutToShow();
        EXPECT_EQ(s->pmiVaelgNavnekonto->isEnabled(), c.PopupVaelg);
    }
    EXPECT_EQ(s->mniVaelgNavnekonto->objectName(), QStringLiteral("mniVlgAnlgsaktivkonto1"));

    // Chosen in the raw-balance column, the line's own account is kept as that column's source, and from
    // there "Gå til Balance" opens.
    I<TfrmVaelgNavnekonto>([](TfrmVaelgNavnekonto *D) {
        Vent();
        D->btnVaelgClick();
    });
    s->mniVaelgNavnekonto->trigger();
    Vent();
    FVenter.reset();
    EXPECT_EQ(Count("SELECT kilde FROM budget_opf_kontokilde WHERE kolonne_nr = 4 AND konto = 641000"), 641000);
    grid->FocusCell(6, grid->FixedRows() + LinieIndeks(grid, 6410, 0), true);
    emit s->mniFunktioner->aboutToShow();
    EXPECT_TRUE(s->mniGaaTilBalance->isEnabled());
}

} // namespace FRaabalanceTest
