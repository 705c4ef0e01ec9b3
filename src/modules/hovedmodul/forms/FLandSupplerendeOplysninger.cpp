/*
 * Lists the supplementary information lines in a grid where the user corrects contents, adds lines
 * modelled on existing ones and deletes marked ones. Menu, keys and radio buttons lead to the
 * form's methods, which go through FHentning; that object works on the grid and calls FFag, the
 * controller that talks to the server. A committed edit is saved by the post-commit handler on
 * esMain. Errors end up in fmErrorPanel. MaaRedigere alone decides which cells are open, both for
 * editing and for colouring.
 */
#include "modules/hovedmodul/forms/FLandSupplerendeOplysninger.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/forms/FMasterForReferencenumre.h"
#include "modules/kontoplan/forms/DimensionLinier.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"

using namespace Q27Layout;

namespace {

// The property names are also compared as text in MaaRedigere, in the colour and font handlers and
// in the F4 handling of eventFilter, so a renamed property must be changed there too.
const TQ27Kolonne kLandOplysningKolonner[] = {
    {"Billede", "", "billedKode", tyString, 55, 5, 0, 0, taLeftJustify, false, true},
    {"Ref.nr.", "", "referenceNummer", tyInteger, 60, 6, 6, 0, taRightJustify, false, true},
    {"Tekst", "", "referenceTekst", tyString, 300, 45, 0, 0, taLeftJustify, false, true},
    {"Oplysning", "", "indholdOversat", tyString, 140, 20, 15, 0, taRightJustify, true, false, true},
    {"Datokode", "", "datoKode", tyString, 60, 1, 0, 0, taLeftJustify, false, true},
    {"Fra dato", "", "gyldighedFraDato", tyDate, 80, 10, 0, 0, taLeftJustify, false, true},
    {"Til dato", "", "gyldighedTilDato", tyDate, 80, 10, 0, 0, taLeftJustify, false, true},
    {"Sted", "", "sted", tyInteger, 45, 2, 2, 0, taRightJustify, true, false},
    {"Prod. gren", "", "produktionsgren", tyInteger, 70, 4, 4, 0, taRightJustify, false, true},
    {"Ajour Init.", "", "ajourfoertInitialer", tyString, 70},
    {"Ajour dato", "", "ajourfoertDato", tyDate, 80},
};

const QColor kLandNoegleFarve(0xd2, 0xe1, 0xf6);
const QColor kLandLaastFarve(0xea, 0xea, 0xea);

// The cast is unchecked. A null pointer stays null, which AktuelOplysning relies on when no line
// is current.
TLandSupplerendeOplysningStateCO *LandLinie(TKOVForretningsKlasse *Obj)
{
    return static_cast<TLandSupplerendeOplysningStateCO *>(Obj);
}

} // namespace

// Reads the whole list in one call, whatever the arguments. FAlle must therefore be set before the
// fetch: it replaces both ends of the task period by -1, so that the period does not limit the
// list.
TKOVObjectList *TLandOplysningGridController::laesFraServer(int, bool, int)
{
    const TTimeglas timeglas;
    TSystemKlasse *system = SystemKlasse();
    const int fra = FAlle ? -1 : system->opgaveValgFradato();
    const int til = FAlle ? -1 : system->opgaveValgTildato();
    return system->supplerendeOplysningerFacade()->listLandSupplerendeOplysninger(fra, til);
}

void TLandOplysningGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    const TTimeglas timeglas;
    TLandSupplerendeOplysningStateCO *linie = LandLinie(Obj);
    // An empty start date becomes the end date of the task period. This comes before Validate, so
    // that the line is checked as it will be sent.
    if (linie->gyldighedFraDato()->IsEmpty())
        linie->gyldighedFraDato()->SetAsInteger(SystemKlasse()->opgaveValgTildato());
    // Stands outside the retry, so only the server call is repeated.
    linie->Validate();
    MedGenforsoeg([&] { SystemKlasse()->supplerendeOplysningerFacade()->gemLandSupplerendeOplysning(linie); });
}

void TLandOplysningGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    const TTimeglas timeglas;
    SystemKlasse()->supplerendeOplysningerFacade()->sletLandSupplerendeOplysning(LandLinie(Obj));
}

