// "Analyse linier" of analysis 11 against the stand-in: a consultant types a new line with the keyboard and
// it is stored; a farmer's client edits nothing, and the server refuses a farmer even past the dialog.

#include <memory>

#include <QAction>

#include <QLineEdit>

#include "common/VedDialog.h"
#include "controls/Q27Colors.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseLinier.h"
#include "modules/opgoerelse/forms/status/FVaelgKontroldef.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FAnalyseLinierTest {

constexpr int kNr = 0;
constexpr int kNavn = 1;

class AnalyseLinierTest : public AnalyseDialogTest
{
protected:
    void TearDown() override
    {
        // Destroys the dialog before the base class tears down; left to the member's own
        // destructor, it would go only afterwards.
        FDialog.reset();
        AnalyseDialogTest::TearDown();
    }

    void Aabn()
    {
        FDialog = std::make_unique<TfrmAnalyseLinier>(nullptr, 11);
        Vis(FDialog.get());
    }

    TQ27Grid *Grid() const { return FDialog->grAnalyseLinier; }

    // Makes no checks itself, so that a refused line can be typed in the same way as an accepted
    // one.
    void NyLinie()
    {
        Grid()->setFocus();
        QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        Skriv(Grid(), kNr, 0, QStringLiteral("150"));
        Skriv(Grid(), kNavn, 0, QString::fromUtf8("Andre indtægter"));
        Gem(Grid());
    }

    qint64 Gemte() const
    {
        return Count("SELECT count(*) FROM analyse_linie WHERE analyse_nr = 11 AND linie_nr = 150");
    }

    std::unique_ptr<TfrmAnalyseLinier> FDialog;
};

TEST_F(AnalyseLinierTest, ANewLineTypedByAConsultantIsStored)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn();
    EXPECT_EQ(FDialog->windowTitle(), QStringLiteral("Analyse linier - Fordel via DG"));
    const int foer = Grid()->GetObjectList()->Count();
    NyLinie();
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 0);
    EXPECT_EQ(Gemte(), 1);
    // Line number 150 alone would not show that the name was kept, so the text in the JSON is
    // compared too, æ included.
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_linie WHERE linie_nr = 150 AND "
                    "json_extract(medlemmer, '$.linieNavn') = ?1",
                  QString::fromUtf8("Andre indtægter")),
        1);
    EXPECT_TRUE(FDialog->Aendret());
    EXPECT_EQ(Grid()->GetObjectList()->Count(), foer + 1);
    // The summary and the account are looked up; the summary's text is the server's.
    EXPECT_EQ(Baggrund(Grid(), 15, 0), kOpslag);
    EXPECT_EQ(Baggrund(Grid(), 16, 0), kIkkeRedigerbar);
}

// "Vis opsamlingstekst" chooses among the general account summaries, at the line's own number.
TEST_F(AnalyseLinierTest, ASummaryChosenByNumberBecomesTheLinesSumNumber)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn();
    // Kept across the dialog: the choice is expected to change this same object, which is read
    // again afterwards.
    const auto *linie = Objekt<TAnalyseLinieStateCO>(Grid(), 0);
    ASSERT_NE(linie, nullptr);
    QObject vent;
    bool aabnet = false;
    VedDialog<TfrmVaelgKontroldef>(&vent, [&aabnet](TfrmVaelgKontroldef *Dialog) {
        aabnet = true;
        QApplication::setActiveWindow(Dialog);
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Vælg generel kontoopsamling"));
        Dialog->edGaaTilNummer->setFocus();
        QTest::keyClicks(Dialog->edGaaTilNummer, QStringLiteral("2"));
        // The first Return goes to the number typed, the second, sent to the grid, chooses the row
        // and closes the dialog.
        QTest::keyClick(Dialog->edGaaTilNummer, Qt::Key_Return);
        QTest::keyClick(Dialog->grMain, Qt::Key_Return);
    });
    FDialog->mniVisOpsamlingstekst->trigger();
    ASSERT_TRUE(aabnet);
    EXPECT_EQ(linie->sumNr(), 2);
    // The choice only marks the row as modified; the database is checked after the click on pbOk,
    // which stores it.
    EXPECT_TRUE(Grid()->IsRowModified());
    QTest::mouseClick(FDialog->pbOk, Qt::LeftButton);
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_linie WHERE analyse_nr = 11 AND json_extract(medlemmer, "
                    "'$.sumNr') = 2"),
        1);
}

TEST_F(AnalyseLinierTest, AFarmerEditsNothingAndTheServerRefusesHimPastTheDialog)
{
    LogInd(QStringLiteral("LANDMAND"), 30);
    Aabn();
    EXPECT_FALSE(FDialog->mniNyLinie->isEnabled());
    EXPECT_EQ(Baggrund(Grid(), kNavn, 0), kIkkeRedigerbar);
    // Assigning a new dialog in Aabn would construct it before the old one is deleted; the reset
    // makes sure that the farmer's dialog is gone first.
    FDialog.reset();

    // Changes the user type in the client only, to the 10 the consultant has, while the session is
    // still LANDMAND's. The dialog now lets the line be typed, and the refusal has to come from
    // the server.
    FSystem->SetaktuelBrugertype(10);
    Aabn();
    NyLinie();
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 1005001);
    EXPECT_EQ(Gemte(), 0);
    // A refused line must not count as a change, even though it was typed in the grid.
    EXPECT_FALSE(FDialog->Aendret());
}

} // namespace FAnalyseLinierTest
} // namespace StandinTest
