// "Dataoverførsel grupper" against the stand-in: without the right to edit nothing can be typed or added;
// a national administrator's new group is saved when its row is left and opens the transfer plan on it,
// unless the dialog was opened from the plan, and one on a stored group's numbers is refused; "Overfør" hands back
// the current group.

#include <memory>

#include <QApplication>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGruppeTilKonto.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGrupper.h"
#include "modules/main/Q27CorbaObject.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FDataoverforselGrupperTest {

// Given for all four parts of the filter in Aabn, which then limits nothing: both stored groups
// are listed.
constexpr int kNull = TQ27CorbaObject::NullInt;
// The background of a cell that is closed for typing.
const QColor kGraa(0xEA, 0xEA, 0xEA);

// Runs as the national administrator. The dialog is opened either on its own or with the transfer
// plan as its owner, and that decides whether a saved group opens the plan.
class GrupperTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The dialog must be gone before the base class takes down what it set up. Tests that give
        // it a local owner have already emptied FForm by then, and a second reset does nothing.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // The base class logs in with what this returns. The user name comes back in ajour_ini on the
    // rows the tests save.
    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
    }

    // Ejer is the screen that owns the dialog, or null. Forbered comes before show(), so the
    // filter and the right to edit are in place when the dialog appears.
    void Aabn(bool MaaRedigere, QWidget *Ejer = nullptr)
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmDataoverforselGrupper>(Ejer));
        TfrmDataoverforselGrupper::TFilter filter;
        filter.Hovedgruppe = kNull;
        filter.Undergruppe = kNull;
        filter.KontoGrund = kNull;
        filter.KontoSpec = kNull;
        FForm->Forbered(filter, MaaRedigere, true);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
    }

    // Counts the rows in the list and not in the database, so a new group that is not yet saved is
    // included.
    int Antal() const { return FForm->gGrupper->GetObjectList()->Count(); }

    // A new group typed as the keyboard types it: Ctrl+Y, then the numbers and the text.
    void SkrivNyGruppe(const QString &Hoved, const QString &Under, const QString &Tekst)
    {
        // Ctrl+Y goes to the grid, the rest to the widget with the focus, since the focus moves as
        // cells are opened and left. The last Tab ends the text; the tests then store the row with
        // UpdateCurrentRow.
        TQ27Grid *grid = FForm->gGrupper;
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        for (const QString &v : {Hoved, Under, Tekst}) {
            QTest::keyClicks(QApplication::focusWidget(), v);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    std::unique_ptr<TfrmDataoverforselGrupper> FForm;
};

TEST_F(GrupperTest, WithoutTheRightToEditNothingIsTypedOrAdded)
{
    Aabn(false);
    ASSERT_EQ(Antal(), 2);
    FForm->gGrupper->setFocus();
    QTest::keyClick(FForm->gGrupper, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Antal(), 2);
    TQ27Grid *grid = FForm->gGrupper;
    // The colours are asked for in the first data row, and all seven columns must be grey.
    for (int kolonne = 0; kolonne < 7; ++kolonne) {
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        grid->CellColors(kolonne, grid->FixedRows(), grid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        EXPECT_EQ(baggrund, kGraa) << kolonne;
    }
    // Called directly, without a button or key in between, so the refusal must lie in Slet itself.
    // The two stored groups are still there afterwards.
    FForm->Slet();
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe"), 2);
}

TEST_F(GrupperTest, ANewGroupIsSavedAndOpensTheTransferPlanOnIt)
{
    Aabn(true);
    int planH = 0;
    int planU = 0;
    bool planVist = false;
    // Queued before the typing, because the plan is modal and the lines below cannot run while it
    // is open. The callback runs inside an event loop, waits for the plan and closes it.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(VentPaa(
            [] { return qobject_cast<TfrmDataoverforselGruppeTilKonto *>(QApplication::activeModalWidget()); }, 10000));
        auto *plan = qobject_cast<TfrmDataoverforselGruppeTilKonto *>(QApplication::activeModalWidget());
        planVist = true;
        // The numbers are copied out while the plan is still open; reject() then ends its modal
        // loop.
        planH = plan->neHovedGruppe->FilteredText().toInt();
        planU = plan->neUnderGruppe->FilteredText().toInt();
        plan->reject();
    });
    SkrivNyGruppe(QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("Bindegarn"));
    ASSERT_TRUE(FForm->gGrupper->UpdateCurrentRow()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 13 AND undergruppe = 1 AND hu_tekst = "
                    "'Bindegarn' AND ajour_ini = 'LANDSADM'"),
        1);
    // The plan need not have been shown when UpdateCurrentRow returns, so the test waits for the
    // callback to have seen it.
    ASSERT_TRUE(VentPaa([&] { return planVist; }, 10000));
    EXPECT_EQ(planH, 13);
    EXPECT_EQ(planU, 1);
}

