/*
 * Edits the lines of one area in a grid and the areas themselves in a dialog. Both screens work
 * alike: FHentning fills the grid by way of a TOmraadeGridController or similar, the object
 * controller knows the current row, and the edit session's post-commit handler calls the screen's
 * own GemLinie or GemOmraade. The window must be built in order: base constructor, the derived
 * screen's layout, then Faerdiggoer, which ends by reading the areas. From then on SaetOmraade is
 * the one way to change area, and UpdateControlStates locks that choice while a row is unsaved or
 * in error.
 */
#include "modules/hovedmodul/forms/OmraadeSkaerme.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

namespace {

// The popup menu of a maintenance grid.
QMenu *PopupMenu(QWidget *Ejer, const char *Navn)
{
    // Ejer is the Qt parent, so the menu is deleted with it.
    auto *menu = new QMenu(Ejer);
    menu->setObjectName(QString::fromLatin1(Navn));
    return menu;
}

int Heltal(const TKOVForretningsKlasse *Obj, const QString &Egenskab)
{
    // No object gives the integer null, which OmraadeNummerForladt tests for. The cast is needed
    // because the property is read through a non-const pointer.
    return Obj ? const_cast<TKOVForretningsKlasse *>(Obj)->GetPropertyByName(Egenskab).toInt()
               : TQ27CorbaObject::NullInt;
}

void MarkerFejlRaekke(TQ27Grid *Grid, TfmErrorPanel *Panel, TKOVForretningsKlasse *Obj, QColor &Tekst)
{
    // The panel's errors belong to the current row, so just that row is coloured; otherwise Tekst
    // keeps the colour it came with.
    if (Panel->HarFejl() && Obj && Obj == Grid->ObjectOfRow(Grid->Row()))
        Tekst = kFejlFarve;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The grid controller

TOmraadeGridController::TOmraadeGridController(
    TLaes Laes, TSlet Slet, TNyt Nyt, const char *NoegleEgenskab, std::initializer_list<const char *> Sortering)
    : FLaes(std::move(Laes))
    , FSlet(std::move(Slet))
    , FNyt(std::move(Nyt))
    , FNoegle(QString::fromLatin1(NoegleEgenskab))
{
    for (const char *egenskab : Sortering)
        FSortering.append(QString::fromLatin1(egenskab));
}

TKOVObjectList *TOmraadeGridController::laesFraServer(int Noegle, bool, int)
{
    // The guard covers the retry too. FLaes may run twice, so it must be a plain read that can be
    // repeated.
    const TTimeglas timeglas;
    TKOVObjectList *liste = MedGenforsoeg([&] { return FLaes(Noegle); });
    // A null list is passed on as it is, without sorting.
    if (liste) {
        for (const QString &egenskab : FSortering)
            liste->AddSortProperty(egenskab, false);
        liste->Sort();
    }
    return liste;
}

void TOmraadeGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    // Unlike the read, the delete is sent once, without MedGenforsoeg; an exception from FSlet
    // goes on to the caller.
    const TTimeglas timeglas;
    FSlet(Obj);
}

TKOVForretningsKlasse *TOmraadeGridController::nytObjekt()
{
    return FNyt();
}

int TOmraadeGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    return Heltal(Obj, FNoegle);
}

// ---------------------------------------------------------------------------------------------------
// The window

TfrmOmraadeLinier::TfrmOmraadeLinier(QWidget *Owner, const TOpsaetning &Opsaetning)
    : TfrmQ27(Owner)
    , FOpsaetning(Opsaetning)
{
    // FOpsaetning is a copy of the struct but not of its texts: the char pointers must stay valid
    // as long as the window, as string literals do.
    Q27_CONTROLLER(pocLinier)
        .Class(QString::fromLatin1(Opsaetning.LinieKlasse))
        .Session(Q27_SESSION(esLinier))
        .Owner(this);
    // Comes before the control bar, which is given mniVaerktoejslinie and would otherwise get a
    // null action.
    OpretMenuer();
    cbarMain = NyControlBar(this, "cbarMain", mniVaerktoejslinie, false);
    // Reads the lines again but not the areas. Without a current area there is no number to read
    // by, so nothing happens.
    SaetGenindlaesning([this] {
        if (FAktueltOmraade)
            KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(AktueltOmraadeNummer()); });
    });
}

