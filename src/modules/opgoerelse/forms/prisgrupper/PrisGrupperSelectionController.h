#pragma once

// Declares TPrisGrupperSelectionController, the level the price-group screens show (national, district,
// property) with its district and system number, whether only what is in use is listed, and what a
// delete removes; and TPrisGrupperGridController, the server side of the price-group grid at that level.

#include <QChar>

#include "controls/NiveauRamme.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeStateCO.h"

class QWidget;
class TKOVEditSession;
class TQ27Grid;
class TfmErrorPanel;

// What OK does in the price-group dialogs before they close: the current row stored, then the session's
// changes saved, a refusal of the server shown in Panel. True when the dialog may close.
bool GemPrisgruppeRettelser(TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel);
// Where the price-group dialogs stand when first shown: the whole height of the screen's free area but
// 80 pixels, 20 pixels from its top.
void PlacerPrisgruppeDialog(QWidget *Dialog);

class TPrisGrupperSelectionController : public TDialogKriterieController
{
public:
    using TDialogKriterieController::TDialogKriterieController;

    // 0 national, 1 district, 2 property; another value raises ERangeError "AktueltNiveau har fået en umulig
    // værdi (%d)". Setting it takes the level's district and system number and runs the change callback.
    void SetAktueltNiveau(int Niveau);
    int AktueltNiveau() const { return FAktueltNiveau; }
    // "L", "K" or "E"; "*" otherwise.
    QChar NiveauTegn() const;
    int Kreds() const { return FKreds; }
    int SystemNummer() const { return FSystemNummer; }

    // Runs the change callback unless Stille.
    void SetVisAlle(bool Value, bool Stille = false);
    bool VisAlle() const { return FVisAlle; }

    // 0 the version of the shown level, 1 the whole price group.
    void SetSletMaade(int Value) { FSletMaade = Value; }
    int SletMaade() const { return FSletMaade; }

private:
    int FAktueltNiveau = 0;
    int FKreds = -1;
    int FSystemNummer = -1;
    bool FVisAlle = true;
    int FSletMaade = 0;
};

class TPrisGrupperGridController : public TKlasseGridController<TPrisgruppeStateCO>
{
public:
    explicit TPrisGrupperGridController(TPrisGrupperSelectionController *Valg)
        : FValg(Valg)
    { }

    int KeyValue(TKOVForretningsKlasse *Obj) override;
    // The page after (before) the number as it applies at the end of the task period, in number order, its
    // empty values made. Runs on the fetch thread.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *Obj) override;
    using TFagImplGridController::sletPaaServer;
    // By the selection's delete mode.
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;

private:
    TPrisGrupperSelectionController *FValg;
};
