// The cash-book facade object against a canned transport: the save of a posting with the server's errors
// and questions on it, the re-read and delete of a posting, the posting lists, and the three ways a save
// could lose or free a posting: a failure while the program closes, an answer without id, and a reconnect
// that drops the facade while the save thread is inside a call.

#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

namespace KasseregistreringFacadeCOTest {

using namespace kassetest;
using facadetest::SaveErrorCode;
using TPosting = TEksternposteringStateCO;

// Three distinct codes, so a test can tell from the code alone which message list an entry came
// from and in what order two lists were joined.
constexpr int kFejl = 1601001;
constexpr int kAndenFejl = 1601002;
constexpr int kSpoergsmaal = 1610112;

// A save answer: the stored posting and the three message lists.
std::string SaveAnswer(const std::string &Posting, const std::string &Fejl = "[0,[]]",
    const std::string &Meddelelser = "[0,[]]", const std::string &YderligereFejl = "[0,[]]")
{
    // The out parameters are positional: errors first, then messages, then further errors. The
    // default [0,[]] is an empty list, so a call with the posting alone describes a save without
    // remarks. Swapping two of them would turn questions into errors in the tests below.
    return R"({"returnValue":)" + Posting + R"(,"returnOutparameters":[)" + Fejl + "," + Meddelelser + ","
        + YderligereFejl + "]}";
}

// A delete has no returnValue, and it has two lists where a save has three: errors and further
// errors, without a list of messages between them.
std::string DeleteAnswer(const std::string &Fejl, const std::string &YderligereFejl = "[0,[]]")
{
    return R"({"returnOutparameters":[)" + Fejl + "," + YderligereFejl + "]}";
}

// The refusal as an exception from the transport, in contrast to errors listed inside an answer.
// It is handed to Fail, which makes the calls that follow run into it until Fail is called again
// with something else.
void Refuse()
{
    throw EInvalidStateException(TPosting::ServerName, QStringLiteral("p1"), QStringLiteral("belob"), kFejl,
        QStringLiteral("Ugyldigt beløb"), {}, generel::ErrorType(0));
}

class KasseregistreringFacadeCOTest : public TKasseregistreringTest
{
protected:
    // A new posting as the user typed it: 5 January 2024, account 1010 05, 100 kr., payment type 3.
    TPosting *NewPosting()
    {
        auto *posting = New<TPosting>();
        posting->posteringsDato()->SetAsInteger(20240105);
        // The account number is one integer with the specification in its last two digits: 101005
        // / 100 gives the main account 1010 and 101005 % 100 gives 5. The save test finds these
        // two as separate fields in the request.
        TQ27KontoNr konto;
        konto.SetAsInteger(101005);
        posting->Setkontonummer(&konto);
        posting->Setbelob(100);
        posting->SetkodeBetalingsart(3);
        return posting;
    }

    // The codes of an error list, or the code of a single error.
    static QList<int> Codes(const TKOVError *Error)
    {
        // The cast also yields null for a null Error, so the line after it has to tell a single
        // error from none at all. A null gives an empty list, and a multi error gives its codes in
        // list order, which is what lets the tests check the order of merging.
        const auto *list = dynamic_cast<const TMultiError *>(Error);
        if (!list)
            return Error ? QList<int>{Error->Code()} : QList<int>();
        QList<int> codes;
        for (int i = 0; i < list->Count(); ++i)
            codes.append(list->GetError(i)->Code());
        return codes;
    }

    // The codes of the error a raised EKOVSaveException carries, or of its object's; empty when the call
    // raised nothing.
    static QList<int> RaisedCodes(const std::function<void()> &Call)
    {
        // The error carried by the exception goes before the one on its object. The list is also
        // empty when the exception has neither, so an empty result does not by itself prove that
        // the call returned normally. An exception of another type passes through and fails the
        // test.
        try {
            Call();
        } catch (const EKOVSaveException &e) {
            return Codes(e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr));
        }
        return {};
    }
};

TEST_F(KasseregistreringFacadeCOTest, SaveSendsThePostingUnderTheSessionsDistrictAndChartAndReloadsIt)
{
    // District 4 and chart 1 are set on the session and not passed to savePostering. They come
    // back as the 4 and the 1 in the request's arguments below, which shows that the facade
    // fetches them itself.
    FSystem->SetAktuelKredsnr(4);
    FSystem->SetaktuelKontoplan(1);
    TPosting *posting = NewPosting();
    // The answer differs from what was typed in id, date (6 January, not 5) and amount (125, not
    // 100), so the values checked after the save can come from nowhere but the answer.
    FExchange.Answers.push_back(SaveAnswer(PostingJson(QStringLiteral("p9"), [](TPostingValue &V) {
        V.setPosteringsDato(20240106);
        V.setBelob(125);
    })));

    FFacade->savePostering(posting, true);

    EXPECT_EQ(Operation(), "savePostering");
    const auto sent = boost::json::parse(Arg(0));
    EXPECT_EQ(sent.at("kontoGrundkonto").as_int64(), 1010);
    EXPECT_EQ(sent.at("kontoSpecifikation").as_int64(), 5);
    EXPECT_EQ(sent.at("bilagPostering").as_int64(), 0);
    // The first argument is the posting as an object. Cutting after its closing brace and comma
    // leaves the plain arguments: district, chart and the flag given to savePostering. This works
    // as long as the posting's JSON has no inner object followed by a comma.
    EXPECT_EQ(LeadingArgs(4).substr(LeadingArgs(4).find("},") + 2), "4,1,true]");
    EXPECT_EQ(posting->ObjectID(), QStringLiteral("p9"));
    EXPECT_EQ(posting->belob(), 125);
    // The remembered values follow the answer too. They are the stored state that later calls go
    // by: the re-read, for example, looks the posting up under the old date and not under the one
    // in the edit field.
    EXPECT_EQ(posting->gemtBelob, 125);
    EXPECT_EQ(posting->gammelPosteringsDato()->AsInteger(), 20240106);
    EXPECT_EQ(posting->gemtBetalingsart, 3);
    EXPECT_EQ(posting->Error(), nullptr);

    FExchange.Answers.push_back(SaveAnswer(PostingJson(QStringLiteral("p9"))));
    // This variant takes no flag and sends false as the fourth argument, where the call above sent
    // the true it was given.
    FFacade->savePosteringUdenKontoSkift(posting);
    EXPECT_EQ(Arg(3), "false");
}

