/*
 * Lists, edits and deletes the standard properties of one chart of accounts, and opens the dialogs
 * that link accounts and production branches to them. The grid edits its rows through pocMain and
 * the session esMain: the validation handler may stop a commit over a changed basis property, and
 * the post-commit handler hands the row to FHentning, which works through
 * TDriftsgreneGridController. The chart number is kept in that grid controller and used by
 * reading, by new rows and by the linking of accounts, so it must be set before the list is read.
 * Errors of the server calls go to frameErrorPanel.
 */
#include "modules/kontoplan/forms/dimensioner/FDriftsgrene.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/FOm.h"
#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27SpeedButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// BekraeftGrundlag asks the session about "basisEjendom" by the same text, so the two must be
// changed together. The last two rows stop after the width, and their other settings take the
// defaults.
const TQ27Kolonne kDriftsgreneKolonner[] = {
    {"Løbenummer", "", "loebenr", tyInteger, 80, 4, 4, 0, taRightJustify, true},
    {"Driftsgren", "", "driftsgrenTekst", tyString, 260, 60, 0, 0, taLeftJustify, true},
    {"Branchekode", "", "brancheKode", tyInteger, 90, 7, 6, 0, taRightJustify, true, true, true},
    {"Grundlag fra ejendom", "", "basisEjendom", tyInteger, 140, 5, 5, 0, taRightJustify, true},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 70},
    {"-", "Dato", "ajourfoertDato", tyDate, 80},
};

// The list the linking dialogs got is the caller's: its objects are released with it.
void FrigivTilknytninger(TKOVObjectList *&Liste)
{
    // The pointer is still null when the server call failed, and the scope guards run this in that
    // case too.
    if (!Liste)
        return;
    // The objects are released before Clear, since afterwards the list no longer holds the
    // pointers needed to reach them.
    ReleaseListObjects(Liste);
    Liste->Clear();
    // Liste refers to the caller's own pointer, so it is the caller's variable that ends up null.
    FreeAndNilObjectList(Liste);
}

} // namespace

// Reads the whole list of the current chart in one call. The key, direction and count are ignored,
// so each call gives the full list whatever row it is asked for.
TKOVObjectList *TDriftsgreneGridController::laesFraServer(int, bool, int)
{
    const TTimeglas timeglas;
    return MedGenforsoeg([this] { return SystemKlasse()->stamoplysningerFacade()->listDriftsgrene(FKontoplan); });
}

// Both callables capture Linie by reference, so they must have run before this method returns.
void TDriftsgreneGridController::Gem(TDriftsgrenStateCO *Linie)
{
    const TTimeglas timeglas;
    // A new one whose answer was lost is looked for before the save goes again: its repeat would be refused as a
    // running number taken.
    GemEnGang([&] { SystemKlasse()->stamoplysningerFacade()->saveDriftsgren(Linie); },
        [&] { return SystemKlasse()->stamoplysningerFacade()->driftsgrenGemt(Linie); });
}

// Sends the delete once, with neither the MedGenforsoeg of the read nor the GemEnGang of the save,
// so an exception goes straight to the caller.
void TDriftsgreneGridController::Slet(TDriftsgrenStateCO *Linie)
{
    const TTimeglas timeglas;
    SystemKlasse()->stamoplysningerFacade()->deleteDriftsgren(Linie);
}

// The new row carries the current chart from the start: with chart 5 shown it gets 5 and so
// belongs to the list on the screen. The caller takes over the object.
TKOVForretningsKlasse *TDriftsgreneGridController::nytObjekt()
{
    auto *driftsgren = new TDriftsgrenStateCO;
    driftsgren->CreateNew();
    driftsgren->Setkontoplan(FKontoplan);
    return driftsgren;
}

// The running number serves as the key of a row. The controller does no duplicate check of its own
// (tjekDubletter gives false); the server refuses a number already taken.
int TDriftsgreneGridController::Noegle(const TDriftsgrenStateCO *Linie)
{
    return Linie->loebenr();
}

