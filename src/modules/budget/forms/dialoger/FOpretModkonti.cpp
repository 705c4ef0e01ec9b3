/*
 * Runs a modal grid dialog in which counter accounts are added to one account's monthly
 * distribution and given a sum. Opret creates the dialog, Initialiser hands it the list and the
 * arguments of the server call, and exec runs it. A number typed in the grid passes through
 * KontoIndtastet and one picked in the chart through VaelgKonto; both reach HentModkonti, which
 * fetches the list and merges the unsaved lines back in. FInternOpfrisk marks changes the dialog
 * makes itself, so they are not taken for typing. Committed lines gather in FAendrede, which Opret
 * hands over after the dialog has closed.
 */
#include "modules/budget/forms/dialoger/FOpretModkonti.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyle>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetMaanedsfordelingStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingModKontoStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// These names must match the property names in kModkontoKolonner, because the grid passes them
// back to the edit, colour and new-value callbacks, which compare against them.
const QString kModKonto = QStringLiteral("konto");
const QString kModKontoTekst = QStringLiteral("kontoTekst");
const QString kModVisSum = QStringLiteral("visSum");
// Positions in kModkontoKolonner, used with GotoCell: 0 is the account and 2 the sum. They have to
// follow if the table is reordered.
constexpr int kModKontoKolonne = 0;
constexpr int kModSumKolonne = 2;

const TQ27Kolonne kModkontoKolonner[] = {
    {"", "", "konto", tyEmbedded, 68, 7, 0, 0, taLeftJustify, true},
    {"", "", "kontoTekst", tyString, 190, 40},
    {"", "", "visSum", tyNumeric, 60, 11, 11, 0, taRightJustify, true, true, true},
};

// Gives null for a null object and for another class, so callers test the result instead of the
// argument.
TBudgetMaanedsfordelingModKontoStateCO *SomModkonto(TObject *Obj)
{
    return dynamic_cast<TBudgetMaanedsfordelingModKontoStateCO *>(Obj);
}

// NullValue stands for no line at all, while 0 is a line whose account is zero. MaaRedigere and
// SumIndtastet treat the two differently.
int ModGrund(const TBudgetMaanedsfordelingModKontoStateCO *Linie)
{
    return Linie ? Linie->konto()->GetGrundkonto() : TQ27KontoNr::NullValue;
}

// A null line counts as not new, so the result of SomModkonto can be passed on untested.
bool ErNyModkonto(const TBudgetMaanedsfordelingModKontoStateCO *Linie)
{
    return Linie && TKOVCorbaObject::IsNewID(Linie);
}

// Colours the server sends are red, green, blue from the high byte down; a line typed here has none and
// shows as an open cell.
QColor ModFarveRGB(int Rgb)
{
    if (Rgb <= 0)
        return kHvid;
    // For example 0xFF8000 gives red 255, green 128 and blue 0.
    return QColor((Rgb >> 16) & 0xFF, (Rgb >> 8) & 0xFF, Rgb & 0xFF);
}

} // namespace

// The grid part is built into its own widget before the splitter is built into the dialog.
// OpretGrid and the connections come after both Build calls, because they use the controls and the
// controller declared there.
TfrmOpretModkonti::TfrmOpretModkonti(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOpretModkonti"));
    setWindowTitle(QStringLiteral("Opret modkonti"));
    setSizeGripEnabled(true);
    // Both lists exist from the start, so the grid has an empty list to show when Initialiser is
    // given none, and Committet can add without a test.
    FModKonti = new TKOVObjectList();
    FAendrede = new TKOVObjectList();

    const auto modkonto
        = Q27_CONTROLLER(pocModkonto).Class<TBudgetMaanedsfordelingModKontoStateCO>().Session(Q27_SESSION(esMain));

    pmModKonto = new QMenu(this);
    pmModKonto->setObjectName(QStringLiteral("pmModKonto"));
    pmiFortryd = pmModKonto->addAction(QStringLiteral("Fortryd"));
    pmiFortryd->setObjectName(QStringLiteral("pmiFortryd"));
    pmiFortryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    pmiFortryd->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The action must belong to the dialog as well as to the menu: with the context set above,
    // Ctrl+Z then works from the grid and its cell editor while the menu is closed.
    addAction(pmiFortryd);

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    auto *top = new QWidget(splitter);
    Build(top,
        Column({Q27_CONTROL(panModkonto)
                       .PanelNumber(1)
                       .Layout(Column({Q27_CONTROL(gridModKonti).MinimumSize(345, 200).Stretch(1)}).Margins(0))
                       .Stretch(1)})
            .Margins(0));
    fmErrorPanel = new TfmErrorPanel(splitter);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    fmErrorPanel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    splitter->addWidget(top);
    splitter->addWidget(fmErrorPanel);
    // Extra height goes to the grid; the error panel has stretch 0 and does not compete for it.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    Build(this,
        Column({
            Widget(splitter).Stretch(1),
            Q27_CONTROL(panButton).PanelNumber(2).NoFrame().Layout(
                Row({Stretch(), Q27_CONTROL(btnOK).Caption("Overfør").Default(),
                        Q27_CONTROL(btnClose).Caption("Luk").NoAutoDefault()})
                    .Margins(0)),
        }),
        {modkonto});
    fmErrorPanel->SkjulPanel();

    OpretGrid();
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(pmiFortryd, &QAction::triggered, this, [this] { pmiFortrydClick(); });
    SetFirstControl(gridModKonti);
}

