// The controls facade object against a canned transport: the arguments each method puts in their order,
// the combined call's cache used only for its own property and picture and only for the steps it ran,
// the acceptance questions, and answers that would empty a live outcome's id.

#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StubTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace KontrolFacadeCOTest {

using namespace opgoerelsebilledertest;
using facadetest::SaveErrorCode;
using stubtest::Replaced;
using tabtgemttest::Raekke;
using tabtgemttest::Som;

// Runs the controls facade against answers queued in FExchange.Answers and checks both the request
// that went out and the objects handed back. A test sets the answer first, calls the facade, then
// reads the request through Args, Arg, Operation or Sent. The fixture sets member number 5001 and
// the period 2024 on the system object, and the expected dates come from there. Cache runs a
// combined call whose result lives in TBundledCallsController, outside the facade, so later facade
// calls may be answered without a request. Outcomes put in store by Udfald are live objects that
// later answers with the same id update in place.
const std::string kN = R"({"value":null})";
// The cached call's outcome (kKontrolUdfald, id "kø1") as the server answers it alone, under another id.
const std::string kUdfald2 = Replaced(kKontrolUdfald, R"("id":"kø1")", R"("id":"k2")");

class KontrolFacadeCOTest : public TFacadeTest<TKontrolFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterPosteringerClasses();
        RegisterKontrolClasses();
    }

    void PrepareSystem() override
    {
        const auto medlem = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4,"kontoplanNummer":1})");
        // The system object takes a client object and not a server state, so the state parsed from
        // JSON is turned into one under its own id, "m1".
        FSystem->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
        // hentKontrolUdfaldStamdata and listKontrolOplysninger take no dates from their caller;
        // these two are what the tests expect to find in their requests.
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
    }

    // A combined call for the picture "FI" of property 5001, answered with status 14; CallerName chooses
    // its steps.
    void Cache(const QString &CallerName)
    {
        // Replaced swaps the list holding question 1703001 for an empty one, so the combined call
        // comes back without anything to ask.
        const std::string out = Replaced(OutState("u1", R"({"value":14})"), "[" + InvalidState(1703001) + "]", "[]");
        FExchange.Answers = {R"({"returnOutparameters":[{"id":"io","postering":)" + kPostering + R"(,"modPostering":)"
            + kPostering + "}," + out + "]}"};
        // The questions come back through a reference parameter and belong to the caller, hence
        // the delete after the call; deleting null is harmless when there were none.
        TMultiError *questions = nullptr;
        TBundledCallsController::ExecuteBundledCalls(
            CallerName, -1, 0, 31, nullptr, nullptr, QStringLiteral("FI"), true, false, true, questions);
        delete questions;
        // ASSERT macros work only in functions returning void, which is why Cache returns nothing.
        ASSERT_TRUE(TBundledCallsController::IsBundledCallsUsable());
    }

    // The default outcome has id "k2" while the cached one has "kø1", so the id of a returned
    // outcome tells which source it came from.
    TKontrolUdfaldStateCO *Udfald(const std::string &Json = kUdfald2)
    {
        return Stored<TKontrolUdfaldStateCO, kontrol::TKontrolUdfaldState>(Json);
    }

    // Tests take this count before a call and compare it afterwards: an unchanged count means that
    // the cache answered.
    std::size_t Sent() const { return FExchange.Requests.size(); }
};

