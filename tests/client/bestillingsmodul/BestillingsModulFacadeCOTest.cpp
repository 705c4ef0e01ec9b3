// The ordering facade object against a canned transport: the annual-statement lines it makes of an
// answer (the null amount kept, live lines reloaded), the tax authority's messages as questions, run orders,
// each method's arguments in the server's order, order lines sent without the server's marks, questions and
// messages of a start, a refused note, and how each kind of failure ends, also while the program closes.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StubTestUtil.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsmodulRegistration.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace BestillingsModulFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;

// A heading has no amounts, and all three hold the null amount -1E125. It is an ordinary double,
// so code that adds up or shows amounts has to test for it first.
const std::string kOverskrift = R"({"id":"l0","linieTekst":"Kapitalindkomst","vaerdiQ27":-1E125,)"
                                R"("vaerdiSKAT":-1E125,"vaerdiDiff":-1E125,"niveau":1,"udfold":true})";
// The amounts agree with each other: -38760 less -39120.5 gives the difference 360.5. The halves
// show that decimals are kept.
const std::string kLinie = R"({"id":"l1","linieTekst":"Renteudgifter","vaerdiQ27":-38760,"vaerdiSKAT":-39120.5,)"
                           R"("vaerdiDiff":360.5,"niveau":2,"udfold":false})";

// The base fixture supplies the facade, the canned exchange, the system object and the reconnect
// counter. A test puts answers in FExchange or sets a failure with Fail, calls the facade, and
// then reads the operation and arguments that were sent.
class BestillingsModulFacadeCOTest : public TFacadeTest<TBestillingsModulFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterBestillingsmodulClasses(); }

    // The dates are locals passed by address, so the facade may use them only during the call. The
    // list goes through HeldList, and the tests work with a plain pointer that they do not free.
    TKOVObjectList *Linier()
    {
        TKOVDate fra;
        TKOVDate til;
        fra.SetAsInteger(20240101);
        til.SetAsInteger(20241231);
        return HeldList(FFacade->listAarsOpgoerelseLinier(5001, &fra, &til));
    }

    // The cast is unchecked, so this may be used only on a list that holds annual-statement lines.
    static TAarsopgoerelseSkatStateCO *Linie(TKOVObjectList *Liste, int Index)
    {
        return static_cast<TAarsopgoerelseSkatStateCO *>(Liste->Objects(Index));
    }

    // Errors handed back through out arguments belong to the caller. Kept here, they are freed
    // with the fixture, also when an ASSERT leaves the test early.
    std::vector<std::unique_ptr<TMultiError>> FErrors;
};

// The answer holds a heading followed by an ordinary line, and their places in the list must match
// the answer. The arguments show the dates travelling as whole numbers, 20240101 for the first of
// January 2024.
TEST_F(BestillingsModulFacadeCOTest, TheLinesComeInTheServersOrderWithTheNullAmountKept)
{
    FExchange.Answers = {List(kOverskrift + "," + kLinie)};
    TKOVObjectList *linier = Linier();
    EXPECT_EQ(Operation(), "listAarsOpgoerelseLinier");
    EXPECT_EQ(Args(), "[5001,20240101,20241231]");
    // The count is an ASSERT because the lines are then taken by index.
    ASSERT_EQ(linier->Count(), 2);
    const TAarsopgoerelseSkatStateCO *overskrift = Linie(linier, 0);
    EXPECT_EQ(overskrift->ObjectID(), QStringLiteral("l0"));
    EXPECT_EQ(overskrift->id(), QStringLiteral("l0"));
    EXPECT_EQ(overskrift->vaerdiSKAT(), -1e125) << "not converted to 0";
    EXPECT_TRUE(overskrift->udfold());
    const TAarsopgoerelseSkatStateCO *linie = Linie(linier, 1);
    EXPECT_EQ(linie->linieTekst(), QStringLiteral("Renteudgifter"));
    EXPECT_EQ(linie->vaerdiQ27(), -38760.0);
    EXPECT_EQ(linie->vaerdiSKAT(), -39120.5);
    EXPECT_EQ(linie->vaerdiDiff(), 360.5);
    EXPECT_EQ(linie->niveau(), 2);
}

// An object with the same id is already live when the answer arrives. The list must hold that very
// object with the new text, so that a screen showing it sees the change and no second copy can
// drift apart from it.
TEST_F(BestillingsModulFacadeCOTest, ALiveLineIsReloadedNotMadeTwice)
{
    // This makes the line live under the id l1, the id that the answer repeats.
    auto *levende = Stored<TAarsopgoerelseSkatStateCO, bestillingsmodul::TAarsopgoerelseSkatState>(kLinie);
    FExchange.Answers = {List(stubtest::Replaced(kLinie, "Renteudgifter", "Renter i alt"))};
    TKOVObjectList *linier = Linier();
    ASSERT_EQ(linier->Count(), 1);
    // Comparing the pointers is what tells a reload from a new object with equal values.
    EXPECT_EQ(Linie(linier, 0), levende);
    EXPECT_EQ(levende->linieTekst(), QStringLiteral("Renter i alt"));
}

