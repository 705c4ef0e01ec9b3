// How the supplementary-information grid gets its lines and parameters: the batch strategies cutting the
// server's items into lines (the last one filled up with new items, nothing for no items), and the
// parameters of a dialog designation from the task selection (last year's period for last year's
// figures, show-all off for three designations, the level from the current member and district, and the
// refusal of an incomplete task period).

#include <gtest/gtest.h>

#include "common/ProcessState.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/GenerelRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"
#include "modules/supplerendeoplysninger/controlclasses/SOParameterFactory.h"
#include "modules/supplerendeoplysninger/controlclasses/SupplOplGridController.h"

namespace SupplOplGridControllerTest {

using supplerendeoplysninger::SupplOplDialogbetegnelse;
using supplerendeoplysninger::SupplOplNiveau;

// The fixture provides a system object whose task period is 2024 and whose last year is 2023. One
// test passes item lists through a grid controller with a batch strategy and compares the
// reference numbers line by line. The other asks the parameter factory for parameters, which it
// builds from the system object, so the dates and the district must be set before each call. Lines
// and parameter objects returned to a test are freed by it.
class SupplOplGridControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterGenerelClasses();
        RegisterSupplerendeoplysningerClasses();
        FProcessState.Record();
        FSystem = new TSystemKlasse;
        // Made known globally, because the factory methods get at most a designation and must find
        // the dates and the district through it.
        SetSystemKlasse(FSystem);
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
        FSystem->SetopgaveValgSidsteFradato(20230101);
        FSystem->SetopgaveValgSidsteTildato(20231231);
    }
    void TearDown() override
    {
        SetSystemKlasse(nullptr);
        FSystem->Free();
        FProcessState.Restore();
    }

    // Items of reference numbers 1 to Antal.
    static TKOVObjectList *Oplysninger(int Antal)
    {
        auto *liste = new TKOVObjectList;
        // Numbering starts at 1, which leaves 0 free to mark an item that the strategy added
        // itself.
        for (int i = 1; i <= Antal; ++i) {
            auto *opl = CreateNew<TSupplerendeOplysningStateCO>();
            opl->SetreferenceNummer(i);
            liste->Add(opl);
        }
        return liste;
    }

    TProcessState FProcessState;
    TSystemKlasse *FSystem = nullptr;
};

