// The measured lost answers of the statement pictures and postings, and of the statement's tasks, status slips,
// notes and VAT returns.

#include <functional>

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_c.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_c.h"
#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Opgoerelse {

using opgoerelsebilleder::TOpgoerelseBillederFacadeStub;
using posteringer::TPosteringerFacadeStub;

const opgoerelsebilleder::Niveau kEjendom{2};

// A heading of Østergård's own for the production-branch analysis's fifth column, which has none.
QString KolonneOverskrift(StandinTabtSvarMaalingTest &)
{
    auto o = Ny<opgoerelsebilleder::TAnalyseKolonneOverskriftState>();
    o->setAnalyseNr(11);
    o->setKolonneNr(5);
    o->setOverskrift1(QStringLiteral("Tabt svar"));
    generel::InvalidStateStates fejl;
    TOpgoerelseBillederFacadeStub().saveKolonneOverskrift(
        11, QStringLiteral("SA"), u'P', kEjendom, kOestergaard, o, fejl);
    return Fejl(fejl);
}

// A new interval of the first column, first sent as the dialog does: an overlap is asked about.
QString AnalyseInterval(StandinTabtSvarMaalingTest &)
{
    auto i = Ny<opgoerelsebilleder::TAnalyseIntervalState>();
    i->setKolonneNr(1);
    i->setIntervalFra(110);
    i->setIntervalTil(120);
    generel::InvalidStateStates spoergsmaal;
    TOpgoerelseBillederFacadeStub().saveAnalyseInterval(
        11, QStringLiteral("SA"), u'P', kEjendom, 4, kOestergaard, DemoDato(0, 1231), i, spoergsmaal, true);
    return Fejl(spoergsmaal);
}

QString AnalyseFordeling(StandinTabtSvarMaalingTest &)
{
    auto f = Ny<opgoerelsebilleder::TAnalyseFordelingState>();
    f->setFordelingIdent(7);
    f->setFordelingTxt(QStringLiteral("Tabt svar"));
    f->setEnhedsType(3);
    TOpgoerelseBillederFacadeStub().saveAnalyseFordeling(u'P', DemoDato(0, 1231), f);
    return {};
}

opgoerelsebilleder::PreviewOutState Preview()
{
    auto in = std::make_shared<opgoerelsebilleder::TPreviewInState>();
    in->setId(QStringLiteral("[NEW]1"));
    in->setSysNummer(kOestergaard);
    in->setAktuelKredsnr(4);
    in->setAktuelBrugersKredsNr(4);
    in->setAktuelBrugertype(10);
    in->setBilledUndertype(QStringLiteral("GS"));
    in->setUdgave(u'A');
    in->setBeregnIntern(true);
    in->setBeregningVersion(-1);
    in->setVisSidsteAar(true);
    opgoerelsebilleder::PreviewOutState out;
    TOpgoerelseBillederFacadeStub().behandlPreview(in, out);
    return out;
}

QString BehandlPreview(StandinTabtSvarMaalingTest &)
{
    return Preview() ? QString() : QStringLiteral("no preview");
}

// The order a preview's lines and remarks are saved under: the stand-in's first, made by the preview the
// screen opens with. Whether it is there is asked by deleting a remark it cannot hold, which changes nothing.
QString MedBestilling(const std::function<void(int)> &Gem)
{
    constexpr int kBestilling = 1;
    try {
        auto ingen = std::make_shared<opgoerelsebilleder::TPreviewBemerkningState>();
        ingen->setId(QStringLiteral("0"));
        TOpgoerelseBillederFacadeStub().deleteBemPreview(4, kOestergaard, kBestilling, ingen);
    } catch (const EInvalidStateException &e) {
        if (e.errorCode() == 1793003 && Preview()->bestillingsnummer() != kBestilling)
            return QStringLiteral("the preview made another order than the first");
    }
    Gem(kBestilling);
    return {};
}

