// The income-disposition picture against the stand-in, as the demo consultant works on Østergård (10001,
// system number 5001) in this year's task: the registered picture with its tabs (the hidden VS tabs behind
// the others) and each tab's supplementary information, the fixed summary whose line of the active tab is
// green and whose choice activates a tab;
// the status panel with the picture's control counts, following an outcome accepted by F3 and withdrawn by
// Ctrl+F3 in the controls tab, and a note accepted and withdrawn from the notes tab's popup; the choosers,
// which write only where the focused grid takes the value; the controls overview, whose acceptance the
// picture's controls and status show afterwards, and the VAT rates;
// the cyclical equalisation's slider set by keyboard through the scale dialog and saved when its cell is
// left, the picture then calculated with the new value; the scale dialog's bounds, and "&Beregn" saving a
// slider first; a locked task refusing the save, which puts the slider back; the commands shared with the
// account pictures, driven by keyboard, with their enabling.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27XTrackBar.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVMessagingBox.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/forms/FSkalaDlg.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseIndkomstDispSkat.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/billeder/frameDisponeringLinier.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringLinieStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "server/opgoerelse/forms/OpgoerelseBilledeFixture.h"

namespace StandinTest {
namespace FOpgorelseIndkomstDispSkatTest {

// This is the number that FaneFrame and FaneSide take, not the page's position in the page
// control. The first test finds ID8 active on this page, and tsID8 stands third among the tabs, at
// index 2. Use indexOf on the page where a tab position is needed.
constexpr int kKonjunktur = 4;
// The tests find a line by its exact text, so a changed label in the picture's data makes Linie
// answer null here, and not a wrong line.
const QString kIndskud = QStringLiteral("Indskud på konjunkturudligningskonto");
const QString kEfter = QStringLiteral("Resultat efter konjunkturudligning");

// Each test starts on a fresh set-up and opens the picture itself through Aabn, so that it can
// change the database or register its own dialogs before the picture reads anything. The helpers
// below drive the picture by real key presses and read the result both from the picture's objects
// and from the database.
class FOpgorelseIndkomstDispSkatTest : public OpgoerelseBilledeSkaermTest<TfrmOpgorelseIndkomstDispSkat>
{
protected:
    void SetUp() override
    {
        RegisterSupplerendeoplysningerClasses();
        OpgoerelseBilledeSkaermTest::SetUp();
        // A fatal assertion ends just the function it stands in. Without this check the set-up
        // would go on after the base class had failed.
        if (HasFatalFailure())
            return;
        // Taken before the test body runs, so that these are the registrations the test finds and
        // not the ones it makes.
        FDialoger = TGemteBilledDialoger();
        FModulDialoger = TModulDialoger::Registreringer();
    }

    void TearDown() override
    {
        // The dialogs registered by the tests are lambdas that capture the test body's local
        // variables by reference, and those variables are gone by now. The earlier registrations
        // are therefore put back before the base class takes the rest down.
        FDialoger.Gendan();
        TModulDialoger::Gendan(FModulDialoger);
        OpgoerelseBilledeSkaermTest::TearDown();
    }

    // The application's idle pass, in which the picture enables its commands for the focus.
    static void Tomgang()
    {
        Koer();
        // The idle pass is called directly, so a test can rely on the enabling at once and need
        // not wait for the application to become idle.
        TKOVIdle::Instance()->Idle();
    }

    // Waits until the picture has shown an answer after the Foer answers before.
    void VentPaaSvar(int Foer = 0)
    {
        // Both conditions are needed: the count shows that a new answer has arrived, and the
        // second that no further load is waiting to replace it. Foer must be read before the
        // action that starts the calculation; read afterwards, it may already include the answer,
        // and the wait then runs to its limit. On a timeout the message carries the first line of
        // the error panel.
        ASSERT_TRUE(VentPaa([this, Foer] { return FForm->Visninger() > Foer && !FForm->IndlaesningVenter(); }, 20000))
            << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
        Koer();
    }

    // Opens the picture by its code, the way it is registered, and waits for its first answer. The
    // assertions in here leave just this function, so each caller checks HasFatalFailure before it
    // touches FForm.
    void Aabn()
    {
        const TBilledInfo *info = TBilledController::FindBillede(QStringLiteral("IDS"));
        ASSERT_NE(info, nullptr);
        // The form is created through its meta object from the registered class. newInstance
        // answers null when no invokable constructor takes a QWidget pointer, and the cast below
        // answers null for another class; the assertion after it catches both.
        QObject *objekt = info->FormKlasse.MetaObject()->newInstance(Q_ARG(QWidget *, nullptr));
        FForm.reset(qobject_cast<TfrmOpgorelseIndkomstDispSkat *>(objekt));
        ASSERT_TRUE(FForm);
        FForm->resize(1280, 800);
        FForm->show();
        // Qt gives the keyboard focus to widgets in the active window, so without this the
        // setFocus calls and the focusWidget checks of the tests would not work.
        QApplication::setActiveWindow(FForm.get());
        VentPaaSvar();
    }

    TfmDisponeringFaneLinier *Konjunktur() const { return FForm->FaneFrame(kKonjunktur); }

    // Answers the first line with exactly this text, or null when the frame has none. The tests
    // look a line up again after a calculation and do not keep the pointer across it.
    static TIndkomstDisponeringLinieStateCO *Linie(const TfmDisponeringLinier *Frame, const QString &Tekst)
    {
        for (TIndkomstDisponeringLinieStateCO *linie : Frame->Linier()) {
            if (linie->linieTekst() == Tekst)
                return linie;
        }
        return nullptr;
    }

