#pragma once

// The server side of a supplementary-information grid: reads every item of the parameters at once and
// cuts them into lines by the batch strategy, and saves and deletes a line through its own two-pass
// commit. The read's errors are warnings in the error panel; the lines read are shown all the same.

#include <memory>

#include "controls/AbstraktGridController.h"

class TKOVObjectList;
class TSOBatchStrategy;
class TSupplerendeOplysningerParamStateCO;
class TfmErrorPanel;

class TSupplOplGridController : public TFagImplGridController
{
public:
    // Keeps the parameters and the panel (neither owned) and owns the batch strategy.
    TSupplOplGridController(TSupplerendeOplysningerParamStateCO *Param, TfmErrorPanel *Fejlpanel,
        std::unique_ptr<TSOBatchStrategy> Strategi);
    ~TSupplOplGridController() override;

    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::laesFraServer;
    void gemPaaServer(TKOVForretningsKlasse *Obj) override;
    void gemPaaServer(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand) override;
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;
    void sletPaaServer(TKOVForretningsKlasse *Obj, TOpdateringsTilstand *Tilstand) override;
    TKOVForretningsKlasse *nytObjekt() override;
    bool maaSlette(TKOVObjectList *) override { return true; }
    std::unique_ptr<TGridKeyItem> noegle(TKOVForretningsKlasse *Obj) override;

    // The lines of Items (a list of references, which it leaves as it is).
    TKOVObjectList *bygBatches(const TKOVObjectList *Oplysninger) const;
    // The lines of Items; the list's references are given back and the list freed.
    TKOVObjectList *LavLinier(TKOVObjectList *Oplysninger) const;

    // 0, 1 or 2: which properties make a line's key, in which order.
    int noegleLayout() const { return FNoegleLayout; }
    void SetnoegleLayout(int Value) { FNoegleLayout = Value; }
    TSOBatchStrategy *batchStrategi() const { return FStrategi.get(); }
    TSupplerendeOplysningerParamStateCO *parametre() const { return FParam; }

private:
    TSupplerendeOplysningerParamStateCO *FParam;
    TfmErrorPanel *FFejlpanel;
    std::unique_ptr<TSOBatchStrategy> FStrategi;
    int FNoegleLayout = 0;
};
