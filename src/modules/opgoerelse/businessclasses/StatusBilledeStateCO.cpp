#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"

TStatusBilledeStateCO::TStatusBilledeStateCO() = default;

TStatusBilledeStateCO::~TStatusBilledeStateCO() = default;

void TStatusBilledeStateCO::GenberegnOptaellinger(const TStatusBilledeTilstandStateCO::TValgte &Valgte)
{
    TStatusBilledeTilstandStateCO::Optael(
        Valgte, faerdigAccepteredeNotater(), faerdigAabneNotater(), FBFaerdigAccepteredeNotater, FBFaerdigAabneNotater);
    Notify(nullptr, KOVNotice::Changed, nullptr);
}

void TStatusBilledeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatusBilledeStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
