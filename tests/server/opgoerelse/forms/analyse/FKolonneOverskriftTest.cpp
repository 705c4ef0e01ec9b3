// "Kolonneopsætning" of analysis 11 against the stand-in: a heading retyped at "Eje&ndom" becomes the
// property's own, green there, while "&Land" keeps the national one; the unit types offered follow the
// heading's standard column; headings 1 and 6 keep their unit type; a standard column is taken over with
// "Ov&erfør"; at "&Land" a farmer can edit nothing, and the server refuses him even past the dialog.

#include <memory>

#include <QPushButton>

#include "common/VedDialog.h"
#include "controls/Q27Colors.h"
#include "controls/Q27RadioButton.h"
#include "kovtools/KOVEditSession.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "modules/opgoerelse/forms/analyse/FKolonneOverskrift.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FKolonneOverskriftTest {

// The grid columns.
constexpr int kLinie1 = 1;
constexpr int kLinie2 = 2;
constexpr int kStandardkolonne = 3;
constexpr int kEnhedstype = 4;

// Each test logs on with LogInd and then opens the dialog with Aabn, since the user decides what
// can be edited. Two row counts are in use: Overskrift, Skriv, Tekstfarve and Baggrund take the
// row in the object list from 0, while Cells and GotoCell take the grid row, so FixedRows() is
// added there. "Svin" is thus row 1 for the former and FixedRows() + 1 for the latter.
class KolonneOverskriftTest : public AnalyseDialogTest
{
protected:
    // Opens analysis 11, the number the database counts below ask for. The fixture owns the
    // dialog.
    void Aabn(bool Skrivebeskyttet = false)
    {
        FDialog = std::make_unique<TfrmKolonneOverskrift>(nullptr, 11, QStringLiteral("SA"), Skrivebeskyttet, 1);
        Vis(FDialog.get());
    }

    TQ27Grid *Grid() const { return FDialog->grKolonneOverskrift; }

    TAnalyseKolonneOverskriftStateCO *Overskrift(int Raekke) const
    {
        return Objekt<TAnalyseKolonneOverskriftStateCO>(Grid(), Raekke);
    }

    // Counts headings of analysis 11 stored for a property; -1 marks the national rows. It does
    // not ask which property, so a test that needs to know adds system_nummer = 5001 itself.
    qint64 EgneOverskrifter() const
    {
        return Count("SELECT count(*) FROM analyse_kolonne WHERE analyse_nr = 11 AND system_nummer <> -1");
    }

    // The dialog must go before the base class takes down what it runs on. Left to the member's
    // destructor it would live until after TearDown.
    void TearDown() override
    {
        FDialog.reset();
        AnalyseDialogTest::TearDown();
    }

    std::unique_ptr<TfrmKolonneOverskrift> FDialog;
};

TEST_F(KolonneOverskriftTest, AHeadingRetypedAtPropertyLevelIsThePropertysOwnInGreenAndTheNationalOneStays)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn();
    // The edits below count as the property's own because the dialog opens at this level, so the
    // test stops here if it does not.
    ASSERT_TRUE(FDialog->rbEjendom->isChecked());
    EXPECT_EQ(FDialog->windowTitle(), QString::fromUtf8("Kolonneopsætning - Fordel via DG"));
    ASSERT_EQ(Grid()->GetObjectList()->Count(), 4);
    EXPECT_EQ(Grid()->Cells(kLinie1, Grid()->FixedRows() + 1), QStringLiteral("Svin"));
    // Taken before the edit, so that the green found afterwards is known to come from it.
    EXPECT_NE(Tekstfarve(Grid(), kLinie1, 1), kEgetNiveau);

    Skriv(Grid(), kLinie1, 1, QStringLiteral("Svin og grise"));
    Gem(Grid());
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 0);
    // This count finds one own heading in all, the next that it belongs to 5001 and carries the
    // new text. Together they rule out a second row stored by the same edit.
    EXPECT_EQ(EgneOverskrifter(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_kolonne WHERE system_nummer = 5001 AND "
                    "json_extract(medlemmer, '$.overskrift1') = ?1",
                  QStringLiteral("Svin og grise")),
        1);
    EXPECT_TRUE(FDialog->Aendret());
    EXPECT_EQ(Tekstfarve(Grid(), kLinie1, 1), kEgetNiveau);
    EXPECT_NE(Tekstfarve(Grid(), kLinie2, 1), kEgetNiveau) << "the second line is still the national one";

    // The national level shows the national heading, in no level colour.
    QTest::mouseClick(FDialog->rbLand, Qt::LeftButton);
    // Lets whatever the click has queued run before the cells are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Grid()->Cells(kLinie1, Grid()->FixedRows() + 1), QStringLiteral("Svin"));
    EXPECT_NE(Tekstfarve(Grid(), kLinie1, 1), kEgetNiveau);
}

