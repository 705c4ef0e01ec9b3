// The statement facade object against a canned transport: the system number each method sends, the
// task-choice objects it makes of the answers, the server's messages as questions, and how a failure of
// the call ends.

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/StubTestUtil.h"
#include "client/opgoerelse/OpgoerelseTestValues.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseStart.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

namespace OpgoerelseFacadeCOTest {

using namespace opgoerelsetest;
using cannedexchange::Value;
using facadetest::SaveErrorCode;

// A refusal as the server would send it. The tests tell refusals apart by Code alone; the class
// name, the object id and the text are the same each time.
EInvalidStateException Refusal(int Code)
{
    return EInvalidStateException(TOpgavevalgStateCO::ServerName, QStringLiteral("o1"), QString(), Code,
        QStringLiteral("Opgaven findes ikke"), {}, generel::ErrorType(0));
}

// Questions of the statement start, each with its code.
std::string Spoergsmaal(std::initializer_list<int> Koder)
{
    // The comma goes before each item but the first, so the array is valid for any count. Without
    // codes the result is [0,[]], the same text that stands for no messages elsewhere in these
    // tests.
    std::string items;
    for (const int kode : Koder)
        items += std::string(items.empty() ? "" : ",") + R"({"cName":"c","objectID":"","propertyName":"","errorCode":)"
            + std::to_string(kode) + R"(,"errorText":"Fortsæt?","errorTexts":[],"errorOfType":{"value":0}})";
    return "[0,[" + items + "]]";
}

// A statement task; Task(Id, Omraade) another with the same members.
const std::string kOpgave
    = R"({"id":"t1","iBrug":true,"datoFra":20240101,"datoTil":20241231,"opgoerelsesomraade":"SKAT",)"
      R"("overfoertTilTs":"","overfoertTilZjAlm":"ja","overfoertTilZjProd":"","overfoertTilFoei":"",)"
      R"("tilstandOpgoerelse":"T","tilstandFaerdiggoerelse":"","udskriftNr1":11,"udskriftNr2":12,"sted":true,)"
      R"("produktionsgren":false,"omfang":true,"virksomhedsType":1,"beskatningsform":2,"erIs":true,)"
      R"("isDeltager":false,"statistik":true,"foeiStatistik":false,"prodOmfang":true,"sammenligningstal":false,)"
      R"("analyser":true,"kontrolTs":false,"kodeLandmand":true,"selskab":1,"almindelig":false,"laasOpMarkering":""})";

// Both replacements look for the exact text in kOpgave. An empty Id is allowed and gives an item
// without id, which the list test needs.
std::string Task(const std::string &Id, const std::string &Omraade)
{
    return stubtest::Replaced(stubtest::Replaced(kOpgave, R"("id":"t1")", "\"id\":\"" + Id + "\""),
        R"("opgoerelsesomraade":"SKAT")", "\"opgoerelsesomraade\":\"" + Omraade + "\"");
}

const std::string kStatus = R"({"id":"s1","fejlKontroller":1,"aabneKontroller":2,"tilstandDrift":"Låst"})";

// An answer with the task choice Json and the messages Fejl.
std::string Answer(const std::string &Json, const std::string &Fejl = "[0,[]]")
{
    // Json is put in without quotes, so it must be a complete JSON value. Fejl must already have
    // the form [0,[...]], as Spoergsmaal() makes it.
    return R"({"returnValue":)" + Json + R"(,"returnOutparameters":[)" + Fejl + "]}";
}

class OpgoerelseFacadeCOTest : public TFacadeTest<TOpgoerelseFacadeCO>
{
protected:
    // Both modules are needed: the member objects come from the main module, the tasks, choices
    // and status objects from the statement module.
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
    }

    // Makes the member of system number 5001 current.
    void ChooseMember()
    {
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        // Until this has run there is no current member. Several tests call the facade first
        // without it, to show what then happens.
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }

    TOpgavevalgStateCO *Opgave(const std::string &Json)
    {
        return Stored<TOpgavevalgStateCO, opgoerelse::TOpgavevalgState>(Json);
    }

    // The task choice as it would be sent now.
    static std::string Sent(TOpgavevalgStateCO *Opgave) { return statecotests::Json(Opgave->GetState()); }

    // Holds a result error list until the test ends.
    TMultiError *HeldErrors(TMultiError *Errors)
    {
        // Takes ownership, so a list must be handed in only once, or it would be deleted twice.
        // Null is allowed, which lets a test hold a result before it checks it.
        FErrors.emplace_back(Errors);
        return Errors;
    }

    // The list is held first, so it is freed even when an assert below fails. Such an assert ends
    // only this helper, and the calling test goes on.
    void ExpectTwoQuestions(TMultiError *Fejl)
    {
        HeldErrors(Fejl);
        ASSERT_NE(Fejl, nullptr);
        ASSERT_EQ(Fejl->Count(), 2);
        EXPECT_EQ(Fejl->GetError(0)->Code(), 1501022);
        EXPECT_EQ(Fejl->GetError(1)->Code(), 1501073);
        // Severity 1 is what makes these questions: Contains(false, true) finds them, while
        // Contains(true, false) finds no error in the same list.
        EXPECT_EQ(Fejl->GetError(0)->Severity(), 1);
        EXPECT_EQ(Fejl->GetError(1)->Severity(), 1);
        EXPECT_TRUE(Fejl->Contains(false, true));
        EXPECT_FALSE(Fejl->Contains(true, false));
    }