// The order of the steps matters. The menus come first because the toolbar buttons take their
// actions, the toolbar comes before Build because Build places it in the layout, and OpretGrid and
// FHentning come after Build because they need the grid it makes.
TfrmDriftsgrene::TfrmDriftsgrene(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FFag(std::make_unique<TDriftsgreneGridController>())
{
    setObjectName(QStringLiteral("frmDriftsgrene"));
    setWindowTitle(QStringLiteral("Vedligehold standard ejendomme"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);
    OpretMenuer();
    OpretVaerktoejslinie();

    // The members named in Q27_CONTROL, and pocMain and esMain, are null until this call has run,
    // so nothing above it may use them.
    Build(this,
        Column({
                   Widget(cbMain),
                   Row({Q27_CONTROL(lblStandardEjendomme).Caption("Standard ejendomme"), Stretch(),
                       Q27_CONTROL(rbLandbrug).Caption("Vis Driftsgrene &Landbrug"),
                       Q27_CONTROL(rbErhverv).Caption("Vis Driftsgrene &Erhverv")}),
                   Q27_CONTROL(grDriftsgrene).Stretch(1),
                   Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(pbLuk).Caption("OK").Default()}),
               })
            .MenuBar(mmMain),
        {Q27_CONTROLLER(pocMain).Class<TDriftsgrenStateCO>().Session(Q27_SESSION(esMain))});
    QFont titel = lblStandardEjendomme->font();
    titel.setBold(true);
    lblStandardEjendomme->setFont(titel);
    // Agrees with the starting value 1 of FKontoplan; the two must be changed together. setChecked
    // does not emit clicked, so no list is read here.
    rbLandbrug->setChecked(true);
    frameErrorPanel->SkjulPanel();
    OpretGrid();
    // Gets a plain pointer to FFag, which therefore has to outlive it.
    FHentning = std::make_unique<TSimpleFetchGridController>(grDriftsgrene, FFag.get());

    pocMain->SetOnKOVChange([this](QObject *) { frameErrorPanel->RydFejl(); });
    // Obj and Fejl are set only when the question was answered No; left untouched, they let the
    // commit go on.
    esMain->SetOnKOVValidateSession([this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&Fejl) {
        if (auto *driftsgren = AktuelDriftsgren(); driftsgren && !BekraeftGrundlag(driftsgren, Fejl))
            Obj = driftsgren;
    });
    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (TDriftsgrenStateCO *driftsgren = AktuelDriftsgren())
            FHentning->gemLinie(driftsgren);
    });
    VisRaekkefejl(esMain, frameErrorPanel);
    // Uses clicked and not toggled, so the setChecked by which rbDriftsgreneClick restores the old
    // choice does not call it again.
    for (QRadioButton *knap : {rbLandbrug, rbErhverv})
        connect(knap, &QRadioButton::clicked, this, [this] { rbDriftsgreneClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    SetFirstControl(grDriftsgrene);
    SaetGenindlaesning([this] { IndlaesDriftsgrene(); });
}

TfrmDriftsgrene::~TfrmDriftsgrene()
{
    // Goes first, while the grid and FFag that it points to still exist. The controller and the
    // grid then let go of their objects before the list is emptied; the child widgets themselves
    // live until the base destructor.
    FHentning.reset();
    pocMain->SetObject(nullptr);
    grDriftsgrene->SetKOVLookupObjectController(nullptr);
    grDriftsgrene->ClearList();
}

void TfrmDriftsgrene::VisDriftsgrene()
{
    // The dialog is deleted here when exec returns, although the main window is its parent; a
    // deleted QObject removes itself from its parent, so it is not deleted twice.
    const std::unique_ptr<TfrmDriftsgrene> dialog(TfrmQ27Dialog::Create<TfrmDriftsgrene>(ApplicationMainForm()));
    dialog->exec();
}

void TfrmDriftsgrene::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    QAction *punkt = nullptr;
    TilfoejMenu(mmMain, punkt, "mniMenu", QStringLiteral("&Menu"));
    punkt->setEnabled(false);
    QMenu *rediger = TilfoejMenu(mmMain, punkt, "mniRediger", Utf8Tekst("&Redigér"));
    const QKeySequence ny(Qt::CTRL | Qt::Key_Y);
    const QKeySequence slet(Qt::CTRL | Qt::Key_Delete);
    const QKeySequence fortryd(Qt::CTRL | Qt::Key_Z);
    mniNy = Handling(this, "mniNy").Caption(QStringLiteral("&Ny driftsgren")).Shortcut(ny).Menu(rediger);
    mniSlet = Handling(this, "mniSlet").Caption(QStringLiteral("&Slet driftsgren")).Shortcut(slet).Menu(rediger);
    mniFortryd = Handling(this, "mniFortryd").Caption(QStringLiteral("&Fortryd")).Shortcut(fortryd).Menu(rediger);
    QMenu *vis = TilfoejMenu(mmMain, punkt, "mniVis", QStringLiteral("&Vis"));
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(Utf8Tekst("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = TilfoejMenu(mmMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("Tilknyt &konti..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .Kald([this] { mniKontoplanClick(); });
    mniProduktionsgrene = Handling(this, "mniProduktionsgrene")
                              .Caption(QStringLiteral("Tilknyt &produktionsgrene"))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
                              .Menu(funktioner)
                              .Kald([this] { mniProduktionsgreneClick(); });
    QMenu *hjaelp = TilfoejMenu(mmMain, punkt, "mniHjaelp", Utf8Tekst("&Hjælp"));
    Handling(this, "mniHjaelpAktueltOmraade")
        .Caption(Utf8Tekst("&Hjælp til aktuelt område"))
        .Shortcut(QKeySequence(Qt::Key_F1))
        .Menu(hjaelp)
        .Kald([this] { SystemKlasse()->ShowFormHelp(this); });
    Handling(this, "mniHjaelpDriftsgrene").Caption(Utf8Tekst("H&jælp til driftsgrene")).Menu(hjaelp).Kald([] {
        SystemKlasse()->ShowHelp(HelpContext);
    });
    Handling(this, "mniOm").Dialog().Caption(QStringLiteral("&Om Q27...")).Menu(hjaelp).Kald([] { TfrmOm::VisOm(); });

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmiNy = Handling(this, "pmiNy").Caption(mniNy->text()).Shortcut(ny).Menu(pmGrid);
    pmiSlet = Handling(this, "pmiSlet").Caption(mniSlet->text()).Shortcut(slet).Menu(pmGrid);
    pmiFortryd = Handling(this, "pmiFortryd").Caption(mniFortryd->text()).Shortcut(fortryd).Menu(pmGrid);
    // The popup entries have the same keys as the menu entries. Two active actions with one key
    // are ambiguous to Qt and neither is triggered, so the copies are limited to their own widget
    // and the menu entry answers the key.
    for (QAction *p : {pmiNy, pmiSlet, pmiFortryd})
        p->setShortcutContext(Qt::WidgetShortcut);

    // The menu entry and its popup copy end in the same method, so a change to a command reaches
    // both.
    for (QAction *p : {mniNy, pmiNy})
        connect(p, &QAction::triggered, this, [this] { mniNyClick(); });
    for (QAction *p : {mniSlet, pmiSlet})
        connect(p, &QAction::triggered, this, [this] { mniSletClick(); });
    for (QAction *p : {mniFortryd, pmiFortryd})
        connect(p, &QAction::triggered, this, [this] { mniFortrydClick(); });
}

void TfrmDriftsgrene::OpretVaerktoejslinie()
{
    // mniVaerktoejslinie and the actions below are passed as pointers, so OpretMenuer must have
    // made them already.
    cbMain = NyControlBar(this, "cbMain", mniVaerktoejslinie, false);
    // Each button shows its short-cut below it.
    const auto knap = [](TControl<TQ27SpeedButton> Knap, const char *Caption, QAction *Punkt, const char *Genvej) {
        // Punkt is captured by value, so the callable stays valid even when it runs after knap has
        // returned.
        return Column({Knap.Caption(Caption).With([Punkt](TQ27SpeedButton *B) { B->SetMenuItem(Punkt); }),
                          Label(QString::fromLatin1(Genvej)).Align(Qt::AlignHCenter)})
            .Spacing(0);
    };
    // The short-cut texts are typed by hand and not read from the actions, so a key changed in
    // OpretMenuer must be changed here too: "Ctrl+Del" goes with Qt::CTRL | Qt::Key_Delete.
    Build(cbMain,
        Row({
                knap(Q27_CONTROL(sbNy), "Ny driftsgren", mniNy, "Ctrl+Y"),
                knap(Q27_CONTROL(sbSlet), "Slet driftsgren", mniSlet, "Ctrl+Del"),
                knap(Q27_CONTROL(sbFortryd), "Fortryd", mniFortryd, "Ctrl+Z"),
                knap(Q27_CONTROL(sbKontoplan), "Tilknyt konti", mniKontoplan, "Ctrl+K"),
                knap(Q27_CONTROL(sbProduktionsgrene), "Tilknyt produktionsgrene", mniProduktionsgrene, "Ctrl+G"),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(4));
}

void TfrmDriftsgrene::OpretGrid()
{
    TQ27Grid *grid = grDriftsgrene;
    TilfoejKolonner(grid, kDriftsgreneKolonner);
    // Does for a row the grid reports as new what nytObjekt does for its own. The chart is read
    // when the handler runs, so it follows the radio buttons.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        static_cast<TDriftsgrenStateCO *>(Obj)->Setkontoplan(FFag->Kontoplan());
    });
    // Colours only the text of the current row, and only while the panel holds an error. The test
    // on Obj keeps a null object from matching an empty current row.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        if (frameErrorPanel->HarFejl() && Obj && Obj == grDriftsgrene->ObjectOfRow(grDriftsgrene->Row()))
            Tekst = kFejlFarve;
    });
    DimensionLinier::OpsaetGrid(grid, pocMain, pmGrid, 260);
    grid->SetKOVAutoDisableFarve(true);
    // The flag is added to the options already set; giving it alone would switch the others off.
    grid->SetOptions(grid->Options() | goRangeSelect);
}

