/*
 * Implements the editable grid frame behind four kinds of link between a picture and number
 * ranges: account intervals, references, controls and collections. The shared class does the
 * editing, and a constant table per kind supplies the class name and the functions that list,
 * save, delete, create and copy its rows. A subclass calls Opret to build the grid, after which
 * Opsaet supplies the controller and LaesListe fetches the rows. A committed row reaches the
 * server through the edit session's post-commit hook, and errors go to the form's panel. The
 * frames share one copied row through the controller, which must be forgotten before that row
 * leaves its grid.
 */
#include "modules/opgoerelseadmin/forms/frameDatatilknytning.h"

#include <algorithm>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelseadmin/businessclasses/BetingelseStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/IntervalStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/KontrolStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelseadmin/businessclasses/OpsamlingsnummerStateCO.h"
#include "modules/opgoerelseadmin/businessclasses/ReferencenummerStateCO.h"
#include "modules/opgoerelseadmin/forms/FDatatilknytning.h"

using namespace Q27Layout;

namespace {

// The background of the condition columns on the property and the partnership.
const QColor kBetingelseFarve(0xBF, 0xC4, 0xD0);

// The condition's properties in column order: four letters, then nineteen codes.
const char *const kBetingelser[]
    = {"opgaveMoms", "opgaveSkat", "opgaveDrift", "opgaveLikvid", "virkType", "iSIS", "iSDelt", "vtype", "selskab",
        "beskatningsform", "momsprincip", "stedMoms", "skatStatistik", "kontrolTS", "stedDrift", "pgren",
        "driftStatistik", "foeiStatistik", "prodOmfang", "analyser", "almKontrD", "sammenligtal", "budgetkontrol"};

// Runs parallel to kBetingelser by index, so an entry added, removed or moved in one must be
// changed in the other too. Entry 6, belonging to "iSDelt", is replaced by the title the frame
// passes in.
const char *const kBetingelseTitler[]
    = {"M", "S", "D", "L", "KortPer", "I/S", "I/S-Delt", "Vtype", "Selskab", "VS/PS/KA", "MP", "MST", "AlmkontrS", "TS",
        "DSted", "P-gren", "StatD", "FØI", "StatPgren", "UdenEkstra", "ProdGrLag", "MedEkstra", "Bktr"};

bool ErFarvetBetingelse(const QString &Egenskab)
{
    // Compared with the full path, such as "betingelse.vtype", because that is the name the grid
    // passes for a column of the condition.
    for (const char *navn : {"virkType", "iSIS", "iSDelt", "vtype", "selskab", "beskatningsform"})
        if (Egenskab == QLatin1String("betingelse.") + QLatin1String(navn))
            return true;
    return false;
}

// The columns of a frame: its own, the 23 of the condition when it has one, then the last ones. The
// texts live as long as the program.
std::vector<TQ27Kolonne> RammeKolonner(std::initializer_list<TQ27Kolonne> Egne, bool MedBetingelse,
    const char *DeltTitel, std::initializer_list<TQ27Kolonne> Sidste)
{
    // The columns keep bare pointers into these byte arrays, so the arrays are static. They are
    // filled on the first call that needs the condition and left alone after that, which keeps the
    // pointers handed out earlier valid.
    static std::vector<QByteArray> stier;
    std::vector<TQ27Kolonne> kolonner(Egne);
    if (MedBetingelse) {
        if (stier.empty())
            for (const char *navn : kBetingelser)
                stier.push_back(QByteArray("betingelse.") + navn);
        for (int i = 0; i < 23; ++i) {
            // The first four properties are letters and become string columns; the remaining ones
            // are integer columns.
            const bool bogstav = i < 4;
            const char *titel = i == 6 ? DeltTitel : kBetingelseTitler[i];
            // Seven pixels per byte plus 8, but at least 22: "M" would give 15 and gets 22,
            // "KortPer" gets 57. qstrlen counts bytes, not characters, so a Danish letter in UTF-8
            // counts twice.
            const int bredde = std::max(22, int(qstrlen(titel)) * 7 + 8);
            kolonner.push_back({titel, "", stier[size_t(i)].constData(), bogstav ? tyString : tyInteger, bredde, 1,
                bogstav ? 0 : 1, 0, taCenter, true});
        }
    }
    kolonner.insert(kolonner.end(), Sidste);
    return kolonner;
}

constexpr TQ27Kolonne kTilknytningLnr{"Lnr", "", "loebenr", tyInteger, 36, 3, 3, 0, taRightJustify, true};

TOpgoerelseAdminFacadeCO *TilknytningsFacade()
{
    return SystemKlasse()->opgoerelseAdminFacade();
}

// A list call, once more after EReconnected.
template<class TKald>
TKOVObjectList *HentTilknytninger(TKald Kald)
{
    // Lives until the function returns, so the wait cursor also covers the repeated call.
    const TTimeglas timeglas;
    return MedGenforsoeg(Kald);
}

void KopierBetingelse(TBetingelseStateCO *Fra, TBetingelseStateCO *Til)
{
    // With either side missing nothing is copied, and the target keeps the condition it has.
    if (!Fra || !Til)
        return;
    for (const char *navn : kBetingelser) {
        const QString egenskab = QString::fromLatin1(navn);
        // Copies by property name, so whatever is listed in kBetingelser is carried over when a
        // row is pasted, and a property left out of that list is not.
        Til->SetPropertyByName(egenskab, Fra->GetPropertyByName(egenskab));
    }
}

} // namespace