    // Freed together with the fixture, so a list stays valid through the whole test body, also
    // after a later call has set the test's pointer to null.
    std::vector<std::unique_ptr<TMultiError>> FErrors;
};

TEST_F(OpgoerelseFacadeCOTest, TheTaskChoiceTravelsWithAll75Members)
{
    // Every member of the client object reaches its key, the dates through their date values.
    TOpgavevalgStateCO *opgave = Opgave(kOpgaveNy);
    // Reading the JSON in and writing it out again must give the same text, so a member that is
    // lost, renamed or moved shows up here without a check of its own.
    EXPECT_EQ(Sent(opgave), kOpgaveNy);
    EXPECT_EQ(opgave->opgoerelseFradato()->AsInteger(), 20240106);
    EXPECT_EQ(opgave->momsPrincip(), 120);
    EXPECT_EQ(opgave->genOpgoerelsestype(), QChar(u'A'));

    TOpgavevalgStateCO *kopi = New<TOpgavevalgStateCO>();
    // Assign copies the values but not the identity: the copy keeps the id it was made with, so
    // the expected text differs from the original in that one place.
    kopi->Assign(opgave);
    EXPECT_EQ(Sent(kopi),
        stubtest::Replaced(kOpgaveNy, R"("id":"[NEW]opgave")", "\"id\":\"" + kopi->ObjectID().toStdString() + "\""));
}

TEST_F(OpgoerelseFacadeCOTest, HentOpgaveSendsTheCallersSystemNumberAndReloadsTheLiveObject)
{
    // The object is live under the id the server will answer with, but holds other values, so the
    // test can tell a reload from a second object with the same id.
    TOpgavevalgStateCO *live = Opgave(stubtest::Replaced(kOpgaveNy, "[NEW]opgave", "opg-ø17"));
    // An old error is planted on the object. It has to be gone after the successful read, or the
    // screen would show it for fresh data.
    live->SetErrorText(QString(), 7, QStringLiteral("gammel"));
    FExchange.Answers = {Answer(kOpgaveGemt, kToSpoergsmaal)};

    // No current member is needed: the caller's number goes out.
    TMultiError *fejl = nullptr;
    TOpgavevalgStateCO *opgave = Held(FFacade->hentOpgave(fejl, 0));
    // Even 0 goes out as it was given; the facade neither replaces nor refuses it.
    EXPECT_EQ(Args(), R"([0,{"value":null}])");
    EXPECT_EQ(opgave, live);
    EXPECT_EQ(Sent(opgave), kOpgaveGemt);
    EXPECT_EQ(opgave->Error(), nullptr);
    ExpectTwoQuestions(fejl);
}

