// "Tekster og sumlinier" as LANDSADM at land level against the stand-in's order 600: the lines come with
// a separator above groups 2 and 3; "n" over "X" stores "N" and "n" in a blank code leaves it blank; "Ny
// tekst" adds a line that the commit stores; edition "x" is refused with 1905110. A line save that fails
// while the program closes is not taken for done: the line keeps error 1002.

#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "common/VedDialog.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FTekstSumLinierTest {

// Grid columns, counted the way the tests' Skriv helper takes them. The sum codes lie side by side
// from kKolonneA, so an offset picks the letter: kKolonneA + 1 is column B and kKolonneA + 5 is
// column F.
constexpr int kKolonneTekst = 1;
constexpr int kKolonneGruppe = 2;
constexpr int kKolonneNumTxt = 3;
constexpr int kKolonneA = 5;

// Each test drives the dialog by keystrokes and menu actions and then reads the order again
// through the facade with LandLinier. A check on that second list shows what was stored, whereas a
// check on the grid shows what the dialog holds.
class TekstSumLinierTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        RegisterBestillingsmodulClasses();
        AnalyseDialogTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure has
        // to be looked for here. Without this test the logon below would run on a system that was
        // not set up.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), 12, true);
        FSystem->SetAktuelKredsnr(-1);
    }

    // The order's lines as the land level reads them now.
    QList<TTekstSumLinierStateCO *> LandLinier(TKOVObjectList *&Liste)
    {
        // The list is handed to the caller through the reference, and the caller must free it. The
        // pointers returned point at the objects in that list, so they may not be used once it is
        // freed.
        Liste = FSystem->bestillingsModulFacade()->listTekstSumLinierLand(600, QLatin1Char('A'));
        QList<TTekstSumLinierStateCO *> linier;
        for (int i = 0; i < Liste->Count(); ++i)
            linier.append(static_cast<TTekstSumLinierStateCO *>(Liste->Objects(i)));
        return linier;
    }

    static void FindOrdre(TfrmTekstSumLinier &Dialog, const QString &Udgave)
    {
        // The order number goes in first, because Return in the edition field is what starts the
        // search for the two together.
        Dialog.edBestillingsnr->setFocus();
        QTest::keyClicks(Dialog.edBestillingsnr, QStringLiteral("600"));
        Dialog.edUdgave->setFocus();
        // An edition may already stand in the field. Selecting it makes the typed letter replace
        // it rather than be added to it.
        Dialog.edUdgave->selectAll();
        QTest::keyClicks(Dialog.edUdgave, Udgave);
        QTest::keyClick(Dialog.edUdgave, Qt::Key_Return);
        // Two passes, since work that is queued while the first one runs may have to wait for the
        // second.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(TekstSumLinierTest, TheLandLevelShowsGroupsWithSeparatorsAndStoresItsSumCodes)
{
    TfrmTekstSumLinier dialog;
    // -1 and blanks mean that no order is given beforehand; the order field is therefore expected
    // to be empty below, and the test has to find the order itself.
    dialog.Opsaet(-1, QLatin1Char(' '), QLatin1Char(' '), QString());
    Vis(&dialog);
    EXPECT_TRUE(dialog.rbLand->isChecked());
    EXPECT_FALSE(dialog.rbEjendom->isEnabled());
    EXPECT_TRUE(dialog.edBestillingsnr->text().isEmpty());

    FindOrdre(dialog, QStringLiteral("a"));
    EXPECT_EQ(dialog.edUdgave->text(), QStringLiteral("A"));
    EXPECT_EQ(dialog.edBestillingsTekst->text(), QString::fromUtf8("Årsrapport"));
    ASSERT_NE(dialog.grTekstSumLinier->GetObjectList(), nullptr);
    // Six rows for four stored lines: the separators are rows of the grid's list too. They stand
    // at 2 and 4, which leaves the stored lines at 0, 1, 3 and 5. Row 3 is thus the first line of
    // group 2.
    ASSERT_EQ(dialog.grTekstSumLinier->GetObjectList()->Count(), 6);
    const bool skille[] = {false, false, true, false, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dialog.Linie(i)->tomState(), skille[i]) << i;
    EXPECT_EQ(dialog.Linie(3)->gruppe(), 2);

    // "n" over "X" in B of the first line; "n" in the blank F of the second.
    Skriv(dialog.grTekstSumLinier, kKolonneA + 1, 0, QStringLiteral("n"));
    Skriv(dialog.grTekstSumLinier, kKolonneA + 5, 1, QStringLiteral("n"));
    Gem(dialog.grTekstSumLinier);
    EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << dialog.fmErrorPanel->LinjeTekst(0).toStdString();

    TKOVObjectList *liste = nullptr;
    // Set up before the first ASSERT, which leaves the test by a plain return; the guard frees the
    // list on that way out as well.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const auto linier = LandLinier(liste);
    // The separators are not stored: the grid's six rows are four lines here.
    ASSERT_EQ(linier.size(), 4);
    EXPECT_EQ(linier[0]->kodeSumB(), QLatin1Char('N'));
    // The level that goes with the code: 'L' tells that the code was set at land level.
    EXPECT_EQ(linier[0]->kodeSumBNiv(), QLatin1Char('L'));
    EXPECT_EQ(linier[1]->kodeSumF(), QLatin1Char(' '));
}

// The supplementary information behind the texts opens for its designation; the chart of the property decides
// which internal accounts; "&Værktøjslinie" hides the tool bar.
TEST_F(TekstSumLinierTest, TheSupplementaryMenusOpenTheirDesignationsAndTheToolBarHides)
{
    TfrmTekstSumLinier dialog;
    dialog.Opsaet(-1, QLatin1Char(' '), QLatin1Char(' '), QString());
    Vis(&dialog);
    // The internal accounts stand here twice because their designation follows the chart: chart 1
    // gives 20 and chart 5 gives 21. The other menu items are tried with chart 1.
    const struct
    {
        const char *Punkt;
        int Kontoplan;
        int Betegnelse;
    } tilfaelde[] = {
        {"mniStamdataBeregninger", 1, 1},
        {"mniPeriodensBeregninger", 1, 23},
        {"mniProduktionsoplysninger", 1, 37},
        {"mniSelvangivelse", 1, 26},
        {"mniRegnskaber", 1, 10},
        {"mniInterntRegnskab", 1, 20},
        {"mniInterntRegnskab", 5, 21},
        {"mniSkatter", 1, 8},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Punkt);
        // Set anew for each case, before the menu item is triggered. The case after the internal
        // accounts with chart 5 needs chart 1 back.
        FSystem->SetaktuelKontoplan(t.Kontoplan);
        QAction *punkt = dialog.findChild<QAction *>(QString::fromLatin1(t.Punkt));
        ASSERT_NE(punkt, nullptr);
        // No case expects -1, so a dialog that never opens, or opens without parameters, fails the
        // comparison below.
        int betegnelse = -1;
        // Arranged before the trigger, because the answer is compared as soon as trigger()
        // returns. The callback has to read the designation and close the dialog by then.
        VedDialog<TfrmSupplerendeOplysninger>(&dialog, [&betegnelse](TfrmSupplerendeOplysninger *S) {
            if (S->parametre())
                betegnelse = int(S->parametre()->dialogBetegnelse());
            S->reject();
        });
        punkt->trigger();
        EXPECT_EQ(betegnelse, t.Betegnelse);
    }

    // Checked first, so that a tool bar that was hidden from the start cannot pass for one that
    // the menu item hid.
    ASSERT_TRUE(dialog.tbTekstSumLinier->isVisible());
    dialog.mniVaerktoejslinie->trigger();
    EXPECT_FALSE(dialog.tbTekstSumLinier->isVisible());
}

