// The combined save-and-recalculate call against a canned transport: the steps each caller asks for,
// the blank posting that stands in for missing ones, when the cached answer is usable, the readers
// that answer from it, and what questions, save errors and failures leave on the postings and in the
// cache.

#include <functional>
#include <stdexcept>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/StubTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/BilledTilstandStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeSammentaelStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace BundledCallsControllerTest {

using namespace opgoerelsebilledertest;
using facadetest::SaveErrorCode;
using stubtest::Replaced;

// Status 14 is the one that makes a cached answer usable; the test of complete answers below shows
// 13 and 0 being refused.
const std::string kOk = R"({"value":14})";

// Builds the reply of the combined call. Without an InOut text both postings are the stock
// posting, which suits tests that don't look at what comes back on them.
std::string Answer(const std::string &Out, const std::string &InOut = std::string())
{
    const std::string inOut = InOut.empty()
        ? R"({"id":"io-svar","postering":)" + kPostering + R"(,"modPostering":)" + kPostering + "}"
        : InOut;
    // The order matters: the in-out value comes first and the out value second, following the
    // order of the call's arguments.
    return R"({"returnOutparameters":[)" + inOut + "," + Out + "]}";
}

// An out value of status 14 whose list Liste holds the message of code Kode; the other lists empty.
std::string OutWith(const std::string &Liste, int Kode)
{
    // OutState brings one message, 1703001, in one of its lists. It is removed first so that all
    // lists are empty; otherwise the second replacement could miss its "[]", and an extra message
    // would disturb the counts in the tests.
    std::string out = Replaced(OutState("u1", kOk), "[" + InvalidState(1703001) + "]", "[]");
    return Replaced(out, "\"" + Liste + "\":[]", "\"" + Liste + "\":[" + InvalidState(Kode) + "]");
}

// The facade runs against canned replies in FExchange, which also records each request. Tests set
// a reply, run the combined call through Execute or directly, and then look at the request sent,
// the cache in FSystem, the postings and the questions handed back.
class BundledCallsControllerTest : public TFacadeTest<TOpgoerelseBillederFacadeCO>
{
protected:
    // Replies carry postings and status objects besides the module's own values, so the classes of
    // those modules have to be registered too before a reply can be turned into client objects.
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterPosteringerClasses();
    }

    // The call takes its property, district and chart of accounts from the current member, so one
    // must be chosen before a test runs. The number 5001 comes back in the checks on the request.
    void PrepareSystem() override { ChooseMember(5001, "m1"); }

    // Makes a member with the given number current. District 4 and chart 1 are fixed, and the
    // request checks rely on them. Choosing another member also empties the cache, so this has to
    // come before Execute when a test needs the cached answer.
    void ChooseMember(int SystemNummer, const std::string &Id)
    {
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(R"({"id":")" + Id
            + R"(","systemNummer":)" + std::to_string(SystemNummer) + R"(,"kredsNummer":4,"kontoplanNummer":1})");
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }

    // A picture load's call, or Caller's with the postings given, answered with Svar.
    void Execute(const std::string &Svar, const QString &Caller = TBundledCallsController::IndlaesData,
        TPosteringStateCO *ModPostering = nullptr, TPosteringStateCO *Postering = nullptr)
    {
        // Replaces any replies left over, so each Execute is answered by Svar alone.
        FExchange.Answers = {Svar};
        // Starts as null and stays null when the answer holds no questions. Tests use that to tell
        // the two outcomes apart.
        TMultiError *questions = nullptr;
        TBundledCallsController::ExecuteBundledCalls(
            Caller, -1, 0, 31, ModPostering, Postering, QStringLiteral("FI"), true, false, true, questions);
        // The fixture takes ownership of the questions, and those of an earlier Execute are
        // deleted here. A test must not keep a pointer to them across two calls.
        FQuestions.reset(questions);
    }

    // Null when the cache is empty. A non-null result does not mean the answer is usable: an
    // incomplete answer is kept as well.
    TBundledCallsObject *Cached() const { return FSystem->CacheController()->BundledCallsObject(); }

    // The posting Id as the server stored it.
    TPosteringStateCO *StoredPostering(const std::string &Id)
    {
        // Only the id is exchanged in the stock posting. The object then counts as stored, unlike
        // one from New, and that difference decides what the tests expect of its id.
        return Stored<TPosteringStateCO, posteringer::TPosteringState>(
            Replaced(kPostering, R"("id":"pø1")", "\"id\":\"" + Id + "\""));
    }

    boost::json::value SentArg(std::size_t Position) const
    {
        // Looks at the latest request. Position 0 is the in value, 1 the in-out holder and 2 the
        // out holder.
        return boost::json::parse(FExchange.Requests.back()).at("args").at(Position);
    }

    // Questions from the latest Execute, or null if there were none.
    std::unique_ptr<TMultiError> FQuestions;
};