TEST_F(GrupperTest, FromTheTransferPlanANewGroupOpensNothingMore)
{
    // The plan is never shown here. It only has to exist as the dialog's owner, which is what
    // keeps a saved group from opening another one.
    TfrmDataoverforselGruppeTilKonto *plan = TfrmQ27Dialog::Create<TfrmDataoverforselGruppeTilKonto>(nullptr);
    // This local is destroyed when the test body ends, which is before TearDown. The dialog is
    // owned both by the plan and by FForm, so FForm has to be emptied first, or the dialog would
    // be deleted twice.
    const std::unique_ptr<TfrmDataoverforselGruppeTilKonto> ejer(plan);
    Aabn(true, plan);
    SkrivNyGruppe(QStringLiteral("13"), QStringLiteral("2"), QStringLiteral("Plastfolie"));
    ASSERT_TRUE(FForm->gGrupper->UpdateCurrentRow()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 13 AND undergruppe = 2"), 1);
    // The dialog itself was opened with show() and is not modal, so any modal widget here would be
    // a screen opened by the save.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The dialog goes before the screen that owns it.
    FForm.reset();
}

// "Ny gruppe" while a new group's text is still being typed saves the row with that text first.
TEST_F(GrupperTest, ANewGroupSavesTheRowBeingTypedFirst)
{
    TfrmDataoverforselGruppeTilKonto *plan = TfrmQ27Dialog::Create<TfrmDataoverforselGruppeTilKonto>(nullptr);
    const std::unique_ptr<TfrmDataoverforselGruppeTilKonto> ejer(plan);
    Aabn(true, plan);
    TQ27Grid *grid = FForm->gGrupper;
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    for (const QString &v : {QStringLiteral("13"), QStringLiteral("3")}) {
        QTest::keyClicks(QApplication::focusWidget(), v);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // No Tab follows, so the text is still in the cell's editor when NyGruppe is called.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Net"));
    FForm->NyGruppe();
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(
        Count("SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 13 AND undergruppe = 3 AND hu_tekst = 'Net'"), 1)
        << "the text being typed was not saved";
    // Two stored groups from the start, the saved 13/3 and the empty new row make four.
    EXPECT_EQ(Antal(), 4) << "the saved group and the next new one";
    FForm.reset();
}

// A new group typed with the numbers of a stored one is refused with the server's word when its row is left: the
// stored group keeps its text, the refused row what was typed, and the list shows each stored group once.
TEST_F(GrupperTest, ANewGroupOnAStoredGroupsNumbersIsRefusedAndTheStoredOneShownOnce)
{
    TfrmDataoverforselGruppeTilKonto *plan = TfrmQ27Dialog::Create<TfrmDataoverforselGruppeTilKonto>(nullptr);
    // Declared before the scope guard below. C++ destroys locals in reverse order, so the guard
    // empties FForm first and the plan goes afterwards.
    const std::unique_ptr<TfrmDataoverforselGruppeTilKonto> ejer(plan);
    // The dialog goes before the screen that owns it, however the test ends.
    const auto luk = qScopeGuard([this] { FForm.reset(); });
    Aabn(true, plan);
    TQ27Grid *grid = FForm->gGrupper;
    // Differs from SkrivNyGruppe in its end: the Up key leaves the row straight from the text
    // cell, so the save comes from moving the cursor and not from a call.
    const auto skriv = [grid](const QString &Tekst) {
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("13"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    };
    const std::string trettenEt = "SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 13 AND undergruppe = 1";
    skriv(QStringLiteral("Ra"));
    ASSERT_FALSE(FForm->fmErrorPanel->HarFejl()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    // An ASSERT, since the second attempt proves nothing unless 13/1 is stored.
    ASSERT_EQ(Count(trettenEt + " AND hu_tekst = 'Ra'"), 1);

    skriv(QStringLiteral("Rb"));
    const TfmErrorPanel *panel = FForm->fmErrorPanel;
    // LinjeTekst is read only when there is an error. Without one an empty text is compared, and
    // the test fails with a readable message.
    EXPECT_EQ(panel->HarFejl() ? panel->LinjeTekst(0) : QString(), QStringLiteral("Varegruppen findes allerede."));
    EXPECT_EQ(Count(trettenEt), 1);
    EXPECT_EQ(Count(trettenEt + " AND hu_tekst = 'Ra'"), 1);
    // Row() counts the fixed rows too, so they are subtracted to get the position in the list. The
    // cursor must still be on the refused row.
    auto *aktuel = static_cast<TGruppeStateCO *>(grid->GetObjectList()->Objects(grid->Row() - grid->FixedRows()));
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(aktuel));
    EXPECT_EQ(aktuel->huTekst(), QStringLiteral("Rb")) << "the refused row keeps what was typed";
    // Counts how often each stored group is listed, by its ID; rows with a new ID are left out.
    // QMap keeps its keys sorted, so the comparison below does not depend on the order in the
    // grid.
    QMap<QString, int> gemte;
    for (int i = 0; i < Antal(); ++i) {
        const auto *g = static_cast<TGruppeStateCO *>(grid->GetObjectList()->Objects(i));
        if (!TKOVCorbaObject::IsNewID(g))
            ++gemte[g->ObjectID()];
    }
    EXPECT_EQ(
        gemte.keys(), (QStringList{QStringLiteral("G-12-3"), QStringLiteral("G-12-4"), QStringLiteral("G-13-1")}));
    for (auto it = gemte.cbegin(); it != gemte.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    // Gives up the refused row, so that no unsaved change is left when the guard closes the
    // dialog.
    FForm->Fortryd();
}

TEST_F(GrupperTest, ADeletedGroupLeavesTheListAndAnUnsavedOneIsUndone)
{
    Aabn(true);
    ASSERT_EQ(Antal(), 2);
    TQ27Grid *grid = FForm->gGrupper;
    // The second data row, which is 12/4 with the ID G-12-4.
    grid->GotoCell(0, grid->FixedRows() + 1);
    FForm->Slet();
    EXPECT_FALSE(FForm->fmErrorPanel->HarFejl()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Antal(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe WHERE id = 'G-12-4'"), 0);

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    // One stored group is left, and the unsaved row makes two.
    ASSERT_EQ(Antal(), 2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("14"));
    // Only the main group has been typed and nothing is stored, so undoing removes the whole row
    // and leaves the table as it was.
    FForm->Fortryd();
    EXPECT_EQ(Antal(), 1) << "the new group goes";
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe"), 1);
}

// The dialog is opened without the right to edit, which must not hinder the transfer.
TEST_F(GrupperTest, TransferHandsBackTheCurrentGroup)
{
    Aabn(false);
    ASSERT_EQ(Antal(), 2);
    TQ27Grid *grid = FForm->gGrupper;
    grid->GotoCell(0, grid->FixedRows() + 1);
    // Fetched before the click, so that the comparison below is by identity: AktuelGruppe must
    // give the very object in the list, also after the dialog has closed.
    auto *gruppe = static_cast<TGruppeStateCO *>(grid->GetObjectList()->Objects(1));
    FForm->btnOverfoer->click();
    EXPECT_EQ(FForm->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(FForm->AktuelGruppe(), gruppe);
    EXPECT_EQ(gruppe->undergruppe(), 4);
}

} // namespace FDataoverforselGrupperTest
} // namespace StandinTest
