// The statement-pictures facade's analyses. The set-up: column headings and their intervals of
// production branches (analyses 10 to 19) or places (30 to 39) at the national level, overridden per
// property; the analysis lines and the standard columns (distributions) at the national level; the unit
// types, fixed. Each value is kept with its members as JSON. The pictures: each line of an analysis sums
// the movements of the period on the accounts of its group (the first three digits of the basic account),
// in the statement's sign (costs positive, income negative), the sign the picture posts a typed figure's change in,
// into the columns that have a heading, a column with intervals taking only the branches or places they cover, and
// column 1 without intervals the rest that no other column covers; the columns a user types into in the projection,
// sensitivity and target analyses (40, 50, 51) start at 0. A sum line adds up the ordinary lines back to the previous
// sum line of its level or a higher one. Lines saved for the picture take the place of the calculated ones until the
// picture is deleted; a changed figure asks first and, once confirmed, in a divided analysis makes an adjusting posting
// of the difference on the line's account with the column's branch or place and its counter-posting without; the
// deletion of a line's figures asks too.

#include <array>
#include <map>
#include <optional>

#include <boost/json.hpp>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinRights.h"
#include "modules/bankdata/Bankdata.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/opgoerelse/Opgoerelse.h"
#include "modules/opgoerelsebilleder/OpgoerelseBilleder.h"
#include "modules/opgoerelsebilleder/OpgoerelseBillederAfskrivning.h"
#include "modules/posteringer/Posteringer.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace OpgoerelseBillederAfskrivning {
namespace {

using opgoerelsebilleder::AnalyseFordelingState;
using opgoerelsebilleder::AnalyseIntervalState;
using opgoerelsebilleder::AnalyseKolonneOverskriftState;
using opgoerelsebilleder::AnalyseLinieState;
using opgoerelsebilleder::AnalyseNrDataState;
using opgoerelsebilleder::AnalyseNrDataStateArray;
using opgoerelsebilleder::TAnalyseIntervalState;
using opgoerelsebilleder::TAnalyseKolonneOverskriftState;
using opgoerelsebilleder::TAnalyseNrDataState;

// Two uses of these texts: thrown through Afvist, a text ends the call as a refusal; put through
// Besked into fejl, advarsler or spoergsmaal, it travels back in the answer and the call returns
// normally. A handler that returns such a message hands back the row as it was sent, not a stored
// one.
constexpr TFejl kSletAnalyse{1780001, "Vil du slette analysen, så den ikke udskrives?"};
constexpr TFejl kIkkeBeregnet{
    1780002, "Analysen viser ikke de seneste ændringer. Vælg Beregn for at beregne den igen."};
// The line number goes in for %1. The question is put by saveAnalyseBilleder while the call is
// unconfirmed, before anything is posted or stored.
constexpr TFejl kTalAendret{
    1780010, "Analysetallet i linie %1 er ændret. Ændringen giver en efterpostering. Vil du gemme det?"};
constexpr TFejl kSletLinie{1780011, "Vil du slette fordelingen af linie %1?"};
constexpr TFejl kSletAlleLinier{1780012, "Vil du slette fordelingen af alle analysens linier?"};
constexpr TFejl kKolonneUgyldig{1780020, "Kolonnenummeret skal være fra 1 til 6."};
constexpr TFejl kAndetNiveau{1780021, "Rækken kan kun ændres og slettes på det niveau, hvor den er oprettet."};
// A question and not a refusal: saveAnalyseInterval puts it on the first attempt, once per
// overlapping interval, and a second attempt saves without looking for overlaps.
constexpr TFejl kOverlapper{1780023, "Intervallet overlapper intervallet %1. Vil du gemme det alligevel?"};
constexpr TFejl kFraEfterTil{1780024, "Intervallets fra-nummer må ikke være større end dets til-nummer."};
constexpr TFejl kSletInterval{1780026, "Vil du slette intervallet %1?"};
constexpr TFejl kLinieNrUgyldigt{1780027, "Linienummeret skal være større end 0."};
constexpr TFejl kLinieNrFindes{1780028, "Linienummeret %1 findes allerede i analysen."};
constexpr TFejl kFordelingBrugt{1780031, "Standardkolonnen bruges i en kolonneoverskrift og kan ikke slettes."};
constexpr TFejl kOpgoerelseLaast{1780032, "Driftsopgørelsen er låst. Analysen kan ikke ændres."};
constexpr TFejl kLinieUkendt{1780033, "Linie %1 findes ikke i analysen."};
// Raised before the transaction of a confirmed save begins, so neither the figure nor its posting
// has been written when the user sees it.
constexpr TFejl kOpgoerelseIBrug{
    1780034, "Opgørelsen er åben hos en anden bruger. Analysetallet og dets efterpostering er ikke gemt."};
constexpr TFejl kNiveauUgyldigt{1780040, "Niveauet skal være landsniveau (0) eller ejendomsniveau (2)."};
constexpr TFejl kOpdelingUgyldig{1780041, "Opdelingskoden passer ikke til analyse %1."};
constexpr TFejl kKolonneFindes{1780042, "Kolonne %1 har allerede en overskrift."};
constexpr TFejl kRaekkeUkendt{1780043, "Rækken findes ikke. Den kan være slettet af en anden bruger."};
constexpr TFejl kFordelingUgyldig{1780045, "Standardkolonnens nummer skal være fra 1 til 9999."};
constexpr TFejl kFordelingFindes{1780046, "Standardkolonne %1 findes allerede."};
constexpr TFejl kIngenLandsadgang{1780047, "Du har ikke adgang til at ændre analysernes opsætning på landsniveau."};
// The set-up dialogs' own messages.
constexpr TFejl kKunLaesning{1780146, "Billedet er låst. Opsætningen kan kun ses, ikke ændres."};
constexpr TFejl kErstatEnhedstype{
    1780147, "Enhedstypen er sat på landsniveau. Vil du give ejendommen sin egen enhedstype?"};
constexpr TFejl kIkkeBlokerende{1780148, "Kolonneoverskriften er gemt, men bruges ikke i analysen."};

// The list that SeedAnalyseData hands to GemTekster. A new TFejl above has to be added here as
// well, or its text is not stored among the error texts.
constexpr TFejl kAnalyseTekster[]
    = {kSletAnalyse, kIkkeBeregnet, kTalAendret, kSletLinie, kSletAlleLinier, kKolonneUgyldig, kAndetNiveau,
        kOverlapper, kFraEfterTil, kSletInterval, kLinieNrUgyldigt, kLinieNrFindes, kFordelingBrugt, kOpgoerelseLaast,
        kLinieUkendt, kOpgoerelseIBrug, kNiveauUgyldigt, kOpdelingUgyldig, kKolonneFindes, kRaekkeUkendt,
        kFordelingUgyldig, kFordelingFindes, kIngenLandsadgang, kKunLaesning, kErstatEnhedstype, kIkkeBlokerende};

// The value of bekraeftelse that confirms a changed figure or a deletion. With any other value the
// handlers answer with their question and store nothing.
constexpr int kAnalyseBekraeftet = 64;
// Stands in a column that shows no figure: one without a heading, or any column of a heading line.
// It is compared exactly, so it must be written and read as this same constant. It must not enter
// a sum or a difference; Beregnet puts it in after summing, and Efterposter turns it into 0 before
// subtracting.
constexpr double kIngenVaerdi = -1e125;
// The size of kData and of the figure arrays, and the highest column number a heading may have. It
// follows the kol1 to kol6 members of TAnalyseNrDataState and the text of kKolonneUgyldig, so the
// three have to change together.
constexpr int kKolonner = 6;
// The national level as a system number. The SQL texts below write the same -1 out, so the value
// cannot be changed here alone.
constexpr int kLand = -1;

// Run one by one by CreateAnalyseSchema. IF NOT EXISTS leaves a table that is already there as it
// is, so a column added to these texts does not reach an existing database. The numbers that rows
// are found, kept unique or sorted by stand in columns beside the JSON and must be written
// together with it; an interval's column number is the exception and stands in the JSON alone.
constexpr const char *kAnalyseSchema[] = {
    // system_nummer -1: the national level.
    R"(CREATE TABLE IF NOT EXISTS analyse_kolonne (
        id INTEGER PRIMARY KEY,
        analyse_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        kolonne_nr INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        UNIQUE (analyse_nr, system_nummer, kolonne_nr)))",
    R"(CREATE TABLE IF NOT EXISTS analyse_interval (
        id INTEGER PRIMARY KEY,
        analyse_nr INTEGER NOT NULL,
        system_nummer INTEGER NOT NULL,
        medlemmer TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS analyse_linie (
        id INTEGER PRIMARY KEY,
        analyse_nr INTEGER NOT NULL,
        linie_nr INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        UNIQUE (analyse_nr, linie_nr)))",
    R"(CREATE TABLE IF NOT EXISTS analyse_fordeling (
        id INTEGER PRIMARY KEY,
        opdeling TEXT NOT NULL,
        fordeling_ident INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        UNIQUE (opdeling, fordeling_ident)))",
    // The lines saved for a picture (property, analysis and period).
    R"(CREATE TABLE IF NOT EXISTS analyse_billede_linie (
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        analyse_nr INTEGER NOT NULL,
        dato_fra INTEGER NOT NULL,
        dato_til INTEGER NOT NULL,
        linie_nr INTEGER NOT NULL,
        medlemmer TEXT NOT NULL,
        PRIMARY KEY (system_nummer, analyse_nr, dato_fra, dato_til, linie_nr)))",
};

// A unit type of the fixed list; its number also serves as the id of the rows
// listAnalyseEnhedsType returns.
struct TEnhedsType
{
    int Nr;
    const char *Navn;
};

// The standard columns of 1 to 914 and 1000 to 5999 count in kroner only (9999); those of 6000 to 7999 in
// the per-unit types.
constexpr TEnhedsType kEnhedsTyper[]
    = {{1, "Kr."}, {2, "Ha"}, {3, "Årsdyr"}, {4, "Prod. slagtesvin"}, {5, "Kg mælk"}, {9983, "Pr. kg mælk"},
        {9985, "Pr. prod. slagtesvin"}, {9986, "Pr. årsdyr"}, {9987, "Pr. ha skov"}, {9989, "Pr. ha græs"},
        {9991, "Pr. ha korn"}, {9993, "Pr. ha raps"}, {9995, "Pr. ha roer"}, {9997, "Pr. ha"}, {9999, "Kroner"}};

