// "Momskorrektion - Tekster" against the stand-in, as DEMO on Østergård (10001): opened from the main window
// with an empty filter that lists the rules of every VAT code; a new rule saved with its defaults and a
// second of the same key refused with 1213028 before any save; a user of type 15 kept from stored rules and
// from a new rule's VAT code.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FMomsTeksterAK.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FMomsTeksterAKTest {

// Background the type 15 test expects on a stored rule's text and on a new rule's VAT code, and
// expects not to find on a new rule's text.
const QColor kGraa(0xEA, 0xEA, 0xEA);

class FMomsTeksterAKTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The dialog goes before the base's tear-down; left to the member's own destructor it
        // would live until after TearDown had run.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // Needed before any helper that reads or drives the grid: FGrid is null until the window has
    // been exposed.
    void Aabn()
    {
        FForm.reset(TfrmQ27Dialog::Create<TfrmMomsTeksterAK>(nullptr));
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        FGrid = FForm->grMaster;
    }

    // Reads the objects in the grid's list, not the painted cells, so a comparison with a
    // QStringList checks the number of rules and their order too.
    QStringList Tekster() const
    {
        QStringList tekster;
        const TKOVObjectList *liste = FGrid->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i)
            tekster.append(static_cast<TVaretekstMomsStateCO *>(liste->Objects(i))->vareTekst());
        return tekster;
    }

    // Raekke counts from 0 below the title rows, which are added here. The events are run before
    // returning, so that a caller asking for the focus widget finds the one the move has led to.
    void GaaTil(int Raekke, const QString &Egenskab)
    {
        FGrid->setFocus();
        FGrid->GotoCell(FGrid->KolonneIndeks(Egenskab), FGrid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    // Types over the cell as a user would. Ctrl+A and Backspace empty it first, so an empty Tekst
    // clears the cell too. The focus widget is asked for again before Tab, since typing may have
    // moved the focus.
    void Skriv(int Raekke, const QString &Egenskab, const QString &Tekst)
    {
        GaaTil(Raekke, Egenskab);
        QWidget *felt = QApplication::focusWidget();
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(felt, Qt::Key_Backspace);
        QTest::keyClicks(felt, Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Goes up out of the row being typed, which is what makes the screen check and save it. It
    // needs a row above, so it suits a new rule below the stored ones.
    void ForladRaekke()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCoreApplication::processEvents();
    }

    // The background of the cell of Egenskab in the grid's row of that index.
    QColor Baggrund(int Raekke, const QString &Egenskab) const
    {
        // CellColors fills all three of its last arguments; the text colour and font are taken
        // only because the call needs them.
        const int kolonne = FGrid->KolonneIndeks(Egenskab);
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        FGrid->CellColors(
            kolonne, FGrid->FixedRows() + Raekke, FGrid->GetColumnByGridCol(kolonne), baggrund, tekst, skrift);
        return baggrund;
    }

    // Looks at the panel's first line only. 0 means either no line at all or a first line that
    // carries no error object.
    int PanelKode() const
    {
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        const TKOVError *fejl = panel->HarLinier() ? panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    std::unique_ptr<TfrmMomsTeksterAK> FForm;
    TQ27Grid *FGrid = nullptr;
};

TEST_F(FMomsTeksterAKTest, OpenedFromTheMainWindowItsEmptyFilterListsTheRulesOfEveryCode)
{
    Aabn();
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Momskorrektion - Tekster"));
    EXPECT_TRUE(FForm->Filter().FraHovedmenu);
    // The same code is found as kskode = 2 on the rule the next test saves without choosing one.
    EXPECT_EQ(FForm->cbKodeKS->Value(), QStringLiteral("2"));
    for (const TQ27ComboBox *combo : {FForm->cbVirksomhed, FForm->cbTeksttype, FForm->cbKontoMoms})
        EXPECT_EQ(combo->ItemIndex(), -1) << combo->objectName().toStdString();
    // The demo's rule has code 9: no code chosen is no code asked for. Its code is one the list shows.
    EXPECT_EQ(Tekster(), QStringList{QStringLiteral("Hundefoder")});
    EXPECT_EQ(FGrid->Cells(FGrid->KolonneIndeks(QStringLiteral("kontoMomsLand")), FGrid->FixedRows()).trimmed(),
        QStringLiteral("9 Ingen håndtering af moms"));
}

TEST_F(FMomsTeksterAKTest, ANewRuleIsSavedAndASecondOfTheSameKeyIsRefusedWith1213028)
{
    Aabn();
    // The number of objects is also the index of the row just below the last of them: with the
    // demo's single rule ny is 1, and typing there starts a new rule.
    const int ny = FGrid->GetObjectList()->Count();
    Skriv(ny, QStringLiteral("vareTekst"), QStringLiteral("Kalkammonsalpeter 27"));
    ForladRaekke();
    EXPECT_EQ(PanelKode(), 0) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    // Only the text was typed, so the other three values in the query are the defaults the screen
    // gave the rule. A count of 1 also rules out a double save.
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_moms WHERE vare_tekst = 'Kalkammonsalpeter 27' AND kskode = 2 AND "
                    "konto_moms_land = 9 AND tekst_type = 'V'"),
        1);

    // Counted again, because the rule just saved now takes up the row ny.
    const int igen = FGrid->GetObjectList()->Count();
    Skriv(igen, QStringLiteral("vareTekst"), QStringLiteral("Kalkammonsalpeter 27"));
    ForladRaekke();
    EXPECT_EQ(PanelKode(), TfrmMomsTeksterAK::FejlDublet);
    ASSERT_NE(FForm->AktuelRegel(), nullptr);
    // An ID that is still new shows that the refused rule was kept in the grid without being
    // stored; the count below confirms it on the server.
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(FForm->AktuelRegel())) << "the row is kept";
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_moms WHERE vare_tekst = 'Kalkammonsalpeter 27'"), 1);
}

