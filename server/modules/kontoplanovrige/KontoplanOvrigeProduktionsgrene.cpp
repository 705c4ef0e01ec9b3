// Production branches at national, district and property level, their headings, and the intervals of
// the collective production branches. A branch's row at the level that owns it holds every member; a
// lower level's row holds what that level changed (null: as above). A branch belongs to the collective
// branch whose active interval covers it, the first by number.

#include <map>
#include <optional>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Kontoplan {
namespace {

using kontoplanovrige::ProduktionsgrenState;
using kontoplanovrige::TProduktionsgrenState;

// Keeps the production branches of three levels as rows laid over each other, and works out what a
// level sees of them. Grene does the merging, GrenState adds the collective branch and the use by
// accounts, and the lists, saves and deletes build on these two. Saving turns the seen values back
// into a row that holds only what the level changed, with null for the rest. The changes settle
// level and rights in ProduktionsgrenAendringsNiveau before they write. Collective intervals have
// a table of their own, while headings are handed on to the shared heading functions.
constexpr const char *kProduktionsgrenSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS produktionsgren (
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        nummer INTEGER NOT NULL,
        tekst TEXT,
        er_samle INTEGER,
        aktiv_passiv TEXT,
        slet_markeret INTEGER,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (kreds_nr, system_nummer, nummer)))",
    // An interval saved above property level has system number -1 and the district it was saved in.
    R"(CREATE TABLE IF NOT EXISTS samle_interval (
        system_nummer INTEGER NOT NULL,
        samle_nummer INTEGER NOT NULL,
        fra INTEGER NOT NULL,
        til INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        aktiv_passiv TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (system_nummer, samle_nummer, fra)))",
};

// A branch as a level sees it.
struct TGren
{
    int Nummer = 0;
    QString Tekst;
    // The letter of the level whose row supplied Tekst; null as long as no row has supplied one.
    QChar TekstNiv;
    bool ErSamle = false;
    QChar AktivPassiv = QLatin1Char(' ');
    bool SletMarkeret = false;
    // The letter of the highest level that has a row for the number.
    QChar Ejer;
    bool Egen = false; // the level has a row of its own
    // Date and initials come from the lowest row the level sees, even when that row changed only
    // one member.
    int AjourDato = 0;
    QString AjourInit;
};

// The rows that count for a level: the national ones, those of its district and those of the
// property itself. Expects the district as ?1 and the system number as ?2; for a higher level
// these are -1, and the later parts then repeat an earlier one.
constexpr const char *kSynlige = "((kreds_nr = -1 AND system_nummer = -1) OR (kreds_nr = ?1 AND system_nummer = -1) "
                                 "OR (kreds_nr = ?1 AND system_nummer = ?2))";

// Merges the visible rows into one TGren for each number, or for the one given number. A number
// without rows is absent from the map.
std::map<int, TGren> Grene(sqlite3 *Db, const TNiveau &Niveau, std::optional<int> Nummer = std::nullopt)
{
    // Rows of a number must come from the top down. The sort sum is 0 for a national row, 1 for a
    // district's and 2 for a property's; in another order the wrong level would become owner and
    // higher values would overwrite lower ones.
    TSqlStatement q(Db,
        std::string("SELECT kreds_nr, system_nummer, nummer, tekst, er_samle, aktiv_passiv, slet_markeret, "
                    "ajour_dato, ajour_init FROM produktionsgren WHERE ")
            + kSynlige + " AND (?3 IS NULL OR nummer = ?3) ORDER BY nummer, (kreds_nr >= 0) + (system_nummer >= 0)");
    q.Bind(1, Niveau.KredsNr).Bind(2, Niveau.SystemNr);
    if (Nummer)
        q.Bind(3, *Nummer);
    else
        q.BindNull(3);
    std::map<int, TGren> grene;
    while (q.Step()) {
        const TNiveau raekke{int(q.Int(0)), int(q.Int(1))};
        const int nummer = int(q.Int(2));
        // Only the first row of a number creates the entry, and being the highest it also settles
        // the owner.
        auto [it, ny] = grene.try_emplace(nummer);
        TGren &g = it->second;
        if (ny) {
            g.Nummer = nummer;
            g.Ejer = raekke.Bogstav();
        }
        // Null means unchanged at this level, so the value from above is left standing. The same
        // holds for the three members that follow. In the demo data district 4 replaces the text
        // of branch 20 and keeps everything else from the national row.
        if (!q.IsNull(3)) {
            g.Tekst = q.Text(3);
            g.TekstNiv = raekke.Bogstav();
        }
        if (!q.IsNull(4))
            g.ErSamle = q.Int(4) != 0;
        // An empty text has no first character to take, so a null character goes to Blank instead.
        if (!q.IsNull(5))
            g.AktivPassiv = Blank(q.Text(5).isEmpty() ? QChar() : q.Text(5).front());
        if (!q.IsNull(6))
            g.SletMarkeret = q.Int(6) != 0;
        // Set anew on each row. The level's own row sorts last, so the flag ends true exactly when
        // such a row exists.
        g.Egen = raekke == Niveau;
        g.AjourDato = int(q.Int(7));
        g.AjourInit = q.Text(8);
    }
    return grene;
}

