/*
 * Runs an editable list dialog in which TOpsaetning supplies the columns, the texts and the calls
 * that list, save and delete a kind of row. The constructor builds the controls and hooks; Indlaes
 * then fetches the rows, and MarkerAktiv ticks the one whose id stands in the member's setting.
 * Committing an edited row through esMain leads to GemRaekke, which stores it or throws so that
 * the commit fails. Every way out goes through done, which first tries to store the current row,
 * and Overfoer hands the chosen row to the caller in FValgt. FRedigerbar gates editing, new rows
 * and deletion.
 */
#include "modules/fakturering/forms/FAktivListe.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

using namespace Q27Layout;

namespace {

int AktivListeSysNr()
{
    return SystemKlasse()->aktueltMedlemSystemNummer();
}

// Whether the panel holds an error other than the message that a change may have been kept, which comes with the
// rows read again as the server holds them: nothing is left to store then.
bool HarAndenFejl(const TfmErrorPanel *Panel)
{
    if (!Panel->HarFejl())
        return false;
    for (int i = 0; i < Panel->LinjeAntal(); ++i)
        if (!TabtSvar::ErMuligvisGemt(Panel->LinjeFejl(i)))
            return true;
    return false;
}

} // namespace

// The handlers set up here run long after the constructor, so they read the copy in FOpsaetning
// and not the parameter. Kolonner is a span: copying it does not copy the columns it points to.
TfrmAktivListe::TfrmAktivListe(QWidget *Owner, bool TilladOverfoer, const TOpsaetning &Opsaetning)
    : TfrmQ27Dialog(Owner)
    , FOpsaetning(Opsaetning)
    , FTilladOverfoer(TilladOverfoer)
{
    setObjectName(QLatin1String(Opsaetning.ObjektNavn));
    setWindowTitle(Opsaetning.Titel);
    setProperty("HelpContext", Opsaetning.HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(grid).MinimumSize(1000, 260).Stretch(1).Help(Opsaetning.GridHelpContext),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class(Opsaetning.KlasseNavn).Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();
    btnOverfoer->setProperty("HelpContext", Opsaetning.KnapHelpContext);
    btnLuk->setProperty("HelpContext", Opsaetning.KnapHelpContext);

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    mniNy = Handling(this, "mniNy")
                .Caption(Opsaetning.NyTekst)
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(pmGrid)
                .IFormen()
                .Kald([this] { NyRaekke(); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(Opsaetning.SletTekst)
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(pmGrid)
                  .IFormen()
                  .Kald([this] { SletRaekke(); });
    pmGrid->addSeparator();
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd rettelse"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(pmGrid)
                     .IFormen()
                     .Kald([this] { FortrydRettelse(); });

    TilfoejKolonner(grid, Opsaetning.Kolonner);
    // Tab alone goes on from a cell, so that it reaches every editable cell in the columns' order: a full number
    // or a ticked box moving on by itself would have the next Tab pass a cell.
    for (int i = 0; i < grid->KOVColumns()->Count(); ++i)
        grid->KOVColumns()->GetItem(i)->AutoSkip = false;
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    // Every column in sight, the dates of the last change too.
    grid->setMinimumWidth(std::max(grid->minimumWidth(), grid->MindsteBredde()));
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetPopupMenu(pmGrid);
    // Auto commit sends a row to GemRaekke when the user leaves it, by way of the commit handler
    // set on esMain below.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(true);
    // Read once, so a change in the user's access shows only when the dialog is opened again.
    FRedigerbar = HarOpdateringsAdgang(QLatin1Char('E'), false);
    grid->SetKOVEditable(FRedigerbar);
    grid->SetKOVMaintainEmptyLine(FRedigerbar);

    // Both the edit test and the cell colours use this rule, so a cell drawn as not editable is
    // one that refuses input. The fixed rules come first: access, the two ajour columns, and nr,
    // which can be typed only until the row is stored. After them KanRettes decides, and without
    // it the cell is open.
    const auto kanRettes = [this](TKOVForretningsKlasse *Obj, const QString &Kolonne) {
        auto *raekke = dynamic_cast<TQ27CorbaObject *>(Obj);
        if (!FRedigerbar || !raekke || Kolonne == u"ajourDato" || Kolonne == u"ajourIni")
            return false;
        if (Kolonne == u"nr" && ErGemt(raekke))
            return false;
        return !FOpsaetning.KanRettes || FOpsaetning.KanRettes(raekke, Kolonne);
    };
    grid->SetOnKOVFieldEditAllowed([kanRettes](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        Tilladt = kanRettes(Obj, Kolonne);
    });
    grid->SetOnKOVCellColors(
        [this, kanRettes](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Forgrund) {
            if (!kanRettes(Obj, Kolonne))
                Baggrund = kIkkeRedigerbar;
            // A refused row keeps the cursor, so colouring the current row red points at the one
            // the panel's error is about.
            if (Obj && Obj == grid->GetCurrentObject() && fmErrorPanel->HarFejl())
                Forgrund = QColor(Qt::red);
        });
    if (FOpsaetning.TilpasCelle)
        grid->SetOnKOVCustomizeCell([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TObjectColumn *Celle) {
            if (auto *raekke = dynamic_cast<TQ27CorbaObject *>(Obj))
                FOpsaetning.TilpasCelle(raekke, Kolonne, Celle);
        });
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (auto *raekke = dynamic_cast<TQ27CorbaObject *>(Obj); raekke && FOpsaetning.NyRaekke)
            FOpsaetning.NyRaekke(raekke);
    });
    esMain->SetOnKOVPostCommit([this](QObject *) { GemRaekke(); });
    VisRaekkefejl(esMain, fmErrorPanel);
    if (FOpsaetning.RydVedRettelse)
        pocMain->SetOnKOVObjectChanged([this](const QString &) { fmErrorPanel->RydFejl(); });
    else
        pocMain->SetOnKOVChange([this](QObject *) { fmErrorPanel->RydFejl(); });

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowHelp(FOpsaetning.HelpContext); });
    // The open cell and then the session's changes are dropped before the rows are read, so that
    // no edit of an old row is still pending when the list is replaced.
    SaetGenindlaesning([this] {
        grid->CancelCellEdit();
        esMain->Rollback();
        Indlaes();
    });
    SetFirstControl(grid);
}