TEST_F(KontrolFacadeCOTest, TheArgumentsGoInTheOperationsOrder)
{
    TKOVObjectList *linier = nullptr;
    TKontrolDefinitionStateCO *definition = nullptr;
    // The head has an empty id and the list is empty, so the call yields a list object with no
    // rows and no definition at all.
    FExchange.Answers = {R"({"returnOutparameters":[{"id":"","overordnetGennemlobsKriterier":{"value":0}},[0,[]]]})"};
    // The method's last argument, 17, travels as the second one: 0, 1 and 17 go out as 0, 17, 1,
    // followed by two empty values.
    FFacade->hentKontrolDefinition(0, 1, linier, definition, 17);
    HeldList(linier);
    EXPECT_EQ(Args(), "[0,17,1," + kN + "," + kN + "]");
    // No head came back: no definition.
    EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(linier->Count(), 0);

    FExchange.Answers = {"{}"};
    // The last two arguments change places on the way out: 5, 1234 is sent as 1234, 5.
    FFacade->udforKontroller(QStringLiteral("FI"), 5, 1234);
    EXPECT_EQ(Args(), R"(["FI",1234,5])");

    TKontrolUdfaldStateCO *udfald = Udfald();
    FExchange.Answers = {"{}"};
    FFacade->gemKontrolUdfald(udfald);
    EXPECT_EQ(Arg(1), "5001");
    EXPECT_NE(Arg(0).find(R"("utyp":"","ajourini":"JB")"), std::string::npos);
    EXPECT_NE(Arg(0).find(R"("kodebem":"\u0000","hasBemerkningtekst1":false,"hasBemerkningtekst2":false)"),
        std::string::npos);

    FExchange.Answers = {R"({"returnValue":[0,[]]})"};
    HeldList(FFacade->hentKontrolUdfaldStamdata(5001));
    EXPECT_EQ(Args(), "[5001,20240101,20241231]");

    FExchange.Answers = {R"({"returnValue":[0,[]]})"};
    HeldList(FFacade->listKontrolOplysninger(-1));
    EXPECT_EQ(Arg(0), "-1");
    // The second argument is an object, and the closing brace in the text searched for shows that
    // the period's dates are its last members.
    EXPECT_NE(Arg(1).find(R"("fraDato":20240101,"tilDato":20241231})"), std::string::npos);
}

