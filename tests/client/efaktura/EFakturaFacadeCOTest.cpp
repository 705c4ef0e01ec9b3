// The e-invoice facade object's bank agreements and bank data against a canned transport: the arguments
// sent, the records with their account lists (replaced on each answer), the save's text and objections
// without a reload, the deletes, a record never stored that is not deleted, and each call's failures.

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "client/FacadeTestFixture.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_i.h"
#include "kovtools/KOVList.h"
#include "modules/efaktura/businessclasses/ActivateServiceAgreementStateCO.h"
#include "modules/efaktura/businessclasses/BcAftaleCertifikatStateCO.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/efaktura/businessclasses/EfakturaRegistration.h"
#include "modules/efaktura/businessclasses/KredsBankOplStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"

namespace EFakturaFacadeCOTest {

using cannedexchange::List;
using cannedexchange::Value;
using facadetest::SaveErrorCode;

// Builds one bank-data record as JSON. Konti is put between the brackets as it stands: the caller
// joins several accounts with commas, and an empty text gives an empty kontoArray.
std::string Opl(const std::string &Id, const std::string &Konti, const std::string &Navn = "Østergård")
{
    return R"({"id":")" + Id + R"(","kredsNr":4,"sysNr":5001,"ejendomsNr":10001,"ejendomsNavn":")" + Navn
        + R"(","regNr":6010,"kontoNr":4455,"kontoArray":[)" + Konti + "]}";
}

// Builds one account for Opl's Konti. Grund is the member the tests vary, to tell which answer an
// account was read from.
std::string Konto(const std::string &Id, int Grund)
{
    return R"({"id":")" + Id + R"(","sysNr":5001,"kontoudtogKontogrund":)" + std::to_string(Grund)
        + R"(,"kontoudtogKontospec":0})";
}

// An answer with two objections in its out parameter, the second with code 1005011 and no text. An
// answer without objections has an empty list in the same place.
const std::string kToIndvendinger
    = R"({"returnValue":"",)"
      R"("returnOutparameters":[[0,[{"cName":"c","objectID":"","propertyName":"ejendomsNr","errorCode":1005010,)"
      R"("errorText":"Ukendt ejendom","errorTexts":[],"errorOfType":{"value":0}},{"cName":"c","objectID":"",)"
      R"("propertyName":"mandatTil","errorCode":1005011,"errorText":"","errorTexts":[],"errorOfType":{"value":0}}]]]})";

// Stands for a call the server refuses. The code 1005001 is what SaveErrorCode must give back when
// the facade passes the refusal on as a save exception.
void Afvis()
{
    throw EInvalidStateException(
        QString(), QString(), QString(), 1005001, QStringLiteral("Ingen adgang"), {}, generel::ErrorType(0));
}

class EFakturaFacadeCOTest : public TFacadeTest<TEFakturaFacadeCO>
{
protected:
    void RegisterClasses() override { RegisterEfakturaClasses(); }

    // The cast is unchecked, so this may only be used on lists of bank data, with an index below
    // the list's Count.
    TKredsBankOplStateCO *Record(int I, TKOVObjectList *Liste)
    {
        return static_cast<TKredsBankOplStateCO *>(Liste->Items(I));
    }

    static std::string KontoId(TKredsBankOplStateCO *Opl, int I)
    {
        return Opl->kontoListe->Objects(I)->ObjectID().toStdString();
    }
};

