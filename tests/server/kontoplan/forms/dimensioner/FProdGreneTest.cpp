// The production-branch dialog "Produktionsgrene" against the stand-in on Østergård (10001) as the
// consultant DEMO: a new branch saved at property level and a number the level shows already refused
// with 1100049; deleting asks "Bekræft" only where it should; and the collective branch dialog
// "Samleproduktionsgren", whose interval 0100-0199 makes the loaded branches show it in "Indgår i"; the
// heading tree, which refuses another heading while errors are shown; a new branch typed in, whose answer is
// lost, shown as stored.

#include <algorithm>
#include <functional>
#include <typeinfo>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTreeView.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontoplan/forms/KontoplanModule.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/FSamleproduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/frameProduktionsgrene.h"
#include "modules/kontoplan/forms/dimensioner/frameSamleProduktionsgrene.h"
#include "modules/kontoplan/forms/kontoplan/SelectionController.h"
#include "modules/kontoplan/forms/overskrifter/FProdGrensOverskriftslinieDialog.h"
#include "modules/kontoplan/forms/overskrifter/ProdGrensOverskrift.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/TabtGemFixture.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FProdGreneTest {

// Runs Action inside a dialog's event loop: an exception is reported, not let through Qt.
void Koer(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (const std::exception &E) {
        // typeid on the reference names the exception's actual class, not just std::exception.
        // Anything not derived from std::exception still passes through.
        ADD_FAILURE() << "raised " << typeid(E).name() << " " << E.what();
    }
}

