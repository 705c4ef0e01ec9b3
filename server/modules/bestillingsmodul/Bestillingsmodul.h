#pragma once

// The ordering facade's parts in files of their own: the text and sum lines of printout orders, the run
// types with the runs ordered of them, the order numbers with their editions and collective orders, the
// sections and notes of a printout, the ordering of printouts itself and the address of the UBX benchmark
// page. What they share: the levels an order works at, the checks of an order number and an edition, and
// the refusals of the module.

#include <QChar>
#include <QString>
#include <QStringList>

#include "StandinFault.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"
#include "modules/hovedmodul/Hovedmodul.h"

struct sqlite3;

namespace Bestillingsmodul {

using TFacade = bestillingsmodul::TBestillingsModulFacadeSkeleton;

// Refusals; their texts are the server's error texts of areas 904 and 905.
constexpr int kUdfyldBestilling = 1905100;
constexpr int kUgyldigUdgave = 1905110;
constexpr int kIkkeLandmandsUdskrift = 1905120;
constexpr int kUkendtUdgave = 1904504;
constexpr int kUkendtBestilling = 1905140;

// The level an operation works at: "L" land, "K" a district, "E" a property. Sted is where the level
// keeps its own values (0 at land, the district, the system number); Kreds is the district a property
// level reads the district's values of.
struct TNiveau
{
    QChar Bogstav = u'L';
    int Kreds = -1;
    int SystemNummer = -1;

    int Sted() const { return Bogstav == u'E' ? SystemNummer : Bogstav == u'K' ? Kreds : 0; }
};

// A property when the system number is one above 0 (it must exist), else a district above 0, else land.
TNiveau NiveauAf(sqlite3 *Db, int KredsNummer, int SystemNummer);

// The edition letter in upper case; anything but A to J is refused (kUgyldigUdgave).
QChar GyldigUdgave(sqlite3 *Db, QChar Udgave);
// Refuses an order number below 0 (kUdfyldBestilling) or one that is not kept (kUkendtBestilling).
void KraevBestilling(sqlite3 *Db, int BestillingsNummer);
// The name of an edition as the district sees it (its own, else the land's); empty when it has none.
QString UdgaveNavn(sqlite3 *Db, int BestillingsNummer, int Kreds, QChar Udgave);

// The refusal Code with its stored text, its "%s" filled with Parametre in order, on the property
// Egenskab of the object ObjectId (either may be empty): the master data module's.
using Hovedmodul::Afvisning;
// The same as one entry of an operation's list of questions or messages.
generel::InvalidStateState Indvending(
    sqlite3 *Db, int Code, const QString &ObjectId, const QString &Egenskab = {}, const QStringList &Parametre = {});

void CreateTekstSumSchema(sqlite3 *Db);
void SeedTekstSumDemo(sqlite3 *Db);
void RegisterTekstSumLinier(TFacade &Facade);
void CreateKoerselSchema(sqlite3 *Db);
void SeedKoerselDemo(sqlite3 *Db);
void RegisterKoersler(TFacade &Facade);
// Order numbers with their names and closing codes, edition names, farmers' printouts, collective orders.
void CreateNumreSchema(sqlite3 *Db);
void SeedNumreDemo(sqlite3 *Db);
void RegisterNumre(TFacade &Facade);
// Sections and notes with the editions that include them, per level.
void CreateAfsnitSchema(sqlite3 *Db);
void SeedAfsnitDemo(sqlite3 *Db);
void RegisterAfsnit(TFacade &Facade);
// The set-up, the open orders, the printouts ready for ordering, their transfer and start.
void CreateBestillingSchema(sqlite3 *Db);
void RegisterBestillinger(TFacade &Facade);
// The address of the UBX benchmark page.
void RegisterUBX(TFacade &Facade);

} // namespace Bestillingsmodul
