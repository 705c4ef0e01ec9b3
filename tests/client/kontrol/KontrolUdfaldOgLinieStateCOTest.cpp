// The control outcome and the definition line client objects: their values to and from the server
// unchanged (the empty markers included, the members the outcome does not keep sent empty), the standard
// control, the defaults of a new line, the 21 rules of a line in their order, and the sort key.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kontrol/businessclasses/KontrolDefinitionLinieStateCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/kontrol/businessclasses/KontrolRegistration.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"

namespace KontrolUdfaldOgLinieStateCOTest {

using namespace statecotests;
using kontrol::Feltnavnkode;
using TLinie = TKontrolDefinitionLinieStateCO;

constexpr int kNull = TQ27CorbaObject::NullInt;

const std::string kUdfald
    = R"({"id":"u1","kontrolnr":12,"kontonrGrund":1010,"kontonrSpec":5,"kontonrProd":12,"kontonrSted":3,)"
      R"("kontonrVKode":1,"kontonrPKode":2,"kontrolstatus":"a","bemerkning":true,"kontroludfaldtekst1":"Tekst Ω",)"
      R"("kontroludfaldtekst2":"Tekst 2","udfaldstekst1":"Grænse 1","granse1":-1E125,"udfaldstekst2":"Grænse 2",)"
      R"("granse2":-2.5,"udfaldstekst3":"Beløb","granse3":100.75,"bemerkningtekst1":"Bem 1",)"
      R"("bemerkningtekst2":"Bem 2","moms":true,"skat":false,"drift":true,"likv":false,"udfaldsnr":7,)"
      R"("utyp":"","ajourini":"AB","ajourdato":20240102,"kodebem":"\u0000","hasBemerkningtekst1":false,)"
      R"("hasBemerkningtekst2":false})";

const std::string kLinie
    = R"({"id":"l1","hvisSaa":{"value":0},"formelLed":"b","lbnr":3,"fra":1000,"fraSpec":-2147483647,)"
      R"("fraProd":0,"fraSted":0,"personkode":3,"virksomhedkode":-2147483647,"til":2999,"tilSpec":99,)"
      R"("tilProd":-2147483647,"tilSted":5,"feltnavn":{"value":3},"felttype":{"value":28},"vendfortegn":{"value":1},)"
      R"("filtertal":{"value":2},"konstant":-1E125,"gennemlob":true,"ajourDato":20250105,"ajourIni":"KN"})";

class KontrolUdfaldOgLinieTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterKontrolClasses(); }
};

TEST_F(KontrolUdfaldOgLinieTest, OutcomesAndLinesTravelBackUnchanged)
{
    // The outcome keeps neither type code, remark code nor remark flags: they go back empty.
    std::string mitTyp = kUdfald;
    mitTyp.replace(mitTyp.find(R"("utyp":"")"), 9, R"("utyp":"X")");
    EXPECT_EQ((RoundTrip<TKontrolUdfaldStateCO, kontrol::TKontrolUdfaldState>(mitTyp)), kUdfald);
    EXPECT_EQ((RoundTrip<TLinie, kontrol::TKontrolDefinitionLinieState>(kLinie)), kLinie);
    ExpectEmptyIdChangesOnlyTheId<TKontrolUdfaldStateCO, kontrol::TKontrolUdfaldState>(kUdfald);
    ExpectEmptyIdChangesOnlyTheId<TLinie, kontrol::TKontrolDefinitionLinieState>(kLinie);
}

