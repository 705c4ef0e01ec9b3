// "Leveringsadresse" against the stand-in on Østergård (10001): a customer with only its second delivery
// address shows three rows and hands the second one over; an unknown customer gives no dialog.

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/fakturering/forms/kunder/FLeveringsAdresse.h"
#include "modules/fakturering/forms/kunder/LeveringsAdresse.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FLeveringsAdresseTest {

class FLeveringsAdresseTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
    }
};

TEST_F(FLeveringsAdresseTest, TheSecondAddressAloneIsTheSecondOfThreeRows)
{
    Execute("UPDATE faktura_kunde SET vaerdi = json_set(vaerdi, '$.levAdr2Navn', 'Søndergård Mark', "
            "'$.levAdr2Adresse', 'Markvej 1', '$.levAdr2Postnr', '5750', '$.levAdr2By', 'Ringe') WHERE kunde_nr = 2");
    QStringList navne;
    VedDialog<TfrmLeveringsAdresse>(nullptr, [&](TfrmLeveringsAdresse *Dialog) {
        const TKOVObjectList *raekker = Dialog->grLeveringsAdresse->GetObjectList();
        for (int i = 0; i < raekker->Count(); ++i)
            navne.append(static_cast<TLeveringsAdresse *>(raekker->Objects(i))->navn());
        Dialog->grLeveringsAdresse->GotoCell(0, Dialog->grLeveringsAdresse->FixedRows() + 1);
        Dialog->btnOverfoer->click();
    });
    TLeveringsAdresse *adresse = nullptr;
    EXPECT_TRUE(TfrmLeveringsAdresse::Vaelg(nullptr, true, adresse, 2));
    EXPECT_EQ(navne, (QStringList{QString(), QString::fromUtf8("Søndergård Mark"), QString()}));
    ASSERT_NE(adresse, nullptr);
    EXPECT_EQ(adresse->adresse(), QStringLiteral("Markvej 1"));
    EXPECT_EQ(adresse->byNavn(), QStringLiteral("Ringe"));
    TKOVForretningsKlasse::Free(adresse);
}

TEST_F(FLeveringsAdresseTest, AnUnknownCustomerGivesNoDialog)
{
    bool vist = false;
    QTimer vagt;
    QObject::connect(&vagt, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            vist = true;
            dialog->reject();
        }
    });
    vagt.start(10);
    TLeveringsAdresse *adresse = nullptr;
    EXPECT_FALSE(TfrmLeveringsAdresse::Vaelg(nullptr, true, adresse, 4711));
    EXPECT_EQ(adresse, nullptr);
    EXPECT_FALSE(vist);
}

} // namespace FLeveringsAdresseTest
} // namespace StandinTest
