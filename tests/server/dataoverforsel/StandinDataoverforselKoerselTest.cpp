// The transfer run against the stand-in: Foderstoffen's invoice of three days ago has its diesel posted by
// Østergård's own rule and its freight dropped, while its fertiliser waits as a blank rule with the machine
// learning's prediction; the rule saved for it places the line and the invoice's total on the supplier's
// clearing account, once however often the save comes or the run is repeated, even when the server is
// killed during a run. A rule on the collecting account is answered with a warning and not stored.

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/types.h>

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselKoerselTest {

using dataoverforsel::KSKode;

// The seeded invoice's postings: its lines and its total.
constexpr const char *kFakturaensPosteringer
    = "SELECT count(*) FROM eksternpostering e JOIN leverance l ON l.nummer = e.idfelt2 WHERE e.system_nummer = "
      "5001 AND e.idfelt1 = 'DA' AND l.faktura_nr = '70413'";

class StandinDataoverforselKoerselTest : public StandinDemoTest
{
protected:
    dataoverforsel::VaretekstIndividuelState GemRegel(
        const QString &Id, const QString &Tekst, int Grund, int Spec, generel::InvalidStateStates &Advarsler)
    {
        auto r = std::make_shared<dataoverforsel::TVaretekstIndividuelState>();
        r->setId(Id);
        r->setSystemNummer(5001);
        r->setVirkId(QStringLiteral("1502-1"));
        r->setVareTekst(Tekst);
        r->setTekstType(QStringLiteral("V"));
        r->setKoebSalgKode(KSKode::KOEB);
        r->setKontoGrund(Grund);
        r->setKontoSpec(Spec);
        generel::InvalidStateStates fejl;
        auto gemt = FStub.saveVaretekstIndividuelMedMoms(r, 0, fejl, Advarsler);
        EXPECT_TRUE(fejl.isEmpty());
        return gemt;
    }

    dataoverforsel::VaretekstIndividuelState GemRegel(const QString &Id, const QString &Tekst, int Grund, int Spec)
    {
        generel::InvalidStateStates advarsler;
        auto gemt = GemRegel(Id, Tekst, Grund, Spec, advarsler);
        EXPECT_TRUE(advarsler.isEmpty());
        return gemt;
    }

    dataoverforsel::TDataoverforselFacadeStub FStub;
};

TEST_F(StandinDataoverforselKoerselTest, TheSeededInvoiceHasItsDieselPostedAndItsFertiliserWaiting)
{
    EXPECT_EQ(Count(std::string(kFakturaensPosteringer)
                  + " AND e.tekst = 'Diesel' AND e.konto = 311000 AND "
                    "e.belob_oere = -312500 AND e.bilag = 70413"),
        1);
    EXPECT_EQ(Count(kFakturaensPosteringer), 1) << "nothing else of the invoice is posted while a line waits";

    generel::InvalidStateStates fejl;
    const dataoverforsel::VaretekstIndividuelStateArray regler = FStub.listVaretekstIndividuel(
        QStringLiteral("Kalkammonsalpeter 27"), KSKode::BLANK, 0, 0, true, QString(), QString(), 5001, fejl);
    ASSERT_EQ(regler.size(), 1);
    EXPECT_EQ(regler[0]->kontoGrund(), 0);
    EXPECT_EQ(regler[0]->mlKontoGrundSpec(), QStringLiteral("2110 00"));
    EXPECT_DOUBLE_EQ(regler[0]->predktoValue(), 0.87);
    EXPECT_EQ(Count("SELECT count(*) FROM dataoverforsel_meddelelse WHERE meddelelse LIKE '%Kalkammonsalpeter 27%' "
                    "AND meddelelse LIKE '%70413%'"),
        1);
}

TEST_F(StandinDataoverforselKoerselTest, TheSavedRulePlacesTheLineAndTheTotalOnceHoweverOftenItComes)
{
    const std::string linie = "SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND "
                              "idfelt1 = 'DA' AND tekst = 'Kalkammonsalpeter 27'";
    const std::string mellemregning = std::string(kFakturaensPosteringer) + " AND e.konto = 631000";
    const auto gemt = GemRegel(QStringLiteral("[NEW]1"), QStringLiteral("Kalkammonsalpeter 27"), 2110, 0);
    ASSERT_TRUE(gemt);
    EXPECT_EQ(Count(linie + " AND konto = 211000"), 1);
    EXPECT_EQ(Count("SELECT sum(belob_oere) FROM eksternpostering WHERE idfelt1 = 'DA' AND tekst = 'Kalkammonsalpeter "
                    "27' AND konto = 211000"),
        -173750);
    EXPECT_EQ(Count(mellemregning + " AND e.belob_oere = 486250"), 1) << "the freight is dropped on both sides";
    EXPECT_EQ(Count("SELECT sum(e.belob_oere) FROM eksternpostering e JOIN leverance l ON l.nummer = e.idfelt2 WHERE "
                    "e.idfelt1 = 'DA' AND l.faktura_nr = '70413'"),
        0);

    // The same new rule again, as a save retried after its answer was lost, and another rule's run.
    const auto igen = GemRegel(QStringLiteral("[NEW]2"), QStringLiteral("Kalkammonsalpeter 27"), 2110, 0);
    ASSERT_TRUE(igen);
    EXPECT_EQ(igen->id(), gemt->id());
    GemRegel(QStringLiteral("[NEW]3"), QStringLiteral("Hestefoder"), 2010, 0);
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Kalkammonsalpeter 27'"), 1);
    EXPECT_EQ(Count(linie), 1);
    EXPECT_EQ(Count(mellemregning), 1);
    EXPECT_EQ(Count(kFakturaensPosteringer), 3);
}

// A purchase line is posted negative with the VAT its text's VAT-correction rule gives ("0 Normal moms", no rule:
// the purchase's VAT; "9 Ingen håndtering af moms": none), the total positive without VAT.
struct TMomsTilfaelde
{
    int Korrektion; // -1: no rule
    int KodeMoms;
    qint64 MomsOere;
};

class StandinDataoverforselMomsTest : public StandinDataoverforselKoerselTest,
                                      public ::testing::WithParamInterface<TMomsTilfaelde>
{ };

TEST_P(StandinDataoverforselMomsTest, ThePurchaseLineIsPostedNegativeWithTheVatOfItsRule)
{
    if (GetParam().Korrektion >= 0)
        Execute("INSERT INTO varetekst_moms (id, virk_id, vare_tekst, tekst_type, kskode, leverandorcvr, "
                "leverandor_navn, konto_moms_land, ajour_dato, ajour_ini) VALUES ('VM-9', '1502-1', "
                "'Kalkammonsalpeter 27', 'V', 0, 0, '', "
            + std::to_string(GetParam().Korrektion) + ", 20261201, 'DEMO')");
    ASSERT_TRUE(GemRegel(QStringLiteral("[NEW]1"), QStringLiteral("Kalkammonsalpeter 27"), 2110, 0));
    EXPECT_EQ(
        Count("SELECT count(*) FROM eksternpostering WHERE idfelt1 = 'DA' AND tekst = 'Kalkammonsalpeter 27' "
              "AND konto = 211000 AND belob_oere = -173750 AND kode_moms = "
            + std::to_string(GetParam().KodeMoms) + " AND belob_moms_oere = " + std::to_string(GetParam().MomsOere)),
        1);
    EXPECT_EQ(Count(std::string(kFakturaensPosteringer)
                  + " AND e.konto = 631000 AND e.belob_oere = 486250 AND e.kode_moms = 0 AND e.belob_moms_oere = 0"),
        1);
}

INSTANTIATE_TEST_SUITE_P(Korrektioner, StandinDataoverforselMomsTest,
    ::testing::Values(TMomsTilfaelde{-1, 1, -34750}, TMomsTilfaelde{0, 1, -34750}, TMomsTilfaelde{9, 0, 0}));

TEST_F(StandinDataoverforselKoerselTest, ARuleOnTheCollectingAccountIsAWarningAndNotStored)
{
    generel::InvalidStateStates advarsler;
    GemRegel(QStringLiteral("[NEW]1"), QStringLiteral("Kalkammonsalpeter 27"), 7999, 65, advarsler);
    ASSERT_EQ(advarsler.size(), 1);
    EXPECT_EQ(advarsler[0]->errorCode(), 1516087);
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE konto_grund = 7999"), 0);
    EXPECT_EQ(
        Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Kalkammonsalpeter 27' AND idfelt1 = 'DA'"), 0);
}

// Deleting the rule that placed a line leaves what it posted: the line is linked and stays posted once.
TEST_F(StandinDataoverforselKoerselTest, ADeletedRuleLeavesThePostedLineAsItIs)
{
    const auto gemt = GemRegel(QStringLiteral("[NEW]1"), QStringLiteral("Kalkammonsalpeter 27"), 2110, 0);
    ASSERT_TRUE(gemt);
    generel::InvalidStateStates fejl;
    FStub.deleteVaretekstIndividuel(gemt, fejl);
    ASSERT_TRUE(fejl.isEmpty());
    EXPECT_EQ(Count(kFakturaensPosteringer), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Kalkammonsalpeter 27'"), 0)
        << "a placed line does not wait again";
}

// A thousand waiting lines of one text, placed by one rule whose run the server may not finish: killed
// during it and started again, it posts each line once.
class StandinDataoverforselKoerselDrabTest : public StandinDataoverforselKoerselTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StandinDataoverforselKoerselTest::ServerArgs()
            + QStringList{QStringLiteral("--waiting-lines"), QStringLiteral("1000")};
    }
};

TEST_F(StandinDataoverforselKoerselDrabTest, AServerKilledDuringTheRunPostsEachLineOnceAfterItsRestart)
{
    ASSERT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Ventevare'"), 0);
    ASSERT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Ventevare' AND konto_grund = 0"), 1)
        << "the waiting text shows once";
    // The rule comes behind the server's back; a save of another rule starts the run, and the kill cuts it.
    Execute("UPDATE varetekst_individuel SET konto_grund = 2010 WHERE vare_tekst = 'Ventevare'");
    const qint64 pid = FServer->Pid();
    std::thread drab([pid] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ::kill(pid_t(pid), SIGKILL);
    });
    try {
        generel::InvalidStateStates advarsler;
        GemRegel(QStringLiteral("[NEW]1"), QStringLiteral("Hestefoder"), 2010, 0, advarsler);
    } catch (...) { }
    drab.join();
    const int port = FServer->Port();
    FServer->Stop();
    ASSERT_TRUE(FServer->Start(StandinDataoverforselKoerselTest::ServerArgs(), port))
        << FServer->Output().toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Ventevare' AND konto = 201000"), 1000);
    EXPECT_EQ(Count("SELECT count(*) FROM leverance_placering p JOIN leverance l ON l.id = p.leverance_id WHERE "
                    "l.faktura_nr = '80001'"),
        1001);
    EXPECT_EQ(Count("SELECT count(*) FROM eksternpostering e JOIN leverance l ON l.nummer = e.idfelt2 WHERE "
                    "l.faktura_nr = '80001' AND e.konto = 631000"),
        1);
    EXPECT_EQ(Count("SELECT sum(e.belob_oere) FROM eksternpostering e JOIN leverance l ON l.nummer = e.idfelt2 WHERE "
                    "l.faktura_nr = '80001' AND e.idfelt1 = 'DA'"),
        0);
    EXPECT_EQ(Count(kKasseDagsumAfvigelser), 0);
}

