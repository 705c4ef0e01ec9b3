// The import filter editor against the stand-in, opened from the main window's menu as DEMO on Østergård
// (10001): the kind and level each menu item opens on, the field columns of each kind, field numbers typed
// into the filter with the duplicate check, undo of a new filter and the close check, the sample file
// remembered for the property, shown raw and converted, corrected at a record's line, a filter saved at
// the checked level and listed again, a save the server refuses, and a district filter refused the
// national level before anything is sent.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include "common/VaelgFil.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Memo.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/bankdata/businessclasses/BankdataKonstanter.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/forms/FOpsaetningBankdata.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FOpsaetningBankdataTest {

// Drives the real main window and the import filter editor with mouse, keys and menu actions, then
// reads the outcome from the form, the current filter object, the server's log and its database. A
// test logs in first, opens the editor by a menu action, makes or fetches a filter and works on
// it. The helpers share the main window, the system object and the list of expected dialogs
// inherited from the base fixture. Modal dialogs are answered by a handler set up before the
// action that opens them, since the test's own code waits while such a dialog runs.
class FOpsaetningBankdataTest : public KasseModulTest
{
protected:
    // Chooses the main window's item and waits for the editor to be the module window.
    TfrmOpsaetningBankdata *Aabn(const char *Punkt)
    {
        // The missing action is reported with EXPECT and an explicit return because the fatal
        // ASSERT macros can only be used in functions that return void. The null result then
        // travels to the caller, whose own ASSERT_NE ends the test.
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(Punkt));
        EXPECT_NE(punkt, nullptr);
        if (!punkt)
            return nullptr;
        // The menus are refreshed before the enabled state is read, so that the check reflects the
        // present login and user type. A disabled item is reported by its object name.
        FHovedvindue->OpdaterMenuer();
        EXPECT_TRUE(punkt->isEnabled()) << Punkt;
        punkt->trigger();
        // Vindue answers null while a module of another type is current, so the wait goes on until
        // an editor is there or 10 seconds have passed. A timeout is recorded as a failure but
        // does not stop the helper; the caller still gets the null.
        EXPECT_TRUE(VentPaa([this] { return Vindue() != nullptr; }, 10000));
        Vent();
        return Vindue();
    }

    TfrmOpsaetningBankdata *AabnSomDemo(const char *Punkt = "mniOpsaetningBankdata")
    {
        // A fatal failure inside LogInd returns only from LogInd, not from this helper.
        // HasFatalFailure is therefore asked before the menu is touched, and a failed login comes
        // out as null.
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        return HasFatalFailure() ? nullptr : Aabn(Punkt);
    }

    TfrmOpsaetningBankdata *Vindue() const
    {
        return qobject_cast<TfrmOpsaetningBankdata *>(FHovedvindue->AktueltModul());
    }

    // The titles of the field grid's columns after the first.
    static QStringList Kolonner(TfrmOpsaetningBankdata *Form)
    {
        // Column 0 holds the row heading "Feltnr." and is skipped. Index 0 of the answer is thus
        // grid column 1, and the size is the number of fields of the kind.
        QStringList titler;
        const TObjectListColumns *kolonner = Form->grFeltNumre->KOVColumns();
        for (int i = 1; i < kolonner->Count(); ++i)
            titler.append(kolonner->GetItem(i)->ColName);
        return titler;
    }

    // Types Tekst into field column Kolonne (1 the first field) and leaves the cell with Tab.
    static void SkrivFeltnummer(TfrmOpsaetningBankdata *Form, int Kolonne, const QString &Tekst)
    {
        // The keys go to whichever widget has the focus after the grid has been focused, the cell
        // chosen and the pending events run. This needs an active main window, so helpers that
        // show a dialog activate it again afterwards. The ASSERT leaves only this helper; the
        // calling test goes on.
        TQ27Grid *grid = Form->grFeltNumre;
        grid->setFocus();
        grid->GotoCell(Kolonne, grid->FixedRows());
        QCoreApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr) << "column " << Kolonne;
        // Selecting everything first makes the new text replace the old. A cell holding 3 that is
        // given 4 becomes 4 and not 34.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, Tekst);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    static QString Cellen(TfrmOpsaetningBankdata *Form, int Kolonne)
    {
        return Form->grFeltNumre->Cells(Kolonne, Form->grFeltNumre->FixedRows());
    }

    // Writes a sample file into the test's folder.
    QString Proevefil(const QString &Mappe, const QByteArray &Indhold)
    {
        // The file has the same name in every folder, so two samples in one test are told apart by
        // Mappe alone. The bytes are written as given, which leaves the encoding to the caller.
        // The QFile closes when the function returns, so the content is on disk before the path is
        // used.
        QDir().mkpath(FMapper.filePath(Mappe));
        const QString sti = FMapper.filePath(Mappe + QStringLiteral("/udtraek.csv"));
        QFile fil(sti);
        EXPECT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(Indhold);
        return sti;
    }

    // "Hent fil" with the file dialog answered by choosing Fil; answers the folder the dialog started in.
    QString HentFil(TfrmOpsaetningBankdata *Form, const QString &Fil)
    {
        // The dialog's class name is on the list of expected dialogs only while the action runs
        // and is taken off again below, so a later file dialog is not covered by this call.
        FVentedeDialoger.append(QStringLiteral("QFileDialog"));
        QString start;
        TModalDialogVenter<QFileDialog> venter;
        // The start folder is read before the file is chosen, since choosing a file in another
        // folder can move the dialog there. If no dialog appears, start stays empty and a caller
        // that compares it with a folder fails.
        venter.Ved([&](QFileDialog *Dialog) {
            start = Dialog->directory().absolutePath();
            VaelgFil(Dialog, Fil);
        });
        Form->mniHentBankdata->trigger();
        // Closing a dialog can leave the application without an active window, and then no widget
        // has the keyboard focus. Activating the main window lets SkrivFeltnummer find its cell
        // editor afterwards.
        QApplication::setActiveWindow(FHovedvindue.get());
        Vent();
        FVentedeDialoger.removeAll(QStringLiteral("QFileDialog"));
        return start;
    }

    QString SidsteProevefil() const
    {
        // The value is fetched through the facade by the property's system number and not from the
        // form, so the tests compare the stored setting with what the screen shows.
        QString vaerdi;
        FSystem->stamoplysningerFacade()->readStringConfig(
            FSystem->aktueltMedlemSystemNummer(), OpsaetBankdataLastFolder, vaerdi);
        return vaerdi;
    }

    // "Vis importfiltre", taking the filter of that name from the list.
    void TagFraListen(TfrmOpsaetningBankdata *Form, const QString &Navn)
    {
        FVentedeDialoger.append(QStringLiteral("TfrmVisImportFiltre"));
        bool fundet = false;
        TModalDialogVenter<TfrmVisImportFiltre> venter;
        venter.Ved([&](TfrmVisImportFiltre *Liste) {
            // Object i of the list stands in grid row FixedRows() + i: with one fixed row, object
            // 0 is in row 1. The loop does not stop at a match, so with two filters of the same
            // name the last one is taken.
            const TKOVObjectList *filtre = Liste->grImportFiltre->GetObjectList();
            for (int i = 0; i < filtre->Count(); ++i) {
                if (static_cast<TImportFilterStateCO *>(filtre->Objects(i))->filterNavn() == Navn) {
                    Liste->grImportFiltre->GotoCell(
                        Liste->grImportFiltre->Col(), Liste->grImportFiltre->FixedRows() + i);
                    fundet = true;
                }
            }
            QCoreApplication::processEvents();
            // A list without the name is cancelled instead of being left open, because an open
            // modal dialog would hold up the test for good. The failure is then reported with the
            // name once the dialog has closed.
            if (fundet)
                QTest::mouseClick(Liste->btnOverfoer, Qt::LeftButton);
            else
                Liste->done(Q27ModalResult::mrCancel);
        });
        Form->mniVisImportfiltre->trigger();
        QApplication::setActiveWindow(FHovedvindue.get());
        Vent();
        FVentedeDialoger.removeAll(QStringLiteral("TfrmVisImportFiltre"));
        EXPECT_TRUE(fundet) << Navn.toStdString();
    }

    // Counts from the start of the log, so a test with several saves must expect the running
    // total. A save the server refuses counts too, which lets a test tell a refusal by the server
    // (1) from one made before sending (0).
    int Gemninger() const { return int(FServer->Log().count(QStringLiteral("saveImportfilter "))); }

    // The test framework builds a new fixture for each test, so each one gets its own empty
    // folder, and it is deleted with the fixture.
    QTemporaryDir FMapper;
};

