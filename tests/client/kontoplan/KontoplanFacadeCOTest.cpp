// The chart-of-accounts facade object against a canned transport: the operation each level calls and
// the numbers it sends, the save with its questions and the reload of a basic account's live
// sub-accounts, the supplementary texts taken up with a read account, the live accounts a list reloads,
// the headings, and how a failure of each call ends.

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/businessclasses/ListKontiSoegeParamStateCO.h"
#include "modules/kontoplan/businessclasses/ListKontoOverskrifterParamStateCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace KontoplanFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;

// An account of chart 1 in district 4 at district level; Nummer is "grundkonto,specifikation".
std::string Konto(const std::string &Id, const std::string &Nummer, const std::string &Tekst = "Korn",
    const std::string &Extra = std::string())
{
    // Nummer has to contain the comma: find would otherwise give npos, npos + 1 wraps to 0, and
    // the whole string would end up in both number fields. "1234,5" gives basic account 1234 and
    // specification 5, which the calls join as 1234 * 100 + 5 = 123405.
    const auto komma = Nummer.find(',');
    // The two numbers go in without quotes, so a part with a leading zero such as "05" would not
    // be valid JSON. Extra comes last and has to bring its own leading comma. It may repeat a key
    // already written, as with systemNummer, and then the later value is the one the tests count
    // on.
    return R"({"id":")" + Id + R"(","ejerNiveau":"K","kontoplanNummer":1,"kredsNummer":4,"systemNummer":-1,)"
        + R"("kontoGrundkonto":)" + Nummer.substr(0, komma) + R"(,"kontoSpecifikation":)" + Nummer.substr(komma + 1)
        + R"(,"tekstKontoplan":")" + Tekst + "\"" + Extra + "}";
}

// An answer with a result and out parameters (comma-separated JSON).
std::string MedUd(const std::string &Result, const std::string &Out)
{
    // Out is pasted in unchanged, one JSON element for each out parameter in the order of the
    // call. For a property save, {"id":""},[0,[]] is thus an empty text followed by an empty list
    // of questions.
    return R"({"returnValue":)" + Result + R"(,"returnOutparameters":[)" + Out + "]}";
}

// The refusal names k1 whatever object the failing call was about, so an error found on another
// object was placed there by the facade and not looked up from this id.
EInvalidStateException Refusal(int Code)
{
    return EInvalidStateException(TKontoStateCO::ServerName, QStringLiteral("k1"), QStringLiteral("tekstKontoplan"),
        Code, QStringLiteral("Ugyldig"), {}, generel::ErrorType(0));
}

// One element of the question list in the answer to a property save. The test joins several with
// commas and finds the errorCode again through GetError.
const std::string kAdvarsel = R"({"cName":"InvalidStateException","objectID":"k1","propertyName":"",)"
                              R"("errorCode":1301001,"errorText":"Kontoen er brugt","errorTexts":[],)"
                              R"("errorOfType":{"value":0}})";

// Each test works on FFacade, gives its canned replies in FExchange.Answers or makes the sends
// fail with Fail, and then reads the requests back through Operation, Args, LeadingArgs and Arg.
// Answers are used up in the order of the sends, so a call that sends twice needs two.
class KontoplanFacadeCOTest : public TFacadeTest<TKontoplanFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterKontoplanClasses(); }
    void PrepareSystem() override
    {
        // The same chart 1 and district 4 that Konto writes into its accounts, so the current
        // selection and the loaded accounts agree.
        FSystem->SetaktuelKontoplan(1);
        FSystem->SetAktuelKredsnr(4);
    }

    // A live account loaded from Json, as a read makes it.
    TKontoStateCO *Laest(const std::string &Json) { return Stored<TKontoStateCO, kontoplan::TKontoState>(Json); }
};

TEST_F(KontoplanFacadeCOTest, TheSystemObjectHandsOutOneFacadeUntilTheFacadesAreCleared)
{
    TKontoplanFacadeCO *facade = FSystem->kontoplanFacade();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(FSystem->kontoplanFacade(), facade);
    FSystem->ClearFacades();
    // Only a non-null pointer is asked for here. Comparing with the old address would prove
    // nothing, as a new object may be allocated where the old one was.
    EXPECT_NE(FSystem->kontoplanFacade(), nullptr);
}

