// "Kalkuleoversigt" against the stand-in, opened from the main menu by the national administrator
// LANDSADM (type 12) in a district of his own, with a one-year task period. The demo has three
// definitions: "Svineproduktion" (1-99) and "Planteavl" (100-199) of this year, "Planteavl" of last year,
// and one executed environment copy. The system calculation, the period copy and the account intervals
// are opened from it or from "Kalkuledefinition".

#include <functional>
#include <memory>

#include <sys/stat.h>

#include "kovtools/KOVForretningsKlasseError.h"
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "client/ZipTestUtil.h"
#include "common/VaelgFil.h"
#include "common/VentPaa.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/EnhedsKalkuleStateCO.h"
#include "interfaces/budget/co/KalkuleKopiStateCO.h"
#include "interfaces/budget/co/XMLByteArrayStateCO.h"
#include "interfaces/budget/i/KommasepareretRapportSoegeParamState.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionKontoIntervalStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/forms/kalkuler/FEnhedsKalkule.h"
#include "modules/budget/forms/kalkuler/FKalkuleKontoInterval.h"
#include "modules/budget/forms/kalkuler/FKalkuleKopi.h"
#include "modules/budget/forms/kalkuler/FKalkuledefinition.h"
#include "modules/budget/forms/kalkuler/FKalkuleoversigt.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetsystemkalkule.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Kalender.h"
#include "platform/Report.h"
#include "server/budget/forms/FilFanger.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FKalkuleoversigtTest {

// Drives the calculation overview and the dialogs opened from it through real clicks and key
// presses, then checks both the screen and the rows in the database. A test starts with Aabn,
// which logs on and returns the overview with its rows loaded. Gaa and VaelgPlanteavl then place
// the focus and the tick that the menu items depend on. The answer to a message box is set in
// FSvar before the action that asks, and the texts shown are read from FBeskeder afterwards.
// Expected dates are computed from the current year, so nothing here is tied to a calendar year.
class FKalkuleoversigtTest : public OmraadeSkaermTest
{
protected:
    void SetUp() override
    {
        OmraadeSkaermTest::SetUp();
        if (HasFatalFailure())
            return;
        // The archives' folder of this run's own, under its temporary folder.
        FTempDir = qEnvironmentVariable("TMPDIR");
        // XmlMappe builds its folder from TMPDIR, so this has to be set before a test asks for
        // that folder. Otherwise the archives would land in the temporary folder shared with other
        // runs.
        qputenv("TMPDIR", FFolder.path().toLocal8Bit());
    }

    void TearDown() override
    {
        // The environment belongs to the whole process, so the value saved in SetUp is put back
        // for the tests that run after this one.
        qputenv("TMPDIR", FTempDir.toLocal8Bit());
        OmraadeSkaermTest::TearDown();
    }

    TBudgetFacadeCO *Facade() const { return FSystem->BudgetFacade(); }

    // Builds an error from its code and parameters and lets the system fill in the wording. The
    // tests can then compare a shown message with the system's own text instead of repeating it.
    // The error object is freed on return; the text is returned as a string of its own.
    QString Fejltekst(int Kode, const QStringList &Parametre = {}) const
    {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
        FSystem->GetErrorText(fejl.get());
        return fejl->Text();
    }

    // Dates are handled as the integer yyyymmdd, so the tests write a date as Aar() * 10000 +
    // mmdd. In 2030, Aar() * 10000 + 101 is 20300101, the first of January.
    static int Aar() { return Kalender::IDag().year(); }

    // Logs on as LANDSADM with this year as the task period and opens the overview from the main menu.
    TfrmKalkuleoversigt *Aabn()
    {
        // A fatal failure inside LogInd ends just LogInd, so it has to be asked about here. This
        // method returns a value and therefore can't use the ASSERT macros itself: it returns
        // nullptr on failure, and the caller must check for that before using the form.
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return nullptr;
        // The national administrator changes definitions in the districts of his own.
        FSystem->SetAktuelKredsnr(775);
        // The task period is the whole current year, for example 20300101 to 20301231. It is set
        // together with the district before the menus are refreshed, since the menu item is
        // expected to be enabled right after.
        FSystem->SetopgaveValgFradato(Aar() * 10000 + 101);
        FSystem->SetopgaveValgTildato(Aar() * 10000 + 1231);
        FHovedvindue->OpdaterMenuer();
        QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniKalkuleoversigt"));
        EXPECT_TRUE(punkt && punkt->isEnabled());
        if (!punkt)
            return nullptr;
        // The module need not be in place when trigger returns, so it is polled for. The condition
        // assigns form while it tests it, which leaves the cast pointer ready once the wait
        // succeeds.
        punkt->trigger();
        TfrmKalkuleoversigt *form = nullptr;
        EXPECT_TRUE(VentPaa(
            [&] { return (form = qobject_cast<TfrmKalkuleoversigt *>(FHovedvindue->AktueltModul())) != nullptr; },
            10000));
        if (!form)
            return nullptr;
        // The form can exist before its rows do. Callers index into the grid at once, so the first
        // row is awaited as well.
        EXPECT_TRUE(VentPaa([form] { return Linier(form->grid) > 0; }, 10000));
        Vent();
        return form;
    }

    // Linie counts data rows from 0, without the grid's fixed rows, and must be below
    // Linier(Grid). The cast is unchecked, so this may be used just on a grid whose object list
    // holds definitions.
    static TKalkuledefinitionStateCO *Definition(TQ27Grid *Grid, int Linie)
    {
        return static_cast<TKalkuledefinitionStateCO *>(Grid->GetObjectList()->Objects(Linie));
    }

    // The row of this year's "Planteavl".
    static int Planteavl(TQ27Grid *Grid)
    {
        // The name alone is not enough, as last year has a "Planteavl" too; the start date tells
        // them apart. The result is a data row, or -1 when this year's definition is not listed,
        // for instance after it has been deleted.
        for (int i = 0; i < Linier(Grid); ++i) {
            const TKalkuledefinitionStateCO *d = Definition(Grid, i);
            if (d->navn() == QLatin1String("Planteavl") && d->periodeFra()->AsInteger() == Aar() * 10000 + 101)
                return i;
        }
        return -1;
    }

    // Moves the focus to a cell of data row Linie. An empty Egenskab means grid column 0, the one
    // with the tick. The fixed rows are added here, so callers pass the same row numbers as to
    // Definition.
    static void Gaa(TQ27Grid *Grid, const QString &Egenskab, int Linie)
    {
        Grid->setFocus();
        // Pending events are handled after the move, so that focus and cell editor have settled
        // before a test sends keys to them.
        Grid->FocusCell(Egenskab.isEmpty() ? 0 : Kolonne(Grid, Egenskab), Grid->FixedRows() + Linie, true);
        QCoreApplication::processEvents();
    }

