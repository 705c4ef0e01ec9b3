// "Standardkolonne" against the stand-in: the national administrators add a standard column with the
// keyboard and it is stored; "&OK" closes without a choice; a consultant's client edits nothing.

#include <memory>

#include <QAction>
#include <QPushButton>

#include "common/VedDialog.h"
#include "controls/Q27Colors.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FAnalyseFordelingTest {

// Drives the standard column dialog with simulated keys and clicks, once for a user who may edit
// and once for one who may not. The first test opens it through VaelgStandardkolonne and works in
// it from a callback, the second shows an instance of its own. LogInd comes first in both, as what
// can be edited depends on the user.
class AnalyseFordelingTest : public AnalyseDialogTest
{ };

TEST_F(AnalyseFordelingTest, TheNationalAdministratorsAddAStandardColumnAndOkChoosesNothing)
{
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    QObject vent;
    bool aabnet = false;
    // Registered before VaelgStandardkolonne is called, since the dialog is open only during that
    // call; the click on pbOk ends it.
    VedDialog<TfrmAnalyseFordeling>(&vent, [&aabnet](TfrmAnalyseFordeling *Dialog) {
        aabnet = true;
        QApplication::setActiveWindow(Dialog);
        TQ27Grid *grid = Dialog->grAnalyseFordeling;
        EXPECT_FALSE(Dialog->pbOverfoer->isEnabled());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        Skriv(grid, 0, 0, QStringLiteral("6500"));
        Skriv(grid, 1, 0, QStringLiteral("Kvæg pr. ha"));
        Skriv(grid, 2, 0, QStringLiteral("9997"));
        Gem(grid);
        EXPECT_EQ(PanelKode(Dialog->fmErrorPanel), 0);
        QTest::mouseClick(Dialog->pbOk, Qt::LeftButton);
    });
    TAnalyseFordelingStateCO *valgt = nullptr;
    EXPECT_FALSE(TfrmAnalyseFordeling::VaelgStandardkolonne(11, false, valgt));
    EXPECT_TRUE(aabnet);
    EXPECT_EQ(valgt, nullptr);
    // The 6500 from column 0 is stored as fordeling_ident and the 9997 from column 2 as enhedsType
    // in the JSON; a row that lost either counts 0.
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_fordeling WHERE opdeling = 'P' AND fordeling_ident = 6500 AND "
                    "json_extract(medlemmer, '$.enhedsType') = 9997"),
        1);
}

TEST_F(AnalyseFordelingTest, AConsultantsClientEditsNothing)
{
    LogInd(QStringLiteral("DEMO"), 10);
    TfrmAnalyseFordeling dialog(nullptr, 30, true);
    Vis(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Standardkolonne - Fordel via Steder"));
    // Fatal, because the loop below reads row 0.
    ASSERT_EQ(dialog.grAnalyseFordeling->GetObjectList()->Count(), 1);
    EXPECT_FALSE(dialog.mniNyFordeling->isEnabled());
    for (const int kolonne : {0, 1, 2})
        EXPECT_EQ(Baggrund(dialog.grAnalyseFordeling, kolonne, 0), kIkkeRedigerbar) << kolonne;
}

} // namespace FAnalyseFordelingTest
} // namespace StandinTest
