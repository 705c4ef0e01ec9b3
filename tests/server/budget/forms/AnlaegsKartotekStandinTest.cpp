// The asset register on a budget screen against the stand-in: 9650's register under Østergård's budget
// task, its remaining life typed and saved, a refused question restoring the field, pending edits saved by
// GemAendringer, a typed opening of a machine saved from the grid, the optional columns, the jump to an
// account that is not in the chart, undo, and deleting a stopped life and a typed opening.

#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "client/budget/forms/BudgetTestEjer.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ObjectControls.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/budget/businessclasses/AfskrivningVariableStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace AnlaegsKartotekStandinTest {

using StandinTest::BudgetSkaermTest;

// Shows one account at a time in the asset frame, edits it through the fields or the grid, and
// compares the frame, the owner screen and the stored rows. SetUp finds an open budget task, ties
// a column to it and hosts the frame in a test owner, whose counters tell how often a save or a
// refresh was reported. A test calls Vis first, and again after a save, since a save leaves the
// frame without a remembered account. The stored-value helpers answer -1 for no row, which keeps a
// stored 0 apart from nothing stored.
class AnlaegsKartotekStandinTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the set-up would carry on with a half-made fixture.
        if (HasFatalFailure())
            return;
        TKOVObjectList *opgaver = nullptr;
        Facade()->listBudgetOpgaver(FSystem->aktueltMedlemSystemNummer(), opgaver, true);
        ASSERT_NE(opgaver, nullptr);
        // Takes the first task that is neither locked nor of another type than BUDGETOPGAVE; the
        // loop ends as soon as an id is found.
        for (int i = 0; i < opgaver->Count() && FOpgaveId.isEmpty(); ++i) {
            auto *o = static_cast<TBudgetOpgaveStateCO *>(opgaver->Objects(i));
            if (!o->laast() && o->opgType() == ::budget::OpgaveType::BUDGETOPGAVE)
                FOpgaveId = o->ObjectID();
        }
        // The list is freed before the assertion below, so a missing task does not leak it. The id
        // was copied into FOpgaveId and stays valid.
        FreeAndNilObjectList(opgaver);
        ASSERT_FALSE(FOpgaveId.isEmpty()) << "Østergård has an open budget task";

        FKolonne = CreateNew<TKolonneOpstillingStateCO>();
        FKolonne->SetPropertyByName(QStringLiteral("budgetOpgaveID"), FOpgaveId);
        FEjer = std::make_unique<TBudgetTestEjer>();
        FEjer->AktuelKolonne = FKolonne;
        FEjer->BalanceRedigerbar = true;
        // The grid is a child of the owner and is never filled here, which matters for the account
        // search: no account can be found in it.
        FBalance = new TQ27TreeGrid(FEjer.get());
        FBalance->hide();
        FEjer->BalanceGrid = FBalance;
        FFrame = new TfmAnlaegsKartotek(FEjer.get());
        FEjer->layout()->addWidget(FFrame);
        FEjer->resize(1280, 800);
        FEjer->show();
        // Qt gives keyboard focus only within the active window, and the tests depend on focus for
        // typing and for the popup menu.
        QApplication::setActiveWindow(FEjer.get());
    }

    void TearDown() override
    {
        // Deleting the owner also deletes its children, the frame and the Balance grid. They go
        // before the column they were given, which the test itself owns and frees.
        FEjer.reset();
        TKOVForretningsKlasse::Free(FKolonne);
        BudgetSkaermTest::TearDown();
    }

    void Vis(int Grund, int Under)
    {
        FFrame->VisKonto(Grund, Under, FOpgaveId, FKolonne);
        Vent();
    }

    // The stored remaining life of 9650 00 in the task; -1 while the server's own holds.
    qint64 GemtLevetid() const
    {
        // The account is stored as one number, main account times 100 plus sub-account: 9650 and
        // 00 give 965000. The inner query yields NULL when there is no row, and coalesce turns
        // that into -1.
        return Count("SELECT coalesce((SELECT levetid_aar FROM budget_anlaeg_variabel WHERE konto = 965000 AND "
                     "opgave_id = ?1), -1)",
            FOpgaveId);
    }

    // Types into a variable field and leaves the text there, as a user who has not yet left the field.
    static void Tast(QWidget *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        // Selecting the old text lets the typed keys replace it; typing 5 into a field showing 0
        // must not give 05.
        if (auto *linje = qobject_cast<QLineEdit *>(Felt))
            linje->selectAll();
        QTest::keyClicks(Felt, Tekst);
    }

    // The row of the first line with that text (trimmed); -1 when none.
    int LinieRaekke(const QString &Tekst) const
    {
        // The search covers the grid's own list, so tests that look for a "Primo" line expand the
        // tree first. A null list skips the loop and also ends in -1.
        TKOVObjectList *viste = FFrame->grtMain->GetObjectList();
        for (int i = 0; viste && i < viste->Count(); ++i) {
            auto *l = static_cast<TAfskrivningSpecifikationLinieStateCO *>(viste->Objects(i));
            if (l->linietekst().trimmed() == Tekst)
                return i;
        }
        return -1;
    }

    QString CelleTekst(int Linie, int Kolonne) const
    {
        // Cells takes the column before the row, and its row counts the fixed rows, unlike the
        // Linie argument.
        return FFrame->grtMain->Cells(Kolonne, FFrame->grtMain->FixedRows() + Linie);
    }

    QString FOpgaveId;
    TKolonneOpstillingStateCO *FKolonne = nullptr;
    std::unique_ptr<TBudgetTestEjer> FEjer;
    TQ27TreeGrid *FBalance = nullptr;
    TfmAnlaegsKartotek *FFrame = nullptr;
};

