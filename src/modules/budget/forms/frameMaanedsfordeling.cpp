/*
 * Shows and edits the monthly distribution of one account: month lines in one grid, opening and
 * closing balances in a second, and a panel that spreads a total over the months. VisKonto loads
 * an account through the budget facade into FFordeling, FLinier, FSaldi and FModKonti, and the Vis
 * methods draw from those fields. An edited cell goes through LinieRedigeret or SaldoRedigeret to
 * Opdater, which has the facade recalculate; the panel goes through Anvend to Fordel, which also
 * saves. FAendret and FPanelAendret record what is pending, and GemMaanedsfordeling stores nothing
 * unless FAendret is set. Facade calls can replace the lists and FFordeling, so pointers into them
 * must not be kept across a call.
 */
#include "modules/budget/forms/frameMaanedsfordeling.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27BitBtn.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27Form.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Label.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingModKontoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingSaldoStateCO.h"
#include "modules/budget/businessclasses/BudgetMaanedsfordelingslinieStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetFocusController.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/dialoger/FMaanedsFordelingsKodeDialog.h"
#include "modules/budget/forms/dialoger/FOpretModkonti.h"
#include "modules/fakturering/businessclasses/Beloeb.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// The frame's own colours.
const QColor kMfGraa(0xEA, 0xEA, 0xEA);
const QColor kMfLyseblaa(0xD2, 0xE1, 0xF6);
const QColor kMfHvid(0xFF, 0xFF, 0xFF);
const QColor kMfSort(0, 0, 0);
const QColor kMfRoed(0xFF, 0, 0);
const QColor kMfMarine(0, 0, 0x80);

// Zero-based index of the column in kMfLinieKolonner that has no property. Its content comes from
// the OnKOVGetValue handler, so a column put in before it means this number must move too.
constexpr int kMfPilKolonne = 5;
// An account whose opening code for a part equals this letter makes the frame ask the user before
// it changes or saves that part.
constexpr QChar kMfLukket = QLatin1Char('R');

const QString kMfIalt = QStringLiteral("Ialt");
const QString kMfPrimo = QStringLiteral("Primo");
const QString kMfUltimo = QStringLiteral("Ultimo");

// The part names of the line's properties, in column order from column 2.
const char *const kMfDelNavne[] = {"Ekstern", "Intern", "Efterpost", "Ultimo"};

// A key that would type into a cell or clear it.
bool MfTasterRetter(int Key)
{
    return (Key >= Qt::Key_Space && Key <= Qt::Key_AsciiTilde) || Key == Qt::Key_Delete || Key == Qt::Key_Backspace;
}

// Quantities and prices in the number form of the amounts beside them, thousands separated.
const TQ27Kolonne kMfLinieKolonner[] = {
    {"År", "", "aarTekst", tyString, 38, 4},
    {"Md", "", "maanedTekst", tyString, 76, 10},
    {"Kvantum", "", "visKvantum1Ekstern", tyDouble, 68, 9, 9, 2, taRightJustify, true, true, true},
    {"Pris", "", "visPrisEkstern", tyDouble, 56, 6, 6, 2, taRightJustify, true, true, true},
    {"Beløb", "", "visBelobEkstern", tyDouble, 80, 9, 9, 0, taRightJustify, true, true, true},
    {" ", "", "", tyString, 22, 2},
    {"Kvantum", "", "visKvantum1Intern", tyDouble, 68, 9, 9, 2, taRightJustify, true, true, true},
    {"Pris", "", "visPrisIntern", tyDouble, 56, 6, 6, 2, taRightJustify, true, true, true},
    {"Beløb", "", "visBelobIntern", tyDouble, 80, 9, 9, 0, taRightJustify, true, true, true},
    {"Kvantum", "", "visKvantum1Efterpost", tyDouble, 68, 9, 9, 2, taRightJustify, true, true, true},
    {"Pris", "", "visPrisEfterpost", tyDouble, 56, 6, 6, 2, taRightJustify, true, true, true},
    {"Beløb", "", "visBelobEfterpost", tyDouble, 80, 9, 9, 0, taRightJustify, true, true, true},
    {"Kvantum", "", "visKvantum1Ultimo", tyDouble, 68, 9, 9, 2, taRightJustify, true, true, true},
    {"Pris", "", "visPrisUltimo", tyDouble, 56, 6, 6, 2, taRightJustify, true, true, true},
    {"Belob", "", "visBelobUltimo", tyDouble, 80, 9, 9, 0, taRightJustify, true, true, true},
};

// The text column is as wide as the year and month columns together, 76 + 38 = 114, so that
// quantity, price and amount stand under the same columns of the month grid.
const TQ27Kolonne kMfSaldoKolonner[] = {
    {"", "", "saldoTekst", tyString, 76 + 38, 10},
    {"", "", "visSaldoKvantum1", tyDouble, 68, 9, 9, 2, taRightJustify, true, true, true},
    {"", "", "visSaldoPris", tyDouble, 56, 6, 6, 2, taRightJustify, true, true, true},
    {"", "", "visSaldoBelob", tyDouble, 80, 9, 9, 0, taRightJustify, true, true, true},
};

// The dialogs the frame opens; a test may put its own in, and an empty one brings the screens' back.
TframeMaanedsfordeling::TVisModkontiDialog &MfModkontiDialog()
{
    // The function's static variable is shared by all frames in the process, so a dialog put in
    // here stays until another one, or an empty one, replaces it.
    static TframeMaanedsfordeling::TVisModkontiDialog dialog;
    return dialog;
}

TframeMaanedsfordeling::TVaelgFordelingskode &MfKodeDialog()
{
    static TframeMaanedsfordeling::TVaelgFordelingskode dialog;
    return dialog;
}

// ModKonti and Valgt go by reference: the dialog may replace the list and hands back its choice
// through Valgt. The caller, VisModkonti, releases both together with the list returned.
TKOVObjectList *MfVisModkonti(TKOVObjectList *&ModKonti, TBudgetMaanedsfordelingModKontoStateCO *&Valgt,
    const TframeMaanedsfordeling::TModkontiKontekst &K, int &ModalResultat)
{
    if (MfModkontiDialog())
        return MfModkontiDialog()(ModKonti, Valgt, K, ModalResultat);
    return TfrmOpretModkonti::Opret(ModKonti, Valgt, K.Fordeling, K.KontoGrund, K.KontoSpec, K.Kolonne,
        K.EksternOpstilling, K.Opfoelgning, K.Modul, K.KontoKilde, K.Skrivebeskyttet, ModalResultat);
}

bool MfVaelgKode(QWidget *Ejer, TKOVObjectList *Koder, TMaanedsFordelingsStateCO *&Valgt)
{
    if (MfKodeDialog())
        return MfKodeDialog()(Ejer, Koder, Valgt);
    // By task kind and a choice required.
    return TfrmMaanedsFordelingsKodeDialog::Vaelg(Ejer, Valgt, true, true, Koder);
}

// Splits a colour packed as 0xRRGGBB: 0xD2E1F6 gives red 210, green 225 and blue 246.
QColor MfFarve(int Rgb)
{
    return QColor((Rgb >> 16) & 0xFF, (Rgb >> 8) & 0xFF, Rgb & 0xFF);
}

// The state objects mark an empty number with NullFloat. It must become 0 before any arithmetic,
// or the marker itself would enter sums and products.
double MfTal(const QVariant &V)
{
    const double d = V.toDouble();
    return d == TQ27CorbaObject::NullFloat ? 0.0 : d;
}

// The part name of a line property ("visPrisIntern" -> "Intern"); empty for the other columns.
QString MfDelAfEgenskab(const QString &Egenskab)
{
    for (const char *navn : kMfDelNavne) {
        if (Egenskab.startsWith(QLatin1String("vis")) && Egenskab.endsWith(QLatin1String(navn)))
            return QString::fromLatin1(navn);
    }
    return {};
}

// Tells which of the three linked numbers the user typed, from the property's name:
// "visKvantum1Intern" gives Kvantum and "visPrisUltimo" gives Pris. Other names count as the
// amount, so callers sort out the text columns first.
TframeMaanedsfordeling::TTastet MfTastetAf(const QString &Egenskab)
{
    if (Egenskab.contains(QLatin1String("Kvantum")))
        return TframeMaanedsfordeling::TTastet::Kvantum;
    if (Egenskab.contains(QLatin1String("Pris")))
        return TframeMaanedsfordeling::TTastet::Pris;
    return TframeMaanedsfordeling::TTastet::Beloeb;
}

// The number in a text of the panel or a grid cell ("." thousands separators, "," decimals); False for
// a text that is no number.
bool MfTekstTilTal(const QString &Tekst, double &Tal)
{
    // Periods are removed before the comma becomes the decimal point; in the other order the
    // decimals would be lost. "1.234,50" becomes "1234.50" and gives 1234.5, while "12.5" gives
    // 125, because a period is never read as a decimal sign here. Empty text is accepted as 0, and
    // infinities and NaN are refused.
    QString t = Tekst.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) {
        Tal = 0;
        return true;
    }
    bool ok = false;
    Tal = t.toDouble(&ok);
    return ok && std::isfinite(Tal);
}

QString MfTalTekst(double Tal, int Decimaler)
{
    QString t = TKOVNumEdit::NumberText(Tal, Decimaler, true);
    t.remove(QLatin1Char('.'));
    return t;
}

// Gives up the caller's reference and clears the pointer, so that a later release of the same
// field does nothing and the null tests across the frame hold.
template<class T>
void MfFrigiv(T *&Obj)
{
    if (Obj)
        TKOVForretningsKlasse::Free(Obj);
    Obj = nullptr;
}

// A new list holding one more reference to each object of Kilde.
TKOVObjectList *MfKopiAfListe(TKOVObjectList *Kilde)
{
    // The list is new but the objects are shared: a change to an object shows in both lists, while
    // adding or removing entries affects one of them. The extra reference lets each list be
    // released on its own. A null Kilde gives an empty list, not null.
    auto *kopi = new TKOVObjectList();
    for (int i = 0; Kilde && i < Kilde->Count(); ++i) {
        Kilde->Objects(i)->IncRefCount();
        kopi->Add(Kilde->Objects(i));
    }
    return kopi;
}

// The account typed into an account field; 0 for none and for a text that is no account (the field
// itself keeps the focus on such a text).
int MfKontoIFelt(TQ27KontoNrEdit *Felt)
{
    try {
        // The typed text is stored before the number is read, since GetKontoNr would otherwise
        // answer from what the field held earlier. A text that is no account ends in the handler
        // below.
        Felt->StoreText();
        TQ27KontoNr *nr = Felt->GetKontoNr();
        return nr->IsEmpty() ? 0 : nr->AsInteger();
    } catch (const Exception &) {
        return 0;
    }
}

// A null object counts as new, which lets callers refuse "no counter account" and "counter account
// not stored yet" with one test.
bool MfErNy(const TKOVForretningsKlasse *Obj)
{
    return !Obj || Obj->ObjectID().startsWith(QLatin1String("[NEW]"));
}

} // namespace

void TframeMaanedsfordeling::SetVisModkontiDialog(TVisModkontiDialog Dialog)
{
    MfModkontiDialog() = std::move(Dialog);
}

void TframeMaanedsfordeling::SetVaelgFordelingskode(TVaelgFordelingskode Dialog)
{
    MfKodeDialog() = std::move(Dialog);
}

// ---------------------------------------------------------------------------------------------------
// Construction

TframeMaanedsfordeling::TframeMaanedsfordeling(QWidget *Owner)
    : TframeQ27(Owner)
{
    setObjectName(QStringLiteral("frameMaanedsfordeling"));
    // The direct parent is tried first and then EjerAf. Almost every method uses FEjer without a
    // null test, so construction stops here when neither finds a budget screen.
    FEjer = qobject_cast<TfrmBudgetSuper *>(Owner);
    if (!FEjer)
        FEjer = TfrmBudgetSuper::EjerAf(this);
    if (!FEjer)
        throw EInvalidCast(QStringLiteral("Ejeren af TframeMaanedsfordeling er ingen budgetskærm"));
    // The order matters: the grids need the controllers and the popup menu from OpretKomponenter,
    // the handlers need the widgets, and Ryd and LayoutKolonner read both. Ryd(false) leaves the
    // frame empty and disabled until VisKonto loads an account.
    OpretKomponenter();
    OpretGitre();
    ForbindHaendelser();
    Ryd(false);
    LayoutKolonner();
}

TframeMaanedsfordeling::~TframeMaanedsfordeling()
{
    // Controllers and grids let go of the objects before the lists are released, so that neither
    // is left pointing at a freed line.
    for (TKOVObjectController *c : {pocMFLinier, pocMFSaldoer, pocMFModkonti})
        c->SetObject(nullptr);
    for (TQ27BudgetGrid *g : {gridMFPosteringer, gridMFSaldoer}) {
        g->SetKOVLookupObjectController(nullptr);
        g->ClearList();
    }
    FreeAndNilObjectList(FSaldi);
    FreeAndNilObjectList(FModKonti);
    FreeAndNilObjectList(FLinier);
    FreeAndNilObjectList(FKoder);
    MfFrigiv(FValgtKode);
    // The current counter account has a reference of its own besides the one in FModKonti, taken
    // in SaetAktuelModkonto, and must therefore be released separately.
    MfFrigiv(FAktuelModkonto);
    MfFrigiv(FFordeling);
    MfFrigiv(Konto);
    MfFrigiv(FModKontoKonto);
}

