// The main window's administration items against the stand-in, logged on through the log-on dialog:
// "Opret &ejendom" from the task selection creates a property and opens it there, and the national
// administrator opens the chart of accounts without a property or a period.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplan.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FMainFormAdministrationTest {

class FMainFormAdministrationTest : public KasseModulTest
{
protected:
    QAction *Punkt(const char *Navn) const { return FHovedvindue->findChild<QAction *>(QString::fromLatin1(Navn)); }
};

// The item shows for the consultant and works only while the task selection is open; the dialog's
// property is created in his district and handed to the task selection, which opens it.
TEST_F(FMainFormAdministrationTest, OpretEjendomCreatesAPropertyAndOpensItInTheTaskSelection)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    FHovedvindue->OpdaterMenuer();
    QAction *opret = Punkt("mniOpretEjendom");
    ASSERT_NE(opret, nullptr);
    EXPECT_TRUE(opret->isVisible());
    ASSERT_TRUE(opret->isEnabled());

    FVentedeDialoger.append(QStringLiteral("TfrmOpretNyEjendom"));
    int nummer = 0;
    bool vist = false;
    VedDialog<TfrmOpretNyEjendom>(FHovedvindue.get(), [&](TfrmOpretNyEjendom *D) {
        vist = true;
        EXPECT_FALSE(D->Demo());
        EXPECT_TRUE(D->edEjendomsNr->isEnabled()) << "an ordinary property takes the number typed";
        EXPECT_TRUE(VentPaa([D] { return D->NyEjendom() != nullptr; }, 10000));
        nummer = D->edEjendomsNr->text().toInt();
        D->edNavn->setFocus();
        QTest::keyClicks(D->edNavn, QStringLiteral("Nyt Landbrug"));
        QTest::mouseClick(D->pbOk, Qt::LeftButton);
        EXPECT_TRUE(VentPaa([D] { return !D->isVisible(); }, 10000));
    });
    opret->trigger();
    EXPECT_TRUE(vist);
    ASSERT_GT(nummer, 0);
    Vent();
    EXPECT_EQ(Count(("SELECT count(*) FROM ejendom WHERE kreds_nr = 4 AND ejendoms_nummer = " + std::to_string(nummer)
                  + " AND navn = 'Nyt Landbrug'")),
        1);
    ASSERT_TRUE(VentPaa(
        [&] {
            const TMedlemsoplysningerStateCO *medlem = FSystem->aktueltMedlem();
            return medlem && medlem->ejendomsNummer() == nummer;
        },
        10000));
    EXPECT_FALSE(qobject_cast<TfrmOpgavevalg *>(FHovedvindue->AktueltModul())->TilladManglendePeriode());
}

// The national administrator has no property and no period: "Kontoplan" opens the chart all the same.
TEST_F(FMainFormAdministrationTest, TheNationalAdministratorOpensTheChartWithoutAPeriod)
{
    LogInd(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"), QString());
    ASSERT_FALSE(HasFatalFailure());
    FHovedvindue->OpdaterMenuer();
    QAction *kontoplan = Punkt("mniKontoplan");
    ASSERT_NE(kontoplan, nullptr);
    ASSERT_TRUE(kontoplan->isEnabled());
    kontoplan->trigger();
    TfrmKontoplan *form = nullptr;
    ASSERT_TRUE(VentPaa(
        [&] { return (form = qobject_cast<TfrmKontoplan *>(FHovedvindue->AktueltModul())) != nullptr; }, 10000));
    Vent();
    // He keeps the national chart: its level is his to edit.
    ASSERT_TRUE(form->frameMain->rbLand->isEnabled());
    form->frameMain->rbLand->click();
    Vent();
    EXPECT_EQ(form->frameMain->niveau(), QChar(u'L'));
    EXPECT_TRUE(form->frameMain->HarOpdateringsret());
    FHovedvindue->StartOpgavevalg();
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, 10000));
    Vent();
}

} // namespace FMainFormAdministrationTest
} // namespace StandinTest
