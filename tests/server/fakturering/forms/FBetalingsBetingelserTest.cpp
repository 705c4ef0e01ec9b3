// "Betalingsbetingelse" and "Indbetalingsmåde" against the stand-in as DEMO on Østergård (10001): ticking
// "Aktiv" on a row moves the member's setting to it, unticking leaves none; the country's terms take only
// "Aktiv" and cannot be deleted; "Ov&erfør" hands a saved row to the caller; a method's account number
// follows its type; a row that does not save keeps the dialog open.

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FBetalingsBetingelserTest {

// The tests drive a dialog by keys and commands and compare two things: what its grid shows and
// what the database holds. The helpers work on the dialog in FForm, so Aabn must come first, and
// they find rows by their "nr" and not by position.
class FBetalingsBetingelserTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The dialog goes before the base fixture is torn down, so it does not outlive the session
        // it works through.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // Opens a dialog and waits until its rows have arrived. An empty list therefore counts as a
    // failure, and the dialog is returned even so.
    template<class F>
    F *Aabn(bool TilladOverfoer = true)
    {
        auto *form = new F(nullptr, TilladOverfoer);
        // The former dialog is destroyed here without being closed, together with any unsaved row.
        // A pointer from an earlier Aabn must not be used after the next one.
        FForm.reset(form);
        form->show();
        // The keys are sent to the application's focus widget, which requires the dialog to be the
        // active window.
        QApplication::setActiveWindow(form);
        EXPECT_TRUE(
            VentPaa([form] { return form->grid->GetObjectList() && form->grid->GetObjectList()->Count() > 0; }));
        return form;
    }

    // Gives the row's position in the object list, counted from 0 without the grid's heading rows.
    // An unknown number is recorded as a failure and gives 0, so the caller goes on with the first
    // row.
    int Raekke(int Nr) const
    {
        const TKOVObjectList *raekker = FForm->grid->GetObjectList();
        for (int i = 0; i < raekker->Count(); ++i)
            if (raekker->Objects(i)->GetPropertyByName(QStringLiteral("nr")).toInt() == Nr)
                return i;
        ADD_FAILURE() << "no row " << Nr;
        return 0;
    }

    // The current cell on row Nr's column Egenskab, the grid focused.
    void Celle(int Nr, const char *Egenskab)
    {
        TQ27Grid *grid = FForm->grid;
        int kolonne = -1;
        // The column's position comes back in kolonne. A failed assertion leaves only this helper;
        // the calling test continues.
        ASSERT_NE(grid->FindColumnByProperty(QLatin1String(Egenskab), false, kolonne), nullptr);
        grid->setFocus();
        // The grid counts its fixed rows too: with one heading row, the object at index 2 stands
        // in grid row 3.
        grid->GotoCell(kolonne, grid->FixedRows() + Raekke(Nr));
        EXPECT_TRUE(VentPaa([&] { return grid->Col() == kolonne; }));
    }

    // The current row's cell Egenskab, edited with F2 to hold Tekst.
    void Skriv(const char *Egenskab, const QString &Tekst)
    {
        TQ27Grid *grid = FForm->grid;
        int kolonne = -1;
        ASSERT_NE(grid->FindColumnByProperty(QLatin1String(Egenskab), false, kolonne), nullptr);
        grid->setFocus();
        // Only the column changes, so the text goes into the row the test already stands on, a new
        // one included.
        grid->GotoCell(kolonne, grid->Row());
        EXPECT_TRUE(VentPaa([&] { return grid->Col() == kolonne; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        // F2 moves the focus to an editor only where the cell can be edited, so a missing
        // QLineEdit means a locked cell or a cell of another kind.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << Egenskab;
        editor->selectAll();
        // Typing an empty text would send no keys and leave the old one standing, so the selected
        // text is deleted instead.
        if (Tekst.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, Tekst);
        // Takes the editor's text over into the row's object without leaving the cell, so a test
        // can read the object at once.
        grid->UpdateCurrentCell();
    }

    // The commands' states as the dialog shows them for its current row.
    void Tilstande() { FForm->UpdateControlStates(); }

    // Leaves the current row for the next and back, which saves it.
    void ForladRaekke()
    {
        // The focus widget is asked for again before each key, as the first one may close the
        // editor that had the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCoreApplication::processEvents();
    }

    // Tells whether the property has the setting at all, whatever its value. ErAktiv is the
    // stricter question of whether it points to a given row.
    QString Aktiv(const QString &Noegle) const
    {
        return Count("SELECT COUNT(*) FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = '"
                   + Noegle.toStdString() + "'")
            ? QStringLiteral("sat")
            : QString();
    }

    // The setting holds the row's object id and not its "nr", so the id is first looked up in the
    // grid. Exactly one setting must match; a second one for the same key and value would fail.
    bool ErAktiv(int Nr, const QString &Noegle) const
    {
        const QString id = FForm->grid->GetObjectList()->Objects(Raekke(Nr))->ObjectID();
        return Count("SELECT COUNT(*) FROM ejendom_konfiguration WHERE system_nummer = 5001 AND noegle = '"
                       + Noegle.toStdString() + "' AND vaerdi = ?1",
                   id)
            == 1;
    }

    // Reads the mark from the row's object in the grid, while ErAktiv reads the database; the
    // tests use both, since either could be right without the other.
    bool VistAktiv(int Nr) const
    {
        return FForm->grid->GetObjectList()->Objects(Raekke(Nr))->GetPropertyByName(QStringLiteral("aktiv")).toBool();
    }

    // Held as the common base of both dialogs, so that the helpers serve payment terms and payment
    // methods alike.
    std::unique_ptr<TfrmAktivListe> FForm;
};

TEST_F(FBetalingsBetingelserTest, TickingAktivMovesTheSettingAndUntickingLeavesNone)
{
    const QString noegle = QStringLiteral("AKT_BETALBETING");
    Aabn<TfrmBetalingsBetingelser>();
    Celle(1, "aktiv");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ForladRaekke();
    EXPECT_TRUE(VentPaa([&] { return bool(ErAktiv(1, noegle)); }));
    EXPECT_TRUE(VistAktiv(1));

    // Row 1 is not unticked by hand: its mark must go because the setting now points to row 91.
    Celle(91, "aktiv");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ForladRaekke();
    EXPECT_TRUE(VentPaa([&] { return bool(ErAktiv(91, noegle)); }));
    EXPECT_TRUE(VistAktiv(91));
    EXPECT_FALSE(VistAktiv(1)) << "the mark moved";
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl());

    Celle(91, "aktiv");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ForladRaekke();
    // No setting at all may be left for the key, so a setting kept with an empty value would fail.
    EXPECT_TRUE(VentPaa([&] { return bool(Aktiv(noegle).isEmpty()); }));
    EXPECT_FALSE(VistAktiv(91));

    // The marks are read from the setting when the dialog opens again.
    Execute("INSERT INTO ejendom_konfiguration (system_nummer, noegle, vaerdi) VALUES (5001, 'AKT_BETALBETING', ?1)",
        FForm->grid->GetObjectList()->Objects(Raekke(93))->ObjectID());
    Aabn<TfrmBetalingsBetingelser>();
    // Row 93 has not been ticked in any dialog, so its mark can only come from the setting.
    EXPECT_TRUE(VistAktiv(93));
    EXPECT_FALSE(VistAktiv(1));
}

TEST_F(FBetalingsBetingelserTest, TheCountrysTermsTakeOnlyAktivAndStay)
{
    auto *form = Aabn<TfrmBetalingsBetingelser>();
    Celle(92, "navn");
    // The commands' states are recomputed explicitly, so the checks below are about the row just
    // entered and not the one before.
    Tilstande();
    EXPECT_FALSE(form->mniSlet->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_EQ(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr) << "the name cannot be edited";
    // The deletion is triggered even so and the row counted afterwards, so the test does not rest
    // on the command's state alone.
    form->mniSlet->trigger();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_betalbeting WHERE nr = 92"), 1);

    // Row 1 is the counterpart: the same cell on a row that is not the country's allows both
    // deletion and transfer.
    Celle(1, "navn");
    Tilstande();
    EXPECT_TRUE(form->mniSlet->isEnabled());
    EXPECT_TRUE(form->btnOverfoer->isEnabled());
}

TEST_F(FBetalingsBetingelserTest, ANewRowIsThePropertysAndIsSavedWhenLeft)
{
    auto *form = Aabn<TfrmBetalingsBetingelser>();
    Celle(1, "nr");
    Tilstande();
    ASSERT_TRUE(form->mniNy->isEnabled());
    form->mniNy->trigger();
    Tilstande();
    EXPECT_FALSE(form->mniNy->isEnabled()) << "one new row at a time";
    EXPECT_FALSE(form->btnOverfoer->isEnabled()) << "an unsaved row cannot be taken";
    // The current row comes back as its base type; the cast gives access to the terms' own fields
    // and checks the kind of object.
    auto *ny = dynamic_cast<TBetalBetingStateCO *>(form->AktuelRaekke());
    ASSERT_NE(ny, nullptr);
    EXPECT_EQ(ny->niveau(), fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    Skriv("nr", QStringLiteral("7"));
    EXPECT_EQ(ny->nr(), 7) << "a new row's number can be typed";
    Skriv("navn", QStringLiteral("Netto 30"));
    // The type is chosen in its combo box.
    ny->SetbetalingsType(1);
    // Leaving the row is what saves it; no save command is given.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(VentPaa([&] {
        return Count("SELECT COUNT(*) FROM faktura_betalbeting WHERE system_nummer = 5001 AND navn = 'Netto 30'") == 1;
    })) << "the new terms are the property's";
    // The object made for the new row is still the one in use, with its temporary id replaced by
    // the stored one.
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny));
    EXPECT_EQ(Count("SELECT nr FROM faktura_betalbeting WHERE system_nummer = 5001 AND navn = 'Netto 30'"), 7)
        << "the number typed is kept";
}

