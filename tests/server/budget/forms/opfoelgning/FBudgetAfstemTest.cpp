// "Afstem Intern Omsætning" against the stand-in as DEMO on Østergård: the lines and sums of the result
// budget, column navigation, a corrected quantity saved into the internal part of the budget (SQL) with the
// sum line following, a quantity that is no number refused with the value kept, marks travelling with the
// next list call, and deleting the corrections of a line.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/Q27Button.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/opfoelgning/FBudgetAfstem.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FBudgetAfstemTest {

using StandinTest::BudgetSkaermTest;

// Each test drives the real form by keys and actions, then compares up to three places: the line
// objects behind the grid, the sum grid, and the rows stored in budget_tal. A test that edits or
// marks a line first opens the form, unfolds it and only then picks a line, because the index
// found is a position among the lines shown at that moment.
class FBudgetAfstemTest : public BudgetSkaermTest
{
protected:
    // A grid column, not a budget column: the quantity stays in grid column 3 while the arrows
    // change which budget column is shown there.
    static constexpr int kKvantum = 3;
    // The stand-in's budget column of this year; the first column holds the accounts and is locked.
    static constexpr int kBudgetKolonne = 2;

    // The caller owns the dialog. Kolonne is the budget column asked for; the first test passes 9
    // and lands on column 1.
    std::unique_ptr<TfrmBudgetAfstem> Aabn(int Kolonne = kBudgetKolonne)
    {
        auto dialog = std::unique_ptr<TfrmBudgetAfstem>(TfrmQ27Dialog::Create<TfrmBudgetAfstem>(false, Kolonne));
        dialog->show();
        Vent();
        return dialog;
    }

