// "Udskrifter - Budget" and its follow-up twins for Østergård as DEMO, as the budget screens open them: the
// editions and their saves, the printout shown (read as the PDF the document window shows) and exported, the
// tree of lines under each mode's rules, and the sections' remarks opened, edited and deleted.

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include "common/VaelgFil.h"
#include "common/VentPaa.h"
#include "controls/FStdTexboxDialog.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/UdskriftsBestilValgStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"
#include "modules/budget/forms/opfoelgning/FRaabalance.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FRichTextEditDialog2.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/forms/FDialogueBemEditor.h"
#include "modules/udskrifter/forms/FVisUdskriftDialogueModal.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FUdskriftsBestillingDialog.h"
#include "modules/udskrifter/forms/frameVisUdskriftDialogue.h"
#include "platform/Udskrivning.h"
#include "server/budget/forms/BudgetSkaermFixture.h"

namespace StandinTest {
namespace FUdskriftsBestillingDialogTest {

// Takes the files the desktop would open, so that no viewer starts.
class TFilFanger : public QObject
{
    Q_OBJECT

public:
    // openUrl finds the handler by the slot's name as a string, so renaming Aabn compiles but the
    // call no longer arrives. The handler is set for the whole process, not for one dialog.
    TFilFanger() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Aabn"); }
    // The registration must end with the object it points at. A test therefore declares its
    // catcher before the clicks and keeps it to the end of its scope.
    ~TFilFanger() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Local paths in the order they were opened; an empty list is the tests' proof that nothing
    // went to the desktop.
    QStringList Filer;

public Q_SLOTS:
    void Aabn(const QUrl &Url) { Filer.append(Url.toLocalFile()); }
};

// Each test opens the dialog with Aabn, works it through VaelgUdgave, GaaTil, Klik and GemSom as a
// user would, and reads the outcome from three places: the order object (Bestilling), the shown
// lines (Linie, Valg) and the database (Count, Udgaver). Helpers other than Aabn use FDialog
// without a null check, so Aabn or an own Indret comes first.
class FUdskriftsBestillingDialogTest : public BudgetSkaermTest
{
protected:
    void SetUp() override
    {
        BudgetSkaermTest::SetUp();
        // A fatal assertion in the base only leaves the base's SetUp, so the failure has to be
        // asked for here before FSystem is used.
        if (HasFatalFailure())
            return;
        RegisterUdskrifterModule();
        FSystem->SetUserName(QStringLiteral("DEMO"));
    }

    void TearDown() override
    {
        // The dialog goes before the base takes its part down, so that it does not outlive what it
        // was opened on.
        FDialog.reset();
        BudgetSkaermTest::TearDown();
    }

    // The pointer answered is borrowed: FDialog owns the dialog, and the next Aabn deletes it.
    // Tests that open several dialogs must take the new pointer each time, as any kept from before
    // dangles.
    TfrmUdskriftsBestillingDialog *Aabn(int Nr, bool Kasse = false)
    {
        // The new dialog is created before reset deletes the former one, so for a moment both
        // exist.
        FDialog.reset(TfrmQ27Dialog::Create<TfrmUdskriftsBestillingDialog>(nullptr));
        FDialog->Indret(Nr, Kasse, false, true);
        FDialog->show();
        Vent();
        return FDialog.get();
    }

    // Asked of the dialog at each call rather than kept, because choosing an edition, saving under
    // a new name or undoing may change which order is the current one.
    TUdskriftsBestilStateCO *Bestilling() const { return FDialog->AktuelBestilling(); }

    // An edition that is not in the list fails the test, but the assertion leaves only this
    // helper; the caller runs on with the edition it had.
    void VaelgUdgave(const QString &Navn)
    {
        const int i = FDialog->olcmbUdgaver->findText(Navn);
        ASSERT_GE(i, 0) << Navn.toStdString();
        FDialog->olcmbUdgaver->setCurrentIndex(i);
        // setCurrentIndex does not send activated, which Qt keeps for the user's own choice, so
        // the signal is sent by hand.
        emit FDialog->olcmbUdgaver->activated(i);
        Vent();
    }

    // The shown line of that kind; null when it is not shown.
    TUdskriftsBestilValgStateCO *Linie(int ValgNr) const
    {
        // The search covers just the lines the grid shows now, so a line hidden by "Udvalgte"
        // gives null like one that does not exist. A grid without a list also ends in null.
        TKOVObjectList *viste = FDialog->otgAfsnit->GetObjectList();
        for (int i = 0; viste && i < viste->Count(); ++i) {
            auto *l = static_cast<TUdskriftsBestilValgStateCO *>(viste->Objects(i));
            if (l->valgNr() == ValgNr)
                return l;
        }
        return nullptr;
    }