// Polls Klar while keeping the event loop running, so that fetches and queued signals can
// complete. Klar is tested first, so a condition already met returns at once without handling any
// event. After Ms milliseconds the answer is false and the caller decides whether that is fatal.
bool Vent(const std::function<bool()> &Klar, int Ms = 10000)
{
    QElapsedTimer ur;
    ur.start();
    while (!Klar()) {
        if (ur.elapsed() > Ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Shared ground for the picker tests: the hook collects questions in FSpurgt and answers with
// FSvar, Vaelg runs a test's steps inside the modal picker, and the static helpers find, select
// and commit lines the way the grid does. Rows meant to be in the list must be inserted before
// Vaelg, which reads the list on opening.
class FProdGreneTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        // The classes are registered before the base SetUp, because that already leaves a current
        // member behind, whose number is read below.
        RegisterHovedmodulClasses();
        RegisterOpsaetningClasses();
        RegisterKontoplanModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystemNummer = FSystem->aktueltMedlem()->systemNummer();
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt.append(Request.Caption + QLatin1Char('|') + Request.Text);
            return FSvar;
        });
    }

    void TearDown() override
    {
        // The hook captures this, so it must not outlive the fixture.
        SetMessageBoxHook({});
        StandinTest::TearDown();
    }

    // A branch of the property's own.
    void OpretEjendomsGren(int Nummer, const QString &Tekst, bool Samle = false) const
    {
        // The numbers are put into the statement by arg(), while the text is bound as ?1 and needs
        // no quoting. With Samle true, er_samle becomes 1 and the row is a collective branch.
        Execute(QStringLiteral("INSERT INTO produktionsgren (kreds_nr, system_nummer, nummer, tekst, er_samle, "
                               "aktiv_passiv, slet_markeret, ajour_dato, ajour_init) VALUES (4, %1, %2, ?1, %3, "
                               "' ', 0, 20240115, 'TST')")
                    .arg(FSystemNummer)
                    .arg(Nummer)
                    .arg(Samle ? 1 : 0)
                    .toStdString(),
            Tekst);
    }

    qint64 EjendomsGrene(int Nummer) const
    {
        // Counts only rows stored under the property's own number. A national branch shown in the
        // property's list, such as 10, gives 0 here.
        return Count(QStringLiteral("SELECT count(*) FROM produktionsgren WHERE system_nummer = %1 AND nummer = %2")
                         .arg(FSystemNummer)
                         .arg(Nummer)
                         .toStdString());
    }

    // Opens the picker at Niveau, runs Action in it once its list is read and answers the picker's
    // result; a dialog Action leaves open is closed.
    int Vaelg(QChar Niveau, const std::function<void(TfrmProdgrene *)> &Action, bool *Aendret = nullptr)
    {
        // The handler has to be in place before VaelgProduktionsgren is called, since that call
        // does not return until the dialog is closed. Action is captured by copy, as it runs later
        // from the event loop.
        VedDialog<TfrmProdgrene>(qApp, [Action](TfrmProdgrene *Dialog) {
            TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
            // Not fatal on purpose: a return here would skip the closing below and leave the modal
            // dialog open.
            EXPECT_TRUE(Vent([ramme] {
                return !ramme->Hentning()->henter() && ramme->grProduktionsgrene->GetObjectList()->Count() > 0;
            })) << "the list is read";
            Koer([&] { Action(Dialog); });
            // A failed ASSERT inside Action returns before its click on btnLuk; closing here lets
            // the picker call return, so the run goes on instead of hanging.
            if (Dialog->isVisible())
                Dialog->done(Q27ModalResult::mrCancel);
        });
        bool aendret = false;
        // Answers the number of the transferred branch, or -1 when the dialog is closed without a
        // transfer.
        const int valgt = TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), Niveau, true, aendret);
        if (Aendret)
            *Aendret = aendret;
        return valgt;
    }

    static TProduktionsgrenStateCO *Linie(TfrmProduktionsgrene *Ramme, int Nummer)
    {
        // Answers null when no line has the number. The line belongs to the grid's list, so
        // callers look it up again after an action rather than keep the pointer.
        TKOVObjectList *linier = Ramme->grProduktionsgrene->GetObjectList();
        for (int i = 0; i < linier->Count(); ++i) {
            auto *gren = static_cast<TProduktionsgrenStateCO *>(linier->Items(i));
            if (gren->produktionsGrensNummer() == Nummer)
                return gren;
        }
        return nullptr;
    }

    static bool GaaTil(TfrmProduktionsgrene *Ramme, int Nummer)
    {
        TProduktionsgrenStateCO *gren = Linie(Ramme, Nummer);
        if (!gren)
            return false;
        TQ27Grid *grid = Ramme->grProduktionsgrene;
        // The column is kept and only the row changes; the grid row is the list index plus the
        // fixed rows.
        grid->GotoCell(grid->Col(), grid->FixedRows() + grid->GetObjectList()->IndexOf(gren));
        // Brings the enabled state of the menu items in line with the new row before a test reads
        // it.
        Ramme->OpdaterKontroller();
        // Asks the frame which line is current instead of trusting the move, so a refused move
        // answers false.
        return Ramme->AktuelLinie() == gren;
    }

    // A new line with Nummer and Tekst, committed as a typed row; answers whether it was stored.
    static bool NyLinie(TfrmProduktionsgrene *Ramme, int Nummer, const QString &Tekst)
    {
        Ramme->mniOpretPgren->trigger();
        TProduktionsgrenStateCO *ny = Ramme->AktuelLinie();
        // If the menu item did nothing, the current line is an existing branch; stopping here
        // keeps it from being overwritten.
        if (!ny || !TKOVCorbaObject::IsNewID(ny))
            return false;
        // Changes to a line are made between Start and Stop of the edit session that owns them.
        Ramme->esProdGrene->Start();
        ny->SetproduktionsGrensNummer(Nummer);
        ny->SetproduktionsGrensTekst(Tekst);
        Ramme->esProdGrene->Stop();
        // The setters go past the cell editor, so the grid must be told that the row has changed
        // before UpdateCurrentRow is asked to commit it.
        Ramme->grProduktionsgrene->SetRowModified();
        return Ramme->grProduktionsgrene->UpdateCurrentRow();
    }

    static QTreeWidgetItem *Node(TfrmProduktionsgrene *Ramme, int Fra)
    {
        // Walks the whole tree, parents before children, collapsed nodes included. When a heading
        // and its sub-heading start at the same number, for instance 20, the outer one is
        // therefore returned.
        QTreeWidgetItemIterator it(Ramme->tvOverskrifter);
        for (; *it; ++it) {
            if (TProduktionsgrensOverskriftsController::StartNummer(*it) == Fra)
                return *it;
        }
        return nullptr;
    }

    // A new sub-heading line in the heading dialog, committed; whether it was stored.
    static bool NyOverskrift(TProdGrensOverskriftsliniedialog *Dialog, int Fra, const QString &Tekst)
    {
        // Fills the line that is current in the dialog rather than making one. A refused line
        // stays current, so the next call overwrites it with new values.
        TProduktionsgrenOverskriftStateCO *linie = Dialog->AktuelLinie();
        if (!linie)
            return false;
        Dialog->es->Start();
        linie->SetfraProduktionsGren(Fra);
        linie->SetoverskriftsTekst(Tekst);
        Dialog->es->Stop();
        Dialog->grOverskriftslinier->SetRowModified();
        return Dialog->grOverskriftslinier->UpdateCurrentRow();
    }

    int FSystemNummer = -1;
    QStringList FSpurgt;
    int FSvar = KOVMessageBox::IDYES;
};

TEST_F(FProdGreneTest, ANewBranchIsSavedAtPropertyLevelAndANumberShownAlreadyIsRefused)
{
    Vaelg(QLatin1Char('E'), [this](TfrmProdgrene *Dialog) {
        TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
        EXPECT_TRUE(ramme->rbEjendom->isChecked());
        // This also makes sure that number 10 is really in the list, which the refusal further
        // down depends on.
        ASSERT_TRUE(GaaTil(ramme, 10)) << "the national branch 0010 shows through";
        ASSERT_TRUE(NyLinie(ramme, 60, QString::fromUtf8("Æbler"))) << ramme->errPanel->HarFejl();
        EXPECT_EQ(EjendomsGrene(60), 1);
        // Leaves the stored line, so that the next new line starts from an ordinary row.
        ASSERT_TRUE(GaaTil(ramme, 10));
        // Number 10 is taken only by the national branch, not by one of the property's own; the
        // check goes by what the list shows, not by what the property has stored.
        EXPECT_FALSE(NyLinie(ramme, 10, QStringLiteral("Korn igen")));
        EXPECT_TRUE(ramme->errPanel->HarFejlkode(TfrmProduktionsgrene::ErrDubletNummer));
        EXPECT_EQ(EjendomsGrene(10), 0) << "nothing reached the server";
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(ramme->AktuelLinie())) << "its number stays editable";
        EXPECT_FALSE(ramme->rbLand->isEnabled()) << "the level stays while the error is shown";
        // Takes back the refused line before closing; the dialog then closes without a question,
        // as the check on FSpurgt after the picker shows.
        ramme->mniFortrydRettelser->trigger();
        Dialog->btnLuk->click();
    });
    EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(QLatin1Char('\n')).toStdString();
}

