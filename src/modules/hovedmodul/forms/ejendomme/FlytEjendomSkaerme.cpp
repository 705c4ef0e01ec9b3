/*
 * Two screens for orders that move or copy properties: an editable list of orders, and a read-only
 * list of receipts for what was run. The order screen does the grid, menus, toolbar and error
 * panel itself and goes through HentOrdrer, NyOrdre, GemOrdre, SletOrdre and StartKoersel for the
 * work on the orders. Its constructor makes the controller, session, menus and toolbar; Byg must
 * run after it and before the first show, since it makes the grid and the error panel that the
 * other methods use. The first show loads the list, and from then on a committed row is saved from
 * the session's post-commit callback. Errors gather in the panel, and the current row is redrawn
 * with them because its text colour depends on them.
 */
#include "modules/hovedmodul/forms/ejendomme/FlytEjendomSkaerme.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSplitter>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

const QString kKoerselStartet
    = QString::fromUtf8("Kørsel er startet. Når den er færdig kan resultatet ses ved at trykke på \"Kvitteringer\"");
const QString kKoerselIkkeStartet
    = QString::fromUtf8("Kørsel er ikke startet, da serveren ikke kunne nås eller afviste den. Prøv igen senere.");

// What a receipt's action letter is called.
const TQ27Kolonne kHandlingKolonne = {"Handling", "", "flytningKopi", tyString, 140, 10};

} // namespace

// ---------------------------------------------------------------------------------------------------
// The orders

TfrmFlytEjendomOrdrer::TfrmFlytEjendomOrdrer(QWidget *Owner, const TOpsaetning &Opsaetning)
    : TfrmQ27(Owner)
    , FOpsaetning(Opsaetning)
{
    setWindowTitle(Utf8Tekst(Opsaetning.Titel));
    setProperty("HelpContext", Opsaetning.HelpContext);

    // pocMain and esMain exist from here on, whereas grMain stays null until Byg has run. The
    // destructor therefore tests the grid but not the controller.
    Q27_CONTROLLER(pocMain).Class(QString::fromLatin1(Opsaetning.OrdreKlasse)).Session(Q27_SESSION(esMain)).Owner(this);

    // The menus come first: the toolbar is handed mniVaerktoejslinie, and its buttons are bound to
    // the editing actions.
    OpretMenuer();
    OpretVaerktoejslinie();
}

// This body runs before Qt destroys the child widgets, so controller and grid are cut loose from
// the orders while both still exist. The grid is missing if Byg was never called.
TfrmFlytEjendomOrdrer::~TfrmFlytEjendomOrdrer()
{
    pocMain->SetObject(nullptr);
    if (grMain) {
        grMain->SetKOVLookupObjectController(nullptr);
        grMain->ClearList();
    }
}

