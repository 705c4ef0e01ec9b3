// "Udskriv kontroldefinitioner" against the stand-in as LANDSADM: the dialog opens with one empty range in
// the focused grid; ranges are checked as they are left (1208001-1208004, overlaps against every other
// row); the order sent holds the order number with the kind and one line per range that is not empty.

#include <QPushButton>

#include "controls/Q27RadioButton.h"

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "modules/opgoerelseadmin/forms/FUdskrivKontroldef.h"
#include "modules/opgoerelseadmin/forms/UdskrivKontrolDefState.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FUdskrivKontroldefTest {

class UdskrivKontroldefTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        AnalyseDialogTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before logging in on a setup that failed.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), 12, true);
    }

    // Types the range into the current row's two cells and leaves the row for a new one with Ctrl+Y.
    static void SkrivInterval(TfrmUdskrivKontroldef *Dialog, int Raekke, const char *Fra, const char *Til)
    {
        TQ27Grid *grid = Dialog->grUdskrivKontrolDef;
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
        // An empty string types nothing and leaves the cell empty, which is how a range with just
        // one end is made. The pointer itself may not be null.
        if (*Fra)
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(Fra));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (*Til)
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(Til));
        // The second Tab leaves the "to" cell, which ends the typing there. The tests then call
        // NytInterval when they want the range checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Shown as Vis shows it, without the modal loop.
    static void Aabn(TfrmUdskrivKontroldef *Dialog, int TabelType)
    {
        // The kind is set before the dialog is shown and the first empty range is added after it,
        // so SkrivInterval can count on row 0 being there.
        Dialog->SaetTabelType(TabelType);
        Vis(Dialog);
        Dialog->TilfoejInterval();
        QCoreApplication::processEvents();
    }

    static void NytInterval()
    {
        // The shortcut goes to the widget with the focus, so the grid must have it before this is
        // called. Events are processed twice so that work queued during the first round is also
        // done.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    qint64 Bestillinger(const QStringList &Linier) const
    {
        // The whole order is compared as one text with line breaks between the lines, so a
        // missing, extra or moved line gives 0.
        return Count("SELECT COUNT(*) FROM kontrol_udskrift WHERE linier = ?1", Linier.join(QLatin1Char('\n')));
    }
};

TEST_F(UdskrivKontroldefTest, OpensWithOneEmptyRangeInTheFocusedGridAndTheCaptionOfItsKind)
{
    QObject vent;
    bool aabnet = false;
    // The callback is set up before Vis is called, because Vis does not return until the dialog is
    // closed.
    VedDialog<TfrmUdskrivKontroldef>(&vent, [&aabnet](TfrmUdskrivKontroldef *Dialog) {
        aabnet = true;
        QCoreApplication::processEvents();
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Udskriv generel kontoopsamling"));
        EXPECT_TRUE(Dialog->rbGenerelKontoOpsam->isChecked());
        EXPECT_EQ(Dialog->grUdskrivKontrolDef->GetObjectList()->Count(), 1);
        EXPECT_TRUE(Dialog->grUdskrivKontrolDef->HarFokus());
        QTest::mouseClick(Dialog->rbKontrolDef, Qt::LeftButton);
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Udskriv kontroldefinitioner"));
        // Closes the dialog from inside the callback; without it Vis would not return.
        QTest::mouseClick(Dialog->btnAnuller, Qt::LeftButton);
    });
    TfrmUdskrivKontroldef::Vis(nullptr, 1);
    // Proves that the callback ran. Had the dialog never opened, the expectations inside it would
    // have been skipped in silence.
    EXPECT_TRUE(aabnet);
}

// Escape in the range being typed is "Ann&uller": nothing is ordered.
TEST_F(UdskrivKontroldefTest, EscapeInTheEditingGridCancelsTheDialog)
{
    QObject vent;
    bool lukket = false;
    VedDialog<TfrmUdskrivKontroldef>(&vent, [&lukket](TfrmUdskrivKontroldef *Dialog) {
        ASSERT_TRUE(VentPaa([&] { return Dialog->grUdskrivKontrolDef->HarFokus(); }));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        lukket = QTest::qWaitFor([Dialog] { return !Dialog->isVisible(); }, 5000);
        // If Escape did not close the dialog within five seconds, the button does, so the test
        // fails on lukket instead of hanging in Vis.
        if (!lukket)
            QTest::mouseClick(Dialog->btnAnuller, Qt::LeftButton);
    });
    TfrmUdskrivKontroldef::Vis(nullptr, 0);
    EXPECT_TRUE(lukket);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_udskrift"), 0);
}