TEST_F(KontrolUdfaldOgLinieTest, TheLoadedOutcomeHoldsTheServerValues)
{
    const auto udfald = Loaded<TKontrolUdfaldStateCO>(FromJson<kontrol::TKontrolUdfaldState>(kUdfald));
    // No upper-casing, no null conversion.
    EXPECT_EQ(udfald->kontrolstatus(), QLatin1Char('a'));
    EXPECT_EQ(udfald->granse1(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(udfald->Ajourini(), QStringLiteral("AB"));
    EXPECT_EQ(udfald->kontroludfaldtekst1(), QStringLiteral("Tekst Ω"));
    EXPECT_EQ(udfald->ajourdato(), 20240102);
}

TEST_F(KontrolUdfaldOgLinieTest, AStandardControlHasAllThreeLimitsAt999)
{
    const struct
    {
        double Granse1, Granse2, Granse3;
        bool Standard;
    } cases[] = {{999, 999, 999, true}, {999, 999, 998, false}, {0, 0, 0, false}, {998, 999, 999, false}};
    for (const auto &c : cases) {
        const TNew<TKontrolUdfaldStateCO> udfald = MakeNew<TKontrolUdfaldStateCO>();
        udfald->Setgranse1(c.Granse1);
        udfald->Setgranse2(c.Granse2);
        udfald->Setgranse3(c.Granse3);
        EXPECT_EQ(udfald->standardKontrol(), c.Standard) << c.Granse1 << " " << c.Granse2 << " " << c.Granse3;
    }
}

TEST_F(KontrolUdfaldOgLinieTest, ANewLineIsAConstantOfTheThenFormula)
{
    const TNew<TLinie> linie = MakeNew<TLinie>();
    EXPECT_EQ(linie->feltnavn(), Feltnavnkode::KONSTANT);
    EXPECT_EQ(linie->felttype(), kontrol::Felttypekode::KONSTANT2);
    EXPECT_EQ(linie->filtertal(), kontrol::FilterTalKode::ALLE_TAL);
    EXPECT_EQ(linie->hvisSaa(), kontrol::HvisSaaKode::SAA);
    EXPECT_EQ(linie->vendfortegn(), kontrol::VendfortegnKode::BLANK);
    EXPECT_EQ(linie->formelLed(), QLatin1Char(' '));
    EXPECT_EQ(linie->konstant(), TQ27CorbaObject::NullFloat);
    EXPECT_EQ(linie->fra(), 0);
    EXPECT_EQ(linie->til(), 0);
    EXPECT_EQ(linie->lbnr(), 0);
    EXPECT_FALSE(linie->gennemlob());
    EXPECT_EQ(linie->ajourDato()->AsInteger(), 0);
}

// A line that passes every rule: accounts 1000 to 1000 under formula element a, running number 1.
void Gyldig(TLinie *L)
{
    L->SetformelLed(QLatin1Char('a'));
    L->Setlbnr(1);
    L->Setfra(1000);
    L->Settil(1000);
}

TEST_F(KontrolUdfaldOgLinieTest, TheFirstRuleThatRefusesALineNamesItsPropertyAndCode)
{
    using TSet = void (*)(TLinie *);
    const struct
    {
        const char *Name;
        TSet Set;
        int Code; // 0: the line passes
        const char *Property;
    } cases[] = {
        // A new line, step by step.
        {"new line", [](TLinie *) {}, 1203009, "formelLed"},
        {"new line with a letter", [](TLinie *L) { L->SetformelLed(QLatin1Char('a')); }, 1203010, "lbnr"},
        {"letter and number",
            [](TLinie *L) {
                L->SetformelLed(QLatin1Char('a'));
                L->Setlbnr(1);
            },
            1203003, "fra"},
        {"letter, number and accounts", &Gyldig, 0, ""},
        // 1-3: account and sub-account ranges.
        {"fra -1",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(-1);
            },
            1203021, "fra"},
        {"fra 10000",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(10000);
                L->Settil(10000);
            },
            1203021, "fra"},
        {"fra 9999",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(9999);
                L->Settil(9999);
            },
            0, ""},
        {"fraSpec 100",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraSpec(100);
            },
            1203023, "fraSpec"},
        {"til 10000",
            [](TLinie *L) {
                Gyldig(L);
                L->Settil(10000);
            },
            1203004, "til"},
        // 4-6: the range's ends.
        {"til without fra",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(0);
                L->Settil(5000);
            },
            1203013, "fra"},
        {"fra without til",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(5000);
                L->Settil(0);
            },
            1203013, "til"},
        {"fra null without til",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(kNull);
                L->Settil(5000);
            },
            1203013, "fra"},
        {"til before fra",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(5000);
                L->Settil(4000);
            },
            1203008, "til"},
        // 7-8: sub-accounts.
        {"tilSpec 100",
            [](TLinie *L) {
                Gyldig(L);
                L->SettilSpec(100);
            },
            1203022, "tilSpec"},
        {"tilSpec before fraSpec",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(5000);
                L->Settil(5000);
                L->SetfraSpec(20);
                L->SettilSpec(10);
            },
            1203007, "tilSpec"},
        {"tilSpec null",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(5000);
                L->Settil(5000);
                L->SetfraSpec(20);
                L->SettilSpec(kNull);
            },
            0, ""},
        // 9-10: business and person codes.
        {"virksomhedkode 3",
            [](TLinie *L) {
                Gyldig(L);
                L->Setvirksomhedkode(3);
            },
            1203011, "virksomhedkode"},
        {"virksomhedkode 2",
            [](TLinie *L) {
                Gyldig(L);
                L->Setvirksomhedkode(2);
            },
            0, ""},
        {"personkode 4",
            [](TLinie *L) {
                Gyldig(L);
                L->Setpersonkode(4);
            },
            1203012, "personkode"},
        // 11-13: places; a null takes part as the number it is.
        {"tilSted before fraSted",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraSted(6);
                L->SettilSted(5);
            },
            1203014, "tilSted"},
        {"fraSted with tilSted null",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraSted(6);
                L->SettilSted(kNull);
            },
            1203014, "tilSted"},
        {"fraSted 100",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraSted(100);
                L->SettilSted(100);
            },
            1203020, "fraSted"},
        {"tilSted 150 after fraSted 10",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraSted(10);
                L->SettilSted(150);
            },
            0, ""},
        {"tilSted 150 without fraSted",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraSted(kNull);
                L->SettilSted(150);
            },
            1203005, "tilSted"},
        // 14-16: production branches.
        {"fraProd 10 tilProd 12000",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraProd(10);
                L->SettilProd(12000);
            },
            0, ""},
        {"fraProd 12000 tilProd 13000",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraProd(12000);
                L->SettilProd(13000);
            },
            1203019, "fraProd"},
        {"fraProd 12000 tilProd 0",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraProd(12000);
                L->SettilProd(0);
            },
            1203015, "tilProd"},
        {"tilProd 12000 without fraProd",
            [](TLinie *L) {
                Gyldig(L);
                L->SetfraProd(kNull);
                L->SettilProd(12000);
            },
            1203006, "tilProd"},
        // 17-18: the constant.
        {"konstant with BEL",
            [](TLinie *L) {
                Gyldig(L);
                L->Setkonstant(5);
                L->Setfeltnavn(Feltnavnkode::BEL);
            },
            1203024, "konstant"},
        {"konstant with R2",
            [](TLinie *L) {
                Gyldig(L);
                L->Setkonstant(5);
                L->Setfeltnavn(Feltnavnkode::R2);
            },
            0, ""},
        {"konstant 1000000",
            [](TLinie *L) {
                Gyldig(L);
                L->Setkonstant(1000000);
            },
            1203018, "konstant"},
        {"konstant -999999.999",
            [](TLinie *L) {
                Gyldig(L);
                L->Setkonstant(-999999.999);
            },
            0, ""},
        // 19: the formula element letter.
        {"letter I",
            [](TLinie *L) {
                Gyldig(L);
                L->SetformelLed(QLatin1Char('I'));
            },
            0, ""},
        {"letter J",
            [](TLinie *L) {
                Gyldig(L);
                L->SetformelLed(QLatin1Char('J'));
            },
            1203009, "formelLed"},
        {"letter z",
            [](TLinie *L) {
                Gyldig(L);
                L->SetformelLed(QLatin1Char('z'));
            },
            0, ""},
        // 20: the running number.
        {"lbnr 0",
            [](TLinie *L) {
                Gyldig(L);
                L->Setlbnr(0);
            },
            1203010, "lbnr"},
        {"lbnr 1000",
            [](TLinie *L) {
                Gyldig(L);
                L->Setlbnr(1000);
            },
            1203010, "lbnr"},
        {"lbnr 999",
            [](TLinie *L) {
                Gyldig(L);
                L->Setlbnr(999);
            },
            0, ""},
        {"lbnr null",
            [](TLinie *L) {
                Gyldig(L);
                L->Setlbnr(kNull);
            },
            0, ""},
        // 21: a constant alone is a value; a zero constant is none.
        {"constant only",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(0);
                L->Settil(0);
                L->Setkonstant(12.5);
            },
            0, ""},
        {"zero constant only",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(0);
                L->Settil(0);
                L->Setkonstant(0);
            },
            1203003, "fra"},
        {"a field name instead of accounts",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(0);
                L->Settil(0);
                L->Setfeltnavn(Feltnavnkode::ANT);
            },
            0, ""},
        // The order of the rules: the earlier one names the line's fault.
        {"fra before formula letter",
            [](TLinie *L) {
                Gyldig(L);
                L->Setfra(-1);
                L->SetformelLed(QLatin1Char('J'));
            },
            1203021, "fra"},
    };
    for (const auto &c : cases) {
        const TNew<TLinie> linie = MakeNew<TLinie>();
        c.Set(linie.get());
        EXPECT_EQ(linie->Validate(), c.Code == 0) << c.Name;
        if (c.Code == 0) {
            EXPECT_EQ(linie->Error(), nullptr) << c.Name;
            continue;
        }
        ASSERT_NE(linie->Error(), nullptr) << c.Name;
        EXPECT_EQ(linie->Error()->Code(), c.Code) << c.Name;
        EXPECT_EQ(linie->Error()->PropertyName(), QLatin1String(c.Property)) << c.Name;
    }
}