TEST_F(EFakturaFacadeCOTest, TheAgreementsOfACvrNumberAreListedForTheSolutionsGiven)
{
    // The second value has a solution code but an empty id, and so must not become an object in
    // the list.
    FExchange.Answers = {List(R"({"id":"A9","aftaleNr":"BC-1","cvr":12121212,"kredsNr":4,"betalLosning":9},)"
                              R"({"id":"","betalLosning":11})")};
    TKOVObjectList *aftaler = HeldList(FFacade->listGyldigeBCCAftalerMedTyper(12121212, {9, 11}));
    EXPECT_EQ(Operation(), "listGyldigeBCCAftalerMedTyper");
    EXPECT_EQ(Args(), "[12121212,[9,11]]");
    ASSERT_EQ(aftaler->Count(), 1) << "a value without id gives no object";
    auto *aftale = static_cast<TBcAftaleCertifikatStateCO *>(aftaler->Items(0));
    EXPECT_EQ(aftale->ObjectID(), QStringLiteral("A9"));
    EXPECT_EQ(aftale->cvr(), 12121212);
    // The answer carries only the code 9; the text is made on the client.
    EXPECT_EQ(aftale->bBetalLosningText(), QStringLiteral("Bank Connect kontokik"));

    // An empty list of solutions does not stop the call: it is sent as [] and the empty answer
    // gives a list with no items.
    FExchange.Answers = {List("")};
    EXPECT_EQ(HeldList(FFacade->listGyldigeBCCAftalerMedTyper(12121212, {}))->Count(), 0);
    EXPECT_EQ(Args(), "[12121212,[]]");
}

TEST_F(EFakturaFacadeCOTest, AReceiptWithoutIdGivesNoObject)
{
    FExchange.Answers = {List(R"({"id":"K1","fakturaNr":"F1"},{"id":"","fakturaNr":"F2"})")};
    auto *soeg = New<TEFakturaKvitteringSoegeParamStateCO>();
    TKOVObjectList *kvitteringer = HeldList(FFacade->listKvitteringerEfakturaer(soeg));
    ASSERT_EQ(kvitteringer->Count(), 1);
    EXPECT_EQ(kvitteringer->Objects(0)->ObjectID(), QStringLiteral("K1"));
}

// Each record gets the accounts of its answer as a new list; a record listed again is the same object
// with its list replaced, while an account already live keeps what it first read.
TEST_F(EFakturaFacadeCOTest, TheBankDataComeWithTheirAccountListsReplacedOnEachAnswer)
{
    auto *soeg = New<TBankOplSoegeParamStateCO>();
    soeg->SetbcaftalecertifikatID(QStringLiteral("A9"));
    soeg->SetcvrNr(12121212);
    // KB1 comes with three accounts and KB2 with none, so the filled and the empty list are tested
    // in one answer.
    FExchange.Answers = {List(Opl("KB1", Konto("EK1", 6010) + "," + Konto("EK2", 6011) + "," + Konto("EK3", 6012)) + ","
        + Opl("KB2", "", "Vestergård"))};
    TKOVObjectList *liste = HeldList(FFacade->listKredsBankOpl(soeg));
    EXPECT_EQ(Operation(), "listKredsBankOpl");
    // The search's own id goes out empty, and its cvrNr travels under the name cvrnr.
    EXPECT_NE(Args().find(R"({"id":"","bcaftalecertifikatID":"A9","cvrnr":12121212,)"), std::string::npos) << Args();
    ASSERT_EQ(liste->Count(), 2);
    TKredsBankOplStateCO *oestergaard = Record(0, liste);
    ASSERT_NE(oestergaard->kontoListe, nullptr);
    ASSERT_EQ(oestergaard->kontoListe->Count(), 3);
    EXPECT_EQ(KontoId(oestergaard, 2), "EK3");
    EXPECT_EQ(static_cast<TEjendomsKontoStateCO *>(oestergaard->kontoListe->Items(0))->kontoudtogKontogrund(), 6010);
    ASSERT_NE(Record(1, liste)->kontoListe, nullptr) << "a record without accounts gets an empty list";
    EXPECT_EQ(Record(1, liste)->kontoListe->Count(), 0);

    // The second answer keeps EK1 with a new value, drops EK2 and EK3, adds EK4 and renames the
    // record, so each kind of change can be seen separately below.
    FExchange.Answers = {List(Opl("KB1", Konto("EK1", 7000) + "," + Konto("EK4", 6020), "Østergård Gods"))};
    TKOVObjectList *igen = HeldList(FFacade->listKredsBankOpl(soeg));
    ASSERT_EQ(igen->Count(), 1);
    // The pointers are compared, not the contents: whoever already holds the record sees the new
    // name and the new list through it.
    EXPECT_EQ(Record(0, igen), oestergaard);
    EXPECT_EQ(oestergaard->ejendomsNavn(), QStringLiteral("Østergård Gods"));
    ASSERT_EQ(oestergaard->kontoListe->Count(), 2);
    EXPECT_EQ(KontoId(oestergaard, 1), "EK4");
    // The answer said 7000, but 6010 remains: EK1 was still live when the answer was read. Letting
    // the old list go before the new one is built would end EK1 and read it afresh as 7000.
    EXPECT_EQ(static_cast<TEjendomsKontoStateCO *>(oestergaard->kontoListe->Items(0))->kontoudtogKontogrund(), 6010);
    EXPECT_EQ(TKOVCorbaObject::Find(TEjendomsKontoStateCO::StaticClass(), QStringLiteral("EK3")), nullptr)
        << "the replaced list released its accounts";
}

