/*
 * Lets the user choose which parts of the budget to print and hands each chosen part to its own
 * report class. Aabn stores the screen's line, column and lists and turns off choices with nothing
 * to print; it has to run before a button is used, since the print methods read those stored
 * pointers. Both buttons end in Udskriv and differ only in the Preview flag. The property
 * calculations are fetched from the server at that point, one call for each branch line, and freed
 * when the method ends.
 */
#include "modules/budget/forms/udskrifter/FUdskrivBudgetDialog.h"

#include <memory>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/Q27Layout.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetControler.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetEjendomskalkule.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// Columns 1 to 5 each have their own flag on the line; a column with another number counts as
// having no calculation.
bool ErKalkuleIKolonne(const TProduktionsBudgetLinieStateCO *Linie, int Kolonne)
{
    switch (Kolonne) {
    case 1:
        return Linie->isEjdKalkulekol1();
    case 2:
        return Linie->isEjdKalkulekol2();
    case 3:
        return Linie->isEjdKalkulekol3();
    case 4:
        return Linie->isEjdKalkulekol4();
    case 5:
        return Linie->isEjdKalkulekol5();
    default:
        return false;
    }
}

} // namespace

TfrmUdskrivBudgetDialog::TfrmUdskrivBudgetDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmUdskrivBudgetDialog"));
    setWindowTitle(QStringLiteral("Udskriftsdialog - Budget"));
    Build(this,
        Column({
            Q27_CONTROL(cbProduktionsbudget).Caption("Produktionsbudget"),
            Q27_CONTROL(cbEjendomskalkuler).Caption("Ejendomskalkule(r)"),
            Row({Spacing(20),
                Column({Q27_CONTROL(rbAktuel).Caption("Aktuel"),
                    Q27_CONTROL(rbVistIAktuelKolonne).Caption("Vist i aktuel kolonne"),
                    Q27_CONTROL(rbAlleIAktuelKolonne).Caption("Alle i aktuel kolonne"),
                    Q27_CONTROL(cbDetaljer).Caption("Detaljer")})}),
            Stretch(),
            Row({Stretch(), Q27_CONTROL(btnUdskriv).Caption("&Udskriv"),
                Q27_CONTROL(btnVisUdskrift).Caption("&Vis Udskrift"),
                Q27_CONTROL(btnAnnuller).Caption("Annu&ller").NoAutoDefault()}),
        }));
    // The group makes the three choices exclusive, so Aabn can move the selection by checking one
    // button without clearing the others.
    auto *valg = new QButtonGroup(this);
    for (QRadioButton *knap : {rbAktuel, rbVistIAktuelKolonne, rbAlleIAktuelKolonne})
        valg->addButton(knap);
    cbProduktionsbudget->setChecked(true);
    rbAktuel->setChecked(true);
    connect(btnUdskriv, &QPushButton::clicked, this, [this] { btnUdskrivClick(); });
    connect(btnVisUdskrift, &QPushButton::clicked, this, [this] { btnVisUdskriftClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { reject(); });
}

TfrmUdskrivBudgetDialog::~TfrmUdskrivBudgetDialog() = default;

void TfrmUdskrivBudgetDialog::VisUdskriftsdialog(TfrmBudget *Skaerm, TProduktionsBudgetLinieStateCO *Linie,
    TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *VisteLinier, TKOVObjectList *AlleLinier)
{
    // The dialog lives until exec returns. It only borrows the line, column and lists, so these
    // must stay alive that long.
    const std::unique_ptr<TfrmUdskrivBudgetDialog> dialog(TfrmQ27Dialog::Create<TfrmUdskrivBudgetDialog>(Skaerm));
    dialog->Aabn(Skaerm, Linie, Kolonne, VisteLinier, AlleLinier, true);
    dialog->exec();
}

bool TfrmUdskrivBudgetDialog::HarKalkule(const TProduktionsBudgetLinieStateCO *Linie) const
{
    // The order matters: the null tests guard the calls after them. With kolonneNr 3 and a branch
    // number above 0, isEjdKalkulekol3 alone decides.
    return Linie && FKolonne && Linie->produktionsgrensNr() > 0 && ErKalkuleIKolonne(Linie, FKolonne->kolonneNr());
}

