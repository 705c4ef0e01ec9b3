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
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/BundledCallsController.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"

namespace {

using namespace opgoerelsebilledertest;
using facadetest::SaveErrorCode;
using stubtest::Replaced;

const std::string kN = R"({"value":null})";
const std::string kIngen = "[0,[]]";
const std::string kOk = R"({"value":14})";

// A list of server messages, one per code, as an out parameter carries it.
std::string Beskeder(std::initializer_list<int> Koder)
{
    std::string items;
    for (const int kode : Koder)
        items += (items.empty() ? "" : ",") + InvalidState(kode);
    return "[0,[" + items + "]]";
}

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

std::string Liste(std::initializer_list<std::string> Items)
{
    std::string items;
    for (const std::string &item : Items)
        items += (items.empty() ? "" : ",") + item;
    return "[0,[" + items + "]]";
}

std::string MedId(const std::string &Id)
{
    return R"({"id":")" + Id + R"("})";
}

// A statement line of the picture with its own id.
std::string Linie(const std::string &Id)
{
    return Replaced(kOpgoerelse, R"("id":"oø1")", R"("id":")" + Id + "\"");
}

// JSON text as the fixture reads it back from a request.
std::string Normal(const std::string &Json)
{
    return boost::json::serialize(boost::json::parse(Json));
}

// What an error list holds: code/severity of each error.
std::string Koder(const TKOVError *Error)
{
    const auto *liste = dynamic_cast<const TMultiError *>(Error);
    if (!liste)
        return Error ? "?" : "-";
    std::string koder;
    for (int i = 0; i < liste->Count(); ++i)
        koder += (koder.empty() ? "" : ",") + std::to_string(liste->GetError(i)->Code()) + "/"
            + std::to_string(liste->GetError(i)->Severity());
    return koder;
}

class OpgoerelseBillederFacadeCOTest : public TFacadeTest<TOpgoerelseBillederFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
        RegisterOpgoerelsebillederClasses();
        RegisterPosteringerClasses();
    }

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
        for (TKOVError *error : std::as_const(FErrors))
            delete error;
        TFacadeTest::TearDown();
    }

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
        HeldList(List);
        if (!List)
            return "null";
        std::string ids;
        for (int i = 0; i < List->Count(); ++i)
            ids += (ids.empty() ? "" : ",") + List->Objects(i)->ObjectID().toStdString();
        return ids;
    }

    std::string Id(TKOVForretningsKlasse *Obj) { return Held(Obj) ? Obj->ObjectID().toStdString() : "null"; }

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

    TOpgoerelseStateCO *GemtLinie(const std::string &Id = "oø1")
    {
        return Gemt<TOpgoerelseStateCO, opgoerelsebilleder::TOpgoerelseState>(Linie(Id));
    }

    // The value the object sends, as JSON text.
    template<class T>
    static std::string Sendt(T *Obj)
    {
        return statecotests::Json(Obj->GetState());
    }

    // A combined call for the picture "FI" of property 5001 with all steps (parts 31, confirmation 0,
    // all lines, primary supplementary information of every place, secondary of place 0 only).
    void Cache(const std::string &Out)
    {
        FExchange.Answers = {R"({"returnOutparameters":[{"id":"io","postering":)" + kPostering + R"(,"modPostering":)"
            + kPostering + "}," + Out + "]}"};
        TMultiError *questions = nullptr;
        TBundledCallsController::ExecuteBundledCalls(QStringLiteral("TfrmOpgorelseBillede.gemKOVExecute"), -1, 0, 31,
            nullptr, nullptr, QStringLiteral("FI"), true, false, true, questions);
        HeldError(questions);
        ASSERT_TRUE(TBundledCallsController::IsBundledCallsUsable());
    }

    // An out value of status 14 with the lists Lister filled with one message each.
    static std::string CachedOut(const std::vector<std::pair<std::string, int>> &Lister)
    {
        std::string out = Replaced(OutState("u1", kOk), "[" + InvalidState(1703001) + "]", "[]");
        for (const auto &[liste, kode] : Lister)
            out = Replaced(out, "\"" + liste + "\":[]", "\"" + liste + "\":[" + InvalidState(kode) + "]");
        return out;
    }

    std::size_t Sent() const { return FExchange.Requests.size(); }

    QList<TKOVError *> FErrors;
};

