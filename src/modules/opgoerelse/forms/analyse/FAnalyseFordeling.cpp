/*
 * Runs a modal dialog that lists the standard columns of one analysis kind in a grid, lets user
 * type 12 edit them, and can hand one back to the caller. VaelgStandardkolonne creates and runs
 * the dialog, and the first show calls Laes to fill the grid. ForbindAnalyseGrid receives Gem and
 * OpdaterKontroller as callbacks, while the menu actions call their own handlers. List, save and
 * delete derive their kind code from FAnalyseNr, so a row goes back to the kind it was read from.
 * FValgt carries the chosen object from pbOverfoerClick out to the caller.
 */
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"

#include <memory>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/co/AnalyseFordelingStateCO.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/controlclasses/AnalyseUtilController.h"
#include "modules/opgoerelse/forms/analyse/AnalyseListe.h"
#include "modules/opgoerelse/forms/analyse/AnalyseNyLinie.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

using namespace Q27Layout;

namespace {

const QString kFordelingIdent = QStringLiteral("fordelingIdent");

// The third value is the property name that the grid callbacks receive as Egenskab, so a rename
// here must be followed in FeltRedigerbar. The rows ending in true are exactly those
// FeltRedigerbar can allow; the last three leave that field at its default.
const TQ27Kolonne kAnalyseFordelingKolonner[] = {
    {"Standardkolonne", "Nr.", "fordelingIdent", tyInteger, 50, 4, 4, 0, taRightJustify, true},
    {"-", "Tekst", "fordelingTxt", tyString, 200, 30, 0, 0, taLeftJustify, true},
    {"Enhed", "Type", "enhedsType", tyInteger, 50, 4, 4, 0, taRightJustify, true},
    {"-", "Navn", "enhedsNavn", tyString, 200, 30},
    {"Ajourført", "Af", "ajourIni", tyString, 56, 6},
    {"-", "Dato", "ajourDato", tyDate, 80},
};

// Gives null both for a null object and for one of another class, so one null test covers both
// cases.
TAnalyseFordelingStateCO *SomFordeling(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TAnalyseFordelingStateCO *>(Obj);
}

} // namespace

