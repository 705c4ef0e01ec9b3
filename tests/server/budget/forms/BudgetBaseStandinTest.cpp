// The base of the budget screens against the stand-in: the Yes/No question with its parameters, and marking a
// typed account as used in the pane's budget definition, a refusal shown in the owner screen's error panel.

#include <gtest/gtest.h>

#include "client/budget/forms/BudgetTestEjer.h"
#include "modules/budget/forms/BudgetFocusController.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace BudgetBaseStandinTest {

using StandinTest::BudgetSkaermTest;

// Checks two static services that the budget screens share: a warning that reports whether the
// user agreed, and a controller that turns a frame name into a pane code and has the server mark
// an account as used in that pane. The message boxes are answered through FSvar and recorded in
// FTitler and FBeskeder. Anvendt then counts the stored marks for one account in one pane.
class BudgetBaseStandinTest : public BudgetSkaermTest
{
protected:
    qint64 Anvendt(int Konto, const char *Rude) const
    {
        return Count("SELECT count(*) FROM budget_konto_anvendt WHERE konto = " + std::to_string(Konto)
            + " AND rude_id = '" + Rude + "'");
    }
};

TEST_F(BudgetBaseStandinTest, TheQuestionWithParametersIsAYesNoWarningAndOnlyYesAgrees)
{
    const QString dubletter = TfrmBudgetSuper::DubletKontiTekst(nullptr);
    // FSvar has not been set yet, so this call relies on the fixture answering Yes by default.
    EXPECT_TRUE(TfrmBudgetSuper::AdvarselMedParametre(1810056, {QStringLiteral(" (1010 00)")}));
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FTitler.at(0), QStringLiteral("Advarsel"));
    EXPECT_TRUE(FBeskeder.at(0).startsWith(QStringLiteral("Vil du slette de udvalgte korrektioner?")))
        << FBeskeder.at(0).toStdString();
    EXPECT_TRUE(FBeskeder.at(0).contains(QStringLiteral("(1010 00)"))) << FBeskeder.at(0).toStdString();
    FSvar = KOVMessageBox::IDNO;
    EXPECT_FALSE(TfrmBudgetSuper::AdvarselMedParametre(1810056, {dubletter}));
    // Cancel counts as a refusal just like No, so closing the question can never start a deletion.
    FSvar = KOVMessageBox::IDCANCEL;
    EXPECT_FALSE(TfrmBudgetSuper::AdvarselMedParametre(1810056, {dubletter}));
}

TEST_F(BudgetBaseStandinTest, ATypedAccountIsMarkedInItsFramesPaneAndARefusalGoesToTheOwnersPanel)
{
    TBudgetTestEjer ejer;
    ejer.show();
    // Gemt is the expected return value, not a promise of a stored row: the third case returns
    // true with an empty pane code and stores nothing.
    struct TCase
    {
        const char *Frame;
        int Konto;
        bool Gemt;
        const char *Rude;
    };
    const std::vector<TCase> cases = {
        {"frmMFResultat", 211000, true, "RB"},
        // Outside the pane's definition: refused.
        {"frmMFResultat", 999999, false, "RB"},
        // A frame of no pane sends no pane code, and nothing is kept.
        {"frmAndet", 211000, true, ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Frame) + " " + std::to_string(c.Konto));
        // The owner is shared by the cases, so the refusal of 999999 would otherwise still stand
        // in the panel when the next case expects none.
        ejer.ClearFejlPanel();
        const bool svar = TBudgetLiniestyringController::MarkerKontoAnvendt(&ejer, QLatin1String(c.Frame), c.Konto);
        EXPECT_EQ(svar, c.Gemt);
        EXPECT_EQ(ejer.fmErrorPanel->HarLinier(), !c.Gemt);
        if (!c.Gemt) {
            EXPECT_FALSE(PanelTekst(ejer.fmErrorPanel).isEmpty());
        }
        // One row is expected only when the call succeeds and the pane code is not empty, since
        // *c.Rude is the terminating zero of "". The three cases give 1, 0 and 0.
        EXPECT_EQ(Anvendt(c.Konto, c.Rude), c.Gemt && *c.Rude ? 1 : 0);
    }
    EXPECT_EQ(TBudgetLiniestyringController::RudeKode(QStringLiteral("frmMFFinansiering")), QStringLiteral("IF"));
    EXPECT_EQ(TBudgetLiniestyringController::RudeKode(QStringLiteral("frmAKBalance")), QStringLiteral("BA"));
    // Two different frames share the code BA, so an account marked from either one counts for the
    // same pane.
    EXPECT_EQ(TBudgetLiniestyringController::RudeKode(QStringLiteral("frmMFBalance")), QStringLiteral("BA"));
    EXPECT_EQ(TBudgetLiniestyringController::RudeKode(QStringLiteral("frmMFEgenkapital")), QStringLiteral("EK"));
}

} // namespace BudgetBaseStandinTest
