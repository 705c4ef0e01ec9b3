#include "modules/bestillingsmodul/businessclasses/AarsopgoerelseSkatStateCO.h"

#include <memory>

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

using TAarsopgoerelseSkat = TAarsopgoerelseSkatStateCO;

KOV_BEGIN_CLASS(TAarsopgoerelseSkatStateCO, TQ27CorbaObject)
    .Property("id", &TAarsopgoerelseSkat::id, &TAarsopgoerelseSkat::Setid)
    .Property("linieTekst", &TAarsopgoerelseSkat::linieTekst, &TAarsopgoerelseSkat::SetlinieTekst)
    .Property("vaerdiQ27", &TAarsopgoerelseSkat::vaerdiQ27, &TAarsopgoerelseSkat::SetvaerdiQ27)
    .Property("vaerdiSKAT", &TAarsopgoerelseSkat::vaerdiSKAT, &TAarsopgoerelseSkat::SetvaerdiSKAT)
    .Property("vaerdiDiff", &TAarsopgoerelseSkat::vaerdiDiff, &TAarsopgoerelseSkat::SetvaerdiDiff)
    .Property("niveau", &TAarsopgoerelseSkat::niveau, &TAarsopgoerelseSkat::Setniveau)
    .Property("udfold", &TAarsopgoerelseSkat::udfold, &TAarsopgoerelseSkat::Setudfold);
KOV_END_CLASS

TAarsopgoerelseSkatStateCO::TAarsopgoerelseSkatStateCO() = default;

TAarsopgoerelseSkatStateCO::~TAarsopgoerelseSkatStateCO() = default;

void TAarsopgoerelseSkatStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TAarsopgoerelseSkat *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setid(source->id());
    SetlinieTekst(source->linieTekst());
    SetvaerdiQ27(source->vaerdiQ27());
    SetvaerdiSKAT(source->vaerdiSKAT());
    SetvaerdiDiff(source->vaerdiDiff());
    Setniveau(source->niveau());
    Setudfold(source->udfold());
}

void TAarsopgoerelseSkatStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<bestillingsmodul::TAarsopgoerelseSkatState>();
        value->setId(FId);
        value->setLinieTekst(FLinieTekst);
        value->setVaerdiQ27(FVaerdiQ27);
        value->setVaerdiSKAT(FVaerdiSKAT);
        value->setVaerdiDiff(FVaerdiDiff);
        value->setNiveau(FNiveau);
        value->setUdfold(FUdfold);
        SetState(value);
        return;
    }
    const auto value = StateAs<bestillingsmodul::TAarsopgoerelseSkatState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FId = value->id();
    FLinieTekst = value->linieTekst();
    FVaerdiQ27 = value->vaerdiQ27();
    FVaerdiSKAT = value->vaerdiSKAT();
    FVaerdiDiff = value->vaerdiDiff();
    FNiveau = value->niveau();
    FUdfold = value->udfold();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
