// The customer follow-up's search as it goes to the server: a new object's values (the current property,
// the nulls of the customer number and the balances), the account range sent from the two account
// numbers whatever the four parts hold, the period as yyyymmdd, the 64-bit numbers whole, and the copy
// that leaves the account numbers alone.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"

namespace KundeOpfoelgningSoegeParamStateCOTest {

using namespace statecotests;
using TSoeg = TKundeOpfoelgningSoegeParamStateCO;

// What follows the object's id in the value it sends.
std::string Sendt(TSoeg *Soeg)
{
    const std::string json = Json(Soeg->GetState());
    return json.substr(json.find(R"("sysNr")"));
}

class KundeOpfoelgningSoegeParamStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        const auto medlem = FromJson<hovedmodul::TMedlemsoplysningerState>(
            R"({"id":"m1","systemNummer":10001,"kredsNummer":4,"ejendomsNummer":10001})");
        FSystem->SetaktueltMedlem(
            TQ27CorbaFacade::GetObjectFromState<TMedlemsoplysningerStateCO>(medlem->id(), medlem));
    }
    void TearDown() override
    {
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    TSystemKlasse *FSystem = nullptr;
};

TEST_F(KundeOpfoelgningSoegeParamStateCOTest, ANewSearchSendsTheEmptyAccountNumbersSplitAndTheNulls)
{
    auto soeg = MakeNew<TSoeg>();
    EXPECT_TRUE(soeg->GetState()->id().startsWith(QLatin1String("[NEW]")));
    EXPECT_EQ(Sendt(soeg.get()),
        R"("sysNr":10001,"kundeId":"","periodeFra":0,"periodeTil":0,"kontoGrundFra":0,"kontoSpecFra":-1,)"
        R"("kontoGrundTil":0,"kontoSpecTil":-1,"kundeNr":-2147483647,"navn":"","saldoFra":-1E125,)"
        R"("saldoTil":-1E125,"offset":0,"fremad":true,"antal":0,"opfriskBetalt":false})");
    // The parts themselves are -1 on the client.
    EXPECT_EQ(soeg->kontoGrundFra(), -1);
    EXPECT_EQ(soeg->kontoSpecTil(), -1);
}

TEST_F(KundeOpfoelgningSoegeParamStateCOTest, TheAccountRangeGoesFromTheAccountNumbers)
{
    auto soeg = MakeNew<TSoeg>();
    TChangedProperties view;
    soeg->AttachView(&view);
    TQ27KontoNr fra;
    fra.SetAsInteger(123456);
    soeg->SetkontonummerFra(&fra);
    soeg->DetachView(&view);
    EXPECT_EQ(soeg->kontoGrundFra(), 1234);
    EXPECT_EQ(soeg->kontoSpecFra(), 56);
    EXPECT_TRUE(view.Names.contains(QStringLiteral("kontoGrundFra")));
    EXPECT_TRUE(view.Names.contains(QStringLiteral("kontoSpecFra")));

    // A part set alone sends nothing of its own; the account number set directly does, unannounced.
    soeg->SetkontoGrundTil(5);
    soeg->kontonummerTil()->SetAsInteger(220199);
    const auto sendt = soeg->GetState();
    EXPECT_EQ(sendt->kontoGrundFra(), 1234);
    EXPECT_EQ(sendt->kontoSpecFra(), 56);
    EXPECT_EQ(sendt->kontoGrundTil(), 2201);
    EXPECT_EQ(sendt->kontoSpecTil(), 99);
    EXPECT_EQ(soeg->kontoGrundTil(), 5);
}

TEST_F(KundeOpfoelgningSoegeParamStateCOTest, ThePeriodAndThePageGoAsTheyStand)
{
    auto soeg = MakeNew<TSoeg>();
    TKOVDate fra;
    fra.SetAsInteger(20260101);
    TKOVDate til;
    til.SetAsInteger(99991231);
    soeg->SetperiodeFra(&fra);
    soeg->SetperiodeTil(&til);
    soeg->SetkundeNr(999999999999);
    soeg->Setoffset(5000000000);
    soeg->Setfremad(false);
    soeg->Setantal(40);
    soeg->SetopfriskBetalt(true);
    soeg->SetsaldoFra(-250.5);
    const auto sendt = soeg->GetState();
    EXPECT_EQ(sendt->periodeFra(), 20260101);
    EXPECT_EQ(sendt->periodeTil(), 99991231);
    EXPECT_EQ(sendt->kundeNr(), 999999999999);
    EXPECT_EQ(sendt->offset(), 5000000000);
    EXPECT_FALSE(sendt->fremad());
    EXPECT_EQ(sendt->antal(), 40);
    EXPECT_TRUE(sendt->opfriskBetalt());
    EXPECT_EQ(sendt->saldoFra(), -250.5);
    EXPECT_EQ(sendt->saldoTil(), TQ27CorbaObject::NullFloat);
}

// The copy takes every plain value, the parts of the range included, but not the account numbers, which
// are what goes out.
TEST_F(KundeOpfoelgningSoegeParamStateCOTest, TheCopyLeavesTheAccountNumbers)
{
    auto kilde = MakeNew<TSoeg>();
    TQ27KontoNr konto;
    konto.SetAsInteger(220100);
    kilde->SetkontonummerFra(&konto);
    kilde->SetkundeId(QStringLiteral("K7"));
    kilde->Setnavn(QStringLiteral("Søndergård"));
    kilde->Setantal(85);
    TKOVDate fra;
    fra.SetAsInteger(20250101);
    kilde->SetperiodeFra(&fra);
    auto kopi = MakeNew<TSoeg>();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->kundeId(), QStringLiteral("K7"));
    EXPECT_EQ(kopi->navn(), QStringLiteral("Søndergård"));
    EXPECT_EQ(kopi->antal(), 85);
    EXPECT_EQ(kopi->periodeFra()->AsInteger(), 20250101);
    EXPECT_EQ(kopi->kontoGrundFra(), 2201);
    EXPECT_EQ(kopi->kontonummerFra()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(kopi->GetState()->kontoGrundFra(), 0);
}

TEST_F(KundeOpfoelgningSoegeParamStateCOTest, TheServerKnowsTheClassByItsName)
{
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(
                  QStringLiteral("dk.kov.q27.fakturering.server.KundeOpfoelgningSoegeParamState")),
        TSoeg::StaticClass());
}

} // namespace KundeOpfoelgningSoegeParamStateCOTest
