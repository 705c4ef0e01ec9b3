/*
 * Dialog that fills the opening balance of a budget column with the closing values of the year
 * before, taken from the budget, the accounts or the expected result. The constructor derives both
 * dates from the column's budget period and locks the choices that do not fit; OpdaterTilstande
 * repeats this when the source changes. btnKopierClick sends the budget source to KopierFraBudget
 * and the other two to KopierStatus. Both ask first, call the server and report refusals through
 * VisLister. The dialog closes with mrOk only after a copy without refusals, and Vis turns that
 * into true.
 */
#include "modules/budget/forms/kopier/FHentSidsteAarsPrimo.h"

#include <memory>

#include <QApplication>
#include <QDate>
#include <QLabel>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Button.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

constexpr int kPrimoHjaelp = 6012500;
// The questions before each copy.
constexpr int kPrimoFraBudget = 1810050;
// Asked in place of the one above when the dialog was opened with chosen lines.
constexpr int kPrimoUdvalgteFraBudget = 1810057;
constexpr int kPrimoFraRegnskab = 1830007;
constexpr int kPrimoFraForventet = 1830008;

// The day before a date given as yyyymmdd; 0 for no date.
int PrimoDagenFoer(int Dato)
{
    // The number is split by division: 20240301 gives 2024, 3 and 1, and the day before comes back
    // as 20240229. QDate takes care of month ends, leap years and the turn of the year.
    const QDate dag(Dato / 10000, Dato / 100 % 100, Dato % 100);
    // A date that does not exist, such as 20240230, also gives 0.
    if (Dato <= 0 || !dag.isValid())
        return 0;
    const QDate foer = dag.addDays(-1);
    return foer.year() * 10000 + foer.month() * 100 + foer.day();
}

} // namespace

// Kolonne may be null: the dates are then 0 and btnKopierClick does nothing. Linier may be null or
// empty, which means that no lines were chosen.
TfrmHentSidsteAarsPrimo::TfrmHentSidsteAarsPrimo(
    TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *Linier, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKolonne(Kolonne)
    , FLinier(Linier)
{
    setObjectName(QStringLiteral("frmHentSidsteAarsPrimo"));
    setWindowTitle(QString::fromUtf8("Hent sidste års ultimo til primo"));
    setProperty("HelpContext", kPrimoHjaelp);

    Build(this,
        Column({
            Q27_CONTROL(lbKopieringBudgetopgave).Caption("Kopiering af sidste års ultimo til primo"),
            Group(Q27_CONTROL(gbKopieringFra), QStringLiteral("Kopiering fra"),
                Column({
                    Q27_CONTROL(rbFraRegnskab).Caption("&Regnskab"),
                    Q27_CONTROL(rbFraBudget).Caption("&Budget"),
                    Q27_CONTROL(rbFraForventetRegnskab).Caption("&Forventet Resultat"),
                    Row({Field("U&ltimo", Q27_CONTROL(edUltimoRegnskab).MinimumWidth(80)),
                        Field("Primo", Q27_CONTROL(edPrimoBudget).MinimumWidth(80)), Stretch()}),
                    Q27_CONTROL(cbSummerAnlaegsaktiver).Caption("Summér &anlægsaktiv"),
                })),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp"), Stretch(),
                Q27_CONTROL(btnKopier).Caption("&Kopier").Default(), Q27_CONTROL(btnLuk).Caption("L&uk")}),
        }));
    fmErrorPanel->SkjulPanel();
    for (TQ27DateEdit *dato : {edUltimoRegnskab, edPrimoBudget})
        dato->KOVYearAttr()->SetFourDigits(false);
    // The opening date is fixed by the column and only shown, so the user cannot change it.
    edPrimoBudget->setEnabled(false);
    rbFraBudget->setChecked(true);
    // Chosen lines can only be copied from the budget, so the other two sources are closed and the
    // choice made above stands.
    if (HarLinier()) {
        rbFraRegnskab->setEnabled(false);
        rbFraForventetRegnskab->setEnabled(false);
    }
    // A period from 20250101 gives that date as primo and 20241231 as ultimo.
    const int primo = FKolonne ? FKolonne->budgetPeriodeFra()->AsInteger() : 0;
    edPrimoBudget->GetDate()->SetAsInteger(primo);
    edPrimoBudget->ShowValue();
    edUltimoRegnskab->GetDate()->SetAsInteger(PrimoDagenFoer(primo));
    edUltimoRegnskab->ShowValue();

    // A change of source fires toggled for the button that goes off as well as the one that goes
    // on. OpdaterTilstande can bear running twice, as it only reads the buttons and sets states
    // from them.
    for (TQ27RadioButton *knap : {rbFraRegnskab, rbFraBudget, rbFraForventetRegnskab})
        connect(knap, &QRadioButton::toggled, this, [this] { OpdaterTilstande(); });
    connect(btnKopier, &QPushButton::clicked, this, [this] { btnKopierClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(kPrimoHjaelp);
    });
    // The buttons were set before the signals were connected, so the first update has to be called
    // by hand.
    OpdaterTilstande();
}

