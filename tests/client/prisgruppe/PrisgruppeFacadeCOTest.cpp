// The price-groups facade object against a canned transport: the operation and arguments of each method,
// how answers to saves, stops and deletes reach the client objects (objections kept on an object that
// stays), which failures the single reads map, and the facade held by a list call across a reconnect.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

namespace PrisgruppeFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;
using namespace prisgruppe;

// This serves as the stored object and as the server's answer. Its id equals the objectID in
// kIndvendinger and the one looked up in the tests, and its sats1 of 25 is what tells a reloaded
// object from one with a typed value. Change these together.
const std::string kPrisgruppe
    = R"({"id":"P100:4:5001:0","prisgruppeNummer":100,"fraDato":20250101,"tilDato":99991231,"aktiv":"A",)"
      R"("prisgruppeTekst":"Maskiner","sats1":25,"sats2":-1E125,"sats3":0,"sats4":0,"antalEnheder":1.5,)"
      R"("janejKode":"J","talKode1":1,"talKode2":2,"talKode3":3,"diverse1":" ","prisgruppeNummerNiv":"L",)"
      R"("fraDatoNiv":"L","tilDatoNiv":"L","aktivNiv":"L","prisgruppeTekstNiv":"L","sats1Niv":"K",)"
      R"("sats2Niv":" ","sats3Niv":"L","sats4Niv":"L","antalEnhederNiv":"L","janejKodeNiv":"L","talKode1Niv":"L",)"
      R"("talKode2Niv":"L","talKode3Niv":"L","diverse1Niv":"L","prisgruppeNiv":"K","ajourfoertDato":20250106,)"
      R"("ajourfoertInitialer":"KREDS"})";
// The account 123456 is what the expected arguments take apart: 1234 as the basic account and 56
// as the rest.
const std::string kKontering
    = R"({"id":"K123456004:-1:-1:20250101","konto":123456,"kontoTekst":"Konto","fraDato":20250101,)"
      R"("tilDato":99991231,"prisgruppeNummer":10,"prisgruppeTekst":"Maskiner","iBrug":"A","visKode":"J",)"
      R"("danType":" ","formel":4,"konto1":123456,"konto2":-1,"fraGrundlag1":-1,"tilGrundlag1":-1,)"
      R"("fraGrundlag2":-1,"tilGrundlag2":-1,"fraDatoNiv":"L","tilDatoNiv":"L","prisgruppeNummerNiv":"L",)"
      R"("iBrugNiv":"L","visKodeNiv":"L","danTypeNiv":"L","konto1Niv":"L","konto2Niv":" ","fraGrundlag1Niv":" ",)"
      R"("tilGrundlag1Niv":" ","fraGrundlag2Niv":" ","tilGrundlag2Niv":" ","konteringNiv":"L",)"
      R"("ajourfoertDato":20250106,"ajourfoertInitialer":"ADMIN"})";
// An answer with an empty id stands for no object: nothing stored by a save, or no version left
// after a delete.
const std::string kTomPrisgruppe = R"({"id":""})";
// Two objections on the same object, with tilDato first; the test reads the first one by position,
// so their order matters. The form without objections is [0,[]].
const std::string kIndvendinger
    = R"([0,[{"cName":"PrisgruppeState","objectID":"P100:4:5001:0","propertyName":"tilDato","errorCode":1030001,)"
      R"("errorText":"Gyldighedsperioden slutter før den begynder.","errorTexts":[],"errorOfType":{"value":0}},)"
      R"({"cName":"PrisgruppeState","objectID":"P100:4:5001:0","propertyName":"prisgruppeNummer",)"
      R"("errorCode":1030002,"errorText":"Prisgruppen findes ikke.","errorTexts":[],"errorOfType":{"value":0}}]])";

// Text is taken by value, so the shared constants stay as they are. Only the first occurrence is
// replaced, and From must be present: otherwise find returns npos and replace throws
// std::out_of_range.
std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

// Plain joining of Json text, so both arguments must already be valid Json. With kTomPrisgruppe
// and "[0,[]]" it gives {"returnValue":{"id":""},"returnOutparameters":[[0,[]]]}.
std::string SaveAnswer(const std::string &Value, const std::string &Indvendinger)
{
    return R"({"returnValue":)" + Value + R"(,"returnOutparameters":[)" + Indvendinger + "]}";
}

// Only the code varies between uses; the tests look for that same number at the other end, in the
// error the caller or the object receives.
EInvalidStateException Refusal(int Code)
{
    return EInvalidStateException(TPrisgruppeStateCO::ServerName, QStringLiteral("P100"), QString(), Code,
        QStringLiteral("Ugyldig"), {}, generel::ErrorType(0));
}

