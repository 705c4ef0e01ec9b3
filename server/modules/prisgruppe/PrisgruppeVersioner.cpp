// The versions of price groups and posting rules per level: reading what a level sees, storing what it
// sets, deleting and ending a level's rows.

#include <map>

#include <QStringList>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/prisgruppe/Prisgruppe.h"

namespace Prisgruppe {

// Keeps dated rows of members per key and level in one table and layers them, so that a level's
// row need hold only what differs from the levels above. RaekkerGaeldende fetches the rows valid
// on a date, topmost level first, and Effektiv folds them into one object where the later row
// wins. Gem takes the same two steps to find what a level would inherit, stores the difference and
// reads the result back. SletVersion and Stop remove or end one row. No function opens a
// transaction, so a caller that needs several statements to hold together must supply one.
TNiveau Niveau(sqlite3 *Db, int KredsNummer, int SystemNummer)
{
    return Kontoplan::FindNiveau(Db, KredsNummer, SystemNummer);
}

namespace {

// Reads by column position, so each SELECT passed here must list the same eight columns in this
// order.
TRaekke LaesRaekke(const TSqlStatement &Q)
{
    TRaekke r;
    r.Noegle = Q.Int(0);
    r.Niveau = TNiveau{int(Q.Int(1)), int(Q.Int(2))};
    r.Fra = int(Q.Int(3));
    r.Til = int(Q.Int(4));
    r.Medlemmer = boost::json::parse(Q.Text(5).toStdString()).as_object();
    r.AjourDato = int(Q.Int(6));
    r.AjourInit = Q.Text(7);
    return r;
}

// A level's rows of a key (all of them, or only the one beginning on Fra).
std::vector<TRaekke> NiveauetsRaekker(sqlite3 *Db, const TArt &Art, qint64 Noegle, const TNiveau &Niveau)
{
    TSqlStatement q(Db,
        "SELECT noegle, kreds_nr, system_nummer, fra_dato, til_dato, medlemmer, ajour_dato, ajour_init "
        "FROM prisgruppe_raekke WHERE art = ?1 AND noegle = ?2 AND kreds_nr = ?3 AND system_nummer = ?4 "
        "ORDER BY fra_dato");
    q.Bind(1, QString(QLatin1Char(Art.Bogstav))).Bind(2, Noegle).Bind(3, Niveau.KredsNr).Bind(4, Niveau.SystemNr);
    std::vector<TRaekke> raekker;
    while (q.Step())
        raekker.push_back(LaesRaekke(q));
    return raekker;
}

void SletRaekke(sqlite3 *Db, const TArt &Art, qint64 Noegle, const TNiveau &Niveau, int Fra)
{
    TSqlStatement(Db,
        "DELETE FROM prisgruppe_raekke WHERE art = ?1 AND noegle = ?2 AND kreds_nr = ?3 AND system_nummer = ?4 "
        "AND fra_dato = ?5")
        .Bind(1, QString(QLatin1Char(Art.Bogstav)))
        .Bind(2, Noegle)
        .Bind(3, Niveau.KredsNr)
        .Bind(4, Niveau.SystemNr)
        .Bind(5, Fra)
        .Run();
}

// Whether a level below Niveau holds a row of the key whose period meets [Fra, Til].
bool RettetLavere(sqlite3 *Db, const TArt &Art, qint64 Noegle, const TNiveau &Niveau, int Fra, int Til)
{
    // Periods meet when each begins no later than the other ends: 1-10 meets 10-20. Below (-1, -1)
    // lies every row with a district, below (5, -1) those of district 5 with a system number; for
    // a level with both numbers neither branch holds.
    TSqlStatement q(Db,
        "SELECT 1 FROM prisgruppe_raekke WHERE art = ?1 AND noegle = ?2 AND fra_dato <= ?6 AND til_dato >= ?5 "
        "AND ((?3 < 0 AND kreds_nr >= 0) OR (?3 >= 0 AND ?4 < 0 AND kreds_nr = ?3 AND system_nummer >= 0)) LIMIT 1");
    q.Bind(1, QString(QLatin1Char(Art.Bogstav)))
        .Bind(2, Noegle)
        .Bind(3, Niveau.KredsNr)
        .Bind(4, Niveau.SystemNr)
        .Bind(5, Fra)
        .Bind(6, Til);
    return q.Step();
}

// The members whose value another level's row gives, as the level sees them; an empty value and one that
// no level sets are the same.
bool Samme(const TArt &Art, std::string_view Key, const boost::json::value &Sendt, const boost::json::value *Arvet)
{
    if (!Arvet)
        return Art.ErTom(Key, Sendt) || (Sendt.is_number() && Sendt.to_number<double>() == 0.0);
    // Compared as doubles because boost::json's == takes 5 and 5.0 for different values, which
    // would store an override that changes nothing.
    if (Sendt.is_number() && Arvet->is_number())
        return Sendt.to_number<double>() == Arvet->to_number<double>();
    return Sendt == *Arvet;
}

} // namespace

std::vector<std::vector<TRaekke>> RaekkerGaeldende(
    sqlite3 *Db, const TArt &Art, const TNiveau &Niveau, int Dato, qint64 Fra, qint64 Til)
{
    // The last sort term counts the level numbers set, 0 to 2, so a key's rows run from the top
    // level down, as Effektiv needs them. Level (5, 12) gets the rows of (-1, -1), (5, -1) and (5,
    // 12); for (5, -1) the third branch is shut off.
    TSqlStatement q(Db,
        "SELECT noegle, kreds_nr, system_nummer, fra_dato, til_dato, medlemmer, ajour_dato, ajour_init "
        "FROM prisgruppe_raekke WHERE art = ?1 AND noegle BETWEEN ?2 AND ?3 AND fra_dato <= ?4 AND til_dato >= ?4 "
        "AND ((kreds_nr = -1 AND system_nummer = -1) OR (?5 >= 0 AND kreds_nr = ?5 AND system_nummer = -1) "
        "OR (?6 >= 0 AND kreds_nr = ?5 AND system_nummer = ?6)) "
        "ORDER BY noegle, (kreds_nr >= 0) + (system_nummer >= 0)");
    q.Bind(1, QString(QLatin1Char(Art.Bogstav)))
        .Bind(2, Fra)
        .Bind(3, Til)
        .Bind(4, Dato)
        .Bind(5, Niveau.KredsNr)
        .Bind(6, Niveau.SystemNr);
    std::vector<std::vector<TRaekke>> result;
    while (q.Step()) {
        TRaekke r = LaesRaekke(q);
        // Comparing with the previous key is enough because the rows are sorted by noegle. A group
        // is made together with its first row, so none is empty.
        if (result.empty() || result.back().front().Noegle != r.Noegle)
            result.emplace_back();
        result.back().push_back(std::move(r));
    }
    return result;
}

std::vector<TRaekke> RaekkerGaeldende(sqlite3 *Db, const TArt &Art, const TNiveau &Niveau, int Dato, qint64 Noegle)
{
    auto alle = RaekkerGaeldende(Db, Art, Niveau, Dato, Noegle, Noegle);
    return alle.empty() ? std::vector<TRaekke>() : std::move(alle.front());
}

QString Id(const TArt &Art, qint64 Noegle, const TNiveau &Niveau, int Fra)
{
    return QStringLiteral("%1%2:%3:%4:%5")
        .arg(QLatin1Char(Art.Bogstav))
        .arg(Noegle)
        .arg(Niveau.KredsNr)
        .arg(Niveau.SystemNr)
        .arg(Fra);
}

std::optional<TId> LaesId(const TArt &Art, const QString &Id)
{
    if (!Id.startsWith(QLatin1Char(Art.Bogstav)))
        return std::nullopt;
    // A minus sign is no separator, so a level's -1 survives: "12:5:-1:7" gives key 12, level (5,
    // -1) and begin 7. Whether such a row exists isn't checked.
    const QStringList dele = Id.mid(1).split(QLatin1Char(':'));
    if (dele.size() != 4)
        return std::nullopt;
    bool ok[4] = {};
    TId id;
    id.Noegle = dele[0].toLongLong(&ok[0]);
    id.Niveau = TNiveau{dele[1].toInt(&ok[1]), dele[2].toInt(&ok[2])};
    id.Fra = dele[3].toInt(&ok[3]);
    if (!(ok[0] && ok[1] && ok[2] && ok[3]))
        return std::nullopt;
    return id;
}

// Raekker must not be empty and must run from the top level down. If the top row has a=10 and b=3
// and the next has b=4, the result is a=10 with the top level's letter and b=4 with the lower
// one's.
boost::json::object Effektiv(const TArt &Art, const std::vector<TRaekke> &Raekker)
{
    boost::json::object json;
    std::map<std::string, QChar> fra;
    for (const TRaekke &r : Raekker) {
        for (const auto &member : r.Medlemmer) {
            json[member.key()] = member.value();
            fra[std::string(member.key())] = r.Niveau.Bogstav();
        }
    }
    for (const std::string &v : Art.Vaerdier) {
        const auto it = fra.find(v);
        // A space marks a value that no row sets; Gem tests for it to tell an inherited value from
        // a missing one.
        json[v + "Niv"] = JsonText(QString(it == fra.end() ? QChar(u' ') : it->second));
    }
    const TRaekke &egen = Raekker.back();
    json[Art.NiveauMedlem] = JsonText(QString(egen.Niveau.Bogstav()));
    json["id"] = JsonText(Id(Art, egen.Noegle, egen.Niveau, egen.Fra));
    json["ajourfoertDato"] = egen.AjourDato;
    json["ajourfoertInitialer"] = JsonText(egen.AjourInit);
    return json;
}

std::shared_ptr<generel::TInvalidStateState> Indvending(
    const char *CName, const QString &ObjektId, const char *Egenskab, const TFejl &Fejl, const QString &Detail)
{
    auto fejl = std::make_shared<generel::TInvalidStateState>();
    fejl->setCName(QLatin1String(CName));
    fejl->setObjectID(ObjektId);
    fejl->setPropertyName(QLatin1String(Egenskab));
    fejl->setErrorCode(Fejl.Code);
    QString tekst = QString::fromUtf8(Fejl.Text);
    if (tekst.contains(QLatin1String("%1")))
        tekst = tekst.arg(Detail);
    fejl->setErrorText(tekst);
    return fejl;
}

void StoreRaekke(sqlite3 *Db, const TArt &Art, const TRaekke &R)
{
    // Saving on an existing begin date overwrites that version in place. A changed begin date
    // makes a new row, so Gem has to delete the old one itself.
    TSqlStatement(Db,
        "INSERT INTO prisgruppe_raekke (art, noegle, kreds_nr, system_nummer, fra_dato, til_dato, medlemmer, "
        "ajour_dato, ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
        "ON CONFLICT (art, noegle, kreds_nr, system_nummer, fra_dato) "
        "DO UPDATE SET til_dato = ?6, medlemmer = ?7, ajour_dato = ?8, ajour_init = ?9")
        .Bind(1, QString(QLatin1Char(Art.Bogstav)))
        .Bind(2, R.Noegle)
        .Bind(3, R.Niveau.KredsNr)
        .Bind(4, R.Niveau.SystemNr)
        .Bind(5, R.Fra)
        .Bind(6, R.Til)
        .Bind(7, QString::fromStdString(boost::json::serialize(R.Medlemmer)))
        .Bind(8, R.AjourDato)
        .Bind(9, R.AjourInit)
        .Run();
}

void TjekPeriode(const char *CName, const QString &ObjektId, int Fra, int Til, generel::InvalidStateStates &Fejl)
{
    if (!Kontoplan::IsDato(Fra, false))
        Fejl.append(Indvending(CName, ObjektId, "fraDato", kDatoUgyldig, QString::number(Fra)));
    const int til = Til == 0 ? kAaben : Til;
    if (til != kAaben && !Kontoplan::IsDato(til, false))
        Fejl.append(Indvending(CName, ObjektId, "tilDato", kDatoUgyldig, QString::number(til)));
    else if (til < Fra)
        Fejl.append(Indvending(CName, ObjektId, "tilDato", kPeriodeUgyldig));
}

// Returns nullopt only for an overlap, and before anything is written. The dates are not validated
// here; that is TjekPeriode's work.
std::optional<std::vector<TRaekke>> Gem(const TCall &Call, sqlite3 *Db, const TArt &Art, qint64 Noegle,
    const TNiveau &Niveau, boost::json::object Sendt, int Dato, generel::InvalidStateStates &Indvendinger,
    const char *CName)
{
    const QString objektId = Text(Sendt.if_contains("id"));
    const std::optional<TId> id = Hovedmodul::ErNytId(objektId) ? std::nullopt : LaesId(Art, objektId);
    const int fraDato = Heltal(Sendt, "fraDato");
    if (Heltal(Sendt, "tilDato") == 0)
        Sendt["tilDato"] = kAaben;
    const int tilDato = Heltal(Sendt, "tilDato");
    // The level's own row that defines the version sent, replaced by the one saved.
    const int erstatter = id && id->Niveau == Niveau && id->Noegle == Noegle ? id->Fra : 0;
    for (const TRaekke &r : NiveauetsRaekker(Db, Art, Noegle, Niveau)) {
        // The version being replaced and one with the same begin date are exempt, since both give
        // way below. With own rows 1-10 and 11-20, saving 5-12 in place of the first is refused:
        // 11 <= 12 and 5 <= 20.
        if (r.Fra != erstatter && r.Fra != fraDato && r.Fra <= tilDato && fraDato <= r.Til) {
            Indvendinger.append(Indvending(CName, objektId, "fraDato", kOverlapper));
            return std::nullopt;
        }
    }

    std::vector<TRaekke> over;
    for (const TNiveau &n : Niveau.Overliggende()) {
        // The call for n also returns rows of the levels above n, so only n's own are kept, or the
        // others would be collected again. Inheritance is judged on the new period's first day
        // alone.
        for (TRaekke &r : RaekkerGaeldende(Db, Art, n, fraDato, Noegle)) {
            if (r.Niveau == n)
                over.push_back(std::move(r));
        }
    }
    TRaekke egen;
    egen.Niveau = Niveau;
    egen.Noegle = Noegle;
    egen.Fra = fraDato;
    egen.Til = tilDato;
    egen.AjourDato = Hovedmodul::Today();
    egen.AjourInit = Hovedmodul::Initialer(Call);
    if (over.empty()) {
        for (const std::string &v : Art.Vaerdier) {
            const boost::json::value *sendt = Sendt.if_contains(v);
            if (sendt && !Art.ErTom(v, *sendt))
                egen.Medlemmer[v] = *sendt;
        }
    } else {
        const boost::json::object arv = Effektiv(Art, over);
        const QChar bogstav = Niveau.Bogstav();
        for (const std::string &v : Art.Vaerdier) {
            const boost::json::value *sendt = Sendt.if_contains(v);
            if (!sendt)
                continue;
            const QString niv = Text(Sendt.if_contains(v + "Niv"));
            const QChar mark = niv.isEmpty() ? QChar() : niv.front();
            const QString arvetNiv = Text(arv.if_contains(v + "Niv"));
            const bool arvet = !arvetNiv.isEmpty() && arvetNiv.front() != u' ';
            // A value equal to the inherited one is left out, so later changes above still reach
            // this level. With 10 inherited, a sent 12 is stored and a sent 10 is not, unless its
            // mark is '*' or this level's own letter.
            if (mark == u'*' || mark == bogstav || !Samme(Art, v, *sendt, arvet ? arv.if_contains(v) : nullptr))
                egen.Medlemmer[v] = *sendt;
        }
    }
    // Must come before the store: with an unchanged begin date, deleting afterwards would remove
    // the row just saved.
    if (erstatter != 0)
        SletRaekke(Db, Art, Noegle, Niveau, erstatter);
    // A row with nothing above it is stored even without members, as the key's base. One that
    // overrides nothing is dropped, and the level sees the rows above again.
    if (over.empty() || !egen.Medlemmer.empty())
        StoreRaekke(Db, Art, egen);
    else
        SletRaekke(Db, Art, Noegle, Niveau, fraDato);
    // Reads back on Dato if the saved period covers it, else on its first day, so the answer
    // reflects the period just saved.
    return RaekkerGaeldende(Db, Art, Niveau, fraDato <= Dato && Dato <= tilDato ? Dato : fraDato, Noegle);
}

std::vector<TRaekke> SletVersion(sqlite3 *Db, const TArt &Art, qint64 Noegle, const TNiveau &Niveau, int Dato)
{
    const std::vector<TRaekke> raekker = RaekkerGaeldende(Db, Art, Niveau, Dato, Noegle);
    if (raekker.empty() || !(raekker.back().Niveau == Niveau))
        throw Kontoplan::Refusal(kVersionUkendt);
    const TRaekke &egen = raekker.back();
    // A single row means there is nothing above to fall back on, so deleting it would leave lower
    // levels' changes without a base. With a row above, the level returns to the inherited values.
    if (raekker.size() == 1 && RettetLavere(Db, Art, Noegle, Niveau, egen.Fra, egen.Til))
        throw Kontoplan::Refusal(kRettetLavere);
    SletRaekke(Db, Art, Noegle, Niveau, egen.Fra);
    return RaekkerGaeldende(Db, Art, Niveau, Dato, Noegle);
}

bool Stop(sqlite3 *Db, const TArt &Art, qint64 Noegle, const TNiveau &Niveau, int Fra, int Dato)
{
    for (TRaekke &r : NiveauetsRaekker(Db, Art, Noegle, Niveau)) {
        // A Fra other than 0 picks the version by its begin date, 0 the one covering Dato; the
        // refusal below can therefore arise only with a given Fra.
        if (Fra != 0 ? r.Fra != Fra : !(r.Fra <= Dato && Dato <= r.Til))
            continue;
        if (Dato < r.Fra)
            throw Kontoplan::Refusal(kPeriodeUgyldig);
        r.Til = Dato;
        // Effektiv shows the members and not the til_dato column, so the date has to change in
        // both.
        r.Medlemmer["tilDato"] = Dato;
        StoreRaekke(Db, Art, r);
        return true;
    }
    return false;
}

void SletAlle(sqlite3 *Db, const TArt &Art, qint64 Fra, qint64 Til)
{
    TSqlStatement(Db, "DELETE FROM prisgruppe_raekke WHERE art = ?1 AND noegle BETWEEN ?2 AND ?3")
        .Bind(1, QString(QLatin1Char(Art.Bogstav)))
        .Bind(2, Fra)
        .Bind(3, Til)
        .Run();
}

void CreateSchema(sqlite3 *Db)
{
    // StoreRaekke's ON CONFLICT names exactly this primary key, so the two must change together.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS prisgruppe_raekke (
        art TEXT NOT NULL,
        noegle INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        fra_dato INTEGER NOT NULL,
        til_dato INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (art, noegle, kreds_nr, system_nummer, fra_dato)))");
}

} // namespace Prisgruppe