// The three editing actions get no handler as they are made; they are connected further down in
// pairs with their pop-up twins, so that menu, toolbar and pop-up end in the same method.
void TfrmFlytEjendomOrdrer::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // The bar is never seen in the screen itself; Byg hands it to the main window, which merges it
    // into its own menu.
    mmMain->hide();
    mniRediger = TilfoejGruppeMenu(mmMain, "mniRediger", "&Redigér", 1);
    mniVis = TilfoejGruppeMenu(mmMain, "mniVis", "&Vis", 2);
    mniFunktioner = TilfoejGruppeMenu(mmMain, "mniFunktioner", "&Funktioner", 3);
    const QKeySequence ny(Qt::CTRL | Qt::Key_Y);
    const QKeySequence slet(Qt::CTRL | Qt::Key_Delete);
    const QKeySequence fortryd(Qt::CTRL | Qt::Key_Z);
    mniIndsaet = Handling(this, "mniIndsaet").Caption(Utf8Tekst("Ny linie")).Shortcut(ny).Menu(mniRediger);
    mniSlet = Handling(this, "mniSlet").Caption(Utf8Tekst("&Slet linie")).Shortcut(slet).Menu(mniRediger);
    mniFortryd = Handling(this, "mniFortryd").Caption(Utf8Tekst("Fortryd")).Shortcut(fortryd).Menu(mniRediger);
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(Utf8Tekst("&Værktøjslinie")).Menu(mniVis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    mniStartKorsel = Handling(this, "mniStartKorsel")
                         .Caption(Utf8Tekst("Start kørsel"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                         .Menu(mniFunktioner)
                         .Kald([this] { startKorselClick(); });
    // Hidden until VisStartKoersel shows it together with the matching button.
    mniStartKorsel->setVisible(false);
    mniKvit = Handling(this, "mniKvit")
                  .Caption(Utf8Tekst("Kvitteringer"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                  .Menu(mniFunktioner)
                  .Kald([this] { mniKvitClick(); });

    // The grid's pop-up repeats the editing items; it only shows their short cuts.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmiIndsaet = Handling(this, "pmiIndsaet").Caption(mniIndsaet->text()).Shortcut(ny).Menu(pmGrid);
    pmiSlet = Handling(this, "pmiSlet").Caption(mniSlet->text()).Shortcut(slet).Menu(pmGrid);
    pmiFortryd = Handling(this, "pmiFortryd").Caption(mniFortryd->text()).Shortcut(fortryd).Menu(pmGrid);
    // Two actions with the same key sequence in one window are ambiguous to Qt, which then
    // triggers neither. The narrower context keeps the pop-up's copies from competing with the
    // menu's.
    for (QAction *punkt : {pmiIndsaet, pmiSlet, pmiFortryd})
        punkt->setShortcutContext(Qt::WidgetShortcut);

    for (QAction *punkt : {mniIndsaet, pmiIndsaet})
        connect(punkt, &QAction::triggered, this, [this] { mniIndsaetClick(); });
    for (QAction *punkt : {mniSlet, pmiSlet})
        connect(punkt, &QAction::triggered, this, [this] { mniSletClick(); });
    for (QAction *punkt : {mniFortryd, pmiFortryd})
        connect(punkt, &QAction::triggered, this, [this] { mniFortrydClick(); });
}

void TfrmFlytEjendomOrdrer::OpretVaerktoejslinie()
{
    cbMain = NyControlBar(this, "cbMain", mniVaerktoejslinie);
    // Each button is tied to an action and not to a click handler, so what a button does is
    // decided where the action is connected.
    const auto knap = [](TControl<TQ27SpeedButton> Knap, const char *Caption, QAction *Punkt) {
        return Knap.Caption(Caption).With([Punkt](TQ27SpeedButton *B) { B->SetMenuItem(Punkt); });
    };
    Build(cbMain,
        Row({knap(Q27_CONTROL(sbNy), "Ny", mniIndsaet), knap(Q27_CONTROL(sbFortryd), "Fortryd", mniFortryd),
                knap(Q27_CONTROL(sbSlet), "Slet", mniSlet), Stretch(1)})
            .Margins(2)
            .Spacing(2));
}

// Overskrift is an optional widget placed above the grid; with null the grid fills the upper part
// alone. Call this once, after the constructor: it creates the widgets that SetRettigheder,
// VisStartKoersel and the loading need.
void TfrmFlytEjendomOrdrer::Byg(QWidget *Overskrift)
{
    // The grid shares the room with the error panel below the splitter.
    splFejlpanel = new QSplitter(Qt::Vertical, this);
    splFejlpanel->setObjectName(QStringLiteral("splFejlpanel"));
    splFejlpanel->setChildrenCollapsible(false);
    auto *tabel = new QWidget(splFejlpanel);
    if (Overskrift)
        Build(tabel, Column({Widget(Overskrift), Q27_CONTROL(grMain).MinimumSize(600, 240).Stretch(1)}).Margins(0));
    else
        Build(tabel, Column({Q27_CONTROL(grMain).MinimumSize(600, 240).Stretch(1)}).Margins(0));
    fmErrorPanel = new TfmErrorPanel(splFejlpanel);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    fmErrorPanel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    // Adding a widget that a splitter already holds moves it to the end, so these two calls fix
    // the order: the table at index 0, the error panel at index 1. The stretch factors below rely
    // on those indexes.
    splFejlpanel->addWidget(tabel);
    splFejlpanel->addWidget(fmErrorPanel);
    // Extra height goes to the grid; the panel keeps its size when the window grows.
    splFejlpanel->setStretchFactor(0, 1);
    splFejlpanel->setStretchFactor(1, 0);

    Build(this,
        Column({
            Row({Q27_CONTROL(lblTitel).Caption(FOpsaetning.Titel), Stretch(),
                Q27_CONTROL(btnKvitteringer).Caption("&Kvitteringer").NoAutoDefault()}),
            Widget(cbMain),
            Widget(splFejlpanel).Stretch(1),
            Row({Q27_CONTROL(btnStartKorsel).Caption("Start kør&sel").NoAutoDefault(), Stretch()}),
        }));
    QFont titel = lblTitel->font();
    titel.setBold(true);
    titel.setPointSizeF(titel.pointSizeF() * 1.5);
    lblTitel->setFont(titel);
    btnStartKorsel->hide();
    fmErrorPanel->SkjulPanel();
    // Must follow the creation of fmErrorPanel, which the grid's colour callback reads.
    OpretGrid();

    connect(btnKvitteringer, &QPushButton::clicked, mniKvit, &QAction::trigger);
    connect(btnStartKorsel, &QPushButton::clicked, mniStartKorsel, &QAction::trigger);
    // Saves a row once the session has committed it. Objects that ErOrdre turns down are skipped.
    // The hourglass lives in its own block, so it is gone before the redraw, and an order no
    // longer in the list gives index -1 and no redraw.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        RydFejl();
        TKOVForretningsKlasse *ordre = AktuelOrdre();
        if (!ErOrdre(ordre))
            return;
        {
            const TTimeglas timeglas;
            MedGenforsoeg([&] { GemOrdre(ordre); });
        }
        // The server fills in the names.
        if (const int index = grMain->GetObjectList()->IndexOf(ordre); index >= 0)
            grMain->RedrawRow(index);
    });
    // The error handed in is preferred, with the object's own as the fallback. Handled is set even
    // when neither exists, so the session is told in each case that the screen has dealt with it.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        const TKOVError *vist = Fejl ? Fejl : (Obj ? Obj->Error() : nullptr);
        if (vist) {
            TfrmQ27::VisFejl(fmErrorPanel, vist);
            OpdaterFejlpanel();
        }
        Handled = true;
    });
    SetFirstControl(grMain);
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmMain, Utf8Tekst(FOpsaetning.HjaelpTekst));
    // Edits are dropped before the list is read again: first the open cell, then the session's
    // pending changes. In the other order, edits could still refer to orders that the reload
    // replaces.
    SaetGenindlaesning([this] {
        grMain->CancelCellEdit();
        esMain->Rollback();
        IndlaesOrdrer();
    });
}

