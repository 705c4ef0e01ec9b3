// The start of the statement from the task selection, keyboard only, as the demo consultant works on
// Østergård (property 10001): "&Start opgørelse" opens the bank picture with the stand-in's lines and a
// statement menu of the task's pictures only; "N&æste" and the history move through the pictures; the grain
// picture shows its template's columns and tab.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FOpgavevalg.h"
#include "modules/main/forms/MainModule.h"
#include "modules/opgoerelse/forms/BilledController.h"
#include "modules/opgoerelse/forms/FOpgorelseBilleder.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/opgoerelse/forms/frameTilknyttedeKonti.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/sikkerhed/forms/SikkerhedModule.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace OpgoerelseStartStandinTest {

class OpgoerelseStartStandinTest : public StandinTest
{
protected:
    OpgoerelseStartStandinTest() { FProductionIsStandin = true; }

    void SetUp() override
    {
        // These registrations come before the base SetUp and run again for each test, so they have
        // to bear being repeated when both tests share a process.
        RegisterHovedmodulClasses();
        RegisterSikkerhedModule();
        RegisterOpgoerelseModule();
        RegisterBestillingsmodulModule();
        RegisterFaktureringModule();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
        RegisterMainModule();
        RegistrerOpgavevalg();
        StandinTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetConnectHandler(nullptr);
        TSystemKlasse::SetNoConnectionDialog({});
        // Every message box is answered with Yes without being shown, so a message can only be
        // noticed through FBeskeder. The hook captures this fixture and must be removed before the
        // fixture goes away.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
        // Dialogs the window opens on its own are declined.
        FDialogLukker = new QTimer;
        // The timer also fires inside a modal dialog's own event loop, which is what lets a
        // blocking call return. One dialog, the active one, is rejected per tick, so nested
        // dialogs close from the top down. A dialog that a test wants to keep open must not be
        // modal.
        QObject::connect(FDialogLukker, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        FDialogLukker->start(50);
        // The history is static and would otherwise carry pictures over from an earlier test.
        TBilledController::RydHistorik();
    }

    void TearDown() override
    {
        // The timer goes first so that no tick hits a dialog during the teardown. After an early
        // return from SetUp both this pointer and the window are still null, which the delete and
        // the check below allow for.
        delete FDialogLukker;
        if (FHovedvindue) {
            SetApplicationMainForm(nullptr);
            // The system object is taken away only while the window is destroyed; FSystem is back
            // in place before the base TearDown runs.
            SetSystemKlasse(nullptr);
            FHovedvindue.reset();
            SetSystemKlasse(FSystem);
        }
        TBilledController::RydHistorik();
        SetMessageBoxHook(nullptr);
        StandinTest::TearDown();
    }

    // Returns null if the logon is not accepted; otherwise it leaves the main window in
    // FHovedvindue and returns its task selection, which is null too if it did not appear in time.
    TfrmOpgavevalg *LogInd()
    {
        TfrmLogon logon;
        logon.SetArgumenter({});
        logon.show();
        // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return logon.edUser->isEnabled(); }, 20000));
        QTest::keyClicks(logon.edUser, QStringLiteral("DEMO"));
        QTest::keyClicks(logon.edPassword, QStringLiteral("demo"));
        QTest::keyClick(logon.edPassword, Qt::Key_Return);
        // The result is read straight after the key, so the logon has to finish within the
        // handling of Return.
        if (logon.result() != Q27ModalResult::mrOk)
            return nullptr;
        FHovedvindue = std::make_unique<TfrmMainForm>();
        SetApplicationMainForm(FHovedvindue.get());
        FHovedvindue->resize(1280, 800);
        FHovedvindue->show();
        // Focus and keyboard shortcuts depend on an active window, and no user is there to
        // activate it.
        QApplication::setActiveWindow(FHovedvindue.get());
        FHovedvindue->StartOpgavevalg();
        EXPECT_TRUE(QTest::qWaitFor([this] { return Opgavevalg() != nullptr; }, 10000));
        QTest::qWait(50);
        return Opgavevalg();
    }

    // The cast gives null while the current module is of another class, which the waits use as
    // "not there yet". Both getters dereference FHovedvindue, so they may be called only once
    // LogInd has created the window.
    TfrmOpgavevalg *Opgavevalg() const { return qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul()); }
    TfrmSkabelonBillede *Billede() const { return qobject_cast<TfrmSkabelonBillede *>(FHovedvindue->AktueltModul()); }

    // Runs the event loop for 150 ms and then one idle round by hand, so that work put off to idle
    // time is done before a test checks its effect.
    static void Vent()
    {
        QTest::qWait(150);
        TKOVIdle::Instance()->Idle();
    }

    void Tryk(QWidget *Felt, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(FHovedvindue.get());
        QTest::keyClick(Felt, Key, Modifiers);
        Vent();
    }

