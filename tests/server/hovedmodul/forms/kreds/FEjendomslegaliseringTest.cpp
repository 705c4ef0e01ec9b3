// "Adgang til ejendom" against the stand-in, opened as the users-and-rights window opens it: filtered on a
// user or a property, or with a list ready made. The system administrator legalises the farmer BONDE to
// Vestergård (10002), typed in small letters, and BONDE's property chooser offers it at his next log-on; a
// stored legalisation changes its type only, is deleted again, and one of a user who is gone shows in
// red. "F&ind" with only a person ID searches in the farmers' district; level 22 only looks.

#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/forms/kreds/FEjendomslegalisering.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/forms/FVaelgEjendom.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/forms/FLandmandsBrugertyper.h"
#include "server/hovedmodul/forms/OmraadeSkaermFixture.h"

namespace StandinTest {
namespace FEjendomslegaliseringTest {

// Drives the legalisation dialog through its grid, menu actions and edit fields, and checks the
// outcome both in the grid and by SQL on the legalisation table. The tests first log on as ADMIN,
// stop if that failed, and open the dialog with Aabn; Vist then reads back the lines shown as text
// and Linie gives the object behind one line. Edits go through Skriv and reach the database when
// UpdateCurrentRow leaves the row, so the SQL checks come after that call. Tests that depend on
// particular rows put them in or remove them before logging on.
class FEjendomslegaliseringTest : public OmraadeSkaermTest
{
protected:
    // The dialog as VisLegaliseringer sets it up, shown without a modal loop.
    std::unique_ptr<TfrmEjendomslegalisering> Aabn(
        const QString &KredsID, const QString &PersonID, TKOVObjectList *Liste, int EjendomsNummer)
    {
        // The dialog has the main window as parent and is also owned by the unique_ptr. That works
        // as long as the pointer goes first: a deleted QObject takes itself off its parent's list
        // of children, so the window does not delete it again.
        auto dialog = std::make_unique<TfrmEjendomslegalisering>(FHovedvindue.get());
        // The filter is set before the list is shown, since with a null Liste the lines come from
        // the filter. A Liste that is given is shown as it is.
        dialog->SaetFilter(KredsID, PersonID, EjendomsNummer);
        dialog->VisListe(Liste);
        dialog->show();
        Vent();
        return dialog;
    }

    static TBrugerLegaliseringStateCO *Linie(TfrmEjendomslegalisering *Dialog, int Raekke)
    {
        return static_cast<TBrugerLegaliseringStateCO *>(Dialog->grLegaliseringer->GetObjectList()->Objects(Raekke));
    }

