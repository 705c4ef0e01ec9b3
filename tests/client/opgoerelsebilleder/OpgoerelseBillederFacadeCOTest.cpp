// The statement-pictures facade object against a canned transport: what each method sends and hands out,
// the combined call's cache and when it answers, the server's posting refusal of a recalculation,
// proposals among the postings, saves that never pass for done, and answers that change nothing.

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/StubTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "common/FejlKoder.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatStateCO.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/ForskelsBeloebStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"

namespace OpgoerelseBillederFacadeCOTest {

using namespace opgoerelsebilledertest;
using facadetest::SaveErrorCode;
using stubtest::Replaced;

// JSON for an out argument as a request carries it when the caller's variable holds nothing.
// Expected argument texts repeat it once per out variable: beregnOpgoerelse sends six,
// beregnBillede four.
const std::string kN = R"({"value":null})";
// An answer's list with no items. Lists here have the form "[0,[items]]", so this is also exactly
// what Beskeder and Liste give for no arguments.
const std::string kIngen = "[0,[]]";
const std::string kOk = R"({"value":14})";

// A list of server messages, one per code, as an out parameter carries it.
std::string Beskeder(std::initializer_list<int> Koder)
{
    // The comma goes before an item unless the text is still empty, so one code gives no
    // separator. Beskeder({1701004, 1701006}) gives "[0,[A,B]]", where A and B are the
    // InvalidState texts of the two codes in that order.
    std::string items;
    for (const int kode : Koder)
        items += (items.empty() ? "" : ",") + InvalidState(kode);
    return "[0,[" + items + "]]";
}

// Builds a whole answer of the server. Both arguments are JSON text already and are inserted
// unchanged. An empty Result leaves the return value out altogether, which differs from "null",
// where it is present and null. Svar("true", {"3"}) gives
// {"returnValue":true,"returnOutparameters":[3]}, and with neither part the answer is "{}".
std::string Svar(const std::string &Result, std::initializer_list<std::string> Outs)
{
    std::string outs;
    for (const std::string &out : Outs)
        outs += (outs.empty() ? "" : ",") + out;
    std::string svar = "{";
    if (!Result.empty())
        svar += R"("returnValue":)" + Result + (Outs.size() ? "," : "");
    if (Outs.size())
        svar += R"("returnOutparameters":[)" + outs + "]";
    return svar + "}";
}

// Wraps finished JSON items in the list form without checking them. That lets a test put a wrong
// item in a list, as Liste({"null"}) does to get a list whose single item is null.
std::string Liste(std::initializer_list<std::string> Items)
{
    std::string items;
    for (const std::string &item : Items)
        items += (items.empty() ? "" : ",") + item;
    return "[0,[" + items + "]]";
}

// The smallest value an object can be loaded from here: an id and nothing else. MedId("") gives a
// value with an empty id, which the tests use both for a save answered without id and for a
// recalculation that hands out no account.
std::string MedId(const std::string &Id)
{
    return R"({"id":")" + Id + R"("})";
}

// A statement line of the picture with its own id.
std::string Linie(const std::string &Id)
{
    // The text looked for is the id as it is written in kOpgoerelse, so a change of that
    // constant's id must be made here and in GemtLinie's default as well.
    return Replaced(kOpgoerelse, R"("id":"oø1")", R"("id":")" + Id + "\"");
}

// JSON text as the fixture reads it back from a request.
std::string Normal(const std::string &Json)
{
    // Parsing and writing again evens out blanks and escapes, so an expected text may be laid out
    // freely. The order of keys is kept, so it must match the request's. Text that is not valid
    // JSON, the empty text included, makes the parse throw.
    return boost::json::serialize(boost::json::parse(Json));
}

// Runs the facade against the transport in FExchange: a test puts answers into it, calls FFacade,
// then reads the request back with Operation and Args. The fixture also takes ownership of what
// the calls hand out, through Held and HeldList for objects and lists and HeldError for errors, so
// the tests themselves delete nothing.
class OpgoerelseBillederFacadeCOTest : public TFacadeTest<TOpgoerelseBillederFacadeCO>
{
protected:
    // The answers in these tests carry notes, postings, account numbers and supplementary
    // information besides the module's own values, so the classes of those modules are registered
    // too.
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterNotaterClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterPosteringerClasses();
        RegisterSupplerendeoplysningerClasses();
    }

    // Gives the session a current member and a period, from which the facade fills arguments its
    // callers do not pass. danOpgoerelseStateObjekt(1010, 5, "AOD") is expected to send
    // [5001,1010,5,"AOD",20240101,20241231], where 5001 and both dates come from here. A change of
    // these values therefore changes many expected argument texts.
    void PrepareSystem() override
    {
        const auto medlem = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":5001,"kredsNummer":4,"kontoplanNummer":1})");
        FSystem->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
    }

    void TearDown() override
    {
        // as_const makes the loop use the const iterators, so the Qt list is not detached, that is
        // copied, just to be walked through. The errors go before the base class takes down the
        // rest.
        for (TKOVError *error : std::as_const(FErrors))
            delete error;
        TFacadeTest::TearDown();
    }

    // Hands the error over to the fixture, which deletes it in TearDown, and returns it with its
    // own type so that the call can be nested. Null passes through and is not recorded. The same
    // pointer must not be handed over twice, since nothing here looks for duplicates and it would
    // be deleted twice.
    template<class E>
    E *HeldError(E *Error)
    {
        if (Error)
            FErrors.append(Error);
        return Error;
    }

    // The ids of a list's objects, the list held until the test ends.
    std::string Ids(TKOVObjectList *List)
    {
        // A null list gives "null" and an empty one gives "", so an expectation can tell "no list
        // handed out" from "a list without objects". The ids stand in list order, which means the
        // order of the answer is checked too.
        HeldList(List);
        if (!List)
            return "null";
        std::string ids;
        for (int i = 0; i < List->Count(); ++i)
            ids += (ids.empty() ? "" : ",") + List->Objects(i)->ObjectID().toStdString();
        return ids;
    }

    // Hands the object to the fixture and returns its id, or "null" when there is none. The
    // wording matches what Ids gives for a null list.
    std::string Id(TKOVForretningsKlasse *Obj) { return Held(Obj) ? Obj->ObjectID().toStdString() : "null"; }

    // Takes ownership of the error and sums it up as text in one step, such as "1703030/1", or "-"
    // when there is nothing to report. Call it once per error handed out, for the reason given at
    // HeldError.
    template<class E>
    std::string HeldKoder(E *Error)
    {
        return Koder(HeldError(Error));
    }

    // A stored client object of class T, loaded from the value Json of its class V.
    template<class T, class V>
    T *Gemt(const std::string &Json)
    {
        return Stored<T, V>(Json);
    }

    // The default id is the one the combined call's picture line has. A test that calls this
    // without arguments therefore holds the very client object that the cached answer later refers
    // to.
    TOpgoerelseStateCO *GemtLinie(const std::string &Id = "oø1")
    {
        return Gemt<TOpgoerelseStateCO, opgoerelsebilleder::TOpgoerelseState>(Linie(Id));
    }

    // The value the object sends, as JSON text.
    template<class T>
    static std::string Sendt(T *Obj)
    {
        // The text follows the object's present state, so take it before a call that gives the
        // object a new id if it is to be compared with what that call sent.
        return statecotests::Json(Obj->GetState());
    }

    // A combined call for the picture "FI" of property 5001 with all steps (parts 31, confirmation 0,
    // all lines, primary supplementary information of every place, secondary of place 0 only).
    void Cache(const std::string &Out)
    {
        // The answer has no return value, just two out parameters: an object with the posting in
        // both its fields, and Out, which holds the results the cache will later give. Running
        // this sends a request of its own, so a test must read Sent() after it, not before.
        FExchange.Answers = {R"({"returnOutparameters":[{"id":"io","postering":)" + kPostering + R"(,"modPostering":)"
            + kPostering + "}," + Out + "]}"};
        TMultiError *questions = nullptr;
        TBundledCallsController::ExecuteBundledCalls(QStringLiteral("TfrmOpgorelseBillede.gemKOVExecute"), -1, 0, 31,
            nullptr, nullptr, QStringLiteral("FI"), true, false, true, questions);
        // Questions that the combined call hands out belong to the caller, so they go to the
        // fixture even though the tests do not look at them here.
        HeldError(questions);
        // A failed ASSERT leaves just this helper, not the test that called it. The test goes on
        // and is reported as failed, so later failures in it may be mere consequences of a cache
        // that was not made.
        ASSERT_TRUE(TBundledCallsController::IsBundledCallsUsable());
    }

    // An out value of status 14 with the lists Lister filled with one message each.
    static std::string CachedOut(const std::vector<std::pair<std::string, int>> &Lister)
    {
        // First clears the message 1703001 that OutState puts in, so that the result holds no
        // messages beyond those in Lister. Then "meddelelser":[] becomes "meddelelser":[message]
        // for the pair {"meddelelser", 1703030}. The names must be those of lists that are empty
        // in the text, and an empty Lister gives a value without messages.
        std::string out = Replaced(OutState("u1", kOk), "[" + InvalidState(1703001) + "]", "[]");
        for (const auto &[liste, kode] : Lister)
            out = Replaced(out, "\"" + liste + "\":[]", "\"" + liste + "\":[" + InvalidState(kode) + "]");
        return out;
    }

    // Requests are counted from the start of the test. Comparing the count before and after a call
    // shows where its answer came from: the same number means the cache, one more means the
    // server.
    std::size_t Sent() const { return FExchange.Requests.size(); }

    // Errors owned by the fixture, filled by HeldError and deleted in TearDown. No pointer may be
    // in it twice.
    QList<TKOVError *> FErrors;
};

