// The statement facade's refresh of touched periods and supplementary-statement options against a canned
// transport: what each call sends, the objects made of the answers, and how failures end.

#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpfriskBerortOpgavePeriodeStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"

namespace OpgoerelseFacadeCOOpfriskTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;

// Drives the statement facade against canned answers: a test queues an answer or a failure, calls
// the facade, then checks the operation name, the arguments sent and the objects that come back.
// Refusal builds the server's refusal with a given code, and EReconnected serves as the other kind
// of failure. The tests keep the two apart: a refusal runs no reconnect, and for the options it
// ends as an error on the object, while EReconnected reaches the caller.
EInvalidStateException Refusal(int Code)
{
    return EInvalidStateException(
        QString(), QString(), QString(), Code, QStringLiteral("Afvist"), {}, generel::ErrorType(0));
}

// A touched period of the tax authority's source, with the wire's spelling of the moved-postings key.
const std::string kSkatPeriode = R"({"id":"p1","datoFra":20240101,"datoTil":20241231,"kontrolTS":true})";
// Has no lon member, and its key starts with a small letter although the client's getter is
// FlytPosteringer. The list test relies on both.
const std::string kFlytPeriode = R"({"id":"p2","datoFra":20230101,"datoTil":20231231,"flytPosteringer":true})";

// Answers both the read and the save. fordelingSteder is true here but is not set by the save test
// before sending, so finding it true afterwards proves that the answer was loaded into the object.
const std::string kTilvalg = R"({"id":"t9","fordelingDaekningsbidrag":true,"fordelingKapacitetsomkostninger":false,)"
                             R"("fordelingDriftsgrene":false,"fordelingAktiviteter":false,"fordelingSteder":true,)"
                             R"("foelsomhedUdbytterOgPris":false,"maalOgPotentiale":false,"fremskrivning":true,)"
                             R"("ajourfoertDato":20240501,"ajourfoertInitialer":"AB"})";

// One message with error type 0, which the client is expected to turn into a warning.
const std::string kSpoergsmaal = R"([0,[{"cName":"c","objectID":"","propertyName":"","errorCode":1501200,)"
                                 R"("errorText":"Bemærk","errorTexts":[],"errorOfType":{"value":0}}]])";

class OpgoerelseFacadeCOOpfriskTest : public TFacadeTest<TOpgoerelseFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
    }

    TOpfriskBerortOpgavePeriodeStateCO *Periode(TKOVObjectList *Liste, int Index)
    {
        // The cast is unchecked, so the list must hold touched periods and Index must lie below
        // Count. This is why the list test asserts the count before it reads the items.
        return static_cast<TOpfriskBerortOpgavePeriodeStateCO *>(Liste->Items(Index));
    }
};

TEST_F(OpgoerelseFacadeCOOpfriskTest, TheTouchedPeriodsAreListedInTheServersOrderWithTheirSources)
{
    // Stored before the call with the id that the second answer item carries, but with other dates
    // and lon set, so that a reload can be told from an untouched object.
    auto *live = Stored<TOpfriskBerortOpgavePeriodeStateCO, opgoerelse::TOpfriskBerortOpgavePeriodeState>(
        R"({"id":"p2","datoFra":20200101,"datoTil":20201231,"lon":true})");
    FExchange.Answers = {List(kSkatPeriode + "," + kFlytPeriode)};

    TKOVObjectList *liste = HeldList(FFacade->listOpfriskBerortEksterneData(5001));
    EXPECT_EQ(Operation(), "listOpfriskBerortEksterneData");
    EXPECT_EQ(Args(), "[5001]");
    ASSERT_EQ(liste->Count(), 2);
    EXPECT_EQ(Periode(liste, 0)->id(), QStringLiteral("p1"));
    EXPECT_EQ(Periode(liste, 0)->datoFra()->AsInteger(), 20240101);
    EXPECT_EQ(Periode(liste, 0)->datoTil()->AsInteger(), 20241231);
    EXPECT_TRUE(Periode(liste, 0)->kontrolTS());
    EXPECT_FALSE(Periode(liste, 0)->statusseddel());
    // A live period is reloaded in its place, not listed twice.
    EXPECT_EQ(Periode(liste, 1), live);
    EXPECT_TRUE(live->FlytPosteringer());
    // The answer leaves lon out, so the stored true has to be reset and not kept.
    EXPECT_FALSE(live->lon());
    EXPECT_EQ(live->datoFra()->AsInteger(), 20230101);

    // An empty answer gives a list with no items, not null.
    FExchange.Answers = {List("")};
    EXPECT_EQ(HeldList(FFacade->listOpfriskBerortEksterneData(5002))->Count(), 0);
}

