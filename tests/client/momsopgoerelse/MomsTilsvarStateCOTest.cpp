// The VAT return: what a new one sends, the conversions to and from a value as a case table (no null rule,
// lines from the line objects, an empty id), the live line objects a reload keeps, and the copy between
// returns, each with a list of its own.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsopgoerelseRegistration.h"

namespace MomsTilsvarStateCOTest {

using namespace statecotests;
using momsopgoerelse::TMomsTilsvarLinieState;
using momsopgoerelse::TMomsTilsvarState;

// Text is taken by value, so the shared constants stay as they are. Only the first match is
// replaced. A From that does not occur makes find return npos and replace throw std::out_of_range,
// so an outdated pattern stops the test instead of comparing unchanged text.
std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

const std::string kLinie100 = R"({"id":"7:100","linienr":100,"momsbelob":1234.5,"momsbelobRet":"*"})";
// The JSON is compared as text after a round trip, so the amount must stand here just as the
// writer spells it: -1E125, with a capital E and no plus sign.
const std::string kLinie699 = R"({"id":"7:699","linienr":699,"momsbelob":-1E125,"momsbelobRet":" "})";
// The text ends inside the open momslinier array. A case appends its own lines and closes with
// "]}"; nothing but "]}" gives a return without lines.
const std::string kHoved
    = R"({"id":"7","senr":12345678,"senrRet":"*","fradato":20250101,"tildato":20250331,"sted":3,"momsprincip":2,)"
      R"("omfang":1,"version":-2147483647,"tilstand":"T","oprindelse":12,"overfoertTS":1,"statusTS":9,)"
      R"("betalLevService":-1E125,"betalDato":20250601,"overfoertDato":20250415,"overfoertAf":"AB",)"
      R"("overfoertKlok":"10:15:00","genOverfoert":2,"ajourdato":20250406,"ajourinit":"ÆB","orgId":"7-org",)"
      R"("momslinier":[)";
const std::string kTilsvar = kHoved + kLinie100 + "," + kLinie699 + "]}";

class MomsTilsvarStateCOTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so the registration must bear being repeated in one
    // process.
    void SetUp() override { RegisterMomsopgoerelseClasses(); }

    // Gives the line numbers in the order of the live list, so a comparison checks order as well
    // as content. The cast is unchecked: the list may hold nothing but line objects.
    static QList<int> Linienumre(const TMomsTilsvarStateCO &T)
    {
        QList<int> numre;
        for (int i = 0; i < T.momslinierObjectList()->Count(); ++i)
            numre.append(static_cast<TMomsTilsvarLinieStateCO *>(T.momslinierObjectList()->Objects(i))->linienr());
        return numre;
    }
};

TEST_F(MomsTilsvarStateCOTest, ANewReturnSendsTheNullVersionBlanksNoLinesAndItsOwnId)
{
    TNew<TMomsTilsvarStateCO> ny = MakeNew<TMomsTilsvarStateCO>();
    ASSERT_TRUE(ny->ObjectID().startsWith(QLatin1String("[NEW]")));
    // The id is made anew for each object, so it is read back and put into the expected text. It
    // is needed twice: as id and as orgId.
    const std::string id = ny->ObjectID().toStdString();
    EXPECT_EQ(Json(ny->GetState()),
        R"({"id":")" + id
            + R"(","senr":0,"senrRet":" ","fradato":0,"tildato":0,"sted":0,"momsprincip":0,"omfang":0,)"
              R"("version":-2147483647,"tilstand":" ","oprindelse":0,"overfoertTS":0,"statusTS":0,)"
              R"("betalLevService":0,"betalDato":0,"overfoertDato":0,"overfoertAf":"","overfoertKlok":"",)"
              R"("genOverfoert":0,"ajourdato":0,"ajourinit":"","orgId":")"
            + id + R"(","momslinier":[]})");
    EXPECT_EQ(ny->momslinierObjectList()->Count(), 0);
}

