// The data-transfer client objects: account pairs loaded and sent (the empty account -1, -1 included),
// defaults of new objects, derived texts and sort keys, the part-text dialog's own list, the purchase/sale
// and VAT texts, and each class found by its server class name.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_co.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataOverforselMeddelelseStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentKonteringStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanRegelStateCO.h"
#include "modules/dataoverforsel/businessclasses/LaanTilKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/LeveringsfrekevensStateCO.h"
#include "modules/dataoverforsel/businessclasses/MachinelearningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/MangledeVaretekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareMomsStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstDialogStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaFacade.h"

namespace DataoverforselStateCOTest {

using namespace statecotests;
using dataoverforsel::KSKode;

// Loads the data-transfer client objects from small JSON values, reads their properties and
// compares what they send back as JSON text. The account tests run one set of cases over a table
// of TKontoKlasse entries, whose function objects hide the concrete class behind TQ27CorbaObject;
// the other tests name their classes directly. A value goes through FromJson and Load or Loaded
// into the object, and Saved turns the object back into text. That text is searched for exact
// fragments, so member order, spacing and letter case count. The classes are registered in SetUp
// before each test body runs.
std::string Par(const char *Grund, const char *Underkonto, int G, int S)
{
    return std::string("\"") + Grund + "\":" + std::to_string(G) + ",\"" + Underkonto + "\":" + std::to_string(S);
}

// Makes an account from its whole number, for instance 123405 for the pair 1234 and 5. NullValue
// goes in the same way and gives the empty account. The caller owns the result.
std::unique_ptr<TQ27KontoNr> Konto(int Value)
{
    auto konto = std::make_unique<TQ27KontoNr>();
    konto->SetAsInteger(Value);
    return konto;
}

// One account of a class: how its pair is read from and written into a value.
struct TKontoKlasse
{
    const char *Navn;
    // Builds a value whose pair holds the two numbers; a shared pointer, as Load takes it.
    std::function<std::shared_ptr<TValueState>(int Grund, int Underkonto)> Vaerdi;
    // Gives a raw pointer to a new object. The tests put it straight into a TNew, which releases
    // it when the scope is left, also after a failed assertion.
    std::function<TQ27CorbaObject *()> Ny;
    // The account is borrowed from the object and must not be deleted by the test.
    std::function<TQ27KontoNr *(TQ27CorbaObject *)> Konto;
    std::function<void(TQ27CorbaObject *, TQ27KontoNr *)> SaetKonto;
    // Sends the object and returns the value as JSON text. Sending can change the object's own
    // properties, so checks on the state before a send must come first.
    std::function<std::string(TQ27CorbaObject *)> Sendt;
    // The pair's member names as they stand in the JSON. Par builds both the loaded text and the
    // text searched for from them, so a wrong letter case makes the search miss.
    const char *Grund;
    const char *Underkonto;
};

// CO and V are named by the caller, while the getter and setter types follow from CO. Rest is
// pasted in front of the pair, so it must be empty or end with a comma; otherwise the JSON does
// not parse.
template<class CO, class V>
TKontoKlasse Klasse(const char *Navn, const std::string &Rest, const char *Grund, const char *Underkonto,
    TQ27KontoNr *(CO::*Getter)() const, void (CO::*Setter)(TQ27KontoNr *))
{
    // The braces fill TKontoKlasse by position, so the order here must follow the order of its
    // fields. Rest is captured as a copy because the caller's string is gone when the function is
    // called later; the two names are captured as plain pointers and must be string literals.
    return {Navn,
        [Rest, Grund, Underkonto](int G, int S) -> std::shared_ptr<TValueState> {
            return FromJson<V>("{\"id\":\"k1\"," + Rest + Par(Grund, Underkonto, G, S) + "}");
        },
        [] { return static_cast<TQ27CorbaObject *>(CO::StaticClass()->CreateNew()); },
        [Getter](TQ27CorbaObject *O) { return (static_cast<CO *>(O)->*Getter)(); },
        [Setter](TQ27CorbaObject *O, TQ27KontoNr *K) { (static_cast<CO *>(O)->*Setter)(K); },
        [](TQ27CorbaObject *O) { return Saved<V>(O); }, Grund, Underkonto};
}

// Builds the table afresh for each caller. It has six entries over four classes, since the segment
// posting and the loan line hold two accounts each and appear once per account. An entry's value
// names just the pair under test, not the object's other account.
std::vector<TKontoKlasse> KontoKlasser()
{
    // These members are the same for all cases of the posting rule. The text ends with a comma
    // because the account pair follows directly after it.
    const std::string enumsRegel = R"("ejerNiveauKode":{"value":0},"koebSalgKode":{"value":0},)"
                                   R"("kontoNiveauKode":{"value":0},"kontoMomsNiveauKode":{"value":0},)"
                                   R"("kontoKvantum1NiveauKode":{"value":0},"kontoKvantum2NiveauKode":{"value":0},)"
                                   R"("kontoSumNiveauKode":{"value":0},)";
    const std::string enumsLinie
        = R"("loType":{"value":1},"kontoNiveauKode":{"value":0},"aktivNiveauKode":{"value":0},)"
          R"("modKontoNiveauKode":{"value":0},"virkPrivMark":"V","kontoVkode":" ","kontoPkode":" ",)"
          R"("modKontoVkode":" ","modKontoPkode":" ",)";
    return {
        Klasse<TKonteringsreglStateCO, dataoverforsel::TKonteringsreglState>("posting rule", enumsRegel, "kontoGrund",
            "kontoSpec", &TKonteringsreglStateCO::kontonummer, &TKonteringsreglStateCO::Setkontonummer),
        Klasse<TDataOverforselMeddelelseStateCO, dataoverforsel::TDataOverforselMeddelelseState>("message",
            R"("regnskabsType":"D","indberetterKode":"A","ajourkode":"N",)", "kontoGrund", "kontoSpec",
            &TDataOverforselMeddelelseStateCO::bKontonummer, &TDataOverforselMeddelelseStateCO::SetbKontonummer),
        Klasse<TKundesegmentKonteringStateCO, dataoverforsel::TKundesegmentKonteringState>("segment general", "",
            "generelKontogrund", "generelKontospec", &TKundesegmentKonteringStateCO::generelKonto,
            &TKundesegmentKonteringStateCO::SetgenerelKonto),
        Klasse<TKundesegmentKonteringStateCO, dataoverforsel::TKundesegmentKonteringState>("segment account", "",
            "segmentKontogrund", "segmentKontospec", &TKundesegmentKonteringStateCO::segmentKonto,
            &TKundesegmentKonteringStateCO::SetsegmentKonto),
        Klasse<TLaanTilKontoStateCO, dataoverforsel::TLaanTilKontoState>("loan line", enumsLinie, "kontoGrund",
            "kontoSpec", &TLaanTilKontoStateCO::kontonummer, &TLaanTilKontoStateCO::Setkontonummer),
        Klasse<TLaanTilKontoStateCO, dataoverforsel::TLaanTilKontoState>("loan counter-account", enumsLinie,
            "modKontoGrund", "modKontoSpec", &TLaanTilKontoStateCO::modKontonummer,
            &TLaanTilKontoStateCO::SetmodKontonummer),
    };
}

// Registration runs before each test, so within one process it is repeated many times and has to
// tolerate that.
class DataoverforselStateCOTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDataoverforselClasses(); }
};