TEST_F(AnlaegsKartotekStandinTest, BeforeAnyAccountTheFrameHasNoColumnAndAccountZeroShowsNothingReadOnly)
{
    try {
        FFrame->aktivKolonne();
        // Reached only when aktivKolonne did not throw, so a missing exception fails the test
        // instead of passing unnoticed.
        ADD_FAILURE() << "no column before the first account";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Aktiv Kolonne ikke initieret"));
    }
    Vis(0, 0);
    EXPECT_EQ(FFrame->Variable(), nullptr);
    EXPECT_EQ(FFrame->grtMain->listeAlle()->Count(), 0);
    EXPECT_TRUE(FFrame->oedLevetidAar->isReadOnly());
    EXPECT_TRUE(FFrame->oedLevetidMd->isReadOnly());
    EXPECT_FALSE(FFrame->oedSolgtAndel->isEnabled());
    EXPECT_FALSE(FFrame->cmbErhvervsType->isEnabled());
    EXPECT_FALSE(FFrame->cbInvesteringsAktiv->isEnabled());
    // Account zero still counts as shown, even though there is no variable object and no line
    // behind it.
    EXPECT_TRUE(FFrame->kontoVist());
}

TEST_F(AnlaegsKartotekStandinTest, RemainingLifeTypedAndEnteredIsSavedAndShownAsStopped)
{
    Vis(9650, 0);
    ASSERT_NE(FFrame->Variable(), nullptr);
    EXPECT_FALSE(FFrame->oedLevetidAar->isReadOnly());
    EXPECT_GE(LinieRaekke(QStringLiteral("6410 01 Traktor")), 0) << "the machines of 6410 are listed";
    Tast(FFrame->oedLevetidAar, QStringLiteral("5"));
    // Return commits the field and saves at once, without a call to GemAendringer.
    QTest::keyClick(FFrame->oedLevetidAar, Qt::Key_Return);
    Vent();
    EXPECT_EQ(GemtLevetid(), 5);
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 1);
    // After the save the remembered account is 0 and no longer 9650, so the test has to call Vis
    // itself to bring the account back.
    EXPECT_EQ(FFrame->sidsteKonto()->AsInteger(), 0);
    EXPECT_FALSE(FFrame->esAfskrivningVariable->HasChanges());

    // The owner's refresh shows the account again.
    Vis(9650, 0);
    EXPECT_EQ(FFrame->oedLevetidAar->text().trimmed(), QStringLiteral("5"));
    EXPECT_TRUE(FFrame->Variable()->restlevetidStoppet());
    // A stopped life is written in green, which sets it apart from one the server computes.
    EXPECT_EQ(FFrame->oedLevetidAar->palette().color(QPalette::Text), QColor(0x00, 0x80, 0x00));
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'|').toStdString();
}

