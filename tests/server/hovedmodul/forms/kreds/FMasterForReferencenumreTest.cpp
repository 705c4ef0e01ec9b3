// "Master for referencenumre" against the stand-in as the national administrator LANDSADM, on the demo
// masters 100 (a heading), 200 and 300: going to a number, a copy of a line, the server's objection to a
// minimum above the maximum, the locked cells of saved lines, a delete that marks the line, the sort items
// and the loading panel of a search, the picker opened at a start number, and the production-branch picker.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/hovedmodul/forms/kreds/FMasterForReferencenumre.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/frameProduktionsgrene.h"
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FMasterForReferencenumreTest {

// Each test gets its own dialog with the list already read. The helpers take and return zero-based
// list indexes, while the grid's own calls count rows from the top, so FixedRows() is added
// wherever a cell is addressed.
class FMasterForReferencenumreTest : public DimensionDialogTest
{
protected:
    void SetUp() override
    {
        RegisterSupplerendeoplysningerClasses();
        RegisterHovedmodulModule();
        DimensionDialogTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the login and the dialog would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
        FDialog = std::make_unique<TfrmMasterForReferencenumre>();
        FDialog->show();
        // A widget gets keyboard focus only in the active window, and Redigerbar relies on the
        // grid having focus.
        QApplication::setActiveWindow(FDialog.get());
        FGrid = FDialog->grMasterForReferencenumre;
        // An empty search text followed by Return reads the whole list. The tests use the list
        // straight afterwards without waiting, unlike a search started by mniFind.
        FDialog->edReferenceTekst->clear();
        QTest::keyClick(FDialog->edReferenceTekst, Qt::Key_Return);
    }

    void TearDown() override
    {
        // The dialog goes before the base fixture is taken down. Resetting is also fine when a
        // test has already released the dialog itself.
        FDialog.reset();
        DimensionDialogTest::TearDown();
    }

    // The cast is unchecked, so this fits only FGrid's list, and Index must lie from 0 to Count()
    // - 1.
    TMasterStateCO *Master(int Index) const { return static_cast<TMasterStateCO *>(Linie(FGrid, Index)); }

    // Returns the number the dialog ended on, not the one typed: "150" gives 200 on the demo
    // masters. Without a current line the result is -1.
    int GaaTil(const QString &Nummer)
    {
        FDialog->edReferenceNummer->setText(Nummer);
        QTest::keyClick(FDialog->edReferenceNummer, Qt::Key_Return);
        const auto *aktuel = FDialog->AktuelMaster();
        return aktuel ? aktuel->referenceNummer() : -1;
    }

    // Tells whether a cell is open by trying to enter it: a locked cell gives no editor. This
    // moves the grid's current cell, so a test that depends on the current line must select it
    // again. With one fixed row, index 2 would be grid row 3.
    bool Redigerbar(int Index, const char *Egenskab)
    {
        FGrid->setFocus();
        FGrid->FocusCell(Kolonne(FGrid, QString::fromLatin1(Egenskab)), FGrid->FixedRows() + Index, true);
        return FGrid->Editor() != nullptr;
    }

    // Finds the first line with the number, or gives -1. A new line has number 0 until one is
    // typed, so IndeksAf(0) finds it. An index holds only until the list is sorted or read again.
    int IndeksAf(int Nummer) const
    {
        for (int i = 0; i < FGrid->GetObjectList()->Count(); ++i)
            if (Master(i)->referenceNummer() == Nummer)
                return i;
        return -1;
    }

    // The numbers in list order, so that a whole sort can be compared in one go.
    QList<int> Numre() const
    {
        QList<int> numre;
        for (int i = 0; i < FGrid->GetObjectList()->Count(); ++i)
            numre.append(Master(i)->referenceNummer());
        return numre;
    }

    // Searches by object name and gives nullptr when no action has that name.
    QAction *PopupPunkt(const char *Navn) const
    {
        return FDialog->pmGrid->findChild<QAction *>(QString::fromLatin1(Navn));
    }

    std::unique_ptr<TfrmMasterForReferencenumre> FDialog;
    // Owned by FDialog and valid only as long as the dialog lives.
    TQ27Grid *FGrid = nullptr;
};

TEST_F(FMasterForReferencenumreTest, GoingToANumberSelectsItOrTheNextAboveOrTheHighest)
{
    ASSERT_GE(IndeksAf(300), 0);
    const struct
    {
        const char *Nummer;
        int Valgt;
    } cases[] = {{"200", 200}, {"150", 200}, {"400", 300}, {"", 100}};
    // The expected numbers hold only when the list has exactly these three masters: 150 goes up to
    // 200, 400 has nothing above it and falls back to 300, and an empty number lands on the first,
    // 100.
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Nummer);
        EXPECT_EQ(GaaTil(QString::fromLatin1(c.Nummer)), c.Valgt);
    }

    // Only the masters whose text holds the search text.
    FDialog->edReferenceTekst->setText(QStringLiteral("HEKTAR"));
    QTest::keyClick(FDialog->edReferenceTekst, Qt::Key_Return);
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 1);
    EXPECT_EQ(Master(0)->referenceNummer(), 300);
    // Going to a number searches the filtered list, where 300 is the only line left.
    EXPECT_EQ(GaaTil(QStringLiteral("400")), 300);
}

