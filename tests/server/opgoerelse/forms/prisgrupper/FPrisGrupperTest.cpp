// The dialogs "Prisgrupper" and "Kontering af prisgrupper" against the stand-in: DEMO on Østergård (10001)
// edits a rate at property level and sees it green; the national administrator LANDSADM stops a group and
// a posting rule at national level; LANDMAND may not edit at national level; a yes/no code of "x" and a stop
// range that runs backwards are refused with nothing changed; start values fill in rates; the rules are paged
// and found by account.

#include <algorithm>
#include <functional>
#include <memory>
#include <typeinfo>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/prisgrupper/FKonteringPrisGrupper.h"
#include "modules/opgoerelse/forms/prisgrupper/FPrisGrupper.h"
#include "modules/opgoerelse/forms/prisgrupper/FStopSletKontering.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeFormler.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGruppeStartVaerdier.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGrupperSelectionController.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FPrisGrupperTest {

// Polls a condition while the event loop runs, so timers and results from a fetch can arrive in
// the meantime. The condition is tried before the clock, so one that already holds succeeds at
// once; after Ms milliseconds the answer is false. A plain sleep would block the very events being
// waited for.
bool Vent(const std::function<bool()> &Klar, int Ms = 10000)
{
    QElapsedTimer ur;
    ur.start();
    while (!Klar()) {
        if (ur.elapsed() > Ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Looks the column up by its property name, so the tests do not depend on the order of the
// columns.
int Kolonne(TQ27Grid *Grid, const char *Egenskab)
{
    int kolonne = -1;
    Grid->FindColumnByProperty(QLatin1String(Egenskab), false, kolonne);
    return kolonne;
}

// Puts the cursor on the cell of the line at Index, as the user's arrows do; the editor, or null when the
// cell may not be edited.
QWidget *GaaTilCelle(TQ27Grid *Grid, int Index, const char *Egenskab)
{
    Grid->setFocus();
    Grid->FocusCell(Kolonne(Grid, Egenskab), Grid->FixedRows() + Index, true);
    QWidget *felt = Grid->Editor();
    return felt && felt->isVisible() ? felt : nullptr;
}

// Types Tekst over the cell and leaves the row; answers whether the row was stored.
bool Skriv(TQ27Grid *Grid, int Index, const char *Egenskab, const QString &Tekst)
{
    QWidget *felt = GaaTilCelle(Grid, Index, Egenskab);
    // Without an editor nothing is typed, and the answer is the same false as for a refused row. A
    // test that expects a refusal must therefore also check the error code or the row's contents.
    if (!felt)
        return false;
    // Selects what is in the cell, so that the typed text replaces it.
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, Tekst);
    // The cell goes first: it carries the editor's text into the row, and the row update then
    // tries to store the row. A refused row keeps the typed value for that reason.
    Grid->UpdateCurrentCell();
    return Grid->UpdateCurrentRow();
}

// Asks the grid for the colours of the cell as it would paint it. The text colour starts as black,
// which is what comes back when the grid sets no other.
QColor Tekstfarve(TQ27Grid *Grid, int Index, const char *Egenskab)
{
    const int kolonne = Kolonne(Grid, Egenskab);
    QColor baggrund = Qt::white;
    QColor tekst = Qt::black;
    QFont font;
    Grid->CellColors(kolonne, Grid->FixedRows() + Index, Grid->GetColumnByGridCol(kolonne), baggrund, tekst, font);
    return tekst;
}

class FPrisGrupperTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterOpsaetningClasses();
        RegisterPrisgruppeClasses();
        RegisterOpgoerelseModule();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        // The second number is month and day: 1231 is 31 December and 101 is 1 January. This must
        // be set before Som, which uses it as the end of the chosen period, and Stoppet later
        // looks for the same date.
        FSlut = DemoDato(0, 1231);
        // FSvar is read when the question comes, not when the hook is set, so a test may change
        // the answer between two questions.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        // The hook holds a pointer to this test object and must be gone before the object is; a
        // later message box would otherwise call into a destroyed test.
        SetMessageBoxHook({});
        StandinTest::TearDown();
    }

    // Logs on as Bruger of type Type in district 4, on Østergård when Ejendom.
    void Som(const char *Bruger, const char *Kode, int Type, bool Ejendom)
    {
        LogOn(QLatin1String(Bruger), QLatin1String(Kode));
        FSystem->SetLoggetPaa(true);
        // Set after the logon, so the type given here is the one that counts when the dialogs
        // decide what may be edited.
        FSystem->SetaktuelBrugertype(Type);
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(FSlut);
        // Without a member the property level is not on offer: the price-group dialog then has its
        // button disabled.
        if (Ejendom) {
            FSystem->OpenMember(4, 10001, false);
            ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
        }
    }

    // The price-group dialog, shown, with its first page read.
    std::unique_ptr<TfrmPrisGrupper> AabnPrisgrupper()
    {
        std::unique_ptr<TfrmPrisGrupper> dialog(TfrmQ27Dialog::Create<TfrmPrisGrupper>(nullptr));
        dialog->show();
        TQ27Grid *grid = dialog->grPrisgrupper;
        // An EXPECT and not an ASSERT, as an ASSERT cannot be used in a function that returns a
        // value. The dialog is returned even if the wait runs out, and the test goes on from
        // there.
        EXPECT_TRUE(Vent([&] { return !dialog->Hentning()->henter() && grid->GetObjectList()->Count() > 0; }))
            << "the first page is read";
        return dialog;
    }

    // Shows Niveau (0 national) and waits for its page.
    static void VisNiveau(TfrmPrisGrupper *Dialog, TQ27RadioButton *Knap)
    {
        // The list is read again for the new level, so indexes and object pointers taken before
        // the click must be fetched anew.
        Knap->click();
        EXPECT_TRUE(
            Vent([&] { return !Dialog->Hentning()->henter() && Dialog->grPrisgrupper->GetObjectList()->Count() > 0; }));
    }

    // Searches the lines that have been read so far, so -1 means not read yet just as well as not
    // found. The go-to tests rely on this to show that 1200 lies beyond the first page.
    static int Index(TQ27Grid *Grid, int Prisgruppe)
    {
        const TKOVObjectList *liste = Grid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            if (static_cast<const TPrisgruppeStateCO *>(liste->Objects(i))->prisgruppeNummer() == Prisgruppe)
                return i;
        }
        return -1;
    }

    static TPrisgruppeStateCO *Gruppe(TQ27Grid *Grid, int Index)
    {
        // The index goes unchecked into the list, so it must come from Index with -1 ruled out
        // first. After a save the tests look up both index and object again, since the grid may
        // then hold another object for the group.
        return static_cast<TPrisgruppeStateCO *>(Grid->GetObjectList()->Objects(Index));
    }

    qint64 EjendomsRaekker(int Prisgruppe) const
    {
        // art 'P' is a price group's row. The condition on 5001 limits the count to Østergård's
        // own versions and leaves the national row of the same group out.
        return Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'P' AND system_nummer = 5001 AND noegle = "
            + std::to_string(Prisgruppe));
    }

    qint64 Stoppet(char Art, qint64 Noegle) const
    {
        // A stopped row is a national one, district -1, whose end date is the last day of the
        // period. The key is the group number for art 'P'; for a posting rule, art 'K', it is the
        // number that LavNoegle makes of account and formula.
        return Count(std::string("SELECT count(*) FROM prisgruppe_raekke WHERE art = '") + Art
            + "' AND kreds_nr = -1 AND noegle = " + std::to_string(Noegle)
            + " AND til_dato = " + std::to_string(FSlut));
    }

    int FSlut = 0;
    QStringList FSpurgt;
    // Yes by default, so a test that does not set an answer lets the action go through.
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FPrisGrupperTest, BothDialogsAreRegisteredByClassName)
{
    // The main form finds its dialogs by these strings, so renaming a class without its
    // registration would be caught here.
    for (const char *navn : {"TfrmPrisGrupper", "TfrmKonteringPrisGrupper"})
        EXPECT_FALSE(TfrmMainForm::FindModulKlasse(QLatin1String(navn)).IsNull()) << navn;
}