    // Kroner are turned into whole øre, so that amounts can be compared exactly as integers: 20000
    // kroner becomes 2000000. The rounding removes the small errors of the floating-point value. A
    // missing line gives -1.
    static qint64 Oere(const TfmDisponeringLinier *Frame, const QString &Tekst)
    {
        const TIndkomstDisponeringLinieStateCO *linie = Linie(Frame, Tekst);
        return linie ? qRound64(linie->vaerdi1() * 100) : -1;
    }

    // The stored amount of the equalisation in kroner; -1 without one.
    qint64 GemtIndskud() const
    {
        // The amounts are stored in øre, so 2500000 is read as 25000. MAX makes the query give one
        // row even when nothing matches; its null then becomes -100, and -100 / 100 is the -1 for
        // no amount.
        return Count("SELECT COALESCE(MAX(tal), -100) / 100 FROM suppl_vaerdi WHERE reference_nummer = 179100 "
                     "AND system_nummer = 5001 AND dato_start = "
            + std::to_string(DemoDato(0, 101)));
    }

    // The equalisation tab active and the cursor on its slider's cell, by keyboard.
    TQ27XTrackBar *TilSkyder()
    {
        // The page must be the current one before its grid can take the focus and the keys below.
        FForm->Q27FanerRightTop->setCurrentWidget(FForm->FaneSide(kKonjunktur));
        Koer();
        TQ27TreeGrid *grid = Konjunktur()->tgrDispLinier;
        grid->setFocus();
        // The row is the line's index in the frame's list, moved down by the fixed heading rows;
        // this holds while the grid shows the lines in list order.
        const int raekke = grid->FixedRows() + int(Konjunktur()->Linier().indexOf(Linie(Konjunktur(), kIndskud)));
        // The cursor is moved by keys and not set directly, so the grid goes through the same cell
        // changes as for a user. The loop goes downwards, so the cursor has to start at or above
        // the row.
        while (grid->Row() < raekke)
            QTest::keyClick(grid, Qt::Key_Down);
        // Stops at SkyderKolonne - 1. From there the callers' next Right key puts the focus in the
        // slider's check box.
        while (grid->Col() < TfmDisponeringLinier::SkyderKolonne - 1)
            QTest::keyClick(grid, Qt::Key_Right);
        // repaint paints at once, where update would leave it to the event loop, so the grid has
        // drawn the row before the slider is fetched.
        grid->viewport()->repaint();
        return Linie(Konjunktur(), kIndskud)->Skyder();
    }

    // Return in the slider's control opens the scale dialog, which gets the texts one after the other once it takes
    // keys, each ended by Return; answers how many the dialog took.
    static int IndtastISkala(TQ27XTrackBar *Skyder, const QStringList &Tekster)
    {
        int taget = 0;
        // The timer has to be set before the key is sent. The Return key below opens a modal
        // dialog and does not come back until it closes, so this function runs inside the dialog's
        // own event loop. The local variables it captures by reference are still alive for the
        // same reason.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TfrmSkala *>(QApplication::activeModalWidget());
            // The waiting state is moved into a mutable lambda, so that it is kept from one poll
            // to the next. If no scale dialog is up or it never gets ready, nothing is typed and
            // the answer is 0.
            if (!dialog
                || !VentPaa([dialog, vent = TDialogVent()]() mutable { return DialogKlarTilBrugeren(dialog, vent); }))
                return;
            for (const QString &tekst : Tekster) {
                // The earlier content is selected so that the typed text replaces it and is not
                // added to it.
                dialog->eAktual->selectAll();
                QTest::keyClicks(dialog->eAktual, tekst);
                // A text counts as taken before the dialog has judged it, so a refused value
                // counts too. An accepted value closes the dialog, which means callers must put it
                // last in the list.
                ++taget;
                QTest::keyClick(dialog->eAktual, Qt::Key_Return);
            }
        });
        QTest::keyClick(Skyder->CheckBox(), Qt::Key_Return);
        // Back in the picture, the focus where it was.
        QApplication::setActiveWindow(Skyder->window());
        return taget;
    }

    // Opens Menu as the main window would and chooses the item of the underlined letter.
    static void VaelgIMenu(QMenu *Menu, Qt::Key Bogstav)
    {
        // popup comes back at once, where exec would block until the menu closed and the letter
        // could not be sent.
        Menu->popup(QPoint(0, 0));
        QTest::keyClick(Menu, Bogstav);
        // Closes the menu in case the letter chose nothing, for example because the item was
        // disabled. Otherwise the open popup would take the keys of the next step.
        Menu->hide();
        Koer();
    }

    // Counts the check marks of the picture for every period of the system number, not just for
    // this year's.
    int Tjekmarkeringer() const
    {
        return Count("SELECT COUNT(*) FROM opgoerelseslinie_tjek WHERE system_nummer = 5001 AND billed_kode = 'IDS'");
    }

    TGemteBilledDialoger FDialoger;
    TModulDialoger::TRegistreringer FModulDialoger;
};

// The chart of accounts as the commands open it: each call is logged, nothing is chosen.
class TLogKontoplan : public IKontoplanVaelger
{
public:
    // The list is borrowed from the test and must outlive the calls made to this object.
    explicit TLogKontoplan(QStringList *Kald)
        : FKald(Kald)
    { }
    // The choosers that log nothing still answer null. A command that used one of them by mistake
    // would show up as an entry missing from the list.
    TKOVForretningsKlasse *VaelgKonto(const QString &, bool) override { return nullptr; }
    TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &, bool) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerOgTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummer(const QString &Prefix, bool Overfoer) override
    {
        // The flag is written as 0 or 1, so a call without a prefix and without transfer reads
        // "Kontoplan '' 0".
        FKald->append(QStringLiteral("Kontoplan '%1' %2").arg(Prefix).arg(Overfoer));
        return nullptr;
    }
    TQ27KontoNr *VaelgKontonummerRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }

private:
    QStringList *FKald;
};

TEST_F(FOpgorelseIndkomstDispSkatTest, ThePictureShowsItsTabsAndTheFixedSummaryFollowsTheActiveTab)
{
    const TBilledInfo *info = TBilledController::FindBillede(QStringLiteral("IDS"));
    ASSERT_NE(info, nullptr);
    // The caption carries the menu's mnemonic mark before the d; the window title checked below
    // must come without it.
    EXPECT_EQ(info->Caption, QStringLiteral("In&dkomstdisponering og skatteberegning"));
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Indkomstdisponering og skatteberegning"));
    EXPECT_EQ(FForm->HjaelpTitel(), QStringLiteral("Hjælp til Indkomstdisponering og skatteberegning"));
    // A look at the picture under a virtual display.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FForm->grab().save(sti);

    // The stand-in's owners run no business-tax scheme: its two tabs are hidden behind the others.
    TQ27PageControl *faner = FForm->Q27FanerRightTop;
    QStringList vist;
    // count includes the hidden tabs as well, and these get a "-" after their name. The expected
    // text thus checks the order and the visibility together.
    for (int i = 0; i < faner->count(); ++i)
        vist << faner->widget(i)->objectName() + (faner->isTabVisible(i) ? QString() : QStringLiteral("-"));
    EXPECT_EQ(vist.join(u','), QStringLiteral("tsID1,tsID2,tsID8,tsIDA,tsIDB,tsIDC,tsIDD,tsID6-,tsID4-"));
    EXPECT_EQ(faner->tabText(faner->indexOf(FForm->FaneSide(kKonjunktur))), QStringLiteral("Konjunkturudli&gning"));
    EXPECT_EQ(faner->currentWidget()->objectName(), QStringLiteral("tsID1"));

    // Whole kroner with "." between thousands.
    TfmDisponeringFastLinier *fast = FForm->fmFastLinie;
    const TIndkomstDisponeringLinieStateCO *indskud = Linie(fast, kIndskud);
    ASSERT_NE(indskud, nullptr);
    EXPECT_EQ(TfmDisponeringLinier::VaerdiTekst(indskud, 1), QStringLiteral("25.000"));
    EXPECT_EQ(TfmDisponeringLinier::VaerdiTekst(indskud, 2), QString()) << "no value in the column";

    // The overview's turnover runs into tens of millions: every figure is shown whole, bold ones too.
    TfmDisponeringFaneLinier *overblik = FForm->FaneFrame(0);
    QFont fed = overblik->tgrDispLinier->font();
    fed.setBold(true);
    for (const TIndkomstDisponeringLinieStateCO *linie : overblik->Linier()) {
        const QString tekst = TfmDisponeringLinier::VaerdiTekst(linie, 1);
        EXPECT_LT(QFontMetrics(fed).horizontalAdvance(tekst), overblik->tgrDispLinier->ColWidths(1))
            << tekst.toStdString();
    }

    // Asks the grid how it would colour the line's first value cell, without reading pixels. The
    // background starts as white, so a line the grid leaves alone gives white. The text colour and
    // the font are needed for the call but not checked.
    const auto farve = [fast](const QString &Tekst) {
        TQ27TreeGrid *grid = fast->tgrDispLinier;
        const int raekke = grid->FixedRows() + int(fast->Linier().indexOf(Linie(fast, Tekst)));
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        grid->CellColors(1, raekke, grid->GetColumnByGridCol(1), baggrund, tekst, skrift);
        return baggrund;
    };
    // The tab tsID1 is active when the picture opens, and the summary line for the year's result
    // is the one that belongs to it. The deposit's line belongs to the equalisation tab and must
    // not be marked yet.
    EXPECT_EQ(farve(QStringLiteral("Årets resultat")), TfmDisponeringFastLinier::AktivFaneFarve);
    EXPECT_NE(farve(kIndskud), TfmDisponeringFastLinier::AktivFaneFarve);

    // The user changes tab: the highlight moves, and the supplementary information is the tab's own.
    const auto supplerende = [this] {
        const TQ27Grid *grid = FForm->frameSupplerende->grSupplerendeOplysninger;
        QStringList linier;
        // Without the empty input line.
        for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
            if (!grid->Cells(0, r).isEmpty())
                linier << grid->Cells(0, r) + u'=' + grid->Cells(1, r);
        }
        return linier.join(u',');
    };
    // The first tab has no supplementary information, so the two lines found after the change of
    // tab cannot be left over from it.
    EXPECT_EQ(supplerende(), QString());
    faner->setCurrentWidget(FForm->FaneSide(kKonjunktur));
    Koer();
    EXPECT_EQ(supplerende(),
        QStringLiteral("Indskud på konjunkturudligningskonto=25000,Største indskud på konjunkturudligningskonto="));
    EXPECT_EQ(fast->AktivFane(), QStringLiteral("ID8"));
    EXPECT_EQ(farve(kIndskud), TfmDisponeringFastLinier::AktivFaneFarve);
    EXPECT_NE(farve(QStringLiteral("Årets resultat")), TfmDisponeringFastLinier::AktivFaneFarve);

    // Choosing a summary line shows the tab it refers to; one without a reference changes nothing.
    TQ27TreeGrid *grid = fast->tgrDispLinier;
    grid->setFocus();
    const int renter = grid->FixedRows() + int(fast->Linier().indexOf(Linie(fast, QStringLiteral("Renter, netto"))));
    while (grid->Row() < renter)
        QTest::keyClick(grid, Qt::Key_Down);
    Koer();
    EXPECT_EQ(faner->currentWidget()->objectName(), QStringLiteral("tsID2"));
    // The line above has no reference to a tab, so tsID2 must stay although the chosen line
    // changes.
    QTest::keyClick(grid, Qt::Key_Up);
    Koer();
    EXPECT_EQ(faner->currentWidget()->objectName(), QStringLiteral("tsID2"));
    // FBeskeder collects the texts of the message boxes. An empty list shows that the whole walk
    // through the picture raised none.
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