TEST_F(OpgoerelseFacadeCOOpfriskTest, TheRefreshSendsTheSystemNumberFirstAndAnswersTheSuccessNotice)
{
    for (const bool udenSkat : {true, false}) {
        // The caller owns the returned error object. It is also how success is reported, with code
        // 1501060, so a result that is not null does not mean failure. The facade takes the flag
        // before the number, whereas the wire has the number first.
        std::unique_ptr<TKOVError> udfald(FFacade->opfriskBeroertEksterneData(udenSkat, 5001));
        EXPECT_EQ(Operation(), "opfriskBeroertEksterneData");
        EXPECT_EQ(Args(), udenSkat ? "[5001,true]" : "[5001,false]");
        ASSERT_NE(udfald, nullptr);
        EXPECT_EQ(udfald->Code(), 1501060);
    }
    FFacade->annullerOpfriskBerortEksterneData(5001);
    EXPECT_EQ(Operation(), "annullerOpfriskBerortEksterneData");
    EXPECT_EQ(Args(), "[5001]");
}

TEST_F(OpgoerelseFacadeCOOpfriskTest, RefreshFailuresAreRefusalsOrReconnects)
{
    const struct
    {
        const char *Navn;
        std::function<void(TOpgoerelseFacadeCO *)> Call;
        // The reconnects: the list goes once more on the new session, the changes do not.
        int Reconnects;
    } calls[] = {
        {"list", [this](TOpgoerelseFacadeCO *F) { HeldList(F->listOpfriskBerortEksterneData(5001)); }, 2},
        {"refresh",
            [](TOpgoerelseFacadeCO *F) { std::unique_ptr<TKOVError>(F->opfriskBeroertEksterneData(false, 5001)); }, 1},
        {"cancel", [](TOpgoerelseFacadeCO *F) { F->annullerOpfriskBerortEksterneData(5001); }, 1},
    };
    for (const auto &c : calls) {
        SCOPED_TRACE(c.Navn);
        // The counter belongs to the fixture and is shared by the rows, so it has to start from
        // zero for each.
        FReconnects = 0;
        Fail([] { throw Refusal(1501130); });
        EXPECT_EQ(SaveErrorCode([&] { c.Call(FFacade); }), 1501130);
        EXPECT_EQ(FReconnects, 0);
        // Anything else, the transport's EReconnected included, runs the reconnect.
        Fail([] { throw EReconnected(QString()); });
        EXPECT_THROW(c.Call(FFacade), EReconnected);
        // The refusal above added nothing, so the count comes from the second failure alone. For
        // the list, the first attempt fails and reconnects, the repeat fails and reconnects again,
        // and the exception then gets out, giving 2. The refresh and the cancel are not repeated,
        // since they change data, and stop at 1.
        EXPECT_EQ(FReconnects, c.Reconnects);
    }
}

TEST_F(OpgoerelseFacadeCOOpfriskTest, TheOptionsAreReadWithTheFlagAndTheServersMessagesAsQuestions)
{
    // The out parameters come back in the order of the call: first the flag, then the messages.
    FExchange.Answers = {R"({"returnValue":)" + kTilvalg + R"(,"returnOutparameters":[true,)" + kSpoergsmaal + "]}"};
    bool fastlaast = false;
    TMultiError *advarsler = nullptr;
    auto *tilvalg = Held(FFacade->hentSupplerendeOpgoerelseTilvalg(5001, fastlaast, advarsler));
    // The messages are handed over as a raw pointer that the caller must delete. Taking it over
    // before the checks frees it even when an assertion ends the test early.
    const std::unique_ptr<TMultiError> beskeder(advarsler);
    // The out parameters travel as holders with a null value, so the false that fastlaast holds
    // before the call is not sent.
    EXPECT_EQ(Args(), R"([5001,{"value":null},{"value":null}])");
    EXPECT_TRUE(fastlaast);
    ASSERT_NE(beskeder, nullptr);
    ASSERT_EQ(beskeder->Count(), 1);
    EXPECT_EQ(beskeder->GetError(0)->Code(), 1501200);
    EXPECT_EQ(beskeder->GetError(0)->Severity(), TKOVError::sevWarning);
    EXPECT_EQ(tilvalg->ObjectID(), QStringLiteral("t9"));
    EXPECT_TRUE(tilvalg->fordelingDaekningsbidrag());
    EXPECT_TRUE(tilvalg->fordelingSteder());
    EXPECT_TRUE(tilvalg->fremskrivning());
    EXPECT_FALSE(tilvalg->maalOgPotentiale());
}

