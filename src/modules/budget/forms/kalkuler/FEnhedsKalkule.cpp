/*
 * Shows one system calculation definition in a dialog: its head, its lines and the criteria that
 * narrow them, with stepping to other definitions, a comment and printing. FKalkuleId decides
 * which definition is meant; opening and stepping set it, and indlaesKalkule reads head, criteria
 * and lines for it. indlaesMedKriterier reads only the head and the lines again and sends the
 * criteria grid's list along. Both loads set FGemtKommentar to the comment as the server has it,
 * and gemKalkule compares the memo with it to decide whether there is anything to save.
 */
#include "modules/budget/forms/kalkuler/FEnhedsKalkule.h"

#include <memory>

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/EnhedsKalkuleStateCO.h"
#include "interfaces/budget/co/KalkuledefinitionSimpelStateCO.h"
#include "interfaces/budget/co/UdvaelgelsesKriterieStateCO.h"
#include "interfaces/budget/i/MuligeUdvaelgelsesKriterierState.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetsystemkalkule.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

const QColor kSystemGraa(0xEA, 0xEA, 0xEA);
const QColor kSystemSkrivebeskyttet(0xB2, 0xB4, 0xBF);
const QColor kSystemKonto(0xD2, 0xE1, 0xF6);

// The empty integer of a branch interval without an upper bound.
constexpr int kSkIngenGren = int(0x80000001);

// With 10 as lower bound and no upper bound the interval reads "10 - ", while 10 and 20 give "10 -
// 20".
QString SkGren(int Nummer)
{
    return Nummer == kSkIngenGren ? QString() : QString::number(Nummer);
}

// The chosen task's period, read at every call.
void SkOpgavePeriode(TKOVDate &Fra, TKOVDate &Til)
{
    // Without a system object both dates become 0 rather than keeping what the caller had in them.
    const TSystemKlasse *system = SystemKlasse();
    Fra.SetAsInteger(system ? system->opgaveValgFradato() : 0);
    Til.SetAsInteger(system ? system->opgaveValgTildato() : 0);
}

} // namespace

// The base class has built the shared controls before this body runs; the body adjusts them and
// adds the dialog's own.
TfrmEnhedsKalkule::TfrmEnhedsKalkule(QWidget *Owner)
    : TfrmEnhedsKalkuleSuper({"Systemkalkule", "Enhedskalkule - System", "Kalkule-def.-periode",
                                 "TEnhedsKalkuleStateCO", HelpContext, 825, true, false, "Forrige", "Næste", "", true},
        Owner)
{
    setObjectName(QStringLiteral("frmEnhedsKalkule"));
    rbVisAlle->setText(QStringLiteral("Vis &alle"));
    rbVisAnvendte->setText(QStringLiteral("Vis anven&dte"));
    // Both loads send this button's state to the server and do not read the other one, so False
    // alone stands for "Vis anvendte".
    rbVisAlle->setChecked(true);

    cbKalkuledef = new QCheckBox(QStringLiteral("Vis Skrivebeskyttet"), controlbarMain);
    cbKalkuledef->setObjectName(QStringLiteral("cbKalkuledef"));
    cbKalkuledef->setChecked(true);
    if (auto *vaerktoej = qobject_cast<QBoxLayout *>(controlbarMain->layout()))
        vaerktoej->insertWidget(2, cbKalkuledef);

    // The period of the definition under its branch interval, both centred between the large buttons.
    lbNavigerPeriode = new QLabel(panNaviger);
    lbNavigerPeriode->setObjectName(QStringLiteral("lbNavigerPeriode"));
    lbNavigerPeriode->setAlignment(Qt::AlignCenter);
    if (auto *navigering = qobject_cast<QBoxLayout *>(panNaviger->layout())) {
        // A widget sits in one layout at a time, so the interval label leaves the row before it
        // joins the column. The column goes in at index 1 with stretch 1.
        navigering->removeWidget(lbNavigerInterval);
        auto *midte = new QVBoxLayout;
        midte->addWidget(lbNavigerInterval);
        midte->addWidget(lbNavigerPeriode);
        navigering->insertLayout(1, midte, 1);
    }
    QFont interval = lbNavigerInterval->font();
    interval.setPixelSize(24);
    lbNavigerInterval->setFont(interval);
    for (QLabel *l : {lbNavigerInterval, lbNavigerPeriode})
        l->setMinimumWidth(282);
    for (QPushButton *knap : {btnNavForrige, btnNavNaeste})
        knap->setMinimumSize(81, 49);

    mniRediger->setEnabled(false);
    if (QMenu *funktioner = mniFunktioner->menu()) {
        funktioner->addAction(mniForrige);
        funktioner->addAction(mniNste);
    }

    OpretUdvalg(262, QStringLiteral("Vis &muligheder"), [] { return true; });
    pmLinier = new QMenu(this);
    pmLinier->setObjectName(QStringLiteral("pmLinier"));
    mniVisAjourfoert = pmLinier->addAction(QStringLiteral("Vis &ajourført"));
    mniVisAjourfoert->setObjectName(QStringLiteral("mniVisAjourfoert"));
    grLinier->SetPopupMenu(pmLinier);

    pbOverfoer = new QPushButton(QStringLiteral("Ov&erfør"), this);
    pbOverfoer->setObjectName(QStringLiteral("pbOverfoer"));
    pbOverfoer->setAutoDefault(false);
    pbOverfoer->setEnabled(false);
    FKnapper->insertWidget(1, pbOverfoer);

    grLinier->SetKOVEditable(false);
    grLinier->SetOnKOVFieldEditAllowed([](TObject *, const QString &, bool &Tilladt) { Tilladt = false; });
    // Write protection wins over the account colour: a protected "konto" cell has the read-only
    // colour while the box is checked and the account colour once it is not. An object that is no
    // calculation line does not count as protected.
    grLinier->SetOnKOVCellColors([this](TObject *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(Obj);
        if (linie && cbKalkuledef->isChecked() && Skrivebeskyttet(linie, Egenskab))
            Baggrund = kSystemSkrivebeskyttet;
        else
            Baggrund = Egenskab == QLatin1String("konto") ? kSystemKonto : kSystemGraa;
    });

    // clicked, unlike toggled, does not fire on setChecked, so changing the box from code starts
    // no load.
    connect(cbKalkuledef, &QCheckBox::clicked, this, [this] { cbKalkuledefClick(); });
    connect(mniVisAjourfoert, &QAction::triggered, this, [this] { mniVisAjourfoertClick(); });
    // Closes only when the comment is stored or unchanged; after a refusal the dialog stays open
    // with the typed text.
    connect(pbLuk, &QPushButton::clicked, this, [this] {
        if (gemKalkule())
            done(Q27ModalResult::mrOk);
    });
}

