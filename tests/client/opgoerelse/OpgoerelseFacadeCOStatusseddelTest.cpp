// The statement facade's status slips against a canned transport: the system number the period
// methods send, the out lists, the slips and lines made of the answers, saving, approving and unlocking.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "client/StubTestUtil.h"
#include "client/opgoerelse/OpgoerelseTestFixture.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTime.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"

namespace OpgoerelseFacadeCOStatusseddelTest {

using namespace opgoerelsetest;
using facadetest::SaveErrorCode;

// The Ω lies outside Latin-1, so the text survives only if it is kept wide all the way. The last
// member is 7, not 0, so that its loss shows when the line is sent again.
const std::string kLinie
    = R"({"id":"l1","dataType":15,"tekst":"Køer Ω","benaevnelse":"stk.","oplysning":"180",)"
      R"("oplysning2":"2","oplysningSidsteAar":"175","oplysningSidsteAar2":"1","kv1kv2belkode":7})";

class StatusseddelTest : public TOpgoerelseTest
{
protected:
    // Makes a live slip from the JSON, by default the shared kSeddel. Tests that need another id
    // or date pass a changed copy of that text.
    TStatusseddelStateCO *Seddel(const std::string &Json = kSeddel)
    {
        return Stored<TStatusseddelStateCO, opgoerelse::TStatusseddelState>(Json);
    }
};

// One table of calls runs twice, first against good answers and then against three kinds of
// failure, so a method added to it gets both checks. The reconnect total at the end must then be
// counted anew.
TEST_F(StatusseddelTest, ThePeriodMethodsSendTheSystemNumberTheyAreGiven)
{
    // The current member is another property: the caller's number goes out all the same.
    ChooseMember();
    // The calls below capture both pointers by reference. Since no answer here holds a message,
    // they must still be null after all the rounds.
    TMultiError *fejl = nullptr, *advarsler = nullptr;
    const struct
    {
        const char *Operation;
        std::function<void(TOpgoerelseFacadeCO &)> Call;
        // The out lists stand last on the wire as empty holders, wherever the method has them
        // among its parameters.
        std::string Args;
    } calls[] = {
        {"overfoerStatusSeddel",
            [&](TOpgoerelseFacadeCO &F) { F.overfoerStatusSeddel(fejl, 20240101, 64, advarsler, 6002, 20241231); },
            R"([6002,20240101,20241231,64,{"value":null},{"value":null}])"},
        {"findesStatusSeddel", [&](TOpgoerelseFacadeCO &F) { F.findesStatusSeddel(20240101, fejl, 6002, 20241231); },
            R"([6002,20240101,20241231,{"value":null}])"},
        {"afvisStatusSeddel", [](TOpgoerelseFacadeCO &F) { F.afvisStatusSeddel(20240101, 6002, 20241231); },
            "[6002,20240101,20241231]"},
        {"annullerStatusSeddel", [](TOpgoerelseFacadeCO &F) { F.annullerStatusSeddel(20240101, 6002, 20241231); },
            "[6002,20240101,20241231]"},
    };
    for (const auto &c : calls) {
        SCOPED_TRACE(c.Operation);
        // One answer serves all four methods: it carries two empty lists and a return value, and a
        // method with fewer outputs needs only part of it.
        FExchange.Answers = {R"({"returnValue":false,"returnOutparameters":[[0,[]],[0,[]]]})"};
        c.Call(*FFacade);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
    }

    // A server refusal becomes EKOVSaveException; the transport's EReconnected passes unchanged, and a
    // lost connection reconnects; the one read among them (findesStatusSeddel) goes once more after it.
    for (const auto &c : calls) {
        SCOPED_TRACE(c.Operation);
        Fail([] { throw Afvisning(1501068); });
        EXPECT_EQ(SaveErrorCode([&] { c.Call(*FFacade); }), 1501068);
        Fail([] { throw EReconnected(QString()); });
        EXPECT_THROW(c.Call(*FFacade), EReconnected);
        Fail([] { throw EExternalException(QStringLiteral("os")); });
        EXPECT_THROW(c.Call(*FFacade), EReconnected);
    }
    // Only the EExternalException rounds count. Each of the four methods reconnects once, which
    // makes 4, and the repeated findesStatusSeddel fails and reconnects a second time, which makes
    // 5.
    EXPECT_EQ(FReconnects, 5);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(advarsler, nullptr);
}

TEST_F(StatusseddelTest, TheTransferHandsOutOnlyTheListsThatHoldMessages)
{
    // Untouched() is a marker pointer, not a list. It tells an output the facade left alone from
    // one it set to null, which a null start value could not do.
    TMultiError *fejl = Untouched(), *advarsler = Untouched();
    // Errors stand before warnings on the wire: 1501068 belongs to fejl, the other two codes to
    // advarsler.
    FExchange.Answers
        = {R"({"returnOutparameters":[)" + Beskeder({1501068}) + "," + Beskeder({1501067, 1501069}) + "]}"};
    FFacade->overfoerStatusSeddel(fejl, 20240101, 0, advarsler, 5002, 20241231);
    // These must be asserts and come before the lists are held or read, because the marker must
    // not be used as an object.
    ASSERT_NE(fejl, Untouched());
    ASSERT_NE(advarsler, Untouched());
    HeldErrors(fejl);
    HeldErrors(advarsler);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1501068);
    ASSERT_EQ(advarsler->Count(), 2);
    EXPECT_EQ(advarsler->GetError(1)->Severity(), 1);

