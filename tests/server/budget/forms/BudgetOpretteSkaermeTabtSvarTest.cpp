// The budget screens that store an object, each job answered and with its first answer lost.

#include <memory>
#include <string>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include "client/budget/forms/BudgetTestEjer.h"
#include "common/VentPaa.h"
#include "controls/FStdTexboxDialog.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/frameErrorPanel.h"
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/budget/forms/kopier/FBudgetIndlaesAndenEjendom.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetningGem.h"
#include "modules/budget/forms/opsaetning/frameBudgetKtoKobDetail.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FUdskriftsBestillingDialog.h"
#include "platform/Kalender.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace StandinTest {
namespace BudgetOpretteSkaermeTabtSvarTest {

// Each public method drives one screen through a single save, using keys, clicks and direct calls
// on its controls, and takes the flag Tabt. When Tabt is set, the method repeats the saving step
// once and changes nothing else, so both ways through a method can be held to the same
// expectations. A method first waits for or checks its starting rows, then makes the change, then
// checks the error panel and closes what it opened. The table at the end of the file ties each
// method to the name of a facade call and to a list of tables, and the one parameterised test runs
// a row of it.
class BudgetOpretteSkaermeTabtSvarTest : public TOpretteSkaermeTabel<BudgetSkaermTest, BudgetOpretteSkaermeTabtSvarTest>
{
protected:
    // The grid's steps of the budget screens.
    using BudgetSkaermTest::Skriv;

    void SetUp() override
    {
        TOpretteSkaermeTabel::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so the failure has
        // to be asked for here before going on.
        if (HasFatalFailure())
            return;
        RegisterUdskrifterModule();
    }

public:
    // "Budgetopgaver": a new task (Ctrl+Y) of alternative 2 on place 1 from January next year, saved as the row
    // is left; where the answer was lost the row is left once more. "OK" closes.
    void Opgave(bool Tabt)
    {
        TfrmBudgetOpgaver dialog;
        Vis(&dialog);
        TQ27BudgetGrid *grid = dialog.gridBudgetopgaver;
        // The existing rows must be in the list before the key is pressed, so that the new row is
        // added to a loaded list.
        ASSERT_TRUE(VentPaa([grid] { return grid->GetObjectList() && grid->GetObjectList()->Count() >= 2; }));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        TBudgetOpgaveStateCO *ny = dialog.AktuelOpgave();
        ASSERT_NE(ny, nullptr);
        // An object that still has a new ID has not been stored, so the save below creates a row
        // and does not change an old one.
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
        // The line is looked up from the object itself, so the four cells are written to the new
        // task wherever the grid has put it.
        const int linie = grid->GetObjectList()->IndexOf(ny);
        Skriv(grid, Kolonne(grid, QStringLiteral("alternativNr")), linie, QStringLiteral("2"));
        Skriv(grid, Kolonne(grid, QStringLiteral("stedNr")), linie, QStringLiteral("1"));
        Skriv(grid, Kolonne(grid, QStringLiteral("framdn")), linie, QStringLiteral("jan"));
        // The year follows the demo data and not a fixed number: if DemoAar() gives 2030, "2031"
        // is typed.
        Skriv(grid, Kolonne(grid, QStringLiteral("fraaar")), linie, QString::number(Hovedmodul::DemoAar() + 1));
        grid->UpdateCurrentRow();
        // No cell is written between the two calls, so the repeat offers the same task with the
        // same values.
        if (Tabt)
            grid->UpdateCurrentRow();
        // The panel is read only after the repeat, so what counts is the state the user ends with.
        // The check is not fatal, which lets the dialog still be closed below.
        EXPECT_FALSE(dialog.fmErrorPanel->HarLinier())
            << Navn() << ": " << PanelTekst(dialog.fmErrorPanel).toStdString();
        QTest::keyClick(dialog.pbOK, Qt::Key_Space);
        Lukket(&dialog);
    }

