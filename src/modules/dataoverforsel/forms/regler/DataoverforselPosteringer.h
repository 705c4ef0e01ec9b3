#pragma once

// The first-generation rule dialogs as the posting screens open them for their current posting: the
// property's individual rules of the posting's goods text, and the posting rules searched by that text,
// whose chosen account the posting takes.

class QWidget;
class TEksternposteringStateCO;
class TKOVRealEditSession;
class TQ27Grid;

namespace DataoverforselPosteringer {

// The goods text a delivered posting ("DA" or "KU") was posted by: its chart-of-accounts text where it
// shows that, else its own text; empty for any other posting and for none.
QString Varetekst(const TEksternposteringStateCO *Postering);

// "Dataoverførsel individuel" for Postering's goods text, delivery and account; without a delivered
// posting for all of the property's rules.
void VisIndividuel(QWidget *Ejer, TEksternposteringStateCO *Postering);

// "Dataoverførsel søg kontering" for Postering's text, Grid's current cell stored first; the chosen rule's
// account goes into the posting inside Session and the row is marked modified. Changes are allowed unless
// the posting is locked ('L').
void SoegKontering(QWidget *Ejer, TQ27Grid *Grid, TKOVRealEditSession *Session, TEksternposteringStateCO *Postering);

} // namespace DataoverforselPosteringer
