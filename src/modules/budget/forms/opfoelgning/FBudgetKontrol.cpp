/*
 * Builds and runs the budget follow-up screen, which sets realised figures beside budget and
 * deviation in up to five columns and has a tabbed area with detail frames below. The constructor
 * creates the lower area first and then reads the start settings, leaving questions to the user
 * for the event loop. View choices live in the checks of the menu items and radio buttons: the
 * click methods change them, and ListFane reads them on the next fetch and sends them to the
 * budget facade. EfterOpdatering and LinieFulgt pass the columns and the followed line on to the
 * lower frames.
 */
#include "modules/budget/forms/opfoelgning/FBudgetKontrol.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSizePolicy>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BalanceKontrolLinieStateCO.h"
#include "interfaces/budget/co/ResultatKontrolLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/frameBudget5SupLinier.h"
#include "modules/budget/forms/frameBudgetKassekreditGraf.h"
#include "modules/budget/forms/frameMaengdePrisVirkning.h"
#include "modules/budget/forms/opfoelgning/FLagerStatus.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

namespace {

using budget::OpgaveType;

// The month comes as text and goes through the same month formatting as the budget screens; the
// year is cut to four characters, so month 3 and 2024 give the text for month 3, a space and 2024.
QString KontrolMaanedAar(const QString &Maaned, int Aar)
{
    return TfrmBudgetSuper::MaanedTekst(Maaned) + QLatin1Char(' ') + QString::number(Aar).left(4);
}

// The follow-up date (yyyymmdd) where the column's figures end: the realised figures, the budget beside them
// and their deviation (positions 0 to 2) run to it, not to the task's end; 0 for the other columns.
int KontrolOpfoelgningTil(const TKolonneOpstillingStateCO *Kolonne, int Position)
{
    // Position counts from 0, one less than the column number used elsewhere. A yearly report gets
    // no follow-up date even in the first three columns, so its period runs to its own last month.
    const TKOVDate *til = Position <= 2 && Kolonne->opgType() != OpgaveType::AARSRAPPORTOPGAVE
        ? Kolonne->budgetOpfolgPeriodeTil()
        : nullptr;
    // A column without a date object gives 0, and the callers test for a value above 0, so a
    // missing date and an empty one are treated alike.
    return til ? til->AsInteger() : 0;
}

// The column's period from its first month to its last, or to the month of the follow-up date.
QString KontrolPeriode(const TKolonneOpstillingStateCO *Kolonne, int Position, const QString &Mellem)
{
    const int til = KontrolOpfoelgningTil(Kolonne, Position);
    // The date is taken apart by division: 20240331 / 100 % 100 gives month 3 and 20240331 / 10000
    // gives 2024. With til at 0 the column's own last month and year are used instead.
    return KontrolMaanedAar(Kolonne->framdn(), Kolonne->fraaar()) + Mellem
        + (til > 0 ? KontrolMaanedAar(QString::number(til / 100 % 100), til / 10000)
                   : KontrolMaanedAar(Kolonne->tilmdn(), Kolonne->tilaar()));
}

// A missing column and a default task both count as blank, but a calculated column has content
// even when its task type is the default. Callers must test this before they use the pointer.
bool ErBlank(const TKolonneOpstillingStateCO *Kolonne)
{
    return !Kolonne
        || (Kolonne->opgType() == OpgaveType::DEFAULTOPGAVE && Kolonne->kolType() != budget::KolonneType::BEREGN);
}

// The pointer is dereferenced without a test, so the system object must exist before this screen
// is created and for as long as it is used.
TSystemKlasse &System()
{
    return *SystemKlasse();
}

int SystemNummer()
{
    return System().aktueltMedlemSystemNummer();
}

} // namespace

// Deleter for an owning smart pointer: the task is released through its own Free, not through
// delete, and null is accepted.
void TfrmBudgetKontrol::TFrigiv::operator()(TBudgetOpgaveStateCO *Opgave) const
{
    if (Opgave)
        Opgave->Free();
}

TfrmBudgetKontrol::TfrmBudgetKontrol(QWidget *Owner)
    : TfrmBudgetKontrolSuper(Owner)
{
    setObjectName(QStringLiteral("frmBudgetKontrol"));
    // Must come before FormCreate, which sets the current tab, checks the menu items and
    // initialises the frames made here.
    OpretNedreOmraade();
    FormCreate();
}

// The destructor body runs before the members are destroyed, so the stock dialog goes while
// FLagerOpgave, the task that supplied its date, is still alive.
TfrmBudgetKontrol::~TfrmBudgetKontrol()
{
    if (lagerStatus)
        delete lagerStatus;
}

