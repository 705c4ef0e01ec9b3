// VAT rates: the default marker's first character upper-cased the Danish way, and the rate as it
// travels.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVDate.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"

namespace MomsSatsStateCOTest {

using namespace statecotests;
using kontoplanovrige::TMomsSatsState;

// Compared as a whole text, so the members must stand in the order in which they are written. A
// datoTil of 0 is an empty date.
const std::string kMomsSats = R"({"id":"M1","forvalg":"S","momsKode":1,"momsSats":25.5,"datoFra":20240101,)"
                              R"("datoTil":0,"ajourfoertDato":20231215,"ajourfoertInitialer":"AB"})";

TEST(MomsSatsStateCO, TheDefaultMarkerIsStoredUpperCased)
{
    // Only the first character changes, as æx to Æx shows. The é stays small, so this is not a
    // general upper-casing, and empty text is accepted.
    const struct
    {
        const char16_t *Given;
        const char16_t *Stored;
    } cases[] = {{u"s", u"S"}, {u"ø", u"Ø"}, {u"å", u"Å"}, {u"æx", u"Æx"}, {u"1", u"1"}, {u"é", u"é"}, {u"", u""}};
    auto moms = MakeNew<TMomsSatsStateCO>();
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Given).toStdString());
        moms->Setforvalg(QString::fromUtf16(c.Given));
        EXPECT_EQ(moms->forvalg(), QString::fromUtf16(c.Stored));
    }
    // Setting by name has to go through the same setter, or the small k would be stored.
    moms->SetPropertyByName(QStringLiteral("forvalg"), QStringLiteral("k"));
    EXPECT_EQ(moms->forvalg(), QStringLiteral("K")) << "by name too";
}

TEST(MomsSatsStateCO, SendsBackWhatItReadAndAssignCopiesIt)
{
    auto moms = Loaded<TMomsSatsStateCO>(FromJson<TMomsSatsState>(kMomsSats));
    EXPECT_DOUBLE_EQ(moms->momsSats(), 25.5);
    EXPECT_TRUE(moms->datoTil()->IsEmpty());
    EXPECT_EQ(Json(moms->GetState()), kMomsSats);
    ExpectEmptyIdChangesOnlyTheId<TMomsSatsStateCO, TMomsSatsState>(kMomsSats);

    auto kopi = MakeNew<TMomsSatsStateCO>();
    kopi->Assign(moms.get());
    // Each object has its own date; sharing one would let a change in the copy reach the source.
    EXPECT_NE(kopi->datoFra(), moms->datoFra());
    auto sent = kopi->GetState();
    // The copy keeps its own new id, so the source's id is put in before the texts are compared.
    sent->setId(QStringLiteral("M1"));
    EXPECT_EQ(Json(sent), kMomsSats);

    auto sted = MakeNew<TStederStateCO>();
    kopi->Assign(sted.get());
    EXPECT_EQ(kopi->momsKode(), 1) << "a source of another class changes nothing";
}

} // namespace MomsSatsStateCOTest