TEST_F(KasseregistreringFacadeCOTest, ServerErrorsKeepANewPostingNewWithTheErrorsBeforeTheNewQuestions)
{
    // The same two errors are put first in the error list and then in the list of further errors.
    // Both cases must end alike, so either list is enough to make the save fail.
    const struct
    {
        const char *Navn;
        std::string Fejl;
        std::string YderligereFejl;
    } cases[] = {
        {"errors", Beskeder({kFejl, kAndenFejl}), "[0,[]]"},
        {"further errors", "[0,[]]", Beskeder({kFejl, kAndenFejl})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TPosting *posting = NewPosting();
        const QString id = posting->ObjectID();
        // The messages repeat kAndenFejl, which is already among the errors. The merged list is
        // expected to have three entries and not four: the errors come first, and of the messages
        // just the one not seen before, kSpoergsmaal, is added.
        FExchange.Answers.push_back(
            SaveAnswer(PostingJson(QStringLiteral("p9"), [](TPostingValue &V) { V.setBelob(250); }), c.Fejl,
                Beskeder({kAndenFejl, kSpoergsmaal}), c.YderligereFejl));

        EXPECT_EQ(RaisedCodes([&] { FFacade->savePostering(posting, false); }),
            (QList<int>{kFejl, kAndenFejl, kSpoergsmaal}));

        // With errors in the answer the posting keeps its temporary id and stays unstored although
        // the answer names p9, so the next save is again the save of a new posting. The other
        // values are still taken over, as the amount 250 shows.
        EXPECT_EQ(posting->ObjectID(), id);
        EXPECT_FALSE(posting->Stored());
        EXPECT_EQ(posting->belob(), 250);
        auto *fejl = dynamic_cast<TPosteringError *>(posting->Error());
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(Codes(fejl), (QList<int>{kFejl, kAndenFejl, kSpoergsmaal}));
        // Severity tells the two kinds apart after the merge: 0 for an entry from the error lists,
        // 1 for a question. Index 2 is the question, since the two errors stand before it.
        EXPECT_EQ(fejl->GetError(0)->Severity(), 0);
        EXPECT_EQ(fejl->GetError(2)->Severity(), 1);
    }
}

// A question does not undo the save: the posting takes the id p9 and its remembered amount, and
// the question is left on it as its error. A caller that looks just for an exception would miss it
// and has to read Error() after the call.
TEST_F(KasseregistreringFacadeCOTest, QuestionsAloneAreSetOnTheSavedPostingWithoutRaising)
{
    TPosting *posting = NewPosting();
    FExchange.Answers.push_back(SaveAnswer(PostingJson(QStringLiteral("p9"), [](TPostingValue &V) { V.setBelob(100); }),
        "[0,[]]", Beskeder({kSpoergsmaal})));

    FFacade->savePostering(posting, false);

    EXPECT_EQ(posting->ObjectID(), QStringLiteral("p9"));
    auto *spoergsmaal = dynamic_cast<TPosteringError *>(posting->Error());
    ASSERT_NE(spoergsmaal, nullptr);
    EXPECT_EQ(Codes(spoergsmaal), QList<int>{kSpoergsmaal});
    EXPECT_EQ(spoergsmaal->GetError(0)->Severity(), 1);
    EXPECT_EQ(spoergsmaal->GetError(0)->Style(), TPosteringError::QuestionStyle);
    EXPECT_EQ(posting->gemtBelob, posting->belob());
}

TEST_F(KasseregistreringFacadeCOTest, AFailedSaveLeavesItsReasonOnThePostingAlsoWhileTheProgramCloses)
{
    // Each failure is tried with the program running and closing. Saves differ here from the sum
    // and list calls further down, which give a default result while closing: a failed save must
    // still raise, or the user's posting would be lost without a word.
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "running");
        FSystem->SetvedAtAfslutte(closing);
        TPosting *posting = NewPosting();
        // The posting is new in each round, so an error left from the round before cannot make the
        // check pass. Its id must still be a new one afterwards, since nothing was stored.
        const TObjectCall calls[] = {{"savePostering", posting, [&] { FFacade->savePostering(posting, false); }}};
        ExpectErrorsOnObjects(calls, Refuse, kFejl);
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(posting));

        // The server's own errors raise as well.
        Fail(nullptr);
        // With the failure cleared the transport takes answers from the queue again. The error now
        // arrives inside a regular answer, which is another path through the facade, and it must
        // raise on that path too.
        FExchange.Answers.push_back(SaveAnswer(PostingJson(QStringLiteral("p9")), Beskeder({kAndenFejl})));
        EXPECT_EQ(RaisedCodes([&] { FFacade->savePostering(posting, false); }), QList<int>{kAndenFejl});
    }
}