TEST_F(KontoplanFacadeCOTest, DeleteKontoCallsTheOperationOfTheLevelWithTheAccountsNumbers)
{
    // The leading numbers differ by level: the chart at national level, district and then chart at
    // district level, and at property level the property number alone without the chart. The last
    // number is the joined one, 1234 * 100 + 5.
    const struct
    {
        char16_t Niveau;
        const char *Operation;
        const char *Args;
        // Only the national delete is expected to mark the live account as deleted. After the
        // other two, slettet() stays false.
        bool Slettet;
    } cases[] = {
        {u'L', "deleteLandskonto", "[1,123405]", true},
        {u'K', "deleteKredskonto", "[4,1,123405]", false},
        {u'E', "deleteEjendomskonto", "[5001,123405]", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // The blank kodeSlettet gives each round an account that is not deleted, so a true
        // slettet() afterwards comes from the call. The 5001 overrides the -1 that Konto wrote
        // earlier in the same object.
        auto *konto = Laest(Konto("k1", "1234,5", "Korn", R"(,"systemNummer":5001,"kodeSlettet":" ")"));
        FFacade->DeleteKonto(konto, c.Niveau);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
        EXPECT_EQ(konto->slettet(), c.Slettet);
    }
    // The requests of the loop have to go first, or the check for an empty list could not tell
    // that the unknown letter sent nothing.
    FExchange.Requests.clear();
    FFacade->DeleteKonto(Laest(Konto("k1", "1234,5")), u'X');
    EXPECT_TRUE(FExchange.Requests.empty()) << "another letter sends nothing";
}

TEST_F(KontoplanFacadeCOTest, SaveKontoCallsTheOperationOfTheLevelAndReloadsTheAccount)
{
    // National level: no text; the number, basic account and sub-account number follow kontonummer.
    auto *konto = Laest(Konto("k1", "1234,5"));
    // The account was read as 1234,5. Changing only the joined number to 123406 must also move the
    // parts, which the check on the sent account below shows as 1234 and 6.
    konto->kontonummer()->SetAsInteger(123406);
    // An out parameter for the questions of the server. Null after the call means that there were
    // none.
    TMultiError *fejl = nullptr;
    FExchange.Answers = {Value(Konto("k1", "1234,6", "Byg"))};
    FFacade->SaveKonto(u'L', konto, false, false, fejl);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Operation(), "saveLandskonto");
    EXPECT_EQ(LeadingArgs(2), "[1,123406]");
    EXPECT_NE(Arg(2).find(R"("kontoGrundkonto":1234,"kontoSpecifikation":6,)"), std::string::npos);
    // Only the answer holds "Byg", so finding it on the account shows that the saved state was
    // loaded back into the live object.
    EXPECT_EQ(konto->tekstKontoplan(), QStringLiteral("Byg"));

    // District level: the text goes along, and the number is the one sent even without SaveObject.
    konto->kontonummer()->SetAsInteger(123407);
    // A specification of 7 makes this a sub-account, so one answer is enough. For a basic account,
    // with specification 0, a second answer would be needed for the reload.
    FExchange.Answers = {Value(Konto("k1", "1234,7"))};
    FFacade->SaveKonto(u'K', konto, true, true, fejl);
    EXPECT_EQ(Operation(), "saveKredskonto");
    EXPECT_EQ(LeadingArgs(3), "[4,1,123407]");
    EXPECT_EQ(Arg(4), R"({"id":"","linier":[]})") << "an account without text sends an empty one";
    // The count covers both saves so far, national and district, with one request each.
    EXPECT_EQ(FExchange.Requests.size(), 2u) << "a sub-account reloads nothing";

    // Property level: the flags, the text in and out, and the questions out.
    auto *ejendom = Laest(Konto("k2", "2000,1", "Gødning", R"(,"systemNummer":5001)"));
    // A property save answers with more than the account: first the text, then the questions. The
    // empty list [0,[]] is what makes fejl null below.
    FExchange.Answers = {MedUd(Konto("k2", "2000,1", "Gødning", R"(,"systemNummer":5001)"), R"({"id":""},[0,[]])")};
    FFacade->SaveKonto(u'E', ejendom, true, false, fejl);
    EXPECT_EQ(Operation(), "saveEjendomskonto");
    EXPECT_EQ(LeadingArgs(4), "[1,4,5001,200001]");
    EXPECT_EQ(Arg(5), R"({"value":{"id":"","linier":[]}})");
    // Arguments 6 and 7 are the two flags in the order SaveKonto got them. They are given
    // different values here, so that a swap would show.
    EXPECT_EQ(Arg(6), "true");
    EXPECT_EQ(Arg(7), "false");
    // The questions are a pure out parameter, so an empty holder is sent. The text in argument 5
    // travels both ways and therefore has a value.
    EXPECT_EQ(Arg(8), R"({"value":null})");
    EXPECT_EQ(fejl, nullptr);

    FExchange.Requests.clear();
    FFacade->SaveKonto(u'X', konto, false, false, fejl);
    EXPECT_TRUE(FExchange.Requests.empty()) << "another letter sends nothing";
}