TEST_F(FOpgorelseIndkomstDispSkatTest, AMovedSliderIsSavedWhenItsCellIsLeftAndThePictureIsCalculatedAgain)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    // Read before the slider is moved, since the check at the end compares with the result under
    // the old deposit of 25000.
    const qint64 efter = Oere(Konjunktur(), kEfter);
    TQ27XTrackBar *skyder = TilSkyder();
    ASSERT_NE(skyder, nullptr);
    ASSERT_TRUE(skyder->isVisible());
    EXPECT_EQ(skyder->Position(), 25000);
    // Into the control (its always-maximum box), the value typed into the scale dialog.
    QTest::keyClick(Konjunktur()->tgrDispLinier, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), skyder->CheckBox());
    EXPECT_EQ(IndtastISkala(skyder, {QStringLiteral("20000")}), 1);
    EXPECT_EQ(skyder->Position(), 20000);
    EXPECT_TRUE(skyder->IsModified());
    // The typed value lives in the slider alone so far; the save belongs to leaving the cell.
    EXPECT_EQ(GemtIndskud(), 25000) << "nothing is saved while the cell is current";

    ASSERT_EQ(QApplication::focusWidget(), skyder->CheckBox());
    // The count is taken before the Left key, because leaving the cell both saves the value and
    // starts the calculation that the wait looks for.
    const int foer = FForm->Visninger();
    QTest::keyClick(skyder->CheckBox(), Qt::Key_Left);
    VentPaaSvar(foer);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(GemtIndskud(), 20000);
    // The line is fetched again after the calculation, so this checks the scale in the new answer
    // and not the object the slider was moved on.
    EXPECT_EQ(Linie(Konjunktur(), kIndskud)->skala()->aktuelSkala(), 20000);
    // The deposit falls from 25000 to 20000 kroner, so the result after equalisation rises by 5000
    // kroner, which is 500000 øre.
    EXPECT_EQ(Oere(Konjunktur(), kEfter), efter + 5000 * 100);
    EXPECT_EQ(Oere(FForm->fmFastLinie, kIndskud), 2000000);
    EXPECT_EQ(FForm->Q27FanerRightTop->currentWidget(), FForm->FaneSide(kKonjunktur)) << "the tab stays";
    EXPECT_FALSE(FForm->frameErrorPanel->HarLinier()) << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
}

TEST_F(FOpgorelseIndkomstDispSkatTest, TheScaleDialogAcceptsOnlyValuesWithinItsBounds)
{
    const struct
    {
        const char *Tekst;
        // Both ends of the range are allowed, so 0 and 100 are accepted, while -1 and 101 lie one
        // step outside and are refused.
        bool Godtaget;
    } cases[] = {{"0", true}, {"100", true}, {"101", false}, {"-1", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tekst);
        FBeskeder.clear();
        TfrmSkala dialog;
        dialog.Minimum = 0;
        dialog.Maksimum = 100;
        // Shown with show and not exec, so the test keeps control and can type and check while the
        // dialog is open.
        dialog.show();
        dialog.eAktual->clear();
        QTest::keyClicks(dialog.eAktual, QString::fromLatin1(c.Tekst));
        QTest::keyClick(dialog.eAktual, Qt::Key_Return);
        EXPECT_EQ(dialog.isVisible(), !c.Godtaget);
        // Rejected has the value 0, the same as a result not yet set. The result alone therefore
        // cannot tell a refused value from a closed dialog, and the visibility is checked as well.
        EXPECT_EQ(dialog.result(), c.Godtaget ? QDialog::Accepted : 0);
        if (c.Godtaget) {
            EXPECT_EQ(dialog.Vaerdi(), QString::fromLatin1(c.Tekst).toInt());
            EXPECT_TRUE(FBeskeder.isEmpty());
        } else {
            EXPECT_EQ(FBeskeder, QStringList{QStringLiteral("Den aktuelle værdi skal være mellem 0 og 100")});
            EXPECT_TRUE(dialog.eAktual->hasSelectedText()) << "the input is marked";
        }
    }
    TfrmSkala dialog;
    dialog.show();
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(FOpgorelseIndkomstDispSkatTest, AValueOfTheScaleDialogIsSavedFirstWhenThePictureIsCalculated)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    TQ27XTrackBar *skyder = TilSkyder();
    ASSERT_NE(skyder, nullptr);
    // The upper bound comes from the data, so it is read from the slider. It must lie above 30000
    // for the second value typed below to be accepted.
    const int maks = skyder->Max();
    ASSERT_GT(maks, 30000);
    QTest::keyClick(Konjunktur()->tgrDispLinier, Qt::Key_Right);
    // The first value is one above the maximum and is refused with a message while the dialog
    // stays open; the second replaces it and closes the dialog. Both count as taken, hence 2.
    EXPECT_EQ(IndtastISkala(skyder, {QString::number(maks + 1), QStringLiteral("30000")}), 2);
    EXPECT_EQ(FBeskeder, QStringList{QStringLiteral("Den aktuelle værdi skal være mellem 0 og %1").arg(maks)});
    EXPECT_EQ(skyder->Position(), 30000);
    EXPECT_EQ(GemtIndskud(), 25000);

    const int foer = FForm->Visninger();
    // F9 is pressed while the slider's cell is still current, so nothing has been saved by leaving
    // it. Had the calculation run before the save, the summary would still show the old 25000
    // kroner.
    QTest::keyClick(FForm.get(), Qt::Key_F9);
    VentPaaSvar(foer);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(GemtIndskud(), 30000);
    // 30000 kroner in øre.
    EXPECT_EQ(Oere(FForm->fmFastLinie, kIndskud), 3000000);
}

