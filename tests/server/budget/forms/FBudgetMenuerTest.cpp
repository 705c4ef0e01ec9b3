// The budget screen's menus and commands against the stand-in, as DEMO on Østergård: which items the rules
// enable where, the deletes of property calculations and production corrections (every refused line's
// reason shown), automatic calculation and the recalculations, the dialogs of the menus (each opened at the
// screen's line and column) and the views.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27Button.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Label.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetIBeta.h"
#include "modules/budget/forms/kopier/FBudgetIndlaesAndenEjendom.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrolSuper.h"
#include "modules/budget/forms/opsaetning/FVaelgNavnekonto.h"
#include "modules/budget/forms/udskrifter/FUdskrivBudgetDialog.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/forms/FMainForm.h"
#include "server/budget/forms/BudgetSkaermFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace FBudgetMenuerTest {

using StandinTest::BudgetSkaermTest;

// The task of the demo property's budget column.
const std::string kOpgave = "(SELECT id FROM budget_opgave WHERE system_nummer = 5001 AND alternativ_nr = 1)";

// The printout order stands in as the service the printouts' screens offer: each order is recorded.
QStringList Bestillinger;

// Records one order as a line of text and returns false, ignoring the widget. The three flags are
// written as 0 or 1, so number 700 with cash off, expected off and internal on becomes "Aabn 700 0
// 0 1". The tests compare against that exact form, so a change of order or spacing here must be
// followed there.
bool BestilIAttrap(QWidget *, int Nr, bool Kasse, bool Forventet, bool Intern)
{
    Bestillinger << QStringLiteral("Aabn %1 %2 %3 %4").arg(Nr).arg(Kasse).arg(Forventet).arg(Intern);
    return false;
}

// The transport to the stand-in, except that the second delete of production corrections finds the task
// locked by another user.
class TLaasVedAndetKald : public TJson_Controller
{
public:
    // The callback gets true to lock the task and false to release it. The class knows nothing of
    // how that is done, so the test decides which row is locked and for whom.
    explicit TLaasVedAndetKald(std::function<void(bool Laas)> Laas)
        : FLaas(std::move(Laas))
    { }
    int Kald = 0;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        // The order of the two conditions matters: through the short circuit Kald rises only for
        // requests that name the delete of corrections. Everything else, listings included, passes
        // straight through and leaves the count alone.
        if (!RequestText.contains(QStringLiteral("\"deleteAlleDBKorrektioner\"")) || ++Kald != 2)
            return TJson_Controller::DoSend(RequestText);
        FLaas(true);
        // The guard releases the lock after the request has been answered, also if DoSend throws.
        // The third delete therefore meets an unlocked task again, and only the second one is
        // refused.
        const auto laasOp = qScopeGuard([this] { FLaas(false); });
        return TJson_Controller::DoSend(RequestText);
    }

private:
    std::function<void(bool)> FLaas;
};

// The fixture owns one screen at a time. A test opens it with Aabn, places the cursor with Til,
// brings the menus up to date with Regler and arms NaesteDialog before it triggers anything that
// opens a dialog.
class FBudgetMenuerTest : public BudgetSkaermTest
{
protected:
    void TearDown() override
    {
        // The screen goes before the base fixture is torn down. Left to the member's own
        // destruction it would outlive TearDown and be destroyed when what it works on has already
        // been taken down.
        FSkaerm.reset();
        BudgetSkaermTest::TearDown();
    }

    // May be called several times in one test, each time giving a newly built screen. The fixture
    // keeps the ownership, so a pointer from an earlier call is dead after the next one.
    TfrmBudget *Aabn()
    {
        // The old screen is destroyed first. Without this line make_unique would build the new
        // screen while the old one still lived, and the assignment would remove the old one only
        // afterwards.
        FSkaerm.reset();
        // The user must be set before the screen is built, because settings such as the start
        // message are read for DEMO while the screen opens.
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSkaerm = std::make_unique<TfrmBudget>();
        FSkaerm->resize(1280, 800);
        FSkaerm->show();
        // Qt matches a window's shortcuts only while that window is active, and many tests here
        // press F7, F9, F11 and the like.
        QApplication::setActiveWindow(FSkaerm.get());
        Vent();
        return FSkaerm.get();
    }

    // The tab shown, the line of the account (or the production branch) current in that grid column.
    void Til(TfrmBudget::TFane Fane, int Konto, int GridKolonne)
    {
        // The tab is changed first, since the grid's lines and the meaning of Konto depend on it.
        FSkaerm->pagecntrlBudget->setCurrentIndex(Fane);
        Vent();
        TQ27TreeGrid *grid = FSkaerm->faneGrid(Fane);
        // The lines are unfolded before the row is looked up. Unfolding afterwards would move the
        // rows and make the number found point at another line.
        for (int runde = 0; runde < 6; ++runde)
            grid->ExpandAll();
        grid->OpdaterVisning();
        // With Konto 0 the row stays at the first one below the fixed heading rows, which is how
        // the tests ask for a tab's first line without naming an account.
        int raekke = grid->FixedRows();
        if (Konto > 0) {
            // On Produktion the number is a branch and is looked up as it stands. On the other
            // tabs it is six digits, split into account and sub-account: 211000 gives 2110 and 0,
            // and 965000 gives 9650 and 0.
            raekke = Fane == TfrmBudget::fProduktion ? GrenRaekke(grid, Konto) : Raekke(grid, Konto / 100, Konto % 100);
            // A failed ASSERT leaves only this helper. The test is marked as failed, but the
            // caller goes on with its next line and the cursor where it was.
            ASSERT_GE(raekke, 0) << "the tab lists " << Konto;
        }
        grid->setFocus();
        // GridKolonne counts the grid's own columns, not the screen's. This year's budget task is
        // grid column 4 on Resultat, while last year is column 3 there but column 2 on Produktion.
        grid->FocusCell(GridKolonne, raekke, true);
        Vent();
    }

    // Every rule as the menus run them when they open.
    void Regler()
    {
        // The handlers are called directly, so no menu has to be popped up. They work on the
        // current tab and cell, which is why Regler must run again after each Til and after a
        // line's properties are changed.
        FSkaerm->mniRedigerClick();
        FSkaerm->mniKopierClick();
        FSkaerm->mniFunktionerClick();
        FSkaerm->pmBudgetPopup();
    }

    // Finds a menu item by its object name anywhere below the screen. The result can be null, and
    // the caller has to check it before use.
    QAction *Punkt(const char *Navn) const
    {
        QAction *punkt = FSkaerm->findChild<QAction *>(QString::fromLatin1(Navn));
        // EXPECT and not ASSERT, because googletest allows its fatal checks only in functions that
        // return void.
        EXPECT_NE(punkt, nullptr) << Navn;
        return punkt;
    }

    // Counts how often the text occurs in the whole log so far, not since the last action. Tests
    // of operations that opening the screen also uses must take a count beforehand and compare
    // with that. A name that begins another operation's name would count both.
    qsizetype Kaldt(const char *Operation) const { return FServer->Log().count(QString::fromLatin1(Operation)); }

    qint64 EgenKalkule(int Gren) const
    {
        return Count("SELECT count(*) FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = "
            + std::to_string(Gren));
    }

    // Runs Trin in the first modal dialog that shows from now on; Dialog() then gives its class and title.
    void NaesteDialog(std::function<void(QDialog *)> Trin = {})
    {
        // The string is shared between the callback and the fixture, because the dialog shows long
        // after this function has returned.
        auto dialog = std::make_shared<QString>();
        // Class and title are noted before Trin runs, since Trin may press a button that closes
        // the dialog. The two are joined by a bar, as in "TfrmBudgetIBeta|Besked".
        I<QDialog>([dialog, Trin](QDialog *D) {
            *dialog = QString::fromLatin1(D->metaObject()->className()) + QLatin1Char('|') + D->windowTitle();
            // Calling an empty std::function throws, and most callers give no step.
            if (Trin)
                Trin(D);
        });
        // Each call starts with a fresh, null string. Dialog() therefore stays null until a new
        // dialog has really shown, and a title from an earlier step cannot pass for this one.
        FDialog = dialog;
    }
    QString Dialog() const { return FDialog ? *FDialog : QString(); }

