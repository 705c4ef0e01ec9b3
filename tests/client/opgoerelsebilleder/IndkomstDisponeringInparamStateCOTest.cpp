// The request of the income disposition: a new request holds nine distinct display-mode values made by
// its display-mode object, which goes with it; the display modes are shared by reference with the value
// sent, the value loaded and the request Assign copies to; the keys begin small where the properties do not.

#include <memory>
#include <set>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/opgoerelsebilleder/IndkomstDisponeringTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"

namespace IndkomstDisponeringInparamStateCOTest {

using namespace statecotests;
using namespace opgoerelsebilleder;
using indkomstdisponeringtest::ImIdentitetskortet;
using TInparam = TIndkomstDisponeringInparamStateCO;

// The nine display modes in the order of the tabs.
std::vector<IndkomstDisponeringVisModeState> VisModes(const TInparam *Param)
{
    // Callers rely on the positions: modes[0] is VisOverblik, and two requests are compared place
    // by place. The entries are shared pointers, so comparing two such vectors compares identity,
    // not content.
    return {Param->VisOverblik(), Param->VisKapitalOgRente(), Param->VisVSMellemregning(), Param->VisVSOpsparing(),
        Param->VisKonjunkturUdligning(), Param->VisUnderskudOgTab(), Param->VisSkatteGrundlag(),
        Param->VisEjendomsVaerdiSkat(), Param->VisSelvangivelse()};
}

TEST(IndkomstDisponeringInparamStateCO, ANewRequestHoldsNineDistinctDisplayModesOfItsMaker)
{
    TNew<TInparam> param = MakeNew<TInparam>();
    // The vector shares ownership of the nine values. That is why modes[0] can still be read after
    // the request has been destroyed at the end of the test.
    const std::vector<IndkomstDisponeringVisModeState> modes = VisModes(param.get());
    std::set<const void *> distinct;
    for (const auto &mode : modes) {
        ASSERT_TRUE(mode);
        // Addresses are collected because ids cannot tell the modes apart: all nine carry the id
        // of the one object that made them. One value used for two tabs would leave fewer than
        // nine entries in the set.
        distinct.insert(mode.get());
        EXPECT_EQ(mode->id(), modes[0]->id());
        EXPECT_FALSE(mode->visAlle() || mode->primaerSupplerendeStedOgPgrenKunNul()
            || mode->simuleringSupplerendeStedOgPgrenKunNul() || mode->sekundaerSupplerendeStedOgPgrenKunNul());
    }
    EXPECT_EQ(distinct.size(), 9u);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(modes[0]->id()));
    EXPECT_NE(modes[0]->id(), param->ObjectID());
    EXPECT_EQ(param->SysNummer(), 0);
    EXPECT_EQ(param->OpfriskAnfordring(), 0);
    EXPECT_FALSE(param->EjerVisning() || param->initielVisning() || param->funktionberegn());

    // Setting a flag on the first mode and finding the other eight unchanged shows that the values
    // do not share their content either.
    modes[0]->setVisAlle(true);
    for (std::size_t i = 1; i < modes.size(); ++i)
        EXPECT_FALSE(modes[i]->visAlle()) << i;

    const TKOVClass *maker = TIndkomstDisponeringVisModeStateCO::StaticClass();
    // The id on the values is also the id of the maker, so looking it up in the identity map tells
    // whether the maker is alive.
    EXPECT_TRUE(ImIdentitetskortet(modes[0]->id(), maker));
    // The lookup has to be repeated after the reset. The values outlive the request through the
    // vector, but the object behind their id does not.
    param.reset();
    EXPECT_FALSE(ImIdentitetskortet(modes[0]->id(), maker)) << "the maker goes with the request";
}