QString PreviewLinie(StandinTabtSvarMaalingTest &)
{
    return MedBestilling([](int Bestilling) {
        auto l = std::make_shared<opgoerelsebilleder::TPreviewLinieState>();
        l->setId(QStringLiteral("%1:1:1").arg(Bestilling));
        l->setLtext(QStringLiteral("Tabt svar"));
        TOpgoerelseBillederFacadeStub().savePreviewLinie(kOestergaard, 4, Bestilling, l);
    });
}

QString BemPreview(StandinTabtSvarMaalingTest &)
{
    return MedBestilling([](int Bestilling) {
        auto b = Ny<opgoerelsebilleder::TPreviewBemerkningState>();
        b->setAfsnit(1);
        b->setAktiv(u'J');
        b->setNavn(QStringLiteral("Tabt svar"));
        b->setTekst(QStringLiteral("Tabt svar"));
        TOpgoerelseBillederFacadeStub().saveBemPreview(4, kOestergaard, Bestilling, b);
    });
}

// Last year's record, the one the dialog edits, with a changed count of pigs.
QString ForskelsBeloeb(StandinTabtSvarMaalingTest &)
{
    TOpgoerelseBillederFacadeStub stub;
    const opgoerelsebilleder::ForskelsBeloebState f = stub.hentForskelsBeloeb(DemoDato(1, 1231), kOestergaard);
    f->setSvinAntalDetteAar(901);
    stub.gemForskelsBeloeb(kOestergaard, f);
    return {};
}

// Søndergård has no records yet (Østergård's task has its opening record in the demo data).
QString PrimoForskelsBelob(StandinTabtSvarMaalingTest &)
{
    TOpgoerelseBillederFacadeStub().opretPrimoForskelsBelob(5003);
    return {};
}

posteringer::PosteringState Efterpostering(int Grund, double Belob)
{
    auto p = Ny<posteringer::TPosteringState>();
    p->setSystemNummer(kOestergaard);
    p->setPosteringsTypeKode(u'E');
    p->setDato(DemoDato(0, 1231));
    p->setKontoGrundkonto(Grund);
    p->setTekstPostering(QStringLiteral("Tabt svar"));
    p->setBelob(Belob);
    p->setRegnskabsType(u'F');
    p->setKodeSted(-1);
    p->setKodeProduktionsgren(-1);
    return p;
}

// "Slut postering" on the grain picture: the adjusting pair saved, the picture and statement calculated, the
// controls run and read, as the picture's line save bundles them.
QString BundledCalls(StandinTabtSvarMaalingTest &)
{
    auto in = std::make_shared<opgoerelsebilleder::TBundledCallsInState>();
    in->setId(QStringLiteral("[NEW]1"));
    in->setSysNummer(kOestergaard);
    in->setAktuelKredsnr(4);
    in->setBilledUndertype(QStringLiteral("KK"));
    in->setFunkBeregnOpgoerelse(3);
    in->setUdfoerSavePostering(true);
    in->setUdfoerErBilledeBerort(true);
    in->setUdfoerBeregnBillede(true);
    in->setUdfoerUdforKontroller(true);
    in->setUdfoerBeregnOpgoerelse(true);
    in->setUdfoerHentKontrolUdfald(true);
    in->setUdfoerHentStatusOplysninger(true);
    auto inOut = std::make_shared<opgoerelsebilleder::TBundledCallsInOutState>();
    inOut->setPostering(Efterpostering(1010, 500));
    posteringer::PosteringState mod = Efterpostering(6010, -500);
    mod->setDebetKredit(u'K');
    inOut->setModPostering(mod);
    opgoerelsebilleder::BundledCallsOutState out;
    TOpgoerelseBillederFacadeStub().DoBundledCalls(in, inOut, out);
    return Fejl(out->fejl()) + Fejl(out->fejlModpost());
}

// Vestergård's approved slip of the task's year, transferred as the dialog sends it once its warning is
// accepted (the first call only warns).
QString OverfoerStatusSeddel(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl, spoergsmaal;
    opgoerelse::TOpgoerelseFacadeStub().overfoerStatusSeddel(
        5002, DemoDato(0, 101), DemoDato(0, 1231), 64, fejl, spoergsmaal);
    return Fejl(fejl);
}

