// The headings of the charts of accounts and of the production branches at national, district and
// property level, and the charts themselves. A level sees its own headings and those above it; at the
// same place (first account or branch, and depth) the lower level's heading stands in place of the one
// above.

#include <map>
#include <utility>

#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"

namespace Kontoplan {
namespace {

using kontoplan::KontoOverskriftState;

// "art" is 'K' for the headings of a chart's accounts, 'P' for those of the production branches (chart 0).
constexpr const char *kOverskriftSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS overskrift (
        art TEXT NOT NULL,
        kontoplan_nr INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        fra_nummer INTEGER NOT NULL,
        gren_niveau INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        PRIMARY KEY (art, kontoplan_nr, kreds_nr, system_nummer, fra_nummer, gren_niveau)))",
};

// The six parts joined by colons are the table's whole primary key, so the id finds its row
// without a lookup. The demo heading "Salg af afgrøder og dyr" gets "K:1:-1:-1:100000:2": art,
// chart, district, property, first account, depth, where -1 marks a number that does not apply at
// that level. StedAfId takes the same text apart again, so the order and the number of parts must
// be changed in both places together.
QString OverskriftId(char Art, int KontoplanNr, const TNiveau &Niveau, int Fra, int Gren)
{
    return QStringLiteral("%1:%2:%3:%4:%5:%6")
        .arg(QLatin1Char(Art))
        .arg(KontoplanNr)
        .arg(Niveau.KredsNr)
        .arg(Niveau.SystemNr)
        .arg(Fra)
        .arg(Gren);
}

// Looks only at the level's own row, not at headings inherited from above. A place taken at
// national level is therefore still free for a district, which is what lets the district put its
// own heading there.
bool Findes(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau, int Fra, int Gren)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM overskrift WHERE art = ?1 AND kontoplan_nr = ?2 AND kreds_nr = ?3 AND system_nummer = ?4 "
        "AND fra_nummer = ?5 AND gren_niveau = ?6");
    q.Bind(1, QString(QLatin1Char(Art)))
        .Bind(2, KontoplanNr)
        .Bind(3, Niveau.KredsNr)
        .Bind(4, Niveau.SystemNr)
        .Bind(5, Fra)
        .Bind(6, Gren);
    return q.Step();
}

// The place of a heading of the level that the id names; false when it names none.
bool StedAfId(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau, const QString &Id, int &Fra, int &Gren)
{
    // The first four parts must match the given art, chart and level as text. An inherited id
    // fails here: "K:1:-1:-1:400000:2" sent in for district 4 has -1 where "4" is expected, so it
    // does not count as one of the district's own headings. Fra and Gren may have been written
    // even when the answer is false, so callers must not use them then.
    const QStringList dele = Id.split(QLatin1Char(':'));
    if (dele.size() != 6
        || dele.mid(0, 4)
            != QStringList{QString(QLatin1Char(Art)), QString::number(KontoplanNr), QString::number(Niveau.KredsNr),
                QString::number(Niveau.SystemNr)})
        return false;
    bool fraOk = false;
    bool grenOk = false;
    Fra = dele[4].toInt(&fraOk);
    Gren = dele[5].toInt(&grenOk);
    return fraOk && grenOk && Findes(Db, Art, KontoplanNr, Niveau, Fra, Gren);
}

// The condition covers the full primary key, so at most one row goes, and the headings of other
// levels at the same place are left alone.
void SletOverskrifter(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau, int Fra, int Gren)
{
    TSqlStatement(Db,
        "DELETE FROM overskrift WHERE art = ?1 AND kontoplan_nr = ?2 AND kreds_nr = ?3 AND system_nummer = ?4 "
        "AND fra_nummer = ?5 AND gren_niveau = ?6")
        .Bind(1, QString(QLatin1Char(Art)))
        .Bind(2, KontoplanNr)
        .Bind(3, Niveau.KredsNr)
        .Bind(4, Niveau.SystemNr)
        .Bind(5, Fra)
        .Bind(6, Gren)
        .Run();
}