TEST_F(OpgoerelseFacadeCOTest, HentOpgaveRefusedGivesANewObjectWithTheError)
{
    Fail([] { throw Refusal(1501001); });
    // The marker shows that the facade itself sets the output to null when it is refused; a null
    // start value would prove nothing.
    TMultiError *fejl = reinterpret_cast<TMultiError *>(this);
    TOpgavevalgStateCO *opgave = Held(FFacade->hentOpgave(fejl, 17));
    ASSERT_NE(opgave, nullptr);
    EXPECT_EQ(fejl, nullptr);
    ASSERT_NE(opgave->Error(), nullptr);
    EXPECT_EQ(opgave->Error()->Code(), 1501001);
    // A refused read still gives an object to work on. Its id has the prefix of objects the server
    // does not know yet, and its values are empty.
    EXPECT_TRUE(opgave->ObjectID().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(opgave->opgoerelseFradato()->AsInteger(), 0);
    EXPECT_FALSE(opgave->momsIBrug());

    // A lost connection reconnects; anything else reaches the caller unchanged, without a reconnect.
    bool fastlaast = false;
    // Both reads must end in the same way, so one loop puts them through the same failures.
    const std::function<void()> reads[] = {[&] { Held(FFacade->hentOpgave(fejl, 17)); },
        [&] { Held(FFacade->hentSupplerendeOpgoerelseTilvalg(17, fastlaast, fejl)); }};
    for (const auto &read : reads) {
        // The checks below expect whole counts, so the counter starts again at 0 for each read.
        FReconnects = 0;
        Fail([] { throw EReconnected(QString()); });
        EXPECT_THROW(read(), EReconnected);
        // A plain Exception is no lost connection, so it gets through as it is. The counter
        // checked below is still 0 after this and the EReconnected before it.
        Fail([] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 500")); });
        EXPECT_THROW(read(), Exception);
        EXPECT_EQ(FReconnects, 0);
        // The read goes once more on the new session, which loses its connection too.
        Fail([] { throw EExternalException(QStringLiteral("os")); });
        EXPECT_THROW(read(), EReconnected);
        EXPECT_EQ(FReconnects, 2);
    }
}

TEST_F(OpgoerelseFacadeCOTest, ErStamdataAendretHandsEachAreaToItsOwnFlag)
{
    // The screen's order is operating, liquidity, VAT, tax; the wire's VAT, tax, operating, liquidity.
    const struct
    {
        const char *Answer;
        bool Drift, Likviditet, Moms, Skat;
    } cases[] = {
        {R"({"moms":true,"skat":false,"drift":false,"likviditet":false})", false, false, true, false},
        {R"({"moms":false,"skat":true,"drift":false,"likviditet":false})", false, false, false, true},
        {R"({"moms":false,"skat":false,"drift":true,"likviditet":false})", true, false, false, false},
        {R"({"moms":false,"skat":false,"drift":false,"likviditet":true})", false, true, false, false},
        {R"({"moms":false,"skat":false,"drift":false,"likviditet":false})", false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Answer);
        FExchange.Answers = {Value(c.Answer)};
        // Each flag starts as the opposite of what is expected, so an output that the facade does
        // not write fails its check.
        bool drift = !c.Drift, likviditet = !c.Likviditet, moms = !c.Moms, skat = !c.Skat;
        // The return value is true as soon as one of the four areas has changed, and false in the
        // last row alone.
        EXPECT_EQ(
            FFacade->erStamdataAendret(drift, likviditet, moms, skat, 17), c.Drift || c.Likviditet || c.Moms || c.Skat);
        EXPECT_EQ(Args(), "[17]");
        EXPECT_EQ(drift, c.Drift);
        EXPECT_EQ(likviditet, c.Likviditet);
        EXPECT_EQ(moms, c.Moms);
        EXPECT_EQ(skat, c.Skat);
    }
}

TEST_F(OpgoerelseFacadeCOTest, ErStamdataAendretPassesFailuresOn)
{
    bool drift = false, likviditet = false, moms = false, skat = false;
    // The refusal reaches the caller as a save exception with the server's code, although the
    // method only reads.
    Fail([] { throw Refusal(1501002); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->erStamdataAendret(drift, likviditet, moms, skat, 17); }), 1501002);
    Fail([] { throw EReconnected(QString()); });
    EXPECT_THROW(FFacade->erStamdataAendret(drift, likviditet, moms, skat, 17), EReconnected);
    EXPECT_EQ(FReconnects, 0);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(FFacade->erStamdataAendret(drift, likviditet, moms, skat, 17), EReconnected);
    // Lost connection, reconnect, one repeat, lost again, reconnect: the counter goes from 0 to 2
    // in this one call.
    EXPECT_EQ(FReconnects, 2);
}

TEST_F(OpgoerelseFacadeCOTest, GemOpgaveSendsTheMembersNumberAndReKeysToTheServersId)
{
    ChooseMember();
    // The choice has a local id that starts with [NEW]. The save sends that id, and the server's
    // answer puts its own in its place on the same object.
    TOpgavevalgStateCO *opgave = Opgave(kOpgaveNy);
    FExchange.Answers = {Answer(kOpgaveGemt, kToSpoergsmaal)};
    TMultiError *fejl = nullptr;
    EXPECT_EQ(FFacade->gemOpgave(fejl, opgave), opgave);
    EXPECT_EQ(Operation(), "gemOpgave");
    // gemOpgave is not given a system number: the 5001 is that of the current member. The message
    // list goes out last as an empty holder.
    EXPECT_EQ(Args(), "[5001," + kOpgaveNy + R"(,{"value":null}])");
    EXPECT_EQ(opgave->ObjectID(), QStringLiteral("opg-ø17"));
    EXPECT_EQ(Sent(opgave), kOpgaveGemt);
    ExpectTwoQuestions(fejl);

    // The second save sends the server's id; no messages leave the output null.
    FExchange.Answers = {Answer(kOpgaveGemt)};
    FFacade->gemOpgave(fejl, opgave);
    // The choice now travels under the id it got from the first save, so the server can tell it
    // from a new one.
    EXPECT_EQ(Arg(1), kOpgaveGemt);
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(OpgoerelseFacadeCOTest, RetOpgaveChangesOnlyTheAmendedChoice)
{
    ChooseMember();
    TOpgavevalgStateCO *gammel = Opgave(kOpgaveGemt);
    TOpgavevalgStateCO *ny = New<TOpgavevalgStateCO>();
    ny->SetmomsIBrug(true);
    // The text is taken before the call, because the answer overwrites ny, and its old id and
    // values could not be read afterwards.
    const std::string nySendt = Sent(ny);
    // The answer carries an id that neither object has, so it is plain which of the two was
    // re-keyed.
    FExchange.Answers = {Answer(stubtest::Replaced(kOpgaveGemt, "opg-ø17", "opg-ø18"), kToSpoergsmaal)};
    TMultiError *fejl = nullptr;
    FFacade->retOpgave(gammel, fejl, ny);
    EXPECT_EQ(Args(), "[5001," + kOpgaveGemt + "," + nySendt + R"(,{"value":null}])");
    EXPECT_EQ(ny->ObjectID(), QStringLiteral("opg-ø18"));
    // The old choice is sent along for the server's use, but the answer is loaded into ny alone.
    EXPECT_EQ(Sent(gammel), kOpgaveGemt);
    ExpectTwoQuestions(fejl);
}

TEST_F(OpgoerelseFacadeCOTest, SavesWithoutACurrentMemberSendNothing)
{
    TOpgavevalgStateCO *opgave = Opgave(kOpgaveNy);
    TMultiError *fejl = reinterpret_cast<TMultiError *>(this);
    // Without a member the save gives back the choice it got, clears the message output and makes
    // no request. The caller sees no exception, so the local id is the sign that nothing was
    // stored.
    EXPECT_EQ(FFacade->gemOpgave(fejl, opgave), opgave);
    EXPECT_EQ(fejl, nullptr);
    // The marker is set again because the first call has cleared it, so the second method must do
    // its own clearing.
    fejl = reinterpret_cast<TMultiError *>(this);
    FFacade->retOpgave(opgave, fejl, opgave);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_EQ(opgave->ObjectID(), QStringLiteral("[NEW]opgave"));
}

TEST_F(OpgoerelseFacadeCOTest, FailedSavesLeaveTheirErrorOnTheTaskChoice)
{
    ChooseMember();
    TOpgavevalgStateCO *gammel = Opgave(kOpgaveGemt);
    TOpgavevalgStateCO *opgave = Opgave(kOpgaveNy);
    TMultiError *fejl = nullptr;
    // For retOpgave the object named is the amended choice, since the error must land on the one
    // the user is editing and not on the old one.
    const TObjectCall calls[] = {
        {"gemOpgave", opgave, [&] { FFacade->gemOpgave(fejl, opgave); }},
        {"retOpgave", opgave, [&] { FFacade->retOpgave(gammel, fejl, opgave); }},
    };
    ExpectErrorsOnObjects(
        calls, [] { throw Refusal(1501003); }, 1501003);
    // EReconnected from the transport is no refusal: error 1003, not a repeat of the call.
    Fail([] { throw EReconnected(QString()); });
    // Sending a save twice could store it twice, so it ends as an error on the screen, whereas the
    // reads let EReconnected through.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->gemOpgave(fejl, opgave); }), TQ27CorbaFacade::ErrUnknownServerError);
    // The choice keeps what it had.
    EXPECT_EQ(opgave->ObjectID(), QStringLiteral("[NEW]opgave"));
    // Neither the refusal nor the lost session has changed the old choice.
    EXPECT_EQ(Sent(gammel), kOpgaveGemt);
}

TEST_F(OpgoerelseFacadeCOTest, WhileClosingAFailedCallReturnsItsDefault)
{
    ChooseMember();
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    TOpgavevalgStateCO *opgave = Opgave(kOpgaveNy);
    TMultiError *fejl = nullptr;
    EXPECT_EQ(FFacade->gemOpgave(fejl, opgave), opgave);
    // All four start as true. The call answers false and writes none of them, so while the program
    // closes the flags say nothing and only the return value counts.
    bool drift = true, likviditet = true, moms = true, skat = true;
    EXPECT_FALSE(FFacade->erStamdataAendret(drift, likviditet, moms, skat, 17));
    EXPECT_TRUE(drift && likviditet && moms && skat);
    // A program that is closing needs no new session, so the lost connection is not followed by a
    // reconnect.
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(OpgoerelseFacadeCOTest, TaskListsKeepTheServersOrderAndReloadLiveTasks)
{
    // The task t2 is live with the area GAMMEL before any list is read, so the lists have an
    // object to find and reload.
    auto *live = Stored<TOpgoerelsesopgaveStateCO, opgoerelse::TOpgoerelsesopgaveState>(Task("t2", "GAMMEL"));
    const struct
    {
        const char *Operation;
        std::function<TKOVObjectList *(TOpgoerelseFacadeCO &)> Call;
    } lists[] = {
        {"listOpgoerelsesopgaver", [](TOpgoerelseFacadeCO &F) { return F.listOpgoerelsesopgaver(17); }},
        {"listLaasteOpgoerelsesopgaver", [](TOpgoerelseFacadeCO &F) { return F.listLaasteOpgoerelsesopgaver(17); }},
        {"listOpgoerelsesDriftopgaver", [](TOpgoerelseFacadeCO &F) { return F.listOpgoerelsesDriftopgaver(17); }},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.Operation);
        // An item without id is left out, a repeated one listed once.
        FExchange.Answers = {cannedexchange::List(
            Task("t3", "MOMS") + "," + Task("", "X") + "," + Task("t2", "DRIFT") + "," + Task("t3", "MOMS"))};
        TKOVObjectList *opgaver = HeldList(l.Call(*FFacade));
        EXPECT_EQ(Operation(), l.Operation);
        EXPECT_EQ(Args(), "[17]");
        ASSERT_EQ(opgaver->Count(), 2);
        auto *foerste = static_cast<TOpgoerelsesopgaveStateCO *>(opgaver->Items(0));
        EXPECT_EQ(foerste->ObjectID(), QStringLiteral("t3"));
        EXPECT_EQ(foerste->datoTil()->AsInteger(), 20241231);
        EXPECT_TRUE(foerste->erIS());
        EXPECT_EQ(foerste->beskatningsform(), 2);
        // Position 1 holds the object made at the start of the test, now with the server's area in
        // place of GAMMEL.
        EXPECT_EQ(opgaver->Items(1), live);
        EXPECT_EQ(live->opgoerelsesomraade(), QStringLiteral("DRIFT"));
        // The old area is put back, so the next method in the table has to do its own reload to
        // pass.
        live->Setopgoerelsesomraade(QStringLiteral("GAMMEL"));

        // No tasks gives an empty list, not null, so callers can go through the result without a
        // check.
        FExchange.Answers = {cannedexchange::List("")};
        EXPECT_EQ(HeldList(l.Call(*FFacade))->Count(), 0);
    }
    // The lists reconnect on a lost connection, and go once more on the new session.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_THROW(FFacade->listOpgoerelsesopgaver(17), EReconnected);
    // No call before this one has lost its connection, so the whole count of 2 belongs to the
    // first try and its one repeat.
    EXPECT_EQ(FReconnects, 2);
    Fail([] { throw Refusal(1501100); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->listLaasteOpgoerelsesopgaver(17); }), 1501100);
}

TEST_F(OpgoerelseFacadeCOTest, SwitchingATaskLeavesItDeletingRemovesIt)
{
    auto *opgave = Stored<TOpgoerelsesopgaveStateCO, opgoerelse::TOpgoerelsesopgaveState>(kOpgave);
    FExchange.Answers = {R"({"returnValue":null})"};
    FFacade->skiftOpgoerelsesopgave(opgave, 17);
    EXPECT_EQ(Operation(), "skiftOpgoerelsesopgave");
    // The task is told to the server by its period and area, not by its id, so these three must be
    // right on the object for the switch to reach the proper task.
    EXPECT_EQ(Args(), R"([17,20240101,20241231,"SKAT"])");
    // The switch changes nothing on the client's object, and the task can still be used as before.
    EXPECT_EQ(statecotests::Json(opgave->GetState()), kOpgave);

    // An empty period goes as 0.
    auto *tom = New<TOpgoerelsesopgaveStateCO>();
    tom->Setopgoerelsesomraade(QStringLiteral("MOMS"));
    FExchange.Answers = {R"({"returnValue":null})"};
    FFacade->skiftOpgoerelsesopgave(tom, 17);
    EXPECT_EQ(Args(), R"([17,0,0,"MOMS"])");

    const TObjectCall calls[] = {
        {"skiftOpgoerelsesopgave", opgave, [&] { FFacade->skiftOpgoerelsesopgave(opgave, 17); }},
        {"sletOpgoerelsesopgave", opgave, [&] { FFacade->sletOpgoerelsesopgave(opgave, 17); }},
    };
    ExpectErrorsOnObjects(
        calls, [] { throw Refusal(1501101); }, 1501101);
    // The failed deletion above must not have removed the task from the client; it goes only when
    // the server has accepted.
    TKOVForretningsKlasse *fundet
        = TaskBroker()->FindObject(QStringLiteral("t1"), TOpgoerelsesopgaveStateCO::StaticClass(), false);
    EXPECT_EQ(fundet, opgave);
    // The look-up took a reference of its own.
    TKOVForretningsKlasse::Free(fundet);

    // A deleted task is found no more; the test's own reference still holds it until the test ends.
    FExchange.Failure = nullptr;
    FExchange.Answers = {R"({"returnValue":null})"};
    FFacade->sletOpgoerelsesopgave(opgave, 17);
    EXPECT_EQ(Operation(), "sletOpgoerelsesopgave");
    EXPECT_EQ(Args(), R"([17,20240101,20241231,"SKAT"])");
    EXPECT_EQ(TaskBroker()->FindObject(QStringLiteral("t1"), TOpgoerelsesopgaveStateCO::StaticClass(), false), nullptr);
}

TEST_F(OpgoerelseFacadeCOTest, StatusForStamdataIsThatOfTheMemberPassed)
{
    // The period is set in this test because its fixture, unlike the one for the status reads,
    // sets none.
    FSystem->SetopgaveValgFradato(20240101);
    FSystem->SetopgaveValgTildato(20241231);
    // Without a member nothing is sent.
    EXPECT_EQ(FFacade->hentStatusoplysningerForStamdata(nullptr), nullptr);
    EXPECT_TRUE(FExchange.Requests.empty());

    ChooseMember();
    FExchange.Answers = {Value(kStatus)};
    TStatusoplysningerStateCO *status = Held(FFacade->hentStatusoplysningerForStamdata(FSystem->aktueltMedlem()));
    EXPECT_EQ(Operation(), "hentStatusoplysningerForStamdata");
    EXPECT_EQ(Args(), "[5001,20240101,20241231]");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->tilstandDrift(), QStringLiteral("Låst"));
    EXPECT_EQ(status->aabneKontroller(), 2);

    // The member's number goes out, not only the current member's.
    const auto anden
        = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(R"({"id":"m2","systemNummer":6002})");
    // This member is not current, while 5001 still is, so 6002 in the request shows which of the
    // two the method reads.
    auto *medlem = Held(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(anden->id(), anden));
    FExchange.Answers = {Value(R"({"id":""})")};
    EXPECT_EQ(FFacade->hentStatusoplysningerForStamdata(medlem), nullptr);
    EXPECT_EQ(Args(), "[6002,20240101,20241231]");

    // The refusal keeps its code on the way to the caller, and EReconnected passes through, so a
    // screen can read again on the new session.
    Fail([] { throw Refusal(1701010); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->hentStatusoplysningerForStamdata(medlem); }), 1701010);
    Fail([] { throw EReconnected(QString()); });
    EXPECT_THROW(FFacade->hentStatusoplysningerForStamdata(medlem), EReconnected);
}

