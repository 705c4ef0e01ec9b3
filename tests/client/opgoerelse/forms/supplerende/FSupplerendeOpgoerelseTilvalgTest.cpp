// The dialog "Tilvalg af Fordelingsbilleder" with a canned server: who may change the choice, a new
// choice saved as it stands, a fixed choice whose chosen pictures stay chosen, and a refused save.

#include <cstring>
#include <memory>
#include <string>

#include <QPushButton>
#include <QTest>

#include "client/ShellDialogTestFixture.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOpgoerelseTilvalg.h"

namespace FSupplerendeOpgoerelseTilvalgTest {

// The two status replies differ only in tilstandDrift. With "Beregnet" the choice can be changed,
// with "Låst" the dialog opens for reading only.
const std::string kStatus = R"({"returnValue":{"id":"s1","tilstandDrift":"Beregnet"}})";
const std::string kLaastStatus = R"({"returnValue":{"id":"s1","tilstandDrift":"Låst"}})";

// The stored choice: contribution margins and places chosen; Fastlaast the server's flag.
std::string Gemt(bool Fastlaast)
{
    // The flag is the first out-parameter, so Gemt(true) ends in [true,[0,[]]]. Two of the eight
    // options are named as chosen; the tests count on the six left out being read as not chosen.
    return R"({"returnValue":{"id":"t9","fordelingDaekningsbidrag":true,"fordelingSteder":true},)"
           R"("returnOutparameters":[)"
        + std::string(Fastlaast ? "true" : "false") + R"(,[0,[]]]})";
}
// An empty id means that nothing is stored yet; the dialog then holds an object with a client-made
// id that starts with "[NEW]".
const std::string kNyt = R"({"returnValue":{"id":""},"returnOutparameters":[false,[0,[]]]})";

class FSupplerendeOpgoerelseTilvalgTest : public ShellDialogTest
{
protected:
    std::unique_ptr<TfrmSupplerendeOpgoerelseTilvalg> Dialog(const std::string &Status, const std::string &Tilvalg)
    {
        // Both answers must be in place before the dialog is made and shown, because it has asked
        // the server for them by the time this method returns.
        FExchange.Answers["hentStatusoplysningerForStamdata"] = {Status};
        FExchange.Answers["hentSupplerendeOpgoerelseTilvalg"] = {Tilvalg};
        auto dialog = std::make_unique<TfrmSupplerendeOpgoerelseTilvalg>();
        dialog->show();
        return dialog;
    }

