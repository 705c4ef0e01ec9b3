/*
 * Lets the user tick budget tasks in a grid, type the number of a receiving property and have the
 * server copy the ticked tasks there. The constructor builds the controls and grid handlers and
 * then loads through IndlaesAlle. Ticks live in FValgte as text keys, not in the task objects, so
 * the check column, the F9 view and Kopier all read the same set. Leaving the number field runs
 * EjendomTilForladt, which fills FTilSystemnummer and enables the copy button; Kopier depends on
 * that having happened. The dialog stays open after a copy, and Vis reports FKopieret once it
 * closes.
 */
#include "modules/budget/forms/kopier/FBudgetKopiAndenEjendom.h"

#include <memory>

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetKopiTilAndenEjendomStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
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
const TQ27Kolonne kKopiAndenValgKolonne[] = {{"Vælg", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true, false}};

// Gives null for a null object as well as for one of another class, so callers test the result
// rather than the argument.
TBudgetOpgaveStateCO *KopiAndenOpgave(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBudgetOpgaveStateCO *>(Obj);
}

// Kept for the life of the program, as in the choice of a task.
TBudgetOpgaveSortering gKopiAndenSortering;

} // namespace

TfrmBudgetKopiAndenEjendom::TfrmBudgetKopiAndenEjendom(QWidget *Owner, const QString &FokusId)
    : TfrmQ27Dialog(Owner)
    , FFokusId(FokusId)
{
    setObjectName(QStringLiteral("frmBudgetKopiAndenEjendom"));
    setWindowTitle(QStringLiteral("Kopiering af budgetopgave til anden ejendom"));
    setProperty("HelpContext", HelpContext);
    // The task lines and the refusals are long: the user may widen the window.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);

    QLabel *lblEjendom = nullptr;
    QLabel *lblNavn = nullptr;
    QLabel *lblKopier = nullptr;
    QLabel *lblBudgetopgaver = nullptr;
    Build(this,
        Column({
            Grid({
                {Stretch(), Q27_CONTROL(lblEjendom).Caption("Ejendom"), Q27_CONTROL(lblNavn).Caption("Navn")},
                {Q27_CONTROL(lblKopierFra).Caption("Kopier fra"), Q27_CONTROL(edEjendom).MinimumWidth(80),
                    Q27_CONTROL(edNavn).MinimumWidth(300)},
                {Q27_CONTROL(lblKopierTil).Caption("Kopier til"), Q27_CONTROL(edEjendomTil).MinimumWidth(80),
                    Q27_CONTROL(edNavnTil).MinimumWidth(300)},
            }),
            Row({Q27_CONTROL(lblKopier).Caption("Kopier"), Q27_CONTROL(cbAlle).Caption("&Alle"),
                Q27_CONTROL(lblBudgetopgaver).Caption("Budgetopgaver"), Stretch()}),
            Q27_CONTROL(grKopiBudget).MinimumSize(980, 260).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbKopier).Caption("&Kopier").Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocKopi).Class<TBudgetOpgaveStateCO>()});
    fmErrorPanel->SkjulPanel();
    // These three fields only display what the code puts in them. They are disabled and given the
    // same background as the locked grid cells.
    for (QLineEdit *felt : {edEjendom, edNavn, edNavnTil}) {
        felt->setEnabled(false);
        QPalette p = felt->palette();
        p.setColor(QPalette::Base, kIkkeRedigerbar);
        felt->setPalette(p);
    }
    edEjendomTil->setMaxLength(10);
    // The filter is what notices that the field loses focus; without it no property would be
    // looked up and the copy button would stay disabled.
    edEjendomTil->installEventFilter(this);
    lblKopierTil->setBuddy(edEjendomTil);
    if (const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem()) {
        edEjendom->setText(QString::number(medlem->ejendomsNummer()));
        edNavn->setText(medlem->medlemNavn());
    }
    // Enabled by EjendomTilForladt, and only after a lookup has found the receiving property.
    pbKopier->setEnabled(false);
    // Uses clicked, which Qt emits for the user's action but not for setChecked. The code can
    // therefore clear this box elsewhere without unticking every row. The handler works on the
    // rows now in the grid and goes past the rule in KanVaelgesAlene, since all rows get the same
    // value anyway.
    connect(cbAlle, &QCheckBox::clicked, this, [this](bool Valg) {
        const TKOVObjectList *liste = grKopiBudget->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i)
            SaetValgt(KopiAndenOpgave(liste->Objects(i)), Valg);
        grKopiBudget->RedrawList();
    });
    connect(pbKopier, &QPushButton::clicked, this, [this] { Kopier(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    // The check column must be added first: the handlers below recognise it by an empty name or by
    // "0", and the task's own columns follow it.
    TilfoejKolonner(grKopiBudget, kKopiAndenValgKolonne);
    TilfoejKolonner(grKopiBudget, BudgetOpgaveKolonner());
    grKopiBudget->Loaded();
    grKopiBudget->BrugSkaermensSkrift();
    grKopiBudget->SetKOVLookupObjectController(pocKopi);
    grKopiBudget->SetKOVEditable(true);
    grKopiBudget->SetKOVMaintainEmptyLine(false);
    grKopiBudget->SetKOVTitleSort(true);
    // Only the check column can be edited, and there only in rows that KanVaelgesAlene lets
    // through. The task's own fields are locked.
    grKopiBudget->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        Tilladt = Kolonne.isEmpty() || Kolonne == QLatin1String("0") ? KanVaelgesAlene(KopiAndenOpgave(Obj)) : false;
    });
    grKopiBudget->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Kolonne, QColor &Baggrund, QColor &) {
        if (!Kolonne.isEmpty() && Kolonne != QLatin1String("0"))
            Baggrund = kIkkeRedigerbar;
    });
    // The check column has no property of the task behind it, so its value is worked out from
    // FValgte each time the grid asks.
    grKopiBudget->SetOnKOVGetValue(
        [this](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) { Value = Valgt(KopiAndenOpgave(Obj)); });
    // A tick is spread to related rows, so one click can change several. Ticking the row with
    // place -1 also ticks places 1 and 2 of the same period and alternative; Kopier then sends 1
    // and 2 and reports the first as left out.
    grKopiBudget->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int, const QVariant &Value, TKOVError *&) {
        TBudgetOpgaveStateCO *opgave = KopiAndenOpgave(Obj);
        if (!opgave)
            return;
        fmErrorPanel->RydFejl();
        const bool valg = Value.toBool();
        // Once one row is unticked, "Alle" no longer holds. Clearing the box here does not run its
        // handler, so the other ticks stay.
        if (!valg)
            cbAlle->setChecked(false);
        // Every task of the same period and alternative follows, whatever its place.
        const QString periode = PeriodeNoegle(opgave);
        const TKOVObjectList *liste = grKopiBudget->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            TBudgetOpgaveStateCO *o = KopiAndenOpgave(liste->Objects(i));
            if (o && PeriodeNoegle(o) == periode)
                SaetValgt(o, valg);
        }
        GentegnRaekker(grKopiBudget);
    });
    // A column without a property name, such as the check column, is not sorted. The direction
    // passed in is ignored; gKopiAndenSortering keeps both column and direction. Ticks follow
    // their tasks through the sort because they are stored by key and not by row.
    grKopiBudget->SetOnKOVCustomTitleSort([this](TObjectColumn *Kolonne, TSortOrder) {
        if (!Kolonne || Kolonne->PropertyName.isEmpty())
            return;
        gKopiAndenSortering.Klik(Kolonne->PropertyName);
        SorterBudgetOpgaver(grKopiBudget->GetObjectList(), gKopiAndenSortering.Egenskab, gKopiAndenSortering.Faldende);
        grKopiBudget->RedrawList();
    });

    // Loaded last, when the columns and handlers the grid uses to draw its rows are in place.
    IndlaesAlle();
    SetFirstControl(edEjendomTil);
    SaetGenindlaesning([this] { IndlaesAlle(); });
}

