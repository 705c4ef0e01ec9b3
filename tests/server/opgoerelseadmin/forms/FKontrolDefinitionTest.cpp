// "Kontroldefinition" against the stand-in's definitions 101 to 105 (and collections 1 and 2), opened from
// the main menu: the national administrator LANDSADM finds definitions with the page keys and Enter,
// writes a definition with "hvis" and "så" lines, copies a formula member to another definition, tests
// and deletes; wrong lines and a missing "så" formula are refused; a changed definition is not dropped
// without a question; the consultant DEMO may only run the test.

#include <algorithm>
#include <memory>

#include <QScopeGuard>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "controls/FormUtil.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/opgoerelse/forms/FNote.h"
#include "modules/opgoerelseadmin/forms/FKontrolDefinition.h"
#include "modules/opgoerelseadmin/forms/FKopierFormelled.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FKontrolDefinitionTest {

using kontrol::HvisSaaKode;

// Drives the definition form with keys and menu actions and compares three places: what the form
// holds, the first line of its error panel and the JSON stored in kontrol_definition. A test opens
// the form as one user, finds a definition with Nummer or starts a new one, fills the head with
// Felt and the grid with SkrivLinie, and saves with mniGem, which stores head and lines together.
// Questions are answered by FSvar and logged in FBeskeder, and handlers for modal dialogs are set
// up before the action that opens them. Table type 0 holds the control definitions, 1 the
// collections.
class FKontrolDefinitionTest : public OmraadeSkaermTest
{
protected:
    // The login code is the user name in lower case, LANDSADM with landsadm, so this works only
    // for users set up that way.
    TfrmKontrolDefinition *Aabn(const QString &Bruger)
    {
        return OmraadeSkaermTest::Aabn<TfrmKontrolDefinition>(Bruger, Bruger.toLower(), "mniKontrolDefinition");
    }