    // Waits for the picture of the code to be the main window's module, loaded.
    TfrmSkabelonBillede *VentPaa(const char *Kode)
    {
        const QString kode = QString::fromUtf8(Kode);
        const bool vist = QTest::qWaitFor(
            [&] {
                // The code alone could match before the lines have arrived, so at least one line
                // is required as well. A picture without lines therefore times out after 10
                // seconds and gives null.
                TfrmSkabelonBillede *b = Billede();
                return b && b->BilledKode() == kode && b->grPrimaerKonti->GetObjectList()->Count() > 0;
            },
            10000);
        EXPECT_TRUE(vist) << Kode;
        Vent();
        return vist ? Billede() : nullptr;
    }

    // Gives null for an unknown name, and the callers dereference the result directly.
    QAction *Punkt(const char *Navn) const { return FHovedvindue->findChild<QAction *>(QString::fromUtf8(Navn)); }

    // Chooses Østergård in the task selection and starts its annual statement; its bank picture opens.
    TfrmSkabelonBillede *StartOpgoerelse()
    {
        // Done before the logon so that the client finds the changed task from its first read.
        // json_set replaces this one key and leaves the rest of the column as it is.
        Execute("UPDATE opgavevalg SET medlemmer = json_set(medlemmer, '$.opgave', 2) WHERE system_nummer = 5001");
        TfrmOpgavevalg *valg = LogInd();
        if (!valg)
            return nullptr;
        valg->edEjendom->setFocus();
        // With the old content selected, the typed digits replace it instead of being added to it.
        valg->edEjendom->selectAll();
        QTest::keyClicks(valg->edEjendom, QStringLiteral("10001"));
        Tryk(valg->edEjendom, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                return SystemKlasse()->aktueltMedlem() && SystemKlasse()->aktueltMedlem()->ejendomsNummer() == 10001;
            },
            10000));
        Vent();
        // Triggering a disabled action does nothing, so without this wait the failure would only
        // show as a timeout in VentPaa.
        if (!QTest::qWaitFor([valg] { return valg->mniStartOpgoerelse->isEnabled(); }, 5000))
            return nullptr;
        // The item's own key: the menu's accelerator runs the same action.
        valg->mniStartOpgoerelse->trigger();
        return VentPaa("FI");
    }

    std::unique_ptr<TfrmMainForm> FHovedvindue;
    // Has no parent object, so TearDown has to delete it.
    QTimer *FDialogLukker = nullptr;
    QStringList FBeskeder;
};

