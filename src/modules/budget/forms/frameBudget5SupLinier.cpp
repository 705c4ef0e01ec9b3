/*
 * Shows supplementary budget lines in a tree grid, one text column and five value columns, and
 * writes edits back to the server. The grid keeps no values of its own: its callbacks read and
 * write the line object of a row, and the line's oplysningType decides how the five value cells
 * are typed, drawn and parsed. An edit lands in the session esMain; its commit leads to
 * GemEfterCommit, which stores the current line, rolls the session back, refreshes the owner
 * screen and reloads the lines. Initialiser has to run before VisLinier, because the pane code it
 * stores goes along with the server calls and also steers locking and deletion.
 */
#include "modules/budget/forms/frameBudget5SupLinier.h"

#include <cmath>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Form.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "interfaces/budget/i/ValgmulighedState.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_decl.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/BudgetNoder.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

namespace {

using TSupType = ::supplerendeoplysninger::SupplOplType;

// A figure equal to this value means an empty cell: HentVaerdi shows it as blank text and
// SaetVaerdi turns it into 0 before storing. The comparisons are exact, so the constant must match
// the stored value to the last bit.
constexpr double kSupTomVaerdi = -1e125;
const QColor kSupBlaa(0x00, 0x00, 0xFF);
const QColor kSupGroen(0x00, 0x80, 0x00);
const QColor kSupKontoBaggrund(0xD2, 0xE1, 0xF6);

// Gives null for a null object and for an object of another class, so callers test the result
// before using it.
TBudget5SupLinierStateCO *SupLinieAf(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBudget5SupLinierStateCO *>(Obj);
}

// Builds the numbered property names of a line: "numeriskOplysningKol", 3 and "Tastet" give
// "numeriskOplysningKol3Tastet". The names are looked up at run time, so a misspelt part is not
// caught when compiling.
QString SupNavn(const char *Foer, int N, const char *Efter = "")
{
    return QLatin1String(Foer) + QString::number(N) + QLatin1String(Efter);
}

// These two types keep their value in an account object (SupKonto), not in the numeric property,
// so reading, writing, colouring and saving branch on this test.
bool SupErKonto(TSupType Type)
{
    return Type == TSupType::SO_TYPE_KONTONR || Type == TSupType::SO_TYPE_BETALINGSART;
}

// Callers change the line through the returned pointer. A column outside 1 to 5 gives null.
TQ27KontoNr *SupKonto(TBudget5SupLinierStateCO *Linie, int N)
{
    switch (N) {
    case 1:
        return Linie->kontonr1();
    case 2:
        return Linie->kontonr2();
    case 3:
        return Linie->kontonr3();
    case 4:
        return Linie->kontonr4();
    case 5:
        return Linie->kontonr5();
    default:
        return nullptr;
    }
}

// An empty list for a column outside 1 to 5, so callers can loop over the result without a check.
QList<std::shared_ptr<::budget::TValgmulighedState>> SupValg(const TBudget5SupLinierStateCO *Linie, int N)
{
    switch (N) {
    case 1:
        return Linie->valgkol1();
    case 2:
        return Linie->valgkol2();
    case 3:
        return Linie->valgkol3();
    case 4:
        return Linie->valgkol4();
    case 5:
        return Linie->valgkol5();
    default:
        return {};
    }
}

int SupFarveKode(TBudget5SupLinierStateCO *Linie, int N)
{
    return Linie->GetPropertyByName(SupNavn("aktuelValgFarvekol", N)).toInt();
}

double SupTal(TBudget5SupLinierStateCO *Linie, int N)
{
    return Linie->GetPropertyByName(SupNavn("numeriskOplysningKol", N)).toDouble();
}

// The frame's tree grid: after a cell is drawn the frame may draw its edges.
class TBudget5SupGrid : public TQ27TreeGrid
{
public:
    using TEfterTegning = std::function<void(QPainter &Maler, int Kolonne, int Raekke, const QRect &Rect)>;
    using TQ27TreeGrid::TQ27TreeGrid;

    // The base class paints first; the handler then draws on top of the finished cell, otherwise
    // its lines would be painted over.
    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override
    {
        TQ27TreeGrid::DrawCell(ACol, ARow, ARect, AState);
        if (FEfterTegning && Canvas())
            FEfterTegning(*Canvas(), ACol, ARow, ARect);
    }