// Without a cached answer the usable check must return false rather than fail on the missing
// object.
TEST_F(BundledCallsControllerTest, BeforeAnyCallTheCacheIsNotUsableAndHoldsNothing)
{
    EXPECT_FALSE(TBundledCallsController::IsBundledCallsUsable());
    EXPECT_EQ(Cached(), nullptr);
}

TEST_F(BundledCallsControllerTest, OnlyACompleteAnswerMakesTheCacheUsable)
{
    // The usable case comes last on purpose: the discard after the loop then starts from a usable
    // cache, so its effect can be seen.
    const struct
    {
        const char *Stat;
        bool Usable;
    } cases[] = {{R"({"value":13})", false}, {R"({"value":0})", false}, {R"({"value":14})", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Stat);
        Execute(Answer(OutState("u1", c.Stat)));
        // The answer is put in the cache whatever its status. The status decides on use, not on
        // storage.
        ASSERT_NE(Cached(), nullptr);
        EXPECT_EQ(TBundledCallsController::IsBundledCallsUsable(), c.Usable);
    }
    TBundledCallsController::DiscardBundledCalls();
    EXPECT_EQ(Cached(), nullptr);
    EXPECT_FALSE(TBundledCallsController::IsBundledCallsUsable());
}

// The caller's name selects four of the steps. A picture load switches all four off, the status
// dialog's OK skips just the save, and a name that is not recognised gets all of them.
TEST_F(BundledCallsControllerTest, TheCallerChoosesTheSteps)
{
    // The last row is spelt in lower case. If names were compared without regard to case it could
    // be taken for a picture load and lose its save; here it is treated as unknown and gets the
    // full set.
    const struct
    {
        QString Caller;
        bool Save, Berort, BeregnBillede, Kontroller;
    } cases[] = {
        {TBundledCallsController::IndlaesData, false, false, false, false},
        {TBundledCallsController::StatusEfterposteringerOK, false, true, true, true},
        {QStringLiteral("TfrmStatusEfterPosteringLilleDialog.gemPosteringer"), true, true, true, true},
        // Names are compared exactly.
        {QStringLiteral("tfrmopgorelsebillede.indlaesdatakovexecute"), true, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Caller.toStdString());
        Execute(Answer(OutState("u1", kOk)), c.Caller);
        EXPECT_EQ(Operation(), "DoBundledCalls");
        const boost::json::object in = SentArg(0).as_object();
        EXPECT_EQ(in.at("udfoerSavePostering").as_bool(), c.Save);
        EXPECT_EQ(in.at("udfoerErBilledeBerort").as_bool(), c.Berort);
        EXPECT_EQ(in.at("udfoerBeregnBillede").as_bool(), c.BeregnBillede);
        EXPECT_EQ(in.at("udfoerUdforKontroller").as_bool(), c.Kontroller);
        // This step and the two below are on in each of the four cases, also for the picture load
        // that skips the others.
        EXPECT_TRUE(in.at("udfoerBeregnOpgoerelse").as_bool());
        EXPECT_TRUE(in.at("udfoerHentKontrolUdfald").as_bool());
        EXPECT_TRUE(in.at("udfoerHentStatusOplysninger").as_bool());
    }
    // The property, district, chart of accounts and the caller's values.
    std::string in = boost::json::serialize(SentArg(0));
    in = in.substr(in.find("\"sysNummer\""), in.find(",\"udfoerSavePostering\"") - in.find("\"sysNummer\""));
    // Execute passes -1, 0 and 31 for the three function values and true, false, true for the
    // three flags. A mix-up between neighbouring arguments would show here, except between the
    // first and third flag, which are equal.
    EXPECT_EQ(in,
        R"("sysNummer":5001,"aktuelKredsnr":4,"aktuelKontoplan":1,"billedUndertype":"FI","funkSavePostering":-1,)"
        R"("funkBeregnBillede":0,"funkBeregnOpgoerelse":31,"visAlle":true,"primaerSupplerendeStedOgPgrenKunNul":false,)"
        R"("sekundaerSupplerendeStedOgPgrenKunNul":true)");
}

