// "Vis perioder" against the stand-in on Østergård (10001), whose months run from the locked year before
// last to this month, newest first, with last year's December reconciled: the rows each list preselects,
// the range it transfers, a transfer without a choice refused, and the cash list's rules for printed and
// locked periods.

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/PeriodeTilstandStateCO.h"
#include "modules/kasseregistrering/forms/FVisPerioder.h"
#include "platform/Kalender.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {
namespace FVisPerioderTest {

class FVisPerioderTest : public KasseDialogTest
{
protected:
    int Ejendom() const override { return 10001; }

    void TearDown() override
    {
        FVenter.Stop();
        FDialog.reset();
        StandinTest::TearDown();
    }

    TfrmVisPerioder *Dialog(int Art)
    {
        FDialog.reset(TfrmQ27Dialog::Create<TfrmVisPerioder>());
        FDialog->SaetArt(Art);
        FDialog->LaesPerioder();
        FDialog->show();
        return FDialog.get();
    }

    // The states of the selected rows, in list order.
    static QString Valgte(const TfrmVisPerioder *Dialog)
    {
        QString valgte;
        for (int i = 0; i < Dialog->Linier()->Count(); ++i) {
            if (Dialog->Linie(i)->vaelg())
                valgte += Dialog->Linie(i)->tilstand();
        }
        return valgte;
    }

    // The rows' states, in list order.
    static QString Tilstande(const TfrmVisPerioder *Dialog)
    {
        QString tilstande;
        for (int i = 0; i < Dialog->Linier()->Count(); ++i)
            tilstande += Dialog->Linie(i)->tilstand();
        return tilstande;
    }