TEST_F(BestillingsModulFacadeCOTest, ControlInformationFromTheTaxAuthority)
{
    // The answers are used in order, one for each call, so the first call gets true and the second
    // false.
    FExchange.Answers = {Value("true"), Value("false")};
    EXPECT_TRUE(FFacade->maaKontrolOplysningerHentes(5001));
    EXPECT_EQ(Args(), "[5001]");
    EXPECT_FALSE(FFacade->maaKontrolOplysningerHentes(5002));

    // Nothing said leaves the caller's errors as they were.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    TMultiError *fejl = nullptr;
    FFacade->hentKontrolOplysningerFraSkat(5001, fejl);
    // The out argument keeps its place in the list sent to the server, as an object whose value is
    // null.
    EXPECT_EQ(Args(), R"([5001,{"value":null}])");
    EXPECT_EQ(fejl, nullptr);

    FExchange.Answers = {R"({"returnOutparameters":[[0,[{"cName":"c","objectID":"","propertyName":"",)"
                         R"("errorCode":1904001,"errorText":"Allerede bestilt","errorTexts":[],)"
                         R"("errorOfType":{"value":2}}]]]})"};
    // The pointer is still null from the call before, so whatever it holds afterwards was made by
    // this call.
    FFacade->hentKontrolOplysningerFraSkat(5001, fejl);
    // The error is handed to its owner before the ASSERT below, which would leave the test and
    // lose it.
    FErrors.emplace_back(fejl);
    ASSERT_NE(fejl, nullptr);
    ASSERT_EQ(fejl->Count(), 1);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1904001);
    EXPECT_TRUE(fejl->Contains(false, true)) << "a question";
}

// How a call ended: "save <code>" for EKOVSaveException with its error's code, "reconnected" for
// EReconnected, "other" for anything else, "none" without an exception.
std::string Udfald(const std::function<void()> &Call)
{
    // Turning each ending into a short text lets a table compare it as one value. Whatever the
    // call throws ends here, so one unexpected kind fails its row and the remaining rows still
    // run.
    try {
        Call();
    } catch (const EReconnected &) {
        return "reconnected";
    } catch (const EKOVSaveException &E) {
        // The exception's own error comes first, then the error of the object it names, and the
        // code is 0 when there is neither. A refusal with code 1101001 thus gives "save 1101001".
        const TKOVError *error = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
        return "save " + std::to_string(error ? error->Code() : 0);
    } catch (...) {
        return "other";
    }
    return "none";
}

// Four calls are each tried with three kinds of failure. The kind alone decides how the call ends,
// while the call decides how many times it is sent.
TEST_F(BestillingsModulFacadeCOTest, AFailureEndsByItsKind)
{
    const struct
    {
        const char *Navn;
        // The function is handed to Fail and throws in place of an answer, so the facade sees the
        // exception as coming from its exchange.
        std::function<void()> Raise;
        const char *Udfald;
        // The number of reconnects for a single send, multiplied below by the number of sends.
        int Reconnects;
    } failures[] = {
        {"refusal",
            [] {
                throw EInvalidStateException(QString(), QString(), QString(), 1101001, QStringLiteral("Ukendt ejendom"),
                    {}, generel::ErrorType(0));
            },
            "save 1101001", 0},
        // The reconnect succeeds; a read goes once more on the new session, which loses it too, a change does not.
        {"lost connection", [] { throw EExternalException(QStringLiteral("os")); }, "reconnected", 1},
        {"other", [] { throw std::runtime_error("x"); }, "other", 0},
    };
    const struct
    {
        const char *Navn;
        std::function<void(TBestillingsModulFacadeCO &)> Call;
        // The sends of the call: 2 for a read, which goes once more after the reconnect.
        int Gange;
    } calls[] = {
        {"listAarsOpgoerelseLinier",
            [](TBestillingsModulFacadeCO &F) {
                // An unset date serves for both ends of the period, as no answer is ever read
                // here.
                TKOVDate dato;
                F.listAarsOpgoerelseLinier(5001, &dato, &dato);
            },
            2},
        {"maaKontrolOplysningerHentes", [](TBestillingsModulFacadeCO &F) { F.maaKontrolOplysningerHentes(5001); }, 2},
        {"hentPrimoDrift", [](TBestillingsModulFacadeCO &F) { F.hentPrimoDrift(5001); }, 2},
        {"hentKontrolOplysningerFraSkat",
            [](TBestillingsModulFacadeCO &F) {
                // The method returns nothing but an out argument, and it is sent once: the table
                // counts it as a change and not as a read.
                TMultiError *fejl = nullptr;
                F.hentKontrolOplysningerFraSkat(5001, fejl);
            },
            1},
    };
    for (const auto &c : calls) {
        for (const auto &f : failures) {
            SCOPED_TRACE(std::string(c.Navn) + " " + f.Navn);
            Fail(f.Raise);
            // The counter belongs to the fixture and would otherwise add up over the twelve
            // rounds.
            FReconnects = 0;
            EXPECT_EQ(Udfald([&] { c.Call(*FFacade); }), f.Udfald);
            // A lost connection gives 1 * 2 = 2 reconnects for a read and 1 * 1 = 1 for the
            // change. The other failures give 0 whatever the number of sends.
            EXPECT_EQ(FReconnects, f.Reconnects * c.Gange);
        }
    }
}