TfrmOmraadeLinier::~TfrmOmraadeLinier()
{
    // The fetch controller works on the grid and on FFag, so it goes first, while both still
    // exist. The object controller and the grid then let go of the lines before the areas are
    // released.
    FHentning.reset();
    pocLinier->SetObject(nullptr);
    // FGrid is null if the derived screen never reached Faerdiggoer.
    if (FGrid) {
        FGrid->SetKOVLookupObjectController(nullptr);
        FGrid->ClearList();
    }
    // Gives back the reference SaetOmraade took. The list holds its own references, which are
    // released separately below.
    TKOVForretningsKlasse::Free(FAktueltOmraade);
    if (FOmraader)
        ReleaseListObjects(FOmraader.get());
}

void TfrmOmraadeLinier::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Hidden because the bar is not shown here: Faerdiggoer merges its menus into the main
    // window's.
    mmMain->hide();
    QMenu *rediger = TilfoejGruppeMenu(mmMain, "mniRediger", "&Redigér", 1);
    mniNy = Handling(this, "mniNy").Caption(Utf8Tekst(FOpsaetning.NyTekst)).Menu(rediger);
    mniSlet = Handling(this, "mniSlet").Caption(Utf8Tekst(FOpsaetning.SletTekst)).Menu(rediger);
    // If the changed row can't be stored, the dialog does not open. After a change in the dialog
    // the first area becomes current, so the user's earlier choice is not kept.
    mniRedigerOmraader
        = Handling(this, "mniRedigerOmraader").Caption(Utf8Tekst("Redigér områder...")).Menu(rediger).Kald([this] {
              // The areas read again replace the current one: the row typed is stored under it first.
              if (FHentning->GemAendretRaekke() && RedigerOmraader())
                  LaesOmraader();
          });
    QMenu *vis = TilfoejGruppeMenu(mmMain, "mniVis", "&Vis", 2);
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(Utf8Tekst("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    TilfoejGruppeMenu(mmMain, "mniFunktioner", "&Funktioner", 3);

    pmGrid = PopupMenu(this, "pmGrid");
    // The shortcuts sit on the popup actions alone. The same shortcut on the main menu's actions
    // as well would be ambiguous to Qt.
    pmiNy = Handling(this, "pmiNy")
                .Caption(Utf8Tekst(FOpsaetning.NyTekst))
                .Genvej(Qt::CTRL | Qt::Key_Y)
                .Menu(pmGrid)
                .Kald([this] { NyLinie(); });
    pmiSlet = Handling(this, "pmiSlet")
                  .Caption(Utf8Tekst(FOpsaetning.SletTekst))
                  .Genvej(Qt::CTRL | Qt::Key_Delete)
                  .Menu(pmGrid)
                  .Kald([this] { Slet(); });
    pmiFortryd = Handling(this, "pmiFortryd")
                     .Caption(Utf8Tekst("&Fortryd rettelser"))
                     .Genvej(Qt::CTRL | Qt::Key_Z)
                     .Menu(pmGrid);

    // The main menu's items only forward to the popup's, so both ways in run the same handler and
    // the same checks.
    connect(mniNy, &QAction::triggered, pmiNy, &QAction::trigger);
    connect(mniSlet, &QAction::triggered, pmiSlet, &QAction::trigger);
    connect(pmiFortryd, &QAction::triggered, this, [this] { Fortryd(); });
}

// Separate from the constructor because it ends in the pure virtual HentOmraader, and a virtual
// call made while the base constructor runs does not reach the derived screen. edOmraade,
// cbOmraade and fmErrorPanel must exist before the call.
void TfrmOmraadeLinier::Faerdiggoer(
    TQ27Grid *Grid, std::span<const TQ27Kolonne> Kolonner, std::unique_ptr<TFagImplGridController> Fag)
{
    // Set before any handler is connected: the handlers use FGrid, and UpdateControlStates does
    // little while it is null.
    FGrid = Grid;
    FFag = std::move(Fag);
    fmErrorPanel->SkjulPanel();
    edOmraade->SetKOVCifre(FOpsaetning.OmraadeCifre);
    cbOmraade->setMaxVisibleItems(7);

    TilfoejKolonner(Grid, Kolonner);
    Grid->SetOnKOVGetValue(
        [this](QObject *, TKOVForretningsKlasse *, int Kolonne, QVariant &Value) { Value = KolonneVaerdi(Kolonne); });
    Grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    Grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        MarkerFejlRaekke(FGrid, fmErrorPanel, Obj, Tekst);
    });
    Grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) { NyLinieOprettet(Obj); });
    // Each changed value may lock the area fields, so the states are worked out again at once.
    Grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *, const QString &, TKOVError *&) { UpdateControlStates(); });
    // The event comes before the move: the grid's row is still the old one, and AktuelLinie would
    // answer with the old line. The zero timer runs the update once the grid has moved.
    Grid->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow == FGrid->Row())
            return;
        // Another line: its errors go, and the menus follow it.
        QTimer::singleShot(0, this, [this] {
            fmErrorPanel->RydFejl();
            UpdateControlStates();
        });
    });
    DimensionLinier::OpsaetGrid(Grid, pocLinier, pmGrid, 240);
    FHentning = std::make_unique<TSimpleFetchGridController>(Grid, FFag.get());

    // The place where a line is saved. If GemLinie throws, RydFejl is skipped and the panel keeps
    // its errors. The menus are updated by a timer, so that HasChanges is asked after the commit
    // has ended.
    esLinier->SetOnKOVPostCommit([this](QObject *) {
        if (TKOVForretningsKlasse *linie = AktuelLinie()) {
            GemLinie(linie);
            fmErrorPanel->RydFejl();
        }
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    VisRaekkefejl(esLinier, fmErrorPanel, [this] { UpdateControlStates(); });

    // FSkifter is set while the code itself fills or moves the list; those index changes must not
    // select an area.
    connect(cbOmraade, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FSkifter || !FOmraader)
            return;
        // No choice is the first area again.
        const int i = Index < 0 ? 0 : Index;
        // With an empty list and index -1, i becomes 0, which is not below a count of 0, so the
        // area becomes null and the grid is emptied.
        SaetOmraade(i < FOmraader->Count() ? FOmraader->Objects(i) : nullptr);
    });
    connect(edOmraade, &QLineEdit::editingFinished, this, [this] { OmraadeNummerForladt(); });

    QString caption = QString::fromUtf8(FOpsaetning.Caption);
    // Without a main window the screen still works; its title then lacks the task period and its
    // menus are not merged.
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmMain, QString::fromUtf8(FOpsaetning.HjaelpTekst));
        hoved->OpdaterCaption();
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
    // Last, because it leads to SaetOmraade, which needs FHentning and the grid's handlers in
    // place.
    LaesOmraader();
}

