#include "modules/budget/forms/opfoelgning/FRaabalance.h"

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QMenu>
#include <QScopeGuard>
#include <QStringList>

#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BalanceRaabalanceLinieStateCO.h"
#include "interfaces/budget/co/KolonneOpsaetningStateCO.h"
#include "interfaces/budget/co/ResultatRaabalanceLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

using budget::OpgaveType;

TSystemKlasse &RaabalanceSystem()
{
    return *SystemKlasse();
}

int RaabalanceSystemNummer()
{
    return RaabalanceSystem().aktueltMedlemSystemNummer();
}

} // namespace

TfrmRaabalance::TfrmRaabalance(QWidget *Owner)
    : TfrmBudgetKontrolSuper(Owner)
{
    setObjectName(QStringLiteral("frmRaabalance"));
    setProperty("HelpContext", HelpContext);
    cmbKolonneopsaetning = new QComboBox(panTop);
    cmbKolonneopsaetning->setObjectName(QStringLiteral("cmbKolonneopsaetning"));
    cmbKolonneopsaetning->setMaxVisibleItems(20);
    cmbKolonneopsaetning->setMinimumWidth(280);
    static_cast<QHBoxLayout *>(panTop->layout())->addWidget(cmbKolonneopsaetning);
    connect(cmbKolonneopsaetning, &QComboBox::currentIndexChanged, this, [this] { cmbKolonneopsaetningChange(); });
    mniOpsaetning = new QAction(QString::fromUtf8("K&olonne opsætning..."), this);
    mniOpsaetning->setObjectName(QStringLiteral("mniOpsaetning"));
    mniFunktioner->insertAction(mniBudgetopgaver, mniOpsaetning);
    addAction(mniOpsaetning);
    connect(mniOpsaetning, &QAction::triggered, this, [this] { mniOpsaetningClick(); });
    rbVisAlle->setEnabled(false);
    mniVaelgNavnekonto->setObjectName(QStringLiteral("mniVlgAnlgsaktivkonto1"));
    mniGaaTilBalance->setText(QStringLiteral("Gå til Balance"));
    pmiVisNavnekonto->setText(QStringLiteral("Vis Anlægsaktiv konto..."));
    connect(mniRediger, &QMenu::aboutToShow, this, [this] { FoelgPrimoMenuer(); });
    connect(pmKontrol, &QMenu::aboutToShow, this, [this] { FoelgPrimoMenuer(); });
    FormCreate();
}

TfrmRaabalance::~TfrmRaabalance()
{
    FKolonner.reset();
}

void TfrmRaabalance::FormCreate()
{
    TSystemKlasse &system = RaabalanceSystem();
    // The start-up call runs once, without a retry; what it refuses goes to the panel below.
    TMultiError *fejl = nullptr;
    system.BudgetFacade()->initRaabalance(RaabalanceSystemNummer(), fejl, IsOpstillingIntern(),
        rbKasseOmsaetning->isChecked(), system.aktuelBudgetVersionNr());
    const std::unique_ptr<TMultiError> fejlEjer(fejl);
    kolonneOpsaetningSkalIndlaeses = true;
    // Without a cash-turnover entry here, the frames show no distribution fields at all.
    for (TframeMaanedsfordeling *f : {frmMFResultat, frmMFFinansiering, frmMFBalance}) {
        f->SetFordelingsLinieVisible(false, false);
        f->setProperty("HelpContext", HelpContext);
    }
    FletMenu(QString::fromUtf8("Økonomiopfølgning"), QString::fromUtf8("Hjælp til Økonomiopfølgning"));
    TilbydBudgetUdskrift(730);
    LaesIndstillinger();
    if (fejl && fejl->Count() > 0)
        VisFejlIPanel(fejl, true);
}

// Column set-ups ------------------------------------------------------------------------------------------------

void TfrmRaabalance::FoerOpdatering()
{
    if (kolonneOpsaetningSkalIndlaeses)
        FyldKolonneopsaetninger();
}

void TfrmRaabalance::FyldKolonneopsaetninger()
{
    // The flag stays set while the list is filled, so its changes are not taken as choices.
    kolonneOpsaetningSkalIndlaeses = true;
    TKOVObjectList *liste = MedGenforsoeg([&] {
        return RaabalanceSystem().BudgetFacade()->listKolonneOpsaetning(RaabalanceSystemNummer(), KolonneOpsType);
    });
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    cmbKolonneopsaetning->clear();
    int valgt = -1;
    qint64 nyeste = -1;
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *o = static_cast<const TKolonneOpsaetningStateCO *>(liste->Objects(i));
        cmbKolonneopsaetning->addItem(o->kolonneOpsNavn(), o->ObjectID());
        if (o->timeStamp_Key() > nyeste) {
            nyeste = o->timeStamp_Key();
            valgt = i;
        }
    }
    cmbKolonneopsaetning->setCurrentIndex(valgt);
    kolonneOpsaetningSkalIndlaeses = false;
}

