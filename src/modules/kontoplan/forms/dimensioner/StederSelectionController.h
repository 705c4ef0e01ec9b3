#pragma once

// The criteria of the dialog "Steder": the level (0 national, 1 district, 2 property) with its district
// and system number, the date the list is read for and whether only the places valid then are listed.

#include <QChar>

#include "kovtools/KOVDate.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

class TStederSelectionController : public TDialogKriterieController
{
public:
    using TDialogKriterieController::TDialogKriterieController;

    // Takes the date (when given) and the show flag and the best level there is (the property with a
    // member, else the district when there is one, else the nation), without its numbers and without
    // the callback.
    void Initialiser(const TKOVDate *Dato, int VisGaeldende);
    // The level with its district and system number, then the callback; ERangeError for a number that is
    // no level (the level is taken first).
    void SetAktueltNiveau(int Niveau);
    // 1 only the places valid on Dato, 0 all; then the callback.
    void SetVisGaeldende(int Value);
    // "L", "K" or "E"; "*" for any other level.
    QChar GetNiveauTegn() const;

    int AktueltNiveau() const { return FAktueltNiveau; }
    int KredsNummer() const { return FKredsNummer; }
    int SystemNummer() const { return FSystemNummer; }
    const TKOVDate *Dato() const { return &FDato; }
    int VisGaeldende() const { return FVisGaeldende; }

private:
    int FAktueltNiveau = 0;
    int FKredsNummer = 0;
    int FSystemNummer = 0;
    TKOVDate FDato;
    int FVisGaeldende = 0;
};
