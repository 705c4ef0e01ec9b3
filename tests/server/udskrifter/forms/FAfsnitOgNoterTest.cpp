// "Afsnit og noter" on the stand-in's order 600 at the three levels, driven by the keyboard: at property
// level the land's fixed C of section 12 is grey and nothing may be added or deleted; a district's change
// of a section takes every edition's marker over, a note's only its own; at land level a new section is
// stored when its row is left and deleted after the question. Order numbers without sections are refused,
// from the dialog and from the ordering screen.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FBestilling.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace FAfsnitOgNoterTest {

// Each test brings the dialog up through Aabn and works it with key presses and cursor moves, then
// reads the outcome from cell colours, the error panel, the objects in the grids' lists, the
// server's log or rows counted with SQL. Message boxes go to a hook that notes the question in
// FSpurgt and answers with FSvar, so a question does not hold a test up. The row helpers count
// from zero in a grid's object list and add FixedRows() where a grid row is needed. Typing only
// changes the object in the grid; Gem then leaves the row, which is what sends it to the server.
class AfsnitOgNoterTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        // The lambda reads FSvar when the question comes, not when the hook is set, so a test can
        // change the answer between two questions. Caption and text are joined with a bar and
        // compared as one string.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        // The dialog goes first, while the hook and the base fixture's system are still there. The
        // hook holds this fixture's pointer and must be gone before the fixture is.
        FDialog.reset();
        SetMessageBoxHook({});
        StandinTest::TearDown();
    }

    // Logs on as Bruger of the user type, in district 4 with Østergård open, and opens the dialog on the
    // order at the level.
    TfrmAfsnitOgNoter *Aabn(const QString &Bruger, int Brugertype, QChar Niveau, int Bestilling = 600)
    {
        // The second argument is the user name in lower case, DEMO giving "demo", except for
        // KREDSADMIN, whose is shorter than the name.
        LogOn(Bruger, Bruger == QLatin1String("KREDSADMIN") ? QStringLiteral("kredsadm") : Bruger.toLower());
        FSystem->SetLoggetPaa(true);
        // User type, district and member are set before the dialog is constructed, so it meets
        // them complete from its first line on.
        FSystem->SetaktuelBrugertype(Brugertype);
        FSystem->SetAktuelKredsnr(4);
        FSystem->OpenMember(4, 10001, false);
        // The fixture keeps ownership. The pointer returned at the end is borrowed and lasts until
        // TearDown or the next call of Aabn.
        FDialog = std::make_unique<TfrmAfsnitOgNoter>();
        FDialog->Initialiser(Bestilling, QLatin1Char('A'), Niveau);
        FDialog->show();
        // QApplication::focusWidget() answers only for the active window, and the typing helpers
        // depend on it.
        QApplication::setActiveWindow(FDialog.get());
        QCoreApplication::processEvents();
        // A second pass lets work queued during the first one run before the test looks at the
        // dialog.
        QCoreApplication::processEvents();
        return FDialog.get();
    }

    // Counts how often the text occurs in the whole log so far. A test that has already caused
    // such calls takes the count before its step and compares the difference.
    int Kald(const char *Operation) const { return int(FServer->Log().count(QLatin1String(Operation))); }

    // A grid that has no list yet counts as empty, so a test can ask without checking first.
    static int Antal(const TQ27Grid *Grid)
    {
        const TKOVObjectList *liste = const_cast<TQ27Grid *>(Grid)->GetObjectList();
        return liste ? liste->Count() : 0;
    }

    // Gives the place in the object list, not the grid row, and -1 when the section is absent.
    // Added to FixedRows(), -1 would point above the first data row, so it is no usable position.
    static int Raekke(TQ27Grid *Grid, int Afsnit)
    {
        for (int i = 0; i < Antal(Grid); ++i) {
            if (static_cast<TAfsnitStateCO *>(Grid->GetObjectList()->Objects(i))->afsnitNummer() == Afsnit)
                return i;
        }
        return -1;
    }

    // Asks the grid for the colours it would paint instead of reading pixels. The grid fills both
    // references; the font it also wants is thrown away.
    static void Farver(TQ27Grid *Grid, const char *Egenskab, int Raekke, QColor &Baggrund, QColor &Tekst)
    {
        QFont skrift;
        const int kolonne = Grid->KolonneIndeks(QLatin1String(Egenskab));
        Grid->CellColors(
            kolonne, Grid->FixedRows() + Raekke, Grid->GetColumnByGridCol(kolonne), Baggrund, Tekst, skrift);
    }

    // A result equal to kIkkeRedigerbar is how the tests see that a cell is locked.
    static QColor Baggrund(TQ27Grid *Grid, const char *Egenskab, int Raekke)
    {
        QColor baggrund;
        QColor tekst;
        Farver(Grid, Egenskab, Raekke, baggrund, tekst);
        return baggrund;
    }

    // A result equal to kEgetNiveau is how the tests see that a value was set at the user's own
    // level and not taken from the one above.
    static QColor Tekst(TQ27Grid *Grid, const char *Egenskab, int Raekke)
    {
        QColor baggrund;
        QColor tekst;
        Farver(Grid, Egenskab, Raekke, baggrund, tekst);
        return tekst;
    }

    // Types Tekst into the cell of the property and leaves it with Tab.
    static void Skriv(TQ27Grid *Grid, const char *Egenskab, int Raekke, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->GotoCell(Grid->KolonneIndeks(QLatin1String(Egenskab)), Grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
        // The keys go to whatever has the focus after the move, as they would for a user. The
        // focus is asked for again before Tab, because typing can put it in a cell editor. Tab
        // leaves the cell but stays on the row, so nothing is stored yet.
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Leaves the row with Enter, as the grid commits it.
    static void Gem(TQ27Grid *Grid)
    {
        QWidget *fokus = QApplication::focusWidget();
        // With an editor open Return must go to the editor; the grid itself is only the fallback
        // when nothing has the focus.
        QTest::keyClick(fokus ? fokus : Grid, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Sends the keys to the focused widget and to Modtager only when there is none. A caller that
    // leaves Modtager out must therefore have put the focus somewhere.
    static void Tast(QKeyCombination Taster, QWidget *Modtager = nullptr)
    {
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : Modtager, Taster.key(), Taster.keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // Looks at the first line only. 0 means either an empty panel or a first line that carries no
    // error object.
    int PanelKode() const
    {
        const TKOVError *fejl = FDialog->fmErrorPanel->HarLinier() ? FDialog->fmErrorPanel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    // The section as the level reads it now on the server.
    TAfsnitStateCO *Gemt(TKOVObjectList *&Liste, int Kreds, int System, QChar Udgave, int Afsnit)
    {
        // A fresh list from the facade shows what is stored, independent of the objects in the
        // grid. The section returned points into Liste, so the caller frees the list, and only
        // after the last use of the section.
        Liste = FSystem->bestillingsModulFacade()->listAfsnit(600, Kreds, System, Udgave);
        for (int i = 0; Liste && i < Liste->Count(); ++i) {
            auto *a = static_cast<TAfsnitStateCO *>(Liste->Objects(i));
            if (a->afsnitNummer() == Afsnit)
                return a;
        }
        return nullptr;
    }

    // PanelKode reads through this pointer, so it can be used only after Aabn.
    std::unique_ptr<TfrmAfsnitOgNoter> FDialog;
    QStringList FSpurgt;
    // Yes is the default, so a test sets this only when it wants a refusal.
    int FSvar = KOVMessageBox::IDYES;
};

// The locks come from two sides here: the level itself closes text and number, while the land's
// fixed flag closes a single edition of a single section. Section 12 shows both, with C grey and A
// open.
TEST_F(AfsnitOgNoterTest, ThePropertyChangesOnlyFlagsTheLandLeftOpen)
{
    TfrmAfsnitOgNoter *d = Aabn(QStringLiteral("DEMO"), 10, u'E');
    EXPECT_EQ(d->lbNavn->text(), QStringLiteral("Afsnit og noter Ejendom"));
    EXPECT_EQ(d->edBestillingsTekst->text(), QString::fromUtf8("Årsrapport"));
    ASSERT_EQ(Antal(d->grAfsnit), 5);
    EXPECT_EQ(d->HentetBestillingsnr(), 600);

    const int tolv = Raekke(d->grAfsnit, 12);
    EXPECT_EQ(Baggrund(d->grAfsnit, "indgaarC", tolv), kIkkeRedigerbar) << "the land's F";
    EXPECT_NE(Baggrund(d->grAfsnit, "indgaarA", tolv), kIkkeRedigerbar);
    EXPECT_EQ(Baggrund(d->grAfsnit, "afsnitTekst", tolv), kIkkeRedigerbar);
    EXPECT_EQ(Baggrund(d->grAfsnit, "afsnitNummer", tolv), kIkkeRedigerbar);
    // Østergård's own J of section 1 is green; the land's A is not.
    EXPECT_EQ(Tekst(d->grAfsnit, "indgaarJ", 0), kEgetNiveau);
    EXPECT_NE(Tekst(d->grAfsnit, "indgaarA", 0), kEgetNiveau);
    EXPECT_EQ(d->grAfsnit->KolonneIndeks(QStringLiteral("delAfsnitNummer")), -1) << "no sub-number below land";
    EXPECT_FALSE(d->mmSlet->isEnabled());
    EXPECT_FALSE(d->mmNyLinie->isEnabled());
    EXPECT_TRUE(d->mniStamdata->menuAction()->isEnabled());

    // Ctrl+Y and Ctrl+Del do nothing at this level.
    d->grAfsnit->setFocus();
    Tast(Qt::CTRL | Qt::Key_Y);
    Tast(Qt::CTRL | Qt::Key_Delete);
    EXPECT_EQ(Antal(d->grAfsnit), 5);
    // No question was asked either, so the keys were stopped before the delete began and not by an
    // answer.
    EXPECT_TRUE(FSpurgt.isEmpty());

    // The notes follow the sections once the cursor has rested: one fetch for two moves.
    EXPECT_EQ(Antal(d->grNoter), 1) << "section 1's note";
    // Taken before the moves, since opening the dialog has already fetched the first section's
    // notes.
    const int foer = Kald("listNoter");
    d->grAfsnit->GotoCell(0, d->grAfsnit->FixedRows());
    Tast(Qt::Key_Down);
    Tast(Qt::Key_Down);
    // The wait is 200 ms longer than the delay, so a fetch started by the last move has time to
    // finish. Had each Down fetched for itself, the count would have risen by two. The cursor ends
    // on the third row, whose note is N3.
    QTest::qWait(TfrmAfsnitOgNoter::NoteForsinkelse + 200);
    EXPECT_EQ(Kald("listNoter"), foer + 1);
    ASSERT_EQ(Antal(d->grNoter), 1);
    EXPECT_EQ(static_cast<TNoteStateCO *>(d->grNoter->GetObjectList()->Objects(0))->note(), QStringLiteral("N3"));
}

// The letter is shown in upper case whether it is accepted or not. "c" becomes C and the focus
// moves on; "k" becomes K, puts the error in the panel and holds the focus in the field.
TEST_F(AfsnitOgNoterTest, TheEditionFieldTakesOnlyALetterFromAToJ)
{
    TfrmAfsnitOgNoter *d = Aabn(QStringLiteral("DEMO"), 10, u'E');
    const struct
    {
        const char *Tastet;
        const char *Vist;
        int Kode;
    } tilfaelde[] = {
        {"c", "C", 0},
        {"k", "K", TfrmAfsnitOgNoter::UgyldigUdgave},
        {"x", "X", TfrmAfsnitOgNoter::UgyldigUdgave},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Tastet);
        d->edUdgave->setFocus();
        // The letter of the round before is still in the field, so it is selected for the new one
        // to replace it.
        d->edUdgave->selectAll();
        QTest::keyClicks(d->edUdgave, QLatin1String(t.Tastet));
        QTest::keyClick(d->edUdgave, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(d->edUdgave->text(), QLatin1String(t.Vist));
        EXPECT_EQ(PanelKode(), t.Kode);
        // Compares two truths: the field has the focus exactly when an error code is expected.
        EXPECT_EQ(QApplication::focusWidget() == d->edUdgave, t.Kode != 0);
    }
}

// The same edit of edition B is made on a section and on a note, and the markers tell the
// difference: the section's all turn to K, while the note's A stays at L.
TEST_F(AfsnitOgNoterTest, ADistrictTakesASectionOverForEveryEditionAndANoteForOne)
{
    TfrmAfsnitOgNoter *d = Aabn(QStringLiteral("KREDSADMIN"), 21, u'K');
    EXPECT_EQ(d->lbNavn->text(), QStringLiteral("Afsnit og noter Kreds"));
    ASSERT_EQ(Antal(d->grAfsnit), 5);
    EXPECT_FALSE(d->mniStamdata->menuAction()->isEnabled());
    // Above 90 the land's F does not bind: section 95's fixed H may change, its text not.
    const int femoghalvfems = Raekke(d->grAfsnit, 95);
    EXPECT_NE(Baggrund(d->grAfsnit, "indgaarH", femoghalvfems), kIkkeRedigerbar);
    EXPECT_EQ(Baggrund(d->grAfsnit, "afsnitTekst", femoghalvfems), kIkkeRedigerbar);
    // Section 12 lies below the limit, so its fixed C binds the district as it binds the property.
    EXPECT_EQ(Baggrund(d->grAfsnit, "indgaarC", Raekke(d->grAfsnit, 12)), kIkkeRedigerbar);

    // B of section 3 to "N": every marker becomes "K", and the district reads its own N back.
    const int tre = Raekke(d->grAfsnit, 3);
    Skriv(d->grAfsnit, "indgaarB", tre, QStringLiteral("N"));
    auto *afsnit = static_cast<TAfsnitStateCO *>(d->grAfsnit->GetObjectList()->Objects(tre));
    for (const QChar niv : {afsnit->indgaarNiv(), afsnit->indgaarNivA(), afsnit->indgaarNivE(), afsnit->indgaarNivJ()})
        EXPECT_EQ(niv, u'K');
    Gem(d->grAfsnit);
    EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << d->fmErrorPanel->LinjeTekst(0).toStdString();
    TKOVObjectList *liste = nullptr;
    // Frees the list on each way out, also when the ASSERT below returns early. It captures the
    // pointer by reference and so sees the list that Gemt fills in later.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // Read for district 4 without a property (-1) in edition B, so indgaar() is the value of that
    // edition.
    const TAfsnitStateCO *gemt = Gemt(liste, 4, -1, u'B', 3);
    ASSERT_NE(gemt, nullptr);
    EXPECT_EQ(gemt->indgaar(), QStringLiteral("N"));
    EXPECT_EQ(gemt->indgaarNiv(), u'K');
    // The row is looked up again instead of reusing the old index, so the check holds even if
    // saving changed the list.
    EXPECT_EQ(Tekst(d->grAfsnit, "indgaarB", Raekke(d->grAfsnit, 3)), kEgetNiveau);

    // A note's change marks only its own edition.
    d->grAfsnit->setFocus();
    d->grAfsnit->GotoCell(0, d->grAfsnit->FixedRows() + Raekke(d->grAfsnit, 3));
    // The notes come only after the delay, so the test waits until the grid holds N3. Typing
    // earlier could hit another section's note.
    ASSERT_TRUE(VentPaa([&] {
        return Antal(d->grNoter) == 1
            && static_cast<TNoteStateCO *>(d->grNoter->GetObjectList()->Objects(0))->note() == QLatin1String("N3");
    }));
    Skriv(d->grNoter, "indgaarB", 0, QStringLiteral("N"));
    const auto *note = static_cast<TNoteStateCO *>(d->grNoter->GetObjectList()->Objects(0));
    EXPECT_EQ(note->indgaarNivB(), u'K');
    EXPECT_EQ(note->indgaarNivA(), u'L');
    Gem(d->grNoter);
    EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << d->fmErrorPanel->LinjeTekst(0).toStdString();
    // Exactly one stored row shows that the other editions were not written along with B.
    EXPECT_EQ(Count("SELECT count(*) FROM best_indgaar WHERE art = 'N' AND niveau = 'K' AND udgave = 'B'"), 1);

    // A district's delete takes no question.
    EXPECT_TRUE(d->mmSlet->isEnabled());
    EXPECT_FALSE(d->mmNyLinie->isEnabled());
}

// Follows one section through its life: five rows, six with the new one, and five again once the
// delete is accepted. SQL counts confirm that each step reached the database.
TEST_F(AfsnitOgNoterTest, TheLandAddsASectionAndDeletesItAfterTheQuestion)
{
    TfrmAfsnitOgNoter *d = Aabn(QStringLiteral("LANDSADM"), 12, u'L');
    EXPECT_EQ(d->lbNavn->text(), QStringLiteral("Afsnit og noter Land"));
    ASSERT_EQ(Antal(d->grAfsnit), 5);
    EXPECT_GE(d->grAfsnit->KolonneIndeks(QStringLiteral("delAfsnitNummer")), 0);
    EXPECT_NE(Baggrund(d->grAfsnit, "indgaarC", Raekke(d->grAfsnit, 12)), kIkkeRedigerbar)
        << "the land may change its F";

    // Ctrl+Y below section 1; a second Ctrl+Y on the new line adds nothing.
    d->grAfsnit->setFocus();
    // The cursor stands on the first row, which puts the new line at index 1. The steps below use
    // that index directly, because Raekke cannot find the line before it has its number.
    d->grAfsnit->GotoCell(0, d->grAfsnit->FixedRows());
    Tast(Qt::CTRL | Qt::Key_Y);
    Tast(Qt::CTRL | Qt::Key_Y);
    // Six rows after two key presses: the second press met a line that was still new.
    ASSERT_EQ(Antal(d->grAfsnit), 6);
    EXPECT_NE(Baggrund(d->grAfsnit, "afsnitNummer", 1), kIkkeRedigerbar) << "a new line is editable everywhere";
    Skriv(d->grAfsnit, "afsnitNummer", 1, QStringLiteral("40"));
    Skriv(d->grAfsnit, "afsnitTekst", 1, QStringLiteral("Nyt afsnit"));
    Gem(d->grAfsnit);
    EXPECT_FALSE(d->fmErrorPanel->HarLinier()) << d->fmErrorPanel->LinjeTekst(0).toStdString();
    const std::string ny = "SELECT count(*) FROM best_afsnit WHERE bestilling = 600 AND afsnit_nummer = 40 "
                           "AND tekst = 'Nyt afsnit'";
    EXPECT_EQ(Count(ny), 1);

    // Ctrl+Del asks; No keeps it, Yes deletes it and the sections are read again.
    const QString spoergsmaal = QString::fromUtf8("Bekræft|Er du sikker på, at du vil slette valgt afsnit og "
                                                  "tilhørende noter på land-, kreds- og ejendomsniveau?");
    d->grAfsnit->setFocus();
    d->grAfsnit->GotoCell(0, d->grAfsnit->FixedRows() + Raekke(d->grAfsnit, 40));
    QCoreApplication::processEvents();
    // Set before the key, because the hook answers while the key press is still being handled.
    FSvar = KOVMessageBox::IDNO;
    Tast(Qt::CTRL | Qt::Key_Delete);
    EXPECT_EQ(FSpurgt, QStringList({spoergsmaal}));
    EXPECT_EQ(Count(ny), 1);
    FSvar = KOVMessageBox::IDYES;
    Tast(Qt::CTRL | Qt::Key_Delete);
    // The question is asked anew each time; the earlier No is not remembered.
    EXPECT_EQ(FSpurgt.size(), 2);
    EXPECT_EQ(Count(ny), 0);
    EXPECT_EQ(Antal(d->grAfsnit), 5);
}

// Ctrl+Z gives a row back its values before the edit, markers included; nothing reaches the server.
TEST_F(AfsnitOgNoterTest, UndoRestoresTheRowBeforeItIsSaved)
{
    TfrmAfsnitOgNoter *d = Aabn(QStringLiteral("KREDSADMIN"), 21, u'K');
    const int tre = Raekke(d->grAfsnit, 3);
    ASSERT_GE(tre, 0);
    // The log is compared with this count at the end, to show that the restored row was not sent.
    const int gemt = Kald("saveAfsnit");
    Skriv(d->grAfsnit, "indgaarB", tre, QStringLiteral("N"));
    auto *afsnit = static_cast<TAfsnitStateCO *>(d->grAfsnit->GetObjectList()->Objects(tre));
    ASSERT_EQ(afsnit->indgaarNivA(), u'K');
    // A line editor has an undo of its own for Ctrl+Z. With the focus there, the test shows that
    // the key restores the whole row and not just the typed text.
    ASSERT_NE(qobject_cast<QLineEdit *>(QApplication::focusWidget()), nullptr) << "a cell editor has the key";
    Tast(Qt::CTRL | Qt::Key_Z);
    // B goes from N back to J and the marker of A from K back to L, although only B was typed.
    EXPECT_EQ(afsnit->indgaarB(), QStringLiteral("J"));
    EXPECT_EQ(afsnit->indgaarNivA(), u'L');
    // Leaving the row would normally store it; after the undo there is no change left to send.
    Gem(d->grAfsnit);
    EXPECT_EQ(Kald("saveAfsnit"), gemt);
}

// A note text from 28 characters on (a supplementary text from 21) is shown whole while its cell is current.
TEST_F(AfsnitOgNoterTest, ALongNoteTextIsShownWholeInAHint)
{
    TfrmAfsnitOgNoter *d = Aabn(QStringLiteral("DEMO"), 10, u'E');
    ASSERT_EQ(Antal(d->grNoter), 1);
    auto *note = static_cast<TNoteStateCO *>(d->grNoter->GetObjectList()->Objects(0));
    const struct
    {
        const char *Egenskab;
        int Laengde;
        // The cases sit on both sides of each limit: 27 and 28 characters for the note text, 20
        // and 21 for the supplementary text.
        bool Vist;
    } tilfaelde[]
        = {{"noteTekst", 27, false}, {"noteTekst", 28, true}, {"supTekst", 20, false}, {"supTekst", 21, true}};
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Egenskab) + " " + std::to_string(t.Laengde));
        const QString tekst(t.Laengde, u'x');
        if (QLatin1String(t.Egenskab) == QLatin1String("noteTekst"))
            note->SetnoteTekst(tekst);
        else
            note->SetsupTekst(tekst);
        d->grNoter->setFocus();
        // Each round begins in the number column, so the tip of the round before is gone and a
        // visible one can only come from the move that follows.
        d->grNoter->GotoCell(0, d->grNoter->FixedRows());
        QCoreApplication::processEvents();
        // Qt hides a tooltip after a short delay, so its disappearance is waited for and not
        // checked at once.
        ASSERT_TRUE(VentPaa([&] { return !QToolTip::isVisible(); })) << "the number column shows none";
        d->grNoter->GotoCell(d->grNoter->KolonneIndeks(QLatin1String(t.Egenskab)), d->grNoter->FixedRows());
        QCoreApplication::processEvents();
        EXPECT_EQ(QToolTip::isVisible(), t.Vist);
        if (t.Vist) {
            EXPECT_EQ(QToolTip::text(), tekst);
        }
    }
}

TEST_F(AfsnitOgNoterTest, TheEditionViewsSwitchTheirColumnsAndBack)
{
    TfrmAfsnitOgNoter *d = Aabn(QStringLiteral("DEMO"), 10, u'E');
    // Lists the property behind each grid column from left to right, leaving out columns without
    // one. Comparing the lists checks both the choice of columns and their order.
    const auto kolonner = [](TQ27Grid *Grid) {
        QStringList navne;
        for (int c = 0; c < Grid->ColCount(); ++c) {
            if (const TObjectColumn *k = Grid->GetColumnByGridCol(c))
                navne.append(k->PropertyName);
        }
        return navne;
    };
    const QStringList afsnit = kolonner(d->grAfsnit);
    const QStringList noter = kolonner(d->grNoter);
    EXPECT_TRUE(noter.contains(QStringLiteral("indgaarA")));
    EXPECT_FALSE(noter.contains(QStringLiteral("indgaar")));
    d->grAfsnit->setFocus();
    d->grAfsnit->GotoCell(0, d->grAfsnit->FixedRows() + Raekke(d->grAfsnit, 12));
    QCoreApplication::processEvents();
    d->rbAktuelUdgave->setFocus();
    // Space presses the button as a keyboard user would, which also covers the case where the
    // focus leaves the sections for the button.
    QTest::keyClick(d->rbAktuelUdgave, Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_TRUE(d->rbAktuelUdgave->isChecked());
    ASSERT_NE(d->AktueltAfsnit(), nullptr);
    EXPECT_EQ(d->AktueltAfsnit()->afsnitNummer(), 12) << "the sections keep their row";
    // The columns for the single editions give way to one indgaar column, the one the view of all
    // editions lacks.
    EXPECT_EQ(kolonner(d->grNoter), QStringList({"note", "indgaar", "noteTekst", "supTekst"}));
    d->rbAlleUdgaver->setFocus();
    QTest::keyClick(d->rbAlleUdgaver, Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(kolonner(d->grAfsnit), afsnit);
    EXPECT_EQ(kolonner(d->grNoter), noter);
}

// The refusal comes before the sections are asked for: the server's log holds no listAfsnit at
// all.
TEST_F(AfsnitOgNoterTest, OrdersWithoutSectionsAreRefused)
{
    TfrmAfsnitOgNoter *d = Aabn(QStringLiteral("DEMO"), 10, u'E', 750);
    EXPECT_EQ(PanelKode(), TfrmAfsnitOgNoter::IngenAfsnit);
    EXPECT_EQ(Antal(d->grAfsnit), 0);
    EXPECT_EQ(Kald("listAfsnit"), 0);
}

// The ordering screen opens the dialog on the current order, its current edition and the screen's level;
// 750 it refuses with 1904233 in a message box.
TEST_F(AfsnitOgNoterTest, TheOrderingScreenOpensItForTheCurrentOrderAndEdition)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    FSystem->SetLoggetPaa(true);
    FSystem->OpenMember(4, 10001, false);
    auto form = std::make_unique<TfrmBestilling>();
    form->resize(1280, 800);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->rbAlle->click();
    QCoreApplication::processEvents();

    // Makes the order current and waits for both the provider's object and the editions, which can
    // follow the cursor late. An ASSERT in here ends only the lambda, not the test.
    const auto gaaTil = [&form](int Nummer) {
        TQ27Grid *grid = form->grBestilling;
        grid->setFocus();
        for (TObject *o : *grid->GetObjectList()) {
            if (static_cast<TBestillingStateCO *>(o)->bestillingsNummer() == Nummer)
                grid->GotoCell(0, grid->RowOfObject(static_cast<TKOVForretningsKlasse *>(o)));
        }
        ASSERT_TRUE(VentPaa([&] {
            return static_cast<TBestillingStateCO *>(form->pocBestilling->CurrentObject())->bestillingsNummer()
                == Nummer;
        }));
        ASSERT_TRUE(VentPaa([&] { return form->grUdgaver->GetObjectList()->Count() > 0; }));
    };
    gaaTil(600);
    form->grUdgaver->setFocus();
    // The second data row is edition B. Choosing it over the first shows that the dialog gets the
    // current edition and not a fixed A.
    form->grUdgaver->GotoCell(0, form->grUdgaver->FixedRows() + 1);
    QCoreApplication::processEvents();
    QString nummer;
    QString udgave;
    QChar niveau;
    // Must be in place before the key is sent, since the dialog is answered while that key is
    // being handled. The values are copied out because the dialog may be gone afterwards.
    VedDialog<TfrmAfsnitOgNoter>(form.get(), [&](TfrmAfsnitOgNoter *D) {
        nummer = D->edBestillingsnr->text();
        udgave = D->edUdgave->text();
        niveau = D->Niveau();
        D->reject();
    });
    Tast(Qt::CTRL | Qt::Key_A, form->grUdgaver);
    EXPECT_EQ(nummer, QStringLiteral("600"));
    EXPECT_EQ(udgave, QStringLiteral("B"));
    EXPECT_EQ(niveau, u'E');

    // Closing the dialog can leave no window active, and the keys need one.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    gaaTil(750);
    FSpurgt.clear();
    Tast(Qt::CTRL | Qt::Key_A, form->grBestilling);
    EXPECT_EQ(
        FSpurgt, QStringList({QString::fromUtf8("Fejl|Der kan ikke vælges afsnit og noter til bestilling 750.")}));
    // Counted over the whole test, so the single call belongs to the dialog for 600.
    EXPECT_EQ(Kald("hentUdskriftNavn"), 1) << "only 600 opened the dialog";
}

} // namespace FAfsnitOgNoterTest
} // namespace StandinTest