TEST_F(EFakturaFacadeCOTest, ACompletedRecordIsTheLiveOneWithANewAccountList)
{
    auto *opl = Stored<TKredsBankOplStateCO, efaktura::TKredsBankOplState>(Opl("KB1", Konto("EK1", 6010)));
    FExchange.Answers = {Value(Opl("KB1", Konto("EK5", 6030), "Østergård Gods"))};
    TKredsBankOplStateCO *svar = Held(FFacade->updateKredsBankopl(opl));
    EXPECT_EQ(Operation(), "updateKredsBankopl");
    // rfind with position 0 can match only at the very start, so this tests a prefix: the record
    // is the first argument and its id the first member.
    EXPECT_EQ(Args().rfind(R"([{"id":"KB1",)", 0), 0u) << Args();
    EXPECT_EQ(svar, opl);
    EXPECT_EQ(opl->ejendomsNavn(), QStringLiteral("Østergård Gods"));
    ASSERT_NE(opl->kontoListe, nullptr);
    ASSERT_EQ(opl->kontoListe->Count(), 1);
    EXPECT_EQ(KontoId(opl, 0), "EK5");

    // A new record completed by the server without an id yet gives nothing to show.
    auto *ny = New<TKredsBankOplStateCO>();
    // The answer has an account but no id. The null result must not have touched the record sent,
    // whose kontoListe is therefore still null afterwards.
    FExchange.Answers = {Value(Opl("", Konto("EK6", 6040)))};
    EXPECT_EQ(FFacade->updateKredsBankopl(ny), nullptr);
    EXPECT_EQ(ny->kontoListe, nullptr);
}