posteringer::FlytningAfPosterState Flytning()
{
    auto f = Ny<posteringer::TFlytningAfPosterState>();
    f->setNiveau(u'E');
    f->setSystemnr(kOestergaard);
    f->setKredsnr(4);
    f->setKontoGrundFra(3410);
    f->setKontoSpecFra(0);
    f->setKontoGrundTil(3210);
    f->setKontoSpecTil(0);
    f->setStartDato(DemoDato(0, 101));
    f->setRegnskab(true);
    return f;
}

QString GemFlytning(StandinTabtSvarMaalingTest &)
{
    posteringer::FlytningAfPosterState f = Flytning();
    generel::InvalidStateStates fejl;
    TPosteringerFacadeStub().gemFlytning(f, fejl, 0);
    return Fejl(fejl);
}

// The property's waiting order carried out; the order is made first where the property has none.
QString FlytPosteringer(StandinTabtSvarMaalingTest &)
{
    TPosteringerFacadeStub stub;
    generel::InvalidStateStates fejl;
    bool venter = false;
    if (stub.hentFlytninger(u'E', kOestergaard, false, true, fejl, venter).isEmpty()) {
        posteringer::FlytningAfPosterState f = Flytning();
        stub.gemFlytning(f, fejl, 0);
        if (!fejl.isEmpty())
            return Fejl(fejl);
    }
    posteringer::FlytningAfPosterState flytning;
    QString id;
    stub.flytPosteringerFraEenKonto(u'E', kOestergaard, false, false, flytning, id, venter);
    return {};
}

// Template 9's closing quantity typed on the feed account.
QString StatusposteringSkatOgDrift(StandinTabtSvarMaalingTest &)
{
    auto s = std::make_shared<posteringer::TStatusposteringSkatOgDriftState>();
    s->setSystemNummer(kOestergaard);
    s->setUndertype(QStringLiteral("FO"));
    s->setKontoGrund(2010);
    s->setKontoSpec(0);
    s->setKodeSted(-1);
    s->setKodeProduktionsgren(-1);
    s->setKodeVirkprivat(u' ');
    s->setKodePerson(u' ');
    s->setKvantum1(4321);
    s->setKvantum1Indtastet(u'*');
    s->setKvantum2(0);
    s->setKvantum2Indtastet(u' ');
    generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
    TPosteringerFacadeStub().genererStatusposteringSkatOgDrift(s, 0, fejl1, fejl2, spoergsmaal);
    return Fejl(fejl1) + Fejl(fejl2);
}

// An opening posting on the feed account, dated the task's opening and confirmed though it leaves last
// year's closing.
QString StatusposteringPrimo(StandinTabtSvarMaalingTest &T)
{
    auto p = Ny<posteringer::TPosteringState>();
    p->setSystemNummer(kOestergaard);
    p->setPosteringsTypeKode(u'U');
    p->setKontoGrundkonto(2010);
    p->setKontoSpecifikation(0);
    p->setDato(DemoDato(1, 1231));
    p->setRegnskabsType(u'F');
    p->setKodeSted(-1);
    p->setKodeProduktionsgren(-1);
    p->setBelob(125);
    generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
    TPosteringerFacadeStub().saveStatusposteringPrimo(
        64, p, 4, T.Kontoplan(), DemoDato(0, 101), DemoDato(0, 1231), fejl, meddelelser, spoergsmaal);
    return Fejl(fejl) + Fejl(spoergsmaal);
}

// The cash account's difference, which the server posts against the bank by itself.
QString Efterpostering(StandinTabtSvarMaalingTest &)
{
    auto f = std::make_shared<posteringer::TForeslagEfterposteringState>();
    f->setSystemNummer(kOestergaard);
    f->setRegnskabsType(u'F');
    f->setKontoGrund(6110);
    f->setKontoSpec(0);
    f->setKodeSted(-1);
    f->setKodeProduktionsgren(-1);
    f->setKodeVirkprivat(u' ');
    f->setKodePerson(u' ');
    f->setAntal(-1e125);
    f->setBelob(250);
    generel::InvalidStateStates fejl1, fejl2, spoergsmaal, fejl3;
    TPosteringerFacadeStub().autoGenererEfterpostering(f, 0, fejl1, fejl2, spoergsmaal, fejl3);
    return Fejl(fejl1) + Fejl(fejl2) + Fejl(fejl3);
}

