// "Dataoverførsel individuel" against the stand-in, as DEMO on Østergård (10001), opened for all of the
// property's rules: the district mailbox 4002's rule keeps its codes closed and empties them once edited;
// "Slet" on the national rule of mailbox 4001 sends nothing; a VAT code typed into that national rule turns
// green alone and is saved as the property's own rule, the national one left as it was; a refused save keeps
// the row; "Kontonr" sorts by the account and then the goods text in its direction; a user without the
// update right edits nothing.

#include <memory>

#include <QApplication>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselIndividuel.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FDataoverforselIndividuelTest {

const QColor kGroen(0x00, 0x80, 0x00);
const QString kMoms = QStringLiteral("kontoMoms");
// GetPropertyByName takes these strings as property names; the grid finds its columns by the same
// kind of name, as with kMoms.
const QStringList kKoder
    = {kMoms, QStringLiteral("kontoKvantum1"), QStringLiteral("kontoKvantum2"), QStringLiteral("kontoSum")};

class DataoverforselIndividuelTest : public StandinPaaloggetTest
{
protected:
    // The screen is not opened here, because AReadOnlyPropertyEditsNothing has to set its right
    // first; each test calls Aabn itself.
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The form is destroyed before the base class takes down what it set up for it.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // The screen as the cash book opens it for a posting that no delivery made: all the property's rules.
    void Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmDataoverforselIndividuel>(nullptr));
        TQ27KontoNr tom;
        FForm->Forbered(QString(), &tom, TQ27CorbaObject::NullInt);
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        // The rules may arrive after the window is shown. A test that looked up its row too early
        // would get -1, so this waits up to 10 seconds for the diesel rule of 3771-4001.
        ASSERT_TRUE(VentPaa([this] { return Raekke(QStringLiteral("3771-4001")) >= 0; }, 10000));
    }

    TQ27Grid *Grid() const { return FForm->gMain; }
    TKonteringsreglStateCO *Regel(int Raekke) const
    {
        // The cast is unchecked and so is the index: rule out a -1 from Raekke before calling, as
        // the tests do with ASSERT_GE.
        return static_cast<TKonteringsreglStateCO *>(Grid()->GetObjectList()->Objects(Raekke));
    }

    // The row of the company's diesel rule; -1 when none is shown.
    int Raekke(const QString &Virksomhed) const
    {
        const TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            // The company alone does not pick out the diesel rule, so the goods text must match
            // too; the first hit wins.
            if (Regel(i)->virkId() == Virksomhed && Regel(i)->varetekst() == QLatin1String("Diesel"))
                return i;
        }
        return -1;
    }

    void GaaTil(int Raekke, const QString &Egenskab)
    {
        QApplication::setActiveWindow(FForm.get());
        Grid()->setFocus();
        Grid()->GotoCell(Grid()->KolonneIndeks(Egenskab), Grid()->FixedRows() + Raekke);
        // Lets the grid finish the move before a caller asks for the focus widget.
        QCoreApplication::processEvents();
    }

    // Types Tekst into the cell and stays in the row (Tab to the next cell).
    void Skriv(int Raekke, const QString &Egenskab, const QString &Tekst)
    {
        // Nothing is selected in the cell first, so a test that must replace a value selects it
        // itself. With an empty Tekst the cell is only entered and left again.
        GaaTil(Raekke, Egenskab);
        QWidget *felt = QApplication::focusWidget();
        QTest::keyClicks(felt, Tekst);
        // The focus widget is asked for anew, since the typing may have moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    QColor Tekstfarve(int Raekke, const QString &Egenskab) const
    {
        const int kolonne = Grid()->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        // The call hands back background, text colour and font together through its references;
        // only the text colour matters here.
        Grid()->CellColors(
            kolonne, Grid()->FixedRows() + Raekke, Grid()->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return tekst;
    }

    std::unique_ptr<TfrmDataoverforselIndividuel> FForm;
};

TEST_F(DataoverforselIndividuelTest, TheFixedCodesMailboxsCodesAreClosedAndEmptiedOnceItsRuleIsEdited)
{
    Aabn();
    ASSERT_FALSE(FForm->FasteKoderVirksomhed().isEmpty());
    const int raekke = Raekke(FForm->FasteKoderVirksomhed());
    ASSERT_GE(raekke, 0);
    TKonteringsreglStateCO *regel = Regel(raekke);
    // Starting from 1, both a wrongly accepted 5 and the later change to NullInt can be told from
    // the stored value.
    ASSERT_EQ(regel->kontoMoms(), 1) << "as the stand-in keeps it";

    Skriv(raekke, kMoms, QStringLiteral("5"));
    EXPECT_NE(regel->kontoMoms(), 5) << "the code is not typed";
    // No character is typed here: entering the account cell and leaving it with Tab is all that
    // happens before the codes are found empty.
    Skriv(raekke, QStringLiteral("kontonummer"), QString());
    for (const QString &kode : kKoder)
        EXPECT_EQ(regel->GetPropertyByName(kode).toInt(), TQ27CorbaObject::NullInt) << kode.toStdString();
}

TEST_F(DataoverforselIndividuelTest, DeletingANationalRuleSendsNothing)
{
    Aabn();
    const int raekke = Raekke(FForm->StandardVirksomhed());
    ASSERT_GE(raekke, 0);
    ASSERT_EQ(Regel(raekke)->ejerNiveauKode(), dataoverforsel::NiveauKode::LANDSNIVEAU);
    // Marks the end of the log, so that mid() below sees only the calls made after this point.
    const int loglaengde = int(FServer->Log().size());
    GaaTil(raekke, QStringLiteral("virkId"));
    // With the menu item enabled, the missing call below cannot be put down to a command that was
    // switched off.
    ASSERT_TRUE(VentPaa([this] { return FForm->mniSlet->isEnabled(); }, 5000));
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(FServer->Log().mid(loglaengde).contains(QLatin1String("sletIndividuelKonteringsregl")));
    // The same index as before: the row has neither gone nor moved.
    EXPECT_EQ(Raekke(FForm->StandardVirksomhed()), raekke);
    EXPECT_EQ(Count("SELECT count(*) FROM kontering_regel WHERE virk_id = '3771-4001' AND ejer_niveau = 0"), 1);

    // The property's own rule is deleted.
    GaaTil(Raekke(FForm->FasteKoderVirksomhed()), QStringLiteral("virkId"));
    // The same key does delete this rule, which shows that the keypress reaches the grid and was
    // not simply lost in the national case above.
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa(
        [this] { return Count("SELECT count(*) FROM kontering_regel WHERE virk_id = '3771-4002'") == 0; }, 5000));
    EXPECT_EQ(Raekke(FForm->FasteKoderVirksomhed()), -1);
}

