// The setup facade object against a canned transport: the district and system number each method sends
// for the level asked and the current member, the client objects it makes of the answer, and how a
// failure of the call ends.

#include <exception>
#include <functional>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"

namespace OpsaetningFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;

// Builds the refusal a server call can end with. Only the code varies, because the tests follow
// that number from the thrown exception to the error the caller sees.
EInvalidStateException Refusal(int Code)
{
    return EInvalidStateException(TFeltOverspringStateCO::ServerName, QStringLiteral("o1"), QString(), Code,
        QStringLiteral("Ugyldig værdi"), {}, generel::ErrorType(0));
}

using facadetest::SaveErrorCode;

// Supplies what the base fixture asks for, the classes to register and the state of the system
// object, and adds a way to choose a member. No member is current until a test calls ChooseMember,
// and several tests rely on that starting point.
class OpsaetningFacadeCOTest : public TFacadeTest<TOpsaetningFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        // The object that ChooseMember makes belongs to hovedmodul, so that module's classes are
        // registered beside the setup's own.
        RegisterHovedmodulClasses();
        RegisterOpsaetningClasses();
    }
    // District 4 is the first argument the tests expect wherever the facade takes the district
    // from the system object.
    void PrepareSystem() override { FSystem->SetAktuelKredsnr(4); }

    // Makes the member of system number 5001 current.
    void ChooseMember()
    {
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4})");
        FSystem->SetaktueltMedlem(TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value));
    }
};

// The system number is 5001 for level E with a member. The other four rows give -1: no member at
// either level, level K with a member, and L, which is neither of the two. The three methods are
// run for each row, so they have to agree on the rule.
TEST_F(OpsaetningFacadeCOTest, OnlyThePropertyLevelWithAMemberSendsTheMembersSystemNumber)
{
    auto *overspring = Stored<TFeltOverspringStateCO, opsaetning::TFeltOverspringState>(
        R"({"id":"o1","feltNummer":3,"vaerdier":"JN"})");
    auto *opsaetning
        = Stored<TGenerelOpsaetningStateCO, opsaetning::TGenerelOpsaetningState>(R"({"id":"g1","visKolonnerKreds":2})");
    // The rows without a member must come first. A member once chosen stays current for the rest
    // of the loop, so a later row with false would still run with member 5001.
    const struct
    {
        bool Medlem;
        char16_t Niveau;
        const char *SystemNummer;
    } levels[]
        = {{false, u'E', "-1"}, {false, u'K', "-1"}, {true, u'E', "5001"}, {true, u'K', "-1"}, {true, u'L', "-1"}};
    for (const auto &l : levels) {
        SCOPED_TRACE(std::string(l.Medlem ? "member, " : "no member, ") + char(l.Niveau));
        if (l.Medlem)
            ChooseMember();
        // The bracket is left open because the calls end differently: "[4,5001" becomes "[4,5001]"
        // for the setup and "[4,5001,2]" for the field skip setting.
        const std::string kreds = std::string("[4,") + l.SystemNummer;

        FExchange.Answers = {Value(R"({"id":"g1"})")};
        Held(FFacade->hentGenerelOpsaetning(l.Niveau));
        EXPECT_EQ(Operation(), "hentGenerelOpsaetning");
        EXPECT_EQ(Args(), kreds + "]");

        FFacade->gemGenerelOpsaetning(l.Niveau, opsaetning);
        EXPECT_EQ(Operation(), "gemGenerelOpsaetning");
        // The saved object travels as a further argument after these two. Its content is left to
        // other tests, so only the leading arguments are compared.
        EXPECT_EQ(LeadingArgs(2), kreds + "]");

        FExchange.Answers = {Value(R"({"id":"o1","feltNummer":3,"vaerdier":"JN"})")};
        // The order changes on the way: the caller passes 2 first, while the request carries it
        // third, after the district and the system number.
        FFacade->gemOverspringsOplysninger(2, l.Niveau, overspring);
        EXPECT_EQ(Operation(), "gemOverspringsOplysninger");
        EXPECT_EQ(LeadingArgs(3), kreds + ",2]");
    }
}