void TfrmFlytEjendomOrdrer::OpretGrid()
{
    TQ27Grid *grid = grMain;
    TilfoejKolonner(grid, FOpsaetning.Kolonner);
    grid->Loaded();
    QFont skrift = grid->font();
    skrift.setFamily(QStringLiteral("Arial"));
    grid->setFont(skrift);
    // The widths are minimum widths: a column is as wide as its subtitle on this screen's fonts.
    const QFontMetrics titel(grid->KOVTitleFont());
    // The 8 pixels are air around the subtitle. A column set to 60 with a subtitle 70 wide becomes
    // max(60, 78) = 78, while one set to 100 stays at 100.
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (const TObjectColumn *kolonne = grid->GetColumnByGridCol(c))
            grid->SetColWidths(c, std::max(grid->ColWidths(c), titel.horizontalAdvance(kolonne->SubCaption) + 8));
    }
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    // No empty line at first; SetRettigheder turns it on when HarRet answers true.
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(FOpsaetning.TitelSortering);
    grid->SetKOVAutoDisableFarve(FOpsaetning.GraaUdefraGrid);
    grid->SetPopupMenu(pmGrid);
    grid->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *Obj, const QString &, bool &Tilladt) { Tilladt = MaaRedigere(Obj); });
    // Greying is done here only when GraaUdefraGrid is off; when it is on, the grid's own disabled
    // colour is switched on instead. The error colour marks the current row for as long as the
    // panel holds an error, whichever order the error came from.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &, QColor &Baggrund, QColor &Tekst) {
        if (!FOpsaetning.GraaUdefraGrid && !MaaRedigere(Obj))
            Baggrund = kIkkeRedigerbar;
        if (Obj && Obj == pocMain->CurrentObject() && fmErrorPanel->HarFejl())
            Tekst = kFejlFarve;
    });
}

