#pragma once

// A typed flag tells the server that the user typed a value: a Boolean property named after the value's
// property with "Tastet" appended (any case), "beloebIAltTastet" beside "beloebIAlt".

#include <QString>

class TKOVPersistentForretningsKlasse;

// The property a typed flag belongs to; empty when Name is no typed flag.
QString TypedFlagBase(const QString &Name);

// While an edit session saves Obj: every typed flag whose property (or that name + "ID") the session
// changed becomes true. A flag already true stays so; nothing outside such a save.
void MarkTypedFlags(TKOVPersistentForretningsKlasse *Obj);
