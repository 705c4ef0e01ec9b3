// "Vareliste" and "Ret konto" against the stand-in on Østergård (10001) as DEMO: pages that leave the search
// the edits bind alone, the transfer and its checks (a refused transfer keeps the ticked rows), a row saved
// when it is left, and the change of account with its question and the server's refusal.

#include <functional>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/VaelgFil.h"
#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/VareSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/forms/FRetKonto.h"
#include "modules/fakturering/forms/FVareListe.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FVareListeTest {

// Runs the event loop in short turns until the condition holds. It is tested before the time, so
// one that already holds returns true without running an event. When the time is up the answer is
// false and nothing fails by itself, so the caller has to assert where it matters.
bool Vent(const std::function<bool()> &Klar, int Ms = 15000)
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

// Looks through the rows loaded so far and returns null when the item is not among them. The
// object belongs to the grid's list, so look it up again after the list has been read anew.
TVareStateCO *Vare(TQ27Grid *Grid, const QString &VareNr)
{
    const TKOVObjectList *liste = Grid->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i)
        if (auto *vare = dynamic_cast<TVareStateCO *>(liste->Objects(i)); vare && vare->vareNr() == VareNr)
            return vare;
    return nullptr;
}

// Collects the panel's lines in order, mostly so that a failed check can print what the panel
// said.
QStringList Linier(const TfmErrorPanel *Panel)
{
    QStringList linier;
    for (int i = 0; i < Panel->LinjeAntal(); ++i)
        linier.append(Panel->LinjeTekst(i));
    return linier;
}

// Keeps the order of the list, so a comparison checks the sorting as well. A null list gives no
// numbers.
QStringList VareNumre(const TKOVObjectList *Liste)
{
    QStringList numre;
    for (int i = 0; Liste && i < Liste->Count(); ++i)
        numre.append(static_cast<const TVareStateCO *>(Liste->Objects(i))->vareNr());
    return numre;
}

