#pragma once

// What the two remarks facades share: one store of orders, sections, legal placements (idents), overview
// lines and copy orders, which both versions serve. A record travels here as the JSON object of its
// wire keys, which both versions' records share but for the members each has alone.
//
// Lines are kept per level as the chart is: a line belongs to the level that made it (national, a
// district, a property) and is seen by that level and the levels below it; a level below may set its own
// active code, validity end, name, text type, order, twelve-month choice and new-page mark of the line,
// each value's "Niv" member naming the level whose value it shows.

#include <vector>

#include <QString>

#include <boost/json/object.hpp>

#include "interfaces/generel/dk_kov_q27_generel_i.h"

struct sqlite3;
struct TCall;

namespace Bemerkninger {

// The view that the overview operations take: whose remarks, which lines, the level and the period.
struct TVisning
{
    bool OnlineBruger = false;
    int Visning = 0; // 0 only active lines, 1 all valid ones, 2 all
    int KredsNr = -1;
    int SystemNummer = -1;
    int FraDato = 0;
    int TilDato = 0;
};

// The second version carries the whole text of a line; the first leaves it to the line's document.
enum class TVersion { Foerste, Anden };

using TRecords = std::vector<boost::json::object>;

// Orders, sections, placements and idents (the same records in both versions).
QString BestillingsTekst(sqlite3 *Db, int BestillingsNummer);
TRecords Bestillinger(sqlite3 *Db);
TRecords Afsnit(sqlite3 *Db, int KredsNummer, int BestillingsNummer);
TRecords Identer(sqlite3 *Db, int BestillingsNummer);
TRecords Placeringer(sqlite3 *Db, int KredsNummer, int BestillingsNummer, int Afsnit, int DelAfsnit);
boost::json::object GemIdent(sqlite3 *Db, const TCall &Call, const boost::json::object &Ident);
void SletIdent(sqlite3 *Db, const boost::json::object &Ident);

// Overview lines. A save answers nothing but Advarsler while a warning it has not been told to accept
// stands; else the saved line, then the copy source as the copy left it (with the source's id as oldId).
// A delete answers what the level now sees in the line's place: an empty id when nothing.
TRecords ListOversigt(sqlite3 *Db, const TVisning &Visning, int BestillingsNummer);
TRecords GemOversigt(sqlite3 *Db, const TCall &Call, TVersion Version, const TVisning &Visning,
    const boost::json::object &Linie, const boost::json::object &KopiFra, int AccepteretFejlkode,
    generel::InvalidStateStates &Advarsler);
boost::json::object SletOversigt(
    sqlite3 *Db, const TCall &Call, const TVisning &Visning, const boost::json::object &Linie);

// The document of a line (first version), as the document editor exported it last; an empty id for an
// unknown line.
boost::json::object Dokument(sqlite3 *Db, const QString &BemerkningId);

// National copy orders by running number; a save answers the order as stored.
TRecords Kopiordrer(sqlite3 *Db, bool KunIkkeKopierede);
boost::json::object GemKopiordre(sqlite3 *Db, const TCall &Call, const boost::json::object &Kopi);
// Carries out the pending orders; the number of lines copied. An order whose target is unknown stays
// pending and is reported in Fejl.
int Kopier(sqlite3 *Db, const TCall &Call, generel::InvalidStateStates &Fejl);
int SletKopiordre(sqlite3 *Db, const QString &Id);

void CreateSchema(sqlite3 *Db);
void SeedDemo(sqlite3 *Db);

} // namespace Bemerkninger