TEST_F(DataoverforselIndividuelTest, AVatCodeTypedIntoANationalRuleIsSavedAsThePropertysOwn)
{
    Aabn();
    const int raekke = Raekke(FForm->StandardVirksomhed());
    ASSERT_GE(raekke, 0);
    // Not green beforehand, so the green found after the typing comes from the typing.
    EXPECT_NE(Tekstfarve(raekke, kMoms), kGroen);

    GaaTil(raekke, kMoms);
    // The cell already holds 1. Selecting it all makes the 2 replace it instead of joining it,
    // which is why Skriv is not used here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Tekstfarve(raekke, kMoms), kGroen);
    for (const QString &andre :
        {QStringLiteral("kontonummer"), QStringLiteral("kontoKvantum1"), QStringLiteral("kontoSum")})
        EXPECT_NE(Tekstfarve(raekke, andre), kGroen) << andre.toStdString();

    // Leaving the row saves it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Level 3 on the rule and on its VAT code marks what the property typed, while kvantum1_niveau
    // 0 shows an untouched code still at the national level. konto_grund leaves out the account's
    // last two digits: 311000 is found as 3110.
    const std::string egen = "SELECT count(*) FROM kontering_regel WHERE virk_id = '3771-4001' AND vare_tekst = "
                             "'Diesel' AND ejer_niveau = 3 AND system_nummer = 5001 AND konto_moms = 2 AND "
                             "konto_moms_niveau = 3 AND kvantum1_niveau = 0 AND konto_grund = 3110";
    ASSERT_TRUE(VentPaa([&] { return Count(egen) == 1; }, 10000)) << FServer->Log().right(2000).toStdString();
    // Had the save overwritten the national rule with 2, this count would be 0.
    EXPECT_EQ(Count("SELECT count(*) FROM kontering_regel WHERE virk_id = '3771-4001' AND ejer_niveau = 0 AND "
                    "konto_moms = 1"),
        1);
}