// The overrides supply what the module needs: its registered classes, and a task period ending
// 20251231. That date is the one the version operations and stopPrisgruppe must send, although no
// test passes it to them.
class PrisgruppeFacadeCOTest : public TFacadeTest<TPrisgruppeFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterPrisgruppeClasses(); }
    void PrepareSystem() override { FSystem->SetopgaveValgTildato(20251231); }

    // The object is registered under the id in the Json, where Find can reach it. The tests hold a
    // plain pointer and do not free it, and the pointer must not be used after a facade call that
    // deletes the object.
    TPrisgruppeStateCO *Prisgruppe(const std::string &Json = kPrisgruppe)
    {
        return Stored<TPrisgruppeStateCO, TPrisgruppeState>(Json);
    }
    TKonteringStateCO *Kontering() { return Stored<TKonteringStateCO, TKonteringState>(kKontering); }

    // A member rather than a local, so its address stays valid for the calls that are stored in
    // the table and run later.
    TKOVDate FDato;
};

// The facade's parameter order differs from the order on the wire. listPrisgrupper(85, 99, true,
// 4, 5001, date) must send 5001, 4, date, 99, 85, true; its arguments all differ, so a swapped
// pair shows.
TEST_F(PrisgruppeFacadeCOTest, EachMethodSendsItsOperationWithItsArguments)
{
    TPrisgruppeStateCO *prisgruppe = Prisgruppe();
    TKonteringStateCO *kontering = Kontering();
    FDato.SetAsInteger(20250630);
    // The values as the object sends them (its member without a property as a new value's), written as the
    // requests are read back.
    const auto sendt = [](const std::string &Json) { return boost::json::serialize(boost::json::parse(Json)); };
    // Taken once, before any call runs. stopPrisgruppe still expects this text after
    // savePrisgruppe has reloaded the object, which holds because the save is answered with the
    // same kPrisgruppe. A different answer there would need a new expected text.
    const std::string p = sendt(statecotests::Json(prisgruppe->GetState()));
    const std::string k = sendt(statecotests::Json(kontering->GetState()));
    const struct
    {
        const char *Navn;
        std::function<void()> Call;
        std::string Answer;
        const char *Operation;
        // The whole argument list as Json text, so a missing or additional argument fails as well
        // as a wrong one. Dates appear as plain numbers, such as 20250630.
        std::string Args;
    } cases[] = {
        {"listPrisgrupper", [&] { HeldList(FFacade->listPrisgrupper(85, 99, true, 4, 5001, &FDato)); },
            List(kPrisgruppe), "listPrisgrupper", "[5001,4,20250630,99,85,true]"},
        {"listKonteringer", [&] { HeldList(FFacade->listKonteringer(40, 5, 641, false, -1, -1, &FDato, false)); },
            List(""), "listKonteringer", "[-1,-1,20250630,false,641,5,40,false]"},
        {"savePrisgruppe", [&] { FFacade->savePrisgruppe(4, prisgruppe, 5001, &FDato); },
            SaveAnswer(kPrisgruppe, "[0,[]]"), "savePrisgruppe", "[5001,4,20250630," + p + R"(,{"value":null}])"},
        {"saveKontering", [&] { FFacade->saveKontering(kontering, -1, -1, &FDato); }, SaveAnswer(kKontering, "[0,[]]"),
            "saveKontering", "[-1,-1,20250630," + k + R"(,{"value":null}])"},
        // The account's basic account: 123456 sends 1234.
        {"findesFlereKonteringerKontogrund", [&] { EXPECT_TRUE(FFacade->findesFlereKonteringerKontogrund(kontering)); },
            Value("true"), "findesFlereKonteringerKontogrund", "[1234]"},
        {"hentKonteringOverskrift", [&] { Held(FFacade->hentKonteringOverskrift(4, 123456)); },
            Value(R"({"id":"KO4:123456","konto1Linie1":"Mængde"})"), "hentKonteringOverskrift", "[4,123456]"},
        {"hentPrisgruppeOverskrift", [&] { Held(FFacade->hentPrisgruppeOverskrift(0, 100)); },
            Value(R"({"id":"PO0:100"})"), "hentPrisgruppeOverskrift", "[0,100]"},
        {"visMuligeFormler alle",
            [&] { HeldList(FFacade->visMuligeFormler(20250630, 0, 0, Vejledning::KONTERING, true)); }, List(""),
            "visMuligeFormler", R"([true,0,0,20250630,{"value":1}])"},
        {"visMuligeFormler konto",
            [&] { HeldList(FFacade->visMuligeFormler(20250630, 6410, 1, Vejledning::PRISGRUPPE, false)); }, List(""),
            "visMuligeFormler", R"([false,6410,1,20250630,{"value":2}])"},
        // The version operations work at the end of the chosen task period.
        {"sletKonteringVersion", [&] { FFacade->sletKonteringVersion(kontering, 4, 5001); }, Value(kKontering),
            "sletKonteringVersion", "[5001,4,1234,56,4,20251231]"},
        {"stopPrisgruppe", [&] { FFacade->stopPrisgruppe(prisgruppe); }, Value(kPrisgruppe), "stopPrisgruppe",
            "[" + p + ",20251231]"},
        {"sletPrisgruppeVersion", [&] { FFacade->sletPrisgruppeVersion(4, prisgruppe, 5001); }, Value(kPrisgruppe),
            "sletPrisgruppeVersion", "[5001,4,100,20251231]"},
        {"stopKontering", [&] { FFacade->stopKontering(4, 20250101, kontering, 1234, 50, 59, 20250630); }, "{}",
            "stopKontering", "[1234,50,59,4,20250101,20250630]"},
        {"sletKontering", [&] { FFacade->sletKontering(4, kontering, 1234, 56, 56); }, "{}", "sletKontering",
            "[1234,56,56,4]"},
    };
    // The rows share two objects and run in order. sletKontering deletes the rule and so has to
    // stay behind the other rows that use kontering; a row added after it would work on a deleted
    // object.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Clearing the requests makes the count below cover this row's call alone, and the single
        // answer replaces any left from the row before.
        FExchange.Requests.clear();
        FExchange.Answers = {c.Answer};
        // Here -1 means that the call ended without an error.
        EXPECT_EQ(SaveErrorCode(c.Call), -1);
        // ASSERT ends the test if the call sent nothing or sent twice, as the two checks that
        // follow describe a single request.
        ASSERT_EQ(FExchange.Requests.size(), 1u);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
    }
    // The answer to sletKontering was an empty {}, so the facade has to remove the client object
    // by itself, with no value telling it to.
    EXPECT_EQ(
        TKOVCorbaObject::Find(TKonteringStateCO::StaticClass(), QString::fromStdString("K123456004:-1:-1:20250101")),
        nullptr)
        << "the national delete deleted the rule";
}