// The query is limited to the one number, so the map holds one entry at most and the first is the
// one wanted.
std::optional<TGren> FindGren(sqlite3 *Db, const TNiveau &Niveau, int Nummer)
{
    auto grene = Grene(Db, Niveau, Nummer);
    if (grene.empty())
        return std::nullopt;
    return grene.begin()->second;
}

// A range of branches belonging to a collective branch; both ends are part of it.
struct TInterval
{
    // -1 for an interval saved above property level; KredsNr then tells a district's interval from
    // a national one.
    int SystemNr = -1;
    int Samle = 0;
    int Fra = 0;
    int Til = 0;
    int KredsNr = -1;
    QChar AktivPassiv;
    int AjourDato = 0;
    QString AjourInit;
};

// The intervals the level sees (of one collective branch when Samle is given), by collective branch and
// first branch.
QList<TInterval> Intervaller(sqlite3 *Db, const TNiveau &Niveau, std::optional<int> Samle = std::nullopt)
{
    // The test for system_nummer >= 0 matters when the level is a district or the nation: ?2 is
    // then -1 and would otherwise match the intervals of all districts. The order by collective
    // branch decides which one GrenState settles on.
    TSqlStatement q(Db,
        "SELECT system_nummer, samle_nummer, fra, til, kreds_nr, aktiv_passiv, ajour_dato, ajour_init "
        "FROM samle_interval WHERE ((system_nummer = -1 AND kreds_nr IN (-1, ?1)) "
        "OR (system_nummer >= 0 AND system_nummer = ?2)) AND (?3 IS NULL OR samle_nummer = ?3) "
        "ORDER BY samle_nummer, fra");
    q.Bind(1, Niveau.KredsNr).Bind(2, Niveau.SystemNr);
    if (Samle)
        q.Bind(3, *Samle);
    else
        q.BindNull(3);
    QList<TInterval> result;
    while (q.Step()) {
        const QString ap = q.Text(5);
        result.append({int(q.Int(0)), int(q.Int(1)), int(q.Int(2)), int(q.Int(3)), int(q.Int(4)),
            ap.isEmpty() ? QLatin1Char(' ') : ap.front(), int(q.Int(6)), q.Text(7)});
    }
    return result;
}

// Builds the client's view of a branch. Intervaller and Alle must be those of the same level,
// since the collective branch is found in the one and its text in the other.
ProduktionsgrenState GrenState(sqlite3 *Db, const TNiveau &Niveau, const TGren &G, const QList<TInterval> &Intervaller,
    const std::map<int, TGren> &Alle)
{
    auto p = std::make_shared<TProduktionsgrenState>();
    // The id holds the level that asks, not the one that owns the branch, so the same national
    // branch has different ids for two districts.
    p->setId(QStringLiteral("%1:%2:%3").arg(Niveau.KredsNr).arg(Niveau.SystemNr).arg(G.Nummer));
    p->setEjerNiveau(G.Ejer);
    p->setKredsNummer(Niveau.KredsNr);
    p->setSystemNummer(Niveau.SystemNr);
    p->setProduktionsGrensNummer(G.Nummer);
    p->setProduktionsGrensTekst(G.Tekst);
    // When no row supplied a text, the owner's letter stands in.
    p->setProduktionsGrensTekstNiv(G.TekstNiv.isNull() ? G.Ejer : G.TekstNiv);
    p->setErSamleProduktionsGren(G.ErSamle);
    // A branch in no collective branch says so with -1.
    p->setSamleProduktionsGrensNummer(-1);
    for (const TInterval &i : Intervaller) {
        // Intervals marked P are passed over, and a collective branch is never placed under itself
        // even if its own interval covers its number. With the demo interval 20 to 30 under 9000,
        // branch 21 gets 9000 while branch 110 keeps -1.
        if (i.AktivPassiv != QLatin1Char('P') && i.Samle != G.Nummer && i.Fra <= G.Nummer && G.Nummer <= i.Til) {
            p->setSamleProduktionsGrensNummer(i.Samle);
            const auto samle = Alle.find(i.Samle);
            p->setSamleProduktionsGrensTekst(samle != Alle.end() ? samle->second.Tekst : QString());
            // The first match wins; intervals come sorted by collective branch, so this is the
            // lowest number.
            break;
        }
    }
    p->setKodeAktivPassiv(G.AktivPassiv);
    p->setAnvendtKode(ProduktionsgrenBrugtAfKonto(Db, Niveau, G.Nummer, false));
    p->setSletMarkeret(G.SletMarkeret);
    p->setAjourfoertDato(G.AjourDato);
    p->setAjourfoertInitialer(G.AjourInit);
    return p;
}

