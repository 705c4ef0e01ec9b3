/*
 * Sums the note counts that belong to the chosen areas. Optael does the arithmetic for any owner
 * of such count lists, GenberegnOptaellinger stores its result in this object and then notifies,
 * and the list version repeats that for each item.
 */
#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"

#include <algorithm>

#include "kovtools/KOVList.h"
#include "modules/main/ClientMemberCopy.h"

TStatusBilledeTilstandStateCO::TStatusBilledeTilstandStateCO() = default;

TStatusBilledeTilstandStateCO::~TStatusBilledeTilstandStateCO() = default;

void TStatusBilledeTilstandStateCO::CreateNew()
{
    inherited::CreateNew();
    SetaccepteredeNotater({0, 0, 0});
    SetaabneNotater({0, 0, 0});
}

// With accepted counts {2, 3, 1}, choosing tax and operating gives 2 + 3 + 1 = 6 and choosing tax
// alone gives 2 + 1 = 3; with no area chosen both totals are 0.
void TStatusBilledeTilstandStateCO::Optael(const TValgte &Valgte, const QList<int> &Accepterede,
    const QList<int> &Aabne, int &AntalAccepterede, int &AntalAabne)
{
    AntalAccepterede = 0;
    AntalAabne = 0;
    const auto add = [&](int Index) {
        AntalAccepterede += Accepterede.value(Index);
        AntalAabne += Aabne.value(Index);
    };
    if (Valgte[0] || Valgte[1])
        add(0);
    // Operating and liquidity share one count: it is added once for either.
    if (Valgte[2] || Valgte[3])
        add(1);
    if (std::any_of(Valgte.begin(), Valgte.end(), [](bool Valgt) { return Valgt; }))
        add(2);
}

void TStatusBilledeTilstandStateCO::GenberegnOptaellinger(const TValgte &Valgte)
{
    Optael(Valgte, accepteredeNotater(), aabneNotater(), FBAccepteredeNotater, FBAabneNotater);
    Notify(nullptr, KOVNotice::Changed, nullptr);
}

void TStatusBilledeTilstandStateCO::GenberegnOptaellingerListe(const TValgte &Valgte, const TKOVObjectList *Liste)
{
    // A null list does nothing. The cast is unchecked, so the list must hold picture states only.
    for (int i = 0; Liste && i < Liste->Count(); ++i)
        static_cast<TStatusBilledeTilstandStateCO *>(Liste->Items(i))->GenberegnOptaellinger(Valgte);
}

void TStatusBilledeTilstandStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStatusBilledeTilstandStateCO::AssignMembers);
}