// One facade method: the answer it gets, what it sends and a summary of what it hands out.
struct TMetode
{
    const char *Operation;
    std::string Svar;
    std::string Args;
    std::function<std::string()> Kald;
    std::string Udfald;
};

TEST_F(OpgoerelseBillederFacadeCOTest, EachMethodSendsItsArgumentsAndHandsOutTheAnswer)
{
    TOpgoerelseBillederFacadeCO *f = FFacade;
    const std::string n = kN;
    const QString aod = QStringLiteral("AOD");

    const TMetode metoder[] = {
        {"beregnOpgoerelse",
            Svar("", {Liste({Linie("l1")}), Liste({Linie("l2")}), kIngen, kIngen, kIngen, Beskeder({1703030})}),
            "[3,\"AOD\",5001,true,false,true," + n + "," + n + "," + n + "," + n + "," + n + "," + n + "]",
            [&] {
                TKOVError *meddelelser = nullptr;
                TKOVObjectList *primaer = nullptr;
                TKOVObjectList *sekundaer = nullptr;
                f->beregnOpgoerelse(aod, 3, meddelelser, primaer, false, sekundaer, true, true);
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
                return Id(konto) + " " + HeldKoder(fejl) + " " + HeldKoder(meddelelser) + " " + HeldKoder(spoergsmaal);
            },
            "f1 1703020/0 1703030/1 -"},
        {"hentBruttoraekkefolgeForAktuelleOpgave", cannedexchange::Value(R"([0,["AOD","FIØ"]])"), "[5001]",
            [&] { return f->hentBruttoraekkefolgeForAktuelleOpgave().join(u',').toStdString(); }, "AOD,FIØ"},
        {"aktiverBillede", Svar("true", {Beskeder({1701004, 1701006})}), "[5001,\"AOD\"," + n + ",3]",
            [&] {
                TMultiError *advarsler = nullptr;
                const bool videre = f->aktiverBillede(advarsler, 3, aod);
                return std::string(videre ? "true " : "false ") + HeldKoder(advarsler);
            },
            "true 1701004/1,1701006/1"},
        {"danOpgoerelseStateObjekt", cannedexchange::Value(Linie("l4")), R"([5001,1010,5,"AOD",20240101,20241231])",
            [&] { return Id(f->danOpgoerelseStateObjekt(1010, 5, aod)); }, "l4"},
        {"checkAfstemningPrimo", Svar("", {Beskeder({1703031})}), "[5001,1010,5,\"AOS\",20240101,20241231," + n + "]",
            [&] {
                TMultiError *meddelelser = nullptr;
                f->checkAfstemningPrimo(1010, 5, QStringLiteral("AOS"), meddelelser);
                return HeldKoder(meddelelser);
            },
            "1703031/1"},
    };
    for (const TMetode &m : metoder) {
        SCOPED_TRACE(m.Operation);
        FExchange.Answers = {m.Svar};
        const std::size_t sent = Sent();
        EXPECT_EQ(m.Kald(), m.Udfald);
        ASSERT_EQ(Sent(), sent + 1);
        EXPECT_EQ(Operation(), m.Operation);
        EXPECT_EQ(Args(), m.Args.empty() ? std::string() : Normal(m.Args));
    }
}

