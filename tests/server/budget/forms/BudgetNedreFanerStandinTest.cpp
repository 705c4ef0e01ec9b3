// The budget screen's lower tabs against the stand-in: the supplementary lines of pane "FA" listed, a number
// typed and saved when the line is left, an empty number stored as 0, "Slet" deleting it, the follow-up mode
// read-only with a locked column edged in red; the account couplings of 111000 at the property's and the nation's
// level, the two view pairs, a transfer whose warning is answered Yes, a new coupling's validity and a delete only
// after Yes.

#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "client/budget/forms/BudgetTestEjer.h"
#include "controls/Q27BudgetGrid.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/forms/frameBudget5SupLinier.h"
#include "modules/budget/forms/opsaetning/frameBudgetKtoKobDetail.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace BudgetNedreFanerStandinTest {

using StandinTest::BudgetSkaermTest;

// Edits the lower tabs inside a test owner screen and follows each change to the stored rows and
// to the owner's panel and refresh counter. The supplementary-line tests build their own frame,
// while KontoKoblingTest extends the fixture with a coupling frame that is ready to show an
// account. A pending edit is saved when the grid moves to another line, so a test must move away
// before it reads the database. The column object is shared by test, owner and frame and has to
// outlive the latter two.
class BudgetNedreFanerStandinTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A fatal assertion in the base SetUp does not stop this one, so it must be asked for.
        if (HasFatalFailure())
            return;
        FKolonne = AabenBudgetKolonne();
        ASSERT_FALSE(FKolonne->budgetOpgaveID().isEmpty()) << "Østergård has an open budget task";
        FEjer = std::make_unique<TBudgetTestEjer>();
        FEjer->AktuelKolonne = FKolonne;
        FEjer->resize(1280, 800);
    }

    void TearDown() override
    {
        // The owner and the frames below it go first, as they refer to the column that is freed
        // next.
        FEjer.reset();
        TKOVForretningsKlasse::Free(FKolonne);
        BudgetSkaermTest::TearDown();
    }

    static int RaekkeMedTekst(TQ27Grid *Grid, const QString &Tekst)
    {
        TKOVObjectList *viste = Grid->GetObjectList();
        for (int i = 0; viste && i < viste->Count(); ++i) {
            // The text is compared exactly and untrimmed. It is the bare line text: the grid shows
            // "Antal ansatte" with four leading spaces, but the property has none.
            if (viste->Objects(i)->GetPropertyByName(QStringLiteral("linietekst")).toString() == Tekst)
                return i;
        }
        return -1;
    }

    qint64 GemtSup(int ReferenceNr) const
    {
        // No row gives -1, which tells a deleted value from one stored as 0.
        return Count("SELECT coalesce((SELECT numerisk FROM budget_sup5_vaerdi WHERE rude_id = 'FA' AND reference_nr = "
            + std::to_string(ReferenceNr) + "), -1)");
    }

    TKolonneOpstillingStateCO *FKolonne = nullptr;
    std::unique_ptr<TBudgetTestEjer> FEjer;
};

// Supplementary lines ------------------------------------------------------------------------------------------

