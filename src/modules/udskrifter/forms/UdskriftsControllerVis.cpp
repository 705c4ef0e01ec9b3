/*
 * Passes the controller's calls on to the overview window; VisAlleUdskrifter sends "-1" in a local
 * string, so an id written back is dropped.
 */
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FOversigtDialogue.h"

void TUdskriftsController::VisOversigtDialogue(QWidget *Owner, QString &Id, std::unique_ptr<TKOVError> Fejl)
{
    TfrmOversigtDialogue::Vis(Owner, Id, std::move(Fejl));
}

void TUdskriftsController::VisAlleUdskrifter(QWidget *Owner)
{
    QString id = QStringLiteral("-1");
    VisOversigtDialogue(Owner, id);
}
