// Three small budget dialogs against the stand-in as DEMO on Østergård: "Besked" (not seeing it again is the
// user's setting, written only when ticked; the budget screen shows it at opening), "Vælg navnekonto" (the
// default name account current and chosen) and "Landskontokoblinger" ("Tilvalgt" saved, SQL).

#include <gtest/gtest.h>

#include <QCheckBox>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "modules/budget/businessclasses/BudgetMasterKtoKoblStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetIBeta.h"
#include "modules/budget/forms/opsaetning/FBudgetKtoKobl.h"
#include "modules/budget/forms/opsaetning/FVaelgNavnekonto.h"
#include "modules/main/forms/FMainForm.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FBudgetSmaaDialogerTest {

using StandinTest::BudgetSkaermTest;

// Under a virtual display (QT_QPA_PLATFORM=xcb) the dialog can be looked at: <Q27_SKAERMBILLEDE>-<name>.png.
void Skaermbillede(QWidget *Vindue, const char *Navn)
{
    // The picture is taken only when the variable is set and not empty, so an ordinary run writes
    // no files. With the value /tmp/q27 and the name besked it goes to /tmp/q27-besked.png.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        Vindue->grab().save(sti + QLatin1Char('-') + QLatin1String(Navn) + QStringLiteral(".png"));
}

// Presses a button as a keyboard user does: focus, then space. The 30 ms run the event loop, so
// that what the press has queued is handled before the test goes on.
void Tryk(QWidget *Knap)
{
    Knap->setFocus();
    QTest::keyClick(Knap, Qt::Key_Space);
    QTest::qWait(30);
}

class FBudgetSmaaDialogerTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        // The base's setup has to come first, as the next statement already uses FSystem.
        BudgetSkaermTest::SetUp();
        // The user's own settings are written under the name that logged on.
        FSystem->SetUserName(QStringLiteral("DEMO"));
    }

    // INSERT OR REPLACE lets a test set the value again, whatever an earlier round left in the
    // row. The tests set "-1" to have the message shown; "0" is what a ticked box leaves behind.
    void SaetBeskedVis(const char *Vaerdi) const
    {
        Execute(std::string("INSERT OR REPLACE INTO bruger_tekst_konfiguration (bruger_id, noegle, vaerdi) VALUES "
                            "('DEMO', 'BUDGET_ADVARSEL_VIS', '")
            + Vaerdi + "')");
    }

    // 1 means that DEMO has switched the message off, 0 that the setting has another value or no
    // row at all.
    qint64 BeskedVisesIkke() const
    {
        return Count("SELECT count(*) FROM bruger_tekst_konfiguration WHERE bruger_id = 'DEMO' AND noegle = "
                     "'BUDGET_ADVARSEL_VIS' AND vaerdi = '0'");
    }
};

TEST_F(FBudgetSmaaDialogerTest, TheMessageIsSwitchedOffOnlyWhenTickedBeforeOk)
{
    // Each round starts by setting the value back to -1, so neither outcome depends on what the
    // other round stored.
    for (const bool afkrydset : {false, true}) {
        SCOPED_TRACE(afkrydset);
        SaetBeskedVis("-1");
        QString tekst;
        // The handler has to be in place before Vis is called, as it is what presses OK while Vis
        // waits for the dialog. It catches the text in a local, since the dialog cannot be read
        // afterwards.
        I<TfrmBudgetIBeta>([&tekst, afkrydset](TfrmBudgetIBeta *D) {
            tekst = PanelTekst(D->fmErrorPanel);
            Skaermbillede(D, "besked");
            if (afkrydset) {
                D->cbVisIkkeIgen->setFocus();
                QTest::keyClick(D->cbVisIkkeIgen, Qt::Key_Space);
            }
            Tryk(D->btnOK);
        });
        // Vis hands back whether the box was ticked, so both values of afkrydset are expected to
        // come straight back.
        EXPECT_EQ(TfrmBudgetIBeta::Vis(nullptr), afkrydset);
        // The handler holds a reference to tekst, which ends with this round, so it is removed
        // before the next one.
        FVenter.reset();
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Budgettet er stadig under udvikling"))) << tekst.toStdString();
        EXPECT_EQ(BeskedVisesIkke(), afkrydset ? 1 : 0);
    }
}