// The grid's handlers capture this and read FValgte, so the grid is emptied and parted from its
// controller here, while the members still exist.
TfrmBudgetKopiAndenEjendom::~TfrmBudgetKopiAndenEjendom()
{
    pocKopi->SetObject(nullptr);
    grKopiBudget->SetKOVLookupObjectController(nullptr);
    grKopiBudget->ClearList();
}

// Falls back to the main form when there is no Owner. The result is read before the unique_ptr
// destroys the dialog on return.
bool TfrmBudgetKopiAndenEjendom::Vis(QWidget *Owner, const QString &FokusId)
{
    const std::unique_ptr<TfrmBudgetKopiAndenEjendom> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetKopiAndenEjendom>(Owner ? Owner : ApplicationMainForm(), FokusId));
    dialog->exec();
    return dialog->kopieret();
}

// Identifies a task by start date, start month, start year and alternative, leaving out the place,
// so tasks that differ only in place get the same key. A start date of 20240101, month "jan", year
// 2024 and alternative 1 give "20240101|jan|2024|1". Opgave must not be null.
QString TfrmBudgetKopiAndenEjendom::PeriodeNoegle(const TBudgetOpgaveStateCO *Opgave)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(Opgave->fraDato()->AsInteger())
        .arg(Opgave->framdn())
        .arg(Opgave->fraaar())
        .arg(Opgave->alternativNr());
}