    // Kolonne is 0 for the text, 1 for "Vælg" and 2 for the remark marker. The helper returns void
    // because the ASSERT macros need it.
    void GaaTil(int ValgNr, int Kolonne = 1)
    {
        TQ27TreeGrid *grid = FDialog->otgAfsnit;
        TUdskriftsBestilValgStateCO *l = Linie(ValgNr);
        ASSERT_NE(l, nullptr) << ValgNr;
        grid->setFocus();
        // List indexes count from 0 below the fixed rows: with one fixed row, the third shown line
        // has index 2 and stands in grid row 3.
        grid->FocusCell(Kolonne, grid->FixedRows() + grid->GetObjectList()->IndexOf(l), true);
        Vent();
    }

    // Ticks or unticks the line's "Vælg" as the user does.
    void Klik(int ValgNr)
    {
        GaaTil(ValgNr);
        // A cell that may not be edited has no editor. Klik then returns without a failure, which
        // lets tests click a locked line and check that its choice stayed as it was.
        QWidget *felt = FDialog->otgAfsnit->Editor();
        if (!felt)
            return;
        QTest::keyClick(felt, Qt::Key_Space);
        FDialog->otgAfsnit->UpdateCurrentCell();
        Vent();
    }

    QString Valg(std::initializer_list<int> ValgNumre) const
    {
        QString s;
        for (const int nr : ValgNumre) {
            const TUdskriftsBestilValgStateCO *l = Linie(nr);
            s += l ? (l->valg() ? u'1' : u'0') : u'-';
        }
        return s;
    }

    // Works for a new name and for the edition's present name alike; the dialog decides whether
    // that becomes a new edition or a save of the same one.
    void GemSom(const QString &Navn)
    {
        I<TfrmStdTexboxDialog>([Navn](TfrmStdTexboxDialog *D) {
            D->teTextBox->setText(Navn);
            D->btnOk->click();
        });
        FDialog->btnGemSom->click();
        Vent();
        Vent();
    }

    // Counts only rows of order number 700 at level E, so editions of 710 and 730 do not disturb
    // the result. A result of 2 would mean that a save was stored twice.
    qint64 Udgaver(const QString &Navn) const
    {
        return Count(
            "SELECT count(*) FROM budget_udskrift_bestil WHERE bst_nr = 700 AND niveau = 'E' AND udgave = ?1", Navn);
    }

    // Owns the dialog under test; replaced by each Aabn and emptied in TearDown.
    std::unique_ptr<TfrmUdskriftsBestillingDialog> FDialog;
};

TEST_F(FUdskriftsBestillingDialogTest, APropertyWithoutEditionsStartsANewOrderOfItsNumber)
{
    // Must run before Aabn, since the dialog reads its editions when it is set up. The national
    // edition goes too, which is why the combo box below is empty.
    Execute("DELETE FROM budget_udskrift_bestil WHERE bst_nr = 700");
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Udskrifter - Budget"));
    EXPECT_EQ(d->laTop->text(), QStringLiteral("Udskrifter - Budget"));
    EXPECT_EQ(d->olcmbUdgaver->count(), 0);
    EXPECT_EQ(Bestilling()->bstNr(), 700);
    EXPECT_EQ(Bestilling()->balanceValg(), 1);
    // The order has never been stored, so it still carries a new object's ID.
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(Bestilling()));
    EXPECT_EQ(d->otgAfsnit->GetObjectList()->Count(), 0);
}

TEST_F(FUdskriftsBestillingDialogTest, EachModeHasItsCaptionsAndControls)
{
    // Opgave and Opsaetning tell whether the group box exists at all in that mode; Excel tells
    // whether a button that exists in every mode is visible.
    struct TTilfaelde
    {
        int Nr;
        const char *Caption;
        bool Opgave;
        bool Opsaetning;
        bool Excel;
    };
    const TTilfaelde tilfaelde[] = {
        {700, "Udskrifter - Budget", true, false, true},
        {710, "Udskrifter – Budgetopfølgning", true, false, true},
        {730, "Udskrifter – Økonomiopfølgning", false, true, false},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Nr);
        TfrmUdskriftsBestillingDialog *d = Aabn(t.Nr);
        d->UpdateControlStates();
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(t.Caption));
        // Controls a mode does not use are null, not hidden. Code that touches ogbBudgetOpgave,
        // gbUdskrivesFor or ocbVisningsmode in the other modes must check the pointer first.
        EXPECT_EQ(d->ogbBudgetOpgave != nullptr, t.Opgave);
        EXPECT_EQ(d->gbUdskrivesFor != nullptr, t.Opsaetning);
        EXPECT_EQ(d->btnExcel->isVisible(), t.Excel);
        EXPECT_EQ(d->ocbVisningsmode != nullptr, t.Nr == 700);
        EXPECT_EQ(d->otgAfsnit->GetObjectList()->Count(), 11) << "the national edition's lines, all expanded";
        int kolonner = 0;
        for (int c = 0; c < d->otgAfsnit->ColCount(); ++c)
            kolonner += d->otgAfsnit->ColWidths(c);
        // The viewport leaves out the scroll bar and the frame, so it is the width the columns
        // really have. Were it smaller than their sum, the last columns would need scrolling
        // sideways.
        EXPECT_GE(d->otgAfsnit->viewport()->width(), kolonner) << "\"Vælg\" and the remark marker in view";
    }
    // The follow-up of cash turnover with the expected liquidity has the longest texts; the settings pane,
    // which does not scroll sideways, takes their width.
    FDialog.reset(TfrmQ27Dialog::Create<TfrmUdskriftsBestillingDialog>(nullptr));
    // Indret is called directly because Aabn always passes false for the third argument.
    FDialog->Indret(710, true, true, true);
    FDialog->show();
    Vent();
    EXPECT_GE(FDialog->sbValg->viewport()->width(), FDialog->sbValg->widget()->minimumSizeHint().width());
}