TfrmAktivListe::~TfrmAktivListe()
{
    // The controller and the grid's lookup let go first, so that neither points at a row when the
    // list is cleared.
    pocMain->SetObject(nullptr);
    grid->SetKOVLookupObjectController(nullptr);
    grid->ClearList();
}

// False for null as well, so AktuelRaekke's answer can be passed straight in. A row counts as
// stored once its id is no longer a new one.
bool TfrmAktivListe::ErGemt(TQ27CorbaObject *Raekke) const
{
    return Raekke && !TKOVCorbaObject::IsNewID(Raekke);
}

TQ27CorbaObject *TfrmAktivListe::AktuelRaekke() const
{
    return dynamic_cast<TQ27CorbaObject *>(grid->GetCurrentObject());
}

void TfrmAktivListe::Indlaes()
{
    fmErrorPanel->RydFejl();
    TKOVObjectList *raekker = nullptr;
    // The guard holds the pointer by reference, because the list arrives later, inside the call
    // below; by value it would free null and leak the list.
    const auto frigiv = qScopeGuard([&raekker] { FreeAndNilObjectList(raekker); });
    // A failed read opens the dialog all the same, empty: the panel stays free, so that it can close.
    KaldOgVisFejlIBoks([this, &raekker] {
        const TTimeglas timeglas;
        raekker = MedGenforsoeg([this] { return FOpsaetning.Liste(AktivListeSysNr()); });
    });
    // Sorts once by nr and then removes the rule, so the list reaches the grid in that order
    // without a sort property of its own.
    if (raekker) {
        raekker->ClearSortProperties();
        raekker->AddSortProperty(QStringLiteral("nr"), false);
        raekker->Sort();
        raekker->ClearSortProperties();
    }
    grid->GenindlaesListe(raekker);
    // Comes after the list is handed over, since the ticks are set on the rows the grid holds.
    MarkerAktiv();
    int kolonne = -1;
    if (grid->FindColumnByProperty(QStringLiteral("aktiv"), false, kolonne) && grid->GetObjectList()->Count() > 0)
        grid->GotoCell(kolonne, grid->FixedRows());
}

