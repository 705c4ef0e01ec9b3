/*
 * Runs the modal dialog that copies a budget task. Two row objects, FFra and FTil, are both filled
 * from the order FOrdre and shown as the two lines of one grid; the chosen radio button, read
 * through Valg, decides how FTil is proposed, which cells are open and which facade call is sent.
 * Changing the choice refills both rows from the order, so typed values are lost. Edits and picked
 * values pass through esKopi and keep the years of the two rows in step. Kopier then checks the
 * years, sends once without consent and, if questions come back and the user accepts them, sends
 * again with consent.
 */
#include "modules/budget/forms/kopier/FBudgetKopi.h"

#include <memory>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/AlternativStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetKopiStateCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// The third value in each line is the property name that MaaRedigeres, ErLookupCelle, NyVaerdi and
// the registered pick handlers compare against, so a name changed here must be changed there too.
// The column without a heading shows "Kopier fra" or "Kopier til".
const TQ27Kolonne kBudgetKopiKolonner[] = {
    {"", "", "kopierFraTil", tyString, 100, 20},
    {"Alternativ", "", "alternativNr", tyInteger, 57, 3, 3, 0, taRightJustify, true},
    {"Alternativ navn", "", "alternativTekst", tyString, 126, 50},
    {"Sted", "", "stedNr", tyInteger, 30, 2, 2, 0, taRightJustify, true},
    {"Sted navn", "", "stedTekst", tyString, 126, 45},
    {"Periode", "Fra måned", "framdn", tyString, 63, 3},
    {"-", "Fra år", "fraaar", tyInteger, 57, 4, 4, 0, taRightJustify, true},
    {"-", "Til måned", "tilmdn", tyString, 63, 3},
    {"-", "Til år", "visTilaar", tyInteger, 54, 4, 4, 0, taRightJustify, true},
    {"Opgavebeskrivelse", "Overskrift", "overskrift", tyString, 119, 15, 0, 0, taLeftJustify, true},
    {"-", "Underoverskrift", "underOverskrift", tyString, 200, 45, 0, 0, taLeftJustify, true},
};

// Empty means NullInt. Zero is an ordinary value here, which is why VisForOpgave turns a to-year
// of 0 into NullInt before the rows are filled.
bool KopiTom(int Vaerdi)
{
    return Vaerdi == NullInt;
}

// A year as the checks read it: empty counts as none (0).
int KopiAar(int Vaerdi)
{
    return KopiTom(Vaerdi) ? 0 : Vaerdi;
}

// Site number 0 counts as a site; an empty or negative number does not. The answer for FFra
// decides whether the copy's site may be edited and whether its headings are kept.
bool KopiHarSted(const TBudgetKopiStateCO *Raekke)
{
    return !KopiTom(Raekke->stedNr()) && Raekke->stedNr() >= 0;
}

} // namespace

