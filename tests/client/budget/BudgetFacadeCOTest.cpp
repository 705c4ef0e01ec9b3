// The budget facade object against a canned transport, one table per call shape: list reads (an object
// answered twice listed once), single reads (no id, no object), screen lists with their columns, saves
// taking the answer into the object sent and re-keying a new one, deletes of objects never stored
// (nothing sent), line saves answered with questions (only the questions handed back), the budget
// version read at each call, the four failure mappings, and the refusals of the year-end copies and the
// printout orders' lists handed back; then the methods with rules of their own, and every method sending
// its own operation.

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/TabtGemtTestUtil.h"
#include "client/budget/BudgetTestValues.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "interfaces/runtime/WireOperation.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/budget/businessclasses/AfskrivningVariableStateCO.h"
#include "modules/budget/businessclasses/BasisoplysningSoegeParamStateCO.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetKonteringStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingModKontoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingSaldoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/budget/businessclasses/BudgetMasterKtoKoblStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/BudgetSupLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionKontoIntervalStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/KonteringKontoIntervalStateCO.h"
#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

namespace BudgetFacadeCOTest {

using tabtgemttest::Raekke;
using tabtgemttest::Som;

// Whole numbers set to 0: dates and times read as empty, not as days that do not exist.
void ZeroIntegers(boost::json::value &Value)
{
    // The change is made in place, through references into the tree. Texts, fractions, booleans
    // and null match no branch and stay, so {"a":20270101,"b":[1.5,7]} becomes
    // {"a":0,"b":[1.5,0]}.
    if (Value.is_int64())
        Value = 0;
    else if (Value.is_object())
        for (auto &member : Value.as_object())
            ZeroIntegers(member.value());
    else if (Value.is_array())
        for (auto &item : Value.as_array())
            ZeroIntegers(item);
}

// A record of T with every member set (texts and fractions differing by Seed) and the id Id.
template<class T>
std::string Rec(const std::string &Id, int Seed = 1)
{
    // The sample is parsed rather than patched as text, so that the integers can be cleared and
    // the id replaced wherever they stand. Setting the id through operator[] also adds the member
    // if the sample has none. An empty Id is a legal argument: the single-read tests use it for an
    // answer that holds no object.
    boost::json::value record = boost::json::parse(budgettest::Record<T>(Seed));
    ZeroIntegers(record);
    record.as_object()["id"] = boost::json::string(Id);
    return Wire::CompactText(record);
}

std::string Items(const std::string &Items)
{
    // A sequence travels as a pair of the number 0 and the array of its items. Items("") gives
    // [0,[]], and two records joined by a comma give [0,[a,b]]. The parameter hides the function's
    // name inside the body, so Items here is the text.
    return "[0,[" + Items + "]]";
}

std::string Outs(const std::vector<std::string> &Values, const std::string &Result = {})
{
    // The out parameters have no names in the answer, so their order in Values must be the order
    // in which the operation declares them. The values must be JSON text and not empty, since the
    // comma depends on something having been written already. Outs({"1","2"}) gives
    // {"returnOutparameters":[1,2]}, and Outs({"1"}, "3") gives
    // {"returnValue":3,"returnOutparameters":[1]}.
    std::string outs;
    for (const std::string &value : Values)
        outs += (outs.empty() ? "" : ",") + value;
    return "{" + (Result.empty() ? std::string() : R"("returnValue":)" + Result + ",") + R"("returnOutparameters":[)"
        + outs + "]}";
}

std::string Result(const std::string &Value)
{
    // This is the answer of an operation with a return value and no out parameters. Value goes in
    // as it stands, so a text would have to bring its own quotation marks.
    return R"({"returnValue":)" + Value + "}";
}

std::string Invalid(int Code)
{
    // The records differ in their code alone, and the code is what Errors prints. A test can
    // therefore tell which of several answered records came back, and through which list.
    return R"({"cName":"BudgetState","objectID":"","propertyName":"","errorCode":)" + std::to_string(Code)
        + R"(,"errorText":"Bekræft","errorTexts":[],"errorOfType":{"value":0}})";
}

// The fixture adds to TFacadeTest what the budget calls need: helpers that register objects and
// lists handed out so that they are released with the test, stored objects under fresh ids, and
// answers built from the wire description of an operation. An object must be registered once per
// reference the test owns, which is why there are both checked and unchecked helpers.
class BudgetFacadeCOTest : public TFacadeTest<TBudgetFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterBudgetClasses(); }

    // The list comes back from the call, so a facade call can be wrapped in it and used in the
    // same expression. Call it again when a facade method has replaced a list, because the new
    // list is another object.
    TKOVObjectList *List(TKOVObjectList *List) { return HeldList(List); }

    // A list or object a call handed out, held until the test ends; one passed in is held already.
    void Keep(TKOVObjectList *List)
    {
        // A list parameter that the facade left at null needs no release, so the null check lets
        // callers pass their variables on without testing them first.
        if (List)
            HeldList(List);
    }
    void Answered(TKOVForretningsKlasse *Obj)
    {
        // A save can return the very object that Gemt has already registered. Without the look
        // into FHeld it would be registered twice, and released twice for one reference. The
        // comparison is by pointer, so another object with the same contents is still registered.
        if (Obj && !FHeld.contains(Obj))
            Held(Obj);
    }

    // A stored object of class T, each under an id of its own.
    template<class T>
    T *Gemt()
    {
        using TValue = typename decltype(std::declval<T &>().GetState())::element_type;
        // The value class is read off the pointer that GetState returns, so a caller names just
        // the client class: for TProduktStateCO the record is built from the value type behind its
        // GetState. std::declval lets the compiler ask for that type without an object. The
        // counter goes up before it is used, so the first id is G1.
        return Stored<T, TValue>(Rec<TValue>("G" + std::to_string(++FGemte)));
    }
    // Gemt and NyeIds share this counter. Ids therefore differ both by letter and by number: a
    // stored object G1 followed by an answered record gives A2. GoogleTest makes a new fixture for
    // each test, so the numbering starts again every time.
    int FGemte = 0;

    // An answer to Operation with a value of every kind it returns, each record under an id of its own.
    std::string Svar(const std::string &Operation)
    {
        // The description of the operation decides the shape of the answer, so the big table below
        // needs no canned text per row. A name that the interface does not have gives {}, which
        // leaves it to the caller's checks to notice.
        const TWireOperation *op = Wire::FindOperation(budget::BudgetFacade::WireInterface, Operation);
        if (!op)
            return "{}";
        // One sample value per type, with its integers cleared and its ids made new. Records that
        // kept the sample's common id would be taken for one and the same object by the client, as
        // the list test shows.
        const auto value = [this](const TWireType &Type) {
            boost::json::value v = budgettest::Sample(Type, 1);
            ZeroIntegers(v);
            NyeIds(v);
            // A sequence gets the same pair around it as Items writes. The wrapping comes last, so
            // the leading 0 belongs to the format and not to the sample.
            if (Type.Kind == TWireKind::Sequence)
                return boost::json::value(boost::json::array{0, v});
            return v;
        };
        boost::json::object svar;
        // An operation that returns nothing gets no returnValue member at all, rather than one
        // holding null.
        if (op->Result)
            svar["returnValue"] = value(*op->Result);
        boost::json::array outs;
        // Parameters that just go to the server are passed over, and the rest are added in
        // declared order, since the client can match them by place alone. For parameters in, out,
        // in, out the array holds two values, the second and the fourth.
        for (std::size_t i = 0; i < op->ParamCount; ++i)
            if (op->Params[i].Direction != TWireDirection::In)
                outs.push_back(value(*op->Params[i].Type));
        // Without out parameters the member is left out. An operation with neither result nor out
        // parameters is thus answered with {}, the same text as the delete tests use.
        if (!outs.empty())
            svar["returnOutparameters"] = outs;
        return Wire::CompactText(svar);
    }
    void NyeIds(boost::json::value &Value)
    {
        // The whole tree is walked, so records nested in lists or in other records get ids too.
        // Starting with the counter at 0, {"id":"x","l":[{"id":"y"}]} becomes
        // {"id":"A1","l":[{"id":"A2"}]}.
        if (Value.is_object()) {
            for (auto &member : Value.as_object()) {
                // The value must be a text as well as the name being id. A numeric or structured
                // id falls to the other branch, where numbers are left alone and structures are
                // searched.
                if (member.key() == "id" && member.value().is_string())
                    member.value() = boost::json::string("A" + std::to_string(++FGemte));
                else
                    NyeIds(member.value());
            }
        } else if (Value.is_array()) {
            // Elements are visited by reference. A copy would get the new ids and the array would
            // keep the old ones.
            for (auto &item : Value.as_array())
                NyeIds(item);
        }
    }

    // The error list Errors holds, with its severities; empty for none.
    static std::string Errors(TMultiError *Errors)
    {
        // The list is owned from here and deleted on return. Call this once per list, and set the
        // variable back to null before the next facade call, because the pointer is dead
        // afterwards. The table of all methods calls it just for that release and ignores the
        // text.
        const std::unique_ptr<TMultiError> owned(Errors);
        std::string text;
        // The null test stands in the loop condition, so no list and an empty list both give "".
        // Where that difference matters, a test compares the pointer itself. Two questions read as
        // "1810021/1,1810022/1", in the order held.
        for (int i = 0; Errors && i < Errors->Count(); ++i)
            text += (text.empty() ? "" : ",") + std::to_string(Errors->GetError(i)->Code()) + "/"
                + std::to_string(Errors->GetError(i)->Severity());
        return text;
    }
};