// Goes through all rows, so that the tick also leaves the row that was active before. With the
// setting at 17 and rows 12, 17 and 30, only 17 is ticked; an empty setting ticks none, and
// neither does a read that fails before giving a value.
void TfrmAktivListe::MarkerAktiv()
{
    QString aktiv;
    KaldOgVisFejlIBoks([this, &aktiv] {
        MedGenforsoeg([this, &aktiv] {
            SystemKlasse()->stamoplysningerFacade()->readStringConfig(
                AktivListeSysNr(), FOpsaetning.KonfigNoegle, aktiv);
        });
    });
    const TKOVObjectList *raekker = grid->GetObjectList();
    for (int i = 0; raekker && i < raekker->Count(); ++i) {
        TKOVForretningsKlasse *raekke = raekker->Objects(i);
        raekke->SetPropertyByName(QStringLiteral("aktiv"), !aktiv.isEmpty() && raekke->ObjectID() == aktiv);
    }
    grid->RedrawList();
}

void TfrmAktivListe::GemRaekke()
{
    fmErrorPanel->RydFejl();
    TQ27CorbaObject *raekke = dynamic_cast<TQ27CorbaObject *>(pocMain->CurrentObject());
    if (!raekke)
        return;
    // Asked before the save, so that nothing the save does to the row or the session can alter the
    // answer.
    const bool aktivAendret = esMain->IsPropertyChanged(raekke, QStringLiteral("aktiv"));
    const bool gemt = KaldOgVisFejl(fmErrorPanel,
        [this, raekke] {
            const TTimeglas timeglas;
            const auto gem = [this, raekke] { FOpsaetning.Gem(AktivListeSysNr(), raekke); };
            // With Gemt, a lost answer leads to asking the server whether it holds the row, so
            // that a new row is not stored twice.
            if (FOpsaetning.Gemt)
                GemEnGang(gem, [this, raekke] { return FOpsaetning.Gemt(AktivListeSysNr(), raekke); });
            else
                MedGenforsoeg(gem);
        },
        {.Ryd = true, .Obj = raekke, .KastUdenFejl = false});
    // A refused row keeps the cursor, its changes pending, with the reason in the panel: the commit fails with it.
    if (!gemt)
        throw EKOVSaveException(raekke);
    // The setting follows the save, because a new row has no lasting id before it. Ticking 30
    // while 17 is active writes 30; removing the tick writes an empty string. MarkerAktiv then
    // reads the setting back, which takes the tick from 17.
    if (aktivAendret) {
        const QString vaerdi
            = raekke->GetPropertyByName(QStringLiteral("aktiv")).toBool() ? raekke->ObjectID() : QString();
        KaldOgVisFejl(fmErrorPanel, [this, &vaerdi] {
            MedGenforsoeg([this, &vaerdi] {
                SystemKlasse()->stamoplysningerFacade()->writeStringConfig(
                    AktivListeSysNr(), FOpsaetning.KonfigNoegle, vaerdi);
            });
        });
        MarkerAktiv();
    }
    grid->RedrawCurrentRow();
}

