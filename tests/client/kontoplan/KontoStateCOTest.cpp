// The account client object: a new account's defaults, the upper-cased code letters and the check of
// the codes, the empty values that differ from the server's (place and production branch, control
// values, the account number), the level markers an edit session's save sets, the deletion mark, and
// Assign.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/main/SystemKlasse.h"

namespace KontoStateCOTest {

using namespace statecotests;
using kontoplan::TKontoState;

constexpr int kNull = TQ27CorbaObject::NullInt;

// Every member set, in member order, as the account sends it back unchanged: distinct letters in the
// codes and markers, a place and a production branch that are neither none nor cleared.
const std::string kKonto
    = R"({"id":"k1","ejerNiveau":"K","kontoplanNummer":3,"kredsNummer":12,"systemNummer":-1,)"
      R"("kontoGrundkonto":1234,"kontoSpecifikation":5,"tekstKontoplan":"Salg af korn",)"
      R"("tekstKontoplanNiv":"L","aabningskodeMoms":"L","aabningskodeMomsNiv":"K",)"
      R"("aabningskodeEksternOmsaetning":"R","aabningskodeEksternOmsaetningNiv":"E",)"
      R"("aabningskodeEfterpostSkat":"Å","aabningskodeEfterpostSkatNiv":"L","aabningskodeEfterpostDrift":" ",)"
      R"("aabningskodeEfterpostDriftNiv":"K","aabningskodeStatusSkat":"L","aabningskodeStatusSkatNiv":"E",)"
      R"("aabningskodeStatusDrift":"R","aabningskodeStatusDriftNiv":"L","aabningskodeInternOmsaetning":"Å",)"
      R"("aabningskodeInternOmsaetningNiv":"K","aflusningskodePosteringsTekst":"J",)"
      R"("aflusningskodePosteringsTekstNiv":"E","aflusningskodeKvantum1":"N","aflusningskodeKvantum1Niv":"L",)"
      R"("aflusningskodeKvantum2":"-","aflusningskodeKvantum2Niv":"K","aflusningskodeFortegn":"M",)"
      R"("aflusningskodeFortegnNiv":"E","aflusningskodeProduktionsgren":"J",)"
      R"("aflusningskodeProduktionsgrenNiv":"L","kodeMomsiu":"I","kodeMomsiuNiv":"K","kodeSted":7,)"
      R"("kodeStedNiv":"K","kodePerson":"2","kodePersonNiv":"L","kodeVirkprivat":"1","kodeVirkprivatNiv":"E",)"
      R"("kodeProduktionsgren":120,"kodeProduktionsgrenNiv":"K","betegnelseKvantum1":"Tons",)"
      R"("betegnelseKvantum1Niv":"E","betegnelseKvantum2":"Hektar","betegnelseKvantum2Niv":"L",)"
      R"("betegnelseKvantum1Ret":true,"betegnelseKvantum1RetNiv":"K","betegnelseKvantum2Ret":false,)"
      R"("betegnelseKvantum2RetNiv":"E","ajourfoertDato":20240131,"ajourfoertInitialer":"AB",)"
      R"("supplerendeTekstID":"t1","supplerendeTekstNiv":"K","kodeSlettet":" ","kodeUgyldigKonto":"V",)"
      R"("anvendtKode":true,"plusMinus":"+","underKonto":true,"isNavneKonto":false,"controlA":"J",)"
      R"("controlANiv":"L","controlBeloeb":-1,"controlBeloebNiv":"K","controlKvantum":250000,)"
      R"("controlKvantumNiv":"E"})";

std::shared_ptr<TKontoState> Konto(const std::string &Json = kKonto)
{
    return FromJson<TKontoState>(Json);
}

// kKonto with one member replaced: Member is the key and its value as it stands, Replacement the new
// text.
std::string Med(const std::string &Member, const std::string &Replacement)
{
    std::string json = kKonto;
    const auto at = json.find(Member);
    EXPECT_NE(at, std::string::npos) << Member;
    return json.replace(at, Member.size(), Replacement);
}

class KontoStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterKontoplanClasses();
        FSystem = new TSystemKlasse;
        FSystem->SetaktuelKontoplan(3);
        FSystem->SetAktuelKredsnr(12);
        SetSystemKlasse(FSystem);
    }

    void TearDown() override
    {
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // A registered account loaded from Value, as a list read makes it.
    TNew<TKontoStateCO> Stored(const std::shared_ptr<TKontoState> &Value)
    {
        auto konto = MakeNew<TKontoStateCO>();
        Load(konto.get(), Value);
        return konto;
    }

    TSystemKlasse *FSystem = nullptr;
};

