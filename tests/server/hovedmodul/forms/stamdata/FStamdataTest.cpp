// "Stamdata" against the stand-in, opened from the main window's menu: a change of the fixed part or a
// page is saved when the user leaves it and is there when the screen opens again; without the owner's
// CPR number only the task selection is offered, the pictures' history is forgotten and closing asks; a user who opens
// a property that another session holds reads it only, and so does a farmer with a read legalisation or above the
// screen's write level, while one at it changes the alternative address; "Tekst (&x)" is for user types
// up to 30; a close whose save failed keeps the screen and what was typed; a customer segment is ticked
// only where the segments allow it beside the others.

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/forms/stamdata/FStamdata.h"
#include "modules/hovedmodul/forms/stamdata/frameEjendomsOplysninger.h"
#include "modules/hovedmodul/forms/stamdata/framePersonOplysninger.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FStamdataTest {

// Clicks a radio button on its mark: a button stretched by its layout takes clicks on its mark and text only.
void Klik(QAbstractButton *Knap)
{
    // The point is given because mouseClick would otherwise hit the centre of the widget, which in
    // a wide button can be empty space. For a button 20 pixels high it is (6, 10): just inside the
    // left edge and half way down.
    QTest::mouseClick(Knap, Qt::LeftButton, {}, QPoint(6, Knap->height() / 2));
}

// Replaces the field's text with real key events, so validation and change handling run as they do
// for a user, which setText would bypass in part. It also means that a disabled field takes
// nothing in. An empty Tekst sends no keys and leaves the old text selected, not deleted.
void Skriv(QLineEdit *Felt, const QString &Tekst)
{
    Felt->setFocus();
    Felt->selectAll();
    QTest::keyClicks(Felt, Tekst);
}

class FStamdataTest : public KasseModulTest
{
protected:
    // Opens the screen by its menu entry and polls until the main window's current module is a
    // TfrmStamdata. On a timeout it records a failure and returns null, so callers must check the
    // pointer before they use it. It cannot stop the test itself: the ASSERT macros need a
    // function that returns void.
    TfrmStamdata *AabnStamdata()
    {
        Menu("mniStamdata")->trigger();
        TfrmStamdata *form = nullptr;
        EXPECT_TRUE(VentPaa(
            [&] { return (form = qobject_cast<TfrmStamdata *>(FHovedvindue->AktueltModul())) != nullptr; }, 10000));
        Vent();
        return form;
    }

    // Leaves the screen for the task selection; false when the screen stayed.
    bool TilOpgavevalg()
    {
        Menu("mniOpgavevalg")->trigger();
        Vent();
        return Opgavevalg();
    }

    // Finds an entry of the main window by its object name, not its caption. A name that is not
    // found is reported as a failure that shows the name.
    QAction *Menu(const char *Navn) const
    {
        QAction *punkt = FHovedvindue->findChild<QAction *>(QString::fromLatin1(Navn));
        EXPECT_NE(punkt, nullptr) << Navn;
        return punkt;
    }

    // The panel's first line, for use in failure messages. The check for lines comes first so that
    // an empty panel gives an empty text and LinjeTekst is not asked for a line that is not there.
    static QString PanelTekst(const TfmErrorPanel *Panel)
    {
        return Panel->HarLinier() ? Panel->LinjeTekst(0) : QString();
    }

    // Ejendom is the number given at log in and SystemNummer the key of the same property in the
    // tables, so the two must match: 10001 goes with 5001, and 10002 with 5002. The method logs in
    // itself, so a test must make its changes to the legalisation before the call. It returns void
    // because it uses ASSERT.
    void KontrollerKunLaesning(const QString &Ejendom, int SystemNummer);
};

