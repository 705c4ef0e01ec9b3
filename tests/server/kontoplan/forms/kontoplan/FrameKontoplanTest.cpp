// The chart-of-accounts frame against the stand-in on Østergård (10001) as DEMO, embedded in a plain
// host window: the level it opens at, paging through the chart, go to account, the name account's
// members, the text search, the level switches, and stale pages.

#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Label.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTreeView.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/KontoListThread.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "server/kontoplan/forms/kontoplan/KontoplanFrameFixture.h"

namespace StandinTest {
namespace FrameKontoplanTest {

// Drives the live frame through keys, clicks and direct calls and reads the outcome back from the
// grid's row objects. Loads finish in the background, so each test starts with Aabn and waits
// again after every step that may start a read. Raekker turns the rows into short strings, so that
// order, gaps and text rows can be compared as one list, and Aktuel does the same for the current
// row. Where the cost of a step matters, the count of account reads is taken before it and the
// difference checked afterwards.
class FrameKontoplanTest : public KontoplanVaertTest
{
protected:
    // Initialiser, then waits until the load with both neighbouring pages is over.
    void Aabn()
    {
        FFrame->Initialiser();
        ASSERT_TRUE(VentPaaLoad());
    }

    // The row objects as "number" for accounts and "number|line" for text rows.
    QStringList Raekker() const
    {
        QStringList raekker;
        for (TObject *o : *FFrame->grKonti->GetObjectList()) {
            if (auto *linie = dynamic_cast<TSupplerendeTekstLinieCO *>(o))
                raekker.append(Tal(linie->konto()) + QLatin1Char('|') + QString::number(linie->linieNummer()));
            else
                raekker.append(Tal(static_cast<TKontoStateCO *>(o)));
        }
        return raekker;
    }

    // One string per comparison, so a failed one prints the whole run of rows and not just the
    // first that differs.
    static std::string Liste(const QStringList &Raekker) { return Raekker.join(QLatin1Char(',')).toStdString(); }

    // The specification takes the last two digits: 1110 and 0 give "111000", 6900 and 1 give
    // "690001". While it stays below 100, the order of the numbers is the order of the accounts.
    static QString Tal(const TKontoStateCO *Konto)
    {
        return QString::number(Konto->kontoGrundkonto() * 100 + Konto->kontoSpecifikation());
    }

    // Empty when no account is current, so a comparison with a number fails instead of following a
    // null pointer.
    QString Aktuel() const
    {
        const TKontoStateCO *konto = FFrame->AktuelKonto();
        return konto ? Tal(konto) : QString();
    }

