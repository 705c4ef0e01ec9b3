#pragma once

// Declares TOversigtGridController: the server side of the produced-documents overview's grid, the
// documents produced for the selected property (or the district without one).

#include "controls/AbstraktGridController.h"

class TOversigtGridController : public TFagImplGridController
{
public:
    // The district's and property's rows; read once more after EReconnected, not again. The key is not
    // used.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *Obj) override;
    using TFagImplGridController::sletPaaServer;
    // A refusal arrives as EQ27ServerFejl with the row.
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;
    TKOVForretningsKlasse *nytObjekt() override;
    bool maaSlette(TKOVObjectList *) override { return true; }
    bool tjekDubletter() override { return false; }
    // The document's udskriftID.
    int KeyValue(TKOVForretningsKlasse *Obj) override;

    bool kunBudget() const { return FKunBudget; }
    void SetkunBudget(bool Value) { FKunBudget = Value; }

private:
    bool FKunBudget = false;
};
