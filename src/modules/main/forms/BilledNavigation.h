#pragma once

// What the main window and the task selection need of the statement pictures: the statement menu and the
// pictures' history. The statement screens keep both and install them at start-up; until then the menu
// keeps its placeholder and the history items stay disabled.

#include <functional>

#include <QStringList>

#include "controls/Q27Form.h"

struct TBilledNavigation
{
    // Rebuilds the main window's statement menu from the picture codes of the chosen task.
    std::function<void(const QStringList &Koder)> OpbygOpgoerelsesMenu;
    // Records a module window that the main window opened.
    std::function<void(TfrmQ27Class FormClass)> TilfoejHistorik;
    // Keeps only the current entry of the history.
    std::function<void()> NulstilHistorik;
    // Forgets every entry: the pictures visited belong to a property that is no longer chosen.
    std::function<void()> RydHistorik;
    std::function<bool()> KanGaaTilbage;
    std::function<bool()> KanGaaFrem;
    std::function<void()> ForrigeBillede;
    std::function<void()> NaesteBillede;
    // Activates and shows the picture of a form class; false when the activation was refused.
    std::function<bool(TfrmQ27Class FormClass)> VisBilledeForForm;
};

// An empty navigation takes it back.
void RegistrerBilledNavigation(TBilledNavigation Navigation);
const TBilledNavigation &BilledNavigation();
