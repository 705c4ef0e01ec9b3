// The dialog "Opret modkonti" against the stand-in, as DEMO on 10001, for 1010 00 in the budget column:
// the stored counter account listed and locked, a new one typed with its sum and handed back as changed,
// the account itself (1810058) and an unknown account (1100043) refused with the cell reset, "Luk"
// handing nothing back, the read-only dialog, and a column without a task that finds no account.

#include <memory>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetMaanedsfordelingStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingModKontoStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetModule.h"
#include "modules/budget/forms/dialoger/FOpretModkonti.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FOpretModkontiTest {

// Tests a modal dialog that edits the counter accounts of one account in one budget column. SetUp
// stores a counter account in the database and builds a column object for the same task. Opret
// then reads the list from the server, opens the dialog on it and runs the test's step inside. The
// changed lines, the full list, the chosen line and the modal result are gathered in a TResultat
// and checked once the dialog has closed.
const char *const kModOpsaetning = "(SELECT id FROM budget_kolonne_opsaetning WHERE system_nummer = "
                                   "(SELECT system_nummer FROM ejendom WHERE ejendoms_nummer = 10001) AND "
                                   "kolonne_ops_type = 0 AND aktuel = 1)";

// Owns what one Opret call hands back and releases it when it goes out of scope. Use a new one for
// each call and pass it by reference: a second call would overwrite the pointers, and a copy would
// release them twice.
struct TResultat
{
    TKOVObjectList *Aendrede = nullptr;
    TKOVObjectList *ModKonti = nullptr;
    TBudgetMaanedsfordelingModKontoStateCO *Valgt = nullptr;
    int ModalResultat = 0;

    ~TResultat()
    {
        FreeAndNilObjectList(Aendrede);
        FreeAndNilObjectList(ModKonti);
        TKOVForretningsKlasse::Free(Valgt);
    }
    // A null list gives the same empty result as a list without lines, so a test that must tell
    // them apart checks the pointer first.
    QList<int> Konti(const TKOVObjectList *Liste) const
    {
        QList<int> konti;
        for (int i = 0; Liste && i < Liste->Count(); ++i)
            konti.append(
                static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(Liste->Objects(i))->konto()->AsInteger());
        return konti;
    }
};

class FOpretModkontiTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void SetUp() override
    {
        RegisterBudgetModule();
        KasseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        // Count is used here to read one number, the task id of column 2 in the current setup. The
        // inserted row and FKolonne must share this id, or the server would look for the counter
        // accounts under another task.
        FOpgaveId = Count("SELECT budget_opgave_id FROM budget_kolonne WHERE kolonne_nr = 2 AND opsaetning_id = "
            + std::string(kModOpsaetning));
        ASSERT_GT(FOpgaveId, 0);
        // Account 1010 00 gets 211000 as its counter account, which the tests expect on the first
        // grid line.
        Execute("INSERT INTO budget_modkonto (opgave_id, konto, mod_konto, sum_oere) VALUES ("
            + std::to_string(FOpgaveId) + ", 101000, 211000, 500000)");
        FKolonne = CreateNew<TKolonneOpstillingStateCO>();
        FKolonne->SetkolonneNr(2);
        FKolonne->SetopgType(budget::OpgaveType::BUDGETOPGAVE);
        FKolonne->SetbudgetOpgaveID(QString::number(FOpgaveId));
    }

    void TearDown() override
    {
        FVenter.Stop();
        TKOVForretningsKlasse::Free(FKolonne);
        KasseDialogTest::TearDown();
    }

    // The counter accounts of 1010 00 as the distribution frame has them.
    TKOVObjectList *ServerModkonti()
    {
        // The call fills several lists and objects of which only modKonti is wanted. The others
        // are released here, and the caller owns the list it gets.
        TKOVObjectList *linier = nullptr;
        TKOVObjectList *saldi = nullptr;
        TKOVObjectList *modKonti = nullptr;
        TKontoStateCO *konto = nullptr;
        TKontoStateCO *modKonto = nullptr;
        TKOVForretningsKlasse *fordeling
            = FSystem->BudgetFacade()->listMaanedsfordeling(FSystem->aktueltMedlem()->systemNummer(), 1010, 0, FKolonne,
                0, linier, true, saldi, modKonti, 0, 0, false, false, konto, modKonto, 0, true);
        FreeAndNilObjectList(linier);
        FreeAndNilObjectList(saldi);
        TKOVForretningsKlasse::Free(konto);
        TKOVForretningsKlasse::Free(modKonto);
        TKOVForretningsKlasse::Free(fordeling);
        // An empty list stands in for null, so the dialog is given a list in either case.
        return modKonti ? modKonti : new TKOVObjectList();
    }

    // Without a Kolonne the dialog gets the fixture's column. The counter accounts are read for
    // FKolonne in both cases, so a test with another column still starts with the stored account
    // on its first line.
    void Opret(TResultat &R, const std::function<void(TfrmOpretModkonti *)> &Trin, bool LaesKun = false,
        TKolonneOpstillingStateCO *Kolonne = nullptr)
    {
        // The step is set up before the dialog opens, because the call further down returns only
        // after it has closed. A dialog the step leaves open is cancelled.
        FVenter.Ved([Trin](TfrmOpretModkonti *D) {
            Trin(D);
            if (D->isVisible())
                D->done(Q27ModalResult::mrCancel);
        });
        R.ModKonti = ServerModkonti();
        // R.ModKonti goes in as the stored accounts and is read afterwards as the final list, new
        // lines included.
        R.Aendrede = TfrmOpretModkonti::Opret(R.ModKonti, R.Valgt, nullptr, 1010, 0, Kolonne ? Kolonne : FKolonne, true,
            false, 0, 0, LaesKun, R.ModalResultat);
        FVenter.Stop();
    }

    // Finds the grid column by its property name, so the tests do not depend on the column order.
    // Grid columns without a definition are skipped, and -1 means that no column shows the
    // property.
    static int Kolonne(TQ27BudgetGrid *Grid, const QString &Egenskab)
    {
        for (int c = 0; c < Grid->ColCount(); ++c) {
            const TObjectColumn *k = Grid->GetColumnByGridCol(c);
            if (k && k->PropertyName == Egenskab)
                return c;
        }
        return -1;
    }

    // Types Tekst into the cell of Egenskab on line Linie (0 the first), as a user does, and lets the
    // dialog's deferred steps run.
    static void Skriv(TfrmOpretModkonti *D, const char *Egenskab, int Linie, const QString &Tekst)
    {
        TQ27BudgetGrid *g = D->gridModKonti;
        g->setFocus();
        g->FocusCell(Kolonne(g, QLatin1String(Egenskab)), g->FixedRows() + Linie, true);
        QWidget *felt = g->Editor();
        // Without an editor the cell is closed to typing. The assertion returns from Skriv only,
        // so the calling step goes on.
        ASSERT_NE(felt, nullptr) << Egenskab << " of line " << Linie << " is editable";
        // Selecting everything first makes the typed text replace the old content instead of
        // adding to it.
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        g->UpdateCurrentCell();
        // Events are processed for 30 ms, so that steps the dialog has put off are done before the
        // caller checks the outcome.
        QTest::qWait(30);
    }

    static TBudgetMaanedsfordelingModKontoStateCO *Linie(TfrmOpretModkonti *D, int I)
    {
        const TKOVObjectList *l = D->gridModKonti->GetObjectList();
        return l && I < l->Count() ? static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(l->Objects(I)) : nullptr;
    }

    qint64 FOpgaveId = 0;
    TKolonneOpstillingStateCO *FKolonne = nullptr;
    TModalDialogVenter<TfrmOpretModkonti> FVenter;
};