TEST_F(FPrisGrupperTest, KursoversigtOpensTheQuotesOfTheSecurities)
{
    Som("DEMO", "demo", 10, true);
    const auto dialog = AabnPrisgrupper();
    QString aabnet;
    QTimer lukker;
    // The menu item does not return while the dialog it opens is modal, so the closing has to come
    // from a timer that runs inside that dialog's event loop. It ticks every 20 ms until a modal
    // window other than the price-group dialog itself is active, notes the title and closes it.
    QObject::connect(&lukker, &QTimer::timeout, [&] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (modal && modal != dialog.get()) {
            aabnet = modal->windowTitle();
            modal->reject();
        }
    });
    lukker.start(20);
    dialog->mniKursoversigt->trigger();
    EXPECT_EQ(aabnet, QStringLiteral("Kursoversigt"));
}

TEST_F(FPrisGrupperTest, PropertyLevelRateIsSavedAndShownGreen)
{
    Som("DEMO", "demo", 10, true);
    const auto dialog = AabnPrisgrupper();
    TQ27Grid *grid = dialog->grPrisgrupper;
    ASSERT_TRUE(dialog->rbEjendom->isChecked()) << "a current member opens the property level";
    // Two groups that differ in origin: 100 already has a rate of Østergård's own, and 30 has the
    // national one. The colour is checked on both before the edit, so that the green on 30
    // afterwards can be put down to the edit.
    const int i30 = Index(grid, 30);
    const int i100 = Index(grid, 100);
    ASSERT_GE(i30, 0);
    ASSERT_GE(i100, 0);
    EXPECT_EQ(Tekstfarve(grid, i100, "sats1"), TfmNiveauRamme::SatPaaNiveauFarve) << "Østergård's own rate of 100";
    EXPECT_NE(Tekstfarve(grid, i30, "sats1"), TfmNiveauRamme::SatPaaNiveauFarve) << "a national rate";

    // Typed with a decimal comma, as the user does; the value is read back below as 33.5.
    ASSERT_TRUE(Skriv(grid, i30, "sats1", QStringLiteral("33,5")));
    EXPECT_EQ(EjendomsRaekker(30), 1) << "the property's own version is stored";
    // Looked up again, as the save may have changed the list.
    const int ny = Index(grid, 30);
    ASSERT_GE(ny, 0);
    EXPECT_DOUBLE_EQ(Gruppe(grid, ny)->sats1(), 33.5);
    // The level has gone from national to 'E', the property, for this one value. That is what
    // colours sats1 and leaves sats2 of the same row alone.
    EXPECT_EQ(Gruppe(grid, ny)->sats1Niv(), QLatin1Char('E'));
    EXPECT_EQ(Tekstfarve(grid, ny, "sats1"), TfmNiveauRamme::SatPaaNiveauFarve);
    EXPECT_NE(Tekstfarve(grid, ny, "sats2"), TfmNiveauRamme::SatPaaNiveauFarve) << "only the value set here";
    EXPECT_FALSE(dialog->errPanel->HarFejl());
}

