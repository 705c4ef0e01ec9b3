// The statement-administration facade object against a canned transport: a picture placement saved, the
// picture of an account, the failures through the save-error mapping, and the system object's getter.

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseadminRegistration.h"

namespace OpgoerelseAdminFacadeCOTest {

class OpgoerelseAdminFacadeCOTest : public TFacadeTest<TOpgoerelseAdminFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterOpgoerelseadminClasses(); }
};

TEST_F(OpgoerelseAdminFacadeCOTest, ANewPlacementGoesEmptyAndTakesTheSavedOne)
{
    auto *placering = New<TBilledPlaceringStateCO>();
    const std::string nyId = placering->ObjectID().toStdString();
    ASSERT_EQ(nyId.rfind("[NEW]", 0), 0u);
    FExchange.Answers = {R"({"returnValue":{"id":"7","undertype":"FI","loebeNr":120,"momsAlmindelig":true,)"
                         R"("momsStedOpdelt":false,"skatLandbrug":true,"skatForretning":false,"driftLandbrug":false,)"
                         R"("driftForretning":false,"driftStedOpdelt":false,"driftProduktionsgren":true,)"
                         R"("likviditet":false}})"};
    EXPECT_EQ(FFacade->gemBilledPlacering(placering), placering);
    EXPECT_EQ(Operation(), "gemBilledPlacering");
    EXPECT_EQ(Args(),
        R"([{"id":")" + nyId
            + R"(","undertype":"","loebeNr":0,"momsAlmindelig":false,"momsStedOpdelt":false,)"
              R"("skatLandbrug":false,"skatForretning":false,"driftLandbrug":false,"driftForretning":false,)"
              R"("driftStedOpdelt":false,"driftProduktionsgren":false,"likviditet":false}])");
    EXPECT_EQ(placering->ObjectID(), QStringLiteral("7"));
    EXPECT_EQ(placering->undertype(), QStringLiteral("FI"));
    EXPECT_EQ(placering->loebeNr(), 120);
    EXPECT_TRUE(placering->driftProduktionsgren());

    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_EQ(
        facadetest::SaveErrorCode([&] { FFacade->gemBilledPlacering(placering); }), TQ27CorbaFacade::ErrConnectionLost);
    EXPECT_EQ(placering->Error()->Code(), TQ27CorbaFacade::ErrConnectionLost);
}

// A null or missing text is an empty one: an account outside every picture.
TEST_F(OpgoerelseAdminFacadeCOTest, ThePictureOfAnAccountIsTheResultAndTheOutText)
{
    const struct
    {
        const char *Navn;
        const char *Answer;
        const char *Undertype;
        const char *Billedkode;
    } cases[] = {
        {"a picture", R"({"returnValue":"DR","returnOutparameters":["Driftsresultat"]})", "DR", "Driftsresultat"},
        {"null texts", R"({"returnValue":null,"returnOutparameters":[null]})", "", ""},
        {"no result", R"({"returnOutparameters":[""]})", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FExchange.Answers = {c.Answer};
        QString undertype = QStringLiteral("gammel"), billedkode = QStringLiteral("gammel");
        EXPECT_EQ(
            facadetest::SaveErrorCode([&] { FFacade->findUndertypeViaKonto(1010, 5, undertype, billedkode); }), -1);
        EXPECT_EQ(Operation(), "findUndertypeViaKonto");
        EXPECT_EQ(Args(), R"([1010,5,{"value":null}])");
        EXPECT_EQ(undertype, QString::fromUtf8(c.Undertype));
        EXPECT_EQ(billedkode, QString::fromUtf8(c.Billedkode));
    }
}

TEST_F(OpgoerelseAdminFacadeCOTest, AFailureEmptiesBothTextsAndRaisesTheMappedError)
{
    const struct
    {
        const char *Navn;
        std::function<void()> Raise;
        int Code;
    } failures[] = {
        {"refusal",
            [] {
                throw EInvalidStateException(QString(), QString(), QString(), 1501300, QStringLiteral("Ukendt konto"),
                    {}, generel::ErrorType(0));
            },
            1501300},
        {"lost connection", [] { throw EExternalException(QStringLiteral("os")); }, TQ27CorbaFacade::ErrConnectionLost},
        {"other", [] { throw std::runtime_error("x"); }, TQ27CorbaFacade::ErrUnknownServerError},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.Navn);
        Fail(f.Raise);
        QString undertype = QStringLiteral("gammel"), billedkode = QStringLiteral("gammel");
        EXPECT_EQ(
            facadetest::SaveErrorCode([&] { FFacade->findUndertypeViaKonto(1010, 5, undertype, billedkode); }), f.Code);
        EXPECT_TRUE(undertype.isEmpty());
        EXPECT_TRUE(billedkode.isEmpty());
    }

    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    QString undertype = QStringLiteral("gammel"), billedkode;
    FFacade->findUndertypeViaKonto(1010, 5, undertype, billedkode);
    EXPECT_TRUE(undertype.isEmpty());
}

TEST_F(OpgoerelseAdminFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    TOpgoerelseAdminFacadeCO *first = FSystem->opgoerelseAdminFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->opgoerelseAdminFacade(), first);
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->opgoerelseAdminFacade(), nullptr);
}

} // namespace OpgoerelseAdminFacadeCOTest
