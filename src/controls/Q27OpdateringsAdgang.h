#pragma once

// Whether the logged-on user may change data of a level: "L" the national level, "K" a district, "E" a
// property. Screens ask it to make rows and forms read-only. GUI thread only: a farmer's access to a
// property is the active form's.

#include <QChar>

// For data of Niveau in district Kreds; unless IgnorerLaeseAdgang, a property opened for reading only
// refuses "E".
bool HarOpdateringsAdgangKreds(QChar Niveau, int Kreds, bool IgnorerLaeseAdgang);
// For data of Niveau in the current district.
bool HarOpdateringsAdgang(QChar Niveau, bool IgnorerLaeseAdgang);
// Niveau 0 national, 1 district, 2 property; any other level is refused.
bool HarOpdateringsAdgangNiveau(int Niveau, int Kreds, bool IgnorerLaeseAdgang);
