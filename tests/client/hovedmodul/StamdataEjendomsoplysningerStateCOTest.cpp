// The property information: every member to and from the server, the SE numbers without length and
// check-digit tests, the Ja/Nej text and Assign.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVSENumber.h"
#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"

namespace StamdataEjendomsoplysningerStateCOTest {

using namespace statecotests;
using hovedmodul::TStamdataEjendomsoplysningerState;

// seNr has seven digits and seNrSted0 fails the modulus-11 check: both are accepted.
const std::string kOplysninger
    = R"({"id":"E1","seNr":1234567,"seNrSted0":12345678,"prodNr":123456.5,"dagPrimoDrift":1,"maanedPrimoDrift":7,)"
      R"("dagPrimoSkat":2,"maanedPrimoSkat":8,"dagUltimoDrift":30,"maanedUltimoDrift":6,"dagUltimoSkat":31,)"
      R"("maanedUltimoSkat":12,"telefonNr1":"11111111","traeffesBedst1":"morgen","telefonNr2":"22222222",)"
      R"("traeffesBedst2":"middag","telefonNr3":"33333333","traeffesBedst3":"aften","emailAdresse1":"a@b.dk",)"
      R"("emailAdresse2":"c@d.dk","antalOprettedeStedkoder":3,"deltagerIIS":4711,"erIS":true,"kontoplanNummer":1,)"
      R"("overfoerselsPlanNr":5,"sysNr":"501","arkivMail":"arkiv@b.dk","legaliseringMail":"leg@b.dk",)"
      R"("eannr":5790001234567})";

TEST(StamdataEjendomsoplysningerStateCO, GetStateGivesBackWhatTheServerSent)
{
    auto oplysninger
        = Loaded<TStamdataEjendomsoplysningerStateCO>(FromJson<TStamdataEjendomsoplysningerState>(kOplysninger));
    // The seven digits come back as seven, with no leading nought added to fill the number up.
    EXPECT_EQ(oplysninger->seNr()->AsString(), QStringLiteral("1234567"));
    EXPECT_EQ(oplysninger->seNrSted0()->AsInteger(), 12345678);
    // The wire names this member eannr and the object eanNr. Its thirteen digits don't fit in 32
    // bits, hence the 64-bit literal.
    EXPECT_EQ(oplysninger->eanNr(), Q_INT64_C(5790001234567));
    // Every member in the text differs from nought, false and the empty text, so one dropped in
    // loading or in GetState changes the JSON.
    EXPECT_EQ(Json(oplysninger->GetState()), Json(FromJson<TStamdataEjendomsoplysningerState>(kOplysninger)));
}

TEST(StamdataEjendomsoplysningerStateCO, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TStamdataEjendomsoplysningerStateCO, TStamdataEjendomsoplysningerState>(kOplysninger);
}

TEST(StamdataEjendomsoplysningerStateCO, SENumbersNeedOnlyDigits)
{
    auto oplysninger = MakeNew<TStamdataEjendomsoplysningerStateCO>();
    // Each number is an object of its own, so both go through the same steps; the trace names the
    // property that failed.
    for (TKOVSENumber *nummer : {oplysninger->seNr(), oplysninger->seNrSted0()}) {
        SCOPED_TRACE(nummer->PropertyName().toStdString());
        // Seven digits, eight digits with a wrong check digit, and no digits at all must each be
        // stored and read back unchanged.
        for (const char *godt : {"1234567", "12345678", ""}) {
            nummer->SetAsString(QLatin1String(godt));
            EXPECT_EQ(nummer->AsString(), QLatin1String(godt));
        }
        // The loop ends with the empty text, so a known number goes in first; after the refusal it
        // must still be there.
        nummer->SetAsString(QStringLiteral("7654321"));
        try {
            nummer->SetAsString(QStringLiteral("1234567A"));
            // Reached only when the setter does not throw. Without this line an accepted letter
            // would skip the catch block and its checks unnoticed.
            ADD_FAILURE() << "a letter was accepted";
        } catch (const EKOVInvalidValue &E) {
            EXPECT_EQ(E.Code, KOVInvalidValueCode::SENumber);
            EXPECT_EQ(E.Message(), QStringLiteral("SE-nummer er ugyldigt"));
        }
        EXPECT_EQ(nummer->AsInteger(), 7654321) << "the refused value is not stored";
    }
}

TEST(StamdataEjendomsoplysningerStateCO, ErISAsJaNejFollowsErISAtOnce)
{
    auto oplysninger = MakeNew<TStamdataEjendomsoplysningerStateCO>();
    EXPECT_EQ(oplysninger->erISAsJaNej(), QStringLiteral("Nej"));
    // Nothing is loaded or refreshed between this setter and the read by name, so the text has to
    // be worked out from erIS at the time of reading.
    oplysninger->SeterIS(true);
    EXPECT_EQ(oplysninger->GetPropertyByName(QStringLiteral("erISAsJaNej")).toString(), QStringLiteral("Ja"));
    EXPECT_TRUE(oplysninger->IsPropertyReadOnly(QStringLiteral("erISAsJaNej")));
}

TEST(StamdataEjendomsoplysningerStateCO, AssignCopiesAllButTheSENumbers)
{
    auto kilde = Loaded<TStamdataEjendomsoplysningerStateCO>(FromJson<TStamdataEjendomsoplysningerState>(kOplysninger));
    auto kopi = MakeNew<TStamdataEjendomsoplysningerStateCO>();
    // The number set here differs from the source's 1234567, while seNrSted0 is left at its
    // initial 0; neither may change in Assign.
    kopi->seNr()->SetAsInteger(11111111);
    kopi->Assign(kilde.get());

    EXPECT_EQ(kopi->seNr()->AsInteger(), 11111111);
    EXPECT_EQ(kopi->seNrSted0()->AsInteger(), 0);
    const auto value = kopi->GetState();
    // kopi is a new object and does not send E1, so the id is filled in together with the two SE
    // numbers. Whatever else matches the text must have come through Assign.
    value->setId(QStringLiteral("E1"));
    value->setSeNr(1234567);
    value->setSeNrSted0(12345678);
    EXPECT_EQ(Json(value), Json(FromJson<TStamdataEjendomsoplysningerState>(kOplysninger)));
}

} // namespace StamdataEjendomsoplysningerStateCOTest