TEST_F(FStamdataTest, AChangedStreetIsSavedOnLeavingTheFixedPartAndShownOnReopening)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->oedGade->text(), QString::fromUtf8("Østergårdsvej"));
    EXPECT_EQ(form->edNavn->text(), QStringLiteral("Jens Hansen"));
    EXPECT_TRUE(form->rbEjendomsoplysninger->isChecked());
    EXPECT_TRUE(form->mniFortryd->isEnabled());
    EXPECT_TRUE(form->rbTekst->isEnabled());
    EXPECT_TRUE(form->rbOpgavestyring->isEnabled());
    EXPECT_TRUE(form->rbKundesegmenter->isEnabled());

    // Typing alone is not expected to save. The click on another page's button is what takes the
    // user out of the fixed part and sets off the save that the query below looks for.
    Skriv(form->oedGade, QStringLiteral("Nyvej"));
    Klik(form->rbKontorAftaler);
    Vent();
    EXPECT_TRUE(form->rbKontorAftaler->isChecked());
    // The initials on the screen must follow the save at once, without the screen being opened
    // again.
    EXPECT_EQ(form->oedAjourInit->text(), QStringLiteral("DEMO"));
    EXPECT_EQ(
        Count("SELECT 1 FROM ejendom_stamdata WHERE system_nummer = 5001 AND gade = ?1", QStringLiteral("Nyvej")), 1);

    // The screen is left and opened again, and the pointer is fetched anew, so the text compared
    // belongs to the new opening and not to the field that was typed in.
    ASSERT_TRUE(TilOpgavevalg());
    form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->oedGade->text(), QStringLiteral("Nyvej"));
}

// Changes the fixed part and the page before a single click, so one change of page has to carry
// both saves.
TEST_F(FStamdataTest, AChangedPageIsSavedOnChoosingAnotherAndShownOnReopening)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    Skriv(form->oedGade, QStringLiteral("Nyvej"));
    Skriv(form->fmEjendomsOplysninger->edTelefonNr1, QStringLiteral("11223344"));
    Klik(form->rbKontorAftaler);
    Vent();
    EXPECT_TRUE(form->rbKontorAftaler->isChecked());
    EXPECT_FALSE(form->frameErrorPanel->HarLinier()) << PanelTekst(form->frameErrorPanel).toStdString();
    // Both columns are asked for in the same row. A save of the page that put the old street back,
    // or the reverse, would find no such row.
    EXPECT_EQ(Count("SELECT 1 FROM ejendom_stamdata WHERE system_nummer = 5001 AND gade = 'Nyvej' AND "
                    "telefon1 = '11223344'"),
        1);

    ASSERT_TRUE(TilOpgavevalg());
    form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->oedGade->text(), QStringLiteral("Nyvej"));
    EXPECT_EQ(form->fmEjendomsOplysninger->edTelefonNr1->text(), QStringLiteral("11223344"));
}

TEST_F(FStamdataTest, WithoutTheOwnersCprNumberOnlyTheTaskSelectionIsOfferedAndClosingAsks)
{
    // Nordgård (3002) has no owner's CPR number.
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("3002"));
    // Two pictures visited before: "Billed &tilbage" must not lead back to them.
    const auto &tilfoejHistorik = Tjeneste<TTilfoejHistorik>();
    // Both services are held by reference and checked before they are called, so a service that is
    // not registered stops the test here.
    const auto &kanGaaTilbage = Tjeneste<TKanGaaTilbage>();
    ASSERT_TRUE(tilfoejHistorik && kanGaaTilbage);
    tilfoejHistorik(FormClass<TfrmStamdata>());
    tilfoejHistorik(FormClass<TfrmStamdata>());
    // Shows that there is a history to go back through. Without this check the later expectation
    // that kanGaaTilbage is false would also hold if nothing had been added.
    ASSERT_TRUE(kanGaaTilbage());
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Menu("mniOpgavevalg")->isEnabled());
    EXPECT_FALSE(Menu("mniKasseregistrering")->isEnabled());
    EXPECT_FALSE(kanGaaTilbage());
    EXPECT_FALSE(Menu("mniForrigeBillede")->isEnabled());

    Klik(form->rbPersonoplysninger);
    Vent();
    ASSERT_TRUE(form->rbPersonoplysninger->isChecked());
    Skriv(form->fmPersonOplysninger->edPersonnummerAagtefaalle, QStringLiteral("0101701212"));
    Klik(form->rbKontorAftaler);
    Vent();
    // The number just typed gives the page something to save, and the save is refused with
    // 1502002. The old button must then be the checked one again, since the buttons show the page
    // that is open and not the last one clicked.
    EXPECT_TRUE(form->rbPersonoplysninger->isChecked());
    EXPECT_TRUE(form->frameErrorPanel->FejlVises(1502002)) << PanelTekst(form->frameErrorPanel).toStdString();
    EXPECT_FALSE(Menu("mniKasseregistrering")->isEnabled());

    // No to 1502003 keeps the screen; Yes leaves it for the task selection.
    FSvar = KOVMessageBox::IDNO;
    // The answer is set before the screen is left, because the question comes up while the menu
    // entry runs. The count taken here shows that exactly one message was added, so an older
    // message cannot pass for the question.
    const qsizetype foer = FBeskeder.size();
    EXPECT_FALSE(TilOpgavevalg());
    // Compares the pointers, so it must be the same screen that stays and not a new one of the
    // same type.
    EXPECT_EQ(FHovedvindue->AktueltModul(), form);
    ASSERT_EQ(FBeskeder.size(), foer + 1);
    EXPECT_TRUE(FBeskeder.last().contains(QStringLiteral("Vil du forlade stamdata"))) << FBeskeder.last().toStdString();
    FSvar = KOVMessageBox::IDYES;
    EXPECT_TRUE(TilOpgavevalg());
}