// Each case loads the return from a value, may change it, and sends it; no member has a null rule.
TEST_F(MomsTilsvarStateCOTest, ConversionsToAndFromAValue)
{
    // Aendring may be empty, Linier is the live list after the change, and Ud is the beginning of
    // the sent text, not necessarily the whole of it.
    const struct
    {
        const char *Navn;
        std::string Ind;
        std::function<void(TMomsTilsvarStateCO &)> Aendring;
        QList<int> Linier;
        std::string Ud;
    } cases[] = {
        {"every member and line as read, the nulls unchanged", kTilsvar, nullptr, {100, 699}, kTilsvar},
        {"a return without lines", kHoved + "]}", nullptr, {}, kHoved + "]}"},
        // The list drops it; the next value is built from the list.
        {"a line without id", kHoved + kLinie100 + R"(,{"id":"","linienr":200,"momsbelob":5,"momsbelobRet":" "}]})",
            nullptr, {100}, kHoved + kLinie100 + "]}"},
        // As the statement screens add a line the return did not have.
        {"a line added to the list", kHoved + kLinie100 + "]}",
            [](TMomsTilsvarStateCO &T) {
                auto *linie
                    = static_cast<TMomsTilsvarLinieStateCO *>(TMomsTilsvarLinieStateCO::StaticClass()->CreateNew());
                // The new line's id starts with "[NEW]" and goes on with a part the test cannot
                // know. The case's Ud therefore stops right after "[NEW]", and the line itself is
                // recognised by its number 200 in Linienumre.
                linie->Setlinienr(200);
                linie->Setmomsbelob(250);
                linie->SetmomsbelobRet(u'*');
                T.momslinierObjectList()->Add(linie);
            },
            {100, 200}, kHoved + kLinie100 + R"(,{"id":"[NEW])"},
        {"a changed amount and SE number", kTilsvar,
            [](TMomsTilsvarStateCO &T) {
                auto *linie = static_cast<TMomsTilsvarLinieStateCO *>(T.momslinierObjectList()->Objects(0));
                linie->Setmomsbelob(-1e125);
                T.Setsenr(87654321);
                T.SetorgId(QStringLiteral("ÆØÅ Ω"));
            },
            {100, 699},
            Replaced(Replaced(Replaced(kTilsvar, R"("momsbelob":1234.5)", R"("momsbelob":-1E125)"),
                         R"("senr":12345678)", R"("senr":87654321)"),
                R"("orgId":"7-org")", R"("orgId":"ÆØÅ Ω")")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TLoose<TMomsTilsvarStateCO> tilsvar = Loaded<TMomsTilsvarStateCO>(FromJson<TMomsTilsvarState>(c.Ind));
        EXPECT_EQ(tilsvar->ObjectID(), QStringLiteral("7"));
        // A std::function made from nullptr is empty, and calling it would throw
        // std::bad_function_call.
        if (c.Aendring)
            c.Aendring(*tilsvar);
        EXPECT_EQ(Linienumre(*tilsvar), c.Linier);
        const std::string ud = Json(tilsvar->GetState());
        // Compares only as many characters as Ud has. If the sent text is shorter, substr returns
        // all of it and the comparison fails, so a truncated value is still noticed.
        EXPECT_EQ(ud.substr(0, c.Ud.size()), c.Ud);
        EXPECT_EQ(tilsvar->momslinier().size(), c.Linier.size()) << "the held lines follow the list once sent";
    }
}

TEST_F(MomsTilsvarStateCOTest, AValueWithAnEmptyIdGivesOnlyItsLinesAndTheEmptyId)
{
    TLoose<TMomsTilsvarStateCO> tilsvar = Loaded<TMomsTilsvarStateCO>(FromJson<TMomsTilsvarState>(kTilsvar));
    // The value has senr 1 and one line that the loaded return lacks, so it shows which parts an
    // empty id lets through.
    auto tom = FromJson<TMomsTilsvarState>(
        R"({"id":"","senr":1,"momslinier":[{"id":"9:200","linienr":200,"momsbelob":5,"momsbelobRet":" "}]})");
    Load(tilsvar.get(), tom);
    EXPECT_TRUE(tilsvar->ObjectID().isEmpty());
    // The list is replaced, not extended: 100 and 699 are gone and only 200 is left, although the
    // plain members below keep their first values.
    EXPECT_EQ(Linienumre(*tilsvar), QList<int>({200}));
    EXPECT_EQ(tilsvar->senr(), 12345678);
    EXPECT_EQ(tilsvar->Ajourdato()->AsInteger(), 20250406);
    EXPECT_EQ(tilsvar->orgId(), QStringLiteral("7-org"));
}

TEST_F(MomsTilsvarStateCOTest, AReloadKeepsTheLiveLineObjects)
{
    TLoose<TMomsTilsvarStateCO> tilsvar = Loaded<TMomsTilsvarStateCO>(FromJson<TMomsTilsvarState>(kTilsvar));
    // The pointer is taken before the reload, so that the comparison below tells a reused object
    // from an equal new one.
    TKOVForretningsKlasse *linie = tilsvar->momslinierObjectList()->Objects(0);
    // The second value has the same line ids, 7:100 and 7:699, and differs only in the amount of
    // the first line. The object kept for 7:100 must therefore go from 1234.5 to 99.
    Load(tilsvar.get(), FromJson<TMomsTilsvarState>(Replaced(kTilsvar, R"("momsbelob":1234.5)", R"("momsbelob":99)")));
    ASSERT_EQ(tilsvar->momslinierObjectList()->Count(), 2);
    EXPECT_EQ(tilsvar->momslinierObjectList()->Objects(0), linie);
    EXPECT_EQ(static_cast<TMomsTilsvarLinieStateCO *>(linie)->momsbelob(), 99);
}

TEST_F(MomsTilsvarStateCOTest, AssignCopiesEveryPropertyAndTheLinesIntoItsOwnList)
{
    TLoose<TMomsTilsvarStateCO> kilde = Loaded<TMomsTilsvarStateCO>(FromJson<TMomsTilsvarState>(kTilsvar));
    TNew<TMomsTilsvarStateCO> kopi = MakeNew<TMomsTilsvarStateCO>();
    // Assign must not touch the id, so it is saved before the copy. Otherwise two objects would
    // stand for the same return.
    const QString id = kopi->ObjectID();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->ObjectID(), id);
    EXPECT_NE(kopi->momslinierObjectList(), kilde->momslinierObjectList());
    EXPECT_EQ(Linienumre(*kopi), QList<int>({100, 699}));
    // The whole source text is expected with only the id exchanged, so a property that Assign
    // forgets shows up here. The pattern includes the closing quote and so fits "7" but not a
    // line's "7:100". The orgId is copied as "7-org" in place of the new return's own id.
    EXPECT_EQ(Json(kopi->GetState()), Replaced(kTilsvar, R"({"id":"7")", R"({"id":")" + id.toStdString() + "\""));
    // The source is let go before the copy is read again, so lines that were merely borrowed from
    // its list would not last until the next check.
    kilde.reset();
    EXPECT_EQ(Linienumre(*kopi), QList<int>({100, 699})) << "the copy holds references of its own";
}

} // namespace MomsTilsvarStateCOTest