TKOVForretningsKlasse *TfrmFlytEjendomOrdrer::AktuelOrdre() const
{
    return pocMain->CurrentObject();
}

// An order can be edited only while its ID is new, that is until it has been saved; a change to a
// saved one means deleting it and entering another. Null answers true, so a row without an object
// is open for typing.
bool TfrmFlytEjendomOrdrer::MaaRedigere(const TKOVForretningsKlasse *Obj) const
{
    return !Obj || TKOVCorbaObject::IsNewID(const_cast<TKOVForretningsKlasse *>(Obj));
}

// Needs the grid, so call it after Byg. It governs editing only: starting a run and seeing the
// receipts do not depend on it here.
void TfrmFlytEjendomOrdrer::SaetRettigheder()
{
    const bool ret = HarRet();
    for (QAction *punkt : {mniIndsaet, mniFortryd, mniSlet, pmiIndsaet, pmiFortryd, pmiSlet})
        punkt->setEnabled(ret);
    grMain->SetKOVMaintainEmptyLine(ret);
}

void TfrmFlytEjendomOrdrer::VisStartKoersel()
{
    mniStartKorsel->setVisible(true);
    btnStartKorsel->show();
}

// Show events come again when a hidden window returns; FVist makes the loading happen the first
// time only, so edits in the grid are not thrown away.
void TfrmFlytEjendomOrdrer::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    if (FVist)
        return;
    FVist = true;
    FormShow();
}

void TfrmFlytEjendomOrdrer::FormShow()
{
    VisStartKoersel();
    IndlaesOrdrer();
}

// The old rows are removed before the fetch, so a failed call leaves an empty grid with the error
// in the panel, not outdated orders.
void TfrmFlytEjendomOrdrer::IndlaesOrdrer()
{
    RydFejl();
    grMain->RydListe();
    TKOVObjectList *liste = nullptr;
    // Captured by reference because the pointer is set later, inside the call. The guard releases
    // this method's list on each way out, also after ShowList.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    {
        const TTimeglas timeglas;
        if (!KaldOgVisFejl(fmErrorPanel, [&] { liste = MedGenforsoeg([this] { return HentOrdrer(); }); },
                {.Ryd = true, .KastUdenFejl = false})) {
            OpdaterFejlpanel();
            return;
        }
    }
    if (liste)
        grMain->ShowList(liste);
}

void TfrmFlytEjendomOrdrer::mniIndsaetClick()
{
    // "Ny" from elsewhere on the screen (the receipts button has the focus as it opens) takes the user into the
    // grid, onto the new row, so that typing fills its first field.
    if (!grMain->HarFokus()) {
        grMain->setFocus(Qt::OtherFocusReason);
        if (!grMain->HarFokus())
            return;
    }
    TKOVForretningsKlasse *aktuel = AktuelOrdre();
    // An untouched new row already waits: the cursor goes to its first field.
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel) && !grMain->IsRowModified()) {
        grMain->GotoFirstEditableCell(grMain->Row());
        return;
    }
    TKOVForretningsKlasse *ny = NyOrdre();
    // Orders are reference counted. This gives back the method's own reference when it ends, so
    // the grid must hold one of its own to keep the row.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const TKOVObjectList *liste = grMain->GetObjectList();
    // The new row goes below the current one, except on the last row, where it takes that row's
    // place. With one fixed row and RowCount 5, row 2 gives raekke 1 and index 2, while row 4 is
    // the last and gives index 3. An empty list gives 0, and the clamp keeps the index within 0 to
    // Count.
    const int raekke = grMain->Row() - grMain->FixedRows();
    int index = 0;
    if (!liste->IsEmpty())
        index = grMain->Row() == grMain->RowCount() - 1 ? raekke : raekke + 1;
    index = std::clamp(index, 0, int(liste->Count()));
    grMain->InsertObject(ny, index, true, true);
    grMain->setFocus();
}