TEST_F(FUdskriftsBestillingDialogTest, SaveAsNewOnlyUnderANewName)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    VaelgUdgave(QStringLiteral("Egen udgave"));
    ASSERT_EQ(Bestilling()->udgave(), QStringLiteral("Egen udgave"));
    // Kept before the first save, so that the check below can tell a save in place from a copy
    // that has taken the edition's name.
    const QString id = Bestilling()->ObjectID();

    GemSom(QStringLiteral("Egen udgave"));
    EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << PanelTekst(d->fmErrorPanel).toStdString();
    EXPECT_EQ(Udgaver(QStringLiteral("Egen udgave")), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_udskrift_bestil WHERE bst_nr = 700 AND niveau = 'E'"), 1)
        << "the same name saves the edition itself";
    EXPECT_EQ(Bestilling()->ObjectID(), id);

    GemSom(QStringLiteral("Til banken"));
    EXPECT_EQ(Udgaver(QStringLiteral("Til banken")), 1);
    EXPECT_EQ(Udgaver(QStringLiteral("Egen udgave")), 1) << "a new name leaves the edition it came from";
    EXPECT_EQ(Bestilling()->udgave(), QStringLiteral("Til banken"));
    EXPECT_FALSE(Bestilling()->gemSomNy());
    QString husket;
    // The choice is remembered for the member system as the edition's ID, not its name or its
    // place in the list.
    FSystem->stamoplysningerFacade()->readStringConfig(
        FSystem->aktueltMedlemSystemNummer(), QStringLiteral("BUDGET_UDSKRIFTSBESTIL_IDX"), husket);
    EXPECT_EQ(husket, Bestilling()->ObjectID()) << "the saved edition is the one chosen next time";
    // The lines are stored in their own table by bestil_id. Counting them through the join shows
    // that the new edition got its own full set of 11 and does not merely share the old edition's.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_udskrift_valg v JOIN budget_udskrift_bestil b ON b.id = "
                    "v.bestil_id WHERE b.udgave = 'Til banken'"),
        11);
}

// The stand-in stores the edition and leaves the call unanswered.
class FUdskriftsBestillingTabtSvarTest : public FUdskriftsBestillingDialogTest
{
protected:
    // Adds to the base's arguments instead of replacing them; the switch and its value are two
    // separate list items.
    QStringList ServerArgs() const override
    {
        return FUdskriftsBestillingDialogTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveUdskriftsBestil:1");
    }
};

// The dialog cannot know from the missing answer whether the edition was stored. A second insert
// would give two rows named "Til banken", and giving up would leave an error in the panel; the
// test excludes both.
TEST_F(FUdskriftsBestillingTabtSvarTest, ANewEditionWhoseAnswerIsLostIsStoredOnceAndShown)
{
    // Comes before the save, because the lost answer is met during it.
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    VaelgUdgave(QStringLiteral("Egen udgave"));
    GemSom(QStringLiteral("Til banken"));
    EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << PanelTekst(d->fmErrorPanel).toStdString();
    EXPECT_EQ(Udgaver(QStringLiteral("Til banken")), 1);
    EXPECT_EQ(Udgaver(QStringLiteral("Egen udgave")), 1);
    EXPECT_EQ(Bestilling()->udgave(), QStringLiteral("Til banken"));
    // Selects the id itself, not a number of rows, and relies on the check above that there is
    // just one row. It fails if the dialog shows the right name but keeps another ID.
    EXPECT_EQ(Count("SELECT id FROM budget_udskrift_bestil WHERE udgave = 'Til banken'"),
        Bestilling()->ObjectID().toLongLong())
        << "the edition shown is the stored one";
}