TEST_F(KasseregistreringFacadeCOTest, AnAnswerWithoutIdIsAnErrorAndNeverFreesThePosting)
{
    TPosting *posting = StoredPosting();
    // A null QString gives the answer an empty id. Loading such a state into the posting would
    // take its identity away, so the call must end in an error while the posting keeps p1 and
    // stays stored.
    FExchange.Answers.push_back(SaveAnswer(PostingJson(QString())));
    EXPECT_EQ(SaveErrorCode([&] { FFacade->savePostering(posting, false); }), TQ27CorbaFacade::ErrUnknownServerError);
    // Fatal, because the checks after it read the posting and would touch a freed object if the
    // save had let it go.
    ASSERT_TRUE(posting->IsLive());
    EXPECT_FALSE(posting->IsDeleting());
    EXPECT_EQ(posting->ObjectID(), QStringLiteral("p1"));
    EXPECT_TRUE(posting->Stored());

    // A missing return value is treated like a missing id: the same error code and a posting that
    // lives on. The three lists are empty, so the error cannot come from them.
    FExchange.Answers.push_back(R"({"returnValue":null,"returnOutparameters":[[0,[]],[0,[]],[0,[]]]})");
    EXPECT_EQ(SaveErrorCode([&] { FFacade->savePostering(posting, false); }), TQ27CorbaFacade::ErrUnknownServerError);
    ASSERT_TRUE(posting->IsLive());

    // The re-read goes through the posting list of the chosen member, so a member is chosen before
    // it is called. The listed posting without an id must not replace or free the one the caller
    // holds.
    ChooseMember();
    FExchange.Answers.push_back(cannedexchange::List(PostingJson(QString())));
    EXPECT_ANY_THROW(FFacade->genlaesPostering(posting));
    ASSERT_TRUE(posting->IsLive());
    EXPECT_EQ(posting->ObjectID(), QStringLiteral("p1"));
}

TEST_F(KasseregistreringFacadeCOTest, AReReadFindsThePostingUnderItsOldDateAndClearsItsError)
{
    ChooseMember();
    TPosting *posting = StoredPosting();
    // The date is edited but not saved. The server still has the posting under 5 January, so the
    // request below must carry 20240105; a lookup under 20240201 would search in the wrong place
    // in the cash book.
    posting->posteringsDato()->SetAsInteger(20240201);
    // An error from an earlier attempt, set so that the null check at the end shows that a
    // successful re-read removes it.
    posting->SetErrorText(QString(), kFejl, QString());
    FExchange.Answers.push_back(
        cannedexchange::List(PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setBelob(300); })));

    FFacade->genlaesPostering(posting);

    EXPECT_EQ(Operation(), "listPosteringer");
    const auto param = boost::json::parse(Arg(0));
    EXPECT_EQ(param.at("systemNummer").as_int64(), 5001);
    EXPECT_EQ(param.at("sidstePosteringsDato").as_int64(), 20240105);
    // Date and serial number together give the posting's place in the cash book. With one posting
    // asked for, the given one included and the direction forward, the list starts at that place
    // and its first entry is the posting itself.
    EXPECT_EQ(param.at("sidsteLoebenummer").as_int64(), 7);
    EXPECT_EQ(param.at("antalPosteringer").as_int64(), 1);
    EXPECT_TRUE(param.at("inkluderAngivnePostering").as_bool());
    EXPECT_TRUE(param.at("fremad").as_bool());
    EXPECT_FALSE(param.at("sidenSidsteAfstemning").as_bool());
    EXPECT_EQ(posting->belob(), 300);
    EXPECT_EQ(posting->Error(), nullptr);
}

TEST_F(KasseregistreringFacadeCOTest, DeleteSendsThePostingAndKeepsItWhenTheServerRefuses)
{
    // A posting of type L is not deleted: the call returns without a request, without an exception
    // and without marking the posting, so a caller cannot learn from an exception that nothing
    // happened.
    TPosting *lukket = StoredPosting([](TPostingValue &V) { V.setPosteringsType(QChar(u'L')); });
    FFacade->deletePostering(lukket);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_FALSE(lukket->IsDeleting());

    // The refusal is placed in each of the two lists in turn. Either one must raise, leave the
    // posting undeleted and put the error on it, so that the screen still has a posting to show it
    // on.
    for (const auto &answer : {DeleteAnswer(Beskeder({kFejl})), DeleteAnswer("[0,[]]", Beskeder({kFejl}))}) {
        TPosting *posting = StoredPosting();
        FExchange.Answers.push_back(answer);
        EXPECT_EQ(RaisedCodes([&] { FFacade->deletePostering(posting); }), QList<int>{kFejl});
        EXPECT_FALSE(posting->IsDeleting());
        EXPECT_NE(dynamic_cast<TPosteringError *>(posting->Error()), nullptr);
    }

    TPosting *posting = StoredPosting();
    // Empty lists mean that the server has deleted the posting, and not until then is the object
    // marked as going away.
    FExchange.Answers.push_back(DeleteAnswer("[0,[]]"));
    FFacade->deletePostering(posting);
    EXPECT_EQ(Operation(), "deletePostering");
    EXPECT_TRUE(posting->IsDeleting());
}

TEST_F(KasseregistreringFacadeCOTest, ListedPostingsTakeTheirDateAndPaymentTypeAsStoredWithTheServersMessages)
{
    // This posting is held under the id p1 before the list is fetched. The list must hand back
    // this same object with fresh values and not a second one, or a screen holding it would show
    // old data.
    TPosting *live = StoredPosting();
    // The listed p1 has another date and payment type than the live one. Both must also reach the
    // remembered fields, since a posting fresh from the server has by definition no unsaved change
    // in them.
    FExchange.Answers.push_back(R"({"returnValue":[0,[)"
        + PostingJson(QStringLiteral("p1"),
            [](TPostingValue &V) {
                V.setPosteringsDato(20240301);
                V.setKodeBetalingsart(6);
            })
        + "," + PostingJson(QStringLiteral("p2")) + R"(]],"returnOutparameters":[)" + Beskeder({kFejl}) + ","
        + Beskeder({kSpoergsmaal}) + "]}");
    TPosteringError *errors = nullptr;
    TPosteringError *messages = nullptr;
    auto *param = New<TListEksternposteringSoegeParamStateCO>();
    param->SetsystemNummer(5001);
    TKOVObjectList *list = HeldList(FFacade->listPosteringerFejlOgMedd(param, errors, messages));
    EXPECT_EQ(boost::json::parse(Arg(0)).at("systemNummer").as_int64(), 5001);
    // The two message lists belong to the caller, so they are taken into owners here, before the
    // first fatal check could leave the test early. The list of postings is released through
    // HeldList.
    std::unique_ptr<TPosteringError> heldErrors(errors);
    std::unique_ptr<TPosteringError> heldMessages(messages);

    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items(0), live);
    EXPECT_EQ(live->gammelPosteringsDato()->AsInteger(), 20240301);
    EXPECT_EQ(live->gemtBetalingsart, 6);
    EXPECT_EQ(Codes(errors), QList<int>{kFejl});
    // The first out parameter becomes errors with severity 0 and the second becomes messages with
    // severity 1. Nothing is raised for the errors here, unlike in a save: the caller gets both
    // lists and the postings.
    EXPECT_EQ(errors->GetError(0)->Severity(), 0);
    EXPECT_EQ(Codes(messages), QList<int>{kSpoergsmaal});
    EXPECT_EQ(messages->GetError(0)->Severity(), 1);
}