TEST_F(KontrolUdfaldOgLinieTest, TheSortKeyPutsLowerCaseElementsBeforeUpperCase)
{
    const char16_t bogstaver[] = {u'B', u'b', u'A', u'z', u'I', u'a'};
    std::vector<TNew<TLinie>> linier;
    for (const char16_t b : bogstaver) {
        linier.push_back(MakeNew<TLinie>());
        linier.back()->SetformelLed(QChar(b));
    }
    EXPECT_EQ(linier[0]->bFormelLedSort(), QLatin1Char('b'));
    EXPECT_EQ(linier[1]->bFormelLedSort(), QLatin1Char('B'));
    std::sort(linier.begin(), linier.end(),
        [](const TNew<TLinie> &A, const TNew<TLinie> &B) { return A->bFormelLedSort() < B->bFormelLedSort(); });
    QString orden;
    for (const TNew<TLinie> &l : linier)
        orden += l->formelLed();
    EXPECT_EQ(orden, QStringLiteral("abzABI"));
}

TEST_F(KontrolUdfaldOgLinieTest, AssignCopiesFromALineOnly)
{
    const TNew<TLinie> kilde = MakeNew<TLinie>();
    Gyldig(kilde.get());
    kilde->Setkonstant(2.5);
    const TNew<TLinie> linie = MakeNew<TLinie>();
    linie->Assign(kilde.get());
    EXPECT_EQ(linie->fra(), 1000);
    EXPECT_EQ(linie->konstant(), 2.5);
    EXPECT_NE(linie->ObjectID(), kilde->ObjectID());
    const TNew<TKontrolOplysningStateCO> andet = MakeNew<TKontrolOplysningStateCO>();
    linie->Assign(andet.get());
    EXPECT_EQ(linie->fra(), 1000);
}

} // namespace KontrolUdfaldOgLinieStateCOTest
