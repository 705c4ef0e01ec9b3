#include "modules/opgoerelse/businessclasses/SupplerendeOpgoerelseTilvalgStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"

using TTilvalg = TSupplerendeOpgoerelseTilvalgStateCO;

KOV_BEGIN_CLASS(TSupplerendeOpgoerelseTilvalgStateCO, TQ27CorbaObject)
    .Property("foelsomhedUdbytterOgPris", &TTilvalg::foelsomhedUdbytterOgPris, &TTilvalg::SetfoelsomhedUdbytterOgPris)
    .Property("fordelingAktiviteter", &TTilvalg::fordelingAktiviteter, &TTilvalg::SetfordelingAktiviteter)
    .Property("fordelingDaekningsbidrag", &TTilvalg::fordelingDaekningsbidrag, &TTilvalg::SetfordelingDaekningsbidrag)
    .Property("fordelingDriftsgrene", &TTilvalg::fordelingDriftsgrene, &TTilvalg::SetfordelingDriftsgrene)
    .Property("fordelingKapacitetsomkostninger", &TTilvalg::fordelingKapacitetsomkostninger,
        &TTilvalg::SetfordelingKapacitetsomkostninger)
    .Property("fordelingSteder", &TTilvalg::fordelingSteder, &TTilvalg::SetfordelingSteder)
    .Property("fremskrivning", &TTilvalg::fremskrivning, &TTilvalg::Setfremskrivning)
    .Property("maalOgPotentiale", &TTilvalg::maalOgPotentiale, &TTilvalg::SetmaalOgPotentiale);
KOV_END_CLASS

TSupplerendeOpgoerelseTilvalgStateCO::TSupplerendeOpgoerelseTilvalgStateCO() = default;

TSupplerendeOpgoerelseTilvalgStateCO::~TSupplerendeOpgoerelseTilvalgStateCO() = default;

void TSupplerendeOpgoerelseTilvalgStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TTilvalg *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetfoelsomhedUdbytterOgPris(source->foelsomhedUdbytterOgPris());
    SetfordelingAktiviteter(source->fordelingAktiviteter());
    SetfordelingDaekningsbidrag(source->fordelingDaekningsbidrag());
    SetfordelingDriftsgrene(source->fordelingDriftsgrene());
    SetfordelingKapacitetsomkostninger(source->fordelingKapacitetsomkostninger());
    SetfordelingSteder(source->fordelingSteder());
    Setfremskrivning(source->fremskrivning());
    SetmaalOgPotentiale(source->maalOgPotentiale());
}

void TSupplerendeOpgoerelseTilvalgStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TSupplerendeOpgoerelseTilvalgState>();
        value->setId(ObjectID());
        value->setFordelingDaekningsbidrag(FFordelingDaekningsbidrag);
        value->setFordelingKapacitetsomkostninger(FFordelingKapacitetsomkostninger);
        value->setFordelingDriftsgrene(FFordelingDriftsgrene);
        value->setFordelingAktiviteter(FFordelingAktiviteter);
        value->setFordelingSteder(FFordelingSteder);
        value->setFoelsomhedUdbytterOgPris(FFoelsomhedUdbytterOgPris);
        value->setMaalOgPotentiale(FMaalOgPotentiale);
        value->setFremskrivning(FFremskrivning);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TSupplerendeOpgoerelseTilvalgState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FFordelingDaekningsbidrag = value->fordelingDaekningsbidrag();
    FFordelingKapacitetsomkostninger = value->fordelingKapacitetsomkostninger();
    FFordelingDriftsgrene = value->fordelingDriftsgrene();
    FFordelingAktiviteter = value->fordelingAktiviteter();
    FFordelingSteder = value->fordelingSteder();
    FFoelsomhedUdbytterOgPris = value->foelsomhedUdbytterOgPris();
    FMaalOgPotentiale = value->maalOgPotentiale();
    FFremskrivning = value->fremskrivning();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelse::TSupplerendeOpgoerelseTilvalgState> TSupplerendeOpgoerelseTilvalgStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelse::TSupplerendeOpgoerelseTilvalgState>();
    SetState(nullptr);
    return value;
}