// The stand-in stores the group and leaves the call unanswered.
class FPrisGrupperTabtSvarTest : public FPrisGrupperTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FPrisGrupperTest::ServerArgs() << QStringLiteral("--drop-answers") << QStringLiteral("savePrisgruppe:1");
    }
};

// A group is keyed by its number, level and date, so its save goes once more after the reconnect: one row, and the
// grid shows the group as the server holds it, without a message.
TEST_F(FPrisGrupperTabtSvarTest, ALostSaveGoesOnceMoreAndTheGridShowsTheStoredGroup)
{
    Som("DEMO", "demo", 10, true);
    SystemKlasse()->SetReconnectHandler([this](TSystemKlasse *System) {
        // The facades belong to the lost connection and are cleared before the new logon, so that
        // the next call fetches fresh ones. The true tells the system that it is connected again
        // and may repeat the call.
        System->ClearFacades();
        LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
        return true;
    });
    const auto dialog = AabnPrisgrupper();
    TQ27Grid *grid = dialog->grPrisgrupper;
    const int i30 = Index(grid, 30);
    ASSERT_GE(i30, 0);
    ASSERT_TRUE(Skriv(grid, i30, "sats1", QStringLiteral("77")));
    EXPECT_EQ(EjendomsRaekker(30), 1);
    // The first call, which was stored but not answered, and one repeat. That the count in the
    // table is still 1 shows that the repeat hit the same row.
    EXPECT_EQ(FServer->Log().count(QStringLiteral("savePrisgruppe")), 2) << "sent again once";
    const int ny = Index(grid, 30);
    ASSERT_GE(ny, 0);
    // The row in the grid must be the stored group with its real identity. Left as new, a further
    // edit would be taken for another new group.
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(Gruppe(grid, ny)));
    EXPECT_DOUBLE_EQ(Gruppe(grid, ny)->sats1(), 77);
    EXPECT_EQ(Gruppe(grid, ny)->sats1Niv(), QLatin1Char('E'));
    EXPECT_EQ(Tekstfarve(grid, ny, "sats1"), TfmNiveauRamme::SatPaaNiveauFarve);
    EXPECT_FALSE(dialog->errPanel->HarLinier());
}

// The number, state and text of a group stay in view; Ctrl+PgDn and Ctrl+PgUp page a long error list from the
// grid, two pages a key, and leave a short one alone.
TEST_F(FPrisGrupperTest, TheFixedColumnsAndTheErrorListPagedFromTheGrid)
{
    Som("DEMO", "demo", 10, true);
    const auto dialog = AabnPrisgrupper();
    TQ27Grid *grid = dialog->grPrisgrupper;
    EXPECT_EQ(grid->FixedCols(), 3);
    // Column 2 is the third and last of the fixed ones, so the text is the outermost column that
    // stays in view.
    EXPECT_EQ(grid->GetColumnByGridCol(2)->PropertyName, QStringLiteral("prisgruppeTekst"));

    QTreeWidget *liste = dialog->errPanel->listFejl;
    // Refills the panel from empty and puts the cursor on the first line, so each paging starts at
    // row 0 whatever the previous one left behind.
    const auto fyld = [&](int Antal) {
        dialog->errPanel->RydFejl();
        for (int i = 0; i < Antal; ++i) {
            const std::unique_ptr<TKOVError> fejl(
                TKOVError::CreateCode(QString(), 0, QStringLiteral("Linie %1").arg(i)));
            dialog->errPanel->VisFejl(fejl.get(), 0, false);
        }
        dialog->errPanel->VisPanel();
        QApplication::processEvents();
        liste->setCurrentItem(liste->topLevelItem(0));
    };
    // Without an active window there may be no focus widget, and tryk sends its keys to the focus
    // widget.
    QApplication::setActiveWindow(dialog.get());
    grid->setFocus();
    QApplication::processEvents();
    const auto tryk = [](Qt::Key Tast) {
        // The key goes to whatever has focus, the grid or a part of it, and not to the error list;
        // the dialog has to pass it on.
        QTest::keyClick(QApplication::focusWidget(), Tast, Qt::ControlModifier);
        QApplication::processEvents();
    };
    fyld(60);
    ASSERT_EQ(dialog->errPanel->LinjeAntal(), 60);
    tryk(Qt::Key_PageDown);
    const int nede = liste->currentIndex().row();
    // More than one row down from row 0, so the key paged and did not just step to the next line.
    EXPECT_GT(nede, 1) << "paged down";
    tryk(Qt::Key_PageUp);
    EXPECT_LT(liste->currentIndex().row(), nede);

    fyld(3);
    const int foer = liste->currentIndex().row();
    tryk(Qt::Key_PageDown);
    // With three lines the cursor starts at row 0 and has to stay there.
    EXPECT_LE(liste->currentIndex().row(), foer) << "three lines are not paged: the key is the grid's";
}

