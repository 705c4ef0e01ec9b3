// The security facade object against a canned transport: log-on into the system object, the property
// lock and read access, password changes, users, legalisations and new properties, and how failures
// end.

#include <exception>
#include <functional>
#include <string>

#include <QScopeGuard>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "client/StateCOTestUtil.h"
#include "client/TabtGemtTestUtil.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

namespace SikkerhedFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;

// One invalid state as the server reports it. The tests splice it into the out parameter of an
// answer, where it becomes a question or an error depending on the operation called.
const std::string kSpoergsmaal = R"({"cName":"","objectID":"","propertyName":"","errorCode":1202080,)"
                                 R"("errorText":"Skift kodeord","errorTexts":[],"errorOfType":{"value":0}})";

// The log-on answer of a user of BrugerType.
std::string LogonSvar(int BrugerType, const std::string &Rest = std::string())
{
    // Rest is pasted in after the last member, so it must be empty or begin with a comma. The
    // closing [[0,[]]] is an empty list of invalid states; two tests search for exactly that text
    // to put a question in its place.
    return R"({"returnValue":{"id":"l1","brugerType":)" + std::to_string(BrugerType)
        + R"(,"kredsNummer":4,"kredsID":"K4","kredsIDLandmand":"L4","antalEjendomsLegaliseringer":3,)"
          R"("demoBruger":true,"brugerEmail":"jens@kreds4.dk")"
        + Rest + R"(},"returnOutparameters":[[0,[]]]})";
}

using facadetest::SaveErrorCode;

class SikkerhedFacadeCOTest : public TFacadeTest<TSikkerhedFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterSikkerhedClasses();
    }
};

// The server refuses a new district of a number it has: after a lost answer the district of the number is the one
// sent only when it holds every field typed (an older one with another log-on id is what a lost refusal left).
TEST_F(SikkerhedFacadeCOTest, ALostNewDistrictIsTheOneOfItsNumberOnlyHoldingWhatWasTyped)
{
    using TKreds = sikkerhed::TKredsoplysningerState;
    // The helper gets this as a function, so that it can make a fresh unsaved district whenever it
    // needs one.
    const auto ny = [this] {
        auto *kreds = New<TKredsoplysningerStateCO>();
        kreds->SetkredsNummer(31);
        kreds->Setnavn(QStringLiteral("Vestkysten"));
        kreds->SetkredsID(QStringLiteral("VK"));
        kreds->SetserviceZJ(true);
        return kreds;
    };
    const sikkerhed::KredsoplysningerState sendt = ny()->GetState();
    // Two districts numbered 31 are tried as what the server holds after the lost answer. The
    // first equals the one sent and counts as saved; the second differs only in its log-on id, VK2
    // instead of VK, and must not be taken for it.
    tabtgemttest::ForventEnsAfNoeglen<TKredsoplysningerStateCO>(
        FExchange, tabtgemttest::Som(sendt),
        tabtgemttest::Som<TKreds>(sendt, [](TKreds &K) { K.setKredsID(QStringLiteral("VK2")); }), ny,
        [this](TKredsoplysningerStateCO *K) { return FFacade->kredsoplysningerGemt(K); }, List);
}

