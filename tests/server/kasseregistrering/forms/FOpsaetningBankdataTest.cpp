// The import filter editor against the stand-in, opened from the main window's menu as DEMO on Østergård
// (10001): the kind and level each menu item opens on, the field columns of each kind, field numbers typed
// into the filter with the duplicate check, undo of a new filter and the close check.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/bankdata/businessclasses/BankdataKonstanter.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/FOpsaetningBankdata.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace {

// The editor is a module window inside the main window and not a modal dialog, so the tests hold
// its pointer and work on it directly. Aabn goes through the menu action, Vindue finds the current
// editor again, and the static helpers read and type into the first data row of the field grid.
// The sample file chooser is the one modal step, and HentFil answers it.
class FOpsaetningBankdataTest : public KasseModulTest
{
protected:
    // Chooses the main window's item and waits for the editor to be the module window.
    TfrmOpsaetningBankdata *Aabn(const char *Punkt)
    {
        // Looked up by object name, so renaming the action in the main window breaks the test here
        // and not at compile time.
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(Punkt));
        EXPECT_NE(punkt, nullptr);
        if (!punkt)
            return nullptr;
        // The enabled state is brought up to date first; a disabled action would swallow the
        // trigger below without a sign.
        FHovedvindue->OpdaterMenuer();
        EXPECT_TRUE(punkt->isEnabled()) << Punkt;
        punkt->trigger();
        // The module is awaited with the event loop running, for up to 10 seconds, and is not
        // expected to be there when trigger returns.
        EXPECT_TRUE(QTest::qWaitFor([this] { return Vindue() != nullptr; }, 10000));
        Vent();
        return Vindue();
    }

    // A failed log-on gives null here, so each caller asserts on the pointer before using it.
    TfrmOpsaetningBankdata *AabnSomDemo(const char *Punkt = "mniOpsaetningBankdata")
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        return HasFatalFailure() ? nullptr : Aabn(Punkt);
    }

    // Null as long as some other module is the current one. That makes it usable both for waiting
    // until the editor is there and for proving that it has stayed.
    TfrmOpsaetningBankdata *Vindue() const
    {
        return qobject_cast<TfrmOpsaetningBankdata *>(FHovedvindue->AktueltModul());
    }

    // The titles of the field grid's columns after the first.
    static QStringList Kolonner(TfrmOpsaetningBankdata *Form)
    {
        QStringList titler;
        const TObjectListColumns *kolonner = Form->grFeltNumre->KOVColumns();
        // Grid column 0 carries the row's label, "Feltnr.", and is left out. Entry 0 of the answer
        // is therefore grid column 1, and the size is the number of fields the kind offers.
        for (int i = 1; i < kolonner->Count(); ++i)
            titler.append(kolonner->GetItem(i)->ColName);
        return titler;
    }

    // Types Tekst into field column Kolonne (1 the first field) and leaves the cell with Tab.
    static void SkrivFeltnummer(TfrmOpsaetningBankdata *Form, int Kolonne, const QString &Tekst)
    {
        // Going to the cell hands the focus to its editor, which is fetched after the events are
        // processed. Tab then leaves the cell, and it is this leaving that carries the number on
        // to the filter and its duplicate check.
        TQ27Grid *grid = Form->grFeltNumre;
        grid->setFocus();
        grid->GotoCell(Kolonne, grid->FixedRows());
        QCoreApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        // Selects the old content so that the typing replaces it: going from 3 to 4 must give 4
        // and not 34.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, Tekst);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Counts columns as the grid does, so 0 is the label and 1 the first field, the same numbers
    // as SkrivFeltnummer takes.
    static QString Cellen(TfrmOpsaetningBankdata *Form, int Kolonne)
    {
        return Form->grFeltNumre->Cells(Kolonne, Form->grFeltNumre->FixedRows());
    }

    // Writes a sample file into the test's folder.
    QString Proevefil(const QString &Mappe, const QByteArray &Indhold)
    {
        // The samples share one file name, so two of them need two folders; that also lets a test
        // tell which folder the file dialog started in.
        QDir().mkpath(FMapper.filePath(Mappe));
        const QString sti = FMapper.filePath(Mappe + QStringLiteral("/udtraek.csv"));
        QFile fil(sti);
        EXPECT_TRUE(fil.open(QIODevice::WriteOnly));
        // The file is closed and flushed when fil goes out of scope, so the content is on disk by
        // the time the caller has the path.
        fil.write(Indhold);
        return sti;
    }

    // "Hent fil" with the file dialog answered by choosing Fil; answers the folder the dialog started in.
    QString HentFil(TfrmOpsaetningBankdata *Form, const QString &Fil)
    {
        // The file dialog is listed as expected for the length of this call and taken off again at
        // the end.
        FVentedeDialoger.append(QStringLiteral("QFileDialog"));
        QString start;
        TModalDialogVenter<QFileDialog> venter;
        venter.Ved([&](QFileDialog *Dialog) {
            // Read before the file is selected, because selecting a full path moves the dialog to
            // that file's folder and the starting folder would be lost.
            start = Dialog->directory().absolutePath();
            Dialog->selectFile(Fil);
            for (QPushButton *knap : Dialog->findChildren<QPushButton *>()) {
                // The button is found by its Danish text, mnemonic included. This needs Qt's own
                // dialog with the Danish translation: a native dialog has no such child button,
                // and another language would leave nothing clicked.
                if (knap->text() == QStringLiteral("Å&ben"))
                    knap->click();
            }
        });
        Form->mniHentBankdata->trigger();
        Vent();
        FVentedeDialoger.removeAll(QStringLiteral("QFileDialog"));
        return start;
    }

    // Asks the stored setting of the current property and not the form, so a path that was merely
    // shown on the screen does not pass.
    QString SidsteProevefil() const
    {
        QString vaerdi;
        FSystem->stamoplysningerFacade()->readStringConfig(
            FSystem->aktueltMedlemSystemNummer(), OpsaetBankdataLastFolder, vaerdi);
        return vaerdi;
    }

    // Created anew for each test and deleted with its contents when the fixture goes.
    QTemporaryDir FMapper;
};