// After the undo the page is changed as well, since a change that was still remembered behind the
// restored text would be written only then.
TEST_F(FStamdataTest, CtrlZUndoesTheFixedPartWithoutSavingIt)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    Skriv(form->oedGade, QStringLiteral("Nyvej"));
    QTest::keyClick(form->oedGade, Qt::Key_Z, Qt::ControlModifier);
    Vent();
    EXPECT_EQ(form->oedGade->text(), QString::fromUtf8("Østergårdsvej"));
    Klik(form->rbKontorAftaler);
    Vent();
    // A plain SELECT gives no row when nothing matches, while count(*) gives one row with 0, so
    // the absence can be compared as a number.
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_stamdata WHERE system_nummer = 5001 AND gade = ?1",
                  QStringLiteral("Nyvej")),
        0);
}

TEST_F(FStamdataTest, TheNameShowsItsStarsAsBlanksAndIsStoredWithBlanksOnceEdited)
{
    // The name is changed before log in and before the screen opens, so that the screen loads the
    // value with the star: 'Jens*Hansen' must be shown as "Jens Hansen".
    Execute("UPDATE ejendom_stamdata SET navn = 'Jens*Hansen' WHERE system_nummer = 5001");
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->edNavn->text(), QStringLiteral("Jens Hansen"));
    // Two fields exist for the name. The one that shows blanks must be the visible one, and the
    // other must be hidden.
    EXPECT_FALSE(form->edNavn->isHidden());
    EXPECT_TRUE(form->oedNavn->isHidden());

    Skriv(form->edNavn, QStringLiteral("Jens Peter Hansen"));
    Klik(form->rbKontorAftaler);
    Vent();
    EXPECT_EQ(Count("SELECT 1 FROM ejendom_stamdata WHERE system_nummer = 5001 AND navn = ?1",
                  QStringLiteral("Jens Peter Hansen")),
        1);
}

TEST_F(FStamdataTest, TheEInvoiceEntryOpensOnTheEInvoiceSetUp)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    // Calls the entry's handler directly and not through AabnStamdata, because this way in has to
    // open the screen on a different page.
    FHovedvindue->mniStamdataClick1();
    Vent();
    auto *form = qobject_cast<TfrmStamdata *>(FHovedvindue->AktueltModul());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->rbOpsaetningEfaktura->isChecked());
    // The checked button and the page really shown are tested apart, since one could change
    // without the other.
    EXPECT_EQ(form->AktuelSide(), TfrmStamdata::sdOpsaetningEfaktura);

    // A normal opening afterwards must start on the first page again, so the choice made by the
    // e-invoice entry does not carry over.
    ASSERT_TRUE(TilOpgavevalg());
    form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->rbEjendomsoplysninger->isChecked());
}

