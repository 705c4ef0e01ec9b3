// The price-group and posting-rule client objects: the empty values made on load from a 0 no level has set,
// the open end date both ways, upper-cased codes, the "*" marks an edit session's save puts, the defaults
// of a new object, and the accounts held as account numbers.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "modules/main/SystemKlasse.h"
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeRegistration.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

namespace PrisgruppeStateCOTest {

using namespace statecotests;
using prisgruppe::TKonteringState;
using prisgruppe::TMuligeFormlerState;
using prisgruppe::TPrisgruppeOverskriftState;
using prisgruppe::TPrisgruppeState;

// Every value set at national level, except as a case changes it.
const std::string kPrisgruppe
    = R"({"id":"P100:-1:-1:20250101","prisgruppeNummer":100,"fraDato":20250101,"tilDato":20251231,"aktiv":"A",)"
      R"("prisgruppeTekst":"Maskiner","sats1":0,"sats2":0,"sats3":0,"sats4":0,"antalEnheder":0,"janejKode":"J",)"
      R"("talKode1":0,"talKode2":0,"talKode3":0,"diverse1":"Div","prisgruppeNummerNiv":"L","fraDatoNiv":"L",)"
      R"("tilDatoNiv":"L","aktivNiv":"L","prisgruppeTekstNiv":"L","sats1Niv":"L","sats2Niv":"L","sats3Niv":"L",)"
      R"("sats4Niv":"L","antalEnhederNiv":"L","janejKodeNiv":"L","talKode1Niv":"L","talKode2Niv":"L",)"
      R"("talKode3Niv":"L","diverse1Niv":"L","prisgruppeNiv":"L","ajourfoertDato":20250106,)"
      R"("ajourfoertInitialer":"DEMO"})";
// konto2, fraGrundlag2 and tilGrundlag2 are 0 with a blank level, while tilGrundlag1 is 0 with
// level L, so this one value shows both outcomes of the load. The tests cut members out by their
// exact text and the round trip compares whole strings, so spelling, spacing and member order all
// count here.
const std::string kKontering
    = R"({"id":"K641001001:-1:-1:20250101","konto":641001,"kontoTekst":"Traktor","fraDato":20250101,)"
      R"("tilDato":99991231,"prisgruppeNummer":10,"prisgruppeTekst":"Maskiner","iBrug":"A","visKode":"J",)"
      R"("danType":" ","formel":1,"konto1":641001,"konto2":0,"fraGrundlag1":641001,"tilGrundlag1":0,)"
      R"("fraGrundlag2":0,"tilGrundlag2":0,"fraDatoNiv":"L","tilDatoNiv":"L","prisgruppeNummerNiv":"L",)"
      R"("iBrugNiv":"L","visKodeNiv":"L","danTypeNiv":"L","konto1Niv":"L","konto2Niv":" ","fraGrundlag1Niv":"L",)"
      R"("tilGrundlag1Niv":"L","fraGrundlag2Niv":" ","tilGrundlag2Niv":" ","konteringNiv":"L",)"
      R"("ajourfoertDato":20250106,"ajourfoertInitialer":"ADMIN"})";

// Text is taken by value, so the constants stay as they are and calls can be nested. The first
// occurrence is the one replaced, and From has to be present: find would otherwise give npos and
// replace throws std::out_of_range, so a misspelt pattern stops the test instead of letting it run
// on an unchanged value.
std::string Replaced(std::string Text, const std::string &From, const std::string &To)
{
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

// A 0 that no level has set becomes the empty value on load and goes back as it stands; a 0 with a level
// stays 0; another value stays whatever its level.
TEST(PrisgruppeStateCO, AZeroWithoutLevelLoadsAsTheEmptyValueAndIsSentBack)
{
    // The rows pair a blank level with 0, a set level with 0, and a blank level with a value other
    // than 0. The sats members and antalEnheder get the floating-point null, the talKode members
    // the integer one, which is why the expected text differs between rows that otherwise look
    // alike.
    const struct
    {
        const char *Member;
        const char *Niv;
        const char *Wire;
        const char *Sent;
        // A double holds both kinds of null exactly, so integer and floating-point members can
        // share the table.
        double Held;
    } cases[] = {
        {"sats2", " ", "0", "-1E125", TQ27CorbaObject::NullFloat},
        {"sats2", "L", "0", "0", 0.0},
        {"sats2", " ", "2.5", "2.5", 2.5},
        {"sats1", " ", "0", "-1E125", TQ27CorbaObject::NullFloat},
        {"sats4", "K", "0", "0", 0.0},
        {"antalEnheder", " ", "0", "-1E125", TQ27CorbaObject::NullFloat},
        {"talKode3", " ", "0", "-1E125", TQ27CorbaObject::NullFloat},
        {"talKode1", " ", "0", "-2147483647", TQ27CorbaObject::NullInt},
        {"talKode2", "E", "0", "0", 0.0},
        {"talKode2", " ", "0", "-2147483647", TQ27CorbaObject::NullInt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Member) + " '" + c.Niv + "' " + c.Wire);
        // The closing quote and colon keep the pattern from matching a longer name: "sats2": is
        // not found inside "sats2Niv":.
        const std::string member = std::string("\"") + c.Member + "\":";
        const std::string niv = std::string("\"") + c.Member + "Niv\":";
        // The inner call sets the number and the outer one the level. For sats2 with 2.5 and a
        // blank level, "sats2":0 becomes "sats2":2.5 and then "sats2Niv":"L" becomes "sats2Niv":"
        // ". This relies on kPrisgruppe having 0 and L for the members in the table.
        const std::string json
            = Replaced(Replaced(kPrisgruppe, member + "0", member + c.Wire), niv + "\"L\"", niv + "\"" + c.Niv + "\"");
        auto prisgruppe = Loaded<TPrisgruppeStateCO>(FromJson<TPrisgruppeState>(json));
        EXPECT_EQ(prisgruppe->GetPropertyByName(QLatin1String(c.Member)).toDouble(), c.Held);
        const std::string sendt = Json(prisgruppe->GetState());
        // The comma ends the number: without it an expected 0 would also be found in a sent 0.5.
        EXPECT_NE(sendt.find(member + c.Sent + ","), std::string::npos) << sendt;
        // Running the step again changes nothing more.
        prisgruppe->BlankLevelsToNull();
        // The whole value is compared, so a change to a member other than the one under test would
        // show as well.
        EXPECT_EQ(Json(prisgruppe->GetState()), sendt);
    }
}

TEST(PrisgruppeStateCO, AnOpenEndTravelsAs99991231AndIsHeldEmpty)
{
    const struct
    {
        const char *Wire;
        // An empty date reads as 0 through AsInteger.
        int Held;
    } cases[] = {{"99991231", 0}, {"20251231", 20251231}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Wire);
        const std::string json = Replaced(kPrisgruppe, R"("tilDato":20251231)", std::string(R"("tilDato":)") + c.Wire);
        auto prisgruppe = Loaded<TPrisgruppeStateCO>(FromJson<TPrisgruppeState>(json));
        EXPECT_EQ(prisgruppe->tilDato()->AsInteger(), c.Held);
        // The value sent has the wire date again although the object holds an empty one: 99991231
        // is held as 0 and sent as 99991231, while 20251231 is the same at all three points.
        EXPECT_EQ(prisgruppe->GetState()->tilDato(), std::stoi(c.Wire));
        auto kontering = Loaded<TKonteringStateCO>(FromJson<TKonteringState>(
            Replaced(kKontering, R"("tilDato":99991231)", std::string(R"("tilDato":)") + c.Wire)));
        EXPECT_EQ(kontering->tilDato()->AsInteger(), c.Held);
        EXPECT_EQ(kontering->GetState()->tilDato(), std::stoi(c.Wire));
    }
    // The value read whole comes back as it came, the marks and the level of the version with it.
    // A 0 account without level goes back as no account.
    const std::string rundtur = RoundTrip<TKonteringStateCO, TKonteringState>(kKontering);
    // Three accounts differ from what was read, those that are 0 with a blank level. tilGrundlag1
    // is also 0 but has level L, so it is expected back as 0.
    EXPECT_EQ(rundtur,
        Replaced(Replaced(Replaced(kKontering, R"("konto2":0)", R"("konto2":-1)"), R"("fraGrundlag2":0)",
                     R"("fraGrundlag2":-1)"),
            R"("tilGrundlag2":0)", R"("tilGrundlag2":-1)"));
}