TfrmMainForm *TfrmOmraadeLinier::Hovedvindue() const
{
    // Null both when there is no system object and when its main window is of another class.
    const TSystemKlasse *system = SystemKlasse();
    return system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr;
}

TKOVForretningsKlasse *TfrmOmraadeLinier::AktueltOmraade() const
{
    return FAktueltOmraade;
}

int TfrmOmraadeLinier::AktueltOmraadeNummer() const
{
    return Heltal(FAktueltOmraade, QString::fromLatin1(FOpsaetning.NummerEgenskab));
}

TKOVForretningsKlasse *TfrmOmraadeLinier::AktuelLinie() const
{
    return pocLinier->CurrentObject();
}

void TfrmOmraadeLinier::LaesOmraader()
{
    // Stays null when the read fails. VisOmraader is called all the same, so the screen ends up
    // empty and locked instead of showing areas from an earlier read.
    TKOVObjectList *omraader = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        omraader = MedGenforsoeg([this] { return HentOmraader(); });
    });
    if (omraader) {
        // The sorting also decides which area opens first, since VisOmraader picks the one at
        // index 0.
        omraader->AddSortProperty(QString::fromLatin1(FOpsaetning.NummerEgenskab), false);
        omraader->Sort();
    }
    VisOmraader(omraader);
}