TEST_F(KontoplanFacadeCOTest, ANewAccountTakesTheServersId)
{
    auto *konto = New<TKontoStateCO>();
    konto->kontonummer()->SetAsInteger(300000);
    // Unlike the saves of read accounts above, this one stores the number in the object before the
    // facade is called.
    konto->SaveObject();
    TMultiError *fejl = nullptr;
    // 300000 splits into 3000 and specification 0, a basic account, so the save is followed by a
    // reload and needs the second answer, an empty list.
    FExchange.Answers = {Value(Konto("srv-7", "3000,0")), List("")};
    FFacade->SaveKonto(u'L', konto, false, false, fejl);
    EXPECT_EQ(konto->ObjectID(), QStringLiteral("srv-7"));
    EXPECT_EQ(konto->kredsNummer(), 4);
    EXPECT_EQ(FExchange.Requests.size(), 2u) << "a basic account reloads its sub-accounts, here none";
    EXPECT_EQ(Operation(), "listKontiUdfraNumre");
    // The reload is sent even with no live sub-account to ask for. The empty array at the end is
    // that list of numbers.
    EXPECT_EQ(Args(), "[1,4,-1,[]]");
}

TEST_F(KontoplanFacadeCOTest, QuestionsAtPropertyLevelLeaveTheAccountUntilTheUserConfirms)
{
    // The text is loaded before the account, so that the account's supplerendeTekstID "t1" finds
    // this object, as the assertion on supplerendeTekst() confirms.
    auto *tekst
        = Stored<TSupplerendeTeksterStateCO, kontoplan::TSupplerendeTeksterState>(R"({"id":"t1","linier":["gammel"]})");
    auto *konto = Laest(Konto("k1", "2000,1", "Gødning", R"(,"systemNummer":5001,"supplerendeTekstID":"t1")"));
    ASSERT_EQ(konto->supplerendeTekst(), tekst);
    konto->SettekstKontoplan(QStringLiteral("Kalk"));

    TMultiError *fejl = nullptr;
    // The answer differs from the live objects in both places, "Server" against "Kalk" and "ny"
    // against "gammel", so a reload done in spite of the questions would be seen at once.
    FExchange.Answers = {MedUd(
        Konto("k1", "2000,1", "Server"), R"({"id":"t1","linier":["ny"]},[0,[)" + kAdvarsel + "," + kAdvarsel + "]]")};
    FFacade->SaveKonto(u'E', konto, false, true, fejl);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 2);
    EXPECT_TRUE(fejl->AsQuestions());
    EXPECT_EQ(fejl->GetError(0)->Code(), 1301001);
    // The caller owns the error object. The pointer keeps its old address into the next SaveKonto,
    // so the null expected after that call also shows that SaveKonto resets it itself.
    delete fejl;
    EXPECT_NE(Arg(5).find(R"("linier":["gammel"])"), std::string::npos);
    EXPECT_EQ(konto->tekstKontoplan(), QStringLiteral("Kalk")) << "nothing is reloaded";
    EXPECT_EQ(tekst->linier(), QStringList{"gammel"});

    // With the question list empty the save counts as done, and both account and text now take
    // over the answer. The text object stays the same one, only its lines change.
    FExchange.Answers = {MedUd(Konto("k1", "2000,1", "Kalk", R"(,"systemNummer":5001,"supplerendeTekstID":"t1")"),
        R"({"id":"t1","linier":["ny"]},[0,[]])")};
    FFacade->SaveKonto(u'E', konto, true, true, fejl);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Arg(6), "true");
    EXPECT_EQ(tekst->linier(), QStringList{"ny"}) << "the text as the server saved it";
    EXPECT_EQ(konto->supplerendeTekst(), tekst);
}