TEST_F(KontoStateCOTest, ANewAccountIsOfTheCurrentChartWithBlankCodesAndNoPlace)
{
    auto konto = MakeNew<TKontoStateCO>();
    EXPECT_TRUE(konto->ObjectID().startsWith(QLatin1String("[NEW]")));
    EXPECT_EQ(konto->kontoplanNummer(), 3);
    EXPECT_EQ(konto->kredsNummer(), 12);
    for (const char *name : {"aabningskodeMoms", "aabningskodeEksternOmsaetning", "aabningskodeEfterpostSkat",
             "aabningskodeEfterpostDrift", "aabningskodeStatusSkat", "aabningskodeStatusDrift",
             "aabningskodeInternOmsaetning", "aflusningskodePosteringsTekst", "aflusningskodeKvantum1",
             "aflusningskodeKvantum2", "aflusningskodeFortegn", "aflusningskodeProduktionsgren", "kodeMomsIU",
             "kodePerson", "kodeVirkPrivat", "plusMinus", "controlA"}) {
        EXPECT_EQ(konto->GetPropertyByName(QLatin1String(name)).toString(), QStringLiteral(" ")) << name;
    }
    for (const QString &name : TKontoStateCO::StaticClass()->GetPropertyNames()) {
        if (name.endsWith(QLatin1String("Niv"))) {
            EXPECT_EQ(konto->GetPropertyByName(name).toString(), QString(QChar(0))) << qPrintable(name);
        }
    }
    EXPECT_EQ(konto->kodeSted(), kNull);
    EXPECT_EQ(konto->kodeProduktionsgren(), kNull);
    EXPECT_FALSE(konto->underKonto());
    EXPECT_EQ(konto->kontonummer()->AsInteger(), 0);
    EXPECT_TRUE(konto->Validate());

    // Sent as it is: no place and no production branch go as 0, which the account then holds.
    const auto sent = konto->GetState();
    EXPECT_EQ(sent->kodeSted(), 0);
    EXPECT_EQ(sent->kodeProduktionsgren(), 0);
    EXPECT_EQ(sent->kontoGrundkonto(), 0);
    EXPECT_EQ(sent->kontoSpecifikation(), 0);
    EXPECT_EQ(konto->kodeSted(), 0);
    EXPECT_EQ(konto->kodeProduktionsgren(), 0);
}

TEST_F(KontoStateCOTest, WithoutASystemObjectNoAccountIsMade)
{
    SetSystemKlasse(nullptr);
    EXPECT_THROW(MakeNew<TKontoStateCO>(), EKOVFrameworkError);
    SetSystemKlasse(FSystem);
}

TEST_F(KontoStateCOTest, SendsBackEveryMemberItRead)
{
    auto konto = Loaded<TKontoStateCO>(Konto());
    EXPECT_EQ(konto->ObjectID(), QStringLiteral("k1"));
    EXPECT_EQ(konto->kontonummer()->AsInteger(), 123405);
    EXPECT_EQ(konto->ajourfoertDato()->AsInteger(), 20240131);
    EXPECT_EQ(konto->kodeMomsIU(), u'I');
    EXPECT_EQ(konto->kodeVirkPrivatNiv(), u'E');
    EXPECT_EQ(konto->controlBeloeb(), -1);
    EXPECT_EQ(Json(konto->GetState()), kKonto);

    // Not kept by the account: a name account goes back as none.
    EXPECT_EQ(Json(Loaded<TKontoStateCO>(Konto(Med(R"("isNavneKonto":false)", R"("isNavneKonto":true)")))->GetState()),
        kKonto);
}