void TfrmBudgetKontrol::OpretNedreOmraade()
{
    mniVis->addSeparator();
    mniVisRealiseret = Handling(this, "mniVisRealiseret")
                           .Caption(QString::fromUtf8("Vis &Realiseret"))
                           .Checkable()
                           .Menu(mniVis)
                           .IFormen()
                           .Kald([this] {
                               // Qt has already flipped a checkable action when it reports the
                               // click. Flipping it back lets the click method see the state from
                               // before the click and set the new one itself; without this the two
                               // flips would cancel out.
                               mniVisRealiseret->setChecked(!mniVisRealiseret->isChecked());
                               mniVisRealiseretClick();
                           });
    mniVisRegnskab = Handling(this, "mniVisRegnskab")
                         .Caption(QString::fromUtf8("Vis Re&gnskab"))
                         .Checkable()
                         .Menu(mniVis)
                         .IFormen()
                         .Kald([this] {
                             // Restores the state from before the click, since mniVisRegnskabClick
                             // does its own flip.
                             mniVisRegnskab->setChecked(!mniVisRegnskab->isChecked());
                             mniVisRegnskabClick();
                         });
    mniVisForventetResultat = Handling(this, "mniVisForventetResultat")
                                  .Caption(QString::fromUtf8("Vis &Forventet resultat"))
                                  .Checkable()
                                  .Menu(mniVis)
                                  .IFormen()
                                  .Kald([this] {
                                      // Undone here for the same reason: the click method flips
                                      // the check and then stores the result.
                                      mniVisForventetResultat->setChecked(!mniVisForventetResultat->isChecked());
                                      mniVisForventetResultatClick();
                                  });
    mniVisBudgetHeleAaret = Handling(this, "mniVisBudgetHeleAaret")
                                .Caption(QString::fromUtf8("Vis &budget hele året"))
                                .Checkable()
                                .Menu(mniVis)
                                .IFormen();
    mniVisBudgetHeleAaret->setVisible(false);
    mniVisBudgetHeleAaret->setEnabled(false);
    N12 = mniFunktioner->addSeparator();
    N12->setObjectName(QStringLiteral("N12"));
    mniStatusLager = Handling(this, "mniStatusLager")
                         .Caption(QString::fromUtf8("Beholdnings&status TOLKA Lager..."))
                         .Checkable()
                         .Menu(mniFunktioner)
                         .IFormen()
                         .Kald([this] { mniStatusLagerClick(); });
    mniStatusLager->setCheckable(false);
    // The items decide their check themselves.

    pagecntrUdvkriterier = new TQ27PageControl(panNederst);
    pagecntrUdvkriterier->setObjectName(QStringLiteral("pagecntrUdvkriterier"));
    pagecntrUdvkriterier->setToolTip(QStringLiteral("test"));
    // The lower frames' wide grids scroll; they do not widen the screen.
    pagecntrUdvkriterier->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Side is a reference to the member, so each call both creates the page and fills in tabMPV,
    // tabDriftskredit or tabKassekredit. The page gets its layout here, which the frames and the
    // scroll bars are later placed in.
    const auto side = [this](QWidget *&Side, const char *Navn, const QString &Titel) {
        Side = new QWidget(pagecntrUdvkriterier);
        Side->setObjectName(QString::fromLatin1(Navn));
        (new QVBoxLayout(Side))->setContentsMargins(2, 2, 2, 2);
        pagecntrUdvkriterier->addTab(Side, Titel);
    };
    side(tabMPV, "tabMPV", QStringLiteral("Mæn&gde - pris virkning"));
    side(tabDriftskredit, "tabDriftskredit", QStringLiteral("Budget og prognoseoplysninger"));
    side(tabKassekredit, "tabKassekredit", QStringLiteral("Ka&ssekredit"));
    frameMPV1 = new TframeMPV(this);
    frameMPV1->setObjectName(QStringLiteral("frameMPV1"));
    TfrmBudget::PlacerRamme(tabMPV, frameMPV1);
    fmDriftskredit = new TfmBudget5SupLinier(this);
    fmDriftskredit->setObjectName(QStringLiteral("fmDriftskredit"));
    TfrmBudget::PlacerRamme(tabDriftskredit, fmDriftskredit);
    auto *kasse = new QWidget(tabKassekredit);
    auto *kasseRaekke = new QHBoxLayout(kasse);
    kasseRaekke->setContentsMargins(0, 0, 0, 0);
    panKassekredit = new TQ27Panel(kasse);
    panKassekredit->setObjectName(QStringLiteral("panKassekredit"));
    sbKassekredit = new QScrollBar(Qt::Vertical, kasse);
    sbKassekredit->setObjectName(QStringLiteral("sbKassekredit"));
    sbKassekredit->setPageStep(5);
    kasseRaekke->addWidget(panKassekredit, 1);
    kasseRaekke->addWidget(sbKassekredit);
    sbKassekreditWidth = new QScrollBar(Qt::Horizontal, tabKassekredit);
    sbKassekreditWidth->setObjectName(QStringLiteral("sbKassekreditWidth"));
    sbKassekreditWidth->hide();
    tabKassekredit->layout()->addWidget(kasse);
    tabKassekredit->layout()->addWidget(sbKassekreditWidth);
    // The graph keeps its own size in its panel; the bars move it there.
    fmBudgetKassekreditGraf = new TfmBudgetKassekreditGraf(this);
    fmBudgetKassekreditGraf->setObjectName(QStringLiteral("fmBudgetKassekreditGraf"));
    // The graph leaves the form as parent and becomes a free child of the panel, outside any
    // layout, so that it can be moved. Qt hides a widget when its parent changes, which is why
    // tabKassekreditShow must show it again.
    fmBudgetKassekreditGraf->setParent(panKassekredit);
    connect(sbKassekredit, &QScrollBar::valueChanged, this, [this](int Position) {
        // The ranges are worked out again before the move, because the panel may have changed size
        // since they were last set.
        KassekreditRulning();
        // The graph moves against the bar: position 40 puts its top at -40, so the part 40 pixels
        // down comes to the panel's upper edge. The horizontal position is kept.
        fmBudgetKassekreditGraf->move(fmBudgetKassekreditGraf->x(), -Position);
    });
    connect(sbKassekreditWidth, &QScrollBar::valueChanged, this, [this](int Position) {
        KassekreditRulning();
        fmBudgetKassekreditGraf->move(-Position, fmBudgetKassekreditGraf->y());
    });
    nederstLayout->addWidget(pagecntrUdvkriterier, 1);
    // Connected after the pages and frames are made, because adding the first page to a tab widget
    // already changes the current page and the handler uses these frames.
    connect(pagecntrUdvkriterier, &QTabWidget::currentChanged, this, [this] {
        QWidget *side = pagecntrUdvkriterier->currentWidget();
        if (side == tabKassekredit) {
            tabKassekreditShow();
        } else if (side == tabDriftskredit) {
            // The flag is passed negated and then cleared, so once the tab has been visited
            // VisLinier gets true on later visits.
            fmDriftskredit->VisLinier(!FDriftskreditFoersteVisning);
            FDriftskreditFoersteVisning = false;
        }
    });
}

