// Supplementary budget information against the stand-in: the land-level value of a line of a chosen
// pane is saved when its row is left, an emptied value is deleted, and without the land right nothing
// can be changed.

#include <memory>

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27ObjectControls.h"
#include "modules/budget/businessclasses/BudgetSupLinieStateCO.h"
#include "modules/budget/forms/FBudgetSupploplysninger.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FBudgetSupploplysningerTest {

using StandinTest::BudgetSkaermTest;

// Runs the dialog with simulated keys and a menu command, then checks both the grid and the
// server's table. Aabn logs in and sets the period before it builds the dialog, VaelgOpgave picks
// the pane that fills the grid, Linie turns a line's text into an index, and Vaerdi reads the
// stored number back with SQL. An index counts objects, not grid rows, so FixedRows() is added
// before a cell is focused.
class FBudgetSupploplysningerTest : public BudgetSkaermTest
{
protected:
    std::unique_ptr<TfrmBudgetSupploplysninger> Aabn(const QString &Bruger, const QString &Kode, int Type)
    {
        LogInd(Bruger, Kode, Type, 0);
        FSystem->SetUserName(Bruger);
        FSystem->SetopgaveValgFradato(20260101);
        FSystem->SetopgaveValgTildato(20261231);
        std::unique_ptr<TfrmBudgetSupploplysninger> d(
            TfrmQ27Dialog::Create<TfrmBudgetSupploplysninger>(static_cast<QWidget *>(nullptr)));
        d->show();
        d->activateWindow();
        // A fatal ASSERT_ needs a void function, so an inactive window is only recorded as a
        // failure here and the dialog is still returned.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }

    // Chooses the pane with the arrow keys and leaves "O&pgave".
    static void VaelgOpgave(TfrmBudgetSupploplysninger *D, const QString &Navn)
    {
        D->cmbOpgave->setFocus();
        // At most one key press per entry, so an unknown name ends the loop and fails in the
        // ASSERT_EQ below instead of running forever.
        for (int i = 0; i < D->cmbOpgave->Items()->Count() && D->cmbOpgave->text() != Navn; ++i)
            QTest::keyClick(D->cmbOpgave, Qt::Key_Down);
        ASSERT_EQ(D->cmbOpgave->text(), Navn);
        QTest::keyClick(D->cmbOpgave, Qt::Key_Return);
        Vent();
    }

    // Gives the index of the first line with this text, or -1 when there is no list or no match.
    // Callers check for -1 before they use it as a row.
    static int Linie(TfrmBudgetSupploplysninger *D, const QString &Tekst)
    {
        TKOVObjectList *l = D->grMain->GetObjectList();
        for (int i = 0; l && i < l->Count(); ++i) {
            if (static_cast<TBudgetSupLinieStateCO *>(l->Objects(i))->tekst() == Tekst)
                return i;
        }
        return -1;
    }

    qint64 Vaerdi(int ReferenceNr) const
    {
        // SUM over no rows is NULL, which coalesce turns into -1. A deleted value therefore reads
        // -1, while a stored 0 would read 0.
        return Count("SELECT coalesce(sum(numerisk), -1) FROM budget_sup_vaerdi WHERE system_nummer = 0 AND "
                     "reference_nr = "
            + std::to_string(ReferenceNr));
    }
};

TEST_F(FBudgetSupploplysningerTest, AValueEnteredAtLandLevelIsSavedWhenLeftAndAnEmptiedOneDeleted)
{
    auto d = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12);
    EXPECT_TRUE(d->rbLand->isChecked());
    EXPECT_FALSE(d->rbKreds->isEnabled());
    EXPECT_EQ(d->lbPeriode->text(), QStringLiteral("01-01-2026  -  31-12-2026"));
    EXPECT_EQ(d->lbSted->text(), QStringLiteral("0"));
    EXPECT_FALSE(d->grMain->isEnabled()) << "no pane chosen";
    VaelgOpgave(d.get(), QStringLiteral("Supplerende oplysninger A"));
    ASSERT_TRUE(d->grMain->isEnabled());
    const int ansatte = Linie(d.get(), QStringLiteral("Antal ansatte"));
    ASSERT_GE(ansatte, 0);
    Skriv(d->grMain, 1, ansatte, QStringLiteral("42"));
    // The value is saved only when the row is left. Up would not leave the first line, so index 0
    // goes down instead. The key goes to the open cell editor if there is one, otherwise to the
    // grid.
    QTest::keyClick(d->grMain->Editor() ? d->grMain->Editor() : d->grMain, ansatte > 0 ? Qt::Key_Up : Qt::Key_Down);
    Vent();
    EXPECT_EQ(Vaerdi(102), 42) << PanelTekst(d->fmErrorPanel).toStdString();