    std::unique_ptr<TfrmBudget> FSkaerm;
    std::shared_ptr<QString> FDialog;
};

TEST_F(FBudgetMenuerTest, TheMenusHoldEveryItemWithItsCaptionAndShortcut)
{
    TfrmBudget *s = Aabn();
    struct TRaekke
    {
        const char *Navn;
        const char *Caption;
        // An empty key sequence is checked as well: a row with {} says that the item must have no
        // shortcut.
        QKeySequence Genvej;
    };
    // The captions include the ampersands of the access keys. The popup's items have no shortcut
    // even where the main menu's twin has one, as pmiEnhedskalkuleLand beside mniEnhedskalkule
    // with Ctrl+L. Two enabled actions with one key in the same window are ambiguous to Qt, and
    // neither would be triggered.
    const TRaekke raekker[] = {
        {"mniSletUdvalgtKalkule", "Udvalgte kalkuler", {}},
        {"mniSletKolonnensKalkuler", "Alle kalkuler", {}},
        {"mniSletUdvalgteKorrektioner", "Udvalgte korrektioner", {}},
        {"mniSletKolonneKorrektioner", "Alle korrektioner", {}},
        {"mniKopierBudgetopgave", "Budgetopgave...", {}},
        {"mniKopierBudgetopgavetilandenejendom", "Budgetopgave til anden ejendom...", {}},
        {"mniHentUltimoTilPrimo", "&Hent sidste års ultimo til primo", {}},
        {"mniKopikasseregistrering", "&Kasseregistrering...", {}},
        {"mniUdvalgtekontokoblinger", "Udvalgt kontokobling", {}},
        {"mniOpfriskSammenhaeng", "Opfrisk sammenhæng mellem faner", QKeySequence(Qt::Key_F11)},
        {"mniBeregnAutomatisk", "Beregn automatisk", {}},
        {"mniBeregn", "Beregn", QKeySequence(Qt::CTRL | Qt::Key_F11)},
        {"mniForrigeKonto", "&Forrige konto", QKeySequence(Qt::Key_F7)},
        {"mniNaesteKonto", "&Næste konto", QKeySequence(Qt::Key_F8)},
        {"mniIndstudvalgtekontokoblinger", "Indsæt udvalgt kontokobling", {}},
        {"mniVisallevisanvendte", "Vis &alle / Vis anvendte", QKeySequence(Qt::Key_F9)},
        {"mniUdfoldlinieSammenfoldlinie", "&Udfold linie/ Sammenfold linie", QKeySequence(Qt::CTRL | Qt::Key_F9)},
        {"mniUdfoldSammenfoldallelinier", "U&dfold alle linier/ Sammenfold alle linier",
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)},
        {"mniVisNavnekonto", "Vis &Anlægsaktiv konto", {}},
        {"mniOpsaetning", "K&olonne opsætning...", {}},
        {"mniBudgetopgaver", "&Budgetopgaver...", {}},
        {"mniRegnskabsopgaver", "Regnskabsopgaver...", {}},
        {"Produktionsgrene1", "&Produktionsgrene...", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"Alternativer1", "Alternativ...", {}},
        {"Steder1", "Steder...", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mniKontoplan", "&Kontoplan...", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"mniKontokoblinger", "Landsko&ntokoblinger...", {}},
        {"mniEnhedskalkule", "&Landskalkule...", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"mniEjendomskalkule", "&Ejendomskalkule...", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"mniIndlaesFagkalkule", "Indlæs &fagkalkule...", {}},
        {"mnIndlsbudgetfraandenejd", "Indlæs budget fra anden ejd...", {}},
        {"mniAfstem", "Afstem &Intern Omsætning", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"mniVaelgNavnekonto", "Vælg &Anlægsaktiv konto...", {}},
        {"mniGaaTilBalance", "Gå til Balance", {}},
        {"pmiProduktionsgren", "Produktions&grene...", {}},
        {"pmiEnhedskalkuleLand", "&Landskalkule...", {}},
        {"pmiEnhedskalkuleEjendom", "&Ejendomskalkule...", {}},
        {"pmiSletUdvalgtejendomskalkule", "Udvalgte kalkuler", {}},
        {"pmiSletkorrektioner", "Udvalgte korrektioner", {}},
        {"pmiVisnavnekonto", "Vis &Anlægsaktiv konto...", {}},
        {"pmiGaaTilBalance", "Gå til Balance", {}},
        {"pmiVlgAnlgsaktivkonto1", "Vælg Anlægsaktiv konto...", {}},
    };
    for (const TRaekke &r : raekker) {
        QAction *punkt = Punkt(r.Navn);
        // The missing item has already been reported by Punkt, so the loop goes on and one run
        // shows every row that is wrong.
        if (!punkt)
            continue;
        // The captions contain æ, ø and å and must be read as UTF-8, whereas the object names are
        // plain ASCII.
        EXPECT_EQ(punkt->text(), QString::fromUtf8(r.Caption)) << r.Navn;
        EXPECT_EQ(punkt->shortcut(), r.Genvej) << r.Navn;
    }
    // The three menus merge into the main window's by their group indexes.
    EXPECT_EQ(s->mniRediger->property("GroupIndex").toInt(), 1);
    // A property that is not there reads as 0, so a forgotten group index fails here just as a
    // wrong one does.
    EXPECT_EQ(s->mniVis->property("GroupIndex").toInt(), 2);
    EXPECT_EQ(s->mniFunktioner->property("GroupIndex").toInt(), 3);
    EXPECT_TRUE(s->mniBeregnAutomatisk->isCheckable());
    EXPECT_TRUE(s->mniVisOpstillingA->isChecked());
    EXPECT_FALSE(s->mniVisOpstillingB->isChecked());
    // Pictures of the menus are taken only when the environment variable is set. Its value is the
    // start of the file names: "ud/menu" gives "ud/menu-" followed by the menu's object name and
    // ".png". An ordinary run skips the block.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty()) {
        for (QMenu *menu : {s->mniRediger, s->mniVis, s->mniFunktioner, s->pmBudget}) {
            menu->popup(s->mapToGlobal(QPoint(40, 40)));
            Vent();
            menu->grab().save(sti + QLatin1Char('-') + menu->objectName() + QStringLiteral(".png"));
            menu->hide();
        }
    }
}