TEST_F(AnlaegsKartotekStandinTest, NoToTheConfirmationRestoresTheTypedLifeAndKeepsTheOwnerOnTheAccount)
{
    Vis(9650, 0);
    Tast(FFrame->oedLevetidAar, QStringLiteral("4"));
    // This first save gives the refused question something to fall back to: the life of 4 must
    // survive, not the server's own.
    ASSERT_TRUE(FFrame->GemAendringer());
    Vis(9650, 0);
    ASSERT_EQ(GemtLevetid(), 4);

    // A life of 0 months is questioned; No leaves the server and the field as they were.
    FSvar = KOVMessageBox::IDNO;
    Tast(FFrame->oedLevetidAar, QStringLiteral("0"));
    Tast(FFrame->oedLevetidMd, QStringLiteral("0"));
    EXPECT_FALSE(FFrame->GemAendringer());
    // Two fields were changed, but the save asks only one question.
    ASSERT_EQ(FTitler.size(), 1);
    EXPECT_EQ(FTitler.at(0), QString::fromUtf8("Bekræft"));
    EXPECT_TRUE(FBeskeder.at(0).startsWith(QStringLiteral("Restlevetiden er 0"))) << FBeskeder.at(0).toStdString();
    EXPECT_EQ(GemtLevetid(), 4);
    EXPECT_EQ(FFrame->Variable()->levetidAar(), 4);
    EXPECT_EQ(FFrame->oedLevetidAar->text().trimmed(), QStringLiteral("4"));
    // The typed mark is withdrawn together with the value; otherwise the restored 4 would still
    // count as the user's input.
    EXPECT_FALSE(FFrame->Variable()->levetidAarTastet());
    EXPECT_FALSE(FFrame->esAfskrivningVariable->HasChanges());
    // The one save counted is the life of 4; the declined one is not reported to the owner.
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 1);

    // Yes sends it again confirmed.
    FSvar = KOVMessageBox::IDYES;
    Tast(FFrame->oedLevetidAar, QStringLiteral("0"));
    Tast(FFrame->oedLevetidMd, QStringLiteral("0"));
    EXPECT_TRUE(FFrame->GemAendringer());
    // A confirmed 0 is a real stored value, distinct from the -1 that GemtLevetid gives when
    // nothing is stored.
    EXPECT_EQ(GemtLevetid(), 0);
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 2);
}

TEST_F(AnlaegsKartotekStandinTest, AValueStillInTheFocusedFieldIsSavedByGemAendringer)
{
    // The owner asks before closing or stepping on: what the user typed must not be dropped.
    Vis(9650, 0);
    // No Return is sent and the focus stays in the field, so GemAendringer has to fetch the text
    // itself.
    Tast(FFrame->oedLevetidAar, QStringLiteral("7"));
    EXPECT_TRUE(FFrame->GemAendringer());
    EXPECT_EQ(GemtLevetid(), 7);
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 1);
    // Nothing pending: nothing is sent.
    EXPECT_TRUE(FFrame->GemAendringer());
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 1);
}

TEST_F(AnlaegsKartotekStandinTest, ASaveRefusedByTheServerGoesToTheOwnersPanelAndReturnsFalse)
{
    Vis(9650, 0);
    // The server refuses 14 in the month field. No row is stored, so GemtLevetid stays at -1, and
    // the edit is dropped rather than kept pending.
    Tast(FFrame->oedLevetidMd, QStringLiteral("14"));
    EXPECT_FALSE(FFrame->GemAendringer());
    EXPECT_TRUE(FEjer->fmErrorPanel->HarLinier());
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 0);
    EXPECT_EQ(GemtLevetid(), -1);
    EXPECT_FALSE(FFrame->esAfskrivningVariable->HasChanges());
}

