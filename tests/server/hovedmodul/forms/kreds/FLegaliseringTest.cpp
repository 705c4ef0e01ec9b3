// The module window "Legalisering" against the stand-in, opened from the main menu: the district
// administrator KREDSADMIN creates a user whose type follows the typed district ID and who then logs on
// with the password given, a user ID taken already is refused on a red row, a stored user's new
// password asks 1202004 (Cancel undoes it), deleting a user with legalisations asks first, and the
// fields and views of the window; a title click sorts the list; the national administrator LANDSADM sees
// a changed text of 1202047 at once.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/forms/FFejltekster.h"
#include "modules/hovedmodul/forms/kreds/FBekraeftSletBruger.h"
#include "modules/hovedmodul/forms/kreds/FEjendomslegalisering.h"
#include "modules/hovedmodul/forms/kreds/FLegalisering.h"
#include "modules/hovedmodul/forms/kreds/frameBrugere.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FLegaliseringTest {

// Drives the user window through the main window, its grid and its menus, and checks the outcome
// on screen, in the database and by logging on as the user concerned. Aabn logs on and hands over
// to AabnIgen, which waits until the window has replaced the module before it and its users have
// arrived. The helpers turn user IDs and column numbers into grid positions; a line number holds
// only until the list is sorted, saved into or read again, so the tests look it up anew. Server
// data changed directly shows in the window only after the list is read again.
class FLegaliseringTest : public OmraadeSkaermTest
{
protected:
    TfrmLegalisering *Aabn(
        const QString &Bruger = QStringLiteral("KREDSADMIN"), const QString &Kode = QStringLiteral("kredsadm"))
    {
        // LogInd reports trouble through fatal failures, which do not leave this method by
        // themselves. The null returned then is what the callers' ASSERT_NE stops on.
        LogInd(Bruger, Kode, QString());
        if (HasFatalFailure())
            return nullptr;
        return AabnIgen();
    }

    // Opens the window from the main menu once the module window before it has gone.
    TfrmLegalisering *AabnIgen()
    {
        // The guarded pointer turns null if the old window is destroyed during the wait. Comparing
        // with it keeps an old window of the same class from being taken for the new one.
        const QPointer<TfrmQ27> foer = FHovedvindue->AktueltModul();
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniLegalisering"))->trigger();
        TfrmLegalisering *form = nullptr;
        // The check does not abort, since a method that returns a value cannot use ASSERT. The
        // lambda sets form anew on each poll.
        EXPECT_TRUE(VentPaa(
            [&] {
                form = qobject_cast<TfrmLegalisering *>(FHovedvindue->AktueltModul());
                return form && form != foer.data();
            },
            10000));
        if (form) {
            // The window is there before its users are, so a test that looked for a line at once
            // could find an empty grid.
            EXPECT_TRUE(VentPaa([form] { return Linier(form->frameBrugere->grBrugere) > 0; }, 10000));
        }
        Vent();
        return form;
    }

    static TQ27Grid *Grid(TfrmLegalisering *Form) { return Form->frameBrugere->grBrugere; }

    // The grid column of a column without a property, by its number.
    static int KolonneNr(TQ27Grid *Grid, int Nummer)
    {
        // Position and number differ, because the grid may leave columns out or show them in
        // another order. The search therefore goes by DesignIndex and skips bound columns. It
        // gives -1 when the column is not in the grid, which the district level test relies on.
        for (int c = 0; c < Grid->ColCount(); ++c) {
            const TObjectColumn *k = Grid->GetColumnByGridCol(c);
            if (k && k->IsUnbound() && k->DesignIndex == Nummer)
                return c;
        }
        return -1;
    }

    // Types into a column that has no property name and so cannot be reached through Skriv.
    // UpdateCurrentCell hands over the text of the cell but does not save the row; the caller does
    // that with UpdateCurrentRow. A missing editor ends this helper only, and the calling test
    // runs on with the failure recorded.
    static void SkrivINr(TQ27Grid *Grid, int Nummer, int Linie, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->FocusCell(KolonneNr(Grid, Nummer), Grid->FixedRows() + Linie, true);
        QWidget *felt = Grid->Editor();
        ASSERT_NE(felt, nullptr) << "column " << Nummer << " of line " << Linie << " is editable";
        QTest::keyClicks(felt, Tekst);
        Grid->UpdateCurrentCell();
    }