    // "Vis udvalgte" on this year's "Planteavl", which is then ticked.
    static void VaelgPlanteavl(TfrmKalkuleoversigt *S)
    {
        // The row must be focused before "Vis udvalgte" is clicked, because the start date of the
        // current row decides which definitions stay listed. The list is then a different one, so
        // the row is looked up again before it is ticked.
        Gaa(S->grid, QStringLiteral("navn"), Planteavl(S->grid));
        S->rbVisUdvalgte->click();
        Vent();
        Gaa(S->grid, QString(), Planteavl(S->grid));
        ASSERT_NE(S->grid->Editor(), nullptr) << "the mark can be set in the selection mode";
        QTest::keyClick(S->grid->Editor(), Qt::Key_Space);
        // The space key changes the cell's editor; UpdateCurrentCell carries the tick over to the
        // definition. The menu items are then brought up to date by hand, so that the test need
        // not wait for the idle update.
        S->grid->UpdateCurrentCell();
        S->UpdateControlStates();
    }

    // TMPDIR as it was before SetUp changed it, kept for TearDown.
    QString FTempDir;
};

// Covers the two modes of the overview: "Vis alle", where nothing can be ticked or copied, and
// "Vis udvalgte", which narrows the list to one start date and keeps ticks for that date alone.
TEST_F(FKalkuleoversigtTest, ListsTheDefinitionsSortedAndSelectsOnlyWithinOneDate)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    TQ27Grid *g = S->grid;
    EXPECT_TRUE(S->windowTitle().startsWith(QStringLiteral("Kalkuleoversigt"))) << S->windowTitle().toStdString();
    ASSERT_EQ(Linier(g), 3);
    EXPECT_EQ(Definition(g, 0)->navn(), QStringLiteral("Svineproduktion")) << "branch 1 first";
    // Within the same branch interval the earlier period comes first, so row 1 is last year's
    // "Planteavl" and row 2 this year's. The last part of this test relies on that order.
    EXPECT_LT(Definition(g, 1)->periodeFra()->AsInteger(), Definition(g, 2)->periodeFra()->AsInteger());
    EXPECT_TRUE(
        S->edSenesteKopiering->text().startsWith(QStringLiteral("Seneste kopiering fra Test til Produktion den ")))
        << S->edSenesteKopiering->text().toStdString();
    EXPECT_EQ(S->edSenesteKopibestilling->text(), QStringLiteral("Ingen kopiering bestilt"));
    // A screenshot is saved when the variable names a file. No check depends on it.
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        FHovedvindue->grab().save(sti);

    // "Vis alle": no selection, no copies, deletes or environment copy.
    S->UpdateControlStates();
    EXPECT_FALSE(g->CanEditCell(TfrmKalkuleoversigt::VaelgKolonne, g->FixedRows()));
    for (QAction *a : {S->mniKopierAlle, S->mniKopierUdvalgte, S->mniSletAlle, S->mniSletUdvalgte,
             S->mniKopierTilMiljoe, S->mniAnnullerKopierTilMiljoe})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Editing is decided per column: in the same row ajourIni is closed while navn is open.
    EXPECT_FALSE(g->CanEditCell(Kolonne(g, QStringLiteral("ajourIni")), g->FixedRows()));
    EXPECT_TRUE(g->CanEditCell(Kolonne(g, QStringLiteral("navn")), g->FixedRows()));

    VaelgPlanteavl(S);
    // "Svineproduktion" and "Planteavl" share this year's start date; last year's "Planteavl" is
    // left out, which takes the list from three rows to two.
    ASSERT_EQ(Linier(g), 2) << "this year's two definitions";
    EXPECT_EQ(S->Udvalgte()->Count(), 1);
    EXPECT_TRUE(S->mniSletUdvalgte->isEnabled());
    EXPECT_TRUE(S->mniKopierTilMiljoe->isEnabled());
    // Cancelling needs an order that has not run yet, and the demo's single copy is already
    // executed.
    EXPECT_FALSE(S->mniAnnullerKopierTilMiljoe->isEnabled());

    // Another date drops the selection made for this one.
    S->rbVisAlle->click();
    Vent();
    Gaa(g, QStringLiteral("navn"), 1);
    // Makes sure that the focused row really has an older date. Without that, the selection below
    // would be kept rightly and the test would show nothing.
    ASSERT_LT(Definition(g, 1)->periodeFra()->AsInteger(), Aar() * 10000 + 101);
    S->rbVisUdvalgte->click();
    Vent();
    EXPECT_EQ(Linier(g), 1) << "last year's definition";
    EXPECT_EQ(S->Udvalgte()->Count(), 0);
}

// The main window's "Udskriv" prints the grid under the window's caption; without a printer the panel says so.
TEST_F(FKalkuleoversigtTest, TheMainWindowsPrintItemPrintsTheGrid)
{
    // Prints twice through the same menu item, first with a printer and then without. The printer
    // lookup and the printer choice are replaced by functions of the test, so no real printer or
    // print dialog is involved.
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    QTemporaryDir filer;
    const QString pdf = filer.filePath(QStringLiteral("oversigt.pdf"));
    bool printer = true;
    // The function reads printer by reference, so changing the variable later changes the answer
    // without setting a new function.
    TUdskrivGridController::SetPrinterFindes([&printer] { return printer; });
    // Stands in for the user's choice of printer: the output is directed to a PDF file, and true
    // lets the printing go on.
    TUdskrivGridController::SetPrinterValg([&pdf](QWidget *, QPrinter &Printer) {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(pdf);
        return true;
    });
    // The replaced functions are static and would outlive the test, holding references to its
    // local variables. The guard removes them on every way out, including a failed ASSERT, and
    // runs before those variables are destroyed because it is declared after them.
    const auto nulstil = qScopeGuard([] {
        TUdskrivGridController::SetPrinterFindes(nullptr);
        TUdskrivGridController::SetPrinterValg(nullptr);
    });
    QAction *udskriv = FHovedvindue->findChild<QAction *>(QStringLiteral("mniUdskriv"));
    ASSERT_TRUE(udskriv && udskriv->isEnabled());
    udskriv->trigger();
    // QFileInfo gives size 0 for a file that does not exist, so this covers both a missing and an
    // empty printout.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // The text is checked where pdftotext is installed; elsewhere the test settles for a printout
    // that is not empty. The last argument "-" sends the text to standard output, where it is read
    // back.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QProcess tekst;
        tekst.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(tekst.waitForFinished(30000));
        const QString ud = QString::fromUtf8(tekst.readAllStandardOutput());
        for (const char *forventet : {"Kalkuleoversigt", "Svineproduktion", "Planteavl"})
            EXPECT_TRUE(ud.contains(QLatin1String(forventet))) << forventet << "\n" << ud.toStdString();
    }
    printer = false;
    udskriv->trigger();
    EXPECT_EQ(PanelTekst(S->fmErrorPanel), QStringLiteral("Der er ikke tilknyttet en Windows printer."));
}