TEST_F(FOpsaetningBankdataTest, EachMenuItemOpensItsKindAndLevel)
{
    const struct
    {
        const char *Punkt;
        const char *Caption;
        const char *HentFil;
        const char *Felter;
        const char *Hjaelp;
        // The number the form answers for the chosen kind: 0 is bank data, 1 the cash file and 4
        // the goods list. The chart of accounts, 2, is reached by its button in the next test.
        int Art;
        // E is the property level and K the district level, the same letters a saved filter
        // carries as its ejerNiveau.
        QChar Niveau;
        QStringList Tilgaengelige; // the kind buttons that can be chosen
        const char *FoersteKolonne;
        // The number of field columns without the heading column, as Kolonner answers them.
        int Antal;
    } tilfaelde[] = {
        {"mniOpsaetningBankdata", "Opsætning bankdata", "Hent bankfil", "Felter i kasseregistreringen",
            "Hjælp til Bankdata", 0, u'E', {QStringLiteral("rbBankdata")}, "Dato", 9},
        {"mniOpsaetningIndlaesData", "Opsætning indlæs data", "Hent kassefil", "Felter i kasseregistreringen",
            "Hjælp til indlæs data", 1, u'E', {QStringLiteral("rbIndlaesData"), QStringLiteral("rbKontoplan")}, "Dato",
            12},
        {"mniKredsOpsaetningBankdata", "Opsætning bankdata", "Hent bankfil", "Felter i kasseregistreringen",
            "Hjælp til Bankdata", 0, u'K', {QStringLiteral("rbBankdata")}, "Dato", 9},
        {"mniOpsaetningFaktura", "Opsætning indlæs varer", "Hent varefil", "Felter i vareliste",
            "Hjælp til indlæs varer", 4, u'E', {QStringLiteral("rbVarer"), QStringLiteral("rbKunder")}, "Vare nr", 10},
    };
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    // All four items are opened in one login, each while the editor from the round before is still
    // the module. This works because no round makes a filter, so the close check has no unsaved
    // changes to refuse on.
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Punkt);
        TfrmOpsaetningBankdata *form = Aabn(t.Punkt);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->windowTitle().startsWith(QString::fromUtf8(t.Caption))) << form->windowTitle().toStdString();
        EXPECT_EQ(form->ValgtFilterArt(), t.Art);
        // Opened from the district menu, the district is checked although a property is chosen.
        EXPECT_EQ(form->ValgtNiveau(), t.Niveau);
        QStringList tilgaengelige;
        // The names are gathered in the order of this list and compared as a list, so
        // Tilgaengelige in the table must name the buttons in the same order.
        for (TQ27RadioButton *knap :
            {form->rbBankdata, form->rbIndlaesData, form->rbKontoplan, form->rbVarer, form->rbKunder}) {
            if (knap->isEnabled())
                tilgaengelige.append(knap->objectName());
        }
        EXPECT_EQ(tilgaengelige, t.Tilgaengelige);
        EXPECT_EQ(form->mniHentBankdata->text(), QString::fromUtf8(t.HentFil));
        EXPECT_EQ(form->tbHentFil->text(), QString::fromUtf8(t.HentFil));
        EXPECT_EQ(form->lbFelter->text(), QString::fromUtf8(t.Felter));
        EXPECT_EQ(
            FHovedvindue->findChild<QAction *>(QStringLiteral("mniFormHjaelp"))->text(), QString::fromUtf8(t.Hjaelp));
        const QStringList kolonner = Kolonner(form);
        EXPECT_EQ(kolonner.size(), t.Antal);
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