// Objections keep the object: reloaded from a stored version, or as sent when nothing was stored, and
// carrying the objections as questions. Without objections an answer without id stored nothing: the save
// fails and the object keeps what was typed.
TEST_F(PrisgruppeFacadeCOTest, ObjectionsStayOnTheObjectAndAnAnswerWithoutIdKeepsIt)
{
    // Code tells whether the save failed, Sats1 whether the object was reloaded, and Errors how
    // many objections it carries. Objections alone are no failure: the first two rows expect -1
    // together with two errors.
    const struct
    {
        const char *Navn;
        std::string Answer;
        int Code;
        double Sats1;
        int Errors;
    } cases[] = {
        {"objections, nothing stored", SaveAnswer(kTomPrisgruppe, kIndvendinger), -1, 30.0, 2},
        {"objections, version stored", SaveAnswer(kPrisgruppe, kIndvendinger), -1, 25.0, 2},
        {"stored", SaveAnswer(kPrisgruppe, "[0,[]]"), -1, 25.0, 0},
        {"nothing stored, no objections", SaveAnswer(kTomPrisgruppe, "[0,[]]"), TQ27CorbaFacade::ErrUnknownServerError,
            30.0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TPrisgruppeStateCO *prisgruppe = Prisgruppe();
        // The typed 30 differs from the 25 in kPrisgruppe, so sats1 afterwards shows its source:
        // 25 means reloaded from the answer, 30 means the object kept what was typed.
        prisgruppe->Setsats1(30.0);
        FExchange.Answers = {c.Answer};
        EXPECT_EQ(SaveErrorCode([&] { FFacade->savePrisgruppe(4, prisgruppe, 5001, nullptr); }), c.Code);
        TKOVForretningsKlasse *live
            = TKOVCorbaObject::Find(TPrisgruppeStateCO::StaticClass(), QStringLiteral("P100:4:5001:0"));
        // Free gives back what Find handed out. The object is read again further down, so this
        // must not be its end; the next check compares addresses only.
        TKOVForretningsKlasse::Free(live);
        EXPECT_EQ(live, prisgruppe) << "the object stays registered";
        EXPECT_EQ(prisgruppe->sats1(), c.Sats1);
        // The cast gives null when the object has no error, and the count is then taken as 0.
        const auto *fejl = dynamic_cast<const TMultiError *>(prisgruppe->Error());
        EXPECT_EQ(fejl ? fejl->Count() : 0, c.Errors);
        if (fejl && fejl->Count() > 0) {
            // Severity 1 is what the facade must give an objection from a save, so that it is put
            // as a question.
            EXPECT_EQ(fejl->GetError(0)->Severity(), 1);
            EXPECT_EQ(fejl->GetError(0)->PropertyName(), QStringLiteral("tilDato"));
        }
        // Every round works under the same id, so the objections are removed here; left in place
        // they could be counted in a later row that expects none.
        prisgruppe->SetError(nullptr);
    }
}

// The steps build on each other: the first delete moves the object to a new id, and the second one
// has to find and remove it under that id.
TEST_F(PrisgruppeFacadeCOTest, VersionAnswersRekeyOrDeleteAndAStopLeavesTheRule)
{
    TPrisgruppeStateCO *prisgruppe = Prisgruppe();
    // The version above under its own id.
    FExchange.Answers = {Value(
        Replaced(Replaced(kPrisgruppe, "P100:4:5001:0", "P100:4:-1:20250101"), R"("sats1":25)", R"("sats1":22.5)"))};
    // The answer carries another id and a rate of 22.5, and the same client object takes over
    // both. The pointer stays valid, which the checks below and the next delete rely on.
    FFacade->sletPrisgruppeVersion(-1, prisgruppe, 5001);
    EXPECT_EQ(prisgruppe->ObjectID(), QStringLiteral("P100:4:-1:20250101"));
    EXPECT_EQ(prisgruppe->sats1(), 22.5);
    // None above: the object goes.
    FExchange.Answers = {Value(kTomPrisgruppe)};
    FFacade->sletPrisgruppeVersion(4, prisgruppe, -1);
    // The lookup uses the id from the first answer, as the old one would be missing in any case.
    // From here on prisgruppe must not be used.
    EXPECT_EQ(TKOVCorbaObject::Find(TPrisgruppeStateCO::StaticClass(), QStringLiteral("P100:4:-1:20250101")), nullptr);

    TKonteringStateCO *kontering = Kontering();
    FExchange.Answers = {"{}"};
    FFacade->stopKontering(4, 20250101, kontering, 1234, 56, 56, 20250630);
    // The stop is answered without a value, and the end date reads 0 and not the 20250630 that was
    // sent: the facade does not write the stop date into the object.
    EXPECT_EQ(kontering->tilDato()->AsInteger(), 0);
    FExchange.Answers = {"{}"};
    FFacade->sletKonteringGrundkonto(kontering);
    // Only the basic account goes to the server: 123456 is cut to 1234, with no part of the
    // remaining 56.
    EXPECT_EQ(Args(), "[1234]");
    EXPECT_EQ(
        TKOVCorbaObject::Find(TKonteringStateCO::StaticClass(), QStringLiteral("K123456004:-1:-1:20250101")), nullptr);
}

TEST_F(PrisgruppeFacadeCOTest, SingleReadsMapTheServersRefusalAndReconnectAfterALostConnection)
{
    // A heading with an empty id is none.
    FExchange.Answers = {Value(R"({"id":""})")};
    // The caller gets a null pointer and not a heading without an id, so a caller has to check for
    // null before using the result.
    EXPECT_EQ(FFacade->hentPrisgruppeOverskrift(0, 100), nullptr);

    TKonteringStateCO *kontering = Kontering();
    // Each read is run against each failure below, which gives twelve combinations with the same
    // expectations for all three reads.
    const struct
    {
        const char *Name;
        std::function<void()> Read;
    } reads[] = {
        {"findesFlereKonteringerKontogrund", [&] { FFacade->findesFlereKonteringerKontogrund(kontering); }},
        {"hentKonteringOverskrift", [&] { Held(FFacade->hentKonteringOverskrift(1, 100)); }},
        {"hentPrisgruppeOverskrift", [&] { Held(FFacade->hentPrisgruppeOverskrift(0, 100)); }},
    };
    // The last two rows raise the same class with nearly the same text. Only the number decides: 0
    // counts as a lost connection and leads to EReconnected, while 500 passes through with no
    // reconnect.
    const struct
    {
        const char *Name;
        std::function<void()> Raise;
        // The class raised; empty for the refusal, which becomes its error.
        QString Raised;
        // Two reconnects come from one read: the first failure reconnects and repeats the read,
        // and the repeat fails and reconnects again before EReconnected reaches the caller. A
        // higher number would mean repeated attempts without this limit.
        int Reconnects;
    } failures[] = {
        {"a refusal", [] { throw Refusal(1030002); }, QString(), 0},
        // The read goes once more on the new session, which loses it too.
        {"a lost connection", [] { throw EExternalException(QStringLiteral("os")); }, QStringLiteral("EReconnected"),
            2},
        {"a call the transport gave up unanswered",
            [] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0")); }, QStringLiteral("EReconnected"),
            2},
        {"a transport failure passes unchanged",
            [] { throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 500")); }, QStringLiteral("Exception"),
            0},
    };
    FSystem->SetSessionCookie(QStringLiteral("S1"));
    for (const auto &read : reads) {
        for (const auto &f : failures) {
            SCOPED_TRACE(std::string(read.Name) + ": " + f.Name);
            // The counter is reset for each pair, so reconnects from an earlier pair are not added
            // in.
            FReconnects = 0;
            Fail(f.Raise);
            // The refusal is checked by its code instead of a class name, so this branch leaves
            // before the reconnect check.
            if (f.Raised.isEmpty()) {
                EXPECT_EQ(SaveErrorCode(read.Read), 1030002);
                continue;
            }
            QString raised;
            try {
                read.Read();
            } catch (const Exception &E) {
                // The name is that of the class actually thrown, not of the type caught. If
                // nothing is thrown, raised stays empty and fails below, since the rows that get
                // here all name a class.
                raised = E.ClassName();
            }
            EXPECT_EQ(raised, f.Raised);
            EXPECT_EQ(FReconnects, f.Reconnects);
        }
    }
    // A list call must hand on the server's code as well, not only the single reads above.
    Fail([] { throw Refusal(1030002); });
    EXPECT_EQ(
        SaveErrorCode([&] { HeldList(FFacade->listKonteringer(85, 0, 0, true, -1, -1, nullptr, true)); }), 1030002);
}

TEST_F(PrisgruppeFacadeCOTest, SavesAndDeletesEndAsErrorsOnTheirObjects)
{
    TPrisgruppeStateCO *prisgruppe = Prisgruppe();
    TKonteringStateCO *kontering = Kontering();
    // Each row pairs a call with the object that should receive its error. prisgruppe and
    // kontering serve three rows each, so a refused call, a delete included, has to leave its
    // object in place for the rows after it.
    const TObjectCall calls[] = {
        {"savePrisgruppe", prisgruppe, [&] { FFacade->savePrisgruppe(4, prisgruppe, 5001, nullptr); }},
        {"saveKontering", kontering, [&] { FFacade->saveKontering(kontering, -1, -1, nullptr); }},
        {"stopPrisgruppe", prisgruppe, [&] { FFacade->stopPrisgruppe(prisgruppe); }},
        {"stopKontering", kontering, [&] { FFacade->stopKontering(4, 0, kontering, 1234, 56, 56, 0); }},
        {"sletPrisgruppe", prisgruppe, [&] { FFacade->sletPrisgruppe(prisgruppe); }},
        {"sletKonteringVersion", kontering, [&] { FFacade->sletKonteringVersion(kontering, -1, -1); }},
    };
    // The same refusal meets every call, and its code 1030006 is the one expected on each object.
    ExpectErrorsOnObjects(
        calls, [] { throw Refusal(1030006); }, 1030006);
}

// A list call holds its share of the facade: a reconnect that clears the system object's facades meanwhile
// frees it only when the call's share goes.
TEST_F(PrisgruppeFacadeCOTest, AListCallsShareOutlivesTheFacadesBeingCleared)
{
    std::shared_ptr<TPrisgruppeFacadeCO> facade = FSystem->prisgruppeFacade();
    // The facade is dereferenced below, so a null one has to end the test here.
    ASSERT_TRUE(facade);
    EXPECT_EQ(FSystem->prisgruppeFacade(), facade);
    // The system object lets go of its share; the local shared_ptr now keeps the facade alive, as
    // a running list call would.
    FSystem->ClearFacades();
    FExchange.Answers = {List(kPrisgruppe)};
    // The list is fetched through the old facade after the clearing, to show that it still works
    // and is not merely still in memory.
    TKOVObjectList *liste = HeldList(facade->listPrisgrupper(85, 99, true, 4, 5001, nullptr));
    EXPECT_EQ(liste->Count(), 1);
    // The old facade is still held at this point, so a new one cannot have been given the same
    // address and the comparison is reliable. Releasing facade earlier would undo that.
    EXPECT_NE(FSystem->prisgruppeFacade(), facade) << "the next use makes a new one";
    // The old facade loses the test's share while the system object already has another, so its
    // end must not disturb the new one.
    facade.reset();
}

} // namespace PrisgruppeFacadeCOTest
