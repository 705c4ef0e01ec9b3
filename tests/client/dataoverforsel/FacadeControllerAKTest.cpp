// The rule screens' road to the facade, against calls that fail as the facade does: one repeat after a
// reconnect, a failure handed back as an error, the duplicate check, and a save whose answer was lost, repeated
// only when the server does not hold the rule.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"
#include "modules/main/SystemKlasse.h"

namespace FacadeControllerAKTest {

using namespace statecotests;

// Calls the static functions of TFacadeControllerAK with lambdas standing in for the facade calls.
// The lambdas ignore the facade pointer they are given, count their runs and throw the chosen
// exceptions, so no server is needed. Gentaget is tested for its repeat, MedFejl for turning
// exceptions into errors, and FindesDublet and GemRegel for what they decide when a call fails.
// Errors come back through a pointer that the caller must release.
class FacadeControllerAKTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDataoverforselClasses(); }
};

TEST_F(FacadeControllerAKTest, ACallRunsOnceMoreAfterAReconnectAndOnlyOnce)
{
    int kald = 0;
    EXPECT_EQ(TFacadeControllerAK::Gentaget([&](TDataoverforselFacadeCO *) {
        // The first run throws and the second gives 5, so the caller sees the answer and no trace
        // of the reconnect.
        if (++kald == 1)
            throw EReconnected(QStringLiteral("ny session"));
        return 5;
    }),
        5);
    EXPECT_EQ(kald, 2);

    kald = 0;
    // The return type is written out because a lambda that just throws would otherwise return
    // void. The second EReconnected is passed on, which keeps a server that reconnects each time
    // from causing an endless loop.
    EXPECT_THROW(TFacadeControllerAK::Gentaget([&](TDataoverforselFacadeCO *) -> int {
        ++kald;
        throw EReconnected(QStringLiteral("ny session"));
    }),
        EReconnected);
    EXPECT_EQ(kald, 2);

    kald = 0;
    EXPECT_THROW(TFacadeControllerAK::Gentaget([&](TDataoverforselFacadeCO *) -> int {
        ++kald;
        throw ENoConnection(QStringLiteral("ingen forbindelse"));
    }),
        ENoConnection);
    // A missing connection is not repeated; one run and the exception goes straight on.
    EXPECT_EQ(kald, 1);
}

// A save that never reached the server must not look done: every failure comes back as an error.
TEST_F(FacadeControllerAKTest, AFailureComesBackAsAnErrorWithTheFailedValue)
{
    const TNew<TVaretekstIndividuelStateCO> regel = MakeNew<TVaretekstIndividuelStateCO>();
    // The error must be on the rule before the exception is made from it, since its code is the
    // one expected back.
    regel->SetErrorFmt(QStringLiteral("vareTekst"), 1213028, QString(), {});
    struct TTilfaelde
    {
        const char *Hvad;
        std::function<void()> Fejl;
        int Kode;
    };
    const std::vector<TTilfaelde> tilfaelde = {
        {"refused by the server", [&] { throw EKOVSaveException(regel.get()); }, 1213028},
        {"a delete refused, the error its own",
            [] {
                // This exception has no object to take an error from, so it gets one of its own.
                // The local error is released when the lambda is left, while the thrown copy lives
                // on, so the exception must hold its own copy for 1516040 to arrive.
                EKOVSaveException afvist(nullptr);
                const std::unique_ptr<TKOVError> grund(TKOVError::CreateCode(QString(), 1516040, QString()));
                afvist.SetError(grund.get());
                throw afvist;
            },
            1516040},
        {"no connection", [] { throw ENoConnection(QStringLiteral("væk")); }, 1002},
        {"reconnected twice", [] { throw EReconnected(QStringLiteral("igen")); }, 1002},
        {"anything else", [] { throw std::runtime_error("?"); }, 1003},
    };
    // A refusal keeps the server's code, both connection failures become 1002, and an exception of
    // another kind becomes 1003.
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        TKOVError *fejl = nullptr;
        // The false given here is the value returned on failure; the lambda's true is never
        // reached because the exception comes first.
        EXPECT_FALSE(TFacadeControllerAK::MedFejl(fejl, false, [&] {
            t.Fejl();
            return true;
        }));
        // Takes ownership before the assertions, so the error is released even when one of them
        // ends the test.
        const std::unique_ptr<TKOVError> ejet(fejl);
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(fejl->Code(), t.Kode);
    }
    // A pointer that is neither null nor valid: success must overwrite it with null, and must not
    // read or release what it held.
    TKOVError *fejl = reinterpret_cast<TKOVError *>(1);
    EXPECT_TRUE(TFacadeControllerAK::MedFejl(fejl, false, [] { return true; }));
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(FacadeControllerAKTest, ADuplicateIsAnotherRuleUnderTheKeyAndAFailedLookupCountsAsOne)
{
    const TNew<TVaretekstIndividuelStateCO> regel = MakeNew<TVaretekstIndividuelStateCO>();
    const QString egen = regel->ObjectID();
    struct TTilfaelde
    {
        const char *Hvad;
        QString Fundet;
        bool Fejler;
        // A failed lookup answers true as well, so a save is held back when nobody knows whether
        // the key is taken. The error tells this case from a real duplicate.
        bool Dublet;
    };
    const std::vector<TTilfaelde> tilfaelde = {
        {"taken", QStringLiteral("VI-9"), false, true},
        {"its own id", egen, false, false},
        {"nothing found", QString(), false, false},
        {"failed", QString(), true, true},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        TKOVError *fejl = nullptr;
        EXPECT_EQ(TFacadeControllerAK::FindesDublet(regel.get(), fejl,
                      [&](TDataoverforselFacadeCO *) {
                          if (t.Fejler)
                              throw ENoConnection(QStringLiteral("væk"));
                          return t.Fundet;
                      }),
            t.Dublet);
        const std::unique_ptr<TKOVError> ejet(fejl);
        EXPECT_EQ(fejl != nullptr, t.Fejler);
    }
}

// A save whose answer was lost goes once more only when the read-back does not find the rule on the server.
TEST_F(FacadeControllerAKTest, ASaveWhoseAnswerWasLostGoesOnceMoreOnlyWhenTheServerDoesNotHoldTheRule)
{
    for (const bool holdt : {true, false}) {
        SCOPED_TRACE(holdt ? "the server holds the rule" : "it does not");
        const TNew<TVaretekstIndividuelStateCO> regel = MakeNew<TVaretekstIndividuelStateCO>();
        int gemninger = 0;
        int tilbagelaest = 0;
        // Stands in for the read-back and answers whether the server holds the rule.
        const auto gemt = [&](TDataoverforselFacadeCO *) {
            ++tilbagelaest;
            return holdt;
        };
        const auto gem = [&](TDataoverforselFacadeCO *) {
            // The first save throws as if the answer was lost, and a second would succeed. When
            // the rule is held, gem never returns a value, yet GemRegel must still give the rule
            // back.
            if (++gemninger == 1)
                throw EReconnected(QStringLiteral("ny session"));
            return regel.get();
        };
        EXPECT_EQ(TFacadeControllerAK::GemRegel(regel.get(), gemt, gem), regel.get());
        EXPECT_EQ(tilbagelaest, 1);
        // Held: one save, one read-back, done. Not held: one save, one read-back, one more save,
        // and no second read-back. Repeating without asking could store the rule twice.
        EXPECT_EQ(gemninger, holdt ? 1 : 2);
    }
}

} // namespace FacadeControllerAKTest
