#pragma once

// Declares TfrmOpgorelseIndkomstDispSkat, the picture "Indkomstdisponering og skatteberegning" (code
// "IDS") on the income-disposition template, with every part of a picture.

#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabelon20.h"

class TfrmOpgorelseIndkomstDispSkat : public TfrmSkabelon20
{
    Q_OBJECT
    Q_CLASSINFO("BilledKode", "IDS")

public:
    static constexpr int AlleDele
        = DelPrimaer + DelTilknyttedeKonti + DelSupplerende + DelTilknyttedeSupplerende + DelNotater;

    Q_INVOKABLE explicit TfrmOpgorelseIndkomstDispSkat(QWidget *Owner = nullptr);

    QString HjaelpTitel() const override;
    int BilledDele() const override { return AlleDele; }

protected:
    // On a screen less than 900 pixels high the two top panels take half its height.
    void resizeEvent(QResizeEvent *Event) override;
};