TEST_F(OpgoerelseFacadeCOOpfriskTest, WithoutStoredOptionsTheCallerGetsANewObject)
{
    const struct
    {
        const char *Navn;
        std::function<void()> Server;
        // The code expected on the returned object, where 0 stands for no error at all.
        int Kode;
    } cases[] = {
        {"answer without id",
            [this] { FExchange.Answers = {R"({"returnValue":{"id":""},"returnOutparameters":[false,[0,[]]]})"}; }, 0},
        {"refusal", [this] { Fail([] { throw Refusal(1501131); }); }, 1501131},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        c.Server();
        bool fastlaast = true;
        TMultiError *advarsler = nullptr;
        auto *tilvalg = Held(FFacade->hentSupplerendeOpgoerelseTilvalg(5001, fastlaast, advarsler));
        // Without messages the pointer stays null and no empty TMultiError is made, so a caller
        // has to test it before use. The first row's answer does contain a message list, but an
        // empty one.
        EXPECT_EQ(advarsler, nullptr);
        // The prefix marks an object that has no server id yet. Both rows end with such an object,
        // and only its Error tells a refusal from options that were never stored.
        EXPECT_TRUE(tilvalg->ObjectID().startsWith(QStringLiteral("[NEW]")));
        EXPECT_EQ(tilvalg->Error() ? tilvalg->Error()->Code() : 0, c.Kode);
    }
    // Any other failure reaches the caller unchanged.
    Fail([] { throw EReconnected(QString()); });
    bool fastlaast = false;
    TMultiError *advarsler = nullptr;
    // Here no new object stands in for the answer, so a caller cannot mistake a lost session for
    // missing options.
    EXPECT_THROW(FFacade->hentSupplerendeOpgoerelseTilvalg(5001, fastlaast, advarsler), EReconnected);
}

TEST_F(OpgoerelseFacadeCOOpfriskTest, SavingSendsNoUpdateStampAndTakesTheServersId)
{
    auto *tilvalg = New<TSupplerendeOpgoerelseTilvalgStateCO>();
    tilvalg->SetfordelingDaekningsbidrag(true);
    tilvalg->Setfremskrivning(true);
    FExchange.Answers = {Value(kTilvalg)};
    // The answer is loaded into the object that was passed in, and the same pointer is returned,
    // so references held elsewhere stay valid.
    EXPECT_EQ(FFacade->gemSupplerendeOpgoerelseTilvalg(5001, tilvalg), tilvalg);
    EXPECT_EQ(Operation(), "gemSupplerendeOpgoerelseTilvalg");
    const std::string sendt = Arg(1);
    // The second member was never set, which shows that options switched off are sent as false and
    // not left out.
    EXPECT_NE(
        sendt.find(R"("fordelingDaekningsbidrag":true,"fordelingKapacitetsomkostninger":false)"), std::string::npos)
        << sendt;
    EXPECT_NE(sendt.find(R"("ajourfoertDato":0,"ajourfoertInitialer":"")"), std::string::npos) << sendt;
    EXPECT_EQ(Arg(0), "5001");
    // The new object's temporary id is replaced, so the next save goes out for a stored object.
    EXPECT_EQ(tilvalg->ObjectID(), QStringLiteral("t9"));
    EXPECT_TRUE(tilvalg->fordelingSteder());

    const TObjectCall calls[] = {
        {"save", tilvalg, [&] { FFacade->gemSupplerendeOpgoerelseTilvalg(5001, tilvalg); }},
    };
    // A refused save leaves its code on the object that was being saved, as the refused read does.
    ExpectErrorsOnObjects(
        calls, [] { throw Refusal(1501131); }, 1501131);
}

TEST_F(OpgoerelseFacadeCOOpfriskTest, APeriodSentCarriesItsIdPropertyNotItsObjectId)
{
    auto periode = statecotests::Loaded<TOpfriskBerortOpgavePeriodeStateCO>(
        statecotests::FromJson<opgoerelse::TOpfriskBerortOpgavePeriodeState>(kFlytPeriode));
    // Moves the object id away from the id property, which were both free to be "p2" after
    // loading. Finding "p2" in the text sent then shows which of the two is written.
    periode->SetObjectID(QStringLiteral("andet"));
    const std::string sendt = statecotests::Saved<opgoerelse::TOpfriskBerortOpgavePeriodeState>(periode.get());
    EXPECT_NE(sendt.find(R"("id":"p2","datoFra":20230101,"datoTil":20231231)"), std::string::npos) << sendt;
    EXPECT_NE(sendt.find(R"("flytPosteringer":true)"), std::string::npos) << sendt;
}

} // namespace OpgoerelseFacadeCOOpfriskTest
