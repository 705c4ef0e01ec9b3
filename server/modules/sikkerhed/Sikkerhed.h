#pragma once

// What the units of the security module share: their schema, demo-data and handler hooks, the refusals
// with their error codes and texts, who may call what, and the forms in which users and districts
// travel.

#include <optional>

#include <QString>

#include "StandinFault.h"
#include "StandinUsers.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_s.h"

struct sqlite3;
struct TCall;

namespace Sikkerhed {

using TFacade = sikkerhed::TSikkerhedFacadeSkeleton;

// A refusal of the module: its error code (area 5 of the error texts) and its text.
struct TFejl
{
    int Code;
    const char *Text;
};

constexpr TFejl kIngenAdgang{1005001, "Du har ikke adgang til denne funktion."};
constexpr TFejl kBrugerUkendt{1005002, "Brugeren findes ikke."};
constexpr TFejl kIngenKreds{1005003, "Brugeren hører ikke til en kreds."};
constexpr TFejl kKodeForskellig{1005010, "De to adgangskoder er ikke ens."};
constexpr TFejl kKodeForKort{1005011, "Adgangskoden skal have mindst 6 tegn."};
constexpr TFejl kKodeForLang{1005012, "Adgangskoden må højst have 8 tegn, for der kan ikke skrives flere ved log ind."};
constexpr TFejl kKredsUkendt{1005020, "Kredsen findes ikke."};
constexpr TFejl kKredsFindes{1005021, "Der findes allerede en kreds med det nummer."};
constexpr TFejl kKredsNrUgyldigt{1005022, "Kredsnummeret skal være større end 0."};
constexpr TFejl kKredsNrAendret{1005023, "Kredsens nummer kan ikke ændres."};
constexpr TFejl kKredsIBrug{1005024, "Kredsen har ejendomme, brugere eller afdelinger og kan ikke slettes."};
constexpr TFejl kKredsIdFindes{1005025, "Der findes allerede en kreds med det kreds-ID."};
constexpr TFejl kBrugerIdMangler{1005030, "Bruger-ID skal udfyldes."};
constexpr TFejl kBrugerFindes{1005031, "Der findes allerede en bruger med det bruger-ID."};
constexpr TFejl kBrugerIdAendret{1005032, "Bruger-ID kan ikke ændres."};
constexpr TFejl kBrugerKodeMangler{1005033, "En ny bruger skal have en adgangskode."};
constexpr TFejl kEgenBruger{1005034, "Du kan ikke slette din egen bruger."};
constexpr TFejl kBrugertypeUgyldig{1005040, "Brugertypen skal være større end 0."};
constexpr TFejl kLinieDobbelt{1005041, "Et linjenummer står to gange under samme brugertype."};
constexpr TFejl kBrugertypeUkendt{1005042, "Brugertypen findes ikke."};
constexpr TFejl kEjendomUkendt{1005050, "Ejendommen findes ikke."};
constexpr TFejl kLegaliseringUkendt{1005051, "Legaliseringen findes ikke."};
constexpr TFejl kLegaliseringFindes{1005052, "Brugeren er allerede legaliseret på ejendommen."};
// The client's new-property dialog knows a taken number by its code, and proposes the next one.
constexpr TFejl kEjendomsNrOptaget{1517002, "Ejendomsnummeret er allerede brugt i kredsen."};
constexpr TFejl kEjendomsNrUgyldigt{1005061, "Ejendomsnummeret skal være større end 0."};
constexpr TFejl kKontoplanUkendt{1005062, "Kontoplanen findes ikke."};
constexpr TFejl kEjendomNavnMangler{1005063, "Ejendommen skal have et navn."};
constexpr TFejl kDriftsgrenUkendt{1005064, "Driftsgrenen findes ikke i kontoplanen."};
constexpr TFejl kDownloadLogUkendt{1005070, "Download-loggen findes ikke."};
// What the log-on asks of the user (area 201 and 202 of the error texts, the client's own).
constexpr TFejl kKodeMidlertidig{1201013, "Din adgangskode er midlertidig og skal skiftes, før du fortsætter."};
constexpr TFejl kKodeUdloebet{1201040, "Din adgangskode er udløbet og skal skiftes, før du fortsætter."};
constexpr TFejl kKodeUdloeberIMorgen{1202080, "Din adgangskode udløber i morgen."};

// The InvalidStateException of Fejl.
EStandinFault Refusal(const TFejl &Fejl);

// Server user types that the access rules know.
constexpr int kSystemAdministrator = 1;
constexpr int kKredsAdministrator = 21;
constexpr int kKredsMedarbejder = 20;
// Shortest and longest password the server takes; the log-on field takes 8 characters.
constexpr int kMinKodeLaengde = 6;
constexpr int kMaxKodeLaengde = 8;
// Days a changed password lasts, for a user whose password runs out.
constexpr int kKodeGyldigDage = 90;

// The session's user as he is stored now; refuses when he is gone or inactive.
TUserRecord SessionUser(const TCall &Call, sqlite3 *Db);
// Administrators: server type 1 for every district, type 21 for his own district only.
bool IsKredsAdministrator(const TUserRecord &User, int KredsNr);
void RequireSystemAdministrator(const TUserRecord &User);
void RequireKredsAdministrator(const TUserRecord &User, int KredsNr);
void RequireAdministrator(const TUserRecord &User);
// The district's update right, which undoing the locks on a property's work wants: server type 1 for
// every property, the other types below 30 but type 20 for their own district's properties.
void RequireKredsRet(const TCall &Call, sqlite3 *Db, int SystemNummer);

// The district identifier of a district; empty for none.
QString KredsIdOf(sqlite3 *Db, int KredsNr);
bool KredsFindes(sqlite3 *Db, int KredsNr);

// A user's type on a property by his legalisation, one in the district KredsNr first; 0 without one.
int LegaliseringsType(sqlite3 *Db, const QString &BrugerId, int EjendomsNummer, int KredsNr);

// A text in the user-name and password encoding and back; a text that does not decode is a broken call.
QString Encipher(const TCall &Call, const QString &Text);
QString Decipher(const TCall &Call, const QString &Text, const char *What);

// A user as he travels: ids enciphered, never a password; -1 as his property when he has legalisations
// and no property of his own.
sikkerhed::BrugerState BrugerStateOf(const TCall &Call, sqlite3 *Db, const TUserRecord &User);

// Districts with their identifiers and service permissions.
void CreateKredsSchema(sqlite3 *Db);
void SeedKredsDemo(sqlite3 *Db);
void RegisterKredse(TFacade &Facade);

// Log-on, log-off, property locks, password changes and the download log.
void CreateLogonSchema(sqlite3 *Db);
void RegisterLogon(TFacade &Facade);

// Users, farmers' user types and legalisations.
void CreateBrugerSchema(sqlite3 *Db);
void SeedBrugerDemo(sqlite3 *Db);
void RegisterBrugere(TFacade &Facade);

// New properties.
void CreateEjendomSchema(sqlite3 *Db);
void RegisterEjendomme(TFacade &Facade);

} // namespace Sikkerhed
