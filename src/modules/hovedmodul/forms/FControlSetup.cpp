/*
 * Builds the start dialog of the cash book check and fills it while it is being constructed. One
 * parameter object, FParametre, carries the state: it is created with a proposed period, the
 * editable fields show and change it, and Start hands it to the Control view. Consents, segments,
 * budget and transfer plan are each fetched by a method of their own, with failed server calls
 * shown in the shared error panel. The parameters must exist before the dialog is shown or a
 * button is used, and the consents must be read before showEvent, which takes the e-invoice tick
 * from them. Dates travel as whole numbers in the form yyyymmdd, and 0 or less means no date.
 */
#include "modules/hovedmodul/forms/FControlSetup.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27DateEdit.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ListBox.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKasseregistreringControl.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningHentGemController.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"

using namespace Q27Layout;

namespace {

// Shown as a warning when no default period comes back; the two codes after it are the outcomes of
// the period check.
constexpr int kIngenStandardPeriode = 1610208;
constexpr int kDatoMangler = 1001006;
constexpr int kTilFoerFra = 1100045;
// Key of the supplementary information whose numeric value is the number of the transfer plan.
constexpr int kOverfoerselsplan = 660200;
// The company of the e-invoices: the district's mailbox 4001 of project 3771.
constexpr int kEFakturaProjekt = 3771;
constexpr int kEFakturaVirksomhed = 4001;

// Splits the number by division and remainder: 20240315 gives 2024, 3 and 15. A number that is no
// calendar date, such as 0 or 20240230, gives an invalid QDate, so test isValid() before
// calculating with the result.
QDate SomDato(int Dato)
{
    return QDate(Dato / 10000, Dato / 100 % 100, Dato % 100);
}

// The reverse of SomDato: 15 March 2024 becomes 20240315. A later date is always a larger number,
// which is why the form can compare dates as plain integers.
int SomTal(const QDate &Dato)
{
    return Dato.year() * 10000 + Dato.month() * 100 + Dato.day();
}

} // namespace

