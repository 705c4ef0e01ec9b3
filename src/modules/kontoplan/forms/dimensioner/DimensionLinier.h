#pragma once

// What the dialogs of VAT rates, places and payment types share besides the refusals of
// DimensionsDialogFejl.h and the level frame: the object controller, pop-up menu and grid of a frame, the
// key of a line numbered by code and start date, the read of a whole list, and the save of a committed
// line with the rule against a key another line holds.

#include <QChar>
#include <QString>

#include "controls/FormUtil.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/ServerKald.h"

class QAction;
class QKeySequence;
class QMenu;
class QWidget;
class TAbstraktGridController;
class TQ27Grid;
class TKOVDate;
class TKOVForretningsKlasse;
class TKOVObjectList;

namespace DimensionLinier {

// Whether the user may change data of the level (HarOpdateringsAdgang) in the dialog that holds Frame: a
// farmer's access is that dialog's, wherever the focus is.
bool HarSkriveadgang(const QWidget *Frame, QChar Niveau);

// A maintenance grid, its columns added: editable, committing each row, an empty new line, the pop-up
// menu, and room for every column.
void OpsaetGrid(TQ27Grid *Grid, TKOVObjectController *Controller, QMenu *Menu, int MinimumHoejde);

// A key that sorts by code, then by start date: the code times 2^24 plus the start date's day number
// (0 without a date), so every two-digit code fits in the integer; no code sorts first.
int KodeOgDatoNoegle(int Kode, const TKOVDate *Dato);

// The whole list, read again for as long as the system object reconnected under the call.
template<class TLaes>
TKOVObjectList *LaesListe(TLaes Laes)
{
    for (;;) {
        try {
            const TTimeglas timeglas;
            return Laes();
        } catch (const EReconnected &) { }
    }
}

// Saves a committed line through the grid controller. When another loaded line holds its key, the line
// stays unsaved (its key editable) with error Kode on the key's property Noegle, and EKOVSaveException
// is raised for it, so the edit session shows the error. Answers whether a new line moved to its place.
bool GemLinie(TAbstraktGridController &Controller, TKOVForretningsKlasse *Linie, const QString &Noegle, int Kode);

} // namespace DimensionLinier
