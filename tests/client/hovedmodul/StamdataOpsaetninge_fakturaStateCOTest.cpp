// The e-invoice setup: the creditor account between the wire number and the account object, the
// member that is never read, and Assign.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "modules/hovedmodul/businessclasses/StamdataOpsaetninge_fakturaStateCO.h"

namespace StamdataOpsaetninge_fakturaStateCOTest {

using namespace statecotests;
using hovedmodul::TStamdataOpsaetninge_fakturaState;

// Follows the creditor account in its two forms: startDaKonto, the number as the server has it,
// and startDaKontoTmp, the account object. Loading fills both, GetState sends what the account
// object holds, and Assign copies only the number. The remaining members are compared as JSON,
// with overfoerselsService at its default 0 in this text because it is not read on loading.
const std::string kFaktura = R"({"id":"O1","emailAdresse1":"advis@b.dk","emailRegnskabsAssistent":"ra@b.dk",)"
                             R"("emailEkstern":"ekstern@b.dk","emailArkivMailKode":"K7","adviseringsFrekvens":2,)"
                             R"("adviseringsTidspunkt":14,"advarselPaaFolvang":true,"startDaKonto":123405,)"
                             R"("overfoeresTil":1,"overfoerselsService":0,"passivPelvar":true})";

// Gives a fresh value on each call with only the account replaced, so a test can vary the account
// while every other member stays as in the text.
std::shared_ptr<TStamdataOpsaetninge_fakturaState> Faktura(int StartDaKonto)
{
    auto value = FromJson<TStamdataOpsaetninge_fakturaState>(kFaktura);
    value->setStartDaKonto(StartDaKonto);
    return value;
}

TEST(StamdataOpsaetninge_fakturaStateCO, GetStateGivesBackWhatTheServerSent)
{
    auto faktura = Loaded<TStamdataOpsaetninge_fakturaStateCO>(Faktura(123405));
    EXPECT_EQ(Json(faktura->GetState()), Json(Faktura(123405)));
}

TEST(StamdataOpsaetninge_fakturaStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TStamdataOpsaetninge_fakturaStateCO, TStamdataOpsaetninge_fakturaState>(kFaktura);
}

TEST(StamdataOpsaetninge_fakturaStateCO, TheWireAccountReadsIntoTheAccountObject)
{
    struct Case
    {
        int wire;
        int konto;
    };
    // A wire 0 becomes NullValue in the account object, while the plain number stays 0. 100 shows
    // that a short number is taken as it stands.
    for (const Case &c : {Case{0, TQ27KontoNr::NullValue}, Case{123405, 123405}, Case{100, 100}}) {
        auto faktura = Loaded<TStamdataOpsaetninge_fakturaStateCO>(Faktura(c.wire));
        EXPECT_EQ(faktura->startDaKontoTmp()->AsInteger(), c.konto) << c.wire;
        EXPECT_EQ(faktura->startDaKonto(), c.wire);
    }
}

TEST(StamdataOpsaetninge_fakturaStateCO, TheAccountObjectGoesToTheServer)
{
    struct Case
    {
        int konto;
        int wire;
    };
    // The empty account and account 0 both go out as 0, so the difference is lost on the next
    // load, where 0 reads as NullValue.
    for (const Case &c : {Case{TQ27KontoNr::NullValue, 0}, Case{10005, 10005}, Case{0, 0}}) {
        auto faktura = Loaded<TStamdataOpsaetninge_fakturaStateCO>(Faktura(123405));
        faktura->startDaKontoTmp()->SetAsInteger(c.konto);
        EXPECT_EQ(faktura->GetState()->startDaKonto(), c.wire) << c.konto;
        // After GetState the plain number agrees with the account object too: loaded as 123405 and
        // set to 10005, it now reads 10005.
        EXPECT_EQ(faktura->startDaKonto(), c.wire);
    }
}

TEST(StamdataOpsaetninge_fakturaStateCO, OverfoerselsServiceTravelsWithItsDefault)
{
    auto value = Faktura(123405);
    // A value other than the default is needed here: with the 0 of the text, nobody could tell a
    // member that was read from one that was not.
    value->setOverfoerselsService(3);
    auto faktura = Loaded<TStamdataOpsaetninge_fakturaStateCO>(value);
    EXPECT_EQ(faktura->GetState()->overfoerselsService(), 0);
}

TEST(StamdataOpsaetninge_fakturaStateCO, AssignLeavesTheAccountObject)
{
    auto kilde = Loaded<TStamdataOpsaetninge_fakturaStateCO>(Faktura(123405));
    auto kopi = MakeNew<TStamdataOpsaetninge_fakturaStateCO>();
    // Gives the target an account object that differs from the source's, so a copy would show.
    // After Assign the number is 123405 while the account object still holds 10005.
    kopi->startDaKontoTmp()->SetAsInteger(10005);
    kopi->Assign(kilde.get());

    EXPECT_EQ(kopi->startDaKonto(), 123405);
    EXPECT_EQ(kopi->startDaKontoTmp()->AsInteger(), 10005);
    EXPECT_EQ(kopi->emailArkivMailKode(), QStringLiteral("K7"));
    EXPECT_TRUE(kopi->passivPelvar());
}

} // namespace StamdataOpsaetninge_fakturaStateCOTest