TEST_F(FBudgetSmaaDialogerTest, TheBudgetScreenShowsTheMessageWhileTheSettingAsksForIt)
{
    SaetBeskedVis("-1");
    bool vist = false;
    // Nothing in this test asks for the message: the handler is set up before the screen is made,
    // because the message comes by itself at opening.
    I<TfrmBudgetIBeta>([&vist](TfrmBudgetIBeta *D) {
        vist = true;
        D->cbVisIkkeIgen->setFocus();
        QTest::keyClick(D->cbVisIkkeIgen, Qt::Key_Space);
        Tryk(D->btnOK);
    });
    {
        // The inner block ends the screen's life before the handler is removed and the stored
        // setting is counted.
        TfrmBudget skaerm;
        skaerm.show();
        Vent();
        EXPECT_TRUE(vist);
        EXPECT_TRUE(skaerm.beskedVedStart);
    }
    FVenter.reset();
    EXPECT_EQ(BeskedVisesIkke(), 1);
}

TEST_F(FBudgetSmaaDialogerTest, TheDefaultNameAccountIsCurrentAndChosenWithVaelg)
{
    // Main and sub account are given apart and come back as one number: 6410 and 1 give 6410 * 100
    // + 1 = 641001.
    const struct
    {
        const char *Navn;
        int KontoGrund;
        int KontoSpec;
        bool Vaelg; // "&Vælg", else "L&uk"
        bool Valgt;
        int Konto; // the account handed back; unchanged (-2) when none is chosen
    } cases[] = {
        {"the default chosen", 6410, 1, true, true, 641001},
        {"closed", 6410, 1, false, false, -2},
        {"an account without name accounts", 9899, 99, true, false, -2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        int raekker = -1;
        bool vaelgAktiv = false;
        QColor tekst;
        I<TfrmVaelgNavnekonto>([&, c](TfrmVaelgNavnekonto *D) {
            // Idle handling is run by hand, so that a button state set at idle time has settled
            // before it is read below.
            TKOVIdle::Instance()->Idle();
            raekker = D->grMain->GetObjectList()->Count();
            if (c.Vaelg && raekker > 0)
                Skaermbillede(D, "vaelg-navnekonto");
            vaelgAktiv = D->btnVaelg->isEnabled();
            // With an empty list there is no current object and no row to ask about, so tekst
            // keeps its initial invalid colour and is not checked in that case. The call also
            // needs variables for background and font, though only the text colour is used.
            if (D->grMain->GetCurrentObject()) {
                QColor baggrund;
                QFont skrift;
                D->grMain->CellColors(1, D->grMain->Row(), D->grMain->GetColumnByGridCol(1), baggrund, tekst, skrift);
            }
            Tryk(c.Vaelg ? D->btnVaelg : D->btnLuk);
        });
        int konto = -2;
        EXPECT_EQ(TfrmVaelgNavnekonto::Vaelg(nullptr, c.KontoGrund, c.KontoSpec, QStringLiteral("1"), konto), c.Valgt);
        FVenter.reset();
        EXPECT_EQ(konto, c.Konto);
        if (c.KontoGrund == 6410) {
            // With more than one row, landing on 641001 shows that the default was picked out and
            // not merely the only one there.
            EXPECT_GT(raekker, 1);
            EXPECT_TRUE(vaelgAktiv);
            EXPECT_EQ(tekst, QColor(0x00, 0x00, 0xFF));
        } else {
            EXPECT_EQ(raekker, 0);
            EXPECT_FALSE(vaelgAktiv);
        }
    }
}

TEST_F(FBudgetSmaaDialogerTest, TilvalgtIsSavedWhenTheRowIsLeftAndARefusedNewRowKeepsTheDialogOpen)
{
    // Reads the database and not the grid, so that the test can tell a tick that is only shown
    // from one that is saved.
    const auto tilvalgt = [this] {
        return Count("SELECT tilvalgt FROM budget_ktokobl_tilvalg WHERE system_nummer = 5001 AND hoved_konto = 111000");
    };
    ASSERT_EQ(tilvalgt(), 1);
    // Shown without a modal loop, so the test drives this dialog directly and needs no handler.
    TfrmBudgetKtoKobl dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Vent();
    TQ27BudgetGrid *grid = dialog.grMain;
    Skaermbillede(&dialog, "landskontokoblinger");
    ASSERT_GE(grid->GetObjectList()->Count(), 1);
    const int kolonne = Kolonne(grid, QStringLiteral("tilvalgt"));
    EXPECT_EQ(grid->Col(), kolonne);
    // Exactly one column may be edited; the comparison fails both for a locked "tilvalgt" and for
    // another column that is open.
    for (int c = 0; c < grid->ColCount(); ++c)
        EXPECT_EQ(grid->FieldEditAllowed(c, 0), c == kolonne) << c;

    // The row starts as 1. The first round unticks it: the database still says 1 - 0 = 1 until the
    // row is left, then 0. The second ticks it again: 1 - 1 = 0 before, 1 after. The row thus ends
    // as it began.
    for (const qint64 forventet : {0, 1}) {
        grid->setFocus();
        grid->FocusCell(kolonne, grid->FixedRows(), true);
        // The space goes to the cell's editor when one is open, otherwise to the grid itself.
        QTest::keyClick(grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid), Qt::Key_Space);
        EXPECT_EQ(tilvalgt(), 1 - forventet) << "saved only when the row is left";
        EXPECT_EQ(static_cast<TBudgetMasterKtoKoblStateCO *>(grid->GetCurrentObject())->tilvalgt(), forventet == 1);
        ASSERT_TRUE(grid->UpdateCurrentRow());
        Vent();
        EXPECT_EQ(tilvalgt(), forventet);
        EXPECT_FALSE(dialog.frameErrorPanel->HarLinier()) << PanelTekst(dialog.frameErrorPanel).toStdString();
    }
    // A new main account goes in front of the last row; it has no account, so ticking it is refused, the
    // dialog stays open with the reason and nothing is stored; "&Fortryd rettelse" lets it close.
    const qint64 koblinger = grid->GetObjectList()->Count();
    // Counted before the refused row, so that the later comparison shows that no row was added.
    const qint64 gemte = Count("SELECT count(*) FROM budget_ktokobl_tilvalg");
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    Vent();
    ASSERT_EQ(grid->GetObjectList()->Count(), koblinger + 1);
    // With 3 couplings and 1 fixed row the new one is at grid row 1 + 3 - 1 = 3, the place the
    // last coupling had; that one moves down to 4.
    EXPECT_EQ(grid->Row(), grid->FixedRows() + koblinger - 1);
    EXPECT_FALSE(static_cast<TBudgetMasterKtoKoblStateCO *>(grid->GetCurrentObject())->Stored());
    QTest::keyClick(grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid), Qt::Key_Space);
    Tryk(dialog.btnLuk);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(PanelTekst(dialog.frameErrorPanel).startsWith(QStringLiteral("Hovedkontoen findes ikke")))
        << PanelTekst(dialog.frameErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_ktokobl_tilvalg"), gemte);
    // The press on the close button took the focus away, and Ctrl+Z has to reach the grid.
    grid->setFocus();
    QTest::keyClick(grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid), Qt::Key_Z, Qt::ControlModifier);
    Vent();
    Tryk(dialog.btnLuk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), Q27ModalResult::mrOk);
}