// Creates the controllers with their edit sessions, builds the layout, and sets number formats and
// the popup menu. The sessions matter later: esMFlinier tells whether month lines have unsaved
// changes, and a Rollback on it undoes a cell the user declines to change.
void TframeMaanedsfordeling::OpretKomponenter()
{
    const auto controller = [this](TKOVObjectController *&C, const char *Navn, const char *Klasse,
                                TKOVEditSession *&Session, const char *SessionNavn) {
        Q27Layout::ObjectController(C, Navn)
            .Class(QString::fromLatin1(Klasse))
            .Session(Q27Layout::EditSession(Session, SessionNavn))
            .Owner(this);
    };
    controller(pocMFLinier, "pocMFLinier", "TBudgetMaanedsfordelingslinieStateCO", esMFlinier, "esMFlinier");
    controller(pocMFSaldoer, "pocMFSaldoer", "TBudgetMaanedsfordelingSaldoStateCO", esMFSaldoer, "esMFSaldoer");
    controller(pocMFModkonti, "pocMFModkonti", "TBudgetMaanedsfordelingModKontoStateCO", esMFModkonti, "esMFModkonti");

    Build(this,
        Column({
                   Q27_CONTROL(panFordelingTop)
                       .MinimumSize(0, 76)
                       .Layout(Column(
                           {
                               Row({Q27_CONTROL(btnForrigeKonto).Caption(QStringLiteral("<")),
                                   Q27_CONTROL(btnNaesteKonto).Caption(QStringLiteral(">")),
                                   Q27_CONTROL(Q27KontoNrEditSoeg).MinimumWidth(70),
                                   Q27_CONTROL(lbMFKontotekstSoeg).Stretch(1),
                                   Q27_CONTROL(panMFModKonti)
                                       .Layout(Row({Q27_CONTROL(lblMFModkonto).Caption(QStringLiteral("Modkonto")),
                                                       Q27_CONTROL(Q27ModKontoNrEditSoeg).MinimumWidth(70),
                                                       Q27_CONTROL(lbMFModKontotekstSoeg).MinimumWidth(120)})
                                                   .Margins(0))}),
                               Row({Q27_CONTROL(editMFFordelingsMaade).MinimumWidth(80),
                                   Q27_CONTROL(editMFFordelingskode).MinimumWidth(44),
                                   Q27_CONTROL(editMFFordelingskg).MinimumWidth(68),
                                   Q27_CONTROL(editMFFordelingspris).MinimumWidth(68),
                                   Q27_CONTROL(editMFFordelingsbeloeb).MinimumWidth(80), Stretch(),
                                   Q27_CONTROL(editMFFordelingskgRight).MinimumWidth(68),
                                   Q27_CONTROL(editMFFordelingsprisRight).MinimumWidth(68),
                                   Q27_CONTROL(editMFFordelingsbeloebRight).MinimumWidth(80)}),
                               Row({Q27_CONTROL(lbMFKvantum).Caption(QStringLiteral("Kvantum")),
                                   Q27_CONTROL(lbFordelingsTekst).Stretch(1)}),
                           })
                                   .Margins(2)),
                   Q27_CONTROL(panFordelingBottom)
                       .Stretch(1)
                       .Layout(Column(
                           {
                               Row({Q27_CONTROL(lbEkstern).Caption(QStringLiteral("Ekstern")), Stretch(),
                                   Q27_CONTROL(lbIntern).Caption(QStringLiteral("Intern")),
                                   Q27_CONTROL(lbEfterpost).Caption(QStringLiteral("Efterposteringer")),
                                   Q27_CONTROL(lbUltimo).Caption(QStringLiteral("Ultimo")), Stretch(),
                                   Q27_CONTROL(lbKontokilde)}),
                               Q27_CONTROL(gridMFPosteringer).MinimumSize(310, 200).Stretch(1),
                               Row({Q27_CONTROL(panMFVisning)
                                        .Layout(Row(
                                            {Q27_CONTROL(rbMFIntern).Caption(QStringLiteral("I&ntern oms.")),
                                                Q27_CONTROL(rbMFEfterpost).Caption(QStringLiteral("Ef&terposteringer")),
                                                Q27_CONTROL(rbMFUltimo).Caption(QStringLiteral("U&ltimo"))})
                                                    .Margins(0)),
                                   Stretch()}),
                               Q27_CONTROL(panMFSaldo)
                                   .Layout(Row({Q27_CONTROL(labMFSaldo).Caption(QStringLiteral("Saldo")),
                                                   Q27_CONTROL(gridMFSaldoer), Stretch()})
                                               .Margins(0)),
                           })
                                   .Margins(2)),
               })
            .Margins(0));

    editMFFordelingsMaade->Items()->Assign({QStringLiteral("Erstat"), QStringLiteral("Suppler")});
    // Sets digits, decimals and the thousands separator for one field. A length of 0 leaves the
    // field's maximum length as it is.
    const auto tal = [](TQ27NumEdit *Felt, int Cifre, int Decimaler, int Laengde) {
        Felt->SetKOVCifre(Cifre);
        Felt->SetKOVDecimaler(Decimaler);
        Felt->SetKOVThousandSeparator(true);
        if (Laengde > 0)
            Felt->SetMaxLength(Laengde);
    };
    tal(editMFFordelingskode, 3, 0, 4);
    // Must follow the call to tal, which turns the separator on for every field it handles.
    editMFFordelingskode->SetKOVThousandSeparator(false);
    for (TQ27NumEdit *f :
        {editMFFordelingskg, editMFFordelingskgRight, editMFFordelingsbeloeb, editMFFordelingsbeloebRight})
        tal(f, 9, 0, 0);
    for (TQ27NumEdit *f : {editMFFordelingspris, editMFFordelingsprisRight})
        tal(f, 9, 2, 13);
    QPalette blaa = Q27KontoNrEditSoeg->palette();
    blaa.setColor(QPalette::Base, kMfLyseblaa);
    Q27KontoNrEditSoeg->setPalette(blaa);
    editMFFordelingskode->setPalette(blaa);
    panMFModKonti->hide();
    rbMFIntern->setChecked(true);

    pmMFPosteringer = new QMenu(this);
    pmMFPosteringer->setObjectName(QStringLiteral("pmMFPosteringer"));
    QMenu *kopier = pmMFPosteringer->addMenu(QStringLiteral("Kopier data"));
    mniKopierTilHoejre = kopier->addAction(QStringLiteral("Til højre"));
    mniKopierTilVenstre = kopier->addAction(QStringLiteral("Til venstre"));
    QMenu *flyt = pmMFPosteringer->addMenu(QStringLiteral("Flyt data"));
    mniFlytTilHoejre = flyt->addAction(QStringLiteral("Til højre"));
    mniFlytTilVenstre = flyt->addAction(QStringLiteral("Til venstre"));
    sletkorrektioner1 = pmMFPosteringer->addAction(QStringLiteral("Slet udvalgte korrektioner"));
    mniFortryd = pmMFPosteringer->addAction(QStringLiteral("Fortryd"));
    mniNulstilStatus = pmMFPosteringer->addAction(QStringLiteral("Nulstil status for lukkede konti"));
    kopier->setObjectName(QStringLiteral("mniKopierData"));
    flyt->setObjectName(QStringLiteral("mniFlytData"));
    mniKopierTilHoejre->setObjectName(QStringLiteral("mniKopierTilHoejre"));
    mniKopierTilVenstre->setObjectName(QStringLiteral("mniKopierTilVenstre"));
    mniFlytTilHoejre->setObjectName(QStringLiteral("mniFlytTilHoejre"));
    mniFlytTilVenstre->setObjectName(QStringLiteral("mniFlytTilVenstre"));
    sletkorrektioner1->setObjectName(QStringLiteral("sletkorrektioner1"));
    mniFortryd->setObjectName(QStringLiteral("mniFortryd"));
    mniNulstilStatus->setObjectName(QStringLiteral("mniNulstilStatus"));
}

// Fills the two grids with columns and attaches the rules for editing, colours, decimals, arrows
// and movement between them. Both grids share the key handler and the popup menu; the handler
// tells them apart by the captured grid pointer.
void TframeMaanedsfordeling::OpretGitre()
{
    TilfoejKolonner(gridMFPosteringer, kMfLinieKolonner);
    TilfoejKolonner(gridMFSaldoer, kMfSaldoKolonner);
    for (TQ27BudgetGrid *g : {gridMFPosteringer, gridMFSaldoer}) {
        g->Loaded();
        g->SetKOVLookupObjectController(g == gridMFPosteringer ? pocMFLinier : pocMFSaldoer);
        g->SetKOVAutoCommit(true);
        g->SetKOVEditable(true);
        g->SetKOVMaintainEmptyLine(false);
        g->SetPopupMenu(pmMFPosteringer);
        g->SetOnKeyDown([this, g](QObject *, int &Key, TShiftState) {
            if (g == gridMFPosteringer)
                FEjer->ClearFejlPanel();
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                // After the grid has stored the cell and the recalculation has run.
                QTimer::singleShot(0, this, [this] {
                    QTimer::singleShot(0, this, [this] {
                        // With the flag cleared, GemMaanedsfordeling skips its panel branch, where
                        // a code field holding KodeGemSaldo would start GemSaldo. Enter in a grid
                        // thus stores the grid's lines and ignores half-typed panel values.
                        FPanelAendret = false;
                        GemAendringer();
                    });
                });
            } else if (Key != Qt::Key_Up && Key != Qt::Key_Down && Key != Qt::Key_Left && Key != Qt::Key_Right
                && Key != Qt::Key_Tab && Key != Qt::Key_Backtab && Key != Qt::Key_Shift && Key != Qt::Key_Control) {
                // A key in a cell that may not be changed changes nothing, and the user is told why.
                TKOVForretningsKlasse *obj = g->GetCurrentObject();
                const TObjectColumn *kolonne = g->GetCurrentColumn();
                const QString egenskab = kolonne ? kolonne->PropertyName : QString();
                // The flag is set at the first key, before the grid has stored the cell, so a save
                // started in between does not take the frame for unchanged. The message is kept
                // for editable columns and for keys that would have altered the cell; other keys
                // pass silently.
                if (obj && (g == gridMFPosteringer ? CelleRedigerbar(obj, egenskab) : SaldoRedigerbar(obj, egenskab)))
                    FAendret = true;
                else if (obj && kolonne && kolonne->Editable && MfTasterRetter(Key))
                    VisIkkeRedigerbar();
            }
        });
    }
    // The saldo rows stand under the month columns; the grid holds them whole without scrolling.
    int bredde = 0;
    // Adds up the column widths and grid lines, since the scroll bars are switched off below and a
    // narrower grid would cut off the amount column. The fixed height holds two rows in the same
    // way.
    for (int c = 0; c < gridMFSaldoer->ColCount(); ++c)
        bredde += gridMFSaldoer->ColWidths(c) + gridMFSaldoer->GridLineWidth();
    gridMFSaldoer->setMinimumWidth(bredde + 2 * gridMFSaldoer->frameWidth() + 6);
    gridMFSaldoer->setFixedHeight(
        2 * (gridMFSaldoer->DefaultRowHeight() + gridMFSaldoer->GridLineWidth()) + 2 * gridMFSaldoer->frameWidth() + 6);
    gridMFSaldoer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gridMFSaldoer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Quantities and prices show their decimals only between -99.99 and 100.
    const auto decimaler
        = [](TKOVForretningsKlasse *, const QString &Egenskab, double Tal, int &Decimaler, TRoundingStyle &) {
              // A quantity of 99.5 keeps its two decimals, while 100 and -99.99 and everything
              // beyond them are shown whole. This affects the display and not the stored number;
              // amounts are left to their column's setting.
              if ((Egenskab.contains(QLatin1String("Kvantum")) || Egenskab.contains(QLatin1String("Pris")))
                  && (Tal <= -99.99 || Tal >= 100))
                  Decimaler = 0;
          };
    gridMFPosteringer->SetOnKOVNumberDecimals(decimaler);
    gridMFSaldoer->SetOnKOVNumberDecimals(decimaler);

    gridMFPosteringer->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab,
                                                    bool &Tilladt) { Tilladt = CelleRedigerbar(Obj, Egenskab); });
    gridMFSaldoer->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = SaldoRedigerbar(Obj, Egenskab);
    });
    gridMFPosteringer->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        // The arrow shows which way data was last copied or moved for the part in view. Marks 1
        // and 3 point left and 2 and 4 right, as KopierData sets them. Ultimo has no marks, so its
        // cells keep their value.
        if (Kolonne != kMfPilKolonne || ValgtDel() == STA)
            return;
        auto *linie = dynamic_cast<TBudgetMaanedsfordelingslinieStateCO *>(Obj);
        const int maerke = !linie ? 0
            : ValgtDel() == INT   ? linie->dataReplicationIntern()
                                  : linie->dataReplicationEfterpost();
        Vaerdi = maerke == 1 || maerke == 3 ? QString(QChar(0x2190))
            : maerke == 2 || maerke == 4    ? QString(QChar(0x2192))
                                            : QString();
    });
    gridMFPosteringer->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            auto *linie = dynamic_cast<TBudgetMaanedsfordelingslinieStateCO *>(Obj);
            // Text and background start in the same grey, which makes a row's content invisible
            // when the object is not a month line.
            Baggrund = kMfGraa;
            Tekst = kMfGraa;
            if (!linie)
                return;
            const QString del = MfDelAfEgenskab(Egenskab);
            if (!del.isEmpty()) {
                const TDel d = del == QLatin1String("Ekstern") ? OMS
                    : del == QLatin1String("Intern")           ? INT
                    : del == QLatin1String("Efterpost")        ? EFT
                                                               : STA;
                // The counter-account part needs a real counter account before it gets the line's
                // own background; otherwise it stays grey even where the distribution is open for
                // it.
                const bool brugBaggrund = d != EFT || (FAktuelModkonto && FAktuelModkonto->kontoGrund() != 0);
                Tekst = MfFarve(linie->GetPropertyByName(QStringLiteral("forgrundsfarveRGB") + del).toInt());
                if (DelAaben(d) && brugBaggrund)
                    Baggrund = MfFarve(linie->GetPropertyByName(QStringLiteral("baggrundsfarveRGB") + del).toInt());
            } else if (Egenskab == QLatin1String("aarTekst") || Egenskab == QLatin1String("maanedTekst")) {
                Tekst = kMfSort;
            } else {
                const int maerke = ValgtDel() == INT ? linie->dataReplicationIntern()
                    : ValgtDel() == EFT              ? linie->dataReplicationEfterpost()
                                                     : 0;
                // Red marks a move (1 and 2) and navy a copy (3 and 4), so colour and arrow
                // together tell the four actions apart.
                Tekst = maerke == 1 || maerke == 2 ? kMfRoed : maerke == 3 || maerke == 4 ? kMfMarine : kMfSort;
            }
            // Stands last on purpose: rows without a year, locked months, a user without update
            // access and a locked column turn grey whatever background was chosen above.
            if (linie->aarTekst().isEmpty() || linie->laastMaaned() || !HarRet() || FEjer->IsKolonneLaast(0))
                Baggrund = kMfGraa;
        });
    gridMFSaldoer->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            auto *saldo = dynamic_cast<TBudgetMaanedsfordelingSaldoStateCO *>(Obj);
            Baggrund = kMfGraa;
            Tekst = kMfSort;
            if (!saldo || Egenskab == QLatin1String("saldoTekst"))
                return;
            Baggrund = MfFarve(saldo->baggrundsfarveRGB());
            Tekst = MfFarve(saldo->forgrundsfarveRGB());
            // The two balance rows open separately, so white is decided by the row's own text:
            // Ultimo by aabenForUltimo and Primo by aabenForPrimo.
            if (FFordeling
                && ((saldo->saldoTekst() == kMfUltimo && FFordeling->aabenForUltimo())
                    || (saldo->saldoTekst() == kMfPrimo && FFordeling->aabenForPrimo())))
                Baggrund = kMfHvid;
            if (!HarRet() || FEjer->IsKolonneLaast(0))
                Baggrund = kMfGraa;
        });
    gridMFPosteringer->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        auto *linie = dynamic_cast<TBudgetMaanedsfordelingslinieStateCO *>(Obj);
        // The grid finishes storing first; the recalculation replaces its lines.
        QTimer::singleShot(0, this, [this, linie, Egenskab] {
            // By the time this runs another call may have replaced the lines and freed this one.
            // The pointer is therefore only compared with the entries of FLinier, and not
            // followed, until it is known to be there still.
            if (FLinier && linie && FLinier->IndexOf(linie) >= 0)
                LinieRedigeret(linie, Egenskab);
        });
    });
    gridMFSaldoer->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        auto *saldo = dynamic_cast<TBudgetMaanedsfordelingSaldoStateCO *>(Obj);
        // The same delay and membership test as for the month lines, this time against FSaldi.
        QTimer::singleShot(0, this, [this, saldo, Egenskab] {
            if (FSaldi && saldo && FSaldi->IndexOf(saldo) >= 0)
                SaldoRedigeret(saldo, Egenskab);
        });
    });
    gridMFPosteringer->SetOnMoveFocusToNextComponent([this] {
        // Keeps the user in the same kind of number when the focus moves down: month columns 2, 3
        // and 4 (quantity, price, amount) lead to balance columns 1, 2 and 3. Row 0 is raised to
        // the first data row by FokuserGitter.
        const int kol = gridMFPosteringer->Col();
        FokuserGitter(gridMFSaldoer, kol == 3 ? 2 : kol == 4 ? 3 : 1, 0);
    });
    gridMFPosteringer->SetOnMoveFocusToPrevComponent([this] { editMFFordelingskode->setFocus(); });
    gridMFSaldoer->SetOnMoveFocusToPrevComponent([this] {
        // The way back adds one to the column: balance column 3 leads to month column 4. The text
        // column and the quantity both lead to the quantity, column 2, on the last month row.
        const int kol = gridMFSaldoer->Col();
        FokuserGitter(gridMFPosteringer, kol < 2 ? 2 : kol + 1, gridMFPosteringer->RowCount() - 1);
    });
}

