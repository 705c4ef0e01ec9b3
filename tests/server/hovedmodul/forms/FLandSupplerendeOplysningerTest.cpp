// "Land Supplerende oplysninger" against the stand-in as LANDSADM: the demo's national values of 200 (open)
// and 300 (locked for national reporting), a new line valid from the task period's end that saves its
// value, and the lines a user may not edit.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/forms/FLandSupplerendeOplysninger.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "server/kontoplan/forms/DimensionLinierFixture.h"

namespace StandinTest {
namespace FLandSupplerendeOplysningerTest {

// Runs the window on a task period of the whole current year and checks its lines through the grid
// and, after a save, through the database. The fixture logs in and sets the period before it
// creates the form. Tests find a line with IndeksAf and pass that index on to the other helpers;
// it counts from 0 in the object list, so the grid row is FixedRows() + index. The index holds
// only until the list changes, which is why it is looked up again after a period change or a new
// line.
class FLandSupplerendeOplysningerTest : public DimensionDialogTest
{
protected:
    void SetUp() override
    {
        RegisterSupplerendeoplysningerClasses();
        RegisterHovedmodulModule();
        DimensionDialogTest::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function; without this
        // check the login would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), 12, 0);
        // The year comes from the database's own clock, which SQLite keeps in UTC. Dates are
        // numbers of the form yyyymmdd: 2025 gives 20250101 and 20251231.
        FAar = int(Count("SELECT CAST(strftime('%Y', 'now') AS INTEGER)"));
        FSystem->SetopgaveValgFradato(FAar * 10000 + 101);
        FSystem->SetopgaveValgTildato(FAar * 10000 + 1231);
        FForm = std::make_unique<TfrmLandSupplerendeOplysninger>();
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        FGrid = FForm->grLandSupplerendeOplysninger;
    }

    void TearDown() override
    {
        // Members are destroyed only after TearDown, so without this reset the window would
        // outlive whatever the base class takes down.
        FForm.reset();
        DimensionDialogTest::TearDown();
    }

    TLandSupplerendeOplysningStateCO *Oplysning(int Index) const
    {
        // The cast is unchecked: the grid's list must hold objects of this class only.
        return static_cast<TLandSupplerendeOplysningStateCO *>(Linie(FGrid, Index));
    }

    // After "Ny" a stored and a new line can share a number, so Ny picks between them. Answers the
    // first match, or -1.
    int IndeksAf(int Nummer, bool Ny = false) const
    {
        for (int i = 0; i < FGrid->GetObjectList()->Count(); ++i)
            if (Oplysning(i)->referenceNummer() == Nummer && TKOVCorbaObject::IsNewID(Oplysning(i)) == Ny)
                return i;
        return -1;
    }

    // Answers whether the cell opens an editor. It moves the grid's focus and current cell to find
    // out.
    bool Redigerbar(int Index, const char *Egenskab)
    {
        FGrid->setFocus();
        FGrid->FocusCell(Kolonne(FGrid, QString::fromLatin1(Egenskab)), FGrid->FixedRows() + Index, true);
        return FGrid->Editor() != nullptr;
    }

    int FAar = 0;
    std::unique_ptr<TfrmLandSupplerendeOplysninger> FForm;
    TQ27Grid *FGrid = nullptr;
};

TEST_F(FLandSupplerendeOplysningerTest, ShowsTheTaskPeriodsValuesOrAll)
{
    EXPECT_TRUE(FForm->windowTitle().startsWith(QStringLiteral("Land Supplerende oplysninger")));
    EXPECT_TRUE(FForm->rbGyldige->isChecked());
    EXPECT_GE(IndeksAf(200), 0);
    EXPECT_GE(IndeksAf(300), 0);

    FSystem->SetopgaveValgFradato((FAar - 1) * 10000 + 101);
    FSystem->SetopgaveValgTildato((FAar - 1) * 10000 + 1231);
    // The button is already checked, so Qt emits clicked but not toggled; a reload tied to toggled
    // would leave the earlier lines in the grid.
    FForm->rbGyldige->click();
    EXPECT_LT(IndeksAf(200), 0) << "200 is valid from this year";
    EXPECT_GE(IndeksAf(300), 0);
    FForm->rbAlle->click();
    EXPECT_GE(IndeksAf(200), 0);

    FForm->edGaaTilReferenceNummer->setText(QStringLiteral("999"));
    FForm->edGaaTilReferenceNummer->setFocus();
    QTest::keyClick(FForm->edGaaTilReferenceNummer, Qt::Key_Return);
    EXPECT_TRUE(FForm->edGaaTilReferenceNummer->hasFocus()) << "no line has 999";
    FForm->edGaaTilReferenceNummer->setText(QStringLiteral("300"));
    QTest::keyClick(FForm->edGaaTilReferenceNummer, Qt::Key_Return);
    ASSERT_NE(FForm->AktuelOplysning(), nullptr);
    EXPECT_EQ(FForm->AktuelOplysning()->referenceNummer(), 300);
}

TEST_F(FLandSupplerendeOplysningerTest, ANewLineIsValidFromThePeriodsEndAndSavesItsValue)
{
    const int model = IndeksAf(200);
    ASSERT_GE(model, 0);
    FGrid->setFocus();
    // The new line takes its number from the current line, so the 200 line must be current before
    // mniNy is triggered.
    FGrid->GotoCell(Kolonne(FGrid, QStringLiteral("indholdOversat")), FGrid->FixedRows() + model);
    FForm->mniNy->trigger();
    const int ny = IndeksAf(200, true);
    ASSERT_GE(ny, 0);
    EXPECT_EQ(Oplysning(ny)->gyldighedFraDato()->AsInteger(), FAar * 10000 + 1231);
    EXPECT_TRUE(Oplysning(ny)->tomRaekke());
    EXPECT_TRUE(Redigerbar(ny, "sted"));
    EXPECT_FALSE(Redigerbar(ny, "referenceNummer"));

    Skriv(FGrid, Kolonne(FGrid, QStringLiteral("indholdOversat")), ny, QStringLiteral("42"));
    ASSERT_TRUE(FGrid->UpdateCurrentRow()) << PanelTekst(FForm->fmErrorPanel).toStdString();
    // The typed 42 is stored in hundredths, as 4200. A count of exactly 1 also fails if the line
    // was saved twice.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 200 AND tal = 4200 "
                    "AND dato_start = ?1",
                  QString::number(FAar * 10000 + 1231)),
        1);
}

TEST_F(FLandSupplerendeOplysningerTest, ALockedLineCannotBeEdited)
{
    const struct
    {
        int Nummer;
        const char *Egenskab;
        bool Redigerbar;
    } cases[] = {
        {300, "indholdOversat", false},
        {200, "indholdOversat", true},
        {200, "sted", false},
        {200, "gyldighedFraDato", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Egenskab);
        const int linie = IndeksAf(c.Nummer);
        ASSERT_GE(linie, 0);
        EXPECT_EQ(Redigerbar(linie, c.Egenskab), c.Redigerbar);
    }
}

} // namespace FLandSupplerendeOplysningerTest
} // namespace StandinTest
