#pragma once

// How the consent units read a property's consents: the consent with its terms and its company. A consent
// given under project 0 is the national registration's, asked for by the registration's number alone. The
// date the demo's consents, accounts and documents were last used is never after the day they are seeded.

#include <algorithm>

#include "modules/hovedmodul/Hovedmodul.h"

namespace Dataoverforsel {

// A date of the demo data that falls later in the demo's year than the day the data are seeded: that day.
inline int HoejstIdag(int Dato)
{
    return std::min(Dato, Hovedmodul::Today());
}

// The consents joined to their terms (d, which a consent may lack) and their company (v); s is the consent.
inline constexpr const char *kSamtykkeKilde
    = " FROM samtykke s LEFT JOIN samtykke_vilkaar d ON d.system_nummer = s.system_nummer AND d.proj_nr = "
      "s.proj_nr AND d.virk_nr = s.virk_nr JOIN dataoverforsel_virksomhed v ON (s.proj_nr > 0 AND v.proj_nr = "
      "s.proj_nr AND v.virk_nr = s.virk_nr) OR (s.proj_nr = 0 AND v.proj_nr = s.virk_nr AND v.virk_nr = 0) ";

} // namespace Dataoverforsel
