#pragma once

// "Varetekster Drop": the goods texts of a company whose invoice lines the transfer drops, each perhaps
// marked as a VAT line. Whoever may open the screen may change the rules.

#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelLandAK.h"

class TfrmVareteksterDropAK : public TfrmVaretekstRegelAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51162100;

    Q_INVOKABLE explicit TfrmVareteksterDropAK(QWidget *Owner = nullptr);
    ~TfrmVareteksterDropAK() override;

    static void Vis(QWidget *Owner);

protected:
    TKOVObjectList *ListRegler(const TFilter &Filter, TMultiError *&Fejlliste) override;
    bool FindesDublet(TKOVForretningsKlasse *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste) override;
    TKOVForretningsKlasse *GemPaaServer(
        TKOVForretningsKlasse *Regel, TMultiError *&Advarsler, TMultiError *&Fejlliste) override;
    void SletPaaServer(TKOVForretningsKlasse *Regel, TMultiError *&Advarsler) override;
    TKOVForretningsKlasse *NyRegel() override;
    int KSNr(const TKOVForretningsKlasse *Regel) const override;
    void SaetKSNr(TKOVForretningsKlasse *Regel, int Nr) override;
};