// Each list read sends its operation; a value answered twice gives one object.
TEST_F(BudgetFacadeCOTest, AListReadListsAnObjectAnsweredTwiceOnce)
{
    // The rows need different arguments, so the calls are wrapped in lambdas with one common
    // signature. Each row has a record id of its own, which keeps an object held from an earlier
    // row from being found again in a later one.
    const struct
    {
        const char *Operation;
        std::string Value;
        std::function<TKOVObjectList *(TBudgetFacadeCO &)> Call;
    } cases[] = {
        {"listKalkuleDefinition", Rec<budget::TKalkuledefinitionState>("K1"),
            [](TBudgetFacadeCO &F) { return F.listKalkuleDefinition(); }},
        {"listKalkuleDefinitionPaaDato", Rec<budget::TKalkuledefinitionState>("K2"),
            [](TBudgetFacadeCO &F) { return F.listKalkuleDefinitionPaaDato(20270101); }},
        {"listKalkuleLinier", Rec<budget::TKalkuledefinitionslinieState>("L1"),
            [](TBudgetFacadeCO &F) { return F.listKalkuleLinier(QStringLiteral("K1")); }},
        {"listKalkuleKopiState", Rec<budget::TKalkuleKopiState>("C1"),
            [](TBudgetFacadeCO &F) { return F.listKalkuleKopiState(QStringLiteral("K1"), 2); }},
        {"listKalkuleDefinitionSimpel", Rec<budget::TKalkuledefinitionSimpelState>("S1"),
            [](TBudgetFacadeCO &F) { return F.listKalkuleDefinitionSimpel(); }},
        {"listProdukter", Rec<budget::TProduktState>("P1"), [](TBudgetFacadeCO &F) { return F.listProdukter(); }},
        {"listBudgetVersioner", Rec<budget::TBudgetVersionState>("V1"),
            [](TBudgetFacadeCO &F) { return F.listBudgetVersioner(); }},
        {"listValgmuligheder", Rec<budget::TValgmulighedState>("O1"),
            [](TBudgetFacadeCO &F) { return F.listValgmuligheder(); }},
        {"listAlternativ", Rec<budget::TAlternativState>("A1"),
            [](TBudgetFacadeCO &F) { return F.listAlternativ(10001); }},
        {"listRegnskabOpgaver", Rec<budget::TRegnskabOpgaveState>("R1"),
            [](TBudgetFacadeCO &F) { return F.listRegnskabOpgaver(10001, 2); }},
        {"listMaanedsFordelinger", Rec<budget::TMaanedsFordelingsState>("F1"),
            [](TBudgetFacadeCO &F) { return F.listMaanedsFordelinger(-1, 0); }},
        {"listBudgetMaanedsFordelinger", Rec<budget::TMaanedsFordelingsState>("F2"),
            [](TBudgetFacadeCO &F) { return F.listBudgetMaanedsFordelinger(0); }},
        {"listAktuelMaanedsFordelinger", Rec<budget::TMaanedsFordelingsState>("F3"),
            [](TBudgetFacadeCO &F) { return F.listAktuelMaanedsFordelinger(nullptr); }},
        {"listDriftskreditForAktivKontrolOpgave", Rec<budget::TDriftskreditState>("D1"),
            [](TBudgetFacadeCO &F) { return F.listDriftskreditForAktivKontrolOpgave(10001); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // The same record stands twice in the answer, so the server sends two items while the list
        // must hold one object. Assigning Answers also throws away whatever an earlier row left.
        FExchange.Answers = {Result(Items(c.Value + "," + c.Value))};
        // The list is registered at once. It is then released even if the assertion on its count
        // ends the test.
        TKOVObjectList *liste = List(c.Call(*FFacade));
        EXPECT_EQ(Operation(), c.Operation);
        ASSERT_EQ(liste->Count(), 1);
    }
}

// A single read whose value has no id gives no object; with an id it gives the object.
TEST_F(BudgetFacadeCOTest, ASingleReadWithoutIdGivesNull)
{
    // Value is a function of the id instead of a finished text, because each row is answered
    // twice: with an empty id and then with X1. The two answers differ in nothing else, so the id
    // alone decides whether an object is made.
    const struct
    {
        const char *Operation;
        std::function<std::string(const std::string &)> Value;
        std::function<TKOVForretningsKlasse *(TBudgetFacadeCO &)> Call;
    } cases[] = {
        {"hentBudgetOpgave", [](const std::string &Id) { return Rec<budget::TBudgetOpgaveState>(Id); },
            [](TBudgetFacadeCO &F) { return F.hentBudgetOpgave(10001, QStringLiteral("T1")); }},
        {"listSenesteKalkuleKopiBestillingUdfort",
            [](const std::string &Id) { return Rec<budget::TBestilKoerselState>(Id); },
            [](TBudgetFacadeCO &F) { return F.listSenesteKalkuleKopiBestillingUdfort(); }},
        {"listSenesteKalkuleKopiBestillingEjUdfort",
            [](const std::string &Id) { return Rec<budget::TBestilKoerselState>(Id); },
            [](TBudgetFacadeCO &F) { return F.listSenesteKalkuleKopiBestillingEjUdfort(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // The record is otherwise complete, with its texts filled in. A null result therefore
        // comes from the empty id and not from an empty answer.
        FExchange.Answers = {Result(c.Value(""))};
        EXPECT_EQ(c.Call(*FFacade), nullptr);
        EXPECT_EQ(Operation(), c.Operation);
        FExchange.Answers = {Result(c.Value("X1"))};
        // The result is registered before it is tested for null, in the same statement as the
        // call, so no assertion can come between the object and its release.
        TKOVForretningsKlasse *obj = Held(c.Call(*FFacade));
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->ObjectID(), QStringLiteral("X1"));
    }
}

// A screen list hands out the columns, the lines and, only when there are any, the errors.
TEST_F(BudgetFacadeCOTest, AScreenListHandsOutColumnsLinesAndErrors)
{
    using TList = void (TBudgetFacadeCO::*)(int, int, TKOVObjectList *&, TKOVObjectList *&, TMultiError *&, bool, bool,
        bool, bool, const QString &, bool, bool);
    // The four methods have the same parameter list, so a pointer to member is enough and the call
    // can be written once below. A method that gets another parameter no longer fits this table
    // and needs a lambda, as in the other tests.
    const struct
    {
        const char *Operation;
        TList Call;
        std::string Line;
    } cases[] = {
        {"listResultatBudget", &TBudgetFacadeCO::listResultatBudget, Rec<budget::TResultatBudgetLinieState>("RB1")},
        {"listInvesteringFinans", &TBudgetFacadeCO::listInvesteringFinans,
            Rec<budget::TResultatBudgetLinieState>("IF1")},
        {"listBalance", &TBudgetFacadeCO::listBalance, Rec<budget::TBalanceLinieState>("BA1")},
        {"listEgenkapital", &TBudgetFacadeCO::listEgenkapital, Rec<budget::TEgenkapitalLinieState>("EK1")},
    };
    // The columns have different ids and different seeds. With one id they would become one
    // object, and the expected count of 2 would fail for a reason that has nothing to do with
    // screen lists.
    const std::string kolonner
        = Rec<budget::TKolonneOpstillingState>("K1", 1) + "," + Rec<budget::TKolonneOpstillingState>("K2", 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // Each method runs without and with an error. The first round answers with [0,[]] in the
        // third place and expects no text from Errors. The second expects "1810001/0", where the 0
        // is the severity that these tests see on errors, while questions carry 1.
        for (const bool medFejl : {false, true}) {
            // The out values stand in the order columns, lines, errors, the same order as the
            // three reference parameters of the call.
            FExchange.Answers
                = {Outs({Items(kolonner), Items(c.Line), Items(medFejl ? Invalid(1810001) : std::string())})};
            TKOVObjectList *kol = nullptr;
            TKOVObjectList *linier = nullptr;
            TMultiError *fejl = nullptr;
            (FFacade->*c.Call)(
                10001, 0, kol, linier, fejl, true, false, false, true, QStringLiteral("BRUG_CONFIG"), true, false);
            // Both lists are registered before the checks, because a failed ASSERT leaves the test
            // at once and would skip a later registration.
            List(kol);
            List(linier);
            EXPECT_EQ(Operation(), c.Operation);
            // The lists are passed between the second and the sixth argument of the call, so just
            // the two leading values are compared as text.
            EXPECT_EQ(LeadingArgs(2), "[10001,0]");
            ASSERT_NE(kol, nullptr);
            EXPECT_EQ(kol->Count(), 2);
            ASSERT_NE(linier, nullptr);
            EXPECT_EQ(linier->Count(), 1);
            EXPECT_EQ(Errors(fejl), medFejl ? "1810001/0" : "");
        }
    }
}

// A save takes the object's pending edits, sends its value and takes the answer into the same object; a new
// object is re-keyed under the answer's id.
TEST_F(BudgetFacadeCOTest, ASaveTakesTheAnswerIntoTheObjectAndReKeysANewOne)
{
    // Make and Call work on the common base class so that one loop can drive five kinds of object.
    // The downcast in Call is unchecked, so both functions of a row must name the same class. Make
    // captures the fixture because New registers the object there.
    const struct
    {
        const char *Operation;
        std::string Id;
        std::string Answer;
        std::function<TKOVCorbaObject *()> Make;
        std::function<TKOVCorbaObject *(TBudgetFacadeCO &, TKOVCorbaObject *)> Call;
    } cases[] = {
        {"saveKalkuleDefinition", "K9", Rec<budget::TKalkuledefinitionState>("K9"),
            [this] { return New<TKalkuledefinitionStateCO>(); },
            [](TBudgetFacadeCO &F, TKOVCorbaObject *O) {
                return F.saveKalkuleDefinition(static_cast<TKalkuledefinitionStateCO *>(O), QStringLiteral("K1"));
            }},
        {"saveProdukt", "P9", Rec<budget::TProduktState>("P9"), [this] { return New<TProduktStateCO>(); },
            [](TBudgetFacadeCO &F, TKOVCorbaObject *O) { return F.saveProdukt(static_cast<TProduktStateCO *>(O)); }},
        {"saveBudgetVersion", "V9", Rec<budget::TBudgetVersionState>("V9"),
            [this] { return New<TBudgetVersionStateCO>(); },
            [](TBudgetFacadeCO &F, TKOVCorbaObject *O) {
                return F.saveBudgetVersion(static_cast<TBudgetVersionStateCO *>(O));
            }},
        {"saveAlternativ", "A9", Rec<budget::TAlternativState>("A9"), [this] { return New<TAlternativStateCO>(); },
            [](TBudgetFacadeCO &F, TKOVCorbaObject *O) {
                return F.saveAlternativ(static_cast<TAlternativStateCO *>(O), 10001);
            }},
        {"saveValgmulighed", "O9", Rec<budget::TValgmulighedState>("O9"),
            [this] { return New<TValgmulighedStateCO>(); },
            [](TBudgetFacadeCO &F, TKOVCorbaObject *O) {
                return F.saveValgmulighed(static_cast<TValgmulighedStateCO *>(O), QString());
            }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        TKOVCorbaObject *obj = c.Make();
        // The id is copied before the save, since the save changes it. The [NEW] prefix proves
        // that the object had no server id to begin with; without that check a row could pass on
        // an object that was stored already.
        const QString nyId = obj->ObjectID();
        ASSERT_TRUE(nyId.startsWith(QStringLiteral("[NEW]")));
        FExchange.Answers = {Result(c.Answer)};
        // The returned pointer must be the one passed in. It is already registered by New, so the
        // result is not registered again here.
        EXPECT_EQ(c.Call(*FFacade, obj), obj);
        EXPECT_EQ(Operation(), c.Operation);
        // The id is the one from the answer, for example P9 in place of the [NEW] id, and from
        // then on the object counts as stored. A later delete would therefore send P9, as the
        // delete test shows for a stored product.
        EXPECT_EQ(obj->ObjectID(), QString::fromStdString(c.Id));
        EXPECT_TRUE(obj->Stored());
    }
}

// A delete of an object never stored sends nothing; a stored one sends its id.
TEST_F(BudgetFacadeCOTest, ADeleteOfAnObjectNeverStoredSendsNothing)
{
    // No answer is set up for this call. The proof is the empty request list: the facade returns
    // before it reaches the transport.
    auto *ny = New<TProduktStateCO>();
    FFacade->deleteProdukt(ny);
    EXPECT_TRUE(FExchange.Requests.empty());

    auto *gemt = Stored<TProduktStateCO, budget::TProduktState>(Rec<budget::TProduktState>("P5"));
    FExchange.Answers = {"{}"};
    FFacade->deleteProdukt(gemt);
    EXPECT_EQ(Operation(), "deleteProdukt");
    // The argument list is compared whole, so the product is sent as its id alone and not as a
    // record.
    EXPECT_EQ(Args(), R"(["P5"])");

    // A printout order goes by its id whether stored or not.
    auto *bestilling = New<TUdskriftsBestilStateCO>();
    FExchange.Answers = {"{}"};
    FFacade->deleteUdskriftsBestil(bestilling, QStringLiteral("E"));
    EXPECT_EQ(Operation(), "deleteUdskriftsBestil");
    // Arg gives JSON text, hence the quotation marks around the id. The id is read from the object
    // after the call, which works because the delete does not release the caller's reference.
    EXPECT_EQ(Arg(0), "\"" + bestilling->ObjectID().toStdString() + "\"");
}

// A line save answered with questions hands back only the questions: the lines and errors variables keep
// what they held. Without questions the lines come back and the errors when there are any.
TEST_F(BudgetFacadeCOTest, ALineSaveWithQuestionsSetsOnlyTheQuestions)
{
    // The stored line has the same id as the answered one, RB1, but another seed. The answer is
    // thus about a line that the client already holds, as after a real edit.
    auto *linie = Stored<TResultatBudgetLinieStateCO, budget::TResultatBudgetLinieState>(
        Rec<budget::TResultatBudgetLinieState>("RB1"));
    const std::string linier = Items(Rec<budget::TResultatBudgetLinieState>("RB1", 3));
    // The answer's three lists are lines, errors and questions, and Lines says whether the
    // caller's list is expected to be set. In the first row the server answers with all three, yet
    // just the question 1810003 may come back: the error 1810002 and the lines are dropped. In the
    // second row the same error is handed out, because no question stands beside it.
    const struct
    {
        const char *Navn;
        std::string Answer;
        bool Lines;
        const char *Fejl;
        const char *Spoergsmaal;
    } cases[] = {
        {"questions", Outs({linier, Items(Invalid(1810002)), Items(Invalid(1810003))}), false, "", "1810003/1"},
        {"errors", Outs({linier, Items(Invalid(1810002)), Items("")}), true, "1810002/0", ""},
        {"done", Outs({linier, Items(""), Items("")}), true, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers = {c.Answer};
        // All three variables start at null, so whatever the call does not set can be seen as null
        // afterwards.
        TKOVObjectList *ud = nullptr;
        TMultiError *fejl = nullptr;
        TMultiError *spoergsmaal = nullptr;
        FFacade->saveResultatBudgetLinie(
            10001, 0, linie, ud, fejl, true, false, false, true, QStringLiteral("BRUG_CONFIG"), false, spoergsmaal);
        List(ud);
        EXPECT_EQ(Operation(), "saveResultatBudgetLinie");
        EXPECT_EQ(ud != nullptr, c.Lines);
        EXPECT_EQ(Errors(fejl), c.Fejl);
        // Questions come back with severity 1, errors with 0. The number after the slash thus also
        // shows that a record went through the right list.
        EXPECT_EQ(Errors(spoergsmaal), c.Spoergsmaal);
    }
}

// The budget version of the task lists and the printout orders is the system object's at each call.
TEST_F(BudgetFacadeCOTest, TheBudgetVersionIsReadAtEachCall)
{
    // One column object serves both rounds of the row that needs it. It is made outside the lambda
    // so that the second round does not load it anew.
    auto *kolonne = Stored<TKolonneOpstillingStateCO, budget::TKolonneOpstillingState>(
        Rec<budget::TKolonneOpstillingState>("K1"));
    // Position counts the sent arguments from 0. For listBudgetOpgaver the version is the second
    // argument, so 1. For listMaanedsfordeling it is the seventeenth, so 16.
    const struct
    {
        const char *Operation;
        std::size_t Position;
        std::function<void(TBudgetFacadeCO &)> Call;
    } cases[] = {
        {"listBudgetOpgaver", 1,
            [this](TBudgetFacadeCO &F) {
                TKOVObjectList *opgaver = nullptr;
                F.listBudgetOpgaver(10001, opgaver, true);
                Keep(opgaver);
            }},
        {"listKolonneOpsaetning", 2, [this](TBudgetFacadeCO &F) { Keep(F.listKolonneOpsaetning(10001, 1)); }},
        {"listDriftskreditForAktiveOpgaver", 1,
            [this](TBudgetFacadeCO &F) { Keep(F.listDriftskreditForAktiveOpgaver(10001)); }},
        {"listUdskriftsBestil", 2,
            [this](TBudgetFacadeCO &F) {
                TKOVObjectList *valg = nullptr;
                TKOVObjectList *kolonner = nullptr;
                TMultiError *fejl = nullptr;
                Keep(F.listUdskriftsBestil(10001, 700, valg, kolonner, fejl));
                Keep(valg);
                Keep(kolonner);
                // The text is not wanted here; the call is made because Errors deletes the list.
                Errors(fejl);
            }},
        {"listMaanedsfordeling", 16,
            [this, kolonne](TBudgetFacadeCO &F) {
                TKOVObjectList *linier = nullptr;
                TKOVObjectList *saldi = nullptr;
                TKOVObjectList *modKonti = nullptr;
                TKontoStateCO *konto = nullptr;
                TKontoStateCO *modKonto = nullptr;
                // The last argument asks for the month lines to be replaced. It stands in the
                // seventeenth place of the call, the place where the version is sent.
                Answered(F.listMaanedsfordeling(10001, 2110, 0, kolonne, 0, linier, false, saldi, modKonti, 0, 0, false,
                    false, konto, modKonto, 1, true));
                Keep(linier);
                Keep(saldi);
                Keep(modKonti);
                Held(konto);
                Held(modKonto);
            }},
    };
    for (const auto &c : cases) {
        // The same facade object is asked twice. If it remembered the version from the first call,
        // the round with 7 would still send 0 and fail.
        for (const int version : {0, 7}) {
            SCOPED_TRACE(std::string(c.Operation) + " " + std::to_string(version));
            FSystem->SetaktuelBudgetVersionNr(version);
            // Svar is called inside the loop, so the records of the second round have new ids and
            // are not taken for objects still held from the first.
            FExchange.Answers = {Svar(c.Operation)};
            c.Call(*FFacade);
            EXPECT_EQ(Operation(), c.Operation);
            EXPECT_EQ(Arg(c.Position), std::to_string(version));
        }
    }
}

// A line's distribution replaces the month balances and counter accounts, and the month lines only when
// asked to; it sends the system object's version in place of that choice and no counter accounts.
TEST_F(BudgetFacadeCOTest, AMonthlyDistributionReadReplacesTheLinesOnlyWhenAsked)
{
    auto *kolonne = Stored<TKolonneOpstillingStateCO, budget::TKolonneOpstillingState>(
        Rec<budget::TKolonneOpstillingState>("K1"));
    // The version is deliberately a number that does not appear among the arguments of the call,
    // so a 4 in the request can come from nowhere but the system object.
    FSystem->SetaktuelBudgetVersionNr(4);
    for (const bool genopbyg : {false, true}) {
        SCOPED_TRACE(genopbyg);
        // The out values are the month lines, the balances, the counter accounts, the account and
        // the counter account. The last record has an empty id, which must give a null object just
        // as in the single reads. The lines have the ids M1 and M2 so that they count as two.
        FExchange.Answers = {Outs({Items(Rec<budget::TBudgetMaanedsfordelingslinieState>("M1") + ","
                                       + Rec<budget::TBudgetMaanedsfordelingslinieState>("M2", 2)),
                                      Items(Rec<budget::TBudgetMaanedsfordelingSaldoState>("S1")),
                                      Items(Rec<budget::TBudgetMaanedsfordelingModKontoState>("MK1")),
                                      Rec<kontoplan::TKontoState>("211000"), Rec<kontoplan::TKontoState>("")},
            Rec<budget::TBudgetMaanedsfordelingState>("F1"))};
        // The lines and balances start as empty lists and the counter accounts as null, so both
        // ways of calling are covered. The address of the first line list is kept to see whether
        // the call replaced it.
        TKOVObjectList *linier = new TKOVObjectList;
        TKOVObjectList *const foer = linier;
        TKOVObjectList *saldi = new TKOVObjectList;
        TKOVObjectList *modKonti = nullptr;
        TKontoStateCO *konto = nullptr;
        TKontoStateCO *modKonto = nullptr;
        auto *fordeling = Held(FFacade->listMaanedsfordeling(10001, 2110, 0, kolonne, 0, linier, false, saldi, modKonti,
            0, 0, false, false, konto, modKonto, 1, genopbyg));
        // Registration waits until after the call, because the variables may point to other lists
        // by then.
        List(linier);
        List(saldi);
        List(modKonti);
        Held(konto);
        EXPECT_EQ(Operation(), "listMaanedsfordeling");
        // The call passes genopbyg in this place, yet the request holds the 4 set above. The
        // choice is used on the client and does not reach the server.
        EXPECT_EQ(Arg(16), "4");
        // The counter accounts go out in this place as an object around an empty array. The
        // accounts in the answer must therefore not be expected in the request.
        EXPECT_EQ(Arg(8), R"({"value":[]})");
        ASSERT_NE(fordeling, nullptr);
        EXPECT_EQ(fordeling->ObjectID(), QStringLiteral("F1"));
        // Without the choice the caller keeps its own list, still empty although the server
        // answered with two lines. With it the variable points to a new list that holds both.
        EXPECT_EQ(linier == foer, !genopbyg);
        EXPECT_EQ(linier->Count(), genopbyg ? 2 : 0);
        EXPECT_EQ(saldi->Count(), 1);
        ASSERT_NE(modKonti, nullptr);
        EXPECT_EQ(modKonti->Count(), 1);
        ASSERT_NE(konto, nullptr);
        EXPECT_EQ(konto->ObjectID(), QStringLiteral("211000"));
        EXPECT_EQ(modKonto, nullptr);
    }
}

// The four mappings: a refusal, a lost connection, any other failure on a save's object; a read after a
// lost connection reconnects and reports no connection when the reconnect fails.
TEST_F(BudgetFacadeCOTest, FailuresGoThroughTheFourMappings)
{
    auto *produkt = New<TProduktStateCO>();
    auto *version = New<TBudgetVersionStateCO>();
    // Each entry pairs an object with a call that saves it, because the error is expected on the
    // object and not just as an exception. The lambdas capture by reference, so produkt and
    // version must outlive the table.
    const TObjectCall calls[] = {
        {"saveProdukt", produkt, [&] { FFacade->saveProdukt(produkt); }},
        {"saveBudgetVersion", version, [&] { FFacade->saveBudgetVersion(version); }},
    };
    ExpectErrorsOnObjects(
        calls,
        [] {
            // The code 1810010 is given both in the exception and as the expected value below, so
            // the check follows this one refusal through to the object.
            throw EInvalidStateException(QStringLiteral("ProduktState"), QString(), QString(), 1810010,
                QStringLiteral("Afvist"), {}, generel::ErrorType(0));
        },
        1810010);
    // A refused save must not mark the object as stored. If it did, a later delete would send an
    // id that the server does not know.
    EXPECT_FALSE(produkt->Stored());

    // The failure stays in force for the calls that follow, so both reads below meet the same lost
    // connection. What differs between them is the outcome of the reconnect.
    Fail([] { throw EExternalException(QStringLiteral("forbindelse tabt")); });
    // A read is not simply repeated after a successful reconnect; the caller is told through
    // EReconnected and must read again itself.
    EXPECT_THROW(FFacade->listProdukter(), EReconnected);
    // The handler reports that the reconnect failed, which turns the same lost connection into
    // ENoConnection.
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return false; });
    try {
        FFacade->listProdukter();
        // This line is reached just when the read returns normally. A try block is used in place
        // of EXPECT_THROW because the message is compared too, and another exception type passes
        // the handler and fails the test on its own.
        ADD_FAILURE() << "no failure";
    } catch (const ENoConnection &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Kunne ikke få forbindelse til serveren"));
    }
}

// The refusals of the year-end copies come back as question lists, not dropped; no lines send an empty
// sequence.
TEST_F(BudgetFacadeCOTest, TheYearEndCopiesHandBackTheirRefusals)
{
    using TCopy = void (TBudgetFacadeCO::*)(
        int, int, int, int, int, bool, const TKOVObjectList *, TMultiError *&, TMultiError *&, int);
    // Both copies have the same parameters, so the table needs no more than the name and a pointer
    // to member. The call passes its arguments once, and a mix-up between the two methods would
    // show in the name of the operation.
    const struct
    {
        const char *Operation;
        TCopy Call;
    } cases[] = {
        {"kopierStatusUltimoTilBudgetopgave", &TBudgetFacadeCO::kopierStatusUltimoTilBudgetopgave},
        {"kopierForventetStatusUltimoTilBudgetopgave", &TBudgetFacadeCO::kopierForventetStatusUltimoTilBudgetopgave},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // The first list holds one refusal and the second two. The different lengths and codes
        // show that neither list is lost, swapped or merged with the other.
        FExchange.Answers = {Outs({Items(Invalid(1810020)), Items(Invalid(1810021) + "," + Invalid(1810022))})};
        TMultiError *fejl = nullptr;
        TMultiError *advarsler = nullptr;
        (FFacade->*c.Call)(10001, 1, 0, 20261231, 20270101, true, nullptr, fejl, advarsler, 0);
        EXPECT_EQ(Operation(), c.Operation);
        // A null list of lines is sent as a plain empty array, so the operation still gets a value
        // in this place.
        EXPECT_EQ(Arg(6), "[]");
        // Severity 1 marks a question. Both lists of these copies are handed back that way, unlike
        // the error lists of the screen reads, which carry 0.
        EXPECT_EQ(Errors(fejl), "1810020/1");
        EXPECT_EQ(Errors(advarsler), "1810021/1,1810022/1");

        FExchange.Answers = {Outs({Items(""), Items("")})};
        // Errors deleted both lists above, so the old pointers must not reach the second call or
        // the comparisons after it.
        fejl = nullptr;
        advarsler = nullptr;
        (FFacade->*c.Call)(10001, 1, 0, 20261231, 20270101, true, nullptr, fejl, advarsler, 0);
        // The pointers are compared directly, since Errors gives the same text for no list and an
        // empty one. An answer without refusals must leave the variables at null.
        EXPECT_EQ(fejl, nullptr);
        EXPECT_EQ(advarsler, nullptr);
    }
}

// The printout orders' list replaces the choice and column lists and hands back the server's errors
// through its fifth parameter.
TEST_F(BudgetFacadeCOTest, ThePrintoutOrdersListHandsBackItsErrors)
{
    FSystem->SetaktuelBudgetVersionNr(3);
    // The answer has three out values, choices, columns and errors, and the orders as the return
    // value. The error list is thus third in the answer while it is the fifth parameter of the
    // call.
    FExchange.Answers = {Outs({Items(Rec<budget::TUdskriftsBestilValgState>("U1")),
                                  Items(Rec<budget::TKolonneOpstillingState>("K1")), Items(Invalid(1810030))},
        Items(Rec<budget::TUdskriftsBestilState>("B1")))};
    // The choice list starts with one object in it. The answer also brings one choice, so the
    // count stays at 1 and the id is what tells a replacement from an addition: U1 must be there
    // and the old choice gone.
    TKOVObjectList *valg = new TKOVObjectList;
    valg->Add(New<TUdskriftsBestilValgStateCO>());
    // New has registered the object with the fixture, which gives back one reference. The list
    // holds the object as well and needs a reference of its own, so that both can let go.
    valg->Objects(0)->IncRefCount();
    TKOVObjectList *kolonner = nullptr;
    TMultiError *fejl = nullptr;
    TKOVObjectList *bestillinger = List(FFacade->listUdskriftsBestil(10001, 700, valg, kolonner, fejl));
    List(valg);
    List(kolonner);
    // The 3 is the version set at the start. It is sent third although the call passes no version.
    EXPECT_EQ(LeadingArgs(3), "[10001,700,3]");
    ASSERT_NE(bestillinger, nullptr);
    EXPECT_EQ(bestillinger->Count(), 1);
    EXPECT_EQ(valg->Count(), 1);
    EXPECT_EQ(valg->Objects(0)->ObjectID(), QStringLiteral("U1"));
    EXPECT_EQ(kolonner->Count(), 1);
    EXPECT_EQ(Errors(fejl), "1810030/0");
}

// The month lines of a distribution are sent and replaced by the answer's; each live object takes its value
// place by place, unless the identity map dropped a line answered twice, which cannot be matched by place.
TEST_F(BudgetFacadeCOTest, AMonthlyDistributionWritesItsLinesBackPlaceByPlace)
{
    // The January line is alive before the call. The facade must therefore find this object again
    // by its id M1 and not make a second one.
    auto *jan = Stored<TBudgetMaanedsfordelingslinieStateCO, budget::TBudgetMaanedsfordelingslinieState>(
        Rec<budget::TBudgetMaanedsfordelingslinieState>("M1", 1));
    auto *fordeling = Stored<TBudgetMaanedsfordelingStateCO, budget::TBudgetMaanedsfordelingState>(
        Rec<budget::TBudgetMaanedsfordelingState>("F1"));
    const QString foer = jan->maanedTekst();
    const std::string ny = Rec<budget::TBudgetMaanedsfordelingslinieState>("M1", 5);
    // Antal is the number of objects expected in the list, and Skrevet says whether January's text
    // is expected to change. In the first row two values come with one id, giving one object, so
    // places and objects do not correspond and nothing is written. In the second row M1 and M2
    // give two objects for two values, and the first value goes to January.
    const struct
    {
        const char *Navn;
        std::string Linier;
        int Antal;
        bool Skrevet;
    } cases[] = {
        {"a line answered twice", ny + "," + ny, 1, false},
        {"two lines", ny + "," + Rec<budget::TBudgetMaanedsfordelingslinieState>("M2", 7), 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Both rows work on the same object, so its text is put back first. Otherwise a change
        // made in one row could be counted in the next.
        jan->SetmaanedTekst(foer);
        TKOVObjectList *linier = List(new TKOVObjectList);
        linier->Add(jan);
        // January is registered with the fixture and sits in the list too, so the list gets a
        // reference of its own.
        jan->IncRefCount();
        TKOVObjectList *saldi = nullptr;
        FExchange.Answers = {Outs({Items(c.Linier), Items("")}, Rec<budget::TBudgetMaanedsfordelingState>("F1", 2))};
        // The old list stays registered with the fixture during the call. Its address cannot be
        // used again for the new list, which makes the comparison of the two pointers below
        // reliable.
        TKOVObjectList *foerListe = linier;
        Held(FFacade->fordelMaanedsfordeling(0, 2, 0, 0, 0, 120000, linier, fordeling, false, saldi));
        List(saldi);
        EXPECT_EQ(Operation(), "fordelMaanedsfordeling");
        ASSERT_NE(linier, foerListe);
        // The variable now points to the list made by the call, which has to be registered
        // separately from the one passed in.
        List(linier);
        ASSERT_EQ(linier->Count(), c.Antal);
        EXPECT_EQ(linier->Objects(0), jan);
        // The answered record has seed 5 against the stored 1, and seeds give different texts. A
        // changed text therefore means that the value was written to the object.
        EXPECT_EQ(jan->maanedTekst() != foer, c.Skrevet) << jan->maanedTekst().toStdString();
    }
}

// The deliveries of the specialist modules: read as first read (a live one keeps its marks and values),
// imported with the server's errors handed back, and deleted on the client only once the server deleted
// their bundles, sent by area and time of receipt.
TEST_F(BudgetFacadeCOTest, TheSpecialistDeliveriesAreReadImportedAndDeleted)
{
    // One and the same delivery record is used in all the answers, so what happens to the object
    // comes from the method called and not from different data.
    const std::string levering = Rec<budget::TSOAFagmodulState>("FM1");
    FExchange.Answers = {Outs({Rec<budget::TIndlaesKalkuleEjendomStamdataState>("E1"), Items(levering)})};
    TIndlaesKalkuleEjendomStamdataStateCO *stamdata = nullptr;
    TKOVObjectList *moduler = nullptr;
    FFacade->hentEjendomsKalkulerTilIndlaesning(10001, 31, QStringLiteral("T1"), stamdata, moduler);
    Held(stamdata);
    List(moduler);
    EXPECT_EQ(Operation(), "hentEjendomsKalkulerTilIndlaesning");
    ASSERT_NE(stamdata, nullptr);
    ASSERT_EQ(moduler->Count(), 1);
    auto *modul = static_cast<TSOAFagmodulStateCO *>(moduler->Objects(0));
    // The mark and the name are changed on the client alone. If the second read loaded the
    // delivery again, both would fall back to what the record holds.
    modul->Setvalg(true);
    const QString navn = modul->navn();
    modul->Setnavn(QStringLiteral("rettet"));

    // The master data now has an empty id. That must give null, while the delivery is still
    // listed.
    FExchange.Answers = {Outs({Rec<budget::TIndlaesKalkuleEjendomStamdataState>(""), Items(levering)})};
    TKOVObjectList *igen = nullptr;
    // The earlier object remains registered with the fixture, so the variable can be cleared
    // without losing it.
    stamdata = nullptr;
    FFacade->hentEjendomsKalkulerTilIndlaesning(10001, 31, QStringLiteral("T1"), stamdata, igen);
    List(igen);
    EXPECT_EQ(stamdata, nullptr);
    ASSERT_EQ(igen->Count(), 1);
    // The second read lists the live object itself in a second list. From here on moduler and igen
    // share it, which matters for the delete at the end.
    EXPECT_EQ(igen->Objects(0), modul);
    EXPECT_TRUE(modul->valg());
    EXPECT_EQ(modul->navn(), QStringLiteral("rettet"));
    // The original name is put back before the import sends the delivery.
    modul->Setnavn(navn);

    // The import is answered with the errors as its one out value and the deliveries as its return
    // value.
    FExchange.Answers = {Outs({Items(Invalid(1820001))}, Items(levering))};
    TMultiError *fejl = nullptr;
    TKOVObjectList *importerede
        = List(FFacade->importerEjendomsKalkuler(10001, 1, QStringLiteral("T1"), moduler, fejl, 3));
    EXPECT_EQ(Operation(), "importerEjendomsKalkuler");
    EXPECT_EQ(Arg(5), "3");
    // The deliveries are sent as a plain array of records, so its size can be read directly,
    // without the pair that surrounds lists in the answers.
    EXPECT_EQ(boost::json::parse(Arg(3)).as_array().size(), 1u);
    EXPECT_EQ(importerede->Count(), 1);
    // The import takes the answer into the live object and the mark is lost. This is the opposite
    // of the read above, which left it in place.
    EXPECT_FALSE(modul->valg()) << "the answer reloads the delivery";
    EXPECT_EQ(Errors(fejl), "1820001/0");

    // A failed delete keeps the deliveries; a done one deletes them, having sent their bundles.
    Fail([] { throw std::runtime_error("x"); });
    // The failure reaches the caller as it was thrown. The delete must not touch the list before
    // the server has answered, or the count below would be 0.
    EXPECT_THROW(FFacade->sletEjendomsKalkuleBundter(10001, QStringLiteral("T1"), moduler), std::runtime_error);
    EXPECT_EQ(moduler->Count(), 1);
    Fail(nullptr);
    FExchange.Answers = {"{}"};
    // The date and the area are read before the call, because the object is gone once the delete
    // has succeeded. Use modul no more after that.
    const int dato = modul->modtagetDato()->AsInteger();
    const int omraade = modul->fagOmraade();
    FFacade->sletEjendomsKalkuleBundter(10001, QStringLiteral("T1"), moduler);
    EXPECT_EQ(Operation(), "sletEjendomsKalkuleBundter");
    const boost::json::array bundter = boost::json::parse(Arg(2)).as_array();
    ASSERT_EQ(bundter.size(), 1u);
    EXPECT_EQ(bundter.at(0).at("fagomraade"), boost::json::value(omraade));
    EXPECT_EQ(bundter.at(0).at("modtagetDato"), boost::json::value(dato));
    // The delete was given moduler alone, yet igen becomes empty as well. Deleting a delivery
    // removes it from the lists that show it, not just from the one passed in.
    EXPECT_EQ(moduler->Count(), 0);
    EXPECT_EQ(igen->Count(), 0);
}

// Every method calls the server operation of its name, once, and takes an answer holding a value of
// every kind the operation returns: 210 methods, 210 operations.
TEST_F(BudgetFacadeCOTest, EveryMethodSendsItsOwnOperationOnce)
{
    // Each row calls its method with the simplest arguments that it accepts, mostly 1, false, "X"
    // and null, since the row checks the operation and the handling of the answer and not the
    // values sent. The lambdas capture the fixture for Gemt and the helpers that release what
    // comes back. A new facade method needs a row here and a higher total below.
    const struct
    {
        const char *Operation;
        std::function<void(TBudgetFacadeCO &)> Call;
    } cases[] = {
        {"aktiverAutomatiskBeregning",
            [&](TBudgetFacadeCO &F) {
                // The out variables in this table are numbered by their place in the call, so v4
                // is the fourth argument. They start at null, and whatever the call puts there is
                // released in the same lambda.
                TMultiError *v4 = nullptr;
                F.aktiverAutomatiskBeregning(1, 1, 1, v4, false, false, false, false);
                Errors(v4);
            }},
        {"annullereSenesteKalkuleKopiBestilling",
            [&](TBudgetFacadeCO &F) { F.annullereSenesteKalkuleKopiBestilling(); }},
        {"beregnSolgtAndel",
            [&](TBudgetFacadeCO &F) { F.beregnSolgtAndel(1, Gemt<TKolonneOpstillingStateCO>(), 1, 1, 1); }},
        {"budgetKontrolBeregning", [&](TBudgetFacadeCO &F) { F.budgetKontrolBeregning(1, false, false); }},
        {"checkForOverlap", [&](TBudgetFacadeCO &F) { F.checkForOverlap(Gemt<TKalkuleKopiStateCO>(), nullptr); }},
        {"danBudgetOpgaverSomFindesIRegnskabet",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v3 = nullptr;
                F.danBudgetOpgaverSomFindesIRegnskabet(1, false, v3);
                Errors(v3);
            }},
        {"danKalkuledefinitionXML",
            [&](TBudgetFacadeCO &F) {
                // Four separate objects come back, not a list, so they are registered one by one.
                TXMLByteArrayStateCO *v1 = nullptr;
                TXMLByteArrayStateCO *v2 = nullptr;
                TXMLByteArrayStateCO *v3 = nullptr;
                TXMLByteArrayStateCO *v4 = nullptr;
                F.danKalkuledefinitionXML(v1, v2, v3, v4);
                Held(v1);
                Held(v2);
                Held(v3);
                Held(v4);
            }},
        {"deleteAlleDBKorrektioner",
            [&](TBudgetFacadeCO &F) { F.deleteAlleDBKorrektioner(1, 1, 1, nullptr, nullptr); }},
        {"deleteAlternativ", [&](TBudgetFacadeCO &F) { F.deleteAlternativ(QStringLiteral("X")); }},
        {"deleteBalanceKontrolLinieKorrektioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v5 = nullptr;
                // When several Gemt calls stand in one argument list, C++ leaves their order open.
                // Which object gets the lower number is thus not fixed, and no check in this table
                // may depend on it.
                F.deleteBalanceKontrolLinieKorrektioner(
                    1, 1, Gemt<TBalanceKontrolLinieStateCO>(), Gemt<TKolonneOpstillingStateCO>(), v5, 1);
                Errors(v5);
            }},
        {"deleteBalanceLinieKorrektioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.deleteBalanceLinieKorrektioner(
                    1, Gemt<TBalanceLinieStateCO>(), Gemt<TKolonneOpstillingStateCO>(), v4, 1);
                Errors(v4);
            }},
        {"deleteBalanceRaabalanceLinieKorrektioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v5 = nullptr;
                F.deleteBalanceRaabalanceLinieKorrektioner(1, 1, Gemt<TBalanceRaabalanceLinieStateCO>(),
                    Gemt<TKolonneOpstillingStateCO>(), v5, 1, false, false, false, false, QStringLiteral("X"));
                Errors(v5);
            }},
        {"deleteBudget5SupLinier",
            [&](TBudgetFacadeCO &F) {
                // This delete returns an object. Answered registers it unless it is the one that
                // Gemt registered already, so both outcomes are covered without a test of the
                // pointer.
                Answered(F.deleteBudget5SupLinier(QStringLiteral("X"), 1, Gemt<TBudget5SupLinierStateCO>()));
            }},
        {"deleteBudgetDefLinie",
            [&](TBudgetFacadeCO &F) { F.deleteBudgetDefLinie(QStringLiteral("X"), QStringLiteral("X")); }},
        {"deleteBudgetDefLinieIntv",
            [&](TBudgetFacadeCO &F) {
                Answered(F.deleteBudgetDefLinieIntv(
                    QStringLiteral("X"), Gemt<TBudgetDefLinieStateCO>(), QStringLiteral("X")));
            }},
        {"deleteBudgetDetailKtoKobl",
            [&](TBudgetFacadeCO &F) {
                F.deleteBudgetDetailKtoKobl(Gemt<TBudgetKtoKoblParamStateCO>(), Gemt<TBudgetDetailKtoKoblStateCO>());
            }},
        {"deleteBudgetKontering",
            [&](TBudgetFacadeCO &F) { F.deleteBudgetKontering(Gemt<TBudgetKonteringStateCO>()); }},
        {"deleteBudgetKonteringVerion", [&](TBudgetFacadeCO &F) { F.deleteBudgetKonteringVerion(1); }},
        {"deleteBudgetKopiTilAndenEjendom", [&](TBudgetFacadeCO &F) { F.deleteBudgetKopiTilAndenEjendom(1); }},
        {"deleteBudgetOpgave", [&](TBudgetFacadeCO &F) { Keep(F.deleteBudgetOpgave(1, 1, QStringLiteral("X"))); }},
        {"deleteBudgetSup",
            [&](TBudgetFacadeCO &F) { Answered(F.deleteBudgetSup(1, 1, Gemt<TBudgetSupLinieStateCO>())); }},
        {"deleteBudgetVersion", [&](TBudgetFacadeCO &F) { F.deleteBudgetVersion(Gemt<TBudgetVersionStateCO>()); }},
        {"deleteInvesteringFinansRaabalanceLinieKorrektioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.deleteInvesteringFinansRaabalanceLinieKorrektioner(1, 1, Gemt<TResultatRaabalanceLinieStateCO>(), v4,
                    Gemt<TKolonneOpstillingStateCO>(), false, false, false, false, QStringLiteral("X"));
                Errors(v4);
            }},
        {"deleteKalkuleDB",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v10 = nullptr;
                // The two null pointers stand for choices the caller does not make. The error list
                // comes last, in the tenth place.
                F.deleteKalkuleDB(1, 1, 1, nullptr, nullptr, 1, 1, false, false, v10);
                Errors(v10);
            }},
        {"deleteKalkuleDefinitioner", [&](TBudgetFacadeCO &F) { F.deleteKalkuleDefinitioner(QStringList()); }},
        {"deleteKalkuleDefinitionPaaDato", [&](TBudgetFacadeCO &F) { F.deleteKalkuleDefinitionPaaDato(1); }},
        {"deleteKalkuleKontoInterval",
            [&](TBudgetFacadeCO &F) { F.deleteKalkuleKontoInterval(Gemt<TKalkuledefinitionKontoIntervalStateCO>()); }},
        {"deleteKalkuleLinie",
            [&](TBudgetFacadeCO &F) { F.deleteKalkuleLinie(Gemt<TKalkuledefinitionslinieStateCO>()); }},
        {"deleteKolonneOpsaetning", [&](TBudgetFacadeCO &F) { F.deleteKolonneOpsaetning(1, QStringLiteral("X")); }},
        {"deleteKonteringKontoInterval",
            [&](TBudgetFacadeCO &F) { F.deleteKonteringKontoInterval(Gemt<TKonteringKontoIntervalStateCO>()); }},
        {"deleteMaanedsfordelingsKorrektion",
            [&](TBudgetFacadeCO &F) {
                F.deleteMaanedsfordelingsKorrektion(
                    1, 1, 1, Gemt<TKolonneOpstillingStateCO>(), QStringLiteral("X"), false, 1, 1, 1);
            }},
        {"deleteMaanedsfordelingStatus",
            [&](TBudgetFacadeCO &F) { F.deleteMaanedsfordelingStatus(1, 1, 1, Gemt<TKolonneOpstillingStateCO>()); }},
        {"deleteProdOmfangKorrektioner",
            [&](TBudgetFacadeCO &F) { F.deleteProdOmfangKorrektioner(1, 1, 1, nullptr, nullptr, 1, 1); }},
        {"deleteProdukt", [&](TBudgetFacadeCO &F) { F.deleteProdukt(Gemt<TProduktStateCO>()); }},
        {"deleteResultatBudgetLinieKorrektioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.deleteResultatBudgetLinieKorrektioner(
                    1, 1, Gemt<TResultatBudgetLinieStateCO>(), v4, Gemt<TKolonneOpstillingStateCO>(), false, false);
                Errors(v4);
            }},
        {"deleteResultatKontrolLinieKorrektioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.deleteResultatKontrolLinieKorrektioner(
                    1, 1, Gemt<TResultatKontrolLinieStateCO>(), v4, Gemt<TKolonneOpstillingStateCO>(), false, false);
                Errors(v4);
            }},
        {"deleteResultatRaabalanceLinieKorrektioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.deleteResultatRaabalanceLinieKorrektioner(1, 1, Gemt<TResultatRaabalanceLinieStateCO>(), v4,
                    Gemt<TKolonneOpstillingStateCO>(), false, false, false, false, QStringLiteral("X"));
                Errors(v4);
            }},
        {"deleteUdskriftsBestil",
            [&](TBudgetFacadeCO &F) { F.deleteUdskriftsBestil(Gemt<TUdskriftsBestilStateCO>(), QStringLiteral("X")); }},
        {"deleteUdvalgteKorrektioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v8 = nullptr;
                F.deleteUdvalgteKorrektioner(1, 1, 1, nullptr, nullptr, Gemt<TEnhedsKalkuleLinieStateCO>(), false, v8);
                Errors(v8);
            }},
        {"deleteUdvalgteKorrektionerType",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.deleteUdvalgteKorrektionerType(
                    1, Gemt<TResultatBudgetLinieStateCO>(), Gemt<TKolonneOpstillingStateCO>(), v4);
                Errors(v4);
            }},
        {"deleteValgmulighed", [&](TBudgetFacadeCO &F) { F.deleteValgmulighed(Gemt<TValgmulighedStateCO>()); }},
        {"deleteVersionBudgetDefLinier",
            [&](TBudgetFacadeCO &F) { F.deleteVersionBudgetDefLinier(QStringLiteral("X"), 1); }},
        {"findesAktuelKontrolBudgetOpgave",
            [&](TBudgetFacadeCO &F) {
                // The number and the text are plain values filled in by reference. They need no
                // release, unlike the error list beside them.
                int v2{};
                QString v3{};
                TMultiError *v4 = nullptr;
                F.findesAktuelKontrolBudgetOpgave(1, v2, v3, v4, false, false, 1);
                Errors(v4);
            }},
        {"findesBudgetKopiOpgave", [&](TBudgetFacadeCO &F) { F.findesBudgetKopiOpgave(1); }},
        {"findesBudgetOpgaver", [&](TBudgetFacadeCO &F) { F.findesBudgetOpgaver(1); }},
        {"findesEjendomsKalkulePaaBudgetopgave",
            [&](TBudgetFacadeCO &F) { F.findesEjendomsKalkulePaaBudgetopgave(1, 1, 1, 1); }},
        {"fordelMaanedsfordeling",
            [&](TBudgetFacadeCO &F) {
                // Both lists start at null, one for the lines sent and replaced and one for the
                // balances. The test with January covers the case where lines are passed in.
                TKOVObjectList *v7 = nullptr;
                TKOVObjectList *v10 = nullptr;
                Answered(F.fordelMaanedsfordeling(
                    1, 1, 1, 1.5, 1.5, 1.5, v7, Gemt<TBudgetMaanedsfordelingStateCO>(), false, v10));
                Keep(v7);
                Keep(v10);
            }},
        {"fordelModkonti",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v2 = nullptr;
                TKOVObjectList *v3 = nullptr;
                F.fordelModkonti(Gemt<TBudgetMaanedsfordelingModKontoStateCO>(), v2, v3);
                Keep(v2);
                Keep(v3);
            }},
        {"genberegnKontrolRuderMedSupplerende",
            [&](TBudgetFacadeCO &F) { F.genberegnKontrolRuderMedSupplerende(1, 1, false, false); }},
        {"genberegnRaabalanceRuderMedSupplerende",
            [&](TBudgetFacadeCO &F) { F.genberegnRaabalanceRuderMedSupplerende(1, 1, false, false, false, false); }},
        {"genberegnRuderMedSupplerende",
            [&](TBudgetFacadeCO &F) { F.genberegnRuderMedSupplerende(1, 1, false, false, false, false, false); }},
        {"hentAktuelKontrolBudgetOpgave", [&](TBudgetFacadeCO &F) { Answered(F.hentAktuelKontrolBudgetOpgave(1)); }},
        {"hentAktuelleKolonneOpsaetning", [&](TBudgetFacadeCO &F) { Answered(F.hentAktuelleKolonneOpsaetning(1, 1)); }},
        {"hentBudgetBemerkning",
            [&](TBudgetFacadeCO &F) {
                Answered(F.hentBudgetBemerkning(1, 1, QStringLiteral("X"), QStringLiteral("X"), 1, 1, 1));
            }},
        {"hentBudgetKopiOpgave", [&](TBudgetFacadeCO &F) { Answered(F.hentBudgetKopiOpgave(1)); }},
        {"hentBudgetOpgave", [&](TBudgetFacadeCO &F) { Answered(F.hentBudgetOpgave(1, QStringLiteral("X"))); }},
        {"hentEjendomsKalkulerTilIndlaesning",
            [&](TBudgetFacadeCO &F) {
                TIndlaesKalkuleEjendomStamdataStateCO *v4 = nullptr;
                TKOVObjectList *v5 = nullptr;
                F.hentEjendomsKalkulerTilIndlaesning(1, 1, QStringLiteral("X"), v4, v5);
                Held(v4);
                Keep(v5);
            }},
        {"hentKommasepareretRapport",
            [&](TBudgetFacadeCO &F) {
                // The search parameters are passed here as a shared value object instead of a
                // client object, so Gemt is not used and the fixture has nothing to register.
                QByteArray v3{};
                F.hentKommasepareretRapport(1, std::make_shared<budget::TKommasepareretRapportSoegeParamState>(), v3);
            }},
        {"importerEjendomsKalkuler",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v5 = nullptr;
                // The call gets no deliveries at all and must still send its request and take the
                // list that is answered.
                Keep(F.importerEjendomsKalkuler(1, 1, QStringLiteral("X"), nullptr, v5, 1));
                Errors(v5);
            }},
        {"inaktiverAutomatiskBeregning", [&](TBudgetFacadeCO &F) { F.inaktiverAutomatiskBeregning(1); }},
        {"initRaabalance",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v2 = nullptr;
                F.initRaabalance(1, v2, false, false, 1);
                Errors(v2);
            }},
        {"isAutomatiskBeregningAktiveret", [&](TBudgetFacadeCO &F) { F.isAutomatiskBeregningAktiveret(1); }},
        {"kolonneOpsaetningIndeholderLaastBudgetOpgave",
            [&](TBudgetFacadeCO &F) { F.kolonneOpsaetningIndeholderLaastBudgetOpgave(1, QStringLiteral("X")); }},
        {"kopierAlternativOgSted",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v7 = nullptr;
                F.kopierAlternativOgSted(
                    1, 1, Gemt<TBudgetKopiStateCO>(), Gemt<TBudgetKopiStateCO>(), false, false, v7);
                Errors(v7);
            }},
        {"kopierBalanceUdvalgteUltimoTilPrimo",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v6 = nullptr;
                TMultiError *v7 = nullptr;
                // The two error lists are released separately, since each is an object of its own.
                F.kopierBalanceUdvalgteUltimoTilPrimo(1, 1, Gemt<TKolonneOpstillingStateCO>(), nullptr, false, v6, v7);
                Errors(v6);
                Errors(v7);
            }},
        {"kopierBalanceUltimoTilPrimo",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.kopierBalanceUltimoTilPrimo(1, 1, Gemt<TKolonneOpstillingStateCO>(), v4);
                Errors(v4);
            }},
        {"kopierBudgetAndenEjendom",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v6 = nullptr;
                F.kopierBudgetAndenEjendom(1, 1, 1, nullptr, false, v6);
                Errors(v6);
            }},
        {"kopierBudgetKontoSammenhaengVersioner",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.kopierBudgetKontoSammenhaengVersioner(
                    Gemt<TBudgetKopiVersionStateCO>(), Gemt<TBudgetKopiVersionStateCO>(), false, v4);
                Errors(v4);
            }},
        {"kopierBudgetOpgave",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v6 = nullptr;
                F.kopierBudgetOpgave(1, 1, Gemt<TBudgetKopiStateCO>(), Gemt<TBudgetKopiStateCO>(), false, v6);
                Errors(v6);
            }},
        {"kopierBudgetOpgaveForventetResultat",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v9 = nullptr;
                F.kopierBudgetOpgaveForventetResultat(
                    1, 1, Gemt<TBudgetKopiStateCO>(), Gemt<TBudgetKopiStateCO>(), false, false, false, false, v9);
                Errors(v9);
            }},
        {"kopierBudgetOpgaveFremITiden",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v6 = nullptr;
                F.kopierBudgetOpgaveFremITiden(1, 1, Gemt<TBudgetKopiStateCO>(), Gemt<TBudgetKopiStateCO>(), false, v6);
                Errors(v6);
            }},
        {"kopierBudgetVersion",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                F.kopierBudgetVersion(Gemt<TBudgetKopiVersionStateCO>(), Gemt<TBudgetKopiVersionStateCO>(), false, v4);
                Errors(v4);
            }},
        {"kopierForventetStatusUltimoTilBudgetopgave",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v8 = nullptr;
                TMultiError *v9 = nullptr;
                // Compare the test of the year-end copies, which checks what the two lists hold.
                // Here the call must just cope with a filled answer.
                F.kopierForventetStatusUltimoTilBudgetopgave(1, 1, 1, 1, 1, false, nullptr, v8, v9, 1);
                Errors(v8);
                Errors(v9);
            }},
        {"kopierKalkuleLinier",
            [&](TBudgetFacadeCO &F) { F.kopierKalkuleLinier(Gemt<TKalkuleKopiStateCO>(), nullptr); }},
        {"kopierKalkuler",
            [&](TBudgetFacadeCO &F) { F.kopierKalkuler(Gemt<TKalkuleKopiStateCO>(), Gemt<TKalkuleKopiStateCO>()); }},
        {"kopierOgIndsaetFinansieringBudget",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.kopierOgIndsaetFinansieringBudget(1, 1, nullptr, v4, v5, false, QStringLiteral("X"), false);
                Errors(v4);
                Errors(v5);
            }},
        {"kopierOgIndsaetKontokoblingerMasterKontoVis",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v16 = nullptr;
                // The row of ones fills fourteen number parameters. With the flag after them, the
                // error list is the sixteenth argument, as its name says.
                F.kopierOgIndsaetKontokoblingerMasterKontoVis(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, false, v16, 1);
                Errors(v16);
            }},
        {"kopierOgIndsaetResultatBudget",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.kopierOgIndsaetResultatBudget(1, 1, nullptr, v4, v5, false, QStringLiteral("X"), false);
                Errors(v4);
                Errors(v5);
            }},
        {"kopierRegistreringTilBudgetopgave",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v8 = nullptr;
                TMultiError *v9 = nullptr;
                TMultiError *v10 = nullptr;
                // This copy has three lists of messages, one more than the year-end copies, and
                // each must be released.
                F.kopierRegistreringTilBudgetopgave(1, 1, 1, 1, 1, 1, 1, v8, v9, v10, false, 1);
                Errors(v8);
                Errors(v9);
                Errors(v10);
            }},
        {"kopierStatusUltimoTilBudgetopgave",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v8 = nullptr;
                TMultiError *v9 = nullptr;
                F.kopierStatusUltimoTilBudgetopgave(1, 1, 1, 1, 1, false, nullptr, v8, v9, 1);
                Errors(v8);
                Errors(v9);
            }},
        {"kopierUdvalgteKalkuler",
            [&](TBudgetFacadeCO &F) { F.kopierUdvalgteKalkuler(nullptr, Gemt<TKalkuleKopiStateCO>()); }},
        {"listAfskrivningSpecifikation",
            [&](TBudgetFacadeCO &F) {
                TAfskrivningSpecifikationLinieStateCO *v7 = nullptr;
                TAfskrivningSpecifikationLinieStateCO *v8 = nullptr;
                TAfskrivningVariableStateCO *v9 = nullptr;
                TMultiError *v10 = nullptr;
                // The call returns a list and also hands out three single objects. The list goes
                // through Keep and the objects through Held, because the two kinds are registered
                // in different ways.
                Keep(F.listAfskrivningSpecifikation(1, Gemt<TKolonneOpstillingStateCO>(), 1, 1, 1, 1, v7, v8, v9, v10));
                Held(v7);
                Held(v8);
                Held(v9);
                Errors(v10);
            }},
        {"listAfstemIntern",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v6 = nullptr;
                TKOVObjectList *v7 = nullptr;
                TKOVObjectList *v8 = nullptr;
                TMultiError *v9 = nullptr;
                F.listAfstemIntern(1, 1, 1, 1, false, v6, v7, v8, v9, false);
                Keep(v6);
                Keep(v7);
                Keep(v8);
                Errors(v9);
            }},
        {"listAfstemInternGrupper", [&](TBudgetFacadeCO &F) { Keep(F.listAfstemInternGrupper(1)); }},
        {"listAktuelMaanedsFordelinger", [&](TBudgetFacadeCO &F) { Keep(F.listAktuelMaanedsFordelinger(nullptr)); }},
        {"listAlternativ", [&](TBudgetFacadeCO &F) { Keep(F.listAlternativ(1)); }},
        {"listBalance",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listBalance(1, 1, v3, v4, v5, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listBalanceKontrol",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listBalanceKontrol(
                    1, 1, v3, v4, v5, false, false, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listBalanceRaabalance",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listBalanceRaabalance(
                    1, 1, v3, v4, v5, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listBasisOplysninger",
            [&](TBudgetFacadeCO &F) { Keep(F.listBasisOplysninger(Gemt<TBasisoplysningSoegeParamStateCO>())); }},
        {"listBudget5SupLinier", [&](TBudgetFacadeCO &F) { Keep(F.listBudget5SupLinier(QStringLiteral("X"), 1, 1)); }},
        {"listBudgetBemBinaerDialogue",
            [&](TBudgetFacadeCO &F) {
                Answered(F.listBudgetBemBinaerDialogue(1, 1, QStringLiteral("X"), QStringLiteral("X"), 1, 1, 1, false));
            }},
        {"listBudgetDefLinier",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                F.listBudgetDefLinier(QStringLiteral("X"), 1, v3, v4);
                Keep(v3);
                Keep(v4);
            }},
        {"listBudgetDefRuder", [&](TBudgetFacadeCO &F) { Keep(F.listBudgetDefRuder()); }},
        {"listBudgetDefRuderTilBilledKode", [&](TBudgetFacadeCO &F) { Keep(F.listBudgetDefRuderTilBilledKode(1)); }},
        {"listBudgetDetailKtoKobl",
            [&](TBudgetFacadeCO &F) {
                TBudgetMasterKtoKoblStateCO *v2 = nullptr;
                TMultiError *v3 = nullptr;
                // The master link is handed out beside the returned list of details. It is an
                // object of its own and would be lost if just the list were registered.
                Keep(F.listBudgetDetailKtoKobl(Gemt<TBudgetKtoKoblParamStateCO>(), v2, v3));
                Held(v2);
                Errors(v3);
            }},
        {"listBudgetKontering", [&](TBudgetFacadeCO &F) { F.listBudgetKontering(Gemt<TBudgetKonteringStateCO>()); }},
        {"listBudgetKonteringer", [&](TBudgetFacadeCO &F) { Keep(F.listBudgetKonteringer(1)); }},
        {"listBudgetKonteringerVersioner",
            [&](TBudgetFacadeCO &F) {
                // The versions come back as plain numbers in a list held by value, so nothing has
                // to be released.
                QList<int> v1{};
                F.listBudgetKonteringerVersioner(v1);
            }},
        {"listBudgetkontoSammenhaengVersioner",
            [&](TBudgetFacadeCO &F) { Keep(F.listBudgetkontoSammenhaengVersioner()); }},
        {"listBudgetKopiOpgaver",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v2 = nullptr;
                F.listBudgetKopiOpgaver(1, v2);
                Keep(v2);
            }},
        {"listBudgetMaanedsFordelinger", [&](TBudgetFacadeCO &F) { Keep(F.listBudgetMaanedsFordelinger(1)); }},
        {"listBudgetMasterKtoKobl",
            [&](TBudgetFacadeCO &F) { Keep(F.listBudgetMasterKtoKobl(Gemt<TBudgetKtoKoblParamStateCO>())); }},
        {"listBudgetOpgaver",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v2 = nullptr;
                F.listBudgetOpgaver(1, v2, false);
                Keep(v2);
            }},
        {"listBudgetSupLinier", [&](TBudgetFacadeCO &F) { Keep(F.listBudgetSupLinier(QStringLiteral("X"), 1, 1, 1)); }},
        {"listBudgetSupTilRude",
            [&](TBudgetFacadeCO &F) {
                Keep(F.listBudgetSupTilRude(QStringLiteral("X"), 1, 1, 1, 1, nullptr, nullptr, 1));
            }},
        {"listBudgetVersioner", [&](TBudgetFacadeCO &F) { Keep(F.listBudgetVersioner()); }},
        {"listBudgetVersionNumre",
            [&](TBudgetFacadeCO &F) {
                QList<int> v1{};
                F.listBudgetVersionNumre(v1);
            }},
        {"listDefRuderOnBilledOmraade", [&](TBudgetFacadeCO &F) { Keep(F.listDefRuderOnBilledOmraade(1)); }},
        {"listDriftskreditForAktiveOpgaver", [&](TBudgetFacadeCO &F) { Keep(F.listDriftskreditForAktiveOpgaver(1)); }},
        {"listDriftskreditForAktivKontrolOpgave",
            [&](TBudgetFacadeCO &F) { Keep(F.listDriftskreditForAktivKontrolOpgave(1)); }},
        {"listEgenkapital",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listEgenkapital(1, 1, v3, v4, v5, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listEjdAnvendteProduktionsgreneMedEjendomskalkule",
            [&](TBudgetFacadeCO &F) {
                Keep(F.listEjdAnvendteProduktionsgreneMedEjendomskalkule(1, nullptr, nullptr));
            }},
        {"listEjdProduktionsgreneMedEjendomskalkule",
            [&](TBudgetFacadeCO &F) { Keep(F.listEjdProduktionsgreneMedEjendomskalkule(1, nullptr, nullptr)); }},
        {"listEmneGrupper", [&](TBudgetFacadeCO &F) { Keep(F.listEmneGrupper(1)); }},
        {"listEnhedsKalkule",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v1 = nullptr;
                TKOVObjectList *v5 = nullptr;
                // Three things come back: the calculation as the result, the lines through the
                // first argument and the criteria through the fifth.
                Answered(F.listEnhedsKalkule(v1, nullptr, nullptr, QStringLiteral("X"), v5, false));
                Keep(v1);
                Keep(v5);
            }},
        {"listEnhedsKalkuleEjendom",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v6 = nullptr;
                Answered(F.listEnhedsKalkuleEjendom(1, 1, 1, nullptr, nullptr, v6, false));
                Keep(v6);
            }},
        {"listEnhedsKalkuleLand",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v5 = nullptr;
                TKOVObjectList *v6 = nullptr;
                Answered(F.listEnhedsKalkuleLand(1, 1, nullptr, nullptr, v5, v6, false, 1));
                Keep(v5);
                Keep(v6);
            }},
        {"listEnhedsKalkuleLandMedKriterier",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v5 = nullptr;
                // Here the criteria are given by the caller, null in this row, where
                // listEnhedsKalkuleLand hands them out through its sixth argument. The answer of
                // this method therefore has one list instead of two.
                Answered(F.listEnhedsKalkuleLandMedKriterier(1, 1, nullptr, nullptr, v5, nullptr, false, 1));
                Keep(v5);
            }},
        {"listEnhedsKalkuleMedKriterier",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v1 = nullptr;
                Answered(F.listEnhedsKalkuleMedKriterier(v1, nullptr, nullptr, QStringLiteral("X"), nullptr, false));
                Keep(v1);
            }},
        {"listIndlaesBasisoplysningerLog",
            [&](TBudgetFacadeCO &F) { Keep(F.listIndlaesBasisoplysningerLog(New<TStamdataBasisoplStateCO>())); }},
        {"listInvesteringFinans",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listInvesteringFinans(
                    1, 1, v3, v4, v5, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listInvesteringFinansKontrol",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listInvesteringFinansKontrol(
                    1, 1, v3, v4, v5, false, false, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listInvesteringFinansRaabalance",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listInvesteringFinansRaabalance(
                    1, 1, v3, v4, v5, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listKalkuleDefinition", [&](TBudgetFacadeCO &F) { Keep(F.listKalkuleDefinition()); }},
        {"listKalkuleDefinitionPaaDato", [&](TBudgetFacadeCO &F) { Keep(F.listKalkuleDefinitionPaaDato(1)); }},
        {"listKalkuleDefinitionSimpel", [&](TBudgetFacadeCO &F) { Keep(F.listKalkuleDefinitionSimpel()); }},
        {"listKalkuleKontoIntervaller",
            [&](TBudgetFacadeCO &F) { Keep(F.listKalkuleKontoIntervaller(QStringLiteral("X"), QStringLiteral("X"))); }},
        {"listKalkuleKopiState", [&](TBudgetFacadeCO &F) { Keep(F.listKalkuleKopiState(QStringLiteral("X"), 1)); }},
        {"listKalkuleLinie",
            [&](TBudgetFacadeCO &F) { Answered(F.listKalkuleLinie(Gemt<TKalkuledefinitionslinieStateCO>())); }},
        {"listKalkulelinieKopiState",
            [&](TBudgetFacadeCO &F) {
                Keep(F.listKalkulelinieKopiState(QStringLiteral("X"), QStringLiteral("X"), 1));
            }},
        {"listKalkuleLinier", [&](TBudgetFacadeCO &F) { Keep(F.listKalkuleLinier(QStringLiteral("X"))); }},
        {"listKolonneOpsaetning", [&](TBudgetFacadeCO &F) { Keep(F.listKolonneOpsaetning(1, 1)); }},
        {"listKolonneOpstillingTilKolonneOpsaetning",
            [&](TBudgetFacadeCO &F) { Keep(F.listKolonneOpstillingTilKolonneOpsaetning(1, 1, QStringLiteral("X"))); }},
        {"listKonteringIntervaller", [&](TBudgetFacadeCO &F) { Keep(F.listKonteringIntervaller(1, 1, 1, 1)); }},
        {"listKonteringKontoIntervaller",
            [&](TBudgetFacadeCO &F) { Keep(F.listKonteringKontoIntervaller(QStringLiteral("X"))); }},
        {"listMaanedsfordeling",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v6 = nullptr;
                TKOVObjectList *v8 = nullptr;
                TKOVObjectList *v9 = nullptr;
                TKontoStateCO *v14 = nullptr;
                TKontoStateCO *v15 = nullptr;
                // The method combines every kind of result in this table that needs a release
                // except messages: an object returned, three lists and two accounts handed out.
                // The account objects may be null, depending on the answered id.
                Answered(F.listMaanedsfordeling(1, 1, 1, Gemt<TKolonneOpstillingStateCO>(), 1, v6, false, v8, v9, 1, 1,
                    false, false, v14, v15, 1, false));
                Keep(v6);
                Keep(v8);
                Keep(v9);
                Held(v14);
                Held(v15);
            }},
        {"listMaanedsFordelinger", [&](TBudgetFacadeCO &F) { Keep(F.listMaanedsFordelinger(1, 1)); }},
        {"listMaengdePrisVirkning",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listMaengdePrisVirkning(1, 1, QStringLiteral("X"), v4, v5, false, false, false, QStringLiteral("X"));
                Keep(v4);
                Errors(v5);
            }},
        {"listProdukter", [&](TBudgetFacadeCO &F) { Keep(F.listProdukter()); }},
        {"listProduktionsBudget",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listProduktionsBudget(1, 1, v3, v4, v5, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listRegnskabOpgaver", [&](TBudgetFacadeCO &F) { Keep(F.listRegnskabOpgaver(1, 1)); }},
        {"listResultatBudget",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listResultatBudget(1, 1, v3, v4, v5, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listResultatControl",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v5 = nullptr;
                TKOVObjectList *v6 = nullptr;
                TMultiError *v7 = nullptr;
                // Two further arguments stand before the lists here, so columns, lines and errors
                // are in places five to seven instead of three to five as in the other screen
                // lists.
                F.listResultatControl(
                    1, 1, nullptr, nullptr, v5, v6, v7, false, false, false, false, QStringLiteral("X"));
                Keep(v5);
                Keep(v6);
                Errors(v7);
            }},
        {"listResultatKontrol",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listResultatKontrol(
                    1, 1, v3, v4, v5, false, false, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listResultatRaabalance",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                F.listResultatRaabalance(
                    1, 1, v3, v4, v5, false, false, false, false, QStringLiteral("X"), false, false);
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listSenesteKalkuleKopiBestillingEjUdfort",
            [&](TBudgetFacadeCO &F) { Answered(F.listSenesteKalkuleKopiBestillingEjUdfort()); }},
        {"listSenesteKalkuleKopiBestillingUdfort",
            [&](TBudgetFacadeCO &F) { Answered(F.listSenesteKalkuleKopiBestillingUdfort()); }},
        {"listUdskriftsBestil",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v3 = nullptr;
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                Keep(F.listUdskriftsBestil(1, 1, v3, v4, v5));
                Keep(v3);
                Keep(v4);
                Errors(v5);
            }},
        {"listValgmuligheder", [&](TBudgetFacadeCO &F) { Keep(F.listValgmuligheder()); }},
        {"markerKontoAnvendtHvisIndenforBudgetdefinition",
            [&](TBudgetFacadeCO &F) {
                F.markerKontoAnvendtHvisIndenforBudgetdefinition(1, QStringLiteral("X"), 1, 1);
            }},
        {"opdaterMaanedsfordeling",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v1 = nullptr;
                TKOVObjectList *v4 = nullptr;
                // The lines start at null although the method also sends them, so the row covers
                // an update without lines.
                Answered(
                    F.opdaterMaanedsfordeling(v1, Gemt<TBudgetMaanedsfordelingStateCO>(), false, v4, nullptr, 1, 1));
                Keep(v1);
                Keep(v4);
            }},
        {"opretKalkuleKopiBestillingDefault", [&](TBudgetFacadeCO &F) { F.opretKalkuleKopiBestillingDefault(); }},
        {"overfoerBudgetDetailKtoKobl",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v2 = nullptr;
                F.overfoerBudgetDetailKtoKobl(Gemt<TBudgetKtoKoblParamStateCO>(), v2, 1);
                Errors(v2);
            }},
        {"overfoerEnhedsKalkuleLandTilEjendom",
            [&](TBudgetFacadeCO &F) {
                Answered(F.overfoerEnhedsKalkuleLandTilEjendom(
                    1, 1, 1, nullptr, nullptr, Gemt<TEnhedsKalkuleLandStateCO>(), nullptr, false));
            }},
        {"overfoerXMLTilFaggrene",
            [&](TBudgetFacadeCO &F) { F.overfoerXMLTilFaggrene(Gemt<TBudgetSOAParamStateCO>()); }},
        {"resetVirksomhedsform", [&](TBudgetFacadeCO &F) { F.resetVirksomhedsform(1); }},
        {"saveAfskrivningSpecifikationer",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v7 = nullptr;
                F.saveAfskrivningSpecifikationer(1, Gemt<TKolonneOpstillingStateCO>(), 1, 1, 1, nullptr, v7, false);
                Errors(v7);
            }},
        {"saveAfskrivningVariable",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v6 = nullptr;
                F.saveAfskrivningVariable(
                    1, Gemt<TKolonneOpstillingStateCO>(), 1, 1, 1, v6, false, Gemt<TAfskrivningVariableStateCO>());
                Errors(v6);
            }},
        {"saveAfstemInternLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TKOVObjectList *v5 = nullptr;
                TMultiError *v9 = nullptr;
                TMultiError *v11 = nullptr;
                // The lists, the errors and the questions are released without asking which of
                // them were set. That is needed because an answer with questions leaves the others
                // at null, which Keep and Errors both accept.
                F.saveAfstemInternLinie(1, 1, 1, v4, v5, 1, false, Gemt<TResultatBudgetLinieStateCO>(), v9, false, v11);
                Keep(v4);
                Keep(v5);
                Errors(v9);
                Errors(v11);
            }},
        {"saveAlternativ", [&](TBudgetFacadeCO &F) { Answered(F.saveAlternativ(Gemt<TAlternativStateCO>(), 1)); }},
        {"saveBalanceKontrolLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v10 = nullptr;
                F.saveBalanceKontrolLinie(
                    1, 1, Gemt<TBalanceKontrolLinieStateCO>(), v4, v5, false, false, false, false, v10);
                Keep(v4);
                Errors(v5);
                Errors(v10);
            }},
        {"saveBalanceLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v12 = nullptr;
                F.saveBalanceLinie(1, 1, Gemt<TBalanceLinieStateCO>(), v4, v5, false, false, false, false,
                    QStringLiteral("X"), false, v12);
                Keep(v4);
                Errors(v5);
                Errors(v12);
            }},
        {"saveBalanceRaabalanceLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v12 = nullptr;
                F.saveBalanceRaabalanceLinie(1, 1, Gemt<TBalanceRaabalanceLinieStateCO>(), v4, v5, false, false, false,
                    false, QStringLiteral("X"), false, v12);
                Keep(v4);
                Errors(v5);
                Errors(v12);
            }},
        {"saveBudget5SupLinier",
            [&](TBudgetFacadeCO &F) {
                Answered(F.saveBudget5SupLinier(QStringLiteral("X"), 1, Gemt<TBudget5SupLinierStateCO>()));
            }},
        {"saveBudgetBemerkning", [&](TBudgetFacadeCO &F) { F.saveBudgetBemerkning(Gemt<TBudgetBemerkningStateCO>()); }},
        {"saveBudgetDefLinie",
            [&](TBudgetFacadeCO &F) {
                Answered(F.saveBudgetDefLinie(QStringLiteral("X"), 1, Gemt<TBudgetDefLinieStateCO>()));
            }},
        {"saveBudgetDefLinieIntv",
            [&](TBudgetFacadeCO &F) {
                TBudgetDefLinieStateCO *v4 = nullptr;
                // The interval is the result and the line it belongs to comes through the fourth
                // argument, so one call gives two objects to register.
                Answered(F.saveBudgetDefLinieIntv(
                    QStringLiteral("X"), QStringLiteral("X"), Gemt<TBudgetDefLinieIntervalStateCO>(), v4));
                Held(v4);
            }},
        {"saveBudgetDefLinieUpdateInterval",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                Answered(
                    F.saveBudgetDefLinieUpdateInterval(QStringLiteral("X"), 1, Gemt<TBudgetDefLinieStateCO>(), v4));
                Keep(v4);
            }},
        {"saveBudgetDetailKtoKobl",
            [&](TBudgetFacadeCO &F) {
                Answered(F.saveBudgetDetailKtoKobl(
                    Gemt<TBudgetKtoKoblParamStateCO>(), Gemt<TBudgetDetailKtoKoblStateCO>(), 1));
            }},
        {"saveBudgetKontering",
            [&](TBudgetFacadeCO &F) { Answered(F.saveBudgetKontering(Gemt<TBudgetKonteringStateCO>())); }},
        {"saveBudgetKopiTilAndenEjendom",
            [&](TBudgetFacadeCO &F) { F.saveBudgetKopiTilAndenEjendom(Gemt<TBudgetKopiTilAndenEjendomStateCO>()); }},
        {"saveBudgetMasterKtoKobl",
            [&](TBudgetFacadeCO &F) {
                Answered(
                    F.saveBudgetMasterKtoKobl(Gemt<TBudgetKtoKoblParamStateCO>(), Gemt<TBudgetMasterKtoKoblStateCO>()));
            }},
        {"saveBudgetOpfolgningTimeStampTilDato",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v3 = nullptr;
                TMultiError *v6 = nullptr;
                // The two lists of messages are not next to each other: v3 comes before the two
                // flags and v6 after them.
                F.saveBudgetOpfolgningTimeStampTilDato(1, QStringLiteral("X"), v3, false, false, v6, 1);
                Errors(v3);
                Errors(v6);
            }},
        {"saveBudgetOpgave",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v5 = nullptr;
                Keep(F.saveBudgetOpgave(1, 1, Gemt<TBudgetOpgaveStateCO>(), false, v5));
                Errors(v5);
            }},
        {"saveBudgetSup", [&](TBudgetFacadeCO &F) { Answered(F.saveBudgetSup(1, 1, Gemt<TBudgetSupLinieStateCO>())); }},
        {"saveBudgetVersion",
            [&](TBudgetFacadeCO &F) { Answered(F.saveBudgetVersion(Gemt<TBudgetVersionStateCO>())); }},
        {"saveDBKorrektion", [&](TBudgetFacadeCO &F) { F.saveDBKorrektion(1, 1, 1, 1, nullptr, nullptr, 1, 1.5); }},
        {"saveEjendomKalkuleKommentar",
            [&](TBudgetFacadeCO &F) { F.saveEjendomKalkuleKommentar(QStringLiteral("X"), QStringLiteral("X")); }},
        {"saveEnhedsKalkuleEjendom",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v9 = nullptr;
                Answered(F.saveEnhedsKalkuleEjendom(
                    1, 1, 1, 1, 1, nullptr, nullptr, Gemt<TEnhedsKalkuleLinieStateCO>(), v9, false));
                Keep(v9);
            }},
        {"saveInvesteringFinansKontrolLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v10 = nullptr;
                F.saveInvesteringFinansKontrolLinie(
                    1, 1, Gemt<TResultatKontrolLinieStateCO>(), v4, v5, false, false, false, false, v10);
                Keep(v4);
                Errors(v5);
                Errors(v10);
            }},
        {"saveInvesteringFinansLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v12 = nullptr;
                F.saveInvesteringFinansLinie(1, 1, Gemt<TResultatBudgetLinieStateCO>(), v4, v5, false, false, false,
                    false, QStringLiteral("X"), false, v12);
                Keep(v4);
                Errors(v5);
                Errors(v12);
            }},
        {"saveInvesteringFinansRaabalanceLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v12 = nullptr;
                F.saveInvesteringFinansRaabalanceLinie(1, 1, Gemt<TResultatRaabalanceLinieStateCO>(), v4, v5, false,
                    false, false, false, QStringLiteral("X"), false, v12);
                Keep(v4);
                Errors(v5);
                Errors(v12);
            }},
        {"saveKalkuleDefinition",
            [&](TBudgetFacadeCO &F) {
                Answered(F.saveKalkuleDefinition(Gemt<TKalkuledefinitionStateCO>(), QStringLiteral("X")));
            }},
        {"saveKalkuleKommentar",
            [&](TBudgetFacadeCO &F) { F.saveKalkuleKommentar(QStringLiteral("X"), QStringLiteral("X")); }},
        {"saveKalkuleKontoInterval",
            [&](TBudgetFacadeCO &F) {
                Answered(F.saveKalkuleKontoInterval(
                    Gemt<TKalkuledefinitionKontoIntervalStateCO>(), QStringLiteral("X"), QStringLiteral("X")));
            }},
        {"saveKalkuleLinie",
            [&](TBudgetFacadeCO &F) {
                Answered(F.saveKalkuleLinie(QStringLiteral("X"), Gemt<TKalkuledefinitionslinieStateCO>()));
            }},
        {"saveKolonneOpsaetning",
            [&](TBudgetFacadeCO &F) { F.saveKolonneOpsaetning(1, 1, Gemt<TKolonneOpsaetningStateCO>()); }},
        {"saveKolonneOpsaetningMedOpstilling",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v2 = nullptr;
                // The list of columns is null, so the method is called with the set of columns
                // alone.
                F.saveKolonneOpsaetningMedOpstilling(1, v2, false, 1, Gemt<TKolonneOpsaetningStateCO>(), nullptr, 1);
                Errors(v2);
            }},
        {"saveKonteringKontoInterval",
            [&](TBudgetFacadeCO &F) {
                Answered(F.saveKonteringKontoInterval(Gemt<TKonteringKontoIntervalStateCO>(), QStringLiteral("X")));
            }},
        {"saveMaanedsfordeling",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v5 = nullptr;
                TKOVObjectList *v8 = nullptr;
                // This save takes both an object from Gemt as the distribution and an empty
                // variable for the lines. If the distribution itself is returned, Answered sees
                // that it is registered and leaves it.
                Answered(F.saveMaanedsfordeling(1, 1, 1, Gemt<TKolonneOpstillingStateCO>(), v5,
                    Gemt<TBudgetMaanedsfordelingStateCO>(), false, v8, nullptr, 1, 1, 1, 1));
                Keep(v5);
                Keep(v8);
            }},
        {"saveMaanedsfordelingSaldo",
            [&](TBudgetFacadeCO &F) {
                F.saveMaanedsfordelingSaldo(
                    1, 1, 1, 1, Gemt<TKolonneOpstillingStateCO>(), Gemt<TBudgetMaanedsfordelingSaldoStateCO>(), 1);
            }},
        {"saveProdukt", [&](TBudgetFacadeCO &F) { Answered(F.saveProdukt(Gemt<TProduktStateCO>())); }},
        {"saveProduktionsOmfang",
            [&](TBudgetFacadeCO &F) { F.saveProduktionsOmfang(1, 1, 1, nullptr, nullptr, 1, 1, 1.5); }},
        {"saveResultatBudgetLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v12 = nullptr;
                // The last argument receives the questions, separately from the errors in v5. The
                // line-save test above checks how the two exclude each other.
                F.saveResultatBudgetLinie(1, 1, Gemt<TResultatBudgetLinieStateCO>(), v4, v5, false, false, false, false,
                    QStringLiteral("X"), false, v12);
                Keep(v4);
                Errors(v5);
                Errors(v12);
            }},
        {"saveResultatKontrolLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v10 = nullptr;
                F.saveResultatKontrolLinie(
                    1, 1, Gemt<TResultatKontrolLinieStateCO>(), v4, v5, false, false, false, false, v10);
                Keep(v4);
                Errors(v5);
                Errors(v10);
            }},
        {"saveResultatRaabalanceLinie",
            [&](TBudgetFacadeCO &F) {
                TKOVObjectList *v4 = nullptr;
                TMultiError *v5 = nullptr;
                TMultiError *v12 = nullptr;
                F.saveResultatRaabalanceLinie(1, 1, Gemt<TResultatRaabalanceLinieStateCO>(), v4, v5, false, false,
                    false, false, QStringLiteral("X"), false, v12);
                Keep(v4);
                Errors(v5);
                Errors(v12);
            }},
        {"saveUdskriftsBestil",
            [&](TBudgetFacadeCO &F) {
                // A done save gives back the caller's references to the order and the column.
                auto *bestilling = Gemt<TUdskriftsBestilStateCO>();
                auto *kolonne = Gemt<TKolonneOpstillingStateCO>();
                // The two objects leave the fixture's care before the call. If they stayed in
                // FHeld, the fixture would release references that the call has already given
                // back.
                FHeld.removeOne(bestilling);
                FHeld.removeOne(kolonne);
                TKOVObjectList *v3 = nullptr;
                TMultiError *v4 = nullptr;
                // The order is no longer in FHeld, so Answered registers whatever comes back, even
                // if it is the same object. That reference is a new one for the caller.
                Answered(F.saveUdskriftsBestil(1, bestilling, v3, v4, kolonne));
                Errors(v4);
            }},
        {"saveValgmulighed",
            [&](TBudgetFacadeCO &F) {
                Answered(F.saveValgmulighed(Gemt<TValgmulighedStateCO>(), QStringLiteral("X")));
            }},
        {"setPrimoFraRealiseret", [&](TBudgetFacadeCO &F) { F.setPrimoFraRealiseret(1, 1, 1, 1); }},
        {"setPrimoFraUltimoRegnskab", [&](TBudgetFacadeCO &F) { F.setPrimoFraUltimoRegnskab(1, 1, 1, 1); }},
        {"sletBudgetBemerkning",
            [&](TBudgetFacadeCO &F) {
                TMultiError *v8 = nullptr;
                F.sletBudgetBemerkning(1, 1, QStringLiteral("X"), QStringLiteral("X"), 1, 1, 1, v8);
                Errors(v8);
            }},
        {"sletEjendomsKalkuleBundter",
            [&](TBudgetFacadeCO &F) { F.sletEjendomsKalkuleBundter(1, QStringLiteral("X"), nullptr); }},
        {"sletKorrektionEfterpostering",
            [&](TBudgetFacadeCO &F) {
                F.sletKorrektionEfterpostering(
                    1, Gemt<TKolonneOpstillingStateCO>(), Gemt<TAfskrivningSpecifikationLinieStateCO>(), 1, 1, 1);
            }},
        {"sletKorrektionPrimo",
            [&](TBudgetFacadeCO &F) {
                F.sletKorrektionPrimo(
                    1, Gemt<TKolonneOpstillingStateCO>(), Gemt<TAfskrivningSpecifikationLinieStateCO>(), 1, 1, 1);
            }},
        {"sletKorrektionSolgtAndelOgScrapVardiMaaned",
            [&](TBudgetFacadeCO &F) {
                F.sletKorrektionSolgtAndelOgScrapVardiMaaned(
                    1, Gemt<TKolonneOpstillingStateCO>(), 1, 1, Gemt<TAfskrivningSpecifikationLinieStateCO>(), 1);
            }},
        {"sletStoppedeFelter",
            [&](TBudgetFacadeCO &F) {
                F.sletStoppedeFelter(
                    1, Gemt<TKolonneOpstillingStateCO>(), 1, 1, false, false, false, false, false, false, 1);
            }},
        {"udskrivBudgetUdskrift",
            [&](TBudgetFacadeCO &F) {
                // Both objects are registered and the third argument is null. The returned object
                // is the sole result to take care of.
                Answered(
                    F.udskrivBudgetUdskrift(Gemt<TUdskriftsParamStateCO>(), Gemt<TUdskriftsBestilStateCO>(), nullptr));
            }},
        {"visBudgetKontrolForventet", [&](TBudgetFacadeCO &F) { F.visBudgetKontrolForventet(1); }},
        {"visBudgetKontrolRealiseret", [&](TBudgetFacadeCO &F) { F.visBudgetKontrolRealiseret(1); }},
    };
    // The names actually sent are collected in a set, where a repeated one adds nothing. Two
    // methods sending the same operation would therefore leave 209 names for 210 rows.
    std::set<std::string> operationer;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        // The number of requests is noted before the call because the fixture keeps the requests
        // of all earlier rows. Exactly one more proves that the method neither skips the server
        // nor calls it twice.
        const std::size_t foer = FExchange.Requests.size();
        FExchange.Answers = {Svar(c.Operation)};
        // An exception is reported as a failure of its own row, under the name in the trace, and
        // the loop goes on. Outside the try block the first failing method would hide the rows
        // after it.
        try {
            c.Call(*FFacade);
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
        // This is an ASSERT because Operation reads the request of the call just made. With none
        // sent it would show an earlier row's operation.
        ASSERT_EQ(FExchange.Requests.size(), foer + 1);
        EXPECT_EQ(Operation(), c.Operation);
        operationer.insert(Operation());
    }
    // The first count catches a row that was added or removed, the second a row that repeats
    // another's operation. Both numbers must change together when the interface grows.
    EXPECT_EQ(std::size(cases), 210u);
    EXPECT_EQ(operationer.size(), 210u);
}