// Makes a line that has not been saved. With a model, it copies what describes the reference
// number: a new line from number 123 gets 123, its text, codes and production branch. The contents
// start at 0, the start date is the end of the task period, and sted is not copied, because the
// user fills it in.
TKOVForretningsKlasse *TLandOplysningGridController::nytObjekt()
{
    auto *linie = new TLandSupplerendeOplysningStateCO;
    linie->CreateNew();
    linie->Setindhold(0);
    linie->gyldighedFraDato()->SetAsInteger(SystemKlasse()->opgaveValgTildato());
    linie->SettomRaekke(true);
    // A model is set only while NyOplysning is creating a line; otherwise these fields keep what
    // CreateNew gave them.
    if (FModel) {
        linie->SetindholdAflusningsKode(FModel->indholdAflusningsKode());
        linie->SetindholdDecimalKode(FModel->indholdDecimalKode());
        linie->SetbilledKode(FModel->billedKode());
        linie->SetreferenceNummer(FModel->referenceNummer());
        linie->SetreferenceTekst(FModel->referenceTekst());
        linie->SetdatoKode(FModel->datoKode());
        linie->Setproduktionsgren(FModel->produktionsgren());
    }
    return linie;
}

// The key is not unique, since a line made from a model shares its reference number.
int TLandOplysningGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    return LandLinie(Obj)->referenceNummer();
}

TfrmLandSupplerendeOplysninger::TfrmLandSupplerendeOplysninger(QWidget *Owner)
    : TfrmQ27(Owner)
    , FFag(std::make_unique<TLandOplysningGridController>())
{
    setObjectName(QStringLiteral("frmLandSupplerendeOplysninger"));
    setProperty("HelpContext", HelpContext);
    // The order matters: pocMain and the popup menu from OpretMenuer are both passed to the grid
    // in OpretGrid, which in turn needs the grid that Build creates.
    DimensionLinier::OpretController(this, pocMain, "pocMain", esMain, "esMain", "TLandSupplerendeOplysningStateCO");
    OpretMenuer();

    Build(this,
        Column({
            Row({Field(Utf8Tekst("G&å til nr.:"), Q27_CONTROL(edGaaTilReferenceNummer).MinimumWidth(70)), Spacing(24),
                Q27_CONTROL(rbAlle).Caption("Vis &alle"), Q27_CONTROL(rbGyldige).Caption("Vis g&yldige"), Stretch()}),
            Q27_CONTROL(grLandSupplerendeOplysninger).MinimumSize(900, 300).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }));
    // Six characters, digits only: the largest entry is 999999, so toInt in GaaTilNummer cannot
    // overflow.
    edGaaTilReferenceNummer->setMaxLength(6);
    edGaaTilReferenceNummer->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edGaaTilReferenceNummer));
    edGaaTilReferenceNummer->installEventFilter(this);
    rbGyldige->setChecked(true);
    fmErrorPanel->SkjulPanel();
    OpretGrid();
    // Gets plain pointers to the grid and to FFag and owns neither, so it has to be destroyed
    // before them; the destructor sees to that.
    FHentning = std::make_unique<TSimpleFetchGridController>(grLandSupplerendeOplysninger, FFag.get());

    QString caption = QStringLiteral("Land Supplerende oplysninger");
    // Without a main window the menu is not merged and the title goes without the task period.
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Land supplerende oplysninger"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);

    // Runs after a grid edit has been committed and sends the current line to the server. The old
    // error is cleared first, so that a message left in the panel belongs to this save.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (TLandSupplerendeOplysningStateCO *linie = AktuelOplysning()) {
            fmErrorPanel->RydFejl();
            FHentning->gemLinie(linie);
        }
    });
    // Shows the error and moves to the failing line if one is given. Setting Handled tells the
    // edit session that the error has been dealt with.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        visFejlmeddelelse(Fejl, grLandSupplerendeOplysninger);
        if (Obj)
            grLandSupplerendeOplysninger->FocusErrorObject(Obj);
        Handled = true;
    });
    // The clicked signal comes from the user only. The setChecked calls here and in showEvent do
    // not raise it, so they start no load, and a change of choice loads once rather than once for
    // each button.
    for (QRadioButton *knap : {rbAlle, rbGyldige})
        connect(knap, &QRadioButton::clicked, this, [this] { IndlaesOplysninger(); });
    SetFirstControl(edGaaTilReferenceNummer);
}

// Takes the parts apart while the child widgets still exist. The fetch object goes first, as it
// points to grid and controller; then pocMain and the grid let go of their objects before the list
// is emptied.
TfrmLandSupplerendeOplysninger::~TfrmLandSupplerendeOplysninger()
{
    FHentning.reset();
    pocMain->SetObject(nullptr);
    grLandSupplerendeOplysninger->SetKOVLookupObjectController(nullptr);
    grLandSupplerendeOplysninger->ClearList();
}

