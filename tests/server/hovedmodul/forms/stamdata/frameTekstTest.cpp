// The free-text page against the stand-in: Østergård's three lines are shown; a save asks question 1502100,
// and declined it throws the typed lines away and keeps the stored ones; confirmed it stores every line of
// the grid, a line added below the current one and without the deleted one; without update right no line
// can be edited and the popup's items are disabled.

#include <QAction>
#include <QTest>

#include "controls/Q27Grid.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"
#include "modules/hovedmodul/forms/stamdata/frameTekst.h"
#include "server/hovedmodul/forms/stamdata/StamdataSideFixture.h"

namespace StandinTest {
namespace frameTekstTest {

class FrameTekstTest : public StamdataSideTest<TfmTekst>
{
protected:
    // Goes to line Linie (0 the first) and types Tekst over its text, as a user does.
    static void SkrivLinie(TQ27Grid *Grid, int Linie, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->FocusCell(0, Grid->FixedRows() + Linie, true);
        QWidget *felt = Grid->Editor();
        ASSERT_NE(felt, nullptr) << "line " << Linie << " is editable";
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        Grid->UpdateCurrentCell();
    }

    static QStringList Vist(TQ27Grid *Grid)
    {
        QStringList tekster;
        const TKOVObjectList *liste = Grid->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            tekster.append(static_cast<TStamdataTekstStateCO *>(liste->Objects(i))->tekst());
        return tekster;
    }

    const QStringList FDemo{QString::fromUtf8("Kvægbesætning ca. 180 årskøer."),
        QStringLiteral("Maskinstation på ejendommen."), QStringLiteral("Regnskab afleveres senest 1. marts.")};
};

TEST_F(FrameTekstTest, DeclinedTheQuestionDropsTheTypedLines)
{
    TfmTekst *side = Aabn();
    ASSERT_EQ(Vist(side->grTekst), FDemo);
    SkrivLinie(side->grTekst, 0, QStringLiteral("Ændret"));
    FSvar = KOVMessageBox::IDCANCEL;
    EXPECT_TRUE(side->Gem());
    EXPECT_EQ(FSpurgt.size(), 1);
    EXPECT_EQ(Vist(side->grTekst), FDemo);
    EXPECT_FALSE(side->esTekst->HasChanges());
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_tekst WHERE system_nummer = 5001 AND tekst = 'Ændret'"), 0);
    // Nothing changed: no question.
    EXPECT_TRUE(side->Gem());
    EXPECT_EQ(FSpurgt.size(), 1);
}

TEST_F(FrameTekstTest, ConfirmedEveryLineOfTheGridIsStored)
{
    TfmTekst *side = Aabn();
    TQ27Grid *grid = side->grTekst;
    SkrivLinie(grid, 0, QStringLiteral("Ny første linie"));
    ASSERT_TRUE(grid->UpdateCurrentRow());
    side->mniNyLinie->trigger();
    EXPECT_EQ(grid->Row() - grid->FixedRows(), 1) << "the new line comes below the current one";
    SkrivLinie(grid, 1, QStringLiteral("Indsat linie"));
    ASSERT_TRUE(grid->UpdateCurrentRow());
    grid->GotoCell(0, grid->FixedRows() + 3);
    side->mniSletLinie->trigger();

    FSvar = KOVMessageBox::IDOK;
    EXPECT_TRUE(side->Gem());
    EXPECT_EQ(FSpurgt.size(), 1);
    side = Aabn();
    EXPECT_EQ(Vist(side->grTekst),
        (QStringList{QString::fromUtf8("Ny første linie"), QStringLiteral("Indsat linie"),
            QStringLiteral("Maskinstation på ejendommen.")}));
}

TEST_F(FrameTekstTest, WithoutUpdateRightNoLineIsEdited)
{
    LogInd(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), 30, 10001);
    TfmTekst *side = Aabn();
    EXPECT_EQ(Vist(side->grTekst), FDemo);
    EXPECT_FALSE(side->grTekst->CanEditCell(0, side->grTekst->FixedRows()));
    for (QAction *punkt : {side->mniNyLinie, side->mniSletLinie, side->mniFortrydLinie})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();
}

} // namespace frameTekstTest

} // namespace StandinTest
