/*
 * Holds the common machinery of the budget windows: it builds the tabs, loads their lists, and
 * keeps detail level, chosen column and side panels in step. IndlaesFaneListe fetches columns and
 * lines and passes them to VisFaneListe, which stores the columns in FKolonner, where Kolonne
 * finds them by number. SkiftDetaljeNiveau remembers the grid position and gives its callback a
 * rebuild function of the kind NiveauPaaResultat and NiveauPaaBalance take. The balance tab counts
 * two values, primo and ultimo, for each column, so its chosen number is converted wherever it
 * meets a plain column number.
 */
#include "modules/budget/forms/FBudgetSuper.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Button.h"
#include "controls/Q27Label.h"
#include "controls/Q27Layout.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

const QString kBudgetDubletOverskrift = QString::fromUtf8("Konti findes i andre sammendrag i træet:");
const QString kBudgetLinieskift = QStringLiteral("\r\n");

} // namespace

// TfrmBudgetSuper -------------------------------------------------------------------------------------------

TfrmBudgetSuper::TfrmBudgetSuper(QWidget *Owner, Qt::WindowFlags Flags)
    : TfrmQ27(Owner, Flags)
    , imgListPadlocks(std::make_unique<TKOVImageList>(13, 14))
{
    setWindowTitle(QStringLiteral("frmBudgetSuper"));
    // After a change the server may have kept, the active tab shows what the server holds.
    SaetGenindlaesning([this] { OpdaterAktivSide(this); });
}

TfrmBudgetSuper::~TfrmBudgetSuper() = default;

void TfrmBudgetSuper::ClearFejlPanel()
{
    fmErrorPanel->RydFejl();
}

void TfrmBudgetSuper::VisFejlIPanel(const TKOVError *Fejl, bool Ryd)
{
    VisFejl(fmErrorPanel, Fejl, nullptr, Ryd);
}

// The line's own error replaces what the panel showed before.
bool TfrmBudgetSuper::LinieGyldig(TKOVForretningsKlasse *Linie)
{
    if (Linie->Validate())
        return true;
    VisFejlIPanel(Linie->Error(), true);
    return false;
}

bool TfrmBudgetSuper::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return TfrmQ27::VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmBudgetSuper::IsAnlaegsKartotekKonto(int KontoGrund) const
{
    return GetBalanceKontoType(KontoGrund) == 2;
}

// N counts from 1, so column 1 is object 0. Null comes back before columns are loaded and for a
// number out of range. Do not keep the pointer across VisFaneListe, which can replace FKolonner.
TKolonneOpstillingStateCO *TfrmBudgetSuper::Kolonne(int N) const
{
    if (!FKolonner || N < 1 || N > FKolonner->Count())
        return nullptr;
    return dynamic_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(N - 1));
}

// Turns a chosen value into its column. On the balance tab 1 and 2 belong to column 1, and 3 and 4
// to column 2; elsewhere the number is the column itself. Zero or less means that none is chosen.
TKolonneOpstillingStateCO *TfrmBudgetSuper::ValgtKolonneAf(int Valgt, bool Balance) const
{
    if (Valgt <= 0)
        return nullptr;
    return Kolonne(Balance ? (Valgt + 1) / 2 : Valgt);
}

void TfrmBudgetSuper::keyPressEvent(QKeyEvent *Event)
{
    // The glyphs that Alt with keypad digits would type are swallowed.
    static const QString glyffer = QString::fromUtf8("☺☻♥♀♪▼");
    // Only the first character of the text is tested. Accepting the event keeps it from going on
    // to the parent widget.
    if (!Event->text().isEmpty() && glyffer.contains(Event->text().at(0))) {
        Event->accept();
        return;
    }
    TfrmQ27::keyPressEvent(Event);
}

// Returns true when the key was Ctrl+U or Ctrl+P, even if the menu item is absent or disabled, so
// the caller can treat the key as used.
bool TfrmBudgetSuper::KlikUdskriftMedCtrl(const QKeyEvent *Event)
{
    // Masking leaves out the keypad flag and the like, while Ctrl together with Alt or Shift is
    // still refused.
    const Qt::KeyboardModifiers mod = Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (mod != Qt::ControlModifier || (Event->key() != Qt::Key_U && Event->key() != Qt::Key_P))
        return false;
    const TSystemKlasse *system = SystemKlasse();
    QWidget *hoved = system ? system->Hovedvindue() : nullptr;
    const QString navn = Event->key() == Qt::Key_U ? QStringLiteral("mniVisUdskrift2") : QStringLiteral("mniUdskriv");
    // The item is found by object name in the main window, so renaming it there would silently
    // disconnect the key.
    if (QAction *punkt = hoved ? hoved->findChild<QAction *>(navn) : nullptr; punkt && punkt->isEnabled())
        punkt->trigger();
    return true;
}

