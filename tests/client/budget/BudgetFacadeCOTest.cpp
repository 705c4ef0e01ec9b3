// The budget facade object against a canned transport, one table per call shape: list reads (an object
// answered twice listed once), single reads (no id, no object), screen lists with their columns, saves
// taking the answer into the object sent and re-keying a new one, deletes of objects never stored
// (nothing sent), line saves answered with questions (only the questions handed back), the budget
// version read at each call, the four failure mappings, and the refusals of the year-end copies and the
// printout orders' lists handed back.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/budget/BudgetTestValues.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace BudgetFacadeCOTest {

// Whole numbers set to 0: dates and times read as empty, not as days that do not exist.
void ZeroIntegers(boost::json::value &Value)
{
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
    boost::json::value record = boost::json::parse(budgettest::Record<T>(Seed));
    ZeroIntegers(record);
    record.as_object()["id"] = boost::json::string(Id);
    return Wire::CompactText(record);
}

std::string Items(const std::string &Items)
{
    return "[0,[" + Items + "]]";
}

std::string Outs(const std::vector<std::string> &Values, const std::string &Result = {})
{
    std::string outs;
    for (const std::string &value : Values)
        outs += (outs.empty() ? "" : ",") + value;
    return "{" + (Result.empty() ? std::string() : R"("returnValue":)" + Result + ",") + R"("returnOutparameters":[)"
        + outs + "]}";
}

std::string Result(const std::string &Value)
{
    return R"({"returnValue":)" + Value + "}";
}

std::string Invalid(int Code)
{
    return R"({"cName":"BudgetState","objectID":"","propertyName":"","errorCode":)" + std::to_string(Code)
        + R"(,"errorText":"Bekræft","errorTexts":[],"errorOfType":{"value":0}})";
}

class BudgetFacadeCOTest : public TFacadeTest<TBudgetFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterBudgetClasses(); }

    TKOVObjectList *List(TKOVObjectList *List) { return HeldList(List); }

    // The error list Errors holds, with its severities; empty for none.
    static std::string Errors(TMultiError *Errors)
    {
        const std::unique_ptr<TMultiError> owned(Errors);
        std::string text;
        for (int i = 0; Errors && i < Errors->Count(); ++i)
            text += (text.empty() ? "" : ",") + std::to_string(Errors->GetError(i)->Code()) + "/"
                + std::to_string(Errors->GetError(i)->Severity());
        return text;
    }
};

// Each list read sends its operation; a value answered twice gives one object.
TEST_F(BudgetFacadeCOTest, AListReadListsAnObjectAnsweredTwiceOnce)
{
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
        FExchange.Answers = {Result(Items(c.Value + "," + c.Value))};
        TKOVObjectList *liste = List(c.Call(*FFacade));
        EXPECT_EQ(Operation(), c.Operation);
        ASSERT_EQ(liste->Count(), 1);
    }
}

// A single read whose value has no id gives no object; with an id it gives the object.
TEST_F(BudgetFacadeCOTest, ASingleReadWithoutIdGivesNull)
{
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
        FExchange.Answers = {Result(c.Value(""))};
        EXPECT_EQ(c.Call(*FFacade), nullptr);
        EXPECT_EQ(Operation(), c.Operation);
        FExchange.Answers = {Result(c.Value("X1"))};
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
    const std::string kolonner
        = Rec<budget::TKolonneOpstillingState>("K1", 1) + "," + Rec<budget::TKolonneOpstillingState>("K2", 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Operation);
        for (const bool medFejl : {false, true}) {
            FExchange.Answers
                = {Outs({Items(kolonner), Items(c.Line), Items(medFejl ? Invalid(1810001) : std::string())})};
            TKOVObjectList *kol = nullptr;
            TKOVObjectList *linier = nullptr;
            TMultiError *fejl = nullptr;
            (FFacade->*c.Call)(
                10001, 0, kol, linier, fejl, true, false, false, true, QStringLiteral("BRUG_CONFIG"), true, false);
            List(kol);
            List(linier);
            EXPECT_EQ(Operation(), c.Operation);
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
        const QString nyId = obj->ObjectID();
        ASSERT_TRUE(nyId.startsWith(QStringLiteral("[NEW]")));
        FExchange.Answers = {Result(c.Answer)};
        EXPECT_EQ(c.Call(*FFacade, obj), obj);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(obj->ObjectID(), QString::fromStdString(c.Id));
        EXPECT_TRUE(obj->Stored());
    }
}