TEST_F(KontoplanFacadeCOTest, SavingABasicAccountAboveThePropertyReloadsItsLiveSubAccounts)
{
    // The basic account 1234,0 and two of its sub-accounts are live, together with 4321,1, which
    // belongs to another basic account and must stay out of the reload.
    auto *grund = Laest(Konto("k0", "1234,0"));
    auto *under1 = Laest(Konto("k1", "1234,1"));
    auto *under2 = Laest(Konto("k2", "1234,2"));
    Laest(Konto("k9", "4321,1"));
    TMultiError *fejl = nullptr;

    FExchange.Answers = {Value(Konto("k0", "1234,0")),
        List(Konto("k1", "1234,1", "Nyt navn") + "," + Konto("k2", "1234,2", "Andet navn"))};
    FFacade->SaveKonto(u'K', grund, false, false, fejl);
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(Operation(), "listKontiUdfraNumre");
    // 123401 and 123402 are the live accounts under 1234. Neither the basic account itself,
    // 123400, nor 432101 is asked for.
    EXPECT_EQ(Args(), "[1,4,-1,[123401,123402]]");
    EXPECT_EQ(under1->tekstKontoplan(), QStringLiteral("Nyt navn"));
    EXPECT_EQ(under2->tekstKontoplan(), QStringLiteral("Andet navn"));

    // A sub-account, or any account at property level, reloads nothing.
    FExchange.Requests.clear();
    FExchange.Answers = {Value(Konto("k1", "1234,1"))};
    FFacade->SaveKonto(u'K', under1, false, false, fejl);
    FExchange.Answers = {MedUd(Konto("k0", "1234,0"), R"({"id":""},[0,[]])")};
    FFacade->SaveKonto(u'E', grund, false, false, fejl);
    // Two saves and two requests, so neither was followed by a reload. The first is left out
    // because of specification 1, the second because of the property level, although 1234,0 is a
    // basic account.
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(Operation(0), "saveKredskonto");
    EXPECT_EQ(Operation(1), "saveEjendomskonto");
}

TEST_F(KontoplanFacadeCOTest, AFailedReloadOfSubAccountsIsNotAFailedSave)
{
    auto *grund = Laest(Konto("k0", "1234,0"));
    TMultiError *fejl = nullptr;
    FExchange.Answers = {Value(Konto("k0", "1234,0", "Gemt"))};
    // The counter lets the first send, the save, through to its canned answer and breaks only the
    // second, the reload of the sub-accounts.
    int kald = 0;
    Fail([&kald] {
        if (++kald == 2)
            throw std::runtime_error("nede");
    });
    EXPECT_THROW(FFacade->SaveKonto(u'K', grund, false, false, fejl), EReconnected);
    // "Gemt" comes from the answer to the save, so the account was brought up to date before the
    // reload failed. The failure reaches the caller as an exception and leaves no error on the
    // account.
    EXPECT_EQ(grund->tekstKontoplan(), QStringLiteral("Gemt"));
    EXPECT_EQ(grund->Error(), nullptr);
}

TEST_F(KontoplanFacadeCOTest, SaveFailuresLandOnTheAccountOrHeading)
{
    // One object never saved and one already stored, so that the errors are tried on both kinds.
    auto *ny = New<TKontoStateCO>();
    auto *overskrift = Stored<TKontoOverskriftStateCO, kontoplan::TKontoOverskriftState>(
        R"({"id":"o1","kontoNiveau":{"value":0},"fraKontoNummer":100000})");
    const TObjectCall calls[] = {
        {"SaveKonto", ny,
            [&] {
                TMultiError *fejl = nullptr;
                FFacade->SaveKonto(u'K', ny, false, false, fejl);
            }},
        {"DeleteKonto", ny, [&] { FFacade->DeleteKonto(ny, u'E'); }},
        {"saveKontoOverskrift", overskrift, [&] { FFacade->saveKontoOverskrift(1, -1, overskrift, -1); }},
        {"deleteKontoOverskrift", overskrift, [&] { FFacade->deleteKontoOverskrift(1, -1, overskrift, -1); }},
    };
    // The code thrown and the code looked for have to be the same. The refusal names k1, yet the
    // error is expected on the object given to the call.
    ExpectErrorsOnObjects(
        calls, [] { throw Refusal(1301005); }, 1301005);
    EXPECT_FALSE(ny->Stored()) << "a new account stays unsaved";
}