TfrmEnhedsKalkule::~TfrmEnhedsKalkule()
{
    // The menu is a child of the form and is destroyed later by the Qt base class; the grid drops
    // it while both still exist.
    grLinier->SetPopupMenu(nullptr);
}

// Loads before exec, so the dialog opens with its content. exec returns when the dialog is closed,
// and the form is deleted on the way out, also after an exception.
void TfrmEnhedsKalkule::visSystemkalkule(const QString &KalkuleId)
{
    const std::unique_ptr<TfrmEnhedsKalkule> form(TfrmQ27Dialog::Create<TfrmEnhedsKalkule>(ApplicationMainForm()));
    form->Aabn(KalkuleId);
    form->exec();
}

void TfrmEnhedsKalkule::Aabn(const QString &KalkuleId)
{
    FKalkuleId = KalkuleId;
    indlaesKalkule();
}

// Null when the controller has no head, which the callers test. A load replaces the head, so a
// pointer from here must not be kept across one.
TEnhedsKalkuleStateCO *TfrmEnhedsKalkule::Kalkule() const
{
    return dynamic_cast<TEnhedsKalkuleStateCO *>(pocEnhedsKalkule->CurrentObject());
}

std::optional<TfrmEnhedsKalkuleSuper::THoved> TfrmEnhedsKalkule::Hoved() const
{
    const TEnhedsKalkuleStateCO *kalkule = Kalkule();
    if (!kalkule)
        return std::nullopt;
    return THoved{kalkule->navn(), kalkule->periodeFra(), kalkule->periodeTil()};
}

TKOVObjectList *TfrmEnhedsKalkule::hentNavigering()
{
    return SystemKlasse()->BudgetFacade()->listKalkuleDefinitionSimpel();
}

// Only changes which definition is meant; its content is not read until indlaesKalkule runs. A
// null entry leaves the current choice as it is.
void TfrmEnhedsKalkule::SaetNavigering(int Index)
{
    if (const TKOVForretningsKlasse *definition = FNavigering->Objects(Index))
        FKalkuleId = definition->ObjectID();
}

