// The field-skip setting: its members to and from the server, the character access to its setting
// columns and what Assign copies.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_i.h"
#include "kovtools/KOVEditSession.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"

namespace FeltOverspringStateCOTest {

using namespace statecotests;
using opsaetning::TFeltOverspringState;

// One sample setting is loaded, read, changed and copied, with each test making its own objects.
// The texts vaerdier and maerker run in parallel: the character at an index in one belongs to the
// same column as that index in the other. They need not be equally long; here they have four and
// three characters, so index 3 has the value 'N' but no mark. Single characters are read with
// GetVaerdi and GetMaerke and replaced with SetVaerdi and SetMaerke, and an edit session shows
// which property a replacement changed.
const std::string kOverspring = R"({"id":"4:-1:1:5","feltNavn":"tekstPostering","feltNavnVis":"Posteringstekst",)"
                                R"("feltNummer":5,"vaerdier":"J -N","maerker":"* ✓"})";

TEST(FeltOverspringStateCO, ReadsEveryMemberAsSentAndWritesItBackUnchanged)
{
    auto overspring = Loaded<TFeltOverspringStateCO>(FromJson<TFeltOverspringState>(kOverspring));
    EXPECT_EQ(overspring->ObjectID(), QStringLiteral("4:-1:1:5"));
    EXPECT_EQ(overspring->feltNavn(), QStringLiteral("tekstPostering"));
    EXPECT_EQ(overspring->feltNavnVis(), QStringLiteral("Posteringstekst"));
    EXPECT_EQ(overspring->feltNummer(), 5);
    EXPECT_EQ(overspring->vaerdier(), QStringLiteral("J -N"));
    EXPECT_EQ(overspring->maerker(), QStringLiteral("* ✓")) << "marks other than '*' are kept";
    // The expected text is decoded and written again too, so the comparison rests on the members
    // and not on how the sample is spelled.
    EXPECT_EQ(Json(overspring->GetState()), Json(FromJson<TFeltOverspringState>(kOverspring)));
}

TEST(FeltOverspringStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TFeltOverspringStateCO, TFeltOverspringState>(kOverspring);
}

TEST(FeltOverspringStateCO, ACharacterOutsideTheTextIsNul)
{
    auto overspring = Loaded<TFeltOverspringStateCO>(FromJson<TFeltOverspringState>(kOverspring));
    // A new setting has empty texts, so even index 0 lies outside them.
    auto tom = MakeNew<TFeltOverspringStateCO>();
    // A space inside the text is a real character and comes back as a space, as at index 1; u'\0'
    // is kept for an index below zero or past the end of that particular text.
    const struct
    {
        TFeltOverspringStateCO *Obj;
        int Index;
        QChar Vaerdi;
        QChar Maerke;
    } cases[] = {
        {overspring.get(), 0, u'J', u'*'},
        {overspring.get(), 1, u' ', u' '},
        {overspring.get(), 2, u'-', u'✓'},
        {overspring.get(), 3, u'N', u'\0'}, // the marks are shorter here
        {overspring.get(), 4, u'\0', u'\0'},
        {overspring.get(), -1, u'\0', u'\0'},
        {tom.get(), 0, u'\0', u'\0'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(c.Obj->GetVaerdi(c.Index), c.Vaerdi);
        EXPECT_EQ(c.Obj->GetMaerke(c.Index), c.Maerke);
    }
}

TEST(FeltOverspringStateCO, SettingOneColumnGoesThroughTheSetterAndOnlyInsideTheText)
{
    auto overspring = MakeNew<TFeltOverspringStateCO>();
    // The starting texts are set before the session starts, so they do not count as changes in it.
    overspring->Setvaerdier(QStringLiteral("NNN"));
    overspring->Setmaerker(QStringLiteral("   "));
    TKOVEditSession session;
    session.Start();
    // For texts of three characters the valid indexes are 0 to 2, so -1 and 3 are the nearest ones
    // outside at either end. The texts must neither grow nor be reported as changed.
    for (const int index : {-1, 3}) {
        overspring->SetVaerdi(index, u'J');
        overspring->SetMaerke(index, u'*');
    }
    EXPECT_FALSE(session.HasChanges()) << "nothing changed, nothing told";
    EXPECT_EQ(overspring->vaerdier(), QStringLiteral("NNN"));

    overspring->SetVaerdi(0, u'J');
    EXPECT_EQ(overspring->vaerdier(), QStringLiteral("JNN"));
    // The session records the whole text property, not the single column, and the parallel text
    // stays unreported until SetMaerke changes it.
    EXPECT_TRUE(session.IsPropertyChanged(overspring.get(), QStringLiteral("vaerdier")));
    EXPECT_FALSE(session.IsPropertyChanged(overspring.get(), QStringLiteral("maerker")));
    overspring->SetMaerke(2, u'*');
    EXPECT_EQ(overspring->maerker(), QStringLiteral("  *"));
    EXPECT_TRUE(session.IsPropertyChanged(overspring.get(), QStringLiteral("maerker")));
    session.Stop();
    session.Rollback();
}

TEST(FeltOverspringStateCO, AssignCopiesTheFivePropertiesOfAnotherSettingOnly)
{
    auto kilde = Loaded<TFeltOverspringStateCO>(FromJson<TFeltOverspringState>(kOverspring));
    auto kopi = MakeNew<TFeltOverspringStateCO>();
    const QString id = kopi->ObjectID();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->ObjectID(), id) << "the id is not copied";
    const auto value = kopi->GetState();
    // The copy kept its own id, so the source's id is put into the value before the full texts are
    // compared.
    value->setId(kilde->ObjectID());
    EXPECT_EQ(Json(value), Json(FromJson<TFeltOverspringState>(kOverspring)));

    auto andet = MakeNew<TForvalgStateCO>();
    // The copy already holds the sample's members, so any clearing by a source of the wrong class
    // would show.
    kopi->Assign(andet.get());
    EXPECT_EQ(kopi->vaerdier(), QStringLiteral("J -N")) << "another class changes nothing";
    EXPECT_EQ(kopi->feltNummer(), 5);
}

} // namespace FeltOverspringStateCOTest
