// The set-up objects of the analyses: the level codes a heading's save marks, an interval's and a standard
// column's start, the account and the chart of accounts of a line set-up, and Assign between classes.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseIntervalStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"

namespace AnalyseStateCOTest {

using namespace statecotests;
constexpr int kNull = TQ27CorbaObject::NullInt;

// The save compares each heading line with what was loaded and writes '*' over the level code of a
// changed one. Codes of unchanged members keep the letter they came with.
TEST(AnalyseStateCO, AHeadingsSaveInAnEditSessionMarksTheChangedLinesLevelCode)
{
    TNew<TAnalyseKolonneOverskriftStateCO> overskrift = MakeNew<TAnalyseKolonneOverskriftStateCO>();
    // The level codes differ, L for the first line and E for the second, so a code overwritten by
    // mistake would be seen.
    Load(overskrift.get(),
        FromJson<opgoerelsebilleder::TAnalyseKolonneOverskriftState>(
            R"({"id":"k1","analyseNr":10,"overskriftNiveau":"L","kolonneNr":1,"kolonneNrNiv":"L",)"
            R"("overskrift1":"Kvæg","overskrift1Niv":"L","overskrift2":"i alt","overskrift2Niv":"E"})"));
    TKOVEditSession session;
    session.Start();
    overskrift->Setoverskrift1(QStringLiteral("Malkekøer"));
    overskrift->SetoverskriftNiveau(QChar(u'E'));
    session.Stop();
    session.Commit();
    EXPECT_EQ(overskrift->overskrift1Niv(), u'*');
    EXPECT_EQ(overskrift->overskrift2Niv(), u'E');
    EXPECT_EQ(overskrift->kolonneNrNiv(), u'L');
    // The level itself was changed from L to E in the session. It has no accompanying code member,
    // so the new value stands and no '*' replaces it.
    EXPECT_EQ(overskrift->overskriftNiveau(), u'E') << "no level code of its own";
}

// Checks the start values of two objects that were never loaded, both on the object and in the
// value it sends. A missing date goes out as 0.
TEST(AnalyseStateCO, ANewIntervalMayBeEditedAndANewStandardColumnHasNoDate)
{
    TNew<TAnalyseIntervalStateCO> interval = MakeNew<TAnalyseIntervalStateCO>();
    EXPECT_TRUE(interval->maaEditeres());
    EXPECT_TRUE(interval->GetState()->maaEditeres());

    TNew<TAnalyseFordelingStateCO> fordeling = MakeNew<TAnalyseFordelingStateCO>();
    EXPECT_EQ(fordeling->GetState()->ajourDato(), 0);
}

// The server holds an account as a pair, the client as one number. Loading joins the pair and
// GetState splits it again, so each case is checked in both directions.
TEST(AnalyseStateCO, ALineSetUpHoldsItsAccountAsOneNumberAndExchangesNullAndZeroInTheChart)
{
    using TValue = opgoerelsebilleder::TAnalyseLinieState;
    // In the first case 1234 and 5 join to 1234 * 100 + 5 = 123405 and split back unchanged. A
    // base of -1 makes the whole account empty, so the 7 of the third case is lost and -1 goes
    // back for both parts. The chart of accounts reads 0 as null and sends null as 0.
    const struct
    {
        const char *Members;
        int Kontonummer, KontoplanNr;
        int SendtGrund, SendtSpec, SendtKontoplan;
    } cases[] = {
        {R"("gemPaaKontoGrund":1234,"gemPaaKontoSpec":5,"kontoplanNr":3)", 123405, 3, 1234, 5, 3},
        {R"("gemPaaKontoGrund":-1,"gemPaaKontoSpec":-1,"kontoplanNr":0)", -1, kNull, -1, -1, 0},
        {R"("gemPaaKontoGrund":-1,"gemPaaKontoSpec":7,"kontoplanNr":-2147483647)", -1, kNull, -1, -1, 0},
    };
    for (const auto &c : cases) {
        // Names the members of the failing case in the test's output, since the cases share the
        // same checks.
        SCOPED_TRACE(c.Members);
        TLoose<TAnalyseLinieStateCO> linie
            = Loaded<TAnalyseLinieStateCO>(FromJson<TValue>(std::string(R"({"id":"l1",)") + c.Members + "}"));
        EXPECT_EQ(linie->gemPaaKontoNummer()->AsInteger(), c.Kontonummer);
        EXPECT_EQ(linie->kontoplanNr(), c.KontoplanNr);
        const std::shared_ptr<TValue> sendt = linie->GetState();
        EXPECT_EQ(sendt->gemPaaKontoGrund(), c.SendtGrund);
        EXPECT_EQ(sendt->gemPaaKontoSpec(), c.SendtSpec);
        EXPECT_EQ(sendt->kontoplanNr(), c.SendtKontoplan);
    }

    // A new line has the account 0; an emptied one sends -1 and -1.
    TNew<TAnalyseLinieStateCO> ny = MakeNew<TAnalyseLinieStateCO>();
    // Kept in scope until after GetState, because the setter is handed its address.
    TQ27KontoNr tom;
    // An account set to its null value stands for an emptied field, which is different from the 0
    // a new line starts with.
    tom.SetAsInteger(TQ27KontoNr::NullValue);
    ny->SetgemPaaKontoNummer(&tom);
    EXPECT_EQ(ny->GetState()->gemPaaKontoGrund(), -1);

    // A pair out of range stops the load before anything changed.
    TLoose<TAnalyseLinieStateCO> linie = Loaded<TAnalyseLinieStateCO>(FromJson<TValue>(R"({"id":"l1","linieNr":4})"));
    // The base 10000 is refused, while the 1234 above was accepted. The same value also carries
    // linieNr 5, which would be visible on the object if members were taken over before the
    // account is checked.
    EXPECT_THROW(
        Load(linie.get(), FromJson<TValue>(R"({"id":"l1","linieNr":5,"gemPaaKontoGrund":10000})")), EKOVInvalidValue);
    // Still the 4 of the first load, so the refused load left nothing half done.
    EXPECT_EQ(linie->linieNr(), 4);
}

// Both classes have a linieNr, 3 in the source and 8 in the target. A copy by member name would
// therefore turn the 8 into 3; Assign must look at the class first.
TEST(AnalyseStateCO, AssignFromAnotherClassChangesNothing)
{
    TLoose<TProdgreneResultatLinieStateCO> linie = Loaded<TProdgreneResultatLinieStateCO>(
        FromJson<opgoerelsebilleder::TProdgreneResultatLinieState>(R"({"id":"p1","linieNr":3,"linieNavn":"DB"})"));
    TLoose<TProdgreneResultatValueStateCO> vaerdi
        = Loaded<TProdgreneResultatValueStateCO>(FromJson<opgoerelsebilleder::TProdgreneResultatValueState>(
            R"({"id":"v1","linieNr":8,"prodGrenNr":2,"value":1.5})"));
    vaerdi->Assign(linie.get());
    EXPECT_EQ(vaerdi->linieNr(), 8);
    EXPECT_EQ(vaerdi->value(), 1.5);
}

} // namespace AnalyseStateCOTest
