// The search dialogs for flagged postings against the stand-in on Østergård (10001): each kind's class,
// texts and codes, the proposals from the task choice, the server and the reconciled-to date, a search that closes
// with the postings found, and missing dates reported with the dialog left open.

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controls/Q27DateEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/controlclasses/FindFejlRamteController.h"
#include "modules/kasseregistrering/forms/FFindFejlramte.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FFindFejlramteTest {

// Opens the three kinds of search dialog through the factory Opret and checks the period each one
// proposes, the result code and the number of postings found. The proposals depend on the task
// choice held in FSystem, so a test sets that first and then calls Dialog(), which asks for the
// proposal before it shows the window. FDialog owns the open dialog: the next call of Dialog()
// destroys the one before it, and pointers from earlier calls are then dead. Dates are compared as
// integers, with 0 for an empty field.
class FFindFejlramteTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    TfrmFindFejlramte *Dialog(int Fejltype)
    {
        // The new dialog is built before reset() deletes the old one, so for a moment in a loop
        // both exist.
        FDialog.reset(TfrmFindFejlramte::Opret(nullptr, Fejltype));
        FDialog->foreslaaPeriode();
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and cannot be
        // used in a method that returns a pointer.
        EXPECT_TRUE(QTest::qWaitForWindowActive(FDialog.get()));
        return FDialog.get();
    }

    void TearDown() override
    {
        // Without this the dialog would live until the fixture's destructor, which runs after the
        // base class has torn down.
        FDialog.reset();
        StandinTest::TearDown();
    }

    std::unique_ptr<TfrmFindFejlramte> FDialog;
};

TEST_F(FFindFejlramteTest, EachKindHasItsClassTextsAndCodes)
{
    const struct
    {
        int Fejltype;
        const char *Klasse;
        const char *Caption;
        const char *Vejledning;
        int IngenFundet;
        int Hjaelp;
    } cases[] = {
        {1, "TfrmFindFejlIS", "Find fejlramte I/S-posteringer", "Der søges efter posteringer med fejl ", 1610130,
            70109000},
        {2, "TfrmFindFejlAdvarsler", "Find posteringer med advarsler", "Der søges efter posteringer med advarsler ",
            1610183, 70108000},
        {3, "TfrmFindFaktura", "Find posteringer til faktura", "Der søges efter posteringer til faktura ", 1638100,
            70115000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Klasse);
        // Made directly and not through Dialog(): the texts and codes are there from construction,
        // so no period is proposed and no window shown.
        const std::unique_ptr<TfrmFindFejlramte> dialog(TfrmFindFejlramte::Opret(nullptr, c.Fejltype));
        EXPECT_STREQ(dialog->metaObject()->className(), c.Klasse);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(dialog->laVejledendeText->text(), QString::fromUtf8(c.Vejledning));
        EXPECT_EQ(dialog->IngenFundetKode(), c.IngenFundet);
        // A dialog without this property would give 0 here, which matches none of the expected
        // codes.
        EXPECT_EQ(dialog->property("HelpContext").toInt(), c.Hjaelp);
        EXPECT_EQ(dialog->Kontroller()->Fejltype, c.Fejltype);
    }
}

TEST_F(FFindFejlramteTest, TheInvoiceSearchFromTheReconciledDateFindsAndCloses)
{
    FSystem->SetopgaveValgAfstemtTil(DemoDato(1, 1231));
    TfrmFindFejlramte *dialog = Dialog(TFindFejlRamteController::ftFaktura);
    // Reconciled to 31 December last year, so the proposal starts the day after, on 1 January this
    // year, and runs to the end of that year.
    EXPECT_EQ(dialog->edFradato->GetDate()->AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(dialog->edTildato->GetDate()->AsInteger(), DemoDato(0, 1231));
    QTest::mouseClick(dialog->btnFind, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(dialog->Kontroller()->Fundne()->Count(), 2);
}

TEST_F(FFindFejlramteTest, WithoutAProposalFindReportsTheMissingDatesAndStaysOpen)
{
    // 0 means that nothing is reconciled, and the invoice search then has no start to propose:
    // both dates stay empty.
    FSystem->SetopgaveValgAfstemtTil(0);
    TfrmFindFejlramte *dialog = Dialog(TFindFejlRamteController::ftFaktura);
    EXPECT_EQ(dialog->edFradato->GetDate()->AsInteger(), 0);
    EXPECT_EQ(dialog->edTildato->GetDate()->AsInteger(), 0);
    QTest::mouseClick(dialog->btnFind, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1001006));
    // 0 is also the value of QDialog::Rejected, so the visibility below is what tells an open
    // dialog from a cancelled one.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FFindFejlramteTest, TheISSearchTakesTheTaskPeriodOfTasks2And6AndElseTheServersISPeriod)
{
    // The task period, January this year, stays set through all the cases and only the task number
    // changes. Task 1 must therefore ignore a period that is there, and gets the whole of last
    // year instead.
    FSystem->SetopgaveValgFradato(DemoDato(0, 101));
    FSystem->SetopgaveValgTildato(DemoDato(0, 131));
    // Østergård has never been settled: the server proposes its first open accounting year.
    const struct
    {
        short Opgave;
        int Fra;
        int Til;
    } cases[] = {{6, DemoDato(0, 101), DemoDato(0, 131)}, {2, DemoDato(0, 101), DemoDato(0, 131)},
        {1, DemoDato(1, 101), DemoDato(1, 1231)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Opgave);
        FSystem->SetopgaveValgValgtOpgave(c.Opgave);
        TfrmFindFejlramte *dialog = Dialog(TFindFejlRamteController::ftFejlIS);
        EXPECT_EQ(dialog->edFradato->GetDate()->AsInteger(), c.Fra);
        EXPECT_EQ(dialog->edTildato->GetDate()->AsInteger(), c.Til);
    }
    // The loop ended on task 1, so task 6 is chosen again to make the search run over January this
    // year.
    FSystem->SetopgaveValgValgtOpgave(6);
    TfrmFindFejlramte *dialog = Dialog(TFindFejlRamteController::ftFejlIS);
    QTest::mouseClick(dialog->btnFind, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(dialog->Kontroller()->Fundne()->Count(), 1);
}

// The server's default search period: the property's open accounting years.
TEST_F(FFindFejlramteTest, TheWarningSearchProposesTheServersDefaultSearchPeriod)
{
    TfrmFindFejlramte *dialog = Dialog(TFindFejlRamteController::ftAdvarsler);
    // No task choice is set here; the proposal spans two years, from 1 January last year to 31
    // December this year.
    EXPECT_EQ(dialog->edFradato->GetDate()->AsInteger(), DemoDato(1, 101));
    EXPECT_EQ(dialog->edTildato->GetDate()->AsInteger(), DemoDato(0, 1231));
    QTest::mouseClick(dialog->btnFind, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    // The vet's bill of 10 January carries the VAT warning.
    EXPECT_EQ(dialog->Kontroller()->Fundne()->Count(), 1);
}

} // namespace FFindFejlramteTest
} // namespace StandinTest
