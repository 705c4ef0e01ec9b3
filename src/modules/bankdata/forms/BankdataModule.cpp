#include "modules/bankdata/forms/BankdataModule.h"

#include "controls/Q27Form.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"
#include "modules/bankdata/forms/FBankdataTilEjendom.h"
#include "modules/bankdata/forms/FBankdataVaelgKontoforslag.h"
#include "modules/bankdata/forms/FKonterBankdata.h"
#include "modules/bankdata/forms/FOpsaetningBankdata.h"
#include "modules/bankdata/forms/FTilknytSammenhaeng.h"
#include "modules/bankdata/forms/FVaelgOpsaetningBankdata.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/forms/FMainForm.h"

void RegisterBankdataModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // The bank-data set-up: the links of a property; the dialogs of their text rules and of the target
    // property of a copy of rules open for whoever reaches them. Their grids find the classes by name.
    RegisterBankdataClasses();
    RegistrerForm<TfrmVaelgOpsaetningBankdata>(98, 98);
    RegistrerForm<TfrmBankdataTekstTilKonto>(-1, -1);
    RegistrerForm<TfrmBankdataTilEjendom>(-1, -1);

    // The link of a bank file at the bank-data set-up's level.
    RegistrerForm<TfrmTilknytSammenhaeng>(98, 98);

    // The posting dialog that the posting grid's "Konter bankdata (&W)" opens, and its choice among
    // several account proposals of a bank line.
    RegistrerForm<TfrmKonterBankdata>(98, 98);
    RegistrerTjeneste<TKonterBankdata>(&TfrmKonterBankdata::KonterBankdata);
    RegistrerForm<TfrmBankdataVaelgKontoforslag>(-1, -1);

    // The import filter editor, opened by the main window on bank data, data import or customers and items.
    RegistrerForm<TfrmOpsaetningBankdata>(98, 98);
    RegistrerForm<TfrmOpsaetningIndlaesData>(98, 98);
    RegistrerForm<TfrmOpsaetningFaktura>(98, 98);
}
