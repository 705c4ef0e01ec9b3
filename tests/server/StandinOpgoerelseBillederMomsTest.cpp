// The statement's VAT picture against the stand-in, through the client's generated stub, as the demo
// consultant works on the properties' current year: Østergård's (10001) whole exchange of question, warning
// and energy-tax choice before its returns, returns whose VAT amounts are the cash book's VAT summed by SQL,
// a posting that changes a return and affects the picture again, Vestergård's (10002) returns at once, and
// the refusals.

#include "StandinFixture.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_c.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederMomsTest {

using opgoerelsebilleder::OpgoerelseMomsInState;
using opgoerelsebilleder::OpgoerelseMomsOutState;

constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
// The demo's VAT codes of incoming (purchase) and outgoing (sales) VAT.
constexpr int kKoebsmoms = 1;
constexpr int kSalgsmoms = 2;

class StandinOpgoerelseBillederMomsTest : public StandinDemoTest
{
protected:
    static OpgoerelseMomsInState Anmodning(int SystemNummer)
    {
        auto in = std::make_shared<opgoerelsebilleder::TOpgoerelseMomsInState>();
        in->setId(QStringLiteral("[NEW]1"));
        in->setSysNummer(SystemNummer);
        in->setAktuelKredsnr(4);
        in->setAktuelBrugersKredsNr(4);
        in->setAktuelBrugertype(10);
        in->setBilledUndertype(QStringLiteral("MX"));
        in->setVisAlleMoms(true);
        in->setBrugOpgaveValg(true);
        in->setFraDato(DemoDato(0, 101));
        in->setTilDato(DemoDato(0, 1231));
        return in;
    }

    OpgoerelseMomsOutState Kald(const OpgoerelseMomsInState &In)
    {
        OpgoerelseMomsOutState out;
        FStub.behandlOpgoerelseMoms(In, out);
        return out;
    }

    // The cash book's VAT of the code from Fra to Til, in øre.
    qint64 Moms(int SystemNummer, int Kode, int Fra, int Til) const
    {
        return Count("SELECT COALESCE(SUM(belob_moms_oere), 0) FROM eksternpostering WHERE system_nummer = "
            + std::to_string(SystemNummer) + " AND kode_moms = " + std::to_string(Kode)
            + " AND posterings_dato BETWEEN " + std::to_string(Fra) + " AND " + std::to_string(Til));
    }

    static qint64 Oere(double Kroner) { return qint64(Kroner * 100 + (Kroner < 0 ? -0.5 : 0.5)); }

    // The quarters of the current year, each with its sales VAT, purchase VAT and balance from SQL.
    void ForventTilsvar(int SystemNummer, const OpgoerelseMomsOutState &Out)
    {
        const int kvartaler[][2] = {{101, 331}, {401, 630}, {701, 930}, {1001, 1231}};
        ASSERT_EQ(Out->momsTilsvar().size(), 4);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            const momsopgoerelse::MomsTilsvarState &t = Out->momsTilsvar().at(i);
            const int fra = DemoDato(0, kvartaler[i][0]);
            const int til = DemoDato(0, kvartaler[i][1]);
            EXPECT_EQ(t->fradato(), fra);
            EXPECT_EQ(t->tildato(), til);
            EXPECT_EQ(t->senr(), SystemNummer == kOestergaard ? 12345678 : 23456789);
            EXPECT_EQ(t->momsprincip(), 2);
            EXPECT_EQ(t->tilstand(), QChar(u' '));
            const qint64 salg = Moms(SystemNummer, kSalgsmoms, fra, til);
            const qint64 koeb = Moms(SystemNummer, kKoebsmoms, fra, til);
            ASSERT_EQ(t->momslinier().size(), 3);
            EXPECT_EQ(t->momslinier().at(0)->linienr(), 1);
            EXPECT_EQ(Oere(t->momslinier().at(0)->momsbelob()), salg);
            EXPECT_EQ(Oere(t->momslinier().at(1)->momsbelob()), -koeb);
            EXPECT_EQ(Oere(t->momslinier().at(2)->momsbelob()), salg + koeb);
        }
        ASSERT_EQ(Out->momsTekster().size(), 3);
        EXPECT_EQ(Out->momsTekster().at(0)->tekst(), QStringLiteral("Salgsmoms"));
        EXPECT_EQ(Out->momsTekster().at(1)->tekst(), QStringLiteral("Købsmoms"));
        EXPECT_EQ(Out->momsTekster().at(2)->tekst(), QStringLiteral("Momstilsvar"));
    }

    bool Beroert() { return opgoerelse::TOpgoerelseFacadeStub().erBilledeBeroertTidlBeregnet(kOestergaard, "MX"); }

    opgoerelsebilleder::TOpgoerelseBillederFacadeStub FStub;
};