TEST_F(OpgoerelseStartStandinTest, StartingTheStatementShowsTheBankPictureAndTheTasksMenuAndMovesThroughThePictures)
{
    TfrmSkabelonBillede *bank = StartOpgoerelse();
    ASSERT_NE(bank, nullptr);
    // The pointer has the common base type; the meta-object tells which concrete picture was
    // created.
    EXPECT_EQ(bank->metaObject()->className(), QByteArray("TfrmIndlaan"));
    EXPECT_TRUE(bank->windowTitle().startsWith(QString::fromUtf8("Indlån og andre tilgodehavender")))
        << bank->windowTitle().toStdString();
    QList<int> konti;
    for (int i = 0; i < bank->grPrimaerKonti->GetObjectList()->Count(); ++i) {
        auto *l = static_cast<TOpgoerelseStateCO *>(bank->grPrimaerKonti->GetObjectList()->Objects(i));
        // Joins the two parts into one account number: 6010 and 5 give 601005, 6110 and 0 give
        // 611000.
        konti << l->kontoGrund() * 100 + l->kontoSpecifikation();
    }
    for (const int konto : {601000, 601005, 611000})
        EXPECT_TRUE(konti.contains(konto)) << konto;
    // The grid shows each line's account and text.
    TQ27Grid *grid = bank->grPrimaerKonti;
    for (int i = 0; i < grid->GetObjectList()->Count(); ++i) {
        auto *l = static_cast<TOpgoerelseStateCO *>(grid->GetObjectList()->Objects(i));
        EXPECT_EQ(
            grid->Cells(grid->KolonneIndeks(QStringLiteral("kontotekst")), grid->FixedRows() + i), l->kontotekst());
        EXPECT_FALSE(grid->Cells(grid->KolonneIndeks(QStringLiteral("kontonummer")), grid->FixedRows() + i).isEmpty());
    }
    EXPECT_TRUE(bank->rbNotater->isChecked());

    // The statement menu: the task's registered pictures only, a disabled "dummy" in a group with none.
    auto *menu = FHovedvindue->findChild<QMenu *>(QStringLiteral("mniOpgoerelse"));
    ASSERT_NE(menu, nullptr);
    const QStringList opgave = SystemKlasse()->opgoerelseBillederFacade()->hentBruttoraekkefolgeForAktuelleOpgave();
    int punkter = 0;
    for (QAction *a : menu->findChildren<QAction *>()) {
        // The search is recursive and also returns the actions that merely open a submenu; those
        // are skipped, as are names without a registered picture, so ordinary commands do not fail
        // the check.
        if (!a->objectName().startsWith(QLatin1String("mni")) || a->menu())
            continue;
        const QString kode = TBilledController::KodeAfMenuNavn(a->objectName());
        if (!TBilledController::FindBillede(kode))
            continue;
        ++punkter;
        EXPECT_TRUE(opgave.contains(kode)) << kode.toStdString();
    }
    // Without this an empty menu would pass the loop above.
    EXPECT_GT(punkter, 0);
    EXPECT_NE(menu->findChild<QAction *>(QStringLiteral("mniFI")), nullptr);
    EXPECT_NE(menu->findChild<QAction *>(QStringLiteral("mniKK")), nullptr);
    EXPECT_EQ(menu->findChild<QAction *>(QStringLiteral("mniFT")), nullptr);
    int tomme = 0;
    for (QMenu *gruppe : menu->findChildren<QMenu *>()) {
        const QList<QAction *> handlinger = gruppe->actions();
        // The size is tested first, so front() is never called on an empty list.
        if (handlinger.size() == 1 && handlinger.front()->text() == QLatin1String("dummy")) {
            ++tomme;
            EXPECT_FALSE(gruppe->menuAction()->isEnabled()) << gruppe->title().toStdString();
        }
    }
    EXPECT_GT(tomme, 0);

    // "N&æste" by the keyboard: the grain picture follows the bank picture in the task's order.
    bank->pbNaeste->setFocus();
    // A focused button is pressed by the space key, and keyClick sends both the press and the
    // release.
    Tryk(bank->pbNaeste, Qt::Key_Space);
    TfrmSkabelonBillede *korn = VentPaa("KK");
    ASSERT_NE(korn, nullptr);
    EXPECT_EQ(korn->metaObject()->className(), QByteArray("TfrmOpgoerelseMarkKorn"));
    EXPECT_TRUE(korn->inherits("TfrmSkabelon9"));
    QStringList titler;
    for (int i = 0; i < korn->grPrimaerKonti->KOVColumns()->Count(); ++i)
        titler << korn->grPrimaerKonti->KOVColumns()->GetItem(i)->ColName;
    // One joined string checks names, number and order together: a column added, moved or renamed
    // changes it.
    EXPECT_EQ(titler.join(u','),
        QString::fromUtf8("R,&T,G,Konto,Tekst,Kv1 primo,Kv1 ultimo,á pris,Beløb ultimo,Indkomst Kv1,Indkomst,V,P,St,"
                          "Prod"));
    EXPECT_TRUE(korn->rbSupplerendeOplysninger->isChecked());
    EXPECT_EQ(korn->SorterbareGrids(), 31U);

    // Back and forward through the history with the main window's keys.
    ASSERT_TRUE(Punkt("mniForrigeBillede")->isEnabled());
    Tryk(korn->grPrimaerKonti, Qt::Key_Left, Qt::AltModifier);
    ASSERT_NE(VentPaa("FI"), nullptr);
    Vent();
    ASSERT_TRUE(Punkt("mniNaesteBillede")->isEnabled());
    // The current picture is asked for again, since the move back has replaced korn as the main
    // window's module.
    Tryk(Billede()->grPrimaerKonti, Qt::Key_Right, Qt::AltModifier);
    ASSERT_NE(VentPaa("KK"), nullptr);
    for (const QString &b : FBeskeder)
        EXPECT_FALSE(b.contains(QStringLiteral("ikke defineret"))) << b.toStdString();
}

// "N&æste" by its key while the current line holds a change not committed: the picture stays, the focus
// goes back to the lines and the button's click is not taken for a second try; the next press moves on.
TEST_F(OpgoerelseStartStandinTest, ARefusedMoveOntoNaesteKeepsThePictureAndIgnoresItsClickOnce)
{
    TfrmSkabelonBillede *bank = StartOpgoerelse();
    ASSERT_NE(bank, nullptr);
    bank->grPrimaerKonti->setFocus();
    Vent();
    bank->SetLinieAendret(true);
    // Emptied so that the line count below covers this refusal only.
    bank->frameErrorPanel->Ryd(true);
    // Alt+Æ is the mnemonic in "N&æste"; it is sent to the grid, where the focus is.
    Tryk(bank->grPrimaerKonti, Qt::Key_AE, Qt::AltModifier);
    // Gives a second attempt from the button's click time to add its line before the lines are
    // counted.
    QTest::qWait(200);
    Vent();
    // Compares the object itself, so a newly opened picture with the same code would fail.
    EXPECT_EQ(Billede(), bank);
    EXPECT_TRUE(bank->frameErrorPanel->HarFejlkode(1702011));
    EXPECT_EQ(bank->frameErrorPanel->LinjeAntal(), 1) << "asked once, not again by the click";
    // The focus may lie on the grid or on an editor inside it.
    EXPECT_TRUE(bank->grPrimaerKonti->hasFocus() || bank->grPrimaerKonti->isAncestorOf(QApplication::focusWidget()));

    // The same key now has to work, which shows that only one click was ignored and not the next
    // press as well.
    bank->SetLinieAendret(false);
    Tryk(bank->grPrimaerKonti, Qt::Key_AE, Qt::AltModifier);
    EXPECT_NE(VentPaa("KK"), nullptr);
}

} // namespace OpgoerelseStartStandinTest
} // namespace StandinTest