TEST_F(FUdskriftsBestillingDialogTest, TheNationalEditionCannotBeDeleted)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    VaelgUdgave(QStringLiteral("Standard"));
    d->UpdateControlStates();
    // The item follows the chosen edition, so the same dialog must disable it for "Standard" and
    // enable it again for the property's own edition.
    EXPECT_FALSE(d->mniSletUdgave->isEnabled());
    VaelgUdgave(QStringLiteral("Egen udgave"));
    d->UpdateControlStates();
    EXPECT_TRUE(d->mniSletUdgave->isEnabled());
    d->mniSletUdgave->trigger();
    Vent();
    EXPECT_EQ(Udgaver(QStringLiteral("Egen udgave")), 0);
    // Only "Standard" is left in the combo box; the row is gone from the database and from the
    // screen.
    EXPECT_EQ(d->olcmbUdgaver->count(), 1);
}

// The printout shows in the document window's own viewer, never through the desktop's program for PDF files.
TEST_F(FUdskriftsBestillingDialogTest, OnlyTheFirstPrintoutRecalculates)
{
    TFilFanger fanger;
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    EXPECT_TRUE(d->Genberegn());
    // Round one prints with Genberegn true, round two with it false. Both must give a real PDF, so
    // skipping the recalculation may not skip the printout.
    for (int gang = 1; gang <= 2; ++gang) {
        SCOPED_TRACE(gang);
        // Only the first five bytes are kept; they are enough for the PDF signature and stay empty
        // if the file could not be opened.
        QByteArray vist;
        bool aabnet = false;
        I<TfrmVisUdskriftDialogueModal>([&](TfrmVisUdskriftDialogueModal *V) {
            aabnet = true;
            ASSERT_TRUE(VentPaa([V] { return V->fmVisUdskriftDialogue->Udskrift() != nullptr; }));
            EXPECT_EQ(V->fmVisUdskriftDialogue->Udskrift()->udskriftsType(), QStringLiteral("PDF"));
            // Read while the document window is up, since the path is asked of its viewer.
            QFile f(V->fmVisUdskriftDialogue->Fil());
            if (f.open(QIODevice::ReadOnly))
                vist = f.read(5);
            V->btnOk->click();
        });
        QTest::mouseClick(d->btnVis, Qt::LeftButton);
        EXPECT_TRUE(VentPaa([&] { return aabnet; })) << "the document window opened";
        EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << PanelTekst(d->fmErrorPanel).toStdString();
        EXPECT_FALSE(d->Genberegn());
        EXPECT_TRUE(vist.startsWith("%PDF")) << vist.toStdString();
        EXPECT_TRUE(fanger.Filer.isEmpty()) << fanger.Filer.join(u' ').toStdString();
    }
}