TEST_F(OpgoerelseFacadeCOTest, StartOpgorelseChoosesItsOperation)
{
    TMultiError *fejl = reinterpret_cast<TMultiError *>(this);
    // Without a member the start gives an empty text and a null list. That looks the same as a
    // refused start with nothing to ask, so the caller has to know whether a member is chosen.
    EXPECT_TRUE(FFacade->startOpgorelse(false, fejl, 0).isEmpty());
    EXPECT_EQ(fejl, nullptr);
    EXPECT_TRUE(FExchange.Requests.empty());

    ChooseMember();
    // An empty return value together with questions means that the start waits for answers; the
    // caller asks them and calls again with the level they add up to.
    FExchange.Answers = {R"({"returnValue":"","returnOutparameters":[)" + Spoergsmaal({1701003, 1701004}) + "]}"};
    EXPECT_TRUE(FFacade->startOpgorelse(false, fejl, 0).isEmpty());
    EXPECT_EQ(Operation(), "startOpgorelse");
    EXPECT_EQ(Args(), R"([5001,{"value":null},0])");
    HeldErrors(fejl);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 2);
    EXPECT_TRUE(fejl->Contains(false, true));

    FExchange.Answers = {R"({"returnValue":"FI","returnOutparameters":[[0,[]]]})"};
    // Level 5 is 4 for question 1701003 plus 1 for 1701004, the two asked above. The start now
    // goes through and names the picture to show.
    EXPECT_EQ(FFacade->startOpgorelse(false, fejl, 5), QStringLiteral("FI"));
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Args(), R"([5001,{"value":null},5])");

    // With the status deleted the level is not sent and nothing is asked.
    FExchange.Answers = {R"({"returnValue":"M0"})"};
    // This operation has no message output on the wire, so the 5 is left out and fejl can only be
    // null.
    EXPECT_EQ(FFacade->startOpgorelse(true, fejl, 5), QStringLiteral("M0"));
    EXPECT_EQ(Operation(), "startOpgorelseMSletStatus");
    EXPECT_EQ(Args(), "[5001,true]");
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(OpgoerelseFacadeCOTest, FailedStartsRaiseTheirErrorWithoutAnObject)
{
    TMultiError *fejl = nullptr;
    // startSupplerendeOpgorelse raises an error when there is no member, whereas startOpgorelse
    // quietly gives an empty text.
    EXPECT_THROW(FFacade->startSupplerendeOpgorelse(), EKOVFrameworkError);
    EXPECT_TRUE(FExchange.Requests.empty());

    ChooseMember();
    FExchange.Answers = {R"({"returnValue":"SU"})"};
    EXPECT_EQ(FFacade->startSupplerendeOpgorelse(), QStringLiteral("SU"));
    EXPECT_EQ(Args(), "[5001]");

    // A start lets no EReconnected out. A session replaced by the transport ends as the unknown
    // server error, and a connection lost in the call has a code of its own.
    const struct
    {
        std::function<void()> Raise;
        int Code;
    } failures[] = {
        {[] { throw Refusal(1701020); }, 1701020},
        {[] { throw EReconnected(QString()); }, TQ27CorbaFacade::ErrUnknownServerError},
        {[] { throw EExternalException(QStringLiteral("os")); }, TQ27CorbaFacade::ErrConnectionLost},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.Code);
        Fail(f.Raise);
        EXPECT_EQ(SaveErrorCode([&] { FFacade->startOpgorelse(false, fejl, 0); }), f.Code);
        // Both operations behind startOpgorelse must end alike, so the table runs with the flag
        // false and true.
        EXPECT_EQ(SaveErrorCode([&] { FFacade->startOpgorelse(true, fejl, 0); }), f.Code);
        EXPECT_EQ(SaveErrorCode([&] { FFacade->startSupplerendeOpgorelse(); }), f.Code);
        EXPECT_EQ(fejl, nullptr);
    }
}

