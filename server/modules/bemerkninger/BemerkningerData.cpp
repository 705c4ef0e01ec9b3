// The remarks store: orders, sections, notes and idents, the overview lines of the three levels with what
// the levels below their own set, one document per line, and the national copy orders. Rows keep their
// records as JSON objects under the wire keys, so that both versions read and write the same rows.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include <QDate>
#include <QTime>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "StandinJson.h"
#include "modules/bemerkninger/BemerkningDialogue.h"
#include "modules/bemerkninger/Bemerkninger.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "platform/Kalender.h"

namespace Bemerkninger {
namespace {

using Kontoplan::TNiveau;
using StandinJson::Heltal;
using StandinJson::JsonText;

// Error texts of area 902.
constexpr int kLinieUkendt = 1902001;
// Thrown by BestillingsTekst, GemIdent and the check of a new line when the order has no row in
// bem_bestilling.
constexpr int kBestillingUkendt = 1902002;
constexpr int kPlaceringUkendt = 1902003;
constexpr int kPeriodeUgyldig = 1902004;
constexpr int kAktivUgyldig = 1902005;
constexpr int kIdentUkendt = 1902006;
constexpr int kKopiUkendt = 1902007;
constexpr int kKopiUdfoert = 1902008;
constexpr int kIngenAdgang = 1902009;
constexpr int kHoejereNiveau = 1902010;
// Not thrown: Kopier reports it in its error list and goes on with the next order.
constexpr int kKopiMaalUkendt = 1902011;
// The one code here that is a warning and not a refusal. The client accepts it by sending the same
// number back as AccepteretFejlkode, which makes GemOversigt skip the overlap check.
constexpr int kOverlapper = 1902013;
constexpr int kIdentGemt = 1902016;

struct TTekst
{
    int Kode;
    const char *Tekst;
};

// Refusals and warnings are made from the code and the database alone, so a new constant above
// needs its text here too. SeedDemo stores each text as a single line.
constexpr TTekst kTekster[] = {
    {kLinieUkendt, "Bemærkningen findes ikke på dette niveau."},
    {kBestillingUkendt, "Bestillingen findes ikke."},
    {kPlaceringUkendt, "Placeringen er ikke en lovlig placering i bestillingen."},
    {kPeriodeUgyldig, "Bemærkningens gyldighedsperiode slutter før den begynder."},
    {kAktivUgyldig, "Aktiv skal være J eller N."},
    {kIdentUkendt, "Den lovlige placering findes ikke."},
    {kKopiUkendt, "Kopieringen findes ikke."},
    {kKopiUdfoert, "Kopieringen er udført og kan ikke ændres."},
    {kIngenAdgang, "Du har ikke adgang til at rette bemærkninger på dette niveau."},
    {kHoejereNiveau, "Bemærkningen er oprettet på et højere niveau og kan ikke slettes her."},
    {kKopiMaalUkendt, "Bestillingen, der skal kopieres til, findes ikke. Kopieringen er ikke udført."},
    {kOverlapper, "Der findes allerede en aktiv bemærkning på placeringen i perioden. Vil du gemme alligevel?"},
    {kIdentGemt, "Den lovlige placering er gemt."},
};

// Line, level values and document share the number nr, but no foreign key ties them, so deleting a
// line must clear all three tables. The medlemmer columns hold JSON text: a new wire member needs
// no new column, but a search on a member has to parse the rows or use json_extract.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS bem_bestilling (
        bestillings_nummer INTEGER PRIMARY KEY,
        navn TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS bem_afsnit (
        bestillings_nummer INTEGER NOT NULL,
        afsnit INTEGER NOT NULL,
        del_afsnit INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        PRIMARY KEY (bestillings_nummer, afsnit, del_afsnit)))",
    R"(CREATE TABLE IF NOT EXISTS bem_note (
        bestillings_nummer INTEGER NOT NULL,
        note TEXT NOT NULL,
        tekst TEXT NOT NULL,
        PRIMARY KEY (bestillings_nummer, note)))",
    R"(CREATE TABLE IF NOT EXISTS bem_ident (
        nr INTEGER PRIMARY KEY,
        medlemmer TEXT NOT NULL))",
    // The line as its own level (kreds_nr, system_nummer; -1 for none) keeps it.
    R"(CREATE TABLE IF NOT EXISTS bem_linie (
        nr INTEGER PRIMARY KEY,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        medlemmer TEXT NOT NULL))",
    // The values a level below the line's own set.
    R"(CREATE TABLE IF NOT EXISTS bem_linie_niveau (
        nr INTEGER NOT NULL,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        PRIMARY KEY (nr, kreds_nr, system_nummer)))",
    R"(CREATE TABLE IF NOT EXISTS bem_dokument (
        nr INTEGER PRIMARY KEY,
        indhold BLOB NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS bem_kopi (
        lbnr INTEGER PRIMARY KEY,
        medlemmer TEXT NOT NULL))",
};

// The values a level below the line's own may set, each with its "Niv" member.
constexpr std::array<std::string_view, 7> kNiveauVaerdier
    = {"gyldigTil", "tekstType", "aktiv", "rekkeFoelge", "navn", "tolvMaaneders", "nySide"};

// What the rows do not keep: the id and what is worked out as the line is read.
bool Udledt(std::string_view Key)
{
    // These are set afresh by Record. If they were stored, a row would keep the id and level
    // letters of whichever level saved it last.
    if (Key == "id" || Key == "oldId" || Key == "oprindelsesKode" || Key == "bemerkningNiveau"
        || Key == "hasDialogueBemerkning")
        return true;
    // Catches "navnNiv", "aktivNiv" and the other level letters. "bemerkningNiveau" does not end
    // this way and is therefore named above.
    return Key.size() > 3 && Key.ends_with("Niv");
}

// ---------------------------------------------------------------------------------------------------
// JSON members

QString Tekst(const boost::json::object &Json, std::string_view Key)
{
    return StandinJson::Text(Json.if_contains(Key));
}

// A missing member, a null or a value of another type counts as false. The type test must come
// first, since get_bool does not check.
bool Flag(const boost::json::object &Json, std::string_view Key)
{
    const boost::json::value *v = Json.if_contains(Key);
    return v && v->is_bool() && v->get_bool();
}

// A character member: the blank for none.
QChar Tegn(const boost::json::object &Json, std::string_view Key)
{
    const QString text = Tekst(Json, Key);
    // A character member may also arrive holding the null character, which counts as none just as
    // an empty text does.
    return text.isEmpty() || text.front().isNull() ? QChar(u' ') : text.front();
}

// The parser throws on malformed text, so an unreadable row stops the operation instead of passing
// for an empty record.
boost::json::object Parse(const QString &Text)
{
    return boost::json::parse(Text.toStdString()).as_object();
}

QString Serialize(const boost::json::object &Json)
{
    return QString::fromStdString(boost::json::serialize(Json));
}

// The row number in an id "<Prefix><nr>" (optionally followed by "-..."); 0 for none.
qint64 NrAf(const QString &Id, QLatin1String Prefix)
{
    if (!Id.startsWith(Prefix))
        return 0;
    // Cutting at the first "-" lets both forms of a line id reach the same row: "bem14" and
    // "bem14-E5001" both give 14. Text that is no number, or a number below 1, gives 0, and SQLite
    // hands out no such row number by itself.
    const QString rest = Id.mid(Prefix.size()).section(u'-', 0, 0);
    bool ok = false;
    const qint64 nr = rest.toLongLong(&ok);
    return ok && nr > 0 ? nr : 0;
}

// The time of day as one number, HHMMSS without leading zeros: 10:15:00 gives 101500 and 09:00:00
// gives 90000.
int Nu()
{
    const QTime nu = Kalender::Klokken();
    return nu.hour() * 10000 + nu.minute() * 100 + nu.second();
}

// Never returns, so callers may use the row or value they just tested for without an else branch.
[[noreturn]] void Afvis(sqlite3 *Db, int Kode)
{
    throw Hovedmodul::Refusal(Db, Kode);
}

// Stands ahead of the first write in the operations that call it. The level must already be
// resolved, since the right is judged for exactly that level.
void KraevRet(sqlite3 *Db, const TCall &Call, const TNiveau &Niveau)
{
    if (!Kontoplan::HarRet(Call, Db, Niveau))
        Afvis(Db, kIngenAdgang);
}

bool BestillingFindes(sqlite3 *Db, int BestillingsNummer)
{
    TSqlStatement q(Db, "SELECT 1 FROM bem_bestilling WHERE bestillings_nummer = ?1");
    q.Bind(1, BestillingsNummer);
    return q.Step();
}