// Alt+V presses " &Vis udskrift" at once, in every mode; the menu "Vis" opens by F10 and the arrow keys.
TEST_F(FUdskriftsBestillingDialogTest, AltVShowsThePrintoutAndF10OpensTheMenus)
{
    TFilFanger fanger;
    for (const int nr : {700, 710, 730}) {
        SCOPED_TRACE(nr);
        TfrmUdskriftsBestillingDialog *d = Aabn(nr);
        d->activateWindow();
        // Shortcuts and focus work only in the active window, so the test stops here if the dialog
        // does not become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // Looks up the focus at each call, because opening and closing the menus moves it. With no
        // focus widget the key goes to the dialog itself.
        const auto fokus = [d]() -> QWidget * {
            QWidget *f = QApplication::focusWidget();
            return f ? f : d;
        };
        auto *bar = d->findChild<QMenuBar *>(QStringLiteral("mmUdskriftsBestilling"));
        ASSERT_NE(bar, nullptr);
        QTest::keyClick(fokus(), Qt::Key_F10);
        ASSERT_TRUE(VentPaa([bar] { return QApplication::activePopupWidget() && bar->activeAction(); }));
        EXPECT_EQ(bar->activeAction()->objectName(), QStringLiteral("mniRediger"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        EXPECT_TRUE(VentPaa(
            [bar] { return bar->activeAction() && bar->activeAction()->objectName() == QLatin1String("mniVis"); }));
        // The first Escape closes the open menu, the second leaves the menu bar. The second goes
        // to a popup if one is still open and otherwise to the focus widget. A menu left open
        // would take the Alt+V that follows.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(
            QApplication::activePopupWidget() ? QApplication::activePopupWidget() : fokus(), Qt::Key_Escape);
        ASSERT_TRUE(VentPaa([] { return !QApplication::activePopupWidget(); }));

        bool aabnet = false;
        I<TfrmVisUdskriftDialogueModal>([&](TfrmVisUdskriftDialogueModal *V) {
            aabnet = true;
            V->btnOk->click();
        });
        QTest::keyClick(fokus(), Qt::Key_V, Qt::AltModifier);
        EXPECT_TRUE(VentPaa([&] { return aabnet; })) << "the printout shown";
    }
}

TEST_F(FUdskriftsBestillingDialogTest, AColumnWithoutTaskPrintsNothing)
{
    TFilFanger fanger;
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    // Set on the order after the dialog has opened, so that the check made when printing is what
    // refuses it.
    Bestilling()->SetopgaveKolonne(9);
    QTest::mouseClick(d->btnVis, Qt::LeftButton);
    Vent();
    EXPECT_EQ(PanelTekst(d->fmErrorPanel), QStringLiteral("Den valgte kolonne indeholder ingen budgetopgave."));
    EXPECT_TRUE(fanger.Filer.isEmpty());
    // The flag may fall only after a printout has been made. If a refused one cleared it, the next
    // printout would skip the recalculation.
    EXPECT_TRUE(d->Genberegn()) << "nothing was produced";
}

TEST_F(FUdskriftsBestillingDialogTest, ClosingWithChangesAsksFirst)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    d->btnLuk->click();
    EXPECT_TRUE(FBeskeder.isEmpty()) << "nothing changed";
    // A new dialog is needed, as the click above closed the first one.
    d = Aabn(700);
    d->ocbUdkast->setFocus();
    // The box is toggled by key rather than by setting the order, so the change takes the user's
    // way through the dialog; the assertion below makes sure it arrived.
    QTest::keyClick(d->ocbUdkast, Qt::Key_Space);
    ASSERT_TRUE(Bestilling()->udkast());
    // The reply must be in place before the click that raises the question.
    FSvar = KOVMessageBox::IDCANCEL;
    d->btnLuk->click();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder[0], QStringLiteral("Udskriftsbestillingen er ændret.\rVil du gemme den?"));
    EXPECT_EQ(FTitler[0], QStringLiteral("Bekræft"));
    EXPECT_FALSE(d->isVisible()) << "Cancel closes without saving";
}

TEST_F(FUdskriftsBestillingDialogTest, TheExcelExportAsksAndAddsTheExtension)
{
    TFilFanger fanger;
    QTemporaryDir mappe;
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    FSvar = KOVMessageBox::IDCANCEL;
    d->btnExcel->click();
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder[0], QStringLiteral("Vil du udlæse udskriften til Excel?"));
    EXPECT_EQ(FTitler[0], QStringLiteral("Bekræft udlæsning"));
    EXPECT_TRUE(fanger.Filer.isEmpty());

    FSvar = KOVMessageBox::IDOK;
    // Given without an extension on purpose: "budget" must come out as "budget.csv", both on disk
    // and in the path handed to the desktop.
    const QString fil = mappe.filePath(QStringLiteral("budget"));
    // The progress form comes first: the waiter looks for the save dialog itself.
    TModalDialogVenter<QFileDialog> venter;
    venter.Ved([fil](QFileDialog *D) { VaelgFil(D, fil); });
    d->btnExcel->click();
    Vent();
    // Compares the whole list, so a second opened file, or one left from the cancelled attempt,
    // would also fail.
    ASSERT_EQ(fanger.Filer, QStringList{fil + QStringLiteral(".csv")});
    QFile csv(fil + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readLine().startsWith("Tekst;Konto;"));
}

