#pragma once

// The criterion of the dialog "Momssats": whether it lists only the VAT rates that apply now.

#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"

class TMomsSelectionController : public TDialogKriterieController
{
public:
    using TDialogKriterieController::TDialogKriterieController;

    // 1 only the rates that apply now, 0 all; setting it runs the callback.
    int VisGaeldende() const { return FVisGaeldende; }
    void SetVisGaeldende(int Value);

private:
    int FVisGaeldende = 0;
};
