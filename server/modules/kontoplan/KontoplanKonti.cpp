// The accounts of the charts at national, district and property level. Each level keeps one row per
// account with the members it sets itself, as a JSON object under the members' wire keys. The account
// as a level sees it is the national row overlaid by the district's and then the property's; each level
// marker names the level whose value its member holds. The level of the top row owns the account and
// alone sets the members that have no marker.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QStringList>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinJson.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/kontoplan/Kontoplan.h"
#include "platform/Exception.h"

namespace Kontoplan {
namespace {

using kontoplan::KontoState;
using kontoplan::TKontoState;
using StandinJson::Decoded;
using StandinJson::Encoded;
using StandinJson::JsonText;
using StandinJson::Text;

// Each level's changes sit in a row of their own, so the primary key takes in the place, with -1
// for a district or property that does not apply. The text id lives inside the JSON of medlemmer,
// where no foreign key can follow it, so the code that drops a row must drop its text as well. The
// used marks carry no chart number; a query that needs the chart finds it through ejendom.
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS konto_niveau (
        kontoplan_nr INTEGER NOT NULL REFERENCES kontoplan,
        kreds_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        konto_nummer INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        ajour_dato INTEGER NOT NULL,
        ajour_init TEXT NOT NULL,
        PRIMARY KEY (kontoplan_nr, kreds_nr, system_nummer, konto_nummer)))",
    R"(CREATE TABLE IF NOT EXISTS konto_tekst (
        tekst_id TEXT PRIMARY KEY,
        linier TEXT NOT NULL))",
    // The used marks of a property's accounts.
    R"(CREATE TABLE IF NOT EXISTS konto_anvendt (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        konto_nummer INTEGER NOT NULL,
        PRIMARY KEY (system_nummer, konto_nummer)))",
};

// This pair breaks the naming pattern of the other markers: cutting "Niv" from the marker gives
// "supplerendeTekst", while the value's key ends in "ID". NivPar therefore maps it by hand.
constexpr std::string_view kTekstId = "supplerendeTekstID";
constexpr std::string_view kTekstNiv = "supplerendeTekstNiv";

// A member a level may set over the levels above, and its level marker.
struct TNivPar
{
    std::string Vaerdi;
    std::string Niv;
};

const std::vector<TNivPar> &NivPar()
{
    // Built once, on first use, from the wire description itself, so a member that gains a marker
    // there joins the overlay and the saving without a list to extend here. A key such as
    // "ejerNiveau" does not end in "Niv" and stays out.
    static const std::vector<TNivPar> par = [] {
        std::vector<TNivPar> result;
        const TWireStruct &s = TKontoState::Struct;
        for (std::size_t i = 0; i < s.MemberCount; ++i) {
            const std::string_view key = s.Members[i].Key;
            if (key.size() <= 3 || !key.ends_with("Niv"))
                continue;
            // The key found here is later looked up with at(), which throws when it is absent, so
            // each marker needs a value member under the name this line forms.
            const std::string vaerdi
                = key == kTekstNiv ? std::string(kTekstId) : std::string(key.substr(0, key.size() - 3));
            result.push_back({vaerdi, std::string(key)});
        }
        return result;
    }();
    return par;
}

// The members without marker that only the owning level sets; "isNavneKonto" is never taken from the
// client, which does not send it.
constexpr const char *kEjerMedlemmer[] = {"kodeSlettet", "kodeUgyldigKonto", "plusMinus"};

// The characters the codes of an account may hold, by the key's beginning.
struct TKodeRegel
{
    std::string_view Prefix;
    const char16_t *Tegn;
};

// Each list begins with a space, because NormaliserTegn has turned an unset code into a blank
// before the check, and a blank must pass. One prefix covers several members: "aabningskode" rules
// both the code for VAT and those for external and internal turnover. A character member that no
// prefix fits is not checked.
constexpr TKodeRegel kKodeRegler[] = {
    {"aabningskode", u" LRÅ"},
    {"kodeMomsiu", u" 9IU"},
    {"kodePerson", u" 123"},
    {"kodeVirkprivat", u" 12"},
    {"aflusningskodeKvantum", u" -JN"},
    {"aflusningskodePosteringsTekst", u" -JN"},
    {"aflusningskodeProduktionsgren", u" -JN"},
    {"aflusningskodeFortegn", u" -MP"},
    {"controlA", u" JN"},
    {"kodeSlettet", u" S"},
};

// An empty text gives a null QChar, which is not the same as a space. Callers that compare stored
// values pass the result through Blank first, as NormaliserTegn does.
QChar Tegn(const boost::json::object &Json, std::string_view Key)
{
    const QString text = Text(Json.if_contains(Key));
    return text.isEmpty() ? QChar() : text.front();
}

// Every character member blank instead of unset, so that stored and sent values compare.
void NormaliserTegn(boost::json::object &Json)
{
    const TWireStruct &s = TKontoState::Struct;
    for (std::size_t i = 0; i < s.MemberCount; ++i) {
        if (s.Members[i].Type->Kind != TWireKind::Char)
            continue;
        // Indexing adds the key when it is missing, so afterwards each character member is
        // present. The reference stays valid while Tegn reads the same object, since Tegn adds
        // nothing to it.
        boost::json::value &v = Json[s.Members[i].Key];
        v = JsonText(QString(Blank(Tegn(Json, s.Members[i].Key))));
    }
}

// The members of an account that no level has set.
const boost::json::object &Standard()
{
    // Encodes a newly made account, so it holds all the keys the encoder writes for one, and
    // normalises it as sent accounts are. Overlay starts from a copy, which is what lets GemKonto
    // read inherited values with at() and compare them directly, even for an account no level has
    // a row of.
    static const boost::json::object standard = [] {
        boost::json::object json = Encoded(std::make_shared<TKontoState>());
        NormaliserTegn(json);
        return json;
    }();
    return standard;
}

// Expects normalised members: a null character is in none of the lists and would be refused, where
// a blank passes.
void CheckKoder(const boost::json::object &Json)
{
    const TWireStruct &s = TKontoState::Struct;
    for (std::size_t i = 0; i < s.MemberCount; ++i) {
        const std::string_view key = s.Members[i].Key;
        // A marker holds a level letter or the client's "*", not a code, so the lists do not apply
        // to it.
        if (s.Members[i].Type->Kind != TWireKind::Char || key.ends_with("Niv"))
            continue;
        for (const TKodeRegel &regel : kKodeRegler) {
            if (key.starts_with(regel.Prefix) && !QString::fromUtf16(regel.Tegn).contains(Tegn(Json, key)))
                throw Refusal(kKodeUgyldig, QString::fromLatin1(key.data(), qsizetype(key.size())));
        }
    }
    // -1 is let through because GemKonto reads it as a cleared code; -2 and below are refused. The
    // value is still the client's own here, as GemKonto turns -1 into 0 after this check.
    for (const char *key : {"kodeSted", "kodeProduktionsgren"}) {
        if (Json.at(key).to_number<int>() < -1)
            throw Refusal(kKodeUgyldig, QString::fromLatin1(key));
    }
}

void CheckKontoNummer(int KontoNummer)
{
    // Six digits keep the split into basic account and sub-account unambiguous: 123456 is basic
    // account 1234 with sub-account 56, and 123400 is the basic account itself.
    if (KontoNummer < 100000 || KontoNummer > 999999)
        throw Refusal(kKontoNrUgyldigt);
}

QString KontoId(int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    // The place is that of the level looking at the account, not of the level owning it. Account
    // 111000 of chart 1 seen from district 4 is "1:4:-1:111000", even when the national level set
    // all its members.
    return QStringLiteral("%1:%2:%3:%4").arg(KontoplanNr).arg(Niveau.KredsNr).arg(Niveau.SystemNr).arg(KontoNummer);
}

// One level's row of an account.
struct TRaekke
{
    TNiveau Niveau;
    // Holds the keys this level sets and no others. A missing key lets the value above through,
    // whereas a key with a blank or 0 covers it.
    boost::json::object Medlemmer;
    int AjourDato = 0;
    QString AjourInit;
};