TEST_F(FBetalingsBetingelserTest, ARowThatDoesNotSaveKeepsTheDialogOpenUntilUndone)
{
    auto *form = Aabn<TfrmBetalingsBetingelser>();
    Celle(1, "navn");
    Skriv("navn", QString());
    // Closing first tries to save the current row, and the refusal is what keeps the dialog open.
    form->btnLuk->click();
    EXPECT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejl(); }));
    EXPECT_TRUE(form->isVisible()) << "a term without a name is refused";
    // The stored name is unchanged, so the emptied one has reached only the screen.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_betalbeting WHERE nr = 1 AND navn = 'Netto 21 dage'"), 1);

    // With the row undone there is nothing left to save, and the same button now closes the
    // dialog.
    form->mniFortryd->trigger();
    form->btnLuk->click();
    EXPECT_TRUE(VentPaa([&] { return !form->isVisible(); }));
}

// The property's own terms 77; the stand-in deletes them and leaves the call unanswered.
class FBetalingsBetingelserTabtSvarTest : public FBetalingsBetingelserTest
{
protected:
    // The arguments are added to those of the base, so the server otherwise starts as in the other
    // tests.
    QStringList ServerArgs() const override
    {
        return FBetalingsBetingelserTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("deleteBetalBeting:1");
    }