    std::unique_ptr<TfrmVisPerioder> FDialog;
    TModalDialogVenter<TfrmVisPerioder> FVenter;
};

// The months of this year up to the current one, blank.
int MaanederIAar()
{
    return Kalender::IDag().month();
}

TEST_F(FVisPerioderTest, TheReconciliationListPreselectsTheUnreconciledMonthsAndTransfersTheirRange)
{
    // This year without the month the demo's Control review checked.
    Execute("DELETE FROM kasse_periodetilstand WHERE system_nummer = 5001 AND fra_dato >= ?1",
        QString::number(DemoDato(0, 101)));
    TfrmVisPerioder *dialog = Dialog(TfrmVisPerioder::arAfstemningsliste);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vis perioder (Afstemningsliste)"));
    const QString tilstande = Tilstande(dialog);
    ASSERT_EQ(tilstande.size(), MaanederIAar() + 24);
    EXPECT_EQ(tilstande.left(MaanederIAar() + 1), QString(MaanederIAar(), QLatin1Char(' ')) + QLatin1Char('A'));
    EXPECT_EQ(tilstande.right(12), QString(12, QLatin1Char('L')));
    EXPECT_EQ(Valgte(dialog), QString(MaanederIAar(), QLatin1Char(' ')));
    EXPECT_EQ(dialog->grVisPerioder->GetCurrentColumn()->PropertyName, QStringLiteral("vaelg"));
    // The state column names each state.
    EXPECT_EQ(TfrmVisPerioder::TilstandTekst(QLatin1Char('A')), QStringLiteral("Afstemt"));
    EXPECT_EQ(TfrmVisPerioder::TilstandTekst(QLatin1Char('L')), QStringLiteral("Låst"));
    EXPECT_EQ(TfrmVisPerioder::TilstandTekst(QLatin1Char('T')), QStringLiteral("Tjekket"));
    EXPECT_EQ(TfrmVisPerioder::TilstandTekst(QLatin1Char('U')), QStringLiteral("Udskrevet"));
    EXPECT_EQ(TfrmVisPerioder::TilstandTekst(QLatin1Char(' ')), QString());

    FVenter.Ved([](TfrmVisPerioder *Dialog) { Dialog->btnOverfoer->click(); });
    int fra = 0;
    int til = 0;
    ASSERT_TRUE(VisPerioder(nullptr, TfrmVisPerioder::arAfstemningsliste, fra, til));
    EXPECT_EQ(fra, DemoDato(0, 101));
    const QDate maanedensSidste(Kalender::IDag().year(), Kalender::IDag().month(), Kalender::IDag().daysInMonth());
    EXPECT_EQ(til, maanedensSidste.year() * 10000 + maanedensSidste.month() * 100 + maanedensSidste.day());
}

TEST_F(FVisPerioderTest, ATransferWithoutAChoiceIsRefusedAndTheDialogStays)
{
    bool stadigAaben = false;
    bool fejlVist = false;
    FVenter.Ved([&](TfrmVisPerioder *Dialog) {
        for (int i = 0; i < Dialog->Linier()->Count(); ++i)
            Dialog->Linie(i)->Setvaelg(false);
        Dialog->btnOverfoer->click();
        QCoreApplication::processEvents();
        stadigAaben = Dialog->isVisible();
        fejlVist = Dialog->fmErrorPanel->HarFejlkode(TfrmVisPerioder::IngenPeriode);
        Dialog->btnAnuller->click();
    });
    int fra = 1;
    int til = 2;
    EXPECT_FALSE(VisPerioder(nullptr, TfrmVisPerioder::arAfstemningsliste, fra, til));
    EXPECT_TRUE(stadigAaben);
    EXPECT_TRUE(fejlVist);
    EXPECT_EQ(fra, 1);
    EXPECT_EQ(til, 2);
}

TEST_F(FVisPerioderTest, TheCashListRunsFromTheLastLockedPeriodOrTakesAPrintedOneAlone)
{
    // The newest row is open: only it is preselected, and the range reaches back to the last locked month.
    TfrmVisPerioder *dialog = Dialog(TfrmVisPerioder::arKasseliste);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vis perioder (Kasseliste)"));
    EXPECT_EQ(Valgte(dialog), QStringLiteral(" "));
    int fra = 0;
    int til = 0;
    dialog->BeregnInterval(fra, til);
    EXPECT_EQ(fra, DemoDato(2, 101));
    EXPECT_EQ(til, dialog->Linie(0)->periodeTil()->AsInteger());

    // A selected printed row gives exactly its own period, whatever else is selected.
    const int n = dialog->Linier()->Count();
    dialog->Linie(2)->Settilstand(QLatin1Char('U'));
    for (int i = 0; i < n; ++i)
        dialog->Linie(i)->Setvaelg(i >= 2);
    dialog->BeregnInterval(fra, til);
    EXPECT_EQ(fra, dialog->Linie(2)->periodeFra()->AsInteger());
    EXPECT_EQ(til, dialog->Linie(2)->periodeTil()->AsInteger());

    // With this year locked too, every locked row is preselected, also those below last year's open ones.
    Execute("UPDATE kasse_regnskabsaar SET laast = 1 WHERE system_nummer = ?1 AND fra_dato = "
            + std::to_string(DemoDato(0, 101)),
        FSystemNummer);
    dialog = Dialog(TfrmVisPerioder::arKasseliste);
    EXPECT_EQ(Valgte(dialog), QString(MaanederIAar() + 12, QLatin1Char('L')));
    dialog->BeregnInterval(fra, til);
    EXPECT_EQ(fra, DemoDato(2, 101));
}

TEST_F(FVisPerioderTest, InTheCashListTickingAPrintedPeriodLeavesItAloneAndALockedOneDropsThePrinted)
{
    TfrmVisPerioder *dialog = Dialog(TfrmVisPerioder::arKasseliste);
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const int n = dialog->Linier()->Count();
    for (int i : {2, 3})
        dialog->Linie(i)->Settilstand(QLatin1Char('U'));
    dialog->Linie(3)->Setvaelg(true);
    TQ27Grid *grid = dialog->grVisPerioder;
    const int kolonne = grid->Col();
    // Space in the "Vælg" cell of a row, then on to the row below, as the user ticks it.
    const auto kryds = [&](int Index) {
        grid->setFocus();
        grid->GotoCell(kolonne, grid->FixedRows() + Index);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCoreApplication::processEvents();
    };
    kryds(2);
    ASSERT_TRUE(dialog->Linie(2)->vaelg());
    EXPECT_EQ(Valgte(dialog), QStringLiteral("U"));
    kryds(n - 1);
    ASSERT_TRUE(dialog->Linie(n - 1)->vaelg());
    EXPECT_FALSE(dialog->Linie(2)->vaelg());
    EXPECT_EQ(Valgte(dialog), QStringLiteral("L"));
}

} // namespace FVisPerioderTest

} // namespace StandinTest