    // Gives the code of the panel's first line only; later lines are not looked at. 0 means either
    // no lines at all or a first line without an error object.
    static int Kode(const TfmErrorPanel *Panel)
    {
        const TKOVError *fejl = Panel->HarLinier() ? Panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    // Types Nummer into the number field and presses Key there.
    static void Nummer(TfrmKontrolDefinition *Form, const QString &Nummer, Qt::Key Key = Qt::Key_Return)
    {
        Form->edkontrolNr->setFocus();
        Form->edkontrolNr->selectAll();
        // Typing an empty text sends no keys and would leave the old number standing, so the
        // selected text is deleted instead.
        if (Nummer.isEmpty())
            QTest::keyClick(Form->edkontrolNr, Qt::Key_Delete);
        else
            QTest::keyClicks(Form->edkontrolNr, Nummer);
        // The key decides the search: Return looks forwards from the number typed, Page Up
        // backwards.
        QTest::keyClick(Form->edkontrolNr, Key);
        Vent();
    }

    // Gives -1 when the form has no definition, a value that none of the expected numbers can
    // match by accident.
    static int Vist(const TfrmKontrolDefinition *Form)
    {
        const TKontrolDefinitionStateCO *d = Form->AktuelDefinition();
        return d ? d->kontrolNr() : -1;
    }

    static void Felt(QLineEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
        // Tab leaves the field, so the form takes the value over as it does from a user. In the
        // number field this also differs from Nummer: the number is given to the current
        // definition and no search is started with Return.
        QTest::keyClick(Felt, Qt::Key_Tab);
        Vent();
    }

    // Finds where the column with a given design index stands now. The tests name columns by
    // design index and do not depend on their position; -1 means that no present column has it.
    // Grid columns without a column object are passed over.
    static int GridKolonne(TQ27Grid *Grid, int Design)
    {
        for (int c = 0; c < Grid->ColCount(); ++c) {
            const TObjectColumn *k = Grid->GetColumnByGridCol(c);
            if (k && k->DesignIndex == Design)
                return c;
        }
        return -1;
    }

    // Types each of Celler (design index, text) into row Linie of the grid with the keyboard.
    static void SkrivLinie(TQ27Grid *Grid, int Linie, std::initializer_list<std::pair<int, const char *>> Celler)
    {
        for (const auto &[design, tekst] : Celler) {
            // The focus goes back to the grid for each cell, since the editor of the cell before
            // may still have it.
            Grid->setFocus();
            Grid->FocusCell(GridKolonne(Grid, design), Grid->FixedRows() + Linie, true);
            QWidget *felt = Grid->Editor();
            // A failure here leaves only this helper. The test itself goes on, with the remaining
            // cells of the line untyped, so look at this message first when later checks fail as
            // well.
            ASSERT_NE(felt, nullptr) << "column " << design << " of line " << Linie;
            // Selects what the cell already holds, so that the text replaces it and is not added
            // to it.
            QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(felt, QString::fromUtf8(tekst));
            // Hands the text to the line's object but does not leave the row. A test that needs
            // the row finished calls UpdateCurrentRow itself or goes on to save.
            Grid->UpdateCurrentCell();
        }
    }

    // Counts the lines as stored, from the JSON array in the table. form->Linier() gives the lines
    // as the form holds them now, and the two differ until a save.
    int Linier(int Tabel, int Nr) const
    {
        return Count(QStringLiteral("SELECT json_array_length(linier) FROM kontrol_definition WHERE tabel_type = %1 "
                                    "AND nummer = %2")
                         .arg(Tabel)
                         .arg(Nr)
                         .toStdString());
    }
};

// Page Up from 1 asks for 9999999 backwards: the highest, and a warning that it is lower; Enter in an
// empty field asks for 1 forwards: the first, and an error that it is higher.
TEST_F(FKontrolDefinitionTest, ThePageKeysAndEnterFindTheEndsOfTheTable)
{
    TfrmKontrolDefinition *form = Aabn(QStringLiteral("LANDSADM"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Kontroldefinition")));
    // The help item of the main window takes its text from the form that is open.
    EXPECT_EQ(FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(),
        QStringLiteral("Hjælp til Kontroldefinitioner"));

    Nummer(form, QString());
    EXPECT_EQ(Vist(form), 101);
    EXPECT_EQ(Kode(form->fmErrorPanel), TfrmKontrolDefinition::FundetHoejereFrem);
    EXPECT_FALSE(form->fmErrorPanel->LinjeTekst(0).isEmpty());
    EXPECT_EQ(form->lblTekst1->text(), QStringLiteral("Store bevægelser på driftskonti"));
    ASSERT_EQ(form->grid->GetObjectList()->Count(), 2);
    // What the cells show: the "hvis" line of accounts 1000-2999 without sub-accounts, and the "så"
    // line's constant with the empty field name and type.
    const struct
    {
        // Linie counts from the first row below the fixed ones. Kolonne is a design index, which
        // GridKolonne turns into the present position.
        int Linie;
        int Kolonne;
        const char *Tekst;
    } celler[] = {
        {0, 0, "H"},
        {0, 1, "a"},
        {0, 3, "1000"},
        {0, 4, "00"},
        {0, 5, "2999"},
        {0, 6, "99"},
        {0, 7, ""},
        {0, 9, ""},
        {0, 13, "BEL"},
        {0, 14, "SP"},
        {0, 15, ""},
        {0, 16, ""},
        {1, 0, "S"},
        {1, 3, ""},
        {1, 4, ""},
        {1, 13, ""},
        {1, 14, ""},
    };
    for (const auto &c : celler) {
        EXPECT_EQ(form->grid->Cells(GridKolonne(form->grid, c.Kolonne), form->grid->FixedRows() + c.Linie),
            QString::fromLatin1(c.Tekst))
            << "line " << c.Linie << " column " << c.Kolonne;
    }

    Nummer(form, QStringLiteral("1"), Qt::Key_PageUp);
    EXPECT_EQ(Vist(form), 105);
    EXPECT_EQ(Kode(form->fmErrorPanel), TfrmKontrolDefinition::FundetLavereTilbage);

    QTest::keyClick(form->edkontrolNr, Qt::Key_PageDown);
    Vent();
    EXPECT_EQ(Vist(form), 101) << "past the highest the table starts again";
    Nummer(form, QStringLiteral("103"));
    EXPECT_EQ(Vist(form), 103);
    // An exact hit gives no message, and the warning from the search before has been cleared.
    EXPECT_FALSE(form->fmErrorPanel->HarLinier());

    // F4 in an account column opens the chart of accounts to look in only.
    int overfoer = -1;
    // The handler must be in place before F4, because the modal dialog holds up the test until it
    // closes. overfoer stays -1 if the dialog never came, and is 1 if its transfer button was
    // open; the expected 0 therefore shows both that it came and that nothing can be transferred.
    I<TfrmKontoplanDialog>([&overfoer](TfrmKontoplanDialog *D) { overfoer = D->pbOverfoer->isEnabled() ? 1 : 0; });
    form->grid->setFocus();
    form->grid->FocusCell(GridKolonne(form->grid, 3), form->grid->FixedRows(), false);
    QTest::keyClick(form->grid, Qt::Key_F4);
    Vent();
    EXPECT_EQ(FVentedeDialoger.size(), 1);
    EXPECT_EQ(overfoer, 0);
    // The closed dialog may have left no window active, and without an active window the fields
    // below would not get the keyboard focus.
    QApplication::setActiveWindow(FHovedvindue.get());

    // Page Up with an empty number field asks for nothing.
    Nummer(form, QString(), Qt::Key_PageUp);
    EXPECT_EQ(form->fmErrorPanel->LinjeTekst(0), QStringLiteral("Kontrolnr. skal være > 0."));
    // The refused search leaves the definition on show as it was.
    EXPECT_EQ(Vist(form), 103);
}

// The "så" formula shows its comparison and as many fractions as the formula number uses.
TEST_F(FKontrolDefinitionTest, TheThenFormulaShowsItsComparisonAndRows)
{
    TfrmKontrolDefinition *form = Aabn(QStringLiteral("LANDSADM"));
    ASSERT_NE(form, nullptr);
    form->edkontrolNr->setFocus();
    // Ctrl+Y starts a new definition, which gives the then-formula field something to write to.
    QTest::keyClick(form->edkontrolNr, Qt::Key_Y, Qt::ControlModifier);
    Vent();
    ASSERT_NE(form->AktuelDefinition(), nullptr);
    const struct
    {
        const char *Nummer;
        const char *Sammenligning;
        // The number of fraction lines expected in the label: 3 for formula 151, 2 for formula
        // 153.
        int Broeker;
    } tilfaelde[] = {{"0", "", 3}, {"150", "<=", 3}, {"151", "<", 3}, {"153", "<=", 2}, {"155", "=/", 2}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Nummer);
        Felt(form->edsaaProcedure, QString::fromLatin1(t.Nummer));
        EXPECT_TRUE(form->panFormelSaa->isVisible());
        const QString tekst = form->lblFormelSaa->text();
        // QString::count also counts overlapping matches, so each fraction line must be exactly as
        // long as this text. A line one dash longer would count as two.
        EXPECT_EQ(tekst.count(QStringLiteral("-------------------")), t.Broeker);
        // The sign is padded to five characters, which keeps apart signs that begin alike: "<"
        // followed by four blanks is not found in a label that shows "<=". Formula 0 has no sign
        // and is looked for as five blanks.
        EXPECT_TRUE(tekst.contains(QString::fromLatin1(t.Sammenligning).leftJustified(5, QLatin1Char(' '))));
    }
}

TEST_F(FKontrolDefinitionTest, ANewDefinitionIsSavedReadBackCopiedFromTestedAndDeleted)
{
    TfrmKontrolDefinition *form = Aabn(QStringLiteral("LANDSADM"));
    ASSERT_NE(form, nullptr);
    form->edkontrolNr->setFocus();
    QTest::keyClick(form->edkontrolNr, Qt::Key_Y, Qt::ControlModifier);
    Vent();
    ASSERT_NE(form->AktuelDefinition(), nullptr);
    EXPECT_FALSE(ErGemt(form->AktuelDefinition()));
    // The number is given with Tab and not with Nummer, whose Return would search for 200 instead
    // of naming the new definition.
    Felt(form->edkontrolNr, QStringLiteral("200"));
    Felt(form->edhvisProcedure, QStringLiteral("109"));
    Felt(form->edsaaProcedure, QStringLiteral("152"));
    EXPECT_TRUE(form->panFormelHvis->isVisible());
    EXPECT_TRUE(form->lblFormelSaa->text().contains(QStringLiteral("=  ")));

    // Each pair is a design index and the text for it: 0 is the "hvis" or "så" kind, 1 the
    // member's letter, 3 and 5 the two accounts, 4 and 6 their specifications and 17 the constant.
    // This first line leaves out 4 and 6 on purpose, for the check of tilSpec below.
    SkrivLinie(form->grid, 0, {{0, "H"}, {1, "A"}, {2, "1"}, {3, "2000"}, {5, "2099"}});
    SkrivLinie(form->grid, 1, {{0, "h"}, {1, "B"}, {2, "1"}, {3, "3000"}, {4, "10"}, {5, "3000"}, {6, "20"}});
    SkrivLinie(form->grid, 2, {{0, "S"}, {1, "C"}, {2, "1"}, {17, "5"}});
    // SkrivLinie ends with the last row still open, so the row is finished here before the lines
    // are looked at.
    ASSERT_TRUE(form->grid->UpdateCurrentRow());
    const TKontrolDefinitionLinieStateCO *a = form->Linier().value(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->tilSpec(), 99) << "an account range without specifications covers 00 to 99";

    form->mniGem->trigger();
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
    ASSERT_EQ(Linier(0, 200), 3);
    ASSERT_EQ(Vist(form), 200);
    EXPECT_TRUE(ErGemt(form->AktuelDefinition())) << "read back after the save";
    // The lines are fetched again because the save has read the definition back. The pointer taken
    // before the save is not used after this.
    const QList<TKontrolDefinitionLinieStateCO *> laest = form->Linier();
    ASSERT_EQ(laest.size(), 3);
    EXPECT_EQ(laest[0]->formelLed(), QLatin1Char('A'));
    EXPECT_EQ(laest[1]->formelLed(), QLatin1Char('B'));
    EXPECT_EQ(laest[1]->tilSpec(), 20);
    EXPECT_EQ(laest[2]->hvisSaa(), HvisSaaKode::SAA);
    EXPECT_EQ(laest[2]->konstant(), 5.0);
    EXPECT_FALSE(form->grid->CanEditCell(GridKolonne(form->grid, 1), form->grid->FixedRows()))
        << "a stored line keeps its member";

    // A deleted line leaves with the next save, though the head did not change.
    form->grid->setFocus();
    form->grid->FocusCell(GridKolonne(form->grid, 3), form->grid->FixedRows() + 1, false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    Vent();
    // The line leaves the form at once, while the table still has three lines until mniGem is
    // triggered.
    EXPECT_EQ(form->Linier().size(), 2);
    form->mniGem->trigger();
    Vent();
    ASSERT_EQ(Linier(0, 200), 2);

    // "Kopi formelled": member A of the if-formula goes to definition 101 as its letter b.
    FVentedeDialoger.append(QStringLiteral("TfrmKopierFormelled"));
    bool kopieret = false;
    // The waiter is used directly here and not through I, which is why the dialog's name was put
    // into FVentedeDialoger by hand above.
    TModalDialogVenter<TfrmKopierFormelled> venter;
    venter.Ved([&kopieret](TfrmKopierFormelled *D) {
        // The dialog starts out with the definition on show and the member of the line in focus,
        // so the grid must stand on the line of member A before the item is triggered.
        EXPECT_EQ(D->edFraNummer->text(), QStringLiteral("200"));
        EXPECT_EQ(D->edFraFormelled->text(), QStringLiteral("A"));
        EXPECT_TRUE(D->rbTilHvis->isChecked());
        D->edTilNummer->setFocus();
        D->edTilNummer->selectAll();
        QTest::keyClicks(D->edTilNummer, QStringLiteral("101"));
        D->edTilFormelled->selectAll();
        QTest::keyClicks(D->edTilFormelled, QStringLiteral("b"));
        D->pbKopier->setFocus();
        QTest::keyClick(D->pbKopier, Qt::Key_Space);
        // Set last, so that true means the dialog came and the handler ran to its end.
        kopieret = true;
    });
    form->grid->setFocus();
    form->grid->FocusCell(GridKolonne(form->grid, 3), form->grid->FixedRows(), false);
    Vent();
    ASSERT_TRUE(form->mniKopiformelled->isEnabled());
    form->mniKopiformelled->trigger();
    Vent();
    venter.Stop();
    EXPECT_TRUE(kopieret);
    // The copy moves the form on to the definition copied to, so from here the lines and the save
    // belong to 101.
    ASSERT_EQ(Vist(form), 101);
    const QList<TKontrolDefinitionLinieStateCO *> maal = form->Linier();
    // The two stored lines and the copied one.
    ASSERT_EQ(maal.size(), 3);
    // The new line is found by its letter, so its place in the list does not matter.
    const auto ny = std::find_if(
        maal.begin(), maal.end(), [](const TKontrolDefinitionLinieStateCO *L) { return L->formelLed() == u'b'; });
    ASSERT_NE(ny, maal.end());
    EXPECT_FALSE(ErGemt(*ny));
    EXPECT_EQ((*ny)->hvisSaa(), HvisSaaKode::HVIS);
    EXPECT_EQ((*ny)->fra(), 2000);
    EXPECT_TRUE((*ny)->ajourIni().isEmpty());
    EXPECT_EQ(Linier(0, 101), 2) << "nothing is stored before the save";
    form->mniGem->trigger();
    Vent();
    EXPECT_EQ(Linier(0, 101), 3);

    // "Test kontrol" shows the server's result in "Testresultat".
    QString titel;
    QString resultat;
    // The texts are copied while the note is open, because trigger returns only after the dialog
    // has closed.
    I<TfmNote>([&](TfmNote *Note) {
        titel = Note->windowTitle();
        resultat = Note->reText->toPlainText();
    });
    ASSERT_TRUE(form->mniTest->isEnabled());
    form->mniTest->trigger();
    Vent();
    EXPECT_EQ(titel, QStringLiteral("Testresultat"));
    // Member b exists in 101 only through the copy saved above, so its appearance shows that the
    // test ran on the definition with the new line.
    EXPECT_TRUE(resultat.contains(QStringLiteral("Hvis b:"))) << resultat.toStdString();

    // "Slet kontrol" asks first; Cancel keeps the definition.
    Nummer(form, QStringLiteral("200"));
    ASSERT_EQ(Vist(form), 200);
    // Emptied so that the count below covers this one question and none from earlier steps.
    FBeskeder.clear();
    FSvar = KOVMessageBox::IDCANCEL;
    form->mniSlet->trigger();
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder[0], QStringLiteral("Skal definition 200 slettes?"));
    EXPECT_EQ(Linier(0, 200), 2);
    // FSvar keeps its value until it is set again, so the answer has to be changed before the
    // second attempt.
    FSvar = KOVMessageBox::IDOK;
    form->mniSlet->trigger();
    Vent();
    // The whole row must be gone, head and lines, so rows are counted here and not lines.
    EXPECT_EQ(Count("SELECT count(*) FROM kontrol_definition WHERE tabel_type = 0 AND nummer = 200"), 0);
    EXPECT_EQ(Vist(form), 101) << "the next number from the one deleted, round the end";
}

TEST_F(FKontrolDefinitionTest, WrongLinesAndAMissingThenFormulaAreRefusedAndNothingIsStored)
{
    TfrmKontrolDefinition *form = Aabn(QStringLiteral("LANDSADM"));
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char *Navn;
        std::initializer_list<std::pair<int, const char *>> Celler;
        // The code expected first in the error panel when the save is refused.
        int Kode;
    } cases[] = {
        {"Til below Fra", {{0, "H"}, {1, "c"}, {2, "1"}, {3, "3000"}, {5, "2000"}}, 1203008},
        {"upper-case J", {{0, "H"}, {1, "J"}, {2, "1"}, {3, "3000"}, {5, "3099"}}, 1203009},
        {"number 1000", {{0, "H"}, {1, "c"}, {2, "1000"}, {3, "3000"}, {5, "3099"}}, 1203010},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        Nummer(form, QStringLiteral("102"), Qt::Key_Return);
        ASSERT_EQ(Vist(form), 102);
        SkrivLinie(form->grid, 2, c.Celler);
        form->mniGem->trigger();
        Vent();
        EXPECT_EQ(Kode(form->fmErrorPanel), c.Kode);
        EXPECT_EQ(Linier(0, 102), 2);
        // Takes the refused line away again, so that the next case starts from the stored
        // definition and not from this one's leftovers.
        form->pm1Fortryd->trigger();
        Vent();
    }

    // A control definition with lines needs a then-formula above 0.
    Nummer(form, QStringLiteral("102"));
    Felt(form->edsaaProcedure, QStringLiteral("0"));
    form->mniGem->trigger();
    Vent();
    EXPECT_EQ(Kode(form->fmErrorPanel), TfrmKontrolDefinition::SaaFormelMangler);
    // The stored formula must still be 1: the refused 0 reached the form but not the table.
    EXPECT_EQ(Count("SELECT count(*) FROM kontrol_definition WHERE nummer = 102 AND json_extract(hoved, "
                    "'$.saaProcedure') = 1"),
        1);
    // Once corrected the same save goes through.
    Felt(form->edsaaProcedure, QStringLiteral("153"));
    form->mniGem->trigger();
    Vent();
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM kontrol_definition WHERE nummer = 102 AND json_extract(hoved, "
                    "'$.saaProcedure') = 153"),
        1);
}