TEST(IndkomstDisponeringInparamStateCO, TheValueSentSharesTheDisplayModesUnderTheServersKeys)
{
    TNew<TInparam> param = MakeNew<TInparam>();
    param->SetSysNummer(5001);
    param->SetAktuelKredsnr(4);
    param->SetAktuelKontoplan(1);
    param->SetVersionNr(3);
    param->SetOpfriskAnfordring(64);
    param->SetEjerVisning(true);
    param->SetinitielVisning(true);
    param->Setfunktionberegn(false);
    const auto sendt = param->GetState();

    // Written after the send, through the request: the value sent sees it.
    param->VisKonjunkturUdligning()->setVisAlle(true);
    // Pointer equality: the value sent refers to the very mode the request holds, so a send is no
    // snapshot of the display modes.
    EXPECT_EQ(sendt->visKonjunkturUdligning(), param->VisKonjunkturUdligning());
    EXPECT_TRUE(sendt->visKonjunkturUdligning()->visAlle());

    // The text is parsed so that the order of the keys does not matter. A missing key makes at()
    // throw, so a key written with the wrong first letter fails the test.
    const boost::json::object json = boost::json::parse(Json(sendt)).as_object();
    EXPECT_EQ(json.at("id"), param->ObjectID().toStdString().c_str());
    EXPECT_EQ(json.at("sysNummer"), 5001);
    EXPECT_EQ(json.at("aktuelKredsnr"), 4);
    EXPECT_EQ(json.at("aktuelKontoplan"), 1);
    EXPECT_EQ(json.at("versionNr"), 3);
    EXPECT_EQ(json.at("opfriskAnfordring"), 64);
    EXPECT_EQ(json.at("ejerVisning"), true);
    EXPECT_EQ(json.at("initielVisning"), true);
    EXPECT_EQ(json.at("funktionberegn"), false);
    EXPECT_EQ(json.at("visKonjunkturUdligning").at("visAlle"), true);
    // Only the mode written above may be true; the last tab's mode shows that the flag did not
    // spread.
    EXPECT_EQ(json.at("visSelvangivelse").at("visAlle"), false);
}

TEST(IndkomstDisponeringInparamStateCO, ALoadTakesTheReceivedDisplayModes)
{
    const auto value = FromJson<TIndkomstDisponeringInParamState>(opgoerelsebilledertest::kIndkomstInParam);
    TLoose<TInparam> param = Loaded<TInparam>(value);
    EXPECT_EQ(param->ObjectID(), QStringLiteral("[NEW]ip1"));
    EXPECT_EQ(param->SysNummer(), 5001);
    EXPECT_EQ(param->VersionNr(), 3);
    EXPECT_EQ(param->OpfriskAnfordring(), -2);
    EXPECT_TRUE(param->EjerVisning() && param->funktionberegn());
    EXPECT_FALSE(param->initielVisning());
    // The received pointers replace the modes the object would otherwise hold; nothing is copied
    // out of them.
    EXPECT_EQ(param->VisOverblik(), value->visOverblik());
    EXPECT_EQ(param->VisEjendomsVaerdiSkat(), value->visEjendomsVaerdiSkat());
    // This mode came without an id and stays without one, since the load gives it no new id.
    EXPECT_EQ(param->VisSelvangivelse()->id(), QString());
    // Sending the loaded request gives back the JSON of the value received, which also covers the
    // members not read one by one above.
    EXPECT_EQ(Json(param->GetState()), Json(value));
}

TEST(IndkomstDisponeringInparamStateCO, AssignSharesTheDisplayModesOfAnotherRequestOnly)
{
    TNew<TInparam> kilde = MakeNew<TInparam>();
    kilde->SetSysNummer(5002);
    kilde->SetEjerVisning(true);
    TNew<TInparam> param = MakeNew<TInparam>();
    const QString id = param->ObjectID();
    // Kept so that the refused assignments below can be shown to leave the very same value in
    // place, not merely an equal one.
    const IndkomstDisponeringVisModeState egen = param->VisOverblik();

    TNew<TIndkomstDisponeringVisModeStateCO> andet = MakeNew<TIndkomstDisponeringVisModeStateCO>();
    // A wrong class and a null pointer are ignored without an exception.
    param->Assign(andet.get());
    param->Assign(nullptr);
    EXPECT_EQ(param->VisOverblik(), egen);

    param->Assign(kilde.get());
    EXPECT_EQ(param->ObjectID(), id);
    EXPECT_EQ(param->SysNummer(), 5002);
    EXPECT_TRUE(param->EjerVisning());
    // All nine pointers are now those of the source. The id checked above stays the request's own.
    EXPECT_EQ(VisModes(param.get()), VisModes(kilde.get()));
    // After Assign the two requests have the display modes in common, so a flag written through
    // one is read through the other. Code that wants to change only one of them must not write
    // into the shared value.
    kilde->VisVSOpsparing()->setPrimaerSupplerendeStedOgPgrenKunNul(true);
    EXPECT_TRUE(param->VisVSOpsparing()->primaerSupplerendeStedOgPgrenKunNul());
}

} // namespace IndkomstDisponeringInparamStateCOTest