TEST_F(FMasterForReferencenumreTest, ACopyHasNumberZeroAndTheOtherValues)
{
    ASSERT_EQ(GaaTil(QStringLiteral("200")), 200);
    TMasterStateCO *kilde = FDialog->AktuelMaster();
    const int antal = int(FGrid->GetObjectList()->Count());
    FDialog->mniKopi->trigger();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), antal + 1);
    TMasterStateCO *kopi = FDialog->AktuelMaster();
    // A different object shows that the dialog has moved on to the copy, so the checks below do
    // not compare the source with itself.
    ASSERT_NE(kopi, kilde);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi));
    EXPECT_EQ(kopi->referenceNummer(), 0);
    EXPECT_EQ(kopi->referenceTekst(), kilde->referenceTekst());
    EXPECT_EQ(kopi->tekstType(), kilde->tekstType());
    EXPECT_EQ(kopi->minVaerdi(), 0);
    EXPECT_EQ(kopi->maxVaerdi(), 100);
    EXPECT_EQ(kopi->billedKodeLand(), QStringLiteral("LA"));
    EXPECT_TRUE(Redigerbar(IndeksAf(0), "referenceNummer")) << "a new line's number is typed";
    EXPECT_FALSE(Redigerbar(IndeksAf(0), "sletKode"));

    // The index is found before the typing starts; once the number is 250, IndeksAf(0) no longer
    // finds this line.
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("referenceNummer")), IndeksAf(0), QStringLiteral("250"));
    ASSERT_TRUE(FGrid->UpdateCurrentRow()) << PanelTekst(FDialog->fmErrorPanel).toStdString();
    // Asking for all the values in one condition shows that the copied ones reached the database
    // too, on exactly one row.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_master WHERE reference_nummer = 250 AND min_vaerdi = 0 "
                    "AND max_vaerdi = 100 AND tekst_type = 'V'"),
        1);
}

TEST_F(FMasterForReferencenumreTest, AMinimumAboveTheMaximumShowsTheServersObjection)
{
    const int linie = IndeksAf(300);
    ASSERT_GE(linie, 0);
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("minVaerdi")), linie, QStringLiteral("200000"));
    FGrid->UpdateCurrentRow();
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(1110064)) << PanelTekst(FDialog->fmErrorPanel).toStdString();
    // Count gives the value the query selects, here the stored minimum itself and not a number of
    // rows. It is still 0, so the 200000 was not saved.
    EXPECT_EQ(Count("SELECT min_vaerdi FROM suppl_master WHERE reference_nummer = 300"), 0);
}

TEST_F(FMasterForReferencenumreTest, SavedLinesLockTheirKindAndAHeadingItsLimits)
{
    const int overskrift = IndeksAf(100);
    const int fast = IndeksAf(300);
    ASSERT_GE(overskrift, 0);
    // minVaerdi stands in the table for both lines, closed for the heading and open for 300, which
    // shows that the lock follows the kind of line and not the column alone.
    const struct
    {
        int Linie;
        const char *Egenskab;
        bool Redigerbar;
    } cases[] = {
        {overskrift, "referenceTekst", true},
        {overskrift, "billedKodeLand", true},
        {overskrift, "minVaerdi", false},
        {overskrift, "laasIndberetningLand", false},
        {overskrift, "tekstType", false},
        {fast, "referenceNummer", false},
        {fast, "minVaerdi", true},
        {fast, "sletKode", false},
        {fast, "ajourfoertInitialer", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Egenskab);
        EXPECT_EQ(Redigerbar(c.Linie, c.Egenskab), c.Redigerbar);
    }
}