// Only a stored run type is built from this text, with bestil true, so that it can be told from
// the new one in what is sent.
const std::string kKoerselsType
    = R"({"id":"k1","nr":"100","navn":"Årsafslutning","bemaerkning":"",)"
      R"("tarvikNavn":"Q27AARS","tarvikType":"V","ajourInit":"","ajourDato":0,"bestil":true})";

// An order sends every run type in list order; the server's refusal lands on the first one, or, with none,
// on the exception alone. A failed list read other than a refusal reconnects.
TEST_F(BestillingsModulFacadeCOTest, RunOrdersAndTheirFailures)
{
    // One stored and one new run type are ordered together. The new one shows that unset values go
    // along too, with bestil as false.
    auto *foerste = Stored<TKoerselsTypeStateCO, bestillingsmodul::TKoerselsTypeState>(kKoerselsType);
    auto *anden = New<TKoerselsTypeStateCO>();
    TKOVObjectList typer;
    typer.Add(foerste);
    typer.Add(anden);
    FExchange.Answers = {"{}"};
    FFacade->bestilKoersel(&typer);
    EXPECT_EQ(Operation(), "bestilKoersel");
    const boost::json::array sendt = boost::json::parse(Arg(0)).as_array();
    // The size has to be right before the elements are taken by index.
    ASSERT_EQ(sendt.size(), 2u);
    EXPECT_EQ(sendt.at(0).at("nr"), "100");
    EXPECT_EQ(sendt.at(0).at("bestil"), true);
    EXPECT_EQ(sendt.at(1).at("bestil"), false);

    // The same refusal is raised twice below, once with run types in the list and once without.
    const auto afvis = [] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1214005, QStringLiteral("Ukendt kørsel"), {}, generel::ErrorType(0));
    };
    Fail(afvis);
    try {
        FFacade->bestilKoersel(&typer);
        ADD_FAILURE() << "no refusal";
    } catch (const EKOVSaveException &E) {
        // The refusal concerns the order as a whole, but a screen shows errors by object, so the
        // first run type in the list carries it, in the exception and as its own error.
        EXPECT_EQ(E.Object(), foerste);
        ASSERT_NE(foerste->Error(), nullptr);
        EXPECT_EQ(foerste->Error()->Code(), 1214005);
    }
    TKOVObjectList ingen;
    // With no object to carry the error, the code has to be found on the exception itself.
    EXPECT_EQ(Udfald([&] { FFacade->bestilKoersel(&ingen); }), "save 1214005");
    // An empty order is still sent, as one argument that is an empty list, so the server is the
    // one to refuse it.
    EXPECT_EQ(Args(), "[[]]");
    // The list is emptied while its run types are still in use by the fixture.
    typer.Clear();

    Fail([] { throw std::runtime_error("x"); });
    FReconnects = 0;
    // Here a plain runtime_error leads to a reconnect, whereas the same failure of
    // listAarsOpgoerelseLinier passes through as "other".
    EXPECT_EQ(Udfald([&] { HeldList(FFacade->listKoerselsTyper()); }), "reconnected");
    // The read reconnects after its first failure, goes once more, fails again and reconnects a
    // second time.
    EXPECT_EQ(FReconnects, 2);
}

// During closing there is no screen left to show an error and no use for a new session. The reads
// therefore end quietly, with the empty form of their result, and no reconnect is tried.
TEST_F(BestillingsModulFacadeCOTest, WhileClosingAFailedCallReturnsItsEmptyResult)
{
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    TKOVObjectList *linier = Linier();
    // The empty result is a real list and not null, so callers may count it without a test.
    ASSERT_NE(linier, nullptr);
    EXPECT_EQ(linier->Count(), 0);
    EXPECT_FALSE(FFacade->maaKontrolOplysningerHentes(5001));
    // A number comes back as 0, which the caller cannot tell from a true 0 of the server.
    EXPECT_EQ(FFacade->hentPrimoDrift(5001), 0);
    TMultiError *fejl = nullptr;
    FFacade->hentKontrolOplysningerFraSkat(5001, fejl);
    // The out argument is left null, as after a call that had nothing to report.
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(FReconnects, 0);
}

// The facade is made on first use and then shared, so a pointer to it must not be kept across
// ClearFacades.
TEST_F(BestillingsModulFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    TBestillingsModulFacadeCO *first = FSystem->bestillingsModulFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->bestillingsModulFacade(), first);
    FSystem->ClearFacades();
    TBestillingsModulFacadeCO *second = FSystem->bestillingsModulFacade();
    // The second facade is checked for working, not for differing from the first pointer, because
    // a new object may be given the same address as the deleted one.
    ASSERT_NE(second, nullptr);
    FExchange.Answers = {Value("true")};
    EXPECT_TRUE(second->maaKontrolOplysningerHentes(5001));
}

