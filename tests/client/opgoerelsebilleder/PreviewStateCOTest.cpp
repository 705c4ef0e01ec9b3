// The statement preview's request, answer and line: the request's property order against the value's,
// the tabs and lists that the answer and its copies share with the server's value, the line's empty
// amounts and texts; and Assign between the VAT-picture and preview classes.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "client/opgoerelsebilleder/OpgoerelsebillederTestValues.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVClass.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

namespace PreviewStateCOTest {

using namespace statecotests;
using namespace opgoerelsebilledertest;
using TInValue = opgoerelsebilleder::TPreviewInState;
using TOutValue = opgoerelsebilleder::TPreviewOutState;
using TLinieValue = opgoerelsebilleder::TPreviewLinieState;

// JSON values are loaded into request, answer, line and remark objects, and what GetState sends is
// compared with the text they came from. SetUp only registers the classes; no system object is
// installed here. The request test takes the property order from the class record through
// OwnProperties and the wire order from the sent JSON, as the two differ. The Assign test handles
// objects of several classes through their common base, so it reads their content with
// SentMembers, which needs no knowledge of the value's class.
class PreviewStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterOpgoerelsebillederClasses(); }
};

// The class's own properties in the order of its class record.
QStringList OwnProperties(const TKOVClass *Class)
{
    // Inherited names come first in PropertyNames, so skipping as many names as the base class has
    // leaves the class's own, still in order.
    return Class->PropertyNames().mid(TQ27CorbaObject::StaticClass()->PropertyNames().size());
}

// The members of the value the object sends, whatever its class.
std::string SentMembers(TQ27CorbaObject *Obj)
{
    // The members must be copied into the value before State() is read; otherwise the value would
    // not hold the object's present content.
    Obj->RunCopyState(true);
    const std::shared_ptr<TValueState> value = Obj->State();
    // The object lets go of its value here, while the local shared pointer keeps it alive for the
    // loop below. The next call therefore starts from a fresh copy of the members.
    Obj->SetState(nullptr);
    const TWireStruct &members = value->WireStruct();
    boost::json::object out;
    // The wire description gives each member's type, key and address within the value, so any
    // value class can be written out. Keys are added in wire order, which makes the resulting text
    // comparable between calls.
    for (std::size_t i = 0; i < members.MemberCount; ++i)
        Wire::Encode(*members.Members[i].Type, members.Members[i].Field(value.get()), out[members.Members[i].Key]);
    return Wire::CompactText(out);
}

TEST_F(PreviewStateCOTest, TheRequestListsLastYearBeforeTheVersionsAndSendsItLast)
{
    // In the class record visSidsteAar stands before the two versions, while on the wire it comes
    // after them. Anyone adding a property must keep the two orders apart.
    EXPECT_EQ(OwnProperties(TPreviewInStateCO::StaticClass()),
        QStringList({"sysNummer", "aktuelKredsnr", "aktuelBrugersKredsNr", "aktuelBrugertype", "billedUndertype",
            "visAlle", "udgave", "beregnIntern", "intern", "visSidsteAar", "liniestyringVersion", "beregningVersion"}));

    TNew<TPreviewInStateCO> in = MakeNew<TPreviewInStateCO>();
    // The three values differ from each other, so members sent under each other's keys would show.
    in->SetPropertyByName(QStringLiteral("visSidsteAar"), true);
    in->SetPropertyByName(QStringLiteral("liniestyringVersion"), 2);
    in->SetPropertyByName(QStringLiteral("beregningVersion"), -1);
    in->SetPropertyByName(QStringLiteral("udgave"), QStringLiteral("C"));
    const boost::json::object sent = boost::json::parse(Json(in->GetState())).as_object();
    // Thirteen members are the twelve properties above and the id. This is an ASSERT because the
    // steps back from the end below need at least three members.
    ASSERT_EQ(sent.size(), 13U);
    // A JSON object keeps its members in the order they were added, so the last three entries are
    // liniestyringVersion with 2, beregningVersion with -1 and visSidsteAar with true.
    const auto last = sent.end() - 1;
    EXPECT_EQ(last->key(), "visSidsteAar");
    EXPECT_EQ(last->value(), true);
    EXPECT_EQ((last - 1)->key(), "beregningVersion");
    EXPECT_EQ((last - 1)->value(), -1);
    EXPECT_EQ((last - 2)->value(), 2);
    EXPECT_EQ(sent.at("udgave"), "C");

    TLoose<TPreviewInStateCO> loaded = Loaded<TPreviewInStateCO>(FromJson<TInValue>(kPreviewIn));
    EXPECT_EQ(Json(loaded->GetState()), kPreviewIn);
}

