/*
 * Lists and edits four kinds of account lines, one kind at a time, in three grids that share one
 * controller and one edit session. rbTypeClick is the hub: it sets FType and FGrid, moves the
 * controller pocMain to the chosen grid and fetches the lines, and the other methods work on what
 * it left. A committed row makes esMain call GemLinie, which stores the line on the server at once
 * under FType. A pending edit must therefore be dropped before the kind changes. Skriveret decides
 * whether the user may change anything.
 */
#include "modules/udlaes/forms/FUdlaesInterval.h"

#include <memory>

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"

using namespace Q27Layout;

namespace {

// Kontoplan compares these with the column's PropertyName, so they must equal the property names
// in the tables below.
const QString kFraInterval = QStringLiteral("fraInterval");
const QString kTilInterval = QStringLiteral("tilInterval");

// Used for kinds 0 and 1, which have the same columns and therefore share one grid.
const TQ27Kolonne kIntervalKolonner[] = {
    {"Kontointerval", "Fra", "fraInterval", tyInteger, 80, 6, 6, 0, taRightJustify, true},
    {"-", "Til", "tilInterval", tyInteger, 80, 6, 6, 0, taRightJustify, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 85},
    {"-", "Ini", "ajourIni", tyString, 60, 10},
};

// Kind 2: an interval of basic accounts and the one account it is changed to.
const TQ27Kolonne kOpgoerelseKolonner[] = {
    {"Grundkontointerval", "Fra", "fraInterval", tyInteger, 80, 4, 4, 0, taRightJustify, true},
    {"-", "Til", "tilInterval", tyInteger, 80, 4, 4, 0, taRightJustify, true},
    {"Ændres til", "", "tilKontonummer", tyInteger, 90, 5, 5, 0, taRightJustify, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 85},
    {"-", "Ini", "ajourIni", tyString, 60, 10},
};

// Kind 3: a single basic account, kept in fraInterval, and the account it is moved to. There is no
// tilInterval column here, which Kontoplan counts on.
const TQ27Kolonne kAabningsbalanceKolonner[] = {
    {"Grundkonto", "", "fraInterval", tyInteger, 80, 4, 4, 0, taRightJustify, true},
    {"Flyttes til", "", "tilKontonummer", tyInteger, 90, 5, 5, 0, taRightJustify, true},
    {"Vend fortegn", "", "vendFortegn", tyBoolean, 80, 1, 0, 0, taCenter, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 85},
    {"-", "Ini", "ajourIni", tyString, 60, 10},
};

// Everything but the date and initials of the last change may be typed in. OpsaetGrid uses the
// same test for the edit permission and for the background, so the two agree.
bool IntervalRedigerbarKolonne(const QString &Kolonne)
{
    return Kolonne != QLatin1String("ajourDato") && Kolonne != QLatin1String("ajourIni");
}

} // namespace