TEST_F(SikkerhedFacadeCOTest, LogOnWritesTheAnswerIntoTheSystemObject)
{
    FSystem->SetUserName(QStringLiteral("K4JENS"));
    FSystem->SetPassWord(QStringLiteral("hemmelig"));
    // The log-on answer has no member for this, so the 5 must still be there afterwards.
    FSystem->SetaktuelKontoplan(5);
    FExchange.Answers = {LogonSvar(1, R"(,"aktuelEjendom":10001)")};

    EXPECT_EQ(FFacade->logPaa(10001, false), nullptr);
    EXPECT_EQ(Operation(), "logPaa");
    // The client name is taken from the same function the facade uses, which keeps the test
    // independent of the machine. The last argument is the place of the out parameter and is sent
    // with a null value.
    EXPECT_EQ(Args(), R"([")" + TSikkerhedFacadeCO::GetKlientNavn().toStdString() + R"(",10001,{"value":null}])");
    EXPECT_EQ(FSystem->aktuelBrugertype(), 10) << "the system administrator works as type 10";
    // Type 1 from the answer is now stored as 10, the same as for an ordinary user of type 10, so
    // this flag alone tells the two apart.
    EXPECT_TRUE(FSystem->systemAdministrator());
    EXPECT_EQ(FSystem->aktuelBrugerEmail(), QStringLiteral("jens@kreds4.dk"));
    EXPECT_EQ(FSystem->aktuelKredsnr(), 4);
    EXPECT_EQ(FSystem->aktuelBrugerKredsNr(), 4);
    EXPECT_EQ(FSystem->aktuelKontoplan(), 5);
    EXPECT_EQ(FSystem->aktuelKredsID(), QStringLiteral("K4"));
    EXPECT_EQ(FSystem->aktuelKredsIDLandmand(), QStringLiteral("L4"));
    EXPECT_EQ(FSystem->antalEjendomsLegaliseringer(), 3);
    EXPECT_TRUE(FSystem->demoBruger());
    EXPECT_EQ(FSystem->logonEjendom(), 10001);
    // Without a user name from the server the typed credentials stay.
    EXPECT_EQ(FSystem->UserName(), QStringLiteral("K4JENS"));
    EXPECT_EQ(FSystem->PassWord(), QStringLiteral("hemmelig"));

    // A later log-on as an ordinary user drops the administrator's rights; a proposed property of 0
    // keeps the last one; a user name from the server replaces the typed one and its password.
    FExchange.Answers = {LogonSvar(10, R"(,"brugernavn":"K4PER","aktuelEjendom":0)")};
    // Neither the call nor the answer names a property this time: both give 0, and 10001 from the
    // first log-on must remain.
    EXPECT_EQ(FFacade->logPaa(0, false), nullptr);
    EXPECT_FALSE(FSystem->systemAdministrator());
    EXPECT_EQ(FSystem->logonEjendom(), 10001);
    EXPECT_EQ(FSystem->UserName(), QStringLiteral("K4PER"));
    EXPECT_TRUE(FSystem->PassWord().isEmpty());
}

TEST_F(SikkerhedFacadeCOTest, UserTypesThatMayNotUseTheClientAreRefusedAfterTheSystemObjectIsWritten)
{
    // The first four types lie on both sides of the two limits: 598 and 999 are let in, 599 and
    // 998 are refused. The last two add a question from the server, once to a refused type and
    // once to an accepted one.
    const struct
    {
        int BrugerType;
        bool MedSpoergsmaal;
        int Code; // 0: no error
    } cases[] = {
        {598, false, 0},
        {599, false, 1001011},
        {998, false, 1001011},
        {999, false, 0},
        // The refusal wins over the server's questions.
        {700, true, 1001011},
        {10, true, 1202080},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.BrugerType);
        std::string svar = LogonSvar(c.BrugerType);
        // The 8 is the length of the text replaced. If LogonSvar ended differently, find would
        // return npos and replace would throw std::out_of_range instead of quietly testing an
        // answer without the question.
        if (c.MedSpoergsmaal)
            svar.replace(svar.find("[[0,[]]]"), 8, "[[0,[" + kSpoergsmaal + "]]]");
        FExchange.Answers = {svar};
        // The caller owns the error returned. The unique_ptr also frees it when a failed ASSERT
        // leaves the test early.
        const std::unique_ptr<TKOVError> error(FFacade->logPaa(0, false));
        // The type is checked before the outcome is looked at, because it must be written for
        // refused users too.
        EXPECT_EQ(FSystem->aktuelBrugertype(), c.BrugerType);
        if (c.Code == 0) {
            EXPECT_EQ(error, nullptr);
            continue;
        }
        ASSERT_NE(error, nullptr);
        auto *multi = dynamic_cast<TMultiError *>(error.get());
        // A refusal comes as a single error, not as a list, and its only additional text is the
        // user type, for instance "700".
        if (c.Code == 1001011) {
            EXPECT_EQ(multi, nullptr);
            EXPECT_EQ(error->Code(), c.Code);
            ASSERT_NE(error->AdditionalText(), nullptr);
            EXPECT_EQ(*error->AdditionalText(), QStringList{QString::number(c.BrugerType)});
        } else {
            ASSERT_NE(multi, nullptr);
            EXPECT_EQ(multi->GetError(0)->Code(), c.Code);
            EXPECT_EQ(multi->GetError(0)->Severity(), 1) << "the server's invalid states come as questions";
        }
    }
}