TEST_F(UdskrivKontroldefTest, EachBadRangeIsRefusedWithItsErrorAndTheRowKept)
{
    // Both ends belong to a range. After 100-200, the range 50-100 overlaps because they share
    // 100, while 201-300 is accepted as it starts one past the end. 50-300 covers the first range
    // without having an end inside it. Fejl 0 means accepted.
    const struct
    {
        const char *Fra1;
        const char *Til1;
        const char *Fra2;
        const char *Til2;
        int Fejl;
    } cases[] = {
        {"100", "200", "150", "300", TfrmUdskrivKontroldef::FejlOverlap},
        {"100", "200", "50", "100", TfrmUdskrivKontroldef::FejlOverlap},
        {"100", "200", "50", "300", TfrmUdskrivKontroldef::FejlOverlap},
        {"100", "200", "201", "300", 0},
        {"100", "200", "300", "100", TfrmUdskrivKontroldef::FejlFraOverTil},
        {"100", "200", "", "300", TfrmUdskrivKontroldef::FejlKunTil},
        {"100", "200", "300", "", TfrmUdskrivKontroldef::FejlKunFra},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Fra2) + "-" + c.Til2);
        // A new dialog for each case, so no range or error is carried over from the one before.
        TfrmUdskrivKontroldef dialog;
        Aabn(&dialog, 0);
        SkrivInterval(&dialog, 0, c.Fra1, c.Til1);
        NytInterval();
        // The first range has to be accepted on its own, or an error below could not be put down
        // to the second.
        ASSERT_EQ(PanelKode(dialog.fmErrorPanel), 0);
        SkrivInterval(&dialog, 1, c.Fra2, c.Til2);
        // Asking for another row leaves the second range, and that is when it is checked.
        NytInterval();
        EXPECT_EQ(PanelKode(dialog.fmErrorPanel), c.Fejl);
        if (c.Fejl) {
            EXPECT_FALSE(dialog.fmErrorPanel->LinjeTekst(0).isEmpty()) << "the stand-in has the text";
            // The two rows are the accepted range and the refused one; the third that was asked
            // for must not appear.
            EXPECT_EQ(dialog.grUdskrivKontrolDef->GetObjectList()->Count(), 2) << "no row added past the error";
        }
    }
}

TEST_F(UdskrivKontroldefTest, CtrlDelDeletesTheCurrentRangeAndTheGridKeepsTheFocus)
{
    TfrmUdskrivKontroldef dialog;
    Aabn(&dialog, 0);
    SkrivInterval(&dialog, 0, "100", "200");
    NytInterval();
    SkrivInterval(&dialog, 1, "300", "400");
    // Goes to the second range explicitly, since the shortcut deletes the current row and the one
    // to be kept is 100-200.
    dialog.grUdskrivKontrolDef->GotoCell(0, dialog.grUdskrivKontrolDef->FixedRows() + 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.grUdskrivKontrolDef->Row() - dialog.grUdskrivKontrolDef->FixedRows(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grUdskrivKontrolDef->HarFokus());
    // The remaining range is written with six digits at each end, 100 as 000100, after the line
    // with the order number and the kind.
    EXPECT_EQ(dialog.BestillingsLinier(),
        (QStringList{QStringLiteral("BESTILLINGSNR=111,KONTROLDEFINITION     "), QStringLiteral("000100,000200")}));
}

TEST_F(UdskrivKontroldefTest, TheOrderSendsTheKindAndTheRangesThatAreNotEmpty)
{
    TfrmUdskrivKontroldef dialog;
    Aabn(&dialog, 1);
    // The smallest and largest six-digit numbers: 1 is filled up with zeros to 000001, and 999999
    // already has its full length.
    SkrivInterval(&dialog, 0, "1", "999999");
    const QStringList forventet{
        QStringLiteral("BESTILLINGSNR=111,GENEREL KONTOOPSAMLING"), QStringLiteral("000001,999999")};
    EXPECT_EQ(dialog.BestillingsLinier(), forventet);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // A mnemonic clicks its button after a short animation.
    QTest::qWait(200);
    EXPECT_EQ(PanelKode(dialog.fmErrorPanel), 0);
    // Exactly one stored order has these lines, so the order was neither lost nor sent twice.
    EXPECT_EQ(Bestillinger(forventet), 1);
    EXPECT_EQ(dialog.grUdskrivKontrolDef->GetObjectList()->Count(), 1) << "the ranges stay";

    // An empty row in between is not sent; the control definitions have their word in 22 characters.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(dialog.TabelType(), 0);
    // The shortcut for the other kind may have moved the focus to its button, and Ctrl+Y must
    // reach the grid.
    dialog.grUdskrivKontrolDef->setFocus();
    NytInterval();
    NytInterval();
    const QStringList linier = dialog.BestillingsLinier();
    // Three rows, of which just the first has numbers, so the order below has one range line after
    // its heading.
    ASSERT_EQ(dialog.grUdskrivKontrolDef->GetObjectList()->Count(), 3);
    // KONTROLDEFINITION has 17 characters and gets five spaces, which makes it as long as GENEREL
    // KONTOOPSAMLING with its 22.
    EXPECT_EQ(linier,
        (QStringList{QStringLiteral("BESTILLINGSNR=111,KONTROLDEFINITION     "), QStringLiteral("000001,999999")}));
}

} // namespace FUdskrivKontroldefTest
} // namespace StandinTest
