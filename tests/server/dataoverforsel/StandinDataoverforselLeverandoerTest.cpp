// The suppliers of automatic posting and their clearing accounts against the stand-in: the suppliers with
// their limits and their accounts at every level the call reaches; a new supplier answered with its id, one
// whose key is held changing the stored one, a refused one storing nothing; a supplier with clearing accounts
// is not deleted; a clearing account is kept only by who may change its level, refused among the objections.

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/LeverandoerStateCO.h"
#include "modules/dataoverforsel/businessclasses/MellemregningKontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselLeverandoerTest {

using dataoverforsel::NiveauKode;

// CVR number under which LEV-1 is stored. The supplier count in the save test spells the same
// number out in its SQL, so the two must change together.
constexpr int kFoderstoffen = 29384762;

// Gives the code of the first objection, or 0 when the list is empty, so 0 reads as "accepted".
// Later objections in the list are not looked at.
int Objection(const generel::InvalidStateStates &Fejl)
{
    return Fejl.isEmpty() ? 0 : Fejl.first()->errorCode();
}

// The fixture reaches the server by two roads. Facade() works with the client's CO objects and
// error pointers, while FStub takes and returns shared state objects and fills plain objection
// lists, which is where Objection() gets its codes.
class StandinDataoverforselLeverandoerTest : public FacadeStandinTest
{
protected:
    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    dataoverforsel::TDataoverforselFacadeStub FStub;
};

TEST_F(StandinDataoverforselLeverandoerTest, BothSuppliersComeWithTheirLimitsAndTheAccountsOfEveryLevel)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    TMultiError *fejl = nullptr;
    // An empty name and two zeros leave the list unfiltered, so all three stored suppliers come;
    // "Foder" narrows it to one.
    TKOVObjectList *alle = Held(Facade()->listLeverandoer(QString(), 0, 0, fejl));
    ASSERT_EQ(alle->Count(), 3);
    EXPECT_EQ(Held(Facade()->listLeverandoer(QStringLiteral("Foder"), 0, 0, fejl))->Count(), 1);
    // The first number or the CVR number finds a supplier alone, with 0 for the one left out.
    // Given together they must agree: 2001 finds LEV-2 with CVR 0, but nothing with CVR 11111111.
    EXPECT_EQ(Facade()->findLeverandoer(0, kFoderstoffen, fejl), QStringLiteral("LEV-1"));
    EXPECT_EQ(Facade()->findLeverandoer(2001, 0, fejl), QStringLiteral("LEV-2"));
    EXPECT_EQ(Facade()->findLeverandoer(9280, 0, fejl), QStringLiteral("LEV-3"));
    EXPECT_TRUE(Facade()->findLeverandoer(2001, 11111111, fejl).isEmpty()) << "a CVR number names the supplier";
    delete fejl;
    generel::InvalidStateStates ingen;
    const dataoverforsel::LeverandoerState foder = FStub.findLeverandoer(0, kFoderstoffen, ingen);
    // Limits travel as fractions of one, while the table holds them as whole percentages; the next
    // test sees 0.5 stored as 50.
    EXPECT_DOUBLE_EQ(foder->mlAnvendIkke(), 0.6);
    EXPECT_DOUBLE_EQ(foder->mlAnvendAltid(), 0.9);

    // Each step outwards loses one account of the same supplier: property 5001 in district 4 sees
    // 3, the district alone 2, and district 12 just the national one. The last two rows pick the
    // supplier by its other number and by a CVR number nobody has.
    const struct
    {
        int KredsNr;
        int SystemNummer;
        int Bilagsnr;
        int Cvr;
        int Konti;
    } tilfaelde[] = {
        {4, 5001, 0, kFoderstoffen, 3},
        {4, -1, 0, kFoderstoffen, 2},
        {12, -1, 0, kFoderstoffen, 1},
        {4, 5001, 2001, 0, 1},
        {4, 5001, 0, 11111111, 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(testing::Message() << t.KredsNr << "/" << t.SystemNummer << " " << t.Bilagsnr << "/" << t.Cvr);
        EXPECT_EQ(FStub.listMellemregningKonto(t.KredsNr, t.SystemNummer, t.Bilagsnr, t.Cvr, 1, ingen).size(), t.Konti);
    }
    // The order matters here as well as the number: the list opens with the national account and
    // ends with the property's own.
    const dataoverforsel::MellemregningKontoStateArray egne
        = FStub.listMellemregningKonto(4, 5001, 0, kFoderstoffen, 1, ingen);
    EXPECT_EQ(egne[0]->niveau(), NiveauKode::LANDSNIVEAU);
    EXPECT_EQ(egne[0]->kontoTekst(), QStringLiteral("Kreditorer"));
    EXPECT_EQ(egne[2]->niveau(), NiveauKode::EJENDOMSNIVEAU);
    EXPECT_EQ(egne[2]->kontoTekstAfr(), QStringLiteral("Bankkonto"));
}