void TframeMaanedsfordeling::ForbindHaendelser()
{
    // These fields get their Enter, F4, arrow and focus handling from eventFilter. The grids are
    // not in the list, because they have handlers of their own.
    for (QWidget *w : std::initializer_list<QWidget *>{Q27KontoNrEditSoeg, Q27ModKontoNrEditSoeg, editMFFordelingsMaade,
             editMFFordelingskode, editMFFordelingskg, editMFFordelingspris, editMFFordelingsbeloeb,
             editMFFordelingskgRight, editMFFordelingsprisRight, editMFFordelingsbeloebRight})
        w->installEventFilter(this);
    // textEdited is sent for the user's typing and not for setText, so the numbers the frame
    // writes itself do not mark the panel as changed.
    for (TQ27NumEdit *f : {editMFFordelingskg, editMFFordelingspris, editMFFordelingsbeloeb, editMFFordelingskgRight,
             editMFFordelingsprisRight, editMFFordelingsbeloebRight})
        connect(f, &QLineEdit::textEdited, this, [this] { FPanelAendret = true; });
    // The code field listens to textChanged, which setText and clear send as well. Code that fills
    // the field without wanting KodeAendret to run must block its signals, as VisFordelingspanel
    // and VaelgKode do.
    connect(editMFFordelingskode, &QLineEdit::textChanged, this, [this] { KodeAendret(); });
    connect(editMFFordelingsMaade, &QLineEdit::textEdited, this, [this] { FPanelAendret = true; });
    connect(Q27KontoNrEditSoeg, &QLineEdit::textEdited, this, [this] { FKontoTastet = true; });
    connect(Q27ModKontoNrEditSoeg, &QLineEdit::textEdited, this, [this] { FModkontoTastet = true; });
    // clicked comes from the user's choice and not from setChecked, so code that checks a button
    // itself must call LayoutKolonner where the columns are to follow.
    for (TQ27RadioButton *rb : {rbMFIntern, rbMFEfterpost, rbMFUltimo})
        connect(rb, &QRadioButton::clicked, this, [this] { LayoutKolonner(); });
    connect(mniKopierTilHoejre, &QAction::triggered, this, [this] { KopierData(true, false); });
    connect(mniKopierTilVenstre, &QAction::triggered, this, [this] { KopierData(false, false); });
    connect(mniFlytTilHoejre, &QAction::triggered, this, [this] { KopierData(true, true); });
    connect(mniFlytTilVenstre, &QAction::triggered, this, [this] { KopierData(false, true); });
    connect(sletkorrektioner1, &QAction::triggered, this, [this] { sletkorrektioner1Click(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });
    connect(mniNulstilStatus, &QAction::triggered, this, [this] { NulstilStatus(); });
    // The menu items are enabled each time the menu opens, since the answer depends on focus, the
    // part in view and the loaded account.
    connect(pmMFPosteringer, &QMenu::aboutToShow, this, [this] { OpdaterPopup(); });
}

// ---------------------------------------------------------------------------------------------------
// Small rules

TframeMaanedsfordeling::TDel TframeMaanedsfordeling::ValgtDel() const
{
    // Answers EFT, STA or INT and no other value; Ultimo is STA here, not ULT. INT is also the
    // answer when no button is checked.
    if (rbMFEfterpost->isChecked())
        return EFT;
    if (rbMFUltimo->isChecked())
        return STA;
    return INT;
}

bool TframeMaanedsfordeling::DelAaben(TDel Del) const
{
    // A part is open when a distribution is loaded and the facade has opened it. The right-hand
    // parts also need panMFVisning enabled, which Ryd(false) takes away, and EFT needs a chosen
    // counter account. Column locks and the user's access are not tested here; callers add those.
    if (!FFordeling)
        return false;
    switch (Del) {
    case OMS:
    case EKS:
        return FFordeling->aabenForEkstern();
    case INT:
        return panMFVisning->isEnabled() && FFordeling->aabenForIntern();
    case EFT:
        return panMFVisning->isEnabled() && FFordeling->aabenForEfterpost() && FAktuelModkonto;
    default:
        return panMFVisning->isEnabled() && FFordeling->aabenForUltimo();
    }
}

bool TframeMaanedsfordeling::HarRet() const
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

int TframeMaanedsfordeling::SystemNummer() const
{
    const auto *medlem = SystemKlasse()->aktueltMedlem();
    return medlem ? medlem->systemNummer() : 0;
}

int TframeMaanedsfordeling::KodefeltVaerdi() const
{
    // Empty text and text that is no number both give 0, so a caller that must tell "no code" from
    // code 0 has to look at the text as well.
    bool ok = false;
    const int kode = editMFFordelingskode->text().trimmed().toInt(&ok);
    return ok ? kode : 0;
}

QString TframeMaanedsfordeling::KontoTekst(int KontoGrund, int KontoSpec)
{
    // Pads with zeros to four and two digits: 50 and 7 give "0050 07". Elsewhere the same account
    // is one number, 50 * 100 + 7 = 5007, taken apart again with / 100 and % 100.
    return QStringLiteral("%1 %2").arg(KontoGrund, 4, 10, QLatin1Char('0')).arg(KontoSpec, 2, 10, QLatin1Char('0'));
}

int TframeMaanedsfordeling::FordelingsMetodeAf(const QString &Tekst)
{
    // Translates the text of the method field to the facade's value. A text that matches none of
    // the known ones is passed on as UDEFINERET and not refused here.
    if (Tekst == QLatin1String("Suppler"))
        return int(budget::FordelingsMetode::SUPPLER);
    if (Tekst == QLatin1String("Erstat"))
        return int(budget::FordelingsMetode::ERSTAT);
    if (Tekst == QLatin1String(" ") || Tekst == QLatin1String("R"))
        return int(budget::FordelingsMetode::REGULER);
    return int(budget::FordelingsMetode::UDEFINERET);
}

// Adjusts the other two numbers to the one typed, in place. Quantities and prices are rounded to
// two decimals and amounts to whole numbers.
void TframeMaanedsfordeling::Genberegn(TTastet Tastet, double &Kvantum, double &Pris, double &Beloeb)
{
    switch (Tastet) {
    case TTastet::Kvantum:
        // A missing price is found from the amount: quantity 8 with amount 1000 and no price gives
        // 125. In the other cases the amount follows: quantity 10 at 2.50 gives 25. The test for a
        // quantity other than 0 prevents a division by zero.
        if (Pris == 0 && Beloeb != 0 && Kvantum != 0)
            Pris = TBeloeb::Afrund(2, Beloeb / Kvantum);
        else
            Beloeb = TBeloeb::Afrund(0, Pris * Kvantum);
        break;
    case TTastet::Pris:
        // A price is kept positive and the sign moves to the quantity: -5 with quantity 10 gives
        // price 5, quantity -10 and amount -50. Without a quantity the amount changes sign and
        // yields one: -5 with amount 100 gives price 5, amount -100 and quantity -20.
        if (Pris < 0) {
            Pris = -Pris;
            if (Kvantum != 0) {
                Kvantum = -Kvantum;
                Beloeb = TBeloeb::Afrund(0, Kvantum * Pris);
            } else {
                Beloeb = -Beloeb;
                if (Pris != 0)
                    Kvantum = TBeloeb::Afrund(2, Beloeb / Pris);
            }
        }
        break;
    case TTastet::Beloeb:
        // Price 4 and amount 100 give quantity 25. Without a price the quantity is left alone, as
        // there is nothing to divide by.
        if (Pris != 0)
            Kvantum = TBeloeb::Afrund(2, Beloeb / Pris);
        break;
    }
}

bool TframeMaanedsfordeling::GenberegnTekst(TTastet Tastet, QString &Kvantum, QString &Pris, QString &Beloeb)
{
    // All three texts are read before any is written, so a text that is no number leaves them all
    // unchanged and gives false. The quantity comes back whole although Genberegn works with two
    // decimals: amount 100 at price 3 gives 33.33 and is returned as "33".
    double q = 0;
    double p = 0;
    double a = 0;
    if (!MfTekstTilTal(Kvantum, q) || !MfTekstTilTal(Pris, p) || !MfTekstTilTal(Beloeb, a))
        return false;
    Genberegn(Tastet, q, p, a);
    Kvantum = MfTalTekst(TBeloeb::Afrund(0, q), 0);
    Pris = MfTalTekst(p, 2);
    Beloeb = MfTalTekst(TBeloeb::Afrund(0, a), 0);
    return true;
}

bool TframeMaanedsfordeling::Kald(const std::function<void()> &Opkald)
{
    // The common wrapper for the frame's facade calls: errors go to the owner's error panel, the
    // hourglass is shown meanwhile, and the result tells whether the call went through. Callers
    // change the frame's state only after a true result.
    return TfrmQ27::KaldOgVisFejl(FEjer->fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] { Opkald(); });
        },
        {.Ryd = true});
}

bool TframeMaanedsfordeling::KaldMedLister(const std::function<void()> &Opkald)
{
    // For calls that take FLinier and FSaldi and may put new lists in their place. The old
    // pointers are noted first, because afterwards the fields no longer tell what has to be
    // released. A list that is the same as before must not be released, as the frame still uses
    // it.
    TKOVObjectList *linier = FLinier;
    TKOVObjectList *saldi = FSaldi;
    if (!Kald(Opkald))
        return false;
    // The facade hands back new lists and leaves the old ones to their holder.
    if (linier != FLinier)
        FreeAndNilObjectList(linier);
    if (saldi != FSaldi)
        FreeAndNilObjectList(saldi);
    return true;
}

void TframeMaanedsfordeling::VisIkkeRedigerbar()
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
        QString::fromUtf8(
            "Feltet kan ikke rettes: kontoen er lukket for indtastning her, eller budgetopgaven er låst.")));
    FEjer->VisFejlIPanel(fejl.get(), true);
}

void TframeMaanedsfordeling::VisFejlKode(int Kode)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), Kode, QString()));
    FEjer->VisFejlIPanel(fejl.get(), true);
}

void TframeMaanedsfordeling::FokuserGitter(TQ27BudgetGrid *Gitter, int Kolonne, int Raekke)
{
    // Does nothing for a disabled grid or one without data rows, where there is no cell to go to.
    // Any row may be asked for: it is forced between the first data row and the last, so callers
    // can pass 0 for the top.
    if (!Gitter->isEnabled() || Gitter->RowCount() <= Gitter->FixedRows())
        return;
    Gitter->setFocus();
    Gitter->FocusCell(Kolonne, qBound(Gitter->FixedRows(), Raekke, Gitter->RowCount() - 1), true);
}

// ---------------------------------------------------------------------------------------------------
// Loading and showing