// The save answers only the saver's initials: the record is not reloaded and keeps its key. The
// objections come back as one list, and a failed call leaves the text as it was.
TEST_F(EFakturaFacadeCOTest, ASaveHandsOutTheInitialsAndTheObjectionsWithoutReloading)
{
    auto *ny = New<TKredsBankOplStateCO>();
    // A new record has a key on the client while its id is empty. Both are checked after the save,
    // since a reload from the server would change them.
    const QString noegle = ny->ObjectID();
    ny->SetsysNr(5002);
    TKOVError *fejl = nullptr;
    QString tekst;
    FExchange.Answers = {R"({"returnValue":"DEMO","returnOutparameters":[[0,[]]]})"};
    FFacade->saveKredsBankOpl(ny, fejl, tekst);
    EXPECT_EQ(Operation(), "saveKredsBankOpl");
    // The empty id is sent, not the client key kept in noegle.
    EXPECT_EQ(Args().rfind(R"([{"id":"","kredsNr":0,"sysNr":5002,)", 0), 0u) << Args();
    EXPECT_EQ(tekst, QStringLiteral("DEMO"));
    EXPECT_EQ(fejl, nullptr);
    EXPECT_EQ(ny->ObjectID(), noegle);
    EXPECT_EQ(ny->id(), QString());

    FExchange.Answers = {kToIndvendinger};
    FFacade->saveKredsBankOpl(ny, fejl, tekst);
    ASSERT_NE(fejl, nullptr);
    // The caller owns the error handed out, so it is taken over here before an assertion can leave
    // the test.
    const std::unique_ptr<TKOVError> ejet(fejl);
    // The out argument is declared as the base type TKOVError; the cast shows that several
    // objections arrive as one TMultiError.
    auto *liste = dynamic_cast<TMultiError *>(fejl);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Count(), 2);
    EXPECT_EQ(liste->GetError(1)->Code(), 1005011);

    // A text set beforehand tells an argument left alone from one that was emptied.
    tekst = QStringLiteral("før");
    Fail(&Afvis);
    EXPECT_EQ(SaveErrorCode([&] { FFacade->saveKredsBankOpl(ny, fejl, tekst); }), 1005001);
    EXPECT_EQ(tekst, QStringLiteral("før"));
}

// A record that was never stored has no id: deleting it sends nothing and fails, rather than reporting a
// delete that the server never made.
TEST_F(EFakturaFacadeCOTest, ARecordIsDeletedByItsIdAndOneNeverStoredIsNot)
{
    // An empty object is the answer of a call that returns nothing.
    FExchange.Answers = {"{}"};
    FFacade->sletKonto(QStringLiteral("KB1"));
    EXPECT_EQ(Operation(), "sletKonto");
    EXPECT_EQ(Args(), R"(["KB1"])");

    // The earlier delete is cleared from the record of requests, so an empty list afterwards
    // proves that the call without an id never reached the transport.
    FExchange.Requests.clear();
    EXPECT_EQ(SaveErrorCode([&] { FFacade->sletKonto(QString()); }), TQ27CorbaFacade::ErrUnknownServerError);
    EXPECT_TRUE(FExchange.Requests.empty());

    FExchange.Answers = {"{}"};
    FFacade->deleteBankAftale(QStringLiteral("A11"));
    EXPECT_EQ(Operation(), "deleteBankAftale");
    EXPECT_EQ(Args(), R"(["A11"])");
}

