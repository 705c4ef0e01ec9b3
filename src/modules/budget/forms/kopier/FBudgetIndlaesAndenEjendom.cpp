/*
 * Lists budget tasks that another property has sent to this one, lets the user tick them, and
 * copies the ticked ones into the current member's budget. The own tasks are fetched before the
 * waiting ones are shown, since Overlapper compares the two. Ticks are kept in FValgte and overlap
 * answers in FOverlap, both by object id and outside the tasks. SkiftVisning reads the tasks again
 * and carries the ticks across by a key built from their data. btnOverfoerClick builds copy orders
 * from the ticked rows, sends them after a confirmation and can delete the waiting tasks
 * afterwards.
 */
#include "modules/budget/forms/kopier/FBudgetIndlaesAndenEjendom.h"

#include <memory>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Button.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetKopiTilAndenEjendomStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTime.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// The check column before the task's own.
const TQ27Kolonne kIndlaesValgKolonne[] = {{"Vælg", "", "", tyBoolean, 98, 1, 0, 0, taCenter, true, false}};

// The yellow of a task that cannot be taken.
const QColor kIndlaesOverlap(0xFF, 0xFF, 0x00);

// Gives null for null and for an object of another class, so callers must test the answer.
TBudgetOpgaveStateCO *IndlaesOpgave(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBudgetOpgaveStateCO *>(Obj);
}

// The check column has no property: the grid names it by its design index.
bool ErValgKolonne(const QString &Kolonne)
{
    return Kolonne.isEmpty() || Kolonne == QLatin1String("0");
}

// Both ends belong to the period, so periods that share a single day overlap: 1 to 31 and 31 to 60
// do, 1 to 30 and 31 to 60 do not. Each period must have its start no later than its end.
bool PerioderOverlapper(int Fra, int Til, int AndenFra, int AndenTil)
{
    return Til >= AndenFra && AndenTil >= Fra;
}

} // namespace