// Works in a fixed order: Build gives the control members their objects, then come the starting
// states, the signals, and last the data from the server. Until Build has run the members are
// nullptr from the header, so nothing may touch them earlier.
TfrmControlSetup::TfrmControlSetup(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmControlSetup"));
    setWindowTitle(QStringLiteral("Control"));
    setProperty("HelpContext", HelpContext);

    // Sets only the width these view-only dates share; the loop after Build makes them read-only.
    const auto laest = [](TControl<TQ27DateEdit> Edit) { return Edit.MinimumWidth(90); };
    Build(this,
        Column({
            Q27_CONTROL(lblOverskrift).Caption("Control overblik"),
            Row({
                Column({
                    Group(QStringLiteral("Periode"),
                        Column({
                            Form({
                                Field(QStringLiteral("Perio&de Fra:"),
                                    Q27_CONTROL(opfriskFraDato).Bind("opfriskFraDato").MinimumWidth(90)),
                                Field(QStringLiteral("Til:"),
                                    Q27_CONTROL(opfriskTilDato).Bind("opfriskTilDato").MinimumWidth(90)),
                            }),
                            Row({Q27_CONTROL(eFakturaChk)
                                     .Caption("E-faktura ajourført efter:")
                                     .Bind("opfriskEFakturaBoolean"),
                                Q27_CONTROL(odEFakturaDato).Bind("opfriskEFakturaDato").MinimumWidth(90), Stretch()}),
                        })),
                    Form({
                        Field(QStringLiteral("Overførselsplan"), Q27_CONTROL(edoverfoerselsPlanText).MinimumWidth(220)),
                        Field(
                            QStringLiteral("Kasseregistrering afstemt til"), laest(Q27_CONTROL(deKasseregAfstemtTil))),
                        Field(
                            QStringLiteral("Kasseregistrering tjekket til"), laest(Q27_CONTROL(deKasseregTjekketTil))),
                    }),
                    Row({Q27_CONTROL(lblBudget).Caption("Budget"), laest(Q27_CONTROL(deBudgetFra)),
                        laest(Q27_CONTROL(deBudgetTil)), Stretch()}),
                    Stretch(),
                }),
                Column({
                    Group(QStringLiteral("Samtykker"),
                        Column({
                            Row({Q27_CONTROL(rbModtager).Caption("Q27 som &modtager"),
                                Q27_CONTROL(rbAfgiver).Caption("Q27 som &afgiver"), Stretch()}),
                            Q27_CONTROL(lbSamtykkerModtager).MinimumSize(260, 90),
                            Q27_CONTROL(lbSamtykkerAfgiver).MinimumSize(260, 90),
                        })),
                    Group(
                        QStringLiteral("Kundesegmenter"), Column({Q27_CONTROL(lbKundesegmenter).MinimumSize(260, 70)})),
                }),
            }),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnStart).Caption("&Start").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnKontoplan).Caption("&Kontoplan").NoAutoDefault(),
                Q27_CONTROL(btnNotater).Caption("&Notater").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocOpfrisk).Class<TOpfriskParamCO>().Session(Q27_SESSION(esMain))});
    QFont titel = lblOverskrift->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 4);
    lblOverskrift->setFont(titel);
    edoverfoerselsPlanText->setReadOnly(true);
    // These four have no binding and are filled through VisDato. Without focus they are skipped
    // when the user tabs between the fields that can be changed.
    for (TQ27DateEdit *edit : {deBudgetFra, deBudgetTil, deKasseregAfstemtTil, deKasseregTjekketTil}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    for (TQ27ObjectDateEdit *edit : {opfriskFraDato, opfriskTilDato, odEFakturaDato}) {
        edit->KOVYearAttr()->SetFourDigits(false);
        edit->setMaximumWidth(110);
    }
    // Only a starting state: VisParametre sets the box from FParametre, and showEvent does so
    // again from the consent.
    eFakturaChk->setChecked(true);
    rbModtager->setChecked(true);
    // Hidden by hand because rbModtager was checked before its toggled signal was connected, so
    // visListe has not run yet.
    lbSamtykkerAfgiver->setVisible(false);
    // Stays in the list unless VisKundesegmenter finds at least one segment.
    lbKundesegmenter->addItem(QStringLiteral("Ingen valgte kundesegmenter"));

    acHjaelp = new QAction(QStringLiteral("Hjælp"), this);
    acHjaelp->setObjectName(QStringLiteral("acHjaelp"));
    acHjaelp->setShortcut(Qt::Key_F1);
    acHjaelp->setShortcutContext(Qt::WindowShortcut);
    addAction(acHjaelp);
    connect(acHjaelp, &QAction::triggered, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
    });

    // Uses clicked and not toggled, because clicked comes only from the user. When VisParametre
    // calls setChecked, nothing is written back to the parameters.
    connect(eFakturaChk, &QCheckBox::clicked, this, [this](bool Markeret) {
        FParametre->SetopfriskEFakturaBoolean(Markeret);
        odEFakturaDato->setReadOnly(!Markeret);
    });
    // Reads both buttons instead of the signal's argument, so one function serves both. A switch
    // toggles the two buttons one after the other, and after the second signal just the chosen
    // list is visible.
    const auto visListe = [this] {
        lbSamtykkerModtager->setVisible(rbModtager->isChecked());
        lbSamtykkerAfgiver->setVisible(rbAfgiver->isChecked());
    };
    connect(rbModtager, &QRadioButton::toggled, this, visListe);
    connect(rbAfgiver, &QRadioButton::toggled, this, visListe);
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnKontoplan, &QPushButton::clicked, this, [this] { btnKontoplanClick(); });
    connect(btnNotater, &QPushButton::clicked, this, [this] { btnNotaterClick(); });
    SetFirstControl(opfriskFraDato);

    // A local that lives to the end of the constructor, so it spans all the server calls below.
    const TTimeglas timeglas;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int afstemt = system->kasseregistreringFacade()->findSidsteAfstemningsdato(systemNummer);
    // With no reconciliation on record the field is left blank.
    if (afstemt > 0)
        VisDato(deKasseregAfstemtTil, afstemt);
    // Creates FParametre, which showEvent and the button handlers use without a null check.
    InitOpfriskParametre();
    VisOverfoerselsplan();
    VisKundesegmenter();
    VisSamtykker();
}

