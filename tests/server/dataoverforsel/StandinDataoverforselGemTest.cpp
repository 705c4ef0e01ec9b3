// The saves of data transfer that answer what they stored against the stand-in: a goods group, a customer
// segment and a segment's posting keep the id the server gave them, a new one saved twice is stored once
// (a group's second is refused), a refusal stores nothing; a follow-up of a predicted posting; the plans' texts; and
// the web service's reads of a consenting property's chart of accounts, items and customers.

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentKonteringStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselGemTest {

template<class F>
int Afvist(F &&Call)
{
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    }
    return 0;
}

dataoverforsel::GruppeState NyGruppe(int Hoved, int Under, const char *Tekst, const char *Cvr = "29384762")
{
    auto g = std::make_shared<dataoverforsel::TGruppeState>();
    g->setId(QStringLiteral("[NEW]1"));
    g->setHovedgruppe(Hoved);
    g->setUndergruppe(Under);
    g->setHuTekst(QString::fromUtf8(Tekst));
    g->setCvrLeverandor(QString::fromLatin1(Cvr));
    return g;
}

class StandinDataoverforselGemTest : public FacadeStandinTest
{
protected:
    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    template<class T>
    T *Ny()
    {
        return Held(static_cast<T *>(T::StaticClass()->CreateNew()));
    }

    dataoverforsel::TDataoverforselFacadeStub FStub;
};

