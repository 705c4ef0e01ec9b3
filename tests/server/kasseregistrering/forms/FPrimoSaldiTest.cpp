// The opening-balance dialog against the stand-in on Vestergård (10002), which has no opening balances:
// the proposal shown, balances typed and stored, a refused save kept open with every error shown, a
// cancel that stores nothing, and the dialog kept from users above its access level.

#include <functional>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/PrimoSaldoStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/FPrimoSaldi.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FPrimoSaldiTest {

// The tests open the dialog through the static Vis, which comes back only when it is closed, so
// what happens inside is registered beforehand with VedDialog. FPanel plays the caller's error
// panel and is separate from the dialog's own errPanel; which of the two gets an error is part of
// what is tested.
class FPrimoSaldiTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10002; }

    void SetUp() override
    {
        KasseDialogTest::SetUp();
        FPanel = std::make_unique<TfmErrorPanel>();
    }

    void TearDown() override
    {
        FVenter.Stop();
        FPanel.reset();
        StandinTest::TearDown();
    }

    // Action has to end by closing the dialog, or Vis does not return.
    void VedDialog(std::function<void(TfrmPrimosaldi *)> Action) { FVenter.Ved(std::move(Action)); }

    // Types Tekst into the balance of the line in Row (1 the first line).
    static void SkrivSaldo(TfrmPrimosaldi *Dialog, int Row, const QString &Tekst)
    {
        TQ27Grid *grid = Dialog->grPrimosaldi;
        grid->setFocus();
        // Row counts from 1 below the fixed rows: with one fixed row, Row 1 is grid row 1. The
        // column is left as it is, so the text reaches the balance only while that is the current
        // column.
        grid->GotoCell(grid->Col(), grid->FixedRows() + Row - 1);
        QCoreApplication::processEvents();
        // The keys go to whichever widget has the focus once events have run, which need not be
        // the grid itself.
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QCoreApplication::processEvents();
    }

    qint64 GemteSaldi() const
    {
        return Count("SELECT count(*) FROM kasse_primosaldo WHERE system_nummer = ?1", FSystemNummer);
    }

    std::unique_ptr<TfmErrorPanel> FPanel;
    TModalDialogVenter<TfrmPrimosaldi> FVenter;
};

TEST_F(FPrimoSaldiTest, TheProposalIsShownAndTheTypedBalancesAreStored)
{
    // Without this starting point, the same question answered with true after the save would prove
    // nothing.
    ASSERT_FALSE(FSystem->kasseregistreringFacade()->findesPrimoSaldi());
    VedDialog([this](TfrmPrimosaldi *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Opret primosaldi til kasseregistrering"));
        // One line per payment type, in payment-type order, with its account; the opening date is the first
        // day of the first open accounting year.
        const TKOVObjectList *linier = Dialog->Linier();
        EXPECT_GE(linier->Count(), 2);
        // Starts below 0 so that payment type 0 would pass as the first line. The strict
        // comparison also rules out the same type twice.
        int forrige = -1;
        for (int i = 0; i < linier->Count(); ++i) {
            const auto *linie = static_cast<const TPrimoSaldoStateCO *>(linier->Items(i));
            EXPECT_GT(linie->betalingsArtNummer(), forrige);
            forrige = linie->betalingsArtNummer();
            // The specification number takes the last two digits: 5810 and 5 would give 581005.
            EXPECT_EQ(linie->kontonummer()->AsInteger(), linie->grundKontoNummer() * 100 + linie->specKontoNummer());
        }
        EXPECT_EQ(Dialog->edPrimoDato->GetEmbeddedObject()->AsInteger(), DemoDato(1, 101));
        EXPECT_EQ(Dialog->grPrimosaldi->GetCurrentColumn()->PropertyName, QStringLiteral("primoSaldo"));

        // The decimal comma is typed as a user would; 1234,50 is stored as 123450 in saldo_oere.
        SkrivSaldo(Dialog, 1, QStringLiteral("1234,50"));
        // The balance column offers the calculator.
        EXPECT_TRUE(Dialog->grPrimosaldi->LommeregnerTilladt());
        Dialog->pbOpret->click();
    });
    EXPECT_TRUE(TfrmPrimosaldi::Vis(FPanel.get()));
    EXPECT_TRUE(FSystem->kasseregistreringFacade()->findesPrimoSaldi());
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_primosaldo WHERE system_nummer = ?1 AND saldo_oere = 123450 "
                    "AND primo_dato = "
                      + std::to_string(DemoDato(1, 101)),
                  FSystemNummer),
        1);
    EXPECT_FALSE(FPanel->HarLinier());
}