    // Finds the user's line, counted from 0 without the title rows, or -1 when he is not listed.
    // The comparison is exact, so the ID must be given in the capitals it is stored in: a user
    // typed as "nybrug" is found as "NYBRUG".
    static int LinieAf(TQ27Grid *Grid, const QString &BrugerID)
    {
        TKOVObjectList *liste = Grid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            const auto *bruger = dynamic_cast<TBrugerStateCO *>(liste->Objects(i));
            if (bruger && bruger->brugerID() == BrugerID)
                return i;
        }
        return -1;
    }

    static QString Celle(TQ27Grid *Grid, int Kolonne, int Linie)
    {
        return Grid->Cells(Kolonne, Grid->FixedRows() + Linie);
    }

    // CellColors fills in the colours through its reference parameters. Tekst starts as an invalid
    // colour, so a colour that is not set does not compare equal to red.
    static QColor Tekstfarve(TQ27Grid *Grid, int Kolonne, int Linie)
    {
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        Grid->CellColors(
            Kolonne, Grid->FixedRows() + Linie, Grid->GetColumnByGridCol(Kolonne), baggrund, tekst, skrift);
        return tekst;
    }

    // A new user typed into the empty line as the district administrator types him.
    static void NyBruger(TfrmLegalisering *Form, const QString &Kreds, const QString &Person, const QString &Kode)
    {
        // The district ID is typed first because the user's type is derived from it. The row is
        // left unsaved, so that the caller can save it and look at either a success or a refusal.
        TQ27Grid *g = Grid(Form);
        Form->mniNyBruger->trigger();
        Vent();
        // The menu item has moved the cursor to the new line, so its number is read from the grid
        // and not assumed to be the last.
        const int linie = g->Row() - g->FixedRows();
        Skriv(g, QStringLiteral("kredsID"), linie, Kreds);
        Skriv(g, QStringLiteral("brugerID"), linie, Person);
        Skriv(g, QStringLiteral("navn"), linie, QStringLiteral("Ny Medarbejder"));
        SkrivINr(g, TfmBrugere::KodeKolonne, linie, Kode);
    }

    bool CanLogOnAs(const QString &Bruger, const QString &Kode) const
    {
        // The constructor of the second session performs the logon and throws TWireFault when the
        // server refuses. Any such fault counts as false, while other exceptions pass through to
        // the test. The session ends on return.
        try {
            TOtherSession session(FServer->Port(), Bruger, Kode);
            return true;
        } catch (const TWireFault &) {
            return false;
        }
    }

    // Logs on as LogInd does, without waiting for task selection.
    void LogIndTilStartmodul(const QString &Bruger, const QString &Kode)
    {
        // Needed for a user who is sent straight to his start module, where a wait for task
        // selection would never end. The assertions leave only this method, so the caller must
        // check HasFatalFailure before it uses the main window.
        TfrmLogon logon;
        logon.SetArgumenter({});
        logon.show();
        // Keys sent before the field is enabled would be lost, so the typing waits for it.
        ASSERT_TRUE(VentPaa([&] { return logon.edUser->isEnabled(); }, 20000));
        QTest::keyClicks(logon.edUser, Bruger);
        QTest::keyClicks(logon.edPassword, Kode);
        QTest::mouseClick(logon.pbLogon, Qt::LeftButton);
        ASSERT_EQ(logon.result(), Q27ModalResult::mrOk);
        // The main window is created only after an accepted logon, and it is shown and made active
        // before StartOpgavevalg opens the user's first module.
        FHovedvindue = std::make_unique<TfrmMainForm>();
        SetApplicationMainForm(FHovedvindue.get());
        FHovedvindue->resize(1280, 800);
        FHovedvindue->show();
        QApplication::setActiveWindow(FHovedvindue.get());
        FHovedvindue->StartOpgavevalg();
    }

    // Sets a column of the user's maintenance data behind the server's back.
    void SaetOpl(const QString &Bruger, const char *Kolonne, int Vaerdi)
    {
        // Inserts the row or, if the user has one, changes this single column and leaves the
        // others alone. The column name is put into the text because SQL cannot bind a name, while
        // the user ID is bound as ?1. SaetOpl("BONDE", "inaktiv", 1) gives "INSERT INTO bruger_opl
        // (bruger_id, inaktiv) VALUES (?1, 1)" with the matching update on conflict.
        Execute(std::string("INSERT INTO bruger_opl (bruger_id, ") + Kolonne + ") VALUES (?1, " + std::to_string(Vaerdi)
                + ") ON CONFLICT (bruger_id) DO UPDATE SET " + Kolonne + " = " + std::to_string(Vaerdi),
            Bruger);
    }
};