    // Empty lists leave the caller's outputs as they were.
    TMultiError *tidligere = fejl;
    // Only advarsler is reset. fejl keeps pointing to the list of the first call, so the second
    // call shows that an old list and the marker are both left in place.
    advarsler = Untouched();
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]],[0,[]]]})"};
    FFacade->overfoerStatusSeddel(fejl, 20240101, 64, advarsler, 5002, 20241231);
    EXPECT_EQ(fejl, tidligere);
    EXPECT_EQ(advarsler, Untouched());

    // While the program closes a failure sets nothing.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    FFacade->overfoerStatusSeddel(fejl, 20240101, 0, advarsler, 5002, 20241231);
    EXPECT_EQ(fejl, tidligere);
    EXPECT_EQ(advarsler, Untouched());
}

TEST_F(StatusseddelTest, FindesStatusSeddelAnswersAndItsNoticeComeApart)
{
    // The third row matters most: a slip is found and there is a notice as well, so the return
    // value cannot be worked out from whether the list is empty.
    const struct
    {
        const char *Answer;
        bool Findes;
        bool Notice;
    } cases[] = {
        {"true", true, false},
        {"false", false, true},
        {"true", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Answer) + (c.Notice ? " with notice" : ""));
        FExchange.Answers = {std::string(R"({"returnValue":)") + c.Answer + R"(,"returnOutparameters":[)"
            + (c.Notice ? Beskeder({1501065}) : "[0,[]]") + "]}"};
        // The marker is set anew in each round, so a list from the round before cannot pass for an
        // output of this one.
        TMultiError *meddelelser = Untouched();
        EXPECT_EQ(FFacade->findesStatusSeddel(20240101, meddelelser, 5002, 20241231), c.Findes);
        if (c.Notice) {
            ASSERT_NE(meddelelser, Untouched());
            EXPECT_EQ(HeldErrors(meddelelser)->GetError(0)->Code(), 1501065);
        } else {
            EXPECT_EQ(meddelelser, Untouched());
        }
    }
    // While closing, the failed read answers false and leaves the output alone, just as if no slip
    // had been found and no notice given.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    TMultiError *meddelelser = Untouched();
    EXPECT_FALSE(FFacade->findesStatusSeddel(20240101, meddelelser, 5002, 20241231));
    EXPECT_EQ(meddelelser, Untouched());
}