// One facade method: the answer it gets, what it sends and a summary of what it hands out.
struct TMetode
{
    // Serves both as the label of a failure and as the operation name expected in the request.
    const char *Operation;
    std::string Svar;
    // The expected arguments as JSON text in any layout, or an empty text for a method that sends
    // none.
    std::string Args;
    // Makes the call and returns its summary. The table's lambdas capture the test's locals by
    // reference, so they can be run only while that test is still running.
    std::function<std::string()> Kald;
    std::string Udfald;
};

// Goes through the facade's methods with one answer each and checks what goes out and what comes
// back. The order of parameters in C++ and on the wire differs for many of them, so both sides are
// spelled out: beregnBillede takes the confirmation 64 third and the picture last, yet sends
// [5001,"AOD",64,...]. Values are chosen to differ within a call so that a swap shows.
TEST_F(OpgoerelseBillederFacadeCOTest, EachMethodSendsItsArgumentsAndHandsOutTheAnswer)
{
    TOpgoerelseBillederFacadeCO *f = FFacade;
    const std::string n = kN;
    TOpgoerelseStateCO *linie = GemtLinie();
    auto *forskel = Gemt<TForskelsBeloebStateCO, opgoerelsebilleder::TForskelsBeloebState>(MedId("fb1"));
    auto *overskrift
        = Gemt<TAnalyseKolonneOverskriftStateCO, opgoerelsebilleder::TAnalyseKolonneOverskriftState>(MedId("ko1"));
    // Saving and deleting use separate objects, because a save gives the object the answer's id
    // and a delete can mark it as deleting. With ko1 for the save and ko3 for the delete, neither
    // entry depends on what the other did.
    auto *slettesOverskrift
        = Gemt<TAnalyseKolonneOverskriftStateCO, opgoerelsebilleder::TAnalyseKolonneOverskriftState>(MedId("ko3"));
    auto *interval = Gemt<TAnalyseIntervalStateCO, opgoerelsebilleder::TAnalyseIntervalState>(MedId("iv1"));
    auto *slettesInterval = Gemt<TAnalyseIntervalStateCO, opgoerelsebilleder::TAnalyseIntervalState>(MedId("iv3"));
    auto *analyseLinie = Gemt<TAnalyseLinieStateCO, opgoerelsebilleder::TAnalyseLinieState>(MedId("al1"));
    auto *slettesLinie = Gemt<TAnalyseLinieStateCO, opgoerelsebilleder::TAnalyseLinieState>(MedId("al3"));
    auto *nrData = Gemt<TAnalyseNrDataStateCO, opgoerelsebilleder::TAnalyseNrDataState>(MedId("nd1"));
    auto *udskriv = Gemt<TAnalyseNrDataStateCO, opgoerelsebilleder::TAnalyseNrDataState>(MedId("nd3"));
    auto *fordeling = Gemt<TAnalyseFordelingStateCO, opgoerelsebilleder::TAnalyseFordelingState>(MedId("fo1"));
    auto *slettesFordeling = Gemt<TAnalyseFordelingStateCO, opgoerelsebilleder::TAnalyseFordelingState>(MedId("fo3"));
    // The list shares its two objects with the entries that later save them one by one. The entry
    // for the list save must stay ahead of those: its expected text was taken while the objects
    // were nd1 and nd3, and they end as nd9 and nd8.
    TKOVObjectList *linier = HeldList(new TKOVObjectList);
    linier->Add(nrData);
    linier->Add(udskriv);
    linier->IncRefAll();
    // The texts are taken now, before the table is built and run. A save changes the object's id,
    // fb1 to fb9 for instance, and the request must hold the state from before that change.
    const std::string sendtLinie = Sendt(linie);
    const std::string sendtForskel = Sendt(forskel);
    const std::string sendtOverskrift = Sendt(overskrift);
    const std::string sendtSlettesOverskrift = Sendt(slettesOverskrift);
    const std::string sendtInterval = Sendt(interval);
    const std::string sendtSlettesInterval = Sendt(slettesInterval);
    const std::string sendtAnalyseLinie = Sendt(analyseLinie);
    const std::string sendtSlettesLinie = Sendt(slettesLinie);
    const std::string sendtNrData = Sendt(nrData);
    const std::string sendtUdskriv = Sendt(udskriv);
    const std::string sendtFordeling = Sendt(fordeling);
    const std::string sendtSlettesFordeling = Sendt(slettesFordeling);
    TKOVDate fra;
    fra.SetAsInteger(20240101);
    TKOVDate til;
    til.SetAsInteger(20241231);
    TKOVDate dato;
    // A day inside the session's period but equal to neither end, so the expected 20240630 can
    // only come from the argument and not from the period set in PrepareSystem.
    dato.SetAsInteger(20240630);
    const QString aod = QStringLiteral("AOD");
    const QString an10 = QStringLiteral("AN10");
    // A letter outside ASCII, here and in the picture code FIØ, checks that text reaches the
    // request undamaged.
    const QString beroert = QStringLiteral("Berørt");
    const QChar p(u'P');

    const TMetode metoder[] = {
        {"beregnOpgoerelse",
            Svar("", {Liste({Linie("l1")}), Liste({Linie("l2")}), kIngen, kIngen, kIngen, Beskeder({1703030})}),
            "[3,\"AOD\",5001,true,false,true," + n + "," + n + "," + n + "," + n + "," + n + "," + n + "]",
            [&] {
                TKOVError *meddelelser = nullptr;
                TKOVObjectList *notater = nullptr;
                TKOVObjectList *primaer = nullptr;
                TKOVObjectList *sekundaer = nullptr;
                TKOVObjectList *ingenSuppl = nullptr;
                // Parts 3 asks for both account lists, which are the first two lists of the
                // answer. One variable can stand for both supplementary lists because neither is
                // asked for. The sixth list holds the messages.
                f->beregnOpgoerelse(
                    aod, 3, meddelelser, notater, primaer, ingenSuppl, false, sekundaer, ingenSuppl, true, true);
                return Ids(primaer) + " " + Ids(sekundaer) + " " + HeldKoder(meddelelser);
            },
            "l1 l2 1703030/1"},
        {"beregnBillede", Svar("", {Beskeder({1703020}), Beskeder({1703030}), kIngen, kKontoNummer}),
            "[5001,\"AOD\",64," + n + "," + n + "," + n + "," + n + "]",
            [&] {
                TMultiError *fejl = nullptr;
                TMultiError *meddelelser = nullptr;
                TMultiError *spoergsmaal = nullptr;
                TKontoNummer14CifretStateCO *konto = nullptr;
                f->beregnBillede(fejl, konto, 64, meddelelser, spoergsmaal, aod);
                // The account is the fourth out value but comes first in the summary. The answer's
                // order is errors, messages, questions, account, and the empty third list shows up
                // as "-".
                return Id(konto) + " " + HeldKoder(fejl) + " " + HeldKoder(meddelelser) + " " + HeldKoder(spoergsmaal);
            },
            "f1 1703020/0 1703030/1 -"},
        {"udtraekAllePosteringer", cannedexchange::List(kPostering), "[5001]",
            [&] { return Ids(f->udtraekAllePosteringer(5001)); }, "pø1"},
        {"udtraekBilledPosteringer", cannedexchange::List(kPostering), R"([5002,"FIØ"])",
            [&] { return Ids(f->udtraekBilledPosteringer(5002, QStringLiteral("FIØ"))); }, "pø1"},
        {"udtraekKontoPosteringer", cannedexchange::List(kPostering), "[5001,1010,5]",
            [&] { return Ids(f->udtraekKontoPosteringer(1010, 5, 5001)); }, "pø1"},
        {"udtraekStatusPosterForrigePeriode", cannedexchange::List(""), "[5001]",
            [&] { return Ids(f->udtraekStatusPosterForrigePeriode(5001)); }, ""},
        {"hentBruttoraekkefolgeForAktuelleOpgave", cannedexchange::Value(R"([0,["AOD","FIØ"]])"), "[5001]",
            [&] { return f->hentBruttoraekkefolgeForAktuelleOpgave().join(u',').toStdString(); }, "AOD,FIØ"},
        {"aktiverBillede", Svar("true", {Beskeder({1701004, 1701006})}), "[5001,\"AOD\"," + n + ",3]",
            [&] {
                TMultiError *advarsler = nullptr;
                const bool videre = f->aktiverBillede(advarsler, 3, aod);
                return std::string(videre ? "true " : "false ") + HeldKoder(advarsler);
            },
            "true 1701004/1,1701006/1"},
        {"hentForskelsBeloeb", cannedexchange::Value(MedId("fb2")), "[20240630,5001]",
            [&] { return Id(f->hentForskelsBeloeb(&dato, 5001)); }, "fb2"},
        {"gemForskelsBeloeb", cannedexchange::Value(MedId("fb9")), "[5001," + sendtForskel + "]",
            [&] {
                // The object passed in is not replaced: it takes over the id from the answer, so
                // fb1 becomes fb9. The other saves in the table that pass a single object are
                // checked in the same way.
                f->gemForskelsBeloeb(forskel, 5001);
                return forskel->ObjectID().toStdString();
            },
            "fb9"},
        {"opretPrimoForskelsBelob", cannedexchange::Value(MedId("fb4")), "[5001]",
            [&] { return Id(f->opretPrimoForskelsBelob(5001)); }, "fb4"},
        {"listAfskrivningSpecifikation", Svar(Liste({Linie("l3")}), {"3"}),
            R"([5001,1010,5,1,"AOD",20240101,20241231,"AOD_ORP",{"value":2}])",
            [&] {
                int tilstand = 2;
                // The call gets a statement of its own because tilstand is changed by it. In one
                // expression with + the compiler may turn tilstand into text before the call has
                // run, giving 2 instead of 3. The variable goes out as {"value":2} and comes back
                // as the out parameter 3.
                const std::string ids
                    = Ids(f->listAfskrivningSpecifikation(tilstand, QStringLiteral("AOD_ORP"), 1010, 5, aod, 1));
                return ids + " " + std::to_string(tilstand);
            },
            "l3 3"},
        {"danOpgoerelseStateObjekt", cannedexchange::Value(Linie("l4")), R"([5001,1010,5,"AOD",20240101,20241231])",
            [&] { return Id(f->danOpgoerelseStateObjekt(1010, 5, aod)); }, "l4"},
        {"checkAfstemningPrimo", Svar("", {Beskeder({1703031})}), "[5001,1010,5,\"AOS\",20240101,20241231," + n + "]",
            [&] {
                TMultiError *meddelelser = nullptr;
                f->checkAfstemningPrimo(1010, 5, QStringLiteral("AOS"), meddelelser);
                return HeldKoder(meddelelser);
            },
            "1703031/1"},
        {"listBevUltimoAfskStates", cannedexchange::List(MedId("bu1")), R"([5001,1010,5,"AOD",20240101,20241231])",
            [&] { return Ids(f->listBevUltimoAfskStates(1010, 5)); }, "bu1"},
        {"beregnAfskrivningsObjekt",
            Svar(Liste({Linie("l5")}), {"true", Beskeder({1703020}), Beskeder({1703010}), Beskeder({1703030})}),
            "[5001,\"AOS\"," + sendtLinie + ",1,20240101,20241231,64,2,\"\"," + n + "," + n + "," + n + "," + n + "]",
            [&] {
                bool beregnet = false;
                TMultiError *fejl = nullptr;
                TMultiError *meddelelser = nullptr;
                TMultiError *spoergsmaal = nullptr;
                // This answer's out values are the flag, errors, questions and then messages,
                // whereas beregnBillede has messages before questions. The three different codes
                // in the summary would show the two orders being confused.
                const std::string ids = Ids(f->beregnAfskrivningsObjekt(
                    beregnet, QString(), fejl, 64, 2, meddelelser, linie, spoergsmaal, QStringLiteral("AOS"), 1));
                return ids + (beregnet ? " true " : " false ") + HeldKoder(fejl) + " " + HeldKoder(spoergsmaal) + " "
                    + HeldKoder(meddelelser);
            },
            "l5 true 1703020/0 1703010/0 1703030/1"},
        {"listProdgreneResultat", Svar("", {Liste({MedId("pg1")}), Liste({MedId("rl1")}), Liste({MedId("rv1")})}),
            "[1,3,7,4,5001," + n + "," + n + "," + n + "]",
            [&] {
                TKOVObjectList *linier = nullptr;
                TKOVObjectList *prodgrene = nullptr;
                TKOVObjectList *vaerdier = nullptr;
                f->listProdgreneResultat(4, 3, 1, linier, prodgrene, vaerdier, 7, 5001);
                // The out parameters arrive as prodgrene, linier, vaerdier, while the method takes
                // linier first. The ids pg1, rl1 and rv1 prove that each list lands in its own
                // variable.
                return Ids(prodgrene) + " " + Ids(linier) + " " + Ids(vaerdier);
            },
            "pg1 rl1 rv1"},
        {"hentNaesteBBRVurdering", Svar(Liste({MedId("bb1")}), {"13"}), R"([5001,{"value":12}])",
            [&] {
                // The number is both argument and result: 12 is sent in a value object and 13 is
                // read back into the same variable. As above, the call is finished before the
                // variable is turned into text.
                int nummer = 12;
                const std::string ids = Ids(f->hentNaesteBBRVurdering(nummer));
                return ids + " " + std::to_string(nummer);
            },
            "bb1 13"},
        {"hentForrigeBBRVurdering", Svar(Liste({MedId("bb2")}), {"11"}), R"([5001,{"value":12}])",
            [&] {
                int nummer = 12;
                const std::string ids = Ids(f->hentForrigeBBRVurdering(nummer));
                return ids + " " + std::to_string(nummer);
            },
            "bb2 11"},
        {"listKolonneOverskrift", cannedexchange::List(MedId("ko2")), R"([10,"P",{"value":2},5001])",
            [&] { return Ids(f->listKolonneOverskrift(10, p, 2, 5001)); }, "ko2"},
        {"saveKolonneOverskrift", Svar(MedId("ko9"), {Beskeder({1703020})}),
            "[10,\"AN10\",\"P\",{\"value\":2},5001," + sendtOverskrift + "," + n + "]",
            [&] {
                TMultiError *fejl = nullptr;
                // The answer carries both a new id and an error list. The object takes the id, ko1
                // to ko9, even though errors come with it, so a caller has to look at the error
                // list as well.
                f->saveKolonneOverskrift(10, an10, p, overskrift, 2, 5001, fejl);
                return overskrift->ObjectID().toStdString() + " " + HeldKoder(fejl);
            },
            "ko9 1703020/0"},
        {"deleteKolonneOverskrift", "{}", "[10,\"AN10\",{\"value\":0},5001," + sendtSlettesOverskrift + "]",
            [&] {
                // The object is not marked as deleting after this call, unlike the interval, line
                // and distribution deletes of this table. The last argument 0 is still sent, as
                // {"value":0}, and not left out.
                f->deleteKolonneOverskrift(10, an10, slettesOverskrift, 0, 5001);
                return std::string(slettesOverskrift->IsDeleting() ? "deleted" : "kept");
            },
            "kept"},
        {"listAnalyseInterval", cannedexchange::List(MedId("iv2")), R"([10,"P",{"value":2},4,5001,true,20241231])",
            [&] { return Ids(f->listAnalyseInterval(10, p, 4, 2, 5001, 20241231, true)); }, "iv2"},
        {"saveAnalyseInterval", Svar(MedId("iv9"), {Beskeder({1703010})}),
            "[10,\"AN10\",\"P\",{\"value\":2},4,5001,20241231," + sendtInterval + "," + n + ",true]",
            [&] {
                TMultiError *spoergsmaal = nullptr;
                f->saveAnalyseInterval(10, an10, p, interval, 4, 2, 5001, 20241231, spoergsmaal, true);
                return interval->ObjectID().toStdString() + " " + HeldKoder(spoergsmaal);
            },
            "iv9 1703010/1"},
        {"deleteAnalyseInterval", Svar("", {kIngen}),
            "[10,\"AN10\",\"P\",{\"value\":2},5001," + sendtSlettesInterval + "," + n + ",false]",
            [&] {
                TMultiError *spoergsmaal = nullptr;
                // An empty question list means the server went through with the delete, so the
                // object is marked. What happens when questions do come is checked in
                // AnObjectNeverStoredIsDeletedOnTheClientOnly.
                f->deleteAnalyseInterval(10, an10, p, slettesInterval, 2, 5001, spoergsmaal, false);
                return std::string(slettesInterval->IsDeleting() ? "deleted " : "kept ") + HeldKoder(spoergsmaal);
            },
            "deleted -"},
        {"listAnalyseLinie", cannedexchange::List(MedId("al2")), "[-1,10]",
            [&] { return Ids(f->listAnalyseLinie(10, -1)); }, "al2"},
        {"saveAnalyseLinie", cannedexchange::Value(MedId("al9")), "[10," + sendtAnalyseLinie + "]",
            [&] {
                f->saveAnalyseLinie(analyseLinie, 10);
                return analyseLinie->ObjectID().toStdString();
            },
            "al9"},
        {"deleteAnalyseLinie", "{}", "[10," + sendtSlettesLinie + "]",
            [&] {
                f->deleteAnalyseLinie(slettesLinie, 10);
                return std::string(slettesLinie->IsDeleting() ? "deleted" : "kept");
            },
            "deleted"},
        {"listAnalyseBillede", cannedexchange::List(MedId("nd5")), R"([10,"P","AN10",5001,20240101,20241231,true])",
            [&] { return Ids(f->listAnalyseBillede(10, p, &fra, 5001, &til, true, an10)); }, "nd5"},
        {"beregnAnalyseBillede", cannedexchange::List(MedId("nd6")), R"([10,"P","AN10",5001,20240101,20241231,false])",
            [&] { return Ids(f->beregnAnalyseBillede(10, p, &fra, 5001, &til, false, an10)); }, "nd6"},
        {"saveAnalyseBillederListe", "{}",
            "[10,\"P\",4,5001,20240101,20241231,true,\"Berørt\",[" + sendtNrData + "," + sendtUdskriv + "]]",
            [&] {
                // The method returns nothing, so "ok" merely says that it came back without an
                // exception. The real check is the request, which must hold both objects' states
                // in list order.
                f->saveAnalyseBillederListe(linier, 10, p, &fra, 4, 5001, &til, true, beroert);
                return std::string("ok");
            },
            "ok"},
        {"saveAnalyseBilleder", Svar(MedId("nd9"), {Beskeder({1703021}), Beskeder({1703010})}),
            "[10,\"AN10\",4,5001,20240101,20241231,true," + sendtNrData + ",64," + n + "," + n + ",\"Berørt\"]",
            [&] {
                TMultiError *fejl1 = nullptr;
                TMultiError *fejl2 = nullptr;
                f->saveAnalyseBilleder(nrData, 10, 4, fejl1, &fra, 64, 5001, fejl2, &til, true, beroert, an10);
                return nrData->ObjectID().toStdString() + " " + HeldKoder(fejl1) + " " + HeldKoder(fejl2);
            },
            "nd9 1703021/1 1703010/1"},
        {"ajourUdskrivLinie", cannedexchange::Value(MedId("nd8")),
            "[10,5001,20240101,20241231,true," + sendtUdskriv + "]",
            [&] {
                f->ajourUdskrivLinie(udskriv, 10, &fra, 5001, &til, true);
                return udskriv->ObjectID().toStdString();
            },
            "nd8"},
        {"deleteAnalyseBillede", "{}", R"([10,"P",4,5001,20240101,20241231,true,"Berørt"])",
            [&] {
                f->deleteAnalyseBillede(10, p, &fra, 4, 5001, &til, true, beroert);
                return std::string("ok");
            },
            "ok"},
        {"deleteAnalyseBilledeLinie", Svar("", {kIngen, Beskeder({1703010})}),
            "[64,10,\"AN10\",\"P\",4,5001,-1,20240101,20241231,true,\"Berørt\"," + n + "," + n + "]",
            [&] {
                TMultiError *fejl1 = nullptr;
                TMultiError *fejl2 = nullptr;
                // The two out lists are told apart by leaving the first empty and filling the
                // second, giving "- 1703010/1". Swapped lists would give "1703010/1 -".
                f->deleteAnalyseBilledeLinie(10, an10, p, &fra, fejl1, 64, 4, -1, 5001, fejl2, &til, true, beroert);
                return HeldKoder(fejl1) + " " + HeldKoder(fejl2);
            },
            "- 1703010/1"},
        {"listAnalyseFordeling", cannedexchange::List(MedId("fo2")), R"(["S"])",
            [&] { return Ids(f->listAnalyseFordeling(QChar(u'S'))); }, "fo2"},
        {"saveAnalyseFordeling", cannedexchange::Value(MedId("fo9")), "[\"P\",20241231," + sendtFordeling + "]",
            [&] {
                f->saveAnalyseFordeling(fordeling, 20241231, p);
                return fordeling->ObjectID().toStdString();
            },
            "fo9"},
        {"deleteAnalyseFordeling", "{}", "[\"P\"," + sendtSlettesFordeling + "]",
            [&] {
                f->deleteAnalyseFordeling(slettesFordeling, p);
                return std::string(slettesFordeling->IsDeleting() ? "deleted" : "kept");
            },
            "deleted"},
        {"listAnalyseEnhedsType", cannedexchange::List(MedId("et1")), "",
            [&] { return Ids(f->listAnalyseEnhedsType()); }, "et1"},
    };
    for (const TMetode &m : metoder) {
        SCOPED_TRACE(m.Operation);
        // Replaces the answers for each method, so nothing left over from an earlier entry can
        // serve a later one.
        FExchange.Answers = {m.Svar};
        const std::size_t sent = Sent();
        EXPECT_EQ(m.Kald(), m.Udfald);
        // Operation and Args read back a request already made. Without a new one they could
        // describe the previous method, so the checks below are skipped unless exactly one request
        // was added. Leaving the test here also ends the loop.
        ASSERT_EQ(Sent(), sent + 1);
        EXPECT_EQ(Operation(), m.Operation);
        // The empty text must not go through Normal, because it is not valid JSON and the parse
        // would throw.
        EXPECT_EQ(Args(), m.Args.empty() ? std::string() : Normal(m.Args));
    }
}