// Reads all the branches even for a single one, because GrenState needs the text of the collective
// branch as well. An unknown number gives a state with an empty id, which callers test for.
ProduktionsgrenState HentGren(sqlite3 *Db, const TNiveau &Niveau, int Nummer)
{
    const std::map<int, TGren> alle = Grene(Db, Niveau);
    const auto it = alle.find(Nummer);
    if (it == alle.end())
        return std::make_shared<TProduktionsgrenState>();
    return GrenState(Db, Niveau, it->second, Intervaller(Db, Niveau), alle);
}

// The branches the level sees that Udvalgt picks, in number order.
template<class F>
kontoplanovrige::ProduktionsgrenStateArray UdvalgteGrene(sqlite3 *Db, const TNiveau &Niveau, F Udvalgt)
{
    // Branches and intervals are read once for the whole list; GrenState still asks the database
    // about the use of each branch picked.
    const std::map<int, TGren> alle = Grene(Db, Niveau);
    const QList<TInterval> intervaller = Intervaller(Db, Niveau);
    kontoplanovrige::ProduktionsgrenStateArray result;
    for (const auto &[nummer, g] : alle) {
        if (Udvalgt(g))
            result.append(GrenState(Db, Niveau, g, intervaller, alle));
    }
    return result;
}

// Branch numbers run from 1 to 9999, both included.
void CheckNummer(int Nummer)
{
    if (Nummer < 1 || Nummer > 9999)
        throw Refusal(kProdGrenNrUgyldigt);
}

// Called by the changing operations before they write, so that rights are judged on the level
// actually found and not on the numbers the client sent.
TNiveau ProduktionsgrenAendringsNiveau(const TCall &Call, sqlite3 *Db, int KredsNr, int SystemNr)
{
    const TNiveau niveau = FindNiveau(Db, KredsNr, SystemNr);
    RequireRet(Call, Db, niveau);
    return niveau;
}

// Saves the branch at the level whose letter its "ejerNiveau" must hold, a new one only under a number the
// level sees no branch of. The owning level stores every
// member; a lower level the text when the client changed it (marked "*"), set it before or it differs,
// and the activity code and delete mark when they differ from the level above.
ProduktionsgrenState GemGren(const TCall &Call, sqlite3 *Db, const TProduktionsgrenState &P, QChar Bogstav)
{
    // The client's owner letter has to agree with the operation called: L for the national save, K
    // for the district's and E for the property's.
    if (P.ejerNiveau() != Bogstav)
        throw Refusal(kEjerNiveauForkert, QString(P.ejerNiveau()));
    // Only the numbers that matter at the level are passed on: none for L, the district for K,
    // both for E. Whatever else the client filled in is ignored.
    const TNiveau niveau = ProduktionsgrenAendringsNiveau(Call, Db, Bogstav == QLatin1Char('L') ? -1 : P.kredsNummer(),
        Bogstav == QLatin1Char('E') ? P.systemNummer() : -1);
    // The level found can be another than the one asked for; a district save with district number
    // -1, for instance, must not write the national row.
    if (niveau.Bogstav() != Bogstav)
        throw Refusal(kEjerNiveauForkert, QString(P.ejerNiveau()));
    CheckNummer(P.produktionsGrensNummer());
    // The search includes the levels above, so a property cannot create a branch 20 where the
    // nation has one. It changes that branch by sending the id it was given.
    if (Hovedmodul::ErNytId(P.id()) && FindGren(Db, niveau, P.produktionsGrensNummer()))
        throw Refusal(kProdGrenFindes);
    const QChar aktivPassiv = Blank(P.kodeAktivPassiv());
    if (aktivPassiv != QLatin1Char(' ') && aktivPassiv != QLatin1Char('A') && aktivPassiv != QLatin1Char('P'))
        throw Refusal(kAktivPassivUgyldig);

    // The branch as seen just above this level, or empty when no higher level has it. The last hit
    // is kept, so the nearest level has to come last in Overliggende; its view already contains
    // the levels above it.
    std::optional<TGren> over;
    for (const TNiveau &n : niveau.Overliggende()) {
        if (std::optional<TGren> g = FindGren(Db, n, P.produktionsGrensNummer()))
            over = g;
    }
    // No higher level knows the number, so this level owns the branch and must store every member.
    const bool ejer = !over;
    const QChar niv = P.produktionsGrensTekstNiv();
    // The test for owner stands first because over is empty then and must not be read; the later
    // conditions rely on the same order.
    const bool egenTekst
        = ejer || niv == QLatin1Char('*') || niv == Bogstav || P.produktionsGrensTekst() != over->Tekst;
    // A text taken from above needs no check, but one that is to be stored here may not be blank.
    if (egenTekst && P.produktionsGrensTekst().trimmed().isEmpty())
        throw Refusal(kProdGrenTekstMangler);
    // Whether a branch is collective is settled by its owner; a lower level has to send the value
    // back unchanged.
    if (!ejer && P.erSamleProduktionsGren() != over->ErSamle)
        throw Refusal(kFastlagt, QStringLiteral("erSamleProduktionsGren"));

    // An update replaces all the members, nulls included, so a value set back to what stands above
    // loses its override and follows later changes from above. A row is written even when every
    // member turns out to be inherited.
    TSqlStatement q(Db,
        "INSERT INTO produktionsgren (kreds_nr, system_nummer, nummer, tekst, er_samle, aktiv_passiv, slet_markeret, "
        "ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
        "ON CONFLICT (kreds_nr, system_nummer, nummer) DO UPDATE SET tekst = ?4, er_samle = ?5, aktiv_passiv = ?6, "
        "slet_markeret = ?7, ajour_dato = ?8, ajour_init = ?9");
    q.Bind(1, niveau.KredsNr).Bind(2, niveau.SystemNr).Bind(3, P.produktionsGrensNummer());
    if (egenTekst)
        q.Bind(4, P.produktionsGrensTekst());
    else
        q.BindNull(4);
    if (ejer)
        q.Bind(5, P.erSamleProduktionsGren() ? 1 : 0);
    else
        q.BindNull(5);
    // Say the level above has a blank code: saving A stores A here, and saving blank afterwards
    // stores null.
    if (ejer || aktivPassiv != over->AktivPassiv)
        q.Bind(6, QString(aktivPassiv));
    else
        q.BindNull(6);
    if (ejer || P.sletMarkeret() != over->SletMarkeret)
        q.Bind(7, P.sletMarkeret() ? 1 : 0);
    else
        q.BindNull(7);
    q.Bind(8, Hovedmodul::Today()).Bind(9, Hovedmodul::Initialer(Call)).Run();
    return HentGren(Db, niveau, P.produktionsGrensNummer());
}

