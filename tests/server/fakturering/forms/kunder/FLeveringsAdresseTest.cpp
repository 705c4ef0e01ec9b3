// "Leveringsadresse" against the stand-in on Østergård (10001): a customer with only its second delivery
// address shows three rows and hands the second one over; an unknown customer gives no dialog.

#include <algorithm>
#include <limits>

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

// The id a new object takes, spent.
qint64 NytId()
{
    TLeveringsAdresse *a = CreateNew<TLeveringsAdresse>();
    const qint64 id = a->ObjectID().toLongLong();
    TKOVForretningsKlasse::Free(a);
    return id;
}

int Cifre(qint64 Id)
{
    return int(QString::number(Id).size());
}

// The rows' names, by "|", and the address handed over, the second row chosen.
std::pair<std::string, QString> VaelgAndenRaekke(qint64 &ForsteId)
{
    QStringList navne;
    VedDialog<TfrmLeveringsAdresse>(nullptr, [&](TfrmLeveringsAdresse *Dialog) {
        const TKOVObjectList *raekker = Dialog->grLeveringsAdresse->GetObjectList();
        ForsteId = std::numeric_limits<qint64>::max();
        for (int i = 0; i < raekker->Count(); ++i) {
            auto *adresse = static_cast<TLeveringsAdresse *>(raekker->Objects(i));
            navne.append(adresse->navn());
            ForsteId = std::min(ForsteId, adresse->ObjectID().toLongLong());
        }
        Dialog->grLeveringsAdresse->GotoCell(0, Dialog->grLeveringsAdresse->FixedRows() + 1);
        Dialog->btnOverfoer->click();
    });
    TLeveringsAdresse *adresse = nullptr;
    EXPECT_TRUE(TfrmLeveringsAdresse::Vaelg(nullptr, true, adresse, 2));
    if (!adresse)
        return {navne.join(u'|').toStdString(), QString()};
    const QString valgt = adresse->adresse() + u' ' + adresse->byNavn();
    TKOVForretningsKlasse::Free(adresse);
    return {navne.join(u'|').toStdString(), valgt};
}

// Opened twice: the second time the addresses' ids gain a digit between them ("99", "100", "101"), as they do
// once in every running program; the first opening tells how many objects the dialog makes before them.
TEST_F(FLeveringsAdresseTest, TheSecondAddressAloneIsTheSecondOfThreeRows)
{
    Execute("UPDATE faktura_kunde SET vaerdi = json_set(vaerdi, '$.levAdr2Navn', 'Søndergård Mark', "
            "'$.levAdr2Adresse', 'Markvej 1', '$.levAdr2Postnr', '5750', '$.levAdr2By', 'Ringe') WHERE kunde_nr = 2");
    const std::string forventet = "|Søndergård Mark|";
    qint64 forste = 0;
    const qint64 foer = NytId();
    const auto [navne, valgt] = VaelgAndenRaekke(forste);
    EXPECT_EQ(navne, forventet);
    EXPECT_EQ(valgt, QStringLiteral("Markvej 1 Ringe"));

    const qint64 imellem = forste - foer - 1;
    for (qint64 id = NytId(); Cifre(id + 1 + imellem + 1) == Cifre(id + 1 + imellem); id = NytId()) { }
    const auto [navneIgen, valgtIgen] = VaelgAndenRaekke(forste);
    ASSERT_GT(Cifre(forste + 2), Cifre(forste)) << forste;
    EXPECT_EQ(navneIgen, forventet);
    EXPECT_EQ(valgtIgen, QStringLiteral("Markvej 1 Ringe"));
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
