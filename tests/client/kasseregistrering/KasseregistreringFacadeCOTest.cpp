// The cash-book facade object against a canned transport: the save of a posting with the server's errors
// and questions on it, the re-read and delete of a posting, the posting lists, and the three ways a save
// could lose or free a posting: a failure while the program closes, an answer without id, and a reconnect
// that drops the facade while the save thread is inside a call.

#include <future>
#include <string>
#include <thread>

#include <QCoreApplication>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/kasseregistrering/businessclasses/PosteringError.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace {

using namespace kassetest;
using facadetest::SaveErrorCode;
using TPosting = TEksternposteringStateCO;

constexpr int kFejl = 1601001;
constexpr int kAndenFejl = 1601002;
constexpr int kSpoergsmaal = 1610112;

// A save answer: the stored posting and the three message lists.
std::string SaveAnswer(const std::string &Posting, const std::string &Fejl = "[0,[]]",
    const std::string &Meddelelser = "[0,[]]", const std::string &YderligereFejl = "[0,[]]")
{
    return R"({"returnValue":)" + Posting + R"(,"returnOutparameters":[)" + Fejl + "," + Meddelelser + ","
        + YderligereFejl + "]}";
}

std::string DeleteAnswer(const std::string &Fejl, const std::string &YderligereFejl = "[0,[]]")
{
    return R"({"returnOutparameters":[)" + Fejl + "," + YderligereFejl + "]}";
}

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
    FSystem->SetAktuelKredsnr(4);
    FSystem->SetaktuelKontoplan(1);
    TPosting *posting = NewPosting();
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
    EXPECT_EQ(LeadingArgs(4).substr(LeadingArgs(4).find("},") + 2), "4,1,true]");
    EXPECT_EQ(posting->ObjectID(), QStringLiteral("p9"));
    EXPECT_EQ(posting->belob(), 125);
    EXPECT_EQ(posting->gemtBelob, 125);
    EXPECT_EQ(posting->gammelPosteringsDato()->AsInteger(), 20240106);
    EXPECT_EQ(posting->gemtBetalingsart, 3);
    EXPECT_EQ(posting->Error(), nullptr);

    FExchange.Answers.push_back(SaveAnswer(PostingJson(QStringLiteral("p9"))));
    FFacade->savePosteringUdenKontoSkift(posting);
    EXPECT_EQ(Arg(3), "false");
}

TEST_F(KasseregistreringFacadeCOTest, ServerErrorsKeepANewPostingNewWithTheErrorsBeforeTheNewQuestions)
{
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
        FExchange.Answers.push_back(
            SaveAnswer(PostingJson(QStringLiteral("p9"), [](TPostingValue &V) { V.setBelob(250); }), c.Fejl,
                Beskeder({kAndenFejl, kSpoergsmaal}), c.YderligereFejl));

        EXPECT_EQ(RaisedCodes([&] { FFacade->savePostering(posting, false); }),
            (QList<int>{kFejl, kAndenFejl, kSpoergsmaal}));

        EXPECT_EQ(posting->ObjectID(), id);
        EXPECT_FALSE(posting->Stored());
        EXPECT_EQ(posting->belob(), 250);
        auto *fejl = dynamic_cast<TPosteringError *>(posting->Error());
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(Codes(fejl), (QList<int>{kFejl, kAndenFejl, kSpoergsmaal}));
        EXPECT_EQ(fejl->GetError(0)->Severity(), 0);
        EXPECT_EQ(fejl->GetError(2)->Severity(), 1);
    }
}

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
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "closing" : "running");
        FSystem->SetvedAtAfslutte(closing);
        TPosting *posting = NewPosting();
        const TObjectCall calls[] = {{"savePostering", posting, [&] { FFacade->savePostering(posting, false); }}};
        ExpectErrorsOnObjects(calls, Refuse, kFejl);
        EXPECT_TRUE(TKOVCorbaObject::IsNewID(posting));

        // The server's own errors raise as well.
        Fail(nullptr);
        FExchange.Answers.push_back(SaveAnswer(PostingJson(QStringLiteral("p9")), Beskeder({kAndenFejl})));
        EXPECT_EQ(RaisedCodes([&] { FFacade->savePostering(posting, false); }), QList<int>{kAndenFejl});
    }
}