TEST_F(FStamdataTest, APropertyThatAnotherSessionHoldsIsOnlyRead)
{
    TOtherSession demo(FServer->Port(), QStringLiteral("DEMO"), QStringLiteral("demo"));
    bool laast = false;
    // The other session must take the property before the farmer logs in, since the log in below
    // is expected to end with read access. The result comes back in laast, and without the lock
    // the rest of the test would prove nothing.
    demo.Laas(0, 5001, laast);
    ASSERT_TRUE(laast);

    LogInd(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), QStringLiteral("10001"));
    // The task selection's caption follows the main window's.
    EXPECT_EQ(FHovedvindue->windowTitle().toStdString(),
        " 10001  Jens Hansen (LÆS adgang, anvendes af DEMO ) - [Opgavevalg]");
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    // The fields are cast to QWidget because a braced list in a range-for needs elements of one
    // type.
    for (QWidget *felt : {static_cast<QWidget *>(form->oedGade), static_cast<QWidget *>(form->edNavn),
             static_cast<QWidget *>(form->oedAltNavn), static_cast<QWidget *>(form->oedAegtefaeldeTitel)})
        EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();
    EXPECT_FALSE(form->mniFortryd->isEnabled());
    EXPECT_FALSE(form->lbFortryd->isEnabled());
    EXPECT_TRUE(TilOpgavevalg());
}

// A farmer who may only read the property types into no field of the fixed part or of the page, and
// leaving either saves nothing: the database keeps its stamps and the panel shows no refusal.
void FStamdataTest::KontrollerKunLaesning(const QString &Ejendom, int SystemNummer)
{
    // IS NOT counts a row whose stamp is null as different from 'BONDE', where <> would give null
    // and leave the row out. The result is 1 both before and after, unless the farmer's initials
    // have been written to the row.
    const std::string uaendret = "SELECT count(*) FROM ejendom_stamdata WHERE system_nummer = "
        + std::to_string(SystemNummer) + " AND ajour_init IS NOT 'BONDE'";
    const std::string alternativ = "SELECT count(*) FROM ejendom_alternativ_adresse WHERE system_nummer = "
        + std::to_string(SystemNummer) + " AND navn = 'Bondes nye navn'";
    ASSERT_EQ(Count(uaendret), 1);

    LogInd(QStringLiteral("BONDE"), QStringLiteral("bonde"), Ejendom);
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    // Goes through every QLineEdit found inside the fixed part, at any depth, so a field added
    // there later is covered without a change here.
    for (QLineEdit *felt : form->panFastDel->findChildren<QLineEdit *>())
        EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();
    for (QWidget *felt : std::initializer_list<QWidget *>{form->fmEjendomsOplysninger->edTelefonNr1,
             form->fmEjendomsOplysninger->edEmailAdresse1, form->fmEjendomsOplysninger->edKontoplanNummer})
        EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();
    EXPECT_FALSE(form->mniFortryd->isEnabled());

    // The typing is tried although the fields are disabled. A disabled widget ignores key events,
    // so the text must stay as it was and the page change below must have nothing to save.
    Skriv(form->oedAltNavn, QStringLiteral("Bondes nye navn"));
    Skriv(form->oedAegtefaeldeTitel, QStringLiteral("Dr."));
    Skriv(form->fmEjendomsOplysninger->edTelefonNr1, QStringLiteral("11223344"));
    EXPECT_NE(form->oedAltNavn->text(), QStringLiteral("Bondes nye navn"));
    Klik(form->rbKontorAftaler);
    Vent();
    // Read access must not lock the user to the page: the change of page still goes through, and
    // without an error in the panel.
    EXPECT_TRUE(form->rbKontorAftaler->isChecked());
    EXPECT_FALSE(form->frameErrorPanel->HarLinier()) << PanelTekst(form->frameErrorPanel).toStdString();
    EXPECT_TRUE(TilOpgavevalg());
    EXPECT_EQ(Count(uaendret), 1);
    EXPECT_EQ(Count(alternativ), 0);
}

