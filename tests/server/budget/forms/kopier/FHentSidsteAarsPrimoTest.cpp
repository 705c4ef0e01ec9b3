// "Hent sidste års ultimo til primo" against the stand-in as DEMO: the enabled states by source and marked
// lines, the suggested ultimo date, the copy from last year's budget into the openings (SQL), No to the
// question copying nothing, the marked lines' questions asked under "Bekræft" before the copy, and the
// refusal of Vestergård's locked task shown in the dialog, which stays open and reports no copy.

#include <gtest/gtest.h>

#include "controls/Q27Button.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/kopier/FHentSidsteAarsPrimo.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FHentSidsteAarsPrimoTest {

using StandinTest::BudgetSkaermTest;

// Drives the dialog that fills a budget task's openings from an earlier closing balance, and
// checks the result in budget_primo. HentBalance fetches the open property's balance and picks its
// first budget column, which is the dialog's target; Markerede supplies marked lines from the same
// balance. SidsteAarsOpgave inserts the earlier task that a copy from budget needs, so it has to
// run before the copy button is pressed. Some tests show the dialog directly, others go through
// Vis to check the returned result as well.
class FHentSidsteAarsPrimoTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        if (!HasFatalFailure())
            HentBalance();
    }

    void TearDown() override
    {
        FKolonner.reset();
        FLinier.reset();
        BudgetSkaermTest::TearDown();
    }

    // The balance of the open property: its columns and lines, the budget column picked out.
    void HentBalance()
    {
        // A test can call this again after logging in to another property, so the earlier lists go
        // first, and FBudget with them because it points into FKolonner.
        FKolonner.reset();
        FLinier.reset();
        FBudget = nullptr;
        TKOVObjectList *kolonner = nullptr;
        TKOVObjectList *linier = nullptr;
        TMultiError *fejl = nullptr;
        Facade()->listBalance(FSystem->aktueltMedlemSystemNummer(), FSystem->aktuelBudgetVersionNr(), kolonner, linier,
            fejl, false, false, false, false, QString(), true, false);
        delete fejl;
        FKolonner.reset(kolonner);
        FLinier.reset(linier);
        for (int i = 0; FKolonner && i < FKolonner->Count(); ++i) {
            auto *k = dynamic_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
            if (k && k->opgType() == budget::OpgaveType::BUDGETOPGAVE) {
                FBudget = k;
                break;
            }
        }
        ASSERT_NE(FBudget, nullptr);
    }

    // The first balance lines with an account, sharing the references of the fetched list.
    TKOVObjectList *Markerede(int Antal)
    {
        // The returned list stays owned by FMarkerede and is replaced by the next call. It is
        // never null, but holds fewer than Antal lines when the balance has too few with an
        // account.
        FMarkerede.reset(new TKOVObjectList);
        for (int i = 0; FLinier && i < FLinier->Count() && FMarkerede->Count() < Antal; ++i) {
            if (KontoAf(FLinier->Objects(i)) > 0) {
                // The line now sits in both FLinier and FMarkerede, so the second list needs a
                // reference of its own.
                FLinier->Objects(i)->IncRefCount();
                FMarkerede->Add(FLinier->Objects(i));
            }
        }
        return FMarkerede.get();
    }

    qint64 Primoer() const
    {
        // The join limits the count to openings of property 5001; a test on another property has
        // to count the table itself.
        return Count("SELECT count(*) FROM budget_primo p JOIN budget_opgave o ON o.id = p.opgave_id WHERE "
                     "o.system_nummer = 5001");
    }

    // Last year's budget task of the budget column's alternative and site, closing with a bank balance.
    void SidsteAarsOpgave() const
    {
        // On yyyymmdd numbers, subtracting 10000 goes back one year: 20250101 becomes 20240101,
        // and adding 1130 gives 20241231. The end date fits a period that starts on 1 January.
        const int fra = FBudget->budgetPeriodeFra()->AsInteger() - 10000;
        Execute("INSERT INTO budget_opgave (system_nummer, opg_type, alternativ_nr, sted_nr, fra_dato, til_dato) "
                "VALUES (5001, 1, "
            + std::to_string(FBudget->alternativNr()) + ", " + std::to_string(FBudget->stedNr()) + ", "
            + std::to_string(fra) + ", " + std::to_string(fra + 1130) + ")");
        // max(id) picks the task inserted just above. The month is a yyyymm number: 20240101 / 100
        // + 5 is 202406, so the amount lies in June, inside the task's period.
        Execute("INSERT INTO budget_tal (opgave_id, konto, del, maaned, beloeb_oere) VALUES ((SELECT max(id) FROM "
                "budget_opgave), 601000, 0, "
            + std::to_string(fra / 100 + 5) + ", 4321000)");
    }

    static void Tryk(QWidget *Knap)
    {
        Knap->setFocus();
        QTest::keyClick(Knap, Qt::Key_Space);
        QTest::qWait(10);
    }

    TEjetObjektListe FKolonner;
    TEjetObjektListe FLinier;
    TEjetObjektListe FMarkerede;
    TKolonneOpstillingStateCO *FBudget = nullptr;
};