    // Clears the field first, since typed keys are added to the text already there. Return only
    // starts the search; the caller has to wait for the load.
    void GaaTil(const char *Nummer)
    {
        FFrame->edGaaTilKonto->setFocus();
        FFrame->edGaaTilKonto->clear();
        QTest::keyClicks(FFrame->edGaaTilKonto, QString::fromLatin1(Nummer));
        QTest::keyClick(FFrame->edGaaTilKonto, Qt::Key_Return);
    }
};

TEST_F(FrameKontoplanTest, OpensAtPropertyLevelWithTheFirstPageOfTheChart)
{
    Aabn();
    EXPECT_TRUE(FFrame->rbEjendom->isChecked());
    EXPECT_EQ(FFrame->niveau(), QLatin1Char('E'));
    EXPECT_EQ(FFrame->systemNummer(), FSystem->aktueltMedlem()->systemNummer());
    EXPECT_TRUE(FFrame->rbEjendom->isEnabled());
    EXPECT_TRUE(FFrame->rbKreds->isEnabled());
    EXPECT_FALSE(FFrame->cmbKontoplan->isEnabled());
    const QStringList raekker = Raekker();
    ASSERT_FALSE(raekker.isEmpty());
    // The frame's own idea of its first account must match the first row, as paging backwards
    // depends on where the loaded accounts begin.
    EXPECT_EQ(FFrame->foersteKonto(), raekker.first().toInt());
    // The district's text of 1110-00 comes with its two supplementary lines right below it.
    const qsizetype salg = raekker.indexOf(QStringLiteral("111000"));
    // indexOf gives -1 when the account is missing, and the slice below would then start in the
    // wrong place.
    ASSERT_GE(salg, 0);
    EXPECT_EQ(Liste(raekker.mid(salg, 3)), "111000,111000|1,111000|2");
    EXPECT_FALSE(FFrame->grKonti->KOVColumns()->GetItem(0)->PropertyName.isEmpty());
    EXPECT_FALSE(FFrame->errPanel->HarFejl());
}

TEST_F(FrameKontoplanTest, ScrollingToTheEndFetchesFurtherPagesWithoutShowingAnAccountTwice)
{
    Aabn();
    TQ27Grid *grid = FFrame->grKonti;
    grid->setFocus();
    // The limit of 40 key presses ends the loop when the end is never reported; the check after it
    // then fails instead of the test hanging.
    for (int i = 0; i < 40 && !FFrame->slutNaaet(); ++i) {
        QTest::keyClick(grid, Qt::Key_PageDown);
        // Page Down may have started a read. The next key waits until it is over, so each press
        // acts on the rows that are really there.
        ASSERT_TRUE(VentTil([this] { return !FFrame->henter(); }));
    }
    EXPECT_TRUE(FFrame->slutNaaet());
    QStringList konti;
    for (const QString &r : Raekker()) {
        // Text rows repeat the number of their account, so they would count as duplicates; only
        // plain numbers are kept.
        if (!r.contains(QLatin1Char('|')))
            konti.append(r);
    }
    // More accounts than one page holds, so the checks below cover at least one seam between two
    // pages.
    EXPECT_GT(konti.size(), TFmKontoplan::SideStoerrelse);
    // removeDuplicates returns how many entries it took out. At 0 the list is unchanged, and the
    // order check below still sees all rows.
    EXPECT_EQ(konti.removeDuplicates(), 0);
    // Starts at 1 because each account is compared with the one before it; strictly rising numbers
    // also rule out a page put in at the wrong end.
    for (qsizetype i = 1; i < konti.size(); ++i)
        EXPECT_LT(konti[i - 1].toInt(), konti[i].toInt()) << "in order at " << i;
    EXPECT_EQ(FFrame->sidsteKonto(), konti.last().toInt());
}

TEST_F(FrameKontoplanTest, GoToSelectsTheAccountAndTheNameAccountOpensAndClosesExactlyItsMembers)
{
    Aabn();
    GaaTil("690000");
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_EQ(Aktuel().toStdString(), "690000");
    EXPECT_TRUE(FFrame->grKonti->HarFokus());
    // Going to a name account opens it: its members stand below its text rows.
    QStringList raekker = Raekker();
    const qsizetype navn = raekker.indexOf(QStringLiteral("690000"));
    ASSERT_GE(navn, 0);
    // From the name account on: the account itself, its two text rows, then the members 690001 and
    // 690002.
    EXPECT_EQ(Liste(raekker.mid(navn, 5)), "690000,690000|1,690000|2,690001,690002");
    EXPECT_EQ(FFrame->sbAabenLuk->text(), QStringLiteral("Luk navnekonto"));
    EXPECT_EQ(FFrame->laAabenLuk->text(), QStringLiteral("Alt+V+L"));

    QTest::mouseClick(FFrame->sbAabenLuk, Qt::LeftButton);
    raekker = Raekker();
    // With the members gone, the next account, 701000, moves up to the fourth place. The index
    // navn still holds, because only rows below the name account have changed.
    EXPECT_EQ(Liste(raekker.mid(navn, 4)), "690000,690000|1,690000|2,701000");
    EXPECT_FALSE(raekker.contains(QStringLiteral("690001")));
    EXPECT_FALSE(raekker.contains(QStringLiteral("690002")));
    // Closing takes rows away below the current one, which must stay current.
    EXPECT_EQ(Aktuel().toStdString(), "690000");
    EXPECT_EQ(FFrame->sbAabenLuk->text(), QStringLiteral("Åben navnekonto"));
    EXPECT_EQ(FFrame->laAabenLuk->text(), QStringLiteral("Alt+V+B"));

    QTest::mouseClick(FFrame->sbAabenLuk, Qt::LeftButton);
    // The second click must bring back the same five rows, neither doubled nor in another order.
    EXPECT_EQ(Liste(Raekker().mid(navn, 5)), "690000,690000|1,690000|2,690001,690002");
    EXPECT_EQ(Aktuel().toStdString(), "690000");
}

TEST_F(FrameKontoplanTest, AGoToBeyondTheLastAccountReadsOnceMoreFromTheStart)
{
    Aabn();
    // Counted after the opening load, so only the reads caused by the go-to are in the difference.
    const int foer = ListKontiKald();
    GaaTil("999999");
    ASSERT_TRUE(VentPaaLoad());
    // Nothing is found from 999999 on, so the frame falls back to a start at 0 and shows the
    // beginning of the chart.
    EXPECT_EQ(FFrame->startNummer(), 0);
    ASSERT_FALSE(Raekker().isEmpty());
    EXPECT_EQ(Raekker().first().toInt(), FFrame->foersteKonto());
    EXPECT_TRUE(FFrame->edGaaTilKonto->isEnabled());
    // The empty page, the page from 0 and its next page; the start needs no read of its own.
    EXPECT_LE(ListKontiKald() - foer, 4);
}

TEST_F(FrameKontoplanTest, TheTextSearchShowsTheHitsOrErrorAndEndsWithAllAccountsAgain)
{
    Aabn();
    // Text rows are included; the same total must come back when the search is cancelled.
    const int alle = int(Raekker().size());
    FFrame->edFindTekst->setText(QStringLiteral("slagtesvin"));
    QTest::keyClick(FFrame->edFindTekst, Qt::Key_Return);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_TRUE(FFrame->findAktiv());
    EXPECT_TRUE(FFrame->sbOphaevFind->isEnabled());
    // The pattern keeps rows of digits only, so "111000|1" drops out and the hits are counted as
    // accounts.
    QStringList konti = Raekker().filter(QRegularExpression(QStringLiteral("^\\d+$")));
    EXPECT_EQ(Liste(konti), "111000");

    // A second search straight from the first, with no hits: the old hits must go and the panel
    // must carry the error.
    FFrame->edFindTekst->setText(QStringLiteral("findes ikke"));
    QTest::keyClick(FFrame->edFindTekst, Qt::Key_Return);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_TRUE(Raekker().isEmpty());
    EXPECT_TRUE(FFrame->errPanel->HarFejlkode(TFmKontoplan::ErrIngenKontoMedTekst));

    QTest::mouseClick(FFrame->sbOphaevFind, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_FALSE(FFrame->findAktiv());
    EXPECT_FALSE(FFrame->sbOphaevFind->isEnabled());
    EXPECT_TRUE(FFrame->edFindTekst->text().isEmpty());
    EXPECT_EQ(int(Raekker().size()), alle);
}

TEST_F(FrameKontoplanTest, TheLevelsOfferTheirOwnViewsAndColumns)
{
    Aabn();
    // A column counts as shown when the lookup returns one; the index it is given is not used.
    const auto synlig = [this](const char *Egenskab) {
        int col = -1;
        return FFrame->grKonti->FindColumnByProperty(QString::fromLatin1(Egenskab), false, col) != nullptr;
    };
    EXPECT_TRUE(synlig("anvendtKode"));
    EXPECT_FALSE(synlig("slettet"));
    EXPECT_FALSE(synlig("betegnelseKvantum1Ret"));
    EXPECT_TRUE(FFrame->rbVisAnvendte->isEnabled());

    QTest::mouseClick(FFrame->rbKreds, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_EQ(FFrame->niveau(), QLatin1Char('K'));
    // The district level belongs to no single property, hence -1 in place of a system number.
    EXPECT_EQ(FFrame->systemNummer(), -1);
    EXPECT_TRUE(FFrame->cmbKontoplan->isEnabled());
    EXPECT_FALSE(FFrame->rbVisAnvendte->isEnabled());
    EXPECT_TRUE(FFrame->rbVisRettede->isEnabled());
    EXPECT_FALSE(synlig("anvendtKode"));
    EXPECT_TRUE(synlig("betegnelseKvantum1Ret"));
    // The load must not take the focus from the level button just clicked.
    EXPECT_TRUE(FFrame->rbKreds->hasFocus());

    QTest::mouseClick(FFrame->rbVisRettede, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    // The district's own accounts only.
    EXPECT_EQ(Liste(Raekker().filter(QRegularExpression(QStringLiteral("^\\d+$")))), "111000,311000,421000");

    QTest::mouseClick(FFrame->rbLand, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_EQ(FFrame->niveau(), QLatin1Char('L'));
    EXPECT_EQ(FFrame->kredsNummer(), -1);
    // The view of corrected accounts was chosen at the district level. The national level does not
    // offer it, so the switch has to fall back to all accounts.
    EXPECT_TRUE(FFrame->rbVisAlle->isChecked());
    EXPECT_FALSE(FFrame->rbVisRettede->isEnabled());
    EXPECT_FALSE(FFrame->rbVisAnvendte->isEnabled());
    EXPECT_TRUE(synlig("slettet"));
    EXPECT_FALSE(synlig("anvendtKode"));
}

TEST_F(FrameKontoplanTest, TheControlViewBringsTheWholeChartInOnePage)
{
    Aabn();
    const int foer = ListKontiKald();
    QTest::mouseClick(FFrame->rbVisControl, Qt::LeftButton);
    ASSERT_TRUE(VentPaaLoad());
    // Either end will do here; the comparisons of first and last account below tie the rows to the
    // frame's own limits.
    EXPECT_TRUE(FFrame->slutNaaet() || FFrame->startNaaet());
    const QStringList konti = Raekker().filter(QRegularExpression(QStringLiteral("^\\d+$")));
    // All 200 generated accounts and the demo's in the first page, from the first account on.
    EXPECT_GT(konti.size(), 200);
    EXPECT_EQ(konti.first().toInt(), FFrame->foersteKonto());
    EXPECT_EQ(konti.last().toInt(), FFrame->sidsteKonto());
    EXPECT_LE(ListKontiKald() - foer, 3);
}

TEST_F(FrameKontoplanTest, APageOfALoadSinceReplacedChangesNothing)
{
    Aabn();
    const QStringList foer = Raekker();
    const int kald = ListKontiKald();
    // The first load's page is read while the GUI thread is busy; a new load starts before it arrives.
    FFrame->IndlaesFra(300000);
    // Waits for the server's answer, not for the load, so the page is ready but not yet handled.
    // On failure the end of the server log is printed.
    ASSERT_TRUE(VentPaaSvar(kald + 1)) << FServer->Log().right(800).toStdString();
    FFrame->IndlaesFra(690000);
    // The stale page's handler is the first thing the event loop runs.
    QCoreApplication::processEvents();
    // The rows are still those from before both loads: the page from 300000 was dropped, and the
    // one from 690000 is not in yet.
    EXPECT_EQ(Raekker(), foer);
    // Dropping the old page must not end the new load; were henter cleared here, the frame would
    // count as idle with its page still on the way.
    EXPECT_TRUE(FFrame->henter());
    EXPECT_FALSE(FFrame->faerdig());
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_EQ(FFrame->startNummer(), 690000);
    EXPECT_EQ(Aktuel().toStdString(), "690000");
}

TEST_F(FrameKontoplanTest, AFrameDestroyedWhileItsPageIsReadIsNotCalled)
{
    Aabn();
    const int kald = ListKontiKald();
    FFrame->IndlaesFra(300000);
    ASSERT_TRUE(VentPaaSvar(kald + 1));
    // The host window takes the embedded frame with it, so the pointer is cleared at once rather
    // than left dangling.
    FVindue.reset();
    FFrame = nullptr;
    // Runs whatever the reader queued for the frame. There is no check after it: a call into the
    // destroyed frame would show as a crash.
    QCoreApplication::processEvents();
}

TEST_F(FrameKontoplanTest, AHeadingChosenInTheTreeWithinTheLoadedAccountsScrollsThereWithoutARead)
{
    Aabn();
    QTreeWidget *trae = FFrame->tvOverskrifter;
    ASSERT_GT(trae->topLevelItemCount(), 0);
    trae->expandAll();
    // The last heading of the tree whose first account is loaded.
    QTreeWidgetItem *valgt = nullptr;
    int fra = -1;
    // Walks through every heading and lets each load finish, so the range of loaded accounts is
    // settled before a heading is picked from it.
    for (QTreeWidgetItemIterator it(trae); *it; ++it) {
        trae->setCurrentItem(*it);
        ASSERT_TRUE(VentPaaLoad());
    }
    for (QTreeWidgetItemIterator it(trae); *it; ++it) {
        const QString tekst = (*it)->text(0);
        // The text begins with the number as "4000 00": seven characters, without the space
        // 400000. A text without a number gives 0, which the range check below leaves out.
        const int nummer = tekst.left(7).remove(QLatin1Char(' ')).toInt();
        // Top headings are left out, and the number must lie after the first loaded account, so
        // that going there moves the view. Later hits overwrite earlier ones.
        if ((*it)->parent() && nummer > FFrame->foersteKonto() && nummer <= FFrame->sidsteKonto()) {
            valgt = *it;
            fra = nummer;
        }
    }
    ASSERT_NE(valgt, nullptr);
    // Moves away first, since choosing the item that is already current would signal no change.
    trae->setCurrentItem(trae->topLevelItem(0));
    ASSERT_TRUE(VentPaaLoad());
    // No new load: only the paging check may read the pages around the new view.
    const int start = FFrame->startNummer();
    trae->setCurrentItem(valgt);
    // Fails only when a read is running and the start has moved as well; a read of a neighbouring
    // page keeps the start and is allowed.
    EXPECT_FALSE(FFrame->henter() && FFrame->startNummer() != start);
    ASSERT_TRUE(VentPaaLoad());
    EXPECT_EQ(FFrame->startNummer(), start);
    // A heading's number need not be an account itself, so the current account may lie after it
    // but not before.
    EXPECT_GE(Aktuel().toInt(), fra);
}

} // namespace FrameKontoplanTest
} // namespace StandinTest