// Østergård's slip in "Dannet", approved as "Godkend" sends it.
QString GodkendStatusSeddel(StandinTabtSvarMaalingTest &T)
{
    opgoerelse::TOpgoerelseFacadeStub stub;
    opgoerelse::StatusseddelStateArray sedler;
    stub.hentStatusSedler(kOestergaard, sedler);
    const QString id = T.DemoId("SELECT id FROM statusseddel WHERE system_nummer = 5001");
    for (const opgoerelse::StatusseddelState &s : sedler)
        if (s && s->id() == id) {
            stub.laasStatusSeddel(s);
            return {};
        }
    return QStringLiteral("no slip ") + id;
}

// The decisions on the outside data that touch Østergård's period, as "Opfrisk berørt" sends them.
QString OpfriskBeroert(StandinTabtSvarMaalingTest &)
{
    opgoerelse::TOpgoerelseFacadeStub().opfriskBeroertEksterneData(kOestergaard, false);
    return {};
}

QString AnnullerOpfriskBeroert(StandinTabtSvarMaalingTest &)
{
    opgoerelse::TOpgoerelseFacadeStub().annullerOpfriskBerortEksterneData(kOestergaard);
    return {};
}

generel::PeriodeState Aaret(int AarTilbage)
{
    auto periode = std::make_shared<generel::TPeriodeState>();
    periode->setFraDato(DemoDato(AarTilbage, 101));
    periode->setTilDato(DemoDato(AarTilbage, 1231));
    return periode;
}

// The condition that a task of Østergård's (its area, AarTilbage years back) has not been changed since the demo
// data was made: the preparation of a call is made once on each stand-in, not before the call's repeat.
std::string Uaendret(const char *Omraade, int AarTilbage)
{
    return std::string("NOT EXISTS (SELECT 1 FROM opgoerelsesopgave_ajour WHERE system_nummer = 5001 AND dato_fra = ")
        + std::to_string(DemoDato(AarTilbage, 101)) + " AND omraade = '" + Omraade + "')";
}

std::string Opgaven(const char *Omraade, int AarTilbage)
{
    return std::string(" WHERE system_nummer = 5001 AND dato_fra = ") + std::to_string(DemoDato(AarTilbage, 101))
        + " AND omraade = '" + Omraade + "' AND " + Uaendret(Omraade, AarTilbage);
}

// A command of the overview on this year's task of the area, its states set in the data first.
using TOpgavekommando
    = void (opgoerelse::TOpgoerelseFacadeStub::*)(int, const QString &, const generel::PeriodeState &);

QString PaaOpgaven(StandinTabtSvarMaalingTest &T, const char *Omraade, const char *Tilstande, TOpgavekommando Kommando)
{
    T.Saet(std::string("UPDATE opgoerelsesopgave SET ") + Tilstande + Opgaven(Omraade, 0));
    (opgoerelse::TOpgoerelseFacadeStub().*Kommando)(kOestergaard, QString::fromLatin1(Omraade), Aaret(0));
    return {};
}

// This year's tax task, checked, locked as "Lås opgørelse" sends it.
QString LaasOpgoerelse(StandinTabtSvarMaalingTest &T)
{
    return PaaOpgaven(T, "Skat", "tilstand_opgoerelse = 'T'", &opgoerelse::TOpgoerelseFacadeStub::laasOpgoerelse);
}

