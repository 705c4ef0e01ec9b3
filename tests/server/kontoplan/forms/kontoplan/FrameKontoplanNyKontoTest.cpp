// A new account in the chart-of-accounts frame against the stand-in on Østergård (10001) as DEMO: its
// number field is empty, in the grid and in the editor, and takes the number as typed.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27RadioButton.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "server/kontoplan/forms/kontoplan/KontoplanFrameFixture.h"

namespace StandinTest {
namespace FrameKontoplanNyKontoTest {

using FrameKontoplanNyKontoTest = KontoplanVaertTest;

TEST_F(FrameKontoplanNyKontoTest, ANewAccountShowsAnEmptyNumberReadyToType)
{
    FFrame->Initialiser();
    ASSERT_TRUE(VentPaaLoad());
    TQ27Grid *grid = FFrame->grKonti;
    QTest::mouseClick(FFrame->rbKreds, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    QApplication::setActiveWindow(FVindue.get());
    grid->setFocus();
    grid->GotoCell(-1, grid->FixedRows());
    FFrame->OpdaterKontroller();
    ASSERT_TRUE(FFrame->mniNyKonto->isEnabled());
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    auto *ny = dynamic_cast<TKontoStateCO *>(grid->ObjectOfRow(grid->Row()));
    ASSERT_NE(ny, nullptr);
    ASSERT_FALSE(ny->Stored());
    const int kolonne = grid->KolonneIndeks(QStringLiteral("kontonummer"));
    ASSERT_GE(kolonne, 0);
    EXPECT_EQ(grid->Cells(kolonne, grid->Row()), QString()) << "the grid shows no number";

    grid->GaaTilKolonne(QStringLiteral("kontonummer"));
    QApplication::processEvents();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QString()) << "the editor holds no number";
    QTest::keyClicks(editor, QStringLiteral("311500"));
    EXPECT_EQ(editor->text(), QStringLiteral("311500"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ny->kontonummer()->AsInteger(), 311500);
}

} // namespace FrameKontoplanNyKontoTest
} // namespace StandinTest