// A delete of an object never stored sends nothing; a stored one sends its id.
TEST_F(BudgetFacadeCOTest, ADeleteOfAnObjectNeverStoredSendsNothing)
{
    auto *ny = New<TProduktStateCO>();
    FFacade->deleteProdukt(ny);
    EXPECT_TRUE(FExchange.Requests.empty());

    auto *gemt = Stored<TProduktStateCO, budget::TProduktState>(Rec<budget::TProduktState>("P5"));
    FExchange.Answers = {"{}"};
    FFacade->deleteProdukt(gemt);
    EXPECT_EQ(Operation(), "deleteProdukt");
    EXPECT_EQ(Args(), R"(["P5"])");

    // A printout order goes by its id whether stored or not.
    auto *bestilling = New<TUdskriftsBestilStateCO>();
    FExchange.Answers = {"{}"};
    FFacade->deleteUdskriftsBestil(bestilling, QStringLiteral("E"));
    EXPECT_EQ(Operation(), "deleteUdskriftsBestil");
    EXPECT_EQ(Arg(0), "\"" + bestilling->ObjectID().toStdString() + "\"");
}

// A line save answered with questions hands back only the questions: the lines and errors variables keep
// what they held. Without questions the lines come back and the errors when there are any.
TEST_F(BudgetFacadeCOTest, ALineSaveWithQuestionsSetsOnlyTheQuestions)
{
    auto *linie = Stored<TResultatBudgetLinieStateCO, budget::TResultatBudgetLinieState>(
        Rec<budget::TResultatBudgetLinieState>("RB1"));
    const std::string linier = Items(Rec<budget::TResultatBudgetLinieState>("RB1", 3));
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
        TKOVObjectList *ud = nullptr;
        TMultiError *fejl = nullptr;
        TMultiError *spoergsmaal = nullptr;
        FFacade->saveResultatBudgetLinie(
            10001, 0, linie, ud, fejl, true, false, false, true, QStringLiteral("BRUG_CONFIG"), false, spoergsmaal);
        List(ud);
        EXPECT_EQ(Operation(), "saveResultatBudgetLinie");
        EXPECT_EQ(ud != nullptr, c.Lines);
        EXPECT_EQ(Errors(fejl), c.Fejl);
        EXPECT_EQ(Errors(spoergsmaal), c.Spoergsmaal);
    }
}

// The budget version of the task lists and the printout orders is the system object's at each call.
TEST_F(BudgetFacadeCOTest, TheBudgetVersionIsReadAtEachCall)
{
    for (const int version : {0, 7}) {
        SCOPED_TRACE(version);
        FSystem->SetaktuelBudgetVersionNr(version);
        FExchange.Answers = {Outs({Items(""), Items(""), Items("")})};
        TKOVObjectList *opgaver = nullptr;
        FFacade->listBudgetOpgaver(10001, opgaver, true);
        List(opgaver);
        EXPECT_EQ(LeadingArgs(2), "[10001," + std::to_string(version) + "]");

        FExchange.Answers = {Result(Items(""))};
        List(FFacade->listDriftskreditForAktiveOpgaver(10001));
        EXPECT_EQ(Operation(), "listDriftskreditForAktiveOpgaver");
        EXPECT_EQ(Args(), "[10001," + std::to_string(version) + "]");
    }
}