TEST_F(KolonneOverskriftTest, TheUnitTypesOfferedFollowTheHeadingsStandardColumn)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn();
    // The lists are compared as a whole, so the order of the codes counts as well as their
    // presence.
    const QStringList alle = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("9983"), QStringLiteral("9985"), QStringLiteral("9986"),
        QStringLiteral("9987"), QStringLiteral("9989"), QStringLiteral("9991"), QStringLiteral("9993"),
        QStringLiteral("9995"), QStringLiteral("9997"), QStringLiteral("9999")};
    // Several numbers sit on either side of a change: 914 offers 9999 alone and 915 the full list,
    // 999 still the full list and 1000 again 9999 alone. 6500 and 7000 each have a selection of
    // their own.
    const struct
    {
        int Fordeling;
        QStringList Typer;
    } cases[] = {
        {0, alle},
        {1, {QStringLiteral("9999")}},
        {914, {QStringLiteral("9999")}},
        {915, alle},
        {999, alle},
        {1000, {QStringLiteral("9999")}},
        {5999, {QStringLiteral("9999")}},
        {6500,
            {QStringLiteral("9987"), QStringLiteral("9989"), QStringLiteral("9991"), QStringLiteral("9993"),
                QStringLiteral("9995"), QStringLiteral("9997")}},
        {7000, {QStringLiteral("9983"), QStringLiteral("9985"), QStringLiteral("9986"), QStringLiteral("9997")}},
        {8000, alle},
    };
    TAnalyseKolonneOverskriftStateCO *svin = Overskrift(1);
    ASSERT_NE(svin, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Fordeling);
        {
            // The inner block ends the session scope before the grid is asked for its column, so
            // the change is complete by then.
            const TKOVSessionScope session(FDialog->esMain);
            svin->SetfordelingIdent(c.Fordeling);
        }
        // Asked for this heading and not for the column in general, as the choices differ from row
        // to row.
        const TCellColumn kolonne = Grid()->GetCellColumn(svin, kEnhedstype);
        EXPECT_EQ(kolonne->ComboValues, c.Typer);
        // The names are shown, in the server's order.
        EXPECT_EQ(kolonne->ComboItems.size(), c.Typer.size());
    }
}

TEST_F(KolonneOverskriftTest, TheOuterHeadingsKeepTheirUnitTypeAndGetAStandardColumnOnlyOnceTheyHaveOne)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn();
    TAnalyseKolonneOverskriftStateCO *foerste = Overskrift(0);
    ASSERT_EQ(foerste->kolonneNr(), 1);
    // The two flags say whether the cell can be edited. Heading 1 has both closed at 0; with
    // standard column 1 that cell opens but the unit type stays closed. The heading in row 1 has
    // both open even at 0.
    const struct
    {
        int Raekke;
        int Fordeling;
        bool Standardkolonne;
        bool Enhedstype;
    } cases[] = {
        {0, 0, false, false},
        {0, 1, true, false},
        {1, 0, true, true},
    };
    for (const auto &c : cases) {
        // Gives each case its own number in a failure: 0, 1 and 10.
        SCOPED_TRACE(c.Raekke * 10 + c.Fordeling);
        {
            const TKOVSessionScope session(FDialog->esMain);
            Overskrift(c.Raekke)->SetfordelingIdent(c.Fordeling);
        }
        EXPECT_EQ(Baggrund(Grid(), kStandardkolonne, c.Raekke) != kIkkeRedigerbar, c.Standardkolonne);
        EXPECT_EQ(Baggrund(Grid(), kEnhedstype, c.Raekke) != kIkkeRedigerbar, c.Enhedstype);
        EXPECT_NE(Baggrund(Grid(), kLinie1, c.Raekke), kIkkeRedigerbar);
    }
}