    void SetUp() override
    {
        FBetalingsBetingelserTest::SetUp();
        // A fatal failure in the base SetUp returns only from that method, so without this check
        // the insertion would run although the set-up had failed.
        if (!HasFatalFailure())
            Execute("INSERT INTO faktura_betalbeting (system_nummer, nr, navn, betalings_type) "
                    "VALUES (5001, 77, 'Netto 77', 1)");
    }
};

TEST_F(FBetalingsBetingelserTabtSvarTest, ALostDeletionIsToldAndTheGridIsReadAgainAsTheServerHasIt)
{
    TSystemKlasse::SetNoConnectionDialog({});
    auto *form = Aabn<TfrmBetalingsBetingelser>();
    // Fetches the list anew on each call, because the rows are read again while the test waits,
    // and accepts that there is none for a moment. Raekke cannot be used here, as it records a
    // failure when the row is missing.
    const auto vist = [form] {
        const TKOVObjectList *raekker = form->grid->GetObjectList();
        for (int i = 0; raekker && i < raekker->Count(); ++i)
            if (raekker->Objects(i)->GetPropertyByName(QStringLiteral("nr")).toInt() == 77)
                return true;
        return false;
    };
    ASSERT_TRUE(vist());
    Celle(77, "navn");
    Tilstande();
    ASSERT_TRUE(form->mniSlet->isEnabled());
    form->mniSlet->trigger();
    ASSERT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarLinier(); }));
    EXPECT_EQ(form->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    // The terms are gone from the database although no answer came back, which is why the message
    // can only say that the change may have been stored.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_betalbeting WHERE nr = 77"), 0);
    EXPECT_TRUE(VentPaa([&] { return !vist(); })) << "the rows are read again without the deleted terms";
    // Reading the rows again must not clear the panel, or the user would see the row vanish
    // without a word of why.
    ASSERT_TRUE(form->fmErrorPanel->HarLinier()) << "the message stays";
    EXPECT_EQ(form->fmErrorPanel->LinjeTekst(0).toStdString(), TabtSvar::MuligvisGemtTekst().toStdString());
    form->btnLuk->click();
    EXPECT_TRUE(VentPaa([&] { return !form->isVisible(); })) << "nothing is left unsaved";
}

