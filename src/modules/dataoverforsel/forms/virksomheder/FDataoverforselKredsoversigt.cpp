/*
 * Shows how the consents of one chosen district are spread over the companies, with the total
 * beside the combo box. FormCreate posts reqKreds, whose handler loads the districts and selects
 * the first one. From then on a change in pocAktKreds runs pocAktKredsKOVChange, which asks the
 * server and fills ogMain and lbAntalIAlt from the same answer. The window keeps the district list
 * FKredse until it closes, while the rows of an answer are released as soon as the grid has loaded
 * them.
 */
#include "modules/dataoverforsel/forms/virksomheder/FDataoverforselKredsoversigt.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/FuldmagterPrKredsFordelPaVirksomhederStateCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/forms/virksomheder/DataoverforselOversigter.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

// The constructor names virksomhedsnavn again as the column that takes the spare width, so a
// change of that property must be made in both places.
const TQ27Kolonne kKredsoversigtKolonner[] = {
    {"Proj", "", "projNr", tyInteger, 50, 10, 4, 0, taRightJustify},
    {"Virk", "", "virknr", tyInteger, 50, 10, 4, 0, taRightJustify},
    {"Virksomhed", "", "virksomhedsnavn", tyString, 400, 45},
    {"Ref.", "nr.", "refnr", tyInteger, 50, 10, 5, 0, taRightJustify},
    {"Dato", "anvendt", "anvendt", tyDate, 75},
    {"Antal", "fuldmagter", "antalFuldmagter", tyInteger, 90, 10, 8, 0, taRightJustify},
};

} // namespace