TEST_F(KontoplanFacadeCOTest, ReadFailuresReconnectOrPassAsTheMethodSays)
{
    auto *soegning = New<TListKontiSoegeParamStateCO>();
    auto *param = New<TListKontoOverskrifterParamStateCO>();
    TKOVDate dato;
    QList<int> numre;
    TKOVObjectList *tekster = nullptr;
    const struct
    {
        const char *Navn;
        // True for the methods that pass an unknown exception on unchanged, false for those that
        // treat it as a lost connection and reconnect.
        bool Reraise;
        std::function<void()> Call;
        // The sends of a failing call: a read goes once more after the reconnect, a change does not.
        int Gange = 2;
    } cases[] = {
        {"hentKontoGennemlaest", true, [&] { Held(FFacade->hentKontoGennemlaest(u'E', 100000, 1, 4, 5001)); }},
        {"listKonti", true,
            [&] {
                // listKonti fills tekster by reference, so the text list can be held only in a
                // statement after the call.
                HeldList(FFacade->listKonti(soegning, tekster));
                HeldList(tekster);
            }},
        {"listKontoOverskrifter", true, [&] { HeldList(FFacade->listKontoOverskrifter(param)); }},
        {"hentForvalg", true, [&] { Held(FFacade->hentForvalg(4, 5001, 1, 1000, 0, &dato)); }},
        {"listNavneKontoMedlemmer", true,
            [&] {
                HeldList(FFacade->listNavneKontoMedlemmer(1, 4, 1000, 0, tekster, 5001));
                HeldList(tekster);
            }},
        {"hentEjdKonto", false, [&] { Held(FFacade->hentEjdKonto(1000, 0, 5001)); }},
        {"listKontiUdfraNumre", false, [&] { FFacade->listKontiUdfraNumre(nullptr, 1, 4, -1); }},
        {"sletAlleEjendomsKontoAnvendtMarkering", false,
            [&] { FFacade->sletAlleEjendomsKontoAnvendtMarkering(1, 4, 5001); }, 1},
        {"saetEjendomsKontoAnvendtMarkering", false,
            [&] { FFacade->saetEjendomsKontoAnvendtMarkering(1, 4, 5001, &dato, true, true); }, 1},
        {"listKontoPlanerLand", false, [&] { FFacade->listKontoPlanerLand(numre); }},
        {"listKontoPlanerKreds", false, [&] { FFacade->listKontoPlanerKreds(4, numre); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The count is compared once per row, so it has to start from zero in each.
        FReconnects = 0;
        // Fail stays in force until the next Fail, so the repeated send of a read fails as well.
        Fail([] { throw Refusal(1301002); });
        EXPECT_EQ(SaveErrorCode(c.Call), 1301002) << "a refusal as EKOVSaveException";
        Fail([] { throw ESystemException(QStringLiteral("orb")); });
        EXPECT_THROW(c.Call(), EReconnected);
        Fail([] { throw std::runtime_error("x"); });
        if (c.Reraise)
            EXPECT_THROW(c.Call(), std::runtime_error) << "unchanged";
        else
            EXPECT_THROW(c.Call(), EReconnected);
        // The refusal causes no reconnect. The system exception always does, and the unknown one
        // only without Reraise, each time once per send. So listKonti gives 1 * 2 = 2,
        // hentEjdKonto 2 * 2 = 4 and sletAlleEjendomsKontoAnvendtMarkering 2 * 1 = 2.
        EXPECT_EQ(FReconnects, (c.Reraise ? 1 : 2) * c.Gange);
    }

    // Without a new session the connection is gone.
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return false; });
    // The runtime_error from the last round of the loop is still in force, so this call fails and
    // asks the handler, which now answers no.
    EXPECT_THROW(FFacade->listKontoPlanerKreds(4, numre), ENoConnection);
}

TEST_F(KontoplanFacadeCOTest, WhileClosingAFailedCallReturnsItsEmptyResult)
{
    // With this set, the failures below end without an exception and without a repeated send.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    auto *soegning = New<TListKontiSoegeParamStateCO>();
    TKOVObjectList *tekster = nullptr;
    // Lists come back as empty objects, the out list too, so callers may go through them without a
    // null check. A single account comes back as null.
    EXPECT_EQ(HeldList(FFacade->listKonti(soegning, tekster))->Count(), 0);
    ASSERT_NE(tekster, nullptr);
    EXPECT_EQ(HeldList(tekster)->Count(), 0);
    EXPECT_EQ(FFacade->hentKontoGennemlaest(u'L', 100000, 1, -1, -1), nullptr);
    // The 7 is there beforehand to show that the failed call empties the list and does not just
    // leave it alone.
    QList<int> numre = {7};
    FFacade->listKontoPlanerLand(numre);
    EXPECT_TRUE(numre.isEmpty());
    auto *konto = Laest(Konto("k1", "1234,0"));
    TMultiError *fejl = nullptr;
    FFacade->SaveKonto(u'K', konto, false, false, fejl);
    // One send each for listKonti, hentKontoGennemlaest, listKontoPlanerLand and SaveKonto. The
    // account is a basic one at district level, so a save that went through would have made a
    // fifth.
    EXPECT_EQ(FExchange.Requests.size(), 4u) << "the save does not go on to the sub-accounts";
}