// A new branch typed in by keys and refused as a number the level shows: "Fortryd rettelser" (Ctrl+Z) typed in the
// cell undoes the line's change and clears the refusal, as the item does, where the cell editor took the key as
// its own undo.
TEST_F(FProdGreneTest, CtrlZFromTheCellOfARefusedNewBranchUndoesTheLine)
{
    Vaelg(QLatin1Char('E'), [this](TfrmProdgrene *Dialog) {
        TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
        TQ27Grid *grid = ramme->grProduktionsgrene;
        // The focus widget is looked up for each key, as for a real user, so every press depends
        // on where the previous one left the focus.
        const auto tast = [](Qt::Key Tast, Qt::KeyboardModifiers Med = {}) {
            QTest::keyClick(QApplication::focusWidget(), Tast, Med);
        };
        // Alt+N moves the focus to the level's radio button and causes the list to be read again,
        // which is why the wait follows before the next key.
        tast(Qt::Key_N, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), ramme->rbEjendom);
        // The level's list read again, "Opret p-gren" is there to be chosen.
        ASSERT_TRUE(Vent([ramme, grid] {
            return !ramme->Hentning()->henter() && grid->tasterAktive() && ramme->mniOpretPgren->isEnabled();
        }));
        tast(Qt::Key_Y, Qt::ControlModifier);
        // Both conditions matter: the line must exist, and the grid must be taking keys, or the
        // following tabs would go elsewhere.
        ASSERT_TRUE(Vent([ramme, grid] {
            return TKOVCorbaObject::IsNewID(ramme->AktuelLinie()) && grid->tasterAktive();
        })) << "no new line";
        // The user tabs to the new line's number and types it.
        int nummer = -1;
        // Looked up by property, so the test does not depend on the order of the columns.
        ASSERT_TRUE(grid->FindColumnByProperty(QStringLiteral("produktionsGrensNummer"), false, nummer));
        // At most three tabs, so an unreachable column fails the assertion below instead of
        // looping for ever.
        for (int i = 0; i < 3 && grid->Col() != nummer; ++i)
            tast(Qt::Key_Tab);
        ASSERT_EQ(grid->Col(), nummer);
        // Typed with leading zeros as the number is displayed; it is read as 10, the national
        // branch's number.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0010"));
        tast(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Korn igen"));
        // Leaving the row is what commits it, and so what brings the refusal.
        tast(Qt::Key_Up);
        ASSERT_TRUE(Vent([ramme] { return ramme->errPanel->HarFejlkode(TfrmProduktionsgrene::ErrDubletNummer); }));
        tast(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Vent([ramme] { return !ramme->errPanel->HarFejl(); })) << "the refusal stays";
        EXPECT_FALSE(ramme->esProdGrene->HasChanges()) << "the line's change stays";
        EXPECT_EQ(EjendomsGrene(10), 0);
        Dialog->btnLuk->click();
    });
}

TEST_F(FProdGreneTest, DeletingAsksOnlyForSeveralLinesACollectiveBranchOrAUserOfType30To85)
{
    // The controller is used on its own, without dialog or server list, as only its decision
    // whether to ask is tested.
    TSelectionController valg(nullptr, {});
    TProdGrenGridController grene(&valg, nullptr);
    auto *almindelig = CreateNew<TProduktionsgrenStateCO>();
    auto *samle = CreateNew<TProduktionsgrenStateCO>();
    samle->SeterSamleProduktionsGren(true);
    // The user types sit on both sides of each limit: 29 and 86 are not asked, 30 and 85 are. With
    // type 20, outside the range, a single ordinary branch passes unasked, while a collective
    // branch or two marked lines still bring a question, each with its own text.
    const struct
    {
        int Brugertype;
        QList<TProduktionsgrenStateCO *> Linier;
        QString Spoergsmaal;
    } tilfaelde[] = {
        {20, {almindelig}, QString()},
        {10, {almindelig}, QString()},
        {29, {almindelig}, QString()},
        {30, {almindelig}, QString::fromUtf8("Er du sikker på, du vil slette produktionsgrenen?")},
        {85, {almindelig}, QString::fromUtf8("Er du sikker på, du vil slette produktionsgrenen?")},
        {86, {almindelig}, QString()},
        {20, {samle}, QString::fromUtf8("Er du sikker på, du vil slette den markerede samleproduktionsgren?")},
        {20, {almindelig, samle}, QString::fromUtf8("Er du sikker på, du vil slette de 2 markerede produktionsgrene?")},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Brugertype);
        FSystem->SetaktuelBrugertype(t.Brugertype);
        FSpurgt.clear();
        TKOVObjectList markerede;
        for (TProduktionsgrenStateCO *linie : t.Linier)
            markerede.Add(linie);
        // With No as the answer, maaSlette can be true only when nothing was asked, so the result
        // and the recorded question check each other.
        FSvar = KOVMessageBox::IDNO;
        EXPECT_EQ(grene.maaSlette(&markerede), t.Spoergsmaal.isEmpty());
        // Compares the whole list, so a second question or a wrong caption fails too.
        EXPECT_EQ(FSpurgt,
            t.Spoergsmaal.isEmpty() ? QStringList() : QStringList{QString::fromUtf8("Bekræft|") + t.Spoergsmaal});
        // The same two branches are used in the following cases and freed once after the loop, so
        // the list lets go of them first.
        markerede.Clear();
    }
    almindelig->Free();
    samle->Free();
}