TEST_F(OpgoerelseBillederFacadeCOTest, TheCacheGivesThePictureItWasMadeForWithItsSettings)
{
    TOpgoerelseStateCO *live = GemtLinie();
    live->SetkontoGrund(1020);
    Cache(CachedOut({{"meddelelser", 1703030}}));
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
        FExchange.Answers = {Svar("", {Liste({Linie("s1")}), kIngen, kIngen, kIngen, kIngen, kIngen})};
        const std::size_t sent = Sent();
        TKOVError *meddelelser = nullptr;
        TKOVObjectList *primaer = nullptr;
        TKOVObjectList *sekundaer = nullptr;
        FFacade->beregnOpgoerelse(
            QString::fromLatin1(c.BilledKode), c.Dele, meddelelser, primaer, c.Primaer, sekundaer, true, c.VisAlle);
        EXPECT_EQ(Sent(), sent + (c.FraCache ? 0 : 1));
        EXPECT_EQ(Ids(primaer), c.FraCache ? "oø1" : "s1");
        EXPECT_EQ(HeldKoder(meddelelser), c.FraCache ? "1703030/1" : "-");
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
    TKOVObjectList *sekundaer = primaer;
    FFacade->beregnOpgoerelse(QStringLiteral("AOD"), 0, meddelelser, primaer, false, sekundaer, false, true);
    EXPECT_EQ(primaer, sekundaer);
    EXPECT_EQ(primaer->Count(), 0);
    EXPECT_EQ(HeldKoder(meddelelser), "1703030/1");
}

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
        Cache(CachedOut(c.Lister));
        const std::size_t sent = Sent();
        TMultiError *fejl = nullptr;
        TMultiError *meddelelser = nullptr;
        TMultiError *spoergsmaal = nullptr;
        TKontoNummer14CifretStateCO *konto = nullptr;
        FFacade->beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QStringLiteral("FI"));
        EXPECT_EQ(Sent(), sent);
        EXPECT_EQ(Id(konto), "f1");
        EXPECT_EQ(HeldKoder(fejl), c.Fejl);
        EXPECT_EQ(HeldKoder(meddelelser), c.Meddelelser);
        EXPECT_EQ(HeldKoder(spoergsmaal), c.Spoergsmaal);
        EXPECT_EQ(TBundledCallsController::IsBundledCallsUsable(), c.Beholdt);
    }
}

TEST_F(OpgoerelseBillederFacadeCOTest, TheConfirmedRepeatAfterCachedQuestionsReachesTheServer)
{
    Cache(CachedOut({{"spoergsmaal", 1703010}}));
    TMultiError *fejl = nullptr;
    TMultiError *meddelelser = nullptr;
    TMultiError *spoergsmaal = nullptr;
    TKontoNummer14CifretStateCO *konto = nullptr;
    FFacade->beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QStringLiteral("FI"));
    EXPECT_EQ(HeldKoder(spoergsmaal), "1703010/0");
    Held(konto);

    FExchange.Answers = {Svar("", {kIngen, kIngen, kIngen, MedId("")})};
    spoergsmaal = nullptr;
    FFacade->beregnBillede(fejl, konto, 64, meddelelser, spoergsmaal, QStringLiteral("FI"));
    EXPECT_EQ(Operation(), "beregnBillede");
    EXPECT_EQ(Args(), Normal("[5001,\"FI\",64," + kN + "," + kN + "," + kN + "," + kN + "]"));
    EXPECT_EQ(konto, nullptr);
    EXPECT_EQ(spoergsmaal, nullptr);

    // The cache of a call with confirmation 0 does not answer a confirmed recalculation either.
    Cache(CachedOut({}));
    const std::size_t sent = Sent();
    FExchange.Answers = {Svar("", {kIngen, kIngen, kIngen, MedId("")})};
    FFacade->beregnBillede(fejl, konto, 64, meddelelser, spoergsmaal, QStringLiteral("FI"));
    EXPECT_EQ(Sent(), sent + 1);
}

TEST_F(OpgoerelseBillederFacadeCOTest, APostingRefusalOfTheRecalculationNamesItsAccountAndKeepsTheCache)
{
    Cache(CachedOut({}));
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
        FFacade->beregnBillede(fejl, konto, 0, meddelelser, spoergsmaal, QStringLiteral("XY"));
        FAIL() << "no exception";
    } catch (const PosteringSaveException &e) {
        EXPECT_EQ(e.Object(), nullptr);
        ASSERT_NE(e.Error(), nullptr);
        EXPECT_EQ(e.Error()->Code(), 1610001);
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
    FExchange.Answers = {Svar("", {Liste({Linie("l1")}), "null", kIngen, kIngen, kIngen, kIngen})};
    TKOVError *meddelelser = nullptr;
    TKOVObjectList *primaer = nullptr;
    TKOVObjectList *sekundaer = nullptr;
    EXPECT_ANY_THROW(
        FFacade->beregnOpgoerelse(QStringLiteral("XY"), 3, meddelelser, primaer, false, sekundaer, true, true));
    EXPECT_EQ(primaer, nullptr);
    EXPECT_EQ(sekundaer, nullptr);
    EXPECT_EQ(meddelelser, nullptr);
    EXPECT_EQ(FSystem->CacheController()->BundledCallsObject(), nullptr);
}

} // namespace