    // The option values of the last save, in the members' order, as "1" and "0".
    std::string Gemte() const
    {
        // This reads the request text itself, so it shows what went to the server and not what the
        // boxes display.
        const std::string args = FExchange.ArgsOf("gemSupplerendeOpgoerelseTilvalg");
        std::string valg;
        for (const char *navn : {"fordelingDaekningsbidrag", "fordelingKapacitetsomkostninger", "fordelingDriftsgrene",
                 "fordelingAktiviteter", "fordelingSteder", "foelsomhedUdbytterOgPris", "maalOgPotentiale",
                 "fremskrivning"}) {
            // The match starts at the opening quote, so the value begins after the name, two
            // quotes and a colon. For "fordelingSteder", 15 characters long, that is at + 18. A
            // member missing from the request gives "?", which keeps it from passing as an option
            // not chosen.
            const std::size_t at = args.find(std::string("\"") + navn + "\":");
            valg += at == std::string::npos                                ? "?"
                : args.compare(at + std::strlen(navn) + 3, 4, "true") == 0 ? "1"
                                                                           : "0";
        }
        return valg;
    }
};

TEST_F(FSupplerendeOpgoerelseTilvalgTest, ALockedOperatingStatementOrReadAccessLeavesOnlyAnnuller)
{
    const struct
    {
        const char *Navn;
        std::string Status;
        bool LaeseAdgang;
    } cases[] = {
        {"locked", kLaastStatus, false},
        {"read access", kStatus, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The access is set before the dialog is made, and set in both cases, so the locked case
        // is tested with read access switched off and has the status as its only reason.
        FSystem->SetreadAdgang(c.LaeseAdgang);
        auto dialog = Dialog(c.Status, Gemt(false));
        EXPECT_EQ(FExchange.ArgsOf("hentStatusoplysningerForStamdata"), "[5001,20240101,20241231]");
        EXPECT_FALSE(dialog->panTop->isEnabled());
        EXPECT_FALSE(dialog->cbFremskrivning->isEnabled());
        EXPECT_FALSE(dialog->pbOk->isEnabled());
        EXPECT_TRUE(dialog->pbAnnuller->isEnabled());
        // The stored choice is still shown when nothing can be changed.
        EXPECT_TRUE(dialog->cbFordelingDaekningsbidrag->isChecked());
    }
}

TEST_F(FSupplerendeOpgoerelseTilvalgTest, ANewChoiceIsSavedAsItStandsAndAnEmptyOneNotAtAll)
{
    // A new choice with nothing ticked has nothing to store: OK closes the dialog with result 1
    // and sends no request.
    auto dialog = Dialog(kStatus, kNyt);
    ASSERT_NE(dialog->Tilvalg(), nullptr);
    EXPECT_TRUE(dialog->Tilvalg()->ObjectID().startsWith(QStringLiteral("[NEW]")));
    QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(FExchange.CountOf("gemSupplerendeOpgoerelseTilvalg"), 0);

    // Ticked without an edit of the dialog: still saved.
    dialog = Dialog(kStatus, kNyt);
    // The values are set on the object behind the dialog and not through its boxes, so the save
    // has to look at the object's values and cannot rely on a box having been clicked.
    dialog->Tilvalg()->SetmaalOgPotentiale(true);
    dialog->Tilvalg()->SetfordelingDriftsgrene(true);
    FExchange.Answers["gemSupplerendeOpgoerelseTilvalg"] = {R"({"returnValue":{"id":"t10","maalOgPotentiale":true,)"
                                                            R"("fordelingDriftsgrene":true}})"};
    QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
    // The third and seventh places are fordelingDriftsgrene and maalOgPotentiale: the order is
    // that of the list in Gemte, not the order of the two calls above.
    EXPECT_EQ(Gemte(), "00100010");
    EXPECT_EQ(dialog->result(), 1);
    // The id in the reply replaces the "[NEW]" one on the object.
    EXPECT_EQ(dialog->Tilvalg()->ObjectID(), QStringLiteral("t10"));
}

TEST_F(FSupplerendeOpgoerelseTilvalgTest, AFixedChoiceKeepsItsChosenPicturesButTakesNewOnes)
{
    // Not fixed: everything stays free.
    EXPECT_TRUE(Dialog(kStatus, Gemt(false))->cbFordelingDaekningsbidrag->isEnabled());

    auto dialog = Dialog(kStatus, Gemt(true));
    EXPECT_FALSE(dialog->cbFordelingDaekningsbidrag->isEnabled());
    EXPECT_FALSE(dialog->cbFordelingSteder->isEnabled());
    EXPECT_TRUE(dialog->cbFremskrivning->isEnabled());
    dialog->cbFremskrivning->click();
    // The lock follows the present tick and not just the choice as loaded: this box was free until
    // it was clicked, and the update then closes it like the two stored ones.
    dialog->UpdateControlStates();
    EXPECT_FALSE(dialog->cbFremskrivning->isEnabled());

    FExchange.Answers["gemSupplerendeOpgoerelseTilvalg"] = {Gemt(true)};
    QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
    // Places one and five are the stored pictures and place eight is the one just clicked. Options
    // whose boxes are disabled must still go with the request, or the save would drop them.
    EXPECT_EQ(Gemte(), "10001001");
    EXPECT_EQ(FExchange.ArgsOf("gemSupplerendeOpgoerelseTilvalg").substr(0, 6), "[5001,");
    EXPECT_EQ(dialog->result(), 1);
}

TEST_F(FSupplerendeOpgoerelseTilvalgTest, ARefusedSaveIsShownAndTheDialogStays)
{
    // The exception below carries empty texts, so the line in the panel has to come from this
    // table: entry 131 is shown for code 1501131.
    FExchange.Texts = {{131, "Et valgt fordelingsbillede kan ikke fravælges."}};
    auto dialog = Dialog(kStatus, Gemt(false));
    // The stored choice has this picture ticked, so the click takes it away.
    dialog->cbFordelingSteder->click();
    FExchange.Failures["gemSupplerendeOpgoerelseTilvalg"] = [] {
        throw EInvalidStateException(QString(), QString(), QString(), 1501131, QString(), {}, generel::ErrorType(0));
    };
    QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialog->fmErrorPanel->LinjeAntal(), 1);
    EXPECT_EQ(dialog->fmErrorPanel->LinjeTekst(0), QString::fromUtf8("Et valgt fordelingsbillede kan ikke fravælges."));

    // The next OK tries again.
    FExchange.Failures.clear();
    FExchange.Answers["gemSupplerendeOpgoerelseTilvalg"] = {Gemt(false)};
    QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
    // Only the first picture is left: the box unticked before the refused save is still unticked
    // at the second try.
    EXPECT_EQ(Gemte(), "10000000");
    EXPECT_EQ(dialog->result(), 1);
}

TEST_F(FSupplerendeOpgoerelseTilvalgTest, TheCallerMayNameTheOkButton)
{
    // The answers are set here and not through Dialog, because the function under test makes its
    // own dialog.
    FExchange.Answers["hentStatusoplysningerForStamdata"] = {kStatus};
    FExchange.Answers["hentSupplerendeOpgoerelseTilvalg"] = {Gemt(false)};
    // The handler is set up before the call below, which does not return until the dialog is
    // closed. Its click on Annuller is what ends the dialog, and the call then gives false.
    VedDialog<TfrmSupplerendeOpgoerelseTilvalg>(qApp, [](TfrmSupplerendeOpgoerelseTilvalg *Dialog) {
        EXPECT_EQ(Dialog->pbOk->text(), QStringLiteral("&Start"));
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Tilvalg af Fordelingsbilleder"));
        Dialog->pbAnnuller->click();
    });
    EXPECT_FALSE(VisSupplerendeOpgoerelseTilvalg(QStringLiteral("&Start")));
    EXPECT_EQ(FExchange.CountOf("gemSupplerendeOpgoerelseTilvalg"), 0);
}

} // namespace FSupplerendeOpgoerelseTilvalgTest