TEST_F(FProdGreneTest, APropertyBranchDeletedGoesFromServerAndGrid)
{
    bool aendret = false;
    Vaelg(
        QLatin1Char('E'),
        [this](TfrmProdgrene *Dialog) {
            TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
            // Number 50 is a branch of the property's own in the demo data, in contrast to the
            // national 10 further down.
            ASSERT_TRUE(GaaTil(ramme, 50));
            ASSERT_TRUE(ramme->mniSletLinier->isEnabled());
            ramme->mniSletLinier->trigger();
            EXPECT_EQ(Linie(ramme, 50), nullptr);
            EXPECT_FALSE(ramme->errPanel->HarFejl());
            ASSERT_TRUE(GaaTil(ramme, 10));
            EXPECT_FALSE(ramme->mniSletLinier->isEnabled()) << "a national branch is not the property's to delete";
            Dialog->btnLuk->click();
        },
        &aendret);
    // The picker reports the deletion to its caller through this flag, although the dialog was
    // closed without choosing a branch.
    EXPECT_TRUE(aendret);
    EXPECT_EQ(EjendomsGrene(50), 0);
    EXPECT_TRUE(FSpurgt.isEmpty()) << "user type 10 is not asked";
}

TEST_F(FProdGreneTest, TransferHandsBackTheCurrentBranch)
{
    // The transfer button answers with the number of the current line, here 20, while closing with
    // btnLuk answers -1.
    EXPECT_EQ(Vaelg(QLatin1Char('E'),
                  [](TfrmProdgrene *Dialog) {
                      ASSERT_TRUE(GaaTil(Dialog->frameProdgrene, 20));
                      Dialog->btnOverfoer->click();
                  }),
        20);
    EXPECT_EQ(Vaelg(QLatin1Char('L'),
                  [](TfrmProdgrene *Dialog) {
                      EXPECT_TRUE(Dialog->frameProdgrene->rbLand->isChecked()) << "'L' opens nationally";
                      Dialog->btnLuk->click();
                  }),
        -1);
}

TEST_F(FProdGreneTest, AnIntervalOfACollectiveBranchShowsInTheLoadedBranches)
{
    // All three are stored before the picker opens, so they are among the loaded branches; 100 and
    // 150 lie in the interval 100-199 made below.
    OpretEjendomsGren(100, QStringLiteral("Planteavl A"));
    OpretEjendomsGren(150, QStringLiteral("Planteavl B"));
    OpretEjendomsGren(190, QStringLiteral("Planteavl i alt"), true);
    Vaelg(QLatin1Char('E'), [this](TfrmProdgrene *Dialog) {
        TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
        ASSERT_NE(Linie(ramme, 150), nullptr);
        // Rules out that the number was there already, so the 190 seen later must come from the
        // new interval.
        EXPECT_NE(Linie(ramme, 150)->displaySamleProduktionsgrensNummer(), QStringLiteral("190"));
        ASSERT_TRUE(GaaTil(ramme, 190));
        // btnSamleProduktionsgren belongs to the dialog and not to the frame, so updating the
        // frame's controls in GaaTil is not enough.
        Dialog->UpdateControlStates();
        ASSERT_TRUE(Dialog->btnSamleProduktionsgren->isEnabled());
        bool vist = false;
        // Registered before the click below, which opens the inner dialog and comes back only when
        // that is closed.
        VedDialog<TfmSamleproduktionsgrene>(Dialog, [&vist](TfmSamleproduktionsgrene *Samle) {
            vist = true;
            // The inner handler has its own Koer, because it is called from the inner dialog's
            // event loop.
            Koer([&] {
                TfmSamleProdgrene *ramme = Samle->fmSamleProdgrene1;
                EXPECT_EQ(Samle->windowTitle(), QStringLiteral("Samleproduktionsgren"));
                EXPECT_EQ(ramme->lblSamleProdGren->text(), QStringLiteral("0190 Planteavl i alt"));
                TSamleProduktionsgrensIntervalStateCO *ny = ramme->AktuelLinie();
                ASSERT_NE(ny, nullptr) << "a collective branch without intervals opens on a new line";
                ramme->esSamleProdGrene->Start();
                ny->SetfraProduktionsGrensNummer(100);
                ny->SettilProduktionsGrensNummer(199);
                ramme->esSamleProdGrene->Stop();
                // Marked by hand for the same reason as in NyLinie: the limits were set on the
                // object, not typed in a cell.
                ramme->grSamleProduktionsgrene->SetRowModified();
                EXPECT_TRUE(ramme->grSamleProduktionsgrene->UpdateCurrentRow()) << ramme->errPanel->HarFejl();
                Samle->btnOK->click();
            });
            // Reached also when an assertion above ended the steps early, so the inner dialog
            // cannot keep the outer one waiting.
            if (Samle->isVisible())
                Samle->done(Q27ModalResult::mrCancel);
        });
        Dialog->btnSamleProduktionsgren->click();
        EXPECT_TRUE(vist);
        // Read straight after the inner dialog closes, with no new opening of the picker: the
        // branches already loaded must show the collective number.
        EXPECT_EQ(Linie(ramme, 100)->displaySamleProduktionsgrensNummer(), QStringLiteral("190"));
        EXPECT_EQ(Linie(ramme, 150)->displaySamleProduktionsgrensNummer(), QStringLiteral("190"));
        Dialog->btnLuk->click();
    });
    EXPECT_EQ(Count("SELECT count(*) FROM samle_interval WHERE samle_nummer = 190 AND fra = 100 AND til = 199"), 1);
}

