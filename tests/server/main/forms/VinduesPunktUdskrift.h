#pragma once

// A row of the main menu's items that show a window, printed by its name where a table's case fails.

#include <ostream>

#include "modules/main/forms/FMainForm.h"

inline void PrintTo(const TfrmMainForm::TVinduesPunkt &Punkt, std::ostream *Os)
{
    *Os << Punkt.Navn.toStdString();
}