// The cache is made once and then asked six times. It may answer when the picture, the choice of
// lines and the supplementary layout are the same and the parts asked for are among those it was
// made with.
TEST_F(OpgoerelseBillederFacadeCOTest, TheCacheGivesThePictureItWasMadeForWithItsSettings)
{
    TOpgoerelseStateCO *live = GemtLinie();
    // What the user typed into the line and has not stored.
    TKOVEditSession indtastning;
    indtastning.Start();
    // The canned line has kontoGrund 105, so 1020 can only come from this change. If handing out
    // the cached picture loaded the line anew, the value would fall back to 105.
    live->SetkontoGrund(1020);
    indtastning.Stop();
    Cache(CachedOut({{"meddelelser", 1703030}}));
    // The cache was made with parts 31, which covers 3 and 1. The last case asks for 33, that is
    // 32 + 1, and bit 32 is not in 31, so the whole call goes to the server although part 1 alone
    // could have been answered.
    const struct
    {
        const char *Navn;
        const char *BilledKode;
        int Dele;
        bool VisAlle;
        bool Primaer;
        bool FraCache;
    } cases[] = {
        {"same picture and settings", "FI", 3, true, false, true},
        {"fewer parts", "FI", 1, true, false, true},
        {"another picture", "XY", 3, true, false, false},
        {"another choice of lines", "FI", 3, false, false, false},
        {"another supplementary layout", "FI", 3, true, true, false},
        {"a part the call did not ask", "FI", 32 + 1, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // An answer is ready in the cases served by the cache too. Its line s1 differs from the
        // cached oø1, so the id handed out tells the source as well as the request count does.
        FExchange.Answers = {Svar("", {Liste({Linie("s1")}), kIngen, kIngen, kIngen, kIngen, kIngen})};
        const std::size_t sent = Sent();
        TKOVError *meddelelser = nullptr;
        TKOVObjectList *notater = nullptr;
        TKOVObjectList *primaer = nullptr;
        TKOVObjectList *sekundaer = nullptr;
        TKOVObjectList *ingenSuppl = nullptr;
        FFacade->beregnOpgoerelse(QString::fromLatin1(c.BilledKode), c.Dele, meddelelser, notater, primaer, ingenSuppl,
            c.Primaer, sekundaer, ingenSuppl, true, c.VisAlle);
        EXPECT_EQ(Sent(), sent + (c.FraCache ? 0 : 1));
        EXPECT_EQ(Ids(primaer), c.FraCache ? "oø1" : "s1");
        EXPECT_EQ(HeldKoder(meddelelser), c.FraCache ? "1703030/1" : "-");
        // Neither a hit nor a miss empties the cache, which the following cases depend on.
        EXPECT_TRUE(TBundledCallsController::IsBundledCallsUsable());
    }
    // A live line keeps what the user typed.
    EXPECT_EQ(live->kontoGrund(), 1020);
}

TEST_F(OpgoerelseBillederFacadeCOTest, PartsNotAskedForLeaveTheirListsAlone)
{
    FExchange.Answers
        = {Svar("", {Liste({Linie("l1")}), Liste({Linie("l2")}), kIngen, kIngen, kIngen, Beskeder({1703030})})};
    TKOVError *meddelelser = nullptr;
    TKOVObjectList *primaer = HeldList(new TKOVObjectList);
    // Four variables share one empty list. That way a list that was replaced shows as a different
    // pointer and a list that was filled shows in the count, though the answer does hold l1 and
    // l2. Messages do not depend on the parts and are still handed out.
    TKOVObjectList *sekundaer = primaer;
    TKOVObjectList *notater = primaer;
    TKOVObjectList *ingenSuppl = primaer;
    FFacade->beregnOpgoerelse(
        QStringLiteral("AOD"), 0, meddelelser, notater, primaer, ingenSuppl, false, sekundaer, ingenSuppl, false, true);
    EXPECT_EQ(primaer, sekundaer);
    EXPECT_EQ(notater, primaer);
    EXPECT_EQ(ingenSuppl, primaer);
    EXPECT_EQ(primaer->Count(), 0);
    EXPECT_EQ(HeldKoder(meddelelser), "1703030/1");
}

// The notes come as the third list of the answer, or from the combined call's notes; a live note keeps
// what it holds on the client.
TEST_F(OpgoerelseBillederFacadeCOTest, TheNotesPartHandsOutTheNotes)
{
    // A second note with its own id. The cached answer has just nø1, so "nø1,n2" later tells the
    // server's notes from the cached ones.
    const std::string note2 = Replaced(kNotat, R"("id":"nø1")", R"("id":"n2")");
    FExchange.Answers = {Svar("", {kIngen, kIngen, Liste({kNotat, note2}), kIngen, kIngen, kIngen})};
    TKOVError *meddelelser = nullptr;
    TKOVObjectList *notater = nullptr;
    TKOVObjectList *primaer = nullptr;
    TKOVObjectList *sekundaer = nullptr;
    TKOVObjectList *ingenSuppl = nullptr;
    FFacade->beregnOpgoerelse(QStringLiteral("FI"), TOpgoerelseBillederFacadeCO::DelNotater, meddelelser, notater,
        primaer, ingenSuppl, false, sekundaer, ingenSuppl, false, true);
    EXPECT_EQ(Ids(notater), "nø1,n2");
    // Stops the test before the list is used below. Ids copes with a null list, but Objects(0) on
    // it would not.
    ASSERT_NE(notater, nullptr);
    EXPECT_NE(dynamic_cast<TNotatStateCO *>(notater->Objects(0)), nullptr);
    EXPECT_EQ(primaer, nullptr);
    EXPECT_EQ(sekundaer, nullptr);

    auto *live = static_cast<TNotatStateCO *>(notater->Objects(0));
    // A value held only on the client. The cached answer names the same note nø1, and the check
    // for 77 at the end shows that handing it out did not load the note over again.
    live->SetloebeNr(77);
    Cache(CachedOut({}));
    TKOVObjectList *fraCache = nullptr;
    const std::size_t sent = Sent();
    // Asks for two of the parts the cache holds. The secondary account list is not among them, so
    // its variable stays null although the combined call was made with that part as well.
    FFacade->beregnOpgoerelse(QStringLiteral("FI"),
        TOpgoerelseBillederFacadeCO::DelNotater | TOpgoerelseBillederFacadeCO::DelPrimaerKonti, meddelelser, fraCache,
        primaer, ingenSuppl, false, sekundaer, ingenSuppl, true, true);
    EXPECT_EQ(Sent(), sent);
    EXPECT_EQ(Ids(fraCache), "nø1");
    EXPECT_EQ(Ids(primaer), "oø1");
    EXPECT_EQ(sekundaer, nullptr);
    EXPECT_EQ(live->loebeNr(), 77);
}

// The supplementary information comes as the fourth and fifth lists of the answer, or from the combined
// call's; each part fills only its own list.
TEST_F(OpgoerelseBillederFacadeCOTest, TheSupplementaryPartsHandOutTheirItems)
{
    const std::string andet = Replaced(kSupplerendeOplysning, R"("id":"sø1")", R"("id":"s2")");
    // The second case has both supplementary lists in the answer but asks for one, so sø1 must not
    // come out. The last case is served by the cache and asks for the primary part alone.
    const struct
    {
        const char *Navn;
        int Dele;
        bool FraCache;
        const char *Primaer, *Sekundaer;
    } cases[] = {
        {"both parts",
            TOpgoerelseBillederFacadeCO::DelPrimaerSupplerende | TOpgoerelseBillederFacadeCO::DelSekundaerSupplerende,
            false, "sø1", "s2"},
        {"the linked part only", TOpgoerelseBillederFacadeCO::DelSekundaerSupplerende, false, "untouched", "s2"},
        {"from the combined call", TOpgoerelseBillederFacadeCO::DelPrimaerSupplerende, true, "sø1", "untouched"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        if (c.FraCache)
            Cache(CachedOut({}));
        else
            FExchange.Answers
                = {Svar("", {kIngen, kIngen, kIngen, Liste({kSupplerendeOplysning}), Liste({andet}), kIngen})};
        const std::size_t sent = Sent();
        // One marker list is the start value of all five variables. Comparing pointers with it
        // separates "not touched" from "replaced by an empty list", which the ids alone could not
        // do.
        TKOVObjectList *uroert = HeldList(new TKOVObjectList);
        TKOVError *meddelelser = nullptr;
        TKOVObjectList *notater = uroert;
        TKOVObjectList *primaer = uroert;
        TKOVObjectList *sekundaer = uroert;
        TKOVObjectList *primaerSuppl = uroert;
        TKOVObjectList *sekundaerSuppl = uroert;
        FFacade->beregnOpgoerelse(QStringLiteral("FI"), c.Dele, meddelelser, notater, primaer, primaerSuppl, false,
            sekundaer, sekundaerSuppl, true, true);
        EXPECT_EQ(Sent(), sent + (c.FraCache ? 0 : 1));
        // The marker is sorted out before Ids is called, so only lists newly handed out are passed
        // on to be held.
        const auto vist
            = [uroert, this](TKOVObjectList *Liste) { return Liste == uroert ? std::string("untouched") : Ids(Liste); };
        EXPECT_EQ(vist(primaerSuppl), c.Primaer);
        EXPECT_EQ(vist(sekundaerSuppl), c.Sekundaer);
        for (TKOVObjectList *liste : {primaerSuppl, sekundaerSuppl}) {
            if (liste != uroert && liste->Count() > 0) {
                EXPECT_NE(dynamic_cast<TSupplerendeOplysningStateCO *>(liste->Objects(0)), nullptr);
            }
        }
        EXPECT_EQ(notater, uroert);
        EXPECT_EQ(primaer, uroert);
        EXPECT_EQ(sekundaer, uroert);
    }
}

// The recalculation is answered from the cache in all three cases, but what it contains decides
// whether the cache lives on. Messages alone leave it usable; errors or questions empty it, so the
// next call has to ask the server.
TEST_F(OpgoerelseBillederFacadeCOTest, TheRecalculationFromTheCacheKeepsItOnlyForMessages)
{
    const struct
    {
        const char *Navn;
        std::vector<std::pair<std::string, int>> Lister;
        std::string Fejl, Meddelelser, Spoergsmaal;
        bool Beholdt;
    } cases[] = {
        {"messages", {{"meddelelser", 1703030}}, "-", "1703030/1", "-", true},
        {"questions", {{"spoergsmaal", 1703010}}, "-", "-", "1703010/0", false},
        {"errors", {{"fejl", 1703020}}, "1703020/0", "-", "-", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Made anew for each case, because the question and error cases each end with an emptied
        // cache.
        Cache(CachedOut(c.Lister));
        const std::size_t sent = Sent();
        TMultiError *fejl = nullptr;
        TMultiError *meddelelser = nullptr;
        TMultiError *spoergsmaal = nullptr;
        TKontoNummer14CifretStateCO *konto = nullptr;
        // The confirmation 0 and the picture FI are those the combined call was made with; with 64
        // the same call goes to the server, as the next test shows.
        FFacade->beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QStringLiteral("FI"));
        EXPECT_EQ(Sent(), sent);
        EXPECT_EQ(Id(konto), "f1");
        EXPECT_EQ(HeldKoder(fejl), c.Fejl);
        EXPECT_EQ(HeldKoder(meddelelser), c.Meddelelser);
        EXPECT_EQ(HeldKoder(spoergsmaal), c.Spoergsmaal);
        EXPECT_EQ(TBundledCallsController::IsBundledCallsUsable(), c.Beholdt);
    }
}

// Follows the dialogue that questions start: the first recalculation gets them from the cache, and
// the repeat with confirmation 64 has to be a real request. Otherwise the user's answer would
// never reach the server.
TEST_F(OpgoerelseBillederFacadeCOTest, TheConfirmedRepeatAfterCachedQuestionsReachesTheServer)
{
    Cache(CachedOut({{"spoergsmaal", 1703010}}));
    TMultiError *fejl = nullptr;
    TMultiError *meddelelser = nullptr;
    TMultiError *spoergsmaal = nullptr;
    TKontoNummer14CifretStateCO *konto = nullptr;
    FFacade->beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QStringLiteral("FI"));
    EXPECT_EQ(HeldKoder(spoergsmaal), "1703010/0");
    // The account from the first call is given to the fixture now, because the next call
    // overwrites the variable.
    Held(konto);

    FExchange.Answers = {Svar("", {kIngen, kIngen, kIngen, MedId("")})};
    // The questions already belong to the fixture through HeldKoder, so the variable starts the
    // repeat empty.
    spoergsmaal = nullptr;
    FFacade->beregnBillede(fejl, konto, 64, meddelelser, spoergsmaal, QStringLiteral("FI"));
    EXPECT_EQ(Operation(), "beregnBillede");
    EXPECT_EQ(Args(), Normal("[5001,\"FI\",64," + kN + "," + kN + "," + kN + "," + kN + "]"));
    // An account with an empty id in the answer is handed out as no object at all.
    EXPECT_EQ(konto, nullptr);
    EXPECT_EQ(spoergsmaal, nullptr);

    // The cache of a call with confirmation 0 does not answer a confirmed recalculation either.
    Cache(CachedOut({}));
    // Read after Cache, whose own request would otherwise be counted. This cache holds no
    // questions and is usable, so the different confirmation is what sends the call to the server.
    const std::size_t sent = Sent();
    FExchange.Answers = {Svar("", {kIngen, kIngen, kIngen, MedId("")})};
    FFacade->beregnBillede(fejl, konto, 64, meddelelser, spoergsmaal, QStringLiteral("FI"));
    EXPECT_EQ(Sent(), sent + 1);
}

TEST_F(OpgoerelseBillederFacadeCOTest, APostingRefusalOfTheRecalculationNamesItsAccountAndKeepsTheCache)
{
    Cache(CachedOut({}));
    // Makes the transport throw what the server raises when an account number is refused. The
    // account, the text argument, the code and the property name set here are read back from the
    // client's exception below.
    Fail([] {
        throw EPosteringInvalidStateException(QStringLiteral("PosteringInvalidStateException"),
            statecotests::FromJson<posteringer::TKontoNummer14CifretState>(kKontoNummer), {QStringLiteral("1010 05")},
            QStringLiteral("Ulovligt kontonummer %s"), 1610001, QStringLiteral("kontoGrund"), QStringLiteral("o7"));
    });
    TMultiError *fejl = nullptr;
    TMultiError *meddelelser = nullptr;
    TMultiError *spoergsmaal = nullptr;
    TKontoNummer14CifretStateCO *konto = nullptr;
    try {
        // Picture XY is not the one the cache was made for, so the call goes to the transport and
        // meets the exception.
        FFacade->beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QStringLiteral("XY"));
        // FAIL reports and returns from the test; it does not throw, so it cannot end in the catch
        // below.
        FAIL() << "no exception";
    } catch (const PosteringSaveException &e) {
        // A recalculation saves no posting, so the exception names no object. It carries the
        // refused account instead, as a client object made from the server's value.
        EXPECT_EQ(e.Object(), nullptr);
        ASSERT_NE(e.Error(), nullptr);
        EXPECT_EQ(e.Error()->Code(), 1610001);
        // The text keeps its %s, and the value meant for that place stands apart in the additional
        // text. Whoever shows the message has to put the two together.
        EXPECT_EQ(e.Error()->Text(), QStringLiteral("Ulovligt kontonummer %s"));
        EXPECT_EQ(e.Error()->PropertyName(), QStringLiteral("kontoGrund"));
        ASSERT_NE(e.Error()->AdditionalText(), nullptr);
        EXPECT_EQ(*e.Error()->AdditionalText(), QStringList{QStringLiteral("1010 05")});
        ASSERT_NE(e.Konto(), nullptr);
        EXPECT_EQ(e.Konto()->ObjectID(), QStringLiteral("f1"));
        EXPECT_EQ(e.Konto()->kontoGrundKonto(), 1010);
        EXPECT_EQ(e.Konto()->kodeProduktionsGren(), 12);
    }
    EXPECT_EQ(Operation(), "beregnBillede");
    EXPECT_EQ(konto, nullptr);
    // Besides showing that this refusal spares the cache, this is the starting point for the next
    // step: the check that another failure empties it proves something only if it is still usable
    // here.
    EXPECT_TRUE(TBundledCallsController::IsBundledCallsUsable());

    // Any other failure empties the cache.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(
        SaveErrorCode([&] { FFacade->beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QStringLiteral("XY")); }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_FALSE(TBundledCallsController::IsBundledCallsUsable());
}

