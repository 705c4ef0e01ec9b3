/*
 * Runs a screen that shows one run at a time, a head in bound fields and its lines in a grid, and
 * reads, saves and deletes the two together on the server. A run comes in by Aabn, NyKoersel or
 * KopierKoersel, and each of these ends in SaetKoersel, which puts head and lines into the
 * controllers and the grid. Two edit sessions log changes, and FLinierAendret marks what they do
 * not cover; KasserAendringer clears all three and must come before another run is shown.
 * MaaRedigere decides whether the run can be changed, and UpdateControlStates carries its answer
 * to the controls. After a save the run is read back.
 */
#include "modules/hovedmodul/forms/kreds/FLandskoersel.h"

#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27Button.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/forms/kreds/FAabnLandskoersel.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"

using namespace Q27Layout;

namespace {

// OpretGrid looks columns up by the property names in this table, and its edit rule compares two
// of them as text, so a name changed here must change there too.
const TQ27Kolonne kLandskoerselKolonner[] = {
    {"S", "H", "hvisSaa", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"Løb", "Nr.", "lbnr", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Konto", "Fra", "fra", tyInteger, 50, 4, 4, 0, taRightJustify, true},
    {"-", "S1", "fraSpec", tyInteger, 35, 2, 2, 0, taRightJustify, true},
    {"-", "Til", "til", tyInteger, 50, 4, 4, 0, taRightJustify, true},
    {"-", "S2", "tilSpec", tyInteger, 35, 2, 2, 0, taRightJustify, true},
    {"", "V", "virksomhedkode", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"", "P", "personkode", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"Felt", "Navn", "feltnavn", tyString, 60, 3, 0, 0, taLeftJustify, true},
    {"-", "Type", "felttype", tyString, 60, 3, 0, 0, taLeftJustify, true},
    {"Fortegn", "+/-", "filtertal", tyString, 60, 1, 0, 0, taLeftJustify, true},
    {"", "Vend", "vendfortegn", tyString, 45, 1, 0, 0, taLeftJustify, true},
};

const QColor kKoerselLaastFarve(0xea, 0xea, 0xea);

// Text and value come from the same list, so the cell shows exactly what the line stores.
void KoerselListe(TObjectColumn *Kolonne, const QStringList &Vaerdier)
{
    Kolonne->ColButtonStyle = cbsCombo;
    Kolonne->ComboItems = Vaerdier;
    Kolonne->ComboValues = Vaerdier;
    Kolonne->ComboImmediateUpdate = true;
}

// Unchecked cast for objects from the line list or pocLinier, both of which hold this class. A
// null stays null, which AktuelLinie relies on when no line is current.
TLandsloglinieStateCO *KoerselLinie(TKOVForretningsKlasse *Obj)
{
    return static_cast<TLandsloglinieStateCO *>(Obj);
}

// Makes a bound whole-number field. Cifre is the number of digits: 6 leaves room for 999999, 4 for
// a year such as 2024. The lambda copies Cifre, so it does not depend on when With runs it.
TControl<TQ27ObjectNumEdit> HeltalsFelt(TControl<TQ27ObjectNumEdit> Felt, const char *Egenskab, int Cifre)
{
    return Felt.Bind(Egenskab).MinimumWidth(60).With([Cifre](TQ27ObjectNumEdit *E) {
        E->SetKOVDataType(TKOVNumEdit::NT_Integer);
        E->SetKOVCifre(Cifre);
        E->SetKOVDecimaler(0);
    });
}

} // namespace

TfrmLandskoersel::TfrmLandskoersel(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmLandskoersel"));
    setWindowTitle(Utf8Tekst("Landskørsel"));
    setProperty("HelpContext", HelpContext);

    // The sessions do not validate by themselves, so an unfinished line can stand while the user
    // works on others. GemKoersel validates the lines just before the save.
    const auto koersel
        = Q27_CONTROLLER(pocKoersel).Class<TLandslogStateCO>().Session(Q27_SESSION(esKoersel).NoValidation());
    const auto linier
        = Q27_CONTROLLER(pocLinier).Class<TLandsloglinieStateCO>().Session(Q27_SESSION(esLinier).NoValidation());
    reqAabn = new TKOVRequestHandler(this);
    reqAabn->setObjectName(QStringLiteral("reqAabn"));
    // The request object must outlive its handling, since reqAabn keeps pointing to it.
    reqAabn->SetKOVFreeOnRequestHandled(false);
    reqAabn->SetOnKOVExecute([this](QObject *) { Aabn(); });

    // The menus come first: the toolbar buttons are made from the mni actions, and OpretGrid needs
    // pmGrid.
    OpretMenuer();
    QWidget *toolbar = OpretToolbar();
    Build(this,
        Column({
            Widget(toolbar),
            Row({Field("Refnr.", HeltalsFelt(Q27_CONTROL(oedRefNr), "refNr", 6)),
                Field(Utf8Tekst("Kørselsdato"), Q27_CONTROL(odeKoerselsdato).Bind("koerselsdato").MinimumWidth(90)),
                Field(Utf8Tekst("Kørselsperiode"), HeltalsFelt(Q27_CONTROL(oedAarFra), "aarFra", 4)),
                Field("til", HeltalsFelt(Q27_CONTROL(oedAarTil), "aarTil", 4)), Stretch()}),
            Row({Field("Skat/Drift", Q27_CONTROL(ocbSkatDrift).Bind("skatDriftKode").MinimumWidth(50)),
                Field("Hvis-formel nr.", Q27_CONTROL(ocbHvisProcedure).Bind("hvisProcedure").MinimumWidth(170)),
                Q27_CONTROL(ochSumPrSted).Caption("Sum pr. sted").Bind("sumPrSted"),
                Q27_CONTROL(ochSumPrProdgren).Caption("Sum pr. prodgren").Bind("sumPrProdgren"),
                Q27_CONTROL(ochAnvendt).Caption("Anvendt").Bind("anvendt"), Stretch()}),
            Q27_CONTROL(lbRefTekst),
            Label("Indhold"),
            Q27_CONTROL(grIndhold).Help(GridHelpContext).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {koersel, linier});
    ocbSkatDrift->SetItems({QStringLiteral("S"), QStringLiteral("D")});
    ocbSkatDrift->SetValues({QStringLiteral("S"), QStringLiteral("D")});
    ocbSkatDrift->SetUseValues(true);
    QStringList formler;
    QStringList formelNumre;
    const char *tekster[]
        = {"Resultat > 0", "Resultat >= 0", "Resultat < 0", "Resultat <= 0", "Resultat = 0", "Resultat != 0"};
    // The numbers follow the order of the texts: i = 0 gives "601  Resultat > 0" and i = 5 gives
    // "606  Resultat != 0". The number alone is the stored value, so moving a text would change
    // the meaning of stored runs.
    for (int i = 0; i < 6; ++i) {
        formelNumre << QString::number(601 + i);
        formler << formelNumre.last() + QStringLiteral("  ") + QString::fromLatin1(tekster[i]);
    }
    ocbHvisProcedure->SetItems(formler);
    ocbHvisProcedure->SetValues(formelNumre);
    ocbHvisProcedure->SetUseValues(true);
    // The mark is for display. UpdateControlStates leaves it out of the fields it opens, and
    // MaaRedigere reads it to lock the run.
    ochAnvendt->setEnabled(false);
    fmErrorPanel->SkjulPanel();
    OpretGrid();

    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmMain, Utf8Tekst("Hjælp til Landskørsel"));
    // The label is not bound to a property, so its text is copied by hand, here and again in
    // SaetKoersel.
    pocKoersel->SetOnKOVChange([this](QObject *) {
        const TLandslogStateCO *koersel = AktuelKoersel();
        lbRefTekst->setText(koersel ? koersel->refTekst() : QString());
    });
    SetFirstControl(oedAarFra);
    SaetGenindlaesning([this] { LaesIgen(); });
}

// The controllers let go of head and line, and the grid of its controller, before the rows are
// released, so that none of them is left with a line that is gone. This is done while the child
// widgets still exist; the change handler set in the constructor writes to the label and copes
// with a null run.
TfrmLandskoersel::~TfrmLandskoersel()
{
    pocKoersel->SetObject(nullptr);
    pocLinier->SetObject(nullptr);
    grIndhold->SetKOVLookupObjectController(nullptr);
    grIndhold->ClearList();
}

void TfrmLandskoersel::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Merged into the main window's menu.
    mmMain->hide();
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmMain, punkt, "mniRediger", Utf8Tekst("&Redigér"));
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y refnr."))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger)
                .Kald([this] { NyKoersel(); });
    mniSletLinie = Handling(this, "mniSletLinie")
                       .Caption(QStringLiteral("Slet linie"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                       .Menu(rediger)
                       .Kald([this] {
                           // The shortcut belongs to the whole screen. Without the focus test,
                           // Ctrl+Delete pressed in a field of the head would remove the current
                           // line of the grid.
                           if (grIndhold->HarFokus())
                               SletLinie();
                       });
    mniFortryd = Handling(this, "mniFortryd")
                     .Dialog()
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    QMenu *vis = TilfoejMenu(mmMain, punkt, "mniVis", QStringLiteral("&Vis"));
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(Utf8Tekst("&Værktøjslinie")).Menu(vis);
    QMenu *funktioner = TilfoejMenu(mmMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    // Merged in place of the main window's menus of the same group; without a group each would replace "&Menu".
    rediger->setProperty("GroupIndex", 1);
    vis->setProperty("GroupIndex", 2);
    funktioner->setProperty("GroupIndex", 3);
    mniAabn = Handling(this, "mniAabn")
                  .Dialog()
                  .Caption(Utf8Tekst("Åbn..."))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                  .Menu(funktioner)
                  .Kald([this] { Aabn(); });
    mniSlet = Handling(this, "mniSlet").Dialog().Caption(QStringLiteral("Slet refnr.")).Menu(funktioner).Kald([this] {
        SletKoersel();
    });
    mniGem = Handling(this, "mniGem").Dialog().Caption(QStringLiteral("Gem refnr.")).Menu(funktioner).Kald([this] {
        GemKoersel();
    });
    mniKopi = Handling(this, "mniKopi").Caption(QStringLiteral("Kopi refnr.")).Menu(funktioner).Kald([this] {
        KopierKoersel();
    });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Dialog()
                       .Caption(QStringLiteral("Kontoplan"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .Kald([this] { Pickere(0); });
    mniProdgren = Handling(this, "mniProdgren")
                      .Dialog()
                      .Caption(QStringLiteral("P. gren"))
                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
                      .Menu(funktioner)
                      .Kald([this] { Pickere(1); });
    mniSted = Handling(this, "mniSted")
                  .Dialog()
                  .Caption(QStringLiteral("Sted"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                  .Menu(funktioner)
                  .Kald([this] { Pickere(2); });
    mniLommeregner = Handling(this, "mniLommeregner")
                         .Caption(QStringLiteral("Regnemaskine"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                         .Menu(funktioner)
                         .Kald([] { TQ27Lommeregner::VisLommeregner(); });

    // The context menu holds the same action objects as the menu bar, so one setEnabled in
    // UpdateControlStates covers both.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmGrid->addAction(mniSletLinie);
    pmGrid->addAction(mniFortryd);
}

QWidget *TfrmLandskoersel::OpretToolbar()
{
    cbarLandskoersel = NyControlBar(this, "cbarLandskoersel", mniVaerktoejslinie);
    Build(cbarLandskoersel,
        Row({
                Vaerktoejsknap(Q27_CONTROL(tbSletLinie), mniSletLinie, QStringLiteral("Slet linie")),
                Vaerktoejsknap(Q27_CONTROL(tbFortryd), mniFortryd, QStringLiteral("Fortryd")),
                Vaerktoejsknap(Q27_CONTROL(tbSlet), mniSlet, QStringLiteral("Slet refnr.")),
                Vaerktoejsknap(Q27_CONTROL(tbNy), mniNy, QStringLiteral("Ny refnr.")),
                Vaerktoejsknap(Q27_CONTROL(tbGem), mniGem, QStringLiteral("Gem refnr.")),
                Vaerktoejsknap(Q27_CONTROL(tbKopi), mniKopi, QStringLiteral("Kopi refnr.")),
                Vaerktoejsknap(Q27_CONTROL(tbAabn), mniAabn, Utf8Tekst("Åbn...")),
                Spacing(8),
                Vaerktoejsknap(Q27_CONTROL(tbKontoplan), mniKontoplan, QStringLiteral("Kontoplan")),
                Vaerktoejsknap(Q27_CONTROL(tbProdgren), mniProdgren, QStringLiteral("P. gren")),
                Vaerktoejsknap(Q27_CONTROL(tbSted), mniSted, QStringLiteral("Sted")),
                Stretch(1),
            })
            .Margins(2)
            .Spacing(2));
    return cbarLandskoersel;
}

void TfrmLandskoersel::OpretGrid()
{
    TQ27Grid *grid = grIndhold;
    TilfoejKolonner(grid, kLandskoerselKolonner);
    KoerselListe(grid->FindColumn(QStringLiteral("hvisSaa")), {QStringLiteral("H"), QStringLiteral("S")});
    KoerselListe(
        grid->FindColumn(QStringLiteral("virksomhedkode")), {QString(), QStringLiteral("1"), QStringLiteral("2")});
    KoerselListe(grid->FindColumn(QStringLiteral("personkode")),
        {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    KoerselListe(grid->FindColumn(QStringLiteral("feltnavn")),
        {QStringLiteral("KV1"), QStringLiteral("KV2"), QStringLiteral("BEL"), QStringLiteral("OPL")});
    KoerselListe(grid->FindColumn(QStringLiteral("felttype")),
        {QStringLiteral("SP"), QStringLiteral("DP"), QStringLiteral("EO"), QStringLiteral("IO"), QStringLiteral("SE"),
            QStringLiteral("DE"), QStringLiteral("SU"), QStringLiteral("DU"), QStringLiteral("SO"),
            QStringLiteral("DO"), QStringLiteral("SUP")});
    KoerselListe(grid->FindColumn(QStringLiteral("filtertal")), {QString(), QStringLiteral("+"), QStringLiteral("-")});
    KoerselListe(grid->FindColumn(QStringLiteral("vendfortegn")), {QStringLiteral("V"), QStringLiteral(" ")});
    // hvisSaa and lbnr together are the key of a line, so they are open on a new line only. A
    // stored line H 10 can get another account, but to become S 10 it must be deleted and entered
    // again. Both handlers below copy this lambda, which keeps the locked colour and the real edit
    // right in step.
    const auto maaRedigere = [this](TKOVForretningsKlasse *Obj, const QString &Egenskab) {
        if (!Obj || !MaaRedigere())
            return false;
        const bool noegle = Egenskab == QLatin1String("hvisSaa") || Egenskab == QLatin1String("lbnr");
        return !noegle || TKOVCorbaObject::IsNewID(Obj);
    };
    grid->SetOnKOVFieldEditAllowed([maaRedigere](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = maaRedigere(Obj, Egenskab);
    });
    grid->SetOnKOVCellColors(
        [maaRedigere](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
            // The rule also answers false for a null object; without the test for Obj, cells with
            // no line behind them would be painted as locked.
            if (Obj && !maaRedigere(Obj, Egenskab))
                Baggrund = kKoerselLaastFarve;
        });
    // A new line counts as a change at once, before a value has been typed in it.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *) { FLinierAendret = true; });
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocLinier);
    // Nothing is sent row by row: the changes gather in esLinier until GemKoersel saves head and
    // lines together or KasserAendringer rolls them back. For the same reason several new lines
    // may stand unsaved side by side.
    grid->SetKOVAutoCommit(false);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(true);
    grid->SetPopupMenu(pmGrid);
    // The widths are read from the grid, after the font is set, and not from the table. If the
    // table's widths still hold, the columns take 560; with a frame of 1 the minimum is 560 + 2 +
    // 24 = 586, so the columns fit without scrolling sideways.
    int bredde = 0;
    for (int c = 0; c < grid->ColCount(); ++c)
        bredde += grid->ColWidths(c);
    grid->setMinimumSize(bredde + 2 * grid->frameWidth() + 24, 240);
}

// Null while no run is open, so the result must be tested before use.
TLandslogStateCO *TfrmLandskoersel::AktuelKoersel() const
{
    return static_cast<TLandslogStateCO *>(pocKoersel->CurrentObject());
}

TLandsloglinieStateCO *TfrmLandskoersel::AktuelLinie() const
{
    return KoerselLinie(pocLinier->CurrentObject());
}

// An open run can be changed by user type 12 as long as it is not marked anvendt. FLaesefejl locks
// a run whose read reported errors, because the lines on the screen may then not be the whole run.
bool TfrmLandskoersel::MaaRedigere() const
{
    const TLandslogStateCO *koersel = AktuelKoersel();
    return koersel && !koersel->anvendt() && SystemKlasse()->aktuelBrugertype() == 12 && !FLaesefejl;
}

// The sessions know changed values; FLinierAendret adds lines created or removed and a run made as
// a copy. With no run open there is nothing to lose.
bool TfrmLandskoersel::HarAendringer() const
{
    return AktuelKoersel() && (esKoersel->HasChanges() || esLinier->HasChanges() || FLinierAendret);
}

void TfrmLandskoersel::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // Qt sends a show event each time the window is shown again, so FVist lets the choice of run
    // open by itself the first time only.
    if (std::exchange(FVist, true))
        return;
    // Posted and not called directly, so that the screen can finish showing before the modal
    // choice opens over it.
    reqAabn->PostRequest(nullptr);
}

// Changes are not rolled back here: callers run KasserAendringer first. A null Koersel empties the
// screen, and a null Linier gives a run without lines. The caller's reference stays the caller's;
// NyKoersel and KopierKoersel release theirs right after, and the run then lives by the
// controller's.
void TfrmLandskoersel::SaetKoersel(TLandslogStateCO *Koersel, const TKOVObjectList *Linier)
{
    grIndhold->CancelCellEdit();
    pocLinier->SetObject(nullptr);
    grIndhold->ClearList();
    pocKoersel->SetObject(Koersel);
    FLinierAendret = false;
    if (Koersel) {
        // The lines are sorted in a list of their own, by hvisSaa and within that by lbnr, so the
        // H lines stand together and the S lines together, whatever order the server or a copied
        // grid had.
        TKOVObjectList sorteret;
        for (int i = 0; Linier && i < Linier->Count(); ++i)
            sorteret.Add(static_cast<const TKOVObjectList *>(Linier)->Objects(i));
        sorteret.AddSortProperty(QStringLiteral("hvisSaa"), false);
        sorteret.AddSortProperty(QStringLiteral("lbnr"), false);
        sorteret.Sort();
        grIndhold->ShowList(&sorteret);
    }
    const TLandslogStateCO *koersel = AktuelKoersel();
    lbRefTekst->setText(koersel ? koersel->refTekst() : QString());
    UpdateControlStates();
    // A locked run has this field disabled and takes no focus. NyKoersel and KopierKoersel move
    // the focus on to the field the user must fill in first.
    if (oedAarFra->isEnabled())
        oedAarFra->setFocus();
}

// Finds the run by date and reference number. What is on the screen, unsaved changes included, is
// given up only after the server has answered; when the call fails, it all stays as it was.
void TfrmLandskoersel::LaesKoersel(TLandslogStateCO *Koersel)
{
    TKOVObjectList *koersler = nullptr;
    TKOVObjectList *linier = nullptr;
    TMultiError *fejl = nullptr;
    // Releases lists and errors on every way out, the early return after a failed call included.
    const auto frigiv = qScopeGuard([&] {
        FreeAndNilObjectList(koersler);
        FreeAndNilObjectList(linier);
        delete fejl;
    });
    TKOVDate dato;
    dato.SetAsInteger(Koersel->koerselsdato()->AsInteger());
    const int refNr = Koersel->refNr();
    const bool laest = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            // The block can run more than once. What an earlier attempt left is released first, or
            // the next answer would overwrite the pointers and leak it.
            FreeAndNilObjectList(koersler);
            FreeAndNilObjectList(linier);
            delete std::exchange(fejl, nullptr);
            SystemKlasse()->supplerendeOplysningerFacade()->hentLandslog(&dato, refNr, fejl, koersler, linier);
        });
    });
    if (!laest)
        return;
    KasserAendringer();
    // Must be set before SaetKoersel, which ends in UpdateControlStates and so asks MaaRedigere.
    // Set later, a run read with errors would open for editing.
    FLaesefejl = fejl && fejl->Count() > 0;
    SaetKoersel(
        koersler && koersler->Count() > 0 ? static_cast<TLandslogStateCO *>(koersler->Objects(0)) : nullptr, linier);
    // Errors that came along with an answer are shown after the run, so the user sees both what
    // was read and what was not.
    if (FLaesefejl)
        fmErrorPanel->VisFejlOgPanel(fejl, TKOVError::sevError, true);
}

void TfrmLandskoersel::LaesIgen()
{
    // A run is found by its date and reference number: a new one without a number has nothing to look up.
    TLandslogStateCO *koersel = AktuelKoersel();
    if (!koersel || (TKOVCorbaObject::IsNewID(koersel) && koersel->refNr() <= 0))
        return;
    // The extra reference keeps the run alive while LaesKoersel replaces it in the controller.
    // GemKoersel and Fortryd do the same.
    koersel->IncRefCount();
    const auto frigiv = qScopeGuard([koersel] { TKOVForretningsKlasse::Free(koersel); });
    LaesKoersel(koersel);
}

// The cell editor goes first, so that its text cannot reach a line after the rollback. The
// sessions know nothing of FLinierAendret, so it is cleared by hand.
void TfrmLandskoersel::KasserAendringer()
{
    grIndhold->CancelCellEdit();
    esLinier->Rollback();
    esKoersel->Rollback();
    FLinierAendret = false;
}

void TfrmLandskoersel::Aabn()
{
    TLandslogStateCO *valgt = nullptr;
    // A cancelled choice leaves the screen untouched. The chosen run serves as a key only:
    // LaesKoersel reads it afresh, and the reference received here is released at the end.
    if (TfrmAabnLandskoersel::VaelgLandskoersel(this, valgt) != Q27ModalResult::mrOk || !valgt)
        return;
    const auto frigiv = qScopeGuard([valgt] { TKOVForretningsKlasse::Free(valgt); });
    fmErrorPanel->RydFejl();
    LaesKoersel(valgt);
}

void TfrmLandskoersel::NyKoersel()
{
    // Asks for the user type and not MaaRedigere, so that a locked run on the screen does not stop
    // the user from starting a new one.
    if (SystemKlasse()->aktuelBrugertype() != 12)
        return;
    fmErrorPanel->RydFejl();
    KasserAendringer();
    // Left over from the run before, this flag would lock the new one.
    FLaesefejl = false;
    auto *ny = new TLandslogStateCO;
    ny->CreateNew();
    SaetKoersel(ny, nullptr);
    TKOVForretningsKlasse::Free(ny);
    odeKoerselsdato->setFocus();
}

void TfrmLandskoersel::KopierKoersel()
{
    TLandslogStateCO *kilde = AktuelKoersel();
    // A run marked anvendt can be copied too, which is how its contents can be worked on further.
    if (!kilde || SystemKlasse()->aktuelBrugertype() != 12)
        return;
    FLaesefejl = false;
    if (!grIndhold->UpdateCurrentRow())
        return;
    OpdaterAktivtFelt(pocKoersel);
    auto *kopi = new TLandslogStateCO;
    kopi->CreateNew();
    kopi->Assign(kilde);
    // These two come after Assign, which brings over the source's values: the copy starts as not
    // used and without a number, and the user gives it one.
    kopi->Setanvendt(false);
    kopi->SetrefNr(0);
    // The lines outlive the grid's emptying.
    TKOVObjectList linier;
    linier.Assign(grIndhold->GetObjectList());
    KasserAendringer();
    SaetKoersel(kopi, &linier);
    linier.ClearItems();
    TKOVForretningsKlasse::Free(kopi);
    // Comes after SaetKoersel, which clears the flag. The copy exists on the screen alone, so
    // closing must be refused until it is saved or dropped.
    FLinierAendret = true;
    oedRefNr->setFocus();
}

void TfrmLandskoersel::GemKoersel()
{
    TLandslogStateCO *koersel = AktuelKoersel();
    if (!koersel || !MaaRedigere())
        return;
    fmErrorPanel->RydFejl();
    // Takes the edits of the current grid row into its line; if the row is refused, the save stops
    // here.
    if (!grIndhold->UpdateCurrentRow())
        return;
    TKOVObjectList *linier = grIndhold->GetObjectList();
    // Stops at the first line that fails, shows its error and puts the focus there. Nothing has
    // been sent at that point, so the server never gets half a run.
    for (int i = 0; i < linier->Count(); ++i) {
        TLandsloglinieStateCO *linie = KoerselLinie(linier->Objects(i));
        if (!linie->Validate()) {
            VisFejl(fmErrorPanel, linie->Error(), linie);
            grIndhold->FocusErrorObject(linie);
            return;
        }
    }
    // A save by menu does not have to move the focus, so the field being typed in may not have
    // written its value yet. Without this the last entry would be missing from the save.
    OpdaterAktivtFelt(pocKoersel);
    const bool gemt = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        // The facade is asked for at each call: a reconnect on the way makes new facades.
        const auto facade = [] { return SystemKlasse()->supplerendeOplysningerFacade(); };
        // The screen holds only the run it shows: the runs of the number and date there before the save are read
        // first, so that a lost answer takes none of them for the new one.
        GemEnGang(
            koersel, [&] { return facade()->landslogFoer(koersel); }, [&] { facade()->gemLandslog(koersel, linier); },
            [&](const QSet<QString> &Foer) { return facade()->landslogGemt(koersel, linier, Foer); });
    });
    if (!gemt)
        return;
    koersel->IncRefCount();
    const auto frigiv = qScopeGuard([koersel] { TKOVForretningsKlasse::Free(koersel); });
    // The logs are emptied and not rolled back, because the values on the screen are now the
    // stored ones. LaesKoersel calls KasserAendringer, whose rollback would otherwise put the old
    // values back into the run.
    esKoersel->ClearLog();
    esLinier->ClearLog();
    FLinierAendret = false;
    // Read back by its date and number, so that the screen shows what the server holds; as a
    // stored run it then has its key fields closed.
    LaesKoersel(koersel);
}

void TfrmLandskoersel::SletKoersel()
{
    TLandslogStateCO *koersel = AktuelKoersel();
    if (!koersel || !MaaRedigere())
        return;
    fmErrorPanel->RydFejl();
    // A run that has not been stored is dropped without question or server call, as there is
    // nothing to delete there.
    if (!TKOVCorbaObject::IsNewID(koersel)) {
        const std::unique_ptr<TKOVError> spoergsmaal(
            TKOVError::CreateFmt(QString(), SpoergSlet, QString(), {QString::number(koersel->refNr())}));
        SystemKlasse()->GetErrorText(spoergsmaal.get());
        if (ShowKOVMessageBox(spoergsmaal->Text(), Utf8Tekst("Acceptér"),
                KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_TASKMODAL)
            != KOVMessageBox::IDOK)
            return;
        const bool slettet = KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] { SystemKlasse()->supplerendeOplysningerFacade()->sletLandslog(koersel); });
        });
        if (!slettet)
            return;
    }
    // Reached when the run is gone from the server or was never there. The screen is emptied
    // before the choice opens, so a cancelled choice leaves no deleted run behind.
    KasserAendringer();
    SaetKoersel(nullptr, nullptr);
    Aabn();
}