// The rules by tab and cell: screen column 1 is last year's accounts, screen column 2 this year's budget task.
TEST_F(FBudgetMenuerTest, TheRulesEnableTheItemsByTabColumnAndLine)
{
    Aabn();
    struct TRaekke
    {
        TfrmBudget::TFane Fane;
        int Konto;
        int GridKolonne;
        const char *Punkt;
        bool Aktiv;
    };
    // Every row places the cursor and runs the rules anew, so rows can be added, moved or removed
    // without regard to their neighbours. The same cell returns in many rows because each row
    // checks one item.
    const TRaekke raekker[] = {
        // Resultat, the budget column: the deletes, the cash-book copy, the dialogs of the account tabs.
        {TfrmBudget::fResultat, 211000, 4, "mniSlet", true},
        {TfrmBudget::fResultat, 211000, 4, "mniSletUdvalgteKorrektioner", true},
        {TfrmBudget::fResultat, 211000, 4, "mniSletKolonneKorrektioner", true},
        {TfrmBudget::fResultat, 211000, 4, "mniKopikasseregistrering", true},
        {TfrmBudget::fResultat, 211000, 4, "mniKopierBudgetopgave", true},
        {TfrmBudget::fResultat, 211000, 4, "mniKopierBudgetopgavetilandenejendom", true},
        {TfrmBudget::fResultat, 211000, 4, "mniKontoplan", true},
        {TfrmBudget::fResultat, 211000, 4, "mniAfstem", true},
        {TfrmBudget::fResultat, 211000, 4, "mniOpfriskSammenhaeng", true},
        {TfrmBudget::fResultat, 211000, 4, "pmiSlet", true},
        {TfrmBudget::fResultat, 211000, 4, "pmiSletkorrektioner", true},
        {TfrmBudget::fResultat, 211000, 4, "Produktionsgrene1", false},
        {TfrmBudget::fResultat, 211000, 4, "mniHentUltimoTilPrimo", false},
        {TfrmBudget::fResultat, 211000, 4, "mniEnhedskalkule", false},
        // Last year's accounts are no budget column; the account column belongs to none.
        {TfrmBudget::fResultat, 211000, 3, "mniSlet", false},
        {TfrmBudget::fResultat, 211000, 3, "mniSletKolonneKorrektioner", false},
        {TfrmBudget::fResultat, 211000, 3, "mniKopierBudgetopgave", false},
        {TfrmBudget::fResultat, 211000, 0, "pmiSlet", false},
        // Produktion on a branch with a property calculation, in the budget column's DB.
        {TfrmBudget::fProduktion, 110, 4, "mniSlet", true},
        {TfrmBudget::fProduktion, 110, 4, "mniSletUdvalgtKalkule", true},
        {TfrmBudget::fProduktion, 110, 4, "mniSletKolonnensKalkuler", true},
        {TfrmBudget::fProduktion, 110, 4, "mniEnhedskalkule", true},
        {TfrmBudget::fProduktion, 110, 4, "pmiEnhedskalkuleLand", true},
        {TfrmBudget::fProduktion, 110, 4, "pmiSletUdvalgtejendomskalkule", true},
        {TfrmBudget::fProduktion, 110, 4, "Produktionsgrene1", true},
        {TfrmBudget::fProduktion, 110, 4, "pmiProduktionsgren", true},
        {TfrmBudget::fProduktion, 110, 4, "mniKontoplan", false},
        {TfrmBudget::fProduktion, 110, 4, "mniAfstem", false},
        // ... and in last year's column: no delete, no calculation of the property's.
        {TfrmBudget::fProduktion, 110, 2, "mniSlet", false},
        {TfrmBudget::fProduktion, 110, 2, "mniSletUdvalgtKalkule", false},
        // Balance: last year's closing to the opening; the cash-book copy is not offered.
        {TfrmBudget::fBalance, 0, 4, "mniHentUltimoTilPrimo", true},
        {TfrmBudget::fBalance, 0, 4, "mniKontoplan", true},
        {TfrmBudget::fBalance, 0, 4, "mniAfstem", false},
        {TfrmBudget::fBalance, 0, 4, "mniSletUdvalgtKalkule", false},
        // Egenkapital is read-only; "&Slet" stays open for the monthly frame's own delete.
        {TfrmBudget::fEgenkapital, 0, 2, "mniSlet", true},
        {TfrmBudget::fEgenkapital, 0, 2, "mniSletKolonneKorrektioner", false},
        {TfrmBudget::fEgenkapital, 0, 2, "pmiSlet", false},
        {TfrmBudget::fEgenkapital, 0, 2, "mniKontoplan", true},
        // Inv. Finansiering: the account-source items want an investment line.
        {TfrmBudget::fFinansiering, 0, 4, "mniVisNavnekonto", true},
        {TfrmBudget::fFinansiering, 0, 4, "mniAfstem", true},
        {TfrmBudget::fFinansiering, 0, 4, "mniGaaTilBalance", false},
    };
    for (const TRaekke &r : raekker) {
        // Several items are the same in both menus, so a change of a rule usually touches a pair
        // of rows, one with an mni name and one with a pmi name.
        Til(r.Fane, r.Konto, r.GridKolonne);
        Regler();
        QAction *punkt = Punkt(r.Punkt);
        ASSERT_NE(punkt, nullptr);
        // The message names tab, column and item, since the line number of the failure is the same
        // for every row of the table.
        EXPECT_EQ(punkt->isEnabled(), r.Aktiv) << "tab " << r.Fane << " column " << r.GridKolonne << ": " << r.Punkt;
    }

    // The calculation deletes show on Produktion only; the ultimo copy on Balance, the cash-book copy beside it
    // on Resultat and Inv. Finansiering.
    Til(TfrmBudget::fBalance, 0, 4);
    // The table's last row left the rules on Inv. Finansiering, so they are run again for Balance.
    // Visibility is separate from enabling in Qt: an item can be disabled and still shown, and the
    // checks below are about its being shown at all.
    Regler();
    EXPECT_FALSE(FSkaerm->mniSletUdvalgtKalkule->isVisible());
    EXPECT_TRUE(FSkaerm->mniHentUltimoTilPrimo->isVisible());
    EXPECT_FALSE(FSkaerm->mniKopikasseregistrering->isVisible());
    Til(TfrmBudget::fProduktion, 110, 4);
    Regler();
    EXPECT_TRUE(FSkaerm->mniSletUdvalgtKalkule->isVisible());
    EXPECT_TRUE(FSkaerm->pmiSletUdvalgtejendomskalkule->isVisible());

    // A copy to another property is for the user types 10, 12, 20 and 21.
    FSystem->SetaktuelBrugertype(30);
    // The user type is changed while the screen is open, and running the copy menu's handler again
    // is what makes the item follow it. Type 30 is outside the four that may copy.
    FSkaerm->mniKopierClick();
    EXPECT_FALSE(FSkaerm->mniKopierBudgetopgavetilandenejendom->isEnabled());
}

// The production printout and the copy from another property open their dialogs with the screen's state.
TEST_F(FBudgetMenuerTest, TheProductionPrintoutAndTheCopyFromAnotherPropertyFollowTheScreen)
{
    Aabn();
    // The production printout's dialog offers the current branch where the column has its calculation;
    // in last year's column it has the column alone.
    for (const auto &[gridKolonne, aktuel] : {std::pair{4, true}, std::pair{2, false}}) {
        SCOPED_TRACE(gridKolonne);
        // Grid column 4 is this year's budget, where branch 110 has a calculation of its own.
        // Column 2 is last year's.
        Til(TfrmBudget::fProduktion, 110, gridKolonne);
        // Starts as the opposite of what is expected, so a dialog that never shows cannot pass the
        // check by luck.
        bool aktuelMulig = !aktuel;
        NaesteDialog([&aktuelMulig](QDialog *D) {
            aktuelMulig = static_cast<TfrmUdskrivBudgetDialog *>(D)->rbAktuel->isEnabled();
        });
        FSkaerm->mniVisUdskrift2Click();
        Vent();
        EXPECT_EQ(Dialog(), QStringLiteral("TfrmUdskrivBudgetDialog|Udskriftsdialog - Budget"));
        EXPECT_EQ(aktuelMulig, aktuel);
    }

    // "Indlæs budget fra anden ejd..." is offered while another property's copy awaits this one; closed
    // without reading in, the copy still waits.
    EXPECT_FALSE(FSkaerm->mnIndlsbudgetfraandenejd->isEnabled());
    // The waiting copy is written straight to the table: from property 5003 to the demo property
    // 5001, with the newest task of 5003 as its content.
    Execute("INSERT INTO budget_kopi_anden_ejendom (system_nummer, til_system_nummer, opgave_ids) VALUES (5003, "
            "5001, (SELECT max(id) FROM budget_opgave WHERE system_nummer = 5003))");
    // The row was added behind the open screen's back, so the screen is built again and reads it
    // on the way up.
    Aabn();
    ASSERT_TRUE(FSkaerm->mnIndlsbudgetfraandenejd->isEnabled());
    NaesteDialog();
    FSkaerm->mnIndlsbudgetfraandenejd->trigger();
    Vent();
    EXPECT_EQ(Dialog(), QString::fromUtf8("TfrmBudgetIndlaesAndenEjendom|Budgetter til indlæsning"));
    EXPECT_TRUE(FSkaerm->mnIndlsbudgetfraandenejd->isEnabled());
}

