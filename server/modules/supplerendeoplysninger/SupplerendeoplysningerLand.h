#pragma once

// What the two units of the supplementary-information stand-in share: the national operations, their
// schema and error texts, and the objection of a code.

#include <QString>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"

struct sqlite3;

namespace supplerendeoplysninger {
class TSupplerendeOplysningerFacadeSkeleton;
}

namespace Supplerendeoplysninger {

struct TSupplTekstLand
{
    int Kode;
    const char *Tekst;
};

// The error of Code with its stored text, for the object ObjectId.
generel::InvalidStateState Indvending(sqlite3 *Db, int Kode, const QString &ObjectId);

void CreateLandSchema(sqlite3 *Db);
// The demo masters 100, 200 and 300.
void SeedLandDemo(sqlite3 *Db);
void RegisterLandHandlers(supplerendeoplysninger::TSupplerendeOplysningerFacadeSkeleton &Facade);
// The national operations' error texts.
const TSupplTekstLand *LandTekster(int &Antal);
// The items of the parameters' picture and dialog designation, each with the value it has at their level.
supplerendeoplysninger::SupplerendeOplysningStateArray ListOplysninger(
    sqlite3 *Db, const supplerendeoplysninger::TSupplerendeOplysningerParamState &P);

} // namespace Supplerendeoplysninger
