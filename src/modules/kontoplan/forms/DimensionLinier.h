#pragma once

// What the dialogs of the posting dimensions (VAT rates, places, payment types) share for their lines:
// the cell colours, the key of a line numbered by code and start date, the read of a whole list, the
// save of a committed line with the rule against a key another line holds, the delete that reports a
// refusal as EQ27ServerFejl, and the display of a line's error in the dialog's panel.

#include <span>

#include <QColor>
#include <QString>

#include "controls/Q27Form.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/forms/KontoKoblingKriterier.h"
#include "modules/main/ServerKald.h"

class QAction;
class QKeySequence;
class QMenu;
class QWidget;
class TAbstraktGridController;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
struct TQ27Kolonne;
class TKOVDate;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TfmErrorPanel;

namespace DimensionLinier {

// Background of a cell that may not be edited; text of a value set at the level shown.
inline const QColor IkkeRedigerbar{0xEA, 0xEA, 0xEA};
inline const QColor SatPaaNiveau{0x00, 0x80, 0x00};

// A pop-up menu item of the frame, named, with its short cut working anywhere in the frame.
QAction *MenuPunkt(QWidget *Frame, QMenu *Menu, const char *Navn, const QString &Caption, const QKeySequence &Genvej);

// The object controller of a frame's grid, of class Klasse, with its edit session; both owned by Frame.
void OpretController(QWidget *Frame, TKOVObjectController *&Controller, const char *ControllerNavn,
    TKOVEditSession *&Session, const char *SessionNavn, const char *Klasse);

// A maintenance grid with its columns: editable, committing each row, an empty new line, the pop-up
// menu, and room for every column.
void OpsaetGrid(TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner, TKOVObjectController *Controller, QMenu *Menu,
    int MinimumHoejde);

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

// Runs the facade's delete of Linie; a refusal becomes EQ27ServerFejl with its error and the line.
template<class TKald>
void Slet(TKOVForretningsKlasse *Linie, TKald Kald)
{
    try {
        const TTimeglas timeglas;
        Kald();
    } catch (const EKOVSaveException &E) {
        throw EQ27ServerFejl(TfrmQ27::KaldetsFejl(E), Linie);
    }
}

// Saves a committed line through the grid controller. When another loaded line holds its key, the line
// stays unsaved (its key editable) with error Kode on the key's property Noegle, and EKOVSaveException
// is raised for it, so the edit session shows the error. Answers whether a new line moved to its place.
bool GemLinie(TAbstraktGridController &Controller, TKOVForretningsKlasse *Linie, const QString &Noegle, int Kode);

// The edit session's error display: Fejl, else the line's own error, in Panel.
void VisFejl(TfmErrorPanel *Panel, TKOVForretningsKlasse *Linie, const TKOVError *Fejl);

} // namespace DimensionLinier