// The rows of the chart that the level sees, by account number, the top level first; one account's
// only when KontoNummer is given, and only those of the accounts Medtag takes when it is given.
std::map<int, std::vector<TRaekke>> LaesRaekker(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau,
    std::optional<int> KontoNummer = std::nullopt, const std::function<bool(int)> &Medtag = {})
{
    // The three place conditions pick the national, the district's and the property's own row. At
    // a higher level the unused numbers are -1, so some conditions meet in the same row, which the
    // OR still returns once. The sort sum is 0 for national, 1 for district and 2 for property
    // rows; the overlay and the tests for the owner depend on that order.
    TSqlStatement q(Db,
        "SELECT kreds_nr, system_nummer, konto_nummer, medlemmer, ajour_dato, ajour_init FROM konto_niveau "
        "WHERE kontoplan_nr = ?1 AND ((kreds_nr = -1 AND system_nummer = -1) "
        "OR (kreds_nr = ?2 AND system_nummer = -1) OR (kreds_nr = ?2 AND system_nummer = ?3)) "
        "AND (?4 IS NULL OR konto_nummer = ?4) "
        "ORDER BY konto_nummer, (kreds_nr >= 0) + (system_nummer >= 0)");
    q.Bind(1, KontoplanNr).Bind(2, Niveau.KredsNr).Bind(3, Niveau.SystemNr);
    if (KontoNummer)
        q.Bind(4, *KontoNummer);
    else
        q.BindNull(4);
    std::map<int, std::vector<TRaekke>> raekker;
    while (q.Step()) {
        // The filter sees the number before the JSON is parsed, so an account it turns down costs
        // no parsing. It is asked once per row, and must give the same answer for all rows of an
        // account, or the account would lose a level.
        if (Medtag && !Medtag(int(q.Int(2))))
            continue;
        TRaekke r;
        r.Niveau = TNiveau{int(q.Int(0)), int(q.Int(1))};
        r.Medlemmer = boost::json::parse(q.Text(3).toStdString()).as_object();
        r.AjourDato = int(q.Int(4));
        r.AjourInit = q.Text(5);
        // Rows are appended in query order, so front() is the owning level's row and back() the
        // lowest level's. An account in the map has at least one row.
        raekker[int(q.Int(2))].push_back(std::move(r));
    }
    return raekker;
}

std::vector<TRaekke> KontoRaekker(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    // With the number fixed the map has at most one entry, so its first is the account asked for.
    // An empty vector means that the level sees no such account.
    auto raekker = LaesRaekker(Db, KontoplanNr, Niveau, KontoNummer);
    return raekker.empty() ? std::vector<TRaekke>() : std::move(raekker.begin()->second);
}

std::set<int> Anvendte(sqlite3 *Db, const TNiveau &Niveau)
{
    std::set<int> numre;
    // Marks belong to properties. For a national or district level the set is empty, and its
    // accounts come out with "anvendtKode" false.
    if (!Niveau.IsEjendom())
        return numre;
    TSqlStatement q(Db, "SELECT konto_nummer FROM konto_anvendt WHERE system_nummer = ?1");
    q.Bind(1, Niveau.SystemNr);
    while (q.Step())
        numre.insert(int(q.Int(0)));
    return numre;
}

// The members the rows set, overlaid from the top, with the level letter of each marked member.
boost::json::object Overlay(const std::vector<TRaekke> &Raekker, std::map<std::string, QChar> *Fra = nullptr)
{
    boost::json::object json = Standard();
    for (const TRaekke &r : Raekker) {
        for (const auto &member : r.Medlemmer) {
            // A later row replaces what an earlier one set, key by key. If the national row sets
            // text and place code and the district's row sets only the text, the result has the
            // district's text with the national place code, and Fra names the district for the
            // text and the national level for the code.
            json[member.key()] = member.value();
            if (Fra)
                (*Fra)[std::string(member.key())] = r.Niveau.Bogstav();
        }
    }
    return json;
}

// The account as the level sees it, from its rows (the top level first).
KontoState Effektiv(
    int KontoplanNr, const TNiveau &Niveau, int KontoNummer, const std::vector<TRaekke> &Raekker, bool Anvendt)
{
    // Needs at least one row, because the owner is read from the first and the update date from
    // the last; callers test for an empty list or take the rows from LaesRaekker's map.
    std::map<std::string, QChar> fra;
    boost::json::object json = Overlay(Raekker, &fra);
    const QChar ejer = Raekker.front().Niveau.Bogstav();
    for (const TNivPar &p : NivPar()) {
        const auto it = fra.find(p.Vaerdi);
        // A marked member that no row mentions still holds its default, and its marker then names
        // the owner. GemKonto later compares the returned markers with the saving level's letter,
        // so a wrong letter here would turn inherited values into the level's own at the next
        // save.
        json[p.Niv] = JsonText(QString(it == fra.end() ? ejer : it->second));
    }
    json["ejerNiveau"] = JsonText(QString(ejer));
    json["id"] = JsonText(KontoId(KontoplanNr, Niveau, KontoNummer));
    json["kontoplanNummer"] = KontoplanNr;
    json["kredsNummer"] = Niveau.KredsNr;
    json["systemNummer"] = Niveau.SystemNr;
    // These members follow from the number and are not kept in the rows: 123456 gives 1234, 56 and
    // a sub-account, while 123400 gives 1234, 0 and a basic account.
    json["kontoGrundkonto"] = KontoNummer / 100;
    json["kontoSpecifikation"] = KontoNummer % 100;
    json["underKonto"] = KontoNummer % 100 != 0;
    json["anvendtKode"] = Anvendt;
    // Date and initials come from the lowest row the level sees. A later change at a higher level
    // does not show while a lower row exists.
    json["ajourfoertDato"] = Raekker.back().AjourDato;
    json["ajourfoertInitialer"] = JsonText(Raekker.back().AjourInit);
    return Decoded<KontoState>(std::move(json));
}

QStringList TekstLinier(sqlite3 *Db, const QString &TekstId)
{
    QStringList linier;
    // An account without a text id and an id without a stored row both give an empty list, so
    // callers need not tell the two apart.
    if (TekstId.isEmpty())
        return linier;
    TSqlStatement q(Db, "SELECT linier FROM konto_tekst WHERE tekst_id = ?1");
    q.Bind(1, TekstId);
    if (!q.Step())
        return linier;
    const boost::json::value json = boost::json::parse(q.Text(0).toStdString());
    for (const boost::json::value &linie : json.as_array())
        linier.append(Text(&linie));
    return linier;
}

kontoplan::SupplerendeTeksterState Tekst(sqlite3 *Db, const QString &TekstId)
{
    auto tekst = std::make_shared<kontoplan::TSupplerendeTeksterState>();
    tekst->setId(TekstId);
    tekst->setLinier(TekstLinier(Db, TekstId));
    return tekst;
}

// The supplementary texts of a list of accounts, each once.
kontoplan::SupplerendeTeksterStateArray Tekster(sqlite3 *Db, const kontoplan::KontoStateArray &Konti)
{
    kontoplan::SupplerendeTeksterStateArray tekster;
    QStringList ids;
    for (const KontoState &k : Konti) {
        if (k->supplerendeTekstID().isEmpty() || ids.contains(k->supplerendeTekstID()))
            continue;
        // The ids already taken keep the texts in the order in which the accounts first name them.
        ids.append(k->supplerendeTekstID());
        tekster.append(Tekst(Db, k->supplerendeTekstID()));
    }
    return tekster;
}

// The account as the level sees it; null when the level sees none.
KontoState FindKonto(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    const std::vector<TRaekke> raekker = KontoRaekker(Db, KontoplanNr, Niveau, KontoNummer);
    if (raekker.empty())
        return nullptr;
    // The marks are looked up only once the account is known to exist. Functions that build many
    // accounts read the set once and call Effektiv themselves.
    return Effektiv(KontoplanNr, Niveau, KontoNummer, raekker, Anvendte(Db, Niveau).contains(KontoNummer));
}

// The strict counterpart of FindKonto: an account the level does not see is a refusal instead of
// null, so callers may use the result without a test.
KontoState HentKonto(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    KontoState konto = FindKonto(Db, KontoplanNr, Niveau, KontoNummer);
    if (!konto)
        throw Refusal(kKontoUkendt);
    return konto;
}

void StoreRaekke(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer,
    const boost::json::object &Medlemmer, int Dato, const QString &Initialer)
{
    // The JSON is replaced as a whole on conflict, not merged. A caller must pass each member the
    // level is to keep, because one left out falls back to the value above.
    TSqlStatement(Db,
        "INSERT INTO konto_niveau (kontoplan_nr, kreds_nr, system_nummer, konto_nummer, medlemmer, ajour_dato, "
        "ajour_init) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
        "ON CONFLICT (kontoplan_nr, kreds_nr, system_nummer, konto_nummer) DO UPDATE SET medlemmer = ?5, "
        "ajour_dato = ?6, ajour_init = ?7")
        .Bind(1, KontoplanNr)
        .Bind(2, Niveau.KredsNr)
        .Bind(3, Niveau.SystemNr)
        .Bind(4, KontoNummer)
        .Bind(5, QString::fromStdString(boost::json::serialize(Medlemmer)))
        .Bind(6, Dato)
        .Bind(7, Initialer)
        .Run();
    // The shared table of the national accounts follows the national level.
    if (Niveau.IsLand()) {
        // The name is taken from the members just stored, so a renamed national account is renamed
        // in konto too. District and property rows leave this table alone; on conflict no column
        // but navn changes.
        TSqlStatement(Db,
            "INSERT INTO konto (kontoplan_nr, grundkonto, specifikation, navn) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (kontoplan_nr, grundkonto, specifikation) DO UPDATE SET navn = ?4")
            .Bind(1, KontoplanNr)
            .Bind(2, KontoNummer / 100)
            .Bind(3, KontoNummer % 100)
            .Bind(4, Text(Medlemmer.if_contains("tekstKontoplan")))
            .Run();
    }
}