TEST_F(FStamdataTest, AFarmerWithAReadLegalisationTypesNothingAndNothingIsSaved)
{
    // Uses another property than the other tests for this farmer, and the test data is not changed
    // first.
    KontrollerKunLaesning(QStringLiteral("10002"), 5002);
}

TEST_F(FStamdataTest, AFarmerAboveTheWriteLevelTypesNothingAndNothingIsSaved)
{
    // Must run before the log in inside the helper, which reads the user's rights. A higher type
    // number means fewer rights here, so 32 puts the farmer above the level that may write.
    Execute("UPDATE legalisering SET bruger_type = 32 WHERE bruger_id = 'BONDE' AND system_nummer = 5001");
    KontrollerKunLaesning(QStringLiteral("10001"), 5001);
}

// The farmer on his own property, at the screen's write level, keeps the alternative address, the
// spouse's title and "Fortryd".
TEST_F(FStamdataTest, AFarmerAtTheWriteLevelChangesTheAlternativeAddress)
{
    LogInd(QStringLiteral("BONDE"), QStringLiteral("bonde"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->oedAltNavn->isEnabled());
    EXPECT_TRUE(form->oedAegtefaeldeTitel->isEnabled());
    EXPECT_TRUE(form->mniFortryd->isEnabled());
    EXPECT_TRUE(form->fmEjendomsOplysninger->edOverfoerselsPlan->isEnabled());
    EXPECT_TRUE(form->fmEjendomsOplysninger->edAnvendesTilTest->isEnabled());
    Skriv(form->oedAltNavn, QStringLiteral("Bondes nye navn"));
    Klik(form->rbKontorAftaler);
    Vent();
    EXPECT_FALSE(form->frameErrorPanel->HarLinier()) << PanelTekst(form->frameErrorPanel).toStdString();
    // The alternative address is stored in a table of its own, so the check looks there and not in
    // ejendom_stamdata.
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_alternativ_adresse WHERE system_nummer = 5001 AND navn = ?1",
                  QStringLiteral("Bondes nye navn")),
        1);
}

