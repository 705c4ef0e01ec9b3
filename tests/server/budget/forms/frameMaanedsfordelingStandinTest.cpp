// The monthly-distribution frame against the stand-in, in a test owner screen, as DEMO on 10001 in this year's
// budget task: a yearly amount spread by the harvest code and stored, the code list on F4, the closing
// balance saved by code 102, a month typed and saved, the counter-account errors, a refused save that keeps
// the months and a save that starts while one runs.

#include <memory>

#include <QApplication>
#include <QDate>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "client/budget/forms/BudgetTestEjer.h"
#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Label.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/budget/co/BudgetMaanedsfordelingStateCO.h"
#include "interfaces/budget/co/MaanedsFordelingsStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingModKontoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingSaldoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/dialoger/FMaanedsFordelingsKodeDialog.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace frameMaanedsfordelingStandinTest {

using StandinTest::BudgetSkaermTest;

// The test owner; it may save the frame again while the frame tells it of a save.
class TEjer : public TBudgetTestEjer
{
public:
    // The base handler finishes first, so its own handling of the event is complete before GemIgen
    // calls back into the frame.
    void maanedsfordelingSavedEvent(int KontoGrund, int KontoSpec) override
    {
        TBudgetTestEjer::maanedsfordelingSavedEvent(KontoGrund, KontoSpec);
        // Tests that do not set GemIgen leave it empty, and calling an empty std::function throws.
        if (GemIgen)
            GemIgenSvar.append(GemIgen());
    }
    // Runs inside the frame's notification, while the save that caused it is still on the stack.
    std::function<bool()> GemIgen;
    // Gets one answer per notification, so its size tells how often the frame reported a save
    // while GemIgen was set.
    QList<bool> GemIgenSvar;
};

// Holds one column, one owner and one frame per test. SetUp leaves the frame without an account; a
// test first prepares the database or the owner and then calls Vis1010, because the frame takes
// its figures when the account is shown.
class FrameMaanedsfordelingStandinTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so this one has to
        // stop by itself before it uses FSystem.
        if (HasFatalFailure())
            return;
        FAar = Kalender::IDag().year();
        const int systemNummer = FSystem->aktueltMedlem()->systemNummer();
        // Integer division cuts a date written as year, month and day down to its year: 20300101 /
        // 10000 gives 2030. With several matching tasks, the lowest id is taken.
        FOpgave = Count("SELECT id FROM budget_opgave WHERE system_nummer = " + std::to_string(systemNummer)
            + " AND opg_type = 1 AND alternativ_nr = 1 AND fra_dato / 10000 = " + std::to_string(FAar)
            + " ORDER BY id LIMIT 1");
        ASSERT_GT(FOpgave, 0);
        // The fixture owns this column and frees it in TearDown; the owner and the frame just
        // point to it.
        FKolonne = CreateNew<TKolonneOpstillingStateCO>();
        FKolonne->SetopgType(budget::OpgaveType::BUDGETOPGAVE);
        FKolonne->SetbudgetOpgaveID(QString::number(FOpgave));
        FEjer = std::make_unique<TEjer>();
        // Both roles share one object, so a later change to FKolonne, such as its type or its
        // lock, reaches the frame through the owner without being set again.
        FEjer->AktuelKolonne = FKolonne;
        FEjer->ValgtKolonne = FKolonne;
        // The layout makes the owner the frame's Qt parent. FFrame is therefore a plain pointer
        // that dies with FEjer and must not be deleted here.
        FFrame = new TframeMaanedsfordeling(FEjer.get());
        FEjer->layout()->addWidget(FFrame);
        FEjer->resize(1000, 720);
        FEjer->show();
        // hasFocus and focusWidget depend on an active window, and isVisible on a shown one; the
        // keyboard checks in the tests rest on both.
        QApplication::setActiveWindow(FEjer.get());
    }

    void TearDown() override
    {
        // These hooks are static and outlast the frame. A hook left behind would carry a lambda
        // with references to a finished test's locals into the next test.
        TframeMaanedsfordeling::SetVaelgFordelingskode({});
        TframeMaanedsfordeling::SetVisModkontiDialog({});
        // The owner and its frame go before the column, since they hold pointers to it.
        FEjer.reset();
        // Google Test runs TearDown even after a fatal failure in SetUp, so the column may not
        // have been created.
        if (FKolonne)
            TKOVForretningsKlasse::Free(FKolonne);
        BudgetSkaermTest::TearDown();
    }

    // Shows account 1010 with specification 0, which reads 1010 00 in the field and 101000 in the
    // tables. A failed ASSERT leaves this helper only; a test that must not go on checks
    // HasFatalFailure afterwards.
    void Vis1010()
    {
        // VisKonto answers false when the account was shown, hence the inverted check.
        ASSERT_FALSE(FFrame->VisKonto(0, 0, 1010, 0, false, 0)) << PanelTekst(FEjer->fmErrorPanel).toStdString();
        ASSERT_NE(FFrame->Fordeling(), nullptr);
        ASSERT_NE(FFrame->Linier(), nullptr);
        ASSERT_TRUE(FFrame->gridMFPosteringer->isEnabled());
    }

    // Searches by the month's name and gives null when there are no lines or no such name. The
    // pointer belongs to the frame's current list, so look the month up again after a
    // recalculation instead of keeping it.
    TBudgetMaanedsfordelingslinieStateCO *Maaned(const QString &Navn) const
    {
        for (int i = 0; FFrame->Linier() && i < FFrame->Linier()->Count(); ++i) {
            auto *l = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FFrame->Linier()->Objects(i));
            if (l->maanedTekst() == Navn)
                return l;
        }
        return nullptr;
    }

    // Reads the frame's figure in kroner, not the stored one. A missing month gives -1, so it
    // cannot pass for an empty month, which gives 0.
    double Ekstern(const QString &Navn) const
    {
        TBudgetMaanedsfordelingslinieStateCO *l = Maaned(Navn);
        if (!l)
            return -1;
        const double b = l->visBelobEkstern();
        // NullFloat is the marker for a figure that is not set; it is turned into 0 so that sums
        // and comparisons work.
        return b == TQ27CorbaObject::NullFloat ? 0 : b;
    }

    // The stored øre of the account's part in a month (1-12) of this year.
    qint64 Gemt(int Del, int Maaned) const
    {
        // A month without rows counts as 0, the same as a stored zero. The month key is the year
        // times 100 plus the month, so August 2030 is 203008, and 36000 kroner is read back as
        // 3600000.
        return Count("SELECT coalesce(sum(beloeb_oere), 0) FROM budget_tal WHERE opgave_id = " + std::to_string(FOpgave)
            + " AND konto = 101000 AND del = " + std::to_string(Del)
            + " AND maaned = " + std::to_string(FAar * 100 + Maaned));
    }

    // Counts typed rows and not their amounts: it shows whether a save added or removed rows,
    // while Gemt shows what they hold.
    qint64 GemteRaekker() const
    {
        return Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + std::to_string(FOpgave)
            + " AND konto = 101000 AND tastet = 1");
    }

    // Linie counts from 0 among the data lines, so the grid's fixed rows are added to reach the
    // grid row.
    static void FokuserCelle(TQ27BudgetGrid *Grid, int Kolonne, int Linie)
    {
        Grid->setFocus();
        Grid->FocusCell(Kolonne, Grid->FixedRows() + Linie, true);
    }

    // Types into a panel field, as a user does.
    void SkrivIPanel(QWidget *Felt, const QString &Tekst)
    {
        // End followed by Shift+Home selects the whole text, so the typed keys replace it. Without
        // the selection, a 2 typed into a field holding 1 would be added to the old code. Nothing
        // is confirmed here; the caller sends Return or Tab when the test needs it.
        Felt->setFocus();
        ASSERT_TRUE(Felt->hasFocus());
        QTest::keyClick(Felt, Qt::Key_End);
        QTest::keyClick(Felt, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(Felt, Tekst);
    }

    int FAar = 0;
    qint64 FOpgave = 0;
    TKolonneOpstillingStateCO *FKolonne = nullptr;
    std::unique_ptr<TEjer> FEjer;
    TframeMaanedsfordeling *FFrame = nullptr;
};

