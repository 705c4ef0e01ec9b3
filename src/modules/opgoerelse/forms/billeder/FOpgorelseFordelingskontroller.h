#pragma once

// The distribution-control picture of the supplementary statement: template 5 with all parts shown.

#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabelon5.h"

class TFrmFordelingskontroller : public TfrmSkabelon5
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "SO")

public:
    Q_INVOKABLE explicit TFrmFordelingskontroller(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override;
};

// Registers the picture in the picture registry and its access levels.
void RegistrerFordelingskontroller();
