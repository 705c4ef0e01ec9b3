#include "modules/dataoverforsel/forms/DataoverforselModule.h"

#include "controls/Q27Form.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/forms/FBilagskonteringAK.h"
#include "modules/dataoverforsel/forms/FControlFaktura.h"
#include "modules/dataoverforsel/forms/FDataoverforselMeddelelse.h"
#include "modules/dataoverforsel/forms/FIndlaesFraPostkasse.h"
#include "modules/dataoverforsel/forms/FKundesegmentAK.h"
#include "modules/dataoverforsel/forms/FLeverandoerMellemregningAK.h"
#include "modules/dataoverforsel/forms/FMomsTeksterAK.h"
#include "modules/dataoverforsel/forms/FSegmentKontering.h"
#include "modules/dataoverforsel/forms/FSegmentValg.h"
#include "modules/dataoverforsel/forms/FVareteksterDropAK.h"
#include "modules/dataoverforsel/forms/FVareteksterIndidividuelAK.h"
#include "modules/dataoverforsel/forms/FVareteksterIndidividuelLandAK.h"
#include "modules/dataoverforsel/forms/FVareteksterIndidividuelNyeAK.h"
#include "modules/dataoverforsel/forms/FVareteksterKontokoblingAK.h"
#include "modules/kasseregistrering/forms/FKasseregistreringControl.h"
#include "modules/main/forms/FMainForm.h"

void RegisterDataoverforselModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterDataoverforselClasses();

    // The district mailboxes, kept by the national administration and read by the staff up to type 12
    // (read-only without the national update right); a farmer's menu item is disabled.
    RegistrerForm<TfrmIndlaesFraPostkasse>(12, 12);
    // The Control run's window of its e-invoice step; the other steps' windows are not here yet.
    RegistrerForm<TfrmControlFaktura>(90, 90);
    RegistrerTjeneste<TControlTrinVindue>(
        [](int Art, TfrmKasseregistreringControl &Skaerm, TOpfriskParamCO *Parametre) {
            return Art == TfrmKasseregistreringControl::ArtEFaktura && TfrmControlFaktura::Vis(&Skaerm, Parametre);
        });
    // The segment postings are national data; every user sees them, the national administrators change them.
    RegistrerForm<TfrmSegmentKontering>(98, 12);
    RegistrerForm<TfrmBilagskonteringAK>(31, 31);
    RegistrerForm<TfrmKundesegmentAK>(30, 12);
    // Every user who reaches the menu may read the messages.
    RegistrerForm<TfrmDataoverforselMeddelelse>(-1, -1);
    RegistrerForm<TfrmSegmentValg>(98, 12);
    RegistrerForm<TfrmLeverandoerMellemregningAK>(99, 98);
    // The goods-text rules: the national ones and the account links are seen by every user up to the
    // farmer's type and kept by the national administration; the dropped texts and the recently used
    // individual texts are the staff's.
    RegistrerForm<TfrmVareteksterIndidividuelLandAK>(30, 12);
    RegistrerForm<TfrmVareteksterKontokoblingAK>(30, 12);
    RegistrerForm<TfrmVareteksterDropAK>(19, 19);
    RegistrerForm<TfrmVareteksterIndidividuelNyeAK>(19, 19);
    // A property's own goods texts: every user may open them; a property opened for reading only is shown
    // unchangeable.
    RegistrerForm<TfrmVareteksterIndidividuelAK>(-1, -1);
    RegistrerForm<TfrmMomsTeksterAK>(99, 98);
}
