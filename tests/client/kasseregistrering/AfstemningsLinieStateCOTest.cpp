// A reconciliation line: the account number sent from kontoNr, the expected balance the user types
// with its difference, and a reload that clears the expected balance.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"

namespace AfstemningsLinieStateCOTest {

using namespace statecotests;
using kasseregistrering::TAfstemningsLinieState;

// The closing balance (ultimoSaldo) of 1500 is what the differences below are reckoned from. The
// saved text is compared with this string as it stands, so the order of its keys matters.
const std::string kLinie = R"({"id":"A1","systemNummer":10001,"betalingsArt":2,"kontoNummer":580000,)"
                           R"("kontoTekst":"Kasse","primoSaldo":100,"ultimoSaldo":1500})";

TEST(AfstemningsLinieStateCO, TheDifferenceIsNullUntilAnExpectedBalanceIsTyped)
{
    auto linie = Loaded<TAfstemningsLinieStateCO>(FromJson<TAfstemningsLinieState>(kLinie));
    EXPECT_EQ(linie->kontoNr()->AsInteger(), 580000);
    struct TCase
    {
        double Forventet;
        double Difference;
    };
    // The null is an ordinary number that == can compare; a NaN would not equal itself and the
    // checks below would fail.
    const double null = TAfstemningsLinieStateCO::NullFloat;
    // The difference is ultimoSaldo minus the typed balance: 1500 - 1200 = 300. A typed 0 counts
    // as a balance and gives 1500, not null.
    for (const TCase &c : {TCase{null, null}, TCase{1200, 300}, TCase{0, 1500}}) {
        linie->SetforventetSaldo(c.Forventet);
        EXPECT_EQ(linie->difference(), c.Difference) << c.Forventet;
    }

    // Typed again so that the reload has a balance to clear.
    linie->SetforventetSaldo(1200);
    Load(linie.get(), FromJson<TAfstemningsLinieState>(kLinie));
    EXPECT_EQ(linie->forventetSaldo(), null) << "a reload clears what the user typed";
    ExpectEmptyIdChangesOnlyTheId<TAfstemningsLinieStateCO, TAfstemningsLinieState>(kLinie);
}

TEST(AfstemningsLinieStateCO, TheAccountNumberIsSentFromKontoNr)
{
    auto linie = Loaded<TAfstemningsLinieStateCO>(FromJson<TAfstemningsLinieState>(kLinie));
    EXPECT_EQ(Saved<TAfstemningsLinieState>(linie.get()), kLinie);
    // Set through kontoNr alone; the 200010 that GetState answers in kontoNummer must therefore
    // have been fetched from it.
    linie->kontoNr()->SetAsInteger(200010);
    EXPECT_EQ(linie->GetState()->kontoNummer(), 200010);

    auto kopi = MakeNew<TAfstemningsLinieStateCO>();
    // A value of its own before Assign shows that the copy keeps its balance, neither taking over
    // the source's nor clearing it.
    kopi->SetforventetSaldo(7);
    kopi->Assign(linie.get());
    EXPECT_EQ(kopi->kontoNummer(), 200010);
    EXPECT_EQ(kopi->kontoNr()->AsInteger(), 0) << "kontoNr is not copied";
    EXPECT_EQ(kopi->forventetSaldo(), 7) << "nor the expected balance";
}

} // namespace AfstemningsLinieStateCOTest
