// The remarks administration against the stand-in: "&Bemærkninger oversigt" opens the remark version that
// the property's fixed item 659399 asks for; a property remark on Østergård (10001) is created with its
// placement chosen in "Vælg Placering", saved over the overlap question, changed and deleted as DEMO, and
// dropped when the question is declined; a save the stopped stand-in never
// answers keeps the row red with error 1002; a first-version remark's text opens in the remark editor,
// editable where the row was made;
// LANDSADM keeps a printout's legal placements and runs the national copy orders, seeing the number
// copied, while a consultant only looks; the second version's search fields find a section and a note; the overview's
// read stops after one repeat when the session keeps being renewed.

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include "common/VedDialog.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/bemerkninger2/businessclasses/Bemerkninger2OversigtStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FRichTextEditDialog2.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelseadmin/forms/FBem2Oversigt.h"
#include "modules/opgoerelseadmin/forms/FBemLovligPlacering.h"
#include "modules/opgoerelseadmin/forms/FBemOversigt.h"
#include "modules/opgoerelseadmin/forms/FLBemKopi.h"
#include "modules/opgoerelseadmin/forms/FMemo.h"
#include "modules/opgoerelseadmin/forms/FVelgPlacering.h"
#include "modules/opgoerelseadmin/forms/OpgoerelseadminModule.h"
#include "modules/udskrifter/forms/FDialogueBemEditor.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "server/StandinFixture.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

// Qt's class names of screens in a named namespace would carry it: the Qt classes stay anonymous.
namespace {

// Stands in for the task selection as the main window's start module.
class TfrmBemTestStart : public TfrmQ27
{
    Q_OBJECT

public:
    // Q_INVOKABLE puts the constructor in Qt's meta-object, so the form can be created from its
    // class alone. The form adds nothing to its base. Opening it is how the tests leave whatever
    // module the main window was showing.
    Q_INVOKABLE explicit TfrmBemTestStart(QWidget *Owner = nullptr)
        : TfrmQ27(Owner)
    { }
};

} // namespace

namespace StandinTest {
namespace FBemOversigtTest {

// Answers every list with EReconnected, as a server that renews the session on every call would.
class TFornyendeGridController : public TBemGridController
{
public:
    using TBemGridController::TBemGridController;
    // Number of times List was asked, failed calls included. The last test reads it to tell one
    // attempt from two.
    int FKald = 0;

protected:
    // The selection is ignored and no list is ever returned, so the caller sees nothing but the
    // exception. What is tested is how the inherited reading code reacts to it.
    TKOVObjectList *List(const TBemSelectionController &) override
    {
        // Counted before the throw, as nothing after the throw would run.
        ++FKald;
        throw EReconnected(QStringLiteral("fornyet"));
    }
};

// Shared ground for the tests of both remark versions. A test calls Som first to log on and choose
// the property, then either builds a screen directly or calls Hovedvindue to reach it through the
// menu. Message boxes are never shown: the hook set in SetUp writes them to FBeskeder and answers
// with FSvar. Modal dialogs are handled by the waiters, which must be given their handler before
// the command that opens the dialog.
class FBemOversigtTest : public StandinTest
{
protected:
    void SetUp() override
    {
        // Classes and modules are registered before the base fixture starts, so they are known by
        // the time any test logs on or builds a form.
        RegisterHovedmodulClasses();
        RegisterOpgoerelseModule();
        RegisterOpgoerelseadminModule();
        RegisterUdskrifterModule();
        StandinTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so the failure has to
        // be asked for here before going on.
        if (HasFatalFailure())
            return;
        // The hook reads FSvar when a box comes up, not when the hook is set, so a test can change
        // the answer at any time before the question. Each box is kept as caption and text with
        // "|" between, which lets a test look at the caption with startsWith("Bekræft|").
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvar;
        });
    }