void TfrmBudgetSuper::SaetOverskriftSkrift(TQ27Label *Titel, TQ27Label *Opstilling)
{
    const std::pair<TQ27Label *, int> labels[] = {{Titel, 37}, {Opstilling, 20}};
    for (const auto &[label, pixels] : labels) {
        QFont skrift(QStringLiteral("Arial"));
        skrift.setPixelSize(pixels);
        skrift.setBold(true);
        label->setFont(skrift);
        label->setStyleSheet(QStringLiteral("color: #000080"));
    }
}

// Appends a red padlock and then a green one, so their image numbers depend on this order and on
// what the list already held. MedBen adds straight legs below the arc.
void TfrmBudgetSuper::TilfoejHaengelaase(bool MedBen)
{
    for (const QColor &farve : {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0xC0, 0x00)}) {
        QPixmap billede(13, 14);
        billede.fill(Qt::transparent);
        QPainter maler(&billede);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(QPen(farve.darker(130), 2));
        maler.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree from three o'clock, so 180 * 16 draws the
        // upper half of the ellipse. The body is painted afterwards and covers the lower ends of
        // the shackle.
        maler.drawArc(QRect(3, 1, 7, 9), 0, 180 * 16);
        if (MedBen) {
            maler.drawLine(3, 5, 3, 7);
            maler.drawLine(10, 5, 10, 7);
        }
        maler.setPen(QPen(farve.darker(150), 1));
        maler.setBrush(farve);
        maler.drawRect(QRect(1, 6, 11, 7));
        // The painter must let go of the pixmap before the pixmap is handed on.
        maler.end();
        imgListPadlocks->Add(billede);
    }
}

// Rebuilds the columns and moves to Kolonne with the same row and scroll position. Both are read
// before Opbyg, which may change them, and the top row is set last so that scrolling caused by the
// cursor moves does not stand.
void TfrmBudgetSuper::NyDetaljeKolonne(TQ27TreeGrid *Grid, int Kolonne, const std::function<void()> &Opbyg)
{
    const int raekke = Grid->Row();
    const int top = Grid->TopRow();
    Opbyg();
    Grid->OpdaterVisning();
    Grid->SetCurrentRow(raekke);
    Grid->SetCurrentCol(Kolonne);
    Grid->SetTopRowChecked(top);
}

int TfrmBudgetSuper::detaljeNiveau() const
{
    if (rbDetaljeNiveau3->isChecked())
        return 3;
    return rbDetaljeNiveau2->isChecked() ? 2 : 1;
}

// isVisibleTo asks whether a panel would show if this window did, so the answer does not depend on
// the window being on screen yet.
bool TfrmBudgetSuper::SidePanelVist() const
{
    return panFordelingBalance->isVisibleTo(this) || panAnlaegsKartotek->isVisibleTo(this);
}

// Runs one change of detail level. The callback gets the level, a column it may alter, and a
// rebuild function that puts the row and scroll position back. That function refers to local
// variables here, so it must not be kept after the callback returns.
void TfrmBudgetSuper::SkiftDetaljeNiveau(TQ27TreeGrid *Grid, bool GenvisEditor, const std::function<void()> &Opbyg,
    const std::function<void(int Niveau, int &Kolonne, const TGenopbyg &Genopbyg)> &Niveau)
{
    // Checking a radio button can lead back here, so a switch already under way is not started
    // again.
    if (FNiveauSkifter || FOpretter)
        return;
    FNiveauSkifter = true;
    const int niveau = detaljeNiveau();
    TTimeglas timeglas;
    // The guard also runs if the callback throws; otherwise the flag would stay set and block
    // every later switch.
    const auto slut = qScopeGuard([this] {
        rbVisAnvendte->setEnabled(true);
        rbVisAlle->setEnabled(true);
        FNiveauSkifter = false;
    });
    if (GenvisEditor)
        Grid->GenvisEditor();
    const int top = Grid->TopRow();
    const int raekke = Grid->Row();
    // A copy: what the callback assigns to it reaches the grid only through the rebuild function.
    int kolonne = Grid->Col();
    const TGenopbyg genopbyg = [&](int Kolonne) { GenopbygKolonner(Grid, raekke, top, Kolonne, Opbyg); };
    Niveau(niveau, kolonne, genopbyg);
    Grid->setFocus();
}

