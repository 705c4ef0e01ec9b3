/*
 * Shows the data-transfer companies in a combo box, with the chosen company's details and its
 * number of consents in each district. HentVirksomheder loads the companies and selects one; each
 * change in pocMain then posts reqHentKredsTilladelser, which fills the grid and the total.
 * Editing opens the contact-person dialog and afterwards reads the whole list again, since the
 * window itself changes no company. Printing and CSV export share MedAktiveEjendomme, which
 * fetches the active properties for the time of one job. The companies belong to FVirksomheder, so
 * the controller and the combo box must let go of them before that list is freed.
 */
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhedsTilladelserAfgiver.h"

#include <memory>

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStandardPaths>

#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27FilDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/AntalFuldmagterFordeltPaAlleKredseStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/virksomheder/DataoverforselOversigter.h"
#include "modules/dataoverforsel/forms/virksomheder/FDataoverforselFindEjendom.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhederKontaktpersoner.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhedstilladelserAfgiverPrint.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Used both as the title of the printed report and as the title handed to the CSV export, so a
// change here shows in both.
const QString kAktiveEjendommeTitel = QString::fromUtf8("Dataoverførsel - Aktive ejendomme");

// The grid's columns with the property each one reads from a district's row. The last one,
// antalFuldmagter, is also what reqHentKredsTilladelserKOVExecute adds up for the total above the
// grid.
const TQ27Kolonne kKredstilladelserKolonner[] = {
    {"Kreds", "", "kredsnr", tyInteger, 50, 10, 3, 0, taRightJustify},
    {"Kredsnavn", "", "kredsnavn", tyString, 279, 45},
    // Wide enough for their titles in the screen's font.
    {"Dato anvendt", "", "datoanvendt", tyDate, 95},
    {"Antal fuldmagter", "", "antalFuldmagter", tyInteger, 115, 10, 8, 0, taRightJustify},
};

// Holds the replacement for the save dialog, one for the whole program and not one for each
// window. The static inside the function is created at the first call, so it does not depend on
// the order in which other globals are set up.
TfrmVirksomhedsTilladelserAfgiver::TGemFilDialog &VtaGemFilDialog()
{
    static TfrmVirksomhedsTilladelserAfgiver::TGemFilDialog dialog;
    return dialog;
}