TfrmBudgetIndlaesAndenEjendom::TfrmBudgetIndlaesAndenEjendom(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetIndlaesAndenEjendom"));
    setWindowTitle(QStringLiteral("Budgetter til indlæsning"));
    setProperty("HelpContext", HelpContext);

    grKopiBudget = new TQ27BudgetGrid(this);
    grKopiBudget->setObjectName(QStringLiteral("grKopiBudget"));
    fmErrorPanel = new TfmErrorPanel(this);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    // The session, controller and splitter are made together around the grid and the panel, which
    // is why those two are created by hand before the layout is built.
    const TBudgetGridRedigering redigering
        = OpretBudgetGridRedigering(this, QStringLiteral("TBudgetOpgaveStateCO"), grKopiBudget, fmErrorPanel);
    esMain = redigering.Session;
    pocMain = redigering.Controller;
    splitter = redigering.Splitter;

    Build(this,
        Column({
            Q27_CONTROL(lbKopieringBudgetopgave).Caption("Budgetter til indlæsning"),
            Grid({
                {Empty(), Label("Ejendom"), Label("Navn"), Stretch()},
                {Label("Kopier fra"), Q27_CONTROL(edEjendomFra).MinimumWidth(90),
                    Q27_CONTROL(edNavnFra).MinimumWidth(360), Stretch()},
                {Label("Kopier til"), Q27_CONTROL(edEjendomTil).MinimumWidth(90),
                    Q27_CONTROL(edNavnTil).MinimumWidth(360), Stretch()},
            }),
            Row({Field("Afsender", Q27_CONTROL(edKonsulent).MinimumWidth(80)), Label("Modtaget"),
                Field("Dato", Q27_CONTROL(edDato).MinimumWidth(80)),
                Field("Klok", Q27_CONTROL(edKlok).MinimumWidth(70)), Stretch()}),
            Row({Label("Indlæs"), Q27_CONTROL(cbAlle).Caption("&Alle"),
                Q27_CONTROL(cbSletEfterIndl).Caption("&Slet efter indlæsning"), Stretch()}),
            Label("Budgetopgaver"),
            Widget(splitter).MinimumSize(1180, 260).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnSletDataTilIndl).Caption("S&let data til indlæsning").NoAutoDefault(),
                Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
        }));
    QFont overskrift = lbKopieringBudgetopgave->font();
    overskrift.setBold(true);
    overskrift.setPointSizeF(overskrift.pointSizeF() * 1.5);
    lbKopieringBudgetopgave->setFont(overskrift);
    fmErrorPanel->SkjulPanel();
    // These fields only display. They take no focus, so the Tab key passes them by, and they get
    // the colour of cells that cannot be edited.
    for (QLineEdit *felt : {edEjendomFra, edNavnFra, edEjendomTil, edNavnTil, edKonsulent, edDato, edKlok}) {
        felt->setReadOnly(true);
        felt->setFocusPolicy(Qt::NoFocus);
        QPalette p = felt->palette();
        p.setColor(QPalette::Base, kIkkeRedigerbar);
        felt->setPalette(p);
    }
    connect(cbAlle, &QCheckBox::clicked, this, [this] { cbAlleClick(); });
    connect(cbSletEfterIndl, &QCheckBox::clicked, this, [this] { cbAlleClick(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnSletDataTilIndl, &QPushButton::clicked, this, [this] { btnSletDataTilIndlClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { reject(); });

    // The grid must have its columns and handlers before tasks are loaded into it, because loading
    // tests every row and paints it through those handlers.
    OpsaetGrid();
    VisHoved();
    IndlaesOpgaver();
    SetFirstControl(grKopiBudget);
    SaetGenindlaesning([this] { IndlaesOpgaver(); });
}

// The controller and the grid are parted from each other and from the current task before the list
// is emptied, so neither is left with a task that has been released.
TfrmBudgetIndlaesAndenEjendom::~TfrmBudgetIndlaesAndenEjendom()
{
    pocMain->SetObject(nullptr);
    grKopiBudget->SetKOVLookupObjectController(nullptr);
    grKopiBudget->ClearList();
}

void KopierBudgetAndenEjendom(int FraSystemNummer, int SystemNummer, int Version, const TKOVObjectList *Kopier,
    const QStringList &Egne, TMultiError *&Afvist)
{
    // Tasks read in whose answer was lost are looked for before the copy goes again: its repeat would be refused as
    // overlapping them.
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // Egne holds the ids of the tasks the property had before the copy, which gives the look-up a
    // way to tell tasks just read in from older ones. Rejections come back in Afvist, which the
    // caller must free.
    GemEnGang([&] { facade->kopierBudgetAndenEjendom(FraSystemNummer, SystemNummer, Version, Kopier, false, Afvist); },
        [&] { return facade->budgetAndenEjendomGemt(SystemNummer, Kopier, Egne); });
}

bool TfrmBudgetIndlaesAndenEjendom::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmBudgetIndlaesAndenEjendom> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetIndlaesAndenEjendom>(Owner ? Owner : ApplicationMainForm()));
    dialog->exec();
    // Answers whether tasks were transferred, so the caller knows if its own list of tasks is out
    // of date.
    return dialog->overfoert();
}

