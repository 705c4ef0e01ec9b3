#pragma once

// What the units of the data-transfer module share: the district mailboxes' and the customer segments'
// tables, handlers and demo data, which the module's entry runs with its own.

struct sqlite3;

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

} // namespace Dataoverforsel