TEST(PrisgruppeStateCO, CodesAreStoredUpperCased)
{
    auto prisgruppe = Loaded<TPrisgruppeStateCO>(FromJson<TPrisgruppeState>(kPrisgruppe));
    auto kontering = Loaded<TKonteringStateCO>(FromJson<TKonteringState>(kKontering));
    const struct
    {
        // The common base type lets one loop drive both classes by property name. The pointers are
        // borrowed from the two holders above, which outlive the loop.
        TQ27CorbaObject *Obj;
        const char *Property;
        QChar Typed;
        QChar Stored;
    } cases[] = {
        {prisgruppe.get(), "aktiv", u'p', u'P'},
        {prisgruppe.get(), "aktiv", u'ø', u'Ø'},
        {prisgruppe.get(), "janejKode", u'n', u'N'},
        {prisgruppe.get(), "janejKode", u'æ', u'Æ'},
        {kontering.get(), "iBrug", u'a', u'A'},
        {kontering.get(), "visKode", u'å', u'Å'},
        {kontering.get(), "danType", u'r', u'R'},
        {kontering.get(), "danType", u'1', u'1'},
        // A level mark is stored as typed.
        {kontering.get(), "konto1Niv", u'k', u'k'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Property) + " " + QString(c.Typed).toStdString());
        // Writing and reading both go by name, so a row needs nothing but the property's name. The
        // rows include letters outside ASCII, and a digit, which has no upper case and must come
        // back unchanged.
        c.Obj->SetPropertyByName(QLatin1String(c.Property), QString(c.Typed));
        EXPECT_EQ(c.Obj->GetPropertyByName(QLatin1String(c.Property)).toString(), QString(c.Stored));
    }
}

