#pragma once

// "Kvittering Efaktura": the receipts of e-invoice payments of the period, optionally of one company and
// only those that report an error. A chosen receipt's error text shows in the error panel; its invoice's
// web view can be opened.

#include "modules/efaktura/forms/FEfakturaSoeg.h"

class QCheckBox;
class TEFakturaKvitteringSoegeParamStateCO;
class TEFakturaKvitteringStateCO;

class TfrmKvitteringEfaktura : public TfrmEfakturaSoeg
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmKvitteringEfaktura(QWidget *Owner = nullptr);

    void SaetSoegeParam(TEFakturaKvitteringSoegeParamStateCO *Param);
    TEFakturaKvitteringSoegeParamStateCO *SoegeParam() const;
    TEFakturaKvitteringStateCO *ValgtKvittering() const;
    void VisFaktura();

    TQ27NumEdit *edCvrNr = nullptr;
    QCheckBox *cbKunFejl = nullptr;

protected:
    TKOVObjectList *List(int FraDato, int TilDato) override;
    void OpdaterKnapper() override;
    void ValgtRaekkeSkiftet() override;
};