TEST_F(SikkerhedFacadeCOTest, ACheckOnlyLogOnWritesNothing)
{
    // An ordinary log-on would refuse type 700 with 1001011. With the check-only flag set, the
    // server's question comes back instead, and neither the type nor the district nor the mail
    // address of the answer reaches the system object.
    std::string svar = LogonSvar(700);
    svar.replace(svar.find("[[0,[]]]"), 8, "[[0,[" + kSpoergsmaal + "]]]");
    FExchange.Answers = {svar};
    const std::unique_ptr<TKOVError> error(FFacade->logPaa(10001, true));
    ASSERT_NE(dynamic_cast<TMultiError *>(error.get()), nullptr);
    EXPECT_EQ(FSystem->aktuelBrugertype(), 10);
    EXPECT_EQ(FSystem->aktuelKredsnr(), 0);
    EXPECT_TRUE(FSystem->aktuelBrugerEmail().isEmpty());
}

TEST_F(SikkerhedFacadeCOTest, LogOnFailures)
{
    // Three kinds of failure end in three ways: a system exception becomes a save error with the
    // client's own code 1201003, an invalid state keeps the server's code, and a broken connection
    // is raised as EReconnected.
    Fail([] { throw ESystemException(QStringLiteral("COMM_FAILURE")); });
    // The delete is there for the case that logPaa returns an error instead of throwing. It has no
    // effect on a null pointer.
    EXPECT_EQ(SaveErrorCode([&] { delete FFacade->logPaa(0, false); }), 1201003);
    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1201013, QStringLiteral("Forkert kodeord"), {}, generel::ErrorType(0));
    });
    EXPECT_EQ(SaveErrorCode([&] { delete FFacade->logPaa(0, false); }), 1201013);
    Fail([] { throw EExternalException(QStringLiteral("socket")); });
    EXPECT_THROW(delete FFacade->logPaa(0, false), EReconnected);
}

TEST_F(SikkerhedFacadeCOTest, ReadAccessEndsOnlyWhenTheServerGrantsTheLock)
{
    QString tekst;
    FExchange.Answers = {R"({"returnValue":"Jens Hansen","returnOutparameters":[false]})"};
    // The call names the property to lock first and the one to release second; the request carries
    // them the other way round, -1 before 1234.
    FFacade->laasEjendom(1234, -1, tekst);
    EXPECT_EQ(Args(), R"([-1,1234,{"value":null}])") << "the release comes first";
    // The out parameter false means that the lock was not granted, so the user may still only
    // read. The returned text is handed on through tekst all the same.
    EXPECT_TRUE(FSystem->readAdgang());
    EXPECT_EQ(tekst, QStringLiteral("Jens Hansen"));

    FExchange.Answers = {R"({"returnValue":"","returnOutparameters":[true]})"};
    // The same call is now answered with true, which is what ends read access.
    FFacade->laasEjendom(1234, -1, tekst);
    EXPECT_FALSE(FSystem->readAdgang());

    // Read access is off at this point, so the last check proves that a lost connection turns it
    // on again: without an answer the lock does not count as granted.
    Fail([] { throw EExternalException(QStringLiteral("socket")); });
    EXPECT_THROW(FFacade->laasEjendom(1234, -1, tekst), EReconnected);
    EXPECT_TRUE(FSystem->readAdgang());
}

TEST_F(SikkerhedFacadeCOTest, APasswordChangeSendsBothTextsEncipheredAndKeepsTheNewOneOnlyWhenTaken)
{
    FSystem->SetPassWord(QStringLiteral("gammel"));
    // The two texts differ so that a swap of the arguments would show. The facade sends them as
    // they are and leaves comparing them to the server.
    EXPECT_EQ(FFacade->skiftPassword(QStringLiteral("nyKode12"), QStringLiteral("nyKode13"), true), nullptr);
    // The texts sent are deciphered before they are compared, so the test does not depend on how
    // the enciphered form looks.
    const boost::json::value args = boost::json::parse(Args());
    EXPECT_EQ(TSikkerhedFacadeCO::DeCryptString(QString::fromUtf8(args.at(0).as_string().c_str())),
        QStringLiteral("nyKode12"));
    EXPECT_EQ(TSikkerhedFacadeCO::DeCryptString(QString::fromUtf8(args.at(1).as_string().c_str())),
        QStringLiteral("nyKode13"));
    EXPECT_TRUE(args.at(2).as_bool());
    // The first text, nyKode12, is the one kept as the current password.
    EXPECT_EQ(FSystem->PassWord(), QStringLiteral("nyKode12"));

    Fail([] {
        throw EInvalidStateException(QString(), QString(), QStringLiteral("kode"), 1201020,
            QStringLiteral("Kodeordene er forskellige"), {}, generel::ErrorType(0));
    });
    // An invalid state is returned here as an error, whereas logPaa throws it as a save error. Its
    // code and text are kept, but the property name "kode" is dropped.
    const std::unique_ptr<TKOVError> error(FFacade->skiftPassword(QStringLiteral("a"), QStringLiteral("b"), false));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Code(), 1201020);
    EXPECT_EQ(error->Text(), QStringLiteral("Kodeordene er forskellige"));
    EXPECT_TRUE(error->PropertyName().isEmpty());
    // The refused "a" must not replace the password, since the session would then hold one the
    // server never accepted.
    EXPECT_EQ(FSystem->PassWord(), QStringLiteral("nyKode12"));

    // An exception of no special kind ends as a save error with the general code 1003.
    Fail([] { throw Exception(QStringLiteral("boom")); });
    EXPECT_EQ(
        SaveErrorCode([&] { delete FFacade->skiftPassword(QStringLiteral("a"), QStringLiteral("a"), false); }), 1003);
}

