// The VAT-statement facade object against a canned transport: the arguments each method sends in its order,
// a save answered with objections that leaves the return as sent, the confirmed save that re-keys it, the
// lock and transfer from step 1 to 64 (and its end when the server does not advance), the texts of a list
// that keep what is shown, the objections of a deletion as questions, and how failures end on the return.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "interfaces/momsopgoerelse/co/MomsTerminerStateCO.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"

namespace MomsOpgoerelseFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;
using namespace momsopgoerelse;

// A stored return with id 7, tilstand T and one line, 100. Tests change it by text search, so
// spelling and key order matter: {"id":"7" matches only the return itself, since the line's id
// goes on as "7:100".
const std::string kTilsvar
    = R"({"id":"7","senr":12345678,"senrRet":" ","fradato":20250101,"tildato":20250331,"sted":0,"momsprincip":2,)"
      R"("omfang":2,"version":0,"tilstand":"T","oprindelse":0,"overfoertTS":0,"statusTS":0,"betalLevService":0,)"
      R"("betalDato":0,"overfoertDato":0,"overfoertAf":"","overfoertKlok":"","genOverfoert":0,"ajourdato":20250406,)"
      R"("ajourinit":"AB","orgId":"7","momslinier":[{"id":"7:100","linienr":100,"momsbelob":10,"momsbelobRet":" "}]})";
const std::string kTekst = R"({"id":"t1","linienr":100,"tekst":"Salgsmoms","sekvensnr":100})";
// One objection on the return with id 7. The list of errors is the second element of the pair, and
// the tests read it back as a TMultiError with Count() 1.
const std::string kFejl = R"([0,[{"cName":"MomsTilsvarState","objectID":"7","propertyName":"","errorCode":1031020,)"
                          R"("errorText":"Rettelse?","errorTexts":[],"errorOfType":{"value":"0"}}]])";
// The same shape with an empty list. The facade is expected to leave the caller's TMultiError
// pointer null for it, not to hand out an empty object.
const std::string kIngen = "[0,[]]";

std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    // Only the first occurrence is changed. If From is missing, find gives npos and replace throws
    // std::out_of_range, so a changed constant stops the test instead of silently answering with
    // unaltered text.
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

// Both arguments are pasted in as finished JSON. Several out parameters go in Ud separated by
// commas, in the order the facade reads them.
std::string Svar(const std::string &Resultat, const std::string &Ud)
{
    return R"({"returnValue":)" + Resultat + R"(,"returnOutparameters":[)" + Ud + "]}";
}

// The answer of a lock-and-transfer step: the next step, the warnings and the errors.
std::string Trin(
    int Naeste, const std::string &Advarsler, const std::string &Fejl, const std::string &Tilsvar = kTilsvar)
{
    // The next step comes back as a bare number, whereas the request wraps the current one as
    // {"value":1}.
    return Svar(Tilsvar, std::to_string(Naeste) + "," + Advarsler + "," + Fejl);
}

class MomsOpgoerelseFacadeCOTest : public TFacadeTest<TMomsOpgoerelseFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterMomsopgoerelseClasses(); }

    TMomsTilsvarStateCO *Tilsvar() { return Stored<TMomsTilsvarStateCO, TMomsTilsvarState>(kTilsvar); }

    // The whole lock and transfer; Svar answers the warnings.
    bool Overfoer(TMomsTilsvarStateCO *Tilsvar, bool Svar, TMultiError *&Fejl)
    {
        // The callback captures by reference, so it is valid only while this call runs. Inside
        // this method the parameter Svar hides the function of that name.
        return FFacade->LaasOgOverfoerTilSkat(
            5001, Tilsvar, false,
            [&](const TMultiError &Advarsler) {
                ++FAdvarsler;
                // Answers that carry warnings here use kFejl with its single error, so asking the
                // user about an empty list would fail at this point.
                EXPECT_EQ(Advarsler.Count(), 1);
                return Svar;
            },
            Fejl);
    }

    // Adds up over every transfer within one test; a new test starts from 0 because each gets its
    // own fixture object.
    int FAdvarsler = 0;
};