TEST_F(FPrisGrupperTest, YesNoCodeOtherThanJOrNIsRefusedAndKeptInTheRow)
{
    Som("DEMO", "demo", 10, true);
    const auto dialog = AabnPrisgrupper();
    TQ27Grid *grid = dialog->grPrisgrupper;
    const int i30 = Index(grid, 30);
    ASSERT_GE(i30, 0);
    // Skriv answers false for a cell without an editor too; the error code and the 'X' left in the
    // row show that it was the code that was refused.
    EXPECT_FALSE(Skriv(grid, i30, "janejKode", QStringLiteral("x")));
    EXPECT_TRUE(dialog->errPanel->HarFejlkode(1125008));
    EXPECT_TRUE(dialog->errPanel->LinjeTekst(0).contains(QStringLiteral("J, N eller blank"))) << "a clear text";
    EXPECT_EQ(Gruppe(grid, i30)->janejKode(), QLatin1Char('X')) << "the typed code stays for the user to mend";
    EXPECT_EQ(EjendomsRaekker(30), 0) << "nothing is stored";
}

// A row that holds its refusal stops the list's re-read with the refusal shown, as its first refusal did: the code
// "x" refused in group 30, then "Gå til prisgruppe" 1200, beyond the rows read: the rows are not read again, the row
// keeps what was typed and the panel says why.
TEST_F(FPrisGrupperTest, ARowThatHoldsItsRefusalStopsAGoToBeyondTheRowsReadWithTheRefusalShown)
{
    Som("DEMO", "demo", 10, true);
    const auto dialog = AabnPrisgrupper();
    TQ27Grid *grid = dialog->grPrisgrupper;
    const int i30 = Index(grid, 30);
    ASSERT_GE(i30, 0);
    ASSERT_LT(Index(grid, 1200), 0) << "not on the first page";
    ASSERT_FALSE(Skriv(grid, i30, "janejKode", QStringLiteral("x")));
    ASSERT_TRUE(dialog->errPanel->HarFejlkode(1125008));
    dialog->edGaaTilPrisgruppe->setFocus();
    QTest::keyClicks(dialog->edGaaTilPrisgruppe, QStringLiteral("1200"));
    QTest::keyClick(dialog->edGaaTilPrisgruppe, Qt::Key_Return);
    EXPECT_TRUE(Vent([&] { return !dialog->Hentning()->henter(); }));
    EXPECT_TRUE(dialog->errPanel->HarFejlkode(1125008)) << "the go-to stopped without a word";
    // An unchanged index shows that the list was left alone. It is an ASSERT because the next line
    // uses the same index to get at the row.
    ASSERT_EQ(Index(grid, 30), i30) << "the rows were read again";
    EXPECT_EQ(Gruppe(grid, i30)->janejKode(), QLatin1Char('X')) << "the row lost what was typed";
    EXPECT_EQ(EjendomsRaekker(30), 0) << "something was stored";
}

TEST_F(FPrisGrupperTest, GoToANumberBeyondTheFirstPageWithEnter)
{
    Som("DEMO", "demo", 10, true);
    const auto dialog = AabnPrisgrupper();
    ASSERT_LT(Index(dialog->grPrisgrupper, 1200), 0) << "not on the first page";
    dialog->edGaaTilPrisgruppe->setFocus();
    QTest::keyClicks(dialog->edGaaTilPrisgruppe, QStringLiteral("1200"));
    QTest::keyClick(dialog->edGaaTilPrisgruppe, Qt::Key_Return);
    // Waits for the group itself and not just for the end of the fetch, as the cursor may still
    // stand on another group when the rows have arrived.
    EXPECT_TRUE(Vent([&] {
        return !dialog->Hentning()->henter() && dialog->AktuelPrisgruppe()
            && dialog->AktuelPrisgruppe()->prisgruppeNummer() == 1200;
    }));
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the field does not close the dialog";
}