void TfrmBudgetIndlaesAndenEjendom::OpsaetGrid()
{
    // The check column has to be added first: ErValgKolonne knows it by an empty name or by index
    // 0.
    TilfoejKolonner(grKopiBudget, kIndlaesValgKolonne);
    TilfoejKolonner(grKopiBudget, BudgetOpgaveKolonner());
    grKopiBudget->Loaded();
    grKopiBudget->SetKOVLookupObjectController(pocMain);
    grKopiBudget->SetKOVEditable(true);
    grKopiBudget->SetKOVMaintainEmptyLine(false);
    grKopiBudget->SetKOVTitleSort(true);
    grKopiBudget->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        TBudgetOpgaveStateCO *opgave = IndlaesOpgave(Obj);
        // A task that overlaps cannot be ticked by hand, nor can any cell other than the check
        // cell be edited.
        Tilladt = ErValgKolonne(Kolonne) && opgave && !Overlapper(opgave);
    });
    grKopiBudget->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &) {
            // The overlap colour goes before the read-only colour, so the whole row of such a task
            // turns yellow, the check cell included.
            TBudgetOpgaveStateCO *opgave = IndlaesOpgave(Obj);
            if (opgave && Overlapper(opgave))
                Baggrund = kIndlaesOverlap;
            else if (!ErValgKolonne(Kolonne))
                Baggrund = kIkkeRedigerbar;
        });
    // The tick is no property of the task, so the grid reads it from FValgte here and writes it
    // back through the next handler.
    grKopiBudget->SetOnKOVGetValue(
        [this](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) { Value = Valgt(IndlaesOpgave(Obj)); });
    grKopiBudget->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int, const QVariant &Value, TKOVError *&) {
        SaetValgt(IndlaesOpgave(Obj), Value.toBool());
    });
    // After the cell has taken the tick: the rows that follow it, and every cell painted anew.
    grKopiBudget->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&) {
        if (TBudgetOpgaveStateCO *opgave = IndlaesOpgave(Obj); opgave && ErValgKolonne(Kolonne))
            FluebenSat(opgave);
    });
}

void TfrmBudgetIndlaesAndenEjendom::VisHoved()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    if (const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem()) {
        edEjendomTil->setText(QString::number(medlem->ejendomsNummer()));
        edNavnTil->setText(medlem->medlemNavn());
    }
    TBudgetKopiTilAndenEjendomStateCO *ordre
        = system->BudgetFacade()->hentBudgetKopiOpgave(system->aktueltMedlemSystemNummer());
    // The order is the caller's to free, and the guard does so on the early return as well.
    const auto frigiv = qScopeGuard([ordre] { TKOVForretningsKlasse::Free(ordre); });
    // The server answers an empty order when none waits.
    if (!ordre || ordre->systemNummer() <= 0)
        return;
    // btnOverfoerClick needs the sender's number for the copy, so it is kept beyond the filling of
    // the header. It is set even if the sender's own data cannot be found below.
    FFraSystemNummer = ordre->systemNummer();
    TMedlemsoplysningerStateCO *afsender
        = system->stamoplysningerFacade()->findMedlemsoplysningerState(FFraSystemNummer);
    const auto frigivAfsender = qScopeGuard([afsender] { TKOVForretningsKlasse::Free(afsender); });
    if (afsender) {
        edNavnFra->setText(afsender->medlemNavn());
        edEjendomFra->setText(QString::number(afsender->ejendomsNummer()));
    }
    edKonsulent->setText(ordre->ajourIni());
    edDato->setText(ordre->ajourDato()->AsPresentation());
    edKlok->setText(ordre->ajourKlok()->AsPresentation());
}

// The remembered overlap answers were worked out against the former own tasks, so they are thrown
// away together with them.
void TfrmBudgetIndlaesAndenEjendom::HentEgneOpgaver()
{
    FEgneOpgaver.reset(ListBudgetOpgaver());
    FOverlap.clear();
}

TKOVObjectList *TfrmBudgetIndlaesAndenEjendom::HentVentende()
{
    TKOVObjectList *ventende = nullptr;
    const TTimeglas timeglas;
    MedGenforsoeg([&ventende] {
        // A failed attempt may have left a partial list behind, so each new attempt frees it and
        // starts from null.
        FreeAndNilObjectList(ventende);
        SystemKlasse()->BudgetFacade()->listBudgetKopiOpgaver(BudgetSystemNummer(), ventende);
    });
    return ventende;
}