QString EnhedsNavn(int Nr)
{
    // A linear search through the short fixed list. An unknown number, 0 among them, gives an
    // empty name and no error.
    for (const TEnhedsType &e : kEnhedsTyper) {
        if (e.Nr == Nr)
            return QString::fromUtf8(e.Navn);
    }
    return QString();
}

// The division code of an analysis: by production branch, by place, or neither.
QChar Opdeling(int AnalyseNr)
{
    // The division follows from the number alone and is not stored with the analysis: 11 gives
    // 'P', 30 gives 'S', 40 gives a space. Column headings, intervals, posting codes and the check
    // of a distribution's use all rest on this one function.
    if (AnalyseNr >= 10 && AnalyseNr <= 19)
        return QLatin1Char('P');
    if (AnalyseNr >= 30 && AnalyseNr <= 39)
        return QLatin1Char('S');
    return QLatin1Char(' ');
}

void CheckOpdeling(int AnalyseNr, QChar Kode)
{
    // A null code counts as the space of an undivided analysis. Analysis 40 thus accepts null or a
    // space, while 'P' for analysis 40 is refused with 40 in the text.
    if ((Kode.isNull() ? QLatin1Char(' ') : Kode) != Opdeling(AnalyseNr))
        throw Afvist(kOpdelingUgyldig, QString::number(AnalyseNr));
}

// The system number of the level's rows: -1 nationally, the property's at property level.
int Niveau(sqlite3 *Db, opgoerelsebilleder::Niveau Niv, int SystemNummer)
{
    // The level codes of the call are 0 and 2, but rows are kept under a system number, so this
    // result and not the code is what the queries bind. Another code is refused, and the property
    // is checked only at property level.
    if (int(Niv) == 0)
        return kLand;
    if (int(Niv) != 2)
        throw Afvist(kNiveauUgyldigt);
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    return SystemNummer;
}

// The dispatcher judged a property's update right where the call names a property; the national level
// is the national administrators' whichever property the dialog was opened from.
constexpr TRight kRetAnalyseNiveau = Right::ByPlace(nullptr, "systemNummer");

void KontrollerNiveauRet(sqlite3 *Db, const TCall &C, opgoerelsebilleder::Niveau Niv)
{
    // Returns for every level but the national one, also for an invalid one such as 1; the call to
    // Niveau that follows in the handlers refuses that. The national check is made with an empty
    // place, so the property named in the call does not count.
    if (int(Niv) != 0)
        return;
    if (!RightAllows(Db, kRetAnalyseNiveau, Sikkerhed::SessionUser(C, Db), TPlace{}))
        throw Afvist(kIngenLandsadgang);
}

QChar NiveauKode(int Niveau)
{
    // 'L' for the national level, 'E' for a property. These letters are stored in the rows' origin
    // and level members.
    return QLatin1Char(Niveau == kLand ? 'L' : 'E');
}

void CheckLaast(const QString &Tilstand)
{
    // The comparison is exact: any other text, an empty one too, lets the change through.
    if (Tilstand == QStringLiteral("Låst"))
        throw Afvist(kOpgoerelseLaast);
}

// The stored row the id names in the table, with its level; nothing for a new or unknown id.
struct TRaekke
{
    // The row's id in its table, above 0 when a row was found.
    qint64 Row = 0;
    int Niveau = kLand;
};

// The tables of lines and distributions have no levels: their rows are national.
std::optional<TRaekke> FindRaekke(sqlite3 *Db, const char *Tabel, const QString &Id, bool MedNiveau = true)
{
    // An id that gives row 0 is that of a row not saved yet. Callers that save then insert, while
    // callers that delete refuse with kRaekkeUkendt.
    const qint64 row = Hovedmodul::RowOfId(Id);
    if (row == 0)
        return std::nullopt;
    // A table name cannot be a bound parameter, so it is put into the text; callers pass literals.
    // Without a level column the query selects the constant -1, which makes the result's Niveau
    // equal kLand.
    TSqlStatement q(
        Db, std::string("SELECT ") + (MedNiveau ? "system_nummer" : "-1") + " FROM " + Tabel + " WHERE id = ?1");
    q.Bind(1, row);
    if (!q.Step())
        return std::nullopt;
    return TRaekke{row, int(q.Int(0))};
}

// A row of the level the call works on; another level's row is refused.
std::optional<TRaekke> EgenRaekke(sqlite3 *Db, const char *Tabel, const QString &Id, int Niveau)
{
    const std::optional<TRaekke> r = FindRaekke(Db, Tabel, Id);
    // A property that tries to change a national interval, or delete a national heading, ends
    // here. An empty result passes, and the caller decides whether it means a new row or a missing
    // one.
    if (r && r->Niveau != Niveau)
        throw Afvist(kAndetNiveau);
    return r;
}

template<class TPtr>
TPtr MedId(TPtr Value, qint64 Row)
{
    // The id is set after the JSON has been read or written. The save handlers clear it before
    // storing, so the row number in the table is the one source of the id.
    Value->setId(Hovedmodul::IdOfRow(Row));
    return Value;
}

// -- Column headings ----------------------------------------------------------------------------------------

// The headings the level sees, by column: the national ones, a property's own in their place.
std::map<int, AnalyseKolonneOverskriftState> Overskrifter(sqlite3 *Db, int AnalyseNr, int Niveau)
{
    // The comparison system_nummer = -1 is 1 for national rows, and DESC puts those first. A
    // property's heading for the same column is read later and overwrites the national one in the
    // map. With Niveau -1 both members of the IN list are the same and only national rows come.
    TSqlStatement q(Db,
        "SELECT id, kolonne_nr, medlemmer FROM analyse_kolonne WHERE analyse_nr = ?1 AND system_nummer IN (-1, ?2) "
        "ORDER BY system_nummer = -1 DESC");
    q.Bind(1, AnalyseNr).Bind(2, Niveau);
    std::map<int, AnalyseKolonneOverskriftState> overskrifter;
    while (q.Step())
        overskrifter[int(q.Int(1))] = MedId(Bankdata::FraJson<AnalyseKolonneOverskriftState>(q.Text(2)), q.Int(0));
    return overskrifter;
}

std::optional<qint64> KolonneRow(sqlite3 *Db, int AnalyseNr, int Niveau, int KolonneNr)
{
    // Looks at exactly the level given, without falling back on the national heading; the table's
    // UNIQUE rule means there is at most one row.
    TSqlStatement q(
        Db, "SELECT id FROM analyse_kolonne WHERE analyse_nr = ?1 AND system_nummer = ?2 AND kolonne_nr = ?3");
    q.Bind(1, AnalyseNr).Bind(2, Niveau).Bind(3, KolonneNr);
    if (!q.Step())
        return std::nullopt;
    return q.Int(0);
}

AnalyseKolonneOverskriftState KolonneMedNiveauer(
    const TAnalyseKolonneOverskriftState &Given, const AnalyseKolonneOverskriftState &Land, int Niveau)
{
    // Works through the JSON form so that the five members can be compared and their level members
    // set by name: the level of "overskrift1" is kept in "overskrift1Niv". A new object is decoded
    // at the end, so the caller's heading stays as it was sent.
    const AnalyseKolonneOverskriftState given = std::make_shared<TAnalyseKolonneOverskriftState>(Given);
    boost::json::value v;
    Wire::Encode(TAnalyseKolonneOverskriftState::WireType, &given, v);
    boost::json::value land;
    if (Land)
        Wire::Encode(TAnalyseKolonneOverskriftState::WireType, &Land, land);
    const std::string kode(1, char(NiveauKode(Niveau).toLatin1()));
    // A member takes the national level's code while it holds the national value.
    for (const char *key : {"kolonneNr", "overskrift1", "overskrift2", "fordelingIdent", "enhedsType"}) {
        // Example: a property changes only overskrift1 of a national heading. overskrift1Niv
        // becomes "E" and the other four stay "L". Without a national heading for the column every
        // member gets the property's code, and at national level every member gets "L".
        const bool somLand = Niveau != kLand && Land && land.as_object().at(key) == v.as_object().at(key);
        v.as_object()[std::string(key) + "Niv"] = somLand ? "L" : kode;
    }
    AnalyseKolonneOverskriftState result;
    Wire::Decode(TAnalyseKolonneOverskriftState::WireType, &v, &result, rpDefault);
    return result;
}

QString FordelingTekst(sqlite3 *Db, QChar Opdeling, int Ident)
{
    TSqlStatement q(Db, "SELECT medlemmer FROM analyse_fordeling WHERE opdeling = ?1 AND fordeling_ident = ?2");
    q.Bind(1, QString(Opdeling)).Bind(2, Ident);
    // Gives an empty text when no distribution has that number, which is the normal case for a
    // heading or interval with number 0, since numbers below 1 are refused when a distribution is
    // saved.
    return q.Step() ? Bankdata::FraJson<AnalyseFordelingState>(q.Text(0))->fordelingTxt() : QString();
}