TEST_F(FStamdataTest, AUserTypeAbove30CannotChooseTheFreeText)
{
    // A farmer works on a property as his legalisation's type.
    Execute("UPDATE legalisering SET bruger_type = 31 WHERE bruger_id = 'BONDE' AND system_nummer = 5001");
    LogInd(QStringLiteral("BONDE"), QStringLiteral("bonde"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    // Shows that the type of the legalisation is the one in force. As 31 is the first type above
    // the limit of 30, the disabled button below tests the limit itself, and the enabled one shows
    // that the screen as a whole is not closed.
    EXPECT_EQ(FSystem->aktuelBrugertype(), 31);
    EXPECT_FALSE(form->rbTekst->isEnabled());
    EXPECT_TRUE(form->rbKontorAftaler->isEnabled());
}

TEST_F(FStamdataTest, ACloseWhoseSaveFailedKeepsTheScreenWithTheErrorAndWhatWasTyped)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    Skriv(form->oedGade, QStringLiteral("Nyvej"));
    // The property moves to another district behind the screen's back, so the save is refused.
    Execute("UPDATE ejendom SET kreds_nr = 5 WHERE system_nummer = 5001");

    // The refused save must stop the change of screen, with error 1101001 in the panel and the
    // typed street untouched.
    EXPECT_FALSE(TilOpgavevalg());
    EXPECT_EQ(FHovedvindue->AktueltModul(), form);
    EXPECT_TRUE(form->frameErrorPanel->FejlVises(1101001)) << PanelTekst(form->frameErrorPanel).toStdString();
    EXPECT_EQ(form->oedGade->text(), QStringLiteral("Nyvej"));

    // With the district put back, the same text is saved on the next attempt to leave. Nothing is
    // typed again, so the screen must still know that the street is changed.
    Execute("UPDATE ejendom SET kreds_nr = 4 WHERE system_nummer = 5001");
    EXPECT_TRUE(TilOpgavevalg());
    EXPECT_EQ(
        Count("SELECT 1 FROM ejendom_stamdata WHERE system_nummer = 5001 AND gade = ?1", QStringLiteral("Nyvej")), 1);
}

TEST_F(FStamdataTest, TheSupplementaryMenusOpenTheirDesignations)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    // Pairs each menu entry with the designation its dialog must be opened with. The table is
    // built after log in because one expected value depends on the current chart of accounts: 21
    // when it is 5, otherwise 20.
    const struct
    {
        QAction *Punkt;
        int Betegnelse;
    } cases[] = {
        {form->mniStamdataBeregninger, 1},
        {form->mniPeriodeBeregninger, 23},
        {form->mniProduktionsoplysninger, 37},
        {form->mniSelvangivelse, 26},
        {form->mniRegnskaber, 10},
        {form->mniInterntRegnskab, FSystem->aktuelKontoplan() == 5 ? 21 : 20},
        {form->mniSkatter, 8},
    };
    FVentedeDialoger.append(QStringLiteral("TfrmSupplerendeOplysninger"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Punkt->text().toStdString());
        EXPECT_TRUE(c.Punkt->isEnabled());
        // Reset for every entry, so a dialog that does not open leaves -1 and fails, and cannot
        // pass on the number from the round before.
        int aabnet = -1;
        // The waiter has to be in place before the trigger. A modal dialog holds up the call that
        // opened it until it is closed, so the number must be read and the dialog closed from
        // inside the callback.
        TModalDialogVenter<TfrmSupplerendeOplysninger> venter;
        venter.Ved([&aabnet](TfrmSupplerendeOplysninger *Dialog) {
            aabnet = int(Dialog->parametre()->dialogBetegnelse());
            Dialog->done(2);
        });
        c.Punkt->trigger();
        EXPECT_EQ(aabnet, c.Betegnelse);
    }
    form->UpdateControlStates();
    EXPECT_EQ(form->mniISFordeling->isEnabled(), FSystem->aktueltMedlem()->erIS());
}

TEST_F(FStamdataTest, ThePersonalInformationPageSavesALineOfItsGrid)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    Klik(form->rbPersonoplysninger);
    Vent();
    TQ27Grid *grid = form->fmPersonOplysninger->fmSupplerendeOplysninger->grSupplerendeOplysninger;
    ASSERT_EQ(grid->GetObjectList()->Count(), 1) << "two items, two a line";
    int kolonne = -1;
    // Finds the column by its property, so the test does not depend on the order of the columns. A
    // grid column without an object column gives null and is skipped.
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (const TObjectColumn *k = grid->GetColumnByGridCol(c); k && k->PropertyName == QLatin1String("oplysning01"))
            kolonne = c;
    }
    ASSERT_GE(kolonne, 0);
    grid->setFocus();
    // FixedRows() is the index of the first row below the heading, which makes this the first line
    // of data.
    grid->FocusCell(kolonne, grid->FixedRows(), true);
    ASSERT_NE(grid->Editor(), nullptr);
    // Selects what the cell already holds, so that the typed text replaces it and is not added to
    // it.
    QTest::keyClick(grid->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(grid->Editor(), QStringLiteral("3"));
    ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(form->frameErrorPanel).toStdString();
    form->UpdateControlStates();
    EXPECT_TRUE(form->mniVisInitDato->isEnabled());

    Klik(form->rbKontorAftaler);
    Vent();
    EXPECT_FALSE(form->frameErrorPanel->HarLinier()) << PanelTekst(form->frameErrorPanel).toStdString();
    // The 3 typed in the cell is expected as 300 in the table, so tal holds a hundred times the
    // figure shown.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = 660310 AND system_nummer = 5001 "
                    "AND tal = 300"),
        1);
}

