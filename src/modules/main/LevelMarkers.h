#pragma once

// Values that can differ by level (national, district, property) carry a level marker: a property named
// as the value plus "Niv".

class TKOVPersistentForretningsKlasse;

// While an edit session saves Obj: every level marker whose value the session changed becomes "*", so
// the server stores that value at the level being saved. Nothing outside such a save.
void MarkChangedLevels(TKOVPersistentForretningsKlasse *Obj);
