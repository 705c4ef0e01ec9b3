#include "modules/main/forms/MainModule.h"

#include "controls/Q27Form.h"
#include "modules/main/forms/FBekraeftRetopgaveStamdata.h"
#include "modules/main/forms/FBilagPaaVejViewer.h"
#include "modules/main/forms/FChromiumViewer.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FLogonNimb.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/main/forms/FOpdateringskatalog.h"
#include "modules/main/forms/FSkiftPassword.h"
#include "modules/main/forms/FSkiftPasswordIMorgen.h"
#include "modules/main/forms/FVaelgEjendom.h"

void RegisterMainModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // Nobody is logged on yet: every user may see the log-on and what it opens.
    RegistrerForm<TfrmLogon>(-1, -1);
    RegistrerForm<TfrmLogonNimb>(-1, -1);
    RegistrerForm<TfrmSkiftPassword>(-1, -1);
    RegistrerForm<TfrmSkiftIMorgen>(-1, -1);
    RegistrerForm<TfrmOpdateringskatalog>(-1, -1);
    // The way back to the server, shown by the system object when the session is lost.
    RegistrerForm<TfrmNoConnection>(-1, -1);
    TfrmNoConnection::Install();
    // The screens that show documents decide who sees them; the voucher viewer has the viewer's access.
    RegistrerForm<TfrmChromiumViewer>(-1, -1);
    TfrmQ27::DeclareFormClass<TfrmBilagPaaVejViewer>();
    // Farmers and consultants alike choose their properties here.
    RegistrerForm<TfrmVaelgEjendom>(-1, -1);
    RegistrerForm<TfrmBekraeftRetopgaveStamdata>(98, 98);
}
