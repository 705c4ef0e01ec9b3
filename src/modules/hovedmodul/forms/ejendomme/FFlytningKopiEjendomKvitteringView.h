#pragma once

// The receipts of the national runs of property moves and copies.

#include "modules/hovedmodul/forms/ejendomme/FlytEjendomSkaerme.h"

class TfrmFlytningKopiEjendomKvitteringView : public TfrmFlytEjendomKvitteringer
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmFlytningKopiEjendomKvitteringView(QWidget *Owner = nullptr);
    ~TfrmFlytningKopiEjendomKvitteringView() override;

protected:
    TKOVObjectList *HentKvitteringer() override;
};