TEST_F(FLegaliseringTest, ANewUserTakesHisTypeFromTheDistrictIdAndLogsOnWithHisPassword)
{
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Legalisering")));
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QString::fromUtf8("Hjælp til Legalisering"));
    EXPECT_TRUE(form->rbKreds->isChecked());
    EXPECT_FALSE(form->rbTarvik->isChecked());
    EXPECT_TRUE(form->cbServiceTarvik->isChecked()) << "district 4 takes service from Tarvik only";
    EXPECT_FALSE(form->cbServiceTolka->isChecked());
    EXPECT_FALSE(form->mniKredsID->isVisible()) << "the district IDs are the national levels'";
    TQ27Grid *g = Grid(form);
    // The service user is in the table but not in the list, so the expected count leaves him out.
    EXPECT_EQ(Linier(g),
        Count("SELECT COUNT(*) FROM bruger WHERE kreds_nr = 4 AND bruger_id <> ?1", QString::fromLatin1(kServiceUser)));

    // A legalised user shows the marker in the property and type columns.
    const int landmand = LinieAf(g, QStringLiteral("LANDMAND"));
    ASSERT_GE(landmand, 0);
    EXPECT_EQ(Celle(g, KolonneNr(g, TfmBrugere::EjendomKolonne), landmand), TfmBrugere::MarkoerTekst());
    EXPECT_EQ(Celle(g, KolonneNr(g, TfmBrugere::TypeKolonne), landmand), TfmBrugere::MarkoerTekst());
    EXPECT_EQ(Tekstfarve(g, KolonneNr(g, TfmBrugere::TypeKolonne), landmand), QColor(0xFF, 0x00, 0x00));

    // Four characters of district ID make the type 680, five an employee's 20.
    const std::pair<const char *, int> typer[] = {{"DLB4", 680}, {"DLB04", 20}};
    for (const auto &[kreds, type] : typer) {
        SCOPED_TRACE(kreds);
        form->mniNyBruger->trigger();
        Vent();
        const int linie = g->Row() - g->FixedRows();
        Skriv(g, QStringLiteral("kredsID"), linie, QString::fromLatin1(kreds));
        // The current object is the line just started. Its type is already set although nothing
        // has been saved, so the window itself derives it from the district ID.
        const auto *ny = dynamic_cast<TBrugerStateCO *>(form->frameBrugere->pocBrugere->CurrentObject());
        ASSERT_NE(ny, nullptr);
        EXPECT_FALSE(ny->Stored());
        EXPECT_EQ(ny->brugerType(), type);
        EXPECT_EQ(Celle(g, KolonneNr(g, TfmBrugere::TypeKolonne), linie), QString::number(type));
        // The unsaved line is undone and the cursor moved to the first user, so that the next
        // round starts from a stored row.
        form->mniFortrydRettelser->trigger();
        g->setFocus();
        g->GotoCell(g->Col(), g->FixedRows());
        Vent();
    }

    const int foer = Linier(g);
    NyBruger(form, QStringLiteral("dlb04"), QStringLiteral("nybrug"), QStringLiteral("nykode12"));
    const int linie = g->Row() - g->FixedRows();
    // The cell shows asterisks while the typed password waits to be saved. After the save the same
    // cell is empty.
    EXPECT_EQ(Celle(g, KolonneNr(g, TfmBrugere::KodeKolonne), linie), QStringLiteral("********"));
    ASSERT_TRUE(g->UpdateCurrentRow()) << PanelTekst(form->fmErrorPanel).toStdString();
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << PanelTekst(form->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bruger WHERE bruger_id = 'NYBRUG' AND bruger_type = 20 AND kreds_nr = 4"), 1);
    EXPECT_EQ(Linier(g), foer + 1);
    // The line is looked up by ID because the saved user need not stay where he was typed.
    const int gemt = LinieAf(g, QStringLiteral("NYBRUG"));
    ASSERT_GE(gemt, 0);
    EXPECT_TRUE(Celle(g, KolonneNr(g, TfmBrugere::KodeKolonne), gemt).isEmpty()) << "the password is not kept";
    EXPECT_FALSE(KanRedigere(g, QStringLiteral("brugerID"), gemt)) << "a stored user keeps his key";

    // The editor took the password in capitals; the user logs on with it as he was told it, in any case.
    EXPECT_NO_THROW(TOtherSession(FServer->Port(), QStringLiteral("NYBRUG"), QStringLiteral("NYKODE12")));
    EXPECT_NO_THROW(TOtherSession(FServer->Port(), QStringLiteral("NYBRUG"), QStringLiteral("nykode12")));
    EXPECT_THROW(TOtherSession(FServer->Port(), QStringLiteral("NYBRUG"), QStringLiteral("nykode13")), TWireFault);

    // Ctrl+O on his person ID opens his legalisations, where he is given Vestergård.
    g->setFocus();
    // The shortcut works on the current cell, so the cursor is placed on the person ID before the
    // keys are sent.
    g->FocusCell(Kolonne(g, QStringLiteral("brugerID")), g->FixedRows() + gemt, true);
    Vent();
    FVentedeDialoger.append(QStringLiteral("TfrmEjendomslegalisering"));
    bool vist = false;
    // The handler is set up before the key press that opens the dialog. It runs while the dialog
    // is open, and vist proves afterwards that it ran at all; without that check the expectations
    // inside could be skipped unnoticed.
    VedDialog<TfrmEjendomslegalisering>(form, [&vist](TfrmEjendomslegalisering *D) {
        vist = true;
        EXPECT_EQ(D->edKreds->text(), QStringLiteral("DLB04"));
        EXPECT_EQ(D->edPerson->text(), QStringLiteral("NYBRUG"));
        TQ27Grid *l = D->grLegaliseringer;
        // A user just created has no legalisations, so the line added below is his first.
        EXPECT_EQ(Linier(l), 0);
        D->mniNyLegalisering->trigger();
        Vent();
        const int ny = l->Row() - l->FixedRows();
        Skriv(l, QStringLiteral("ejendomsNummer"), ny, QStringLiteral("10002"));
        Skriv(l, QStringLiteral("brugerKredsID"), ny, QStringLiteral("DLB04"));
        Skriv(l, QStringLiteral("brugerID"), ny, QStringLiteral("NYBRUG"));
        Skriv(l, QStringLiteral("brugerType"), ny, QStringLiteral("20"));
        EXPECT_TRUE(l->UpdateCurrentRow()) << PanelTekst(D->fmErrorPanel).toStdString();
        Vent();
        QTest::mouseClick(D->pbOk, Qt::LeftButton);
    });
    QTest::keyClick(g, Qt::Key_O, Qt::ControlModifier);
    Vent();
    EXPECT_TRUE(vist);
    // The property is typed as 10002 but stored under its system number 5002. The list read
    // further down translates it back to 10002.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM legalisering WHERE bruger_id = 'NYBRUG' AND system_nummer = 5002"), 1);
    EXPECT_EQ(Celle(g, KolonneNr(g, TfmBrugere::TypeKolonne), LinieAf(g, QStringLiteral("NYBRUG"))),
        TfmBrugere::MarkoerTekst())
        << "the row shows the user as the legalisation left him";

    // NYBRUG logs on and is offered Vestergård.
    LogOn(QStringLiteral("NYBRUG"), QStringLiteral("NYKODE12"));
    FSystem->SetUserName(QStringLiteral("NYBRUG"));
    const std::unique_ptr<TKOVError> logon(FSystem->sikkerhedFacade()->logPaa(0, false));
    EXPECT_EQ(FSystem->aktuelBrugertype(), 20);
    // The key is the district ID followed directly by the person ID, so with district DLB04 it
    // reads "DLB04NYBRUG".
    const std::unique_ptr<TKOVObjectList> tilbudt(FSystem->sikkerhedFacade()->listLegaliseringer(
        FSystem->aktuelKredsID() + QStringLiteral("NYBRUG"), TQ27CorbaObject::NullInt));
    ASSERT_NE(tilbudt, nullptr);
    ASSERT_EQ(tilbudt->Count(), 1);
    EXPECT_EQ(static_cast<TBrugerLegaliseringStateCO *>(tilbudt->Objects(0))->ejendomsNummer(), 10002);
    // The list does not free its objects when it is deleted, so they are released first, while the
    // list can still reach them.
    ReleaseListObjects(tilbudt.get());
}