// Under --drop-answers the named operation is carried out and its connection closed unanswered; the other
// operations and its later calls are answered.
class StandinDataoverforselTabtSvarTest : public StandinDataoverforselKoerselTest
{
protected:
    QStringList ServerArgs() const override
    {
        return StandinDataoverforselKoerselTest::ServerArgs()
            + QStringList{QStringLiteral("--drop-answers"), QStringLiteral("saveVaretekstIndividuelMedMoms:1")};
    }
};

TEST_F(StandinDataoverforselTabtSvarTest, TheFirstSaveIsCarriedOutUnansweredAndItsRetryTakesTheStoredRule)
{
    EXPECT_ANY_THROW(GemRegel(QStringLiteral("[NEW]1"), QStringLiteral("Kalkammonsalpeter 27"), 2110, 0));
    EXPECT_EQ(
        Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Kalkammonsalpeter 27' AND konto = 211000"), 1);
    const auto igen = GemRegel(QStringLiteral("[NEW]1"), QStringLiteral("Kalkammonsalpeter 27"), 2110, 0);
    ASSERT_TRUE(igen);
    EXPECT_EQ(Count("SELECT count(*) FROM varetekst_individuel WHERE vare_tekst = 'Kalkammonsalpeter 27'"), 1);
    EXPECT_EQ(
        Count("SELECT count(*) FROM eksternpostering WHERE tekst = 'Kalkammonsalpeter 27' AND konto = 211000"), 1);
}

} // namespace StandinDataoverforselKoerselTest
} // namespace StandinTest