TEST_F(AnlaegsKartotekStandinTest, ATypedOpeningOfAMachineIsSavedFromTheGridAndShownAfterTheRefresh)
{
    Vis(9650, 0);
    // The opening line lies below its machine in the tree and is looked up only after everything
    // is expanded.
    FFrame->grtMain->ExpandAll();
    const int primo = LinieRaekke(QStringLiteral("Primo"));
    ASSERT_GE(primo, 0);
    Skriv(FFrame->grtMain, TfmAnlaegsKartotek::KolKostpris, primo, QStringLiteral("12345"));
    auto *linie = static_cast<TAfskrivningSpecifikationLinieStateCO *>(Linie(FFrame->grtMain, primo));
    EXPECT_TRUE(linie->kostprisTastet());
    EXPECT_EQ(linie->kostprisFarve(), TfmAnlaegsKartotek::TastetFarve);
    EXPECT_TRUE(FFrame->GemAendringer());
    // Amounts are stored in hundredths: the typed 12345 becomes 1234500. The opening is the
    // correction with month 0.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_anlaeg_korrektion WHERE maaned = 0 AND oere = 1234500"), 1);
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 1);

    Vis(9650, 0);
    FFrame->grtMain->ExpandAll();
    // The line is looked up again because Vis lists the account anew, so neither the old index nor
    // the old line pointer may be relied on.
    const int igen = LinieRaekke(QStringLiteral("Primo"));
    ASSERT_GE(igen, 0);
    EXPECT_EQ(CelleTekst(igen, TfmAnlaegsKartotek::KolKostpris), QStringLiteral("12.345"));
    // A zero amount shows as a blank.
    EXPECT_EQ(CelleTekst(igen, TfmAnlaegsKartotek::KolMellemResultat), QString());
}

TEST_F(AnlaegsKartotekStandinTest, TheMonthAndAccountColumnsFollowTheirBoxesAndTheSettingsAreStored)
{
    Vis(9650, 0);
    const auto synlige = [this] { return FFrame->grtMain->ColCount(); };
    FFrame->cbVisMaaneder->setChecked(false);
    // In Qt, setChecked does not emit clicked, so the handler is called by hand after each change
    // of a box.
    FFrame->cbVisMaanederClick();
    FFrame->cbVisKonto->setChecked(false);
    FFrame->cbVisKontoClick();
    // Four columns remain with both boxes off. The twelve months make 16, and the business account
    // column makes 17.
    EXPECT_EQ(synlige(), 4);
    EXPECT_EQ(FFrame->grtMain->FixedCols(), 0);

    FFrame->cbVisMaaneder->setChecked(true);
    FFrame->cbVisMaanederClick();
    EXPECT_EQ(synlige(), 16);
    EXPECT_EQ(FFrame->grtMain->FixedCols(), 4);
    // Columns 0 to 3 are the fixed ones, so column 4 is the first month, and its heading comes
    // from the first line of the full list.
    EXPECT_EQ(FFrame->grtMain->Cells(4, 0),
        FFrame->grtMain->listeAlle()->Count() > 0
            ? static_cast<TAfskrivningSpecifikationLinieStateCO *>(FFrame->grtMain->listeAlle()->Objects(0))
                  ->maanedNavnMd1()
            : QString());
    // 9650 00 shows no business share nor investment property, so only the business account column.
    FFrame->cbVisKonto->setChecked(true);
    FFrame->cbVisKontoClick();
    EXPECT_EQ(synlige(), 17);
    // A look at the frame under a virtual display.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty()) {
        FFrame->grtMain->ExpandAll();
        FEjer->grab().save(sti);
    }
    EXPECT_EQ(
        Count("SELECT count(*) FROM ejendom_tal_konfiguration WHERE noegle = 'BUDGET_VIS_MAANEDER' AND vaerdi = 1"), 1);
    EXPECT_EQ(
        Count("SELECT count(*) FROM ejendom_tal_konfiguration WHERE noegle = 'BUDGET_VIS_KONTO' AND vaerdi = 1"), 1);

    // A frame made later reads them.
    TfmAnlaegsKartotek ny(FEjer.get());
    EXPECT_TRUE(ny.cbVisKonto->isChecked());
    EXPECT_TRUE(ny.cbVisMaaneder->isChecked());
}

TEST_F(AnlaegsKartotekStandinTest, SearchingAnAccountOutsideTheChartShowsTheErrorAndOneMissingInTheGridReListsTheTab)
{
    Vis(9650, 0);
    FFrame->Q27KontoNrEditSoeg->setText(QStringLiteral("965099"));
    FFrame->SoegKonto();
    EXPECT_TRUE(FEjer->fmErrorPanel->HarLinier());
    EXPECT_FALSE(PanelTekst(FEjer->fmErrorPanel).isEmpty());
    EXPECT_EQ(FEjer->Opdateringer, 0);
    EXPECT_TRUE(FFrame->Q27KontoNrEditSoeg->hasFocus());

    // An account of the pane that the Balance grid does not hold has the owner re-list its tab once.
    FEjer->ClearFejlPanel();
    FFrame->Q27KontoNrEditSoeg->setText(QStringLiteral("601000"));
    FFrame->SoegKonto();
    EXPECT_FALSE(FEjer->fmErrorPanel->HarLinier()) << PanelTekst(FEjer->fmErrorPanel).toStdString();
    EXPECT_EQ(FEjer->Opdateringer, 1);
    // The search asks for a re-list but does not itself switch the frame to another account.
    EXPECT_EQ(FFrame->visteKontoGrund(), 9650);
}

