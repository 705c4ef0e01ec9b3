// Users of the user administration: the ids enciphered on the way out and deciphered on the way in,
// the empty-number null, a stored password that is never deciphered, a typed one that is sent
// enciphered and dropped by the save, the new user's type, ids that do not decipher, and Assign.

#include <memory>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "common/ExceptionText.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVDate.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"

namespace BrugerStateCOTest {

using namespace statecotests;
using sikkerhed::TBrugerState;

// "4711", "DEMO" and "hemmelig" enciphered under the default key (reference: the openssl tool).
const QString kKredsIDWire = QStringLiteral("gL1OBF3U6HLCOPRHeTmKrg==");
const QString kBrugerIDWire = QStringLiteral("uX8DIfMPPz5wLZaMTQf0JA==");
const QString kHemmeligWire = QStringLiteral("xXF3XjvlLv3K9JEJ63jEsw==");
// A stored password the client has no key for: 11 bytes, so it does not even decipher.
const QString kServerPassword = QStringLiteral("c2FsdGVkLWhhc2g=");

const std::string kBruger = R"({"id":"B1","kredsID":"gL1OBF3U6HLCOPRHeTmKrg==","brugerID":"uX8DIfMPPz5wLZaMTQf0JA==",)"
                            R"("kredsNummer":4,"brugerType":10,"password":"c2FsdGVkLWhhc2g=",)"
                            R"("passwordMidlertidigt":true,"sidsteLogonDato":20240301,"logonForsoeg":2,)"
                            R"("skiftKodeSenest":20240601,"ejendomsNummer":1234,"navn":"Jens Hansen",)"
                            R"("eMailAdr":"jh@demo.dk","inaktivBruger":true,"demoBruger":true,)"
                            R"("ajourfoertDato":20240305,"ajourfoertInitialer":"AB"})";

std::shared_ptr<TBrugerState> Bruger()
{
    return FromJson<TBrugerState>(kBruger);
}

class BrugerStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
    }

    void TearDown() override
    {
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    TSystemKlasse *FSystem = nullptr;
};

TEST_F(BrugerStateCOTest, HoldsTheIdsInClearAndSendsBackWhatItRead)
{
    auto bruger = Loaded<TBrugerStateCO>(Bruger());
    EXPECT_EQ(bruger->ObjectID(), QStringLiteral("B1"));
    EXPECT_EQ(bruger->kredsID(), QStringLiteral("4711"));
    EXPECT_EQ(bruger->brugerID(), QStringLiteral("DEMO"));
    EXPECT_EQ(bruger->kredsNummer(), 4);
    EXPECT_EQ(bruger->ejendomsNummer(), 1234);
    EXPECT_EQ(bruger->brugerType(), 10);
    EXPECT_EQ(bruger->navn(), QStringLiteral("Jens Hansen"));
    EXPECT_EQ(bruger->sidsteLogonDato()->AsInteger(), 20240301);
    EXPECT_EQ(bruger->skiftKodeSenest()->AsInteger(), 20240601);
    EXPECT_TRUE(bruger->passwordMidlertidigt());
    EXPECT_EQ(Json(bruger->GetState()), kBruger);

    // Ids written on the client go out under the configured key.
    bruger->SetkredsID(QStringLiteral("DEMO"));
    bruger->SetbrugerID(QStringLiteral("4711"));
    const auto sent = bruger->GetState();
    EXPECT_EQ(sent->kredsID(), kBrugerIDWire);
    EXPECT_EQ(sent->brugerID(), kKredsIDWire);
}

TEST_F(BrugerStateCOTest, AZeroNumberIsHeldAsTheNullAndSentAsZero)
{
    struct TCase
    {
        int Sent;
        int Held;
    };
    for (const TCase c : {TCase{0, TQ27CorbaObject::NullInt}, TCase{1234, 1234}}) {
        SCOPED_TRACE(c.Sent);
        auto value = Bruger();
        value->setEjendomsNummer(c.Sent);
        value->setKredsNummer(c.Sent);
        auto bruger = Loaded<TBrugerStateCO>(value);
        EXPECT_EQ(bruger->ejendomsNummer(), c.Held);
        EXPECT_EQ(bruger->kredsNummer(), c.Held);
        const auto sent = bruger->GetState();
        EXPECT_EQ(sent->ejendomsNummer(), c.Sent);
        EXPECT_EQ(sent->kredsNummer(), c.Sent);
    }
}

TEST_F(BrugerStateCOTest, AStoredPasswordIsNeitherDecipheredNorShownAndGoesBackAsSent)
{
    // Whether or not it would decipher under the client's key.
    for (const QString &stored : {kServerPassword, kHemmeligWire, QString()}) {
        SCOPED_TRACE(stored.toStdString());
        auto value = Bruger();
        value->setPassword(stored);
        auto bruger = Loaded<TBrugerStateCO>(value);
        EXPECT_TRUE(bruger->password().isEmpty());
        EXPECT_TRUE(bruger->GetPropertyByName(QStringLiteral("password")).toString().isEmpty());
        EXPECT_EQ(bruger->GetState()->password(), stored);
    }
}