// With a Panel, toggles just that one. Without, it works on the two balance panels: if either is
// shown both are hidden, otherwise the account type picks one. BalanceKontoType is called only in
// that last case. The result tells whether a panel is shown afterwards.
bool TfrmBudgetSuper::SkiftSidePanel(TQ27Panel *Panel, const std::function<int()> &BalanceKontoType)
{
    if (Panel) {
        Panel->setVisible(!Panel->isVisibleTo(this));
        return Panel->isVisibleTo(this);
    }
    if (SidePanelVist()) {
        panFordelingBalance->hide();
        panAnlaegsKartotek->hide();
    } else {
        const int type = BalanceKontoType();
        panFordelingBalance->setVisible(type != 2);
        panAnlaegsKartotek->setVisible(type == 2);
    }
    return SidePanelVist();
}

// Moves the chosen column one step and stops at 1 and at Graense, then sets the two buttons to
// match the new position.
void TfrmBudgetSuper::TrinValgtKolonne(
    int &Valgt, int Retning, int Graense, bool Balance, TQ27Button *Forrige, TQ27Button *Naeste)
{
    if (Retning < 0 && Valgt > 1)
        --Valgt;
    else if (Retning > 0 && Valgt < Graense)
        ++Valgt;
    // With a side panel open, the balance tab skips the even numbers, which are the ultimo values.
    // From 1 a step forward gives 2 and then 3; from 3 a step back gives 2 and then 1. Graense
    // must be at least 1 here, since std::clamp needs its lower bound not to exceed the upper.
    if (Balance && SidePanelVist() && Valgt % 2 == 0)
        Valgt = std::clamp(Valgt + Retning, 1, Graense);
    Naeste->setEnabled(Valgt < Graense);
    Forrige->setEnabled(Valgt > 1);
}

// Checks the button without starting SkiftDetaljeNiveau, which returns while the flag is set. The
// earlier value is put back instead of false, so a call made during a switch does not lift that
// switch's guard.
void TfrmBudgetSuper::MarkerNiveau3()
{
    const bool skifter = FNiveauSkifter;
    FNiveauSkifter = true;
    rbDetaljeNiveau3->setChecked(true);
    FNiveauSkifter = skifter;
}

// Raekke and Top must be read before the call, because Opbyg may disturb them.
void TfrmBudgetSuper::GenopbygKolonner(
    TQ27TreeGrid *Grid, int Raekke, int Top, int Kolonne, const std::function<void()> &Opbyg)
{
    Opbyg();
    Grid->OpdaterVisning();
    Grid->SetCurrentRow(Raekke);
    Grid->SetTopRowChecked(Top);
    Grid->SetCurrentCol(Kolonne);
}

// Settles the chosen column and the side panel for a new level, then rebuilds. At level 2 with
// Valgt 4 and no panel, Valgt stays 4 and the cursor goes to column 6. At level 1 the same Valgt
// also leads to column 6, but Valgt becomes 0. An open panel gives column 3 in either case.
void TfrmBudgetSuper::NiveauPaaResultat(int Niveau, int &Kolonne, int &Valgt, int Aktuel, TQ27Panel *Panel,
    const std::function<void()> &VisSkjul, const TGenopbyg &Genopbyg)
{
    int d = 0;
    if (Niveau >= 2) {
        // Without an earlier choice the current column is used, and column 1 if that is 0 too.
        d = Valgt >= 1 ? Valgt : Aktuel;
        if (d == 0)
            d = 1;
    } else if (Valgt >= 1) {
        Kolonne = Valgt + 2;
    }
    // The panel is closed while Valgt still holds the old column and opened after it has the new
    // one. VisSkjul is a toggle, so each call is guarded by the panel's present state.
    if (Niveau <= 2 && Panel->isVisibleTo(this))
        VisSkjul();
    Valgt = d;
    if (Niveau == 3 && !Panel->isVisibleTo(this))
        VisSkjul();
    Genopbyg(Panel->isVisibleTo(this) ? 3 : (Valgt < 1 ? Kolonne : Valgt + 2));
}

