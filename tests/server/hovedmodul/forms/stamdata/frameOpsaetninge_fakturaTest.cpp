// The e-invoice setup page against the stand-in: Østergård's approved invoices go to "Q27 og sendes til
// betaling", which the page shows checked and never lets the user choose; the external address is open, and
// white, only while "Ekstern system" is chosen; a chosen destination is saved and shown again; a user
// without update right changes nothing; the addresses copied from the other pages reach the save.

#include <QRadioButton>
#include <QTest>

#include "controls/Q27ObjectControls.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/hovedmodul/forms/stamdata/frameOpsaetninge_faktura.h"
#include "server/hovedmodul/forms/stamdata/StamdataSideFixture.h"

namespace StandinTest {
namespace frameOpsaetninge_fakturaTest {

class FrameOpsaetningeFakturaTest : public StamdataSideTest<TfmOpsaetninge_faktura>
{ };

QColor Baggrund(const QWidget *Felt)
{
    return Felt->palette().color(QPalette::Base);
}

// Clicks a radio button on its mark.
void Klik(QAbstractButton *Knap)
{
    QTest::mouseClick(Knap, Qt::LeftButton, {}, QPoint(6, Knap->height() / 2));
}

TEST_F(FrameOpsaetningeFakturaTest, TheDestinationOfTheServerIsShownAndTheExternalAddressFollowsIt)
{
    TfmOpsaetninge_faktura *side = Aabn();
    EXPECT_TRUE(side->rbQ27OgBetaling->isChecked());
    EXPECT_FALSE(side->rbQ27OgBetaling->isEnabled());
    EXPECT_TRUE(side->rbQ27->isEnabled());
    EXPECT_EQ(side->edEmailAdresse1->text(), QStringLiteral("jens@oestergaard.dk"));
    EXPECT_FALSE(side->edEmailEkstern->isEnabled());
    EXPECT_EQ(Baggrund(side->edEmailEkstern), QColor(0xEA, 0xEA, 0xEA));
    EXPECT_FALSE(side->Aendret());

    Klik(side->rbEksterntSystem);
    EXPECT_TRUE(side->rbEksterntSystem->isChecked());
    EXPECT_TRUE(side->edEmailEkstern->isEnabled());
    EXPECT_EQ(Baggrund(side->edEmailEkstern), QColor(Qt::white));
    Skriv(side->edEmailEkstern, QStringLiteral("faktura@ekstern.dk"), side->edEmailAdresse1);
    side->SetemailRegnskabsAssistent(QStringLiteral("ny.assistent@demolandbo.dk"));
    EXPECT_TRUE(side->Gem());
    EXPECT_FALSE(side->Aendret());

    side = Aabn();
    EXPECT_TRUE(side->rbEksterntSystem->isChecked());
    EXPECT_EQ(side->edEmailEkstern->text(), QStringLiteral("faktura@ekstern.dk"));
    EXPECT_EQ(side->Opsaetning()->emailRegnskabsAssistent(), QStringLiteral("ny.assistent@demolandbo.dk"));
    EXPECT_EQ(side->Opsaetning()->startDaKonto(), 700000);

    Klik(side->rbQ27);
    EXPECT_TRUE(side->Aendret());
    EXPECT_FALSE(side->edEmailEkstern->isEnabled());
    EXPECT_EQ(Baggrund(side->edEmailEkstern), QColor(0xEA, 0xEA, 0xEA));
    EXPECT_TRUE(side->Gem());
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_efaktura WHERE system_nummer = 5001 AND overfoeres_til = 0"), 1);
}

TEST_F(FrameOpsaetningeFakturaTest, WithoutUpdateRightTheDestinationStays)
{
    LogInd(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), 30, 10001);
    TfmOpsaetninge_faktura *side = Aabn();
    for (QWidget *felt : {static_cast<QWidget *>(side->edEmailAdresse1), static_cast<QWidget *>(side->edEmailEkstern),
             static_cast<QWidget *>(side->edStartDaKonto), static_cast<QWidget *>(side->rbQ27),
             static_cast<QWidget *>(side->rbQ27OgBetaling), static_cast<QWidget *>(side->rbEksterntSystem)})
        EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();
    Klik(side->rbEksterntSystem);
    EXPECT_TRUE(side->rbQ27OgBetaling->isChecked());
    EXPECT_TRUE(side->Gem());
    EXPECT_EQ(Count("SELECT count(*) FROM ejendom_efaktura WHERE system_nummer = 5001 AND overfoeres_til = 1"), 1);
}

} // namespace frameOpsaetninge_fakturaTest

} // namespace StandinTest