// Asks for the file name of the export. A replacement, when one is set, decides alone and no
// dialog is created; the caller takes an empty name to mean that nothing is to be exported.
QString VtaVisGemFilDialog(QWidget *Ejer, const QString &Forslag)
{
    if (const auto &erstatning = VtaGemFilDialog())
        return erstatning(Ejer, Forslag);
    TQ27FilDialog dialog(Ejer, QString::fromUtf8("Eksporter aktive ejendomme"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The day's export replaces the one made earlier that day, as the user confirmed its name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QStringLiteral("CSV (*.csv)"));
    // The suggestion is a full path, and the dialog wants its folder and its file name separately.
    dialog.setDirectory(QFileInfo(Forslag).absolutePath());
    dialog.selectFile(QFileInfo(Forslag).fileName());
    return dialog.Valgt();
}

} // namespace

// Takes effect for every window from the next export on. Setting an empty one brings the ordinary
// dialog back.
void TfrmVirksomhedsTilladelserAfgiver::SetGemFilDialog(TGemFilDialog Dialog)
{
    VtaGemFilDialog() = std::move(Dialog);
}

// The name changes with the day only, so two exports on one day get the same suggestion. With
// year, month and day in that order, the files also sort by date in a folder.
QString TfrmVirksomhedsTilladelserAfgiver::EksportFilnavn(const QDate &Dato)
{
    return QString::fromUtf8("Q27 Dataoverførsel - Aktive ejendomme ") + Dato.toString(QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(".csv");
}

TfrmVirksomhedsTilladelserAfgiver::TfrmVirksomhedsTilladelserAfgiver(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmVirksomhedsTilladelserAfgiver"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel virksomheder"));
    setProperty("HelpContext", HelpContext);
    SetTilladManglendePeriode(true);
    // Inside the main window the screen sees its keys before its controls do (Ctrl+Y, FormKeyDown).
    SetKeyPreviewEmbedded(true);
    // The menu comes before the control bar, because the buttons below are tied to mniNy,
    // mniKontaktpersoner and mniFindEjendom, and those pointers are copied while the bar is built.
    OpretMenu();

    cbVirksomheder = new TQ27ControlBar(this);
    cbVirksomheder->setObjectName(QStringLiteral("cbVirksomheder"));
    // Ties a button to its menu item, so that the action lives in one place; the hint names the
    // shortcut that the item has in OpretMenu.
    const auto knap = [](TControl<TQ27SpeedButton> Knap, const char *Tekst, const char *Hint, QAction *Punkt) {
        return Knap.Caption(QString::fromUtf8(Tekst)).With([Punkt, Hint](TQ27SpeedButton *B) {
            B->SetMenuItem(Punkt);
            B->setToolTip(QString::fromUtf8(Hint));
        });
    };
    Build(cbVirksomheder,
        Row({Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel virksomheder")), Spacing(12),
                knap(Q27_CONTROL(tbNy), "Ny fuldmagt", "Ctrl+Y", mniNy),
                knap(Q27_CONTROL(tbKontaktpersoner), "Kontaktpersoner", "Ctrl+R", mniKontaktpersoner),
                knap(Q27_CONTROL(tbFindEjendom), "Find ejendom", "F5", mniFindEjendom), Stretch(1)})
            .Margins(2)
            .Spacing(2));

    Build(this,
        Column({
                   Widget(cbVirksomheder),
                   Q27_CONTROL(pnlVirksomhed)
                       .Layout(Grid(
                           {
                               {Field(QString::fromUtf8("Virksom&hedsnavn"),
                                    Q27_CONTROL(olcbVirksomhed).MinimumWidth(300)),
                                   Field(QStringLiteral("&Projekt"), Q27_CONTROL(edProjekt).Bind("projNr")),
                                   Field(QStringLiteral("V&irkNr"), Q27_CONTROL(edVirkNr).Bind("virknr"))},
                               {Field(QStringLiteral("Ref.&Nr."), Q27_CONTROL(edRefNr).Bind("bilagnr")),
                                   Field(QStringLiteral("D&ato fra"), Q27_CONTROL(edDatoFra).Bind("datoFra")),
                                   Field(QStringLiteral("Da&to til"), Q27_CONTROL(edDatoTil).Bind("datoTil"))},
                               {Field(QStringLiteral("Antal f&uldmagter"), Q27_CONTROL(edAntalFuldmagter)),
                                   Field(QString::fromUtf8("Ajourføringsdato"),
                                       Q27_CONTROL(edAjourDato).Bind("ajourforingsdato")),
                                   Field(QStringLiteral("Ajourinitialer"), Q27_CONTROL(edAjourInit).Bind("ajourInit"))},
                           })
                                   .ColumnStretch(1, 1)
                                   .Margins(4)),
                   Q27_CONTROL(gKredstilladelser).MinimumSize(500, 240).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0),
        {Q27_CONTROLLER(pocMain).Class<TVirksomhedsTilladelseStateCO>(),
            Q27_CONTROLLER(ocKredstilladelser).Class<TAntalFuldmagterFordeltPaAlleKredseStateCO>()});

    edProjekt->SetKOVCifre(4);
    edVirkNr->SetKOVCifre(4);
    edRefNr->SetKOVCifre(5);
    edAntalFuldmagter->SetKOVCifre(8);
    edAntalFuldmagter->SetKOVThousandSeparator(false);
    // These fields only display the chosen company. They are disabled and take no focus, so the
    // keyboard goes past them; changes are made in the contact-person dialog.
    for (QWidget *visning : std::initializer_list<QWidget *>{
             edProjekt, edVirkNr, edRefNr, edDatoFra, edDatoTil, edAntalFuldmagter, edAjourDato, edAjourInit}) {
        visning->setEnabled(false);
        visning->setFocusPolicy(Qt::NoFocus);
    }

    olcbVirksomhed->SetKOVObjectController(pocMain);
    olcbVirksomhed->SetKOVLookupObjectProperty(QStringLiteral("virksomhedsnavn"));
    olcbVirksomhed->SetKOVSorted(false);
    olcbVirksomhed->KOVOptions()->MaxRows = 7;
    olcbVirksomhed->Loaded();

    DataoverforselOversigter::OpsaetLaeseGrid(
        gKredstilladelser, kKredstilladelserKolonner, ocKredstilladelser, QStringLiteral("kredsnavn"));

    reqHentVirksomheder = new TKOVRequestHandler(this);
    reqHentVirksomheder->setObjectName(QStringLiteral("reqHentVirksomheder"));
    reqHentVirksomheder->SetOnKOVExecute([this](QObject *) { reqHentVirksomhederKOVExecute(); });
    reqHentKredsTilladelser = new TKOVRequestHandler(this);
    reqHentKredsTilladelser->setObjectName(QStringLiteral("reqHentKredsTilladelser"));
    reqHentKredsTilladelser->SetOnKOVExecute([this](QObject *) { reqHentKredsTilladelserKOVExecute(); });
    // A change of company posts a request instead of reading the districts on the spot. The
    // handler must exist before this line, since the controller may report a change at any time
    // afterwards.
    pocMain->SetOnKOVChange([this](QObject *) { reqHentKredsTilladelser->PostRequest(nullptr); });
    SetFirstControl(olcbVirksomhed);
    // Comes last, because it posts the first request and updates the menu items, which needs the
    // controls, controllers and handlers made above.
    FormCreate();
}

// The change handler is removed first, so that emptying the controller further down cannot post a
// new request from a window that is being destroyed. The grid, the combo box and the controller
// then let go of their objects, and only after that is the list of companies freed.
TfrmVirksomhedsTilladelserAfgiver::~TfrmVirksomhedsTilladelserAfgiver()
{
    pocMain->SetOnKOVChange(nullptr);
    gKredstilladelser->SetKOVLookupObjectController(nullptr);
    gKredstilladelser->ClearList();
    olcbVirksomhed->SetKOVObjectController(nullptr);
    pocMain->SetObject(nullptr);
    FreeAndNilObjectList(FVirksomheder);
}

// The menu bar is kept hidden in the window itself; FormCreate merges its groups into the main
// window's menu. The conditions given to Aktiv here are the same as those UpdateControlStates
// applies.
void TfrmVirksomhedsTilladelserAfgiver::OpretMenu()
{
    mnLVTA = new QMenuBar(this);
    mnLVTA->setObjectName(QStringLiteral("mnLVTA"));
    mnLVTA->hide();
    mniRediger = TilfoejGruppeMenu(mnLVTA, "mniRediger", QString::fromUtf8("&Redigér"), 1);
    mniVis = TilfoejGruppeMenu(mnLVTA, "mniVis", QStringLiteral("&Vis"), 2);
    mniFunktioner = TilfoejGruppeMenu(mnLVTA, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniKontaktpersoner = Handling(this, "mniKontaktpersoner")
                             .Caption(QStringLiteral("Kontaktpersoner"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_R))
                             .Menu(mniRediger)
                             .IFormen()
                             .Kald([this] { mniKontaktpersonerClick(); })
                             .Aktiv([this] { return AktuelVirksomhed() != nullptr; });
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("Ny fuldmagt"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(mniRediger)
                .IFormen()
                .Kald([this] { mniNyClick(); })
                .Aktiv([this] { return FLandOpdatering; });
    mniFindEjendom = Handling(this, "mniFindEjendom")
                         .Caption(QStringLiteral("Find ejendom..."))
                         .Shortcut(QKeySequence(Qt::Key_F5))
                         .Menu(mniFunktioner)
                         .IFormen()
                         .Kald([this] { mniFindEjendomClick(); });
    mniPrintAktiveEjendomme = Handling(this, "mniPrintAktiveEjendomme")
                                  .Caption(QStringLiteral("Print aktive ejendomme"))
                                  .Menu(mniFunktioner)
                                  .Kald([this] { mniPrintAktiveEjendommeClick(); });
    mniEksporteraktiveejendommetilExcel = Handling(this, "mniEksporteraktiveejendommetilExcel")
                                              .Caption(QStringLiteral("Eksporter aktive ejendomme til Excel"))
                                              .Menu(mniFunktioner)
                                              .Kald([this] { mniEksporteraktiveejendommetilExcelClick(); });
}

void TfrmVirksomhedsTilladelserAfgiver::FormCreate()
{
    FLandOpdatering = HarOpdateringsAdgang(QLatin1Char('L'), false);
    // Without a main window there is no menu to merge into, and the window carries on with its own
    // buttons.
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mnLVTA, QString::fromUtf8("Hjælp til Dataoverførsel virksomheder"));
    reqHentVirksomheder->PostRequest(nullptr);
    UpdateControlStates();
}

TVirksomhedsTilladelseStateCO *TfrmVirksomhedsTilladelserAfgiver::AktuelVirksomhed() const
{
    return dynamic_cast<TVirksomhedsTilladelseStateCO *>(pocMain->CurrentObject());
}

void TfrmVirksomhedsTilladelserAfgiver::reqHentVirksomhederKOVExecute()
{
    // Zero as the project number means that no particular company is wanted, so the first in the
    // list is chosen.
    HentVirksomheder(0, 0);
}

// Replaces the list of companies and selects the one with the given key. When the read fails the
// old list, the selection and the grid stay as they were, with the error in the panel.
void TfrmVirksomhedsTilladelserAfgiver::HentVirksomheder(int ProjNr, int VirkNr)
{
    const auto svar
        = LaesOgVisFejl(fmErrorPanel, [] { return SystemKlasse()->DataoverforselFacade()->listVirksomheder(); });
    if (!svar)
        return;
    // The combo box lets go of the old companies before they are released.
    pocMain->SetObject(nullptr);
    olcbVirksomhed->FillFromList(*svar);
    FreeAndNilObjectList(FVirksomheder);
    // The window takes over the new list here and frees it at the next reload or in the
    // destructor.
    FVirksomheder = *svar;
    TKOVForretningsKlasse *aktuel = nullptr;
    // The test of ProjNr in the loop's condition skips the search when no key is given. Both
    // numbers must match: a company with project 12 and number 3 is not found by 12 and 4. A key
    // that is no longer in the list falls back to the first company.
    for (int i = 0; i < FVirksomheder->Count() && ProjNr > 0; ++i) {
        auto *v = static_cast<TVirksomhedsTilladelseStateCO *>(FVirksomheder->Objects(i));
        if (v->projNr() == ProjNr && v->virknr() == VirkNr)
            aktuel = v;
    }
    if (!aktuel && !FVirksomheder->IsEmpty())
        aktuel = FVirksomheder->Objects(0);
    // With an empty list there is nothing to select, so the request is posted directly. It finds
    // no current company and clears the total and the grid, which would otherwise keep the old
    // company's figures.
    if (aktuel)
        olcbVirksomhed->SelectObject(aktuel);
    else
        reqHentKredsTilladelser->PostRequest(nullptr);
    UpdateControlStates();
}

// Loads the districts of the company that is current when the request runs, not when it was
// posted. With no company, or when the read fails, both the total and the grid are emptied, so
// that figures from an earlier company never stand beside the new name.
void TfrmVirksomhedsTilladelserAfgiver::reqHentKredsTilladelserKOVExecute()
{
    TVirksomhedsTilladelseStateCO *virksomhed = AktuelVirksomhed();
    const auto tom = [this] {
        edAntalFuldmagter->clear();
        gKredstilladelser->RydListe();
    };
    if (!virksomhed) {
        tom();
        return;
    }
    const auto svar = LaesOgVisFejl(fmErrorPanel, [virksomhed] {
        return SystemKlasse()->DataoverforselFacade()->listAntalFuldmagterFordeltPaAlleKredse(virksomhed);
    });
    if (!svar) {
        tom();
        return;
    }
    TKOVObjectList *liste = *svar;
    // The answer is owned here. The guard frees it when the method ends, after the grid has been
    // loaded from it, and also if something below throws.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // The total is the sum over the districts: rows with 12, 0 and 30 consents give 42. An empty
    // list gives 0, which is shown as a number, unlike the blank field when there is no company.
    qint64 antal = 0;
    for (int i = 0; i < liste->Count(); ++i)
        antal += static_cast<TAntalFuldmagterFordeltPaAlleKredseStateCO *>(liste->Objects(i))->antalFuldmagter();
    edAntalFuldmagter->SetKOVValue(double(antal));
    gKredstilladelser->GenindlaesListe(liste);
}

void TfrmVirksomhedsTilladelserAfgiver::mniKontaktpersonerClick()
{
    if (TVirksomhedsTilladelseStateCO *virksomhed = AktuelVirksomhed())
        Rediger(virksomhed);
}

void TfrmVirksomhedsTilladelserAfgiver::mniNyClick()
{
    // Checked here as well as on the menu item, so a call from elsewhere cannot open a new company
    // without update access.
    if (FLandOpdatering)
        Rediger(nullptr);
}

// Edits the given company, or a new one when it is null, and then reads the list again whatever
// the dialog's result was. The key is taken from the editor after it has closed, so a changed or
// new number is the one searched for.
void TfrmVirksomhedsTilladelserAfgiver::Rediger(TVirksomhedsTilladelseStateCO *Virksomhed)
{
    fmErrorPanel->RydFejl();
    int projNr = 0;
    int virkNr = 0;
    {
        // The editor lives in its own block because it may hold a company from FVirksomheder. It
        // must be gone before HentVirksomheder below frees that list, or its controller would
        // point to a released object.
        const std::unique_ptr<TfrmVirksomhederKontaktpersoner> editor(
            TfrmQ27Dialog::Create<TfrmVirksomhederKontaktpersoner>(this));
        if (Virksomhed)
            editor->pocMain->SetObject(Virksomhed);
        else
            editor->pocMain->CreateNewObject();
        editor->exec();
        // A new company is found again by its key: the server gives it its id.
        if (const TVirksomhedsTilladelseStateCO *redigeret = editor->Virksomhed()) {
            projNr = redigeret->projNr();
            virkNr = redigeret->virknr();
        }
    }
    HentVirksomheder(projNr, virkNr);
}

void TfrmVirksomhedsTilladelserAfgiver::mniFindEjendomClick()
{
    TfrmDataoverforselFindEjendom::Vis(this);
}

// Fetches the active properties, puts them into a print form and runs Brug on it. The form and the
// list exist only during that call, so Brug must not keep a reference to either. The result is
// false when the read fails or Brug throws an Exception; it is true also when the user cancels
// inside Brug, which returns normally.
bool TfrmVirksomhedsTilladelserAfgiver::MedAktiveEjendomme(
    const std::function<void(TfrmFVirksomhedstilladelserAfgiverPrint &)> &Brug)
{
    fmErrorPanel->RydFejl();
    const auto svar = LaesOgVisFejl(fmErrorPanel, [] {
        const TTimeglas timeglas;
        return SystemKlasse()->DataoverforselFacade()->listAktiveEjendommeFordeltPaaKredse();
    });
    if (!svar)
        return false;
    TKOVObjectList *liste = *svar;
    // Declared before the print form on purpose: locals are destroyed in reverse order, so the
    // form goes first and the list it shows is freed after it.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    TfrmFVirksomhedstilladelserAfgiverPrint print(this);
    print.VisListe(liste);
    // A failure while printing or exporting becomes a line in the error panel instead of leaving
    // the menu handler as an exception.
    try {
        Brug(print);
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, fejl.get());
        return false;
    }
    return true;
}

void TfrmVirksomhedsTilladelserAfgiver::mniPrintAktiveEjendommeClick()
{
    MedAktiveEjendomme([this](TfrmFVirksomhedstilladelserAfgiverPrint &Print) {
        // The report is given pointers to these two lists, so they are declared before it and
        // outlive it. The empty one stands for a report without footer lines.
        const QStringList hoved{QString::fromUtf8("Solmark Vænge - Q27")};
        const QStringList ingen;
        TUdskrivGridController udskrift;
        udskrift.SetGrid(Print.gPrintLVTA);
        udskrift.HeaderLines = &hoved;
        udskrift.FooterLines = &ingen;
        udskrift.Portrait = true;
        udskrift.FontSize = 7;
        udskrift.Scale = 0.8;
        udskrift.MaxColumns = 4;
        udskrift.BuildReport(kAktiveEjendommeTitel);
        udskrift.Preview(this);
    });
}

void TfrmVirksomhedsTilladelserAfgiver::mniEksporteraktiveejendommetilExcelClick()
{
    MedAktiveEjendomme([this](TfrmFVirksomhedstilladelserAfgiverPrint &Print) {
        // The suggested folder is the user's documents folder. If the system names none, or the
        // one it names does not exist, the home folder is used instead.
        QString mappe = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (mappe.isEmpty() || !QDir(mappe).exists())
            mappe = QDir::homePath();
        const QString fil = VtaVisGemFilDialog(this, QDir(mappe).filePath(EksportFilnavn(Kalender::IDag())));
        if (fil.isEmpty())
            return;
        // The file must be written before it is opened. If the export throws, opening is skipped
        // and MedAktiveEjendomme shows the message.
        Print.EksporterCsv(kAktiveEjendommeTitel, fil);
        TQ27FileUtils::ShellOpen(fil);
    });
}

// Called after each successful reload of the companies, since an empty list leaves nothing to
// edit. A new company needs only the update access read in FormCreate, while contact persons can
// be opened without it; that dialog then disables its data fields.
void TfrmVirksomhedsTilladelserAfgiver::UpdateControlStates()
{
    mniNy->setEnabled(FLandOpdatering);
    mniKontaktpersoner->setEnabled(AktuelVirksomhed() != nullptr);
}