TDriftsgrenStateCO *TfrmDriftsgrene::AktuelDriftsgren() const
{
    // The cast rests on pocMain being built for TDriftsgrenStateCO. The result is null when there
    // is no current row, so callers test it.
    return static_cast<TDriftsgrenStateCO *>(pocMain->CurrentObject());
}

bool TfrmDriftsgrene::BekraeftGrundlag(TDriftsgrenStateCO *Driftsgren, TKOVError *&Fejl)
{
    // Asks only when a saved row that had a basis property gets another one. From 12 to 15 it asks
    // SpoergNytGrundlag with 15, from 12 to 0 it asks SpoergIntetGrundlag, and from 0 to 15 it
    // asks nothing and returns true.
    if (TKOVCorbaObject::IsNewID(Driftsgren) || Driftsgren->oldBasisEjendom() <= 0
        || !esMain->IsPropertyChanged(Driftsgren, QStringLiteral("basisEjendom")))
        return true;
    const int basis = Driftsgren->basisEjendom();
    // Frees the error of an earlier No, so a pointer given out through Fejl is valid only until
    // the next question or the end of the dialog.
    FAfvist.reset();
    std::unique_ptr<TKOVError> spoergsmaal(basis < 1
            ? TKOVError::CreateCode(QString(), SpoergIntetGrundlag, QString())
            : TKOVError::CreateFmt(QString(), SpoergNytGrundlag, QString(), {QString::number(basis)}));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(Utf8Tekst("Bekræft"));
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES)
        return true;
    // The question itself becomes the validation error. It moves to the member because the local
    // pointer would delete it on return and leave Fejl dangling.
    FAfvist = std::move(spoergsmaal);
    Fejl = FAfvist.get();
    return false;
}