TEST_F(FrameMaanedsfordelingStandinTest, AYearlyAmountIsSpreadByTheHarvestCodeAndStored)
{
    Vis1010();
    EXPECT_EQ(FFrame->Q27KontoNrEditSoeg->text(), QStringLiteral("1010 00"));
    EXPECT_FALSE(FFrame->lbMFKontotekstSoeg->text().isEmpty());
    // Saves a picture of the screen when the environment variable names a file; the test's result
    // does not depend on it.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FEjer->grab().save(sti);

    SkrivIPanel(FFrame->editMFFordelingskode, QStringLiteral("2"));
    QTest::keyClick(FFrame->editMFFordelingskode, Qt::Key_Tab);
    // Each Tab goes to whichever widget has the focus by then, so the tab order itself is followed
    // and the assertion below proves where it ends.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), FFrame->editMFFordelingsbeloeb);
    SkrivIPanel(FFrame->editMFFordelingsbeloeb, QStringLiteral("120000"));
    QTest::keyClick(FFrame->editMFFordelingsbeloeb, Qt::Key_Return);
    Vent();

    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    EXPECT_EQ(Ekstern(QStringLiteral("Juli")), 0);
    // Code 2 puts 30, 40 and 30 per cent on August, September and October: 120000 gives 36000,
    // 48000 and 36000.
    EXPECT_EQ(Ekstern(QStringLiteral("August")), 36000);
    EXPECT_EQ(Ekstern(QStringLiteral("September")), 48000);
    EXPECT_EQ(Ekstern(QStringLiteral("Oktober")), 36000);
    EXPECT_EQ(Ekstern(QStringLiteral("November")), 0);
    // The sum over the whole year catches an amount landing in a month that is not checked by name
    // above.
    double ialt = 0;
    for (const char *m : {"Januar", "Februar", "Marts", "April", "Maj", "Juni", "Juli", "August", "September",
             "Oktober", "November", "December"})
        ialt += Ekstern(QString::fromLatin1(m));
    EXPECT_EQ(ialt, 120000);
    // The field is written back with a thousands separator, although the amount was typed without
    // one.
    EXPECT_EQ(FFrame->editMFFordelingsbeloeb->text(), QStringLiteral("120.000"));
    EXPECT_FALSE(FFrame->Aendret());
    // Stored at once, and the method field takes the cursor for the next distribution.
    EXPECT_EQ(Gemt(0, 8), 3600000);
    EXPECT_EQ(Gemt(0, 9), 4800000);
    EXPECT_EQ(Gemt(0, 10), 3600000);
    EXPECT_EQ(Gemt(0, 7), 0);
    EXPECT_EQ(QApplication::focusWidget(), FFrame->editMFFordelingsMaade);
    EXPECT_EQ(FEjer->MaanedsfordelingGemt.size(), 1);

    // Nothing changed since: the owner may move on without a server call.
    const qint64 raekker = GemteRaekker();
    // GemAendringer answers true for nothing to save as well as for a completed save. The
    // unchanged list of events and row count tell the two apart.
    EXPECT_TRUE(FFrame->GemAendringer());
    EXPECT_EQ(FEjer->MaanedsfordelingGemt.size(), 1);
    EXPECT_EQ(GemteRaekker(), raekker);
}