// ---------------------------------------------------------------------------------------------------
// Levels of lines

QString NiveauNoegle(const TNiveau &Niveau)
{
    // The suffix of a line id: "E5001" for a property, "K4" for a district. The national level
    // never needs one, because Mellemniveauer never lists it and it so has no values of its own
    // below a line.
    if (Niveau.IsEjendom())
        return QStringLiteral("E%1").arg(Niveau.SystemNr);
    return QStringLiteral("K%1").arg(Niveau.KredsNr);
}

// Whether a line of level Ejer is seen at level Visning.
bool Ser(const TNiveau &Visning, const TNiveau &Ejer)
{
    // Every level sees a national line. A district's line is matched on the district number, so a
    // property level must carry the number of its district to see it, while a property's line is
    // matched on the property number alone. The national view, with district -1, sees no district
    // lines.
    if (Ejer.IsLand())
        return true;
    if (Ejer.IsEjendom())
        return Visning.SystemNr == Ejer.SystemNr;
    return Visning.KredsNr == Ejer.KredsNr;
}

// The levels below Ejer down to Visning that may set values of the line: the district, then the property.
QList<TNiveau> Mellemniveauer(const TNiveau &Visning, const TNiveau &Ejer)
{
    QList<TNiveau> niveauer;
    // Order matters, because Effektiv lets a later level overwrite an earlier one. For a national
    // line seen from property 5001 in district 4 the list is {4, -1}, {4, 5001}; for a line of
    // district 4 it is {4, 5001} alone; for the property's own line it is empty.
    if (Ejer.IsLand() && !Visning.IsLand())
        niveauer.append(TNiveau{Visning.KredsNr, -1});
    if (!Ejer.IsEjendom() && Visning.IsEjendom())
        niveauer.append(Visning);
    return niveauer;
}

// One line resolved for one viewing level. Medlemmer is the owner's stored record with the values
// of the levels between laid on top, so it may be written back to bem_linie only when the viewing
// level is the owner.
struct TLinie
{
    qint64 Nr = 0;
    TNiveau Ejer;
    boost::json::object Medlemmer; // as the level sees the line
    std::map<std::string, QChar, std::less<>> SatAf; // the level letter of each level value
    // Decides the id suffix in LinieId and whether SletOversigt has anything to remove at a level
    // below the owner. A district's values seen from one of its properties do not set it.
    bool EgenTilpasning = false; // the viewing level set values of its own
    // True when bem_dokument has a row for the line, even one with empty content.
    bool HarDokument = false;
};

// No value means that the level has set nothing for the line, and GemTilpasning and DeaktiverKilde
// then start from an empty record.
std::optional<boost::json::object> Tilpasning(sqlite3 *Db, qint64 Nr, const TNiveau &Niveau)
{
    TSqlStatement q(
        Db, "SELECT medlemmer FROM bem_linie_niveau WHERE nr = ?1 AND kreds_nr = ?2 AND system_nummer = ?3");
    q.Bind(1, Nr).Bind(2, Niveau.KredsNr).Bind(3, Niveau.SystemNr);
    if (!q.Step())
        return std::nullopt;
    return Parse(q.Text(0));
}

// What the levels below the lines' own set, and which lines have a document, read once for a listing.
struct TLinieTillaeg
{
    // Keyed by line number, district and property. The texts stay unparsed until Effektiv needs
    // them, so values of lines that the level does not see cost no parsing.
    std::map<std::tuple<qint64, int, int>, QString> Tilpasninger;
    std::set<qint64> Dokumenter;
};

TLinieTillaeg LinieTillaeg(sqlite3 *Db, const TNiveau &Visning)
{
    TLinieTillaeg tillaeg;
    // The first condition takes the district's values, the second the property's. Seen from a
    // district, ?2 is -1 and both conditions name the same rows, which are still returned once.
    TSqlStatement t(Db,
        "SELECT nr, kreds_nr, system_nummer, medlemmer FROM bem_linie_niveau "
        "WHERE (kreds_nr = ?1 AND system_nummer = -1) OR (kreds_nr = ?1 AND system_nummer = ?2)");
    t.Bind(1, Visning.KredsNr).Bind(2, Visning.SystemNr);
    while (t.Step())
        tillaeg.Tilpasninger.emplace(std::make_tuple(t.Int(0), int(t.Int(1)), int(t.Int(2))), t.Text(3));
    // Holds the numbers of all lines, also those the level cannot see; Effektiv only asks whether
    // a given number is among them.
    TSqlStatement d(Db, "SELECT nr FROM bem_dokument");
    while (d.Step())
        tillaeg.Dokumenter.insert(d.Int(0));
    return tillaeg;
}

// Tillaeg: what a listing read beforehand; null reads it for the one line.
TLinie Effektiv(sqlite3 *Db, qint64 Nr, const TNiveau &Ejer, const QString &Medlemmer, const TNiveau &Visning,
    const TLinieTillaeg *Tillaeg = nullptr)
{
    TLinie linie;
    linie.Nr = Nr;
    linie.Ejer = Ejer;
    linie.Medlemmer = Parse(Medlemmer);
    for (std::string_view v : kNiveauVaerdier)
        linie.SatAf[std::string(v)] = Ejer.Bogstav();
    for (const TNiveau &niveau : Mellemniveauer(Visning, Ejer)) {
        std::optional<boost::json::object> egne;
        // A listing looks the values up in what LinieTillaeg read, while a single line runs its
        // own query. Both must give the same record, or a line would look different when listed
        // and when saved.
        if (!Tillaeg) {
            egne = Tilpasning(Db, Nr, niveau);
        } else if (const auto fundet = Tillaeg->Tilpasninger.find(std::make_tuple(Nr, niveau.KredsNr, niveau.SystemNr));
                   fundet != Tillaeg->Tilpasninger.end()) {
            egne = Parse(fundet->second);
        }
        if (!egne)
            continue;
        // The level's row also holds ajourDato and ajourInit, so the date and initials shown are
        // those of the level that last set values, not the owner's.
        for (const auto &m : *egne) {
            linie.Medlemmer[m.key()] = m.value();
            linie.SatAf[std::string(m.key())] = niveau.Bogstav();
        }
        // Only the viewing level's own row counts, not one from the district above it.
        if (niveau == Visning)
            linie.EgenTilpasning = true;
    }
    if (Tillaeg) {
        linie.HarDokument = Tillaeg->Dokumenter.contains(Nr);
    } else {
        TSqlStatement d(Db, "SELECT 1 FROM bem_dokument WHERE nr = ?1");
        d.Bind(1, Nr);
        linie.HarDokument = d.Step();
    }
    return linie;
}

std::vector<TLinie> SeteLinier(sqlite3 *Db, const TNiveau &Visning)
{
    // Read once before the loop, which saves two kinds of lookup for each line.
    const TLinieTillaeg tillaeg = LinieTillaeg(Db, Visning);
    TSqlStatement q(Db, "SELECT nr, kreds_nr, system_nummer, medlemmer FROM bem_linie ORDER BY nr");
    std::vector<TLinie> linier;
    while (q.Step()) {
        const TNiveau ejer{int(q.Int(1)), int(q.Int(2))};
        // Visibility is settled before the line is resolved, so hidden lines are never parsed and
        // Mellemniveauer only gets owners at or above the viewing level.
        if (Ser(Visning, ejer))
            linier.push_back(Effektiv(Db, q.Int(0), ejer, q.Text(3), Visning, &tillaeg));
    }
    return linier;
}

// An unknown number and a line the level may not see give the same empty answer, so a caller's
// refusal does not tell the two apart.
std::optional<TLinie> FindLinie(sqlite3 *Db, qint64 Nr, const TNiveau &Visning)
{
    TSqlStatement q(Db, "SELECT kreds_nr, system_nummer, medlemmer FROM bem_linie WHERE nr = ?1");
    q.Bind(1, Nr);
    if (!q.Step())
        return std::nullopt;
    const TNiveau ejer{int(q.Int(0)), int(q.Int(1))};
    if (!Ser(Visning, ejer))
        return std::nullopt;
    return Effektiv(Db, Nr, ejer, q.Text(2), Visning);
}

QString LinieId(const TLinie &Linie, const TNiveau &Visning)
{
    QString id = QStringLiteral("bem%1").arg(Linie.Nr);
    if (Linie.EgenTilpasning)
        id += u'-' + NiveauNoegle(Visning);
    return id;
}

