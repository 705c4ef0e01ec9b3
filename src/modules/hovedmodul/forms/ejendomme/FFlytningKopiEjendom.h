#pragma once

// The module window "Flytning og kopi af ejendomme": the national orders to move or copy a property to
// another district and number, and maybe copy it also to a third district and number ("Medio"), carried
// out by a server run.

#include "modules/hovedmodul/forms/ejendomme/FlytEjendomSkaerme.h"

class TfrmFlytningKopiEjendom : public TfrmFlytEjendomOrdrer
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 13014100;

    Q_INVOKABLE explicit TfrmFlytningKopiEjendom(QWidget *Owner = nullptr);
    ~TfrmFlytningKopiEjendom() override;

    QWidget *pnlOverskrift = nullptr;
    QLabel *lblProduktion = nullptr;
    QLabel *lblMedio = nullptr;

protected:
    TKOVForretningsKlasse *NyOrdre() override;
    TKOVObjectList *HentOrdrer() override;
    void GemOrdre(TKOVForretningsKlasse *Ordre) override;
    bool SletOrdre(TKOVForretningsKlasse *Ordre) override;
    bool StartKoersel() override;
    void VisKvitteringer() override;
    bool ErOrdre(const TKOVForretningsKlasse *Obj) const override;
    bool HarRet() const override;
    bool MaaRedigere(const TKOVForretningsKlasse *Obj) const override;
    bool FortrydAlt() const override { return true; }

private:
    // "Produktion" stands over the columns up to the medio copy, "Medio" over the medio copy's, of the columns
    // the grid shows from its left.
    void PlacerOverskrifter();
};