    // Unfolds every line by the view command, so the account lines are shown.
    static void UdfoldAlle(TfrmBudgetAfstem *Dialog)
    {
        Dialog->gridAfstem->setFocus();
        QTest::keyClick(Dialog->gridAfstem, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
        Vent();
    }

    // The first shown line with an account whose quantity in the shown column may be corrected.
    static int RedigerbarLinie(TfrmBudgetAfstem *Dialog)
    {
        // The index counts shown lines without the grid's fixed rows, so code that focuses a cell
        // must add FixedRows().
        TKOVObjectList *viste = Dialog->gridAfstem->GetObjectList();
        for (int i = 0; viste && i < viste->Count(); ++i) {
            auto *linie = dynamic_cast<TResultatBudgetLinieStateCO *>(viste->Objects(i));
            // Totals and headings without an account number are passed over, and the lock tested
            // is that of column 2, so the result fits only a dialog opened on kBudgetKolonne.
            if (linie && linie->kontoGrund() > 0 && linie->visKontonummer() && !linie->isKvantumLaastKol2())
                return i;
        }
        // Also the answer when the grid has no list; callers must assert i >= 0 before they use
        // it.
        return -1;
    }

    // Null when the sum grid has no list, no lines or a first line of another class. Tests call it
    // again after a save instead of keeping the pointer.
    static TResultatBudgetLinieStateCO *Sum(TfrmBudgetAfstem *Dialog)
    {
        TKOVObjectList *summer = Dialog->gridSum->GetObjectList();
        return summer && summer->Count() > 0 ? dynamic_cast<TResultatBudgetLinieStateCO *>(summer->Objects(0))
                                             : nullptr;
    }

    // Konto is the combined number, main account * 100 + specification: 2110 and 0 give 211000.
    // The result is a number of rows, not an amount, so the saved value itself must be checked on
    // the line.
    qint64 InterneTal(int Konto) const
    {
        return Count("SELECT count(*) FROM budget_tal WHERE del = 1 AND konto = " + std::to_string(Konto));
    }

    // Space clicks a button only when it is enabled and gets the key, so this takes the keyboard
    // user's way and not a direct call of the slot.
    static void Tryk(QWidget *Knap)
    {
        Knap->setFocus();
        QTest::keyClick(Knap, Qt::Key_Space);
        Vent();
    }
};

TEST_F(FBudgetAfstemTest, OpensCollapsedOnColumnOneAndStepsColumnsWithinOneToFive)
{
    // 9 lies outside 1 to 5 and falls back to the first column; it is not cut down to 5.
    auto dialog = Aabn(9);
    EXPECT_EQ(dialog->aktuelKolonne(), 1);
    // The first column holds the accounts, whose figures cannot be corrected.
    EXPECT_FALSE(TfrmBudgetAfstem::isKolonneRedigerbar(dialog->aktuelKolonneOpstilling()));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Afstem Intern Omsætning"));
    ASSERT_GT(dialog->gridAfstem->listeAlle()->Count(), 0);
    ASSERT_NE(Sum(dialog.get()), nullptr);
    // Both arrows are on at the start, whatever the column.
    EXPECT_TRUE(dialog->btnNavForrige->isEnabled());
    EXPECT_TRUE(dialog->btnNavNaeste->isEnabled());
    EXPECT_EQ(dialog->gridAfstem->GetColumnByGridCol(kKvantum)->SubCaption, QStringLiteral("Kvantum"));
    // The period under the heading names its months.
    const QString aar = QString::number(dialog->aktuelKolonneOpstilling()->fraaar() % 100);
    EXPECT_TRUE(dialog->gridAfstem->GetColumnByGridCol(kKvantum)->ColName.endsWith(
        QStringLiteral("jan ") + aar + QStringLiteral("-dec ") + aar))
        << dialog->gridAfstem->GetColumnByGridCol(kKvantum)->ColName.toStdString();

    Tryk(dialog->btnNavForrige);
    // The column cannot go below 1, and it is this press that turns the left arrow off, since it
    // was still on after opening.
    EXPECT_EQ(dialog->aktuelKolonne(), 1);
    EXPECT_FALSE(dialog->btnNavForrige->isEnabled());
    // Four steps lead from 1 to 5, the last column, where the right arrow goes off and the left
    // one is on again.
    for (int i = 0; i < 4; ++i)
        Tryk(dialog->btnNavNaeste);
    EXPECT_EQ(dialog->aktuelKolonne(), 5);
    EXPECT_FALSE(dialog->btnNavNaeste->isEnabled());
    EXPECT_TRUE(dialog->btnNavForrige->isEnabled());
    EXPECT_EQ(dialog->gridAfstem->GetColumnByGridCol(kKvantum)->ColWatermarkText, QStringLiteral("5"));

    // Runs only when the variable names a file. Three steps back from 5 show column 2 in the
    // picture; nothing is checked here.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty()) {
        for (int i = 0; i < 3; ++i)
            Tryk(dialog->btnNavForrige);
        dialog->grab().save(sti);
    }
}

TEST_F(FBudgetAfstemTest, ACorrectedQuantitySavesAsInternalAndTheSumLineFollows)
{
    auto dialog = Aabn();
    UdfoldAlle(dialog.get());
    const int i = RedigerbarLinie(dialog.get());
    ASSERT_GE(i, 0);
    auto *linie = dynamic_cast<TResultatBudgetLinieStateCO *>(Linie(dialog->gridAfstem, i));
    // Kept as a plain number because the line is looked up afresh after the save; / 100 and % 100
    // split it again.
    const int konto = linie->kontoGrund() * 100 + linie->kontoSpec();
    const double foer = linie->kvantumKol2();
    const double sumFoer = Sum(dialog.get())->kvantumKol2();
    // The account must start without internal rows, or the count above zero further down would not
    // prove that this edit was saved.
    EXPECT_EQ(InterneTal(konto), 0);

    // A dot between thousands and hundreds: one thousand two hundred and fifty.
    Skriv(dialog->gridAfstem, kKvantum, i, QStringLiteral("1.250"));
    Vent();
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    EXPECT_GT(InterneTal(konto), 0);
    // Found by account among all lines, so neither the old index nor the old pointer has to
    // survive the save.
    auto *gemt = dynamic_cast<TResultatBudgetLinieStateCO *>(LinieIAlle(dialog->gridAfstem, konto / 100, konto % 100));
    ASSERT_NE(gemt, nullptr);
    EXPECT_DOUBLE_EQ(gemt->kvantumKol2(), 1250.0);
    ASSERT_NE(Sum(dialog.get()), nullptr);
    // The sum moves by the difference alone: with a sum of 5000 and an old quantity of 1000, it
    // becomes 5000 - 1000 + 1250 = 5250.
    EXPECT_DOUBLE_EQ(Sum(dialog.get())->kvantumKol2(), sumFoer - foer + 1250.0);

    // Its corrections go again with "Udvalgte korrektioner" on the line.
    dialog->gridAfstem->FocusCell(0, Raekke(dialog->gridAfstem, konto / 100, konto % 100), true);
    QTest::keyClick(dialog->gridAfstem, Qt::Key_Escape);
    // Brings the menu item's state up to date with the focused line; trigger() on a disabled
    // action does nothing.
    dialog->UpdateControlStates();
    ASSERT_TRUE(dialog->mniSletUdvalgteKorrektioner->isEnabled());
    dialog->mniSletUdvalgteKorrektioner->trigger();
    Vent();
    EXPECT_EQ(InterneTal(konto), 0);
}

