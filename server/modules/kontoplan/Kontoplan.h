#pragma once

// What the units of the chart-of-accounts modules share: the refusals with their error codes and
// texts, the levels of the charts (national, district, property) with who may change what at each, and
// the dates of the entries. The account facade's units and the other-chart facade's units use them alike.

#include <QChar>
#include <QList>
#include <QString>

#include "StandinFault.h"
#include "interfaces/kontoplan/dk_kov_q27_kontoplan_s.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_s.h"

struct sqlite3;
struct TCall;

namespace Kontoplan {

using TFacade = kontoplan::TKontoplanFacadeSkeleton;
using TOvrigeFacade = kontoplanovrige::TKontoplanOvrigeFacadeSkeleton;

// A refusal of the modules: its error code (area 6 of the error texts) and its text; "%1" in the text
// takes the detail that the refusal names.
struct TFejl
{
    int Code;
    const char *Text;
};

constexpr TFejl kIngenAdgang{1006001, "Du har ikke adgang til at rette kontoplanen på dette niveau."};
constexpr TFejl kKontoplanUkendt{1006002, "Kontoplanen findes ikke."};
constexpr TFejl kKredsUkendt{1006003, "Kredsen findes ikke."};
constexpr TFejl kEjendomUkendt{1006004, "Ejendommen findes ikke."};
constexpr TFejl kEjendomAndenKreds{1006005, "Ejendommen hører ikke til kredsen."};
constexpr TFejl kEjendomAndenKontoplan{1006006, "Ejendommen bruger en anden kontoplan."};
constexpr TFejl kNiveauUgyldigt{1006007, "Ukendt niveau: %1."};
constexpr TFejl kDatoUgyldig{1006008, "Ugyldig dato: %1."};
constexpr TFejl kAntalUgyldigt{1006009, "Antal må ikke være negativt."};
constexpr TFejl kKontoNrUgyldigt{1006010, "Ulovligt kontonummer."};
constexpr TFejl kKontoNrForskellig{1006011, "Kontonummeret passer ikke til kontoen."};
constexpr TFejl kKontoUkendt{1006012, "Kontoen findes ikke på dette niveau."};
constexpr TFejl kKontoTekstMangler{1006013, "Kontoen skal have en tekst."};
constexpr TFejl kKodeUgyldig{1006014, "Ugyldig værdi i feltet %1."};
constexpr TFejl kGrundkontoMangler{1006015, "Grundkontoen skal oprettes før dens underkonti."};
constexpr TFejl kKontoRettetLavere{1006016, "Kontoen er rettet på et lavere niveau og kan ikke slettes."};
constexpr TFejl kKontoHarUnderkonti{1006017, "Grundkontoen har underkonti og kan ikke slettes."};
constexpr TFejl kKontoAnvendt{1006018, "Kontoen er anvendt og kan ikke slettes."};
constexpr TFejl kFastlagt{1006019, "Feltet %1 fastlægges på det niveau, der ejer posten."};
constexpr TFejl kIkkeNavnekonto{1006020, "Kontoen er ikke en navnekonto."};
constexpr TFejl kIntervalUlige{1006021, "Kontointervallerne skal angives parvis, fra og til."};
constexpr TFejl kKontoSpaerret{1006022, "Kontoen er slettet eller ugyldig og kan ikke bruges til bogføring."};
constexpr TFejl kKontoAnvendtAendres{1006023, "Kontoen er anvendt på ejendommen. Vil du gemme ændringen alligevel?"};
constexpr TFejl kOverskriftTekstMangler{1006030, "Overskriften skal have en tekst."};
constexpr TFejl kOverskriftNiveau{1006031, "Overskriften hører til et andet niveau."};
constexpr TFejl kOverskriftUkendt{1006032, "Overskriften findes ikke på dette niveau."};
constexpr TFejl kOverskriftFindes{1006033, "Der står allerede en overskrift på det sted."};
constexpr TFejl kOverskriftUgyldig{1006034, "Overskriftens konto og niveau skal være større end 0."};
constexpr TFejl kProdGrenNrUgyldigt{1006040, "Produktionsgrenens nummer skal være mellem 1 og 9999."};
constexpr TFejl kProdGrenUkendt{1006041, "Produktionsgrenen findes ikke på dette niveau."};
constexpr TFejl kProdGrenTekstMangler{1006042, "Produktionsgrenen skal have en tekst."};
constexpr TFejl kProdGrenAnvendt{1006043, "Produktionsgrenen er anvendt og kan ikke slettes."};
constexpr TFejl kProdGrenRettetLavere{1006044, "Produktionsgrenen er rettet på et lavere niveau og kan ikke slettes."};
constexpr TFejl kEjerNiveauForkert{1006045, "Ejerniveauet passer ikke til operationen: %1."};
constexpr TFejl kAktivPassivUgyldig{1006046, "Aktiv/passiv-koden skal være blank, A eller P."};
constexpr TFejl kSamleGrenUkendt{1006050, "Den samlede produktionsgren findes ikke."};
constexpr TFejl kIntervalUgyldigt{1006051, "Intervallet skal gå fra en produktionsgren til en senere eller samme."};
constexpr TFejl kIntervalOverlapper{
    1006052, "Intervallet overlapper et andet interval af den samlede produktionsgren."};
constexpr TFejl kIntervalUkendt{1006053, "Intervallet findes ikke."};
constexpr TFejl kIntervalLister{1006054, "Listerne over fra- og til-produktionsgrene skal være lige lange."};
constexpr TFejl kBetalingsartNrUgyldigt{1006060, "Betalingsartens nummer skal være større end 0."};
constexpr TFejl kBetalingsartUkendt{1006061, "Betalingsarten findes ikke på dette niveau."};
constexpr TFejl kBetalingsartKonto{1006062, "Betalingsartens konto findes ikke i kontoplanen."};
constexpr TFejl kStedKodeUgyldig{1006070, "Stedets kode skal være større end 0."};
constexpr TFejl kStedUkendt{1006071, "Stedet findes ikke på dette niveau."};
constexpr TFejl kStedTekstMangler{1006072, "Stedet skal have en tekst."};
constexpr TFejl kStedPeriode{1006073, "Stedets gyldighedsperiode slutter før den begynder."};
constexpr TFejl kStedOverlapper{1006074, "Stedet har allerede en gyldighedsperiode, der overlapper."};
constexpr TFejl kStedRettetLavere{1006075, "Stedet er rettet på et lavere niveau og kan ikke slettes."};
constexpr TFejl kMomsKodeUgyldig{1006080, "Momskoden skal være større end 0."};
constexpr TFejl kMomsSatsUgyldig{1006081, "Momssatsen skal ligge mellem 0 og 100."};
constexpr TFejl kMomsForvalgUgyldigt{1006082, "Momskodens forvalg skal være ét bogstav."};
constexpr TFejl kMomsUkendt{1006083, "Momssatsen findes ikke."};
constexpr TFejl kMomsOverlapper{1006084, "Momskoden har allerede en sats i en periode, der overlapper."};
constexpr TFejl kMomsPeriode{1006085, "Momssatsens periode slutter før den begynder."};

// A new key that the level already holds, as another session may have taken it since the client's own
// check: the codes and texts of that check (error-text area 100).
constexpr TFejl kKontoNrFindes{1100020, "Kontonummeret er allerede brugt af en anden konto i kontoplanen."};
constexpr TFejl kNoegleFindes{1100046, "Der findes allerede en linje med samme nøgle."};
constexpr TFejl kStedFindes{1100048, "Der findes allerede et sted med samme nummer og fra-dato."};
constexpr TFejl kProdGrenFindes{1100049, "Der findes allerede en produktionsgren med samme nummer."};

// The InvalidStateException of Fejl, with Detail in place of "%1".
EStandinFault Refusal(const TFejl &Fejl, const QString &Detail = QString());

// Server user types that the access rules know.
constexpr int kSystemAdministrator = 1;
constexpr int kKonsulent = 10;
constexpr int kLandsAdministrator = 12;
constexpr int kKredsAdministrator = 21;

// A level of the charts: national (no district, no property), a district, or a property with its
// district. -1 stands for none.
struct TNiveau
{
    int KredsNr = -1;
    int SystemNr = -1;