    // Emptied with the keyboard.
    d->grMain->setFocus();
    d->grMain->FocusCell(1, d->grMain->FixedRows() + ansatte, true);
    ASSERT_NE(d->grMain->Editor(), nullptr);
    QTest::keyClick(d->grMain->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d->grMain->Editor(), Qt::Key_Backspace);
    QTest::keyClick(d->grMain->Editor() ? d->grMain->Editor() : d->grMain, ansatte > 0 ? Qt::Key_Up : Qt::Key_Down);
    Vent();
    EXPECT_EQ(Vaerdi(102), -1) << "deleted, not stored as the empty marker";
    EXPECT_GE(Linie(d.get(), QStringLiteral("Antal ansatte")), 0) << "the line stays";
    // The picture is written only when the environment variable names a file; it decides nothing
    // in the test.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        d->grab().save(sti);
}

TEST_F(FBudgetSupploplysningerTest, WithoutTheLandRightNoValueIsEditable)
{
    auto d = Aabn(QStringLiteral("DEMO"), QStringLiteral("demo"), 10);
    VaelgOpgave(d.get(), QStringLiteral("Supplerende oplysninger A"));
    const int ansatte = Linie(d.get(), QStringLiteral("Antal ansatte"));
    ASSERT_GE(ansatte, 0);
    d->grMain->setFocus();
    d->grMain->FocusCell(1, d->grMain->FixedRows() + ansatte, true);
    // The cell is focused exactly as in the test above, where an editor opens, so the missing
    // editor comes from the user's rights.
    EXPECT_EQ(d->grMain->Editor(), nullptr);
    // The fixture's own Linie searches by text and hides the inherited one, so the base class is
    // named to fetch the object at an index.
    EXPECT_FALSE(
        d->VaerdiRedigerbar(static_cast<TBudgetSupLinieStateCO *>(BudgetSkaermTest::Linie(d->grMain, ansatte))));
}

class FBudgetSupploplysningerTabtSvarTest : public FBudgetSupploplysningerTest
{
protected:
    QStringList ServerArgs() const override
    {
        // Extends the inherited arguments, so the server otherwise starts as in the other tests.
        return FBudgetSupploplysningerTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("deleteBudgetSup:1");
    }
};

// The pane is chosen in the picker: the lines are read again under the same pane, not the empty entry.
TEST_F(FBudgetSupploplysningerTabtSvarTest, ALostDeletionIsToldAndTheChosenPanesLinesAreReadAgain)
{
    TSystemKlasse::SetNoConnectionDialog({});
    auto d = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12);
    VaelgOpgave(d.get(), QStringLiteral("Supplerende oplysninger A"));
    const int ansatte = Linie(d.get(), QStringLiteral("Antal ansatte"));
    ASSERT_GE(ansatte, 0);
    const int raekke = d->grMain->FixedRows() + ansatte;
    // The cell's text before any value is kept, so the later check compares with what the grid
    // itself shows for an empty value.
    const QString uden = d->grMain->Cells(1, raekke);
    Skriv(d->grMain, 1, ansatte, QStringLiteral("42"));
    QTest::keyClick(d->grMain->Editor() ? d->grMain->Editor() : d->grMain, ansatte > 0 ? Qt::Key_Up : Qt::Key_Down);
    Vent();
    ASSERT_EQ(Vaerdi(102), 42) << PanelTekst(d->fmErrorPanel).toStdString();

    d->grMain->setFocus();
    d->grMain->GotoCell(1, raekke);
    // A disabled action ignores trigger(), so the states are refreshed for the new cell before the
    // delete command is used.
    d->UpdateControlStates();
    d->mniSlet->trigger();
    EXPECT_EQ(PanelTekst(d->fmErrorPanel).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_EQ(Vaerdi(102), -1) << "the server deleted the value";
    EXPECT_TRUE(VentPaa([&] { return d->grMain->Cells(1, raekke) == uden; }, 5000))
        << "the line shows no value again: " << d->grMain->Cells(1, raekke).toStdString();
    EXPECT_EQ(d->cmbOpgave->text(), QStringLiteral("Supplerende oplysninger A"));
    EXPECT_TRUE(d->grMain->isEnabled());
    Vent();
    // Checked a second time after pending events have run: reading the lines again must not wipe
    // the message.
    EXPECT_EQ(PanelTekst(d->fmErrorPanel).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
}

} // namespace FBudgetSupploplysningerTest