TEST_F(OpgoerelseBillederFacadeCOTest, AFailedPictureReadEmptiesTheCacheAndHandsOutNoList)
{
    Cache(CachedOut({}));
    // The first list is good and the second is null instead of a list. That primaer stays null all
    // the same shows that no list is handed out before the answer has been read successfully.
    FExchange.Answers = {Svar("", {Liste({Linie("l1")}), "null", kIngen, kIngen, kIngen, kIngen})};
    TKOVError *meddelelser = nullptr;
    TKOVObjectList *notater = nullptr;
    TKOVObjectList *primaer = nullptr;
    TKOVObjectList *sekundaer = nullptr;
    TKOVObjectList *ingenSuppl = nullptr;
    EXPECT_ANY_THROW(FFacade->beregnOpgoerelse(
        QStringLiteral("XY"), 3, meddelelser, notater, primaer, ingenSuppl, false, sekundaer, ingenSuppl, true, true));
    EXPECT_EQ(primaer, nullptr);
    EXPECT_EQ(sekundaer, nullptr);
    EXPECT_EQ(meddelelser, nullptr);
    // Looks at the stored object itself and not at IsBundledCallsUsable: after the failure the
    // cache controller holds no combined call at all.
    EXPECT_EQ(FSystem->CacheController()->BundledCallsObject(), nullptr);
}