// The usage code stays at the null value until Opsaet sets it.
TfmDatatilknytning::TfmDatatilknytning(QWidget *Parent)
    : TframeQ27(Parent)
    , FAnvendelseskode(TQ27CorbaObject::NullInt)
{ }

TfmDatatilknytning::~TfmDatatilknytning()
{
    // Runs while the child controls still exist, since Qt deletes them later in the base class.
    // The pointers are null if Opret never ran, hence the tests.
    if (ocFrame)
        ocFrame->SetObject(nullptr);
    if (grFrame) {
        // The controller is detached before the list is cleared, so that emptying the grid no
        // longer reaches it.
        grFrame->SetKOVLookupObjectController(nullptr);
        grFrame->ClearList();
    }
}

void TfmDatatilknytning::Opret(const TTilknytningsArt &Art, std::span<const TQ27Kolonne> Kolonner)
{
    // Only the address is kept, so the kind must outlive the frame; the constants in this file do.
    FArt = &Art;

    // Creates the label, grid, controller and edit session, which the rest of the method sets up
    // and which are null before.
    Build(this,
        Column({Q27_CONTROL(panRamme).Layout(Column({
                                                        Q27_CONTROL(lbOverskrift),
                                                        Q27_CONTROL(grFrame).MinimumSize(300, 120).Stretch(1),
                                                    })
                                                 .Margins(2))})
            .Margins(0),
        {Q27_CONTROLLER(ocFrame).Class(QString::fromLatin1(Art.Klasse)).Session(Q27_SESSION(esFrame))});
    lbOverskrift->setBuddy(grFrame);

    TilfoejKolonner(grFrame, Kolonner);
    grFrame->Loaded();
    grFrame->BrugSkaermensSkrift();
    grFrame->SetKOVLookupObjectController(ocFrame);
    grFrame->SetKOVAutoCommit(true);
    grFrame->SetKOVEditable(true);
    grFrame->SetKOVMaintainEmptyLine(true);
    grFrame->SetKOVMultipleNewObjects(false);
    grFrame->SetKOVAutoDisableFarve(true);
    // Reads the flag at each request instead of once, so SkrivebeskytRamme takes effect on a grid
    // that is already set up.
    grFrame->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = !FSkrivebeskyttet; });
    grFrame->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Tekst) {
            // Text and background are decided separately: a faulty row shows red text also in the
            // coloured condition columns.
            if (Obj && Obj->Error())
                Tekst = kRoed;
            if (!FSkrivebeskyttet && ErFarvetBetingelse(Kolonne))
                Baggrund = kBetingelseFarve;
        });

    pmFrame = new QMenu(this);
    pmFrame->setObjectName(QStringLiteral("pmFrame"));
    const auto punkt = [this](const char *Navn, const QString &Caption, const QKeySequence &Genvej) {
        QAction *a = pmFrame->addAction(Caption);
        a->setObjectName(QString::fromLatin1(Navn));
        a->setShortcut(Genvej);
        // Each frame has the same shortcuts. Limited to the frame and its children, Ctrl+Y works
        // in the frame with the focus and is not ambiguous between frames in one window.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The action is added to the frame as well as to the menu, because the shortcut context
        // looks at the widget the action belongs to.
        addAction(a);
        return a;
    };
    mniNy = punkt("mniNy", QStringLiteral("&Ny"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mniSlet = punkt("mniSlet", QStringLiteral("&Slet"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mniFortryd = punkt("mniFortryd", QStringLiteral("&Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mniKopier = punkt("mniKopier", QStringLiteral("Kopier"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mniSaetInd = punkt("mniSaetInd", QString::fromUtf8("Sæt Ind"), QKeySequence(Qt::CTRL | Qt::Key_V));
    grFrame->SetPopupMenu(pmFrame);
    connect(pmFrame, &QMenu::aboutToShow, this, [this] { SaetMenuTilstand(); });
    connect(mniNy, &QAction::triggered, this, [this] { NyRaekke(); });
    connect(mniSlet, &QAction::triggered, this, [this] { SletAktuelRaekke(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { FortrydRaekke(); });
    connect(mniKopier, &QAction::triggered, this, [this] { KopierRaekke(); });
    connect(mniSaetInd, &QAction::triggered, this, [this] {
        // Ctrl+V can arrive without the menu having been opened, so the enabled state may be out
        // of date and is worked out again before it is trusted.
        SaetMenuTilstand();
        if (mniSaetInd->isEnabled())
            SaetIndRaekke();
    });

    // This is where an edited row is sent to the server: the commit moves the cell values into the
    // object, and the hook then saves the current row.
    esFrame->SetOnKOVPostCommit([this](QObject *) {
        if (TKOVForretningsKlasse *raekke = AktuelRaekke())
            GemRaekke(raekke);
        // Put off until control is back in the event loop, when the commit has finished. The form
        // is the timer's context object, so the call is dropped if the form is destroyed first.
        if (FController)
            QTimer::singleShot(0, FController->Form, [form = FController->Form] { form->UpdateControlStates(); });
    });
    esFrame->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        if (FController)
            TfrmQ27::VisFejl(FController->Form->fmErrorPanel, Fejl, Obj);
        // The error is shown in the panel first, then the row is drawn again so that its text
        // turns red.
        TegnFejlramtRaekke(Obj);
        // Marks the error as dealt with here, since it has already been shown.
        Handled = true;
    });
}

void TfmDatatilknytning::Opsaet(TDatatilknytningController *Controller, int Anvendelseskode, const QString &Overskrift,
    int PanelNummer, int HelpContext)
{
    FController = Controller;
    FAnvendelseskode = Anvendelseskode;
    const int amp = Overskrift.indexOf(QLatin1Char('&'));
    // The letter after the first '&', in upper case: "K&onti" gives 'O'. A caption without '&', or
    // with it as the last character, gives a null QChar.
    FBogstav = amp >= 0 && amp + 1 < Overskrift.size() ? Overskrift.at(amp + 1).toUpper() : QChar();
    lbOverskrift->setText(Overskrift);
    panRamme->SetKOVPanelNummer(PanelNummer);
    // Zero means no help context of its own, and the property is then left unset.
    if (HelpContext)
        panRamme->setProperty("HelpContext", HelpContext);
}

void TfmDatatilknytning::TegnFejlramtRaekke(TKOVForretningsKlasse *Obj)
{
    const TKOVObjectList *liste = grFrame->GetObjectList();
    // The index is -1 without a list, without an object or when the row is not in the list; the
    // redraw is then skipped, but the form's controls are still updated.
    if (const int index = liste && Obj ? liste->IndexOf(Obj) : -1; index >= 0)
        grFrame->RedrawRow(index);
    if (FController)
        FController->Form->UpdateControlStates();
}

void TfmDatatilknytning::LaesListe()
{
    // The picture comes from the controller, so before Opsaet there is nothing to read and the
    // grid stays as it is.
    if (!FController)
        return;
    const QString billede = FController->BilledId;
    VisListe(HentTilknytninger([&] { return FArt->Liste(TilknytningsFacade(), FAnvendelseskode, billede); }));
}

void TfmDatatilknytning::GemRaekke(TKOVForretningsKlasse *Raekke)
{
    // The message of an earlier attempt is removed first, so what the panel shows afterwards
    // belongs to this save.
    if (FController)
        FController->Form->fmErrorPanel->RydFejl();
    const TTimeglas timeglas;
    // The grid's current list goes along because the check for a save whose answer was lost takes
    // it as the known rows.
    FArt->Gem(Raekke, FController->BilledId, FAnvendelseskode, grFrame->GetObjectList());
}

void TfmDatatilknytning::SletRaekke(TKOVForretningsKlasse *Raekke)
{
    FArt->Slet(TilknytningsFacade(), Raekke);
}

void TfmDatatilknytning::VisListe(TKOVObjectList *Liste)
{
    // The copied row is one of the rows about to be replaced, so it is forgotten before the grid
    // lets go of it. A copy taken in another frame stays.
    if (FController && FController->UdklipRamme == this)
        FController->GlemUdklip();
    // A null list empties the grid, as an empty one would.
    if (!Liste) {
        grFrame->RydListe();
        return;
    }
    // Sorted before it is shown, so that the rows appear by running number and grid indexes agree
    // with the list.
    Liste->AddSortProperty(QStringLiteral("loebenr"), false);
    Liste->Sort();
    grFrame->ShowList(Liste);
    // The list is consumed: the caller gives up its reference by calling this and must not use the
    // list afterwards.
    FreeAndNilObjectList(Liste);
}

void TfmDatatilknytning::SkrivebeskytRamme()
{
    // Set before the repaint, because the colour callback tests it and then drops the background
    // of the condition columns.
    FSkrivebeskyttet = true;
    grFrame->SetKOVMaintainEmptyLine(false);
    grFrame->SetKOVEditable(false);
    grFrame->update();
    // They stay disabled, since SaetMenuTilstand returns early for a protected frame.
    for (QAction *a : {mniNy, mniSlet, mniFortryd, mniKopier, mniSaetInd})
        a->setEnabled(false);
}

void TfmDatatilknytning::SaetMenuTilstand()
{
    if (FSkrivebeskyttet)
        return;
    // The empty input line counts as a row of the frame's class.
    const bool paaTomLinie
        = grFrame->KOVMaintainEmptyLine() && grFrame->Row() - grFrame->FixedRows() == grFrame->GetObjectList()->Count();
    // With one fixed row and five objects, grid row 6 is the empty line, as 6 - 1 equals the
    // count. It has no object, yet a paste there is allowed because NyRaekke makes the row.
    const bool harRaekke = AktuelRaekke() || paaTomLinie;
    const TKOVForretningsKlasse *udklip = FController ? FController->Udklip : nullptr;
    // Compares the copied row's class with the frame's kind, so an interval can be pasted among
    // intervals but not among controls.
    mniSaetInd->setEnabled(harRaekke && udklip && udklip->ClassType()->ClassName() == QLatin1String(FArt->Klasse));
}

TKOVForretningsKlasse *TfmDatatilknytning::AktuelRaekke() const
{
    return grFrame->GetCurrentObject();
}

bool TfmDatatilknytning::GemAktuelRaekke()
{
    return grFrame->UpdateCurrentRow();
}

bool TfmDatatilknytning::HarFejl() const
{
    const TKOVObjectList *liste = grFrame->GetObjectList();
    // A missing list counts as having no errors.
    for (int i = 0; liste && i < liste->Count(); ++i)
        if (liste->Objects(i)->Error())
            return true;
    return false;
}

void TfmDatatilknytning::NyRaekke()
{
    if (FSkrivebeskyttet)
        return;
    const TKOVForretningsKlasse *aktuel = AktuelRaekke();
    // A new row that nobody has typed in is reused, so repeated use of "Ny" does not pile up blank
    // rows. SaetIndRaekke also counts on this row being the current one afterwards.
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel) && !grFrame->IsRowModified())
        return;
    TKOVForretningsKlasse *ny = FArt->Ny();
    // Releases this method's own reference on every way out, also when inserting throws.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    const int fast = grFrame->FixedRows();
    int index = 0;
    // The new row goes below the current one. With one fixed row, three objects and the empty line
    // there are five grid rows: from row 2 the index is 2, after the second object. From row 4,
    // the empty line, it is 3, the end of the list, where adding one would point past it.
    if (!grFrame->GetObjectList()->IsEmpty())
        index = grFrame->Row() == grFrame->RowCount() - 1 ? grFrame->Row() - fast : grFrame->Row() - fast + 1;
    grFrame->DoNewObjectCreated(ny);
    grFrame->InsertObject(ny, index, true, true);
    grFrame->setFocus();
}

void TfmDatatilknytning::SletAktuelRaekke()
{
    if (FSkrivebeskyttet)
        return;
    TKOVForretningsKlasse *raekke = AktuelRaekke();
    if (!raekke)
        return;
    // The controller points to the row itself, so the copy is given up before the row goes.
    if (FController && FController->Udklip == raekke)
        FController->GlemUdklip();
    // Ends any cell edit first, so that half-typed text is not carried into the deletion.
    grFrame->CancelCellEdit();
    // Keeps the row alive until the method ends, although the grid may drop its reference on
    // removal while the error callback and the index test still use the pointer.
    raekke->IncRefCount();
    const auto frigiv = qScopeGuard([raekke] { TKOVForretningsKlasse::Free(raekke); });
    // A row that was never stored is unknown to the server and is just taken out of the grid.
    if (!TKOVCorbaObject::IsNewID(raekke)) {
        // Unsaved changes are discarded before the stored row is deleted.
        esFrame->Rollback();
        // If the server refuses, the method returns here: the row stays in the grid, is redrawn
        // with its error and keeps the focus.
        if (!TfrmQ27::KaldOgVisFejl(FController ? FController->Form->fmErrorPanel : nullptr,
                [&] {
                    const TTimeglas timeglas;
                    SletRaekke(raekke);
                },
                {.Ryd = true,
                    .Obj = raekke,
                    .Fokus = grFrame,
                    .Bip = true,
                    .Derefter = [this, raekke](const EKOVSaveException &) { TegnFejlramtRaekke(raekke); }}))
            return;
    }
    // The row is looked up again because the steps before may already have taken it out of the
    // list.
    if (grFrame->GetObjectList()->IndexOf(raekke) >= 0)
        grFrame->RemoveObject(raekke);
    grFrame->setFocus();
    if (FController)
        FController->Form->UpdateControlStates();
}

void TfmDatatilknytning::FortrydRaekke()
{
    if (FSkrivebeskyttet)
        return;
    grFrame->CancelCellEdit();
    // The error is cleared before the redraw below, since the colour callback paints the text red
    // as long as the row carries one.
    if (TKOVForretningsKlasse *raekke = AktuelRaekke(); raekke && raekke->Error())
        raekke->SetError(nullptr);
    grFrame->RedrawCurrentRow();
    if (FController) {
        FController->Form->fmErrorPanel->RydFejl();
        // HarFejl may give another answer once the error is gone, so the form's controls are
        // evaluated again.
        FController->Form->UpdateControlStates();
    }
}

void TfmDatatilknytning::KopierRaekke()
{
    if (FSkrivebeskyttet || !FController)
        return;
    if (TKOVForretningsKlasse *raekke = AktuelRaekke()) {
        // Remembers the row itself, not a copy of its values: changes made to it before the paste
        // are pasted too. Without a current row the earlier choice stays.
        FController->Udklip = raekke;
        // The frame is stored too, so that VisListe can tell whether its own list holds the copied
        // row.
        FController->UdklipRamme = this;
    }
}

void TfmDatatilknytning::SaetIndRaekke()
{
    if (FSkrivebeskyttet || !FController || !FController->Udklip)
        return;
    TKOVForretningsKlasse *udklip = FController->Udklip;
    // Holds the copied row for the whole paste, whatever creating a new row does to the grid.
    udklip->IncRefCount();
    const auto frigiv = qScopeGuard([udklip] { TKOVForretningsKlasse::Free(udklip); });
    NyRaekke();
    TKOVForretningsKlasse *ny = AktuelRaekke();
    // NyRaekke may have kept the current row, and if that is the copied one there is nothing to
    // paste onto. The class test keeps the casts in the kind's copy function valid.
    if (!ny || ny == udklip || ny->ClassType()->ClassName() != QLatin1String(FArt->Klasse))
        return;
    {
        // The values are set within the frame's edit session, whose scope ends before the row is
        // marked and redrawn.
        const TKOVSessionScope session(esFrame);
        FArt->Kopier(udklip, ny);
    }
    // The values came from code and not from typing, so the row is marked as changed by hand;
    // otherwise NyRaekke would take it for an untouched row and reuse it.
    grFrame->SetRowModified();
    grFrame->RedrawCurrentRow();
}

// Account intervals.

namespace {

const std::vector<TQ27Kolonne> &IntervalKolonner()
{
    // Built on the first call and shared by later frames. Without the condition there are three
    // columns, and the title argument is not used.
    static const std::vector<TQ27Kolonne> kolonner = RammeKolonner(
        {kTilknytningLnr, {"KtoFra", "", "kontonummerFra", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true},
            {"KtoTil", "", "kontonummerTil", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true}},
        false, "", {});
    return kolonner;
}

const std::vector<TQ27Kolonne> &ReferenceKolonner()
{
    // Three columns of its own plus the 23 of the condition, 26 in all.
    static const std::vector<TQ27Kolonne> kolonner = RammeKolonner(
        {kTilknytningLnr, {"SupFra", "", "kontonummerFra", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true},
            {"SupTil", "", "kontonummerTil", tyEmbedded, 75, 7, 0, 0, taLeftJustify, true}},
        true, "I/S-Delt", {});
    return kolonner;
}

const std::vector<TQ27Kolonne> &KontrolKolonner()
{
    // Three columns of its own, the 23 of the condition and two check boxes, 28 in all. The title
    // passed for "iSDelt" has ten characters counting the final space, which makes that column 78
    // pixels wide.
    static const std::vector<TQ27Kolonne> kolonner
        = RammeKolonner({kTilknytningLnr, {"KntFra", "", "kontrolNrFra", tyInteger, 56, 6, 6, 0, taRightJustify, true},
                            {"KntTil", "", "kontrolNrTil", tyInteger, 56, 6, 6, 0, taRightJustify, true}},
            true, "I/S-Delet ",
            {{"prBillede", "", "prBillede", tyBoolean, 64, 1, 0, 0, taCenter, true},
                {"prLinie", "", "prLinie", tyBoolean, 56, 1, 0, 0, taCenter, true}});
    return kolonner;
}

const std::vector<TQ27Kolonne> &OpsamlingKolonner()
{
    static const std::vector<TQ27Kolonne> kolonner
        = RammeKolonner({kTilknytningLnr, {"OpsFra", "", "opsNrFra", tyInteger, 56, 6, 6, 0, taRightJustify, true},
                            {"OpsTil", "", "opsNrTil", tyInteger, 56, 6, 6, 0, taRightJustify, true}},
            true, "I/S-Delet ",
            {{"prBillede", "", "prBillede", tyBoolean, 64, 1, 0, 0, taCenter, true},
                {"prLinie", "", "prLinie", tyBoolean, 56, 1, 0, 0, taCenter, true}});
    return kolonner;
}

// Running number and the check boxes of a control or collection range.
void KopierNummerFelter(TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til)
{
    for (const char *navn : {"loebenr", "prBillede", "prLinie"}) {
        const QString egenskab = QString::fromLatin1(navn);
        Til->SetPropertyByName(egenskab, Fra->GetPropertyByName(egenskab));
    }
}

// The four kinds. A row of a kind is always of its class, so the casts hold.

template<class TRaekke>
TKOVForretningsKlasse *NyTilknytning()
{
    return CreateNew<TRaekke>();
}

// The entries of a kind are given by position: class name, list, save, delete, create, copy. The
// class name is also what the paste test compares with, so it has to match the class created.
const TTilknytningsArt kIntervalArt{
    "TIntervalStateCO",
    [](TOpgoerelseAdminFacadeCO *Facade, int Anvendelseskode, const QString &Billede) {
        return Facade->listIntervaller(Anvendelseskode, Billede);
    },
    [](TKOVForretningsKlasse *Raekke, const QString &Billede, int Anvendelseskode, const TKOVObjectList *Kendte) {
        auto *interval = static_cast<TIntervalStateCO *>(Raekke);
        // Picture and usage are written at each save, because a new or pasted row does not get
        // them from its copy function.
        interval->Setbilledid(Billede);
        interval->Setanvendelseskode(Anvendelseskode);
        // Its repeat after a lost answer would be refused as overlapping the interval the first call stored.
        GemEnGang([interval] { TilknytningsFacade()->gemInterval(interval); },
            [interval, Kendte] { return TilknytningsFacade()->intervalGemt(interval, Kendte); });
    },
    [](TOpgoerelseAdminFacadeCO *Facade, TKOVForretningsKlasse *Raekke) {
        Facade->sletInterval(static_cast<TIntervalStateCO *>(Raekke));
    },
    &NyTilknytning<TIntervalStateCO>,
    [](TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) {
        auto *fra = static_cast<TIntervalStateCO *>(Fra);
        auto *til = static_cast<TIntervalStateCO *>(Til);
        til->SetkontonummerFra(fra->kontonummerFra());
        til->SetkontonummerTil(fra->kontonummerTil());
        til->SetkontoGrundFra(fra->kontoGrundFra());
        til->SetkontoGrundTil(fra->kontoGrundTil());
        til->SetkontoSpecFra(fra->kontoSpecFra());
        til->SetkontoSpecTil(fra->kontoSpecTil());
        // The running number is copied as well, so a pasted row starts with the same number as its
        // source.
        til->Setloebenr(fra->loebenr());
    },
};

const TTilknytningsArt kReferenceArt{
    "TReferencenummerStateCO",
    [](TOpgoerelseAdminFacadeCO *Facade, int Anvendelseskode, const QString &Billede) {
        return Facade->listReferenceNummer(Anvendelseskode, Billede);
    },
    [](TKOVForretningsKlasse *Raekke, const QString &Billede, int Anvendelseskode, const TKOVObjectList *Kendte) {
        auto *reference = static_cast<TReferencenummerStateCO *>(Raekke);
        reference->Setbilledid(Billede);
        reference->Setanvendelseskode(Anvendelseskode);
        // Its repeat after a lost answer would store a second range and condition beside the first.
        GemEnGang([reference] { TilknytningsFacade()->gemReferenceNummer(reference); },
            [reference, Kendte] { return TilknytningsFacade()->referenceNummerGemt(reference, Kendte); });
    },
    [](TOpgoerelseAdminFacadeCO *Facade, TKOVForretningsKlasse *Raekke) {
        Facade->sletReferenceNummer(static_cast<TReferencenummerStateCO *>(Raekke));
    },
    &NyTilknytning<TReferencenummerStateCO>,
    [](TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) {
        auto *fra = static_cast<TReferencenummerStateCO *>(Fra);
        auto *til = static_cast<TReferencenummerStateCO *>(Til);
        til->SetkontonummerFra(fra->kontonummerFra());
        til->SetkontonummerTil(fra->kontonummerTil());
        // The reference numbers have no column in the grid but are copied along with the account
        // numbers the user sees.
        til->SetrefNrFra(fra->refNrFra());
        til->SetrefNrTil(fra->refNrTil());
        til->Setloebenr(fra->loebenr());
        // Fills the new row's own condition value by value, so the two rows do not come to share
        // one condition object.
        KopierBetingelse(fra->betingelse(), til->betingelse());
    },
};

// Control and collection numbers are saved under no usage.
const TTilknytningsArt kKontrolArt{
    "TKontrolStateCO",
    [](TOpgoerelseAdminFacadeCO *Facade, int Anvendelseskode, const QString &Billede) {
        return Facade->listKontroller(Anvendelseskode, Billede);
    },
    [](TKOVForretningsKlasse *Raekke, const QString &Billede, int, const TKOVObjectList *Kendte) {
        auto *kontrol = static_cast<TKontrolStateCO *>(Raekke);
        kontrol->Setbilledid(Billede);
        // The first function stores the range; the second tells, from the known rows, whether it
        // was stored, so that a lost answer need not lead to a second save.
        GemEnGang([kontrol] { TilknytningsFacade()->gemKontrol(kontrol); },
            [kontrol, Kendte] { return TilknytningsFacade()->kontrolGemt(kontrol, Kendte); });
    },
    [](TOpgoerelseAdminFacadeCO *Facade, TKOVForretningsKlasse *Raekke) {
        Facade->sletKontrol(static_cast<TKontrolStateCO *>(Raekke));
    },
    &NyTilknytning<TKontrolStateCO>,
    [](TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) {
        auto *fra = static_cast<TKontrolStateCO *>(Fra);
        auto *til = static_cast<TKontrolStateCO *>(Til);
        til->SetkontrolNrFra(fra->kontrolNrFra());
        til->SetkontrolNrTil(fra->kontrolNrTil());
        // Takes the untyped rows, because the three fields are reached by property name and are
        // the same for controls and collections.
        KopierNummerFelter(Fra, Til);
        KopierBetingelse(fra->betingelse(), til->betingelse());
    },
};

const TTilknytningsArt kOpsamlingArt{
    "TOpsamlingsnummerStateCO",
    [](TOpgoerelseAdminFacadeCO *Facade, int Anvendelseskode, const QString &Billede) {
        return Facade->listOpsamlingsnummer(Anvendelseskode, Billede);
    },
    [](TKOVForretningsKlasse *Raekke, const QString &Billede, int, const TKOVObjectList *Kendte) {
        auto *opsamling = static_cast<TOpsamlingsnummerStateCO *>(Raekke);
        opsamling->Setbilledid(Billede);
        // Works as for controls: the save is paired with a check that it got through, and the
        // usage code is left out of the row.
        GemEnGang([opsamling] { TilknytningsFacade()->gemOpsamlingsnummer(opsamling); },
            [opsamling, Kendte] { return TilknytningsFacade()->opsamlingsnummerGemt(opsamling, Kendte); });
    },
    [](TOpgoerelseAdminFacadeCO *Facade, TKOVForretningsKlasse *Raekke) {
        Facade->sletOpsamlingsnummer(static_cast<TOpsamlingsnummerStateCO *>(Raekke));
    },
    &NyTilknytning<TOpsamlingsnummerStateCO>,
    [](TKOVForretningsKlasse *Fra, TKOVForretningsKlasse *Til) {
        auto *fra = static_cast<TOpsamlingsnummerStateCO *>(Fra);
        auto *til = static_cast<TOpsamlingsnummerStateCO *>(Til);
        til->SetopsNrFra(fra->opsNrFra());
        til->SetopsNrTil(fra->opsNrTil());
        KopierNummerFelter(Fra, Til);
        KopierBetingelse(fra->betingelse(), til->betingelse());
    },
};

} // namespace

TfmInterval::TfmInterval(QWidget *Parent)
    : TfmDatatilknytning(Parent)
{
    setObjectName(QStringLiteral("fmInterval"));
    // Ties the frame to its kind and columns but reads nothing; the rows come once Opsaet has
    // supplied a controller and LaesListe is called.
    Opret(kIntervalArt, IntervalKolonner());
}

TfmBetingelser::TfmBetingelser(QWidget *Parent)
    : TfmDatatilknytning(Parent)
{
    setObjectName(QStringLiteral("fmBetingelser"));
    Opret(kReferenceArt, ReferenceKolonner());
}

TfmKontrolBetingelser::TfmKontrolBetingelser(QWidget *Parent)
    : TfmDatatilknytning(Parent)
{
    setObjectName(QStringLiteral("fmKontrolBetingelser"));
    Opret(kKontrolArt, KontrolKolonner());
}

TfmOpsamlingsnummerBetingelser::TfmOpsamlingsnummerBetingelser(QWidget *Parent)
    : TfmDatatilknytning(Parent)
{
    setObjectName(QStringLiteral("fmOpsamlingsnummerBetingelser"));
    // Kind and columns must belong together, since the columns name properties of the class the
    // kind creates.
    Opret(kOpsamlingArt, OpsamlingKolonner());
}
