#pragma once

// Edits that turn the letters the user types into capitals, as the user IDs and district IDs of the
// rights administration are kept.

#include <QStringList>

class QLineEdit;
class TQ27Grid;

// Typed letters become capitals in Felt; the cursor stays where it was. Calling it again changes
// nothing.
void SaetVersaler(QLineEdit *Felt);
// The same for the in-cell editors of Grid's columns bound to Egenskaber, as each gets the focus.
void SaetVersalKolonner(TQ27Grid *Grid, const QStringList &Egenskaber);