// The balance counterpart of NiveauPaaResultat, working on the members instead of a Valgt handed
// in. With valgtKolonneBalanceRedigering 3, levels 2 and 3 choose value 5, the primo value of
// column 3, and without a panel the cursor goes to grid column 4.
void TfrmBudgetSuper::NiveauPaaBalance(
    int Niveau, int &Kolonne, const std::function<void()> &VisSkjul, const TGenopbyg &Genopbyg, bool ForrestVedPanel)
{
    int h = 0;
    // Any value below 1 counts as column 1.
    if (Niveau >= 2)
        h = valgtKolonneBalanceRedigering < 1 ? 1 : valgtKolonneBalanceRedigering * 2 - 1;
    else if (valgtKolonneBalance >= 1)
        Kolonne = valgtKolonneBalance + 2;
    if (Niveau <= 2 && SidePanelVist())
        VisSkjul();
    // Set between closing and opening the panel, so that an opening VisSkjul finds the new choice.
    valgtKolonneBalance = h;
    if (Niveau == 3 && !SidePanelVist())
        VisSkjul();
    Genopbyg(SidePanelVist() ? 2 : (h < 1 ? Kolonne : (h + 1) / 2 + 1));
    if (ForrestVedPanel && SidePanelVist())
        gridBalance->SetLeftCol(0);
    btnNavForrigeBalance->setVisible(Niveau >= 2);
    btnNavNaesteBalance->setVisible(Niveau >= 2);
    // Balance steps over primo and ultimo values: two chosen columns a screen column.
    btnNavNaesteBalance->setEnabled(valgtKolonneBalance < 2 * NavGraense() - 1);
    btnNavForrigeBalance->setEnabled(valgtKolonneBalance > 1);
}

// Takes the column from the tab just left to the new one and returns it. At level 1 no column is
// chosen, so the choices and the buttons are left as they are.
int TfrmBudgetSuper::BaerKolonneOverFaneskift()
{
    fanebladSkiftet = false;
    const int k = kolonneVedFaneskift;
    if (detaljeNiveauVedFaneskift != 1) {
        // The columns are set before the radio button is checked, so that handlers run by the
        // check already see them.
        VaelgKolonneVedFaneskift(k);
        (detaljeNiveauVedFaneskift == 2 ? rbDetaljeNiveau2 : rbDetaljeNiveau3)->setChecked(true);
    }
    return k;
}

// K is a plain column number. K = 3 gives 3 for the result and financing tabs, and for balance the
// value 5, the primo value of column 3.
void TfrmBudgetSuper::VaelgKolonneVedFaneskift(int K)
{
    valgtKolonneResultat = K;
    valgtKolonneFinansiering = K;
    valgtKolonneBalance = 2 * K - 1;
    valgtKolonneBalanceRedigering = K;
}

// With a null Overskrift the caption becomes a label without a member; otherwise the label's
// pointer is stored for the caller.
Q27Layout::TItem TfrmBudgetSuper::DetaljeNiveauPanel(TQ27Label **Overskrift)
{
    using namespace Q27Layout;
    auto panel = Q27_CONTROL(panVis).NoFrame();
    const QString tekst = QStringLiteral("Detalje niveau:");
    const TItem overskrift
        = Overskrift ? TItem(Control(*Overskrift, "lbDetaljeNiveau").Caption(tekst)) : TItem(Label(tekst));
    panel.Layout(Row({overskrift, Q27_CONTROL(rbDetaljeNiveau1).Caption(QStringLiteral("&1")),
                         Q27_CONTROL(rbDetaljeNiveau2).Caption(QStringLiteral("&2")),
                         Q27_CONTROL(rbDetaljeNiveau3).Caption(QStringLiteral("&3"))})
                     .Margins(0));
    return panel;
}

Q27Layout::TItem TfrmBudgetSuper::LikviditetPanel(TQ27Panel *&Panel, const char *Navn)
{
    using namespace Q27Layout;
    return Control(Panel, Navn)
        .NoFrame()
        .Layout(Row({Q27_CONTROL(rbKasseOmsaetning).Caption(QString::fromUtf8("Kasse oms&ætning")),
                        Q27_CONTROL(rbResultat).Caption(QStringLiteral("Res&ultat"))})
                    .Margins(0));
}