TEST_F(FProdGreneTest, HeadingsThatCannotMakeATreeLeaveItEmptyAndTheListFromTheStart)
{
    // Without its root the list begins below the top.
    Execute("DELETE FROM overskrift WHERE art = 'P' AND gren_niveau = 0");
    Vaelg(QLatin1Char('E'), [](TfrmProdgrene *Dialog) {
        TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
        EXPECT_EQ(ramme->tvOverskrifter->topLevelItemCount(), 0);
        // A visible panel with HarFejl false is how a warning differs from an error; an error
        // would also block the choice of level and heading.
        EXPECT_TRUE(ramme->errPanel->isVisible());
        EXPECT_FALSE(ramme->errPanel->HarFejl()) << "a warning: the list can still be edited";
        EXPECT_NE(Linie(ramme, 10), nullptr) << "read from the start";
        // The menu items' state is brought up to date for a tree without any current heading
        // before it is checked.
        ramme->OpdaterKontroller();
        EXPECT_FALSE(ramme->mniRedigerOverskrifter->isEnabled()) << "no from-heading";
        EXPECT_FALSE(ramme->mniRetOverskriftstekst->isEnabled());
        Dialog->btnLuk->click();
    });
}

TEST_F(FProdGreneTest, SubHeadingsMustStartInsideTheirHeadingsRange)
{
    Vaelg(QLatin1Char('E'), [this](TfrmProdgrene *Dialog) {
        TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
        ASSERT_NE(Node(ramme, 20), nullptr);
        // The heading is selected first, since the sub-heading dialog takes its range from the
        // tree's current node and the one that follows it.
        ramme->tvOverskrifter->setCurrentItem(Node(ramme, 20));
        ramme->OpdaterKontroller();
        ASSERT_TRUE(ramme->mniRedigerOverskrifter->isEnabled());
        bool vist = false;
        VedDialog<TProdGrensOverskriftsliniedialog>(Dialog, [&vist](TProdGrensOverskriftsliniedialog *Linier) {
            vist = true;
            Koer([&] {
                // The two labels show the range the cases below test: from 20 inclusive up to, but
                // not including, 100.
                EXPECT_EQ(Linier->lblFraKonto->text(), QStringLiteral("Fra 20 Husdyr"));
                EXPECT_EQ(Linier->lblTilKonto->text(), QString::fromUtf8("Til 100 Markafgrøder"));
                // 100 fails as it is not below the upper number, 19 fails as it is below the lower
                // one, and 20, equal to the lower one, is stored. The accepted number comes last,
                // so the two refusals are tried on the same unsaved line.
                const struct
                {
                    int Fra;
                    QString Fejl;
                } numre[] = {
                    {100, QString::fromUtf8("Nummer skal være mindre end til-nummeret")},
                    {19, QString::fromUtf8("Nummer skal være større end eller lig fra-nummeret")},
                    {20, QString()},
                };
                for (const auto &n : numre) {
                    SCOPED_TRACE(n.Fra);
                    EXPECT_EQ(NyOverskrift(Linier, n.Fra, QStringLiteral("Svin")), n.Fejl.isEmpty());
                    // The panel must also be empty after the accepted number, so the earlier
                    // errors may not linger.
                    EXPECT_EQ(Linier->frameErrorPanel->HarFejl(), !n.Fejl.isEmpty());
                    if (!n.Fejl.isEmpty()) {
                        EXPECT_EQ(Linier->AktuelLinie()->Error()->Text(), n.Fejl);
                    }
                }
                Linier->btnLuk->click();
            });
            if (Linier->isVisible())
                Linier->done(Q27ModalResult::mrCancel);
        });
        ramme->mniRedigerOverskrifter->trigger();
        EXPECT_TRUE(vist);
        // The tree is searched again, because the nodes found before the headings were edited may
        // no longer be there.
        EXPECT_NE(Node(ramme, 20), nullptr);
        Dialog->btnLuk->click();
    });
    // Exactly one row: neither of the refused attempts was stored, and the accepted one belongs to
    // the property as a heading at level 2.
    EXPECT_EQ(Count("SELECT count(*) FROM overskrift WHERE art = 'P' AND fra_nummer = 20 AND gren_niveau = 2 "
                    "AND tekst = 'Svin' AND system_nummer = "
                  + std::to_string(FSystemNummer)),
        1);
}

