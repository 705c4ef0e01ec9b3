// The measured lost answers of the budget's set-up, transfers and printouts.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace BudgetOpsaetning {

constexpr int kIngenSted = -2147483647;
constexpr int kFra = 20260101;
constexpr int kTil = 20261231;
constexpr int kEjendomskalkuleFindes = 1302002;

budget::KolonneOpsaetningState Opsaetning(const QString &Id, const QString &Navn)
{
    auto o = std::make_shared<budget::TKolonneOpsaetningState>();
    o->setId(Id);
    o->setKolonneOpsNavn(Navn);
    return o;
}

// A new set-up of the budget screen with the current one's columns, as "Gem som" saves it.
void NyOpsaetning(const QString &Navn)
{
    budget::TBudgetFacadeStub stub;
    const QString aktuel = stub.hentAktuelleKolonneOpsaetning(kOestergaard, budget::KolonneOpsType(0))->id();
    const budget::KolonneOpstillingStateArray kolonner
        = stub.listKolonneOpstillingTilKolonneOpsaetning(kOestergaard, budget::KolonneOpsType(0), aktuel);
    generel::InvalidStateStates spoergsmaal;
    stub.saveKolonneOpsaetningMedOpstilling(kOestergaard, spoergsmaal, false, budget::KolonneOpsType(0),
        Opsaetning(QStringLiteral("[NEW]1"), Navn), kolonner, 1);
}

// Østergård's budget screen goes back from a second set-up to its default one, chosen in the screen's list.
QString VaelgOpsaetning(StandinTabtSvarMaalingTest &)
{
    budget::TBudgetFacadeStub stub;
    const auto navngivet = [&](const QString &Navn) -> QString {
        for (const auto &o : stub.listKolonneOpsaetning(kOestergaard, budget::KolonneOpsType(0), 1))
            if (o && o->kolonneOpsNavn() == Navn)
                return o->id();
        return {};
    };
    if (navngivet(QStringLiteral("Tabt svar")).isEmpty())
        NyOpsaetning(QStringLiteral("Tabt svar"));
    const QString standard = navngivet(QStringLiteral("Default kolonne opsætning"));
    stub.saveKolonneOpsaetning(
        kOestergaard, budget::KolonneOpsType(0), Opsaetning(standard, QStringLiteral("Default kolonne opsætning")));
    return {};
}

QString GemOpsaetningSom(StandinTabtSvarMaalingTest &)
{
    NyOpsaetning(QStringLiteral("Tabt svar"));
    return {};
}

// A new account interval of a line of the definition's pane "RB".
QString DefLinieInterval(StandinTabtSvarMaalingTest &T)
{
    auto i = Ny<budget::TBudgetDefLinieIntervalState>();
    i->setFraInterval(970000);
    i->setTilInterval(971099);
    i->setIType(budget::IntervalType::KONTO);
    budget::BudgetDefLinieState linie;
    budget::TBudgetFacadeStub().saveBudgetDefLinieIntv(T.DemoId("SELECT id FROM budget_def_rude WHERE rude_id = 'RB'"),
        T.DemoId("SELECT min(id) FROM budget_def_linie WHERE rude_id = 'RB'"), i, linie);
    return {};
}

budget::BudgetKtoKoblParamState KoblingParam()
{
    auto p = std::make_shared<budget::TBudgetKtoKoblParamState>();
    p->setSystemNr(kOestergaard);
    p->setHovedKonto(111000);
    p->setAlternativNr(1);
    p->setStedNr(kIngenSted);
    p->setFraDato(kFra);
    p->setTilDato(kTil);
    return p;
}

// A new link of main account 1110 00 to an account Østergård's links do not yet feed.
QString DetailKobling(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<budget::TBudgetDetailKtoKoblState>();
    k->setTilkobletKonto(201005);
    k->setBeregner(u'K');
    k->setGyldigFra(kFra);
    k->setBeregnKvantum(u'N');
    k->setBeregnBelob(u'P');
    k->setSatsBelob(25);
    k->setFordelingsKode(1);
    k->setForvalgMoms(u'I');
    k->setForvalgVirkPriv(QStringLiteral("1"));
    budget::TBudgetFacadeStub().saveBudgetDetailKtoKobl(KoblingParam(), k, 1);
    return {};
}