TEST_F(BudgetNedreFanerStandinTest, SupplementaryLinesAreListedAndANumberIsSavedWhenItsLineIsLeft)
{
    auto *frame = new TfmBudget5SupLinier(FEjer.get());
    FEjer->layout()->addWidget(frame);
    FEjer->show();
    frame->Initialiser(QStringLiteral("FA"), nullptr, FEjer->fmErrorPanel, false);
    frame->VisLinier(false);
    Vent();
    const int art = RaekkeMedTekst(frame->grMain, QStringLiteral("Bedriftens art"));
    const int ansatte = RaekkeMedTekst(frame->grMain, QStringLiteral("Antal ansatte"));
    ASSERT_GE(art, 0);
    ASSERT_GE(ansatte, 0);
    auto *linie = static_cast<TBudget5SupLinierStateCO *>(Linie(frame->grMain, ansatte));
    EXPECT_EQ(frame->CelleTekst(linie, 0), QStringLiteral("    Antal ansatte"));
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FEjer->grab().save(sti + QStringLiteral("-suplinier.png"));
    int n = 1;
    // Finds the first column that is not hidden. If columns 1 and 2 were hidden, n would stop at
    // 3; if all five were, it would reach 6 and fail the assertion.
    while (n <= 5 && linie->GetPropertyByName(QStringLiteral("skjulkol%1").arg(n)).toBool())
        ++n;
    ASSERT_LE(n, 5) << "a column of the set-up shows a budget task";

    Skriv(frame->grMain, n, ansatte, QStringLiteral("3"));
    // Moving to another line is what saves the typed number.
    frame->grMain->GotoCell(n, frame->grMain->FixedRows() + art);
    Vent();
    // Numbers are stored in hundredths, so 3 becomes 300.
    EXPECT_EQ(GemtSup(102), 300);
    EXPECT_EQ(FEjer->Opdateringer, 1);
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();

    // An emptied number is stored as 0.
    frame->grMain->setFocus();
    frame->grMain->FocusCell(n, frame->grMain->FixedRows() + ansatte, true);
    QWidget *felt = frame->grMain->Editor();
    ASSERT_NE(felt, nullptr);
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(felt, Qt::Key_Backspace);
    // Takes the emptied editor text over into the line before the move; the value must be in the
    // line when leaving it triggers the save.
    frame->grMain->UpdateCurrentCell();
    frame->grMain->GotoCell(n, frame->grMain->FixedRows() + art);
    Vent();
    EXPECT_EQ(GemtSup(102), 0);
    EXPECT_EQ(FEjer->Opdateringer, 2);

    // "Slet" in pane "FA" deletes the column's value on the server.
    const int igen = RaekkeMedTekst(frame->grMain, QStringLiteral("Antal ansatte"));
    frame->grMain->setFocus();
    frame->grMain->FocusCell(n, frame->grMain->FixedRows() + igen, true);
    frame->pmiSletClick();
    EXPECT_EQ(GemtSup(102), -1);
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
}

TEST_F(BudgetNedreFanerStandinTest, InFollowUpModeNothingCanBeEditedAndTheAccountLookupIsHidden)
{
    auto *frame = new TfmBudget5SupLinier(FEjer.get());
    FEjer->layout()->addWidget(frame);
    FEjer->show();
    frame->Initialiser(QStringLiteral("FB"), nullptr, FEjer->fmErrorPanel, true);
    frame->VisLinier(false);
    Vent();
    const int jord = RaekkeMedTekst(frame->grMain, QStringLiteral("Jordtype"));
    ASSERT_GE(jord, 0);
    for (int n = 1; n <= 5; ++n) {
        frame->grMain->setFocus();
        frame->grMain->FocusCell(n, frame->grMain->FixedRows() + jord, true);
        // The same FocusCell call opens an editor outside follow-up mode, so a null editor here
        // comes from the mode.
        EXPECT_EQ(frame->grMain->Editor(), nullptr) << "column " << n;
    }
    frame->pmGridPopup();
    EXPECT_FALSE(frame->mniF4->isVisible());

    // A locked column of pane "FB" is edged in red.
    FKolonne->SetbudgetOpgaveLaast(true);
    frame->grMain->RedrawList();
    const QImage bild = frame->grMain->viewport()->grab().toImage();
    const QRect celle = frame->grMain->CellRect(1, frame->grMain->FixedRows() + jord);
    ASSERT_FALSE(celle.isEmpty());
    // QRect::right is the last pixel inside the cell (left + width - 1), so this samples the edge
    // itself, halfway down to keep clear of the corners.
    EXPECT_EQ(bild.pixelColor(celle.right(), celle.center().y()), QColor(0xFF, 0x00, 0x00));
}