// Opens the item list and works it as a user would. Message boxes are answered by a function that
// notes the question in FSpurgt and returns FSvar, so a test sets its answer before the command
// and counts the questions after it.
class FVareListeTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        // FSvar is read when the question comes, so a test can change the answer between two
        // clicks. The function holds this fixture's address and must therefore be taken out in
        // TearDown.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        // The list is closed while the message box function and the session are still in place, in
        // case closing needs them.
        FListe.reset();
        SetMessageBoxHook({});
        StandinPaaloggetTest::TearDown();
    }

    int SysNr() const { return FSystem->aktueltMedlemSystemNummer(); }

    // The item list of a new search, shown, with its first page read.
    void AabnListe()
    {
        FListe.reset(TfrmQ27Dialog::Create<TfrmVareListe>(nullptr));
        FListe->Forbered(nullptr, true);
        FListe->show();
        QApplication::setActiveWindow(FListe.get());
        // The read must have started, be finished and have given rows. An idle fetch without rows
        // could be one that has not begun.
        ASSERT_TRUE(Vent([this] {
            return FListe->Hentning() && !FListe->Hentning()->henter()
                && FListe->grVareListe->GetObjectList()->Count() > 0;
        })) << "the first page is read";
    }

    // Ticks (or unticks) the item's "Overf&ør" as the user does: the cell's check box, left with Tab.
    void SkiftOverfoer(const QString &VareNr)
    {
        // Space turns the tick over, so a second call for the same item takes it off again. Tab
        // leaves the cell, which makes the list take the change over.
        TQ27Grid *grid = FListe->grVareListe;
        TVareStateCO *vare = Vare(grid, VareNr);
        ASSERT_NE(vare, nullptr) << VareNr.toStdString();
        grid->setFocus();
        grid->GotoCell(TfrmVareListe::KolOverfoer, grid->RowOfObject(vare));
        // Lets the grid finish moving to the cell, so that the widget with focus is the cell's own
        // when the space is sent.
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Makes the item's row the current one, which the transfer, a new row and the account card all
    // start from. The item must be among the loaded rows.
    void GaaTil(const QString &VareNr)
    {
        TQ27Grid *grid = FListe->grVareListe;
        grid->setFocus();
        grid->GotoCell(TfrmVareListe::KolVareNr, grid->RowOfObject(Vare(grid, VareNr)));
        QCoreApplication::processEvents();
    }

    // Items of Østergård as the server lists them.
    TKOVObjectList *ServerensVarer()
    {
        // A search with just the system number set, so no other limit comes from here. The search
        // object is released here; the list goes to the caller, who frees it with
        // FreeAndNilObjectList.
        auto *soeg = CreateNew<TVareSoegeParamStateCO>();
        soeg->SetsysNr(SysNr());
        TKOVObjectList *varer = FSystem->faktureringFacade()->listVarer(soeg);
        TKOVForretningsKlasse::Free(soeg);
        return varer;
    }

    std::unique_ptr<TfrmVareListe> FListe;
    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FVareListeTest, PagesReadFromACopyAndLeaveTheBoundSearchAlone)
{
    // More items than the first page holds, so that the list reads on as the cursor goes down.
    for (int n = 0; n < 120; ++n) {
        auto *vare = CreateNew<TVareStateCO>();
        // Three digits filled up with zeros keep the order by text the same as by number: 7
        // becomes A007 and stands before A010.
        vare->SetvareNr(QStringLiteral("A%1").arg(n, 3, 10, QLatin1Char('0')));
        vare->Setnavn(QStringLiteral("Vare %1").arg(n));
        TQ27KontoNr konto;
        konto.SetAsInteger(142000);
        vare->Setkontonummer(&konto);
        TMultiError *meddelelser = nullptr;
        FSystem->faktureringFacade()->saveVare(SysNr(), vare, meddelelser);
        delete meddelelser;
        TKOVForretningsKlasse::Free(vare);
    }
    // Counted in the database, so the items that were there before the 120 new ones are included.
    const qint64 alle = Count("SELECT count(*) FROM faktura_vare WHERE system_nummer = " + std::to_string(SysNr()));
    AabnListe();
    TQ27Grid *grid = FListe->grVareListe;
    // The first read stops at exactly one page, which leaves more for the cursor to fetch.
    EXPECT_EQ(grid->GetObjectList()->Count(), TThreadFetchGridController::VindueStoerrelse);
    TVareSoegeParamStateCO *soeg = FListe->VareSoegeParam();
    // The cursor on the last loaded row makes the list read on. The wait asks for all the items,
    // so a round that brings just a part runs its 3 seconds out and the next goes on from the new
    // last row. Ten rounds are the limit, and the count after the loop decides.
    for (int runde = 0; runde < 10 && grid->GetObjectList()->Count() < alle; ++runde) {
        grid->setFocus();
        grid->GotoCell(TfrmVareListe::KolVareNr, grid->FixedRows() + grid->GetObjectList()->Count() - 1);
        Vent([&] { return !FListe->Hentning()->henter() && grid->GetObjectList()->Count() >= alle; }, 3000);
    }
    EXPECT_EQ(grid->GetObjectList()->Count(), alle) << "the later pages follow the last loaded item";
    // Reading a later page needs a size, a direction and a place to go on from. These must be set
    // in the copy; in the search the edit fields are bound to they are still untouched after the
    // last page.
    EXPECT_EQ(soeg->antal(), 0);
    EXPECT_TRUE(soeg->fremad());
    EXPECT_TRUE(soeg->offset().isEmpty()) << soeg->offset().toStdString();
    const QStringList numre = VareNumre(grid->GetObjectList());
    // The first and the last of the new items appear once each. A page that began at the wrong
    // place would repeat items or leave some out.
    EXPECT_EQ(numre.count(QStringLiteral("A119")), 1);
    EXPECT_EQ(numre.count(QStringLiteral("A000")), 1);
}