TEST_F(FrameMaanedsfordelingStandinTest, QuantitiesShowTheirThousandsAsTheAmountsBesideThem)
{
    // August: 1,155 units for 115,500 kroner.
    Execute("INSERT OR REPLACE INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere, kvantum, tastet) VALUES ("
        + std::to_string(FOpgave) + ", 101000, 0, " + std::to_string(FAar * 100 + 8) + ", 11550000, 115500, 1)");
    // Shown after the row is written, because the frame takes its figures on loading.
    Vis1010();
    ASSERT_FALSE(HasFatalFailure());
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    // The line's index in Linier matches its place in the grid once the fixed rows are added.
    const int raekke = grid->FixedRows() + FFrame->Linier()->IndexOf(Maaned(QStringLiteral("August")));
    const auto celle = [grid, raekke](const char *Egenskab) {
        return grid->Cells(Kolonne(grid, QLatin1String(Egenskab)), raekke).trimmed().toStdString();
    };
    // Both stored figures are in hundredths: 11550000 becomes 115.500 and 115500 becomes 1.155,
    // with the point as thousands separator.
    EXPECT_EQ(celle("visBelobEkstern"), "115.500");
    EXPECT_EQ(celle("visKvantum1Ekstern"), "1.155");
}

TEST_F(FrameMaanedsfordelingStandinTest, KeysInAMonthOfAnAccountClosedForMonthlyEntryChangeNothingAndSayWhy)
{
    // 1010 00 closed for the external turnover.
    Execute("UPDATE konto_niveau SET medlemmer = json_set(medlemmer, '$.aabningskodeEksternOmsaetning', ' ') WHERE "
            "kreds_nr = -1 AND system_nummer = -1 AND konto_nummer = 101000");
    // The opening code is changed before the account is loaded, so the refusal comes from what the
    // server delivers.
    Vis1010();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(FFrame->Fordeling()->aabenForEkstern());
    // Loading may have filled the log already, so the later count is compared with this one and
    // not with zero.
    const qsizetype gemninger = FServer->Log().count(QStringLiteral("saveMaanedsfordeling"));
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    const int linie = int(FFrame->Linier()->IndexOf(Maaned(QStringLiteral("August"))));
    FokuserCelle(grid, Kolonne(grid, QStringLiteral("visBelobEkstern")), linie);
    // The keys go to the focus widget because the grid's cell editor may hold the focus in place
    // of the grid.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
    EXPECT_TRUE(VentPaa([this] { return FEjer->fmErrorPanel->HarLinier(); }, 2000));
    EXPECT_TRUE(PanelTekst(FEjer->fmErrorPanel).startsWith(QStringLiteral("Feltet kan ikke rettes")))
        << PanelTekst(FEjer->fmErrorPanel).toStdString();
    EXPECT_FALSE(FFrame->Aendret());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Gives a queued save time to reach the server's log; counting at once could miss it.
    QTest::qWait(100);
    EXPECT_EQ(FServer->Log().count(QStringLiteral("saveMaanedsfordeling")), gemninger) << "nothing to save";
}

TEST_F(FrameMaanedsfordelingStandinTest, F4InTheCodeFieldOpensTheCodesAndTheChosenOneComesIntoTheField)
{
    Vis1010();
    // Starts from another code, so the 2 found at the end must come from the dialog.
    SkrivIPanel(FFrame->editMFFordelingskode, QStringLiteral("1"));
    QStringList tilbudt;
    QString titel;
    I<TfrmMaanedsFordelingsKodeDialog>([&](TfrmMaanedsFordelingsKodeDialog *D) {
        titel = D->windowTitle();
        TKOVObjectList *koder = D->grMain->GetObjectList();
        int raekke = -1;
        for (int i = 0; koder && i < koder->Count(); ++i) {
            // The codes are noted for the checks after the dialog, and the row of code 2 is found
            // by its value, not by a fixed place in the list.
            const int kode = static_cast<TMaanedsFordelingsStateCO *>(koder->Objects(i))->kode();
            tilbudt.append(QString::number(kode));
            if (kode == 2)
                raekke = i;
        }
        // This leaves the lambda only; the test function itself goes on to its checks below.
        ASSERT_GE(raekke, 0);
        D->grMain->setFocus();
        D->grMain->FocusCell(0, D->grMain->FixedRows() + raekke, true);
        D->btnOverfoer->setFocus();
        // Space presses the focused button, so the choice is carried over as it would be from the
        // keyboard.
        QTest::keyClick(D->btnOverfoer, Qt::Key_Space);
    });
    FFrame->editMFFordelingskode->setFocus();
    QTest::keyClick(FFrame->editMFFordelingskode, Qt::Key_F4);
    Vent();
    EXPECT_EQ(titel, QStringLiteral("Fordelingskoder"));
    EXPECT_TRUE(tilbudt.contains(QStringLiteral("2"))) << tilbudt.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(FFrame->editMFFordelingskode->text(), QStringLiteral("2"));
    EXPECT_FALSE(FFrame->lbFordelingsTekst->text().isEmpty());
    // The chosen code counts as an unsaved change in the panel, although no amount has been
    // distributed yet.
    EXPECT_TRUE(FFrame->PanelAendret());
}