// A loan line without a counter-account comes back as -1, -1: it must load as the empty account, not fail
// as "Ugyldigt kontonummer" and stop every later list of the lines.
TEST_F(DataoverforselStateCOTest, AnAccountLoadsFromItsPairAndTheEmptyPairIsTheEmptyAccount)
{
    // The account is the first number times 100 plus the second: 1234 and 5 give 123405. The same
    // sum on -1 and -1 would give -101, so the empty pair needs its own case. The pair 0, 0 is the
    // number 0 and not the empty account.
    const struct
    {
        int Grund;
        int Underkonto;
        int Konto;
    } cases[] = {{1234, 5, 123405}, {1234, 56, 123456}, {-1, -1, TQ27KontoNr::NullValue}, {0, 0, 0}};
    for (const TKontoKlasse &k : KontoKlasser()) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(k.Navn) + " " + std::to_string(c.Grund) + "/" + std::to_string(c.Underkonto));
            // A fresh object for each case, so that an account left from the case before cannot
            // make a failed load look right.
            const TNew<TQ27CorbaObject> obj(k.Ny());
            Load(obj.get(), k.Vaerdi(c.Grund, c.Underkonto));
            EXPECT_EQ(k.Konto(obj.get())->AsInteger(), c.Konto);
            // Sent back, the pair is the one loaded.
            EXPECT_NE(k.Sendt(obj.get()).find(Par(k.Grund, k.Underkonto, c.Grund, c.Underkonto)), std::string::npos);
        }
        SCOPED_TRACE(k.Navn);
        const TNew<TQ27CorbaObject> obj(k.Ny());
        // Gives the object a known account before the load that must fail, so that the last check
        // can tell a kept account from one that was cleared or half changed.
        Load(obj.get(), k.Vaerdi(1234, 5));
        try {
            // 10000 and 0 would make 1000000, a seven-digit number. The load must throw
            // EKOVInvalidValue; a different exception is not caught here and fails the test as
            // well.
            Load(obj.get(), k.Vaerdi(10000, 0));
            ADD_FAILURE() << "a pair beyond the account numbers loads";
        } catch (const EKOVInvalidValue &e) {
            EXPECT_EQ(e.Code, TQ27KontoNr::ErrorCode);
        }
        // The refused pair has not touched the account: it is still 1234 times 100 plus 5.
        EXPECT_EQ(k.Konto(obj.get())->AsInteger(), 123405);
    }
}