// The line as it travels to the level.
boost::json::object Record(const TLinie &Linie, const TNiveau &Visning)
{
    boost::json::object json = Linie.Medlemmer;
    json["id"] = JsonText(LinieId(Linie, Visning));
    // Left blank in listings; GemOversigt fills it with the id the client sent, so that the client
    // can match the answer to its own record.
    json["oldId"] = "";
    json["oprindelsesKode"] = JsonText(QString(Linie.Ejer.Bogstav()));
    json["bemerkningNiveau"] = JsonText(QString(Visning.Bogstav()));
    // Gives each level value its companion, such as "navnNiv" beside "navn". Udledt drops these
    // again when the record comes back.
    for (const auto &[vaerdi, bogstav] : Linie.SatAf)
        json[vaerdi + "Niv"] = JsonText(QString(bogstav));
    // Travels as the number 1 or 0, unlike the flags, which are JSON booleans.
    json["hasDialogueBemerkning"] = Linie.HarDokument ? 1 : 0;
    return json;
}

bool Aktiv(const boost::json::object &Linie)
{
    // Judged on the resolved members, so a line that a district has set to "N" is inactive there
    // and below while the owner still has it active.
    return Tegn(Linie, "aktiv") == u'J';
}

bool IPerioden(const boost::json::object &Linie, int Fra, int Til)
{
    return Kontoplan::Overlapper(Heltal(Linie, "gyldigFra"), Heltal(Linie, "gyldigTil"), Fra, Til);
}

// Two lines compete only when order, section, sub-section, note and sequence number all agree and
// both or neither are the farmer's own. A farmer's note thus never clashes with an adviser's line
// on the same placement.
bool SammePlacering(const boost::json::object &A, const boost::json::object &B)
{
    return Heltal(A, "bestillingsNummer") == Heltal(B, "bestillingsNummer")
        && Heltal(A, "afsnit") == Heltal(B, "afsnit") && Heltal(A, "delAfsnit") == Heltal(B, "delAfsnit")
        && Tekst(A, "note") == Tekst(B, "note") && Heltal(A, "sekvens") == Heltal(B, "sekvens")
        && Flag(A, "landmandsBem") == Flag(B, "landmandsBem");
}

bool ErLovligPlacering(sqlite3 *Db, const boost::json::object &Linie)
{
    // The placement lies inside the JSON, so the rows are read and compared one by one until one
    // fits. The farmer's-own flag is no part of an ident and is not compared.
    TSqlStatement q(Db, "SELECT medlemmer FROM bem_ident");
    while (q.Step()) {
        const boost::json::object ident = Parse(q.Text(0));
        if (Heltal(ident, "bestillingsNummer") == Heltal(Linie, "bestillingsNummer")
            && Heltal(ident, "afsnit") == Heltal(Linie, "afsnit")
            && Heltal(ident, "delAfsnit") == Heltal(Linie, "delAfsnit") && Tekst(ident, "note") == Tekst(Linie, "note")
            && Heltal(ident, "sekvens") == Heltal(Linie, "sekvens"))
            return true;
    }
    return false;
}

// Takes the whole line as it will stand, not only the members sent, so that a new end date is held
// against the start date already stored.
void KontrollerLinie(sqlite3 *Db, const boost::json::object &Linie, bool Ny)
{
    // Exactly "J" or "N"; a missing value reads as blank and is refused.
    const QChar aktiv = Tegn(Linie, "aktiv");
    if (aktiv != u'J' && aktiv != u'N')
        Afvis(Db, kAktivUgyldig);
    const int fra = Heltal(Linie, "gyldigFra");
    const int til = Heltal(Linie, "gyldigTil");
    // Dates are YYYYMMDD numbers, so a plain comparison puts them in order. An end of 0 means open
    // and is exempt: 20240101 to 0 passes, 20240101 to 20231231 is refused.
    if (!Kontoplan::IsDato(fra, false) || !Kontoplan::IsDato(til, true) || (til != 0 && til < fra))
        Afvis(Db, kPeriodeUgyldig);
    if (!Ny)
        return;
    // Asked before the placement, so that an unknown order is reported as such and not as an
    // illegal placement.
    if (!BestillingFindes(Db, Heltal(Linie, "bestillingsNummer")))
        Afvis(Db, kBestillingUkendt);
    if (!ErLovligPlacering(Db, Linie))
        Afvis(Db, kPlaceringUkendt);
}

// The members of a sent line that its rows keep. The first version never changes the text, which it
// carries only as 8-bit text: a changed line keeps its stored one.
boost::json::object Gemte(const boost::json::object &Sendt, TVersion Version, bool Ny)
{
    boost::json::object json;
    for (const auto &m : Sendt) {
        // Derived members are skipped here, so whatever the client sends back in them has no
        // effect on the row.
        if (Udledt(m.key()))
            continue;
        // A new line has no stored text to keep, so there the first version's text is taken as
        // sent.
        if (Version == TVersion::Foerste && !Ny && m.key() == "tekst")
            continue;
        json[m.key()] = m.value();
    }
    return json;
}

// Stamps the server's date and the caller's initials over anything the client sent in these
// members.
void GemAjour(boost::json::object &Json, const TCall &Call)
{
    Json["ajourDato"] = Hovedmodul::Today();
    Json["ajourInit"] = JsonText(Hovedmodul::Initialer(Call));
}

// Replaces the whole record, so the caller must pass every member the line is to keep, not only
// the changed ones.
void SkrivLinie(sqlite3 *Db, qint64 Nr, const boost::json::object &Medlemmer)
{
    TSqlStatement(Db, "UPDATE bem_linie SET medlemmer = ?2 WHERE nr = ?1")
        .Bind(1, Nr)
        .Bind(2, Serialize(Medlemmer))
        .Run();
}