// The start message shows while the setting asks for it. Ticked off, the screen offers "Vis besked ved budget
// start", which asks for it again.
TEST_F(FBudgetMenuerTest, TheStartMessageShowsUntilTickedOffAndTheMenuAsksForItAgain)
{
    // Reads the stored setting, not the screen's state, so the test sees what the next start will
    // go by. "-1" asks for the message and "0" leaves it out.
    const auto indstilling = [this] {
        QString gemt;
        FSystem->stamoplysningerFacade()->readStringLConfig(
            QStringLiteral("DEMO"), QStringLiteral("BUDGET_ADVARSEL_VIS"), gemt);
        return gemt.trimmed();
    };
    // The demo data switch the message off for DEMO; here it is asked for.
    FSystem->stamoplysningerFacade()->writeStringLConfig(
        QStringLiteral("DEMO"), QStringLiteral("BUDGET_ADVARSEL_VIS"), QStringLiteral("-1"));
    // The round without the tick must come first. It leaves the setting at "-1", so the message
    // shows again in the second round, where the tick stores "0" and would keep any further round
    // from getting a dialog.
    for (const bool afkrydset : {false, true}) {
        SCOPED_TRACE(afkrydset);
        // Armed before Aabn, because the message shows while the screen is being opened.
        NaesteDialog([afkrydset](QDialog *D) {
            auto *besked = static_cast<TfrmBudgetIBeta *>(D);
            besked->cbVisIkkeIgen->setChecked(afkrydset);
            besked->btnOK->click();
        });
        Aabn();
        EXPECT_EQ(Dialog(), QStringLiteral("TfrmBudgetIBeta|Besked"));
        // The flag runs opposite to its name's first impression: it is false while the message is
        // still wanted and true once it has been ticked off.
        EXPECT_EQ(FSkaerm->beskedVedStart, afkrydset);
        EXPECT_EQ(indstilling(), afkrydset ? QStringLiteral("0") : QStringLiteral("-1"));
    }
    // The menu item must put the stored setting back at once, without the message being shown or
    // the screen opened again.
    FSkaerm->mniVisBeskedVedBudgetStart->trigger();
    EXPECT_FALSE(FSkaerm->beskedVedStart);
    EXPECT_EQ(indstilling(), QStringLiteral("-1"));

    // Puts the demo data's own value back, which also sets the stage for the last check.
    FSystem->stamoplysningerFacade()->writeStringLConfig(
        QStringLiteral("DEMO"), QStringLiteral("BUDGET_ADVARSEL_VIS"), QStringLiteral("0"));
    // Arming clears the title left by the second round. Had a message shown, its class and title
    // would stand here, so a null string proves that none did.
    NaesteDialog();
    Aabn();
    EXPECT_EQ(Dialog(), QString());
}

TEST_F(FBudgetMenuerTest, ChosenCalculationsAreDeletedAfterBothQuestionsAndNoSendsNothing)
{
    Aabn();
    // Without exactly one calculation at the start, the count of 0 further down would prove
    // nothing.
    ASSERT_EQ(EgenKalkule(110), 1);
    Til(TfrmBudget::fProduktion, 110, 4);
    Regler();
    ASSERT_TRUE(FSkaerm->mniSletUdvalgtKalkule->isEnabled());

    // FSvar is the answer given to every message box from here on. With No the screen's own
    // question is the only one asked, and the server never hears of the delete.
    FSvar = KOVMessageBox::IDNO;
    FSkaerm->mniSletUdvalgtKalkule->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder.at(0), QStringLiteral("Vil du slette ejendomskalkulerne af de markerede linier?"));
    EXPECT_EQ(FTitler.at(0), QStringLiteral("Advarsel"));
    EXPECT_EQ(Kaldt("deleteKalkuleDB"), 0);
    // The marking of the lines must be taken away after a No as well as after a Yes, so that it
    // does not linger into the next command.
    EXPECT_FALSE(FSkaerm->gridProduktion->MarkeringAktiv());

    // Yes to the screen's question and to the server's: the calculation is gone and the line says so.
    FSvar = KOVMessageBox::IDYES;
    // The popup's item is used this time, so both ways into the delete are covered. One message is
    // left from the No above, and the two questions now make three.
    FSkaerm->pmiSletUdvalgtejendomskalkule->trigger();
    EXPECT_EQ(FBeskeder.size(), 3) << FBeskeder.join(QLatin1Char('|')).toStdString();
    // One line costs two calls: the first comes back with the server's question, and the second is
    // sent after the Yes.
    EXPECT_EQ(Kaldt("deleteKalkuleDB"), 2);
    EXPECT_EQ(EgenKalkule(110), 0);
    EXPECT_FALSE(FSkaerm->gridProduktion->MarkeringAktiv());
    // The cursor is placed again, because the line must be read from the listing made after the
    // delete. The property asked for belongs to screen column 2, this year's budget.
    Til(TfrmBudget::fProduktion, 110, 4);
    EXPECT_FALSE(
        FSkaerm->gridProduktion->GetCurrentObject()->GetPropertyByName(QStringLiteral("isEjdKalkulekol2")).toBool());
}

TEST_F(FBudgetMenuerTest, RejectingTheServersQuestionOnAllCalculationsStopsTheWalk)
{
    // Two branches with calculations of their own: the first question answered No ends the walk.
    Execute("INSERT INTO budget_kalkule (system_nummer, alternativ_nr, sted_nr, produktionsgren, periode_fra, "
            "periode_til, navn) SELECT system_nummer, alternativ_nr, sted_nr, 120, periode_fra, periode_til, navn "
            "FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = 110");
    Aabn();
    Til(TfrmBudget::fProduktion, 110, 4);
    int svar = 0;
    // The fixed answer in FSvar will not do here, since the two questions need different answers:
    // the screen's gets Yes, the server's gets No. The hook also has to note the texts itself.
    SetMessageBoxHook([&](const TKOVMessageBoxRequest &Request) {
        FBeskeder.append(Request.Text);
        return ++svar == 1 ? KOVMessageBox::IDYES : KOVMessageBox::IDNO;
    });
    FSkaerm->mniSletKolonnensKalkuler->trigger();
    EXPECT_EQ(FBeskeder.size(), 2);
    // A second call would mean either that the refused line was sent again or that the walk went
    // on to the other branch. Both calculations must still be there.
    EXPECT_EQ(Kaldt("deleteKalkuleDB"), 1) << "no further line is sent";
    EXPECT_EQ(EgenKalkule(110), 1);
    EXPECT_EQ(EgenKalkule(120), 1);
}

TEST_F(FBudgetMenuerTest, ProductionCorrectionsAreDeletedAndEveryRefusedLineShowsItsReason)
{
    // Branch 120 gets a copy of the calculation of 110, so that the walk over the whole column has
    // a further line after the first.
    Execute("INSERT INTO budget_kalkule (system_nummer, alternativ_nr, sted_nr, produktionsgren, periode_fra, "
            "periode_til, navn) SELECT system_nummer, alternativ_nr, sted_nr, 120, periode_fra, periode_til, navn "
            "FROM budget_kalkule WHERE system_nummer = 5001 AND produktionsgren = 110");
    // Counts only the corrections on the demo property's own task, so those of other tasks do not
    // disturb the result.
    const auto korrektion = [this](int Gren) {
        return Count("SELECT count(*) FROM budget_db_korrektion WHERE produktionsgren = " + std::to_string(Gren)
            + " AND opgave_id = " + kOpgave);
    };
    // Inserting with replace lets the test correct the same branch again, whether or not a row is
    // there. The amount is in øre: 1234500 is 12345 kroner.
    const auto korriger = [this](int Gren) {
        Execute("INSERT OR REPLACE INTO budget_db_korrektion (opgave_id, produktionsgren, db_oere) VALUES (" + kOpgave
            + ", " + std::to_string(Gren) + ", 1234500)");
    };
    // Both branches are corrected before the screen opens, so its first listing already contains
    // the corrections.
    korriger(110);
    korriger(120);
    TfrmBudget *s = Aabn();
    Til(TfrmBudget::fProduktion, 110, 4);
    Regler();
    ASSERT_TRUE(s->mniSletUdvalgteKorrektioner->isEnabled());
    s->mniSletUdvalgteKorrektioner->trigger();
    // Only the screen's question is asked. Unlike the delete of calculations, this one brings no
    // second question from the server.
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder.at(0), QStringLiteral("Vil du slette korrektionerne af produktionen?"));
    EXPECT_EQ(korrektion(110), 0);
    EXPECT_EQ(korrektion(120), 1) << "only the chosen line's block";

    // Another user locks the task while the second line is deleted: the first line's corrections go, the
    // second's refusal is shown after the refresh.
    korriger(110);
    TLaasVedAndetKald transport([this](bool Laas) {
        Execute(std::string("UPDATE budget_opgave SET laast = ") + (Laas ? "1" : "0")
            + ", laast_af = 'ANDEN' WHERE id = " + kOpgave);
    });
    TJson_Controller::SetCurrent(&transport);
    // The guard is declared after the transport and therefore runs before the transport is
    // destroyed. The current controller never points at a dead object, not even when an ASSERT
    // ends the test early.
    const auto tilbage = qScopeGuard([] { TJson_Controller::SetCurrent(nullptr); });
    s->mniSletKolonneKorrektioner->trigger();
    // 110, 120 and the seed's 20 have calculations of their own; the walk goes on after 120's refusal.
    EXPECT_EQ(transport.Kald, 3);
    // The first line's delete is kept although the second was refused: each line stands for
    // itself, and nothing is rolled back.
    EXPECT_EQ(korrektion(110), 0);
    EXPECT_EQ(korrektion(120), 1);
    // The panel is read after the column has been listed again, so the refusal must survive the
    // refresh and not be wiped by it.
    EXPECT_TRUE(PanelTekst(s->fmErrorPanel).contains(QString::fromUtf8("låst")))
        << PanelTekst(s->fmErrorPanel).toStdString();
}