TEST_F(FMasterForReferencenumreTest, DeletingMarksTheLineForDeletion)
{
    ASSERT_EQ(GaaTil(QStringLiteral("100")), 100);
    FDialog->mniSlet->trigger();
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_master WHERE reference_nummer = 100 AND slet_kode = 'S'"), 1);
    // The line is looked up again by number, so the check does not depend on where it stands after
    // the delete. It is still in the list, only marked.
    EXPECT_EQ(Master(IndeksAf(100))->sletKode(), u'S');
    EXPECT_TRUE(Redigerbar(IndeksAf(100), "sletKode")) << "a marked line can be unmarked";

    // A master with national values stays as it was.
    ASSERT_EQ(GaaTil(QStringLiteral("300")), 300);
    FDialog->mniSlet->trigger();
    EXPECT_TRUE(FDialog->fmErrorPanel->HarFejlkode(1110061));
    // The one marked row is 100 from the first delete; the refused delete of 300 added none.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_master WHERE slet_kode = 'S'"), 1);
}

TEST_F(FMasterForReferencenumreTest, SortingTwiceByTheSameKeyTurnsTheOrder)
{
    const QList<int> stigende{100, 200, 300};
    const QList<int> faldende{300, 200, 100};
    ASSERT_NE(PopupPunkt("pmiSorterLand"), nullptr);
    // The steps build on each other and must keep this order. The menu and the popup share the
    // sort state: Land from the menu gives ascending, Land from the popup turns it. Changing from
    // ascending Land to Ejendom gives ascending again, so a new key starts afresh instead of
    // turning the order.
    const struct
    {
        QAction *Punkt;
        QList<int> Orden;
    } trin[] = {
        {FDialog->mniSorterLand, stigende},
        {PopupPunkt("pmiSorterLand"), faldende},
        {FDialog->mniSorterLand, stigende},
        {FDialog->mniSorterEjendom, stigende},
        {PopupPunkt("pmiSorterEjendom"), faldende},
        {FDialog->mniSorterNummer, stigende},
        {PopupPunkt("pmiSorterNumre"), faldende},
    };
    for (const auto &t : trin) {
        SCOPED_TRACE(t.Punkt->objectName().toStdString());
        t.Punkt->trigger();
        EXPECT_EQ(Numre(), t.Orden);
    }

    // Unsaved changes keep the order.
    FDialog->mniNyt->trigger();
    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("referenceTekst")), IndeksAf(0), QStringLiteral("Ny"));
    // Taken after the new line is added, so that it is part of the comparison. The last step left
    // the numbers descending, so a sort that did run would show as a changed order.
    const QList<int> foer = Numre();
    FDialog->mniSorterNummer->trigger();
    EXPECT_EQ(Numre(), foer);
}

TEST_F(FMasterForReferencenumreTest, TheSearchItemShowsTheLoadingPanelUntilTheListIsRead)
{
    EXPECT_FALSE(FDialog->panIndlaeser->isVisible());
    FDialog->edReferenceTekst->setText(QStringLiteral("HEKTAR"));
    FDialog->mniFind->trigger();
    // Checked before control returns to the event loop, while the read is still under way.
    EXPECT_TRUE(FDialog->panIndlaeser->isVisible());
    ASSERT_TRUE(VentPaa([this] { return !FDialog->panIndlaeser->isVisible(); }, 5000));
    EXPECT_EQ(Numre(), QList<int>{300});

    FDialog->mniOphaevFind->trigger();
    EXPECT_TRUE(FDialog->edReferenceTekst->text().isEmpty());
    // Clearing the search starts a new read, so the count must wait for the panel to go away
    // again.
    ASSERT_TRUE(VentPaa([this] { return !FDialog->panIndlaeser->isVisible(); }, 5000));
    EXPECT_EQ(Numre().size(), 3);
}