// Deletes the level's row. The owning level's row goes only while no lower level has changed the
// branch and no account uses it. The answer is the branch as the level now sees it, or one with an empty
// id.
ProduktionsgrenState SletGren(const TCall &Call, sqlite3 *Db, int KredsNr, int SystemNr, int Nummer)
{
    const TNiveau niveau = ProduktionsgrenAendringsNiveau(Call, Db, KredsNr, SystemNr);
    const std::optional<TGren> g = FindGren(Db, niveau, Nummer);
    // Seeing the branch is not enough; without a row of its own the level has nothing to delete.
    if (!g || !g->Egen)
        throw Refusal(kProdGrenUkendt);
    // Both checks concern the owner only. When a lower level deletes its row, the branch remains
    // with the values from above, so rows and accounts that refer to it still find it.
    if (g->Ejer == niveau.Bogstav()) {
        // For the nation any district or property row counts, for a district the property rows
        // within it. A property has nothing below it, and neither part matches.
        TSqlStatement lavere(Db,
            "SELECT 1 FROM produktionsgren WHERE nummer = ?1 AND ((?2 < 0 AND kreds_nr >= 0) "
            "OR (?2 >= 0 AND ?3 < 0 AND kreds_nr = ?2 AND system_nummer >= 0))");
        lavere.Bind(1, Nummer).Bind(2, niveau.KredsNr).Bind(3, niveau.SystemNr);
        if (lavere.Step())
            throw Refusal(kProdGrenRettetLavere);
        if (ProduktionsgrenBrugtAfKonto(Db, niveau, Nummer, true))
            throw Refusal(kProdGrenAnvendt);
    }
    TSqlStatement(Db, "DELETE FROM produktionsgren WHERE kreds_nr = ?1 AND system_nummer = ?2 AND nummer = ?3")
        .Bind(1, niveau.KredsNr)
        .Bind(2, niveau.SystemNr)
        .Bind(3, Nummer)
        .Run();
    return HentGren(Db, niveau, Nummer);
}

// Turns an interval into the client's form, with the texts of its two end branches. An end that is
// no branch of the level gets an empty text, since intervals may start and stop at unused numbers.
kontoplanovrige::SamleProduktionsgrensIntervalState IntervalState(const TInterval &I, const std::map<int, TGren> &Alle)
{
    auto s = std::make_shared<kontoplanovrige::TSamleProduktionsgrensIntervalState>();
    // System number, collective branch and first branch are the table's primary key, so moving the
    // start of an interval changes its id. The demo interval has the id -1:9000:20.
    s->setId(QStringLiteral("%1:%2:%3").arg(I.SystemNr).arg(I.Samle).arg(I.Fra));
    s->setFraProduktionsGrensNummer(I.Fra);
    s->setTilProduktionsGrensNummer(I.Til);
    const auto fra = Alle.find(I.Fra);
    s->setFraProduktionsGrensTekst(fra != Alle.end() ? fra->second.Tekst : QString());
    const auto til = Alle.find(I.Til);
    s->setTilProduktionsGrensTekst(til != Alle.end() ? til->second.Tekst : QString());
    s->setKodeAktivPassiv(I.AktivPassiv);
    s->setAjourfoertDato(I.AjourDato);
    s->setAjourfoertInitialer(I.AjourInit);
    return s;
}