void TfrmOmraadeLinier::VisOmraader(TKOVObjectList *Omraader)
{
    // The old list's references go before the list is replaced. The current area survives this by
    // its own reference until it is freed below.
    if (FOmraader)
        ReleaseListObjects(FOmraader.get());
    FOmraader.reset(Omraader ? Omraader : new TKOVObjectList);
    {
        // Clearing the box, and adding the first item to an empty one, change its index. Without
        // the flag the handler would select an area while the box is half filled.
        const QScopedValueRollback<bool> skifter(FSkifter, true);
        cbOmraade->clear();
        for (int i = 0; i < FOmraader->Count(); ++i)
            cbOmraade->addItem(
                FOmraader->Objects(i)->GetPropertyByName(QString::fromLatin1(FOpsaetning.NavnEgenskab)).toString());
    }
    // Set to null so that SaetOmraade can't return early: the lines are read again even if the new
    // list holds the same object as before.
    TKOVForretningsKlasse::Free(FAktueltOmraade);
    FAktueltOmraade = nullptr;
    SaetOmraade(FOmraader->IsEmpty() ? nullptr : FOmraader->Objects(0));
}

void TfrmOmraadeLinier::SaetOmraade(TKOVForretningsKlasse *Omraade)
{
    // Choosing the current area again costs no read. Null is let through, so that an empty list
    // always clears the fields and locks the grid.
    if (Omraade == FAktueltOmraade && Omraade)
        return;
    // The window's own reference keeps the area alive when VisOmraader releases the list's
    // objects.
    if (Omraade)
        Omraade->IncRefCount();
    TKOVForretningsKlasse::Free(FAktueltOmraade);
    FAktueltOmraade = Omraade;
    {
        // Moves the drop-down list and the number field together, whichever of them the user
        // changed, without the index handler calling back here.
        const QScopedValueRollback<bool> skifter(FSkifter, true);
        cbOmraade->setCurrentIndex(Omraade ? FOmraader->IndexOf(Omraade) : -1);
        if (Omraade)
            edOmraade->SetKOVValue(AktueltOmraadeNummer());
        else
            edOmraade->clear();
    }
    // Without an area there is nothing to attach a new line to, so the empty line at the bottom
    // goes as well.
    const bool ret = Omraade && HarRet();
    FGrid->SetKOVEditable(ret);
    FGrid->SetKOVMaintainEmptyLine(ret);
    if (Omraade) {
        // The number is taken from FAktueltOmraade, which must therefore be set by now. If the
        // read fails, the error is shown and the area stays current.
        KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(AktueltOmraadeNummer()); });
    } else {
        FGrid->RydListe();
    }
    UpdateControlStates();
}

bool TfrmOmraadeLinier::VaelgOmraade(int Nummer)
{
    // The first match wins. True means that the area was found, also when it was current already
    // or when reading its lines failed; before the areas are read the loop does not run and the
    // answer is false.
    const QString egenskab = QString::fromLatin1(FOpsaetning.NummerEgenskab);
    for (int i = 0; FOmraader && i < FOmraader->Count(); ++i) {
        if (Heltal(FOmraader->Objects(i), egenskab) == Nummer) {
            SaetOmraade(FOmraader->Objects(i));
            return true;
        }
    }
    return false;
}