// Question (with the picture as it stands) -> 64 -> warning -> ignorerAdvarsler -> energy choice -> returns; the choice
// is kept, so the next exchange asks only what the data still holds: the warning.
TEST_F(StandinOpgoerelseBillederMomsTest, OestergaardGoesThroughQuestionWarningAndEnergyChoiceToItsReturns)
{
    OpgoerelseMomsInState in = Anmodning(kOestergaard);
    OpgoerelseMomsOutState out = Kald(in);
    ASSERT_EQ(out->spoergsmaal().size(), 1);
    EXPECT_EQ(out->spoergsmaal().front()->errorCode(), 1792001);
    EXPECT_TRUE(out->erBilledeBeroertTidlBeregnet());
    EXPECT_TRUE(out->advarsler().isEmpty());
    // The question comes with the picture as it stands, which a "No" shows.
    ForventTilsvar(kOestergaard, out);
    ASSERT_TRUE(out->statusOplysninger());
    EXPECT_EQ(out->statusOplysninger()->tilstandMoms(), QStringLiteral("Berørt"));

    in->setOpfriskAnfordring(64);
    out = Kald(in);
    EXPECT_TRUE(out->spoergsmaal().isEmpty());
    EXPECT_FALSE(Beroert()) << "calculated again";
    ASSERT_EQ(out->advarsler().size(), 1) << "the vet's bill of 10 January";
    EXPECT_EQ(out->advarsler().front()->errorCode(), 1792002);
    EXPECT_EQ(out->advarsler().front()->errorText(), QStringLiteral("Bilag 4: Momsbeløbet afviger fra momskoden."));
    EXPECT_TRUE(out->momsTilsvar().isEmpty());

    in->setIgnorerAdvarsler(true);
    out = Kald(in);
    EXPECT_TRUE(out->advarsler().isEmpty());
    ASSERT_EQ(out->momsEnergiBeregninger().size(), 1) << "last year's locked last quarter";
    EXPECT_EQ(out->momsEnergiBeregninger().front()->seNr(), 12345678);
    EXPECT_TRUE(out->momsTilsvar().isEmpty());

    opgoerelse::MomsEnergiBeregnStateArray valg = out->momsEnergiBeregninger();
    valg.front()->setNaestePeriode(true);
    in->setMomsEnergiBeregninger(valg);
    out = Kald(in);
    EXPECT_TRUE(out->momsEnergiBeregninger().isEmpty());
    ForventTilsvar(kOestergaard, out);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM moms_energi_valg WHERE system_nummer = 5001 AND naeste_periode = 1 "
                    "AND dato_fra = "
                  + std::to_string(DemoDato(1, 1001)) + " AND dato_til = " + std::to_string(DemoDato(1, 1231))),
        1);
    EXPECT_FALSE(out->sekundaerKonti().isEmpty()) << "the accounts carrying VAT, linked to the picture";
    EXPECT_EQ(out->statusOplysninger()->tilstandMoms(), QStringLiteral("Beregnet"));

    OpgoerelseMomsInState igen = Anmodning(kOestergaard);
    EXPECT_TRUE(Kald(igen)->spoergsmaal().isEmpty());
    EXPECT_EQ(Kald(igen)->advarsler().size(), 1);
    igen->setIgnorerAdvarsler(true);
    ForventTilsvar(kOestergaard, Kald(igen));
}