bool TframeMaanedsfordeling::VisKonto(
    int ModKontoGrund, int ModKontoSpec, int KontoGrund, int KontoSpec, bool Ekstra, int KontoKildeNr)
{
    // Returns true only when the facade call failed, and false after a successful load as well as
    // when nothing was loaded; AnvendModkonto relies on this. While SkiftKonto has the owner
    // refresh its page, calls that come back here are turned away.
    if (FOpdatererEjerside)
        return false;
    FEjer->ClearFejlPanel();
    const bool opfoelgning = FEjer->aktueltModul() != TfrmBudgetSuper::ModulBudget;
    // NullHeltal in both numbers means "keep the counter account": the current one is used if
    // Efterpost is in view, otherwise none. Passing 0 and 0 asks for none in particular.
    if (ModKontoGrund == NullHeltal && ModKontoSpec == NullHeltal) {
        const bool behold = rbMFEfterpost->isChecked() && FAktuelModkonto;
        ModKontoGrund = behold ? FAktuelModkonto->kontoGrund() : 0;
        ModKontoSpec = behold ? FAktuelModkonto->kontoSpec() : 0;
    }
    KontoKilde = KontoKildeNr;
    // Answers about closed parts are valid for one load, so every load asks again. Pending changes
    // are dropped too; a caller that wants them stored must save before coming here.
    FBekraeftetEkstern = FBekraeftetIntern = FBekraeftetEfterpost = FBekraeftetUltimo = FBekraeftetSaldo = false;
    FAendret = FPanelAendret = FNytAnvendt = false;
    Aktiveret = true;
    // Without a chosen column, with a default task or with account 0 there is nothing to load, and
    // the frame is emptied and disabled.
    TKolonneOpstillingStateCO *kolonne = FEjer->GetValgtKolonne();
    if (!kolonne || int(kolonne->opgType()) == int(budget::OpgaveType::DEFAULTOPGAVE)
        || (KontoGrund == 0 && KontoSpec == 0)) {
        if (FModKonti)
            FModKonti->ClearItems();
        Ryd(false);
        MfFrigiv(Konto);
        MfFrigiv(FFordeling);
        return false;
    }
    Ryd(true);
    // Lets the focus controller of the owner's grid drop what it holds for another account before
    // this one is loaded.
    if (Grid)
        TBudgetFocusController::ForGrid(Grid)->NulstilVedAndenKonto(KontoGrund, KontoSpec);
    if (!FLinier)
        FLinier = new TKOVObjectList();
    TBudgetMaanedsfordelingStateCO *ny = nullptr;
    const bool ok = Kald([&] {
        ny = SystemKlasse()->BudgetFacade()->listMaanedsfordeling(SystemNummer(), KontoGrund, KontoSpec, kolonne,
            FEjer->aktueltModul(), FLinier, !FEjer->IsOpstillingIntern(), FSaldi, FModKonti, ModKontoGrund,
            ModKontoSpec, Ekstra, opfoelgning, Konto, FModKontoKonto, KontoKildeNr, true);
    });
    // The error is already in the panel. FFordeling has not been replaced yet, so the frame still
    // has the object it had before the call.
    if (!ok)
        return true;
    MfFrigiv(FFordeling);
    FFordeling = ny;
    // A second clearing, because Konto now holds the new account: Ryd writes its number and texts
    // and empties the panel before the new figures are drawn.
    Ryd(true);
    VisLinier();
    VisSaldi();
    // The lines and balances are new objects, and so may the counter accounts be; the current one
    // must be found again in the new list before the panel and columns are drawn, as both depend
    // on it.
    VaelgModkonto(FModKonti);
    FVistModkontoGrund = FAktuelModkonto ? FAktuelModkonto->kontoGrund() : 0;
    FVistModkontoSpec = FAktuelModkonto ? FAktuelModkonto->kontoSpec() : 0;
    VisFordelingspanel(ValgtDel());
    LayoutKolonner();
    VisKontokilde();
    // Drawing fills the fields and can mark them as changed, so the flags are cleared last.
    // Otherwise the next loss of focus would load or save without any input from the user.
    FAendret = FPanelAendret = FKontoTastet = FModkontoTastet = false;
    return false;
}

void TframeMaanedsfordeling::VisIndtastetKonto()
{
    // Loads even when the text was not edited, since SkiftKonto does not look at FKontoTastet.
    // Enter on an unchanged account thus reads it again.
    Q27KontoNrEditSoeg->setFocus();
    Q27KontoNrEditSoeg->selectAll();
    SkiftKonto();
}

void TframeMaanedsfordeling::Q27KontoNrEditSoegExit(QObject *)
{
    // Leaving the field loads only after typing, so tabbing through it does not throw away what is
    // being edited.
    if (MfKontoIFelt(Q27KontoNrEditSoeg) > 0 && FKontoTastet)
        SkiftKonto();
}

void TframeMaanedsfordeling::SkrivKonto(const QString &Tekst)
{
    Q27KontoNrEditSoeg->setText(Tekst);
    // setText does not send textEdited, so the flag is set by hand; without it the exit handler
    // would ignore the account.
    FKontoTastet = true;
}

void TframeMaanedsfordeling::VaelgKontoFraKontoplan()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    QString tekst;
    const std::unique_ptr<TQ27KontoNr> valgt(
        TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(Q27KontoNrEditSoeg->text(), true, tekst));
    if (!valgt || valgt->IsEmpty())
        return;
    Q27KontoNrEditSoeg->setText(KontoTekst(valgt->AsInteger() / 100, valgt->AsInteger() % 100));
    FKontoTastet = true;
    Q27KontoNrEditSoegExit(Q27KontoNrEditSoeg);
    // Chosen from the chart (after the load, which forgets it): the save tells the owner the account.
    FNytAnvendt = true;
    if (editMFFordelingsMaade->isEnabled())
        editMFFordelingsMaade->setFocus();
}

// Changes to the account in the search field and keeps the owner's grid in step. Without a grid
// the account is loaded directly; with one, the matching line is found and given the focus.
void TframeMaanedsfordeling::SkiftKonto()
{
    const int konto = MfKontoIFelt(Q27KontoNrEditSoeg);
    if (konto <= 0)
        return;
    TQ27KontoNr *nr = Q27KontoNrEditSoeg->GetKontoNr();
    // A refusal from the line controller leaves the frame empty and disabled instead of showing
    // the previous account under the new number.
    if (!TBudgetLiniestyringController::MarkerKontoAnvendt(FEjer, objectName(), konto)) {
        Ryd(false);
        return;
    }
    FKontoTastet = false;
    if (!Grid) {
        VisKonto(0, 0, konto / 100, konto % 100, false, KontoKilde);
        return;
    }
    const int kolonne = Grid->Col();
    TBudgetFocusController *fokus = TBudgetFocusController::ForGrid(Grid);
    // Prefers a line that is not a linked-account line and falls back on whatever line FindLinie
    // gives for the account. Lines without the property throw when asked for it and count as
    // ordinary lines.
    const auto find = [&] {
        TKOVForretningsKlasse *l = fokus->FindLinie(nr, [](TKOVForretningsKlasse *Linie) {
            try {
                return !Linie->GetPropertyByName(QStringLiteral("isKontokoblingLinie")).toBool();
            } catch (const Exception &) {
                return true;
            }
        });
        return l ? l : fokus->FindLinie(nr);
    };
    TKOVForretningsKlasse *linie = find();
    if (linie) {
        VisKonto(0, 0, konto / 100, konto % 100, false, KontoKilde);
    } else {
        {
            // The account is not on the owner's page, so the page is refreshed and searched again.
            // The flag makes VisKonto return at once if the refresh calls it, and it is reset when
            // the block ends, before the search and the focusing.
            const QScopedValueRollback<bool> opdaterer(FOpdatererEjerside, true);
            FEjer->OpdaterAktivSide(this);
        }
        linie = find();
    }
    if (linie)
        fokus->FokuserLinie(linie);
    // Moving the focus to a line can change the column, so the user's column is put back before
    // the source account is read from the grid.
    Grid->SetCol(kolonne);
    KontoKilde = FEjer->GetKontoKilde(Grid);
    VisKontokilde();
}

void TframeMaanedsfordeling::VisKontokilde()
{
    lbKontokilde->setText(KontoKilde != 0
            ? QStringLiteral("(") + KontoTekst(KontoKilde / 100, KontoKilde % 100) + QStringLiteral(")")
            : QString());
}

void TframeMaanedsfordeling::VisKontoTekster()
{
    // Writes the account that is loaded, not the one typed, so a typed text that was never loaded
    // is replaced. Without an account the field shows "0000 00".
    if (Konto) {
        lbMFKvantum->setText(QStringLiteral("Enhed: ") + Konto->betegnelseKvantum1());
        lbMFKontotekstSoeg->setText(Konto->tekstKontoplan());
        Q27KontoNrEditSoeg->setText(KontoTekst(Konto->kontoGrundkonto(), Konto->kontoSpecifikation()));
    } else {
        lbMFKvantum->setText(QString());
        lbMFKontotekstSoeg->setText(QString());
        Q27KontoNrEditSoeg->setText(KontoTekst(0, 0));
    }
}

// Empties the panel and enables or disables the input fields. The account, distribution and lists
// are kept, as VisKonto calls this both before and after it loads them; Aktiv false only takes the
// lists out of the grids.
void TframeMaanedsfordeling::Ryd(bool Aktiv)
{
    VisKontoTekster();
    // The current counter account survives as long as the list has entries, so VaelgModkonto can
    // find the same account again after a load.
    if (!FModKonti || FModKonti->Count() == 0)
        SaetAktuelModkonto(nullptr, false);
    FreeAndNilObjectList(FKoder);
    MfFrigiv(FValgtKode);
    // Intern can be chosen only when the owner's layout allows it. The next two tests make sure
    // that a button is checked, and that it is not a disabled Intern, since ValgtDel and
    // LayoutKolonner build on it.
    rbMFIntern->setEnabled(FEjer->IsOpstillingIntern());
    if (!rbMFIntern->isChecked() && !rbMFEfterpost->isChecked() && !rbMFUltimo->isChecked())
        (rbMFIntern->isEnabled() ? rbMFIntern : rbMFEfterpost)->setChecked(true);
    if (!rbMFIntern->isEnabled() && rbMFIntern->isChecked())
        rbMFEfterpost->setChecked(true);
    // Enables broadly; VisFordelingspanel later closes the value, code and method fields that the
    // distribution or a column lock does not allow.
    for (QWidget *w : std::initializer_list<QWidget *>{rbMFEfterpost, rbMFUltimo, panMFVisning, gridMFPosteringer,
             gridMFSaldoer, editMFFordelingsMaade, editMFFordelingskode, editMFFordelingskg, editMFFordelingspris,
             editMFFordelingsbeloeb, editMFFordelingskgRight, editMFFordelingsprisRight, editMFFordelingsbeloebRight})
        w->setEnabled(Aktiv);
    if (!Aktiv) {
        gridMFPosteringer->GenindlaesListe(nullptr);
        gridMFSaldoer->GenindlaesListe(nullptr);
    }
    editMFFordelingsMaade->SetItemIndex(0);
    // Clearing the code field runs KodeAendret if it held a text. FKoder was released above and
    // the text is now empty, so no codes are fetched for it.
    for (TQ27NumEdit *f : {editMFFordelingskode, editMFFordelingskg, editMFFordelingspris, editMFFordelingsbeloeb,
             editMFFordelingskgRight, editMFFordelingsprisRight, editMFFordelingsbeloebRight})
        f->clear();
    lbFordelingsTekst->clear();
    VisKontokilde();
    FPanelAendret = false;
    FAendret = false;
}

// Shows the external part and one right-hand part: Intern, Efterpost or Ultimo, or none when
// panMFVisning is hidden. Labels, the counter-account field and the panel's right-hand numbers
// follow the same choice.
void TframeMaanedsfordeling::LayoutKolonner()
{
    for (QWidget *w : std::initializer_list<QWidget *>{lbIntern, lbUltimo, lbEfterpost, panMFModKonti})
        w->hide();
    TQ27BudgetGrid *g = gridMFPosteringer;
    // Row, column and property are noted before the columns change. The property is needed because
    // a column's index shifts when others are hidden or shown.
    const int raekke = g->Row();
    const int kol = g->Col();
    const QString egenskab = g->GetCurrentColumn() ? g->GetCurrentColumn()->PropertyName : QString();
    const bool hoejre = !panMFVisning->isHidden();
    const QString vist = !hoejre     ? QString()
        : rbMFEfterpost->isChecked() ? QStringLiteral("Efterpost")
        : rbMFUltimo->isChecked()    ? QStringLiteral("Ultimo")
                                     : QStringLiteral("Intern");
    g->DisablePaint();
    // Every hidden column is brought back first, so a change from Intern to Ultimo starts from the
    // full set and not from what the last choice left.
    if (g->KOVColumns()->GetHiddenCount() > 0) {
        for (int i = 0; i < g->KOVColumns()->GetHiddenCount(); ++i)
            g->KOVColumns()->GetHiddenItem(i)->SetVisible(true);
        g->ReloadColumns();
    }
    for (int i = 0; i < g->KOVColumns()->Count(); ++i) {
        TObjectColumn *c = g->KOVColumns()->GetItem(i);
        const QString del = MfDelAfEgenskab(c->PropertyName);
        const bool hoejreDel = !del.isEmpty() && del != QLatin1String("Ekstern");
        // The arrow column is the unbound one and goes away together with the whole right side.
        // The external columns and the year and month are never hidden here.
        if ((c->IsUnbound() && !hoejre) || (hoejreDel && del != vist))
            c->SetVisible(false);
    }
    g->ReloadColumns();
    g->EnablePaint();
    if (vist == QLatin1String("Efterpost")) {
        lbEfterpost->show();
        panMFModKonti->show();
    } else if (vist == QLatin1String("Intern")) {
        lbIntern->show();
    } else if (vist == QLatin1String("Ultimo")) {
        lbUltimo->show();
    }
    if (raekke >= g->FixedRows() && raekke < g->RowCount())
        g->SetRow(raekke);
    // The cursor stays on its property if that still has a place. If it was on the internal price
    // and Ultimo is now shown, it moves to column 2, the external quantity; on column 0 it is left
    // alone.
    if (!egenskab.isEmpty() && g->KolonneIndeks(egenskab) >= 0)
        g->SetCol(g->KolonneIndeks(egenskab));
    else if (kol != 0 || egenskab.isEmpty())
        g->SetCol(g->ColCount() > 2 ? 2 : 0);
    VisFordelingspanel(ValgtDel());
}