TEST_F(BundledCallsControllerTest, WithoutPostingsOneBlankPostingStandsInForBoth)
{
    Execute(Answer(OutState("u1", kOk)));
    // The in-out argument travels in a holder, so the postings sit one level down, under "value".
    const boost::json::object inOut = SentArg(1).at("value").as_object();
    const boost::json::object &postering = inOut.at("postering").as_object();
    // The comparison includes the id, so this is the same posting sent twice and not two blank
    // ones that look alike.
    EXPECT_EQ(postering, inOut.at("modPostering").as_object());
    // Guards the number of members sent for a posting. It has to follow when a member is added to
    // or removed from the posting's value.
    EXPECT_EQ(postering.size(), 34u);
    // The posting defaults, with the server's "none" for the empty codes.
    EXPECT_EQ(postering.at("debetKredit").as_string(), "D");
    EXPECT_EQ(postering.at("kodeGodkend").as_string(), "K");
    EXPECT_EQ(postering.at("kodeMoms").as_int64(), -1);
    EXPECT_EQ(postering.at("kodeSted").as_int64(), -1);
    EXPECT_EQ(postering.at("systemNummer").as_int64(), 5001);
    // The out parameter is sent as a holder with null, as there is nothing to hand over before the
    // call.
    EXPECT_EQ(boost::json::serialize(SentArg(2)), R"({"value":null})");
    // The blank posting is released when the call ends.
    const QString id = QString::fromUtf8(postering.at("id").as_string().c_str());
    // The id is a client-made one, which shows that the posting was created for this call. Looking
    // it up afterwards must find nothing, or each call without postings would leave an object
    // behind.
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(id));
    EXPECT_EQ(TKOVCorbaObject::Find(TPosteringStateCO::StaticClass(), id), nullptr);
}

TEST_F(BundledCallsControllerTest, ReadersAnswerFromTheUsableCacheThenCallTheServerOnceItIsGone)
{
    TOpgoerelseFacadeCO *facade = FSystem->opgoerelseFacade();
    // This caller is not a picture load, so the step behind erBilledeBeroertTidlBeregnet is run
    // and its result may be read from the cache.
    const QString alleTrin = QStringLiteral("TfrmOpgorelseBillede.gemKOVExecute");
    // The cached flag is turned to false while the server's later reply is true, so the two
    // sources can't be confused.
    Execute(Answer(Replaced(OutState("u1", kOk), R"("erBilledeBeroertTidlBeregnet":true)",
                R"("erBilledeBeroertTidlBeregnet":false)")),
        alleTrin);
    // Remembered so that the check after the two reads can prove that neither of them sent a
    // request.
    const std::size_t sent = FExchange.Requests.size();

    TStatusoplysningerStateCO *status
        = Held(facade->hentStatusoplysninger(FSystem->aktueltMedlem(), QStringLiteral("FI")));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->tilstandSkat(), QStringLiteral("Låst"));
    EXPECT_FALSE(facade->erBilledeBeroertTidlBeregnet(QStringLiteral("FI"), 5001));
    EXPECT_EQ(FExchange.Requests.size(), sent);

    TBundledCallsController::DiscardBundledCalls();
    // Two replies in the order of the two reads that follow: first the status object, then the
    // flag.
    FExchange.Answers = {cannedexchange::Value(R"({"id":"st2","tilstandSkat":"Åben"})"), R"({"returnValue":true})"};
    status = Held(facade->hentStatusoplysninger(FSystem->aktueltMedlem(), QStringLiteral("XY")));
    EXPECT_EQ(Operation(), "hentStatusoplysninger");
    EXPECT_EQ(Args(), R"([5001,"XY"])");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->tilstandSkat(), QStringLiteral("Åben"));
    EXPECT_TRUE(facade->erBilledeBeroertTidlBeregnet(QStringLiteral("M0"), 17));
    // The facade takes the picture code first and the number second, but the server gets them the
    // other way round.
    EXPECT_EQ(Args(), R"([17,"M0"])");
}