void TfrmBudgetKontrol::FormCreate()
{
    TSystemKlasse &system = System();
    const int systemNummer = SystemNummer();
    int dato = 0;
    QString reference;
    TMultiError *fejl = nullptr;
    // One call answers whether a current task exists and also fills dato, reference and fejl,
    // which steer the rest of the opening. The mode and version sent are those in force before the
    // settings are read further down.
    const bool findes = MedGenforsoeg(&TSystemKlasse::BudgetFacade, [&](TBudgetFacadeCO *Facade) {
        return Facade->findesAktuelKontrolBudgetOpgave(systemNummer, dato, reference, fejl, IsOpstillingIntern(),
            rbKasseOmsaetning->isChecked(), system.aktuelBudgetVersionNr());
    });
    // Takes ownership at once, so the errors are freed however the method ends; fejl itself is
    // still used below to show them.
    const std::unique_ptr<TMultiError> fejlEjer(fejl);
    pagecntrUdvkriterier->setCurrentWidget(tabMPV);
    FletMenu(QString::fromUtf8("Budgetopfølgning"), QString::fromUtf8("Hjælp til Budgetopfølgning"));
    if (auto *hoved = qobject_cast<TfrmMainForm *>(system.Hovedvindue()))
        hoved->AktiverVisUdskrift(false);
    TilbydBudgetUdskrift(710);
    LaesIndstillinger();
    // Shared by the two stored view settings. A call that yields no value counts as true, so the
    // screen still opens, with that view switched on.
    const auto vis = [this](auto Kald) {
        return KaldOgVisFejl(
            fmErrorPanel, [&] { return MedGenforsoeg(&TSystemKlasse::BudgetFacade, Kald); }, {.KastUdenFejl = false})
            .value_or(true);
    };
    // SaetRealiseret also writes the setting back, so the value just read, or the true used after
    // a failed call, is stored again here.
    SaetRealiseret(vis([&](TBudgetFacadeCO *Facade) { return Facade->visBudgetKontrolRealiseret(systemNummer); }));
    const bool forventet
        = vis([&](TBudgetFacadeCO *Facade) { return Facade->visBudgetKontrolForventet(systemNummer); });
    mniVisForventetResultat->setChecked(forventet);
    mniVisBudgetHeleAaret->setChecked(forventet);
    // The user type decides whether the stock item exists for this user: at 12 it is shown and
    // enabled, at 13 it is hidden together with its separator, so that no stray line is left in
    // the menu.
    const bool lager = system.aktuelBrugertype() < 13;
    mniStatusLager->setEnabled(lager);
    mniStatusLager->setVisible(lager);
    N12->setVisible(lager);
    if (fejl && fejl->Count() > 0)
        VisFejlIPanel(fejl, true);
    // The steps that must wait until the screen is up, in this order.
    if (!findes)
        QTimer::singleShot(0, this, [this] { mniBudgetopgaverClick(); });
    // The date and the reference are copied into the lambda, since the locals are gone when the
    // event loop runs it. With this as context, Qt drops the call if the screen has been destroyed
    // first.
    if (dato > 0)
        QTimer::singleShot(0, this, [this, dato, reference] { NyAfstemDato(dato, reference); });
    QTimer::singleShot(0, this, [this] { DanBudgetOpgaverSomFindesIRegnskabet(); });
    // This runs at once, before any of the deferred steps, so the frame knows its grid and error
    // panel when they begin.
    fmDriftskredit->Initialiser(QStringLiteral("FB"), gridResultat, fmErrorPanel, true);
}