void TframeMaanedsfordeling::VisLinier()
{
    // Top row, row and column are noted before the list is read in again and put back afterwards,
    // so the user keeps the place through a recalculation. They are limited to the new size, as
    // the new list may be shorter.
    const int top = gridMFPosteringer->TopRow();
    const int raekke = gridMFPosteringer->Row();
    const int kol = gridMFPosteringer->Col();
    gridMFPosteringer->GenindlaesListe(FLinier);
    if (gridMFPosteringer->RowCount() > gridMFPosteringer->FixedRows()) {
        gridMFPosteringer->SetTopRow(qBound(gridMFPosteringer->FixedRows(), top, gridMFPosteringer->RowCount() - 1));
        gridMFPosteringer->SetRow(qBound(gridMFPosteringer->FixedRows(), raekke, gridMFPosteringer->RowCount() - 1));
        gridMFPosteringer->SetCol(qBound(0, kol, gridMFPosteringer->ColCount() - 1));
    }
}

void TframeMaanedsfordeling::VisSaldi()
{
    gridMFSaldoer->GenindlaesListe(FSaldi);
}

// Fills the panel from FFordeling, with the right-hand fields taken from the part Del, and then
// decides which fields are open. Zero and NullFloat are shown as an empty field.
void TframeMaanedsfordeling::VisFordelingspanel(TDel Del)
{
    VisKontoTekster();
    const auto vis = [](TQ27NumEdit *Felt, double Tal, int Decimaler) {
        Felt->setText(
            Tal == 0 || Tal == TQ27CorbaObject::NullFloat ? QString() : TKOVNumEdit::NumberText(Tal, Decimaler, true));
    };
    const bool laast = FEjer->IsKolonneLaast(0);
    if (FFordeling) {
        vis(editMFFordelingsbeloeb, FFordeling->fordelingspanelBelob(), 0);
        vis(editMFFordelingskg, FFordeling->fordelingspanelKvantum(), 0);
        vis(editMFFordelingspris, FFordeling->fordelingspanelPris(), 2);
        const TBudgetMaanedsfordelingStateCO *f = FFordeling;
        const bool intern = Del == INT;
        const bool eft = Del == EFT;
        vis(editMFFordelingsbeloebRight,
            intern    ? f->fordelingspanelBelobInt()
                : eft ? f->fordelingspanelBelobEft()
                      : f->fordelingspanelBelobUlt(),
            0);
        vis(editMFFordelingskgRight,
            intern    ? f->fordelingspanelKvantumInt()
                : eft ? f->fordelingspanelKvantumEft()
                      : f->fordelingspanelKvantumUlt(),
            0);
        vis(editMFFordelingsprisRight,
            intern    ? f->fordelingspanelPrisInt()
                : eft ? f->fordelingspanelPrisEft()
                      : f->fordelingspanelPrisUlt(),
            2);
        // Without the blocker the new text would run KodeAendret, which marks the panel as changed
        // and could fetch the codes, though the user has typed nothing.
        const QSignalBlocker blokering(editMFFordelingskode);
        editMFFordelingskode->setText(
            FFordeling->fordelingspanelKode() == 0 ? QString() : QString::number(FFordeling->fordelingspanelKode()));
        // Only these two methods have an entry in the list; for other values the field keeps its
        // present choice.
        if (FFordeling->fordelingspanelMetode() == budget::FordelingsMetode::SUPPLER)
            editMFFordelingsMaade->SetItemIndex(1);
        else if (FFordeling->fordelingspanelMetode() == budget::FordelingsMetode::ERSTAT)
            editMFFordelingsMaade->SetItemIndex(0);
    }
    const bool venstre = FFordeling && FFordeling->aabenForEkstern() && !laast;
    for (QWidget *w :
        std::initializer_list<QWidget *>{editMFFordelingskg, editMFFordelingspris, editMFFordelingsbeloeb})
        w->setEnabled(venstre);
    const bool hoejre = !laast && DelAaben(Del);
    for (QWidget *w : std::initializer_list<QWidget *>{
             editMFFordelingskgRight, editMFFordelingsprisRight, editMFFordelingsbeloebRight})
        w->setEnabled(hoejre);
    // Method and code serve both sides, so they are open as soon as one side is.
    editMFFordelingsMaade->setEnabled(venstre || hoejre);
    editMFFordelingskode->setEnabled(venstre || hoejre);
    // With this code the left quantity and amount stay closed while the price keeps its state. The
    // test must come after the enabling above, which would open them again. KodeAendret applies
    // the same rule while the user types.
    if (editMFFordelingskode->text().trimmed() == QLatin1String("96")) {
        editMFFordelingskg->setEnabled(false);
        editMFFordelingsbeloeb->setEnabled(false);
    }
    gridMFPosteringer->InvalidateGrid();
    gridMFSaldoer->InvalidateGrid();
}

// ---------------------------------------------------------------------------------------------------
// Counter accounts

void TframeMaanedsfordeling::VaelgModkonto(TKOVObjectList *NyListe)
{
    // Finds the current counter account in a list that may hold new objects. With none chosen the
    // first entry is taken; otherwise the same object, or else one with the same account number.
    // If there is no match the choice is cleared, so FAktuelModkonto does not stay on an account
    // outside the list.
    TBudgetMaanedsfordelingModKontoStateCO *valgt = nullptr;
    const int antal = NyListe ? NyListe->Count() : 0;
    if (!FAktuelModkonto) {
        valgt = antal > 0 ? static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(NyListe->Objects(0)) : nullptr;
    } else if (NyListe && NyListe->IndexOf(FAktuelModkonto) >= 0) {
        valgt = FAktuelModkonto;
    } else {
        for (int i = 0; i < antal; ++i) {
            auto *m = static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(NyListe->Objects(i));
            if (m->kontoGrund() == FAktuelModkonto->kontoGrund() && m->kontoSpec() == FAktuelModkonto->kontoSpec())
                valgt = m;
        }
    }
    SaetAktuelModkonto(valgt, false);
}

// Makes ModKonto the current counter account, takes a reference to it and updates the controller
// and texts. With Indlaes the account is loaded again for it, if it is stored and differs from the
// one last shown.
void TframeMaanedsfordeling::SaetAktuelModkonto(TBudgetMaanedsfordelingModKontoStateCO *ModKonto, bool Indlaes)
{
    if (ModKonto != FAktuelModkonto) {
        // The new reference is taken before the old object is released, so the new one stays alive
        // even if a list that holds it is freed during a later load.
        if (ModKonto)
            ModKonto->IncRefCount();
        MfFrigiv(FAktuelModkonto);
        FAktuelModkonto = ModKonto;
    }
    {
        const QScopedValueRollback<bool> saetter(FSaetterModkonto, true);
        pocMFModkonti->SetObject(FAktuelModkonto);
    }
    Q27ModKontoNrEditSoeg->setText(
        FAktuelModkonto ? KontoTekst(FAktuelModkonto->kontoGrund(), FAktuelModkonto->kontoSpec()) : QString());
    lbMFModKontotekstSoeg->setText(FAktuelModkonto ? FAktuelModkonto->kontoTekst() : QString());
    if (!Indlaes || !FAktuelModkonto || MfErNy(FAktuelModkonto))
        return;
    if (FAktuelModkonto->kontoGrund() != FVistModkontoGrund || FAktuelModkonto->kontoSpec() != FVistModkontoSpec) {
        // The numbers are noted before the load. VisKonto comes back here through VaelgModkonto,
        // but with Indlaes false, so the two do not call each other endlessly.
        FVistModkontoGrund = FAktuelModkonto->kontoGrund();
        FVistModkontoSpec = FAktuelModkonto->kontoSpec();
        if (Konto)
            VisKonto(FVistModkontoGrund, FVistModkontoSpec, Konto->kontoGrundkonto(), Konto->kontoSpecifikation(),
                false, KontoKilde);
    }
}

bool TframeMaanedsfordeling::AnvendModkonto()
{
    // Applies the typed counter account. False tells the caller that the account was refused and
    // the field should get the focus back; true means applied, nothing to do, or a failed call
    // whose error is already shown.
    const int konto = MfKontoIFelt(Q27ModKontoNrEditSoeg);
    if (konto <= 0 || !FModkontoTastet || !Konto)
        return true;
    FModkontoTastet = false;
    const int grund = konto / 100;
    const int under = konto % 100;
    if (grund == Konto->kontoGrundkonto() && under == Konto->kontoSpecifikation()) {
        // Choosing the current one again writes its number back over the refused text before the
        // message is shown.
        SaetAktuelModkonto(FAktuelModkonto, false);
        VisFejlKode(FejlModkontoErKontoen);
        return false;
    }
    // An account already in the list is chosen directly, and the load that may follow is left to
    // SaetAktuelModkonto.
    for (int i = 0; FModKonti && i < FModKonti->Count(); ++i) {
        auto *m = static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(FModKonti->Objects(i));
        if (m->kontoGrund() == grund && m->kontoSpec() == under) {
            SaetAktuelModkonto(m, true);
            editMFFordelingsbeloebRight->setFocus();
            return true;
        }
    }
    // Not in the list, so the account is loaded with this counter account. A true result means the
    // call failed; the error stands in the panel and the search below would have nothing to go on.
    if (VisKonto(grund, under, Konto->kontoGrundkonto(), Konto->kontoSpecifikation(), false, KontoKilde))
        return true;
    TBudgetMaanedsfordelingModKontoStateCO *fundet = nullptr;
    // Requires both that the load gave a counter account in FModKontoKonto and that the new list
    // has an entry for it; otherwise the user is told that the account was not found.
    for (int i = 0; FModKontoKonto && FModKonti && i < FModKonti->Count(); ++i) {
        auto *m = static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(FModKonti->Objects(i));
        if (m->kontoGrund() == grund && m->kontoSpec() == under)
            fundet = m;
    }
    if (!fundet) {
        VisFejlKode(FejlKontoFindesIkke);
        return false;
    }
    SaetAktuelModkonto(fundet, false);
    editMFFordelingsMaade->setFocus();
    return true;
}

void TframeMaanedsfordeling::VisModkonti()
{
    if (!Konto)
        return;
    // Edited months are stored before the dialog opens, since the load at the end would drop them.
    // The open cell is stored first, and clearing FPanelAendret keeps half-typed panel values out
    // of the save.
    if (FAendret) {
        FEjer->ClearFejlPanel();
        gridMFPosteringer->UpdateCurrentCell();
        FPanelAendret = false;
        GemAendringer();
    }
    TModkontiKontekst k;
    k.Fordeling = FFordeling;
    k.Kolonne = FEjer->GetValgtKolonne();
    k.KontoGrund = Konto->kontoGrundkonto();
    k.KontoSpec = Konto->kontoSpecifikation();
    k.EksternOpstilling = !FEjer->IsOpstillingIntern();
    k.Opfoelgning = FEjer->aktueltModul() != TfrmBudgetSuper::ModulBudget;
    k.Modul = FEjer->aktueltModul();
    k.KontoKilde = KontoKilde;
    k.Skrivebeskyttet = !FFordeling || !FFordeling->aabenForEfterpost() || !HarRet() || FEjer->IsKolonneLaast(0);
    // The dialog works on a copy of the list, so the frame's own is intact if the user gives up.
    TKOVObjectList *liste = MfKopiAfListe(FModKonti);
    // The dialog answers the counter account chosen in it, and nothing when none was.
    TBudgetMaanedsfordelingModKontoStateCO *valgt = nullptr;
    int resultat = 0;
    TKOVObjectList *aendrede = MfVisModkonti(liste, valgt, k, resultat);
    // Releases what the dialog handed over on every way out, including the early return below.
    const auto frigiv = qScopeGuard([&] {
        FreeAndNilObjectList(aendrede);
        FreeAndNilObjectList(liste);
        MfFrigiv(valgt);
    });
    if (resultat == 2)
        return;
    TBudgetMaanedsfordelingModKontoStateCO *sidste = nullptr;
    for (int i = 0; aendrede && i < aendrede->Count(); ++i) {
        auto *m = static_cast<TBudgetMaanedsfordelingModKontoStateCO *>(aendrede->Objects(i));
        // Counter accounts without a positive sum have nothing to distribute and are passed over.
        if (m->visSum() == TQ27CorbaObject::NullFloat || m->visSum() <= 0)
            continue;
        // Distribution comes first, because it puts the amounts into FLinier and sets FAendret,
        // without which the save would return without storing. Each save gets its own copy of the
        // list, so that changes to the list object do not reach liste, which becomes FModKonti
        // below.
        FordelModkonto(m);
        TKOVObjectList *kopi = MfKopiAfListe(liste);
        GemMaanedsfordeling(m, kopi, false);
        FreeAndNilObjectList(kopi);
        sidste = m;
    }
    FreeAndNilObjectList(FModKonti);
    // Emptying liste here keeps the scope guard from releasing the list that FModKonti has just
    // taken over.
    FModKonti = std::exchange(liste, nullptr);
    // The dialog's choice comes first, then the present counter account, then the last one
    // distributed. Setting the shown numbers to 0 makes them differ from any real account, so
    // SaetAktuelModkonto loads again even if the choice is unchanged.
    TBudgetMaanedsfordelingModKontoStateCO *ny = valgt ? valgt : FAktuelModkonto ? FAktuelModkonto : sidste;
    FVistModkontoGrund = 0;
    FVistModkontoSpec = 0;
    SaetAktuelModkonto(ny, true);
}

void TframeMaanedsfordeling::FordelModkonto(TBudgetMaanedsfordelingModKontoStateCO *ModKonto)
{
    FEjer->ClearFejlPanel();
    // Set before the call so that the save which follows in VisModkonti regards the lines as
    // changed.
    FAendret = true;
    if (!KaldMedLister([&] { SystemKlasse()->BudgetFacade()->fordelModkonti(ModKonto, FLinier, FSaldi); }))
        return;
    VisLinier();
    VisFordelingspanel(ValgtDel());
}

// ---------------------------------------------------------------------------------------------------
// Editing

bool TframeMaanedsfordeling::CelleRedigerbar(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    // Decides whether a month cell may be edited: the row needs a year and an unlocked month, the
    // user needs access, the column must be unlocked and the part open. The counter-account part
    // also needs a stored counter account, as a new one cannot yet be referred to.
    auto *linie = dynamic_cast<TBudgetMaanedsfordelingslinieStateCO *>(Obj);
    if (!linie || !FFordeling || !HarRet() || FEjer->IsKolonneLaast(0) || linie->aarTekst().isEmpty()
        || linie->laastMaaned())
        return false;
    const QString del = MfDelAfEgenskab(Egenskab);
    if (del == QLatin1String("Ekstern"))
        return FFordeling->aabenForEkstern();
    if (del == QLatin1String("Intern"))
        return FFordeling->aabenForIntern();
    if (del == QLatin1String("Ultimo"))
        return FFordeling->aabenForUltimo();
    if (del == QLatin1String("Efterpost"))
        return FAktuelModkonto && !MfErNy(FAktuelModkonto) && FFordeling->aabenForEfterpost();
    return false;
}