// The form owns FParametre. The controller lets go of it first, so that it never holds a pointer
// to a freed object.
TfrmControlSetup::~TfrmControlSetup()
{
    pocOpfrisk->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FParametre);
}

// For the fields without a binding: the number goes into the editor's own date object, and
// ShowValue then brings it to the screen.
void TfrmControlSetup::VisDato(TQ27DateEdit *Edit, int Dato)
{
    Edit->GetDate()->SetAsInteger(Dato);
    Edit->ShowValue();
}

// Goes one way, from FParametre to the controls, and so replaces whatever is typed but not yet
// stored. Call it after the parameters have been changed, not before.
void TfrmControlSetup::VisParametre()
{
    for (TQ27ObjectDateEdit *edit : {opfriskFraDato, opfriskTilDato, odEFakturaDato})
        edit->ShowPropertyValue(FParametre);
    eFakturaChk->setChecked(FParametre->opfriskEFakturaBoolean());
    // The e-invoice date can be typed only while its box is ticked; the click handler and
    // SaetLaast keep the same rule.
    odEFakturaDato->setReadOnly(!eFakturaChk->isChecked());
}

// Creates the parameters and proposes a period: first the server's default, then the adjustment
// after the last check. The fields are shown last, so they get the adjusted values.
void TfrmControlSetup::InitOpfriskParametre()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    FParametre = CreateNew<TOpfriskParamCO>();
    pocOpfrisk->SetObject(FParametre);

    TKOVDate fra;
    TKOVDate til;
    KaldOgVisFejl(fmErrorPanel, [&] {
        TKOVDate *f = &fra;
        TKOVDate *t = &til;
        MedGenforsoeg([&] { system->kasseregistreringFacade()->findDefaultSoegePeriode(f, 1, systemNummer, t); });
    });
    // The end date decides for the whole period. A failed call leaves the local dates as they were
    // created, so it takes the same branch as an answer without a period.
    const bool periode = til.AsInteger() > 0;
    if (periode) {
        FParametre->SetopfriskFraDato(&fra);
        FParametre->SetopfriskTilDato(&til);
    } else {
        VisFejl(fmErrorPanel, kIngenStandardPeriode, TFejlVisning{.Ryd = true, .Som = TfmErrorPanel::tyAdvarsel});
    }
    // Here a failed read is not shown to the user: the e-invoice date is merely left empty, and
    // the rest of the form loads as usual.
    int eFakturaDato = -1;
    try {
        eFakturaDato
            = system->stamoplysningerFacade()->readIntegerConfig(systemNummer, QStringLiteral("EFAKTURAAJOURDATO"));
    } catch (const std::exception &) {
        eFakturaDato = -1;
    }
    TKOVDate dato;
    // Turns the -1 of a failed read into 0, the form's empty date; a real date such as 20240315
    // passes unchanged.
    dato.SetAsInteger(std::max(eFakturaDato, 0));
    FParametre->SetopfriskEFakturaDato(&dato);
    // The order matters: the budget lookup compares with the period, so the period must be in its
    // final form first. Without a period both steps are skipped.
    if (periode) {
        JusterPeriodeEfterTjek();
        VisBudgetPeriode();
    }
    VisParametre();
}

// Moves the start of the proposed period to the day after the last one checked, whether that is
// earlier or later than the server's proposal. The end moves only if the new start reaches it.
void TfrmControlSetup::JusterPeriodeEfterTjek()
{
    TSystemKlasse *system = SystemKlasse();
    const int tjekket = system->kasseregistreringFacade()->findSidsteTjekketdato(system->aktueltMedlemSystemNummer());
    if (tjekket > 0)
        VisDato(deKasseregTjekketTil, tjekket);
    // With no earlier check, or a number that is no calendar date, the server's proposal stands.
    if (tjekket < 1 || !SomDato(tjekket).isValid())
        return;
    // The check goes on from the day after the last one checked.
    const int start = SomTal(SomDato(tjekket).addDays(1));
    if (start == FParametre->opfriskFraDato()->AsInteger())
        return;
    // Changes the date object held by the parameters directly; the fields show it once
    // InitOpfriskParametre calls VisParametre.
    FParametre->opfriskFraDato()->SetAsInteger(start);
    // Example: checked to 20240131 with a proposed end of 20240131. The start becomes 20240201,
    // which is past the end, so the end becomes 20240229, since addMonths stops at the last day of
    // a shorter month. An end equal to the new start is moved too.
    if (start >= FParametre->opfriskTilDato()->AsInteger())
        FParametre->opfriskTilDato()->SetAsInteger(SomTal(SomDato(tjekket).addMonths(1)));
}