TEST_F(MomsOpgoerelseFacadeCOTest, ANewReturnWithObjectionsStaysAsSentUntilTheConfirmedSaveStoresIt)
{
    TMomsTilsvarStateCO *ny = New<TMomsTilsvarStateCO>();
    // Kept as a copy because the confirmed save gives the object another id.
    const QString nytId = ny->ObjectID();
    ny->Setsenr(12345678);
    FExchange.Answers = {Svar(kTilsvar, kFejl)};
    TMultiError *fejl = nullptr;
    // The answer does carry a complete return with id 7, but with objections present it must not
    // be taken over: the result is null and the object keeps its own id.
    EXPECT_EQ(FFacade->saveMomsAngivelse(fejl, false, ny, 5001), nullptr);
    EXPECT_EQ(Operation(), "saveMomsAngivelse");
    EXPECT_EQ(Arg(0), "5001");
    EXPECT_EQ(Arg(2), "false");
    EXPECT_EQ(Arg(3), R"({"value":null})");
    // Copied before the next call so that the second request can be compared with it. A new return
    // names its own temporary id as orgId and sends an empty list of lines.
    const std::string sendt = Arg(1);
    EXPECT_NE(sendt.find(R"("version":-2147483647)"), std::string::npos) << sendt;
    EXPECT_NE(sendt.find(R"("momslinier":[])"), std::string::npos) << sendt;
    EXPECT_NE(sendt.find(R"("orgId":")" + nytId.toStdString() + "\""), std::string::npos) << sendt;
    ASSERT_NE(fejl, nullptr);
    // The caller owns the errors handed out; the unique_ptr frees them even when an ASSERT leaves
    // the test early.
    const std::unique_ptr<TMultiError> spoergsmaal(fejl);
    ASSERT_EQ(spoergsmaal->Count(), 1);
    EXPECT_EQ(spoergsmaal->GetError(0)->Severity(), 1);
    EXPECT_EQ(spoergsmaal->GetError(0)->Code(), 1031020);
    // The return is the one the user typed, alive under its new id, and goes again as it went.
    ASSERT_TRUE(ny->IsLive());
    EXPECT_EQ(ny->ObjectID(), nytId);
    EXPECT_EQ(ny->senr(), 12345678);

    FExchange.Answers = {Svar(kTilsvar, kIngen)};
    // The pointer still shows the first answer's errors, so it must be cleared for the null check
    // below to say anything about the second call.
    fejl = nullptr;
    TMomsTilsvarStateCO *gemt = FFacade->saveMomsAngivelse(fejl, true, ny, 5001);
    // Identical text, id and version included, proves that the refused save left no trace in the
    // object.
    EXPECT_EQ(Arg(1), sendt);
    EXPECT_EQ(Arg(2), "true");
    EXPECT_EQ(fejl, nullptr);
    // The stored return is the same object under id 7, so pointers held elsewhere stay valid.
    EXPECT_EQ(gemt, ny);
    EXPECT_EQ(ny->ObjectID(), QStringLiteral("7"));
    EXPECT_EQ(ny->tilstand(), QChar(u'T'));
    Held(gemt);
}

// The server refuses a second term of one scheme over the same days: after a lost answer the term of those days is
// the one sent only when it holds every field typed (an older one with another payment day is what a lost refusal
// left).
TEST_F(MomsOpgoerelseFacadeCOTest, ALostNewTermIsTheOneOfItsDaysOnlyHoldingWhatWasTyped)
{
    TKOVDate primo;
    TKOVDate ultimo;
    TKOVDate frist;
    primo.SetAsInteger(20260101);
    ultimo.SetAsInteger(20260331);
    frist.SetAsInteger(20260601);
    // Every call builds a fresh object with the same five fields, so attempts do not share state.
    const auto ny = [&] {
        auto *termin = New<TMomsTerminerStateCO>();
        termin->SetmomsPrincip(1);
        termin->SetperiodeNummer(1);
        termin->SetangivelsesPrimo(&primo);
        termin->SetangivelsesUltimo(&ultimo);
        termin->SetbetalingsFrist(&frist);
        return termin;
    };
    const MomsTerminerState sendt = ny()->GetState();
    // The second candidate has the same days, 20260101 to 20260331, and differs only in the
    // payment day, 20260901 against 20260601. That one difference must keep it from being taken
    // for the term sent.
    tabtgemttest::ForventEnsAfNoeglen<TMomsTerminerStateCO>(
        FExchange, tabtgemttest::Som(sendt),
        tabtgemttest::Som<TMomsTerminerState>(sendt, [](TMomsTerminerState &T) { T.setBetalingsFrist(20260901); }), ny,
        [this](TMomsTerminerStateCO *T) { return FFacade->momsTerminGemt(T); }, List);
}

