// The follow-up of a posting: its value through the codec, its three accounts made from their pairs on
// loading (0 and 0 the empty account) and split into them on sending (an account below 1 as 0 and 0), the
// predicted account's setter and Assign, and its server class name.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"
#include "modules/dataoverforsel/businessclasses/PosteringOpfolgningStateCO.h"

namespace PosteringOpfolgningStateCOTest {

using namespace statecotests;
using TValue = dataoverforsel::TPosteringOpfolgningState;

// The value with the three account pairs put in place of <ml>, <segment> and <postering>.
std::string Opfolgning(const std::string &Ml, const std::string &Segment, const std::string &Postering)
{
    // The tests compare this text with what Saved returns, character for character, so the order
    // and spelling of the keys must be those the codec writes. The posting's pair stands in the
    // middle of the value and the other two at its end. The commas around the pairs are added
    // here, so the helpers below return their two keys without a leading or trailing one.
    return R"({"id":"p1","predictionId":"pr-7","systemNummer":5001,"opfolgningId":"o-9","opfolgningKategori":2,)"
           R"("opfolgningUnderKategori":-2147483647,"opfolgningHandling":"Skift til foderkonto",)"
           R"("opfolgningTidsHorisont":30,"opfolgningLoest":true,"opfolgningLoestDato":20250210,)"
           R"("posteringsDato":20250105,"posteringsLeverandoer":4711,"posteringsTekst":"Grovfoder ØKO",)"
        + Postering + R"(,"mlKonteringsType":"K",)" + Ml + "," + Segment + "}";
}

// Ml(1234, 5) gives "mlKontoGrund":1234,"mlKontoSpec":5. The sub-account is written as a plain
// number, without padding to two digits.
std::string Ml(int Grund, int Underkonto)
{
    return R"("mlKontoGrund":)" + std::to_string(Grund) + R"(,"mlKontoSpec":)" + std::to_string(Underkonto);
}

std::string Segment(int Grund, int Underkonto)
{
    return R"("segmentKontoGrund":)" + std::to_string(Grund) + R"(,"segmentKontoSpec":)" + std::to_string(Underkonto);
}

std::string Postering(int Grund, int Underkonto)
{
    return R"("posteringsKontoGrund":)" + std::to_string(Grund) + R"(,"posteringsKontoSpec":)"
        + std::to_string(Underkonto);
}

// The number holds both halves, the main account times 100 plus the sub-account: 123405 is 1234
// and 5. The caller owns the account and must keep it alive while a setter reads it.
std::unique_ptr<TQ27KontoNr> Konto(int Value)
{
    auto konto = std::make_unique<TQ27KontoNr>();
    konto->SetAsInteger(Value);
    return konto;
}

class PosteringOpfolgningStateCOTest : public ::testing::Test
{
protected:
    // Runs before each test, so the registration is repeated when the tests share a process and
    // must bear that.
    void SetUp() override { RegisterDataoverforselClasses(); }
};

TEST_F(PosteringOpfolgningStateCOTest, TheAccountsComeFromTheirPairsAndGoBackAsPairs)
{
    // PosteringKonto 102099 is 1020 * 100 + 99. Only a pair with both halves 0 becomes the empty
    // account, read as -1; 0 and 7 is the account 7 and must go back as 0 and 7.
    const struct
    {
        const char *Name;
        std::string Read;
        int MlKonto;
        int SegmentKonto;
        int PosteringKonto;
        std::string Sent;
    } cases[] = {
        {"three accounts", Opfolgning(Ml(1234, 5), Segment(2010, 0), Postering(1020, 99)), 123405, 201000, 102099,
            Opfolgning(Ml(1234, 5), Segment(2010, 0), Postering(1020, 99))},
        {"empty pairs", Opfolgning(Ml(0, 0), Segment(0, 0), Postering(0, 0)), -1, -1, -1,
            Opfolgning(Ml(0, 0), Segment(0, 0), Postering(0, 0))},
        {"sub-account only", Opfolgning(Ml(0, 7), Segment(0, 0), Postering(0, 1)), 7, -1, 1,
            Opfolgning(Ml(0, 7), Segment(0, 0), Postering(0, 1))},
    };
    for (const auto &c : cases) {
        const auto opfolgning = Loaded<TPosteringOpfolgningStateCO>(FromJson<TValue>(c.Read));
        EXPECT_EQ(opfolgning->bMLKontonummer()->AsInteger(), c.MlKonto) << c.Name;
        EXPECT_EQ(opfolgning->bSegmentKontonummer()->AsInteger(), c.SegmentKonto) << c.Name;
        EXPECT_EQ(opfolgning->bPosteringKontonummer()->AsInteger(), c.PosteringKonto) << c.Name;
        // Nothing is set between loading and sending, so every field must come back as it was
        // read, not just the accounts.
        EXPECT_EQ(Saved<TValue>(opfolgning.get()), c.Sent) << c.Name;
    }
}

TEST_F(PosteringOpfolgningStateCOTest, ThePredictedAccountIsSentFromTheAccount)
{
    // 567801 splits into 5678 and 1, and 99 into 0 and 99. Account 0 and the null account are both
    // sent as 0 and 0, yet the object keeps them apart: the account read back must equal the one
    // given.
    const struct
    {
        int Konto;
        int Grund;
        int Underkonto;
    } cases[] = {{567801, 5678, 1}, {0, 0, 0}, {TQ27KontoNr::NullValue, 0, 0}, {99, 0, 99}};
    for (const auto &c : cases) {
        // A registered object, as a screen holds it.
        const TNew<TPosteringOpfolgningStateCO> opfolgning = MakeNew<TPosteringOpfolgningStateCO>();
        // Loaded before the view is attached, so the view's names come from the setter alone.
        Load(opfolgning.get(), FromJson<TValue>(Opfolgning(Ml(1234, 5), Segment(2010, 0), Postering(1020, 99))));
        TChangedProperties view;
        opfolgning->AttachView(&view);
        const auto konto = Konto(c.Konto);
        opfolgning->SetbMLKontonummer(konto.get());
        opfolgning->DetachView(&view);
        // The object must hold an account of its own, since the given one belongs to this loop
        // pass.
        EXPECT_NE(opfolgning->bMLKontonummer(), konto.get());
        EXPECT_EQ(opfolgning->bMLKontonummer()->AsInteger(), c.Konto);
        EXPECT_TRUE(view.Names.contains(QStringLiteral("bMLKontonummer"))) << c.Konto;
        // The pair follows only on sending, and sending announces nothing.
        EXPECT_EQ(opfolgning->mlKontoGrund(), 1234);
        // The name left by the setter is cleared after attaching, so a name found after the save
        // can only come from sending.
        opfolgning->AttachView(&view);
        view.Names.clear();
        EXPECT_EQ(Saved<TValue>(opfolgning.get()),
            Opfolgning(Ml(c.Grund, c.Underkonto), Segment(2010, 0), Postering(1020, 99)))
            << c.Konto;
        // The view is declared after the object and so destroyed before it; it must be detached
        // while both still live.
        opfolgning->DetachView(&view);
        EXPECT_TRUE(view.Names.isEmpty()) << c.Konto;
    }
}

TEST_F(PosteringOpfolgningStateCOTest, AssignCopiesThePropertiesAndMakesTheAccountsFromThePairs)
{
    const auto kilde = Loaded<TPosteringOpfolgningStateCO>(
        FromJson<TValue>(Opfolgning(Ml(1234, 5), Segment(2010, 0), Postering(1020, 99))));
    // The target starts with three empty accounts, so the numbers expected after Assign can only
    // come from the source.
    const auto kopi
        = Loaded<TPosteringOpfolgningStateCO>(FromJson<TValue>(Opfolgning(Ml(0, 0), Segment(0, 0), Postering(0, 0))));
    // Both values are loaded with the id p1. The target needs another id to show that Assign
    // leaves the identity alone.
    kopi->SetObjectID(QStringLiteral("p2"));
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->ObjectID(), QStringLiteral("p2"));
    EXPECT_EQ(kopi->bMLKontonummer()->AsInteger(), 123405);
    EXPECT_EQ(kopi->bSegmentKontonummer()->AsInteger(), 201000);
    EXPECT_EQ(kopi->bPosteringKontonummer()->AsInteger(), 102099);
    EXPECT_EQ(kopi->posteringsDato()->AsInteger(), 20250105);
    EXPECT_EQ(kopi->posteringsTekst(), QStringLiteral("Grovfoder ØKO"));

    // Nothing from another class.
    const auto postkasse = MakeLoose<TKredsPostkasseStateCO>();
    // The target already holds the first source's values; an assignment from a mailbox object must
    // neither overwrite nor empty them.
    kopi->Assign(postkasse.get());
    EXPECT_EQ(kopi->bMLKontonummer()->AsInteger(), 123405);
    EXPECT_EQ(kopi->predictionId(), QStringLiteral("pr-7"));
}

TEST_F(PosteringOpfolgningStateCOTest, TheServerClassNameMapsToTheClass)
{
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(
                  QStringLiteral("dk.kov.q27.dataoverforsel.server.PosteringOpfolgningState")),
        TPosteringOpfolgningStateCO::StaticClass());
    EXPECT_EQ(GetClass(QStringLiteral("TPosteringOpfolgningStateCO")), TPosteringOpfolgningStateCO::StaticClass());
    // A name that is not registered gives null, even under the same package prefix.
    EXPECT_EQ(
        TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.dataoverforsel.server.Opfolgning")), nullptr);
}

} // namespace PosteringOpfolgningStateCOTest