// Reads the stored parameters and not the text in the fields, so typed dates must be stored first,
// as btnStartClick does. Equal dates are a valid period of one day.
int TfrmControlSetup::PeriodeFejl(QWidget *&Fokus) const
{
    Fokus = opfriskFraDato;
    const int fra = FParametre->opfriskFraDato()->AsInteger();
    const int til = FParametre->opfriskTilDato()->AsInteger();
    int fejl = 0;
    if (fra <= 0)
        fejl = kDatoMangler;
    // Tested last, so this code wins when both tests hit. From 20240301 with an empty end of 0
    // gives kTilFoerFra, while two empty dates give kDatoMangler.
    if (til < fra)
        fejl = kTilFoerFra;
    return fejl;
}

// Finds the budget task that overlaps the period and shows its dates. The label and both fields
// are hidden first and come back only when a task is found, so a failed call or an empty list
// leaves no bare caption behind.
void TfrmControlSetup::VisBudgetPeriode()
{
    QWidget *fokus = nullptr;
    if (const int fejl = PeriodeFejl(fokus)) {
        VisFejl(fmErrorPanel, fejl, TFejlVisning{.Ryd = true});
        return;
    }
    lblBudget->setVisible(false);
    deBudgetFra->setVisible(false);
    deBudgetTil->setVisible(false);
    TSystemKlasse *system = SystemKlasse();
    // Owns the list and thereby the tasks in it; valgt below points into it and is valid only as
    // long as this variable lives.
    TEjetObjektListe opgaver;
    KaldOgVisFejl(fmErrorPanel, [&] {
        MedGenforsoeg([&] {
            // Starts at nullptr for each attempt, and the list is handed to its owner only when
            // the call has returned.
            TKOVObjectList *liste = nullptr;
            system->BudgetFacade()->listBudgetOpgaver(system->aktueltMedlemSystemNummer(), liste, true);
            opgaver.reset(liste);
        });
    });
    if (!opgaver)
        return;
    const int fra = FParametre->opfriskFraDato()->AsInteger();
    const int til = FParametre->opfriskTilDato()->AsInteger();
    const TBudgetOpgaveStateCO *valgt = nullptr;
    for (int i = 0; i < opgaver->Count(); ++i) {
        const auto *opgave = dynamic_cast<const TBudgetOpgaveStateCO *>(opgaver->Items(i));
        // Overlap with both ends included. For the period 20240201 to 20240229 a task ending
        // 20240201 counts, while one ending 20240131 or starting 20240301 is passed over, as is an
        // item of another class.
        if (!opgave || opgave->fraDato()->AsInteger() > til || opgave->tilDato()->AsInteger() < fra)
            continue;
        // The task that ends latest, the first of a tie.
        if (!valgt || opgave->tilDato()->AsInteger() > valgt->tilDato()->AsInteger())
            valgt = opgave;
    }
    if (!valgt)
        return;
    VisDato(deBudgetFra, valgt->fraDato()->AsInteger());
    VisDato(deBudgetTil, valgt->tilDato()->AsInteger());
    lblBudget->setVisible(true);
    deBudgetFra->setVisible(true);
    deBudgetTil->setVisible(true);
}