const std::string kBestilling
    = R"({"id":"V600A","bestillingsNummer":600,"udskriftsNavn":"Årsrapport","udgave":"A","udgaveNavn":"Bank",)"
      R"("stedKode":-2147483647,"stedProtected":false,"udenKontonr":false,"maerke":" ","printLokal":" ",)"
      R"("printCentral":" ","overfoer":"J","periodeFra":20250101,"periodeTil":20251231,"sidsteAarFra":20240101,)"
      R"("sidsteAarTil":20241231,"passiv":false,"status":"P","bestilt":true,"landmandKode":false,)"
      R"("sidsteAarsSpec":false,"kunLogninger":false,"pdfPrint":true,"dialogueEnabled":false,"dlfEnabled":false,)"
      R"("pdfEnabled":true,"brugerId":"DEMO","forretning":true,"vs":true,"kunIntern":false,"udenBundl":false,)"
      R"("fortlNoter":false})";
const std::string kIngen = R"([0,[]])";

// The live object of Class under Id, without keeping the reference a look-up gives; null when none.
template<class TCO>
TKOVForretningsKlasse *Levende(const char *Id)
{
    // The look-up adds a reference, and Free gives it back at once. The pointer returned therefore
    // holds nothing alive: it is good for comparing, and may be followed only while somebody else
    // holds the object.
    TKOVForretningsKlasse *found = TKOVCorbaObject::Find(TCO::StaticClass(), QString::fromLatin1(Id));
    TKOVForretningsKlasse::Free(found);
    return found;
}

std::string Spoergsmaal(int Code)
{
    // A list with one error of the given code, in the form of an out argument. Whether it counts
    // as a question or as an error is not settled here: the same text is a question after
    // startBestillinger and an error after saveNote.
    return R"([0,[{"cName":"c","objectID":"","propertyName":"","errorCode":)" + std::to_string(Code)
        + R"(,"errorText":"Allerede bestilt","errorTexts":[],"errorOfType":{"value":1}}]])";
}

// Id and text are pasted in as they are, so neither may hold a quotation mark or a backslash.
std::string Note(const std::string &Id, const std::string &Tekst)
{
    std::string text = R"({"id":")" + Id + R"(","indgaar":"J","indgaarNiv":"L",)";
    // The pairs for the ten edition letters each end with a comma, and the member ajourDatoIndgaar
    // must follow them.
    for (char e = 'A'; e <= 'J'; ++e)
        text += R"("indgaar)" + std::string(1, e) + R"(":"J","indgaarNiv)" + std::string(1, e) + R"(":"L",)";
    return text + R"("ajourDatoIndgaar":0,"ajourInitIndgaar":"","note":"7","altNote":0,"delNote":0,"noteTekst":")"
        + Tekst + R"(","supTekst":"","kEKode":"E"})";
}

