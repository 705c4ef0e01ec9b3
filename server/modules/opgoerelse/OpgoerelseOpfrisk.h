#pragma once

// The statement facade's handlers of outside data that touch statement periods and of the
// supplementary-statement options; the statement module registers them with its own.

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_s.h"

struct sqlite3;

namespace OpgoerelseOpfrisk {

void Register(opgoerelse::TOpgoerelseFacadeSkeleton &Facade);
void CreateSchema(sqlite3 *Db);
// The demo property's statement period touched by a status slip and a control.
void SeedDemo(sqlite3 *Db);

// For the cash book's reconciliation: whether outside data touched a statement period of the property
// that overlaps Fra to Til, and the refresh that settles the property's touched periods.
bool ErBeroert(sqlite3 *Db, int SystemNummer, int Fra, int Til);
void Opfrisk(sqlite3 *Db, int SystemNummer);

} // namespace OpgoerelseOpfrisk
