// "Dataoverførsel, fejl og meddelelser" against the stand-in as DEMO on Østergård (10001): the last seven
// days' messages (the runs on Foderstoffen's invoices), not the run of nine days ago; a to-date before the
// from-date refused with 1100045 and the list kept; an empty to-date searches without the check; a search
// the server never answered shows the connection error over an empty list.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataOverforselMeddelelseStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/FDataoverforselMeddelelse.h"
#include "modules/main/Q27CorbaFacade.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FDataoverforselMeddelelseTest {

int Heltal(const QDate &Dato)
{
    return Dato.year() * 10000 + Dato.month() * 100 + Dato.day();
}

class FDataoverforselMeddelelseTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        FForm.reset(TfrmQ27Dialog::Create<TfrmDataoverforselMeddelelse>(nullptr));
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible(); }, 5000));
    }

    void TearDown() override
    {
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    QStringList Meddelelser() const
    {
        QStringList tekster;
        const TKOVObjectList *liste = FForm->grMaster->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            tekster.append(static_cast<TDataOverforselMeddelelseStateCO *>(liste->Objects(i))->meddelelse());
        return tekster;
    }

    void SkrivDato(TQ27DateEdit *Felt, const QString &Tekst)
    {
        Felt->setFocus();
        Felt->selectAll();
        QTest::keyClick(Felt, Qt::Key_Backspace);
        QTest::keyClicks(Felt, Tekst);
    }

    int PanelKode() const
    {
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        const TKOVError *fejl = panel->HarLinier() ? panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    std::unique_ptr<TfrmDataoverforselMeddelelse> FForm;
};

TEST_F(FDataoverforselMeddelelseTest, OpensOnTheLastSevenDays)
{
    const QDate idag = Kalender::IDag();
    EXPECT_EQ(FForm->TilDato(), Heltal(idag));
    EXPECT_EQ(FForm->FraDato(), Heltal(idag.addDays(-7)));
    const QStringList meddelelser = Meddelelser();
    EXPECT_TRUE(meddelelser.filter(QString::fromUtf8("Foderstoffen Øst A/S")).size() >= 2)
        << meddelelser.join('\n').toStdString();
    EXPECT_TRUE(meddelelser.filter(QStringLiteral("Demo Maskinstation")).isEmpty()) << "the run of nine days ago";
    EXPECT_FALSE(FForm->fmErrorPanel->HarLinier());
}

TEST_F(FDataoverforselMeddelelseTest, AToDateBeforeTheFromDateIsRefusedAndTheListKept)
{
    const QStringList foer = Meddelelser();
    ASSERT_FALSE(foer.isEmpty());
    const QDate idag = Kalender::IDag();
    SkrivDato(FForm->edTil, idag.addDays(-8).toString(QStringLiteral("ddMMyy")));
    QTest::mouseClick(FForm->btnSoeg, Qt::LeftButton);
    EXPECT_EQ(PanelKode(), TfrmDataoverforselMeddelelse::FejlPeriode);
    EXPECT_EQ(Meddelelser(), foer);

    // Without a to-date the period runs on, back to the earlier run as well.
    SkrivDato(FForm->edTil, QString());
    SkrivDato(FForm->edFra, idag.addDays(-10).toString(QStringLiteral("ddMMyy")));
    QTest::mouseClick(FForm->btnSoeg, Qt::LeftButton);
    EXPECT_EQ(PanelKode(), 0);
    EXPECT_FALSE(Meddelelser().filter(QStringLiteral("Demo Maskinstation")).isEmpty());
}

TEST_F(FDataoverforselMeddelelseTest, VisMeddelelseShowsTheWholeMessage)
{
    TQ27Grid *grid = FForm->grMaster;
    ASSERT_FALSE(Meddelelser().isEmpty());
    grid->setFocus();
    grid->GotoCell(grid->KolonneIndeks(QStringLiteral("meddelelse")), grid->FixedRows());
    FForm->pmiVisMeddelelse->trigger();
    ASSERT_NE(FForm->vonMeddelelse->HintWindow(), nullptr);
    EXPECT_EQ(FForm->vonMeddelelse->OvenliggendeTekst(), FForm->AktuelMeddelelse()->meddelelse());
}

// A failure that is no refusal of the server used to leave the grid empty with nothing said.
TEST_F(FDataoverforselMeddelelseTest, ASearchTheServerNeverAnsweredShowsTheConnectionError)
{
    FServer->Stop();
    QTest::mouseClick(FForm->btnSoeg, Qt::LeftButton);
    ASSERT_TRUE(VentPaa([this] { return PanelKode() != 0; }, 10000));
    EXPECT_EQ(PanelKode(), TQ27CorbaFacade::ErrConnectionLost);
    EXPECT_TRUE(Meddelelser().isEmpty());
}

} // namespace FDataoverforselMeddelelseTest
} // namespace StandinTest
