// Moving, copying and closing properties: orders of a district ("K") and national orders ("L") are
// stored until a run carries them out. The trigger runs them at once, in the order they were stored, and
// leaves a receipt per action; every order of the run is gone afterwards, carried out or not. A copy
// takes every row the property owns in any table (by its system number, with the rows that hang on them)
// to a new system number; a move renumbers the property; a closing stamps the day in ejendom_nedlagt.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QStringList>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"

namespace Hovedmodul {
namespace {

constexpr int kTilOptaget = 1101021;
constexpr int kTilMangler = 1101022;
constexpr int kHandlingUgyldig = 1101023;
constexpr int kFlytningUkendt = 1101024;
constexpr int kFlytningIngenAdgang = 1101025;

constexpr int kKonsulent = 10;
constexpr int kKredsmedarbejder = 20;
constexpr int kKredsadministrator = 21;

// A district's orders are kept by its administrators and consultants (KontrollerKredsAdgang).
constexpr unsigned kOrdreGrupper
    = UserGroup::System | UserGroup::Consultant | UserGroup::National | UserGroup::DistrictAdmin | UserGroup::Staff;
constexpr TRefusal kFlytningRefusal{
    kFlytningIngenAdgang, "Du har ikke adgang til at flytte, kopiere eller nedlægge ejendomme."};

constexpr const char kKreds[] = "K";
constexpr const char kLand[] = "L";

// Tables whose rows of a property a copy leaves behind: the property row itself is made anew, a closing
// and the orders are no part of the books, and a share in a partnership belongs to the partnership's
// composition, which the copy does not join. The cash book's day sums (per payment type and per account)
// are the postings' own: their triggers write the copy's as its postings are copied. What companies
// delivered to the property and the accounts delivered of it are theirs and its history (the postings they
// made are copied with the cash book), the spouse's property is the original's, and the goods-text and voucher
// rules of the property are kept under text ids that a copy cannot number anew. So are the loans its mortgage
// bank delivered, the messages of the data-transfer runs and the machine learning's predictions, which are the
// data transfer's history.
const std::set<std::string> kIkkeKopieret
    = {"ejendom", "ejendom_nedlagt", "ejendom_flytning", "ejendom_flytning_kvittering", "qiro_salgsfaktura",
        "is_deltager", "kasse_dagsum", "kasse_kontodagsum", "leverance", "regnskab_levering", "ejendom_agtefalle",
        "varetekst_individuel", "bilagskontering_regel", "laan", "dataoverforsel_meddelelse", "ml_prediction"};

// Links between rows that the schema does not declare: table, column, the table it names a row of.
struct TLink
{
    const char *Tabel;
    const char *Kolonne;
    const char *Foraelder;
};
constexpr TLink kUdeklareredeLinks[] = {{"bankdata_tekst_konto", "sammenhaeng_id", "bankdata_sammenhaeng"}};

std::string Citer(const std::string &Navn)
{
    return '"' + Navn + '"';
}

struct TKolonne
{
    std::string Navn;
    std::string Type;
    int Pk = 0;
};

std::vector<TKolonne> Kolonner(sqlite3 *Db, const std::string &Tabel)
{
    std::vector<TKolonne> kolonner;
    TSqlStatement q(Db, "SELECT name, upper(type), pk FROM pragma_table_info(?1)");
    q.Bind(1, QString::fromStdString(Tabel));
    while (q.Step())
        kolonner.push_back({q.Text(0).toStdString(), q.Text(1).toStdString(), int(q.Int(2))});
    return kolonner;
}

bool HarKolonne(const std::vector<TKolonne> &Kolonner, const std::string &Navn)
{
    for (const TKolonne &k : Kolonner) {
        if (k.Navn == Navn)
            return true;
    }
    return false;
}

// The column of the table's row number (an INTEGER PRIMARY KEY alone, "id" or another name), which a copy
// must renumber; empty when the table has none.
std::string RaekkeKolonne(const std::vector<TKolonne> &Kolonner)
{
    int pk = 0;
    std::string raekke;
    for (const TKolonne &k : Kolonner) {
        pk += k.Pk > 0;
        if (k.Pk == 1 && k.Type == "INTEGER")
            raekke = k.Navn;
    }
    return pk == 1 ? raekke : std::string();
}

// Column -> the table whose row it names, for the declared and the undeclared links of a table.
std::map<std::string, std::string> Links(sqlite3 *Db, const std::string &Tabel)
{
    std::map<std::string, std::string> links;
    TSqlStatement q(Db, "SELECT \"from\", \"table\" FROM pragma_foreign_key_list(?1)");
    q.Bind(1, QString::fromStdString(Tabel));
    while (q.Step())
        links[q.Text(0).toStdString()] = q.Text(1).toStdString();
    for (const TLink &l : kUdeklareredeLinks) {
        if (Tabel == l.Tabel)
            links[l.Kolonne] = l.Foraelder;
    }
    return links;
}

std::vector<std::string> Tabeller(sqlite3 *Db)
{
    std::vector<std::string> tabeller;
    TSqlStatement q(
        Db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (q.Step())
        tabeller.push_back(q.Text(0).toStdString());
    return tabeller;
}

// The first column of the first row; 0 for none or null.
qint64 Tal(sqlite3 *Db, const std::string &Sql, std::optional<qint64> Parameter = std::nullopt)
{
    TSqlStatement q(Db, Sql);
    if (Parameter)
        q.Bind(1, *Parameter);
    return q.Step() && !q.IsNull(0) ? q.Int(0) : 0;
}

// The supplementary account texts of a level are named after it ("T<chart>:<district>:<system>:<account>");
// the copy's accounts get texts of their own under its name.
void KopierKontotekster(sqlite3 *Db, int SystemNummer, int NytSystemNummer, int NyKreds)
{
    static const QRegularExpression kTekstId(QStringLiteral("^T(\\d+):(-?\\d+):(-?\\d+):(\\d+)$"));
    QStringList gamle;
    QStringList linier;
    {
        TSqlStatement q(Db, "SELECT tekst_id, linier FROM konto_tekst WHERE tekst_id LIKE ?1");
        q.Bind(1, QStringLiteral("T%:%:%1:%").arg(SystemNummer));
        while (q.Step()) {
            const QRegularExpressionMatch m = kTekstId.match(q.Text(0));
            if (m.hasMatch() && m.captured(3).toInt() == SystemNummer) {
                gamle.append(q.Text(0));
                linier.append(q.Text(1));
            }
        }
    }
    for (qsizetype i = 0; i < gamle.size(); ++i) {
        const QRegularExpressionMatch m = kTekstId.match(gamle[i]);
        const QString ny
            = QStringLiteral("T%1:%2:%3:%4").arg(m.captured(1)).arg(NyKreds).arg(NytSystemNummer).arg(m.captured(4));
        TSqlStatement(Db, "INSERT OR REPLACE INTO konto_tekst (tekst_id, linier) VALUES (?1, ?2)")
            .Bind(1, ny)
            .Bind(2, linier[i])
            .Run();
        TSqlStatement(Db, "UPDATE konto_niveau SET medlemmer = replace(medlemmer, ?1, ?2) WHERE system_nummer = ?3")
            .Bind(1, QLatin1Char('"') + gamle[i] + QLatin1Char('"'))
            .Bind(2, QLatin1Char('"') + ny + QLatin1Char('"'))
            .Bind(3, NytSystemNummer)
            .Run();
    }
}

// Copies the property's rows of every table to a new property (NyKreds, NytNummer); answers its system
// number. Row numbers move by one offset per table, so the links between the copied rows stay whole.
int Kopier(sqlite3 *Db, int SystemNummer, int NyKreds, int NytNummer)
{
    const int nyt = int(Tal(Db, "SELECT max(coalesce(max(system_nummer), 0) + 1, ?1) FROM ejendom", 1));
    TSqlStatement(Db,
        "INSERT INTO ejendom (system_nummer, kreds_nr, ejendoms_nummer, navn, kontoplan_nr) "
        "SELECT ?1, ?2, ?3, navn, kontoplan_nr FROM ejendom WHERE system_nummer = ?4")
        .Bind(1, nyt)
        .Bind(2, NyKreds)
        .Bind(3, NytNummer)
        .Bind(4, SystemNummer)
        .Run();

    struct TTabel
    {
        std::string Navn;
        std::vector<TKolonne> Kolonner;
        std::map<std::string, std::string> Links;
        bool Egen = false; // holds the property's rows by system number
        std::string Raekke{}; // the row-number column, empty for none
        qint64 Forskydning = 0;
    };
    std::map<std::string, TTabel> tabeller;
    for (const std::string &navn : Tabeller(Db)) {
        if (kIkkeKopieret.contains(navn))
            continue;
        TTabel t{navn, Kolonner(Db, navn), Links(Db, navn)};
        t.Egen = HarKolonne(t.Kolonner, "system_nummer");
        t.Raekke = RaekkeKolonne(t.Kolonner);
        tabeller.emplace(navn, std::move(t));
    }
    // The rows that hang on a copied row: those of a table without a system number that name one.
    const auto foraelder = [&](const TTabel &T) -> const TTabel * {
        for (const auto &[kolonne, tabel] : T.Links) {
            const auto f = tabeller.find(tabel);
            if (f != tabeller.end() && f->second.Egen && !f->second.Raekke.empty())
                return &f->second;
        }
        return nullptr;
    };
    const auto hvor = [&](const TTabel &T) {
        if (T.Egen)
            return std::string(" WHERE system_nummer = ?1");
        for (const auto &[kolonne, tabel] : T.Links) {
            const auto f = tabeller.find(tabel);
            if (f != tabeller.end() && f->second.Egen && !f->second.Raekke.empty())
                return " WHERE " + Citer(kolonne) + " IN (SELECT " + Citer(f->second.Raekke) + " FROM " + Citer(tabel)
                    + " WHERE system_nummer = ?1)";
        }
        return std::string();
    };

    // Every offset first: a row may name a row of a table copied after it.
    for (auto &[navn, t] : tabeller) {
        if (t.Raekke.empty() || (!t.Egen && !foraelder(t)))
            continue;
        const qint64 hoejeste = Tal(Db, "SELECT max(" + Citer(t.Raekke) + ") FROM " + Citer(navn));
        const qint64 laveste
            = Tal(Db, "SELECT min(" + Citer(t.Raekke) + ") FROM " + Citer(navn) + hvor(t), SystemNummer);
        t.Forskydning = hoejeste - laveste + 1;
    }
    for (const auto &[navn, t] : tabeller) {
        if (!t.Egen && !foraelder(t))
            continue;
        std::string kolonner;
        std::string vaerdier;
        for (const TKolonne &k : t.Kolonner) {
            const std::string navnK = Citer(k.Navn);
            std::string vaerdi = navnK;
            if (k.Navn == "system_nummer" && t.Egen) {
                vaerdi = "?2";
            } else if (k.Navn == "kreds_nr" && t.Egen) {
                vaerdi = "?3";
            } else if (k.Navn == t.Raekke) {
                vaerdi = navnK + " + " + std::to_string(t.Forskydning);
            } else if (const auto link = t.Links.find(k.Navn); link != t.Links.end()) {
                const auto f = tabeller.find(link->second);
                if (f != tabeller.end() && !f->second.Raekke.empty() && (f->second.Egen || foraelder(f->second)))
                    vaerdi = navnK + " + " + std::to_string(f->second.Forskydning);
            }
            kolonner += (kolonner.empty() ? "" : ", ") + navnK;
            vaerdier += (vaerdier.empty() ? "" : ", ") + vaerdi;
        }
        TSqlStatement q(Db,
            "INSERT INTO " + Citer(navn) + " (" + kolonner + ") SELECT " + vaerdier + " FROM " + Citer(navn) + hvor(t)
                + " ORDER BY rowid");
        q.Bind(1, SystemNummer);
        if (t.Egen)
            q.Bind(2, nyt);
        if (t.Egen && HarKolonne(t.Kolonner, "kreds_nr"))
            q.Bind(3, NyKreds);
        q.Run();
    }
    KopierKontotekster(Db, SystemNummer, nyt, NyKreds);
    return nyt;
}

// A move renumbers the property, and to another district carries its rows' district along.
void Flyt(sqlite3 *Db, int SystemNummer, int NyKreds, int NytNummer)
{
    const int kreds = int(Tal(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1", SystemNummer));
    TSqlStatement(Db, "UPDATE ejendom SET kreds_nr = ?2, ejendoms_nummer = ?3 WHERE system_nummer = ?1")
        .Bind(1, SystemNummer)
        .Bind(2, NyKreds)
        .Bind(3, NytNummer)
        .Run();
    if (kreds == NyKreds)
        return;
    for (const std::string &navn : Tabeller(Db)) {
        const std::vector<TKolonne> kolonner = Kolonner(Db, navn);
        if (navn == "ejendom" || !HarKolonne(kolonner, "system_nummer") || !HarKolonne(kolonner, "kreds_nr"))
            continue;
        TSqlStatement(Db, "UPDATE " + Citer(navn) + " SET kreds_nr = ?2 WHERE system_nummer = ?1")
            .Bind(1, SystemNummer)
            .Bind(2, NyKreds)
            .Run();
    }
}

void Nedlaeg(sqlite3 *Db, int SystemNummer)
{
    TSqlStatement(Db, "INSERT OR REPLACE INTO ejendom_nedlagt (system_nummer, dato_slet) VALUES (?1, ?2)")
        .Bind(1, SystemNummer)
        .Bind(2, Today())
        .Run();
}

// The open property of that number in the district: its system number, 0 when there is none.
int AabenEjendom(sqlite3 *Db, int Kreds, int Nummer)
{
    TSqlStatement q(Db,
        "SELECT e.system_nummer FROM ejendom e WHERE e.kreds_nr = ?1 AND e.ejendoms_nummer = ?2 "
        "AND NOT EXISTS (SELECT 1 FROM ejendom_nedlagt n WHERE n.system_nummer = e.system_nummer)");
    q.Bind(1, Kreds).Bind(2, Nummer);
    return q.Step() ? int(q.Int(0)) : 0;
}

QString EjendomNavn(sqlite3 *Db, int Kreds, int Nummer)
{
    TSqlStatement q(Db, "SELECT navn FROM ejendom WHERE kreds_nr = ?1 AND ejendoms_nummer = ?2");
    q.Bind(1, Kreds).Bind(2, Nummer);
    return q.Step() ? q.Text(0) : QString();
}

QString KredsNavn(sqlite3 *Db, int Kreds)
{
    TSqlStatement q(Db, "SELECT navn FROM kreds WHERE kreds_nr = ?1");
    q.Bind(1, Kreds);
    return q.Step() ? q.Text(0) : QString();
}

bool FlytningsKredsFindes(sqlite3 *Db, int Kreds)
{
    TSqlStatement q(Db, "SELECT 1 FROM kreds WHERE kreds_nr = ?1");
    q.Bind(1, Kreds);
    return q.Step();
}

// A number is taken by any property of the district, closed ones too, and by the target of another order.
bool Optaget(sqlite3 *Db, int Kreds, int Nummer, qint64 UdenOrdre)
{
    TSqlStatement q(Db,
        "SELECT 1 FROM ejendom WHERE kreds_nr = ?1 AND ejendoms_nummer = ?2 UNION ALL "
        "SELECT 1 FROM ejendom_flytning WHERE id <> ?3 AND ((kreds_til = ?1 AND ejendom_til = ?2 "
        "AND handling IN ('F', 'K')) OR (kreds_medio = ?1 AND ejendom_medio = ?2 AND kopi_medio = 'K'))");
    q.Bind(1, Kreds).Bind(2, Nummer).Bind(3, UdenOrdre);
    return q.Step();
}

void KontrollerMaal(sqlite3 *Db, int Kreds, int Nummer, qint64 UdenOrdre)
{
    if (Nummer <= 0)
        throw Refusal(Db, kTilMangler);
    if (Optaget(Db, Kreds, Nummer, UdenOrdre))
        throw Refusal(Db, kTilOptaget);
}

int Brugertype(const TCall &C)
{
    return C.User ? C.User->UserType : 0;
}

// A district's orders are kept by its administrators and consultants, and by the national and system
// administrators for any district; a district employee may only look.
void KontrollerKredsAdgang(const TCall &C, sqlite3 *Db, int Kreds, bool Skriv)
{
    const int type = Brugertype(C);
    const bool alle = type == kSystemAdministrator || type == kLandsadministrator;
    const bool egen
        = type > 0 && type <= kKredsadministrator && C.User->KredsNr == Kreds && (!Skriv || type != kKredsmedarbejder);
    if (!alle && !egen)
        throw Refusal(Db, kFlytningIngenAdgang);
}

// The national orders are kept by the system and national administrators; a consultant may look.
void KontrollerLandsAdgang(const TCall &C, sqlite3 *Db, bool Skriv)
{
    const int type = Brugertype(C);
    const bool tilladt = type == kSystemAdministrator || type == kLandsadministrator || (!Skriv && type == kKonsulent);
    if (!tilladt)
        throw Refusal(Db, kFlytningIngenAdgang);
}

// Ids of stored orders are their row numbers; an id that names no order of the level is refused.
qint64 GemtOrdre(sqlite3 *Db, const QString &Id, const char *Niveau)
{
    if (ErNytId(Id))
        return 0;
    const qint64 row = RowOfId(Id);
    TSqlStatement q(Db, "SELECT 1 FROM ejendom_flytning WHERE id = ?1 AND niveau = ?2");
    q.Bind(1, row).Bind(2, QString::fromLatin1(Niveau));
    if (row == 0 || !q.Step())
        throw Refusal(Db, kFlytningUkendt);
    return row;
}

// The stored order of that id as its value: the select's first column is the id, the others are named
// after the members they fill.
template<class T>
std::shared_ptr<T> LaesOrdre(sqlite3 *Db, const char *Sql, qint64 Id)
{
    TSqlStatement q(Db, Sql);
    q.Bind(1, Id);
    q.Step();
    auto ordre = RowValue<T>(q);
    ordre->setId(IdOfRow(q.Int(0)));
    return ordre;
}

hovedmodul::FlytNedlaegEjendomState KredsOrdre(sqlite3 *Db, qint64 Id)
{
    return LaesOrdre<hovedmodul::TFlytNedlaegEjendomState>(Db,
        "SELECT f.id, f.kreds_fra AS kredsNummer, f.ejendom_fra AS ejendomFraNummer, "
        "f.ejendom_til AS ejendomTilNummer, f.handling AS kodeFlytSlet, coalesce(e.system_nummer, 0) AS systemNummer, "
        "coalesce(e.navn, '') AS ejendomFraNavn FROM ejendom_flytning f "
        "LEFT JOIN ejendom e ON e.kreds_nr = f.kreds_fra AND e.ejendoms_nummer = f.ejendom_fra WHERE f.id = ?1",
        Id);
}

hovedmodul::FlytningKopiEjendomState LandsOrdre(sqlite3 *Db, qint64 Id)
{
    auto ordre = LaesOrdre<hovedmodul::TFlytningKopiEjendomState>(Db,
        "SELECT id, kreds_fra AS kredsFra, ejendom_fra AS ejendomFra, handling AS flytningKopi, kreds_til AS kredsTil, "
        "ejendom_til AS ejendomTil, kopi_medio AS kopiTilMedio, kreds_medio AS kredsTilMedio, "
        "ejendom_medio AS ejendomTilMedio FROM ejendom_flytning WHERE id = ?1",
        Id);
    ordre->setKredsFraNavn(KredsNavn(Db, ordre->kredsFra()));
    ordre->setEjendomFraNavn(EjendomNavn(Db, ordre->kredsFra(), ordre->ejendomFra()));
    ordre->setKredsTilNavn(KredsNavn(Db, ordre->kredsTil()));
    ordre->setEjendomTilNavn(EjendomNavn(Db, ordre->kredsTil(), ordre->ejendomTil()));
    return ordre;
}

std::vector<qint64> Ordrer(sqlite3 *Db, const char *Niveau, int Kreds)
{
    TSqlStatement q(
        Db, "SELECT id FROM ejendom_flytning WHERE niveau = ?1 AND (?1 = 'L' OR kreds_fra = ?2) ORDER BY id");
    q.Bind(1, QString::fromLatin1(Niveau)).Bind(2, Kreds);
    std::vector<qint64> ids;
    while (q.Step())
        ids.push_back(q.Int(0));
    return ids;
}

qint64 GemOrdre(sqlite3 *Db, qint64 Id, const char *Niveau, int KredsFra, int EjendomFra, const QString &Handling,
    int KredsTil, int EjendomTil, const QString &KopiMedio, int KredsMedio, int EjendomMedio)
{
    TSqlStatement q(Db,
        Id ? "UPDATE ejendom_flytning SET niveau = ?2, kreds_fra = ?3, ejendom_fra = ?4, handling = ?5, kreds_til = "
             "?6, "
             "ejendom_til = ?7, kopi_medio = ?8, kreds_medio = ?9, ejendom_medio = ?10 WHERE id = ?1"
           : "INSERT INTO ejendom_flytning (niveau, kreds_fra, ejendom_fra, handling, kreds_til, ejendom_til, "
             "kopi_medio, kreds_medio, ejendom_medio) VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    if (Id)
        q.Bind(1, Id);
    q.Bind(2, QString::fromLatin1(Niveau))
        .Bind(3, KredsFra)
        .Bind(4, EjendomFra)
        .Bind(5, Handling)
        .Bind(6, KredsTil)
        .Bind(7, EjendomTil)
        .Bind(8, KopiMedio)
        .Bind(9, KredsMedio)
        .Bind(10, EjendomMedio)
        .Run();
    return Id ? Id : sqlite3_last_insert_rowid(Db);
}

bool SletOrdre(sqlite3 *Db, const QString &Id, const char *Niveau)
{
    TSqlStatement(Db, "DELETE FROM ejendom_flytning WHERE id = ?1 AND niveau = ?2")
        .Bind(1, RowOfId(Id))
        .Bind(2, QString::fromLatin1(Niveau))
        .Run();
    return sqlite3_changes(Db) > 0;
}

struct TKvittering
{
    const char *Niveau;
    int KoertKreds;
    int KredsFra;
    int EjendomFra;
    int KredsTil;
    int EjendomTil;
    QString Handling;
    QString Fejl;
    bool Overfort;
};

void GemKvittering(sqlite3 *Db, const TKvittering &K)
{
    TSqlStatement(Db,
        "INSERT INTO ejendom_flytning_kvittering (niveau, koert_kreds, kreds_fra, ejendom_fra, kreds_til, ejendom_til, "
        "handling, dato_koersel, fejl, overfort) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .Bind(1, QString::fromLatin1(K.Niveau))
        .Bind(2, K.KoertKreds)
        .Bind(3, K.KredsFra)
        .Bind(4, K.EjendomFra)
        .Bind(5, K.KredsTil)
        .Bind(6, K.EjendomTil)
        .Bind(7, K.Handling)
        .Bind(8, Today())
        .Bind(9, K.Fejl)
        .Bind(10, int(K.Overfort))
        .Run();
}

// Carries out one action of an order inside a savepoint: a refusal leaves nothing behind and becomes the
// receipt's comment; a copy's comment names the new system number.
void Udfoer(sqlite3 *Db, TKvittering Kvittering, int SystemNummer)
{
    TStandinDatabase::Exec(Db, "SAVEPOINT flytning");
    // The tables are copied in the order of their names, so a row may come before the row it names; the
    // keys are checked when the whole run is stored.
    TStandinDatabase::Exec(Db, "PRAGMA defer_foreign_keys = ON");
    try {
        if (SystemNummer == 0)
            throw Refusal(Db, kEjendomUkendt);
        const QString handling = Kvittering.Handling;
        if (handling == QLatin1String("S")) {
            Nedlaeg(Db, SystemNummer);
        } else {
            if (Kvittering.EjendomTil <= 0 || !FlytningsKredsFindes(Db, Kvittering.KredsTil))
                throw Refusal(Db, Kvittering.EjendomTil <= 0 ? kTilMangler : kKredsUkendt);
            TSqlStatement optaget(Db, "SELECT 1 FROM ejendom WHERE kreds_nr = ?1 AND ejendoms_nummer = ?2");
            optaget.Bind(1, Kvittering.KredsTil).Bind(2, Kvittering.EjendomTil);
            if (optaget.Step())
                throw Refusal(Db, kTilOptaget);
            if (handling == QLatin1String("F"))
                Flyt(Db, SystemNummer, Kvittering.KredsTil, Kvittering.EjendomTil);
            else
                Kvittering.Fejl = QStringLiteral("Systemnummer %1")
                                      .arg(Kopier(Db, SystemNummer, Kvittering.KredsTil, Kvittering.EjendomTil));
        }
        Kvittering.Overfort = true;
        TStandinDatabase::Exec(Db, "RELEASE flytning");
    } catch (const std::exception &E) {
        TStandinDatabase::Exec(Db, "ROLLBACK TO flytning", true);
        TStandinDatabase::Exec(Db, "RELEASE flytning", true);
        Kvittering.Fejl = QString::fromUtf8(E.what());
        Kvittering.Overfort = false;
    }
    GemKvittering(Db, Kvittering);
}

hovedmodul::FlytEjendomOgEjendomSletningArkivStateArray Kvitteringer(sqlite3 *Db, const char *Niveau, int Kreds)
{
    TSqlStatement q(Db,
        "SELECT id, kreds_fra AS kredsFra, ejendom_fra AS ejendomFra, kreds_til AS kredsTil, ejendom_til AS "
        "ejendomTil, "
        "handling AS flytningKopi, dato_koersel AS datoKoersel, fejl, overfort FROM ejendom_flytning_kvittering "
        "WHERE niveau = ?1 AND (?1 = 'L' OR koert_kreds = ?2) ORDER BY id DESC");
    q.Bind(1, QString::fromLatin1(Niveau)).Bind(2, Kreds);
    hovedmodul::FlytEjendomOgEjendomSletningArkivStateArray liste;
    while (q.Step()) {
        auto k = RowValue<hovedmodul::TFlytEjendomOgEjendomSletningArkivState>(q);
        k->setId(IdOfRow(q.Int(0)));
        liste.push_back(k);
    }
    return liste;
}

void KoerKredsOrdrer(sqlite3 *Db, int Kreds)
{
    for (const qint64 id : Ordrer(Db, kKreds, Kreds)) {
        const hovedmodul::FlytNedlaegEjendomState o = KredsOrdre(Db, id);
        const QString handling = o->kodeFlytSlet();
        Udfoer(Db,
            {kKreds, Kreds, Kreds, o->ejendomFraNummer(), Kreds,
                handling == QLatin1String("S") ? 0 : o->ejendomTilNummer(), handling, QString(), false},
            AabenEjendom(Db, Kreds, o->ejendomFraNummer()));
        TSqlStatement(Db, "DELETE FROM ejendom_flytning WHERE id = ?1").Bind(1, id).Run();
    }
}

void KoerLandsOrdrer(sqlite3 *Db)
{
    for (const qint64 id : Ordrer(Db, kLand, 0)) {
        const hovedmodul::FlytningKopiEjendomState o = LandsOrdre(Db, id);
        const int systemNummer = AabenEjendom(Db, o->kredsFra(), o->ejendomFra());
        // The copy for the medio target is of the property as it stood before the order.
        if (o->kopiTilMedio() == QLatin1String("K")) {
            Udfoer(Db,
                {kLand, 0, o->kredsFra(), o->ejendomFra(), o->kredsTilMedio(), o->ejendomTilMedio(),
                    QStringLiteral("M"), QString(), false},
                systemNummer);
        }
        if (!o->flytningKopi().isEmpty()) {
            Udfoer(Db,
                {kLand, 0, o->kredsFra(), o->ejendomFra(), o->kredsTil(), o->ejendomTil(), o->flytningKopi(), QString(),
                    false},
                systemNummer);
        }
        TSqlStatement(Db, "DELETE FROM ejendom_flytning WHERE id = ?1").Bind(1, id).Run();
    }
}

} // namespace

void CreateFlytningSchema(sqlite3 *Db)
{
    // handling: "F" move, "K" copy, "S" close, or empty (a national order that only copies to medio).
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ejendom_flytning (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        niveau TEXT NOT NULL CHECK (niveau IN ('K', 'L')),
        kreds_fra INTEGER NOT NULL,
        ejendom_fra INTEGER NOT NULL,
        handling TEXT NOT NULL,
        kreds_til INTEGER NOT NULL,
        ejendom_til INTEGER NOT NULL,
        kopi_medio TEXT NOT NULL DEFAULT '',
        kreds_medio INTEGER NOT NULL DEFAULT 0,
        ejendom_medio INTEGER NOT NULL DEFAULT 0))");
    // One row per action a run carried out or rejected; koert_kreds is the district whose run it was (0
    // for the national runs). handling "M" is a national order's copy to its medio target.
    TStandinDatabase::Exec(Db, R"(CREATE TABLE IF NOT EXISTS ejendom_flytning_kvittering (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        niveau TEXT NOT NULL CHECK (niveau IN ('K', 'L')),
        koert_kreds INTEGER NOT NULL,
        kreds_fra INTEGER NOT NULL,
        ejendom_fra INTEGER NOT NULL,
        kreds_til INTEGER NOT NULL,
        ejendom_til INTEGER NOT NULL,
        handling TEXT NOT NULL,
        dato_koersel INTEGER NOT NULL,
        fejl TEXT NOT NULL,
        overfort INTEGER NOT NULL))");
}

void SeedFlytningDemo(sqlite3 *Db)
{
    GemFejltekst(Db, kTilOptaget, 1, QStringLiteral("Ejendomsnummeret er optaget."));
    GemFejltekst(Db, kTilMangler, 1, QStringLiteral("Angiv den ejendom, der flyttes eller kopieres til."));
    GemFejltekst(Db, kHandlingUgyldig, 1, QStringLiteral("Vælg hvad der skal ske med ejendommen."));
    GemFejltekst(Db, kFlytningUkendt, 1, QStringLiteral("Bestillingen findes ikke."));
    GemFejltekst(Db, kFlytningIngenAdgang, 1,
        QStringLiteral("Du har ikke adgang til at flytte, kopiere eller nedlægge ejendomme."));
}

void RegisterFlytning(TFacade &Facade)
{
    Facade.listFlytNedlaegEjendomme(TAccess::Read, [](TCall &C, TFacade::TListFlytNedlaegEjendomme &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerKredsAdgang(C, Db, A.kredsNummer, false);
            hovedmodul::FlytNedlaegEjendomStateArray liste;
            for (const qint64 id : Ordrer(Db, kKreds, A.kredsNummer))
                liste.push_back(KredsOrdre(Db, id));
            return liste;
        });
    });

    Facade.saveFlytNedlaegEjendom(TAccess::Change(Right::District("anmodning.kredsNummer", kOrdreGrupper)
                                                      .AnywhereFor(UserGroup::System | UserGroup::National)
                                                      .Refusing(kFlytningRefusal)),
        [](TCall &C, TFacade::TSaveFlytNedlaegEjendom &A) {
            const hovedmodul::TFlytNedlaegEjendomState &o = Given(A.anmodning, "Bestillingen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const int kreds = o.kredsNummer();
                KontrollerKredsAdgang(C, Db, kreds, true);
                const qint64 id = GemtOrdre(Db, o.id(), kKreds);
                const QString handling = o.kodeFlytSlet();
                if (handling != QLatin1String("F") && handling != QLatin1String("K") && handling != QLatin1String("S"))
                    throw Refusal(Db, kHandlingUgyldig);
                if (AabenEjendom(Db, kreds, o.ejendomFraNummer()) == 0)
                    throw Refusal(Db, kEjendomUkendt);
                if (handling != QLatin1String("S"))
                    KontrollerMaal(Db, kreds, o.ejendomTilNummer(), id);
                const int til = handling == QLatin1String("S") ? 0 : o.ejendomTilNummer();
                return KredsOrdre(
                    Db, GemOrdre(Db, id, kKreds, kreds, o.ejendomFraNummer(), handling, kreds, til, QString(), 0, 0));
            });
        });

