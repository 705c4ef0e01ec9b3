// The invoicing customer, its search and the item: the server's zeros held as the null values and sent
// back as 0 (left 0 in the object), the active delivery address, the account sent from the account
// number whatever its parts hold, a pair outside the account numbers refused on load, and the search's
// account range and 64-bit numbers.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "modules/fakturering/businessclasses/FaktureringRegistration.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

namespace KundeVareStateCOTest {

using namespace statecotests;
using fakturering::TKundeState;
using fakturering::TVareState;

// The caller owns the result and passes konto.get() to a setter, so it keeps the pointer in a
// local until the setter has returned.
std::unique_ptr<TQ27KontoNr> Konto(int Nummer)
{
    auto konto = std::make_unique<TQ27KontoNr>();
    konto->SetAsInteger(Nummer);
    return konto;
}

class FaktureringStateCOTest : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture for each test, so the registration is repeated within one
    // process and has to stand that.
    void SetUp() override { RegisterFaktureringClasses(); }
};

TEST_F(FaktureringStateCOTest, ACustomersZerosAreEmptyOnTheClientAndGoBackAsZero)
{
    // The JSON spells out each zero, so the null values below come from loading a 0 and not from a
    // member left out.
    auto kunde = Loaded<TKundeStateCO>(FromJson<TKundeState>(
        R"({"id":"7","kundeNr":0,"kontoGrund":0,"kontoSpec":0,"rabatProcent":0,"cvrNummer":0,"chrNummer":0,)"
        R"("eanNr":0,"levAdrAktivNr":0,"betalbetingniveau":{"value":0}})"));
    EXPECT_EQ(kunde->kundeNr(), TQ27CorbaObject::NullInt64);
    EXPECT_EQ(kunde->eanNr(), TQ27CorbaObject::NullInt64);
    EXPECT_EQ(kunde->kontoGrund(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(kunde->cvrNummer(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(kunde->chrNummer(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(kunde->rabatProcent(), TQ27CorbaObject::NullFloat);
    // A loaded 0 is the null value, not delivery address 1.
    EXPECT_EQ(kunde->levAdrAktivNr(), TQ27CorbaObject::NullInt);
    // Parts 0 and 0 make account 0, which is a number of its own: the null account splits into 0
    // and -1, as the next test shows.
    EXPECT_EQ(kunde->kontonummer()->AsInteger(), 0);

    // GetState changes the customer too: the null values become 0 in the object while the state is
    // built, so the reads at the end differ from those above.
    const auto sendt = kunde->GetState();
    EXPECT_EQ(sendt->kundeNr(), 0);
    EXPECT_EQ(sendt->eanNr(), 0);
    EXPECT_EQ(sendt->kontoGrund(), 0);
    EXPECT_EQ(sendt->kontoSpec(), 0);
    EXPECT_EQ(sendt->cvrNummer(), 0);
    EXPECT_EQ(sendt->chrNummer(), 0);
    EXPECT_EQ(sendt->levAdrAktivNr(), 0);
    EXPECT_EQ(sendt->rabatProcent(), 0.0);
    // Until it is loaded again the customer holds the zeros it sent.
    EXPECT_EQ(kunde->kundeNr(), 0);
    EXPECT_EQ(kunde->rabatProcent(), 0.0);
    // The held value is 0 by now, and a held 0 reads as address 1, although 0 was sent.
    EXPECT_EQ(kunde->levAdrAktivNr(), 1);
}

TEST_F(FaktureringStateCOTest, ANewCustomerHasDeliveryAddressOneAndSendsItsAccountNumber)
{
    auto kunde = MakeNew<TKundeStateCO>();
    EXPECT_EQ(kunde->levAdrAktivNr(), 1);
    kunde->SetlevAdrAktivNr(0);
    EXPECT_EQ(kunde->levAdrAktivNr(), 1);
    kunde->SetlevAdrAktivNr(-1);
    EXPECT_EQ(kunde->levAdrAktivNr(), -1);
    EXPECT_EQ(kunde->GetState()->levAdrAktivNr(), -1);

    // The account splits at the hundreds: 123456 gives 1234 and remainder 56, and 99 gives 0 and
    // 99. The null account sends -1 as its second part, which tells it from account 0.
    const struct
    {
        int Konto;
        int Grund;
        int Specifikation;
    } konti[] = {{123456, 1234, 56}, {TQ27KontoNr::NullValue, 0, -1}, {99, 0, 99}};
    for (const auto &k : konti) {
        const auto konto = Konto(k.Konto);
        kunde->Setkontonummer(konto.get());
        EXPECT_EQ(kunde->kontoGrund(), k.Grund);
        // The parts changed by themselves do not change what is sent.
        kunde->SetkontoGrund(77);
        kunde->SetkontoSpec(7);
        const auto sendt = kunde->GetState();
        EXPECT_EQ(sendt->kontoGrund(), k.Grund) << k.Konto;
        EXPECT_EQ(sendt->kontoSpec(), k.Specifikation) << k.Konto;
    }

    // The two members are one choice with opposite sense: setting either false makes the other
    // true, and the state carries the momsfravalg side.
    kunde->SetmomsBeregning(false);
    EXPECT_TRUE(kunde->momsFravalg());
    EXPECT_TRUE(kunde->GetState()->momsfravalg());
    kunde->SetmomsFravalg(false);
    EXPECT_TRUE(kunde->momsBeregning());
}

TEST_F(FaktureringStateCOTest, AnAccountPairOutsideTheAccountNumbersStopsTheLoad)
{
    // The first pair would make account 1000000. The second would make 214748364799, which does
    // not fit an int, so the check must not be fooled by a product that has wrapped round.
    for (const char *par : {R"("kontoGrund":10000,"kontoSpec":0)", R"("kontoGrund":2147483647,"kontoSpec":99)"}) {
        // The object is made apart from the load so that it can still be read after the load has
        // thrown.
        auto kunde = MakeLoose<TKundeStateCO>();
        const std::string tekst
            = std::string(R"({"id":"7","navn":"Hansen",)") + par + R"(,"betalbetingniveau":{"value":0}})";
        // A try block, because the exception's Code is compared as well; ADD_FAILURE lets the
        // second pair run even if the first one loads.
        try {
            Load(kunde.get(), FromJson<TKundeState>(tekst));
            ADD_FAILURE() << par;
        } catch (const EKOVInvalidValue &e) {
            EXPECT_EQ(e.Code, TQ27KontoNr::ErrorCode);
        }
        EXPECT_TRUE(kunde->navn().isEmpty()) << "nothing taken of " << par;
        auto vare = MakeLoose<TVareStateCO>();
        EXPECT_THROW(
            Load(vare.get(), FromJson<TVareState>(std::string(R"({"id":"8",)") + par + "}")), EKOVInvalidValue);
    }
}

TEST_F(FaktureringStateCOTest, AnItemsAmountsAreEmptyOnTheClientAndGoBackAsZero)
{
    auto vare = MakeNew<TVareStateCO>();
    for (double beloeb : {vare->kostPris(), vare->salgsPris(), vare->momsSats(), vare->rabat(), vare->tillaeg()})
        EXPECT_EQ(beloeb, TQ27CorbaObject::NullFloat);
    vare->SetsalgsPris(12.5);
    // 101005 is 1010 * 100 + 5: the specification goes out as the number 5, without the leading
    // zero it has inside the account number.
    const auto konto = Konto(101005);
    vare->Setkontonummer(konto.get());
    const auto sendt = vare->GetState();
    EXPECT_EQ(sendt->salgsPris(), 12.5);
    EXPECT_EQ(sendt->kostPris(), 0.0);
    EXPECT_EQ(sendt->rabat(), 0.0);
    EXPECT_EQ(sendt->kontoGrund(), 1010);
    EXPECT_EQ(sendt->kontoSpec(), 5);
    EXPECT_EQ(vare->tillaeg(), 0.0);

    auto laest = Loaded<TVareStateCO>(
        FromJson<TVareState>(R"({"id":"8","vareNr":"10","salgsPris":12.5,"rabat":0,"kontoGrund":1010,"kontoSpec":5})"));
    EXPECT_EQ(laest->rabat(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(laest->salgsPris(), 12.5);
    EXPECT_EQ(laest->kontonummer()->AsInteger(), 101005);
}

TEST_F(FaktureringStateCOTest, TheSearchSendsItsAccountRangeFromTheAccountNumbers)
{
    auto soeg = MakeNew<TKundeSoegeParamStateCO>();
    const auto ny = soeg->GetState();
    EXPECT_TRUE(ny->id().startsWith(QLatin1String("[NEW]")));
    // The id is cut off because only its prefix is known. An untouched search sends -2147483647
    // and -1 for kundeNr and offset, not 0 as the customer does.
    EXPECT_EQ(Json(ny).substr(Json(ny).find(R"("sysNr")")),
        R"("sysNr":0,"kundeId":"","kundeNr":-2147483647,"kontoGrundFra":0,"kontoSpecFra":-1,"kontoGrundTil":0,)"
        R"("kontoSpecTil":-1,"navn":"","adresse":"","postNummer":"","byNavn":"","notat":"","offset":-1,)"
        R"("fremad":true,"antal":0})");

    // The view is declared after the search and dies before it, so it is detached once the setter
    // has run and the search does not keep its address.
    TChangedProperties view;
    soeg->AttachView(&view);
    const auto fra = Konto(123456);
    soeg->SetkontonummerFra(fra.get());
    soeg->DetachView(&view);
    EXPECT_EQ(soeg->kontoGrundFra(), 1234);
    EXPECT_EQ(soeg->kontoSpecFra(), 56);
    EXPECT_TRUE(view.Names.contains(QStringLiteral("kontoGrundFra")));
    EXPECT_TRUE(view.Names.contains(QStringLiteral("kontoSpecFra")));

    // The parts alone send nothing of theirs; the account number set directly does.
    soeg->SetkontoGrundTil(5);
    // Account 0 sends 0 and 0, so the result differs both from the 5 put in the part and from the
    // -1 of an untouched end.
    soeg->kontonummerTil()->SetAsInteger(0);
    // 999999999999 is above 2147483647, the largest 32-bit int, so narrowing it anywhere on the
    // way would change the value.
    soeg->SetkundeNr(999999999999);
    soeg->Setoffset(999999999999);
    const auto sendt = soeg->GetState();
    EXPECT_EQ(sendt->kontoGrundFra(), 1234);
    EXPECT_EQ(sendt->kontoSpecFra(), 56);
    EXPECT_EQ(sendt->kontoGrundTil(), 0);
    EXPECT_EQ(sendt->kontoSpecTil(), 0);
    EXPECT_EQ(sendt->kundeNr(), 999999999999);
    EXPECT_EQ(sendt->offset(), 999999999999);
}

} // namespace KundeVareStateCOTest