// A line's distribution replaces the month balances and counter accounts, and the month lines only when
// asked to; it sends the system object's version in place of that choice and no counter accounts.
TEST_F(BudgetFacadeCOTest, AMonthlyDistributionReadReplacesTheLinesOnlyWhenAsked)
{
    auto *kolonne = Stored<TKolonneOpstillingStateCO, budget::TKolonneOpstillingState>(
        Rec<budget::TKolonneOpstillingState>("K1"));
    FSystem->SetaktuelBudgetVersionNr(4);
    for (const bool genopbyg : {false, true}) {
        SCOPED_TRACE(genopbyg);
        FExchange.Answers = {Outs({Items(Rec<budget::TBudgetMaanedsfordelingslinieState>("M1") + ","
                                       + Rec<budget::TBudgetMaanedsfordelingslinieState>("M2", 2)),
                                      Items(Rec<budget::TBudgetMaanedsfordelingSaldoState>("S1")),
                                      Items(Rec<budget::TBudgetMaanedsfordelingModKontoState>("MK1")),
                                      Rec<kontoplan::TKontoState>("211000"), Rec<kontoplan::TKontoState>("")},
            Rec<budget::TBudgetMaanedsfordelingState>("F1"))};
        TKOVObjectList *linier = new TKOVObjectList;
        TKOVObjectList *const foer = linier;
        TKOVObjectList *saldi = new TKOVObjectList;
        TKOVObjectList *modKonti = nullptr;
        TKontoStateCO *konto = nullptr;
        TKontoStateCO *modKonto = nullptr;
        auto *fordeling = Held(FFacade->listMaanedsfordeling(10001, 2110, 0, kolonne, 0, linier, false, saldi, modKonti,
            0, 0, false, false, konto, modKonto, 1, genopbyg));
        List(linier);
        List(saldi);
        List(modKonti);
        Held(konto);
        EXPECT_EQ(Operation(), "listMaanedsfordeling");
        EXPECT_EQ(Arg(16), "4");
        EXPECT_EQ(Arg(8), R"({"value":[]})");
        ASSERT_NE(fordeling, nullptr);
        EXPECT_EQ(fordeling->ObjectID(), QStringLiteral("F1"));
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
    const TObjectCall calls[] = {
        {"saveProdukt", produkt, [&] { FFacade->saveProdukt(produkt); }},
        {"saveBudgetVersion", version, [&] { FFacade->saveBudgetVersion(version); }},
    };
    ExpectErrorsOnObjects(
        calls,
        [] {
            throw EInvalidStateException(QStringLiteral("ProduktState"), QString(), QString(), 1810010,
                QStringLiteral("Afvist"), {}, generel::ErrorType(0));
        },
        1810010);
    EXPECT_FALSE(produkt->Stored());

    Fail([] { throw EExternalException(QStringLiteral("forbindelse tabt")); });
    EXPECT_THROW(FFacade->listProdukter(), EReconnected);
    FSystem->SetReconnectHandler([](TSystemKlasse *) { return false; });
    try {
        FFacade->listProdukter();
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
        FExchange.Answers = {Outs({Items(Invalid(1810020)), Items(Invalid(1810021) + "," + Invalid(1810022))})};
        TMultiError *fejl = nullptr;
        TMultiError *advarsler = nullptr;
        (FFacade->*c.Call)(10001, 1, 0, 20261231, 20270101, true, nullptr, fejl, advarsler, 0);
        EXPECT_EQ(Operation(), c.Operation);
        EXPECT_EQ(Arg(6), "[]");
        EXPECT_EQ(Errors(fejl), "1810020/1");
        EXPECT_EQ(Errors(advarsler), "1810021/1,1810022/1");

        FExchange.Answers = {Outs({Items(""), Items("")})};
        fejl = nullptr;
        advarsler = nullptr;
        (FFacade->*c.Call)(10001, 1, 0, 20261231, 20270101, true, nullptr, fejl, advarsler, 0);
        EXPECT_EQ(fejl, nullptr);
        EXPECT_EQ(advarsler, nullptr);
    }
}

// The printout orders' list replaces the choice and column lists and hands back the server's errors
// through its fifth parameter.
TEST_F(BudgetFacadeCOTest, ThePrintoutOrdersListHandsBackItsErrors)
{
    FSystem->SetaktuelBudgetVersionNr(3);
    FExchange.Answers = {Outs({Items(Rec<budget::TUdskriftsBestilValgState>("U1")),
                                  Items(Rec<budget::TKolonneOpstillingState>("K1")), Items(Invalid(1810030))},
        Items(Rec<budget::TUdskriftsBestilState>("B1")))};
    TKOVObjectList *valg = new TKOVObjectList;
    valg->Add(New<TUdskriftsBestilValgStateCO>());
    valg->Objects(0)->IncRefCount();
    TKOVObjectList *kolonner = nullptr;
    TMultiError *fejl = nullptr;
    TKOVObjectList *bestillinger = List(FFacade->listUdskriftsBestil(10001, 700, valg, kolonner, fejl));
    List(valg);
    List(kolonner);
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
    auto *jan = Stored<TBudgetMaanedsfordelingslinieStateCO, budget::TBudgetMaanedsfordelingslinieState>(
        Rec<budget::TBudgetMaanedsfordelingslinieState>("M1", 1));
    auto *fordeling = Stored<TBudgetMaanedsfordelingStateCO, budget::TBudgetMaanedsfordelingState>(
        Rec<budget::TBudgetMaanedsfordelingState>("F1"));
    const QString foer = jan->maanedTekst();
    const std::string ny = Rec<budget::TBudgetMaanedsfordelingslinieState>("M1", 5);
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
        jan->SetmaanedTekst(foer);
        TKOVObjectList *linier = List(new TKOVObjectList);
        linier->Add(jan);
        jan->IncRefCount();
        TKOVObjectList *saldi = nullptr;
        FExchange.Answers = {Outs({Items(c.Linier), Items("")}, Rec<budget::TBudgetMaanedsfordelingState>("F1", 2))};
        TKOVObjectList *foerListe = linier;
        Held(FFacade->fordelMaanedsfordeling(0, 2, 0, 0, 0, 120000, linier, fordeling, false, saldi));
        List(saldi);
        EXPECT_EQ(Operation(), "fordelMaanedsfordeling");
        ASSERT_NE(linier, foerListe);
        List(linier);
        ASSERT_EQ(linier->Count(), c.Antal);
        EXPECT_EQ(linier->Objects(0), jan);
        EXPECT_EQ(jan->maanedTekst() != foer, c.Skrevet) << jan->maanedTekst().toStdString();
    }
}