TEST_F(SupplOplGridControllerTest, TheBatchStrategyCutsTheItemsIntoLines)
{
    // With 4 per line over 6 items the first line takes 1 to 4, and the second takes 5 and 6 and
    // is filled up with two new items. An even split such as 2 over 4 gets no extra line, and no
    // items give no lines whatever the line length.
    const struct
    {
        int ProLinie;
        int Antal;
        QList<QList<int>> Linier; // the reference numbers of each line; 0 for a new empty item
    } tilfaelde[] = {
        {1, 3, {{1}, {2}, {3}}},
        {4, 6, {{1, 2, 3, 4}, {5, 6, 0, 0}}},
        {2, 4, {{1, 2}, {3, 4}}},
        {1, 0, {}},
        {12, 0, {}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(testing::Message() << t.ProLinie << " per line over " << t.Antal);
        // A line of one item is the base strategy's case; the multi strategy is used for 2, 4 and
        // 12. The controller takes over the strategy, so each case makes its own.
        std::unique_ptr<TSOBatchStrategy> strategi = t.ProLinie == 1
            ? std::make_unique<TSOBatchStrategy>()
            : std::make_unique<TSOBatchStrategyMulti>(t.ProLinie);
        TSupplOplGridController controller(nullptr, nullptr, std::move(strategi));
        // The list goes straight into the call and the test keeps no pointer to it; only the lines
        // that come back are freed here.
        TKOVObjectList *linier = controller.LavLinier(Oplysninger(t.Antal));
        QList<QList<int>> fundet;
        for (int l = 0; l < linier->Count(); ++l) {
            const auto *linie = static_cast<TSupplerendeOplysningBatchCO *>(linier->Objects(l));
            QList<int> numre;
            // antalOplysninger counts the added items too, so a short last line shows up as
            // trailing zeros and not as a shorter list.
            for (int i = 0; i < linie->antalOplysninger(); ++i)
                numre.append(linie->singleOplysning(i)->referenceNummer());
            fundet.append(numre);
        }
        EXPECT_EQ(fundet, t.Linier);
        FreeAndNilObjectList(linier);
    }

    // A new line holds as many new items as the strategy's lines and leaves the grid when emptied.
    TSupplOplGridController tolv(nullptr, nullptr, std::make_unique<TSOBatchStrategyMulti>(12));
    // nytObjekt takes its line length from the strategy, 12 here, and the line it returns is freed
    // by the test.
    auto *ny = static_cast<TSupplerendeOplysningBatchCO *>(tolv.nytObjekt());
    EXPECT_EQ(ny->antalOplysninger(), 12);
    EXPECT_TRUE(ny->fjernesNaarTom());
    ny->Free();
}

TEST_F(SupplOplGridControllerTest, TheParametersOfADesignationFollowTheTaskSelection)
{
    // A district is chosen but no member, which is what makes the level KREDS_NIVEAU and the
    // system number -1 in every case below.
    FSystem->SetAktuelKredsnr(4);
    // Primo tells which period was chosen: 20230101 is the start of last year, 20240101 that of
    // the task. The second and third cases use last year and also turn show-all off, so the two
    // choices are independent of each other.
    const struct
    {
        SupplOplDialogbetegnelse Betegnelse;
        int Primo;
        bool VisAlle;
    } tilfaelde[] = {
        {SupplOplDialogbetegnelse::SAT_SKATTER, 20230101, true},
        {SupplOplDialogbetegnelse::SAT_PG_UOPD, 20230101, false},
        {SupplOplDialogbetegnelse::SAT_PG_F_UOPD, 20230101, false},
        {SupplOplDialogbetegnelse::STAMDATA_IS_FORDELING, 20240101, false},
        {SupplOplDialogbetegnelse::T_BILLEDKODER, 20240101, true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(int(t.Betegnelse));
        TSupplerendeOplysningerParamStateCO *p = TSOParameterFactory::ForDialogbetegnelse(t.Betegnelse);
        EXPECT_EQ(p->datoPrimo()->AsInteger(), t.Primo);
        // Both periods are whole calendar years, so adding 1130 to the yyyymmdd number gives the
        // end: 20230101 + 1130 = 20231231. It would not hold for a period crossing a year's end.
        EXPECT_EQ(p->datoUltimo()->AsInteger(), t.Primo + 1130);
        EXPECT_EQ(p->visAlle(), t.VisAlle);
        EXPECT_EQ(p->dialogBetegnelse(), t.Betegnelse);
        EXPECT_EQ(p->niveau(), SupplOplNiveau::KREDS_NIVEAU) << "a district without a current member";
        EXPECT_EQ(p->systemNummer(), -1);
        EXPECT_EQ(p->sted(), 0);
        p->Free();
    }

    // With -1 as the district and still no member, the level falls to the whole country.
    FSystem->SetAktuelKredsnr(-1);
    TSupplerendeOplysningerParamStateCO *land = TSOParameterFactory::MedGennemlaesning();
    EXPECT_EQ(land->niveau(), SupplOplNiveau::LANDS_NIVEAU);
    EXPECT_EQ(land->dialogBetegnelse(), SupplOplDialogbetegnelse::MED_GENNEMLAESNING);
    land->Free();

    // Emptying one of the four dates is enough for the refusal; the other three still have their
    // values from SetUp.
    FSystem->SetopgaveValgSidsteTildato(0);
    // The result tells three outcomes apart: 0 when nothing was thrown, -1 when the exception
    // lacks an error or names an object, and otherwise the error's code. If the factory does
    // return parameters, the call frees them at once.
    int kode = 0;
    try {
        TSOParameterFactory::ForDialogbetegnelse(SupplOplDialogbetegnelse::ST_BEREGNINGER)->Free();
    } catch (const EKOVSaveException &e) {
        kode = e.Error() && !e.Object() ? e.Error()->Code() : -1;
    }
    EXPECT_EQ(kode, 1110021);
}

} // namespace SupplOplGridControllerTest