// The new line goes from the menu item to a row in the grid, is filled in cell by cell and saved,
// and is then looked up in a fresh reading of the order.
TEST_F(TekstSumLinierTest, ANewTextIsAddedAndStoredWithItsGroupAndNumber)
{
    TfrmTekstSumLinier dialog;
    dialog.Opsaet(-1, QLatin1Char(' '), QLatin1Char(' '), QString());
    Vis(&dialog);
    FindOrdre(dialog, QStringLiteral("A"));
    ASSERT_TRUE(dialog.mniNyTekst->isEnabled());
    dialog.grTekstSumLinier->setFocus();
    dialog.mniNyTekst->trigger();
    QCoreApplication::processEvents();
    // The six rows from before and the new one. Group 4 is not entered yet, so no separator has
    // come with it.
    ASSERT_EQ(dialog.grTekstSumLinier->GetObjectList()->Count(), 7);
    // Row() counts the header rows while Skriv counts from the first line of the list, so the
    // fixed rows are taken off. The cursor is expected to stand on the new line after the menu
    // item.
    const int ny = dialog.grTekstSumLinier->Row() - dialog.grTekstSumLinier->FixedRows();
    Skriv(dialog.grTekstSumLinier, kKolonneTekst, ny, QStringLiteral("Ny tekst"));
    Skriv(dialog.grTekstSumLinier, kKolonneGruppe, ny, QStringLiteral("4"));
    Skriv(dialog.grTekstSumLinier, kKolonneNumTxt, ny, QStringLiteral("1"));
    Gem(dialog.grTekstSumLinier);
    EXPECT_FALSE(dialog.fmErrorPanel->HarLinier()) << dialog.fmErrorPanel->LinjeTekst(0).toStdString();

    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const auto linier = LandLinier(liste);
    // Four stored lines and the new one. Its group 4 comes after groups 2 and 3, so it is looked
    // for at the end, at index 4.
    ASSERT_EQ(linier.size(), 5);
    EXPECT_EQ(linier[4]->sumTekst(), QStringLiteral("Ny tekst"));
    EXPECT_EQ(linier[4]->gruppe(), 4);
}

