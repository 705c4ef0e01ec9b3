// The livestock difference amounts: an animal group of eight zeros shows empty, an empty group goes to the
// server as zeros, and any other group travels as it stands; dates and initials take no part.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "modules/opgoerelsebilleder/businessclasses/ForskelsBeloebStateCO.h"

namespace ForskelsBeloebStateCOTest {

using namespace statecotests;
using TValue = opgoerelsebilleder::TForskelsBeloebState;
constexpr int kNull = TQ27CorbaObject::NullInt;

// The order gives the index in the arrays built from it: AntalDetteAar is number 2, which a check
// further down relies on.
const char *const kTal[] = {"ReguleretBasisAntal", "ForskelsBeloeb", "AntalDetteAar", "AntalDetteAar1",
    "AntalDetteAar2", "ReduktionDetteAar", "ReduktionDetteAar1", "ReduktionDetteAar2"};

// The eight numbers of a group as the wire writes them, each Tal.
std::string Gruppe(const std::string &Art, int Tal)
{
    // Each member starts with a comma, so the text can follow directly after other members.
    // Gruppe("svin", 7) begins with ,"svinReguleretBasisAntal":7.
    std::string text;
    for (const char *navn : kTal)
        text += ",\"" + Art + navn + "\":" + std::to_string(Tal);
    return text;
}

// Cattle all 0, pigs 7, sheep all 0 with a date and initials.
const std::string kPost = R"({"id":"f1","opgoerelsesdatoForrige":0,"opgoerelsesdato":20241231,)"
                          R"("opgoerelsesdatoNaeste":20251231,"faarDato":20240105,"faarInitialer":"ÆB")"
    + Gruppe("kvaeg", 0) + Gruppe("svin", 7) + Gruppe("faar", 0) + "}";

// The numbers of group Art as the object shows them.
std::vector<int> Vist(TForskelsBeloebStateCO *Obj, const std::string &Art)
{
    // Properties are looked up by name and start with a capital, so Art is "Kvaeg" here but
    // "kvaeg" in Gruppe.
    std::vector<int> tal;
    for (const char *navn : kTal)
        tal.push_back(Obj->GetPropertyByName(QString::fromStdString(Art + navn)).toInt());
    return tal;
}

// Takes Art with a capital like Vist, so a test can use the same group name for what is shown and
// what is sent.
std::vector<int> Sendt(const boost::json::object &Value, const std::string &Art)
{
    std::vector<int> tal;
    for (const char *navn : kTal) {
        std::string key = Art + navn;
        // The wire's names start with a small letter: "KvaegForskelsBeloeb" becomes
        // "kvaegForskelsBeloeb". The sum holds for the letters A to Z, so Art must start with one
        // of them.
        key[0] = static_cast<char>(key[0] - 'A' + 'a');
        tal.push_back(static_cast<int>(Value.at(key).as_int64()));
    }
    return tal;
}

TEST(ForskelsBeloebStateCO, AGroupOfZerosLoadsEmptyAndGoesBackAsZeros)
{
    TLoose<TForskelsBeloebStateCO> post = Loaded<TForskelsBeloebStateCO>(FromJson<TValue>(kPost));
    EXPECT_EQ(Vist(post.get(), "Kvaeg"), std::vector<int>(8, kNull));
    EXPECT_EQ(Vist(post.get(), "Svin"), std::vector<int>(8, 7));
    // The sheep group counts as empty although its date and initials are filled, since the eight
    // numbers alone decide. The two checks below show that those fields survive.
    EXPECT_EQ(Vist(post.get(), "Faar"), std::vector<int>(8, kNull));
    EXPECT_EQ(post->FaarDato()->AsInteger(), 20240105);
    EXPECT_EQ(post->FaarInitialer(), QStringLiteral("ÆB"));
    EXPECT_EQ(post->Opgoerelsesdato()->AsInteger(), 20241231);
    // The date 0 on the wire becomes an empty date.
    EXPECT_TRUE(post->OpgoerelsesdatoForrige()->IsEmpty());

    const boost::json::object sent = boost::json::parse(Saved<TValue>(post.get())).as_object();
    EXPECT_EQ(Sendt(sent, "Kvaeg"), std::vector<int>(8, 0));
    EXPECT_EQ(Sendt(sent, "Svin"), std::vector<int>(8, 7));
    EXPECT_EQ(Sendt(sent, "Faar"), std::vector<int>(8, 0));
    EXPECT_EQ(sent.at("faarDato"), 20240105);
    EXPECT_EQ(sent.at("faarInitialer"), "ÆB");
    // The zeros are written into the value sent, not into the object, so the user still sees empty
    // fields after a save.
    EXPECT_EQ(Vist(post.get(), "Kvaeg"), std::vector<int>(8, kNull)) << "the object keeps its empty group";
}

TEST(ForskelsBeloebStateCO, AGroupWithOneNumberSendsItsNullsAsTheyStand)
{
    TNew<TForskelsBeloebStateCO> post = MakeNew<TForskelsBeloebStateCO>();
    // A new record starts with zeros, so both groups must first be set to null to count as empty.
    for (const char *navn : kTal) {
        post->SetPropertyByName(QStringLiteral("Svin") + QString::fromLatin1(navn), kNull);
        post->SetPropertyByName(QStringLiteral("Kvaeg") + QString::fromLatin1(navn), kNull);
    }
    post->SetKvaegAntalDetteAar(5);
    const boost::json::object sent = boost::json::parse(Json(post->GetState())).as_object();
    EXPECT_EQ(Sendt(sent, "Svin"), std::vector<int>(8, 0));
    // With one number filled in, the group is no longer empty as a whole. The 5 goes out at index
    // 2 and the seven nulls beside it are sent as nulls, not turned into zeros.
    EXPECT_EQ(Sendt(sent, "Kvaeg"), (std::vector<int>{kNull, kNull, 5, kNull, kNull, kNull, kNull, kNull}));
    // A new record's groups hold 0, which is no empty group.
    EXPECT_EQ(Sendt(sent, "Faar"), std::vector<int>(8, 0));
}

TEST(ForskelsBeloebStateCO, AValueWithoutIdOrWithABadDateChangesNothingButTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TForskelsBeloebStateCO, TValue>(kPost);

    TLoose<TForskelsBeloebStateCO> post = Loaded<TForskelsBeloebStateCO>(FromJson<TValue>(kPost));
    std::string bad = kPost;
    // Exchanges the sheep date for one with month 13 and day 40. The other dates in kPost don't
    // contain 20240105, so the first match is the right one.
    bad.replace(bad.find("20240105"), 8, "20241340");
    EXPECT_THROW(Load(post.get(), FromJson<TValue>(bad)), EKOVInvalidValue);
    // The refused load leaves the groups as the first load made them, with the cattle group still
    // empty rather than holding the zeros of the new value.
    EXPECT_EQ(Vist(post.get(), "Kvaeg"), std::vector<int>(8, kNull));
    EXPECT_EQ(post->FaarDato()->AsInteger(), 20240105);
}

} // namespace ForskelsBeloebStateCOTest
