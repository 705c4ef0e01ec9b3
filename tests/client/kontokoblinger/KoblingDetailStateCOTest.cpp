// The detail line of an account link: the coupled account split and joined, what a new line holds, the
// codes and bases as their setters store them, the empty floating-point value sent as 0, the level
// markers an edit session's save sets, and the copy between lines.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"

namespace KoblingDetailStateCOTest {

using namespace statecotests;
using kontokoblinger::TKoblingDetailState;

const std::string kLinie
    = R"({"id":"D1","koblingNiv":"K","kontoGrundkonto":4710,"kontoSpecifikation":20,"loebeNr":1,)"
      R"("kontoTekst":"Kvantum foder","oprindelsesKode":"L","aktivKode":"A","aktivKodeNiv":"L","typeKode":"BE",)"
      R"("typeKodeNiv":"L","beregnBelobA":"B","beregnBelobANiv":"K","beregnBelobB":2.5,"beregnBelobBNiv":"L",)"
      R"("beregnBelobC":100,"beregnBelobCNiv":"L","beregnKvantum1A":"1","beregnKvantum1ANiv":"L",)"
      R"("beregnKvantum1B":1,"beregnKvantum1BNiv":"E","beregnKvantum1C":1,"beregnKvantum1CNiv":"L",)"
      R"("beregnKvantum2A":" ","beregnKvantum2ANiv":" ","beregnKvantum2B":0,"beregnKvantum2BNiv":"K",)"
      R"("beregnKvantum2C":0,"beregnKvantum2CNiv":" ","ajourfoertDato":20250106,"ajourfoertInitialer":"AB"})";

TEST(KoblingDetailStateCO, SendsBackWhatItReadWithTheAccountFromItsNumber)
{
    auto linie = Loaded<TKoblingDetailStateCO>(FromJson<TKoblingDetailState>(kLinie));
    // The number joins the two account fields: 4710 * 100 + 20 = 471020.
    EXPECT_EQ(linie->kontonummer()->AsInteger(), 471020);
    EXPECT_EQ(Json(linie->GetState()), kLinie);
    ExpectEmptyIdChangesOnlyTheId<TKoblingDetailStateCO, TKoblingDetailState>(kLinie);

    // Only the joined number is changed. GetState splits it again, 471100 into 4711 and 0, so the
    // loaded values 4710 and 20 must not survive in what is sent.
    linie->kontonummer()->SetAsInteger(471100);
    const auto sendt = linie->GetState();
    EXPECT_EQ(sendt->kontoGrundkonto(), 4711);
    EXPECT_EQ(sendt->kontoSpecifikation(), 0);
}

TEST(KoblingDetailStateCO, ANewLineIsActiveWithBlankMarkers)
{
    auto linie = MakeNew<TKoblingDetailStateCO>();
    const auto sendt = linie->GetState();
    EXPECT_EQ(sendt->aktivKode(), u'A');
    // The active code's marker is the exception to the blanks below. It starts as '*', the same
    // marker an edit session's save gives a changed value.
    EXPECT_EQ(sendt->aktivKodeNiv(), u'*');
    // A blank here is a real space. A null QChar would not compare equal to it.
    for (const QChar blank : {sendt->beregnBelobANiv(), sendt->beregnBelobBNiv(), sendt->beregnBelobCNiv(),
             sendt->beregnKvantum1ANiv(), sendt->beregnKvantum1BNiv(), sendt->beregnKvantum1CNiv(),
             sendt->beregnKvantum2ANiv(), sendt->beregnKvantum2BNiv(), sendt->beregnKvantum2CNiv(), sendt->koblingNiv(),
             sendt->oprindelsesKode(), sendt->typeKodeNiv()})
        EXPECT_EQ(blank, u' ');
    // Unset differs from set to empty: a basis that was never set is sent as an empty string,
    // while its setter turns an empty string into one blank.
    EXPECT_TRUE(sendt->beregnBelobA().isEmpty()) << "the bases are not set";
    EXPECT_TRUE(sendt->typeKode().isEmpty());
    EXPECT_EQ(sendt->beregnBelobB(), 0.0);
}

TEST(KoblingDetailStateCO, SettersStoreCodesAndBasesAsTheServerReadsThem)
{
    auto linie = MakeNew<TKoblingDetailStateCO>();
    const struct
    {
        const char16_t *Sat;
        // An empty text becomes a single blank in a basis but stays empty in the type code. In the
        // other rows the two store the same.
        const char16_t *Grundlag; // what a basis stores
        const char16_t *TypeKode;
    } tekster[] = {
        {u"", u" ", u""},
        {u"b", u"B", u"B"},
        {u"1", u"1", u"1"},
        {u"be", u"BE", u"BE"},
        // Only a-z: the Danish letters stay.
        {u"æb", u"æB", u"æB"},
    };
    for (const auto &t : tekster) {
        const QString sat = QString::fromUtf16(t.Sat);
        SCOPED_TRACE(sat.toStdString());
        linie->SetberegnBelobA(sat);
        linie->SetberegnKvantum1A(sat);
        linie->SetberegnKvantum2A(sat);
        linie->SettypeKode(sat);
        EXPECT_EQ(linie->beregnBelobA(), QString::fromUtf16(t.Grundlag));
        EXPECT_EQ(linie->beregnKvantum1A(), QString::fromUtf16(t.Grundlag));
        EXPECT_EQ(linie->beregnKvantum2A(), QString::fromUtf16(t.Grundlag));
        EXPECT_EQ(linie->typeKode(), QString::fromUtf16(t.TypeKode));
    }
    // The two codes with the Danish letters.
    linie->SetaktivKode(u'ø');
    linie->SetoprindelsesKode(u'k');
    // Unlike the text setters above, which leave 'æ' alone, the single-character active code does
    // turn 'ø' into 'Ø'.
    EXPECT_EQ(linie->aktivKode(), u'Ø');
    EXPECT_EQ(linie->oprindelsesKode(), u'K');
    // '*' has no upper case and must pass through unchanged.
    linie->SetoprindelsesKode(u'*');
    EXPECT_EQ(linie->oprindelsesKode(), u'*');
}

TEST(KoblingDetailStateCO, TheEmptyFloatingPointValueIsSentAsZeroAndKeptAsZero)
{
    auto value = FromJson<TKoblingDetailState>(kLinie);
    value->setBeregnBelobB(TQ27CorbaObject::NullFloat);
    value->setBeregnKvantum2C(TQ27CorbaObject::NullFloat);
    auto linie = Loaded<TKoblingDetailStateCO>(value);
    // Checked before GetState, because loading leaves the empty value alone and the conversion to
    // 0 happens only when the state is taken.
    EXPECT_EQ(linie->beregnBelobB(), TQ27CorbaObject::NullFloat) << "read as it came";
    const auto sendt = linie->GetState();
    EXPECT_EQ(sendt->beregnBelobB(), 0.0);
    EXPECT_EQ(sendt->beregnKvantum2C(), 0.0);
    EXPECT_EQ(sendt->beregnBelobC(), 100.0);
    // GetState changes the object as well as the state it returns, so the empty value read above
    // is gone from the line afterwards.
    EXPECT_EQ(linie->beregnBelobB(), 0.0);
    EXPECT_EQ(linie->beregnKvantum2C(), 0.0);

    linie->SetberegnKvantum1B(2.5);
    EXPECT_EQ(linie->GetState()->beregnKvantum1B(), 2.5);
}

TEST(KoblingDetailStateCO, AnEditSessionsSaveMarksTheChangedValuesAtTheLevelBeingSaved)
{
    auto linie = MakeNew<TKoblingDetailStateCO>();
    // Loading comes before the session starts, so only the two setters below fall inside it.
    Load(linie.get(), FromJson<TKoblingDetailState>(kLinie));
    TKOVEditSession session;
    session.Start();
    linie->SetberegnKvantum1B(3.0);
    // The setter stores "be" as "BE", which is what the line already held. It counts as unchanged
    // although the text passed in differs.
    linie->SettypeKode(QStringLiteral("be"));
    session.Stop();
    session.Commit();
    const auto sendt = linie->GetState();
    // The markers are read after Commit. Kvantum1B went from 1 to 3 and its marker from 'E' to
    // '*', while the fields not touched keep the markers they were loaded with.
    EXPECT_EQ(sendt->beregnKvantum1BNiv(), u'*');
    EXPECT_EQ(sendt->beregnKvantum2BNiv(), u'K');
    EXPECT_EQ(sendt->beregnBelobBNiv(), u'L');
    // Written again unchanged: the change filter leaves no entry, so no marker.
    EXPECT_EQ(sendt->typeKodeNiv(), u'L');
}

TEST(KoblingDetailStateCO, AssignCopiesEverythingButTheAccountNumber)
{
    auto kilde = Loaded<TKoblingDetailStateCO>(FromJson<TKoblingDetailState>(kLinie));
    auto kopi = MakeNew<TKoblingDetailStateCO>();
    kopi->Assign(kilde.get());
    // The copy holds 4710 as its basic account while its joined number is still empty. The two
    // agree only once the number is set on the copy.
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), TQ27KontoNr::NullValue) << "a new object's own: none";
    EXPECT_EQ(kopi->kontoGrundkonto(), 4710);
    EXPECT_EQ(kopi->beregnBelobC(), 100.0);
    EXPECT_EQ(kopi->beregnKvantum1BNiv(), u'E');
    EXPECT_EQ(kopi->ajourfoertDato()->AsInteger(), 20250106);
    EXPECT_EQ(kopi->typeKode(), QStringLiteral("BE"));
}

} // namespace KoblingDetailStateCOTest
