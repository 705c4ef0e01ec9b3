// The data export's screens that store an interval, a filter or a template, each job answered and with its
// first answer lost.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"
#include "modules/udlaes/forms/FOpsaetningUdlaesData.h"
#include "modules/udlaes/forms/FUdlaesData.h"
#include "modules/udlaes/forms/FUdlaesInterval.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/udlaes/forms/UdlaesSkaermFixture.h"

namespace StandinTest {
namespace UdlaesOpretteSkaermeTabtSvarTest {

// Puts three export screens through the same pattern, a create that is saved and then a change to
// the same item that is saved again, so one run covers both the insert and the update. The jobs
// ignore Tabt: keys, clicks and waits are the same whether or not an answer is lost, which keeps
// the stored rows comparable. Each second edit starts only after the screen stops reporting
// unsaved changes, and each job ends with an empty error panel and a closed window. The jobs are
// public because the parameter table takes their addresses from outside the class.
class UdlaesOpretteSkaermeTabtSvarTest : public TOpretteSkaermeTabel<UdlaesSkaermTest, UdlaesOpretteSkaermeTabtSvarTest>
{
protected:
    // The panel's lines and the grid's.
    using TOpretteSkaermeTabel::Linier;
    using UdlaesSkaermTest::Linier;

    // The panel shows nothing.
    void UdenFejl(const TfmErrorPanel *Panel)
    {
        // The panel's own lines go into the message, which is only built when the check fails.
        EXPECT_FALSE(Panel->HarLinier()) << Navn() << ": " << Linier(Panel).join(u'\n').toStdString();
    }

