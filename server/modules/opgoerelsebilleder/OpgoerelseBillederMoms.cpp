// The statement's VAT picture ("MX"): a VAT return of the property's SE number for each quarter of the task
// period, summed by SQL from the VAT amounts of the cash book's postings by the kind of their VAT code (the
// codes of outgoing VAT give the sales VAT, those of incoming VAT the purchase VAT), with the texts of its
// lines. Before the returns come, the picture asks whether to calculate it again when a posting affected it
// since its last calculation (until the call is repeated with 64), warns of the period's postings whose VAT
// the cash book flagged (until the call ignores the warnings) and, while a locked VAT task of last year has
// no choice on the energy-tax differences of its last quarter, asks for that choice, which it keeps.

#include <algorithm>
#include <map>
#include <optional>

#include <QDate>
#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/StandinModules.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederAfskrivning.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederMoms.h"

namespace OpgoerelseBillederMoms {
namespace {

using OpgoerelseBilleder::TFacade;
using opgoerelsebilleder::TOpgoerelseMomsInState;
using opgoerelsebilleder::TOpgoerelseMomsOutState;
using OpgoerelseBillederAfskrivning::TFejl;

const QString kMomsBillede = QStringLiteral("MX");

constexpr TFejl kBeroert{
    1792001, "Momsbilledet er berørt af ændringer siden den sidste beregning. Vil du beregne det igen?"};
constexpr TFejl kMomsAdvarsel{1792002, "Bilag %1: %2"};
constexpr TFejl kIkkeMomsbillede{1792003, "Billedet %1 er ikke opgørelsens momsbillede (MX)."};
constexpr TFejl kTekster[] = {kBeroert, kMomsAdvarsel, kIkkeMomsbillede};

// The cash book's warning that a posting's VAT amount differs from its VAT code.
constexpr int kMomsAfvigerKode = 1610411;

// The lines of a return: sales VAT, purchase VAT and their balance.
enum TLinie { liSalgsmoms = 1, liKoebsmoms = 2, liTilsvar = 3 };
constexpr struct
{
    TLinie Nr;
    const char *Tekst;
} kLinier[] = {{liSalgsmoms, "Salgsmoms"}, {liKoebsmoms, "Købsmoms"}, {liTilsvar, "Momstilsvar"}};

constexpr int kMomsprincipKvartal = 2;
constexpr int kOmfangMoms = 2;
// The version of a return the server has not stored.
constexpr int kNyVersion = -2147483647;

struct TKvartal
{
    int Fra;
    int Til;
};

// The quarters of the period from its first day on; the last one ends with the period.
QList<TKvartal> Kvartaler(int Fra, int Til)
{
    QList<TKvartal> kvartaler;
    for (QDate dag = Hovedmodul::AfDato(Fra); dag.isValid() && Hovedmodul::Dato(dag) <= Til; dag = dag.addMonths(3))
        kvartaler.append({Hovedmodul::Dato(dag), std::min(Til, Hovedmodul::Dato(dag.addMonths(3).addDays(-1)))});
    return kvartaler;
}

} // namespace

std::map<qint64, bool> MomsKoder(sqlite3 *Db, int Fra, int Til)
{
    TSqlStatement q(Db,
        "SELECT moms_kode, forvalg FROM moms_sats WHERE dato_fra <= ?2 AND (dato_til = 0 OR dato_til >= ?1) "
        "AND forvalg IN ('U', 'I')");
    q.Bind(1, Fra).Bind(2, Til);
    std::map<qint64, bool> koder;
    while (q.Step())
        koder[q.Int(0)] = q.Text(1) == QLatin1String("U");
    return koder;
}

TMomssummer Momssummer(sqlite3 *Db, int SystemNummer, int Fra, int Til, const std::map<qint64, bool> &Koder)
{
    TSqlStatement q(Db,
        "SELECT kode_moms, SUM(belob_moms_oere) FROM eksternpostering WHERE system_nummer = ?1 "
        "AND posterings_dato BETWEEN ?2 AND ?3 GROUP BY kode_moms");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til);
    TMomssummer sum;
    while (q.Step()) {
        const auto kode = Koder.find(q.Int(0));
        if (kode != Koder.end())
            (kode->second ? sum.Salg : sum.Koeb) += q.Int(1);
    }
    return sum;
}