TEST_F(FBetalingsBetingelserTest, OverfoerHandsTheSavedRowToTheCallerOnlyWhereAllowed)
{
    TBetalBetingStateCO *valgt = nullptr;
    // What to do in the dialog is arranged beforehand, because Vaelg returns only once the dialog
    // has been closed.
    VedDialog<TfrmBetalingsBetingelser>(nullptr, [](TfrmBetalingsBetingelser *Dialog) {
        EXPECT_FALSE(Dialog->btnOverfoer->isEnabled());
        Dialog->btnLuk->click();
    });
    EXPECT_FALSE(TfrmBetalingsBetingelser::Vaelg(nullptr, valgt, false));
    EXPECT_EQ(valgt, nullptr);

    VedDialog<TfrmBetalingsBetingelser>(nullptr, [](TfrmBetalingsBetingelser *Dialog) {
        // The button is waited for, since there is no row to transfer until the rows have been
        // read.
        EXPECT_TRUE(VentPaa([&] { return bool(Dialog->btnOverfoer->isEnabled()); }));
        Dialog->btnOverfoer->click();
    });
    ASSERT_TRUE(TfrmBetalingsBetingelser::Vaelg(nullptr, valgt, true));
    ASSERT_NE(valgt, nullptr);
    // Nothing was selected in the dialog, so the row handed over is the one the cursor starts on.
    EXPECT_EQ(valgt->nr(), 1) << "the first row by number";
    // The chosen object belongs to the caller, who must free it.
    valgt->Free();
}