TEST_F(OpgoerelseFacadeCOTest, TheStartLoopTurnsTheAcceptedQuestionsIntoTheNextLevel)
{
    ChooseMember();
    // The first answer asks three questions and the second lets the start through, so the loop has
    // to make exactly two calls.
    FExchange.Answers
        = {R"({"returnValue":"","returnOutparameters":[)" + Spoergsmaal({1701003, 1701004, 1701006}) + "]}",
            R"({"returnValue":"FI","returnOutparameters":[[0,[]]]})"};
    QList<int> spurgt;
    EXPECT_EQ(StartOpgoerelse([&](const TKOVError &E) {
        spurgt.append(E.Code());
        return true;
    }),
        QStringLiteral("FI"));
    EXPECT_EQ(spurgt, QList<int>({1701003, 1701004, 1701006}));
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(Member(0, "args"), R"([5001,{"value":null},0])");
    // All three were accepted: 4 for 1701003, 1 for 1701004 and 2 for 1701006 give level 7. The
    // first call went out with 0.
    EXPECT_EQ(Member(1, "args"), R"([5001,{"value":null},7])");

    // One No ends the start after that question.
    FExchange.Requests.clear();
    FExchange.Answers = {R"({"returnValue":"","returnOutparameters":[)" + Spoergsmaal({1701003, 1701004}) + "]}"};
    spurgt.clear();
    // The second question is never put and no second call is made: the start gives an empty text
    // as soon as one answer is No.
    EXPECT_TRUE(StartOpgoerelse([&](const TKOVError &E) {
        spurgt.append(E.Code());
        return false;
    }).isEmpty());
    EXPECT_EQ(spurgt, QList<int>({1701003}));
    EXPECT_EQ(FExchange.Requests.size(), 1u);
}