// The nation's links of main account 1110 00 become Østergård's: the link it has on the same accounts is asked
// about and then replaced, as the screen asks.
QString OverfoerKoblinger(StandinTabtSvarMaalingTest &)
{
    budget::TBudgetFacadeStub stub;
    const budget::BudgetKtoKoblParamState p = KoblingParam();
    generel::InvalidStateStates advarsler;
    stub.overfoerBudgetDetailKtoKobl(p, advarsler, 1);
    if (!advarsler.isEmpty()) {
        p->setIgnorerAdvarsler(true);
        advarsler.clear();
        stub.overfoerBudgetDetailKtoKobl(p, advarsler, 1);
    }
    return Fejl(advarsler);
}

struct TUdgave
{
    budget::UdskriftsBestilState Bestilling;
    budget::UdskriftsBestilValgStateArray Valg;
    budget::KolonneOpstillingState Kolonne;
};

// The national edition of the budget's printout (700) with its lines and the column it prints.
TUdgave LandsUdgave()
{
    budget::UdskriftsBestilValgStateArray valg;
    budget::KolonneOpstillingStateArray kolonner;
    generel::InvalidStateStates fejl;
    const budget::UdskriftsBestilStateArray udgaver
        = budget::TBudgetFacadeStub().listUdskriftsBestil(kOestergaard, 700, 1, valg, kolonner, fejl);
    TUdgave u;
    for (const auto &b : udgaver)
        if (b && b->niveau() == u"L")
            u.Bestilling = std::make_shared<budget::TUdskriftsBestilState>(*b);
    QList<int> numre;
    for (const auto &v : valg)
        if (v && !numre.contains(v->linienr())) {
            numre << v->linienr();
            u.Valg.append(v);
        }
    for (const auto &k : kolonner)
        if (k && u.Bestilling && k->kolonneNr() == u.Bestilling->opgaveKolonne())
            u.Kolonne = k;
    return u;
}

// The national edition saved under a name of Østergård's own.
QString UdskriftsUdgave(StandinTabtSvarMaalingTest &)
{
    TUdgave u = LandsUdgave();
    if (!u.Bestilling || !u.Kolonne)
        return QStringLiteral("no national edition or column");
    u.Bestilling->setGemSomNy(true);
    u.Bestilling->setUdgave(QStringLiteral("Tabt svar"));
    generel::InvalidStateStates fejl;
    budget::TBudgetFacadeStub().saveUdskriftsBestil(kOestergaard, u.Bestilling, u.Valg, fejl, u.Kolonne);
    return Fejl(fejl);
}

// The budget's printout as a PDF, its column's task recalculated first.
QString BudgetUdskrift(StandinTabtSvarMaalingTest &)
{
    const TUdgave u = LandsUdgave();
    if (!u.Bestilling)
        return QStringLiteral("no national edition");
    auto p = std::make_shared<budget::TUdskriftsParamState>();
    p->setVersionNr(1);
    p->setSystemNr(kOestergaard);
    p->setBstNr(700);
    p->setUdskriftsType(QStringLiteral("PDF"));
    p->setBeregnIndenUdskrift(true);
    budget::TBudgetFacadeStub().udskrivBudgetUdskrift(p, u.Bestilling, u.Valg);
    return {};
}

// The specialist module's delivery of Østergård becomes the calculations of its budget task of the year.
QString ImporterKalkuler(StandinTabtSvarMaalingTest &T)
{
    budget::TBudgetFacadeStub stub;
    const QString opgave = T.DemoId("SELECT min(id) FROM budget_opgave WHERE system_nummer = 5001 AND "
                                    "alternativ_nr = 1 AND fra_dato = 20260101");
    budget::IndlaesKalkuleEjendomStamdataState stamdata;
    budget::SOAFagmodulStateArray leveringer;
    stub.hentEjendomsKalkulerTilIndlaesning(kOestergaard, 4, opgave, stamdata, leveringer);
    if (leveringer.isEmpty())
        return QStringLiteral("no delivery");
    generel::InvalidStateStates fejl;
    stub.importerEjendomsKalkuler(kOestergaard, 1, opgave, leveringer, fejl, 1);
    return Fejl(fejl);
}