    Facade.deleteFlytNedlaegEjendom(TAccess::Change(Right::District("anmodning.kredsNummer", kOrdreGrupper)
                                                        .AnywhereFor(UserGroup::System | UserGroup::National)
                                                        .Refusing(kFlytningRefusal)),
        [](TCall &C, TFacade::TDeleteFlytNedlaegEjendom &A) {
            const hovedmodul::TFlytNedlaegEjendomState &o = Given(A.anmodning, "Bestillingen");
            A.Result = C.Server.Db.With([&](sqlite3 *Db) {
                TSqlStatement q(Db, "SELECT kreds_fra FROM ejendom_flytning WHERE id = ?1 AND niveau = 'K'");
                q.Bind(1, RowOfId(o.id()));
                if (!q.Step())
                    return false;
                KontrollerKredsAdgang(C, Db, int(q.Int(0)), true);
                return SletOrdre(Db, o.id(), kKreds);
            });
        });

    Facade.triggerNedlaegEjendomJob(TAccess::Change(Right::District("kredsNummer", kOrdreGrupper)
                                                        .AnywhereFor(UserGroup::System | UserGroup::National)
                                                        .Refusing(kFlytningRefusal)),
        [](TCall &C, TFacade::TTriggerNedlaegEjendomJob &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerKredsAdgang(C, Db, A.kredsNummer, true);
                KoerKredsOrdrer(Db, A.kredsNummer);
            });
            A.Result = true;
        });

    Facade.hentAlleKvitteringerKredsNiveau(TAccess::Read, [](TCall &C, TFacade::THentAlleKvitteringerKredsNiveau &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerKredsAdgang(C, Db, A.kredsNummer, false);
            return Kvitteringer(Db, kKreds, A.kredsNummer);
        });
    });

    Facade.listFlytningKopiEjendomme(TAccess::Read, [](TCall &C, TFacade::TListFlytningKopiEjendomme &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerLandsAdgang(C, Db, false);
            hovedmodul::FlytningKopiEjendomStateArray liste;
            for (const qint64 id : Ordrer(Db, kLand, 0))
                liste.push_back(LandsOrdre(Db, id));
            return liste;
        });
    });

    Facade.saveFlytningKopiEjendom(TAccess::Change(Right::National().Refusing(kFlytningRefusal)),
        [](TCall &C, TFacade::TSaveFlytningKopiEjendom &A) {
            const hovedmodul::TFlytningKopiEjendomState &o = Given(A.anmodning, "Bestillingen");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerLandsAdgang(C, Db, true);
                const qint64 id = GemtOrdre(Db, o.id(), kLand);
                const QString handling = o.flytningKopi().trimmed();
                const bool medio = o.kopiTilMedio().trimmed() == QLatin1String("K");
                if ((handling != QLatin1String("F") && handling != QLatin1String("K") && !handling.isEmpty())
                    || (!o.kopiTilMedio().trimmed().isEmpty() && !medio) || (handling.isEmpty() && !medio))
                    throw Refusal(Db, kHandlingUgyldig);
                if (!FlytningsKredsFindes(Db, o.kredsFra())
                    || (!handling.isEmpty() && !FlytningsKredsFindes(Db, o.kredsTil()))
                    || (medio && !FlytningsKredsFindes(Db, o.kredsTilMedio())))
                    throw Refusal(Db, kKredsUkendt);
                if (AabenEjendom(Db, o.kredsFra(), o.ejendomFra()) == 0)
                    throw Refusal(Db, kEjendomUkendt);
                if (!handling.isEmpty())
                    KontrollerMaal(Db, o.kredsTil(), o.ejendomTil(), id);
                if (medio) {
                    KontrollerMaal(Db, o.kredsTilMedio(), o.ejendomTilMedio(), id);
                    if (!handling.isEmpty() && o.kredsTilMedio() == o.kredsTil()
                        && o.ejendomTilMedio() == o.ejendomTil())
                        throw Refusal(Db, kTilOptaget);
                }
                return LandsOrdre(Db,
                    GemOrdre(Db, id, kLand, o.kredsFra(), o.ejendomFra(), handling,
                        handling.isEmpty() ? 0 : o.kredsTil(), handling.isEmpty() ? 0 : o.ejendomTil(),
                        medio ? QStringLiteral("K") : QString(), medio ? o.kredsTilMedio() : 0,
                        medio ? o.ejendomTilMedio() : 0));
            });
        });

    Facade.deleteFlytningKopiEjendom(TAccess::Change(Right::National().Refusing(kFlytningRefusal)),
        [](TCall &C, TFacade::TDeleteFlytningKopiEjendom &A) {
            const hovedmodul::TFlytningKopiEjendomState &o = Given(A.anmodning, "Bestillingen");
            A.Result = C.Server.Db.With([&](sqlite3 *Db) {
                KontrollerLandsAdgang(C, Db, true);
                return SletOrdre(Db, o.id(), kLand);
            });
        });

    Facade.triggerFlytningKopiJob(TAccess::Change(Right::National().Refusing(kFlytningRefusal)),
        [](TCall &C, TFacade::TTriggerFlytningKopiJob &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerLandsAdgang(C, Db, true);
                KoerLandsOrdrer(Db);
            });
            A.Result = true;
        });

    Facade.hentAlleKvitteringerLandsNiveau(TAccess::Read, [](TCall &C, TFacade::THentAlleKvitteringerLandsNiveau &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            KontrollerLandsAdgang(C, Db, false);
            return Kvitteringer(Db, kLand, 0);
        });
    });
}

} // namespace Hovedmodul