TEST_F(FLegaliseringTest, AUserIdTakenAlreadyIsRefusedOnARedRow)
{
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = Grid(form);
    // BONDE is a stored user of the same district, so it is the server that refuses the save. The
    // row stays in the grid as a new one, which is why its key can still be typed over.
    NyBruger(form, QStringLiteral("DLB04"), QStringLiteral("BONDE"), QStringLiteral("hemmlig1"));
    const int linie = g->Row() - g->FixedRows();
    EXPECT_FALSE(g->UpdateCurrentRow());
    Vent();
    EXPECT_EQ(PanelTekst(form->fmErrorPanel), QStringLiteral("Der findes allerede en bruger med det bruger-ID."));
    EXPECT_EQ(Tekstfarve(g, Kolonne(g, QStringLiteral("navn")), linie), QColor(0xFF, 0x00, 0x00));
    EXPECT_TRUE(KanRedigere(g, QStringLiteral("brugerID"), linie)) << "the key can be corrected";
    EXPECT_TRUE(CanLogOnAs(QStringLiteral("BONDE"), QStringLiteral("bonde"))) << "the stored user is untouched";

    // Undoing the row clears the error and the colour.
    form->mniFortrydRettelser->trigger();
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarLinier());
}

// The keys undo a refused row as the menu does, with the cursor still in the row.
TEST_F(FLegaliseringTest, CtrlZAndEscapeUndoARefusedRow)
{
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = Grid(form);
    // Both keys go through the same steps, and SCOPED_TRACE names the key in a failure message.
    const struct
    {
        const char *Navn;
        Qt::Key Tast;
        Qt::KeyboardModifiers Skift;
    } cases[] = {{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier}, {"Escape", Qt::Key_Escape, Qt::NoModifier}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        NyBruger(form, QStringLiteral("DLB04"), QStringLiteral("BONDE"), QStringLiteral("hemmlig1"));
        const int linie = g->Row() - g->FixedRows();
        // The name is typed a second time before the save, so the row holds a changed cell as well
        // as the refused ID.
        Skriv(g, QStringLiteral("navn"), linie, QStringLiteral("Andet Navn"));
        EXPECT_FALSE(g->UpdateCurrentRow());
        Vent();
        ASSERT_TRUE(form->fmErrorPanel->HarLinier());
        // The cell is opened again because the key must reach the row as it does for a user who is
        // still editing. The key then goes to whichever widget has the focus, which may be the
        // cell's editor and not the grid.
        g->FocusCell(Kolonne(g, QStringLiteral("navn")), g->FixedRows() + linie, true);
        Vent();
        QTest::keyClick(QApplication::focusWidget(), c.Tast, c.Skift);
        Vent();
        EXPECT_FALSE(form->fmErrorPanel->HarLinier());
        EXPECT_NE(Tekstfarve(g, Kolonne(g, QStringLiteral("navn")), linie), QColor(0xFF, 0x00, 0x00));
        // Anything the key left of the new line is undone too, so the second round begins without
        // the first one's row.
        form->mniFortrydRettelser->trigger();
        Vent();
    }
}

TEST_F(FLegaliseringTest, AStoredUsersNewPasswordAsksFirstAndCancelUndoesIt)
{
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = Grid(form);
    const int bonde = LinieAf(g, QStringLiteral("BONDE"));
    ASSERT_GE(bonde, 0);

    // FSvar is the answer the fixture gives to message boxes, and FBeskeder collects their texts.
    // It has to be set before the save that asks.
    FSvar = KOVMessageBox::IDCANCEL;
    SkrivINr(g, TfmBrugere::KodeKolonne, bonde, QStringLiteral("nykode12"));
    // The result is not checked here. What counts after Cancel is that the typed password is gone
    // from object and cell and that the old one still works.
    g->UpdateCurrentRow();
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().startsWith(QString::fromUtf8("Brugeren får en ny adgangskode.")));
    EXPECT_FALSE(form->fmErrorPanel->HarLinier()) << "the question is no error";
    const auto *bruger = dynamic_cast<TBrugerStateCO *>(g->GetObjectList()->Objects(bonde));
    EXPECT_TRUE(bruger->password().isEmpty()) << "the new password is undone";
    EXPECT_TRUE(Celle(g, KolonneNr(g, TfmBrugere::KodeKolonne), bonde).isEmpty());
    EXPECT_TRUE(CanLogOnAs(QStringLiteral("BONDE"), QStringLiteral("bonde")));

    FSvar = KOVMessageBox::IDOK;
    SkrivINr(g, TfmBrugere::KodeKolonne, bonde, QStringLiteral("nykode12"));
    EXPECT_TRUE(g->UpdateCurrentRow());
    Vent();
    // The second save asks again, so the count goes from 1 to 2; the earlier Cancel is not
    // remembered as an answer.
    EXPECT_EQ(FBeskeder.size(), 2);
    EXPECT_TRUE(CanLogOnAs(QStringLiteral("BONDE"), QStringLiteral("NYKODE12")));

    // With three failed log-ons, or a temporary password, nobody is asked.
    const std::pair<const char *, const char *> uden[]
        = {{"logon_forsoeg", "ANDEN123"}, {"password_midlertidigt", "TREDJE12"}};
    for (const auto &[kolonne, kode] : uden) {
        SCOPED_TRACE(kolonne);
        // The name is wrapped in a string_view because comparing two char pointers would compare
        // addresses, not text. The first round sets logon_forsoeg to 3, the second
        // password_midlertidigt to 1.
        SaetOpl(QStringLiteral("BONDE"), kolonne, std::string_view(kolonne) == "logon_forsoeg" ? 3 : 1);
        // The value was written directly to the database, so the list is requested again to bring
        // it into the window. The objects may be new after that, and the line is looked up afresh.
        form->frameBrugere->reqHentBrugere->PostRequest(nullptr);
        Vent();
        const int linie = LinieAf(g, QStringLiteral("BONDE"));
        ASSERT_GE(linie, 0);
        // The number of messages is noted before the save, so the check holds whatever was asked
        // earlier.
        const qsizetype beskeder = FBeskeder.size();
        SkrivINr(g, TfmBrugere::KodeKolonne, linie, QString::fromLatin1(kode));
        EXPECT_TRUE(g->UpdateCurrentRow());
        Vent();
        EXPECT_EQ(FBeskeder.size(), beskeder);
        EXPECT_TRUE(CanLogOnAs(QStringLiteral("BONDE"), QString::fromLatin1(kode)));
        // The column goes back to 0 so that the next round tests its own condition alone: with 3
        // failed logons still set, the temporary password would prove nothing.
        SaetOpl(QStringLiteral("BONDE"), kolonne, 0);
    }
}

