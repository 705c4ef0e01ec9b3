// The master-data facade object against a canned transport: what each method sends (the system
// object's task period and member included), the client objects it makes of the answer, and how a
// failure of the call ends.

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"
#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"
#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/LaasEjendomInterface.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

namespace StamoplysningerFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;

// Calls the facade with FExchange in the server's place: it hands out canned JSON answers and
// records the requests. A test queues Answers, or sets a failure with Fail, makes the call, then
// reads Operation and Args for what was sent and the client objects for what came back. FSystem
// holds the district, task period and current member that some calls add by themselves. Answers
// must be queued before the call, and requests left from preparation cleared before any are
// counted. The text here is one invalid state as the server reports it, shared by the tests of
// saves that return such states.
const std::string kFejl = R"({"cName":"dk.kov.q27.hovedmodul.server.StamdataCprNumreState","objectID":"c1",)"
                          R"("propertyName":"personnummerEjer","errorCode":1100042,"errorText":"%s mangler",)"
                          R"("errorTexts":["CPR"],"errorOfType":{"value":2}})";

// A refusal by the server concerning department a1, with the code chosen by the test. The code is
// what the tests follow: it must come out again in the save exception, and after a save also in
// the object's error.
EInvalidStateException Refusal(int Code)
{
    return EInvalidStateException(TKredsAfdStateCO::ServerName, QStringLiteral("a1"), QString(), Code,
        QStringLiteral("Afdelingen har medlemmer"), {}, generel::ErrorType(0));
}

using facadetest::SaveErrorCode;

// District 4 and the period 20240101 to 20241231 set here are the numbers the tests expect in the
// arguments of calls that don't take them as parameters. A change to them has to be followed in
// those expected texts.
class StamoplysningerFacadeCOTest : public TFacadeTest<TStamoplysningerFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterHovedmodulClasses(); }
    void PrepareSystem() override
    {
        FSystem->SetAktuelKredsnr(4);
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
    }

    // Makes the member of system number 4711 current.
    void ChooseMember()
    {
        FExchange.Answers.push_back(Value(R"({"id":"m1","systemNummer":4711})"));
        FSystem->SetaktueltMedlem(FFacade->findMedlemsoplysningerState(4711));
        // Finding the member goes through the facade and so leaves a request of its own. It is
        // cleared to let the tests count from nought.
        FExchange.Requests.clear();
    }
};

TEST_F(StamoplysningerFacadeCOTest, SingleReadsSendTheirArgumentsAndReturnTheLiveObject)
{
    const struct
    {
        const char *Operation;
        const char *Args;
        std::string Answer;
        // The call takes the facade as a parameter and returns the common base class, so reads
        // with different arguments and result classes fit in one table.
        std::function<TKOVForretningsKlasse *(TStamoplysningerFacadeCO &)> Call;
        const TKOVClass *Class;
    } cases[] = {
        {"hentStamoplysninger", "[4,10001]", R"({"id":"m1","systemNummer":4711})",
            [](auto &F) { return static_cast<IHentStamoplysninger &>(F).hentStamoplysninger(4, 10001, false); },
            TMedlemsoplysningerStateCO::StaticClass()},
        {"findMedlemsoplysningerState", "[4711]", R"({"id":"m2"})",
            [](auto &F) { return F.findMedlemsoplysningerState(4711); }, TMedlemsoplysningerStateCO::StaticClass()},
        {"hentStamdataFasteDel", "[4,4711]", R"({"id":"f1"})", [](auto &F) { return F.hentStamdataFasteDel(4, 4711); },
            TStamdataFasteDelStateCO::StaticClass()},
        {"hentStamdataEjendomsoplysninger", "[4,4711,20240630]", R"({"id":"e1"})",
            [](auto &F) { return F.hentStamdataEjendomsoplysninger(4, 4711, 20240630); },
            TStamdataEjendomsoplysningerStateCO::StaticClass()},
        {"hentStamdataKontorAftaler", "[4,4711]", R"({"id":"k1"})",
            [](auto &F) { return F.hentStamdataKontorAftaler(4, 4711); }, TStamdataKontorAftalerStateCO::StaticClass()},
        {"hentStamdataCprNumre", "[4,4711]", R"({"id":"c1"})", [](auto &F) { return F.hentStamdataCprNumre(4, 4711); },
            TStamdataCprNumreStateCO::StaticClass()},
        {"hentStamdataOpsaetninge_faktura", "[4711]", R"({"id":"o1"})",
            [](auto &F) { return F.hentStamdataOpsaetninge_faktura(4711); },
            TStamdataOpsaetninge_fakturaStateCO::StaticClass()},
        {"hentBeskatningsform", "[4711,true]", R"({"id":"b7"})",
            [](auto &F) { return F.hentBeskatningsform(4711, true); }, TBeskatningsformStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // Assigning replaces the whole queue, so nothing left over from the row before can answer
        // this call.
        FExchange.Answers = {Value(c.Answer)};
        TKOVForretningsKlasse *obj = Held(c.Call(*FFacade));
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->ClassType(), c.Class);
        // The expected id is taken from the row's own answer, so a new row needs no separate
        // column for it.
        EXPECT_EQ(obj->ObjectID().toStdString(), boost::json::parse(c.Answer).at("id").as_string().c_str());
        // A second read of the same id gives the same live object.
        FExchange.Answers = {Value(c.Answer)};
        EXPECT_EQ(Held(c.Call(*FFacade)), obj);
    }
}