bool TfrmUdskrivBudgetDialog::HarKalkule(const TKOVObjectList *Linier) const
{
    // A null list gives false. An object of another class becomes null in the cast and is turned
    // down by the other HarKalkule.
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        if (HarKalkule(dynamic_cast<const TProduktionsBudgetLinieStateCO *>(Linier->Objects(i))))
            return true;
    }
    return false;
}

void TfrmUdskrivBudgetDialog::Aabn(TfrmBudget *Skaerm, TProduktionsBudgetLinieStateCO *Linie,
    TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *VisteLinier, TKOVObjectList *AlleLinier, bool PreviewDefault)
{
    FBudgetSkaerm = Skaerm;
    FAktuelLinie = Linie;
    FKolonne = Kolonne;
    FVisteLinier = VisteLinier;
    FAlleLinier = AlleLinier;
    if (!Linie) {
        rbAktuel->setEnabled(false);
        rbAlleIAktuelKolonne->setChecked(true);
    }
    // Comes after the test of the line, so with neither line nor column rbAktuel ends up checked,
    // though disabled.
    if (!Kolonne) {
        rbVistIAktuelKolonne->setEnabled(false);
        rbAlleIAktuelKolonne->setEnabled(false);
        rbAktuel->setChecked(true);
    }
    if (!Linie && !Kolonne)
        cbEjendomskalkuler->setEnabled(false);
    // Only a list with lines can turn a choice off here; a missing or empty list leaves the button
    // as it was.
    if (Kolonne && VisteLinier && VisteLinier->Count() > 0)
        rbVistIAktuelKolonne->setEnabled(HarKalkule(VisteLinier));
    if (Kolonne && AlleLinier && AlleLinier->Count() > 0)
        rbAlleIAktuelKolonne->setEnabled(HarKalkule(AlleLinier));
    // Follows the two column choices alone. Without a column both are off, which matches
    // UdskrivEjendomskalkuler: it prints nothing without a column, not even for the current line.
    cbEjendomskalkuler->setEnabled(rbAlleIAktuelKolonne->isEnabled() || rbVistIAktuelKolonne->isEnabled());
    // The button that is not the default also loses autoDefault; otherwise it would take over the
    // Enter key as soon as it got focus.
    QPushButton *standard = PreviewDefault ? btnVisUdskrift : btnUdskriv;
    standard->setDefault(true);
    standard->setAutoDefault(true);
    (PreviewDefault ? btnUdskriv : btnVisUdskrift)->setAutoDefault(false);
}

void TfrmUdskrivBudgetDialog::Udskriv(bool Preview)
{
    try {
        const auto udskriv = [&] {
            // Belongs to the lambda, so it is gone before the catch below shows its message.
            const TTimeglas timeglas;
            if (cbProduktionsbudget->isChecked())
                UdskrivProduktionsbudget(Preview);
            // Aabn can disable the box without unchecking it, so the tick alone does not decide.
            if (cbEjendomskalkuler->isChecked() && cbEjendomskalkuler->isEnabled())
                UdskrivEjendomskalkuler(Preview);
        };
        // A calculation the server would not read ends the action.
        if (!KaldOgVisFejlIBoks(udskriv, {.Fokus = this, .KastUdenFejl = false}))
            return;
    } catch (const Exception &E) {
        // No printer, or a queue that refused the job: said, and the dialog stays open.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        SystemKlasse()->ShowError(fejl.get(), this);
        return;
    }
    // Reached when no error was reported, which includes the case where neither box is ticked and
    // nothing is printed.
    done(Q27ModalResult::mrOk);
}

void TfrmUdskrivBudgetDialog::btnUdskrivClick()
{
    Udskriv(false);
}

void TfrmUdskrivBudgetDialog::btnVisUdskriftClick()
{
    Udskriv(true);
}