// The copy of chosen definitions sends one order per definition, carrying its id and period and the
// method "Udvalgte kalkuler" with no line or branch range; the orders do not outlive the call.
TEST_F(BudgetFacadeCOTest, TheCopyOfChosenDefinitionsSendsAnOrderPerDefinition)
{
    auto *til = New<TKalkuleKopiStateCO>();
    // No definitions are passed, and the method must still send its request, with an empty array
    // in the first place.
    FExchange.Answers = {Result("0")};
    FFacade->kopierUdvalgteKalkuler(nullptr, til);
    EXPECT_EQ(Operation(), "kopierUdvalgteKalkuler");
    EXPECT_EQ(Arg(0), "[]");

    TKOVObjectList *definitioner = List(new TKOVObjectList);
    definitioner->Add(
        Stored<TKalkuledefinitionStateCO, budget::TKalkuledefinitionState>(Rec<budget::TKalkuledefinitionState>("D1")));
    // The definition belongs to the fixture through Stored and to the list as well, so the list's
    // reference is added by hand.
    definitioner->Objects(0)->IncRefCount();
    auto *definition = static_cast<TKalkuledefinitionStateCO *>(definitioner->Objects(0));
    // Rec has cleared the whole numbers of the record, dates included, so the period is empty
    // after loading. It is set here to have something to find in the order.
    definition->periodeFra()->SetAsInteger(20270101);
    definition->periodeTil()->SetAsInteger(20271231);
    FExchange.Answers = {Result("4")};
    // The result is the number that the server answers. It is 4 for a single definition, which
    // shows that the client does not count its own orders instead.
    EXPECT_EQ(FFacade->kopierUdvalgteKalkuler(definitioner, til), 4);
    const boost::json::array ordrer = boost::json::parse(Arg(0)).as_array();
    ASSERT_EQ(ordrer.size(), 1u);
    const boost::json::object &ordre = ordrer.at(0).as_object();
    EXPECT_EQ(ordre.at("id"), "D1");
    EXPECT_EQ(ordre.at("fraDato"), 20270101);
    EXPECT_EQ(ordre.at("tilDato"), 20271231);
    EXPECT_EQ(ordre.at("kopiMetode"), "Udvalgte kalkuler");
    // The four range fields must be sent as the null number and not as 0, which would be a real
    // value. The field name is added to the message, since the loop would otherwise not show which
    // one failed.
    for (const char *intervalFelt : {"fraLinieNr", "tilLinieNr", "fraProduktionsgren", "tilProduktionsgren"})
        EXPECT_EQ(ordre.at(intervalFelt), TQ27CorbaObject::NullInt) << intervalFelt;
}