void TfrmOmraadeLinier::OmraadeNummerForladt()
{
    // Disabling the field while it has the focus can itself end the editing. Such a call must not
    // change area while a row is unsaved.
    if (!edOmraade->isEnabled())
        return;
    // The field's own empty value is translated to the integer null, so an empty field is not
    // taken for a number.
    const double tal = edOmraade->GetKOVValue();
    const int nummer = tal == edOmraade->NullValue() ? TQ27CorbaObject::NullInt : int(tal);
    // Unchanged number, nothing to do. An empty field is not let out here even when there is no
    // area and both sides are the integer null, so that FejlVedNul can still refuse it.
    if (nummer != TQ27CorbaObject::NullInt && nummer == AktueltOmraadeNummer())
        return;
    if (VaelgOmraade(nummer)) {
        fmErrorPanel->FjernFejl(FOpsaetning.UkendtFejl);
        UpdateControlStates();
        return;
    }
    // With 7 typed and no area 7, the error is shown on every screen. With 0 or an empty field it
    // is shown only where FejlVedNul is set; elsewhere the user is just sent back to the field.
    if (FOpsaetning.FejlVedNul || (nummer != TQ27CorbaObject::NullInt && nummer > 0)) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString::fromLatin1(FOpsaetning.UkendtEgenskab), FOpsaetning.UkendtFejl, QString()));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
    }
    // The focus is still on its way to another control when editing ends, so it is fetched back
    // afterwards.
    QTimer::singleShot(0, edOmraade, [this] {
        edOmraade->setFocus();
        edOmraade->selectAll();
    });
}

bool TfrmOmraadeLinier::MaaRedigere(const TKOVForretningsKlasse *Linie, const QString &Egenskab) const
{
    // Key properties, those in FNoegler, can be typed in a new line and are locked once the line
    // is stored; other properties stay open.
    if (!HarRet() || !FAktueltOmraade)
        return false;
    return !FNoegler.contains(Egenskab) || !ErGemt(Linie);
}

QVariant TfrmOmraadeLinier::KolonneVaerdi(int) const
{
    // An invalid QVariant, meaning no value. A screen that fills columns itself overrides this.
    return QVariant();
}

void TfrmOmraadeLinier::NyLinie()
{
    // A shortcut can arrive before a postponed update has run, so the states are refreshed before
    // the action's own enabled flag is trusted.
    UpdateControlStates();
    if (!pmiNy->isEnabled())
        return;
    FHentning->nyLinie();
    FGrid->setFocus();
    UpdateControlStates();
}

void TfrmOmraadeLinier::SletLinier()
{
    FHentning->sletMarkeredeLinier();
}

void TfrmOmraadeLinier::Slet()
{
    UpdateControlStates();
    if (!pmiSlet->isEnabled())
        return;
    // Closes the open cell without taking its text, which would otherwise be a pending change to a
    // line about to be deleted.
    FGrid->CancelCellEdit();
    TKOVForretningsKlasse *linie = AktuelLinie();
    // A refused delete leaves its error in the panel, and the row is redrawn so that
    // MarkerFejlRaekke can colour it. The line may have left the list in the meantime, hence the
    // test of the index.
    if (!KaldOgVisFejl(fmErrorPanel, [this] { SletLinier(); }, {.Ryd = true, .Obj = linie, .KastUdenFejl = false})) {
        UpdateControlStates();
        if (const int index = FGrid->GetObjectList()->IndexOf(linie); index >= 0)
            FGrid->RedrawRow(index);
    }
    FGrid->setFocus();
    UpdateControlStates();
}

void TfrmOmraadeLinier::Fortryd()
{
    // Without a current line only the errors are cleared.
    if (TKOVForretningsKlasse *linie = AktuelLinie()) {
        FGrid->CancelCellEdit();
        FHentning->genvisLinie(linie);
    }
    fmErrorPanel->RydFejl();
    UpdateControlStates();
}