TEST_F(KasseregistreringFacadeCOTest, TheSumsAndVATCallsSendTheirArgumentsAndFallBackToTheirDefaults)
{
    TPosting *posting = NewPosting();
    FExchange.Answers.push_back(cannedexchange::Value("25.5"));
    EXPECT_EQ(FFacade->beregnPostLinieMoms(posting, true), 25.5);
    EXPECT_EQ(Operation(), "beregnPostLinieMoms");
    EXPECT_EQ(boost::json::parse(Arg(0)).at("kontoGrundkonto").as_int64(), 1010);
    EXPECT_EQ(Arg(1), "true");

    // The answer is a whole object, from which the facade returns udgiftMedMoms. The amount 100
    // goes out as udgiftUdenMoms inside the third argument, after the two plain ones.
    FExchange.Answers.push_back(cannedexchange::Value(R"({"id":1,"udgiftMedMoms":125.5})"));
    EXPECT_EQ(FFacade->beregnMomsForFastMomsSats(5001, 20240105, 100), 125.5);
    EXPECT_EQ(boost::json::parse(Arg(2)).at("udgiftUdenMoms").to_number<double>(), 100);

    TKOVDate dato;
    dato.SetAsInteger(20240105);
    // The state is an in-out string. It starts with a text the server does not send, so the L
    // below must come from the answer.
    QString tilstand = QStringLiteral("uændret");
    FExchange.Answers.push_back(cannedexchange::Value(R"("L")"));
    FFacade->hentPosteringsTilstand(QChar(u'E'), &dato, 5001, tilstand);
    EXPECT_EQ(LeadingArgs(3), R"([5001,"E",20240105])");
    EXPECT_EQ(tilstand, QStringLiteral("L"));

    // While the program closes a failed call gives the default result.
    FSystem->SetvedAtAfslutte(true);
    // The failure now lasts for the calls that follow. The sums give 0, while the state keeps its
    // earlier L: the default for a reference argument is to leave it alone.
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_EQ(FFacade->beregnSumAfBilag(5001, 12, 20240105), 0);
    EXPECT_EQ(FFacade->beregnPostLinieMoms(posting, false), 0);
    FFacade->hentPosteringsTilstand(QChar(u'E'), &dato, 5001, tilstand);
    EXPECT_EQ(tilstand, QStringLiteral("L"));
}

// A reconnect on the GUI thread drops the facade while the save thread is inside a call: the call
// finishes on the facade it holds, and the facade is freed on the GUI thread afterwards.
TEST_F(KasseregistreringFacadeCOTest, AReconnectNeverFreesTheFacadeUnderACallOnTheSaveThread)
{
    // The system object hands out shared ownership of one facade, as the second call shows. That
    // is what allows a thread to keep it in use after the system has let go of it.
    std::shared_ptr<TKasseregistreringFacadeCO> facade = FSystem->kasseregistreringFacade();
    EXPECT_EQ(FSystem->kasseregistreringFacade(), facade);
    FExchange.Answers.push_back(cannedexchange::Value("123.5"));
    std::promise<void> cleared;
    // The thread owns a reference of its own through held. It gives it up by hand before
    // returning, so the release has taken place when get() delivers the sum, and not at some later
    // point when the lambda is destroyed.
    auto saveThread = std::async(std::launch::async, [held = facade, wait = cleared.get_future()]() mutable {
        wait.wait();
        const double sum = held->beregnSumAfBilag(5001, 12, 20240105);
        held.reset();
        return sum;
    });
    // The test's own reference has to go as well; otherwise it would keep the facade alive and the
    // thread's reference would not be the last.
    facade.reset();

    FSystem->ClearFacades();
    // The promise fixes the order: the call on the thread starts after the facades have been
    // cleared, so it runs on a facade held by the thread alone. get() then waits for the thread,
    // and the recorded request is read after it was written.
    cleared.set_value();
    EXPECT_EQ(saveThread.get(), 123.5);
    EXPECT_EQ(Operation(), "beregnSumAfBilag");

    // The old facade's release waits for the GUI thread's loop; the system object makes a new one.
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(FSystem->kasseregistreringFacade(), nullptr);
}

// A list answer: the postings and the message lists of the out parameters.
std::string ListAnswer(const std::string &Postings, std::initializer_list<std::string> Lists)
{
    // A comma is put before each part but the first. The parts need not be message lists: the
    // filter search passes a sums object as its first. An empty Postings gives an empty list as
    // return value.
    std::string outs;
    for (const std::string &list : Lists)
        outs += (outs.empty() ? "" : ",") + list;
    return R"({"returnValue":[0,[)" + Postings + R"(]],"returnOutparameters":[)" + outs + "]}";
}