TEST_F(KontoStateCOTest, AValueWithoutIdChangesOnlyTheId)
{
    ExpectEmptyIdChangesOnlyTheId<TKontoStateCO, TKontoState>(kKonto);
}

TEST_F(KontoStateCOTest, CodeLettersAreUpperCasedWhereTheAccountSaysSoAndCheckedByTheirSets)
{
    const struct
    {
        const char *Property;
        QChar Written;
        QChar Stored;
        bool Valid;
    } cases[] = {
        {"kodeMomsIU", u'u', u'U', true},
        {"kodeMomsIU", u'9', u'9', true},
        {"aabningskodeMoms", u'æ', u'Æ', false},
        {"aabningskodeStatusSkat", u'å', u'Å', true},
        {"aabningskodeInternOmsaetning", u'r', u'R', true},
        {"kodePerson", u'a', u'a', false},
        {"kodePerson", u'3', u'3', true},
        {"kodeVirkPrivat", u'3', u'3', false},
        {"aflusningskodeKvantum2", u'j', u'J', true},
        {"aflusningskodePosteringsTekst", u'm', u'M', false},
        {"aflusningskodeProduktionsgren", u'-', u'-', true},
        {"aflusningskodeFortegn", u'p', u'P', true},
        {"aflusningskodeFortegn", u'j', u'J', false},
        {"controlA", u'n', u'N', true},
        {"controlA", u'-', u'-', false},
        // Not among the upper-cased codes, and not checked.
        {"plusMinus", u'x', u'x', true},
        {"kodeUgyldigKonto", u'q', u'q', true},
    };
    for (const auto &c : cases) {
        const QString name = QLatin1String(c.Property);
        SCOPED_TRACE(c.Property + std::string(" ") + QString(c.Written).toStdString());
        auto konto = MakeNew<TKontoStateCO>();
        konto->SetPropertyByName(name, QString(c.Written));
        EXPECT_EQ(konto->GetPropertyByName(name).toString(), QString(c.Stored));
        EXPECT_EQ(konto->Validate(), c.Valid);
        if (c.Valid) {
            EXPECT_EQ(konto->Error(), nullptr);
        } else {
            ASSERT_NE(konto->Error(), nullptr);
            EXPECT_EQ(konto->Error()->Code(), TKontoStateCO::ErrUgyldigKode);
            EXPECT_EQ(konto->Error()->PropertyName(), name);
            EXPECT_TRUE(konto->Error()->Text().isEmpty());
        }
    }
}

TEST_F(KontoStateCOTest, LoadedCodesAreCheckedAsTheyCameAndOnlyTheFirstBadOneIsReported)
{
    // Loading does not upper-case.
    auto smaa = Stored(Konto(Med(R"("aabningskodeMoms":"L")", R"("aabningskodeMoms":"å")")));
    EXPECT_EQ(smaa->aabningskodeMoms(), u'å');
    EXPECT_FALSE(smaa->Validate());
    EXPECT_EQ(smaa->Error()->PropertyName(), QStringLiteral("aabningskodeMoms"));

    // A value without codes: the character 0 is no code; the first code property is reported.
    auto tom = Stored(Konto(R"({"id":"k2","kontoGrundkonto":1000})"));
    EXPECT_FALSE(tom->Validate());
    EXPECT_EQ(tom->Error()->PropertyName(), QStringLiteral("aflusningskodeFortegn"));
    EXPECT_EQ(tom->Error()->Code(), TKontoStateCO::ErrUgyldigKode);

    // Level markers are never checked; a valid account clears the error of the last check.
    auto konto = Stored(Konto());
    EXPECT_TRUE(konto->Validate());
    konto->SetcontrolA(u'X');
    EXPECT_FALSE(konto->Validate());
    konto->SetcontrolA(u'J');
    konto->SetkodeMomsIUNiv(u'*');
    konto->SetaabningskodeMomsNiv(QChar(0));
    EXPECT_TRUE(konto->Validate());
    EXPECT_EQ(konto->Error(), nullptr);
}