// A copied definition keeps the criteria and period of its source but gets no branch interval or name until
// typed; saved, the server copies the source's lines into it.
TEST_F(FKalkuleoversigtTest, ANewAndACopiedDefinitionAreSavedWhenTheirRowIsLeft)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    TQ27Grid *g = S->grid;
    const int kilde = Planteavl(g);
    Gaa(g, QStringLiteral("navn"), kilde);
    // The id is taken as a string before the copy is made. Row numbers shift when a row is
    // inserted, so kilde can't be relied on afterwards to point at the source.
    const QString kildeId = Definition(g, kilde)->ObjectID();
    // Ctrl+C is the screen's "Kopi" just where that command may run, and the states are therefore
    // refreshed for the focused row before the key is sent.
    S->UpdateControlStates();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    Vent();
    TKalkuledefinitionStateCO *kopi = S->AktuelDefinition();
    ASSERT_NE(kopi, nullptr);
    ASSERT_NE(kopi->ObjectID(), kildeId);
    EXPECT_EQ(kopi->prodgrenFra(), 0);
    EXPECT_TRUE(kopi->navn().isEmpty());
    EXPECT_TRUE(kopi->jordBonitet()) << "the source's criteria";
    EXPECT_EQ(kopi->periodeFra()->AsInteger(), Aar() * 10000 + 101);
    // KopiKilde holds the source's id from the copy until the row is saved. The server needs it
    // then to find the lines to copy, and it is empty again after the save.
    EXPECT_EQ(S->KopiKilde(), kildeId);
    // Row() counts the fixed rows and Skriv expects a data row, so they are subtracted. With one
    // fixed row, grid row 3 is data row 2.
    const int raekke = g->Row() - g->FixedRows();
    Skriv(g, QStringLiteral("prodgrenFra"), raekke, QStringLiteral("200"));
    Skriv(g, QStringLiteral("prodgrenTil"), raekke, QStringLiteral("210"));
    Skriv(g, QStringLiteral("navn"), raekke, QStringLiteral("Grovfoder"));
    // Does what leaving the row does: the definition is checked and saved, and a refusal would
    // show in the error panel.
    EXPECT_TRUE(g->UpdateCurrentRow());
    Vent();
    EXPECT_FALSE(S->fmErrorPanel->HarLinier()) << PanelTekst(S->fmErrorPanel).toStdString();
    EXPECT_TRUE(S->KopiKilde().isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef WHERE navn = 'Grovfoder' AND prodgren_fra = 200 AND "
                    "prodgren_til = 210 AND jord_bonitet = 1"),
        1);
    // The lines are counted through a join on the new definition's name, so the source's own five
    // lines are not included.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef_linie l JOIN budget_kalkuledef d ON d.id = "
                    "l.kalkuledef_id WHERE d.navn = 'Grovfoder'"),
        5)
        << "the source's lines";

    // Ctrl+Y: an empty definition below the current one, saved with what is typed into it.
    S->UpdateControlStates();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    Vent();
    const int ny = g->Row() - g->FixedRows();
    Skriv(g, QStringLiteral("prodgrenFra"), ny, QStringLiteral("300"));
    Skriv(g, QStringLiteral("prodgrenTil"), ny, QStringLiteral("300"));
    Skriv(g, QStringLiteral("navn"), ny, QStringLiteral("Kvæg"));
    // Dates are typed as ddmmyyyy, unlike the stored yyyymmdd: the first of January 2030 is typed
    // 01012030 and stored as 20300101.
    Skriv(g, QStringLiteral("periodeFra"), ny, QStringLiteral("0101%1").arg(Aar()));
    Skriv(g, QStringLiteral("periodeTil"), ny, QStringLiteral("3112%1").arg(Aar()));
    EXPECT_TRUE(g->UpdateCurrentRow());
    Vent();
    EXPECT_FALSE(S->fmErrorPanel->HarLinier()) << PanelTekst(S->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef WHERE navn = 'Kvæg' AND prodgren_fra = 300"), 1);
}

// "Fortryd" runs from the cell being typed in as the screen's command; where "Kopi" may not run (a definition
// not stored yet), Ctrl+C is the cell's own copy and makes no definition.
TEST_F(FKalkuleoversigtTest, CtrlCOfANewRowsCellIsTheCellsCopyAndCtrlZUndoesWhatWasTyped)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    TQ27Grid *g = S->grid;
    const int antal = Linier(g);
    // The new row has no stored definition behind it, which is the state where "Kopi" may not run.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    Vent();
    ASSERT_EQ(Linier(g), antal + 1);
    Gaa(g, QStringLiteral("navn"), g->Row() - g->FixedRows());
    ASSERT_NE(g->Editor(), nullptr);
    QTest::keyClicks(g->Editor(), QStringLiteral("Abc"));
    // The key presses must reach the line edit that holds the typed text, not the grid around it,
    // so the widget with the focus is fetched and its type checked.
    auto *celle = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(celle, nullptr);
    celle->selectAll();
    // Emptied first, so that a text left by an earlier test or another program can't pass for the
    // copied one.
    QApplication::clipboard()->clear();
    QTest::keyClick(celle, Qt::Key_C, Qt::ControlModifier);
    Vent();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Abc")) << "the cell did not copy its text";
    EXPECT_EQ(Linier(g), antal + 1) << "a copy was made of a definition not stored";
    EXPECT_TRUE(S->KopiKilde().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    Vent();
    // All rows are searched instead of the new one, so the check holds whether undoing empties the
    // row or removes it.
    for (int i = 0; i < Linier(g); ++i)
        EXPECT_NE(Definition(g, i)->navn(), QStringLiteral("Abc")) << "the typed name was not undone";
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef WHERE navn = 'Abc'"), 0);
}

// Goes through the three outcomes of "Slet udvalgte" in turn: nothing ticked gives an error in the
// panel, No leaves the database as it was, and Yes deletes the ticked definition and lists the
// date again.
TEST_F(FKalkuleoversigtTest, DeletingTheSelectionAsksWithItsCountAndNoDeletesNothing)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    TQ27Grid *g = S->grid;
    Gaa(g, QStringLiteral("navn"), Planteavl(g));
    S->rbVisUdvalgte->click();
    Vent();
    S->UpdateControlStates();
    // Nothing ticked.
    S->mniSletUdvalgte->trigger();
    // Without a tick there is nothing to ask about, so the error goes to the panel and no message
    // box appears.
    EXPECT_TRUE(S->fmErrorPanel->HarFejlkode(TfrmKalkuleoversigt::IngenUdvalgt));
    EXPECT_TRUE(FBeskeder.isEmpty());

    Gaa(g, QString(), Planteavl(g));
    QTest::keyClick(g->Editor(), Qt::Key_Space);
    g->UpdateCurrentCell();
    S->UpdateControlStates();
    const qint64 foer = Count("SELECT count(*) FROM budget_kalkuledef");
    // In the selection mode the listed definitions share one start date, so any row gives the date
    // used in the question. Here it is row 0.
    const QString dato = Definition(g, 0)->periodeFra()->AsPresentation();
    // The answer has to be set before the trigger, because the question is asked and answered
    // within it.
    FSvar = KOVMessageBox::IDNO;
    S->mniSletUdvalgte->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder.at(0),
        Fejltekst(TfrmKalkuleoversigt::SletSpoergsmaal, {QStringLiteral("1 udvalgt systemkalkule"), dato}));
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef"), foer);

    FSvar = KOVMessageBox::IDYES;
    S->mniSletUdvalgte->trigger();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef"), foer - 1);
    // Both definitions had this name, so one remaining row shows that the delete went by the
    // ticked definition and not by its name.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef WHERE navn = 'Planteavl'"), 1) << "last year's stays";
    // From two definitions of this date one is left, "Svineproduktion". The screen stays in the
    // selection mode.
    EXPECT_EQ(Linier(g), 1) << "the date's definitions listed again";
    EXPECT_EQ(S->Udvalgte()->Count(), 0);
}

