#include "modules/hovedmodul/forms/HovedmodulModule.h"

#include "controls/Q27Form.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/forms/FControlSetup.h"
#include "modules/hovedmodul/forms/FEmbedUBX.h"
#include "modules/hovedmodul/forms/FFejltekstDelopgaver.h"
#include "modules/hovedmodul/forms/FFejltekster.h"
#include "modules/hovedmodul/forms/FHjaelpOmraade.h"
#include "modules/hovedmodul/forms/FHjaelpSammenhaeng.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytNedlaegEjendom.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytNedlaegEjendomKvitteringView.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytningKopiEjendom.h"
#include "modules/hovedmodul/forms/ejendomme/FFlytningKopiEjendomKvitteringView.h"
#include "modules/hovedmodul/forms/ejendomme/FGenopretEjendom.h"
#include "modules/hovedmodul/forms/ejendomme/FKassebogModtaget.h"
#include "modules/hovedmodul/forms/ejendomme/FOphaevLaasPaaDetail.h"
#include "modules/hovedmodul/forms/ejendomme/FOphaevLaasPaaEjendom.h"
#include "modules/hovedmodul/forms/kreds/FAabnLandskoersel.h"
#include "modules/hovedmodul/forms/kreds/FBekraeftSletBruger.h"
#include "modules/hovedmodul/forms/kreds/FEjendomslegalisering.h"
#include "modules/hovedmodul/forms/kreds/FKredsoplysninger.h"
#include "modules/hovedmodul/forms/kreds/FLandskoersel.h"
#include "modules/hovedmodul/forms/kreds/FLegalisering.h"
#include "modules/hovedmodul/forms/kreds/FMasterForReferencenumre.h"
#include "modules/hovedmodul/forms/kreds/FStamdataKreds.h"
#include "modules/hovedmodul/forms/kreds/FUpdateJobHistoryTable.h"
#include "modules/hovedmodul/forms/kreds/FVaelgKreds.h"
#include "modules/hovedmodul/forms/stamdata/FISSammensaetning.h"
#include "modules/hovedmodul/forms/stamdata/FLandSupplerendeOplysninger.h"
#include "modules/hovedmodul/forms/stamdata/FStamdata.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"

void RegisterHovedmodulModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterHovedmodulClasses();
    // The main menu's change of district and reference-number master.
    RegistrerTjeneste<TSkiftKreds>(&TfrmVaelgKreds::SkiftKreds);
    RegistrerTjeneste<TVisReferencenumre>([] { TfrmMasterForReferencenumre::VaelgReferencenummer(QString(), false); });

    // Error texts and help links: open to whoever the main window lets in.
    RegistrerForm<TfrmFejltekster>(-1, -1);
    RegistrerForm<TfrmFejltekstDelopgaver>(-1, -1);
    RegistrerForm<TfrmHjaelpSammenhaeng>(-1, -1);
    RegistrerForm<TfrmHjaelpOmraade>(-1, -1);

    // The start page of the adviser's Control of the cash book, opened by the main menu once registered.
    RegistrerForm<TfrmControlSetup>(90, 90);

    // Closed properties: listed per district and restored.
    RegistrerForm<TfrmGenopretEjendom>(-1, -1);

    // Moving, copying and closing properties: the district's orders, the national ones, and the receipts
    // their screens show.
    RegistrerForm<TfrmFlytNedlaegEjendom>(21, 21);
    RegistrerForm<TfrmFlytningKopiEjendom>(12, 12);
    RegistrerForm<TfrmFlytNedlaegEjendomKvitteringView>(-1, -1);
    RegistrerForm<TfrmFlytningKopiEjendomKvitteringView>(-1, -1);

    // Cash books received and the job history: the main window's menu rules decide who may open them.
    RegistrerForm<TfrmKassebogModtaget>(-1, -1);
    RegistrerForm<TfrmUpdateJobHistoryTable>(-1, -1);

    // Releasing locks on a property: a district administrator's screen and its detail dialog.
    RegistrerForm<TfrmOphaevLaasPaaEjendom>(21, 21);
    RegistrerForm<TfrmOphaevLaasPaaDetail>(-1, -1);
    // Users and rights: the main window shows "&Legalisering" to the levels that administer users.
    RegistrerForm<TfrmLegalisering>(-1, -1);
    RegistrerForm<TfrmBekraeftSletBruger>(-1, -1);

    // The property's master data ("&Stamdata"): read by every user type below 99, changed by 30 and below.
    RegistrerForm<TfrmStamdata>(98, 30);
    // The change of district ("&Skift kreds..."), run by the main window, and the legalisation and
    // district-information dialogs of the users-and-rights window: open to whoever reaches them.
    RegistrerForm<TfrmVaelgKreds>(-1, -1);
    RegistrerForm<TfrmEjendomslegalisering>(-1, -1);
    RegistrerForm<TfrmKredsoplysninger>(-1, -1);
    // I/S composition: the main window's rules decide who opens it; open to every user type.
    RegistrerForm<TfrmISSammensaetning>(-1, -1);
    // District master data: the window itself decides who may change what.
    RegistrerForm<TFrmStamdataKreds>(98, 21);
    // The master of the reference numbers: the national administration's.
    RegistrerForm<TfrmMasterForReferencenumre>(12, 12);
    RegistrerForm<TfrmLandSupplerendeOplysninger>(12, 12);
    RegistrerForm<TfrmLandskoersel>(12, 10);
    RegistrerForm<TfrmAabnLandskoersel>(12, 10);
    // The UBX benchmark page of the property.
    RegistrerForm<TfrmEmbedUBX>(98, 60);
}