// The module registers these dialogs with the access levels their creation checks.
TEST_F(FBudgetSmaaDialogerTest, TheDialogsAreRegisteredByNameWithTheirAccessLevels)
{
    for (const char *navn :
        {"TfrmBudgetIBeta", "TfrmVaelgNavnekonto", "TfrmBudgetKtoKobl", "TfrmBudgetIndlaesAndenEjendom"}) {
        SCOPED_TRACE(navn);
        const TfrmQ27Class klasse = TfrmMainForm::FindModulKlasse(QLatin1String(navn));
        ASSERT_FALSE(klasse.IsNull());
        // Both are needed: the first shows that an access check is attached to the class, the
        // second that DEMO passes it.
        EXPECT_NE(klasse.FindAdgang(), nullptr);
        EXPECT_TRUE(klasse.HarAdgang());
    }
}

// Made without an account, as the budget screen's "Vælg &Anlægsaktiv konto..." makes it, the dialog lists the
// account it is asked for and hands back the chosen one; closed, none.
TEST_F(FBudgetSmaaDialogerTest, ADialogMadeWithoutAnAccountListsTheOneAskedFor)
{
    for (const bool vaelg : {true, false}) {
        SCOPED_TRACE(vaelg);
        TfrmVaelgNavnekonto dialog;
        I<TfrmVaelgNavnekonto>([vaelg](TfrmVaelgNavnekonto *D) { Tryk(vaelg ? D->btnVaelg : D->btnLuk); });
        // This overload returns the account itself and -1 for none, while the one with an out
        // parameter returns a bool and leaves the caller's variable alone.
        EXPECT_EQ(dialog.Vaelg(6410, 1, QStringLiteral("1")), vaelg ? 641001 : -1);
        FVenter.reset();
    }
}

} // namespace FBudgetSmaaDialogerTest
