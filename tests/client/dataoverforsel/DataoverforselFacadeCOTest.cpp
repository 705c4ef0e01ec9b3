// The data-transfer facade object against a canned transport: the consent look-up, its failures through
// the call-error mapping, and the system object's getter.

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace {

using cannedexchange::Value;

class DataoverforselFacadeCOTest : public TFacadeTest<TDataoverforselFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterDataoverforselClasses(); }
};

TEST_F(DataoverforselFacadeCOTest, TheConsentLookUpPassesItsNumbersUnchanged)
{
    FExchange.Answers = {Value("5001")};
    EXPECT_EQ(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(12345678, 0, 0, 1510), 5001);
    EXPECT_EQ(Operation(), "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk");
    EXPECT_EQ(Args(), "[12345678,0,0,1510]");
}

TEST_F(DataoverforselFacadeCOTest, FailuresRaiseOrGiveNoProperty)
{
    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1540001, QStringLiteral("Ukendt SE-nummer"), {}, generel::ErrorType(0));
    });
    EXPECT_EQ(
        facadetest::SaveErrorCode([&] { FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510); }),
        1540001);

    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_ANY_THROW(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510));

    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510), 0);
}

TEST_F(DataoverforselFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    TDataoverforselFacadeCO *first = FSystem->DataoverforselFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->DataoverforselFacade(), first);
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->DataoverforselFacade(), nullptr);
}

} // namespace
