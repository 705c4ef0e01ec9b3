// The office-and-agreements page against the stand-in: Østergård's office data are shown, a changed
// consultant is there when the page is opened again, the working group and the permissions are never the
// page's to change, the status slip by web is saved as it is left; without update right the consultants
// and the status slip stay too.

#include <QTest>

#include "common/VedDialog.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "modules/hovedmodul/forms/stamdata/frameKontor_Aftaler.h"
#include "modules/opgoerelse/forms/supplerende/FSORetFastOplysning.h"
#include "server/hovedmodul/forms/stamdata/StamdataSideFixture.h"

namespace StandinTest {
namespace frameKontor_AftalerTest {

class FrameKontorAftalerTest : public StamdataSideTest<TfmKontor_Aftaler>
{ };

TEST_F(FrameKontorAftalerTest, AChangedConsultantIsThereWhenThePageIsOpenedAgain)
{
    TfmKontor_Aftaler *side = Aabn();
    EXPECT_EQ(side->edHoldNr->text(), QStringLiteral("03"));
    EXPECT_EQ(side->edOkonomiKonsulentDrift->text(), QStringLiteral("Peter Lund"));
    EXPECT_EQ(side->edTilladMomsOpgoerelse->text(), QStringLiteral("J"));
    for (QWidget *felt : {static_cast<QWidget *>(side->edHoldNr), static_cast<QWidget *>(side->edTilladMomsOpgoerelse),
             static_cast<QWidget *>(side->edTilladBudgetKontrol)})
        EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();

    Skriv(side->edOkonomiKonsulentDrift, QStringLiteral("Anna Holm"), side->edEmailOkonomiKonsulentDrift);
    Skriv(side->edKodeForsendelsesAdresse, QStringLiteral("12"), side->edOkonomiKonsulentSkat);
    EXPECT_TRUE(side->Gem());
    EXPECT_TRUE(Fejlkoder().isEmpty());

    side = Aabn();
    EXPECT_EQ(side->edOkonomiKonsulentDrift->text(), QStringLiteral("Anna Holm"));
    EXPECT_EQ(side->edKodeForsendelsesAdresse->text(), QStringLiteral("12"));
    EXPECT_EQ(side->edHoldNr->text(), QStringLiteral("03"));
}

TEST_F(FrameKontorAftalerTest, TheStatusSlipByWebIsSavedAsItIsLeft)
{
    TfmKontor_Aftaler *side = Aabn();
    EXPECT_EQ(side->edStatusseddelViaWeb->text(), QStringLiteral("Ja"));
    EXPECT_TRUE(side->edStatusseddelViaWeb->isEnabled());
    VedDialog<TfrmSORetFastOplysning>(side, [](TfrmSORetFastOplysning *D) { D->btnOK->click(); });
    Skriv(side->edStatusseddelViaWeb, QStringLiteral("nej"), side->edOkonomiKonsulentSkat);
    EXPECT_TRUE(Fejlkoder().isEmpty()) << Panel()->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT boolsk FROM suppl_vaerdi WHERE reference_nummer = 639708 AND system_nummer = 5001 "
                    "ORDER BY dato_start DESC, id DESC LIMIT 1"),
        0);
    side = Aabn();
    EXPECT_EQ(side->edStatusseddelViaWeb->text(), QStringLiteral("Nej"));
}

TEST_F(FrameKontorAftalerTest, WithoutUpdateRightTheConsultantsStay)
{
    LogInd(QStringLiteral("LANDMAND"), QStringLiteral("landmand"), 30, 10001);
    TfmKontor_Aftaler *side = Aabn();
    for (QWidget *felt :
        {static_cast<QWidget *>(side->edOkonomiKonsulentSkat), static_cast<QWidget *>(side->edOkonomiKonsulentDrift),
            static_cast<QWidget *>(side->edRegnskabsAssistent), static_cast<QWidget *>(side->edKodeForsendelsesAdresse),
            static_cast<QWidget *>(side->edStatusseddelViaWeb)})
        EXPECT_FALSE(felt->isEnabled()) << felt->objectName().toStdString();
}

} // namespace frameKontor_AftalerTest

} // namespace StandinTest