TEST_F(StandinDataoverforselLeverandoerTest, ANewSupplierIsAnsweredWithItsIdAndKeptUnderItsKey)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Builds a fresh supplier without an id. Name and CVR number are fixed, so two objects made
    // here differ just in their limits and meet on the same key.
    const auto ny = [this](double AnvendIkke, double AnvendAltid) {
        auto *l = static_cast<TLeverandoerStateCO *>(TLeverandoerStateCO::StaticClass()->CreateNew());
        l->Setnavn(QStringLiteral("Vestjysk Grovvare"));
        l->Setcvr(12121212);
        l->SetmlAnvendIkke(AnvendIkke);
        l->SetmlAnvendAltid(AnvendAltid);
        return Held(l);
    };
    // Open-ended on purpose: the checks below append further conditions with AND to look at the
    // stored limit as well.
    const std::string gemte = "SELECT count(*) FROM leverandoer WHERE cvr = 12121212";
    TMultiError *spoergsmaal = nullptr;
    TMultiError *fejl = nullptr;
    TLeverandoerStateCO *gemt = Facade()->saveLeverandoer(ny(0.5, 0.8), spoergsmaal, fejl);
    ASSERT_TRUE(gemt);
    EXPECT_FALSE(fejl);
    EXPECT_EQ(gemt->ObjectID(), QStringLiteral("LEV-4"));
    EXPECT_EQ(Count(gemte + " AND ml_anvend_ikke = 50"), 1);

    // A second object, again without an id, but on the held CVR number 12121212. It is answered
    // with LEV-4 and its limit of 0.4 replaces 50 by 40 in the same row.
    TLeverandoerStateCO *igen = Facade()->saveLeverandoer(ny(0.4, 0.8), spoergsmaal, fejl);
    ASSERT_TRUE(igen);
    EXPECT_EQ(igen->ObjectID(), QStringLiteral("LEV-4"));
    EXPECT_EQ(Count(gemte), 1);
    EXPECT_EQ(Count(gemte + " AND ml_anvend_ikke = 40"), 1);

    generel::InvalidStateStates objektioner;
    generel::InvalidStateStates advarsler;
    // The lower limit 0.9 lies above the upper 0.8, which is refused with 1516063. The stored row
    // must still read 40 afterwards.
    auto forkert = std::make_shared<dataoverforsel::TLeverandoerState>();
    forkert->setNavn(QStringLiteral("Vestjysk Grovvare"));
    forkert->setCvr(12121212);
    forkert->setMlAnvendIkke(0.9);
    forkert->setMlAnvendAltid(0.8);
    const dataoverforsel::LeverandoerState svar = FStub.saveLeverandoer(forkert, objektioner, advarsler);
    // A refusal may answer with no state at all or with one lacking an id. The null test comes
    // first so that id() is not called on an empty pointer.
    EXPECT_TRUE(!svar || svar->id().isEmpty());
    EXPECT_EQ(Objection(objektioner), 1516063);
    EXPECT_EQ(Count(gemte + " AND ml_anvend_ikke = 40"), 1);

    // One list serves several calls. It is emptied between the steps because Objection() reads the
    // first entry, which could otherwise stem from an earlier refusal.
    objektioner.clear();
    // Takes the stored LEV-2 and gives it LEV-1's CVR number. Unlike a new supplier on a held key,
    // a stored one is not merged into the other.
    auto grovvarer = FStub.findLeverandoer(2001, 0, objektioner);
    grovvarer->setCvr(kFoderstoffen);
    FStub.saveLeverandoer(grovvarer, objektioner, advarsler);
    EXPECT_EQ(Objection(objektioner), 1516069) << "another supplier's CVR number";
    EXPECT_EQ(Count("SELECT count(*) FROM leverandoer WHERE cvr = 29384762"), 1);

    objektioner.clear();
    auto foder = std::make_shared<dataoverforsel::TLeverandoerState>();
    // The id is enough to delete by. LEV-1 has the clearing accounts listed in the first test, so
    // it stays; LEV-4 has none and goes.
    foder->setId(QStringLiteral("LEV-1"));
    FStub.deleteLeverandoer(foder, objektioner);
    EXPECT_EQ(Objection(objektioner), 1516064);
    EXPECT_EQ(Count("SELECT count(*) FROM leverandoer WHERE id = 'LEV-1'"), 1);

    objektioner.clear();
    foder->setId(QStringLiteral("LEV-4"));
    FStub.deleteLeverandoer(foder, objektioner);
    EXPECT_EQ(Objection(objektioner), 0);
    EXPECT_EQ(Count(gemte), 0);
    delete spoergsmaal;
    delete fejl;
}