namespace {

int SeNummer(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement q(Db, "SELECT se_nr FROM ejendom_stamdata WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    return q.Step() ? int(q.Int(0)) : 0;
}

// Whether a locked statement task of the property (of VAT only when KunMoms) overlaps the period.
bool OpgaveLaast(sqlite3 *Db, int SystemNummer, int Fra, int Til, bool KunMoms = true)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM opgoerelsesopgave WHERE system_nummer = ?1 AND tilstand_opgoerelse = 'L' "
        "AND dato_fra <= ?3 AND dato_til >= ?2 AND (?4 = 0 OR omraade = 'Moms')");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, KunMoms ? 1 : 0);
    return q.Step();
}

momsopgoerelse::MomsTilsvarState Tilsvar(sqlite3 *Db, const TCall &Call, int SystemNummer, int SeNr, const TKvartal &K,
    const std::map<qint64, bool> &Koder, bool VisAlle)
{
    const TMomssummer sum = Momssummer(Db, SystemNummer, K.Fra, K.Til, Koder);
    // Purchases are posted as negative amounts, so their VAT is too: the return shows it as a deduction.
    const qint64 beloeb[] = {0, sum.Salg, -sum.Koeb, sum.Salg + sum.Koeb};

    auto t = std::make_shared<momsopgoerelse::TMomsTilsvarState>();
    t->setId(QStringLiteral("%1:%2:%3").arg(SystemNummer).arg(SeNr).arg(K.Fra));
    // The return stored for the quarter is the one the picture locks and transfers, under its id.
    bool gemtLaast = false;
    TSqlStatement gemt(Db,
        "SELECT id, vaerdi FROM moms_tilsvar WHERE system_nummer = ?1 AND senr = ?2 AND fradato = ?3 AND tildato = ?4 "
        "ORDER BY version DESC, id DESC");
    gemt.Bind(1, SystemNummer).Bind(2, SeNr).Bind(3, K.Fra).Bind(4, K.Til);
    if (gemt.Step()) {
        t->setId(Hovedmodul::IdOfRow(gemt.Int(0)));
        gemtLaast = Bankdata::FraJson<momsopgoerelse::MomsTilsvarState>(gemt.Text(1))->tilstand() == u'L';
    }
    t->setSenr(SeNr);
    t->setSenrRet(u' ');
    t->setFradato(K.Fra);
    t->setTildato(K.Til);
    t->setMomsprincip(kMomsprincipKvartal);
    t->setOmfang(kOmfangMoms);
    t->setVersion(kNyVersion);
    t->setTilstand(gemtLaast || OpgaveLaast(Db, SystemNummer, K.Fra, K.Til) ? u'L' : u' ');
    t->setAjourdato(Hovedmodul::Today());
    t->setAjourinit(Hovedmodul::Initialer(Call));
    momsopgoerelse::MomsTilsvarLinieStateArray linier;
    for (const auto &l : kLinier) {
        // The chosen lines are those with an amount, and the balance.
        if (!VisAlle && l.Nr != liTilsvar && beloeb[l.Nr] == 0)
            continue;
        auto linie = std::make_shared<momsopgoerelse::TMomsTilsvarLinieState>();
        linie->setId(QStringLiteral("%1:%2").arg(t->id()).arg(l.Nr));
        linie->setLinienr(l.Nr);
        linie->setMomsbelob(double(beloeb[l.Nr]) / 100);
        linie->setMomsbelobRet(u' ');
        linier.append(linie);
    }
    t->setMomslinier(linier);
    return t;
}

momsopgoerelse::MomsTekstStateArray Tekster()
{
    momsopgoerelse::MomsTekstStateArray tekster;
    for (const auto &l : kLinier) {
        auto t = std::make_shared<momsopgoerelse::TMomsTekstState>();
        t->setId(QStringLiteral("MX:%1").arg(l.Nr));
        t->setLinienr(l.Nr);
        t->setTekst(QString::fromUtf8(l.Tekst));
        t->setSekvensnr(l.Nr);
        tekster.append(t);
    }
    return tekster;
}