TEST_F(FBudgetMenuerTest, AutomaticCalculationSwitchesAtTheServerAndBeregnShowsWhenItIsOff)
{
    TfrmBudget *s = Aabn();
    const int systemNummer = FSystem->aktueltMedlemSystemNummer();
    // The starting state is asked for and not taken for granted, so the test holds whichever way
    // the demo data have it.
    const bool foer = Facade()->isAutomatiskBeregningAktiveret(systemNummer);
    EXPECT_EQ(s->mniBeregnAutomatisk->isChecked(), foer);
    // Two rounds switch the setting over and back again, which covers both directions and leaves
    // the server as it was found.
    for (int gang = 0; gang < 2; ++gang) {
        s->mniBeregnAutomatisk->trigger();
        const bool nu = s->mniBeregnAutomatisk->isChecked();
        // In the first round the state must differ from foer. In the second it must differ from
        // !foer, which is the same as being back at foer.
        EXPECT_NE(nu, gang == 0 ? foer : !foer);
        EXPECT_EQ(Facade()->isAutomatiskBeregningAktiveret(systemNummer), nu);
        // isVisibleTo asks whether the button would show if the screen did, so the answer does not
        // depend on the window itself being on display.
        EXPECT_EQ(s->btnBeregn->isVisibleTo(s), !nu);
        EXPECT_EQ(s->btnBeregn->isEnabled(), !nu);
    }

    // "Beregn" and "Opfrisk sammenhæng mellem faner" recalculate at the server and list the tab again.
    const qsizetype lister = Kaldt("listResultatBudget");
    // Ctrl+F11 is "Beregn" and F11 alone "Opfrisk sammenhæng mellem faner". Both go to the grid,
    // as they would for a user working in it.
    QTest::keyClick(s->gridResultat, Qt::Key_F11, Qt::ControlModifier);
    QTest::keyClick(s->gridResultat, Qt::Key_F11);
    // This is the total for the whole test, so it also says that neither the opening nor the two
    // switches above recalculated through this operation. The listings are compared with a
    // starting count, because opening the screen lists too.
    EXPECT_EQ(Kaldt("genberegnRuderMedSupplerende"), 2);
    EXPECT_EQ(Kaldt("listResultatBudget"), lister + 2);
}

// A figure typed and not left, then F11: the cell edit is cancelled, the old figure shows and nothing is stored.
TEST_F(FBudgetMenuerTest, F11CancelsTheCellEditInProgress)
{
    TfrmBudget *s = Aabn();
    Til(TfrmBudget::fResultat, 211000, 4);
    TQ27TreeGrid *grid = s->gridResultat;
    const QString vist = grid->Cells(4, grid->Row()).trimmed();
    // A sum over no rows is NULL in SQL. The coalesce turns it into 0, so the comparison works
    // even where the account has no figures.
    const std::string oereSql
        = "SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE konto = 211000 AND opgave_id = " + kOpgave;
    const qint64 oere = Count(oereSql);
    QWidget *felt = grid->Editor();
    ASSERT_NE(felt, nullptr);
    // Ctrl+A marks the old figure, so that the typing replaces it and is not added to it.
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QStringLiteral("250000"));

    // The key goes to the edit field and not to the grid, as it does for a user in the middle of
    // typing. The screen's shortcut must still get it.
    QTest::keyClick(felt, Qt::Key_F11);
    Vent();
    EXPECT_EQ(Kaldt("genberegnRuderMedSupplerende"), 1);
    EXPECT_EQ(Kaldt("saveResultatBudgetLinie"), 0);
    EXPECT_EQ(Count(oereSql), oere);
    // The tab has been listed again, so the row is looked up afresh and not carried over from
    // before.
    const int raekke = Raekke(grid, 2110, 0);
    ASSERT_GE(raekke, 0);
    EXPECT_EQ(grid->Cells(4, raekke).trimmed(), vist);
    auto *editor = qobject_cast<QLineEdit *>(grid->Editor());
    ASSERT_NE(editor, nullptr);
    // The cell shows thousands separators and the edit does not: "250.000" in the grid is "250000"
    // in the field. remove changes the string it is called on, hence the copy of the constant
    // vist.
    EXPECT_EQ(editor->text().trimmed(), QString(vist).remove(QLatin1Char('.'))) << "the edit holds the old figure";
}

TEST_F(FBudgetMenuerTest, TheFunctionsOpenTheirDialogs)
{
    Aabn();
    const char *ejendomskalkule = "TfrmEnhedsKalkuleEjendom|Ejendomskalkule  110  Vinterhvede, Østergård";
    struct TRaekke
    {
        TfrmBudget::TFane Fane;
        int Konto;
        int GridKolonne;
        const char *Punkt;
        const char *Dialog;
    };
    // A row's last text is either the class alone or class and title with a bar between them.
    // Plain rows leave the title open, so a changed title breaks only the rows that are about it.
    const TRaekke raekker[] = {
        {TfrmBudget::fResultat, 211000, 4, "mniOpsaetning", "TfrmKolonneopsaetning"},
        {TfrmBudget::fResultat, 211000, 4, "mniBudgetopgaver", "TfrmBudgetOpgaver"},
        {TfrmBudget::fResultat, 211000, 4, "mniRegnskabsopgaver", "TfrmRegnskabOpgave"},
        {TfrmBudget::fResultat, 211000, 4, "mniKontoplan", "TfrmKontoplanDialog"},
        {TfrmBudget::fResultat, 211000, 4, "mniAfstem", "TfrmBudgetAfstem"},
        {TfrmBudget::fResultat, 211000, 4, "mniKopierBudgetopgave", "TfrmBudgetKopi"},
        {TfrmBudget::fResultat, 211000, 4, "mniKopierBudgetopgavetilandenejendom", "TfrmBudgetKopiAndenEjendom"},
        {TfrmBudget::fResultat, 211000, 4, "mniKopikasseregistrering", "TfrmBudgetKopiKasseregistrering"},
        {TfrmBudget::fBalance, 0, 4, "mniHentUltimoTilPrimo", "TfrmHentSidsteAarsPrimo"},
        {TfrmBudget::fProduktion, 110, 4, "Produktionsgrene1", "TfrmProdgrene"},
        {TfrmBudget::fProduktion, 110, 4, "Alternativer1", "TfrmAlternativ"},
        {TfrmBudget::fProduktion, 110, 4, "Steder1", "TfrmSteder"},
        {TfrmBudget::fProduktion, 110, 4, "mniEnhedskalkule", "TfrmEnhedsKalkuleLand"},
        // The property's calculation opens at the current branch, its title says which.
        {TfrmBudget::fProduktion, 110, 4, "mniEjendomskalkule", ejendomskalkule},
        {TfrmBudget::fProduktion, 110, 4, "pmiEnhedskalkuleEjendom", ejendomskalkule},
        {TfrmBudget::fResultat, 211000, 4, "mniKontokoblinger", "TfrmBudgetKtoKobl|Landskontokoblinger"},
    };
    for (const TRaekke &r : raekker) {
        Til(r.Fane, r.Konto, r.GridKolonne);
        FSkaerm->menuEnablinger(r.Fane);
        Regler();
        QAction *punkt = Punkt(r.Punkt);
        ASSERT_NE(punkt, nullptr);
        // Checked before the trigger, so a rule that wrongly disables the item is reported as such
        // and not as a dialog that failed to come.
        ASSERT_TRUE(punkt->isEnabled()) << r.Punkt;
        // Must come before the trigger: a modal dialog holds the calling code until it is closed,
        // so nothing after the trigger could reach it.
        NaesteDialog();
        punkt->trigger();
        Vent();
        // A row that names the title checks it too.
        const QString ventet = QString::fromUtf8(r.Dialog);
        // Without a bar in the expected text, only the part before the bar is compared:
        // "TfrmSteder" matches whatever title follows the class name.
        EXPECT_EQ(ventet.contains(QLatin1Char('|')) ? Dialog() : Dialog().section(QLatin1Char('|'), 0, 0), ventet)
            << r.Punkt;
        // A dialog left open would swallow the input meant for the next row, so each row ends by
        // making sure that none is.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << r.Punkt;
    }
}