void RegisterGrenLister(TOvrigeFacade &Facade)
{
    // "antal" branches (0: all) from "fraProduktionsGren" on, forwards or backwards, in number order.
    Facade.listProduktionsgrene(TAccess::Read, [](TCall &C, TOvrigeFacade::TListProduktionsgrene &A) {
        const auto &s = Hovedmodul::Given(A.soegeParam, "Søgningen");
        if (s.antal() < 0)
            throw Refusal(kAntalUgyldigt);
        A.Result = C.Server.Db.With([&s](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, s.kredsNummer(), s.systemNummer());
            const bool kunAnvendte = s.listType() == kontoplanovrige::ListTyper::VIS_ANVENDTE;
            // The start number itself is included in both directions.
            kontoplanovrige::ProduktionsgrenStateArray alle = UdvalgteGrene(Db, niveau, [&s](const TGren &G) {
                return s.fremad() ? G.Nummer >= s.fraProduktionsGren() : G.Nummer <= s.fraProduktionsGren();
            });
            // Unused branches are removed before the list is cut, so the requested number counts
            // used branches only.
            if (kunAnvendte)
                alle.removeIf([](const ProduktionsgrenState &P) { return !P->anvendtKode(); });
            // first and last may not be asked for more elements than the list has, so short lists
            // are returned whole here.
            if (s.antal() == 0 || alle.size() <= s.antal())
                return alle;
            // Backwards takes the end of the list, the branches nearest the start number, still in
            // rising order: two backwards from 30 gives 21 and 30 in the national demo data.
            return s.fremad() ? alle.first(s.antal()) : alle.last(s.antal());
        });
    });

    // a: the system number of the property.
    Facade.listEjdAnvendteProduktionsgrene(
        TAccess::Read, [](TCall &C, TOvrigeFacade::TListEjdAnvendteProduktionsgrene &A) {
            if (A.a < 0)
                throw Refusal(kEjendomUkendt);
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                const TNiveau niveau = FindNiveau(Db, -1, A.a);
                return UdvalgteGrene(Db, niveau,
                    [&](const TGren &G) { return ProduktionsgrenBrugtAfKonto(Db, niveau, G.Nummer, false); });
            });
        });

    Facade.listProduktionsgreneUdfraSamleProduktionsgren(
        TAccess::Read, [](TCall &C, TOvrigeFacade::TListProduktionsgreneUdfraSamleProduktionsgren &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
                // Limited to the one collective branch; if it has no intervals the answer is an
                // empty list.
                const QList<TInterval> intervaller = Intervaller(Db, niveau, A.samleProduktionsGrensNummer);
                return UdvalgteGrene(Db, niveau, [&](const TGren &G) {
                    for (const TInterval &i : intervaller) {
                        // Collective branches are left out even when their number falls within an
                        // interval.
                        if (!G.ErSamle && i.Fra <= G.Nummer && G.Nummer <= i.Til)
                            return true;
                    }
                    return false;
                });
            });
        });

    Facade.listProduktionsgreneUdfraIntervaller(
        TAccess::Read, [](TCall &C, TOvrigeFacade::TListProduktionsgreneUdfraIntervaller &A) {
            // The two lists are read in step by index, so unequal lengths would leave a start
            // without an end.
            if (A.fraNumre.size() != A.tilNumre.size())
                throw Refusal(kIntervalLister);
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                // The choice is made branch by branch, so one covered by several ranges appears
                // once, and empty lists pick nothing.
                return UdvalgteGrene(Db, FindNiveau(Db, A.kredsNummer, A.systemNummer), [&A](const TGren &G) {
                    for (qsizetype i = 0; i < A.fraNumre.size(); ++i) {
                        if (A.fraNumre[i] <= G.Nummer && G.Nummer <= A.tilNumre[i])
                            return true;
                    }
                    return false;
                });
            });
        });

    // The collective branch of the branch (the branch itself when it is one) with its intervals; without
    // one, no intervals and a head with an empty id.
    Facade.listSamleProduktionsgrene(TAccess::Read, [](TCall &C, TOvrigeFacade::TListSamleProduktionsgrene &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
            // HentGren has already worked out the collective branch, so the interval search is not
            // repeated here.
            const ProduktionsgrenState gren = HentGren(Db, niveau, A.produktionsGrensNummer);
            if (gren->id().isEmpty())
                throw Refusal(kProdGrenUkendt);
            const int samle
                = gren->erSamleProduktionsGren() ? gren->produktionsGrensNummer() : gren->samleProduktionsGrensNummer();
            // Head and result are set to empty first, so the early return for a branch without a
            // collective one leaves a defined answer.
            A.samleGren = std::make_shared<kontoplanovrige::TSamleProduktionsgrenState>();
            A.Result.clear();
            if (samle < 0)
                return;
            const std::map<int, TGren> alle = Grene(Db, niveau);
            A.samleGren->setId(QStringLiteral("%1:%2").arg(niveau.SystemNr).arg(samle));
            A.samleGren->setSystemNummer(niveau.SystemNr);
            A.samleGren->setSamleProduktionsGrensNummer(samle);
            const auto it = alle.find(samle);
            A.samleGren->setSamleProduktionsGrensTekst(it != alle.end() ? it->second.Tekst : QString());
            // Branch 21 and branch 9000 give the same answer in the demo data: head 9000 with the
            // interval 20 to 30.
            for (const TInterval &i : Intervaller(Db, niveau, samle))
                A.Result.append(IntervalState(i, alle));
        });
    });

    // a: the district, b: the system number, c: the branch; empty when the level has no such branch.
    Facade.hentProduktiongrenTekst(TAccess::Read, [](TCall &C, TOvrigeFacade::THentProduktiongrenTekst &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const std::optional<TGren> g = FindGren(Db, FindNiveau(Db, A.a, A.b), A.c);
            return g ? g->Tekst : QString();
        });
    });

    // a: the district, b: the system number; c: count only the level's own branches. The next number
    // after the highest collective branch (9000 and up) that no branch of the level holds.
    Facade.naesteSamleProduktionsgrensNummer(
        TAccess::Read, [](TCall &C, TOvrigeFacade::TNaesteSamleProduktionsgrensNummer &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                const std::map<int, TGren> alle = Grene(Db, FindNiveau(Db, A.a, A.b));
                int naeste = 9000;
                for (const auto &[nummer, g] : alle) {
                    // Collective branches numbered below 9000 never lower the start, as the larger
                    // value is kept.
                    if (g.ErSamle && (!A.c || g.Egen))
                        naeste = std::max(naeste, nummer + 1);
                }
                // Also skips numbers left out of the count above. With the national demo branches
                // the answer is 9101; for district 4 counting only its own it starts at 9000,
                // finds that taken and gives 9001.
                while (alle.contains(naeste))
                    ++naeste;
                // The search only goes upwards, so a collective branch 9999 that counts leads to a
                // refusal even if lower numbers are free.
                if (naeste > 9999)
                    throw Refusal(kProdGrenNrUgyldigt);
                return naeste;
            });
        });
}