void TfrmOmraadeLinier::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // The menus exist from the constructor on, but the grid, the panel and the area fields can't
    // be relied on until Faerdiggoer has set FGrid.
    if (!FGrid)
        return;
    const bool ret = HarRet() && FAktueltOmraade;
    const TKOVForretningsKlasse *linie = AktuelLinie();
    // One unstored line at a time: a new one is offered only when the current line is stored or
    // there is none.
    pmiNy->setEnabled(ret && (!linie || ErGemt(linie)));
    pmiSlet->setEnabled(ret && linie);
    pmiFortryd->setEnabled(ret);
    mniNy->setEnabled(pmiNy->isEnabled());
    mniSlet->setEnabled(pmiSlet->isEnabled());
    // The refused area number itself leaves its field open for the correction.
    const bool fejl = fmErrorPanel->HarFejl() && !fmErrorPanel->FejlVises(FOpsaetning.UkendtFejl);
    // Changing area replaces the grid's lines, so it waits until the row is saved or undone.
    // Example: after an unknown number, HarFejl and FejlVises are both true, fejl is false, and
    // with no pending changes the field stays open.
    const bool skift = !fejl && !esLinier->HasChanges() && !FGrid->IsRowModified();
    edOmraade->setEnabled(skift);
    cbOmraade->setEnabled(skift);
}

bool TfrmOmraadeLinier::FormCloseQuery()
{
    // The row being edited must be accepted before the window may close; a screen without a grid
    // has nothing to hold it back.
    return !FGrid || FGrid->UpdateCurrentRow();
}

void TfrmOmraadeLinier::closeEvent(QCloseEvent *Event)
{
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

bool TfrmOmraadeLinier::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// ---------------------------------------------------------------------------------------------------
// The dialog of the areas

TfrmOmraadeDialog::TfrmOmraadeDialog(QWidget *Owner, const char *Klasse, const char *Noegle,
    std::span<const TQ27Kolonne> Kolonner, std::unique_ptr<TFagImplGridController> Fag, bool Ret)
    : TfrmQ27Dialog(Owner)
    , FFag(std::move(Fag))
    , FNoegle(QString::fromLatin1(Noegle))
    , FRet(Ret)
{
    // The object controller and session are handed to Build below together with the layout.
    const auto omraader
        = Q27_CONTROLLER(pocOmraader).Class(QString::fromLatin1(Klasse)).Session(Q27_SESSION(esOmraader));
    pmOmraader = PopupMenu(this, "pmOmraader");
    // The handler uses FHentning and grOmraader, which are set further down; it runs first when
    // the user triggers it.
    pmiNytOmraade = Handling(this, "pmiNytOmraade")
                        .Caption(Utf8Tekst("Nyt område"))
                        .Genvej(Qt::CTRL | Qt::Key_Y)
                        .Menu(pmOmraader)
                        .Kald([this] {
                            UpdateControlStates();
                            if (!pmiNytOmraade->isEnabled())
                                return;
                            FHentning->nyLinie();
                            grOmraader->setFocus();
                            UpdateControlStates();
                        });
    pmiSletOmraade = Handling(this, "pmiSletOmraade")
                         .Caption(Utf8Tekst("Slet område"))
                         .Genvej(Qt::CTRL | Qt::Key_Delete)
                         .Menu(pmOmraader)
                         .Kald([this] { Slet(); });
    pmiFortryd = Handling(this, "pmiFortryd")
                     .Caption(Utf8Tekst("&Fortryd rettelser"))
                     .Genvej(Qt::CTRL | Qt::Key_Z)
                     .Menu(pmOmraader);

    using namespace Q27Layout;
    // The grid, the button and the panel come from this layout, so all the setup that uses them
    // has to follow it.
    Build(this,
        Column({
            Q27_CONTROL(grOmraader).MinimumSize(340, 240).Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").Default()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {omraader});
    fmErrorPanel->SkjulPanel();

    TilfoejKolonner(grOmraader, Kolonner);
    grOmraader->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    grOmraader->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &, QColor &, QColor &Tekst) {
        MarkerFejlRaekke(grOmraader, fmErrorPanel, Obj, Tekst);
    });
    // Only the menus follow the row here; unlike in the window, errors stay in the panel when
    // another row is chosen.
    grOmraader->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow != grOmraader->Row())
            QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    DimensionLinier::OpsaetGrid(grOmraader, pocOmraader, pmOmraader, 240);
    grOmraader->SetKOVEditable(HarRet());
    grOmraader->SetKOVMaintainEmptyLine(HarRet());
    FHentning = std::make_unique<TSimpleFetchGridController>(grOmraader, FFag.get());

    // FAendret is set only after GemOmraade has returned, so a save that throws does not by itself
    // count as a change.
    esOmraader->SetOnKOVPostCommit([this](QObject *) {
        if (TKOVForretningsKlasse *omraade = AktueltOmraade()) {
            GemOmraade(omraade);
            fmErrorPanel->RydFejl();
            FAendret = true;
        }
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    VisRaekkefejl(esOmraader, fmErrorPanel, [this] { UpdateControlStates(); });
    connect(pmiFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    SetFirstControl(grOmraader);

    // Reading can happen in the constructor because the server calls lie in Fag and not in virtual
    // methods of the derived dialog. The key is 0, as the areas are not read under any parent.
    KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
    UpdateControlStates();
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); }); });
}

