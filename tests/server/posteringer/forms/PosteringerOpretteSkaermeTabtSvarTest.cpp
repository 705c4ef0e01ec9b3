// The postings' screens that store an object, each job answered and with its first answer lost: a property's
// order typed into "Flyt posteringer".

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelse/forms/OpgoerelseModule.h"
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"
#include "modules/posteringer/forms/FFlytPosteringer.h"
#include "modules/posteringer/forms/PosteringerModule.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace PosteringerOpretteSkaermeTabtSvarTest {

class PosteringerOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<DimensionDialogTest, PosteringerOpretteSkaermeTabtSvarTest>
{
protected:
    using DimensionDialogTest::Skriv;

    void SetUp() override
    {
        RegisterPosteringerModule();
        RegisterOpgoerelseModule();
        TOpretteSkaermeTabel::SetUp();
    }

public:
    // "Flyt posteringer" at "Eje&ndom": a new order from 3410 00 to 3210 00, which has postings to move, saved as
    // the row is left; where the answer was lost, the row is left once more. OK closes.
    void Flytning(bool Tabt)
    {
        auto d = std::make_unique<TFrmFlytPosteringer>();
        d->SaetStandardNiveau();
        d->IndlaesFlytninger();
        Vis(d.get());
        Vent();
        d->rgNiveau->Button(2)->click();
        Vent();
        ASSERT_EQ(d->Niveau(), QLatin1Char('E'));
        TQ27Grid *grid = d->grFlytninger;
        Skriv(grid, Kolonne(grid, QStringLiteral("KontonummerFra")), 0, QStringLiteral("341000"));
        Skriv(grid, Kolonne(grid, QStringLiteral("KontonummerTil")), 0, QStringLiteral("321000"));
        for (int i = 0; i < (Tabt ? 2 : 1); ++i) {
            grid->UpdateCurrentRow();
            Vent();
        }
        EXPECT_FALSE(d->fmMeddelelsespanel->HarLinier())
            << Navn() << ": " << PanelTekst(d->fmMeddelelsespanel).toStdString();
        int gemte = 0;
        for (int i = 0; i < Linier(grid); ++i)
            if (const auto *f = static_cast<TFlytningAfPosterStateCO *>(Linie(grid, i));
                f->KontoGrundFra() == 3410 && !TKOVCorbaObject::IsNewID(f))
                ++gemte;
        EXPECT_EQ(gemte, 1) << Navn() << ": the new order is not shown as stored";
        QTest::mouseClick(d->pbOK, Qt::LeftButton);
        Lukket(d.get());
    }
};

TEST_P(PosteringerOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<PosteringerOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, PosteringerOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{
        "Flytning", "PosteringerFacade.gemFlytning", {"flytning"}, &PosteringerOpretteSkaermeTabtSvarTest::Flytning}),
    TSkaerm::Navngiv);

} // namespace PosteringerOpretteSkaermeTabtSvarTest
} // namespace StandinTest