// Adds the place to the period key, so place 2 in the example above gives "20240101|jan|2024|1|2".
// This is the form stored in FValgte; two tasks with equal keys are ticked and unticked together.
QString TfrmBudgetKopiAndenEjendom::Noegle(const TBudgetOpgaveStateCO *Opgave)
{
    return PeriodeNoegle(Opgave) + QLatin1Char('|') + QString::number(Opgave->stedNr());
}

// Without a start month only the start year is shown. Alternative 1 with the text "Budget" gives
// "(1) Budget, 2024", or "(1) Budget, jan 2024-dec 2024" when the months are filled in. The two
// texts go into one arg call, so a percent sign in the alternative's text is not taken for a
// placeholder.
QString TfrmBudgetKopiAndenEjendom::OpgaveBeskrivelse(const TBudgetOpgaveStateCO *Opgave)
{
    QString periode = QString::number(Opgave->fraaar());
    if (!Opgave->framdn().trimmed().isEmpty())
        periode = QStringLiteral("%1 %2-%3 %4")
                      .arg(Opgave->framdn().trimmed())
                      .arg(Opgave->fraaar())
                      .arg(Opgave->tilmdn().trimmed())
                      .arg(Opgave->tilaar());
    return QStringLiteral("(%1) %2, %3").arg(Opgave->alternativNr()).arg(Opgave->alternativTekst().trimmed(), periode);
}

bool TfrmBudgetKopiAndenEjendom::Valgt(const TBudgetOpgaveStateCO *Opgave) const
{
    return Opgave && FValgte.contains(Noegle(Opgave));
}

// Changes only the set; the caller must redraw the grid for the tick to show.
void TfrmBudgetKopiAndenEjendom::SaetValgt(TBudgetOpgaveStateCO *Opgave, bool Vaerdi)
{
    if (!Opgave)
        return;
    if (Vaerdi)
        FValgte.insert(Noegle(Opgave));
    else
        FValgte.remove(Noegle(Opgave));
}

// A negative place marks a task covering all places, and such a row can always be ticked. A row
// for a single place is locked while the grid holds an all-places row with the same period key,
// because its tick then follows that row. Without such a row it can be ticked directly. Null gives
// false.
bool TfrmBudgetKopiAndenEjendom::KanVaelgesAlene(const TBudgetOpgaveStateCO *Opgave) const
{
    if (!Opgave || Opgave->stedNr() < 0)
        return Opgave != nullptr;
    const QString periode = PeriodeNoegle(Opgave);
    const TKOVObjectList *liste = grKopiBudget->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const TBudgetOpgaveStateCO *o = KopiAndenOpgave(liste->Objects(i));
        if (o && o->stedNr() < 0 && PeriodeNoegle(o) == periode)
            return false;
    }
    return true;
}

