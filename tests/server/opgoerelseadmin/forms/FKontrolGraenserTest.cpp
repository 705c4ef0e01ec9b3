// "Kontrolgrænser" against the stand-in's controls 101-105 (district 4 has its own first limit of 101):
// a district's own values show green at its level; entries are checked by level (1401002/1401003) and
// saved as the row is left; the national administrator adds a control with "&Ny" (an untouched new pair
// goes again) and keeps the national data, which DEMO (type 10) may not change.

#include <QAction>

#include "controls/Q27Colors.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/opgoerelseadmin/forms/FKontrolGraenser.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FKontrolGraenserTest {

using K = TfrmKontrolGraenser;

// Opens the window for a chosen district and reads its grid through small helpers. Rows are
// counted from 0 below the fixed rows, and a control fills two of them, so control 101 is at rows
// 0 and 1, 102 at 2, 103 at 4, 104 at 6 and 105 at 8.
class KontrolGraenserTest : public AnalyseDialogTest
{
protected:
    // The district is set before the window is built, because the tests expect the window to have
    // picked its level and district by the time it is returned. -1 stands for no district. The
    // pointer is borrowed from FVindue and is dead once FVindue is reset or this is called again.
    K *Aabn(int Kredsnr = 4)
    {
        FSystem->SetAktuelKredsnr(Kredsnr);
        FVindue = std::make_unique<K>();
        Vis(FVindue.get());
        QCoreApplication::processEvents();
        return FVindue.get();
    }

    // Gives null when the row has no object, so callers assert on the result before they read from
    // it. The pointer belongs to the grid's data; the tests fetch it again after a change of level
    // or a reload instead of keeping an old one.
    static TKontrolOplysningStateCO *Oplysning(K *Vindue, int Raekke)
    {
        auto *r = Objekt<TKontrolMemStateCO>(Vindue->grKontroller, Raekke);
        return r ? r->kontroloplysning() : nullptr;
    }

    // Asks the grid's own rule without opening an editor, so a test can check a locked cell
    // without changing focus or the current row. The column comes first, then the row counted from
    // 0.
    static bool Redigerbar(K *Vindue, int Kolonne, int Raekke)
    {
        return Vindue->grKontroller->FieldEditAllowed(Kolonne, Raekke);
    }

    // Counts stored rows where the district has a first limit of its own: 1 when it overrides the
    // national one, 0 when there is no row or when the row leaves granse1 null.
    qint64 KredsGraense1(int KontrolNr, int Kredsnr) const
    {
        return Count("SELECT COUNT(*) FROM kontrol_kreds WHERE kontrol_nr = " + std::to_string(KontrolNr)
            + " AND kreds_nr = " + std::to_string(Kredsnr) + " AND granse1 IS NOT NULL");
    }

    // Held by the fixture so that a test can close the window before it logs in as another user.
    // As a member of the derived class it is destroyed before the members of the base class.
    std::unique_ptr<K> FVindue;
};

TEST_F(KontrolGraenserTest, TheDistrictsOwnLimitOverridesTheNationalOneAndShowsItsLevel)
{
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    K *vindue = Aabn();
    EXPECT_EQ(vindue->Niveau(), QLatin1Char('K'));
    EXPECT_TRUE(vindue->rbKreds->isChecked());
    // Five controls with two rows each give 10 objects.
    ASSERT_EQ(vindue->grKontroller->GetObjectList()->Count(), 10) << "two rows a control";
    const TKontrolOplysningStateCO *kontrol101 = Oplysning(vindue, 0);
    ASSERT_NE(kontrol101, nullptr);
    EXPECT_EQ(kontrol101->kontrolNr(), 101);
    EXPECT_EQ(kontrol101->granse1(), 15000.0);
    EXPECT_EQ(Tekstfarve(vindue->grKontroller, K::kolGranse1, 0), kGroen);
    // Green belongs to the single overridden value and not to the row: the second limit and the
    // status of the same control keep another colour.
    EXPECT_NE(Tekstfarve(vindue->grKontroller, K::kolGranse2, 0), kGroen);
    EXPECT_NE(Tekstfarve(vindue->grKontroller, K::kolAktivPassiv, 0), kGroen);
    // The comparison is on the pointers, so a change made through one row of the pair is seen
    // through the other.
    EXPECT_EQ(Oplysning(vindue, 1), kontrol101) << "the second row shares the control";

    // Keyboard only: Alt+L to the national level, which has the national limit.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    // A mnemonic clicks its button after a short animation.
    QTest::qWait(200);
    EXPECT_EQ(vindue->Niveau(), QLatin1Char('L'));
    ASSERT_NE(Oplysning(vindue, 0), nullptr);
    // The same row now has 50000 where the district had 15000, and it is no longer green, since
    // nothing is overridden at the national level.
    EXPECT_EQ(Oplysning(vindue, 0)->granse1(), 50000.0);
    EXPECT_NE(Tekstfarve(vindue->grKontroller, K::kolGranse1, 0), kGroen);
}

