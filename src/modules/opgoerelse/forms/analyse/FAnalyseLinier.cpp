/*
 * Runs a modal dialog where user types 10 and 12 edit the line definitions of one analysis, and
 * reports whether something was changed. VisAnalyseLinier creates and runs it, and the first show
 * fills the grid through Laes. ForbindAnalyseGrid receives Gem as a callback for storing the
 * current line, while SletLinie deletes on the server and then reads the list again. Two menu
 * commands open pickers and put the chosen value into the current line through the grid. FAendret
 * gathers successful saves and deletes until VisAnalyseLinier returns it.
 */
#include "modules/opgoerelse/forms/analyse/FAnalyseLinier.h"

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
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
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
#include "modules/opgoerelse/forms/status/FVaelgKontroldef.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

using namespace Q27Layout;

namespace {

// These names must match the property names in the column table below, since the grid callbacks
// compare them with Egenskab.
const QString kLinieNr = QStringLiteral("linieNr");
const QString kLinieSumNr = QStringLiteral("sumNr");
const QString kLinieKonto = QStringLiteral("gemPaaKontoNummer");

// The first sixteen rows end in true and are the ones FeltRedigerbar can allow. The last three,
// sumTekst, ajourIni and ajourDato, leave that field at its default and are the names
// FeltRedigerbar excludes. Keep the two in step when a column is added.
const TQ27Kolonne kAnalyseLinierKolonner[] = {
    {"Linie", "Nr.", "linieNr", tyInteger, 50, 4, 4, 0, taRightJustify, true},
    {"-", "Navn", "linieNavn", tyString, 300, 40, 0, 0, taLeftJustify, true},
    {"Gruppenr", "", "gruppenr", tyInteger, 60, 3, 3, 0, taRightJustify, true},
    {"Tekstnr", "", "tekstnr", tyInteger, 60, 3, 3, 0, taRightJustify, true},
    {"Kontoplan", "Nr.", "kontoplanNr", tyInteger, 60, 2, 2, 0, taRightJustify, true},
    {"Overskrifts-", "linie", "overskriftsLinie", tyBoolean, 70, 1, 0, 0, taCenter, true},
    {"Linie", "type", "linieType", tyInteger, 50, 3, 3, 0, taRightJustify, true},
    {"Graf", "Nr.", "grafNr", tyInteger, 40, 1, 1, 0, taRightJustify, true},
    {"Sum", "niveau", "sumNiveau", tyInteger, 50, 2, 2, 0, taRightJustify, true},
    {"Ref. Nr.", "fremskrivning", "refNrFremskriv", tyInteger, 80, 6, 6, 0, taRightJustify, true},
    {"Ref. Nr. 2", "", "refNr2", tyInteger, 70, 6, 6, 0, taRightJustify, true},
    {"Tekst 2", "", "tekst2", tyString, 60, 6, 0, 0, taLeftJustify, true},
    {"Enheds", "divisor", "enhedsDivisor", tyInteger, 60, 4, 4, 0, taRightJustify, true},
    {"Krav til", "detaillinie", "kravDetailLinie", tyBoolean, 70, 1, 0, 0, taCenter, true},
    {"Gem på", "kontonr", "gemPaaKontoNummer", tyEmbedded, 90, 10, 0, 0, taLeftJustify, true},
    {"Sum", "Nummer", "sumNr", tyInteger, 60, 6, 6, 0, taRightJustify, true},
    {"-", "Tekst", "sumTekst", tyString, 536, 80},
    {"Ajourført", "Af", "ajourIni", tyString, 56, 6},
    {"-", "Dato", "ajourDato", tyDate, 80},
};

TAnalyseLinieStateCO *SomLinie(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TAnalyseLinieStateCO *>(Obj);
}

} // namespace