TEST_F(FPrisGrupperTest, VersionOfAnotherLevelIsNotDeletedAndNotAskedFor)
{
    Som("DEMO", "demo", 10, true);
    const auto dialog = AabnPrisgrupper();
    TQ27Grid *grid = dialog->grPrisgrupper;
    const int i30 = Index(grid, 30);
    ASSERT_GE(i30, 0);
    // The dialog is at property level while the version shown for group 30 is the national one.
    // That difference is what the deletion has to refuse.
    ASSERT_EQ(Gruppe(grid, i30)->prisgruppeNiv(), QLatin1Char('L'));
    GaaTilCelle(grid, i30, "aktiv");
    // Brings the menu items up to date with the row the cursor is now on, so the check below does
    // not read the state of an earlier row.
    dialog->UpdateControlStates();
    // The menu item is enabled even so; the refusal comes when it is chosen, and before the user
    // is asked to confirm.
    ASSERT_TRUE(dialog->mniSletVersion->isEnabled());
    dialog->mniSletVersion->trigger();
    EXPECT_TRUE(dialog->errPanel->HarFejlkode(TfrmPrisGrupper::FejlAndetNiveau));
    EXPECT_TRUE(FSpurgt.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'P' AND noegle = 30"), 1);
}

TEST_F(FPrisGrupperTest, NationalAdministratorStopsAGroupOnlyWhenHeSaysYes)
{
    // The order matters, because both cases use the same group in the same dialog: no comes first
    // and leaves group 50 running, so the yes after it still has something to stop.
    const struct
    {
        int Svar;
        qint64 Stoppet;
    } tilfaelde[] = {{KOVMessageBox::IDNO, 0}, {KOVMessageBox::IDYES, 1}};
    Som("LANDSADM", "landsadm", 12, false);
    const auto dialog = AabnPrisgrupper();
    ASSERT_FALSE(dialog->rbEjendom->isEnabled()) << "no current member";
    VisNiveau(dialog.get(), dialog->rbLand);
    TQ27Grid *grid = dialog->grPrisgrupper;
    const int i50 = Index(grid, 50);
    ASSERT_GE(i50, 0);
    for (const auto &t : tilfaelde) {
        // Emptied for each case, so that the size of 1 below counts this case's question and not
        // the one before.
        FSpurgt.clear();
        FSvar = t.Svar;
        GaaTilCelle(grid, i50, "aktiv");
        dialog->UpdateControlStates();
        ASSERT_TRUE(dialog->mniStopPrisgruppe->isEnabled());
        dialog->mniStopPrisgruppe->trigger();
        ASSERT_EQ(FSpurgt.size(), 1);
        // The date is that of FSlut. The text stops before the year, which the demo dates decide.
        EXPECT_TRUE(FSpurgt.front().startsWith(QString::fromUtf8("Bekræft|Vil du stoppe prisgruppe 50 pr. 31-12-")))
            << FSpurgt.front().toStdString();
        EXPECT_EQ(Stoppet('P', 50), t.Stoppet) << "answer " << t.Svar;
        EXPECT_FALSE(dialog->errPanel->HarFejl());
    }
}

TEST_F(FPrisGrupperTest, ConsultantOfTypeThirtyMayNotEditNationalGroups)
{
    Som("LANDMAND", "landmand", 30, true);
    const auto dialog = AabnPrisgrupper();
    VisNiveau(dialog.get(), dialog->rbLand);
    TQ27Grid *grid = dialog->grPrisgrupper;
    const int i30 = Index(grid, 30);
    ASSERT_GE(i30, 0);
    EXPECT_EQ(GaaTilCelle(grid, i30, "sats1"), nullptr) << "the cell opens no editor";
    EXPECT_FALSE(dialog->MaaRedigere(Gruppe(grid, i30), QStringLiteral("sats1")));
    dialog->UpdateControlStates();
    EXPECT_FALSE(dialog->mniStopPrisgruppe->isEnabled());
    EXPECT_FALSE(dialog->mniSletPrisgruppe->isEnabled());

    // The server refuses him as well.
    TPrisgruppeStateCO *gruppe = Gruppe(grid, i30);
    // The value is set directly on the object and sent through the facade, past the dialog that
    // would not open the cell. The refusal must then come from the server.
    gruppe->Setsats1(99);
    TKOVDate dato;
    dato.SetAsInteger(FSlut);
    EXPECT_THROW(FSystem->prisgruppeFacade()->savePrisgruppe(-1, gruppe, -1, &dato), EKOVSaveException);
    // Looks for the 99 inside the stored members of group 30 at whatever level, so a row written
    // in the wrong place would be found too.
    EXPECT_EQ(Count("SELECT count(*) FROM prisgruppe_raekke WHERE art = 'P' AND noegle = 30 "
                    "AND json_extract(medlemmer, '$.sats1') = 99"),
        0);
}

TEST_F(FPrisGrupperTest, RateStartValuesFillTheStartGroup)
{
    // Group 40 has 6 units; group 50 none set.
    const struct
    {
        int Gruppe;
        bool GangMedAntal;
        bool SaetSats2;
        double Sats2;
        bool Aendret;
    } tilfaelde[] = {
        {40, false, true, 2.5, true},
        {40, true, true, 15.0, true},
        {40, false, false, 4.0, false},
        {50, true, true, 0.0, true},
    };
    Som("DEMO", "demo", 10, true);
    for (const auto &t : tilfaelde) {
        // Declared before the dialog and so destroyed after it; the dialog is given its address
        // and not a copy.
        TPrisGruppeStartVaerdiSats start;
        start.prisgruppe = t.Gruppe;
        start.vaerdi = 2.5;
        start.gangMedAntal = t.GangMedAntal;
        start.saetSats2 = t.SaetSats2;
        std::unique_ptr<TfrmPrisGrupper> dialog(TfrmQ27Dialog::Create<TfrmPrisGrupper>(nullptr));
        // Given before show(), so the dialog knows its start group when it begins to read.
        dialog->Initialiser(&start, nullptr);
        dialog->show();
        TQ27Grid *grid = dialog->grPrisgrupper;
        ASSERT_TRUE(Vent([&] { return !dialog->Hentning()->henter() && dialog->AktuelPrisgruppe(); }));
        // One more pass after the group has become current, so that work still queued can put the
        // value into the row before it is read.
        QApplication::processEvents();
        const TPrisgruppeStateCO *gruppe = dialog->AktuelPrisgruppe();
        ASSERT_EQ(gruppe->prisgruppeNummer(), t.Gruppe);
        if (t.Aendret) {
            EXPECT_DOUBLE_EQ(gruppe->sats2(), t.Sats2) << t.Gruppe << " " << t.GangMedAntal;
        }
        EXPECT_EQ(grid->IsRowModified(), t.Aendret);
        // Drops the change before the dialog is destroyed. Nothing is stored, so the three cases
        // on group 40 all start from the same rates.
        grid->ClearRowModified();
    }
}

// ---------------------------------------------------------------------------------------------------

class FKonteringPrisGrupperTest : public FPrisGrupperTest
{
protected:
    std::unique_ptr<TfrmKonteringPrisGrupper> AabnKontering()
    {
        std::unique_ptr<TfrmKonteringPrisGrupper> dialog(TfrmQ27Dialog::Create<TfrmKonteringPrisGrupper>(nullptr));
        dialog->show();
        // The tests type into fields and move the focus, which takes an active window.
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(Vent([&] {
            return !dialog->Sider()->henter() && dialog->grKonteringPrisgrupper->GetObjectList()->Count() > 0;
        })) << "the first page is read";
        return dialog;
    }

    static const TKonteringStateCO *Kontering(TQ27Grid *Grid, int Index)
    {
        // No check of the index; the callers keep within Count().
        return static_cast<const TKonteringStateCO *>(Grid->GetObjectList()->Objects(Index));
    }
};

TEST_F(FKonteringPrisGrupperTest, PagesThroughTheRulesAndFindsAnAccount)
{
    Som("DEMO", "demo", 10, true);
    auto dialog = AabnKontering();
    TQ27Grid *grid = dialog->grKonteringPrisgrupper;
    // Down the list a page at a time, to its last rule.
    ASSERT_TRUE(Vent([&] {
        // The condition also does the moving: each time it is tried with no fetch under way, the
        // cursor goes down one page, or to the last rule read when that is nearer. Reaching the
        // end of what is read brings the next page, and the wait ends when the current rule is the
        // last and nothing is being fetched.
        if (!dialog->Sider()->henter()) {
            const int sidste = grid->FixedRows() + grid->GetObjectList()->Count() - 1;
            grid->GotoCell(grid->Col(), std::min(grid->Row() + TThreadFetchGridController::SideStoerrelse, sidste));
        }
        const TKonteringStateCO *aktuel = dialog->AktuelKontering();
        return aktuel && !dialog->Sider()->henter()
            && grid->GetObjectList()->IndexOf(const_cast<TKonteringStateCO *>(aktuel))
            == grid->GetObjectList()->Count() - 1;
    }));
    EXPECT_EQ(grid->GetObjectList()->Count(), 62) << "every rule of the demo";
    // Each key must be greater than the one before. Strictly rising keys rule out both a rule read
    // twice where two pages meet and pages joined in the wrong order.
    for (int i = 1; i < grid->GetObjectList()->Count(); ++i) {
        const TKonteringStateCO *a = Kontering(grid, i - 1);
        const TKonteringStateCO *b = Kontering(grid, i);
        EXPECT_LT(TKonteringPrisGrupperGridController::LavNoegle(a->konto(), a->formel()),
            TKonteringPrisGrupperGridController::LavNoegle(b->konto(), b->formel()));
    }

    // A fresh dialog has read its first page only, so the account has to be fetched and not merely
    // found. The assignment destroys the first dialog, and grid, which points into it, may not be
    // used after this.
    dialog = AabnKontering();
    dialog->edGaaTilKonto->setFocus();
    QTest::keyClicks(dialog->edGaaTilKonto, QStringLiteral("690001"));
    QTest::keyClick(dialog->edGaaTilKonto, Qt::Key_Return);
    ASSERT_TRUE(Vent([&] { return !dialog->Sider()->henter() && dialog->AktuelKontering(); }));
    // The first wait may end on the rule that was current before the search, so the account number
    // is waited for separately.
    ASSERT_TRUE(Vent([&] { return dialog->AktuelKontering() && dialog->AktuelKontering()->konto() == 690001; }));
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the field does not close the dialog";
}

TEST_F(FKonteringPrisGrupperTest, StopRangeRunningBackwardsIsRefusedAndNothingStops)
{
    Som("LANDSADM", "landsadm", 12, false);
    const auto dialog = AabnKontering();
    ASSERT_TRUE(dialog->rbKreds->isChecked()) << "no member, a district: the district level";
    dialog->rbLand->click();
    ASSERT_TRUE(Vent([&] { return !dialog->Sider()->henter() && dialog->AktuelKontering(); }));
    TQ27Grid *grid = dialog->grKonteringPrisgrupper;
    GaaTilCelle(grid, 0, "iBrug");
    const TKonteringStateCO *kontering = dialog->AktuelKontering();
    ASSERT_NE(kontering, nullptr);
    const qint64 noegle = TKonteringPrisGrupperGridController::LavNoegle(kontering->konto(), kontering->formel());
    bool vist = false;
    bool blevAaben = false;
    // Must be in place before the menu item is triggered, since the dialog runs and closes within
    // that call.
    VedDialog<TfrmStopSletKontering>(qApp, [&](TfrmStopSletKontering *Stop) {
        vist = true;
        EXPECT_EQ(Stop->windowTitle(), QStringLiteral("Stop kontering"));
        EXPECT_FALSE(Stop->lblLedeTekst->text().isEmpty());
        Stop->edFra->setFocus();
        // Each field is emptied by selecting its contents first; without that the digits would be
        // added to the range already there.
        QTest::keyClick(Stop->edFra, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Stop->edFra, QStringLiteral("5"));
        QTest::keyClick(Stop->edTil, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Stop->edTil, QStringLiteral("1"));
        QTest::keyClick(Stop->pbStopSlet, Qt::Key_Space);
        // Read straight after the key press and before the cancel below, which closes the dialog
        // in either case. Both parts must hold: still open, and showing the code for a reversed
        // range.
        blevAaben = Stop->isVisible() && Stop->errPanel->HarFejlkode(TfrmStopSletKontering::FejlOmvendt);
        Stop->pbAnnuller->click();
    });
    dialog->UpdateControlStates();
    ASSERT_TRUE(dialog->mniStopSammenhaeng->isEnabled());
    dialog->mniStopSammenhaeng->trigger();
    EXPECT_TRUE(vist);
    EXPECT_TRUE(blevAaben) << "1126031 in the small dialog, which stays open";
    EXPECT_TRUE(FSpurgt.isEmpty()) << "cancelled: no question";
    EXPECT_EQ(Stoppet('K', noegle), 0);

    // Sent all the same, the server refuses the range and stops nothing.
    const int konto = kontering->konto();
    // The dialog has been shown to stop the reversed range, so the call is now made without it.
    // The scope guard below frees this object whether or not the call throws.
    auto *ny = CreateNew<TKonteringStateCO>();
    const auto frigiv = qScopeGuard([ny] { ny->Free(); });
    try {
        // The account goes without its last two digits, which are the sub-account, and the range
        // gives those instead: 641001 / 100 is 6410, here with sub-accounts 5 to 1.
        FSystem->prisgruppeFacade()->stopKontering(kontering->formel(), DemoDato(1, 101), ny, konto / 100, 5, 1, FSlut);
        // Reached only if the call returns normally. Without it the test would pass when nothing
        // is thrown.
        ADD_FAILURE() << "the range is refused";
    } catch (const EKOVSaveException &E) {
        // Takes the server's error out of the exception, so its code can be compared with the one
        // the dialog used for the same mistake.
        const TKOVError *fejl = TfrmQ27::KaldetsFejl(E);
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(fejl->Code(), TfrmStopSletKontering::FejlOmvendt);
    }
    EXPECT_EQ(Stoppet('K', noegle), 0);
}

TEST_F(FKonteringPrisGrupperTest, StopOfOneSubAccountStopsTheRuleAfterTheQuestion)
{
    Som("LANDSADM", "landsadm", 12, false);
    const auto dialog = AabnKontering();
    dialog->rbLand->click();
    ASSERT_TRUE(Vent([&] { return !dialog->Sider()->henter() && dialog->AktuelKontering(); }));
    GaaTilCelle(dialog->grKonteringPrisgrupper, 0, "iBrug");
    const TKonteringStateCO *kontering = dialog->AktuelKontering();
    // Worked out before the stop, because the list may be read again afterwards and the rule
    // behind the pointer replaced.
    const qint64 noegle = TKonteringPrisGrupperGridController::LavNoegle(kontering->konto(), kontering->formel());
    // The button is pressed with the range as the dialog proposes it. The question that follows is
    // answered yes by the hook, as FSvar is left at its default.
    VedDialog<TfrmStopSletKontering>(qApp, [](TfrmStopSletKontering *Stop) { Stop->pbStopSlet->click(); });
    dialog->UpdateControlStates();
    dialog->mniStopSammenhaeng->trigger();
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt.front().startsWith(QString::fromUtf8("Bekræft|Vil du stoppe sammenhængen for konto ")));
    EXPECT_EQ(Stoppet('K', noegle), 1);
    EXPECT_FALSE(dialog->errPanel->HarFejl());
}