TEST_F(FOpsaetningBankdataTest, ChangingKindRebuildsTheColumnsAndTexts)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo("mniOpsaetningIndlaesData");
    ASSERT_NE(form, nullptr);
    // The chart of accounts belongs to the same menu item as the cash file. Switching between them
    // changes the columns, the label and the file action's text, while the window title stays that
    // of the menu item.
    QTest::mouseClick(form->rbKontoplan, Qt::LeftButton);
    Vent();
    EXPECT_EQ(form->ValgtFilterArt(), 2);
    EXPECT_EQ(Kolonner(form), (QStringList{QStringLiteral("Konto"), QStringLiteral("Tekst")}));
    EXPECT_EQ(form->lbFelter->text(), QStringLiteral("Felter i kontoplan"));
    EXPECT_EQ(form->mniHentBankdata->text(), QStringLiteral("Hent kontofil"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Opsætning indlæs data")));
    // Going back shows that the columns are rebuilt and not added to: the count is 12 again, not
    // 14.
    QTest::mouseClick(form->rbIndlaesData, Qt::LeftButton);
    Vent();
    EXPECT_EQ(Kolonner(form).size(), 12);
    EXPECT_EQ(form->mniHentBankdata->text(), QStringLiteral("Hent kassefil"));
}

TEST_F(FOpsaetningBankdataTest, TypedFieldNumbersReachTheFilterOfTheKind)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo("mniOpsaetningIndlaesData");
    ASSERT_NE(form, nullptr);
    form->mniNy->trigger();
    Vent();
    // The pointer is kept for the whole test and compared again at the end, which shows that
    // changing the kind goes on with the same filter object instead of making a new one.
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
    // Column 1 is now the account of the chart of accounts, which has a field of its own in the
    // filter. The 2 typed here lands there, and the account field of the other kinds stays
    // NullInt.
    SkrivFeltnummer(form, 1, QStringLiteral("2"));
    EXPECT_EQ(filter->feltNrKontoplanKonto(), 2);
    EXPECT_EQ(filter->feltNrKonto(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(form->AktueltFilter(), filter);
}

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
    // The number is stored although it is a duplicate: column 2 holds 3 both on the screen and in
    // the filter. The error only marks the clash, and typing another number clears it.
    EXPECT_EQ(filter->feltNrRefID(), 3);
    // Mended, the error goes.
    SkrivFeltnummer(form, 2, QStringLiteral("4"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlDublet));
    // Both cells end on 0, equal numbers that would clash if they were real columns. Zero means
    // that the field is not in the file, so neither the panel nor HarDubletter called directly
    // reports them.
    SkrivFeltnummer(form, 1, QStringLiteral("0"));
    SkrivFeltnummer(form, 2, QStringLiteral("0"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlDublet));
    EXPECT_FALSE(TfrmOpsaetningBankdata::HarDubletter(filter, 0));
}

TEST_F(FOpsaetningBankdataTest, UndoDropsANewFilterAndUnsavedChangesKeepTheScreenOpen)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    form->mniNy->trigger();
    Vent();
    QTest::keyClicks(form->oedImportfilternavn, QStringLiteral("Min bank"));
    SkrivFeltnummer(form, 1, QStringLiteral("1"));
    ASSERT_NE(form->AktueltFilter(), nullptr);

    // Leaving for task selection is refused while the filter holds changes.
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
    Vent();
    // The same pointer as before shows that the form was not closed and opened anew, so what the
    // user had typed is still there.
    EXPECT_EQ(Vindue(), form);
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlIkkeGemt));

    form->mniFortryd->trigger();
    Vent();
    // A filter that was never saved has no earlier state to go back to, so undo leaves no current
    // filter at all. With it gone, the same menu item that was refused above now leads to task
    // selection.
    EXPECT_EQ(form->AktueltFilter(), nullptr);
    EXPECT_EQ(Cellen(form, 1), QString());
    EXPECT_FALSE(form->oedImportfilternavn->isEnabled());
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
    EXPECT_TRUE(VentPaa([this] { return Opgavevalg(); }, 10000));
}

