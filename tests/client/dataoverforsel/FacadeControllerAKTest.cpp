// The rule screens' road to the facade, against calls that fail as the facade does: one repeat after a
// reconnect, a failure handed back as an error, the duplicate check, and a repeated save of a new rule that
// the first call had stored.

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

class FacadeControllerAKTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDataoverforselClasses(); }
};

TEST_F(FacadeControllerAKTest, ACallRunsOnceMoreAfterAReconnectAndOnlyOnce)
{
    int kald = 0;
    EXPECT_EQ(TFacadeControllerAK::Gentaget([&](TDataoverforselFacadeCO *) {
        if (++kald == 1)
            throw EReconnected(QStringLiteral("ny session"));
        return 5;
    }),
        5);
    EXPECT_EQ(kald, 2);

    kald = 0;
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
    EXPECT_EQ(kald, 1);
}

// A save that never reached the server must not look done: every failure comes back as an error.
TEST_F(FacadeControllerAKTest, AFailureComesBackAsAnErrorWithTheFailedValue)
{
    const TNew<TVaretekstIndividuelStateCO> regel = MakeNew<TVaretekstIndividuelStateCO>();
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
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        TKOVError *fejl = nullptr;
        EXPECT_FALSE(TFacadeControllerAK::MedFejl(fejl, false, [&] {
            t.Fejl();
            return true;
        }));
        const std::unique_ptr<TKOVError> ejet(fejl);
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(fejl->Code(), t.Kode);
    }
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

// The first save was stored and only its answer lost: the repeat must update that rule, not store another.
TEST_F(FacadeControllerAKTest, ARepeatedSaveOfANewRuleFirstTakesTheStoredRulesId)
{
    const TNew<TVaretekstIndividuelStateCO> regel = MakeNew<TVaretekstIndividuelStateCO>();
    ASSERT_TRUE(regel->ObjectID().startsWith(u"[NEW]"));
    std::vector<QString> gemtMed;
    int fundet = 0;
    const auto find = [&](TDataoverforselFacadeCO *, TMultiError *&) {
        ++fundet;
        return QStringLiteral("VI-12");
    };
    const auto gem = [&](TDataoverforselFacadeCO *) {
        gemtMed.push_back(regel->ObjectID());
        if (gemtMed.size() == 1)
            throw EReconnected(QStringLiteral("ny session"));
        return regel.get();
    };
    EXPECT_EQ(TFacadeControllerAK::GemRegel(regel.get(), find, gem), regel.get());
    ASSERT_EQ(gemtMed.size(), 2u);
    EXPECT_TRUE(gemtMed[0].startsWith(u"[NEW]"));
    EXPECT_EQ(gemtMed[1], QStringLiteral("VI-12"));

    gemtMed.clear();
    fundet = 0;
    EXPECT_EQ(TFacadeControllerAK::GemRegel(regel.get(), find, gem), regel.get());
    EXPECT_EQ(fundet, 0) << "a stored rule is saved again as it stands";
    EXPECT_EQ(gemtMed.size(), 2u);
}

} // namespace FacadeControllerAKTest