TEST_F(KasseregistreringFacadeCOTest, ThePeriodListsSendThePeriodAndHandOutBothMessageListsAsQuestions)
{
    TKOVDate fra;
    fra.SetAsInteger(20240101);
    TKOVDate til;
    til.SetAsInteger(20241231);
    using TCall = std::function<TKOVObjectList *(TPosteringError *&, TMultiError *&)>;
    // listFakturaPosteringer hands out a TPosteringError for Questions2 as well.
    const auto faktura = [&](bool Accepted) {
        // Accepted is copied because the returned function outlives the call that made it. The
        // dates are captured by reference and live to the end of the test.
        return [&, Accepted](TPosteringError *&Q1, TMultiError *&Q2) {
            // The cast down holds because Q2 is either null or the list an earlier call of this
            // same function handed out, which is a TPosteringError. The copy is needed since a
            // TMultiError pointer cannot bind to the reference parameter, and it is written back
            // after the call.
            auto *q2 = static_cast<TPosteringError *>(Q2);
            TKOVObjectList *list = FFacade->listFakturaPosteringer(Q1, &fra, Accepted, 1, 4, q2, 5001, &til);
            Q2 = q2;
            return list;
        };
    };
    // The facade's argument order is not the one sent: the system number comes after the message
    // lists in the call but before the dates in the request. Both out parameters end the request
    // as holders with a null value.
    const std::string periode = "[1,4,5001,20240101,20241231,";
    const std::string outs = R"({"value":null},{"value":null}])";
    const struct
    {
        const char *Operation;
        std::string Args;
        TCall Call;
    } cases[] = {
        {"listFejlramtePosteringer", periode + outs,
            [&](TPosteringError *&Q1, TMultiError *&Q2) {
                return FFacade->listFejlramtePosteringer(Q1, &fra, 1, 4, Q2, 5001, &til);
            }},
        {"listAdvarselsramtePosteringer", periode + outs,
            [&](TPosteringError *&Q1, TMultiError *&Q2) {
                return FFacade->listAdvarselsramtePosteringer(Q1, &fra, 1, 4, Q2, 5001, &til);
            }},
        {"listFakturaPosteringer", periode + "false," + outs, faktura(false)},
        {"listFakturaPosteringer", periode + "true," + outs, faktura(true)},
    };
    for (const auto &c : cases) {
        // Two cases share an operation name and differ in the true or false among their arguments,
        // so the arguments are what identifies a case in a failure message.
        SCOPED_TRACE(c.Args);
        TPosting *live = StoredPosting();
        FExchange.Answers.push_back(
            ListAnswer(PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setBelob(300); }) + ","
                    + PostingJson(QStringLiteral("p2")),
                {Beskeder({kFejl}), Beskeder({kAndenFejl})}));
        TPosteringError *q1 = nullptr;
        TMultiError *q2 = nullptr;
        TKOVObjectList *list = HeldList(c.Call(q1, q2));
        const std::unique_ptr<TPosteringError> held1(q1);
        const std::unique_ptr<TMultiError> held2(q2);

        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->Items(0), live);
        EXPECT_EQ(live->belob(), 300);
        // Out 0 goes to Questions2, out 1 to Questions1.
        EXPECT_EQ(Codes(q2), QList<int>{kFejl});
        EXPECT_EQ(Codes(q1), QList<int>{kAndenFejl});
        // The second list is declared as the base type, yet the object behind it is a
        // TPosteringError. The cast in the invoice adapter above relies on this.
        ASSERT_NE(dynamic_cast<TPosteringError *>(q2), nullptr);
        EXPECT_EQ(q1->GetError(0)->Severity(), 1);
        EXPECT_EQ(q2->GetError(0)->Severity(), 1);

        // Empty lists leave what the caller holds.
        FExchange.Answers.push_back(ListAnswer(std::string(), {"[0,[]]", "[0,[]]"}));
        // The second call gets the pointers from the first. They are compared with their owners,
        // which shows that an empty list neither clears nor replaces what the caller passed in. A
        // caller that reuses its variables thus still sees the old messages.
        EXPECT_EQ(HeldList(c.Call(q1, q2))->Count(), 0);
        EXPECT_EQ(q1, held1.get());
        EXPECT_EQ(q2, held2.get());
    }
}

