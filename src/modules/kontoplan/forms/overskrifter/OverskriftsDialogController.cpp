#include "modules/kontoplan/forms/overskrifter/OverskriftsDialogController.h"

#include <QLabel>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/forms/BankdataOpsaetning.h"
#include "modules/kontoplan/forms/overskrifter/OverskriftsTreeView.h"
#include "modules/main/KOVCorbaObject.h"

TOverskriftsDialogController::TOverskriftsDialogController(
    TAbstraktOverskrift *Adapter, TQ27Grid *Grid, QLabel *FraLabel, QLabel *TilLabel)
    : FAdapter(Adapter)
    , FGrid(Grid)
    , FFraLabel(FraLabel)
    , FTilLabel(TilLabel)
{ }

void TOverskriftsDialogController::Init(int Niveau, const TOverskriftsDialogGrundlag &Grundlag)
{
    FNyNiveau = Niveau;
    FAdapter->Med(Grundlag.Fra);
    FNyGrenNiveau = Grundlag.Fra ? FAdapter->GrenNiveau() + 1 : 1;
    FFraNummer = Grundlag.Fra ? FAdapter->FraNummer() : 0;
    FTilNummer = FAdapter->Med(Grundlag.Til).FraNummer();

    FFraLabel->setText(
        QStringLiteral("Fra ") + (Grundlag.Fra ? FAdapter->Med(Grundlag.Fra).VisningsTekst() : QString()));
    FTilLabel->setText(
        QStringLiteral("Til ") + (Grundlag.Til ? FAdapter->Med(Grundlag.Til).VisningsTekst() : QString()));

    TKOVObjectList linier;
    const auto glem = qScopeGuard([&linier] { linier.Clear(); });
    for (TKOVForretningsKlasse *linie : Grundlag.Linier)
        linier.Add(linie);
    FGrid->GenindlaesListe(&linier);
    if (linier.IsEmpty()) {
        if (const TKOVObjectController *controller = FGrid->KOVLookupObjectController())
            BankdataOpsaetning::IndsaetNy(FGrid, controller->ObjectClass()->CreateNew());
    }
}

void TOverskriftsDialogController::SaetNyLinie(TKOVForretningsKlasse *Linie)
{
    FAdapter->Med(Linie).SetGrenNiveau(FNyGrenNiveau);
    FAdapter->SetNiveau(FNyNiveau);
}

TOverskriftsDialogController::TPlacering TOverskriftsDialogController::KontrollerNummer(
    TKOVForretningsKlasse *Linie) const
{
    const int nummer = FAdapter->Med(Linie).FraNummer();
    if (nummer < FFraNummer)
        return UNDER_FRA;
    if (nummer >= FTilNummer)
        return IKKE_UNDER_TIL;
    return I_INTERVAL;
}

bool TOverskriftsDialogController::KontrollerLinie(
    TKOVForretningsKlasse *Linie, const QString &Egenskab, const QString &UnderFra, const QString &IkkeUnderTil) const
{
    switch (KontrollerNummer(Linie)) {
    case UNDER_FRA:
        Linie->SetErrorText(Egenskab, 0, UnderFra);
        return false;
    case IKKE_UNDER_TIL:
        Linie->SetErrorText(Egenskab, 0, IkkeUnderTil);
        return false;
    case I_INTERVAL:
        break;
    }
    return true;
}

void TOverskriftsDialogController::GemLinier(TKOVEditSession *Session,
    const std::function<bool(TKOVForretningsKlasse *)> &Tom, const std::function<void(TKOVForretningsKlasse *)> &Gem)
{
    // The committed row need not be the current one: leaving it for the next row commits it.
    TKOVList aendrede;
    const auto glem = qScopeGuard([&aendrede] { aendrede.Clear(); });
    Session->GatherChangedObjects(false, &aendrede);
    for (TObject *obj : aendrede) {
        auto *linie = dynamic_cast<TKOVForretningsKlasse *>(obj);
        if (!linie || linie->IsDeleting() || FGrid->GetObjectList()->IndexOf(linie) < 0)
            continue;
        // The grid's new line holds only the depth and level it was given until the user types in it.
        if (TKOVCorbaObject::IsNewID(linie) && Tom(linie))
            continue;
        Gem(linie);
    }
}

bool TOverskriftsDialogController::SletLinie(TKOVForretningsKlasse *Linie,
    const std::function<bool(TKOVForretningsKlasse *)> &Gemt,
    const std::function<bool(TKOVForretningsKlasse *)> &ServerSlet)
{
    if (!Linie)
        return false;
    Linie->IncRefCount();
    const auto frigiv = qScopeGuard([Linie] { TKOVForretningsKlasse::Free(Linie); });
    const auto fjern = [this, Linie] {
        if (FGrid->GetObjectList()->IndexOf(Linie) >= 0)
            FGrid->RemoveObject(Linie);
    };
    if (!Gemt(Linie) || FAdapter->Med(Linie).Niveau() == VirtueltNiveau) {
        fjern();
        return false;
    }
    if (!ServerSlet(Linie))
        return false;
    fjern();
    return true;
}