// Common start of the account heading changes. It runs inside the caller's transaction and ahead
// of any write. Nothing tests an outcome of the two checks here, so they can stop the change only
// by throwing.
TNiveau AendringsNiveau(const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNr)
{
    const TNiveau niveau = FindNiveau(Db, KredsNr, SystemNr);
    CheckKontoplan(Db, KontoplanNr, niveau);
    RequireRet(Call, Db, niveau);
    return niveau;
}

// The level goes out as its ordinal cast to the enum, so the enumerators must keep the same order
// as TNiveau's ordinals. An empty TOverskrift gives a state with an empty id, which is how a
// delete answers when nothing stands at the place any more.
KontoOverskriftState KontoOverskrift(const TOverskrift &O)
{
    auto o = std::make_shared<kontoplan::TKontoOverskriftState>();
    o->setId(O.Id);
    o->setKontoNiveau(kontoplan::KontoNiveauer(O.Niveau.Ordinal()));
    o->setFraKontoNummer(O.Fra);
    o->setGrenNiveau(O.Gren);
    o->setOverskriftsTekst(O.Tekst);
    return o;
}

// A demo row holds neither chart nor property number: SeedOverskriftDemo adds chart 1 for
// accounts, 0 for branches, and -1 for the property. Demo headings can thus be national (KredsNr
// -1) or a district's, but not a property's.
struct TDemoOverskrift
{
    char Art;
    int KredsNr;
    int Fra;
    int Gren;
    const char *Tekst;
};

// Each tree has one root of depth 0, ahead of every other heading.
constexpr TDemoOverskrift kDemoOverskrifter[] = {
    {kKontoOverskrift, -1, 1, 0, "Landbrugets kontoplan"},
    {kKontoOverskrift, -1, 100000, 1, "Indtægter"},
    {kKontoOverskrift, -1, 100000, 2, "Salg af afgrøder og dyr"},
    {kKontoOverskrift, -1, 100000, 3, "Planteavl"},
    {kKontoOverskrift, -1, 110000, 3, "Husdyr"},
    {kKontoOverskrift, -1, 200000, 1, "Udgifter"},
    {kKontoOverskrift, -1, 200000, 2, "Vareforbrug"},
    {kKontoOverskrift, -1, 300000, 2, "Maskiner og energi"},
    {kKontoOverskrift, -1, 400000, 2, "Løn"},
    {kKontoOverskrift, -1, 500000, 1, "Renter"},
    {kKontoOverskrift, -1, 600000, 1, "Status"},
    {kKontoOverskrift, 4, 400000, 2, "Løn og rådgivning"},
    {kGrenOverskrift, -1, 0, 0, "Produktionsgrene"},
    {kGrenOverskrift, -1, 10, 1, "Planteavl"},
    {kGrenOverskrift, -1, 20, 1, "Husdyr"},
    {kGrenOverskrift, -1, 100, 1, "Markafgrøder"},
    {kGrenOverskrift, -1, 100, 2, "Korn"},
    {kGrenOverskrift, -1, 150, 2, "Rodfrugter"},
    {kGrenOverskrift, -1, 9000, 1, "Samlede produktionsgrene"},
};

} // namespace