void TfrmLandskoersel::SletLinie()
{
    TLandsloglinieStateCO *linie = AktuelLinie();
    if (!linie || !MaaRedigere())
        return;
    // The line leaves the grid only. The server hears of it when GemKoersel sends the remaining
    // lines, and until then Fortryd brings it back by reading the run again.
    grIndhold->CancelCellEdit();
    grIndhold->RemoveObject(linie);
    FLinierAendret = true;
    grIndhold->RedrawList();
}

void TfrmLandskoersel::Fortryd()
{
    fmErrorPanel->RydFejl();
    TLandslogStateCO *koersel = AktuelKoersel();
    KasserAendringer();
    if (!koersel)
        return;
    // Rolling back values is not enough for a stored run, since lines may have been added or
    // removed, so it is read again. A new run has nothing to return to: the screen is emptied and
    // the choice of run opens.
    if (!TKOVCorbaObject::IsNewID(koersel)) {
        koersel->IncRefCount();
        const auto frigiv = qScopeGuard([koersel] { TKOVForretningsKlasse::Free(koersel); });
        LaesKoersel(koersel);
        return;
    }
    SaetKoersel(nullptr, nullptr);
    Aabn();
}

// Opens a dialog to look things up in: 0 accounts, 1 production branches, other values places. The
// choice is not carried over to a line; objects handed back are just released.
void TfrmLandskoersel::Pickere(int Hvilken)
{
    switch (Hvilken) {
    case 0:
        delete TfrmKontoplanDialog::VaelgKontonummer(QString(), false);
        break;
    case 1: {
        bool aendret = false;
        TfrmProdgrene::VaelgProduktionsgren(QStringLiteral("0"), QLatin1Char('L'), false, aendret);
        break;
    }
    default: {
        TSystemKlasse *system = SystemKlasse();
        // The level falls in this order: a current member gives E whatever the district is, else
        // district number -1 gives L, and other numbers give K. District 12 without a member
        // therefore opens at K.
        const QChar niveau = system->aktueltMedlem() ? QLatin1Char('E')
            : system->aktuelKredsnr() == -1          ? QLatin1Char('L')
                                                     : QLatin1Char('K');
        TKOVForretningsKlasse *sted = nullptr;
        bool aendret = false;
        if (TfrmSteder::VaelgSted(this, nullptr, false, false, niveau, sted, aendret) && sted)
            TKOVForretningsKlasse::Free(sted);
        break;
    }
    }
}

