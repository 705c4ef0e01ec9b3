#pragma once

// What the units of the statement-pictures module share: the facade's skeleton, the task period of a
// property, and the module's handler, schema and demo-data hooks.

#include <map>
#include <optional>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_s.h"

struct sqlite3;
struct TCall;
class TDispatcher;

namespace OpgoerelseBilleder {

using TFacade = opgoerelsebilleder::TOpgoerelseBillederFacadeSkeleton;

// The periods of a property's saved task choice ("Opgavevalg"): the statement period and last year's.
struct TOpgavePeriode
{
    int Fra = 0;
    int Til = 0;
    int SidsteFra = 0;
    int SidsteTil = 0;
};

// The task period of the property; refuses an unknown property and one without a saved task choice.
TOpgavePeriode OpgavePeriode(sqlite3 *Db, int SystemNummer);

// A statement posting of the demo data (amounts in øre, quantities in hundredths), linked to its
// counter-posting when Mod is not 0 and then under its running number; answers its row.
qint64 DemoPostering(sqlite3 *Db, int SystemNummer, char Type, int Dato, int Konto, const char *Tekst, qint64 BelobOere,
    qint64 Kvantum1 = 0, qint64 Mod = 0);
// A statement posting of the demo data on Konto and its counter-posting on Mod.
void DemoPar(sqlite3 *Db, int SystemNummer, char Type, int Dato, int Konto, int Mod, const char *Tekst,
    qint64 BelobOere, qint64 Kvantum1 = 0);

// The opening of an account in øre (the status postings of the day before the task period) and last year's
// closing as its opening and movements give it; the two agree when the opening was carried over.
struct TPrimoAfstemning
{
    qint64 Primo = 0;
    qint64 BeregnetSidsteUltimo = 0;
};
TPrimoAfstemning PrimoAfstemning(sqlite3 *Db, int SystemNummer, int Konto, const TOpgavePeriode &P);

// The rates of a depreciation object (a name account from 9600, its basic account a multiple of 50), in
// per cent: the depreciation and the price index its line and its detail lines carry.
constexpr double NavnekontoAfskrivningsPct = 4;
constexpr double NavnekontoPristalsPct = 2.5;

// The statement lines of the accounts from KontoFra to KontoTil (basic account * 100 + sub-account) over the
// period P: with VisAlle every account of the chart among them, else only the lines with an amount.
opgoerelsebilleder::OpgoerelseStateArray Kontolinier(
    sqlite3 *Db, int SystemNummer, const TOpgavePeriode &P, int KontoFra, int KontoTil, bool VisAlle);
// What the postings of the period P still lack of the closing that a status posting of its last day fixes on the
// account: that closing less the opening and the movements, in øre and hundredths; none without such a status
// posting.
struct TStatusForskel
{
    qint64 Belob = 0;
    qint64 Kvantum1 = 0;
    qint64 Kvantum2 = 0;
};
std::optional<TStatusForskel> StatusForskel(sqlite3 *Db, int SystemNummer, const TOpgavePeriode &P, int Konto);
// Whether the account is a line of the property-value picture, which sends the change of a closing quantity 2 as a
// tenth and reads the part of it that the status postings entered as a tenth; the postings keep it as typed.
bool Kvantum2ITiere(sqlite3 *Db, int SystemNummer, int Konto);
// The calculation of a picture for the task period: -1 never calculated, 0 calculated, 1 affected since.
int BilledeBeregning(sqlite3 *Db, int SystemNummer, const QString &Kode);
// Marks the picture calculated for the task period; refuses a picture the chart lacks and a locked task.
void MarkerBilledeBeregnet(sqlite3 *Db, int SystemNummer, const QString &Kode);
// The status information of a picture for the task period.
opgoerelse::StatusoplysningerState BilledeStatusoplysninger(sqlite3 *Db, int SystemNummer, const QString &Kode);

// Whether another logged-on session has the property's statement open in a picture.
bool IBrugIAndenSession(TCall &C, int SystemNummer);
// The picture the session goes to: with Start the task's first, else the one after the picture it last
// activated or was sent on to (the first when none); the session is then on it.
QString NaesteBillede(TCall &C, int SystemNummer, bool Start);

// The check marks, undo operations and recalculation confirmation of a picture, their tables and the
// pictures' error texts.
void RegisterTjek(TDispatcher &Dispatcher);
void CreateTjekSchema(sqlite3 *Db);
void SeedTjekTekster(sqlite3 *Db);
// Antal more lines of the bank picture "FI" for the property: accounts 6020 00 onwards with a closing
// balance on the last day of its task period (--picture-lines).
void GenererBilledLinier(sqlite3 *Db, int SystemNummer, int Antal);

// The pictures' states per area, the states users set on a picture, and the control totals of a task
// (OpgoerelseBillederTilstand.cpp); the demo's states of Østergård's pictures in year Aar.
void RegisterTilstande(TDispatcher &Dispatcher);
// The picture's counts of control outcomes into its status: errors, open warnings and accepted ones.
void TaelBilledetsKontroller(
    sqlite3 *Db, int SystemNummer, const QString &Kode, opgoerelse::TStatusoplysningerState &Status);
void CreateTilstandSchema(sqlite3 *Db);
void SeedTilstandDemo(sqlite3 *Db, int Aar);

// The pictures, statement lines, postings, proposals, picture states and the combined call.
void RegisterHandlers(TDispatcher &Dispatcher);
void CreateSchema(sqlite3 *Db);
void SeedDemo(sqlite3 *Db);
// A picture of the registered code Kode in the demo's chart after those it has, its own lines the accounts Fra to
// Til (basic account * 100 + sub-account), in every statement area (--picture).
void TilfoejBillede(sqlite3 *Db, const QString &Kode, int Fra, int Til);

// What the statement's VAT picture and preview take of the statement lines over the task period: a picture's
// linked lines, and the balance in øre of each account with postings from Fra to Til as its line shows it (the
// period's result below basic account 6000, as a status posting of its last day sets it, else the closing).
opgoerelsebilleder::OpgoerelseStateArray BilledeTilknyttedeLinier(
    sqlite3 *Db, int SystemNummer, const QString &Kode, bool VisAlle);
std::map<int, qint64> Saldi(sqlite3 *Db, int SystemNummer, int Fra, int Til);

// The change a status posting makes on a result account (below basic account 6000): its rows of one day set the
// account's closing figure of the year that ends that day, so the year's figure moves by that closing less what the
// year's postings give. In øre and hundredths in the statement's sign, with the branch and place of the day's first
// row (-1 for none); those of the days from Fra to Til.
struct TStatusAendring
{
    int Konto = 0;
    int Dato = 0;
    int Gren = -1;
    int Sted = -1;
    qint64 Belob = 0;
    qint64 Kvantum1 = 0;
    qint64 Kvantum2 = 0;
};
QList<TStatusAendring> ResultatStatusAendringer(sqlite3 *Db, int SystemNummer, int Fra, int Til);

} // namespace OpgoerelseBilleder