// Whether the cache may answer depends on three things together: the property, the picture code
// and whether the cached call ran the step that produced the value. A mismatch in one of them is
// enough to send the read to the server.
TEST_F(BundledCallsControllerTest, TheCacheAnswersOnlyReadsOfItsPropertyPictureAndSteps)
{
    TOpgoerelseFacadeCO *facade = FSystem->opgoerelseFacade();
    // Each row after the first breaks one condition and keeps the other two, so a failing row
    // points to the check concerned.
    const struct
    {
        const char *Navn;
        QString Caller;
        const char *BilledKode;
        int SystemNummer;
        bool FraCache;
    } cases[] = {
        {"same picture", QStringLiteral("TfrmOpgorelseBillede.gemKOVExecute"), "FI", 5001, true},
        {"another picture", QStringLiteral("TfrmOpgorelseBillede.gemKOVExecute"), "XY", 5001, false},
        {"another property", QStringLiteral("TfrmOpgorelseBillede.gemKOVExecute"), "FI", 17, false},
        {"picture load without the step", TBundledCallsController::IndlaesData, "FI", 5001, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Fills the cache anew for each row, so a row does not depend on what the one before it
        // did.
        Execute(Answer(OutState("u1", kOk)), c.Caller);
        const std::size_t sent = FExchange.Requests.size();
        FExchange.Answers = {R"({"returnValue":false})"};
        // The cached flag is true and the server's reply false, so the result itself tells where
        // it came from.
        EXPECT_EQ(facade->erBilledeBeroertTidlBeregnet(QString::fromLatin1(c.BilledKode), c.SystemNummer), c.FraCache);
        EXPECT_EQ(FExchange.Requests.size(), sent + (c.FraCache ? 0 : 1));
    }
    // The picture load does fetch the status information, so here it is the picture code XY
    // against the cached FI that sends the read to the server.
    Execute(Answer(OutState("u1", kOk)));
    FExchange.Answers = {cannedexchange::Value(R"({"id":"st2","tilstandSkat":"Åben"})")};
    TStatusoplysningerStateCO *status
        = Held(facade->hentStatusoplysninger(FSystem->aktueltMedlem(), QStringLiteral("XY")));
    EXPECT_EQ(Operation(), "hentStatusoplysninger");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->tilstandSkat(), QStringLiteral("Åben"));
}

TEST_F(BundledCallsControllerTest, AnIncompleteAnswerIsNotReadAndAFailedReaderEmptiesTheCache)
{
    TOpgoerelseFacadeCO *facade = FSystem->opgoerelseFacade();
    // Property, picture code and status 13 are given, and 13 alone is enough to keep the cached
    // answer from being used.
    Execute(Answer(OutState("u1", R"({"value":13})")));
    FExchange.Answers = {R"({"returnValue":false})"};
    EXPECT_FALSE(facade->erBilledeBeroertTidlBeregnet(QStringLiteral("FI"), 5001));
    EXPECT_EQ(Operation(), "erBilledeBeroertTidlBeregnet");
    // A read that passes the cache by and succeeds leaves the cached answer where it was.
    ASSERT_NE(Cached(), nullptr);

    // From here the exchange throws instead of answering. The failure of a plain read is enough to
    // empty the cache, though the combined call itself had succeeded.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(SaveErrorCode([&] { facade->erBilledeBeroertTidlBeregnet(QStringLiteral("FI"), 5001); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_EQ(Cached(), nullptr);
}

TEST_F(BundledCallsControllerTest, QuestionsComeBackAndThePostingsKeepTheirIds)
{
    // One new and one stored posting, to show that neither takes over an id from the answer while
    // there are questions left.
    TPosteringStateCO *postering = New<TPosteringStateCO>();
    TPosteringStateCO *modPostering = StoredPostering("p-mod");
    const QString nyId = postering->ObjectID();
    // An old error on the posting, which must be gone after the call although the save was not
    // completed.
    postering->SetErrorText(QString(), 1, QStringLiteral("gammel"));
    // The server's ids differ from each other and from the client's, so an id taken over by
    // mistake or put on the wrong posting would show.
    const std::string inOut = R"({"id":"io-svar","postering":)" + Replaced(kPostering, "pø1", "gemt1")
        + R"(,"modPostering":)" + Replaced(kPostering, "pø1", "gemt2") + "}";

    // "gem" is no name with steps of its own, so the full set runs, the save included.
    Execute(Answer(OutWith("spoergsmaal", 1703010), inOut), QStringLiteral("gem"), modPostering, postering);
    ASSERT_NE(FQuestions, nullptr);
    ASSERT_EQ(FQuestions->Count(), 1);
    EXPECT_EQ(FQuestions->GetError(0)->Code(), 1703010);
    // Questions carry severity 1, whereas the save errors in the counter-posting's test carry 0.
    EXPECT_EQ(FQuestions->GetError(0)->Severity(), 1);
    EXPECT_EQ(postering->ObjectID(), nyId);
    // The new posting still counts as unsaved, so a later save treats it as new once the questions
    // are answered.
    EXPECT_FALSE(postering->Stored());
    EXPECT_EQ(modPostering->ObjectID(), QStringLiteral("p-mod"));
    EXPECT_TRUE(modPostering->Stored());
    EXPECT_EQ(postering->Error(), nullptr);
    EXPECT_EQ(modPostering->Error(), nullptr);
    // The cache keeps the answer until the caller discards it.
    EXPECT_TRUE(TBundledCallsController::IsBundledCallsUsable());
}

