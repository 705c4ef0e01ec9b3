// The screens that store a new VAT object, each job answered and with its first answer lost: the terms as the
// national administrator LANDSADM, a property's returns as DEMO on Østergård.

#include <memory>

#include <QPushButton>
#include <QString>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/forms/Modules.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/momsopgoerelse/forms/FMomsfrister.h"
#include "modules/momsopgoerelse/forms/MomsopgoerelseModule.h"
#include "modules/opgoerelse/forms/moms/FMomsOpgoerelse.h"
#include "modules/opgoerelse/forms/moms/frameMomsOpgoerelse.h"
#include "platform/Kalender.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/momsopgoerelse/forms/NyMomstermin.h"
#include "server/opgoerelse/forms/moms/MomsOpgoerelseTastning.h"

namespace StandinTest {
namespace MomsopgoerelseOpretteSkaermeTabtSvarTest {

class MomsSkaermTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override
    {
        RegisterMomsopgoerelseModule();
        RegisterModules();
    }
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
    // A property's returns are the consultant's, on Østergård.
    TPaalogning Paalogning() const override
    {
        if (GetParam().Job == &MomsopgoerelseOpretteSkaermeTabtSvarTest::Momsangivelse)
            return {.Brugertype = std::nullopt};
        return MomsSkaermTest::Paalogning();
    }

    // "Momsopgørelse" of Østergård: a new return (Ctrl+Y) for a third place of its SE number in this year's first
    // quarter, saved as its column is left; "Luk" closes.
    void Momsangivelse([[maybe_unused]] bool Tabt)
    {
        std::unique_ptr<TfrmMomsOpgoerelse> dialog(TfrmQ27Dialog::Create<TfrmMomsOpgoerelse>(nullptr));
        dialog->Initialiser();
        Vis(dialog.get());
        TfmMomsOpgoerelse *frame = dialog->fmMomsOpgoerelse1;
        TQ27Grid *grid = frame->grMomsOpgoerelse;
        grid->setFocus();
        ASSERT_TRUE(dialog->mniNy->isEnabled()) << Navn();
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        ASSERT_TRUE(dialog->NyVenter()) << Navn();
        namespace tast = MomsOpgoerelseTastning;
        ASSERT_NO_FATAL_FAILURE(tast::Skriv(frame, 1, tast::Raekke(frame, 0, "senr"), QStringLiteral("12345678")));
        tast::ForladRaekke(frame);
        ASSERT_NO_FATAL_FAILURE(tast::Skriv(frame, 1, tast::Raekke(frame, 0, "sted"), QStringLiteral("3")));
        tast::ForladRaekke(frame);
        ASSERT_NO_FATAL_FAILURE(
            tast::Skriv(frame, 1, tast::Raekke(frame, 0, "fradato"), tast::Tastet(DemoDato(0, 101))));
        tast::ForladRaekke(frame);
        ASSERT_NO_FATAL_FAILURE(
            tast::Skriv(frame, 1, tast::Raekke(frame, 0, "tildato"), tast::Tastet(DemoDato(0, 331))));
        tast::ForladRaekke(frame);
        TMomsTilsvarStateCO *ny = frame->Angivelse(0);
        {
            const TKOVSessionScope session(frame->esMain);
            ny->Setmomsprincip(2);
            ny->Setomfang(2);
        }
        // Leaving the new return's column saves it.
        grid->FocusCell(tast::GridKolonne(frame, 2), grid->Row(), true);
        QApplication::processEvents();
        EXPECT_FALSE(dialog->NyVenter()) << Navn() << ": " << dialog->fmErrorPanel1->LinjeTekst(0).toStdString();
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the new return is not shown as stored";
        QTest::mouseClick(dialog->btnLuk, Qt::LeftButton);
        Lukket(dialog.get());
    }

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
                          &MomsopgoerelseOpretteSkaermeTabtSvarTest::Momstermin},
        TSkaerm{"Momsangivelse", "MomsOpgoerelseFacade.saveMomsAngivelse", {"moms_tilsvar"},
            &MomsopgoerelseOpretteSkaermeTabtSvarTest::Momsangivelse}),
    TSkaerm::Navngiv);

} // namespace MomsopgoerelseOpretteSkaermeTabtSvarTest
} // namespace StandinTest