// Ordre may be null: the dialog still opens, but Start leaves the rows unfilled and Kopier returns
// at once. The order of steps matters, since Build must set the control pointers before they are
// used, and Start comes last because it fills the finished grid.
TfrmBudgetKopi::TfrmBudgetKopi(QWidget *Owner, TBudgetKopiStateCO *Ordre)
    : TfrmQ27Dialog(Owner)
    , FOrdre(Ordre)
{
    setObjectName(QStringLiteral("frmBudgetKopi"));
    setWindowTitle(QStringLiteral("Kopiering af budgetopgave"));
    setProperty("HelpContext", HelpContext);
    // The dialog holds its own reference, given back in the destructor, so the caller can release
    // the order independently.
    if (FOrdre)
        FOrdre->IncRefCount();

    Build(this,
        Column({
            Q27_CONTROL(lblTitel).Caption(QStringLiteral("Kopiering af budgetopgave")),
            Q27_CONTROL(grKopiBudget).MinimumSize(1000, 90),
            Row({
                Group(Q27_CONTROL(gbValg), QString(),
                    Column({
                        Q27_CONTROL(rbProduktion)
                            .Caption(QString::fromUtf8("Kopier produktionsbudget til efterfølgende år")),
                        Q27_CONTROL(rbAlternativ)
                            .Caption(QStringLiteral("Kopier alternativ til alternativ / sted til sted")),
                        Q27_CONTROL(rbAarsbudget).Caption(QString::fromUtf8("Kopier årsbudget til efterfølgende år")),
                        Q27_CONTROL(rbForventet).Caption(QStringLiteral("Kopier forventet resultat")),
                    })),
                Column({
                    Group(Q27_CONTROL(gbUnderValg), QString(),
                        Column({Q27_CONTROL(rbAlleBudgetter).Caption(QStringLiteral("Alle budgetter")),
                            Q27_CONTROL(rbUdvalgteBudgetter).Caption(QStringLiteral("Udvalgte budgetter"))})),
                    Q27_CONTROL(lblOensker).Caption(QString::fromUtf8("Ønsker du at kopiere:")),
                    Q27_CONTROL(cbBemaerkninger).Caption(QString::fromUtf8("Budgetbemærkninger fra opfølgningsbudget")),
                    Q27_CONTROL(cbForventetResultat).Caption(QStringLiteral("Forventet resultat")),
                    Q27_CONTROL(cbSummerAnlaeg).Caption(QString::fromUtf8("Summér &anlægsaktiv")),
                    Stretch(),
                }),
                Stretch(),
            }),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbKopier).Caption("&Kopier").Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocKopi).Class<TBudgetKopiStateCO>().Session(Q27_SESSION(esKopi))});
    fmErrorPanel->SkjulPanel();
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);

    auto *valg = new QButtonGroup(this);
    for (QRadioButton *knap : {rbProduktion, rbAlternativ, rbAarsbudget, rbForventet}) {
        valg->addButton(knap);
        // A switch between two buttons emits toggled twice, once for the button going off and once
        // for the one going on. Testing Valgt makes the handler run once, after the new choice is
        // in place.
        connect(knap, &QRadioButton::toggled, this, [this](bool Valgt) {
            if (Valgt)
                ValgSkiftet();
        });
    }
    auto *underValg = new QButtonGroup(this);
    for (QRadioButton *knap : {rbAlleBudgetter, rbUdvalgteBudgetter}) {
        underValg->addButton(knap);
        connect(knap, &QRadioButton::toggled, this, [this](bool Valgt) {
            if (Valgt)
                UnderValgSkiftet();
        });
    }
    // This already fires UnderValgSkiftet, while FFra and FTil do not exist yet. It is harmless
    // because no main choice is checked, so Valg answers ProduktionFrem and the handler returns
    // before touching the rows.
    rbUdvalgteBudgetter->setChecked(true);
    // Stays disabled until Start has read the task and found a follow-up with a date; if that
    // reading fails, it remains so.
    rbForventet->setEnabled(false);
    cbForventetResultat->setChecked(true);
    connect(cbBemaerkninger, &QCheckBox::toggled, this, [this] { OpdaterKopierKnap(); });
    // Summing depends on the expected result being copied: unticking that box also clears and
    // locks cbSummerAnlaeg. Ticking it again unlocks the box but does not restore its tick.
    connect(cbForventetResultat, &QCheckBox::toggled, this, [this](bool Valgt) {
        if (!Valgt)
            cbSummerAnlaeg->setChecked(false);
        cbSummerAnlaeg->setEnabled(Valgt);
        OpdaterKopierKnap();
    });

    // Asked once when the dialog is built. Without this access MaaRedigeres refuses each cell,
    // whatever the choice.
    FRedigerbar = HarOpdateringsAdgang(QLatin1Char('E'), false);
    TilfoejKolonner(grKopiBudget, kBudgetKopiKolonner);
    grKopiBudget->Loaded();
    grKopiBudget->BrugSkaermensSkrift();
    grKopiBudget->SetKOVLookupObjectController(pocKopi);
    grKopiBudget->SetKOVEditable(true);
    grKopiBudget->SetKOVAutoCommit(true);
    grKopiBudget->SetKOVMaintainEmptyLine(false);
    grKopiBudget->SetKOVMultipleNewObjects(false);
    // An object of another type becomes null in the cast, and MaaRedigeres answers false for null,
    // so such a row is locked.
    grKopiBudget->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        Tilladt = MaaRedigeres(dynamic_cast<TBudgetKopiStateCO *>(Obj), Kolonne);
    });
    // Uses the same MaaRedigeres as the edit check, so the locked colour and the actual lock
    // cannot disagree. The lookup colour is considered only for cells that passed that test.
    grKopiBudget->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &) {
            const auto *raekke = dynamic_cast<TBudgetKopiStateCO *>(Obj);
            if (!MaaRedigeres(raekke, Kolonne))
                Baggrund = kIkkeRedigerbar;
            else if (ErLookupCelle(raekke, Kolonne))
                Baggrund = QColor(0xD2, 0xE1, 0xF6);
        });
    // The error argument is left untouched, so a typed year is not refused here; the comparison of
    // from-year and to-year waits for Kopier.
    grKopiBudget->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&) {
        NyVaerdi(dynamic_cast<TBudgetKopiStateCO *>(Obj), Kolonne);
    });
    // The pick handlers are registered per column, not per row or choice. Each handler therefore
    // checks for itself that the current row and choice allow a pick, and returns silently
    // otherwise.
    grKopiBudget->RegistrerVisMulighed(
        QStringLiteral("alternativNr"), [this](TVisMulighederController *) { VaelgAlternativ(); });
    grKopiBudget->RegistrerVisMulighed(QStringLiteral("stedNr"), [this](TVisMulighederController *) { VaelgSted(); });
    grKopiBudget->RegistrerVisMulighed(
        QStringLiteral("fraaar"), [this](TVisMulighederController *) { VaelgOpgave(true); });
    grKopiBudget->RegistrerVisMulighed(
        QStringLiteral("visTilaar"), [this](TVisMulighederController *) { VaelgOpgave(false); });

    connect(pbKopier, &QPushButton::clicked, this, [this] { Kopier(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    Start();
}

// The controller and the grid let go of the rows before these are freed; in the opposite order
// they would still refer to released objects.
TfrmBudgetKopi::~TfrmBudgetKopi()
{
    pocKopi->SetObject(nullptr);
    grKopiBudget->SetKOVLookupObjectController(nullptr);
    grKopiBudget->ClearList();
    TKOVForretningsKlasse::Free(FFra);
    TKOVForretningsKlasse::Free(FTil);
    TKOVForretningsKlasse::Free(FOrdre);
}

// Without an owner the main form is used. The result comes from kopieret and not from exec,
// because "Luk" ends with mrCancel even after a successful copy.
bool TfrmBudgetKopi::Vis(QWidget *Owner, TBudgetKopiStateCO *Ordre)
{
    const std::unique_ptr<TfrmBudgetKopi> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetKopi>(Owner ? Owner : ApplicationMainForm(), Ordre));
    dialog->exec();
    return dialog->kopieret();
}

// Builds a temporary order from the task's own fields. The task id goes along because Start reads
// the task again by it to see whether its expected result can be copied.
bool TfrmBudgetKopi::VisForOpgave(QWidget *Owner, const TBudgetOpgaveStateCO *Opgave)
{
    TBudgetKopiStateCO *ordre = CreateNew<TBudgetKopiStateCO>();
    // Releases this function's reference after Vis has returned, when the dialog and the reference
    // it held are already gone.
    const auto frigiv = qScopeGuard([ordre] { TKOVForretningsKlasse::Free(ordre); });
    ordre->SetkopierFraTil(QString());
    ordre->SetbudgetOpgaveId(Opgave->ObjectID());
    ordre->SetopgType(Opgave->opgType());
    ordre->SetalternativNr(Opgave->alternativNr());
    ordre->SetalternativTekst(Opgave->alternativTekst());
    ordre->SetstedNr(Opgave->stedNr());
    ordre->SetstedTekst(Opgave->stedTekst());
    ordre->Setframdn(Opgave->framdn());
    ordre->Setfraaar(Opgave->fraaar());
    ordre->Settilmdn(Opgave->tilmdn());
    // A task without a to-year has 0, which must become empty: a 0 would count as a real year, so
    // FyldRaekker would move it to 1 for a calendar-year task and MaaRedigeres would open the
    // cell.
    ordre->SetvisTilaar(Opgave->tilaar() == 0 ? NullInt : Opgave->tilaar());
    ordre->Setoverskrift(Opgave->overskrift());
    ordre->SetunderOverskrift(Opgave->underOverskrift());
    return Vis(Owner, ordre);
}

// ProduktionFrem is also the answer when no button is checked, which happens while the constructor
// is still setting up.
TfrmBudgetKopi::TValg TfrmBudgetKopi::Valg() const
{
    if (rbAlternativ->isChecked())
        return AlternativSted;
    if (rbAarsbudget->isChecked())
        return AarsbudgetFrem;
    if (rbForventet->isChecked())
        return ForventetResultat;
    return ProduktionFrem;
}

// Creates the two rows, selects the production choice and then asks the server about the
// follow-up. The rows must exist before the button is checked, since checking it runs ValgSkiftet
// at once.
void TfrmBudgetKopi::Start()
{
    FKopieret = false;
    FFra = CreateNew<TBudgetKopiStateCO>();
    FTil = CreateNew<TBudgetKopiStateCO>();
    // A task that does not begin in "jan" spans two calendar years, and its to-year is kept one
    // after its from-year. The comparison is case-sensitive, and a missing order counts as not
    // shifted.
    FForskudtAar = FOrdre && FOrdre->framdn() != QLatin1String("jan");
    rbProduktion->setChecked(true);
    ValgSkiftet();
    grKopiBudget->setFocus();
    // One past the first data row is the "Kopier til" row, where the from-year is open for typing
    // in the production choice.
    grKopiBudget->GotoCell(grKopiBudget->KolonneIndeks(QStringLiteral("fraaar")), grKopiBudget->FixedRows() + 1);
    if (!FOrdre)
        return;
    // The expected result can be copied only from a task that the follow-up runs up to a date.
    LaesOgVisFejl(fmErrorPanel,
        [this] {
            TBudgetOpgaveStateCO *kilde
                = SystemKlasse()->BudgetFacade()->hentBudgetOpgave(BudgetSystemNummer(), FOrdre->budgetOpgaveId());
            const auto frigiv = qScopeGuard([kilde] { TKOVForretningsKlasse::Free(kilde); });
            // A missing task, a task without follow-up or a date whose number is 0 or less leaves
            // the choice disabled.
            rbForventet->setEnabled(kilde && kilde->opfolgningUdvalgt() && kilde->opfolgningTilDato()->AsInteger() > 0);
        },
        {.Ryd = true, .KastUdenFejl = false});
}

// Starts over from the order each time, so changes from an earlier choice do not carry into the
// next one. Without an order the rows are left as they are.
void TfrmBudgetKopi::FyldRaekker()
{
    if (!FOrdre)
        return;
    const TKOVSessionScope session(esKopi);
    // Assign copies the order's row label too, so the labels "Kopier fra" and "Kopier til" have to
    // be set after it.
    FFra->Assign(FOrdre);
    FTil->Assign(FOrdre);
    FFra->SetkopierFraTil(QStringLiteral("Kopier fra"));
    FTil->SetkopierFraTil(QStringLiteral("Kopier til"));
    // Copying between alternatives or sites keeps the year; the other choices propose the next
    // one. A calendar-year task 2024 to 2024 becomes 2025 to 2025.
    if (Valg() != AlternativSted) {
        FTil->Setfraaar(FTil->fraaar() + 1);
        // A calendar-year task that names its to-year moves it along, so the proposal is one year on and
        // not refused as a to-year before the from-year.
        if (!FForskudtAar && !KopiTom(FTil->visTilaar()))
            FTil->SetvisTilaar(FTil->visTilaar() + 1);
    }
    // When the source has no site, the copy starts with blank headings. They can be typed in the
    // two choices where MaaRedigeres opens them, production and yearly budget.
    if (!KopiHarSted(FFra)) {
        FTil->Setoverskrift(QString());
        FTil->SetunderOverskrift(QString());
    }
    // Runs after the from-year is settled and for all four choices. A shifted task 2023 to 2024
    // gets 2024 to 2025 when moved forward, and stays 2023 to 2024 when copied between
    // alternatives.
    if (FForskudtAar && !KopiTom(FTil->visTilaar()))
        FTil->SetvisTilaar(FTil->fraaar() + 1);
}

// The from-row goes in first and the to-row second; Start relies on that order when it places the
// cursor.
void TfrmBudgetKopi::VisRaekker()
{
    TKOVObjectList raekker;
    raekker.Add(FFra);
    raekker.Add(FTil);
    grKopiBudget->GenindlaesListe(&raekker);
}

// Refills the rows for the new choice, shows the controls that belong to it and reloads the grid.
void TfrmBudgetKopi::ValgSkiftet()
{
    const TValg valg = Valg();
    // Enabled first because OpdaterKopierKnap may have disabled it under the expected-result
    // choice, and it does nothing under the others. Without this line the button would stay dead
    // after leaving that choice with both boxes clear.
    pbKopier->setEnabled(true);
    FyldRaekker();
    gbUnderValg->setVisible(valg == AlternativSted);
    const bool forventet = valg == ForventetResultat;
    for (QWidget *w :
        std::initializer_list<QWidget *>{lblOensker, cbBemaerkninger, cbForventetResultat, cbSummerAnlaeg})
        w->setVisible(forventet);
    // UnderValgSkiftet fills and shows the rows itself, so VisRaekker is not called here as well.
    if (valg == AlternativSted)
        UnderValgSkiftet();
    else
        VisRaekker();
    if (forventet)
        OpdaterKopierKnap();
}

// Refilling from the order brings back the months and years that "Alle budgetter" cleared, when
// the user returns to "Udvalgte budgetter".
void TfrmBudgetKopi::UnderValgSkiftet()
{
    if (Valg() != AlternativSted)
        return;
    FyldRaekker();
    {
        const TKOVSessionScope session(esKopi);
        if (rbUdvalgteBudgetter->isChecked()) {
            FTil->Setfraaar(FFra->fraaar());
        } else {
            // All budgets have no single period, so months and years are emptied in both rows.
            // Kopier reads an empty year as 0 and lets it through its year check.
            for (TBudgetKopiStateCO *r : {FFra, FTil}) {
                r->Setframdn(QString());
                r->Settilmdn(QString());
                r->Setfraaar(NullInt);
                r->SetvisTilaar(NullInt);
            }
        }
    }
    VisRaekker();
}

// The expected-result choice needs at least one of remarks and result to copy; cbSummerAnlaeg
// alone is not enough.
void TfrmBudgetKopi::OpdaterKopierKnap()
{
    if (Valg() == ForventetResultat)
        pbKopier->setEnabled(cbBemaerkninger->isChecked() || cbForventetResultat->isChecked());
}

// Decides per choice which cells are open. The row is recognised by comparing pointers, so the
// grid must show FFra and FTil themselves and not copies of them.
bool TfrmBudgetKopi::MaaRedigeres(const TBudgetKopiStateCO *Raekke, const QString &Egenskab) const
{
    if (!Raekke || !FRedigerbar)
        return false;
    const bool til = Raekke == FTil;
    const bool overskrifter = Egenskab == QLatin1String("overskrift") || Egenskab == QLatin1String("underOverskrift");
    switch (Valg()) {
    case ProduktionFrem:
        // The to-year is open only if it already holds a value, so a task without one cannot be
        // given one in this choice.
        return til
            && (Egenskab == QLatin1String("fraaar") || overskrifter
                || (Egenskab == QLatin1String("visTilaar") && !KopiTom(Raekke->visTilaar())));
    case AarsbudgetFrem:
        return til && (Egenskab == QLatin1String("fraaar") || Egenskab == QLatin1String("visTilaar") || overskrifter);
    case AlternativSted:
        // The copy may change alternative, and site if the source has one. Its years are locked
        // and follow the from-row through NyVaerdi and VaelgOpgave.
        if (til)
            return Egenskab == QLatin1String("alternativNr")
                || (Egenskab == QLatin1String("stedNr") && KopiHarSted(FFra));
        // In the from-row only the two years are open, and only for chosen budgets, since "Alle
        // budgetter" has no period.
        return rbUdvalgteBudgetter->isChecked()
            && (Egenskab == QLatin1String("fraaar") || Egenskab == QLatin1String("visTilaar"));
    case ForventetResultat:
        return til
            && (Egenskab == QLatin1String("alternativNr") || Egenskab == QLatin1String("fraaar")
                || (Egenskab == QLatin1String("stedNr") && KopiHarSted(FFra)));
    }
    return false;
}

// Answering true for the whole grid works because the colour handler has already taken out locked
// cells. The open ones left in that choice are alternative, site and the two years, and those four
// columns have a pick handler.
bool TfrmBudgetKopi::ErLookupCelle(const TBudgetKopiStateCO *Raekke, const QString &Egenskab) const
{
    if (Valg() == AlternativSted)
        return true;
    return Valg() == ForventetResultat && Raekke == FTil
        && (Egenskab == QLatin1String("alternativNr") || Egenskab == QLatin1String("stedNr"));
}

// Called after a cell has got a new value; carries the change over to the year that depends on it.
void TfrmBudgetKopi::NyVaerdi(TBudgetKopiStateCO *Raekke, const QString &Egenskab)
{
    if (!Raekke)
        return;
    fmErrorPanel->RydFejl();
    const TKOVSessionScope session(esKopi);
    if (Raekke == FTil && Valg() == ProduktionFrem) {
        // The two years pull each other along: from-year 2026 sets to-year 2027, and to-year 2027
        // sets from-year 2026. A year that is empty or below 1970 leaves the other one alone, and
        // an empty to-year is not filled in.
        if (Egenskab == QLatin1String("fraaar") && KopiAar(FTil->fraaar()) >= 1970 && !KopiTom(FTil->visTilaar()))
            FTil->SetvisTilaar(FTil->fraaar() + 1);
        else if (Egenskab == QLatin1String("visTilaar") && KopiAar(FTil->visTilaar()) >= 1970)
            FTil->Setfraaar(FTil->visTilaar() - 1);
    } else if (Raekke == FFra && Valg() == AlternativSted && rbUdvalgteBudgetter->isChecked()) {
        if (Egenskab == QLatin1String("visTilaar"))
            FTil->SetvisTilaar(FFra->visTilaar());
        // Copied whichever from-row cell changed, as the to-row's own year is locked in this
        // choice.
        FTil->Setfraaar(FFra->fraaar());
    }
    // The handler may have changed cells other than the edited one, so the list is drawn again.
    grKopiBudget->RedrawList();
}

// Gives null when there is no current row of this type; the pick handlers then find no match with
// FFra or FTil and stop.
TBudgetKopiStateCO *TfrmBudgetKopi::AktuelRaekke() const
{
    return dynamic_cast<TBudgetKopiStateCO *>(pocKopi->CurrentObject());
}

void TfrmBudgetKopi::VaelgAlternativ()
{
    if ((Valg() != AlternativSted && Valg() != ForventetResultat) || AktuelRaekke() != FTil)
        return;
    TAlternativStateCO *alternativ = TfrmAlternativ::Vaelg();
    if (!alternativ)
        return;
    const auto frigiv = qScopeGuard([alternativ] { TKOVForretningsKlasse::Free(alternativ); });
    // Number and text are set together so the row cannot show one alternative's number with
    // another's name. The lambda reads the picked object, so it has to run before this function
    // returns and the guard releases it.
    grKopiBudget->SaetValgtVaerdi(esKopi, QStringLiteral("alternativNr"), [this, alternativ] {
        FTil->SetalternativNr(alternativ->alternativNr());
        FTil->SetalternativTekst(alternativ->alternativTekst());
    });
}

void TfrmBudgetKopi::VaelgSted()
{
    if ((Valg() != AlternativSted && Valg() != ForventetResultat) || AktuelRaekke() != FTil)
        return;
    TKOVForretningsKlasse *sted = nullptr;
    bool aendret = false;
    // A confirmed dialog without a site counts as no choice, just like a cancelled one.
    if (!TfrmSteder::VaelgSted(this, nullptr, true, false, QLatin1Char('E'), sted, aendret) || !sted)
        return;
    const auto frigiv = qScopeGuard([sted] { TKOVForretningsKlasse::Free(sted); });
    grKopiBudget->SaetValgtVaerdi(esKopi, QStringLiteral("stedNr"), [this, sted] {
        // The picked site is held through its base class, so its values are fetched by property
        // name.
        FTil->SetstedNr(sted->GetPropertyByName(QStringLiteral("kodeSted")).toInt());
        FTil->SetstedTekst(sted->GetPropertyByName(QStringLiteral("tekstSted")).toString());
    });
}

// Takes one year of a picked task into the from-row: FraAar tells whether it is the from-year or
// the to-year. Used only for chosen budgets, on the from-row.
void TfrmBudgetKopi::VaelgOpgave(bool FraAar)
{
    if (Valg() != AlternativSted || !rbUdvalgteBudgetter->isChecked() || AktuelRaekke() != FFra)
        return;
    // An empty site is passed on as 0.
    TBudgetOpgaveStateCO *opgave = TfrmBudgetValg::Vaelg(this, FFra->alternativNr(), KopiAar(FFra->stedNr()));
    if (!opgave)
        return;
    const auto frigiv = qScopeGuard([opgave] { TKOVForretningsKlasse::Free(opgave); });
    fmErrorPanel->RydFejl();
    {
        const TKOVSessionScope session(esKopi);
        if (FraAar) {
            // The from-year is taken if there is no to-year or it does not come later than it.
            // With to-year 2025 a task from 2024 is accepted, while one from 2026 gives the
            // message and leaves the row unchanged.
            if (KopiAar(FFra->visTilaar()) <= 0 || FFra->visTilaar() >= opgave->fraaar())
                FFra->Setfraaar(opgave->fraaar());
            else
                VisFejl(fmErrorPanel, AarPasserIkke);
        } else if (opgave->tilaar() <= 0) {
            // A task without a to-year ends in the year it starts, so its from-year is used. It is
            // not compared with the row's from-year here; Kopier does that before sending.
            FFra->SetvisTilaar(opgave->fraaar());
            FTil->SetvisTilaar(opgave->fraaar());
        } else if (opgave->tilaar() >= KopiAar(FFra->fraaar())) {
            // The to-year is written to both rows, since the copy keeps the source's period. An
            // empty from-year reads as 0 and so does not hinder the pick.
            FFra->SetvisTilaar(opgave->tilaar());
            FTil->SetvisTilaar(opgave->tilaar());
        } else {
            VisFejl(fmErrorPanel, AarPasserIkke);
        }
        FTil->Setfraaar(FFra->fraaar());
    }
    grKopiBudget->RedrawList();
}

// Sends the rows by the call belonging to the choice. Questions come back in Spoergsmaal, which
// the caller owns and must delete.
void TfrmBudgetKopi::Send(bool Samtykke, TMultiError *&Spoergsmaal)
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    const int system = BudgetSystemNummer();
    const int version = SystemKlasse()->aktuelBudgetVersionNr();
    switch (Valg()) {
    case ProduktionFrem:
        facade->kopierBudgetOpgave(system, version, FFra, FTil, Samtykke, Spoergsmaal);
        break;
    case AlternativSted:
        // The flag tells the facade that all budgets are meant; the period cells of both rows are
        // then empty.
        facade->kopierAlternativOgSted(
            system, version, FFra, FTil, rbAlleBudgetter->isChecked(), Samtykke, Spoergsmaal);
        break;
    case AarsbudgetFrem:
        facade->kopierBudgetOpgaveFremITiden(system, version, FFra, FTil, Samtykke, Spoergsmaal);
        break;
    case ForventetResultat:
        facade->kopierBudgetOpgaveForventetResultat(system, version, FFra, FTil, cbBemaerkninger->isChecked(),
            cbForventetResultat->isChecked(), cbSummerAnlaeg->isChecked(), Samtykke, Spoergsmaal);
        break;
    }
}