TEST_F(StatusseddelTest, SlipsAndLinesAreListedWithoutReloadingLiveOnes)
{
    // The slip s2 is live with the initials KÆ before the answer offers NY for it. The last check
    // on it proves that the answer did not overwrite the live values.
    TStatusseddelStateCO *live = Seddel(stubtest::Replaced(kSeddel, R"("id":"s1")", R"("id":"s2")"));
    // Items without id are left out; the live slip keeps its values.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + kSeddel + ","
        + stubtest::Replaced(kSeddel, R"("id":"s1")", R"("id":"")") + ","
        + stubtest::Replaced(stubtest::Replaced(kSeddel, R"("id":"s1")", R"("id":"s2")"), "KÆ", "NY") + "]]]}"};
    TKOVObjectList *sedler = nullptr;
    FFacade->hentStatusSedler(sedler, 6002);
    HeldList(sedler);
    EXPECT_EQ(Args(), R"([6002,{"value":null}])");
    ASSERT_EQ(sedler->Count(), 2);
    auto *foerste = static_cast<TStatusseddelStateCO *>(sedler->Items(0));
    // s1 was not live before, so it takes every value from the answer and gives the same JSON
    // back.
    EXPECT_EQ(statecotests::Json(foerste->GetState()), kSeddel);
    EXPECT_EQ(foerste->gemtKlok()->AsInteger(), 81500);
    EXPECT_EQ(sedler->Items(1), live);
    EXPECT_EQ(live->godkentIni(), QStringLiteral("KÆ"));

    // A line keeps its wide text and drops "kv1kv2belkode"; sent again it carries 0 there.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + kLinie + "]]]}"};
    TKOVObjectList *linier = nullptr;
    FFacade->hentStatusSeddelLinier(QStringLiteral("s1"), linier);
    HeldList(linier);
    EXPECT_EQ(Operation(), "hentStatusSeddelLinier");
    EXPECT_EQ(Args(), R"(["s1",{"value":null}])");
    ASSERT_EQ(linier->Count(), 1);
    auto *linie = static_cast<TStatusseddelLinieStateCO *>(linier->Items(0));
    EXPECT_EQ(linie->tekst(), QStringLiteral("Køer Ω"));
    EXPECT_EQ(statecotests::Json(linie->GetState()),
        stubtest::Replaced(kLinie, R"("kv1kv2belkode":7)", R"("kv1kv2belkode":0)"));

    // A refusal leaves the output unset; while closing it gets an empty list.
    TKOVObjectList *ingen = reinterpret_cast<TKOVObjectList *>(this);
    Fail([] { throw Afvisning(1101001); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->hentStatusSedler(ingen, 6002); }), 1101001);
    EXPECT_EQ(ingen, reinterpret_cast<TKOVObjectList *>(this));
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // The two ways to fail differ for the caller: after a refusal the pointer is still the marker,
    // but here it is a real, empty list that has to be held.
    FFacade->hentStatusSeddelLinier(QStringLiteral("s1"), ingen);
    EXPECT_EQ(HeldList(ingen)->Count(), 0);
}

