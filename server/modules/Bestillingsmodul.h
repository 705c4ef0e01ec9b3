#pragma once

// The ordering facade's parts in files of their own: the text and sum lines of printout orders, and the
// run types with the runs ordered of them, and the address of the UBX benchmark page.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_s.h"

struct sqlite3;

namespace Bestillingsmodul {

void CreateTekstSumSchema(sqlite3 *Db);
void SeedTekstSumDemo(sqlite3 *Db);
void RegisterTekstSumLinier(bestillingsmodul::TBestillingsModulFacadeSkeleton &Facade);
void CreateKoerselSchema(sqlite3 *Db);
void SeedKoerselDemo(sqlite3 *Db);
void RegisterKoersler(bestillingsmodul::TBestillingsModulFacadeSkeleton &Facade);
void RegisterUBX(bestillingsmodul::TBestillingsModulFacadeSkeleton &Facade);

} // namespace Bestillingsmodul