TEST_F(KolonneOverskriftTest, AStandardColumnTakenOverWithOverfoerFillsTheHeadingAndIsStored)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn();
    Grid()->setFocus();
    // The choice made in the dialog lands in the current row, so the grid is put on "Svin" before
    // the button is clicked.
    Grid()->GotoCell(kStandardkolonne, Grid()->FixedRows() + 1);
    // Set inside the dialog's handler. Without it a click that opened no dialog would skip the
    // checks in there unnoticed.
    bool valgt = false;
    VedDialog<TfrmAnalyseFordeling>(FDialog.get(), [&valgt](TfrmAnalyseFordeling *Dialog) {
        valgt = true;
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Standardkolonne - Fordel via DG"));
        EXPECT_TRUE(Dialog->pbOverfoer->isEnabled());
        // A consultant chooses; only the national administrators keep the catalogue.
        EXPECT_EQ(Dialog->grAnalyseFordeling->GetObjectList()->Count(), 1);
        EXPECT_EQ(Baggrund(Dialog->grAnalyseFordeling, 1, 0), kIkkeRedigerbar);
        // Qt delivers a shortcut such as Alt+E only in the active window, so the dialog is made
        // active before the key is sent.
        QApplication::setActiveWindow(Dialog);
        Dialog->grAnalyseFordeling->setFocus();
        QTest::keyClick(Dialog, Qt::Key_E, Qt::AltModifier);
    });
    QTest::mouseClick(FDialog->pbStandardkolonne, Qt::LeftButton);
    ASSERT_TRUE(valgt);
    EXPECT_EQ(Grid()->Cells(kStandardkolonne, Grid()->FixedRows() + 1), QStringLiteral("0001 Planteavl i alt"));
    // The unit type comes along with the standard column: the heading has 1 from the national
    // level and now holds 2.
    EXPECT_EQ(Overskrift(1)->enhedsType(), 2);
    EXPECT_EQ(EgneOverskrifter(), 0) << "stored when the row is left";

    // OK both stores the row still pending and closes the dialog.
    QTest::mouseClick(FDialog->pbOk, Qt::LeftButton);
    EXPECT_EQ(Count("SELECT count(*) FROM analyse_kolonne WHERE system_nummer = 5001 AND "
                    "json_extract(medlemmer, '$.fordelingIdent') = 1 AND json_extract(medlemmer, '$.enhedsType') = 2"),
        1);
    EXPECT_FALSE(FDialog->isVisible());
}

// A property's own unit type in place of the national one is asked for; No puts the national one back.
TEST_F(KolonneOverskriftTest, ReplacingTheNationalUnitTypeAtPropertyLevelAsksFirst)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn();
    // The question depends on a national unit type being replaced, so the starting point is made
    // certain first.
    ASSERT_EQ(Overskrift(1)->enhedsType(), 1);
    ASSERT_EQ(Overskrift(1)->enhedsTypeNiv(), QLatin1Char('L'));
    // No comes first because it leaves the national 1 in place and nothing stored, so the second
    // pass again has a national type to replace. After Yes the heading holds the property's own 2.
    const struct
    {
        int Svar;
        int Enhedstype;
        qint64 Gemt;
    } cases[] = {
        {KOVMessageBox::IDNO, 1, 0},
        {KOVMessageBox::IDYES, 2, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Svar);
        // The answer must be ready before the typing, which brings up the question. Clearing the
        // list makes the count of 1 below apply to this pass alone.
        FSvar = c.Svar;
        FSpurgt.clear();
        Skriv(Grid(), kEnhedstype, 1, QStringLiteral("Ha"));
        ASSERT_EQ(FSpurgt.size(), 1);
        EXPECT_TRUE(FSpurgt[0].startsWith(QString::fromUtf8("Bekræft|Enhedstypen er sat på landsniveau")))
            << FSpurgt[0].toStdString();
        // Read before Gem: the answer already decides what the heading holds, and storing comes
        // after.
        EXPECT_EQ(Overskrift(1)->enhedsType(), c.Enhedstype);
        Gem(Grid());
        EXPECT_EQ(Count("SELECT count(*) FROM analyse_kolonne WHERE system_nummer = 5001 AND "
                        "json_extract(medlemmer, '$.enhedsType') = 2"),
            c.Gemt);
    }
}