// Can be run on each start, since an existing table is kept. For the same reason a change to the
// column list does not reach a database that already has the table.
void CreateOverskriftSchema(sqlite3 *Db)
{
    for (const char *statement : kOverskriftSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Needs the schema in place and none of these headings stored yet: the inserts are plain ones, so
// a second run would collide with the primary key.
void SeedOverskriftDemo(sqlite3 *Db)
{
    for (const TDemoOverskrift &o : kDemoOverskrifter) {
        TSqlStatement(Db,
            "INSERT INTO overskrift (art, kontoplan_nr, kreds_nr, system_nummer, fra_nummer, gren_niveau, tekst) "
            "VALUES (?1, ?2, ?3, -1, ?4, ?5, ?6)")
            .Bind(1, QString(QLatin1Char(o.Art)))
            .Bind(2, o.Art == kKontoOverskrift ? 1 : 0)
            .Bind(3, o.KredsNr)
            .Bind(4, o.Fra)
            .Bind(5, o.Gren)
            .Bind(6, QString::fromUtf8(o.Tekst))
            .Run();
    }
}

// Collects the rows of up to three levels and keeps one per place, the lowest level's. For
// district 4 the place (400000, 2) first gets the national "Løn", then the district's "Løn og
// rådgivning" overwrites it. At national level the three conditions coincide, but a row still
// comes only once.
QList<TOverskrift> ListOverskrifter(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau)
{
    // The sort key is 0 for national rows, 1 for district rows and 2 for property rows. The
    // overwriting below depends on this order; without it a national heading could displace a
    // local one.
    TSqlStatement q(Db,
        "SELECT kreds_nr, system_nummer, fra_nummer, gren_niveau, tekst FROM overskrift "
        "WHERE art = ?1 AND kontoplan_nr = ?2 AND ((kreds_nr = -1 AND system_nummer = -1) "
        "OR (kreds_nr = ?3 AND system_nummer = -1) OR (kreds_nr = ?3 AND system_nummer = ?4)) "
        "ORDER BY (kreds_nr >= 0) + (system_nummer >= 0)");
    q.Bind(1, QString(QLatin1Char(Art))).Bind(2, KontoplanNr).Bind(3, Niveau.KredsNr).Bind(4, Niveau.SystemNr);
    std::map<std::pair<int, int>, TOverskrift> paaSted;
    while (q.Step()) {
        TOverskrift o;
        o.Niveau = TNiveau{int(q.Int(0)), int(q.Int(1))};
        o.Fra = int(q.Int(2));
        o.Gren = int(q.Int(3));
        o.Tekst = q.Text(4);
        // Built from the row's own level, not the level asked for, so an inherited heading keeps
        // the id of the level that owns it.
        o.Id = OverskriftId(Art, KontoplanNr, o.Niveau, o.Fra, o.Gren);
        // Assignment replaces an earlier entry; insert or emplace would keep the first one and so
        // favour the upper level.
        paaSted[{o.Fra, o.Gren}] = o;
    }
    QList<TOverskrift> result;
    // The map's key order gives first number, then depth, so a heading comes ahead of its
    // subheadings: (100000, 1), (100000, 2), (100000, 3), (110000, 3).
    for (const auto &[sted, o] : paaSted)
        result.append(o);
    return result;
}

// All refusals come before the first write. A change is a delete followed by an insert, so the
// caller should hold a transaction around the call.
void GemOverskrift(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau, const TOverskrift &O)
{
    if (O.Niveau.Ordinal() != Niveau.Ordinal())
        throw Refusal(kOverskriftNiveau);
    // Depth 0 is refused, so a root like those in the demo rows cannot be stored through here.
    if (O.Fra <= 0 || O.Gren <= 0)
        throw Refusal(kOverskriftUgyldig);
    // Text of blanks alone is refused, but accepted text is stored as given, with any outer
    // blanks.
    if (O.Tekst.trimmed().isEmpty())
        throw Refusal(kOverskriftTekstMangler);
    int fra = 0;
    int gren = 0;
    const bool gammel = StedAfId(Db, Art, KontoplanNr, Niveau, O.Id, fra, gren);
    // A heading that stays at its place would find itself in the check below, so only new and
    // moved ones are checked. Moving "K:1:4:-1:400000:2" to 410000 looks for a district heading at
    // (410000, 2); changing just its text skips the look.
    const bool flyttet = !gammel || fra != O.Fra || gren != O.Gren;
    if (flyttet && Findes(Db, Art, KontoplanNr, Niveau, O.Fra, O.Gren))
        throw Refusal(kOverskriftFindes);
    // Must come before the insert: with an unchanged place the new row has the same primary key as
    // the old one.
    if (gammel)
        SletOverskrifter(Db, Art, KontoplanNr, Niveau, fra, gren);
    TSqlStatement(Db,
        "INSERT INTO overskrift (art, kontoplan_nr, kreds_nr, system_nummer, fra_nummer, gren_niveau, tekst) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, QString(QLatin1Char(Art)))
        .Bind(2, KontoplanNr)
        .Bind(3, Niveau.KredsNr)
        .Bind(4, Niveau.SystemNr)
        .Bind(5, O.Fra)
        .Bind(6, O.Gren)
        .Bind(7, O.Tekst)
        .Run();
}

// The id decides which heading goes; if it names none of the level's own, the place in O is tried
// instead. Only the level's own heading can be deleted, so an inherited one with nothing of the
// level's own at its place is refused.
TOverskrift SletOverskrift(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau, const TOverskrift &O)
{
    int fra = 0;
    int gren = 0;
    if (!StedAfId(Db, Art, KontoplanNr, Niveau, O.Id, fra, gren)) {
        fra = O.Fra;
        gren = O.Gren;
        if (!Findes(Db, Art, KontoplanNr, Niveau, fra, gren))
            throw Refusal(kOverskriftUkendt);
    }
    SletOverskrifter(Db, Art, KontoplanNr, Niveau, fra, gren);
    // Listed after the delete, so the place now shows what was hidden. When district 4 deletes
    // "Løn og rådgivning", the national "Løn" is returned with its national id.
    for (const TOverskrift &o : ListOverskrifter(Db, Art, KontoplanNr, Niveau)) {
        if (o.Fra == fra && o.Gren == gren)
            return o;
    }
    return TOverskrift();
}

void RegisterOverskrifter(TFacade &Facade)
{
    Facade.listKontoOverskrifter(TAccess::Read, [](TCall &C, TFacade::TListKontoOverskrifter &A) {
        const auto &param = Hovedmodul::Given(A.param, "Parametrene");
        A.Result = C.Server.Db.With([&param](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, param.kredsNummer(), param.systemNummer());
            CheckKontoplan(Db, param.kontoplanNummer(), niveau);
            kontoplan::KontoOverskriftStateArray result;
            for (const TOverskrift &o : ListOverskrifter(Db, kKontoOverskrift, param.kontoplanNummer(), niveau))
                result.append(KontoOverskrift(o));
            return result;
        });
    });

    // A heading whose id names one of the level's headings is changed in place (and may move); any
    // other is a new heading of the level at its place.
    Facade.saveKontoOverskrift(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveKontoOverskrift &A) {
            const auto &o = Hovedmodul::Given(A.overskrift, "Overskriften");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = AendringsNiveau(C, Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer);
                GemOverskrift(Db, kKontoOverskrift, A.kontoplanNummer, niveau, OverskriftAf(o, o.fraKontoNummer()));
            });
        });

    // The answer is the heading above that now stands at the place, or one with an empty id.
    Facade.deleteKontoOverskrift(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TDeleteKontoOverskrift &A) {
            const auto &o = Hovedmodul::Given(A.overskrift, "Overskriften");
            // Delete and lookup share one transaction, so the answer describes the place as this
            // delete left it.
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = AendringsNiveau(C, Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer);
                return KontoOverskrift(SletOverskrift(
                    Db, kKontoOverskrift, A.kontoplanNummer, niveau, OverskriftAf(o, o.fraKontoNummer())));
            });
        });

    Facade.listKontoPlanerLand(TAccess::Read, [](TCall &C, TFacade::TListKontoPlanerLand &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            generel::IntArray numre;
            TSqlStatement q(Db, "SELECT kontoplan_nr FROM kontoplan ORDER BY kontoplan_nr");
            while (q.Step())
                numre.append(int(q.Int(0)));
            return numre;
        });
    });

    // The charts the district's properties use and those the district has accounts in.
    Facade.listKontoPlanerKreds(TAccess::Read, [](TCall &C, TFacade::TListKontoPlanerKreds &A) {
        // -1 is the mark for no district, so a negative number would ask for the national level
        // instead of a district.
        if (A.kredsNummer < 0)
            throw Refusal(kKredsUkendt);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // The returned level is dropped; the call matters only for what it may refuse before
            // the query runs.
            FindNiveau(Db, A.kredsNummer, -1);
            generel::IntArray numre;
            // UNION drops duplicates, so a chart used by several properties and also found in
            // konto_niveau is listed once. The ordering applies to the combined result, and the
            // single bound value serves both halves.
            TSqlStatement q(Db,
                "SELECT kontoplan_nr FROM ejendom WHERE kreds_nr = ?1 UNION "
                "SELECT kontoplan_nr FROM konto_niveau WHERE kreds_nr = ?1 ORDER BY 1");
            q.Bind(1, A.kredsNummer);
            while (q.Step())
                numre.append(int(q.Int(0)));
            return numre;
        });
    });
}

} // namespace Kontoplan