void TfrmDriftsgrene::rbDriftsgreneClick()
{
    // The clicked button is already checked here, while FFag still has the old chart. When the row
    // being edited cannot be stored, the old button is checked again: with chart 1, a click on
    // rbErhverv goes back to rbLandbrug and the list stays.
    if (!grDriftsgrene->UpdateCurrentRow()) {
        (FFag->Kontoplan() == 1 ? rbLandbrug : rbErhverv)->setChecked(true);
        return;
    }
    // Must be set before the read, since laesFraServer takes the chart from FFag.
    FFag->SetKontoplan(rbLandbrug->isChecked() ? 1 : 5);
    IndlaesDriftsgrene();
}

void TfrmDriftsgrene::IndlaesDriftsgrene()
{
    // The key 0 is only a filler, as laesFraServer ignores it.
    KaldOgVisFejl(frameErrorPanel, [this] { FHentning->genlaesLinie(0); });
}

int TfrmDriftsgrene::exec()
{
    // Comes before the base call, which does not return until the dialog is closed.
    IndlaesDriftsgrene();
    return TfrmQ27Dialog::exec();
}

void TfrmDriftsgrene::mniNyClick()
{
    FHentning->nyLinie();
    // Typing then goes into the grid also when the command came from a toolbar button.
    grDriftsgrene->setFocus();
}