// Without a printer queue "U&dskriv" says so as the printout says it, reports nothing to the server, and
// writes the follow-up's printout to the PDF file the user names.
TEST_F(FUdskriftsBestillingDialogTest, WithoutAPrinterThePrintoutGoesToAPdfFile)
{
    // With a queue present the button would print for real and never reach the file dialog.
    if (!TUdskrivning::Printere().isEmpty())
        GTEST_SKIP() << "this machine has a printer queue";
    QTemporaryDir mappe;
    TfrmUdskriftsBestillingDialog *d = Aabn(710);
    const QString fil = mappe.filePath(QStringLiteral("opfoelgning"));
    TModalDialogVenter<QFileDialog> venter;
    venter.Ved([fil](QFileDialog *D) { VaelgFil(D, fil); });
    d->btnUdskriv->click();
    Vent();
    // The message is shown although the printout succeeds as a file: the missing printer is
    // reported and the PDF is still written.
    EXPECT_EQ(PanelTekst(d->fmErrorPanel), QStringLiteral("Der er ikke tilknyttet en Windows printer."));
    QFile pdf(fil + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(FServer->Log().count(QStringLiteral("logMirtaKlientFejl")), 0);
}

TEST_F(FUdskriftsBestillingDialogTest, AnOrderWithoutLinesExportsNothing)
{
    // Removes the lines but keeps the editions, so an order is loaded that has nothing to print.
    Execute("DELETE FROM budget_udskrift_valg");
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    d->btnExcel->click();
    Vent();
    // The export must stop before its question; otherwise the user would confirm something that
    // yields nothing.
    EXPECT_TRUE(FBeskeder.isEmpty());
}

TEST_F(FUdskriftsBestillingDialogTest, AChosenParentPassesItsChoiceToTheChildrenThatMayTakeIt)
{
    // 710 with cash turnover: 45 and 49 may not be chosen, and lose their choice when the tree is built.
    Aabn(710, true);
    EXPECT_EQ(Valg({1, 21, 23, 45, 49, 640}), QStringLiteral("100001"));
    Klik(45);
    EXPECT_EQ(Valg({45}), QStringLiteral("0")) << "a line that may not be chosen stays unchosen";
    Klik(1);
    EXPECT_EQ(Valg({1, 21, 23, 45, 49, 640}), QStringLiteral("000000"));
    Klik(1);
    EXPECT_EQ(Valg({1, 21, 23, 45, 49, 640}), QStringLiteral("111001"));
    // A parent that does not unfold gives its children nothing.
    Klik(2);
    EXPECT_EQ(Valg({2, 956}), QStringLiteral("01"));
}

TEST_F(FUdskriftsBestillingDialogTest, TheLiquidityViewLeavesOutTheOperatingCredit)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    ASSERT_EQ(d->ocbVisningsmode->count(), 2);
    EXPECT_EQ(Valg({956}), QStringLiteral("1"));
    d->ocbVisningsmode->setCurrentIndex(1);
    // As in VaelgUdgave, changing the index alone does not tell the dialog that the user chose
    // something.
    emit d->ocbVisningsmode->activated(1);
    EXPECT_TRUE(Bestilling()->likviditetMdUdskrift());
    Klik(956);
    // Changing the view locks the line at once but leaves its choice. The choice goes only when
    // the tree is built again, here by "Vis alle".
    EXPECT_EQ(Valg({956}), QStringLiteral("1")) << "the line may not be changed now";
    d->rbVisAlle->click();
    Vent();
    EXPECT_EQ(Valg({956}), QStringLiteral("0")) << "the next rebuild clears it";
}

TEST_F(FUdskriftsBestillingDialogTest, UndoPutsBackTheEditionAsLoaded)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    d->ocbUdkast->setFocus();
    QTest::keyClick(d->ocbUdkast, Qt::Key_Space);
    Klik(640);
    // Both changes must have taken before undo is tried, or the checks after it would pass without
    // anything being undone.
    ASSERT_TRUE(Bestilling()->udkast());
    ASSERT_EQ(Valg({640}), QStringLiteral("0"));
    d->mniFortryd->trigger();
    Vent();
    EXPECT_FALSE(Bestilling()->udkast());
    // The box is checked as well as the order: restoring the object without refreshing the
    // controls would leave the screen showing the undone value.
    EXPECT_FALSE(d->ocbUdkast->isChecked());
    EXPECT_EQ(Valg({640}), QStringLiteral("1"));
}

