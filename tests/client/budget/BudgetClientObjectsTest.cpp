// The budget client objects' own rules: empty values loaded and sent, account numbers beside their two
// parts, derived and client-only properties, and the typed flags an edit session's save sets.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/budget/co/EnhedsKalkuleStateCO.h"
#include "interfaces/budget/co/ResultatBudgetLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/budget/businessclasses/AfskrivningVariableStateCO.h"
#include "modules/budget/businessclasses/BasisoplysningSoegeParamStateCO.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/BudgetSupLinieStateCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionKontoIntervalStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/TypedFlags.h"

namespace BudgetClientObjectsTest {

using namespace statecotests;
using budget::TKalkuledefinitionslinieState;

// The client's marker for a number that is empty, as distinct from 0. Many tests below check where
// one is exchanged for the other.
constexpr int kNull = TQ27CorbaObject::NullInt;
constexpr double kNullFloat = TQ27CorbaObject::NullFloat;

class BudgetClientObjectsTest : public ::testing::Test
{
protected:
    // Runs ahead of each test, since the objects below are made from registered classes.
    void SetUp() override { RegisterBudgetClasses(); }
};

std::shared_ptr<TKalkuledefinitionslinieState> KalkuleLinie()
{
    // Sets just the id and the line number. The other numbers keep the state's defaults, which the
    // tests rely on being 0.
    auto value = std::make_shared<TKalkuledefinitionslinieState>();
    value->setId(QStringLiteral("kl1"));
    value->setLinienr(3);
    return value;
}

// For the listed properties 0 means nothing entered: loading turns it into the empty marker and
// GetState turns the marker back into 0. Properties outside the list pass through untouched in
// both directions.
TEST_F(BudgetClientObjectsTest, ACalculationLinesListedZerosLoadEmptyAndGoBackAsZero)
{
    auto value = KalkuleLinie();
    value->setPris2(17);
    // Given a value so that the empty text sent below proves it was dropped, and not merely absent
    // from the start.
    value->setKalkulelinieId(QStringLiteral("server"));
    auto linie = Loaded<TKalkuledefinitionslinieStateCO>(value);
    EXPECT_EQ(linie->maengde1(), kNull);
    EXPECT_EQ(linie->produkt(), kNull);
    EXPECT_EQ(linie->pris2(), 17);
    EXPECT_EQ(linie->linienr(), 3) << "an unlisted number is as it came";
    EXPECT_EQ(linie->fordelingsKode(), kNull) << "no percentage typed";
    EXPECT_EQ(linie->pct24(), kNullFloat);
    const auto sendt = linie->GetState();
    EXPECT_EQ(sendt->maengde1(), 0);
    EXPECT_EQ(sendt->produkt(), 0);
    EXPECT_EQ(sendt->fordelingsKode(), 0);
    EXPECT_EQ(sendt->pct01(), 0.0);
    EXPECT_EQ(sendt->pct24(), 0.0);
    EXPECT_EQ(sendt->kalkulelinieId(), QString()) << "never carried";

    // A typed percentage keeps the code 0 and the other percentages empty.
    value->setPct05(10.0);
    // The distribution code depends on the percentages. With pct05 at 10.0 the code 0 is a real
    // value and stays 0, whereas without any percentage the same 0 was loaded as empty.
    auto fordelt = Loaded<TKalkuledefinitionslinieStateCO>(value);
    EXPECT_EQ(fordelt->fordelingsKode(), 0);
    EXPECT_EQ(fordelt->pct05(), 10.0);
    EXPECT_EQ(fordelt->pct04(), kNullFloat);

    // An unlisted property holding the marker is sent as it stands.
    fordelt->SetTracking(false);
    fordelt->SetkontoStreg(kNull);
    // The exchange of the marker for 0 covers the listed properties alone, so the marker itself is
    // sent here.
    EXPECT_EQ(fordelt->GetState()->kontoStreg(), kNull);
}

// Without a load the references already start as empty, and they must still leave as 0.
TEST_F(BudgetClientObjectsTest, ANewCalculationLineShowsItsReferencesEmptyAndSendsThemAsZero)
{
    auto linie = MakeNew<TKalkuledefinitionslinieStateCO>();
    EXPECT_EQ(linie->pris1(), kNull);
    EXPECT_EQ(linie->maengde2(), kNull);
    const auto sendt = linie->GetState();
    EXPECT_EQ(sendt->pris1(), 0);
    EXPECT_EQ(sendt->pris2(), 0);
    EXPECT_EQ(sendt->maengde1(), 0);
    EXPECT_EQ(sendt->maengde2(), 0);
}

// An account number is the basic account times 100 plus the specification: 1100 and 5 make 110005.
// Loading joins the parts and GetState splits them again.
TEST_F(BudgetClientObjectsTest, ACalculationLinesAccountsFollowTheirParts)
{
    auto value = KalkuleLinie();
    value->setKontoGrund(1100);
    value->setKontoSpec(5);
    value->setKontoGrundFra(0);
    // A specification without a basic account does not make an account, so this 5 is ignored.
    value->setKontoSpecFra(5);
    auto linie = Loaded<TKalkuledefinitionslinieStateCO>(value);
    EXPECT_EQ(linie->kontonummer()->AsInteger(), 110005);
    EXPECT_EQ(linie->kontonummerFra()->AsInteger(), TQ27KontoNr::NullValue) << "basic account 0 is none";

    // Splits into basic account 0 and specification 5. That counts as no account, so both parts
    // are sent as 0 and the 5 is lost.
    linie->kontonummer()->SetAsInteger(5); // 0000 05
    // Splits into 1200 and 0. A specification of 0 is valid as long as there is a basic account.
    linie->kontonummerTil()->SetAsInteger(120000);
    const auto sendt = linie->GetState();
    EXPECT_EQ(sendt->kontoGrund(), 0);
    EXPECT_EQ(sendt->kontoSpec(), 0);
    EXPECT_EQ(sendt->kontoGrundTil(), 1200);
    EXPECT_EQ(sendt->kontoSpecTil(), 0);
    // Loading what was sent gives no account, so the result is stable from then on.
    EXPECT_EQ(Loaded<TKalkuledefinitionslinieStateCO>(sendt)->kontonummer()->AsInteger(), TQ27KontoNr::NullValue);
}

// Here an empty account is -1 in both parts, unlike the calculation line above, which sends 0. The
// two conventions must not be mixed.
TEST_F(BudgetClientObjectsTest, AnIntervalWithAnEmptyAccountSendsMinusOnesAndLoadsThemBackEmpty)
{
    auto value = std::make_shared<budget::TKalkuledefinitionKontoIntervalState>();
    value->setId(QStringLiteral("i1"));
    value->setKontoGrundFra(1100);
    value->setKontoSpecFra(5);
    value->setKontoGrundTil(-1);
    value->setKontoSpecTil(-1);
    auto interval = Loaded<TKalkuledefinitionKontoIntervalStateCO>(value);
    EXPECT_EQ(interval->kontoNummerFra()->AsInteger(), 110005);
    EXPECT_EQ(interval->kontoNummerTil()->AsInteger(), TQ27KontoNr::NullValue);
    const auto sendt = interval->GetState();
    EXPECT_EQ(sendt->kontoGrundTil(), -1);
    EXPECT_EQ(sendt->kontoSpecTil(), -1);
    EXPECT_EQ(sendt->kontoGrundFra(), 1100);
}

// The old account is the one the object was loaded with, kept beside the current one so that a
// save can send both.
TEST_F(BudgetClientObjectsTest, AUnitCalculationLineSendsTheAccountItWasLoadedWith)
{
    auto value = std::make_shared<budget::TEnhedsKalkuleLinieState>();
    value->setId(QStringLiteral("e1"));
    value->setKontoGrund(1100);
    value->setKontoSpec(5);
    // Differs from the loaded account on purpose: the incoming old value is not used, and the load
    // replaces it with 1100 and 5.
    value->setKontoGrundOld(1200);
    auto linie = Loaded<TEnhedsKalkuleLinieStateCO>(value);
    EXPECT_EQ(linie->konto()->AsInteger(), 110005);
    EXPECT_EQ(linie->kontoGrundOld(), 1100);
    EXPECT_EQ(linie->kontoSpecOld(), 5);
    // Moves the current account to 1200 and 0, while the old parts go on holding 1100 and 5.
    linie->konto()->SetAsInteger(120000);
    auto sendt = linie->GetState();
    EXPECT_EQ(sendt->kontoGrund(), 1200);
    EXPECT_EQ(sendt->kontoSpec(), 0);
    EXPECT_EQ(sendt->kontoGrundOld(), 1100);
    EXPECT_EQ(sendt->kontoSpecOld(), 5);

    // An emptied account is sent as -1 in both parts, and loading those parts gives an empty
    // account again.
    linie->konto()->SetAsInteger(TQ27KontoNr::NullValue);
    sendt = linie->GetState();
    EXPECT_EQ(sendt->kontoGrund(), -1);
    EXPECT_EQ(sendt->kontoSpec(), -1);
    EXPECT_EQ(Loaded<TEnhedsKalkuleLinieStateCO>(sendt)->konto()->AsInteger(), TQ27KontoNr::NullValue);
}

// The ending is matched without regard to case. The word at the start or in the middle of a name
// does not count, and neither does the bare word, which leaves no property name in front of it.
TEST_F(BudgetClientObjectsTest, TypedFlagsAreTheNamesEndingInTastet)
{
    const struct
    {
        const char *Name;
        // The property that the flag belongs to, or an empty text when the name is not that of a
        // flag.
        const char *Base;
    } cases[] = {
        {"maengde1Tastet", "maengde1"},
        {"kontoKildeKol1TASTET", "kontoKildeKol1"},
        {"tastetFoer", ""},
        {"beloebTastetKol1", ""},
        {"Tastet", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TypedFlagBase(QString::fromLatin1(c.Name)), QString::fromLatin1(c.Base)) << c.Name;
}

TEST_F(BudgetClientObjectsTest, AnEditSessionsSaveSetsTheFlagsOfTheChangedValues)
{
    auto value = std::make_shared<budget::TEnhedsKalkuleLinieState>();
    value->setId(QStringLiteral("e2"));
    // Set before the session, on a value that is not edited in it, to show that the save adds
    // flags and does not clear others.
    value->setInternOmsTastet(true);
    auto linie = MakeNew<TEnhedsKalkuleLinieStateCO>();
    Load(linie.get(), value);

    TKOVEditSession session;
    session.Start();
    linie->Setmaengde1(4.0);
    linie->Setmaengde2(5.0);
    session.Stop();
    // The flags are read after Commit, which is what saves the changed object.
    session.Commit();
    const auto sendt = linie->GetState();
    EXPECT_TRUE(sendt->maengde1Tastet());
    EXPECT_FALSE(sendt->pris1Tastet());
    EXPECT_TRUE(sendt->internOmsTastet()) << "a flag already set stays";

    // Saved without a session: nothing marked.
    auto uden = Loaded<TEnhedsKalkuleLinieStateCO>(value);
    uden->Setmaengde1(4.0);
    uden->SaveObject();
    EXPECT_FALSE(uden->maengde1Tastet());
}

TEST_F(BudgetClientObjectsTest, ABudgetTaskKeepsItsColumnEmptyAndShowsWhoLockedIt)
{
    auto value = std::make_shared<budget::TBudgetOpgaveState>();
    value->setId(QStringLiteral("o1"));
    // Comes in with a text but is not passed on, as the check of the sent state shows.
    value->setKolonneBeregning(QStringLiteral("K1+K2"));
    value->setAjourIni(QStringLiteral("DEMO"));
    value->setStedNr(0);
    auto opgave = Loaded<TBudgetOpgaveStateCO>(value);
    EXPECT_EQ(opgave->kolonneNr(), kNull);
    EXPECT_EQ(opgave->stedNr(), 0) << "the site has no rule";
    // The initials are followed by a space, which remains although no further text comes after it.
    EXPECT_EQ(opgave->laastAf(), QStringLiteral("DEMO "));
    auto sendt = opgave->GetState();
    EXPECT_EQ(sendt->kolonneNr(), 0);
    EXPECT_EQ(sendt->kolonneBeregning(), QString());

    // A real column number is neither emptied on loading nor changed on sending.
    value->setKolonneNr(4);
    EXPECT_EQ(Loaded<TBudgetOpgaveStateCO>(value)->GetState()->kolonneNr(), 4);

    // The follow-up's own flag: not loaded, copied by Assign.
    auto kopi = MakeNew<TBudgetOpgaveStateCO>();
    // Set before the load, so a load that reset the flag would be noticed.
    kopi->SetopfolgningVisAarsRegnskab(true);
    Load(kopi.get(), value);
    EXPECT_TRUE(kopi->opfolgningVisAarsRegnskab());
    auto andet = MakeNew<TBudgetOpgaveStateCO>();
    // Assign copies the client's own flag as well as the loaded values, such as column number 4.
    andet->Assign(kopi.get());
    EXPECT_TRUE(andet->opfolgningVisAarsRegnskab());
    EXPECT_EQ(andet->kolonneNr(), 4);
}

// The start of the follow-up is derived. It stays 0 while there is no follow-up end date, and
// otherwise takes the start of the budget period, here 20250101.
TEST_F(BudgetClientObjectsTest, AColumnsFollowUpStartsWithItsBudgetPeriodOnceItHasAFollowUpDate)
{
    auto value = std::make_shared<budget::TKolonneOpstillingState>();
    value->setId(QStringLiteral("k1"));
    value->setBudgetPeriodeFra(20250101);
    auto kolonne = Loaded<TKolonneOpstillingStateCO>(value);
    EXPECT_EQ(kolonne->budgetOpfolgPeriodeFra()->AsInteger(), 0);
    value->setBudgetOpfolgPeriodeTil(20250630);
    // Loads the same object again, so the derived date must be worked out on each load and not
    // just on the first.
    Load(kolonne.get(), value);
    EXPECT_EQ(kolonne->budgetOpfolgPeriodeFra()->AsInteger(), 20250101);
    EXPECT_EQ(kolonne->GetState()->budgetOpfolgPeriodeTil(), 20250630);
}

TEST_F(BudgetClientObjectsTest, ACopySendsItsShownLastYearAndItsSiteAsMinusOneForNone)
{
    const struct
    {
        int VisTilaar;
        int StedNr;
        int SentTilaar;
        int LoadedStedNr;
    } cases[] = {
        {kNull, -1, 2016, kNull},
        {2018, 0, 2018, 0},
        {2017, 7, 2017, 7},
    };
    for (const auto &c : cases) {
        auto value = std::make_shared<budget::TBudgetKopiState>();
        value->setId(QStringLiteral("c1"));
        value->setFraaar(2015);
        // A year that none of the rows expects, so it would stand out if the loaded tilaar were
        // sent.
        value->setTilaar(2030);
        value->setVisTilaar(c.VisTilaar);
        value->setStedNr(c.StedNr);
        auto kopi = Loaded<TBudgetKopiStateCO>(value);
        EXPECT_EQ(kopi->stedNr(), c.LoadedStedNr) << c.StedNr;
        const auto sendt = kopi->GetState();
        EXPECT_EQ(sendt->tilaar(), c.SentTilaar) << c.VisTilaar;
        // For the site, -1 means none and is empty on the client, while 0 is a site number in its
        // own right. Each goes back as it came.
        EXPECT_EQ(sendt->stedNr(), c.StedNr);
    }
}

// Whether a 0 has a meaning is decided by flags in the same state. A write-protected amount of 0
// loads as empty, while a month's 0 loads as empty unless its own flag says that it counts.
TEST_F(BudgetClientObjectsTest, ADepreciationLinesMeaninglessZerosLoadEmptyAndGoBackAsZero)
{
    auto value = std::make_shared<budget::TAfskrivningSpecifikationLinieState>();
    value->setId(QStringLiteral("a1"));
    value->setKostprisSkrivebeskyttet(true);
    value->setMellemResultatSkrivebeskyttet(false);
    // Set for the second month only. The first month has the same 0 without the flag and must load
    // as empty.
    value->setMaanedVardiMd2BetydendeNul(true);
    value->setModkontoErhverv(kNull);
    value->setModkontoPrivat(123456);
    auto linie = Loaded<TAfskrivningSpecifikationLinieStateCO>(value);
    EXPECT_EQ(linie->kostpris(), kNullFloat);
    EXPECT_EQ(linie->mellemResultat(), 0.0);
    EXPECT_EQ(linie->maanedVardiMd1(), kNullFloat);
    EXPECT_EQ(linie->maanedVardiMd2(), 0.0);
    // The display account turns the empty integer into its own null value, while an ordinary
    // number such as 123456 is taken over as it is.
    EXPECT_EQ(linie->tmpModkontoErhverv()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(linie->tmpModkontoPrivat()->AsInteger(), 123456);
    // GetState also changes the object: the empty amounts become 0 in it. The checks of the loaded
    // values therefore have to stand before this call.
    const auto sendt = linie->GetState();
    EXPECT_EQ(sendt->kostpris(), 0.0);
    EXPECT_EQ(sendt->maanedVardiMd1(), 0.0);
    EXPECT_EQ(sendt->modkontoErhverv(), kNull) << "sent from the integer, not the display account";
    EXPECT_EQ(linie->kostpris(), 0.0) << "the object keeps the 0";
}

TEST_F(BudgetClientObjectsTest, DepreciationVariablesSendEmptyIntegersAsZero)
{
    auto value = std::make_shared<budget::TAfskrivningVariableState>();
    value->setId(QStringLiteral("v1"));
    value->setLevetidAar(kNull);
    value->setSolgtAndel(kNullFloat);
    auto variable = Loaded<TAfskrivningVariableStateCO>(value);
    EXPECT_EQ(variable->levetidAar(), kNull) << "loaded as sent";
    // The empty integer is replaced by 0 in the object itself as well as in what is sent, which
    // the last check below confirms. The empty float is left alone.
    const auto sendt = variable->GetState();
    EXPECT_EQ(sendt->levetidAar(), 0);
    EXPECT_EQ(sendt->solgtAndel(), kNullFloat) << "only the empty integer counts";
    EXPECT_EQ(variable->levetidAar(), 0);
}

using supplerendeoplysninger::SupplOplType;

// For an account item the number travels in the numeric value. Loading moves it to the account,
// and sending takes it from there.
TEST_F(BudgetClientObjectsTest, AnAccountItemTakesItsNumberFromTheNumericValueAndSendsIt)
{
    const struct
    {
        double Numerisk;
        int Konto;
    } cases[] = {
        {123456, 123456},
        {999999, 4711},
        {0, 4711},
        {-1, 4711},
        {1234.9, 1234},
    };
    for (const auto &c : cases) {
        auto value = std::make_shared<budget::TBudgetSupLinieState>();
        value->setId(QStringLiteral("s1"));
        value->setOplysningType(SupplOplType::SO_TYPE_KONTONR);
        value->setNumeriskOplysning(c.Numerisk);
        auto linie = MakeLoose<TBudgetSupLinieStateCO>();
        linie->SetObjectID(QStringLiteral("s1"));
        // Set ahead of the load, so that a load which leaves the account alone can be told from
        // one that writes to it.
        linie->kontonr()->SetAsInteger(4711);
        Load(linie.get(), value);
        EXPECT_EQ(linie->kontonr()->AsInteger(), c.Konto) << c.Numerisk;
        EXPECT_EQ(linie->numeriskOplysning(), c.Numerisk) << "the property keeps what was loaded";
    }

    auto value = std::make_shared<budget::TBudgetSupLinieState>();
    value->setId(QStringLiteral("s2"));
    value->setOplysningType(SupplOplType::SO_TYPE_BETALINGSART);
    value->setNumeriskOplysning(3);
    auto linie = Loaded<TBudgetSupLinieStateCO>(value);
    // This type also sends the account in the numeric value, so 7 replaces the loaded 3.
    linie->kontonr()->SetAsInteger(7);
    EXPECT_EQ(linie->GetState()->numeriskOplysning(), 7.0);
    // A whole number is not an account. The numeric value is sent as it was loaded, and the
    // account plays no part.
    value->setOplysningType(SupplOplType::SO_HELTAL);
    EXPECT_EQ(Loaded<TBudgetSupLinieStateCO>(value)->GetState()->numeriskOplysning(), 3.0);
}

TEST_F(BudgetClientObjectsTest, AFiveColumnLineReadsEachColumnsAccountAndFlagsOnlyTheChangedColumn)
{
    auto value = std::make_shared<budget::TBudget5SupLinierState>();
    value->setId(QStringLiteral("f1"));
    value->setOplysningType(SupplOplType::SO_TYPE_KONTONR);
    // A 0 in a column gives account 0 here, not the null account.
    value->setNumeriskOplysningKol1(0);
    value->setNumeriskOplysningKol2(110005);
    auto linie = MakeNew<TBudget5SupLinierStateCO>();
    Load(linie.get(), value);
    EXPECT_EQ(linie->kontonr1()->AsInteger(), 0);
    EXPECT_EQ(linie->kontonr2()->AsInteger(), 110005);

    TKOVEditSession session;
    session.Start();
    // Of the five columns just this one is changed in the session, so its flag is set and that of
    // column 2 is not.
    linie->SetnumeriskOplysningKol3(5.0);
    session.Stop();
    session.Commit();
    const auto sendt = linie->GetState();
    EXPECT_TRUE(sendt->numeriskOplysningKol3Tastet());
    EXPECT_FALSE(sendt->numeriskOplysningKol2Tastet());
    EXPECT_EQ(sendt->numeriskOplysningKol2(), 110005.0);

    auto kopi = MakeNew<TBudget5SupLinierStateCO>();
    kopi->Assign(linie.get());
    EXPECT_EQ(kopi->numeriskOplysningKol2(), 110005.0);
    // Assign copies the numeric values from which the accounts were read, but does not work the
    // accounts out again. A copy needs a load before its account numbers can be used.
    EXPECT_EQ(kopi->kontonr2()->AsInteger(), 0) << "the account numbers are not copied";
}

TEST_F(BudgetClientObjectsTest, ADefinitionLinesNameAccountTravelsAsItsParts)
{
    auto ny = MakeNew<TBudgetDefLinieStateCO>();
    ny->SetTracking(false);
    EXPECT_EQ(ny->navneKontoNr()->AsInteger(), TQ27KontoNr::NullValue);
    // Writing the part directly has no effect on what is sent. The parts are taken from
    // navneKontoNr, which is still empty and gives 0 and 0.
    ny->SetnavneKontoGrund(17);
    auto sendt = ny->GetState();
    EXPECT_EQ(sendt->navneKontoGrund(), 0);
    EXPECT_EQ(sendt->navneKontoSpec(), 0);

    auto value = std::make_shared<budget::TBudgetDefLinieState>();
    value->setId(QStringLiteral("d1"));
    value->setNavneKontoGrund(1234);
    value->setNavneKontoSpec(5);
    // 1234 times 100 plus 5 gives 123405.
    EXPECT_EQ(Loaded<TBudgetDefLinieStateCO>(value)->navneKontoNr()->AsInteger(), 123405);
    // The specification is still 5, but without a basic account there is no account.
    value->setNavneKontoGrund(0);
    EXPECT_EQ(Loaded<TBudgetDefLinieStateCO>(value)->navneKontoNr()->AsInteger(), TQ27KontoNr::NullValue);
}

// One short code stands for two properties. Writing it sets both the kind and the year column, and
// reading it back builds the text from one or the other, depending on the type of the interval.
TEST_F(BudgetClientObjectsTest, AnIntervalsKindCodeSetsItsKindAndYearColumn)
{
    const struct
    {
        const char *Tekst;
        SupplOplType Type;
        budget::PreviewRefType Ref;
    } writes[] = {
        {"KTO", SupplOplType::SO_TYPE_KONTONR, budget::PreviewRefType::GENOPS},
        {"2S", SupplOplType::SO_HELTAL, budget::PreviewRefType::SIDSTEAAR2},
        {"GEN", SupplOplType::SO_HELTAL, budget::PreviewRefType::GENOPS},
        {"3", SupplOplType::SO_HELTAL, budget::PreviewRefType::DETTEAAR3},
    };
    for (const auto &c : writes) {
        // A new object for each code, so a property the setter failed to write could not pass on a
        // value from the row before.
        auto interval = MakeNew<TBudgetDefLinieIntervalStateCO>();
        interval->SetoplysningTypeTekst(QString::fromLatin1(c.Tekst));
        EXPECT_EQ(interval->oplysningType(), c.Type) << c.Tekst;
        EXPECT_EQ(interval->prevRefType(), c.Ref) << c.Tekst;
    }

    auto preview = MakeNew<TBudgetDefLinieIntervalStateCO>();
    // For a preview the code comes from the year column, so 4S is shown although the kind is an
    // account number.
    preview->SetItype(budget::IntervalType::PREVIEW);
    preview->SetprevRefType(budget::PreviewRefType::SIDSTEAAR4);
    preview->SetoplysningType(SupplOplType::SO_TYPE_KONTONR);
    EXPECT_EQ(preview->oplysningTypeTekst(), QStringLiteral("4S"));
    // With the type changed the same object shows KTO, because the code now comes from the kind.
    // The year column is still set but no longer matters.
    preview->SetItype(budget::IntervalType::KONTO);
    EXPECT_EQ(preview->oplysningTypeTekst(), QStringLiteral("KTO"));
    // A date has no code of its own and reads as an empty text.
    preview->SetoplysningType(SupplOplType::SO_TYPE_DATO);
    EXPECT_EQ(preview->oplysningTypeTekst(), QString());
}

TEST_F(BudgetClientObjectsTest, AnIntervalSendsItsAccountsForAccountRangesAndItsLinesId)
{
    auto linie = MakeNew<TBudgetDefLinieStateCO>();
    auto value = std::make_shared<budget::TBudgetDefLinieIntervalState>();
    value->setId(QStringLiteral("iv1"));
    value->setIType(budget::IntervalType::KONTO);
    value->setFraInterval(100000);
    value->setTilInterval(199999);
    // An id that differs from the new line's, so that the one sent later must come from the link
    // made below.
    value->setBudgetDefLinieID(QStringLiteral("gammel"));
    auto interval = Loaded<TBudgetDefLinieIntervalStateCO>(value);
    EXPECT_EQ(interval->fraintervalKontonummer()->AsInteger(), 100000);
    EXPECT_EQ(interval->budgetDefLinieID(), QStringLiteral("gammel"));
    interval->SetTracking(false);
    // Changes the plain number but not the account beside it. For an account range the account is
    // what is sent, so the 5 does not get through.
    interval->Setfrainterval(5);
    // Linking the interval also enters it in the line's own list, which the count below checks,
    // and the line's ObjectID replaces the loaded id when sending.
    interval->SetbudgetDefLinie(linie.get());
    auto sendt = interval->GetState();
    EXPECT_EQ(sendt->fraInterval(), 100000) << "the account number takes precedence";
    EXPECT_EQ(sendt->budgetDefLinieID(), linie->ObjectID());
    EXPECT_EQ(linie->budgetDefLinieIntervaller()->Count(), 1);

    // A range of another type has no accounts, so its plain number 12 is sent.
    value->setIType(budget::IntervalType::PRODUKTIONSGREN);
    value->setFraInterval(12);
    auto gren = Loaded<TBudgetDefLinieIntervalStateCO>(value);
    EXPECT_EQ(gren->GetState()->fraInterval(), 12);
}

// Returns the base type, so that the states can be put straight into the list that ListFromStates
// takes.
std::shared_ptr<TValueState> ResultatLinie(const QString &Id, double ResultatKol2)
{
    auto value = std::make_shared<budget::TResultatBudgetLinieState>();
    value->setId(Id);
    value->setResultatKol2(ResultatKol2);
    // Set to true so that the false in the sent state shows that it is not carried.
    value->setStreg(true);
    return value;
}

TEST_F(BudgetClientObjectsTest, AListedLineIsRefreshedInPlaceWithOneNoticeAndAnEmptyIdAddsNothing)
{
    using FacadeCalls::ListFromStates;
    // Two states go in and one object comes out, as the state with an empty id is skipped. The
    // caller owns the returned list.
    std::unique_ptr<TKOVObjectList> foerste(ListFromStates(TResultatBudgetLinieStateCO::StaticClass(),
        {ResultatLinie(QStringLiteral("r1"), 100.0), ResultatLinie(QString(), 5.0)}, FacadeCalls::TRefresh::Reload));
    ASSERT_EQ(foerste->Count(), 1);
    auto *linie = static_cast<TResultatBudgetLinieStateCO *>(foerste->Items(0));
    TChangedProperties view;
    linie->AttachView(&view);
    // The same id with a new value. The list must hold the very object from the first call,
    // reloaded, so that a view attached to it sees the change.
    std::unique_ptr<TKOVObjectList> anden(ListFromStates(TResultatBudgetLinieStateCO::StaticClass(),
        {ResultatLinie(QStringLiteral("r1"), 0.0)}, FacadeCalls::TRefresh::Reload));
    linie->DetachView(&view);
    ASSERT_EQ(anden->Count(), 1);
    EXPECT_EQ(anden->Items(0), linie);
    // One entry with an empty name: the reload gives a single notice for the whole object instead
    // of one for each changed property.
    EXPECT_EQ(view.Names, QStringList{QString()});
    EXPECT_EQ(linie->resultatKol2(), 0.0) << "an unlisted 0 stays 0";
    const auto sendt = linie->GetState();
    EXPECT_FALSE(sendt->streg()) << "no rule member is carried";
    EXPECT_EQ(sendt->resultatKol2(), 0.0);
}
TEST_F(BudgetClientObjectsTest, ASystemCalculationsOpenEndShowsEmpty)
{
    auto value = std::make_shared<budget::TEnhedsKalkuleState>();
    value->setId(QStringLiteral("s1"));
    value->setPeriodeFra(20250101);
    // This date stands for an open end and is shown as empty, while an ordinary end date such as
    // 20251231 is kept.
    value->setPeriodeTil(99991231);
    auto kalkule = Loaded<TEnhedsKalkuleStateCO>(value);
    EXPECT_TRUE(kalkule->periodeTil()->IsEmpty());
    value->setPeriodeTil(20251231);
    EXPECT_EQ(Loaded<TEnhedsKalkuleStateCO>(value)->periodeTil()->AsInteger(), 20251231);
}

TEST_F(BudgetClientObjectsTest, ClearingTheSearchFieldsTellsNoView)
{
    auto soeg = MakeNew<TBasisoplysningSoegeParamStateCO>();
    soeg->SetemneGruppeId(QStringLiteral("7"));
    soeg->Setemne(QStringLiteral("Korn"));
    soeg->SetbasisNummer(12);
    // Attached after the fields have been filled, so that any name it collects must come from the
    // clearing.
    TChangedProperties view;
    soeg->AttachView(&view);
    soeg->RydSoegefelter();
    soeg->DetachView(&view);
    EXPECT_TRUE(view.Names.isEmpty());
    const auto sendt = soeg->GetState();
    // The cleared group is sent as the text -1 and not as an empty text, unlike the subject beside
    // it. The number goes back as 0.
    EXPECT_EQ(sendt->emneGruppeId(), QStringLiteral("-1"));
    EXPECT_EQ(sendt->emne(), QString());
    EXPECT_EQ(sendt->basisNummer(), 0);
}
} // namespace BudgetClientObjectsTest