TEST_F(OpgoerelseBillederFacadeCOTest, ProposedPostingsAreMarkedByTheirIds)
{
    // The replaced account numbers 1010 and 5 differ from the canned 105 and 106, so the account
    // object checked at the end must have been built from this very line.
    auto *linie = Gemt<TOpgoerelseStateCO, opgoerelsebilleder::TOpgoerelseState>(
        Replaced(Replaced(kOpgoerelse, R"("kontoGrund":105)", R"("kontoGrund":1010)"), R"("kontoSpecifikation":106)",
            R"("kontoSpecifikation":5)"));
    TPosteringStateCO *tidligere = Stored<TPosteringStateCO, posteringer::TPosteringState>(kPostering);
    // The posting starts with the opposite mark, so the later check shows that reading it under an
    // ordinary id clears the mark and does not merely leave it alone.
    tidligere->SetArrivedAsNew(true);
    FExchange.Answers
        = {cannedexchange::List(Replaced(kPostering, R"("id":"pø1")", R"("id":"[NEW]s1")") + "," + kPostering)};
    // The answer has one id beginning with [NEW] and one ordinary id. The first gives a posting
    // marked as new; the second gives back the client object that already exists, with its mark
    // taken away.
    TKOVObjectList *forslag = HeldList(FFacade->listForslagPosteringer(linie, QChar(u'I'), 5001));
    ASSERT_EQ(forslag->Count(), 2);
    EXPECT_TRUE(static_cast<TPosteringStateCO *>(forslag->Objects(0))->ArrivedAsNew());
    EXPECT_EQ(forslag->Objects(1), tidligere);
    EXPECT_FALSE(tidligere->ArrivedAsNew());
    // The third argument is an object, so it is checked field by field below, which leaves the
    // order of its keys open. A key that is absent makes at() throw and the test fail.
    EXPECT_EQ(LeadingArgs(2), R"([5001,"I"])");
    const boost::json::object konto = boost::json::parse(Arg(2)).as_object();
    EXPECT_EQ(konto.at("kontoGrundkonto"), 1010);
    EXPECT_EQ(konto.at("kontoSpecifikation"), 5);
    EXPECT_EQ(konto.at("kodeSted"), 137);
    EXPECT_EQ(konto.at("kodePerson"), "C");
    EXPECT_EQ(konto.at("kodeVirkprivat"), "B");
    EXPECT_EQ(konto.at("kodeProduktionsgren"), 138);
}