TfrmAnalyseLinier::TfrmAnalyseLinier(QWidget *Owner, int AnalyseNr)
    : TfrmQ27Dialog(Owner)
    , FAnalyseNr(AnalyseNr)
{
    setObjectName(QStringLiteral("frmAnalyseLinier"));
    setWindowTitle(QStringLiteral("Analyse linier - ") + TAnalyseUtilController::AnalyseNavn(AnalyseNr));
    setProperty("HelpContext", HelpContext);

    const auto controller = Q27_CONTROLLER(pocMain).Class<TAnalyseLinieStateCO>().Session(Q27_SESSION(esMain));
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniNyLinie = Handling(this, "mniNyLinie")
                     .Caption(QStringLiteral("N&y linie"))
                     .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                     .Menu(pmMain)
                     .Kald([this] { NyLinie(); });
    mniSletLinie = Handling(this, "mniSletLinie")
                       .Caption(QStringLiteral("Sl&et linie"))
                       .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(pmMain)
                       .Kald([this] { SletLinie(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmMain)
                             .Kald([this] { FortrydRettelse(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Genvej(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(pmMain)
                       .Kald([this] { VaelgKonto(); });
    // The empty key sequence leaves this command without a shortcut, so it is reached from the
    // menu.
    mniVisOpsamlingstekst = Handling(this, "mniVisOpsamlingstekst")
                                .Dialog()
                                .Caption(QStringLiteral("Vis opsamlingstekst"))
                                .Genvej(QKeySequence())
                                .Menu(pmMain)
                                .Kald([this] { VisOpsamlingstekst(); });

    // The grid, buttons and error panel are used only after this call, which is given the member
    // pointers to fill.
    Build(this,
        Column({
            Q27_CONTROL(grAnalyseLinier).MinimumSize(900, 240).Stretch(1).Help(GridHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("&OK").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {controller});
    fmErrorPanel->SkjulPanel();

    TQ27Grid *grid = grAnalyseLinier;
    TilfoejKolonner(grid, kAnalyseLinierKolonner);
    DimensionLinier::OpsaetGrid(grid, pocMain, pmMain, 240);
    grid->setMinimumWidth(900);
    // With false here, a user who may not edit gets no empty line for typing a new one.
    grid->SetKOVMaintainEmptyLine(MaaRedigere());
    grid->SetKOVEditable(MaaRedigere());
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = FeltRedigerbar(SomLinie(Obj), Egenskab);
    });
    // The two columns with a picker are tested first, so they show kOpslag even to users who may
    // not edit. Other cells follow FeltRedigerbar: for user type 10 on a saved line, linieNr turns
    // kIkkeRedigerbar and linieNavn keeps its colour.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!SomLinie(Obj))
            return;
        if (Egenskab == kLinieSumNr || Egenskab == kLinieKonto)
            Baggrund = kOpslag;
        else if (!FeltRedigerbar(SomLinie(Obj), Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
    ForbindAnalyseGrid(
        this, grid, esMain, fmErrorPanel, [this] { Gem(); }, [this] { OpdaterKontroller(); });

    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grAnalyseLinier);
    SaetGenindlaesning([this] { Laes(); });
}

TfrmAnalyseLinier::~TfrmAnalyseLinier()
{
    // The order matters: the controller drops its current line and the grid its lookup before the
    // list behind them is cleared.
    pocMain->SetObject(nullptr);
    grAnalyseLinier->SetKOVLookupObjectController(nullptr);
    grAnalyseLinier->ClearList();
}

bool TfrmAnalyseLinier::VisAnalyseLinier(int AnalyseNr)
{
    const std::unique_ptr<TfrmAnalyseLinier> dialog(
        TfrmQ27Dialog::Create<TfrmAnalyseLinier>(ApplicationMainForm(), AnalyseNr));
    dialog->exec();
    // The way the dialog was closed plays no part. Lines are saved while it is open, so a change
    // counts even if the user leaves without OK. The flag is read before the dialog is destroyed
    // on return.
    return dialog->Aendret();
}

// Wider than the standard-column dialog, where only type 12 may edit. The answer governs the grid,
// the commands and whether a picked value is used.
bool TfrmAnalyseLinier::MaaRedigere()
{
    const int type = SystemKlasse()->aktuelBrugertype();
    return type == 10 || type == 12;
}

TAnalyseLinieStateCO *TfrmAnalyseLinier::AktuelLinie() const
{
    return SomLinie(pocMain->CurrentObject());
}

// Works as a list of exceptions: a property not named here is editable for those who may edit, so
// a new read-only column must be added to the list. For user type 12 on a new line, linieNr gives
// true; once the line is saved it gives false, while linieNavn still gives true.
bool TfrmAnalyseLinier::FeltRedigerbar(TAnalyseLinieStateCO *Linie, const QString &Egenskab) const
{
    if (!Linie || !MaaRedigere())
        return false;
    if (Egenskab == kLinieNr)
        return !ErGemt(Linie);
    return Egenskab != QLatin1String("sumTekst") && Egenskab != QLatin1String("ajourIni")
        && Egenskab != QLatin1String("ajourDato");
}

void TfrmAnalyseLinier::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Only the first show reads the list; showing the window again keeps the rows and FAendret as
    // they are.
    if (FAabnet)
        return;
    FAabnet = true;
    Laes();
    // Changes are counted from here, with the first list in place. Later reloads go straight to
    // Laes and leave the flag alone, so an earlier save or delete is not forgotten.
    FAendret = false;
}

void TfrmAnalyseLinier::Laes()
{
    TKOVObjectList *liste = nullptr;
    // Declared after liste, so it runs while that variable still exists, and it also covers an
    // exit by exception.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const int analyse = FAnalyseNr;
    KaldOgVisFejl(fmErrorPanel, [&liste, analyse] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg(
            [analyse] { return SystemKlasse()->opgoerelseBillederFacade()->listAnalyseLinie(analyse, -1); });
    });
    // After a failed read liste is still null, and the grid gets that null in place of the earlier
    // rows.
    grAnalyseLinier->GenindlaesListe(liste);
    grAnalyseLinier->setFocus();
    grAnalyseLinier->GotoCell(1, grAnalyseLinier->FixedRows());
    OpdaterKontroller();
}

void TfrmAnalyseLinier::Gem()
{
    TAnalyseLinieStateCO *linie = AktuelLinie();
    // With no current line there is nothing to store, and FAendret stays as it was.
    if (!linie)
        return;
    {
        const TTimeglas timeglas;
        // A new line whose answer was lost is looked for before the save goes again: its repeat would be refused
        // as a line number taken.
        GemEnGang([&] { SystemKlasse()->opgoerelseBillederFacade()->saveAnalyseLinie(linie, FAnalyseNr); },
            [&] { return SystemKlasse()->opgoerelseBillederFacade()->analyseLinieGemt(linie, FAnalyseNr); });
    }
    // Reached only when the save did not throw. A failed save therefore leaves the panel as it was
    // and does not set FAendret.
    fmErrorPanel->RydFejl();
    FAendret = true;
    grAnalyseLinier->RedrawCurrentRow();
    // Put off until the event loop runs again, because Gem is called from within the grid's own
    // handling of the row.
    QTimer::singleShot(0, this, [this] { OpdaterKontroller(); });
}

void TfrmAnalyseLinier::NyLinie()
{
    // The shortcut and the menu lead to the same handler, so the state is worked out afresh here
    // before it is trusted.
    OpdaterKontroller();
    if (!mniNyLinie->isEnabled())
        return;
    IndsaetNyAnalyseLinie<TAnalyseLinieStateCO>(grAnalyseLinier);
    OpdaterKontroller();
}

void TfrmAnalyseLinier::SletLinie()
{
    OpdaterKontroller();
    TAnalyseLinieStateCO *linie = AktuelLinie();
    if (!mniSletLinie->isEnabled() || !linie)
        return;
    // The open edit belongs to the line about to be deleted and is given up before the server
    // call.
    grAnalyseLinier->CancelCellEdit();
    if (KaldOgVisFejl(fmErrorPanel,
            [this, linie] {
                const TTimeglas timeglas;
                SystemKlasse()->opgoerelseBillederFacade()->deleteAnalyseLinie(linie, FAnalyseNr);
            },
            {.Ryd = true})) {
        fmErrorPanel->RydFejl();
        // Set in the success branch only, and before Laes, so the deletion counts even if the
        // reload then fails.
        FAendret = true;
        Laes();
    }
    grAnalyseLinier->setFocus();
    OpdaterKontroller();
}

void TfrmAnalyseLinier::FortrydRettelse()
{
    if (FortrydAnalyseRettelse(mniFortrydRettelse, grAnalyseLinier, fmErrorPanel))
        OpdaterKontroller();
}

void TfrmAnalyseLinier::VisOpsamlingstekst()
{
    TAnalyseLinieStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // The picker opens for read-only users too, and is told whether editing is allowed. Its answer
    // is used only when it is above 0 and the user may edit: 25 is stored for user type 10 and
    // dropped for a user of type 11.
    const int nummer = TfrmVaelgKontroldef::VaelgKontroldefinition(this, MaaRedigere(), 1, linie->sumNr());
    if (nummer <= 0 || !MaaRedigere())
        return;
    // The line is fetched again when the setter runs, instead of reusing the pointer taken before
    // the modal picker was shown.
    grAnalyseLinier->SaetValgtVaerdi(esMain, kLinieSumNr, [this, nummer] { AktuelLinie()->SetsumNr(nummer); });
}

void TfrmAnalyseLinier::VaelgKonto()
{
    TAnalyseLinieStateCO *linie = AktuelLinie();
    // The chart of accounts comes from a module that may not be registered; the command then does
    // nothing.
    if (!linie || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    // A line without an account starts the picker with an empty string. The unique_ptr owns the
    // returned account and deletes it when this method ends.
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummer(
        linie->gemPaaKontoNummer() ? linie->gemPaaKontoNummer()->AsPresentation() : QString(), MaaRedigere()));
    if (!konto || !MaaRedigere())
        return;
    // The setter borrows konto by reference, so it has to run before this method returns and must
    // not be kept for later.
    grAnalyseLinier->SaetValgtVaerdi(
        esMain, kLinieKonto, [this, &konto] { AktuelLinie()->SetgemPaaKontoNummer(konto.get()); });
}

void TfrmAnalyseLinier::pbOkClick()
{
    // If the current row cannot be committed, the dialog stays open so that the user can correct
    // it.
    if (grAnalyseLinier->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

// mniKontoplan and mniVisOpsamlingstekst are not passed on here, so their handlers do their own
// tests for a current line and for the right to edit. The null test on the grid lets this be
// called before Build has created it.
void TfrmAnalyseLinier::OpdaterKontroller()
{
    if (!grAnalyseLinier)
        return;
    OpdaterAnalyseKommandoer(AktuelLinie(), MaaRedigere(), fmErrorPanel, mniNyLinie, mniSletLinie, mniFortrydRettelse);
}

bool TfrmAnalyseLinier::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
