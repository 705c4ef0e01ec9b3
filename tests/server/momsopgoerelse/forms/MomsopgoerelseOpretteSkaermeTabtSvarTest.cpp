// The VAT module's screens that store a new object, each job answered and with its first answer lost, as the
// national administrator LANDSADM.

#include <memory>

#include <QPushButton>
#include <QString>
#include <QTest>

#include "controls/frameErrorPanel.h"
#include "modules/momsopgoerelse/forms/FMomsfrister.h"
#include "modules/momsopgoerelse/forms/MomsopgoerelseModule.h"
#include "platform/Kalender.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/momsopgoerelse/forms/NyMomstermin.h"

namespace StandinTest {
namespace MomsopgoerelseOpretteSkaermeTabtSvarTest {

class MomsSkaermTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override { RegisterMomsopgoerelseModule(); }
    TPaalogning Paalogning() const override
    {
        return {
            .Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12, .Ejendom = 0};
    }
};

class MomsopgoerelseOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<MomsSkaermTest, MomsopgoerelseOpretteSkaermeTabtSvarTest>
{
public:
    // "Momsfrister": next year's first half-year typed on a new line and left, then "OK", which closes.
    void Momstermin([[maybe_unused]] bool Tabt)
    {
        const auto dialog = std::make_unique<TfrmMomsfrister>();
        Vis(dialog.get());
        ASSERT_TRUE(VentPaa([&] { return Linier(dialog->grMomsfrister) > 0; }));
        SkrivNyMomstermin(dialog.get(), QString::number(Kalender::IDag().year() + 1));
        QTest::mouseClick(dialog->pbOK, Qt::LeftButton);
        Lukket(dialog.get());
        EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk)
            << Navn() << ": " << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
    }
};

TEST_P(MomsopgoerelseOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<MomsopgoerelseOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, MomsopgoerelseOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Momstermin", "MomsOpgoerelseFacade.saveMomsTerminer", {"moms_termin"},
        &MomsopgoerelseOpretteSkaermeTabtSvarTest::Momstermin}),
    TSkaerm::Navngiv);

} // namespace MomsopgoerelseOpretteSkaermeTabtSvarTest
} // namespace StandinTest