// Each method hands its arguments to the server in the server's order, whatever its own.
TEST_F(BestillingsModulFacadeCOTest, EachMethodSendsItsArgumentsInTheServersOrder)
{
    // A method and its server operation often take the same values in different orders, and most
    // are plain whole numbers, so a swap would compile. The rows use values that differ from each
    // other where possible. listAfsnit, called with 600, 4, 5001 and B, has to send 5001, 4, 600
    // and B.
    const struct
    {
        const char *Operation;
        std::string Answer;
        // The calls that return a list capture this in order to reach HeldList; the others need
        // nothing from the test.
        std::function<void(TBestillingsModulFacadeCO &)> Call;
        // The exact text of the argument list. Some numbers travel bare and others wrapped as
        // {"value":n}, and the text keeps the two forms apart.
        std::string Args;
    } cases[] = {
        {"listAfsnit", List(""), [this](auto &F) { HeldList(F.listAfsnit(600, 4, 5001, u'B')); },
            R"([5001,4,600,"B"])"},
        {"listNoter", List(""), [this](auto &F) { HeldList(F.listNoter(3, 600, 1, -1, -1, u'A', true)); },
            R"([-1,-1,600,"A",3,1,true])"},
        {"listUdgaver", List(""), [this](auto &F) { HeldList(F.listUdgaver(-1, 4, 5001)); }, "[4,5001,-1]"},
        {"listValgteUdskrifter", List(""), [this](auto &F) { HeldList(F.listValgteUdskrifter(4, false, 5001)); },
            "[4,5001,false]"},
        {"listAabneBestillingsNumre", List(""), [this](auto &F) { HeldList(F.listAabneBestillingsNumre(4, 5001, 1)); },
            R"([4,5001,{"value":1}])"},
        {"listUdgaverLandKreds", List(""), [this](auto &F) { HeldList(F.listUdgaverLandKreds(4, 501)); }, "[4,501]"},
        {"deleteNote", "{}", [](auto &F) { F.deleteNote(600, 4, 3, 1, QStringLiteral("7"), 1, 2); },
            R"([4,600,3,1,"7",1,2])"},
        {"deleteAfsnit", "{}", [](auto &F) { F.deleteAfsnit(600, -1, 3, 1); }, "[-1,600,3,1]"},
        {"deleteUdgavenavn", "{}", [](auto &F) { F.deleteUdgavenavn(501, -1, u'B'); }, R"([501,-1,"B"])"},
        {"deleteSamlebestillingsnummer", "{}", [](auto &F) { F.deleteSamlebestillingsnummer(4, 7); }, "[4,7]"},
        {"sletValgteUdskrifter", "{}", [](auto &F) { F.sletValgteUdskrifter(4, 5001); }, "[4,5001]"},
        {"nulstilStatusPaaKoersler", "{}", [](auto &F) { F.nulstilStatusPaaKoersler(4, 5001); }, "[4,5001]"},
        {"listOverfoerteRegnskaber", List(""),
            [this](auto &F) { HeldList(F.listOverfoerteRegnskaber(2024, 4, 20250302, 3)); },
            R"([4,{"value":3},20250302,2024])"},
        {"summerOverfoerteRegnskaber", "{}",
            [](auto &F) { TKOVForretningsKlasse::Free(F.summerOverfoerteRegnskaber(2024, 4)); }, "[4,2024]"},
        {"listRegnskaber", R"({"returnValue":[0,[]],"returnOutparameters":[[0,[]]]})",
            [this](auto &F) {
                // The out argument is sent in its place as a null value, and the empty list in the
                // answer has to leave the pointer null.
                TMultiError *fejl = nullptr;
                HeldList(F.listRegnskaber(10001, QStringLiteral("H1"), 12, 2, 1550, 1699, 2020, fejl, false));
                EXPECT_EQ(fejl, nullptr);
            },
            R"([12,10001,"H1",2020,{"value":2},1550,1699,{"value":null},false])"},
        {"summerRegnskaber", "{}",
            [](auto &F) {
                // The sum comes back as an object that the caller must release, which is done at
                // once because only the arguments are of interest.
                TKOVForretningsKlasse::Free(F.summerRegnskaber(QStringLiteral("H1"), 12, 4, 1502, 1699, -1));
            },
            R"([12,"H1",-1,{"value":4},1502,1699])"},
        {"startBestillinger", R"({"returnOutparameters":[[0,[]],[0,[]]]})",
            [](auto &F) {
                // In the method the two out arguments stand apart, with a flag between them. On
                // the wire they follow each other, questions first and messages after.
                TMultiError *spoergsmaal = nullptr;
                TMultiError *meddelelser = nullptr;
                F.startBestillinger(spoergsmaal, true, meddelelser, 4, 5001, 2, true, QStringLiteral("DIALOGUE"));
            },
            R"([4,5001,true,{"value":null},{"value":null},2,true,"DIALOGUE"])"},
        {"overfoerTilUBX", "{}",
            [](auto &F) {
                TKOVDate fra;
                TKOVDate til;
                fra.SetAsInteger(20250101);
                til.SetAsInteger(20251231);
                // The text is filled beforehand so that the check below can see the call clear it.
                // The answer brings no message, and an old one must not remain.
                QString meddelelse = QStringLiteral("gammel");
                F.overfoerTilUBX(5001, 2, &fra, &til, QStringLiteral("L77"), meddelelse);
                EXPECT_TRUE(meddelelse.isEmpty());
            },
            R"([5001,2,20250101,20251231,"L77"])"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // Setting the answers anew for each row keeps an unused one from reaching the next call.
        FExchange.Answers = {c.Answer};
        c.Call(*FFacade);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Args(), c.Args);
    }
}

// An order line read from the server goes back with its own values, but without the server's marks.
TEST_F(BestillingsModulFacadeCOTest, AnOrderLineGoesBackWithoutTheServersMarks)
{
    // The list call uses the first answer, and the update uses the second, which is empty because
    // the update returns nothing.
    FExchange.Answers = {List(kBestilling), "{}"};
    TKOVObjectList *linier = HeldList(FFacade->listAabneBestillingsNumre(4, 5001, 0));
    ASSERT_EQ(linier->Count(), 1);
    auto *linie = static_cast<TBestillingStateCO *>(linier->Objects(0));
    EXPECT_EQ(linie->ObjectID(), QStringLiteral("V600A"));
    // The line is the second parameter of the method but the third argument on the wire, hence
    // Arg(2) below.
    FFacade->opdaterValgtUdskrift(4, linie, 5001);
    EXPECT_EQ(Operation(), "opdaterValgtUdskrift");
    const boost::json::object sendt = boost::json::parse(Arg(2)).as_object();
    EXPECT_EQ(sendt.at("id"), "V600A");
    EXPECT_EQ(sendt.at("stedKode"), -2147483647);
    // An empty character travels as a text of one zero character. The length 1 is given explicitly
    // because a text made from the plain literal would end at the zero and be empty.
    EXPECT_EQ(sendt.at("status").as_string(), boost::json::string_view("\0", 1));
    EXPECT_EQ(sendt.at("brugerId"), "");
    EXPECT_EQ(sendt.at("pdfPrint"), false);
    EXPECT_EQ(sendt.at("forretning"), false);
    EXPECT_EQ(sendt.at("vs"), false);
    // The received "J" goes back unchanged: overfoer is one of the line's own values and not a
    // mark of the server.
    EXPECT_EQ(sendt.at("overfoer"), "J");

    // A new line made by a screen goes with its empty id, not its ObjectID.
    auto *ny = New<TBestillingStateCO>();
    ny->SetbestillingsNummer(134);
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]],[0,[]]]})"};
    TKOVObjectList linjer;
    linjer.Add(ny);
    TMultiError *spoergsmaal = nullptr;
    TMultiError *meddelelser = nullptr;
    // Lines sent in a list have to follow the same rule as a line sent alone: the id property goes
    // and the temporary object id stays behind.
    FFacade->overfoerBestillinger(spoergsmaal, &linjer, false, meddelelser, 4, 5001);
    // The line was made through the fixture, so the list lets go of it before it ends.
    linjer.Clear();
    const boost::json::array lister = boost::json::parse(Arg(2)).as_array();
    ASSERT_EQ(lister.size(), 1u);
    // The empty id tells the server that the line is new.
    EXPECT_EQ(lister.at(0).at("id"), "");
    EXPECT_EQ(lister.at(0).at("bestillingsNummer"), 134);
}