// This year's operating task, its statement locked and its completion checked, locked without the warning, as the
// user's Yes to it sends it.
QString LaasFaerdiggoerelse(StandinTabtSvarMaalingTest &T)
{
    T.Saet(
        "UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'L', tilstand_faerdiggoerelse = 'T'" + Opgaven("Drift", 0));
    generel::InvalidStateStates fejl, advarsler;
    opgoerelse::TOpgoerelseFacadeStub().laasFaerdiggoerelse(
        kOestergaard, QStringLiteral("Drift"), Aaret(0), fejl, advarsler, false);
    return Fejl(fejl);
}

// Last year's locked tax task, closed, its closing undone as "Ophæv afslut" sends it.
QString OphaevAfsluttet(StandinTabtSvarMaalingTest &T)
{
    T.Saet("INSERT INTO opgoerelsesopgave_afsluttet (system_nummer, dato_fra, dato_til, omraade, faerdiggoerelse) "
           "SELECT 5001, "
        + std::to_string(DemoDato(1, 101)) + ", " + std::to_string(DemoDato(1, 1231)) + ", 'Skat', 0 WHERE "
        + Uaendret("Skat", 1));
    opgoerelse::TOpgoerelseFacadeStub().ophaevAfsluttet(kOestergaard, QStringLiteral("Skat"), Aaret(1));
    return {};
}

// Østergård's accepted note on the grain sales, its acceptance lifted.
QString OphaevAccepterNotat(StandinTabtSvarMaalingTest &T)
{
    notater::TNotaterFacadeStub().ophaevAccepterNotat(
        T.DemoId("SELECT min(id) FROM notat WHERE system_nummer = 5001 AND accept_dato <> 0"), DemoDato(0, 1231),
        generel::Opgavetyper::OPGOERELSE);
    return {};
}

QString LaasMomsAngivelse(StandinTabtSvarMaalingTest &T)
{
    momsopgoerelse::TMomsOpgoerelseFacadeStub().laasMomsAngivelse(
        T.DemoId("SELECT min(id) FROM moms_tilsvar WHERE system_nummer = 5001"));
    return {};
}

// Østergård's first return of this year locked and sent to the tax authority, as the second step of "Lås og
// overfør" sends it once the question is answered.
QString LaasOgOverfoerMoms(StandinTabtSvarMaalingTest &T)
{
    int trin = 2;
    generel::InvalidStateStates spoergsmaal, fejl;
    momsopgoerelse::TMomsOpgoerelseFacadeStub().laasOgOverfoerMomsTilSkat(kOestergaard, trin,
        T.DemoId("SELECT min(id) FROM moms_tilsvar WHERE system_nummer = 5001 AND fradato >= "
            + std::to_string(DemoDato(0, 101))),
        spoergsmaal, fejl, false);
    return Fejl(fejl) + Fejl(spoergsmaal);
}

// Vestergård's slip, waiting for the decision, put off.
QString AnnullerStatusSeddel(StandinTabtSvarMaalingTest &)
{
    opgoerelse::TOpgoerelseFacadeStub().annullerStatusSeddel(5002, DemoDato(0, 101), DemoDato(0, 1231));
    return {};
}

// This year's locked tax task closed, as "Afslut opgørelse" sends it.
QString AfslutOpgoerelse(StandinTabtSvarMaalingTest &T)
{
    return PaaOpgaven(T, "Skat", "tilstand_opgoerelse = 'L'", &opgoerelse::TOpgoerelseFacadeStub::afslutOpgoerelse);
}

// This year's operating task, its statement and completion locked, its completion closed.
QString AfslutFaerdiggoerelse(StandinTabtSvarMaalingTest &T)
{
    return PaaOpgaven(T, "Drift", "tilstand_opgoerelse = 'L', tilstand_faerdiggoerelse = 'L'",
        &opgoerelse::TOpgoerelseFacadeStub::afslutFaerdiggoerelse);
}

// The statement started at its first picture in the session, as the pictures' window opens.
QString StartetOpgoerelse(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl;
    opgoerelse::TOpgoerelseFacadeStub().startOpgorelse(kOestergaard, fejl, 0);
    return Fejl(fejl);
}