TEST_F(FStamdataTest, TheTaskManagementPageSavesALineAndMarksThePeriod)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->rbOpgavestyring->isEnabled());
    Klik(form->rbOpgavestyring);
    Vent();
    TQ27Grid *grid = form->fmOpgavestyring->grSupplerendeOplysninger;
    ASSERT_EQ(grid->GetObjectList()->Count(), 2) << "four items, two a line";
    int kolonne = -1;
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (const TObjectColumn *k = grid->GetColumnByGridCol(c); k && k->PropertyName == QLatin1String("oplysning01"))
            kolonne = c;
    }
    ASSERT_GE(kolonne, 0);
    grid->setFocus();
    grid->FocusCell(kolonne, grid->FixedRows(), true);
    ASSERT_NE(grid->Editor(), nullptr);
    QTest::keyClick(grid->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(grid->Editor(), QStringLiteral("J"));
    ASSERT_TRUE(grid->UpdateCurrentRow()) << PanelTekst(form->frameErrorPanel).toStdString();
    form->UpdateControlStates();
    EXPECT_TRUE(form->mniVisInitDato->isEnabled());
    // Accepting the line in the grid is not enough to mark the period. The row must be absent here
    // and present after the page is left, which ties the mark to leaving the page.
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_opgavestyring WHERE system_nummer = 5001"), 0);

    Klik(form->rbKontorAftaler);
    Vent();
    EXPECT_FALSE(form->frameErrorPanel->HarLinier()) << PanelTekst(form->frameErrorPanel).toStdString();
    // The J typed in the cell is stored as 1 in boolsk.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = 660510 AND system_nummer = 5001 "
                    "AND boolsk = 1"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_opgavestyring WHERE system_nummer = 5001 AND ajour_ini = 'DEMO'"), 1);
}

// One case of the segment test: what is ticked beforehand, what the test ticks, and the error
// expected. Segments are given by their reference_nummer.
struct TSegmentTilfaelde
{
    // Also becomes the last part of the test's name, so it must be unique among the cases and hold
    // letters and digits only.
    const char *Navn;
    int Markeret; // the segment ticked before the screen opens; 0 for none
    // The segment the test tries to tick on the screen.
    int Krydses;
    int Fejl; // 0 when the tick is stored
};

// googletest finds this by the type's namespace and prints the case's name in its messages, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const TSegmentTilfaelde &T, std::ostream *Os)
{
    *Os << T.Navn;
}

// Adds the parameter to the fixture, so the cases can use its log in and menu helpers. The TEST_F
// tests belong to the base class and are not run again for each case.
class FStamdataKundesegmentTest : public FStamdataTest, public testing::WithParamInterface<TSegmentTilfaelde>
{ };