// The opening's deferred steps --------------------------------------------------------------------------------

void TfrmBudgetKontrol::NyAfstemDato(int Dato, const QString &Reference)
{
    // Offers to move the follow-up to a new date. A no leaves everything as it is; a yes saves the
    // date on the server under the given reference and then refreshes the active page, as the
    // realised columns end at that date.
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    if (!Spoerg(SpmNyAfstemDato, {dato.AsPresentation()}))
        return;
    TSystemKlasse &system = System();
    TMultiError *spoergsmaal = nullptr;
    TMultiError *fejl = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                TTimeglas timeglas;
                system.BudgetFacade()->saveBudgetOpfolgningTimeStampTilDato(
                    SystemNummer(), Reference, spoergsmaal, true, false, fejl, system.aktuelBudgetVersionNr());
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    const std::unique_ptr<TMultiError> spoergsmaalEjer(spoergsmaal);
    const std::unique_ptr<TMultiError> fejlEjer(fejl);
    // The refresh also runs when the save has returned messages; these are put in the panel after
    // it.
    OpdaterAktivSide(this);
    if (fejl && fejl->Count() > 0)
        VisFejlIPanel(fejl, true);
}

// Works in two passes. The first, with false, may come back with questions; if the user confirms
// them, the same operation is called again with true. It runs when the screen opens and after each
// choice of a budget task.
void TfrmBudgetKontrol::DanBudgetOpgaverSomFindesIRegnskabet()
{
    TBudgetFacadeCO *facade = System().BudgetFacade();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            TTimeglas timeglas;
            TMultiError *spoergsmaal = nullptr;
            facade->danBudgetOpgaverSomFindesIRegnskabet(SystemNummer(), false, spoergsmaal);
            const std::unique_ptr<TMultiError> ejer(spoergsmaal);
            if (spoergsmaal && spoergsmaal->Count() > 0
                && TAdvarselFremviser::VisAdvarsler(spoergsmaal, 0, QString::fromUtf8("Bekræft"))) {
                TMultiError *igen = nullptr;
                facade->danBudgetOpgaverSomFindesIRegnskabet(SystemNummer(), true, igen);
                // What the confirmed pass returns is freed without being shown, as the user has
                // already answered.
                delete igen;
            }
        },
        {.Ryd = true, .KastUdenFejl = false});
}

// Headings ------------------------------------------------------------------------------------------------------

QString TfrmBudgetKontrol::KolonneOverskrift(int N) const
{
    // Builds five lines joined by line breaks: title, status or date, start values or alternative
    // text, an empty line, and the period. Unused lines stay as empty strings, so that the rows
    // line up across the columns.
    const TKolonneOpstillingStateCO *k = Kolonne(N);
    if (ErBlank(k))
        return QString();
    const int i = N - 1;
    static const QStringList basis
        = {QStringLiteral("Realiseret"), QStringLiteral("Budget"), QStringLiteral("Afvigelse"), QString(), QString()};
    const OpgaveType type = k->opgType();
    // The first three columns have fixed titles by position, while columns 4 and 5 start empty and
    // are named by their task type. A yearly report overrides both: in column 1 it reads Regnskab,
    // not Realiseret.
    QString overskrift = i < basis.size() ? basis.at(i) : QString();
    if (type == OpgaveType::AARSRAPPORTOPGAVE)
        overskrift = QStringLiteral("Regnskab");
    else if (i >= 3 && type == OpgaveType::BUDGETOPGAVE)
        overskrift = QStringLiteral("Budget");
    else if (i >= 3 && type == OpgaveType::FORVENTETRESULTATOPGAVE)
        overskrift = QStringLiteral("Forventet resultat");
    QStringList linier{overskrift};
    // Draft or checked is told only for a yearly report that is not locked; a locked one gets an
    // empty line here and shows its state through the lock from KolonneHoved.
    if (type == OpgaveType::AARSRAPPORTOPGAVE && !k->budgetOpgaveLaast())
        linier << (k->budgetOpgaveTjekket() ? QStringLiteral("Tjekket") : QStringLiteral("Udkast"));
    else if (i == 0 && KontrolOpfoelgningTil(k, i) > 0)
        // The realised column names the day its figures run to, in the place no status takes.
        linier << QStringLiteral("til %1").arg(k->budgetOpfolgPeriodeTil()->FormatDate(true));
    else
        linier << QString();
    if (i == 0) {
        QString primo;
        // Place number -1 stands for all places together, and no origin of the start values is
        // named for it. If both origins are enabled, the accounts win over the realised figures.
        if ((type == OpgaveType::REGNSKABOPGAVE || type == OpgaveType::FORVENTETRESULTATOPGAVE) && k->stedNr() != -1)
            primo = k->primoRegnskabEnabled() ? QStringLiteral("Primo fra ultimo regnskab")
                : k->primoRealiseretEnabled() ? QStringLiteral("Primo fra realiseret")
                                              : QString();
        linier << primo;
    } else {
        linier << (i == 1 ? k->alternativTekst() : QString());
    }
    linier << QString();
    // Without a first month there is no period to write, so the year stands alone, or nothing if
    // it is 0.
    if (!k->framdn().isEmpty())
        linier << KontrolPeriode(k, i, QStringLiteral(" - "));
    else
        linier << (k->fraaar() > 0 ? QString::number(k->fraaar()) : QString());
    return linier.join(QStringLiteral("\r\n"));
}

