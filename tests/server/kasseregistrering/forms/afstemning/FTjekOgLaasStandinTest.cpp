// The check, lock and undo dialogs of the cash book against the stand-in, logged on as DEMO on property
// 10001 (Østergård), whose last reconciliation runs to the end of last year: the twelve months appear
// reconciled, a tick marks the run of periods the action covers, the action is stored and shows in the
// dialog opened again, a refusal and a change made meanwhile by another user show in the screen's error
// panel, a property without reconciliation gets its message and no dialog, and the frame alone undoes locks
// as the property-lock screen will embed it.

#include <functional>
#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/kasseregistrering/forms/afstemning/FTjekOgLaas.h"
#include "modules/kasseregistrering/forms/afstemning/frameTjekOgLaas.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/Modules.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/Kalender.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FTjekOgLaasStandinTest {

// The grid's columns: the mark of a kind, and its state text beside it.
constexpr int kKasse = 2;
// The marks stand two columns apart, with the state text of a kind one column to the right of its
// mark. A caller passes the mark's column and adds 1 for the text: the mark in 4 has its text in
// 5. Columns 0 and 1 hold the first and last day of the period.
constexpr int kOm = 4;
constexpr int kRet = 6;
constexpr int kIntern = 8;

// A test drives the real modal dialog through Vis, turns marks with Vend and reads them back with
// Markeringer. What was stored is read by opening a second dialog through Tilstande, or by
// counting rows in SQL, because the marks of a closed dialog tell nothing about the server. FEjer
// is the parent window, and FPanel takes the messages that outlive a dialog.
class TjekOgLaasStandinTest : public StandinDemoTest
{
protected:
    void SetUp() override
    {
        RegisterModules();
        StandinDemoTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so this check
        // keeps the lines below from using a system object that may not have been set up.
        if (HasFatalFailure())
            return;
        FSystem->SetUserName(QStringLiteral("DEMO"));
        AabnEjendom(10001);
        FEjer = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FEjer.get());
        // The panel belongs to FEjer through Qt's parent link, so FPanel is a plain pointer that
        // must not be deleted here and is dead once FEjer is reset.
        FPanel = new TfmErrorPanel(FEjer.get());
        layout->addWidget(FPanel);
        FEjer->show();
    }

    void TearDown() override
    {
        // The window goes first, taking the panel, the embedded frame and leftover timers with it,
        // before the base class takes down what they may still use.
        FEjer.reset();
        StandinTest::TearDown();
    }

    void AabnEjendom(int Ejendom)
    {
        // A null answer means the logon succeeded; otherwise it is an error object that the caller
        // owns, which is why it goes into a unique_ptr. The logon comes before the member is
        // opened. A test may call this again to change property, as the one for 10002 does.
        const std::unique_ptr<TKOVError> fejl(FSystem->sikkerhedFacade()->logPaa(Ejendom, false));
        ASSERT_FALSE(fejl);
        FSystem->OpenMember(4, Ejendom, false);
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    }

    // Opens the dialog of Mode as the cash-book screen does and hands it to Handling once it takes the user's input;
    // Handling closes it. Vis's answer.
    bool Vis(int Mode, std::function<void(TfrmTjekOgLaas *)> Handling)
    {
        bool kaldt = false;
        // TfrmTjekOgLaas::Vis blocks in the dialog's own event loop, so the test can reach the
        // dialog only from an event that loop delivers. The timer has to be running before the
        // call for that reason.
        auto *timer = new QTimer(FEjer.get());
        timer->setInterval(20);
        // The lambda is mutable because vent carries the readiness wait from one tick to the next;
        // a fresh value at each tick would start the wait over.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, Handling, &kaldt, vent = TDialogVent()]() mutable {
            if (auto *dialog = qobject_cast<TfrmTjekOgLaas *>(QApplication::activeModalWidget())) {
                // A dialog that is not ready leaves the timer running, and the next tick 20 ms
                // later looks again.
                if (!DialogKlarTilBrugeren(dialog, vent))
                    return;
                // The timer stops before Handling runs, since Handling sends keys and handles
                // events itself; another tick in the middle of that would call it a second time on
                // the same dialog.
                timer->stop();
                kaldt = true;
                QApplication::processEvents();
                Handling(dialog);
                // Handlers that only read leave the dialog open, and so does a failed ASSERT,
                // which merely returns from the handler. Without this reject the modal loop would
                // not end and the test would hang.
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        timer->start();
        // True tells that the user confirmed, not that the server accepted: the refused lock below
        // also answers true, with its messages in FPanel.
        const bool svar = TfrmTjekOgLaas::Vis(FEjer.get(), Mode, FPanel);
        // When no dialog appeared, no tick has stopped the timer, so it is stopped here too.
        timer->stop();
        timer->deleteLater();
        // A confirmed action without a handled dialog is an error. Without a dialog the answer
        // must be false, as for the property that has no reconciliation: kaldt false and svar
        // false pass.
        EXPECT_TRUE(kaldt || !svar);
        return svar;
    }

    static TQ27Grid *Grid(TfrmTjekOgLaas *Dialog) { return Dialog->fmTjekOgLaas->grTjekOgLaas; }

    static QString Celle(TfrmTjekOgLaas *Dialog, int Kolonne, int Periode)
    {
        // Periode counts from 0, while the grid's rows begin with its titles, so January is row
        // FixedRows() and December FixedRows() + 11.
        return Grid(Dialog)->Cells(Kolonne, Grid(Dialog)->FixedRows() + Periode);
    }

    // The text of a state cell, also of a period scrolled out of view.
    static QString Tekst(TfrmTjekOgLaas *Dialog, int Kolonne, int Periode)
    {
        // The value is asked for by the period's object, so the index needs no title-row offset
        // and no cell has to be drawn.
        return Grid(Dialog)->GetUnboundValue(Dialog->fmTjekOgLaas->Linie(Periode), Kolonne).toString();
    }

    // Turns the mark of the kind in column Kolonne of the period over, as Space in the cell does.
    static void Vend(TfrmTjekOgLaas *Dialog, int Kolonne, int Periode)
    {
        TQ27Grid *grid = Grid(Dialog);
        // The key must reach the cell's editor, so the cell is focused first. One key press can
        // change more than one period and kind: check and lock mark from the first period to this
        // one, undo from this one to the last.
        grid->FocusCell(Kolonne, grid->FixedRows() + Periode, true);
        // A cell that may not be changed has no editor. Tests that expect this send the key to the
        // grid themselves instead of calling Vend.
        ASSERT_NE(grid->Editor(), nullptr) << "column " << Kolonne << " of period " << Periode << " is editable";
        QTest::keyClick(grid->Editor(), Qt::Key_Space);
    }

    // The periods whose mark in the column is set, as a string of 0 and 1 from the first period.
    static QString Markeringer(TfrmTjekOgLaas *Dialog, int Kolonne)
    {
        // The property behind the column is looked up in the grid, so one helper serves the four
        // kinds and reads the period objects rather than drawn cells. A run ticked up to March
        // reads "111000000000".
        const QString egenskab = Grid(Dialog)->GetColumnByGridCol(Kolonne)->PropertyName;
        QString s;
        for (int i = 0; i < Dialog->fmTjekOgLaas->Antal(); ++i)
            s += Dialog->fmTjekOgLaas->Linie(i)->GetPropertyByName(egenskab).toBool() ? u'1' : u'0';
        return s;
    }

    // The state texts of the kind in column Kolonne, one per period, as the dialog opened in Mode shows them.
    QStringList Tilstande(int Mode, int Kolonne)
    {
        QStringList tekster;
        // The dialog is opened afresh and then cancelled by Vis, so the texts are what the server
        // has stored and reading them changes nothing. If no dialog appears, the list stays empty
        // and the caller's comparison fails.
        Vis(Mode, [&](TfrmTjekOgLaas *Dialog) {
            for (int i = 0; i < Dialog->fmTjekOgLaas->Antal(); ++i)
                tekster << Tekst(Dialog, Kolonne + 1, i);
        });
        return tekster;
    }

    // Checks every kind in the first Antal periods.
    void TjekAlt(int Antal)
    {
        EXPECT_TRUE(Vis(TfmTjekOgLaas::mTjek, [Antal](TfrmTjekOgLaas *Dialog) {
            // In check mode the kinds are ticked one by one, except that cash follows along with
            // another kind and so needs no turn of its own. Ticking period Antal - 1 covers the
            // run before it: TjekAlt(2) ticks February and thereby January.
            for (const int kolonne : {kOm, kRet, kIntern})
                Vend(Dialog, kolonne, Antal - 1);
            Dialog->btnTjekOgLaas->click();
        }));
    }

    // Tekst for the first Antal periods, Resten for the others up to IAlt; December, which the demo's
    // server runs left checked, is "Tjekket" unless Antal reaches it.
    static QStringList Gentag(const char *Tekst, int Antal, const char *Resten, int IAlt)
    {
        QStringList s;
        for (int i = 0; i < IAlt; ++i)
            s << QString::fromUtf8(i < Antal ? Tekst : Resten);
        // The exception applies only to a full year. Gentag("Tjekket", 3, "Afstemt", 12) gives
        // three "Tjekket", eight or fewer places of "Afstemt" up to November, and "Tjekket" for
        // December; a list of 3 has no December and stays as built.
        if (IAlt == 12 && Antal < 12)
            s.last() = QStringLiteral("Tjekket");
        return s;
    }

    std::unique_ptr<QWidget> FEjer;
    TfmErrorPanel *FPanel = nullptr;
};