TEST_F(KasseregistreringFacadeCOTest, APlainFailureOfTheErrorListsEndsInAReconnectWhileTheOtherListsReraiseIt)
{
    TKOVDate fra;
    fra.SetAsInteger(20240101);
    TKOVDate til;
    til.SetAsInteger(20241231);
    auto *filter = New<TFindPosteringerStateCO>();
    auto *param = New<TListEksternposteringSoegeParamStateCO>();
    TKOVObjectList *linjer = HeldList(new TKOVObjectList);
    // The split save refuses an empty list before it sends anything, so one line is needed for
    // that call to reach the failing transport.
    linjer->Add(CreateNew<TPosting>());
    TPosteringError *q1 = nullptr;
    TPosteringError *q3 = nullptr;
    TMultiError *q2 = nullptr;
    TFindSumStateCO *sum = nullptr;
    const struct
    {
        const char *Navn;
        // The reconnects: a list goes once more on the new session, a change does not.
        int Reconnects;
        std::function<TKOVObjectList *()> Call;
    } calls[] = {
        {"listFejlramtePosteringer", 2,
            [&] { return FFacade->listFejlramtePosteringer(q1, &fra, 1, 4, q2, 5001, &til); }},
        {"listAdvarselsramtePosteringer", 2,
            [&] { return FFacade->listAdvarselsramtePosteringer(q1, &fra, 1, 4, q2, 5001, &til); }},
        {"saveOpsplittedePosteringerDelphi", 1,
            [&] { return FFacade->saveOpsplittedePosteringerDelphi(linjer, 5001, 4, 1, q1, q3, q3); }},
        {"listFakturaPosteringer", 0,
            [&] { return FFacade->listFakturaPosteringer(q1, &fra, false, 1, 4, q3, 5001, &til); }},
        {"listPosteringerMedFilter", 0, [&] { return FFacade->listPosteringerMedFilter(filter, sum, 5001); }},
        {"listPosteringer", 0, [&] { return FFacade->listPosteringer(param); }},
    };

    // An exception that is neither the server's refusal nor one of the facade's own types. The
    // calls with a reconnect count turn it into EReconnected; those with 0 let it through as it
    // is.
    Fail([] { throw std::runtime_error("x"); });
    for (const auto &c : calls) {
        SCOPED_TRACE(c.Navn);
        const int reconnects = FReconnects;
        if (c.Reconnects)
            EXPECT_THROW(HeldList(c.Call()), EReconnected);
        else
            EXPECT_THROW(HeldList(c.Call()), std::runtime_error);
        // Counted as a difference because the counter runs on through the loop. A list reconnects
        // after its first failure, is sent again, fails again and reconnects once more, which
        // gives 2. The split save stops after 1, since sending a change twice could store it
        // twice.
        EXPECT_EQ(FReconnects - reconnects, c.Reconnects);
    }
    // The handler now reports that no new session could be made. The same call then ends in
    // ENoConnection, so a caller can tell a lost connection from one that was restored.
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return false; });
    EXPECT_THROW(HeldList(calls[0].Call()), ENoConnection);

    // The server's refusal is EKOVSaveException with its error for each of them.
    Fail(Refuse);
    // A refusal is an answer from a working server, so it leads to the same exception in each of
    // the calls, whatever their reconnect count.
    for (const auto &c : calls) {
        SCOPED_TRACE(c.Navn);
        EXPECT_EQ(SaveErrorCode([&] { HeldList(c.Call()); }), kFejl);
    }

    // While the program closes each gives an empty list, and the filter gets no error.
    filter->SetError(nullptr);
    FSystem->SetvedAtAfslutte(true);
    for (const std::function<void()> &failure :
        {std::function<void()>(Refuse), std::function<void()>([] { throw std::runtime_error("x"); })}) {
        Fail(failure);
        for (const auto &c : calls) {
            SCOPED_TRACE(c.Navn);
            EXPECT_EQ(HeldList(c.Call())->Count(), 0);
        }
    }
    // No call in this test succeeded, so none of the out pointers may have been set. That is also
    // why q3 can stand in for several parameters at once.
    EXPECT_EQ(filter->Error(), nullptr);
    EXPECT_EQ(q1, nullptr);
    EXPECT_EQ(q2, nullptr);
    EXPECT_EQ(q3, nullptr);
    EXPECT_EQ(sum, nullptr);
}

TEST_F(KasseregistreringFacadeCOTest, TheFilterSearchSendsTheFilterAndHandsOutTheSumsOfTheHits)
{
    TPosting *live = StoredPosting();
    auto *filter = New<TFindPosteringerStateCO>();
    TQ27KontoNr konto;
    konto.SetAsInteger(101005);
    filter->SetkontoIntervalFraKontonr(&konto);
    // The out parameters are mixed here: first the sums as an object, then an error list. The
    // error in it is put there to show that it is dropped, both for the filter and for the posting
    // found.
    FExchange.Answers.push_back(ListAnswer(PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setBelob(300); }),
        {R"({"id":"s1","kvantum1":2,"kvantum2":0,"bruttoBeloeb":125,"nettoBeloeb":100,"momsBeloeb":25})",
            Beskeder({kFejl})}));
    TFindSumStateCO *sum = nullptr;

    TKOVObjectList *list = HeldList(FFacade->listPosteringerMedFilter(filter, sum, 5001));
    Held(sum);

    EXPECT_EQ(Operation(), "listPosteringerMedFilter");
    EXPECT_EQ(Arg(0), "5001");
    const auto sendt = boost::json::parse(Arg(1));
    // The filter goes out under its own id. The server can name that id in a refusal, and this is
    // how the error finds its way back to the filter object.
    EXPECT_EQ(sendt.at("id").as_string(), filter->ObjectID().toStdString());
    EXPECT_EQ(sendt.at("kontoIntervalFraGrundkonto").as_int64(), 1010);
    EXPECT_EQ(sendt.at("kontoIntervalFraSpecifikation").as_int64(), 5);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Items(0), live);
    EXPECT_EQ(live->belob(), 300);
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->ObjectID(), QStringLiteral("s1"));
    EXPECT_EQ(sum->momsBeloeb(), 25);
    // The answer's error list is nobody's.
    EXPECT_EQ(filter->Error(), nullptr);
    EXPECT_EQ(live->Error(), nullptr);

    // Sums without an id give no sums object.
    FExchange.Answers.push_back(ListAnswer(std::string(), {R"({"kvantum1":2})", "[0,[]]"}));
    // The caller's pointer still points to the sums of the search before. It must become null, so
    // that old totals are not shown beside a new result; the message lists of the period calls
    // behave the other way and are left alone.
    HeldList(FFacade->listPosteringerMedFilter(filter, sum, 5001));
    EXPECT_EQ(sum, nullptr);
}

