#pragma once

// "Varetekster kontokobling": the national rules that say how a goods text of a company takes part in
// linking invoice lines to accounts, as a whole goods text ("V"), a part of one ("D") or not at all ("N").
// Only a user of the write level, on a property not opened for reading only, changes them.

#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelLandAK.h"

class TfrmVareteksterKontokoblingAK : public TfrmVaretekstRegelAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51164100;

    Q_INVOKABLE explicit TfrmVareteksterKontokoblingAK(QWidget *Owner = nullptr);
    ~TfrmVareteksterKontokoblingAK() override;

    static void Vis(QWidget *Owner);

    bool MaaRedigere() const override;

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
