#include "modules/dataoverforsel/forms/control/ControlSoegning.h"

#include <memory>

#include <QScopeGuard>

#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/control/FControlSoegResultat.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/FindPosteringerSoegeParam.h"
#include "modules/kasseregistrering/forms/FFindPostering.h"
#include "modules/main/SystemKlasse.h"

void ControlFindPostering(
    QWidget *Skaerm, TQ27Grid *Grid, TKOVRealEditSession *Session, const TOpfriskParamCO *Parametre)
{
    if (!Grid)
        return;
    // A typed line is stored before the search; one that cannot be left stays.
    Grid->UpdateCurrentCell();
    if (Grid->IsRowModified() && !Grid->UpdateCurrentRow())
        return;
    const TObjectColumn *kolonne = Grid->GetCurrentColumn();
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    const bool fraLinierne = Grid->HarFokus();
    TControlFakturaDetailStateCO *linie = dynamic_cast<TControlFakturaDetailStateCO *>(Grid->GetCurrentObject());
    // Held while the dialogs are open, so that the line is still the one the user searched from.
    if (linie)
        linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });

    const std::unique_ptr<TfrmFindPosteringer> find(TfrmQ27Dialog::Create<TfrmFindPosteringer>(Skaerm));
    TFindPosteringerSoegeParamCO *forud = find->Forudfyldning();
    if (Parametre && Parametre->opfriskFraDato() && Parametre->opfriskTilDato()) {
        forud->anfordringFraDato()->SetAsInteger(Parametre->opfriskFraDato()->AsInteger());
        forud->anfordringTilDato()->SetAsInteger(Parametre->opfriskTilDato()->AsInteger());
    }
    if (linie && egenskab == QLatin1String("tekstPostering"))
        forud->SettekstPostering(linie->tekstPostering());
    // Empty dates leave the dialog's own.
    find->OverfoerForudfyldning();
    find->exec();
    if (!find->Fundet())
        return;
    const std::unique_ptr<TQ27KontoNr> konto = TfrmControlSoegResultat::Vis(Skaerm, find->Resultat());
    const TSystemKlasse *system = SystemKlasse();
    if (!konto || !system || system->readAdgang() || !fraLinierne || !linie || Grid->GetCurrentObject() != linie)
        return;
    // The account goes in as a typed one would, so that leaving the row saves it.
    Grid->SaetValgtVaerdi(Session, QString(), [&] { linie->Setkontonummer(konto.get()); });
}