// Each row gives a menu item and what the editor must show for it. The level is 'E' for the
// property and 'K' for the district, and Antal counts the field columns without the label. The two
// bank-data rows differ in level alone: same kind, same texts, same nine columns.
TEST_F(FOpsaetningBankdataTest, EachMenuItemOpensItsKindAndLevel)
{
    const struct
    {
        const char *Punkt;
        const char *Caption;
        const char *HentFil;
        const char *Felter;
        int Art;
        QChar Niveau;
        QStringList Tilgaengelige; // the kind buttons that can be chosen
        const char *FoersteKolonne;
        int Antal;
    } tilfaelde[] = {
        {"mniOpsaetningBankdata", "Opsætning bankdata", "Hent bankfil", "Felter i kasseregistreringen", 0, u'E',
            {QStringLiteral("rbBankdata")}, "Dato", 9},
        {"mniOpsaetningIndlaesData", "Opsætning indlæs data", "Hent kassefil", "Felter i kasseregistreringen", 1, u'E',
            {QStringLiteral("rbIndlaesData"), QStringLiteral("rbKontoplan")}, "Dato", 12},
        {"mniKredsOpsaetningBankdata", "Opsætning bankdata", "Hent bankfil", "Felter i kasseregistreringen", 0, u'K',
            {QStringLiteral("rbBankdata")}, "Dato", 9},
        {"mniOpsaetningFaktura", "Opsætning indlæs varer", "Hent varefil", "Felter i vareliste", 4, u'E',
            {QStringLiteral("rbVarer"), QStringLiteral("rbKunder")}, "Vare nr", 10},
    };
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    // The items are opened one after another in the same session, so each must set kind, level,
    // texts and columns anew, whatever the item before it left behind.
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Punkt);
        TfrmOpsaetningBankdata *form = Aabn(t.Punkt);
        ASSERT_NE(form, nullptr);
        // Compared by its beginning, so that text after the caption does not matter.
        EXPECT_TRUE(form->windowTitle().startsWith(QString::fromUtf8(t.Caption))) << form->windowTitle().toStdString();
        EXPECT_EQ(form->ValgtFilterArt(), t.Art);
        // Opened from the district menu, the district is checked although a property is chosen.
        EXPECT_EQ(form->ValgtNiveau(), t.Niveau);
        QStringList tilgaengelige;
        // The order of this list must follow the order in the table, since two string lists are
        // equal only when their order is too.
        for (TQ27RadioButton *knap :
            {form->rbBankdata, form->rbIndlaesData, form->rbKontoplan, form->rbVarer, form->rbKunder}) {
            if (knap->isEnabled())
                tilgaengelige.append(knap->objectName());
        }
        EXPECT_EQ(tilgaengelige, t.Tilgaengelige);
        EXPECT_EQ(form->mniHentBankdata->text(), QString::fromUtf8(t.HentFil));
        EXPECT_EQ(form->tbHentFil->text(), QString::fromUtf8(t.HentFil));
        EXPECT_EQ(form->lbFelter->text(), QString::fromUtf8(t.Felter));
        const QStringList kolonner = Kolonner(form);
        EXPECT_EQ(kolonner.size(), t.Antal);
        // value() answers an empty string for a list without entries, so a missing column gives a
        // failed comparison and no crash.
        EXPECT_EQ(kolonner.value(0), QString::fromUtf8(t.FoersteKolonne));
        EXPECT_EQ(Cellen(form, 0), QStringLiteral("Feltnr."));
        // A consultant works at property or district level, never at the national one.
        EXPECT_FALSE(form->rbLand->isEnabled());
        // No filter is current yet: only Ny and Gem can be chosen.
        EXPECT_TRUE(form->mniNy->isEnabled());
        EXPECT_FALSE(form->mniFortryd->isEnabled());
        EXPECT_FALSE(form->oedImportfilternavn->isEnabled());
        EXPECT_FALSE(form->mniRetkildefil->isEnabled());
    }
}

