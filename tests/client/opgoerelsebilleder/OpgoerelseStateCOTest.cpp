// The statement line: its defaults, the account number made of the two parts (a line without an account
// included), the snapshot of the calculated figures, the shares of the name account and the conversions of
// its setters.

#include <memory>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVList.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelsebillederRegistration.h"

namespace OpgoerelseStateCOTest {

using namespace statecotests;
using TValue = opgoerelsebilleder::TOpgoerelseState;
// The null marker for floats. Some properties below hand it on unchanged and others store 0 in its
// place, and the tests tell the two apart by it.
constexpr double kFloatNull = TQ27CorbaObject::NullFloat;

// A line as the server sends it; Members replace or add keys.
std::shared_ptr<TValue> Line(const std::string &Members)
{
    // The basis has account parts 1234 and 5, which make number 123405, so a test that names no
    // account still gets a valid one. Place and production branch are -1, the wire form of no
    // value.
    boost::json::object line = boost::json::parse(
        R"({"id":"o1","kontoGrund":1234,"kontoSpecifikation":5,"kodeSted":-1,"produktionsgren":-1,)"
        R"("tjekKode":true,"ultimoBelob":1500.5,"ultimoDiverseSuppl":12.5,"erhvervsAndel":75,)"
        R"("jaNejKode":"J","primoBelob":100,"saldoKvantum2":7})")
                                   .as_object();
    // Members is the inside of an object without its braces, such as "ultimoBelob":1. An empty
    // text gives {} and leaves the line as it stands.
    const boost::json::value changes = boost::json::parse("{" + Members + "}");
    for (const auto &[key, value] : changes.as_object())
        line[key] = value;
    return FromJson<TValue>(boost::json::serialize(line));
}

boost::json::object Sent(TOpgoerelseStateCO *Obj)
{
    // Reads the values under their wire keys, since a getter can show something else: a missing
    // place is NullInt in the object but -1 in the state.
    return boost::json::parse(Json(Obj->GetState())).as_object();
}

class OpgoerelseStateCOTest : public ::testing::Test
{
protected:
    // gtest calls this before each test of the fixture, so the registration has to bear being
    // repeated in one process.
    void SetUp() override { RegisterOpgoerelsebillederClasses(); }
};

TEST_F(OpgoerelseStateCOTest, ANewLineSendsBlankCodesAndNoPlaceOrProductionBranch)
{
    TNew<TOpgoerelseStateCO> linie = MakeNew<TOpgoerelseStateCO>();
    const boost::json::object sent = Sent(linie.get());
    EXPECT_EQ(sent.at("kodeSted"), -1);
    EXPECT_EQ(sent.at("produktionsgren"), -1);
    for (const char *kode : {"kodePerson", "kodeVirksomhed", "regnskabstype", "lavesteGodkendKode"})
        EXPECT_EQ(sent.at(kode), " ") << kode;
    EXPECT_EQ(sent.at("kontotekst"), "");
    EXPECT_EQ(sent.at("kontoGrund"), 0);
    EXPECT_EQ(sent.at("kontoSpecifikation"), 0);
    EXPECT_EQ(linie->kodeSted(), TQ27CorbaObject::NullInt);
    EXPECT_TRUE(TKOVCorbaObject::IsNewID(QString::fromStdString(std::string(sent.at("id").as_string()))));
}

TEST_F(OpgoerelseStateCOTest, TheAccountNumberJoinsTheTwoPartsAndMinusOneTwiceIsNoAccount)
{
    const struct
    {
        // The number is the first part times 100 plus the second: 1234 * 100 + 5 = 123405. The
        // pair -1, -1 must go back as -1, while 0, 0 stays zeros and is not taken for a missing
        // account.
        int Grund, Spec, Kontonummer, VisesGrund, VisesSpec;
    } cases[] = {{1234, 5, 123405, 1234, 5}, {-1, -1, -1, -1, -1}, {0, 0, 0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Kontonummer);
        TLoose<TOpgoerelseStateCO> linie = Loaded<TOpgoerelseStateCO>(
            Line(R"("kontoGrund":)" + std::to_string(c.Grund) + R"(,"kontoSpecifikation":)" + std::to_string(c.Spec)));
        EXPECT_EQ(linie->kontonummer()->AsInteger(), c.Kontonummer);
        EXPECT_EQ(linie->kontoGrund(), c.VisesGrund);
        EXPECT_EQ(linie->kontoSpecifikation(), c.VisesSpec);
        const boost::json::object sent = Sent(linie.get());
        EXPECT_EQ(sent.at("kontoGrund"), c.Grund);
        EXPECT_EQ(sent.at("kontoSpecifikation"), c.Spec);
    }
}

TEST_F(OpgoerelseStateCOTest, ALineWithoutAnAccountDoesNotFailTheList)
{
    // The line without an account comes first, so if its load threw, the good line after it would
    // be lost too.
    const QList<std::shared_ptr<TValueState>> values{
        Line(R"("id":"uden","kontoGrund":-1,"kontoSpecifikation":-1)"), Line(R"("id":"med")")};
    std::unique_ptr<TKOVObjectList> list(
        FacadeCalls::ListFromStates(TOpgoerelseStateCO::StaticClass(), values, FacadeCalls::TRefresh::Reload));
    ASSERT_EQ(list->Count(), 2);
    EXPECT_TRUE(static_cast<TOpgoerelseStateCO *>(list->Items(0))->kontonummer()->IsEmpty());
    EXPECT_EQ(static_cast<TOpgoerelseStateCO *>(list->Items(1))->kontonummer()->AsInteger(), 123405);
}

TEST_F(OpgoerelseStateCOTest, ThePartSettersMoveTheAccountNumber)
{
    TNew<TOpgoerelseStateCO> linie = MakeNew<TOpgoerelseStateCO>();
    linie->SetkontoGrund(1010);
    linie->SetkontoSpecifikation(7);
    EXPECT_EQ(linie->kontonummer()->AsInteger(), 101007);
    // Null in one part counts as 0 and leaves the other part alone: 0 * 100 + 7 = 7. The state
    // then sends 0 for it, not the -1 of a line without an account.
    linie->SetkontoGrund(TQ27CorbaObject::NullInt);
    EXPECT_EQ(linie->kontonummer()->AsInteger(), 7);
    EXPECT_EQ(Sent(linie.get()).at("kontoGrund"), 0);
    // 10000 * 100 + 7 would be 1000007, one digit more than a four-digit and a two-digit part can
    // give together.
    EXPECT_THROW(linie->SetkontoGrund(10000), EKOVInvalidValue);
}

TEST_F(OpgoerelseStateCOTest, AnAccountNumberOutOfRangeStopsTheLoadBeforeTheFieldsChange)
{
    TLoose<TOpgoerelseStateCO> linie = Loaded<TOpgoerelseStateCO>(Line(""));
    const std::string before = Saved<TValue>(linie.get());
    // The message also changes ultimoBelob to 1. If the fields were set before the account number
    // was accepted, that 1 would stay in the line and differ from the text saved above.
    EXPECT_THROW(Load(linie.get(), Line(R"("kontoGrund":10000,"ultimoBelob":1)")), EKOVInvalidValue);
    EXPECT_EQ(Saved<TValue>(linie.get()), before);
}

TEST_F(OpgoerelseStateCOTest, TheSnapshotHoldsTheFiguresAsLoadedUntilTheNextLoad)
{
    // -1e125 is the null float, and its snapshot reads as 0. privatAndel is not in the message but
    // follows from the business share: 100 - 75 = 25.
    TLoose<TOpgoerelseStateCO> linie = Loaded<TOpgoerelseStateCO>(Line(R"("efterposteringBelob":-1e125)"));
    EXPECT_EQ(linie->beregnetUltimoBelob(), 1500.5);
    EXPECT_EQ(linie->beregnetErhvervsAndel(), 75.0);
    EXPECT_EQ(linie->privatAndel(), 25.0);
    EXPECT_EQ(linie->beregnetJaNejKode(), u'J');
    EXPECT_EQ(linie->beregnetEfterposteringBelob(), 0.0);
    EXPECT_TRUE(linie->gemtTjekKode());

    linie->SetultimoBelob(2000);
    linie->SettjekKode(false);
    EXPECT_EQ(linie->beregnetUltimoBelob(), 1500.5);
    EXPECT_TRUE(linie->gemtTjekKode());
    // A picture finds the snapshot by "beregnet" and the property's name, whatever their case.
    for (const char *navn : {"ultimoBelob", "ultimoDiverseSuppl", "primoBelob", "erhvervsAndel"}) {
        const QString name = QString::fromLatin1(navn);
        EXPECT_NE(linie->GetPropertyTypeInfo(QStringLiteral("beregnet") + name), nullptr) << navn;
    }
    EXPECT_EQ(linie->GetPropertyByName(QStringLiteral("beregnetultimoBelob")).toDouble(), 1500.5);
    EXPECT_EQ(linie->GetPropertyByName(QStringLiteral("beregnetUltimoDiverseSuppl")).toDouble(), 12.5);
    // There is no snapshot of quantity 2 of the balance.
    EXPECT_THROW(linie->GetPropertyTypeInfo(QStringLiteral("beregnetSaldoKvantum2")), std::exception);

    // The amount is already 2000 through the setter, yet the snapshot moves from 1500.5 to 2000
    // first with this load.
    Load(linie.get(), Line(R"("ultimoBelob":2000,"tjekKode":false)"));
    EXPECT_EQ(linie->beregnetUltimoBelob(), 2000.0);
    EXPECT_FALSE(linie->gemtTjekKode());
}

TEST_F(OpgoerelseStateCOTest, AReloadInAnOpenEditSessionLogsNoChangeOfTheLine)
{
    const auto list = [](const std::string &Members) {
        return std::unique_ptr<TKOVObjectList>(FacadeCalls::ListFromStates(
            TOpgoerelseStateCO::StaticClass(), {Line(Members)}, FacadeCalls::TRefresh::Reload));
    };
    // Held until the end of the test, as the second load has to find this object again by its id
    // o1.
    const std::unique_ptr<TKOVObjectList> foerst = list("");
    TKOVEditSession session;
    session.Start();
    const std::unique_ptr<TKOVObjectList> igen = list(R"("erhvervsAndel":60,"kontoGrund":1010)");
    session.Stop();
    // Stops the test if the second load made another object, because a session without changes
    // would then say nothing about a reload.
    ASSERT_EQ(igen->Items(0), foerst->Items(0));
    auto *linie = static_cast<TOpgoerelseStateCO *>(igen->Items(0));
    EXPECT_EQ(linie->privatAndel(), 40.0);
    EXPECT_EQ(linie->kontonummer()->AsInteger(), 101005);
    EXPECT_FALSE(session.HasChanges());
}

TEST_F(OpgoerelseStateCOTest, TheBusinessShareSetsThePrivateShareAndOnlyTheNameAccountShowsThem)
{
    TNew<TOpgoerelseStateCO> linie = MakeNew<TOpgoerelseStateCO>();
    linie->SeterhvervsAndel(60);
    EXPECT_EQ(linie->privatAndel(), 40.0);

    linie->SetkontoGrund(TOpgoerelseStateCO::Navnekonto);
    // 0 and not null: the account is the right one, but the share counts only once
    // procentFordelingAnvendes is set.
    EXPECT_EQ(linie->erhvervsAndelKunNavnekonto(), 0.0);
    linie->SetprocentFordelingAnvendes(true);
    EXPECT_EQ(linie->erhvervsAndelKunNavnekonto(), 60.0);
    EXPECT_EQ(linie->privatAndelKunNavnekonto(), 40.0);
    // Writes through to erhvervsAndel, which in turn sets the private share to 100 - 70 = 30.
    linie->SeterhvervsAndelKunNavnekonto(70);
    EXPECT_EQ(linie->erhvervsAndel(), 70.0);
    EXPECT_EQ(linie->privatAndel(), 30.0);
    linie->SetberegnetErhvervsAndelKunNavnekonto(55);
    EXPECT_EQ(linie->beregnetErhvervsAndel(), 55.0);

    linie->SetkontoGrund(8310);
    EXPECT_EQ(linie->erhvervsAndelKunNavnekonto(), kFloatNull);
    EXPECT_EQ(linie->privatAndelKunNavnekonto(), kFloatNull);
    EXPECT_EQ(linie->beregnetErhvervsAndelKunNavnekonto(), kFloatNull);
    // On an account other than Navnekonto both setters do nothing: the shares stay 70 and 30
    // instead of turning into 10 and 90.
    linie->SeterhvervsAndelKunNavnekonto(10);
    linie->SetprivatAndelKunNavnekonto(10);
    EXPECT_EQ(linie->erhvervsAndel(), 70.0);
    EXPECT_EQ(linie->privatAndel(), 30.0);
}

TEST_F(OpgoerelseStateCOTest, SettersConvertWhatTheirPropertyConverts)
{
    const struct
    {
        // Written goes in by property name, and Stored is what must be read back. jaNejKode
        // becomes upper case beyond ASCII too, ø to Ø. Null has two outcomes: primoBelob and its
        // like store 0, while afskrivningsPct and ultimoSaldoIndtastetBelob keep it.
        const char *Property;
        QVariant Written, Stored;
    } cases[] = {
        {"jaNejKode", QStringLiteral("j"), QStringLiteral("J")},
        {"jaNejKode", QStringLiteral("ø"), QStringLiteral("Ø")},
        {"primoBelob", kFloatNull, 0.0},
        {"ultimoDiverseSuppl", kFloatNull, 0.0},
        {"efterposteringKvantum2", kFloatNull, 0.0},
        {"privatAndel", kFloatNull, 0.0},
        {"afskrivningsPct", kFloatNull, kFloatNull},
        {"ultimoSaldoIndtastetBelob", kFloatNull, kFloatNull},
        {"kontoGrund", TQ27CorbaObject::NullInt, 0},
        {"kontoSpecifikation", TQ27CorbaObject::NullInt, 0},
        {"beregnetUltimoBelob", kFloatNull, 0.0},
    };
    TNew<TOpgoerelseStateCO> linie = MakeNew<TOpgoerelseStateCO>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Property);
        const QString name = QString::fromLatin1(c.Property);
        linie->SetPropertyByName(name, c.Written);
        // Compared as text, since jaNejKode is a single character in the object while the table
        // holds strings.
        EXPECT_EQ(linie->GetPropertyByName(name).toString(), c.Stored.toString());
    }
}