TEST_F(FBetalingsBetingelserTest, AMethodsAccountNumberFollowsItsType)
{
    auto *form = Aabn<TfrmIndbetalMaade>();
    // Each rule names a method by its number, a column and whether F2 may open an editor there.
    // Method 1 takes both numbers and method 2 only the account number, while the account number
    // of method 3 is locked.
    const struct
    {
        int Nr;
        const char *Egenskab;
        bool Redigerbar;
    } regler[] = {
        {1, "regNr", true},
        {2, "regNr", false},
        {3, "kontoNr", false},
        {2, "kontoNr", true},
        {1, "kontoNr", true},
    };
    for (const auto &r : regler) {
        SCOPED_TRACE(std::to_string(r.Nr) + r.Egenskab);
        Celle(r.Nr, r.Egenskab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        const bool redigeres = qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
        EXPECT_EQ(redigeres, r.Redigerbar);
        // Escape outside an editor would close the dialog.
        if (redigeres)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    // A giro account takes eight characters, a bank account ten.
    Celle(2, "kontoNr");
    // The old number is selected first so that the typing replaces it. Of the ten digits typed,
    // the last two are dropped, and 12345678 is stored.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "1234567890");
    ForladRaekke();
    EXPECT_TRUE(VentPaa([&] {
        return Count("SELECT COUNT(*) FROM faktura_indbetalmaade WHERE nr = 2 AND konto_nr = '12345678'") == 1;
    }));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
}

TEST_F(FBetalingsBetingelserTest, TheChooserWithExplanationShowsItAndStillCloses)
{
    TIndbetalMaadeStateCO *valgt = nullptr;
    QString forklaring;
    VedDialog<TfrmIndbetalMaade>(nullptr, [&forklaring](TfrmIndbetalMaade *Dialog) {
        EXPECT_TRUE(VentPaa([&] { return bool(Dialog->fmErrorPanel->HarLinier()); }));
        // The panel can be read only while the dialog is open, so the finding is noted here and
        // compared after the chooser has returned.
        forklaring
            = Dialog->fmErrorPanel->HarFejlkode(TfrmIndbetalMaade::Forklaring) ? QStringLiteral("1637036") : QString();
        Dialog->btnLuk->click();
    });
    // Closing without a choice gives false, and the line in the panel does not hold the dialog
    // open as a refused row would.
    EXPECT_FALSE(TfrmIndbetalMaade::VaelgMedForklaring(nullptr, valgt, true));
    EXPECT_EQ(forklaring, QStringLiteral("1637036"));
}

TEST_F(FBetalingsBetingelserTest, AMethodInUseIsNotDeletedAndItsRowStaysWithTheError)
{
    auto *form = Aabn<TfrmIndbetalMaade>();
    const int foer = form->grid->GetObjectList()->Count();
    Celle(1, "supplerendeTekst");
    Tilstande();
    ASSERT_TRUE(form->mniSlet->isEnabled());
    form->mniSlet->trigger();
    // Read at once without waiting: the refusal must be in the panel when the command returns.
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1637105));
    EXPECT_EQ(form->grid->GetObjectList()->Count(), foer);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM faktura_indbetalmaade WHERE system_nummer = 5001 AND nr = 1"), 1);
}

// A refused row shows the server's reason in the panel, and the cursor stays on it.
TEST_F(FBetalingsBetingelserTest, ARefusedRowShowsItsReasonAndKeepsTheCursor)
{
    auto *form = Aabn<TfrmBetalingsBetingelser>();
    Celle(1, "navn");
    // The cursor's row is noted before the attempt to leave it, to be compared once the refusal
    // has arrived.
    const int raekke = form->grid->Row();
    Skriv("navn", QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejlkode(1637103); }))
        << form->fmErrorPanel->LinjeTekst(0).toStdString();
    // Gives events still queued time to run, so a later refresh that cleared the panel or moved
    // the cursor would be caught.
    QTest::qWait(100);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(1637103)) << "the reason stays";
    EXPECT_EQ(form->grid->Row(), raekke);
    form->mniFortryd->trigger();
}