QString TfrmBudgetKontrol::TekstKolonneOverskrift() const
{
    // The heading is taken from column 2, the budget beside the realised figures. Position 1 below
    // is that same column counted from 0, so its period also stops at the follow-up date.
    const TKolonneOpstillingStateCO *k = Kolonne(2);
    if (ErBlank(k))
        return QString();
    const QString crlf = QStringLiteral("\r\n");
    // A calculated column has no place or period; the trailing breaks fill the heading up to five
    // lines, as many as KolonneOverskrift gives.
    if (k->kolType() == budget::KolonneType::BEREGN)
        return QStringLiteral("Beregnet") + crlf + k->overskrift().left(15) + crlf + crlf + crlf;
    const QString sted = (k->stedNr() == -1 ? QStringLiteral("Alle steder") : k->stedTekst()).left(15);
    QString periode = QString::fromUtf8("Opfølgningsperiode: ");
    if (!k->framdn().isEmpty())
        periode += KontrolPeriode(k, 1, QStringLiteral("-"));
    else if (k->fraaar() > 0)
        periode += QString::number(k->fraaar());
    return k->alternativTekst().left(15) + crlf + sted + crlf + periode;
}

TfrmBudgetKontrolSuper::THoved TfrmBudgetKontrol::KolonneHoved(int N) const
{
    THoved h;
    const TKolonneOpstillingStateCO *k = Kolonne(N);
    if (ErBlank(k))
        return h;
    h.Overskrift = KolonneOverskrift(N);
    // The red lock is tested first, so a locked yearly report is red and one that is still open is
    // green. A blank column returns earlier with the default header.
    h.Laas = k->budgetOpgaveLaast() ? LaasRoed : k->opgType() == OpgaveType::AARSRAPPORTOPGAVE ? LaasGroen : LaasIngen;
    return h;
}

// Column rules ---------------------------------------------------------------------------------------------------

bool TfrmBudgetKontrol::KolonneMaaRedigeres(TFane Fane, int N, bool Primo) const
{
    // The budget columns (2 and 4) are the tasks' own: corrected in the budget screen, never here; the
    // ultimo values of Balance are taken in every column.
    if (Fane == fBalance && !Primo)
        return N >= 1 && N <= 5;
    // Reached for the other panes and for the start values of Balance: columns 1, 3 and 5 are
    // open, 2 and 4 are not.
    return N == 1 || N == 3 || N == 5;
}

// Tells from the task, not from the column number, whether corrections can apply: the task must be
// accounts or expected result and belong to one place, since place -1 covers them all. A missing
// column gives false.
bool TfrmBudgetKontrol::KorrektionsKolonne(const TKolonneOpstillingStateCO *Kolonne) const
{
    return Kolonne
        && (Kolonne->opgType() == OpgaveType::REGNSKABOPGAVE
            || Kolonne->opgType() == OpgaveType::FORVENTETRESULTATOPGAVE)
        && Kolonne->stedNr() != -1;
}

// Narrower than KolonneMaaRedigeres, as it also looks at the task behind the current column.
// Column 1 or 2 must hold accounts and column 5 an expected result; 3 and 4 never qualify.
bool TfrmBudgetKontrol::IsBalanceKolonneRedigerbar() const
{
    if (aktivFane() != fBalance)
        return false;
    const int n = aktuelKolonneNr();
    const TKolonneOpstillingStateCO *k = Kolonne(n);
    if (!k)
        return false;
    return ((n == 1 || n == 2) && k->opgType() == OpgaveType::REGNSKABOPGAVE)
        || (n == 5 && k->opgType() == OpgaveType::FORVENTETRESULTATOPGAVE);
}