TEST_F(TekstSumLinierTest, AnEditionOutsideAToJIsRefused)
{
    TfrmTekstSumLinier dialog;
    dialog.Opsaet(-1, QLatin1Char(' '), QLatin1Char(' '), QString());
    Vis(&dialog);
    dialog.edUdgave->setFocus();
    QTest::keyClicks(dialog.edUdgave, QStringLiteral("x"));
    // Leaving the field is what sets off the check of the edition; no Return is pressed and no
    // order number is entered.
    dialog.edNote->setFocus();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(dialog.fmErrorPanel), TfrmTekstSumLinier::UgyldigUdgave);
    // The refusal brings the cursor back from the note field, so the user stands where the mistake
    // is. The letter stays, in upper case, to be corrected.
    EXPECT_EQ(QApplication::focusWidget(), dialog.edUdgave);
    EXPECT_EQ(dialog.edUdgave->text(), QStringLiteral("X"));
}

// The line is read while the server still runs and saved after it has stopped. What counts is that
// the caller hears of the failure in two ways: through the exception and through the error left on
// the line.
TEST_F(TekstSumLinierTest, ASaveThatFailsWhileTheProgramClosesIsNotDone)
{
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const auto linier = LandLinier(liste);
    ASSERT_FALSE(linier.isEmpty());
    TTekstSumLinierStateCO *linie = linier[0];
    linie->SetsumTekst(QStringLiteral("Omsætning"));

    TSystemKlasse::SetNoConnectionDialog({});
    FSystem->SetvedAtAfslutte(true);
    // Puts the flag back on every way out of the test, including an ASSERT that returns early.
    const auto igen = qScopeGuard([this] { FSystem->SetvedAtAfslutte(false); });
    // Stopped only now, since LandLinier above needs the server to deliver the line that is to be
    // saved.
    FServer->Stop();
    bool rejst = false;
    try {
        FSystem->bestillingsModulFacade()->saveTekstSumLinieLand(600, linie, QLatin1Char('A'));
    } catch (const EKOVSaveException &E) {
        // Compares pointers: the exception must carry the very line that was handed to the save,
        // not merely one with the same contents.
        rejst = E.Object() == linie;
    }
    EXPECT_TRUE(rejst);
    // An ASSERT, because the next line reads through the pointer.
    ASSERT_NE(linie->Error(), nullptr);
    EXPECT_EQ(linie->Error()->Code(), TQ27CorbaFacade::ErrConnectionLost);
    // The failed save must not cost the user the new text; the line still holds it.
    EXPECT_EQ(linie->sumTekst(), QStringLiteral("Omsætning"));
}

} // namespace FTekstSumLinierTest
} // namespace StandinTest