// The national calculation of branch 120 becomes Østergård's own; one it has is replaced when the user says
// so, as the screen asks.
QString LandsKalkuleTilEjendom(StandinTabtSvarMaalingTest &)
{
    budget::TBudgetFacadeStub stub;
    budget::EnhedsKalkuleLinieStateArray linier;
    budget::UdvaelgelsesKriterieStateArray kriterier;
    const budget::EnhedsKalkuleLandState land
        = stub.listEnhedsKalkuleLand(kOestergaard, 120, kFra, kTil, linier, kriterier, false, 1);
    try {
        stub.overfoerEnhedsKalkuleLandTilEjendom(kOestergaard, 1, kIngenSted, kFra, kTil, land, kriterier, false);
    } catch (const EInvalidStateException &e) {
        if (e.errorCode() != kEjendomskalkuleFindes)
            throw;
        stub.overfoerEnhedsKalkuleLandTilEjendom(kOestergaard, 1, kIngenSted, kFra, kTil, land, kriterier, true);
    }
    return {};
}

QString KalkulerTilFaggrene(StandinTabtSvarMaalingTest &)
{
    auto p = std::make_shared<budget::TBudgetSOAParamState>();
    p->setKalkulerMark(true);
    p->setProduktNumreAlle(true);
    p->setProdGreneMark(true);
    budget::TBudgetFacadeStub().overfoerXMLTilFaggrene(p);
    return {};
}

// Nordgård's statement of the year has no budget task: once its budget has its first alternative, the
// follow-up makes the task, confirmed.
QString OpgaverFraRegnskabet(StandinTabtSvarMaalingTest &)
{
    constexpr int kNordgaard = 5004;
    budget::TBudgetFacadeStub stub;
    if (stub.listAlternativ(kNordgaard).isEmpty()) {
        auto a = Ny<budget::TAlternativState>();
        a->setAlternativNr(1);
        a->setAlternativTekst(QStringLiteral("Basis"));
        stub.saveAlternativ(a, kNordgaard);
    }
    generel::InvalidStateStates advarsler;
    stub.danBudgetOpgaverSomFindesIRegnskabet(kNordgaard, true, advarsler);
    return Fejl(advarsler);
}

} // namespace BudgetOpsaetning

const std::vector<TMaalt> &MaalteBudgetOpsaetning()
{
    using namespace BudgetOpsaetning;
    static const std::vector<TMaalt> raekker = {
        {"BudgetFacade.saveKolonneOpsaetning", Opretter, Harmloes, VaelgOpsaetning},
        {"BudgetFacade.saveKolonneOpsaetningMedOpstilling", Opretter, Dobbelt, GemOpsaetningSom},
        {"BudgetFacade.saveBudgetDefLinieIntv", Opretter, Dobbelt, DefLinieInterval, kLandsadm},
        {"BudgetFacade.saveBudgetDetailKtoKobl", Opretter, Dobbelt, DetailKobling},
        {"BudgetFacade.overfoerBudgetDetailKtoKobl", Opretter, Harmloes, OverfoerKoblinger},
        {"BudgetFacade.saveUdskriftsBestil", Opretter, Dobbelt, UdskriftsUdgave},
        {"BudgetFacade.udskrivBudgetUdskrift", Sender, Harmloes, BudgetUdskrift},
        {"BudgetFacade.importerEjendomsKalkuler", Opretter, Harmloes, ImporterKalkuler},
        {"BudgetFacade.overfoerEnhedsKalkuleLandTilEjendom", Opretter, Harmloes, LandsKalkuleTilEjendom},
        {"BudgetFacade.overfoerXMLTilFaggrene", Opretter, Dobbelt, KalkulerTilFaggrene, kLandsadm},
        {"BudgetFacade.danBudgetOpgaverSomFindesIRegnskabet", Opretter, Harmloes, OpgaverFraRegnskabet},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