TfrmOpretModkonti::~TfrmOpretModkonti()
{
    // After Opret both FValgt and FAendrede are null here, since it has taken them over. The
    // controller and the grid let go of the lines before FModKonti is freed, so that neither is
    // left pointing at released objects.
    TKOVForretningsKlasse::Free(FValgt);
    pocModkonto->SetObject(nullptr);
    gridModKonti->SetKOVLookupObjectController(nullptr);
    gridModKonti->ClearList();
    FreeAndNilObjectList(FModKonti);
    FreeAndNilObjectList(FAendrede);
}

// Gives the grid its columns, its editing rules and its callbacks, and connects esMain's error and
// commit events. It runs once, from the constructor, before there is a list to show.
void TfrmOpretModkonti::OpretGrid()
{
    TilfoejKolonner(gridModKonti, kModkontoKolonner);
    gridModKonti->Loaded();
    gridModKonti->SetKOVLookupObjectController(pocModkonto);
    gridModKonti->SetKOVAutoCommit(true);
    gridModKonti->SetKOVEditable(true);
    gridModKonti->SetKOVMaintainEmptyLine(true);
    gridModKonti->SetKOVMultipleNewObjects(true);
    gridModKonti->SetPopupMenu(pmModKonto);
    gridModKonti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The columns widen to their figures in this font: the dialog shows them whole.
    int bredde = 0;
    for (int c = 0; c < gridModKonti->ColCount(); ++c)
        bredde += gridModKonti->ColWidths(c);
    // The scroll bar is permanently on, so its width is part of the sum. With columns of 318
    // pixels in all, a frame of 1 and a bar of 17 the result is 318 + 2 + 17 + 4 = 341, and the
    // floor of 345 applies.
    gridModKonti->setMinimumWidth(std::max(345,
        bredde + 2 * gridModKonti->frameWidth() + gridModKonti->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4));
    gridModKonti->SetOnKOVFieldEditAllowed([this](TObject *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(SomModkonto(Obj), Egenskab);
    });
    gridModKonti->SetOnKOVCellColors([this](TObject *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
        const TBudgetMaanedsfordelingModKontoStateCO *linie = SomModkonto(Obj);
        Baggrund = kIkkeRedigerbar;
        Tekst = Qt::black;
        // A null line also leaves here, which is why linie can be used without a test below.
        // Stored lines and a read-only dialog keep the closed background in each column.
        if (FLaesKun || !ErNyModkonto(linie))
            return;
        if (Egenskab == kModVisSum)
            Baggrund = ModFarveRGB(linie->baggrundsfarveRGB());
        else if (Egenskab == kModKonto)
            Baggrund = kOpslag;
    });
    gridModKonti->SetOnKOVNewValue([this](TObject *Obj, const QString &Egenskab, TKOVError *&Fejl) {
        TBudgetMaanedsfordelingModKontoStateCO *linie = SomModkonto(Obj);
        // Without the FInternOpfrisk test, a text or sum set by the dialog itself would come back
        // in here and could start another server call.
        if (!linie || FInternOpfrisk)
            return;
        if (Egenskab == kModKonto)
            KontoIndtastet(linie, Fejl);
        else if (Egenskab == kModVisSum)
            SumIndtastet(linie);
    });
    gridModKonti->RegistrerVisMulighedId(kModKontoKolonne, [this](TVisMulighederController *) { VaelgKonto(); });

    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        // The error passed in goes before the one stored on the object; the latter is used when
        // the session names no error of its own.
        fmErrorPanel->VisFejl(Error ? Error : (Obj ? Obj->Error() : nullptr), TfmErrorPanel::tyFejl, true);
        Handled = true;
        UpdateControlStates();
    });
    esMain->SetOnKOVEditCommitObjectList([this](TKOVList *Objekter) { Committet(Objekter); });
    // Opret reads this flag after exec: without it the gathered lines are thrown away.
    esMain->SetOnKOVPostCommit([this](QObject *) { FCommitted = true; });
}