TEST_F(FVareListeTest, RefusedTransferKeepsTheTickedRowsForTheNextOne)
{
    AabnListe();
    SkiftOverfoer(QStringLiteral("10"));
    // Item 99 is the one the transfer will refuse; item 10 is good. The current row, 12, goes
    // along with the ticked ones, so three items are checked.
    SkiftOverfoer(QStringLiteral("99"));
    EXPECT_EQ(VareNumre(FListe->OverfoerListe()), (QStringList{QStringLiteral("10"), QStringLiteral("99")}));
    GaaTil(QStringLiteral("12"));

    ASSERT_TRUE(FListe->btnOverfoer->isEnabled());
    FListe->btnOverfoer->click();
    EXPECT_TRUE(FListe->fmErrorPanel->HarFejlkode(TfrmVareListe::FejlKonto799966))
        << Linier(FListe->fmErrorPanel).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(FListe->isVisible()) << "the dialog stays open";
    EXPECT_EQ(FListe->OverfoerListe()->Count(), 2) << "the ticked rows are kept";

    // The second call unticks 99. Item 10 is not touched again: its tick must have survived the
    // refusal.
    SkiftOverfoer(QStringLiteral("99"));
    GaaTil(QStringLiteral("11"));
    FListe->btnOverfoer->click();
    EXPECT_FALSE(FListe->fmErrorPanel->HarFejl()) << Linier(FListe->fmErrorPanel).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FListe->result(), 1);
    EXPECT_EQ(VareNumre(FListe->Resultat()), (QStringList{QStringLiteral("10"), QStringLiteral("11")}))
        << "the ticked row and the current one, by item number";
    // After a transfer that went through, the ticks are used up, while the refused one above left
    // both in the list.
    EXPECT_EQ(FListe->OverfoerListe()->Count(), 0);
}

// An item whose account the chart refuses for invoicing stops the transfer with its error.
TEST_F(FVareListeTest, TransferChecksEachItemsAccount)
{
    struct TTilfaelde
    {
        int Konto;
        int Fejl;
        const char *Parameter;
    };
    // Each account brings its own error. The second also has to name the account as the screen
    // writes it, 401000 with a space before the last two digits; a null parameter means that the
    // text is not checked.
    const TTilfaelde tilfaelde[] = {
        {799966, TfrmVareListe::FejlKonto799966, nullptr},
        {401000, TfrmVareListe::FejlIkkeAabenForOmsaetning, "4010 00"},
        {333333, TfrmVareListe::FejlKontoUkendt, nullptr},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Konto);
        auto *vare = CreateNew<TVareStateCO>();
        vare->SetvareNr(QStringLiteral("77"));
        vare->Setnavn(QStringLiteral("Prøvevare"));
        TQ27KontoNr konto;
        konto.SetAsInteger(t.Konto);
        vare->Setkontonummer(&konto);
        TMultiError *meddelelser = nullptr;
        FSystem->faktureringFacade()->saveVare(SysNr(), vare, meddelelser);
        delete meddelelser;
        TKOVForretningsKlasse::Free(vare);
        AabnListe();
        // A good item is ticked and the bad one is the current row, so one refused account has to
        // stop the transfer of both.
        SkiftOverfoer(QStringLiteral("10"));
        GaaTil(QStringLiteral("77"));
        FListe->btnOverfoer->click();
        EXPECT_TRUE(FListe->isVisible());
        const QStringList linier = Linier(FListe->fmErrorPanel);
        EXPECT_TRUE(FListe->fmErrorPanel->HarFejlkode(t.Fejl)) << linier.join(QLatin1Char('|')).toStdString();
        if (t.Parameter) {
            EXPECT_TRUE(linier.join(QString()).contains(QLatin1String(t.Parameter)));
        }
        // The list is closed before its item is deleted, and the deletion lets the next round save
        // number 77 with another account.
        FListe.reset();
        Execute("DELETE FROM faktura_vare WHERE vare_nr = '77'");
    }
}

TEST_F(FVareListeTest, EditedRowIsSavedWhenLeft)
{
    AabnListe();
    TQ27Grid *grid = FListe->grVareListe;
    TVareStateCO *gebyr = Vare(grid, QStringLiteral("90"));
    ASSERT_NE(gebyr, nullptr);
    int kolonne = -1;
    grid->FindColumnByProperty(QStringLiteral("navn"), false, kolonne);
    grid->setFocus();
    grid->FocusCell(kolonne, grid->RowOfObject(gebyr), true);
    QWidget *felt = grid->Editor();
    ASSERT_NE(felt, nullptr);
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, QStringLiteral("Ekspeditionsgebyr"));
    // The order counts: the cell first hands the typed text over to the item, then the row is
    // saved. UpdateCurrentRow returns true when the row was accepted.
    grid->UpdateCurrentCell();
    EXPECT_TRUE(grid->UpdateCurrentRow());
    EXPECT_FALSE(FListe->fmErrorPanel->HarFejl());
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_vare WHERE vare_nr = '90' AND vaerdi LIKE '%Ekspeditionsgebyr%'"), 1);
}

