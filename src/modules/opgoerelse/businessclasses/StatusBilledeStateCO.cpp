/*
 * Recounts the completion's notes through the counting routine it shares with the picture states,
 * and copies itself through ClientMemberCopy.
 */
#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TStatusBilledeStateCO::TStatusBilledeStateCO() = default;

TStatusBilledeStateCO::~TStatusBilledeStateCO() = default;

void TStatusBilledeStateCO::GenberegnOptaellinger(const TStatusBilledeTilstandStateCO::TValgte &Valgte)
{
    TStatusBilledeTilstandStateCO::Optael(
        Valgte, faerdigAccepteredeNotater(), faerdigAabneNotater(), FBFaerdigAccepteredeNotater, FBFaerdigAabneNotater);
    // Sent after both counts are stored, so a view that reads them on this notice gets the new
    // figures.
    Notify(nullptr, KOVNotice::Changed, nullptr);
}

void TStatusBilledeStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStatusBilledeStateCO::AssignMembers);
}