TEST_F(TjekOgLaasStandinTest, CheckShowsTheReconciledMonthsAndStoresTheRunOfPeriodsUpToTheTickedOne)
{
    // The year follows today's date, so the expected days move with the demo's data: run in 2026,
    // the first period starts on 01-01-25 and the last ends on 31-12-25.
    const int aar = Kalender::IDag().year() - 1;
    EXPECT_TRUE(Vis(TfmTjekOgLaas::mTjek, [&](TfrmTjekOgLaas *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Tjek afstemningsperioder"));
        EXPECT_EQ(Dialog->btnTjekOgLaas->text(), QStringLiteral("&Tjek"));
        EXPECT_FALSE(Dialog->panTop->isVisible());
        // The count is a fatal check because the cells of period 11 are read below.
        ASSERT_EQ(Dialog->fmTjekOgLaas->Antal(), 12);
        EXPECT_EQ(Celle(Dialog, 0, 0), QDate(aar, 1, 1).toString(QStringLiteral("dd-MM-yy")));
        EXPECT_EQ(Celle(Dialog, 1, 11), QDate(aar, 12, 31).toString(QStringLiteral("dd-MM-yy")));
        for (const int kolonne : {kKasse, kOm, kRet, kIntern}) {
            EXPECT_EQ(Celle(Dialog, kolonne + 1, 10), QStringLiteral("Afstemt"));
            EXPECT_EQ(Celle(Dialog, kolonne + 1, 11), QStringLiteral("Tjekket")) << "as a change in it asks";
        }
        EXPECT_EQ(Grid(Dialog)->Row(), Grid(Dialog)->FixedRows() + 11) << "the cursor starts on the last period";
        EXPECT_EQ(Grid(Dialog)->Col(), kKasse);

        // Ticking corrections to cash accounts would prove less: this tick of March must fill
        // January and February and pull the cash marks along.
        Vend(Dialog, kOm, 2);
        EXPECT_EQ(Markeringer(Dialog, kOm), QStringLiteral("111000000000"));
        EXPECT_EQ(Markeringer(Dialog, kKasse), QStringLiteral("111000000000")) << "cash is checked with it";
        // Turning a set mark off clears from that period on. Cash cleared from February takes the
        // other kind with it, so neither reaches further than January.
        Vend(Dialog, kKasse, 1);
        EXPECT_EQ(Markeringer(Dialog, kKasse), QStringLiteral("100000000000"));
        EXPECT_EQ(Markeringer(Dialog, kOm), QStringLiteral("100000000000")) << "cleared from the period on";
        // Cash can be ticked further than the other kind. The dialog is therefore confirmed with
        // cash to March and kOm to January, which is the difference the two stored lists below
        // must show: 3 against 1.
        Vend(Dialog, kKasse, 2);
        Dialog->btnTjekOgLaas->click();
    }));
    EXPECT_EQ(FPanel->LinjeAntal(), 0);
    EXPECT_EQ(Tilstande(TfmTjekOgLaas::mTjek, kKasse), Gentag("Tjekket", 3, "Afstemt", 12));
    EXPECT_EQ(Tilstande(TfmTjekOgLaas::mTjek, kOm), Gentag("Tjekket", 1, "Afstemt", 12));
}

