#pragma once

// What the units of the statement-pictures module share: the facade's skeleton, the task period of a
// property, and the module's handler, schema and demo-data hooks.

#include <map>

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_s.h"

struct sqlite3;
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
// counter-posting when Mod is not 0; answers its row.
qint64 DemoPostering(sqlite3 *Db, int SystemNummer, char Type, int Dato, int Konto, const char *Tekst, qint64 BelobOere,
    qint64 Kvantum1 = 0, qint64 Mod = 0);
// A statement posting of the demo data on Konto and its counter-posting on Mod.
void DemoPar(sqlite3 *Db, int SystemNummer, char Type, int Dato, int Konto, int Mod, const char *Tekst,
    qint64 BelobOere, qint64 Kvantum1 = 0);

// What the statement's VAT picture and preview take of a picture's calculation over the task period: its
// state (-1 never calculated, 0 calculated, 1 affected since), the mark that it is calculated (false, and
// nothing marked, while its task is locked), its status information and its own statement lines.
int BilledeBeregning(sqlite3 *Db, int SystemNummer, const QString &Kode);
bool MarkerBilledeBeregnet(sqlite3 *Db, int SystemNummer, const QString &Kode);
opgoerelse::StatusoplysningerState BilledeStatus(sqlite3 *Db, int SystemNummer, const QString &Kode);
opgoerelsebilleder::OpgoerelseStateArray BilledeLinier(
    sqlite3 *Db, int SystemNummer, const QString &Kode, bool VisAlle);
// The balance in øre of each account with postings from Fra to Til, as its statement line shows it: the
// period's result below basic account 6000, else the closing.
std::map<int, qint64> Saldi(sqlite3 *Db, int SystemNummer, int Fra, int Til);

// The pictures, statement lines, postings, proposals, picture states and the combined call.
void RegisterHandlers(TDispatcher &Dispatcher);
void CreateSchema(sqlite3 *Db);
void SeedDemo(sqlite3 *Db);

} // namespace OpgoerelseBilleder
