// The statement facade object's status reads against a canned transport: the member and period each
// sends, the status object re-keyed to the server's id, which live objects a list refreshes, and how a
// failure ends.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/StubTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTime.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/BilledTilstandStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseRegistration.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeSammentaelStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

namespace OpgoerelseFacadeCOStatusTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;
using stubtest::Replaced;

// The key faerdigTilstanddrift has a small d on the wire. The test reads its Låst back through
// faerdigTilstandDrift(), so this spelling is part of what is checked.
const std::string kStatusBillede
    = R"({"id":"b1","fraDato":20240101,"tilDato":20241231,"driftStatus":1,"likviditetStatus":0,"momsStatus":2,)"
      R"("skatStatus":2,"faerdigTilstandMoms":"M","faerdigTilstandSkat":"S","faerdigTilstanddrift":"Låst",)"
      R"("faerdigTilstandLikv":"L","faerdigAabneNotater":[1,4,6],"faerdigAccepteredeNotater":[2,3,5]})";
// Tests make variants by replacing exact pieces of this text, such as the id t1 and the picture
// name, so those pieces must stay letter for letter as they are.
const std::string kTilstand
    = R"({"id":"t1","billedNavn":"Finansielle poster","billedUnderType":"FI","tilstandDrift":"D","tilstandLikv":"L",)"
      R"("tilstandMoms":"M","tilstandSkat":"S","aabneKontroller":1,"accepteredeKontroller":2,)"
      R"("accepteredeNotater":[5,0,1],"fejlKontroller":3,"aabneNotater":[6,8,0]})";
// The tax part has the time 111111 but date 0, while the VAT part has both, so one answer shows a
// time that is kept and a time that reads empty.
const std::string kBilledTilstand
    = R"({"id":"bi1","tilstandNavn":"Beregnet","momsIni":"AB","momsDato":20250101,"momsKlok":101010,)"
      R"("skatIni":"","skatDato":0,"skatKlok":111111,"driftIni":"EF","driftDato":20250103,"driftKlok":121212,)"
      R"("likvIni":"ØÅ","likvDato":20250104,"likvKlok":131313})";

class OpgoerelseFacadeCOStatusTest : public TFacadeTest<TOpgoerelseFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpgoerelseClasses();
    }

    // The period belongs to the system object: listKontroludfaldSammentael takes no dates, yet
    // sends 20240101 and 20241231 from here.
    void PrepareSystem() override
    {
        FSystem->SetopgaveValgFradato(20240101);
        FSystem->SetopgaveValgTildato(20241231);
    }

    // Id goes between the quotes as it is, so it must need no JSON escaping. The member is not
    // made current; the caller holds it or hands it to the system object.
    TMedlemsoplysningerStateCO *Member(int SystemNummer, const std::string &Id)
    {
        const auto value = statecotests::FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":")" + Id + R"(","systemNummer":)" + std::to_string(SystemNummer) + "}");
        return TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(value->id(), value);
    }

    void ChooseMember() { FSystem->SetaktueltMedlem(Member(5001, "m1")); }

    // The date has no Qt parent, so FDatoer owns it until the fixture goes. Its pointer stays
    // valid when the vector grows, because the vector moves the owners and not the dates.
    TKOVDate *Dato(int Value)
    {
        TKOVDate *dato = FDatoer.emplace_back(std::make_unique<TKOVDate>(static_cast<QObject *>(nullptr))).get();
        dato->SetAsInteger(Value);
        return dato;
    }

    std::vector<std::unique_ptr<TKOVDate>> FDatoer;
};

TEST_F(OpgoerelseFacadeCOStatusTest, StatusInformationIsThatOfTheMemberPassed)
{
    EXPECT_EQ(FFacade->hentStatusoplysninger(nullptr, QStringLiteral("FI")), nullptr);
    EXPECT_TRUE(FExchange.Requests.empty());

    // The member is held but never made current, so the 6002 in the request can come from the
    // argument alone.
    TMedlemsoplysningerStateCO *medlem = Held(Member(6002, "m2"));
    FExchange.Answers = {Value(R"({"id":"s1","tilstandDrift":"Låst"})")};
    TStatusoplysningerStateCO *status = Held(FFacade->hentStatusoplysninger(medlem, QStringLiteral("FI")));
    EXPECT_EQ(Operation(), "hentStatusoplysninger");
    EXPECT_EQ(Args(), R"([6002,"FI"])");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->tilstandDrift(), QStringLiteral("Låst"));

    // An answer whose id is empty stands for no object and gives null, not an empty status object.
    FExchange.Answers = {Value(R"({"id":""})")};
    EXPECT_EQ(FFacade->hentStatusoplysninger(medlem, QStringLiteral("FI")), nullptr);
    Fail([] { throw EReconnected(QString()); });
    EXPECT_THROW(FFacade->hentStatusoplysninger(medlem, QStringLiteral("FI")), EReconnected);
}

TEST_F(OpgoerelseFacadeCOStatusTest, ErBilledeBeroertTidlBeregnetSendsTheCallersNumberAndRaisesItsFailures)
{
    FExchange.Answers = {R"({"returnValue":false})"};
    // The wire puts the number before the text, the reverse of the method's parameters.
    EXPECT_FALSE(FFacade->erBilledeBeroertTidlBeregnet(QStringLiteral("M0"), 17));
    EXPECT_EQ(Args(), R"([17,"M0"])");

    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1701010, QStringLiteral("x"), {}, generel::ErrorType(0));
    });
    EXPECT_EQ(SaveErrorCode([&] { FFacade->erBilledeBeroertTidlBeregnet(QStringLiteral("M0"), 17); }), 1701010);
}