    void SetEfterTegning(TEfterTegning Handler) { FEfterTegning = std::move(Handler); }

private:
    TEfterTegning FEfterTegning;
};

} // namespace

// The order matters: the controller and the grid must exist before OpretKolonner ties them
// together. The redraw request is created before the grid, which works because its lambda reads
// grMain only when it runs.
TfmBudget5SupLinier::TfmBudget5SupLinier(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmBudget5SupLinier"));
    Q27_CONTROLLER(pocMain).Class<TBudget5SupLinierStateCO>().Session(Q27_SESSION(esMain)).Owner(this);
    reqRedrawList = new TKOVRequestHandler(this);
    reqRedrawList->setObjectName(QStringLiteral("reqRedrawList"));
    reqRedrawList->SetOnKOVExecute([this](QObject *) { grMain->RedrawList(); });

    auto *grid = new TBudget5SupGrid(this);
    grid->SetEfterTegning([this](QPainter &Maler, int Kolonne, int Raekke, const QRect &Rect) {
        TegnLaasteKanter(Maler, Kolonne, Raekke, Rect);
    });
    grMain = grid;
    grMain->setObjectName(QStringLiteral("grMain"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grMain);

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmiSlet = pmGrid->addAction(QStringLiteral("Slet"));
    pmiSlet->setObjectName(QStringLiteral("pmiSlet"));
    pmiSlet->setShortcut(QKeySequence(Qt::Key_Delete));
    mniF4 = pmGrid->addAction(QStringLiteral("Kontonummer..."));
    mniF4->setObjectName(QStringLiteral("mniF4"));
    mniF4->setShortcut(QKeySequence(Qt::Key_F4));
    mniFortryd = pmGrid->addAction(QStringLiteral("Fortryd"));
    mniFortryd->setObjectName(QStringLiteral("mniFortryd"));
    mniFortryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Limits the shortcuts to the time when the focus is in the frame or one of its children, so
    // Delete, F4 and Ctrl+Z keep their meaning in the rest of the window.
    for (QAction *a : {pmiSlet, mniF4, mniFortryd})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The actions must be added to the frame as well as to the menu: with this shortcut context, a
    // shortcut is active only around the widgets that hold the action, and the grid is not a child
    // of the menu.
    addActions({pmiSlet, mniF4, mniFortryd});
    connect(pmGrid, &QMenu::aboutToShow, this, [this] { pmGridPopup(); });
    connect(pmiSlet, &QAction::triggered, this, [this] { pmiSletClick(); });
    connect(mniF4, &QAction::triggered, this, [this] { mniF4Click(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { mniFortrydClick(); });
    grMain->SetPopupMenu(pmGrid);
    // Lets eventFilter see the grid's keys before the grid does, which is how Ctrl+Delete is
    // caught.
    grMain->installEventFilter(this);

    OpretKolonner();
    esMain->SetOnKOVPostCommit([this](QObject *) { GemEfterCommit(); });
    TfrmQ27::VisRaekkefejl(esMain, FFejlpanel);
}

// QObject deletes the child objects only after this body has run. Detaching the controller and
// emptying the list first keeps the grid from holding on to either while the children are taken
// down.
TfmBudget5SupLinier::~TfmBudget5SupLinier()
{
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

// Looks the owner up on first use and remembers it, so the frame can be constructed before it is
// placed on its screen. Throws rather than returning null, so callers use the result unchecked.
TfrmBudgetSuper *TfmBudget5SupLinier::Ejer() const
{
    if (!FEjer)
        FEjer = TfrmBudgetSuper::EjerAf(this);
    if (!FEjer)
        throw EKOVFrameworkError(QStringLiteral("TfmBudget5SupLinier: the frame is not placed on a budget screen"));
    return FEjer;
}

// Null when no line is current or the current object is of another class.
TBudget5SupLinierStateCO *TfmBudget5SupLinier::AktuelLinie() const
{
    return SupLinieAf(pocMain->CurrentObject());
}

// Only stores the values and loads nothing; VisLinier must follow. Grid is the owner's own grid,
// whose position GemEfterCommit restores; it may be null, and so may the error panel in the places
// that clear it.
void TfmBudget5SupLinier::Initialiser(
    const QString &Rude, TQ27TreeGrid *Grid, TfmErrorPanel *Fejlpanel, bool Opfoelgning)
{
    FRudeID = Rude;
    FEjerGrid = Grid;
    FFejlpanel = Fejlpanel;
    FOpfoelgning = Opfoelgning;
}

// Column 0 is the read-only line text and columns 1 to 5 hold values. The types and buttons set in
// the loop are just starting values, as the customize callback adapts a value cell to the type of
// its line.
void TfmBudget5SupLinier::OpretKolonner()
{
    for (int i = 0; i <= 5; ++i) {
        TObjectColumn *k = grMain->KOVColumns()->Add();
        k->ColWidth = i == 0 ? 330 : 180;
        k->ColType = i == 0 ? tyString : tyDouble;
        k->StringLength = i == 0 ? 100 : 20;
        k->Digits = 11;
        k->ThousandSep = i > 0;
        k->ColAlignment = i == 0 ? taLeftJustify : taRightJustify;
        k->ColButtonStyle = i == 0 ? cbsNone : cbsCombo;
        k->Editable = i > 0;
        k->ReadOnly = i == 0;
    }
    // The columns must have been added by now, and the controller is connected only after the grid
    // has taken them in.
    grMain->Loaded();
    grMain->SetFixedRows(0);
    grMain->SetomvendtGrid(true);
    grMain->SetallExpanded(false);
    grMain->SetKOVLookupObjectController(pocMain);
    grMain->SetKOVAutoCommit(true);
    grMain->SetKOVEditable(true);
    grMain->SetKOVMaintainEmptyLine(false);
    grMain->SetKOVMultipleNewObjects(false);

    grMain->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        HentVaerdi(Obj, Kolonne, Vaerdi);
    });
    grMain->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi, TKOVError *&) {
        SaetVaerdi(Obj, Kolonne, Vaerdi);
    });
    // The column arrives as text. Text that is no number becomes 0, which MaaRedigere refuses.
    grMain->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        Tilladt = MaaRedigere(SupLinieAf(Obj), Kolonne.toInt());
    });
    grMain->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) {
        Tilladt = !FOpfoelgning && HarOpdateringsAdgang(QLatin1Char('E'), false);
    });
    // One column mixes lines of different types, so the column object is adjusted for the line at
    // hand. Whatever one case changes can still be there for the next line, hence the button style
    // is reset before the switch.
    grMain->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &KolonneNavn, TObjectColumn *Kolonne) {
        TBudget5SupLinierStateCO *linie = SupLinieAf(Obj);
        const int n = KolonneNavn.toInt();
        if (!linie || n < 1 || n > 5)
            return;
        const TSupType type = linie->oplysningType();
        Kolonne->ColButtonStyle = cbsNone;
        // Digits and decimals share a width of 11 for amounts and plain numbers: 11 and 0, 10 and
        // 1, or 9 and 2. A new numeric type should keep to that sum.
        const auto tal = [Kolonne](TColumnType Type, int Cifre, int Decimaler) {
            Kolonne->ColType = Type;
            Kolonne->Digits = Cifre;
            Kolonne->Decimals = Decimaler;
        };
        switch (type) {
        case TSupType::SO_TYPE_BELOEB_HELTAL:
            tal(tyDouble, 11, 0);
            break;
        case TSupType::SO_TYPE_BELOEB_1_DECIMAL:
            tal(tyDouble, 10, 1);
            break;
        case TSupType::SO_TYPE_BELOEB_2_DECIMALER:
            tal(tyDouble, 9, 2);
            break;
        case TSupType::SO_HELTAL:
            tal(tyInteger, 11, 0);
            break;
        case TSupType::SO_TYPE_TAL_1_DECIMAL:
            tal(tyInteger, 10, 1);
            break;
        case TSupType::SO_TYPE_TAL_2_DECIMALER:
            tal(tyInteger, 9, 2);
            break;
        case TSupType::SO_TYPE_MODULUS11:
            tal(tyInteger, 10, 0);
            break;
        case TSupType::SO_TYPE_VALGMULIGHED: {
            Kolonne->ColButtonStyle = cbsCombo;
            Kolonne->ColType = tyString;
            Kolonne->ComboItems.clear();
            Kolonne->ComboValues.clear();
            // The option values are compared as text, so the stored double is rounded to a whole
            // number first: 3.0 becomes "3" and matches refVaerdi 3.
            const QString aktuel = QString::number(std::lround(SupTal(linie, n)));
            for (const auto &v : SupValg(linie, n)) {
                Kolonne->ComboItems.append(v->tekst());
                Kolonne->ComboValues.append(QString::number(v->refVaerdi()));
            }
            // A stored value that is not among the options gets a blank entry of its own. With
            // options 1 and 2 and a stored 0, the values become "1", "2", "0", and the cell shows
            // blank instead of an option nobody chose.
            if (!Kolonne->ComboValues.contains(aktuel)) {
                Kolonne->ComboItems.append(QString());
                Kolonne->ComboValues.append(aktuel);
            }
            break;
        }
        case TSupType::SO_TYPE_BOOLSK:
            Kolonne->ColType = tyBoolean;
            Kolonne->ColAlignment = taCenter;
            Kolonne->CheckBoxFramed = true;
            break;
        default:
            Kolonne->ColType = tyString;
            break;
        }
    });
    grMain->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &KolonneNavn, QColor &Baggrund, QColor &Tekst) {
            Baggrund = kIkkeRedigerbar;
            TBudget5SupLinierStateCO *linie = SupLinieAf(Obj);
            const int n = KolonneNavn.toInt();
            if (!linie || n < 1 || n > 5 || !HarOpdateringsAdgang(QLatin1Char('E'), false)
                || linie->GetPropertyByName(SupNavn("skjulkol", n)).toBool())
                return;
            // Codes other than BLAA and GROEN give black text. Hidden cells have returned above
            // and keep the text colour they came with.
            const int kode = SupFarveKode(linie, n);
            Tekst = kode == int(::budget::FarveKode::BLAA) ? kSupBlaa
                : kode == int(::budget::FarveKode::GROEN)  ? kSupGroen
                                                           : QColor(Qt::black);
            if (SupErKonto(linie->oplysningType()))
                Baggrund = kSupKontoBaggrund;
        });
    grMain->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) {
        if (const TBudget5SupLinierStateCO *linie = SupLinieAf(Obj)) {
            Skrift.setBold(linie->fed());
            Skrift.setItalic(linie->kursiv());
        }
    });
}