TEST_F(StatusseddelTest, TheStateIsTheLatestStepThatHappened)
{
    // In each row the state comes from the first date that is not 0, read from left to right. Row
    // two has overfort 20240115 beside godkendt 20240110 and gives Overført with the former. With
    // all dates 0 the text is empty and the date 0.
    const struct
    {
        const char *Afvist, *Overfort, *Godkendt, *Gemt, *Dannet;
        const char *Tilstand;
        int Dato;
    } cases[] = {
        {"20240120", "0", "20240110", "20240106", "20240105", "Afvist", 20240120},
        {"0", "20240115", "20240110", "20240106", "20240105", "Overført", 20240115},
        {"0", "0", "20240110", "20240106", "20240105", "Godkendt", 20240110},
        {"0", "0", "0", "0", "20240105", "Dannet", 20240105},
        {"0", "0", "0", "0", "0", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tilstand);
        // Each replacement names the value that kSeddel holds at present, so a changed date in the
        // shared slip has to be changed here too.
        std::string json = stubtest::Replaced(kSeddel, R"("afvistDato":0)", std::string(R"("afvistDato":)") + c.Afvist);
        json = stubtest::Replaced(json, R"("overfortDato":0)", std::string(R"("overfortDato":)") + c.Overfort);
        json = stubtest::Replaced(json, R"("godkendtDato":20240110)", std::string(R"("godkendtDato":)") + c.Godkendt);
        json = stubtest::Replaced(json, R"("gemtDato":20240106)", std::string(R"("gemtDato":)") + c.Gemt);
        json = stubtest::Replaced(json, R"("dannetDato":20240105)", std::string(R"("dannetDato":)") + c.Dannet);
        TStatusseddelStateCO *seddel = Seddel(json);
        // The start value -1 is no date, so the last row's 0 must have been written by Tilstand().
        int dato = -1;
        QString initialer = QStringLiteral("x");
        EXPECT_EQ(seddel->Tilstand(dato, initialer), QString::fromUtf8(c.Tilstand));
        EXPECT_EQ(dato, c.Dato);
    }
}