// The key is line and level, so a second save replaces the level's row in full. Callers therefore
// begin with the record that Tilpasning returns and add to it; a bare new value would wipe the
// others.
void SkrivTilpasning(sqlite3 *Db, qint64 Nr, const TNiveau &Niveau, const boost::json::object &Medlemmer)
{
    TSqlStatement(
        Db, "INSERT OR REPLACE INTO bem_linie_niveau (nr, kreds_nr, system_nummer, medlemmer) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, Nr)
        .Bind(2, Niveau.KredsNr)
        .Bind(3, Niveau.SystemNr)
        .Bind(4, Serialize(Medlemmer))
        .Run();
}

// A level below the line's own stores the level values the client marked as changed ("*").
void GemTilpasning(
    sqlite3 *Db, const TCall &Call, const TLinie &Linie, const TNiveau &Niveau, const boost::json::object &Sendt)
{
    // Begins with what the level has already set, so values not marked this time survive.
    boost::json::object egne = Tilpasning(Db, Linie.Nr, Niveau).value_or(boost::json::object());
    for (std::string_view v : kNiveauVaerdier) {
        // Both the mark and the value must be present: navnNiv "*" together with navn stores the
        // name, while a value without the mark is ignored even if it differs. Members outside the
        // seven, such as the text, cannot be changed from below.
        if (Tegn(Sendt, std::string(v) + "Niv") == u'*' && Sendt.contains(v))
            egne[v] = Sendt.at(v);
    }
    // Nothing stored and nothing marked. A row with only a date and initials would set
    // EgenTilpasning and give the line an id suffix without any value behind it.
    if (egne.empty())
        return;
    egne["ajourDato"] = Hovedmodul::Today();
    egne["ajourInit"] = JsonText(Hovedmodul::Initialer(Call));
    SkrivTilpasning(Db, Linie.Nr, Niveau, egne);
}

// The copy source is no longer active at the level once its copy is saved.
void DeaktiverKilde(sqlite3 *Db, const TCall &Call, const TLinie &Kilde, const TNiveau &Niveau)
{
    // At the owner's own level Mellemniveauer is empty, so Medlemmer is exactly the stored record
    // and can be written back without mixing in another level's values.
    if (Kilde.Ejer == Niveau) {
        boost::json::object medlemmer = Kilde.Medlemmer;
        medlemmer["aktiv"] = "N";
        GemAjour(medlemmer, Call);
        SkrivLinie(Db, Kilde.Nr, medlemmer);
        return;
    }
    // Below the owner only this level's view is changed: the source stays active for the owner and
    // for the other districts or properties.
    boost::json::object egne = Tilpasning(Db, Kilde.Nr, Niveau).value_or(boost::json::object());
    egne["aktiv"] = "N";
    GemAjour(egne, Call);
    SkrivTilpasning(Db, Kilde.Nr, Niveau, egne);
}

// Takes the wording from the refusal object of the same code without throwing it. ObjectId is the
// id as the client sent it, so a line not yet saved can be pointed out too.
generel::InvalidStateState Advarsel(sqlite3 *Db, int Kode, const QString &ObjectId)
{
    auto advarsel = std::make_shared<generel::TInvalidStateState>();
    advarsel->setCName(QStringLiteral("BemerkningerOversigtState"));
    advarsel->setObjectID(ObjectId);
    advarsel->setErrorCode(Kode);
    advarsel->setErrorText(Hovedmodul::Refusal(Db, Kode).Message());
    return advarsel;
}

qint64 NyLinie(sqlite3 *Db, const TNiveau &Niveau, const boost::json::object &Medlemmer)
{
    TSqlStatement(Db, "INSERT INTO bem_linie (kreds_nr, system_nummer, medlemmer) VALUES (?1, ?2, ?3)")
        .Bind(1, Niveau.KredsNr)
        .Bind(2, Niveau.SystemNr)
        .Bind(3, Serialize(Medlemmer))
        .Run();
    // Must be read before anything else is inserted on this connection, or it would give the
    // number of that other row.
    return sqlite3_last_insert_rowid(Db);
}

TNiveau NiveauAf(sqlite3 *Db, const TVisning &Visning)
{
    return Kontoplan::FindNiveau(Db, Visning.KredsNr, Visning.SystemNummer);
}

// The id is built from the row number at each read and is never part of the stored JSON; GemIdent
// removes it before writing.
boost::json::object IdentRecord(qint64 Nr, const QString &Medlemmer)
{
    boost::json::object json = Parse(Medlemmer);
    json["id"] = JsonText(QStringLiteral("ident%1").arg(Nr));
    return json;
}

// Puts back the id and running number that GemKopiordre and Kopier take out before they write.
boost::json::object KopiRecord(qint64 Lbnr, const QString &Medlemmer)
{
    boost::json::object json = Parse(Medlemmer);
    json["id"] = JsonText(QStringLiteral("kopi%1").arg(Lbnr));
    json["lbnr"] = Lbnr;
    return json;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Orders, sections, placements and idents

QString BestillingsTekst(sqlite3 *Db, int BestillingsNummer)
{
    TSqlStatement q(Db, "SELECT navn FROM bem_bestilling WHERE bestillings_nummer = ?1");
    q.Bind(1, BestillingsNummer);
    // An unknown order is refused instead of giving an empty name.
    if (!q.Step())
        Afvis(Db, kBestillingUkendt);
    return q.Text(0);
}

TRecords Bestillinger(sqlite3 *Db)
{
    TSqlStatement q(Db, "SELECT bestillings_nummer, navn FROM bem_bestilling ORDER BY bestillings_nummer");
    TRecords records;
    while (q.Step()) {
        boost::json::object json;
        json["id"] = JsonText(QStringLiteral("best%1").arg(q.Int(0)));
        json["bestillingsNummer"] = q.Int(0);
        json["bestillingsNavn"] = JsonText(q.Text(1));
        records.push_back(std::move(json));
    }
    return records;
}

TRecords Afsnit(sqlite3 *Db, [[maybe_unused]] int KredsNummer, int BestillingsNummer)
{
    // Sections are stored per order alone, so the district takes no part and every district gets
    // the same list. The id joins the three key numbers: sub-section 1 of section 2 in order 620
    // becomes "afsnit620-2-1".
    TSqlStatement q(Db,
        "SELECT afsnit, del_afsnit, tekst FROM bem_afsnit WHERE bestillings_nummer = ?1 ORDER BY afsnit, del_afsnit");
    q.Bind(1, BestillingsNummer);
    TRecords records;
    while (q.Step()) {
        boost::json::object json;
        json["id"] = JsonText(QStringLiteral("afsnit%1-%2-%3").arg(BestillingsNummer).arg(q.Int(0)).arg(q.Int(1)));
        json["bestillingsNummer"] = BestillingsNummer;
        json["afsnit"] = q.Int(0);
        json["delAfsnit"] = q.Int(1);
        json["afsnitTekst"] = JsonText(q.Text(2));
        records.push_back(std::move(json));
    }
    return records;
}

TRecords Identer(sqlite3 *Db, int BestillingsNummer)
{
    TSqlStatement q(Db, "SELECT nr, medlemmer FROM bem_ident ORDER BY nr");
    TRecords records;
    while (q.Step()) {
        boost::json::object json = IdentRecord(q.Int(0), q.Text(1));
        // Filtered after parsing, since the order number is only in the JSON. All districts'
        // idents are returned here, unlike in Placeringer.
        if (Heltal(json, "bestillingsNummer") == BestillingsNummer)
            records.push_back(std::move(json));
    }
    return records;
}

// The idents of the section that hold for the district (those of district 0 hold for every one), with
// the names of their notes, by note and sequence number.
TRecords Placeringer(sqlite3 *Db, int KredsNummer, int BestillingsNummer, int Afsnit, int DelAfsnit)
{
    // The join looks up note names in the requested order for every ident, including those of
    // other orders; the loop drops the latter, so a wrongly matched name never gets out. The left
    // join keeps an ident whose note has no row in bem_note.
    TSqlStatement q(Db,
        "SELECT i.nr, i.medlemmer, n.tekst FROM bem_ident i LEFT JOIN bem_note n ON n.bestillings_nummer = ?1 "
        "AND n.note = json_extract(i.medlemmer, '$.note') ORDER BY json_extract(i.medlemmer, '$.note'), "
        "json_extract(i.medlemmer, '$.sekvens'), i.nr");
    q.Bind(1, BestillingsNummer);
    TRecords records;
    while (q.Step()) {
        const boost::json::object ident = Parse(q.Text(1));
        // With the demo data, section 3 of order 600 gives district 4 both N3 placements, but any
        // other district only the one with sequence number 1, as the second ident belongs to
        // district 4.
        const int kreds = Heltal(ident, "kredsNummer");
        if (Heltal(ident, "bestillingsNummer") != BestillingsNummer || Heltal(ident, "afsnit") != Afsnit
            || Heltal(ident, "delAfsnit") != DelAfsnit || (kreds != 0 && kreds != KredsNummer))
            continue;
        boost::json::object json;
        json["id"] = JsonText(QStringLiteral("plac%1").arg(q.Int(0)));
        json["bestillingsNummer"] = BestillingsNummer;
        json["afsnit"] = Afsnit;
        json["delAfsnit"] = DelAfsnit;
        json["note"] = JsonText(Tekst(ident, "note"));
        json["noteTekst"] = JsonText(q.Text(2));
        json["sekvens"] = Heltal(ident, "sekvens");
        json["placeringsTekst"] = JsonText(Tekst(ident, "placeringsTekst"));
        json["prodgrenTilladt"] = Flag(ident, "prodgrenTilladt");
        records.push_back(std::move(json));
    }
    return records;
}

boost::json::object GemIdent(sqlite3 *Db, const TCall &Call, const boost::json::object &Ident)
{
    // Only the order is checked here. The right to change idents is not, so each caller must have
    // settled it, as the access given at registration does in the first facade.
    if (!BestillingFindes(Db, Heltal(Ident, "bestillingsNummer")))
        Afvis(Db, kBestillingUkendt);
    // The record replaces the stored one in full, so members the client leaves out are gone after
    // a change.
    boost::json::object medlemmer = Ident;
    medlemmer.erase("id");
    GemAjour(medlemmer, Call);
    qint64 nr = NrAf(Tekst(Ident, "id"), QLatin1String("ident"));
    if (nr == 0) {
        TSqlStatement(Db, "INSERT INTO bem_ident (medlemmer) VALUES (?1)").Bind(1, Serialize(medlemmer)).Run();
        nr = sqlite3_last_insert_rowid(Db);
    } else {
        TSqlStatement(Db, "UPDATE bem_ident SET medlemmer = ?2 WHERE nr = ?1")
            .Bind(1, nr)
            .Bind(2, Serialize(medlemmer))
            .Run();
        // SQLite counts a matched row as changed even when its value is the same, so 0 can only
        // mean that the ident does not exist.
        if (sqlite3_changes(Db) == 0)
            Afvis(Db, kIdentUkendt);
    }
    return IdentRecord(nr, Serialize(medlemmer));
}

void SletIdent(sqlite3 *Db, const boost::json::object &Ident)
{
    // An id that cannot be read gives number 0, which matches no row and ends in the same refusal
    // as an unknown ident.
    TSqlStatement(Db, "DELETE FROM bem_ident WHERE nr = ?1")
        .Bind(1, NrAf(Tekst(Ident, "id"), QLatin1String("ident")))
        .Run();
    if (sqlite3_changes(Db) == 0)
        Afvis(Db, kIdentUkendt);
}

// ---------------------------------------------------------------------------------------------------
// Overview lines

TRecords ListOversigt(sqlite3 *Db, const TVisning &Visning, int BestillingsNummer)
{
    // Everything after this works on the lines as this level sees them: filter, sort order and
    // letters all use the level's own values where it has set some.
    const TNiveau niveau = NiveauAf(Db, Visning);
    std::vector<TLinie> linier = SeteLinier(Db, niveau);
    std::erase_if(linier, [&](const TLinie &L) {
        const boost::json::object &m = L.Medlemmer;
        // The farmer's lines and the advisers' lines are never mixed: an online user gets only the
        // former, others only the latter.
        if (Flag(m, "landmandsBem") != Visning.OnlineBruger)
            return true;
        if (BestillingsNummer != -1 && Heltal(m, "bestillingsNummer") != BestillingsNummer)
            return true;
        // Choice 2 skips both the period and the active test, 1 tests the period alone, and 0
        // tests both. The demo line "Kredsens saldo", valid but inactive, is thus listed in
        // district 4 under 1 and 2 but not under 0.
        if (Visning.Visning == 2)
            return false;
        return !IPerioden(m, Visning.FraDato, Visning.TilDato) || (Visning.Visning == 0 && !Aktiv(m));
    });
    // Sorted by placement first and then by the level's own order among the lines there. The line
    // number ends the key and is unique, so lines with equal order always come out in the same
    // sequence.
    std::stable_sort(linier.begin(), linier.end(), [](const TLinie &A, const TLinie &B) {
        const auto noegle = [](const TLinie &L) {
            const boost::json::object &m = L.Medlemmer;
            return std::make_tuple(Heltal(m, "bestillingsNummer"), Heltal(m, "afsnit"), Heltal(m, "delAfsnit"),
                Tekst(m, "note"), Heltal(m, "sekvens"), Heltal(m, "rekkeFoelge"), L.Nr);
        };
        return noegle(A) < noegle(B);
    });
    TRecords records;
    for (const TLinie &linie : linier)
        records.push_back(Record(linie, niveau));
    return records;
}

// Goes through four stages: find the stored line and the copy source, build and check the line as
// it will stand, warn of an overlap, then write and answer. All refusals and the warning come
// ahead of the first write, and new steps that can refuse belong there too.
TRecords GemOversigt(sqlite3 *Db, const TCall &Call, TVersion Version, const TVisning &Visning,
    const boost::json::object &Linie, const boost::json::object &KopiFra, int AccepteretFejlkode,
    generel::InvalidStateStates &Advarsler)
{
    const TNiveau niveau = NiveauAf(Db, Visning);
    KraevRet(Db, Call, niveau);
    const QString id = Tekst(Linie, "id");
    // From here on 0 stands for a new line, which becomes the level's own.
    const qint64 nr = Hovedmodul::ErNytId(id) ? 0 : NrAf(id, QLatin1String("bem"));
    std::optional<TLinie> gemt;
    if (nr != 0) {
        gemt = FindLinie(Db, nr, niveau);
        if (!gemt)
            Afvis(Db, kLinieUkendt);
    }
    const QString kildeId = Tekst(KopiFra, "id");
    std::optional<TLinie> kilde;
    // A source that this level cannot see leaves kilde empty; the save then goes on as one without
    // a source.
    if (!Hovedmodul::ErNytId(kildeId))
        kilde = FindLinie(Db, NrAf(kildeId, QLatin1String("bem")), niveau);

    // The line as it will stand, to check it.
    boost::json::object ny = gemt ? gemt->Medlemmer : boost::json::object();
    // The owner, or the creator of a new line, may set all the members that rows keep. A level
    // below only gets its marked level values, so other changes in the sent record are neither
    // checked nor stored.
    if (!gemt || gemt->Ejer == niveau) {
        for (const auto &m : Gemte(Linie, Version, !gemt))
            ny[m.key()] = m.value();
    } else {
        // The same choice as in GemTilpasning. The two must agree, or the line checked would not
        // be the line stored.
        for (std::string_view v : kNiveauVaerdier) {
            if (Tegn(Linie, std::string(v) + "Niv") == u'*' && Linie.contains(v))
                ny[v] = Linie.at(v);
        }
    }
    // Checked before the overlap search, which needs a valid period and placement to compare with.
    KontrollerLinie(Db, ny, !gemt);

    // Only a line that becomes active where it stands now can come to overlap another.
    const bool flyttet = !gemt || !Aktiv(gemt->Medlemmer) || !SammePlacering(gemt->Medlemmer, ny)
        || Heltal(gemt->Medlemmer, "gyldigFra") != Heltal(ny, "gyldigFra")
        || Heltal(gemt->Medlemmer, "gyldigTil") != Heltal(ny, "gyldigTil");
    // Without this test a change of name alone would bring up the warning again for an overlap
    // that the user has already accepted.
    if (AccepteretFejlkode != kOverlapper && Aktiv(ny) && flyttet) {
        for (const TLinie &anden : SeteLinier(Db, niveau)) {
            // The line itself is skipped since it would always overlap, and the copy source since
            // DeaktiverKilde makes it inactive once the save is done.
            if ((gemt && anden.Nr == gemt->Nr) || (kilde && anden.Nr == kilde->Nr) || !Aktiv(anden.Medlemmer))
                continue;
            if (SammePlacering(anden.Medlemmer, ny)
                && IPerioden(anden.Medlemmer, Heltal(ny, "gyldigFra"), Heltal(ny, "gyldigTil"))) {
                Advarsler.append(Advarsel(Db, kOverlapper, id));
                // A plain return, not a throw, so nothing would undo earlier writes: this must
                // stay ahead of the first of them. The first clash ends the search, so there is
                // never more than one warning.
                return {};
            }
        }
    }

    qint64 gemtNr = 0;
    if (!gemt) {
        boost::json::object medlemmer = Gemte(Linie, Version, true);
        GemAjour(medlemmer, Call);
        gemtNr = NyLinie(Db, niveau, medlemmer);
        // Dokument answers an empty id for a line without a row here, so a new line gets one at
        // once. Its empty content makes Dokument build a document that names the line.
        TSqlStatement(Db, "INSERT INTO bem_dokument (nr, indhold) VALUES (?1, ?2)")
            .Bind(1, gemtNr)
            .BindBlob(2, QByteArray())
            .Run();
    } else if (gemt->Ejer == niveau) {
        gemtNr = gemt->Nr;
        GemAjour(ny, Call);
        SkrivLinie(Db, gemtNr, ny);
    } else {
        gemtNr = gemt->Nr;
        // Passes the sent record and not ny, which holds inherited values as well; storing those
        // would freeze them at this level.
        GemTilpasning(Db, Call, *gemt, niveau, Linie);
    }
    if (kilde)
        DeaktiverKilde(Db, Call, *kilde, niveau);

    TRecords svar;
    // Read back so that the answer shows the stored values and the new letters. The result is used
    // without a test because the line was just written and is visible at this level.
    boost::json::object linie = Record(*FindLinie(Db, gemtNr, niveau), niveau);
    linie["oldId"] = JsonText(id);
    svar.push_back(std::move(linie));
    if (kilde) {
        boost::json::object kildeLinie = Record(*FindLinie(Db, kilde->Nr, niveau), niveau);
        kildeLinie["oldId"] = JsonText(kildeId);
        svar.push_back(std::move(kildeLinie));
    }
    return svar;
}

boost::json::object SletOversigt(
    sqlite3 *Db, const TCall &Call, const TVisning &Visning, const boost::json::object &Linie)
{
    const TNiveau niveau = NiveauAf(Db, Visning);
    KraevRet(Db, Call, niveau);
    const qint64 nr = NrAf(Tekst(Linie, "id"), QLatin1String("bem"));
    const std::optional<TLinie> gemt = nr == 0 ? std::nullopt : FindLinie(Db, nr, niveau);
    if (!gemt)
        Afvis(Db, kLinieUkendt);
    // The owner removes the line for everyone who sees it, together with what lower levels have
    // set for it.
    if (gemt->Ejer == niveau) {
        // SQLite may give a freed highest number to the next line, so rows left behind in the
        // other two tables would attach themselves to that line. The table names are joined into
        // the statement because a name cannot be bound; they come only from this list.
        for (const char *tabel : {"bem_linie", "bem_linie_niveau", "bem_dokument"})
            TSqlStatement(Db, std::string("DELETE FROM ") + tabel + " WHERE nr = ?1").Bind(1, nr).Run();
        boost::json::object tom;
        tom["id"] = "";
        return tom;
    }
    // The level sees the line but has set nothing of its own, so there is nothing here that it may
    // remove.
    if (!gemt->EgenTilpasning)
        Afvis(Db, kHoejereNiveau);
    // Removes only this level's values. The line then shows those of the levels above again, and
    // the record returned carries the id without this level's suffix.
    TSqlStatement(Db, "DELETE FROM bem_linie_niveau WHERE nr = ?1 AND kreds_nr = ?2 AND system_nummer = ?3")
        .Bind(1, nr)
        .Bind(2, niveau.KredsNr)
        .Bind(3, niveau.SystemNr)
        .Run();
    return Record(*FindLinie(Db, nr, niveau), niveau);
}

boost::json::object Dokument(sqlite3 *Db, const QString &BemerkningId)
{
    const qint64 nr = NrAf(BemerkningId, QLatin1String("bem"));
    TSqlStatement q(Db, "SELECT indhold FROM bem_dokument WHERE nr = ?1");
    q.Bind(1, nr);
    boost::json::object json;
    // q must stay on its row, because the stored content is read from it further down if no export
    // exists.
    if (nr == 0 || !q.Step()) {
        json["id"] = "";
        return json;
    }
    // What the document editor exported last; a line without a text yet gets an empty document that
    // names it, so that its export finds the line.
    QByteArray dokument = BemerkningDialogue::SidsteEksport(Db, QStringLiteral("bem%1").arg(nr));
    // The last export comes first, then the content of bem_dokument, then a bare document. The nr
    // attribute of the last must keep the form that LinieNr searches for, or the first export of
    // the line would find no remark.
    if (dokument.isEmpty())
        dokument = q.Blob(0);
    if (dokument.isEmpty())
        dokument = QStringLiteral("<?xml version=\"1.0\"?><bemerkning nr=\"%1\"></bemerkning>").arg(nr).toUtf8();
    json["id"] = JsonText(QStringLiteral("dok%1").arg(nr));
    json["bemerkningId"] = JsonText(BemerkningId);
    // A JSON text cannot carry raw bytes, so the document travels as Base64.
    json["bemerkning_binaer"] = JsonText(QString::fromLatin1(dokument.toBase64()));
    return json;
}

// ---------------------------------------------------------------------------------------------------
// National copy orders

TRecords Kopiordrer(sqlite3 *Db, bool KunIkkeKopierede)
{
    TSqlStatement q(Db, "SELECT lbnr, medlemmer FROM bem_kopi ORDER BY lbnr DESC");
    TRecords records;
    while (q.Step()) {
        boost::json::object json = KopiRecord(q.Int(0), q.Text(1));
        // A flytDato of 0 marks an order as pending, here as in GemKopiordre and Kopier.
        if (!KunIkkeKopierede || Heltal(json, "flytDato") == 0)
            records.push_back(std::move(json));
    }
    return records;
}

boost::json::object GemKopiordre(sqlite3 *Db, const TCall &Call, const boost::json::object &Kopi)
{
    KraevRet(Db, Call, TNiveau{});
    boost::json::object medlemmer = Kopi;
    // KopiRecord adds both again from the row number, so they are not kept in the JSON.
    medlemmer.erase("id");
    medlemmer.erase("lbnr");
    medlemmer["ajourDato"] = Hovedmodul::Today();
    medlemmer["ajourKlok"] = Nu();
    medlemmer["ajourInit"] = JsonText(Hovedmodul::Initialer(Call));
    qint64 lbnr = NrAf(Tekst(Kopi, "id"), QLatin1String("kopi"));
    if (lbnr == 0) {
        // A new order starts as pending whatever the client sent, so it cannot be stored as
        // already carried out.
        medlemmer["flytDato"] = 0;
        medlemmer["flytKlok"] = 0;
        medlemmer["flytInit"] = "";
        TSqlStatement(Db, "INSERT INTO bem_kopi (medlemmer) VALUES (?1)").Bind(1, Serialize(medlemmer)).Run();
        lbnr = sqlite3_last_insert_rowid(Db);
    } else {
        TSqlStatement q(Db, "SELECT medlemmer FROM bem_kopi WHERE lbnr = ?1");
        q.Bind(1, lbnr);
        if (!q.Step())
            Afvis(Db, kKopiUkendt);
        const boost::json::object gemt = Parse(q.Text(0));
        // An order that has been carried out is kept as a record of what was copied and can no
        // longer be changed.
        if (Heltal(gemt, "flytDato") != 0)
            Afvis(Db, kKopiUdfoert);
        // The carried-out marks are taken from the stored order and not from the client, so only
        // Kopier can set them. One missing from the stored order becomes null.
        for (const char *flyt : {"flytDato", "flytKlok", "flytInit"})
            medlemmer[flyt] = gemt.contains(flyt) ? gemt.at(flyt) : boost::json::value();
        TSqlStatement(Db, "UPDATE bem_kopi SET medlemmer = ?2 WHERE lbnr = ?1")
            .Bind(1, lbnr)
            .Bind(2, Serialize(medlemmer))
            .Run();
    }
    return KopiRecord(lbnr, Serialize(medlemmer));
}

// Each pending order copies the national lines of its order, section and sub-section (-1: any) that are
// still valid on its remark date into the target order, as new national lines.
int Kopier(sqlite3 *Db, const TCall &Call, generel::InvalidStateStates &Fejl)
{
    KraevRet(Db, Call, TNiveau{});
    int antal = 0;
    // The list is complete before the loop starts, so marking an order below does not disturb it.
    // Orders run from the highest running number down, and each reads the lines afresh, so a later
    // one can also pick up lines that an earlier one has just copied.
    for (const boost::json::object &kopi : Kopiordrer(Db, true)) {
        const int til = Heltal(kopi, "bestillingsNummerTil");
        // Settled before any line is copied, so an order is never left half done for this reason.
        // The order keeps flytDato 0 and is tried again at the next run, while the others go on.
        if (!BestillingFindes(Db, til)) {
            auto fejl = std::make_shared<generel::TInvalidStateState>();
            fejl->setCName(QStringLiteral("LandsBemerkningerKopiState"));
            fejl->setObjectID(Tekst(kopi, "id"));
            fejl->setPropertyName(QStringLiteral("bestillingsNummerTil"));
            fejl->setErrorCode(kKopiMaalUkendt);
            fejl->setErrorText(Hovedmodul::Refusal(Db, kKopiMaalUkendt).Message());
            Fejl.append(fejl);
            continue;
        }
        const int afsnit = Heltal(kopi, "afsnitFra");
        const int delAfsnit = Heltal(kopi, "delafsnitFra");
        const int fraDato = Heltal(kopi, "bemFraDato");
        // All source lines are in memory before the first insert, so an order that copies into its
        // own source order does not meet its own copies and ends.
        for (const TLinie &linie : SeteLinier(Db, TNiveau{})) {
            const boost::json::object &m = linie.Medlemmer;
            // With -1 a section or sub-section is not tested at all. A line with end date 0 is
            // open and always passes; one that ended on 20221231 is left out for remark date
            // 20240101, while one ending on the remark date itself is copied.
            if (Heltal(m, "bestillingsNummer") != Heltal(kopi, "bestillingsNummerFra")
                || (afsnit != -1 && Heltal(m, "afsnit") != afsnit)
                || (delAfsnit != -1 && Heltal(m, "delAfsnit") != delAfsnit)
                || (Heltal(m, "gyldigTil") != 0 && Heltal(m, "gyldigTil") < fraDato))
                continue;
            // The copy keeps section, note, text and validity period; only the order, its name and
            // the change stamp are new.
            boost::json::object ny = m;
            ny["bestillingsNummer"] = til;
            ny["bestillingsNavn"] = JsonText(BestillingsTekst(Db, til));
            GemAjour(ny, Call);
            NyLinie(Db, TNiveau{}, ny);
            // Counts lines, not orders, so an order that finds no lines is marked as carried out
            // but adds nothing.
            ++antal;
        }
        boost::json::object medlemmer = kopi;
        const qint64 lbnr = Heltal(kopi, "lbnr");
        medlemmer.erase("id");
        medlemmer.erase("lbnr");
        // Set whether or not any line matched. Without it the order would stay pending and the
        // next run would copy the same lines once more.
        medlemmer["flytDato"] = Hovedmodul::Today();
        medlemmer["flytKlok"] = Nu();
        medlemmer["flytInit"] = JsonText(Hovedmodul::Initialer(Call));
        TSqlStatement(Db, "UPDATE bem_kopi SET medlemmer = ?2 WHERE lbnr = ?1")
            .Bind(1, lbnr)
            .Bind(2, Serialize(medlemmer))
            .Run();
    }
    return antal;
}

int SletKopiordre(sqlite3 *Db, const QString &Id)
{
    TSqlStatement(Db, "DELETE FROM bem_kopi WHERE lbnr = ?1").Bind(1, NrAf(Id, QLatin1String("kopi"))).Run();
    // Covers both an unknown order and an id that cannot be read, as the latter gives number 0.
    // The answer is otherwise 1, the number of orders removed.
    if (sqlite3_changes(Db) == 0)
        Afvis(Db, kKopiUkendt);
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Schema and demo data

void CreateSchema(sqlite3 *Db)
{
    // Each statement creates its table only if it is missing, so running this on an existing
    // database leaves the rows alone.
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

namespace {

struct TDemoAfsnit
{
    int Bestilling;
    int Afsnit;
    int DelAfsnit;
    const char *Tekst;
};

constexpr TDemoAfsnit kAfsnit[] = {
    {600, 1, 0, "Ledelsespåtegning"},
    {600, 2, 0, "Resultatopgørelse"},
    {600, 3, 0, "Balance"},
    {620, 1, 0, "Skattemæssig opgørelse"},
    {620, 2, 1, "Afskrivninger"},
    {685, 1, 0, "Regnskabsbemærkninger"},
};

struct TDemoNote
{
    int Bestilling;
    const char *Note;
    const char *Tekst;
};

constexpr TDemoNote kNoter[] = {
    {600, "N1", "Anvendt regnskabspraksis"},
    {600, "N2", "Nettoomsætning"},
    {600, "N3", "Materielle anlægsaktiver"},
    {620, "S1", "Skattepligtig indkomst"},
    {620, "S2", "Saldoafskrivninger"},
    {685, "B1", "Bemærkninger til regnskabet"},
};

// Idents: order, section, sub-section, note, sequence number, placement, production branch allowed,
// district (0 for all).
struct TDemoIdent
{
    int Bestilling;
    int Afsnit;
    int DelAfsnit;
    const char *Note;
    int Sekvens;
    const char *Placering;
    bool Prodgren;
    int Kreds;
};

// The demo lines point here by position, counted from 0: index 5 is district 4's own placement on
// note N3. New idents belong at the end, since one put in between would move the lines after it to
// another placement.
constexpr TDemoIdent kIdenter[] = {
    {600, 1, 0, "N1", 1, "Før påtegningen", false, 0},
    {600, 1, 0, "N1", 2, "Efter påtegningen", false, 0},
    {600, 2, 0, "N2", 1, "Før nettoomsætningen", true, 0},
    {600, 2, 0, "N2", 2, "Efter nettoomsætningen", true, 0},
    {600, 3, 0, "N3", 1, "Efter anlægsaktiverne", false, 0},
    {600, 3, 0, "N3", 2, "Kredsens note om anlæg", false, 4},
    {620, 1, 0, "S1", 1, "Før den skattepligtige indkomst", false, 0},
    {620, 2, 1, "S2", 1, "Efter saldoafskrivningerne", true, 0},
    {685, 1, 0, "B1", 1, "Regnskabets bemærkninger", false, 0},
    {685, 1, 0, "B1", 2, "Afsluttende bemærkninger", false, 0},
};

// Lines: owning level, order, index into kIdenter for the placement, name, text, order among the lines
// of the placement, valid from (years before this one, 1 Jan), valid to (0 open, else 31 Dec of this
// year plus Til - 1), active, the farmer's own.
struct TDemoLinie
{
    int Kreds;
    int System;
    int Ident;
    const char *Navn;
    const char *Tekst;
    int Raekkefoelge;
    int FraAar;
    int TilAar;
    bool Aktiv;
    bool Landmand;
};

constexpr int kKreds = 4;
constexpr int kOestergaard = 5001;

// The order fixes the line numbers: in an empty table the first entry becomes nr 1 and
// "Kredsforbehold" nr 14, and SeedDemo uses both numbers directly. Entries added ahead of them
// would give the level values to other lines.
constexpr TDemoLinie kLinier[] = {
    {-1, -1, 0, "Påtegning", "Regnskabet er udarbejdet efter årsregnskabsloven.", 1, 2, 0, true, false},
    {-1, -1, 1, "Forbehold", "Der tages forbehold for ikke-afstemte mellemregninger.", 1, 2, 0, true, false},
    {-1, -1, 2, "Omsætning", "Nettoomsætningen omfatter salg af afgrøder og dyr.", 1, 1, 0, true, false},
    {-1, -1, 2, "Tilskud", "Tilskud indgår i nettoomsætningen.", 2, 1, 0, true, false},
    {-1, -1, 3, "Lager", "Lagre er optaget til dagsværdi.", 1, 1, 1, true, false},
    {-1, -1, 4, "Anlæg", "Anlægsaktiver afskrives lineært.", 1, 2, 0, true, false},
    {-1, -1, 6, "Skat", "Den skattepligtige indkomst er opgjort efter gældende regler.", 1, 2, 0, true, false},
    {-1, -1, 7, "Saldo", "Driftsmidler afskrives på saldo med 25 %.", 1, 1, 0, true, false},
    {-1, -1, 8, "Bem. 685", "Regnskabet er ikke revideret.", 1, 1, 0, true, false},
    {-1, -1, 9, "Afslutning", "Med venlig hilsen rådgivningscentret.", 1, 1, 0, true, false},
    {-1, -1, 0, "Gammel påtegning", "Tidligere formulering af påtegningen.", 2, 3, -1, false, false},
    {-1, -1, 3, "Udløbet", "Omsætningen er opgjort efter de gamle regler.", 3, 3, -1, true, false},
    {kKreds, -1, 5, "Kredsens anlæg", "Kredsens note om bygninger og jord.", 1, 1, 0, true, false},
    {kKreds, -1, 0, "Kredsforbehold", "Kredsen tager forbehold for oplysninger fra tredjemand.", 2, 1, 0, true, false},
    {kKreds, -1, 2, "Kredsens omsætning", "Omsætning fra bortforpagtning er medtaget.", 3, 1, 0, true, false},
    {kKreds, -1, 5, "Kredsens anlæg 2", "Maskiner afskrives over fem år.", 2, 1, 0, true, false},
    {kKreds, -1, 6, "Kredsens skat", "Virksomhedsordningen er anvendt.", 2, 1, 0, true, false},
    {kKreds, -1, 7, "Kredsens saldo", "Der er foretaget straksafskrivning.", 2, 1, 0, false, false},
    {kKreds, -1, 8, "Kreds 685", "Kredsens bemærkning til regnskabet.", 2, 1, 0, true, false},
    {kKreds, -1, 9, "Kredsens afslutning", "Kontakt kredsen ved spørgsmål.", 2, 1, 0, true, false},
    {kKreds, -1, 1, "Kredsens efterskrift", "Regnskabet er gennemgået af kredsen.", 2, 1, 0, true, false},
    {kKreds, kOestergaard, 3, "Østergårds lager", "Lageret er talt op den 31. december.", 1, 0, 0, true, false},
    {kKreds, kOestergaard, 5, "Ejendommens anlæg", "Stald opført i året.", 2, 0, 0, true, false},
    {kKreds, kOestergaard, 6, "Ejendommens skat", "Ejendommen er i virksomhedsordningen.", 3, 0, 0, true, false},
    {kKreds, kOestergaard, 7, "Østergårds saldo", "Traktor købt i året.", 3, 0, 0, true, false},
    {kKreds, kOestergaard, 8, "Østergård 685", "Ejeren har gennemgået regnskabet.", 3, 0, 0, true, false},
    {kKreds, kOestergaard, 9, "Ejendommens afslutning", "Næste møde aftales med ejeren.", 3, 0, 0, false, false},
    {kKreds, kOestergaard, 2, "Landmandens note", "Salg af halm er medtaget.", 1, 0, 0, true, true},
    {kKreds, kOestergaard, 8, "Landmandens 685", "Jeg har ingen bemærkninger.", 1, 0, 0, true, true},
    {kKreds, kOestergaard, 1, "Østergårds forbehold", "Forbehold for privatforbruget.", 3, 0, 0, true, false},
};

struct TDemoBestilling
{
    int Nummer;
    const char *Navn;
};

constexpr TDemoBestilling kBestillinger[]
    = {{600, "Årsrapport"}, {620, "Skattemæssigt regnskab"}, {685, "Regnskabsbemærkninger"}};

boost::json::object DemoIdent(const TDemoIdent &I)
{
    boost::json::object json;
    json["bestillingsNummer"] = I.Bestilling;
    json["afsnit"] = I.Afsnit;
    json["delAfsnit"] = I.DelAfsnit;
    json["note"] = JsonText(QString::fromUtf8(I.Note));
    json["sekvens"] = I.Sekvens;
    json["placeringsTekst"] = JsonText(QString::fromUtf8(I.Placering));
    json["ajourDato"] = (Hovedmodul::DemoAar() - 1) * 10000 + 101;
    json["ajourInit"] = "DEMO";
    json["prodgrenTilladt"] = I.Prodgren;
    json["kredsNummer"] = I.Kreds;
    return json;
}

boost::json::object DemoLinie(const TDemoLinie &L)
{
    const int aar = Hovedmodul::DemoAar();
    const TDemoIdent &ident = kIdenter[L.Ident];
    // Stays empty if no order in kBestillinger has the ident's number, so the two tables should be
    // extended together.
    const char *navn = "";
    for (const TDemoBestilling &b : kBestillinger) {
        if (b.Nummer == ident.Bestilling)
            navn = b.Navn;
    }
    boost::json::object json;
    json["landmandsBem"] = L.Landmand;
    json["bestillingsNummer"] = ident.Bestilling;
    json["bestillingsNavn"] = JsonText(QString::fromUtf8(navn));
    json["sted"] = -2147483647;
    json["afsnit"] = ident.Afsnit;
    json["delAfsnit"] = ident.DelAfsnit;
    json["note"] = JsonText(QString::fromUtf8(ident.Note));
    json["produktionsGren"] = -2147483647;
    json["sekvens"] = ident.Sekvens;
    json["placeringsTekst"] = JsonText(QString::fromUtf8(ident.Placering));
    json["gyldigFra"] = (aar - L.FraAar) * 10000 + 101;
    json["gyldigTil"] = L.TilAar == 0 ? 0 : (aar + L.TilAar - 1) * 10000 + 1231;
    json["tekstId"] = "";
    json["tekst"] = JsonText(QString::fromUtf8(L.Tekst));
    json["tekstType"] = "T";
    json["tekstNummer"] = 0;
    json["ejendomTekstNummer"] = 0;
    json["aktiv"] = L.Aktiv ? "J" : "N";
    json["rekkeFoelge"] = L.Raekkefoelge;
    json["navn"] = JsonText(QString::fromUtf8(L.Navn));
    json["tolvMaaneders"] = "A";
    json["nySide"] = "N";
    json["slet"] = false;
    json["needsConversionToDLF"] = false;
    json["ajourDato"] = (aar - 1) * 10000 + 101;
    json["ajourInit"] = "DEMO";
    return json;
}

boost::json::object DemoKopi(int Fra, int Afsnit, int Til, int FraDato, int FlytDato)
{
    boost::json::object json;
    json["miljoFra"] = "M";
    json["miljoTil"] = "M";
    json["bestillingsNummerFra"] = Fra;
    json["afsnitFra"] = Afsnit;
    // 0 is a real sub-section, so the demo orders copy only lines without a sub-section; any
    // sub-section would take -1.
    json["delafsnitFra"] = 0;
    json["bemFraDato"] = FraDato;
    json["bestillingsNummerTil"] = Til;
    json["kopiDato"] = FraDato;
    json["flytDato"] = FlytDato;
    // Date, time and initials are set or blank together, as GemKopiordre and Kopier keep them.
    json["flytKlok"] = FlytDato == 0 ? 0 : 101500;
    json["flytInit"] = FlytDato == 0 ? "" : "DEMO";
    json["ajourDato"] = FraDato;
    json["ajourKlok"] = 90000;
    json["ajourInit"] = "DEMO";
    return json;
}

} // namespace

// Three orders (685 the plain-text one) with their sections, notes and idents; about thirty lines at
// national level, in district 4 and on Østergård (10001), some of them not active or expired and two
// of them the farmer's own; district 4's own name of a national line and Østergård's inactivation of a
// district line; a document per line; and two national copy orders, the older one carried out.
void SeedDemo(sqlite3 *Db)
{
    // Plain inserts with fixed keys, so the tables must be empty: a second run would break the
    // primary key of bem_bestilling.
    for (const TDemoBestilling &b : kBestillinger)
        TSqlStatement(Db, "INSERT INTO bem_bestilling (bestillings_nummer, navn) VALUES (?1, ?2)")
            .Bind(1, b.Nummer)
            .Bind(2, QString::fromUtf8(b.Navn))
            .Run();
    for (const TDemoAfsnit &a : kAfsnit)
        TSqlStatement(
            Db, "INSERT INTO bem_afsnit (bestillings_nummer, afsnit, del_afsnit, tekst) VALUES (?1, ?2, ?3, ?4)")
            .Bind(1, a.Bestilling)
            .Bind(2, a.Afsnit)
            .Bind(3, a.DelAfsnit)
            .Bind(4, QString::fromUtf8(a.Tekst))
            .Run();
    for (const TDemoNote &n : kNoter)
        TSqlStatement(Db, "INSERT INTO bem_note (bestillings_nummer, note, tekst) VALUES (?1, ?2, ?3)")
            .Bind(1, n.Bestilling)
            .Bind(2, QString::fromUtf8(n.Note))
            .Bind(3, QString::fromUtf8(n.Tekst))
            .Run();
    for (const TDemoIdent &i : kIdenter)
        TSqlStatement(Db, "INSERT INTO bem_ident (medlemmer) VALUES (?1)").Bind(1, Serialize(DemoIdent(i))).Run();
    for (const TDemoLinie &l : kLinier) {
        const qint64 nr = NyLinie(Db, TNiveau{l.Kreds, l.System}, DemoLinie(l));
        // The text is put in last, so a percent sign in it, as in "25 %.", is not taken for a
        // placeholder. It is escaped because it stands inside XML, where "&" or "<" would spoil
        // the document.
        const QByteArray dokument = QStringLiteral("<?xml version=\"1.0\"?><bemerkning nr=\"%1\">%2</bemerkning>")
                                        .arg(nr)
                                        .arg(QString::fromUtf8(l.Tekst).toHtmlEscaped())
                                        .toUtf8();
        TSqlStatement(Db, "INSERT INTO bem_dokument (nr, indhold) VALUES (?1, ?2)")
            .Bind(1, nr)
            .BindBlob(2, dokument)
            .Run();
    }
    boost::json::object kredsNavn;
    kredsNavn["navn"] = "Kredsens påtegning";
    SkrivTilpasning(Db, 1, TNiveau{kKreds, -1}, kredsNavn);
    boost::json::object ejendomAktiv;
    ejendomAktiv["aktiv"] = "N";
    SkrivTilpasning(Db, 14, TNiveau{kKreds, kOestergaard}, ejendomAktiv);

    const int aar = Hovedmodul::DemoAar();
    TSqlStatement(Db, "INSERT INTO bem_kopi (medlemmer) VALUES (?1)")
        .Bind(1, Serialize(DemoKopi(600, 1, 620, (aar - 1) * 10000 + 101, (aar - 1) * 10000 + 215)))
        .Run();
    // Still pending, so the first run of Kopier on untouched demo data carries it out. Order 600,
    // section 2 has four national lines; "Udløbet" ended two years before the remark date's year,
    // so three are copied to order 685.
    TSqlStatement(Db, "INSERT INTO bem_kopi (medlemmer) VALUES (?1)")
        .Bind(1, Serialize(DemoKopi(600, 2, 685, aar * 10000 + 101, 0)))
        .Run();

    // The error texts are stored along with the demo data, not by CreateSchema, so a database with
    // the tables alone does not have them.
    Hovedmodul::GemFejltekstOmraade(Db, 902, QStringLiteral("Bemærkninger"));
    for (const TTekst &t : kTekster)
        Hovedmodul::GemFejltekst(Db, t.Kode, 1, QString::fromUtf8(t.Tekst));
}

} // namespace Bemerkninger