// Draws red vertical edges around the locked columns of pane "FB". It runs for each cell drawn, so
// the cheap tests come first and the owner is asked last.
void TfmBudget5SupLinier::TegnLaasteKanter(QPainter &Maler, int Kolonne, int Raekke, const QRect &Rect) const
{
    if (FRudeID != QLatin1String("FB") || Raekke < grMain->FixedRows())
        return;
    const TObjectColumn *k = grMain->GetColumnByGridCol(Kolonne);
    // Takes the design number rather than the grid position, because IsKolonneLaast is asked by
    // design number. A missing column gives 0 and is skipped like the text column.
    const int n = k ? k->DesignIndex : 0;
    if (n < 1 || n > 5 || !Ejer()->IsKolonneLaast(n))
        return;
    const QString moms = QStringLiteral("MOMS");
    if (k->ColName.contains(moms, Qt::CaseInsensitive) || k->SubCaption.contains(moms, Qt::CaseInsensitive))
        return;
    Maler.save();
    Maler.setPen(QPen(QColor(0xFF, 0x00, 0x00), 1));
    Maler.drawLine(Rect.topRight(), Rect.bottomRight());
    // A column named "-" gets the right edge only.
    if (k->ColName != QLatin1String("-"))
        Maler.drawLine(Rect.topLeft(), Rect.bottomLeft());
    // Puts the pen back, since the same painter goes on to draw the following cells.
    Maler.restore();
}