QString TekstIdAf(int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    // The id follows from chart, place and number, so a level has at most one text per account and
    // writes it under its own id. Saving a property's text for an account with a national text
    // therefore leaves the national lines untouched. District 4's text for 111000 in chart 1 is
    // "T1:4:-1:111000".
    return QStringLiteral("T") + KontoId(KontoplanNr, Niveau, KontoNummer);
}

void StoreTekst(sqlite3 *Db, const QString &TekstId, const QStringList &Linier)
{
    boost::json::array linier;
    for (const QString &linie : Linier)
        linier.push_back(JsonText(linie));
    TSqlStatement(Db,
        "INSERT INTO konto_tekst (tekst_id, linier) VALUES (?1, ?2) ON CONFLICT (tekst_id) DO UPDATE SET linier = ?2")
        .Bind(1, TekstId)
        .Bind(2, QString::fromStdString(boost::json::serialize(linier)))
        .Run();
}

void SletTekst(sqlite3 *Db, const QString &TekstId)
{
    TSqlStatement(Db, "DELETE FROM konto_tekst WHERE tekst_id = ?1").Bind(1, TekstId).Run();
}

void SletRaekke(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    TSqlStatement(Db,
        "DELETE FROM konto_niveau WHERE kontoplan_nr = ?1 AND kreds_nr = ?2 AND system_nummer = ?3 "
        "AND konto_nummer = ?4")
        .Bind(1, KontoplanNr)
        .Bind(2, Niveau.KredsNr)
        .Bind(3, Niveau.SystemNr)
        .Bind(4, KontoNummer)
        .Run();
    // Nothing in the database ties the text to the row, so it is removed by its derived id. When
    // the level had no text of its own the delete finds nothing, and a text inherited from above
    // has another id and stays.
    SletTekst(Db, TekstIdAf(KontoplanNr, Niveau, KontoNummer));
    if (Niveau.IsLand()) {
        TSqlStatement(Db, "DELETE FROM konto WHERE kontoplan_nr = ?1 AND grundkonto = ?2 AND specifikation = ?3")
            .Bind(1, KontoplanNr)
            .Bind(2, KontoNummer / 100)
            .Bind(3, KontoNummer % 100)
            .Run();
    }
}

// Saves the account at the level: a new account (its id the client's own) only under a number the level
// sees no account of. The owning level stores every marked member and the members without marker; a lower level stores
// the members the client changed (marked "*"), those the level set before, and any that differ from the value above, so
// that no change is lost. Tekst is the supplementary text that district and property saves carry; null at national
// level, which keeps the text it has.
KontoState GemKonto(sqlite3 *Db, const TCall &Call, int KontoplanNr, const TNiveau &Niveau, int KontoNummer,
    const TKontoState &Sendt, const kontoplan::TSupplerendeTeksterState *Tekst)
{
    CheckKontoNummer(KontoNummer);
    // The range is checked before the sum because a sub-account beyond two digits could still add
    // up: basic account 1233 with sub-account 156 also gives 123456.
    if (Sendt.kontoSpecifikation() < 0 || Sendt.kontoSpecifikation() > 99)
        throw Refusal(kKontoNrUgyldigt);
    if (Sendt.kontoGrundkonto() * 100 + Sendt.kontoSpecifikation() != KontoNummer)
        throw Refusal(kKontoNrForskellig);
    CheckKontoplan(Db, KontoplanNr, Niveau);
    RequireRet(Call, Db, Niveau);

    // Works on an encoded copy, so that the blanks and cleared codes set below do not alter the
    // client's object, and so that members can be compared by key.
    boost::json::object sendt = Encoded(std::make_shared<TKontoState>(Sendt));
    NormaliserTegn(sendt);
    CheckKoder(sendt);
    // -1: the client cleared a code the level had; the level then holds "none" of its own.
    std::set<std::string> ryddet;
    // Noting the key matters when the value above is 0 as well. The sent 0 would then look
    // inherited and be left out, and a place code set above later would show through at a level
    // that had cleared it.
    for (const char *key : {"kodeSted", "kodeProduktionsgren"}) {
        if (sendt.at(key).to_number<int>() == -1) {
            sendt[key] = 0;
            ryddet.insert(key);
        }
    }

    std::vector<TRaekke> raekker = KontoRaekker(Db, KontoplanNr, Niveau, KontoNummer);
    // Any row the level sees counts, also one from a higher level: a district cannot create a new
    // account under a national account's number, but it can change that account by sending its
    // existing id.
    if (!raekker.empty() && Hovedmodul::ErNytId(Sendt.id()))
        throw Refusal(kKontoNrFindes);
    std::optional<TRaekke> egenFoer;
    // Takes the level's own row off the list, so that what remains is what the levels above say.
    // The row is moved out before it is popped, because its earlier text id and name account mark
    // are needed further down.
    if (!raekker.empty() && raekker.back().Niveau == Niveau) {
        egenFoer = std::move(raekker.back());
        raekker.pop_back();
    }
    // Nothing left above means that this level owns the account, whether it is new or has only
    // this level's row.
    const bool ejer = raekker.empty();
    // For an owner this is just the defaults, as there are no rows left to overlay.
    const boost::json::object arv = Overlay(raekker);
    const QChar bogstav = Niveau.Bogstav();

    boost::json::object egen;
    for (const TNivPar &p : NivPar()) {
        // The text id is settled further down, from the lines sent and the level's own derived id,
        // not from the id in the account.
        if (p.Vaerdi == kTekstId)
            continue;
        const QChar niv = Tegn(sendt, p.Niv);
        // A member that matches the value above and whose marker names another level is left out,
        // so later changes above reach this level. With 1 above, a sent 2 is stored even if its
        // marker was not updated; a sent 1 is stored only under "*" or the level's own letter.
        if (ejer || niv == QLatin1Char('*') || niv == bogstav || ryddet.contains(p.Vaerdi)
            || sendt.at(p.Vaerdi) != arv.at(p.Vaerdi))
            egen[p.Vaerdi] = sendt.at(p.Vaerdi);
    }
    for (const char *key : kEjerMedlemmer) {
        if (ejer)
            egen[key] = sendt.at(key);
        else if (sendt.at(key) != arv.at(key))
            throw Refusal(kFastlagt, QString::fromLatin1(key));
    }
    if (ejer) {
        // The mark is carried over from the owner's earlier row, since the whole row is about to
        // be replaced; a new account starts as no name account.
        const boost::json::value *navneKonto = egenFoer ? egenFoer->Medlemmer.if_contains("isNavneKonto") : nullptr;
        egen["isNavneKonto"] = navneKonto ? *navneKonto : boost::json::value(false);
        // Creating or saving 123456 as owner requires that the level sees 123400, which may belong
        // to a higher level. A basic account skips the test, as does a lower level that only
        // changes an account it inherits.
        if (KontoNummer % 100 != 0 && KontoRaekker(Db, KontoplanNr, Niveau, KontoNummer / 100 * 100).empty())
            throw Refusal(kGrundkontoMangler);
    }
    const boost::json::value *tekstKontoplan = egen.if_contains("tekstKontoplan");
    // An owner must have a text. A lower level may leave the text out and inherit it, but if it
    // sets one of its own, that may not be blank.
    if ((ejer || tekstKontoplan) && Text(tekstKontoplan).trimmed().isEmpty())
        throw Refusal(kKontoTekstMangler);

    const QString egetTekstId = TekstIdAf(KontoplanNr, Niveau, KontoNummer);
    if (Tekst) {
        const QStringList arvLinier = TekstLinier(Db, Text(arv.if_contains(kTekstId)));
        const QChar niv = Tegn(sendt, kTekstNiv);
        // Follows the same rule as the other marked members, but compares the lines themselves,
        // since the id of an inherited text always differs from the level's own.
        if (ejer || niv == QLatin1Char('*') || niv == bogstav || Tekst->linier() != arvLinier) {
            if (Tekst->linier().isEmpty()) {
                // The key goes into the row even though there are no lines. The level thereby
                // holds that it has no text, which covers a text above; without the key that text
                // would show again. The level's own stored lines have no use then and are removed.
                egen[kTekstId] = "";
                SletTekst(Db, egetTekstId);
            } else {
                StoreTekst(Db, egetTekstId, Tekst->linier());
                egen[kTekstId] = JsonText(egetTekstId);
            }
        } else {
            // The sent lines equal those above and are not marked as the level's own, so the key
            // stays out of the row. Lines the level stored before would otherwise remain with
            // nothing pointing to them.
            SletTekst(Db, egetTekstId);
        }
    } else if (egenFoer && egenFoer->Medlemmer.contains(kTekstId)) {
        // National saves carry no text, and the row is replaced as a whole, so the earlier id must
        // be copied across or the account would lose its text.
        egen[kTekstId] = egenFoer->Medlemmer.at(kTekstId);
    }

    // A lower level left with no member of its own has gone back to the account above, and its row
    // is deleted; where there was none, the delete finds nothing. An owner's row is what makes the
    // account exist, so it is stored in any case.
    if (ejer || !egen.empty())
        StoreRaekke(Db, KontoplanNr, Niveau, KontoNummer, egen, Hovedmodul::Today(), Hovedmodul::Initialer(Call));
    else
        SletRaekke(Db, KontoplanNr, Niveau, KontoNummer);
    // Reads the account anew, so that the answer has the overlay, markers and update date of what
    // was stored and not what the client sent.
    return HentKonto(Db, KontoplanNr, Niveau, KontoNummer);
}