TEST_F(FOpgorelseIndkomstDispSkatTest, ARefusedSaveLeavesTheScaleAndPutsTheSliderBack)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    // The task is locked directly in the database after the picture has been opened, so the
    // refusal comes when the value is to be saved.
    Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L' WHERE system_nummer = 5001 AND dato_fra = "
        + std::to_string(DemoDato(0, 101)));
    TQ27XTrackBar *skyder = TilSkyder();
    ASSERT_NE(skyder, nullptr);
    // The always-maximum box ticked with the space bar, then the cell left.
    QTest::keyClick(Konjunktur()->tgrDispLinier, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), skyder->CheckBox());
    QTest::keyClick(skyder->CheckBox(), Qt::Key_Space);
    ASSERT_TRUE(skyder->CheckMax());
    ASSERT_TRUE(skyder->IsModified());
    const int foer = FForm->Visninger();
    QTest::keyClick(skyder->CheckBox(), Qt::Key_Left);
    // There is no new answer to wait for here; VentPaaSvar would run to its limit and fail the
    // test.
    Koer();
    TfmErrorPanel *panel = FForm->frameErrorPanel;
    EXPECT_TRUE(panel->HarFejlkode(1110040)) << panel->LinjeTekst(0).toStdString();
    EXPECT_TRUE(panel->isVisible());
    // The slider and the scale object behind it must both return to the saved state. If one kept
    // the tick, the picture would show a choice the database does not hold.
    EXPECT_FALSE(skyder->CheckMax());
    EXPECT_FALSE(skyder->IsModified());
    EXPECT_FALSE(Linie(Konjunktur(), kIndskud)->skala()->erMaxSat());
    EXPECT_EQ(GemtIndskud(), 25000);
    EXPECT_EQ(FForm->Visninger(), foer) << "no recalculation";
    // Together with the unchanged count this shows that no calculation is on its way either, and
    // not just that none has finished yet.
    EXPECT_FALSE(FForm->IndlaesningVenter());
}

TEST_F(FOpgorelseIndkomstDispSkatTest, SletAltAsksTwiceThenDeletesTheCheckMarksAndCalculatesAgain)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    const std::string periode = std::to_string(DemoDato(0, 101)) + ", " + std::to_string(DemoDato(0, 1231));
    // One check mark for the picture in this year's period gives the deletion something to remove,
    // so that a count of 0 afterwards means something.
    Execute("INSERT INTO opgoerelseslinie_tjek VALUES (5001, 'IDS', " + periode + ", 179100, 0, '1', '1', 0, 'S')");
    ASSERT_EQ(Tjekmarkeringer(), 1);
    // The cases share the one check mark inserted above, so the case that deletes it must stay
    // last. Svar holds the answers to the questions in the order they are asked.
    const struct
    {
        const char *Navn;
        QList<int> Svar;
        int Spoergsmaal;
        int Tjek;
        bool Beregnet;
    } tilfaelde[] = {
        {"no to the first question: nothing sent", {KOVMessageBox::IDNO}, 1, 1, false},
        {"no to the server's question: nothing deleted", {KOVMessageBox::IDYES, KOVMessageBox::IDNO}, 2, 1, false},
        {"yes to both", {KOVMessageBox::IDYES, KOVMessageBox::IDYES}, 2, 0, true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        FBeskeder.clear();
        FSvar = t.Svar;
        const int foer = FForm->Visninger();
        VaelgIMenu(FForm->mniFunktioner, Qt::Key_E);
        ASSERT_EQ(FBeskeder.size(), t.Spoergsmaal);
        EXPECT_TRUE(FBeskeder.front().contains(QStringLiteral("slette alt"))) << FBeskeder.front().toStdString();
        EXPECT_EQ(Tjekmarkeringer(), t.Tjek);
        if (t.Beregnet)
            VentPaaSvar(foer);
        // The count rises by exactly one in the last case, so a second, needless calculation would
        // fail here too.
        EXPECT_EQ(FForm->Visninger(), foer + (t.Beregnet ? 1 : 0));
        EXPECT_FALSE(FForm->frameErrorPanel->HarLinier()) << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
    }

    // A locked task refuses: the error shows and nothing is calculated.
    Execute("UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L' WHERE system_nummer = 5001 AND dato_fra = "
        + std::to_string(DemoDato(0, 101)));
    const int foer = FForm->Visninger();
    VaelgIMenu(FForm->mniFunktioner, Qt::Key_E);
    EXPECT_TRUE(FForm->frameErrorPanel->HarLinier());
    EXPECT_TRUE(FForm->frameErrorPanel->isVisible());
    EXPECT_EQ(FForm->Visninger(), foer);
    EXPECT_FALSE(FForm->IndlaesningVenter());
}