TEST_F(FrameMaanedsfordelingStandinTest, ATypedMonthIsRecalculatedAndEnterStoresIt)
{
    Vis1010();
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    int raekke = -1;
    for (int i = 0; i < FFrame->Linier()->Count(); ++i) {
        if (static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FFrame->Linier()->Objects(i))->maanedTekst()
            == QStringLiteral("Marts"))
            raekke = i;
    }
    ASSERT_GE(raekke, 0);
    // The total and the month are read before typing, so the check holds whatever the demo data
    // contains.
    const double ialtFoer = FFrame->Fordeling()->fordelingspanelBelob();
    const double martsFoer = Ekstern(QStringLiteral("Marts"));
    Skriv(grid, Kolonne(grid, QStringLiteral("visBelobEkstern")), raekke, QStringLiteral("5000"));
    Vent();
    EXPECT_EQ(Ekstern(QStringLiteral("Marts")), 5000);
    // The server's recalculation: the year's total follows.
    EXPECT_EQ(FFrame->Fordeling()->fordelingspanelBelob(), ialtFoer - martsFoer + 5000);
    // Up to here the new figure is just recalculated in the frame; Return in the grid is what
    // stores it.
    QTest::keyClick(grid, Qt::Key_Return);
    Vent();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    EXPECT_EQ(Gemt(0, 3), 500000);
}

TEST_F(FrameMaanedsfordelingStandinTest, Code102SavesTheClosingBalanceInsteadOfDistributing)
{
    Vis1010();
    ASSERT_NE(FFrame->Saldi(), nullptr);
    int ultimo = -1;
    for (int i = 0; i < FFrame->Saldi()->Count(); ++i) {
        if (static_cast<TBudgetMaanedsfordelingSaldoStateCO *>(FFrame->Saldi()->Objects(i))->saldoTekst()
            == QStringLiteral("Ultimo"))
            ultimo = i;
    }
    // The closing balance must be among the balances shown, since that is what code 102 saves.
    ASSERT_GE(ultimo, 0);
    const double august = Ekstern(QStringLiteral("August"));
    const qint64 gemtAugust = Gemt(0, 8);
    SkrivIPanel(FFrame->editMFFordelingskode, QStringLiteral("102"));
    // Return in the code field is enough for this code; no amount is entered first.
    QTest::keyClick(FFrame->editMFFordelingskode, Qt::Key_Return);
    Vent();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    // The server spread the closing balance into the closing part; the external months were not spread.
    EXPECT_GT(Count("SELECT count(*) FROM budget_tal WHERE opgave_id = " + std::to_string(FOpgave)
                  + " AND konto = 101000 AND del = 3"),
        0);
    // The stored month and the shown month are both compared, since one could change without the
    // other.
    EXPECT_EQ(Gemt(0, 8), gemtAugust);
    EXPECT_EQ(Ekstern(QStringLiteral("August")), august);
    ASSERT_FALSE(FEjer->MaanedsfordelingGemt.isEmpty());
    // The account the owner itself asked for is reported as 0. One chosen inside the frame is
    // reported by its number, as the test with the chart of accounts shows.
    EXPECT_EQ(FEjer->MaanedsfordelingGemt.last(), 0);
}

TEST_F(FrameMaanedsfordelingStandinTest, ACounterAccountThatIsTheAccountOrUnknownIsRefused)
{
    Vis1010();
    // The counter-account field belongs to this view, so the view is chosen before the field can
    // take the focus.
    FFrame->rbMFEfterpost->click();
    ASSERT_TRUE(FFrame->Q27ModKontoNrEditSoeg->isVisible());
    struct TCase
    {
        const char *Konto;
        int Fejl;
    };
    // The first case is the very account on screen, the second a number that does not exist; each
    // has its own error code.
    for (const TCase &c : {TCase{"101000", TframeMaanedsfordeling::FejlModkontoErKontoen},
             TCase{"987654", TframeMaanedsfordeling::FejlKontoFindesIkke}}) {
        SCOPED_TRACE(c.Konto);
        // Kept as a pointer: a refused number must leave the same object selected, not an equal
        // copy.
        TBudgetMaanedsfordelingModKontoStateCO *foer = FFrame->AktuelModkonto();
        // Without this, the second case could pass on the error lines of the first.
        FEjer->ClearFejlPanel();
        SkrivIPanel(FFrame->Q27ModKontoNrEditSoeg, QString::fromLatin1(c.Konto));
        QTest::keyClick(FFrame->Q27ModKontoNrEditSoeg, Qt::Key_Return);
        Vent();
        ASSERT_TRUE(FEjer->fmErrorPanel->HarLinier());
        EXPECT_TRUE(FEjer->fmErrorPanel->HarFejlkode(c.Fejl)) << PanelTekst(FEjer->fmErrorPanel).toStdString();
        EXPECT_EQ(FFrame->AktuelModkonto(), foer);
        EXPECT_EQ(FFrame->Q27KontoNrEditSoeg->text(), QStringLiteral("1010 00"));
    }
}

TEST_F(FrameMaanedsfordelingStandinTest, ARefusedSaveKeepsTheMonthsAndTellsTheOwnerNotToMoveOn)
{
    Vis1010();
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    const int col = Kolonne(grid, QStringLiteral("visBelobEkstern"));
    Skriv(grid, col, 1, QStringLiteral("7000"));
    Vent();
    ASSERT_TRUE(FFrame->Aendret());
    const QString maaned
        = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FFrame->Linier()->Objects(1))->maanedTekst();
    // The task is locked meanwhile (by another user): the save is refused.
    Execute("UPDATE budget_opgave SET laast = 1 WHERE id = " + std::to_string(FOpgave));
    // The lock is set in the database only, so FKolonne still says unlocked and the refusal has to
    // come from the server.
    const qint64 raekker = GemteRaekker();
    // False is the owner's sign to stay on the account; the typed months remain marked as changed
    // and can be saved later.
    EXPECT_FALSE(FFrame->GemAendringer());
    EXPECT_TRUE(FEjer->fmErrorPanel->HarLinier());
    EXPECT_TRUE(FFrame->Aendret());
    EXPECT_EQ(Ekstern(maaned), 7000);
    EXPECT_EQ(GemteRaekker(), raekker);
    // The owner hears of completed saves, not of refused ones.
    EXPECT_TRUE(FEjer->MaanedsfordelingGemt.isEmpty());

    // Unlocked again, the same months are stored.
    Execute("UPDATE budget_opgave SET laast = 0 WHERE id = " + std::to_string(FOpgave));
    // Nothing is typed again: the months kept in the frame are what gets stored, 7000 kroner as
    // 700000.
    EXPECT_TRUE(FFrame->GemAendringer());
    EXPECT_FALSE(FFrame->Aendret());
    EXPECT_EQ(Gemt(0, 2), 700000);
}