TEST_F(FOpsaetningBankdataTest, TheSampleFileIsRememberedForThePropertyAndOfferedNextTime)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    const QString foerste = Proevefil(QStringLiteral("bank"), "Dato;Tekst;Beloeb\n");
    HentFil(form, foerste);
    EXPECT_EQ(form->edKildeNavn->text(), foerste);
    EXPECT_EQ(SidsteProevefil(), foerste);

    // The next sample starts in the folder of the last.
    const QString anden = Proevefil(QStringLiteral("andet"), "Dato;Tekst\n");
    // HentFil answers where the dialog started, not where the file was found. The first sample
    // lies in "bank" and the second in "andet", so only a start in the remembered folder can meet
    // this.
    EXPECT_EQ(HentFil(form, anden), FMapper.filePath(QStringLiteral("bank")));
    EXPECT_EQ(form->edKildeNavn->text(), anden);
    EXPECT_EQ(SidsteProevefil(), anden);
}

TEST_F(FOpsaetningBankdataTest, ANewFilterBelongsToTheCheckedLevel)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo("mniOpsaetningIndlaesData");
    ASSERT_NE(form, nullptr);
    const QString sysnr = QString::number(FSystem->aktueltMedlemSystemNummer());
    const struct
    {
        TQ27RadioButton *Knap;
        const char *Navn;
        QChar Niveau;
        QString Kreds;
        // A property filter carries both the district and the system number. A district filter has
        // -1 as its system number, so the query must look for that value and not for the current
        // property.
        QString Ejendom;
    } tilfaelde[] = {
        // The property's filter is kept with the property's district.
        {form->rbEjendom, "Egen kassefil", u'E', QString::number(FSystem->aktuelKredsnr()), sysnr},
        {form->rbKreds, "Kredsens kassefil", u'K', QString::number(FSystem->aktuelKredsnr()), QStringLiteral("-1")},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // The level is chosen before Ny and stays checked until Gem. The second round can start
        // straight from the first one's filter because that has been saved and holds no changes.
        QTest::mouseClick(t.Knap, Qt::LeftButton);
        form->mniNy->trigger();
        Vent();
        QTest::keyClicks(form->oedImportfilternavn, QString::fromUtf8(t.Navn));
        SkrivFeltnummer(form, 1, QStringLiteral("1"));
        ASSERT_TRUE(form->mniGem->isEnabled());
        form->mniGem->trigger();
        Vent();
        TImportFilterStateCO *filter = form->AktueltFilter();
        ASSERT_NE(filter, nullptr);
        EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
        // After the save the filter has an identity from the server and no longer counts as new.
        // The level is checked on the object and in oedNiveau, and the row itself is looked up
        // below.
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(filter));
        EXPECT_EQ(filter->ejerNiveau(), t.Niveau);
        EXPECT_EQ(form->oedNiveau->text(), QString(t.Niveau));
        // The name is bound as a parameter while the numbers are put into the text of the query.
        // filter_type 1 is the cash file kind this menu item opens on, and a count of exactly 1
        // also rules out a second row from the same save.
        EXPECT_EQ(
            Count("SELECT count(*) FROM bankdata_importfilter WHERE navn = ?1 AND kreds_nr = " + t.Kreds.toStdString()
                    + " AND system_nummer = " + t.Ejendom.toStdString() + " AND filter_type = 1",
                QString::fromUtf8(t.Navn)),
            1);
    }
}

