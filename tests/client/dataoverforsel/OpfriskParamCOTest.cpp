// The Control run's refresh parameters: an assignment from another class changes nothing and raises
// nothing; a date given to a setter is copied into the parameters' own date, which later changes of the given
// date leave alone; the own dates live and go with the object.

#include <memory>

#include <gtest/gtest.h>

#include "kovtools/KOVDate.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/MachinelearningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"

namespace OpfriskParamCOTest {

class OpfriskParamCOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselClasses();
        FParam = CreateNew<TOpfriskParamCO>();
        Udfyld(FParam, 20260401, 20261231, 20261223, true);
    }

    void TearDown() override { TKOVForretningsKlasse::Free(FParam); }

    static void Udfyld(TOpfriskParamCO *Param, int Fra, int Til, int EFaktura, bool Flag)
    {
        TKOVDate dato;
        dato.SetAsInteger(Fra);
        Param->SetopfriskFraDato(&dato);
        dato.SetAsInteger(Til);
        Param->SetopfriskTilDato(&dato);
        dato.SetAsInteger(EFaktura);
        Param->SetopfriskEFakturaDato(&dato);
        Param->SetopfriskEFakturaBoolean(Flag);
    }

    void ForventUaendret() const
    {
        EXPECT_EQ(FParam->opfriskFraDato()->AsInteger(), 20260401);
        EXPECT_EQ(FParam->opfriskTilDato()->AsInteger(), 20261231);
        EXPECT_EQ(FParam->opfriskEFakturaDato()->AsInteger(), 20261223);
        EXPECT_TRUE(FParam->opfriskEFakturaBoolean());
        EXPECT_FALSE(FParam->LogicallyDeleted());
    }

    TOpfriskParamCO *FParam = nullptr;
};

TEST_F(OpfriskParamCOTest, AnAssignmentFromAnotherClassChangesNothing)
{
    // A business object of another class, marked in the part every business object has.
    auto *anden = CreateNew<TMachinelearningKontoStateCO>();
    anden->SetLogicallyDeleted(true);
    TKOVDate dato;
    dato.SetAsInteger(20200101);
    for (TObject *kilde : {static_cast<TObject *>(anden), static_cast<TObject *>(&dato)}) {
        EXPECT_NO_THROW(FParam->Assign(kilde));
        ForventUaendret();
    }
    TKOVForretningsKlasse::Free(anden);

    // Another set of parameters is copied whole.
    auto *kilde = CreateNew<TOpfriskParamCO>();
    Udfyld(kilde, 20260101, 20260331, 0, false);
    FParam->Assign(kilde);
    EXPECT_EQ(FParam->opfriskFraDato()->AsInteger(), 20260101);
    EXPECT_EQ(FParam->opfriskTilDato()->AsInteger(), 20260331);
    EXPECT_EQ(FParam->opfriskEFakturaDato()->AsInteger(), 0);
    EXPECT_FALSE(FParam->opfriskEFakturaBoolean());
    EXPECT_NE(FParam->opfriskFraDato(), kilde->opfriskFraDato()) << "the dates stay the parameters' own";
    TKOVForretningsKlasse::Free(kilde);
}

TEST_F(OpfriskParamCOTest, AGivenDateIsCopiedIntoTheOwnDate)
{
    TKOVDate *egen = FParam->opfriskFraDato();
    TKOVDate givet;
    givet.SetAsInteger(20260501);
    FParam->SetopfriskFraDato(&givet);
    EXPECT_EQ(FParam->opfriskFraDato(), egen);
    givet.SetAsInteger(20270101);
    EXPECT_EQ(FParam->opfriskFraDato()->AsInteger(), 20260501);
    // No date empties it.
    FParam->SetopfriskTilDato(nullptr);
    EXPECT_EQ(FParam->opfriskTilDato()->AsInteger(), 0);
}

TEST_F(OpfriskParamCOTest, TheOwnDatesGoWithTheObject)
{
    // Released with dates set and read: the sanitizer finds a date freed twice or left behind.
    auto *param = CreateNew<TOpfriskParamCO>();
    Udfyld(param, 20260101, 20261231, 20261201, true);
    EXPECT_NE(param->opfriskFraDato(), param->opfriskTilDato());
    EXPECT_NE(param->opfriskTilDato(), param->opfriskEFakturaDato());
    TKOVForretningsKlasse::Free(param);
    ForventUaendret();
}

} // namespace OpfriskParamCOTest