TEST_F(FPrimoSaldiTest, ARefusedSaveShowsEveryErrorAndKeepsTheDialogOpen)
{
    // Noted inside the action and checked after Vis, when the dialog can no longer be asked.
    bool stadigAaben = false;
    VedDialog([&](TfrmPrimosaldi *Dialog) {
        // Two lines on an account outside the chart: the server refuses both and stores nothing.
        for (int i = 0; i < 2; ++i)
            static_cast<TPrimoSaldoStateCO *>(Dialog->Linier()->Items(i))->kontonummer()->SetAsInteger(999999);
        Dialog->pbOpret->click();
        QCoreApplication::processEvents();
        stadigAaben = Dialog->isVisible();
        int afvist = 0;
        // Counts by code, so other lines on the panel do not disturb the expected two, one for
        // each altered line.
        for (int i = 0; i < Dialog->errPanel->LinjeAntal(); ++i)
            afvist += Dialog->errPanel->LinjeFejl(i)->Code() == 1610001 ? 1 : 0;
        EXPECT_EQ(afvist, 2);
        EXPECT_TRUE(Dialog->errPanel->HarFejl());
        Dialog->pbAnnuller->click();
    });
    // A refused save followed by a cancel counts as nothing created.
    EXPECT_FALSE(TfrmPrimosaldi::Vis(FPanel.get()));
    EXPECT_TRUE(stadigAaben);
    // No line at all is stored, including those whose account was left alone.
    EXPECT_EQ(GemteSaldi(), 0);
}

TEST_F(FPrimoSaldiTest, CancellingStoresNothing)
{
    VedDialog([](TfrmPrimosaldi *Dialog) {
        // A balance is typed first, so the cancel has something to throw away.
        SkrivSaldo(Dialog, 1, QStringLiteral("500"));
        Dialog->pbAnnuller->click();
    });
    EXPECT_FALSE(TfrmPrimosaldi::Vis(FPanel.get()));
    EXPECT_EQ(GemteSaldi(), 0);
    EXPECT_FALSE(FSystem->kasseregistreringFacade()->findesPrimoSaldi());
}

TEST_F(FPrimoSaldiTest, ALoadTheServerRefusesStaysOnTheCallersPanelAndTheDialogIsNotShown)
{
    // A property the server does not know.
    FSystem->aktueltMedlem()->SetsystemNummer(99999);
    // Stays false unless the dialog appears. The action still cancels, so an unexpected dialog
    // fails the test instead of blocking it.
    bool vist = false;
    VedDialog([&](TfrmPrimosaldi *Dialog) {
        vist = true;
        Dialog->pbAnnuller->click();
    });
    EXPECT_FALSE(TfrmPrimosaldi::Vis(FPanel.get()));
    // Gives a dialog shown late the chance to run the action before vist is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(vist);
    EXPECT_EQ(FPanel->FasteFejlAntal(), 1);
}

TEST_F(FPrimoSaldiTest, F12OpensTheAccountCardOfTheCurrentLinesAccount)
{
    // The account card opens on top of this dialog and needs a waiter of its own type. Its action
    // is set before F12 is pressed and closes the card, so control comes back here.
    TModalDialogVenter<TfrmKontokort> kortVenter;
    QString kortetsKonto;
    int forventet = 0;
    VedDialog([&](TfrmPrimosaldi *Dialog) {
        kortVenter.Ved([&](TfrmKontokort *Kort) {
            kortetsKonto = Kort->kontonummer->text();
            Kort->reject();
        });
        // Read before the key press, from the line the card is expected to follow.
        forventet = Dialog->AktuelLinie()->kontonummer()->AsInteger();
        QApplication::setActiveWindow(Dialog);
        Dialog->grPrimosaldi->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        QCoreApplication::processEvents();
        Dialog->pbAnnuller->click();
    });
    EXPECT_FALSE(TfrmPrimosaldi::Vis(FPanel.get()));
    // Still 0 if the action never ran, which stops the test before the comparison.
    ASSERT_GT(forventet, 0);
    // The card may show the number with spaces or hyphens; without them 5810-05 compares as
    // 581005.
    EXPECT_EQ(kortetsKonto.remove(QLatin1Char(' ')).remove(QLatin1Char('-')), QString::number(forventet));
}

TEST_F(FPrimoSaldiTest, AUserAboveTheAccessLevelCannotOpenIt)
{
    // The two user types mark the boundary: 31 is refused and 30 is let in, so a higher number
    // means less access.
    FSystem->SetaktuelBrugertype(31);
    // Refusal is an exception, not a false return, which distinguishes it from the cancel below.
    EXPECT_THROW(TfrmPrimosaldi::Vis(FPanel.get()), EIngenAdgang);
    FSystem->SetaktuelBrugertype(30);
    VedDialog([](TfrmPrimosaldi *Dialog) { Dialog->pbAnnuller->click(); });
    EXPECT_FALSE(TfrmPrimosaldi::Vis(FPanel.get()));
}

} // namespace FPrimoSaldiTest

} // namespace StandinTest