void TfrmBudgetIndlaesAndenEjendom::IndlaesOpgaver()
{
    // The own tasks come first: VisOpgaver tests every waiting task against them at once.
    HentEgneOpgaver();
    const TEjetObjektListe ventende(HentVentende());
    // Reading anew also drops all ticks. SkiftVisning therefore collects the ticked keys before it
    // calls this method.
    FValgte.clear();
    VisOpgaver(ventende.get());
    FVisAlle = true;
}

void TfrmBudgetIndlaesAndenEjendom::VisOpgaver(const TKOVObjectList *Opgaver)
{
    FOverlap.clear();
    // The callers free their list or let it go out of scope soon after, so the rows shown from
    // here on are those in the grid's own list.
    grKopiBudget->GenindlaesListe(Opgaver);
    if (TKOVObjectList *viste = grKopiBudget->GetObjectList()) {
        // The tasks are sorted once by year and then by site. The sort properties are cleared
        // before so that no earlier sort mixes in, and again afterwards so that these two do not
        // linger in the list.
        viste->ClearSortProperties();
        viste->AddSortProperty(QStringLiteral("fraaar"), false);
        viste->AddSortProperty(QStringLiteral("stedNr"), false);
        viste->Sort();
        viste->ClearSortProperties();
    }
    // Every row is tested once here, so painting only reads the answers and the message shows at once.
    for (int i = 0; Raekke(i); ++i)
        Overlapper(Raekke(i));
    grKopiBudget->RedrawList();
}

// Null for an index outside the list is what ends the loops over the rows in this class, so they
// need no count. An empty grid is recognised by a null first row.
TBudgetOpgaveStateCO *TfrmBudgetIndlaesAndenEjendom::Raekke(int Index) const
{
    const TKOVObjectList *viste = grKopiBudget->GetObjectList();
    return viste && Index >= 0 && Index < viste->Count() ? IndlaesOpgave(viste->Objects(Index)) : nullptr;
}

// Identifies the start of the period and the alternative, without the site and without the end. A
// date with the integer 100, framdn 1, fraaar 2024 and alternative 2 give "100|1|2024|2".
QString TfrmBudgetIndlaesAndenEjendom::PeriodeNoegle(const TBudgetOpgaveStateCO *Opgave)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(Opgave->fraDato()->AsInteger())
        .arg(Opgave->framdn())
        .arg(Opgave->fraaar())
        .arg(Opgave->alternativNr());
}

// Adds the site, so tasks for different sites in one period get different keys: site 3 turns the
// key "100|1|2024|2" into "100|1|2024|2|3".
QString TfrmBudgetIndlaesAndenEjendom::Noegle(const TBudgetOpgaveStateCO *Opgave)
{
    return PeriodeNoegle(Opgave) + QLatin1Char('|') + QString::number(Opgave->stedNr());
}

bool TfrmBudgetIndlaesAndenEjendom::Valgt(const TBudgetOpgaveStateCO *Opgave) const
{
    return Opgave && FValgte.contains(Opgave->ObjectID());
}

void TfrmBudgetIndlaesAndenEjendom::SaetValgt(const TBudgetOpgaveStateCO *Opgave, bool Vaerdi)
{
    if (!Opgave)
        return;
    if (Vaerdi)
        FValgte.insert(Opgave->ObjectID());
    else
        FValgte.remove(Opgave->ObjectID());
}

// Ticks or clears every row without looking at overlaps. A tick on an overlapping task does no
// harm to the transfer, which tests each row itself and skips those.
void TfrmBudgetIndlaesAndenEjendom::SaetAlle(bool Vaerdi)
{
    for (int i = 0; Raekke(i); ++i)
        SaetValgt(Raekke(i), Vaerdi);
    grKopiBudget->RedrawList();
}

