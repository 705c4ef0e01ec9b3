/*
 * Adds the kind of entry to the choice of level.
 */
#include "modules/kontoplan/forms/opsaetning/OverspringSelectionController.h"

#include <utility>

TOverspringSelectionController::TOverspringSelectionController(QWidget *Ejer, TAendret Aendret)
    : TOpsaetningNiveauController(
        Ejer, std::move(Aendret), QString::fromUtf8("Overspringsoplysninger kan ikke vedligeholdes på lands-niveau"))
{ }

void TOverspringSelectionController::Init(int Art)
{
    // Set first, because the base's Init runs the callback, which may ask for Art.
    FArt = Art;
    TOpsaetningNiveauController::Init();
}