    // Takes things down in the reverse of their dependence: the waiters, then the main window with
    // its ties to the system class, then the message hook, and the base fixture last.
    void TearDown() override
    {
        // Runs after each test, also those that never gave a waiter anything to do, so Stop has to
        // accept a waiter that is idle or already stopped.
        FVenter.Stop();
        FKopiVenter.Stop();
        FLovligVenter.Stop();
        FMemoVenter.Stop();
        // Set only in tests that called Hovedvindue; the others built their form on the stack and
        // have nothing to undo here.
        if (FHoved) {
            // The module under test is replaced by the empty start form while the window and the
            // system class are still joined. Koer then carries out the deferred deletes, so the
            // old screen is gone before the window is.
            FHoved->AabnModul(FormClass<TfrmBemTestStart>(), false, false);
            Koer();
            // The system class lets go of the window and of the title callback before the window
            // is destroyed; otherwise it would be left with references to a dead object. The
            // global system class is also null while the destructor runs, and is put back
            // afterwards so that the base TearDown finds it again.
            FSystem->SetHovedvindue(nullptr);
            FSystem->SetTitelOpdatering(nullptr);
            SetSystemKlasse(nullptr);
            FHoved.reset();
            SetSystemKlasse(FSystem);
            // The real task selection is given back only when no window is left that could open
            // the replaced one.
            FStart.Gendan();
        }
        // The hook's lambda holds this fixture's pointer, so it must not outlive the fixture.
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // Logged on as Bruger of Type, in district 4, on Ejendom (0: none), in this year's task period.
    void Som(const QString &Bruger, const QString &Kode, int Type, int Ejendom)
    {
        // The user type and district are set by hand after the log-on, so Type has to fit Bruger.
        // The pairs used here are DEMO with 10 and LANDSADM with 12.
        LogOn(Bruger, Kode);
        FSystem->SetLoggetPaa(true);
        FSystem->SetaktuelBrugertype(Type);
        FSystem->SetAktuelKredsnr(4);
        // With 0 no property is opened. The LANDSADM tests use this, and the overview then starts
        // with rbKreds chosen instead of rbEjendom.
        if (Ejendom)
            FSystem->OpenMember(4, Ejendom, false);
        FSystem->SetopgaveValgFradato(DemoDato(0, 101));
        FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    }

    // Builds the main window for the user and property that Som has set, so Som comes first. The
    // window is created but not shown; a test that needs focus or mouse input must show and
    // activate it itself.
    void Hovedvindue()
    {
        RegistrerOpgavevalg();
        // Comes after RegistrerOpgavevalg, which registers the name that is replaced here, and
        // before the window exists, so that the window starts with the empty form and not the real
        // task selection.
        FStart.Erstat(QStringLiteral("TfrmOpgavevalg"), FormClass<TfrmBemTestStart>());
        FSystem->SetFuldAdgang(true);
        FHoved = std::make_unique<TfrmMainForm>();
        FHoved->CompleteLoading();
        Koer();
        FHoved->SetStartOp(false);
    }

    // Lets queued work finish without entering an event loop. processEvents called outside a loop
    // does not reliably carry out deleteLater, so the DeferredDelete events are sent explicitly.
    static void Koer()
    {
        // One round may post new events or deletes, for instance when a destroyed form schedules
        // its children. Three rounds cover such short chains; a wait for something slower belongs
        // in VentPaaLoekken.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The overview's rows with Bestilling chosen in "Be&st.:".
    static void VaelgBestilling(TfrmBemOversigtBase *Form, int Bestilling)
    {
        // findData gives -1 for an unknown printout, and the check also refuses index 0, the box's
        // first entry. An ASSERT here ends only this helper, so a caller that depends on the
        // choice must ask HasFatalFailure, as NyPlaceretLinie does.
        const int index = Form->cmbBestilling->findData(Bestilling);
        ASSERT_GT(index, 0);
        Form->cmbBestilling->setCurrentIndex(index);
        // Return in the box's edit field confirms the choice as a user would. The next line
        // expects the criteria to hold the number as soon as the key has been handled.
        QTest::keyClick(Form->cmbBestilling->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(Form->Kriterier()->Bestillingsnummer(), Bestilling);
    }

    // The panel's messages, one per line, or an empty string when there are none. Comparing with
    // QString() is therefore the tests' way of saying that nothing was reported, and a comparison
    // with one text also says that it was the only message.
    static QString Panel(const TfmErrorPanel *Panel)
    {
        QStringList linier;
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            linier.append(Panel->LinjeTekst(i));
        return linier.join(u'\n');
    }

    // Asks the grid how it would paint the named column in the current row, so the row of interest
    // must be current when this is called. The colours start out invalid, so a grid that sets no
    // text colour cannot be mistaken for one that answers red.
    static QColor TekstFarve(TQ27Grid *Grid, const QString &Egenskab)
    {
        const int kolonne = Grid->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        Grid->CellColors(kolonne, Grid->Row(), Grid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return tekst;
    }

    // Counts stored rows by their name inside the JSON text. The quotes belong to the pattern, so
    // the whole name must match: "Rettet" does not find a row called "Rettet 2". A "%" or "_" in
    // Navn would act as a wildcard of LIKE.
    qint64 EjendomsLinier(const QString &Navn) const
    {
        return Count("SELECT count(*) FROM bem_linie WHERE system_nummer = 5001 AND medlemmer LIKE ?1",
            QStringLiteral("%\"navn\":\"") + Navn + QStringLiteral("\"%"));
    }

    // A new row on Østergård at printout 600 with the placement "Efter påtegningen" chosen in the chooser.
    TBemerkninger2OversigtStateCO *NyPlaceretLinie(TfrmBem2Oversigt *Form)
    {
        VaelgBestilling(Form, 600);
        // VaelgBestilling can fail with an ASSERT and still return here, and a row made without
        // the right printout would only confuse the later checks.
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        Form->grBemerkninger->setFocus();
        Form->mniNy->trigger();
        // The new row has to have become the current one, be of the second version's class and not
        // be stored yet. Anything else gives nullptr, which the callers check before using the
        // row.
        auto *linie = dynamic_cast<TBemerkninger2OversigtStateCO *>(Form->AktuelLinie());
        if (!linie || linie->Stored())
            return nullptr;
        EXPECT_TRUE(Form->mniVaelgPlacering->isEnabled());
        // The handler is given before the menu item is triggered, because trigger does not return
        // until the modal dialog has closed. It chooses the placement and closes the dialog from
        // inside that call.
        FVenter.Ved([](TfrmVelgPlacering *Valg) {
            EXPECT_EQ(Valg->edBestillingsnavn->text(), QString::fromUtf8("Årsrapport"));
            Valg->LaesPlaceringer();
            TQ27Grid *grid = Valg->grPlacering;
            ASSERT_EQ(grid->GetObjectList()->Count(), 2);
            // Grid rows count the fixed heading rows too, so FixedRows() + 1 is the second
            // placement: row 2 under one heading row. This is the one the calling test finds again
            // as sekvens 2, "Efter påtegningen".
            grid->GotoCell(grid->Col(), grid->FixedRows() + 1);
            QTest::mouseClick(Valg->pbOverfoer, Qt::LeftButton);
        });
        Form->mniVaelgPlacering->trigger();
        FVenter.Stop();
        return linie;
    }

    // Changes the name on the object instead of typing it in the cell. The edit session has to be
    // open around the setter, and since the grid has seen no typing, SetRowModified tells it that
    // the row needs saving. Nothing is saved until UpdateCurrentRow is called.
    static void SkrivNavn(TfrmBemOversigtBase *Form, TBemerkninger2OversigtStateCO *Linie, const QString &Navn)
    {
        Form->esBemerkning->Start();
        Linie->Setnavn(Navn);
        Form->esBemerkning->Stop();
        Form->grBemerkninger->SetRowModified();
    }

    // Null unless the test called Hovedvindue; TearDown uses this to decide what to undo.
    std::unique_ptr<TfrmMainForm> FHoved;
    TModalDialogVenter<TfrmVelgPlacering> FVenter;
    TModalDialogVenter<TfrmLBemKopi> FKopiVenter;
    TModalDialogVenter<TfrmBemLovligPlacering> FLovligVenter;
    TModalDialogVenter<TfmMemo> FMemoVenter;
    // The message boxes in the order they came, as "caption|text". Tests that expect no question
    // end by checking that this is empty.
    QStringList FBeskeder;
    // The answer to all message boxes. It is No from the start, so a question that a test did not
    // expect is declined; a test that wants Yes sets it before saving.
    int FSvar = KOVMessageBox::IDNO;

    // The task selection's stand-in; the real one is given back after the test.
    TStedfortraedere FStart;
};

// The same menu item is triggered for two properties in one session. Property 10001 must lead to
// the second version's screen and 10002 to the first's, so the choice has to follow the open
// property and not be kept from the first round.
TEST_F(FBemOversigtTest, TheMenuItemOpensTheVersionThePropertysFixedItemNames)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    Hovedvindue();
    const struct
    {
        int Ejendom;
        const char *Skaerm;
    } cases[] = {{10001, "TfrmBem2Oversigt"}, {10002, "TfrmBemOversigt"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Ejendom);
        FSystem->OpenMember(4, c.Ejendom, false);
        auto *punkt = FHoved->findChild<QAction *>(QStringLiteral("mniBemaerkningerOversigt"));
        ASSERT_NE(punkt, nullptr);
        // The property was changed behind the window's back, so the menus are brought up to date
        // before the item's state is read.
        FHoved->OpdaterMenuer();
        ASSERT_TRUE(punkt->isEnabled());
        punkt->trigger();
        Koer();
        ASSERT_NE(FHoved->AktueltModul(), nullptr);
        EXPECT_STREQ(FHoved->AktueltModul()->metaObject()->className(), c.Skaerm);
        auto *oversigt = qobject_cast<TfrmBemOversigtBase *>(FHoved->AktueltModul());
        ASSERT_NE(oversigt, nullptr);
        EXPECT_TRUE(oversigt->rbEjendom->isChecked());
        // Going back to the start form closes this round's screen, so the class name checked in
        // the next round belongs to a newly opened one.
        FHoved->AabnModul(FormClass<TfrmBemTestStart>(), false, false);
        Koer();
    }
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

// As DEMO on Østergård from the shown main window, as the program opens it: the overview's menus take the
// places of the main window's "&Redigér", "&Vis" and "&Funktioner" once, "&Menu" and the others staying;
// leaving "Be&stillingsnr.:" with a click on the grid lists printout 600 with the property's own three
// lines, whose commands the overview then offers ("Vælg placering..." for a new row), and the grid sees the
// mouse let go while the list was read; the main window's own menus come back when the overview goes.
TEST_F(FBemOversigtTest, FromTheMainWindowItListsThePrintoutAndLeavesTheMainMenus)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    // The program's server calls wait in its wait display, taking no input meanwhile.
    TServerWaitDisplay venteVisning;
    Hovedvindue();
    FHoved->show();
    FHoved->activateWindow();
    // hasFocus is true only in the active window, so the wait for the printout box below could not
    // succeed before this.
    ASSERT_TRUE(VentPaaLoekken([this] { return FHoved->isActiveWindow(); }));
    // Reads the visible menus anew at each call, in their order on the bar, so the same lambda
    // serves before, during and after the overview.
    const auto menulinje = [this] {
        QStringList menuer;
        for (const QAction *menu : FHoved->mainMenu->actions())
            if (menu->isVisible())
                menuer.append(menu->text());
        return menuer.join(u' ');
    };
    const QString egne = menulinje();
    ASSERT_EQ(egne, QString::fromUtf8("&Menu &Redigér &Vis &Funktioner &Opsætning &Hjælp"));

    FHoved->findChild<QAction *>(QStringLiteral("mniBemaerkningerOversigt"))->trigger();
    TfrmBemOversigtBase *form = nullptr;
    // The module is looked up again on each turn of the wait, as it does not exist at first.
    // Waiting for the focus as well means that the screen has finished opening.
    ASSERT_TRUE(VentPaaLoekken(
        [&] {
            form = qobject_cast<TfrmBemOversigtBase *>(FHoved->AktueltModul());
            return form && form->cmbBestilling->hasFocus();
        },
        5000));
    // The one difference from the first text is "&Rediger" without the accent, which is the
    // overview's menu in place of the main window's "&Redigér". As the whole bar is compared, a
    // menu shown twice would fail here too.
    EXPECT_EQ(menulinje(), QString::fromUtf8("&Menu &Rediger &Vis &Funktioner &Opsætning &Hjælp"));
    EXPECT_EQ(form->cmbBestilling->currentText(), QString::fromUtf8("600  Årsrapport"));
    // It opens with the printout's remarks listed, before the box is left.
    EXPECT_EQ(form->Kriterier()->Bestillingsnummer(), 600);
    EXPECT_TRUE(VentPaaLoekken([&] { return form->grBemerkninger->GetObjectList()->Count() > 0; }, 5000));

    // A click on the grid's first line leaves the printout box, which reads the list as the mouse goes
    // down; the user lets go while the server answers, and the grid sees it let go.
    TQ27Grid *grid = form->grBemerkninger;
    const QPoint forste = grid->CellRect(0, grid->FixedRows()).center();
    // The release is queued before the press, since the press itself runs the read and returns
    // only afterwards. The timer fires while the read is waiting for the server, which is the
    // moment to be tested; a release sent after the press would come too late for that.
    QTimer::singleShot(
        0, form, [grid, forste] { QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, forste); });
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, forste);
    ASSERT_TRUE(VentPaaLoekken([&] { return form->Kriterier()->Bestillingsnummer() == 600; }, 5000));
    EXPECT_TRUE(VentPaaLoekken([&] { return grid->GridState() == TGridState::gsNormal; }, 2000));
    const TKOVObjectList *liste = grid->GetObjectList();
    int egenRaekke = -1;
    int egne10001 = 0;
    // Counts the rows whose oprindelsesKode is E and remembers the last of them for the click
    // below. The index is that of the list, so the grid row is FixedRows() higher: index 4 is row
    // 5 under one heading row.
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *linie = dynamic_cast<const TBemerkninger2OversigtStateCO *>(liste->Objects(i));
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(linie->bestillingsNummer(), 600);
        if (linie->oprindelsesKode() == u'E') {
            ++egne10001;
            egenRaekke = i;
        }
    }
    EXPECT_EQ(egne10001, 3);
    ASSERT_GE(egenRaekke, 0);
    const QRect celle = grid->CellRect(grid->KolonneIndeks(QStringLiteral("navn")), grid->FixedRows() + egenRaekke);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, celle.center());
    // The row is compared by pointer with the list entry, so the click must have hit exactly that
    // row. The buttons follow the current row with some delay, hence the wait instead of a direct
    // check.
    EXPECT_TRUE(VentPaaLoekken(
        [&] {
            return form->AktuelLinie() == liste->Objects(egenRaekke) && form->tbNy->isEnabled()
                && form->tbSlet->isEnabled() && form->tbAabenbemrkning->isEnabled();
        },
        5000));

    // "Ny" makes a row whose placement is chosen next.
    QTest::mouseClick(form->tbBemOversigt->widgetForAction(form->tbNy), Qt::LeftButton);
    EXPECT_TRUE(VentPaaLoekken([&] {
        const auto *ny = dynamic_cast<const TBemerkninger2OversigtStateCO *>(form->AktuelLinie());
        return ny && !ny->Stored() && form->tbVaelgPlacering->isEnabled();
    }));

    FHoved->AabnModul(FormClass<TfrmBemTestStart>(), false, false);
    // Compared with the text read before the overview was opened, accent included. The row made by
    // "Ny" is still unsaved when the screen is left, so the empty message list below also shows
    // that leaving asks nothing.
    EXPECT_TRUE(VentPaaLoekken([&] { return menulinje() == egne; }, 5000)) << menulinje().toStdString();
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

