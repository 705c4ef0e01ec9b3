// The data-transfer facade object against a canned transport: the consent look-up, its failures through
// the call-error mapping, the district mailboxes, and the system object's getter.

#include <functional>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/KredsPostkasseStateCO.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace DataoverforselFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;

const std::string kPostkasse = R"({"id":"4-4001","kredsNr":4,"kredsNavn":"Demo Landboforening","postkasse":"4001",)"
                               R"("indlaesKasseRegistrering":"J","indlaesOmRetPosteringer":"N"})";
const std::string kIngenFejl = R"({"returnOutparameters":[[0,[]]]})";
const std::string kToFejl
    = R"({"returnOutparameters":[[0,[{"cName":"c","objectID":"4-4001","propertyName":"postkasse",)"
      R"("errorCode":1516003,"errorText":"","errorTexts":[],"errorOfType":{"value":0}},)"
      R"({"cName":"c","objectID":"4-4001","propertyName":"kredsNr","errorCode":1516001,"errorText":"",)"
      R"("errorTexts":[],"errorOfType":{"value":0}}]]]})";

class DataoverforselFacadeCOTest : public TFacadeTest<TDataoverforselFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterDataoverforselClasses(); }
};

TEST_F(DataoverforselFacadeCOTest, TheConsentLookUpPassesItsNumbersUnchanged)
{
    FExchange.Answers = {Value("5001")};
    EXPECT_EQ(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(12345678, 0, 0, 1510), 5001);
    EXPECT_EQ(Operation(), "hentEjendomSystemNummerViaSamtykkeForCvrProjVirk");
    EXPECT_EQ(Args(), "[12345678,0,0,1510]");
}

TEST_F(DataoverforselFacadeCOTest, FailuresRaiseOrGiveNoProperty)
{
    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1540001, QStringLiteral("Ukendt SE-nummer"), {}, generel::ErrorType(0));
    });
    EXPECT_EQ(
        facadetest::SaveErrorCode([&] { FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510); }),
        1540001);

    Fail([] { throw EExternalException(QStringLiteral("os")); });
    EXPECT_ANY_THROW(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510));

    FSystem->SetvedAtAfslutte(true);
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(FFacade->hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(1, 0, 0, 1510), 0);
}

TEST_F(DataoverforselFacadeCOTest, TheMailboxesAreListedAsClientObjects)
{
    FExchange.Answers = {List(kPostkasse + R"(,{"id":"","kredsNr":9})")};
    TKOVObjectList *liste = HeldList(FFacade->ListKredsPostkasser());
    EXPECT_EQ(Operation(), "ListKredsPostkasser");
    EXPECT_EQ(Args(), "");
    ASSERT_EQ(liste->Count(), 1);
    auto *postkasse = static_cast<TKredsPostkasseStateCO *>(liste->Items(0));
    EXPECT_EQ(postkasse->ObjectID(), QStringLiteral("4-4001"));
    EXPECT_EQ(postkasse->kredsNavn(), QStringLiteral("Demo Landboforening"));
    EXPECT_EQ(postkasse->indlaesKasseRegistrering(), QChar(u'J'));
}

// Each change sends the whole row and hands the server's objections out without raising; the row is
// neither refreshed nor deleted.
TEST_F(DataoverforselFacadeCOTest, AMailboxChangeHandsTheObjectionsOut)
{
    using TKald = std::function<void(TKredsPostkasseStateCO *, TPosteringError *&)>;
    TDataoverforselFacadeCO *facade = FFacade;
    const struct
    {
        const char *Operation;
        TKald Kald;
    } kald[] = {
        {"GemKredsPostkasse", [facade](auto *P, auto *&F) { facade->GemKredsPostkasse(P, F); }},
        {"SletKredsPostkasse", [facade](auto *P, auto *&F) { facade->SletKredsPostkasse(P, F); }},
        {"OpretKredsPostkasse", [facade](auto *P, auto *&F) { facade->OpretKredsPostkasse(P, F); }},
    };
    auto *postkasse = Stored<TKredsPostkasseStateCO, dataoverforsel::TKredsPostkasseState>(kPostkasse);
    for (const auto &k : kald) {
        SCOPED_TRACE(k.Operation);
        TPosteringError *fejl = nullptr;
        FExchange.Answers = {kIngenFejl};
        k.Kald(postkasse, fejl);
        EXPECT_EQ(fejl, nullptr);
        EXPECT_EQ(Operation(), k.Operation);
        EXPECT_EQ(Args(), "[" + kPostkasse + R"(,{"value":null}])");

        FExchange.Answers = {kToFejl};
        k.Kald(postkasse, fejl);
        ASSERT_NE(fejl, nullptr);
        const std::unique_ptr<TPosteringError> ejet(fejl);
        ASSERT_EQ(fejl->Count(), 2);
        EXPECT_EQ(fejl->GetError(0)->Code(), 1516003);
        EXPECT_EQ(fejl->GetError(1)->Code(), 1516001);
        EXPECT_FALSE(postkasse->LogicallyDeleted());
        EXPECT_EQ(postkasse->ObjectID(), QStringLiteral("4-4001"));
    }
}

// Every failure of a mailbox call, a refusal aside, ends in a reconnect.
TEST_F(DataoverforselFacadeCOTest, MailboxFailuresReconnect)
{
    auto *postkasse = Stored<TKredsPostkasseStateCO, dataoverforsel::TKredsPostkasseState>(kPostkasse);
    TPosteringError *fejl = nullptr;
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_THROW(FFacade->OpretKredsPostkasse(postkasse, fejl), EReconnected);
    EXPECT_EQ(fejl, nullptr);
    EXPECT_THROW(FFacade->ListKredsPostkasser(), EReconnected);
    EXPECT_EQ(FReconnects, 2);

    FSystem->SetvedAtAfslutte(true);
    TKOVObjectList *liste = HeldList(FFacade->ListKredsPostkasser());
    EXPECT_EQ(liste->Count(), 0);
}

TEST_F(DataoverforselFacadeCOTest, TheSystemObjectMakesTheFacadeOnceUntilTheFacadesAreCleared)
{
    TDataoverforselFacadeCO *first = FSystem->DataoverforselFacade();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSystem->DataoverforselFacade(), first);
    FSystem->ClearFacades();
    EXPECT_NE(FSystem->DataoverforselFacade(), nullptr);
}

} // namespace DataoverforselFacadeCOTest