// Builds the three tabs, each with navigation buttons above a grid and its side panels. Skjult
// starts both the buttons and the panels hidden.
void TfrmBudgetSuper::TilfoejDetaljeFaner(bool Skjult)
{
    using namespace Q27Layout;
    const auto panel = [Skjult](TControl<TQ27Panel> Panel) {
        if (Skjult)
            Panel.Hidden();
        return Panel;
    };
    TilfoejFane(pagecntrlBudget, tabResultat, "tabResultat", QStringLiteral("R&esultat"),
        Column({NavigationsRaekke(btnNavForrige, "btnNavForrige", btnNavNaeste, "btnNavNaeste", Skjult),
                   Row({Q27_CONTROL(gridResultat).Stretch(1), panel(Q27_CONTROL(panFordeling))}).Margins(0).Stretch(1)})
            .Margins(2));
    TilfoejFane(pagecntrlBudget, tabFinansiering, "tabFinansiering", QStringLiteral("&Inv. Finansiering"),
        Column({NavigationsRaekke(btnNavForrigeFinansiering, "btnNavForrigeFinansiering", btnNavNaesteFinansiering,
                    "btnNavNaesteFinansiering", Skjult),
                   Row({Q27_CONTROL(gridFinansiering).Stretch(1), panel(Q27_CONTROL(panFordelingFinansiering))})
                       .Margins(0)
                       .Stretch(1)})
            .Margins(2));
    TilfoejFane(pagecntrlBudget, TabBalance, "TabBalance", QStringLiteral("&Balance"),
        Column({NavigationsRaekke(
                    btnNavForrigeBalance, "btnNavForrigeBalance", btnNavNaesteBalance, "btnNavNaesteBalance", Skjult),
                   Row({Q27_CONTROL(gridBalance).Stretch(1), panel(Q27_CONTROL(panFordelingBalance)),
                           panel(Q27_CONTROL(panAnlaegsKartotek))})
                       .Margins(0)
                       .Stretch(1)})
            .Margins(2));
    // Comes after the tabs, since building them sets the panel pointers. The empty layouts have no
    // margins, so whatever is added to them later fills its panel.
    for (TQ27Panel *p : {panFordeling, panFordelingFinansiering, panFordelingBalance, panAnlaegsKartotek})
        (new QVBoxLayout(p))->setContentsMargins(0, 0, 0, 0);
}

// The buttons come in as references to pointers, so building the row fills the caller's members.
// The leading stretch pushes both to the right.
Q27Layout::TLayout TfrmBudgetSuper::NavigationsRaekke(
    TQ27Button *&Forrige, const char *ForrigeNavn, TQ27Button *&Naeste, const char *NaesteNavn, bool Skjult)
{
    using namespace Q27Layout;
    const auto knap = [Skjult](TQ27Button *&Knap, const char *Navn, const QString &Tekst) {
        auto control = Control(Knap, Navn);
        control.Caption(Tekst).NoAutoDefault();
        if (Skjult)
            control.Hidden();
        return control;
    };
    return Row(
        {Stretch(1), knap(Forrige, ForrigeNavn, QStringLiteral("<<")), knap(Naeste, NaesteNavn, QStringLiteral(">>"))})
        .Margins(0);
}

void TfrmBudgetSuper::IndstilFaneGrid(TQ27TreeGrid *Grid, TKOVObjectController *Controller, QMenu *Popup)
{
    Grid->SetKOVLookupObjectController(Controller);
    Grid->SetKOVAutoCommit(true);
    Grid->SetKOVEditable(true);
    Grid->SetKOVVisitStrategy(vs_Edit);
    Grid->SetKOVMaintainEmptyLine(false);
    Grid->SetKOVMultipleNewObjects(false);
    Grid->SetKOVTitleSort(false);
    Grid->Loaded();
    Grid->SetDefaultRowHeight(21);
    Grid->SetchangeDelay(500);
    Grid->SetPopupMenu(Popup);
    Grid->setMinimumSize(300, 150);
}

TQ27PageControl *TfrmBudgetSuper::OpretFaneblade(QWidget *Parent)
{
    auto *faner = new TQ27PageControl(Parent);
    faner->setObjectName(QStringLiteral("pagecntrlBudget"));
    faner->SetOwnerDraw(true);
    // With this policy a right click just emits customContextMenuRequested, so a menu appears only
    // if someone handles that signal.
    faner->setContextMenuPolicy(Qt::CustomContextMenu);
    return faner;
}

// Stores the new page in Side and fills it before adding it as a tab, so the page is complete when
// the tab appears.
void TfrmBudgetSuper::TilfoejFane(
    TQ27PageControl *Faner, QWidget *&Side, const char *Navn, const QString &Titel, const Q27Layout::TLayout &Indhold)
{
    Side = new QWidget(Faner);
    Side->setObjectName(QString::fromLatin1(Navn));
    Q27Layout::Build(Side, Indhold);
    Faner->addTab(Side, Titel);
}

// Returns true for Alt+1 to Alt+3 even when the button is disabled or hidden, so the key counts as
// used although the level does not change. Further modifiers, as in Alt+Shift+1, are not accepted.
bool TfrmBudgetSuper::VaelgDetaljeNiveauMedAlt(
    const QKeyEvent *Event, TQ27RadioButton *Niveau1, TQ27RadioButton *Niveau2, TQ27RadioButton *Niveau3)
{
    const Qt::KeyboardModifiers mod = Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const int tast = Event->key();
    if (mod != Qt::AltModifier || tast < Qt::Key_1 || tast > Qt::Key_3)
        return false;
    TQ27RadioButton *niveau = tast == Qt::Key_1 ? Niveau1 : tast == Qt::Key_2 ? Niveau2 : Niveau3;
    if (niveau->isEnabled() && niveau->isVisible())
        niveau->setChecked(true);
    return true;
}