TEST_F(KontoplanFacadeCOTest, AReadAccountTakesUpItsSupplementaryText)
{
    const std::string medTekst = R"(,"supplerendeTekstID":"t1")";
    FExchange.Answers = {MedUd(Konto("k1", "1000,5", "Korn", medTekst), R"({"id":"t1","linier":["en","to"]})")};
    auto *konto = Held(FFacade->hentKontoGennemlaest(u'L', 100005, 1, -1, -1));
    EXPECT_EQ(Operation(), "hentKontoGennemlaest");
    // The order sent is district, property, chart, number and level, which is not the order of the
    // method's parameters. The null holder at the end takes the text.
    EXPECT_EQ(Args(), R"([-1,-1,1,100005,"L",{"value":null}])");
    ASSERT_NE(konto, nullptr);
    TSupplerendeTeksterStateCO *tekst = konto->supplerendeTekst();
    ASSERT_NE(tekst, nullptr);
    EXPECT_EQ(tekst->ObjectID(), QStringLiteral("t1"));
    EXPECT_EQ(tekst->linier(), (QStringList{"en", "to"}));

    // Read again: the same account, its text object brought up to date rather than made anew.
    FExchange.Answers = {MedUd(Konto("k1", "1000,5", "Havre", medTekst), R"({"id":"t1","linier":["tre"]})")};
    // This read goes through another operation, which sends basic account and specification as
    // separate numbers, but the id k1 still leads to the same live account.
    EXPECT_EQ(Held(FFacade->hentEjdKonto(1000, 5, 5001)), konto);
    EXPECT_EQ(Args(), R"([5001,1000,5,{"value":null}])");
    EXPECT_EQ(konto->tekstKontoplan(), QStringLiteral("Havre"));
    EXPECT_EQ(konto->supplerendeTekst(), tekst);
    EXPECT_EQ(tekst->linier(), QStringList{"tre"});

    // A text without id leaves the account's text as it is.
    FExchange.Answers = {MedUd(Konto("k2", "1000,6"), R"({"id":"","linier":[]})")};
    auto *uden = Held(FFacade->hentEjdKonto(1000, 6, 5001));
    ASSERT_NE(uden, nullptr);
    EXPECT_EQ(uden->supplerendeTekst(), nullptr);
}

TEST_F(KontoplanFacadeCOTest, AnAnswerWithoutIdGivesNoObject)
{
    // The first two answers carry a usable text and the third a filled field. The empty id of the
    // main object alone decides that the result is null.
    FExchange.Answers = {MedUd(Konto("", "1000,5"), R"({"id":"t1","linier":["en"]})"),
        MedUd(Konto("", "1000,5"), R"({"id":"t1","linier":["en"]})"), Value(R"({"id":"","kodeSted":3})")};
    EXPECT_EQ(FFacade->hentKontoGennemlaest(u'E', 100005, 1, 4, 5001), nullptr);
    EXPECT_EQ(FFacade->hentEjdKonto(1000, 5, 5001), nullptr);
    TKOVDate dato;
    EXPECT_EQ(FFacade->hentForvalg(4, 5001, 1, 1000, 5, &dato), nullptr);
}

// The server refuses a new account under a number its level sees already, so a lost refusal leaves the older
// account of the number, which the screens saving a new account need not hold: after a lost answer the account of
// the number is the one sent only when the level owns it and the server did not give it as the save began.
TEST_F(KontoplanFacadeCOTest, ALostNewAccountIsOneGivenAfterTheSaveBegan)
{
    // Makes an unsaved account of 1000,5 owned by the district. Each round needs a fresh one,
    // because a successful match gives the account the server's id.
    const auto ny = [this] {
        auto *konto = New<TKontoStateCO>();
        konto->SetejerNiveau(QChar(u'K'));
        konto->SetkontoplanNummer(1);
        konto->SetkredsNummer(4);
        konto->SetkontoGrundkonto(1000);
        konto->SetkontoSpecifikation(5);
        return konto;
    };
    const auto svar = [](const std::string &Konto) { return MedUd(Konto, R"({"id":""})"); };
    FExchange.Answers = {svar(Konto("11", "1000,5"))};
    // KontiFoer reads the number at the given level and keeps the id found, here "11", as what
    // existed before the save. KontoGemt later reads the same number and compares with this set.
    const QSet<QString> foer = FFacade->KontiFoer(u'K', ny());
    EXPECT_EQ(Operation(), "hentKontoGennemlaest");
    EXPECT_EQ(Args(), R"([4,-1,1,100005,"K",{"value":null}])");
    std::string landets = Konto("12", "1000,5");
    // The 16 is the length of the replaced piece "ejerNiveau":"K" with its quotes. It would have
    // to follow any change to that text.
    landets.replace(landets.find(R"("ejerNiveau":"K")"), 16, R"("ejerNiveau":"L")");
    const struct
    {
        const char *Navn;
        std::string Konto;
        bool Taget;
    } cases[] = {
        {"the account the level saw as the save began", Konto("11", "1000,5"), false},
        {"a newer account of the number another level owns", landets, false},
        {"a newer account of the number the level owns", Konto("13", "1000,5"), true},
    };
    // Id 11 is in foer and is turned down. 12 is new but owned at level L, not K, and is turned
    // down too. 13 is new and owned at K, so the account is taken as saved and gets that id.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TKontoStateCO *konto = ny();
        FExchange.Answers = {svar(c.Konto)};
        EXPECT_EQ(FFacade->KontoGemt(u'K', konto, foer), c.Taget);
        EXPECT_EQ(konto->ObjectID() == QStringLiteral("13"), c.Taget);
    }
}