TEST_F(OpgoerelseFacadeCOTest, NaesteAsksLikeTheStart)
{
    TMultiError *fejl = reinterpret_cast<TMultiError *>(this);
    // Without a member the method clears the marker and sends nothing, the same as startOpgorelse.
    EXPECT_TRUE(FFacade->naeste(fejl, 0).isEmpty());
    EXPECT_EQ(fejl, nullptr);
    EXPECT_TRUE(FExchange.Requests.empty());

    ChooseMember();
    FExchange.Answers = {R"({"returnValue":"","returnOutparameters":[)" + Spoergsmaal({1701006, 1701004}) + "]}",
        R"({"returnValue":"M1","returnOutparameters":[[0,[]]]})"};
    // Both questions are accepted, so the second request carries 2 for 1701006 plus 1 for 1701004,
    // which is 3. Their order in the answer makes no difference to the sum.
    EXPECT_EQ(NaesteBillede([](const TKOVError &) { return true; }), QStringLiteral("M1"));
    EXPECT_EQ(Operation(), "naeste");
    EXPECT_EQ(Member(0, "args"), R"([5001,{"value":null},0])");
    EXPECT_EQ(Member(1, "args"), R"([5001,{"value":null},3])");

    Fail([] { throw Refusal(1701002); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->naeste(fejl, 0); }), 1701002);
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(OpgoerelseFacadeCOTest, PictureContentListsGoToTheirOwnOutputs)
{
    using TKald = std::function<void(TOpgoerelseFacadeCO &, TMultiError *&, int, TMultiError *&, TMultiError *&)>;
    // The two operations have the same outputs and the same wire form, so the table keeps them to
    // one set of checks and only the name sent may differ.
    const struct
    {
        const char *Operation;
        TKald Call;
    } operations[] = {
        {"sletBilledindhold",
            [](TOpgoerelseFacadeCO &F, TMultiError *&Fejl, int Niveau, TMultiError *&Meddelelser,
                TMultiError *&Advarsler) {
                F.sletBilledindhold(QStringLiteral("FI"), Fejl, Niveau, Meddelelser, Advarsler, 17);
            }},
        {"fortrydBeregning",
            [](TOpgoerelseFacadeCO &F, TMultiError *&Fejl, int Niveau, TMultiError *&Meddelelser,
                TMultiError *&Advarsler) {
                F.fortrydBeregning(QStringLiteral("FI"), Fejl, Niveau, Meddelelser, Advarsler, 17);
            }},
    };
    for (const auto &o : operations) {
        SCOPED_TRACE(o.Operation);
        // Errors, warnings and information stand in this order on the wire; the method takes the
        // information before the warnings.
        FExchange.Answers = {R"({"returnOutparameters":[)" + Spoergsmaal({1705001}) + ","
            + Spoergsmaal({1705002, 1705003}) + "," + Spoergsmaal({1705004}) + "]}"};
        TMultiError *fejl = nullptr, *meddelelser = nullptr, *advarsler = nullptr;
        o.Call(*FFacade, fejl, 64, meddelelser, advarsler);
        EXPECT_EQ(Operation(), o.Operation);
        // The number and the level go before the text on the wire, although the methods take the
        // text first and the number last.
        EXPECT_EQ(Args(), R"([17,64,"FI",{"value":null},{"value":null},{"value":null}])");
        ASSERT_NE(HeldErrors(fejl), nullptr);
        ASSERT_NE(HeldErrors(advarsler), nullptr);
        ASSERT_NE(HeldErrors(meddelelser), nullptr);
        EXPECT_EQ(fejl->GetError(0)->Code(), 1705001);
        EXPECT_EQ(advarsler->Count(), 2);
        EXPECT_EQ(meddelelser->GetError(0)->Code(), 1705004);

        // Lists without messages leave their outputs as they were.
        FExchange.Answers = {R"({"returnOutparameters":[[0,[]],[0,[]],[0,[]]]})"};
        // The three pointers still hold the lists of the call before. They are owned by the
        // fixture, so they can be read again here.
        o.Call(*FFacade, fejl, 0, meddelelser, advarsler);
        EXPECT_EQ(advarsler->Count(), 2);

        Fail([] { throw EReconnected(QString()); });
        EXPECT_EQ(SaveErrorCode([&] { o.Call(*FFacade, fejl, 0, meddelelser, advarsler); }),
            TQ27CorbaFacade::ErrUnknownServerError);
        // The failure would otherwise still be in force for the next operation in the table, and
        // its first call would not reach the answer.
        FExchange.Failure = nullptr;
    }
}