    // The properties and users of the lines shown, as "10001 BONDE".
    static QStringList Vist(TfrmEjendomslegalisering *Dialog)
    {
        QStringList linier;
        const TKOVObjectList *liste = Dialog->grLegaliseringer->GetObjectList();
        // A grid without a list gives an empty result, as does a list without lines.
        for (int i = 0; liste && i < liste->Count(); ++i)
            linier << QStringLiteral("%1 %2").arg(Linie(Dialog, i)->ejendomsNummer()).arg(Linie(Dialog, i)->brugerID());
        return linier;
    }
};

TEST_F(FEjendomslegaliseringTest, ALegalisationMadeHereIsOfferedAtTheNextLogOn)
{
    // BONDE has this legalisation in the test data, where system number 5002 is property 10002. It
    // is removed so that the test can make it itself, and the dialog then starts with the 10001
    // line alone.
    Execute("DELETE FROM legalisering WHERE bruger_id = 'BONDE' AND system_nummer = 5002");
    LogInd(QStringLiteral("ADMIN"), QStringLiteral("admin"), QString());
    // A fatal failure inside LogInd returns from LogInd only, so the test has to ask for it and
    // stop here.
    ASSERT_FALSE(HasFatalFailure());
    // NullInt leaves the property out of the filter, and the property field is then empty rather
    // than showing a number.
    auto dialog = Aabn(QStringLiteral("DLB04"), QStringLiteral("BONDE"), nullptr, TQ27CorbaObject::NullInt);
    EXPECT_EQ(dialog->edKreds->text(), QStringLiteral("DLB04"));
    EXPECT_EQ(dialog->edPerson->text(), QStringLiteral("BONDE"));
    EXPECT_TRUE(dialog->edEjendomsnummer->text().isEmpty());
    ASSERT_EQ(Vist(dialog.get()), QStringList{QStringLiteral("10001 BONDE")});
    TQ27Grid *grid = dialog->grLegaliseringer;
    EXPECT_FALSE(KanRedigere(grid, QStringLiteral("ejendomsNummer"), 0)) << "a stored legalisation";
    EXPECT_FALSE(KanRedigere(grid, QStringLiteral("brugerID"), 0));
    EXPECT_TRUE(KanRedigere(grid, QStringLiteral("brugerType"), 0));

    dialog->mniNyLegalisering->trigger();
    Vent();
    // Row() counts the fixed rows too. With one stored line at index 0, the new line must come out
    // as index 1.
    const int ny = grid->Row() - grid->FixedRows();
    ASSERT_EQ(ny, 1);
    EXPECT_TRUE(KanRedigere(grid, QStringLiteral("ejendomsNummer"), ny));
    EXPECT_FALSE(KanRedigere(grid, QStringLiteral("ejendomNavn"), ny));
    Skriv(grid, QStringLiteral("ejendomsNummer"), ny, QStringLiteral("10002"));
    Skriv(grid, QStringLiteral("brugerKredsID"), ny, QStringLiteral("dlb04"));
    Skriv(grid, QStringLiteral("brugerID"), ny, QStringLiteral("bonde"));
    Skriv(grid, QStringLiteral("brugerType"), ny, QStringLiteral("31"));
    EXPECT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    Vent();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM legalisering WHERE bruger_id = 'BONDE' AND system_nummer = 5002 AND "
                    "bruger_type = 31"),
        1)
        << PanelTekst(dialog->fmErrorPanel).toStdString();
    // The name column cannot be typed in, as checked above, so the name can only have come back
    // with the saved line.
    EXPECT_EQ(Linie(dialog.get(), ny)->ejendomNavn(), QStringLiteral("Vestergård")) << "the server's answer is shown";
    QTest::mouseClick(dialog->pbOk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    dialog.reset();

    // BONDE logs on: his chooser offers both properties.
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    FSystem->SetUserName(QStringLiteral("BONDE"));
    // The object returned by logPaa belongs to the caller, and the unique_ptr deletes it. Whether
    // the log-on took effect is read from the user type on the next line.
    const std::unique_ptr<TKOVError> logon(FSystem->sikkerhedFacade()->logPaa(0, false));
    ASSERT_EQ(FSystem->aktuelBrugertype(), 30);
    FVentedeDialoger << QStringLiteral("TfrmVaelgEjendom");
    QList<int> tilbudt;
    TModalDialogVenter<TfrmVaelgEjendom> venter;
    // The handler is set up before VaelgEjendom is called, because the modal chooser holds that
    // call until it is closed. The handler notes the properties offered and then cancels, which
    // lets the call return.
    venter.Ved([&](TfrmVaelgEjendom *Valg) {
        Vent();
        const TKOVObjectList *liste = Valg->grLegaliseringer->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            tilbudt << static_cast<TBrugerLegaliseringStateCO *>(liste->Objects(i))->ejendomsNummer();
        Valg->done(Q27ModalResult::mrCancel);
    });
    int kreds = 0;
    int ejendom = 0;
    int type = 0;
    VaelgEjendom(kreds, ejendom, type);
    // The inner parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(tilbudt, (QList<int>{10001, 10002}));
}

TEST_F(FEjendomslegaliseringTest, AStoredLegalisationChangesItsTypeAndIsDeleted)
{
    // GAMMEL has a legalisation but no user behind it. System number 5001 is property 10001, so
    // the line falls within the filter used below.
    Execute("INSERT INTO legalisering (bruger_id, system_nummer, bruger_type) VALUES ('GAMMEL', 5001, 30)");
    LogInd(QStringLiteral("ADMIN"), QStringLiteral("admin"), QString());
    ASSERT_FALSE(HasFatalFailure());
    auto dialog = Aabn(QString(), QString(), nullptr, 10001);
    EXPECT_EQ(dialog->edEjendomsnummer->text(), QStringLiteral("10001"));
    // By property, the user's district ID (none for a user who is gone) and person ID.
    EXPECT_EQ(Vist(dialog.get()),
        (QStringList{QStringLiteral("10001 GAMMEL"), QStringLiteral("10001 BONDE"), QStringLiteral("10001 DEMO"),
            QStringLiteral("10001 LANDMAND")}));
    TQ27Grid *grid = dialog->grLegaliseringer;

    // The user of a stored legalisation who is gone is written in red; the others are not.
    for (int raekke : {0, 1}) {
        // CellColors gets the colours by reference and may change them, so they start afresh for
        // each row. Row 0 is GAMMEL and must turn red; row 1 is BONDE and must not.
        QColor baggrund = Qt::white;
        QColor tekst = Qt::black;
        QFont skrift;
        grid->CellColors(0, grid->FixedRows() + raekke, grid->GetColumnByGridCol(0), baggrund, tekst, skrift);
        EXPECT_EQ(tekst == QColor(0xFF, 0x00, 0x00), raekke == 0) << raekke;
    }

    Skriv(grid, QStringLiteral("brugerType"), 1, QStringLiteral("31"));
    EXPECT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    Vent();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM legalisering WHERE bruger_id = 'BONDE' AND system_nummer = 5001 AND "
                    "bruger_type = 31"),
        1);

    // Goes back to the first data line, GAMMEL, since the delete works on the current row. The
    // control states are then brought up to date for that row; triggering a disabled QAction does
    // nothing, hence the ASSERT before the trigger.
    grid->GotoCell(grid->Col(), grid->FixedRows());
    dialog->UpdateControlStates();
    ASSERT_TRUE(dialog->mniSletLegalisering->isEnabled());
    dialog->mniSletLegalisering->trigger();
    Vent();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM legalisering WHERE bruger_id = 'GAMMEL'"), 0);
    // Four lines less the deleted one: BONDE, DEMO and LANDMAND remain.
    EXPECT_EQ(Vist(dialog.get()).size(), 3);

    // A new line on a property the district does not have comes back refused, in the panel.
    dialog->mniNyLegalisering->trigger();
    Vent();
    const int ny = grid->Row() - grid->FixedRows();
    Skriv(grid, QStringLiteral("ejendomsNummer"), ny, QStringLiteral("99999"));
    Skriv(grid, QStringLiteral("brugerID"), ny, QStringLiteral("BONDE"));
    Skriv(grid, QStringLiteral("brugerType"), ny, QStringLiteral("30"));
    EXPECT_FALSE(grid->UpdateCurrentRow());
    Vent();
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1005050)) << PanelTekst(dialog->fmErrorPanel).toStdString();
}