TEST_F(FBudgetMenuerTest, TheViewsWriteTheirSettingsAndListWithoutAFullRecalculation)
{
    TfrmBudget *s = Aabn();
    // The layout and the company form are stored under the property's number, whereas the choice
    // of accounts further down is stored under the user.
    const int systemNummer = FSystem->aktueltMedlemSystemNummer();
    QString gemt;
    // The two layouts exclude each other, so ticking one must untick the other. Both ways are gone
    // through, because "0" has to be written and not merely left out.
    s->mniVisOpstillingB->trigger();
    EXPECT_EQ(s->lbOverskriftOpstilling->text(), QStringLiteral("-  Eksternt  "));
    EXPECT_TRUE(s->mniVisOpstillingB->isChecked());
    EXPECT_FALSE(s->mniVisOpstillingA->isChecked());
    FSystem->stamoplysningerFacade()->readStringConfig(
        systemNummer, QStringLiteral("BUDGET_BRUGER_OPSTILLING_B"), gemt);
    EXPECT_EQ(gemt, QStringLiteral("-1"));
    s->mniVisOpstillingA->trigger();
    EXPECT_EQ(s->lbOverskriftOpstilling->text(), QStringLiteral("-  Internt"));
    FSystem->stamoplysningerFacade()->readStringConfig(
        systemNummer, QStringLiteral("BUDGET_BRUGER_OPSTILLING_B"), gemt);
    EXPECT_EQ(gemt, QStringLiteral("0"));

    s->mniSelskab->trigger();
    EXPECT_TRUE(s->mniSelskab->isChecked());
    EXPECT_FALSE(s->mniPersonlig->isChecked());
    FSystem->stamoplysningerFacade()->readStringConfig(systemNummer, QStringLiteral("BUDGET_BRUGER_VIRKFORM"), gemt);
    EXPECT_EQ(gemt, QStringLiteral("-1"));

    // The item switches over, and the test does not assume which way. It only asks that the stored
    // number, 1 or 0, agrees with the tick afterwards.
    s->mniVisalleKonti->trigger();
    EXPECT_EQ(FSystem->stamoplysningerFacade()->readIntegerLConfig(
                  QStringLiteral("DEMO"), QStringLiteral("BUDGET_BRUGER_VISKONTI")),
        s->mniVisalleKonti->isChecked() ? 1 : 0);

    // Cash turnover is for Resultat and Inv. Finansiering: Balance shows the result.
    s->rbKasseOmsaetning->setChecked(true);
    // The flag must be down again by the time the change of view is done, so that it does not
    // reach into a later listing. The same is asked after F9 below.
    EXPECT_FALSE(s->kunVisning);
    s->pagecntrlBudget->setCurrentWidget(s->TabBalance);
    Vent();
    EXPECT_TRUE(s->rbResultat->isChecked());
    EXPECT_FALSE(s->rbKasseOmsaetning->isEnabled());
    // Back to Resultat, because F9 is sent to that tab's grid and the listing counted below is
    // that tab's.
    s->pagecntrlBudget->setCurrentWidget(s->tabResultat);
    Vent();

    // F9 swaps "&Alle" and "Anven&dte"; the listing that follows asks for no full recalculation.
    const QString foer = FServer->Log();
    QTest::keyClick(s->gridResultat, Qt::Key_F9);
    EXPECT_TRUE(s->rbVisAnvendte->isChecked());
    // The log only grows, so cutting off its earlier length leaves exactly what F9 caused.
    const QString kald = FServer->Log().mid(foer.size());
    EXPECT_EQ(kald.count(QStringLiteral("listResultatBudget")), 1);
    EXPECT_FALSE(s->kunVisning);

    // The set-up combo holds the property's set-ups with the newest chosen.
    ASSERT_GE(s->cmbKolonneopsaetning->Items()->Count(), 1);
    EXPECT_EQ(s->cmbKolonneopsaetning->ItemIndex() >= 0, true);
}

