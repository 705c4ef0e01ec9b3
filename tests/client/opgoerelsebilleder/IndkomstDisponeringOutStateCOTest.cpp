// The answer of the income disposition and its tabs: a new answer holds ten distinct empty blocks and an
// empty status, made by companions that go with it; the nested values are the server's, shared and never
// copied, whether loaded, sent or assigned; a tab never sends itself visible.

#include <memory>
#include <set>
#include <vector>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/opgoerelsebilleder/IndkomstDisponeringTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"

namespace IndkomstDisponeringOutStateCOTest {

using namespace statecotests;
using namespace opgoerelsebilleder;
using indkomstdisponeringtest::ImIdentitetskortet;
using opgoerelsebilledertest::IndkomstFane;
using opgoerelsebilledertest::IndkomstOut;
using TOut = TIndkomstDisponeringOutStateCO;

// The nine tabs in the order the picture shows them.
std::vector<IndkomstDisponeringArbejdsblokFaneState> Faner(const TOut *Svar)
{
    // The tests index into this order: 2 is faneVSMellemregning, 4 is faneKonjunkturUdligning and
    // 8 is faneSelvangivelse. Moving an entry changes which tab they look at. The entries are
    // shared pointers, so writing through one changes the answer's own tab.
    return {Svar->faneOverblik(), Svar->faneKapitalOgRente(), Svar->faneVSMellemregning(), Svar->faneVSOpsparing(),
        Svar->faneKonjunkturUdligning(), Svar->faneUnderskudOgTab(), Svar->faneSkatteGrundlag(),
        Svar->faneEjendomsVaerdiSkat(), Svar->faneSelvangivelse()};
}

TEST(IndkomstDisponeringOutStateCO, ANewAnswerHoldsTenDistinctEmptyBlocksAndAnEmptyStatus)
{
    TNew<TOut> svar = MakeNew<TOut>();
    const IndkomstDisponeringArbejdsblokFastState fast = svar->fastSammendrag();
    ASSERT_TRUE(fast);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(fast->id()));
    EXPECT_NE(fast->id(), svar->ObjectID());
    EXPECT_TRUE(fast->billedKode().isEmpty() && fast->undertype().isEmpty() && fast->billedNavn().isEmpty());
    EXPECT_TRUE(fast->linier().isEmpty() && fast->kontrolUdfald().isEmpty() && fast->notater().isEmpty());

    const std::vector<IndkomstDisponeringArbejdsblokFaneState> faner = Faner(svar.get());
    // The set starts with the summary block, so nine different tabs bring it to ten. Addresses are
    // used because all the tabs carry the same id.
    std::set<const void *> distinct{fast.get()};
    for (const auto &fane : faner) {
        ASSERT_TRUE(fane);
        distinct.insert(fane.get());
        EXPECT_EQ(fane->id(), faner[0]->id()) << "every tab is a value of the same companion";
        EXPECT_FALSE(fane->visible());
        EXPECT_TRUE(fane->billedNavn().isEmpty() && fane->linier().isEmpty() && fane->sekundaerKonti().isEmpty());
    }
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(faner[0]->id()));
    // The summary and the tabs are made by two different companions, so their ids differ from each
    // other as well as from the id of the answer.
    EXPECT_NE(faner[0]->id(), fast->id());

    // Lines put into one tab show in no other.
    faner[4]->setLinier({std::make_shared<TIndkomstDisponeringLinieState>()});
    for (std::size_t i = 0; i < faner.size(); ++i)
        EXPECT_EQ(faner[i]->linier().size(), i == 4 ? 1 : 0) << i;

    ASSERT_TRUE(svar->statusOplysninger());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(svar->statusOplysninger()->id()));
    EXPECT_FALSE(svar->erBilledeBeroertTidlBeregnet());
    EXPECT_TRUE(svar->fejl().isEmpty() && svar->meddelelser().isEmpty() && svar->spoergsmaal().isEmpty());
    // An answer never loaded starts with PRE_SAVEPOSTERING, whereas the canned answer loaded in
    // the next tests brings BUNDLEDCALLSTATUS_OK.
    EXPECT_EQ(svar->bundledCallStat(), BundledCallStatus::PRE_SAVEPOSTERING);
}