TfrmUdlaesInterval::TfrmUdlaesInterval(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmUdlaesInterval"));
    setWindowTitle(QStringLiteral("Kontointervaller til Debet-Kredit udlæs"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    Build(this,
        Column({
            Row({Q27_CONTROL(rbResultatkonti).Caption("&Resultatkonti"),
                Q27_CONTROL(rbVaerdiaendring).Caption("Beregn &værdiændring"),
                Q27_CONTROL(rbOpgoerelse).Caption("9xxx konti i &opgørelsen"),
                Q27_CONTROL(rbAabningsbalance).Caption("9xxx konti i &åbningsbalancen"), Stretch()}),
            Q27_CONTROL(grInterval).Help(8450710).MinimumSize(520, 300).Stretch(1),
            Q27_CONTROL(grOpgoerelse).Help(8450710).MinimumSize(520, 300).Stretch(1),
            Q27_CONTROL(grAabningsbalance).Help(8450710).MinimumSize(520, 300).Stretch(1),
            Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnLuk).Caption("&Luk").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TUdlaesIntervalStateCO>().Session(Q27_SESSION(esMain))});
    frameErrorPanel->SkjulPanel();

    auto *typer = new QButtonGroup(this);
    for (TQ27RadioButton *knap : {rbResultatkonti, rbVaerdiaendring, rbOpgoerelse, rbAabningsbalance}) {
        typer->addButton(knap);
        connect(knap, &QRadioButton::clicked, this, [this] { rbTypeClick(); });
    }
    // setChecked emits no clicked, so no lines are fetched in the constructor; the first fetch is
    // started by showEvent.
    rbResultatkonti->setChecked(true);

    // One menu serves all three grids, and its commands act on FGrid. It has to exist before
    // OpsaetGrid hands it to each grid.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    mniNyLinie = Handling(this, "mniNyLinie")
                     .Caption(QStringLiteral("N&y linie"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                     .Menu(pmGrid)
                     .IFormen()
                     .Kald([this] { NyLinie(); });
    mniSletLinie = Handling(this, "mniSletLinie")
                       .Caption(QStringLiteral("Sl&et linie"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(pmGrid)
                       .IFormen()
                       .Kald([this] { SletLinie(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(pmGrid)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(pmGrid)
                       .IFormen()
                       .Kald([this] { Kontoplan(); });

    // The columns are added before OpsaetGrid, which starts by calling Loaded on the grid.
    TilfoejKolonner(grInterval, kIntervalKolonner);
    TilfoejKolonner(grOpgoerelse, kOpgoerelseKolonner);
    TilfoejKolonner(grAabningsbalance, kAabningsbalanceKolonner);
    for (TQ27Grid *grid : {grInterval, grOpgoerelse, grAabningsbalance})
        OpsaetGrid(grid);

    // This is how an edit reaches the server: there is no save command, and each commit in the
    // session stores the current line.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    VisRaekkefejl(esMain, frameErrorPanel);
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    // Reloading equals choosing the checked kind again: an uncommitted edit is dropped and the
    // list is fetched anew.
    SaetGenindlaesning([this] { rbTypeClick(); });
}

TfrmUdlaesInterval::~TfrmUdlaesInterval()
{
    // The child widgets are destroyed only after this body has run. Controller and grids are taken
    // apart here, while all of them still exist, so none is left pointing at another that is
    // already gone.
    pocMain->SetObject(nullptr);
    for (TQ27Grid *grid : {grInterval, grOpgoerelse, grAabningsbalance}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
}

void TfrmUdlaesInterval::OpsaetGrid(TQ27Grid *Grid)
{
    Grid->Loaded();
    QFont skrift = Grid->font();
    skrift.setPointSize(10);
    Grid->setFont(skrift);
    Grid->SetPopupMenu(pmGrid);
    Grid->SetKOVAutoCommit(true);
    Grid->SetKOVMultipleNewObjects(false);
    Grid->SetKOVEditable(Skriveret());
    // The user type is asked again for each cell, in addition to the setting made once above.
    Grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Kolonne, bool &Tilladt) {
        Tilladt = Skriveret() && IntervalRedigerbarKolonne(Kolonne);
    });
    Grid->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Kolonne, QColor &Baggrund, QColor &) {
        if (!Skriveret() || !IntervalRedigerbarKolonne(Kolonne))
            Baggrund = kIkkeRedigerbar;
    });
    // All three start hidden; rbTypeClick shows the one that belongs to the kind.
    Grid->hide();
}

void TfrmUdlaesInterval::Vis(QWidget *Owner)
{
    // The dialog is deleted when this returns, even though it has Owner as parent. The result of
    // exec is not needed, since the lines were stored as they were committed.
    const std::unique_ptr<TfrmUdlaesInterval> dialog(TfrmQ27Dialog::Create<TfrmUdlaesInterval>(Owner));
    dialog->exec();
}

bool TfrmUdlaesInterval::Skriveret()
{
    const int type = SystemKlasse()->aktuelBrugertype();
    return type == 10 || type == 12;
}

void TfrmUdlaesInterval::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // exchange returns the old value: false at the first show, which goes on to load, and true at
    // later ones, which leave the lines as they are.
    if (std::exchange(FIndlaest, true))
        return;
    // The first kind's lines once the dialog stands: "&Luk" and the grid's commands work on its grid.
    QTimer::singleShot(0, this, [this] { rbTypeClick(); });
}

TUdlaesIntervalStateCO *TfrmUdlaesInterval::AktuelLinie() const
{
    // Gives null when there is no current object or it is of another class; callers must test for
    // it.
    return dynamic_cast<TUdlaesIntervalStateCO *>(pocMain->CurrentObject());
}

void TfrmUdlaesInterval::rbTypeClick()
{
    FType = rbResultatkonti->isChecked() ? 0 : rbVaerdiaendring->isChecked() ? 1 : rbOpgoerelse->isChecked() ? 2 : 3;
    frameErrorPanel->RydFejl();
    // FType already holds the new kind here. A commit now would make GemLinie store a line of the
    // old kind under the new one, so the cell edit is cancelled and the session rolled back before
    // the list is emptied. At the first call there is no grid to leave.
    if (FGrid) {
        FGrid->CancelCellEdit();
        esMain->Rollback();
        FGrid->RydListe();
        FGrid->SetKOVLookupObjectController(nullptr);
    }
    // Kinds 0 and 1 both give grInterval, so changing between them empties and refills the same
    // grid.
    FGrid = FType <= 1 ? grInterval : FType == 2 ? grOpgoerelse : grAabningsbalance;
    for (TQ27Grid *grid : {grInterval, grOpgoerelse, grAabningsbalance})
        grid->setVisible(grid == FGrid);
    FGrid->RydListe();
    FGrid->SetKOVLookupObjectController(pocMain);
    // The empty line at hand for a new entry is kept only for users who may write.
    FGrid->SetKOVMaintainEmptyLine(Skriveret());

    // When the fetch fails, the error stands in the panel and the method still goes on, showing
    // linier as it was before the call.
    TEjetObjektListe linier;
    KaldOgVisFejl(frameErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            linier.reset(SystemKlasse()->udlaesDebetKreditFacade()->listIntervaller(
                udlaesdebetkredit::UdlaesIntervalType(FType)));
        });
    });
    FGrid->ShowList(linier.get());
    FGrid->GotoCell(1, FGrid->Row());
    FGrid->setFocus();
}

void TfrmUdlaesInterval::GemLinie()
{
    frameErrorPanel->RydFejl();
    TUdlaesIntervalStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // A refused line stays in the grid with the values typed. While its error stands in the panel,
    // UpdateControlStates keeps new and delete off.
    const bool gemt = KaldOgVisFejl(frameErrorPanel,
        [&] {
            const TTimeglas timeglas;
            const auto type = udlaesdebetkredit::UdlaesIntervalType(FType);
            // A new interval whose answer was lost is looked for before the save goes again, which would store
            // it twice.
            GemEnGang([&] { SystemKlasse()->udlaesDebetKreditFacade()->saveUdlaesInterval(type, linie); },
                [&] { return SystemKlasse()->udlaesDebetKreditFacade()->udlaesIntervalGemt(type, linie); });
        },
        {.Ryd = true, .Obj = linie});
    if (gemt && FGrid)
        FGrid->RedrawCurrentRow();
}

void TfrmUdlaesInterval::NyLinie()
{
    if (!FGrid || !mniNyLinie->isEnabled())
        return;
    frameErrorPanel->RydFejl();
    TUdlaesIntervalStateCO *ny = CreateNew<TUdlaesIntervalStateCO>();
    // Releases this method's own reference on every way out, after the grid has been given the
    // object.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const int antal = FGrid->GetObjectList()->Count();
    // Row counts the fixed heading rows too: with one such row, grid row 3 is index 2 in the list.
    const int aktuel = FGrid->Row() - FGrid->FixedRows();
    // After the current row, but in its place when it is the last one.
    int index = 0;
    // With 5 lines, current index 1 gives 2, just below it; current index 4, the last, gives 4 and
    // pushes that line down. An empty list gives 0. The min at the insertion keeps a row beyond
    // the list, say 7, at 5, the end.
    if (antal > 0)
        index = aktuel >= antal - 1 ? std::max(0, aktuel) : aktuel + 1;
    FGrid->DoNewObjectCreated(ny);
    FGrid->InsertObject(ny, std::min(index, antal), true, true);
    FGrid->setFocus();
}

void TfrmUdlaesInterval::SletLinie()
{
    TUdlaesIntervalStateCO *linie = AktuelLinie();
    if (!FGrid || !linie || !mniSletLinie->isEnabled())
        return;
    frameErrorPanel->RydFejl();
    // The extra reference keeps the line valid through the server call, the error display and its
    // removal from the grid.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    const bool slettet = KaldOgVisFejl(frameErrorPanel,
        [&] { SystemKlasse()->udlaesDebetKreditFacade()->deleteUdlaesInterval(linie); }, {.Ryd = true, .Obj = linie});
    // The line leaves the grid only after the server has deleted it, and only if the grid still
    // has a row for it.
    if (slettet && FGrid->RowOfObject(linie) >= 0)
        FGrid->RemoveObject(linie);
    FGrid->setFocus();
}

// Undoes only the cell being typed. A committed row has already been stored by GemLinie and is not
// brought back. Clearing the panel also lets UpdateControlStates turn new and delete on again
// after an error.
void TfrmUdlaesInterval::Fortryd()
{
    if (!FGrid)
        return;
    FGrid->CancelCellEdit();
    FGrid->RedrawCurrentRow();
    frameErrorPanel->RydFejl();
}

void TfrmUdlaesInterval::Kontoplan()
{
    TUdlaesIntervalStateCO *linie = AktuelLinie();
    const TObjectColumn *kolonne = FGrid ? FGrid->GetCurrentColumn() : nullptr;
    if (!linie || !kolonne)
        return;
    const QString egenskab = kolonne->PropertyName;
    // An account column such as tilKontonummer is not among these two, so from there the chart can
    // only be looked at.
    const bool interval = egenskab == kFraInterval || egenskab == kTilInterval;
    if (!interval) {
        // Shown only: nothing is taken over from another column.
        const std::unique_ptr<TQ27KontoNr> vist(TModulDialoger::Kontoplan().VaelgKontonummer(QString(), false));
        return;
    }
    const bool overfoer = HarOpdateringsAdgang(QLatin1Char('L'), false);
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(FGrid->GetKolonneTekst(egenskab), overfoer));
    // Nothing was chosen, or another line became current while the picker was open. Only the
    // pointers are compared, so linie is not touched before it is known to be the current line
    // still.
    if (!konto || AktuelLinie() != linie)
        return;
    {
        // The 9xxx kinds keep basic accounts where the grid shows them.
        const bool grundkonto = egenskab == kFraInterval ? FType >= 2 : FType == 2;
        // Kind 2 takes the basic account in both columns and kind 3 in fraInterval; kinds 0 and 1
        // take the full account number.
        const int nummer = grundkonto ? konto->GetGrundkonto() : konto->AsInteger();
        // The setters run with esMain as the session, and the scope ends with the block, before
        // the grid is told of the change.
        const TKOVSessionScope session(esMain);
        if (egenskab == kFraInterval)
            linie->SetfraInterval(nummer);
        else
            linie->SettilInterval(nummer);
    }
    // The value was set on the object and not through the cell editor, so the grid must be told
    // that the row has changed.
    FGrid->SetRowModified();
    FGrid->GaaTilKolonne(egenskab);
}

void TfrmUdlaesInterval::btnLukClick()
{
    // The current row is finished first, which can store it through GemLinie. If the grid reports
    // failure, the dialog stays open with the row.
    if (FGrid && FGrid->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmUdlaesInterval::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool skrive = Skriveret();
    const TUdlaesIntervalStateCO *linie = AktuelLinie();
    const bool gemt = linie && !TKOVCorbaObject::IsNewID(linie);
    const bool fejl = frameErrorPanel->HarFejl() && frameErrorPanel->HarLinier();
    mniSletLinie->setEnabled(gemt && skrive && !fejl);
    // Only one unsaved line can stand at a time: on a new line gemt is false and both commands are
    // off, on a stored line both are on. Without a current line only new is on. An error line in
    // the panel turns both off.
    mniNyLinie->setEnabled((!linie || gemt) && skrive && !fejl);
    // Depends on the user type alone, so it can still be used to clear an error that blocks the
    // other two.
    mniFortryd->setEnabled(skrive);
}

bool TfrmUdlaesInterval::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}