TEST_F(KasseregistreringFacadeCOTest, ARefusedFilterShowsTheErrorOnTheAccountFieldTheSearchFormBinds)
{
    // The server names the main account field. For the start of the interval the name is changed
    // to the combined account number, while the name for the end of the interval comes through
    // unchanged.
    const struct
    {
        const char *Server;
        const char *Shown;
    } cases[] = {
        {"kontoIntervalFraGrundkonto", "kontoIntervalFraKontonr"},
        {"kontoIntervalTilGrundkonto", "kontoIntervalTilGrundkonto"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Server);
        auto *filter = New<TFindPosteringerStateCO>();
        // Set beforehand so that the check at the end means something: a refusal must take the
        // stored mark away from the filter.
        filter->SetStored(true);
        TFindSumStateCO *sum = nullptr;
        // The exception carries the filter's class name and id, which is what ties the refusal to
        // this object. With another id the error would not belong to the filter.
        Fail([&] {
            throw EInvalidStateException(TFindPosteringerStateCO::ServerName, filter->ObjectID(),
                QString::fromLatin1(c.Server), kFejl, QStringLiteral("Ugyldig konto"), {}, generel::ErrorType(0));
        });

        // Stays null if nothing is raised or the exception has no object, so the comparison after
        // the catch covers a missing exception too.
        TKOVForretningsKlasse *raisedFor = nullptr;
        try {
            HeldList(FFacade->listPosteringerMedFilter(filter, sum, 5001));
        } catch (const EKOVSaveException &e) {
            raisedFor = e.Object();
        }

        EXPECT_EQ(raisedFor, filter);
        ASSERT_NE(filter->Error(), nullptr);
        EXPECT_EQ(filter->Error()->PropertyName(), QString::fromLatin1(c.Shown));
        EXPECT_EQ(filter->Error()->Code(), kFejl);
        EXPECT_FALSE(filter->Stored());
        EXPECT_EQ(sum, nullptr);
    }
}

TEST_F(KasseregistreringFacadeCOTest, ASplitSaveSendsEveryLineAsUpdatedWithTheFirstLinesOwnClearingCode)
{
    // Both lines carry the clearing code F, but the first alone sends it; the second goes out with
    // a blank. With different codes one could not see that the second was blanked on purpose.
    TPosting *foerste = StoredPosting([](TPostingValue &V) { V.setKodeAflusning(QChar(u'F')); });
    TPosting *anden = NewPosting();
    anden->SetkodeAflusning(QChar(u'F'));
    TKOVObjectList *linjer = HeldList(new TKOVObjectList);
    for (TPosting *linje : {foerste, anden}) {
        // The list needs a reference of its own for each line, besides the one the fixture holds;
        // without it the two would share one reference and release it twice.
        linje->IncRefCount();
        linjer->Add(linje);
    }
    // The split of 100 into 60 and 40. The first part comes back under p1 and must land in the
    // object already held, while p3 is an id not known before.
    FExchange.Answers.push_back(ListAnswer(PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setBelob(60); })
            + "," + PostingJson(QStringLiteral("p3"), [](TPostingValue &V) { V.setBelob(40); }),
        {Beskeder({kFejl}), Beskeder({kAndenFejl}), Beskeder({kSpoergsmaal})}));
    TPosteringError *liste1 = nullptr;
    TPosteringError *liste2 = nullptr;
    TPosteringError *liste3 = nullptr;

    TKOVObjectList *gemte
        = HeldList(FFacade->saveOpsplittedePosteringerDelphi(linjer, 5001, 4, 1, liste1, liste2, liste3));
    const std::unique_ptr<TPosteringError> held1(liste1);
    const std::unique_ptr<TPosteringError> held2(liste2);
    const std::unique_ptr<TPosteringError> held3(liste3);

    EXPECT_EQ(Operation(), "saveOpsplittedePosteringerDelphi");
    const auto sendt = boost::json::parse(Arg(0)).as_array();
    ASSERT_EQ(sendt.size(), 2u);
    // Both lines go out marked O, the one already stored as well as the new one.
    for (const auto &linje : sendt)
        EXPECT_EQ(linje.at("kodeAjour").as_string(), "O");
    EXPECT_EQ(sendt[0].at("kodeAflusning").as_string(), "F");
    EXPECT_EQ(sendt[1].at("kodeAflusning").as_string(), " ");
    // What the lines have in common is sent once, as an object in the second argument. The voucher
    // number in it is 0 here.
    const auto faelles = boost::json::parse(Arg(1));
    EXPECT_EQ(faelles.at("sysnr").as_int64(), 5001);
    EXPECT_EQ(faelles.at("kredsnr").as_int64(), 4);
    EXPECT_EQ(faelles.at("kontoplannr").as_int64(), 1);
    EXPECT_EQ(faelles.at("bilag").as_int64(), 0);
    ASSERT_EQ(gemte->Count(), 2);
    EXPECT_EQ(gemte->Items(0), foerste);
    EXPECT_EQ(foerste->belob(), 60);
    // The three lists come out in the order they were sent, unlike the period lists, where the
    // first out parameter goes to the second argument. All of them have severity 1, so their
    // contents raise nothing.
    EXPECT_EQ(Codes(liste1), QList<int>{kFejl});
    EXPECT_EQ(Codes(liste2), QList<int>{kAndenFejl});
    EXPECT_EQ(Codes(liste3), QList<int>{kSpoergsmaal});
    for (const TPosteringError *liste : {liste1, liste2, liste3})
        EXPECT_EQ(liste->GetError(0)->Severity(), 1);

    // Without a line nothing is sent.
    const std::size_t requests = FExchange.Requests.size();
    // An empty list is stopped in the facade with a framework error. The request count is compared
    // to show that this happens before the transport is used.
    EXPECT_THROW(
        FFacade->saveOpsplittedePosteringerDelphi(HeldList(new TKOVObjectList), 5001, 4, 1, liste1, liste2, liste3),
        EKOVFrameworkError);
    EXPECT_EQ(FExchange.Requests.size(), requests);
}