TEST_F(FBemOversigtTest, APropertyRemarkIsPlacedSavedChangedAndDeleted)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    TfrmBem2Oversigt form;
    form.show();
    ASSERT_TRUE(form.rbEjendom->isChecked());
    TBemerkninger2OversigtStateCO *linie = NyPlaceretLinie(&form);
    ASSERT_NE(linie, nullptr);
    // Takes a reference of the test's own, as the row is deleted from the list further down and
    // the pointer is still used after that. The guard is declared after the form and so gives the
    // reference back before the form is destroyed.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    EXPECT_EQ(linie->afsnit(), 1);
    EXPECT_EQ(linie->note(), QStringLiteral("N1"));
    EXPECT_EQ(linie->sekvens(), 2);
    EXPECT_EQ(linie->placeringsTekst(), QString::fromUtf8("Efter påtegningen"));
    EXPECT_EQ(linie->oprindelsesKode(), QLatin1Char('E'));

    // The placement holds active remarks already: the overlap is confirmed and the save repeated.
    FSvar = KOVMessageBox::IDYES;
    SkrivNavn(&form, linie, QStringLiteral("Testbem"));
    ASSERT_TRUE(form.grBemerkninger->UpdateCurrentRow()) << Panel(form.fmErrorPanel).toStdString();
    Koer();
    // Exactly one question: the first attempt meets the overlap, the hook answers Yes, and the
    // repeated save must go through without asking again.
    ASSERT_EQ(FBeskeder.size(), 1);
    EXPECT_TRUE(FBeskeder.first().startsWith(QString::fromUtf8("Bekræft|"))) << FBeskeder.first().toStdString();
    EXPECT_EQ(Panel(form.fmErrorPanel), QString());
    EXPECT_TRUE(linie->Stored());
    EXPECT_GE(form.grBemerkninger->GetObjectList()->IndexOf(linie), 0);
    EXPECT_EQ(EjendomsLinier(QStringLiteral("Testbem")), 1);
    // A stored row keeps its placement; its rich text is edited in the RTF editor and saved at once.
    form.UpdateControlStates();
    EXPECT_FALSE(form.mniVaelgPlacering->isEnabled());
    ASSERT_TRUE(form.mniAabenbemrkning->isEnabled());
    EXPECT_TRUE(form.tbAabenbemrkning->isEnabled());
    // The expectations about the editor sit in a handler that would be skipped unnoticed if no
    // editor opened. The flag is checked afterwards to rule that out.
    bool redigeret = false;
    VedDialog<TfrmRichTextEditDialog2>(&form, [&redigeret](TfrmRichTextEditDialog2 *D) {
        redigeret = true;
        EXPECT_EQ(D->windowTitle(), QStringLiteral("RTF Editor [Testbem]"));
        D->reEditor->insertPlainText(QString::fromUtf8("Fælles drift – αβ"));
        QTest::mouseClick(D->btnOk, Qt::LeftButton);
    });
    form.mniAabenbemrkning->trigger();
    Koer();
    EXPECT_TRUE(redigeret);
    EXPECT_TRUE(linie->tekst().startsWith(QStringLiteral("{\\rtf1"))) << linie->tekst().toStdString();
    EXPECT_FALSE(linie->tekst().contains(QStringLiteral("\r\n")));
    // The members are stored as JSON, so every backslash of the text shows twice.
    EXPECT_EQ(Count("SELECT count(*) FROM bem_linie WHERE system_nummer = 5001 AND medlemmer LIKE ?1",
                  QStringLiteral("%F\\\\'e6lles drift \\\\'96 \\\\u945?\\\\u946?%")),
        1);
    EXPECT_FALSE(form.MaaRedigere(linie, QStringLiteral("afsnit")));
    EXPECT_TRUE(form.MaaRedigere(linie, QStringLiteral("navn")));

    SkrivNavn(&form, linie, QStringLiteral("Rettet"));
    ASSERT_TRUE(form.grBemerkninger->UpdateCurrentRow()) << Panel(form.fmErrorPanel).toStdString();
    Koer();
    // None left under the old name and one under the new: the stored row was changed, not a second
    // one added.
    EXPECT_EQ(EjendomsLinier(QStringLiteral("Testbem")), 0);
    EXPECT_EQ(EjendomsLinier(QStringLiteral("Rettet")), 1);

    form.UpdateControlStates();
    ASSERT_TRUE(form.mniSlet->isEnabled());
    form.mniSlet->trigger();
    Koer();
    EXPECT_EQ(Panel(form.fmErrorPanel), QString());
    EXPECT_EQ(EjendomsLinier(QStringLiteral("Rettet")), 0);
    EXPECT_EQ(form.grBemerkninger->GetObjectList()->IndexOf(linie), -1);
}

