#pragma once

// Declares THjaelpeSammenhaengGridController and TfrmHjaelpSammenhaeng, the module window "Hjælp
// sammenhænge": the help links of one help area. Everybody who opens it may look; only a national
// administrator changes links.

#include "modules/hovedmodul/forms/OmraadeSkaerme.h"

// The links of a help area, by number, read with the area's number as key.
class THjaelpeSammenhaengGridController : public TOmraadeGridController
{
public:
    THjaelpeSammenhaengGridController();
};

class TfrmHjaelpSammenhaeng : public TfrmOmraadeLinier
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 105000;
    static constexpr int GridHelpContext = 105100;
    // A typed area number above 0 that is not among the areas.
    static constexpr int OmraadeUkendt = 1210003;
    // Design index of the column the window fills itself.
    static constexpr int OmraadeNavnKolonne = 1;

    Q_INVOKABLE explicit TfrmHjaelpSammenhaeng(QWidget *Owner = nullptr);
    ~TfrmHjaelpSammenhaeng() override;

    TQ27Grid *grSammenhaeng = nullptr;

protected:
    TKOVObjectList *HentOmraader() override;
    void GemLinie(TKOVForretningsKlasse *Linie) override;
    void SletLinier() override;
    bool RedigerOmraader() override;
    bool HarRet() const override;
    void NyLinieOprettet(TKOVForretningsKlasse *Linie) override;
    QVariant KolonneVaerdi(int Kolonne) const override;
};