// "Slet alle systemkalkuler" deletes the definitions of the shown date after its question and lists all again.
TEST_F(FKalkuleoversigtTest, DeletingAllDeletesTheShownDateOnlyAndListsAllAgain)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    TQ27Grid *g = S->grid;
    Gaa(g, QStringLiteral("navn"), Planteavl(g));
    S->rbVisUdvalgte->click();
    Vent();
    S->UpdateControlStates();
    ASSERT_TRUE(S->mniSletAlle->isEnabled());
    // The date's text is read before the delete, as the definition it comes from is gone
    // afterwards.
    const QString dato = Definition(g, 0)->periodeFra()->AsPresentation();
    S->mniSletAlle->trigger();
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(
        FBeskeder.at(0), Fejltekst(TfrmKalkuleoversigt::SletSpoergsmaal, {QStringLiteral("alle kalkuler"), dato}));
    // The two definitions starting on this year's first of January are deleted, though neither was
    // ticked: this command goes by the shown date, not by the ticks.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM budget_kalkuledef WHERE periode_fra = %1")
                        .arg(Aar() * 10000 + 101)
                        .toStdString()),
        0);
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef"), 1) << "last year's stays";
    // The shown date has no definitions left, so the overview goes back to "Vis alle", where last
    // year's is the one row.
    EXPECT_TRUE(S->rbVisAlle->isChecked());
    EXPECT_EQ(Linier(g), 1);
}

// The two texts treat 0 differently. The selection text keeps the number and the plural, "0
// udvalgte systemkalkuler", while the count text has a wording of its own, "Ingen kalkuler". In
// both, 1 takes the singular and 3 the plural. The functions are static, so no logon or window is
// needed.
TEST(KalkuleoversigtTekster, CountsOfDefinitionsAndCalculations)
{
    const struct
    {
        int Antal;
        const char *Udvalgt;
        const char *Kalkuler;
    } tilfaelde[] = {
        {0, "0 udvalgte systemkalkuler", "Ingen kalkuler"},
        {1, "1 udvalgt systemkalkule", "1 kalkule"},
        {3, "3 udvalgte systemkalkuler", "3 kalkuler"},
    };
    for (const auto &t : tilfaelde) {
        EXPECT_EQ(TfrmKalkuleoversigt::UdvalgtTekst(t.Antal), QString::fromUtf8(t.Udvalgt));
        EXPECT_EQ(TfrmKalkuleKopi::AntalTekst(t.Antal), QString::fromUtf8(t.Kalkuler));
    }
}

// Orders a copy and cancels it again, and follows the pending order in the database, the menu
// items and the status line. At most one order can wait at a time: while one does, ordering is
// disabled and cancelling enabled.
TEST_F(FKalkuleoversigtTest, TheEnvironmentCopyIsOrderedAndCancelledWithTheServersMessages)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    Gaa(S->grid, QStringLiteral("navn"), 0);
    S->rbVisUdvalgte->click();
    Vent();
    ASSERT_TRUE(S->mniKopierTilMiljoe->isEnabled());
    FSvar = KOVMessageBox::IDOK;
    S->mniKopierTilMiljoe->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    // The message also names the environments and the time of the run. Those are not fixed by the
    // test, so just the constant parts of the text are compared.
    EXPECT_TRUE(FBeskeder.at(0).startsWith(QStringLiteral("Kopieringen af kalkulerne fra ")))
        << FBeskeder.at(0).toStdString();
    EXPECT_TRUE(FBeskeder.at(0).contains(QStringLiteral(" er bestilt til kørsel den ")))
        << FBeskeder.at(0).toStdString();
    // An order that has not run yet has log_koersel_dato 0. The demo's executed copy does not
    // match, so the count is the new order alone.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kopi_bestilling WHERE log_koersel_dato = 0"), 1);
    // UpdateControlStates is not called here: the command itself has to leave the two menu items
    // and the status line up to date.
    EXPECT_FALSE(S->mniKopierTilMiljoe->isEnabled());
    EXPECT_TRUE(S->mniAnnullerKopierTilMiljoe->isEnabled());
    EXPECT_TRUE(S->edSenesteKopibestilling->text().startsWith(QStringLiteral("Seneste kopibestilling fra ")))
        << S->edSenesteKopibestilling->text().toStdString();

    S->mniAnnullerKopierTilMiljoe->trigger();
    // FBeskeder collects over the whole test, so the cancellation's message is the second one.
    ASSERT_EQ(FBeskeder.size(), 2);
    EXPECT_TRUE(FBeskeder.at(1).endsWith(QStringLiteral(" er annulleret."))) << FBeskeder.at(1).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kopi_bestilling WHERE log_koersel_dato = 0"), 0);
    EXPECT_TRUE(S->mniKopierTilMiljoe->isEnabled());
    EXPECT_EQ(S->edSenesteKopibestilling->text(), QStringLiteral("Ingen kopiering bestilt"));
}

// The archives go into the user's own folder; a link planted at an archive's name is replaced, not followed.
TEST_F(FKalkuleoversigtTest, DanXmlStoresTheFourArchivesInTheUsersOwnFolderWithoutFollowingALink)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    // Asking for the folder also creates it, which is needed before a link can be placed in it.
    const QString mappe = TfrmKalkuleoversigt::XmlMappe();
    EXPECT_TRUE(mappe.startsWith(FFolder.path())) << mappe.toStdString();
    // The file that the link points to. Its content is compared at the end: had the archive been
    // written through the link, the text would have been overwritten.
    QFile offer(FFolder.filePath(QStringLiteral("offer.txt")));
    ASSERT_TRUE(offer.open(QIODevice::WriteOnly));
    offer.write("uberoert");
    offer.close();
    ASSERT_TRUE(QFile::link(offer.fileName(), mappe + QStringLiteral("/999940.zip")));

    FSvar = KOVMessageBox::IDOK;
    S->mniDanXML->trigger();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder.at(0),
        QStringLiteral("XML-filer (999930.zip, 999940.zip, 999950.zip, 999960.zip) er dannet og placeret i: ") + mappe);
    // Asks the server for the same four archives directly. The objects are handed over to the
    // caller, who frees them one by one in the loop.
    TXMLByteArrayStateCO *xml[4] = {};
    Facade()->danKalkuledefinitionXML(xml[0], xml[1], xml[2], xml[3]);
    for (int i = 0; i < 4; ++i) {
        // The file names in XmlFiler stand in the order of the four output parameters, so one
        // index fits both the stored file and the server's archive.
        const QString fil = mappe + QLatin1Char('/') + QString::fromLatin1(TfrmKalkuleoversigt::XmlFiler[i]);
        EXPECT_FALSE(QFileInfo(fil).isSymLink()) << fil.toStdString();
        QFile f(fil);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fil.toStdString();
        // The server stamps each archive with the time it was made, so the entries are compared.
        const auto gemt = ReadArchive(f.readAll());
        // Two unreadable archives could compare as equal, so the stored one must have entries
        // before the comparison counts.
        EXPECT_FALSE(gemt.empty()) << fil.toStdString();
        EXPECT_EQ(gemt, ReadArchive(xml[i]->xMLByteArray())) << fil.toStdString();
        TKOVForretningsKlasse::Free(xml[i]);
    }
    ASSERT_TRUE(offer.open(QIODevice::ReadOnly));
    EXPECT_EQ(offer.readAll(), QByteArray("uberoert"));
}

