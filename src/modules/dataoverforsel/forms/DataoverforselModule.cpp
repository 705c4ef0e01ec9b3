#include "modules/dataoverforsel/forms/DataoverforselModule.h"

#include "controls/Q27Form.h"
#include "kovtools/KOVEditSession.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/forms/FDataoverforselMeddelelse.h"
#include "modules/dataoverforsel/forms/FIndlaesFraPostkasse.h"
#include "modules/dataoverforsel/forms/control/FControlAccount.h"
#include "modules/dataoverforsel/forms/control/FControlBilagLink.h"
#include "modules/dataoverforsel/forms/control/FControlFaktura.h"
#include "modules/dataoverforsel/forms/control/FControlSoegResultat.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselFrekvens.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGruppeTilKonto.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGrupper.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselKonteringsregel.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselLeverance.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselRealkredit.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselStatus.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselVareGruppe.h"
#include "modules/dataoverforsel/forms/leverance/UdskrivDataovfFaktura.h"
#include "modules/dataoverforsel/forms/regler/DataoverforselPosteringer.h"
#include "modules/dataoverforsel/forms/regler/FBilagskonteringAK.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselIndividuel.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogHjelpetekst.h"
#include "modules/dataoverforsel/forms/regler/FDataoverforselSogKontering.h"
#include "modules/dataoverforsel/forms/regler/FKundesegmentAK.h"
#include "modules/dataoverforsel/forms/regler/FLeverandoerMellemregningAK.h"
#include "modules/dataoverforsel/forms/regler/FMachinelearningKontoAK.h"
#include "modules/dataoverforsel/forms/regler/FMomsTeksterAK.h"
#include "modules/dataoverforsel/forms/regler/FSegmentKontering.h"
#include "modules/dataoverforsel/forms/regler/FSegmentValg.h"
#include "modules/dataoverforsel/forms/regler/FVaredeltekster.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterDropAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelLandAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelNyeAK.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterKontokoblingAK.h"
#include "modules/dataoverforsel/forms/regnskab/FOverfoerXBRLMedEmail.h"
#include "modules/dataoverforsel/forms/regnskab/FOverfoerselRegnskab.h"
#include "modules/dataoverforsel/forms/regnskab/FRegnskab.h"
#include "modules/dataoverforsel/forms/regnskab/FRegnskabSummer.h"
#include "modules/dataoverforsel/forms/regnskab/FSkatSvar.h"
#include "modules/dataoverforsel/forms/virksomheder/FDataoverforselFindEjendom.h"
#include "modules/dataoverforsel/forms/virksomheder/FDataoverforselKredsoversigt.h"
#include "modules/dataoverforsel/forms/virksomheder/FTilladelserEjendom.h"
#include "modules/dataoverforsel/forms/virksomheder/FTilladelserEjendomAccepterSamtykke.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhederKontaktpersoner.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhedsTilladelserAfgiver.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FKasseregistreringControl.h"
#include "modules/kasseregistrering/forms/FOpsplitPostering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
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
    // A company is read by the staff and kept by the national administration.
    RegistrerForm<TfrmVirksomhederKontaktpersoner>(90, 12);
    // Every user may see the consents of his property; the rights object decides who changes them.
    RegistrerForm<TFrmTilladelserEjendom>(99, 99);
    RegistrerForm<TFrmTilladelserEjendomAccepterSamtykke>(-1, -1);
    // The Control run's windows of its e-invoice and ready-to-link steps, and the posting search both share.
    RegistrerForm<TfrmControlFaktura>(90, 90);
    RegistrerForm<TfrmControlBilagLink>(90, 90);
    RegistrerForm<TfrmControlSoegResultat>(90, 90);
    RegistrerTjeneste<TControlTrinVindue>(
        [](int Art, TfrmKasseregistreringControl &Skaerm, TOpfriskParamCO *Parametre) {
            if (Art == TfrmKasseregistreringControl::ArtKonto) {
                // Beside the screen until its step ends: an account handed back lists that account's postings.
                TfrmControlAccount::VisControlAccount(
                    &Skaerm, Parametre,
                    [](void *Data, int Konto) { static_cast<TfrmKasseregistreringControl *>(Data)->KontoValgt(Konto); },
                    &Skaerm);
                return true;
            }
            if (Art == TfrmKasseregistreringControl::ArtKlarTilLink) {
                // Without documents to link the window is not shown and the run goes on all the same.
                TfrmControlBilagLink::Vis(&Skaerm, Parametre);
                return true;
            }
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
    // The posting details of a machine-learning prediction, opened from the cash book and the Control screens.
    RegistrerForm<TfrmMachinelearningKontoAK>(99, 12);

    // The first-generation rules: the property's individual rules and help texts are the staff's; the
    // posting-rule search and the part texts are open to whoever reaches the screens that open them.
    RegistrerForm<TfrmDataoverforselIndividuel>(90, 90);
    RegistrerForm<TfrmDataoverforselSogHjelpetekst>(90, 90);
    RegistrerForm<TfrmDataoverforselSogKontering>(-1, -1);
    RegistrerForm<TfrmVaredeltekster>(-1, -1);
    // The mortgage loans' posting rules are the staff's; the group choice is open to whoever reaches the loans.
    RegistrerForm<TfrmDataoverforselRealkredit>(90, 90);
    RegistrerForm<TfrmDataoverforselKonteringsregel>(-1, -1);
    // A giving company's delivery frequency: whoever reaches the delivery status sees it, the national
    // administrators change it.
    RegistrerForm<TfrmDataoverforselFrekvens>(-1, -1);
    // The delivery status is the data-transfer administration's; a day's deliveries the national staff's.
    RegistrerForm<TfrmDataoverforselStatus>(21, 11);
    RegistrerForm<TfrmDataoverforselLeverance>(12, 12);
    // The transfer plan of the goods groups is the staff's; the groups dialog is open to whoever reaches the
    // screens that open it, which decide what may be changed in it.
    RegistrerForm<TfrmDataoverforselGruppeTilKonto>(90, 90);
    RegistrerForm<TfrmDataoverforselGrupper>(-1, -1);
    // The goods-to-group rules are national: everyone reads them, the national administrators change them.
    RegistrerForm<TfrmDataoverforselVareGruppe>(999, 12);
    RegistrerTjeneste<TKasseDataoverforselGruppeTilKonto>(
        [](TfrmKasseregistrering &Skaerm) { TfrmDataoverforselGruppeTilKonto::Vis(&Skaerm); });
    // The Control run's account window, the staff's as the run is.
    RegistrerForm<TfrmControlAccount>(90, 90);
    // The accounts transfers: to the receivers by whoever keeps a property's accounts, with their dialogs; to
    // the accounts databases followed by the staff up to the accounts keepers (types 15 and 25 start there),
    // whose rows the screen lets only the consultants change.
    RegistrerForm<TfrmRegnskab>(30, 30);
    RegistrerForm<TfrmOverfoerXBRLMedEmail>(30, 30);
    RegistrerForm<TfrmSkatSvar>(30, 30);
    RegistrerForm<TfrmRegnskabSummer>(30, 30);
    RegistrerForm<TfrmOverfoerselRegnskab>(25, 12);
    // The consent overviews, for the users their menu items are given to: the district overview reads
    // only, the companies are kept by the national administration.
    RegistrerForm<TfrmDataoverforselKredsoversigt>(21, 21);
    RegistrerForm<TfrmVirksomhedsTilladelserAfgiver>(12, 12);
    RegistrerForm<TfrmDataoverforselFindEjendom>(12, 12);
    RegistrerTjeneste<TKasseDataoverforselIndividuel>([](TfrmKasseregistrering &Skaerm) {
        DataoverforselPosteringer::VisIndividuel(&Skaerm, Skaerm.AktuelPostering());
    });
    RegistrerTjeneste<TKasseDataoverforselSogKontering>([](TfrmKasseregistrering &Skaerm) {
        TfmPosteringsGrid *frame = Skaerm.framePosteringsGrid;
        DataoverforselPosteringer::SoegKontering(
            &Skaerm, frame->grPosteringer, frame->esMain, Skaerm.AktuelPostering());
    });
    // A transferred posting proposed by the machine learning shows how it was proposed.
    RegistrerTjeneste<TKasseKonteringsdetaljer>([](TfrmKasseregistrering &Skaerm) {
        const TEksternposteringStateCO *postering = Skaerm.AktuelPostering();
        if (postering && postering->idfelt1() == QLatin1String("DA") && !postering->predictionId().trimmed().isEmpty())
            TfrmMachinelearningKontoAK::Vis(&Skaerm, postering->predictionId());
    });
    RegistrerTjeneste<TVisDataoverforselFaktura>(
        [](QWidget *Ejer, TfmErrorPanel *Panel, const QString &Idfelt1, int Idfelt2, int Dato, int Bilag) {
            TUdskrivDataovfFaktura::VisPostering(Ejer, Panel, Idfelt1, Idfelt2, Dato, Bilag);
        });
    RegistrerTjeneste<TOpsplitDataoverforselIndividuel>([](TfrmOpsplitPostering &Skaerm) {
        DataoverforselPosteringer::VisIndividuel(&Skaerm, Skaerm.AktuelPostering());
    });
    RegistrerTjeneste<TOpsplitDataoverforselSogKontering>([](TfrmOpsplitPostering &Skaerm) {
        DataoverforselPosteringer::SoegKontering(
            &Skaerm, Skaerm.grPosteringer, Skaerm.esMain, Skaerm.AktuelPostering());
    });
}