// The chart of accounts hands back its account and remembers how it was opened.
class TKonteringKontoplan : public IKontoplanVaelger
{
public:
    // Kald belongs to the test and is only pointed to, so it has to live as long as the chooser
    // may be called.
    TKonteringKontoplan(int Konto, QStringList *Kald)
        : FKonto(Konto)
        , FKald(Kald)
    { }
    TKOVForretningsKlasse *VaelgKonto(const QString &, bool) override { return nullptr; }
    TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &, bool) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerOgTekst(const QString &, bool, QString &) override { return nullptr; }
    // The one way of choosing that the tests need; the others answer with null. Each call makes a
    // new number that is not kept here, so the caller takes it over.
    TQ27KontoNr *VaelgKontonummer(const QString &Prefix, bool Overfoer) override
    {
        // Notes the call as prefix and flag, the flag as 1 or 0: prefix 69 with transfer allowed
        // becomes "69 1".
        FKald->append(QStringLiteral("%1 %2").arg(Prefix).arg(Overfoer));
        auto *nummer = new TQ27KontoNr();
        nummer->SetAsInteger(FKonto);
        return nummer;
    }
    TQ27KontoNr *VaelgKontonummerRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekst(const QString &, bool, QString &) override { return nullptr; }
    TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &, bool, TKontoplanRec &) override { return nullptr; }