// The questions and the messages of a start land in their own out arguments; an empty list leaves its
// argument as the caller set it.
TEST_F(BestillingsModulFacadeCOTest, QuestionsAndMessagesOfAStartLandApart)
{
    // Three rows are enough to show the two arguments apart: nothing at all, messages without
    // questions, and both with different codes. In the second row a mix-up would put 1905010 under
    // the questions.
    const struct
    {
        const char *Navn;
        std::string Answer;
        // The expected code, with 0 for an argument that must still be null.
        int Spoergsmaal;
        int Meddelelser;
    } cases[] = {
        {"none", R"({"returnOutparameters":[[0,[]],[0,[]]]})", 0, 0},
        {"messages only", R"({"returnOutparameters":[[0,[]],)" + Spoergsmaal(1905010) + "]}", 0, 1905010},
        {"both", R"({"returnOutparameters":[)" + Spoergsmaal(1904001) + "," + Spoergsmaal(1905010) + "]}", 1904001,
            1905010},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers = {c.Answer};
        // Both pointers start as null in every round, so an error left over from the row before
        // cannot be taken for a new one.
        TMultiError *spoergsmaal = nullptr;
        TMultiError *meddelelser = nullptr;
        FFacade->startBestillinger(spoergsmaal, false, meddelelser, 4, 5001, 0, false, QStringLiteral("DIALOGUE"));
        // Each error gets its owner before it is checked. A null pointer may be stored as well, so
        // no test is needed here.
        FErrors.emplace_back(spoergsmaal);
        FErrors.emplace_back(meddelelser);
        EXPECT_EQ(spoergsmaal ? spoergsmaal->GetError(0)->Code() : 0, c.Spoergsmaal);
        EXPECT_EQ(meddelelser ? meddelelser->GetError(0)->Code() : 0, c.Meddelelser);
        // With no questions the pointer is null and must not be followed.
        if (spoergsmaal) {
            EXPECT_TRUE(spoergsmaal->Contains(false, true)) << "questions to accept";
        }
    }
}

// A chosen printout removed on the server is deleted on the client; a failed removal leaves it.
TEST_F(BestillingsModulFacadeCOTest, AChosenPrintoutIsDeletedOnlyOnceTheServerRemovedIt)
{
    // The line must be live before the call, so that the look-ups afterwards can tell a kept
    // object from a deleted one.
    auto *linie = Stored<TBestillingStateCO, bestillingsmodul::TBestillingState>(kBestilling);
    Fail([] { throw std::runtime_error("x"); });
    // A failure of no special kind reaches the caller as a failed save with the code for an
    // unknown server error.
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->sletValgtUdskrift(4, linie, 5001); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    // The client object is deleted after the server's answer and not before, so a failure leaves
    // the screen with its line intact.
    EXPECT_EQ(Levende<TBestillingStateCO>("V600A"), linie);

    // An empty function switches the failure off, and the exchange gives its answers again.
    Fail(nullptr);
    FExchange.Answers = {"{}"};
    FFacade->sletValgtUdskrift(4, linie, 5001);
    EXPECT_EQ(Operation(), "sletValgtUdskrift");
    // From here on linie points to a deleted object and may not be used; the look-up goes by id
    // for that reason.
    EXPECT_EQ(Levende<TBestillingStateCO>("V600A"), nullptr);
}