TEST_F(StamoplysningerFacadeCOTest, AMemberReadForReadingOnlySetsReadAdgangWhateverTheOutcome)
{
    // The flag must be set even though this read fails: the caller gets EReconnected, and
    // readAdgang is true all the same.
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(FFacade->hentStamoplysninger(4, 10001, true), EReconnected);
    EXPECT_TRUE(FSystem->readAdgang());
    Fail(nullptr);
    // The failed read left the flag true. It is put back by hand so that the next read, made with
    // false, can be seen not to set it.
    FSystem->SetreadAdgang(false);
    FExchange.Answers = {Value(R"({"id":""})")};
    EXPECT_EQ(FFacade->hentStamoplysninger(4, 10001, false), nullptr) << "an empty id gives no member";
    EXPECT_FALSE(FSystem->readAdgang());
}

// The server refuses a second branch of a running number in a chart, so after a lost answer the branch of the
// number is the one sent only when it holds every field typed: one with another trade code is an older branch a lost
// refusal left, and the new branch stays new for its repeat, which the server then refuses.
TEST_F(StamoplysningerFacadeCOTest, ALostNewBranchIsTheOneOfItsNumberOnlyHoldingWhatWasTyped)
{
    using TGren = hovedmodul::TDriftsgrenState;
    // Builds the branch anew each time it is called, since a save changes the object it is given.
    // The blanks around the text are deliberate: the stored text has none, and the two must still
    // count as the same.
    const auto ny = [this] {
        auto *gren = New<TDriftsgrenStateCO>();
        gren->Setkontoplan(1);
        gren->Setloebenr(7);
        gren->SetdriftsgrenTekst(QStringLiteral(" Kvæg "));
        gren->SetbrancheKode(12);
        return gren;
    };
    // The value a typed branch sends is the base for both stored rows below, so they differ from
    // it only where a lambda says so.
    const hovedmodul::DriftsgrenState sendt = ny()->GetState();
    // As the server stores it: the text trimmed.
    const auto gemt = [](TGren &D) { D.setDriftsgrenTekst(D.driftsgrenTekst().trimmed()); };
    // The first row is the sent branch as stored, the second has the same number 7 but another
    // trade code. Only the first may be taken for the lost save.
    tabtgemttest::ForventEnsAfNoeglen<TDriftsgrenStateCO>(
        FExchange, tabtgemttest::Som<TGren>(sendt, gemt),
        tabtgemttest::Som<TGren>(sendt,
            [&](TGren &D) {
                // The text is trimmed in this row as well, which leaves the trade code, 13 against
                // 12, as the only real difference.
                gemt(D);
                D.setBrancheKode(13);
            }),
        ny, [this](TDriftsgrenStateCO *D) { return FFacade->driftsgrenGemt(D); }, List);
}

// The server refuses a property or a number twice in a period of a partnership, so after a lost answer the
// participant of both is the one sent only when it holds every field typed: one with another share is an older
// participant a lost refusal left. The property's name and the percentage are the server's.
TEST_F(StamoplysningerFacadeCOTest, ALostNewParticipantIsTheOneOfItsPropertyOnlyHoldingWhatWasTyped)
{
    using TDeltager = hovedmodul::TISOplState;
    // Sets every field a user types for a participant, the start date included; these are the
    // fields that a stored participant must match.
    const auto ny = [this] {
        auto *deltager = New<TISOplStateCO>();
        deltager->Setkreds(4);
        deltager->SetkredsISEjendom(4);
        deltager->datoFra()->SetAsInteger(20240101);
        deltager->SetantalDele(100);
        deltager->Setejendom(812);
        deltager->Setkontospec(2);
        deltager->Setandel(40);
        return deltager;
    };
    const hovedmodul::ISOplState sendt = ny()->GetState();
    // The name, the percentage and the partner mark are not set in the new object, so a stored row
    // that has them must still match what was sent.
    const auto gemt = [](TDeltager &D) {
        D.setEjendomNavn(QStringLiteral("Nørregaard"));
        D.setPctAndel(40);
        D.setIsPartner(true);
    };
    tabtgemttest::ForventEnsAfNoeglen<TISOplStateCO>(
        FExchange, tabtgemttest::Som<TDeltager>(sendt, gemt),
        tabtgemttest::Som<TDeltager>(sendt,
            [&](TDeltager &D) {
                gemt(D);
                // Property 812 and number 2 stay the same while the share is 60 against the 40
                // that was typed, so this participant must not be taken for the new one.
                D.setAndel(60);
            }),
        ny, [this](TISOplStateCO *D) { return FFacade->partnerGemt(D, 800); },
        [](const std::string &Raekke) {
            // The participants come inside a partnership, not as a plain list, so the row is
            // wrapped as the partner list of S1, beside an out parameter holding an empty list of
            // invalid states.
            return R"({"returnOutparameters":[[0,[]]],"returnValue":{"id":"S1","partner":[)" + Raekke + "]}}";
        });
}