TEST_F(OpgoerelseFacadeCOStatusTest, ListBilledStatusserReKeysTheStatusAndLeavesLiveStatesAsTheyAre)
{
    // This state is live under t1 before the answer brings the same id with another name. The list
    // must hand out this very object and leave its old name alone.
    auto *gammel = Held(TQ27CorbaFacade::GetObjectFromState<TStatusBilledeTilstandStateCO>(QStringLiteral("t1"),
        statecotests::FromJson<opgoerelse::TStatusBilledeTilstandState>(
            Replaced(kTilstand, R"("billedNavn":"Finansielle poster")", R"("billedNavn":"Gammel")"))));
    TStatusBilledeStateCO *status = New<TStatusBilledeStateCO>();
    // The status object comes first, then the list. Of the list's three items, t1, t2 and one with
    // an empty id, the last is dropped, which gives the count of 2 below.
    FExchange.Answers = {R"({"returnOutparameters":[)" + kStatusBillede + ",[0,[" + kTilstand + ","
        + Replaced(kTilstand, R"("id":"t1")", R"("id":"t2")") + R"(,{"id":""}]]]})"};
    TKOVObjectList *liste = nullptr;
    FFacade->listBilledStatusser(liste, Dato(20240101), status, 5001, Dato(20241231));
    HeldList(liste);

    EXPECT_EQ(Operation(), "listBilledStatusser");
    EXPECT_EQ(Args(), R"([5001,{"value":null},{"value":null},20240101,20241231])");
    EXPECT_EQ(status->ObjectID(), QStringLiteral("b1"));
    EXPECT_TRUE(status->Stored());
    EXPECT_EQ(status->faerdigTilstandDrift(), QStringLiteral("Låst"));
    EXPECT_EQ(status->momsStatus(), 2);
    ASSERT_EQ(liste->Count(), 2);
    EXPECT_EQ(liste->Items(0), gammel);
    EXPECT_EQ(gammel->billedNavn(), QStringLiteral("Gammel"));
    EXPECT_EQ(static_cast<TStatusBilledeTilstandStateCO *>(liste->Items(1))->billedUnderType(), QStringLiteral("FI"));
}

// The first flag goes out in the third place of the four and the last flag in the second; the
// middle two fill the first and fourth. So (true, false, false, false) is sent as false, false,
// true, false. Two calls with different patterns are needed to show this.
TEST_F(OpgoerelseFacadeCOStatusTest, ListKontroludfaldSammentaelSendsTheAreasInWireOrder)
{
    ChooseMember();
    FExchange.Answers = {Value(R"({"id":"c1","faerdiggoerelseFejl":1,"opgavevalgAccepterede":6})")};
    auto *sammentael = Held(FFacade->listKontroludfaldSammentael(true, false, false, false));
    EXPECT_EQ(Args(), R"([5001,20240101,20241231,false,false,true,false])");
    ASSERT_NE(sammentael, nullptr);
    EXPECT_EQ(sammentael->opgavevalgAccepterede(), 6);

    FExchange.Answers = {Value(R"({"id":""})")};
    EXPECT_EQ(FFacade->listKontroludfaldSammentael(false, true, true, false), nullptr);
    EXPECT_EQ(Args(), R"([5001,20240101,20241231,true,false,false,true])");
}

// Unlike listBilledStatusser, this list loads the answer into an object that is already live, so
// the old name is replaced while the object stays the same.
TEST_F(OpgoerelseFacadeCOStatusTest, ListBilledTilstandeRefreshesLiveStatesAndTakesAnyFailureForALostConnection)
{
    ChooseMember();
    auto *gammel = Held(TQ27CorbaFacade::GetObjectFromState<TBilledTilstandStateCO>(QStringLiteral("bi1"),
        statecotests::FromJson<opgoerelse::TBilledTilstandState>(R"({"id":"bi1","tilstandNavn":"Gammel"})")));
    FExchange.Answers = {List(kBilledTilstand)};
    TKOVObjectList *liste
        = HeldList(FFacade->listBilledTilstande(QStringLiteral("FI"), Dato(20240101), Dato(20241231)));
    EXPECT_EQ(Args(), R"([5001,20240101,20241231,"FI"])");
    ASSERT_EQ(liste->Count(), 1);
    EXPECT_EQ(liste->Items(0), gammel);
    EXPECT_EQ(gammel->tilstandNavn(), QStringLiteral("Beregnet"));
    EXPECT_EQ(gammel->momsKlok()->AsInteger(), 101010);
    // A time without its date reads empty.
    EXPECT_EQ(gammel->skatKlok()->AsInteger(), TKOVTime::InitialValue());

    // Even an exception that says nothing of a connection counts as a lost one here. The first
    // failure reconnects, the read goes once more, and its second failure reconnects again: two in
    // all, counted from the value taken before the call.
    Fail([] { throw std::runtime_error("x"); });
    const int reconnects = FReconnects;
    EXPECT_THROW(
        HeldList(FFacade->listBilledTilstande(QStringLiteral("FI"), Dato(20240101), Dato(20241231))), EReconnected);
    EXPECT_EQ(FReconnects, reconnects + 2);
}

} // namespace OpgoerelseFacadeCOStatusTest