TEST_F(AnlaegsKartotekStandinTest, UndoRestoresTheLoadedValuesAndDeletingTheStopGivesTheServersLifeBack)
{
    Vis(9650, 0);
    Tast(FFrame->oedLevetidAar, QStringLiteral("9"));
    // Undo is called while the 9 is still in the focused field, so it must discard uncommitted
    // text as well. The 0 that returns is the loaded value, not a stored one.
    FFrame->pmFortrydClick();
    Vent();
    EXPECT_EQ(FFrame->oedLevetidAar->text().trimmed(), QStringLiteral("0"));
    EXPECT_FALSE(FFrame->esAfskrivningVariable->HasChanges());
    EXPECT_EQ(GemtLevetid(), -1);

    // A field whose value the server computes offers no correction to delete.
    FFrame->oedLevetidAar->setFocus();
    // The popup handler decides from the focused field what can be deleted, so it has to run after
    // each change of focus.
    FFrame->pmAnlaegsKartotekPopup();
    EXPECT_FALSE(FFrame->pmSletUdvalgteKorrektioner->isEnabled());

    Tast(FFrame->oedLevetidAar, QStringLiteral("6"));
    ASSERT_TRUE(FFrame->GemAendringer());
    Vis(9650, 0);
    ASSERT_EQ(GemtLevetid(), 6);
    FFrame->oedLevetidAar->setFocus();
    FFrame->pmAnlaegsKartotekPopup();
    ASSERT_TRUE(FFrame->pmSletUdvalgteKorrektioner->isEnabled());
    FFrame->pmSletUdvalgteKorrektionerClick();
    // Back at -1, so the row is gone and not merely set to 0.
    EXPECT_EQ(GemtLevetid(), -1);
    // The save and the deletion each notify the owner once.
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 2);
    EXPECT_EQ(FFrame->sidsteKonto()->AsInteger(), 0);
}

TEST_F(AnlaegsKartotekStandinTest, ATypedOpeningIsDeletedAsTheCorrectionOfItsPrimoLine)
{
    Vis(9650, 0);
    FFrame->grtMain->ExpandAll();
    const int primo = LinieRaekke(QStringLiteral("Primo"));
    ASSERT_GE(primo, 0);
    Skriv(FFrame->grtMain, TfmAnlaegsKartotek::KolKostpris, primo, QStringLiteral("500"));
    ASSERT_TRUE(FFrame->GemAendringer());
    ASSERT_EQ(Count("SELECT count(*) FROM budget_anlaeg_korrektion WHERE maaned = 0"), 1);

    Vis(9650, 0);
    FFrame->grtMain->ExpandAll();
    const int igen = LinieRaekke(QStringLiteral("Primo"));
    FFrame->grtMain->setFocus();
    // In the grid the popup handler goes by the focused cell, both its line and its column.
    FFrame->grtMain->FocusCell(TfmAnlaegsKartotek::KolKostpris, FFrame->grtMain->FixedRows() + igen, true);
    FFrame->pmAnlaegsKartotekPopup();
    ASSERT_TRUE(FFrame->pmSletUdvalgteKorrektioner->isEnabled());
    // The amount column of a primo line has nothing to delete.
    FFrame->grtMain->FocusCell(TfmAnlaegsKartotek::KolMellemResultat, FFrame->grtMain->FixedRows() + igen, true);
    FFrame->pmAnlaegsKartotekPopup();
    EXPECT_FALSE(FFrame->pmSletUdvalgteKorrektioner->isEnabled());

    // The focus returns to the cost column because the deletion acts on the focused cell, and the
    // amount column has no correction.
    FFrame->grtMain->FocusCell(TfmAnlaegsKartotek::KolKostpris, FFrame->grtMain->FixedRows() + igen, true);
    FFrame->pmSletUdvalgteKorrektionerClick();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_anlaeg_korrektion WHERE maaned = 0"), 0);
    EXPECT_EQ(FEjer->AnlaegsKartotekGemt, 2);
}

} // namespace AnlaegsKartotekStandinTest