void SaetAnvendt(sqlite3 *Db, int SystemNr, int KontoNummer, bool Anvendt)
{
    // Both branches can be repeated without harm: setting a mark that exists is ignored, and
    // clearing one that does not deletes nothing.
    if (Anvendt)
        TSqlStatement(Db, "INSERT OR IGNORE INTO konto_anvendt (system_nummer, konto_nummer) VALUES (?1, ?2)")
            .Bind(1, SystemNr)
            .Bind(2, KontoNummer)
            .Run();
    else
        TSqlStatement(Db, "DELETE FROM konto_anvendt WHERE system_nummer = ?1 AND konto_nummer = ?2")
            .Bind(1, SystemNr)
            .Bind(2, KontoNummer)
            .Run();
}

// Deletes the level's row. The owning level's row goes only when no lower level has changed the
// account, no property uses it and, for a basic account, it has no sub-accounts at that level.
void SletKonto(sqlite3 *Db, const TCall &Call, int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    CheckKontoNummer(KontoNummer);
    CheckKontoplan(Db, KontoplanNr, Niveau);
    RequireRet(Call, Db, Niveau);
    const std::vector<TRaekke> raekker = KontoRaekker(Db, KontoplanNr, Niveau, KontoNummer);
    // An account seen only through a higher level is refused here too, because this level has no
    // row of it to delete.
    if (raekker.empty() || !(raekker.back().Niveau == Niveau))
        throw Refusal(kKontoUkendt);
    // One row that is the level's own means that the level owns the account. With more rows only
    // this level's changes go and the account falls back to the values above, so the tests below
    // do not apply.
    if (raekker.size() == 1) {
        // For a national account a row of any district or property counts, for a district's
        // account only rows of properties in that district. For a property both conditions are
        // false, as no level lies below.
        TSqlStatement lavere(Db,
            "SELECT 1 FROM konto_niveau WHERE kontoplan_nr = ?1 AND konto_nummer = ?2 AND ((?3 < 0 AND kreds_nr >= 0) "
            "OR (?3 >= 0 AND ?4 < 0 AND kreds_nr = ?3 AND system_nummer >= 0))");
        lavere.Bind(1, KontoplanNr).Bind(2, KontoNummer).Bind(3, Niveau.KredsNr).Bind(4, Niveau.SystemNr);
        if (lavere.Step())
            throw Refusal(kKontoRettetLavere);
        // The marks hold neither chart nor district, so the join with ejendom limits them to
        // properties that use this chart and lie within the owning level. A negative district or
        // system number switches off its condition.
        TSqlStatement anvendt(Db,
            "SELECT 1 FROM konto_anvendt a JOIN ejendom e ON e.system_nummer = a.system_nummer "
            "WHERE a.konto_nummer = ?1 AND e.kontoplan_nr = ?2 AND (?3 < 0 OR e.kreds_nr = ?3) "
            "AND (?4 < 0 OR e.system_nummer = ?4)");
        anvendt.Bind(1, KontoNummer).Bind(2, KontoplanNr).Bind(3, Niveau.KredsNr).Bind(4, Niveau.SystemNr);
        if (anvendt.Step())
            throw Refusal(kKontoAnvendt);
        if (KontoNummer % 100 == 0) {
            // For 123400 this finds 123401 to 123499. Only rows at the owning level are looked at,
            // under the same chart and place.
            TSqlStatement under(Db,
                "SELECT 1 FROM konto_niveau WHERE kontoplan_nr = ?1 AND kreds_nr = ?2 AND system_nummer = ?3 "
                "AND konto_nummer > ?4 AND konto_nummer < ?4 + 100");
            under.Bind(1, KontoplanNr).Bind(2, Niveau.KredsNr).Bind(3, Niveau.SystemNr).Bind(4, KontoNummer);
            if (under.Step())
                throw Refusal(kKontoHarUnderkonti);
        }
    }
    SletRaekke(Db, KontoplanNr, Niveau, KontoNummer);
}

bool IsBlank(QChar C)
{
    // Unset and space count alike, so callers need not know which of the two a code arrives as.
    return Blank(C) == QLatin1Char(' ');
}

// The accounts payment types post to: the liquid accounts of the level.
std::set<int> LikvideKonti(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau)
{
    // The national level takes the payment types of the whole chart. A district takes those
    // registered for the district itself, and a property takes the district's together with its
    // own.
    TSqlStatement q(Db,
        "SELECT grundkonto * 100 + specifikation FROM betalingsart WHERE kontoplan_nr = ?1 "
        "AND (?2 < 0 OR (kreds_nr = ?2 AND system_nummer IN (-1, ?3)))");
    q.Bind(1, KontoplanNr).Bind(2, Niveau.KredsNr).Bind(3, Niveau.SystemNr);
    std::set<int> numre;
    while (q.Step())
        numre.insert(int(q.Int(0)));
    return numre;
}

// What an account's rows say of it before it is built: its text and whether it is a name account, both
// as the rows overlay them from the top level, and whether the level's own row is the lowest.
struct TUdkast
{
    QString Tekst;
    bool NavneKonto = false;
    bool EgenRaekke = false;
};

std::map<int, TUdkast> Udkast(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau)
{
    // Reads just the two members the search can rule accounts out by, without decoding whole rows.
    // The place conditions and the order must match those in LaesRaekker, or the filter would
    // judge an account by other rows than it is later built from.
    TSqlStatement q(Db,
        "SELECT kreds_nr, system_nummer, konto_nummer, json_extract(medlemmer, '$.tekstKontoplan'), "
        "json_extract(medlemmer, '$.isNavneKonto') FROM konto_niveau "
        "WHERE kontoplan_nr = ?1 AND ((kreds_nr = -1 AND system_nummer = -1) "
        "OR (kreds_nr = ?2 AND system_nummer = -1) OR (kreds_nr = ?2 AND system_nummer = ?3)) "
        "ORDER BY konto_nummer, (kreds_nr >= 0) + (system_nummer >= 0)");
    q.Bind(1, KontoplanNr).Bind(2, Niveau.KredsNr).Bind(3, Niveau.SystemNr);
    // The same defaults that Overlay starts from, so that draft and built account agree when no
    // row sets the member.
    const TUdkast standard{Text(Standard().if_contains("tekstKontoplan")), Standard().at("isNavneKonto").as_bool()};
    std::map<int, TUdkast> udkast;
    while (q.Step()) {
        // The first row of an account starts from the defaults and later rows find the entry
        // already there, so values build up from the top level down.
        TUdkast &u = udkast.try_emplace(int(q.Int(2)), standard).first->second;
        // Null means that this row does not set the member, and the value from the level above
        // stands.
        if (!q.IsNull(3))
            u.Tekst = q.Text(3);
        if (!q.IsNull(4))
            u.NavneKonto = q.Int(4) != 0;
        // Overwritten by each row, so the last and lowest one decides: true only if the level
        // asking has a row of its own.
        u.EgenRaekke = TNiveau{int(q.Int(0)), int(q.Int(1))} == Niveau;
    }
    return udkast;
}