int TfrmBudgetKontrol::GetKontoKilde(TQ27TreeGrid *Grid) const
{
    if (!Grid)
        return 0;
    // The cast gives null both for an empty grid and for a line of another class, and both end as
    // 0 below.
    auto *linie = dynamic_cast<TResultatKontrolLinieStateCO *>(Grid->GetCurrentObject());
    const TFane fane = Grid == gridFinansiering ? fFinansiering : fResultat;
    const int n = KolonneNrPaaFane(fane);
    // Column 3 is the deviation and has no account source of its own; the others are read by name,
    // so column 4 asks for kontoKildeKol4.
    if (!linie || n < 1 || n > 5 || n == 3)
        return 0;
    return linie->GetPropertyByName(QStringLiteral("kontoKildeKol%1").arg(n)).toInt();
}

// The server calls -------------------------------------------------------------------------------------------------

void TfrmBudgetKontrol::ListFane(
    TFane Fane, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Fuldt)
{
    TSystemKlasse &system = System();
    TBudgetFacadeCO *facade = system.BudgetFacade();
    const int systemNummer = SystemNummer();
    const int version = system.aktuelBudgetVersionNr();
    // The choices are read from the controls on each call, so a click method must set its check
    // before it asks for a refresh.
    const bool anvendte = rbVisAnvendte->isChecked();
    const bool kasse = rbKasseOmsaetning->isChecked();
    const bool intern = IsOpstillingIntern();
    const bool forventet = mniVisForventetResultat->isChecked();
    const bool realiseret = mniVisRealiseret->isChecked();
    const bool regnskab = mniVisRegnskab->isChecked();
    // Held by reference, so what BrugConfig returns is passed on without a copy here.
    const QString &config = TfrmBudget::BrugConfig();
    // The configuration text, the full-calculation flag and True, in the operation's order.
    switch (Fane) {
    case fResultat:
        facade->listResultatKontrol(systemNummer, version, Kolonner, Linier, Fejl, anvendte, kasse, intern, forventet,
            realiseret, regnskab, config, Fuldt, true);
        break;
    case fFinansiering:
        facade->listInvesteringFinansKontrol(systemNummer, version, Kolonner, Linier, Fejl, anvendte, kasse, intern,
            forventet, realiseret, regnskab, config, Fuldt, true);
        break;
    case fBalance:
        facade->listBalanceKontrol(systemNummer, version, Kolonner, Linier, Fejl, anvendte, kasse, intern, forventet,
            realiseret, regnskab, config, Fuldt, true);
        break;
    }
}

void TfrmBudgetKontrol::GemFaneLinie(TFane Fane, TKOVForretningsKlasse *Linie, TKOVObjectList *&Linier,
    TMultiError *&Fejl, bool Bekraeftet, TMultiError *&Spoergsmaal)
{
    TSystemKlasse &system = System();
    TBudgetFacadeCO *facade = system.BudgetFacade();
    const bool kasse = rbKasseOmsaetning->isChecked();
    // Cash turnover overrides the internal layout when a line is saved: with both chosen, intern
    // is sent as false. ListFane and the deletion send the two choices unchanged.
    const bool intern = IsOpstillingIntern() && !kasse;
    const bool anvendte = rbVisAnvendte->isChecked();
    // The casts are unchecked, so Linie must be of the class that belongs to Fane: a balance line
    // for fBalance and a result line for the other two.
    switch (Fane) {
    case fResultat:
        facade->saveResultatKontrolLinie(SystemNummer(), system.aktuelBudgetVersionNr(),
            static_cast<TResultatKontrolLinieStateCO *>(Linie), Linier, Fejl, anvendte, kasse, intern, Bekraeftet,
            Spoergsmaal);
        break;
    case fFinansiering:
        facade->saveInvesteringFinansKontrolLinie(SystemNummer(), system.aktuelBudgetVersionNr(),
            static_cast<TResultatKontrolLinieStateCO *>(Linie), Linier, Fejl, anvendte, kasse, intern, Bekraeftet,
            Spoergsmaal);
        break;
    case fBalance:
        facade->saveBalanceKontrolLinie(SystemNummer(), system.aktuelBudgetVersionNr(),
            static_cast<TBalanceKontrolLinieStateCO *>(Linie), Linier, Fejl, anvendte, kasse, intern, Bekraeftet,
            Spoergsmaal);
        break;
    }
}

void TfrmBudgetKontrol::SletFaneLinieKorrektioner(
    TFane Fane, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne, bool Primo, TMultiError *&Fejl)
{
    TSystemKlasse &system = System();
    // Primo has a meaning for Balance alone, where it selects 4 instead of 5 as the last argument.
    // The other two panes share one operation, which takes the turnover and layout choices
    // instead.
    if (Fane == fBalance)
        system.BudgetFacade()->deleteBalanceKontrolLinieKorrektioner(SystemNummer(), system.aktuelBudgetVersionNr(),
            static_cast<TBalanceKontrolLinieStateCO *>(Linie), Kolonne, Fejl, Primo ? 4 : 5);
    else
        system.BudgetFacade()->deleteResultatKontrolLinieKorrektioner(SystemNummer(), system.aktuelBudgetVersionNr(),
            static_cast<TResultatKontrolLinieStateCO *>(Linie), Fejl, Kolonne, rbKasseOmsaetning->isChecked(),
            IsOpstillingIntern());
}