TEST_F(KontoplanFacadeCOTest, AListReloadsTheLiveAccountsAndGivesTheirTexts)
{
    auto *aaben = Laest(Konto("k1", "1000,1", "Gammel"));
    auto *soegning = New<TListKontiSoegeParamStateCO>();
    soegning->SetkontoplanNummer(1);
    soegning->Setantal(50);
    // k1 is in the answer twice and is also live already, which tries both the removal of
    // duplicates and the reuse of the open account.
    FExchange.Answers = {R"({"returnValue":[0,[)" + Konto("k1", "1000,1", "Ny", R"(,"supplerendeTekstID":"t1")") + ","
        + Konto("k2", "1000,2") + "," + Konto("k1", "1000,1", "Ny", R"(,"supplerendeTekstID":"t1")")
        + R"(]],"returnOutparameters":[[0,[{"id":"t1","linier":["a"]}]]]})"};
    TKOVObjectList *tekster = nullptr;
    TKOVObjectList *konti = HeldList(FFacade->listKonti(soegning, tekster));
    HeldList(tekster);
    EXPECT_EQ(Operation(), "listKonti");
    // Only chart and count were set above. The -1 for district and property, the zero limits and
    // fremad true are the values a new search object starts with.
    EXPECT_NE(Arg(0).find(R"("kontoplanNummer":1,"kredsNummer":-1,"systemNummer":-1,"fraKonto":0,"tilKonto":0,)"
                          R"("antal":50,"fremad":true)"),
        std::string::npos);
    EXPECT_EQ(Arg(1), R"({"value":null})");
    ASSERT_EQ(konti->Count(), 2) << "an id twice gives one element";
    EXPECT_EQ(konti->Objects(0), aaben);
    EXPECT_EQ(aaben->tekstKontoplan(), QStringLiteral("Ny"));
    ASSERT_EQ(tekster->Count(), 1);
    EXPECT_EQ(aaben->supplerendeTekst(), tekster->Objects(0));

    FExchange.Answers = {R"({"returnValue":[0,[)" + Konto("k3", "1000,3") + R"(]],"returnOutparameters":[[0,[]]]})"};
    TKOVObjectList *medlemTekster = nullptr;
    EXPECT_EQ(HeldList(FFacade->listNavneKontoMedlemmer(1, 4, 1000, 0, medlemTekster, -1))->Count(), 1);
    HeldList(medlemTekster);
    EXPECT_EQ(Operation(), "listNavneKontoMedlemmer");
    // The property number is the last parameter of the method but is sent third, before basic
    // account and specification.
    EXPECT_EQ(Args(), R"([1,4,-1,1000,0,{"value":null}])");
}