// The deliveries of the specialist modules: read as first read (a live one keeps its marks and values),
// imported with the server's errors handed back, and deleted on the client only once the server deleted
// their bundles, sent by area and time of receipt.
TEST_F(BudgetFacadeCOTest, TheSpecialistDeliveriesAreReadImportedAndDeleted)
{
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
    modul->Setvalg(true);
    const QString navn = modul->navn();
    modul->Setnavn(QStringLiteral("rettet"));

    FExchange.Answers = {Outs({Rec<budget::TIndlaesKalkuleEjendomStamdataState>(""), Items(levering)})};
    TKOVObjectList *igen = nullptr;
    stamdata = nullptr;
    FFacade->hentEjendomsKalkulerTilIndlaesning(10001, 31, QStringLiteral("T1"), stamdata, igen);
    List(igen);
    EXPECT_EQ(stamdata, nullptr);
    ASSERT_EQ(igen->Count(), 1);
    EXPECT_EQ(igen->Objects(0), modul);
    EXPECT_TRUE(modul->valg());
    EXPECT_EQ(modul->navn(), QStringLiteral("rettet"));
    modul->Setnavn(navn);

    FExchange.Answers = {Outs({Items(Invalid(1820001))}, Items(levering))};
    TMultiError *fejl = nullptr;
    TKOVObjectList *importerede
        = List(FFacade->importerEjendomsKalkuler(10001, 1, QStringLiteral("T1"), moduler, fejl, 3));
    EXPECT_EQ(Operation(), "importerEjendomsKalkuler");
    EXPECT_EQ(Arg(5), "3");
    EXPECT_EQ(boost::json::parse(Arg(3)).as_array().size(), 1u);
    EXPECT_EQ(importerede->Count(), 1);
    EXPECT_FALSE(modul->valg()) << "the answer reloads the delivery";
    EXPECT_EQ(Errors(fejl), "1820001/0");

    // A failed delete keeps the deliveries; a done one deletes them, having sent their bundles.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_THROW(FFacade->sletEjendomsKalkuleBundter(10001, QStringLiteral("T1"), moduler), std::runtime_error);
    EXPECT_EQ(moduler->Count(), 1);
    Fail(nullptr);
    FExchange.Answers = {"{}"};
    const int dato = modul->modtagetDato()->AsInteger();
    const int omraade = modul->fagOmraade();
    FFacade->sletEjendomsKalkuleBundter(10001, QStringLiteral("T1"), moduler);
    EXPECT_EQ(Operation(), "sletEjendomsKalkuleBundter");
    const boost::json::array bundter = boost::json::parse(Arg(2)).as_array();
    ASSERT_EQ(bundter.size(), 1u);
    EXPECT_EQ(bundter.at(0).at("fagomraade"), boost::json::value(omraade));
    EXPECT_EQ(bundter.at(0).at("modtagetDato"), boost::json::value(dato));
    EXPECT_EQ(moduler->Count(), 0);
    EXPECT_EQ(igen->Count(), 0);
}

// The system object makes its budget facade once and lets it go with the other facades.
TEST_F(BudgetFacadeCOTest, TheSystemObjectsBudgetFacadeGoesWithClearFacades)
{
    TBudgetFacadeCO *first = FSystem->BudgetFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->BudgetFacade(), first);
    first->IncRefCount();
    FSystem->ClearFacades();
    TBudgetFacadeCO *second = FSystem->BudgetFacade();
    EXPECT_NE(second, first);
    first->Free();
}

} // namespace BudgetFacadeCOTest
