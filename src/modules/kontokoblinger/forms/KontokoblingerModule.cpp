#include "modules/kontokoblinger/forms/KontokoblingerModule.h"

#include "controls/Q27Form.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingerRegistration.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/kontokoblinger/forms/FKontoKobOversigt.h"
#include "modules/kontokoblinger/forms/FRegKontoKobling.h"

void RegisterKontokoblingerModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // The coupling dialogs of account links, which the links' controller shows.
    RegisterKontokoblingerClasses();
    RegistrerForm<TfrmFRegKontoKobling>(90, 90);
    RegistrerForm<TfrmRegKontoKoblingControl>(90, 90);
    TfrmFRegKontoKobling::Registrer();

    // The overview of one level's links and the editor of one link (their grids find the links' classes
    // by name, registered above).
    RegistrerForm<TfrmKoblingDetail>(90, 90);
    RegistrerForm<TfrmKontoKobOversigt>(90, 90);
    // The posting grid's "Kontokoblinger...", and the cash-book screen's "K&ontokoblinger oversigt...": the
    // property's links for the current posting's period; the grid's links are read again afterwards.
    RegistrerTjeneste<TVisKontokoblinger>(&VisKontokoblingerForPostering);
    RegistrerTjeneste<TKasseKontokoblinger>([](TfrmKasseregistrering &Form) {
        Form.framePosteringsGrid->LukHint(false);
        VisKontokoblingerForPostering(Form.framePosteringsGrid);
    });
}