TEST_F(KontoplanFacadeCOTest, NationalHeadingsTravelWithMinusOneForDistrictAndProperty)
{
    auto *param = New<TListKontoOverskrifterParamStateCO>();
    param->SetkontoplanNummer(1);
    param->SetkredsNummer(-1);
    param->SetsystemNummer(-1);
    FExchange.Answers = {List(R"({"id":"o1","kontoNiveau":{"value":0},"fraKontoNummer":100000,"grenNiveau":0},)"
                              R"({"id":"o2","kontoNiveau":{"value":0},"fraKontoNummer":120000,"grenNiveau":1})")};
    TKOVObjectList *overskrifter = HeldList(FFacade->listKontoOverskrifter(param));
    EXPECT_NE(Arg(0).find(R"("kontoplanNummer":1,"systemNummer":-1,"kredsNummer":-1})"), std::string::npos);
    ASSERT_EQ(overskrifter->Count(), 2);
    auto *overskrift = static_cast<TKontoOverskriftStateCO *>(overskrifter->Objects(1));
    // The heading's kontonummer is built from fraKontoNummer in the answer.
    EXPECT_EQ(overskrift->kontonummer()->AsInteger(), 120000);

    overskrift->SetoverskriftsTekst(QStringLiteral("Salg"));
    FFacade->saveKontoOverskrift(1, -1, overskrift, -1);
    EXPECT_EQ(Operation(), "saveKontoOverskrift");
    EXPECT_EQ(LeadingArgs(3), "[1,-1,-1]");
    EXPECT_NE(Arg(3).find(R"("overskriftsTekst":"Salg")"), std::string::npos);

    // The answer of a delete: the heading as the server keeps it, or, without id, gone.
    FExchange.Answers = {Value(R"({"id":"o2","kontoNiveau":{"value":0},"fraKontoNummer":120000,"grenNiveau":0})")};
    // grenNiveau was 1 when read and is 0 in this answer, so the check below shows that the
    // heading was reloaded and not removed.
    EXPECT_TRUE(FFacade->deleteKontoOverskrift(1, -1, overskrift, -1));
    EXPECT_EQ(LeadingArgs(3), "[1,-1,-1]");
    EXPECT_EQ(overskrift->grenNiveau(), 0);
    FExchange.Answers = {Value(R"({"id":"","kontoNiveau":{"value":0}})")};
    // An answer without id still counts as a successful delete. The heading then leaves both the
    // register of live objects and the list that held it, which drops from 2 to 1, so overskrift
    // is not used after this.
    EXPECT_TRUE(FFacade->deleteKontoOverskrift(1, -1, overskrift, -1));
    EXPECT_EQ(TKOVCorbaObject::Find(TKontoOverskriftStateCO::StaticClass(), QStringLiteral("o2")), nullptr);
    EXPECT_EQ(overskrifter->Count(), 1);
}

TEST_F(KontoplanFacadeCOTest, DatesGoAsYyyymmddAndTheFlagsInTheirOrder)
{
    TKOVDate dato;
    FExchange.Answers = {Value(R"({"id":"f1","tekstPostering":"Salg","kodeMomsiu":2,"kodeSted":3,)"
                               R"("kodeVirkprivat":"1","kodePerson":"","kodeProduktionsgren":120})")};
    auto *forvalg = Held(FFacade->hentForvalg(4, 5001, 1, 1000, 5, &dato));
    EXPECT_EQ(Operation(), "hentForvalg");
    EXPECT_EQ(Args(), "[4,5001,1,1000,5,0]") << "an empty date as 0";
    ASSERT_NE(forvalg, nullptr);
    EXPECT_EQ(forvalg->kodeMomsiu(), 2);
    EXPECT_EQ(forvalg->kodeVirkprivat(), QStringLiteral("1"));
    EXPECT_TRUE(forvalg->kodePerson().isEmpty());
    EXPECT_EQ(forvalg->kodeProduktionsgren(), 120);

    dato.SetAsInteger(20240301);
    FExchange.Answers = {Value(R"({"id":"f1"})")};
    Held(FFacade->hentForvalg(4, 5001, 1, 1000, 5, &dato));
    EXPECT_EQ(Arg(5), "20240301");

    // The flags differ, so that the expected true,false also fixes their order.
    FFacade->saetEjendomsKontoAnvendtMarkering(1, 4, 5001, &dato, true, false);
    EXPECT_EQ(Operation(), "saetEjendomsKontoAnvendtMarkering");
    EXPECT_EQ(Args(), "[1,4,5001,20240301,true,false]");
    FFacade->sletAlleEjendomsKontoAnvendtMarkering(1, 4, 5001);
    EXPECT_EQ(Args(), "[1,4,5001]");

    QList<int> numre;
    FExchange.Answers = {List("1,2,7")};
    FFacade->listKontoPlanerLand(numre);
    EXPECT_EQ(Args(), "") << "no arguments";
    EXPECT_EQ(numre, (QList<int>{1, 2, 7}));
    FExchange.Answers = {List("3")};
    // numre still holds 1, 2 and 7 from the call before. The expected {3} shows that the list is
    // replaced and not added to.
    FFacade->listKontoPlanerKreds(4, numre);
    EXPECT_EQ(Args(), "[4]");
    EXPECT_EQ(numre, QList<int>{3});
}

} // namespace KontoplanFacadeCOTest
