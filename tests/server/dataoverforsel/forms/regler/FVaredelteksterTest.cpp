// "Varedeltekster" against the stand-in: the search fields an opening fills and what the search shows
// (1213026 only for a typed goods text that matches none); for the national administrators (type 12) one
// part text added to a goods text that has none, starting as the goods text and stored when left, an unsaved
// one deleted without a call, one its goods text holds refused; the district consultant (type 10) adds nothing.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "controls/Q27ComboBox.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FVaredeltekster.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FVaredelteksterTest {

// The add test and the look-only test both open on this goods text. It lists no part text at the
// start, so a row that turns up was put there by the test itself.
const QString kKalkN = QStringLiteral("Kalkammonsalpeter 27 N");

class VaredelteksterTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The dialog is destroyed before the base class tears its part down. Left to the member's
        // own destructor, it would outlive TearDown().
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // Can be called several times in one test: the new dialog is created first, then reset()
    // deletes the former one. The ASSERT at the end leaves only this helper, not the calling test.
    void Aabn(const QString &Varetekst, const QString &Varedeltekst, const QString &KS)
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmVaredeltekster>(nullptr));
        // The values are handed over before the dialog is shown, and the tests read the fields and
        // the rows straight after this helper without pressing a search key themselves.
        FForm->Forbered(Varetekst, Varedeltekst, KS);
        FForm->show();
        // Keys are later sent to QApplication::focusWidget(), which is null unless a window of the
        // application is active.
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
    }

    TQ27Grid *Grid() const { return FForm->grVaredeltekster; }

    // Reads the list behind the grid in its own order, so a new row that is not stored yet counts
    // too. The cast is unchecked and relies on the list holding nothing but TVaredeltekstStateCO.
    QStringList Deltekster() const
    {
        QStringList tekster;
        const TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            tekster.append(static_cast<TVaredeltekstStateCO *>(liste->Objects(i))->varedeltekst());
        return tekster;
    }

    bool Viser1213026() const { return FForm->fmErrorPanel->HarFejlkode(TfrmVaredeltekster::FejlVaretekstFindesIkke); }

    std::unique_ptr<TfrmVaredeltekster> FForm;
};

// The first three fields are the arguments to Aabn(), the two Vist fields what the search fields
// must then show, and Fundne the exact rows in order.
struct TAabning
{
    const char *Varetekst;
    const char *Varedeltekst;
    const char *KS;
    const char *VistVaretekst;
    const char *VistVaredeltekst;
    QStringList Fundne;
    bool Fejl1213026;
};

TEST_F(VaredelteksterTest, AnOpeningFillsOneSearchFieldAndSearches)
{
    // A goods text wins over a part text: "Diesel" with "Farvet" leaves the part field empty.
    // Three blanks count as no goods text, so there "Farvet" is used. "Diesel" finds a row with
    // "1" but gives the error with "2", while the unmatched part text "Intet" gives an empty list
    // and no error.
    const TAabning aabninger[] = {
        {"Diesel", "Farvet", "1", "Diesel", "", {QStringLiteral("Farvet diesel")}, false},
        {"   ", "Farvet", "", "", "Farvet", {QStringLiteral("Farvet diesel")}, false},
        {"Diesel", "", "2", "Diesel", "", {}, true},
        {"Byg", "", "", "Byg", "", {}, true},
        {"", "Intet", "", "", "Intet", {}, false},
    };
    for (const TAabning &a : aabninger) {
        SCOPED_TRACE(std::string(a.Varetekst) + " / " + a.Varedeltekst + " / " + a.KS);
        Aabn(QString::fromUtf8(a.Varetekst), QString::fromUtf8(a.Varedeltekst), QString::fromUtf8(a.KS));
        EXPECT_EQ(FForm->eVaretekst->text(), QString::fromUtf8(a.VistVaretekst));
        EXPECT_EQ(FForm->eVaredeltekst->text(), QString::fromUtf8(a.VistVaredeltekst));
        EXPECT_EQ(Deltekster(), a.Fundne);
        EXPECT_EQ(Viser1213026(), a.Fejl1213026);
    }
}