private:
    int FKonto;
    QStringList *FKald;
};

// "&Kontoplan..." and F4: in "G&å til konto" the chosen account goes into the field, which then finds it; in
// an account column of the grid it goes into the rule's column; in another column there is nothing to choose.
TEST_F(FKonteringPrisGrupperTest, TheChartOfAccountsFillsTheGoToFieldAndAnAccountColumn)
{
    // The registrations are shared by the whole test program. They are saved here and put back by
    // the guard, or a later test would get this chooser with its pointer to a list that no longer
    // exists.
    const TModulDialoger::TRegistreringer gemt = TModulDialoger::Registreringer();
    const auto gendan = qScopeGuard([&gemt] { TModulDialoger::Gendan(gemt); });
    QStringList kald;
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TKonteringKontoplan>(690001, &kald));
    Som("LANDSADM", "landsadm", 12, false);
    const auto dialog = AabnKontering();
    dialog->rbLand->click();
    ASSERT_TRUE(Vent([&] { return !dialog->Sider()->henter() && dialog->AktuelKontering(); }));

    dialog->edGaaTilKonto->setFocus();
    QTest::keyClicks(dialog->edGaaTilKonto, QStringLiteral("69"));
    // The digits typed so far are passed on as the prefix, and the chosen number then replaces
    // them in the field.
    QTest::keyClick(dialog->edGaaTilKonto, Qt::Key_F4);
    EXPECT_EQ(kald, QStringList({QStringLiteral("69 1")}));
    EXPECT_EQ(dialog->edGaaTilKonto->text(), QStringLiteral("690001"));
    EXPECT_TRUE(dialog->edGaaTilKonto->hasFocus());
    QTest::keyClick(dialog->edGaaTilKonto, Qt::Key_Return);
    ASSERT_TRUE(Vent([&] { return dialog->AktuelKontering() && dialog->AktuelKontering()->konto() == 690001; }));

    TQ27Grid *grid = dialog->grKonteringPrisgrupper;
    // A column without an account comes first, so the menu item is seen disabled before it is seen
    // enabled in the same row.
    GaaTilCelle(grid, 0, "formel");
    QApplication::processEvents();
    EXPECT_FALSE(dialog->mniKontoplan->isEnabled()) << "no account in the formula's column";
    ASSERT_NE(GaaTilCelle(grid, 0, "konto1TQ27KontoNr"), nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(dialog->mniKontoplan->isEnabled());
    // Removes the call made from the go-to field, so the size of 1 below stands for the grid's
    // call alone.
    kald.clear();
    dialog->mniKontoplan->trigger();
    ASSERT_EQ(kald.size(), 1);
    // Only the flag is compared, as the prefix depends on the account the rule happens to hold in
    // that cell.
    EXPECT_TRUE(kald.front().endsWith(QStringLiteral(" 1"))) << "may be chosen: the cell may be edited";
    EXPECT_EQ(dialog->AktuelKontering()->konto1TQ27KontoNr()->AsInteger(), 690001);
    // The account is in the row but not stored yet; the row still waits for the usual save when
    // the user leaves it.
    EXPECT_TRUE(grid->IsRowModified());
    EXPECT_EQ(grid->GetCurrentColumn()->PropertyName, QStringLiteral("konto1TQ27KontoNr"));
}

