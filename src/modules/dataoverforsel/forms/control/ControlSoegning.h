#pragma once

// The posting search that both Control line screens run as "F&ind" (F5): the cash book's "Find posteringer"
// on the run's period, and from the column "Tekst" on the current line's text; a posting picked among the
// found ones gives its account number to the current line, which is saved when the row is left.

class QWidget;
class TKOVRealEditSession;
class TOpfriskParamCO;
class TQ27Grid;

// Grid is the screen's line grid and Session its edit session; Parametre the run's (not owned, may be null).
// A user who may not change the property, or a search started outside the line grid, only browses.
void ControlFindPostering(
    QWidget *Skaerm, TQ27Grid *Grid, TKOVRealEditSession *Session, const TOpfriskParamCO *Parametre);