// Gives 0 for no account, 2 for an asset-register account and 1 for the rest: 9650 gives 2, while
// 9625 and 10000 give 1. SkiftSidePanel uses the 2 to choose panAnlaegsKartotek.
int TfrmBudgetSuper::GetBalanceKontoType(int KontoGrund)
{
    if (KontoGrund == 0)
        return 0;
    // The asset-register accounts: 9600 to 9950 in steps of 50.
    if (KontoGrund >= 9600 && KontoGrund <= 9950 && KontoGrund % 50 == 0)
        return 2;
    return 1;
}

// Builds the property name up to the column number. Pris gives prisKol, or primoPrisKol for a
// balance primo value; a heading that is neither Kvantum nor Pris counts as the result,
// resultatKol.
QString TfrmBudgetSuper::VaerdiNavn(const QString &Underoverskrift, bool Balance, bool Primo)
{
    QString navn = QStringLiteral("ResultatKol");
    if (Underoverskrift == QLatin1String("Kvantum"))
        navn = QStringLiteral("KvantumKol");
    else if (Underoverskrift == QLatin1String("Pris"))
        navn = QStringLiteral("PrisKol");
    if (Balance)
        return (Primo ? QStringLiteral("primo") : QStringLiteral("ultimo")) + navn;
    return navn.at(0).toLower() + navn.mid(1);
}

// Derives the lock property from a name made by VaerdiNavn: primoResultatKol becomes
// isPrimoResultatLaastKol. The last three characters are cut without a test, so the name must end
// in Kol, have something before it and not yet carry a column number.
QString TfrmBudgetSuper::LaasNavn(const QString &VaerdiNavn)
{
    QString navn = VaerdiNavn;
    navn.chop(3);
    return QStringLiteral("is") + navn.at(0).toUpper() + navn.mid(1) + QStringLiteral("LaastKol");
}

// 3, 03 and 3 with spaces around it all give mar. Text that is not a number from 1 to 12, such as
// 13 or an empty string, comes back unchanged.
QString TfrmBudgetSuper::MaanedTekst(const QString &Maaned)
{
    static const QStringList tekster
        = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
            QStringLiteral("maj"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
            QStringLiteral("sep"), QStringLiteral("okt"), QStringLiteral("nov"), QStringLiteral("dec")};
    bool tal = false;
    const int nr = Maaned.trimmed().toInt(&tal);
    return tal && nr >= 1 && nr <= 12 ? tekster.at(nr - 1) : Maaned;
}

// Codes other than 2 give a null character.
QChar TfrmBudgetSuper::GetKodeVirkPrivatTegn(QChar KodeVirkprivat)
{
    return KodeVirkprivat == QLatin1Char('2') ? QLatin1Char('P') : QChar();
}

// Adds an account unless the list already holds the same kontoGrund and kontoSpec, so the text of
// the first one found is kept. A null list is ignored.
void TfrmBudgetSuper::TilfoejKontoNrOgTekst(TKOVObjectList *Liste, int KontoGrund, int KontoSpec, const QString &Tekst)
{
    if (!Liste)
        return;
    for (int i = 0; i < Liste->Count(); ++i) {
        const auto *konto = dynamic_cast<const TBudgetKontoNrOgTekst *>(Liste->Objects(i));
        if (konto && konto->kontoGrund() == KontoGrund && konto->kontoSpec() == KontoSpec)
            return;
    }
    TBudgetKontoNrOgTekst *ny = CreateNew<TBudgetKontoNrOgTekst>();
    ny->SetkontoGrund(KontoGrund);
    ny->SetkontoSpec(KontoSpec);
    ny->SetkontoTekst(Tekst);
    Liste->Add(ny);
}

// Works on the grid handed in, with no test of which tab it belongs to. The rows are taken from
// the grid but compared with listeAlle, and a null listeAlle gives an empty result. The caller
// must free the list.
TKOVObjectList *TfrmBudgetSuper::DubletKonti(TQ27TreeGrid *Grid, int FoersteRaekke, int SidsteRaekke)
{
    auto *liste = new TKOVObjectList();
    TKOVObjectList *alle = Grid->listeAlle();
    const auto egenskab = [](TKOVForretningsKlasse *Linie, const char *Navn) {
        return Linie->GetPropertyByName(QString::fromLatin1(Navn));
    };
    for (int r = FoersteRaekke; r <= SidsteRaekke; ++r) {
        TKOVForretningsKlasse *linie = Grid->ObjectOfRow(r);
        if (!linie || egenskab(linie, "kontoGrund").toInt() == 0)
            continue;
        for (int i = 0; alle && i < alle->Count(); ++i) {
            TKOVForretningsKlasse *anden = alle->Objects(i);
            if (egenskab(anden, "linienr") != egenskab(linie, "linienr")
                && egenskab(anden, "kontoGrund") == egenskab(linie, "kontoGrund")
                && egenskab(anden, "kontoSpec") == egenskab(linie, "kontoSpec"))
                TilfoejKontoNrOgTekst(liste, egenskab(anden, "kontoGrund").toInt(),
                    egenskab(anden, "kontoSpec").toInt(), egenskab(anden, "linietekst").toString());
        }
    }
    return liste;
}