// The account wins over the pair's properties: the empty account goes as -1, -1, one never set as 0, 0.
TEST_F(DataoverforselStateCOTest, AnAccountIsSentAsItsPair)
{
    // The split is the reverse of the load: 123405 gives 1234 and 5. A number below 100 has 0 as
    // its first part, so 99 goes as 0 and 99.
    const struct
    {
        int Konto;
        int Grund;
        int Underkonto;
    } cases[] = {{123405, 1234, 5}, {TQ27KontoNr::NullValue, -1, -1}, {99, 0, 99}};
    for (const TKontoKlasse &k : KontoKlasser()) {
        const TNew<TQ27CorbaObject> ny(k.Ny());
        EXPECT_NE(k.Sendt(ny.get()).find(Par(k.Grund, k.Underkonto, 0, 0)), std::string::npos) << k.Navn;
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(k.Navn) + " " + std::to_string(c.Konto));
            const TNew<TQ27CorbaObject> obj(k.Ny());
            // Loads another pair first. If the send took the pair's properties instead of the
            // account, 4321 and 10 would come out and the search would miss.
            Load(obj.get(), k.Vaerdi(4321, 10));
            // The unique_ptr stays the owner and keeps the account alive past the send. The setter
            // must therefore not take the account over, or it would be released twice.
            const auto konto = Konto(c.Konto);
            k.SaetKonto(obj.get(), konto.get());
            EXPECT_NE(k.Sendt(obj.get()).find(Par(k.Grund, k.Underkonto, c.Grund, c.Underkonto)), std::string::npos);
        }
    }
}

TEST_F(DataoverforselStateCOTest, ANewPostingRuleHoldsTheNullInItsNineNumbers)
{
    const TNew<TKonteringsreglStateCO> regel = MakeNew<TKonteringsreglStateCO>();
    const std::string sendt = Saved<dataoverforsel::TKonteringsreglState>(regel.get());
    // The seven numbers outside the account pair go out as -2147483647, one above the smallest
    // 32-bit integer, and not as 0. Zero would be a real number to the receiver.
    for (const char *felt :
        {"overforselsplanNr", "kontoMoms", "kontoKvantum1", "kontoKvantum2", "kontoSum", "systemnr", "kredsnr"})
        EXPECT_NE(sendt.find(std::string("\"") + felt + "\":-2147483647"), std::string::npos) << felt;
    // The account pair does not follow the other numbers: with no account set it goes as 0 and 0.
    EXPECT_NE(sendt.find(R"("kontoGrund":0,"kontoSpec":0)"), std::string::npos);
    // After the send the pair's properties hold what went.
    EXPECT_EQ(regel->kontoGrund(), 0);
    EXPECT_EQ(regel->kontoSpec(), 0);
}