TEST_F(SikkerhedFacadeCOTest, UsersAreDeletedOnTheServerOnlyWhenStoredAndWithTheirIdsInClear)
{
    auto *ny = Held(CreateNew<TBrugerStateCO>());
    // The user was made on the client and never stored, so there is nothing to delete on the
    // server and no request may go out.
    FFacade->sletBruger(ny);
    EXPECT_TRUE(FExchange.Requests.empty());

    // The server delivers both ids enciphered. Loading deciphers them, which is why the deletion
    // below can send K4 and JENS as plain text.
    const std::string bruger = R"({"id":"b1","kredsID":")"
        + TSikkerhedFacadeCO::EnCryptString(QStringLiteral("K4")).toStdString() + R"(","brugerID":")"
        + TSikkerhedFacadeCO::EnCryptString(QStringLiteral("JENS")).toStdString() + R"("})";
    auto *stored = Stored<TBrugerStateCO, sikkerhed::TBrugerState>(bruger);
    FFacade->sletBruger(stored);
    EXPECT_EQ(Operation(), "sletBruger");
    EXPECT_EQ(Args(), R"(["K4","JENS"])");
}

TEST_F(SikkerhedFacadeCOTest, InvalidStatesOfASaveAreQuestionsOnAUserButErrorsOnANewProperty)
{
    auto *bruger = Held(CreateNew<TBrugerStateCO>());
    // The answer holds both a saved user and an invalid state. The save counts as done, the object
    // takes over the id b9, and the state is left in Error() with severity 1.
    FExchange.Answers = {R"({"returnValue":{"id":"b9","brugerID":")"
        + TSikkerhedFacadeCO::EnCryptString(QStringLiteral("JENS")).toStdString() + R"("},"returnOutparameters":[[0,[)"
        + kSpoergsmaal + "]]]}"};
    FFacade->gemBruger(bruger);
    EXPECT_EQ(bruger->ObjectID(), QStringLiteral("b9"));
    EXPECT_EQ(bruger->brugerID(), QStringLiteral("JENS"));
    auto *questions = dynamic_cast<TMultiError *>(bruger->Error());
    ASSERT_NE(questions, nullptr);
    EXPECT_EQ(questions->GetError(0)->Severity(), 1);

    auto *ejendom = Held(CreateNew<TNyEjendomStateCO>());
    FExchange.Answers = {R"({"returnValue":{"id":""},"returnOutparameters":[[0,[)" + kSpoergsmaal + "]]]}"};
    // Here the same invalid state stops the save. The call throws, and the details are on the
    // object itself: the same code, but with severity 0 instead of 1.
    EXPECT_THROW(FFacade->opretNyEjendom(ejendom), EKOVSaveException);
    const boost::json::value args = boost::json::parse(Args());
    EXPECT_EQ(args.at(1).as_int64(), 0) << "without a current member the property number is 0";
    auto *errors = dynamic_cast<TMultiError *>(ejendom->Error());
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->GetError(0)->Code(), 1202080);
    EXPECT_EQ(errors->GetError(0)->Severity(), 0);
}

