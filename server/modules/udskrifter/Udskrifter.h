#pragma once

// What the units of the printouts module share: the handlers of the overview, documents, print log and
// print templates, their tables and their error texts.

struct sqlite3;
class TDispatcher;

namespace Udskrifter {

// The overview rows, the print lines of a printout, the documents, the print log and the one-page
// printouts (UdskrifterOversigt.cpp).
void RegisterOversigt(TDispatcher &D);
// Their error texts and those the printout screens show (areas 901 and 110).
void SeedOversigtTekster(sqlite3 *Db);

// The invoicing print templates (UdskrifterSkabeloner.cpp).
void RegisterSkabeloner(TDispatcher &D);
void CreateSkabelonSchema(sqlite3 *Db);
void SeedSkabelonTekster(sqlite3 *Db);
// The country's standard templates of the eight kinds, the demo district's invoice, and Østergård's
// master data naming the standard ones (UdskrifterStandardSkabeloner.cpp); after the invoicing's demo.
void SeedStandardSkabeloner(sqlite3 *Db);

} // namespace Udskrifter