// An account typed into "Konto", whole or as the account shows it, is the item's once the row is left.
TEST_F(FVareListeTest, ATypedAccountIsSavedWhenTheRowIsLeft)
{
    AabnListe();
    TQ27Grid *grid = FListe->grVareListe;
    int kolonne = -1;
    grid->FindColumnByProperty(QStringLiteral("kontonummer"), false, kolonne);
    // The same kind of account in two spellings, one without and one with the space. Both must be
    // taken as six digits.
    for (const char *tastet : {"142000", "1110 00"}) {
        // Looked up in each round, as the save of the round before may have changed the row's
        // object.
        TVareStateCO *gebyr = Vare(grid, QStringLiteral("90"));
        ASSERT_NE(gebyr, nullptr);
        grid->setFocus();
        grid->FocusCell(kolonne, grid->RowOfObject(gebyr), true);
        QWidget *felt = grid->Editor();
        ASSERT_NE(felt, nullptr) << tastet << ": the cell takes a typed account";
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, QLatin1String(tastet));
        grid->UpdateCurrentCell();
        EXPECT_TRUE(grid->UpdateCurrentRow()) << tastet;
        EXPECT_FALSE(FListe->fmErrorPanel->HarFejl()) << FListe->fmErrorPanel->LinjeTekst(0).toStdString();
        const QString konto = QString::fromLatin1(tastet).remove(QLatin1Char(' '));
        // The account is stored in two parts: 1110 and 0 give 1110 * 100 + 0 = 111000. The typed
        // text is bound as text, and SQLite would not find it equal to a number without the CAST.
        EXPECT_EQ(Count("SELECT count(*) FROM faktura_vare WHERE vare_nr = '90' AND json_extract(vaerdi, "
                        "'$.kontoGrund') * 100 + json_extract(vaerdi, '$.kontoSpec') = CAST(?1 AS INTEGER)",
                      konto),
            1)
            << tastet;
    }
}

// A save that went through with a message: the item is stored, the message shows once the save is done, as a
// question that neither counts as an error nor keeps the screen from closing.
TEST_F(FVareListeTest, ASavesMessageShowsAsAQuestion)
{
    AabnListe();
    TQ27Grid *grid = FListe->grVareListe;
    TVareStateCO *gebyr = Vare(grid, QStringLiteral("90"));
    ASSERT_NE(gebyr, nullptr);
    int kolonne = -1;
    ASSERT_TRUE(grid->FindColumnByProperty(QStringLiteral("kostPris"), false, kolonne));
    grid->setFocus();
    grid->FocusCell(kolonne, grid->RowOfObject(gebyr), true);
    QWidget *felt = grid->Editor();
    ASSERT_NE(felt, nullptr);
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    // Typed with a decimal comma; the JSON must hold the number 150.
    QTest::keyClicks(felt, QStringLiteral("150,00"));
    grid->UpdateCurrentCell();
    EXPECT_TRUE(grid->UpdateCurrentRow());
    // The message comes after the save has returned, so it is waited for. The next check shows the
    // difference: the code is in the panel, yet HarFejl is false.
    ASSERT_TRUE(Vent([this] { return FListe->fmErrorPanel->HarFejlkode(1628205); })) << "the message shows";
    EXPECT_FALSE(FListe->fmErrorPanel->HarFejl());
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_vare WHERE vare_nr = '90' AND vaerdi LIKE '%\"kostPris\":150%'"), 1);
}