// The facade answers these calls by itself. The toolbar counts as shown, saving the switch does
// nothing, and there is no default line. The empty request list covers the three calls together.
TEST_F(OpsaetningFacadeCOTest, WithoutAMemberThePropertysOwnSettingsAreNotAskedFor)
{
    EXPECT_TRUE(FFacade->visToolbar());
    FFacade->gemVisToolbar(false);
    EXPECT_EQ(FFacade->hentForvalgsLinie(), nullptr);
    EXPECT_TRUE(FExchange.Requests.empty());
    // A line saved without a property would be stored for none: refused, and the line keeps no error.
    auto *forvalg = Held(CreateNew<TForvalgStateCO>());
    // The refusal has to come before the call is sent, hence the second check that no request was
    // made.
    EXPECT_THROW(FFacade->gemForvalgsLinie(forvalg), EKOVFrameworkError);
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_EQ(forvalg->Error(), nullptr);
}

TEST_F(OpsaetningFacadeCOTest, TheMembersToolbarAndDefaultLineTravelUnderItsSystemNumber)
{
    ChooseMember();
    // The answer is false on purpose. Without a member visToolbar returns true by itself, so only
    // a value read from the answer can give false.
    FExchange.Answers = {Value("false")};
    EXPECT_FALSE(FFacade->visToolbar());
    EXPECT_EQ(Operation(), "visToolbar");
    EXPECT_EQ(Args(), "[5001]");

    FFacade->gemVisToolbar(true);
    EXPECT_EQ(Operation(), "gemVisToolbar");
    EXPECT_EQ(Args(), "[5001,true]") << "the flag goes as a JSON boolean";

    FExchange.Answers = {Value(R"({"id":"f1","dag":2,"postType":"O"})")};
    auto *forvalg = Held(FFacade->hentForvalgsLinie());
    EXPECT_EQ(Args(), "[5001]");
    ASSERT_NE(forvalg, nullptr);
    EXPECT_EQ(forvalg->dag(), 2);

    // The line was loaded with dag 2. Changing it to 1 shows that the save sends the object's
    // present state and not the value it was loaded from.
    forvalg->Setdag(1);
    FFacade->gemForvalgsLinie(forvalg);
    EXPECT_EQ(Operation(), "gemForvalgsLinie");
    EXPECT_EQ(LeadingArgs(1), "[5001]");
    // The search text joins the id and the day, so it also requires the two members to stand next
    // to each other in this order.
    EXPECT_NE(Args().find(R"("id":"f1","dag":1)"), std::string::npos);
}

TEST_F(OpsaetningFacadeCOTest, AnAnswerWithoutIdGivesNoObject)
{
    ChooseMember();
    // The two answers are used in the order of the calls, the default line first and then the
    // setup. Both carry other members besides the empty id, so it is the id alone that decides
    // that no object is made.
    FExchange.Answers = {Value(R"({"id":"","dag":2})"), Value(R"({"id":"","visKolonnerKreds":2})")};
    EXPECT_EQ(FFacade->hentForvalgsLinie(), nullptr);
    EXPECT_EQ(FFacade->hentGenerelOpsaetning(u'E'), nullptr);

    // The same kind of answer with an id does give an object, which shows that the nulls above do
    // not come from the call itself.
    FExchange.Answers = {Value(R"({"id":"g4","visKolonnerKreds":2,"momsAnvendelseKreds":true})")};
    auto *opsaetning = Held(FFacade->hentGenerelOpsaetning(u'K'));
    ASSERT_NE(opsaetning, nullptr);
    EXPECT_EQ(opsaetning->visKolonnerKreds(), 2);
    EXPECT_TRUE(opsaetning->momsanvendelseKreds());
}