TEST_F(StamoplysningerFacadeCOTest, ListReadsMakeOneObjectPerValueInOrder)
{
    const struct
    {
        const char *Operation;
        const char *Args;
        std::function<TKOVObjectList *(TStamoplysningerFacadeCO &)> Call;
        const TKOVClass *Class;
    } cases[] = {
        {"listLegaleKredse", "", [](auto &F) { return F.listLegaleKredse(); }, TKredsStateCO::StaticClass()},
        {"listFejltekstDelopgaver", "", [](auto &F) { return F.listFejltekstDelopgaver(); },
            TFejltekstDelopgaveStateCO::StaticClass()},
        {"listHjaelpeOmraade", "", [](auto &F) { return F.listHjaelpeOmraade(); },
            THjaelpeOmraadeStateCO::StaticClass()},
        {"listDriftsgrene", "[5]", [](auto &F) { return F.listDriftsgrene(5); }, TDriftsgrenStateCO::StaticClass()},
        {"hentStamdataTekst", "[4,4711]", [](auto &F) { return F.hentStamdataTekst(4, 4711); },
            TStamdataTekstStateCO::StaticClass()},
        {"getPartnerShipForKreds", "[4,20240630]", [](auto &F) { return F.getPartnerShipForKreds(4, 20240630); },
            TMedlemsoplysningerStateCO::StaticClass()},
        {"listFlytNedlaegEjendomme", "[4]", [](auto &F) { return F.listFlytNedlaegEjendomme(4); },
            TFlytNedlaegEjendomStateCO::StaticClass()},
        {"hentAlleKvitteringerKredsNiveau", "[4]", [](auto &F) { return F.hentAlleKvitteringerKredsNiveau(4); },
            TFlytEjendomOgEjendomSletningArkivStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // x2 stands before x1 on purpose: a list sorted by id would turn them round and fail the
        // two checks of ObjectID.
        FExchange.Answers = {List(R"({"id":"x2"},{"id":"x1"})")};
        TKOVObjectList *list = HeldList(c.Call(*FFacade));
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
        // An assertion that stops the test, because the lines below read positions 0 and 1.
        ASSERT_EQ(list->Count(), 2);
        EXPECT_EQ(list->Objects(0)->ClassType(), c.Class);
        EXPECT_EQ(list->Objects(0)->ObjectID(), QStringLiteral("x2"));
        EXPECT_EQ(list->Objects(1)->ObjectID(), QStringLiteral("x1"));
    }
}

TEST_F(StamoplysningerFacadeCOTest, CallsSendTheSystemObjectsTaskPeriodAndMember)
{
    ChooseMember();
    // The district is changed from the fixture's 4 to 6, so the 6 sent by
    // saveStamdataOpgavestyring shows that it is read at the time of the call. That call has no
    // parameters and still sends [6,4711,20240101,20241231].
    FSystem->SetAktuelKredsnr(6);
    const struct
    {
        const char *Operation;
        const char *Args;
        std::function<void(TStamoplysningerFacadeCO &)> Call;
    } cases[] = {
        {"checkPersonOpl", "[77,20241231]", [](auto &F) { F.checkPersonOpl(77); }},
        {"erPersonoplAflusningOK", "[4711]", [](auto &F) { F.erPersonoplAflusningOK(); }},
        {"saveStamdataOpgavestyring", "[6,4711,20240101,20241231]", [](auto &F) { F.saveStamdataOpgavestyring(); }},
        {"afslutStamdata", "[3,88,20240101,20241231]", [](auto &F) { F.afslutStamdata(3, 88); }},
        {"clearCache", R"([["Opgave","Supplerende"],4711])",
            [](auto &F) {
                F.clearCache({QStringLiteral("Opgave"), QStringLiteral("Supplerende")});
            }},
        {"validSEnrAndDemo", "[1,2,true]", [](auto &F) { F.validSEnrAndDemo(1, 2, true); }},
        {"writeIntegerLConfig", R"(["hans","HENT_KONTOTEKST",3])",
            [](auto &F) { F.writeIntegerLConfig(QStringLiteral("hans"), QStringLiteral("HENT_KONTOTEKST"), 3); }},
        {"saveUserConfig", R"(["hans","<cfg/>"])",
            [](auto &F) { F.saveUserConfig(QStringLiteral("hans"), QStringLiteral("<cfg/>")); }},
        {"triggerNedlaegEjendomJob", "[4]", [](auto &F) { F.triggerNedlaegEjendomJob(4); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // Cleared for each row, so that the size of 1 checked below belongs to this call alone and
        // an extra request would be noticed.
        FExchange.Requests.clear();
        c.Call(*FFacade);
        ASSERT_EQ(FExchange.Requests.size(), 1u);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
    }
}

TEST_F(StamoplysningerFacadeCOTest, WithoutAMemberNothingIsSentForTheMember)
{
    // Without a member this check simply answers false, while the two calls below throw. Callers
    // of those must make sure that a member is chosen first.
    EXPECT_FALSE(FFacade->erPersonoplAflusningOK());
    EXPECT_THROW(FFacade->clearCache({QStringLiteral("Opgave")}), EKOVFrameworkError);
    EXPECT_THROW(FFacade->saveStamdataOpgavestyring(), EKOVFrameworkError);
    // Checked last, so it covers all three calls: they have to stop before anything reaches the
    // transport, not after.
    EXPECT_TRUE(FExchange.Requests.empty());
}

TEST_F(StamoplysningerFacadeCOTest, CheckEjendomSetsTheFlagsOnlyForTwoAndFive)
{
    const struct
    {
        int Answer;
        bool Flag1;
        bool Flag2;
    } cases[] = {
        {0, false, false}, {1, false, false}, {2, true, false}, {3, false, false}, {4, false, false}, {5, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Answer);
        FExchange.Answers = {Value(std::to_string(c.Answer))};
        // Both flags start as true, so the rows that expect false prove that the call writes them
        // and does not merely leave them.
        bool flag1 = true;
        bool flag2 = true;
        FFacade->checkEjendom(10001, 4, flag1, flag2);
        EXPECT_EQ(Args(), "[10001,4]");
        EXPECT_EQ(flag1, c.Flag1);
        EXPECT_EQ(flag2, c.Flag2);
    }
}

TEST_F(StamoplysningerFacadeCOTest, AnswersOfTheGeneralCalls)
{
    // For the personal details an answer of 0 means in order and gives true; 3, standing for any
    // other number, gives false.
    FExchange.Answers = {Value("0"), Value("3")};
    EXPECT_TRUE(FFacade->checkPersonOpl(1));
    EXPECT_FALSE(FFacade->checkPersonOpl(1));

    FExchange.Answers = {R"({"returnOutparameters":["1.0.0.7","1.0.0.0"]})"};
    QString first;
    QString second;
    FFacade->hentVersionsnumre(first, second);
    EXPECT_EQ(first, QStringLiteral("1.0.0.0")) << "the required version comes first";
    EXPECT_EQ(second, QStringLiteral("1.0.0.7"));

    FExchange.Answers = {R"({"returnValue":false,"returnOutparameters":["en","to","tre"]})"};
    QString a;
    QString b;
    QString c;
    EXPECT_TRUE(FFacade->isClientLoggingEnabled(a, b, c)) << "a completed call counts, not the server's boolean";
    // Joining the three texts checks their order in one go; two of them exchanged would not give
    // "entotre".
    EXPECT_EQ(a + b + c, QStringLiteral("entotre"));

    FExchange.Answers = {Value("20240131")};
    EXPECT_EQ(FFacade->getCurrentDate(), 20240131);

    FExchange.Requests.clear();
    FExchange.Answers = {Value(R"("a=1")")};
    QString text;
    FFacade->GetUserConfigProperties(text);
    // One call makes two requests: a notice goes out before the read itself, so the read is found
    // at position 1.
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(Operation(0), "notice");
    EXPECT_EQ(Args(0), R"(["test fra getuserconfig"])");
    EXPECT_EQ(Operation(1), "getUserConfigProperties");

    // An empty error text is not sent as it is: each log puts in a text of its own, with a blank
    // at the end, so the two can be told apart on the server. A text that isn't empty goes
    // unchanged, as "boom" shows.
    FFacade->logKlientFejl(QString());
    EXPECT_EQ(Args(), R"(["fejl='' "])");
    FFacade->logMirtaKlientFejl(QString());
    EXPECT_EQ(Args(), R"(["mirtaFejl='' "])");
    FFacade->logKlientFejl(QStringLiteral("boom"));
    EXPECT_EQ(Args(), R"(["boom"])");
}

TEST_F(StamoplysningerFacadeCOTest, ReadFailuresMapToTheSharedExceptions)
{
    // One call for each kind of result: an object, a list, a date, a number and texts through out
    // parameters. Their defaults differ, but their failures must end in the same exceptions.
    const std::function<void()> calls[] = {
        [this] { FFacade->findMedlemsoplysningerState(1); },
        [this] { HeldList(FFacade->listLegaleKredse()); },
        [this] { FFacade->getCurrentDate(); },
        [this] { FFacade->readIntegerConfig(1, QStringLiteral("K")); },
        [this] {
            QString a, b, c;
            FFacade->isClientLoggingEnabled(a, b, c);
        },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        // A refusal is an answer from the server, so it becomes a save exception with the code
        // kept and starts no reconnect.
        Fail([] { throw Refusal(1201033); });
        EXPECT_EQ(SaveErrorCode(calls[i]), 1201033);
        // A lost connection is the other branch: the caller is told by EReconnected that the
        // session was replaced and that it has no result.
        Fail([] { throw ESystemException(QStringLiteral("orb")); });
        EXPECT_THROW(calls[i](), EReconnected);
    }
    // Each read went once more on the new session, which lost its connection too.
    EXPECT_EQ(FReconnects, 2 * int(std::size(calls)));
}

TEST_F(StamoplysningerFacadeCOTest, WhileClosingAFailedCallReturnsItsDefault)
{
    // With this mark set, a lost connection neither throws nor reconnects: each method gives the
    // value it uses for no answer. The same exception gives EReconnected in the tests where the
    // mark is not set.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // The value for no answer belongs to the method: -2147483647 for the date, -1 for the
    // configuration numbers, 0 for the system number. A caller can't use one test for them all.
    EXPECT_EQ(FFacade->getCurrentDate(), -2147483647);
    EXPECT_EQ(FFacade->readIntegerConfig(1, QStringLiteral("K")), -1);
    EXPECT_EQ(FFacade->readIntegerLConfig(QStringLiteral("u"), QStringLiteral("K")), -1);
    EXPECT_EQ(FFacade->hentSysnrFromCvrNr(12345678), 0);
    EXPECT_FALSE(FFacade->checkPersonOpl(1));
    EXPECT_FALSE(FFacade->validSEnrAndDemo(1, 2, false));
    EXPECT_EQ(FFacade->hentStamdataFasteDel(4, 1), nullptr);
    QString a, b, c;
    EXPECT_FALSE(FFacade->isClientLoggingEnabled(a, b, c));
    // A list read still gives a list, only an empty one, so a caller can run through it without
    // asking for null.
    TKOVObjectList *list = HeldList(FFacade->listDriftsgrene(1));
    EXPECT_EQ(list->Count(), 0);
    TKredsStateCO *kreds = nullptr;
    TKOVObjectList *afdelinger = nullptr;
    TKOVObjectList *kontakter = nullptr;
    // Unlike the list reads, this one makes no lists when it fails, so all three pointers must be
    // tested before use.
    FFacade->listKreds(4, kreds, afdelinger, kontakter);
    EXPECT_EQ(kreds, nullptr);
    EXPECT_EQ(afdelinger, nullptr);
    EXPECT_EQ(kontakter, nullptr);
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(StamoplysningerFacadeCOTest, JobTriggersAnswerFalseForAFailureButALostConnection)
{
    // A failure of any sort, here a plain standard exception and then a refusal, is answered as
    // "not started" and does not reach the caller.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_FALSE(FFacade->triggerFlytningKopiJob());
    Fail([] { throw Refusal(1); });
    EXPECT_FALSE(FFacade->triggerNedlaegEjendomJob(4));
    Fail(nullptr);
    FExchange.Answers = {Value("true")};
    EXPECT_TRUE(FFacade->triggerFlytningKopiJob());
    // Neither failure so far was a lost connection, so no reconnect may have been made; the counts
    // of 1 and 2 below build on this.
    EXPECT_EQ(FReconnects, 0);

    // A lost connection goes to the reconnect; a start that got no answer-lost mark is no start.
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_FALSE(FFacade->triggerFlytningKopiJob());
    EXPECT_EQ(FReconnects, 1);
    // After a lost answer the job may have begun: the text that the start may stand.
    FSystem->SetSessionCookie(QStringLiteral("S1"));
    // NoterTabt marks the answer to this very operation as lost before the exception is thrown.
    // That mark separates this case from the one above, where the start could be answered with
    // false.
    Fail([] {
        TabtSvar::NoterTabt("StamoplysningerFacade", "triggerNedlaegEjendomJob");
        throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
    });
    // Caught by hand because the error inside the exception has to be examined: its text must say
    // that the job may have been started, so that nobody simply starts it again.
    try {
        FFacade->triggerNedlaegEjendomJob(4);
        ADD_FAILURE() << "the lost start answered as not begun";
    } catch (const EKOVSaveException &E) {
        EXPECT_TRUE(TabtSvar::ErMuligvisGemt(E.Error()));
    }
    EXPECT_EQ(FReconnects, 2);
}

TEST_F(StamoplysningerFacadeCOTest, ClientErrorLogsLetEveryFailureThrough)
{
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // The same exception that a read turns into EReconnected comes out unchanged here, without a
    // reconnect. Whoever logs an error must therefore be ready to catch the failure of the logging
    // itself.
    EXPECT_THROW(FFacade->logKlientFejl(QStringLiteral("x")), EExternalException);
    EXPECT_THROW(FFacade->logMirtaKlientFejl(QStringLiteral("x")), EExternalException);
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(StamoplysningerFacadeCOTest, ASaveSendsTheObjectWithTheTaskPeriodAndTakesTheAnswer)
{
    auto *obj = Stored<TStamdataKontorAftalerStateCO, hovedmodul::TStamdataKontorAftalerState>(
        R"({"id":"k1","holdNr":"H1"})");
    FExchange.Answers = {Value(R"({"id":"k1","holdNr":"H2"})")};
    // The save returns the object it was given, not a new one, and has taken the answer into it:
    // holdNr goes from H1 to H2. Pointers to the object stay good.
    EXPECT_EQ(FFacade->saveStamdataKontorAftaler(4, obj, 4711), obj);
    EXPECT_EQ(Operation(), "saveStamdataKontorAftaler");
    // The wire order is not that of the method: called with (4, obj, 4711), it sends the district,
    // the member, the object and then the task period from the system object.
    EXPECT_EQ(Arg(0), "4");
    EXPECT_EQ(Arg(1), "4711");
    // A find that gives position 0 means "begins with"; the rest of the object's JSON is left out
    // of the check.
    EXPECT_EQ(Arg(2).find(R"({"id":"k1")"), 0u);
    EXPECT_EQ(Arg(3), "20240101");
    EXPECT_EQ(Arg(4), "20241231");
    EXPECT_EQ(obj->holdNr(), QStringLiteral("H2"));

    Fail([] { throw Refusal(1402022); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->saveStamdataKontorAftaler(4, obj, 4711); }), 1402022);
    // A refusal reaches the caller twice: as the exception, and as an error left on the object
    // with the same code.
    ASSERT_NE(obj->Error(), nullptr);
    EXPECT_EQ(obj->Error()->Code(), 1402022);
}

TEST_F(StamoplysningerFacadeCOTest, InvalidStatesOfACprSaveComeBackAsQuestionsAfterTheUpdate)
{
    auto *obj = Stored<TStamdataCprNumreStateCO, hovedmodul::TStamdataCprNumreState>(R"({"id":"c1"})");
    // The same invalid state is sent twice and two errors are expected, so equal states are not
    // merged into one.
    FExchange.Answers = {R"({"returnValue":{"id":"c1","personnummerEjer":"0101011234"},"returnOutparameters":[[0,[)"
        + kFejl + "," + kFejl + "]]]}"};
    TMultiError *errors = nullptr;
    EXPECT_EQ(FFacade->saveStamdataCprNumre(errors, 4, 20230101, obj, 4711, 20231231), obj);
    // This save takes its period from its parameters: 20230101 and 20231231 are sent, not the 2024
    // dates of the system object.
    EXPECT_EQ(Args().substr(0, 19), "[4,4711,20230101,20");
    EXPECT_EQ(Arg(3), "20231231");
    EXPECT_EQ(Arg(5), R"({"value":null})");
    // The returned value is taken into the object even though invalid states came with it, so the
    // questions concern numbers that are already updated.
    EXPECT_EQ(obj->personnummerEjer(), QStringLiteral("0101011234"));
    ASSERT_NE(errors, nullptr);
    ASSERT_EQ(errors->Count(), 2);
    EXPECT_EQ(errors->GetError(0)->Code(), 1100042);
    EXPECT_EQ(errors->GetError(0)->Severity(), 1) << "asked as a question";
    // The caller owns the error list it gets through the reference and has to delete it.
    delete errors;

    // Without invalid states the out parameter stays untouched.
    FExchange.Answers = {R"({"returnValue":{"id":"c1"},"returnOutparameters":[[0,[]]]})"};
    // Set to null again, as the old list has just been deleted; a pointer that is still null
    // afterwards shows that the save made no list.
    errors = nullptr;
    FFacade->saveStamdataCprNumre(errors, 4, 20230101, obj, 4711, 20231231);
    EXPECT_EQ(errors, nullptr);
}

TEST_F(StamoplysningerFacadeCOTest, PartnershipInvalidStatesComeBackAsErrors)
{
    auto *partner = New<TISOplStateCO>();
    FExchange.Answers = {R"({"returnOutparameters":[[0,[)" + kFejl + "]]]}"};
    TMultiError *errors = nullptr;
    FFacade->savePartner(partner, errors);
    EXPECT_EQ(Operation(), "savePartner");
    ASSERT_NE(errors, nullptr);
    ASSERT_EQ(errors->Count(), 1);
    // The state that the CPR save gives severity 1, a question, has severity 0 here and stands as
    // an error. The difference comes from the method called, for the text sent is the same.
    EXPECT_EQ(errors->GetError(0)->Severity(), 0);
    delete errors;
}

TEST_F(StamoplysningerFacadeCOTest, DistrictDepartmentsAreDeletedOnTheServerEvenWhenUnstored)
{
    auto *unstored = New<TKredsAfdStateCO>();
    // This object has never been stored, and still the delete is sent to the server and the object
    // is marked as deleting afterwards.
    FFacade->deleteKredsAfd(false, unstored);
    EXPECT_EQ(Operation(), "deleteKredsAfd");
    EXPECT_EQ(Arg(1), "false");
    EXPECT_TRUE(unstored->IsDeleting());

    auto *kontakt = New<TKredsAfdKontaktStateCO>();
    FFacade->deleteKredsAfdKontakt(kontakt);
    EXPECT_EQ(Operation(), "deleteKredsAfdKontakt");
    EXPECT_TRUE(kontakt->IsDeleting());

    // A stored department is used because the request carries its id, a1, and nothing else.
    auto *stored = Stored<TKredsAfdStateCO, hovedmodul::TKredsAfdState>(R"({"id":"a1","afdNr":2})");
    FFacade->deleteKredsAfdArkivMail(stored);
    EXPECT_EQ(Args(), R"(["a1"])");
    EXPECT_FALSE(stored->IsDeleting()) << "only the archive mail goes";
}

TEST_F(StamoplysningerFacadeCOTest, ARefusedDepartmentDeleteKeepsTheDepartmentUntilConfirmed)
{
    auto *afd = Stored<TKredsAfdStateCO, hovedmodul::TKredsAfdState>(R"({"id":"a1","afdNr":2})");
    Fail([] { throw Refusal(1402032); });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->deleteKredsAfd(false, afd); }), 1402032);
    // The mark must wait for the server's consent: after the refusal the department is still in
    // use and can be deleted by a second call.
    EXPECT_FALSE(afd->IsDeleting());
    Fail(nullptr);
    // The first argument is the user's confirmation. It goes out as the second one on the wire,
    // after the id, and the delete now goes through.
    FFacade->deleteKredsAfd(true, afd);
    EXPECT_EQ(Args(), R"(["a1",true])");
    EXPECT_TRUE(afd->IsDeleting());
}

TEST_F(StamoplysningerFacadeCOTest, UnstoredObjectsAreDeletedWithoutACall)
{
    auto *omraade = New<THjaelpeOmraadeStateCO>();
    FFacade->deleteHjaelpeOmraade(omraade);
    EXPECT_TRUE(omraade->IsDeleting());
    auto *anmodning = New<TFlytNedlaegEjendomStateCO>();
    // The two unstored deletes end differently: the help area is marked as deleting, whereas the
    // request to move or close a property only gives true and stays unmarked.
    EXPECT_TRUE(FFacade->deleteFlytNedlaegEjendom(anmodning));
    EXPECT_FALSE(anmodning->IsDeleting());
    // Must stand before the stored area is deleted, for that delete does send a request.
    EXPECT_TRUE(FExchange.Requests.empty());

    auto *stored = Stored<THjaelpeOmraadeStateCO, hovedmodul::THjaelpeOmraadeState>(R"({"id":"h1"})");
    FFacade->deleteHjaelpeOmraade(stored);
    EXPECT_EQ(Args(), R"(["h1"])");
    EXPECT_TRUE(stored->IsDeleting());
}

TEST_F(StamoplysningerFacadeCOTest, ListKredsBuildsTheDistrictAndItsTwoLists)
{
    // The out parameters come as the district, its departments and its contacts. Different
    // lengths, two and one, show up lists that were exchanged.
    FExchange.Answers = {R"({"returnOutparameters":[{"id":"k4","kredsNr":4},[0,[{"id":"a1"},{"id":"a2"}]],)"
                         R"([0,[{"id":"p1"}]]]})"};
    TKredsStateCO *kreds = nullptr;
    TKOVObjectList *afdelinger = nullptr;
    TKOVObjectList *kontakter = nullptr;
    FFacade->listKreds(4, kreds, afdelinger, kontakter);
    Held(kreds);
    HeldList(afdelinger);
    HeldList(kontakter);
    // Out parameters take a place in the request too, each as an empty holder, so one argument
    // becomes four on the wire.
    EXPECT_EQ(Args(), R"([4,{"value":null},{"value":null},{"value":null}])");
    ASSERT_NE(kreds, nullptr);
    EXPECT_EQ(kreds->ObjectID(), QStringLiteral("k4"));
    // Stops the test on a wrong count, since the next line reads position 1.
    ASSERT_EQ(afdelinger->Count(), 2);
    EXPECT_EQ(afdelinger->Objects(1)->ClassType(), TKredsAfdStateCO::StaticClass());
    ASSERT_EQ(kontakter->Count(), 1);
    EXPECT_EQ(kontakter->Objects(0)->ClassType(), TKredsAfdKontaktStateCO::StaticClass());
}

TEST_F(StamoplysningerFacadeCOTest, ABranchLinkSaveUpdatesTheBranchBeforeMakingTheLink)
{
    auto *branch = Stored<TDriftsgrenStateCO, hovedmodul::TDriftsgrenState>(R"({"id":"d1","loebenr":7})");
    // The branch goes both ways: it is sent in a holder and comes back as the out parameter with
    // loebenr 8 for 7, while the link is the return value.
    FExchange.Answers = {R"({"returnValue":{"id":"l1","kontogrund":1000,"kontospec":2},)"
                         R"("returnOutparameters":[{"id":"d1","loebenr":8}]})"};
    auto *link = Held(FFacade->saveDriftsgrenKontotilknytning(branch, 1000, 2, true));
    EXPECT_EQ(Arg(0).find(R"({"value":{"id":"d1")"), 0u);
    EXPECT_EQ(Arg(3), "true");
    // The caller's own branch object has been changed, so what it held before the call, here the
    // number 7, is gone.
    EXPECT_EQ(branch->loebenr(), 8);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->ObjectID(), QStringLiteral("l1"));
}