TEST_F(VaredelteksterTest, TheNationalAdministrationAddsOnePartTextToAGoodsTextWithoutAny)
{
    LogInd({.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12});
    Aabn(kKalkN, QString(), QString());
    // Both preconditions matter: the list is empty, and the missing error shows that the goods
    // text itself was found.
    ASSERT_TRUE(Deltekster().isEmpty());
    ASSERT_FALSE(Viser1213026());
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Deltekster(), QStringList{kKalkN}) << "the new part text starts as the whole goods text";
    EXPECT_EQ(Grid()->Col(), 2);
    // From here the keys go to whatever has the focus, which need not be the grid itself once a
    // cell is being edited.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Deltekster().size(), 1) << "one new part text at a time";

    // Not stored yet: deleting it sends nothing.
    const int loglaengde = int(FServer->Log().size());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    // mid() cuts away what was logged before the key was pressed, so only calls made by the
    // deletion can match.
    EXPECT_FALSE(FServer->Log().mid(loglaengde).contains(QLatin1String("sletVaredeltekster")));
    EXPECT_TRUE(Deltekster().isEmpty());

    // Adding works again after the deletion, so the limit of one concerns the row present and not
    // the number of attempts.
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Deltekster().size(), 1);
    // Selects the prefilled goods text so that the typing replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kalkammonsalpeter"));
    FForm->Ok();
    EXPECT_FALSE(FForm->isVisible()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    // The count also requires the logged-in user's initials on the row, so it fails if the text is
    // stored under another user.
    EXPECT_EQ(Count("SELECT count(*) FROM varedeltekst WHERE varetekst_id = 'VT-4' AND varedeltekst = "
                    "'Kalkammonsalpeter' AND ajour_ini = 'LANDSADM'"),
        1);
}

// A new part text typed as one its goods text holds (in another case), the others hidden by the search, is refused
// with the server's word: the dialog stays open on the typed row, and the stored part text is as it was.
TEST_F(VaredelteksterTest, ANewPartTextItsGoodsTextHoldsIsRefused)
{
    LogInd({.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12});
    Aabn(QStringLiteral("Slagtesvinefoder 3-fase"), QString(), QString());
    ASSERT_EQ(Deltekster().size(), 2);
    FForm->eVaredeltekst->setFocus();
    QTest::keyClicks(FForm->eVaredeltekst, QStringLiteral("x"));
    QTest::keyClick(FForm->eVaredeltekst, Qt::Key_F5);
    // With the list empty a row can be added although the goods text has two stored part texts,
    // and no row on the screen reveals the duplicate.
    ASSERT_TRUE(Deltekster().isEmpty());
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Deltekster().size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("svinefoder FASE 3"));
    FForm->Ok();
    EXPECT_TRUE(FForm->isVisible());
    const TfmErrorPanel *panel = FForm->fmErrorPanel;
    EXPECT_EQ(panel->HarFejl() ? panel->LinjeTekst(0) : QString(),
        QStringLiteral("Varedelteksten findes allerede for vareteksten."));
    EXPECT_EQ(Deltekster(), QStringList{QStringLiteral("svinefoder FASE 3")});
    // The two counts belong together: the first shows that no row was added, the second that VD-2
    // was not overwritten with the typed capitals.
    EXPECT_EQ(Count("SELECT count(*) FROM varedeltekst WHERE varetekst_id = 'VT-1'"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM varedeltekst WHERE id = 'VD-2' AND varedeltekst = 'Svinefoder fase 3'"), 1);
}

// There is no LogInd() here, so the fixture's own user is the one tried. The goods text without
// part texts is where type 12 gets a new row, and "Diesel" has one stored part text to try
// deleting.
TEST_F(VaredelteksterTest, OthersOnlyLook)
{
    Aabn(kKalkN, QString(), QString());
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Deltekster().isEmpty());
    Aabn(QStringLiteral("Diesel"), QString(), QString());
    ASSERT_EQ(Deltekster().size(), 1);
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Count("SELECT count(*) FROM varedeltekst WHERE varetekst_id = 'VT-6'"), 1);
}

} // namespace FVaredelteksterTest
} // namespace StandinTest