TEST_F(FLegaliseringTest, DeletingALegalisedUserAsksWithHisIdOthersGoAtOnce)
{
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = Grid(form);
    // The delete item works on the current user, so the cursor is first moved to his row. A user
    // not in the list fails inside the lambda, before anything is deleted.
    const auto slet = [&](const QString &Bruger) {
        const int linie = LinieAf(g, Bruger);
        ASSERT_GE(linie, 0);
        g->setFocus();
        g->GotoCell(g->Col(), g->FixedRows() + linie);
        Vent();
        form->mniSletBruger->trigger();
        Vent();
    };

    QString spoergsmaal;
    // Cancel comes first, because LANDMAND must still exist for the round that confirms. In that
    // round he disappears from both table and list.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        FVentedeDialoger.append(QStringLiteral("TfrmBekraeftSletBruger"));
        VedDialog<TfrmBekraeftSletBruger>(form, [&spoergsmaal, ok](TfrmBekraeftSletBruger *D) {
            spoergsmaal = D->lbMeddelelse->text();
            // Cancel is the default button, so pressing Enter without thinking does not delete the
            // user.
            EXPECT_TRUE(D->pbAnnuller->isDefault());
            (ok ? D->pbOk : D->pbAnnuller)->click();
        });
        slet(QStringLiteral("LANDMAND"));
        EXPECT_EQ(spoergsmaal, QStringLiteral("Vil du slette brugeren LANDMAND og brugerens legaliseringer?"));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM bruger WHERE bruger_id = 'LANDMAND'"), ok ? 0 : 1);
        EXPECT_EQ(LinieAf(g, QStringLiteral("LANDMAND")) >= 0, !ok);
    }

    // A user of another kind goes without a question; the server's refusal stays in the panel.
    spoergsmaal.clear();
    // No handler waits for a dialog here, and the text was cleared before, so it stays empty
    // unless the question is wrongly shown. AFVIST has no legalisations and is deleted at once.
    slet(QStringLiteral("AFVIST"));
    EXPECT_TRUE(spoergsmaal.isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bruger WHERE bruger_id = 'AFVIST'"), 0);
    // KREDSADMIN is the user logged on. The window sends the deletion without asking, and it is
    // the server's answer that ends up in the panel.
    slet(QStringLiteral("KREDSADMIN"));
    EXPECT_EQ(PanelTekst(form->fmErrorPanel), QStringLiteral("Du kan ikke slette din egen bruger."));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bruger WHERE bruger_id = 'KREDSADMIN'"), 1);
}

TEST_F(FLegaliseringTest, APropertyNumberGoesToItsUserOrSaysThatNobodyHasIt)
{
    // The number is stored before the window opens, so it is part of the first list the window
    // reads.
    SaetOpl(QStringLiteral("BONDE"), "ejendoms_nummer", 10002);
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = Grid(form);
    // The old text is selected so that typing replaces it; otherwise the second number would be
    // appended to the first and read 1000299999. The search starts on Return.
    const auto skriv = [form](const QString &Nummer) {
        form->edEjendomNr->setFocus();
        form->edEjendomNr->selectAll();
        QTest::keyClicks(form->edEjendomNr, Nummer);
        QTest::keyClick(form->edEjendomNr, Qt::Key_Return);
        Vent();
    };
    skriv(QStringLiteral("10002"));
    const auto *aktuel = dynamic_cast<TBrugerStateCO *>(form->frameBrugere->pocBrugere->CurrentObject());
    ASSERT_NE(aktuel, nullptr);
    EXPECT_EQ(aktuel->brugerID(), QStringLiteral("BONDE"));
    EXPECT_EQ(Celle(g, KolonneNr(g, TfmBrugere::EjendomKolonne), LinieAf(g, QStringLiteral("BONDE"))),
        QStringLiteral("10002"));
    EXPECT_FALSE(form->fmErrorPanel->HarLinier());

    // No user has 99999, so the panel tells this and repeats the number that was typed.
    skriv(QStringLiteral("99999"));
    EXPECT_EQ(PanelTekst(form->fmErrorPanel), QStringLiteral("Der er ingen brugere legaliseret til ejendom 99999."));

    // "&Person-ID:" goes to the first user whose ID begins with what is typed.
    form->edPersonID->setFocus();
    // Five characters are needed to reach him: LANDMAND and LANDSADM share "LAND", and "landm"
    // matches only the first. No Return is sent, since this field moves the cursor while it is
    // typed in.
    QTest::keyClicks(form->edPersonID, QStringLiteral("landm"));
    Vent();
    EXPECT_EQ(form->edPersonID->text(), QStringLiteral("LANDM"));
    aktuel = dynamic_cast<TBrugerStateCO *>(form->frameBrugere->pocBrugere->CurrentObject());
    ASSERT_NE(aktuel, nullptr);
    EXPECT_EQ(aktuel->brugerID(), QStringLiteral("LANDMAND"));
}