// One page of accounts: "antal" (0: all) from "fraKonto" on, forwards or backwards, within "tilKonto"
// when it is given, filtered as the search asks, in ascending order. Without "visAlle", "visAnvendte"
// or "visControl" the page holds the accounts the level itself has set; the control members travel with
// every account, so "visControl" needs no filter of its own. A "kodeSted" of -1 or 0 filters by no place.
// The member accounts of name accounts come only with "medtagNavnekonti" (the name account lists them).
kontoplan::KontoStateArray Soeg(sqlite3 *Db, const kontoplan::TListKontiSoegeParamState &P)
{
    const TNiveau niveau = FindNiveau(Db, P.kredsNummer(), P.systemNummer());
    CheckKontoplan(Db, P.kontoplanNummer(), niveau);
    if (P.antal() < 0)
        throw Refusal(kAntalUgyldigt);
    const std::map<int, TUdkast> udkast = Udkast(Db, P.kontoplanNummer(), niveau);
    std::set<int> navneKonti;
    // Collected before any account is read in full, because judging 690001 takes the knowledge of
    // whether 690000 is a name account.
    for (const auto &[nummer, u] : udkast) {
        if (u.NavneKonto)
            navneKonti.insert(nummer);
    }
    const QString soegeord = P.soegeord().trimmed();
    const bool kunRettede = !P.visAlle() && !P.visAnvendte() && !P.visControl();
    const auto tekstPasser = [&soegeord](int Nummer, const QString &Tekst) {
        // The word is sought anywhere in the text regardless of case, but a number must begin with
        // it: "1234" finds 123400 to 123499 and not 512340. An empty word lets all accounts
        // through.
        return soegeord.isEmpty() || Tekst.contains(soegeord, Qt::CaseInsensitive)
            || QString::number(Nummer).startsWith(soegeord);
    };
    // An account that its text, its level or its name account rules out is never built.
    const auto kan = [&](int Nummer) {
        const auto it = udkast.find(Nummer);
        // An account without a draft is let through and left for passer to judge once it is built.
        if (it == udkast.end())
            return true;
        const TUdkast &u = it->second;
        return tekstPasser(Nummer, u.Tekst) && (!kunRettede || u.EgenRaekke)
            && (P.medtagNavnekonti() || Nummer % 100 == 0 || !navneKonti.contains(Nummer / 100 * 100));
    };
    const auto raekker = LaesRaekker(Db, P.kontoplanNummer(), niveau, std::nullopt, kan);
    const std::set<int> anvendte = Anvendte(Db, niveau);
    const std::set<int> likvide = P.kunLikvideKonti() ? LikvideKonti(Db, P.kontoplanNummer(), niveau) : std::set<int>();

    // Repeats the tests of kan on the finished account and adds those that need its codes, its
    // mark or the liquid accounts. A condition changed in one of the two must be changed in the
    // other, since an account turned down by kan never gets here.
    auto passer = [&](int Nummer, const KontoState &K, const std::vector<TRaekke> &R) {
        if (!tekstPasser(Nummer, K->tekstKontoplan()))
            return false;
        if (kunRettede && !(R.back().Niveau == niveau))
            return false;
        if (P.visAnvendte() && !K->anvendtKode())
            return false;
        if (P.kunAabenForOmsaetning() && IsBlank(K->aabningskodeEksternOmsaetning())
            && IsBlank(K->aabningskodeInternOmsaetning()))
            return false;
        if (P.kunLikvideKonti() && !likvide.contains(Nummer))
            return false;
        if (P.kodeSted() > 0 && K->kodeSted() != P.kodeSted())
            return false;
        if (!P.medtagNavnekonti() && Nummer % 100 != 0 && navneKonti.contains(Nummer / 100 * 100))
            return false;
        return true;
    };

    kontoplan::KontoStateArray side;
    auto tag = [&](int Nummer, const std::vector<TRaekke> &R) {
        const KontoState k = Effektiv(P.kontoplanNummer(), niveau, Nummer, R, anvendte.contains(Nummer));
        if (passer(Nummer, k, R))
            side.append(k);
        // Tells the loops whether to go on. The limit counts accounts taken into the page, not
        // those looked at, so a page is shorter than asked only when the range runs out.
        return P.antal() == 0 || side.size() < P.antal();
    };
    if (P.fremad()) {
        // The start account is part of the page if it exists; otherwise the page begins with the
        // next higher one.
        for (auto it = raekker.lower_bound(P.fraKonto()); it != raekker.end(); ++it) {
            if (P.tilKonto() > 0 && it->first > P.tilKonto())
                break;
            if (!tag(it->first, it->second))
                break;
        }
    } else {
        // Starts at fraKonto, or the nearest account below it, and goes down. With accounts
        // 101000, 111000 and 121000 and a start of 111000 it takes 111000 and then 101000.
        // tilKonto is here the lower end of the range.
        for (auto it = std::make_reverse_iterator(raekker.upper_bound(P.fraKonto())); it != raekker.rend(); ++it) {
            if (P.tilKonto() > 0 && it->first < P.tilKonto())
                break;
            if (!tag(it->first, it->second))
                break;
        }
        // The accounts were gathered in descending order; turning them round gives the same
        // ascending order as a forward page.
        std::reverse(side.begin(), side.end());
    }
    return side;
}

// The code of the VAT rate in force at the date whose shortcut letter is the account's VAT code; 0
// for none.
int MomsKode(sqlite3 *Db, QChar KodeMomsiu, int Dato, double *Sats = nullptr)
{
    if (IsBlank(KodeMomsiu))
        return 0;
    // An end date of 0 leaves the rate open-ended. If several periods cover the date, the one that
    // began last is used.
    TSqlStatement q(Db,
        "SELECT moms_kode, sats FROM moms_sats WHERE forvalg = ?1 AND dato_fra <= ?2 "
        "AND (dato_til = 0 OR dato_til >= ?2) ORDER BY dato_fra DESC LIMIT 1");
    q.Bind(1, QString(KodeMomsiu)).Bind(2, Dato);
    if (!q.Step())
        return 0;
    // The rate is stored in hundredths, so 2500 comes out as 25.0. The target is written only when
    // a rate is found, so the caller must give it a starting value.
    if (Sats)
        *Sats = double(q.Int(1)) / 100;
    return int(q.Int(0));
}

QString TegnTekst(QChar C)
{
    return IsBlank(C) ? QString() : QString(C);
}

// The property's account by basic account and sub-account number, in the property's chart.
KontoState EjendomsKonto(sqlite3 *Db, int SystemNr, int Grundkonto, int Specifikation)
{
    // The property is looked up by its number alone, and the chart comes from the property, so
    // callers need to know neither district nor chart. The result is null when the property sees
    // no such account.
    const TNiveau niveau = FindNiveau(Db, -1, SystemNr);
    return FindKonto(Db, EjendommensKontoplan(Db, SystemNr), niveau, Grundkonto * 100 + Specifikation);
}

void RegisterLister(TFacade &Facade)
{
    Facade.listKonti(TAccess::Read, [](TCall &C, TFacade::TListKonti &A) {
        const auto &p = Hovedmodul::Given(A.soegeParam, "Søgningen");
        C.Server.Db.With([&A, &p](sqlite3 *Db) {
            A.Result = Soeg(Db, p);
            A.tekster = Tekster(Db, A.Result);
        });
    });

    Facade.listKontiWeb(TAccess::Read, [](TCall &C, TFacade::TListKontiWeb &A) {
        const auto &p = Hovedmodul::Given(A.soegeParam, "Søgningen");
        A.Result = C.Server.Db.With([&p](sqlite3 *Db) { return Soeg(Db, p); });
    });

    // The accounts of the search that carry output VAT, with the rate in force today.
    Facade.listVareSalgKontiWeb(TAccess::Read, [](TCall &C, TFacade::TListVareSalgKontiWeb &A) {
        const auto &p = Hovedmodul::Given(A.soegeParam, "Søgningen");
        A.Result = C.Server.Db.With([&p](sqlite3 *Db) {
            kontoplan::VareSalgKontoWebStateArray salg;
            for (const KontoState &k : Soeg(Db, p)) {
                // Tested after the search has cut its page, so the answer can hold fewer accounts
                // than "antal" although more with output VAT follow.
                if (k->kodeMomsiu() != QLatin1Char('U'))
                    continue;
                auto v = std::make_shared<kontoplan::TVareSalgKontoWebState>();
                v->setId(k->id());
                v->setKontoGrundkonto(k->kontoGrundkonto());
                v->setKontoSpecifikation(k->kontoSpecifikation());
                v->setTekstKontoplan(k->tekstKontoplan());
                // Stays 0 when no rate with this letter is in force today; the account is listed
                // all the same.
                double sats = 0;
                MomsKode(Db, k->kodeMomsiu(), Hovedmodul::Today(), &sats);
                v->setMomsSats(sats);
                salg.append(v);
            }
            return salg;
        });
    });

    // a: the chart, b: the district, c: the system number; d: pairs of first and last account number.
    Facade.listKontiUdfraIntervaller(TAccess::Read, [](TCall &C, TFacade::TListKontiUdfraIntervaller &A) {
        // The loop below reads the numbers in pairs, so an odd count would make it read past the
        // end of the list.
        if (A.d.size() % 2 != 0)
            throw Refusal(kIntervalUlige);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.b, A.c);
            CheckKontoplan(Db, A.a, niveau);
            const std::set<int> anvendte = Anvendte(Db, niveau);
            kontoplan::KontoStateArray konti;
            for (const auto &[nummer, r] : LaesRaekker(Db, A.a, niveau)) {
                for (qsizetype i = 0; i < A.d.size(); i += 2) {
                    if (A.d[i] <= nummer && nummer <= A.d[i + 1]) {
                        konti.append(Effektiv(A.a, niveau, nummer, r, anvendte.contains(nummer)));
                        // An account is taken once even if intervals overlap: with 100000-110000
                        // and 105000-120000, account 107000 matches the first and leaves the loop.
                        break;
                    }
                }
            }
            return konti;
        });
    });

    // The sub-accounts of the name account's basic account.
    Facade.listNavneKontoMedlemmer(TAccess::Read, [](TCall &C, TFacade::TListNavneKontoMedlemmer &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
            CheckKontoplan(Db, A.kontoplanNummer, niveau);
            // The two parts are joined and checked as one number, and HentKonto then refuses an
            // account the level does not see before the name account mark is tested.
            const int nummer = A.kontoGrundkonto * 100 + A.kontoSpecifikation;
            CheckKontoNummer(nummer);
            if (!HentKonto(Db, A.kontoplanNummer, niveau, nummer)->isNavneKonto())
                throw Refusal(kIkkeNavnekonto);
            const std::set<int> anvendte = Anvendte(Db, niveau);
            A.Result.clear();
            for (const auto &[medlem, r] : LaesRaekker(Db, A.kontoplanNummer, niveau)) {
                // The members are all accounts sharing the first four digits, apart from the name
                // account itself: for 690000, those from 690001 to 690099 that the level sees.
                if (medlem / 100 == A.kontoGrundkonto && medlem != nummer)
                    A.Result.append(Effektiv(A.kontoplanNummer, niveau, medlem, r, anvendte.contains(medlem)));
            }
            A.tekster = Tekster(Db, A.Result);
        });
    });

    // In the order asked; numbers the level sees no account of are left out.
    Facade.listKontiUdfraNumre(TAccess::Read, [](TCall &C, TFacade::TListKontiUdfraNumre &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
            CheckKontoplan(Db, A.kontoplanNummer, niveau);
            kontoplan::KontoStateArray konti;
            // A number that is asked for twice is also returned twice, since the list is followed
            // as it stands.
            for (const int nummer : A.kontoNumre) {
                if (KontoState k = FindKonto(Db, A.kontoplanNummer, niveau, nummer))
                    konti.append(k);
            }
            return konti;
        });
    });
}