// Follows XmlMappe through three states of its folder: missing, existing but opened to others, and
// replaced by a link. It runs without the fixture and therefore sets and restores TMPDIR itself.
TEST(KalkuleXmlMappe, AFolderOfAnotherOrOpenToOthersIsRefused)
{
    QTemporaryDir rod;
    const QByteArray tidligere = qgetenv("TMPDIR");
    qputenv("TMPDIR", rod.path().toLocal8Bit());
    // The folder's name ends with the user's numeric id, so users who share a temporary folder get
    // one each. For user id 1000 it is Kalkuler-1000.
    const QString navn = rod.filePath(QStringLiteral("Kalkuler-%1").arg(getuid()));
    // Made closed to others.
    const QString mappe = TfrmKalkuleoversigt::XmlMappe();
    EXPECT_EQ(mappe, navn);
    EXPECT_EQ(QFileInfo(mappe).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    // Opened to others, or a link put in its place: refused.
    ASSERT_EQ(chmod(QFile::encodeName(mappe).constData(), 0755), 0);
    // The mode 0755 lets group and others read the folder. XmlMappe checks a folder that already
    // exists and throws; it does not quietly tighten the permissions and go on.
    EXPECT_THROW(TfrmKalkuleoversigt::XmlMappe(), Exception);
    // The folder is removed to free its name for the link, which then leads to a real directory
    // beside it.
    ASSERT_TRUE(QDir(mappe).removeRecursively());
    QDir(rod.path()).mkdir(QStringLiteral("andet"));
    ASSERT_TRUE(QFile::link(rod.filePath(QStringLiteral("andet")), navn));
    EXPECT_THROW(TfrmKalkuleoversigt::XmlMappe(), Exception);
    qputenv("TMPDIR", tidligere);
}

// Exports from the selection mode to a name typed without an extension. The file must get ".csv",
// be opened once, and hold exactly the bytes the server delivers for the same date.
TEST_F(FKalkuleoversigtTest, TheExportWritesTheServersBytesToTheChosenCsvAndOpensIt)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    Gaa(S->grid, QStringLiteral("navn"), Planteavl(S->grid));
    S->rbVisUdvalgte->click();
    Vent();
    QTemporaryDir mappe;
    // Records the files the program asks to have opened, so it must exist before the export
    // starts.
    const TFilFanger fanger;
    QString forslag;
    FVentedeDialoger << QStringLiteral("QFileDialog");
    I<QDialog>([&forslag, &mappe](QDialog *Dialog) {
        auto *d = qobject_cast<QFileDialog *>(Dialog);
        ASSERT_NE(d, nullptr);
        // The suggested name is read first, because VaelgFil replaces it in the dialog. The ASSERT
        // above ends just this function, so forslag stays empty if the dialog is of another type,
        // and the check after the export fails.
        forslag = d->selectedFiles().value(0);
        VaelgFil(d, mappe.filePath(QStringLiteral("oversigt")));
    });
    S->mniUdlaesExcel->trigger();
    Vent();
    EXPECT_TRUE(forslag.endsWith(QStringLiteral("kalkuledefinitioner.csv"))) << forslag.toStdString();
    const QString fil = mappe.filePath(QStringLiteral("oversigt.csv"));
    // The list is compared as a whole: exactly one file was opened, and it has the extension that
    // was not typed.
    ASSERT_EQ(fanger.Filer, QStringList{fil});
    QFile skrevet(fil);
    ASSERT_TRUE(skrevet.open(QIODevice::ReadOnly));
    // In the selection mode the report covers the date shown.
    auto param = std::make_shared<budget::TKommasepareretRapportSoegeParamState>();
    param->setGyldigFra(Aar() * 10000 + 101);
    QByteArray server;
    // The report is fetched again with the parameters the screen is expected to use. The start
    // date matters here: a report over all dates would have other content.
    Facade()->hentKommasepareretRapport(2, param, server);
    EXPECT_FALSE(server.isEmpty());
    EXPECT_EQ(skrevet.readAll(), server);
}

// A name typed without ".csv" that is an existing file's with it: the dialog asks before it is replaced, and
// No keeps the file and exports nothing.
TEST_F(FKalkuleoversigtTest, TheExportAsksBeforeItReplacesAFileOfTheTypedNameWithCsv)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    QTemporaryDir mappe;
    const QString fil = mappe.filePath(QStringLiteral("oversigt.csv"));
    {
        // The block closes the file before the export, so the old content is on disk when the
        // dialog looks for the name.
        QFile gammel(fil);
        ASSERT_TRUE(gammel.open(QIODevice::WriteOnly));
        gammel.write("gammel");
    }
    const TFilFanger fanger;
    // The question appears while the file dialog is still open, so two dialogs are nested. The
    // waiter for the inner one is declared out here to stay alive, and is armed from inside the
    // outer dialog's handler just before the name is accepted.
    TModalDialogVenter<QMessageBox> spoergsmaal;
    bool spurgt = false;
    FVentedeDialoger << QStringLiteral("QFileDialog") << QStringLiteral("QMessageBox");
    I<QDialog>([&](QDialog *Dialog) {
        auto *d = qobject_cast<QFileDialog *>(Dialog);
        ASSERT_NE(d, nullptr);
        spoergsmaal.Ved([&spurgt](QMessageBox *Boks) {
            spurgt = true;
            Boks->done(QMessageBox::No);
        });
        VaelgFil(d, mappe.filePath(QStringLiteral("oversigt")));
    });
    S->mniUdlaesExcel->trigger();
    Vent();
    EXPECT_TRUE(spurgt);
    // With No the export ends without a file to open, and the old content read below must be
    // untouched.
    EXPECT_TRUE(fanger.Filer.isEmpty());
    QFile gemt(fil);
    ASSERT_TRUE(gemt.open(QIODevice::ReadOnly));
    EXPECT_EQ(gemt.readAll(), QByteArray("gammel"));
}