// A title sorts ascending, again descending; "Ejd. nr." by the property number (a user without one,
// shown empty, comes before a legalised user's -1), and "Type" with the legalised users before every
// type. The rows show the new order
// and the current user stays current.
TEST_F(FLegaliseringTest, ATitleClickSortsTheUsersByItsColumnAndAgainTurnsTheDirection)
{
    // Two users get a property number of their own, so that the column holds all three kinds:
    // empty, marker and number.
    SaetOpl(QStringLiteral("ADMIN"), "ejendoms_nummer", 10001);
    SaetOpl(QStringLiteral("AFVIST"), "ejendoms_nummer", 10002);
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = Grid(form);
    // The lists below name every user, so a change in the demo's users is caught here before the
    // orders are compared.
    ASSERT_EQ(Linier(g), 8);
    const int navn = Kolonne(g, QStringLiteral("navn"));
    const int person = Kolonne(g, QStringLiteral("brugerID"));
    const int ejendom = KolonneNr(g, TfmBrugere::EjendomKolonne);
    const int type = KolonneNr(g, TfmBrugere::TypeKolonne);
    g->setFocus();
    g->GotoCell(navn, g->FixedRows() + LinieAf(g, QStringLiteral("KREDSADMIN")));
    Vent();
    // The pointer is kept and compared after each click. It stays valid because sorting rearranges
    // the same objects and does not read them again.
    TKOVForretningsKlasse *aktuel = form->frameBrugere->pocBrugere->CurrentObject();
    ASSERT_NE(aktuel, nullptr);

    const QString m = TfmBrugere::MarkoerTekst();
    struct TCase
    {
        int Kolonne;
        int Titelraekke;
        int Vist; // the column whose cells are compared
        QStringList Celler;
    };
    // The cases build on each other: the first click on a column sorts it ascending and the next
    // click on the same column turns it, so the order of the pairs matters. A click on the name is
    // judged by the person IDs, which makes the expected order easy to read.
    const TCase cases[] = {
        {navn, 0, person, {"ADMIN", "AFVIST", "LANDMAND", "DEMO", "KREDSADMIN", "BONDE", "LANDSADM", "REGNSKABER"}},
        {navn, 0, person, {"REGNSKABER", "LANDSADM", "BONDE", "KREDSADMIN", "DEMO", "LANDMAND", "AFVIST", "ADMIN"}},
        {ejendom, 0, ejendom, {"", "", "", m, m, m, "10001", "10002"}},
        {ejendom, 0, ejendom, {"10002", "10001", m, m, m, "", "", ""}},
        {type, 0, type, {m, m, m, "1", "12", "15", "21", "599"}},
        {type, 0, type, {"599", "21", "15", "12", "1", m, m, m}},
        // The sub-title under a joined title sorts its own column.
        {person, 1, person, {"ADMIN", "AFVIST", "BONDE", "DEMO", "KREDSADMIN", "LANDMAND", "LANDSADM", "REGNSKABER"}},
        {person, 1, person, {"REGNSKABER", "LANDSADM", "LANDMAND", "KREDSADMIN", "DEMO", "BONDE", "AFVIST", "ADMIN"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(g->Cells(c.Kolonne, c.Titelraekke).toStdString());
        // The rectangle is in viewport coordinates, so the click is sent to the viewport and not
        // to the grid. An empty one would mean that the title is not on screen and the click would
        // hit something else.
        const QRect titel = g->CellRect(c.Kolonne, c.Titelraekke);
        ASSERT_FALSE(titel.isEmpty());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, titel.center());
        Vent();
        QStringList vist;
        for (int i = 0; i < Linier(g); ++i)
            vist << Celle(g, c.Vist, i);
        EXPECT_EQ(vist, c.Celler);
        // The controller and the grid each keep a current position, and both must follow the user
        // to his new row.
        EXPECT_EQ(form->frameBrugere->pocBrugere->CurrentObject(), aktuel);
        EXPECT_EQ(g->ObjectOfRow(g->Row()), aktuel);
    }
    // The markers keep their colour on the rows they moved to.
    EXPECT_EQ(Tekstfarve(g, type, LinieAf(g, QStringLiteral("DEMO"))), QColor(0xFF, 0x00, 0x00));
}

TEST_F(FLegaliseringTest, AChangedTextOfNoInactiveUsersShowsAtOnce)
{
    TfrmLegalisering *form = Aabn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->rbTolka->isChecked());
    EXPECT_TRUE(form->mniKredsID->isVisible());
    EXPECT_EQ(Linier(Grid(form)),
        Count("SELECT COUNT(*) FROM bruger WHERE bruger_id <> ?1", QString::fromLatin1(kServiceUser)))
        << "a national administrator sees every user";
    // With nobody to show, the view does not switch on: the item ends up unchecked and the panel
    // gives the reason.
    form->mniInaktiveBrugere->trigger();
    Vent();
    EXPECT_FALSE(form->mniInaktiveBrugere->isChecked());
    EXPECT_EQ(PanelTekst(form->fmErrorPanel), QStringLiteral("Der er ingen inaktive eller fejlramte brugere."));

    // The text changed in "Fejltekster" is the one the window shows next.
    const QString ny = QStringLiteral("Alle brugere er aktive.");
    // The error texts open as a module of their own in place of the user window. From here form
    // must not be used until AabnIgen has given it a new value.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniFejltekster"))->trigger();
    TfrmFejltekster *fejltekster = nullptr;
    ASSERT_TRUE(VentPaa(
        [&] { return (fejltekster = qobject_cast<TfrmFejltekster *>(FHovedvindue->AktueltModul())) != nullptr; },
        10000));
    Vent();
    // Text 1202047 is found in two steps: area 202, then number 47 within it. The cursor then
    // stands on its row, and that row is the one changed.
    SkrivOmraade(fejltekster, QStringLiteral("202"));
    fejltekster->edGaaTilFejl->setFocus();
    QTest::keyClicks(fejltekster->edGaaTilFejl, QStringLiteral("47"));
    QTest::keyClick(fejltekster->edGaaTilFejl, Qt::Key_Return);
    Vent();
    TQ27Grid *tekster = fejltekster->grFejltekster;
    Skriv(tekster, QStringLiteral("tekst"), tekster->Row() - tekster->FixedRows(), ny);
    ASSERT_TRUE(tekster->UpdateCurrentRow());
    Vent();
    ASSERT_EQ(Count("SELECT COUNT(*) FROM fejltekst WHERE delopgave_nr = 202 AND fejl_nr = 47 AND tekst = ?1", ny), 1);
    // The window is opened again in the same session without a new logon, so the changed text must
    // reach it while the program runs.
    form = AabnIgen();
    ASSERT_NE(form, nullptr);
    form->mniInaktiveBrugere->trigger();
    Vent();
    EXPECT_EQ(PanelTekst(form->fmErrorPanel), ny);

    // With an inactive and a failed user the view shows just them, and all again when switched off.
    SaetOpl(QStringLiteral("BONDE"), "inaktiv", 1);
    SaetOpl(QStringLiteral("LANDMAND"), "logon_forsoeg", 3);
    // Going to the error texts and back gives a new window, which reads the users after the two
    // changes above.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniFejltekster"))->trigger();
    ASSERT_TRUE(VentPaa([this] { return qobject_cast<TfrmFejltekster *>(FHovedvindue->AktueltModul()); }, 10000));
    form = AabnIgen();
    ASSERT_NE(form, nullptr);
    // The full count is noted before the view is switched on, to compare with when it is switched
    // off again.
    const int alle = Linier(Grid(form));
    form->mniInaktiveBrugere->trigger();
    Vent();
    EXPECT_TRUE(form->mniInaktiveBrugere->isChecked());
    // One user is inactive and one has three failed logons, so the view holds exactly two lines,
    // and the first is drawn in red.
    ASSERT_EQ(Linier(Grid(form)), 2);
    EXPECT_GE(LinieAf(Grid(form), QStringLiteral("BONDE")), 0);
    EXPECT_EQ(Tekstfarve(Grid(form), Kolonne(Grid(form), QStringLiteral("navn")), 0), QColor(0xFF, 0x00, 0x00));
    form->mniInaktiveBrugere->trigger();
    Vent();
    EXPECT_FALSE(form->mniInaktiveBrugere->isChecked());
    EXPECT_EQ(Linier(Grid(form)), alle);
}

