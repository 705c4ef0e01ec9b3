#pragma once

// Check of reconciliation periods; its own class carries the access level of the action.

#include "modules/kasseregistrering/forms/afstemning/FTjekOgLaas.h"

class TfrmTjek : public TfrmTjekOgLaas
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmTjek(QWidget *Owner = nullptr)
        : TfrmTjekOgLaas(Owner)
    { }
};
