#pragma once

// What the main window and the task selection need of the statement pictures: the statement menu and the
// pictures' history, one service each (Tjeneste<T>()). The statement screens keep both and register them at
// start-up; until then the menu keeps its placeholder and the history items stay disabled.

#include <functional>

#include <QStringList>

#include "controls/Q27Form.h"
#include "controls/Q27ModulDialoger.h"

// Rebuilds the main window's statement menu from the picture codes of the chosen task.
struct TOpbygOpgoerelsesMenu : TModulTjeneste<void(const QStringList &Koder)>
{ };
// Records a module window that the main window opened.
struct TTilfoejHistorik : TModulTjeneste<void(TfrmQ27Class FormClass)>
{ };
// Keeps only the current entry of the history.
struct TNulstilHistorik : TModulTjeneste<void()>
{ };
// Forgets every entry: the pictures visited belong to a property that is no longer chosen.
struct TRydHistorik : TModulTjeneste<void()>
{ };
struct TKanGaaTilbage : TModulTjeneste<bool()>
{ };
struct TKanGaaFrem : TModulTjeneste<bool()>
{ };
struct TForrigeBillede : TModulTjeneste<void()>
{ };
struct TNaesteBillede : TModulTjeneste<void()>
{ };
// Activates and shows the picture of a form class; false when the activation was refused.
struct TVisBilledeForForm : TModulTjeneste<bool(TfrmQ27Class FormClass)>
{ };
