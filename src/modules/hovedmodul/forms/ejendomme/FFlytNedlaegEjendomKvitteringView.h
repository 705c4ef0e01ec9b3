#pragma once

// The receipts of the current district's runs of property moves, copies and closings.

#include "modules/hovedmodul/forms/ejendomme/FlytEjendomSkaerme.h"

class TfrmFlytNedlaegEjendomKvitteringView : public TfrmFlytEjendomKvitteringer
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmFlytNedlaegEjendomKvitteringView(QWidget *Owner = nullptr);
    ~TfrmFlytNedlaegEjendomKvitteringView() override;

protected:
    TKOVObjectList *HentKvitteringer() override;
};