// The period's postings whose VAT the cash book flagged, one warning each.
generel::InvalidStateStates Advarsler(sqlite3 *Db, int SystemNummer, int Fra, int Til)
{
    TSqlStatement q(Db,
        "SELECT e.id, e.bilag, m.tekst FROM kasse_posteringsmaerke m JOIN eksternpostering e ON e.id = m.postering_id "
        "WHERE e.system_nummer = ?1 AND e.posterings_dato BETWEEN ?2 AND ?3 AND m.kode = ?4 "
        "ORDER BY e.posterings_dato, e.id");
    q.Bind(1, SystemNummer).Bind(2, Fra).Bind(3, Til).Bind(4, kMomsAfvigerKode);
    generel::InvalidStateStates advarsler;
    while (q.Step()) {
        auto a = std::make_shared<generel::TInvalidStateState>();
        a->setCName(QStringLiteral("OpgoerelseMomsOutState"));
        a->setObjectID(Hovedmodul::IdOfRow(q.Int(0)));
        a->setPropertyName(QStringLiteral("belobMoms"));
        a->setErrorCode(kMomsAdvarsel.Code);
        a->setErrorText(QString::fromUtf8(kMomsAdvarsel.Text).arg(q.Int(1)).arg(q.Text(2)));
        a->setAdditionalText({QString::number(q.Int(1))});
        advarsler.append(a);
    }
    return advarsler;
}

// The last quarter of last year's period when a locked VAT task covers it.
std::optional<TKvartal> LaastKvartal(sqlite3 *Db, int SystemNummer, const OpgoerelseBilleder::TOpgavePeriode &P)
{
    if (P.SidsteFra == 0 || P.SidsteTil == 0)
        return std::nullopt;
    const QList<TKvartal> kvartaler = Kvartaler(P.SidsteFra, P.SidsteTil);
    if (kvartaler.isEmpty() || !OpgaveLaast(Db, SystemNummer, kvartaler.last().Fra, kvartaler.last().Til))
        return std::nullopt;
    return kvartaler.last();
}

bool EnergiValgt(sqlite3 *Db, int SystemNummer, const TKvartal &K)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM moms_energi_valg WHERE system_nummer = ?1 AND dato_fra = ?2 AND dato_til = ?3 AND energi = 1");
    q.Bind(1, SystemNummer).Bind(2, K.Fra).Bind(3, K.Til);
    return q.Step();
}

void GemEnergiValg(sqlite3 *Db, int SystemNummer, const TKvartal &K, const opgoerelse::MomsEnergiBeregnStateArray &Valg)
{
    for (const opgoerelse::MomsEnergiBeregnState &v : Valg) {
        TSqlStatement(Db,
            "INSERT OR REPLACE INTO moms_energi_valg (system_nummer, dato_fra, dato_til, energi, se_nr, "
            "efter_angiv, naeste_periode) VALUES (?1, ?2, ?3, 1, ?4, ?5, ?6)")
            .Bind(1, SystemNummer)
            .Bind(2, K.Fra)
            .Bind(3, K.Til)
            .Bind(4, v->seNr())
            .Bind(5, v->efterAngiv() ? 1 : 0)
            .Bind(6, v->naestePeriode() ? 1 : 0)
            .Run();
    }
}

