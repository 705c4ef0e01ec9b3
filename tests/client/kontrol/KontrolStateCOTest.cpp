// The control client objects: their values to and from the server through the codec (the empty markers
// unchanged, the copy order's update date under "ajourDato"), the defaults of a new definition, the
// rules of the limits and the definitions, and their registration.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionStateCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"

namespace KontrolStateCOTest {

using namespace statecotests;

// Feeds JSON texts into the control client objects and compares what they hold and what they send
// back, then tries their rules on new objects. The texts are shared by several tests and are
// compared as whole strings, so their member order, spacing and number format must be exactly what
// the codec writes. Rules are tested by setting a value, calling Validate and reading the code and
// property name from Error. The fixture registers the module's classes before every test, and the
// last test looks them up by name.
const std::string kOplysning
    = R"({"id":"k1","niveau":{"value":1},"kontrolNr":17,"tekstLinie1":"Foderforbrug pr. ko",)"
      R"("tekstLinie2":"over grænsen","aktivPassiv":{"value":2},"aktivPassivNiv":{"value":0},"granse1":2.5,)"
      R"("granse1Niv":{"value":1},"granse2":-1E125,"granse2Niv":{"value":0},"startDato":20250101,)"
      R"("retteKodeGr1":{"value":0},"retteKodeGr2":{"value":3},"brugerAccepterbar":true,)"
      R"("ajourfortDato":20250105,"ajourfortInitialer":"ÆB"})";

// Here -2147483647 is TQ27CorbaObject::NullInt, the empty integer, one above the lowest 32-bit
// value. The text mixes it with -1 and 0 in the insat members, so a conversion that merged these
// three values would show up as a changed text.
const std::string kDefinition
    = R"({"id":"d1","kontrolNr":1203,"sumTekst":"Sum","hvisProcedure":12,"saaProcedure":999,)"
      R"("udfaldstekstnr":-2147483647,"insatGrund":-2147483647,"insatSpec":-1,"insatProd":-1,"insatSted":0,)"
      R"("insatVKode":3,"insatPKode":-2147483647,"insatFormelled":"Hb","variableTekstS1":"12",)"
      R"("variableTekstS2":"","variableTekstS3":"$1F","variableTekstS4":" -7","gennemlobS1":true,)"
      R"("gennemlobS2":false,"gennemlobS3":true,"gennemlobS4":false,"overordnetGennemlobsKriterier":{"value":5},)"
      R"("ajourDato":20241231,"ajourIni":"KN"})";

// The range has a start, 100, but an empty end, so an order with only one limit must survive the
// journey too.
const std::string kKopi = R"({"id":"c1","kontrolKopiFra":100,"kontrolKopiTil":-2147483647,"kontrolKopiKlar":20250301,)"
                          R"("koerselFlag":2,"ajourDato":20250215,"ajourIni":"AB"})";

const std::string kKopierFormelled = R"({"id":"f1","tabelType":1,"nummer":42,"hvisSaa":{"value":1},"formelLed":"q"})";

// The Danish letters here and in the texts below check that characters outside ASCII pass both
// ways undamaged.
const std::string kOversigt = R"({"id":"o1","nummer":1203,"tekst1":"Første linje","tekst2":"Anden"})";

const std::string kTekst = R"({"id":"t1","tekstLinie1":"Én","tekstLinie2":"To"})";

class KontrolStateCOTest : public ::testing::Test
{
protected:
    // SetUp runs before every test, so within one run of the program RegisterKontrolClasses is
    // called repeatedly and has to tolerate that.
    void SetUp() override { RegisterKontrolClasses(); }
};

TEST_F(KontrolStateCOTest, TheSentObjectsTravelBackUnchanged)
{
    const struct
    {
        const char *Name;
        // Each row points to its own instance of the RoundTrip template. All instances share this
        // signature, which lets one loop handle different classes.
        std::string (*RoundTrip)(const std::string &);
        std::string Text;
    } cases[] = {
        {"limits", &RoundTrip<TKontrolOplysningStateCO, kontrol::TKontrolOplysningState>, kOplysning},
        {"definition", &RoundTrip<TKontrolDefinitionStateCO, kontrol::TKontrolDefinitionState>, kDefinition},
        {"overview row", &RoundTrip<TKontrolDefinitionOversigtStateCO, kontrol::TKontrolDefinitionOversigtState>,
            kOversigt},
        {"copy order", &RoundTrip<TKontrolKopiStateCO, kontrol::TKontrolKopiState>, kKopi},
        {"formula element copy", &RoundTrip<TKontrolKopierFormelledStateCO, kontrol::TKontrolKopierFormelledState>,
            kKopierFormelled},
        {"texts", &RoundTrip<TKontrolTekstStateCO, kontrol::TKontrolTekstState>, kTekst},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.RoundTrip(c.Text), c.Text) << c.Name;
}

TEST_F(KontrolStateCOTest, TheLoadedPropertiesHoldTheServerValues)
{
    const auto oplysning = Loaded<TKontrolOplysningStateCO>(FromJson<kontrol::TKontrolOplysningState>(kOplysning));
    EXPECT_EQ(oplysning->ObjectID(), QStringLiteral("k1"));
    // Enumerations travel as numbers: value 1 in the text becomes KREDSNIVEAU, and below it 2
    // becomes FAST and 0 becomes KREDS_LAAST.
    EXPECT_EQ(oplysning->niveau(), kontrol::NiveauKode::KREDSNIVEAU);
    EXPECT_EQ(oplysning->aktivPassiv(), kontrol::AktivPassivKode::FAST);
    EXPECT_EQ(oplysning->retteKodeGr1(), kontrol::RetteKode::KREDS_LAAST);
    // The text has -1E125 for this limit, which is the empty floating-point marker. It must
    // compare exactly equal, since code can only recognise an empty limit by that value.
    EXPECT_EQ(oplysning->granse2(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(oplysning->ajourfortInitialer(), QStringLiteral("ÆB"));
    EXPECT_EQ(oplysning->startDato()->AsInteger(), 20250101);

    const auto kopi = Loaded<TKontrolKopiStateCO>(FromJson<kontrol::TKontrolKopiState>(kKopi));
    // The property is spelled ajourdato while the server's member is ajourDato; the date 20250215
    // shows that the two are tied together.
    EXPECT_EQ(kopi->ajourdato()->AsInteger(), 20250215);
    EXPECT_EQ(kopi->kontrolKopiKlar()->AsInteger(), 20250301);
    // The empty end of the range arrives as the marker itself and is not turned into 0.
    EXPECT_EQ(kopi->kontrolKopiTil(), TQ27CorbaObject::NullInt);

    const auto oversigt
        = Loaded<TKontrolDefinitionOversigtStateCO>(FromJson<kontrol::TKontrolDefinitionOversigtState>(kOversigt));
    EXPECT_EQ(oversigt->ObjectID(), QStringLiteral("o1"));
    EXPECT_EQ(oversigt->nummer(), 1203);
    EXPECT_EQ(oversigt->tekst1(), QStringLiteral("Første linje"));
    EXPECT_EQ(oversigt->tekst2(), QStringLiteral("Anden"));

    const auto tekst = Loaded<TKontrolTekstStateCO>(FromJson<kontrol::TKontrolTekstState>(kTekst));
    EXPECT_EQ(tekst->tekstLinie1(), QStringLiteral("Én"));
    EXPECT_EQ(tekst->tekstLinie2(), QStringLiteral("To"));
}

TEST_F(KontrolStateCOTest, AValueWithoutIdChangesOnlyTheId)
{
    // These three texts are the ones that contain empty markers, so the check also covers a value
    // without id whose other members are partly empty.
    ExpectEmptyIdChangesOnlyTheId<TKontrolOplysningStateCO, kontrol::TKontrolOplysningState>(kOplysning);
    ExpectEmptyIdChangesOnlyTheId<TKontrolDefinitionStateCO, kontrol::TKontrolDefinitionState>(kDefinition);
    ExpectEmptyIdChangesOnlyTheId<TKontrolKopiStateCO, kontrol::TKontrolKopiState>(kKopi);
}

TEST_F(KontrolStateCOTest, ANewDefinitionHasItsDefaultsAndPasses)
{
    const TNew<TKontrolDefinitionStateCO> definition = MakeNew<TKontrolDefinitionStateCO>();
    // Only the then-formula and the outcome text start at 1; the if-formula starts at 0.
    EXPECT_EQ(definition->saaProcedure(), 1);
    EXPECT_EQ(definition->udfaldstekstnr(), 1);
    EXPECT_EQ(definition->hvisProcedure(), 0);
    // There are two kinds of unset among the insat values: three start as the empty integer and
    // three as -1. They are not interchangeable, because both values are sent to the server as
    // they stand.
    EXPECT_EQ(definition->insatGrund(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(definition->insatPKode(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(definition->insatVKode(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(definition->insatSpec(), -1);
    EXPECT_EQ(definition->insatSted(), -1);
    EXPECT_EQ(definition->insatProd(), -1);
    EXPECT_EQ(definition->overordnetGennemlobsKriterier(), kontrol::OverordnetGennemlobsKriterierKode::INGEN);
    // A definition passes with control number 0, unlike the limits object, which refuses it in the
    // next test.
    EXPECT_EQ(definition->kontrolNr(), 0);
    EXPECT_TRUE(definition->Validate());
    EXPECT_EQ(definition->Error(), nullptr);
}

TEST_F(KontrolStateCOTest, TheLimitsNeedAPositiveControlNumber)
{
    const struct
    {
        int KontrolNr;
        // The boundary lies between 0 and 1. The empty integer is itself a negative number and is
        // refused just as -5 is.
        bool Valid;
    } cases[] = {{1, true}, {0, false}, {-5, false}, {TQ27CorbaObject::NullInt, false}};
    for (const auto &c : cases) {
        // A new object for each number keeps an error from one pass out of the next.
        const TNew<TKontrolOplysningStateCO> oplysning = MakeNew<TKontrolOplysningStateCO>();
        oplysning->SetkontrolNr(c.KontrolNr);
        EXPECT_EQ(oplysning->Validate(), c.Valid) << c.KontrolNr;
        if (c.Valid)
            continue;
        // The lines below dereference the error, so a missing one has to end the test here.
        ASSERT_NE(oplysning->Error(), nullptr) << c.KontrolNr;
        EXPECT_EQ(oplysning->Error()->Code(), 1401018);
        EXPECT_EQ(oplysning->Error()->PropertyName(), QStringLiteral("kontrolNr"));
    }
}

TEST_F(KontrolStateCOTest, TheFirstFailingRuleOfADefinitionNamesItsCodeAndProperty)
{
    using TSet = void (*)(TKontrolDefinitionStateCO *);
    // The outcome text may be 0 to 99 or empty: 99 and 0 pass, 100 and -1 give 1203025. For both
    // formulas 999 is the highest number, and 1000 gives 1203001 or 1203002. Only one error is
    // reported, so when several values are wrong the order of examination decides which: outcome
    // text, then-formula, if-formula. Changing that order changes what the user is told first.
    const struct
    {
        const char *Name;
        // Lambdas without captures convert to this plain function pointer, so a setter in the
        // table cannot use variables from around it.
        TSet Set;
        int Code; // 0: valid
        const char *Property;
    } cases[] = {
        {"outcome text 99", [](TKontrolDefinitionStateCO *D) { D->Setudfaldstekstnr(99); }, 0, ""},
        {"outcome text 0", [](TKontrolDefinitionStateCO *D) { D->Setudfaldstekstnr(0); }, 0, ""},
        {"outcome text empty", [](TKontrolDefinitionStateCO *D) { D->Setudfaldstekstnr(TQ27CorbaObject::NullInt); }, 0,
            ""},
        {"outcome text 100", [](TKontrolDefinitionStateCO *D) { D->Setudfaldstekstnr(100); }, 1203025,
            "udfaldstekstnr"},
        {"outcome text -1", [](TKontrolDefinitionStateCO *D) { D->Setudfaldstekstnr(-1); }, 1203025, "udfaldstekstnr"},
        {"then-formula 999", [](TKontrolDefinitionStateCO *D) { D->SetsaaProcedure(999); }, 0, ""},
        {"then-formula 1000", [](TKontrolDefinitionStateCO *D) { D->SetsaaProcedure(1000); }, 1203001, "saaProcedure"},
        {"then-formula -1", [](TKontrolDefinitionStateCO *D) { D->SetsaaProcedure(-1); }, 1203001, "saaProcedure"},
        {"if-formula 999", [](TKontrolDefinitionStateCO *D) { D->SethvisProcedure(999); }, 0, ""},
        {"if-formula empty", [](TKontrolDefinitionStateCO *D) { D->SethvisProcedure(TQ27CorbaObject::NullInt); }, 0,
            ""},
        {"if-formula 1000", [](TKontrolDefinitionStateCO *D) { D->SethvisProcedure(1000); }, 1203002, "hvisProcedure"},
        // The outcome text is examined before the formulas.
        {"outcome text before formulas",
            [](TKontrolDefinitionStateCO *D) {
                // The values are set in the opposite order to the one in which they are examined.
                // The reported property therefore follows from the order inside Validate and not
                // from which setter ran first.
                D->SethvisProcedure(1000);
                D->SetsaaProcedure(1000);
                D->Setudfaldstekstnr(100);
            },
            1203025, "udfaldstekstnr"},
        {"then before if",
            [](TKontrolDefinitionStateCO *D) {
                // With the outcome text left at its default, 1, the then-formula is the first to
                // fail although the if-formula was set before it.
                D->SethvisProcedure(1000);
                D->SetsaaProcedure(1000);
            },
            1203001, "saaProcedure"},
        {"variable text digits", [](TKontrolDefinitionStateCO *D) { D->SetvariableTekstS2(QStringLiteral("12")); }, 0,
            ""},
        {"variable text signed and blanks",
            [](TKontrolDefinitionStateCO *D) { D->SetvariableTekstS1(QStringLiteral("  -2147483648")); }, 0, ""},
        {"variable text hexadecimal",
            [](TKontrolDefinitionStateCO *D) {
                // A variable text must read as a 32-bit integer, and hexadecimal counts with
                // either prefix: $FF is 255 and 0x1a is 26. Leading blanks and a sign are
                // accepted, so "  -2147483648" passes as the lowest value, while 2147483648 is one
                // too many. A trailing blank, as in "7 ", is refused.
                D->SetvariableTekstS3(QStringLiteral("$FF"));
                D->SetvariableTekstS4(QStringLiteral("0x1a"));
            },
            0, ""},
        {"variable text digit and letter",
            [](TKontrolDefinitionStateCO *D) {
                // Three texts are wrong at once, and the error names the second, the
                // lowest-numbered of them. "1a" also shows that a number followed by other
                // characters is not read as 1.
                D->SetvariableTekstS2(QStringLiteral("1a"));
                D->SetvariableTekstS3(QStringLiteral("x"));
                D->SetvariableTekstS4(QStringLiteral("y"));
            },
            1203016, "variableTekstS2"},
        {"variable text beyond 32 bits",
            [](TKontrolDefinitionStateCO *D) { D->SetvariableTekstS1(QStringLiteral("2147483648")); }, 1203016,
            "variableTekstS1"},
        {"variable text trailing blank",
            [](TKontrolDefinitionStateCO *D) { D->SetvariableTekstS4(QStringLiteral("7 ")); }, 1203016,
            "variableTekstS4"},
        {"variable text sign only", [](TKontrolDefinitionStateCO *D) { D->SetvariableTekstS3(QStringLiteral("-")); },
            1203016, "variableTekstS3"},
        {"formula element Ha", [](TKontrolDefinitionStateCO *D) { D->SetinsatFormelled(QStringLiteral("Ha")); }, 0, ""},
        {"formula element Sz", [](TKontrolDefinitionStateCO *D) { D->SetinsatFormelled(QStringLiteral("Sz")); }, 0, ""},
        {"formula element lower-case first",
            [](TKontrolDefinitionStateCO *D) { D->SetinsatFormelled(QStringLiteral("ha")); }, 1203017,
            "insatFormelled"},
        {"formula element single", [](TKontrolDefinitionStateCO *D) { D->SetinsatFormelled(QStringLiteral("H")); },
            1203017, "insatFormelled"},
        {"formula element three", [](TKontrolDefinitionStateCO *D) { D->SetinsatFormelled(QStringLiteral("Hab")); },
            1203017, "insatFormelled"},
        {"formula element upper-case second",
            [](TKontrolDefinitionStateCO *D) { D->SetinsatFormelled(QStringLiteral("HA")); }, 1203017,
            "insatFormelled"},
        {"formula element other first",
            [](TKontrolDefinitionStateCO *D) { D->SetinsatFormelled(QStringLiteral("Xa")); }, 1203017,
            "insatFormelled"},
        {"formula element Danish letter",
            [](TKontrolDefinitionStateCO *D) { D->SetinsatFormelled(QStringLiteral("Sæ")); }, 1203017,
            "insatFormelled"},
        {"variable texts before formula element",
            [](TKontrolDefinitionStateCO *D) {
                // The formula element has to be exactly two characters with a lower-case letter a
                // to z last: Ha and Sz pass, while H, Hab, HA and Sæ fail. The first letter is
                // limited too, since ha and Xa are refused. The "X" here is wrong as well, yet the
                // variable text is reported because it is examined earlier.
                D->SetinsatFormelled(QStringLiteral("X"));
                D->SetvariableTekstS4(QStringLiteral("z"));
            },
            1203016, "variableTekstS4"},
    };
    for (const auto &c : cases) {
        // A new definition passes as it is, so a failure can only come from what the case sets.
        const TNew<TKontrolDefinitionStateCO> definition = MakeNew<TKontrolDefinitionStateCO>();
        c.Set(definition.get());
        EXPECT_EQ(definition->Validate(), c.Code == 0) << c.Name;
        if (c.Code == 0) {
            // A passing Validate must leave no error behind, since callers may look at Error
            // without the return value.
            EXPECT_EQ(definition->Error(), nullptr) << c.Name;
            continue;
        }
        // Ends the test before a null error is dereferenced below; the case name tells which row
        // it was.
        ASSERT_NE(definition->Error(), nullptr) << c.Name;
        EXPECT_EQ(definition->Error()->Code(), c.Code) << c.Name;
        EXPECT_EQ(definition->Error()->PropertyName(), QLatin1String(c.Property)) << c.Name;
    }
}

TEST_F(KontrolStateCOTest, AssignCopiesFromTheSameClassOnly)
{
    const auto kilde
        = Loaded<TKontrolKopierFormelledStateCO>(FromJson<kontrol::TKontrolKopierFormelledState>(kKopierFormelled));
    const TNew<TKontrolKopierFormelledStateCO> kopi = MakeNew<TKontrolKopierFormelledStateCO>();
    // The id is noted before the copy because Assign takes over the values but leaves the target
    // its own identity. Two live objects with the same id would otherwise stand for one server
    // object.
    const QString id = kopi->ObjectID();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->ObjectID(), id);
    EXPECT_EQ(kopi->tabelType(), 1);
    EXPECT_EQ(kopi->nummer(), 42);
    EXPECT_EQ(kopi->hvisSaa(), kontrol::HvisSaaKode::SAA);
    EXPECT_EQ(kopi->formelLed(), QLatin1Char('q'));

    const auto definition = Loaded<TKontrolDefinitionStateCO>(FromJson<kontrol::TKontrolDefinitionState>(kDefinition));
    // The whole object is saved as text before and after, so a change to any member that travels
    // would be noticed, not just a change to those one thought of checking.
    const std::string before = Saved<kontrol::TKontrolDefinitionState>(definition.get());
    // The source is of another class. Assign neither copies the members that might match nor
    // clears the target.
    definition->Assign(kilde.get());
    EXPECT_EQ(Saved<kontrol::TKontrolDefinitionState>(definition.get()), before);
}

TEST_F(KontrolStateCOTest, TheClassesAreFoundByTheirServerAndClassNames)
{
    const struct
    {
        const char *ServerName;
        // Class objects are compared by address, which works because StaticClass gives the same
        // object as registration does.
        const TKOVClass *Class;
    } cases[] = {
        {"KontrolOplysningState", TKontrolOplysningStateCO::StaticClass()},
        {"KontrolDefinitionState", TKontrolDefinitionStateCO::StaticClass()},
        {"KontrolDefinitionOversigtState", TKontrolDefinitionOversigtStateCO::StaticClass()},
        {"KontrolKopiState", TKontrolKopiStateCO::StaticClass()},
        {"KontrolKopierFormelledState", TKontrolKopierFormelledStateCO::StaticClass()},
        {"KontrolTekstState", TKontrolTekstStateCO::StaticClass()},
        {"KontrolUdfaldState", TKontrolUdfaldStateCO::StaticClass()},
        {"KontrolDefinitionLinieState", TKontrolDefinitionLinieStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        // The server sends names with their package in front, so the lookup needs the full name,
        // for example dk.kov.q27.kontrol.server.KontrolKopiState.
        const QString serverName = QStringLiteral("dk.kov.q27.kontrol.server.") + QLatin1String(c.ServerName);
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(serverName), c.Class) << c.ServerName;
        // The second lookup goes by the client class's own name. Both have to lead to the same
        // class object, or an object made from a server answer would differ in class from one made
        // by name.
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class) << c.ServerName;
    }
}

} // namespace KontrolStateCOTest