bool TframeMaanedsfordeling::SaldoRedigerbar(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    // The row's text picks the rule, Ultimo or Primo; rows with another text are never editable.
    auto *saldo = dynamic_cast<TBudgetMaanedsfordelingSaldoStateCO *>(Obj);
    if (!saldo || !FFordeling || Egenskab == QLatin1String("saldoTekst") || !HarRet() || FEjer->IsKolonneLaast(0))
        return false;
    if (saldo->saldoTekst() == kMfUltimo)
        return FFordeling->aabenForUltimo();
    if (saldo->saldoTekst() == kMfPrimo)
        return FFordeling->aabenForPrimo();
    return false;
}

// Returns a reference, so the same call is used to read an answer and to record one. STA and ULT
// share a flag, as do the two external values.
bool &TframeMaanedsfordeling::Bekraeftet(TDel Del)
{
    switch (Del) {
    case INT:
        return FBekraeftetIntern;
    case EFT:
        return FBekraeftetEfterpost;
    case STA:
    case ULT:
        return FBekraeftetUltimo;
    default:
        return FBekraeftetEkstern;
    }
}

QChar TframeMaanedsfordeling::Aabningskode(TDel Del) const
{
    // Without an account the result is a null character. It differs from kMfLukket, so no question
    // is asked.
    if (!Konto)
        return {};
    switch (Del) {
    case INT:
        return Konto->aabningskodeInternOmsaetning();
    case EFT:
        return Konto->aabningskodeEfterpostDrift();
    case STA:
    case ULT:
        return Konto->aabningskodeStatusDrift();
    default:
        return Konto->aabningskodeEksternOmsaetning();
    }
}

bool TframeMaanedsfordeling::SpoergLukket(const QString &KontoPraesentation)
{
    TMultiError advarsler;
    advarsler.AddError(TKOVError::CreateCode(QString(), SpoergLukketKonto, KontoPraesentation));
    return TAdvarselFremviser::VisAdvarsler(&advarsler, 0, QString::fromUtf8("Bekræft"));
}

// Returns true when work on the part in view may go on. The user is asked once per part and load,
// and only for the four task kinds listed; a no is not remembered, so the next attempt asks again.
bool TframeMaanedsfordeling::BekraeftLukketDel()
{
    if (!Konto)
        return true;
    const TDel del = ValgtDel();
    TKolonneOpstillingStateCO *kolonne = FEjer->GetAktuelKolonne();
    const int type = kolonne ? int(kolonne->opgType()) : 0;
    const bool spoerg = type == int(budget::OpgaveType::RAABALANCEOPGAVE)
        || type == int(budget::OpgaveType::REGNSKABOPGAVE) || type == int(budget::OpgaveType::BUDGETOPGAVE)
        || type == int(budget::OpgaveType::FORVENTETRESULTATOPGAVE);
    if (Aabningskode(del) != kMfLukket || Bekraeftet(del) || !spoerg)
        return true;
    if (!SpoergLukket(Q27KontoNrEditSoeg->text()))
        return false;
    Bekraeftet(del) = true;
    return true;
}

// Handles a month cell the grid has just stored: asks if the part is closed, marks the part as
// changed, adjusts the two linked numbers and recalculates. Opdater comes last, because it can
// replace the lines and leave Linie invalid.
void TframeMaanedsfordeling::LinieRedigeret(TBudgetMaanedsfordelingslinieStateCO *Linie, const QString &Egenskab)
{
    const QString delNavn = MfDelAfEgenskab(Egenskab);
    if (delNavn.isEmpty())
        return;
    FAendret = true;
    const TDel del = delNavn == QLatin1String("Ekstern") ? OMS
        : delNavn == QLatin1String("Intern")             ? INT
        : delNavn == QLatin1String("Efterpost")          ? EFT
                                                         : STA;
    TKolonneOpstillingStateCO *kolonne = FEjer->GetAktuelKolonne();
    const int type = kolonne ? int(kolonne->opgType()) : 0;
    if ((type == int(budget::OpgaveType::RAABALANCEOPGAVE) || type == int(budget::OpgaveType::REGNSKABOPGAVE)
            || type == int(budget::OpgaveType::BUDGETOPGAVE))
        && !Bekraeftet(del) && Aabningskode(del) == kMfLukket) {
        if (!SpoergLukket(Q27KontoNrEditSoeg->text())) {
            // A no takes the typed value back through the edit session, and the recalculation then
            // redraws the lines from the restored values.
            esMFlinier->Rollback();
            Opdater();
            return;
        }
        Bekraeftet(del) = true;
    }
    Linie->SetPropertyByName(QStringLiteral("forgrundsfarveRGB") + delNavn, AendretFarveRGB);
    const QString kq = QStringLiteral("visKvantum1") + delNavn;
    const QString kp = QStringLiteral("visPris") + delNavn;
    const QString kb = QStringLiteral("visBelob") + delNavn;
    QString q = MfTalTekst(MfTal(Linie->GetPropertyByName(kq)), 2);
    QString p = MfTalTekst(MfTal(Linie->GetPropertyByName(kp)), 2);
    QString b = MfTalTekst(MfTal(Linie->GetPropertyByName(kb)), 0);
    // The numbers pass through the same text rules as the panel fields, so cell and panel round
    // alike. If they cannot be read, the values stay as typed.
    if (GenberegnTekst(MfTastetAf(Egenskab), q, p, b)) {
        double tal = 0;
        MfTekstTilTal(b, tal);
        Linie->SetPropertyByName(kb, tal);
        MfTekstTilTal(p, tal);
        Linie->SetPropertyByName(kp, tal);
        MfTekstTilTal(q, tal);
        Linie->SetPropertyByName(kq, tal);
    }
    const int i = FLinier->IndexOf(Linie);
    // The closing value of the line just before a total line is also the account's closing
    // balance, so it is copied to the Ultimo row of the balances. On other lines the text of the
    // next line is not "Ialt" and the loop ends at once.
    if (del == STA && i + 1 < FLinier->Count()) {
        auto *naeste = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FLinier->Objects(i + 1));
        for (int s = 0; naeste->maanedTekst() == kMfIalt && FSaldi && s < FSaldi->Count(); ++s) {
            auto *saldo = static_cast<TBudgetMaanedsfordelingSaldoStateCO *>(FSaldi->Objects(s));
            if (saldo->saldoTekst() != kMfUltimo)
                continue;
            saldo->SetvisSaldoKvantum1(MfTal(Linie->visKvantum1Ultimo()));
            saldo->SetvisSaldoPris(MfTal(Linie->visPrisUltimo()));
            saldo->SetvisSaldoBelob(MfTal(Linie->visBelobUltimo()));
            saldo->SetforgrundsfarveRGB(AendretFarveRGB);
        }
    }
    Opdater();
}

// The counterpart of LinieRedigeret for a balance cell. It has its own confirmation flag, so an
// answer given for the months' Ultimo part does not count for the balance.
void TframeMaanedsfordeling::SaldoRedigeret(TBudgetMaanedsfordelingSaldoStateCO *Saldo, const QString &Egenskab)
{
    TKolonneOpstillingStateCO *kolonne = FEjer->GetAktuelKolonne();
    const int type = kolonne ? int(kolonne->opgType()) : 0;
    if ((type == int(budget::OpgaveType::RAABALANCEOPGAVE) || type == int(budget::OpgaveType::REGNSKABOPGAVE)
            || type == int(budget::OpgaveType::BUDGETOPGAVE))
        && !FBekraeftetSaldo && Aabningskode(STA) == kMfLukket) {
        if (!SpoergLukket(Q27KontoNrEditSoeg->text())) {
            esMFSaldoer->Rollback();
            return;
        }
        FBekraeftetSaldo = true;
    }
    // Tells GemSaldo that the balance session again has something to commit.
    FSaldoCommittet = false;
    FAendret = true;
    Saldo->SetforgrundsfarveRGB(AendretFarveRGB);
    QString q = MfTalTekst(MfTal(Saldo->visSaldoKvantum1()), 2);
    QString p = MfTalTekst(MfTal(Saldo->visSaldoPris()), 2);
    QString b = MfTalTekst(MfTal(Saldo->visSaldoBelob()), 0);
    if (Egenskab != QLatin1String("saldoTekst") && GenberegnTekst(MfTastetAf(Egenskab), q, p, b)) {
        double tal = 0;
        MfTekstTilTal(b, tal);
        Saldo->SetvisSaldoBelob(tal);
        MfTekstTilTal(p, tal);
        Saldo->SetvisSaldoPris(tal);
        MfTekstTilTal(q, tal);
        Saldo->SetvisSaldoKvantum1(tal);
    }
    // Carries an edited closing balance back to the month lines, into each line that stands
    // directly before a total line. Both places must agree before the recalculation, as the facade
    // is given both lists.
    if (Saldo->saldoTekst() == kMfUltimo && FLinier) {
        for (int i = 0; i + 1 < FLinier->Count(); ++i) {
            auto *naeste = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FLinier->Objects(i + 1));
            if (naeste->maanedTekst() != kMfIalt)
                continue;
            auto *linie = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FLinier->Objects(i));
            linie->SetvisKvantum1Ultimo(Saldo->visSaldoKvantum1());
            linie->SetvisPrisUltimo(Saldo->visSaldoPris());
            linie->SetvisBelobUltimo(Saldo->visSaldoBelob());
            linie->SetforgrundsfarveRGBUltimo(AendretFarveRGB);
        }
    }
    Opdater();
}

// Has the facade recalculate lines, balances and totals without saving them, and then redraws.
// FAendret is left as it is, so the changes remain pending until a save.
void TframeMaanedsfordeling::Opdater()
{
    if (!FFordeling)
        return;
    const int grund = FAktuelModkonto ? FAktuelModkonto->kontoGrund() : 0;
    const int under = FAktuelModkonto ? FAktuelModkonto->kontoSpec() : 0;
    TBudgetMaanedsfordelingStateCO *ny = nullptr;
    if (!KaldMedLister([&] {
            ny = SystemKlasse()->BudgetFacade()->opdaterMaanedsfordeling(
                FLinier, FFordeling, !FEjer->IsOpstillingIntern(), FSaldi, FModKonti, grund, under);
        }))
        return;
    // A null answer means there is no new distribution, and the present one is kept.
    if (ny) {
        MfFrigiv(FFordeling);
        FFordeling = ny;
    }
    VisLinier();
    VisSaldi();
    VaelgModkonto(FModKonti);
    VisFordelingspanel(ValgtDel());
}

// ---------------------------------------------------------------------------------------------------
// The distribution panel

void TframeMaanedsfordeling::KodeAendret()
{
    // Finds the typed code among the fetched ones and shows its text. The codes are fetched at the
    // first text typed and kept until Ryd releases them; if that gave no list, the next change of
    // the text tries again.
    const QString tekst = editMFFordelingskode->text().trimmed();
    if (!FKoder && !tekst.isEmpty())
        HentKoder();
    MfFrigiv(FValgtKode);
    const int kode = KodefeltVaerdi();
    for (int i = 0; FKoder && i < FKoder->Count(); ++i) {
        auto *k = static_cast<TMaanedsFordelingsStateCO *>(FKoder->Objects(i));
        if (k->kode() == kode && !tekst.isEmpty()) {
            // The chosen code gets its own reference, because FKoder can be released while
            // FValgtKode is still in use.
            k->IncRefCount();
            FValgtKode = k;
            break;
        }
    }
    lbFordelingsTekst->setText(FValgtKode ? FValgtKode->tekst() : QString());
    if (!tekst.isEmpty())
        FPanelAendret = true;
    const bool venstre = FFordeling && FFordeling->aabenForEkstern() && !FEjer->IsKolonneLaast(0);
    // A known code reopens the left fields that an earlier code had closed; the test below may
    // then close two of them again.
    if (FValgtKode && venstre) {
        for (QWidget *w :
            std::initializer_list<QWidget *>{editMFFordelingskg, editMFFordelingspris, editMFFordelingsbeloeb})
            w->setEnabled(true);
    }
    if (tekst == QLatin1String("96")) {
        editMFFordelingskg->setEnabled(false);
        editMFFordelingsbeloeb->setEnabled(false);
    }
}