// Takes ownership of ModKonti and frees the list held before; a null argument keeps the present
// list. Fordeling and Kolonne are kept as plain pointers without a reference, so the caller must
// hold them while the dialog is open.
void TfrmOpretModkonti::Initialiser(TKOVObjectList *ModKonti, TBudgetMaanedsfordelingStateCO *Fordeling, int KontoGrund,
    int KontoSpec, TKolonneOpstillingStateCO *Kolonne, bool EksternOpstilling, bool Opfoelgning, int AktueltModul,
    int KontoKilde, bool LaesKun)
{
    if (ModKonti && ModKonti != FModKonti) {
        FreeAndNilObjectList(FModKonti);
        FModKonti = ModKonti;
    }
    FFordeling = Fordeling;
    FKontoGrund = KontoGrund;
    FKontoSpec = KontoSpec;
    FKolonne = Kolonne;
    FEksternOpstilling = EksternOpstilling;
    FOpfoelgning = Opfoelgning;
    FAktueltModul = AktueltModul;
    FKontoKilde = KontoKilde;
    FLaesKun = LaesKun;
    const TSystemKlasse *system = SystemKlasse();
    // Without a current member the number is 0.
    FSystemNummer = system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    FCommitted = false;
    FAendrede->ClearItems();
    VisListe();
    gridModKonti->GotoCell(kModKontoKolonne, gridModKonti->FixedRows());
    UpdateControlStates();
}

// Refills the grid from FModKonti with FInternOpfrisk set. The rollback object restores the
// earlier value instead of false, so a call from code that has already set the flag leaves it set.
void TfrmOpretModkonti::VisListe()
{
    const QScopedValueRollback<bool> intern(FInternOpfrisk, true);
    gridModKonti->GenindlaesListe(FModKonti);
}

TBudgetMaanedsfordelingModKontoStateCO *TfrmOpretModkonti::AktuelModkonto() const
{
    return SomModkonto(pocModkonto->CurrentObject());
}

// Tests from the general to the particular. A line without an account yet is open in each column.
// A new line with account 4010 has account and sum open, a stored line with 4010 has both closed,
// and a stored line with account 0 has just the account open.
bool TfrmOpretModkonti::MaaRedigere(TBudgetMaanedsfordelingModKontoStateCO *Linie, const QString &Egenskab) const
{
    if (FLaesKun)
        return false;
    if (FInternOpfrisk || !Linie || ModGrund(Linie) == TQ27KontoNr::NullValue)
        return true;
    if (Egenskab == kModKonto)
        return ErNyModkonto(Linie) || ModGrund(Linie) == 0;
    if (Egenskab == kModVisSum)
        return ErNyModkonto(Linie);
    return false;
}

// False does not mean that a list was shown: when there was nothing to ask the server about,
// HentModkonti leaves vis false and the grid is not touched.
bool TfrmOpretModkonti::ListMedModkonto(int ModKontoGrund, int ModKontoSpec, bool ListLinier, bool *KontoFindes)
{
    bool vis = false;
    if (HentModkonti(ModKontoGrund, ModKontoSpec, ListLinier, KontoFindes, vis))
        return true;
    if (vis) {
        VisListe();
        gridModKonti->GotoCell(kModKontoKolonne, gridModKonti->FixedRows());
    }
    return false;
}