void RegisterKolonner(TFacade &Facade)
{
    // The answer comes in column order because Overskrifter returns a map keyed by column number.
    Facade.listKolonneOverskrift(TAccess::Read, [](TCall &C, TFacade::TListKolonneOverskrift &A) {
        CheckOpdeling(A.analyseNr, A.opdelingsKode);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            opgoerelsebilleder::AnalyseKolonneOverskriftStateArray liste;
            for (const auto &[nr, o] : Overskrifter(Db, A.analyseNr, Niveau(Db, A.niveau, A.systemNummer)))
                liste.append(o);
            return liste;
        });
    });
    // A national heading saved at property level becomes the property's own heading of that column.
    Facade.saveKolonneOverskrift(TAccess::Change(kRetAnalyseNiveau), [](TCall &C, TFacade::TSaveKolonneOverskrift &A) {
        // Goes through three steps: find the row the save is to write, work out the level codes
        // against the national heading, then update or insert. Everything that reads or writes the
        // table is inside one transaction, so the row found is still the right one when it is
        // written.
        CheckOpdeling(A.analyseNr, A.opdelingsKode);
        const TAnalyseKolonneOverskriftState &given = Hovedmodul::Given(A.kolonneOverskrift, "Kolonneoverskriften");
        const QString ini = Hovedmodul::Initialer(C);
        A.fejl.clear();
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            KontrollerNiveauRet(Db, C, A.niveau);
            const int niveau = Niveau(Db, A.niveau, A.systemNummer);
            // A wrong column number is reported in fejl together with the row's id, and the
            // heading is returned as sent.
            if (given.kolonneNr() < 1 || given.kolonneNr() > kKolonner) {
                A.fejl.append(Besked(kKolonneUgyldig, given.id()));
                return A.kolonneOverskrift;
            }
            const std::optional<TRaekke> egen = FindRaekke(Db, "analyse_kolonne", given.id());
            std::optional<qint64> row;
            // Only a row of the level being worked on is updated. For a property that sends the id
            // of a national heading, row stays empty, so the national row is left alone and the
            // property gets a row of its own.
            if (egen && egen->Niveau == niveau)
                row = egen->Row;
            const std::optional<qint64> kolonne = KolonneRow(Db, A.analyseNr, niveau, given.kolonneNr());
            // An existing heading that is moved to a column where the level already has another
            // one would break the UNIQUE rule, so it is reported first.
            if (kolonne && row && *kolonne != *row) {
                A.fejl.append(Besked(kKolonneFindes, given.id(), QString::number(given.kolonneNr())));
                return A.kolonneOverskrift;
            }
            // A heading without a row of its own at this level, but for a column where the level
            // has one, overwrites that one instead of being inserted beside it.
            if (!row)
                row = kolonne;
            const std::map<int, AnalyseKolonneOverskriftState> land = Overskrifter(Db, A.analyseNr, kLand);
            const auto l = land.find(given.kolonneNr());
            const AnalyseKolonneOverskriftState ny
                = KolonneMedNiveauer(given, l == land.end() ? nullptr : l->second, niveau);
            // The id is kept out of the stored JSON; MedId adds it from the row number on the way
            // back.
            ny->setId(QString());
            ny->setAnalyseNr(A.analyseNr);
            ny->setOverskriftNiveau(NiveauKode(niveau));
            // The origin is set for a new row or when blank; an update otherwise keeps the origin
            // sent with the heading.
            if (!row || ny->oprindelsesKode().isNull() || ny->oprindelsesKode() == QLatin1Char(' '))
                ny->setOprindelsesKode(NiveauKode(niveau));
            ny->setFordelingTekst(FordelingTekst(Db, Opdeling(A.analyseNr), ny->fordelingIdent()));
            ny->setAjourDato(Hovedmodul::Today());
            ny->setAjourIni(ini);
            TSqlStatement s(Db,
                row ? "UPDATE analyse_kolonne SET kolonne_nr = ?3, medlemmer = ?4 WHERE id = ?5"
                    : "INSERT INTO analyse_kolonne (analyse_nr, system_nummer, kolonne_nr, medlemmer) "
                      "VALUES (?1, ?2, ?3, ?4)");
            // The UPDATE does not use ?1 and ?2. SQLite still accepts values for them, because its
            // highest parameter is ?5, so both texts can share these bindings. ?5 does not exist
            // in the INSERT and is bound only for an update.
            s.Bind(1, A.analyseNr).Bind(2, niveau).Bind(3, ny->kolonneNr()).Bind(4, Bankdata::SomJson(ny));
            if (row)
                s.Bind(5, *row);
            s.Run();
            return MedId(ny, row ? *row : sqlite3_last_insert_rowid(Db));
        });
    });
    Facade.deleteKolonneOverskrift(
        TAccess::Change(kRetAnalyseNiveau), [](TCall &C, TFacade::TDeleteKolonneOverskrift &A) {
            const TAnalyseKolonneOverskriftState &given = Hovedmodul::Given(A.kolonneOverskrift, "Kolonneoverskriften");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                KontrollerNiveauRet(Db, C, A.niveau);
                // A property can delete its own heading, after which Overskrifter shows the
                // national one for that column again. The national heading itself is refused at
                // property level as belonging to another level.
                const std::optional<TRaekke> r
                    = EgenRaekke(Db, "analyse_kolonne", given.id(), Niveau(Db, A.niveau, A.systemNummer));
                if (!r)
                    throw Afvist(kRaekkeUkendt);
                TSqlStatement(Db, "DELETE FROM analyse_kolonne WHERE id = ?1").Bind(1, r->Row).Run();
            });
        });
}

// -- Intervals ----------------------------------------------------------------------------------------------

// The name of a production branch or place as the property sees it (nationally: the national one).
QString IntervalNavn(sqlite3 *Db, QChar Opdeling, int SystemNummer, int Nr)
{
    // Any division other than 'S' is looked up among the production branches. Sorting
    // system_nummer in descending order puts the property's own name before the national one at
    // -1, and LIMIT 1 takes that first row.
    const char *sql = Opdeling == QLatin1Char('S')
        ? "SELECT tekst FROM sted WHERE kode = ?1 AND tekst IS NOT NULL AND (system_nummer = -1 OR system_nummer = ?2) "
          "ORDER BY system_nummer DESC, kreds_nr DESC LIMIT 1"
        : "SELECT tekst FROM produktionsgren WHERE nummer = ?1 AND tekst IS NOT NULL "
          "AND (system_nummer = -1 OR system_nummer = ?2) ORDER BY system_nummer DESC, kreds_nr DESC LIMIT 1";
    TSqlStatement q(Db, sql);
    q.Bind(1, Nr).Bind(2, SystemNummer);
    return q.Step() ? q.Text(0) : QString();
}

// The intervals the level sees, with whether it may change each; ordered by column and first number.
QList<AnalyseIntervalState> Intervaller(sqlite3 *Db, int AnalyseNr, int Niveau)
{
    // National intervals and the property's own are returned side by side. Unlike headings, a
    // property's interval does not replace a national one: it adds numbers to the column.
    TSqlStatement q(Db,
        "SELECT id, system_nummer, medlemmer FROM analyse_interval WHERE analyse_nr = ?1 "
        "AND system_nummer IN (-1, ?2) ORDER BY json_extract(medlemmer, '$.kolonneNr'), "
        "json_extract(medlemmer, '$.intervalFra'), id");
    q.Bind(1, AnalyseNr).Bind(2, Niveau);
    QList<AnalyseIntervalState> intervaller;
    while (q.Step()) {
        AnalyseIntervalState i = MedId(Bankdata::FraJson<AnalyseIntervalState>(q.Text(2)), q.Int(0));
        // Worked out for the level that asks and not taken from the JSON: the same national
        // interval may be edited when read at national level and not when read for a property.
        i->setMaaEditeres(q.Int(1) == Niveau);
        intervaller.append(i);
    }
    return intervaller;
}

QString IntervalTekst(const TAnalyseIntervalState &I)
{
    // The form used in the questions, for example "10-19".
    return QStringLiteral("%1-%2").arg(I.intervalFra()).arg(I.intervalTil());
}