TEST_F(FOpsaetningBankdataTest, AFilterMadeOnASampleFileIsSavedAndListedAgain)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    // The sample is in Latin-1, where \xf8 is ø and \xe6 is æ. The literal is split after \xf8
    // because a hex escape takes all hex digits that follow, and the "b" of "Beløb" is one.
    // "M\xe6lk" needs no split, since l is not a hex digit.
    const QString proeve = Proevefil(QStringLiteral("bank"),
        "Dato;Tekst;Bel\xf8"
        "b\n02-01-2024;Husleje;-4.500,00\n03-01-2024;M\xe6lk;1.250,5\n");
    form->mniNy->trigger();
    Vent();
    QTest::keyClicks(form->oedImportfilternavn, QStringLiteral("Prøvebanken"));
    QTest::keyClick(form->oedImportfilternavn, Qt::Key_Tab);
    // Start row 2 passes over the heading line, so the three lines of the sample give two records.
    // The old text is selected before typing so that it is replaced, and Tab leaves the field
    // before the filter is read.
    form->oedBegyndMedRaekke->setFocus();
    form->oedBegyndMedRaekke->selectAll();
    QTest::keyClicks(form->oedBegyndMedRaekke, QStringLiteral("2"));
    QTest::keyClick(form->oedBegyndMedRaekke, Qt::Key_Tab);
    form->ocbDatoformat->setFocus();
    form->ocbDatoformat->SetItemIndex(1);
    TImportFilterStateCO *filter = form->AktueltFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->datoFormat(), QStringLiteral("DD-MM-ÅÅÅÅ"));
    EXPECT_EQ(filter->begyndRaekke(), 2);
    // Grid columns 1, 6 and 7 are date, text and amount, and they are given the file's columns 1,
    // 2 and 3. The converted view is expected to show just these three, although the kind has
    // nine.
    SkrivFeltnummer(form, 1, QStringLiteral("1"));
    SkrivFeltnummer(form, 6, QStringLiteral("2"));
    SkrivFeltnummer(form, 7, QStringLiteral("3"));
    HentFil(form, proeve);
    Vent();

    // The raw view: the two data lines, a column per field.
    TQ27Grid *raa = form->grKildefil;
    ASSERT_EQ(raa->GetObjectList()->Count(), 2);
    ASSERT_EQ(raa->KOVColumns()->Count(), 3);
    EXPECT_EQ(raa->KOVColumns()->GetItem(0)->ColName, QStringLiteral("Felt 1"));
    EXPECT_EQ(raa->Cells(1, raa->FixedRows()), QStringLiteral("Husleje"));
    // The converted view: the filter's fields in the order of their columns.
    TQ27Grid *resultat = form->grResultat;
    ASSERT_EQ(resultat->GetObjectList()->Count(), 2);
    QStringList titler;
    for (int i = 0; i < resultat->KOVColumns()->Count(); ++i)
        titler.append(resultat->KOVColumns()->GetItem(i)->ColName);
    EXPECT_EQ(titler, (QStringList{QStringLiteral("Dato"), QStringLiteral("Tekst"), QStringLiteral("Beløb")}));
    // Columns count from 0 here, so 1 is the text, and FixedRows() + 1 is the second record, the
    // line from 3 January. The æ shows that the file's bytes were read in the right encoding.
    EXPECT_EQ(resultat->Cells(1, resultat->FixedRows() + 1), QStringLiteral("Mælk"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejl());
    // The idle round is run by hand so that the menu items are brought up to date before their
    // state is read.
    TKOVIdle::Instance()->Idle();
    EXPECT_TRUE(form->mniRetkildefil->isEnabled());

    // A second field on the amount's column is refused, and the converted view waits until it is mended.
    SkrivFeltnummer(form, 4, QStringLiteral("3"));
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlDublet));
    Vent();
    EXPECT_EQ(resultat->KOVColumns()->Count(), 3);
    SkrivFeltnummer(form, 4, QStringLiteral("0"));
    EXPECT_FALSE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlDublet));

    form->mniGem->trigger();
    Vent();
    EXPECT_EQ(Gemninger(), 1);
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(filter));
    EXPECT_EQ(form->oedNiveau->text(), QStringLiteral("E"));
    EXPECT_EQ(
        Count("SELECT count(*) FROM bankdata_importfilter WHERE navn = ?1 AND filter_type = 0 AND system_nummer = "
                + std::to_string(FSystem->aktueltMedlemSystemNummer()),
            QStringLiteral("Prøvebanken")),
        1);

    // Listed again, it comes back with its columns.
    form->mniFortryd->trigger();
    // The filter is asked for anew after the list has been used, since the one fetched need not be
    // the object that was saved. Its name, amount column and date format show that they survived
    // the round trip.
    TagFraListen(form, QStringLiteral("Prøvebanken"));
    TImportFilterStateCO *igen = form->AktueltFilter();
    ASSERT_NE(igen, nullptr);
    EXPECT_EQ(igen->filterNavn(), QStringLiteral("Prøvebanken"));
    EXPECT_EQ(igen->feltNrBelob(), 3);
    EXPECT_EQ(igen->datoFormat(), QStringLiteral("DD-MM-ÅÅÅÅ"));
    EXPECT_EQ(Cellen(form, 7), QStringLiteral("3"));
}