// A done printout-order save gives back the caller's order and column and frees the choices; a failed one
// leaves them all as they were.
TEST_F(BudgetFacadeCOTest, APrintoutOrderSaveFreesItsChoicesOnlyWhenDone)
{
    auto *bestilling
        = Stored<TUdskriftsBestilStateCO, budget::TUdskriftsBestilState>(Rec<budget::TUdskriftsBestilState>("B1"));
    auto *kolonne = Stored<TKolonneOpstillingStateCO, budget::TKolonneOpstillingState>(
        Rec<budget::TKolonneOpstillingState>("K1"));
    // The choice is made with the global CreateNew and not with the fixture's New, so the list
    // holds its one reference. The save can then free it with the list, without the fixture
    // releasing it again.
    auto *valg = ::CreateNew<TUdskriftsBestilValgStateCO>();
    TKOVObjectList *liste = new TKOVObjectList;
    liste->Add(valg);

    Fail([] { throw std::runtime_error("x"); });
    TMultiError *fejl = nullptr;
    // A failed save is turned into EKOVSaveException, whatever the transport threw, while the
    // delete of deliveries lets the same std::runtime_error through unchanged.
    EXPECT_THROW(FFacade->saveUdskriftsBestil(10001, bestilling, liste, fejl, kolonne), EKOVSaveException);
    // After a failure the caller may try again with the same order, column and choices. The list
    // must still be there with its one choice, and the order must be alive.
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Count(), 1);
    EXPECT_TRUE(bestilling->IsLive());
    Fail(nullptr);

    // The objects are taken out of the fixture's care just before the save that succeeds. During
    // the failed one they had to stay registered, because that call gave no reference back.
    FHeld.removeOne(bestilling);
    FHeld.removeOne(kolonne);
    // The out values are the choices and the errors. Errors do not undo the save: the order comes
    // back, and the messages are handed out beside it.
    FExchange.Answers = {Outs({Items(Rec<budget::TUdskriftsBestilValgState>("V1")), Items(Invalid(1820010))},
        Rec<budget::TUdskriftsBestilState>("B1"))};
    auto *gemt = Held(FFacade->saveUdskriftsBestil(10001, bestilling, liste, fejl, kolonne));
    EXPECT_EQ(Operation(), "saveUdskriftsBestil");
    // The variable is set to null because the list and the choice in it are freed. The local
    // pointer valg must not be used after this.
    EXPECT_EQ(liste, nullptr);
    EXPECT_EQ(gemt, bestilling) << "the order saved is the live one, held once more for the caller";
    EXPECT_EQ(Errors(fejl), "1820010/0");
}