// The number columns take what is typed: an account's empty is 0, a code's empty or 0 is empty, a range
// without sub-accounts covers 00 to 99, and a text that is no number is refused with its column's error.
TEST_F(FKontrolDefinitionTest, TypedNumbersGoIntoTheLineAndAnUnreadableOneIsRefused)
{
    TfrmKontrolDefinition *form = Aabn(QStringLiteral("LANDSADM"));
    ASSERT_NE(form, nullptr);
    Nummer(form, QStringLiteral("102"), Qt::Key_Return);
    ASSERT_EQ(Vist(form), 102);
    SkrivLinie(form->grid, 2, {{0, "H"}, {1, "c"}, {2, "1"}, {3, "3000"}, {5, "3099"}, {7, "7"}, {8, "0"}});
    ASSERT_EQ(form->Linier().size(), 3);
    // The object can be kept through the steps below because nothing is saved or read again in
    // between; the cells typed later write into this same line.
    TKontrolDefinitionLinieStateCO *linie = form->Linier().at(2);
    EXPECT_EQ(linie->fra(), 3000);
    EXPECT_EQ(linie->til(), 3099);
    EXPECT_EQ(linie->tilSpec(), 99);
    EXPECT_EQ(linie->virksomhedkode(), 7);
    // The 0 typed for this code is kept as empty, while the 7 beside it is kept as a number.
    EXPECT_EQ(linie->personkode(), TQ27CorbaObject::NullInt);

    // A blank is empty.
    SkrivLinie(form->grid, 2, {{3, " "}, {7, " "}});
    // A blank was typed and not an empty text, since an empty text sends no keys and the cell
    // would have kept 3000. The account becomes 0, the code beside it NullInt.
    EXPECT_EQ(linie->fra(), 0);
    EXPECT_EQ(linie->virksomhedkode(), TQ27CorbaObject::NullInt);
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());

    SkrivLinie(form->grid, 2, {{9, "x1"}});
    Vent();
    EXPECT_EQ(Kode(form->fmErrorPanel), TfrmKontrolDefinition::FejlSted);
    // The text "x1" is not taken over even in part; the field keeps the value it had.
    EXPECT_EQ(linie->fraSted(), 0);
    form->pm1Fortryd->trigger();
    Vent();
}