TEST(IndkomstDisponeringOutStateCO, TheCompanionsLiveAsLongAsTheAnswer)
{
    TNew<TOut> svar = MakeNew<TOut>();
    // The ids are stored as plain texts before the answer goes, so nothing in this table keeps a
    // value or a companion alive. One tab stands for all nine, since they share one companion.
    const struct
    {
        QString Id;
        const TKOVClass *Class;
    } companions[] = {
        {svar->fastSammendrag()->id(), TIndkomstDisponeringArbejdsblokFastStateCO::StaticClass()},
        {svar->faneOverblik()->id(), TIndkomstDisponeringArbejdsblokFaneStateCO::StaticClass()},
        {svar->statusOplysninger()->id(), TStatusoplysningerStateCO::StaticClass()},
    };
    for (const auto &c : companions)
        EXPECT_TRUE(ImIdentitetskortet(c.Id, c.Class)) << c.Class->ClassName().toStdString();
    // Each companion was found live just before, so a lookup that fails now means that it went
    // with the answer.
    svar.reset();
    for (const auto &c : companions)
        EXPECT_FALSE(ImIdentitetskortet(c.Id, c.Class)) << c.Class->ClassName().toStdString();
}

TEST(IndkomstDisponeringOutStateCO, ALoadAndASendShareTheNestedValues)
{
    const auto svaret = FromJson<TIndkomstDisponeringOutState>(IndkomstOut(3, 2, 2, 2));
    TLoose<TOut> svar = Loaded<TOut>(svaret);
    EXPECT_EQ(svar->ObjectID(), QStringLiteral("ud1"));
    EXPECT_TRUE(svar->erBilledeBeroertTidlBeregnet());
    EXPECT_EQ(svar->bundledCallStat(), BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    // From here on, pointers are compared: the object must hold the nested values of the received
    // answer, not equal copies.
    EXPECT_EQ(svar->fastSammendrag(), svaret->fastSammendrag());
    EXPECT_EQ(Faner(svar.get())[8], svaret->faneSelvangivelse());
    EXPECT_EQ(svar->statusOplysninger(), svaret->statusOplysninger());
    ASSERT_EQ(svar->fejl().size(), 1);
    EXPECT_EQ(svar->fejl()[0], svaret->fejl()[0]);
    EXPECT_EQ(svar->spoergsmaal()[0], svaret->spoergsmaal()[0]);
    // A column without a value keeps the server's null.
    EXPECT_EQ(svar->faneOverblik()->linier()[0]->vaerdi2(), TQ27CorbaObject::NullFloat);

    // Only the outermost value is new for each send. It carries the object's id and refers to the
    // same nested values, so a later change in a tab also reaches a value already sent.
    const auto sendt = svar->GetState();
    EXPECT_NE(sendt, svaret);
    EXPECT_EQ(sendt->id(), QStringLiteral("ud1"));
    // The loop pairs the two lists by index, so the array below has to name the tabs in the same
    // order as Faner.
    const std::vector<IndkomstDisponeringArbejdsblokFaneState> faner = Faner(svar.get());
    const IndkomstDisponeringArbejdsblokFaneState sendteFaner[]
        = {sendt->faneOverblik(), sendt->faneKapitalOgRente(), sendt->faneVSMellemregning(), sendt->faneVSOpsparing(),
            sendt->faneKonjunkturUdligning(), sendt->faneUnderskudOgTab(), sendt->faneSkatteGrundlag(),
            sendt->faneEjendomsVaerdiSkat(), sendt->faneSelvangivelse()};
    for (std::size_t i = 0; i < faner.size(); ++i)
        EXPECT_EQ(sendteFaner[i], faner[i]) << i;
    EXPECT_EQ(sendt->fastSammendrag(), svaret->fastSammendrag());
    // Equal JSON also covers the members that are not compared one by one above.
    EXPECT_EQ(Json(sendt), Json(svaret)) << "the answer goes back as it came";
}

TEST(IndkomstDisponeringOutStateCO, AssignSharesTheValuesOfAnotherAnswerOnly)
{
    TLoose<TOut> kilde = Loaded<TOut>(FromJson<TIndkomstDisponeringOutState>(IndkomstOut(1, 1, 1, 1)));
    TNew<TOut> svar = MakeNew<TOut>();
    const QString id = svar->ObjectID();
    // Holds the answer's own first tab, so that the two refused assignments can be shown to leave
    // that very value in place.
    const IndkomstDisponeringArbejdsblokFaneState egen = svar->faneOverblik();

    TNew<TIndkomstDisponeringInparamStateCO> andet = MakeNew<TIndkomstDisponeringInparamStateCO>();
    // A request is an object of another class; Assign ignores it just as it ignores null.
    svar->Assign(andet.get());
    svar->Assign(nullptr);
    EXPECT_EQ(svar->faneOverblik(), egen);

    svar->Assign(kilde.get());
    EXPECT_EQ(svar->ObjectID(), id);
    EXPECT_EQ(svar->fastSammendrag(), kilde->fastSammendrag());
    const std::vector<IndkomstDisponeringArbejdsblokFaneState> faner = Faner(svar.get());
    const std::vector<IndkomstDisponeringArbejdsblokFaneState> kildensFaner = Faner(kilde.get());
    // Comparing the vectors compares nine pairs of pointers, so an Assign that copied the tabs
    // would fail even with equal content.
    EXPECT_EQ(faner, kildensFaner);
    EXPECT_EQ(svar->statusOplysninger(), kilde->statusOplysninger());
    EXPECT_EQ(svar->fejl(), kilde->fejl());
    EXPECT_TRUE(svar->erBilledeBeroertTidlBeregnet());
    EXPECT_EQ(svar->bundledCallStat(), BundledCallStatus::BUNDLEDCALLSTATUS_OK);

    // Shared, not copied: a tab renamed in one answer is renamed in the other.
    kildensFaner[2]->setBilledNavn(QStringLiteral("Ny Ω"));
    EXPECT_EQ(svar->faneVSMellemregning()->billedNavn(), QStringLiteral("Ny Ω"));
}

TEST(IndkomstDisponeringOutStateCO, ATabReadsItsValueButNeverSendsItselfVisible)
{
    const auto fane = FromJson<TIndkomstDisponeringArbejdsblokFaneState>(IndkomstFane(1, 2, 1, 1));
    // Without a visible tab to begin with, the check for false after the send would prove nothing.
    ASSERT_TRUE(fane->visible());
    TLoose<TIndkomstDisponeringArbejdsblokFaneStateCO> obj = Loaded<TIndkomstDisponeringArbejdsblokFaneStateCO>(fane);
    EXPECT_EQ(obj->billedNavn(), QStringLiteral("Fane Ω1"));
    EXPECT_EQ(obj->linier(), fane->linier());
    EXPECT_EQ(obj->sekundaerKonti(), fane->sekundaerKonti());

    const auto sendt = obj->GetState();
    // The flag is lost only when the tab object builds a value of its own. An answer passes on the
    // tab values it received, so there the flag goes back unchanged, as the JSON comparison of a
    // loaded and resent answer shows.
    EXPECT_FALSE(sendt->visible());
    // The lines and the other lists still go along as the same shared values; visible is the only
    // member here that differs from what was loaded.
    EXPECT_EQ(sendt->linier()[1], fane->linier()[1]);
    EXPECT_EQ(sendt->simuleringSupplerendeOplysninger(), fane->simuleringSupplerendeOplysninger());
}

} // namespace IndkomstDisponeringOutStateCOTest
