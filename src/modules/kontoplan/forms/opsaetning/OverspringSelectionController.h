#pragma once

// Declares TOverspringSelectionController: the level of the field-skip dialog, with the kind of entry it
// edits (1 cash-book entry, 2 invoice entry).

#include "modules/kontoplan/forms/opsaetning/GenerelOpsaetningSelectionController.h"

class TOverspringSelectionController : public TOpsaetningNiveauController
{
public:
    TOverspringSelectionController(QWidget *Ejer, TAendret Aendret);

    // Stores the kind, then chooses the level as TOpsaetningNiveauController::Init does.
    void Init(int Art);

    int Art() const { return FArt; }

private:
    int FArt = 0;
};