TEST_F(OpgoerelseFacadeCOTest, CalculationConfirmationPassesFailuresOn)
{
    // The answers are used in order, the true for the question and the null for the method that
    // returns nothing.
    FExchange.Answers = {R"({"returnValue":true})", R"({"returnValue":null})"};
    EXPECT_TRUE(FFacade->skalBrugerBekraefteBeregning(17, QStringLiteral("FI")));
    EXPECT_EQ(Args(), R"([17,"FI"])");
    FFacade->setBrugerBekraeftBeregningPassiv(17, QStringLiteral("FI"));
    EXPECT_EQ(Operation(), "setBrugerBekraeftBeregningPassiv");
    EXPECT_EQ(Args(), R"([17,"FI"])");

    // One Fail() covers both calls, since it lasts until another one replaces it. Both let
    // EReconnected pass unchanged.
    Fail([] { throw EReconnected(QString()); });
    EXPECT_THROW(FFacade->skalBrugerBekraefteBeregning(17, QStringLiteral("FI")), EReconnected);
    EXPECT_THROW(FFacade->setBrugerBekraeftBeregningPassiv(17, QStringLiteral("FI")), EReconnected);
    Fail([] { throw Refusal(1705010); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->setBrugerBekraeftBeregningPassiv(17, QStringLiteral("FI")); }), 1705010);

    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // While closing, the failed question answers false, so no confirmation is asked for, and there
    // is no reconnect.
    EXPECT_FALSE(FFacade->skalBrugerBekraefteBeregning(17, QStringLiteral("FI")));
    EXPECT_EQ(FReconnects, 0);
}