void RegisterIntervaller(TFacade &Facade)
{
    // Used only: the intervals of the columns that have a heading, or of a heading's standard column.
    Facade.listAnalyseInterval(TAccess::Read, [](TCall &C, TFacade::TListAnalyseInterval &A) {
        // Listing, saving and deleting each check first that the division code fits the analysis,
        // since the numbers of an interval mean branches in one division and places in the other.
        CheckOpdeling(A.analyseNr, A.opdelingsKode);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            const int niveau = Niveau(Db, A.niveau, A.systemNummer);
            const std::map<int, AnalyseKolonneOverskriftState> overskrifter = Overskrifter(Db, A.analyseNr, niveau);
            opgoerelsebilleder::AnalyseIntervalStateArray liste;
            // An interval is in use when its column has a heading at this level, or when a heading
            // names the same standard column as the interval does.
            const auto brugt = [&overskrifter](const TAnalyseIntervalState &I) {
                if (overskrifter.count(I.kolonneNr()))
                    return true;
                for (const auto &[nr, o] : overskrifter) {
                    // The test for above 0 matters: 0 means no standard column on both sides, and
                    // without it every interval without one would match every heading without one.
                    if (I.fordelingIdent() > 0 && o->fordelingIdent() == I.fordelingIdent())
                        return true;
                }
                return false;
            };
            for (const AnalyseIntervalState &i : Intervaller(Db, A.analyseNr, niveau)) {
                if (!A.kunAnvendte || brugt(*i))
                    liste.append(i);
            }
            return liste;
        });
    });
    // An interval that overlaps another of the analysis asks on the first attempt.
    Facade.saveAnalyseInterval(TAccess::Change(kRetAnalyseNiveau), [](TCall &C, TFacade::TSaveAnalyseInterval &A) {
        CheckOpdeling(A.analyseNr, A.opdelingsKode);
        const TAnalyseIntervalState &given = Hovedmodul::Given(A.interval, "Intervallet");
        // An interval of a single number, such as 1-1, is allowed; both ends belong to the
        // interval.
        if (given.intervalFra() > given.intervalTil())
            throw Afvist(kFraEfterTil);
        const QString ini = Hovedmodul::Initialer(C);
        A.spoergsmaal.clear();
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            KontrollerNiveauRet(Db, C, A.niveau);
            const int niveau = Niveau(Db, A.niveau, A.systemNummer);
            // No row means a new interval. A row of another level is refused here, unlike a
            // heading, which a property may take over from the national level.
            const std::optional<TRaekke> egen = EgenRaekke(Db, "analyse_interval", given.id(), niveau);
            if (A.foersteForsoeg) {
                for (const AnalyseIntervalState &i : Intervaller(Db, A.analyseNr, niveau)) {
                    // Two closed intervals overlap when each starts no later than the other ends.
                    // 10-19 and 15-25 do, as 10 <= 25 and 19 >= 15; 10-19 and 20-29 do not, as 19
                    // < 20. The interval's own row is skipped, or every update would ask about
                    // itself. National intervals and those of other columns count too.
                    if ((!egen || Hovedmodul::RowOfId(i->id()) != egen->Row) && i->intervalFra() <= given.intervalTil()
                        && i->intervalTil() >= given.intervalFra())
                        A.spoergsmaal.append(Besked(kOverlapper, given.id(), IntervalTekst(*i)));
                }
                // Nothing has been written yet; the interval goes back as sent and the caller
                // repeats the call with foersteForsoeg false to save it.
                if (!A.spoergsmaal.isEmpty())
                    return A.interval;
            }
            auto ny = std::make_shared<TAnalyseIntervalState>(given);
            ny->setId(QString());
            const QChar opdeling = Opdeling(A.analyseNr);
            // The names and the standard column's text are copied into the JSON at the time of
            // saving, so a later change of name shows only when the interval is saved again.
            ny->setIntervalFraNavn(IntervalNavn(Db, opdeling, A.systemNummer, ny->intervalFra()));
            ny->setIntervalTilNavn(IntervalNavn(Db, opdeling, A.systemNummer, ny->intervalTil()));
            ny->setFordelingTxt(FordelingTekst(Db, opdeling, ny->fordelingIdent()));
            if (!egen)
                ny->setOprindelsesKode(NiveauKode(niveau));
            ny->setMaaEditeres(true);
            ny->setAjourDato(Hovedmodul::Today());
            ny->setAjourIni(ini);
            TSqlStatement s(Db,
                egen ? "UPDATE analyse_interval SET medlemmer = ?3 WHERE id = ?4"
                     : "INSERT INTO analyse_interval (analyse_nr, system_nummer, medlemmer) VALUES (?1, ?2, ?3)");
            // The UPDATE leaves ?1 and ?2 unused, so an interval stays in its analysis and at its
            // level; changing its numbers or its column only changes the JSON.
            s.Bind(1, A.analyseNr).Bind(2, niveau).Bind(3, Bankdata::SomJson(ny));
            if (egen)
                s.Bind(4, egen->Row);
            s.Run();
            return MedId(ny, egen ? egen->Row : sqlite3_last_insert_rowid(Db));
        });
    });
    Facade.deleteAnalyseInterval(TAccess::Change(kRetAnalyseNiveau), [](TCall &C, TFacade::TDeleteAnalyseInterval &A) {
        CheckOpdeling(A.analyseNr, A.opdelingsKode);
        const TAnalyseIntervalState &given = Hovedmodul::Given(A.interval, "Intervallet");
        A.spoergsmaal.clear();
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            KontrollerNiveauRet(Db, C, A.niveau);
            // The row is looked up before the question is asked, so a user is not asked to confirm
            // the deletion of a row that is gone or belongs to another level.
            const std::optional<TRaekke> r
                = EgenRaekke(Db, "analyse_interval", given.id(), Niveau(Db, A.niveau, A.systemNummer));
            if (!r)
                throw Afvist(kRaekkeUkendt);
            if (A.foersteForsoeg)
                A.spoergsmaal.append(Besked(kSletInterval, given.id(), IntervalTekst(given)));
            else
                TSqlStatement(Db, "DELETE FROM analyse_interval WHERE id = ?1").Bind(1, r->Row).Run();
        });
    });
}

// -- Lines and distributions --------------------------------------------------------------------------------

QList<AnalyseLinieState> Linier(sqlite3 *Db, int AnalyseNr)
{
    // The order by line number is more than display: Beregnet adds up its sum lines from the lines
    // already passed and needs them in this order.
    TSqlStatement q(Db, "SELECT id, medlemmer FROM analyse_linie WHERE analyse_nr = ?1 ORDER BY linie_nr");
    q.Bind(1, AnalyseNr);
    QList<AnalyseLinieState> linier;
    while (q.Step())
        linier.append(MedId(Bankdata::FraJson<AnalyseLinieState>(q.Text(1)), q.Int(0)));
    return linier;
}

qint64 GemLinie(sqlite3 *Db, int AnalyseNr, const AnalyseLinieState &Linie, qint64 Row)
{
    // Row 0 inserts. An update writes the line number and the JSON but not analyse_nr, so a line
    // does not move to another analysis. The line number stands in both the column and the JSON
    // and is written from the same object.
    TSqlStatement s(Db,
        Row != 0 ? "UPDATE analyse_linie SET linie_nr = ?2, medlemmer = ?3 WHERE id = ?4"
                 : "INSERT INTO analyse_linie (analyse_nr, linie_nr, medlemmer) VALUES (?1, ?2, ?3)");
    // Called while Linie still has no id of its own; callers clear it first or pass a new object,
    // so the JSON is stored without one.
    s.Bind(1, AnalyseNr).Bind(2, Linie->linieNr()).Bind(3, Bankdata::SomJson(Linie));
    if (Row != 0)
        s.Bind(4, Row);
    s.Run();
    return Row != 0 ? Row : sqlite3_last_insert_rowid(Db);
}

qint64 GemFordeling(sqlite3 *Db, QChar Opdeling, const AnalyseFordelingState &Fordeling, qint64 Row)
{
    // Works as GemLinie does, with the division in the place of the analysis: an update keeps the
    // row's division.
    TSqlStatement s(Db,
        Row != 0 ? "UPDATE analyse_fordeling SET fordeling_ident = ?2, medlemmer = ?3 WHERE id = ?4"
                 : "INSERT INTO analyse_fordeling (opdeling, fordeling_ident, medlemmer) VALUES (?1, ?2, ?3)");
    s.Bind(1, QString(Opdeling)).Bind(2, Fordeling->fordelingIdent()).Bind(3, Bankdata::SomJson(Fordeling));
    if (Row != 0)
        s.Bind(4, Row);
    s.Run();
    return Row != 0 ? Row : sqlite3_last_insert_rowid(Db);
}

// The row of the table's record of that number other than Row; 0 when none.
qint64 AndenMedNummer(sqlite3 *Db, const char *Sql, const QString &Noegle, int Nr, qint64 Row)
{
    // Sql must take the key as ?1, the number as ?2 and the row to leave out as ?3. For a new
    // record Row is 0, which is no record's id here, so nothing is left out. The result is used as
    // a yes or no.
    TSqlStatement q(Db, Sql);
    q.Bind(1, Noegle).Bind(2, Nr).Bind(3, Row);
    return q.Step() ? q.Int(0) : 0;
}

// The lines are national; consultants keep them with the national administrators.
constexpr unsigned kLinieRet = UserGroup::System | UserGroup::Consultant | UserGroup::National;