TEST_F(KontoStateCOTest, PlaceAndProductionBranchAreNullForNoneAndZeroForCleared)
{
    for (const char *member : {"kodeSted", "kodeProduktionsgren"}) {
        SCOPED_TRACE(member);
        const QString name = QLatin1String(member);
        const std::string loaded = std::string(R"({"id":"k1","kontoGrundkonto":1000,")") + member + "\":";
        const auto withCode = [&](int Code) { return Konto(loaded + std::to_string(Code) + "}"); };
        const auto code = [&](TKontoStateCO *Konto) { return Konto->GetPropertyByName(name).toInt(); };
        const auto sent = [&](TKontoStateCO *Konto) {
            const auto value = Konto->GetState();
            return name == QLatin1String("kodeSted") ? value->kodeSted() : value->kodeProduktionsgren();
        };

        // Loading: the server's cleared code is 0, its none is null.
        for (const auto &[server, client] : {std::pair{-1, 0}, {0, kNull}, {7, 7}})
            EXPECT_EQ(code(Stored(withCode(server)).get()), client) << server;

        // Sending without an edit: null goes as 0 and stays 0; 0 goes as 0.
        auto ingen = Stored(withCode(0));
        EXPECT_EQ(sent(ingen.get()), 0);
        EXPECT_EQ(code(ingen.get()), 0);
        EXPECT_EQ(sent(Stored(withCode(-1)).get()), 0);

        auto ryddet = Stored(withCode(7));
        auto udenKode = Stored(withCode(0));
        auto ny = MakeNew<TKontoStateCO>();
        TKOVEditSession session;
        session.Start();

        // A loaded code the user cleared in the edit goes as cleared, and the account keeps -1.
        ryddet->SetPropertyByName(name, 0);
        EXPECT_EQ(sent(ryddet.get()), -1);
        EXPECT_EQ(code(ryddet.get()), -1);

        // No code at the last load: clearing it again sends none.
        udenKode->SetPropertyByName(name, 0);
        EXPECT_EQ(sent(udenKode.get()), 0);

        // A new account counts as loaded with 0: a code set and cleared in one edit goes as cleared.
        ny->SetPropertyByName(name, 5);
        ny->SetPropertyByName(name, 0);
        EXPECT_EQ(sent(ny.get()), -1);
        session.Stop();
        session.Rollback();
    }
}

TEST_F(KontoStateCOTest, ControlValuesReadNullForZero)
{
    auto konto = Stored(Konto(R"({"id":"k1","controlBeloeb":0,"controlKvantum":0})"));
    EXPECT_EQ(konto->controlBeloeb(), kNull);
    EXPECT_EQ(konto->controlKvantum(), kNull);
    konto->SetcontrolBeloeb(0);
    EXPECT_EQ(konto->controlBeloeb(), kNull) << "a stored 0 reads as null too";
    konto->SetcontrolKvantum(kNull);
    const auto sent = konto->GetState();
    EXPECT_EQ(sent->controlBeloeb(), 0);
    EXPECT_EQ(sent->controlKvantum(), 0);
    konto->SetcontrolBeloeb(25);
    EXPECT_EQ(konto->GetState()->controlBeloeb(), 25);
}