TEST_F(StandinDataoverforselLeverandoerTest, AClearingAccountIsKeptByWhoMayChangeItsLevel)
{
    // The rows come in pairs, one pair per level: first a user who is refused with 1005001, then
    // one who may save, with 0. A number that does not apply at the level is -1. In the last pair
    // the user is the same and the property decides: BONDE may change 5001 but not 5002.
    const struct
    {
        const char *Bruger;
        const char *Kode;
        NiveauKode Niveau;
        int KredsNr;
        int SystemNummer;
        int Objection;
    } tilfaelde[] = {
        {"DEMO", "demo", NiveauKode::LANDSNIVEAU, -1, -1, 1005001},
        {"LANDSADM", "landsadm", NiveauKode::LANDSNIVEAU, -1, -1, 0},
        {"BONDE", "bonde", NiveauKode::KREDSNIVEAU, 4, -1, 1005001},
        {"DEMO", "demo", NiveauKode::KREDSNIVEAU, 4, -1, 0},
        {"BONDE", "bonde", NiveauKode::EJENDOMSNIVEAU, 4, 5002, 1005001},
        {"BONDE", "bonde", NiveauKode::EJENDOMSNIVEAU, 4, 5001, 0},
    };
    // Raised before use, so the six cases save under plans 2 to 7 and each count below sees the
    // row of its own case.
    int plan = 1;
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Bruger);
        LogOn(QString::fromLatin1(t.Bruger), QString::fromLatin1(t.Kode));
        auto konto = std::make_shared<dataoverforsel::TMellemregningKontoState>();
        konto->setId(QStringLiteral("[NEW]1"));
        konto->setNiveau(t.Niveau);
        konto->setKredsnr(t.KredsNr);
        konto->setSystemnr(t.SystemNummer);
        konto->setCvrnr(kFoderstoffen);
        konto->setOverforselsplan(++plan);
        konto->setKontoGrund(6310);
        const std::string gemt
            = "SELECT count(*) FROM mellemregning_konto WHERE overforselsplan = " + std::to_string(plan);
        generel::InvalidStateStates objektioner;
        generel::InvalidStateStates advarsler;
        const dataoverforsel::MellemregningKontoState svar
            = FStub.saveMellemregningKonto(konto, objektioner, advarsler);
        EXPECT_EQ(Objection(objektioner), t.Objection);
        EXPECT_EQ(Count(gemt), t.Objection ? 0 : 1);
        // The answer carries an id exactly when the save was accepted.
        EXPECT_EQ(svar && !svar->id().isEmpty(), t.Objection == 0);
    }

    // The state claims to be property 5001's, but MK-1 is stored as a national account. If the
    // claim were believed, the level sent along would decide who may delete it.
    auto national = std::make_shared<dataoverforsel::TMellemregningKontoState>();
    national->setId(QStringLiteral("MK-1"));
    national->setNiveau(NiveauKode::EJENDOMSNIVEAU);
    national->setSystemnr(5001);
    const std::string mk1 = "SELECT count(*) FROM mellemregning_konto WHERE id = 'MK-1'";
    // DEMO has to come first: the refused delete leaves MK-1 in place for LANDSADM, whose delete
    // removes it.
    for (const char *bruger : {"DEMO", "LANDSADM"}) {
        const bool landsadm = QLatin1String(bruger) == QLatin1String("LANDSADM");
        LogOn(QString::fromLatin1(bruger), landsadm ? QStringLiteral("landsadm") : QStringLiteral("demo"));
        generel::InvalidStateStates objektioner;
        FStub.deleteMellemregningKonto(national, objektioner);
        EXPECT_EQ(Objection(objektioner), landsadm ? 0 : 1005001) << "the stored level is judged";
        EXPECT_EQ(Count(mk1), landsadm ? 0 : 1);
    }
}

} // namespace StandinDataoverforselLeverandoerTest
} // namespace StandinTest