TEST_F(FBudgetMenuerTest, UnfoldingAndGoingToBalanceFollowTheCurrentLine)
{
    TfrmBudget *s = Aabn();
    TQ27TreeGrid *grid = s->gridResultat;
    grid->setFocus();
    // The first line is made current because Ctrl+F9 unfolds only the current line, and that line
    // must have others beneath it for the count to rise.
    grid->FocusCell(0, grid->FixedRows(), true);
    // The object list holds the lines now unfolded, so its count tells folding from unfolding.
    const int foer = grid->GetObjectList()->Count();
    QTest::keyClick(grid, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    const int alle = grid->GetObjectList()->Count();
    EXPECT_GT(alle, foer);
    // The same key folds everything again, and the count must return to precisely what it was.
    // That makes it a fair starting point for unfolding the single line.
    QTest::keyClick(grid, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid->GetObjectList()->Count(), foer);
    QTest::keyClick(grid, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_GT(grid->GetObjectList()->Count(), foer);

    // A line without source account goes nowhere.
    Til(TfrmBudget::fFinansiering, 0, 4);
    // The handler is called directly, since the menu item is disabled on such a line. The handler
    // must therefore hold back by itself and leave the tab as it is.
    s->mniGaaTilBalanceClick();
    EXPECT_EQ(s->aktivFane(), TfrmBudget::fFinansiering);
}

TEST_F(FBudgetMenuerTest, AnInvestmentLinesSourceAccountIsShownChosenAndFollowedToBalance)
{
    TfrmBudget *s = Aabn();
    Til(TfrmBudget::fFinansiering, 0, 4);
    // The object belongs to the grid's listing. The properties set on it below exist only here and
    // not at the server, so the next listing of the tab does away with both the object and the
    // marks.
    TKOVForretningsKlasse *linie = s->gridFinansiering->GetCurrentObject();
    ASSERT_NE(linie, nullptr);
    // The line as the server marks an investment account fed by the machines' asset account.
    linie->SetPropertyByName(QStringLiteral("isInvesteringsKonto"), true);
    // The base account has four digits and the source account six: 965000 is account 9650 with
    // sub-account 00, shown in the hint as "9650 00".
    linie->SetPropertyByName(QStringLiteral("kontoGrund"), 6410);
    linie->SetPropertyByName(QStringLiteral("kontoKildeKol2"), 965000);
    // The rules read the marks from the current line, so they must run after the marks are set.
    // The same line without them leaves "Gå til Balance" disabled.
    Regler();
    EXPECT_TRUE(s->mniGaaTilBalance->isEnabled());
    EXPECT_TRUE(s->pmiGaaTilBalance->isEnabled());
    EXPECT_TRUE(s->pmiVisnavnekonto->isEnabled());
    EXPECT_TRUE(s->mniVaelgNavnekonto->isEnabled());
    EXPECT_TRUE(s->pmiVlgAnlgsaktivkonto1->isEnabled());

    s->mniVisNavnekonto->trigger();
    ASSERT_NE(s->navnekontoVindue, nullptr);
    // Fatal, because the next line reads the text through this pointer.
    ASSERT_NE(s->navnekontoVindue->HintWindow(), nullptr);
    EXPECT_EQ(s->navnekontoVindue->HintWindow()->text(), QStringLiteral("Navnekonto: 9650 00"));
    // Whether the hint stays is decided in the idle work. Running it by hand shows both outcomes
    // without waiting: the hint is kept on the same line and removed once another line is current.
    TKOVIdle::Instance()->Idle();
    EXPECT_NE(s->navnekontoVindue, nullptr) << "the hint stays while its line is current";
    const int raekke = s->gridFinansiering->Row();
    // There must be a line below to move to. Without one the hint would have no reason to go.
    ASSERT_LT(raekke + 1, s->gridFinansiering->RowCount());
    s->gridFinansiering->FocusCell(4, raekke + 1, true);
    TKOVIdle::Instance()->Idle();
    EXPECT_EQ(s->navnekontoVindue, nullptr);
    s->gridFinansiering->FocusCell(4, raekke, true);
    // Finding the same object again proves that moving away and back did not list the tab anew, so
    // the marks set by hand still hold for the steps that follow.
    ASSERT_EQ(s->gridFinansiering->GetCurrentObject(), linie);
    Regler();

    // "Vælg navnekonto" lists the line's name accounts; its choice is sent as the line's typed source
    // account, and closing it sends nothing.
    const qsizetype gemninger = Kaldt("saveInvesteringFinansLinie");
    // Closing comes first because it changes nothing and leaves the marked line for the second
    // round. Choosing has the line saved, after which the line must be fetched and marked again.
    for (const bool vaelg : {false, true}) {
        SCOPED_TRACE(vaelg);
        int konto = 0;
        NaesteDialog([vaelg, &konto](QDialog *D) {
            auto *navnekonto = static_cast<TfrmVaelgNavnekonto *>(D);
            // The dialog's idle work is run before the click, since click() on a button that is
            // still disabled does nothing.
            TKOVIdle::Instance()->Idle();
            // The account is read before the button closes the dialog.
            konto = navnekonto->kontoNr();
            (vaelg ? navnekonto->btnVaelg : navnekonto->btnLuk)->click();
        });
        s->mniVaelgNavnekonto->trigger();
        Vent();
        EXPECT_EQ(Dialog(), QString::fromUtf8("TfrmVaelgNavnekonto|Vælg navnekonto"));
        // Dividing by 100 drops the sub-account, so any account from 641000 to 641099 will do. The
        // number is checked in both rounds, which shows that the list is filled even when nothing
        // is chosen.
        EXPECT_EQ(konto / 100, 6410);
        EXPECT_EQ(Kaldt("saveInvesteringFinansLinie"), gemninger + (vaelg ? 1 : 0));
    }
    Vent();
    Til(TfrmBudget::fFinansiering, 0, 4);
    // The old pointer must not be used after the save. The line is taken from the grid again and
    // given its marks once more, now without the base account, which following the source does not
    // need.
    linie = s->gridFinansiering->GetCurrentObject();
    ASSERT_NE(linie, nullptr);
    linie->SetPropertyByName(QStringLiteral("isInvesteringsKonto"), true);
    linie->SetPropertyByName(QStringLiteral("kontoKildeKol2"), 965000);
    Regler();

    s->mniGaaTilBalance->trigger();
    Vent();
    EXPECT_EQ(s->aktivFane(), TfrmBudget::fBalance);
    // Leaving the tab must take the hint with it, with no idle run in between by the test.
    EXPECT_EQ(s->navnekontoVindue, nullptr);
    EXPECT_EQ(KontoAf(s->gridBalance->GetCurrentObject()), 965000);
}

TEST_F(FBudgetMenuerTest, PreviousAndNextAccountFollowTheSideFrameInView)
{
    TfrmBudget *s = Aabn();
    // The items for the previous and next account are shown or hidden in the idle work, so it is
    // run before each look at them.
    TKOVIdle::Instance()->Idle();
    EXPECT_FALSE(s->mniNaesteKonto->isVisible());
    Til(TfrmBudget::fBalance, 965000, 4);
    // Detail level 3 on Balance brings up the register beside the grid, and only then do the two
    // items have something to step through.
    s->rbDetaljeNiveau3->setChecked(true);
    Vent();
    ASSERT_TRUE(s->panAnlaegsKartotek->isVisibleTo(s));
    TKOVIdle::Instance()->Idle();
    EXPECT_TRUE(s->mniNaesteKonto->isVisible());
    // Fatal, since a disabled item's shortcut is not carried out and the step below would then
    // fail for the wrong reason.
    ASSERT_TRUE(s->mniNaesteKonto->isEnabled());
    ASSERT_EQ(KontoAf(s->gridBalance->GetCurrentObject()), 965000);
    // Up to the account before 9650, as the register's own button steps.
    QTest::keyClick(s->gridBalance, Qt::Key_F7);
    Vent();
    const int forrige = KontoAf(s->gridBalance->GetCurrentObject());
    // Which account comes before 9650 depends on the demo data, so the test asks only for a real
    // account that lies earlier.
    EXPECT_GT(forrige, 0);
    EXPECT_LT(forrige, 965000);
}

// On Produktion the property's own calculation where the column has one, else the national.
TEST_F(FBudgetMenuerTest, F4OpensTheBranchsCalculationOrTheChartOfAccounts)
{
    Aabn();
    struct TRaekke
    {
        TfrmBudget::TFane Fane;
        int Konto;
        int GridKolonne;
        const char *Dialog;
    };
    // On Produktion the column decides: 4 and 3 have the property's own calculation for branch 110
    // and open it, while 2 has none and falls back to the national one.
    const TRaekke raekker[] = {
        {TfrmBudget::fProduktion, 110, 4, "TfrmEnhedsKalkuleEjendom"},
        {TfrmBudget::fProduktion, 110, 3, "TfrmEnhedsKalkuleEjendom"},
        {TfrmBudget::fProduktion, 110, 2, "TfrmEnhedsKalkuleLand"},
        {TfrmBudget::fResultat, 211000, 0, "TfrmKontoplanDialog"},
        {TfrmBudget::fBalance, 965000, 0, "TfrmKontoplanDialog"},
    };
    for (const TRaekke &r : raekker) {
        Til(r.Fane, r.Konto, r.GridKolonne);
        // Emptied for every row, so a key that opens nothing fails and does not pass on the
        // previous row's dialog.
        QString aabnet;
        I<QDialog>([&aabnet](QDialog *Dialog) { aabnet = QString::fromLatin1(Dialog->metaObject()->className()); });
        QTest::keyClick(FSkaerm->faneGrid(r.Fane), Qt::Key_F4);
        Vent();
        EXPECT_EQ(aabnet, QString::fromLatin1(r.Dialog)) << "tab " << r.Fane << " column " << r.GridKolonne;
    }
}

TEST_F(FBudgetMenuerTest, ChoosingAColumnSetUpSavesItAsTheNewestAndNewSavesNothing)
{
    TfrmBudget *s = Aabn();
    ASSERT_GE(s->cmbKolonneopsaetning->Items()->Count(), 1);
    const qsizetype lister = Kaldt("listKolonneOpsaetning");
    // The handler is called with the choice unchanged. That is enough to save the set-up and so
    // make it the newest.
    s->cmbKolonneopsaetningChange();
    EXPECT_EQ(Kaldt("saveKolonneOpsaetning"), 1);
    EXPECT_EQ(Kaldt("listKolonneOpsaetning"), lister + 1) << "the combo is filled again";
    EXPECT_GE(s->cmbKolonneopsaetning->ItemIndex(), 0);

    s->cmbKolonneopsaetning->Items()->Add(QStringLiteral("Ny"));
    // Items and Values run in parallel, one text and one value for each index. Both must be added
    // together, or the value found for "Ny" would be another entry's.
    s->cmbKolonneopsaetning->Values()->Add(QStringLiteral("[NEW]"));
    s->cmbKolonneopsaetning->SetItemIndex(s->cmbKolonneopsaetning->Items()->Count() - 1);
    s->cmbKolonneopsaetningChange();
    // The count is still the 1 from the first choice, so the entry for a new set-up sent nothing.
    EXPECT_EQ(Kaldt("saveKolonneOpsaetning"), 1);
}

// Under the main window "&Udskriv..." waits for the printout order's service; "Vis udskrift" opens the
// production printout's dialog.
class FBudgetMenuerHovedvindueTest : public StandinTest::KasseModulTest
{
protected:
    void TearDown() override
    {
        // The list is shared by every test in the program, so orders left in it would show up in
        // the next one.
        Bestillinger.clear();
        KasseModulTest::TearDown();
    }

    // Opens the screen the way the user does, from the main window's menu, and returns null if the
    // item is missing or the screen does not come. Callers must check the result.
    TfrmBudget *AabnBudget()
    {
        QAction *budget = FHovedvindue->findChild<QAction *>(QStringLiteral("mniBudget"));
        EXPECT_NE(budget, nullptr);
        if (!budget)
            return nullptr;
        budget->trigger();
        EXPECT_TRUE(VentPaa([this] { return qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul()); }, 10000));
        // Lets the event loop run another 30 ms, so that work the screen has put off until later
        // is done before the test looks at it.
        QTest::qWait(30);
        return qobject_cast<TfrmBudget *>(FHovedvindue->AktueltModul());
    }
};

TEST_F(FBudgetMenuerHovedvindueTest, ThePrintoutsOfTheMainWindowFollowTheOrderServiceAndOpenTheDialog)
{
    // Registering an empty function takes the service away and hands back the one that was there.
    // The guard right after it puts that one back however the test ends, since the registration is
    // shared with other tests.
    const TBestilBudgetUdskrift::TFunktion bestilling = RegistrerTjeneste<TBestilBudgetUdskrift>({});
    const auto tilbage = qScopeGuard([&] { RegistrerTjeneste<TBestilBudgetUdskrift>(bestilling); });
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    // A fatal check inside LogInd ends only LogInd. This line ends the test too, before it works
    // on a main window nobody is logged in to.
    ASSERT_FALSE(HasFatalFailure());
    FSystem->SetUserName(QStringLiteral("DEMO"));
    ASSERT_NE(AabnBudget(), nullptr);
    QAction *udskriv = FHovedvindue->findChild<QAction *>(QStringLiteral("mniUdskriv"));
    QAction *vis = FHovedvindue->findChild<QAction *>(QStringLiteral("mniVisUdskrift2"));
    ASSERT_NE(udskriv, nullptr);
    ASSERT_NE(vis, nullptr);
    // Ordering a printout depends on the service and is closed without it. Showing the printout
    // does not, and stays open.
    EXPECT_FALSE(udskriv->isEnabled());
    EXPECT_TRUE(vis->isEnabled());
    EXPECT_EQ(vis->text(), QStringLiteral("Vis &udskrift fra skærmbillede"));

    // Opening the screen again, the main window enables its printouts; the screen's state holds.
    TfrmBudget *s = AabnBudget();
    ASSERT_NE(s, nullptr);
    // The main window has just switched its printout items on. The idle work is what lets the
    // screen's own state win again, so the check must come after it.
    TKOVIdle::Instance()->Idle();
    EXPECT_FALSE(udskriv->isEnabled());
    ASSERT_TRUE(vis->isEnabled());
    bool vist = false;
    TModalDialogVenter<TfrmUdskrivBudgetDialog> venter;
    // Armed before the key is pressed, because Ctrl+U does not return until the dialog is closed,
    // and the Annuller pressed here is what closes it. vist is set only from inside the dialog, so
    // it proves that the right one came.
    venter.Ved([&vist](TfrmUdskrivBudgetDialog *D) {
        vist = true;
        D->btnAnnuller->click();
    });
    FVentedeDialoger << QStringLiteral("TfrmUdskrivBudgetDialog");
    s->gridResultat->setFocus();
    QTest::keyClick(s->gridResultat, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(vist);

    // The printout order: 700 with the screen's cash turnover and layout.
    RegistrerTjeneste<TBestilBudgetUdskrift>(BestilIAttrap);
    // With the service in place, one idle run is enough to open the item. The screen need not be
    // opened again.
    TKOVIdle::Instance()->Idle();
    ASSERT_TRUE(udskriv->isEnabled());
    // The offscreen platform gives the activation back to no window once a dialog closes.
    QApplication::setActiveWindow(FHovedvindue.get());
    QTest::keyClick(s->gridResultat, Qt::Key_P, Qt::ControlModifier);
    // The flags follow the screen: cash turnover as ticked, expected always 0, and internal when
    // layout A is chosen. With cash off and layout A the order reads "Aabn 700 0 0 1".
    EXPECT_EQ(Bestillinger,
        QStringList{QStringLiteral("Aabn 700 %1 0 %2")
                        .arg(s->rbKasseOmsaetning->isChecked())
                        .arg(s->mniVisOpstillingA->isChecked())});
}

TEST_F(FBudgetMenuerHovedvindueTest, CtrlPOnTheFollowUpScreensOrdersTheirPrintout)
{
    // The service is only read here and then replaced, and the guard puts it back even if the
    // log-in below fails.
    const TBestilBudgetUdskrift::TFunktion bestilling = Tjeneste<TBestilBudgetUdskrift>();
    const auto tilbage = qScopeGuard([&] { RegistrerTjeneste<TBestilBudgetUdskrift>(bestilling); });
    RegistrerTjeneste<TBestilBudgetUdskrift>(BestilIAttrap);
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FSystem->SetUserName(QStringLiteral("DEMO"));
    QAction *udskriv = FHovedvindue->findChild<QAction *>(QStringLiteral("mniUdskriv"));
    ASSERT_NE(udskriv, nullptr);

    // Each menu item is paired with the number of the printout its screen must order. A further
    // screen of the same kind needs only a new pair, provided it derives from
    // TfrmBudgetKontrolSuper.
    const std::pair<const char *, int> skaerme[] = {{"mniBudgetKontrol", 710}, {"mniOkonomiopfoelg", 730}};
    for (const auto &[punkt, nr] : skaerme) {
        SCOPED_TRACE(nr);
        // Cleared in every round, so that the count of one order below belongs to this screen
        // alone.
        Bestillinger.clear();
        QAction *aabn = FHovedvindue->findChild<QAction *>(QString::fromLatin1(punkt));
        ASSERT_NE(aabn, nullptr);
        aabn->trigger();
        ASSERT_TRUE(
            VentPaa([this] { return qobject_cast<TfrmBudgetKontrolSuper *>(FHovedvindue->AktueltModul()); }, 10000));
        QTest::qWait(30);
        auto *s = qobject_cast<TfrmBudgetKontrolSuper *>(FHovedvindue->AktueltModul());
        // The printout item follows the screen in view through the idle work, and a shortcut whose
        // item is still disabled would order nothing.
        TKOVIdle::Instance()->Idle();
        ASSERT_TRUE(udskriv->isEnabled());
        QTest::keyClick(s->gridResultat, Qt::Key_P, Qt::ControlModifier);
        // Fatal, because the next line reads the first entry. It also catches a key that orders
        // twice.
        ASSERT_EQ(Bestillinger.size(), 1);
        // Only the number is compared and the flags are left open. The space after it keeps 710
        // from matching a longer number such as 7100.
        EXPECT_TRUE(Bestillinger[0].startsWith(QStringLiteral("Aabn %1 ").arg(nr))) << Bestillinger[0].toStdString();
    }
}

} // namespace FBudgetMenuerTest