TEST_F(KontoStateCOTest, TheNumberGoesFromKontonummerAndAnAccountWithoutOneReadsBackWithout)
{
    auto konto = Stored(Konto());
    konto->kontonummer()->SetAsInteger(123456);
    EXPECT_EQ(konto->kontoGrundkonto(), 1234) << "not before it is sent";
    EXPECT_EQ(konto->kontoSpecifikation(), 5);
    auto sent = konto->GetState();
    EXPECT_EQ(sent->kontoGrundkonto(), 1234);
    EXPECT_EQ(sent->kontoSpecifikation(), 56);
    EXPECT_EQ(konto->kontoSpecifikation(), 56);

    konto->kontonummer()->SetAsInteger(TQ27KontoNr::NullValue);
    sent = konto->GetState();
    EXPECT_EQ(sent->kontoGrundkonto(), -1);
    EXPECT_EQ(sent->kontoSpecifikation(), -1);

    // What was sent for no number reads back as no number, not as a number out of range.
    auto genlaest = Stored(sent);
    EXPECT_EQ(genlaest->kontonummer()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(genlaest->GetState()->kontoGrundkonto(), -1);

    // A number past six digits fails the load with the number's error.
    auto forStor = MakeNew<TKontoStateCO>();
    EXPECT_THROW(
        Load(forStor.get(), Konto(R"({"id":"k9","kontoGrundkonto":10000,"kontoSpecifikation":0})")), EKOVInvalidValue);
}

TEST_F(KontoStateCOTest, SaveMarksTheValuesChangedInTheEditSession)
{
    auto konto = Stored(Konto());
    konto->SettekstKontoplan(QStringLiteral("Ændret uden session"));
    konto->SaveObject();
    EXPECT_EQ(konto->tekstKontoplanNiv(), u'L') << "no edit session, no marker";

    auto tekst = MakeNew<TSupplerendeTeksterStateCO>();
    TKOVEditSession session;
    session.Start();
    konto->SettekstKontoplan(QStringLiteral("Salg af byg"));
    konto->SetsupplerendeTekst(tekst.get());
    // A write of the value it holds leaves no entry.
    konto->SetkodeSted(7);
    session.Stop();
    session.Commit();

    const auto sent = konto->GetState();
    EXPECT_EQ(sent->tekstKontoplanNiv(), u'*');
    EXPECT_EQ(sent->supplerendeTekstNiv(), u'*');
    EXPECT_EQ(sent->supplerendeTekstID(), tekst->ObjectID());
    EXPECT_EQ(sent->kodeStedNiv(), u'K');
    EXPECT_EQ(sent->aabningskodeMomsNiv(), u'K');
    EXPECT_EQ(sent->controlANiv(), u'L');
}

TEST_F(KontoStateCOTest, TheDeletionMarkIsAnUpperCaseS)
{
    auto konto = MakeNew<TKontoStateCO>();
    EXPECT_FALSE(konto->slettet());
    konto->Setslettet(true);
    EXPECT_EQ(konto->kodeSlettet(), u'S');
    EXPECT_TRUE(konto->slettet());
    konto->Setslettet(false);
    EXPECT_EQ(konto->kodeSlettet(), u' ');
    konto->SetkodeSlettet(u's');
    EXPECT_FALSE(konto->slettet());
}

TEST_F(KontoStateCOTest, AssignCopiesEveryValueAsAnEditAndNotTheId)
{
    auto kilde = Stored(Konto());
    auto kopi = MakeNew<TKontoStateCO>();
    const QString id = kopi->ObjectID();
    kopi->Assign(kilde.get());
    EXPECT_EQ(kopi->ObjectID(), id);
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 123405);
    EXPECT_NE(kopi->ajourfoertDato(), kilde->ajourfoertDato());
    // The text is linked by its id, also when it is not loaded.
    const auto sent = kopi->GetState();
    sent->setId(kilde->ObjectID());
    EXPECT_EQ(Json(sent), Json(kilde->GetState()));

    auto andet = MakeNew<TKontoForvalgCO>();
    kopi->Assign(andet.get());
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 123405) << "a source of another class changes nothing";
}

} // namespace KontoStateCOTest
