// A farmer's check of an order against the stand-in's list of farmers' printouts (user types 30-39: 420 in
// editions A and B): an adviser passes without a list, a farmer only with an order and edition listed.

#include <QLineEdit>
#include <QVBoxLayout>

#include "common/VentPaa.h"
#include "controls/frameErrorPanel.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/opgoerelse/forms/preview/LandmandsBestilling.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace LandmandsBestillingTest {

// Calls LandmandMaaBestille directly on a small window with an error panel and an order field, so
// the rule is tried without the dialogs that use it.
class LandmandsBestillingTest : public AnalyseDialogTest
{
protected:
    void SetUp() override
    {
        RegisterBestillingsmodulClasses();
        AnalyseDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(QStringLiteral("LANDSADM"), 12, true);
    }
};

TEST_F(LandmandsBestillingTest, AFarmerGoesOnOnlyWithAnOrderAndEditionOfTheList)
{
    // For type 35 the order is looked at first: blank gives 1905100 and an unlisted number
    // 1905120. Only a listed number leads on to the edition, where both C and a blank give
    // 1905130. Spaces around 420 do not matter. Types 12 and 30 pass with values that are not
    // listed, while type 40 is refused even with 420 A.
    const struct
    {
        int Brugertype;
        const char *Nr;
        const char *Udgave;
        bool Maa;
        int Kode;
    } tilfaelde[] = {
        {12, "", "", true, 0},
        {30, "999", "Z", true, 0},
        {35, "420", "B", true, 0},
        {35, " 420 ", "A", true, 0},
        {35, "", "A", false, 1905100},
        {35, "999", "A", false, 1905120},
        {35, "420", "C", false, 1905130},
        {35, "420", "", false, 1905130},
        {40, "420", "A", false, 1905120},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(QStringLiteral("type %1, order '%2', edition '%3'")
                         .arg(t.Brugertype)
                         .arg(QString::fromLatin1(t.Nr), QString::fromLatin1(t.Udgave))
                         .toStdString());
        QWidget vaert;
        // The widgets have the window as parent and go with it at the end of the round, so each
        // case starts with an empty panel.
        auto *panel = new TfmErrorPanel(&vaert);
        auto *nr = new QLineEdit(QString::fromLatin1(t.Nr), &vaert);
        auto *andet = new QLineEdit(&vaert);
        auto *lag = new QVBoxLayout(&vaert);
        lag->addWidget(panel);
        lag->addWidget(nr);
        lag->addWidget(andet);
        Vis(&vaert);
        // Focus starts in the other field, so finding it in the order field afterwards proves that
        // the check moved it there.
        andet->setFocus();
        FSystem->SetaktuelBrugertype(t.Brugertype);

        EXPECT_EQ(LandmandMaaBestille(panel, nr, QString::fromLatin1(t.Udgave)), t.Maa);
        EXPECT_EQ(PanelKode(panel), t.Kode);
        // Only the missing order number is expected to move the cursor. The wait allows for a
        // focus change that comes after the call has returned.
        if (t.Kode == 1905100) {
            EXPECT_TRUE(VentPaa([&] { return QApplication::focusWidget() == nr; })) << t.Nr;
        }
    }
}

} // namespace LandmandsBestillingTest
} // namespace StandinTest