void TfrmDriftsgrene::mniSletClick()
{
    TDriftsgrenStateCO *driftsgren = AktuelDriftsgren();
    if (!driftsgren)
        return;
    const std::unique_ptr<TKOVError> spoergsmaal(
        TKOVError::CreateFmt(QString(), SpoergSlet, QString(), {driftsgren->driftsgrenTekst()}));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(Utf8Tekst("Bekræft"));
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
        return;
    frameErrorPanel->RydFejl();
    // An open cell edit is dropped first, so its text is not stored into a row that is about to
    // go.
    grDriftsgrene->CancelCellEdit();
    // When the delete fails the row stays, and the redraw lets the colour handler of OpretGrid
    // mark it while the panel shows the error.
    if (!KaldOgVisFejl(frameErrorPanel, [this] { FHentning->sletMarkeredeLinier(); },
            {.Ryd = true, .Obj = driftsgren, .KastUdenFejl = false}))
        grDriftsgrene->RedrawCurrentRow();
}

void TfrmDriftsgrene::mniFortrydClick()
{
    grDriftsgrene->CancelCellEdit();
    grDriftsgrene->RedrawCurrentRow();
    frameErrorPanel->RydFejl();
}

void TfrmDriftsgrene::mniKontoplanClick()
{
    TDriftsgrenStateCO *driftsgren = AktuelDriftsgren();
    // A row not yet saved is unknown to the server, so nothing can be linked to it.
    if (!driftsgren || TKOVCorbaObject::IsNewID(driftsgren))
        return;
    TKOVObjectList *anvendte = nullptr;
    // Captures the pointer by reference, so it frees the list that is assigned later, on each way
    // out, an exception included.
    const auto frigiv = qScopeGuard([&anvendte] { FrigivTilknytninger(anvendte); });
    if (!KaldOgVisFejl(frameErrorPanel, [&] {
            anvendte
                = MedGenforsoeg([&] { return SystemKlasse()->stamoplysningerFacade()->listAnvendteKonti(driftsgren); });
        }))
        return;
    TfrmKontoplanDialog::TilknytKonti(driftsgren, anvendte, FFag->Kontoplan());
}

void TfrmDriftsgrene::mniProduktionsgreneClick()
{
    TDriftsgrenStateCO *driftsgren = AktuelDriftsgren();
    if (!driftsgren || TKOVCorbaObject::IsNewID(driftsgren))
        return;
    TKOVObjectList *tilknyttede = nullptr;
    const auto frigiv = qScopeGuard([&tilknyttede] { FrigivTilknytninger(tilknyttede); });
    if (!KaldOgVisFejl(frameErrorPanel, [&] {
            tilknyttede = MedGenforsoeg(
                [&] { return SystemKlasse()->stamoplysningerFacade()->listAnvendtePgrene(driftsgren); });
        }))
        return;
    // Returns only when the modal dialog has closed, so the list can be lent to it and freed by
    // the guard afterwards.
    TfrmProdgrene::TilknytProduktionsgrene(driftsgren, tilknyttede);
}

void TfrmDriftsgrene::pbLukClick()
{
    // The dialog stays open when the current row cannot be stored, so the user can correct it.
    if (grDriftsgrene->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

bool TfrmDriftsgrene::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}