// Two steps: the property's supplementary information gives the plan's number, and the server
// gives the text for that number. Without the information the field stays empty.
void TfrmControlSetup::VisOverfoerselsplan()
{
    edoverfoerselsPlanText->clear();
    TSupplerendeOplysningStateCO *plan
        = TSupplerendeOplysningHentGemController::HentFastOplysning(kOverfoerselsplan, nullptr);
    if (!plan)
        return;
    // The object is this method's to free, and the guard does so on every way out, also if a later
    // call throws.
    const auto frigiv = qScopeGuard([plan] { plan->Free(); });
    const int nummer = int(plan->numeriskOplysning());
    QString tekst;
    KaldOgVisFejl(fmErrorPanel, [&] {
        tekst = MedGenforsoeg([&] { return SystemKlasse()->DataoverforselFacade()->hentOvfPlanTekst(nummer); });
    });
    // The number is padded to two places, so 7 gives " 7  " and 12 gives "12  " before the text.
    // The text is appended and not formatted, so a percent sign in it is harmless. If the text
    // could not be fetched, the number stands alone.
    edoverfoerselsPlanText->setText(QString::asprintf("%2d  ", nummer) + tekst);
}

// Replaces the placeholder line with the names of the chosen segments.
void TfrmControlSetup::VisKundesegmenter()
{
    TSystemKlasse *system = SystemKlasse();
    TEjetObjektListe segmenter;
    KaldOgVisFejl(fmErrorPanel, [&] {
        segmenter.reset(MedGenforsoeg([&] {
            return system->DataoverforselFacade()->listValgteKundesegmenter(system->aktueltMedlemSystemNummer());
        }));
    });
    // A failed call and an empty list both keep the placeholder from the constructor.
    if (!segmenter || segmenter->Count() == 0)
        return;
    lbKundesegmenter->clear();
    for (int i = 0; i < segmenter->Count(); ++i) {
        if (const auto *segment = dynamic_cast<const TKundesegmentStateCO *>(segmenter->Items(i)))
            lbKundesegmenter->addItem(segment->segmentNavn());
    }
}

// Fills both consent lists and, along the way, finds out whether the e-invoice company is among
// the receiving consents. That answer decides the tick in showEvent.
void TfrmControlSetup::VisSamtykker()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    TDataoverforselFacadeCO *facade = system->DataoverforselFacade();
    lbSamtykkerModtager->clear();
    lbSamtykkerAfgiver->clear();
    // A consent holds only a company id, so the names come from a second list that is matched
    // against it. The flag Modtager picks the receiving or the giving pair of calls.
    const auto fyld = [&](TQ27ListBox *Liste, bool Modtager) {
        TEjetObjektListe tilladelser;
        TEjetObjektListe virksomheder;
        if (!KaldOgVisFejl(fmErrorPanel,
                [&] {
                    // Both lists are fetched in one attempt, so a retry gets both again. If either
                    // is missing, nothing is added to the list box.
                    MedGenforsoeg([&] {
                        tilladelser.reset(Modtager ? facade->listTilladelserModtager(systemNummer)
                                                   : facade->listTilladelserAfgiver(systemNummer));
                        virksomheder.reset(
                            Modtager ? facade->listVirksomhederModtager() : facade->listVirksomhederAfgiver());
                    });
                })
            || !tilladelser || !virksomheder)
            return;
        for (int i = 0; i < tilladelser->Count(); ++i) {
            // Read by property name, so the same loop serves both kinds of consent. The cast is
            // unchecked: each item has to be a TKOVForretningsKlasse.
            const QString virkid = static_cast<TKOVForretningsKlasse *>(tilladelser->Items(i))
                                       ->GetPropertyByName(QStringLiteral("virkid"))
                                       .toString();
            // The search does not stop at the first match: every company with the id adds a line,
            // and a consent without a match adds none.
            for (int j = 0; j < virksomheder->Count(); ++j) {
                const auto *virksomhed = dynamic_cast<const TVirksomhedsTilladelseStateCO *>(virksomheder->Items(j));
                if (!virksomhed || virksomhed->ObjectID() != virkid)
                    continue;
                Liste->addItem(virksomhed->virksomhedsnavn());
                // Both numbers must match, and only among the receiving consents. The flag starts
                // as false and is only ever raised here.
                if (Modtager && virksomhed->virknr() == kEFakturaVirksomhed && virksomhed->projNr() == kEFakturaProjekt)
                    FEFakturaSamtykke = true;
            }
        }
    };
    fyld(lbSamtykkerModtager, true);
    fyld(lbSamtykkerAfgiver, false);
}

// Runs at each showing, so the tick returns to what the consent says, even if the user had changed
// it before the dialog was hidden.
void TfrmControlSetup::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    FParametre->SetopfriskEFakturaBoolean(FEFakturaSamtykke);
    VisParametre();
}