// "Ny kontrol" and the switch to the collections ask before a changed definition goes: Cancel stays, No
// drops the change, Yes saves it.
TEST_F(FKontrolDefinitionTest, AChangedDefinitionIsNotDroppedWithoutAQuestion)
{
    TfrmKontrolDefinition *form = Aabn(QStringLiteral("LANDSADM"));
    ASSERT_NE(form, nullptr);
    Nummer(form, QStringLiteral("104"));
    ASSERT_EQ(Vist(form), 104);
    Felt(form->edhvisProcedure, QStringLiteral("118"));

    FBeskeder.clear();
    // Cancel must leave both the definition and the unsaved 118 in the form, because the next step
    // needs the change still pending to get the question again.
    FSvar = KOVMessageBox::IDCANCEL;
    form->mniNyLinie->trigger();
    Vent();
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(FBeskeder[0], QStringLiteral("Definitionen er ændret. Skal ændringerne gemmes?"));
    EXPECT_EQ(Vist(form), 104);
    EXPECT_EQ(form->AktuelDefinition()->hvisProcedure(), 118);

    FSvar = KOVMessageBox::IDYES;
    // Yes saves first and switches afterwards, so 118 is found under table type 0 although the
    // form is already on the collections.
    form->mniKontrolElGenerelKonto->trigger();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM kontrol_definition WHERE nummer = 104 AND json_extract(hoved, "
                    "'$.hvisProcedure') = 118"),
        1);
    EXPECT_EQ(form->TabelType(), 1);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Kontoopsamling")));
    EXPECT_EQ(form->btnNy->text(), QStringLiteral("Ny opsamling"));

    Nummer(form, QStringLiteral("2"));
    ASSERT_EQ(Vist(form), 2);
    Felt(form->edsumTekst, QStringLiteral("Renter i alt"));
    // Emptied because the question answered with Yes is still in the list.
    FBeskeder.clear();
    FSvar = KOVMessageBox::IDNO;
    form->mniNyLinie->trigger();
    Vent();
    EXPECT_EQ(FBeskeder.size(), 1);
    ASSERT_NE(form->AktuelDefinition(), nullptr);
    // No has dropped the typed text and gone on to the new, unsaved collection that was asked for.
    EXPECT_FALSE(ErGemt(form->AktuelDefinition()));
    EXPECT_EQ(form->AktuelDefinition()->saaProcedure(), 0) << "a new collection has no then-formula";
    // The stored text is the one from before "Renter i alt" was typed, so the dropped change did
    // not reach the table.
    EXPECT_EQ(Count("SELECT count(*) FROM kontrol_definition WHERE tabel_type = 1 AND nummer = 2 AND "
                    "json_extract(hoved, '$.sumTekst') = 'Renter netto'"),
        1);
}