// Fetches the tasks afresh and drops all ticks, so a caller that wants to keep them must copy
// FValgte first, as SkiftVisning does. It also sets FAlleVist, since the full list is now shown.
void TfrmBudgetKopiAndenEjendom::IndlaesAlle()
{
    TKOVObjectList *opgaver = nullptr;
    // Captured by reference because the list is not fetched until the next line; the guard then
    // releases whatever the pointer holds when the method ends.
    const auto frigiv = qScopeGuard([&opgaver] { FreeAndNilObjectList(opgaver); });
    KaldOgVisFejl(fmErrorPanel, [&opgaver] { opgaver = ListBudgetOpgaver(); });
    grKopiBudget->GenindlaesListe(opgaver);
    // Must come before the search for FFokusId, which turns a position in the list into a grid
    // row.
    SorterBudgetOpgaver(grKopiBudget->GetObjectList(), QStringLiteral("alternativNr"), false);
    grKopiBudget->RedrawList();
    FValgte.clear();
    const TKOVObjectList *liste = grKopiBudget->GetObjectList();
    for (int i = 0; liste && i < liste->Count() && !FFokusId.isEmpty(); ++i) {
        // List positions do not count the heading rows, so they are added: with one fixed row, the
        // task at position 3 is in grid row 4.
        if (liste->Objects(i)->ObjectID() == FFokusId)
            grKopiBudget->GotoCell(0, grKopiBudget->FixedRows() + i);
    }
    // The starting task is used once, so later reloads do not move the cursor back to it.
    FFokusId.clear();
    FAlleVist = true;
}

// Switches between all tasks and the ticked ones. Both directions reload from the server, and the
// ticks are put back afterwards because IndlaesAlle clears them. With nothing ticked the short
// view is empty.
void TfrmBudgetKopiAndenEjendom::SkiftVisning()
{
    if (FAlleVist) {
        const QSet<QString> valgte = FValgte;
        IndlaesAlle();
        TKOVObjectList vist;
        const TKOVObjectList *liste = grKopiBudget->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            if (valgte.contains(Noegle(KopiAndenOpgave(liste->Objects(i)))))
                vist.Add(liste->Objects(i));
        }
        grKopiBudget->GenindlaesListe(&vist);
        FValgte = valgte;
        // Has to follow IndlaesAlle, which sets the flag to true.
        FAlleVist = false;
        cbAlle->setChecked(false);
    } else {
        const QSet<QString> valgte = FValgte;
        IndlaesAlle();
        FValgte = valgte;
    }
    grKopiBudget->RedrawList();
}

// Runs whenever the number field loses focus. A refused or unknown number empties the name, resets
// FTilSystemnummer to 0 and disables the copy button, so these three change together.
void TfrmBudgetKopiAndenEjendom::EjendomTilForladt()
{
    const QString tekst = edEjendomTil->text().trimmed();
    // Leaving the field again with unchanged text does nothing, so the same lookup or refusal is
    // not repeated.
    if (tekst == FSidstSlaaetOp)
        return;
    FSidstSlaaetOp = tekst;
    if (tekst.length() < 2)
        return;
    bool tal = false;
    // Conversion fails for "12a", and also for digits beyond the range of int such as
    // "3000000000", which the field's ten characters allow.
    const int nummer = tekst.toInt(&tal);
    // A number that is not whole is refused here, before anything is sent.
    if (!tal) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Ejendomsnummeret skal være et helt tal.")));
        VisFejl(fmErrorPanel, fejl.get());
        edNavnTil->clear();
        FTilSystemnummer = 0;
        pbKopier->setEnabled(false);
        return;
    }
    if (nummer <= 0)
        return;
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    // The property cannot be copied to itself; this is settled locally, without a lookup.
    if (medlem && nummer == medlem->ejendomsNummer()) {
        VisFejl(fmErrorPanel, SammeEjendom);
        edNavnTil->clear();
        FTilSystemnummer = 0;
        pbKopier->setEnabled(false);
        return;
    }
    TMedlemsoplysningerStateCO *til = nullptr;
    // Searches in the district of the current property, or with district 0 when no property is
    // current.
    LaesOgVisFejl(fmErrorPanel, [&til, medlem, nummer] {
        const TTimeglas timeglas;
        til = SystemKlasse()->stamoplysningerFacade()->hentStamoplysninger(
            medlem ? medlem->kredsNummer() : 0, nummer, false);
    });
    // Copies the pointer by value, so it has to stand after the lookup has set it.
    const auto frigiv = qScopeGuard([til] { TKOVForretningsKlasse::Free(til); });
    if (til) {
        edNavnTil->setText(til->medlemNavn());
        FTilSystemnummer = til->systemNummer();
        fmErrorPanel->RydFejl();
        pbKopier->setEnabled(true);
    } else {
        VisFejl(fmErrorPanel, UkendtEjendom);
        edNavnTil->clear();
        FTilSystemnummer = 0;
        pbKopier->setEnabled(false);
    }
}

