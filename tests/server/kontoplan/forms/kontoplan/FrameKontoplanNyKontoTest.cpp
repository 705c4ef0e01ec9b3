// A new account in the chart-of-accounts frame against the stand-in on Østergård (10001) as DEMO: its
// number field is empty, in the grid and in the editor, and takes the number as typed; one whose save lost its
// answer is shown as stored, and its next save changes it.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/TabtGemFixture.h"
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

// How the answer of the new account's save goes.
class FrameKontoplanNyKontoGemTest : public TTabtGemTest<KontoplanVaertTest>
{
protected:
    int Gemte() const { return Kaldt(QStringLiteral("saveEjendomskonto")); }

    // The property's accounts 1010 50 of the text.
    int Konti(const QString &Tekst) const
    {
        return int(Count("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 101050 AND system_nummer = 5001 "
                         "AND json_extract(medlemmer, '$.tekstKontoplan') = ?1",
            Tekst));
    }

    // The keys of Tekst typed into the focused cell, then the key Derefter.
    static void Tast(const QString &Tekst, Qt::Key Derefter)
    {
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Derefter);
        QApplication::processEvents();
    }
};

// "Ny konto", 1010 50 "Testkonto" and Down: whatever became of the answer, the row shows the account as stored,
// with the initials of its change and no refusal; its text typed anew and the row left changes that account.
TEST_P(FrameKontoplanNyKontoGemTest, TheStoredAccountIsShownAndItsNextSaveChangesIt)
{
    FFrame->Initialiser();
    ASSERT_TRUE(VentPaaLoad());
    TQ27Grid *grid = FFrame->grKonti;
    QApplication::setActiveWindow(FVindue.get());
    ASSERT_NE(Vaelg(101000), nullptr);
    ASSERT_TRUE(FFrame->mniNyKonto->isEnabled());
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    auto *ny = dynamic_cast<TKontoStateCO *>(grid->ObjectOfRow(grid->Row()));
    ASSERT_NE(ny, nullptr);
    grid->GaaTilKolonne(QStringLiteral("kontonummer"));
    QApplication::processEvents();
    Tast(QStringLiteral("101050"), Qt::Key_Tab);
    Tast(QStringLiteral("Testkonto"), Qt::Key_Down);

    int af = -1;
    for (int c = 0; c < grid->ColCount(); ++c)
        if (const TObjectColumn *k = grid->GetColumnByGridCol(c); k && k->PropertyName == u"ajourfoertInitialer")
            af = c;
    ASSERT_GE(af, 0);
    const auto vist = [&] {
        const int raekke = grid->RowOfObject(ny);
        return raekke >= 0 && grid->Cells(af, raekke) == u"DEMO";
    };
    ASSERT_TRUE(VentPaa([&] { return vist() && FFrame->faerdig() && !FFrame->henter(); }))
        << (FFrame->errPanel->HarLinier() ? FFrame->errPanel->LinjeTekst(0).toStdString() : std::string());
    EXPECT_TRUE(ny->Stored());
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny));
    EXPECT_FALSE(FFrame->errPanel->HarFejl());
    EXPECT_EQ(Gemte(), 1) << "sent once, not again by itself";
    EXPECT_EQ(Konti(QStringLiteral("Testkonto")), 1);

    ASSERT_NE(Vaelg(101050), nullptr) << "the account is shown in the chart";
    EXPECT_EQ(FFrame->AktuelKonto(), ny);
    grid->GaaTilKolonne(QStringLiteral("kontonummer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Tast(QStringLiteral("Testkonto to"), Qt::Key_Down);
    ASSERT_TRUE(VentPaa([&] { return Gemte() == 2 && FFrame->faerdig() && !FFrame->henter(); }));
    EXPECT_FALSE(FFrame->errPanel->HarFejl())
        << (FFrame->errPanel->HarLinier() ? FFrame->errPanel->LinjeTekst(0).toStdString() : std::string());
    EXPECT_EQ(Konti(QStringLiteral("Testkonto to")), 1) << "the stored account changed";
    EXPECT_EQ(Konti(QStringLiteral("Testkonto")), 0);
}

INSTANTIATE_TEST_SUITE_P(Svar, FrameKontoplanNyKontoGemTest,
    testing::Values(TGemTilfaelde{"answered", 'E', nullptr, nullptr, false},
        TGemTilfaelde{"lost", 'E', "--drop-answers", "saveEjendomskonto:1", false},
        TGemTilfaelde{"standinEnded", 'E', "--end-after-store", "saveEjendomskonto", true}),
    FrameKontoplanNyKontoGemTest::Navngiv);

} // namespace FrameKontoplanNyKontoTest
} // namespace StandinTest
