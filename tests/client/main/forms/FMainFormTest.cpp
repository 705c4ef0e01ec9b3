/*
 * Exercises the main window through the fixture: captions, menu state, merging of module menus,
 * switching between module windows, and shutdown. The tests set state on the shared FSystem, call
 * the window that Form() or KlarForm() hands out, and read back titles, actions and sub-windows.
 * Module switches finish in the event loop, so a test runs the deferred work with KoerUdskudte or
 * VentPaaLoekken before it checks that an old module is gone. Static members of the test modules
 * carry flags and records past the life of one instance, so tests reset them around use. The moc
 * file is included at the end because a Q_OBJECT class is defined in this source file.
 */
#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "FMainFormTestFixture.h"
#include "common/VentPaaLoekken.h"

// Qt's class name of a class in a named namespace carries that namespace, and screens are told apart by
// their class names: the Qt class stays in the anonymous namespace.
namespace {

// A module that saves on its way out: it waits in an event loop, as a server call does, while the program
// goes on walking its windows (the idle step, a timer).
class TfrmGemmendeTestModul : public TfrmTestModul
{
    Q_OBJECT

public:
    // Q_INVOKABLE puts the constructor in the meta-object, where QMetaObject::newInstance can find
    // it; the test passes on only the class and never calls the constructor itself.
    Q_INVOKABLE explicit TfrmGemmendeTestModul(QWidget *Owner = nullptr)
        : TfrmTestModul(Owner)
    { }

    // Waiting in the most derived destructor means that no base destructor has run yet, so the
    // module's child widgets still exist while other code runs.
    ~TfrmGemmendeTestModul() override
    {
        QEventLoop venter;
        // The zero timer fires only inside exec() below, so its quit() reaches a running loop;
        // without that quit the destructor would never return. With the loop object as context,
        // the callback cannot outlive it.
        QTimer::singleShot(0, &venter, [&venter] {
            // findChildren is recursive, so the walk reads every widget in each window's tree, and
            // a stale child pointer left by the switch would be touched here.
            for (QWidget *vindue : QApplication::topLevelWidgets())
                Fundne += int(vindue->findChildren<QWidget *>().size());
            venter.quit();
        });
        venter.exec();
    }

    // Static because the instance is already destroyed when the test reads the sum.
    inline static int Fundne = 0;
};

} // namespace

