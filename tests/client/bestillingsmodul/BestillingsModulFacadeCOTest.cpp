// The ordering facade object against a canned transport: the annual-statement lines it makes of an
// answer (the null amount kept, live lines reloaded), the tax authority's messages as questions, run orders,
// and how each kind of failure ends, also while the program closes.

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
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace BestillingsModulFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;

const std::string kOverskrift = R"({"id":"l0","linieTekst":"Kapitalindkomst","vaerdiQ27":-1E125,)"
                                R"("vaerdiSKAT":-1E125,"vaerdiDiff":-1E125,"niveau":1,"udfold":true})";
const std::string kLinie = R"({"id":"l1","linieTekst":"Renteudgifter","vaerdiQ27":-38760,"vaerdiSKAT":-39120.5,)"
                           R"("vaerdiDiff":360.5,"niveau":2,"udfold":false})";

class BestillingsModulFacadeCOTest : public TFacadeTest<TBestillingsModulFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterBestillingsmodulClasses(); }

    TKOVObjectList *Linier()
    {
        TKOVDate fra;
        TKOVDate til;
        fra.SetAsInteger(20240101);
        til.SetAsInteger(20241231);
        return HeldList(FFacade->listAarsOpgoerelseLinier(5001, &fra, &til));
    }

    static TAarsopgoerelseSkatStateCO *Linie(TKOVObjectList *Liste, int Index)
    {
        return static_cast<TAarsopgoerelseSkatStateCO *>(Liste->Objects(Index));
    }

    std::vector<std::unique_ptr<TMultiError>> FErrors;
};