void RegisterGrenAendringer(TOvrigeFacade &Facade)
{
    Facade.saveLandsProduktionsgren(TAccess::Change(Right::National().Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveLandsProduktionsgren &A) {
            const auto &p = Hovedmodul::Given(A.produktionsgren, "Produktionsgrenen");
            // The letter tells GemGren which level to write; the three saves differ in that and in
            // the right they ask for.
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemGren(C, Db, p, QLatin1Char('L')); });
        });
    Facade.saveKredsProduktionsgren(
        TAccess::Change(
            Right::ByPlace("produktionsgren.kredsNummer", "produktionsgren.systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveKredsProduktionsgren &A) {
            const auto &p = Hovedmodul::Given(A.produktionsgren, "Produktionsgrenen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemGren(C, Db, p, QLatin1Char('K')); });
        });
    Facade.saveEjendomsProduktionsgren(
        TAccess::Change(
            Right::ByPlace("produktionsgren.kredsNummer", "produktionsgren.systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveEjendomsProduktionsgren &A) {
            const auto &p = Hovedmodul::Given(A.produktionsgren, "Produktionsgrenen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) { return GemGren(C, Db, p, QLatin1Char('E')); });
        });

    Facade.deleteLandsProduktionsgren(TAccess::Change(Right::National().Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteLandsProduktionsgren &A) {
            // Two times -1 is the national level.
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SletGren(C, Db, -1, -1, A.produktionsGrensNummer); });
        });
    Facade.deleteKredsProduktionsgren(TAccess::Change(Right::ByPlace("kredsNummer", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteKredsProduktionsgren &A) {
            if (A.kredsNummer < 0)
                throw Refusal(kKredsUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SletGren(C, Db, A.kredsNummer, -1, A.produktionsGrensNummer); });
        });
    Facade.deleteEjendomsProduktionsgren(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteEjendomsProduktionsgren &A) {
            if (A.systemNummer < 0)
                throw Refusal(kEjendomUkendt);
            A.Result = C.Server.Db.Transaction(
                [&](sqlite3 *Db) { return SletGren(C, Db, A.kredsNummer, A.systemNummer, A.produktionsGrensNummer); });
        });

    // An interval whose id names one of the collective branch's intervals is changed in place; the
    // intervals of a collective branch do not overlap.
    Facade.saveSamleProduktionsgrenInterval(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveSamleProduktionsgrenInterval &A) {
            const auto &interval = Hovedmodul::Given(A.interval, "Intervallet");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = ProduktionsgrenAendringsNiveau(C, Db, A.kredsNummer, A.systemNummer);
                const std::optional<TGren> samle = FindGren(Db, niveau, A.samleProduktionsGrensNummer);
                // The branch must exist as the level sees it and be marked collective; an ordinary
                // branch cannot have intervals.
                if (!samle || !samle->ErSamle)
                    throw Refusal(kSamleGrenUkendt);
                const int fra = interval.fraProduktionsGrensNummer();
                const int til = interval.tilProduktionsGrensNummer();
                CheckNummer(fra);
                CheckNummer(til);
                // An interval of a single branch, with equal ends, is allowed.
                if (fra > til)
                    throw Refusal(kIntervalUgyldigt);
                const QChar aktivPassiv = Blank(interval.kodeAktivPassiv());
                if (aktivPassiv != QLatin1Char(' ') && aktivPassiv != QLatin1Char('A')
                    && aktivPassiv != QLatin1Char('P'))
                    throw Refusal(kAktivPassivUgyldig);
                const QString gammelId = interval.id();
                for (const TInterval &i : Intervaller(Db, niveau, A.samleProduktionsGrensNummer)) {
                    const QString id = QStringLiteral("%1:%2:%3").arg(i.SystemNr).arg(i.Samle).arg(i.Fra);
                    // Passes over the interval being changed, which would otherwise collide with
                    // its own old range. Intervals of another system number are not compared: a
                    // property's are held against the property's own, while district and national
                    // ones share -1 and are held against each other.
                    if (i.SystemNr != niveau.SystemNr || id == gammelId)
                        continue;
                    // Both ends count, so 30 to 40 collides with 20 to 30 while 31 to 40 does not.
                    if (i.Fra <= til && fra <= i.Til)
                        throw Refusal(kIntervalOverlapper);
                }
                // The old row goes first because a changed start gives a new key, and an insert
                // alone would leave the old range behind. The joined columns form the same text as
                // the id in IntervalState. An id that matches no row, as for a new interval,
                // deletes nothing.
                TSqlStatement(Db,
                    "DELETE FROM samle_interval WHERE system_nummer || ':' || samle_nummer || ':' || fra = ?1 "
                    "AND system_nummer = ?2 AND samle_nummer = ?3")
                    .Bind(1, gammelId)
                    .Bind(2, niveau.SystemNr)
                    .Bind(3, A.samleProduktionsGrensNummer)
                    .Run();
                TSqlStatement(Db,
                    "INSERT INTO samle_interval (system_nummer, samle_nummer, fra, til, kreds_nr, aktiv_passiv, "
                    "ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
                    .Bind(1, niveau.SystemNr)
                    .Bind(2, A.samleProduktionsGrensNummer)
                    .Bind(3, fra)
                    .Bind(4, til)
                    .Bind(5, niveau.KredsNr)
                    .Bind(6, QString(aktivPassiv))
                    .Bind(7, Hovedmodul::Today())
                    .Bind(8, Hovedmodul::Initialer(C))
                    .Run();
                // The answer is put together from the values just written, without reading the row
                // again.
                const TInterval gemt{niveau.SystemNr, A.samleProduktionsGrensNummer, fra, til, niveau.KredsNr,
                    aktivPassiv, Hovedmodul::Today(), Hovedmodul::Initialer(C)};
                return IntervalState(gemt, Grene(Db, niveau));
            });
        });

    // The interval's level is the one it was saved at.
    Facade.deleteSamleProduktionsgrenInterval(TAccess::Change(Right::Property("systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteSamleProduktionsgrenInterval &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The caller does not give a district, so it is read from the row first; only then
                // is the level known whose rights are needed.
                TSqlStatement q(Db,
                    "SELECT kreds_nr FROM samle_interval WHERE system_nummer = ?1 AND samle_nummer = ?2 AND fra = ?3");
                q.Bind(1, A.systemNummer).Bind(2, A.samleProduktionsGrensNummer).Bind(3, A.fraProduktionsGrensNummer);
                if (!q.Step())
                    throw Refusal(kIntervalUkendt);
                // A property is found by its system number alone. For the others the stored
                // district decides, and -1 there asks for the rights of the national level.
                ProduktionsgrenAendringsNiveau(C, Db, A.systemNummer >= 0 ? -1 : int(q.Int(0)), A.systemNummer);
                TSqlStatement(
                    Db, "DELETE FROM samle_interval WHERE system_nummer = ?1 AND samle_nummer = ?2 AND fra = ?3")
                    .Bind(1, A.systemNummer)
                    .Bind(2, A.samleProduktionsGrensNummer)
                    .Bind(3, A.fraProduktionsGrensNummer)
                    .Run();
            });
        });
}