TEST_F(FHentSidsteAarsPrimoTest, TheStatesFollowTheSourceAndTheMarkedLinesAndUltimoIsTheDayBefore)
{
    // The null list means that no lines are marked, which leaves all three sources open to choose.
    TfrmHentSidsteAarsPrimo dialog(FBudget, nullptr);
    dialog.show();
    EXPECT_TRUE(dialog.rbFraBudget->isChecked());
    EXPECT_FALSE(dialog.cbSummerAnlaegsaktiver->isEnabled());
    EXPECT_FALSE(dialog.edUltimoRegnskab->isEnabled());
    EXPECT_FALSE(dialog.edPrimoBudget->isEnabled());
    const int primo = FBudget->budgetPeriodeFra()->AsInteger();
    // The day before is found through QDate because plain subtraction breaks at a month's start:
    // 20250101 - 1 is 20250100, while addDays(-1) gives 31 December 2024, compared as 20241231.
    const QDate dag = QDate(primo / 10000, primo / 100 % 100, primo % 100).addDays(-1);
    EXPECT_EQ(dialog.edPrimoBudget->GetDate()->AsInteger(), primo);
    EXPECT_EQ(dialog.edUltimoRegnskab->GetDate()->AsInteger(), dag.year() * 10000 + dag.month() * 100 + dag.day());
    Tryk(dialog.rbFraRegnskab);
    EXPECT_TRUE(dialog.rbFraRegnskab->isChecked());
    EXPECT_TRUE(dialog.cbSummerAnlaegsaktiver->isEnabled());
    EXPECT_TRUE(dialog.edUltimoRegnskab->isEnabled());
    // The expected accounts share the summing choice with the accounts, but not the ultimo date,
    // which is disabled again.
    Tryk(dialog.rbFraForventetRegnskab);
    EXPECT_TRUE(dialog.cbSummerAnlaegsaktiver->isEnabled());
    EXPECT_FALSE(dialog.edUltimoRegnskab->isEnabled());

    // With marked lines, budget is the only source left, and the summing choice is both disabled
    // and unticked.
    TfrmHentSidsteAarsPrimo markeret(FBudget, Markerede(2));
    markeret.show();
    EXPECT_FALSE(markeret.rbFraRegnskab->isEnabled());
    EXPECT_FALSE(markeret.rbFraForventetRegnskab->isEnabled());
    EXPECT_FALSE(markeret.cbSummerAnlaegsaktiver->isEnabled());
    EXPECT_FALSE(markeret.cbSummerAnlaegsaktiver->isChecked());
}

TEST_F(FHentSidsteAarsPrimoTest, TheBudgetCopyFillsTheOpeningsOnYesAndNothingOnNo)
{
    // Without an earlier task the copy would be refused, and the Yes run could not add any
    // openings.
    SidsteAarsOpgave();
    const qint64 foer = Primoer();
    FSvar = KOVMessageBox::IDNO;
    {
        TfrmHentSidsteAarsPrimo dialog(FBudget, nullptr);
        dialog.show();
        Tryk(dialog.btnKopier);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(FBeskeder.size(), 1);
        EXPECT_EQ(FTitler.at(0), QStringLiteral("Advarsel"));
        EXPECT_EQ(Primoer(), foer);
    }
    FSvar = KOVMessageBox::IDYES;
    QString panel;
    // The handler is registered before Vis because it has to work the dialog while that call is
    // running. It saves the panel text for the failure message, since the dialog cannot be read
    // after Vis returns.
    I<TfrmHentSidsteAarsPrimo>([&panel](TfrmHentSidsteAarsPrimo *Dialog) {
        Tryk(Dialog->btnKopier);
        panel = PanelTekst(Dialog->fmErrorPanel);
    });
    EXPECT_TRUE(TfrmHentSidsteAarsPrimo::Vis(FBudget, nullptr)) << panel.toStdString();
    EXPECT_GT(Primoer(), foer);
}