void TfrmAktivListe::NyRaekke()
{
    if (!FRedigerbar)
        return;
    // One unsaved row at a time: while the cursor stands on a new row, asking for another does
    // nothing.
    TKOVForretningsKlasse *aktuel = grid->GetCurrentObject();
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel))
        return;
    auto *ny = static_cast<TKOVForretningsKlasse *>(GetClass(FOpsaetning.KlasseNavn)->CreateNew());
    // Drops the reference held here when the method ends; the row lives on through the grid's.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const int antal = grid->GetObjectList()->Count();
    // The new row goes just below the current one: among five rows, current index 2 gives 3 and
    // the last, index 4, gives 5, the end. Without a current row it also goes to the end, which is
    // 0 in an empty grid.
    const int index = aktuel ? grid->GetObjectList()->IndexOf(aktuel) + 1 : antal;
    // Fills in the defaults before the insertion, so that the row enters the grid with them.
    grid->DoNewObjectCreated(ny);
    grid->InsertObject(ny, std::clamp(index, 0, antal), true, true);
    grid->setFocus();
}

void TfrmAktivListe::SletRaekke()
{
    if (FOpsaetning.RydFoerSletning)
        fmErrorPanel->RydFejl();
    TQ27CorbaObject *raekke = AktuelRaekke();
    if (!raekke || !FRedigerbar)
        return;
    // A reference of its own keeps the row alive while the rollback and the removal below let go
    // of it.
    raekke->IncRefCount();
    const auto frigiv = qScopeGuard([raekke] { TKOVForretningsKlasse::Free(raekke); });
    // A row that was never stored skips the server call and is just removed. When the server
    // refuses, the method returns before the rollback, so the row and its pending edits stay.
    if (ErGemt(raekke)
        && !KaldOgVisFejl(fmErrorPanel,
            [this, raekke] {
                const TTimeglas timeglas;
                MedGenforsoeg([this, raekke] { FOpsaetning.Slet(raekke); });
            },
            {.Obj = raekke, .KastUdenFejl = false})) {
        grid->RedrawCurrentRow();
        grid->setFocus();
        return;
    }
    // The edits go before the row does, so that taking it out of the grid does not try to save it.
    grid->CancelCellEdit();
    esMain->Rollback();
    grid->RemoveObject(raekke);
    grid->RedrawList();
    grid->setFocus();
}

void TfrmAktivListe::FortrydRettelse()
{
    // A row never stored is all change: undone, the grid takes it away, so that a refused new row does not hold
    // the dialog open.
    grid->CancelCellEdit();
    grid->RedrawCurrentRow();
    // The message belonged to the change now undone, and done would keep the dialog open as long
    // as it stood in the panel.
    fmErrorPanel->RydFejl();
}

void TfrmAktivListe::Overfoer()
{
    // Set before done, which clears it again if the dialog has to stay open. The row is borrowed
    // from the grid, whose list the destructor clears, so a caller must take what it needs while
    // the dialog exists.
    FValgt = AktuelRaekke();
    done(Q27ModalResult::mrOk);
}

void TfrmAktivListe::done(int Result)
{
    // The row being edited is stored first; one that does not save keeps the dialog open.
    grid->UpdateCurrentCell();
    grid->UpdateCurrentRow();
    // Two signs of a row that was not stored: an error in the panel, or changes still pending in
    // the session. FValgt is cleared so that Valgt() gives no row while the dialog stays open.
    if (HarAndenFejl(fmErrorPanel) || esMain->HasChanges()) {
        FValgt = nullptr;
        return;
    }
    TfrmQ27Dialog::done(Result);
}

void TfrmAktivListe::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    TQ27CorbaObject *raekke = AktuelRaekke();
    // Also false without a current row, so KanSlettes below is called only with a stored one. Undo
    // needs no more than access, since it is also the way to drop a new row that the menu will not
    // delete.
    const bool gemt = FRedigerbar && ErGemt(raekke);
    mniNy->setEnabled(gemt);
    mniFortryd->setEnabled(FRedigerbar);
    btnOverfoer->setEnabled(gemt && FTilladOverfoer);
    mniSlet->setEnabled(gemt && (!FOpsaetning.KanSlettes || FOpsaetning.KanSlettes(raekke)));
}

// Uses the same panel that done looks at, so an error shown this way also holds the dialog open
// until it is cleared.
bool TfrmAktivListe::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