TEST_F(StamoplysningerFacadeCOTest, TextAndNumberReadsReturnTheServersAnswer)
{
    const struct
    {
        const char *Operation;
        const char *Args;
        const char *Answer;
        // Numbers are turned into text as well, so that methods with a return value and methods
        // with an out parameter can share one table.
        std::function<QString(TStamoplysningerFacadeCO &)> Call;
        const char *Expected;
    } cases[] = {
        {"readStringConfig", R"([4711,"LOGO_OPGAVEVALG"])", R"("ja")",
            [](auto &F) {
                // Starts with an old text, which the answer has to replace; "gammel" coming back
                // would mean that the out parameter was not written.
                QString value = QStringLiteral("gammel");
                F.readStringConfig(4711, QStringLiteral("LOGO_OPGAVEVALG"), value);
                return value;
            },
            "ja"},
        {"readIntegerLConfig", R"(["hans","BUDGET_BRUGER_VISKONTI"])", "12",
            [](auto &F) {
                return QString::number(
                    F.readIntegerLConfig(QStringLiteral("hans"), QStringLiteral("BUDGET_BRUGER_VISKONTI")));
            },
            "12"},
        {"findPostNummerBy", R"(["8000",""])", R"("Aarhus C")",
            [](auto &F) {
                QString result;
                F.findPostNummerBy(QStringLiteral("8000"), QString(), result);
                return result;
            },
            "Aarhus C"},
        {"hentHyperlinkTilHjaelp", "[1200]", R"("https://hjælp/1200")",
            [](auto &F) {
                QString link;
                F.hentHyperlinkTilHjaelp(1200, link);
                return link;
            },
            "https://hjælp/1200"},
        {"getApplicationContext", R"(["q27.client.mirta.timeoutms"])", R"("50000")",
            [](auto &F) {
                QString value;
                F.getApplicationContext(QStringLiteral("q27.client.mirta.timeoutms"), value);
                return value;
            },
            "50000"},
        {"hentSysnrFromCvrNr", "[12345678]", "4711",
            [](auto &F) { return QString::number(F.hentSysnrFromCvrNr(12345678)); }, "4711"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        FExchange.Answers = {Value(c.Answer)};
        // The call stands first because the operation and arguments checked below are read from
        // the request it makes. fromUtf8 is needed for the "æ" in one of the expected texts.
        EXPECT_EQ(c.Call(*FFacade), QString::fromUtf8(c.Expected));
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
    }
}

TEST_F(StamoplysningerFacadeCOTest, AnErrorAreaIsSentAsNewOnlyBeforeTheServerHasIt)
{
    auto *ny = New<TFejltekstDelopgaveStateCO>();
    ny->SetdelopgaveNummer(7);
    // The save answers nothing; the area's stored id is read with the list.
    FExchange.Answers = {"{}", List(R"({"id":"d6","delopgaveNummer":6},{"id":"d7","delopgaveNummer":7})")};
    FFacade->saveFejltekstDelopgave(ny);
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    // Looks at request 0 because the last one is the list read. The leading true tells the server
    // that the area is new.
    EXPECT_NE(FExchange.Requests[0].find(R"("args":[true,)"), std::string::npos) << FExchange.Requests[0];
    EXPECT_EQ(Operation(), "listFejltekstDelopgaver");
    // The save itself gives no id, so the area is found in the list by its number: 7 fits d7 and
    // not d6, which comes first.
    EXPECT_EQ(ny->ObjectID(), QStringLiteral("d7")) << "a second save changes the stored area";
    auto *stored = Stored<TFejltekstDelopgaveStateCO, hovedmodul::TFejltekstDelopgaveState>(
        R"({"id":"d1","delopgaveNummer":201})");
    FFacade->saveFejltekstDelopgave(stored);
    // An area that already has a stored id is sent with false, as a change.
    EXPECT_EQ(Arg(0), "false");
    FFacade->deleteFejltekstDelopgave(stored);
    // The request carries delopgaveNummer 201 and not the id d1, unlike the other deletes tested
    // here.
    EXPECT_EQ(Args(), "[201]") << "deleted by its number";
    EXPECT_TRUE(stored->IsDeleting());
}

TEST_F(StamoplysningerFacadeCOTest, TheJobHistoryFilterIsSentAsItStands)
{
    auto *filter = New<TJobsHistoryFilterParamStateCO>();
    // One row is enough: the check is that the answer's rows become job history objects, a class
    // other than that of the filter sent.
    FExchange.Answers = {List(R"({"id":"j1"})")};
    TKOVObjectList *list = HeldList(FFacade->listJobsHistory(filter));
    EXPECT_EQ(Operation(), "listJobsHistory");
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Objects(0)->ClassType(), TJobHistoryStateCO::StaticClass());
}