    bool IsLand() const { return KredsNr < 0 && SystemNr < 0; }
    bool IsEjendom() const { return SystemNr >= 0; }
    // 'L', 'K' or 'E'.
    QChar Bogstav() const;
    // 0 national, 1 district, 2 property: the ordinal of the levels' enumerations.
    int Ordinal() const;
    // The levels above this one, the national first.
    QList<TNiveau> Overliggende() const;
    bool operator==(const TNiveau &) const = default;
};

// The level of a district and property as an operation names them: a property's district comes from
// the property (a given district other than -1 must be his), a district must exist.
TNiveau FindNiveau(sqlite3 *Db, int KredsNr, int SystemNr);
// The level that a level letter ('L', 'K' or 'E') names with the district and property given.
TNiveau NiveauAfBogstav(sqlite3 *Db, QChar Bogstav, int KredsNr, int SystemNr);
// The chart must exist and, at a property's level, be the property's.
void CheckKontoplan(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau);
// The chart of accounts of a property.
int EjendommensKontoplan(sqlite3 *Db, int SystemNr);

// Changes at national level need a system administrator or a national administrator; at district level a system
// administrator or the district's own administrator or consultant; at property level a legalisation on the
// property that is not for reading only (or a system administrator). HarRet answers whether the session's user may;
// RequireRet refuses him.
bool HarRet(const TCall &Call, sqlite3 *Db, const TNiveau &Niveau);
void RequireRet(const TCall &Call, sqlite3 *Db, const TNiveau &Niveau);

// A date yyyymmdd; Open allows 0 (none).
bool IsDato(int Dato, bool Open);
void CheckDato(int Dato, bool Open);
// A period [Fra, Til] with Til 0 for open-ended, and whether it holds Dato.
bool Gaelder(int Fra, int Til, int Dato);
bool Overlapper(int Fra1, int Til1, int Fra2, int Til2);

// A character as stored: the character with code 0 (an unset member) is the blank.
QChar Blank(QChar C);

// The error texts of the codes the chart-of-accounts screens show and the refusals above take.
void SeedTekster(sqlite3 *Db);

// The accounts' demo data and handlers.
void CreateKontoSchema(sqlite3 *Db);
void SeedKontoDemo(sqlite3 *Db);
void RegisterKonti(TFacade &Facade);
// Adds Antal national accounts to the chart: sub-accounts of basic accounts no level has yet, spread
// over the numbers, with searchable texts; every tenth has two supplementary lines. An unknown chart or
// a count the free basic accounts cannot hold raises Exception.
void GenererKonti(sqlite3 *Db, int KontoplanNr, qint64 Antal);

// A heading of a chart's accounts ('K', first account) or of the production branches ('P', first
// branch, chart 0) at a level; Gren is its depth in the tree of headings.
constexpr char kKontoOverskrift = 'K';
constexpr char kGrenOverskrift = 'P';

struct TOverskrift
{
    QString Id; // empty: no heading
    TNiveau Niveau;
    int Fra = 0;
    int Gren = 0;
    QString Tekst;
};

// A heading as it travels; its level is the one of its "kontoNiveau".
template<class TState>
TOverskrift OverskriftAf(const TState &State, int Fra)
{
    TOverskrift o;
    o.Id = State.id();
    const int ordinal = int(State.kontoNiveau());
    o.Niveau = TNiveau{ordinal >= 1 ? 0 : -1, ordinal >= 2 ? 0 : -1};
    o.Fra = Fra;
    o.Gren = State.grenNiveau();
    o.Tekst = State.overskriftsTekst();
    return o;
}

// The headings the level sees, by place.
QList<TOverskrift> ListOverskrifter(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau);
// Stores a heading of the level: one whose id names a heading of the level changes it in place (it may
// move); any other is new at its place.
void GemOverskrift(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau, const TOverskrift &O);
// Deletes the level's heading that the id names, or else the one at its place; answers the heading
// above that now stands there, with an empty id when none does.
TOverskrift SletOverskrift(sqlite3 *Db, char Art, int KontoplanNr, const TNiveau &Niveau, const TOverskrift &O);

// The headings of the charts and the production branches, and the charts themselves.
void CreateOverskriftSchema(sqlite3 *Db);
void SeedOverskriftDemo(sqlite3 *Db);
void RegisterOverskrifter(TFacade &Facade);

// The account of a payment type or the text of an account as the level sees it: for the other chart's
// units. KontoTekst answers an empty text when the level sees no such account.
bool KontoFindes(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer);
QString KontoTekst(sqlite3 *Db, int KontoplanNr, const TNiveau &Niveau, int KontoNummer);
// The property's account as its own chart shows it; null when there is none.
kontoplan::KontoState KontoAfEjendom(sqlite3 *Db, int SystemNr, int Grundkonto, int Specifikation);
// Whether an account the level sees names the production branch as its default; MedLavere also counts
// the accounts of the levels below it.
bool ProduktionsgrenBrugtAfKonto(sqlite3 *Db, const TNiveau &Niveau, int ProduktionsgrensNummer, bool MedLavere);

// The other chart: production branches with their collective intervals, payment types, places and VAT
// rates.
void CreateProduktionsgrenSchema(sqlite3 *Db);
void SeedProduktionsgrenDemo(sqlite3 *Db);
void RegisterProduktionsgrene(TOvrigeFacade &Facade);
void CreateBetalingsartSchema(sqlite3 *Db);
void SeedBetalingsartDemo(sqlite3 *Db);
void RegisterBetalingsarter(TOvrigeFacade &Facade);
void CreateStedSchema(sqlite3 *Db);
void SeedStedDemo(sqlite3 *Db);
void RegisterSteder(TOvrigeFacade &Facade);

} // namespace Kontoplan