    // Types Tekst into the cell of Egenskab on the current row and leaves the cell.
    static void SkrivCelle(TQ27Grid *Grid, const char *Egenskab, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->GaaTilKolonne(QLatin1String(Egenskab));
        // Col() is read after GaaTilKolonne has moved, so the editor fetched below belongs to
        // Egenskab and not to the column left before.
        Grid->FocusCell(Grid->Col(), Grid->Row(), true);
        QWidget *felt = Grid->Editor();
        // A fatal assertion only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the job as well.
        ASSERT_NE(felt, nullptr) << Egenskab << " is editable";
        // Selecting everything first makes the typed text replace the old value, so 789999 takes
        // the place of 799999 instead of being joined to it.
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        Grid->UpdateCurrentCell();
    }

public:
    // "Kontointervaller til Debet-Kredit udlæs", the result accounts: a new interval 700000 - 799999 (Ctrl+Y)
    // saved as its row is left; then its end changed to 789999 and left again. "&Luk" closes.
    void Interval([[maybe_unused]] bool Tabt)
    {
        auto dialog = std::make_unique<TfrmUdlaesInterval>();
        Vis(dialog.get());
        // The grid is tested before its list is asked for, since the poll may run while there is
        // no current grid.
        ASSERT_TRUE(VentPaa([&] { return dialog->AktuelGrid() && dialog->AktuelGrid()->GetObjectList(); }));
        TQ27Grid *grid = dialog->AktuelGrid();
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) > 0; }));
        // Counted before the insert, so the checks hold however many lines exist; a line stored
        // twice would give foer + 2 at the end.
        const int foer = Linier(grid);
        grid->GotoCell(0, grid->FixedRows());
        // NyLinie is called directly and not through its action, so this wait is what holds it
        // back until the command is enabled.
        ASSERT_TRUE(VentPaaLoekken([&] { return dialog->mniNyLinie->isEnabled(); }));
        dialog->NyLinie();
        ASSERT_EQ(Linier(grid), foer + 1);
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "fraInterval", QStringLiteral("700000")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "tilInterval", QStringLiteral("799999")));
        // Leaving the row moves the current row, so its number is kept for the return to the same
        // line.
        const int raekke = grid->Row();
        const auto forlad = [&] {
            // Goes towards a neighbour that exists: down from the first data row, otherwise up.
            // The job waited for at least one line before adding its own, so there is always a
            // second row to move to.
            QTest::keyClick(QApplication::focusWidget(), grid->Row() == grid->FixedRows() ? Qt::Key_Down : Qt::Key_Up);
            EXPECT_TRUE(VentPaa([&] { return !grid->IsRowModified(); })) << Navn();
        };
        forlad();
        grid->GotoCell(0, raekke);
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "tilInterval", QStringLiteral("789999")));
        forlad();
        EXPECT_EQ(Linier(grid), foer + 1) << Navn();
        UdenFejl(dialog->frameErrorPanel);
        QTest::mouseClick(dialog->btnLuk, Qt::LeftButton);
        Lukket(dialog.get());
    }

    // "Opsætning udlæs data": "N&y", the property's filter "Eget" and "&Gem"; then renamed "Eget filter" and
    // saved again. The window closes.
    void Filter([[maybe_unused]] bool Tabt)
    {
        auto form = std::make_unique<TfrmOpsaetningUdlaesData>();
        Vis(form.get());
        form->mniNy->trigger();
        ASSERT_NE(form->Filter(), nullptr);
        form->oedFilternavn->setFocus();
        QTest::keyClicks(form->oedFilternavn, QStringLiteral("Eget"));
        form->mniGem->trigger();
        ASSERT_TRUE(VentPaa([&] { return form->Filter() && !form->esFilter->HasChanges(); })) << Navn();
        form->oedFilternavn->setFocus();
        // Moves the cursor to the end without selecting, so " filter" is added to "Eget" and gives
        // "Eget filter".
        form->oedFilternavn->end(false);
        QTest::keyClicks(form->oedFilternavn, QStringLiteral(" filter"));
        form->mniGem->trigger();
        EXPECT_TRUE(VentPaa([&] { return form->Filter() && !form->esFilter->HasChanges(); })) << Navn();
        EXPECT_EQ(form->Filter()->filterNavn(), QStringLiteral("Eget filter")) << Navn();
        UdenFejl(form->fmErrorPanel);
        form->close();
        Lukket(form.get());
    }

    // "Udlæs data": "N&y", the template "Kassen alene" on the filter "Standard" (F4) and "&Gem"; then renamed
    // "Kassen alene 2" and saved again. The window closes.
    void Skabelon([[maybe_unused]] bool Tabt)
    {
        auto form = std::make_unique<TfrmUdlaesData>();
        Vis(form.get());
        ASSERT_TRUE(VentPaaLoekken([&] { return form->mniUdlaesPC->isEnabled(); }));
        form->mniNy->trigger();
        // The name is typed only once the new template's field has focus.
        ASSERT_TRUE(VentPaa([&] { return form->edUdlaesskabelon->hasFocus(); }));
        QTest::keyClicks(form->edUdlaesskabelon, QStringLiteral("Kassen alene"));
        // The answer to the list is arranged before F4 is pressed, because the key press is what
        // brings the list up.
        SvarListe<TfrmEksportfiltre>(form.get(), QStringLiteral("Standard"));
        form->edEksportfilternavn->setFocus();
        QTest::keyClick(form->edEksportfilternavn, Qt::Key_F4);
        ASSERT_TRUE(VentPaa([&] { return form->edEksportfilternavn->text() == u"Standard"; }));
        form->mniGem->trigger();
        ASSERT_TRUE(VentPaa([&] { return form->Skabelon() && !form->esMain->HasChanges(); })) << Navn();
        form->edUdlaesskabelon->setFocus();
        form->edUdlaesskabelon->end(false);
        QTest::keyClicks(form->edUdlaesskabelon, QStringLiteral(" 2"));
        form->mniGem->trigger();
        EXPECT_TRUE(VentPaa([&] { return !form->esMain->HasChanges(); })) << Navn();
        EXPECT_EQ(form->Skabelon()->skabelonNavn(), QStringLiteral("Kassen alene 2")) << Navn();
        UdenFejl(form->fmErrorPanel);
        form->close();
        Lukket(form.get());
    }
};

TEST_P(UdlaesOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<UdlaesOpretteSkaermeTabtSvarTest>;

// Each entry holds the run's name, the facade call concerned, the tables involved and the job. A
// template lists two tables, the others one. Another screen needs a job method and an entry here,
// while the test body stays as it is.
INSTANTIATE_TEST_SUITE_P(Skaerme, UdlaesOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Interval", "UdlaesDebetKreditFacade.saveUdlaesInterval", {"udlaes_interval"},
                          &UdlaesOpretteSkaermeTabtSvarTest::Interval},
        TSkaerm{"Eksportfilter", "UdlaesFacade.saveExportFilter", {"udlaes_filter"},
            &UdlaesOpretteSkaermeTabtSvarTest::Filter},
        TSkaerm{"Udlaesskabelon", "UdlaesFacade.saveUdlaesSkabelon", {"udlaes_skabelon", "udlaes_data"},
            &UdlaesOpretteSkaermeTabtSvarTest::Skabelon}),
    TSkaerm::Navngiv);

} // namespace UdlaesOpretteSkaermeTabtSvarTest
} // namespace StandinTest