void TframeMaanedsfordeling::HentKoder()
{
    // Old codes go first, so a failed call leaves no list rather than an outdated one. With more
    // than 12 lines the codes are fetched by the column's task kind, otherwise by the lines that
    // are shown.
    FreeAndNilObjectList(FKoder);
    TKolonneOpstillingStateCO *kolonne = FEjer->GetValgtKolonne();
    TfrmQ27::KaldOgVisFejl(FEjer->fmErrorPanel,
        [&] {
            FKoder = MedGenforsoeg([&] {
                return FLinier && FLinier->Count() > 12
                    ? SystemKlasse()->BudgetFacade()->listBudgetMaanedsFordelinger(
                        kolonne ? int(kolonne->opgType()) : 0)
                    : SystemKlasse()->BudgetFacade()->listAktuelMaanedsFordelinger(FLinier);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
}

void TframeMaanedsfordeling::VaelgKode()
{
    if (!DelAaben(OMS) && !DelAaben(ValgtDel()))
        return;
    if (!FKoder)
        HentKoder();
    MfFrigiv(FValgtKode);
    TMaanedsFordelingsStateCO *valgt = nullptr;
    if (!MfVaelgKode(this, FKoder, valgt) || !valgt)
        return;
    {
        const QSignalBlocker blokering(editMFFordelingskode);
        // The text is set with signals blocked and KodeAendret is called once afterwards, so it
        // also runs when the chosen code is the one the field already held.
        editMFFordelingskode->setText(QString::number(valgt->kode()));
    }
    MfFrigiv(valgt);
    KodeAendret();
}

void TframeMaanedsfordeling::PanelfeltForladt(TQ27NumEdit *Felt, bool Hoejre)
{
    // Adjusts the other two fields of the same side when a field is left. Untouched fields and
    // closed parts are left alone.
    if (!FPanelAendret || !DelAaben(Hoejre ? ValgtDel() : OMS))
        return;
    TQ27NumEdit *kg = Hoejre ? editMFFordelingskgRight : editMFFordelingskg;
    TQ27NumEdit *pris = Hoejre ? editMFFordelingsprisRight : editMFFordelingspris;
    TQ27NumEdit *beloeb = Hoejre ? editMFFordelingsbeloebRight : editMFFordelingsbeloeb;
    const TTastet tastet = Felt == kg ? TTastet::Kvantum : Felt == pris ? TTastet::Pris : TTastet::Beloeb;
    // An empty quantity would count as 0 and wipe out the amount: with price 5 and amount 100 the
    // amount would become 0.
    if (tastet == TTastet::Kvantum && kg->text().trimmed().isEmpty())
        return;
    const bool tomt = Felt->text().trimmed().isEmpty();
    QString q = kg->text();
    QString p = pris->text();
    QString b = beloeb->text();
    if (!GenberegnTekst(tastet, q, p, b))
        return;
    const auto saet = [](TQ27NumEdit *F, const QString &T, int Decimaler) {
        double tal = 0;
        MfTekstTilTal(T, tal);
        F->setText(tal == 0 ? QString() : TKOVNumEdit::NumberText(tal, Decimaler, true));
    };
    saet(kg, q, 0);
    saet(pris, p, 2);
    saet(beloeb, b, 0);
    if (tomt)
        Felt->selectAll();
}

// Enter in a value field of the panel: adjusts the numbers, then saves the balance or distributes,
// depending on the code.
void TframeMaanedsfordeling::VaerdifeltEnter(bool Hoejre)
{
    const TDel del = Hoejre ? ValgtDel() : OMS;
    if (!DelAaben(del))
        return;
    auto *felt = qobject_cast<TQ27NumEdit *>(focusWidget());
    // The field still has the focus, so the adjustment that normally runs when it is left has to
    // be made here before the three numbers are read.
    if (FPanelAendret && felt)
        PanelfeltForladt(felt, Hoejre);
    if (KodefeltVaerdi() == KodeGemSaldo && !editMFFordelingskode->text().trimmed().isEmpty()) {
        GemSaldo();
        return;
    }
    if (!FPanelAendret)
        return;
    double q = 0;
    double p = 0;
    double b = 0;
    MfTekstTilTal((Hoejre ? editMFFordelingskgRight : editMFFordelingskg)->text(), q);
    MfTekstTilTal((Hoejre ? editMFFordelingsprisRight : editMFFordelingspris)->text(), p);
    MfTekstTilTal((Hoejre ? editMFFordelingsbeloebRight : editMFFordelingsbeloeb)->text(), b);
    Anvend(del, q, p, b, KodefeltVaerdi(), true);
    if (editMFFordelingsMaade->isEnabled())
        editMFFordelingsMaade->setFocus();
}

void TframeMaanedsfordeling::KodefeltEnter(bool Metodefelt)
{
    if (!DelAaben(OMS) && !DelAaben(ValgtDel()))
        return;
    // Enter in the method field applies the panel even when no value was typed, so it counts as a
    // change in itself.
    if (Metodefelt)
        FPanelAendret = true;
    if (KodefeltVaerdi() == KodeGemSaldo) {
        GemSaldo();
    } else if (FPanelAendret) {
        // Method and code belong to both sides, so a side must be picked: the external fields when
        // that part is open, otherwise the fields of the part in view.
        const bool venstre = DelAaben(OMS);
        double q = 0;
        double p = 0;
        double b = 0;
        MfTekstTilTal((venstre ? editMFFordelingskg : editMFFordelingskgRight)->text(), q);
        MfTekstTilTal((venstre ? editMFFordelingspris : editMFFordelingsprisRight)->text(), p);
        MfTekstTilTal((venstre ? editMFFordelingsbeloeb : editMFFordelingsbeloebRight)->text(), b);
        Anvend(venstre ? OMS : ValgtDel(), q, p, b, KodefeltVaerdi(), false);
    }
    if (!Metodefelt && editMFFordelingsMaade->isEnabled())
        editMFFordelingsMaade->setFocus();
}

void TframeMaanedsfordeling::Anvend(TDel Del, double Kvantum, double Pris, double Beloeb, int Kode, bool ForventetRegel)
{
    // Cleared first, so that the save inside Fordel does not take its panel branch and leaving the
    // field does not adjust the numbers again.
    FPanelAendret = false;
    if (!BekraeftLukketDel()) {
        Fortryd();
        return;
    }
    FAendret = true;
    TKolonneOpstillingStateCO *kolonne = FEjer->GetValgtKolonne();
    // In an expected-result task the typed total covers the whole period, so what the locked
    // months hold is taken off and the rest distributed. A total of 1200 with three locked months
    // of 100 leaves 900, and at price 10 the quantity becomes 90.
    if (ForventetRegel && kolonne && kolonne->opgType() == budget::OpgaveType::FORVENTETRESULTATOPGAVE
        && (Kode == KodeIngenLaaste || Kode == 0)) {
        const QString navn = Del == OMS || Del == EKS ? QStringLiteral("Ekstern")
            : Del == STA || Del == ULT                ? QStringLiteral("Ultimo")
            : Del == INT                              ? QStringLiteral("Intern")
                                                      : QStringLiteral("Efterpost");
        for (int i = 0; FLinier && i < FLinier->Count(); ++i) {
            auto *linie = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FLinier->Objects(i));
            // Locked months are taken to stand first in the list; the loop ends at the first open
            // one.
            if (!linie->laastMaaned())
                break;
            Kvantum -= MfTal(linie->GetPropertyByName(QStringLiteral("visKvantum1") + navn));
            Beloeb -= MfTal(linie->GetPropertyByName(QStringLiteral("visBelob") + navn));
        }
        if (Pris != 0)
            Kvantum = TBeloeb::Afrund(2, Beloeb / Pris);
    }
    Fordel(Del, Kode, Kvantum, Pris, Beloeb);
}

// The facade spreads the numbers over the lines, and the result is saved at once. The save relies
// on FAendret, which Anvend sets before it calls this.
void TframeMaanedsfordeling::Fordel(TDel Del, int Kode, double Kvantum, double Pris, double Beloeb)
{
    FEjer->ClearFejlPanel();
    TBudgetMaanedsfordelingStateCO *ny = nullptr;
    const int metode = FordelingsMetodeAf(editMFFordelingsMaade->text());
    if (!KaldMedLister([&] {
            ny = SystemKlasse()->BudgetFacade()->fordelMaanedsfordeling(int(Del), Kode, metode, Kvantum, Pris, Beloeb,
                FLinier, FFordeling, !FEjer->IsOpstillingIntern(), FSaldi);
        }))
        return;
    if (ny) {
        MfFrigiv(FFordeling);
        FFordeling = ny;
    }
    GemAendringer();
    VisLinier();
    VisFordelingspanel(Del == OMS ? ValgtDel() : Del);
}

// ---------------------------------------------------------------------------------------------------
// Saving

bool TframeMaanedsfordeling::GemAendringer()
{
    // The ordinary save, with the current counter account and the frame's own list, followed by a
    // redraw and a message to the owner.
    return GemMaanedsfordeling(FAktuelModkonto, FModKonti, true);
}

// Stores the distribution. True lets the caller go on: saved, nothing to save, or undone because
// the user said no. False means the call failed or another save is running. VisModkonti passes Vis
// false for its series of saves and draws once at the end.
bool TframeMaanedsfordeling::GemMaanedsfordeling(
    TBudgetMaanedsfordelingModKontoStateCO *ModKonto, TKOVObjectList *ModKontiListe, bool Vis)
{
    // A save while one runs must not let the owner move on: the months it holds are not stored yet.
    if (FGemmer)
        return false;
    const QScopedValueRollback<bool> gemmer(FGemmer, true);
    // Values typed in the panel count as a change. If the code asks for the balance to be saved,
    // GemSaldo does that, and on success it clears FAendret, so the test below ends the save.
    if (FFordeling && FPanelAendret) {
        FAendret = true;
        FPanelAendret = false;
        if (KodefeltVaerdi() == KodeGemSaldo)
            GemSaldo();
    }
    if (!FAendret || !FFordeling || !Konto)
        return true;
    if (esMFlinier->HasChanges() && !BekraeftLukketDel()) {
        Fortryd();
        return true;
    }
    FEjer->ClearFejlPanel();
    const auto medlem = SystemKlasse()->aktueltMedlem();
    // Reads an account and returns whether the save may go on. It sets FNytAnvendt when the
    // account is not marked as used, and asks the user if the counter account is closed for the
    // part in view. The number is put together as Grund * 100 + Under, so 1010 and 5 give 101005.
    const auto laes = [&](int Grund, int Under) -> bool {
        TKontoStateCO *k = nullptr;
        try {
            k = MedGenforsoeg([&] {
                return SystemKlasse()->kontoplanFacade()->hentKontoGennemlaest(QLatin1Char('E'), Grund * 100 + Under,
                    medlem ? medlem->kontoplanNummer() : 0, medlem ? medlem->kredsNummer() : 0, SystemNummer());
            });
        } catch (const EKOVSaveException &) {
            return true;
        }
        const bool ibrug = !k || k->anvendtKode();
        if (!ibrug)
            FNytAnvendt = true;
        bool videre = true;
        if (k && ModKonto && Grund == ModKonto->kontoGrund() && Under == ModKonto->kontoSpec()) {
            TKolonneOpstillingStateCO *aktuel = FEjer->GetAktuelKolonne();
            const int type = aktuel ? int(aktuel->opgType()) : 0;
            const QChar kode = ValgtDel() == INT ? k->aabningskodeInternOmsaetning()
                : ValgtDel() == EFT              ? k->aabningskodeEfterpostDrift()
                                                 : k->aabningskodeStatusDrift();
            if (kode == kMfLukket
                && (type == int(budget::OpgaveType::RAABALANCEOPGAVE) || type == int(budget::OpgaveType::REGNSKABOPGAVE)
                    || type == int(budget::OpgaveType::BUDGETOPGAVE)
                    || type == int(budget::OpgaveType::FORVENTETRESULTATOPGAVE)))
                videre = SpoergLukket(KontoTekst(Grund, Under));
        }
        TKOVForretningsKlasse::Free(k);
        return videre;
    };
    // The counter account is checked before anything is stored; a no undoes the changes and
    // reloads the account, and the caller may go on.
    if (ModKonto && ModKonto->kontoGrund() > 0 && !laes(ModKonto->kontoGrund(), ModKonto->kontoSpec())) {
        Fortryd();
        return true;
    }
    const int grund = Konto->kontoGrundkonto();
    const int under = Konto->kontoSpecifikation();
    // The question in laes concerns the counter account, so for the account itself the call serves
    // to find out whether it is newly used.
    laes(grund, under);
    TBudgetMaanedsfordelingStateCO *ny = nullptr;
    if (!KaldMedLister([&] {
            ny = SystemKlasse()->BudgetFacade()->saveMaanedsfordeling(SystemNummer(), grund, under,
                FEjer->GetValgtKolonne(), FLinier, FFordeling, !FEjer->IsOpstillingIntern(), FSaldi, ModKontiListe,
                ModKonto ? ModKonto->kontoGrund() : 0, ModKonto ? ModKonto->kontoSpec() : 0, KontoKilde,
                SystemKlasse()->aktuelBudgetVersionNr());
        }))
        return false;
    if (ny) {
        MfFrigiv(FFordeling);
        FFordeling = ny;
    }
    if (Vis) {
        VisLinier();
        VisSaldi();
        VaelgModkonto(FModKonti);
        VisFordelingspanel(ValgtDel());
        // The flag is copied and both flags are cleared before the owner is told, so that a load
        // or save started from the event finds nothing pending. The owner gets the account number
        // when it is newly used and 0 otherwise.
        const bool nyt = FNytAnvendt;
        FAendret = false;
        FNytAnvendt = false;
        FEjer->maanedsfordelingSavedEvent(nyt ? grund : 0, nyt ? under : 0);
    }
    return true;
}

// Saves one balance row with the chosen code, then reloads the account and tells the owner. The
// months are not saved here, and the reload drops changes to them.
void TframeMaanedsfordeling::GemSaldo()
{
    // The session is committed once per edit; SaldoRedigeret clears the flag when a balance cell
    // changes again.
    if (esMFSaldoer->HasChanges() && !FSaldoCommittet) {
        esMFSaldoer->Commit();
        FSaldoCommittet = true;
    }
    if (!FSaldi || FSaldi->Count() == 0 || !Konto)
        return;
    // The closing balance is the row the code saves; without one the first row.
    auto *saldo = static_cast<TBudgetMaanedsfordelingSaldoStateCO *>(FSaldi->Objects(0));
    for (int i = 0; i < FSaldi->Count(); ++i) {
        auto *s = static_cast<TBudgetMaanedsfordelingSaldoStateCO *>(FSaldi->Objects(i));
        if (s->saldoTekst() == kMfUltimo)
            saldo = s;
    }
    FEjer->ClearFejlPanel();
    // The reload and the owner's event can change which button is checked, so the part in view is
    // remembered and chosen again at the end.
    TQ27RadioButton *vist = rbMFEfterpost->isChecked() ? rbMFEfterpost
        : rbMFUltimo->isChecked()                      ? rbMFUltimo
                                                       : rbMFIntern;
    const int grund = Konto->kontoGrundkonto();
    const int under = Konto->kontoSpecifikation();
    const bool gemt = Kald([&] {
        SystemKlasse()->BudgetFacade()->saveMaanedsfordelingSaldo(SystemNummer(), grund, under,
            FValgtKode ? FValgtKode->kode() : 0, FEjer->GetAktuelKolonne(), saldo,
            SystemKlasse()->aktuelBudgetVersionNr());
    });
    if (gemt) {
        FAendret = false;
        VisKonto(0, 0, grund, under, false, KontoKilde);
        FEjer->maanedsfordelingSavedEvent(0, 0);
    }
    vist->setChecked(true);
}

// ---------------------------------------------------------------------------------------------------
// Copy, move, corrections, status, undo

void TframeMaanedsfordeling::KopierData(bool TilHoejre, bool Flyt)
{
    // Copies or moves quantity, price and amount between the external part and the part in view,
    // for all lines with a year. Ultimo takes no part in it, and the counter-account part needs a
    // stored counter account and an open distribution.
    if (!FLinier || !pocMFLinier || gridMFPosteringer->RowCount() <= gridMFPosteringer->FixedRows())
        return;
    const TDel del = ValgtDel();
    if (del == STA)
        return;
    if (del == EFT && (!FAktuelModkonto || MfErNy(FAktuelModkonto) || !FFordeling || !FFordeling->aabenForEfterpost()))
        return;
    FAendret = true;
    // The mark holds both action and direction: 1 moved left, 2 moved right, 3 copied left, 4
    // copied right. The arrow column reads its sign and colour from it.
    const int maerke = Flyt ? (TilHoejre ? 2 : 1) : (TilHoejre ? 4 : 3);
    const QString navn = del == INT ? QStringLiteral("Intern") : QStringLiteral("Efterpost");
    const auto saetMaerker = [&] {
        for (int i = 0; i < FLinier->Count(); ++i) {
            auto *l = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FLinier->Objects(i));
            if (del == INT)
                l->SetdataReplicationIntern(maerke);
            else
                l->SetdataReplicationEfterpost(maerke);
        }
    };
    {
        TKOVRealEditSession *session = esMFlinier;
        // Groups the property changes in the month lines' session. The block ends before Opdater,
        // so the changes are complete when the lines are handed over and possibly replaced.
        const TKOVSessionScope scope(session);
        for (int i = 0; i < FLinier->Count(); ++i) {
            auto *l = static_cast<TBudgetMaanedsfordelingslinieStateCO *>(FLinier->Objects(i));
            if (l->aarTekst().isEmpty())
                continue;
            // With Intern in view and direction right, "visPrisEkstern" is written to
            // "visPrisIntern". A move then sets the source to NullFloat, which MfTal reads as 0.
            const QString kilde = TilHoejre ? QStringLiteral("Ekstern") : navn;
            const QString maal = TilHoejre ? navn : QStringLiteral("Ekstern");
            for (const char *felt : {"visKvantum1", "visPris", "visBelob"}) {
                const QString f = QString::fromLatin1(felt);
                l->SetPropertyByName(f + maal, l->GetPropertyByName(f + kilde));
                if (Flyt)
                    l->SetPropertyByName(f + kilde, TQ27CorbaObject::NullFloat);
            }
            l->SetPropertyByName(QStringLiteral("forgrundsfarveRGB") + maal, AendretFarveRGB);
            if (Flyt)
                l->SetPropertyByName(QStringLiteral("forgrundsfarveRGB") + kilde, AendretFarveRGB);
        }
    }
    saetMaerker();
    Opdater();
    // The recalculation can put new lines in FLinier, so the marks are set again on those that are
    // there now; the first round gave them to the lines sent to the facade.
    saetMaerker();
    gridMFPosteringer->InvalidateGrid();
}

bool TframeMaanedsfordeling::KanSletteKorrektioner()
{
    if (FEjer->IsKolonneLaast(0))
        return false;
    // With the focus in the month grid the cell's part decides; the year, month and arrow columns
    // belong to no part and give false. Otherwise the current balance row decides, and it must be
    // Primo or Ultimo.
    if (gridMFPosteringer->HarFokus() && FFordeling) {
        const QString del = gridMFPosteringer->GetCurrentColumn()
            ? MfDelAfEgenskab(gridMFPosteringer->GetCurrentColumn()->PropertyName)
            : QString();
        if (del == QLatin1String("Ultimo"))
            return FFordeling->aabenForUltimo();
        if (del == QLatin1String("Efterpost"))
            return FFordeling->aabenForEfterpost();
        if (del == QLatin1String("Intern"))
            return FFordeling->aabenForIntern();
        if (del == QLatin1String("Ekstern"))
            return FFordeling->aabenForEkstern();
        return false;
    }
    auto *saldo = dynamic_cast<TBudgetMaanedsfordelingSaldoStateCO *>(pocMFSaldoer->CurrentObject());
    return saldo && (saldo->saldoTekst() == kMfPrimo || saldo->saldoTekst() == kMfUltimo);
}

void TframeMaanedsfordeling::sletkorrektioner1Click()
{
    // A current month line is required even when a balance is to be deleted. The focus then
    // decides what goes to the facade: the month's text and the cell's part, or "saldo" with part
    // STA.
    auto *linie = dynamic_cast<TBudgetMaanedsfordelingslinieStateCO *>(pocMFLinier->CurrentObject());
    if (!linie || !Konto)
        return;
    QString maaned = QStringLiteral("saldo");
    bool erSaldo = true;
    TDel del = STA;
    if (gridMFPosteringer->HarFokus()) {
        maaned = linie->maanedTekst();
        erSaldo = false;
        const QString d = gridMFPosteringer->GetCurrentColumn()
            ? MfDelAfEgenskab(gridMFPosteringer->GetCurrentColumn()->PropertyName)
            : QString();
        del = d == QLatin1String("Ultimo")    ? STA
            : d == QLatin1String("Efterpost") ? EFT
            : d == QLatin1String("Intern")    ? INT
            : d == QLatin1String("Ekstern")   ? EKS
                                              : OMS;
    } else if (!pocMFSaldoer->CurrentObject()) {
        return;
    }
    const int grund = Konto->kontoGrundkonto();
    const int under = Konto->kontoSpecifikation();
    const int modGrund = FAktuelModkonto ? FAktuelModkonto->kontoGrund() : 0;
    const int modUnder = FAktuelModkonto ? FAktuelModkonto->kontoSpec() : 0;
    Kald([&] {
        SystemKlasse()->BudgetFacade()->deleteMaanedsfordelingsKorrektion(
            SystemNummer(), grund, under, FEjer->GetAktuelKolonne(), maaned, erSaldo, int(del), modGrund, modUnder);
    });
    // Loaded again because the lines on the screen still contain the corrections; the owner is
    // told so that it can bring its own figures up to date.
    VisKonto(0, 0, grund, under, false, KontoKilde);
    FEjer->maanedsfordelingSavedEvent(0, 0);
}

void TframeMaanedsfordeling::NulstilStatus()
{
    if (!pocMFLinier->CurrentObject() || !Konto)
        return;
    // Works on the whole account, but a place must be chosen: the focus in the month grid, or a
    // current balance row.
    if (!gridMFPosteringer->HarFokus() && !pocMFSaldoer->CurrentObject())
        return;
    const int grund = Konto->kontoGrundkonto();
    const int under = Konto->kontoSpecifikation();
    Kald([&] {
        SystemKlasse()->BudgetFacade()->deleteMaanedsfordelingStatus(
            SystemNummer(), grund, under, FEjer->GetAktuelKolonne());
    });
    VisKonto(0, 0, grund, under, false, KontoKilde);
    FEjer->maanedsfordelingSavedEvent(0, 0);
}

void TframeMaanedsfordeling::Fortryd()
{
    (gridMFPosteringer->HarFokus() ? gridMFPosteringer : gridMFSaldoer)->CancelCellEdit();
    // Pending changes are undone by loading the account again, not step by step. The cell being
    // edited is cancelled first, so the grid cannot store its text into the lines afterwards.
    FAendret = false;
    if (Konto)
        VisKonto(0, 0, Konto->kontoGrundkonto(), Konto->kontoSpecifikation(), false, KontoKilde);
}

void TframeMaanedsfordeling::OpdaterPopup()
{
    sletkorrektioner1->setEnabled(KanSletteKorrektioner());
    // Copying and moving need a right-hand part with marks of its own, which Ultimo lacks.
    const bool kopi = ValgtDel() == INT || ValgtDel() == EFT;
    for (QAction *a : {mniKopierTilHoejre, mniKopierTilVenstre, mniFlytTilHoejre, mniFlytTilVenstre})
        a->setEnabled(kopi);
    mniNulstilStatus->setEnabled(FFordeling && FFordeling->aabenForStatusNulstil());
}

void TframeMaanedsfordeling::SetInternMulig(bool Mulig)
{
    // setChecked does not send clicked, so the columns must be laid out by hand when the choice is
    // forced over to Efterpost.
    rbMFIntern->setEnabled(Mulig);
    if (!Mulig) {
        rbMFEfterpost->setChecked(true);
        LayoutKolonner();
    }
}

void TframeMaanedsfordeling::SetFordelingsLinieVisible(bool Venstre, bool Hoejre)
{
    for (QWidget *w : std::initializer_list<QWidget *>{editMFFordelingsMaade, editMFFordelingskode, editMFFordelingskg,
             editMFFordelingspris, editMFFordelingsbeloeb, lbFordelingsTekst})
        w->setVisible(Venstre);
    for (QWidget *w : std::initializer_list<QWidget *>{
             editMFFordelingskgRight, editMFFordelingsprisRight, editMFFordelingsbeloebRight, panMFVisning})
        w->setVisible(Hoejre);
    // LayoutKolonner looks at whether panMFVisning is hidden, so hiding the right side of the
    // panel also takes the right-hand columns and the arrow column out of the grid.
    LayoutKolonner();
}

// ---------------------------------------------------------------------------------------------------
// Keys

bool TframeMaanedsfordeling::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::FocusOut) {
        if (Watched == Q27ModKontoNrEditSoeg) {
            // Edited lines are saved before the new counter account is applied, because applying
            // it can load the account again and drop them.
            if (esMFlinier->HasChanges())
                GemAendringer();
            // The focus is on its way to another field while this event is handled, so taking it
            // back waits until the event loop has finished the change.
            if (!AnvendModkonto())
                QTimer::singleShot(0, this, [this] {
                    Q27ModKontoNrEditSoeg->setFocus();
                    Q27ModKontoNrEditSoeg->selectAll();
                });
        } else if (Watched == Q27KontoNrEditSoeg) {
            // Leaving a field is watched, not consumed: after the frame's own handling the event
            // goes on, so the field can finish its normal exit.
            Q27KontoNrEditSoegExit(Watched);
        } else if (auto *felt = qobject_cast<TQ27NumEdit *>(Watched); felt && felt != editMFFordelingskode) {
            const bool hoejre = felt == editMFFordelingskgRight || felt == editMFFordelingsprisRight
                || felt == editMFFordelingsbeloebRight;
            PanelfeltForladt(felt, hoejre);
        }
        return TframeQ27::eventFilter(Watched, Event);
    }
    if (Event->type() != QEvent::KeyPress)
        return TframeQ27::eventFilter(Watched, Event);
    auto *tast = static_cast<QKeyEvent *>(Event);
    const int key = tast->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Arrow keys leave a field only without Shift, Ctrl and Alt, so selecting text and moving by
    // word still work inside it.
    const bool pil = (tast->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    // False when the target is hidden or disabled. The key is then not consumed, and the field
    // handles it itself.
    const auto gaaTil = [](QWidget *W) {
        if (W->isEnabled() && W->isVisible()) {
            W->setFocus();
            return true;
        }
        return false;
    };
    if (Watched == Q27KontoNrEditSoeg) {
        if (key == Qt::Key_F4) {
            VaelgKontoFraKontoplan();
            return true;
        }
        if (enter) {
            VisIndtastetKonto();
            return true;
        }
        if (pil && key == Qt::Key_Down)
            return gaaTil(editMFFordelingskode);
        // Right leaves the field only from the end of the text, so the arrow still moves the
        // cursor within the number. The fields to the right use the start of the text in the same
        // way for Left.
        if (pil && key == Qt::Key_Right && Q27KontoNrEditSoeg->cursorPosition() == Q27KontoNrEditSoeg->text().size())
            return gaaTil(Q27ModKontoNrEditSoeg);
    } else if (Watched == Q27ModKontoNrEditSoeg) {
        if (enter) {
            // Moving the focus also sends FocusOut and brings AnvendModkonto a second time. It has
            // cleared FModkontoTastet by then, so the account is not applied twice.
            if (AnvendModkonto())
                editMFFordelingsMaade->setFocus();
            return true;
        }
        if (key == Qt::Key_F4) {
            VisModkonti();
            if (AnvendModkonto())
                editMFFordelingsMaade->setFocus();
            return true;
        }
        if (pil && key == Qt::Key_Down)
            return gaaTil(editMFFordelingskode);
        if (pil && key == Qt::Key_Left && Q27ModKontoNrEditSoeg->cursorPosition() == 0)
            return gaaTil(Q27KontoNrEditSoeg);
    } else if (Watched == editMFFordelingskode) {
        if (key == Qt::Key_F4) {
            VaelgKode();
            return true;
        }
        if (enter) {
            KodefeltEnter(false);
            return true;
        }
        if (pil && key == Qt::Key_Up)
            return gaaTil(Q27KontoNrEditSoeg);
        if (pil && key == Qt::Key_Down) {
            FokuserGitter(gridMFPosteringer, 2, gridMFPosteringer->FixedRows());
            return true;
        }
        if (pil && key == Qt::Key_Left && editMFFordelingskode->cursorPosition() == 0)
            return gaaTil(editMFFordelingsMaade);
    } else if (Watched == editMFFordelingsMaade) {
        if (enter) {
            KodefeltEnter(true);
            return true;
        }
    } else if (auto *felt = qobject_cast<TQ27NumEdit *>(Watched)) {
        const bool hoejre = felt == editMFFordelingskgRight || felt == editMFFordelingsprisRight
            || felt == editMFFordelingsbeloebRight;
        if (enter) {
            VaerdifeltEnter(hoejre);
            return true;
        }
        // The field's place within its side: 0 quantity, 1 price, 2 amount. It is used below to
        // find the matching grid column.
        const int nr = felt == editMFFordelingskg || felt == editMFFordelingskgRight ? 0
            : felt == editMFFordelingspris || felt == editMFFordelingsprisRight      ? 1
                                                                                     : 2;
        if (pil && key == Qt::Key_Up) {
            // From the right side Up goes to the counter account when that field can take the
            // focus, otherwise to the account field as from the left side.
            if (hoejre && gaaTil(Q27ModKontoNrEditSoeg))
                return true;
            return gaaTil(Q27KontoNrEditSoeg);
        }
        if (pil && key == Qt::Key_Down) {
            // Goes to the same kind of number in the first month: the left amount leads to column
            // 2 + 2 = 4, and the right price to 6 + 1 = 7, counted past the arrow column at 5.
            FokuserGitter(gridMFPosteringer, (hoejre ? 6 : 2) + nr, gridMFPosteringer->FixedRows());
            return true;
        }
    }
    return TframeQ27::eventFilter(Watched, Event);
}