// The cursor stays on the period ticked and goes on to its next kind, where Space ticks that kind of the
// same period.
// Escape is "Ann&uller" wherever the keys go in the period grid: nothing the user ticked is checked.
TEST_F(TjekOgLaasStandinTest, EscapeInTheGridCancelsTheDialog)
{
    // After a tick the keys go to a cell editor, without one to the grid itself; Escape has to
    // cancel from both places.
    const struct
    {
        const char *Navn;
        bool Vend;
    } cases[] = {{"in the cell just ticked", true}, {"on the grid's cursor", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The state is noted inside the handler, because Vis rejects a dialog that is still open
        // and would hide an Escape that had no effect.
        bool lukket = false;
        EXPECT_FALSE(Vis(TfmTjekOgLaas::mTjek, [&](TfrmTjekOgLaas *Dialog) {
            TQ27Grid *grid = Grid(Dialog);
            if (c.Vend)
                Vend(Dialog, kKasse, 2);
            else
                grid->setFocus();
            // Focus changes may be pending after the tick, so the events are handled before the
            // focused widget is asked for.
            QCoreApplication::processEvents();
            QWidget *fokus = QApplication::focusWidget();
            ASSERT_TRUE(fokus == grid || grid->isAncestorOf(fokus) || fokus == grid->Editor());
            QTest::keyClick(fokus, Qt::Key_Escape);
            lukket = !Dialog->isVisible();
        }));
        EXPECT_TRUE(lukket);
    }
    // Neither round may have stored its tick of March, so November and earlier are still
    // reconciled and December is as it was.
    EXPECT_EQ(Tilstande(TfmTjekOgLaas::mTjek, kKasse), Gentag("Tjekket", 0, "Afstemt", 12));
}

TEST_F(TjekOgLaasStandinTest, TheCursorStaysOnTheTickedPeriodForTheNextKind)
{
    Vis(TfmTjekOgLaas::mTjek, [](TfrmTjekOgLaas *Dialog) {
        TQ27Grid *grid = Grid(Dialog);
        ASSERT_EQ(Dialog->fmTjekOgLaas->Antal(), 12);
        Vend(Dialog, kKasse, 10);
        EXPECT_EQ(grid->Row(), grid->FixedRows() + 10);
        EXPECT_EQ(grid->Col(), kOm);
        // The key goes to the editor when one is showing and otherwise to the grid, as the
        // keyboard would send it.
        QTest::keyClick(grid->Editor() && grid->Editor()->isVisible() ? grid->Editor() : grid, Qt::Key_Space);
        // The new kind is ticked to November as cash was, eleven marks and an unmarked December,
        // without the cursor having been moved by hand.
        EXPECT_EQ(Markeringer(Dialog, kOm), QStringLiteral("111111111110"));
        EXPECT_EQ(grid->Row(), grid->FixedRows() + 10);
        EXPECT_EQ(grid->Col(), kRet);
    });
}

TEST_F(TjekOgLaasStandinTest, LockWithNewCorrectionsLockedLocksTheCheckedPeriodsAndGreysThem)
{
    // A lock is refused for periods that are not checked, so January and February are checked in
    // the kinds first.
    TjekAlt(2);
    EXPECT_TRUE(Vis(TfmTjekOgLaas::mLaas, [](TfrmTjekOgLaas *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Lås afstemningsperioder"));
        EXPECT_TRUE(Dialog->panTop->isVisible());
        EXPECT_TRUE(Dialog->rbNejLaasRpost->isChecked());
        ASSERT_TRUE(Dialog->rbJaLaasRpost->isEnabled()) << "DEMO's user type may choose";
        // In lock mode a tick for cash carries to the other kinds too, but leaves the corrections
        // out as long as No is chosen.
        Vend(Dialog, kKasse, 1);
        EXPECT_EQ(Markeringer(Dialog, kRet), QStringLiteral("000000000000")) << "not while Nej is chosen";
        EXPECT_EQ(Markeringer(Dialog, kIntern), QStringLiteral("110000000000"));
        QTest::mouseClick(Dialog->rbJaLaasRpost, Qt::LeftButton);
        // After Yes the corrections can be ticked by themselves; the cash marks from before the
        // choice do not carry over to them.
        Vend(Dialog, kRet, 1);
        EXPECT_EQ(Markeringer(Dialog, kRet), QStringLiteral("110000000000"));
        Dialog->btnTjekOgLaas->click();
    }));
    EXPECT_EQ(FPanel->LinjeAntal(), 0);
    EXPECT_EQ(Tilstande(TfmTjekOgLaas::mLaas, kRet), Gentag("Låst", 2, "Afstemt", 12));
    Vis(TfmTjekOgLaas::mLaas, [](TfrmTjekOgLaas *Dialog) {
        TQ27Grid *grid = Grid(Dialog);
        // Vend cannot be used here, as it demands an editor that a locked cell need not have.
        grid->FocusCell(kKasse, grid->FixedRows() + 1, true);
        QTest::keyClick(grid->Editor() && grid->Editor()->isVisible() ? grid->Editor() : grid, Qt::Key_Space);
        EXPECT_EQ(Markeringer(Dialog, kKasse), QStringLiteral("000000000000")) << "a locked period cannot be marked";
    });
}

TEST_F(TjekOgLaasStandinTest, ChoosingNoClearsTheCorrectionMarksOfEveryPeriod)
{
    Vis(TfmTjekOgLaas::mLaas, [](TfrmTjekOgLaas *Dialog) {
        QTest::mouseClick(Dialog->rbJaLaasRpost, Qt::LeftButton);
        Vend(Dialog, kKasse, 3);
        // Yes was chosen before the tick, so cash pulls the corrections along. This must hold
        // first, or the cleared marks below would prove nothing.
        ASSERT_EQ(Markeringer(Dialog, kRet), QStringLiteral("111100000000"));
        QTest::mouseClick(Dialog->rbNejLaasRpost, Qt::LeftButton);
        EXPECT_EQ(Markeringer(Dialog, kRet), QStringLiteral("000000000000"));
        EXPECT_EQ(Markeringer(Dialog, kKasse), QStringLiteral("111100000000"));
    });
}

TEST_F(TjekOgLaasStandinTest, AUserAboveTypeThirtyCannotChooseToLockNewCorrectionsNorMarkThem)
{
    // The user type is set before the dialog opens, so that the choice is already closed when it
    // is shown.
    FSystem->SetaktuelBrugertype(40);
    Vis(TfmTjekOgLaas::mLaas, [](TfrmTjekOgLaas *Dialog) {
        EXPECT_FALSE(Dialog->rbJaLaasRpost->isEnabled());
        EXPECT_FALSE(Dialog->rbNejLaasRpost->isEnabled());
        EXPECT_TRUE(Dialog->rbNejLaasRpost->isChecked());
        Vend(Dialog, kKasse, 2);
        TQ27Grid *grid = Grid(Dialog);
        // The correction column is tried directly as well, since the tick for cash only shows that
        // the corrections do not follow along.
        grid->FocusCell(kRet, grid->FixedRows() + 5, true);
        QTest::keyClick(grid->Editor() && grid->Editor()->isVisible() ? grid->Editor() : grid, Qt::Key_Space);
        EXPECT_EQ(Markeringer(Dialog, kRet), QStringLiteral("000000000000"));
        EXPECT_EQ(Markeringer(Dialog, kOm), QStringLiteral("111000000000"));
    });
}

TEST_F(TjekOgLaasStandinTest, EachActionIsOpenOnlyToTheUserTypesOfItsAccessLevel)
{
    // The cases stand on both sides of each limit: locking is open to type 85 and closed to 86,
    // checking and undoing are open to 90 and closed to 91.
    const struct
    {
        int Brugertype;
        int Mode;
        bool Aabner;
    } tilfaelde[]
        = {{85, TfmTjekOgLaas::mLaas, true}, {86, TfmTjekOgLaas::mLaas, false}, {90, TfmTjekOgLaas::mTjek, true},
            {90, TfmTjekOgLaas::mOphaev, true}, {91, TfmTjekOgLaas::mTjek, false}, {91, TfmTjekOgLaas::mOphaev, false}};
    for (const auto &t : tilfaelde) {
        // The type is changed between openings in the same session, so access must be decided anew
        // at each opening.
        FSystem->SetaktuelBrugertype(t.Brugertype);
        if (t.Aabner)
            EXPECT_NO_THROW(Vis(t.Mode, [](TfrmTjekOgLaas *) {})) << t.Brugertype << " mode " << t.Mode;
        else
            EXPECT_THROW(Vis(t.Mode, [](TfrmTjekOgLaas *) {}), EIngenAdgang) << t.Brugertype << " mode " << t.Mode;
    }
}

TEST_F(TjekOgLaasStandinTest, ALockOfPeriodsNotCheckedIsRefusedIntoThePanelAndNothingIsLocked)
{
    EXPECT_TRUE(Vis(TfmTjekOgLaas::mLaas, [](TfrmTjekOgLaas *Dialog) {
        // January is reconciled but not checked. With No preselected the tick covers three kinds,
        // which is why the message below names three and leaves out the corrections.
        Vend(Dialog, kKasse, 0);
        QTest::keyClick(Grid(Dialog), Qt::Key_Return);
        EXPECT_FALSE(Dialog->isVisible()) << "Enter in the grid confirms";
    }));
    // One message for the three kinds ticked, naming the period and the kinds.
    ASSERT_EQ(FPanel->LinjeAntal(), 2);
    EXPECT_TRUE(FPanel->HarFejlkode(1610043));
    EXPECT_EQ(FPanel->LinjeTekst(0), QString::fromUtf8("Perioden skal være tjekket, før den kan låses."));
    const int aar = Kalender::IDag().year() - 1;
    EXPECT_EQ(FPanel->LinjeTekst(1),
        QStringLiteral("Ikke tjekket: 01.01.%1-31.01.%1 (kasseposteringer, omposteringer, interne posteringer).")
            .arg(aar));
    // The refusal left no lock behind: the list is the same as before the attempt.
    EXPECT_EQ(Tilstande(TfmTjekOgLaas::mLaas, kKasse), Gentag("Afstemt", 11, "Tjekket", 12));
}

TEST_F(TjekOgLaasStandinTest, UndoFromTheFirstMarkedPeriodLeavesTheEarlierOnesReconciled)
{
    EXPECT_TRUE(Vis(TfmTjekOgLaas::mOphaev, [](TfrmTjekOgLaas *Dialog) {
        EXPECT_EQ(Dialog->btnTjekOgLaas->text(), QString::fromUtf8("&Ophæv"));
        Vend(Dialog, kKasse, 3);
        EXPECT_EQ(Markeringer(Dialog, kIntern), QStringLiteral("000111111111")) << "up to the last period";
        Dialog->btnTjekOgLaas->click();
    }));
    // Undoing from April removes those periods from the check dialog altogether, so the expected
    // list has 3 entries and not 12.
    EXPECT_EQ(Tilstande(TfmTjekOgLaas::mTjek, kKasse), Gentag("Afstemt", 3, "", 3));
}

TEST_F(TjekOgLaasStandinTest, APeriodLockedByAnotherUserMeanwhileGivesTheMessageAndNothingIsSent)
{
    // January is checked first, so that the lock would be accepted if nobody else had stepped in.
    TjekAlt(1);
    EXPECT_TRUE(Vis(TfmTjekOgLaas::mLaas, [this](TfrmTjekOgLaas *Dialog) {
        Vend(Dialog, kKasse, 0);
        // Another user locks January's cash postings.
        TEjetObjektListe perioder(FSystem->kasseregistreringFacade()->listPosteringsTilstand(
            static_cast<kasseregistrering::TjekLaasAktivitet>(TfmTjekOgLaas::mLaas),
            FSystem->aktueltMedlemSystemNummer()));
        ASSERT_EQ(perioder->Count(), 12);
        // A second list is fetched while the dialog holds its own, and only the cash mark of
        // January is set in it. The dialog's periods are out of date from the moment this is
        // stored.
        static_cast<TTjekOgLaasAfstemPeriodeStateCO *>(perioder->Items(0))->SeterMarkeretKassePostering(true);
        TPosteringError *fejl = nullptr;
        FSystem->kasseregistreringFacade()->tjekPosteringTilstand(
            static_cast<kasseregistrering::TjekLaasAktivitet>(TfmTjekOgLaas::mLaas), fejl, false,
            FSystem->aktueltMedlemSystemNummer(), perioder.get());
        // The error object comes back through the reference parameter and belongs to the caller;
        // it may be null, which counts as no errors.
        const std::unique_ptr<TPosteringError> ejet(fejl);
        EXPECT_EQ(fejl ? fejl->Count() : 0, 0);
        Dialog->btnTjekOgLaas->click();
    }));
    EXPECT_TRUE(FPanel->HarFejlkode(1610032));
    // Only the other user's lock is stored.
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_tjeklaas WHERE tilstand = 'L'"), 1);
}

TEST_F(TjekOgLaasStandinTest, APropertyWithoutReconciliationGetsTheMessageOfTheActionAndNoDialog)
{
    AabnEjendom(10002);
    const struct
    {
        int Mode;
        int Kode;
    } tilfaelde[]
        = {{TfmTjekOgLaas::mTjek, 1610125}, {TfmTjekOgLaas::mLaas, 1610126}, {TfmTjekOgLaas::mOphaev, 1610197}};
    for (const auto &t : tilfaelde) {
        // The panel is emptied in each round; otherwise the first line read below could be the
        // message of the previous mode.
        FPanel->RydAlt();
        EXPECT_FALSE(Vis(t.Mode, [](TfrmTjekOgLaas *) { ADD_FAILURE() << "no dialog is shown"; }));
        EXPECT_TRUE(FPanel->HarFejlkode(t.Kode)) << "mode " << t.Mode;
        ASSERT_GT(FPanel->LinjeAntal(), 0);
        EXPECT_FALSE(FPanel->LinjeTekst(0).isEmpty()) << "the text comes from the server";
    }
}

TEST_F(TjekOgLaasStandinTest, TheFrameUndoesLocksForThePropertyLockScreenFromTheFirstPeriodOn)
{
    TjekAlt(3);
    EXPECT_TRUE(Vis(TfmTjekOgLaas::mLaas, [](TfrmTjekOgLaas *Dialog) {
        // Yes is chosen before the tick, so the corrections are locked too and the four kinds
        // stand locked through March.
        QTest::mouseClick(Dialog->rbJaLaasRpost, Qt::LeftButton);
        Vend(Dialog, kKasse, 2);
        Dialog->btnTjekOgLaas->click();
    }));
    auto *frame = new TfmTjekOgLaas(FEjer.get());
    FEjer->layout()->addWidget(frame);
    frame->show();
    frame->Indlaes(TfmTjekOgLaas::mOphaevLaas);
    EXPECT_EQ(frame->Antal(), 0) << "the embedding screen lists the periods itself";
    const int sysNummer = FSystem->aktueltMedlemSystemNummer();
    // In this mode the embedding screen fetches the periods through the frame's controller and
    // hands them over, in that order, after Indlaes has set the mode.
    frame->VisPerioder(frame->Kontroller()->HentPerioder(TfmTjekOgLaas::mOphaevLaas, sysNummer));
    ASSERT_EQ(frame->Antal(), 12);
    TQ27Grid *grid = frame->grTjekOgLaas;
    grid->FocusCell(kKasse, grid->FixedRows() + 2, true);
    ASSERT_NE(grid->Editor(), nullptr) << "a locked period's mark may be changed";
    QTest::keyClick(grid->Editor(), Qt::Key_Space);
    // Markeringer needs a dialog, so the marks of the bare frame are read here by property name.
    const auto markeringer = [frame](const char *Egenskab) {
        QString s;
        for (int i = 0; i < frame->Antal(); ++i)
            s += frame->Linie(i)->GetPropertyByName(QString::fromLatin1(Egenskab)).toBool() ? u'1' : u'0';
        return s;
    };
    // Undoing locks runs from the first period up to the ticked one, unlike undoing the
    // reconciliation, which runs from the ticked one to the last.
    EXPECT_EQ(markeringer("erMarkeretKassePostering"), QStringLiteral("111000000000"));
    EXPECT_EQ(markeringer("erMarkeretInternPostering"), QStringLiteral("111000000000"));
    grid->FocusCell(kKasse, grid->FixedRows() + 3, true);
    QTest::keyClick(grid->Editor() && grid->Editor()->isVisible() ? grid->Editor() : grid, Qt::Key_Space);
    EXPECT_EQ(markeringer("erMarkeretKassePostering"), QStringLiteral("111000000000")) << "April is not locked";

    TPosteringError *fejl = nullptr;
    frame->GemForSysnr(TfmTjekOgLaas::mOphaevLaas, fejl, sysNummer, false);
    const std::unique_ptr<TPosteringError> ejet(fejl);
    EXPECT_EQ(fejl ? fejl->Count() : 0, 0);
    // The locks fall back to checked rather than disappearing: three periods of four kinds give
    // the 12 rows counted next.
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_tjeklaas WHERE tilstand = 'L'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_tjeklaas WHERE tilstand = 'T'"), 12);
}

} // namespace FTjekOgLaasStandinTest
} // namespace StandinTest
