#pragma once

// The Danish texts of the zip library's errors: its own texts are English, and they reach the user in
// the messages of unpacking and zipping.

#include <QString>

// The text of the library's error code (ZIP_ER_...); the system's error beside it is left out.
QString ZipFejltekst(int Kode);