TEST_F(BestillingsModulFacadeCOTest, TheLinesComeInTheServersOrderWithTheNullAmountKept)
{
    FExchange.Answers = {List(kOverskrift + "," + kLinie)};
    TKOVObjectList *linier = Linier();
    EXPECT_EQ(Operation(), "listAarsOpgoerelseLinier");
    EXPECT_EQ(Args(), "[5001,20240101,20241231]");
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

TEST_F(BestillingsModulFacadeCOTest, ALiveLineIsReloadedNotMadeTwice)
{
    auto *levende = Stored<TAarsopgoerelseSkatStateCO, bestillingsmodul::TAarsopgoerelseSkatState>(kLinie);
    FExchange.Answers = {List(stubtest::Replaced(kLinie, "Renteudgifter", "Renter i alt"))};
    TKOVObjectList *linier = Linier();
    ASSERT_EQ(linier->Count(), 1);
    EXPECT_EQ(Linie(linier, 0), levende);
    EXPECT_EQ(levende->linieTekst(), QStringLiteral("Renter i alt"));
}

TEST_F(BestillingsModulFacadeCOTest, ControlInformationFromTheTaxAuthority)
{
    FExchange.Answers = {Value("true"), Value("false")};
    EXPECT_TRUE(FFacade->maaKontrolOplysningerHentes(5001));
    EXPECT_EQ(Args(), "[5001]");
    EXPECT_FALSE(FFacade->maaKontrolOplysningerHentes(5002));

    // Nothing said leaves the caller's errors as they were.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    TMultiError *fejl = nullptr;
    FFacade->hentKontrolOplysningerFraSkat(5001, fejl);
    EXPECT_EQ(Args(), R"([5001,{"value":null}])");
    EXPECT_EQ(fejl, nullptr);

    FExchange.Answers = {R"({"returnOutparameters":[[0,[{"cName":"c","objectID":"","propertyName":"",)"
                         R"("errorCode":1904001,"errorText":"Allerede bestilt","errorTexts":[],)"
                         R"("errorOfType":{"value":2}}]]]})"};
    FFacade->hentKontrolOplysningerFraSkat(5001, fejl);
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
    try {
        Call();
    } catch (const EReconnected &) {
        return "reconnected";
    } catch (const EKOVSaveException &E) {
        const TKOVError *error = E.Error() ? E.Error() : (E.Object() ? E.Object()->Error() : nullptr);
        return "save " + std::to_string(error ? error->Code() : 0);
    } catch (...) {
        return "other";
    }
    return "none";
}

TEST_F(BestillingsModulFacadeCOTest, AFailureEndsByItsKind)
{
    const struct
    {
        const char *Navn;
        std::function<void()> Raise;
        const char *Udfald;
        int Reconnects;
    } failures[] = {
        {"refusal",
            [] {
                throw EInvalidStateException(QString(), QString(), QString(), 1101001, QStringLiteral("Ukendt ejendom"),
                    {}, generel::ErrorType(0));
            },
            "save 1101001", 0},
        // The reconnect succeeds; the caller calls once more.
        {"lost connection", [] { throw EExternalException(QStringLiteral("os")); }, "reconnected", 1},
        {"other", [] { throw std::runtime_error("x"); }, "other", 0},
    };
    const struct
    {
        const char *Navn;
        std::function<void(TBestillingsModulFacadeCO &)> Call;
    } calls[] = {
        {"listAarsOpgoerelseLinier",
            [](TBestillingsModulFacadeCO &F) {
                TKOVDate dato;
                F.listAarsOpgoerelseLinier(5001, &dato, &dato);
            }},
        {"maaKontrolOplysningerHentes", [](TBestillingsModulFacadeCO &F) { F.maaKontrolOplysningerHentes(5001); }},
        {"hentPrimoDrift", [](TBestillingsModulFacadeCO &F) { F.hentPrimoDrift(5001); }},
        {"hentKontrolOplysningerFraSkat",
            [](TBestillingsModulFacadeCO &F) {
                TMultiError *fejl = nullptr;
                F.hentKontrolOplysningerFraSkat(5001, fejl);
            }},
    };
    for (const auto &c : calls) {
        for (const auto &f : failures) {
            SCOPED_TRACE(std::string(c.Navn) + " " + f.Navn);
            Fail(f.Raise);
            FReconnects = 0;
            EXPECT_EQ(Udfald([&] { c.Call(*FFacade); }), f.Udfald);
            EXPECT_EQ(FReconnects, f.Reconnects);
        }
    }
}

const std::string kKoerselsType
    = R"({"id":"k1","nr":"100","navn":"Årsafslutning","bemaerkning":"",)"
      R"("tarvikNavn":"Q27AARS","tarvikType":"V","ajourInit":"","ajourDato":0,"bestil":true})";

// An order sends every run type in list order; the server's refusal lands on the first one, or, with none,
// on the exception alone. A failed list read other than a refusal reconnects.
TEST_F(BestillingsModulFacadeCOTest, RunOrdersAndTheirFailures)
{
    auto *foerste = Stored<TKoerselsTypeStateCO, bestillingsmodul::TKoerselsTypeState>(kKoerselsType);
    auto *anden = New<TKoerselsTypeStateCO>();
    TKOVObjectList typer;
    typer.Add(foerste);
    typer.Add(anden);
    FExchange.Answers = {"{}"};
    FFacade->bestilKoersel(&typer);
    EXPECT_EQ(Operation(), "bestilKoersel");
    const boost::json::array sendt = boost::json::parse(Arg(0)).as_array();
    ASSERT_EQ(sendt.size(), 2u);
    EXPECT_EQ(sendt.at(0).at("nr"), "100");
    EXPECT_EQ(sendt.at(0).at("bestil"), true);
    EXPECT_EQ(sendt.at(1).at("bestil"), false);

    const auto afvis = [] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1214005, QStringLiteral("Ukendt kørsel"), {}, generel::ErrorType(0));
    };
    Fail(afvis);
    try {
        FFacade->bestilKoersel(&typer);
        ADD_FAILURE() << "no refusal";
    } catch (const EKOVSaveException &E) {
        EXPECT_EQ(E.Object(), foerste);
        ASSERT_NE(foerste->Error(), nullptr);
        EXPECT_EQ(foerste->Error()->Code(), 1214005);
    }
    TKOVObjectList ingen;
    EXPECT_EQ(Udfald([&] { FFacade->bestilKoersel(&ingen); }), "save 1214005");
    EXPECT_EQ(Args(), "[[]]");
    typer.Clear();

    Fail([] { throw std::runtime_error("x"); });
    FReconnects = 0;
    EXPECT_EQ(Udfald([&] { HeldList(FFacade->listKoerselsTyper()); }), "reconnected");
    EXPECT_EQ(FReconnects, 1);
}

TEST_F(BestillingsModulFacadeCOTest, WhileClosingAFailedCallReturnsItsEmptyResult)
{
    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw EExternalException(QStringLiteral("os")); });
    TKOVObjectList *linier = Linier();
    ASSERT_NE(linier, nullptr);
    EXPECT_EQ(linier->Count(), 0);
    EXPECT_FALSE(FFacade->maaKontrolOplysningerHentes(5001));
    EXPECT_EQ(FFacade->hentPrimoDrift(5001), 0);
    TMultiError *fejl = nullptr;
    FFacade->hentKontrolOplysningerFraSkat(5001, fejl);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(FReconnects, 0);
}

TEST_F(BestillingsModulFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    TBestillingsModulFacadeCO *first = FSystem->bestillingsModulFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->bestillingsModulFacade(), first);
    FSystem->ClearFacades();
    TBestillingsModulFacadeCO *second = FSystem->bestillingsModulFacade();
    ASSERT_NE(second, nullptr);
    FExchange.Answers = {Value("true")};
    EXPECT_TRUE(second->maaKontrolOplysningerHentes(5001));
}

} // namespace BestillingsModulFacadeCOTest