    // "Alternativer": a new alternative (Ctrl+Y) 7 "Tredje", saved as the row is left; where the answer was lost
    // the row is left once more. "L&uk" closes.
    void Alternativ(bool Tabt)
    {
        TfrmAlternativ dialog;
        Vis(&dialog);
        TQ27Grid *grid = dialog.grid;
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) >= 2; }));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        TKOVForretningsKlasse *ny = grid->GetCurrentObject();
        ASSERT_NE(ny, nullptr);
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(ny));
        const int linie = grid->GetObjectList()->IndexOf(ny);
        // The number and the text are both written before the row is left, so they go into the
        // same save.
        Skriv(grid, Kolonne(grid, QStringLiteral("alternativNr")), linie, QStringLiteral("7"));
        Skriv(grid, Kolonne(grid, QStringLiteral("alternativTekst")), linie, QStringLiteral("Tredje"));
        grid->UpdateCurrentRow();
        if (Tabt)
            grid->UpdateCurrentRow();
        EXPECT_FALSE(dialog.fmErrorPanel->HarLinier())
            << Navn() << ": " << PanelTekst(dialog.fmErrorPanel).toStdString();
        QTest::keyClick(dialog.pbLuk, Qt::Key_Space);
        Lukket(&dialog);
    }

    // "Budgetter til indlæsning": Vestergård's task of place 2 two years on, waiting here, ticked and read in
    // with "Overfør" and Yes; where the answer was lost "Overfør" is pressed once more. "L&uk" closes.
    void IndlaesAndenEjendom(bool Tabt)
    {
        // With today in 2030 this gives "2032", and the task runs from 20320101 to 20321231.
        const std::string aar = std::to_string(Kalender::IDag().year() + 2);
        Execute("INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato, "
                "overskrift) VALUES (5002, 1, 1, 2, "
            + aar + "0101, " + aar + "1231, 'Fra 10002')");
        // This must follow the insert above: max(id) picks the task just added, and 5002 is the
        // property copied from while 5001 receives it. Both rows are in place before the dialog is
        // built.
        Execute("INSERT INTO budget_kopi_anden_ejendom (system_nummer, til_system_nummer, opgave_ids) SELECT 5002, "
                "5001, max(id) FROM budget_opgave");
        TfrmBudgetIndlaesAndenEjendom dialog;
        Vis(&dialog);
        TQ27Grid *grid = dialog.grKopiBudget;
        // Exactly one waiting task is required, because the code below takes row 0 and object 0
        // without searching.
        ASSERT_TRUE(VentPaa([grid] { return Linier(grid) == 1; }));
        grid->setFocus();
        // FixedRows() skips the heading rows, so this is the first data row.
        grid->FocusCell(0, grid->FixedRows(), true);
        // QTest sends the key straight to the widget it is given. While a cell is being edited
        // that has to be the editor, otherwise the grid itself.
        QTest::keyClick(grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid), Qt::Key_Space);
        // The tick is taken over from the cell before the dialog is asked whether the task is
        // chosen.
        grid->UpdateCurrentCell();
        ASSERT_TRUE(dialog.Valgt(dynamic_cast<TBudgetOpgaveStateCO *>(grid->GetObjectList()->Objects(0))));
        const auto overfoer = [&] {
            dialog.btnOverfoer->setFocus();
            QTest::keyClick(dialog.btnOverfoer, Qt::Key_Space);
            Vent();
        };
        overfoer();
        if (Tabt)
            overfoer();
        // Unlike the other screens, success here leaves a message in the panel, so the check looks
        // for that message and not for an empty panel.
        EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(TfrmBudgetIndlaesAndenEjendom::OverfoertBesked))
            << Navn() << ": " << PanelTekst(dialog.fmErrorPanel).toStdString();
        EXPECT_TRUE(dialog.overfoert()) << Navn();
        dialog.btnLuk->setFocus();
        QTest::keyClick(dialog.btnLuk, Qt::Key_Space);
        Lukket(&dialog);
    }

    // The column set-up's "Gem som": the set-up stored under the new name "Egen opstilling" with OK; where the
    // answer was lost OK is pressed again while the dialog is open. The set-up's "L&uk" closes it.
    void KolonneOpsaetning(bool Tabt)
    {
        TfrmKolonneopsaetning dialog;
        Vis(&dialog);
        ASSERT_TRUE(VentPaa([&dialog] { return dialog.Kolonne(5) != nullptr; }, 5000));
        // Starts as false and lives outside the lambda, so the check further down also fails if
        // the lambda is never run.
        bool lukket = false;
        I<TfrmKolonneopsaetningGem>([&](TfrmKolonneopsaetningGem *D) {
            // Selecting the whole text makes the typed name replace what the field already holds
            // instead of being added to it.
            D->edKolonneopsaetning->selectAll();
            QTest::keyClicks(D->edKolonneopsaetning, QStringLiteral("Egen opstilling"));
            QTest::keyClick(D->pbOK, Qt::Key_Space);
            // The second press depends on the dialog still being open, so nothing is sent to a
            // dialog that has already closed.
            if (Tabt && D->isVisible())
                QTest::keyClick(D->pbOK, Qt::Key_Space);
            lukket = VentPaa([D] { return !D->isVisible(); });
        });
        QTest::keyClick(dialog.pbGemSom, Qt::Key_Space);
        FVenter.reset();
        EXPECT_TRUE(lukket) << Navn() << ": \"Gem som\" stays open";
        QTest::keyClick(dialog.pbLuk, Qt::Key_Space);
        Lukket(&dialog);
    }

    // The account links of main account 1110 00 under Østergård's first open budget task: a new link to
    // 2010 05, saved as its row is left with Down and shown as stored; then its amount rate set to 25 and left
    // again.
    void KontoKobling(bool Tabt)
    {
        TKolonneOpstillingStateCO *kolonne = AabenBudgetKolonne();
        // Frees the column on every way out, including the early returns of the ASSERT lines.
        // Locals are destroyed in reverse order, so ejer, which holds the same pointer, is gone
        // before the column is freed.
        const auto frigiv = qScopeGuard([kolonne] { TKOVForretningsKlasse::Free(kolonne); });
        ASSERT_FALSE(kolonne->budgetOpgaveID().isEmpty()) << "Østergård has an open budget task";
        TBudgetTestEjer ejer;
        ejer.AktuelKolonne = kolonne;
        ejer.resize(1280, 800);
        // Created with ejer as its parent, which deletes it, so it must not be deleted here.
        auto *frame = new TfmBudgetKtoKoblDetail(&ejer);
        ejer.layout()->addWidget(frame);
        Vis(&ejer);
        // Account numbers are written without the space: 1110 00 becomes 111000, and 2010 05 below
        // becomes 201005.
        frame->Vis(111000, kolonne, ejer.fmErrorPanel);
        frame->NyKoblingClick();
        TQ27BudgetGrid *grid = frame->grDetail;
        const int ny = grid->GetObjectList()->IndexOf(frame->AktuelKobling());
        ASSERT_GE(ny, 0);
        ASSERT_TRUE(TKOVCorbaObject::IsNewID(frame->AktuelKobling()));
        Skriv(grid, Kolonne(grid, QStringLiteral("tmpTilkobletKonto")), ny, QStringLiteral("201005"));
        const auto forlad = [grid] {
            QTest::keyClick(grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid), Qt::Key_Down);
            Vent();
        };
        forlad();
        if (Tabt) {
            // The first Down has moved away from the new link, so Up returns to it. Without this
            // step the second Down would leave some other row.
            QTest::keyClick(grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid), Qt::Key_Up);
            Vent();
            forlad();
        }
        // Finds the link by its account each time it is called, so the checks do not rely on the
        // earlier index ny still being right after the save. Gives -1 when no row has the account.
        const auto linie = [grid] {
            for (int i = 0; i < Linier(grid); ++i)
                if (static_cast<TBudgetDetailKtoKoblStateCO *>(Linie(grid, i))->tilkobletKonto() == 201005)
                    return i;
            return -1;
        };
        // The test for 0 or more comes first, so Linie is never called with -1.
        ASSERT_TRUE(VentPaa([&] { return linie() >= 0 && !TKOVCorbaObject::IsNewID(Linie(grid, linie())); }))
            << Navn() << ": the new link is not shown as stored: " << PanelTekst(ejer.fmErrorPanel).toStdString();
        EXPECT_FALSE(ejer.fmErrorPanel->HarLinier()) << Navn() << ": " << PanelTekst(ejer.fmErrorPanel).toStdString();
        grid->setFocus();
        // GotoCell counts the heading rows while Skriv takes the index in the list: with one
        // heading row and the link at index 2, the cell is in grid row 3.
        grid->GotoCell(Kolonne(grid, QStringLiteral("satsBelob")), grid->FixedRows() + linie());
        Skriv(grid, Kolonne(grid, QStringLiteral("satsBelob")), linie(), QStringLiteral("25"));
        forlad();
        EXPECT_FALSE(ejer.fmErrorPanel->HarLinier()) << Navn() << ": " << PanelTekst(ejer.fmErrorPanel).toStdString();
        // The cast compares the rate as a number, so a stored 25 and 25.00 both match. Exactly one
        // row may have this account and this rate.
        EXPECT_EQ(Count("SELECT count(*) FROM budget_ktokobl_detail WHERE system_nummer = 5001 AND tilkoblet_konto = "
                        "201005 AND CAST(sats_belob AS REAL) = 25"),
            1)
            << Navn() << ": the rate changes the stored link";
    }

    // "Udskrifter - Budget": the property's edition "Egen udgave" saved as "Til banken"; where the answer was
    // lost saved as "Til banken" again, which saves the edition itself. "L&uk" closes.
    void UdskriftsBestilling(bool Tabt)
    {
        FSystem->SetUserName(QStringLiteral("DEMO"));
        std::unique_ptr<TfrmUdskriftsBestillingDialog> dialog(
            TfrmQ27Dialog::Create<TfrmUdskriftsBestillingDialog>(nullptr));
        dialog->Indret(700, false, false, true);
        Vis(dialog.get());
        Vent();
        const int udgave = dialog->olcmbUdgaver->findText(QStringLiteral("Egen udgave"));
        // findText gives -1 when the edition is not in the list, and the test stops before using
        // that as an index.
        ASSERT_GE(udgave, 0);
        dialog->olcmbUdgaver->setCurrentIndex(udgave);
        // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand to make the dialog react as to a real choice.
        emit dialog->olcmbUdgaver->activated(udgave);
        Vent();
        // Both rounds enter the same name, so the second one meets an edition that may already be
        // called "Til banken".
        const auto gemSom = [&] {
            I<TfrmStdTexboxDialog>([](TfrmStdTexboxDialog *D) {
                D->teTextBox->setText(QStringLiteral("Til banken"));
                D->btnOk->click();
            });
            dialog->btnGemSom->click();
            FVenter.reset();
            Vent();
        };
        gemSom();
        if (Tabt)
            gemSom();
        EXPECT_FALSE(dialog->fmErrorPanel->HarLinier())
            << Navn() << ": " << PanelTekst(dialog->fmErrorPanel).toStdString();
        EXPECT_EQ(dialog->AktuelBestilling()->udgave(), QStringLiteral("Til banken")) << Navn();
        dialog->btnLuk->click();
        Lukket(dialog.get());
    }
};