TEST_F(DataoverforselStateCOTest, PurchaseSaleAndVatTexts)
{
    using U = TDataoverforselUtils;
    // Numbers without a side of their own fall back to BLANK, which is itself number 2; -1 takes
    // the same road.
    EXPECT_EQ(U::KoebSalgKodeFraInt(-1), KSKode::BLANK);
    EXPECT_EQ(U::KoebSalgKodeFraInt(2), KSKode::BLANK);
    EXPECT_EQ(U::KoebSalgKodeFraInt(1), KSKode::SALG);
    const struct
    {
        // The number, the sort key and the text differ for one and the same side. BLANK is number
        // 2 but sorts as 0, before purchase and sale, and its text is a single space. The value 7
        // is no named side: its number and digit text pass through unchanged, while it sorts as
        // -1, has an empty text and takes the blank letter.
        KSKode Kode;
        int Tal;
        const char *Str;
        int Sortering;
        const char *Tekst;
        const char *Bogstav;
    } koder[] = {
        {KSKode::KOEB, 0, "0", 1, "1", "K"},
        {KSKode::SALG, 1, "1", 2, "2", "S"},
        {KSKode::BLANK, 2, "2", 0, " ", " "},
        {static_cast<KSKode>(7), 7, "7", -1, "", " "},
    };
    for (const auto &k : koder) {
        SCOPED_TRACE(k.Tal);
        EXPECT_EQ(U::KoebSalgKodeTilInt(k.Kode), k.Tal);
        EXPECT_EQ(U::KoebSalgKodeTilStr(k.Kode), QString::fromLatin1(k.Str));
        EXPECT_EQ(U::KoebSalgSortering(k.Kode), k.Sortering);
        EXPECT_EQ(U::KoebSalgTekst(k.Kode), QString::fromLatin1(k.Tekst));
        EXPECT_EQ(U::KoebSalgBogstav(k.Kode), QString::fromLatin1(k.Bogstav));
    }
    const struct
    {
        int Kode;
        // Wide literals, because the texts hold Danish letters. A narrow literal read with
        // fromLatin1 would split each such letter into two characters when the source is UTF-8.
        const char16_t *Lang;
        // The short text has gaps of its own: code 0 has a long text but gives n/a here. Codes
        // such as 4 and -1, which have no text, give n/a in both.
        const char16_t *Kort;
    } moms[] = {
        {0, u"Normal moms", u"n/a"},
        {1, u"Privat køb - momsbeløb tilbageføres fra moms af køb", u"Privat køb"},
        {3, u"Erhvervsmæssigt salg - momsbeløb tillægges moms af salg", u"Erhvervsmæssigt salg"},
        {9, u"Ingen håndtering af moms", u"Ingen håndtering"},
        {4, u"n/a", u"n/a"},
        {-1, u"n/a", u"n/a"},
    };
    for (const auto &m : moms) {
        EXPECT_EQ(U::MomsKodeTekst(m.Kode), QString::fromUtf16(m.Lang)) << m.Kode;
        EXPECT_EQ(U::MomsKodeKortTekst(m.Kode), QString::fromUtf16(m.Kort)) << m.Kode;
    }
}

TEST_F(DataoverforselStateCOTest, GoodsTextsSortByTheirSideAndTheirCapitalisedText)
{
    // Builds a loaded part text from the number of its side and its goods text. Both are pasted
    // into the JSON as they stand, so a quote or backslash in the text would break it.
    const auto deltekst = [](const char *Kode, const char *Tekst) {
        return Loaded<TVaredeltekstStateCO>(
            FromJson<dataoverforsel::TVaredeltekstState>(std::string(R"({"id":"d","koebSalgKode":{"value":)") + Kode
                + R"(},"varetekst":")" + Tekst + R"(","varedeltekst":"øko byg"})"));
    };
    const auto salg = deltekst("1", "x");
    const auto blank = deltekst("2", "x");
    // The two escapes are the UTF-8 bytes of the letter æ. The g after them is no hexadecimal
    // digit, so the second escape ends where it should.
    const auto koeb = deltekst("0", "\xc3\xa6gte foder");
    // The order is blank, purchase, sale, with keys 0, 1 and 2. Sorting by the side's own number
    // would put blank last.
    EXPECT_LT(blank->koebSalgSortering(), koeb->koebSalgSortering());
    EXPECT_LT(koeb->koebSalgSortering(), salg->koebSalgSortering());
    EXPECT_EQ(blank->koebSalgTekst(), QStringLiteral(" "));
    EXPECT_EQ(koeb->koebSalgTekst(), QStringLiteral("1"));
    // Capitalising changes a to z and leaves the Danish letters as they are, so æ and ø stay
    // small. A general conversion to upper case would give other texts and fail here.
    EXPECT_EQ(koeb->varetekstUpcase(), QStringLiteral("æGTE FODER"));
    EXPECT_EQ(koeb->varedeltekstUpcase(), QStringLiteral("øKO BYG"));

    const auto kobling = Loaded<TVareTilGruppeStateCO>(FromJson<dataoverforsel::TVareTilGruppeState>(
        R"({"id":"v","koebSalgKode":{"value":1},"varetekst":"Kalkammonsalpeter"})"));
    // This class offers its capitalised text under another name than the part text does, but its
    // side text follows the same table: number 1, sale, gives 2.
    EXPECT_EQ(kobling->varetekstUpper(), QStringLiteral("KALKAMMONSALPETER"));
    EXPECT_EQ(kobling->koebSalgTekst(), QStringLiteral("2"));
    // The value has no goods text at all and still loads; the side's text depends on the number
    // alone.
    const auto mangler = Loaded<TMangledeVaretekstStateCO>(
        FromJson<dataoverforsel::TMangledeVaretekstState>(R"({"id":"m","koebSalgKode":{"value":2}})"));
    EXPECT_EQ(mangler->koebSalgTekst(), QStringLiteral(" "));
}

