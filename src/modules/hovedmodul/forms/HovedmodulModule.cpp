#include "modules/hovedmodul/forms/HovedmodulModule.h"

#include "controls/Q27Form.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/forms/FBekraeftSletBruger.h"
#include "modules/hovedmodul/forms/FFejltekstDelopgaver.h"
#include "modules/hovedmodul/forms/FFejltekster.h"
#include "modules/hovedmodul/forms/FGenopretEjendom.h"
#include "modules/hovedmodul/forms/FHjaelpOmraade.h"
#include "modules/hovedmodul/forms/FHjaelpSammenhaeng.h"
#include "modules/hovedmodul/forms/FKassebogModtaget.h"
#include "modules/hovedmodul/forms/FLegalisering.h"
#include "modules/hovedmodul/forms/FUpdateJobHistoryTable.h"
#include "modules/main/forms/FMainForm.h"

void RegisterHovedmodulModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterHovedmodulClasses();

    // Error texts and help links: open to whoever the main window lets in.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmFejltekster>());
    RegistrerForm<TfrmFejltekster>(-1, -1);
    RegistrerForm<TfrmFejltekstDelopgaver>(-1, -1);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmHjaelpSammenhaeng>());
    RegistrerForm<TfrmHjaelpSammenhaeng>(-1, -1);
    RegistrerForm<TfrmHjaelpOmraade>(-1, -1);

    // Closed properties: listed per district and restored.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmGenopretEjendom>());

    // Cash books received and the job history: the main window's menu rules decide who may open them.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmKassebogModtaget>());
    RegistrerForm<TfrmKassebogModtaget>(-1, -1);
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmUpdateJobHistoryTable>());
    RegistrerForm<TfrmUpdateJobHistoryTable>(-1, -1);

    // Users and rights: the main window shows "&Legalisering" to the levels that administer users.
    TfrmMainForm::RegistrerModulKlasse(FormClass<TfrmLegalisering>());
    RegistrerForm<TfrmLegalisering>(-1, -1);
    RegistrerForm<TfrmBekraeftSletBruger>(-1, -1);
}