// From a new row's "Nr" the cursor goes on in the columns' order, to "Aktiv", in both dialogs: with Tab after
// one digit or both, the number kept as typed.
template<class F>
void FraNrTilAktiv(F *Form, const char *Tastet, bool Tab)
{
    TQ27Grid *grid = Form->grid;
    int aktiv = -1;
    ASSERT_NE(grid->FindColumnByProperty(QStringLiteral("aktiv"), false, aktiv), nullptr);
    grid->setFocus();
    Form->UpdateControlStates();
    Form->mniNy->trigger();
    // The number is typed into column 0, so the cursor must have reached the new row's first cell
    // before any key is sent.
    ASSERT_TRUE(VentPaa([&] { return grid->Col() == 0; }));
    QTest::qWait(50);
    QTest::keyClicks(QApplication::focusWidget(), QLatin1String(Tastet));
    if (Tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(VentPaa([&] { return grid->Col() == aktiv; })) << Tastet << ": column " << grid->Col();
    // Compared as text with what was typed, so "14" cut down to one digit would fail.
    EXPECT_EQ(Form->AktuelRaekke()->GetPropertyByName(QStringLiteral("nr")).toString(), QLatin1String(Tastet));
}

TEST_F(FBetalingsBetingelserTest, FromANewRowsNumberTheCursorGoesToAktiv)
{
    // Each call opens a fresh dialog and thereby discards the one before with its unfinished new
    // row.
    FraNrTilAktiv(Aabn<TfrmBetalingsBetingelser>(), "4", true);
    FraNrTilAktiv(Aabn<TfrmIndbetalMaade>(), "4", true);
    // The two-digit number checks that the second digit stays in the cell and does not move the
    // cursor or start over.
    FraNrTilAktiv(Aabn<TfrmBetalingsBetingelser>(), "14", true);
}

// One step of typing into a new row: a text typed, Tab or Space, and the column the cursor then stands in (null:
// the row is left).
struct TTrin
{
    const char *Tast;
    const char *Kolonne;
};

// A new row and the steps, each followed to its column: Tab goes on to the next editable cell, and nothing else does.
void TastNyRaekke(TfrmAktivListe *Form, std::initializer_list<TTrin> Trin)
{
    TQ27Grid *grid = Form->grid;
    grid->setFocus();
    Form->UpdateControlStates();
    // The new row is made by its shortcut and not through the action, so the whole entry is done
    // by keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    // All three conditions must hold before typing: the first column, a new row and an open
    // editor. Otherwise the first characters could land in the row the cursor came from.
    ASSERT_TRUE(VentPaa(
        [&] { return grid->Col() == 0 && TKOVCorbaObject::IsNewID(Form->AktuelRaekke()) && grid->EditorHasFocus(); }));
    for (const TTrin &t : Trin) {
        // The whole step is compared, so only a lone tab or space is sent as a key; the space
        // inside "Egen bank" is typed as part of the text.
        const QLatin1String tast(t.Tast);
        if (tast == QLatin1String("\t"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (tast == QLatin1String(" "))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else {
            // The text replaces the cell's, as a new row's "0" in "Nr".
            if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                editor->selectAll();
            // In a combo box there is no line editor to select in, and the typed text picks the
            // entry instead, as "Bank" does for the type.
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(t.Tast));
        }
        // After the step that leaves the row there is no column to follow; whether the row was
        // saved is for the caller to check.
        if (!t.Kolonne)
            continue;
        int kolonne = -1;
        ASSERT_NE(grid->FindColumnByProperty(QLatin1String(t.Kolonne), false, kolonne), nullptr);
        // After a text or a space the same column is expected again, which shows that typing does
        // not move the cursor by itself.
        EXPECT_TRUE(VentPaa([&] { return grid->Col() == kolonne; }))
            << "after " << t.Tast << " the cursor is in column " << grid->Col() << ", not " << t.Kolonne;
    }
}

// Typed by keyboard alone, a new method and a new term are stored as typed: Tab walks every cell that can be
// edited, "Reg. nr" for a bank transfer included, and Space ticks "Aktiv" without leaving it.
TEST_F(FBetalingsBetingelserTest, ByKeyboardTabWalksEveryEditableCellOfANewRow)
{
    auto *maader = Aabn<TfrmIndbetalMaade>();
    TastNyRaekke(maader,
        {{"4", "nr"}, {"\t", "aktiv"}, {" ", "aktiv"}, {"\t", "indbetalMaadeType"}, {"Bank", "indbetalMaadeType"},
            {"\t", "supplerendeTekst"}, {"Egen bank", "supplerendeTekst"}, {"\t", "regNr"}, {"1234", "regNr"},
            {"\t", "kontoNr"}, {"0007654321", "kontoNr"}, {"\t", nullptr}});
    // The values are compared in one query, so they must all stand in the same row. The account
    // number is compared as text, so its leading zeros must have survived.
    EXPECT_TRUE(VentPaa([&] {
        return Count("SELECT count(*) FROM faktura_indbetalmaade WHERE system_nummer = 5001 AND nr = 4 AND "
                     "indbetal_maade_type = 1 AND supplerende_tekst = 'Egen bank' AND reg_nr = 1234 AND "
                     "konto_nr = '0007654321'")
            == 1;
    }));
    EXPECT_TRUE(ErAktiv(4, QStringLiteral("AKT_INDBETALMAADE")));
    EXPECT_FALSE(maader->fmErrorPanel->HarFejl());

    // This destroys the dialog maader points to, so that pointer must not be used from here on.
    Aabn<TfrmBetalingsBetingelser>();
    // "supplerendeTekst" and "rente" are only passed through and are left as the new row has them.
    // The last Tab, from "rente", leaves the row and saves it; the typed "Netto" is stored as type
    // 1.
    TastNyRaekke(FForm.get(),
        {{"14", "nr"}, {"\t", "aktiv"}, {" ", "aktiv"}, {"\t", "navn"}, {"Netto 14 dage", "navn"},
            {"\t", "supplerendeTekst"}, {"\t", "betalingsType"}, {"Netto", "betalingsType"}, {"\t", "betalingsDage"},
            {"14", "betalingsDage"}, {"\t", "rente"}, {"\t", nullptr}});
    EXPECT_TRUE(VentPaa([&] {
        return Count("SELECT count(*) FROM faktura_betalbeting WHERE system_nummer = 5001 AND nr = 14 AND navn = "
                     "'Netto 14 dage' AND betalings_type = 1 AND betalings_dage = 14")
            == 1;
    }));
    EXPECT_TRUE(ErAktiv(14, QStringLiteral("AKT_BETALBETING")));
}

// A method left without a type is refused in the panel, the row kept as typed, and nothing is stored.
TEST_F(FBetalingsBetingelserTest, AMethodWithoutATypeIsRefusedAndNothingStored)
{
    auto *form = Aabn<TfrmIndbetalMaade>();
    // The whole table is counted, so the row would be noticed under whatever number or property it
    // was stored.
    const qint64 foer = Count("SELECT count(*) FROM faktura_indbetalmaade");
    // Tab passes the type without a choice, while "Aktiv" is ticked, so the refusal must stop both
    // the row and its setting.
    TastNyRaekke(form,
        {{"4", "nr"}, {"\t", "aktiv"}, {" ", "aktiv"}, {"\t", "indbetalMaadeType"}, {"\t", "supplerendeTekst"},
            {"Uden type", "supplerendeTekst"}});
    const int raekke = form->grid->Row();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // The first line of the panel is fetched for the failure message only if there is one.
    EXPECT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejlkode(TIndbetalMaadeStateCO::FejlUdenType); }))
        << (form->fmErrorPanel->LinjeAntal() ? form->fmErrorPanel->LinjeTekst(0).toStdString() : std::string());
    EXPECT_TRUE(form->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("type")));
    EXPECT_EQ(form->grid->Row(), raekke);
    EXPECT_EQ(form->AktuelRaekke()->GetPropertyByName(QStringLiteral("supplerendeTekst")).toString(),
        QStringLiteral("Uden type"));
    EXPECT_EQ(Count("SELECT count(*) FROM faktura_indbetalmaade"), foer);
    // The tick must not have been stored on its own, since the setting would then point to a
    // method that does not exist.
    EXPECT_TRUE(Aktiv(QStringLiteral("AKT_INDBETALMAADE")).isEmpty());
    form->mniFortryd->trigger();
}