// The import log takes the answer's folders and environment into the master data, also with no log lines.
TEST_F(BudgetFacadeCOTest, TheImportLogFillsTheMasterDataAlsoWhenEmpty)
{
    auto *stamdata = New<TStamdataBasisoplStateCO>();
    // The master data comes in the answer as an out value with an id of its own, and the return
    // value is an empty log. The fields must therefore be filled without any line to take them
    // from.
    FExchange.Answers = {Outs({R"({"id":"S1","miljoe":"PROD","initialDirEmnegrupper":"/g","initialDirEmner":"/e",)"
                               R"("initialDirBasisoplysninger":"/b"})"},
        Items(""))};
    // An empty log is a list with no entries and not a null pointer, so the count can be asked for
    // directly.
    EXPECT_EQ(List(FFacade->listIndlaesBasisoplysningerLog(stamdata))->Count(), 0);
    EXPECT_EQ(Operation(), "listIndlaesBasisoplysningerLog");
    EXPECT_EQ(stamdata->miljoe(), QStringLiteral("PROD"));
    EXPECT_EQ(stamdata->initialDirEmnegrupper(), QStringLiteral("/g"));
    EXPECT_EQ(stamdata->initialDirEmner(), QStringLiteral("/e"));
    EXPECT_EQ(stamdata->initialDirBasisoplysninger(), QStringLiteral("/b"));
}