// Makes the text inserted in the deletion warning. Without duplicates it is a single line break;
// otherwise a blank line, the heading and one line per account. The list passed in is itself
// sorted.
QString TfrmBudgetSuper::DubletKontiTekst(TKOVObjectList *Liste)
{
    QString tekst = kBudgetLinieskift;
    if (!Liste || Liste->Count() == 0)
        return tekst;
    tekst += kBudgetLinieskift + kBudgetDubletOverskrift;
    // Sort keys left from earlier use would otherwise come before these two; they are cleared
    // again afterwards so that none stay on the caller's list.
    Liste->ClearSortProperties();
    Liste->AddSortProperty(QStringLiteral("kontoGrund"), false);
    Liste->AddSortProperty(QStringLiteral("kontoSpec"), false);
    Liste->Sort();
    Liste->ClearSortProperties();
    for (int i = 0; i < Liste->Count(); ++i) {
        const auto *konto = dynamic_cast<const TBudgetKontoNrOgTekst *>(Liste->Objects(i));
        if (!konto)
            continue;
        // Pads 0 to 9 to two digits, so account 1100 with kontoSpec 5 is written as 1100 05
        // followed by its text.
        const QString under = konto->kontoSpec() >= 0 && konto->kontoSpec() < 10
            ? QLatin1Char('0') + QString::number(konto->kontoSpec())
            : QString::number(konto->kontoSpec());
        tekst += kBudgetLinieskift + QString::number(konto->kontoGrund()) + QLatin1Char(' ') + under + QLatin1Char(' ')
            + konto->kontoTekst();
    }
    return tekst;
}

// Asks the question and returns true only for the answer 6. Without a system object the answer is
// false, so a caller that deletes on true does nothing.
bool TfrmBudgetSuper::AdvarselMedParametre(int Kode, const QStringList &Parametre)
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), Parametre));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
    TSystemKlasse *system = SystemKlasse();
    return system && system->ShowError(spoergsmaal.get(), nullptr) == 6;
}

// Saves, and repeats the save once if the server asks for confirmation and the user agrees. False
// means that the user declined. True means that no question is open, not that the save went well:
// the caller must still look at Fejl. Bekraeftet stays true for the caller after a yes.
bool TfrmBudgetSuper::GemBekraeftet(
    const TLinieGem &Gem, bool &Bekraeftet, TEjetObjektListe &Linier, std::unique_ptr<TMultiError> &Fejl)
{
    for (;;) {
        TKOVObjectList *nye = nullptr;
        TMultiError *modtagetFejl = nullptr;
        TMultiError *spoergsmaal = nullptr;
        {
            // The inner block ends the hourglass before a question can be shown.
            TTimeglas timeglas;
            Gem(nye, modtagetFejl, Bekraeftet, spoergsmaal);
        }
        // The results of the latest round replace and free those of the round before.
        Linier.reset(nye);
        Fejl.reset(modtagetFejl);
        const std::unique_ptr<TMultiError> spoergsmaalEjer(spoergsmaal);
        // An already confirmed save returns here even if questions come back, so the loop runs at
        // most twice.
        if (!spoergsmaal || spoergsmaal->Count() == 0 || Bekraeftet)
            return true;
        if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal, 0, QString::fromUtf8("Bekræft")))
            return false;
        Bekraeftet = true;
    }
}

// Takes ownership of Kolonner, Linier and Fejl. Null Kolonner keeps the present columns, null
// Linier shows an empty grid, and Fejl is freed on return once the panel has shown it.
void TfrmBudgetSuper::VisFaneListe(TQ27TreeGrid *Grid, TKOVObjectList *Kolonner, TKOVObjectList *Linier,
    TMultiError *Fejl, std::unique_ptr<TNodeContainer> Noder)
{
    const std::unique_ptr<TMultiError> fejlEjer(Fejl);
    if (Kolonner)
        FKolonner.reset(Kolonner);
    Grid->SetlisteAlle(std::unique_ptr<TKOVObjectList>(Linier ? Linier : new TKOVObjectList()));
    if (Fejl && Fejl->Count() > 0)
        VisFejlIPanel(Fejl, true);
    // The nodes are built from the list set above, so the order matters.
    Grid->BuildNodes(std::move(Noder), 0);
    Grid->CollapseAll();
}

