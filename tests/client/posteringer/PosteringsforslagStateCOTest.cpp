// The requests that have the server generate postings for a statement line, and the account card's sums
// and lines: every member travels unchanged (the nulls too), the id property is what is sent, and Assign
// takes only an object of its own class.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "modules/posteringer/businessclasses/ForeslagEfterposteringStateCO.h"
#include "modules/posteringer/businessclasses/ForeslagStatusposteringStateCO.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/KontokortSummerStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "modules/posteringer/businessclasses/StatusposteringSkatOgDriftStateCO.h"

namespace {

using namespace statecotests;

const std::string kStatus
    = R"({"id":"s1","systemNummer":5001,"regnskabsType":"F","kontoGrund":1010,"kontoSpec":5,"kodeSted":-1,)"
      R"("kodeProduktionsgren":-1,"kodeVirkprivat":" ","kodePerson":" ","kvantum1":-1e+125,"kvantum2":2.5,)"
      R"("belob":-125.5})";
const std::string kEfter
    = R"({"id":"e1","systemNummer":5001,"regnskabsType":"S","kontoGrund":1010,"kontoSpec":5,"kodeSted":2,)"
      R"("kodeProduktionsgren":12,"kodeVirkprivat":"1","kodePerson":"2","antal":-2147483647,"belob":-1e+125})";
const std::string kSkatOgDrift
    = R"({"id":"d1","systemNummer":5001,"undertype":"AF","kontoGrund":1010,"kontoSpec":5,"kodeSted":-1,)"
      R"("kodeProduktionsgren":-1,"kodeVirkprivat":" ","kodePerson":" ","kvantum1":10,"kvantum1Indtastet":"*",)"
      R"("kvantum2":-1e+125,"kvantum2Indtastet":" "})";
const std::string kSummer = R"({"id":"u1","skatKvantum2":2,"skatKvantum1":1.5,"skatBelob":-125.5,)"
                            R"("driftKvantum2":0,"driftKvantum1":-1e+125,"driftBelob":-100.25,"kontoTekst":"Foder Ω"})";

class PosteringsforslagStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterPosteringerClasses(); }

    // Loaded from Json, the object sends it back unchanged and its ObjectID and id are the value's; a
    // value without id changes the id only; a new object sends its id property, empty, not its ObjectID;
    // Assign copies another object of the class and nothing else.
    template<class TCO, class TValue>
    void ExpectOneToOne(const std::string &Json)
    {
        TLoose<TCO> loaded = Loaded<TCO>(FromJson<TValue>(Json));
        EXPECT_EQ(Saved<TValue>(loaded.get()), Json);
        EXPECT_EQ(loaded->ObjectID(), loaded->id());
        EXPECT_FALSE(loaded->id().isEmpty());
        ExpectEmptyIdChangesOnlyTheId<TCO, TValue>(Json);

        TNew<TCO> ny = MakeNew<TCO>();
        EXPECT_FALSE(ny->ObjectID().isEmpty());
        EXPECT_EQ(FromJson<TValue>(Saved<TValue>(ny.get()))->id(), QString());

        TNew<TCO> andet = MakeNew<TCO>();
        andet->Assign(nullptr);
        andet->Assign(MakeNew<TKontokortPosteringStateCO>().get());
        EXPECT_EQ(Saved<TValue>(andet.get()), Saved<TValue>(ny.get()));
        andet->Assign(loaded.get());
        EXPECT_EQ(Saved<TValue>(andet.get()), Json);
        EXPECT_NE(andet->ObjectID(), loaded->ObjectID());
    }
};

TEST_F(PosteringsforslagStateCOTest, EveryMemberTravelsUnchanged)
{
    {
        SCOPED_TRACE("status posting");
        ExpectOneToOne<TForeslagStatusposteringStateCO, posteringer::TForeslagStatusposteringState>(kStatus);
    }
    {
        SCOPED_TRACE("adjusting posting");
        ExpectOneToOne<TForeslagEfterposteringStateCO, posteringer::TForeslagEfterposteringState>(kEfter);
    }
    {
        SCOPED_TRACE("tax and operating");
        ExpectOneToOne<TStatusposteringSkatOgDriftStateCO, posteringer::TStatusposteringSkatOgDriftState>(kSkatOgDrift);
    }
    {
        SCOPED_TRACE("account-card sums");
        ExpectOneToOne<TKontokortSummerStateCO, posteringer::TKontokortSummerState>(kSummer);
    }
}

// The statement pictures send the request with an empty id whatever the object's own id.
TEST_F(PosteringsforslagStateCOTest, TheRequestSendsItsIdProperty)
{
    TNew<TForeslagEfterposteringStateCO> forslag = MakeNew<TForeslagEfterposteringStateCO>();
    forslag->SetkodeSted(-1);
    forslag->Setantal(TQ27CorbaObject::NullFloat);
    const auto sendt = forslag->GetState();
    EXPECT_TRUE(sendt->id().isEmpty());
    EXPECT_EQ(sendt->kodeSted(), -1);
    EXPECT_EQ(sendt->antal(), TQ27CorbaObject::NullFloat);
    forslag->Setid(QStringLiteral("r1"));
    EXPECT_EQ(forslag->GetState()->id(), QStringLiteral("r1"));
}

TEST_F(PosteringsforslagStateCOTest, AnAccountCardLineKnowsItsCounterAccount)
{
    const std::string linie
        = R"({"id":"k1","systemNummer":5001,"kontoGrund":1010,"kontoSpec":5,"dato":20250105,"regnskabsType":"F",)"
          R"("kodeAjour":" ","betalingsArt":"B","tekstPostering":"Foder Ω","idfelt1":"DA","idfelt2":4711,)"
          R"("bilagPostering":33,"modKontoGrund":5800,"modKontoSpec":1,"kvantum2":0,"kvantum1":1.5,"belob":-125.5,)"
          R"("kodeMoms":-1,"kodeSted":2,"kodeProduktionsgren":-1,"kodeAflusning":" ","indberetterKode":"K",)"
          R"("kodeVirkprivat":"1","kodePerson":" ","kodeGodkend":"K","posteringsundertype":"U",)"
          R"("lobenummerPostering":12,"typeKode":"E","ajourfoertDato":20250106,"ajourfoertInitialer":"AB",)"
          R"("urlOprindelse":"A","url":"https://arkiv/1","arkivKommentar":"ok","eFakturaNote":"Note"})";
    TLoose<TKontokortPosteringStateCO> med
        = Loaded<TKontokortPosteringStateCO>(FromJson<posteringer::TKontokortPosteringState>(linie));
    EXPECT_EQ(med->ObjectID(), QStringLiteral("k1"));
    EXPECT_EQ(med->modKontonummer(), 580001);
    EXPECT_EQ(med->tekstPostering(), QStringLiteral("Foder Ω"));
    EXPECT_EQ(med->kvantum1(), 1.5);
    EXPECT_EQ(med->typeKode(), u'E');
    EXPECT_EQ(med->eFakturaNote(), QStringLiteral("Note"));

    const std::string mod = R"("modKontoGrund":5800,"modKontoSpec":1)";
    std::string uden = linie;
    uden.replace(uden.find(mod), mod.size(), R"("modKontoGrund":0,"modKontoSpec":0)");
    TLoose<TKontokortPosteringStateCO> udenMod
        = Loaded<TKontokortPosteringStateCO>(FromJson<posteringer::TKontokortPosteringState>(uden));
    EXPECT_EQ(udenMod->modKontonummer(), -1);
}

} // namespace