void RegisterGem(TFacade &Facade)
{
    Facade.saveLandskonto(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TSaveLandskonto &A) {
            const TKontoState &konto = Hovedmodul::Given(A.konto, "Kontoen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // The null text tells GemKonto to keep the text id the national row already has.
                return GemKonto(Db, C, A.kontoplanNummer, TNiveau(), A.kontoNummer, konto, nullptr);
            });
        });

    Facade.saveKredskonto(TAccess::Change(Right::ByPlace("kredsNummer", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveKredskonto &A) {
            const TKontoState &konto = Hovedmodul::Given(A.konto, "Kontoen");
            const kontoplan::TSupplerendeTeksterState &tekst = Hovedmodul::Given(A.tekst, "Den supplerende tekst");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                // A negative district number stands for the national level in the rows, so it is
                // refused before a level is made from it.
                if (A.kredsNummer < 0)
                    throw Refusal(kKredsUkendt);
                const TNiveau niveau = FindNiveau(Db, A.kredsNummer, -1);
                return GemKonto(Db, C, A.kontoplanNummer, niveau, A.kontoNummer, konto, &tekst);
            });
        });

    // Only the used mark changed ("aendret" false): the mark alone is stored. A change of an account the
    // property has used asks for confirmation first.
    Facade.saveEjendomskonto(TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaveEjendomskonto &A) {
            const TKontoState &konto = Hovedmodul::Given(A.konto, "Kontoen");
            // A missing text is taken as one without lines. GemKonto then compares it with the
            // inherited lines like any other, so for an account with a text above it counts as a
            // change.
            const kontoplan::TSupplerendeTeksterState tekst
                = A.tekst ? *A.tekst : kontoplan::TSupplerendeTeksterState();
            A.advarsler.clear();
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                if (A.systemNummer < 0)
                    throw Refusal(kEjendomUkendt);
                const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
                // GemKonto makes these checks too, but the paths that store only the mark or
                // return a warning never reach it, so they are needed here as well.
                CheckKontoNummer(A.kontoNummer);
                CheckKontoplan(Db, A.kontoplanNummer, niveau);
                RequireRet(C, Db, niveau);
                KontoState foer = FindKonto(Db, A.kontoplanNummer, niveau, A.kontoNummer);
                if (foer && Hovedmodul::ErNytId(konto.id()))
                    throw Refusal(kKontoNrFindes);
                if (foer && !A.aendret) {
                    // No row is written, so the account gets no property level of its own and its
                    // update date and initials stay as they were.
                    SaetAnvendt(Db, niveau.SystemNr, A.kontoNummer, konto.anvendtKode());
                    return HentKonto(Db, A.kontoplanNummer, niveau, A.kontoNummer);
                }
                // Returns the unchanged account with a warning and stores nothing, neither the
                // members nor the mark. The change goes through when the call comes with
                // "bekraeftet" set. Whether the account is used is read from the stored mark, not
                // from the one sent.
                if (foer && foer->anvendtKode() && !A.bekraeftet) {
                    auto advarsel = std::make_shared<generel::TInvalidStateState>();
                    advarsel->setCName(QStringLiteral("KontoState"));
                    advarsel->setObjectID(konto.id());
                    advarsel->setPropertyName(QStringLiteral("anvendtKode"));
                    advarsel->setErrorCode(kKontoAnvendtAendres.Code);
                    advarsel->setErrorText(QString::fromUtf8(kKontoAnvendtAendres.Text));
                    A.advarsler.append(advarsel);
                    return foer;
                }
                GemKonto(Db, C, A.kontoplanNummer, niveau, A.kontoNummer, konto, &tekst);
                SaetAnvendt(Db, niveau.SystemNr, A.kontoNummer, konto.anvendtKode());
                // Read again because GemKonto built its answer before the mark was stored, and
                // would return the old "anvendtKode".
                return HentKonto(Db, A.kontoplanNummer, niveau, A.kontoNummer);
            });
            // Follows the text id in the account returned, so it fits all ways out of the
            // transaction: after a warning it is the stored text and not the one sent.
            A.tekst = C.Server.Db.With([&A](sqlite3 *Db) { return Tekst(Db, A.Result->supplerendeTekstID()); });
        });
}

void RegisterHent(TFacade &Facade)
{
    // An account the level does not see comes back with an empty id, as does its text.
    Facade.hentKontoGennemlaest(TAccess::Read, [](TCall &C, TFacade::THentKontoGennemlaest &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = NiveauAfBogstav(Db, A.niveau, A.kredsNummer, A.systemNummer);
            CheckKontoplan(Db, A.kontoplanNummer, niveau);
            KontoState konto = FindKonto(Db, A.kontoplanNummer, niveau, A.kontoNummer);
            // The default account carries no text id, so the lookup on the next line works without
            // a null test.
            A.Result = konto ? konto : std::make_shared<TKontoState>();
            A.tekst = Tekst(Db, A.Result->supplerendeTekstID());
        });
    });

    Facade.hentEjdKonto(TAccess::Read, [](TCall &C, TFacade::THentEjdKonto &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            KontoState konto = EjendomsKonto(Db, A.systemNummer, A.kontoGrundkonto, A.kontoSpecifikation);
            A.Result = konto ? konto : std::make_shared<TKontoState>();
            A.tekst = Tekst(Db, A.Result->supplerendeTekstID());
        });
    });

    // For electronic bookkeeping: only an account that can take postings.
    Facade.hentEjdKontoEbogf(TAccess::Read, [](TCall &C, TFacade::THentEjdKontoEbogf &A) {
        C.Server.Db.With([&A](sqlite3 *Db) {
            KontoState konto = EjendomsKonto(Db, A.systemNummer, A.kontoGrundkonto, A.kontoSpecifikation);
            // Either code bars the account: "S" as deleted, or anything but blank in
            // "kodeUgyldigKonto". An account that does not exist is not refused here and comes
            // back as a default one.
            if (konto && (konto->kodeSlettet() == QLatin1Char('S') || !IsBlank(konto->kodeUgyldigKonto())))
                throw Refusal(kKontoSpaerret);
            A.Result = konto ? konto : std::make_shared<TKontoState>();
            A.tekst = Tekst(Db, A.Result->supplerendeTekstID());
        });
    });

    Facade.hentForvalg(TAccess::Read, [](TCall &C, TFacade::THentForvalg &A) {
        CheckDato(A.dato, false);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const TNiveau niveau = FindNiveau(Db, A.kredsNummer, A.systemNummer);
            CheckKontoplan(Db, A.kontoplanNummer, niveau);
            // Here an unknown account is a refusal, as there would be nothing to take the defaults
            // from.
            const KontoState k
                = HentKonto(Db, A.kontoplanNummer, niveau, A.kontoGrundkonto * 100 + A.kontoSpecifikation);
            auto forvalg = std::make_shared<kontoplan::TKontoForvalg>();
            // The date is part of the id because the VAT code depends on it: the same account can
            // give different defaults on two dates.
            forvalg->setId(QStringLiteral("%1:%2").arg(k->id()).arg(A.dato));
            forvalg->setTekstPostering(k->tekstKontoplan());
            forvalg->setKodeMomsiu(MomsKode(Db, k->kodeMomsiu(), A.dato));
            forvalg->setKodeSted(k->kodeSted());
            forvalg->setKodeVirkprivat(TegnTekst(k->kodeVirkprivat()));
            forvalg->setKodePerson(TegnTekst(k->kodePerson()));
            forvalg->setKodeProduktionsgren(k->kodeProduktionsgren());
            return forvalg;
        });
    });
}

