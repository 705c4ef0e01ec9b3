// The ordering screens that store a new object or order a run, each job answered and with its first answer lost.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/bestillingsmodul/forms/BestillingsmodulModule.h"
#include "modules/bestillingsmodul/forms/FBestilKoersel.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/OpretteSkaermeTabel.h"

namespace StandinTest {
namespace BestillingsmodulOpretteSkaermeTabtSvarTest {

// DEMO, a consultant, who makes run types.
class BestillingsmodulSkaermTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override
    {
        RegisterHovedmodulClasses();
        RegisterBestillingsmodulModule();
    }
};

class BestillingsmodulOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<BestillingsmodulSkaermTest, BestillingsmodulOpretteSkaermeTabtSvarTest>
{
public:
    // Types Tekst over the cell of the current row's column and leaves it with Tab.
    static void SkrivCelle(TQ27Grid *Grid, int Kolonne, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->GotoCell(Kolonne, Grid->Row());
        QCoreApplication::processEvents();
        if (auto *felt = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            felt->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // "Bestil kørsel": "Opret kørsel", run type 400 "Ny kørsel" of job Q27NY, the row left with Up; where the answer
    // was lost and the row is not shown stored, it is left once more.
    void Koerselstype(bool Tabt)
    {
        TfrmBestilKoersel form;
        Vis(&form);
        TQ27Grid *grid = form.grKoerselsType;
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows() + Linier(grid) - 1);
        QCoreApplication::processEvents();
        QTest::mouseClick(form.btnOpretKoersel, Qt::LeftButton);
        TKoerselsTypeStateCO *ny = form.AktuelType();
        ASSERT_NE(ny, nullptr) << Navn();
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, 0, QStringLiteral("Ny kørsel")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, 1, QStringLiteral("400")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, 3, QStringLiteral("Q27NY")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCoreApplication::processEvents();
        if (Tabt && (ny->Error() || TKOVCorbaObject::IsNewID(ny))) {
            grid->setFocus();
            grid->GotoCell(0, grid->FixedRows() + grid->GetObjectList()->IndexOf(ny));
            QCoreApplication::processEvents();
            ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, 0, QStringLiteral("Ny kørsel")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(ny->Error(), nullptr) << Navn() << ": the run type is stored";
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the row shows its stored run type";
        EXPECT_FALSE(form.fmErrorPanel->HarFejl()) << Navn();
        form.close();
    }

    // "Bestil kørsel": "Bestil" of the first run type ticked with Space, "Bestil kørsel" pressed; where the answer
    // was lost it is pressed again, as the user would while the box still shows ticked.
    void BestilKoersel(bool Tabt)
    {
        TfrmBestilKoersel form;
        Vis(&form);
        TQ27Grid *grid = form.grKoerselsType;
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == 3; })) << Navn();
        grid->setFocus();
        grid->GotoCell(5, grid->FixedRows());
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents();
        auto *type = static_cast<TKoerselsTypeStateCO *>(grid->GetObjectList()->Objects(0));
        ASSERT_TRUE(type->bestil()) << Navn();
        QTest::mouseClick(form.btnBestilKoersel, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (Tabt && type->bestil()) {
            QTest::mouseClick(form.btnBestilKoersel, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(type->bestil()) << Navn() << ": the box shows the run as not ordered";
        EXPECT_EQ(Linier(form.grBestilteKoersler), 1) << Navn() << ": the runs shown";
        EXPECT_FALSE(form.fmErrorPanel->HarLinier()) << form.fmErrorPanel->LinjeTekst(0).toStdString();
        form.close();
    }
};

TEST_P(BestillingsmodulOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<BestillingsmodulOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, BestillingsmodulOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Koerselstype", "BestillingsModulFacade.saveKoerselsType", {"koerselstype"},
                          &BestillingsmodulOpretteSkaermeTabtSvarTest::Koerselstype},
        TSkaerm{"BestilKoersel", "BestillingsModulFacade.bestilKoersel", {"koerselsbestilling"},
            &BestillingsmodulOpretteSkaermeTabtSvarTest::BestilKoersel}),
    TSkaerm::Navngiv);

} // namespace BestillingsmodulOpretteSkaermeTabtSvarTest
} // namespace StandinTest