// "Kopiér &alle systemkalkuler": only the target's period can be changed; No copies nothing and leaves
// "&Kopier" enabled; Yes copies and reports the count once.
TEST_F(FKalkuleoversigtTest, ThePeriodCopyChangesOnlyTheTargetsPeriodAndCopiesOnce)
{
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    Gaa(S->grid, QStringLiteral("navn"), Planteavl(S->grid));
    S->rbVisUdvalgte->click();
    Vent();
    S->UpdateControlStates();
    ASSERT_TRUE(S->mniKopierAlle->isEnabled());
    const qint64 foer = Count("SELECT count(*) FROM budget_kalkuledef");
    // The checks inside the handler run only if the dialog comes up. This flag makes the test fail
    // when it does not, instead of passing with nothing checked.
    bool vist = false;
    I<TfrmKalkuleKopi>([this, &vist, foer](TfrmKalkuleKopi *D) {
        vist = true;
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Kalkulekopi"));
        TQ27Grid *k = D->grKopiKalkule;
        ASSERT_EQ(Linier(k), 2);
        EXPECT_EQ(k->Row(), k->FixedRows() + 1) << "on the target";
        // The source row is closed in the four columns tried. In the target row the expected value
        // follows from the name: fraDato and tilDato end in "Dato" and can be edited,
        // fraProduktionsgren and kopiMetode can't.
        for (const char *egenskab : {"fraDato", "tilDato", "fraProduktionsgren", "kopiMetode"}) {
            const int kol = Kolonne(k, QString::fromLatin1(egenskab));
            EXPECT_FALSE(k->CanEditCell(kol, k->FixedRows())) << "source " << egenskab;
            EXPECT_EQ(k->CanEditCell(kol, k->FixedRows() + 1), QByteArray(egenskab).endsWith("Dato"))
                << "target " << egenskab;
        }
        // The copy is moved to the whole of next year, so its start date separates the new
        // definitions from their sources.
        Skriv(k, QStringLiteral("fraDato"), 1, QStringLiteral("0101%1").arg(Aar() + 1));
        Skriv(k, QStringLiteral("tilDato"), 1, QStringLiteral("3112%1").arg(Aar() + 1));
        FSvar = KOVMessageBox::IDNO;
        QTest::mouseClick(D->btnKopier, Qt::LeftButton);
        EXPECT_TRUE(D->Resultat());
        // After No the user can still correct the period and try again, so the button stays
        // enabled and nothing has been stored.
        EXPECT_TRUE(D->btnKopier->isEnabled());
        EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef"), foer);
        FSvar = KOVMessageBox::IDYES;
        QTest::mouseClick(D->btnKopier, Qt::LeftButton);
        EXPECT_TRUE(D->fmErrorPanel->HarFejlkode(TfrmKalkuleKopi::KalkulerKopieret))
            << PanelTekst(D->fmErrorPanel).toStdString();
        // Disabled after a completed copy, so a second click can't copy the same definitions
        // again.
        EXPECT_FALSE(D->btnKopier->isEnabled());
    });
    S->mniKopierAlle->trigger();
    EXPECT_TRUE(vist);
    EXPECT_EQ(FBeskeder.value(0), Fejltekst(TfrmKalkuleKopi::StartSpoergsmaal));
    // Adding 10101 instead of 101 moves the date one year on: for 2030, 20300000 + 10101 is
    // 20310101. Both of this year's definitions were copied, ticked or not.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM budget_kalkuledef WHERE periode_fra = %1")
                        .arg(Aar() * 10000 + 10101)
                        .toStdString()),
        2)
        << "every definition of the source's start date";
}

TEST_F(FKalkuleoversigtTest, OpensTheDefinitionAndItsSystemCalculation)
{
    // Names the dialogs this test opens on purpose, before the first of them appears.
    FVentedeDialoger << QStringLiteral("TfrmKalkuledefinition") << QStringLiteral("TfrmEnhedsKalkule");
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    Gaa(S->grid, QStringLiteral("navn"), Planteavl(S->grid));
    QString titel;
    {
        // The handler runs while trigger waits for the modal dialog, and must close it with done,
        // or trigger would not return. The block ends this waiter before the next dialog is
        // opened.
        TModalDialogVenter<TfrmKalkuledefinition> vent;
        vent.Ved([&titel](TfrmKalkuledefinition *D) {
            titel = D->windowTitle();
            D->done(1);
        });
        S->mniAabnKalkuledefinition->trigger();
    }
    EXPECT_TRUE(titel.startsWith(QStringLiteral("Kalkuledefinition"))) << titel.toStdString();

    QString kalkule;
    {
        TModalDialogVenter<TfrmEnhedsKalkule> vent;
        vent.Ved([&kalkule](TfrmEnhedsKalkule *D) {
            // Label and title are joined with "|" so that one comparison covers both.
            kalkule = D->lbEnhedsKalkule->text() + QLatin1Char('|') + D->windowTitle();
            D->done(1);
        });
        // The closed dialog had the focus. The main window is made active and the row focused
        // again, so that Ctrl+O has a receiver; the grid takes the key if no widget has the focus.
        QApplication::setActiveWindow(FHovedvindue.get());
        Gaa(S->grid, QStringLiteral("navn"), Planteavl(S->grid));
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : S->grid, Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(kalkule, QStringLiteral("Enhedskalkule - System|Systemkalkule  100 - 199  Planteavl"));
}

// The system calculation on its own: captions, stepping (which hides the details again), the read-only
// colours of "Vis Skrivebeskyttet", the comment kept on "L&uk" and the printout's titles.
class FEnhedsKalkuleSystemTest : public FKalkuleoversigtTest
{
protected:
    // This year's definition of that name.
    std::unique_ptr<TfrmEnhedsKalkule> AabnKalkule(const char *Navn)
    {
        // The dialog is created directly instead of through the overview, so the main menu is not
        // used. The period is set before the definition is opened, and the caller owns the
        // returned dialog.
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QStringLiteral("10001"));
        FSystem->SetopgaveValgFradato(Aar() * 10000 + 101);
        FSystem->SetopgaveValgTildato(Aar() * 10000 + 1231);
        std::unique_ptr<TfrmEnhedsKalkule> form(TfrmQ27Dialog::Create<TfrmEnhedsKalkule>());
        form->Aabn(Id(Navn));
        form->show();
        Vent();
        return form;
    }

    // Finds the id by name and start year, as "Planteavl" exists for two years. Dividing by 10000
    // removes month and day: 20300101 / 10000 is 2030. The result is empty when nothing matches.
    // The list belongs to the caller and is freed here, after the id has been copied out of it.
    QString Id(const char *Navn)
    {
        TKOVObjectList *alle = Facade()->listKalkuleDefinition();
        QString id;
        for (int i = 0; i < alle->Count(); ++i) {
            const auto *d = static_cast<TKalkuledefinitionStateCO *>(alle->Objects(i));
            if (d->navn() == QLatin1String(Navn) && d->periodeFra()->AsInteger() / 10000 == Aar())
                id = d->ObjectID();
        }
        FreeAndNilObjectList(alle);
        return id;
    }
};