// Account couplings --------------------------------------------------------------------------------------------

class KontoKoblingTest : public BudgetNedreFanerStandinTest
{
protected:
    void SetUp() override
    {
        BudgetNedreFanerStandinTest::SetUp();
        // If the parent stopped early, FEjer may still be null, and the lines below would use it.
        if (HasFatalFailure())
            return;
        FFrame = new TfmBudgetKtoKoblDetail(FEjer.get());
        FEjer->layout()->addWidget(FFrame);
        FEjer->show();
    }

    QList<int> Koblinger() const
    {
        QList<int> konti;
        TKOVObjectList *liste = FFrame->grDetail->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            auto *k = static_cast<TBudgetDetailKtoKoblStateCO *>(liste->Objects(i));
            // A line without an object id has not been stored yet, so a blank new line does not
            // count as a coupling.
            if (!k->ObjectID().isEmpty())
                konti.append(k->tilkobletKonto());
        }
        return konti;
    }

    qint64 EgneKoblinger(int Tilkoblet) const
    {
        // A system number of -1 marks the nation's couplings. Leaving it out counts only the
        // property's own, so a transfer shows as a step from 0 to 1.
        return Count("SELECT count(*) FROM budget_ktokobl_detail WHERE hoved_konto = 111000 AND system_nummer <> -1 "
                     "AND tilkoblet_konto = "
            + std::to_string(Tilkoblet));
    }

    TfmBudgetKtoKoblDetail *FFrame = nullptr;
};

TEST_F(KontoKoblingTest, ThePropertysAndTheNationsCouplingsShowAndTheViewPairsExcludeEachOther)
{
    FFrame->Vis(111000, FKolonne, FEjer->fmErrorPanel);
    EXPECT_FALSE(FFrame->laast());
    EXPECT_EQ(Koblinger(), QList<int>({201000}));
    EXPECT_FALSE(FFrame->lbHovedKontoTekst->text().isEmpty());
    EXPECT_EQ(FFrame->lbBeregnFra->text(), QStringLiteral("Ekstern oms."));
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FEjer->grab().save(sti + QStringLiteral("-koblinger.png"));
    EXPECT_FALSE(FFrame->rbVisAlle->isEnabled()) << "Vis alle waits while Vis ejendom is chosen";
    EXPECT_FALSE(FFrame->btnOverfoer->isEnabled());
    EXPECT_TRUE(FFrame->KanRedigere());

    FFrame->rbVisLand->setChecked(true);
    // As with the check boxes, setting the button in code does not run the click handler, so the
    // view is switched by calling it.
    FFrame->VisningClick();
    EXPECT_EQ(Koblinger(), QList<int>({201000, 201005}));
    EXPECT_TRUE(FFrame->btnOverfoer->isEnabled());
    EXPECT_TRUE(FFrame->rbVisAlle->isEnabled());
    FFrame->rbVisAlle->setChecked(true);
    FFrame->VisningClick();
    // The exclusion works both ways: each pair locks the other's conflicting choice, so property
    // and "Vis alle" cannot be combined.
    EXPECT_FALSE(FFrame->rbVisEjendom->isEnabled());

    // A user type other than 10 or 12 may not edit the nation's couplings.
    FSystem->SetaktuelBrugertype(20);
    EXPECT_FALSE(FFrame->KanRedigere());
    FSystem->SetaktuelBrugertype(10);
    EXPECT_TRUE(FFrame->KanRedigere());
}

