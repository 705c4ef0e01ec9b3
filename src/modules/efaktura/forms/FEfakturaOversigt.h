#pragma once

// "Efaktura oversigt": the received e-invoices of the period, optionally of one sender and one receiving
// company. A chosen invoice's XML document can be saved on the PC, or its web view opened.

#include "modules/efaktura/forms/FEfakturaSoeg.h"

class TEFakturaOversigtSoegeParamStateCO;
class TEFakturaOversigtStateCO;

class TfrmEfakturaOversigt : public TfrmEfakturaSoeg
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmEfakturaOversigt(QWidget *Owner = nullptr);
    ~TfrmEfakturaOversigt() override;

    static void Vis();

    void SaetSoegeParam(TEFakturaOversigtSoegeParamStateCO *Param);
    TEFakturaOversigtSoegeParamStateCO *SoegeParam() const { return FSoegeParam; }
    // The chosen invoice whole; null without a chosen row or after a refusal. The caller releases it.
    TEFakturaOversigtStateCO *HentValgtFaktura();
    void GemPaaPC();
    void VisFaktura();

    TQ27NumEdit *edAfsenderCvrNr = nullptr;
    TQ27NumEdit *edCvrNr = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbGemPaaPC = nullptr;
    QPushButton *pbVisFaktura = nullptr;

protected:
    TKOVObjectList *List(int FraDato, int TilDato) override;
    void OpdaterKnapper() override;

private:
    TEFakturaOversigtSoegeParamStateCO *FSoegeParam = nullptr;
};