TEST_F(PreviewStateCOTest, ANewAnswerHoldsNoTabsAndSendsThemEmpty)
{
    TNew<TPreviewOutStateCO> out = MakeNew<TPreviewOutStateCO>();
    // An unset tab is a null pointer and not an empty tab, so code that reads a new answer must
    // check for null.
    for (const auto &fane : {out->fane01(), out->fane02(), out->fane03(), out->fane04(), out->fane05()})
        EXPECT_EQ(fane, nullptr);
    for (const auto &fane : {out->fane06(), out->fane07(), out->fane08(), out->fane09(), out->fane10(), out->fane11(),
             out->fane12(), out->fane13()})
        EXPECT_EQ(fane, nullptr);
    EXPECT_EQ(out->statusOplysninger(), nullptr);
    EXPECT_TRUE(out->statistik().isEmpty());
    EXPECT_TRUE(out->kontrolUdfald().isEmpty());
    EXPECT_TRUE(out->fejl().isEmpty());
    EXPECT_EQ(out->bundledCallStat(), opgoerelsebilleder::BundledCallStatus::PRE_SAVEPOSTERING);

    const boost::json::object sent = boost::json::parse(Json(out->GetState())).as_object();
    // On the wire a null tab becomes a tab with empty id and name and no lines; it is neither null
    // nor left out.
    EXPECT_EQ(sent.at("fane01"), boost::json::parse(R"({"id":"","name":"","linier":[]})"));
    EXPECT_EQ(sent.at("fane13"), boost::json::parse(R"({"id":"","name":"","linier":[]})"));
}

TEST_F(PreviewStateCOTest, TheAnswerAndItsCopiesShareTheServersTabsAndLists)
{
    // The test holds on to the server's value so that its pointers can be compared with those of
    // the objects below.
    const auto value = FromJson<TOutValue>(PreviewOut());
    TLoose<TPreviewOutStateCO> out = Loaded<TPreviewOutStateCO>(value);
    EXPECT_EQ(out->bestillingsnummer(), 77);
    EXPECT_EQ(out->beregningVersion(), 3);
    EXPECT_TRUE(out->beregningIntern());
    EXPECT_EQ(out->statistikTitle(), QStringLiteral("Resultat ø"));
    // Comparing get() checks the address: the object must hold the very same tab as the value, not
    // an equal copy.
    EXPECT_EQ(out->fane01().get(), value->fane01().get());
    EXPECT_EQ(out->fane13().get(), value->fane13().get());
    EXPECT_EQ(out->statusOplysninger().get(), value->statusOplysninger().get());
    EXPECT_EQ(Json(out->GetState()), PreviewOut());

    TNew<TPreviewOutStateCO> copy = MakeNew<TPreviewOutStateCO>();
    // Assign hands over the pointers to tabs and list elements. The copy, the first answer and the
    // server's value therefore refer to the same objects afterwards.
    copy->Assign(out.get());
    EXPECT_EQ(copy->bestillingsnummer(), 77);
    EXPECT_EQ(copy->fane02().get(), value->fane02().get());
    EXPECT_EQ(copy->fane07().get(), value->fane07().get());
    EXPECT_EQ(copy->statistik()[0].get(), value->statistik()[0].get());
    EXPECT_EQ(copy->kontrolUdfald()[0].get(), value->kontrolUdfald()[0].get());
    EXPECT_EQ(copy->primaerSupplerendeOplysninger()[0].get(), value->primaerSupplerendeOplysninger()[0].get());
    EXPECT_EQ(copy->fejl()[0].get(), value->fejl()[0].get());
    EXPECT_EQ(copy->statusOplysninger().get(), value->statusOplysninger().get());

    // A line renamed in the shared tab shows through both objects and goes with the copy's value.
    copy->fane03()->linier()[0]->setLtext(QStringLiteral("Omsætning Ω"));
    // The text was set through copy only. Whoever edits a line in one answer edits it in all that
    // share the tab, so a separate version needs its own tab and lines.
    EXPECT_EQ(out->fane03()->linier()[0]->ltext(), QStringLiteral("Omsætning Ω"));
    EXPECT_EQ(copy->GetState()->fane03()->linier()[0]->ltext(), QStringLiteral("Omsætning Ω"));
}