TEST_F(FProdGreneTest, AnotherHeadingIsRefusedWhileErrorsAreShownAndOtherwiseShowsItsBranches)
{
    Vaelg(QLatin1Char('E'), [](TfrmProdgrene *Dialog) {
        TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
        // Keeps the panel from beeping during the test.
        ramme->errPanel->SetBip(false);
        TKOVTreeView *trae = ramme->tvOverskrifter;
        // An item below a collapsed parent has no rectangle on screen, and the click below needs
        // one.
        trae->expandAll();
        QTreeWidgetItem *foer = trae->currentItem();
        QTreeWidgetItem *husdyr = Node(ramme, 20);
        ASSERT_NE(husdyr, nullptr);
        // If the heading were current already, neither the refusal nor the later change could be
        // seen.
        ASSERT_NE(foer, husdyr);
        // The panel is handed a plain pointer; the unique_ptr keeps the error alive through both
        // clicks.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, QStringLiteral("Fejl")));
        ramme->errPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        // Counts refusals for the whole test, so the expected value is still 1 after the second
        // click, which must not be refused.
        QSignalSpy afvist(trae, &TKOVTreeView::KOVChangeRefused);
        const auto klik = [trae, husdyr] {
            // The rectangle is relative to the viewport, so the item must be scrolled into view or
            // the click would miss it.
            trae->scrollToItem(husdyr);
            QTest::mouseClick(trae->viewport(), Qt::LeftButton, Qt::NoModifier, trae->visualItemRect(husdyr).center());
        };
        klik();
        EXPECT_EQ(afvist.count(), 1);
        EXPECT_EQ(trae->currentItem(), foer);

        // With the errors cleared, the very same click has to go through.
        ramme->errPanel->RydFejl();
        klik();
        EXPECT_EQ(afvist.count(), 1);
        EXPECT_EQ(trae->currentItem(), husdyr);
        // The list may be read anew for the heading, so the wait tolerates a missing current line
        // and ends when its number is 20 or above.
        EXPECT_TRUE(Vent([ramme] {
            return !ramme->Hentning()->henter() && ramme->AktuelLinie()
                && ramme->AktuelLinie()->produktionsGrensNummer() >= 20;
        })) << "the grid goes to the heading's first branch";
        Dialog->btnLuk->click();
    });
}

TEST_F(FProdGreneTest, ANationalHeadingRetitledAtDistrictLevelBecomesTheDistrictsOwnAndGreen)
{
    Vaelg(QLatin1Char('K'), [](TfrmProdgrene *Dialog) {
        TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
        QTreeWidgetItem *planteavl = Node(ramme, 10);
        ASSERT_NE(planteavl, nullptr);
        // The colours come from the tree's item delegate; if that is of another class, the cast
        // gives null and the assertion stops the test.
        const auto *farver = dynamic_cast<TOverskriftsFarver *>(ramme->tvOverskrifter->itemDelegate());
        ASSERT_NE(farver, nullptr);
        // An invalid colour means that the delegate sets none and the ordinary text colour is
        // used.
        EXPECT_FALSE(farver->TekstFarve(planteavl).isValid()) << "a national heading";
        ramme->tvOverskrifter->setCurrentItem(planteavl);
        ramme->OpdaterKontroller();
        EXPECT_TRUE(ramme->mniRetOverskriftstekst->isEnabled());
        EXPECT_FALSE(TProduktionsgrensOverskriftsController::KanRettes(Node(ramme, 0))) << "the top keeps its text";
        // Goes to the heading controller directly with the new text, and so past whatever the menu
        // item uses to ask for it.
        ramme->Overskrifter()->RetTekst(*ramme->Valg(), planteavl, QStringLiteral("Planteavl i kredsen"));
        ramme->KriterierAendret();
        // KriterierAendret reads the headings again, so the earlier node pointer must not be used
        // after it and the node is looked up anew.
        planteavl = Node(ramme, 10);
        ASSERT_NE(planteavl, nullptr);
        EXPECT_EQ(planteavl->text(0), QStringLiteral("10 Planteavl i kredsen"));
        EXPECT_FALSE(farver->TekstFarve(planteavl).isValid()) << "selected";
        // A selected heading gets no colour of its own, so the selection is moved to the top
        // before the green is checked.
        ramme->tvOverskrifter->setCurrentItem(Node(ramme, 0));
        EXPECT_EQ(farver->TekstFarve(planteavl), QColor(0, 0x80, 0));
        Dialog->btnLuk->click();
    });
    // The new heading is stored for district 4 with system_nummer -1, that is, on no single
    // property.
    EXPECT_EQ(Count("SELECT count(*) FROM overskrift WHERE art = 'P' AND fra_nummer = 10 AND kreds_nr = 4 "
                    "AND system_nummer = -1 AND tekst = 'Planteavl i kredsen'"),
        1);
}

