// "Kopi kasseregistrering" against the stand-in as DEMO on Østergård: the copy of a period's registrations
// into the budget task (SQL), asked first and again where the task has figures, and No copying nothing.

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27Button.h"
#include "controls/Q27DateEdit.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/kopier/FBudgetKopiKasseregistrering.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "platform/Kalender.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FBudgetKopiKasseregistreringTest {

using StandinTest::BudgetSkaermTest;

// Drives the copy dialog by keyboard and checks what it wrote by counting rows in budget_tal.
// SetUp fetches the result budget through the facade and keeps its first budget column in FBudget,
// which each test hands to a dialog of its own. Message boxes are answered with FSvar, so a test
// sets it before pressing the copy button, and the titles and texts asked are read back from
// FTitler and FBeskeder.
class FBudgetKopiKasseregistreringTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        TKOVObjectList *kolonner = nullptr;
        TKOVObjectList *linier = nullptr;
        TMultiError *fejl = nullptr;
        // The call fills all three pointers. The error object is deleted here, while the two lists
        // pass to the members that own them.
        Facade()->listResultatBudget(FSystem->aktueltMedlemSystemNummer(), FSystem->aktuelBudgetVersionNr(), kolonner,
            linier, fejl, false, false, false, false, QString(), true, false);
        delete fejl;
        FKolonner.reset(kolonner);
        FLinier.reset(linier);
        // The !FBudget condition ends the loop at the first budget column. FBudget only points
        // into FKolonner, so it must not be used once that list is reset.
        for (int i = 0; FKolonner && i < FKolonner->Count() && !FBudget; ++i) {
            auto *k = dynamic_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
            if (k && k->opgType() == budget::OpgaveType::BUDGETOPGAVE)
                FBudget = k;
        }
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use FBudget
        // without checking it.
        ASSERT_NE(FBudget, nullptr);
    }

    void TearDown() override
    {
        FKolonner.reset();
        FLinier.reset();
        BudgetSkaermTest::TearDown();
    }

    // Types last year as the period, day-month-year with two-digit years.
    static void SkrivPeriode(TfrmBudgetKopiKasseregistrering *Dialog)
    {
        // The padding keeps the typed date at six digits: for last year 2009, 2009 % 100 is 9,
        // which becomes "09" and gives 010109 and 311209.
        const QString aar = QString::number((Kalender::IDag().year() - 1) % 100).rightJustified(2, u'0');
        for (auto [felt, tekst] : {std::pair{Dialog->edFraDato, QStringLiteral("0101") + aar},
                 std::pair{Dialog->edTilDato, QStringLiteral("3112") + aar}}) {
            felt->setFocus();
            // Selecting the whole field first lets the typed date replace a proposed one instead
            // of being inserted into it.
            QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(felt, tekst);
        }
    }

    static void Tryk(QWidget *Knap)
    {
        Knap->setFocus();
        QTest::keyClick(Knap, Qt::Key_Space);
        Vent();
    }

    TEjetObjektListe FKolonner;
    TEjetObjektListe FLinier;
    TKolonneOpstillingStateCO *FBudget = nullptr;
};

TEST_F(FBudgetKopiKasseregistreringTest, ThePeriodIsCopiedAfterBothQuestionsAndNoCopiesNothing)
{
    const qint64 foer = Count("SELECT count(*) FROM budget_tal");
    TfrmBudgetKopiKasseregistrering dialog(FBudget);
    dialog.show();
    SkrivPeriode(&dialog);
    FSvar = KOVMessageBox::IDNO;
    Tryk(dialog.btnKopier);
    ASSERT_EQ(FTitler.size(), 1);
    EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
    EXPECT_TRUE(FBeskeder.at(0).startsWith(QStringLiteral("Du kopierer fra "))) << FBeskeder.at(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_tal"), foer);

    FSvar = KOVMessageBox::IDYES;
    Tryk(dialog.btnKopier);
    // The list still holds the title from the No run, so two entries mean at least one question in
    // this run.
    EXPECT_GE(FTitler.size(), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(1830001)) << PanelTekst(dialog.fmErrorPanel).toStdString();
    EXPECT_GT(Count("SELECT count(*) FROM budget_tal WHERE tastet = 1"), 0);
}

// Østergård's cash book is reconciled up to the end of last year, before the budget task's end: the
// dialog proposes last year's twelve months.
TEST_F(FBudgetKopiKasseregistreringTest, ThePeriodProposedIsTheYearUpToTheLastReconciledDay)
{
    TfrmBudgetKopiKasseregistrering dialog(FBudget);
    dialog.show();
    // Dates are compared as yyyymmdd numbers: run in 2025 this is 20240000, so the ends are
    // 20240101 and 20241231.
    const int sidsteAar = (Kalender::IDag().year() - 1) * 10000;
    // The proposal need not be there right after show(), so the end date is polled before the
    // start date is read.
    ASSERT_TRUE(VentPaa([&] { return dialog.edTilDato->GetDate()->AsInteger() == sidsteAar + 1231; }))
        << dialog.edTilDato->text().toStdString();
    EXPECT_EQ(dialog.edFraDato->GetDate()->AsInteger(), sidsteAar + 101);
    EXPECT_FALSE(dialog.edFraDato->text().trimmed().isEmpty());
}

} // namespace FBudgetKopiKasseregistreringTest