// The dialog stays open after a copy, so the user can change the choice and copy again.
void TfrmBudgetKopi::Kopier()
{
    // Finishes the cell being edited first, so that the checks and the call see the value just
    // typed. If the cell cannot be finished, nothing is sent.
    if (!FOrdre || !grKopiBudget->UpdateCurrentCell())
        return;
    fmErrorPanel->RydFejl();
    bool passer = true;
    if (Valg() == AlternativSted && rbUdvalgteBudgetter->isChecked()
        && (KopiAar(FFra->fraaar()) < 0 || KopiAar(FTil->fraaar()) < 0))
        passer = false;
    // An empty to-year passes. A row from 2025 to 2024 is stopped here, before the server is
    // called.
    for (const TBudgetKopiStateCO *r : {FFra, FTil}) {
        if (KopiAar(r->visTilaar()) > 0 && r->visTilaar() < KopiAar(r->fraaar()))
            passer = false;
    }
    if (!passer) {
        VisFejl(fmErrorPanel, AarPasserIkke);
        return;
    }
    // Answers true when the call went through. On failure the error is shown and any questions
    // received are deleted and set to null, so the caller can return without cleaning up.
    const auto send = [this](bool Samtykke, TMultiError *&Spoergsmaal) {
        if (KaldOgVisFejl(fmErrorPanel,
                [&] {
                    const TTimeglas timeglas;
                    Send(Samtykke, Spoergsmaal);
                },
                {.Ryd = true, .KastUdenFejl = false}))
            return true;
        delete std::exchange(Spoergsmaal, nullptr);
        return false;
    };
    TMultiError *spoergsmaal = nullptr;
    if (!send(false, spoergsmaal))
        return;
    const std::unique_ptr<TMultiError> frigiv(spoergsmaal);
    // No questions means that the first call did the copying, and the second is skipped. Declining
    // the questions leaves without a message and without setting FKopieret.
    if (spoergsmaal && spoergsmaal->Count() > 0) {
        if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal, 0, QString::fromUtf8("Bekræft")))
            return;
        TMultiError *igen = nullptr;
        const bool sendt = send(true, igen);
        // The user has already consented, so whatever the second call returns is dropped unread.
        // After a failure the pointer is null, which delete accepts.
        delete igen;
        if (!sendt)
            return;
    }
    // Asked first or not, the user is told that the copy went through.
    const bool kunBemaerkninger
        = Valg() == ForventetResultat && cbBemaerkninger->isChecked() && !cbForventetResultat->isChecked();
    VisFejl(fmErrorPanel, kunBemaerkninger ? KopieretBemaerkninger : Kopieret);
    // Set once and not cleared by a later failed attempt, so Vis answers True if at least one copy
    // succeeded while the dialog was open.
    FKopieret = true;
}

// Sends errors reported to the dialog to the same panel that its own checks and confirmations use.
bool TfrmBudgetKopi::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
