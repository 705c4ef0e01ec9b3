// The small client objects of the chart of accounts: a heading's two account numbers kept as one, the
// lines of a supplementary text replaced (never appended) and restored by a rollback, the account-list
// search with its defaults, and the module's registrations.

#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVEditSession.h"
#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/businessclasses/ListKontiSoegeParamStateCO.h"
#include "modules/kontoplan/businessclasses/ListKontoOverskrifterParamStateCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"

namespace KontoplanStateCOTest {

using namespace statecotests;
using namespace kontoplan;

// Passes JSON text through FromJson and Loaded into client objects and reads it back through
// GetState and Json, so one comparison of text covers both directions. MakeNew supplies fresh
// objects, which show the defaults and serve as targets for Assign. The registration test works
// differently: it fills the class tables with RegisterKontoplanClasses and then queries them by
// name. The text is compared character by character, so the order and spelling of the members here
// must match what Json writes.
const std::string kOverskrift
    = R"({"id":"o1","kontoNiveau":{"value":1},"fraKontoNummer":560000,"grenNiveau":2,"overskriftsTekst":"Salg"})";

TEST(KontoOverskriftStateCO, TheAccountNumberObjectIsTheOneSentAndFollowsTheNumberRead)
{
    auto overskrift = Loaded<TKontoOverskriftStateCO>(FromJson<TKontoOverskriftState>(kOverskrift));
    // The last two digits are the specification and the rest the basic account: 560000 gives 5600
    // and 0.
    EXPECT_EQ(overskrift->kontonummer()->GetGrundkonto(), 5600);
    EXPECT_EQ(overskrift->kontonummer()->GetSpecifikation(), 0);
    EXPECT_EQ(overskrift->kontoNiveau(), KontoNiveauer::KREDS_NIVEAU);
    EXPECT_EQ(Json(overskrift->GetState()), kOverskrift);

    // The member and the number object are given different values on purpose. GetState sends the
    // object's 123400, and afterwards the member reads 123400 too, so the 999900 set directly is
    // lost.
    overskrift->SetfraKontoNummer(999900);
    overskrift->kontonummer()->SetAsInteger(123400);
    EXPECT_EQ(overskrift->GetState()->fraKontoNummer(), 123400);
    EXPECT_EQ(overskrift->fraKontoNummer(), 123400);

    ExpectEmptyIdChangesOnlyTheId<TKontoOverskriftStateCO, TKontoOverskriftState>(kOverskrift);
}

TEST(KontoOverskriftStateCO, AssignCopiesTheNumbersButNotTheNumberObject)
{
    auto kilde = Loaded<TKontoOverskriftStateCO>(FromJson<TKontoOverskriftState>(kOverskrift));
    auto kopi = MakeNew<TKontoOverskriftStateCO>();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->fraKontoNummer(), 560000);
    EXPECT_EQ(kopi->grenNiveau(), 2);
    EXPECT_EQ(kopi->overskriftsTekst(), QStringLiteral("Salg"));
    // Assign leaves the copy's number object at 0 although its fraKontoNummer is already 560000,
    // so the two differ right after a copy.
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 0);

    auto andet = MakeNew<TListKontoOverskrifterParamStateCO>();
    kopi->Assign(andet.get());
    EXPECT_EQ(kopi->grenNiveau(), 2) << "a source of another class changes nothing";
}

TEST(SupplerendeTeksterStateCO, EachValueReplacesTheLines)
{
    auto loest = Loaded<TSupplerendeTeksterStateCO>(
        FromJson<TSupplerendeTeksterState>(R"({"id":"t1","linier":["en","to","tre"]})"));
    EXPECT_EQ(loest->linier(), (QStringList{"en", "to", "tre"}));
    // The second value goes into the same object, because only then would appending show: it would
    // give four lines, from "en" to "fire".
    Load(loest.get(), FromJson<TSupplerendeTeksterState>(R"({"id":"t1","linier":["fire"]})"));
    EXPECT_EQ(loest->linier(), QStringList{"fire"});
    // An empty id makes the load skip the whole value, so "fem" never arrives and the line from
    // the load before stays.
    Load(loest.get(), FromJson<TSupplerendeTeksterState>(R"({"id":"","linier":["fem"]})"));
    EXPECT_EQ(loest->linier(), QStringList{"fire"}) << "a value without id";

    // An edit of the lines is logged like any property, so a rollback brings them back.
    auto tekst = MakeNew<TSupplerendeTeksterStateCO>();
    // Set before the session starts, so this is the state the rollback has to come back to.
    tekst->Setlinier({QStringLiteral("seks")});
    TKOVEditSession session;
    session.Start();
    // The edit must lie between Start and Stop to be logged. The value is built after Stop but
    // before Rollback, while the lines are still empty.
    tekst->Setlinier({});
    session.Stop();
    const auto sent = tekst->GetState();
    EXPECT_EQ(sent->id(), tekst->ObjectID());
    EXPECT_TRUE(sent->linier().isEmpty());
    EXPECT_NE(Json(sent).find(R"("linier":[])"), std::string::npos) << "an empty list goes as an empty sequence";
    session.Rollback();
    EXPECT_EQ(tekst->linier(), QStringList{"seks"});
}