// The counterpart to the saved remark: FSvar is left at No, so the save stops at the overlap
// question. The row then disappears from the grid and has never reached the database.
TEST_F(FBemOversigtTest, ADeclinedOverlapDropsTheNewRow)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    TfrmBem2Oversigt form;
    form.show();
    TBemerkninger2OversigtStateCO *linie = NyPlaceretLinie(&form);
    ASSERT_NE(linie, nullptr);
    // The grid drops the row when the question is declined, so without this reference the IndexOf
    // below would be given a pointer to a freed object.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    SkrivNavn(&form, linie, QStringLiteral("Afvist"));
    form.grBemerkninger->UpdateCurrentRow();
    Koer();
    EXPECT_EQ(FBeskeder.size(), 1);
    EXPECT_EQ(form.grBemerkninger->GetObjectList()->IndexOf(linie), -1);
    EXPECT_EQ(EjendomsLinier(QStringLiteral("Afvist")), 0);
}

TEST_F(FBemOversigtTest, TheLevelDecidesWhichCellsOfARowMayBeEdited)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    TfrmBem2Oversigt form;
    form.show();
    VaelgBestilling(&form, 600);
    // Finds a stored row that was both made and last made active at national level. The cases
    // below depend on both: gyldigTil is locked by where the row was made, and afsnit by its being
    // stored.
    TBemerkninger2OversigtStateCO *national = nullptr;
    const TKOVObjectList *liste = form.grBemerkninger->GetObjectList();
    for (int i = 0; i < liste->Count() && !national; ++i) {
        auto *linie = dynamic_cast<TBemerkninger2OversigtStateCO *>(liste->Objects(i));
        if (linie && linie->Stored() && linie->oprindelsesKode() == u'L' && linie->aktivNiv() == u'L')
            national = linie;
    }
    ASSERT_NE(national, nullptr);
    const struct
    {
        const char *Egenskab;
        bool Redigerbar;
    } cases[] = {
        {"bestillingsNummer", false}, // a printout is chosen
        {"afsnit", false}, // stored
        {"gyldigTil", false}, // made at national level
        {"gyldigFra", false}, {"aktiv", true}, {"rekkeFoelge", true}, // only at property level
        {"navn", true}, {"slet", false}, // never at property level
    };
    for (const auto &c : cases)
        EXPECT_EQ(form.MaaRedigere(national, QString::fromLatin1(c.Egenskab)), c.Redigerbar) << c.Egenskab;

    // At district level the order is no longer the level's, and "Vis re&ttede:" keeps the district's own.
    QTest::mouseClick(form.rbKreds, Qt::LeftButton);
    ASSERT_EQ(form.Kriterier()->AktueltNiveau(), 1);
    EXPECT_FALSE(form.MaaRedigere(form.AktuelLinie(), QStringLiteral("rekkeFoelge")));
    ASSERT_TRUE(form.cbVisRettede->isEnabled());
    // Counted before the box is ticked. The filtered list must be shorter than this but not empty,
    // as the loop over its rows would otherwise pass without checking one.
    const int alle = form.grBemerkninger->GetObjectList()->Count();
    QTest::mouseClick(form.cbVisRettede, Qt::LeftButton);
    const TKOVObjectList *rettede = form.grBemerkninger->GetObjectList();
    ASSERT_GT(rettede->Count(), 0);
    EXPECT_LT(rettede->Count(), alle);
    for (int i = 0; i < rettede->Count(); ++i)
        EXPECT_EQ(static_cast<TBemerkninger2OversigtStateCO *>(rettede->Objects(i))->aktivNiv(), QLatin1Char('K'));
}