// A purchase with VAT in the third quarter counts there and affects the calculated picture, which then asks.
TEST_F(StandinOpgoerelseBillederMomsTest, APostingWithVatChangesItsQuarterAndAffectsThePicture)
{
    OpgoerelseMomsInState in = Anmodning(kOestergaard);
    in->setOpfriskAnfordring(64);
    in->setIgnorerAdvarsler(true);
    in->setMomsEnergiBeregninger({std::make_shared<opgoerelse::TMomsEnergiBeregnState>()});
    in->momsEnergiBeregninger().front()->setSeNr(12345678);
    in->momsEnergiBeregninger().front()->setEfterAngiv(true);
    const OpgoerelseMomsOutState foer = Kald(in);
    ASSERT_EQ(foer->momsTilsvar().size(), 4);

    auto p = std::make_shared<kasseregistrering::TEksternposteringState>();
    p->setSystemNummer(kOestergaard);
    p->setPosteringsDato(DemoDato(0, 815));
    p->setPosteringsType(u'E');
    p->setKontoGrundkonto(3010);
    p->setBilagPostering(902);
    p->setTekstPostering(QStringLiteral("Maskinstation"));
    p->setBelob(-1250);
    p->setBelobPostering(-1250);
    p->setBelobMoms(-250);
    p->setKodeMoms(kKoebsmoms);
    p->setKodeBetalingsart(1);
    generel::InvalidStateStates fejl, meddelelser, yderligere;
    kasseregistrering::TKasseregistreringFacadeStub().savePostering(p, 4, 1, false, fejl, meddelelser, yderligere);
    ASSERT_TRUE(fejl.isEmpty()) << fejl.front()->errorText().toStdString();

    EXPECT_TRUE(Beroert());
    OpgoerelseMomsInState foersteKald = Anmodning(kOestergaard);
    EXPECT_EQ(Kald(foersteKald)->spoergsmaal().size(), 1);
    const OpgoerelseMomsOutState efter = Kald(in);
    ForventTilsvar(kOestergaard, efter);
    EXPECT_EQ(Oere(efter->momsTilsvar().at(2)->momslinier().at(1)->momsbelob()),
        Oere(foer->momsTilsvar().at(2)->momslinier().at(1)->momsbelob()) + 25000);
}

// Vestergård has nothing to ask, warn of or choose: its first call answers the returns. Without all lines a
// quarter shows those with an amount and the balance.
TEST_F(StandinOpgoerelseBillederMomsTest, VestergaardAnswersItsReturnsAtOnceAndTheChosenLines)
{
    const OpgoerelseMomsOutState out = Kald(Anmodning(kVestergaard));
    EXPECT_TRUE(out->spoergsmaal().isEmpty());
    EXPECT_TRUE(out->advarsler().isEmpty());
    EXPECT_TRUE(out->momsEnergiBeregninger().isEmpty());
    ForventTilsvar(kVestergaard, out);

    OpgoerelseMomsInState udvalgte = Anmodning(kOestergaard);
    udvalgte->setOpfriskAnfordring(64);
    udvalgte->setIgnorerAdvarsler(true);
    udvalgte->setVisAlleMoms(false);
    auto fremmed = std::make_shared<opgoerelse::TMomsEnergiBeregnState>();
    fremmed->setSeNr(23456789);
    udvalgte->setMomsEnergiBeregninger({fremmed});
    EXPECT_EQ(Kald(udvalgte)->momsEnergiBeregninger().size(), 1) << "a choice for another SE number";
    fremmed->setSeNr(12345678);
    // Østergård's second quarter without postings shows how a quarter without amounts is answered.
    Execute("DELETE FROM eksternpostering WHERE system_nummer = " + std::to_string(kOestergaard)
        + " AND posterings_dato BETWEEN " + std::to_string(DemoDato(0, 401)) + " AND "
        + std::to_string(DemoDato(0, 630)));
    const OpgoerelseMomsOutState oestergaard = Kald(udvalgte);
    ASSERT_EQ(oestergaard->momsTilsvar().size(), 4);
    EXPECT_EQ(oestergaard->momsTilsvar().at(0)->momslinier().size(), 3) << "January's postings";
    ASSERT_EQ(oestergaard->momsTilsvar().at(1)->momslinier().size(), 1) << "a quarter without postings";
    EXPECT_EQ(oestergaard->momsTilsvar().at(1)->momslinier().front()->linienr(), 3);
}

TEST_F(StandinOpgoerelseBillederMomsTest, AnotherPictureAndAPropertyWithoutTaskChoiceAreRefused)
{
    OpgoerelseMomsInState in = Anmodning(kOestergaard);
    in->setBilledUndertype(QStringLiteral("KK"));
    EXPECT_EQ(RefusalCode([&] { Kald(in); }), 1792003);
    Execute("DELETE FROM opgavevalg WHERE system_nummer = 5003");
    EXPECT_EQ(RefusalCode([&] { Kald(Anmodning(5003)); }), 1501121);
}

} // namespace StandinOpgoerelseBillederMomsTest
} // namespace StandinTest