TEST_F(KontrolFacadeCOTest, TheCachedCallAnswersOnlyForItsPropertyAndPicture)
{
    // This caller name selects steps that include running the controls, so the cache can stand in
    // for both the read and the run.
    Cache(QStringLiteral("TfrmOpgorelseBillede.gemKOVExecute"));
    const struct
    {
        const char *Navn;
        const char *BilledKode;
        int SystemNummer;
        bool FraCache;
    } cases[] = {
        {"the same picture", "FI", 5001, true},
        {"another picture", "XY", 5001, false},
        {"another property", "FI", 5002, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const std::size_t sent = Sent();
        // An answer is queued even when none should be needed. A call that wrongly goes to the
        // server then returns "k2" and fails the id check with a clear difference.
        FExchange.Answers = {R"({"returnValue":[0,[)" + kUdfald2 + "]]}"};
        TKOVObjectList *liste
            = HeldList(FFacade->hentKontrolUdfaldRelevante(QLatin1String(c.BilledKode), c.SystemNummer));
        ASSERT_EQ(liste->Count(), 1);
        EXPECT_EQ(liste->Objects(0)->ObjectID(), c.FraCache ? QStringLiteral("kø1") : QStringLiteral("k2"));
        EXPECT_EQ(Sent(), sent + (c.FraCache ? 0 : 1));

        FExchange.Answers = {"{}"};
        FFacade->udforKontroller(QLatin1String(c.BilledKode), 4, c.SystemNummer);
        // The count is still relative to the start of the pass: a miss has by now sent the read
        // and the run, 2 requests, and a hit none. The hit also shows that reading does not use up
        // the cache.
        EXPECT_EQ(Sent(), sent + (c.FraCache ? 0 : 2));
    }
}

// The picture load's combined call runs no controls: the picture's controls still have to run.
TEST_F(KontrolFacadeCOTest, ACachedCallThatRanNoControlsDoesNotStandInForThem)
{
    // Picture and property both match the later call here, so only the choice of steps can be the
    // reason for the request it sends.
    Cache(TBundledCallsController::IndlaesData);
    const std::size_t sent = Sent();
    FExchange.Answers = {"{}"};
    FFacade->udforKontroller(QStringLiteral("FI"), 4, 5001);
    EXPECT_EQ(Sent(), sent + 1);
    EXPECT_EQ(Operation(), "udforKontroller");
}

TEST_F(KontrolFacadeCOTest, AFailedReadOrRunEmptiesTheCache)
{
    for (const bool run : {false, true}) {
        SCOPED_TRACE(run ? "run" : "read");
        // The cache is filled again in each pass because the failure in the pass before has
        // emptied it.
        Cache(QStringLiteral("TfrmOpgorelseBillede.gemKOVExecute"));
        Fail([] {
            throw EInvalidStateException(
                QString(), QString(), QString(), 1202001, QStringLiteral("Nej"), {}, generel::ErrorType(0));
        });
        EXPECT_EQ(SaveErrorCode([&] {
            // "XY" is not the cached picture, so the call has to reach the transport and meet the
            // failure. The cache for "FI" is emptied all the same.
            if (run)
                FFacade->udforKontroller(QStringLiteral("XY"), 4, 5001);
            else
                HeldList(FFacade->hentKontrolUdfaldRelevante(QStringLiteral("XY"), 5001));
        }),
            1202001);
        // The failure must be lifted before the next pass, whose Cache call needs an ordinary
        // answer.
        Fail(nullptr);
        EXPECT_FALSE(TBundledCallsController::IsBundledCallsUsable());
    }
}

TEST_F(KontrolFacadeCOTest, AcceptingHandsOnTheServersQuestions)
{
    TKontrolUdfaldStateCO *udfald = Udfald();
    const std::string accepteret = Replaced(kUdfald2, R"("kontrolstatus":"F")", R"("kontrolstatus":"A")");
    // The out parameters hold a list of two questions and the flag that ends up in ok; the return
    // value is the same outcome with status "A".
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + InvalidState(1202010) + "," + InvalidState(1202011)
        + R"(]],true],"returnValue":)" + accepteret + "}"};
    // A pointer that is neither null nor valid shows that the method overwrites the parameter
    // without reading it. A null start value could not tell a written null from an untouched one.
    TKOVError *fejl = reinterpret_cast<TKOVError *>(1);
    bool ok = false;
    FFacade->accepterKontroludfald(udfald, fejl, ok);
    // The caller owns the error handed out, and the unique_ptr frees it even if an ASSERT below
    // leaves the test early.
    std::unique_ptr<TKOVError> held(fejl);
    EXPECT_EQ(Arg(0), "5001");
    EXPECT_EQ(Arg(2), kN);
    EXPECT_EQ(Arg(3), kN);
    EXPECT_TRUE(ok);
    // The answer carries id "k2", so it is read into the object that was passed in and its status
    // changes from "F" to "A".
    EXPECT_EQ(udfald->kontrolstatus(), QLatin1Char('A'));
    const auto *spoergsmaal = dynamic_cast<TMultiError *>(fejl);
    ASSERT_NE(spoergsmaal, nullptr);
    ASSERT_EQ(spoergsmaal->Count(), 2);
    EXPECT_EQ(spoergsmaal->GetError(0)->Code(), 1202010);
    EXPECT_EQ(spoergsmaal->GetError(1)->Severity(), 1);

    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]],"returnValue":)" + kUdfald2 + "}"};
    TKOVError *ingen = reinterpret_cast<TKOVError *>(1);
    FFacade->ophaevAcceptAfKontroludfald(udfald, ingen, 64);
    // An empty question list gives null and not an empty TMultiError, so callers can test the
    // pointer alone.
    EXPECT_EQ(ingen, nullptr);
    EXPECT_EQ(Arg(3), "64");
    EXPECT_EQ(udfald->kontrolstatus(), QLatin1Char('F'));
}

// An answer whose outcome has no id would delete the outcome on the client and pass for done.
TEST_F(KontrolFacadeCOTest, AnAnsweredOutcomeWithoutIdFailsAndTheOutcomeStays)
{
    TKontrolUdfaldStateCO *udfald = Udfald();
    const std::string utenId = Replaced(kUdfald2, R"("id":"k2")", R"("id":"")");
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "withdraw");
        FExchange.Answers = {R"({"returnOutparameters":[[0,[]],true],"returnValue":)" + utenId + "}"};
        TKOVError *fejl = nullptr;
        bool ok = false;
        EXPECT_EQ(SaveErrorCode([&] {
            if (accept)
                FFacade->accepterKontroludfald(udfald, fejl, ok);
            else
                FFacade->ophaevAcceptAfKontroludfald(udfald, fejl, 64);
        }),
            TQ27CorbaFacade::ErrUnknownServerError);
        EXPECT_EQ(fejl, nullptr);
        // The error alone is not enough: the outcome must still have its id and must not be on its
        // way to deletion, since screens may hold it.
        EXPECT_EQ(udfald->ObjectID(), QStringLiteral("k2"));
        EXPECT_FALSE(udfald->IsDeleting());
    }
}