TEST_F(FProdGreneTest, InAttachModeTheAnvendtTicksAttachAndDetachBranchesOfTheStandardProperty)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FSystem->SetaktuelBrugertype(12);
    TKOVObjectList *driftsgrene = FSystem->stamoplysningerFacade()->listDriftsgrene(1);
    TDriftsgrenStateCO *svin = nullptr;
    // The loop condition also covers a null list, in which case svin stays null and the assertion
    // below stops the test.
    for (int i = 0; driftsgrene && i < driftsgrene->Count(); ++i) {
        if (static_cast<TDriftsgrenStateCO *>(driftsgrene->Items(i))->loebenr() == 2)
            svin = static_cast<TDriftsgrenStateCO *>(driftsgrene->Items(i));
    }
    ASSERT_NE(svin, nullptr);
    // This list is handed to the dialog later and changed there, so the test can follow the ticks
    // through it.
    TKOVObjectList *tilknyttede = FSystem->stamoplysningerFacade()->listAnvendtePgrene(svin);
    ASSERT_NE(tilknyttede, nullptr);
    ASSERT_EQ(tilknyttede->Count(), 2);
    // Reads the list afresh on each call and sorts the numbers, so the comparisons do not depend
    // on the order in which branches were attached.
    const auto pgrene = [tilknyttede] {
        QList<int> numre;
        for (int i = 0; i < tilknyttede->Count(); ++i)
            numre.append(static_cast<TDriftsgrenAnvendtPgrenStateCO *>(tilknyttede->Items(i))->pgren());
        std::sort(numre.begin(), numre.end());
        return numre;
    };
    // The same steps as NyLinie, but on an existing branch, whose tick is changed and committed as
    // a row.
    const auto saetAnvendt = [](TfrmProduktionsgrene *Ramme, int Nummer, bool Anvendt) {
        if (!GaaTil(Ramme, Nummer))
            return false;
        Ramme->esProdGrene->Start();
        Ramme->AktuelLinie()->SetanvendtKode(Anvendt);
        Ramme->esProdGrene->Stop();
        Ramme->grProduktionsgrene->SetRowModified();
        return Ramme->grProduktionsgrene->UpdateCurrentRow();
    };
    bool vist = false;
    // Vaelg cannot be used here, since attach mode is opened through TilknytProduktionsgrene;
    // waiting, running and closing are therefore done in the same way by hand.
    VedDialog<TfrmProdgrene>(qApp, [&](TfrmProdgrene *Dialog) {
        vist = true;
        Koer([&] {
            TfrmProduktionsgrene *ramme = Dialog->frameProdgrene;
            ASSERT_TRUE(Vent([ramme] {
                return !ramme->Hentning()->henter() && ramme->grProduktionsgrene->GetObjectList()->Count() > 0;
            }));
            EXPECT_EQ(Dialog->windowTitle(),
                QStringLiteral("Produktionsgrene - Tilknyt produktionsgrene til standard ejendom [Svineproduktion]"));
            EXPECT_TRUE(ramme->rbLand->isChecked());
            EXPECT_FALSE(Dialog->btnOverfoer->isEnabled());
            ramme->OpdaterKontroller();
            EXPECT_FALSE(ramme->rbKreds->isEnabled());
            EXPECT_FALSE(ramme->mniOpretPgren->isEnabled());
            ASSERT_NE(Linie(ramme, 20), nullptr);
            EXPECT_TRUE(Linie(ramme, 20)->anvendtKode()) << "the attached branches are ticked";
            EXPECT_FALSE(Linie(ramme, 11)->anvendtKode());
            EXPECT_TRUE(saetAnvendt(ramme, 11, true));
            // Starting from 20 and 21, ticking 11 gives 11, 20, 21; removing the tick at 20 then
            // leaves 11 and 21. The caller's list follows each committed row, before the dialog is
            // closed.
            EXPECT_EQ(pgrene(), QList<int>({11, 20, 21}));
            EXPECT_TRUE(saetAnvendt(ramme, 20, false));
            EXPECT_EQ(pgrene(), QList<int>({11, 21}));
            Dialog->btnLuk->click();
        });
        if (Dialog->isVisible())
            Dialog->done(Q27ModalResult::mrCancel);
    });
    TfrmProdgrene::TilknytProduktionsgrene(svin, tilknyttede);
    EXPECT_TRUE(vist);
    const std::string svinets = "SELECT count(*) FROM driftsgren_pgren WHERE driftsgren_id = "
                                "(SELECT id FROM driftsgren WHERE kontoplan_nr = 1 AND loebenr = 2)";
    // The two counts belong together: two links in all, and two among 11 and 21, so 20 is gone and
    // no other branch was attached.
    EXPECT_EQ(Count(svinets), 2);
    EXPECT_EQ(Count(svinets + " AND pgren IN (11, 21)"), 2);
    FreeAndNilObjectList(tilknyttede);
    // svin points into this list, so it may be freed only when the dialog no longer needs the
    // standard property.
    FreeAndNilObjectList(driftsgrene);
}

// How the answer of a new branch's save at a level goes.
class FProdGreneGemTest : public TTabtGemTest<DimensionDialogTest>
{
protected:
    // The saves of the level's branches the server has carried out.
    int Gemte() const
    {
        // The property level and the district level save through different server methods, so the
        // one counted follows the test's parameter.
        return int(FServer->Log().count(GetParam().Niveau == 'E' ? QStringLiteral("saveEjendomsProduktionsgren")
                                                                 : QStringLiteral("saveKredsProduktionsgren")));
    }
};