void RegisterLinier(TFacade &Facade)
{
    // Lines and distributions exist at national level only, so these handlers check neither a
    // level nor a property; who may change them is settled by the right given at registration.
    Facade.listAnalyseLinie(TAccess::Read, [](TCall &C, TFacade::TListAnalyseLinie &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            opgoerelsebilleder::AnalyseLinieStateArray liste;
            for (const AnalyseLinieState &l : Linier(Db, A.analyseNr))
                liste.append(l);
            return liste;
        });
    });
    Facade.saveAnalyseLinie(TAccess::Change(Right::Types(kLinieRet)), [](TCall &C, TFacade::TSaveAnalyseLinie &A) {
        const opgoerelsebilleder::TAnalyseLinieState &given = Hovedmodul::Given(A.linie, "Analyselinien");
        if (given.linieNr() <= 0)
            throw Afvist(kLinieNrUgyldigt);
        const QString ini = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const std::optional<TRaekke> egen = FindRaekke(Db, "analyse_linie", given.id(), false);
            // The key is bound as text because the same helper serves the distributions, whose key
            // is a letter; the CAST turns it back into the analysis number. Checking first gives
            // the user a message about the number instead of a broken UNIQUE rule.
            if (AndenMedNummer(Db,
                    "SELECT id FROM analyse_linie WHERE analyse_nr = CAST(?1 AS INTEGER) AND linie_nr = ?2 AND id "
                    "<> "
                    "?3",
                    QString::number(A.analyseNr), given.linieNr(), egen ? egen->Row : 0))
                throw Afvist(kLinieNrFindes, QString::number(given.linieNr()));
            auto ny = std::make_shared<opgoerelsebilleder::TAnalyseLinieState>(given);
            ny->setId(QString());
            ny->setAjourDato(Hovedmodul::Today());
            ny->setAjourIni(ini);
            return MedId(ny, GemLinie(Db, A.analyseNr, ny, egen ? egen->Row : 0));
        });
    });
    Facade.deleteAnalyseLinie(TAccess::Change(Right::Types(kLinieRet)), [](TCall &C, TFacade::TDeleteAnalyseLinie &A) {
        const opgoerelsebilleder::TAnalyseLinieState &given = Hovedmodul::Given(A.linie, "Analyselinien");
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const std::optional<TRaekke> r = FindRaekke(Db, "analyse_linie", given.id(), false);
            if (!r)
                throw Afvist(kRaekkeUkendt);
            TSqlStatement(Db, "DELETE FROM analyse_linie WHERE id = ?1").Bind(1, r->Row).Run();
        });
    });

    Facade.listAnalyseFordeling(TAccess::Read, [](TCall &C, TFacade::TListAnalyseFordeling &A) {
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            // The distributions are read by division and not by analysis: one list serves all
            // analyses divided the same way.
            TSqlStatement q(
                Db, "SELECT id, medlemmer FROM analyse_fordeling WHERE opdeling = ?1 ORDER BY fordeling_ident");
            q.Bind(1, QString(A.opdelingsKode.isNull() ? QLatin1Char(' ') : A.opdelingsKode));
            opgoerelsebilleder::AnalyseFordelingStateArray liste;
            while (q.Step()) {
                AnalyseFordelingState f = MedId(Bankdata::FraJson<AnalyseFordelingState>(q.Text(1)), q.Int(0));
                // The unit's name is set anew from the fixed list at each reading, so the name in
                // the JSON does not decide what is shown.
                f->setEnhedsNavn(EnhedsNavn(f->enhedsType()));
                liste.append(f);
            }
            return liste;
        });
    });
    Facade.saveAnalyseFordeling(TAccess::Change(Right::National()), [](TCall &C, TFacade::TSaveAnalyseFordeling &A) {
        const opgoerelsebilleder::TAnalyseFordelingState &given = Hovedmodul::Given(A.fordeling, "Standardkolonnen");
        if (given.fordelingIdent() < 1 || given.fordelingIdent() > 9999)
            throw Afvist(kFordelingUgyldig);
        const QChar opdeling = A.opdelingsKode.isNull() ? QLatin1Char(' ') : A.opdelingsKode;
        const QString ini = Hovedmodul::Initialer(C);
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const std::optional<TRaekke> egen = FindRaekke(Db, "analyse_fordeling", given.id(), false);
            // Numbers are unique within a division only; 'P' and 'S' may both have a standard
            // column 1, as the demo data does.
            if (AndenMedNummer(Db,
                    "SELECT id FROM analyse_fordeling WHERE opdeling = ?1 AND fordeling_ident = ?2 AND id <> ?3",
                    QString(opdeling), given.fordelingIdent(), egen ? egen->Row : 0))
                throw Afvist(kFordelingFindes, QString::number(given.fordelingIdent()));
            auto ny = std::make_shared<opgoerelsebilleder::TAnalyseFordelingState>(given);
            ny->setId(QString());
            ny->setEnhedsNavn(EnhedsNavn(ny->enhedsType()));
            ny->setAjourDato(Hovedmodul::Today());
            ny->setAjourIni(ini);
            return MedId(ny, GemFordeling(Db, opdeling, ny, egen ? egen->Row : 0));
        });
    });
    // A distribution that fills a column of an analysis of its division stays.
    Facade.deleteAnalyseFordeling(
        TAccess::Change(Right::National()), [](TCall &C, TFacade::TDeleteAnalyseFordeling &A) {
            const opgoerelsebilleder::TAnalyseFordelingState &given
                = Hovedmodul::Given(A.fordeling, "Standardkolonnen");
            const QChar opdeling = A.opdelingsKode.isNull() ? QLatin1Char(' ') : A.opdelingsKode;
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const std::optional<TRaekke> r = FindRaekke(Db, "analyse_fordeling", given.id(), false);
                if (!r)
                    throw Afvist(kRaekkeUkendt);
                // The query finds headings at both national and property level with this number,
                // whatever their analysis. The table has no division column, so the loop works the
                // division out from each analysis number. A heading of analysis 30 that uses
                // number 1 therefore does not hold back standard column 1 of 'P'.
                TSqlStatement brugt(Db,
                    "SELECT analyse_nr FROM analyse_kolonne WHERE json_extract(medlemmer, '$.fordelingIdent') = ?1");
                brugt.Bind(1, given.fordelingIdent());
                while (brugt.Step()) {
                    if (Opdeling(int(brugt.Int(0))) == opdeling)
                        throw Afvist(kFordelingBrugt);
                }
                TSqlStatement(Db, "DELETE FROM analyse_fordeling WHERE id = ?1").Bind(1, r->Row).Run();
            });
        });
    // Needs no database: the rows are built from the fixed list at each call.
    Facade.listAnalyseEnhedsType(TAccess::Read, [](TCall &, TFacade::TListAnalyseEnhedsType &A) {
        for (const TEnhedsType &e : kEnhedsTyper) {
            auto t = std::make_shared<opgoerelsebilleder::TAnalyseEnhedsTypeState>();
            t->setId(QString::number(e.Nr));
            t->setEnhedsType(e.Nr);
            t->setEnhedsNavn(QString::fromUtf8(e.Navn));
            A.Result.append(t);
        }
    });
}

// -- Pictures -----------------------------------------------------------------------------------------------

struct TBillede
{
    int SystemNummer;
    int AnalyseNr;
    int Fra;
    int Til;
};

// The figures of column Nr (1 to 6) of a line.
using TDataGetter = double (TAnalyseNrDataState::*)() const;
using TDataSetter = void (TAnalyseNrDataState::*)(double);
using TNivGetter = QChar (TAnalyseNrDataState::*)() const;
using TNivSetter = void (TAnalyseNrDataState::*)(QChar);

// The accessors of one column, so that loops can run over the six columns although the state has
// separate members for each. Data holds the figure; Niv holds its change code, '*' for a figure
// the user has changed and a space for a calculated one.
struct TDataKolonne
{
    TDataGetter Data;
    TDataSetter SetData;
    TNivGetter Niv;
    TNivSetter SetNiv;
};

// Index 0 is column 1, so column k is found at kData[k - 1]. A wrong order here would move figures
// between columns without any error.
const TDataKolonne kData[kKolonner] = {
    {&TAnalyseNrDataState::kol1Data, &TAnalyseNrDataState::setKol1Data, &TAnalyseNrDataState::kol1DataNiv,
        &TAnalyseNrDataState::setKol1DataNiv},
    {&TAnalyseNrDataState::kol2Data, &TAnalyseNrDataState::setKol2Data, &TAnalyseNrDataState::kol2DataNiv,
        &TAnalyseNrDataState::setKol2DataNiv},
    {&TAnalyseNrDataState::kol3Data, &TAnalyseNrDataState::setKol3Data, &TAnalyseNrDataState::kol3DataNiv,
        &TAnalyseNrDataState::setKol3DataNiv},
    {&TAnalyseNrDataState::kol4Data, &TAnalyseNrDataState::setKol4Data, &TAnalyseNrDataState::kol4DataNiv,
        &TAnalyseNrDataState::setKol4DataNiv},
    {&TAnalyseNrDataState::kol5Data, &TAnalyseNrDataState::setKol5Data, &TAnalyseNrDataState::kol5DataNiv,
        &TAnalyseNrDataState::setKol5DataNiv},
    {&TAnalyseNrDataState::kol6Data, &TAnalyseNrDataState::setKol6Data, &TAnalyseNrDataState::kol6DataNiv,
        &TAnalyseNrDataState::setKol6DataNiv},
};

// The columns typed into that the movements leave at 0: the percentage of the projection, the figures of
// the sensitivity and target analyses but their base.
bool IndtastetKolonne(int AnalyseNr, int Nr)
{
    // Analysis 40 leaves only column 3 at 0, while 50 and 51 calculate only column 1. Every other
    // analysis calculates all columns.
    if (AnalyseNr == 40)
        return Nr == 3;
    if (AnalyseNr == 50 || AnalyseNr == 51)
        return Nr != 1;
    return false;
}

QString LinieId(const TBillede &B, int LinieNr)
{
    // Made unique by the picture's four parts and the line number. The id is written here and not
    // read back: BilledLinie finds a line by its number.
    return QStringLiteral("%1-%2-%3-%4-%5").arg(B.SystemNummer).arg(B.AnalyseNr).arg(B.Fra).arg(B.Til).arg(LinieNr);
}

// The picture worked out from the set-up and the movements of the period.
QList<AnalyseNrDataState> Beregnet(sqlite3 *Db, const TBillede &B)
{
    // The movements are read once and then sorted into lines by account group and into columns by
    // branch or place. Nothing is stored, and saved lines are not looked at; Billede puts those in
    // afterwards.
    const std::map<int, AnalyseKolonneOverskriftState> overskrifter = Overskrifter(Db, B.AnalyseNr, B.SystemNummer);
    std::map<int, QList<AnalyseIntervalState>> intervaller;
    for (const AnalyseIntervalState &i : Intervaller(Db, B.AnalyseNr, B.SystemNummer))
        intervaller[i->kolonneNr()].append(i);
    const QChar opdeling = Opdeling(B.AnalyseNr);
    const QList<TBevaegelse> bevaegelser = Bevaegelser(Db, B.SystemNummer, B.Fra, B.Til);

    const auto iInterval = [&](const TBevaegelse &M, const QList<AnalyseIntervalState> &Intervaller) {
        // A movement without a branch or place has -1 here, which lies outside intervals such as
        // 10-19, so it can only land in a column without intervals.
        const int noegle = opdeling == QLatin1Char('P') ? M.Gren : M.Sted;
        for (const AnalyseIntervalState &i : Intervaller) {
            // Both ends are included, and one match is enough, so two overlapping intervals of the
            // same column count a movement once. If they belong to different columns, the movement
            // counts in both.
            if (noegle >= i->intervalFra() && noegle <= i->intervalTil())
                return true;
        }
        return false;
    };
    // Whether a movement falls in column Nr: a column without intervals takes them all, column 1 of a
    // divided analysis only what no other column's intervals take.
    const auto iKolonne = [&](const TBevaegelse &M, int Nr) {
        // The order of the tests matters: typed columns come first as they take nothing, then an
        // undivided analysis takes every movement without regard to any interval, and only after
        // that do the intervals count.
        if (IndtastetKolonne(B.AnalyseNr, Nr))
            return false;
        const auto kolonne = intervaller.find(Nr);
        if (opdeling == QLatin1Char(' '))
            return true;
        if (kolonne != intervaller.end())
            return iInterval(M, kolonne->second);
        if (Nr != 1)
            return true;
        // Example from the demo's analysis 10, with intervals 10-19, 20-29 and 30-39 in columns 2
        // to 4: branch 35 is taken by column 4 and left out of column 1, while a movement without
        // a branch stays in column 1. Both count in the total of column 6.
        for (const auto &[nr, andre] : intervaller) {
            if (nr != 1 && iInterval(M, andre))
                return false;
        }
        return true;
    };

    QList<AnalyseNrDataState> linier;
    // The ordinary lines' figures, with the sum level of the line before each.
    QList<std::pair<int, std::array<double, kKolonner>>> hidtil;
    // The set-up lines are walked in number order, and hidtil grows along with them; a sum line
    // sees only what stands above it.
    for (const AnalyseLinieState &s : Linier(Db, B.AnalyseNr)) {
        auto l = std::make_shared<TAnalyseNrDataState>();
        l->setId(LinieId(B, s->linieNr()));
        l->setAnalyseNr(B.AnalyseNr);
        l->setLinieNr(s->linieNr());
        l->setUdskrivLinie(true);
        l->setUdskrivLinieNiv(QLatin1Char(' '));
        l->setSumNiveau(s->sumNiveau());
        l->setGemPaaKontoGrund(s->gemPaaKontoGrund());
        l->setGemPaaKontoSpec(s->gemPaaKontoSpec());
        l->setKravDetailLinie(s->kravDetailLinie());
        l->setKodeVirkprivat(QLatin1Char(' '));
        l->setKodePerson(QLatin1Char(' '));
        l->setKol0Tekst(s->linieNavn());
        std::array<double, kKolonner> data{};
        if (s->sumNiveau() > 0) {
            for (auto it = hidtil.crbegin(); it != hidtil.crend() && it->first < s->sumNiveau(); ++it) {
                for (int c = 0; c < kKolonner; ++c)
                    data[std::size_t(c)] += it->second[std::size_t(c)];
            }
        } else if (!s->overskriftsLinie()) {
            // A line's figure is built from the movements whose group equals the line's; a
            // movement whose group no line has does not appear in the picture.
            for (const TBevaegelse &m : bevaegelser) {
                if (m.Gruppe != s->gruppenr())
                    continue;
                for (int c = 0; c < kKolonner; ++c) {
                    if (iKolonne(m, c + 1))
                        data[std::size_t(c)] += m.Belob;
                }
            }
        }
        // A sum line is stored with its level and with zeros, so it can stop a later walk back but
        // adds nothing when a higher sum passes it. With its own figures here the ordinary lines
        // would be counted twice. Heading lines leave no entry.
        if (s->sumNiveau() > 0)
            hidtil.append({s->sumNiveau(), std::array<double, kKolonner>{}});
        else if (!s->overskriftsLinie())
            hidtil.append({0, data});
        // The mark for no figure is put in only now, on the line shown. hidtil keeps the real
        // figures of columns without a heading, so a sum does not add up such marks.
        for (int c = 0; c < kKolonner; ++c) {
            const bool vises = overskrifter.count(c + 1) && !s->overskriftsLinie();
            (l.get()->*kData[c].SetData)(vises ? data[std::size_t(c)] : kIngenVaerdi);
            (l.get()->*kData[c].SetNiv)(QLatin1Char(' '));
        }
        linier.append(l);
    }
    return linier;
}