TfrmHentSidsteAarsPrimo::~TfrmHentSidsteAarsPrimo() = default;

// Runs the dialog modally. True means that values were copied and the caller has something to
// refresh; closing with btnLuk gives false.
bool TfrmHentSidsteAarsPrimo::Vis(TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *Linier)
{
    std::unique_ptr<TfrmHentSidsteAarsPrimo> dialog(
        TfrmQ27Dialog::Create<TfrmHentSidsteAarsPrimo>(Kolonne, Linier, QApplication::activeWindow()));
    return dialog->exec() == Q27ModalResult::mrOk;
}

bool TfrmHentSidsteAarsPrimo::HarLinier() const
{
    return FLinier && FLinier->Count() > 0;
}

// Summing fixed assets applies only to the two sources outside the budget, and the tick is removed
// when there are chosen lines. The closing date is open only for rbFraRegnskab; the expected
// result uses what the locked field holds.
void TfrmHentSidsteAarsPrimo::OpdaterTilstande()
{
    cbSummerAnlaegsaktiver->setEnabled(!rbFraBudget->isChecked() && !HarLinier());
    if (HarLinier())
        cbSummerAnlaegsaktiver->setChecked(false);
    edUltimoRegnskab->setEnabled(rbFraRegnskab->isChecked());
}

bool TfrmHentSidsteAarsPrimo::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Puts one question and returns true only for the answer 6. Without a system object nobody can be
// asked, so the answer is no.
bool TfrmHentSidsteAarsPrimo::Bekraeft(int Kode)
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return false;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), Kode, QString()));
    spoergsmaal->SetStyle(36);
    spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
    return system->ShowError(spoergsmaal.get(), nullptr) == 6;
}

// True when at least one list had something to show, which callers read as a refused copy. Null
// and empty lists are skipped.
bool TfrmHentSidsteAarsPrimo::VisLister(std::initializer_list<const TMultiError *> Lister)
{
    bool vist = false;
    for (const TMultiError *liste : Lister) {
        if (!liste || liste->Count() == 0)
            continue;
        // The last argument is true only for the first list shown, so that a second list does not
        // push the first one out.
        fmErrorPanel->VisFejlOgPanel(liste, TfmErrorPanel::tyFejl, !vist);
        vist = true;
    }
    return vist;
}

// Stores the typed text before reading the date, since the text may not have been taken over yet.
// Text that cannot be stored gives 0, and the copy call is sent with that 0.
int TfrmHentSidsteAarsPrimo::Dato(TQ27DateEdit *Felt)
{
    try {
        Felt->StoreText();
    } catch (const Exception &) {
        return 0;
    }
    return Felt->GetDate()->AsInteger();
}