TEST_F(FMomsTeksterAKTest, SletLinieOfTheEditMenuDeletesTheRowOfTheFocusedGrid)
{
    Aabn();
    GaaTil(0, QStringLiteral("vareTekst"));
    // The inserted row becomes the current one, so the deletion below must take that row and leave
    // the stored "Hundefoder".
    FForm->pmiIndsaetlinie->trigger();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 2);
    ASSERT_TRUE(FGrid->HarFokus());
    FForm->mniSlet->trigger();
    EXPECT_EQ(Tekster(), QStringList{QStringLiteral("Hundefoder")});
}

TEST_F(FMomsTeksterAKTest, EscapeInAnOpenListOfTheGridClosesTheListAndLeavesTheScreen)
{
    Aabn();
    GaaTil(0, QStringLiteral("tekstType"));
    // F2 opens the cell's editor, which for this column has to be a combo box; Alt+Down then drops
    // its list.
    QTest::keyClick(FGrid, Qt::Key_F2);
    auto *combo = qobject_cast<TGridComboBox *>(FGrid->Editor());
    ASSERT_NE(combo, nullptr);
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(VentPaa([combo] { return combo->DroppedDown(); }, 2000));
    // Sent to whatever has the focus, since the open list may have taken it from the combo. The
    // key must be used up by the list and not reach the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_TRUE(FForm->isVisible());
}

class FMomsTeksterType15Test : public FMomsTeksterAKTest
{
protected:
    // Only the user type is given; the other fields keep their defaults, so the log-on is
    // otherwise that of the tests above.
    TPaalogning Paalogning() const override { return {.Brugertype = 15}; }
};

TEST_F(FMomsTeksterType15Test, StoredRulesAndANewRulesVatCodeAreKeptFromUserType15)
{
    Aabn();
    ASSERT_EQ(Tekster(), QStringList{QStringLiteral("Hundefoder")});
    EXPECT_EQ(Baggrund(0, QStringLiteral("vareTekst")), kGraa);

    GaaTil(0, QStringLiteral("vareTekst"));
    FForm->pmiIndsaetlinie->trigger();
    ASSERT_EQ(FGrid->GetObjectList()->Count(), 2);
    // The new rule's row is looked up instead of assumed. IndexOf gives a negative number for an
    // object not in the list, which would point Baggrund at a title row, hence the check that
    // follows.
    const int ny = FGrid->GetObjectList()->IndexOf(FForm->AktuelRegel());
    ASSERT_GE(ny, 0);
    ASSERT_TRUE(TKOVCorbaObject::IsNewID(FForm->AktuelRegel()));
    EXPECT_NE(Baggrund(ny, QStringLiteral("vareTekst")), kGraa);
    // On a new rule the text is open while the VAT code is locked, so the lock is decided cell by
    // cell and not for the whole row.
    EXPECT_EQ(Baggrund(ny, QStringLiteral("kontoMomsLand")), kGraa);

    // The new rule is still the current row and goes without an error. The same action on the
    // stored row below is refused, and that rule stays both in the grid and in the table.
    FForm->pmiSletLinieMaster->trigger();
    ASSERT_EQ(Tekster(), QStringList{QStringLiteral("Hundefoder")}) << "a new rule goes without the server";
    GaaTil(0, QStringLiteral("vareTekst"));
    FForm->pmiSletLinieMaster->trigger();
    EXPECT_EQ(PanelKode(), TfrmMomsTeksterAK::FejlIngenAdgang);
    EXPECT_EQ(Tekster(), QStringList{QStringLiteral("Hundefoder")});
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_moms WHERE vare_tekst = 'Hundefoder'"), 1);
}

} // namespace FMomsTeksterAKTest
} // namespace StandinTest
