// The "Stamdata" screens that store an object, each job answered and with its first answer lost.

#include <string>

#include <QAction>
#include <QPointer>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/forms/stamdata/FStamdata.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace StamdataOpretteSkaermeTabtSvarTest {

// The screens run in the main window, logged on through the log-on dialog; a later log-on (a new stand-in,
// "Etabler forbindelse") is a new session with the property opened again.
class HovedvindueTest : public KasseModulTest
{
protected:
    void SetUp() override
    {
        KasseModulTest::SetUp();
        if (HasFatalFailure())
            return;
        LogInd(Paalogning());
    }

    TPaalogning Paalogning() const { return {}; }

    void LogInd(const TPaalogning &P)
    {
        if (!FHovedvindue) {
            KasseModulTest::LogInd(P.Bruger, P.Kode, QString::number(P.Ejendom));
            return;
        }
        if (FSystem->aktueltMedlem())
            FSystem->OpenMember(-1, -1, false);
        LogOn(P.Bruger, P.Kode);
        FSystem->OpenMember(kDemoKreds, P.Ejendom, false);
        ASSERT_NE(FSystem->aktueltMedlem(), nullptr) << "property " << P.Ejendom;
    }

    static constexpr int kDemoKreds = 4;
};

class StamdataOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<HovedvindueTest, StamdataOpretteSkaermeTabtSvarTest>
{
public:
    // "Stamdata", page "Kundesegmenter": segment 669130 ticked ("j") and saved as its row is left, a check pass
    // before the store; where the store's answer was lost the row is left once more. The screen is left for the task
    // selection.
    void Kundesegment(bool Tabt)
    {
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniStamdata"))->trigger();
        QPointer<TfrmStamdata> form;
        ASSERT_TRUE(VentPaa(
            [&] { return (form = qobject_cast<TfrmStamdata *>(FHovedvindue->AktueltModul())) != nullptr; }, 10000));
        Vent();
        ASSERT_TRUE(form->rbKundesegmenter->isEnabled());
        TQ27RadioButton *side = form->rbKundesegmenter;
        QTest::mouseClick(side, Qt::LeftButton, {}, QPoint(6, side->height() / 2));
        ASSERT_TRUE(VentPaa([&] { return form->rbKundesegmenter->isChecked(); }, 10000));
        TQ27Grid *grid = form->fmKundesegmenter->grSupplerendeOplysninger;
        ASSERT_TRUE(VentPaa([&] { return grid->GetObjectList()->Count() == 3; }, 10000));
        int raekke = -1;
        for (int i = 0; i < grid->GetObjectList()->Count(); ++i)
            if (static_cast<TSupplerendeOplysningBatchCO *>(grid->GetObjectList()->Objects(i))->referenceNummer()
                == 669130)
                raekke = grid->FixedRows() + i;
        ASSERT_GE(raekke, 0);
        int kolonne = -1;
        ASSERT_NE(grid->FindColumnByProperty(QStringLiteral("oplysning01"), false, kolonne), nullptr);
        grid->setFocus();
        grid->FocusCell(kolonne, raekke, true);
        ASSERT_NE(grid->Editor(), nullptr);
        QTest::keyClick(grid->Editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(grid->Editor(), QStringLiteral("j"));
        grid->UpdateCurrentRow();
        if (Tabt)
            grid->UpdateCurrentRow();
        EXPECT_FALSE(form->frameErrorPanel->HarLinier())
            << Navn() << ": " << form->frameErrorPanel->LinjeTekst(0).toStdString();
        FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
        EXPECT_TRUE(VentPaa([&] { return Opgavevalg() && (!form || !form->isVisible()); }))
            << Navn() << ": the screen stays open";
    }
};

TEST_P(StamdataOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<StamdataOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, StamdataOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"Kundesegment", "SupplerendeOplysningerFacade.saveSupplerendeOplysning", {"suppl_vaerdi"},
        &StamdataOpretteSkaermeTabtSvarTest::Kundesegment, 1}),
    TSkaerm::Navngiv);

} // namespace StamdataOpretteSkaermeTabtSvarTest
} // namespace StandinTest
