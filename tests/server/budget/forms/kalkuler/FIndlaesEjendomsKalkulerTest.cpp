// "Ejendomskalkuler til indlæsning i produktionsbudget" against the stand-in as DEMO on Østergård: the
// waiting delivery with its calculation, its transfer into the budget task (SQL) after which it can no
// longer be marked, its remark shown read-only, and its deletion; and the rich-text dialog's two modes.

#include <gtest/gtest.h>

#include <QTextEdit>
#include <QToolBar>

#include "controls/FRichTextEditDialog.h"
#include "controls/Q27Button.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"
#include "modules/budget/forms/kalkuler/FIndlaesEjendomsKalkuler.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FIndlaesEjendomsKalkulerTest {

using StandinTest::BudgetSkaermTest;

// Each test starts from a fresh fetch of the budget: SetUp reads columns and lines through the
// facade and settles on the first budget task. Aabn opens the screen on that task, while Levering,
// Marker and Tryk work the master grid's first row and the buttons by key. The tests then compare
// three places: the delivery object behind the row, the error panel, and the database through
// Count.
class FIndlaesEjendomsKalkulerTest : public BudgetSkaermTest
{
protected:
    // Positions in the master grid, handed straight to FocusCell and CellRect. They have to follow
    // the screen's column order, or the tests tick and click the wrong cell.
    static constexpr int kSletKolonne = 11;
    static constexpr int kVaelgKolonne = 12;
    static constexpr int kBemerkningKolonne = 13;

    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A failed ASSERT in the base's SetUp only leaves that function, so this one has to ask
        // before it uses the facade.
        if (HasFatalFailure())
            return;
        TKOVObjectList *kolonner = nullptr;
        TKOVObjectList *linier = nullptr;
        TMultiError *fejl = nullptr;
        Facade()->listResultatBudget(FSystem->aktueltMedlemSystemNummer(), FSystem->aktuelBudgetVersionNr(), kolonner,
            linier, fejl, false, false, false, false, QString(), true, false);
        // The error object is dropped unread; a fetch that brought no budget task is caught by the
        // ASSERT on FBudget below.
        delete fejl;
        FKolonner.reset(kolonner);
        FLinier.reset(linier);
        for (int i = 0; FKolonner && i < FKolonner->Count(); ++i) {
            auto *k = dynamic_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
            // The test on FBudget keeps the first match, so later budget tasks in the list change
            // nothing.
            if (k && k->opgType() == budget::OpgaveType::BUDGETOPGAVE && !FBudget)
                FBudget = k;
        }
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_NE(FBudget, nullptr);
    }

    void TearDown() override
    {
        FKolonner.reset();
        FLinier.reset();
        BudgetSkaermTest::TearDown();
    }

    // The dialog is built on FBudget, which lives in FKolonner. Held as a local of the test, it is
    // gone before TearDown releases that list.
    std::unique_ptr<TfrmIndlaesEjendomsKalkuler> Aabn()
    {
        auto dialog = std::make_unique<TfrmIndlaesEjendomsKalkuler>(FBudget);
        dialog->show();
        QTest::qWait(100);
        return dialog;
    }

    // Null for a missing list, an empty one or an object of another type, so callers assert on it
    // before use.
    static TSOAFagmodulStateCO *Levering(TfrmIndlaesEjendomsKalkuler *Dialog)
    {
        TKOVObjectList *viste = Dialog->gMaster->GetObjectList();
        return viste && viste->Count() > 0 ? dynamic_cast<TSOAFagmodulStateCO *>(viste->Objects(0)) : nullptr;
    }

    // Ticks a check box of the first delivery with the space bar.
    static void Marker(TfrmIndlaesEjendomsKalkuler *Dialog, int Kolonne)
    {
        TQ27Grid *grid = Dialog->gMaster;
        grid->setFocus();
        grid->FocusCell(Kolonne, grid->FixedRows(), true);
        // The key goes to the cell's editor where there is one, otherwise to the grid. The cell is
        // then updated by hand because callers read valg() or slet() right afterwards.
        QTest::keyClick(grid->Editor() ? grid->Editor() : grid, Qt::Key_Space);
        grid->UpdateCurrentCell();
        Vent();
    }

    static void Tryk(QWidget *Knap)
    {
        Knap->setFocus();
        QTest::keyClick(Knap, Qt::Key_Space);
        Vent();
    }

    TEjetObjektListe FKolonner;
    TEjetObjektListe FLinier;
    // Points into FKolonner and is not freed on its own.
    TKolonneOpstillingStateCO *FBudget = nullptr;
};

