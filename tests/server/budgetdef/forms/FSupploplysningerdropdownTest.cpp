// The code tables of the supplementary items against the stand-in: a new value of an item is saved when
// its row is left, a stored entry keeps its item text, and a value is deleted without a question.

#include <memory>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "interfaces/budget/co/ValgmulighedStateCO.h"
#include "modules/budget/forms/FSupploplysningerdropdown.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace FSupploplysningerdropdownTest {

using StandinTest::BudgetSkaermTest;

class FSupploplysningerdropdownTest : public BudgetSkaermTest
{
protected:
    std::unique_ptr<TfrmSupploplysningerdropdown> Aabn()
    {
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
        FSystem->SetUserName(QStringLiteral("LANDSADM"));
        FSystem->SetAktuelKredsnr(775);
        std::unique_ptr<TfrmSupploplysningerdropdown> d(
            TfrmQ27Dialog::Create<TfrmSupploplysningerdropdown>(static_cast<QWidget *>(nullptr)));
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }

    qint64 Antal() const { return Count("SELECT count(*) FROM budget_valgmulighed"); }
};

TEST_F(FSupploplysningerdropdownTest, ANewValueIsSavedWhenLeftAndAStoredEntryKeepsItsItemText)
{
    auto d = Aabn();
    const qint64 foer = Antal();
    ASSERT_EQ(d->grMain->GetObjectList()->Count(), foer);
    d->grMain->GotoCell(0, d->grMain->FixedRows());
    d->UpdateControlStates();
    ASSERT_TRUE(d->mniNy->isEnabled());
    d->mniNy->trigger();
    Vent();
    auto *ny = d->AktuelPost();
    ASSERT_NE(ny, nullptr);
    const int r = d->grMain->GetObjectList()->IndexOf(ny);
    Skriv(d->grMain, 0, r, QStringLiteral("101"));
    Skriv(d->grMain, 3, r, QStringLiteral("9"));
    Skriv(d->grMain, 4, r, QStringLiteral("9"));
    Skriv(d->grMain, 5, r, QString::fromUtf8("Fjerkræ"));
    QTest::keyClick(d->grMain->Editor() ? d->grMain->Editor() : d->grMain, Qt::Key_Up);
    Vent();
    EXPECT_EQ(Antal(), foer + 1) << PanelTekst(d->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_valgmulighed WHERE reference_nr = 101 AND ref_vaerdi = 9"), 1);

    // A stored entry: its item text is grey and cannot be typed into; its code text can.
    d->grMain->setFocus();
    d->grMain->FocusCell(1, d->grMain->FixedRows(), true);
    EXPECT_EQ(d->grMain->Editor(), nullptr);
    d->grMain->FocusCell(5, d->grMain->FixedRows(), true);
    EXPECT_NE(d->grMain->Editor(), nullptr);

    // Deleted at once, without a question.
    FBeskeder.clear();
    d->grMain->CancelCellEdit();
    d->mniSlet->trigger();
    EXPECT_TRUE(FBeskeder.isEmpty());
    EXPECT_EQ(Antal(), foer);
}

// The stand-in deletes the value and leaves the call unanswered.
class FSupploplysningerdropdownTabtSvarTest : public FSupploplysningerdropdownTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FSupploplysningerdropdownTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("deleteValgmulighed:1");
    }
};

// The list's reading clears the panel first: the message is told there again, once, over the list as the
// server has it.
TEST_F(FSupploplysningerdropdownTabtSvarTest, ALostDeletionIsToldAndTheListIsReadAgainWithTheMessageKept)
{
    TSystemKlasse::SetNoConnectionDialog({});
    auto d = Aabn();
    const qint64 foer = Antal();
    ASSERT_EQ(d->grMain->GetObjectList()->Count(), foer);
    d->grMain->GotoCell(0, d->grMain->FixedRows());
    d->UpdateControlStates();
    d->mniSlet->trigger();
    EXPECT_EQ(PanelTekst(d->fmErrorPanel).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_EQ(Antal(), foer - 1);
    EXPECT_TRUE(VentPaa([&] { return d->grMain->GetObjectList()->Count() == foer - 1; }, 5000))
        << "the list is read again without the deleted value";
    Vent();
    ASSERT_EQ(d->fmErrorPanel->LinjeAntal(), 1);
    EXPECT_EQ(PanelTekst(d->fmErrorPanel).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
}

} // namespace FSupploplysningerdropdownTest