TEST_F(BundledCallsControllerTest, ASaveWithoutErrorsGivesThePostingsTheServersIds)
{
    TPosteringStateCO *postering = New<TPosteringStateCO>();
    TPosteringStateCO *modPostering = New<TPosteringStateCO>();
    const std::string inOut = R"({"id":"io-svar","postering":)" + Replaced(kPostering, "pø1", "gemt1")
        + R"(,"modPostering":)" + Replaced(kPostering, "pø1", "gemt2") + "}";
    // The message goes into a list that holds neither questions nor errors, so it must not stop
    // the postings from taking their ids.
    Execute(Answer(OutWith("meddelelserModpost", 1703020), inOut), QStringLiteral("gem"), modPostering, postering);
    EXPECT_EQ(FQuestions, nullptr);
    EXPECT_EQ(postering->ObjectID(), QStringLiteral("gemt1"));
    EXPECT_EQ(modPostering->ObjectID(), QStringLiteral("gemt2"));
    EXPECT_TRUE(postering->Stored());
    EXPECT_EQ(postering->kontoGrundkonto(), 1010);
    // The saved copy has to hold the server's values after the call, since it is what the posting
    // is known to be on the server.
    ASSERT_NE(postering->SavedCopy(), nullptr);
    EXPECT_EQ(postering->SavedCopy()->belob(), 1000.5);
    EXPECT_TRUE(TBundledCallsController::IsBundledCallsUsable());
}

// The errors belong to the counter-posting alone, so the exception and the error list must point
// to that object and not to the main posting.
TEST_F(BundledCallsControllerTest, SaveErrorsOfTheCounterPostingRaiseAndEmptyTheCache)
{
    TPosteringStateCO *postering = StoredPostering("p1");
    TPosteringStateCO *modPostering = New<TPosteringStateCO>();
    const QString nyId = modPostering->ObjectID();
    const std::string inOut = R"({"id":"io-svar","postering":)" + Replaced(kPostering, "pø1", "p1")
        + R"(,"modPostering":)" + Replaced(kPostering, "pø1", "gemt2") + "}";
    // The call is made directly instead of through Execute, because the test needs the exception
    // and the questions pointer as they are at that moment.
    FExchange.Answers = {Answer(OutWith("fejlModpost", 1703030), inOut)};
    TMultiError *questions = nullptr;
    try {
        TBundledCallsController::ExecuteBundledCalls(QStringLiteral("gem"), 0, 0, 31, modPostering, postering,
            QStringLiteral("FI"), false, false, false, questions);
        ADD_FAILURE() << "no EKOVSaveException";
    } catch (const EKOVSaveException &e) {
        // The exception names the failing object, which lets a caller show the errors at the right
        // posting.
        EXPECT_EQ(e.Object(), modPostering);
    }
    // Errors end the call before questions are handed out, so there is nothing for the caller to
    // release.
    EXPECT_EQ(questions, nullptr);
    // The counter-posting carries the server's errors, as errors, not questions.
    const auto *fejl = dynamic_cast<const TMultiError *>(modPostering->Error());
    ASSERT_NE(fejl, nullptr);
    ASSERT_EQ(fejl->Count(), 1);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1703030);
    EXPECT_EQ(fejl->GetError(0)->Severity(), 0);
    EXPECT_EQ(postering->ObjectID(), QStringLiteral("p1"));
    // The answer offered the id gemt2, but after a failed save the counter-posting keeps its
    // client-made id and can be saved again as new.
    EXPECT_EQ(modPostering->ObjectID(), nyId);
    EXPECT_FALSE(modPostering->Stored());
    EXPECT_EQ(Cached(), nullptr);
}