// "&Brugertyper..." takes the farmers' user type chosen in the list into the current legalisation, which
// is saved when the row is left.
TEST_F(FEjendomslegaliseringTest, TheTypeChosenFromTheListIsSaved)
{
    LogInd(QStringLiteral("ADMIN"), QStringLiteral("admin"), QString());
    ASSERT_FALSE(HasFatalFailure());
    auto dialog = Aabn(QStringLiteral("DLB04"), QStringLiteral("BONDE"), nullptr, 10001);
    ASSERT_EQ(Vist(dialog.get()), QStringList{QStringLiteral("10001 BONDE")});
    FVentedeDialoger << QStringLiteral("TfrmLandmandsBrugertyper");
    TModalDialogVenter<TfrmLandmandsBrugertyper> venter;
    venter.Ved([](TfrmLandmandsBrugertyper *Valg) {
        Vent();
        TQ27Grid *typer = Valg->grBrugertyper;
        const TKOVObjectList *linier = typer->GetObjectList();
        // The wanted type is found by its value and not by its position, so the order of the list
        // does not matter. The row found becomes the current one, which the button then transfers.
        for (int i = 0; linier && i < linier->Count(); ++i) {
            if (static_cast<TLandmandsbrugertypeStateCO *>(linier->Objects(i))->brugerType() == 31)
                typer->GotoCell(typer->Col(), typer->FixedRows() + i);
        }
        Valg->btnOverfoer->click();
    });
    dialog->UpdateControlStates();
    dialog->mniBrugertyper->trigger();
    EXPECT_EQ(Linie(dialog.get(), 0)->brugerType(), 31);
    // The chosen type is so far only in the line's object. The row must count as modified, or
    // leaving it would have nothing to save.
    EXPECT_TRUE(dialog->grLegaliseringer->IsRowModified());
    EXPECT_TRUE(dialog->grLegaliseringer->UpdateCurrentRow()) << PanelTekst(dialog->fmErrorPanel).toStdString();
    Vent();
    // Count returns the number that the query selects, here the type itself and not a number of
    // rows.
    EXPECT_EQ(Count("SELECT bruger_type FROM legalisering WHERE bruger_id = 'BONDE' AND system_nummer = 5001"), 31);
}

