// The account link: the account number split and joined, what a new link holds, the active code
// upper-cased, the level markers an edit session's save sets, and the copy between links.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"

namespace KontokoblingStateCOTest {

using namespace statecotests;
using kontokoblinger::TKontokoblingState;

// Expected output as well as input: the tests compare the text of a sent link with this string
// character by character, so the member order and spacing must stay as the JSON writer produces
// them. The three value markers are E, L and L, none of them '*', so a marker set by a save stands
// out.
const std::string kKobling
    = R"({"id":"K1","koblingNiv":"K","kontoGrundkonto":1234,"kontoSpecifikation":5,"loebeNr":2,)"
      R"("gyldigFra":20250101,"gyldigTil":20251231,"gyldigTilNiv":"E","koblingNavn":"Foder til kvantum",)"
      R"("koblingNavnNiv":"L","kontoTekst":"Indkøbt foder","oprindelsesKode":"K","aktivKode":"A",)"
      R"("aktivKodeNiv":"L","ajourfoertDato":20250106,"ajourfoertInitialer":"ÆB"})";

TEST(KontokoblingStateCO, SendsBackWhatItReadWithTheAccountFromItsNumber)
{
    auto kobling = Loaded<TKontokoblingStateCO>(FromJson<TKontokoblingState>(kKobling));
    // The number is the main account times 100 plus the specification: 1234 * 100 + 5 = 123405.
    EXPECT_EQ(kobling->kontonummer()->AsInteger(), 123405);
    EXPECT_EQ(kobling->gyldigTil()->AsInteger(), 20251231);
    EXPECT_EQ(Json(kobling->GetState()), kKobling);
    ExpectEmptyIdChangesOnlyTheId<TKontokoblingStateCO, TKontokoblingState>(kKobling);

    // The parts sent are those of the number, not those last read.
    kobling->kontonummer()->SetAsInteger(471100);
    // GetState splits the number again, 471100 into 4711 and 0, and also leaves the parts in the
    // link itself. That is why the link's own kontoGrundkonto is read only after this call.
    const auto sendt = kobling->GetState();
    EXPECT_EQ(sendt->kontoGrundkonto(), 4711);
    EXPECT_EQ(sendt->kontoSpecifikation(), 0);
    EXPECT_EQ(kobling->kontoGrundkonto(), 4711);

    // No member has an empty-value conversion: 0 and the empty integer travel as they are.
    auto value = FromJson<TKontokoblingState>(kKobling);
    value->setLoebeNr(TQ27CorbaObject::NullInt);
    value->setGyldigTil(0);
    auto tom = Loaded<TKontokoblingStateCO>(value);
    EXPECT_EQ(tom->loebeNr(), TQ27CorbaObject::NullInt);
    // The expected text comes from the same value that was loaded, so the empty integer need not
    // be spelled out in JSON.
    EXPECT_EQ(Json(tom->GetState()), Json(value));
}

TEST(KontokoblingStateCO, ANewLinkIsActiveAndMarkedAtTheLevelBeingEdited)
{
    auto kobling = MakeNew<TKontokoblingStateCO>();
    EXPECT_TRUE(kobling->ObjectID().startsWith(QLatin1String("[NEW]")));
    const auto sendt = kobling->GetState();
    EXPECT_EQ(sendt->aktivKode(), u'A');
    // Only the active code has a value from the start, so only its marker is '*'.
    EXPECT_EQ(sendt->aktivKodeNiv(), u'*');
    EXPECT_EQ(sendt->koblingNavnNiv(), u' ');
    EXPECT_EQ(sendt->koblingNiv(), u' ');
    EXPECT_EQ(sendt->oprindelsesKode(), u' ');
    // The character 0, unlike the blank in the two markers above: isNull is false for a space, so
    // the two kinds of empty must not be swapped.
    EXPECT_TRUE(sendt->gyldigTilNiv().isNull());
    EXPECT_EQ(sendt->kontoGrundkonto(), 0);
    EXPECT_EQ(sendt->gyldigFra(), 0);
}

TEST(KontokoblingStateCO, TheActiveCodeIsStoredUpperCased)
{
    const struct
    {
        // One UTF-16 unit holds each of these letters, which a plain char would not do for the
        // Danish ones.
        char16_t Sat;
        // The é that stays é shows that the conversion is narrower than Unicode upper-casing,
        // which would give É. QChar::toUpper in the setter would break that case.
        char16_t Gemt;
    } cases[] = {{u'a', u'A'}, {u'ø', u'Ø'}, {u'æ', u'Æ'}, {u'å', u'Å'}, {u'1', u'1'}, {u'é', u'é'}, {u' ', u' '}};
    auto kobling = MakeNew<TKontokoblingStateCO>();
    for (const auto &c : cases) {
        kobling->SetaktivKode(QChar(c.Sat));
        EXPECT_EQ(kobling->aktivKode(), QChar(c.Gemt)) << QString(QChar(c.Sat)).toStdString();
    }
    // Only the active code: the other codes are stored as given.
    kobling->SetoprindelsesKode(u'k');
    EXPECT_EQ(kobling->oprindelsesKode(), u'k');
}

TEST(KontokoblingStateCO, AnEditSessionsSaveMarksTheChangedValuesAtTheLevelBeingSaved)
{
    auto kobling = MakeNew<TKontokoblingStateCO>();
    Load(kobling.get(), FromJson<TKontokoblingState>(kKobling));

    // Outside an edit session nothing is marked.
    kobling->SetkoblingNavn(QStringLiteral("Uden session"));
    // Saving by hand with no session open must leave the loaded L.
    kobling->SaveObject();
    EXPECT_EQ(kobling->koblingNavnNiv(), u'L');

    TKOVEditSession session;
    session.Start();
    kobling->SetkoblingNavn(QStringLiteral("Mineralfoder til kvantum"));
    // The change has to fall between Start and Stop. SaveObject is not called here, so the marker
    // must be in place once Commit returns.
    session.Stop();
    session.Commit();
    auto sendt = kobling->GetState();
    EXPECT_EQ(sendt->koblingNavnNiv(), u'*');
    EXPECT_EQ(sendt->gyldigTilNiv(), u'E') << "the end of validity was not changed";
    EXPECT_EQ(sendt->aktivKodeNiv(), u'L');

    // A change through the embedded date counts as a change of its property.
    session.Start();
    // The link's own setter is not called, only the date object it holds. gyldigTilNiv was still E
    // after the first session, so the '*' below can only come from this one.
    kobling->gyldigTil()->SetAsInteger(20261231);
    session.Stop();
    session.Commit();
    EXPECT_EQ(kobling->gyldigTilNiv(), u'*');
    EXPECT_EQ(kobling->aktivKodeNiv(), u'L');
}

TEST(KontokoblingStateCO, AssignCopiesEverythingButTheAccountNumber)
{
    auto kilde = Loaded<TKontokoblingStateCO>(FromJson<TKontokoblingState>(kKobling));
    auto kopi = MakeNew<TKontokoblingStateCO>();
    kopi->Assign(kilde.get());
    // The copied parts and the number differ from here on. The parts are read through their
    // getters, since GetState takes them from the number.
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), TQ27KontoNr::NullValue) << "a new object's own: none";
    EXPECT_EQ(kopi->kontoGrundkonto(), 1234);
    EXPECT_EQ(kopi->kontoSpecifikation(), 5);
    EXPECT_EQ(kopi->gyldigFra()->AsInteger(), 20250101);
    // Compares pointers: each link must hold its own date object, or editing the copy's date would
    // change the source too.
    EXPECT_NE(kopi->gyldigFra(), kilde->gyldigFra());
    EXPECT_EQ(kopi->koblingNavn(), QStringLiteral("Foder til kvantum"));
    EXPECT_EQ(kopi->gyldigTilNiv(), u'E');
    EXPECT_EQ(kopi->ajourfoertInitialer(), QStringLiteral("ÆB"));
    EXPECT_NE(kopi->ObjectID(), kilde->ObjectID());

    auto linie = MakeNew<TKoblingDetailStateCO>();
    kopi->Assign(linie.get());
    // The 2 came from the first Assign and must survive the second.
    EXPECT_EQ(kopi->loebeNr(), 2) << "a source of another class changes nothing";
}

} // namespace KontokoblingStateCOTest