void TfrmUdskrivBudgetDialog::UdskrivProduktionsbudget(bool Preview)
{
    if (!FBudgetSkaerm || !FBudgetSkaerm->gridProduktion)
        return;
    TQ27TreeGrid *grid = FBudgetSkaerm->gridProduktion;
    TUdskrivBudgetControler udskrift;
    // The grid and the layout values must be in place before BuildReport, which reads them while
    // it creates the cells.
    udskrift.SetGrid(grid);
    udskrift.Portrait = true;
    udskrift.Scale = 0.85;
    udskrift.FontSize = 8;
    udskrift.MaxColumns = grid->ColCount();
    udskrift.CellFill = Qt::white;
    udskrift.BuildReport(windowTitle());
    if (Preview)
        udskrift.Preview(PreviewEjer());
    else
        udskrift.Print();
}

void TfrmUdskrivBudgetDialog::UdskrivEjendomskalkuler(bool Preview)
{
    // The current line is taken without asking HarKalkule, while lines from the lists must pass
    // it. A current line for which the server returns no calculation is dropped further down.
    QList<const TProduktionsBudgetLinieStateCO *> grene;
    if (rbAktuel->isChecked()) {
        if (FAktuelLinie)
            grene.append(FAktuelLinie);
    } else if (FKolonne) {
        const TKOVObjectList *linier = rbVistIAktuelKolonne->isChecked() ? FVisteLinier : FAlleLinier;
        for (int i = 0; linier && i < linier->Count(); ++i) {
            const auto *linie = dynamic_cast<const TProduktionsBudgetLinieStateCO *>(linier->Objects(i));
            if (HarKalkule(linie))
                grene.append(linie);
        }
    }
    // The column supplies the alternative and the period of every call below.
    if (grene.isEmpty() || !FKolonne)
        return;
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList kalkuler;
    QList<TKOVObjectList *> linier;
    // Declared after both lists, so it runs before they are destroyed, also when a later call
    // throws halfway through the branch lines.
    const auto frigiv = qScopeGuard([&] {
        for (int i = 0; i < kalkuler.Count(); ++i)
            TKOVForretningsKlasse::Free(static_cast<TKOVForretningsKlasse *>(kalkuler.Objects(i)));
        kalkuler.Clear();
        for (TKOVObjectList *l : linier)
            FreeAndNilObjectList(l);
    });
    for (const TProduktionsBudgetLinieStateCO *gren : grene) {
        TKOVObjectList *kalkuleLinier = nullptr;
        TEnhedsKalkuleEjendomStateCO *kalkule = MedGenforsoeg([&] {
            return system->BudgetFacade()->listEnhedsKalkuleEjendom(system->aktueltMedlemSystemNummer(),
                FKolonne->alternativNr(), gren->produktionsgrensNr(), FKolonne->budgetPeriodeFra(),
                FKolonne->budgetPeriodeTil(), kalkuleLinier, false);
        });
        // Without a calculation the line list is not yet in linier, where the guard would find it,
        // so it is released here.
        if (!kalkule) {
            FreeAndNilObjectList(kalkuleLinier);
            continue;
        }
        // Both lists grow together, so entry i of linier belongs to calculation i. If the second
        // of three branch lines has no calculation, both hold two entries, for the first and the
        // third.
        kalkuler.Add(kalkule);
        linier.append(kalkuleLinier);
    }
    // Created after the guard and therefore destroyed before the calculations and line lists it
    // was given are freed.
    TUdskrivBudgetEjendomskalkule udskrift(&kalkuler, linier, cbDetaljer->isChecked(), FKolonne,
        FKolonne->budgetPeriodeFra(), FKolonne->budgetPeriodeTil());
    if (Preview)
        udskrift.visUdskrift(PreviewEjer());
    else
        udskrift.udskriv();
}

QWidget *TfrmUdskrivBudgetDialog::PreviewEjer()
{
    // The dialog closes and is freed once the preview shows: the budget screen keeps the window.
    return FBudgetSkaerm ? static_cast<QWidget *>(FBudgetSkaerm) : parentWidget();
}
