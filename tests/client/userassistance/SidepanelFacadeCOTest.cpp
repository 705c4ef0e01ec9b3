// The side-panel facade object against a canned transport: the address it hands back, how each kind
// of failure ends without touching the caller's address, and the system object's getter.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SidepanelFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/userassistance/businessclasses/UserassistanceRegistration.h"

namespace SidepanelFacadeCOTest {

using cannedexchange::Value;

// The facade is called through the common fixture, which answers from FExchange or raises what
// Fail was given, and the tests check the operation, its arguments, the address and the error
// code. The address is passed by reference, so the failure tests fill it with "gammel" first to
// show that it is left alone. The class adds only the registration of its own module's classes.
class SidepanelFacadeCOTest : public TFacadeTest<TSidepanelFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterUserassistanceClasses(); }
};

TEST_F(SidepanelFacadeCOTest, TheFrontPageAddressOfTheProperty)
{
    // The inner quotes belong to the answer, a JSON string; the address handed back comes without
    // them.
    FExchange.Answers = {Value(R"("https://sidepanel.example/forside?ejendom=10001")")};
    QString url = QStringLiteral("gammel");
    FFacade->getFrontpageSidepanelURL(5001, url);
    EXPECT_EQ(url, QStringLiteral("https://sidepanel.example/forside?ejendom=10001"));
    EXPECT_EQ(Operation(), "getFrontpageSidepanelURL");
    EXPECT_EQ(Args(), "[5001]");
}

TEST_F(SidepanelFacadeCOTest, AFailureRaisesTheMappedErrorAndLeavesTheAddress)
{
    // How the exchange fails, the code the caller then sees and the reconnects expected. A refusal
    // keeps its own code, 1201033, while an unrelated exception type gets the general one.
    const struct
    {
        const char *Navn;
        std::function<void()> Raise;
        int Code;
        int Reconnects;
    } failures[] = {
        {"refusal",
            [] {
                throw EInvalidStateException(QString(), QString(), QString(), 1201033, QStringLiteral("Ukendt ejendom"),
                    {}, generel::ErrorType(0));
            },
            1201033, 0},
        // Read once more on the new session, which loses it too.
        {"lost connection", [] { throw EExternalException(QStringLiteral("os")); }, TQ27CorbaFacade::ErrConnectionLost,
            2},
        {"other", [] { throw std::runtime_error("x"); }, TQ27CorbaFacade::ErrUnknownServerError, 0},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.Navn);
        // The count would otherwise run on from the row before.
        FReconnects = 0;
        Fail(f.Raise);
        QString url = QStringLiteral("gammel");
        EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->getFrontpageSidepanelURL(5001, url); }), f.Code);
        EXPECT_EQ(url, QStringLiteral("gammel"));
        EXPECT_EQ(FReconnects, f.Reconnects);
    }
}

TEST_F(SidepanelFacadeCOTest, AFailureWhileTheProgramClosesRaisesNothing)
{
    // The same exception gives ErrUnknownServerError in the test above; with this flag set, one
    // that escaped the call would fail the test.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    QString url = QStringLiteral("gammel");
    FFacade->getFrontpageSidepanelURL(5001, url);
    EXPECT_EQ(url, QStringLiteral("gammel"));
}

TEST_F(SidepanelFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    TSidepanelFacadeCO *first = FSystem->sidepanelFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->sidepanelFacade(), first);
    FSystem->ClearFacades();
    // The new pointer is not compared with the first, since a new object may be given the same
    // memory address. It is put to use below instead.
    TSidepanelFacadeCO *second = FSystem->sidepanelFacade();
    ASSERT_NE(second, nullptr);

    FExchange.Answers = {Value(R"("https://sidepanel.example/")")};
    QString url;
    second->getFrontpageSidepanelURL(7, url);
    EXPECT_EQ(url, QStringLiteral("https://sidepanel.example/"));
}

} // namespace SidepanelFacadeCOTest