// A refused note shows what the server sent back, keeps the id it had and its stored mark, carries the
// server's errors (not questions), and the save fails for it.
TEST_F(BestillingsModulFacadeCOTest, ARefusedNoteKeepsItsIdAndCarriesTheServersErrors)
{
    // The note starts out stored under n1, with a text that differs from the one in the answer, so
    // both what is replaced and what is kept can be seen.
    auto *note = Stored<TNoteStateCO, bestillingsmodul::TNoteState>(Note("n1", "Renter"));
    // The refusal comes as an ordinary answer and not as an exception: a note without an id,
    // together with a list holding an error.
    FExchange.Answers = {R"({"returnValue":)" + Note("", "Renter og gebyrer") + R"(,"returnOutparameters":[)"
        + Spoergsmaal(1906001) + "]}"};
    try {
        FFacade->saveNote(3, 600, 1, 4, note, 5001, u'A', 1);
        // Returning normally would tell the screen that the note was saved, so the refusal has to
        // become an exception.
        ADD_FAILURE() << "the refusal returned as done";
    } catch (const EKOVSaveException &E) {
        EXPECT_EQ(E.Object(), note);
    }
    // The first 22 characters run up to the opening of the note itself: the six arguments before
    // it are checked without spelling out its many members.
    EXPECT_EQ(Args().substr(0, 22), R"([5001,4,600,"A",3,1,{")");
    EXPECT_EQ(Arg(7), R"({"value":1})");
    // The empty id of the answer must not be taken over, or the note could no longer be found
    // under n1 nor be saved again as the same note.
    EXPECT_EQ(note->ObjectID(), QStringLiteral("n1"));
    EXPECT_TRUE(note->Stored());
    EXPECT_EQ(note->noteTekst(), QStringLiteral("Renter og gebyrer"));
    // The note keeps its error as the base type, and the cast shows that it is the kind that can
    // hold several.
    const auto *fejl = dynamic_cast<const TMultiError *>(note->Error());
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1906001);
    // The list has the same form as that of a question, yet here it must count as errors, so the
    // user is not asked to accept what the server has refused.
    EXPECT_TRUE(fejl->Contains(true, false));
    EXPECT_FALSE(fejl->Contains(false, true));
    EXPECT_EQ(Levende<TNoteStateCO>("n1"), note);

    // Accepted, the note takes the stored value under its new id.
    FExchange.Answers = {R"({"returnValue":)" + Note("n2", "Renter") + R"(,"returnOutparameters":[[0,[]]]})"};
    // The second answer brings an id and an empty error list, which together mean that the note
    // was accepted. Only then does the object id change, from n1 to n2.
    FFacade->saveNote(3, 600, 1, 4, note, 5001, u'A', 0);
    EXPECT_EQ(note->ObjectID(), QStringLiteral("n2"));
}

// A save whose call raises EReconnected (a reconnect below it) is a failed save with error 1003, never done;
// while the program closes a failed save or delete raises all the same.
TEST_F(BestillingsModulFacadeCOTest, AFailedSaveNeverReturnsAsDone)
{
    // One note is used through the whole test, and after each failed save it must still be the
    // same stored note.
    auto *note = Stored<TNoteStateCO, bestillingsmodul::TNoteState>(Note("n1", "Renter"));
    // Here the exception stands for a reconnect made further down. For a read it would mean that
    // the caller may start over, but a save must not pass it on, as nobody knows whether the
    // change arrived.
    Fail([] { throw EReconnected(QStringLiteral("igen")); });
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->saveNote(3, 600, 1, 4, note, 5001, u'A', 0); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    // The error is placed on the note as well as in the exception, so a screen that looks at the
    // object finds it.
    ASSERT_NE(note->Error(), nullptr);
    EXPECT_EQ(note->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);

    // The flag stays set for the rest of the test, so every call below is made while the program
    // closes.
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // Quiet endings are for reads alone. A save that was lost has to raise even now, with the code
    // for a lost connection.
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->saveNote(3, 600, 1, 4, note, 5001, u'A', 0); }),
        TQ27CorbaFacade::ErrConnectionLost);
    EXPECT_EQ(note->ObjectID(), QStringLiteral("n1"));
    // A delete without any object follows the same rule, so the error can be found on the
    // exception.
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->deleteUdgavenavn(501, -1, u'B'); }),
        TQ27CorbaFacade::ErrConnectionLost);
    auto *linie = Stored<TBestillingStateCO, bestillingsmodul::TBestillingState>(kBestilling);
    // The line is still live afterwards, as the server did not confirm the removal.
    EXPECT_EQ(facadetest::SaveErrorCode([&] { FFacade->sletValgtUdskrift(4, linie, 5001); }),
        TQ27CorbaFacade::ErrConnectionLost);
    EXPECT_EQ(Levende<TBestillingStateCO>("V600A"), linie);
    // None of the failures above led to a reconnect, neither the one passed up from below nor
    // those during closing.
    EXPECT_EQ(FReconnects, 0);

    // A read while closing returns its empty result; the dates of transfer none at all.
    EXPECT_EQ(FFacade->listOverfoerselsDatoer(2024, 0), nullptr);
    // Most lists come back empty but not null, unlike the dates of transfer just above, whose
    // callers have to test for null.
    EXPECT_EQ(HeldList(FFacade->listSamlebestillinger(4))->Count(), 0);
    // The old text shows that the out argument is cleared also when the call fails, so no earlier
    // address is used by mistake.
    QString adresse = QStringLiteral("gammel");
    FFacade->hentUBXURL(5001, 1, adresse);
    EXPECT_TRUE(adresse.isEmpty());
}