// "Næste" in the pictures' window: the session's active picture moves on.
QString NaesteBillede(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl;
    opgoerelse::TOpgoerelseFacadeStub().naeste(kOestergaard, fejl, 0);
    return Fejl(fejl);
}

} // namespace Opgoerelse

const std::vector<TMaalt> &MaalteOpgoerelse()
{
    using namespace Opgoerelse;
    static const std::vector<TMaalt> raekker = {
        {"OpgoerelseBillederFacade.saveKolonneOverskrift", Opretter, Harmloes, KolonneOverskrift},
        {"OpgoerelseBillederFacade.saveAnalyseInterval", Opretter, Dobbelt, AnalyseInterval},
        {"OpgoerelseBillederFacade.saveAnalyseFordeling", Opretter, Dobbelt, AnalyseFordeling, kLandsadm},
        {"OpgoerelseBillederFacade.saveBemPreview", Opretter, Dobbelt, BemPreview},
        {"OpgoerelseBillederFacade.savePreviewLinie", Opretter, Harmloes, PreviewLinie},
        {"OpgoerelseBillederFacade.behandlPreview", Opretter, Dobbelt, BehandlPreview},
        {"OpgoerelseBillederFacade.gemForskelsBeloeb", Bogfoerer, Harmloes, ForskelsBeloeb},
        {"OpgoerelseBillederFacade.opretPrimoForskelsBelob", Bogfoerer, Harmloes, PrimoForskelsBelob},
        {"OpgoerelseBillederFacade.DoBundledCalls", Bogfoerer, Dobbelt, BundledCalls},
        {"OpgoerelseFacade.overfoerStatusSeddel", Opretter, Dobbelt, OverfoerStatusSeddel},
        {"PosteringerFacade.gemFlytning", Opretter, Dobbelt, GemFlytning},
        {"PosteringerFacade.flytPosteringerFraEenKonto", Bogfoerer, Harmloes, FlytPosteringer},
        {"PosteringerFacade.genererStatusposteringSkatOgDrift", Bogfoerer, Dobbelt, StatusposteringSkatOgDrift},
        {"PosteringerFacade.saveStatusposteringPrimo", Bogfoerer, Dobbelt, StatusposteringPrimo},
        {"PosteringerFacade.autoGenererEfterpostering", Bogfoerer, Dobbelt, Efterpostering},
        {"OpgoerelseFacade.laasStatusSeddel", SkifterTilstand, Afvist, GodkendStatusSeddel},
        {"OpgoerelseFacade.opfriskBeroertEksterneData", SkifterTilstand, Afvist, OpfriskBeroert},
        {"OpgoerelseFacade.annullerOpfriskBerortEksterneData", SkifterTilstand, Afvist, AnnullerOpfriskBeroert},
        {"OpgoerelseFacade.laasOpgoerelse", SkifterTilstand, Afvist, LaasOpgoerelse},
        {"OpgoerelseFacade.laasFaerdiggoerelse", SkifterTilstand, Afvist, LaasFaerdiggoerelse},
        {"OpgoerelseFacade.ophaevAfsluttet", SkifterTilstand, Afvist, OphaevAfsluttet},
        {"OpgoerelseFacade.afslutOpgoerelse", Laaser, Harmloes, AfslutOpgoerelse},
        {"OpgoerelseFacade.afslutFaerdiggoerelse", Laaser, Harmloes, AfslutFaerdiggoerelse},
        {"OpgoerelseFacade.naeste", AendrerVedNoegle, Dobbelt, NaesteBillede, {}, StartetOpgoerelse},
        {"NotaterFacade.ophaevAccepterNotat", SkifterTilstand, Afvist, OphaevAccepterNotat},
        {"MomsOpgoerelseFacade.laasMomsAngivelse", Laaser, Harmloes, LaasMomsAngivelse},
        {"MomsOpgoerelseFacade.laasOgOverfoerMomsTilSkat", SkifterTilstand, Afvist, LaasOgOverfoerMoms},
        {"OpgoerelseFacade.annullerStatusSeddel", Laaser, Harmloes, AnnullerStatusSeddel, {}, nullptr, nullptr, true},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
