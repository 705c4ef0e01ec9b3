#pragma once

// What the postings facade shares with the statement pictures and its own units: the reading of a stored
// statement posting, the save of a posting with its counter-posting and the check that the statement is
// not open elsewhere.

#include "interfaces/posteringer/dk_kov_q27_posteringer_s.h"

struct sqlite3;
struct TCall;
class TSqlStatement;

namespace Posteringer {

// The columns of a statement posting (table postering as p) in the order PosteringAf reads them.
extern const char *const kPosteringKolonner;
posteringer::PosteringState PosteringAf(const TSqlStatement &Q);

// Stores a posting and its counter-posting linked both ways, or neither: the errors of either keep both
// from being stored. The stored ones replace those sent, with their ids and running numbers. Runs inside
// the caller's transaction.
void GemMedModpostering(sqlite3 *Db, const TCall &Call, posteringer::PosteringState &Postering,
    posteringer::PosteringState &Modpostering, generel::InvalidStateStates &PosteringFejl,
    generel::InvalidStateStates &ModpostFejl);

// While another session has the property's statement open in a picture, its postings stay as they are.
// Asked before the database is locked, as the sessions are.
void KontrollerIkkeIBrug(TCall &C, int SystemNummer);

// The links of statement postings to their archived vouchers (PosteringerBilag.cpp).
void RegisterBilag(posteringer::TPosteringerFacadeSkeleton &Facade);

} // namespace Posteringer