TEST_F(KolonneOverskriftTest, TheDeleteKeyTakesTheStandardColumnOutOfTheHeading)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn();
    {
        const TKOVSessionScope session(FDialog->esMain);
        // Number and text are both set, as the cell shows the two together; the key must then
        // empty the whole cell.
        Overskrift(1)->SetfordelingIdent(1);
        Overskrift(1)->SetfordelingTekst(QStringLiteral("Planteavl i alt"));
    }
    Grid()->setFocus();
    Grid()->GotoCell(kStandardkolonne, Grid()->FixedRows() + 1);
    QCoreApplication::processEvents();
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_EQ(Overskrift(1)->fordelingIdent(), 0);
    EXPECT_EQ(Grid()->Cells(kStandardkolonne, Grid()->FixedRows() + 1), QString());
    // The deletion is so far a change to the row, still waiting to be stored.
    EXPECT_TRUE(Grid()->IsRowModified());
}

TEST_F(KolonneOverskriftTest, AFarmerAtTheNationalLevelEditsNothingAndTheServerRefusesHimPastTheDialog)
{
    // Gives 1 as long as the national heading still reads "Svin", and 0 once it has been
    // overwritten.
    const auto national = [this] {
        return Count("SELECT count(*) FROM analyse_kolonne WHERE system_nummer = -1 AND analyse_nr = 11 AND "
                     "json_extract(medlemmer, '$.overskrift1') = 'Svin'");
    };
    const auto tilLand = [this] {
        Aabn();
        QTest::mouseClick(FDialog->rbLand, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(FDialog->rbLand->isChecked());
    };
    LogInd(QStringLiteral("LANDMAND"), 30);
    tilLand();
    EXPECT_FALSE(FDialog->mniNytKolonne->isEnabled());
    for (const int kolonne : {kLinie1, kLinie2, kStandardkolonne, kEnhedstype})
        EXPECT_EQ(Baggrund(Grid(), kolonne, 1), kIkkeRedigerbar) << kolonne;
    // Closed before the user type is changed, so that the next dialog is opened under the new type
    // from the start.
    FDialog.reset();

    // With the national administrators' type on the client, the server still knows the farmer, also
    // with his own property named in the call.
    FSystem->SetaktuelBrugertype(12);
    tilLand();
    Skriv(Grid(), kLinie1, 1, QStringLiteral("Grise"));
    Gem(Grid());
    // The dialog let the text through this time, so the refusal comes from the server and shows in
    // the panel. The checks after it make sure that neither the national heading nor an own one
    // was written, and that the dialog does not report a change.
    EXPECT_EQ(PanelKode(FDialog->fmErrorPanel), 1780047);
    EXPECT_FALSE(FDialog->fmErrorPanel->LinjeTekst(0).isEmpty());
    EXPECT_EQ(national(), 1);
    EXPECT_EQ(EgneOverskrifter(), 0);
    EXPECT_FALSE(FDialog->Aendret());
}

TEST_F(KolonneOverskriftTest, OpenedReadOnlyItSaysSoAndNothingCanBeEdited)
{
    LogInd(QStringLiteral("DEMO"), 10);
    Aabn(true);
    // Gives the message time to appear after the dialog is shown.
    QTest::qWait(50);
    // Either form will do: a line in the error panel or a single information box.
    const bool sagt = PanelKode(FDialog->fmErrorPanel) == TfrmKolonneOverskrift::KunLaesning
        || (FSpurgt.size() == 1 && FSpurgt[0].startsWith(QStringLiteral("Information|")));
    EXPECT_TRUE(sagt) << FSpurgt.join(QLatin1Char('/')).toStdString();
    // The same user can edit this cell in the tests above, so it is the read-only opening that
    // closes it.
    EXPECT_EQ(Baggrund(Grid(), kLinie1, 1), kIkkeRedigerbar);
}

} // namespace FKolonneOverskriftTest
} // namespace StandinTest