// Whatever became of the answer, the grid shows the branch as stored, with the initials and day of its change,
// the row is left and "L&uk" closes: the branch is stored once, and nothing was sent by itself.
TEST_P(FProdGreneGemTest, ANewBranchIsShownAsStoredTheRowIsLeftAndTheDialogCloses)
{
    const QChar niveau = QLatin1Char(GetParam().Niveau);
    // Set in the handler and checked after the picker has returned, so it also fails if the
    // handler never ran to its end.
    bool lukket = false;
    I<TfrmProdgrene>([&](TfrmProdgrene *D) {
        TfrmProduktionsgrene *f = D->frameProdgrene;
        TQ27Grid *g = f->grProduktionsgrene;
        ASSERT_TRUE(VentPaa([f, g] { return !f->Hentning()->henter() && g->GetObjectList()->Count() > 1; }));
        QApplication::setActiveWindow(D);
        f->OpdaterKontroller();
        f->mniOpretPgren->trigger();
        // The reverse of the usual sum: the current grid row less the fixed rows gives the list
        // index that Skriv expects.
        const int linie = g->Row() - g->FixedRows();
        Skriv(g, Kolonne(g, QStringLiteral("produktionsGrensNummer")), linie, QStringLiteral("77"));
        Skriv(g, Kolonne(g, QStringLiteral("produktionsGrensTekst")), linie, QStringLiteral("Testgren"));
        // Moving up leaves the new row, which commits it and sends the save whose answer may be
        // lost.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        const int af = Kolonne(g, QStringLiteral("ajourfoertInitialer"));
        // Looks for the row by branch number each time, because the line may have moved or been
        // replaced once the stored branch is read. -1 means that it is not in the list at the
        // moment.
        const auto raekke = [g] {
            for (int i = 0; i < g->GetObjectList()->Count(); ++i)
                if (static_cast<TProduktionsgrenStateCO *>(Linie(g, i))->produktionsGrensNummer() == 77)
                    return g->FixedRows() + i;
            return -1;
        };
        // The initials are never typed by the test, so "DEMO" in the cell shows that the line now
        // holds what the server stored. The test for -1 comes first, so Cells is not asked for a
        // row that does not exist.
        ASSERT_TRUE(VentPaa([&] { return raekke() >= 0 && g->Cells(af, raekke()) == u"DEMO"; }))
            << PanelTekst(f->errPanel).toStdString();
        const auto *gren = static_cast<const TProduktionsgrenStateCO *>(g->ObjectOfRow(raekke()));
        // The line has to have a stored identity, not only the right texts; otherwise a later
        // commit would treat it as new.
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(gren));
        EXPECT_EQ(gren->ajourfoertDato()->AsInteger(), Kalender::IDag().toString(u"yyyyMMdd").toInt());
        EXPECT_EQ(g->Cells(Kolonne(g, QStringLiteral("produktionsGrensTekst")), raekke()), QStringLiteral("Testgren"));
        EXPECT_FALSE(f->errPanel->HarFejl()) << PanelTekst(f->errPanel).toStdString();
        EXPECT_EQ(Gemte(), 1) << "sent once, not again by itself";

        const int foer = g->Row();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // A row still holding an unsaved change or an error could keep the cursor, so being able
        // to leave it shows that the line is settled.
        EXPECT_TRUE(VentPaa([&] { return g->Row() != foer; })) << "the row is left";
        QTest::mouseClick(D->btnLuk, Qt::LeftButton);
        lukket = VentPaa([&] { return !D->isVisible(); });
        EXPECT_FALSE(f->errPanel->HarFejl()) << PanelTekst(f->errPanel).toStdString();
        // Counted again after leaving the row and closing, the two moments when an unsettled line
        // would be sent once more.
        EXPECT_EQ(Gemte(), 1) << "nothing sent again";
    });
    bool aendret = false;
    TModulDialoger::VaelgProduktionsgren(QStringLiteral("0"), niveau, true, aendret);
    FVenter.reset();
    EXPECT_TRUE(lukket) << "L&uk closes";
    // Counting exactly one row catches both a lost and a doubled save. The property's branch is
    // stored under 5001, the district's under -1.
    EXPECT_EQ(Count(QStringLiteral("SELECT count(*) FROM produktionsgren WHERE kreds_nr = 4 AND system_nummer = %1 "
                                   "AND nummer = 77 AND tekst = 'Testgren'")
                        .arg(niveau == u'E' ? 5001 : -1)
                        .toStdString()),
        1);
}

INSTANTIATE_TEST_SUITE_P(Svar, FProdGreneGemTest,
    testing::Values(TGemTilfaelde{"answered", 'E', nullptr, nullptr, false},
        TGemTilfaelde{"lost", 'E', "--drop-answers", "saveEjendomsProduktionsgren:1", false},
        TGemTilfaelde{"standinEnded", 'E', "--end-after-store", "saveEjendomsProduktionsgren", true},
        TGemTilfaelde{"districtLost", 'K', "--drop-answers", "saveKredsProduktionsgren:1", false}),
    FProdGreneGemTest::Navngiv);

} // namespace FProdGreneTest
} // namespace StandinTest