kontoplanovrige::ProduktionsgrenOverskriftState GrenOverskrift(const TOverskrift &O)
{
    auto o = std::make_shared<kontoplanovrige::TProduktionsgrenOverskriftState>();
    o->setId(O.Id);
    // The level is passed as its ordinal, so the values of KontoNiveauer have to follow the
    // numbering of Ordinal.
    o->setKontoNiveau(kontoplanovrige::KontoNiveauer(O.Niveau.Ordinal()));
    o->setFraProduktionsGren(O.Fra);
    o->setGrenNiveau(O.Gren);
    o->setOverskriftsTekst(O.Tekst);
    return o;
}

// Listing, saving and deleting all pass kGrenOverskrift and 0 to the shared functions; the three
// must agree on these to work on the same headings.
void RegisterGrenOverskrifter(TOvrigeFacade &Facade)
{
    Facade.listProduktionsgrenOverskrifter(
        TAccess::Read, [](TCall &C, TOvrigeFacade::TListProduktionsgrenOverskrifter &A) {
            A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
                kontoplanovrige::ProduktionsgrenOverskriftStateArray result;
                for (const TOverskrift &o :
                    ListOverskrifter(Db, kGrenOverskrift, 0, FindNiveau(Db, A.kredsNummer, A.systemNummer)))
                    result.append(GrenOverskrift(o));
                return result;
            });
        });

    Facade.saveProduktionsgrenOverskrift(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TSaveProduktionsgrenOverskrift &A) {
            const auto &o = Hovedmodul::Given(A.overskrift, "Overskriften");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = ProduktionsgrenAendringsNiveau(C, Db, A.kredsNummer, A.systemNummer);
                // OverskriftAf takes the first branch as a separate argument, here and in the
                // delete below.
                GemOverskrift(Db, kGrenOverskrift, 0, niveau, OverskriftAf(o, o.fraProduktionsGren()));
            });
        });

    Facade.deleteProduktionsgrenOverskrift(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TOvrigeFacade::TDeleteProduktionsgrenOverskrift &A) {
            const auto &o = Hovedmodul::Given(A.overskrift, "Overskriften");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = ProduktionsgrenAendringsNiveau(C, Db, A.kredsNummer, A.systemNummer);
                return GrenOverskrift(
                    SletOverskrift(Db, kGrenOverskrift, 0, niveau, OverskriftAf(o, o.fraProduktionsGren())));
            });
        });
}

