// The versions of the budget definitions (named, with the panes that have lines in them, copied whole or
// by pane and line range), the budget account relations and their versions (copied whole). A copy onto
// a target that already has lines in the range asks first and replaces them on the confirmed repeat. A
// relation keeps its interval, version and text in the relations' table and its other members as the
// object of their wire keys; its allowed name-account intervals are the relations' interval records.

#include <boost/json.hpp>

#include <QString>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinJson.h"
#include "modules/budget/Budget.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/udskrifter/UdskrifterProduktion.h"

namespace Budget {

namespace {

// Both copy calls pass this to BudgetIndvending together with the target's id when the target
// already holds something and the user must confirm.
const QString kVeKlasse = QStringLiteral("BudgetKopiVersionState");

// Finds the panes that have at least one line in the version. EXISTS rather than a join gives each
// pane once: a pane with forty lines in the version is still one entry. A version without lines
// gives an empty list.
budget::BudgetDefRudeStateArray VeRuder(sqlite3 *Db, int VersionNr)
{
    budget::BudgetDefRudeStateArray ruder;
    TSqlStatement q(Db,
        "SELECT r.id, r.rude_id, r.rude_navn, r.i_type, r.b_omraade FROM budget_def_rude r WHERE EXISTS (SELECT 1 "
        "FROM budget_def_linie l WHERE l.rude_id = r.rude_id AND l.version_nr = ?1) ORDER BY r.id");
    q.Bind(1, VersionNr);
    while (q.Step()) {
        auto r = std::make_shared<budget::TBudgetDefRudeState>();
        r->setId(QString::number(q.Int(0)));
        r->setRudeId(q.Text(1));
        r->setRudeNavn(q.Text(2));
        r->setIType(budget::IntervalType(q.Int(3)));
        r->setBOmraade(budget::BilledOmraade(q.Int(4)));
        ruder.append(r);
    }
    return ruder;
}

// Builds the wire object for one version. Its id is the version number as text, so version 12 has
// id "12"; saveBudgetVersion and deleteBudgetVersion rely on that when they turn the id back into
// a number. The caller supplies name and niveau, and only the panes are read here, with one extra
// query per version.
budget::BudgetVersionState VeVersion(sqlite3 *Db, int VersionNr, const QString &Navn, int Niveau)
{
    auto v = std::make_shared<budget::TBudgetVersionState>();
    v->setId(QString::number(VersionNr));
    v->setNiveau(Niveau);
    v->setVersionNr(VersionNr);
    v->setVersionNavn(Navn);
    v->setRuderIVersion(VeRuder(Db, VersionNr));
    return v;
}

// Tells whether the version has a row in budget_version. It says nothing about lines or relations,
// which are counted by VeAntalLinier and VeAntalKonteringer.
bool VeFindes(sqlite3 *Db, int VersionNr)
{
    TSqlStatement q(Db, "SELECT 1 FROM budget_version WHERE version_nr = ?1");
    q.Bind(1, VersionNr);
    return q.Step();
}

// The lines of a version in a pane ("" or "0" every pane) and a line range (0 to 0: all; an empty bound is
// open).
struct TVeUdsnit
{
    int VersionNr = 0;
    QString RudeId;
    int Fra = 0;
    int Til = 0;
};

// Turns the pane and line bounds of a copy request into the values kVeLinieFilter expects.
// Negative bounds count as 0, and pane "0" becomes the empty pane, which selects every pane. The
// version is the one in the request, so a caller that wants the target's lines must replace
// VersionNr.
TVeUdsnit VeUdsnit(const budget::TBudgetKopiVersionState &S)
{
    const int fra = qMax(S.linieFra(), 0);
    int til = qMax(S.linieTil(), 0);
    // An upper bound of 0 means "no range" in the filter, so a request with only a lower bound
    // needs a real upper one. From 50 to 0 becomes 50 to 999999; left as it was, it would select
    // every line. From 0 to 100 needs no change, and 0 to 0 stays "all".
    if (til == 0 && fra > 0)
        til = 999999;
    const QString rude = S.rudeId().trimmed();
    return {S.versionNr(), rude == QLatin1String("0") ? QString() : rude, fra, til};
}

constexpr const char *kVeLinieFilter
    = "version_nr = ?1 AND (?2 = '' OR rude_id = ?2) AND (?4 = 0 OR linienr BETWEEN ?3 AND ?4)";

// Counts the lines that VeKopierLinier would delete when given the same section for the target
// version. The copy call uses it to decide whether to ask first.
qint64 VeAntalLinier(sqlite3 *Db, const TVeUdsnit &U)
{
    TSqlStatement q(Db, std::string("SELECT count(*) FROM budget_def_linie WHERE ") + kVeLinieFilter);
    q.Bind(1, U.VersionNr).Bind(2, U.RudeId).Bind(3, U.Fra).Bind(4, U.Til);
    return q.Step() ? q.Int(0) : 0;
}

// Replaces a section of the target version with the same section of the source. Fra.VersionNr must
// differ from TilVersion: the target's lines are deleted before the source's are read, so copying
// a version onto itself would lose them. The caller checks this and has the user's confirmation
// before it gets here.
void VeKopierLinier(sqlite3 *Db, const TVeUdsnit &Fra, int TilVersion, const QString &Initialer)
{
    TSqlStatement slet(Db, std::string("DELETE FROM budget_def_linie WHERE ") + kVeLinieFilter);
    slet.Bind(1, TilVersion).Bind(2, Fra.RudeId).Bind(3, Fra.Fra).Bind(4, Fra.Til).Run();
    // Lines are copied one at a time because the intervals of each must be attached to the new
    // row's id. The inserted rows carry the target version, so they never match this select while
    // it is still being stepped.
    TSqlStatement linier(Db, std::string("SELECT id FROM budget_def_linie WHERE ") + kVeLinieFilter + " ORDER BY id");
    linier.Bind(1, Fra.VersionNr).Bind(2, Fra.RudeId).Bind(3, Fra.Fra).Bind(4, Fra.Til);
    while (linier.Step()) {
        // All columns are taken over from the source line except the version and the change stamp,
        // which gets today's date and the initials of the user who copies. A column added to
        // budget_def_linie must be added to both lists here, or copies will lack its value.
        TSqlStatement(Db,
            "INSERT INTO budget_def_linie (rude_id, version_nr, linienr, art, linietekst, lik_tekst, niveau, fed, "
            "kursiv, vis_altid, skrive_beskyttet, vend_fortegn, undertryk_vis_sum, udfold, linie_sum, tom_linie, "
            "streg, produktionsgren, reference_nr, ajour_dato, ajour_ini) SELECT rude_id, ?2, linienr, art, "
            "linietekst, lik_tekst, niveau, fed, kursiv, vis_altid, skrive_beskyttet, vend_fortegn, "
            "undertryk_vis_sum, udfold, linie_sum, tom_linie, streg, produktionsgren, reference_nr, ?3, ?4 FROM "
            "budget_def_linie WHERE id = ?1")
            .Bind(1, linier.Int(0))
            .Bind(2, TilVersion)
            .Bind(3, Hovedmodul::Today())
            .Bind(4, Initialer)
            .Run();
        // The new line's rowid is read while binding, before this insert runs and changes
        // sqlite3_last_insert_rowid. No other insert may come between the line and its intervals.
        TSqlStatement(Db,
            "INSERT INTO budget_def_interval (linie_id, fra_interval, til_interval, i_type, ref_nr, post_type, "
            "primo_ultimo, raekkefoelge) SELECT ?2, fra_interval, til_interval, i_type, ref_nr, post_type, "
            "primo_ultimo, raekkefoelge FROM budget_def_interval WHERE linie_id = ?1 ORDER BY id")
            .Bind(1, linier.Int(0))
            .Bind(2, qint64(sqlite3_last_insert_rowid(Db)))
            .Run();
    }
}

// A relation version exists by having relations, so a count of 0 doubles as "unknown" for the
// delete and for the source of a copy.
qint64 VeAntalKonteringer(sqlite3 *Db, int VersionNr)
{
    TSqlStatement q(Db, "SELECT count(*) FROM budget_kontering WHERE version_nr = ?1");
    q.Bind(1, VersionNr);
    return q.Step() ? q.Int(0) : 0;
}

// Removes every relation of a version with its data and intervals. The two dependent tables go
// first, since their deletes find their rows through budget_kontering; with the relations gone,
// the subqueries would match nothing.
void VeSletKonteringer(sqlite3 *Db, int VersionNr)
{
    TSqlStatement(Db,
        "DELETE FROM budget_kontering_data WHERE kontering_id IN (SELECT id FROM budget_kontering WHERE version_nr = "
        "?1)")
        .Bind(1, VersionNr)
        .Run();
    TSqlStatement(Db,
        "DELETE FROM budget_kontering_interval WHERE kontering_id IN (SELECT id FROM budget_kontering WHERE "
        "version_nr = ?1)")
        .Bind(1, VersionNr)
        .Run();
    TSqlStatement(Db, "DELETE FROM budget_kontering WHERE version_nr = ?1").Bind(1, VersionNr).Run();
}

// Returns a copy of one side of the request, stamped with today's date and the caller's initials.
// The request object itself is left unchanged.
budget::BudgetKopiVersionState VeSide(const budget::TBudgetKopiVersionState &S, const TCall &C)
{
    auto s = std::make_shared<budget::TBudgetKopiVersionState>(S);
    s->setAjourDato(Hovedmodul::Today());
    s->setAjourIni(Hovedmodul::Initialer(C));
    return s;
}

// A stored relation; null when there is none.
budget::BudgetKonteringState VeKontering(sqlite3 *Db, qint64 Id)
{
    TSqlStatement q(Db,
        "SELECT k.version_nr, k.konto_fra, k.konto_til, k.tekst, coalesce(d.data, '{}') FROM budget_kontering k "
        "LEFT JOIN budget_kontering_data d ON d.kontering_id = k.id WHERE k.id = ?1");
    q.Bind(1, Id);
    if (!q.Step())
        return nullptr;
    // A relation without a data row is read as "{}", so it still yields an object with its column
    // values.
    auto k
        = StandinJson::Decoded<budget::BudgetKonteringState>(boost::json::parse(q.Text(4).toStdString()).as_object());
    if (!k)
        k = std::make_shared<budget::TBudgetKonteringState>();
    k->setId(QString::number(Id));
    k->setVersionNr(int(q.Int(0)));
    k->setKonteringKontoFra(int(q.Int(1)));
    k->setKonteringKontoTil(int(q.Int(2)));
    k->setTekst(q.Text(3));
    // Gives the number of interval records and the id and bounds of the first one, by lowest id.
    // An aggregate without GROUP BY returns one row even when nothing matches, so the step needs
    // no check; the count is then 0 and the interval id is left empty.
    TSqlStatement iv(Db,
        "SELECT count(*), min(id), (SELECT konto_fra FROM budget_kontering_interval WHERE kontering_id = ?1 ORDER BY "
        "id LIMIT 1), (SELECT konto_til FROM budget_kontering_interval WHERE kontering_id = ?1 ORDER BY id LIMIT 1) "
        "FROM budget_kontering_interval WHERE kontering_id = ?1");
    iv.Bind(1, Id);
    iv.Step();
    k->setKontoIntervalAntal(int(iv.Int(0)));
    k->setKontoIntervalId(iv.Int(0) == 0 ? QString() : QString::number(iv.Int(1)));
    k->setKontoIntervalFra(int(iv.Int(2)));
    k->setKontoIntervalTil(int(iv.Int(3)));
    return k;
}

// Gives 0 for anything that is not a whole number, such as "[NEW]1" or an empty id. The save call
// reads 0 as "new". In the others 0 finds no relation, because the inserts here leave the id to
// SQLite, which numbers from 1.
qint64 VeKonteringId(const QString &Id)
{
    bool ok = false;
    const qint64 id = Id.toLongLong(&ok);
    return ok ? id : 0;
}

} // namespace

void RegisterVersioner(TFacade &Facade)
{
    // Every call that writes asks for this access, the national right to change; the lists ask
    // only for read access.
    const TAccess land = TAccess::Change(Right::National());

    Facade.listBudgetVersioner(TAccess::Read, [](TCall &C, TFacade::TListBudgetVersioner &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            A.Result.clear();
            TSqlStatement q(Db, "SELECT version_nr, tekst, niveau FROM budget_version ORDER BY version_nr");
            while (q.Step())
                A.Result.append(VeVersion(Db, int(q.Int(0)), q.Text(1), int(q.Int(2))));
        });
    });

    Facade.listBudgetVersionNumre(TAccess::Read, [](TCall &C, TFacade::TListBudgetVersionNumre &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            A.Result.clear();
            TSqlStatement q(Db, "SELECT version_nr FROM budget_version ORDER BY version_nr");
            while (q.Step())
                A.Result.append(int(q.Int(0)));
        });
    });

    // A version without id (or with the client's provisional one) is new and takes a number not in use; a
    // stored one changes its name.
    Facade.saveBudgetVersion(land, [](TCall &C, TFacade::TSaveBudgetVersion &A) {
        const auto &v = Hovedmodul::Given(A.version, "Versionen");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const QString navn = v.versionNavn().trimmed();
            // Version numbers run from 0 to 999, both included. The check precedes the split into
            // new and stored, so it holds for both.
            if (v.versionNr() < 0 || v.versionNr() > 999)
                throw Afvisning(Db, kVeNummerUgyldigt, v.id(), QStringLiteral("versionNr"));
            if (navn.isEmpty())
                throw Afvisning(Db, kVeNavnMangler, v.id(), QStringLiteral("versionNavn"));
            // New versions are inserted under the number the client gives, and a number in use is
            // refused rather than overwritten.
            if (Hovedmodul::ErNytId(v.id())) {
                if (VeFindes(Db, v.versionNr()))
                    throw Afvisning(Db, kVeFindes, {}, QStringLiteral("versionNr"), {QString::number(v.versionNr())});
                TSqlStatement(Db, "INSERT INTO budget_version (version_nr, tekst) VALUES (?1, ?2)")
                    .Bind(1, v.versionNr())
                    .Bind(2, navn)
                    .Run();
            } else {
                // The id is the number in text form, so the two must agree. Id "5" with number 6
                // is refused: a stored version can change its name but not its number, which its
                // lines and relations refer to.
                if (v.id().toInt() != v.versionNr() || !VeFindes(Db, v.versionNr()))
                    throw Afvisning(Db, kVeUkendt, v.id());
                TSqlStatement(Db, "UPDATE budget_version SET tekst = ?2 WHERE version_nr = ?1")
                    .Bind(1, v.versionNr())
                    .Bind(2, navn)
                    .Run();
            }
            // The niveau is not written by this call. It is read back so the answer shows the
            // value in the table, also for a row just inserted.
            TSqlStatement niveau(Db, "SELECT niveau FROM budget_version WHERE version_nr = ?1");
            niveau.Bind(1, v.versionNr());
            niveau.Step();
            A.Result = VeVersion(Db, v.versionNr(), navn, int(niveau.Int(0)));
            A.Result->setAjourDato(Hovedmodul::Today());
            A.Result->setAjourIni(Hovedmodul::Initialer(C));
        });
    });

    // Version 0 is the standard every other falls back on, and stays.
    Facade.deleteBudgetVersion(land, [](TCall &C, TFacade::TDeleteBudgetVersion &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The flag is needed because toInt gives 0 for text that is no number, and 0 is a real
            // version. Without it, a malformed id would be taken for the standard version.
            bool ok = false;
            const int nr = A.id.toInt(&ok);
            if (!ok || !VeFindes(Db, nr))
                throw Afvisning(Db, kVeUkendt, A.id);
            if (nr == 0)
                throw Afvisning(Db, kVeStandard, A.id);
            // Deletes the version's definition lines and then the version. Account relations with
            // the same number are not touched; they have their own delete call, and the list of
            // relation versions copes with a missing name.
            TSqlStatement(Db, "DELETE FROM budget_def_linie WHERE version_nr = ?1").Bind(1, nr).Run();
            TSqlStatement(Db, "DELETE FROM budget_version WHERE version_nr = ?1").Bind(1, nr).Run();
        });
    });

    Facade.kopierBudgetVersion(land, [](TCall &C, TFacade::TKopierBudgetVersion &A) {
        const auto &fra = Hovedmodul::Given(A.fra, "Kopien fra");
        const auto &til = Hovedmodul::Given(A.til, "Kopien til");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // Both output lists are emptied first, so the client can tell the outcomes apart: a
            // question and no result means nothing was copied, two result entries mean the copy
            // was made.
            A.spoergsmaal.clear();
            A.Result.clear();
            if (!VeFindes(Db, fra.versionNr()) || !VeFindes(Db, til.versionNr()))
                throw Afvisning(Db, kVeUkendt);
            // VeKopierLinier deletes in the target before it reads the source, so this check must
            // come before it.
            if (fra.versionNr() == til.versionNr())
                throw Afvisning(Db, kVeSammeVersion);
            // "Ingen valgt" names no pane.
            if (fra.rudeId().trimmed() == QLatin1String("-1"))
                throw Afvisning(Db, kRudeUkendt, fra.id(), QStringLiteral("rudeId"));
            // The section to be replaced has the source's pane and line range but the target's
            // version number. Pane and range given on the target side are not used.
            TVeUdsnit maal = VeUdsnit(fra);
            maal.VersionNr = til.versionNr();
            if (!A.bekraeftet && VeAntalLinier(Db, maal) > 0) {
                A.spoergsmaal.append(
                    BudgetIndvending(Db, kVeOverskriv, kVeKlasse, til.id(), {QString::number(til.versionNr())}));
                // Leaves before anything is written. The client repeats the call with the
                // confirmation set, and the checks above run again then.
                return;
            }
            VeKopierLinier(Db, VeUdsnit(fra), til.versionNr(), Hovedmodul::Initialer(C));
            A.Result = {VeSide(fra, C), VeSide(til, C)};
        });
    });

    Facade.listBudgetKonteringerVersioner(TAccess::Read, [](TCall &C, TFacade::TListBudgetKonteringerVersioner &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            A.Result.clear();
            // Versions are taken from the relations themselves, so one appears here only while it
            // has at least one relation.
            TSqlStatement q(Db, "SELECT DISTINCT version_nr FROM budget_kontering ORDER BY 1");
            while (q.Step())
                A.Result.append(int(q.Int(0)));
        });
    });

    Facade.listBudgetkontoSammenhaengVersioner(
        TAccess::Read, [](TCall &C, TFacade::TListBudgetkontoSammenhaengVersioner &A) {
            C.Server.Db.With([&](sqlite3 *Db) {
                A.Result.clear();
                // Starts from the versions that have relations and adds name and origin where they
                // exist. A version without a row in budget_version is still listed, with an empty
                // name and niveau 1.
                TSqlStatement q(Db,
                    "SELECT k.version_nr, coalesce(v.tekst, ''), c.fra_miljoe, c.fra_version_nr, c.ajour_ini, "
                    "c.ajour_dato, c.ajour_klok, coalesce(v.niveau, 1) FROM (SELECT DISTINCT version_nr FROM "
                    "budget_kontering) k "
                    "LEFT JOIN budget_version v ON v.version_nr = k.version_nr "
                    "LEFT JOIN budget_kontering_kopi c ON c.version_nr = k.version_nr ORDER BY 1");
                while (q.Step()) {
                    auto s = std::make_shared<budget::TBudgetkontoSammenhaengVersionState>();
                    s->setId(QString::number(q.Int(0)));
                    s->setNiveau(int(q.Int(7)));
                    s->setVersionNr(int(q.Int(0)));
                    s->setVersionNavn(q.Text(1));
                    // The origin fields are set only when a copy has been recorded for the
                    // version. Otherwise they keep the defaults of the new object, so a relation
                    // version entered by hand shows no origin.
                    if (!q.IsNull(2)) {
                        s->setFraMiljoe(q.FirstChar(2));
                        s->setFraVersionNr(int(q.Int(3)));
                        s->setFraAjourIni(q.Text(4));
                        s->setFraAjourDato(int(q.Int(5)));
                        s->setFraAjourKlok(int(q.Int(6)));
                    }
                    A.Result.append(s);
                }
            });
        });

    Facade.deleteBudgetKontoSammenhaengVersion(land, [](TCall &C, TFacade::TDeleteBudgetKontoSammenhaengVersion &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            bool ok = false;
            const int nr = A.id.toInt(&ok);
            // Unlike a budget version, a relation version is known by its relations. Number 0 may
            // be deleted here, while deleteBudgetVersion refuses it.
            if (!ok || VeAntalKonteringer(Db, nr) == 0)
                throw Afvisning(Db, kVeUkendt, A.id);
            VeSletKonteringer(Db, nr);
        });
    });

    Facade.kopierBudgetKontoSammenhaengVersioner(
        land, [](TCall &C, TFacade::TKopierBudgetKontoSammenhaengVersioner &A) {
            const auto &fra = Hovedmodul::Given(A.fra, "Kopien fra");
            const auto &til = Hovedmodul::Given(A.til, "Kopien til");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                A.spoergsmaal.clear();
                // The stand-in keeps one store for every environment: a copy from "Medio" or "Produktion"
                // reads the same links.
                if (fra.miljoe() != u'1' && fra.miljoe() != u'2')
                    throw Afvisning(Db, kVeMiljoeUkendt, fra.id(), QStringLiteral("miljoe"));
                // The source needs relations but no row in budget_version, whereas the target must
                // have such a row and may be empty. An empty source is refused before the target
                // is cleared, so a copy cannot replace relations with nothing.
                if (VeAntalKonteringer(Db, fra.versionNr()) == 0)
                    throw Afvisning(Db, kVeUkendt, fra.id(), QStringLiteral("versionNr"));
                if (!VeFindes(Db, til.versionNr()))
                    throw Afvisning(Db, kVeUkendt, til.id(), QStringLiteral("versionNr"));
                // The target's relations are deleted before the source is read, so source and
                // target must differ.
                if (fra.versionNr() == til.versionNr())
                    throw Afvisning(Db, kVeSammeVersion);
                if (!A.bekraeftet && VeAntalKonteringer(Db, til.versionNr()) > 0) {
                    A.spoergsmaal.append(
                        BudgetIndvending(Db, kVeOverskriv, kVeKlasse, til.id(), {QString::number(til.versionNr())}));
                    return;
                }
                // The whole target version is cleared, since relations have no pane or range to
                // limit the copy. Nothing is merged: relations found only in the target disappear.
                VeSletKonteringer(Db, til.versionNr());
                TSqlStatement kilde(Db, "SELECT id FROM budget_kontering WHERE version_nr = ?1 ORDER BY id");
                kilde.Bind(1, fra.versionNr());
                while (kilde.Step()) {
                    TSqlStatement(Db,
                        "INSERT INTO budget_kontering (version_nr, konto_fra, konto_til, tekst) SELECT ?2, konto_fra, "
                        "konto_til, tekst FROM budget_kontering WHERE id = ?1")
                        .Bind(1, kilde.Int(0))
                        .Bind(2, til.versionNr())
                        .Run();
                    // Kept in a variable because the interval insert below changes
                    // sqlite3_last_insert_rowid, and the data row needs the relation's id as well.
                    const qint64 ny = sqlite3_last_insert_rowid(Db);
                    TSqlStatement(Db,
                        "INSERT INTO budget_kontering_interval (kontering_id, konto_fra, konto_til) SELECT ?2, "
                        "konto_fra, konto_til FROM budget_kontering_interval WHERE kontering_id = ?1 ORDER BY id")
                        .Bind(1, kilde.Int(0))
                        .Bind(2, ny)
                        .Run();
                    // The stored object is copied unaltered, so it still names the source's id and
                    // version. VeKontering overwrites both from the new row when it reads the
                    // relation.
                    TSqlStatement(Db,
                        "INSERT INTO budget_kontering_data (kontering_id, data) SELECT ?2, data FROM "
                        "budget_kontering_data WHERE kontering_id = ?1")
                        .Bind(1, kilde.Int(0))
                        .Bind(2, ny)
                        .Run();
                }
                // Records the source, the user, the date and the time of the copy under the
                // target's number. listBudgetkontoSammenhaengVersioner reads them back as the
                // version's origin.
                TSqlStatement(Db,
                    "INSERT OR REPLACE INTO budget_kontering_kopi (version_nr, fra_miljoe, fra_version_nr, ajour_ini, "
                    "ajour_dato, ajour_klok) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
                    .Bind(1, til.versionNr())
                    .Bind(2, QString(fra.miljoe()))
                    .Bind(3, fra.versionNr())
                    .Bind(4, Hovedmodul::Initialer(C))
                    .Bind(5, Hovedmodul::Today())
                    .Bind(6, Udskrifter::Klokken())
                    .Run();
            });
        });

    Facade.listBudgetKonteringer(TAccess::Read, [](TCall &C, TFacade::TListBudgetKonteringer &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            A.Result.clear();
            // Sorted by first account, with the id deciding between relations that start at the
            // same account, so the order is the same on every call.
            TSqlStatement q(Db, "SELECT id FROM budget_kontering WHERE version_nr = ?1 ORDER BY konto_fra, id");
            q.Bind(1, A.versionNr);
            while (q.Step())
                A.Result.append(VeKontering(Db, q.Int(0)));
        });
    });

    Facade.listBudgetKontering(TAccess::Read, [](TCall &C, TFacade::TListBudgetKontering &A) {
        C.Server.Db.With([&](sqlite3 *Db) {
            A.Result = VeKontering(Db, VeKonteringId(A.id));
            if (!A.Result)
                throw Afvisning(Db, kVeKonteringUkendt, A.id);
        });
    });

    // A relation with the client's provisional id ("[NEW]…") or none is new.
    Facade.saveBudgetKontering(land, [](TCall &C, TFacade::TSaveBudgetKontering &A) {
        const auto &k = Hovedmodul::Given(A.kontering, "Kontosammenhængen");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            // The interval must start above 0 and may not end before it starts. 1000 to 1000 is a
            // valid interval of one account; 1000 to 999 is refused, and so is 0 to 50.
            if (k.konteringKontoFra() <= 0 || k.konteringKontoTil() < k.konteringKontoFra())
                throw Afvisning(Db, kKontoIntervalUgyldigt, k.id(), QStringLiteral("konteringKontoFra"));
            if (k.erhvervsType() < 0 || k.erhvervsType() > 7)
                throw Afvisning(Db, kVeErhvervsTypeUgyldig, k.id(), QStringLiteral("erhvervsType"));
            // Only a negative number is refused. A relation may belong to a version that has no
            // row in budget_version, which the list of relation versions allows for.
            if (k.versionNr() < 0)
                throw Afvisning(Db, kVeUkendt, k.id(), QStringLiteral("versionNr"));
            qint64 id = VeKonteringId(k.id());
            if (id == 0) {
                TSqlStatement(Db,
                    "INSERT INTO budget_kontering (version_nr, konto_fra, konto_til, tekst) VALUES (?1, ?2, ?3, ?4)")
                    .Bind(1, k.versionNr())
                    .Bind(2, k.konteringKontoFra())
                    .Bind(3, k.konteringKontoTil())
                    .Bind(4, k.tekst())
                    .Run();
                id = sqlite3_last_insert_rowid(Db);
            } else {
                TSqlStatement(Db,
                    "UPDATE budget_kontering SET version_nr = ?2, konto_fra = ?3, konto_til = ?4, tekst = ?5 WHERE id "
                    "= ?1")
                    .Bind(1, id)
                    .Bind(2, k.versionNr())
                    .Bind(3, k.konteringKontoFra())
                    .Bind(4, k.konteringKontoTil())
                    .Bind(5, k.tekst())
                    .Run();
                // SQLite counts the rows an UPDATE matches, even when the values stay the same. A
                // count of 0 therefore means the id is unknown, and saving a relation without
                // changes is not refused.
                if (sqlite3_changes(Db) == 0)
                    throw Afvisning(Db, kVeKonteringUkendt, k.id());
            }
            // Works on a copy so the stamp does not alter the request. The whole object is stored,
            // including members that also have columns; for those the columns win on reading, so a
            // provisional id kept in the object never shows.
            auto gemt = std::make_shared<budget::TBudgetKonteringState>(k);
            gemt->setAjourDato(Hovedmodul::Today());
            gemt->setAjourIni(Hovedmodul::Initialer(C));
            TSqlStatement(Db, "INSERT OR REPLACE INTO budget_kontering_data (kontering_id, data) VALUES (?1, ?2)")
                .Bind(1, id)
                .Bind(2, QString::fromStdString(boost::json::serialize(StandinJson::Encoded(gemt))))
                .Run();
            // Reads the relation back instead of returning the input, so the answer has the real
            // id and the interval count and first interval from the interval records, which this
            // call does not write.
            A.Result = VeKontering(Db, id);
        });
    });

    Facade.deleteBudgetKontering(land, [](TCall &C, TFacade::TDeleteBudgetKontering &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const qint64 id = VeKonteringId(A.id);
            TSqlStatement(Db, "DELETE FROM budget_kontering_interval WHERE kontering_id = ?1").Bind(1, id).Run();
            // This delete must stay directly before the check, since sqlite3_changes reports only
            // the latest statement. If the interval delete came last, a relation without intervals
            // would be reported as unknown.
            TSqlStatement(Db, "DELETE FROM budget_kontering WHERE id = ?1").Bind(1, id).Run();
            if (sqlite3_changes(Db) == 0)
                throw Afvisning(Db, kVeKonteringUkendt, A.id);
        });
    });
}

} // namespace Budget