TEST_F(BundledCallsControllerTest, AFailedCallEmptiesTheCacheAndLeavesItsErrorOnThePosting)
{
    // The first two rows fail in the transport, so their reply text is never read. In the third
    // the reply arrives, but its out value has an empty id and can't be turned into an object;
    // this is reported with the same code as an unknown server error.
    const struct
    {
        const char *Name;
        std::function<void()> Raise;
        std::string Svar;
        int Code;
    } cases[] = {
        {"lost connection", [] { throw EExternalException(QStringLiteral("os")); }, "",
            TQ27CorbaFacade::ErrConnectionLost},
        {"other failure", [] { throw std::runtime_error("x"); }, "", TQ27CorbaFacade::ErrUnknownServerError},
        {"out value without id", nullptr, Answer(Replaced(OutState("u1", kOk), R"("id":"u1")", R"("id":"")")),
            TQ27CorbaFacade::ErrUnknownServerError},
    };
    // One posting is used for all rows, so it also shows that a failed call leaves it fit for the
    // next.
    TPosteringStateCO *postering = StoredPostering("p1");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Fail(c.Raise);
        FExchange.Answers = {c.Svar};
        TMultiError *questions = nullptr;
        EXPECT_EQ(SaveErrorCode([&] {
            TBundledCallsController::ExecuteBundledCalls(QStringLiteral("gem"), 0, 0, 31, nullptr, postering,
                QStringLiteral("FI"), false, false, false, questions);
        }),
            c.Code);
        EXPECT_EQ(Cached(), nullptr);
        // Id and stored state are those from before the call, whichever way it failed.
        EXPECT_EQ(postering->ObjectID(), QStringLiteral("p1"));
        EXPECT_TRUE(postering->Stored());
    }
}

// The cached answer belongs to one property and one session. Both ways of leaving them are tried,
// each from a cache first shown to be usable.
TEST_F(BundledCallsControllerTest, AnotherPropertyOrTheEndOfTheSessionEmptiesTheCache)
{
    Execute(Answer(OutState("u1", kOk)));
    ASSERT_TRUE(TBundledCallsController::IsBundledCallsUsable());
    ChooseMember(6002, "m2");
    EXPECT_EQ(Cached(), nullptr);

    // The change of member emptied the cache, so it has to be filled again before the disconnect
    // can be tested.
    Execute(Answer(OutState("u1", kOk)));
    ASSERT_TRUE(TBundledCallsController::IsBundledCallsUsable());
    FSystem->Disconnect(false);
    EXPECT_EQ(Cached(), nullptr);
}

// Runs without the fixture and therefore registers the classes itself. A server name missing from
// the registration would mean that values of that type in a reply find no client class.
TEST(OpgoerelsebillederRegistration, TheServerNamesFindTheirClientClasses)
{
    RegisterOpgoerelseClasses();
    RegisterOpgoerelsebillederClasses();
    RegisterPosteringerClasses();
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.opgoerelsebilleder.server.BundledCallsInState", TBundledCallsInStateCO::StaticClass()},
        {"dk.kov.q27.opgoerelsebilleder.server.BundledCallsInOutState", TBundledCallsInOutStateCO::StaticClass()},
        {"dk.kov.q27.opgoerelsebilleder.server.BundledCallsOutState", TBundledCallsOutStateCO::StaticClass()},
        {"dk.kov.q27.posteringer.server.PosteringState", TPosteringStateCO::StaticClass()},
        {"dk.kov.q27.opgoerelse.server.StatusBilledeState", TStatusBilledeStateCO::StaticClass()},
        {"dk.kov.q27.opgoerelse.server.StatusBilledeTilstandState", TStatusBilledeTilstandStateCO::StaticClass()},
        {"dk.kov.q27.opgoerelse.server.StatusBilledeSammentaelState", TStatusBilledeSammentaelStateCO::StaticClass()},
        {"dk.kov.q27.opgoerelse.server.BilledTilstandState", TBilledTilstandStateCO::StaticClass()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class) << c.ServerName;
}

} // namespace BundledCallsControllerTest