TEST_F(FBudgetAfstemTest, LettersInAQuantityAreRefusedWithTheTextKeptAndNothingSaved)
{
    auto dialog = Aabn();
    UdfoldAlle(dialog.get());
    const int i = RedigerbarLinie(dialog.get());
    ASSERT_GE(i, 0);
    auto *linie = dynamic_cast<TResultatBudgetLinieStateCO *>(Linie(dialog->gridAfstem, i));
    const int konto = linie->kontoGrund() * 100 + linie->kontoSpec();
    const double foer = linie->kvantumKol2();

    Skriv(dialog->gridAfstem, kKvantum, i, QStringLiteral("12abc"));
    Vent();
    ASSERT_TRUE(dialog->fmErrorPanel->HarLinier());
    EXPECT_TRUE(PanelTekst(dialog->fmErrorPanel).contains(QStringLiteral("Værdien er ugyldig.")))
        << PanelTekst(dialog->fmErrorPanel).toStdString();
    // The line object keeps its old number while the editor keeps the typed text, so the user can
    // correct the entry.
    EXPECT_DOUBLE_EQ(linie->kvantumKol2(), foer);
    EXPECT_EQ(InterneTal(konto), 0);
    // Null if the editor was closed or is no line edit; the assertion then stops the test before
    // the text is read.
    auto *felt = qobject_cast<QLineEdit *>(dialog->gridAfstem->Editor());
    ASSERT_NE(felt, nullptr);
    EXPECT_EQ(felt->text(), QStringLiteral("12abc"));
}

TEST_F(FBudgetAfstemTest, AMarkTravelsWithTheNextListCallAndUdvalgteShowsOnlyMarkedLines)
{
    auto dialog = Aabn();
    UdfoldAlle(dialog.get());
    const int i = RedigerbarLinie(dialog.get());
    ASSERT_GE(i, 0);
    auto *linie = dynamic_cast<TResultatBudgetLinieStateCO *>(Linie(dialog->gridAfstem, i));
    const int konto = linie->kontoGrund() * 100 + linie->kontoSpec();

    dialog->gridAfstem->setFocus();
    dialog->gridAfstem->FocusCell(1, dialog->gridAfstem->FixedRows() + i, true);
    // The key goes to the cell's editor when one is open, otherwise to the grid itself.
    QTest::keyClick(dialog->gridAfstem->Editor() ? dialog->gridAfstem->Editor() : dialog->gridAfstem, Qt::Key_Space);
    dialog->gridAfstem->UpdateCurrentCell();
    Vent();
    EXPECT_TRUE(linie->udvalgtTilAfstem());
    // Ticking saves nothing.
    EXPECT_EQ(InterneTal(konto), 0);

    // Plain F9 on the dialog lists again, unlike the Ctrl+Shift+F9 that unfolds. From here on only
    // konto is used, not linie.
    QTest::keyClick(dialog.get(), Qt::Key_F9);
    Vent();
    EXPECT_TRUE(dialog->rbVisAnvendte->isChecked());
    UdfoldAlle(dialog.get());
    TKOVObjectList *alle = dialog->gridAfstem->listeAlle();
    // Counted in the full list, not the shown one, so unmarked lines are absent and not just
    // folded away.
    ASSERT_EQ(alle->Count(), 1);
    EXPECT_EQ(KontoAf(alle->Objects(0)), konto);
}