TEST_F(FOpgorelseIndkomstDispSkatTest, TheDialogCommandsOpenTheSharedDialogsForThePicture)
{
    QStringList aabnet;
    bool aendret = false;
    // The two posting dialogs answer whether something was saved, and the picture calculates again
    // when they say so. Each case sets aendret before its command runs.
    RegistrerTjeneste<TBilledIndtastPosteringer>(
        [&](QWidget *, TfrmOpgorelseBillede *, int, int, int, const TKOVError *, TPosteringStateCO *,
            const TQ27KontoNr *, const QString &Undertype) {
            aabnet << QStringLiteral("posteringer ") + Undertype;
            return aendret;
        });
    RegistrerTjeneste<TBilledRetPrimoposteringer>(
        [&](QWidget *, TfrmOpgorelseBillede *, int, int, int, const TKOVError *, const QString &Undertype) {
            aabnet << QStringLiteral("primo ") + Undertype;
            return aendret;
        });
    RegistrerTjeneste<TBilledTilstandeOversigt>(
        [&](QWidget *, const TKOVDate &Fra, const TKOVDate &, bool GaaTil, QString &) {
            aabnet << QStringLiteral("oversigt %1 %2").arg(Fra.AsInteger()).arg(GaaTil);
            // This answer is true in every case, yet no calculation is expected: the state dialogs
            // do not change the picture's figures.
            return true;
        });
    RegistrerTjeneste<TBilledTilstand>([&](QWidget *, const TKOVDate &, const TKOVDate &Til, const QString &Undertype,
                                           const QString &Suffiks, QWidget *) {
        aabnet << QStringLiteral("tilstand %1 %2 %3").arg(Til.AsInteger()).arg(Undertype, Suffiks);
        return true;
    });
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    const QString fra = QString::number(DemoDato(0, 101));
    const QString til = QString::number(DemoDato(0, 1231));
    // Each case gives the user type, the dialog's answer and the command, followed by what must
    // come of it: the logged call, whether the picture calculates, and the error code, where 0
    // means none. The member Koer is the command itself, called as t.Koer(); the plain Koer()
    // after it is the fixture's own.
    const struct
    {
        const char *Navn;
        int Brugertype;
        bool Aendret;
        std::function<void()> Koer;
        QString Aabnet;
        bool Beregnet;
        int Fejl;
    } tilfaelde[] = {
        {"Ctrl+I, nothing changed", 10, false, [&] { QTest::keyClick(FForm.get(), Qt::Key_I, Qt::ControlModifier); },
            QStringLiteral("posteringer IDS"), false, 0},
        {"Ctrl+I, a posting saved", 10, true, [&] { QTest::keyClick(FForm.get(), Qt::Key_I, Qt::ControlModifier); },
            QStringLiteral("posteringer IDS"), true, 0},
        {"Ret Primo, saved", 30, true, [&] { VaelgIMenu(FForm->mniFunktioner, Qt::Key_O); },
            QStringLiteral("primo IDS"), true, 0},
        {"Ret Primo, user type 31", 31, true, [&] { VaelgIMenu(FForm->mniFunktioner, Qt::Key_O); }, QString(), false,
            1001011},
        {"Tilstande oversigt", 10, false, [&] { VaelgIMenu(FForm->mniFunktioner, Qt::Key_V); },
            QStringLiteral("oversigt ") + fra + QStringLiteral(" 1"), false, 0},
        {"Billedtilstand", 10, false, [&] { VaelgIMenu(FForm->mniFunktioner, Qt::Key_L); },
            QStringLiteral("tilstand ") + til + QStringLiteral(" IDS Indkomstdisponering og skatteberegning"), false,
            0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        aabnet.clear();
        aendret = t.Aendret;
        // The user type decides whether the opening postings may be changed: type 30 gets the
        // dialog, while type 31 gets error 1001011 and no dialog is opened.
        FSystem->SetaktuelBrugertype(t.Brugertype);
        const int foer = FForm->Visninger();
        t.Koer();
        Koer();
        EXPECT_EQ(aabnet.join(u'|'), t.Aabnet);
        if (t.Beregnet)
            VentPaaSvar(foer);
        EXPECT_EQ(FForm->Visninger(), foer + (t.Beregnet ? 1 : 0));
        EXPECT_EQ(FForm->frameErrorPanel->HarFejlkode(t.Fejl), t.Fejl != 0);
        // Clears the error of this case, so that it cannot be taken for one raised by the next.
        FForm->frameErrorPanel->RydOgSkjul();
    }
}

TEST_F(FOpgorelseIndkomstDispSkatTest, TheEditingCommandsFollowTheFocus)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    // Updates the enabling for the present focus and answers each command's name with "+" when it
    // is enabled and "-" when it is not.
    const auto aktive = [this] {
        FForm->OpdaterKommandoer();
        QStringList navne;
        for (QAction *a : {FForm->mniSlet, FForm->mniFortryd, FForm->mniVisOvenliggende, FForm->mniVisInitDato})
            navne << a->objectName() + (a->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
        return navne.join(u',');
    };
    FForm->fmFastLinie->tgrDispLinier->setFocus();
    // The summary's lines cannot be edited, so the commands that need an editable row are off,
    // while those for the whole picture, checked below, stay on.
    EXPECT_EQ(aktive(), QStringLiteral("mniSlet-,mniFortryd-,mniVisOvenliggende-,mniVisInitDato-"));
    EXPECT_TRUE(FForm->mniSletAlt->isEnabled());
    EXPECT_TRUE(FForm->mniBeregn->isEnabled());

    // A changed row of the equalisation's supplementary grid: Ctrl+Z undoes it there.
    FForm->Q27FanerRightTop->setCurrentWidget(FForm->FaneSide(kKonjunktur));
    FForm->pcNederst->setCurrentWidget(FForm->tsSupplerende);
    Koer();
    TfmSupplerendeOplysninger *frame = FForm->frameSupplerende;
    ASSERT_NE(frame, nullptr);
    TQ27Grid *grid = frame->grSupplerendeOplysninger;
    // The grid must have a row with an object behind it before one can be marked as changed.
    ASSERT_GT(grid->GetObjectList()->Count(), 0);
    grid->setFocus();
    // Marks the row as changed without typing in it, which is enough to turn the undo command on.
    grid->SetRowModified();
    EXPECT_TRUE(aktive().contains(QStringLiteral("mniFortryd+")));
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    Koer();
    EXPECT_FALSE(grid->IsRowModified());
    EXPECT_TRUE(aktive().contains(QStringLiteral("mniFortryd-")));
}

TEST_F(FOpgorelseIndkomstDispSkatTest, TheStatusPanelCountsThePicturesControlsAndFollowsAnAcceptance)
{
    // The master-data check belongs to this picture here: it always finds something, and the user may
    // accept it.
    Execute("UPDATE kontrol_oplysning SET billed_kode = 'IDS' WHERE kontrol_nr = 104");
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    // Puts the three fields in one text, so that every step below checks the state and both counts
    // together.
    const auto status = [this] {
        TBilledStatusPanel *panel = FForm->StatusPanel();
        return QStringLiteral("skat=%1 aabne=%2 accepterede=%3")
            .arg(panel->edTilstandSkat->text(), panel->edAabneKontroller->text(),
                panel->edAccepteredeKontroller->text());
    };
    EXPECT_EQ(status(), QStringLiteral("skat=Beregnet aabne=1 accepterede=0"));
    EXPECT_TRUE(FForm->pbNaeste->isEnabled());

    FForm->pcNederst->setCurrentWidget(FForm->tsKontroller);
    Koer();
    TfmKontrolUdfald *kontrol = FForm->frameKontrolUdfald;
    ASSERT_EQ(kontrol->AntalUdfald(), 1);
    kontrol->grKontrolUdfald->setFocus();
    kontrol->GaaTilKontrol(104, true);
    // The idle pass enables the acceptance commands now that the grid has the focus. F3 has no
    // effect through an action that is still disabled.
    Tomgang();
    ASSERT_NE(kontrol->ValgtUdfald(), nullptr);
    // Looks in the stored outcome for status A, so the acceptance is checked in the database as
    // well as on the panel.
    const auto udfaldStatus = [this] {
        return Count("SELECT COUNT(*) FROM kontrol_udfald WHERE system_nummer = 5001 AND kontrol_nr = 104 AND "
                     "json_extract(data, '$.kontrolstatus') = 'A'");
    };
    QTest::keyClick(kontrol->grKontrolUdfald, Qt::Key_F3);
    Tomgang();
    EXPECT_EQ(udfaldStatus(), 1);
    EXPECT_EQ(status(), QStringLiteral("skat=Beregnet aabne=0 accepterede=1"));
    QTest::keyClick(kontrol->grKontrolUdfald, Qt::Key_F3, Qt::ControlModifier);
    Tomgang();
    // Withdrawing asks the user first, while the acceptance before it asked nothing: the list
    // holds this one question.
    EXPECT_EQ(FBeskeder, QStringList{QString::fromUtf8("Vil du ophæve accepten af kontroludfaldet?")});
    EXPECT_EQ(udfaldStatus(), 0);
    EXPECT_EQ(status(), QStringLiteral("skat=Beregnet aabne=1 accepterede=0"));

    // Away from the controls grid the acceptance items are off, without their mnemonic.
    FForm->fmFastLinie->tgrDispLinier->setFocus();
    // The items change in the idle pass, so moving the focus is not enough by itself.
    Tomgang();
    EXPECT_FALSE(FForm->mniAccKontroludslag->isEnabled());
    EXPECT_EQ(FForm->mniAccKontroludslag->text(), QStringLiteral("Acc. kontroludslag"));
}

TEST_F(FOpgorelseIndkomstDispSkatTest, ANoteIsAcceptedAndItsAcceptanceWithdrawnFromTheNotesPopup)
{
    Aabn();
    ASSERT_FALSE(HasFatalFailure());
    FForm->pcNederst->setCurrentWidget(FForm->tsNotater);
    Koer();
    TfmNotatListe *notater = FForm->frameNotater;
    notater->grNotater->setFocus();
    // Places the list on the note for account 601000. The query below finds the same note by 6010,
    // the number without its last two digits.
    ASSERT_TRUE(notater->VisKonto(601000));
    ASSERT_NE(notater->AktuelNotat(), nullptr);
    const auto accepteret = [this] {
        return Count("SELECT COUNT(*) FROM notat WHERE system_nummer = 5001 AND grundkonto = 6010 AND accept_dato > 0");
    };
    ASSERT_EQ(accepteret(), 0);
    // The popup's commands work on the focused list, so a lost focus is caught here and not as an
    // acceptance that never happened.
    ASSERT_TRUE(notater->grNotater->hasFocus());
    VaelgIMenu(FForm->pmNotater, Qt::Key_A);
    EXPECT_TRUE(FForm->pmiAccNotat->isEnabled());
    EXPECT_EQ(accepteret(), 1);
    // Back in the picture after the popup.
    QApplication::setActiveWindow(FForm.get());
    notater->grNotater->setFocus();
    // The note is found again after the acceptance, so that the withdrawal works on the same one
    // whatever row the list stands on by then.
    ASSERT_TRUE(notater->VisKonto(601000));
    ASSERT_TRUE(notater->grNotater->hasFocus());
    VaelgIMenu(FForm->pmNotater, Qt::Key_H);
    EXPECT_TRUE(FForm->pmiOphaevAccNotat->isEnabled()) << FForm->pmiOphaevAccNotat->text().toStdString();
    EXPECT_EQ(accepteret(), 0);
    EXPECT_FALSE(FForm->frameErrorPanel->HarLinier()) << FForm->frameErrorPanel->LinjeTekst(0).toStdString();
}

TEST_F(FOpgorelseIndkomstDispSkatTest, TheChoosersWriteOnlyWhereTheFocusedGridTakesTheValue)
{
    // Declared before the choosers are registered, as they all write to this list, and its order
    // shows the order of the commands.
    QStringList kald;
    TModulDialoger::RegistrerProduktionsgrenVaelger([&](const QString &Nummer, QChar, bool Overfoer, bool &) {
        kald.append(QStringLiteral("Gren %1 %2").arg(Nummer).arg(Overfoer));
        // The chooser answers 7 every time, also when no transfer was asked for. That lets the
        // check further down tell whether the picture wrote the value into the line.
        return 7;
    });
    TModulDialoger::RegistrerStedVaelger(
        [&](QWidget *, const TKOVDate *, bool Overfoer, bool, QChar, TKOVForretningsKlasse *&, bool &) {
            kald.append(QStringLiteral("Sted %1").arg(Overfoer));
            return false;
        });
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TLogKontoplan>(&kald));
    Aabn();
    ASSERT_FALSE(HasFatalFailure());

    // On the lines nothing takes a value: the choosers only show.
    FForm->fmFastLinie->tgrDispLinier->setFocus();
    // Ctrl+G, Ctrl+S and Ctrl+K open the branch, the place and the chart of accounts, in the order
    // the log is compared in. The 0 that ends each entry says that no value is to be transferred.
    for (const Qt::Key tast : {Qt::Key_G, Qt::Key_S, Qt::Key_K})
        QTest::keyClick(FForm.get(), tast, Qt::ControlModifier);
    Koer();
    EXPECT_EQ(
        kald, (QStringList{QStringLiteral("Gren 0 0"), QStringLiteral("Sted 0"), QStringLiteral("Kontoplan '' 0")}));

    // In the equalisation's supplementary information the branch goes into the current line when the
    // frame lets that cell be edited.
    kald.clear();
    FForm->Q27FanerRightTop->setCurrentWidget(FForm->FaneSide(kKonjunktur));
    FForm->pcNederst->setCurrentWidget(FForm->tsSupplerende);
    Koer();
    TfmSupplerendeOplysninger *frame = FForm->frameSupplerende;
    ASSERT_NE(frame, nullptr);
    TQ27Grid *grid = frame->grSupplerendeOplysninger;
    grid->setFocus();
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    ASSERT_NE(linie, nullptr);
    // The frame's own answer decides what is expected, so the test holds in both cases. If the
    // cell may be edited, the log reads "Gren 0 1", the line gets 7 and the row is changed; if
    // not, it reads "Gren 0 0" and the line and the row stay as they were.
    const bool redigerbar = frame->MaaRedigere(linie, QStringLiteral("produktionsGren"));
    QTest::keyClick(FForm.get(), Qt::Key_G, Qt::ControlModifier);
    Koer();
    EXPECT_EQ(kald, QStringList{QStringLiteral("Gren 0 %1").arg(redigerbar)});
    EXPECT_EQ(linie->GetPropertyByName(QStringLiteral("produktionsGren")).toInt() == 7, redigerbar);
    EXPECT_EQ(grid->IsRowModified(), redigerbar);
}

