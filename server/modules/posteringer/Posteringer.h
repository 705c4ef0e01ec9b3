#pragma once

// What the postings facade shares with the statement pictures: the reading of a stored statement posting
// and the save of a posting with its counter-posting.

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

} // namespace Posteringer