TEST_F(MomsOpgoerelseFacadeCOTest, ASaveAnsweredWithoutAStoredReturnKeepsTheReturn)
{
    TMomsTilsvarStateCO *tilsvar = Tilsvar();
    // Only the id is emptied and no errors follow, so the missing id alone has to turn the answer
    // into a failure.
    FExchange.Answers = {Svar(Replaced(kTilsvar, R"({"id":"7")", R"({"id":"")"), kIngen)};
    TMultiError *fejl = nullptr;
    EXPECT_EQ(SaveErrorCode([&] { FFacade->saveMomsAngivelse(fejl, false, tilsvar, 5001); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    ASSERT_TRUE(tilsvar->IsLive());
    EXPECT_EQ(tilsvar->ObjectID(), QStringLiteral("7"));
}

TEST_F(MomsOpgoerelseFacadeCOTest, LockAndTransferRunsFromTheFirstStepToTheLast)
{
    TMomsTilsvarStateCO *tilsvar = Tilsvar();
    const std::string laast = Replaced(kTilsvar, R"("tilstand":"T")", R"("tilstand":"L")");
    // Step 1 is sent and answered with 2 and a warning; after a yes, step 2 is sent and answered
    // with 64, which ends the exchange without a third request. Only the last answer has tilstand
    // L, so the check below shows that its state reached the object.
    FExchange.Answers = {Trin(2, kFejl, kIngen), Trin(64, kIngen, kFejl, laast)};
    TMultiError *fejl = nullptr;
    EXPECT_TRUE(Overfoer(tilsvar, true, fejl));
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(Args(0), R"([5001,{"value":1},"7",{"value":null},{"value":null},false])");
    EXPECT_EQ(Args(1), R"([5001,{"value":2},"7",{"value":null},{"value":null},false])");
    // The last step's errors are not put to the callback; they come out through fejl although the
    // call returns true.
    EXPECT_EQ(FAdvarsler, 1);
    EXPECT_EQ(tilsvar->tilstand(), QChar(u'L'));
    ASSERT_NE(fejl, nullptr) << "the last step's errors";
    delete fejl;

    // A warning answered No ends the exchange.
    FExchange.Requests.clear();
    // One answer is enough: after the no, step 2 must not be requested.
    FExchange.Answers = {Trin(2, kFejl, kIngen)};
    fejl = nullptr;
    EXPECT_FALSE(Overfoer(tilsvar, false, fejl));
    EXPECT_EQ(FExchange.Requests.size(), 1u);
    EXPECT_EQ(fejl, nullptr);
}

// Without an end the exchange would call again and again.
TEST_F(MomsOpgoerelseFacadeCOTest, LockAndTransferEndsWhenTheServerDoesNotAdvance)
{
    // Each case lists just the answers up to the one that must stop the loop. In "a step back", 1
    // is answered with 3, which is accepted, and 3 with 2, which is not.
    const struct
    {
        const char *Navn;
        std::vector<std::string> Svar;
    } cases[] = {
        {"the same step", {Trin(1, kIngen, kIngen)}},
        {"a step back", {Trin(3, kIngen, kIngen), Trin(2, kIngen, kIngen)}},
        {"beyond the last", {Trin(65, kIngen, kIngen)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TMomsTilsvarStateCO *tilsvar = Tilsvar();
        FExchange.Requests.clear();
        FExchange.Answers.assign(c.Svar.begin(), c.Svar.end());
        TMultiError *fejl = nullptr;
        EXPECT_EQ(SaveErrorCode([&] { Overfoer(tilsvar, true, fejl); }), TQ27CorbaFacade::ErrUnknownServerError);
        // As many requests as answers means that the exchange stopped at the offending step,
        // neither earlier nor later.
        EXPECT_EQ(FExchange.Requests.size(), c.Svar.size());
        ASSERT_NE(tilsvar->Error(), nullptr);
        EXPECT_TRUE(tilsvar->Error()->Text().contains(QLatin1String("SKAT")));
    }
}

TEST_F(MomsOpgoerelseFacadeCOTest, ListedTextsKeepWhatIsShownWhileTheTextListReloadsThem)
{
    TMomsTekstStateCO *vist = Stored<TMomsTekstStateCO, TMomsTekstState>(kTekst);
    const std::string aendret = Replaced(kTekst, "Salgsmoms", "Salg");
    FExchange.Answers = {Svar("[0,[" + kTilsvar + "]]", "[0,[" + aendret + "]]")};
    TKOVObjectList *tekster = nullptr;
    TKOVObjectList *tilsvar = HeldList(FFacade->listMomsOpgoerelse(tekster, 5001, true, false));
    HeldList(tekster);
    // The two flags are expected on the wire in the opposite order of the call: true, false is
    // sent as false, true.
    EXPECT_EQ(Args(), R"([5001,false,true,{"value":null}])");
    ASSERT_EQ(tilsvar->Count(), 1);
    ASSERT_EQ(tekster->Count(), 1);
    // The list holds the very object already shown, and its text stays "Salgsmoms" although the
    // answer said "Salg". Only listMomsTekst below brings the new text into it.
    EXPECT_EQ(tekster->Objects(0), vist);
    EXPECT_EQ(vist->tekst(), QStringLiteral("Salgsmoms"));

    FExchange.Answers = {List(aendret)};
    HeldList(FFacade->listMomsTekst());
    EXPECT_EQ(vist->tekst(), QStringLiteral("Salg"));
}

TEST_F(MomsOpgoerelseFacadeCOTest, ObjectionsOfADeletionAreQuestionsAndNoneLeaveTheListAsItWas)
{
    TMultiError *fejl = nullptr;
    // A deletion has no return value, so the answer consists of the out parameter alone.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    FFacade->deleteMomsAngivelse(fejl, 5001, QStringLiteral("7"), true);
    EXPECT_EQ(Args(), R"([5001,"7",true,{"value":null}])");
    EXPECT_EQ(fejl, nullptr);
    FExchange.Answers = {R"({"returnOutparameters":[)" + kFejl + "]}"};
    FFacade->deleteMomsAngivelse(fejl, 5001, QStringLiteral("7"), false);
    ASSERT_NE(fejl, nullptr);
    const std::unique_ptr<TMultiError> spoergsmaal(fejl);
    EXPECT_EQ(spoergsmaal->Count(), 1);
    EXPECT_TRUE(spoergsmaal->AsQuestions());
}

TEST_F(MomsOpgoerelseFacadeCOTest, AReceiptWithoutIdIsNone)
{
    // The receipt is present but has an empty id, which the facade must treat as no receipt and
    // return as null.
    FExchange.Answers = {Value(R"({"id":"","senr":0,"sted":0,"fradato":0,"tildato":0,"kortid":"","betalingsid":"",)"
                               R"("kontoid":"","kvittering":""})")};
    EXPECT_EQ(FFacade->hentMomsKvittering(QStringLiteral("7")), nullptr);
    EXPECT_EQ(Args(), R"(["7"])");
}

TEST_F(MomsOpgoerelseFacadeCOTest, FailuresOfTheReturnsCallsEndAsAnErrorOnTheReturn)
{
    TMomsTilsvarStateCO *tilsvar = Tilsvar();
    TMultiError *fejl = nullptr;
    TMultiError *spoergsmaal = nullptr;
    // Passed to the transfer step as a variable it can advance; the check at the end shows that a
    // failed call leaves it at 1.
    int trin = 1;
    QString resultat;
    const TObjectCall calls[] = {
        {"saveMomsAngivelse", tilsvar, [&] { FFacade->saveMomsAngivelse(fejl, false, tilsvar, 5001); }},
        {"laasMomsAngivelse", tilsvar, [&] { FFacade->laasMomsAngivelse(tilsvar); }},
        {"laasOgOverfoerMomsTilSkat", tilsvar,
            [&] { FFacade->laasOgOverfoerMomsTilSkat(5001, tilsvar, trin, spoergsmaal, fejl, false); }},
        {"testLaasOgOverfoerMomsTilSkat", tilsvar,
            [&] { FFacade->testLaasOgOverfoerMomsTilSkat(5001, tilsvar, false, resultat); }},
    };
    // Each call in the table meets the same exception in place of an answer, and its code 1031012
    // must end up on the return, which stays alive.
    ExpectErrorsOnObjects(
        calls,
        [] {
            throw EInvalidStateException(TMomsTilsvarStateCO::ServerName, QStringLiteral("7"), QString(), 1031012,
                QStringLiteral("Låst"), {}, generel::ErrorType(0));
        },
        1031012);
    EXPECT_EQ(trin, 1);
    EXPECT_TRUE(tilsvar->IsLive());
}

} // namespace MomsOpgoerelseFacadeCOTest
