// Payment types: the account held as one account-number object and as basic account and
// sub-account, made one again at each copy to and from the server.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVDate.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"

namespace BetalingsArtStateCOTest {

using namespace statecotests;
using kontoplanovrige::TBetalingsArtState;

const std::string kBetalingsArt = R"({"id":"B3","betalingsArtNummer":3,"grundKontoNummer":1234,)"
                                  R"("specKontoNummer":5,"kontoTekst":"Kasse","ajourfoertDato":20240305,)"
                                  R"("ajourfoertInitialer":"AB","erEjendomsNiveau":true,)"
                                  R"("findesKunPaaEjendomsNiveau":false})";

TEST(BetalingsArtStateCO, TheAccountIsReadIntoTheAccountNumberAndSentFromIt)
{
    auto art = Loaded<TBetalingsArtStateCO>(FromJson<TBetalingsArtState>(kBetalingsArt));
    EXPECT_EQ(art->kontonummer()->AsInteger(), 123405);
    EXPECT_EQ(Json(art->GetState()), kBetalingsArt);
    ExpectEmptyIdChangesOnlyTheId<TBetalingsArtStateCO, TBetalingsArtState>(kBetalingsArt);

    // Screens edit the account number; the two members follow it when the value is built.
    TQ27KontoNr konto;
    konto.SetAsInteger(567801);
    art->Setkontonummer(&konto);
    EXPECT_EQ(art->grundKontoNummer(), 1234) << "not before the value is built";
    const auto sent = art->GetState();
    EXPECT_EQ(sent->grundKontoNummer(), 5678);
    EXPECT_EQ(sent->specKontoNummer(), 1);
    EXPECT_EQ(art->grundKontoNummer(), 5678);
}

TEST(BetalingsArtStateCO, NoAccountTravelsAsMinusOneBothWays)
{
    auto ny = MakeNew<TBetalingsArtStateCO>();
    auto sent = ny->GetState();
    EXPECT_EQ(sent->grundKontoNummer(), -1);
    EXPECT_EQ(sent->specKontoNummer(), -1);

    // Read back without an account it has no account number instead of failing on -101.
    auto value = FromJson<TBetalingsArtState>(kBetalingsArt);
    value->setGrundKontoNummer(-1);
    value->setSpecKontoNummer(-1);
    auto art = Loaded<TBetalingsArtStateCO>(value);
    EXPECT_EQ(art->kontonummer()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(art->GetState()->grundKontoNummer(), -1);
}

TEST(BetalingsArtStateCO, AssignCopiesWhatTravelsAndNotTheAccountNumber)
{
    auto kilde = Loaded<TBetalingsArtStateCO>(FromJson<TBetalingsArtState>(kBetalingsArt));
    auto kopi = MakeNew<TBetalingsArtStateCO>();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->grundKontoNummer(), 1234);
    EXPECT_EQ(kopi->specKontoNummer(), 5);
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 0) << "client only";
    EXPECT_EQ(kopi->ajourfoertDato()->AsInteger(), 20240305);
    EXPECT_NE(kopi->ajourfoertDato(), kilde->ajourfoertDato());
    EXPECT_TRUE(kopi->erEjendomsNiveau());

    auto moms = MakeNew<TMomsSatsStateCO>();
    kopi->Assign(moms.get());
    EXPECT_EQ(kopi->betalingsArtNummer(), 3) << "a source of another class changes nothing";
}

} // namespace BetalingsArtStateCOTest