TEST_F(FOpsaetningBankdataTest, ARefusedSaveKeepsTheValuesAndUndoOfANewFilterEmptiesTheViews)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    form->mniNy->trigger();
    Vent();
    SkrivFeltnummer(form, 1, QStringLiteral("1"));
    SkrivFeltnummer(form, 6, QStringLiteral("2"));
    // This sample has no heading line and the start row is left at its default, so the first line
    // is a record too and both views have two.
    HentFil(form, Proevefil(QStringLiteral("bank"), "01-01-2024;Husleje\n02-01-2024;Foder\n"));
    ASSERT_EQ(form->grKildefil->GetObjectList()->Count(), 2);
    ASSERT_EQ(form->grResultat->GetObjectList()->Count(), 2);

    // A filter without a name is refused by the server; the user's filter stays as he made it.
    TImportFilterStateCO *filter = form->AktueltFilter();
    form->mniGem->trigger();
    Vent();
    // One request in the log shows that the empty name was sent and turned down by the server, not
    // stopped by the form. The filter is still the same object, still new and still holds its
    // column numbers, so the user can mend it and save again.
    EXPECT_EQ(Gemninger(), 1);
    EXPECT_TRUE(form->fmErrorPanel->HarFejl());
    EXPECT_EQ(form->AktueltFilter(), filter);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(filter));
    EXPECT_EQ(filter->feltNrTekst(), 2);

    form->mniFortryd->trigger();
    Vent();
    // Undo removes the filter and with it what was shown from the sample: both grids lose their
    // records, and the converted view its columns as well. Without records there is no line to
    // correct, so the action is disabled after the next idle round.
    EXPECT_EQ(form->AktueltFilter(), nullptr);
    EXPECT_EQ(form->grKildefil->GetObjectList()->Count(), 0);
    EXPECT_EQ(form->grResultat->GetObjectList()->Count(), 0);
    EXPECT_EQ(form->grResultat->KOVColumns()->Count(), 0);
    TKOVIdle::Instance()->Idle();
    EXPECT_FALSE(form->mniRetkildefil->isEnabled());
}