// "&Formler" opens the formulas of the current rule's account; a stored rule's formula is part of its key, so
// none is offered to be transferred into it.
TEST_F(FKonteringPrisGrupperTest, TheFormulasOpenAtTheRulesAccount)
{
    Som("LANDSADM", "landsadm", 12, false);
    const auto dialog = AabnKontering();
    dialog->rbLand->click();
    ASSERT_TRUE(Vent([&] { return !dialog->Sider()->henter() && dialog->AktuelKontering(); }));
    dialog->edGaaTilKonto->setFocus();
    QTest::keyClicks(dialog->edGaaTilKonto, QStringLiteral("641001"));
    QTest::keyClick(dialog->edGaaTilKonto, Qt::Key_Return);
    ASSERT_TRUE(Vent([&] { return dialog->AktuelKontering() && dialog->AktuelKontering()->konto() == 641001; }));
    TQ27Grid *grid = dialog->grKonteringPrisgrupper;
    grid->setFocus();
    // The menu item is to act on the grid's current rule, so the test waits until the focus has
    // left the go-to field.
    ASSERT_TRUE(Vent([&] { return grid->HarFokus(); }));
    const int formel = dialog->AktuelKontering()->formel();

    QString konto;
    // Starts as true, the opposite of what is expected, so a dialog that never opened would fail
    // the check below.
    bool overfoer = true;
    VedDialog<TfrmVisMuligeFormler>(dialog.get(), [&](TfrmVisMuligeFormler *D) {
        konto = D->edKonto->text();
        overfoer = D->pbOverfoer->isEnabled();
        D->reject();
    });
    dialog->mniFormler->trigger();
    // The account is shown with the sub-account set apart: 641001 becomes "6410 01".
    EXPECT_EQ(konto, QStringLiteral("6410 01"));
    EXPECT_FALSE(overfoer);
    EXPECT_EQ(dialog->AktuelKontering()->formel(), formel);
    // Looking at the formulas must leave the rule as it was, with the same formula and no change
    // waiting to be saved.
    EXPECT_FALSE(grid->IsRowModified());
}

} // namespace FPrisGrupperTest
} // namespace StandinTest