struct TDemoGren
{
    int KredsNr;
    int SystemNr;
    int Nummer;
    const char *Tekst; // null: as above
    bool ErSamle;
};

// Ten national branches, one text changed by district 4, and a branch 50 that belongs to property
// 5001 alone.
constexpr TDemoGren kDemoGrene[] = {
    {-1, -1, 10, "Korn", false},
    {-1, -1, 11, "Raps", false},
    {-1, -1, 20, "Slagtesvin", false},
    {-1, -1, 21, "Søer og smågrise", false},
    {-1, -1, 30, "Malkekøer", false},
    {-1, -1, 110, "Vinterhvede", false},
    {-1, -1, 120, "Vårbyg", false},
    {-1, -1, 150, "Kartofler", false},
    {-1, -1, 9000, "Husdyr i alt", true},
    {-1, -1, 9100, "Markafgrøder i alt", true},
    {4, -1, 20, "Slagtesvin, Demo Landbo", false},
    {4, 5001, 50, "Juletræer", false},
};

} // namespace

// Existing tables are left alone, so this can be run again, but a changed column list does not
// reach them.
void CreateProduktionsgrenSchema(sqlite3 *Db)
{
    for (const char *statement : kProduktionsgrenSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedProduktionsgrenDemo(sqlite3 *Db)
{
    for (const TDemoGren &g : kDemoGrene) {
        // Fits the demo table only: its district row changes a national branch, while the national
        // and property rows are owners. A branch owned by a district would need its members stored
        // too, which this test does not provide for.
        const bool ejer = g.KredsNr < 0 || g.SystemNr >= 0;
        TSqlStatement q(Db,
            "INSERT INTO produktionsgren (kreds_nr, system_nummer, nummer, tekst, er_samle, aktiv_passiv, "
            "slet_markeret, ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 20240115, 'DEMO')");
        q.Bind(1, g.KredsNr).Bind(2, g.SystemNr).Bind(3, g.Nummer).Bind(4, QString::fromUtf8(g.Tekst));
        if (ejer)
            q.Bind(5, g.ErSamle ? 1 : 0).Bind(6, QStringLiteral(" ")).Bind(7, 0);
        else
            q.BindNull(5).BindNull(6).BindNull(7);
        q.Run();
    }
    // Puts the demo branches 20, 21 and 30 under collective branch 9000; 9100 gets no interval.
    TSqlStatement(Db,
        "INSERT INTO samle_interval (system_nummer, samle_nummer, fra, til, kreds_nr, aktiv_passiv, ajour_dato, "
        "ajour_init) VALUES (-1, 9000, 20, 30, -1, ' ', 20240115, 'DEMO')")
        .Run();
}

void RegisterProduktionsgrene(TOvrigeFacade &Facade)
{
    RegisterGrenLister(Facade);
    RegisterGrenAendringer(Facade);
    RegisterGrenOverskrifter(Facade);
}

} // namespace Kontoplan
