#pragma once

// The columns of an object grid as a table: each screen declares its grid's columns as rows of
// TQ27Kolonne and adds them in one call.

#include <span>

#include <QString>

#include "kovtools/KOVObjectListCtrlColumns.h"

class TKOVObjectListCtrl;

// One column. The defaults are the grid column's own, except that a column is read-only unless it says
// Redigerbar; an embedded column holds an account number.
struct TQ27Kolonne
{
    const char *Titel = "";
    const char *Undertitel = "";
    const char *Egenskab = ""; // empty for a column whose cells the screen fills itself
    TColumnType Type = tyAutomatic;
    int Bredde = 50;
    int Laengde = 10;
    int Cifre = 0;
    int Decimaler = 0;
    TAlignment Justering = taLeftJustify;
    bool Redigerbar = false;
    bool AutoSkip = true;
    bool Tusinder = false;
};

// Numbers below Under and from Fra up are shown whole, cut rather than rounded, in place of the column's decimals.
void HeleTalUdenfor(TObjectColumn *Kolonne, double Under, double Fra);

// Adds the columns to Grid in their order; the grid is not yet Loaded.
void TilfoejKolonner(TKOVObjectListCtrl *Grid, std::span<const TQ27Kolonne> Kolonner);

// Two title lines the server gives the column bound to a property.
struct TQ27KolonneOverskrift
{
    const char *Egenskab;
    QString Linie1;
    QString Linie2;
};

// Gives the columns bound to the properties (hidden ones too; a property without a column is passed
// over) their server titles and repaints the title cells.
void SaetKolonneOverskrifter(TKOVObjectListCtrl *Grid, std::span<const TQ27KolonneOverskrift> Overskrifter);