TEST_P(BudgetOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<BudgetOpretteSkaermeTabtSvarTest>;

// A row holds the test's name, the facade call, the tables and the method. The compiler checks the
// method pointer, but the call and the tables are plain strings and must be kept in step by hand.
// A further screen needs a public method taking the flag and a row here, with a name no other row
// uses.
INSTANTIATE_TEST_SUITE_P(Skaerme, BudgetOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Alternativ", "BudgetFacade.saveAlternativ", {"budget_alternativ"},
                          &BudgetOpretteSkaermeTabtSvarTest::Alternativ},
        TSkaerm{"Budgetopgave", "BudgetFacade.saveBudgetOpgave", {"budget_opgave", "budget_kolonne"},
            &BudgetOpretteSkaermeTabtSvarTest::Opgave},
        TSkaerm{"IndlaesAndenEjendom", "BudgetFacade.kopierBudgetAndenEjendom",
            {"budget_opgave", "budget_tal", "budget_omfang", "budget_kopi_anden_ejendom"},
            &BudgetOpretteSkaermeTabtSvarTest::IndlaesAndenEjendom},
        TSkaerm{"KolonneopsaetningGemSom", "BudgetFacade.saveKolonneOpsaetningMedOpstilling",
            {"budget_kolonne_opsaetning", "budget_kolonne"}, &BudgetOpretteSkaermeTabtSvarTest::KolonneOpsaetning},
        TSkaerm{"KontoKobling", "BudgetFacade.saveBudgetDetailKtoKobl", {"budget_ktokobl_detail"},
            &BudgetOpretteSkaermeTabtSvarTest::KontoKobling},
        TSkaerm{"UdskriftsBestilling", "BudgetFacade.saveUdskriftsBestil",
            {"budget_udskrift_bestil", "budget_udskrift_valg"},
            &BudgetOpretteSkaermeTabtSvarTest::UdskriftsBestilling}),
    TSkaerm::Navngiv);

} // namespace BudgetOpretteSkaermeTabtSvarTest
} // namespace StandinTest