// For objects the server has never seen, the three deletes mark the object and send nothing. No
// answer is prepared for them.
TEST_F(OpgoerelseBillederFacadeCOTest, AnObjectNeverStoredIsDeletedOnTheClientOnly)
{
    auto *interval = New<TAnalyseIntervalStateCO>();
    auto *linie = New<TAnalyseLinieStateCO>();
    auto *fordeling = New<TAnalyseFordelingStateCO>();
    TMultiError *spoergsmaal = nullptr;
    FFacade->deleteAnalyseInterval(10, QStringLiteral("AN10"), QChar(u'P'), interval, 2, 5001, spoergsmaal, true);
    FFacade->deleteAnalyseLinie(linie, 10);
    FFacade->deleteAnalyseFordeling(fordeling, QChar(u'P'));
    EXPECT_TRUE(FExchange.Requests.empty());
    EXPECT_TRUE(interval->IsDeleting());
    EXPECT_TRUE(linie->IsDeleting());
    EXPECT_TRUE(fordeling->IsDeleting());

    // Questions keep a stored interval on the client.
    auto *gemt = Gemt<TAnalyseIntervalStateCO, opgoerelsebilleder::TAnalyseIntervalState>(MedId("iv1"));
    FExchange.Answers = {Svar("", {Beskeder({1703010})})};
    // The interval is stored, so this delete does go to the server. Questions in the answer mean
    // nothing has been deleted yet, and the object must stay unmarked so that the call can be
    // repeated with a confirmation.
    FFacade->deleteAnalyseInterval(10, QStringLiteral("AN10"), QChar(u'P'), gemt, 2, 5001, spoergsmaal, true);
    EXPECT_EQ(HeldKoder(spoergsmaal), "1703010/1");
    EXPECT_FALSE(gemt->IsDeleting());
}

