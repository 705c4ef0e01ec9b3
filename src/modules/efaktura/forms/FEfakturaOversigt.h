#pragma once

// "Efaktura oversigt": the received e-invoices of the period, optionally of one sender and one receiving
// company. A chosen invoice's XML document can be saved on the PC, or its web view opened.

#include "modules/efaktura/forms/FEfakturaSoeg.h"

class TEFakturaOversigtSoegeParamStateCO;

class TfrmEfakturaOversigt : public TfrmEfakturaDokumentSoeg
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmEfakturaOversigt(QWidget *Owner = nullptr);

    void SaetSoegeParam(TEFakturaOversigtSoegeParamStateCO *Param);
    TEFakturaOversigtSoegeParamStateCO *SoegeParam() const;

    TQ27NumEdit *edCvrNr = nullptr;

protected:
    TKOVObjectList *List(int FraDato, int TilDato) override;
    TKOVForretningsKlasse *HentFaktura(const QString &Id) override;
    QByteArray Dokument(const TKOVForretningsKlasse *Faktura) const override;
    void VisHentet(TKOVForretningsKlasse *Faktura) override;
};