TEST_F(StamoplysningerFacadeCOTest, TheSystemObjectOpensAMemberThroughTheFacade)
{
    // Stands in for the lock and only notes which system number it was asked to lock; the other
    // two arguments are left alone.
    struct TLaas : ILaasEjendom
    {
        int Laast = 0;
        void laasEjendom(int LaasSystemNummer, int, QString &) override { Laast = LaasSystemNummer; }
    } laas;
    FSystem->SetMedlemFacader(FFacade, &laas);
    FExchange.Answers = {Value(R"({"id":"m9","systemNummer":4712,"kredsNummer":5,"ejendomsNummer":10002})")};
    FSystem->OpenMember(5, 10002, false);
    EXPECT_EQ(Operation(), "hentStamoplysninger");
    EXPECT_EQ(Args(), "[5,10002]");
    ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    EXPECT_EQ(FSystem->aktueltMedlem()->ObjectID(), QStringLiteral("m9"));
    // The lock is asked for with 4712, the system number from the answer, so the member has to be
    // read before it can be locked. The property number 10002 would be the wrong key.
    EXPECT_EQ(laas.Laast, 4712);
    // laas lives only as long as this test body, so the system object must let go of its pointer
    // before the test returns.
    FSystem->SetMedlemFacader(nullptr, nullptr);
}