// A save counts as done only if the answer gives the object an id. An empty id or a null value,
// even with empty error lists beside it, must raise an error and leave the object as it was.
TEST_F(OpgoerelseBillederFacadeCOTest, ASaveAnsweredWithoutIdFailsAndKeepsTheObject)
{
    auto *forskel = Gemt<TForskelsBeloebStateCO, opgoerelsebilleder::TForskelsBeloebState>(MedId("fb1"));
    auto *overskrift
        = Gemt<TAnalyseKolonneOverskriftStateCO, opgoerelsebilleder::TAnalyseKolonneOverskriftState>(MedId("ko1"));
    auto *interval = Gemt<TAnalyseIntervalStateCO, opgoerelsebilleder::TAnalyseIntervalState>(MedId("iv1"));
    auto *analyseLinie = Gemt<TAnalyseLinieStateCO, opgoerelsebilleder::TAnalyseLinieState>(MedId("al1"));
    auto *nrData = Gemt<TAnalyseNrDataStateCO, opgoerelsebilleder::TAnalyseNrDataState>(MedId("nd1"));
    auto *fordeling = Gemt<TAnalyseFordelingStateCO, opgoerelsebilleder::TAnalyseFordelingState>(MedId("fo1"));
    TKOVDate dato;
    dato.SetAsInteger(20240101);
    // One variable serves as the out list in several calls and even twice in a single call. That
    // works here because the answers carry no messages and the list is not looked at.
    TMultiError *liste = nullptr;
    const struct
    {
        TKOVCorbaObject *Obj;
        std::string Svar;
        std::function<void()> Kald;
    } cases[] = {
        {forskel, cannedexchange::Value(MedId("")), [&] { FFacade->gemForskelsBeloeb(forskel, 5001); }},
        {overskrift, Svar(MedId(""), {kIngen}),
            [&] {
                FFacade->saveKolonneOverskrift(10, QStringLiteral("AN10"), QChar(u'P'), overskrift, 2, 5001, liste);
            }},
        {interval, Svar("null", {kIngen}),
            [&] {
                FFacade->saveAnalyseInterval(
                    10, QStringLiteral("AN10"), QChar(u'P'), interval, 4, 2, 5001, 20241231, liste, true);
            }},
        {analyseLinie, cannedexchange::Value(MedId("")), [&] { FFacade->saveAnalyseLinie(analyseLinie, 10); }},
        {nrData, Svar(MedId(""), {kIngen, kIngen}),
            [&] {
                FFacade->saveAnalyseBilleder(
                    nrData, 10, 4, liste, &dato, 0, 5001, liste, &dato, true, QString(), QStringLiteral("AN10"));
            }},
        {nrData, cannedexchange::Value(MedId("")),
            [&] { FFacade->ajourUdskrivLinie(nrData, 10, &dato, 5001, &dato, true); }},
        {fordeling, cannedexchange::Value(MedId("")),
            [&] { FFacade->saveAnalyseFordeling(fordeling, 20241231, QChar(u'P')); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Obj->ObjectID().toStdString());
        // A copy taken before the call, since the object's own id is what the call might change.
        const QString id = c.Obj->ObjectID();
        FExchange.Answers = {c.Svar};
        EXPECT_EQ(SaveErrorCode(c.Kald), TQ27CorbaFacade::ErrUnknownServerError);
        // After the failure the object keeps its id, counts as stored and carries the error. Two
        // cases in a row use nd1, and the second depends on the first having left it intact.
        EXPECT_EQ(c.Obj->ObjectID(), id);
        EXPECT_FALSE(c.Obj->IsDeleting());
        EXPECT_TRUE(c.Obj->Stored());
        ASSERT_NE(c.Obj->Error(), nullptr);
        EXPECT_EQ(c.Obj->Error()->Code(), TQ27CorbaFacade::ErrUnknownServerError);
    }
}

// Closing the program silences failing reads, as the next test shows, but not failing saves: the
// caller must still learn that the data were not stored. Covers two stored objects and one new
// one.
TEST_F(OpgoerelseBillederFacadeCOTest, WhileTheProgramClosesAFailedSaveStillFailsWithItsErrorOnTheObject)
{
    auto *forskel = Gemt<TForskelsBeloebStateCO, opgoerelsebilleder::TForskelsBeloebState>(MedId("fb1"));
    auto *analyseLinie = Gemt<TAnalyseLinieStateCO, opgoerelsebilleder::TAnalyseLinieState>(MedId("al1"));
    auto *ny = New<TAnalyseFordelingStateCO>();
    FSystem->SetvedAtAfslutte(true);
    const TObjectCall calls[] = {
        {"gemForskelsBeloeb", forskel, [&] { FFacade->gemForskelsBeloeb(forskel, 5001); }},
        {"saveAnalyseLinie", analyseLinie, [&] { FFacade->saveAnalyseLinie(analyseLinie, 10); }},
        {"saveAnalyseFordeling", ny, [&] { FFacade->saveAnalyseFordeling(ny, 20241231, QChar(u'P')); }},
    };
    ExpectErrorsOnObjects(
        calls,
        [] {
            throw EInvalidStateException(QStringLiteral("c"), QStringLiteral("o"), QString(), 1703020,
                QStringLiteral("Nej"), {}, generel::ErrorType(0));
        },
        1703020);
    // The failure leaves the stored mark as it was on both sides: the object saved earlier is
    // still stored, and the new one has not become so.
    EXPECT_TRUE(forskel->Stored());
    EXPECT_FALSE(ny->Stored());

    // A list save without object carries the error itself.
    TKOVDate dato;
    TKOVObjectList *linier = HeldList(new TKOVObjectList);
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(SaveErrorCode([&] {
        FFacade->saveAnalyseBillederListe(linier, 10, QChar(u'P'), &dato, 4, 5001, &dato, true, QString());
    }),
        TQ27CorbaFacade::ErrUnknownServerError);
}

// A failure while the program closes raises nothing from these reads. What they give instead
// depends on the kind of result: lists come back empty, a single object comes back null, a bool
// comes back false.
TEST_F(OpgoerelseBillederFacadeCOTest, WhileTheProgramClosesReadsHandOutNothing)
{
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    // Starts with a list in the variable, to show that the call sets it to null and does not leave
    // an old result standing. The fixture holds that list already, so it is still deleted.
    TMultiError *advarsler = HeldError(TMultiError::CreateFromStates({}, true));
    EXPECT_FALSE(FFacade->aktiverBillede(advarsler, 0, QStringLiteral("AOD")));
    EXPECT_EQ(advarsler, nullptr);
    EXPECT_TRUE(FFacade->hentBruttoraekkefolgeForAktuelleOpgave().isEmpty());
    EXPECT_EQ(Ids(FFacade->udtraekAllePosteringer(5001)), "");
    EXPECT_EQ(Ids(FFacade->listAnalyseEnhedsType()), "");
    EXPECT_EQ(Id(FFacade->danOpgoerelseStateObjekt(1010, 5, QStringLiteral("AOD"))), "null");
    bool beregnet = false;
    TMultiError *fejl = nullptr;
    // Here the result is null and not an empty list, unlike in the list reads above, so a caller
    // must check it before use.
    EXPECT_EQ(FFacade->beregnAfskrivningsObjekt(
                  beregnet, QString(), fejl, 0, 0, fejl, GemtLinie(), fejl, QStringLiteral("AOD"), 0),
        nullptr);
    TKOVObjectList *linier = nullptr;
    TKOVObjectList *prodgrene = nullptr;
    TKOVObjectList *vaerdier = nullptr;
    FFacade->listProdgreneResultat(4, 1, 1, linier, prodgrene, vaerdier, 0, 5001);
    // Three empty texts mean that three empty lists were handed out. A variable left null would
    // have added "null".
    EXPECT_EQ(Ids(linier) + Ids(prodgrene) + Ids(vaerdier), "");
}

TEST_F(OpgoerelseBillederFacadeCOTest, ReadsReconnectOrRaiseTheServersRefusal)
{
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_THROW(FFacade->listAnalyseEnhedsType(), EReconnected);
    EXPECT_THROW(FFacade->udtraekAllePosteringer(5001), EReconnected);
    // The count covers both reads above together, so a read added before this line changes the
    // number.
    EXPECT_EQ(FReconnects, 4);
    // The re-raising reads pass another failure on unchanged.
    EXPECT_THROW(FFacade->hentBruttoraekkefolgeForAktuelleOpgave(), std::runtime_error);
    Fail([] {
        throw EInvalidStateException(QStringLiteral("c"), QStringLiteral("o"), QString(), 1703020,
            QStringLiteral("Nej"), {}, generel::ErrorType(0));
    });
    // A refusal from the server is no lost connection: the code 1703020 reaches the caller and not
    // EReconnected. HeldList is there in case the call should return a list after all.
    EXPECT_EQ(SaveErrorCode([&] { HeldList(FFacade->listAnalyseFordeling(QChar(u'P'))); }), 1703020);
}

TEST_F(OpgoerelseBillederFacadeCOTest, AFaultyAnswerChangesNoVariableAndHandsOutNothing)
{
    // In the first two answers the out value 3 is good and the list is not; in the third the list
    // is good and there is no out value. Either way both must stay as they were, so nothing may be
    // taken over until all of it has been read.
    const struct
    {
        const char *Navn;
        std::string Svar;
    } svar[] = {
        {"a null item", Svar(Liste({"null"}), {"3"})},
        {"a text for an object", Svar(Liste({R"("x")"}), {"3"})},
        {"no out parameter", cannedexchange::List(Linie("l1"))},
    };
    for (const auto &s : svar) {
        SCOPED_TRACE(s.Navn);
        FExchange.Answers = {s.Svar, s.Svar};
        int tilstand = 2;
        TKOVObjectList *linier = nullptr;
        EXPECT_THROW(
            linier = FFacade->listAfskrivningSpecifikation(tilstand, QString(), 1010, 5, QStringLiteral("AOD"), 0),
            EReconnected);
        EXPECT_EQ(linier, nullptr);
        EXPECT_EQ(tilstand, 2);
        int nummer = 12;
        EXPECT_THROW(linier = FFacade->hentNaesteBBRVurdering(nummer), EReconnected);
        EXPECT_EQ(nummer, 12);
    }
    // There is no return value, and the first out value is a list where the flag is expected. This
    // method reports that as ErrUnknownServerError, while the reads above end in EReconnected, and
    // it leaves the flag false and the error variable null.
    FExchange.Answers = {Svar("", {"[0,[true]]", kIngen, kIngen, kIngen})};
    bool beregnet = false;
    TMultiError *fejl = nullptr;
    EXPECT_EQ(SaveErrorCode([&] {
        FFacade->beregnAfskrivningsObjekt(
            beregnet, QString(), fejl, 0, 0, fejl, GemtLinie(), fejl, QStringLiteral("AOD"), 0);
    }),
        TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_FALSE(beregnet);
    EXPECT_EQ(fejl, nullptr);
}

} // namespace OpgoerelseBillederFacadeCOTest
