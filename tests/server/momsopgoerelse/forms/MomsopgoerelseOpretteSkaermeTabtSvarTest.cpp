// The screens that store a new VAT object or transfer a return, each job answered and with its first answer lost:
// the terms as the national administrator LANDSADM, a property's returns as DEMO on Østergård.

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
        if (GetParam().Job == &MomsopgoerelseOpretteSkaermeTabtSvarTest::Momsangivelse
            || GetParam().Job == &MomsopgoerelseOpretteSkaermeTabtSvarTest::LaasOverfoer)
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

    // "Momsopgørelse" of Østergård: this year's first return locked and transferred by "Lås overfør SKAT (&x)", its
    // question answered Yes; where the return is not shown transferred, once more. The return shows "Overført" and
    // locked, its column closed to typing, "&Lås" off and no error, the server asked in two steps in all; "Luk"
    // closes.
    void LaasOverfoer(bool Tabt)
    {
        std::unique_ptr<TfrmMomsOpgoerelse> dialog(TfrmQ27Dialog::Create<TfrmMomsOpgoerelse>(nullptr));
        dialog->Initialiser();
        Vis(dialog.get());
        TfmMomsOpgoerelse *frame = dialog->fmMomsOpgoerelse1;
        TQ27Grid *grid = frame->grMomsOpgoerelse;
        const auto kolonne = [frame] {
            for (int k = 1; k <= frame->AntalKolonner(); ++k)
                if (frame->Angivelse(k - 1)->fradato()->AsInteger() == DemoDato(0, 101))
                    return k;
            return 0;
        };
        const auto kald
            = [](const QString &Log) { return int(Log.count(QStringLiteral("Facade.laasOgOverfoerMomsTilSkat"))); };
        const int foer = kald(FServer->Log());
        const auto overfoer = [&] {
            ASSERT_GT(kolonne(), 0) << Navn();
            grid->setFocus();
            grid->FocusCell(MomsOpgoerelseTastning::GridKolonne(frame, kolonne()), grid->FixedRows(), true);
            dialog->UpdateControlStates();
            ASSERT_TRUE(dialog->mniLaasOverfoerSkat->isEnabled()) << Navn();
            dialog->mniLaasOverfoerSkat->trigger();
            QApplication::processEvents();
        };
        ASSERT_NO_FATAL_FAILURE(overfoer());
        if (Tabt && frame->Angivelse(kolonne() - 1)->statusTS() != 9) {
            ASSERT_NO_FATAL_FAILURE(overfoer());
        }
        EXPECT_FALSE(dialog->fmErrorPanel1->HarLinier())
            << Navn() << ": " << dialog->fmErrorPanel1->LinjeTekst(0).toStdString();
        ASSERT_GT(kolonne(), 0) << Navn();
        const TMomsTilsvarStateCO *overfoert = frame->Angivelse(kolonne() - 1);
        EXPECT_EQ(overfoert->statusTS(), 9) << Navn();
        EXPECT_EQ(overfoert->tilstand(), QLatin1Char('L')) << Navn();
        EXPECT_FALSE(grid->GetColumnByGridCol(MomsOpgoerelseTastning::GridKolonne(frame, kolonne()))->Editable)
            << Navn();
        dialog->UpdateControlStates();
        EXPECT_FALSE(dialog->mniLaas->isEnabled()) << Navn();
        const QString log = FServer->WaitForLog([&](const QString &Log) { return kald(Log) >= foer + 2; });
        EXPECT_EQ(kald(log), foer + 2) << Navn() << ": the steps the server answered or lost";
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
            &MomsopgoerelseOpretteSkaermeTabtSvarTest::Momsangivelse},
        TSkaerm{"LaasOverfoer", "MomsOpgoerelseFacade.laasOgOverfoerMomsTilSkat", {"moms_tilsvar", "moms_kvittering"},
            &MomsopgoerelseOpretteSkaermeTabtSvarTest::LaasOverfoer, 1}),
    TSkaerm::Navngiv);

} // namespace MomsopgoerelseOpretteSkaermeTabtSvarTest
} // namespace StandinTest