TEST_F(FBemOversigtTest, ASaveTheStoppedServerNeverAnswersKeepsTheRowRed)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    // With no dialog for a lost connection, nothing waits for a user, and the failed save has to
    // show itself in the error panel.
    TSystemKlasse::SetNoConnectionDialog({});
    TfrmBem2Oversigt form;
    form.show();
    TBemerkninger2OversigtStateCO *linie = NyPlaceretLinie(&form);
    ASSERT_NE(linie, nullptr);
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    SkrivNavn(&form, linie, QStringLiteral("Mistes ikke"));
    // Stopped only now, since choosing the printout and the placement needs the server's answers.
    // From here the save is the first call to fail.
    FServer->Stop();
    form.grBemerkninger->UpdateCurrentRow();
    Koer();
    EXPECT_TRUE(form.fmErrorPanel->HarFejlkode(1002)) << Panel(form.fmErrorPanel).toStdString();
    // Unlike a declined question, a missing answer must not cost the user the input: the row stays
    // in the list with its new name, and is marked by the red text.
    ASSERT_GE(form.grBemerkninger->GetObjectList()->IndexOf(linie), 0);
    EXPECT_EQ(linie->navn(), QStringLiteral("Mistes ikke"));
    EXPECT_EQ(TekstFarve(form.grBemerkninger, QStringLiteral("navn")), QColor(0xFF, 0, 0));
    // The criteria stay locked until the error is cleared.
    form.UpdateControlStates();
    EXPECT_FALSE(form.rbLand->isEnabled());
    EXPECT_FALSE(form.cmbBestilling->isEnabled());
}