// An id that is not in the list gives the position after the last entry: 3 with three definitions,
// 0 without a list. The position is settled before the base class method is called.
void TfrmEnhedsKalkule::opdaterNavigering()
{
    const int antal = FNavigering ? FNavigering->Count() : 0;
    FAktuelPosition = antal;
    for (int i = 0; i < antal; ++i) {
        if (FNavigering->Objects(i)->ObjectID() == FKalkuleId) {
            FAktuelPosition = i;
            break;
        }
    }
    TfrmEnhedsKalkuleSuper::opdaterNavigering();
}

void TfrmEnhedsKalkule::indlaesKalkule()
{
    fmErrorPanel->RydFejl();
    // Every load starts with the detail columns hidden, also after a move.
    btnDetaljerVis->setText(QStringLiteral("Skjul detaljer"));
    btnDetaljerVisClick();
    // Runs on every way out, an exception from the load included, so the navigation follows
    // FKalkuleId even when nothing was loaded.
    const auto navigering = qScopeGuard([this] { opdaterNavigering(); });
    MedGenforsoeg([this] { hentKalkule(); });
}

void TfrmEnhedsKalkule::hentKalkule()
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // Fetched only while there is no list, so stepping between definitions reuses it and a
    // repeated attempt need not fetch it again.
    if (!FNavigering)
        FNavigering = hentNavigering();
    grLinier->ClearList();
    TKOVDate fra;
    TKOVDate til;
    SkOpgavePeriode(fra, til);
    TKOVObjectList *linier = nullptr;
    TKOVObjectList *kriterier = nullptr;
    TEnhedsKalkuleStateCO *kalkule
        = facade->listEnhedsKalkule(linier, &fra, &til, FKalkuleId, kriterier, rbVisAlle->isChecked());
    // The controller gets the head before the local reference is released; the other way round it
    // could be handed an object already gone. From here on the head is read through Kalkule().
    pocEnhedsKalkule->SetObject(kalkule);
    TKOVForretningsKlasse::Free(kalkule);
    FGemtKommentar = Kalkule() ? Kalkule()->kommentar() : QString();
    TKOVObjectList tom;
    // An empty list stands in for a null one, so that the criteria of the previous definition
    // leave the grid.
    grUdvalg->ShowList(kriterier ? kriterier : &tom);
    FreeAndNilObjectList(kriterier);
    VisLinier(linier);
}

// Leaves the criteria grid and the navigation alone and sends the criteria as they stand, so
// hentKalkule must have filled that grid first.
void TfrmEnhedsKalkule::indlaesMedKriterier()
{
    // A comment typed and not yet stored stays in the memo when the head is read again.
    const QString getypet = obmMemo->toPlainText();
    // Decided before the load, which resets FGemtKommentar. With "A" stored and "AB" typed, the
    // load brings back "A", the end of the method puts "AB" in the memo again, and gemKalkule
    // still sees a difference to save.
    const bool getypetKommentar = Kalkule() && getypet != FGemtKommentar;
    MedGenforsoeg([this] {
        // The facade keeps line objects still held: released first, they come back as the server has them.
        grLinier->ClearList();
        TKOVDate fra;
        TKOVDate til;
        SkOpgavePeriode(fra, til);
        TKOVObjectList *linier = nullptr;
        TEnhedsKalkuleStateCO *kalkule = SystemKlasse()->BudgetFacade()->listEnhedsKalkuleMedKriterier(
            linier, &fra, &til, FKalkuleId, grUdvalg->GetObjectList(), rbVisAlle->isChecked());
        pocEnhedsKalkule->SetObject(kalkule);
        TKOVForretningsKlasse::Free(kalkule);
        FGemtKommentar = Kalkule() ? Kalkule()->kommentar() : QString();
        grLinier->ShowList(linier);
        FreeAndNilObjectList(linier);
        if (cbKalkuledef->isChecked())
            opdaterOverskrifter();
    });
    if (getypetKommentar && Kalkule())
        obmMemo->setPlainText(getypet);
}