void TfrmFlytEjendomOrdrer::mniSletClick()
{
    RydFejl();
    TKOVForretningsKlasse *ordre = AktuelOrdre();
    if (!ErOrdre(ordre))
        return;
    // The extra reference keeps the order alive through the rollback, the delete call and the
    // removal from the grid, any of which may let go of theirs. The guard gives it back on each
    // return.
    ordre->IncRefCount();
    const auto frigiv = qScopeGuard([ordre] { TKOVForretningsKlasse::Free(ordre); });
    // A row never saved leaves with its edits; the session must not save it later.
    if (TKOVCorbaObject::IsNewID(ordre)) {
        grMain->CancelCellEdit();
        esMain->Rollback();
    }
    bool slettet = false;
    // The order's own refusal goes before the call's.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                slettet = MedGenforsoeg([&] { return SletOrdre(ordre); });
            },
            {.Ryd = true, .Obj = ordre, .ObjektetsFoerst = true, .KastUdenFejl = false})) {
        OpdaterFejlpanel();
        return;
    }
    // A refusal without an error ends here in silence, and the row stays.
    if (!slettet)
        return;
    grMain->RemoveObject(ordre);
    grMain->RedrawList();
}

// When FortrydAlt answers true, the undo goes ahead without a current order, which is why ordre is
// tested again below. Nothing is read from the server, and the session is not rolled back here.
void TfrmFlytEjendomOrdrer::mniFortrydClick()
{
    TKOVForretningsKlasse *ordre = AktuelOrdre();
    if (!FortrydAlt() && !ErOrdre(ordre))
        return;
    grMain->CancelCellEdit();
    if (const int index = ordre ? grMain->GetObjectList()->IndexOf(ordre) : -1; index >= 0)
        grMain->RedrawRow(index);
    fmErrorPanel->RydFejl();
    OpdaterFejlpanel();
}

// A false from StartKoersel selects the message that the run did not start. The hourglass ends
// with the inner block, before the message box opens, and besked owns the message until the method
// returns.
void TfrmFlytEjendomOrdrer::startKorselClick()
{
    bool startet = false;
    {
        const TTimeglas timeglas;
        startet = StartKoersel();
    }
    const std::unique_ptr<TKOVError> besked(
        TKOVError::CreateCode(QString(), 0, startet ? kKoerselStartet : kKoerselIkkeStartet));
    SystemKlasse()->ShowMessageBox(besked.get());
}

void TfrmFlytEjendomOrdrer::mniKvitClick()
{
    // The orders are read again first, since a run may have changed them. The receipts open even
    // if that reading fails.
    IndlaesOrdrer();
    VisKvitteringer();
}

void TfrmFlytEjendomOrdrer::RydFejl()
{
    fmErrorPanel->RydOgSkjul();
    OpdaterFejlpanel();
}

void TfrmFlytEjendomOrdrer::OpdaterFejlpanel()
{
    // The splitter holds the grid too, so only the panel follows its errors.
    TSplitterController::OpdaterFejlpanel(nullptr, fmErrorPanel);
    // The row's text colour follows fmErrorPanel->HarFejl(), so it must be redrawn whenever the
    // panel's errors come or go.
    grMain->RedrawCurrentRow();
}

void TfrmFlytEjendomOrdrer::closeEvent(QCloseEvent *Event)
{
    // The current row's update is passed along as a callback for the closing check to use. If the
    // answer is no, the event is ignored and the window stays open with the row in it.
    if (!SkaermMaaLukkes([this] { return grMain->UpdateCurrentRow(); })) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

bool TfrmFlytEjendomOrdrer::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    const bool vist = VisFejlIPanel(fmErrorPanel, Error, Control);
    OpdaterFejlpanel();
    return vist;
}