TEST_F(FMasterForReferencenumreTest, ThePickerStartsAtTheNextNumberAndTransfersTheChosenLine)
{
    // The picker creates its own dialog, so the fixture's is released first. FGrid must not be
    // used in the rest of this test.
    FDialog.reset();
    // 150 opens on 200 and 400 on 300, and the transfer button returns that number. With an empty
    // start and no transfer allowed the button is disabled, and closing gives -1.
    const struct
    {
        const char *Start;
        bool Overfoer;
        int Valgt;
    } cases[] = {{"150", true, 200}, {"400", true, 300}, {"", false, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Start);
        int aktuel = -1;
        // Seen as the picker shows: it may have read its list by the time it takes the user's input.
        bool indlaeserVist = false;
        // VaelgReferencenummer does not return until the picker is closed, so the panel has to be
        // observed from inside its event loop. The timer looks every millisecond and stops at the
        // first sight of the picker.
        QTimer syn;
        QObject::connect(&syn, &QTimer::timeout, [&syn, &indlaeserVist] {
            if (auto *d = qobject_cast<TfrmMasterForReferencenumre *>(QApplication::activeModalWidget())) {
                indlaeserVist = d->panIndlaeser->isVisible();
                syn.stop();
            }
        });
        syn.start(1);
        // Must be set up before the picker is opened, since the call below waits for the dialog
        // this handler closes.
        I<TfrmMasterForReferencenumre>([&](TfrmMasterForReferencenumre *D) {
            EXPECT_TRUE(indlaeserVist) << "the list is read behind the loading panel";
            ASSERT_TRUE(VentPaa([D] { return !D->panIndlaeser->isVisible(); }, 5000));
            EXPECT_EQ(D->grMasterForReferencenumre->GetObjectList()->Count(), 3);
            aktuel = D->AktuelMaster() ? D->AktuelMaster()->referenceNummer() : -1;
            EXPECT_EQ(D->pbOverfoer->isEnabled(), c.Overfoer);
            if (c.Overfoer)
                QTest::mouseClick(D->pbOverfoer, Qt::LeftButton);
            else
                QTest::mouseClick(D->pbLuk, Qt::LeftButton);
        });
        EXPECT_EQ(TfrmMasterForReferencenumre::VaelgReferencenummer(QString::fromLatin1(c.Start), c.Overfoer), c.Valgt);
        FVenter.reset();
        if (c.Overfoer) {
            EXPECT_EQ(aktuel, c.Valgt);
        }
    }
}

TEST_F(FMasterForReferencenumreTest, F4InAProductionBranchCellPutsThePickedBranchIntoTheLine)
{
    const int linie = IndeksAf(200);
    ASSERT_GE(linie, 0);
    int valgt = -1;
    I<TfrmProdgrene>([&valgt](TfrmProdgrene *D) {
        TfrmProduktionsgrene *ramme = D->frameProdgrene;
        TQ27Grid *g = ramme->grProduktionsgrene;
        // Both conditions are needed: an empty list may only mean that the fetch has not delivered
        // yet.
        ASSERT_TRUE(
            VentPaa([ramme, g] { return !ramme->Hentning()->henter() && g->GetObjectList()->Count() > 0; }, 5000));
        // Takes the first branch with a positive number; setting valgt ends the loop.
        for (int i = 0; i < g->GetObjectList()->Count() && valgt < 0; ++i) {
            const int nummer = static_cast<TProduktionsgrenStateCO *>(Linie(g, i))->produktionsGrensNummer();
            if (nummer > 0) {
                valgt = nummer;
                g->setFocus();
                g->GotoCell(g->Col(), g->FixedRows() + i);
            }
        }
        ASSERT_GT(valgt, 0) << "the demo has national branches";
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
    });
    const int kolonne = Kolonne(FGrid, QStringLiteral("kodProdLandbrug"));
    FGrid->setFocus();
    // F4 is sent to the cell's editor, so the cell must be opened for editing first.
    FGrid->FocusCell(kolonne, FGrid->FixedRows() + linie, true);
    ASSERT_NE(FGrid->Editor(), nullptr);
    QTest::keyClick(FGrid->Editor(), Qt::Key_F4);
    FVenter.reset();
    ASSERT_GT(valgt, 0);
    // The picked number is in the line before anything is saved; UpdateCurrentRow below then
    // writes it to the database.
    EXPECT_EQ(Master(linie)->kodProdLandbrug(), valgt);
    // Focus comes back to the cell the picker was opened from.
    EXPECT_EQ(FGrid->Col(), kolonne);
    ASSERT_TRUE(FGrid->UpdateCurrentRow()) << PanelTekst(FDialog->fmErrorPanel).toStdString();
    EXPECT_EQ(Count("SELECT prod_landbrug FROM suppl_master WHERE reference_nummer = 200"), valgt);
}

} // namespace FMasterForReferencenumreTest
} // namespace StandinTest