TEST_F(FVareListeTest, ExportWaitsForFindAndCoversEveryItemFound)
{
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QString fil = mappe.filePath(QStringLiteral("varer.csv"));
    AabnListe();
    // The search text is changed but Find is not run, so the rows on the screen no longer belong
    // to what the field says.
    FListe->edVarebetegnelse->setFocus();
    QTest::keyClicks(FListe->edVarebetegnelse, QStringLiteral("Halm"));
    bool spurgt = false;
    // Stays in place for both exports. The first must not reach it, which is why spurgt is checked
    // as false before Find and as true after.
    VedDialog<QFileDialog>(FListe.get(), [&](QFileDialog *Dialog) {
        spurgt = true;
        VaelgFil(Dialog, fil);
    });
    FListe->mniUdlaesExcel->trigger();
    EXPECT_TRUE(FListe->fmErrorPanel->HarFejlkode(TfrmVareListe::AdvarselSoegningAendret));
    EXPECT_FALSE(spurgt) << "no file is asked for before Find";
    EXPECT_FALSE(QFile::exists(fil));

    // Find brings the rows in line with the field again, and the export may go on once the read
    // has finished.
    FListe->Find();
    ASSERT_TRUE(Vent([this] { return !FListe->Hentning()->henter(); }));
    FListe->mniUdlaesExcel->trigger();
    EXPECT_TRUE(spurgt);
    QFile csv(fil);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Lines end in CR LF, so splitting leaves an empty part after the last one; it is skipped so
    // that the count is the header plus the items.
    const QStringList linier = QString::fromLatin1(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linier.size(), 2) << "the header and the one item found";
    EXPECT_TRUE(linier[1].contains(QStringLiteral("Halm, bigballer"))) << linier[1].toStdString();
}

// The server's calls wait on the event loop, as in the program.
class FVareListeSomProgrammetTest : public FVareListeTest
{
protected:
    bool VentSomProgrammet() const override { return true; }
};

// The first page is read after the list has set up its search: an export right after opening asks for its
// file instead of a Find.
TEST_F(FVareListeSomProgrammetTest, AnExportRightAfterOpeningNeedsNoFind)
{
    AabnListe();
    bool spurgt = false;
    // Closing the file dialog without a choice is enough here: the test asks whether the export
    // got that far, not what it writes.
    VedDialog<QFileDialog>(FListe.get(), [&](QFileDialog *Dialog) {
        spurgt = true;
        Dialog->reject();
    });
    // A search field set after the first page was read would look like a change by the user and
    // bring the warning instead of the file dialog.
    FListe->mniUdlaesExcel->trigger();
    EXPECT_FALSE(FListe->fmErrorPanel->HarFejlkode(TfrmVareListe::AdvarselSoegningAendret))
        << Linier(FListe->fmErrorPanel).join(u'\n').toStdString();
    EXPECT_TRUE(spurgt);
}

// "N&y vare" twice adds one row; a delete of a new row and two saved ones asks once, drops the new row
// without the server and deletes the saved ones.
TEST_F(FVareListeTest, NewRowOnceAndDeleteOfNewAndSavedRows)
{
    AabnListe();
    TQ27Grid *grid = FListe->grVareListe;
    const int foer = grid->GetObjectList()->Count();
    GaaTil(QStringLiteral("51"));
    // The second call finds the new row still unfilled and adds no other, so the count goes up by
    // one and not by two.
    FListe->mniNyVare->trigger();
    FListe->mniNyVare->trigger();
    EXPECT_EQ(grid->GetObjectList()->Count(), foer + 1);
    for (const char *nr : {"50", "51"}) {
        TVareStateCO *vare = Vare(grid, QLatin1String(nr));
        ASSERT_NE(vare, nullptr);
        vare->Setchecked(true);
    }
    // The new row is the current one, so it is reached this way; it has no number yet to look it
    // up by.
    FListe->AktuelVare()->Setchecked(true);
    FSvar = KOVMessageBox::IDYES;
    FListe->mniSletVare->trigger();
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_FALSE(FListe->fmErrorPanel->HarFejl());
    // One row was added and three are deleted: with 10 items at first there are 11 and then 8,
    // which is foer - 2.
    EXPECT_EQ(grid->GetObjectList()->Count(), foer - 2);
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_vare WHERE vare_nr IN ('50', '51')"), 0);
    // An item that was not ticked must still be there, though the cursor and the ticks have moved
    // around it.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_vare WHERE vare_nr = '90'"), 1);
}

// The stand-in deletes the items and leaves the call unanswered.
class FVareListeTabtSvarTest : public FVareListeTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FVareListeTest::ServerArgs() << QStringLiteral("--drop-answers") << QStringLiteral("deleteVare:1");
    }
};