TEST_F(KontrolGraenserTest, WithoutADistrictTheWindowStartsNationally)
{
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    K *vindue = Aabn(-1);
    EXPECT_EQ(vindue->Niveau(), QLatin1Char('L'));
    EXPECT_EQ(vindue->Kredsnr(), -1);
    // Without a district there is no district level to choose, so the button must be disabled as
    // well as unchecked.
    EXPECT_FALSE(vindue->rbKreds->isEnabled());
}

TEST_F(KontrolGraenserTest, EntriesAtTheDistrictLevelAreCheckedAndSavedAsTheRowIsLeft)
{
    LogInd(QStringLiteral("DEMO"), 10, true);
    K *vindue = Aabn();
    ASSERT_EQ(vindue->Niveau(), QLatin1Char('K'));
    TQ27Grid *grid = vindue->grKontroller;
    // Control 102 (row 2): "F" is national only, "X" nothing.
    ASSERT_TRUE(Redigerbar(vindue, K::kolAktivPassiv, 2));
    // Both texts must end in the same error at this level. Each round has to leave the row as it
    // found it, or the second text would be tested on top of the first error.
    for (const char *tekst : {"X", "F"}) {
        SCOPED_TRACE(tekst);
        Skriv(grid, K::kolAktivPassiv, 2, QString::fromLatin1(tekst));
        EXPECT_EQ(PanelKode(vindue->fmErrorPanel), K::FejlAktivPassivKreds)
            << FSpurgt.join(QLatin1Char(';')).toStdString();
        EXPECT_FALSE(vindue->fmErrorPanel->LinjeTekst(0).isEmpty());
        // The refused text must not reach the object behind the row, which still holds the status
        // it had before the typing.
        EXPECT_EQ(Oplysning(vindue, 2)->aktivPassiv(), kontrol::AktivPassivKode::AKTIV);
        // While the error shows, the level stays.
        vindue->UpdateControlStates();
        EXPECT_FALSE(vindue->rbLand->isEnabled());
        EXPECT_FALSE(vindue->edkontrolNr->isEnabled());
        // First the open editor is dropped, then the undo item is triggered for the row, so the
        // next text starts from the unchanged control.
        grid->CancelCellEdit();
        vindue->pmiFortryd->trigger();
    }
    // A district may lower nothing of 103's locked first limit, nor change the fixed 104.
    EXPECT_FALSE(Redigerbar(vindue, K::kolGranse1, 4));
    // Row 4 is control 103: its first limit is locked, but the lock does not spread to the second.
    EXPECT_TRUE(Redigerbar(vindue, K::kolGranse2, 4));
    EXPECT_FALSE(Redigerbar(vindue, K::kolAktivPassiv, 6));
    EXPECT_FALSE(Redigerbar(vindue, K::kolTekst, 2)) << "texts are national";

    // A raised first limit of 102 is the district's own once saved: green, and stored for district 4.
    Skriv(grid, K::kolGranse1, 2, QStringLiteral("2000"));
    EXPECT_EQ(PanelKode(vindue->fmErrorPanel), 0);
    // Two steps are needed to leave the control: the first goes from row 2 to row 3, which belongs
    // to the same pair, and the second reaches row 4, where control 102 has been left and must be
    // saved.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(vindue->fmErrorPanel), 0);
    EXPECT_EQ(KredsGraense1(102, 4), 1);
    // The level goes to national and back, so the 2000 must still be there after the window has
    // shown other values in the same row.
    vindue->SkiftNiveau(QLatin1Char('L'));
    QCoreApplication::processEvents();
    vindue->SkiftNiveau(QLatin1Char('K'));
    QCoreApplication::processEvents();
    ASSERT_NE(Oplysning(vindue, 2), nullptr);
    EXPECT_EQ(Oplysning(vindue, 2)->granse1(), 2000.0);
    EXPECT_EQ(Tekstfarve(grid, K::kolGranse1, 2), kGroen);
}