// The dates come newest first and must stay in that order, as the client does not sort them.
TEST_F(BestillingsModulFacadeCOTest, TheDatesOfTransferComeInTheServersOrder)
{
    FExchange.Answers = {R"({"returnValue":[0,[20250302,20250110]]})"};
    // The caller owns the list returned, and the pointer here frees it at the end of the test.
    std::unique_ptr<TKOVList> datoer(FFacade->listOverfoerselsDatoer(2024, 1));
    // The year is the first parameter of the method but the last argument sent, and the other
    // number goes in its wrapped form.
    EXPECT_EQ(Args(), R"([{"value":1},2024])");
    ASSERT_NE(datoer, nullptr);
    ASSERT_EQ(datoer->Count(), 2);
    // The list holds untyped pointers, so the cast is correct only because this method fills it
    // with dates.
    EXPECT_EQ(static_cast<TKOVDate *>(datoer->Items(0))->AsInteger(), 20250302);
    EXPECT_EQ(static_cast<TKOVDate *>(datoer->Items(1))->AsInteger(), 20250110);
    datoer->ClearItems();
}

// The digital annual report accepted as delivered: on the wire under the server's name; answered with
// questions and no stored accounts, the object stays as it was sent, for the repeat.
TEST_F(BestillingsModulFacadeCOTest, AnAcceptAnsweredWithQuestionsKeepsTheAccounts)
{
    // The stored accounts have kodeAccept "N", so the change to "J" after the repeat can be seen.
    const std::string regnskab
        = R"({"id":"r1","systemNummer":5001,"ejendomsNummer":10001,"kodeSkema":5,"modtager":"E","afsend":true,)"
          R"("afsendIkke":false,"afsendDato":0,"afsendKlok":0,"bestillingsNummer":600,"udskriftsNavn":"Årsrapport",)"
          R"("periodeFra":20240101,"periodeTil":20241231,"udgave":"A","koerselsDato":0,"koerselsKlok":0,)"
          R"("kodeAccept":"N","bemaerkning":"","afgiverProjekt":1502,"modtagerProjekt":1550,"udskrId":"",)"
          R"("udskrTxpId":"","seNummer":12345678,"ajourDato":0,"ajourIni":"","prevPeriodeFra":0,"prevPeriodeTil":0})";
    // The accounts are live under r1, and the same object has to serve for the first attempt and
    // for the repeat.
    auto *konto = Stored<TRegnskabStateCO, bestillingsmodul::TRegnskabState>(regnskab);
    // The empty id in the returned value is how the answer says that nothing was stored. The
    // question with it is what the user has to accept before the next attempt.
    FExchange.Answers = {R"({"returnValue":)" + stubtest::Replaced(regnskab, R"("id":"r1")", R"("id":"")")
        + R"(,"returnOutparameters":[)" + Spoergsmaal(1904606) + "]}"};
    TMultiError *spoergsmaal = nullptr;
    // The flag false means that the questions have not been accepted yet; the repeat below sends
    // true. No exception is expected here, because a question is not a failure.
    FFacade->acceptRegnskabSaxen(spoergsmaal, false, konto);
    FErrors.emplace_back(spoergsmaal);
    // The operation has another name than the method, so a search for the one does not lead to the
    // other.
    EXPECT_EQ(Operation(), "acceptRegnskabVirkdk");
    EXPECT_EQ(Arg(1), "false");
    ASSERT_NE(spoergsmaal, nullptr);
    EXPECT_EQ(spoergsmaal->GetError(0)->Code(), 1904606);
    // Taking over the returned value would have left the accounts without an id, and the repeat
    // would then have sent them as new.
    EXPECT_EQ(Levende<TRegnskabStateCO>("r1"), konto);
    EXPECT_EQ(konto->ObjectID(), QStringLiteral("r1"));

    FExchange.Answers
        = {R"({"returnValue":)" + stubtest::Replaced(regnskab, R"("kodeAccept":"N")", R"("kodeAccept":"J")")
            + R"(,"returnOutparameters":[[0,[]]]})"};
    // The first error already has its owner in FErrors, so the variable is set back to null.
    // Otherwise the check below would see the old questions.
    spoergsmaal = nullptr;
    FFacade->acceptRegnskabSaxen(spoergsmaal, true, konto);
    EXPECT_EQ(spoergsmaal, nullptr);
    // With an id in the answer and no questions, the stored value is taken over into the same
    // object.
    EXPECT_EQ(konto->kodeAccept(), QChar(u'J'));
}

// The chosen printout's update leaves the server's refusal to its screen; a lost connection reconnects.
TEST_F(BestillingsModulFacadeCOTest, AChosenPrintoutsUpdateReconnectsAfterALostConnection)
{
    // Both failures are tried on the same new line, which has not been stored, so the ending
    // cannot depend on a server id.
    auto *linie = New<TBestillingStateCO>();
    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1101001, QStringLiteral("Afvist"), {}, generel::ErrorType(0));
    });
    // The refusal comes out with its original type, where the saves above turn it into
    // EKOVSaveException. A screen calling this method has to catch EInvalidStateException itself.
    EXPECT_THROW(FFacade->opdaterValgtUdskrift(4, linie, 5001), EInvalidStateException);
    EXPECT_EQ(FReconnects, 0);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    // The new session is made, but the caller still gets an exception, so it knows that the update
    // was not carried through.
    EXPECT_THROW(FFacade->opdaterValgtUdskrift(4, linie, 5001), EReconnected);
    // One reconnect means one send: the update is a change and is not repeated by itself on the
    // new session.
    EXPECT_EQ(FReconnects, 1);
}

} // namespace BestillingsModulFacadeCOTest