TEST_F(FVareListeTabtSvarTest, ALostDeletionIsToldAndThePagedListIsReadAgainAsTheServerHasIt)
{
    // The function for the dialog about a lost connection is emptied; this test looks for the
    // message in the list's own panel.
    TSystemKlasse::SetNoConnectionDialog({});
    AabnListe();
    TQ27Grid *grid = FListe->grVareListe;
    for (const char *nr : {"50", "51"}) {
        TVareStateCO *vare = Vare(grid, QLatin1String(nr));
        ASSERT_NE(vare, nullptr);
        vare->Setchecked(true);
    }
    FSvar = KOVMessageBox::IDYES;
    FListe->mniSletVare->trigger();
    ASSERT_TRUE(FListe->fmErrorPanel->HarLinier());
    // Compared as std::string so that a failure prints both texts readably.
    EXPECT_EQ(FListe->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    // The deletion did happen on the server. The client cannot know that, so its message may say
    // no more than that the change was possibly stored.
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_vare WHERE vare_nr IN ('50', '51')"), 0);
    // The read that follows runs through the event loop, so the rows disappear a little after the
    // command. Until then the list may still show the deleted items.
    EXPECT_TRUE(Vent([&] { return !Vare(grid, QStringLiteral("50")) && !Vare(grid, QStringLiteral("51")); }))
        << "the first page is read again without the deleted items";
    // Checked again after the read, because a new first page must not clear the message before the
    // user has seen it.
    ASSERT_TRUE(FListe->fmErrorPanel->HarLinier()) << "the message stays";
    EXPECT_EQ(FListe->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
}

TEST_F(FVareListeTest, ReadOnlyUserSearchesButEditsAndTransfersNothing)
{
    // Set before the list is opened, so that the list is built and read under read access.
    FSystem->SetreadAdgang(true);
    AabnListe();
    TQ27Grid *grid = FListe->grVareListe;
    EXPECT_EQ(grid->GetObjectList()->Count(), 10) << "the list is read";
    for (int kolonne : {int(TfrmVareListe::KolOverfoer), int(TfrmVareListe::KolVaelg), int(TfrmVareListe::KolNavn)})
        EXPECT_FALSE(grid->FieldEditAllowed(kolonne, 0)) << kolonne;
    // Brings the buttons and menu items up to date now, so the checks do not depend on when the
    // list would do it by itself.
    FListe->UpdateControlStates();
    EXPECT_FALSE(FListe->btnOverfoer->isEnabled());
    EXPECT_FALSE(FListe->mniNyVare->isEnabled());
    EXPECT_FALSE(FListe->mniSletVare->isEnabled());
    FSystem->SetreadAdgang(false);
}

TEST_F(FVareListeTest, AccountCardOpensOnTheItemsAccount)
{
    AabnListe();
    GaaTil(QStringLiteral("20"));
    QString titel;
    // Takes the first dialog of whatever class, and copies the title while it is open, since the
    // dialog is closed before the command returns.
    VedDialog<QDialog>(FListe.get(), [&](QDialog *Dialog) {
        titel = Dialog->windowTitle();
        Dialog->reject();
    });
    FListe->mniVisKontokort->trigger();
    EXPECT_TRUE(titel.contains(QStringLiteral("Kontokort"))) << titel.toStdString();
    EXPECT_FALSE(FListe->fmErrorPanel->HarFejl());
}

// Adds the account dialog to the item list's fixture, with a list of items of its own to work on.
// Results are read from the server through Konti, so a change made just in the dialog's objects
// does not count as saved.
class RetKontoTest : public FVareListeTest
{
protected:
    // A dialog for the items of those numbers, as the server has them.
    void AabnRetKonto(const QStringList &Numre)
    {
        TKOVObjectList *alle = ServerensVarer();
        ASSERT_NE(alle, nullptr);
        FVarer.reset(new TKOVObjectList());
        for (int i = 0; i < alle->Count(); ++i)
            if (Numre.contains(static_cast<TVareStateCO *>(alle->Objects(i))->vareNr())) {
                FVarer->Add(alle->Objects(i));
                // The item now stands in two lists, so it needs a second reference. Freeing the
                // full list below gives one up, and the chosen items live on in FVarer while the
                // others go.
                alle->Objects(i)->IncRefCount();
            }
        FreeAndNilObjectList(alle);
        // Fails when a number was not found, so a test does not run on fewer items than it named.
        ASSERT_EQ(FVarer->Count(), Numre.size());
        FDialog.reset(TfrmQ27Dialog::Create<TfrmRetKonto>(nullptr));
        // The dialog gets the bare pointer while FVarer stays the owner, so the list has to
        // outlive the dialog.
        FDialog->Forbered(FVarer.get());
        FDialog->show();
        QApplication::setActiveWindow(FDialog.get());
        QCoreApplication::processEvents();
    }

    // Moving the focus to the button leaves the field, so the typed account is taken over before
    // the button is clicked.
    void Skriv(const QString &Konto)
    {
        FDialog->edKontoNr->setFocus();
        QTest::keyClick(FDialog->edKontoNr, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(FDialog->edKontoNr, Konto);
        FDialog->btnOverfoer->setFocus();
        QCoreApplication::processEvents();
    }

    // A picture of the server's items as number and account, for instance "10:142000". Two such
    // lists taken before and after a command can be compared as a whole.
    QStringList Konti()
    {
        QStringList konti;
        TKOVObjectList *alle = ServerensVarer();
        for (int i = 0; alle && i < alle->Count(); ++i) {
            const auto *vare = static_cast<TVareStateCO *>(alle->Objects(i));
            konti.append(vare->vareNr() + QLatin1Char(':') + QString::number(vare->kontonummer()->AsInteger()));
        }
        FreeAndNilObjectList(alle);
        return konti;
    }

    void TearDown() override
    {
        // The dialog goes before the list it points to, and both before the session ends.
        FDialog.reset();
        TKOVObjectList *varer = FVarer.release();
        FreeAndNilObjectList(varer);
        FVareListeTest::TearDown();
    }

    struct TFrigivListe
    {
        // A plain delete would free the list without giving up the references taken on its items,
        // so the pointer is given this way of freeing it.
        void operator()(TKOVObjectList *Liste) const { FreeAndNilObjectList(Liste); }
    };
    std::unique_ptr<TKOVObjectList, TFrigivListe> FVarer;
    std::unique_ptr<TfrmRetKonto> FDialog;
};

TEST_F(RetKontoTest, MovesTheItemsAfterTheQuestion)
{
    AabnRetKonto({QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("30")});
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TfrmRetKonto::InfoIkkeGemt));
    const QStringList foer = Konti();

    // Nothing has been typed yet. The missing account must be told before the user is asked
    // anything, so no question may have been noted.
    FDialog->btnOverfoer->click();
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(TfrmRetKonto::FejlIngenKonto)) << "no account";
    EXPECT_TRUE(FSpurgt.isEmpty());

    Skriv(QStringLiteral("142000"));
    // The first answer is No. The question is asked, but nothing is saved, and the dialog stays
    // with the typed account for the second attempt.
    FSvar = KOVMessageBox::IDNO;
    FDialog->btnOverfoer->click();
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_FALSE(FDialog->Gemt());
    EXPECT_EQ(Konti(), foer) << "No saves nothing";

    FSvar = KOVMessageBox::IDYES;
    // Clicked again without typing: the account is still in the field, and this time the answer is
    // Yes.
    FDialog->btnOverfoer->click();
    EXPECT_TRUE(FDialog->Gemt());
    EXPECT_EQ(FDialog->result(), 1);
    const QStringList efter = Konti();
    for (const char *nr : {"10", "11", "30"})
        EXPECT_TRUE(efter.contains(QLatin1String(nr) + QStringLiteral(":142000"))) << nr;
    EXPECT_TRUE(efter.contains(QStringLiteral("12:101005"))) << "an item not chosen keeps its account";
}

TEST_F(RetKontoTest, RefusalKeepsTheDialogOpenWithTheErrors)
{
    AabnRetKonto({QStringLiteral("10"), QStringLiteral("20")});
    // The item disappears on the server after the dialog got its copy, so the server cannot move
    // it. The question is answered with the fixture's default, Yes, and the save is really tried.
    Execute("DELETE FROM faktura_vare WHERE vare_nr = '20' AND system_nummer = " + std::to_string(SysNr()));
    Skriv(QStringLiteral("142000"));
    FDialog->btnOverfoer->click();
    // One item that cannot be saved is enough for the dialog not to count as saved, even though
    // item 10 is still there.
    EXPECT_FALSE(FDialog->Gemt());
    EXPECT_TRUE(FDialog->isVisible());
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejl());
}

} // namespace FVareListeTest
} // namespace StandinTest