namespace FMainFormTest {

using namespace FMainFormTestFixture;
using FMainFormTestFixture::FMainFormTest;

// The rows fix the precedence: a district wins over a chart of accounts, and the chart shows only
// when the district is -1. District 0 is a real district, so {0, 3} gives " Kreds 0".
TEST_F(FMainFormTest, CaptionNamesThePropertyDistrictOrChartOfAccounts)
{
    struct TCase
    {
        int Kreds;
        int Kontoplan;
        const char *Forventet;
    };
    const TCase cases[] = {
        {-1, -1, " <ingen ejendom valgt>"},
        {-1, 3, " Land - kontoplan: 3"},
        {0, 3, " Kreds 0"},
        {17, -1, " Kreds 17"},
    };
    // All rows run on the same window, so each row sets both numbers and leaves nothing over from
    // the one before.
    for (const TCase &c : cases) {
        FSystem->SetAktuelKredsnr(c.Kreds);
        FSystem->SetaktuelKontoplan(c.Kontoplan);
        Form()->OpdaterCaption();
        EXPECT_EQ(Form()->windowTitle(), QString::fromLatin1(c.Forventet)) << c.Kreds << " " << c.Kontoplan;
    }
}

// The name loses its outer blanks, so "  Østergård " after property 1234 gives " 1234  Østergård".
// The lock holder "  DEMO  " is trimmed too, and the single blank before the closing parenthesis
// belongs to the caption's own format.
TEST_F(FMainFormTest, CaptionWithAPropertyTrimsItsNameAndNamesTheLockHolderWhenReadOnly)
{
    FSystem->SetAktuelKredsnr(4);
    FStamoplysninger->Navn = QStringLiteral("  Østergård ");
    FSystem->OpenMember(4, 1234, false);
    Form()->OpdaterCaption();
    EXPECT_EQ(Form()->windowTitle(), QString::fromUtf8(" 1234  Østergård"));

    FSikkerhed->LaastAf = QStringLiteral("  DEMO  ");
    // The property is opened again because the lock holder was set after the first opening; only
    // this second call yields read-only access.
    FSystem->OpenMember(4, 1234, false);
    ASSERT_TRUE(FSystem->readAdgang());
    Form()->OpdaterCaption();
    EXPECT_EQ(Form()->windowTitle(), QString::fromUtf8(" 1234  Østergård (LÆS adgang, anvendes af DEMO )"));
}

// The caption is changed in place. With number 3 and name "Forår" set but the transferred flag
// still off, the first call must leave "Budget" untouched.
TEST_F(FMainFormTest, BudgetVersionIsAppendedOnlyOnceTransferred)
{
    QString caption = QStringLiteral("Budget");
    FSystem->SetaktuelBudgetVersionNr(3);
    FSystem->SetaktuelBudgetVersionNavn(QStringLiteral("Forår"));
    Form()->TilfoejBudgetVersion(caption);
    EXPECT_EQ(caption, QStringLiteral("Budget"));
    FSystem->SetaktuelBudgetVersionNrOverfoert(true);
    Form()->TilfoejBudgetVersion(caption);
    EXPECT_EQ(caption, QStringLiteral("Budget (Version: 3 Forår)"));
}

// Dates are whole numbers of the form yyyymmdd, so 20240101 is shown as 01-01-2024. With only the
// from date set, the caption stays as it was rather than getting half a period.
TEST_F(FMainFormTest, TheTaskPeriodIsAppendedOnlyWhenBothDatesAreSet)
{
    QString caption = QStringLiteral("Kasseregistrering");
    FSystem->SetopgaveValgFradato(20240101);
    Form()->TilfoejOpgavePeriode(caption);
    EXPECT_EQ(caption, QStringLiteral("Kasseregistrering"));
    FSystem->SetopgaveValgTildato(20241231);
    Form()->TilfoejOpgavePeriode(caption);
    EXPECT_EQ(caption, QStringLiteral("Kasseregistrering  01-01-2024  -  31-12-2024"));
}

TEST_F(FMainFormTest, MenuItemsArePresentWithTheirCaptionsAndDisabledUntilTheirModulesExist)
{
    const QHash<QString, QString> punkter = {
        {QStringLiteral("mniOpgavevalg"), QStringLiteral("Opgave&valg")},
        {QStringLiteral("mniKasseregistrering"), QStringLiteral("&Kasseregistrering")},
        {QStringLiteral("mniKontoplan"), QStringLiteral("Kontoplan")},
        {QStringLiteral("mniSkiftKreds"), QStringLiteral("&Skift kreds...")},
        {QStringLiteral("mniAKBilagskontering"), QStringLiteral("Bilagskontering, regler")},
        {QStringLiteral("mniOverspringFakturering"), QStringLiteral("&Overspring &Fakturering...")},
        {QStringLiteral("mniFormHjaelp"), QString::fromUtf8("H&jælp til Q27")},
        {QStringLiteral("mniBudgetKontrol"), QString::fromUtf8("Budgeto&pfølgning")},
    };
    for (auto it = punkter.cbegin(); it != punkter.cend(); ++it) {
        QAction *punkt = Form()->findChild<QAction *>(it.key());
        // A missing item ends the test here, before the null pointer is used in the lines below.
        ASSERT_NE(punkt, nullptr) << it.key().toStdString();
        EXPECT_EQ(punkt->text(), it.value());
        EXPECT_FALSE(punkt->isEnabled()) << it.key().toStdString();
    }

    // The top-level menus wait for a module; quitting and the about box work from the start.
    const auto topMenuer = Form()->mainMenu->actions();
    // The same six actions are kept in this list and checked again after AktiverMenuer, so that
    // call has to change the existing actions, not build new ones.
    ASSERT_EQ(topMenuer.size(), 6);
    for (QAction *top : topMenuer)
        EXPECT_FALSE(top->isEnabled()) << top->text().toStdString();
    EXPECT_TRUE(Punkt("mniAfslut")->isEnabled());
    EXPECT_EQ(Punkt("mniAfslut")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    EXPECT_TRUE(Punkt("mniOm")->isEnabled());
    EXPECT_EQ(Punkt("mniForrigeBillede")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(Punkt("mniNaesteBillede")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Right));
    EXPECT_FALSE(Punkt("mniSystem")->isVisible());
    // HelpContext is a dynamic property, and toInt() gives 0 when it is absent, so the nonzero
    // number also proves that it was set.
    EXPECT_EQ(Punkt("mniBudget")->property("HelpContext").toInt(), 40010000);

    Form()->AktiverMenuer(true);
    for (QAction *top : topMenuer)
        EXPECT_TRUE(top->isEnabled()) << top->text().toStdString();
    // The user type is read when AktiverMenuer runs, so the call is repeated. For type 22 it also
    // has to turn off two menus that the previous call had enabled.
    FSystem->SetaktuelBrugertype(22);
    Form()->AktiverMenuer(true);
    EXPECT_TRUE(Punkt("mniHovedmenu")->isEnabled());
    EXPECT_FALSE(Punkt("mniFunktioner")->isEnabled());
    EXPECT_FALSE(Punkt("mniOpsaetning")->isEnabled());
}

TEST_F(FMainFormTest, AModuleMenuReplacesTheMenuOfItsGroupUntilTheModuleGoes)
{
    // The bar's action list includes hidden actions, so only the visible ones tell what the user
    // sees; the names come back in bar order.
    const auto synlige = [this] {
        QStringList navne;
        for (QAction *top : Form()->mainMenu->actions()) {
            if (top->isVisible())
                navne.append(top->objectName());
        }
        return navne;
    };
    const QStringList egne = synlige();

    // The bar has no parent and the test deletes it by hand; that deletion stands for the module's
    // going.
    auto *modulMenu = new QMenuBar;
    const auto menu = [modulMenu](const char *Navn, int Gruppe) {
        QMenu *m = modulMenu->addMenu(QString::fromLatin1(Navn));
        // A QMenu and its menuAction have separate object names. The name goes on the action
        // because that is what synlige reads.
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        m->setProperty("GroupIndex", Gruppe);
        m->addAction(QStringLiteral("Punkt"));
    };
    // Group 2 is the place of mniVis and group 3 that of mniFunktioner, as the expected order
    // below shows; the other four menus stay.
    menu("mniKasseVis", 2);
    menu("mniKasse", 3);
    Form()->FletMenu(modulMenu, QStringLiteral("Hjælp til Kasseregistrering"));
    // The module's menus take the places of the main menu's of their groups.
    EXPECT_EQ(synlige(),
        (QStringList{"mniHovedmenu", "mniRediger", "mniKasseVis", "mniKasse", "mniOpsaetning", "mniHjaelp"}));
    EXPECT_EQ(Punkt("mniFormHjaelp")->text(), QStringLiteral("Hjælp til Kasseregistrering"));
    // The item was added without a help context, so this number comes from the merge.
    EXPECT_EQ(modulMenu->actions().first()->menu()->actions().first()->property("HelpContext").toInt(), 40010000);

    // A second merge replaces the first; the module's going restores the main menu's own.
    auto *andenMenu = new QMenuBar;
    // This menu gets no object name and appears as an empty string in synlige, so the checks below
    // look for single names instead of comparing the whole list.
    andenMenu->addMenu(QStringLiteral("Redigér"))->setProperty("GroupIndex", 1);
    Form()->FletMenu(andenMenu, QStringLiteral("Hjælp"));
    EXPECT_FALSE(synlige().contains(QStringLiteral("mniKasse")));
    EXPECT_TRUE(synlige().contains(QStringLiteral("mniVis")));
    EXPECT_FALSE(synlige().contains(QStringLiteral("mniRediger")));
    // Deleting the bar merged last restores the main menus. The first bar was already displaced by
    // the second merge, so its later deletion must change nothing.
    delete andenMenu;
    EXPECT_EQ(synlige(), egne);
    delete modulMenu;
    EXPECT_EQ(synlige(), egne);
}

// Neither menu carries a GroupIndex, so the object name alone has to find the place.
TEST_F(FMainFormTest, AModuleMenuWithoutAGroupTakesThePlaceOfTheMainMenuOfItsName)
{
    auto *modulMenu = new QMenuBar;
    // One named by its item, one by the menu itself.
    QMenu *rediger = modulMenu->addMenu(QStringLiteral("Redigér"));
    rediger->menuAction()->setObjectName(QStringLiteral("mniRediger"));
    QMenu *funktioner = modulMenu->addMenu(QStringLiteral("Funktioner"));
    funktioner->setObjectName(QStringLiteral("mniFunktioner"));
    // Actions are compared by pointer here: the second menu is named on the QMenu, and its action
    // has no name to compare.
    const QList<QAction *> modulets = {rediger->menuAction(), funktioner->menuAction()};
    // Taken before the merge, so the window's own actions can still be looked up after two of them
    // have been hidden.
    const QList<QAction *> egne = Form()->mainMenu->actions();
    Form()->FletMenu(modulMenu, QStringLiteral("Hjælp"));
    QList<QAction *> synlige;
    for (QAction *top : Form()->mainMenu->actions()) {
        if (top->isVisible())
            synlige.append(top);
    }
    // The result of the search is dereferenced directly, so each name passed in has to be present
    // in egne.
    const auto egen = [&egne](const char *Navn) {
        return *std::find_if(egne.begin(), egne.end(), [Navn](QAction *A) { return A->objectName() == Navn; });
    };
    EXPECT_EQ(synlige,
        (QList<QAction *>{
            egen("mniHovedmenu"), modulets[0], egen("mniVis"), modulets[1], egen("mniOpsaetning"), egen("mniHjaelp")}));
    delete modulMenu;
}

// A printout viewer's own "&Menu" (group 0) joins the main "&Menu" at its head: the task selection and
// "&Afslut Q27" stay reachable, and the module's going leaves the main "&Menu" as it was.
TEST_F(FMainFormTest, AModulesOwnMenuJoinsTheMainMenuInsteadOfReplacingIt)
{
    QMenu *hoved = Punkt("mniHovedmenu")->menu();
    // A copy of the list from before the merge; it is the yardstick both for the joined menu and
    // for the restored one.
    const QList<QAction *> egne = hoved->actions();
    auto *modulMenu = new QMenuBar;
    QMenu *menu = modulMenu->addMenu(QStringLiteral("&Menu"));
    menu->setProperty("GroupIndex", 0);
    QAction *oversigt = menu->addAction(QStringLiteral("Udskrifter-&oversigt..."));
    Form()->FletMenu(modulMenu, QStringLiteral("Hjælp til Vis udskrift"));
    QStringList top;
    for (QAction *a : Form()->mainMenu->actions()) {
        if (a->isVisible())
            top.append(a->objectName());
    }
    EXPECT_EQ(top.count(QStringLiteral("mniHovedmenu")), 1) << top.join(u' ').toStdString();
    EXPECT_FALSE(Form()->mainMenu->actions().contains(menu->menuAction()));
    const QList<QAction *> flettet = hoved->actions();
    // Two more entries than before: the module's one item and a separator. The original items
    // follow unchanged from index 2.
    ASSERT_EQ(flettet.size(), egne.size() + 2);
    EXPECT_EQ(flettet[0], oversigt);
    EXPECT_TRUE(flettet[1]->isSeparator());
    EXPECT_EQ(flettet.mid(2), egne);
    EXPECT_TRUE(flettet.contains(Punkt("mniOpgavevalg")));
    EXPECT_TRUE(flettet.contains(Punkt("mniAfslut")));
    delete modulMenu;
    EXPECT_EQ(hoved->actions(), egne);
}

// The keys of the joined items work while the main "&Menu" is disabled, and a main item whose key a joined
// item holds ("&Udskriv...", Ctrl+P) leaves it to that item meanwhile: two live items of one key fire neither.
TEST_F(FMainFormTest, AJoinedMenusKeysFireItsItemsAndTheMainItemOfTheSameKeyGetsItBackAfter)
{
    TfrmMainForm *form = Form();
    form->show();
    // Shortcuts fire only in an active window, so the key presses below would prove nothing
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->AktiverUdskriv(true);
    // The print item itself is enabled while its top-level menu is not, which is the state in
    // which the joined keys have to work.
    form->AktiverMenuer(false);
    int hovedUdskriv = 0;
    QObject::connect(Punkt("mniUdskriv"), &QAction::triggered, [&hovedUdskriv] { ++hovedUdskriv; });
    auto *modulMenu = new QMenuBar;
    QMenu *menu = modulMenu->addMenu(QStringLiteral("&Menu"));
    menu->setProperty("GroupIndex", 0);
    QAction *udskriv = menu->addAction(QStringLiteral("&Udskriv..."));
    udskriv->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *oversigt = menu->addAction(QStringLiteral("Udskrifter-&oversigt..."));
    oversigt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QSignalSpy udskrevet(udskriv, &QAction::triggered);
    QSignalSpy oversigtVist(oversigt, &QAction::triggered);
    form->FletMenu(modulMenu, QStringLiteral("Hjælp til Vis udskrift"));

    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
    // One press each must fire the module's items once. A key held by two live actions is
    // ambiguous in Qt, and then triggered is not emitted for either.
    EXPECT_EQ(udskrevet.count(), 1);
    EXPECT_EQ(oversigtVist.count(), 1);
    EXPECT_EQ(hovedUdskriv, 0);
    // The main item still reports Ctrl+P while it gives way, so the menu can go on showing the
    // key.
    EXPECT_EQ(Punkt("mniUdskriv")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Disabled and enabled again while the module shows, the main item still leaves the key to it.
    form->AktiverUdskriv(false);
    form->AktiverUdskriv(true);
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(udskrevet.count(), 2);

    delete modulMenu;
    // Undoes the AktiverMenuer(false) from the start. The main item's counter then ends at exactly
    // 1, so none of the earlier presses reached it.
    form->AktiverMenuer(true);
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(hovedUdskriv, 1);
}

TEST_F(FMainFormTest, TestItemsAreHiddenAndThePingItemShowsOnlyForAnExactYes)
{
    struct TCase
    {
        const char *Vaerdi;
        bool Synlig;
    };
    // The environment belongs to the whole process, so the value found here is written back after
    // the loop.
    const QByteArray gemt = qgetenv("PINGDIALOG_ENABLED");
    for (const TCase c : {TCase{"YES", true}, TCase{"yes", false}, TCase{"", false}}) {
        qputenv("PINGDIALOG_ENABLED", c.Vaerdi);
        {
            // The variable is set before the window is built, and the inner block destroys the
            // window before the next system object is made.
            TfrmMainForm form;
            form.CompleteLoading();
            EXPECT_EQ(form.findChild<QAction *>(QStringLiteral("mniPingDialog"))->isVisible(), c.Synlig) << c.Vaerdi;
            for (const char *navn : {"mniTestHjaelp", "mniTestLogging", "mniTestZip"}) {
                QAction *punkt = form.findChild<QAction *>(QString::fromLatin1(navn));
                // One check covers three states: the item must be neither visible nor enabled nor
                // checked.
                EXPECT_FALSE(punkt->isVisible() || punkt->isEnabled() || punkt->isChecked()) << navn;
            }
        }
        // Each window releases the system object; the next one gets a fresh one.
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
    }
    qputenv("PINGDIALOG_ENABLED", gemt);
    // The object made in the last round has no window to release it, so the test does it.
    FSystem->Free();
}

// The shortcut follows the enabled state: empty at the start, set on enabling and cleared again on
// disabling.
TEST_F(FMainFormTest, PrintItemsCarryTheirShortcutsOnlyWhileEnabled)
{
    TfrmMainForm *form = Form();
    EXPECT_FALSE(Punkt("mniUdskriv")->isEnabled());
    EXPECT_TRUE(Punkt("mniUdskriv")->shortcut().isEmpty());
    form->AktiverUdskriv(true);
    form->AktiverVisUdskrift(true);
    EXPECT_EQ(Punkt("mniUdskriv")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(Punkt("mniVisUdskrift2")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
    form->AktiverVisUdskrift(false);
    EXPECT_FALSE(Punkt("mniVisUdskrift2")->isEnabled());
    EXPECT_TRUE(Punkt("mniVisUdskrift2")->shortcut().isEmpty());

    form->SaetVisUdskriftTekst(QStringLiteral("Vis budget"));
    EXPECT_EQ(Punkt("mniVisUdskrift2")->text(), QStringLiteral("Vis budget"));
    // A text of blanks only counts as no text and brings back the standard caption.
    form->SaetVisUdskriftTekst(QStringLiteral("   "));
    EXPECT_EQ(Punkt("mniVisUdskrift2")->text(), QStringLiteral("Vis Udskrift"));
}

TEST_F(FMainFormTest, StartRequestWithoutItsModuleSaysSoInTheStatusBar)
{
    TfrmMainForm *form = Form();
    EXPECT_TRUE(form->StartOp());
    // The start request is carried out from the event loop, so its message is in the status bar
    // only after this.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->AktueltModul(), nullptr);
    EXPECT_TRUE(form->statusBar->currentMessage().contains(QStringLiteral("TfrmOpgavevalg")));
    // Until task selection is there, nothing else opens.
    EXPECT_EQ(form->AabnModul(FormClass<TfrmTestModul>(), false, false), nullptr);
    EXPECT_TRUE(form->mdiArea->subWindowList().isEmpty());

    struct TCase
    {
        int Brugertype;
        const char *Modul;
    };
    // Types 15 and 25 share one start module and 22 has its own; 10 and 30 both get task
    // selection.
    for (const TCase c : {TCase{15, "TfrmOverfoerselRegnskab"}, TCase{25, "TfrmOverfoerselRegnskab"},
             TCase{22, "TfrmLegalisering"}, TCase{10, "TfrmOpgavevalg"}, TCase{30, "TfrmOpgavevalg"}})
        EXPECT_EQ(TfrmMainForm::StartModulNavn(c.Brugertype), QString::fromLatin1(c.Modul)) << c.Brugertype;

    // A start module other than task selection ends the start-up.
    FSystem->SetaktuelBrugertype(22);
    // Type 22 starts with TfrmLegalisering, so StartOp() turns false although no such module
    // window was opened in this test.
    form->StartOpgavevalg();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->StartOp());
}

TEST_F(FMainFormTest, OneModuleWindowAtATime)
{
    TfrmMainForm *form = KlarForm();
    TfrmQ27 *a = form->AabnModul(FormClass<TfrmTestModul>(), false, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(form->AktueltModul(), a);
    EXPECT_EQ(form->mdiArea->subWindowList().size(), 1);

    // The same class again is the open module.
    EXPECT_EQ(form->AabnModul(FormClass<TfrmTestModul>(), false, false), a);

    // Reopening makes a new one; the old goes once the switch has returned.
    QPointer<TfrmQ27> gammel(a);
    // Here the first flag forces a new window although the class is already open; the same request
    // with false returned the existing one above.
    TfrmQ27 *b = form->AabnModul(FormClass<TfrmTestModul>(), true, true);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    // Asked before the deferred work runs, while the old module still exists; after KoerUdskudte
    // the QPointer is null.
    EXPECT_TRUE(gammel->TilladManglendePeriode());
    KoerUdskudte();
    EXPECT_TRUE(gammel.isNull());
    EXPECT_EQ(form->AktueltModul(), b);
    EXPECT_EQ(form->mdiArea->subWindowList().size(), 1);

    // Another class replaces it.
    QPointer<TfrmQ27> bp(b);
    TfrmQ27 *c = form->AabnModul(FormClass<TfrmAndetTestModul>(), false, false);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Klasse(), FormClass<TfrmAndetTestModul>());
    KoerUdskudte();
    EXPECT_TRUE(bp.isNull());
    EXPECT_EQ(form->mdiArea->subWindowList().size(), 1);
}

TEST_F(FMainFormTest, AModuleThatWaitsOnItsWayOutLeavesTheWindowsWhole)
{
    TfrmMainForm *form = KlarForm();
    QPointer<TfrmQ27> gammel(form->AabnModul(FormClass<TfrmGemmendeTestModul>(), false, false));
    ASSERT_FALSE(gammel.isNull());
    // Reset after the module is opened and before the switch, so the sum comes from this module's
    // destructor alone.
    TfrmGemmendeTestModul::Fundne = 0;
    ASSERT_NE(form->AabnModul(FormClass<TfrmTestModul>(), false, false), nullptr);
    // The old module is deleted from the event loop and then waits in a loop of its own, so the
    // test waits for the pointer to clear instead of counting passes.
    ASSERT_TRUE(VentPaaLoekken([&] { return gammel.isNull(); }));
    // A sum above zero proves that the walk really took place during the destruction; otherwise
    // the test could pass without trying anything.
    EXPECT_GT(TfrmGemmendeTestModul::Fundne, 0);
    EXPECT_EQ(form->mdiArea->subWindowList().size(), 1);
}

TEST_F(FMainFormTest, ARefusedCloseOrAMissingAccessKeepsTheOpenModule)
{
    TfrmMainForm *form = KlarForm();
    // The cast holds because no next module class is set here, so the window opened is of the
    // requested class.
    auto *a = static_cast<TfrmTestModul *>(form->AabnModul(FormClass<TfrmTestModul>(), false, false));
    ASSERT_NE(a, nullptr);

    // The flag is static and outlives this module, so it is set back before the next switch is
    // tried.
    TfrmTestModul::NaegterLuk = true;
    EXPECT_EQ(form->AabnModul(FormClass<TfrmAndetTestModul>(), false, false), nullptr);
    // Any deletion left pending by the refused switch would happen here, so the check that follows
    // really shows that the module was kept.
    KoerUdskudte();
    EXPECT_EQ(form->AktueltModul(), a);
    TfrmTestModul::NaegterLuk = false;

    // User type 10 may not open a class whose read level is 5; the open module shows why.
    EXPECT_EQ(form->AabnModul(FormClass<TfrmLukketTestModul>(), false, false), nullptr);
    KoerUdskudte();
    EXPECT_EQ(form->AktueltModul(), a);
    // The open module gets exactly one error, with the user type as its only parameter.
    EXPECT_EQ(a->VisteFejl, QList<int>{1001011});
    EXPECT_EQ(a->FejlParametre, QStringList{QStringLiteral("10")});

    // The next module class replaces the requested one once, and its access is checked.
    form->SaetNaesteModulKlasse(FormClass<TfrmLukketTestModul>());
    // The requested class would have been allowed; the null result shows that access is checked on
    // the class that replaces it.
    EXPECT_EQ(form->AabnModul(FormClass<TfrmAndetTestModul>(), false, false), nullptr);
    form->SaetNaesteModulKlasse(FormClass<TfrmAndetTestModul>());
    TfrmQ27 *naeste = form->AabnModul(FormClass<TfrmTestModul>(), false, true);
    ASSERT_NE(naeste, nullptr);
    EXPECT_EQ(naeste->Klasse(), FormClass<TfrmAndetTestModul>());
    KoerUdskudte();
    // The same request as before now yields the requested class, so the replacement was used up by
    // the previous opening.
    TfrmQ27 *igen = form->AabnModul(FormClass<TfrmTestModul>(), false, false);
    ASSERT_NE(igen, nullptr);
    EXPECT_EQ(igen->Klasse(), FormClass<TfrmTestModul>());
}

// The class is the one refused in the test above while another module was open; here there is no
// open module to show the error.
TEST_F(FMainFormTest, WithNoModuleOpenTheClassOpensWithoutAccessCheck)
{
    TfrmMainForm *form = KlarForm();
    TfrmQ27 *modul = form->AabnModul(FormClass<TfrmLukketTestModul>(), false, false);
    ASSERT_NE(modul, nullptr);
    EXPECT_EQ(form->AktueltModul(), modul);
}

TEST_F(FMainFormTest, MessagesFromModuleWindows)
{
    TfrmMainForm *form = KlarForm();
    auto *a = static_cast<TfrmTestModul *>(form->AabnModul(FormClass<TfrmTestModul>(), false, false));
    ASSERT_NE(a, nullptr);

    // A bar toggled elsewhere reaches the module's own bar; its own bar's toggle goes no further.
    TfrmTestModul::Beskeder.clear();
    SendKOVMessage(form, KOVMsg::ControlBarToggle, 0);
    EXPECT_EQ(TfrmTestModul::Beskeder, QList<int>{KOVMsg::ControlBarToggle});
    TfrmTestModul::Beskeder.clear();
    // The last argument is the address of the bar that was toggled. The module's own bar means
    // that the module already knows, while 0 above matches no bar and is passed on.
    SendKOVMessage(form, KOVMsg::ControlBarToggle, reinterpret_cast<qintptr>(a->Bar));
    EXPECT_TRUE(TfrmTestModul::Beskeder.isEmpty());

    // A module destroyed by itself is forgotten.
    delete a->parentWidget();
    EXPECT_EQ(form->AktueltModul(), nullptr);
    KoerUdskudte();
    EXPECT_TRUE(form->mdiArea->subWindowList().isEmpty());

    // The district change frees the module.
    QPointer<TfrmQ27> b(form->AabnModul(FormClass<TfrmTestModul>(), false, false));
    ASSERT_FALSE(b.isNull());
    // This deletion is immediate: the pointer is checked without running deferred work first.
    SendKOVMessage(form, MainFormMsg::KredsSkiftet);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(form->AktueltModul(), nullptr);
}

TEST_F(FMainFormTest, QuittingAsksTheModuleAndClosingTellsIt)
{
    TfrmMainForm *form = KlarForm();
    ASSERT_NE(form->AabnModul(FormClass<TfrmTestModul>(), false, false), nullptr);
    TfrmTestModul::NaegterLuk = true;
    // With the module refusing to close, quitting has to stop before the system object is marked
    // as ending, and the module stays open.
    form->acAfslut->trigger();
    EXPECT_FALSE(FSystem->vedAtAfslutte());
    EXPECT_NE(form->AktueltModul(), nullptr);
    TfrmTestModul::NaegterLuk = false;

    TfrmTestModul::Beskeder.clear();
    // Destroying the window destroys the module too; the static record can still be read
    // afterwards.
    FForm.reset();
    EXPECT_TRUE(TfrmTestModul::Beskeder.contains(MainFormMsg::ModulLukkes));
}

TEST_F(FMainFormTest, ClosingWhileAClientUpdateEndsTheProgramDoesNotLogOff)
{
    // The system object is swapped before the test's first call to Form(), so the window is built
    // on the replacement.
    FSystem->Free();
    FSystem = new TAfsluttendeSystemKlasse;
    SetSystemKlasse(FSystem);
    Form();
    FSystem->SetLoggetPaa(true);
    FSystem->SetopdateringStartet(true);
    FForm.reset();
    // A null system object shows that the window released it on closing; the static flag below
    // kept the logged-on state from that moment, and true means that no log-off came before it.
    EXPECT_EQ(SystemKlasse(), nullptr);
    EXPECT_TRUE(TAfsluttendeSystemKlasse::LoggetPaaVedFrigivelse);
}

} // namespace FMainFormTest

#include "FMainFormTest.moc"
