/*
 * Maps a designation to the block that describes its grid, and applies that block to a frame.
 * ForDialogbetegnelse picks the block, udfyld stores the frame and shows the columns of the mask,
 * and only then can bredde add up real widths. The batch strategy depends on the block's item
 * count alone and needs no frame.
 */
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"

#include <algorithm>

#include "controls/Q27Grid.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"

std::unique_ptr<TSupplOplArbejdsblok> TSupplOplArbejdsblok::ForDialogbetegnelse(
    const TSupplerendeOplysningerParamStateCO *Param)
{
    const int nr = int(Param->dialogBetegnelse());
    if (nr >= 0 && nr <= 8)
        return std::make_unique<TSOArbejdsblok03>();
    if (nr >= 9 && nr <= 16)
        return std::make_unique<TSOArbejdsblok04>();
    if (nr >= 17 && nr <= 21)
        return std::make_unique<TSOArbejdsblok01>();
    if (nr >= 22 && nr <= 25)
        return std::make_unique<TSOArbejdsblok03>();
    if (nr == 26)
        return std::make_unique<TSOArbejdsblok02>();
    if (nr == 34 || nr == 35)
        return std::make_unique<TSOArbejdsblok06>();
    if (nr >= 37 && nr <= 42)
        return std::make_unique<TSOArbejdsblok01>();
    if (nr == 44)
        return std::make_unique<TSOArbejdsblok08>();
    // Reached for negative numbers, 27 to 33, 36, 43 and all above 44.
    return nullptr;
}

void TSupplOplArbejdsblok::udfyld(TfmSupplerendeOplysninger *Frame)
{
    FFrame = Frame;
    visKolonner();
}

int TSupplOplArbejdsblok::bredde() const
{
    int sum = 0;
    if (FFrame) {
        const TQ27Grid *grid = FFrame->grSupplerendeOplysninger;
        for (int c = 0; c < grid->KOVColumns()->Count(); ++c)
            sum += grid->KOVColumns()->GetItem(c)->ColWidth;
    }
    // Without a frame the sum is 0 and the result 620; a sum of 1100 gives 1014.
    return std::clamp(sum, MindsteBredde, StoersteBredde);
}

std::unique_ptr<TSOBatchStrategy> TSupplOplArbejdsblok::batchStrategi() const
{
    if (FAntal == 1)
        return std::make_unique<TSOBatchStrategy>();
    // Block 02 gathers 2 items in a line and block 06 gathers 12.
    return std::make_unique<TSOBatchStrategyMulti>(FAntal);
}

void TSupplOplArbejdsblok::visKolonner()
{
    if (!FFrame)
        return;
    TQ27Grid *grid = FFrame->grSupplerendeOplysninger;
    // The grid's own hiding keeps its first column; the picture column is one a block may hide too.
    for (int bit = 0; bit < TfmSupplerendeOplysninger::KolonneAntal; ++bit) {
        const QString egenskab = TfmSupplerendeOplysninger::KolonneEgenskab(bit);
        // Mask 290 is 256 + 32 + 2, so bits 8, 5 and 1 show their columns and the others are
        // hidden. Columns are found by property name, not by their position in the grid.
        if (kolonneMaske() & (1u << bit)) {
            grid->VisKolonne(egenskab);
            continue;
        }
        TObjectListColumns *kolonner = grid->KOVColumns();
        for (int i = 0; i < kolonner->Count(); ++i)
            if (TObjectColumn *k = kolonner->GetItem(i); k->PropertyName == egenskab && k->Visible())
                k->SetVisible(false);
    }
    grid->ReloadColumns();
}
