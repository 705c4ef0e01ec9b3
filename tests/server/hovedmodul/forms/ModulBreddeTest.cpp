// The widest module windows of the national administrator LANDSADM, opened from the main menu on the
// 1280 x 800 screen: each fits the main window's work area, and its grid, buttons and column titles lie
// inside it.

#include <QAction>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "modules/main/forms/FMainForm.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace ModulBreddeTest {

// Opens three modules one after another in a single session and measures each against the viewport
// of the main window's MDI area. Positions are mapped into that viewport's coordinates, so one
// rectangle serves for buttons and grids alike. Column widths are summed apart, since a grid can
// lie inside the area and still need scrolling.
class ModulBreddeTest : public KasseModulTest
{ };

TEST_F(ModulBreddeTest, TheWideModulesShowWholeInTheWorkArea)
{
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        const char *Punkt;
        const char *Klasse;
    } cases[] = {
        {"mniFejltekster", "TfrmFejltekster"},
        {"mniHjaelpSammenhaeng", "TfrmHjaelpSammenhaeng"},
        {"mniFlytningKopiEjendom", "TfrmFlytningKopiEjendom"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Klasse);
        QAction *punkt = FHovedvindue->findChild<QAction *>(QLatin1String(c.Punkt));
        ASSERT_NE(punkt, nullptr);
        // Triggering a disabled action does nothing, so the wait comes first.
        ASSERT_TRUE(VentPaa([punkt] { return punkt->isEnabled(); }, 10000));
        punkt->trigger();
        QWidget *modul = nullptr;
        ASSERT_TRUE(VentPaa(
            [&] {
                modul = FHovedvindue->AktueltModul();
                // The class is checked because the module from the round before may still be
                // current.
                return modul && modul->inherits(c.Klasse) && modul->isVisible();
            },
            10000));
        Vent();
        const QWidget *flade = FHovedvindue->mdiArea->viewport();
        // Equal width alone would also hold for a module squeezed below the width its layout
        // needs.
        EXPECT_LE(modul->minimumSizeHint().width(), flade->width());
        EXPECT_EQ(modul->width(), flade->width());
        const QRect fladen = flade->rect();
        auto inde = [&](const QWidget *W) { return fladen.contains(QRect(W->mapTo(flade, QPoint(0, 0)), W->size())); };
        for (const QPushButton *knap : modul->findChildren<QPushButton *>()) {
            if (knap->isVisible()) {
                EXPECT_TRUE(inde(knap)) << knap->objectName().toStdString();
            }
        }
        const QList<TQ27Grid *> grids = modul->findChildren<TQ27Grid *>();
        // Without a grid the loop below would pass with nothing measured.
        ASSERT_FALSE(grids.isEmpty());
        for (const TQ27Grid *grid : grids) {
            EXPECT_TRUE(inde(grid)) << grid->objectName().toStdString();
            // Every column and its title whole, without scrolling.
            int kolonner = 0;
            for (int k = 0; k < grid->ColCount(); ++k)
                kolonner += grid->ColWidths(k) + grid->GridLineWidth();
            // The line after the last column may fall outside: three columns of 100 with lines of
            // 1 add up to 303 and fit a viewport of 302.
            EXPECT_LE(kolonner, grid->viewport()->width() + grid->GridLineWidth()) << grid->objectName().toStdString();
        }
    }
}

} // namespace ModulBreddeTest
} // namespace StandinTest
