#include "modules/udskrifter/controlclasses/DialogueSaveThreadController.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct TDLFGemning
{
    int Id;
    int Bestillingsnummer;
};

// The saves run on threads of their own; the ordering screen asks on the GUI thread.
struct TGemninger
{
    std::mutex Laas;
    std::vector<TDLFGemning> Liste;
    int SidsteId = 0;
};

TGemninger &Gemninger()
{
    static TGemninger gemninger;
    return gemninger;
}

} // namespace

bool TDialogueSaveThreadController::ErDLFGemIGang(int Bestillingsnummer)
{
    TGemninger &g = Gemninger();
    const std::lock_guard laas(g.Laas);
    return std::any_of(g.Liste.begin(), g.Liste.end(),
        [Bestillingsnummer](const TDLFGemning &G) { return G.Bestillingsnummer == Bestillingsnummer; });
}

int TDialogueSaveThreadController::TilmeldDLFGem(int Bestillingsnummer)
{
    TGemninger &g = Gemninger();
    const std::lock_guard laas(g.Laas);
    g.Liste.push_back({++g.SidsteId, Bestillingsnummer});
    return g.SidsteId;
}

int TDialogueSaveThreadController::StopTraad(int Id)
{
    TGemninger &g = Gemninger();
    const std::lock_guard laas(g.Laas);
    const auto fundet
        = std::find_if(g.Liste.rbegin(), g.Liste.rend(), [Id](const TDLFGemning &G) { return G.Id == Id; });
    if (fundet != g.Liste.rend())
        g.Liste.erase(std::next(fundet).base());
    return 0;
}