TEST_F(FOpsaetningBankdataTest, TheSourceFileIsCorrectedAtTheLineOfTheCurrentRecord)
{
    TfrmOpsaetningBankdata *form = AabnSomDemo();
    ASSERT_NE(form, nullptr);
    form->mniNy->trigger();
    Vent();
    SkrivFeltnummer(form, 6, QStringLiteral("1"));
    const QString proeve = Proevefil(QStringLiteral("bank"), "Husleje\nFoder\nKorn\n");
    HentFil(form, proeve);
    ASSERT_EQ(form->grResultat->GetObjectList()->Count(), 3);
    // Goes to the third record, "Korn". No line is skipped as a heading, so record and line
    // numbers agree, and the editor is expected to open on block 2, counted from 0.
    form->grResultat->GotoCell(0, form->grResultat->FixedRows() + 2);
    QCoreApplication::processEvents();
    TKOVIdle::Instance()->Idle();
    ASSERT_TRUE(form->mniRetkildefil->isEnabled());

    FVentedeDialoger.append(QStringLiteral("TfrmVisKildeFil"));
    // The start value -1 is no valid block number, so the comparison below also fails if the
    // dialog never opens.
    int linje = -1;
    TModalDialogVenter<TfrmVisKildeFil> venter;
    venter.Ved([&](TfrmVisKildeFil *Dialog) {
        // The short wait lets the dialog finish placing its cursor. The position must be read
        // before the cursor is moved to the end for the added line, or it would give the last line
        // whatever record was chosen.
        QTest::qWait(50);
        linje = Dialog->memoKildeFil->textCursor().blockNumber();
        Dialog->memoKildeFil->moveCursor(QTextCursor::End);
        Dialog->memoKildeFil->insertPlainText(QStringLiteral("\nGødning"));
        QTest::mouseClick(Dialog->btnOk, Qt::LeftButton);
    });
    form->mniRetkildefil->trigger();
    QApplication::setActiveWindow(FHovedvindue.get());
    Vent();
    FVentedeDialoger.removeAll(QStringLiteral("TfrmVisKildeFil"));
    EXPECT_EQ(linje, 2);
    // The corrected file is read again.
    EXPECT_EQ(form->grKildefil->GetObjectList()->Count(), 4);
    EXPECT_EQ(form->grResultat->GetObjectList()->Count(), 4);
}