TEST_F(FBemOversigtTest, NationalRemarksAreCopiedAndTheCountShown)
{
    Som(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
    TfrmBemOversigt form;
    form.show();
    EXPECT_TRUE(form.rbKreds->isChecked());
    // Without a property neither its control outcomes nor its notes.
    EXPECT_FALSE(form.mniKontroller->isEnabled());
    EXPECT_FALSE(form.mniNotater->isEnabled());
    ASSERT_TRUE(form.mniLBemKopi->isVisible());
    // The copies are counted as a difference, so rows already present in the demo data do not
    // matter.
    const qint64 foer = Count("SELECT count(*) FROM bem_linie WHERE kreds_nr = -1");
    // The numbers follow one order through the dialog: one is waiting at first, none after the
    // copying, and "all" then shows two, so the other had been copied earlier. Only the start of
    // the message is compared, as the number copied depends on the demo data.
    FKopiVenter.Ved([](TfrmLBemKopi *Kopi) {
        EXPECT_TRUE(Kopi->rbIkkeKopierede->isChecked());
        EXPECT_EQ(Kopi->gridLBemKopi->GetObjectList()->Count(), 1);
        QTest::mouseClick(Kopi->pbKopier, Qt::LeftButton);
        EXPECT_EQ(Kopi->fmErrorPanel->LinjeAntal(), 1);
        EXPECT_TRUE(Panel(Kopi->fmErrorPanel).startsWith(QStringLiteral("Antal kopieret ")))
            << Panel(Kopi->fmErrorPanel).toStdString();
        EXPECT_EQ(Kopi->gridLBemKopi->GetObjectList()->Count(), 0);
        QTest::mouseClick(Kopi->rbVisAlle, Qt::LeftButton);
        EXPECT_EQ(Kopi->gridLBemKopi->GetObjectList()->Count(), 2);
        QTest::mouseClick(Kopi->pbLuk, Qt::LeftButton);
    });
    form.mniLBemKopi->trigger();
    FKopiVenter.Stop();
    const qint64 kopieret = Count("SELECT count(*) FROM bem_linie WHERE kreds_nr = -1") - foer;
    EXPECT_GT(kopieret, 0);
}

TEST_F(FBemOversigtTest, TheNationalUserAddsALegalPlacementAConsultantOnlyLooks)
{
    Som(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
    TfrmBemOversigt form;
    form.show();
    VaelgBestilling(&form, 600);
    ASSERT_TRUE(form.mniLovligPlacering->isVisible());
    const qint64 foer = Count("SELECT count(*) FROM bem_ident");
    // The new row takes its printout number 600 from the one chosen in the overview, which is why
    // that choice is made before the dialog opens. The fields are set on the object between Start
    // and Stop, and the row is then marked as changed by hand, as in SkrivNavn.
    FLovligVenter.Ved([this](TfrmBemLovligPlacering *Dialog) {
        EXPECT_EQ(Dialog->gMain->GetObjectList()->Count(), 6);
        ASSERT_TRUE(Dialog->pbNy->isEnabled());
        QTest::mouseClick(Dialog->pbNy, Qt::LeftButton);
        auto *ny = dynamic_cast<TBemerkningerIdentStateCO *>(Dialog->AktuelLinie());
        ASSERT_NE(ny, nullptr);
        EXPECT_EQ(ny->bestillingsNummer(), 600);
        EXPECT_TRUE(Dialog->MaaRedigere(ny, QStringLiteral("note")));
        Dialog->esMain->Start();
        ny->Setafsnit(3);
        ny->SetdelAfsnit(0);
        ny->Setnote(QStringLiteral("N3"));
        ny->Setsekvens(3);
        ny->SetplaceringsTekst(QStringLiteral("Efter noterne"));
        Dialog->esMain->Stop();
        Dialog->gMain->SetRowModified();
        ASSERT_TRUE(Dialog->gMain->UpdateCurrentRow());
        EXPECT_EQ(Panel(Dialog->fmErrorPanel), QStringLiteral("Den lovlige placering er gemt."));
        // Saving is what locks the placement's key: afsnit can no longer be changed, while its
        // text stays open. Before the save, note was still editable.
        EXPECT_FALSE(Dialog->MaaRedigere(ny, QStringLiteral("afsnit")));
        EXPECT_TRUE(Dialog->MaaRedigere(ny, QStringLiteral("placeringsTekst")));
        QTest::mouseClick(Dialog->pbOk, Qt::LeftButton);
    });
    form.mniLovligPlacering->trigger();
    FLovligVenter.Stop();
    EXPECT_EQ(Count("SELECT count(*) FROM bem_ident") - foer, 1);
    EXPECT_EQ(Count("SELECT count(*) FROM bem_ident WHERE medlemmer LIKE '%Efter noterne%'"), 1);
}

TEST_F(FBemOversigtTest, TheSearchFieldsFindASectionAndTheNearestNote)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    TfrmBem2Oversigt form;
    form.show();
    VaelgBestilling(&form, 600);
    const TKOVObjectList *liste = form.grBemerkninger->GetObjectList();
    ASSERT_GT(liste->Count(), 3);
    // Asks for the current row at each use, because every search may move it; a pointer kept from
    // before would still show the old row.
    const auto aktuel = [&form] { return dynamic_cast<TBemerkninger2OversigtStateCO *>(form.AktuelLinie()); };

    form.edAfsnit->setText(QStringLiteral("2"));
    QTest::keyClick(form.edAfsnit, Qt::Key_Return);
    ASSERT_NE(aktuel(), nullptr);
    EXPECT_EQ(aktuel()->afsnit(), 2);
    EXPECT_EQ(Panel(form.fmErrorPanel), QString());

    // The spaces around the note are part of the test: the search has to ignore them and find "N3"
    // without a message.
    form.edNote->setText(QStringLiteral(" N3 "));
    QTest::keyClick(form.edNote, Qt::Key_Return);
    EXPECT_EQ(aktuel()->note(), QStringLiteral("N3"));
    EXPECT_EQ(Panel(form.fmErrorPanel), QString());

    // No note "N25": the next note after it, with the server's text of 1905001.
    form.edNote->setText(QStringLiteral("N25"));
    QTest::keyClick(form.edNote, Qt::Key_Return);
    // The notes are ordered as text, where "N25" comes after "N2" and before "N3"; by number, 25
    // would lie beyond 3. The search still goes to the nearest row even though the panel reports
    // that the note itself was not found.
    EXPECT_EQ(aktuel()->note(), QStringLiteral("N3"));
    EXPECT_EQ(Panel(form.fmErrorPanel), QStringLiteral("Noten findes ikke."));
}

TEST_F(FBemOversigtTest, APlainTextOfPrintout685IsEditedInItsMemoAndSavedAtOnce)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    TfrmBem2Oversigt form;
    form.show();
    VaelgBestilling(&form, 685);
    const TKOVObjectList *liste = form.grBemerkninger->GetObjectList();
    // Makes the row with the given name current and returns it, or nullptr when there is none.
    // Events are run and the control states refreshed before it returns, so that the menu items
    // checked next belong to this row and not to the one before.
    const auto gaaTil = [&](const QString &Navn) -> TBemerkninger2OversigtStateCO * {
        for (int i = 0; i < liste->Count(); ++i) {
            auto *linie = dynamic_cast<TBemerkninger2OversigtStateCO *>(liste->Objects(i));
            if (linie && linie->navn() == Navn) {
                form.grBemerkninger->setFocus();
                form.grBemerkninger->GotoCell(form.grBemerkninger->Col(), form.grBemerkninger->FixedRows() + i);
                Koer();
                form.UpdateControlStates();
                return linie;
            }
        }
        return nullptr;
    };

    // A national remark opens read-only; "&Luk" saves nothing.
    ASSERT_NE(gaaTil(QStringLiteral("Bem. 685")), nullptr);
    ASSERT_TRUE(form.mniAabenbemrkning->isEnabled());
    FMemoVenter.Ved([](TfmMemo *Memo) {
        EXPECT_TRUE(Memo->meText->isReadOnly());
        EXPECT_FALSE(Memo->pbGem->isEnabled());
        QTest::mouseClick(Memo->pbLuk, Qt::LeftButton);
    });
    form.mniAabenbemrkning->trigger();
    FMemoVenter.Stop();

    // The property's own remark is edited and saved with its new text.
    TBemerkninger2OversigtStateCO *egen = gaaTil(QString::fromUtf8("Østergård 685"));
    ASSERT_NE(egen, nullptr);
    FMemoVenter.Ved([](TfmMemo *Memo) {
        EXPECT_EQ(Memo->windowTitle(), QString::fromUtf8("Østergård 685"));
        EXPECT_EQ(Memo->meText->toPlainText(), QStringLiteral("Ejeren har gennemgået regnskabet."));
        EXPECT_TRUE(Memo->pbGem->isEnabled());
        Memo->meText->setPlainText(QStringLiteral("Ejeren har godkendt regnskabet."));
        QTest::mouseClick(Memo->pbGem, Qt::LeftButton);
    });
    form.mniAabenbemrkning->trigger();
    FMemoVenter.Stop();
    EXPECT_EQ(Panel(form.fmErrorPanel), QString());
    // The row object from before the edit must carry the new text itself, so saving from the memo
    // updates the row in place. The count below then shows that the same text reached the
    // database.
    EXPECT_EQ(egen->tekst(), QStringLiteral("Ejeren har godkendt regnskabet."));
    EXPECT_EQ(Count("SELECT count(*) FROM bem_linie WHERE system_nummer = 5001 AND medlemmer LIKE ?1",
                  QStringLiteral("%Ejeren har godkendt regnskabet.%")),
        1);
    EXPECT_TRUE(FBeskeder.isEmpty()) << FBeskeder.join(u'\n').toStdString();
}

