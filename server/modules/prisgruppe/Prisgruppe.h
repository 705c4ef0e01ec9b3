#pragma once

// What the price-group units share: the versions of price groups and posting rules, kept per level as the
// charts keep theirs (national, district, property). Each level keeps rows by key (a price-group number, or
// account * 1000 + formula) with their own periods and the values the row sets, as a JSON object under the
// members' wire keys. What a level sees at a date is the row in force then at the top level that has one
// (the owner) overlaid by the rows in force at the levels below it down to the level itself; a value's level
// mark names the level whose row set it, a blank when none did.

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include <boost/json.hpp>

#include "StandinJson.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_s.h"
#include "modules/kontoplan/Kontoplan.h"

struct sqlite3;
struct TCall;

namespace Prisgruppe {

using Kontoplan::TFejl;
using Kontoplan::TNiveau;

// Area 30 of the error texts.
constexpr TFejl kPeriodeUgyldig{1030001, "Gyldighedsperioden slutter før den begynder."};
constexpr TFejl kPrisgruppeUkendt{1030002, "Prisgruppen findes ikke."};
constexpr TFejl kPrisgruppeNummerUgyldigt{1030003, "Prisgruppens nummer skal være mellem 1 og 999999."};
constexpr TFejl kOverlapper{1030004, "Der findes allerede en version med en gyldighedsperiode, der overlapper."};
constexpr TFejl kVersionUkendt{1030005, "Versionen findes ikke på dette niveau."};
constexpr TFejl kRettetLavere{1030006, "Versionen er rettet på et lavere niveau og kan ikke slettes."};
constexpr TFejl kKontoUkendt{1030007, "Kontoen %1 findes ikke i kontoplanen."};
constexpr TFejl kFormelUmulig{1030008, "Formel %1 kan ikke anvendes på kontoen."};
constexpr TFejl kKonteringUkendt{1030009, "Sammenhængen findes ikke."};
constexpr TFejl kDatoUgyldig{1030010, "Ugyldig dato: %1."};
// Area 125, the price-group screen's.
constexpr TFejl kJaNejUgyldig{1125008, "Kode J/N skal være J, N eller blank."};
// Area 126, the posting-rule screen's.
constexpr TFejl kSpecifikationerOmvendt{1126031, "Til-specifikationen må ikke være mindre end fra-specifikationen."};

// The open end of a period.
constexpr int kAaben = 99991231;

// A kind of versioned entry: its letter in the table, its value class, the members a level below the owner
// may set (each with a "...Niv" mark), the member of the level that defines the version, and the empty
// value of a member (a value no level sets: not stored).
struct TArt
{
    char Bogstav;
    const TWireStruct &Struct;
    std::vector<std::string> Vaerdier;
    const char *NiveauMedlem;
    bool (*ErTom)(std::string_view Key, const boost::json::value &Value);
};

struct TRaekke
{
    TNiveau Niveau;
    qint64 Noegle = 0;
    int Fra = 0;
    int Til = kAaben;
    boost::json::object Medlemmer;
    int AjourDato = 0;
    QString AjourInit;
};

// The rows in force at Dato that Niveau sees, by key from Fra to Til (both included), each key's rows the
// top level first.
std::vector<std::vector<TRaekke>> RaekkerGaeldende(
    sqlite3 *Db, const TArt &Art, const TNiveau &Niveau, int Dato, qint64 Fra, qint64 Til);
std::vector<TRaekke> RaekkerGaeldende(sqlite3 *Db, const TArt &Art, const TNiveau &Niveau, int Dato, qint64 Noegle);

// The entry as a level sees it from its rows (the top level first): the values overlaid, each mark, the
// level of the version (its lowest row), the update of that row, and the id of that row. Every level that
// sees the same rows sees the same entry under the same id.
boost::json::object Effektiv(const TArt &Art, const std::vector<TRaekke> &Raekker);

// The id of an entry: its key and the level and start of the row that defines its version.
QString Id(const TArt &Art, qint64 Noegle, const TNiveau &Niveau, int Fra);
struct TId
{
    qint64 Noegle = 0;
    TNiveau Niveau;
    int Fra = 0;
};
std::optional<TId> LaesId(const TArt &Art, const QString &Id);

// The invalid state of Fejl on the property Egenskab of the value with id ObjektId.
std::shared_ptr<generel::TInvalidStateState> Indvending(
    const char *CName, const QString &ObjektId, const char *Egenskab, const TFejl &Fejl, const QString &Detail = {});

// The objections to a period sent (Til 0: open-ended) on the value with id ObjektId: a date that is none, or
// an end before the start.
void TjekPeriode(const char *CName, const QString &ObjektId, int Fra, int Til, generel::InvalidStateStates &Fejl);

// Stores what the level sets of the version sent (Sendt: a tilDato of 0 is open-ended, an id not new names the
// row it replaces): the owner every value not empty, a lower level the values marked "*" or with its own
// letter and those that differ from the level above; a lower level that then sets nothing keeps no row. A
// period that overlaps another row of the level answers an invalid state on "fraDato" and stores nothing (no
// rows). Answers the rows the level sees afterwards at Dato, or at the start of the period when Dato lies
// outside it.
std::optional<std::vector<TRaekke>> Gem(const TCall &Call, sqlite3 *Db, const TArt &Art, qint64 Noegle,
    const TNiveau &Niveau, boost::json::object Sendt, int Dato, generel::InvalidStateStates &Indvendinger,
    const char *CName);

// Deletes the level's own row in force at Dato (the owner's only while no lower level has rows of the key)
// and answers the rows the level sees afterwards (none: empty).
std::vector<TRaekke> SletVersion(sqlite3 *Db, const TArt &Art, qint64 Noegle, const TNiveau &Niveau, int Dato);

// Ends the row of the level that begins on Fra (0: the one in force at Dato) at Dato; false when there is
// none.
bool Stop(sqlite3 *Db, const TArt &Art, qint64 Noegle, const TNiveau &Niveau, int Fra, int Dato);

// Deletes every row of every level of the keys from Fra to Til.
void SletAlle(sqlite3 *Db, const TArt &Art, qint64 Fra, qint64 Til);

// Stores a row as it stands (demo data).
void StoreRaekke(sqlite3 *Db, const TArt &Art, const TRaekke &R);

using StandinJson::Decoded;
using StandinJson::Encoded;
using StandinJson::Heltal;
using StandinJson::JsonText;
using StandinJson::Text;

// The national level: the one the operations without a level change.
inline TNiveau Land()
{
    return TNiveau();
}

// The level of an operation's district and property (Kontoplan::FindNiveau).
TNiveau Niveau(sqlite3 *Db, int KredsNummer, int SystemNummer);

// The demo data and handlers of the price groups and of the posting rules.
extern const TArt PrisgruppeArt;
extern const TArt KonteringArt;
void CreateSchema(sqlite3 *Db);
void SeedPrisgrupper(sqlite3 *Db);
void SeedKonteringer(sqlite3 *Db);
// The texts of the codes the price-group screens show (areas 125 and 126).
void SeedPrisgruppeFejltekster(sqlite3 *Db);
void RegisterKonteringer(prisgruppe::TPrisgruppeFacadeSkeleton &Facade);
// The price group's text as the level sees it at the date; empty for none.
QString PrisgruppeTekst(sqlite3 *Db, const TNiveau &Niveau, int Dato, int Nummer);
// Whether formula Formel may be used on Konto.
bool FormelMulig(int Formel, int Konto);

} // namespace Prisgruppe
