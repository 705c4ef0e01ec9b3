#pragma once

// "Fejllog Efaktura": the incoming e-invoices the server could not deliver, received in the period and
// optionally from one sender. A chosen invoice's XML document can be saved on the PC, or the invoice shown
// on the rejected-invoice web page.

#include "modules/efaktura/forms/FEfakturaSoeg.h"

class TEFakturaFejlSoegeParamStateCO;
class TEFakturaFejlStateCO;

class TfrmFejllogEfaktura : public TfrmEfakturaSoeg
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmFejllogEfaktura(QWidget *Owner = nullptr);
    ~TfrmFejllogEfaktura() override;

    static void Vis();

    // Holds Param, or a new search object when null.
    void SaetSoegeParam(TEFakturaFejlSoegeParamStateCO *Param);
    TEFakturaFejlSoegeParamStateCO *SoegeParam() const { return FSoegeParam; }
    // The chosen invoice whole; null without a chosen row or after a refusal, which the panel shows. The
    // caller releases it.
    TEFakturaFejlStateCO *HentValgtFaktura();
    void GemPaaPC();
    void VisFaktura();

    TQ27NumEdit *edAfsenderCvrNr = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbGemPaaPC = nullptr;
    QPushButton *pbVisFaktura = nullptr;

protected:
    TKOVObjectList *List(int FraDato, int TilDato) override;
    void OpdaterKnapper() override;

private:
    TEFakturaFejlSoegeParamStateCO *FSoegeParam = nullptr;
};