// The one rule for whether a cell may be changed, shared by the grid callback and the account
// dialog. The owner is asked only for pane "FB", so other panes do not need it here. A column
// hidden on the line (skjulkol) is refused even when everything else allows it.
bool TfmBudget5SupLinier::MaaRedigere(TBudget5SupLinierStateCO *Linie, int Kolonne) const
{
    if (!Linie || Kolonne < 1 || Kolonne > 5 || FOpfoelgning || !HarOpdateringsAdgang(QLatin1Char('E'), false))
        return false;
    if (FRudeID == QLatin1String("FB") && Ejer()->IsKolonneLaast(Kolonne))
        return false;
    return !Linie->GetPropertyByName(SupNavn("skjulkol", Kolonne)).toBool();
}

// Gives the cell as plain text, building on HentVaerdi. Booleans become "1" or "0", and a choice
// becomes the text of its option, or empty when no option has the stored value. Without a line,
// HentVaerdi leaves the value unset and the result is empty.
QString TfmBudget5SupLinier::CelleTekst(TBudget5SupLinierStateCO *Linie, int Kolonne) const
{
    QVariant v;
    HentVaerdi(Linie, Kolonne, v);
    if (Kolonne == 0 || !Linie)
        return v.toString();
    const TSupType type = Linie->oplysningType();
    if (type == TSupType::SO_TYPE_BOOLSK)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (type == TSupType::SO_TYPE_VALGMULIGHED) {
        for (const auto &valg : SupValg(Linie, Kolonne)) {
            if (QString::number(valg->refVaerdi()) == v.toString())
                return valg->tekst();
        }
        return QString();
    }
    return v.toString();
}

