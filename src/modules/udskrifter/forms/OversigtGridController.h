#pragma once

// Declares TOversigtGridController: the server side of the produced-documents overview's grid, the
// documents produced for the selected property (or the district without one).

#include "controls/LinieGridController.h"

class TOversigtStateCO;

class TOversigtGridController : public TLinieGridController<TOversigtStateCO>
{
public:
    // The district's and property's rows; read once more after EReconnected, not again. The key is not
    // used.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    bool tjekDubletter() override { return false; }

    bool kunBudget() const { return FKunBudget; }
    void SetkunBudget(bool Value) { FKunBudget = Value; }

protected:
    void Gem(TOversigtStateCO *Linie) override;
    // A refusal arrives as EQ27ServerFejl with the row.
    void Slet(TOversigtStateCO *Linie) override;
    // The document's udskriftID.
    int Noegle(const TOversigtStateCO *Linie) override;

private:
    bool FKunBudget = false;
};