TEST(OpgoerelseStart, TheLevelOfTheAcceptedQuestions)
{
    // Accepted questions add up: 1701006 and 1701003 give 2 + 4 = 6. With 1701003 before 1501022
    // the 4 is replaced by 1, but with 1501022 first the result is 1 + 2 = 3, so the order of the
    // messages counts.
    const struct
    {
        QList<int> Koder;
        int Niveau;
    } cases[] = {
        {{1701003}, 4},
        {{1701004}, 1},
        {{1701006}, 2},
        {{1701006, 1701003}, 6},
        // Another question sets the level to 1; the known ones after it add to that.
        {{1701003, 1501022}, 1},
        {{1501022, 1701006}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Niveau);
        TMultiError spoergsmaal;
        for (const int kode : c.Koder)
            spoergsmaal.AddError(TKOVError::CreateCode(QString(), kode, QString()));
        // The callback says Yes to everything, so the result depends on the codes and their order
        // alone.
        EXPECT_EQ(BekraeftNiveau(spoergsmaal, [](const TKOVError &) { return true; }), c.Niveau);
    }
}

TEST_F(OpgoerelseFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilItClearsItsFacades)
{
    TOpgoerelseFacadeCO *first = FSystem->opgoerelseFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->opgoerelseFacade(), first);
    FSystem->ClearFacades();
    // The first facade is not used again after ClearFacades(), and its pointer is not compared,
    // since a new object may get the same address. The test asks only that a facade can be had
    // once more.
    EXPECT_NE(FSystem->opgoerelseFacade(), nullptr);
}

TEST(OpgoerelseRegistration, FindsTheTaskChoiceByItsServerName)
{
    // Registered twice on purpose: other tests in the same program may have done it already, and
    // the look-ups below must still find the classes.
    RegisterOpgoerelseClasses();
    RegisterOpgoerelseClasses();
    // The name is the one the server gives its state, and it leads to the client class that is
    // made for such a value.
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.opgoerelse.server.OpgavevalgState")),
        TOpgavevalgStateCO::StaticClass());
    EXPECT_EQ(GetClass(TOpgavevalgStateCO::StaticClass()->ClassName()), TOpgavevalgStateCO::StaticClass());
    EXPECT_EQ(
        TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.opgoerelse.server.StatusoplysningerState")),
        TStatusoplysningerStateCO::StaticClass());
    // The facade object is found by its class name only; it has no server value.
    EXPECT_EQ(GetClass(TOpgoerelseFacadeCO::StaticClass()->ClassName()), TOpgoerelseFacadeCO::StaticClass());
}

} // namespace OpgoerelseFacadeCOTest