TEST(PrisgruppeStateCO, AnEditSessionsSaveMarksTheChangedValues)
{
    auto prisgruppe = MakeNew<TPrisgruppeStateCO>();
    Load(prisgruppe.get(), FromJson<TPrisgruppeState>(kPrisgruppe));
    // Outside an edit session nothing is marked.
    prisgruppe->Setsats1(3.0);
    // A save with no session open must leave the level alone: sats1 is now 3.0 and its mark is
    // still the L it was loaded with.
    prisgruppe->SaveObject();
    EXPECT_EQ(prisgruppe->sats1Niv(), u'L');

    TKOVEditSession session;
    session.Start();
    // This differs from the 3.0 set above, so the session has a real change to find.
    prisgruppe->Setsats1(4.5);
    prisgruppe->SetDiverse1(QStringLiteral("Ny"));
    session.Stop();
    session.Commit();
    // The value is taken after Stop and Commit, when the marks are in place. Changed members carry
    // the mark, the untouched sats2 keeps L, and so does prisgruppeNiv, which is not marked just
    // because other members changed.
    const auto sendt = prisgruppe->GetState();
    EXPECT_EQ(sendt->sats1Niv(), u'*');
    EXPECT_EQ(sendt->diverse1Niv(), u'*');
    EXPECT_EQ(sendt->sats2Niv(), u'L');
    EXPECT_EQ(sendt->prisgruppeNiv(), u'L');
    // The member without a property goes as a new value's.
    EXPECT_TRUE(sendt->prisgruppeNummerNiv().isNull());

    auto kontering = MakeNew<TKonteringStateCO>();
    Load(kontering.get(), FromJson<TKonteringState>(kKontering));
    // The same session object is started again after its commit, now with a change to the other
    // class.
    session.Start();
    // The change is made on the account number object that kontering hands out, not through a
    // setter of kontering itself, and the save must still notice it. konto2 was loaded with a
    // blank level, so the mark goes from blank to "*".
    kontering->konto2TQ27KontoNr()->SetAsInteger(641002);
    session.Stop();
    session.Commit();
    const auto regel = kontering->GetState();
    EXPECT_EQ(regel->konto2Niv(), u'*');
    EXPECT_EQ(regel->konto2(), 641002);
    EXPECT_EQ(regel->konto1Niv(), u'L');
    EXPECT_EQ(regel->konteringNiv(), u'L');
}