void TfrmEnhedsKalkule::opdaterOverskrifter()
{
    const TEnhedsKalkuleStateCO *kalkule = Kalkule();
    if (!kalkule) {
        setWindowTitle(QStringLiteral("Systemkalkule"));
        return;
    }
    const QString skabelon = kalkule->skabelon() ? QStringLiteral(" (skabelon)") : QString();
    const QString interval = SkGren(kalkule->prodgrenFra()) + QStringLiteral(" - ") + SkGren(kalkule->prodgrenTil());
    // One arg call with all three texts replaces the markers in a single pass, so a "%1" inside
    // the definition's name stays as it is.
    setWindowTitle(QStringLiteral("Systemkalkule  %1  %2%3").arg(interval, kalkule->navn(), skabelon));
    const QString fra = kalkule->periodeFra()->FormatDate(false);
    // An end date of 0 means an open period: the labels then show the start date alone, without
    // "til" or a dash.
    const QString til = kalkule->periodeTil()->AsInteger() > 0 ? kalkule->periodeTil()->FormatDate(false) : QString();
    lbGyldigPeriodeTxt->setText(til.isEmpty() ? fra : fra + QStringLiteral("  til  ") + til);
    lbNavigerInterval->setText(interval);
    lbNavigerPeriode->setText(til.isEmpty() ? fra : fra + QStringLiteral(" - ") + til);
    lbNavigerName->setText(kalkule->navn() + skabelon);
}

void TfrmEnhedsKalkule::cbKalkuledefClick()
{
    cbKalkuledef->setEnabled(false);
    // Enables the box again also when the load throws; until then another click cannot start a
    // second load.
    const auto aktiver = qScopeGuard([this] { cbKalkuledef->setEnabled(true); });
    const TTimeglas timeglas;
    indlaesMedKriterier();
}

void TfrmEnhedsKalkule::mniVisMulighederClick()
{
    const auto *kriterie = dynamic_cast<const TUdvaelgelsesKriterieStateCO *>(grUdvalg->GetCurrentObject());
    if (!kriterie)
        return;
    QStringList tekster;
    for (const auto &mulig : kriterie->muligeKriterier())
        tekster.append(mulig->kriterieTekst());
    // Measured at column 1 whichever cell is current, so the hint is placed by the row alone.
    const QRect celle = grUdvalg->CellRect(1, grUdvalg->Row());
    VisHint(grUdvalg, 560, tekster.join(QLatin1Char('\n')), celle.top());
}

void TfrmEnhedsKalkule::mniVisAjourfoertClick()
{
    const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(grLinier->GetCurrentObject());
    if (!linie)
        return;
    // A null date gives an empty text, so the hint then shows ajourIni alone.
    const QString tekst
        = QStringLiteral("Ajourført af:\n%1 %2")
              .arg(linie->ajourIni(), linie->ajourDato() ? linie->ajourDato()->FormatDate(false) : QString());
    const QRect celle = grLinier->CellRect(grLinier->Col(), grLinier->Row());
    VisHint(grLinier, 800, tekst, celle.top() - 30);
}

// True means that the caller may go on: the comment was saved, is unchanged or has no head to
// belong to. False means that the save failed and the error panel tells why.
bool TfrmEnhedsKalkule::gemKalkule()
{
    TEnhedsKalkuleStateCO *kalkule = Kalkule();
    if (!kalkule)
        return true;
    // The memo's text is the comment, whether or not the controller has taken it yet.
    const QString kommentar = obmMemo->toPlainText();
    if (kommentar == FGemtKommentar)
        return true;
    // After a refused save the head already has the typed text, so this step is skipped on the
    // next try; FGemtKommentar still holds the old comment, and the server is therefore called
    // again.
    if (kalkule->kommentar() != kommentar) {
        const TKOVSessionScope session(esEnhedsKalkule);
        kalkule->Setkommentar(kommentar);
    }
    if (!KaldOgVisFejl(fmErrorPanel,
            [this, kalkule] {
                const TTimeglas timeglas;
                MedGenforsoeg([this, kalkule] {
                    SystemKlasse()->BudgetFacade()->saveKalkuleKommentar(FKalkuleId, kalkule->kommentar());
                });
            },
            {.Ryd = true, .Obj = kalkule, .KastUdenFejl = false}))
        return false;
    // Moved on only after the server has accepted, so a further call without new typing returns at
    // the comparison above.
    FGemtKommentar = kalkule->kommentar();
    fmErrorPanel->RydFejl();
    return true;
}

// Prints the lines that the grid holds now, and passes on whether the detail columns are shown.
// Without a head the list of heads is handed over empty.
void TfrmEnhedsKalkule::Udskriv(bool Preview)
{
    TKOVObjectList hoveder;
    if (TEnhedsKalkuleStateCO *kalkule = Kalkule())
        hoveder.Add(kalkule);
    TUdskrivBudgetsystemkalkule udskrift(&hoveder, {grLinier->GetObjectList()}, DetaljerVist(), nullptr);
    hoveder.Clear();
    if (Preview)
        udskrift.visUdskrift(this);
    else
        udskrift.udskriv();
}
