#pragma once

// What the units of the statement module share: the facade's skeleton, the checks of a property and a
// period, the stored task choice, and the schema, demo-data and handler hooks of each unit.

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_s.h"

struct sqlite3;

namespace Opgoerelse {

using TFacade = opgoerelse::TOpgoerelseFacadeSkeleton;

// Refuses an unknown property.
void CheckEjendom(sqlite3 *Db, int SystemNummer);
// Refuses a period with a date that is none, or whose last day lies before its first.
void CheckPeriode(sqlite3 *Db, int Fra, int Til);
// The stored task choice of a property, with its row's id; null when it has none.
opgoerelse::OpgavevalgState StoredOpgave(sqlite3 *Db, int SystemNummer);

// The task choice worked out again from the master data for the period Fra to Til: the stored one's
// settings with the caller's id, period and areas in use.
opgoerelse::OpgavevalgState Stamopl(
    sqlite3 *Db, int SystemNummer, int Fra, int Til, const opgoerelse::TOpgavevalgState &Opgave);

// A period of a property, with an id made of the property and its days.
generel::PeriodeState Periode(int SystemNummer, int Fra, int Til);

// Proposed statement periods, the check of a period against the existing tasks and the farmer's own
// tasks (OpgoerelsePeriode.cpp).
void RegisterPeriode(TFacade &Facade);

// Status slips: kept per property and period with their steps and lines.
void CreateStatusseddelSchema(sqlite3 *Db);
void SeedStatusseddelDemo(sqlite3 *Db, int Aar);
void SeedStatusseddelDannet(sqlite3 *Db, int Aar);
void RegisterStatusseddel(TFacade &Facade);

// The undoing of the locks of statement tasks and status slips (OpgoerelseLaas.cpp).
void SeedLaasTekster(sqlite3 *Db);
void RegisterLaas(TFacade &Facade);

// The commands on one statement task and who last changed its fields (OpgoerelseOpgaver.cpp).
void CreateOpgaveSchema(sqlite3 *Db);
void SeedOpgaveTekster(sqlite3 *Db);
void RegisterOpgaver(TFacade &Facade);

// The VAT and energy-duty calculation's locked SE numbers and the user's choices for them
// (OpgoerelseMoms.cpp).
void CreateMomsSchema(sqlite3 *Db);
void RegisterMoms(TFacade &Facade);

} // namespace Opgoerelse