// Leaves Vaerdi untouched when there is no line or the column is outside 0 to 5. Its results have
// to fit the column types set in the customize callback and be readable by SaetVaerdi.
void TfmBudget5SupLinier::HentVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) const
{
    TBudget5SupLinierStateCO *linie = SupLinieAf(Obj);
    if (!linie)
        return;
    if (Kolonne == 0) {
        // Indents by four spaces per level, with at least one level: levels 0 and 1 both give 4
        // spaces, level 3 gives 12.
        Vaerdi = QString(4 * std::max(linie->niveau(), 1), QLatin1Char(' ')) + linie->linietekst();
        return;
    }
    if (Kolonne < 1 || Kolonne > 5)
        return;
    const double tal = SupTal(linie, Kolonne);
    switch (linie->oplysningType()) {
    case TSupType::SO_TYPE_BOOLSK:
        // Only exactly 1 counts as checked, the same figure SaetVaerdi writes for true.
        Vaerdi = tal == 1;
        break;
    case TSupType::SO_TYPE_VALGMULIGHED:
        // Answers the option's value, not its text, because the cell's ComboValues hold the values
        // in this same form.
        Vaerdi = QString::number(std::lround(tal));
        break;
    case TSupType::SO_TYPE_KONTONR:
    case TSupType::SO_TYPE_BETALINGSART: {
        const TQ27KontoNr *konto = SupKonto(linie, Kolonne);
        Vaerdi = konto && !konto->IsEmpty() ? konto->AsPresentation() : QString();
        break;
    }
    case TSupType::SO_TYPE_BELOEB_HELTAL:
    case TSupType::SO_TYPE_BELOEB_1_DECIMAL:
    case TSupType::SO_TYPE_BELOEB_2_DECIMALER:
    case TSupType::SO_HELTAL:
    case TSupType::SO_TYPE_TAL_1_DECIMAL:
    case TSupType::SO_TYPE_TAL_2_DECIMALER:
    case TSupType::SO_TYPE_MODULUS11:
    case TSupType::SO_TYPE_DATO:
        Vaerdi = tal == kSupTomVaerdi ? QVariant(QString()) : QVariant(tal);
        break;
    default:
        Vaerdi = QString();
        break;
    }
}