TEST_F(FOpsaetningBankdataTest, AStoredDistrictFilterIsNotSavedNationallyButIsAtPropertyLevel)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    // A consultant of the whole country may choose the national level.
    FSystem->SetaktuelBrugertype(12);
    TfrmOpsaetningBankdata *form = Aabn("mniOpsaetningIndlaesData");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->rbLand->isEnabled());
    QTest::mouseClick(form->rbKreds, Qt::LeftButton);
    // The filter is not made here: a district filter of this name must be in the server's test
    // data. It is fetched with the district level checked, and its own level is then confirmed as
    // K.
    TagFraListen(form, QStringLiteral("Kassefil fra andet system"));
    ASSERT_NE(form->AktueltFilter(), nullptr);
    EXPECT_EQ(form->oedNiveau->text(), QStringLiteral("K"));

    QTest::mouseClick(form->rbLand, Qt::LeftButton);
    ASSERT_TRUE(form->mniGem->isEnabled());
    form->mniGem->trigger();
    Vent();
    // Going from district to the whole country would widen the filter's reach, and the form
    // refuses it by itself: the save count is still 0. Going from district to property narrows it,
    // and that save goes through below.
    EXPECT_TRUE(form->fmErrorPanel->HarFejlkode(TfrmOpsaetningBankdata::FejlBredereNiveau));
    EXPECT_EQ(Gemninger(), 0);

    // At the property's level the district's consultant saves it.
    FSystem->SetaktuelBrugertype(10);
    QTest::mouseClick(form->rbEjendom, Qt::LeftButton);
    ASSERT_TRUE(form->mniGem->isEnabled());
    form->mniGem->trigger();
    Vent();
    EXPECT_EQ(Gemninger(), 1);
    EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
}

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
        FSystem->SetaktuelBrugertype(t.Type);
        // Changing the type on the system object does not pass through the form, so the form is
        // told to work out its buttons again. One open form can then serve all three rows.
        form->OpdaterTilstand();
        EXPECT_EQ(form->rbLand->isEnabled(), t.Land);
        EXPECT_EQ(form->rbKreds->isEnabled(), t.Kreds);
        EXPECT_EQ(form->rbEjendom->isEnabled(), t.Ejendom);
    }
}

} // namespace FOpsaetningBankdataTest
} // namespace StandinTest