// The picture as it stands: the calculated lines, those saved for it in their place.
QList<AnalyseNrDataState> Billede(sqlite3 *Db, const TBillede &B)
{
    // The map lets a saved line replace the calculated one of the same number and keeps the
    // picture in line order. A saved line whose number is no longer in the set-up still shows.
    std::map<int, AnalyseNrDataState> linier;
    for (const AnalyseNrDataState &l : Beregnet(Db, B))
        linier[l->linieNr()] = l;
    TSqlStatement q(Db,
        "SELECT linie_nr, medlemmer FROM analyse_billede_linie WHERE system_nummer = ?1 AND analyse_nr = ?2 "
        "AND dato_fra = ?3 AND dato_til = ?4");
    q.Bind(1, B.SystemNummer).Bind(2, B.AnalyseNr).Bind(3, B.Fra).Bind(4, B.Til);
    while (q.Step()) {
        AnalyseNrDataState l = Bankdata::FraJson<AnalyseNrDataState>(q.Text(1));
        // The id is set again from the picture's key, so it is the same whether the line was
        // calculated or read from the table.
        l->setId(LinieId(B, l->linieNr()));
        linier[int(q.Int(0))] = l;
    }
    QList<AnalyseNrDataState> billede;
    for (const auto &[nr, l] : linier)
        billede.append(l);
    return billede;
}

AnalyseNrDataState BilledLinie(sqlite3 *Db, const TBillede &B, int LinieNr)
{
    // Works out the whole picture to find one line, so the result is the line as the user sees it,
    // saved or calculated. It throws for an unknown number, so callers need no test for a missing
    // line.
    for (const AnalyseNrDataState &l : Billede(Db, B)) {
        if (l->linieNr() == LinieNr)
            return l;
    }
    throw Afvist(kLinieUkendt, QString::number(LinieNr));
}

