#pragma once

// What the units of the data-transfer module share: the district mailboxes', the customer segments', the
// companies', the deliveries' and the goods-text rules' tables, handlers and demo data, which the module's entry
// runs with its own.

#include <QString>

struct sqlite3;
class TDispatcher;

namespace dataoverforsel {
class TDataoverforselFacadeSkeleton;
}

namespace Dataoverforsel {

void CreatePostkasseSchema(sqlite3 *Db);
void RegisterPostkasser(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedPostkasser(sqlite3 *Db);

void CreateKundesegmentSchema(sqlite3 *Db);
void RegisterKundesegmenter(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedKundesegmenter(sqlite3 *Db);

void CreateVirksomhedSchema(sqlite3 *Db);
void RegisterVirksomheder(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedVirksomheder(sqlite3 *Db);

void CreateLeveranceSchema(sqlite3 *Db);
void RegisterLeverancer(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedLeverancer(sqlite3 *Db);
// Foderstoffen's invoice of today to 10001 of Antal lines, not posted yet (--delivery-lines).
void GenererLeveranceLinier(sqlite3 *Db, int Antal);
// Antal more giving companies, each with a delivery on every day of the month up to today (--status-companies).
void GenererStatusAfgivere(sqlite3 *Db, int Antal);

void CreateVareregelSchema(sqlite3 *Db);
void RegisterVareregler(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedVareregler(sqlite3 *Db);

void CreateRegnskabSchema(sqlite3 *Db);
void RegisterRegnskaber(TDispatcher &D);
void SeedRegnskaber(sqlite3 *Db);

void CreateTilladelseSchema(sqlite3 *Db);
void RegisterTilladelser(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedTilladelser(sqlite3 *Db);

void CreateLaanSchema(sqlite3 *Db);
void RegisterLaan(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedLaan(sqlite3 *Db);

void CreateLeverandoerSchema(sqlite3 *Db);
void RegisterLeverandoerer(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedLeverandoerer(sqlite3 *Db);

void CreateBilagsregelSchema(sqlite3 *Db);
void RegisterBilagsregler(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedBilagsregler(sqlite3 *Db);

void CreateGruppeSchema(sqlite3 *Db);
void RegisterGrupper(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedGrupper(sqlite3 *Db);
// Refuses a save whose key another stored row holds.
[[noreturn]] void AfvisDublet();
// The id a saved row of the table (ids Praefiks and its number) is kept under: a stored row's own, or the
// row that holds its key (Noegleholder, empty for none), a stored row that another already holds the key
// of being refused; else the next number.
QString GemmeId(sqlite3 *Db, const char *Tabel, const char *Praefiks, const QString &Id, const QString &Noegleholder);

void CreateKonteringsreglSchema(sqlite3 *Db);
void RegisterKonteringsregler(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedKonteringsregler(sqlite3 *Db);

void CreateKoerselSchema(sqlite3 *Db);
// Places what it can of the waiting lines of the delivered invoices; run inside the caller's transaction.
void KoerLeverancer(sqlite3 *Db);
// Places what it can of one delivery's lines, posting each line and the total once however often it runs;
// true when every line is placed and the total posted. A line left waiting is shown nowhere.
bool KoerLeverance(sqlite3 *Db, const QString &LeveranceId);
void SeedKoersel(sqlite3 *Db);
// A delivery of Antal lines of one text that no rule takes (--waiting-lines).
void GenererVentendeLinier(sqlite3 *Db, int Antal);
// Antal more of Østergård's own goods-text rules (--goods-text-rules).
void GenererVaretekstRegler(sqlite3 *Db, int Antal);

void RegisterKredse(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedKredse(sqlite3 *Db);

void CreateWebserviceSchema(sqlite3 *Db);
void RegisterWebservice(dataoverforsel::TDataoverforselFacadeSkeleton &Facade);
void SeedWebservice(sqlite3 *Db);

} // namespace Dataoverforsel
