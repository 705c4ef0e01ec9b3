#pragma once

// Declares TKlasseGridController and TLinieGridController: the subject half of a grid controller whose rows
// are of one class. Its new row is a new object of the class, every marked row may be deleted (the server
// refuses what it keeps) and, for TLinieGridController, a row is saved, deleted and keyed as one of the class.

#include "controls/AbstraktGridController.h"
#include "kovtools/KOVForretningsKlasse.h"

template<class TLinie>
class TKlasseGridController : public TFagImplGridController
{
public:
    TKOVForretningsKlasse *nytObjekt() override { return CreateNew<TLinie>(); }
    bool maaSlette(TKOVObjectList *) override { return true; }
};

template<class TLinie>
class TLinieGridController : public TKlasseGridController<TLinie>
{
public:
    using TFagImplGridController::gemPaaServer;
    using TFagImplGridController::sletPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *Obj) final { Gem(static_cast<TLinie *>(Obj)); }
    void sletPaaServer(TKOVForretningsKlasse *Obj) final { Slet(static_cast<TLinie *>(Obj)); }
    int KeyValue(TKOVForretningsKlasse *Obj) final { return Noegle(static_cast<TLinie *>(Obj)); }

protected:
    virtual void Gem(TLinie *Linie) = 0;
    virtual void Slet(TLinie *Linie) = 0;
    virtual int Noegle(const TLinie *Linie) = 0;
};