TfrmAnalyseFordeling::TfrmAnalyseFordeling(QWidget *Owner, int AnalyseNr, bool KanOverfoere)
    : TfrmQ27Dialog(Owner)
    , FAnalyseNr(AnalyseNr)
    , FKanOverfoere(KanOverfoere)
{
    setObjectName(QStringLiteral("frmAnalyseFordeling"));
    setWindowTitle(QStringLiteral("Standardkolonne - ") + TAnalyseUtilController::AnalyseNavn(AnalyseNr));
    setProperty("HelpContext", HelpContext);

    // Build takes this controller as its last argument, and pocMain is first used after Build has
    // run.
    const auto controller = Q27_CONTROLLER(pocMain).Class<TAnalyseFordelingStateCO>().Session(Q27_SESSION(esMain));
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniNyFordeling = Handling(this, "mniNyFordeling")
                         .Caption(QStringLiteral("N&y fordeling"))
                         .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                         .Menu(pmMain)
                         .Kald([this] { NyFordeling(); });
    mniSletFordeling = Handling(this, "mniSletFordeling")
                           .Caption(QStringLiteral("Sl&et fordeling"))
                           .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                           .Menu(pmMain)
                           .Kald([this] { SletFordeling(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmMain)
                             .Kald([this] { FortrydRettelse(); });

    Build(this,
        Column({
            Q27_CONTROL(grAnalyseFordeling).MinimumSize(600, 200).Stretch(1).Help(GridHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(pbOk).Caption("&OK").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {controller});
    fmErrorPanel->SkjulPanel();
    pbOverfoer->setEnabled(KanOverfoere);

    TQ27Grid *grid = grAnalyseFordeling;
    TilfoejKolonner(grid, kAnalyseFordelingKolonner);
    DimensionLinier::OpsaetGrid(grid, pocMain, pmMain, 200);
    // Both settings are decided once, while the dialog is built; the field callbacks below ask
    // MaaRedigere again on each call.
    grid->SetKOVMaintainEmptyLine(MaaRedigere());
    grid->SetKOVEditable(MaaRedigere());
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = FeltRedigerbar(SomFordeling(Obj), Egenskab);
    });
    // Cells are tinted by the same rule that blocks editing. For user type 12 on a saved row,
    // fordelingTxt keeps its colour while fordelingIdent and enhedsNavn turn kIkkeRedigerbar. A
    // row without a distribution object keeps its colour, although the edit callback above refuses
    // it.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (SomFordeling(Obj) && !FeltRedigerbar(SomFordeling(Obj), Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    ForbindAnalyseGrid(
        this, grid, esMain, fmErrorPanel, [this] { Gem(); }, [this] { OpdaterKontroller(); });

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grAnalyseFordeling);
    SaetGenindlaesning([this] { Laes(); });
}

TfrmAnalyseFordeling::~TfrmAnalyseFordeling()
{
    // FValgt is null here once VaelgStandardkolonne has taken the object over.
    TKOVForretningsKlasse::Free(FValgt);
    // The controller and the grid's lookup let go first, so neither still points at a row when the
    // list is cleared.
    pocMain->SetObject(nullptr);
    grAnalyseFordeling->SetKOVLookupObjectController(nullptr);
    grAnalyseFordeling->ClearList();
}

bool TfrmAnalyseFordeling::VaelgStandardkolonne(int AnalyseNr, bool KanOverfoere, TAnalyseFordelingStateCO *&Valgt)
{
    Valgt = nullptr;
    const std::unique_ptr<TfrmAnalyseFordeling> dialog(
        TfrmQ27Dialog::Create<TfrmAnalyseFordeling>(ApplicationMainForm(), AnalyseNr, KanOverfoere));
    // The result of exec is not used: OK also closes with mrOk but leaves FValgt null, so FValgt
    // alone tells a choice from a plain close.
    dialog->exec();
    if (!dialog->FValgt)
        return false;
    // The exchange leaves null in the dialog, so its destructor, run on return, does not release
    // the reference that the caller now owns.
    Valgt = std::exchange(dialog->FValgt, nullptr);
    return true;
}

bool TfrmAnalyseFordeling::MaaRedigere()
{
    return SystemKlasse()->aktuelBrugertype() == 12;
}

TAnalyseFordelingStateCO *TfrmAnalyseFordeling::AktuelFordeling() const
{
    return SomFordeling(pocMain->CurrentObject());
}

// Works as a list of what is allowed: a property not named here is read-only, so a new editable
// column must be added here as well as in the column table.
bool TfrmAnalyseFordeling::FeltRedigerbar(TAnalyseFordelingStateCO *Fordeling, const QString &Egenskab) const
{
    if (!Fordeling || !MaaRedigere())
        return false;
    // The number can be typed only until the row is saved; after that it stays fixed, even for
    // user type 12.
    if (Egenskab == kFordelingIdent)
        return !ErGemt(Fordeling);
    return Egenskab == QLatin1String("fordelingTxt") || Egenskab == QLatin1String("enhedsType");
}

void TfrmAnalyseFordeling::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A window that is hidden and shown again gets another show event, and a second read would
    // move the user back to the first row.
    if (FAabnet)
        return;
    FAabnet = true;
    Laes();
}

void TfrmAnalyseFordeling::Laes()
{
    TKOVObjectList *liste = nullptr;
    // The guard holds liste by reference, so at exit it frees whatever the variable holds then,
    // not the null it held when the guard was made.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const QChar art = TAnalyseUtilController::Fordelingsart(FAnalyseNr);
    KaldOgVisFejl(fmErrorPanel, [&liste, art] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([art] { return SystemKlasse()->opgoerelseBillederFacade()->listAnalyseFordeling(art); });
    });
    // Runs after a failed read too. The lambda then never assigned liste, so the grid is given
    // null while the error panel shows the reason.
    grAnalyseFordeling->GenindlaesListe(liste);
    grAnalyseFordeling->setFocus();
    grAnalyseFordeling->GotoCell(1, grAnalyseFordeling->FixedRows());
    OpdaterKontroller();
}