void TfrmLandSupplerendeOplysninger::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Merged into the main window's menu.
    mmMain->hide();
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmMain, punkt, "mniRediger", QStringLiteral("&Rediger"));
    mniNy
        = TilfoejMenupunkt(this, rediger, "mniNy", QStringLiteral("Ny oplysning"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniFortryd
        = TilfoejMenupunkt(this, rediger, "mniFortryd", QStringLiteral("Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mniSlet = TilfoejMenupunkt(
        this, rediger, "mniSlet", QStringLiteral("Slet oplysning"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QMenu *vis = TilfoejMenu(mmMain, punkt, "mniVis", QStringLiteral("&Vis"));
    mniStandardSortering = TilfoejMenupunkt(this, vis, "mniStandardSortering", QStringLiteral("Standard sortering"));
    QMenu *funktioner = TilfoejMenu(mmMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniMaster = TilfoejMenupunkt(this, funktioner, "mniMaster", QStringLiteral("Master for ref.nr...."));
    mniOpfrisk = TilfoejMenupunkt(this, funktioner, "mniOpfrisk", QStringLiteral("Opfrisk"), QKeySequence(Qt::Key_F11));

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // The popup shares the actions of the menu bar, so enabling or disabling one takes effect in
    // both places.
    for (QAction *p : {mniNy, mniFortryd, mniSlet, mniStandardSortering})
        pmGrid->addAction(p);

    connect(mniNy, &QAction::triggered, this, [this] { NyOplysning(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniSlet, &QAction::triggered, this, [this] { SletOplysning(); });
    // Nothing is sorted locally: the list is read again and so returns to the order in which the
    // server delivers it.
    connect(mniStandardSortering, &QAction::triggered, this, [this] { IndlaesOplysninger(); });
    connect(mniOpfrisk, &QAction::triggered, this, [this] { IndlaesOplysninger(); });
    connect(mniMaster, &QAction::triggered, this, [this] { MasterForRefNr(); });
}

void TfrmLandSupplerendeOplysninger::OpretGrid()
{
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    TilfoejKolonner(grid, kLandOplysningKolonner);
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(LandLinie(Obj), Egenskab);
    });
    // The lock colour is set last and wins over the key colour. The sted cell of a new line is
    // therefore blue, while on a saved line, where it cannot be edited, it turns grey.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (Egenskab == QLatin1String("referenceNummer") || Egenskab == QLatin1String("produktionsgren")
            || Egenskab == QLatin1String("sted"))
            Baggrund = kLandNoegleFarve;
        if (Obj && !MaaRedigere(LandLinie(Obj), Egenskab))
            Baggrund = kLandLaastFarve;
    });
    grid->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QFont &Font) {
        if (Obj && LandLinie(Obj)->tekstType() == u'O'
            && (Egenskab == QLatin1String("referenceNummer") || Egenskab == QLatin1String("referenceTekst")))
            Font.setBold(true);
    });
    DimensionLinier::OpsaetGrid(grid, pocMain, pmGrid, 300);
    // With no standing empty row, a new line starts in NyOplysning, which has a model to copy
    // from.
    grid->SetKOVMaintainEmptyLine(false);
    // Adds range selection to the options already set, so that several rows can be marked for
    // SletOplysning.
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->installEventFilter(this);
}

// Two cells can ever be open. The contents are open on a new line and on a saved line unless
// laasIndberetningLand is 'J'; sted is open only on a new line. Without a line the answer is no.
bool TfrmLandSupplerendeOplysninger::MaaRedigere(TLandSupplerendeOplysningStateCO *Linie, const QString &Egenskab) const
{
    if (!Linie)
        return false;
    const bool ny = TKOVCorbaObject::IsNewID(Linie);
    if (!ny && Linie->laasIndberetningLand() == u'J')
        return false;
    if (Egenskab == QLatin1String("indholdOversat"))
        return true;
    return ny && Egenskab == QLatin1String("sted");
}

TLandSupplerendeOplysningStateCO *TfrmLandSupplerendeOplysninger::AktuelOplysning() const
{
    return LandLinie(pocMain->CurrentObject());
}

// Loads the list the first time the window is shown. The exchange sets FVist and returns its old
// value, so later shows keep the list, the choice and the position.
void TfrmLandSupplerendeOplysninger::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    if (std::exchange(FVist, true))
        return;
    rbGyldige->setChecked(true);
    IndlaesOplysninger();
    edGaaTilReferenceNummer->clear();
    edGaaTilReferenceNummer->setFocus();
}

