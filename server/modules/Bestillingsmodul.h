#pragma once

// The ordering facade's parts in files of their own: the text and sum lines of printout orders.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"

struct sqlite3;

namespace Bestillingsmodul {

void CreateTekstSumSchema(sqlite3 *Db);
void SeedTekstSumDemo(sqlite3 *Db);
void RegisterTekstSumLinier(bestillingsmodul::TBestillingsModulFacadeSkeleton &Facade);

} // namespace Bestillingsmodul