TEST_F(OpsaetningFacadeCOTest, TheFieldSkipListTakesTheColumnNamesAndOneObjectPerId)
{
    // The list starts with an old name, so the test can tell replacing the names from appending to
    // them.
    QStringList navne = {QStringLiteral("gammel")};
    // Four settings come back for two objects. The first "a" makes an object with NN, the empty id
    // is skipped, "b" makes the second object, and the repeated "a" updates the first one to JN
    // without a further entry. The list keeps the order in which the ids first appear.
    FExchange.Answers = {R"({"returnValue":[0,[{"id":"a","feltNummer":1,"vaerdier":"NN"},{"id":"","feltNummer":2},)"
                         R"({"id":"b","feltNummer":3},{"id":"a","feltNummer":1,"vaerdier":"JN"}]],)"
                         R"("returnOutparameters":[[0,["Ny postering","Rettelse"]]]})"};
    // No member is chosen and the system object's district is 4, so 6 and 5009 can only come from
    // the caller. This read takes both as parameters, unlike the save of the same settings.
    TKOVObjectList *list = HeldList(FFacade->hentOverspringsOplysninger(6, navne, 2, 5009));
    EXPECT_EQ(Operation(), "hentOverspringsOplysninger");
    EXPECT_EQ(LeadingArgs(3), "[6,5009,2]") << "the caller's district and system number";
    EXPECT_EQ(navne, QStringList({QStringLiteral("Ny postering"), QStringLiteral("Rettelse")}));
    ASSERT_EQ(list->Count(), 2) << "no object for an empty id, one for a repeated one";
    auto *a = static_cast<TFeltOverspringStateCO *>(list->Objects(0));
    EXPECT_EQ(a->ObjectID(), QStringLiteral("a"));
    EXPECT_EQ(a->vaerdier(), QStringLiteral("JN")) << "the later value";
    EXPECT_EQ(list->Objects(1)->ObjectID(), QStringLiteral("b"));

    // Column names come even without settings.
    FExchange.Answers = {R"({"returnValue":[0,[]],"returnOutparameters":[[0,["Ny linie"]]]})"};
    // An empty list of settings still gives a list object, with count 0, and the names from the
    // answer before are replaced.
    list = HeldList(FFacade->hentOverspringsOplysninger(4, navne, 1, -1));
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(navne, QStringList({QStringLiteral("Ny linie")}));
}

// One object goes through three saves, and each step builds on the one before: the same id comes
// back, then a new id, then an empty one. The order of the steps must be kept.
TEST_F(OpsaetningFacadeCOTest, ASavedFieldSkipSettingIsReloadedRekeyedOrDeleted)
{
    auto *overspring = Stored<TFeltOverspringStateCO, opsaetning::TFeltOverspringState>(
        R"({"id":"4:-1:1:3","feltNummer":3,"vaerdier":"NN"})");
    // Position 0 is the first character, so NN becomes JN.
    overspring->SetVaerdi(0, u'J');
    // The stored setting had no maerker, so the "* " checked below can only have come from the
    // answer.
    FExchange.Answers = {Value(R"({"id":"4:-1:1:3","feltNummer":3,"vaerdier":"JN","maerker":"* "})")};
    FFacade->gemOverspringsOplysninger(1, u'K', overspring);
    EXPECT_NE(Args().find(R"("vaerdier":"JN")"), std::string::npos);
    EXPECT_EQ(overspring->maerker(), QStringLiteral("* ")) << "reloaded from the answer";

    ChooseMember();
    FExchange.Answers = {Value(R"({"id":"4:5001:1:3","feltNummer":3,"vaerdier":"JN","maerker":"* "})")};
    FFacade->gemOverspringsOplysninger(1, u'E', overspring);
    // The answer bears another id, and the object is moved to it instead of being replaced.
    // Callers that hold the pointer keep a valid object.
    EXPECT_EQ(overspring->ObjectID(), QStringLiteral("4:5001:1:3"));
    TKOVForretningsKlasse *found = TFeltOverspringStateCO::StaticClass()->Find(QStringLiteral("4:5001:1:3"));
    EXPECT_EQ(found, overspring) << "the same object under its new id";
    // Gives back what Find returned. The setting itself lives on, and the next save uses it
    // through the first pointer.
    TKOVForretningsKlasse::Free(found);
    // The old id must be dropped when the object is rekeyed, or one object could be found under
    // two ids.
    EXPECT_EQ(TFeltOverspringStateCO::StaticClass()->Find(QStringLiteral("4:-1:1:3")), nullptr);

    // An answer with an empty id counts as a failed save. The caller gets ErrUnknownServerError,
    // and the object keeps the id from the second save.
    FExchange.Answers = {Value(R"({"id":""})")};
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->gemOverspringsOplysninger(1, u'E', overspring); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_FALSE(overspring->IsDeleting()) << "an answer without id stored nothing; the setting stays";
    EXPECT_EQ(overspring->ObjectID(), QStringLiteral("4:5001:1:3"));
}