TEST_F(FrameMaanedsfordelingStandinTest, ASaveStartedWhileOneRunsReportsFailure)
{
    Vis1010();
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    Skriv(grid, Kolonne(grid, QStringLiteral("visBelobEkstern")), 0, QStringLiteral("1000"));
    Vent();
    // Set after the typing, so the save below is the one that triggers the second call.
    FEjer->GemIgen = [this] { return FFrame->GemAendringer(); };
    // The outer save succeeds although the call made from within it is turned away.
    EXPECT_TRUE(FFrame->GemAendringer());
    // The owner's call came while the first save ran: it must not move on on its word.
    ASSERT_EQ(FEjer->GemIgenSvar.size(), 1);
    EXPECT_FALSE(FEjer->GemIgenSvar.at(0));
    EXPECT_EQ(Gemt(0, 1), 100000);
}

TEST_F(FrameMaanedsfordelingStandinTest, EachViewShowsItsPartBesideTheExternalOneAndKeepsTheCell)
{
    // Set before the account is shown; the button for the internal view is then found enabled
    // below.
    FEjer->Intern = true;
    Vis1010();
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    ASSERT_TRUE(FFrame->rbMFIntern->isEnabled());
    // One view: its button, the ending of its column properties, its label, and whether the panel
    // of counter accounts belongs to it.
    struct TCase
    {
        TQ27RadioButton *Knap;
        const char *Del;
        QWidget *Etiket;
        bool Modkonto;
    };
    const std::vector<TCase> cases = {
        {FFrame->rbMFUltimo, "Ultimo", FFrame->lbUltimo, false},
        {FFrame->rbMFEfterpost, "Efterpost", FFrame->lbEfterpost, true},
        {FFrame->rbMFIntern, "Intern", FFrame->lbIntern, false},
    };
    // The cell lies in the external part, whose columns stay in place while the part to the right
    // is exchanged. That is why the cursor can be expected to stay.
    FokuserCelle(grid, Kolonne(grid, QStringLiteral("visPrisEkstern")), 4);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Del);
        c.Knap->click();
        const QString del = QString::fromLatin1(c.Del);
        if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
            FEjer->grab().save(sti + QLatin1Char('-') + del + QStringLiteral(".png"));
        for (const char *andet : {"Intern", "Efterpost", "Ultimo"}) {
            // Kolonne gives a negative number for a column that is not in the grid, so this checks
            // that the chosen part is present and the other two are gone.
            const bool vist = del == QLatin1String(andet);
            EXPECT_EQ(Kolonne(grid, QStringLiteral("visBelob") + QLatin1String(andet)) >= 0, vist) << andet;
        }
        // The part's columns follow the external ones and the arrow column.
        EXPECT_EQ(Kolonne(grid, QStringLiteral("visKvantum1") + del), 6);
        EXPECT_EQ(Kolonne(grid, QStringLiteral("visBelob") + del), 8);
        EXPECT_TRUE(c.Etiket->isVisible());
        EXPECT_EQ(FFrame->panMFModKonti->isVisible(), c.Modkonto);
        EXPECT_EQ(grid->Row(), grid->FixedRows() + 4);
        EXPECT_EQ(grid->Col(), Kolonne(grid, QStringLiteral("visPrisEkstern")));
    }
    // Only the external part: no arrow column, no right-hand part.
    FFrame->SetFordelingsLinieVisible(true, false);
    // The five columns left are the external part alone, numbers 0 to 4.
    EXPECT_EQ(grid->ColCount(), 5);
}

// Follows August through a move to the right and a copy back, with a recalculation after each. The
// mark is 2 after the move and 3 after the copy.
TEST_F(
    FrameMaanedsfordelingStandinTest, MovingAndCopyingInTheInternalViewMarksEveryLineAndTheMarksOutliveTheRecalculation)
{
    FEjer->Intern = true;
    Vis1010();
    FFrame->rbMFIntern->click();
    const double august = Ekstern(QStringLiteral("August"));
    // A zero month would look the same before and after a move, so the demo data must hold an
    // amount here.
    ASSERT_NE(august, 0);
    FokuserCelle(FFrame->gridMFPosteringer, 2, 0);
    FFrame->mniFlytTilHoejre->trigger();
    Vent();
    EXPECT_TRUE(FFrame->Aendret());
    TBudgetMaanedsfordelingslinieStateCO *l = Maaned(QStringLiteral("August"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->visBelobIntern(), august);
    EXPECT_EQ(Ekstern(QStringLiteral("August")), 0);
    // One cell had the focus, yet the move covers the whole year, so the mark is expected on each
    // line and not just on August.
    for (int i = 0; i < FFrame->Linier()->Count(); ++i)
        EXPECT_EQ(
            static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FFrame->Linier()->Objects(i))->dataReplicationIntern(),
            2);

    // Copied back to the left: both parts hold it, the lines carry the copy mark.
    FFrame->mniKopierTilVenstre->trigger();
    Vent();
    EXPECT_EQ(Ekstern(QStringLiteral("August")), august);
    EXPECT_EQ(Maaned(QStringLiteral("August"))->visBelobIntern(), august);
    EXPECT_EQ(Maaned(QStringLiteral("August"))->dataReplicationIntern(), 3);
    // The closing-balance view offers neither.
    FFrame->rbMFUltimo->click();
    // The menu items are enabled or disabled when the menu is about to open; the signal does this
    // without showing a menu that would wait for input.
    emit FFrame->pmMFPosteringer->aboutToShow();
    EXPECT_FALSE(FFrame->mniFlytTilVenstre->isEnabled());
    EXPECT_FALSE(FFrame->mniKopierTilHoejre->isEnabled());
}

