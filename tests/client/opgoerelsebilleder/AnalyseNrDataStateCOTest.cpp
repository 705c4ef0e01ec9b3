// A line of an analysis picture: the start values it keeps, the zeros of a line that is not printed, what
// its copy to a value sends and gives back, and the change codes an edit session's save sets.

#include <array>
#include <memory>
#include <string>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVEditSession.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseNrDataStateCO.h"

namespace AnalyseNrDataStateCOTest {

using namespace statecotests;
using TValue = opgoerelsebilleder::TAnalyseNrDataState;
using TKolonner = std::array<double, TAnalyseNrDataStateCO::KolonneAntal>;

// A line of analysis 10 with the values 100, 200, ... 600, unmarked; Udskriv says whether it is printed.
std::shared_ptr<TValue> Linie(bool Udskriv)
{
    // The text is left open here, so the columns can be appended and the closing brace added last.
    // The markers hold one blank, the code of an unmarked value.
    std::string text = R"({"id":"a1","analyseNr":10,"linieNr":1200,"udskrivLinie":)"
        + std::string(Udskriv ? "true" : "false")
        + R"(,"udskrivLinieNiv":" ","linieTilstand":true,"kol0Tekst":"Foder")";
    // Adds each column's value and marker with a leading comma. For n = 2 that is
    // ,"kol2Data":200,"kol2DataNiv":" ".
    for (int n = 1; n <= 6; ++n)
        text += ",\"kol" + std::to_string(n) + "Data\":" + std::to_string(n * 100) + ",\"kol" + std::to_string(n)
            + "DataNiv\":\" \"";
    return FromJson<TValue>(text + "}");
}

// Reads what the object shows at this moment. Index 0 is column 1, the same order as in Sendt, so
// the two arrays can be compared with the same constants.
TKolonner Vist(const TAnalyseNrDataStateCO *Obj)
{
    return {Obj->kol1Data(), Obj->kol2Data(), Obj->kol3Data(), Obj->kol4Data(), Obj->kol5Data(), Obj->kol6Data()};
}

TKolonner Sendt(const std::shared_ptr<TValue> &Value)
{
    return {Value->kol1Data(), Value->kol2Data(), Value->kol3Data(), Value->kol4Data(), Value->kol5Data(),
        Value->kol6Data()};
}

// Must match the n * 100 that Linie writes for columns 1 to 6.
const TKolonner kServerens{100, 200, 300, 400, 500, 600};
const TKolonner kNuller{};

// Loading an unprinted line splits each value in two: the shown column becomes 0 while the
// server's number is kept as the start value. GetState sends the zeros and then refills the object
// from the start values.
TEST(AnalyseNrDataStateCO, ALineNotPrintedShowsZerosAndKeepsTheServersValuesAsStartValues)
{
    TNew<TAnalyseNrDataStateCO> linie = MakeNew<TAnalyseNrDataStateCO>();
    Load(linie.get(), Linie(false));
    EXPECT_EQ(Vist(linie.get()), kNuller);
    EXPECT_EQ(linie->startKol1Data, 100.0);
    EXPECT_EQ(linie->startKol6Data, 600.0);
    EXPECT_TRUE(linie->startLinieTilstand);

    // Sent unchanged: the zeros go, and the line shows the server's values again.
    EXPECT_EQ(Sendt(linie->GetState()), kNuller);
    // GetState changes the object as well as building the value, so the shown columns have to be
    // read again after it. Before the call they were 0, now they are 100 to 600.
    EXPECT_EQ(Vist(linie.get()), kServerens);

    // A column marked as changed keeps, and sends, the value entered.
    Load(linie.get(), Linie(false));
    // No edit session runs here, so the setter alone leaves the marker blank. The '*' is set by
    // hand to make column 2 count as changed.
    linie->Setkol2Data(250);
    linie->Setkol2DataNiv(QChar(u'*'));
    EXPECT_EQ(Sendt(linie->GetState()), (TKolonner{0, 250, 0, 0, 0, 0}));
    // The restore skips the marked column: 250 stays instead of going back to its start value 200,
    // while the unmarked five return to theirs.
    EXPECT_EQ(Vist(linie.get()), (TKolonner{100, 250, 300, 400, 500, 600}));
}

TEST(AnalyseNrDataStateCO, APrintedLineSendsAndKeepsItsValues)
{
    TNew<TAnalyseNrDataStateCO> linie = MakeNew<TAnalyseNrDataStateCO>();
    Load(linie.get(), Linie(true));
    linie->Setkol1Data(111);
    const TKolonner vist{111, 200, 300, 400, 500, 600};
    EXPECT_EQ(Sendt(linie->GetState()), vist);
    EXPECT_EQ(Vist(linie.get()), vist);
}

// The session's save does the work: the switch from unprinted to printed is noticed there, and the
// start values replace the zeros that the load left.
TEST(AnalyseNrDataStateCO, PrintingSwitchedOnInAnEditSessionBringsTheStartValuesBack)
{
    TNew<TAnalyseNrDataStateCO> linie = MakeNew<TAnalyseNrDataStateCO>();
    Load(linie.get(), Linie(false));
    TKOVEditSession session;
    session.Start();
    linie->SetudskrivLinie(true);
    session.Stop();
    session.Commit();
    EXPECT_EQ(linie->udskrivLinieNiv(), u'*');
    // Column 1 went from 0 to 100 in the save, yet it is not marked. The marker stands for the
    // user's change, which here was the print flag alone.
    EXPECT_EQ(linie->kol1DataNiv(), u' ');
    EXPECT_EQ(Vist(linie.get()), kServerens);
    EXPECT_EQ(Sendt(linie->GetState()), kServerens);
}

TEST(AnalyseNrDataStateCO, AnEditSessionsSaveMarksOnlyTheValuesItChanged)
{
    TNew<TAnalyseNrDataStateCO> linie = MakeNew<TAnalyseNrDataStateCO>();
    Load(linie.get(), Linie(true));
    TKOVEditSession session;
    session.Start();
    linie->Setkol3Data(350);
    // 400 is what Linie already gave column 4, so this setter call brings no difference for the
    // save to find.
    linie->Setkol4Data(400);
    session.Stop();
    session.Commit();
    EXPECT_EQ(linie->kol3DataNiv(), u'*');
    EXPECT_EQ(linie->kol4DataNiv(), u' ') << "the same value again is no change";
    EXPECT_EQ(linie->udskrivLinieNiv(), u' ');

    // Outside an edit session a save marks nothing.
    linie->Setkol5Data(1);
    // Column 5 really differs from its loaded 500, so the blank marker below comes from the
    // absence of a session and not from an equal value.
    linie->SaveObject();
    EXPECT_EQ(linie->kol5DataNiv(), u' ');
}

TEST(AnalyseNrDataStateCO, ANewLineSendsTheFloatNullAndAssignLeavesTheClientsOwnFields)
{
    TNew<TAnalyseNrDataStateCO> linie = MakeNew<TAnalyseNrDataStateCO>();
    const TKolonner nuller{TQ27CorbaObject::NullFloat, TQ27CorbaObject::NullFloat, TQ27CorbaObject::NullFloat,
        TQ27CorbaObject::NullFloat, TQ27CorbaObject::NullFloat, TQ27CorbaObject::NullFloat};
    const std::shared_ptr<TValue> sendt = linie->GetState();
    EXPECT_EQ(Sendt(sendt), nuller);
    EXPECT_EQ(sendt->linieNr(), 0);
    // The GetState above ran the restore on this unprinted line too. With start values of 0 it
    // turned the float nulls into zeros.
    EXPECT_EQ(Vist(linie.get()), kNuller) << "a line never loaded has no start values";

    TLoose<TAnalyseNrDataStateCO> kilde = Loaded<TAnalyseNrDataStateCO>(Linie(true));
    // Both flags are set on the source so that a copy of them would show as true on the target
    // below.
    kilde->SettomLinie(true);
    kilde->SetfindesDetailinie(true);
    linie->Assign(kilde.get());
    EXPECT_EQ(Vist(linie.get()), kServerens);
    EXPECT_EQ(linie->kol0Tekst(), QStringLiteral("Foder"));
    EXPECT_FALSE(linie->tomLinie());
    EXPECT_FALSE(linie->findesDetailinie());
    // Assign copies the shown columns but not the start values: column 1 is 100 on the target
    // while its start value is still 0.
    EXPECT_EQ(linie->startKol1Data, 0.0);
    EXPECT_FALSE(linie->startLinieTilstand);
}

} // namespace AnalyseNrDataStateCOTest