// A new method is stored under the number typed on the screen; a number in use is refused in the panel and
// nothing is stored.
TEST_F(FBetalingsBetingelserTest, ANewMethodIsStoredUnderItsTypedNumberAndANumberInUseIsRefused)
{
    // Number 6 is free and must be stored; number 1 belongs to an existing method and must give
    // 1637109.
    const struct
    {
        const char *Nr;
        int Kode; // 0: stored
    } tilfaelde[] = {{"6", 0}, {"1", 1637109}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Nr);
        auto *form = Aabn<TfrmIndbetalMaade>();
        // The text is part of the condition because a method with number 1 exists already: by
        // number alone the refused case would count 1, with the text it counts 0.
        const std::string gemt = std::string("SELECT count(*) FROM faktura_indbetalmaade WHERE system_nummer = 5001 "
                                             "AND nr = ")
            + t.Nr + " AND supplerende_tekst = 'Typet nummer'";
        TastNyRaekke(form,
            {{t.Nr, "nr"}, {"\t", "aktiv"}, {"\t", "indbetalMaadeType"}, {"Kontant", "indbetalMaadeType"},
                {"\t", "supplerendeTekst"}, {"Typet nummer", "supplerendeTekst"}});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        if (t.Kode == 0) {
            EXPECT_TRUE(VentPaa([&] { return Count(gemt) == 1; }));
            EXPECT_FALSE(form->fmErrorPanel->HarFejl());
        } else {
            EXPECT_TRUE(VentPaa([&] { return form->fmErrorPanel->HarFejlkode(t.Kode); }))
                << (form->fmErrorPanel->LinjeAntal() ? form->fmErrorPanel->LinjeTekst(0).toStdString() : "");
            // The expected text names number 1, the only refused number in the table; a further
            // refused case would need its own text.
            EXPECT_TRUE(form->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("nr. 1 findes")));
            EXPECT_EQ(Count(gemt), 0);
            form->mniFortryd->trigger();
        }
    }
}