TEST_F(FrameMaanedsfordelingStandinTest, Code96LeavesOnlyThePriceOfTheLeftPanel)
{
    Vis1010();
    ASSERT_TRUE(FFrame->editMFFordelingsbeloeb->isEnabled());
    // No Return is sent: the fields follow the code while it is being typed.
    SkrivIPanel(FFrame->editMFFordelingskode, QStringLiteral("96"));
    EXPECT_TRUE(FFrame->editMFFordelingspris->isEnabled());
    EXPECT_FALSE(FFrame->editMFFordelingskg->isEnabled());
    EXPECT_FALSE(FFrame->editMFFordelingsbeloeb->isEnabled());
    // Going back to an ordinary code must open the amount and quantity again, so the lock is not
    // left behind by code 96.
    SkrivIPanel(FFrame->editMFFordelingskode, QStringLiteral("1"));
    EXPECT_TRUE(FFrame->editMFFordelingsbeloeb->isEnabled());
    EXPECT_TRUE(FFrame->editMFFordelingskg->isEnabled());
}

TEST_F(FrameMaanedsfordelingStandinTest, DeletingTheCorrectionsOfAMonthGivesItsComputedFigureBack)
{
    Vis1010();
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    // The computed figure before any correction; deleting the correction must lead back to exactly
    // this.
    const double marts = Ekstern(QStringLiteral("Marts"));
    int raekke = -1;
    for (int i = 0; i < FFrame->Linier()->Count(); ++i) {
        if (static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FFrame->Linier()->Objects(i))->maanedTekst()
            == QStringLiteral("Marts"))
            raekke = i;
    }
    ASSERT_GE(raekke, 0);
    const int kolonne = Kolonne(grid, QStringLiteral("visBelobEkstern"));
    Skriv(grid, kolonne, raekke, QStringLiteral("4321"));
    Vent();
    // The correction is stored first, so the deletion has something on the server to remove and
    // not just an unsaved cell.
    ASSERT_TRUE(FFrame->GemAendringer());
    EXPECT_EQ(Gemt(0, 3), 432100);
    // Emptied so that the check below sees the deletion's own event and not that of the save.
    FEjer->MaanedsfordelingGemt.clear();

    FokuserCelle(grid, kolonne, raekke);
    EXPECT_TRUE(FFrame->KanSletteKorrektioner());
    // The handler is called directly; it works on the cell focused just before.
    FFrame->sletkorrektioner1Click();
    Vent();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    EXPECT_EQ(Ekstern(QStringLiteral("Marts")), marts);
    EXPECT_EQ(FEjer->MaanedsfordelingGemt, QList<int>{0});
    // A locked column deletes nothing.
    FKolonne->SetbudgetOpgaveLaast(true);
    EXPECT_FALSE(FFrame->KanSletteKorrektioner());
}