TEST_F(StamoplysningerFacadeCOTest, TextLinesAreSavedAsOneSequenceInListOrder)
{
    FExchange.Answers = {List(R"({"id":"t1","tekst":"Første linie"},{"id":"t2","tekst":"Anden linie"})")};
    TKOVObjectList *tekster = HeldList(FFacade->hentStamdataTekst(4, 4711));
    ASSERT_EQ(tekster->Count(), 2);
    static_cast<TStamdataTekstStateCO *>(tekster->Items(0))->Settekst(QStringLiteral("Rettet"));
    // A changed text and a changed order are tried together: t2 must be sent first, and t1 after
    // it with its new text. Each line keeps its id when it moves.
    tekster->Exchange(0, 1);
    FFacade->saveStamdataTekst(4, 4711, tekster);
    EXPECT_EQ(Operation(), "saveStamdataTekst");
    EXPECT_EQ(Args(), R"([4,4711,[{"id":"t2","tekst":"Anden linie"},{"id":"t1","tekst":"Rettet"}]])");

    Fail([] { throw Exception(QStringLiteral("boom")); });
    // A failure that is neither a refusal nor a lost connection still becomes a save exception,
    // with 1003 as its code.
    EXPECT_EQ(SaveErrorCode([&] { FFacade->saveStamdataTekst(4, 4711, tekster); }), 1003);
}

} // namespace StamoplysningerFacadeCOTest