// A delete of bank data is a save's failure whatever went wrong, EReconnected included; the agreement's
// delete maps its failures as a read does.
TEST_F(EFakturaFacadeCOTest, TheDeletesMapTheirFailuresEachItsOwnWay)
{
    // Each row raises one failure in the transport and gives the code expected from each delete.
    // They agree only for a refusal, 1005001 in both; for a lost connection sletKonto gives
    // ErrConnectionLost while deleteBankAftale throws something other than a save exception.
    const struct
    {
        const char *Navn;
        std::function<void()> Raise;
        int SletKonto;
        int DeleteBankAftale; // -2: not an EKOVSaveException
    } cases[] = {
        {"refused", &Afvis, 1005001, 1005001},
        {"reconnected", [] { throw EReconnected(QStringLiteral("igen")); }, TQ27CorbaFacade::ErrUnknownServerError, -2},
        {"other", [] { throw std::runtime_error("x"); }, TQ27CorbaFacade::ErrUnknownServerError, -2},
        {"connection lost", [] { throw EExternalException(QStringLiteral("os")); }, TQ27CorbaFacade::ErrConnectionLost,
            -2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // Set once for both calls, so the two deletes meet the same failure.
        Fail(c.Raise);
        EXPECT_EQ(SaveErrorCode([&] { FFacade->sletKonto(QStringLiteral("KB1")); }), c.SletKonto);
        EXPECT_EQ(SaveErrorCode([&] { FFacade->deleteBankAftale(QStringLiteral("A11")); }), c.DeleteBankAftale);
    }
    // The -2 in the table says only what the exception is not. Here its type is checked:
    // EReconnected must reach the caller unchanged.
    Fail([] { throw EReconnected(QStringLiteral("igen")); });
    EXPECT_THROW(FFacade->deleteBankAftale(QStringLiteral("A11")), EReconnected);
}

TEST_F(EFakturaFacadeCOTest, ARegistrationIsSentWholeAndItsObjectionsHandedOut)
{
    auto *aftale = New<TActivateServiceAgreementStateCO>();
    aftale->Setcvr(12121212);
    aftale->SetkredsNr(4);
    aftale->SetbetalLosning(11);
    aftale->SetaftaleNr(QStringLiteral("EDI-4"));
    aftale->SetaktivieringsKode(QStringLiteral("1234"));
    FExchange.Answers = {"{}"};
    FFacade->activateServiceAgreement(aftale);
    EXPECT_EQ(Operation(), "activateServiceAgreement");
    const std::string sendt = R"([{"id":"","cvr":12121212,"kredsNr":4,"aftaleNr":"EDI-4","aktivieringsKode":"1234",)"
                              R"("hregnr":"","landeKode":"","bicCode":"","betalLosning":11,"serviceprovider":false}])";
    // The comparison starts at cvr, so the id is left out of it. Were cvr missing, find would give
    // npos and substr would throw, which fails the test as well.
    EXPECT_EQ(Args().substr(Args().find(",\"cvr\"")), sendt.substr(sendt.find(",\"cvr\""))) << Args();

    TMultiError *fejl = nullptr;
    // The call has no result of its own, so the answer holds only the out parameter; its empty
    // list leaves fejl null.
    FExchange.Answers = {R"({"returnOutparameters":[[0,[]]]})"};
    FFacade->activateServiceAgreementWithCheck(aftale, fejl);
    EXPECT_EQ(Operation(), "activateServiceAgreementWithCheck");
    EXPECT_EQ(fejl, nullptr);
    FExchange.Answers = {kToIndvendinger};
    FFacade->activateServiceAgreementWithCheck(aftale, fejl);
    ASSERT_NE(fejl, nullptr);
    // As with the save, the objections belong to the caller and must be deleted by it.
    const std::unique_ptr<TMultiError> ejet(fejl);
    EXPECT_EQ(fejl->Count(), 2);

    // The variant without a check has no out argument, so a refusal can reach the caller only as
    // an exception.
    Fail(&Afvis);
    EXPECT_EQ(SaveErrorCode([&] { FFacade->activateServiceAgreement(aftale); }), 1005001);
}

// While the program closes every call returns quietly: the lists empty, the record none, the out
// arguments as they were.
TEST_F(EFakturaFacadeCOTest, WhileClosingTheCallsReturnQuietly)
{
    auto *soeg = New<TBankOplSoegeParamStateCO>();
    auto *opl = New<TKredsBankOplStateCO>();
    FSystem->SetvedAtAfslutte(true);
    // The transport fails on purpose: outside closing, a failure like this would come out of the
    // calls as an exception, so a quiet return is due to the flag set above.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_EQ(HeldList(FFacade->listKredsBankOpl(soeg))->Count(), 0);
    EXPECT_EQ(HeldList(FFacade->listGyldigeBCCAftalerMedTyper(1, {9}))->Count(), 0);
    EXPECT_EQ(FFacade->updateKredsBankopl(opl), nullptr);
    TKOVError *fejl = nullptr;
    QString tekst = QStringLiteral("før");
    FFacade->saveKredsBankOpl(opl, fejl, tekst);
    EXPECT_EQ(tekst, QStringLiteral("før"));
    EXPECT_EQ(fejl, nullptr);
    // Outside closing an empty id fails with ErrUnknownServerError. Here nothing may be thrown,
    // and an exception that escaped would fail the test without any EXPECT.
    FFacade->sletKonto(QString());
}

} // namespace EFakturaFacadeCOTest