// Fetches and shows a tab's list, with errors going to the panel. Noder is a function, not a
// finished container, because VisFaneListe uses the container up and a retry needs a new one.
bool TfrmBudgetSuper::IndlaesFaneListe(
    TQ27TreeGrid *Grid, const TFaneListning &Liste, const std::function<std::unique_ptr<TNodeContainer>()> &Noder)
{
    return KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg([&] {
                // Declared inside the retried part, so each attempt starts from null and not from
                // what a failed one left behind.
                TKOVObjectList *kolonner = nullptr;
                TKOVObjectList *linier = nullptr;
                TMultiError *fejl = nullptr;
                Liste(kolonner, linier, fejl);
                VisFaneListe(Grid, kolonner, linier, fejl, Noder());
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
}

// The search starts at the parent, so Frame itself is not considered. Null comes back if Frame is
// null or no ancestor is of this class.
TfrmBudgetSuper *TfrmBudgetSuper::EjerAf(const QObject *Frame)
{
    for (QObject *o = Frame ? Frame->parent() : nullptr; o; o = o->parent()) {
        if (auto *ejer = qobject_cast<TfrmBudgetSuper *>(o))
            return ejer;
    }
    return nullptr;
}

// Puts typed values on the line for a save and remembers what they replace. If 500 was typed over
// 300, Rollback brings back 300, FGamle keeps it and the line gets 500. Session, line and grid are
// held as plain pointers and must outlive this object.
TfrmBudgetSuper::TUloggetGem::TUloggetGem(TKOVEditSession *Session, TKOVForretningsKlasse *Linie, TQ27TreeGrid *Grid,
    std::vector<std::pair<QString, QVariant>> &Tastede)
    : FSession(Session)
    , FLinie(Linie)
    , FGrid(Grid)
{
    // The typed values are taken over before Rollback, and the caller's vector is left empty.
    const std::vector<std::pair<QString, QVariant>> tastede = std::move(Tastede);
    Tastede.clear();
    FSession->Rollback();
    for (const auto &[navn, vaerdi] : tastede) {
        // Must be read after Rollback and before RestoreValue; otherwise the typed value would be
        // remembered as the old one.
        FGamle.emplace_back(navn, FLinie->GetPropertyByName(navn));
        FSession->RestoreValue(FLinie, navn, vaerdi);
    }
}

// Unless FGemt is set, the remembered values go back on the line and the grid is redrawn. This
// also covers a save left through an exception.
TfrmBudgetSuper::TUloggetGem::~TUloggetGem()
{
    if (FGemt)
        return;
    for (const auto &[navn, vaerdi] : FGamle)
        FSession->RestoreValue(FLinie, navn, vaerdi);
    FGrid->RedrawList();
}

// TBudgetKontoNrOgTekst -------------------------------------------------------------------------------------

KOV_BEGIN_CLASS(TBudgetKontoNrOgTekst, TKOVForretningsKlasse)
    .Property("kontoGrund", &TBudgetKontoNrOgTekst::kontoGrund, &TBudgetKontoNrOgTekst::SetkontoGrund)
    .Property("kontoSpec", &TBudgetKontoNrOgTekst::kontoSpec, &TBudgetKontoNrOgTekst::SetkontoSpec)
    .Property("kontoTekst", &TBudgetKontoNrOgTekst::kontoTekst, &TBudgetKontoNrOgTekst::SetkontoTekst);
KOV_END_CLASS

TBudgetKontoNrOgTekst::TBudgetKontoNrOgTekst() = default;

TBudgetKontoNrOgTekst::~TBudgetKontoNrOgTekst() = default;

void TBudgetKontoNrOgTekst::Assign(TObject *Source)
{
    inherited::Assign(Source);
    auto *kilde = dynamic_cast<TBudgetKontoNrOgTekst *>(Source);
    // A source of another class, or the object itself, leaves the three account fields untouched.
    if (!kilde || kilde == this)
        return;
    SetkontoGrund(kilde->kontoGrund());
    SetkontoSpec(kilde->kontoSpec());
    SetkontoTekst(kilde->kontoTekst());
}

// Can be called repeatedly; only the first call registers the class.
void RegistrerBudgetKontoNrOgTekst()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterClass(TBudgetKontoNrOgTekst::StaticClass());
}