TfrmOmraadeDialog::~TfrmOmraadeDialog()
{
    // The same order as in the window, but without a test of the grid, which the constructor
    // always sets up.
    FHentning.reset();
    pocOmraader->SetObject(nullptr);
    grOmraader->SetKOVLookupObjectController(nullptr);
    grOmraader->ClearList();
}

TKOVForretningsKlasse *TfrmOmraadeDialog::AktueltOmraade() const
{
    return pocOmraader->CurrentObject();
}

bool TfrmOmraadeDialog::MaaRedigere(const TKOVForretningsKlasse *Omraade, const QString &Egenskab) const
{
    // The area number can be typed in a new area only; once stored it is fixed.
    return HarRet() && (Egenskab != FNoegle || !ErGemt(Omraade));
}

void TfrmOmraadeDialog::SletOmraader()
{
    FHentning->sletMarkeredeLinier();
}

void TfrmOmraadeDialog::Slet()
{
    UpdateControlStates();
    if (!pmiSletOmraade->isEnabled())
        return;
    grOmraader->CancelCellEdit();
    TKOVForretningsKlasse *omraade = AktueltOmraade();
    // Even a refused delete may have changed what the server holds.
    FAendret = true;
    // On a refusal the row is redrawn in the error colour, provided it is still in the list.
    if (!KaldOgVisFejl(
            fmErrorPanel, [this] { SletOmraader(); }, {.Ryd = true, .Obj = omraade, .KastUdenFejl = false})) {
        UpdateControlStates();
        if (const int index = grOmraader->GetObjectList()->IndexOf(omraade); index >= 0)
            grOmraader->RedrawRow(index);
    }
    grOmraader->setFocus();
    UpdateControlStates();
}

void TfrmOmraadeDialog::Fortryd()
{
    if (TKOVForretningsKlasse *omraade = AktueltOmraade()) {
        grOmraader->CancelCellEdit();
        FHentning->genvisLinie(omraade);
    }
    fmErrorPanel->RydFejl();
    UpdateControlStates();
}

void TfrmOmraadeDialog::pbLukClick()
{
    // If the row can't be stored, the dialog stays open for the user to correct or undo it. The
    // result is mrOk with or without changes; Aendret tells the caller which.
    if (grOmraader->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmOmraadeDialog::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Covers a call made while the dialog is still being built.
    if (!grOmraader)
        return;
    const bool ret = HarRet();
    const TKOVForretningsKlasse *omraade = AktueltOmraade();
    // As in the window, a second new area has to wait until the first is stored.
    pmiNytOmraade->setEnabled(ret && (!omraade || ErGemt(omraade)));
    pmiSletOmraade->setEnabled(ret && omraade);
    pmiFortryd->setEnabled(ret);
}

bool TfrmOmraadeDialog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