// The kind is changed there and back. The window title keeps to the menu item while the columns,
// the label and the menu text follow the kind, and the way back must give the twelve columns again
// and not add them to the two.
TEST_F(FOpsaetningBankdataTest, ChangingKindRebuildsTheColumnsAndTexts)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo("mniOpsaetningIndlaesData");
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->rbKontoplan, Qt::LeftButton);
    Vent();
    // The kinds seen in these tests are 0 bank data, 1 loaded data, 2 chart of accounts and 4
    // goods.
    EXPECT_EQ(form->ValgtFilterArt(), 2);
    EXPECT_EQ(Kolonner(form), (QStringList{QStringLiteral("Konto"), QStringLiteral("Tekst")}));
    EXPECT_EQ(form->lbFelter->text(), QStringLiteral("Felter i kontoplan"));
    EXPECT_EQ(form->mniHentBankdata->text(), QStringLiteral("Hent kontofil"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Opsætning indlæs data")));
    QTest::mouseClick(form->rbIndlaesData, Qt::LeftButton);
    Vent();
    EXPECT_EQ(Kolonner(form).size(), 12);
    EXPECT_EQ(form->mniHentBankdata->text(), QStringLiteral("Hent kassefil"));
}

// One filter object carries the field numbers of several kinds, and the kind decides which member
// a grid column writes to. The test types into a column under each of two kinds and checks that
// the member of the neighbouring kind is still NullInt.
TEST_F(FOpsaetningBankdataTest, TypedFieldNumbersReachTheFilterOfTheKind)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo("mniOpsaetningIndlaesData");
    ASSERT_NE(form, nullptr);
    // Ny makes an empty filter the current one; before that AktueltFilter gives null and there is
    // nothing to type into.
    form->mniNy->trigger();
    Vent();
    TImportFilterStateCO *filter = form->AktueltFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(form->oedImportfilternavn->isEnabled());
    EXPECT_TRUE(form->oedImportfilternavn->hasFocus());
    // A new filter holds no column; its defaults are shown.
    EXPECT_EQ(Cellen(form, 1), QString());
    EXPECT_EQ(form->oedFeltseparator->text(), QStringLiteral(";"));
    EXPECT_EQ(form->oedDecimalseparator->text(), QStringLiteral(","));

    // In a cash-book filter column 9 is the second quantity; in a bank-data filter the same column is the
    // address.
    SkrivFeltnummer(form, 9, QStringLiteral("4"));
    EXPECT_EQ(filter->feltNrKvantum2(), 4);
    EXPECT_EQ(filter->feltNrUrl(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(Cellen(form, 9), QStringLiteral("4"));
    QTest::mouseClick(form->rbKontoplan, Qt::LeftButton);
    Vent();
    SkrivFeltnummer(form, 1, QStringLiteral("2"));
    EXPECT_EQ(filter->feltNrKontoplanKonto(), 2);
    // Both kinds have an account column. Writing to the cash-book one here would change how
    // ordinary files are read.
    EXPECT_EQ(filter->feltNrKonto(), TQ27CorbaObject::NullInt);
    // Changing the kind keeps the same filter object, so what was typed under the first kind is
    // not lost.
    EXPECT_EQ(form->AktueltFilter(), filter);
}

// The check runs each time a cell is left. Columns 1 and 2 go from (3, none) to (3, 3), which is a
// duplicate, to (3, 4), which is not, and over (0, 4) to (0, 0), which is equal but means that
// neither field has a column.
TEST_F(FOpsaetningBankdataTest, TwoFieldsOnOneColumnAreRefusedAndZeroIsNoColumn)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    form->mniNy->trigger();
    Vent();
    TImportFilterStateCO *filter = form->AktueltFilter();
    ASSERT_NE(filter, nullptr);
    SkrivFeltnummer(form, 1, QStringLiteral("3"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlDublet));
    SkrivFeltnummer(form, 2, QStringLiteral("3"));
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlDublet));
    // The error marks the duplicate but does not take the number back: it stands in the filter
    // while the panel shows the error.
    EXPECT_EQ(filter->feltNrRefID(), 3);
    // Mended, the error goes.
    SkrivFeltnummer(form, 2, QStringLiteral("4"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlDublet));
    SkrivFeltnummer(form, 1, QStringLiteral("0"));
    SkrivFeltnummer(form, 2, QStringLiteral("0"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlDublet));
    // Asked directly as well, without the panel, so the rule about zero is proved for the function
    // itself. 0 is the bank-data kind that the screen was opened on.
    EXPECT_FALSE(TfrmOpsaetningBankdata::HarDubletter(filter, 0));
}