// "Kopi til opsamling" starts a new collection with the definition's lines; it is stored under the number
// typed, with the reminder of a saved collection.
TEST_F(FKontrolDefinitionTest, ADefinitionCopiedToTheCollectionsIsStoredThereWithItsLines)
{
    TfrmKontrolDefinition *form = Aabn(QStringLiteral("LANDSADM"));
    ASSERT_NE(form, nullptr);
    Nummer(form, QStringLiteral("101"));
    ASSERT_EQ(Vist(form), 101);
    form->mniKopiTil->trigger();
    Vent();
    EXPECT_EQ(form->TabelType(), 1);
    ASSERT_NE(form->AktuelDefinition(), nullptr);
    EXPECT_FALSE(ErGemt(form->AktuelDefinition()));
    // The outcome text number is not taken along from the definition; the lines are.
    EXPECT_EQ(form->AktuelDefinition()->udfaldstekstnr(), 0);
    EXPECT_EQ(form->Linier().size(), 2);
    // The copy has no stored row of its own yet, so it gets its number here, with Tab so that no
    // search for 7 is started.
    Felt(form->edkontrolNr, QStringLiteral("7"));
    Felt(form->edsumTekst, QStringLiteral("Driftskonti"));
    form->mniGem->trigger();
    Vent();
    // A successful save of a collection leaves a line in the panel too, so the code here is the
    // reminder and not 0 as after a control definition.
    EXPECT_EQ(Kode(form->fmErrorPanel), TfrmKontrolDefinition::KontoopsamlingGemt);
    // The number is looked up together with the table type, so collection 7 and definition 101 are
    // counted each in its own table.
    EXPECT_EQ(Linier(1, 7), 2);
    EXPECT_EQ(Linier(0, 101), 2) << "the definition copied from is left as it was";
    EXPECT_EQ(Vist(form), 7);
}