void TfrmHentSidsteAarsPrimo::btnKopierClick()
{
    if (!FKolonne)
        return;
    fmErrorPanel->RydOgSkjul();
    // Stays false if the call fails before a result is assigned, so the dialog remains open with
    // the error in its panel.
    bool kopieret = false;
    {
        const TTimeglas timeglas;
        KaldOgVisFejl(fmErrorPanel,
            [&] {
                if (rbFraBudget->isChecked())
                    kopieret = KopierFraBudget();
                else
                    kopieret = KopierStatus(rbFraForventetRegnskab->isChecked());
            },
            {.Ryd = true});
    }
    if (kopieret)
        done(Q27ModalResult::mrOk);
}

// Two routes: without chosen lines the whole balance goes in one call after one question; with
// lines a checking call comes first.
bool TfrmHentSidsteAarsPrimo::KopierFraBudget()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int version = system->aktuelBudgetVersionNr();
    // A refusal means nothing was copied: the dialog stays open with the reasons shown.
    if (!HarLinier()) {
        if (!Bekraeft(kPrimoFraBudget))
            return false;
        TMultiError *fejl = nullptr;
        MedGenforsoeg(
            [&] { system->BudgetFacade()->kopierBalanceUltimoTilPrimo(systemNummer, version, FKolonne, fejl); });
        // The list is owned before it is shown and freed on return; an empty or null one means
        // that the copy was made.
        const std::unique_ptr<TMultiError> fejlliste(fejl);
        return !VisLister({fejlliste.get()});
    }
    if (!Bekraeft(kPrimoUdvalgteFraBudget))
        return false;
    // The checking call's questions are put to the user before the copy is made.
    for (bool udfoer : {false, true}) {
        TMultiError *spoergsmaal = nullptr;
        TMultiError *fejl = nullptr;
        MedGenforsoeg([&] {
            system->BudgetFacade()->kopierBalanceUdvalgteUltimoTilPrimo(
                systemNummer, version, FKolonne, FLinier, udfoer, spoergsmaal, fejl);
        });
        const std::unique_ptr<TMultiError> spurgt(spoergsmaal);
        const std::unique_ptr<TMultiError> fejlliste(fejl);
        if (VisLister({fejlliste.get()}))
            return false;
        if (!udfoer && !TAdvarselFremviser::VisAdvarsler(spurgt.get(), 0, QString::fromUtf8("Bekræft")))
            return false;
    }
    return true;
}

// Copies from the accounts, or from the expected result when Forventet is true. Both calls take
// the same arguments, with the column identified by alternativNr and stedNr.
bool TfrmHentSidsteAarsPrimo::KopierStatus(bool Forventet)
{
    if (!Bekraeft(Forventet ? kPrimoFraForventet : kPrimoFraRegnskab))
        return false;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    // Read once before the call, so that a repeated attempt by MedGenforsoeg sends the same dates.
    const int ultimo = Dato(edUltimoRegnskab);
    const int primo = Dato(edPrimoBudget);
    TMultiError *fejl = nullptr;
    TMultiError *advarsler = nullptr;
    MedGenforsoeg([&] {
        if (Forventet)
            system->BudgetFacade()->kopierForventetStatusUltimoTilBudgetopgave(systemNummer, FKolonne->alternativNr(),
                FKolonne->stedNr(), ultimo, primo, cbSummerAnlaegsaktiver->isChecked(), FLinier, fejl, advarsler,
                system->aktuelBudgetVersionNr());
        else
            system->BudgetFacade()->kopierStatusUltimoTilBudgetopgave(systemNummer, FKolonne->alternativNr(),
                FKolonne->stedNr(), ultimo, primo, cbSummerAnlaegsaktiver->isChecked(), FLinier, fejl, advarsler,
                system->aktuelBudgetVersionNr());
    });
    const std::unique_ptr<TMultiError> fejlliste(fejl);
    const std::unique_ptr<TMultiError> advarselsliste(advarsler);
    // Both refusal lists reach the user; with either the copy did not happen.
    return !VisLister({fejlliste.get(), advarselsliste.get()});
}