TEST_F(FOpgorelseIndkomstDispSkatTest, TheControlsOverviewAndTheVatRatesOpenFromThePicture)
{
    // Done before the picture is opened, so that control 104 is among the picture's own outcomes
    // from the first answer.
    Execute("UPDATE kontrol_oplysning SET billed_kode = 'IDS' WHERE kontrol_nr = 104");
    QStringList kald;
    TModulDialoger::RegistrerMomssatsVaelger([&](QWidget *, bool Overfoer, int, TKOVForretningsKlasse *&) {
        kald.append(QStringLiteral("Momssats %1").arg(Overfoer));
        return false;
    });
    Aabn();
    ASSERT_FALSE(HasFatalFailure());

    // The outcome accepted in the overview: the picture's list and status follow when it closes.
    bool vist = false;
    QObject vaert;
    // Set up before Ctrl+Q is sent, because that key opens a modal dialog and does not come back
    // until the function here has closed it.
    VedDialog<TfrmKontrolUdfald>(&vaert, [&](TfrmKontrolUdfald *Dialog) {
        TfmKontrolUdfald *liste = Dialog->fmKontrolUdfald1;
        // The dialog's list may still be empty when the dialog appears, so the outcome is waited
        // for before it is chosen.
        EXPECT_TRUE(VentPaa([liste] { return liste->AntalUdfald() > 0; }, 5000));
        liste->grKontrolUdfald->setFocus();
        liste->GaaTilKontrol(104, true);
        liste->AccepterKontrolUdfald();
        vist = true;
        // Ends the dialog, so that the key press below comes back and the picture can take over
        // the change.
        Dialog->done(Q27ModalResult::mrOk);
    });
    QTest::keyClick(FForm.get(), Qt::Key_Q, Qt::ControlModifier);
    Koer();
    // Without this check the test could pass the dialog part without the function ever having run,
    // as the checks inside it would then never be made.
    EXPECT_TRUE(vist);
    ASSERT_EQ(FForm->frameKontrolUdfald->AntalUdfald(), 1);
    // The picture's own list must show the acceptance made in the dialog, without a new
    // calculation being asked for.
    EXPECT_EQ(FForm->frameKontrolUdfald->Udfald(0)->kontrolstatus(), u'A');
    EXPECT_EQ(FForm->StatusPanel()->edAccepteredeKontroller->text(), QStringLiteral("1"));

    VaelgIMenu(FForm->mniFunktioner, Qt::Key_M);
    // The rates are opened just to be looked at, with 0 for no transfer.
    EXPECT_EQ(kald, QStringList{QStringLiteral("Momssats 0")});
}

} // namespace FOpgorelseIndkomstDispSkatTest
} // namespace StandinTest