TEST_F(FOpretModkontiTest, ANewCounterAccountWithItsSumComesBackChangedAndRefusedAccountsAreReset)
{
    TResultat r;
    Opret(r, [](TfrmOpretModkonti *D) {
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Opret modkonti"));
        TQ27BudgetGrid *g = D->gridModKonti;
        ASSERT_NE(Linie(D, 0), nullptr);
        EXPECT_EQ(Linie(D, 0)->konto()->AsInteger(), 211000);
        EXPECT_FALSE(D->MaaRedigere(Linie(D, 0), QStringLiteral("konto"))) << "a stored counter account stays";
        EXPECT_FALSE(D->MaaRedigere(Linie(D, 0), QStringLiteral("visSum")));
        EXPECT_TRUE(D->pmiFortryd->isEnabled());
        EXPECT_EQ(g->FixedRows(), 0) << "no title row";

        // The account itself, then one the chart lacks: refused on the panel, the cell undone.
        for (const auto &[konto, kode] : {std::pair{QStringLiteral("101000"), TfrmOpretModkonti::ModkontoErKontoen},
                 std::pair{QStringLiteral("555501"), TfrmOpretModkonti::UkendtKonto}}) {
            Skriv(D, "konto", 1, konto);
            QTest::qWait(30);
            EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(kode))
                << konto.toStdString() << " "
                << (D->fmErrorPanel->HarLinier() ? D->fmErrorPanel->LinjeTekst(0).toStdString() : std::string("-"));
            const TBudgetMaanedsfordelingModKontoStateCO *ny = Linie(D, 1);
            // The line may be gone or be there without an account number; either way the number
            // was dropped.
            EXPECT_TRUE(!ny || ny->konto()->GetGrundkonto() <= 0) << "the refused number is not kept";
        }

        // A known one: its text comes from the chart, the cursor goes on to the sum.
        Skriv(D, "konto", 1, QStringLiteral("601005"));
        TBudgetMaanedsfordelingModKontoStateCO *ny = Linie(D, 1);
        ASSERT_NE(ny, nullptr);
        EXPECT_EQ(ny->konto()->AsInteger(), 601005);
        EXPECT_FALSE(ny->kontoTekst().isEmpty());
        // The known account must also clear the error left by the last refused number.
        EXPECT_FALSE(D->fmErrorPanel->HarFejl());
        // Nothing in the test moves the cursor here; the dialog does it after accepting the
        // account.
        EXPECT_EQ(g->Col(), Kolonne(g, QStringLiteral("visSum")));
        EXPECT_TRUE(D->MaaRedigere(ny, QStringLiteral("visSum")));
        Skriv(D, "visSum", 1, QStringLiteral("12000"));
        // The new counter account's sum is an open cell (the server has not coloured the line), the
        // stored one's grey.
        g->GotoCell(0, g->FixedRows());
        QTest::qWait(30);
        const QRect sum = g->CellRect(Kolonne(g, QStringLiteral("visSum")), g->FixedRows() + 1);
        ASSERT_FALSE(sum.isEmpty());
        const QImage bilde = g->grab().toImage();
        // The point lies 3 pixels inside the cell, clear of its border. The cursor was moved to
        // the stored line first, so that the new line is not painted as the current one.
        EXPECT_EQ(bilde.pixelColor(sum.topLeft() + QPoint(3, 3)), QColor(Qt::white));
        // Taking off the row height moves the same point one row up: with a height of 20 the
        // offset is 3 - 20 = -17, inside the stored line's cell.
        EXPECT_EQ(bilde.pixelColor(sum.topLeft() + QPoint(3, 3 - sum.height())), kIkkeRedigerbar);
        // OK hands over the current line as the chosen one, so the cursor must be back on the new
        // account before the click.
        g->GotoCell(0, g->FixedRows() + 1);
        if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
            D->grab().save(sti);
        QTest::mouseClick(D->btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(r.ModalResultat, Q27ModalResult::mrOk);
    ASSERT_NE(r.Aendrede, nullptr);
    // Only the new account counts as changed; the stored 211000 is missing here but present in the
    // full list below.
    ASSERT_EQ(r.Konti(r.Aendrede), QList<int>({601005}));
    EXPECT_DOUBLE_EQ(static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(r.Aendrede->Objects(0))->visSum(), 12000);
    EXPECT_EQ(r.Konti(r.ModKonti), QList<int>({211000, 601005})) << "the final list, without the empty line";
    ASSERT_NE(r.Valgt, nullptr);
    EXPECT_EQ(r.Valgt->konto()->AsInteger(), 601005);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_modkonto WHERE mod_konto = 601005"), 0)
        << "the dialog stores nothing: the distribution frame saves";
}

TEST_F(FOpretModkontiTest, CloseHandsNothingBackAndReadOnlyEditsNothing)
{
    {
        TResultat r;
        Opret(r, [](TfrmOpretModkonti *D) {
            Skriv(D, "konto", 1, QStringLiteral("601005"));
            Skriv(D, "visSum", 1, QStringLiteral("300"));
            // The row is completed before closing, so the test covers finished edits being dropped
            // and not just an open cell.
            D->gridModKonti->UpdateCurrentRow();
            QTest::mouseClick(D->btnClose, Qt::LeftButton);
        });
        EXPECT_EQ(r.ModalResultat, Q27ModalResult::mrCancel);
        EXPECT_EQ(r.Konti(r.Aendrede), QList<int>());
        EXPECT_EQ(r.Valgt, nullptr);
    }
    {
        TResultat r;
        Opret(
            r,
            [](TfrmOpretModkonti *D) {
                TQ27BudgetGrid *g = D->gridModKonti;
                EXPECT_FALSE(D->pmiFortryd->isEnabled());
                EXPECT_FALSE(g->KOVEditable());
                for (const char *egenskab : {"konto", "kontoTekst", "visSum"})
                    EXPECT_FALSE(D->MaaRedigere(Linie(D, 0), QLatin1String(egenskab))) << egenskab;
                // The first line is made current because that is the one OK hands over, here in a
                // dialog opened for reading only.
                g->GotoCell(0, g->FixedRows());
                QTest::mouseClick(D->btnOK, Qt::LeftButton);
            },
            true);
        EXPECT_EQ(r.ModalResultat, Q27ModalResult::mrOk);
        ASSERT_NE(r.Valgt, nullptr) << "Overfør still chooses the current counter account";
        EXPECT_EQ(r.Valgt->konto()->AsInteger(), 211000);
    }
}

TEST_F(FOpretModkontiTest, AColumnWithoutATaskFindsNoCounterAccount)
{
    // This column is given no task id. The account typed below is the one the first test gets
    // accepted, so the refusal comes from the column and not from the number.
    auto *standard = CreateNew<TKolonneOpstillingStateCO>();
    standard->SetkolonneNr(3);
    standard->SetopgType(budget::OpgaveType::DEFAULTOPGAVE);
    TResultat r;
    Opret(
        r,
        [](TfrmOpretModkonti *D) {
            Skriv(D, "konto", 1, QStringLiteral("601005"));
            EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(TfrmOpretModkonti::UkendtKonto));
        },
        false, standard);
    TKOVForretningsKlasse::Free(standard);
}

} // namespace FOpretModkontiTest
} // namespace StandinTest