// The first version's text is a document of the composition tool: "Åben bemærkning..." opens it in the
// remark editor, editable only on a row of the level shown; the list is read again afterwards.
TEST_F(FBemOversigtTest, AFirstVersionRemarkOpensInTheRemarkEditorEditableWhereItWasMade)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    TfrmBemOversigt form;
    form.show();
    ASSERT_TRUE(form.rbEjendom->isChecked());
    VaelgBestilling(&form, 600);
    const struct
    {
        const char *Navn;
        bool Redigerbar;
    } cases[] = {{"Østergårds lager", true}, {"Lager", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Fetched again in each round, since closing the editor in the round before caused the
        // list to be read anew.
        const TKOVObjectList *liste = form.grBemerkninger->GetObjectList();
        int raekke = -1;
        for (int i = 0; i < liste->Count(); ++i) {
            if (static_cast<TBemerkningerOversigtStateCO *>(liste->Objects(i))->navn() == QString::fromUtf8(c.Navn))
                raekke = form.grBemerkninger->FixedRows() + i;
        }
        ASSERT_GE(raekke, 0);
        form.grBemerkninger->setFocus();
        form.grBemerkninger->GotoCell(form.grBemerkninger->Col(), raekke);
        Koer();
        form.UpdateControlStates();
        ASSERT_TRUE(form.mniAabenbemrkning->isEnabled());
        // The number of reads so far, the first listing included. Only a count above this one can
        // come from closing the editor.
        const qint64 laesninger = FServer->Log().count(QStringLiteral("listBemOversigt"));
        bool aabnet = false;
        VedDialog<TfrmDialogueBemEditor>(&form, [&](TfrmDialogueBemEditor *Editor) {
            aabnet = true;
            EXPECT_TRUE(Editor->windowTitle().startsWith(QString::fromUtf8("Editor -  600 Årsrapport")));
            const QString navn = Editor->edBemerkNavn->text();
            // The field may hold a shortened name, so it is only required to be the beginning of
            // the full one. The test for empty is needed because every string starts with the
            // empty string.
            EXPECT_TRUE(!navn.isEmpty() && QString::fromUtf8(c.Navn).startsWith(navn)) << navn.toStdString();
            EXPECT_EQ(Editor->btnOK->isEnabled(), c.Redigerbar);
            EXPECT_EQ(Editor->edBemerkNavn->isEnabled(), c.Redigerbar);
            QTest::mouseClick(Editor->btnAnnuller, Qt::LeftButton);
        });
        form.mniAabenbemrkning->trigger();
        Koer();
        EXPECT_TRUE(aabnet);
        // Waits until the log shows one more read than before. The editor was cancelled in both
        // cases, so the list is read again whether or not anything was changed, and the current
        // row must survive it.
        EXPECT_GT(FServer
                      ->WaitForLog(
                          [&](const QString &Log) { return Log.count(QStringLiteral("listBemOversigt")) > laesninger; })
                      .count(QStringLiteral("listBemOversigt")),
            laesninger);
        EXPECT_EQ(form.grBemerkninger->Row(), raekke);
    }
}