void TfrmRaabalance::cmbKolonneopsaetningChange()
{
    if (kolonneOpsaetningSkalIndlaeses || cmbKolonneopsaetning->currentIndex() < 0)
        return;
    const QString id = cmbKolonneopsaetning->currentData().toString();
    if (id == TfrmKolonneopsaetning::NyId)
        return;
    TKolonneOpsaetningStateCO *opsaetning = CreateNew<TKolonneOpsaetningStateCO>();
    const auto frigiv = qScopeGuard([opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
    opsaetning->SetObjectID(id);
    opsaetning->SetkolonneOpsNavn(cmbKolonneopsaetning->currentText());
    // On a refusal the grids keep the columns of the last listing and the list the user's choice.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                TTimeglas timeglas;
                RaabalanceSystem().BudgetFacade()->saveKolonneOpsaetning(
                    RaabalanceSystemNummer(), KolonneOpsType, opsaetning);
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    kolonneOpsaetningSkalIndlaeses = true;
    OpdaterAktivSide(this);
}

void TfrmRaabalance::TitelDobbeltKlik()
{
    mniOpsaetningClick();
    OpdaterAktivSide(this);
}

void TfrmRaabalance::mniOpsaetningClick()
{
    ClearFejlPanel();
    kolonneOpsaetningSkalIndlaeses = true;
    TfrmKolonneopsaetning::Vis(this, KolonneOpsType, true);
    OpdaterAktivSide(this);
}

// Headings ------------------------------------------------------------------------------------------------------

QString TfrmRaabalance::KolonneOverskrift(const TKolonneOpstillingStateCO *Kolonne, const QString &Erstatning)
{
    if (!Kolonne)
        return QString();
    const QString overskrift = (Erstatning.isEmpty() ? Kolonne->overskrift() : Erstatning).left(15);
    const QString sted = (Kolonne->stedNr() == -1 ? QStringLiteral("Alle steder") : Kolonne->stedTekst()).left(15);
    QString alternativ = Kolonne->alternativTekst().left(15);
    const QString beregning = Kolonne->kolonneBeregning().left(15);
    const QString periode = TfrmBudget::PeriodeTekst(Kolonne);
    QStringList linier;
    switch (Kolonne->opgType()) {
    case OpgaveType::RAABALANCEOPGAVE:
        if (Kolonne->stedNr() != -1) {
            if (Kolonne->primoRegnskabEnabled())
                alternativ = QStringLiteral("Primo fra ultimo regnskab");
            else if (Kolonne->primoRealiseretEnabled())
                alternativ = QStringLiteral("Primo fra realiseret");
        }
        linier = {Kolonne->dataTypeTekst(), overskrift, alternativ, sted, periode};
        break;
    case OpgaveType::BUDGETOPGAVE:
    case OpgaveType::FORVENTETRESULTATOPGAVE:
        linier = {Kolonne->dataTypeTekst(), overskrift, alternativ, sted, periode};
        break;
    // The accounts' own columns are headed like the annual report's, so that their figures are not
    // shown without a heading.
    case OpgaveType::AARSRAPPORTOPGAVE:
    case OpgaveType::REGNSKABOPGAVE:
        linier = {Kolonne->dataTypeTekst(), overskrift, QString(), sted, periode};
        break;
    case OpgaveType::BEREGNETOPGAVE:
        linier = {QStringLiteral("Beregnet"), overskrift, QString(), QString(), beregning};
        break;
    default:
        break;
    }
    return linier.join(QStringLiteral("\r\n"));
}

QString TfrmRaabalance::KolonneUndertekst(const TKolonneOpstillingStateCO *Kolonne)
{
    if (!Kolonne)
        return QString();
    if (Kolonne->opgType() == OpgaveType::BEREGNETOPGAVE && Kolonne->kolonneBeregning().contains(QLatin1Char('%')))
        return QStringLiteral("Procent (%)");
    return Kolonne->opgType() == OpgaveType::DEFAULTOPGAVE ? QStringLiteral(" ") : QString();
}

TfrmBudgetKontrolSuper::THoved TfrmRaabalance::KolonneHoved(int N) const
{
    THoved h;
    const TKolonneOpstillingStateCO *k = Kolonne(N);
    if (!k)
        return h;
    QString status;
    if (k->opgType() == OpgaveType::AARSRAPPORTOPGAVE) {
        h.Laas = k->budgetOpgaveLaast() ? LaasRoed : LaasGroen;
        if (h.Laas == LaasGroen)
            status = k->budgetOpgaveTjekket() ? QStringLiteral("Tjekket") : QStringLiteral("Udkast");
    }
    h.Overskrift = KolonneOverskrift(k, status);
    h.Undertekst = KolonneUndertekst(k);
    return h;
}

// Column rules ---------------------------------------------------------------------------------------------------

TKolonneOpstillingStateCO *TfrmRaabalance::GetAktuelKolonne() const
{
    return Kolonne(aktuelKolonneNr());
}

bool TfrmRaabalance::IsKolonneLaast(int KolonneNr) const
{
    const TKolonneOpstillingStateCO *k = KolonneNr < 1 ? GetAktuelKolonne() : Kolonne(KolonneNr);
    return !k || k->opgType() == OpgaveType::FORVENTETRESULTATOPGAVE || k->budgetOpgaveLaast();
}

bool TfrmRaabalance::IsBalanceKolonneRedigerbar() const
{
    const TKolonneOpstillingStateCO *k = Kolonne(aktuelKolonneNr());
    return aktivFane() == fBalance && k && k->opgType() == OpgaveType::RAABALANCEOPGAVE;
}

int TfrmRaabalance::GetKontoKilde(TQ27TreeGrid *Grid) const
{
    if (!Grid)
        return 0;
    auto *linie = dynamic_cast<TResultatRaabalanceLinieStateCO *>(Grid->GetCurrentObject());
    const int n = KolonneNrPaaFane(Grid == gridFinansiering ? fFinansiering : fResultat);
    if (!linie || n < 1 || n > 5)
        return 0;
    return linie->GetPropertyByName(QStringLiteral("kontoKildeKol%1").arg(n)).toInt();
}

bool TfrmRaabalance::KolonneMaaRedigeres(TFane Fane, int N, bool Primo) const
{
    Q_UNUSED(Fane);
    Q_UNUSED(Primo);
    // The lock flags decide; no column is refused by its number.
    return N >= 1 && N <= 5;
}

bool TfrmRaabalance::NavnekontoKolonne(TNavnekontoPunkt Punkt, int N, bool Popup) const
{
    // Every column takes a name account; the way to Balance, and the popup's items, only go from a
    // raw-balance column (the popup's of a site).
    const TKolonneOpstillingStateCO *kolonne = Kolonne(N);
    const bool raabalance = kolonne && kolonne->opgType() == OpgaveType::RAABALANCEOPGAVE;
    if (N < 1 || N > 5 || (Popup && !(raabalance && kolonne->stedNr() != -1)))
        return false;
    return Punkt != npGaaTil || raabalance;
}

bool TfrmRaabalance::KorrektionsKolonne(const TKolonneOpstillingStateCO *Kolonne) const
{
    return Kolonne && Kolonne->opgType() == OpgaveType::RAABALANCEOPGAVE && Kolonne->stedNr() != -1;
}

QString TfrmRaabalance::BeloebEnhed(TKOVForretningsKlasse *Linie, int N) const
{
    return Linie->GetPropertyByName(QStringLiteral("enhedResultatKol%1").arg(N)).toString();
}

// The server calls -------------------------------------------------------------------------------------------------

TfrmRaabalance::TVisning TfrmRaabalance::Visning() const
{
    return {RaabalanceSystemNummer(), RaabalanceSystem().aktuelBudgetVersionNr(), rbVisAnvendte->isChecked(),
        rbOversigt->isChecked(), rbKasseOmsaetning->isChecked(), IsOpstillingIntern(), TfrmBudget::BrugConfig()};
}

void TfrmRaabalance::ListFane(
    TFane Fane, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Fuldt)
{
    TBudgetFacadeCO *facade = RaabalanceSystem().BudgetFacade();
    const TVisning v = Visning();
    switch (Fane) {
    case fResultat:
        facade->listResultatRaabalance(v.SystemNummer, v.Version, Kolonner, Linier, Fejl, v.Anvendte, v.Oversigt,
            v.Kasse, v.Intern, v.Config, Fuldt, true);
        break;
    case fFinansiering:
        facade->listInvesteringFinansRaabalance(v.SystemNummer, v.Version, Kolonner, Linier, Fejl, v.Anvendte,
            v.Oversigt, v.Kasse, v.Intern, v.Config, Fuldt, true);
        break;
    case fBalance:
        facade->listBalanceRaabalance(v.SystemNummer, v.Version, Kolonner, Linier, Fejl, v.Anvendte, v.Oversigt,
            v.Kasse, v.Intern, v.Config, Fuldt, true);
        break;
    }
}

void TfrmRaabalance::GemFaneLinie(TFane Fane, TKOVForretningsKlasse *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl,
    bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    TBudgetFacadeCO *facade = RaabalanceSystem().BudgetFacade();
    const TVisning v = Visning();
    switch (Fane) {
    case fResultat:
        facade->saveResultatRaabalanceLinie(v.SystemNummer, v.Version,
            static_cast<TResultatRaabalanceLinieStateCO *>(Linie), Linier, Fejl, v.Anvendte, v.Oversigt, v.Kasse,
            v.Intern, v.Config, Bekraeftet, Spoergsmaal);
        break;
    case fFinansiering:
        facade->saveInvesteringFinansRaabalanceLinie(v.SystemNummer, v.Version,
            static_cast<TResultatRaabalanceLinieStateCO *>(Linie), Linier, Fejl, v.Anvendte, v.Oversigt, v.Kasse,
            v.Intern, v.Config, Bekraeftet, Spoergsmaal);
        break;
    case fBalance:
        facade->saveBalanceRaabalanceLinie(v.SystemNummer, v.Version,
            static_cast<TBalanceRaabalanceLinieStateCO *>(Linie), Linier, Fejl, v.Anvendte, v.Oversigt, v.Kasse,
            v.Intern, v.Config, Bekraeftet, Spoergsmaal);
        break;
    }
}

void TfrmRaabalance::SletFaneLinieKorrektioner(
    TFane Fane, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne, bool Primo, TMultiError *&Fejl)
{
    TBudgetFacadeCO *facade = RaabalanceSystem().BudgetFacade();
    const TVisning v = Visning();
    switch (Fane) {
    case fResultat:
        facade->deleteResultatRaabalanceLinieKorrektioner(v.SystemNummer, v.Version,
            static_cast<TResultatRaabalanceLinieStateCO *>(Linie), Fejl, Kolonne, v.Anvendte, v.Oversigt, v.Kasse,
            v.Intern, v.Config);
        break;
    case fFinansiering:
        facade->deleteInvesteringFinansRaabalanceLinieKorrektioner(v.SystemNummer, v.Version,
            static_cast<TResultatRaabalanceLinieStateCO *>(Linie), Fejl, Kolonne, v.Anvendte, v.Oversigt, v.Kasse,
            v.Intern, v.Config);
        break;
    case fBalance:
        facade->deleteBalanceRaabalanceLinieKorrektioner(v.SystemNummer, v.Version,
            static_cast<TBalanceRaabalanceLinieStateCO *>(Linie), Kolonne, Fejl, Primo ? 4 : 5, v.Anvendte, v.Oversigt,
            v.Kasse, v.Intern, v.Config);
        break;
    }
}

void TfrmRaabalance::Genberegn()
{
    TSystemKlasse &system = RaabalanceSystem();
    system.BudgetFacade()->genberegnRaabalanceRuderMedSupplerende(RaabalanceSystemNummer(),
        system.aktuelBudgetVersionNr(), rbVisAnvendte->isChecked(), rbOversigt->isChecked(),
        rbKasseOmsaetning->isChecked(), IsOpstillingIntern());
}

void TfrmRaabalance::FoelgPrimoMenuer()
{
    // The primo items carry the start of the column's period in their captions.
    const TKolonneOpstillingStateCO *k = Kolonne(aktuelKolonneNr());
    const QString start = k && k->budgetPeriodeFra()
        ? QStringLiteral("(%1)").arg(
            QDate::fromString(QString::number(k->budgetPeriodeFra()->AsInteger()), QStringLiteral("yyyyMMdd"))
                .toString(QStringLiteral("dd.MM.yy")))
        : QString();
    for (QAction *a : {mniPrimoUltimoRegnskab, pmiPrimoUltimoRegnskab})
        a->setText(start + QStringLiteral(" Primo fra ultimo regnskab"));
    for (QAction *a : {mniPrimoRealiseret, pmiPrimoRealiseret})
        a->setText(start + QStringLiteral(" Primo fra realiseret"));
}

void TfrmRaabalance::mniBudgetopgaverClick()
{
    ClearFejlPanel();
    TKOVError *fejl = nullptr;
    const bool valgt
        = TfrmBudgetOpgaver::VaelgBudgetOpgave(true, false, true, fejl, Kolonne(KolonneNrPaaFane(aktivFane())));
    const std::unique_ptr<TKOVError> fejlEjer(fejl);
    if (!valgt)
        return;
    BeregnEfterOpgavevalg(fejl);
}
