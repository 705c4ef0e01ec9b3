#pragma once

// The searches for the cash-book postings of a period that the server flags: with I/S errors (kind 1),
// with warnings (2) or belonging to invoices (3). The errors and warnings of the postings found are
// attached to them, so that the posting grid marks them.

#include "modules/main/EjetObjektListe.h"

class TKOVDate;
class TfmErrorPanel;

class TFindFejlRamteController
{
public:
    enum { ftFejlIS = 1, ftAdvarsler = 2, ftFaktura = 3 };

    // Clears the panel's shown errors and replaces Fundne with what the search of Fejltype finds. False
    // only when the user declined the invoice search's question (the postings of its first call stay).
    // A refusal of the period raises EKOVSaveException.
    bool Find(int Kontoplan, int Kreds, TfmErrorPanel *Panel, const TKOVDate *Til, const TKOVDate *Fra, int SysNummer);

    // The postings found by the last search (TEksternposteringStateCO), owned; never null.
    TKOVObjectList *Fundne();

    int Fejltype = ftAdvarsler;

private:
    TEjetObjektListe FFundne;
};