// A message in its panel makes the window taller: it still lies whole on the screen.
TEST_F(FEnhedsKalkuleSystemTest, AMessageInItsPanelKeepsTheWindowOnTheScreen)
{
    std::unique_ptr<TfrmEnhedsKalkule> F = AabnKalkule("Svineproduktion");
    const QRect frit = F->screen()->availableGeometry();
    // Formats the frame as position and size for the failure messages, so that a window off the
    // screen can be seen from the test's output.
    const auto ramme = [&] {
        const QRect r = F->frameGeometry();
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    // The window's frame can settle a little after show, so its place is waited for. The test has
    // to start from a window lying wholly on the screen.
    ASSERT_TRUE(VentPaa([&] { return frit.contains(F->frameGeometry()); })) << ramme();
    // Showing the panel raises the minimum height. Comparing with the value from before the
    // message tells when the new layout is in effect; checking the frame earlier could pass on the
    // old size.
    const int mindst = F->minimumHeight();
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 0, QStringLiteral("En besked")));
    F->visFejlmeddelelse(besked.get(), nullptr);
    // The panel's place is laid out.
    ASSERT_TRUE(VentPaa([&] { return F->minimumHeight() > mindst; }));
    EXPECT_TRUE(VentPaa([&] { return frit.contains(F->frameGeometry()); }, 2000)) << ramme();
    EXPECT_EQ(PanelTekst(F->fmErrorPanel), QStringLiteral("En besked"));
}

// Opens the details, steps to the previous definition and expects them hidden again, with the
// button's text, the menu item's check mark and the grid's columns all in step.
TEST_F(FEnhedsKalkuleSystemTest, StepsThroughTheDefinitionsWithTheDetailsHiddenAfterEachMove)
{
    std::unique_ptr<TfrmEnhedsKalkule> F = AabnKalkule("Svineproduktion");
    ASSERT_NE(F->Kalkule(), nullptr);
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Systemkalkule  1 - 99  Svineproduktion"));
    EXPECT_EQ(F->lbNavigerInterval->text(), QStringLiteral("1 - 99"));
    TQ27Grid *g = F->grLinier;
    // The idle update without errors keeps the lines, the criteria and the comment in view.
    F->UpdateControlStates();
    for (QWidget *w : std::initializer_list<QWidget *>{g, F->grUdvalg, F->obmMemo})
        EXPECT_TRUE(w->isVisibleTo(F.get())) << w->objectName().toStdString();
    EXPECT_EQ(g->GetColumnByGridCol(0)->PropertyName, QStringLiteral("konto"));
    EXPECT_EQ(g->KolonneIndeks(QStringLiteral("maengde2")), -1) << "details hidden";

    F->btnDetaljerVis->click();
    EXPECT_EQ(F->btnDetaljerVis->text(), QStringLiteral("Skjul detaljer"));
    EXPECT_TRUE(F->mniDetaljer->isChecked());
    QStringList kolonner;
    // The order of the columns is checked too: the detail columns belong right after konto and
    // tekst, not at the end.
    for (int c = 0; c < 5; ++c)
        kolonner << g->GetColumnByGridCol(c)->PropertyName;
    EXPECT_EQ(kolonner.join(QLatin1Char(' ')), QStringLiteral("konto tekst maengde2 enhed2 pris2"));
    if (const QString sti = qEnvironmentVariable("Q27_SKAERMBILLEDE"); !sti.isEmpty())
        F->grab().save(sti);

    // The stand-in lists the definitions as stored: the pig definition after the two plant ones.
    ASSERT_TRUE(F->btnNavForrige->isEnabled());
    QTest::keyClick(F.get(), Qt::Key_F7);
    Vent();
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Systemkalkule  100 - 199  Planteavl"));
    EXPECT_EQ(F->btnDetaljerVis->text(), QStringLiteral("Vis detaljer"));
    EXPECT_FALSE(F->mniDetaljer->isChecked());
    EXPECT_EQ(g->KolonneIndeks(QStringLiteral("maengde2")), -1);
    // The first definition opened was the last in the list. After one step back there is a
    // following one, so "next" is enabled.
    EXPECT_TRUE(F->btnNavNaeste->isEnabled());
}

TEST_F(FEnhedsKalkuleSystemTest, AnUnknownDefinitionIsRefusedToTheOpenerAndLeavesOnlyStepBack)
{
    std::unique_ptr<TfrmEnhedsKalkule> F = AabnKalkule("Planteavl");
    // A definition must be open before the unknown id is tried, so that the refusal meets a dialog
    // already in use.
    ASSERT_FALSE(F->KalkuleId().isEmpty());
    // The refusal goes to the opener; the stepping is set all the same: an id the list lacks stands after
    // its end.
    EXPECT_THROW(F->Aabn(QStringLiteral("ukendt")), EKOVSaveException);
    EXPECT_TRUE(F->btnNavForrige->isEnabled());
    EXPECT_FALSE(F->btnNavNaeste->isEnabled());
}

TEST_F(FEnhedsKalkuleSystemTest, TheReadOnlyColoursFollowTheBoxAndTheCommentIsKeptOnAMoveAndOnClose)
{
    std::unique_ptr<TfrmEnhedsKalkule> F = AabnKalkule("Planteavl");
    ASSERT_NE(F->Kalkule(), nullptr);
    TQ27Grid *g = F->grLinier;
    ASSERT_GT(Linier(g), 0);
    // Collects the background colours of the data cells as a set. CellColors returns them through
    // its reference parameters, the same way for any cell, so the test can ask whether the marking
    // colour occurs without knowing which cells are write-protected.
    const auto farver = [g] {
        QSet<QRgb> s;
        for (int c = 0; c < g->ColCount(); ++c) {
            for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
                QColor baggrund;
                QColor tekst;
                QFont skrift;
                g->CellColors(c, r, g->GetColumnByGridCol(c), baggrund, tekst, skrift);
                s.insert(baggrund.rgb());
            }
        }
        return s;
    };
    ASSERT_TRUE(F->cbKalkuledef->isChecked());
    EXPECT_TRUE(farver().contains(QColor(0xB2, 0xB4, 0xBF).rgb())) << "write-protected cells marked while checked";
    // The count of calls from before the click lets the check below require exactly one new
    // reading from the server, neither none nor several.
    const qint64 kald = FServer->Log().count(QStringLiteral("listEnhedsKalkuleMedKriterier"));
    F->cbKalkuledef->click();
    Vent();
    EXPECT_EQ(FServer->Log().count(QStringLiteral("listEnhedsKalkuleMedKriterier")), kald + 1) << "read again";
    EXPECT_FALSE(farver().contains(QColor(0xB2, 0xB4, 0xBF).rgb()));

    // A comment typed goes with a move to the previous definition, and one typed after it on "L&uk".
    F->obmMemo->setFocus();
    QTest::keyClicks(F->obmMemo, QStringLiteral("Ny note"));
    QTest::keyClick(F.get(), Qt::Key_F7);
    Vent();
    // The comment is compared as a whole, so the row must hold the typed text and nothing else. It
    // was saved by the move, without any save command.
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef WHERE kommentar = 'Ny note'"), 1);
    F->obmMemo->setFocus();
    QTest::keyClicks(F->obmMemo, QStringLiteral("Sidste aar"));
    // Read again with the box: the typed comment stays.
    F->cbKalkuledef->click();
    Vent();
    // Reading the lines again brings the stored definition back from the server. The typed comment
    // is not stored yet and must not be replaced by the old one.
    EXPECT_EQ(F->obmMemo->toPlainText(), QStringLiteral("Sidste aar"));
    // Closing saves the comment still waiting in the box. The window must be hidden as well, which
    // shows that the save did not stop the closing.
    F->pbLuk->click();
    EXPECT_FALSE(F->isVisible());
    EXPECT_EQ(Count("SELECT count(*) FROM budget_kalkuledef WHERE kommentar = 'Sidste aar'"), 1);
}