// Writes a typed value into the line and marks the column as typed. Nothing is sent to the server
// here; that happens in GemLinie after the commit.
void TfmBudget5SupLinier::SaetVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi)
{
    TBudget5SupLinierStateCO *linie = SupLinieAf(Obj);
    if (!linie || Kolonne < 1 || Kolonne > 5)
        return;
    // Has to be open before the first change, so that the writes belong to esMain and a later
    // Rollback can take them back.
    const TKOVSessionScope session(esMain);
    const QString tal = SupNavn("numeriskOplysningKol", Kolonne);
    const QString tastet = SupNavn("numeriskOplysningKol", Kolonne, "Tastet");
    const TSupType type = linie->oplysningType();
    if (type == TSupType::SO_TYPE_BOOLSK) {
        linie->SetPropertyByName(tal, Vaerdi.toBool() ? 1.0 : 0.0);
        linie->SetPropertyByName(tastet, true);
    } else if (SupErKonto(type)) {
        // Account types store the text in the account object and leave the numeric property alone,
        // just as HentVaerdi reads them.
        if (TQ27KontoNr *konto = SupKonto(linie, Kolonne))
            konto->SetAsString(Vaerdi.toString());
        linie->SetPropertyByName(tastet, true);
    } else {
        const QString tekst = Vaerdi.toString().trimmed();
        bool erTal = false;
        // Empty text gives 0, and so does text that cannot be read as a number; erTal tells the
        // choice branch below which of the two readings applies.
        double v = tekst.isEmpty() ? 0.0 : Vaerdi.toDouble(&erTal);
        if (type == TSupType::SO_TYPE_VALGMULIGHED && !tekst.isEmpty() && !erTal) {
            // The drop-down answered the option's text.
            for (const auto &valg : SupValg(linie, Kolonne)) {
                // With an option "Ja" of value 2, the text "Ja" stores 2. Text that matches no
                // option leaves v at 0, and if two options share a text the last one wins.
                if (valg->tekst() == tekst)
                    v = valg->refVaerdi();
            }
        }
        // The editor answers an emptied number as the empty value of its kind.
        if (v == kSupTomVaerdi || v == double(TQ27CorbaObject::NullInt))
            v = 0;
        linie->SetPropertyByName(tal, v);
        // The server stores only the columns marked typed; unmarked, the figure would be dropped unsaid.
        linie->SetPropertyByName(tastet, true);
    }
}