TEST_F(SikkerhedFacadeCOTest, ASavedLegalisationRefreshesItsUserWhenTheUserIsLive)
{
    const std::string jens = TSikkerhedFacadeCO::EnCryptString(QStringLiteral("JENS")).toStdString();
    // The user is loaded before the save and stays alive through it, which is the condition for
    // the refresh.
    auto *bruger
        = Stored<TBrugerStateCO, sikkerhed::TBrugerState>(R"({"id":"b1","brugerID":")" + jens + R"(","navn":"Jens"})");
    auto *legalisering = Held(CreateNew<TBrugerLegaliseringStateCO>());
    // The saved legalisation is the return value, and its user follows as an out parameter. The id
    // b1 is what ties that value to the user object already held.
    FExchange.Answers = {R"({"returnValue":{"id":"g1","ejendomsNummer":10001},)"
                         R"("returnOutparameters":[{"id":"b1","brugerID":")"
        + jens + R"(","navn":"Jens Hansen"}]})"};
    FFacade->gemLegalisering(legalisering);
    EXPECT_EQ(legalisering->ObjectID(), QStringLiteral("g1"));
    EXPECT_EQ(legalisering->ejendomsNummer(), 10001);
    // The pointer was taken before the save, so the new name must have been written into the
    // existing object and not into a second one.
    EXPECT_EQ(bruger->navn(), QStringLiteral("Jens Hansen"));

    // A legalisation that was never stored is only dropped on the client.
    auto *ny = Held(CreateNew<TBrugerLegaliseringStateCO>());
    // The request of the save above is removed first; otherwise the list could not be empty after
    // the deletion.
    FExchange.Requests.clear();
    FFacade->sletLegalisering(ny);
    EXPECT_TRUE(FExchange.Requests.empty());
}

TEST_F(SikkerhedFacadeCOTest, ServicePermissionsAreThoseOfTheCurrentDistrict)
{
    FSystem->SetAktuelKredsnr(4);
    // Both start as true, so a false afterwards can only come from the call.
    bool kov = true;
    bool zj = true;
    FExchange.Answers = {Value(R"({"id":"s4","serviceKOV":true,"serviceZJ":false})")};
    FFacade->getServiceTilladelser(kov, zj);
    EXPECT_EQ(Args(), "[4]");
    EXPECT_TRUE(kov);
    EXPECT_FALSE(zj);
    // An empty id means that no permissions are stored for the district. Both results must then be
    // false, although the flags in the answer say true.
    FExchange.Answers = {Value(R"({"id":"","serviceKOV":true,"serviceZJ":true})")};
    FFacade->getServiceTilladelser(kov, zj);
    EXPECT_FALSE(kov);
    EXPECT_FALSE(zj);
}

TEST_F(SikkerhedFacadeCOTest, ListsMakeOneClientObjectPerValue)
{
    FExchange.Answers = {List(R"({"id":"b1","brugerID":")"
        + TSikkerhedFacadeCO::EnCryptString(QStringLiteral("JENS")).toStdString() + R"("},{"id":"b2","brugerID":")"
        + TSikkerhedFacadeCO::EnCryptString(QStringLiteral("PER")).toStdString() + R"("})")};
    TKOVObjectList *brugere = FFacade->listBrugere();
    // The guard frees the list together with its objects, also when the ASSERT on the count ends
    // the test early.
    auto free = qScopeGuard([&brugere] { FreeAndNilObjectList(brugere); });
    EXPECT_EQ(Operation(), "listBrugere");
    EXPECT_EQ(Args(), "");
    ASSERT_EQ(brugere->Count(), 2);
    // The list hands out its items as the base type, hence the cast. Checking the second item
    // shows that the order is kept and that the id was deciphered on loading.
    EXPECT_EQ(static_cast<TBrugerStateCO *>(brugere->Items(1))->brugerID(), QStringLiteral("PER"));
}

TEST_F(SikkerhedFacadeCOTest, TheClientNameIsTheHostOrTheRemoteSessionsDomain)
{
    const QByteArray ssh = qgetenv("SSH_CONNECTION");
    const QByteArray sshClient = qgetenv("SSH_CLIENT");
    const QByteArray domain = qgetenv("USERDOMAIN");
    auto restore = qScopeGuard([&] {
        qputenv("SSH_CONNECTION", ssh);
        qputenv("SSH_CLIENT", sshClient);
        qputenv("USERDOMAIN", domain);
    });
    // All three signs of a remote session are removed, so the first check expects the host name
    // however the test run itself was started.
    qunsetenv("SSH_CONNECTION");
    qunsetenv("SSH_CLIENT");
    qunsetenv("XRDP_SESSION");
    EXPECT_EQ(TSikkerhedFacadeCO::GetKlientNavn(), QSysInfo::machineHostName());
    // One sign of a remote session is enough to make the domain the client name instead of the
    // host.
    qputenv("SSH_CONNECTION", "10.0.0.2 5022 10.0.0.1 22");
    qputenv("USERDOMAIN", "KREDS4");
    EXPECT_EQ(TSikkerhedFacadeCO::GetKlientNavn(), QStringLiteral("KREDS4"));
}

} // namespace SikkerhedFacadeCOTest
