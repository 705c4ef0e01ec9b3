#pragma once

// "Fejllog Efaktura": the incoming e-invoices the server could not deliver, received in the period and
// optionally from one sender. A chosen invoice's XML document can be saved on the PC, or the invoice shown
// on the rejected-invoice web page.

#include "modules/efaktura/forms/FEfakturaSoeg.h"

class TEFakturaFejlSoegeParamStateCO;

class TfrmFejllogEfaktura : public TfrmEfakturaDokumentSoeg
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmFejllogEfaktura(QWidget *Owner = nullptr);

    // Holds Param, or a new search object when null.
    void SaetSoegeParam(TEFakturaFejlSoegeParamStateCO *Param);
    TEFakturaFejlSoegeParamStateCO *SoegeParam() const;

protected:
    TKOVObjectList *List(int FraDato, int TilDato) override;
    TKOVForretningsKlasse *HentFaktura(const QString &Id) override;
    QByteArray Dokument(const TKOVForretningsKlasse *Faktura) const override;
    // The rejected-invoice web page of the main window's address, given the invoice's id.
    void VisHentet(TKOVForretningsKlasse *Faktura) override;
};