TEST_F(FUdskriftsBestillingDialogTest, CellsShowWhatMayBeChosenAndWhichSectionsHaveRemarks)
{
    const QColor graa(234, 234, 234);
    const QColor hvid(255, 255, 255);
    const QColor blaa(0xD2, 0xE1, 0xF6);
    const QColor daempet(0x80, 0x80, 0x80);
    const QColor roed(255, 0, 0);
    struct TTilfaelde
    {
        // Serves only as the trace text of a failing case.
        const char *Navn;
        int Nr;
        bool Kasse;
        bool Laeseadgang;
        int ValgNr;
        int Kolonne;
        QColor Baggrund;
        // An invalid colour means that the text colour is not checked for this case.
        QColor Tekst;
    };
    const TTilfaelde tilfaelde[] = {
        {"a remark's marker", 700, false, false, 21, 2, blaa, roed},
        {"a remark's choice", 700, false, false, 21, 1, blaa, QColor()},
        {"a line's text", 700, false, false, 21, 0, graa, QColor()},
        {"a choice without remark", 700, false, false, 640, 1, hvid, QColor()},
        {"cash turnover in 710", 710, true, false, 45, 1, graa, daempet},
        {"cash turnover in 710, below", 710, true, false, 49, 1, graa, daempet},
        {"read only", 700, false, true, 21, 2, graa, QColor()},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // Set before Aabn, so that the dialog is opened with the access the case asks for.
        FSystem->SetreadAdgang(t.Laeseadgang);
        TfrmUdskriftsBestillingDialog *d = Aabn(t.Nr, t.Kasse);
        TQ27TreeGrid *grid = d->otgAfsnit;
        TUdskriftsBestilValgStateCO *l = Linie(t.ValgNr);
        ASSERT_NE(l, nullptr);
        const int raekke = grid->FixedRows() + grid->GetObjectList()->IndexOf(l);
        QColor baggrund;
        QColor tekst;
        QFont font;
        // The colours are asked for directly, not read from pixels. Both start out invalid, so a
        // background that was never set cannot match the expected one.
        grid->CellColors(t.Kolonne, raekke, grid->GetColumnByGridCol(t.Kolonne), baggrund, tekst, font);
        EXPECT_EQ(baggrund, t.Baggrund);
        if (t.Tekst.isValid()) {
            EXPECT_EQ(tekst, t.Tekst);
        }
        GaaTil(21, 0);
        d->UpdateControlStates();
        EXPECT_EQ(d->mniSletBemaerkning->isEnabled(), t.Nr == 700 && !t.Laeseadgang);
    }
    FSystem->SetreadAdgang(false);
}

TEST_F(FUdskriftsBestillingDialogTest, ChosenLinesOnlyAndTheInternalUseText)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(710);
    EXPECT_TRUE(d->ocbTekstInternBrug->isEnabled()) << "no text line is chosen";
    Klik(21);
    EXPECT_FALSE(d->ocbTekstInternBrug->isEnabled());
    // Choosing a text line both disables the box and clears its value; unticking the line turns
    // the box on again.
    EXPECT_FALSE(Bestilling()->tilInternBrug());
    Klik(21);
    EXPECT_TRUE(d->ocbTekstInternBrug->isEnabled());
    EXPECT_TRUE(Bestilling()->tilInternBrug()) << "a box enabled again is set";

    // "Udvalgte" keeps every top line and the chosen lines below them, the texts indented once.
    Klik(23);
    d->rbUdvalgte->click();
    Vent();
    EXPECT_EQ(Valg({1, 2, 3, 4, 61, 21, 23, 45, 640}), QStringLiteral("11110-111"));
    d->rbVisAlle->click();
    Vent();
    // "Vis alle" must come first, as Linie(21) is null under "Udvalgte". The tree has been rebuilt
    // twice by now, and an indent added at each rebuild would show as extra spaces.
    EXPECT_EQ(Linie(21)->linietekst(), QStringLiteral("        Tekst til resultatbudget"));
}

TEST_F(FUdskriftsBestillingDialogTest, TheRemarksOpenWhereTheyBelong)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    ASSERT_FALSE(d->KolonneOpsaetningId().isEmpty());
    ASSERT_TRUE(Linie(61)->hasBemaerkning());
    GaaTil(61, 0);
    // The column set-up's section: the documents' remark editor, on the set-up's remark, editable.
    QStringList editor;
    I<TfrmDialogueBemEditor>([&editor](TfrmDialogueBemEditor *E) {
        editor << E->BudgetBemerkningId() << (E->Redigerbar() ? QStringLiteral("true") : QStringLiteral("false"));
    });
    QTest::keyClick(d->otgAfsnit, Qt::Key_F4);
    Vent();
    // The ID is the prefix "kolops:" followed by the column set-up's own ID. If the editor had not
    // opened, the list would be empty and the comparison would fail.
    EXPECT_EQ(editor, QStringList({QStringLiteral("kolops:") + d->KolonneOpsaetningId(), QStringLiteral("true")}));

    // The RTF remark of section 12 is edited to three paragraphs and stored in one line.
    ASSERT_TRUE(Linie(21)->hasBemaerkning());
    GaaTil(21, 0);
    I<TfrmRichTextEditDialog2>([](TfrmRichTextEditDialog2 *D) {
        D->reEditor->setPlainText(QStringLiteral("Første\nAnden\nTredje"));
        D->btnOk->click();
    });
    QTest::keyClick(d->otgAfsnit, Qt::Key_F4);
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_bemerkning WHERE afsnit = 12 AND is_rtf = 1 AND tekst LIKE "
                    "'%Tredje%' AND instr(tekst, char(10)) = 0 AND instr(tekst, char(13)) = 0"),
        1);
}