TEST_F(KontoKoblingTest, ATransferWhoseWarningIsAnsweredYesIsSentAgainAndReported)
{
    FFrame->Vis(111000, FKolonne, FEjer->fmErrorPanel);
    FFrame->rbVisLand->setChecked(true);
    FFrame->VisningClick();
    // The starting point matters: 201005 exists only at the nation's level, so a later 1 must come
    // from the transfer.
    ASSERT_EQ(EgneKoblinger(201005), 0);

    FSvar = KOVMessageBox::IDNO;
    FFrame->btnOverfoerClick();
    EXPECT_EQ(FTitler.size(), 1);
    // After No the question has been asked once and nothing is stored.
    EXPECT_EQ(EgneKoblinger(201005), 0);

    FSvar = KOVMessageBox::IDYES;
    FFrame->btnOverfoerClick();
    ASSERT_EQ(FTitler.size(), 2);
    EXPECT_EQ(FTitler.at(1), QString::fromUtf8("Bekræft"));
    EXPECT_EQ(EgneKoblinger(201005), 1);
    // 201000 already existed at the property and must not be doubled by the transfer.
    EXPECT_EQ(EgneKoblinger(201000), 1);
    // The panel is used for the report of a successful transfer too, so lines in it do not mean a
    // refusal here.
    EXPECT_TRUE(FEjer->fmErrorPanel->HarLinier());
    EXPECT_GE(FEjer->Opdateringer, 1);
}

TEST_F(KontoKoblingTest, ANewCouplingStartsWithTheColumnsPeriodAndADeleteNeedsYes)
{
    FFrame->Vis(111000, FKolonne, FEjer->fmErrorPanel);
    FFrame->NyKoblingClick();
    auto *ny = FFrame->AktuelKobling();
    ASSERT_NE(ny, nullptr);
    EXPECT_TRUE(FFrame->grDetail->NewRowPending());
    EXPECT_EQ(ny->gyldigFra()->AsInteger(), FKolonne->budgetPeriodeFra()->AsInteger());
    EXPECT_EQ(ny->gyldigTil()->AsInteger(), FKolonne->budgetPeriodeTil()->AsInteger());
    // The pending row is dropped before the delete part, which needs a stored coupling as the
    // current line.
    FFrame->FortrydClick();

    FFrame->Vis(111000, FKolonne, FEjer->fmErrorPanel);
    FFrame->grDetail->GotoCell(0, FFrame->grDetail->FixedRows());
    ASSERT_NE(FFrame->AktuelKobling(), nullptr);
    FSvar = KOVMessageBox::IDNO;
    FFrame->SletKoblingClick();
    EXPECT_EQ(EgneKoblinger(201000), 1);
    FSvar = KOVMessageBox::IDYES;
    FFrame->SletKoblingClick();
    EXPECT_EQ(EgneKoblinger(201000), 0);
    // Only the two delete attempts asked anything; creating and undoing the new row raised no
    // question.
    EXPECT_EQ(FTitler.size(), 2);
}

TEST_F(KontoKoblingTest, AnAccountTypedInANewCouplingIsSavedWithTheColumnsPeriodWhenTheRowIsLeft)
{
    FFrame->Vis(111000, FKolonne, FEjer->fmErrorPanel);
    FFrame->NyKoblingClick();
    const int ny = FFrame->grDetail->GetObjectList()->IndexOf(FFrame->AktuelKobling());
    // Made at the current line, as that is the last.
    ASSERT_EQ(ny, 0);
    Skriv(FFrame->grDetail, 0, ny, QStringLiteral("201005"));
    // The new line took row 0 and pushed the stored coupling to row 1, so this move leaves the new
    // line and saves it.
    FFrame->grDetail->GotoCell(0, FFrame->grDetail->FixedRows() + 1);
    Vent();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    EXPECT_EQ(EgneKoblinger(201005), 1);
    // The validity was never typed, so a match on the start date proves that the column's period
    // went along with the save.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_ktokobl_detail WHERE tilkoblet_konto = 201005 AND system_nummer <> -1 "
                    "AND gyldig_fra = "
                  + std::to_string(FKolonne->budgetPeriodeFra()->AsInteger())),
        1);
}

} // namespace BudgetNedreFanerStandinTest