// Unlocking is not the plain reverse of locking: the e-invoice date opens only if its box is
// ticked.
void TfrmControlSetup::SaetLaast(bool Laast)
{
    opfriskFraDato->setReadOnly(Laast);
    opfriskTilDato->setReadOnly(Laast);
    odEFakturaDato->setReadOnly(Laast || !eFakturaChk->isChecked());
    eFakturaChk->setEnabled(!Laast);
}

// Stores the typed dates, locks the fields, checks the values and opens the Control view. Any
// error ends with the dialog open and the fields editable.
void TfrmControlSetup::btnStartClick()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so the one set above needs exactly one restore, whichever return
    // is taken.
    const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // What is typed in a date counts, whether or not the field was left ("&Start" by its key).
    const struct
    {
        TQ27ObjectDateEdit *Edit;
        void (TOpfriskParamCO::*Saet)(TKOVDate *);
    } datoer[] = {
        {opfriskFraDato, &TOpfriskParamCO::SetopfriskFraDato},
        {opfriskTilDato, &TOpfriskParamCO::SetopfriskTilDato},
        {odEFakturaDato, &TOpfriskParamCO::SetopfriskEFakturaDato},
    };
    for (const auto &d : datoer) {
        // A date that cannot be read or stored stops the start with the cursor in its field. The
        // fields are not locked yet, so this return has nothing to unlock.
        try {
            (FParametre->*d.Saet)(d.Edit->GetDate());
        } catch (const std::exception &) {
            d.Edit->setFocus();
            return;
        }
    }
    SaetLaast(true);
    fmErrorPanel->RydAlt();
    QWidget *fokus = nullptr;
    int fejl = PeriodeFejl(fokus);
    // The e-invoice date is required only while the box is ticked, and it is looked at only when
    // the period itself is valid.
    if (fejl == 0 && FParametre->opfriskEFakturaBoolean() && FParametre->opfriskEFakturaDato()->AsInteger() <= 0) {
        fejl = kDatoMangler;
        fokus = odEFakturaDato;
    }
    if (fejl != 0) {
        VisFejl(fmErrorPanel, fejl, TFejlVisning{.Ryd = true});
        // Must come before the focus is set, so that the user lands in a field that can be edited.
        SaetLaast(false);
        fokus->setFocus();
        return;
    }

    auto *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue());
    // Opening a module can destroy this dialog. The guarded pointer turns null if so, and no
    // member may be used until it has been tested.
    const QPointer<TfrmControlSetup> mig(this);
    TfrmQ27 *modul = hoved ? hoved->AabnModul(FormClass<TfrmKasseregistreringControl>(), true, true) : nullptr;
    if (!mig)
        return;
    hide();
    // Closes the dialog after StartControl has returned or thrown. Closing earlier could free the
    // form, and FParametre with it, while the view is still being given the parameters. The
    // pointer is tested again because that call too may remove the dialog.
    const auto luk = qScopeGuard([mig] {
        if (mig)
            mig->done(Q27ModalResult::mrOk);
    });
    if (auto *control = qobject_cast<TfrmKasseregistreringControl *>(modul))
        control->StartControl(FParametre);
}

// Opens the notes on the end date of the period, so that date must be set; the start date is not
// needed.
void TfrmControlSetup::btnNotaterClick()
{
    fmErrorPanel->RydAlt();
    if (FParametre->opfriskTilDato()->AsInteger() <= 0) {
        VisFejl(fmErrorPanel, kDatoMangler, TFejlVisning{.Ryd = true});
        opfriskTilDato->setFocus();
        return;
    }
    // Where no notes dialog is registered, the button does nothing.
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = CreateNew<TNotatKaldParametreCO>();
    // Frees the call parameters once VisNotater has returned.
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    parametre->SetvisDato(FParametre->opfriskTilDato());
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, 20, 5);
}

void TfrmControlSetup::btnKontoplanClick()
{
    fmErrorPanel->RydAlt();
    // The chart is opened just for looking: the chosen account is owned here, freed at once and
    // not used.
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummer(QString(), false));
}