TEST(PrisgruppeStateCO, AccountsLoadAsAccountNumbers)
{
    auto kontering = Loaded<TKonteringStateCO>(FromJson<TKonteringState>(kKontering));
    // A 0 without level is no account, a 0 with one stays 0; the computed account has no level test.
    const struct
    {
        TQ27KontoNr *Nummer;
        int Value;
    } cases[] = {
        {kontering->kontoTQ27KontoNr(), 641001},
        {kontering->konto1TQ27KontoNr(), 641001},
        {kontering->konto2TQ27KontoNr(), -1},
        {kontering->tilGrundlag1TQ27KontoNr(), 0},
        {kontering->fraGrundlag2TQ27KontoNr(), -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.Nummer->AsInteger(), c.Value);
    // The value has no level member for konto, so its 0 cannot be taken for an unset one: it stays
    // 0, where konto2 with a blank level becomes -1.
    auto nul = Loaded<TKonteringStateCO>(
        FromJson<TKonteringState>(Replaced(kKontering, R"("konto":641001)", R"("konto":0)")));
    EXPECT_EQ(nul->kontoTQ27KontoNr()->AsInteger(), 0);

    // What is sent is the account number's, as edited.
    kontering->fraGrundlag2TQ27KontoNr()->SetAsInteger(101000);
    // fraGrundlag2 was loaded as -1 and is sent as the edited 101000. konto2 was not edited and
    // goes out as -1, not as the 0 it came in with.
    const auto sendt = kontering->GetState();
    EXPECT_EQ(sendt->fraGrundlag2(), 101000);
    EXPECT_EQ(sendt->konto2(), -1);
    EXPECT_EQ(sendt->konto(), 641001);

    // An account out of range stops the load.
    EXPECT_ANY_THROW(Loaded<TKonteringStateCO>(
        FromJson<TKonteringState>(Replaced(kKontering, R"("konto1":641001)", R"("konto1":1000000)"))));
}

TEST(PrisgruppeStateCO, ANewObjectStartsAtTheTaskPeriodsEndOpenEnded)
{
    // The system object has to be in place before MakeNew, since the new object's start date is
    // taken from it.
    auto *system = new TSystemKlasse;
    SetSystemKlasse(system);
    system->SetopgaveValgTildato(20251231);
    {
        // The inner block ends the life of the client objects before the system object is changed
        // or taken down.
        auto prisgruppe = MakeNew<TPrisgruppeStateCO>();
        EXPECT_EQ(prisgruppe->fraDato()->AsInteger(), 20251231);
        // A new object holds 99991231 as a real date, unlike a loaded open end, which is held
        // empty. Both are sent as 99991231.
        EXPECT_EQ(prisgruppe->tilDato()->AsInteger(), 99991231);
        EXPECT_EQ(prisgruppe->aktiv(), u' ');
        EXPECT_EQ(prisgruppe->sats3Niv(), u' ');
        // A null QChar is not a space: this mark starts as the null character while sats3Niv
        // starts as a blank, so code that tests for an unset level has to tell them apart.
        EXPECT_TRUE(prisgruppe->Diverse1Niv().isNull());
        EXPECT_EQ(prisgruppe->Diverse1(), QStringLiteral(" "));
        EXPECT_EQ(prisgruppe->GetState()->tilDato(), 99991231);
        auto kontering = MakeNew<TKonteringStateCO>();
        EXPECT_EQ(kontering->fraDato()->AsInteger(), 20251231);
        EXPECT_EQ(kontering->iBrugNiv(), u' ');
        EXPECT_TRUE(kontering->konteringNiv().isNull());
    }
    // With no period end set, the start date is left empty instead of becoming a date made from 0.
    system->SetopgaveValgTildato(0);
    {
        auto prisgruppe = MakeNew<TPrisgruppeStateCO>();
        EXPECT_TRUE(prisgruppe->fraDato()->IsEmpty());
    }
    // The system object is deregistered before it is freed, so the registered pointer never refers
    // to a freed object.
    SetSystemKlasse(nullptr);
    system->Free();
}

TEST(PrisgruppeStateCO, AValueWithoutIdChangesNothingElse)
{
    ExpectEmptyIdChangesOnlyTheId<TPrisgruppeStateCO, TPrisgruppeState>(kPrisgruppe);
    ExpectEmptyIdChangesOnlyTheId<TKonteringStateCO, TKonteringState>(kKontering);
}

// The formula's own id property: the object id's once loaded, the value's when written.
TEST(MuligeFormlerStateCO, ItsIdPropertyWinsInTheValueSent)
{
    const std::string formel
        = R"({"id":"F1","formelnummer":1,"beskrivelse":["a","b","c"],"kontointervaller":[{"kontoGrundKontoFra":3410,)"
          R"("kontoSpecifikationFra":0,"kontoGrundKontoTil":3410,"kontoSpecifikationTil":99},{"kontoGrundKontoFra":6410,)"
          R"("kontoSpecifikationFra":0,"kontoGrundKontoTil":6410,"kontoSpecifikationTil":99}]})";
    auto obj = Loaded<TMuligeFormlerStateCO>(FromJson<TMuligeFormlerState>(formel));
    EXPECT_EQ(obj->id(), obj->ObjectID());
    EXPECT_EQ(obj->beskrivelse(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(obj->kontointervaller().size(), 2);
    EXPECT_EQ(Json(obj->GetState()), formel);
    // The value sent now takes its id from the property, no longer the F1 it was loaded with.
    obj->Setid(QStringLiteral("F9"));
    EXPECT_EQ(obj->GetState()->id(), QStringLiteral("F9"));
    ExpectEmptyIdChangesOnlyTheId<TMuligeFormlerStateCO, TMuligeFormlerState>(formel);

    // This value names just a few members. One that is left out, such as sats3Linie2, reads as
    // empty in the same way as sats3Linie1, which is sent as an empty text.
    auto overskrift = Loaded<TPrisgruppeOverskriftStateCO>(FromJson<TPrisgruppeOverskriftState>(
        R"({"id":"PO0:100","sats1Linie1":"Talværdi 1","sats3Linie1":"","diverse1Linie2":"Fri"})"));
    EXPECT_EQ(overskrift->sats1Linie1(), QStringLiteral("Talværdi 1"));
    EXPECT_TRUE(overskrift->sats3Linie1().isEmpty());
    EXPECT_TRUE(overskrift->sats3Linie2().isEmpty());
    // The property is spelt with a capital D, the member in the value with a small one.
    EXPECT_EQ(overskrift->GetPropertyByName(QStringLiteral("Diverse1Linie2")).toString(), QStringLiteral("Fri"));
}

} // namespace PrisgruppeStateCOTest