// ---------------------------------------------------------------------------------------------------
// The receipts

TfrmFlytEjendomKvitteringer::TfrmFlytEjendomKvitteringer(QWidget *Owner, const char *Titel, const TBredder &Bredder)
    : TfrmQ27Dialog(Owner)
{
    setWindowTitle(Utf8Tekst(Titel));
    // A copy, because the shared constant has a fixed width and the width of this column is chosen
    // by whoever opens the dialog.
    TQ27Kolonne handling = kHandlingKolonne;
    handling.Bredde = Bredder.Handling;
    const TQ27Kolonne kolonner[] = {
        {"Kreds fra", "", "kredsFra", tyInteger, Bredder.KredsFra, 10, 3, 0, taRightJustify},
        {"Ejendom fra", "", "ejendomFra", tyInteger, 91, 10, 4, 0, taRightJustify},
        {"Kreds til", "", "kredsTil", tyInteger, Bredder.KredsTil, 10, 3, 0, taRightJustify},
        {"Ejendom til", "", "ejendomTil", tyInteger, 91, 10, 4, 0, taRightJustify},
        handling,
        {"Udført dato", "", "datoKoersel", tyDate, 98},
        {"Kommentar", "", "fejl", tyString, Bredder.Kommentar, 255},
    };

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption(Titel),
            Q27_CONTROL(gridMaster).MinimumSize(600, 300).Stretch(1),
            Row({Q27_CONTROL(btnRefresh).Caption("Opfrisk").NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnLuk).Caption("Luk").Default()}),
        }));
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);

    TilfoejKolonner(gridMaster, kolonner);
    // The result is used without a test, so the field name must match the one in kHandlingKolonne.
    TObjectColumn *kolonne = gridMaster->FindColumn(QStringLiteral("flytningKopi"));
    kolonne->ColButtonStyle = cbsCombo;
    // ComboItems and ComboValues are paired by position and must be changed together: a stored
    // \"S\" is third in the values and shows the third text, \"Nedlæg\". As the grid is read-only,
    // the combo serves only to turn letters into words.
    kolonne->ComboItems
        = {QStringLiteral("Flytning"), QStringLiteral("Kopi"), Utf8Tekst("Nedlæg"), QStringLiteral("M")};
    kolonne->ComboValues = {QStringLiteral("F"), QStringLiteral("K"), QStringLiteral("S"), QStringLiteral("M")};
    gridMaster->Loaded();
    gridMaster->BrugSkaermensSkrift();
    gridMaster->SetKOVEditable(false);
    gridMaster->SetKOVMaintainEmptyLine(false);
    gridMaster->SetKOVTitleSort(true);
    gridMaster->SetOptions(gridMaster->Options() | goRowSelect);
    gridMaster->SetFyldKolonne(QStringLiteral("fejl"));
    TUtil::SaetFireCifretAar(gridMaster, QStringLiteral("datoKoersel"));

    connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefreshClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
}

TfrmFlytEjendomKvitteringer::~TfrmFlytEjendomKvitteringer()
{
    // The rows are let go here, while the grid still exists; the base class destroys it
    // afterwards.
    gridMaster->ClearList();
}

// Only the first show fetches by itself; after that the user refreshes with the button.
void TfrmFlytEjendomKvitteringer::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FVist)
        return;
    FVist = true;
    btnRefreshClick();
}

// The guards run in reverse order: the list is released first, then the grid is redrawn, and the
// hourglass goes last. The redraw also happens when HentKvitteringer answers null, in which case
// the earlier receipts stay on screen.
void TfrmFlytEjendomKvitteringer::btnRefreshClick()
{
    const TTimeglas timeglas;
    const auto tegn = qScopeGuard([this] { gridMaster->RedrawList(); });
    TKOVObjectList *liste = HentKvitteringer();
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    if (liste)
        gridMaster->ShowList(liste);
}