void GemBilledLinie(sqlite3 *Db, const TBillede &B, const AnalyseNrDataState &Linie)
{
    // Changes a copy, so the caller's line keeps the id it was sent with. INSERT OR REPLACE goes
    // by the primary key: saving the same line of the same picture again overwrites it.
    AnalyseNrDataState gemt = std::make_shared<TAnalyseNrDataState>(*Linie);
    gemt->setId(LinieId(B, Linie->linieNr()));
    gemt->setAnalyseNr(B.AnalyseNr);
    TSqlStatement(Db,
        "INSERT OR REPLACE INTO analyse_billede_linie (system_nummer, analyse_nr, dato_fra, dato_til, linie_nr, "
        "medlemmer) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, B.SystemNummer)
        .Bind(2, B.AnalyseNr)
        .Bind(3, B.Fra)
        .Bind(4, B.Til)
        .Bind(5, gemt->linieNr())
        .Bind(6, Bankdata::SomJson(gemt))
        .Run();
}

void SletBillede(sqlite3 *Db, const TBillede &B, std::optional<int> LinieNr = std::nullopt)
{
    // Without a line number every saved line of the picture goes. The calculated lines are not
    // stored, so after a deletion Billede shows them again; deleting where nothing was saved does
    // nothing.
    TSqlStatement s(Db,
        LinieNr ? "DELETE FROM analyse_billede_linie WHERE system_nummer = ?1 AND analyse_nr = ?2 AND dato_fra = ?3 "
                  "AND dato_til = ?4 AND linie_nr = ?5"
                : "DELETE FROM analyse_billede_linie WHERE system_nummer = ?1 AND analyse_nr = ?2 AND dato_fra = ?3 "
                  "AND dato_til = ?4");
    s.Bind(1, B.SystemNummer).Bind(2, B.AnalyseNr).Bind(3, B.Fra).Bind(4, B.Til);
    if (LinieNr)
        s.Bind(5, *LinieNr);
    s.Run();
}

TBillede Billedet(sqlite3 *Db, int SystemNummer, int AnalyseNr, int Fra, int Til)
{
    // The handlers get their TBillede from here, so the property and the period are checked before
    // a picture is read or written.
    Hovedmodul::KontrollerEjendom(Db, SystemNummer);
    Opgoerelse::CheckPeriode(Db, Fra, Til);
    return {SystemNummer, AnalyseNr, Fra, Til};
}

AnalyseNrDataStateArray SomListe(const QList<AnalyseNrDataState> &Linier)
{
    AnalyseNrDataStateArray liste;
    for (const AnalyseNrDataState &l : Linier)
        liste.append(l);
    return liste;
}

// The adjusting postings of the changed figures (change code "*") of columns 2 to 5 on the line's account:
// the difference with the column's branch or place, the counter-posting without. False when the postings
// were refused; their errors are then in Fejl and nothing is stored.
bool Efterposter(sqlite3 *Db, const TCall &C, const TBillede &B, const TAnalyseNrDataState &Ny,
    const TAnalyseNrDataState &Nu, generel::InvalidStateStates &Fejl)
{
    // Ny is the line as sent and Nu the line as it stands before the save; the caller has to read
    // Nu before it stores Ny, or there would be no difference left to post.
    const QChar opdeling = Opdeling(B.AnalyseNr);
    // A projection or a sensitivity moves nothing on the accounts.
    if (Ny.gemPaaKontoGrund() == 0 || opdeling == QLatin1Char(' '))
        return true;
    const std::map<int, AnalyseKolonneOverskriftState> overskrifter = Overskrifter(Db, B.AnalyseNr, B.SystemNummer);
    const OpgoerelseBilleder::TOpgavePeriode periode = OpgoerelseBilleder::OpgavePeriode(Db, B.SystemNummer);
    // A figure typed into a column that showed none counts from 0, so the whole figure becomes the
    // difference.
    const auto vaerdi = [](double V) { return V == kIngenVaerdi ? 0.0 : V; };
    // Columns 1 and 6 get no postings: in the demo's divided analyses with a rest, they hold the
    // undistributed rest and the total, which follow from the others.
    for (int k = 2; k <= 5; ++k) {
        const TDataKolonne &kolonne = kData[k - 1];
        if ((Ny.*kolonne.Niv)() != QLatin1Char('*'))
            continue;
        // Example: column 3 goes from 1000 to 1500, so 500 is posted with the column's branch and
        // -500 without one. The column gains 500, the undistributed rest loses 500, and the total
        // of the account is unchanged.
        const double forskel = vaerdi((Ny.*kolonne.Data)()) - vaerdi((Nu.*kolonne.Data)());
        if (forskel == 0)
            continue;
        const auto overskrift = overskrifter.find(k);
        // The branch or place comes from the heading's fordelingIdent and not from the column's
        // intervals, because an interval covers many numbers and a posting needs one.
        const int ident = overskrift == overskrifter.end() ? 0 : overskrift->second->fordelingIdent();
        const auto postering = [&](double Belob, bool MedFordeling) {
            auto p = std::make_shared<posteringer::TPosteringState>();
            p->setSystemNummer(B.SystemNummer);
            p->setPosteringsTypeKode(QChar(u'I'));
            // The amount keeps its sign, and the letter follows from it: 'D' from 0 upwards, 'K'
            // below. For a rise in the figure the posting is thus 'D' and its counter-posting 'K'.
            p->setDebetKredit(QChar(Belob >= 0 ? u'D' : u'K'));
            // The date is taken from the property's task period and not from the period the
            // picture was asked for.
            p->setDato(periode.Til);
            p->setDatoUltimo(periode.Til);
            p->setRegnskabsType(QChar(u'D'));
            p->setKontoGrundkonto(Ny.gemPaaKontoGrund());
            p->setKontoSpecifikation(Ny.gemPaaKontoSpec());
            // At most one of the two codes is set, by the division of the analysis. The
            // counter-posting has -1 in both, which is how a posting without a branch or place is
            // marked.
            p->setKodeProduktionsgren(opdeling == QLatin1Char('P') && MedFordeling ? ident : -1);
            p->setKodeSted(opdeling == QLatin1Char('S') && MedFordeling ? ident : -1);
            p->setKodeVirkprivat(Ny.kodeVirkprivat());
            p->setKodePerson(Ny.kodePerson());
            p->setKodeGodkend(QChar(u'A'));
            p->setBelob(Belob);
            p->setTekstPostering(QStringLiteral("Analyse %1 linie %2").arg(B.AnalyseNr).arg(Ny.linieNr()));
            return p;
        };
        // The figures are in the statement's sign, as the postings are.
        posteringer::PosteringState p = postering(forskel, true);
        posteringer::PosteringState mod = postering(-forskel, false);
        generel::InvalidStateStates fejlModpost;
        // The pair is saved in one call, as one half alone would change the account's total. The
        // errors of both halves are gathered in Fejl, and the first refused pair ends the loop.
        Posteringer::GemMedModpostering(Db, C, p, mod, Fejl, fejlModpost);
        Fejl.append(fejlModpost);
        if (!Fejl.isEmpty())
            return false;
    }
    return true;
}

void RegisterBilleder(TFacade &Facade)
{
    // Two ways to read a picture: this one puts the saved lines in the place of the calculated
    // ones, while beregnAnalyseBillede leaves the saved lines out. Neither writes anything, so a
    // recalculated picture lasts only if it is saved afterwards.
    Facade.listAnalyseBillede(TAccess::Read, [](TCall &C, TFacade::TListAnalyseBillede &A) {
        CheckOpdeling(A.analyseNr, A.opdelingsKode);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return SomListe(Billede(Db, Billedet(Db, A.systemNummer, A.analyseNr, A.fraDato, A.tilDato)));
        });
    });
    Facade.beregnAnalyseBillede(TAccess::Read, [](TCall &C, TFacade::TBeregnAnalyseBillede &A) {
        CheckOpdeling(A.analyseNr, A.opdelingsKode);
        A.Result = C.Server.Db.With([&A](sqlite3 *Db) {
            return SomListe(Beregnet(Db, Billedet(Db, A.systemNummer, A.analyseNr, A.fraDato, A.tilDato)));
        });
    });
    Facade.saveAnalyseBillederListe(TAccess::Change(Right::ByPlace("kredsnr", "systemNummer")),
        [](TCall &C, TFacade::TSaveAnalyseBillederListe &A) {
            CheckOpdeling(A.analyseNr, A.opdelingsKode);
            CheckLaast(A.opgoerelsesTilstand);
            // Every line is checked before the transaction starts, so a missing one stops the call
            // before the old lines are deleted.
            for (const AnalyseNrDataState &l : A.linier)
                Hovedmodul::Given(l, "Analyselinien");
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                const TBillede b = Billedet(Db, A.systemNummer, A.analyseNr, A.fraDato, A.tilDato);
                // The list replaces the picture: a line that is not in it goes back to being
                // calculated. This way of saving asks nothing and makes no postings, unlike
                // saveAnalyseBilleder.
                SletBillede(Db, b);
                for (const AnalyseNrDataState &l : A.linier)
                    GemBilledLinie(Db, b, l);
            });
        });
    // A changed figure (its change code "*") asks first; the line comes back as sent until confirmed.
    Facade.saveAnalyseBilleder(
        TAccess::Change(Right::ByPlace("kredsnr", "systemNummer")), [](TCall &C, TFacade::TSaveAnalyseBilleder &A) {
            const TAnalyseNrDataState &given = Hovedmodul::Given(A.linie, "Analyselinien");
            CheckLaast(A.opgoerelsesTilstand);
            A.fejl.clear();
            A.advarsler.clear();
            // The adjusting postings wait while another session has the statement open.
            if (A.bekraeftelse == kAnalyseBekraeftet && OpgoerelseBilleder::IBrugIAndenSession(C, A.systemNummer))
                throw Afvist(kOpgoerelseIBrug);
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TBillede b = Billedet(Db, A.systemNummer, A.analyseNr, A.fraDato, A.tilDato);
                // The standing line is read before anything is stored; it is what the sent figures
                // are compared with, here and in Efterposter.
                const AnalyseNrDataState nu = BilledLinie(Db, b, given.linieNr());
                bool aendret = false;
                // Both conditions are needed: a figure marked '*' but equal to the standing one is
                // no change, and neither is a different figure without the mark.
                for (const TDataKolonne &k : kData)
                    aendret = aendret
                        || ((given.*k.Niv)() == QLatin1Char('*') && (given.*k.Data)() != (nu.get()->*k.Data)());
                if (aendret && A.bekraeftelse != kAnalyseBekraeftet) {
                    A.advarsler.append(Besked(kTalAendret, given.id(), QString::number(given.linieNr())));
                    return A.linie;
                }
                // The postings come first and the line is stored only when they were accepted. If
                // they are refused, the line goes back as sent, with the reasons in fejl.
                if (aendret && !Efterposter(Db, C, b, given, *nu, A.fejl))
                    return A.linie;
                GemBilledLinie(Db, b, A.linie);
                return BilledLinie(Db, b, given.linieNr());
            });
        });
    Facade.ajourUdskrivLinie(
        TAccess::Change(Right::Property("systemNummer")), [](TCall &C, TFacade::TAjourUdskrivLinie &A) {
            const TAnalyseNrDataState &given = Hovedmodul::Given(A.linie, "Analyselinien");
            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TBillede b = Billedet(Db, A.systemNummer, A.analyseNr, A.fraDato, A.tilDato);
                // Starts from the standing line and takes only the print mark from the one sent,
                // so figures in the call are ignored. The whole line is then stored, its figures
                // included, and from then on it takes the place of the calculated one.
                const AnalyseNrDataState l = BilledLinie(Db, b, given.linieNr());
                l->setUdskrivLinie(given.udskrivLinie());
                GemBilledLinie(Db, b, l);
                return BilledLinie(Db, b, given.linieNr());
            });
        });
    Facade.deleteAnalyseBillede(
        TAccess::Change(Right::ByPlace("kredsnr", "systemNummer")), [](TCall &C, TFacade::TDeleteAnalyseBillede &A) {
            CheckOpdeling(A.analyseNr, A.opdelingsKode);
            CheckLaast(A.opgoerelsesTilstand);
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                SletBillede(Db, Billedet(Db, A.systemNummer, A.analyseNr, A.fraDato, A.tilDato));
            });
        });
    // Line -1 is every line; the deletion asks first.
    Facade.deleteAnalyseBilledeLinie(TAccess::Change(Right::ByPlace("kredsnr", "systemNummer")),
        [](TCall &C, TFacade::TDeleteAnalyseBilledeLinie &A) {
            CheckOpdeling(A.analyseNr, A.opdelingsKode);
            CheckLaast(A.opgoerelsesTilstand);
            A.fejl.clear();
            A.advarsler.clear();
            C.Server.Db.Transaction([&A](sqlite3 *Db) {
                const TBillede b = Billedet(Db, A.systemNummer, A.analyseNr, A.fraDato, A.tilDato);
                // Called for its refusal alone: a line number that the picture does not have stops
                // the call before the question is asked.
                if (A.linieNr != -1)
                    BilledLinie(Db, b, A.linieNr);
                if (A.bekraeftelse != kAnalyseBekraeftet) {
                    // With line -1 the question concerns the whole picture and carries no object
                    // id; otherwise it carries the line's id and number.
                    A.advarsler.append(A.linieNr == -1
                            ? Besked(kSletAlleLinier, QString())
                            : Besked(kSletLinie, LinieId(b, A.linieNr), QString::number(A.linieNr)));
                    return;
                }
                SletBillede(Db, b, A.linieNr == -1 ? std::nullopt : std::optional(A.linieNr));
            });
        });
}

// -- Demo ---------------------------------------------------------------------------------------------------

struct TDemoLinie
{
    int Nr;
    const char *Navn;
    bool Overskrift;
    // 0 for headings and ordinary lines. A higher level reaches further back: 1 sums a section, 2
    // the sections together and 3 the whole analysis.
    int SumNiveau;
    // The first three digits of the basic accounts the line sums, which is what Beregnet compares
    // with the movements' Gruppe.
    int Gruppe;
};

// The lines of the contribution-margin analyses: income and unit costs by account group, their totals,
// the contribution margin, the machinery and the result.
constexpr TDemoLinie kDemoLinier[] = {
    {100, "Indtægter", true, 0, 0},
    {110, "Salg af afgrøder", false, 0, 101},
    {120, "Salg af husdyr", false, 0, 111},
    {130, "Salg af mælk", false, 0, 121},
    {140, "Tilskud", false, 0, 131},
    {190, "Indtægter i alt", false, 1, 0},
    {200, "Stykomkostninger", true, 0, 0},
    {210, "Foder", false, 0, 201},
    {220, "Gødning og kalk", false, 0, 211},
    {230, "Udsæd", false, 0, 221},
    {240, "Planteværn", false, 0, 231},
    {290, "Stykomkostninger i alt", false, 1, 0},
    {300, "Dækningsbidrag", false, 2, 0},
    {410, "Brændstof", false, 0, 311},
    {420, "Vedligeholdelse af maskiner", false, 0, 321},
    {900, "Resultat", false, 3, 0},
};

// A demo column heading together with its interval. The headings of undivided analyses have no
// interval.
struct TDemoKolonne
{
    // 0 in the two lists used for several analyses; GemDemoKolonne takes the analysis number as an
    // argument and does not read this field.
    int AnalyseNr;
    int KolonneNr;
    const char *Overskrift1;
    const char *Overskrift2;
    int Fra; // 0: no interval, the column holds every branch or place
    int Til;
    int Fordeling; // the branch or place a distribution typed into columns 2 to 5 is posted with
};

constexpr TDemoKolonne kDemoKolonner[] = {
    {11, 1, "Planteavl", "", 10, 19, 0},
    {11, 2, "Svin", "", 20, 29, 0},
    {11, 3, "Kvæg", "", 30, 39, 30},
    {11, 4, "I alt", "", 0, 0, 0},
    {30, 1, "Hoved-", "ejendommen", 1, 1, 0},
    {30, 2, "Forpagtet", "jord", 2, 2, 0},
    {30, 3, "Skov", "", 3, 3, 3},
    {30, 4, "I alt", "", 0, 0, 0},
    {40, 1, "Regnskab", "", 0, 0, 0},
    {40, 2, "Basis", "beløb", 0, 0, 0},
    {40, 3, "Ændring", "pct.", 0, 0, 0},
    {40, 4, "Frem-", "skrevet", 0, 0, 0},
};