// Unlike Laes and SletFordeling, this does not wrap its server call in KaldOgVisFejl: an exception
// that escapes GemEnGang goes on to the caller and skips the redraw below.
void TfrmAnalyseFordeling::Gem()
{
    TAnalyseFordelingStateCO *fordeling = AktuelFordeling();
    if (!fordeling)
        return;
    fmErrorPanel->RydFejl();
    const TTimeglas timeglas;
    const QChar art = TAnalyseUtilController::Fordelingsart(FAnalyseNr);
    const int slut = SystemKlasse()->opgaveValgTildato();
    // A new standard column's repeat after a lost answer would be refused as a number taken.
    GemEnGang([&] { SystemKlasse()->opgoerelseBillederFacade()->saveAnalyseFordeling(fordeling, slut, art); },
        [&] { return SystemKlasse()->opgoerelseBillederFacade()->analyseFordelingGemt(fordeling, art); });
    grAnalyseFordeling->RedrawCurrentRow();
    // Waits for the event loop, so the commands are updated after the code that called Gem has
    // returned. With this as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] { OpdaterKontroller(); });
}

void TfrmAnalyseFordeling::NyFordeling()
{
    // Refreshes the action first, so that the enabled test below judges the current row and not an
    // earlier one.
    OpdaterKontroller();
    if (!mniNyFordeling->isEnabled())
        return;
    IndsaetNyAnalyseLinie<TAnalyseFordelingStateCO>(grAnalyseFordeling);
    OpdaterKontroller();
}

void TfrmAnalyseFordeling::SletFordeling()
{
    OpdaterKontroller();
    TAnalyseFordelingStateCO *fordeling = AktuelFordeling();
    if (!mniSletFordeling->isEnabled() || !fordeling)
        return;
    // Ends an open cell edit before its row is deleted, so that no half-typed value is left for
    // the reload to deal with.
    grAnalyseFordeling->CancelCellEdit();
    const QChar art = TAnalyseUtilController::Fordelingsart(FAnalyseNr);
    if (KaldOgVisFejl(fmErrorPanel,
            [fordeling, art] {
                const TTimeglas timeglas;
                SystemKlasse()->opgoerelseBillederFacade()->deleteAnalyseFordeling(fordeling, art);
            },
            {.Ryd = true})) {
        fmErrorPanel->RydFejl();
        // fordeling came from the list that this call replaces, so it must not be used from here
        // on.
        Laes();
    }
    grAnalyseFordeling->setFocus();
    OpdaterKontroller();
}

void TfrmAnalyseFordeling::FortrydRettelse()
{
    if (FortrydAnalyseRettelse(mniFortrydRettelse, grAnalyseFordeling, fmErrorPanel))
        OpdaterKontroller();
}

void TfrmAnalyseFordeling::pbOverfoerClick()
{
    // UpdateCurrentRow comes before the row is fetched, because committing a new row can be what
    // makes it saved. If it returns false, the dialog stays open.
    if (!pbOverfoer->isEnabled() || !grAnalyseFordeling->UpdateCurrentRow())
        return;
    TAnalyseFordelingStateCO *fordeling = AktuelFordeling();
    // A row that is still unsaved, such as the empty line kept for typing, cannot be handed over;
    // the click then does nothing.
    if (!fordeling || !ErGemt(fordeling))
        return;
    TKOVForretningsKlasse::Free(FValgt);
    // The extra reference keeps the object alive when the destructor clears the grid's list.
    fordeling->IncRefCount();
    FValgt = fordeling;
    done(Q27ModalResult::mrOk);
}

void TfrmAnalyseFordeling::pbOkClick()
{
    if (grAnalyseFordeling->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

// pbOverfoer is not among the controls passed on here; its state is set once, in the constructor,
// from KanOverfoere.
void TfrmAnalyseFordeling::OpdaterKontroller()
{
    if (!grAnalyseFordeling)
        return;
    OpdaterAnalyseKommandoer(
        AktuelFordeling(), MaaRedigere(), fmErrorPanel, mniNyFordeling, mniSletFordeling, mniFortrydRettelse);
}

bool TfrmAnalyseFordeling::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