// A split whose answer was lost is stored when the posting is gone and a posting of each part's account and amount
// stands under its key, stored after the split began; a posting like a part from before is none of them.
TEST_F(KasseregistreringFacadeCOTest, ALostSplitIsStoredWhenThePostingIsGoneAndEachPartStoredSince)
{
    ChooseMember();
    TPosting *hoved = StoredPosting();
    // Taken before the split, with p1 as the known id. By this mark p2 and p3 count as stored
    // since in the cases below, and p0 does not.
    TabtSvar::TFoerGemning foer;
    foer.Noter(hoved->ObjectID());
    TKOVObjectList *linjer = HeldList(new TKOVObjectList);
    hoved->IncRefCount();
    linjer->Add(hoved);
    // The first line is the posting being split and the rest are its parts. The parts have
    // different accounts and amounts, -70 and 170, so each must be matched on its own.
    for (const auto &[nummer, beloeb] : {std::pair{201000, -70.0}, std::pair{211000, 170.0}}) {
        TPosting *del = NewPosting();
        TQ27KontoNr konto;
        konto.SetAsInteger(nummer);
        del->Setkontonummer(&konto);
        del->Setbelob(beloeb);
        del->IncRefCount();
        linjer->Add(del);
    }
    // Builds a part as the server would list it, with the account divided as in a request: 201000
    // becomes main account 2010 and specification 0.
    const auto del = [](const char *Id, int Konto, double Beloeb) {
        return PostingJson(QString::fromLatin1(Id), [=](TPostingValue &V) {
            V.setKontoGrundkonto(Konto / 100);
            V.setKontoSpecifikation(Konto % 100);
            V.setBelob(Beloeb);
        });
    };
    // The posting after the one split, which its place in the cash book finds once it is gone.
    const std::string naeste = cannedexchange::List(PostingJson(QStringLiteral("p9")));
    const struct
    {
        // The answers are queued in the order the check reads them. The first read asks for the
        // split posting: if p1 comes back, the split was not stored and no second answer is
        // needed. If p9 comes instead, p1 is gone and the second read looks for the parts.
        const char *Navn;
        std::vector<std::string> Svar;
        bool Gemt;
    } cases[] = {
        {"the posting still there", {cannedexchange::List(PostingJson(QStringLiteral("p1")))}, false},
        {"gone, both parts stored since",
            {naeste, cannedexchange::List(del("p2", 201000, -70) + "," + del("p3", 211000, 170))}, true},
        {"gone, one part alike only from before",
            {naeste, cannedexchange::List(del("p0", 211000, 170) + "," + del("p2", 201000, -70))}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        for (const std::string &svar : c.Svar)
            FExchange.Answers.push_back(svar);
        // In the last case both parts are matched by account and amount, but p0 is from before the
        // split, so one part is missing and the answer is false. Taking it for stored would lose
        // that part. The check itself only lists postings and changes nothing.
        EXPECT_EQ(FFacade->opsplitGemt(linjer, foer), c.Gemt);
        EXPECT_EQ(Operation(), "listPosteringer");
    }
}

TEST_F(KasseregistreringFacadeCOTest, TheVoucherAndNoteSumsReloadTheObjectTheScreenHolds)
{
    auto *bilag = New<TSumFelterStateCO>();
    bilag->SetsystemNummer(5001);
    bilag->SetaktuelleBilagNummer(12);
    // The answer is built from the object's own state, so it carries the same id, and one sum is
    // changed to show that the reload took place.
    auto bilagSvar = bilag->GetState();
    bilagSvar->setSumBilagBrutto(125.5);
    FExchange.Answers.push_back(R"({"returnOutparameters":[)" + statecotests::Json(bilagSvar) + "]}");
    TSumFelterStateCO *sums = bilag;

    EXPECT_TRUE(FFacade->findSummerForBilag(sums));

    EXPECT_EQ(Operation(), "findSummerForBilag");
    // The object is an in-out parameter and is therefore sent inside a holder named value, while
    // the answer has it directly among the out parameters.
    const auto sendt = boost::json::parse(Arg(0)).at("value");
    EXPECT_EQ(sendt.at("id").as_string(), bilag->ObjectID().toStdString());
    EXPECT_EQ(sendt.at("aktuelleBilagNummer").as_int64(), 12);
    // The argument is a reference to a pointer, which the call could replace. The screen keeps its
    // own pointer to the object, so the new sums must be loaded into that same object.
    EXPECT_EQ(sums, bilag);
    EXPECT_EQ(bilag->sumBilagBrutto(), 125.5);

    auto *notater = New<TSumFelterNotaterStateCO>();
    notater->SetvisDatoNotaterKasseregistrering(20240105);
    auto notatSvar = notater->GetState();
    notatSvar->setAntalNotaterKasseregistrering(3);
    FExchange.Answers.push_back(R"({"returnOutparameters":[)" + statecotests::Json(notatSvar) + "]}");
    TSumFelterNotaterStateCO *notatSums = notater;
    FFacade->findSummerForNotater(notatSums);
    EXPECT_EQ(Operation(), "findSummerForNotater");
    EXPECT_EQ(boost::json::parse(Arg(0)).at("value").at("visDatoNotaterKasseregistrering").as_int64(), 20240105);
    EXPECT_EQ(notatSums, notater);
    EXPECT_EQ(notater->antalNotaterKasseregistrering(), 3);

    // An answer without the id raises and leaves the object to the screen as it was.
    const QString id = bilag->ObjectID();
    // The answer has a sum but no id. The 9 must not be taken over, so the id has to be checked
    // before any value is loaded; the sum stays 125.5 from the first answer.
    FExchange.Answers.push_back(R"({"returnOutparameters":[{"sumBilagBrutto":9}]})");
    EXPECT_ANY_THROW(FFacade->findSummerForBilag(sums));
    ASSERT_TRUE(bilag->IsLive());
    EXPECT_EQ(bilag->ObjectID(), id);
    EXPECT_EQ(bilag->sumBilagBrutto(), 125.5);

    // While the program closes a failure gives false and leaves the sums.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // One call reports the failure as false. The other returns nothing, so after it the caller
    // cannot tell old note counts from fresh ones; the 3 from the earlier answer stays.
    EXPECT_FALSE(FFacade->findSummerForBilag(sums));
    FFacade->findSummerForNotater(notatSums);
    EXPECT_EQ(notater->antalNotaterKasseregistrering(), 3);
}

} // namespace KasseregistreringFacadeCOTest