TEST_F(BrugerStateCOTest, ATypedPasswordIsSentEncipheredAndNotKeptAfterTheSave)
{
    auto bruger = MakeNew<TBrugerStateCO>();
    bruger->SetkredsID(QStringLiteral("4711"));
    bruger->SetbrugerID(QStringLiteral("DEMO"));
    bruger->Setpassword(QStringLiteral("hemmelig"));
    EXPECT_EQ(bruger->password(), QStringLiteral("hemmelig"));
    const auto sent = bruger->GetState();
    EXPECT_EQ(sent->password(), kHemmeligWire);

    // The server stores the user under its own id and answers with the stored value.
    auto stored = FromJson<TBrugerState>(Json(sent));
    stored->setId(QStringLiteral("B9"));
    TQ27CorbaFacade::UpdateFromSavedState(bruger.get(), stored->id(), stored);
    EXPECT_EQ(bruger->ObjectID(), QStringLiteral("B9"));
    EXPECT_TRUE(bruger->password().isEmpty()) << "no clear password after the save";
    EXPECT_EQ(bruger->brugerID(), QStringLiteral("DEMO"));
    EXPECT_EQ(bruger->GetState()->password(), kHemmeligWire);

    // A password typed over a stored one replaces it; the empty text takes the stored one back.
    auto loaded = Loaded<TBrugerStateCO>(Bruger());
    loaded->Setpassword(QStringLiteral("hemmelig"));
    EXPECT_EQ(loaded->GetState()->password(), kHemmeligWire);
    loaded->Setpassword(QString());
    EXPECT_EQ(loaded->GetState()->password(), kServerPassword);
}

TEST_F(BrugerStateCOTest, ANewUserTakesItsTypeFromTheCreatingUser)
{
    struct TCase
    {
        int AktuelBrugertype;
        bool SystemAdministrator;
        int BrugerType;
    };
    const TCase cases[] = {{10, true, 21}, {10, false, 10}, {12, false, 12}, {21, false, 20}, {30, false, 0},
        {1, true, 0}, {20, false, 0}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.AktuelBrugertype << (c.SystemAdministrator ? " admin" : ""));
        FSystem->SetaktuelBrugertype(c.AktuelBrugertype);
        FSystem->SetsystemAdministrator(c.SystemAdministrator);
        auto bruger = MakeNew<TBrugerStateCO>();
        EXPECT_EQ(bruger->brugerType(), c.BrugerType);
        EXPECT_EQ(bruger->ejendomsNummer(), TQ27CorbaObject::NullInt);

        // Sent as it stands: the null as 0 and the empty ids and password as empty texts.
        auto expected = std::make_shared<TBrugerState>();
        expected->setId(bruger->ObjectID());
        expected->setBrugerType(c.BrugerType);
        EXPECT_EQ(Json(bruger->GetState()), Json(expected));
    }

    // Only CreateNew sets defaults: an object made for a server value starts empty.
    EXPECT_EQ(MakeLoose<TBrugerStateCO>()->ejendomsNummer(), 0);

    SetSystemKlasse(nullptr);
    EXPECT_EQ(MessageOf([] { MakeNew<TBrugerStateCO>(); }), QStringLiteral("There is no system object"));
    SetSystemKlasse(FSystem);
}

TEST_F(BrugerStateCOTest, AnIdThatDoesNotDecipherFailsTheLoadBeforeAnythingChanged)
{
    struct TCase
    {
        const char *What;
        void (TBrugerState::*Set)(const QString &);
        QString Wire;
    };
    const TCase cases[] = {
        {"empty user id", &TBrugerState::setBrugerID, QString()},
        {"user id of no whole block", &TBrugerState::setBrugerID, kServerPassword},
        {"district id of no whole block", &TBrugerState::setKredsID, kServerPassword},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        auto bruger = Loaded<TBrugerStateCO>(Bruger());
        bruger->Setpassword(QStringLiteral("hemmelig"));
        auto bad = Bruger();
        (bad.get()->*c.Set)(c.Wire);
        bad->setNavn(QStringLiteral("Anden"));
        bad->setEjendomsNummer(0);
        bad->setAjourfoertDato(20250101);
        EXPECT_EQ(MessageOf([&] { Load(bruger.get(), bad); }), QStringLiteral("Wrong message length."));
        EXPECT_EQ(bruger->navn(), QStringLiteral("Jens Hansen"));
        EXPECT_EQ(bruger->password(), QStringLiteral("hemmelig"));
        bruger->Setpassword(QString());
        EXPECT_EQ(Json(bruger->GetState()), kBruger);
    }

    // An empty district id is not deciphered: it stays empty both ways.
    auto value = Bruger();
    value->setKredsID(QString());
    auto bruger = Loaded<TBrugerStateCO>(value);
    EXPECT_TRUE(bruger->kredsID().isEmpty());
    EXPECT_TRUE(bruger->GetState()->kredsID().isEmpty());
}

TEST_F(BrugerStateCOTest, AValueWithAnEmptyIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TBrugerStateCO, TBrugerState>(kBruger);
}

TEST_F(BrugerStateCOTest, AssignCopiesEveryPropertyButTheId)
{
    auto bruger = Loaded<TBrugerStateCO>(Bruger());
    auto kopi = MakeNew<TBrugerStateCO>();
    kopi->Assign(bruger.get());
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(kopi.get()));
    EXPECT_NE(kopi->ajourfoertDato(), bruger->ajourfoertDato());
    auto sent = kopi->GetState();
    sent->setId(QStringLiteral("B1"));
    EXPECT_EQ(Json(sent), kBruger) << "the stored password is copied too";

    // A typed password is copied as typed.
    bruger->Setpassword(QStringLiteral("hemmelig"));
    kopi->Assign(bruger.get());
    EXPECT_EQ(kopi->password(), QStringLiteral("hemmelig"));
    EXPECT_EQ(kopi->GetState()->password(), kHemmeligWire);

    // A source of another class changes nothing.
    auto kreds = MakeNew<TKredsoplysningerStateCO>();
    kreds->Setnavn(QStringLiteral("Demo Landboforening"));
    kopi->Assign(kreds.get());
    EXPECT_EQ(kopi->navn(), QStringLiteral("Jens Hansen"));
}

} // namespace BrugerStateCOTest