TEST_F(FrameMaanedsfordelingStandinTest, TheArrowKeysLeadBetweenTheFieldsAndTheGrid)
{
    Vis1010();
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    // One key press from one field. Kolonne is -1 where the target is no grid, and the cell is
    // then not checked.
    struct TCase
    {
        const char *Navn;
        QWidget *Fra;
        Qt::Key Tast;
        QWidget *Til;
        int Kolonne; // the month grid's column when Til is the grid
    };
    const std::vector<TCase> cases = {
        {"code up", FFrame->editMFFordelingskode, Qt::Key_Up, FFrame->Q27KontoNrEditSoeg, -1},
        {"code down", FFrame->editMFFordelingskode, Qt::Key_Down, grid, 2},
        {"account down", FFrame->Q27KontoNrEditSoeg, Qt::Key_Down, FFrame->editMFFordelingskode, -1},
        {"left price down", FFrame->editMFFordelingspris, Qt::Key_Down, grid, 3},
        {"left amount up", FFrame->editMFFordelingsbeloeb, Qt::Key_Up, FFrame->Q27KontoNrEditSoeg, -1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The focus is set anew for each case, so a case does not depend on where the one before
        // it ended.
        c.Fra->setFocus();
        ASSERT_TRUE(c.Fra->hasFocus());
        QTest::keyClick(c.Fra, c.Tast);
        QWidget *fokus = QApplication::focusWidget();
        // The grid's cell editor holds the focus for the grid.
        EXPECT_TRUE(fokus == c.Til || (c.Til == grid && fokus == grid->Editor()));
        if (c.Kolonne >= 0) {
            EXPECT_EQ(grid->Col(), c.Kolonne);
            // The grid is entered at its first data row, below the fixed rows.
            EXPECT_EQ(grid->Row(), grid->FixedRows());
        }
    }
}

TEST_F(FrameMaanedsfordelingStandinTest, InAnExpectedResultColumnCode99SpreadsOnlyWhatTheLockedMonthsLeave)
{
    // January and February are realised.
    Execute("UPDATE budget_opgave SET opfolgning_til_dato = " + std::to_string(FAar * 10000 + 228)
        + " WHERE id = " + std::to_string(FOpgave));
    // The type is changed before loading, together with the follow-up date just stored. For 2030
    // that date is 20300228, which locks January and February.
    FKolonne->SetopgType(budget::OpgaveType::FORVENTETRESULTATOPGAVE);
    Vis1010();
    ASSERT_TRUE(Maaned(QStringLiteral("Februar"))->laastMaaned());
    ASSERT_FALSE(Maaned(QStringLiteral("Marts"))->laastMaaned());
    // The amount the locked months keep; it is taken from the frame before the distribution and
    // must be the same afterwards.
    const double laast = Ekstern(QStringLiteral("Januar")) + Ekstern(QStringLiteral("Februar"));
    SkrivIPanel(FFrame->editMFFordelingskode, QStringLiteral("99"));
    SkrivIPanel(FFrame->editMFFordelingsbeloeb, QStringLiteral("300000"));
    QTest::keyClick(FFrame->editMFFordelingsbeloeb, Qt::Key_Return);
    Vent();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    double aabne = 0;
    for (const char *m :
        {"Marts", "April", "Maj", "Juni", "Juli", "August", "September", "Oktober", "November", "December"})
        aabne += Ekstern(QString::fromLatin1(m));
    // The typed amount is the whole year's. With 20000 in the two locked months, the ten open ones
    // share 280000.
    EXPECT_EQ(aabne, 300000 - laast);
    EXPECT_EQ(Ekstern(QStringLiteral("Januar")) + Ekstern(QStringLiteral("Februar")), laast);
}

TEST_F(FrameMaanedsfordelingStandinTest, ACounterAccountAddedInItsDialogIsSpreadAndStored)
{
    Vis1010();
    FFrame->rbMFEfterpost->click();
    TframeMaanedsfordeling::TModkontiKontekst kontekst;
    // The hook stands in for the dialog. It does to the list and the selection what the frame
    // expects of a dialog that was accepted.
    TframeMaanedsfordeling::SetVisModkontiDialog(
        [&](TKOVObjectList *&ModKonti, TBudgetMaanedsfordelingModKontoStateCO *&Valgt,
            const TframeMaanedsfordeling::TModkontiKontekst &K, int &Resultat) {
            // Copied out so that it can be checked once the hook has returned.
            kontekst = K;
            auto *ny = CreateNew<TBudgetMaanedsfordelingModKontoStateCO>();
            // As the dialog's account cell sets it.
            ny->konto()->SetAsInteger(211000);
            ny->SetvisSum(1200);
            // The object is put into two lists, the frame's and the returned one, so it needs a
            // reference more than for a single list.
            ny->IncRefCount();
            ModKonti->Add(ny);
            // The returned list names the changed counter accounts; it is handed over to the frame
            // and not kept here.
            auto *aendrede = new TKOVObjectList();
            aendrede->Add(ny);
            Resultat = 1;
            // The old selection comes in by reference. It is freed before the pointer is cleared,
            // so the frame is left without a dangling selection.
            if (Valgt)
                TKOVForretningsKlasse::Free(Valgt);
            Valgt = nullptr;
            return aendrede;
        });
    FFrame->Q27ModKontoNrEditSoeg->setFocus();
    QTest::keyClick(FFrame->Q27ModKontoNrEditSoeg, Qt::Key_F4);
    Vent();
    // Removed at once, because the lambda refers to local variables of this test.
    TframeMaanedsfordeling::SetVisModkontiDialog({});
    EXPECT_EQ(kontekst.KontoGrund, 1010);
    EXPECT_EQ(kontekst.Kolonne, FKolonne);
    EXPECT_EQ(kontekst.Fordeling != nullptr, true);
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    // The sum of 1200 kroner set in the hook is stored as 120000.
    EXPECT_EQ(Count("SELECT sum_oere FROM budget_modkonto WHERE opgave_id = " + std::to_string(FOpgave)
                  + " AND konto = 101000 AND mod_konto = 211000"),
        120000);
    // The counter account's sum went into the adjusting postings of the months, all of it.
    EXPECT_EQ(Count("SELECT sum(beloeb_oere) FROM budget_tal WHERE opgave_id = " + std::to_string(FOpgave)
                  + " AND konto = 101000 AND del = 2"),
        120000);
}

TEST_F(FrameMaanedsfordelingStandinTest, AnAccountTypedIntoTheAccountFieldIsShownOnEnter)
{
    Vis1010();
    // A text that is no account changes nothing.
    SkrivIPanel(FFrame->Q27KontoNrEditSoeg, QStringLiteral("12x"));
    QTest::keyClick(FFrame->Q27KontoNrEditSoeg, Qt::Key_Return);
    Vent();
    // The rejected text must leave the loaded account in place, not merely keep the screen from
    // showing an error.
    EXPECT_EQ(FFrame->Fordeling()->kontoGrund(), 1010);
    SkrivIPanel(FFrame->Q27KontoNrEditSoeg, QStringLiteral("211000"));
    QTest::keyClick(FFrame->Q27KontoNrEditSoeg, Qt::Key_Return);
    Vent();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    ASSERT_NE(FFrame->Fordeling(), nullptr);
    EXPECT_EQ(FFrame->Fordeling()->kontoGrund(), 2110);
    EXPECT_EQ(FFrame->Q27KontoNrEditSoeg->text(), QStringLiteral("2110 00"));
    // Typing a number keeps the cursor in the account field, whereas choosing from the chart sends
    // it on to the method field.
    EXPECT_TRUE(FFrame->Q27KontoNrEditSoeg->hasFocus());
}

// The chart-of-accounts lookup answering one account.
class TKontoplanSvar : public IKontoplanVaelger
{
public:
    explicit TKontoplanSvar(int Konto)
        : FKonto(Konto)
    { }
    // The lookups that answer null take no part in the test, which therefore also fixes which
    // lookup the frame uses on F4.
    TKOVForretningsKlasse *VaelgKonto(const QString &, bool) override { return nullptr; }
    TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &, bool) override { return nullptr; }
    // Makes a new number at each call and keeps no pointer to it, so releasing it is up to the
    // caller.
    TQ27KontoNr *VaelgKontonummerOgTekst(const QString &, bool, QString &Tekst) override
    {
        auto *nr = new TQ27KontoNr(nullptr, QStringLiteral("konto"));
        nr->SetAsInteger(FKonto);
        Tekst = QStringLiteral("Valgt");
        return nr;
    }
    TQ27KontoNr *VaelgKontonummer(const QString &, bool) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }

private:
    int FKonto;
};

TEST_F(FrameMaanedsfordelingStandinTest, AnAccountChosenFromTheChartIsShownAndTheOwnerIsToldOfItOnSaving)
{
    const TModulDialoger::TRegistreringer foer = TModulDialoger::Registreringer();
    // The registrations are shared by the whole program. The guard puts the old ones back even
    // when an ASSERT leaves the test early, and it is declared after foer because it refers to it.
    const auto gendan = qScopeGuard([&] { TModulDialoger::Gendan(foer); });
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TKontoplanSvar>(211000));
    Vis1010();
    FFrame->Q27KontoNrEditSoeg->setFocus();
    QTest::keyClick(FFrame->Q27KontoNrEditSoeg, Qt::Key_F4);
    Vent();
    EXPECT_EQ(FFrame->Q27KontoNrEditSoeg->text(), QStringLiteral("2110 00"));
    ASSERT_NE(FFrame->Fordeling(), nullptr);
    EXPECT_EQ(FFrame->Fordeling()->kontoGrund(), 2110);
    // After a choice from the chart the cursor is ready for a distribution of the new account.
    EXPECT_EQ(QApplication::focusWidget(), FFrame->editMFFordelingsMaade);

    SkrivIPanel(FFrame->editMFFordelingsbeloeb, QStringLiteral("24000"));
    QTest::keyClick(FFrame->editMFFordelingsbeloeb, Qt::Key_Return);
    Vent();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    ASSERT_FALSE(FEjer->MaanedsfordelingGemt.isEmpty());
    // The frame has moved away from the account the owner showed, so the event must carry the full
    // number for the owner to follow.
    EXPECT_EQ(FEjer->MaanedsfordelingGemt.last(), 211000);
}

TEST_F(FrameMaanedsfordelingStandinTest, AMonthOfAClosedAccountIsChangedOnlyAfterYesAndAskedOnce)
{
    Vis1010();
    // The account as a closed one for its external turnover.
    FFrame->Konto->SetaabningskodeEksternOmsaetning(QLatin1Char('R'));
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    const int kolonne = Kolonne(grid, QStringLiteral("visBelobEkstern"));
    const QString maaned
        = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FFrame->Linier()->Objects(4))->maanedTekst();
    const double foer = Ekstern(maaned);

    // The answer must be in place before typing, since the question comes while the entry is
    // handled.
    FSvar = KOVMessageBox::IDNO;
    Skriv(grid, kolonne, 4, QStringLiteral("777"));
    Vent();
    ASSERT_EQ(FTitler.size(), 1);
    EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
    EXPECT_TRUE(FBeskeder.at(0).contains(QStringLiteral("1010 00"))) << FBeskeder.at(0).toStdString();
    // A no puts the month back to its figure from before.
    EXPECT_EQ(Ekstern(maaned), foer);

    FSvar = KOVMessageBox::IDYES;
    Skriv(grid, kolonne, 4, QStringLiteral("777"));
    Vent();
    // Two questions so far: a no is not remembered, so the same entry asks again.
    EXPECT_EQ(FTitler.size(), 2);
    EXPECT_EQ(Ekstern(maaned), 777);
    // Accepted once, the part is not asked for again until the next load.
    Skriv(grid, kolonne, 5, QStringLiteral("888"));
    Vent();
    // Another month of the same part brings no third question; the yes counts for the part and not
    // for the single month.
    EXPECT_EQ(FTitler.size(), 2);
}

TEST_F(FrameMaanedsfordelingStandinTest, UndoGoesBackToTheServersMonthsAndResettingTheStatusDropsTheClosingPart)
{
    Vis1010();
    TQ27BudgetGrid *grid = FFrame->gridMFPosteringer;
    const int kolonne = Kolonne(grid, QStringLiteral("visBelobEkstern"));
    const QString maaned
        = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FFrame->Linier()->Objects(2))->maanedTekst();
    // The server's figure, read before typing, is what undo must restore.
    const double foer = Ekstern(maaned);
    Skriv(grid, kolonne, 2, QStringLiteral("6543"));
    Vent();
    ASSERT_EQ(Ekstern(maaned), 6543);
    FFrame->mniFortryd->trigger();
    Vent();
    EXPECT_EQ(Ekstern(maaned), foer);
    // Undo also clears the mark for unsaved changes, so the owner can move on without a save.
    EXPECT_FALSE(FFrame->Aendret());

    // A closing balance saved by code 102, then reset.
    SkrivIPanel(FFrame->editMFFordelingskode, QStringLiteral("102"));
    QTest::keyClick(FFrame->editMFFordelingskode, Qt::Key_Return);
    Vent();
    const std::string slutdel = "SELECT count(*) FROM budget_tal WHERE opgave_id = " + std::to_string(FOpgave)
        + " AND konto = 101000 AND del = 3";
    // There must be closing rows to begin with, or finding none after the reset would prove
    // nothing.
    ASSERT_GT(Count(slutdel), 0);
    // Code 102 has reported a save of its own; emptied, the list shows the reset's event alone.
    FEjer->MaanedsfordelingGemt.clear();
    FokuserCelle(grid, kolonne, 0);
    FFrame->mniNulstilStatus->trigger();
    Vent();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    // The reset removes the rows of the closing part from the database; it does not leave them
    // with zero amounts.
    EXPECT_EQ(Count(slutdel), 0);
    EXPECT_EQ(FEjer->MaanedsfordelingGemt, QList<int>{0});
}

} // namespace frameMaanedsfordelingStandinTest