// A new group keeps the id it was stored under; saved again as new, or a group moved onto another's numbers, is
// refused, as one without a text, numbers or a known supplier is refused; the groups are
// national; one saved with its delete mark goes with its links and rules; one by numbers alone needs no
// supplier.
TEST_F(StandinDataoverforselGemTest, AGroupIsAnsweredWithItsIdAndKeptUnderItsNumbers)
{
    const std::string kalk = "SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 12 AND undergruppe = 5";
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    auto *ny = Ny<TGruppeStateCO>();
    ny->Sethovedgruppe(12);
    ny->Setundergruppe(5);
    ny->SethuTekst(QStringLiteral("Kalk"));
    ny->SetcvrLeverandor(QStringLiteral("29384762"));
    Facade()->gemGruppe(ny);
    EXPECT_EQ(ny->ObjectID(), QStringLiteral("G-12-5"));
    EXPECT_EQ(ny->ajourInit(), QStringLiteral("LANDSADM"));
    EXPECT_EQ(Count(kalk), 1);

    auto flyttet = NyGruppe(12, 3, "Foder");
    flyttet->setId(QStringLiteral("G-12-4"));
    const struct
    {
        const char *Navn;
        dataoverforsel::GruppeState Gruppe;
        int Kode;
    } afvist[] = {
        {"anew on its numbers", NyGruppe(12, 5, "Kalk og mergel"), 1516088},
        {"onto another's numbers", flyttet, 1213028},
        {"no text", NyGruppe(12, 6, " "), 1516080},
        {"no sub group", NyGruppe(12, 0, "Kalk"), 1516081},
        {"unknown supplier", NyGruppe(12, 6, "Kalk", "11111111"), 1516046},
    };
    for (const auto &t : afvist) {
        SCOPED_TRACE(t.Navn);
        EXPECT_EQ(Afvist([&] { FStub.gemGruppe(t.Gruppe); }), t.Kode);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe"), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe WHERE id = 'G-12-4' AND undergruppe = 4"), 1);
    EXPECT_EQ(Count(kalk + " AND hu_tekst = 'Kalk'"), 1);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(Afvist([&] { FStub.gemGruppe(NyGruppe(12, 6, "Kalk")); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe"), 3);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    auto slet = NyGruppe(12, 4, "Foder");
    slet->setId(QStringLiteral("G-12-4"));
    slet->setSlet(true);
    EXPECT_TRUE(FStub.gemGruppe(slet)->id().isEmpty());
    for (const char *sql : {"SELECT count(*) FROM vare_gruppe WHERE id = 'G-12-4'",
             "SELECT count(*) FROM vare_til_gruppe WHERE gruppe_id = 'G-12-4'",
             "SELECT count(*) FROM kontering_regel WHERE gruppe_id = 'G-12-4'"})
        EXPECT_EQ(Count(sql), 0) << sql;

    // A group by its numbers alone has no supplier.
    EXPECT_EQ(FStub.gemGruppe(NyGruppe(13, 1, "Bindegarn", ""))->id(), QStringLiteral("G-13-1"));
    EXPECT_EQ(Count("SELECT count(*) FROM vare_gruppe WHERE id = 'G-13-1' AND cvr_leverandor = ''"), 1);
}

TEST_F(StandinDataoverforselGemTest, ThePlansTextsByNumber)
{
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    EXPECT_EQ(FStub.hentOvfPlanTekster(),
        (generel::Strings{QStringLiteral("Kvægbrug"), QStringLiteral("Svinebrug"), QStringLiteral("Planteavl"),
            QStringLiteral("Fjerkræ"), QStringLiteral("Økologisk jordbrug")}));
}

// A new segment without a number takes the next and keeps the id it got; a new one under a held number
// changes that segment; its postings keep theirs, are kept under general account and segment and read
// back with the accounts' texts; refused saves store nothing; both are the national administrators'.
TEST_F(StandinDataoverforselGemTest, ASegmentAndItsPostingsAreAnsweredWithTheirIds)
{
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    auto *segment = Ny<TKundesegmentStateCO>();
    segment->SetsegmentNavn(QStringLiteral("Sobrug"));
    segment->SetsegmentType(QStringLiteral("T"));
    segment->Setsortering(13);
    ASSERT_EQ(Facade()->saveKundesegment(segment), segment);
    EXPECT_EQ(segment->ObjectID(), QStringLiteral("13"));
    EXPECT_EQ(segment->kundeSegment(), 13);
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment WHERE kunde_segment = 13 AND segment_type = 'T' AND "
                    "segment_navn = 'Sobrug'"),
        1);

    auto igen = std::make_shared<dataoverforsel::TKundesegmentState>();
    igen->setId(QStringLiteral("[NEW]2"));
    igen->setKundeSegment(13);
    igen->setSegmentNavn(QStringLiteral("Sobrug og smågrise"));
    igen->setSegmentType(QStringLiteral("T"));
    EXPECT_EQ(FStub.saveKundesegment(igen)->id(), QStringLiteral("13"));
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment"), 6);

    auto *kontering = Ny<TKundesegmentKonteringStateCO>();
    kontering->SetkundeSegment(13);
    kontering->generelKonto()->SetKonto(2010, 0);
    kontering->segmentKonto()->SetKonto(2210, 0);
    ASSERT_EQ(Facade()->saveKundesegmentKontering(kontering), kontering);
    EXPECT_EQ(kontering->ObjectID(), QStringLiteral("SK-4"));
    EXPECT_EQ(kontering->segmentKontotekst(), QStringLiteral("Udsæd"));
    auto omKontering = std::make_shared<dataoverforsel::TKundesegmentKonteringState>();
    omKontering->setId(QStringLiteral("[NEW]3"));
    omKontering->setKundeSegment(13);
    omKontering->setGenerelKontogrund(2010);
    omKontering->setSegmentKontogrund(2010);
    omKontering->setSegmentKontospec(5);
    EXPECT_EQ(FStub.saveKundesegmentKontering(omKontering)->id(), QStringLiteral("SK-4"));
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment_kontering WHERE kunde_segment = 13 AND segment_spec = 5"), 1);

    auto typeX = std::make_shared<dataoverforsel::TKundesegmentState>(*igen);
    typeX->setSegmentType(QStringLiteral("X"));
    auto udenNavn = std::make_shared<dataoverforsel::TKundesegmentState>(*igen);
    udenNavn->setSegmentNavn(QString());
    auto omnummereret = std::make_shared<dataoverforsel::TKundesegmentState>(*igen);
    omnummereret->setId(QStringLiteral("13"));
    omnummereret->setKundeSegment(14);
    auto ukendtSegment = std::make_shared<dataoverforsel::TKundesegmentKonteringState>(*omKontering);
    ukendtSegment->setKundeSegment(99);
    auto ukendtKonto = std::make_shared<dataoverforsel::TKundesegmentKonteringState>(*omKontering);
    ukendtKonto->setSegmentKontogrund(1234);
    auto tomKonto = std::make_shared<dataoverforsel::TKundesegmentKonteringState>(*omKontering);
    tomKonto->setGenerelKontogrund(-1);
    tomKonto->setGenerelKontospec(-1);
    const struct
    {
        const char *Navn;
        std::function<void()> Gem;
        int Kode;
    } afvist[] = {
        {"type X", [&] { FStub.saveKundesegment(typeX); }, 1213038},
        {"no name", [&] { FStub.saveKundesegment(udenNavn); }, 1516082},
        {"a stored segment renumbered", [&] { FStub.saveKundesegment(omnummereret); }, 1516083},
        {"unknown segment", [&] { FStub.saveKundesegmentKontering(ukendtSegment); }, 1516084},
        {"unknown account", [&] { FStub.saveKundesegmentKontering(ukendtKonto); }, 1516010},
        {"no general account", [&] { FStub.saveKundesegmentKontering(tomKonto); }, 1516010},
    };
    for (const auto &t : afvist) {
        SCOPED_TRACE(t.Navn);
        EXPECT_EQ(Afvist(t.Gem), t.Kode);
    }
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment WHERE segment_navn = 'Sobrug og smågrise' AND segment_type = "
                    "'T'"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment_kontering"), 4);
    QString tekst;
    try {
        FStub.saveKundesegment(typeX);
    } catch (const EInvalidStateException &e) {
        tekst = e.errorText();
    }
    EXPECT_TRUE(tekst.contains(QStringLiteral("Sobrug og smågrise"))) << tekst.toStdString();

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(Afvist([&] { FStub.saveKundesegment(igen); }), 1005001);
    EXPECT_EQ(Afvist([&] { FStub.saveKundesegmentKontering(omKontering); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment WHERE segment_navn = 'Sobrug og smågrise'"), 1);
}

// A follow-up of Østergård's predicted posting is stored once under its prediction and id, resolved today
// when no date is given; one of a prediction the property does not have is answered as it came with the
// objection; the farmer cannot follow up the property he only reads.
TEST_F(StandinDataoverforselGemTest, AFollowUpIsStoredOnceUnderItsPrediction)
{
    const std::string opfolgninger = "SELECT count(*) FROM postering_opfolgning WHERE prediction_id = 'PRED-5001-1'";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    auto ny = std::make_shared<dataoverforsel::TPosteringOpfolgningState>();
    ny->setPredictionId(QStringLiteral("PRED-5001-1"));
    ny->setSystemNummer(5001);
    ny->setOpfolgningId(QStringLiteral("KONTO"));
    ny->setOpfolgningKategori(2);
    ny->setOpfolgningHandling(QStringLiteral("Konto rettet"));
    ny->setOpfolgningLoest(true);
    ny->setPosteringsKontoGrund(2010);
    generel::InvalidStateStates fejl;
    generel::InvalidStateStates advarsler;
    const dataoverforsel::PosteringOpfolgningState gemt
        = FStub.savePosteringOpfolgning(ny, false, false, fejl, advarsler);
    EXPECT_TRUE(fejl.isEmpty());
    ASSERT_TRUE(gemt);
    EXPECT_EQ(gemt->id(), QStringLiteral("PO-1"));
    EXPECT_EQ(gemt->opfolgningLoestDato(), 20261230);
    EXPECT_EQ(gemt->opfolgningHandling(), QStringLiteral("Konto rettet"));
    ny->setOpfolgningLoest(false);
    EXPECT_EQ(FStub.savePosteringOpfolgning(ny, true, true, fejl, advarsler)->id(), QStringLiteral("PO-1"));
    EXPECT_EQ(Count(opfolgninger), 1);
    EXPECT_EQ(Count(opfolgninger + " AND loest = 0 AND loest_dato = 0"), 1);

    auto fremmed = std::make_shared<dataoverforsel::TPosteringOpfolgningState>(*ny);
    fremmed->setPredictionId(QStringLiteral("PRED-5002-9"));
    fremmed->setOpfolgningLoest(true);
    const dataoverforsel::PosteringOpfolgningState svar
        = FStub.savePosteringOpfolgning(fremmed, false, false, fejl, advarsler);
    ASSERT_EQ(fejl.size(), 1);
    EXPECT_EQ(fejl[0]->errorCode(), 1516086);
    EXPECT_TRUE(svar->id().isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM postering_opfolgning"), 1);

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    auto vestergaard = std::make_shared<dataoverforsel::TPosteringOpfolgningState>(*ny);
    vestergaard->setSystemNummer(5002);
    EXPECT_EQ(Afvist([&] { FStub.savePosteringOpfolgning(vestergaard, false, false, fejl, advarsler); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM postering_opfolgning"), 1);
}

// Foderstoffen reads Østergård's chart of accounts, with its own accounts and the national ones, and its
// invoicing items; the web service reads its customers with their payment terms. A company without the
// consent, a suspended one and a user who is not the system administrator are refused.
TEST_F(StandinDataoverforselGemTest, TheWebServiceReadsAConsentingPropertysChartItemsAndCustomers)
{
    const auto soeg = [](const char *VirkId, int SysNr) {
        auto s = std::make_shared<dataoverforsel::TWSKontoPlanSoegeState>();
        s->setVirktilladelseId(QString::fromLatin1(VirkId));
        s->setEjdsysnr(SysNr);
        return s;
    };
    const auto vareSoeg = [](const char *VirkId, int SysNr) {
        auto s = std::make_shared<dataoverforsel::TWSVareSoegeState>();
        s->setVirktilladelseId(QString::fromLatin1(VirkId));
        s->setEjdsysnr(SysNr);
        return s;
    };
    auto kunder = std::make_shared<dataoverforsel::TWSKundeSoegeState>();
    kunder->setEjdsysnr(5001);

    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_EQ(Afvist([&] { FStub.webserviceHentKontoPlan(soeg("1502-1", 5001)); }), 1005001);
    EXPECT_EQ(Afvist([&] { FStub.webserviceHentVarer(vareSoeg("1502-1", 5001)); }), 1005001);
    EXPECT_EQ(Afvist([&] { FStub.webserviceHentKunder(kunder); }), 1005001);

    LogOn(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    QMap<int, QString> konti;
    for (const kontoplan::KontoState &k : FStub.webserviceHentKontoPlan(soeg("1502-1", 5001)))
        konti.insert(k->kontoGrundkonto() * 100 + k->kontoSpecifikation(), k->tekstKontoplan());
    EXPECT_EQ(konti.value(621001), QStringLiteral("Hansens Kornhandel A/S"));
    EXPECT_EQ(konti.value(201000), QStringLiteral("Indkøbt foder"));

    const fakturering::VareStateArray varer = FStub.webserviceHentVarer(vareSoeg("1502-1", 5001));
    ASSERT_FALSE(varer.isEmpty());
    EXPECT_EQ(varer.first()->vareNr(), QStringLiteral("10"));
    EXPECT_EQ(varer.first()->navn(), QStringLiteral("Hvede"));
    EXPECT_FALSE(varer.first()->id().isEmpty());

    QMap<qint64, fakturering::KundeBetalState> betaling;
    for (const fakturering::KundeBetalState &k : FStub.webserviceHentKunder(kunder))
        betaling.insert(k->kundeNr(), k);
    ASSERT_TRUE(betaling.contains(1) && betaling.contains(4));
    EXPECT_EQ(betaling[1]->kundeNavn(), QStringLiteral("Hansens Kornhandel A/S"));
    EXPECT_EQ(betaling[1]->betalbetingNavn(), QStringLiteral("Netto 21 dage"));
    EXPECT_EQ(betaling[1]->betalingsdage(), 21);
    EXPECT_EQ(betaling[4]->bType(), 2);
    EXPECT_EQ(betaling[4]->eanNr(), 5798005770008);

    EXPECT_EQ(Afvist([&] { FStub.webserviceHentKontoPlan(soeg("1502-1", 5002)); }), 1511008);
    EXPECT_EQ(Afvist([&] { FStub.webserviceHentVarer(vareSoeg("1502-1", 5002)); }), 1511008);
    EXPECT_EQ(Afvist([&] { FStub.webserviceHentVarer(vareSoeg("1502-2", 5001)); }), 1511007);
    kunder->setEjdsysnr(999);
    EXPECT_NE(Afvist([&] { FStub.webserviceHentKunder(kunder); }), 0);
}

} // namespace StandinDataoverforselGemTest
} // namespace StandinTest