TEST_F(FHentSidsteAarsPrimoTest, TheMarkedLinesQuestionsAreAskedUnderBekraeftAndNoCopiesNothing)
{
    SidsteAarsOpgave();
    // A first copy gives the accounts typed openings, which the marked copy then asks about.
    {
        TfrmHentSidsteAarsPrimo dialog(FBudget, nullptr);
        dialog.show();
        Tryk(dialog.btnKopier);
    }
    const qint64 foer = Count("SELECT count(*) FROM budget_primo");
    // The row count alone would miss an opening overwritten with another amount, so the sum is
    // compared too.
    const std::string sumFoer = std::to_string(Count("SELECT total(beloeb_oere) FROM budget_primo"));
    TKOVObjectList *markerede = Markerede(2);
    ASSERT_GT(markerede->Count(), 0);
    // The first copy asked questions of its own; clearing them makes index 0 and 1 the first two
    // questions of the marked copy.
    FBeskeder.clear();
    FTitler.clear();
    // FSvar holds one answer for all boxes, but this case needs Yes to "Advarsel" to get as far as
    // "Bekræft", and No there. The hook also records texts and titles itself, as the checks below
    // read them.
    SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
        FBeskeder.append(Request.Text);
        FTitler.append(Request.Caption);
        return Request.Caption == QString::fromUtf8("Bekræft") ? KOVMessageBox::IDNO : KOVMessageBox::IDYES;
    });
    TfrmHentSidsteAarsPrimo dialog(FBudget, markerede);
    dialog.show();
    Tryk(dialog.btnKopier);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_GE(FTitler.size(), 2);
    EXPECT_EQ(FTitler.at(0), QStringLiteral("Advarsel"));
    EXPECT_EQ(FTitler.at(1), QString::fromUtf8("Bekræft"));
    EXPECT_EQ(Count("SELECT count(*) FROM budget_primo"), foer);
    EXPECT_EQ(std::to_string(Count("SELECT total(beloeb_oere) FROM budget_primo")), sumFoer);
}

TEST_F(FHentSidsteAarsPrimoTest, ABudgetCopyWithoutLastYearsTaskIsRefusedInThePanelAndReportsNoCopy)
{
    QString panel;
    // SidsteAarsOpgave is deliberately not called, so there is no earlier task to copy from.
    // Visibility is checked inside the handler, while the refused dialog is still open.
    I<TfrmHentSidsteAarsPrimo>([&panel](TfrmHentSidsteAarsPrimo *Dialog) {
        Tryk(Dialog->btnKopier);
        panel = PanelTekst(Dialog->fmErrorPanel);
        EXPECT_TRUE(Dialog->isVisible());
    });
    EXPECT_FALSE(TfrmHentSidsteAarsPrimo::Vis(FBudget, nullptr));
    EXPECT_EQ(panel, QString::fromUtf8("Der er ingen budgetopgave før denne at hente ultimo fra."));
    EXPECT_EQ(Primoer(), 0);
}

TEST_F(FHentSidsteAarsPrimoTest, ALockedTargetTaskShowsItsRefusalsAndTheDialogStaysOpen)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, kAndenEjendom);
    // The column and lines from SetUp belong to the property logged in to first, so the balance is
    // fetched again before the dialog gets its target.
    HentBalance();
    // The whole table is counted because Primoer only sees property 5001, which is not the one
    // open here.
    const qint64 foer = Count("SELECT count(*) FROM budget_primo");
    TfrmHentSidsteAarsPrimo dialog(FBudget, nullptr);
    dialog.show();
    // Choosing the accounts as source keeps the refusal for a missing earlier budget task out of
    // this case.
    Tryk(dialog.rbFraRegnskab);
    Tryk(dialog.btnKopier);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), Q27ModalResult::mrOk);
    ASSERT_TRUE(dialog.fmErrorPanel->HarLinier());
    EXPECT_TRUE(dialog.fmErrorPanel->isVisible());
    // At least two lines are expected, so a panel that showed only the first refusal would fail
    // here.
    EXPECT_GE(dialog.fmErrorPanel->LinjeAntal(), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_primo"), foer);
}

} // namespace FHentSidsteAarsPrimoTest