TEST_F(DataoverforselStateCOTest, AMessageNamesItsPostingFile)
{
    // The file code is matched without regard to case, as K10 and k11 show. A code without a name
    // is shown as itself in capitals, so x1 gives X1, and an empty code gives an empty text.
    const struct
    {
        const char *Kartotek;
        const char *Tekst;
    } cases[] = {{"K10", "Ekstern"}, {"k11", "Status"}, {"k15", "Intern"}, {"K16", "Efter"}, {"x1", "X1"}, {"", ""}};
    for (const auto &c : cases) {
        const auto meddelelse
            = Loaded<TDataOverforselMeddelelseStateCO>(FromJson<dataoverforsel::TDataOverforselMeddelelseState>(
                std::string(R"({"id":"m","kartotek":")") + c.Kartotek + R"(","koerselsKlok":103000})"));
        EXPECT_EQ(meddelelse->bKartotekTxt(), QString::fromLatin1(c.Tekst)) << c.Kartotek;
    }
}

// Here the closing brace follows the added members, so Resten must not end with a comma, unlike
// the text given to Klasse.
std::string MlVaerdi(const std::string &Resten)
{
    return R"({"id":"ml1","koebSalgKode":{"value":0},"predValueKto":0.875,)" + Resten + "}";
}

TEST_F(DataoverforselStateCOTest, AMachineLearningRecordLoadsItsAccountsAndNamesHowItWasPosted)
{
    using TV = dataoverforsel::TMachineLearningKontoState;
    const auto nul = Loaded<TMachinelearningKontoStateCO>(FromJson<TV>(MlVaerdi(
        R"("kontoGrund":0,"kontoSpec":0,"segmentKontoGrund":6310,"segmentKontoSpec":0,"konteringsType":"O")")));
    // For this class the pair 0, 0 is the empty account, where the classes in KontoKlasser read it
    // as the number 0. Code shared between the two has to keep that difference.
    EXPECT_EQ(nul->bKontonummer()->AsInteger(), TQ27KontoNr::NullValue);
    EXPECT_EQ(nul->bSegmentKontonummer()->AsInteger(), 631000);
    EXPECT_EQ(nul->bKonteringsTypeTxt(), QStringLiteral("Kundesegment"));
    // The share is held as a fraction and shown as a percentage: 0.875 times 100 is 87.5.
    EXPECT_DOUBLE_EQ(nul->bPredValueKtoPct(), 87.5);

    // The server's 31 December of year 1 is no correction.
    const auto rettet = Loaded<TMachinelearningKontoStateCO>(FromJson<TV>(
        MlVaerdi(R"("kontoGrund":4010,"kontoSpec":5,"konteringsType":"Y","rettetBilagskontering":11231)")));
    EXPECT_EQ(rettet->bKontonummer()->AsInteger(), 401005);
    // The number is year, month and day in one: 1 times 10000, plus 12 times 100, plus 31 is
    // 11231. That date must load as 0, the empty date.
    EXPECT_EQ(rettet->rettetBilagskontering()->AsInteger(), 0);
    EXPECT_EQ(rettet->bKonteringsTypeTxt(), QStringLiteral("Dataoverførsel/HU gruppe"));
    const auto bilag = Loaded<TMachinelearningKontoStateCO>(
        FromJson<TV>(MlVaerdi(R"("konteringsType":"M","rettetBilagskontering":20261201)")));
    EXPECT_EQ(bilag->bKonteringsTypeTxt(), QStringLiteral("Bilagsregler"));

    const struct
    {
        // The code is compared whole and with regard to case: P is known but p is not, and TR is
        // unknown although T is known. An empty code also gives the text for unknown.
        const char *Kode;
        const char *Tekst;
    } typer[] = {{"T", "Blank"}, {"Q", "Historik"}, {"S", "Individuel"}, {"N", "Machinelearning"}, {"P", "Privat"},
        {"U", "Varetekst land"}, {"A", "Rettet ML Kontonr"}, {"p", "Ukendt"}, {"", "Ukendt"}, {"TR", "Ukendt"}};
    for (const auto &t : typer)
        EXPECT_EQ(
            TMachinelearningKontoStateCO::KonteringsTypeTekst(QString::fromLatin1(t.Kode)), QString::fromUtf8(t.Tekst))
            << t.Kode;

    const TNew<TMachinelearningKontoStateCO> ny = MakeNew<TMachinelearningKontoStateCO>();
    // A new object holds the empty account before a load or a setter has run, not the number 0.
    EXPECT_EQ(ny->bKontonummer()->AsInteger(), TQ27KontoNr::NullValue);
    // The number 5 is no side, so the setter stores BLANK, and reading the number back gives 2
    // instead of the 5 that was set.
    ny->SetbKoebsalgKode(5);
    EXPECT_EQ(ny->koebsalgKode(), KSKode::BLANK);
    EXPECT_EQ(ny->bKoebsalgKode(), 2);
    ny->Assign(rettet.get());
    EXPECT_EQ(ny->kontoGrund(), 4010);
    // Assign copies the pair's properties but leaves the account object as it was. After a copy
    // kontoGrund is 4010 while the account is still the empty one, so the two must not be read as
    // one value here.
    EXPECT_EQ(ny->bKontonummer()->AsInteger(), TQ27KontoNr::NullValue);
}

TEST_F(DataoverforselStateCOTest, NewObjectsTakeTheirDefaults)
{
    const TNew<TVirksomhedsTilladelseStateCO> virksomhed = MakeNew<TVirksomhedsTilladelseStateCO>();
    EXPECT_TRUE(virksomhed->posteringerLaases());
    // The two properties are one setting seen from both sides, so that a screen can bind a choice
    // to either.
    EXPECT_FALSE(virksomhed->posteringerLaasesIkke());
    TChangedProperties view;
    virksomhed->AttachView(&view);
    virksomhed->SetposteringerLaasesIkke(true);
    // The view is declared after the object and is destroyed before it, so it is detached while it
    // still exists.
    virksomhed->DetachView(&view);
    EXPECT_FALSE(virksomhed->posteringerLaases());
    // Setting the opposite property must also announce posteringerLaases; a control bound to that
    // name would otherwise keep showing the old choice.
    EXPECT_TRUE(view.Names.contains(QStringLiteral("posteringerLaases")));

    const TNew<TLeveringsfrekevensStateCO> frekvens = MakeNew<TLeveringsfrekevensStateCO>();
    EXPECT_EQ(frekvens->frequencyType(), dataoverforsel::FrequencyTypes::Days);
    EXPECT_FALSE(frekvens->mandag());
    EXPECT_EQ(frekvens->intervalStartdato()->AsInteger(), 0);

    const TNew<TLaanTilKontoStateCO> linie = MakeNew<TLaanTilKontoStateCO>();
    EXPECT_EQ(linie->virkPrivMark(), QChar(u'V'));
    EXPECT_TRUE(linie->aktivKode());
    EXPECT_TRUE(linie->visKode());
    EXPECT_FALSE(linie->sletKode());
    // The default V comes from making a new object. A loose object has a space there, so the mark
    // cannot be a plain constructor default.
    EXPECT_EQ(MakeLoose<TLaanTilKontoStateCO>()->virkPrivMark(), QChar(u' '));

    const TNew<TKundesegmentStateCO> segment = MakeNew<TKundesegmentStateCO>();
    EXPECT_EQ(segment->segmentType(), QStringLiteral("K"));
    EXPECT_TRUE(segment->Validate());
    // K and T pass and X is refused. The type is checked by Validate and not by the setter, which
    // accepts X and leaves the object invalid until the next change.
    segment->SetsegmentType(QStringLiteral("X"));
    EXPECT_FALSE(segment->Validate());
    // Stops the test here if there is no error, since the next line reads through the pointer.
    ASSERT_NE(segment->Error(), nullptr);
    EXPECT_EQ(segment->Error()->Code(), TKundesegmentStateCO::ErrUgyldigType);
    segment->SetsegmentType(QStringLiteral("T"));
    EXPECT_TRUE(segment->Validate());
}

TEST_F(DataoverforselStateCOTest, ALoanRuleHoldsTheNullShareAndWhetherItIsLinked)
{
    using TV = dataoverforsel::TLaanRegelState;
    const TNew<TLaanRegelStateCO> ny = MakeNew<TLaanRegelStateCO>();
    EXPECT_EQ(ny->privPct(), 0.0);
    EXPECT_TRUE(ny->erKoblet());
    // The setter turns the null share into 0, so the null can be seen after a load but not after a
    // set.
    ny->SetprivPct(TQ27CorbaObject::NullFloat);
    EXPECT_EQ(ny->privPct(), 0.0);

    const auto uden = Loaded<TLaanRegelStateCO>(FromJson<TV>(R"({"id":"l1","laanRegelNivauKode":{"value":2}})"));
    // The value has no share, and the object shows this as NullFloat. This must be read before the
    // send below, which replaces it with 0 in the object itself.
    EXPECT_EQ(uden->privPct(), TQ27CorbaObject::NullFloat);
    // The value names no laanRegelId, so the rule counts as not linked. A new rule counts as
    // linked even though none was given.
    EXPECT_FALSE(uden->erKoblet());
    EXPECT_NE(Saved<TV>(uden.get()).find(R"("privPct":0)"), std::string::npos);
    EXPECT_EQ(uden->privPct(), 0.0);

    const auto koblet = Loaded<TLaanRegelStateCO>(
        FromJson<TV>(R"({"id":"l2","laanRegelId":"g7","privPct":25,"laanRegelNivauKode":{"value":2}})"));
    EXPECT_TRUE(koblet->erKoblet());
    EXPECT_EQ(koblet->privPct(), 25.0);
    uden->Assign(koblet.get());
    EXPECT_EQ(uden->laanRegelId(), QStringLiteral("g7"));
    // Assign brings over the id g7 but not the link. erKoblet is therefore not worked out from the
    // current id, and a copy keeps the answer it had before.
    EXPECT_FALSE(uden->erKoblet());
}

TEST_F(DataoverforselStateCOTest, ThePartTextDialogListsItsPartTextsAsObjectsOfItsOwn)
{
    using TV = dataoverforsel::TVaredeltekstDialogState;
    // The markers are filled by one call with both texts, which replaces them in a single pass.
    const std::string deltekst = R"({"id":"%1","varetekst":"Byg","koebSalgKode":{"value":0},"varedeltekst":"%2"})";
    const auto del = [&](const char *Id, const char *Tekst) {
        return QString::fromStdString(deltekst).arg(QLatin1String(Id), QLatin1String(Tekst)).toStdString();
    };
    // A part text already live is listed as that object, refreshed.
    const auto levende = FromJson<dataoverforsel::TVaredeltekstState>(del("d2", "gammel"));
    // Makes d2 live before the dialog is loaded. The order matters: the dialog can find and reuse
    // the object only if it already exists under that id.
    auto *live = TQ27CorbaFacade::GetObjectFromState<TVaredeltekstStateCO>(QStringLiteral("d2"), levende);
    const auto dialog = TQ27CorbaFacade::GetObjectFromState<TVaredeltekstDialogStateCO>(QStringLiteral("vd"),
        FromJson<TV>(R"({"id":"vd","varetekst":"Byg","varetekstId":"v1","koebSalgKode":{"value":0},)"
                     R"("varedeltekstArray":[)"
            + del("d1", "mal") + "," + del("", "tom") + "," + del("d2", "ny") + "]}"));
    ASSERT_NE(dialog, nullptr);
    TKOVObjectList *liste = dialog->varedeltekstObjectList();
    ASSERT_NE(liste, nullptr);
    // Three part texts are sent but two are listed, because the one with an empty id is left out.
    ASSERT_EQ(liste->Count(), 2);
    EXPECT_EQ(static_cast<TVaredeltekstStateCO *>(liste->Items(0))->varedeltekst(), QStringLiteral("mal"));
    // The same pointer, not an equal object: a screen that already holds d2 sees the new text
    // without fetching it again.
    EXPECT_EQ(liste->Items(1), live);
    EXPECT_EQ(live->varedeltekst(), QStringLiteral("ny"));

    // The send takes the listed objects, not the array loaded.
    live->Setvaredeltekst(QStringLiteral("rettet"));
    const std::string sendt = Saved<TV>(dialog);
    EXPECT_NE(sendt.find("rettet"), std::string::npos);
    // The entry left out at the load does not come back at the send, so sending the dialog drops
    // it.
    EXPECT_EQ(sendt.find("tom"), std::string::npos);

    // A copy keeps its part texts when the original goes.
    const TNew<TVaredeltekstDialogStateCO> kopi = MakeNew<TVaredeltekstDialogStateCO>();
    // The copy is taken before the two originals are released. Both came as raw pointers and not
    // in a TNew, so the test releases them itself; two remaining entries then show that the copy
    // leans on neither the dialog nor the test's own hold on d2.
    kopi->Assign(dialog);
    dialog->Free();
    live->Free();
    ASSERT_EQ(kopi->varedeltekstObjectList()->Count(), 2);
    EXPECT_EQ(static_cast<TVaredeltekstStateCO *>(kopi->varedeltekstObjectList()->Items(1))->varedeltekst(),
        QStringLiteral("rettet"));
    EXPECT_EQ(kopi->varetekstId(), QStringLiteral("v1"));
}

TEST_F(DataoverforselStateCOTest, AnInvoiceHeadDropsTheMembersItDoesNotHold)
{
    using TV = dataoverforsel::TUdskDataoverfoerselFakturaState;
    const auto hoved = Loaded<TUdskDataoverfoerselFakturaStateCO>(FromJson<TV>(
        R"({"id":"f1","kredsnr":4,"systemnr":10001,"fakturanr":"F-77","dato":20261203,"kundenr":100200300400,)"
        R"("isNemfaktura":true,"isEafregning":true,"bilagsnr":55,"url":"https://x"})"));
    // The number 100200300400 is larger than a 32-bit integer can hold, so the property and the
    // road to it must be 64 bits wide.
    EXPECT_EQ(hoved->kundenr(), 100200300400);
    const std::string sendt = Saved<TV>(hoved.get());
    // These four members arrive as true, true, 55 and a text, yet go back as false, false, 0 and
    // an empty text. The object has no place for them, so a load followed by a send does not keep
    // them.
    EXPECT_NE(sendt.find(R"("isNemfaktura":false,"isEafregning":false,"bilagsnr":0,"url":"")"), std::string::npos);
    const auto linie = Loaded<TUdskDataoverfoerselFakturalinieStateCO>(
        FromJson<dataoverforsel::TUdskDataoverfoerselFakturalinieState>(
            R"({"id":"l1","beloeb":-250,"antal":123456,"hjaelpetekst":"h"})"));
    EXPECT_EQ(linie->beloeb(), -250);
    EXPECT_EQ(linie->antal(), 123456);
}

// A server error names its object by the server's class name, which finds the class.
TEST_F(DataoverforselStateCOTest, EachClassIsFoundByItsServerClassName)
{
    // Goes through the same table as the members test, so a class added there is checked here
    // without a change.
    for (std::size_t i = 0; i < dataoverforsel::ClientClassCount; ++i) {
        const TClientClassMembers &klasse = dataoverforsel::ClientClasses[i];
        EXPECT_EQ(TKOVCorbaObject::ClassForServerName(*klasse.ServerName), klasse.Class())
            << klasse.ServerName->toStdString();
    }
    // The loop takes its names from the table, so a misspelling shared by table and registration
    // could pass. These written-out names pin the exact text for three classes.
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(
                  QStringLiteral("dk.kov.q27.dataoverforsel.server.VirksomhedsTilladelseState")),
        TVirksomhedsTilladelseStateCO::StaticClass());
    // The server name has a small l in Machinelearning where the value type has a capital L, so
    // one cannot be derived from the other.
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(
                  QStringLiteral("dk.kov.q27.dataoverforsel.server.MachinelearningKontoState")),
        TMachinelearningKontoStateCO::StaticClass());
    EXPECT_EQ(TKOVCorbaObject::ClassForServerName(QStringLiteral("dk.kov.q27.dataoverforsel.server.VareMomsState")),
        TVareMomsStateCO::StaticClass());
}

} // namespace DataoverforselStateCOTest
