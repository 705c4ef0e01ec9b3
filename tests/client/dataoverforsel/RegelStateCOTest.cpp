// The client objects of the automatic-posting rules: what each refuses and in which order, the limits shown
// as percentages, the accounts made from and sent as their pairs, and the defaults of new rules.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareMomsStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaretekstMomsStateCO.h"
#include "modules/main/Q27CorbaObject.h"

namespace RegelStateCOTest {

using namespace statecotests;
using dataoverforsel::KSKode;
using dataoverforsel::NiveauKode;

// The error a failed validation left: its code and the property it names; 0 when it passed.
struct TUdfald
{
    int Kode = 0;
    QString Egenskab;
    bool operator==(const TUdfald &) const = default;
};

std::ostream &operator<<(std::ostream &Out, const TUdfald &Udfald)
{
    return Out << Udfald.Kode << " on \"" << Udfald.Egenskab.toStdString() << "\"";
}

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
    leverandoer->SetbPctMlAnvendIkke(35);
    leverandoer->SetbPctMlAnvendAltid(TQ27CorbaObject::NullFloat);
    EXPECT_DOUBLE_EQ(leverandoer->mlAnvendIkke(), 0.35);
    EXPECT_DOUBLE_EQ(leverandoer->bPctMlAnvendIkke(), 35);
    EXPECT_EQ(leverandoer->mlAnvendAltid(), 0.0);
    leverandoer->SetmlAnvendAltid(TQ27CorbaObject::NullFloat);
    EXPECT_EQ(leverandoer->bPctMlAnvendAltid(), 0.0);
    leverandoer->SetmlAnvendAltid(0.9);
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
    const std::vector<TTilfaelde> indlaest = {
        {6310, 0, 631000},
        {1234, 56, 123456},
        {0, 0, -1},
        {0, 7, -1},
        {-1, -1, -1},
    };
    for (const auto &t : indlaest) {
        SCOPED_TRACE(testing::Message() << t.Grund << "/" << t.Spec);
        const auto konto = Loaded<TMellemregningKontoStateCO>(FromJson<dataoverforsel::TMellemregningKontoState>(
            R"({"id":"m1","niveau":{"value":2},"kontoGrund":)" + std::to_string(t.Grund) + R"(,"kontoSpec":)"
            + std::to_string(t.Spec) + R"(,"kontoGrundAfr":5810,"kontoSpecAfr":1})"));
        EXPECT_EQ(konto->bKontonummer()->AsInteger(), t.Konto);
        EXPECT_EQ(konto->bKontonummerAfr()->AsInteger(), 581001);
    }

    const TNew<TMellemregningKontoStateCO> ny = MakeNew<TMellemregningKontoStateCO>();
    EXPECT_TRUE(ny->bKontonummer()->IsEmpty());
    EXPECT_TRUE(ny->bKontonummerAfr()->IsEmpty());
    ny->SetkontoGrundAfr(9999);
    ny->SetkontoSpecAfr(99);
    TQ27KontoNr konto;
    konto.SetAsInteger(631000);
    ny->SetbKontonummer(&konto);
    const std::string sendt = Saved<dataoverforsel::TMellemregningKontoState>(ny.get());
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
    ny->SetkontoMomsLand(-3);
    EXPECT_EQ(ny->kontoMomsLand(), 0);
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
    kode->SetkontoMoms(0);
    EXPECT_EQ(Valider(kode.get()), TUdfald{});
}

} // namespace RegelStateCOTest