// Each read meets three failures in turn: a refusal, a lost connection and an unrelated exception.
// The refusal becomes a save error with its code and does not reconnect. The lost connection
// reconnects for all four methods. They differ in the third failure, which hentGenerelOpsaetning
// passes on as it is.
TEST_F(OpsaetningFacadeCOTest, ReadFailuresReconnectExceptTheGeneralSetupsOwnFailures)
{
    ChooseMember();
    QStringList navne;
    const struct
    {
        const char *Navn;
        // True for the read that lets an unrelated exception through. Its refusals and lost
        // connections are handled as for the others.
        bool Reraise;
        std::function<void()> Call;
    } cases[] = {
        {"hentOverspringsOplysninger", false,
            [&] { HeldList(FFacade->hentOverspringsOplysninger(4, navne, 1, 5001)); }},
        {"hentForvalgsLinie", false, [this] { Held(FFacade->hentForvalgsLinie()); }},
        {"visToolbar", false, [this] { FFacade->visToolbar(); }},
        {"hentGenerelOpsaetning", true, [this] { Held(FFacade->hentGenerelOpsaetning(u'E')); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The count runs through the three failures of one method, so it starts again for the next
        // one.
        FReconnects = 0;
        Fail([] { throw Refusal(1801002); });
        EXPECT_EQ(SaveErrorCode(c.Call), 1801002) << "a refusal as EKOVSaveException";
        Fail([] { throw ESystemException(QStringLiteral("orb")); });
        EXPECT_THROW(c.Call(), EReconnected);
        Fail([] { throw std::runtime_error("x"); });
        // Decides the total below. A lost connection gives two reconnects, one for the first try
        // and one for the repeat. An unrelated exception adds two more unless it is passed on,
        // which makes 4 or 2.
        if (c.Reraise)
            EXPECT_THROW(c.Call(), std::runtime_error) << "unchanged";
        else
            EXPECT_THROW(c.Call(), EReconnected);
        // Each reconnect is followed by the read's one repeat, which fails too.
        EXPECT_EQ(FReconnects, c.Reraise ? 2 : 4);
    }
}

TEST_F(OpsaetningFacadeCOTest, SaveFailuresLandOnTheSavedObject)
{
    ChooseMember();
    auto *overspring = Stored<TFeltOverspringStateCO, opsaetning::TFeltOverspringState>(R"({"id":"o1"})");
    auto *forvalg = Stored<TForvalgStateCO, opsaetning::TForvalgState>(R"({"id":"f1"})");
    auto *opsaetning = Stored<TGenerelOpsaetningStateCO, opsaetning::TGenerelOpsaetningState>(R"({"id":"g1"})");
    // Pairs each object with the call that saves it, so the error can be looked for on the object
    // that was sent.
    const TObjectCall cases[] = {
        {"gemOverspringsOplysninger", overspring, [&] { FFacade->gemOverspringsOplysninger(1, u'E', overspring); }},
        {"gemForvalgsLinie", forvalg, [&] { FFacade->gemForvalgsLinie(forvalg); }},
        {"gemGenerelOpsaetning", opsaetning, [&] { FFacade->gemGenerelOpsaetning(u'E', opsaetning); }},
    };
    ExpectErrorsOnObjects(
        cases, [] { throw Refusal(1801003); }, 1801003);
    // Three saves give three reconnects, one each. A failing read counts two because it is
    // repeated; a save is not sent a second time.
    EXPECT_EQ(FReconnects, int(std::size(cases))) << "only the lost connection reconnects";
}

// Unlike the other saves, this one has no object that could carry an error. The exceptions come
// out with their own types, the refusal is not turned into a save error, and nothing reconnects.
TEST_F(OpsaetningFacadeCOTest, TheToolbarSwitchLetsEveryFailureThrough)
{
    ChooseMember();
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_THROW(FFacade->gemVisToolbar(true), EExternalException);
    Fail([] { throw Refusal(1); });
    EXPECT_THROW(FFacade->gemVisToolbar(true), EInvalidStateException);
    EXPECT_EQ(FReconnects, 0);
}

// The same failure that would otherwise reconnect is swallowed once the system is closing. The
// reads end with an empty list, null, true and null, and the save of the line returns quietly.
TEST_F(OpsaetningFacadeCOTest, WhileClosingAFailedReadReturnsItsDefault)
{
    ChooseMember();
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    QStringList navne = {QStringLiteral("gammel")};
    EXPECT_EQ(HeldList(FFacade->hentOverspringsOplysninger(4, navne, 1, 5001))->Count(), 0);
    // The old name is gone although no answer arrived, so the caller does not go on with column
    // names from an earlier read.
    EXPECT_TRUE(navne.isEmpty());
    EXPECT_EQ(FFacade->hentForvalgsLinie(), nullptr);
    EXPECT_TRUE(FFacade->visToolbar());
    EXPECT_EQ(FFacade->hentGenerelOpsaetning(u'E'), nullptr);
    auto *forvalg = Stored<TForvalgStateCO, opsaetning::TForvalgState>(R"({"id":"f1"})");
    EXPECT_NO_THROW(FFacade->gemForvalgsLinie(forvalg));
    EXPECT_EQ(FReconnects, 0);
}

// Asking twice must give the same object. After ClearFacades the old pointer is not used again,
// and the new one is only checked for null: a new object may be placed at the address of a freed
// one, so comparing the two would prove nothing.
TEST_F(OpsaetningFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilItClearsItsFacades)
{
    TOpsaetningFacadeCO *first = FSystem->opsaetningFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->opsaetningFacade(), first);
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->opsaetningFacade(), nullptr);
}

TEST(OpsaetningRegistration, FindsEveryClientObjectByItsServerName)
{
    RegisterOpsaetningClasses();
    // The second registration is deliberate: the fixtures register before each test, so a repeat
    // must leave the lookups below intact.
    RegisterOpsaetningClasses();
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.opsaetning.server.FeltOverspringState", TFeltOverspringStateCO::StaticClass()},
        {"dk.kov.q27.opsaetning.server.ForvalgState", TForvalgStateCO::StaticClass()},
        {"dk.kov.q27.opsaetning.server.GenerelOpsaetningState", TGenerelOpsaetningStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ServerName);
        // Both ways to a class are checked, by the server's name for the value and by the client
        // class name, and they have to lead to the same class object.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
    // The facade object is found by its class name only; it has no server value.
    EXPECT_EQ(GetClass(TOpsaetningFacadeCO::StaticClass()->ClassName()), TOpsaetningFacadeCO::StaticClass());
}

} // namespace OpsaetningFacadeCOTest