void TfrmBudgetKontrol::Genberegn()
{
    TSystemKlasse &system = System();
    system.BudgetFacade()->genberegnKontrolRuderMedSupplerende(
        SystemNummer(), system.aktuelBudgetVersionNr(), IsOpstillingIntern(), rbKasseOmsaetning->isChecked());
}

// Views -------------------------------------------------------------------------------------------------------------

void TfrmBudgetKontrol::SaetRealiseret(bool Realiseret)
{
    // The two items are kept as opposites, and the choice is stored as text, -1 for on and 0 for
    // off, so that the next opening can start with it.
    mniVisRealiseret->setChecked(Realiseret);
    mniVisRegnskab->setChecked(!Realiseret);
    TSystemKlasse &system = System();
    MedGenforsoeg([&] {
        system.stamoplysningerFacade()->writeStringConfig(SystemNummer(),
            QStringLiteral("BUDGET_BRUGER_VIS_REALISERET"), Realiseret ? QStringLiteral("-1") : QStringLiteral("0"));
    });
}

void TfrmBudgetKontrol::mniVisRealiseretClick()
{
    // Stores the new choice before the refresh, because the fetch reads the checks.
    SaetRealiseret(!mniVisRealiseret->isChecked());
    OpdaterAktivSide(this);
}

void TfrmBudgetKontrol::mniVisRegnskabClick()
{
    mniVisRegnskab->setChecked(!mniVisRegnskab->isChecked());
    // When the other item is disabled, only this check changes and nothing is stored. Otherwise
    // the pair is set together: checking Regnskab calls SaetRealiseret(false), which clears
    // Realiseret.
    if (mniVisRealiseret->isEnabled())
        SaetRealiseret(!mniVisRegnskab->isChecked());
    OpdaterAktivSide(this);
}