TEST_F(PreviewStateCOTest, ALineKeepsItsEmptyAmountsAndItsWideTexts)
{
    TLoose<TPreviewLinieStateCO> linie = Loaded<TPreviewLinieStateCO>(FromJson<TLinieValue>(kPreviewLinie));
    // An empty amount is the special number NullFloat, which keeps it apart from a real amount of
    // 0.
    EXPECT_EQ(linie->value1(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(linie->value3(), -0.25);
    EXPECT_EQ(linie->noteNumber(), QStringLiteral("3 Ω"));
    EXPECT_EQ(linie->niveau(), u'E');
    EXPECT_EQ(linie->groupNumber(), 2);
    EXPECT_EQ(Json(linie->GetState()), kPreviewLinie);

    // The pane identifier is 8-bit text: what the code page lacks does not reach the server.
    linie->SetrudeId(QStringLiteral("RΩ"));
    // text1 is wide text and keeps the Ω that rudeId loses.
    linie->Settext1(QStringLiteral("kr Ω"));
    const boost::json::object sent = boost::json::parse(Json(linie->GetState())).as_object();
    EXPECT_EQ(sent.at("rudeId"), "R?");
    EXPECT_EQ(sent.at("text1"), "kr Ω");
    // The empty amount also travels as that number, not as a JSON null.
    EXPECT_EQ(sent.at("value1").as_double(), TQ27CorbaObject::NullFloat);
}

TEST_F(PreviewStateCOTest, AssignFromAnotherClassChangesNothing)
{
    TLoose<TPreviewLinieStateCO> linie = Loaded<TPreviewLinieStateCO>(FromJson<TLinieValue>(kPreviewLinie));
    TLoose<TPreviewInStateCO> in = Loaded<TPreviewInStateCO>(FromJson<TInValue>(kPreviewIn));
    TLoose<TPreviewOutStateCO> out = Loaded<TPreviewOutStateCO>(FromJson<TOutValue>(PreviewOut()));
    TLoose<TOpgoerelseMomsInStateCO> momsIn = Loaded<TOpgoerelseMomsInStateCO>(
        FromJson<opgoerelsebilleder::TOpgoerelseMomsInState>(MomsIn("[" + kMomsEnergiBeregn + "]")));
    TLoose<TOpgoerelseMomsOutStateCO> momsOut
        = Loaded<TOpgoerelseMomsOutStateCO>(FromJson<opgoerelsebilleder::TOpgoerelseMomsOutState>(MomsOut("[]")));
    TLoose<TPreviewBemerkningStateCO> bemerkning
        = Loaded<TPreviewBemerkningStateCO>(FromJson<opgoerelsebilleder::TPreviewBemerkningState>(kPreviewBemerkning));
    // The requests and the answers are each tried in both directions against their VAT-picture
    // counterparts. The line is given a request and the remark a line. The pointers are borrowed
    // from the objects above, which live until the test ends.
    const struct
    {
        TQ27CorbaObject *Target;
        TQ27CorbaObject *Source;
    } cases[] = {
        {linie.get(), in.get()},
        {bemerkning.get(), linie.get()},
        {in.get(), momsIn.get()},
        {out.get(), momsOut.get()},
        {momsIn.get(), in.get()},
        {momsOut.get(), out.get()},
    };
    for (const auto &c : cases) {
        // The trace names the target's class, since a failure in the loop would otherwise not show
        // which pair it came from.
        SCOPED_TRACE(c.Target->ClassType()->ClassName().toStdString());
        // Each target is loaded and so holds real content; a cleared or overwritten member would
        // change this text.
        const std::string before = SentMembers(c.Target);
        c.Target->Assign(c.Source);
        EXPECT_EQ(SentMembers(c.Target), before);
    }
}

} // namespace PreviewStateCOTest
