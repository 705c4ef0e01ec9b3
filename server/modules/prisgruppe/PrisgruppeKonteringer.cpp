// The posting rules of the price groups per level: an account of the chart calculated by a formula from a
// price group's values, keyed by account * 1000 + formula, with its versions as the price groups have them.

#include <algorithm>
#include <climits>
#include <set>

#include <QDate>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/prisgruppe/Prisgruppe.h"

namespace Prisgruppe {

namespace {

using TFacade = prisgruppe::TPrisgruppeFacadeSkeleton;
using prisgruppe::KonteringState;
using prisgruppe::KonteringStateArray;
using prisgruppe::TKonteringState;

// Goes with each objection raised here and is handed on to Gem, so that overlaps found there are
// reported under the same class.
constexpr const char *kKonteringCName = "KonteringState";
// The chart of the national and district rules: the demo chart.
constexpr int kLandsKontoplan = 1;

// Matches the exact wire keys. An account member added to KonteringArt has to be added here too,
// or its -1 or 0 would count as a value the level sets. The rule's own "konto" is absent because
// it is part of the key.
bool ErKontoMedlem(std::string_view Key)
{
    return Key == "konto1" || Key == "konto2" || Key == "fraGrundlag1" || Key == "tilGrundlag1" || Key == "fraGrundlag2"
        || Key == "tilGrundlag2";
}

// An account member without an account (-1, or the 0 of a new rule) is a value no level sets.
bool ErTomKonteringVaerdi(std::string_view Key, const boost::json::value &Value)
{
    // The kind is tested before the value is read, as get_int64 requires a value that holds an
    // int64.
    return ErKontoMedlem(Key) && Value.is_int64() && (Value.get_int64() == -1 || Value.get_int64() == 0);
}

// Account 641001 with formula 3 gives 641001003, so keys sort by account and then by formula.
// Dividing by 1000 and taking the remainder gives both back, which holds only while the formula
// stays within 0 to 999.
qint64 Noegle(int Konto, int Formel)
{
    // Widened before the multiplication, so that a large account number does not overflow int.
    return qint64(Konto) * 1000 + Formel;
}

// Serves both the account texts and the account checks, so a rule is checked against the same
// chart its text is read from.
int KontoplanNr(sqlite3 *Db, const TNiveau &Niveau)
{
    return Niveau.IsEjendom() ? Kontoplan::EjendommensKontoplan(Db, Niveau.SystemNr) : kLandsKontoplan;
}

// Needs at least one row, since it reads the front one; KonteringSvar is the way in when there may
// be none. The rows share one key, so any of them would give the account and formula.
KonteringState KonteringVaerdi(sqlite3 *Db, const TNiveau &Niveau, int Dato, const std::vector<TRaekke> &Raekker)
{
    boost::json::object json = Effektiv(KonteringArt, Raekker);
    const int konto = int(Raekker.front().Noegle / 1000);
    // Account and formula are not among KonteringArt's values but come from the key: 641001003
    // gives account 641001 and formula 3. They are set before the decoding below, which takes the
    // whole object.
    json["konto"] = konto;
    json["formel"] = int(Raekker.front().Noegle % 1000);
    json["kontoTekst"] = JsonText(Kontoplan::KontoTekst(Db, KontoplanNr(Db, Niveau), Niveau, konto));
    // Looks up the number after the overlay, so a level that has chosen another price group gets
    // that group's text.
    json["prisgruppeTekst"] = JsonText(PrisgruppeTekst(Db, Niveau, Dato, Heltal(json, "prisgruppeNummer")));
    return Decoded<KonteringState>(std::move(json));
}

KonteringState KonteringSvar(sqlite3 *Db, const TNiveau &Niveau, int Dato, const std::vector<TRaekke> &Raekker)
{
    // No rows is a normal outcome after a deletion and answers a default state.
    return Raekker.empty() ? std::make_shared<TKonteringState>() : KonteringVaerdi(Db, Niveau, Dato, Raekker);
}

// The rows come with the top level first, so the last one that sets the code decides: national "A"
// and district "P" is out of use for the district. Rows without the member change nothing, and a
// rule with no code at all counts as in use.
bool IBrug(const std::vector<TRaekke> &Raekker)
{
    QString kode;
    for (const TRaekke &r : Raekker) {
        if (const boost::json::value *v = r.Medlemmer.if_contains("iBrug"))
            kode = Text(v);
    }
    return kode != QLatin1String("P");
}

// Start itself is left out in both directions, so a caller pages on by sending the key of the last
// rule it has. Going backward gives the rules nearest before Start, still in the order of the rows
// read and not reversed.
KonteringStateArray ListKonteringer(
    sqlite3 *Db, const TNiveau &Niveau, int Dato, bool VisAlle, qint64 Start, int Antal, bool Fremad)
{
    auto alle = RaekkerGaeldende(
        Db, KonteringArt, Niveau, Dato, Fremad ? Start + 1 : 0, Fremad ? qint64(LLONG_MAX / 2) : Start - 1);
    // Filtered before the page is cut, so that hidden rules do not use up places in it.
    if (!VisAlle)
        std::erase_if(alle, [](const std::vector<TRaekke> &R) { return !IBrug(R); });
    // A negative count is raised to 0 first, as it would otherwise become a huge unsigned number
    // and ask for everything.
    const std::size_t antal = std::min(alle.size(), std::size_t(std::max(Antal, 0)));
    // Backward with five rules found and a count of three starts at index 2 and takes the last
    // three.
    const std::size_t fra = Fremad ? 0 : alle.size() - antal;
    KonteringStateArray result;
    for (std::size_t i = fra; i < fra + antal; ++i)
        result.append(KonteringVaerdi(Db, Niveau, Dato, alle[i]));
    return result;
}

// Account 641001 is shown as "6410 01", and 1005 as "0010 05".
QString KontoVist(int Konto)
{
    return QStringLiteral("%1 %2").arg(Konto / 100, 4, 10, QLatin1Char('0')).arg(Konto % 100, 2, 10, QLatin1Char('0'));
}

// The objections to a rule sent: its period, its accounts in the level's chart, a formula possible on the
// account and a price group the level knows at its start.
void TjekKontering(sqlite3 *Db, const TNiveau &Niveau, const TKonteringState &K, generel::InvalidStateStates &Fejl)
{
    const QString &id = K.id();
    TjekPeriode(kKonteringCName, id, K.fraDato(), K.tilDato(), Fejl);
    const int kontoplan = KontoplanNr(Db, Niveau);
    // The rule's own account must exist even when sent as 0; the other two are checked only when
    // above 0, because 0 and -1 mean no account.
    const struct
    {
        int Konto;
        const char *Egenskab;
        bool Skal;
    } konti[] = {{K.konto(), "kontoTQ27KontoNr", true}, {K.konto1(), "konto1TQ27KontoNr", false},
        {K.konto2(), "konto2TQ27KontoNr", false}};
    for (const auto &k : konti) {
        // The number is raised to at least 0 for display, since a remainder of -1 would put a
        // minus sign in the text.
        if ((k.Skal || k.Konto > 0) && !Kontoplan::KontoFindes(Db, kontoplan, Niveau, k.Konto))
            Fejl.append(Indvending(kKonteringCName, id, k.Egenskab, kKontoUkendt, KontoVist(std::max(k.Konto, 0))));
    }
    if (!FormelMulig(K.formel(), K.konto()))
        Fejl.append(Indvending(kKonteringCName, id, "formel", kFormelUmulig, QString::number(K.formel())));
    // Looked up at the start of the rule's period, not at the caller's date, so a rule may begin
    // in the future together with its price group.
    if (RaekkerGaeldende(Db, PrisgruppeArt, Niveau, K.fraDato(), K.prisgruppeNummer()).empty())
        Fejl.append(Indvending(kKonteringCName, id, "prisgruppeNummer", kPrisgruppeUkendt));
}

// Objections are returned through Fejl with an empty state, not thrown. The right to the level is
// required before any check, and nothing is stored once a check has objected.
KonteringState GemKontering(TCall &C, sqlite3 *Db, int SystemNummer, int KredsNummer, int Dato,
    const KonteringState &Kontering, generel::InvalidStateStates &Fejl)
{
    const TKonteringState &k = Hovedmodul::Given(Kontering, "Sammenhængen");
    const TNiveau niveau = Niveau(Db, KredsNummer, SystemNummer);
    Kontoplan::RequireRet(C, Db, niveau);
    TjekKontering(Db, niveau, k, Fejl);
    if (!Fejl.isEmpty())
        return std::make_shared<TKonteringState>();
    const auto gemt = Prisgruppe::Gem(
        C, Db, KonteringArt, Noegle(k.konto(), k.formel()), niveau, Encoded(Kontering), Dato, Fejl, kKonteringCName);
    // Gem can still object to an overlap after the checks above have passed; Fejl then holds the
    // reason.
    if (!gemt)
        return std::make_shared<TKonteringState>();
    const int fra = k.fraDato();
    const int til = k.tilDato() == 0 ? kAaben : k.tilDato();
    // Picks the date the way Gem does for the rows it answers, so texts and rows agree. With a
    // date of 20240315 and a period from 20240401, the texts are read at 20240401.
    return KonteringSvar(Db, niveau, fra <= Dato && Dato <= til ? Dato : fra, *gemt);
}

// The keys of the rules of a basic account, the sub-accounts Fra to Til, with any formula.
std::pair<qint64, qint64> Interval(int Grundkonto, int Fra, int Til)
{
    // Basic account 6410 with sub-accounts 0 to 99 spans the keys 641000000 to 641099999.
    return {Noegle(Grundkonto * 100 + Fra, 0), Noegle(Grundkonto * 100 + Til, 999)};
}

// The levels whose row of the key begins on Fra.
std::vector<TNiveau> NiveauerFra(sqlite3 *Db, qint64 Noegle, int Fra)
{
    // The letter has to match the one in KonteringArt. The levels are collected before returning,
    // so the caller can change the rows without this query still running over them.
    TSqlStatement q(
        Db, "SELECT kreds_nr, system_nummer FROM prisgruppe_raekke WHERE art = 'K' AND noegle = ?1 AND fra_dato = ?2");
    q.Bind(1, Noegle).Bind(2, Fra);
    std::vector<TNiveau> niveauer;
    while (q.Step())
        niveauer.push_back(TNiveau{int(q.Int(0)), int(q.Int(1))});
    return niveauer;
}

} // namespace

// The listed names must be wire keys of TKonteringState. Account and formula are left out because
// they identify the rule: changing either makes another key, not another version.
const TArt KonteringArt{'K', TKonteringState::Struct,
    {"fraDato", "tilDato", "prisgruppeNummer", "iBrug", "visKode", "danType", "konto1", "konto2", "fraGrundlag1",
        "tilGrundlag1", "fraGrundlag2", "tilGrundlag2"},
    "konteringNiv", &ErTomKonteringVaerdi};

namespace {

// A range of sub-accounts runs upwards within 00 to 99.
void TjekSpecifikationer(int Fra, int Til)
{
    // A reversed range would make the callers' loops run zero times, so it is refused here instead
    // of passing as done.
    if (Til < Fra)
        throw Kontoplan::Refusal(kSpecifikationerOmvendt);
    // Sub-account 100 of basic account 6410 would give 641100, which belongs to 6411. With the
    // order already checked, testing these two ends covers the whole range.
    if (Fra < 0 || Til > 99)
        throw Kontoplan::Refusal(kKonteringUkendt);
}

} // namespace

void RegisterKonteringer(TFacade &F)
{
    F.listKonteringer(TAccess::Read, [](TCall &C, TFacade::TListKonteringer &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return ListKonteringer(Db, Niveau(Db, A.kredsNummer, A.systemNummer), A.dato, A.visAlle,
                Noegle(A.startKonto, A.startFormel), A.antal, A.fremad);
        });
    });
    F.saveKontering(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveKontering &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                return GemKontering(C, Db, A.systemNummer, A.kredsNummer, A.dato, A.kontering, A.invalidStates);
            });
        });
    // The call names no level, so the right cannot be tied to a place here; it is required inside
    // for each level that has a matching row.
    F.stopKontering(TAccess::Change(Right::Types(UserGroup::All).Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TStopKontering &A) {
            TjekSpecifikationer(A.fraSpecifikation, A.tilSpecifikation);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                int stoppet = 0;
                for (int underkonto = A.fraSpecifikation; underkonto <= A.tilSpecifikation; ++underkonto) {
                    const qint64 noegle = Noegle(A.grundkonto * 100 + underkonto, A.formel);
                    // Only rows beginning exactly on fraDato are ended; other versions of the same
                    // rule stay as they are.
                    for (const TNiveau &niveau : NiveauerFra(Db, noegle, A.fraDato)) {
                        Kontoplan::RequireRet(C, Db, niveau);
                        stoppet += Stop(Db, KonteringArt, noegle, niveau, A.fraDato, A.dato) ? 1 : 0;
                    }
                }
                // Sub-accounts without a matching row are passed over, and the call is refused
                // only when the entire range had none to end.
                if (stoppet == 0)
                    throw Kontoplan::Refusal(kKonteringUkendt);
            });
        });
    F.sletKontering(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TSletKontering &A) {
            TjekSpecifikationer(A.fraSpecifikation, A.tilSpecifikation);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The national right is enough for rows of every level, as SletAlle takes
                // districts and properties along. Unlike stopping, a range without rules is not
                // refused.
                Kontoplan::RequireRet(C, Db, Land());
                for (int underkonto = A.fraSpecifikation; underkonto <= A.tilSpecifikation; ++underkonto) {
                    const qint64 noegle = Noegle(A.grundkonto * 100 + underkonto, A.formel);
                    SletAlle(Db, KonteringArt, noegle, noegle);
                }
            });
        });
    F.findesFlereKonteringerKontogrund(TAccess::Read, [](TCall &C, TFacade::TFindesFlereKonteringerKontogrund &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const auto [fra, til] = Interval(A.grundkonto, 0, 99);
            // Counts distinct keys, so versions and levels of one rule count once, whatever their
            // periods. Two formulas on the same sub-account are two rules and answer true.
            TSqlStatement q(Db,
                "SELECT count(DISTINCT noegle) FROM prisgruppe_raekke WHERE art = 'K' AND noegle BETWEEN ?1 AND ?2");
            q.Bind(1, fra).Bind(2, til);
            return q.Step() && q.Int(0) > 1;
        });
    });
    F.sletKonteringGrundkonto(TAccess::Change(Right::National().Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSletKonteringGrundkonto &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                Kontoplan::RequireRet(C, Db, Land());
                const auto [fra, til] = Interval(A.grundkonto, 0, 99);
                SletAlle(Db, KonteringArt, fra, til);
            });
        });
    F.sletKonteringVersion(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSletKonteringVersion &A) {
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = Niveau(Db, A.kredsNummer, A.systemNummer);
                Kontoplan::RequireRet(C, Db, niveau);
                const qint64 noegle = Noegle(A.grundkonto * 100 + A.specifikation, A.formel);
                // What the level sees after the deletion may be the rule as set above it; with
                // nothing left, the answer is a default state.
                return KonteringSvar(Db, niveau, A.dato, SletVersion(Db, KonteringArt, noegle, niveau, A.dato));
            });
        });
}

