#pragma once

// Undoing of a reconciliation; its own class carries the access level of the action.

#include "modules/kasseregistrering/forms/afstemning/FTjekOgLaas.h"

class TfrmOphaevAfstem : public TfrmTjekOgLaas
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmOphaevAfstem(QWidget *Owner = nullptr)
        : TfrmTjekOgLaas(Owner)
    { }
};
