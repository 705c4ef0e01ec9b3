// The budget screen's views: the "Vis linjer:" and cash-turnover buttons, the layout and business-form items
// of "&Vis" with the settings they write, branch or account numbers, all accounts, the start message, the
// column set-up combo, unfolding and folding lines, F4, the overdraft graph's scroll bars and the splitters.

#include <algorithm>
#include <memory>

#include <QAction>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>

#include "controls/Q27Button.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Label.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/KolonneOpsaetningStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameAnlaegsKartotek.h"
#include "modules/budget/forms/frameBudget5SupLinier.h"
#include "modules/budget/forms/frameBudgetKassekreditGraf.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// A Boolean setting as the budget stores it.
QString VisningBool(bool Vaerdi)
{
    return Vaerdi ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

void TfrmBudget::ForbindKommandoer()
{
    connect(btnBeregn, &QAbstractButton::clicked, this, [this] { beregn(true); });
    // A radio button set by code runs its handler too, when its state changes.
    for (TQ27RadioButton *knap : {rbVisAlle, rbVisAnvendte, rbVisOversigt}) {
        connect(knap, &QAbstractButton::toggled, this, [this](bool Valgt) {
            if (Valgt)
                rbVisAlleClick();
        });
    }
    for (TQ27RadioButton *knap : {rbKasseOmsaetning, rbResultat}) {
        connect(knap, &QAbstractButton::toggled, this, [this](bool Valgt) {
            if (Valgt)
                rbKasseOmsaetningClick();
        });
    }
    cmbKolonneopsaetning->SetUseValues(true);
    cmbKolonneopsaetning->SetOnChange([this](QObject *) { cmbKolonneopsaetningChange(); });
    // After a switch of the upper tab nothing is copied any more.
    connect(pagecntrlBudget, &QTabWidget::currentChanged, this, [this] { GlemKopi(); });
    Q27Splitter1->setHandleWidth(10);
    connect(Q27Splitter1, &QSplitter::splitterMoved, this, [this] { Q27Splitter1->setHandleWidth(10); });
    // F4 on a value column of Produktion opens its calculation, on the "Konto" column of the others the chart
    // of accounts; the columns are rebuilt often, their indexes keep their kind.
    for (int kolonne = 1; kolonne <= 3 + 2 * 5; ++kolonne)
        gridProduktion->RegistrerVisMulighedId(kolonne, [this](TVisMulighederController *) { f4Event(); });
    for (TQ27TreeGrid *grid : {gridResultat, gridFinansiering, gridBalance, gridEgenkapital})
        grid->RegistrerVisMulighedId(0, [this](TVisMulighederController *) { f4EventKonto(); });
}

// "Vis linjer:" and cash turnover -------------------------------------------------------------------------------

void TfrmBudget::rbVisAlleClick()
{
    if (FOpretter || !FVist)
        return;
    // Only what is shown changes: no full recalculation is asked for.
    kunVisning = true;
    const auto slut = qScopeGuard([this] { kunVisning = false; });
    OpdaterAktivSide(this);
}

void TfrmBudget::rbKasseOmsaetningClick()
{
    if (FOpretter || !FVist)
        return;
    kunVisning = true;
    const auto slut = qScopeGuard([this] { kunVisning = false; });
    setFordelingsLinieIMaanedsFordelingVisible(true, rbResultat->isChecked());
    OpdaterAktivSide(this);
}

void TfrmBudget::mniVisallevisanvendteClick()
{
    (rbVisAlle->isChecked() ? rbVisAnvendte : rbVisAlle)->setChecked(true);
}

// Layout and business form ----------------------------------------------------------------------------------------

void TfrmBudget::SkrivEjendomsIndstilling(const QString &Noegle, bool Vaerdi)
{
    TSystemKlasse *system = SystemKlasse();
    system->stamoplysningerFacade()->writeStringConfig(
        system->aktueltMedlemSystemNummer(), Noegle, VisningBool(Vaerdi));
}

void TfrmBudget::mniVisOpstillingAClick()
{
    lbOverskriftOpstilling->setText(QStringLiteral("-  Internt"));
    mniVisOpstillingA->setChecked(true);
    mniVisOpstillingB->setChecked(false);
    SkrivEjendomsIndstilling(QStringLiteral("BUDGET_BRUGER_OPSTILLING_B"), false);
    OpdaterAktivSide(this);
}

void TfrmBudget::mniVisOpstillingBClick()
{
    lbOverskriftOpstilling->setText(QStringLiteral("-  Eksternt  "));
    mniVisOpstillingB->setChecked(true);
    mniVisOpstillingA->setChecked(false);
    SkrivEjendomsIndstilling(QStringLiteral("BUDGET_BRUGER_OPSTILLING_B"), true);
    OpdaterAktivSide(this);
}

void TfrmBudget::mniPersonligClick()
{
    mniPersonlig->setChecked(true);
    mniSelskab->setChecked(false);
    SkrivEjendomsIndstilling(QStringLiteral("BUDGET_BRUGER_VIRKFORM"), false);
    OpdaterAktivSide(this);
}

void TfrmBudget::mniSelskabClick()
{
    mniSelskab->setChecked(true);
    mniPersonlig->setChecked(false);
    SkrivEjendomsIndstilling(QStringLiteral("BUDGET_BRUGER_VIRKFORM"), true);
    OpdaterAktivSide(this);
}

void TfrmBudget::mniVisproduktionsgrennrClick()
{
    // The item has toggled itself already; a row that cannot be stored leaves the mark as it was.
    const bool ny = mniVisproduktionsgrennr->isChecked();
    mniVisproduktionsgrennr->setChecked(!ny);
    if (!GemAktuelRaekke(gridProduktion))
        return;
    mniVisproduktionsgrennr->setChecked(ny);
    OpdaterAktivSide(this);
}

void TfrmBudget::mniVisalleKontiClick()
{
    TSystemKlasse *system = SystemKlasse();
    system->stamoplysningerFacade()->writeIntegerLConfig(
        system->UserName(), QStringLiteral("BUDGET_BRUGER_VISKONTI"), mniVisalleKonti->isChecked() ? 1 : 0);
    OpdaterAktivSide(this);
}

void TfrmBudget::mniVisBeskedVedBudgetStartClick()
{
    TSystemKlasse *system = SystemKlasse();
    system->stamoplysningerFacade()->writeStringLConfig(
        system->UserName(), QStringLiteral("BUDGET_ADVARSEL_VIS"), VisningBool(true));
    beskedVedStart = false;
}

// The column set-up combo ---------------------------------------------------------------------------------------

void TfrmBudget::cmbKolonneopsaetningChange()
{
    const int i = cmbKolonneopsaetning->ItemIndex();
    if (kolonneOpsaetningerSkalIndlaeses || i < 0)
        return;
    const QString id = cmbKolonneopsaetning->Values()->Strings(i);
    if (id == QLatin1String("[NEW]"))
        return;
    TSystemKlasse *system = SystemKlasse();
    TKolonneOpsaetningStateCO *opsaetning = CreateNew<TKolonneOpsaetningStateCO>();
    const auto frigiv = qScopeGuard([opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
    opsaetning->SetObjectID(id);
    opsaetning->SetkolonneOpsNavn(cmbKolonneopsaetning->Items()->Strings(i));
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] { system->BudgetFacade()->saveKolonneOpsaetning(system->aktueltMedlemSystemNummer(), 0, opsaetning); },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    kolonneOpsaetningerSkalIndlaeses = true;
    kolonneOpsaetningAendret = true;
    OpdaterAktivSide(this);
}

void TfrmBudget::indlaesKolonneOpsaetninger()
{
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList *opsaetninger = MedGenforsoeg(
        [system] { return system->BudgetFacade()->listKolonneOpsaetning(system->aktueltMedlemSystemNummer(), 0); });
    const auto frigiv = qScopeGuard([&opsaetninger] { FreeAndNilObjectList(opsaetninger); });
    // Filling the combo is no choice of the user's: kolonneOpsaetningerSkalIndlaeses is set meanwhile.
    cmbKolonneopsaetning->SetItemIndex(-1);
    cmbKolonneopsaetning->Items()->Clear();
    cmbKolonneopsaetning->Values()->Clear();
    int valgt = -1;
    qint64 stoerst = 0;
    for (int i = 0; opsaetninger && i < opsaetninger->Count(); ++i) {
        const auto *o = static_cast<const TKolonneOpsaetningStateCO *>(opsaetninger->Objects(i));
        cmbKolonneopsaetning->Items()->Add(o->kolonneOpsNavn());
        cmbKolonneopsaetning->Values()->Add(o->ObjectID());
        if (valgt < 0 || o->timeStamp_Key() > stoerst) {
            valgt = i;
            stoerst = o->timeStamp_Key();
        }
    }
    cmbKolonneopsaetning->SetItemIndex(valgt);
}

// Unfolding and folding -------------------------------------------------------------------------------------------

QList<TQ27TreeGrid *> TfrmBudget::FoldeGrids() const
{
    return {gridProduktion, gridEgenkapital, fmUdvKrit->grMain, fmDriftskredit->grMain, gridResultat, gridFinansiering,
        gridBalance, frmAKBalance->grtMain};
}

void TfrmBudget::udfoldSammenfoldLinie()
{
    for (TQ27TreeGrid *grid : FoldeGrids()) {
        TKOVForretningsKlasse *linie = grid && grid->HarFokus() ? grid->GetCurrentObject() : nullptr;
        if (!linie)
            continue;
        const int i = grid->NodeIndex(linie);
        const TNode *node = i >= 0 ? grid->nodeListe()->Items(i) : nullptr;
        if (node && node->udfoldet)
            grid->Collapse(linie);
        else
            grid->Expand(linie);
        grid->OpdaterVisning();
    }
}

void TfrmBudget::mniUdfoldSammenfoldallelinierClick()
{
    for (TQ27TreeGrid *grid : FoldeGrids()) {
        if (!grid || !grid->HarFokus())
            continue;
        if (grid->allExpanded())
            grid->CollapseAll();
        else
            grid->ExpandAll();
        grid->OpdaterVisning();
    }
}

// F4 ----------------------------------------------------------------------------------------------------------

void TfrmBudget::f4Event()
{
    TKOVForretningsKlasse *linie = gridProduktion->GetCurrentObject();
    const int n = KolonneNrPaaFane(fProduktion);
    // The property's own calculation where the line has one, else the national.
    VisEnhedsKalkule(HarEjendomsKalkule(linie, n), false, true);
}

void TfrmBudget::f4EventKonto()
{
    TKOVForretningsKlasse *linie = aktivGrid()->GetCurrentObject();
    const int grund = linie ? linie->GetPropertyByName(QStringLiteral("kontoGrund")).toInt() : 0;
    if (grund == 0)
        return;
    QString tekst;
    const std::unique_ptr<TQ27KontoNr> konto(
        TfrmKontoplanDialog::VaelgKontonummerOgTekst(QString::number(grund), false, tekst));
    OpdaterAktivSide(this);
}

// The overdraft graph's scroll bars -------------------------------------------------------------------------------

// The vertical range: how much higher the graph's own panel is than the window onto it.