TEST_F(FIndlaesEjendomsKalkulerTest, AMarkedDeliveryIsTransferredAndCanNoLongerBeMarked)
{
    auto dialog = Aabn();
    TSOAFagmodulStateCO *levering = Levering(dialog.get());
    ASSERT_NE(levering, nullptr);
    EXPECT_TRUE(dialog->lbBudgetOplysninger->text().startsWith(QStringLiteral("Budget opgave: ")));
    EXPECT_EQ(dialog->eEjdNr->text(), QStringLiteral("10001"));
    ASSERT_EQ(dialog->gDetail->GetObjectList()->Count(), 1);
    TKOVIdle::Instance()->Idle();
    EXPECT_TRUE(dialog->gDetail->isVisible()) << "the calculations show while the panel holds no error";
    int kolonne = -1;
    ASSERT_NE(dialog->gDetail->FindColumnByProperty(QStringLiteral("hoestAar"), false, kolonne), nullptr)
        << "the harvest year shows for the field-crop area";

    // Nothing marked: nothing sent, nothing said.
    Tryk(dialog->btnImporter);
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    // The baseline: with 0 rows here, the 1 counted after the transfer can only come from it.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkule WHERE navn = 'Vinterhvede, planteavl'"), 0);

    Marker(dialog.get(), kVaelgKolonne);
    // Without the mark the next press would merely repeat the case of nothing marked.
    ASSERT_TRUE(levering->valg());
    Tryk(dialog->btnImporter);
    // The panel also reports a transfer that went through: this code stands there although the row
    // is in the table.
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1810259)) << PanelTekst(dialog->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkule WHERE navn = 'Vinterhvede, planteavl'"), 1);
    // The same object as before the transfer is read, so the date must have been set on the
    // delivery the grid already shows.
    EXPECT_GT(levering->overfoertDato()->AsInteger(), 0);
    EXPECT_FALSE(levering->valg());
    Marker(dialog.get(), kVaelgKolonne);
    EXPECT_FALSE(levering->valg()) << "a transferred delivery cannot be marked again";
    Marker(dialog.get(), kSletKolonne);
    EXPECT_FALSE(levering->slet());
}

TEST_F(FIndlaesEjendomsKalkulerTest, TheRemarkShowsReadOnlyAndAMarkedDeliveryIsDeleted)
{
    auto dialog = Aabn();
    ASSERT_NE(Levering(dialog.get()), nullptr);
    QString titel;
    QString tekst;
    // Starts as true so that the check below fails if the dialog never appeared.
    bool redigerbar = true;
    I<TfrmRichTextEditDialog>([&](TfrmRichTextEditDialog *Vindue) {
        titel = Vindue->windowTitle();
        tekst = Vindue->reEditor->toPlainText();
        // Either part being enabled counts as editable, so both editor and toolbar must be off.
        redigerbar = Vindue->reEditor->isEnabled() || Vindue->tbFormat->isEnabled();
        Tryk(Vindue->btnOK);
    });
    // The mark's cell brought into view, then clicked.
    dialog->gMaster->FocusCell(kBemerkningKolonne, dialog->gMaster->FixedRows(), true);
    // Taken only after FocusCell, since scrolling moves the cell. The rectangle is used in
    // viewport coordinates, which is why the click goes to the viewport.
    const QRect celle = dialog->gMaster->CellRect(kBemerkningKolonne, dialog->gMaster->FixedRows());
    ASSERT_FALSE(celle.isEmpty());
    QTest::mouseClick(dialog->gMaster->viewport(), Qt::LeftButton, {}, celle.center());
    QTest::qWait(200);
    EXPECT_EQ(titel, QString::fromUtf8("Viser bemærkning"));
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("høstens forventede udbytte"))) << tekst.toStdString();
    EXPECT_FALSE(redigerbar);

    Marker(dialog.get(), kSletKolonne);
    Tryk(dialog->btnSlet);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_soa_levering WHERE system_nummer = 5001"), 0);
    EXPECT_EQ(dialog->gMaster->GetObjectList()->Count(), 0);
}

TEST_F(FIndlaesEjendomsKalkulerTest, TheRichTextDialogWarnsOnceOfALargeFirstLineAndCancelKeepsTheTexts)
{
    // RTF gives sizes in half points: fs28 is 14 point on the first line, fs20 is 10 point on the
    // second.
    const QString stor = QStringLiteral(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs28 Stor\par\fs20 lille\par})");
    {
        TfrmRichTextEditDialog dialog;
        dialog.LaesTekst(stor);
        dialog.show();
        Tryk(dialog.btnOK);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(1630008));
        // The warning is given once: the first OK leaves the dialog open with the message, the
        // second closes it with mrOk.
        Tryk(dialog.btnOK);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), Q27ModalResult::mrOk);
    }
    {
        // A large character after the first line passes.
        TfrmRichTextEditDialog dialog;
        dialog.LaesTekst(QStringLiteral(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 lille\par\fs28 Stor\par})"));
        dialog.show();
        Tryk(dialog.btnOK);
        EXPECT_FALSE(dialog.isVisible());
    }
    QString tekst = stor;
    // No RTF at all, so the later checks can tell an untouched value from a written one.
    QString rtf = QStringLiteral("uændret");
    I<TfrmRichTextEditDialog>([](TfrmRichTextEditDialog *Vindue) { Tryk(Vindue->btnAnnuller); });
    EXPECT_FALSE(TfrmRichTextEditDialog::RedigerTekst(QStringLiteral("Editer varetekst"), tekst, rtf, true));
    EXPECT_EQ(tekst, stor);
    EXPECT_EQ(rtf, QStringLiteral("uændret"));

    tekst = QStringLiteral("Almindelig tekst");
    I<TfrmRichTextEditDialog>([](TfrmRichTextEditDialog *Vindue) { Tryk(Vindue->btnOK); });
    EXPECT_TRUE(TfrmRichTextEditDialog::RedigerTekst(QStringLiteral("Viser XML"), tekst, rtf, false));
    EXPECT_EQ(tekst, QStringLiteral("Almindelig tekst"));
    // After OK the RTF is filled in even though the text was plain and went in unchanged; the
    // earlier marker value is replaced.
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf"))) << rtf.toStdString();
}

} // namespace FIndlaesEjendomsKalkulerTest