// Fetches the lines and rebuilds the tree. With BeholdNoder the folding survives, but only if the
// new list has the same lines in the same order; otherwise the tree starts afresh. After a failed
// call the lines already shown stay as they are.
void TfmBudget5SupLinier::VisLinier(bool BeholdNoder)
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int version = system->aktuelBudgetVersionNr();
    std::unique_ptr<TKOVObjectList> liste;
    if (!TfrmQ27::KaldOgVisFejl(FFejlpanel,
            [&] {
                const TTimeglas timeglas;
                liste.reset(MedGenforsoeg(&TSystemKlasse::BudgetFacade, [&](TBudgetFacadeCO *Facade) {
                    // FOpfoelgning selects another server list, whose lines cannot be edited in
                    // this frame.
                    return FOpfoelgning ? Facade->listBudgetSupLinier(FRudeID, systemNummer, version, 1)
                                        : Facade->listBudget5SupLinier(FRudeID, systemNummer, version);
                }));
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    // From here on an empty answer is an ordinary list of no lines, which clears the grid.
    if (!liste)
        liste = std::make_unique<TKOVObjectList>();

    TNodeContainer *noder = grMain->nodeListe();
    // The node list is tested before it is counted, as there may be none before the first load.
    bool samme = BeholdNoder && noder && noder->Count() == liste->Count();
    for (int i = 0; samme && i < liste->Count(); ++i) {
        const auto *gammel = SupLinieAf(noder->Items(i)->GetObjekt());
        const auto *ny = SupLinieAf(liste->Objects(i));
        samme = gammel && ny && gammel->linienr() == ny->linienr() && gammel->referenceNr() == ny->referenceNr();
    }
    if (samme) {
        // The same lines: each node takes its new line and keeps its folding.
        QList<bool> udfoldet;
        // The folding must be read before SetlisteAlle and BuildNodes, which replace the nodes it
        // is stored on. It is put back by position, which is valid because the lines were found to
        // be the same.
        for (int i = 0; i < noder->Count(); ++i)
            udfoldet.append(noder->Items(i)->udfoldet);
        grMain->SetlisteAlle(std::move(liste));
        grMain->BuildNodes(std::make_unique<TUdvkritNodeContainer>(), 0);
        for (int i = 0; i < grMain->nodeListe()->Count() && i < udfoldet.size(); ++i)
            grMain->nodeListe()->Items(i)->udfoldet = udfoldet.at(i);
        grMain->OpdaterVisning();
    } else {
        grMain->SetlisteAlle(std::move(liste));
        grMain->BuildNodes(std::make_unique<TUdvkritNodeContainer>(), 0);
        grMain->OpdaterVisning();
    }
    // Asks for one more redraw through the request handler instead of drawing directly here.
    reqRedrawList->PostRequest(nullptr);
}

// Runs after a commit of esMain. If GemLinie returns false it stops at once, without rollback or
// reload, so the user's entry stays in place to be corrected.
void TfmBudget5SupLinier::GemEfterCommit()
{
    // The position is read before the refresh, which may move the owner's grid; -1 means there is
    // no grid to restore.
    const int raekke = FEjerGrid ? FEjerGrid->Row() : -1;
    const int top = FEjerGrid ? FEjerGrid->TopRow() : -1;
    if (!GemLinie())
        return;
    // The server has the line by now, so the local copy of the edit can go. This must not move
    // above GemLinie, which reads the typed values from the line, and it comes before VisLinier
    // swaps the line objects.
    esMain->Rollback();
    Ejer()->OpdaterAktivSide(this);
    VisLinier(true);
    grMain->RedrawList();
    if (FEjerGrid && raekke >= 0) {
        FEjerGrid->SetCurrentRow(raekke);
        FEjerGrid->SetTopRowChecked(top);
    }
}

// Stores the current line. False means that there is no line, that the cell or the line was
// refused, or that the question about saving an account was not answered Yes.
bool TfmBudget5SupLinier::GemLinie()
{
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    TBudget5SupLinierStateCO *linie = AktuelLinie();
    if (!linie)
        return false;
    // The open editor is written into the line first, so Validate judges what the user sees. If
    // the editor refuses its content, Validate is not run.
    if (!grMain->UpdateCurrentCell() || !linie->Validate()) {
        TfrmQ27::VisFejl(FFejlpanel, nullptr, linie);
        return false;
    }
    if (SupErKonto(linie->oplysningType())) {
        const std::unique_ptr<TKOVError> spm(TKOVError::CreateCode(QString(), SpmGemKonto, QString()));
        spm->SetStyle(36);
        // Any answer but Yes counts as No, including closing the box.
        if (SystemKlasse()->ShowError(spm.get(), nullptr) != KOVMessageBox::IDYES)
            return false;
    }
    TSystemKlasse *system = SystemKlasse();
    const TTimeglas timeglas;
    // This call is not wrapped in KaldOgVisFejl as the load and the delete are, so an exception
    // coming out of it also leaves GemEfterCommit before its rollback.
    MedGenforsoeg(
        [&] { system->BudgetFacade()->saveBudget5SupLinier(FRudeID, system->aktueltMedlemSystemNummer(), linie); });
    return true;
}

// Delete has two meanings. In pane "FA" it deletes on the server for the current line and column;
// in other panes it is passed on to the open cell editor, and without an editor nothing happens.
void TfmBudget5SupLinier::pmiSletClick()
{
    if (FRudeID != QLatin1String("FA")) {
        if (QWidget *editor = grMain->Editor()) {
            // While this is set, eventFilter does not turn a key back into a call of this method.
            // The guard clears it on every way out, exceptions included.
            FSletter = true;
            const auto faerdig = qScopeGuard([this] { FSletter = false; });
            QKeyEvent tryk(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            // sendEvent delivers at once, so the event may live on the stack. It also goes
            // straight to the editor without shortcut handling, so the Delete shortcut of pmiSlet
            // does not fire again.
            QApplication::sendEvent(editor, &tryk);
        }
        return;
    }
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    TBudget5SupLinierStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    const TObjectColumn *k = grMain->GetColumnByGridCol(grMain->Col());
    const int n = k ? k->DesignIndex : 0;
    {
        const TKOVSessionScope session(esMain);
        // Marks just the current column, leaving its figure as it is. From the text column n is 0
        // and no mark is set.
        if (n >= 1 && n <= 5)
            linie->SetPropertyByName(SupNavn("numeriskOplysningKol", n, "Tastet"), true);
    }
    if (!linie->Validate()) {
        TfrmQ27::VisFejl(FFejlpanel, nullptr, linie);
        return;
    }
    TSystemKlasse *system = SystemKlasse();
    const bool slettet = TfrmQ27::KaldOgVisFejl(FFejlpanel,
        [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] {
                system->BudgetFacade()->deleteBudget5SupLinier(FRudeID, system->aktueltMedlemSystemNummer(), linie);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    // After a failed delete the open cell edit is dropped too, before the lines are fetched again.
    if (!slettet)
        grMain->CancelCellEdit();
    grMain->RedrawCurrentRow();
    // Done after success and failure alike: the typed mark set above was meant for this one call
    // and must not linger in the session.
    esMain->Rollback();
    VisLinier(true);
    grMain->RedrawList();
}

void TfmBudget5SupLinier::pmGridPopup()
{
    TBudget5SupLinierStateCO *linie = AktuelLinie();
    // With no current line the type is taken as a heading, which is no account type, so the
    // account item is hidden.
    const TSupType type = linie ? linie->oplysningType() : TSupType::SO_TYPE_OVERSKRIFT;
    const bool vis = linie && !FOpfoelgning && SupErKonto(type);
    mniF4->setVisible(vis);
    mniF4->setEnabled(vis);
    mniF4->setText(
        type == TSupType::SO_TYPE_BETALINGSART ? QStringLiteral("Betalingsarter...") : QStringLiteral("Kontoplan..."));
}

// F4 can come from the shortcut without the menu having been opened, so the conditions of
// pmGridPopup are tested again here, together with the column.
void TfmBudget5SupLinier::mniF4Click()
{
    TBudget5SupLinierStateCO *linie = AktuelLinie();
    const TObjectColumn *k = grMain->GetColumnByGridCol(grMain->Col());
    const int n = k ? k->DesignIndex : 0;
    if (!linie || FOpfoelgning || n < 1 || n > 5 || !SupErKonto(linie->oplysningType()))
        return;
    // A cell that may not be changed still opens the dialog, for looking only; the dialog is told
    // so, and its answer is dropped below.
    const bool redigerbar = MaaRedigere(linie, n);
    TQ27KontoNr *konto = SupKonto(linie, n);
    std::unique_ptr<TQ27KontoNr> valgt;
    if (linie->oplysningType() == TSupType::SO_TYPE_KONTONR) {
        QString tekst;
        valgt.reset(TfrmKontoplanDialog::VaelgKontonummerOgTekst(
            konto && !konto->IsEmpty() ? konto->AsString() : QString(), redigerbar, tekst));
    } else {
        valgt.reset(TfrmBetalingsarter::VaelgBetalingsartKonto(this, redigerbar, FOpfoelgning ? 1 : 0));
    }
    // Covers a cancelled dialog as well as a read-only cell. The chosen account is held by valgt
    // and freed on return.
    if (!valgt || !redigerbar || !konto)
        return;
    {
        const TKOVSessionScope session(esMain);
        // Takes over the number only, into the line's own account object, so nothing refers to
        // valgt afterwards.
        konto->SetAsInteger(valgt->AsInteger());
        linie->SetPropertyByName(SupNavn("numeriskOplysningKol", n, "Tastet"), true);
    }
    grMain->RedrawCurrentRow();
    // The value did not come through the cell editor, so the grid must be told that the row has
    // changed.
    grMain->SetRowModified();
}

// Drops the pending edits first and then loads the server's lines, keeping the folding where the
// lines are unchanged.
void TfmBudget5SupLinier::mniFortrydClick()
{
    esMain->Rollback();
    VisLinier(true);
}

// The action's shortcut is Delete alone, so Ctrl+Delete on the grid is caught here and led to the
// same method. Returning true keeps the grid from handling the key as well. Other events go on to
// the base class.
bool TfmBudget5SupLinier::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == grMain && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_Delete && (tast->modifiers() & Qt::ControlModifier) && !FSletter) {
            pmiSletClick();
            return true;
        }
    }
    return TframeQ27::eventFilter(Watched, Event);
}