// Neither saves nor asks: with unsaved changes the close is refused and the panel says so. The
// user must save the run or undo the changes first.
bool TfrmLandskoersel::FormCloseQuery()
{
    fmErrorPanel->RydFejl();
    if (!HarAendringer())
        return true;
    VisFejl(fmErrorPanel, FejlIkkeGemt);
    return false;
}

void TfrmLandskoersel::closeEvent(QCloseEvent *Event)
{
    if (!SkaermMaaLukkes([this] { return FormCloseQuery(); })) {
        // Ignoring the event is what keeps the window open in Qt.
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmLandskoersel::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    const TLandslogStateCO *koersel = AktuelKoersel();
    const bool redigerbar = MaaRedigere();
    const bool ny = koersel && TKOVCorbaObject::IsNewID(koersel);
    const bool administrator = SystemKlasse()->aktuelBrugertype() == 12;
    for (QWidget *felt : std::initializer_list<QWidget *>{
             oedAarFra, oedAarTil, ocbSkatDrift, ocbHvisProcedure, ochSumPrSted, ochSumPrProdgren})
        felt->setEnabled(redigerbar);
    // Number and date are what LaesKoersel finds the run by, so they can be entered on a new run
    // and are closed on a stored one.
    oedRefNr->setEnabled(redigerbar && ny);
    odeKoerselsdato->setEnabled(redigerbar && ny);
    grIndhold->SetKOVEditable(redigerbar);
    grIndhold->SetKOVMaintainEmptyLine(redigerbar);
    mniSlet->setEnabled(redigerbar);
    mniSletLinie->setEnabled(redigerbar);
    // A run without lines cannot be saved, even when its head is filled in.
    mniGem->setEnabled(redigerbar && grIndhold->GetObjectList()->Count() > 0);
    // Copy and new depend on the user type and not on redigerbar, so they stay open while a used
    // or incompletely read run is shown.
    mniKopi->setEnabled(koersel && administrator);
    mniNy->setEnabled(administrator);
}

bool TfrmLandskoersel::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
