#pragma once

// Lock of reconciliation periods; its own class carries the access level of the action.

#include "modules/kasseregistrering/forms/afstemning/FTjekOgLaas.h"

class TfrmLaas : public TfrmTjekOgLaas
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLaas(QWidget *Owner = nullptr)
        : TfrmTjekOgLaas(Owner)
    { }
};