void RegisterSlet(TFacade &Facade)
{
    Facade.deleteLandskonto(
        TAccess::Change(Right::National().Refusing(kNoChartAccess)), [](TCall &C, TFacade::TDeleteLandskonto &A) {
            C.Server.Db.Transaction(
                [&](sqlite3 *Db) { SletKonto(Db, C, A.kontoplanNummer, TNiveau(), A.kontoNummer); });
        });

    Facade.deleteKredskonto(TAccess::Change(Right::ByPlace("kredsNummer", nullptr).Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TDeleteKredskonto &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                if (A.kredsNummer < 0)
                    throw Refusal(kKredsUkendt);
                SletKonto(Db, C, A.kontoplanNummer, FindNiveau(Db, A.kredsNummer, -1), A.kontoNummer);
            });
        });

    Facade.deleteEjendomskonto(TAccess::Change(Right::Property("systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TDeleteEjendomskonto &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                if (A.systemNummer < 0)
                    throw Refusal(kEjendomUkendt);
                const TNiveau niveau = FindNiveau(Db, -1, A.systemNummer);
                // The chart is the one the property uses, found from its number, so the call
                // cannot point the deletion at another chart.
                SletKonto(Db, C, EjendommensKontoplan(Db, A.systemNummer), niveau, A.kontoNummer);
            });
        });
}

// The property level of a used-mark operation, with the rights to change it.
TNiveau AnvendtNiveau(const TCall &Call, sqlite3 *Db, int KontoplanNr, int KredsNr, int SystemNr)
{
    if (SystemNr < 0)
        throw Refusal(kEjendomUkendt);
    // The caller may pass -1 as the district, as opdaterAnvendtMarkering does; the level returned
    // supplies the system number the marks are stored under.
    const TNiveau niveau = FindNiveau(Db, KredsNr, SystemNr);
    CheckKontoplan(Db, KontoplanNr, niveau);
    RequireRet(Call, Db, niveau);
    return niveau;
}

void RegisterAnvendt(TFacade &Facade)
{
    Facade.sletAlleEjendomsKontoAnvendtMarkering(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSletAlleEjendomsKontoAnvendtMarkering &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = AnvendtNiveau(C, Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer);
                // Clears the marks of the property whatever account they stand on, including marks
                // set by hand.
                TSqlStatement(Db, "DELETE FROM konto_anvendt WHERE system_nummer = ?1").Bind(1, niveau.SystemNr).Run();
            });
        });

    // Marks the accounts with postings from the date on: those of the cash book (omsaetning), and those of the
    // accounts' status and adjusting postings (balance). The marks set before stay; a second call marks the same.
    Facade.saetEjendomsKontoAnvendtMarkering(
        TAccess::Change(Right::ByPlace("kredsNummer", "systemNummer").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TSaetEjendomsKontoAnvendtMarkering &A) {
            CheckDato(A.fraDato, true);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = AnvendtNiveau(C, Db, A.kontoplanNummer, A.kredsNummer, A.systemNummer);
                // The argument completes the statement with table and conditions, and must use ?1
                // for the property and ?2 for the date, as both are bound here. It becomes part of
                // the SQL text itself, so it has to be a constant of the program, as the two below
                // are.
                const auto marker = [&](const char *Posteringer) {
                    TSqlStatement(Db,
                        std::string("INSERT OR IGNORE INTO konto_anvendt (system_nummer, konto_nummer) SELECT DISTINCT "
                                    "?1, konto FROM ")
                            + Posteringer)
                        .Bind(1, niveau.SystemNr)
                        .Bind(2, A.fraDato)
                        .Run();
                };
                if (A.omsaetning)
                    marker("eksternpostering WHERE system_nummer = ?1 AND posterings_dato >= ?2");
                if (A.balance)
                    marker("postering WHERE system_nummer = ?1 AND posterings_type IN ('U', 'E') AND dato >= ?2");
            });
        });

    // a: the system number, b: the account number, c: the chart; d: used or not.
    Facade.opdaterAnvendtMarkering(TAccess::Change(Right::Property("a").Refusing(kNoChartAccess)),
        [](TCall &C, TFacade::TOpdaterAnvendtMarkering &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TNiveau niveau = AnvendtNiveau(C, Db, A.c, -1, A.a);
                // Called for its refusal alone: a mark is not stored for an account the property
                // does not see.
                HentKonto(Db, A.c, niveau, A.b);
                SaetAnvendt(Db, niveau.SystemNr, A.b, A.d);
            });
        });
}

// Demo: the national accounts of the shared chart table, with VAT codes by the account's range and the
// supplementary texts of a few, district 4's changes and own account, and property 5001's own accounts.
constexpr int kDemoKontoplan = 1;
constexpr int kDemoKreds = 4;
constexpr int kDemoSystem = 5001;
constexpr int kDemoNavnekonto = 690000;

struct TDemoProdGren
{
    int KontoNummer;
    int Produktionsgren;
};

constexpr TDemoProdGren kDemoProdGrene[] = {{101000, 10}, {111000, 20}, {111005, 20}, {121000, 30}};

struct TDemoRettelse
{
    // -1 as SystemNr makes the entry a change of the district itself.
    int KredsNr;
    int SystemNr;
    int KontoNummer;
    const char *Tekst; // null: the level keeps the text above
    int KodeSted;
    const char *Linier; // the supplementary text's lines, separated by '|'; null for none
};

constexpr TDemoRettelse kDemoRettelser[] = {
    {kDemoKreds, -1, 111000, "Salg af slagtesvin, Demo Landbo", 0, "Afregning fra slagteriet|inkl. efterbetaling"},
    {kDemoKreds, -1, 311000, nullptr, 1, nullptr},
    {kDemoKreds, -1, 421000, "Konsulentbistand", 0, nullptr},
    {kDemoKreds, kDemoSystem, 121000, "Salg af mælk, Østergård", 0, nullptr},
    {kDemoKreds, kDemoSystem, 141000, "Salg af juletræer", 0, nullptr},
    {kDemoKreds, kDemoSystem, 123400, "Salg af kartofler", 0, nullptr},
    {kDemoKreds, kDemoSystem, 123456, "Salg af læggekartofler", 0, "Leveret til pakkeriet|Afregnes efter sortering"},
    // The invoicing's own accounts: the work for others, the customers' accounts and an outlay. A customer's
    // account holds its name, cut to 45 characters; Nordgård's was renamed in the chart.
    {kDemoKreds, kDemoSystem, 142000, "Maskinarbejde for andre", 0, nullptr},
    {kDemoKreds, kDemoSystem, 621001, "Hansens Kornhandel A/S", 0, nullptr},
    {kDemoKreds, kDemoSystem, 621002, "Søndergård", 0, nullptr},
    {kDemoKreds, kDemoSystem, 621003, "Debitor Nordgård", 0, "Karen Nordgård|Nordvej 21, 5750 Ringe"},
    {kDemoKreds, kDemoSystem, 621004, "Svendborg Kommune, Park og Vej, Vintertjenest", 0, nullptr},
    {kDemoKreds, kDemoSystem, 621005, "Vester Skerninge Rideklub", 0, nullptr},
    {kDemoKreds, kDemoSystem, 621006, "Debitorer, kontantsalg og diverse", 0, nullptr},
    {kDemoKreds, kDemoSystem, 799966, "Udlæg uden moms", 0, nullptr},
};

// The supplementary texts of national accounts: the name account's stand above its members.
struct TDemoLandsTekst
{
    int KontoNummer;
    const char *Linier;
};

constexpr TDemoLandsTekst kDemoLandsTekster[] = {
    {kDemoNavnekonto, "Ejernes mellemregning med virksomheden|Én underkonto pr. ejer"},
    {101000, "Salg af korn til grovvareselskab|Efterbetaling bogføres på samme konto"},
};

KontoState DemoKonto(int KontoNummer, const QString &Tekst)
{
    auto k = std::make_shared<TKontoState>();
    k->setKontoGrundkonto(KontoNummer / 100);
    k->setKontoSpecifikation(KontoNummer % 100);
    k->setTekstKontoplan(Tekst);
    const int grund = KontoNummer / 100;
    if (grund < 4000 || grund == 1410) {
        // Basic account 1110 gets the output letter and 3110 the input letter; 4210 lies outside
        // the range and gets no VAT code at all.
        const QChar moms = QLatin1Char(grund < 2000 ? 'U' : 'I');
        k->setKodeMomsiu(moms);
        k->setAabningskodeMoms(QLatin1Char('L'));
        // Open for invoicing: the items' accounts are checked for this code.
        k->setAabningskodeEksternOmsaetning(QChar(u'\u00C5'));
    }
    for (const TDemoProdGren &p : kDemoProdGrene) {
        if (p.KontoNummer == KontoNummer)
            k->setKodeProduktionsgren(p.Produktionsgren);
    }
    return k;
}

boost::json::object EgneMedlemmer(const KontoState &Konto, bool NavneKonto)
{
    // Builds the complete row an owner needs, with the same members GemKonto stores for one. The
    // characters are normalised first, because GemKonto later compares these stored values with
    // normalised ones and would otherwise see changes nobody made.
    boost::json::object alle = Encoded(Konto);
    NormaliserTegn(alle);
    boost::json::object egen;
    for (const TNivPar &p : NivPar())
        egen[p.Vaerdi] = alle.at(p.Vaerdi);
    for (const char *key : kEjerMedlemmer)
        egen[key] = alle.at(key);
    egen["isNavneKonto"] = NavneKonto;
    return egen;
}

} // namespace