void Behandl(sqlite3 *Db, const TCall &Call, const TOpgoerelseMomsInState &In, TOpgoerelseMomsOutState &Out)
{
    const int systemNummer = In.sysNummer();
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, systemNummer);
    if (In.billedUndertype() != kMomsBillede)
        throw OpgoerelseBillederAfskrivning::Afvist(kIkkeMomsbillede, In.billedUndertype());
    Out.setId(QStringLiteral("%1:%2:%3").arg(systemNummer).arg(kMomsBillede).arg(periode.Fra));
    // The stand-in finds no errors in the picture.
    Out.setFoersteFejlidentState(std::make_shared<posteringer::TKontoNummer14CifretState>());
    Out.setBundledCallStat(opgoerelsebilleder::BundledCallStatus::BUNDLEDCALLSTATUS_OK);
    const bool beroert = OpgoerelseBilleder::BilledeBeregning(Db, systemNummer, kMomsBillede) == 1;
    Out.setErBilledeBeroertTidlBeregnet(beroert);
    const auto status = [&] {
        Out.setStatusOplysninger(OpgoerelseBilleder::BilledeStatusoplysninger(Db, systemNummer, kMomsBillede));
    };
    const int seNr = SeNummer(Db, systemNummer);
    const auto billede = [&] {
        const std::map<qint64, bool> koder = MomsKoder(Db, periode.Fra, periode.Til);
        momsopgoerelse::MomsTilsvarStateArray tilsvar;
        for (const TKvartal &k : Kvartaler(periode.Fra, periode.Til))
            tilsvar.append(Tilsvar(Db, Call, systemNummer, seNr, k, koder, In.visAlleMoms()));
        Out.setMomsTilsvar(tilsvar);
        Out.setMomsTekster(Tekster());
        Out.setSekundaerKonti(
            OpgoerelseBilleder::BilledeTilknyttedeLinier(Db, systemNummer, kMomsBillede, In.visAlle()));
        status();
    };
    // An affected picture asks whether to calculate it again and comes as it stands meanwhile, so a "No"
    // shows it; confirmed (64) it is calculated: marked so, its warnings and energy choices asked.
    if (beroert && In.opfriskAnfordring() != 64) {
        Out.setSpoergsmaal({OpgoerelseBillederAfskrivning::Besked(kBeroert, kMomsBillede)});
        billede();
        return;
    }
    // A locked statement is read as it stands.
    if (!OpgaveLaast(Db, systemNummer, periode.Fra, periode.Til, false))
        OpgoerelseBilleder::MarkerBilledeBeregnet(Db, systemNummer, kMomsBillede);
    if (!In.ignorerAdvarsler()) {
        const generel::InvalidStateStates advarsler = Advarsler(Db, systemNummer, periode.Fra, periode.Til);
        if (!advarsler.isEmpty()) {
            Out.setAdvarsler(advarsler);
            status();
            return;
        }
    }
    if (const std::optional<TKvartal> laast = LaastKvartal(Db, systemNummer, periode);
        laast && !EnergiValgt(Db, systemNummer, *laast)) {
        // Only a choice for the property's SE number answers the question.
        opgoerelse::MomsEnergiBeregnStateArray valg;
        for (const opgoerelse::MomsEnergiBeregnState &v : In.momsEnergiBeregninger()) {
            if (v && v->seNr() == seNr)
                valg.append(v);
        }
        if (valg.isEmpty()) {
            auto spoerg = std::make_shared<opgoerelse::TMomsEnergiBeregnState>();
            spoerg->setId(QStringLiteral("%1:%2:%3").arg(systemNummer).arg(seNr).arg(laast->Fra));
            spoerg->setSeNr(seNr);
            Out.setMomsEnergiBeregninger({spoerg});
            status();
            return;
        }
        GemEnergiValg(Db, systemNummer, *laast, valg);
    }
    billede();
}

void RegisterHandlers(TDispatcher &D)
{
    // The picture's calculation marks it calculated and stores the energy choices.
    D.Serve<TFacade>().behandlOpgoerelseMoms(
        TAccess::Change(Right::Property("inState.sysNummer")), [](TCall &C, TFacade::TBehandlOpgoerelseMoms &A) {
            const TOpgoerelseMomsInState &in = Hovedmodul::Given(A.inState, "Momsbilledets inddata");
            auto out = std::make_shared<TOpgoerelseMomsOutState>();
            C.Server.Db.Transaction([&](sqlite3 *Db) { Behandl(Db, C, in, *out); });
            A.outState = out;
        });
}

// Østergård's VAT picture was calculated, and a posting has affected it since.
void SeedDemo(sqlite3 *Db)
{
    OpgoerelseBillederAfskrivning::GemTekster(Db, 792, "Momsbilledet", kTekster, int(std::size(kTekster)));
    constexpr int kOestergaard = 5001;
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, kOestergaard);
    TSqlStatement(Db,
        "INSERT INTO opgoerelsesbillede_beregning (system_nummer, billed_kode, dato_fra, dato_til, beroert) "
        "VALUES (?1, ?2, ?3, ?4, 1)")
        .Bind(1, kOestergaard)
        .Bind(2, kMomsBillede)
        .Bind(3, periode.Fra)
        .Bind(4, periode.Til)
        .Run();
}

} // namespace
} // namespace OpgoerelseBillederMoms

extern const TStandinModule OpgoerelseBillederMomsModule;
const TStandinModule OpgoerelseBillederMomsModule = {
    "opgoerelsebilleder-moms", &OpgoerelseBillederMoms::RegisterHandlers, nullptr, &OpgoerelseBillederMoms::SeedDemo};