TEST_F(FLegaliseringTest, AtDistrictLevelANewUserIsTheDistrictsWithType999)
{
    // The type is changed before the logon because the level that decides start module and columns
    // is taken from it.
    Execute("UPDATE bruger SET bruger_type = 22 WHERE bruger_id = ?1", QStringLiteral("KREDSADMIN"));
    // At this level no task selection appears, so the usual logon helper cannot be used and the
    // window is awaited here.
    LogIndTilStartmodul(QStringLiteral("KREDSADMIN"), QStringLiteral("kredsadm"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        VentPaa([this] { return qobject_cast<TfrmLegalisering *>(FHovedvindue->AktueltModul()) != nullptr; }, 10000))
        << "user legalisation is where level 22 starts";
    auto *form = qobject_cast<TfrmLegalisering *>(FHovedvindue->AktueltModul());
    ASSERT_TRUE(VentPaa([&] { return Linier(Grid(form)) > 0; }, 10000));
    TQ27Grid *g = Grid(form);
    // KolonneNr gives -1 for a column that is not in the grid, so these checks say that the
    // property, type and demo columns are missing at this level.
    EXPECT_EQ(KolonneNr(g, TfmBrugere::EjendomKolonne), -1);
    EXPECT_EQ(KolonneNr(g, TfmBrugere::TypeKolonne), -1);
    EXPECT_EQ(Kolonne(g, QStringLiteral("demoBruger")), -1);

    form->mniNyBruger->trigger();
    Vent();
    const int linie = g->Row() - g->FixedRows();
    const auto *ny = dynamic_cast<TBrugerStateCO *>(form->frameBrugere->pocBrugere->CurrentObject());
    ASSERT_NE(ny, nullptr);
    // District and type are filled in before anything is typed, and the district cannot be changed
    // afterwards.
    EXPECT_EQ(ny->kredsID(), QStringLiteral("DLB04"));
    EXPECT_EQ(ny->brugerType(), 999);
    EXPECT_FALSE(KanRedigere(g, QStringLiteral("kredsID"), linie));
    // Six characters go in and three come out in capitals: "abcdef" becomes "ABC", so the person
    // ID is cut to three characters at this level.
    Skriv(g, QStringLiteral("brugerID"), linie, QStringLiteral("abcdef"));
    EXPECT_EQ(ny->brugerID(), QStringLiteral("ABC"));
}

// On a 1280 x 800 screen the window and its grid fit the screen; the columns that do not fit are behind
// the grid's scroll bar, and Tab along a line shows each cell it enters, so text is never typed blind
// into a cell off the screen (the mail address was stored so).
TEST_F(FLegaliseringTest, TheWindowFitsA1280x800ScreenAndTabShowsEachCellItEnters)
{
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    Vent();
    // The size hint matters as well as the actual size: a minimum above 1280 would stop the window
    // from being made to fit.
    EXPECT_LE(FHovedvindue->minimumSizeHint().width(), 1280);
    EXPECT_TRUE(FHovedvindue->screen()->availableGeometry().contains(FHovedvindue->frameGeometry()))
        << FHovedvindue->frameGeometry().width();
    // Narrowed, so that the columns are wider than the grid and Tab has cells behind its scroll bar to show.
    FHovedvindue->resize(800, FHovedvindue->height());
    Vent();
    TQ27Grid *g = Grid(form);
    EXPECT_TRUE(g->horizontalScrollBar()->isVisible()) << "the columns are wider than the grid";

    const int linie = LinieAf(g, QStringLiteral("LANDMAND"));
    ASSERT_GE(linie, 0);
    g->setFocus();
    // The walk starts in the first column that is not fixed, with the cell open for editing as
    // when a user types along the line.
    g->FocusCell(g->FixedCols(), g->FixedRows() + linie, true);
    Vent();
    // One press per column is enough to reach the end of the line, so the loop ends even if Tab
    // does not move. It stops earlier when Tab goes on to another row.
    for (int tryk = 0; tryk < g->ColCount(); ++tryk) {
        // The focus moves between the grid and its cell editors during the walk, so the key is
        // sent to whichever widget holds it at the moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Vent();
        if (g->Row() != g->FixedRows() + linie)
            break;
        SCOPED_TRACE(g->Col());
        const QRect celle = g->CellRect(g->Col(), g->Row());
        // The whole cell must lie within the viewport; one that is cut off at the edge fails too.
        EXPECT_TRUE(g->viewport()->rect().contains(celle)) << celle.x() << " in " << g->viewport()->width();
    }
}

// The stand-in deletes the user and leaves the call unanswered.
class FLegaliseringTabtSvarTest : public FLegaliseringTest
{
protected:
    // The base arguments are kept and two are added, the option and its value. The value names the
    // call whose answer is dropped, here the deletion.
    QStringList ServerArgs() const override
    {
        return FLegaliseringTest::ServerArgs() << QStringLiteral("--drop-answers") << QStringLiteral("sletBruger:1");
    }
};

// The users' frame in the module window: the window reads the frame's list again and the message stays.
TEST_F(FLegaliseringTabtSvarTest, ALostDeletionIsToldAndTheUsersAreReadAgainWithTheMessageKept)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = Grid(form);
    const int linie = LinieAf(g, QStringLiteral("AFVIST"));
    ASSERT_GE(linie, 0);
    g->setFocus();
    g->GotoCell(g->Col(), g->FixedRows() + linie);
    Vent();
    form->mniSletBruger->trigger();
    // The user is gone from the table although the client has had no answer, so the window cannot
    // tell by itself whether the deletion took place.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bruger WHERE bruger_id = 'AFVIST'"), 0);
    // The line disappears only when the list has been read again, which happens after the trigger
    // returns and therefore has to be waited for.
    EXPECT_TRUE(VentPaa([&] { return LinieAf(g, QStringLiteral("AFVIST")) < 0; }, 5000))
        << "the users are read again without the deleted one";
    Vent();
    // Checked after the list is back, since reading it again could have cleared the panel. The
    // text says that the change may have been carried out.
    EXPECT_EQ(PanelTekst(form->fmErrorPanel).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_TRUE(form->fmErrorPanel->isVisible());
}

// The stand-in stores the new user and leaves the call unanswered.
class FLegaliseringTabtGemTest : public FLegaliseringTest
{
protected:
    // The same arrangement as for the deletion, but the dropped answer is the one to saving a
    // user.
    QStringList ServerArgs() const override
    {
        return FLegaliseringTest::ServerArgs() << QStringLiteral("--drop-answers") << QStringLiteral("gemBruger:1");
    }
};

// The stored user is found again and his row shows him as the server holds him: his district and who stored him.
TEST_F(FLegaliseringTabtGemTest, ANewUserWhoseAnswerIsLostShowsAsStored)
{
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmLegalisering *form = Aabn();
    ASSERT_NE(form, nullptr);
    TQ27Grid *g = Grid(form);
    NyBruger(form, QStringLiteral("dlb04"), QStringLiteral("tabt"), QStringLiteral("nykode12"));
    // The save counts as successful although its answer is lost, because the user is found on the
    // server afterwards.
    ASSERT_TRUE(g->UpdateCurrentRow()) << PanelTekst(form->fmErrorPanel).toStdString();
    ASSERT_TRUE(VentPaa([&] { return LinieAf(g, QStringLiteral("TABT")) >= 0; }, 10000))
        << PanelTekst(form->fmErrorPanel).toStdString();
    Vent();
    // Exactly one row shows that the user was not stored a second time while the window dealt with
    // the lost answer.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bruger WHERE bruger_id = 'TABT'"), 1);
    const int linie = LinieAf(g, QStringLiteral("TABT"));
    // The test typed the district ID but not its number, initials or date. These cells can be
    // filled only from the user as the server stored him.
    EXPECT_EQ(Celle(g, Kolonne(g, QStringLiteral("kredsNummer")), linie), QStringLiteral("4"));
    EXPECT_FALSE(Celle(g, Kolonne(g, QStringLiteral("ajourfoertInitialer")), linie).isEmpty());
    EXPECT_FALSE(Celle(g, Kolonne(g, QStringLiteral("ajourfoertDato")), linie).isEmpty());
}

} // namespace FLegaliseringTest
} // namespace StandinTest