void TfrmLandSupplerendeOplysninger::IndlaesOplysninger()
{
    fmErrorPanel->RydFejl();
    // Must precede the fetch, since laesFraServer reads the flag.
    FFag->SetAlle(rbAlle->isChecked());
    // Lets waiting events, such as the repaint of a clicked radio button, be handled before the
    // server call.
    QCoreApplication::processEvents();
    KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
    grLandSupplerendeOplysninger->setFocus();
}

// Searches the loaded lines from the top and selects the first with the number; no call is made to
// the server. The comparison is by value, so 000123 finds 123. An empty field or a number not in
// the list leaves the selection as it is.
void TfrmLandSupplerendeOplysninger::GaaTilNummer()
{
    const QString tekst = edGaaTilReferenceNummer->text().trimmed();
    if (tekst.isEmpty())
        return;
    fmErrorPanel->RydFejl();
    TQ27Grid *grid = grLandSupplerendeOplysninger;
    const int nummer = tekst.toInt();
    for (int i = 0; i < grid->GetObjectList()->Count(); ++i) {
        if (LandLinie(static_cast<TKOVForretningsKlasse *>(grid->GetObjectList()->Items(i)))->referenceNummer()
            != nummer)
            continue;
        grid->setFocus();
        FHentning->vaelgLinie(i, i);
        return;
    }
}

// Needs a current line to copy from, so nothing happens in an empty list.
void TfrmLandSupplerendeOplysninger::NyOplysning()
{
    TLandSupplerendeOplysningStateCO *model = AktuelOplysning();
    if (!model)
        return;
    fmErrorPanel->RydFejl();
    // The model has to be in place when nyLinie asks the controller for an object, and is removed
    // afterwards so that FFag does not keep pointing to a line that a later load may discard.
    FFag->SetModel(model);
    FHentning->nyLinie();
    FFag->SetModel(nullptr);
    grLandSupplerendeOplysninger->setFocus();
}

void TfrmLandSupplerendeOplysninger::SletOplysning()
{
    TLandSupplerendeOplysningStateCO *linie = AktuelOplysning();
    if (!linie)
        return;
    fmErrorPanel->RydFejl();
    // Drops a value still being typed, so that it is not left open in a row about to be deleted.
    grLandSupplerendeOplysninger->CancelCellEdit();
    try {
        // Works on the marked rows, which may be more than one. The current line serves only as
        // the test above and as the object given with the error.
        FHentning->sletMarkeredeLinier();
    } catch (const EKOVSaveException &E) {
        VisFejl(fmErrorPanel, KaldetsFejl(E), linie);
    }
    grLandSupplerendeOplysninger->setFocus();
}

// Discards only the value still being typed. A committed value has already been passed on for
// saving by the post-commit handler and is not brought back.
void TfrmLandSupplerendeOplysninger::Fortryd()
{
    grLandSupplerendeOplysninger->CancelCellEdit();
    grLandSupplerendeOplysninger->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmLandSupplerendeOplysninger::MasterForRefNr()
{
    // Without a current line the search starts from an empty number.
    const TLandSupplerendeOplysningStateCO *linie = AktuelOplysning();
    TfrmMasterForReferencenumre::VaelgReferencenummer(
        linie ? QString::number(linie->referenceNummer()) : QString(), false);
}

// Serves the number field and the grid, the two objects that installed it. Returning true stops
// the key there. Enter in the field searches, F6 moves between field and grid, and F4 opens the
// master only from the reference number column; in other columns it goes on to the base class.
bool TfrmLandSupplerendeOplysninger::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (Watched == edGaaTilReferenceNummer && (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter)) {
            GaaTilNummer();
            return true;
        }
        if (tast->key() == Qt::Key_F6) {
            if (Watched == edGaaTilReferenceNummer)
                grLandSupplerendeOplysninger->setFocus();
            else
                edGaaTilReferenceNummer->setFocus();
            return true;
        }
        if (Watched == grLandSupplerendeOplysninger && tast->key() == Qt::Key_F4) {
            const TObjectColumn *kolonne
                = grLandSupplerendeOplysninger->GetColumnByGridCol(grLandSupplerendeOplysninger->Col());
            if (kolonne && kolonne->PropertyName == QLatin1String("referenceNummer")) {
                MasterForRefNr();
                return true;
            }
        }
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

// The current row must be accepted before the window closes. If UpdateCurrentRow returns false,
// the close is refused and the user stays with the row.
void TfrmLandSupplerendeOplysninger::closeEvent(QCloseEvent *Event)
{
    if (!grLandSupplerendeOplysninger->UpdateCurrentRow()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

// The edit session's error handler comes through here, so its messages land in the same panel as
// those from loading and deleting.
bool TfrmLandSupplerendeOplysninger::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
