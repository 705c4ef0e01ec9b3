// The heading tree of the chart-of-accounts frame against the stand-in on Østergård (10001) as DEMO: a
// click on another heading is refused while the panel shows an error (other than 1001011) and when the
// grid's row cannot be stored; otherwise the row is stored first and the accounts of the heading shown.
// The headings of the shown district are green while the tree has the focus. "Ret tekst" renames a
// heading below the top in place.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidgetItem>

#include "controls/Q27Grid.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTreeView.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplan/forms/overskrifter/OverskriftsTreeView.h"
#include "server/kontoplan/forms/kontoplan/KontoplanFrameFixture.h"

namespace StandinTest {
namespace FrameKontoplanTraeTest {

// Clicks headings in the tree and checks three things together: whether the tree moved, where the
// grid's current row stands and what the database holds. SetUp leaves the frame loaded, the tree
// expanded and the window active, which both the clicks and the focus checks need. Node finds a
// heading by its text, and Klik sends a real mouse click to it. Vaelg and Skriv prepare a grid row
// with an unsaved value, so that the change of heading has something to store or to refuse.
// Refusals are counted with a spy on the tree's signal.
class FrameKontoplanTraeTest : public KontoplanVaertTest
{
protected:
    void SetUp() override
    {
        KontoplanVaertTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it is looked for here
        // before the frame is used.
        if (HasFatalFailure())
            return;
        FFrame->Initialiser();
        ASSERT_TRUE(VentPaaLoad());
        // Headings inside a closed branch have no place on the screen and could not be clicked.
        FFrame->tvOverskrifter->expandAll();
        // Qt reports a focus widget only in the active window; without this the typing in Skriv
        // would have no target.
        QApplication::setActiveWindow(FVindue.get());
    }

    // The text is matched at its end because the heading's number stands in front of it. Null when
    // nothing matches and also when several headings do, so an unclear text is never resolved by
    // chance.
    QTreeWidgetItem *Node(const char *Tekst) const
    {
        const QList<QTreeWidgetItem *> fundet
            = FFrame->tvOverskrifter->findItems(QString::fromUtf8(Tekst), Qt::MatchEndsWith | Qt::MatchRecursive);
        return fundet.size() == 1 ? fundet.first() : nullptr;
    }

    void Klik(QTreeWidgetItem *Node) const
    {
        TKOVTreeView *trae = FFrame->tvOverskrifter;
        // The rectangle of an item outside the visible part would put the click outside the
        // viewport, which is the widget that takes an item view's mouse events.
        trae->scrollToItem(Node);
        QTest::mouseClick(trae->viewport(), Qt::LeftButton, Qt::NoModifier, trae->visualItemRect(Node).center());
    }

    // The loaded account of the number, made the current row; null when it is not loaded.
    TKontoStateCO *Vaelg(int Nummer) const
    {
        TQ27Grid *grid = FFrame->grKonti;
        const TKOVObjectList *raekker = grid->GetObjectList();
        for (int i = 0; i < raekker->Count(); ++i) {
            auto *konto = dynamic_cast<TKontoStateCO *>(raekker->Items(i));
            if (konto && konto->kontoGrundkonto() * 100 + konto->kontoSpecifikation() == Nummer) {
                // Text rows fail the cast above but still take up a row, so i is the place among
                // all rows; the header rows are added to reach the grid's own row number.
                grid->GotoCell(-1, i + grid->FixedRows());
                return konto;
            }
        }
        return nullptr;
    }

    // -1 stands for no current account, a value no account number can have.
    int AktuelNummer() const
    {
        const TKontoStateCO *konto = FFrame->AktuelKonto();
        return konto ? konto->kontoGrundkonto() * 100 + konto->kontoSpecifikation() : -1;
    }

    // Types Tekst into the cell of the property on the current row, which stays the current row.
    void Skriv(const char *Egenskab, const char *Tekst) const
    {
        FFrame->grKonti->setFocus();
        FFrame->grKonti->GaaTilKolonne(QString::fromLatin1(Egenskab));
        // The keys go to the widget that has the focus, which may be the cell's editor and not the
        // grid. The row is not left, so nothing has been stored by this alone.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(Tekst));
        QCoreApplication::processEvents();
    }

