// Places: the SE number held as an SE-number object without its checks, and the level markers that an
// edit session's save sets for the values it changed.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSENumber.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"

namespace StederStateCOTest {

using namespace statecotests;
using kontoplanovrige::KontoNiveauer;
using kontoplanovrige::TStederState;

const std::string kSted = R"({"id":"S2","kodeSted":2,"datoFra":20240101,"datoTil":0,"momsPrincip":"2",)"
                          R"("momsPrincipNiv":"L","tekstSted":"Skovgården","tekstStedNiv":"K","seNummer":12345678,)"
                          R"("ajourfoertDato":20240305,"ajourfoertInitialer":"AB","kontoNiveau":{"value":1},)"
                          R"("sletMarkeret":false})";

TEST(StederStateCO, SendsBackWhatItReadWithTheSeNumberFromItsObject)
{
    auto sted = Loaded<TStederStateCO>(FromJson<TStederState>(kSted));
    EXPECT_EQ(sted->sENr()->AsInteger(), 12345678);
    EXPECT_EQ(sted->kontoNiveau(), KontoNiveauer::KREDS_NIVEAU);
    EXPECT_EQ(sted->momsPrincip(), u'2');
    EXPECT_EQ(Json(sted->GetState()), kSted);
    ExpectEmptyIdChangesOnlyTheId<TStederStateCO, TStederState>(kSted);

    // Screens edit the SE-number object; seNummer follows it when the value is built.
    sted->sENr()->SetAsString(QStringLiteral("87654321"));
    EXPECT_EQ(sted->GetState()->seNummer(), 87654321);
    EXPECT_EQ(sted->seNummer(), 87654321);
}

TEST(StederStateCO, TheSeNumberIsNotCheckedButMustBeNumeric)
{
    auto sted = MakeNew<TStederStateCO>();
    // 12345679 fails the modulus-11 rule and 123 the length: both are taken.
    for (const char *text : {"12345679", "123"}) {
        sted->sENr()->SetAsString(QString::fromLatin1(text));
        EXPECT_EQ(QString::number(sted->GetState()->seNummer()), QString::fromLatin1(text));
    }
    EXPECT_THROW(sted->sENr()->SetAsString(QStringLiteral("12AB5678")), EKOVInvalidValue);
    EXPECT_EQ(sted->sENr()->AsInteger(), 123);

    // 0 and the server's empty integer read as no SE number; the place is read all the same.
    for (const int nummer : {0, TQ27CorbaObject::NullInt}) {
        auto value = FromJson<TStederState>(kSted);
        value->setSeNummer(nummer);
        auto loaded = Loaded<TStederStateCO>(value);
        EXPECT_TRUE(loaded->sENr()->AsString().isEmpty());
        EXPECT_EQ(loaded->tekstSted(), QStringLiteral("Skovgården"));
        EXPECT_EQ(loaded->GetState()->seNummer(), 0);
    }
}

TEST(StederStateCO, AnEditSessionsSaveMarksTheChangedValuesAtTheLevelBeingSaved)
{
    auto sted = MakeNew<TStederStateCO>();
    Load(sted.get(), FromJson<TStederState>(kSted));

    // Outside an edit session nothing is marked.
    sted->SaveObject();
    EXPECT_EQ(sted->GetState()->tekstStedNiv(), u'K');

    TKOVEditSession session;
    session.Start();
    sted->SettekstSted(QStringLiteral("Skovgård"));
    session.Stop();
    session.Commit();
    const auto sent = sted->GetState();
    EXPECT_EQ(sent->tekstStedNiv(), u'*');
    EXPECT_EQ(sent->momsPrincipNiv(), u'L') << "the VAT principle was not changed";

    session.Start();
    sted->SetmomsPrincip(u'3');
    session.Stop();
    session.Commit();
    EXPECT_EQ(sted->momsPrincipNiv(), u'*');
}

TEST(StederStateCO, AssignCopiesWhatTravelsAndNotTheSeNumberObject)
{
    auto kilde = Loaded<TStederStateCO>(FromJson<TStederState>(kSted));
    auto kopi = MakeNew<TStederStateCO>();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->seNummer(), 12345678);
    EXPECT_TRUE(kopi->sENr()->AsString().isEmpty()) << "client only";
    EXPECT_EQ(kopi->datoFra()->AsInteger(), 20240101);
    EXPECT_NE(kopi->datoFra(), kilde->datoFra());
    EXPECT_EQ(kopi->tekstStedNiv(), u'K');

    auto moms = MakeNew<TMomsSatsStateCO>();
    kopi->Assign(moms.get());
    EXPECT_EQ(kopi->kodeSted(), 2) << "a source of another class changes nothing";
}

} // namespace StederStateCOTest