// The reconciliation hands out its columns, lines and sum lines; a line answered twice is listed once. A
// line save answered with questions hands back only the questions.
TEST_F(BudgetFacadeCOTest, TheReconciliationListsItsLinesAndAsksBeforeSaving)
{
    // The two rounds differ in the id of the second line alone. With R1 and R2 there are two
    // objects; with R1 twice the second value meets the object already listed.
    for (const bool dobbelt : {false, true}) {
        SCOPED_TRACE(dobbelt);
        const std::string a = Rec<budget::TResultatBudgetLinieState>("R1", 3);
        const std::string b = Rec<budget::TResultatBudgetLinieState>(dobbelt ? "R1" : "R2", 5);
        // The out values are columns, lines, sum lines and errors, in the order of the four
        // reference parameters.
        FExchange.Answers = {Outs({Items(Rec<budget::TKolonneOpstillingState>("K1")), Items(a + "," + b),
            Items(Rec<budget::TResultatBudgetLinieState>("S1")), Items("")})};
        TKOVObjectList *kolonner = nullptr;
        TKOVObjectList *linier = nullptr;
        TKOVObjectList *sumLinier = nullptr;
        TMultiError *fejl = nullptr;
        FFacade->listAfstemIntern(10001, 2, 0, 1, true, kolonner, linier, sumLinier, fejl, false);
        List(kolonner);
        List(linier);
        List(sumLinier);
        EXPECT_EQ(Operation(), "listAfstemIntern");
        EXPECT_EQ(kolonner->Count(), 1);
        EXPECT_EQ(sumLinier->Count(), 1);
        EXPECT_EQ(linier->Count(), dobbelt ? 1 : 2);
        // The answer's error list is empty, so the variable must still be null. Nothing is left to
        // release in that case.
        EXPECT_EQ(fejl, nullptr);
    }

    auto *linie = Stored<TResultatBudgetLinieStateCO, budget::TResultatBudgetLinieState>(
        Rec<budget::TResultatBudgetLinieState>("R1"));
    // The answer is full on purpose: a line, an error and a question. Since there is a question,
    // the caller must see neither the changed line nor the error 1820020.
    FExchange.Answers = {Outs({Items(Rec<budget::TResultatBudgetLinieState>("R1", 7)), Items(""),
        Items(Invalid(1820020)), Items(Invalid(1820021))})};
    TKOVObjectList *linier = nullptr;
    TKOVObjectList *sumLinier = nullptr;
    TMultiError *fejl = nullptr;
    TMultiError *spoergsmaal = nullptr;
    FFacade->saveAfstemInternLinie(10001, 2, 0, linier, sumLinier, 1, true, linie, fejl, false, spoergsmaal);
    EXPECT_EQ(Operation(), "saveAfstemInternLinie");
    // No list was made, so the test registers none. If the method built the lists and then dropped
    // the questions, these two checks would fail first.
    EXPECT_EQ(linier, nullptr);
    EXPECT_EQ(sumLinier, nullptr);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(Errors(spoergsmaal), "1820021/1");
}