TEST_F(KasseregistreringFacadeCOTest, AnAnswerWithoutIdIsAnErrorAndNeverFreesThePosting)
{
    TPosting *posting = StoredPosting();
    FExchange.Answers.push_back(SaveAnswer(PostingJson(QString())));
    EXPECT_EQ(SaveErrorCode([&] { FFacade->savePostering(posting, false); }), TQ27CorbaFacade::ErrUnknownServerError);
    ASSERT_TRUE(posting->IsLive());
    EXPECT_FALSE(posting->IsDeleting());
    EXPECT_EQ(posting->ObjectID(), QStringLiteral("p1"));
    EXPECT_TRUE(posting->Stored());

    FExchange.Answers.push_back(R"({"returnValue":null,"returnOutparameters":[[0,[]],[0,[]],[0,[]]]})");
    EXPECT_EQ(SaveErrorCode([&] { FFacade->savePostering(posting, false); }), TQ27CorbaFacade::ErrUnknownServerError);
    ASSERT_TRUE(posting->IsLive());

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
    posting->posteringsDato()->SetAsInteger(20240201);
    posting->SetErrorText(QString(), kFejl, QString());
    FExchange.Answers.push_back(
        cannedexchange::List(PostingJson(QStringLiteral("p1"), [](TPostingValue &V) { V.setBelob(300); })));

    FFacade->genlaesPostering(posting);

    EXPECT_EQ(Operation(), "listPosteringer");
    const auto param = boost::json::parse(Arg(0));
    EXPECT_EQ(param.at("systemNummer").as_int64(), 5001);
    EXPECT_EQ(param.at("sidstePosteringsDato").as_int64(), 20240105);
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
    TPosting *lukket = StoredPosting([](TPostingValue &V) { V.setPosteringsType(QChar(u'L')); });
    FFacade->deletePostering(lukket);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_FALSE(lukket->IsDeleting());

    for (const auto &answer : {DeleteAnswer(Beskeder({kFejl})), DeleteAnswer("[0,[]]", Beskeder({kFejl}))}) {
        TPosting *posting = StoredPosting();
        FExchange.Answers.push_back(answer);
        EXPECT_EQ(RaisedCodes([&] { FFacade->deletePostering(posting); }), QList<int>{kFejl});
        EXPECT_FALSE(posting->IsDeleting());
        EXPECT_NE(dynamic_cast<TPosteringError *>(posting->Error()), nullptr);
    }

    TPosting *posting = StoredPosting();
    FExchange.Answers.push_back(DeleteAnswer("[0,[]]"));
    FFacade->deletePostering(posting);
    EXPECT_EQ(Operation(), "deletePostering");
    EXPECT_TRUE(posting->IsDeleting());
}

TEST_F(KasseregistreringFacadeCOTest, ListedPostingsTakeTheirDateAndPaymentTypeAsStoredWithTheServersMessages)
{
    TPosting *live = StoredPosting();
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
    std::unique_ptr<TPosteringError> heldErrors(errors);
    std::unique_ptr<TPosteringError> heldMessages(messages);

    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items(0), live);
    EXPECT_EQ(live->gammelPosteringsDato()->AsInteger(), 20240301);
    EXPECT_EQ(live->gemtBetalingsart, 6);
    EXPECT_EQ(Codes(errors), QList<int>{kFejl});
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

    FExchange.Answers.push_back(cannedexchange::Value(R"({"id":1,"udgiftMedMoms":125.5})"));
    EXPECT_EQ(FFacade->beregnMomsForFastMomsSats(5001, 20240105, 100), 125.5);
    EXPECT_EQ(boost::json::parse(Arg(2)).at("udgiftUdenMoms").to_number<double>(), 100);

    TKOVDate dato;
    dato.SetAsInteger(20240105);
    QString tilstand = QStringLiteral("uændret");
    FExchange.Answers.push_back(cannedexchange::Value(R"("L")"));
    FFacade->hentPosteringsTilstand(QChar(u'E'), &dato, 5001, tilstand);
    EXPECT_EQ(LeadingArgs(3), R"([5001,"E",20240105])");
    EXPECT_EQ(tilstand, QStringLiteral("L"));

    // While the program closes a failed call gives the default result.
    FSystem->SetvedAtAfslutte(true);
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
    std::shared_ptr<TKasseregistreringFacadeCO> facade = FSystem->kasseregistreringFacade();
    EXPECT_EQ(FSystem->kasseregistreringFacade(), facade);
    FExchange.Answers.push_back(cannedexchange::Value("123.5"));
    std::promise<void> cleared;
    auto saveThread = std::async(std::launch::async, [held = facade, wait = cleared.get_future()]() mutable {
        wait.wait();
        const double sum = held->beregnSumAfBilag(5001, 12, 20240105);
        held.reset();
        return sum;
    });
    facade.reset();

    FSystem->ClearFacades();
    cleared.set_value();
    EXPECT_EQ(saveThread.get(), 123.5);
    EXPECT_EQ(Operation(), "beregnSumAfBilag");

    // The old facade's release waits for the GUI thread's loop; the system object makes a new one.
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(FSystem->kasseregistreringFacade(), nullptr);
}

} // namespace