// The analyses divided as analysis 11 is, with the undistributed rest in column 1.
constexpr int kFordelteAnalyser[] = {10, 12, 13};
// Column 1 has no interval and therefore gets the rest, and column 6 has none either and gets
// everything. Column 5 has no heading, so it shows no figure. Columns 2 to 4 lie within those that
// may be posted, and their last number is the branch that goes on the posting.
constexpr TDemoKolonne kFordeltKolonner[] = {
    {0, 1, "Ikke", "fordelt", 0, 0, 0},
    {0, 2, "Planteavl", "", 10, 19, 10},
    {0, 3, "Svin", "", 20, 29, 20},
    {0, 4, "Kvæg", "", 30, 39, 30},
    {0, 6, "I alt", "", 0, 0, 0},
};

// The sensitivity and target analyses: the figure of the accounts, the typed change and the result.
constexpr int kFoelsomhedsAnalyser[] = {50, 51};
// Only column 1 is filled from the movements in these analyses; IndtastetKolonne keeps columns 2
// to 6 at 0 until figures are saved for the picture.
constexpr TDemoKolonne kFoelsomhedsKolonner[] = {
    {0, 1, "Regnskab", "", 0, 0, 0},
    {0, 2, "Ændring", "kr.", 0, 0, 0},
    {0, 3, "Ændring", "pct.", 0, 0, 0},
    {0, 4, "Enhed", "", 0, 0, 0},
    {0, 5, "Mængde", "", 0, 0, 0},
    {0, 6, "Resultat", "", 0, 0, 0},
};

void GemDemoLinier(sqlite3 *Db, int AnalyseNr, int Idag)
{
    // Inserts without looking for existing lines, so the analysis must have no lines with these
    // numbers beforehand, or the UNIQUE rule on analysis and line number is broken.
    for (const TDemoLinie &d : kDemoLinier) {
        auto l = std::make_shared<opgoerelsebilleder::TAnalyseLinieState>();
        l->setLinieNr(d.Nr);
        l->setLinieNavn(QString::fromUtf8(d.Navn));
        l->setOverskriftsLinie(d.Overskrift);
        l->setSumNiveau(d.SumNiveau);
        l->setGruppenr(d.Gruppe);
        // Gives an account of the line's own group: group 201 gives 2010, whose first three digits
        // are 201 again. Headings and sum lines get 0, and Efterposter posts nothing for account
        // 0.
        l->setGemPaaKontoGrund(d.Gruppe * 10);
        l->setKontoplanNr(1);
        l->setAjourDato(Idag);
        l->setAjourIni(QStringLiteral("DEMO"));
        GemLinie(Db, AnalyseNr, l, 0);
    }
}

void GemDemoKolonne(sqlite3 *Db, int AnalyseNr, const TDemoKolonne &D, int Idag)
{
    auto o = std::make_shared<TAnalyseKolonneOverskriftState>();
    o->setAnalyseNr(AnalyseNr);
    // The members that tell where a value comes from all get 'L', as the heading is national; the
    // loop over setters keeps them from drifting apart.
    for (auto setter : {&TAnalyseKolonneOverskriftState::setOprindelsesKode,
             &TAnalyseKolonneOverskriftState::setOverskriftNiveau, &TAnalyseKolonneOverskriftState::setKolonneNrNiv,
             &TAnalyseKolonneOverskriftState::setOverskrift1Niv, &TAnalyseKolonneOverskriftState::setOverskrift2Niv,
             &TAnalyseKolonneOverskriftState::setFordelingIdentNiv, &TAnalyseKolonneOverskriftState::setEnhedsTypeNiv})
        (o.get()->*setter)(QLatin1Char('L'));
    o->setKolonneNr(D.KolonneNr);
    o->setOverskrift1(QString::fromUtf8(D.Overskrift1));
    o->setOverskrift2(QString::fromUtf8(D.Overskrift2));
    o->setFordelingIdent(D.Fordeling);
    o->setEnhedsType(1);
    o->setAjourDato(Idag);
    o->setAjourIni(QStringLiteral("DEMO"));
    // A plain insert, which relies on the analysis having no national heading for this column yet.
    TSqlStatement(
        Db, "INSERT INTO analyse_kolonne (analyse_nr, system_nummer, kolonne_nr, medlemmer) VALUES (?1, -1, ?2, ?3)")
        .Bind(1, AnalyseNr)
        .Bind(2, D.KolonneNr)
        .Bind(3, Bankdata::SomJson(o))
        .Run();
    // A column whose first number is 0 gets a heading but no interval, which makes it a total, or
    // the rest when it is column 1 of a divided analysis.
    if (D.Fra == 0)
        return;
    auto i = std::make_shared<TAnalyseIntervalState>();
    i->setKolonneNr(D.KolonneNr);
    i->setIntervalFra(D.Fra);
    // The names are read from the tables of branches and places when the demo is made. If those
    // have no row for the number yet, the interval is stored with an empty name.
    i->setIntervalFraNavn(IntervalNavn(Db, Opdeling(AnalyseNr), kLand, D.Fra));
    i->setIntervalTil(D.Til);
    i->setIntervalTilNavn(IntervalNavn(Db, Opdeling(AnalyseNr), kLand, D.Til));
    i->setAjourDato(Idag);
    i->setAjourIni(QStringLiteral("DEMO"));
    i->setOprindelsesKode(QLatin1Char('L'));
    i->setMaaEditeres(true);
    TSqlStatement(Db, "INSERT INTO analyse_interval (analyse_nr, system_nummer, medlemmer) VALUES (?1, -1, ?2)")
        .Bind(1, AnalyseNr)
        .Bind(2, Bankdata::SomJson(i))
        .Run();
}

// Meant for empty analysis tables, since it only inserts into them. The lines are the same for all
// eight analyses; what sets the analyses apart is their columns.
void SeedAnalyseData(sqlite3 *Db)
{
    GemTekster(Db, 780, "Analyser", kAnalyseTekster, int(std::size(kAnalyseTekster)));
    const int idag = Hovedmodul::Today();
    for (const int analyse : {10, 11, 12, 13, 30, 40, 50, 51})
        GemDemoLinier(Db, analyse, idag);
    for (const TDemoKolonne &d : kDemoKolonner)
        GemDemoKolonne(Db, d.AnalyseNr, d, idag);
    for (const int analyse : kFordelteAnalyser) {
        for (const TDemoKolonne &d : kFordeltKolonner)
            GemDemoKolonne(Db, analyse, d, idag);
    }
    for (const int analyse : kFoelsomhedsAnalyser) {
        for (const TDemoKolonne &d : kFoelsomhedsKolonner)
            GemDemoKolonne(Db, analyse, d, idag);
    }
    // The same number 1 is used in both divisions, which the table allows since it is unique only
    // together with the division. The unit is number 2, "Ha".
    for (const auto &[opdeling, tekst] : {std::pair{'P', "Planteavl i alt"}, std::pair{'S', "Egne arealer"}}) {
        auto f = std::make_shared<opgoerelsebilleder::TAnalyseFordelingState>();
        f->setFordelingIdent(1);
        f->setFordelingTxt(QString::fromUtf8(tekst));
        f->setEnhedsType(2);
        f->setEnhedsNavn(EnhedsNavn(2));
        f->setAjourDato(idag);
        f->setAjourIni(QStringLiteral("DEMO"));
        GemFordeling(Db, QLatin1Char(opdeling), f, 0);
    }
}

} // namespace

// Each of the four groups sets its own handlers on the facade, and none of them depends on another
// having been registered first.
void RegisterAnalyse(TFacade &Facade)
{
    RegisterKolonner(Facade);
    RegisterIntervaller(Facade);
    RegisterLinier(Facade);
    RegisterBilleder(Facade);
}

// Has to run before the demo data is stored and before the handlers are called, as both expect the
// tables to exist.
void CreateAnalyseSchema(sqlite3 *Db)
{
    for (const char *sql : kAnalyseSchema)
        TStandinDatabase::Exec(Db, sql);
}

void SeedAnalyseDemo(sqlite3 *Db)
{
    SeedAnalyseData(Db);
}

void GenererAnalyseLinier(sqlite3 *Db, int AnalyseNr, int Antal)
{
    // Clears the analysis first, as the generated numbers from 1 upwards could meet existing ones.
    // With Antal 0 or below the analysis ends up without lines. Lines already saved for a picture
    // are kept in another table and are not touched.
    TSqlStatement(Db, "DELETE FROM analyse_linie WHERE analyse_nr = ?1").Bind(1, AnalyseNr).Run();
    const int idag = Hovedmodul::Today();
    constexpr int kGrupper[] = {101, 111, 121, 131, 201, 211, 221, 231, 311, 321};
    for (int n = 1; n <= Antal; ++n) {
        auto l = std::make_shared<opgoerelsebilleder::TAnalyseLinieState>();
        const bool sum = n % 10 == 0;
        const int gruppe = kGrupper[std::size_t(n % int(std::size(kGrupper)))];
        l->setLinieNr(n);
        l->setLinieNavn(sum ? QStringLiteral("Sum %1").arg(n) : QStringLiteral("Linie %1").arg(n));
        l->setSumNiveau(sum ? (n % 100 == 0 ? 2 : 1) : 0);
        l->setGruppenr(sum ? 0 : gruppe);
        // As in the demo lines, the account is the group times ten, and a sum line has neither
        // group nor account, so nothing is posted from it.
        l->setGemPaaKontoGrund(sum ? 0 : gruppe * 10);
        l->setKontoplanNr(1);
        l->setAjourDato(idag);
        l->setAjourIni(QStringLiteral("DEMO"));
        GemLinie(Db, AnalyseNr, l, 0);
    }
}

} // namespace OpgoerelseBillederAfskrivning
