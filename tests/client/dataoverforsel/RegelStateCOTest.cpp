// The client objects of the automatic-posting rules: what each refuses and in which order, the limits shown
// as percentages, the accounts made from and sent as their pairs, and the defaults of new rules.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/LandsVaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareMomsStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstDropStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstKontokoblingStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/main/Q27CorbaObject.h"

namespace RegelStateCOTest {

using namespace statecotests;
using dataoverforsel::KSKode;
using dataoverforsel::NiveauKode;

// The error a failed validation left: its code and the property it names; 0 when it passed.
struct TUdfald
{
    // An expected result written {} in the tables below therefore means that the object passes.
    int Kode = 0;
    QString Egenskab;
    // Compares both fields, so the right code on the wrong property still fails a test.
    bool operator==(const TUdfald &) const = default;
};

// Lets googletest print a mismatch as, say, 1001004 on "navn" instead of raw bytes. It is found
// through the argument's type, so it must stay in the namespace of TUdfald.
std::ostream &operator<<(std::ostream &Out, const TUdfald &Udfald)
{
    return Out << Udfald.Kode << " on \"" << Udfald.Egenskab.toStdString() << "\"";
}

// Callers pass Konto(...).get() straight to a setter. The account then dies at the end of that
// statement, so this works only with setters that copy the number and keep no pointer.
std::unique_ptr<TQ27KontoNr> Konto(int Value)
{
    auto konto = std::make_unique<TQ27KontoNr>();
    konto->SetAsInteger(Value);
    return konto;
}

// Finds one unbroken piece of the sent text. A piece with two keys therefore also demands that
// they stand next to each other, in that order and without spaces.
bool Sender(const std::string &Sendt, const std::string &Del)
{
    return Sendt.find(Del) != std::string::npos;
}

// Reduces a validation to one comparable result. A refusal without an error object becomes -1,
// which no table expects, so it shows up as a failed comparison instead of a null pointer being
// read.
TUdfald Valider(TKOVForretningsKlasse *Obj)
{
    if (Obj->Validate())
        return {};
    if (!Obj->Error())
        return {-1, QString()};
    return {Obj->Error()->Code(), Obj->Error()->PropertyName()};
}

class RegelStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDataoverforselClasses(); }
};

