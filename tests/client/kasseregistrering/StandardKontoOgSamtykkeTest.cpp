// The default account of a committed posting, and the archive consent of the current property against a
// canned transport: the master data's SE number, the consent look-up, and what counts as no consent.

#include <string>

#include <gtest/gtest.h>

#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27KontoNr.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/kasseregistrering/controlclasses/SamtykkeController.h"
#include "modules/kasseregistrering/controlclasses/WEBKasseregController.h"
#include "modules/main/ServerExceptions.h"

namespace StandardKontoOgSamtykkeTest {

using cannedexchange::Value;

// Runs the default-account rule directly on postings, and the consent check against queued server
// answers. A consent check takes up to two calls: the master data gives an SE number, and the
// look-up with that number gives a system number to compare with the current member's. The tests
// queue answers in that order and count the requests to see where the check stopped.
class StandardKontoOgSamtykkeTest : public kassetest::TKasseregistreringTest
{
protected:
    // The override replaces the base version, so it must call it to keep the posting and member
    // classes registered.
    void RegisterClasses() override
    {
        TKasseregistreringTest::RegisterClasses();
        RegisterDataoverforselClasses();
    }

    // A master data answer holding just the id and the SE number; 0 stands for a property without
    // one.
    static std::string Stamdata(int SeNummer)
    {
        return Value(R"({"id":"E1","seNrSted0":)" + std::to_string(SeNummer) + "}");
    }

    static void Refusal()
    {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1540001, QStringLiteral("Afvist"), {}, generel::ErrorType(0));
    }
};

// The return value tells whether the account was replaced; the approval code follows the account
// the posting ends up with. So 799965 given from the start returns false but still gets F.
TEST_F(StandardKontoOgSamtykkeTest, APostingWithoutAccountGetsTheStandardAccountAndItsApprovalCode)
{
    const struct
    {
        int Konto;
        int KontoBagefter;
        bool Sat;
        char16_t Godkend;
    } cases[] = {
        {0, 799965, true, u'F'},
        {TQ27KontoNr::NullValue, 799965, true, u'F'},
        {280000, 280000, false, u'K'},
        {799965, 799965, false, u'F'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Konto);
        TEksternposteringStateCO *postering = New<TEksternposteringStateCO>();
        // No row expects X, so each row proves that the code is written, even for 280000, where
        // the account stays and the result is false.
        postering->SetkodeGodkend(QChar(u'X'));
        postering->kontonummer()->SetAsInteger(c.Konto);
        EXPECT_EQ(TWEBKasseregController::SaetStandardKonto(postering), c.Sat);
        EXPECT_EQ(postering->kontonummer()->AsInteger(), c.KontoBagefter);
        EXPECT_EQ(postering->kodeGodkend(), QChar(c.Godkend));
    }
    EXPECT_FALSE(TWEBKasseregController::SaetStandardKonto(nullptr));
}

TEST_F(StandardKontoOgSamtykkeTest, TheConsentIsTheCurrentPropertysOnlyWhenTheServerNamesIt)
{
    ChooseMember();
    // This date comes back as the last argument of the master data call, after 4 and 5001 from
    // ChooseMember().
    FSystem->SetopgaveValgTildato(20261231);
    const struct
    {
        const char *Navn;
        int SeNummer;
        const char *Svar;
        bool Samtykke;
        std::size_t Kald;
    } cases[] = {
        {"own consent", 12345678, "5001", true, 2},
        {"another property's consent", 12345678, "5002", false, 2},
        {"no consent", 12345678, "0", false, 2},
        {"no SE number", 0, nullptr, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Requests.clear();
        FExchange.Answers = {Stamdata(c.SeNummer)};
        // Without an SE number the check must end after the first call, so no second answer is
        // queued.
        if (c.Svar)
            FExchange.Answers.push_back(Value(c.Svar));
        EXPECT_EQ(TSamtykkeController::Instans().HarSamtykke(), c.Samtykke);
        // An ASSERT, because the lines below read recorded requests by index.
        ASSERT_EQ(FExchange.Requests.size(), c.Kald);
        EXPECT_EQ(Member(0, "methodName"), "hentStamdataEjendomsoplysninger");
        EXPECT_EQ(Member(0, "args"), "[4,5001,20261231]");
        if (c.Kald == 2) {
            EXPECT_EQ(Operation(), "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk");
            EXPECT_EQ(Args(), "[12345678,0,0,1510]");
        }
    }
    EXPECT_EQ(&TSamtykkeController::Instans(), &TSamtykkeController::Instans());
}

TEST_F(StandardKontoOgSamtykkeTest, ARefusedCallIsNoConsentAndALostSessionIsAskedOnceMore)
{
    // With no member chosen the answer is false before anything is sent.
    EXPECT_FALSE(TSamtykkeController::Instans().HarSamtykke()) << "no current member";
    EXPECT_TRUE(FExchange.Requests.empty());

    ChooseMember();
    Fail(&Refusal);
    EXPECT_FALSE(TSamtykkeController::Instans().HarSamtykke());
    EXPECT_EQ(FExchange.Requests.size(), 1U) << "refused master data: no look-up";

    FExchange.Requests.clear();
    FExchange.Failure = nullptr;
    FExchange.Answers = {Stamdata(12345678)};
    // A request is recorded before this hook runs, so size 2 means the look-up: the master data
    // succeeds and the second call is refused.
    FExchange.Failure = [&] {
        if (FExchange.Requests.size() == 2)
            Refusal();
    };
    EXPECT_FALSE(TSamtykkeController::Instans().HarSamtykke());
    EXPECT_EQ(FExchange.Requests.size(), 2U) << "refused look-up";

    FExchange.Requests.clear();
    FExchange.Answers = {Stamdata(12345678), Value("5001")};
    // Only the first request fails. The repeat is request 2 and the look-up request 3, so two
    // queued answers serve three requests, and consent is still found after one reconnect.
    FExchange.Failure = [&] {
        if (FExchange.Requests.size() == 1)
            throw EExternalException(QStringLiteral("os"));
    };
    const int reconnects = FReconnects;
    EXPECT_TRUE(TSamtykkeController::Instans().HarSamtykke());
    EXPECT_EQ(FReconnects, reconnects + 1);
    EXPECT_EQ(FExchange.Requests.size(), 3U);
    EXPECT_EQ(Member(1, "methodName"), "hentStamdataEjendomsoplysninger");
}

} // namespace StandardKontoOgSamtykkeTest