// The consultant may look and run the test; every change is closed to him here and refused by the server.
TEST_F(FKontrolDefinitionTest, TheConsultantMayOnlyRunTheTest)
{
    TfrmKontrolDefinition *form = Aabn(QStringLiteral("DEMO"));
    ASSERT_NE(form, nullptr);
    Nummer(form, QStringLiteral("101"));
    ASSERT_EQ(Vist(form), 101);
    // The test item must be both visible and enabled, in contrast to the items in the loop below,
    // which are all closed.
    EXPECT_TRUE(form->mniTest->isVisible());
    EXPECT_TRUE(form->mniTest->isEnabled());
    for (QAction *a : {form->mniGem, form->mniSlet, form->mniKopi, form->mniKopiTil, form->mniNyLinie,
             form->mniKopiformelled, form->pm1SletLinie})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(form->edhvisProcedure->isEnabled());
    EXPECT_FALSE(form->grid->CanEditCell(GridKolonne(form->grid, 3), form->grid->FixedRows()));
    QString titel;
    I<TfmNote>([&titel](TfmNote *Note) { titel = Note->windowTitle(); });
    form->mniTest->trigger();
    Vent();
    EXPECT_EQ(titel, QStringLiteral("Testresultat"));

    TKontrolDefinitionStateCO *d = form->AktuelDefinition();
    // A list made only for the direct call to the facade. The guard deletes it when the test ends,
    // also when it ends early.
    auto *linier = new TKOVObjectList;
    const auto frigiv = qScopeGuard([linier] { delete linier; });
    for (TKontrolDefinitionLinieStateCO *l : form->Linier())
        linier->Add(l);
    // The field is closed to this user, so the value is set on the object itself. That takes the
    // form out of the way and leaves the refusal to the server.
    d->SethvisProcedure(117);
    EXPECT_THROW(FSystem->kontrolFacade()->gemKontrolDefinition(0, linier, d), EKOVSaveException);
    EXPECT_THROW(FSystem->kontrolFacade()->sletKontrolDefinition(d), EKOVSaveException);
    // After both refused calls the row must still be there with its old formula 1, so neither the
    // 117 nor the deletion got through.
    EXPECT_EQ(Count("SELECT count(*) FROM kontrol_definition WHERE nummer = 101 AND json_extract(hoved, "
                    "'$.hvisProcedure') = 1"),
        1);
}

} // namespace FKontrolDefinitionTest
} // namespace StandinTest