// Tells whether the property already has something in the task's period. The answer is remembered
// per task because the colour handler asks for it at every painting and it can cost a server call.
bool TfrmBudgetIndlaesAndenEjendom::Overlapper(TBudgetOpgaveStateCO *Opgave)
{
    // With no own tasks there is nothing to collide with, so the server is not asked and nothing
    // is remembered.
    if (!Opgave || !FEgneOpgaver || FEgneOpgaver->Count() == 0 || !Raekke(0))
        return false;
    const auto kendt = FOverlap.constFind(Opgave->ObjectID());
    if (kendt != FOverlap.constEnd())
        return *kendt;
    const int fra = Opgave->fraDato()->AsInteger();
    const int til = Opgave->tilDato()->AsInteger();
    bool overlap = false;
    // The alternative, the site and the period must all match. An own task for site 3 from 1 to
    // 100 blocks a waiting one for site 3 from 50 to 150 in the same alternative, but not one for
    // site 4. The search stops at the first hit.
    for (int i = FEgneOpgaver->Count() - 1; i >= 0 && !overlap; --i) {
        const TBudgetOpgaveStateCO *egen = IndlaesOpgave(FEgneOpgaver->Objects(i));
        overlap = egen && egen->alternativNr() == Opgave->alternativNr() && egen->stedNr() == Opgave->stedNr()
            && PerioderOverlapper(fra, til, egen->fraDato()->AsInteger(), egen->tilDato()->AsInteger());
    }
    // The server is asked only when the own tasks show no overlap. This second test looks at the
    // alternative and the period and does not take the site into account.
    if (!overlap) {
        const TTimeglas timeglas;
        overlap = MedGenforsoeg([&] {
            return SystemKlasse()->BudgetFacade()->findesEjendomsKalkulePaaBudgetopgave(
                BudgetSystemNummer(), Opgave->alternativNr(), fra, til);
        });
    }
    FOverlap.insert(Opgave->ObjectID(), overlap);
    // The message and the locking of cbAlle belong to the first answer for a task, as later calls
    // return the remembered one above. The message is left out if it is already shown, or if the
    // panel reports a transfer, which it would otherwise mix with.
    if (overlap) {
        if (!fmErrorPanel->HarFejlkode(OverlapBesked) && !fmErrorPanel->HarFejlkode(OverfoertBesked))
            VisFejl(fmErrorPanel, OverlapBesked, {}, false);
        cbAlle->setEnabled(false);
    }
    return overlap;
}

void TfrmBudgetIndlaesAndenEjendom::FluebenSat(TBudgetOpgaveStateCO *Opgave)
{
    const bool vaerdi = Valgt(Opgave);
    // One row without a tick is enough to clear cbAlle. Setting it from code does not emit
    // clicked, so cbAlleClick does not run and the other ticks are kept.
    for (int i = 0; Raekke(i); ++i) {
        if (!Valgt(Raekke(i))) {
            cbAlle->setChecked(false);
            break;
        }
    }
    // A task for all sites takes the tasks of every site of its period and alternative along.
    if (Opgave->stedNr() < 0) {
        // The tick just set or removed is passed on in both directions, so clearing the common
        // task clears its sites too. Overlapping tasks keep the state they had.
        const QString periode = PeriodeNoegle(Opgave);
        for (int i = 0; TBudgetOpgaveStateCO *o = Raekke(i); ++i) {
            if (PeriodeNoegle(o) == periode && !Overlapper(o))
                SaetValgt(o, vaerdi);
        }
    }
    // Ticks on other rows may have changed, and the grid itself knows only about the cell that was
    // clicked.
    GentegnRaekker(grKopiBudget);
}

void TfrmBudgetIndlaesAndenEjendom::cbAlleClick()
{
    if (!Raekke(0))
        return;
    // This also runs for a click on cbSletEfterIndl. The focus test keeps such a click from
    // clearing the ticks: they are removed only when cbAlle itself has the focus.
    if (cbAlle->isChecked())
        SaetAlle(true);
    else if (cbAlle->hasFocus())
        SaetAlle(false);
}