void TfrmBudgetKontrol::mniVisForventetResultatClick()
{
    mniVisForventetResultat->setChecked(!mniVisForventetResultat->isChecked());
    TSystemKlasse &system = System();
    MedGenforsoeg([&] {
        system.stamoplysningerFacade()->writeStringConfig(SystemNummer(),
            QStringLiteral("BUDGET_BRUGER_VIS_FORVENTET_RESULTAT"),
            mniVisForventetResultat->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    });
    OpdaterAktivSide(this);
}

// Brings the menu and the lower frames in line with the columns just fetched. It starts no new
// fetch of the page itself, so it cannot set off a chain of refreshes.
void TfrmBudgetKontrol::EfterOpdatering()
{
    const TKolonneOpstillingStateCO *foerste = Kolonne(1);
    const bool aarsrapport = foerste && foerste->opgType() == OpgaveType::AARSRAPPORTOPGAVE;
    frameMPV1->SetAarsrapport(aarsrapport);
    // Equal values mean that the menu contradicts the first column. With a yearly report and
    // Realiseret checked, both are true and the check is cleared; with another task and Realiseret
    // unchecked, both are false and it is set. A missing first column counts as another task.
    if (mniVisRealiseret->isChecked() == aarsrapport)
        SaetRealiseret(!aarsrapport);
    QWidget *nedre = pagecntrUdvkriterier->currentWidget();
    // The frame is refreshed only when it is in view and already has lines; an empty one is left
    // until its tab is opened.
    if (nedre == tabDriftskredit && fmDriftskredit->grMain->listeAlle()
        && fmDriftskredit->grMain->listeAlle()->Count() > 0)
        fmDriftskredit->VisLinier(true);
    else if (nedre == tabKassekredit)
        tabKassekreditShow();
}

void TfrmBudgetKontrol::LinieFulgt(TFane Fane, TKOVForretningsKlasse *Linie)
{
    Q_UNUSED(Fane);
    // The account is read by property name, so the same code serves the line classes of every
    // pane. Linie must not be null.
    frameMPV1->IndlaesLinie(Linie->GetPropertyByName(QStringLiteral("kontoGrund")).toInt(),
        Linie->GetPropertyByName(QStringLiteral("kontoSpec")).toInt(), rbVisAnvendte->isChecked(),
        rbKasseOmsaetning->isChecked(), IsOpstillingIntern(), TfrmBudget::BrugConfig(), Linie->ObjectID());
}

// Fits both scroll bars to the graph and the panel. A smaller maximum can pull a bar back and fire
// valueChanged, which calls this again; the second pass finds the same sizes, so it changes
// nothing more.
void TfrmBudgetKontrol::KassekreditRulning()
{
    // The bottom bar first: whether it shows decides the panel's height.
    const int bredere = fmBudgetKassekreditGraf->width() - panKassekredit->width();
    sbKassekreditWidth->setVisible(bredere > 0);
    if (bredere > 0) {
        // With a graph 1000 wide in a panel of 700 the range is 0 to 300, an arrow click moves 60
        // and a page click the whole 300.
        sbKassekreditWidth->setMaximum(bredere);
        sbKassekreditWidth->setSingleStep(bredere / 5);
        sbKassekreditWidth->setPageStep(bredere);
    }
    // Forces the layout to settle now. Otherwise the panel would still report its height from
    // before the bottom bar was shown or hidden, and the vertical range would be wrong.
    tabKassekredit->layout()->activate();
    const int hoejde = fmBudgetKassekreditGraf->height();
    // At least 1, because the height is divided by below and a panel not yet laid out can be 0
    // high.
    const int synligHoejde = std::max(panKassekredit->height(), 1);
    if (hoejde > synligHoejde) {
        // Whole division: a height of 900 in a panel of 300 gives arrow steps of 3, page steps of
        // 30 and a range up to 600.
        const int trin = hoejde / synligHoejde;
        sbKassekredit->setMaximum(hoejde - synligHoejde);
        sbKassekredit->setSingleStep(trin);
        sbKassekredit->setPageStep(10 * trin);
    } else {
        // The whole graph fits; a maximum of 0 also pulls the bar back to 0, which moves the graph
        // to the top again.
        sbKassekredit->setMaximum(0);
    }
}

void TfrmBudgetKontrol::tabKassekreditShow()
{
    // The size is set before KassekreditRulning measures it. It takes the larger of minimum and
    // wanted size in each direction, since no layout sizes the graph.
    fmBudgetKassekreditGraf->resize(
        fmBudgetKassekreditGraf->minimumSize().expandedTo(fmBudgetKassekreditGraf->sizeHint()));
    fmBudgetKassekreditGraf->show();
    KassekreditRulning();
    // The graph runs up to the follow-up date of the first column.
    const TKolonneOpstillingStateCO *foerste = Kolonne(1);
    const TKOVDate *til = foerste ? foerste->budgetOpfolgPeriodeTil() : nullptr;
    // A missing date and an empty one are both passed as null, so VisKontrol has one case to
    // handle for no end date.
    fmBudgetKassekreditGraf->VisKontrol(til && til->AsInteger() > 0 ? til : nullptr);
}

// Budget tasks and stock status ---------------------------------------------------------------------------------------

void TfrmBudgetKontrol::mniBudgetopgaverClick()
{
    ClearFejlPanel();
    TKOVError *fejl = nullptr;
    TKolonneOpstillingStateCO *start = Kolonne(KolonneNrPaaFane(aktivFane()));
    const bool valgt = TfrmBudgetOpgaver::VaelgBudgetOpgave(true, true, false, fejl, start);
    // Owns the error for the rest of the method, so it is freed on cancel as well and stays valid
    // while BeregnEfterOpgavevalg uses it.
    const std::unique_ptr<TKOVError> fejlEjer(fejl);
    if (!valgt)
        return;
    // Tasks found in the accounts are created before the recalculation, so that it can include
    // them.
    DanBudgetOpgaverSomFindesIRegnskabet();
    BeregnEfterOpgavevalg(fejl);
}

// Returns null when the call fails or there is no current task. The caller takes over the object
// and must release it through Free, as FLagerOpgave does.
TBudgetOpgaveStateCO *TfrmBudgetKontrol::HentAktuelOpgave()
{
    return KaldOgVisFejl(fmErrorPanel,
        [&] {
            return MedGenforsoeg(
                [&] { return System().BudgetFacade()->hentAktuelKontrolBudgetOpgave(SystemNummer()); });
        },
        {.Ryd = true, .KastUdenFejl = false})
        .value_or(nullptr);
}

void TfrmBudgetKontrol::mniStatusLagerClick()
{
    // The dialog is made once and then brought forward on later clicks, until closing it sets the
    // pointer to null. Without a current task no dialog is opened.
    if (!lagerStatus) {
        TBudgetOpgaveStateCO *opgave = HentAktuelOpgave();
        if (!opgave)
            return;
        // Stored before the dialog is made, since the dialog holds the task's date; the task of an
        // earlier dialog is released here.
        FLagerOpgave.reset(opgave);
        lagerStatus = TfrmLagerStatus::Opret(this, opgave->opfolgningTilDato(), 0, opgave->stedNr(),
            [this](int Handling) { LagerStatusHaendelse(Handling); });
    }
    lagerStatus->show();
    lagerStatus->raise();
}

void TfrmBudgetKontrol::LagerStatusHaendelse(int Handling)
{
    if (Handling == 0) {
        // The dialog is freed once its callback has returned; closing it calls back once more.
        TfrmLagerStatus *dialog = std::exchange(lagerStatus, nullptr);
        if (!dialog)
            return;
        // The task whose date the dialog holds stays until the next one replaces it.
        dialog->close();
        // The call comes from inside the dialog's own callback, so an immediate delete would
        // destroy the object that is still running.
        dialog->deleteLater();
        return;
    }
    // Any other value means that the screen's figures are fetched again; the dialog is then shown
    // once more, if it still exists after the refresh.
    OpdaterAktivSide(this);
    if (lagerStatus)
        lagerStatus->show();
}
