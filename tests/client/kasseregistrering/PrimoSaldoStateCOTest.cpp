// An opening balance: the account number joined from its two parts on load and split into them when
// sent, an empty id, a copy without the account number, and the class found by its server name.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringRegistration.h"
#include "modules/kasseregistrering/businessclasses/PrimoSaldoStateCO.h"

namespace PrimoSaldoStateCOTest {

using namespace statecotests;
using kasseregistrering::TPrimoSaldoState;

const std::string kSaldo = R"({"id":"S1","betalingsArtNummer":2,"grundKontoNummer":1234,"specKontoNummer":5,)"
                           R"("kontoTekst":"Kasse","primoSaldo":250.5})";

TEST(PrimoSaldoStateCO, TheAccountNumberIsJoinedOnLoadAndSplitWhenSent)
{
    auto saldo = Loaded<TPrimoSaldoStateCO>(FromJson<TPrimoSaldoState>(kSaldo));
    EXPECT_EQ(saldo->kontonummer()->AsInteger(), 123405);
    EXPECT_EQ(saldo->kontoTekst(), QStringLiteral("Kasse"));
    EXPECT_EQ(saldo->primoSaldo(), 250.5);
    EXPECT_EQ(Saved<TPrimoSaldoState>(saldo.get()), kSaldo);

    // The grid edits the account number; the parts follow it when sent.
    saldo->kontonummer()->SetAsInteger(200010);
    const auto sent = saldo->GetState();
    EXPECT_EQ(sent->grundKontoNummer(), 2000);
    EXPECT_EQ(sent->specKontoNummer(), 10);
    EXPECT_EQ(saldo->grundKontoNummer(), 2000);

    ExpectEmptyIdChangesOnlyTheId<TPrimoSaldoStateCO, TPrimoSaldoState>(kSaldo);
}

TEST(PrimoSaldoStateCO, ACopyTakesThePlainPropertiesButNotTheAccountNumber)
{
    auto saldo = Loaded<TPrimoSaldoStateCO>(FromJson<TPrimoSaldoState>(kSaldo));
    auto kopi = MakeNew<TPrimoSaldoStateCO>();
    kopi->Assign(saldo.get());
    EXPECT_EQ(kopi->betalingsArtNummer(), 2);
    EXPECT_EQ(kopi->grundKontoNummer(), 1234);
    EXPECT_EQ(kopi->specKontoNummer(), 5);
    EXPECT_EQ(kopi->kontoTekst(), QStringLiteral("Kasse"));
    EXPECT_EQ(kopi->primoSaldo(), 250.5);
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 0);
}

TEST(PrimoSaldoStateCO, IsFoundByItsNameAndItsServerName)
{
    RegisterKasseregistreringClasses();
    const QString serverName = QStringLiteral("dk.kov.q27.kasseregistrering.server.PrimoSaldoState");
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(serverName), TPrimoSaldoStateCO::StaticClass());
    EXPECT_EQ(TKOVCorbaObject::ServerClassNameOf(TPrimoSaldoStateCO::StaticClass()), serverName);
    EXPECT_EQ(GetClass(QStringLiteral("TPrimoSaldoStateCO")), TPrimoSaldoStateCO::StaticClass());
}

} // namespace PrimoSaldoStateCOTest