// Switches between all waiting tasks and just the ticked ones. Both ways read the tasks from the
// server again and match them by Noegle.
void TfrmBudgetIndlaesAndenEjendom::SkiftVisning()
{
    if (FVisAlle) {
        // The unticked tasks are collected, not the ticked ones. A task that has arrived since the
        // last reading is thus not filtered out but shown with a tick.
        QSet<QString> fravalgt;
        for (int i = 0; TBudgetOpgaveStateCO *o = Raekke(i); ++i) {
            if (!Valgt(o))
                fravalgt.insert(Noegle(o));
        }
        const TEjetObjektListe ventende(HentVentende());
        TKOVObjectList vist;
        for (int i = 0; ventende && i < ventende->Count(); ++i) {
            TBudgetOpgaveStateCO *o = IndlaesOpgave(ventende->Objects(i));
            if (o && !fravalgt.contains(Noegle(o)))
                vist.Add(o);
        }
        VisOpgaver(&vist);
        // Everything left in this view was chosen, so the old ticks are dropped and each row gets
        // a new one.
        FValgte.clear();
        SaetAlle(true);
        FVisAlle = false;
        cbAlle->setChecked(false);
        return;
    }
    QSet<QString> valgte;
    for (int i = 0; TBudgetOpgaveStateCO *o = Raekke(i); ++i) {
        if (Valgt(o))
            valgte.insert(Noegle(o));
    }
    // The keys were gathered above because this call empties FValgte. The ticks are then set again
    // on the tasks that are still waiting.
    IndlaesOpgaver();
    for (int i = 0; TBudgetOpgaveStateCO *o = Raekke(i); ++i) {
        if (valgte.contains(Noegle(o)))
            SaetValgt(o, true);
    }
    grKopiBudget->RedrawList();
}

void TfrmBudgetIndlaesAndenEjendom::btnOverfoerClick()
{
    TSystemKlasse *system = SystemKlasse();
    // Forces a new test of each ticked task before the transfer, in place of the answers found
    // when the list was shown.
    FOverlap.clear();
    if (!system || system->aktueltMedlemSystemNummer() <= 0)
        return;
    TKOVObjectList kopier;
    const auto frigiv = qScopeGuard([&kopier] { kopier.ClearItems(); });
    for (int i = 0; TBudgetOpgaveStateCO *o = Raekke(i); ++i) {
        // A task for all sites is not sent itself. It has passed its tick on to the tasks of the
        // single sites, and those are what gets copied. If no row remains, the method ends without
        // a question.
        if (!Valgt(o) || o->stedNr() < 0 || Overlapper(o))
            continue;
        auto *kopi = CreateNew<TBudgetKopiStateCO>();
        // The order carries the id of the waiting task along with a copy of its data, field by
        // field.
        kopi->SetbudgetOpgaveId(o->ObjectID());
        kopi->SetopgType(o->opgType());
        kopi->SetalternativNr(o->alternativNr());
        kopi->SetalternativTekst(o->alternativTekst());
        kopi->SetstedNr(o->stedNr());
        kopi->SetstedTekst(o->stedTekst());
        kopi->SetfraDato(o->fraDato());
        kopi->Setframdn(o->framdn());
        kopi->Setfraaar(o->fraaar());
        kopi->SettilDato(o->tilDato());
        kopi->Settilmdn(o->tilmdn());
        kopi->Settilaar(o->tilaar());
        kopi->Setoverskrift(o->overskrift());
        kopi->SetunderOverskrift(o->underOverskrift());
        kopi->SetvisTilaar(0);
        kopi->SetkopierFraTil(QString());
        kopier.Add(kopi);
    }
    if (kopier.Count() == 0)
        return;
    // No is the default answer: the tasks land in the property's budget.
    TMultiError spoergsmaal;
    spoergsmaal.AddError(
        TKOVError::CreateFmt(QString(), OverfoerSpoergsmaal, QString(), {QString::number(kopier.Count())}));
    if (!TAdvarselFremviser::VisAdvarsler(&spoergsmaal, 256, QString::fromUtf8("Bekræft")))
        return;
    // The ids must be gathered before the call, while FEgneOpgaver still shows the state before
    // the transfer.
    QStringList egne;
    for (int i = 0; FEgneOpgaver && i < FEgneOpgaver->Count(); ++i)
        egne.append(FEgneOpgaver->Objects(i)->ObjectID());
    TMultiError *afvist = nullptr;
    // When the call fails, the error stays in the panel and the ticks are kept, so the user can
    // try again.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                KopierBudgetAndenEjendom(FFraSystemNummer, system->aktueltMedlemSystemNummer(),
                    system->aktuelBudgetVersionNr(), &kopier, egne, afvist);
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    const std::unique_ptr<TMultiError> afvisninger(afvist);
    // With rejections the transfer does not count as done: the ticks stay, FOverfoert is not set
    // and the waiting tasks are not deleted, even if that was asked for.
    if (afvisninger && afvisninger->Count() > 0) {
        TAdvarselFremviser::VisAdvarsler(afvisninger.get(), 0, QString::fromUtf8("Bekræft"));
        return;
    }
    FValgte.clear();
    FOverfoert = true;
    if (cbSletEfterIndl->isChecked())
        btnSletDataTilIndlClick();
    // Comes after the deletion, which ends by clearing the panel and would remove this message.
    VisFejl(fmErrorPanel, OverfoertBesked);
    // The tasks just copied are now among the own ones. The reload also forgets the old overlap
    // answers, so the redraw tests the rows again and can show the copied tasks as taken.
    HentEgneOpgaver();
    grKopiBudget->RedrawList();
}