// There are three outcomes: true when the call failed and its error is in the panel, false with
// Vis false when the column or account allows no listing, and false with Vis true when FModKonti
// holds a fresh list. The caller refreshes the grid, because KontoIndtastet has to wait until the
// cell is stored.
bool TfrmOpretModkonti::HentModkonti(
    int ModKontoGrund, int ModKontoSpec, bool ListLinier, bool *KontoFindes, bool &Vis, QString *Tekst)
{
    Vis = false;
    if (KontoFindes)
        *KontoFindes = false;
    if (!FKolonne || FKolonne->opgType() == budget::OpgaveType::DEFAULTOPGAVE
        || (FKontoGrund == 0 && FKontoSpec == 0)) {
        FFordeling = nullptr;
        return false;
    }
    // The lines typed and not yet stored are the user's: the server's list does not hold them.
    TKOVObjectList nye;
    // Each line in nye has a reference of its own, given back here on the way out. It keeps the
    // line alive while the server call replaces the list it came from.
    const auto frigivNye = qScopeGuard([&nye] { nye.ClearItems(); });
    if (const TKOVObjectList *vist = gridModKonti->GetObjectList()) {
        for (int i = 0; i < vist->Count(); ++i) {
            TBudgetMaanedsfordelingModKontoStateCO *linie = SomModkonto(vist->Objects(i));
            // The grid's empty line has no account and is therefore not carried over.
            if (ErNyModkonto(linie) && ModGrund(linie) > 0) {
                linie->IncRefCount();
                nye.Add(linie);
            }
        }
    }

    TKOVObjectList *linier = nullptr;
    TKOVObjectList *saldi = nullptr;
    TKontoStateCO *konto = nullptr;
    TKontoStateCO *modKonto = nullptr;
    TBudgetMaanedsfordelingStateCO *fordeling = nullptr;
    // Frees what the call handed back, on the early return and on an exception too. FModKonti is
    // left out, since the dialog goes on using it.
    const auto frigiv = qScopeGuard([&] {
        FreeAndNilObjectList(linier);
        FreeAndNilObjectList(saldi);
        TKOVForretningsKlasse::Free(konto);
        TKOVForretningsKlasse::Free(modKonto);
        TKOVForretningsKlasse::Free(fordeling);
    });
    const bool hentet = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            fordeling = MedGenforsoeg([&] {
                return SystemKlasse()->BudgetFacade()->listMaanedsfordeling(FSystemNummer, FKontoGrund, FKontoSpec,
                    FKolonne, FAktueltModul, linier, FEksternOpstilling, saldi, FModKonti, ModKontoGrund, ModKontoSpec,
                    false, FOpfoelgning, konto, modKonto, FKontoKilde, ListLinier);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (!hentet) {
        UpdateControlStates();
        return true;
    }
    // The call receives FModKonti by reference and the list is needed below even if it came back
    // null.
    if (!FModKonti)
        FModKonti = new TKOVObjectList();
    for (int i = 0; i < nye.Count(); ++i) {
        auto *linie = static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(nye.Objects(i));
        bool findes = false;
        for (int j = 0; j < FModKonti->Count() && !findes; ++j) {
            const TBudgetMaanedsfordelingModKontoStateCO *m = SomModkonto(FModKonti->Objects(j));
            // The comparison uses the whole number, account and specification together. If the
            // server already returned the number typed, its line stays and the typed one is
            // dropped; otherwise the typed line is appended.
            findes = m && m->konto()->AsInteger() == linie->konto()->AsInteger();
        }
        if (!findes) {
            // FModKonti needs its own reference, because the guard on nye gives back the one taken
            // above.
            linie->IncRefCount();
            FModKonti->Add(linie);
        }
    }
    // An account object without an ObjectID counts as unknown.
    if (KontoFindes)
        *KontoFindes = modKonto && !modKonto->ObjectID().isEmpty();
    if (Tekst && modKonto)
        *Tekst = modKonto->tekstKontoplan();
    FSidsteGrund = ModKontoGrund;
    FSidsteUnder = ModKontoSpec;
    Vis = true;
    return false;
}

// Checks an account number while the grid is still storing the cell. A refusal goes back through
// Fejl; an accepted number gets its text at once, while the refresh of the grid is queued.
void TfrmOpretModkonti::KontoIndtastet(TBudgetMaanedsfordelingModKontoStateCO *Linie, TKOVError *&Fejl)
{
    const int grund = Linie->konto()->GetGrundkonto();
    const int under = Linie->konto()->GetSpecifikation();
    if (grund <= 0)
        return;
    // A refused number is undone once the grid has shown its error.
    const auto fortryd = [this] { QTimer::singleShot(0, this, [this] { gridModKonti->CancelCellEdit(); }); };
    // Both parts must be equal: for account 4010/20 the counter account 4010/30 is let through.
    if (grund == FKontoGrund && under == FKontoSpec) {
        Fejl = TKOVError::CreateCode(kModKonto, ModkontoErKontoen, QString());
        fortryd();
        return;
    }
    bool findes = false;
    bool vis = false;
    QString tekst;
    // No Fejl is set here, as the failed call has already put its error in the panel.
    if (HentModkonti(grund, under, false, &findes, vis, &tekst))
        return;
    if (!findes) {
        Fejl = TKOVError::CreateCode(kModKonto, UkendtKonto, QString());
        fortryd();
        return;
    }
    if (!vis)
        return;
    {
        const QScopedValueRollback<bool> intern(FInternOpfrisk, true);
        Linie->SetkontoTekst(tekst);
    }
    fmErrorPanel->RydFejl();
    // The grid is shown again after the cell it is storing: the row goes on to the sum.
    Linie->IncRefCount();
    // The queued step gives back the reference taken just above, which keeps Linie valid until
    // then. VisListe comes first, because the row is looked up in the list as newly shown.
    QTimer::singleShot(0, this, [this, Linie] {
        const auto frigiv = qScopeGuard([Linie] { TKOVForretningsKlasse::Free(Linie); });
        VisListe();
        const QScopedValueRollback<bool> intern(FInternOpfrisk, true);
        GaaTilRaekke(Linie, kModSumKolonne);
        UpdateControlStates();
    });
}

// Keeps a sum from standing on a line without an account: it is set to 0 and the cursor goes back
// to the account column, queued because the grid is still storing this cell. A null marker on a
// line with an account becomes 0 as well.
void TfrmOpretModkonti::SumIndtastet(TBudgetMaanedsfordelingModKontoStateCO *Linie)
{
    const QScopedValueRollback<bool> intern(FInternOpfrisk, true);
    if (ModGrund(Linie) == 0) {
        Linie->SetvisSum(0);
        QTimer::singleShot(0, this, [this] { gridModKonti->GotoCell(kModKontoKolonne, gridModKonti->Row()); });
    } else if (Linie->visSum() <= TQ27CorbaObject::NullFloat) {
        Linie->SetvisSum(0);
    }
}

void TfrmOpretModkonti::GaaTilRaekke(const TBudgetMaanedsfordelingModKontoStateCO *Linie, int Kolonne)
{
    const int raekke = gridModKonti->RowOfObject(Linie);
    // The line may be gone from the grid, for instance when the server's list held the same
    // account; the cursor then stays where it is.
    if (raekke < 0)
        return;
    gridModKonti->GotoCell(Kolonne, raekke);
    if (gridModKonti->isVisible())
        gridModKonti->setFocus();
}

// Picks an account in the chart for a new line; stored lines and a read-only dialog ignore the
// request. A null result means that nothing was chosen.
void TfrmOpretModkonti::VaelgKonto()
{
    TBudgetMaanedsfordelingModKontoStateCO *linie = AktuelModkonto();
    if (FLaesKun || !linie || !ErNyModkonto(linie) || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    QString tekst;
    const std::unique_ptr<TQ27KontoNr> valgt(TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(
        gridModKonti->Cells(gridModKonti->Col(), gridModKonti->Row()), true, tekst));
    if (!valgt)
        return;
    {
        const TKOVSessionScope session(esMain);
        // The number is set with the flag on, so that KontoIndtastet does not look it up too;
        // ListMedModkonto does that below.
        const QScopedValueRollback<bool> intern(FInternOpfrisk, true);
        linie->Setkonto(valgt.get());
        linie->SetkontoTekst(tekst);
    }
    // ListMedModkonto may drop this line in favour of the server's, and the reference keeps the
    // pointer usable for the row search afterwards.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    if (ListMedModkonto(valgt->GetGrundkonto(), valgt->GetSpecifikation(), true))
        return;
    const QScopedValueRollback<bool> intern(FInternOpfrisk, true);
    GaaTilRaekke(linie, kModSumKolonne);
    gridModKonti->RedrawCurrentRow();
}

// A line committed several times is entered once. Each entry holds a reference, since the list
// outlives the dialog.
void TfrmOpretModkonti::Committet(TKOVList *Objekter)
{
    for (TObject *o : *Objekter) {
        TBudgetMaanedsfordelingModKontoStateCO *linie = SomModkonto(o);
        if (!linie || FAendrede->IndexOf(linie) >= 0)
            continue;
        linie->IncRefCount();
        FAendrede->Add(linie);
    }
}

void TfrmOpretModkonti::btnOKClick()
{
    // A refused row keeps the dialog open, with the user's text still in it.
    if (!gridModKonti->UpdateCurrentRow())
        return;
    TBudgetMaanedsfordelingModKontoStateCO *aktuel = AktuelModkonto();
    if (aktuel && ModGrund(aktuel) > 0) {
        // The new reference is taken before the old one is released, which also holds when both
        // are the same line. A current line without an account leaves FValgt as it was.
        aktuel->IncRefCount();
        TKOVForretningsKlasse::Free(FValgt);
        FValgt = aktuel;
    }
    done(Q27ModalResult::mrOk);
}

void TfrmOpretModkonti::btnCloseClick()
{
    reject();
}

// Esc and the window's close button end here too, by way of QDialog. Clearing FCommitted makes
// Opret report no changed lines, even if some were committed while the dialog was open.
void TfrmOpretModkonti::reject()
{
    gridModKonti->CancelCellEdit();
    FCommitted = false;
    done(Q27ModalResult::mrCancel);
}

void TfrmOpretModkonti::pmiFortrydClick()
{
    if (!FLaesKun)
        gridModKonti->CancelCellEdit();
}

// Sets the read-only state again on each call, including after errors and refreshes, and lets the
// splitter adapt to whether the error panel is in use.
void TfrmOpretModkonti::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    gridModKonti->SetKOVEditable(!FLaesKun);
    gridModKonti->SetKOVMaintainEmptyLine(!FLaesKun);
    pmiFortryd->setEnabled(!FLaesKun);
    TSplitterController::OpdaterFejlpanelOgGrid(gridModKonti, nullptr, fmErrorPanel);
}

bool TfrmOpretModkonti::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

TKOVObjectList *TfrmOpretModkonti::Opret(TKOVObjectList *&ModKonti, TBudgetMaanedsfordelingModKontoStateCO *&Valgt,
    TBudgetMaanedsfordelingStateCO *Fordeling, int KontoGrund, int KontoSpec, TKolonneOpstillingStateCO *Kolonne,
    bool EksternOpstilling, bool Opfoelgning, int AktueltModul, int KontoKilde, bool LaesKun, int &ModalResultat)
{
    const std::unique_ptr<TfrmOpretModkonti> dialog(TfrmQ27Dialog::Create<TfrmOpretModkonti>(ApplicationMainForm()));
    // The caller's pointer is null from here until the final list is assigned, so the list has one
    // owner while the dialog runs.
    dialog->Initialiser(std::exchange(ModKonti, nullptr), Fordeling, KontoGrund, KontoSpec, Kolonne, EksternOpstilling,
        Opfoelgning, AktueltModul, KontoKilde, LaesKun);
    ModalResultat = dialog->exec();
    if (!dialog->FCommitted)
        dialog->FAendrede->ClearItems();
    if (dialog->FValgt)
        Valgt = std::exchange(dialog->FValgt, nullptr);
    // The final list: the counter accounts shown that have an account, the empty line left out.
    auto *endelig = new TKOVObjectList();
    // Built whichever way the dialog was closed. Each line gets a reference for the caller,
    // because the dialog's destructor gives back those of its own list.
    if (const TKOVObjectList *vist = dialog->gridModKonti->GetObjectList()) {
        for (int i = 0; i < vist->Count(); ++i) {
            TBudgetMaanedsfordelingModKontoStateCO *linie = SomModkonto(vist->Objects(i));
            if (ModGrund(linie) > 0) {
                linie->IncRefCount();
                endelig->Add(linie);
            }
        }
    }
    ModKonti = endelig;
    // The exchange leaves null behind, so the destructor does not free the list being returned.
    return std::exchange(dialog->FAendrede, nullptr);
}