TEST_F(OpgoerelseStateCOTest, AnEmptyIdChangesOnlyTheObjectId)
{
    ExpectEmptyIdChangesOnlyTheId<TOpgoerelseStateCO, TValue>(Json(Line("")));
}

TEST_F(OpgoerelseStateCOTest, AssignCopiesTheMirroredPropertiesFromALineOnly)
{
    // The source has no account and the target has 101005, so the copy must be able to empty an
    // account number, not just replace it.
    TLoose<TOpgoerelseStateCO> kilde = Loaded<TOpgoerelseStateCO>(Line(R"("kontoGrund":-1,"kontoSpecifikation":-1)"));
    kilde->SetdefaultRaekkefoelge(9);
    TNew<TOpgoerelseStateCO> linie = MakeNew<TOpgoerelseStateCO>();
    linie->SetkontoGrund(1010);
    linie->SetkontoSpecifikation(5);
    linie->Assign(kilde.get());
    EXPECT_TRUE(linie->kontonummer()->IsEmpty());
    EXPECT_EQ(linie->ultimoBelob(), 1500.5);
    EXPECT_EQ(linie->privatAndel(), 25.0);
    // The snapshot is not copied, though the source holds 1500.5 and true there, and neither is
    // its defaultRaekkefoelge of 9.
    EXPECT_EQ(linie->beregnetUltimoBelob(), 0.0);
    EXPECT_EQ(linie->defaultRaekkefoelge(), 0);
    EXPECT_FALSE(linie->gemtTjekKode());

    TNew<TBundledCallsInStateCO> andenKlasse = MakeNew<TBundledCallsInStateCO>();
    const std::string before = Saved<TValue>(linie.get());
    linie->Assign(andenKlasse.get());
    linie->Assign(nullptr);
    EXPECT_EQ(Saved<TValue>(linie.get()), before);
}

} // namespace OpgoerelseStateCOTest