TEST_F(KontrolFacadeCOTest, AMovedAcceptanceIsHandedOutAsTheLiveOutcome)
{
    TKontrolUdfaldStateCO *udfald = Udfald();
    // The target of the move is stored beforehand, so the answer with id "k3" has a live object to
    // be read into.
    TKontrolUdfaldStateCO *naeste = Udfald(Replaced(kUdfald2, R"("id":"k2")", R"("id":"k3")"));
    FExchange.Answers = {R"({"returnValue":)"
        + Replaced(
            Replaced(kUdfald2, R"("id":"k2")", R"("id":"k3")"), R"("kontrolstatus":"F")", R"("kontrolstatus":"A")")
        + "}"};
    TKontrolUdfaldStateCO *flyttet = nullptr;
    FFacade->flytAcceptAfKontroludfald(udfald, flyttet);
    Held(flyttet);
    // The pointers are compared, so a fresh copy with the same values would fail.
    EXPECT_EQ(flyttet, naeste);
    EXPECT_EQ(naeste->kontrolstatus(), QLatin1Char('A'));

    FExchange.Answers = {R"({"returnValue":)" + Replaced(kUdfald2, R"("id":"k2")", R"("id":"k9")") + "}"};
    // The out parameter starts as a valid object. As no outcome "k9" is held by the client, the
    // method has to set it to null and not leave the old pointer standing.
    flyttet = udfald;
    FFacade->flytAcceptAfKontroludfald(udfald, flyttet);
    EXPECT_EQ(flyttet, nullptr);
}

TEST_F(KontrolFacadeCOTest, ATextWithoutIdIsNone)
{
    // The text has a first line but an empty id, and the id alone decides: the result is null.
    FExchange.Answers = {R"({"returnValue":{"id":"","tekstLinie1":"x"}})"};
    EXPECT_EQ(FFacade->hentKontroltekst(101, New<TPeriodeStateCO>()), nullptr);
    EXPECT_EQ(Operation(), "hentKontroltekst");
}

// The server stores a copy order beside another alike; the screen shows every order of the kind, so one it holds
// is older. After a lost answer only the newest other order holding its range and its day of readiness is taken.
TEST_F(KontrolFacadeCOTest, ALostNewCopyOrderIsOneNotHeldHoldingWhatWasTyped)
{
    TKOVDate klar;
    klar.SetAsInteger(20260301);
    // Each call makes a new order with the same range, 10 to 20, and the same day, so attempts do
    // not share an object.
    const auto ny = [&] {
        auto *kopi = New<TKontrolKopiStateCO>();
        kopi->SetkontrolKopiFra(10);
        kopi->SetkontrolKopiTil(20);
        kopi->SetkontrolKopiKlar(&klar);
        return kopi;
    };
    const kontrol::KontrolKopiState sendt = ny()->GetState();
    // Order "11" equals the typed one in every value but is already held by the client, so it must
    // not be taken for the one just saved.
    Stored<TKontrolKopiStateCO, kontrol::TKontrolKopiState>(Raekke(sendt, "11"));
    // The extra candidate differs only in its day of readiness, 20260401 against 20260301, which
    // shows that a matching range is not enough.
    tabtgemttest::ForventKunNyEns<TKontrolKopiStateCO>(
        FExchange, Raekke(sendt, "11"), Som(sendt),
        {Som<kontrol::TKontrolKopiState>(sendt, [](auto &K) { K.setKontrolKopiKlar(20260401); })}, ny,
        [this](TKontrolKopiStateCO *K) { return FFacade->kontrolKopiGemt(0, K); }, cannedexchange::List);
}

TEST_F(KontrolFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilItClearsItsFacades)
{
    TKontrolFacadeCO *first = FSystem->kontrolFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->kontrolFacade(), first);
    FSystem->ClearFacades();
    // The new facade is not compared with first, because an allocator may hand out the same
    // address again.
    EXPECT_NE(FSystem->kontrolFacade(), nullptr);
}

} // namespace KontrolFacadeCOTest