// Builds the printout from objects made in the test and reads its texts directly, without server,
// window or printer.
TEST(UdskrivBudgetsystemkalkuleTest, TheFirstTitleNamesABranchIntervalOnceForASingleBranch)
{
    const struct
    {
        // An interval is printed as "100-199" and a single branch as "120". The third case has a
        // negative Til and must give the same title as 120 to 120. Without details the branch
        // numbers are left out and the name stands alone.
        int Fra;
        int Til;
        bool Detaljer;
        const char *Titel;
    } tilfaelde[] = {
        {100, 199, true, "100-199 Planteavl"},
        {120, 120, true, "120 Planteavl"},
        {120, int(0x80000001), true, "120 Planteavl"},
        {100, 199, false, "Planteavl"},
    };
    for (const auto &t : tilfaelde) {
        auto *kalkule = CreateNew<TEnhedsKalkuleStateCO>();
        kalkule->Setnavn(QStringLiteral("Planteavl"));
        kalkule->SetprodgrenFra(t.Fra);
        kalkule->SetprodgrenTil(t.Til);
        TKOVObjectList hoveder;
        hoveder.Add(kalkule);
        TKOVObjectList linier;
        TUdskrivBudgetsystemkalkule udskrift(&hoveder, {&linier}, t.Detaljer, nullptr);
        QStringList tekster;
        // A page holds objects of several kinds, so the cast picks out the texts. They keep the
        // page's order, which is why the titles are found at positions 0, 1 and 2.
        for (const auto &element : udskrift.Rapport().Page(0).Objects())
            if (const auto *tekst = dynamic_cast<const TReportText *>(element.get()))
                tekster << tekst->Text;
        // value gives an empty string for a position that does not exist, so a printout with too
        // few texts fails the comparison instead of reading past the list.
        EXPECT_EQ(tekster.value(0), QString::fromUtf8(t.Titel));
        EXPECT_EQ(tekster.value(1), QStringLiteral("Enhedskalkule - System"));
        EXPECT_TRUE(tekster.value(2).startsWith(QStringLiteral("Gyldighedsperiode ")))
            << tekster.value(2).toStdString();
        EXPECT_FALSE(tekster.join(QLatin1Char('|')).contains(QStringLiteral("Budgetperiode"))) << "no column given";
        // The definition is taken out of the list before it is freed, so the list does not hold a
        // pointer to a freed object when it is destroyed.
        hoveder.Clear();
        TKOVForretningsKlasse::Free(kalkule);
    }
}

// "Konto&interval..." of "Kalkuledefinition": the line's intervals in account order; one added there is
// saved when its row is left.
TEST_F(FKalkuleoversigtTest, TheDefinitionsAccountIntervalsAreListedInAccountOrderAndAddedTo)
{
    FVentedeDialoger << QStringLiteral("TfrmKalkuledefinition") << QStringLiteral("TfrmKalkuleKontoInterval");
    TfrmKalkuleoversigt *S = Aabn();
    ASSERT_NE(S, nullptr);
    Gaa(S->grid, QStringLiteral("navn"), Planteavl(S->grid));
    QStringList konti;
    bool aendret = false;
    // The interval dialog opens from inside the definition's handler, so both waiters are declared
    // out here and armed before the menu item starts the chain.
    TModalDialogVenter<TfrmKalkuleKontoInterval> interval;
    interval.Ved([&konti, &aendret](TfrmKalkuleKontoInterval *D) {
        TQ27Grid *i = D->grKontoInterval;
        for (int r = 0; r < Linier(i); ++r)
            konti << D->grKontoInterval->Cells(0, i->FixedRows() + r);
        // Data rows count from 0, so Linier(i) is the row after the last one, and typing there
        // adds an interval. The count has then grown, and the next call uses Linier(i) - 1 to
        // reach the same row: with two intervals, both calls write to row 2. The lower limit 0
        // covers an empty grid.
        Skriv(i, QStringLiteral("kontoNummerFra"), Linier(i), QStringLiteral("205000"));
        Skriv(i, QStringLiteral("kontoNummerTil"), Linier(i) - 1 < 0 ? 0 : Linier(i) - 1, QStringLiteral("205099"));
        EXPECT_TRUE(i->UpdateCurrentRow());
        Vent();
        EXPECT_FALSE(D->fmErrorPanel->HarLinier()) << PanelTekst(D->fmErrorPanel).toStdString();
        // Read before the button closes the dialog, and after the row is saved, since it is the
        // saving that counts as a change.
        aendret = D->Aendret();
        D->btnOK->click();
    });
    TModalDialogVenter<TfrmKalkuledefinition> definition;
    definition.Ved([](TfrmKalkuledefinition *D) {
        // Line 20 takes its seed corn from two intervals.
        D->grid->setFocus();
        // FixedRows() + 1 is the second data line. The line must be current before the interval
        // command runs, as the intervals belong to one line.
        D->grid->FocusCell(D->grid->FixedCols(), D->grid->FixedRows() + 1, true);
        QCoreApplication::processEvents();
        D->mniKontointerval->trigger();
        D->done(1);
    });
    S->mniAabnKalkuledefinition->trigger();
    // Checked after both dialogs have closed, with the intervals collected before the new one was
    // typed. A missing dialog would leave the list empty and stop the test here.
    ASSERT_EQ(konti.size(), 2);
    // The accounts are compared as text, which agrees with their numeric order as long as they
    // have equally many digits.
    EXPECT_LT(konti.at(0), konti.at(1));
    EXPECT_TRUE(aendret);
    EXPECT_EQ(
        Count("SELECT count(*) FROM budget_kalkuledef_interval WHERE konto_fra = 205000 AND konto_til = 205099"), 1);
}

} // namespace FKalkuleoversigtTest
} // namespace StandinTest