KontoState KontoAfEjendom(sqlite3 *Db, int SystemNr, int Grundkonto, int Specifikation)
{
    return EjendomsKonto(Db, SystemNr, Grundkonto, Specifikation);
}

void CreateKontoSchema(sqlite3 *Db)
{
    // Tables that exist are left as they are, so this can run again on a database in use.
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedKontoDemo(sqlite3 *Db)
{
    const QString init = QStringLiteral("DEMO");
    const int dato = 20240115;
    {
        TSqlStatement q(
            Db, "SELECT grundkonto * 100 + specifikation, navn FROM konto WHERE kontoplan_nr = ?1 ORDER BY 1");
        q.Bind(1, kDemoKontoplan);
        // StoreRaekke writes each national account back to konto while the table is being read. It
        // is the same number with the same name, so no row is added to those the loop walks
        // through.
        while (q.Step()) {
            const int nummer = int(q.Int(0));
            StoreRaekke(Db, kDemoKontoplan, TNiveau(), nummer,
                EgneMedlemmer(DemoKonto(nummer, q.Text(1)), nummer == kDemoNavnekonto), dato, init);
        }
    }
    for (const TDemoLandsTekst &t : kDemoLandsTekster) {
        // Relies on the loop above having stored this account: front() on an empty list would be
        // undefined, so the texts may only name accounts found in konto. The whole member set is
        // read first, since storing replaces the row.
        boost::json::object egen = KontoRaekker(Db, kDemoKontoplan, TNiveau(), t.KontoNummer).front().Medlemmer;
        const QString id = TekstIdAf(kDemoKontoplan, TNiveau(), t.KontoNummer);
        StoreTekst(Db, id, QString::fromUtf8(t.Linier).split(QLatin1Char('|')));
        egen[kTekstId] = JsonText(id);
        StoreRaekke(Db, kDemoKontoplan, TNiveau(), t.KontoNummer, egen, dato, init);
    }
    for (const TDemoRettelse &r : kDemoRettelser) {
        const TNiveau niveau{r.KredsNr, r.SystemNr};
        const std::vector<TRaekke> over = KontoRaekker(Db, kDemoKontoplan, niveau, r.KontoNummer);
        boost::json::object egen;
        // Where no level has the account yet, this level becomes its owner and needs the full set
        // of members, so such an entry must have a text. Otherwise only the members named are
        // stored: for 311000 the row holds just the place code, and the text stays that of the
        // level above.
        if (over.empty())
            egen = EgneMedlemmer(DemoKonto(r.KontoNummer, QString::fromUtf8(r.Tekst)), false);
        else if (r.Tekst)
            egen["tekstKontoplan"] = JsonText(QString::fromUtf8(r.Tekst));
        if (r.KodeSted != 0)
            egen["kodeSted"] = r.KodeSted;
        if (r.Linier) {
            const QString id = TekstIdAf(kDemoKontoplan, niveau, r.KontoNummer);
            StoreTekst(Db, id, QString::fromUtf8(r.Linier).split(QLatin1Char('|')));
            egen[kTekstId] = JsonText(id);
        }
        StoreRaekke(Db, kDemoKontoplan, niveau, r.KontoNummer, egen, dato, init);
    }
    SaetAnvendt(Db, kDemoSystem, 101000, true);
}

void GenererKonti(sqlite3 *Db, int KontoplanNr, qint64 Antal)
{
    {
        TSqlStatement q(Db, "SELECT 1 FROM kontoplan WHERE kontoplan_nr = ?1");
        q.Bind(1, KontoplanNr);
        if (!q.Step())
            throw Exception(QStringLiteral("--generate-accounts: there is no chart of accounts %1 in the database "
                                           "(start with --seed-demo for the demo chart 1)")
                                .arg(KontoplanNr));
    }
    // A basic account counts as taken when any level has an account under it, so that a generated
    // national account does not appear above a district's or property's own.
    std::set<int> optaget;
    {
        TSqlStatement q(Db, "SELECT DISTINCT konto_nummer / 100 FROM konto_niveau WHERE kontoplan_nr = ?1");
        q.Bind(1, KontoplanNr);
        while (q.Step())
            optaget.insert(int(q.Int(0)));
    }
    constexpr int kFoersteGrund = 1000;
    constexpr int kGrundkonti = 9000;
    // The basic accounts no level has, spread evenly; each gets as many sub-accounts as the count needs.
    std::vector<int> frie;
    // Basic accounts 1000 to 9999 are exactly those that give six-digit numbers.
    for (int g = kFoersteGrund; g < kFoersteGrund + kGrundkonti; ++g) {
        if (!optaget.contains(g))
            frie.push_back(g);
    }
    // The number of accounts per basic account, rounded up. For 20000 accounts and 9000 free basic
    // accounts it is 28999 / 9000 = 3.
    const qint64 pr = (Antal + qint64(frie.size()) - 1) / std::max<qint64>(1, qint64(frie.size()));
    // A basic account has room for 100 numbers, 00 to 99, where 00 is the basic account itself.
    if (pr > 100)
        throw Exception(QStringLiteral("--generate-accounts: chart %1 has room for %2 more accounts")
                            .arg(KontoplanNr)
                            .arg(qint64(frie.size()) * 100));
    // Also rounded up: 20000 accounts at 3 each take 6667 basic accounts. That makes room for
    // 20001, so the count in the loop below stops the last one after two.
    const qint64 grundkonti = (Antal + pr - 1) / pr;
    static const char *const kOrd[] = {"Korn", "Slagtesvin", "Mælk", "Foder", "Gødning", "Maskiner", "Brændstof", "Løn",
        "Renter", "Bygninger", "Forsikring", "Jordleje"};
    const QString init = QStringLiteral("GEN");
    const int dato = Hovedmodul::Today();
    qint64 lavet = 0;
    for (qint64 j = 0; j < grundkonti; ++j) {
        // Steps through the free ones in proportion: with 9000 free and 6667 needed, j = 0, 1, 2,
        // 3 gives places 0, 1, 2, 4. As no more are needed than are free, no place comes twice.
        const int grund = frie[std::size_t(j * qint64(frie.size()) / grundkonti)];
        // Begins at 0, so the basic account is created before its sub-accounts.
        for (int underkonto = 0; underkonto < pr && lavet < Antal; ++underkonto, ++lavet) {
            const int nummer = grund * 100 + underkonto;
            const QString tekst = QStringLiteral("%1, konto %2-%3")
                                      .arg(QString::fromUtf8(kOrd[lavet % std::size(kOrd)]))
                                      .arg(grund)
                                      .arg(underkonto, 2, 10, QLatin1Char('0'));
            boost::json::object egen = EgneMedlemmer(DemoKonto(nummer, tekst), false);
            // One account in ten gets a supplementary text: the tenth, the twentieth and so on.
            if (lavet % 10 == 9) {
                const QString id = TekstIdAf(KontoplanNr, TNiveau(), nummer);
                StoreTekst(Db, id,
                    {QStringLiteral("Første tillægslinje til %1").arg(tekst),
                        QStringLiteral("Anden tillægslinje til %1").arg(tekst)});
                egen[kTekstId] = JsonText(id);
            }
            StoreRaekke(Db, KontoplanNr, TNiveau(), nummer, egen, dato, init);
        }
    }
}

bool KontoFindes(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    return !KontoRaekker(Db, KontoplanNr, Niveau, KontoNummer).empty();
}

QString KontoTekst(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer)
{
    const std::vector<TRaekke> raekker = KontoRaekker(Db, KontoplanNr, Niveau, KontoNummer);
    if (raekker.empty())
        return QString();
    // The overlay alone is enough for the text, so neither the markers nor the used marks are
    // worked out.
    const boost::json::object json = Overlay(raekker);
    return Text(json.if_contains("tekstKontoplan"));
}

bool ProduktionsgrenBrugtAfKonto(sqlite3 *Db, const TNiveau &Niveau, int ProduktionsgrensNummer, bool MedLavere)
{
    // Looks at the rows themselves in all charts, not at the account as a level sees it: a number
    // in the national row counts even where a district has replaced it. Rows that do not set the
    // member give null and match nothing. With MedLavere the national level takes in all rows and
    // a district all those of its properties; for a property it adds nothing.
    TSqlStatement q(Db,
        "SELECT 1 FROM konto_niveau WHERE json_extract(medlemmer, '$.kodeProduktionsgren') = ?1 "
        "AND ((kreds_nr = -1 AND system_nummer = -1) OR (kreds_nr = ?2 AND system_nummer IN (-1, ?3)) "
        "OR (?4 AND (?2 < 0 OR (kreds_nr = ?2 AND ?3 < 0)))) LIMIT 1");
    q.Bind(1, ProduktionsgrensNummer).Bind(2, Niveau.KredsNr).Bind(3, Niveau.SystemNr).Bind(4, MedLavere ? 1 : 0);
    return q.Step();
}

void RegisterKonti(TFacade &Facade)
{
    RegisterLister(Facade);
    RegisterGem(Facade);
    RegisterHent(Facade);
    RegisterSlet(Facade);
    RegisterAnvendt(Facade);
}

} // namespace Kontoplan