TEST(ListKontiSoegeParamStateCO, ANewSearchRunsForwardsOverAllAccountsForNoDistrictPropertyOrPlace)
{
    auto soegning = MakeNew<TListKontiSoegeParamStateCO>();
    const auto sent = soegning->GetState();
    // A new object gets an id of its own, so a fixed one is put on the value before the whole text
    // is compared.
    sent->setId(QStringLiteral("s1"));
    // District, property and place start at -1, whereas the chart number, the account range and
    // the count start at 0. A changed default shows up here as a difference in the text.
    EXPECT_EQ(Json(sent),
        R"({"id":"s1","kontoplanNummer":0,"kredsNummer":-1,"systemNummer":-1,"fraKonto":0,"tilKonto":0,"antal":0,)"
        R"("fremad":true,"soegeord":"","visAlle":true,"visAnvendte":false,"kunAabenForOmsaetning":false,)"
        R"("kunLikvideKonti":false,"medtagNavnekonti":false,"kodeSted":-1,"visControl":false})");

    // Each value set here differs from its default, for example fremad goes from true to false, so
    // a member that Assign left out would make the two texts differ.
    soegning->SetkontoplanNummer(1);
    soegning->SetSoegeord(QStringLiteral("korn"));
    soegning->Setfremad(false);
    soegning->SetvisControl(true);
    soegning->SetkodeSted(4);
    auto kopi = MakeNew<TListKontiSoegeParamStateCO>();
    kopi->Assign(soegning.get());
    const auto kopiSendt = kopi->GetState();
    // The id is made equal by hand, so the comparison is about the search members and not about
    // whose id the copy has.
    kopiSendt->setId(soegning->ObjectID());
    EXPECT_EQ(Json(kopiSendt), Json(soegning->GetState()));

    auto andet = MakeNew<TKontoForvalgCO>();
    kopi->Assign(andet.get());
    EXPECT_EQ(kopi->Soegeord(), QStringLiteral("korn")) << "a source of another class changes nothing";
}

TEST(KontoplanRegistration, FindsEveryClassByItsNameAndItsServerNameAndTheTextOfAnAccount)
{
    RegisterKontoplanClasses();
    // The second call is deliberate: registering again must neither fail nor disturb the lookups
    // below. Test fixtures rely on this when they register in each SetUp.
    RegisterKontoplanClasses();
    const struct
    {
        const char *ServerName;
        const TKOVClass *Class;
    } cases[] = {
        {"dk.kov.q27.kontoplan.server.KontoState", TKontoStateCO::StaticClass()},
        {"dk.kov.q27.kontoplan.server.ListKontiSoegeParamState", TListKontiSoegeParamStateCO::StaticClass()},
        {"dk.kov.q27.kontoplan.server.SupplerendeTeksterState", TSupplerendeTeksterStateCO::StaticClass()},
        {"dk.kov.q27.kontoplan.server.KontoForvalg", TKontoForvalgCO::StaticClass()},
        {"dk.kov.q27.kontoplan.server.KontoOverskriftState", TKontoOverskriftStateCO::StaticClass()},
        {"dk.kov.q27.kontoplan.server.ListKontoOverskrifterParamState",
            TListKontoOverskrifterParamStateCO::StaticClass()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ServerName);
        // The three lookups go from server name to class, from class to server name and from
        // client class name to class. Checking both directions catches two classes that share a
        // server name. Classes are compared by pointer, so it must be the very same class object.
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QString::fromLatin1(c.ServerName)), c.Class);
        EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(c.Class), QString::fromLatin1(c.ServerName));
        EXPECT_EQ(GetClass(c.Class->ClassName()), c.Class);
    }
    // The facade is looked up by its client name only and therefore has no row in the table above.
    EXPECT_EQ(GetClass(QStringLiteral("TKontoplanFacadeCO")), TKontoplanFacadeCO::StaticClass());
    // The broker knows which class the property supplerendeTekst of an account leads to, and gives
    // it from the class and the property name alone.
    EXPECT_EQ(AssociationBroker()->TargetClassOf(TKontoStateCO::StaticClass(), QStringLiteral("supplerendeTekst")),
        TSupplerendeTeksterStateCO::StaticClass());
}

} // namespace KontoplanStateCOTest