// About 60 national rules on the demo chart from the start of last year, open-ended: each account with the
// formulas most particular to it (two at most), those with none particular with a percentage and a fixed
// amount. The price group is one of the national ones; account 1 is the account itself.
void SeedKonteringer(sqlite3 *Db)
{
    static const int kKonti[] = {101000, 101005, 111000, 111005, 121000, 131000, 201000, 201005, 211000, 221000, 231000,
        301000, 311000, 321000, 331000, 341000, 401000, 411000, 501000, 511000, 601000, 601005, 611000, 621000, 631000,
        641000, 641001, 641002, 641003, 641004, 651000, 652000, 690000, 690001, 690002, 701000, 711000};
    // For a demo year of 2025 this gives 20240101.
    const int fra = (Hovedmodul::DemoAar() - 1) * 10000 + 101;
    int nr = 0;
    for (const int konto : kKonti) {
        std::vector<int> formler;
        for (int f = 1; f <= 12 && formler.size() < 2; ++f) {
            // Formulas 6 and 7 are skipped here as they are the fallback below, used when no other
            // formula fits the account.
            if (f != 6 && f != 7 && FormelMulig(f, konto))
                formler.push_back(f);
        }
        if (formler.empty())
            formler = {6, 7};
        for (const int formel : formler) {
            TRaekke r;
            // The level is left at its default, which is the national one.
            r.Noegle = Noegle(konto, formel);
            r.Fra = fra;
            r.AjourDato = fra;
            r.AjourInit = QStringLiteral("DEMO");
            boost::json::object &m = r.Medlemmer;
            // The period is held both in the row's own fields and among its values, and the two
            // must agree; r.Til already defaults to the open end.
            m["fraDato"] = fra;
            m["tilDato"] = kAaben;
            m["prisgruppeNummer"] = 10 * (nr % 150 + 1);
            // Every ninth rule (nr 8, 17 and so on) is out of use, so the demo data shows a
            // difference between listing with and without visAlle.
            m["iBrug"] = JsonText(nr % 9 == 8 ? QStringLiteral("P") : QStringLiteral("A"));
            m["visKode"] = JsonText(QStringLiteral("J"));
            m["danType"] = JsonText(QStringLiteral(" "));
            m["konto1"] = konto;
            m["fraGrundlag1"] = konto;
            m["tilGrundlag1"] = konto;
            StoreRaekke(Db, KonteringArt, r);
            ++nr;
        }
    }
}

} // namespace Prisgruppe