TEST_F(RegelStateCOTest, ASupplierNeedsOneOfItsNumbersAndBothLimitsOrNeitherInOrder)
{
    struct TTilfaelde
    {
        const char *Hvad;
        QString Navn;
        int Cvr;
        int Bilagsnr;
        double Ikke;
        double Altid;
        TUdfald Forventet;
    };
    const QString navn = QStringLiteral("Foderstoffen Øst A/S");
    // A limit of 0 counts as not set: 0 and 0 pass, while 0 and 0.9 is refused on the one that is
    // missing, mlAnvendIkke. Equal limits such as 0.5 and 0.5 are in order; 0.9 and 0.2 are not.
    // The row with neither name nor numbers has two faults and must report the name, which fixes
    // the order of the checks.
    const std::vector<TTilfaelde> tilfaelde = {
        {"by CVR", navn, 29384762, 0, 0, 0, {}},
        {"by reference number", navn, 0, 9280, 0, 0, {}},
        {"neither number", navn, 0, 0, 0, 0, {1520002, "cvr"}},
        {"both numbers", navn, 29384762, 9280, 0, 0, {1520001, "cvr"}},
        {"both limits", navn, 29384762, 0, 0.2, 0.9, {}},
        {"equal limits", navn, 29384762, 0, 0.5, 0.5, {}},
        {"always below never", navn, 29384762, 0, 0.9, 0.2, {1520006, "mlAnvendIkke"}},
        {"only always", navn, 29384762, 0, 0, 0.9, {1520007, "mlAnvendIkke"}},
        {"only never", navn, 29384762, 0, 0.9, 0, {1520007, "mlAnvendAltid"}},
        {"blank name", QStringLiteral("  "), 29384762, 0, 0, 0, {1001004, "navn"}},
        {"a name is asked before the numbers", QString(), 0, 0, 0, 0, {1001004, "navn"}},
        {"negative CVR", navn, -5, 0, 0, 0, {1103023, "cvr"}},
        {"negative reference number", navn, 0, -1, 0, 0, {1103023, "bilagsnr"}},
        {"negative limit", navn, 29384762, 0, -0.1, 0.9, {1103023, "mlAnvendIkke"}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        // A new object for each row, so that no value or error from the row before can decide the
        // result.
        const TNew<TLeverandoerStateCO> leverandoer = MakeNew<TLeverandoerStateCO>();
        leverandoer->Setnavn(t.Navn);
        leverandoer->Setcvr(t.Cvr);
        leverandoer->Setbilagsnr(t.Bilagsnr);
        leverandoer->SetmlAnvendIkke(t.Ikke);
        leverandoer->SetmlAnvendAltid(t.Altid);
        EXPECT_EQ(Valider(leverandoer.get()), t.Forventet);
    }
}

TEST_F(RegelStateCOTest, ASuppliersLimitsAreShownAsPercentagesAndStoredAsFractions)
{
    const TNew<TLeverandoerStateCO> leverandoer = MakeNew<TLeverandoerStateCO>();
    // The percentage is divided by 100 on its way in and multiplied on its way out: 35 is held as
    // 0.35 and read as 35 again. The null percentage below is held as 0, the value for no limit.
    leverandoer->SetbPctMlAnvendIkke(35);
    leverandoer->SetbPctMlAnvendAltid(TQ27CorbaObject::NullFloat);
    EXPECT_DOUBLE_EQ(leverandoer->mlAnvendIkke(), 0.35);
    EXPECT_DOUBLE_EQ(leverandoer->bPctMlAnvendIkke(), 35);
    EXPECT_EQ(leverandoer->mlAnvendAltid(), 0.0);
    // The other direction: a null put directly into the fraction must also be shown as 0 percent,
    // not as the null number scaled up.
    leverandoer->SetmlAnvendAltid(TQ27CorbaObject::NullFloat);
    EXPECT_EQ(leverandoer->bPctMlAnvendAltid(), 0.0);
    leverandoer->SetmlAnvendAltid(0.9);
    // What is sent is the fraction, 0.35, and never the percentage the screen shows.
    EXPECT_NE(
        Saved<dataoverforsel::TLeverandoerState>(leverandoer.get()).find(R"("mlAnvendIkke":0.35)"), std::string::npos);
}

TEST_F(RegelStateCOTest, AClearingAccountIsMadeFromItsPairsAndSentAsThem)
{
    struct TTilfaelde
    {
        int Grund;
        int Spec;
        int Konto;
    };
    // 1234 and 56 make 1234 * 100 + 56 = 123456. Here a main account of 0 empties the account
    // whatever the sub-account is, so 0 and 7 gives -1 and not 7.
    const std::vector<TTilfaelde> indlaest = {
        {6310, 0, 631000},
        {1234, 56, 123456},
        {0, 0, -1},
        {0, 7, -1},
        {-1, -1, -1},
    };
    for (const auto &t : indlaest) {
        SCOPED_TRACE(testing::Message() << t.Grund << "/" << t.Spec);
        // The second pair, 5810 and 1, is the same in each row and must give 581001 every time, so
        // an empty first pair may not empty the other account.
        const auto konto = Loaded<TMellemregningKontoStateCO>(FromJson<dataoverforsel::TMellemregningKontoState>(
            R"({"id":"m1","niveau":{"value":2},"kontoGrund":)" + std::to_string(t.Grund) + R"(,"kontoSpec":)"
            + std::to_string(t.Spec) + R"(,"kontoGrundAfr":5810,"kontoSpecAfr":1})"));
        EXPECT_EQ(konto->bKontonummer()->AsInteger(), t.Konto);
        EXPECT_EQ(konto->bKontonummerAfr()->AsInteger(), 581001);
    }

    const TNew<TMellemregningKontoStateCO> ny = MakeNew<TMellemregningKontoStateCO>();
    EXPECT_TRUE(ny->bKontonummer()->IsEmpty());
    EXPECT_TRUE(ny->bKontonummerAfr()->IsEmpty());
    // Puts numbers into the pair while its account stays empty. On sending the account decides, so
    // 9999 and 99 must go out as 0 and 0.
    ny->SetkontoGrundAfr(9999);
    ny->SetkontoSpecAfr(99);
    TQ27KontoNr konto;
    konto.SetAsInteger(631000);
    ny->SetbKontonummer(&konto);
    const std::string sendt = Saved<dataoverforsel::TMellemregningKontoState>(ny.get());
    // 631000 splits into 6310 and 0, though only the account was set and neither half of the pair.
    EXPECT_NE(sendt.find(R"("kontoGrund":6310,"kontoSpec":0)"), std::string::npos) << sendt;
    EXPECT_NE(sendt.find(R"("kontoGrundAfr":0,"kontoSpecAfr":0)"), std::string::npos) << sendt;

    const TNew<TMellemregningKontoStateCO> kopi = MakeNew<TMellemregningKontoStateCO>();
    kopi->Assign(ny.get());
    EXPECT_EQ(kopi->bKontonummer()->AsInteger(), 631000);

    ExpectEmptyIdChangesOnlyTheId<TMellemregningKontoStateCO, dataoverforsel::TMellemregningKontoState>(
        R"({"id":"m1","niveau":{"value":1},"kredsnr":4,"kontoGrund":6310,"kontoSpec":0,"overforselsplan":1})");
}

TEST_F(RegelStateCOTest, AClearingAccountNeedsAnAccountAndAboveThePropertyAPlan)
{
    struct TTilfaelde
    {
        const char *Hvad;
        int Konto;
        NiveauKode Niveau;
        int Plan;
        TUdfald Forventet;
    };
    // Plan 0 means none. It is refused at national and district level but accepted at property
    // level. The last row lacks both account and plan and must name the account, so that check has
    // to stay first.
    const std::vector<TTilfaelde> tilfaelde = {
        {"national with a plan", 631000, NiveauKode::LANDSNIVEAU, 1, {}},
        {"national without a plan", 631000, NiveauKode::LANDSNIVEAU, 0, {1001004, "overforselsplan"}},
        {"district without a plan", 631000, NiveauKode::KREDSNIVEAU, 0, {1001004, "overforselsplan"}},
        {"property without a plan", 631000, NiveauKode::EJENDOMSNIVEAU, 0, {}},
        {"no account, asked first", -1, NiveauKode::LANDSNIVEAU, 0, {1001004, "bKontonummer"}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        const TNew<TMellemregningKontoStateCO> regel = MakeNew<TMellemregningKontoStateCO>();
        TQ27KontoNr konto;
        konto.SetAsInteger(t.Konto);
        regel->SetbKontonummer(&konto);
        regel->Setniveau(t.Niveau);
        regel->Setoverforselsplan(t.Plan);
        EXPECT_EQ(Valider(regel.get()), t.Forventet);
    }
}

TEST_F(RegelStateCOTest, AVatCorrectionRuleTakesItsDefaultsAndNeedsATextOrASupplier)
{
    const TNew<TVaretekstMomsStateCO> ny = MakeNew<TVaretekstMomsStateCO>();
    EXPECT_EQ(ny->koebsalgKode(), KSKode::BLANK);
    EXPECT_EQ(ny->kontoMomsLand(), 9);
    EXPECT_EQ(ny->tekstType(), QStringLiteral("V"));
    // A negative number is not refused but stored as 0.
    ny->SetkontoMomsLand(-3);
    EXPECT_EQ(ny->kontoMomsLand(), 0);
    // The number form of the code: 0 is KOEB, 1 is SALG, and a number outside the known ones, such
    // as 7, becomes BLANK instead of being kept.
    ny->SetKoebsalgKodeTal(7);
    EXPECT_EQ(ny->koebsalgKode(), KSKode::BLANK);
    ny->SetKoebsalgKodeTal(1);
    EXPECT_EQ(ny->koebsalgKode(), KSKode::SALG);
    ny->SetkoebsalgKode(KSKode::KOEB);
    EXPECT_EQ(ny->KoebsalgKodeTal(), 0);

    struct TTilfaelde
    {
        const char *Hvad;
        QString Tekst;
        QString Type;
        int Cvr;
        TUdfald Forventet;
    };
    // Either a text or a supplier's CVR number is enough, and a text of spaces counts as none. The
    // last row lacks the type as well and must name the text, so the type is checked after it. The
    // error spells the property varetekst, unlike the setter, and the comparison is
    // case-sensitive.
    const std::vector<TTilfaelde> tilfaelde = {
        {"a text", QStringLiteral("Diesel"), QStringLiteral("V"), 0, {}},
        {"a supplier", QString(), QStringLiteral("D"), 12345678, {}},
        {"neither", QStringLiteral(" "), QStringLiteral("V"), 0, {1213040, "varetekst"}},
        {"no type", QStringLiteral("Diesel"), QStringLiteral(" "), 0, {1001004, "tekstType"}},
        {"neither and no type", QString(), QString(), 0, {1213040, "varetekst"}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        const TNew<TVaretekstMomsStateCO> regel = MakeNew<TVaretekstMomsStateCO>();
        regel->SetvareTekst(t.Tekst);
        regel->SettekstType(t.Type);
        regel->Setleverandorcvr(t.Cvr);
        EXPECT_EQ(Valider(regel.get()), t.Forventet);
    }
}

TEST_F(RegelStateCOTest, AVatCorrectionRuleTravelsUnderTheWiresNames)
{
    // Some keys differ from the properties in case alone: ajourdato is read as ajourDato and
    // koebSalgKode as koebsalgKode. The same text is expected back, so a key renamed to match its
    // property, or moved, fails the last comparison.
    const std::string tekst = R"({"id":"r1","virkId":"v1","vareTekst":"Diesel","tekstType":"V",)"
                              R"("koebSalgKode":{"value":1},"leverandorcvr":29384762,"leverandorNavn":"Foderstoffen",)"
                              R"("kontoMomsLand":2,"sidstAnvendt":20261201,"ajourdato":20261130,"ajourIni":"AB"})";
    const auto regel = Loaded<TVaretekstMomsStateCO>(FromJson<dataoverforsel::TVaretekstMomsState>(tekst));
    EXPECT_EQ(regel->koebsalgKode(), KSKode::SALG);
    EXPECT_EQ(regel->ajourDato()->AsInteger(), 20261130);
    EXPECT_EQ(regel->sidstAnvendt()->AsInteger(), 20261201);
    EXPECT_EQ(Saved<dataoverforsel::TVaretekstMomsState>(regel.get()), tekst);
}

TEST_F(RegelStateCOTest, AGoodsVatCodeNeedsItsCode)
{
    const TNew<TVareMomsStateCO> kode = MakeNew<TVareMomsStateCO>();
    EXPECT_EQ(kode->systemNummer(), -1);
    EXPECT_EQ(Valider(kode.get()), (TUdfald{1001004, "kodeMoms"}));
    // Code 0 is a real choice and passes. A new object must therefore start with some other value
    // for "not chosen", or the refusal above would not come.
    kode->SetkontoMoms(0);
    EXPECT_EQ(Valider(kode.get()), TUdfald{});
}

// CO is the client class and V the value it travels as. Both goods text rules with an account go
// through these same steps, so a change in how the pair is handled has to hold for both.
template<class CO, class V>
void ExpectGoodsTextAccountTravelsAsItsPair()
{
    const auto tom = Loaded<CO>(FromJson<V>(
        R"({"id":"g1","vareTekst":"Diesel","tekstType":"V","koebSalgKode":{"value":0},"kontoGrund":0,"kontoSpec":0})"));
    EXPECT_TRUE(tom->bKontonummer()->IsEmpty());
    EXPECT_TRUE(Sender(Saved<V>(tom.get()), R"("kontoGrund":0,"kontoSpec":0)"));
    const auto fuld = Loaded<CO>(FromJson<V>(
        R"({"id":"g1","vareTekst":"Diesel","tekstType":"V","koebSalgKode":{"value":0},"kontoGrund":3110,"kontoSpec":5})"));
    EXPECT_EQ(fuld->bKontonummer()->AsInteger(), 311005);
    // The main account in the pair is set to 9999 before the account is replaced. 2110 and 0 must
    // still be sent, taken from 211000, so the pair's own numbers do not matter once there is an
    // account.
    fuld->SetkontoGrund(9999);
    // The temporary account is gone before the save on the next line, which therefore works only
    // on the object's own copy.
    fuld->SetbKontonummer(Konto(211000).get());
    EXPECT_TRUE(Sender(Saved<V>(fuld.get()), R"("kontoGrund":2110,"kontoSpec":0)"));
}

TEST_F(RegelStateCOTest, AGoodsTextRulesAccountIsMadeFromItsPairAndSentAsIt)
{
    {
        // A failure inside the template reports the same line for both classes; the trace tells
        // which one it was. The braces end it before the next class.
        SCOPED_TRACE("individual");
        ExpectGoodsTextAccountTravelsAsItsPair<TVaretekstIndividuelStateCO,
            dataoverforsel::TVaretekstIndividuelState>();
    }
    {
        SCOPED_TRACE("national");
        ExpectGoodsTextAccountTravelsAsItsPair<TLandsVaretekstIndividuelStateCO,
            dataoverforsel::TLandsVaretekstIndividuelState>();
    }
}

// A rule missing its type, its text and its account names the type first, then the text, then the account.
template<class CO>
void ExpectGoodsTextRuleChecksInOrder(bool MedKonto)
{
    struct TTilfaelde
    {
        const char *Hvad;
        QString Type;
        QString Tekst;
        int Konto;
        TUdfald Forventet;
    };
    const QString intet = QStringLiteral("  ");
    // The rows drop one requirement more each time the order needs showing: with nothing filled in
    // the type is named, and with a type but no text the text is named, although the account is
    // missing too.
    std::vector<TTilfaelde> tilfaelde = {
        {"complete", QStringLiteral("V"), QStringLiteral("Diesel"), 311000, {}},
        {"nothing", intet, intet, -1, {1001004, "tekstType"}},
        {"no text, no account", QStringLiteral("D"), intet, -1, {1001004, "vareTekst"}},
    };
    // The row for a missing account applies only to classes that refuse it; the others would pass
    // with a type and a text.
    if (MedKonto)
        tilfaelde.push_back(
            {"no account", QStringLiteral("V"), QStringLiteral("Diesel"), -1, {1001004, "bKontonummer"}});
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        const TNew<CO> regel = MakeNew<CO>();
        regel->SettekstType(t.Type);
        regel->SetvareTekst(t.Tekst);
        // Decided at compile time: for a class without this setter the call is left out, so the
        // template still compiles. The null pointer is only part of the question and is never
        // passed. MedKonto is a separate runtime choice, and true belongs only with classes that
        // have the setter and demand an account.
        if constexpr (requires { regel->SetbKontonummer(nullptr); })
            regel->SetbKontonummer(Konto(t.Konto).get());
        EXPECT_EQ(Valider(regel.get()), t.Forventet);
    }
}

TEST_F(RegelStateCOTest, AGoodsTextRuleNeedsItsTypeThenItsTextThenItsAccount)
{
    {
        SCOPED_TRACE("individual");
        ExpectGoodsTextRuleChecksInOrder<TVaretekstIndividuelStateCO>(true);
    }
    {
        SCOPED_TRACE("national");
        ExpectGoodsTextRuleChecksInOrder<TLandsVaretekstIndividuelStateCO>(true);
    }
    {
        SCOPED_TRACE("account link");
        ExpectGoodsTextRuleChecksInOrder<TVaretekstKontokoblingStateCO>(false);
    }
    // This rule has no required fields: a new one, with nothing filled in, passes.
    const TNew<TVaretekstDropStateCO> drop = MakeNew<TVaretekstDropStateCO>();
    EXPECT_EQ(Valider(drop.get()), TUdfald{});
}

TEST_F(RegelStateCOTest, AnIndividualRuleNotesWhetherItsAccountWasChanged)
{
    const auto regel = Loaded<TVaretekstIndividuelStateCO>(FromJson<dataoverforsel::TVaretekstIndividuelState>(
        R"({"id":"VI-1","vareTekst":"Diesel","koebSalgKode":{"value":0},"kontoGrund":1234,"kontoSpec":56})"));
    EXPECT_FALSE(regel->KontonummerAendret());
    EXPECT_EQ(regel->bKontonummer()->AsInteger(), 123456);
    // The note is a comparison with the loaded account, not a flag that stays set: 123457 counts
    // as a change, and going back to 123456 takes it away again.
    const std::pair<int, bool> skridt[] = {{123456, false}, {123457, true}, {123456, false}};
    for (const auto &[konto, aendret] : skridt) {
        regel->SetbKontonummer(Konto(konto).get());
        EXPECT_EQ(regel->KontonummerAendret(), aendret) << konto;
    }
    // The same account is given twice. Compared with the account just before, the second would
    // look unchanged; it must be compared with the loaded 123456.
    regel->SetbKontonummer(Konto(123457).get());
    regel->SetbKontonummer(Konto(123457).get());
    EXPECT_TRUE(regel->KontonummerAendret()) << "still not the server's account";
    // Null is ignored here: it neither empties the account nor resets the note, so 123457 stays.
    regel->SetbKontonummer(nullptr);
    EXPECT_TRUE(regel->KontonummerAendret());
    EXPECT_EQ(regel->bKontonummer()->AsInteger(), 123457);

    // A new rule has no loaded account to compare with, so its first account counts as a change.
    const TNew<TVaretekstIndividuelStateCO> ny = MakeNew<TVaretekstIndividuelStateCO>();
    ny->SetbKontonummer(Konto(211000).get());
    EXPECT_TRUE(ny->KontonummerAendret());
}

TEST_F(RegelStateCOTest, NewGoodsTextRulesTakeTheirDefaultsAndTheirCodeByNumber)
{
    const TNew<TVaretekstIndividuelStateCO> individuel = MakeNew<TVaretekstIndividuelStateCO>();
    EXPECT_TRUE(individuel->bKontonummer()->IsEmpty());
    EXPECT_EQ(individuel->tekstType(), QStringLiteral("V"));
    EXPECT_EQ(individuel->systemNummer(), 0);
    // The default is sixteen spaces, not an empty text, so a test for emptiness alone does not
    // recognise it.
    EXPECT_EQ(individuel->sidstAnvendtPredictionId(), QString(16, u' '));
    EXPECT_EQ(individuel->koebsalgKode(), KSKode::KOEB);
    EXPECT_EQ(MakeNew<TVaretekstKontokoblingStateCO>()->tekstType(), QStringLiteral("V"));

    const TNew<TVaretekstDropStateCO> drop = MakeNew<TVaretekstDropStateCO>();
    // Both rule classes must read the numbers alike: 0 is KOEB, 1 is SALG and the rest BLANK. Only
    // the first element needs to name std::pair; the plain braces after it take their type from
    // it.
    for (const auto &[nr, kode] :
        {std::pair{0, KSKode::KOEB}, {1, KSKode::SALG}, {7, KSKode::BLANK}, {-1, KSKode::BLANK}}) {
        drop->SetKoebsalgKodeNr(nr);
        EXPECT_EQ(drop->koebsalgKode(), kode) << nr;
        individuel->SetKoebsalgKodeNr(nr);
        EXPECT_EQ(individuel->koebsalgKode(), kode) << nr;
    }
    // The loop ended with -1, which was turned into BLANK, and BLANK reads back as 2. A number
    // outside the range is thus not returned as it was given.
    EXPECT_EQ(drop->KoebsalgKodeNr(), 2);
}

TEST_F(RegelStateCOTest, GoodsTextRulesTravelUnderTheWiresNames)
{
    // This value spells its text varetekst where the property is vareTekst, and here ajourDato has
    // a capital D, unlike the individual rule's ajourdato. The names must be mapped class by
    // class.
    const std::string drop = R"({"id":"VD-1","varetekst":"Fragt","koebSalgKode":{"value":1},"virkId":"1502-1",)"
                             R"("sidstAnvendt":20261201,"isMomslinie":true,"ajourIni":"AB","ajourDato":20261130})";
    const auto regel = Loaded<TVaretekstDropStateCO>(FromJson<dataoverforsel::TVaretekstDropState>(drop));
    EXPECT_EQ(regel->vareTekst(), QStringLiteral("Fragt"));
    EXPECT_EQ(regel->ajourDato()->AsInteger(), 20261130);
    EXPECT_EQ(Saved<dataoverforsel::TVaretekstDropState>(regel.get()), drop);

    // The key erHjaelpeTekst fills the property erHjaelpetekst, and the code's value 2 is BLANK.
    // The sub-account is left out of the text, which must still load.
    const auto individuel = Loaded<TVaretekstIndividuelStateCO>(FromJson<dataoverforsel::TVaretekstIndividuelState>(
        R"({"id":"VI-1","vareTekst":"Diesel","koebSalgKode":{"value":2},"kontoGrund":3110,"ajourdato":20261130,)"
        R"("erHjaelpeTekst":true})"));
    EXPECT_TRUE(individuel->erHjaelpetekst());
    EXPECT_EQ(individuel->ajourDato()->AsInteger(), 20261130);
    EXPECT_EQ(individuel->koebsalgKode(), KSKode::BLANK);
    ExpectEmptyIdChangesOnlyTheId<TVaretekstIndividuelStateCO, dataoverforsel::TVaretekstIndividuelState>(
        R"({"id":"VI-1","vareTekst":"Diesel","koebSalgKode":{"value":0},"kontoGrund":3110,"kontoSpec":0})");
}

// The server holds "no place" as -1 and no branch or CVR number as 0; the screen shows them blank.
TEST_F(RegelStateCOTest, AVoucherRuleHoldsItsEmptyPlaceBranchAndCvrAsNullAndSendsThemBack)
{
    const std::string tekst = R"({"id":"BR-1","virkId":"1502-1","systemNummer":5001,"prodgren":0,"sted":-1,)"
                              R"("tekst":"Vandværket","cvrNummer":0,"cvrTekst":"","kontoGrund":0,"kontoSpec":0,)"
                              R"("sidstAnvendt":0,"ajourdato":0,"ajourini":""})";
    const auto regel
        = Loaded<TBilagskonteringRegelStateCO>(FromJson<dataoverforsel::TBilagskonteringRegelState>(tekst));
    EXPECT_EQ(regel->sted(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(regel->prodgren(), TQ27CorbaObject::NullInt);
    EXPECT_EQ(regel->cvrNummer(), TQ27CorbaObject::NullInt);
    EXPECT_TRUE(regel->bKontonummer()->IsEmpty());
    // The nulls turn back into the server's own marks, -1 for the place and 0 for branch and CVR
    // number, so an untouched rule is sent exactly as it was read.
    EXPECT_EQ(Saved<dataoverforsel::TBilagskonteringRegelState>(regel.get()), tekst);

    const auto fuld = Loaded<TBilagskonteringRegelStateCO>(FromJson<dataoverforsel::TBilagskonteringRegelState>(
        R"({"id":"BR-2","prodgren":3,"sted":0,"cvrNummer":29384762,"kontoGrund":3310,"kontoSpec":1})"));
    // Place 0 is a real place and must stay 0, while 0 in the branch means none. The two fields
    // cannot share one conversion.
    EXPECT_EQ(fuld->sted(), 0);
    EXPECT_EQ(fuld->prodgren(), 3);
    EXPECT_EQ(fuld->bKontonummer()->AsInteger(), 331001);

    const TNew<TBilagskonteringRegelStateCO> ny = MakeNew<TBilagskonteringRegelStateCO>();
    EXPECT_EQ(ny->sted(), TQ27CorbaObject::NullInt);
    EXPECT_TRUE(ny->bKontonummer()->IsEmpty());
    // A rule that was never loaded holds the same nulls and must send the same marks, not the null
    // number itself.
    const std::string sendt = Saved<dataoverforsel::TBilagskonteringRegelState>(ny.get());
    EXPECT_TRUE(Sender(sendt, R"("prodgren":0,"sted":-1,)")) << sendt;
    EXPECT_TRUE(Sender(sendt, R"("cvrNummer":0,)")) << sendt;
}

TEST_F(RegelStateCOTest, AVoucherRuleNeedsATextOrCvrAndSomewhereToPost)
{
    constexpr int null = TQ27CorbaObject::NullInt;
    struct TTilfaelde
    {
        const char *Hvad;
        QString Tekst;
        int Cvr;
        int Sted;
        int Prodgren;
        int Konto;
        TUdfald Forventet;
    };
    const QString tekst = QStringLiteral("Vandværket");
    // The server's marks count as empty here too: CVR 0, place -1 and branch 0 leave the rule
    // without them. Place 0 or branch 4 is enough without an account. Below that the fields
    // differ: -1 is an empty place but a refused branch or CVR number, and the place is refused
    // from -2 down. Those rows have a text and an account, so only the negative number can be the
    // reason.
    const std::vector<TTilfaelde> tilfaelde = {
        {"text and account", tekst, null, null, null, 331000, {}},
        {"CVR and account", QStringLiteral(" "), 29384762, null, null, 331000, {}},
        {"neither text nor CVR", QStringLiteral(" "), null, null, null, 331000, {1213040, "tekst"}},
        {"CVR 0 is none", QString(), 0, null, null, 331000, {1213040, "tekst"}},
        {"nowhere to post", tekst, null, null, null, -1, {1213038, "sted"}},
        {"place -1 is none", tekst, null, -1, 0, -1, {1213038, "sted"}},
        {"a place", tekst, null, 0, null, -1, {}},
        {"a branch", tekst, null, null, 4, -1, {}},
        {"place -2", tekst, null, -2, null, 331000, {1103023, "sted"}},
        {"negative branch", tekst, null, null, -1, 331000, {1103023, "prodgren"}},
        {"negative CVR", tekst, -1, null, null, 331000, {1103023, "cvrNummer"}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Hvad);
        const TNew<TBilagskonteringRegelStateCO> regel = MakeNew<TBilagskonteringRegelStateCO>();
        regel->Settekst(t.Tekst);
        regel->SetcvrNummer(t.Cvr);
        regel->Setsted(t.Sted);
        regel->Setprodgren(t.Prodgren);
        // For the rows with -1 an empty account is handed over, not a null pointer, and it must
        // count as no account.
        regel->SetbKontonummer(Konto(t.Konto).get());
        EXPECT_EQ(Valider(regel.get()), t.Forventet);
    }
}

} // namespace RegelStateCOTest
