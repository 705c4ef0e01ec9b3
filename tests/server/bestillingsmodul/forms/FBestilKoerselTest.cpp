// "Bestil kørsel" against the stand-in's three demo run types: DEMO (type 10) ticks two and orders them,
// the orders appear below and every "Bestil" box clears; "Find kørsel" goes to a run type or reports an
// unknown number; a new run type of DEMO is saved as its row is left, while a national administrator
// (type 12) may neither create one nor change a stored run type's job, and the stand-in refuses him too.

#include <memory>

#include <QPushButton>

#include "controls/Q27Colors.h"
#include "controls/Q27ObjectControls.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVEditSession.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"
#include "modules/bestillingsmodul/forms/FBestilKoersel.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace FBestilKoerselTest {

// Drives the order form with key presses and mouse clicks and checks the outcome both in its grids
// and error panel and in the database rows. Aabn logs in with a given user and type, builds the
// form and shows it, so it has to run before the helpers Type and Afkryds, which work on the form
// kept in FForm. Row arguments count the data lines from 0, and the grid's fixed rows are added
// only where a cell is addressed.
class BestilKoerselTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        // Registration comes before the base set-up, so whatever that starts already finds the
        // module registered.
        RegisterBestillingsmodulModule();
        AnalyseDialogTest::SetUp();
    }

    void TearDown() override
    {
        // Left to the fixture's destructor, the form would outlive the base class's TearDown.
        FForm.reset();
        AnalyseDialogTest::TearDown();
    }

    // The login comes first because the form is built for the user who is logged in. The returned
    // pointer is borrowed: FForm owns the form, and a second call would destroy the first one.
    TfrmBestilKoersel *Aabn(const QString &Bruger, int Brugertype)
    {
        LogInd(Bruger, Brugertype, true);
        FForm = std::make_unique<TfrmBestilKoersel>();
        Vis(FForm.get());
        return FForm.get();
    }

    TKoerselsTypeStateCO *Type(int Raekke) const { return Objekt<TKoerselsTypeStateCO>(FForm->grKoerselsType, Raekke); }

    // Ticks "Bestil" of the row from the keyboard.
    void Afkryds(int Raekke)
    {
        TQ27Grid *grid = FForm->grKoerselsType;
        grid->setFocus();
        // Column 5 holds "Bestil". With one fixed row, data row 2 would be grid row 3.
        grid->GotoCell(5, grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
        // The key goes to whichever widget has focus once the events are processed, so the move to
        // the cell must have settled first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TfrmBestilKoersel> FForm;
};

TEST_F(BestilKoerselTest, OrderedRunsAppearAndTheBoxesClear)
{
    TfrmBestilKoersel *form = Aabn(QStringLiteral("DEMO"), 10);
    ASSERT_EQ(form->grKoerselsType->GetObjectList()->Count(), 3);
    EXPECT_EQ(form->grBestilteKoersler->GetObjectList()->Count(), 0);
    Afkryds(0);
    // Row 1 is left unticked as the control: two ticks must give two orders, not three.
    Afkryds(2);
    EXPECT_TRUE(Type(0)->bestil());
    EXPECT_FALSE(Type(1)->bestil());
    EXPECT_TRUE(Type(2)->bestil());

    QTest::mouseClick(form->btnBestilKoersel, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(form->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM koerselsbestilling WHERE init = 'DEMO'"), 2);
    ASSERT_EQ(form->grBestilteKoersler->GetObjectList()->Count(), 2);
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(Type(r)->bestil()) << r;
}

TEST_F(BestilKoerselTest, FindGoesToTheRunTypeOrReportsAnUnknownNumber)
{
    TfrmBestilKoersel *form = Aabn(QStringLiteral("LANDSADM"), 12);
    form->edSoegKoerselNummer->setFocus();
    QTest::keyClicks(form->edSoegKoerselNummer, QStringLiteral("999"));
    QTest::keyClick(form->edSoegKoerselNummer, Qt::Key_Return);
    EXPECT_EQ(PanelKode(form->fmErrorPanel), 1214005);

    // setText replaces the refused 999, where further typing could have been added to it.
    form->edSoegKoerselNummer->setText(QStringLiteral("300"));
    form->edSoegKoerselNummer->setFocus();
    QTest::keyClick(form->edSoegKoerselNummer, Qt::Key_Return);
    // A code of 0 also shows that the successful search removed the error of the previous one.
    EXPECT_EQ(PanelKode(form->fmErrorPanel), 0);
    ASSERT_NE(form->AktuelType(), nullptr);
    EXPECT_EQ(form->AktuelType()->nr(), QStringLiteral("300"));
}

TEST_F(BestilKoerselTest, OnlyAConsultantCreatesRunTypes)
{
    TfrmBestilKoersel *form = Aabn(QStringLiteral("LANDSADM"), 12);
    EXPECT_FALSE(form->btnOpretKoersel->isEnabled());
    EXPECT_FALSE(form->btnSletKoersel->isEnabled());
    EXPECT_TRUE(form->btnBestilKoersel->isEnabled());
    EXPECT_EQ(Baggrund(form->grKoerselsType, 3, 0), kIkkeRedigerbar) << "a stored run type keeps its job";
    // The name in column 0 of the same row stays editable, so the lock is on the job column and
    // not on the whole row.
    EXPECT_NE(Baggrund(form->grKoerselsType, 0, 0), kIkkeRedigerbar);

    // The stand-in refuses him the same.
    TKoerselsTypeStateCO *ny = CreateNew<TKoerselsTypeStateCO>();
    // The test keeps ownership of the new object, and the guard frees it on every way out of the
    // test.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    ny->Setnr(QStringLiteral("400"));
    ny->Setnavn(QStringLiteral("Ny kørsel"));
    EXPECT_THROW(FSystem->bestillingsModulFacade()->saveKoerselsType(ny), EKOVSaveException);
    // The count is still that of the demo run types, so the refused one left no row behind.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM koerselstype"), 3);
}

TEST_F(BestilKoerselTest, AConsultantsNewRunTypeIsSavedAsItsRowIsLeft)
{
    TfrmBestilKoersel *form = Aabn(QStringLiteral("DEMO"), 10);
    form->grKoerselsType->setFocus();
    form->grKoerselsType->GotoCell(0, form->grKoerselsType->FixedRows() + 2);
    QCoreApplication::processEvents();
    QTest::mouseClick(form->btnOpretKoersel, Qt::LeftButton);
    QTest::mouseClick(form->btnOpretKoersel, Qt::LeftButton);
    ASSERT_EQ(form->grKoerselsType->GetObjectList()->Count(), 4) << "twice without typing adds one line";
    // The position is looked up rather than assumed, since the new line need not be the last one.
    const int ny = form->grKoerselsType->GetObjectList()->IndexOf(form->AktuelType());
    EXPECT_NE(Baggrund(form->grKoerselsType, 3, ny), kIkkeRedigerbar);
    Skriv(form->grKoerselsType, 0, ny, QStringLiteral("Ny kørsel"));
    Skriv(form->grKoerselsType, 1, ny, QStringLiteral("400"));
    Skriv(form->grKoerselsType, 3, ny, QStringLiteral("Q27NY"));
    // Moving up leaves the new row, and that alone triggers the save; no button is pressed for it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(PanelKode(form->fmErrorPanel), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM koerselstype WHERE nr = '400' AND tarvik_navn = 'Q27NY'"), 1);
}

} // namespace FBestilKoerselTest
} // namespace StandinTest