// The same menu action is triggered twice. The first time the filter holds unsaved changes and the
// editor must stay; the second time, after undo, nothing is left to lose and the way out is open.
TEST_F(FOpsaetningBankdataTest, UndoDropsANewFilterAndUnsavedChangesKeepTheScreenOpen)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    form->mniNy->trigger();
    Vent();
    // No click is needed first, since Ny has enabled the name field.
    QTest::keyClicks(form->oedImportfilternavn, QStringLiteral("Min bank"));
    SkrivFeltnummer(form, 1, QStringLiteral("1"));
    ASSERT_NE(form->AktueltFilter(), nullptr);

    // Leaving for task selection is refused while the filter holds changes.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
    Vent();
    // Comparing with the first pointer shows that the editor was kept, and not closed and opened
    // again.
    EXPECT_EQ(Vindue(), form);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlIkkeGemt));

    form->mniFortryd->trigger();
    Vent();
    // A filter that was never saved has no earlier state to go back to, so undo removes it
    // altogether; a pointer to it taken earlier must not be used from here on.
    EXPECT_EQ(form->AktueltFilter(), nullptr);
    EXPECT_EQ(Cellen(form, 1), QString());
    EXPECT_FALSE(form->oedImportfilternavn->isEnabled());
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Opgavevalg(); }, 10000));
}

// The path goes to the server when a file is chosen and comes back as the starting folder of the
// next choice. Two folders are used so that the start of the second dialog can be told from the
// file picked in it.
TEST_F(FOpsaetningBankdataTest, TheSampleFileIsRememberedForThePropertyAndOfferedNextTime)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the "b" would become part of the escape before it.
    const QString foerste = Proevefil(QStringLiteral("bank"),
        "Dato;Tekst;Bel\xc3\xb8"
        "b\n");
    // The folder it answers is not compared here, as no sample has been remembered yet to decide
    // it.
    HentFil(form, foerste);
    EXPECT_EQ(form->edKildeNavn->text(), foerste);
    EXPECT_EQ(SidsteProevefil(), foerste);

    // The next sample starts in the folder of the last.
    const QString anden = Proevefil(QStringLiteral("andet"), "Dato;Tekst\n");
    // The second dialog starts in "bank", the folder of the first file, although the file chosen
    // in it lies in "andet".
    EXPECT_EQ(HentFil(form, anden), FMapper.filePath(QStringLiteral("bank")));
    EXPECT_EQ(form->edKildeNavn->text(), anden);
    EXPECT_EQ(SidsteProevefil(), anden);
}

// The levels follow from the user type alone: 21 gets the district, 20 the property and 10 both,
// while the national level is closed to all three.
TEST_F(FOpsaetningBankdataTest, TheUserTypeDecidesTheLevelsOffered)
{
    const struct
    {
        int Type;
        bool Land;
        bool Kreds;
        bool Ejendom;
    } tilfaelde[] = {{21, false, true, false}, {20, false, false, true}, {10, false, true, true}};
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    TfrmOpsaetningBankdata *form = Aabn("mniOpsaetningBankdata");
    ASSERT_NE(form, nullptr);
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Type);
        // The type is changed under the open screen, and OpdaterTilstand makes the form judge its
        // buttons again. This spares a log-on for each type, and each round must also undo what
        // the one before it enabled.
        FSystem->SetaktuelBrugertype(t.Type);
        form->OpdaterTilstand();
        EXPECT_EQ(form->rbLand->isEnabled(), t.Land);
        EXPECT_EQ(form->rbKreds->isEnabled(), t.Kreds);
        EXPECT_EQ(form->rbEjendom->isEnabled(), t.Ejendom);
    }
}

} // namespace
} // namespace StandinTest
