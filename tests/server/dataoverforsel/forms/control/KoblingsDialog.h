#pragma once

// The account link's dialog of the Control screens' tests: it accepts the coupled lines it is shown, after the
// test's change of them.

#include <functional>
#include <utility>

#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/main/EjetObjektListe.h"

namespace StandinTest {

class TKoblingsDialog : public IKontoKoblingDialog
{
public:
    explicit TKoblingsDialog(std::function<void(TKOVObjectList *)> Ret)
        : FRet(std::move(Ret))
    { }
    void VisLinier(TKOVObjectList *Linier, TQ27Grid *, bool) override
    {
        for (int i = 0; i < Linier->Count(); ++i) {
            Linier->Objects(i)->IncRefCount();
            FLinier->Add(Linier->Objects(i));
        }
    }
    bool Udfoer() override
    {
        if (FRet)
            FRet(FLinier.get());
        return true;
    }
    TKOVObjectList *Linier() const override { return FLinier.get(); }

private:
    std::function<void(TKOVObjectList *)> FRet;
    TEjetObjektListe FLinier{new TKOVObjectList};
};

} // namespace StandinTest