// Needs no dialog: the functions under test are static and work from a column object filled in by
// hand.
TEST_F(FBudgetAfstemTest, HeadersAndSubTitlesFollowTheColumnSetUp)
{
    struct TCase
    {
        budget::OpgaveType Opg;
        budget::KolonneType Kol;
        // -1 gives "Alle steder", 0 leaves the place line blank and 2 shows the place text; the
        // calculated column with place 1 shows none.
        int Sted;
        // Empty leaves the months out, so the heading ends in the year alone, "2025"; "jul" with
        // 2024 gives "jul 24-jun 25".
        const char *Framdn;
        int Fraaar;
        const char *Beregning;
        const char *Overskrift;
        const char *Undertekst;
        bool Redigerbar;
    };
    using O = budget::OpgaveType;
    using K = budget::KolonneType;
    // A heading that is not empty has five parts parted by \r\n, and blank parts keep their place.
    // The task type decides editing in the third case: a BEREGN column under BUDGETOPGAVE stays
    // open, while BEREGNETOPGAVE is closed.
    const std::vector<TCase> cases = {
        {O::BUDGETOPGAVE, K::BLANK, 0, "jul", 2024, "", "Budget\r\nOverskrift\r\nBasis\r\n\r\njul 24-jun 25", "", true},
        {O::BUDGETOPGAVE, K::BLANK, -1, "", 2025, "", "Budget\r\nOverskrift\r\nBasis\r\nAlle steder\r\n2025", "",
            false},
        {O::BUDGETOPGAVE, K::BEREGN, 1, "", 0, "", "Beregnet\r\nOverskrift\r\n\r\n\r\n", "", true},
        {O::DEFAULTOPGAVE, K::BLANK, 0, "", 0, "", "", " ", false},
        {O::BEREGNETOPGAVE, K::BLANK, 0, "", 0, "A/B %", "Beregnet\r\nOverskrift\r\n\r\n\r\nA/B %", "Procent (%)",
            false},
        {O::REGNSKABOPGAVE, K::BLANK, 2, "", 2024, "", "Budget\r\nOverskrift\r\nBasis\r\nMark 2\r\n2024", "", false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Overskrift);
        // Freed by hand at the end of each round, so the checks between are EXPECT, which go on
        // after a failure, and not ASSERT, which would return before Free.
        TKolonneOpstillingStateCO *k = CreateNew<TKolonneOpstillingStateCO>();
        k->SetopgType(c.Opg);
        k->SetkolType(c.Kol);
        k->SetstedNr(c.Sted);
        k->SetstedTekst(QStringLiteral("Mark 2"));
        k->SetdataTypeTekst(QStringLiteral("Budget"));
        k->Setoverskrift(QStringLiteral("Overskrift"));
        k->SetalternativTekst(QStringLiteral("Basis"));
        k->Setframdn(QString::fromLatin1(c.Framdn));
        k->Settilmdn(QStringLiteral("jun"));
        k->Setfraaar(c.Fraaar);
        k->Settilaar(c.Fraaar + 1);
        k->SetkolonneBeregning(QString::fromLatin1(c.Beregning));
        EXPECT_EQ(TfrmBudgetAfstem::kolonneOverskrift(k), QString::fromLatin1(c.Overskrift));
        EXPECT_EQ(TfrmBudgetAfstem::beloebUndertekst(k), QString::fromLatin1(c.Undertekst));
        EXPECT_EQ(TfrmBudgetAfstem::isKolonneRedigerbar(k), c.Redigerbar);
        TKOVForretningsKlasse::Free(k);
    }
    // The unit is cut off, but the thousands dot, decimal comma and minus sign stay: the result is
    // text for the editor, not a converted number.
    EXPECT_EQ(TfrmBudgetAfstem::redigeringsTekst(QStringLiteral("1.250,50 kg")), QStringLiteral("1.250,50"));
    EXPECT_EQ(TfrmBudgetAfstem::redigeringsTekst(QStringLiteral("-12 stk")), QStringLiteral("-12"));
}

} // namespace FBudgetAfstemTest