// The unit-calculation reads list their lines as first read: a line alive keeps its values. The line save
// lists the changed lines as answered, and the calculation always takes the answer.
TEST_F(BudgetFacadeCOTest, TheUnitCalculationsListTheirLinesAsFirstRead)
{
    // The line is stored with seed 1 and answered with seed 5 under the same id. Its text
    // therefore shows whether an answer was taken into the object or passed over.
    auto *linie = Stored<TEnhedsKalkuleLinieStateCO, budget::TEnhedsKalkuleLinieState>(
        Rec<budget::TEnhedsKalkuleLinieState>("L1", 1));
    const QString tekst = linie->tekst();
    const std::string nyLinie = Items(Rec<budget::TEnhedsKalkuleLinieState>("L1", 5));
    // The checks stand in a lambda that returns nothing, because an ASSERT needs a function
    // without a return value. A failure in it leaves the lambda and not the test.
    const auto linier = [&](TKOVObjectList *List) {
        ASSERT_NE(List, nullptr);
        ASSERT_EQ(List->Count(), 1);
        EXPECT_EQ(List->Objects(0), linie);
    };
    // The calculation itself has a different id in every row, E1 to E5, so it is a new object each
    // time, while the line is L1 throughout. Methods that hand out the criteria have a second list
    // in their answer; those that take them as an argument have one.
    const struct
    {
        const char *Operation;
        std::string Answer;
        std::function<TKOVObjectList *(TBudgetFacadeCO &)> Call;
    } cases[] = {
        {"listEnhedsKalkule", Outs({nyLinie, Items("")}, Rec<budget::TEnhedsKalkuleState>("E1")),
            [this](TBudgetFacadeCO &F) {
                TKOVObjectList *ud = nullptr;
                TKOVObjectList *kriterier = nullptr;
                // The calculation is registered here and the lines are returned to the loop, which
                // registers and checks them in one place for the five methods.
                Answered(F.listEnhedsKalkule(ud, nullptr, nullptr, QStringLiteral("D1"), kriterier, true));
                Keep(kriterier);
                return ud;
            }},
        {"listEnhedsKalkuleMedKriterier", Outs({nyLinie}, Rec<budget::TEnhedsKalkuleState>("E4")),
            [this](TBudgetFacadeCO &F) {
                TKOVObjectList *ud = nullptr;
                Answered(F.listEnhedsKalkuleMedKriterier(ud, nullptr, nullptr, QStringLiteral("D1"), nullptr, true));
                return ud;
            }},
        {"listEnhedsKalkuleLand", Outs({nyLinie, Items("")}, Rec<budget::TEnhedsKalkuleLandState>("E2")),
            [this](TBudgetFacadeCO &F) {
                TKOVObjectList *ud = nullptr;
                TKOVObjectList *kriterier = nullptr;
                Answered(F.listEnhedsKalkuleLand(10001, 110, nullptr, nullptr, ud, kriterier, true, 1));
                Keep(kriterier);
                return ud;
            }},
        {"listEnhedsKalkuleLandMedKriterier", Outs({nyLinie}, Rec<budget::TEnhedsKalkuleLandState>("E5")),
            [this](TBudgetFacadeCO &F) {
                TKOVObjectList *ud = nullptr;
                Answered(F.listEnhedsKalkuleLandMedKriterier(10001, 110, nullptr, nullptr, ud, nullptr, true, 1));
                return ud;
            }},
        {"listEnhedsKalkuleEjendom", Outs({nyLinie}, Rec<budget::TEnhedsKalkuleEjendomState>("E3")),
            [this](TBudgetFacadeCO &F) {
                TKOVObjectList *ud = nullptr;
                Answered(F.listEnhedsKalkuleEjendom(10001, 1, 110, nullptr, nullptr, ud, true));
                return ud;
            }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        FExchange.Answers = {c.Answer};
        linier(List(c.Call(*FFacade)));
        EXPECT_EQ(Operation(), c.Operation);
        // The live line must still have the text from seed 1, though the server has just answered
        // with seed 5. Edits that are not yet saved survive a read in this way.
        EXPECT_EQ(linie->tekst(), tekst);
    }

    // The save is answered with the very record that the reads ignored. The difference in the
    // result thus comes from the method and not from the data.
    FExchange.Answers = {Outs({nyLinie}, Rec<budget::TEnhedsKalkuleEjendomState>("E6"))};
    TKOVObjectList *aendrede = nullptr;
    auto *kalkule
        = Held(FFacade->saveEnhedsKalkuleEjendom(10001, 2, 1, 1, 110, nullptr, nullptr, linie, aendrede, true));
    linier(List(aendrede));
    ASSERT_NE(kalkule, nullptr);
    // The calculation is taken from the answer under the id E6, a different object from those of
    // the reads.
    EXPECT_EQ(kalkule->ObjectID(), QStringLiteral("E6"));
    EXPECT_NE(linie->tekst(), tekst) << "the saved line takes the answer";
}

// The remark document is asked for with the document editor's remark file in its eighth place; the
// comma-separated report hands back the bytes the server sent.
TEST_F(BudgetFacadeCOTest, TheRemarkDocumentAndTheReportPassTheirFileAndBytes)
{
    FExchange.Answers = {Result(R"({"id":"BD1","bemerkningId":"B7","bemerkning_binaer":"YWJj"})")};
    auto *dokument = Held(
        FFacade->listBudgetBemBinaerDialogue(10001, 700, QStringLiteral("T1"), QStringLiteral("KO1"), 3, 0, 0, true));
    EXPECT_EQ(Operation(), "listBudgetBemBinaerDialogue");
    // The caller passes eight arguments and nine are sent. The file name is put in before the last
    // one, so the flag given eighth is found in the ninth place, Arg(8). The name is compared with
    // what the controller gives and not with a fixed text.
    EXPECT_EQ(Arg(7), '"' + TUdskriftsController::GetBemerkningXmlFile().toStdString() + '"');
    EXPECT_EQ(Arg(8), "true");
    ASSERT_NE(dokument, nullptr);
    EXPECT_EQ(dokument->ObjectID(), QStringLiteral("BD1"));

    FExchange.Answers = {Result(R"({"":"UnVkZTtWZXJzaW9u"})")};
    QByteArray rapport;
    // The report is filled into a byte array passed by reference. The bytes are compared after
    // decoding, so the text of the answer itself must not come out here.
    FFacade->hentKommasepareretRapport(2, std::make_shared<budget::TKommasepareretRapportSoegeParamState>(), rapport);
    EXPECT_EQ(Operation(), "hentKommasepareretRapport");
    EXPECT_EQ(Arg(0), "2");
    EXPECT_EQ(rapport, QByteArray("Rude;Version"));
}

// The system object makes its budget facade once and lets it go with the other facades.
// The server stores a definition or a posting link beside another alike. After a lost answer only one holding
// every field typed is the one sent, and none there before the save began: for a definition those the server listed
// on its first day as the save began (the screen's list may be of another day), for a link those the screen holds
// (it shows every link of the version).
TEST_F(BudgetFacadeCOTest, ALostNewDefinitionOrLinkIsOneStoredAfterTheSaveBeganHoldingWhatWasTyped)
{
    TKOVDate fra;
    fra.SetAsInteger(20260101);
    // The lambda makes a new object with the same fields at each call. The helper below needs
    // that, because a save that succeeds changes the id of the object it was given.
    const auto nyDefinition = [&] {
        auto *definition = New<TKalkuledefinitionStateCO>();
        definition->Setnavn(QStringLiteral("Vinterhvede"));
        definition->SetperiodeFra(&fra);
        definition->SetprodgrenFra(1010);
        definition->SetprodgrenTil(1019);
        definition->Setsort(true);
        return definition;
    };
    // The value is kept as the pattern for the server's rows. It comes from an object made by the
    // same lambda as the ones saved, so the pattern cannot drift from what is typed.
    const budget::KalkuledefinitionState definition = nyDefinition()->GetState();
    const auto nyKontering = [this] {
        auto *kontering = New<TBudgetKonteringStateCO>();
        kontering->SetversionNr(3);
        kontering->SetkonteringKontoFra(100000);
        kontering->SetkonteringKontoTil(199999);
        kontering->Setkonto1(110000);
        kontering->Settekst(QStringLiteral("Salg"));
        return kontering;
    };
    const budget::BudgetKonteringState kontering = nyKontering()->GetState();
    // A link alike is already held on the client under the id 11 before the save begins. For links
    // that is the set of those known before, so no list has to be read first.
    Stored<TBudgetKonteringStateCO, budget::TBudgetKonteringState>(Raekke(kontering, "11"));

    FExchange.Answers = {cannedexchange::List(Raekke(definition, "11"))};
    // The ids known before the save are read from the server and kept in foer. The request asks
    // for 20260101, the first day typed on the new definition, and the row 11 in the answer is
    // alike in every field.
    const QSet<QString> foer = FFacade->kalkuleDefinitionerFoer(nyDefinition());
    EXPECT_EQ(Operation(), "listKalkuleDefinitionPaaDato");
    EXPECT_EQ(Args(), "[20260101]");
    // The helper gets the row that was there before, a value alike and a value with one field
    // changed, here the sort flag false instead of true. The set foer is passed on to the lookup,
    // so the row 11 can be ruled out by its id although its fields match.
    tabtgemttest::ForventKunNyEns<TKalkuledefinitionStateCO>(
        FExchange, Raekke(definition, "11"), Som(definition),
        {Som<budget::TKalkuledefinitionState>(
            definition, [](budget::TKalkuledefinitionState &D) { D.setSort(false); })},
        nyDefinition, [&](TKalkuledefinitionStateCO *D) { return FFacade->kalkuleDefinitionGemt(D, foer); },
        cannedexchange::List);
    // The server's own: the count and first of the link's account intervals.
    tabtgemttest::ForventKunNyEns<TBudgetKonteringStateCO>(
        FExchange, Raekke(kontering, "11"),
        Som<budget::TBudgetKonteringState>(kontering,
            [](budget::TBudgetKonteringState &K) {
                // These two fields are not set by nyKontering, yet the row must still count as the
                // one sent. The comparison therefore has to leave them out, while konto1 at 120000
                // instead of 110000 is enough to reject a row.
                K.setKontoIntervalAntal(1);
                K.setKontoIntervalId(QStringLiteral("7"));
            }),
        {Som<budget::TBudgetKonteringState>(kontering, [](budget::TBudgetKonteringState &K) { K.setKonto1(120000); })},
        nyKontering, [this](TBudgetKonteringStateCO *K) { return FFacade->budgetKonteringGemt(K); },
        cannedexchange::List);
}

TEST_F(BudgetFacadeCOTest, TheSystemObjectsBudgetFacadeGoesWithClearFacades)
{
    TBudgetFacadeCO *first = FSystem->BudgetFacade();
    ASSERT_NE(first, nullptr);
    // The second request gives the same object, so callers may ask the system object each time
    // instead of keeping the pointer.
    EXPECT_EQ(FSystem->BudgetFacade(), first);
    // The extra reference keeps the first facade alive through ClearFacades. Otherwise its memory
    // could be given to the second one, and the comparison of addresses would fail though a new
    // object had been made.
    first->IncRefCount();
    FSystem->ClearFacades();
    TBudgetFacadeCO *second = FSystem->BudgetFacade();
    EXPECT_NE(second, first);
    // This gives back the reference taken above, the last use of the first facade in the test.
    first->Free();
}

} // namespace BudgetFacadeCOTest
