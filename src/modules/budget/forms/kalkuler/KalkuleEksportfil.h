#pragma once

// The file "Udlæs til Excel" of the calculation screens writes to.

#include <QString>

class QWidget;

// The save dialog's choice, always ending in ".csv" (a name typed without it gets it before the dialog asks
// whether to replace a file of that name); empty when cancelled.
QString VaelgKalkuleEksportfil(QWidget *Ejer);