TEST_F(StatusseddelTest, SavingALineSendsBothAndTakesTheServersSlip)
{
    TStatusseddelStateCO *seddel = Seddel();
    auto *linie = New<TStatusseddelLinieStateCO>();
    linie->Setoplysning(QStringLiteral("181"));
    // The server's slip has the same id and differs in its save time alone, 93000 against 81500,
    // so the check on gemtKlok shows whether the answer was loaded.
    const std::string gemt = stubtest::Replaced(kSeddel, R"("gemtKlok":81500)", R"("gemtKlok":93000)");
    FExchange.Answers = {cannedexchange::Value(gemt)};
    // The caller gets back the object it passed in, refreshed from the answer, and not a second
    // object for the same slip.
    EXPECT_EQ(Held(FFacade->gemStatusSeddel(seddel, linie)), seddel);
    EXPECT_EQ(Operation(), "gemStatusSeddel");
    EXPECT_EQ(Arg(0), kSeddel);
    // The line is a new object, so the test looks for single members in the text that was sent
    // instead of comparing the whole of it.
    EXPECT_NE(Arg(1).find(R"("oplysning":"181")"), std::string::npos);
    EXPECT_NE(Arg(1).find(R"("kv1kv2belkode":0)"), std::string::npos);
    EXPECT_EQ(seddel->gemtKlok()->AsInteger(), 93000);

    // A save answered without id stored nothing: it fails and the screen keeps its slip. Approving one gives
    // null.
    FExchange.Answers = {cannedexchange::Value(R"({"id":""})"), cannedexchange::Value(R"({"id":""})")};
    EXPECT_EQ(SaveErrorCode([&] { FFacade->gemStatusSeddel(seddel, linie); }), TQ27CorbaFacade::ErrUnknownServerError);
    // The failed save both throws and leaves its error on the slip, so the code can be read in
    // either place.
    EXPECT_EQ(seddel->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_EQ(FFacade->laasStatusSeddel(seddel), nullptr);
    EXPECT_EQ(Operation(), "laasStatusSeddel");
    EXPECT_EQ(Args(), "[" + statecotests::Json(seddel->GetState()) + "]");

    TMultiError *fejl = nullptr;
    // Each row names the operation, the object that must carry the error, and the call that
    // provokes it.
    const TObjectCall calls[] = {
        {"gemStatusSeddel", seddel, [&] { FFacade->gemStatusSeddel(seddel, linie); }},
        {"laasStatusSeddel", seddel, [&] { FFacade->laasStatusSeddel(seddel); }},
        {"validerArealOgBonitet", seddel, [&] { FFacade->validerArealOgBonitet(fejl, seddel); }},
    };
    ExpectErrorsOnObjects(
        calls, [] { throw Afvisning(1716001); }, 1716001);
}

TEST_F(StatusseddelTest, ValidationHandsOutItsMessagesAsQuestions)
{
    TStatusseddelStateCO *seddel = Seddel();
    TMultiError *fejl = Untouched();
    // Two messages come back, and the Contains check below shows that they are kept as questions
    // and not as errors.
    FExchange.Answers = {R"({"returnOutparameters":[)" + Beskeder({1716010, 1716011}) + "]}"};
    FFacade->validerArealOgBonitet(fejl, seddel);
    EXPECT_EQ(Args(), "[" + kSeddel + R"(,{"value":null}])");
    ASSERT_NE(fejl, Untouched());
    ASSERT_EQ(HeldErrors(fejl)->Count(), 2);
    EXPECT_TRUE(fejl->Contains(false, true));

    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    // fejl still points to the list of the first call, which the fixture holds. An answer without
    // messages sets it to null here, whereas overfoerStatusSeddel leaves an old output in place.
    FFacade->validerArealOgBonitet(fejl, seddel);
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(StatusseddelTest, UnlockingSendsEveryRowAndKeepsTheQuestionCodesAsYesNo)
{
    // One row is marked for unlocking with 1 and the other has 0. Both are sent with their marks,
    // so the client does not filter the rows.
    auto *laast = Seddel();
    auto *umarkeret = Seddel(stubtest::Replaced(stubtest::Replaced(kSeddel, R"("id":"s1")", R"("id":"s2")"),
        R"("laasOpMarkering":"1")", R"("laasOpMarkering":"0")"));
    TKOVObjectList sedler;
    sedler.Add(laast);
    sedler.Add(umarkeret);
    // Messages come first and errors second, the same order as the method's last two parameters.
    FExchange.Answers
        = {R"({"returnOutparameters":[)" + Beskeder({1501061, 1501099}) + "," + Beskeder({1610112}) + "]}"};
    TPosteringError *meddelelser = nullptr, *fejl = nullptr;
    FFacade->ophaevLaasPaaStatusSedler(6002, &sedler, meddelelser, fejl);
    HeldErrors(meddelelser);
    HeldErrors(fejl);
    EXPECT_EQ(Operation(), "ophaevLaasPaaStatusSedler");
    EXPECT_EQ(Args(),
        "[6002,[" + statecotests::Json(laast->GetState()) + "," + statecotests::Json(umarkeret->GetState())
            + R"(],{"value":null},{"value":null}])");
    ASSERT_NE(meddelelser, nullptr);
    ASSERT_NE(fejl, nullptr);
    // Made as errors, with the undo questions as Yes/No questions.
    EXPECT_EQ(meddelelser->GetError(0)->Style(), TPosteringError::QuestionStyle);
    EXPECT_EQ(meddelelser->GetError(0)->Severity(), 0);
    EXPECT_EQ(meddelelser->GetError(1)->Style(), 0);
    EXPECT_EQ(fejl->GetError(0)->Style(), TPosteringError::QuestionStyle);

    // An empty list sends an empty array and hands out nothing.
    TKOVObjectList ingen;
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]],[0,[]]]})"};
    // Both pointers still hold the lists of the call before, so the nulls below show that this
    // method clears its outputs when there are no messages.
    FFacade->ophaevLaasPaaStatusSedler(6002, &ingen, meddelelser, fejl);
    EXPECT_EQ(Arg(1), "[]");
    EXPECT_EQ(meddelelser, nullptr);
    EXPECT_EQ(fejl, nullptr);

    // The transport's EReconnected passes unchanged, so the screen can repeat the call.
    Fail([] { throw EReconnected(QString()); });
    // The facade adds no reconnect of its own to this exception, so the counter stays at 0.
    EXPECT_THROW(FFacade->ophaevLaasPaaStatusSedler(6002, &sedler, meddelelser, fejl), EReconnected);
    EXPECT_EQ(FReconnects, 0);
}

} // namespace OpgoerelseFacadeCOStatusseddelTest