// 669120 cannot be combined with any segment; 669130 and 669133 exclude each other.
TEST_P(FStamdataKundesegmentTest, ATickIsStoredOnlyWhereTheOtherTicksAllowIt)
{
    const TSegmentTilfaelde &t = GetParam();
    // The tick is put straight into the table before log in, so the screen finds it when it loads.
    // With 0 nothing is inserted and all segments start without a tick.
    if (t.Markeret)
        Execute("INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, "
                "sted, dato_start, dato_slut, boolsk, ajour_dato, ajour_ini) VALUES ("
            + std::to_string(t.Markeret) + ", 2, -1, 5001, 0, 0, 20200101, 0, 1, 20200101, 'DEMO')");
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    TfrmStamdata *form = AabnStamdata();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->rbKundesegmenter->isEnabled());
    Klik(form->rbKundesegmenter);
    ASSERT_TRUE(VentPaa([&] { return form->rbKundesegmenter->isChecked(); }, 10000));
    TQ27Grid *grid = form->fmKundesegmenter->grSupplerendeOplysninger;
    ASSERT_TRUE(VentPaa([&] { return grid->GetObjectList()->Count() == 3; }, 10000));
    int raekke = -1;
    for (int i = 0; i < grid->GetObjectList()->Count(); ++i) {
        const auto *linie = dynamic_cast<TSupplerendeOplysningBatchCO *>(grid->GetObjectList()->Objects(i));
        ASSERT_NE(linie, nullptr);
        // Tests both directions: the line ticked beforehand must begin with J, and the other lines
        // must not. With Markeret 0 no line may.
        EXPECT_EQ(linie->oplysning01().startsWith(QLatin1Char('J')), linie->referenceNummer() == t.Markeret)
            << linie->referenceNummer();
        // Turns the index in the object list into a row of the grid. With one fixed row, the
        // object at index 2 is in row 3.
        if (linie->referenceNummer() == t.Krydses)
            raekke = grid->FixedRows() + i;
    }
    ASSERT_GE(raekke, 0);
    int kolonne = -1;
    int synlige = 0;
    for (int c = 0; c < grid->ColCount(); ++c) {
        const TObjectColumn *k = grid->GetColumnByGridCol(c);
        // Hidden columns are left out, both from the count and from the search, since the user
        // could not type in them.
        if (!k || !k->Visible())
            continue;
        ++synlige;
        if (k->PropertyName == QLatin1String("oplysning01"))
            kolonne = c;
    }
    ASSERT_GE(kolonne, 0);
    EXPECT_EQ(synlige, 2) << "the text and the value";

    grid->setFocus();
    grid->FocusCell(kolonne, raekke, true);
    ASSERT_NE(grid->Editor(), nullptr);
    QTest::keyClick(grid->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(grid->Editor(), QStringLiteral("j"));
    // Unlike on the pages tested above, the rule is checked when the line is accepted, so the
    // result is known here without leaving the page.
    const bool gemt = grid->UpdateCurrentRow();
    const std::string vaerdi = "SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = " + std::to_string(t.Krydses)
        + " AND system_nummer = 5001 AND boolsk = 1";
    if (t.Fejl) {
        EXPECT_FALSE(gemt);
        ASSERT_TRUE(VentPaa([&] { return form->frameErrorPanel->HarLinier(); }, 10000));
        // The code tells the two kinds of refusal apart. A test that only looked for some error
        // would pass with the wrong one.
        EXPECT_EQ(form->frameErrorPanel->LinjeFejl(0)->Code(), t.Fejl)
            << PanelTekst(form->frameErrorPanel).toStdString();
        EXPECT_FALSE(PanelTekst(form->frameErrorPanel).isEmpty());
        // A refused tick must not reach the table, whatever the grid still shows.
        EXPECT_EQ(Count(vaerdi), 0);
    } else {
        EXPECT_TRUE(gemt) << PanelTekst(form->frameErrorPanel).toStdString();
        EXPECT_FALSE(form->frameErrorPanel->HarFejl()) << PanelTekst(form->frameErrorPanel).toStdString();
        ASSERT_TRUE(VentPaa([&] { return Count(vaerdi) == 1; }, 10000));
    }
}

// The last case fixes the order of the rules. Ticking 669120 beside 669130 gives
// FejlKundesegmentKombineres, but ticking it beside 669133 gives FejlKundesegmentUdelukket, so
// exclusion must be tested before the rule that 669120 stands alone. The second and third cases
// try the same pair in both orders, because the answer must not depend on which was ticked first.
INSTANTIATE_TEST_SUITE_P(Segmenter, FStamdataKundesegmentTest,
    testing::Values(TSegmentTilfaelde{"AloneIsStored", 0, 669130, 0},
        TSegmentTilfaelde{"TheLoneOneBesideAnotherIsRefused", 669130, 669120, TfrmStamdata::FejlKundesegmentKombineres},
        TSegmentTilfaelde{"AnotherBesideTheLoneOneIsRefused", 669120, 669130, TfrmStamdata::FejlKundesegmentKombineres},
        TSegmentTilfaelde{"AnExcludedPairIsRefused", 669133, 669130, TfrmStamdata::FejlKundesegmentUdelukket},
        TSegmentTilfaelde{"AnExcludedPairOutranksTheLoneOne", 669133, 669120, TfrmStamdata::FejlKundesegmentUdelukket}),
    [](const testing::TestParamInfo<TSegmentTilfaelde> &Info) { return std::string(Info.param.Navn); });

} // namespace FStamdataTest

} // namespace StandinTest
