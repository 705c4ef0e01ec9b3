#pragma once

// What the pages of the master-data screen share: their object controller with its edit session, the
// repeated server call whose failure goes to the screen's error panel, and the binding of what a read
// answered.

#include <functional>

#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVForretningsKlasse.h"

class QObject;
class QString;
class QWidget;
class TKOVEditSession;
class TKOVError;
class TKOVPersistentObjectController;
class TfmErrorPanel;

namespace StamdataSide {

// A controller of Klasse named ControllerNavn, editing in a new session named SessionNavn, both owned by Ejer.
TKOVPersistentObjectController *OpretController(QObject *Ejer, const char *ControllerNavn, const QString &Klasse,
    TKOVEditSession *&Session, const char *SessionNavn);

// Disables a field that the page never edits (the working group, which the screen opens, is one): done before
// the field is bound, so binding an object does not enable it.
void Deaktiver(QWidget *Felt);

// Runs Kald under the hourglass, once more after a re-created session; a failure with a save exception is
// shown in Panel and answers false.
bool Kald(TfmErrorPanel *Panel, const std::function<void()> &Kald);

// Binds Obj (one reference, taken over; null: a new empty object), or shows it again when it is bound.
void Bind(TKOVPersistentObjectController *Controller, TKOVForretningsKlasse *Obj, const TKOVClass *Klasse);

template<class TCO>
void Bind(TKOVPersistentObjectController *Controller, TCO *Obj)
{
    Bind(Controller, Obj, TCO::StaticClass());
}

// A text field of Bredde pixels that takes at most Laengde characters.
template<class TKontrol>
TKontrol &Tekst(TKontrol &Kontrol, int Laengde, int Bredde)
{
    Kontrol.MinimumWidth(Bredde).With([Laengde](TQ27ObjectEdit *E) { E->SetMaxLength(Laengde); });
    return Kontrol;
}

} // namespace StamdataSide