void TfrmBudgetIndlaesAndenEjendom::btnSletDataTilIndlClick()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    {
        const TTimeglas timeglas;
        // Deletes what is waiting for the current member as a whole, whatever is ticked or shown.
        system->BudgetFacade()->deleteBudgetKopiTilAndenEjendom(system->aktueltMedlemSystemNummer());
    }
    // The list is read back from the server and not simply emptied, so the grid shows what is
    // really left.
    const TEjetObjektListe ventende(HentVentende());
    FValgte.clear();
    VisOpgaver(ventende.get());
    FDataSlettet = true;
    // With the waiting data deleted there is nothing more to tick, transfer or delete, so these
    // controls are switched off.
    for (QWidget *w : {static_cast<QWidget *>(btnOverfoer), static_cast<QWidget *>(btnSletDataTilIndl),
             static_cast<QWidget *>(cbAlle), static_cast<QWidget *>(cbSletEfterIndl)})
        w->setEnabled(false);
    // Last, because showing the tasks can put an overlap message in the panel.
    fmErrorPanel->RydFejl();
}

void TfrmBudgetIndlaesAndenEjendom::reject()
{
    // Closing after a transfer counts as OK even though the button means leaving, because the
    // budget has already been changed on the server.
    done(FOverfoert ? Q27ModalResult::mrOk : Q27ModalResult::mrCancel);
}

bool TfrmBudgetIndlaesAndenEjendom::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The base class gets the key first, and F9 switches the view only if it was not used there
    // and no modifier key is down.
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    if (Event->key() == Qt::Key_F9 && Event->modifiers() == Qt::NoModifier) {
        SkiftVisning();
        return true;
    }
    return false;
}

void TfrmBudgetIndlaesAndenEjendom::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A window can be shown several times, for instance after being minimised, but the cursor is
    // placed only the first time.
    if (FVist)
        return;
    FVist = true;
    // The zero timer puts this off until the event loop runs again, when the showing is over and
    // the grid can take the focus and open its current cell.
    QTimer::singleShot(0, this, [this] {
        grKopiBudget->setFocus();
        grKopiBudget->EnterCell(grKopiBudget->Col(), grKopiBudget->Row());
    });
}

bool TfrmBudgetIndlaesAndenEjendom::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TfrmBudgetIndlaesAndenEjendom::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    TSplitterController::OpdaterFejlpanelOgGrid(grKopiBudget, nullptr, fmErrorPanel);
}