TEST_F(KontrolGraenserTest, TheNationalAdministratorAddsAControlAndAnUntouchedNewPairGoesAgain)
{
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    K *vindue = Aabn(-1);
    TQ27Grid *grid = vindue->grKontroller;
    grid->setFocus();
    QCoreApplication::processEvents();
    // The state of the "new" item is refreshed after the grid has got the focus, as the shortcut
    // below depends on it being enabled.
    vindue->UpdateControlStates();
    ASSERT_TRUE(vindue->pmiNy->isEnabled());
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->GetObjectList()->Count(), 12);
    // Row() counts the fixed rows too, so they are subtracted. The current pair is at 0 and 1,
    // which puts the new one at 2 and 3.
    EXPECT_EQ(grid->Row() - grid->FixedRows(), 2) << "after the current pair";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The second step leaves the new pair, from row 3 to row 4, and the count falls from 12 back
    // to 10.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->GetObjectList()->Count(), 10) << "nobody typed into it";

    // Back to the first pair, so that the next new control again lands on row 2, where the number
    // is typed below.
    grid->GotoCell(0, grid->FixedRows());
    QCoreApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->GetObjectList()->Count(), 12);
    // From here the keys go to whatever has the focus, so their order must follow the order of the
    // cells: number, text, status, first limit. A change in the column order would put the texts
    // in the wrong cells.
    Skriv(grid, K::kolNr, 2, QStringLiteral("106"));
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8("Store gældsposter"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7500"));
    // One step up is enough here: row 2 is the first of the new pair, so row 1 already belongs to
    // control 101 and the new control is saved.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(vindue->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_oplysning WHERE kontrol_nr = 106"), 1);

    // Going to a number between two controls stays in the field on the next one.
    vindue->edkontrolNr->setFocus();
    QTest::keyClicks(vindue->edkontrolNr, QStringLiteral("103"));
    QTest::keyClick(vindue->edkontrolNr, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_NE(Oplysning(vindue, grid->Row() - grid->FixedRows()), nullptr);
    EXPECT_EQ(Oplysning(vindue, grid->Row() - grid->FixedRows())->kontrolNr(), 103);
    // An exact hit moves on into the grid, to the status column of the control that was found.
    EXPECT_EQ(grid->Col(), int(K::kolAktivPassiv));
    vindue->edkontrolNr->setFocus();
    // The old number is selected so that 100 replaces it; otherwise the new digits would be added
    // to what the field already holds.
    vindue->edkontrolNr->selectAll();
    QTest::keyClicks(vindue->edkontrolNr, QStringLiteral("100"));
    QTest::keyClick(vindue->edkontrolNr, Qt::Key_Return);
    QCoreApplication::processEvents();
    // There is no control 100, so the next higher one, 101, becomes current, and the focus stays
    // in the field for another try.
    EXPECT_EQ(Oplysning(vindue, grid->Row() - grid->FixedRows())->kontrolNr(), 101);
    EXPECT_TRUE(vindue->edkontrolNr->hasFocus());
}

TEST_F(KontrolGraenserTest, ANewControlWithoutANumberIsRefusedAndKept)
{
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    K *vindue = Aabn(-1);
    TQ27Grid *grid = vindue->grKontroller;
    grid->setFocus();
    QCoreApplication::processEvents();
    vindue->UpdateControlStates();
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->GetObjectList()->Count(), 12);
    // Typing a text is what sets this pair apart from the untouched one in the test above: it may
    // not vanish when it is left, so the missing number has to be reported.
    Skriv(grid, K::kolTekst, 2, QStringLiteral("Uden nummer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(vindue->fmErrorPanel), TKontrolOplysningStateCO::ErrKontrolNr);
    EXPECT_EQ(grid->GetObjectList()->Count(), 12) << "the typed pair stays";
    // The five controls from the start are still the only ones stored.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_oplysning"), 5);
}

TEST_F(KontrolGraenserTest, DemoChangesNothingNationalAndTheStandinRefusesHim)
{
    LogInd(QStringLiteral("DEMO"), 10, true);
    K *vindue = Aabn(-1);
    ASSERT_EQ(vindue->Niveau(), QLatin1Char('L'));
    vindue->grKontroller->setFocus();
    vindue->UpdateControlStates();
    for (int kolonne : {K::kolTekst, K::kolAktivPassiv, K::kolGranse1, K::kolAccepterbar, K::kolRettekode1})
        EXPECT_FALSE(Redigerbar(vindue, kolonne, 0)) << kolonne;
    for (QAction *punkt : {vindue->pmiNy, vindue->mniSletalt, vindue->mniSTOPkontrol, vindue->mniSletversion})
        EXPECT_FALSE(punkt->isEnabled()) << punkt->objectName().toStdString();

    TKontrolOplysningStateCO *kontrol101 = Oplysning(vindue, 0);
    ASSERT_NE(kontrol101, nullptr);
    // The value is set on the object itself, past the locked cells, so that the two calls below
    // test the server's refusal and not the window's.
    kontrol101->Setgranse1(1.0);
    EXPECT_THROW(FSystem->kontrolFacade()->gemKontrolOplysning(kontrol101, -1), EKOVSaveException);
    EXPECT_THROW(FSystem->kontrolFacade()->stopKontrolOplysning(kontrol101), EKOVSaveException);
    // The list is read anew through the facade, because the window's own object now holds 1.0 and
    // would say nothing about what is stored.
    const std::unique_ptr<TKOVObjectList> liste(FSystem->kontrolFacade()->listKontrolOplysninger(-1));
    ASSERT_TRUE(liste && liste->Count() > 0);
    EXPECT_EQ(static_cast<TKontrolOplysningStateCO *>(liste->Objects(0))->granse1(), 50000.0);
    EXPECT_EQ(
        static_cast<TKontrolOplysningStateCO *>(liste->Objects(0))->aktivPassiv(), kontrol::AktivPassivKode::AKTIV);
    liste->ClearItems();
}

TEST_F(KontrolGraenserTest, ADistrictVersionGoesAndTheNationalAdministratorStopsAndDeletesControls)
{
    LogInd(QStringLiteral("DEMO"), 10, true);
    K *vindue = Aabn();
    TQ27Grid *grid = vindue->grKontroller;
    grid->setFocus();
    // The first pair is control 101, the one where district 4 starts with its own limit.
    grid->GotoCell(K::kolNr, grid->FixedRows());
    QCoreApplication::processEvents();
    vindue->UpdateControlStates();
    ASSERT_TRUE(vindue->mniSletversion->isEnabled()) << "DEMO's own district";
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(KredsGraense1(101, 4), 0);
    ASSERT_NE(Oplysning(vindue, 0), nullptr);
    EXPECT_EQ(Oplysning(vindue, 0)->granse1(), 50000.0) << "the national limit again";
    // The window opened as DEMO is closed before the next login. Both local pointers are dead from
    // here until they are set again from the new window.
    FVindue.reset();

    LogInd(QStringLiteral("LANDSADM"), 12, true);
    vindue = Aabn(-1);
    grid = vindue->grKontroller;
    grid->setFocus();
    // Two rows below the first is control 102.
    grid->GotoCell(K::kolNr, grid->FixedRows() + 2);
    QCoreApplication::processEvents();
    vindue->UpdateControlStates();
    ASSERT_TRUE(vindue->mniSTOPkontrol->isEnabled());
    vindue->mniSTOPkontrol->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(Oplysning(vindue, 2), nullptr);
    EXPECT_EQ(Oplysning(vindue, 2)->kontrolNr(), 102);
    // A stopped control keeps its place in the list and turns passive; it is not removed.
    EXPECT_EQ(Oplysning(vindue, 2)->aktivPassiv(), kontrol::AktivPassivKode::PASSIV);

    // "Slet alt" asks first (1401020 with the number); cancelled, nothing goes.
    grid->setFocus();
    // Eight rows below the first is control 105, the last pair.
    grid->GotoCell(K::kolNr, grid->FixedRows() + 8);
    QCoreApplication::processEvents();
    vindue->UpdateControlStates();
    ASSERT_TRUE(vindue->mniSletalt->isEnabled());
    // The answer must be set before the item is triggered, since the question is asked and
    // answered during the trigger.
    FSvar = KOVMessageBox::IDCANCEL;
    vindue->mniSletalt->trigger();
    // An assertion that ends the test, as the lines below index into the list of questions.
    ASSERT_EQ(FSpurgt.size(), 1);
    EXPECT_TRUE(FSpurgt[0].startsWith(QString::fromUtf8("Bekræft|"))) << FSpurgt[0].toStdString();
    EXPECT_TRUE(FSpurgt[0].contains(QStringLiteral("105"))) << FSpurgt[0].toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_oplysning WHERE kontrol_nr = 105"), 1);
    FSvar = KOVMessageBox::IDOK;
    vindue->mniSletalt->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kontrol_oplysning WHERE kontrol_nr = 105"), 0);
    // Four controls with two rows each are left.
    EXPECT_EQ(grid->GetObjectList()->Count(), 8);
    EXPECT_TRUE(grid->HarFokus());
}

} // namespace FKontrolGraenserTest
} // namespace StandinTest
