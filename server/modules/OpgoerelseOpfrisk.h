#pragma once

// The statement facade's handlers of outside data that touch statement periods and of the
// supplementary-statement options; the statement module registers them with its own.

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_s.h"

namespace OpgoerelseOpfrisk {

void Register(opgoerelse::TOpgoerelseFacadeSkeleton &Facade);

} // namespace OpgoerelseOpfrisk