// Collects the ticked rows, reports those that cannot be sent, asks for confirmation and sends the
// rest in one order.
void TfrmBudgetKopiAndenEjendom::Kopier()
{
    fmErrorPanel->RydFejl();
    QStringList ider;
    QStringList udenSted;
    const TKOVObjectList *liste = grKopiBudget->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const TBudgetOpgaveStateCO *o = KopiAndenOpgave(liste->Objects(i));
        if (!o || !Valgt(o))
            continue;
        // Place 0 counts as a place; only negative numbers are held back. Ticked rows with places
        // -1, 0 and 2 give two ids, and the question then speaks of 2 tasks.
        if (o->stedNr() >= 0)
            ider.append(o->ObjectID());
        else
            udenSted.append(OpgaveBeskrivelse(o));
    }
    // A task of all places is not sent; the user is told which were left out.
    for (const QString &opgave : std::as_const(udenSted)) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
            QString::fromUtf8("Budgetopgaven %1 er ikke kopieret: den har intet sted, og kun et steds "
                              "budgetopgaver kan kopieres til en anden ejendom.")
                .arg(opgave)));
        VisFejl(fmErrorPanel, fejl.get(), nullptr, false);
    }
    if (ider.isEmpty()) {
        FKopieret = true;
        return;
    }
    // No is the default answer: the copy lands on another farmer's property.
    TMultiError spoergsmaal;
    spoergsmaal.AddError(TKOVError::CreateFmt(QString(), KopierSpoergsmaal, QString(), {QString::number(ider.size())}));
    if (!TAdvarselFremviser::VisAdvarsler(&spoergsmaal, 256, QString::fromUtf8("Bekræft")))
        return;
    TBudgetKopiTilAndenEjendomStateCO *ordre = CreateNew<TBudgetKopiTilAndenEjendomStateCO>();
    // Frees the order on every way out, also when the call to the server fails.
    const auto frigiv = qScopeGuard([ordre] { TKOVForretningsKlasse::Free(ordre); });
    ordre->SetsystemNummer(BudgetSystemNummer());
    ordre->SettilSystemnummer(FTilSystemnummer);
    ordre->SetbudgetOpgaveIds(ider);
    // On failure the method leaves before FKopieret is set, so a failed call does not itself make
    // Vis report a copy.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                SystemKlasse()->BudgetFacade()->saveBudgetKopiTilAndenEjendom(ordre);
            },
            {.KastUdenFejl = false}))
        return;
    VisFejl(fmErrorPanel, KopieretTilAnden, {}, false);
    FKopieret = true;
}

// The event is only observed: it goes on to the base class, so the field still handles its own
// loss of focus.
bool TfrmBudgetKopiAndenEjendom::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edEjendomTil && Event->type() == QEvent::FocusOut)
        EjendomTilForladt();
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// F9 counts only without Shift, Ctrl or Alt. Returning true marks the key as handled; other keys
// go to the base class.
bool TfrmBudgetKopiAndenEjendom::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F9 && Event->modifiers() == Qt::NoModifier) {
        SkiftVisning();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

bool TfrmBudgetKopiAndenEjendom::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