TEST_F(FEjendomslegaliseringTest, FindWithAPersonOnlySearchesTheFarmersDistrict)
{
    LogInd(QStringLiteral("ADMIN"), QStringLiteral("admin"), QString());
    ASSERT_FALSE(HasFatalFailure());
    // Declared before the dialog and so destroyed after it: the dialog is handed a plain pointer,
    // while liste keeps the ownership.
    TEjetObjektListe liste(FSystem->sikkerhedFacade()->listLegaliseringer(QString(), 10002));
    auto dialog = Aabn(QString(), QString(), liste.get(), 10002);
    EXPECT_EQ(Vist(dialog.get()).size(), 3) << "the list given is shown";

    dialog->edPerson->setFocus();
    QTest::keyClicks(dialog->edPerson, QStringLiteral("bonde"));
    EXPECT_EQ(dialog->edPerson->text(), QStringLiteral("BONDE"));
    // The property field still holds 10002 from the opening. Left there, it would narrow the
    // search and BONDE's line on 10001 would be missing.
    dialog->edEjendomsnummer->clear();
    dialog->mniFind->trigger();
    Vent();
    // The district field was empty when the search began, so the search itself has filled it in.
    EXPECT_EQ(dialog->edKreds->text(), QStringLiteral("DLB04L"));
    EXPECT_EQ(Vist(dialog.get()), (QStringList{QStringLiteral("10001 BONDE"), QStringLiteral("10002 BONDE")}));

    dialog->mniOphaevFind->trigger();
    Vent();
    EXPECT_TRUE(dialog->edKreds->text().isEmpty());
    EXPECT_TRUE(dialog->edPerson->text().isEmpty());
    // Compared with the table's own count, so the check holds however many legalisations the test
    // data has.
    EXPECT_EQ(Vist(dialog.get()).size(), Count("SELECT COUNT(*) FROM legalisering")) << "every legalisation";
}

TEST_F(FEjendomslegaliseringTest, AtLevelTwentyTwoTheDialogOnlyShows)
{
    LogInd(QStringLiteral("ADMIN"), QStringLiteral("admin"), QString());
    ASSERT_FALSE(HasFatalFailure());
    // The level is lowered after the log-on but before the dialog opens, so the dialog is built
    // and filled at level 22.
    FSystem->SetaktuelBrugertype(22);
    auto dialog = Aabn(QStringLiteral("DLB04"), QStringLiteral("BONDE"), nullptr, TQ27CorbaObject::NullInt);
    // Both of BONDE's legalisations, 10001 and 10002, as this test removes none.
    ASSERT_EQ(Vist(dialog.get()).size(), 2);
    dialog->UpdateControlStates();
    for (QAction *punkt : {dialog->mniNyLegalisering, dialog->mniSletLegalisering, dialog->mniFortryd,
             dialog->mniBrugertyper, dialog->pmiNyLegalisering})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
    EXPECT_FALSE(dialog->edKreds->isEnabled());
    EXPECT_FALSE(KanRedigere(dialog->grLegaliseringer, QStringLiteral("brugerType"), 0));
    // RowCount includes the fixed rows. An extra line for typing a new legalisation would make the
    // difference 3.
    EXPECT_EQ(dialog->grLegaliseringer->RowCount() - dialog->grLegaliseringer->FixedRows(), 2)
        << "no empty line for a new legalisation";

    // For ADMIN at the ordinary level this same action empties the district field; here the field
    // must keep its value.
    dialog->mniOphaevFind->trigger();
    Vent();
    EXPECT_EQ(dialog->edKreds->text(), QStringLiteral("DLB04")) << "the district ID stays at level 22";
}

// The dialog fits a 1280 x 800 screen with its OK button: the grid scrolls the columns that do not fit.
TEST_F(FEjendomslegaliseringTest, TheDialogAndItsOkFitA1280x800Screen)
{
    LogInd(QStringLiteral("ADMIN"), QStringLiteral("admin"), QString());
    ASSERT_FALSE(HasFatalFailure());
    auto dialog = Aabn(QStringLiteral("DLB04"), QStringLiteral("BONDE"), nullptr, TQ27CorbaObject::NullInt);
    EXPECT_LE(dialog->minimumSizeHint().width(), 1280);
    EXPECT_LE(dialog->minimumSizeHint().height(), 800);
    // The available geometry leaves out areas such as a task bar, and the frame geometry includes
    // the title bar and borders, so the whole window has to fit in the usable part of the screen.
    const QRect skaerm = dialog->screen()->availableGeometry();
    EXPECT_TRUE(skaerm.contains(dialog->frameGeometry())) << dialog->frameGeometry().width();
    // The button's own position is relative to its parent, so its top left corner is converted to
    // screen coordinates before the comparison.
    EXPECT_TRUE(skaerm.contains(QRect(dialog->pbOk->mapToGlobal(QPoint()), dialog->pbOk->size())));
}

} // namespace FEjendomslegaliseringTest

} // namespace StandinTest
