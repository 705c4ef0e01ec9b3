#pragma once

// "Sidst anvendte varetekster individuelle": the properties' individual goods-text rules of a period, of
// every property or of the one a system number names, for reading only; a rule is changed in "Varetekst
// individuel". The period reads from a month back to today.

#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelLandAK.h"

class TfrmVareteksterIndidividuelNyeAK : public TfrmVaretekstRegelAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51172100;

    Q_INVOKABLE explicit TfrmVareteksterIndidividuelNyeAK(QWidget *Owner = nullptr);
    ~TfrmVareteksterIndidividuelNyeAK() override;

    static void Vis(QWidget *Owner);

    bool MaaRedigere() const override { return false; }

protected:
    TKOVObjectList *ListRegler(const TFilter &Filter, TMultiError *&Fejlliste) override;
    QVariant BeregnetVaerdi(const TKOVForretningsKlasse *Regel, int Kolonne) const override;
    int KSNr(const TKOVForretningsKlasse *Regel) const override;
    void SaetKSNr(TKOVForretningsKlasse *Regel, int Nr) override;
};