TfrmDataoverforselKredsoversigt::TfrmDataoverforselKredsoversigt(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselKredsoversigt"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel kredsoversigt"));
    setProperty("HelpContext", HelpContext);
    SetTilladManglendePeriode(true);

    mmKredsoversigt = new QMenuBar(this);
    mmKredsoversigt->setObjectName(QStringLiteral("mmKredsoversigt"));
    // The bar is not shown in this window; it only carries the menus that FormCreate merges into
    // the main window.
    mmKredsoversigt->hide();
    mniRediger = TilfoejGruppeMenu(mmKredsoversigt, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniVis = TilfoejGruppeMenu(mmKredsoversigt, "mniVis", QStringLiteral("&Vis"), 2);
    mniFunktioner = TilfoejGruppeMenu(mmKredsoversigt, "mniFunktioner", QStringLiteral("&Funktioner"), 3);

    cbKredsoversigt = new TQ27ControlBar(this);
    cbKredsoversigt->setObjectName(QStringLiteral("cbKredsoversigt"));
    Build(cbKredsoversigt,
        Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel kredsoversigt")), Stretch(1)}).Margins(2));

    Build(this,
        Column({
                   Widget(cbKredsoversigt),
                   Group(Q27_CONTROL(gbModtager), QStringLiteral("Modtager"),
                       Row({Field(QStringLiteral("&Kreds"), Q27_CONTROL(olcbKreds).MinimumWidth(300)),
                           Q27_CONTROL(edKredsNr).Bind("kredsNr").Enabled(false).MinimumWidth(50), Spacing(24),
                           Label(QStringLiteral("Antal fuldmagter i alt:")),
                           Q27_CONTROL(lbAntalIAlt).Caption(QStringLiteral("0")), Stretch(1)})),
                   Q27_CONTROL(ogMain).MinimumSize(720, 240).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0),
        {Q27_CONTROLLER(pocAktKreds).Class<TKredsStateCO>(),
            Q27_CONTROLLER(ocMain).Class<TFuldmagterPrKredsFordelPaVirksomhederStateCO>()});
    // Bound to kredsNr and disabled, so the field follows the chosen district and cannot be typed
    // in.
    edKredsNr->SetKOVCifre(4);
    lbAntalIAlt->setMinimumWidth(80);

    olcbKreds->SetKOVObjectController(pocAktKreds);
    olcbKreds->SetKOVLookupObjectProperty(QStringLiteral("navn"));
    olcbKreds->KOVOptions()->MaxRows = 7;
    olcbKreds->Loaded();

    DataoverforselOversigter::OpsaetLaeseGrid(
        ogMain, kKredsoversigtKolonner, ocMain, QStringLiteral("virksomhedsnavn"));

    reqKreds = new TKOVRequestHandler(this);
    reqKreds->setObjectName(QStringLiteral("reqKreds"));
    reqKreds->SetOnKOVExecute([this](QObject *) { reqKredsKOVExecute(); });
    // Set after Build, because the handler writes to the grid, the total and the error panel.
    pocAktKreds->SetOnKOVChange([this](QObject *) { pocAktKredsKOVChange(); });
    SetFirstControl(olcbKreds);
    FormCreate();
}

TfrmDataoverforselKredsoversigt::~TfrmDataoverforselKredsoversigt()
{
    // The handler is removed first, since clearing pocAktKreds below could otherwise run it in the
    // middle of the teardown.
    pocAktKreds->SetOnKOVChange(nullptr);
    ogMain->SetKOVLookupObjectController(nullptr);
    ogMain->ClearList();
    olcbKreds->SetKOVObjectController(nullptr);
    pocAktKreds->SetObject(nullptr);
    FreeAndNilObjectList(FKredse);
}

TKredsStateCO *TfrmDataoverforselKredsoversigt::AktuelKreds() const
{
    return dynamic_cast<TKredsStateCO *>(pocAktKreds->CurrentObject());
}

void TfrmDataoverforselKredsoversigt::FormCreate()
{
    // Without a main window the merge is skipped and the rest of the window works as usual.
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmKredsoversigt, QString::fromUtf8("Hjælp til Kredsoversigt"));
    // The districts are loaded by the request's handler, which also picks the first one and so
    // brings the first figures.
    reqKreds->PostRequest(nullptr);
}

void TfrmDataoverforselKredsoversigt::reqKredsKOVExecute()
{
    fmErrorPanel->RydFejl();
    const auto kredse
        = LaesOgVisFejl(fmErrorPanel, [] { return SystemKlasse()->stamoplysningerFacade()->listLegaleKredse(); });
    // After a failed call the method leaves before FKredse is touched, so the districts and the
    // selection stay as they were.
    if (!kredse)
        return;
    FreeAndNilObjectList(FKredse);
    FKredse = *kredse;
    olcbKreds->FillFromList(FKredse);
    // Without a district the change shows the empty state.
    TKOVForretningsKlasse *foerste = FKredse->IsEmpty() ? nullptr : FKredse->Objects(0);
    // Selecting the object that is already current is no change, so the handler is called
    // directly. With an empty list and nothing selected both sides are null, and the call empties
    // the grid and sets the total to 0.
    if (foerste == pocAktKreds->CurrentObject())
        pocAktKredsKOVChange();
    else
        olcbKreds->SelectObject(foerste);
}

void TfrmDataoverforselKredsoversigt::pocAktKredsKOVChange()
{
    const TKredsStateCO *kreds = AktuelKreds();
    if (!kreds) {
        ogMain->RydListe();
        lbAntalIAlt->setText(QStringLiteral("0"));
        return;
    }
    const int kredsNr = kreds->kredsNr();
    // The call returns the rows and fills in the total by reference.
    qint64 iAlt = 0;
    const auto svar = LaesOgVisFejl(fmErrorPanel, [&] {
        return SystemKlasse()->DataoverforselFacade()->listAntalFuldmagterForEnKredsFordelPaVirksomheder(kredsNr, iAlt);
    });
    // Rows and total are cleared together, so the figures of the previous district do not stay
    // beside the name of the new one.
    if (!svar) {
        ogMain->RydListe();
        lbAntalIAlt->setText(QStringLiteral("0"));
        return;
    }
    // The list is only needed until the grid has loaded it and is released at once; the total is
    // kept separately in iAlt.
    TKOVObjectList *liste = *svar;
    ogMain->GenindlaesListe(liste);
    FreeAndNilObjectList(liste);
    lbAntalIAlt->setText(QString::number(iAlt));
}