TEST_F(FBemOversigtTest, PlacementsAndCopyOrdersAreReadOnlyToConsultants)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    TfrmBemOversigt form;
    EXPECT_TRUE(form.mniKontroller->isEnabled());
    EXPECT_TRUE(form.mniNotater->isEnabled());
    ASSERT_TRUE(form.mniLBemKopi->isVisible());
    // The consultant can open both dialogs but finds the buttons for adding, deleting and copying
    // disabled and the rows locked. Each handler closes its dialog itself, as trigger would
    // otherwise not return.
    FLovligVenter.Ved([](TfrmBemLovligPlacering *Dialog) {
        EXPECT_FALSE(Dialog->pbNy->isEnabled());
        EXPECT_FALSE(Dialog->pbSlet->isEnabled());
        EXPECT_FALSE(Dialog->MaaRedigere(Dialog->AktuelLinie(), QStringLiteral("placeringsTekst")));
        QTest::mouseClick(Dialog->pbOk, Qt::LeftButton);
    });
    VaelgBestilling(&form, 620);
    form.mniLovligPlacering->trigger();
    FLovligVenter.Stop();
    FKopiVenter.Ved([](TfrmLBemKopi *Kopi) {
        EXPECT_FALSE(Kopi->pbNyLinie->isEnabled());
        EXPECT_FALSE(Kopi->pbKopier->isEnabled());
        EXPECT_FALSE(Kopi->MaaRedigere(Kopi->AktuelLinie()));
        QTest::mouseClick(Kopi->pbLuk, Qt::LeftButton);
    });
    form.mniLBemKopi->trigger();
    FKopiVenter.Stop();
}

TEST_F(FBemOversigtTest, TheReadIsRepeatedOnceWhenTheSessionKeepsBeingRenewed)
{
    Som(QStringLiteral("DEMO"), QStringLiteral("demo"), 10, 10001);
    // A selection without an owner and with a callback that does nothing is enough here, as the
    // controller under test never looks at it.
    TBemSelectionController kriterier(nullptr, [] {});
    TFornyendeGridController controller(&kriterier);
    // The first EReconnected is taken as a renewed session and the read is tried again; the second
    // is passed on to the caller. A count of 1 would mean no repeat at all, and 3 or more that the
    // reading goes on against a server that keeps renewing.
    EXPECT_THROW(controller.laesFraServer(0, true, -1), EReconnected);
    EXPECT_EQ(controller.FKald, 2);
}

} // namespace FBemOversigtTest
} // namespace StandinTest

#include "FBemOversigtTest.moc"