// A new row that is refused is dropped by Ctrl+Z, and "L&uk" then closes the dialog with nothing stored: in both
// dialogs, a method and a term without a type.
TEST_F(FBetalingsBetingelserTest, ARefusedNewRowIsDroppedByUndoAndTheDialogCloses)
{
    // Expects a dialog whose current row is new and incomplete. The order matters: the attempt to
    // leave the row brings the refusal, the undo drops the row, and only then can the dialog
    // close.
    const auto fortrydOgLuk = [this](TfrmAktivListe *Form, const char *Tabel) {
        const std::string raekker = std::string("SELECT count(*) FROM ") + Tabel;
        const qint64 foer = Count(raekker);
        // The new row is already in the list and counted here, so dropping it must give one less.
        const int vist = Form->grid->GetObjectList()->Count();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        ASSERT_TRUE(VentPaa([&] { return Form->fmErrorPanel->HarFejl(); })) << Tabel;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(VentPaa([&] { return Form->grid->GetObjectList()->Count() == vist - 1; }))
            << Tabel << ": the new row is dropped";
        // The cursor must have landed on a stored row; a new one left as current would be tried
        // for saving again on closing.
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(Form->AktuelRaekke()));
        EXPECT_FALSE(Form->fmErrorPanel->HarFejl());
        // Alt+U is the shortcut that the ampersand in "L&uk" gives the button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        EXPECT_TRUE(VentPaa([&] { return !Form->isVisible(); })) << Tabel << ": the dialog closes";
        EXPECT_EQ(Count(raekker), foer);
    };
    TastNyRaekke(Aabn<TfrmIndbetalMaade>(),
        {{"5", "nr"}, {"\t", "aktiv"}, {"\t", "indbetalMaadeType"}, {"\t", "supplerendeTekst"},
            {"Uden type", "supplerendeTekst"}});
    fortrydOgLuk(FForm.get(), "faktura_indbetalmaade");
    // Here "Uden type" is the term's name, so the missing type is what stands in the way and not
    // an empty name.
    TastNyRaekke(
        Aabn<TfrmBetalingsBetingelser>(), {{"15", "nr"}, {"\t", "aktiv"}, {"\t", "navn"}, {"Uden type", "navn"}});
    fortrydOgLuk(FForm.get(), "faktura_betalbeting");
}

// Both dialogs show every column whole, the date of the last change too, on a screen 1280 pixels wide.
TEST_F(FBetalingsBetingelserTest, EveryColumnIsInSightOnAScreen1280Wide)
{
    // Adds up each column's width and its grid line and compares the sum with the viewport, the
    // part of the grid where cells are drawn. The wait lets the layout settle after the dialog is
    // shown.
    const auto iSyne = [](TfrmAktivListe *Form) {
        TQ27Grid *grid = Form->grid;
        int bredde = 0;
        for (int i = 0; i < grid->ColCount(); ++i)
            bredde += grid->ColWidths(i) + grid->GridLineWidth();
        EXPECT_TRUE(VentPaa([&] { return grid->viewport()->width() >= bredde; }))
            << Form->objectName().toStdString() << ": " << grid->viewport()->width() << " of " << bredde;
        // Without this limit a dialog could pass the check above simply by growing wider than the
        // screen.
        EXPECT_LE(Form->width(), 1280) << Form->objectName().toStdString();
    };
    iSyne(Aabn<TfrmIndbetalMaade>());
    iSyne(Aabn<TfrmBetalingsBetingelser>());
}

} // namespace FBetalingsBetingelserTest
} // namespace StandinTest