TEST_F(DataoverforselIndividuelTest, ARefusedRuleKeepsWhatWasTypedAndANewOneIsDroppedWithoutACall)
{
    Aabn();
    const int antal = Grid()->GetObjectList()->Count();
    GaaTil(0, QStringLiteral("virkId"));
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Grid()->GetObjectList()->Count(), antal + 1);
    // Row() counts the fixed rows too, so they are taken off to get the index that Regel and Skriv
    // expect.
    const int ny = Grid()->Row() - Grid()->FixedRows();
    TKonteringsreglStateCO *regel = Regel(ny);
    ASSERT_TRUE(TQ27CorbaObject::IsNewID(regel));
    Skriv(ny, QStringLiteral("varetekst"), QStringLiteral("Diesel"));
    Skriv(ny, QStringLiteral("kontonummer"), QStringLiteral("123400"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(VentPaa([this] { return FForm->fmErrorPanel->HarFejlkode(1516010); }, 10000))
        << "the account the chart does not hold";
    // The same object must still be current: a refused row is neither replaced by a fresh copy nor
    // left for the next one.
    EXPECT_EQ(Grid()->GetCurrentObject(), regel) << "the row stays";
    EXPECT_EQ(regel->varetekst(), QStringLiteral("Diesel"));
    EXPECT_EQ(regel->kontonummer()->AsInteger(), 123400);
    // Account 123400 would have been stored with konto_grund 1234.
    EXPECT_EQ(Count("SELECT count(*) FROM kontering_regel WHERE konto_grund = 1234"), 0);

    const int loglaengde = int(FServer->Log().size());
    // The rule was never stored, so deleting it only takes it out of the list. The key goes to the
    // focus widget, since a cell editor may have the focus after the refusal.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Grid()->GetObjectList()->IndexOf(regel), -1);
    EXPECT_FALSE(FServer->Log().mid(loglaengde).contains(QLatin1String("sletIndividuelKonteringsregl")));
}

// "Kontonr" sorts by the account, then by goods text, side and company, all in the title's direction: the
// two rules on 3210 00 change places with the direction.
TEST_F(DataoverforselIndividuelTest, ATitleClickOnTheAccountSortsByTextAfterIt)
{
    Aabn();
    const int konto = Grid()->KolonneIndeks(QStringLiteral("kontonummer"));
    // One string for each row, account and text together, so a single comparison covers both the
    // order and the number of rows.
    const auto raekkefoelge = [this] {
        QStringList vist;
        for (int i = 0; i < Grid()->GetObjectList()->Count(); ++i)
            vist << QString::number(Regel(i)->kontonummer()->AsInteger()) + QLatin1Char(' ') + Regel(i)->varetekst();
        return vist;
    };
    // Row 0 is the title row. The rectangle is used in the viewport's coordinates, so the click is
    // sent to viewport() and not to the grid.
    const QRect titel = Grid()->CellRect(konto, 0);
    ASSERT_FALSE(titel.isEmpty());
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, titel.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(raekkefoelge(),
        (QStringList{QStringLiteral("201005 Mineralblanding svin"), QStringLiteral("311000 Diesel"),
            QStringLiteral("321000 Diesel"), QStringLiteral("321000 Halmsnor 130 m")}));
    // A second click on the same title turns the direction, and the whole list comes out reversed,
    // the two 321000 rows included.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, titel.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(raekkefoelge(),
        (QStringList{QStringLiteral("321000 Halmsnor 130 m"), QStringLiteral("321000 Diesel"),
            QStringLiteral("311000 Diesel"), QStringLiteral("201005 Mineralblanding svin")}));
}

TEST_F(DataoverforselIndividuelTest, AReadOnlyPropertyEditsNothing)
{
    // Set before Aabn, so the screen is opened with the right already missing.
    FSystem->SetreadAdgang(true);
    Aabn();
    const int raekke = Raekke(FForm->StandardVirksomhed());
    ASSERT_GE(raekke, 0);
    Skriv(raekke, kMoms, QStringLiteral("2"));
    EXPECT_EQ(Regel(raekke)->kontoMoms(), 1);

    const int antal = Grid()->GetObjectList()->Count();
    // The property's own rule is used because a national one stays even for a user who may update,
    // and so would prove nothing here.
    const int egen = Raekke(FForm->FasteKoderVirksomhed());
    GaaTil(egen, QStringLiteral("virkId"));
    QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(Grid(), Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Grid()->GetObjectList()->Count(), antal);
    EXPECT_EQ(Count("SELECT count(*) FROM kontering_regel WHERE virk_id = '3771-4002' AND ejer_niveau = 3"), 1);
    FSystem->SetreadAdgang(false);
}

} // namespace FDataoverforselIndividuelTest
} // namespace StandinTest