    qint64 EjendomsPersonkoder(const char *Kode) const
    {
        // Only rows at property level count, those with a system number of 0 or more, so a code
        // held by the district or the nation does not show up here.
        return Count("SELECT count(*) FROM konto_niveau WHERE konto_nummer = 311000 AND system_nummer >= 0 "
                     "AND json_extract(medlemmer, '$.kodePerson') = ?1",
            QString::fromUtf8(Kode));
    }
};

TEST_F(FrameKontoplanTraeTest, AnotherHeadingIsRefusedWhileThePanelShowsAnErrorOtherThan1001011)
{
    QTreeWidgetItem *start = FFrame->tvOverskrifter->currentItem();
    QTreeWidgetItem *udgifter = Node("Udgifter");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(udgifter, nullptr);
    struct TTilfaelde
    {
        int Kode;
        int Type;
        bool Tilladt;
    };
    // One case is refused, an ordinary error; the two others must let the click through: the
    // excepted error code, and a message that is only a warning.
    for (const TTilfaelde &t : {TTilfaelde{TFmKontoplan::ErrIngenKontoMedTekst, TfmErrorPanel::tyFejl, false},
             TTilfaelde{1001011, TfmErrorPanel::tyFejl, true},
             TTilfaelde{TFmKontoplan::ErrForkertPrefix, TfmErrorPanel::tyAdvarsel, true}}) {
        SCOPED_TRACE(t.Kode);
        // Every case starts from the same heading, since an allowed click in the case before has
        // moved the tree.
        FFrame->tvOverskrifter->setCurrentItem(start);
        ASSERT_TRUE(VentPaaLoad());
        // The test owns the error object and keeps it alive through the click; the panel is handed
        // a plain pointer.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), t.Kode, QStringLiteral("Fejl")));
        FFrame->errPanel->VisFejlOgPanel(fejl.get(), t.Type, true);
        const int foer = AktuelNummer();
        // Created after the return to the start heading, so it counts the refusals of the click
        // alone.
        QSignalSpy afvist(FFrame->tvOverskrifter, &TKOVTreeView::KOVChangeRefused);

        Klik(udgifter);
        EXPECT_EQ(afvist.count(), t.Tilladt ? 0 : 1) << "a refusal beeps";
        EXPECT_EQ(FFrame->tvOverskrifter->currentItem(), t.Tilladt ? udgifter : start);
        ASSERT_TRUE(VentPaaLoad());
        if (t.Tilladt)
            EXPECT_GE(AktuelNummer(), 200000) << "the heading's accounts";
        else
            EXPECT_EQ(AktuelNummer(), foer);
        EXPECT_EQ(FFrame->errPanel->LinjeAntal(), t.Tilladt ? 0 : 1) << "a shown heading clears the panel";
        // The refused case leaves its line in the panel, where it would block the return to the
        // start heading in the next round.
        FFrame->errPanel->RydFejl();
    }
}

TEST_F(FrameKontoplanTraeTest, TheGridsRowIsStoredBeforeTheHeadingChangesAndARowThatCannotBeLeftRefusesTheChange)
{
    QTreeWidgetItem *start = FFrame->tvOverskrifter->currentItem();
    QTreeWidgetItem *udgifter = Node("Udgifter");
    ASSERT_NE(udgifter, nullptr);
    FFrame->errPanel->SetBip(false);

    ASSERT_NE(Vaelg(311000), nullptr);
    Skriv("kodePerson", "2");
    // The spy lives through both halves of the test: 0 after the first click, 1 after the second.
    QSignalSpy afvist(FFrame->tvOverskrifter, &TKOVTreeView::KOVChangeRefused);
    Klik(udgifter);
    EXPECT_EQ(afvist.count(), 0);
    // Asked before the wait for the load, so the value must have been stored during the click
    // itself.
    EXPECT_EQ(EjendomsPersonkoder("2"), 1) << "stored before the heading changed";
    EXPECT_EQ(FFrame->tvOverskrifter->currentItem(), udgifter);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_GE(AktuelNummer(), 200000);

    // No person code "X": the row stays, and so does the heading.
    FFrame->tvOverskrifter->setCurrentItem(start);
    ASSERT_TRUE(VentPaaLoad());
    ASSERT_NE(Vaelg(311000), nullptr);
    Skriv("kodePerson", "X");
    Klik(udgifter);
    EXPECT_EQ(afvist.count(), 1);
    EXPECT_EQ(FFrame->tvOverskrifter->currentItem(), start);
    EXPECT_TRUE(FFrame->errPanel->HarFejl());
    // The grid is still on the row with the bad code, where the user can correct it.
    EXPECT_EQ(AktuelNummer(), 311000);
}

TEST_F(FrameKontoplanTraeTest, TheHeadingsOfTheShownDistrictAreGreenWhileTheTreeHasTheFocus)
{
    TKOVTreeView *trae = FFrame->tvOverskrifter;
    const auto *farver = dynamic_cast<TOverskriftsFarver *>(trae->itemDelegate());
    ASSERT_NE(farver, nullptr);
    trae->setFocus();
    ASSERT_TRUE(trae->hasFocus());
    // An invalid colour means that the delegate has none of its own for the heading.
    EXPECT_FALSE(farver->TekstFarve(Node("Løn og rådgivning")).isValid()) << "a district heading at 'E'";

    QTest::mouseClick(FFrame->rbKreds, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    trae->expandAll();
    QTreeWidgetItem *kreds = Node("Løn og rådgivning");
    ASSERT_NE(kreds, nullptr);
    // The selected heading gets another colour, so the green can only be checked on one that is
    // not selected.
    ASSERT_NE(trae->currentItem(), kreds);
    trae->setFocus();
    const QColor groen(0, 0x80, 0);
    EXPECT_EQ(farver->TekstFarve(kreds), groen);
    EXPECT_FALSE(farver->TekstFarve(Node("Udgifter")).isValid()) << "a national heading";
    // Choosing the heading gives the grid the focus.
    trae->setCurrentItem(kreds);
    ASSERT_TRUE(VentPaaLoad());
    trae->setFocus();
    // Selected and with the focus, the heading is drawn in the palette's base colour instead of
    // green.
    EXPECT_EQ(farver->TekstFarve(kreds), trae->palette().color(QPalette::Base)) << "selected";
    FFrame->grKonti->setFocus();
    EXPECT_FALSE(farver->TekstFarve(kreds).isValid()) << "without the focus";
}

TEST_F(FrameKontoplanTraeTest, RetTekstRenamesADistrictHeadingInPlace)
{
    QTest::mouseClick(FFrame->rbKreds, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    TKOVTreeView *trae = FFrame->tvOverskrifter;
    trae->expandAll();
    trae->setCurrentItem(trae->topLevelItem(0));
    // The menu's state follows the current heading only once the controls have been updated, so
    // this call comes before each check of it.
    FFrame->OpdaterKontroller();
    EXPECT_FALSE(FFrame->mniRetTekst->isEnabled()) << "the top keeps its text";

    QTreeWidgetItem *kreds = Node("Løn og rådgivning");
    ASSERT_NE(kreds, nullptr);
    trae->setCurrentItem(kreds);
    ASSERT_TRUE(VentPaaLoad());
    FFrame->OpdaterKontroller();
    ASSERT_TRUE(FFrame->mniRetTekst->isEnabled());
    FFrame->mniRetTekst->trigger();
    // Item views create their editors as children of the viewport, so it is looked for there.
    auto *editor = trae->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    // Only the text is open for editing; the number "4000 00" in front of it is not part of the
    // editor.
    EXPECT_EQ(editor->text(), QString::fromUtf8("Løn og rådgivning"));
    editor->setText(QStringLiteral("Løn, rådgivning og revision"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegates queue the commit that Return causes, so it has to be delivered before
    // the database is asked.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Count("SELECT count(*) FROM overskrift WHERE art = 'K' AND kreds_nr = 4 AND system_nummer = -1 "
                    "AND fra_nummer = 400000 AND gren_niveau = 2 AND tekst = ?1",
                  QString::fromUtf8("Løn, rådgivning og revision")),
        1);
    // The tree shows the new text with the old number in front, in the same item as before.
    EXPECT_EQ(kreds->text(0), QString::fromUtf8("4000 00 Løn, rådgivning og revision"));
    EXPECT_FALSE(FFrame->errPanel->HarFejl());
}

} // namespace FrameKontoplanTraeTest
} // namespace StandinTest