TEST_F(FUdskriftsBestillingDialogTest, DeletingARemarkAsksFirst)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(700);
    GaaTil(61, 0);
    d->UpdateControlStates();
    ASSERT_TRUE(d->mniSletBemaerkning->isEnabled());
    FSvar = KOVMessageBox::IDNO;
    d->mniSletBemaerkning->trigger();
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder[0],
        QStringLiteral("Vil du slette bemærkningen til 'Kolonneopsætning' i kolonneopsætning '%1'?")
            .arg(d->laOpgaveElKolonneOps->text()));
    // After No the remark must still be there; the same question is then answered with Yes, and
    // the count falls to 0.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_bemerkning WHERE afsnit = 61"), 1);
    FSvar = KOVMessageBox::IDYES;
    d->mniSletBemaerkning->trigger();
    Vent();
    EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << PanelTekst(d->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_bemerkning WHERE afsnit = 61"), 0);
}

// The settings' texts grow the dialog after it is shown: standing at the screen's right edge, it moves left to
// keep its right edge on the screen, never its left edge off it.
TEST_F(FUdskriftsBestillingDialogTest, ADialogThatGrowsAfterItShowsStaysOnTheScreen)
{
    TfrmUdskriftsBestillingDialog *d = Aabn(710);
    const QRect omraade = d->screen()->availableGeometry();
    // QRect::right() is left + width - 1, which the + 1 makes up for. On a screen 0 to 1279 wide,
    // a frame of 500 goes to 1279 - 500 + 1 = 780 and ends at 1279. The last term corrects for any
    // difference between x() and the frame's left edge.
    d->move(omraade.right() - d->frameGeometry().width() + 1 + (d->x() - d->frameGeometry().left()), d->y());
    Vent();
    const int bredde = d->width();
    d->laAlternativ->setText(QString(120, QLatin1Char('x')));
    // The growth is waited for, because the new text changes the layout only when events are
    // handled. Without growth the position checks would prove nothing.
    ASSERT_TRUE(VentPaa([d, bredde] { return d->width() > bredde; }, 5000)) << "the dialog did not grow";
    Vent();
    const QRect ramme = d->frameGeometry();
    // A dialog wider than the screen cannot keep both edges on it; then the left edge must stand
    // exactly at the screen's left.
    EXPECT_TRUE(ramme.right() <= omraade.right() || ramme.left() == omraade.left())
        << ramme.left() << "-" << ramme.right() << " on " << omraade.left() << "-" << omraade.right();
    EXPECT_GE(ramme.left(), omraade.left());
}

TEST_F(FUdskriftsBestillingDialogTest, TheBudgetScreensOrderTheirNumber)
{
    struct TTilfaelde
    {
        int Nr;
        // A factory rather than a finished widget, so each screen is built in its own turn and
        // deleted at the end of it.
        std::function<std::unique_ptr<QWidget>()> Skaerm;
        // Gets the screen as a plain QWidget and casts it back unchecked, so both lambdas of a row
        // must name the same class.
        std::function<void(QWidget *)> Bestil;
    };
    const TTilfaelde tilfaelde[] = {
        {700, [] { return std::unique_ptr<QWidget>(new TfrmBudget); },
            [](QWidget *S) { static_cast<TfrmBudget *>(S)->bestilBudgetUdskrift(); }},
        {710, [] { return std::unique_ptr<QWidget>(new TfrmBudgetKontrol); },
            [](QWidget *S) { static_cast<TfrmBudgetKontrol *>(S)->BestilBudgetUdskrift(710); }},
        {730, [] { return std::unique_ptr<QWidget>(new TfrmRaabalance); },
            [](QWidget *S) { static_cast<TfrmRaabalance *>(S)->BestilBudgetUdskrift(730); }},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Nr);
        const std::unique_ptr<QWidget> skaerm = t.Skaerm();
        skaerm->resize(1280, 800);
        skaerm->show();
        Vent();
        // Both stay 0 if the order dialog never opens, and the checks below then fail instead of
        // passing on values from the previous turn.
        int nr = 0;
        int linier = 0;
        I<TfrmUdskriftsBestillingDialog>([&](TfrmUdskriftsBestillingDialog *D) {
            nr = D->BestillingsNummer();
            linier = D->otgAfsnit->GetObjectList()->Count();
        });
        t.Bestil(skaerm.get());
        EXPECT_EQ(nr, t.Nr);
        EXPECT_EQ(linier, 11);
    }
}

} // namespace FUdskriftsBestillingDialogTest
} // namespace StandinTest

#include "FUdskriftsBestillingDialogTest.moc"
