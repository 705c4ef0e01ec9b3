/*
 * Copies cash registrations from a chosen period into a budget task, here given as a column
 * (FKolonne) with alternative, place and budget period. The constructor suggests a period from the
 * latest reconciled date the server knows. btnKopierClick first asks the user to confirm that
 * earlier entries are deleted, then calls the server, and calls it a second time with the
 * confirmation flag if the server has questions of its own. Dates travel as whole numbers in the
 * form year, month, day, with 0 for no date.
 */
#include "modules/budget/forms/kopier/FBudgetKopiKasseregistrering.h"

#include <memory>

#include <QDate>
#include <QLabel>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27Button.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

constexpr int kKopiKasseHjaelp = 6012400;
// "The registrations are copied."
constexpr int kKopiKasseKopieret = 1830001;

// 31 December 2024 becomes 2024 * 10000 + 12 * 100 + 31 = 20241231. An invalid date becomes 0.
int KopiKasseHeltal(const QDate &Dag)
{
    return Dag.isValid() ? Dag.year() * 10000 + Dag.month() * 100 + Dag.day() : 0;
}

// The reverse: 20241231 / 10000 is 2024, 20241231 / 100 % 100 is 12 and 20241231 % 100 is 31. The
// number 0 gives an invalid QDate, which KopiKasseHeltal turns back into 0.
QDate KopiKasseDag(int Dato)
{
    return QDate(Dato / 10000, Dato / 100 % 100, Dato % 100);
}

} // namespace

TfrmBudgetKopiKasseregistrering::TfrmBudgetKopiKasseregistrering(TKolonneOpstillingStateCO *Kolonne, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKolonne(Kolonne)
{
    setObjectName(QStringLiteral("frmBudgetKopiKasseregistrering"));
    setWindowTitle(QStringLiteral("Kopi kasseregistrering"));
    setProperty("HelpContext", kKopiKasseHjaelp);
    Build(this,
        Column({
            Q27_CONTROL(lbOverskrift).Caption("Kopi kasseregistrering"),
            Group(Q27_CONTROL(gbKonti), QString(), Column({Q27_CONTROL(rbAlleKonti).Caption("Alle konti")})),
            Row({Field("Kopiering &fra", Q27_CONTROL(edFraDato).MinimumWidth(80)),
                Field("&til", Q27_CONTROL(edTilDato).MinimumWidth(80)), Stretch()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbHjaelp).Caption("&Hjælp"), Stretch(),
                Q27_CONTROL(btnKopier).Caption("&Kopier").Default(), Q27_CONTROL(btnLuk).Caption("L&uk")}),
        }));
    SaetBudgetTitel(lbOverskrift);
    rbAlleKonti->setChecked(true);
    // There is just one choice, so it is shown ticked and locked; btnKopierClick does not read it.
    gbKonti->setEnabled(false);
    fmErrorPanel->SkjulPanel();
    for (TQ27DateEdit *dato : {edFraDato, edTilDato})
        dato->KOVYearAttr()->SetFourDigits(false);
    connect(btnKopier, &QPushButton::clicked, this, [this] { btnKopierClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] {
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(kKopiKasseHjaelp);
    });
    SetFirstControl(edFraDato);

    // A twelve-month period up to the latest reconciled day before the task ends.
    TSystemKlasse *system = SystemKlasse();
    // Without a system or a column the dialog still opens, with no suggested period, and
    // btnKopierClick then returns at once.
    if (!system || !FKolonne)
        return;
    // The day after the budget period ends, counted by the calendar: 20241231 gives 20250101.
    const QDate efter = KopiKasseDag(FKolonne->budgetPeriodeTil()->AsInteger()).addDays(1);
    int til = 0;
    // Only a suggestion: a server that cannot give it leaves the period for the user to type.
    try {
        til = MedGenforsoeg([&] {
            return system->kasseregistreringFacade()->hentSenestAfstemtDatoFoerAktuelDato(
                system->aktueltMedlemSystemNummer(), KopiKasseHeltal(efter));
        });
    } catch (const Exception &) {
        til = 0;
    }
    // Zero covers both a failed call and a server without such a date; the fields are then left as
    // they are.
    if (til <= 0)
        return;
    const QDate tilDag = KopiKasseDag(til);
    // Goes to the first of the month before stepping back, so differing month lengths play no
    // part. An end date of 20241231 gives 20240101, and 20240915 gives 20231001: eleven whole
    // months and the begun one.
    const QDate fraDag = QDate(tilDag.year(), tilDag.month(), 1).addMonths(-11);
    // Setting the date does not by itself update the field; ShowValue brings it into the text,
    // which the confirmation question later quotes.
    edTilDato->GetDate()->SetAsInteger(til);
    edTilDato->ShowValue();
    edFraDato->GetDate()->SetAsInteger(KopiKasseHeltal(fraDag));
    edFraDato->ShowValue();
}

TfrmBudgetKopiKasseregistrering::~TfrmBudgetKopiKasseregistrering() = default;

// Returns true however the dialog is closed, so the result does not tell whether anything was
// copied.
bool TfrmBudgetKopiKasseregistrering::Vis(QWidget *Owner, TKolonneOpstillingStateCO *Kolonne)
{
    std::unique_ptr<TfrmBudgetKopiKasseregistrering> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetKopiKasseregistrering>(Kolonne, Owner));
    dialog->exec();
    return true;
}

bool TfrmBudgetKopiKasseregistrering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// StoreText turns the typed text into the field's date and throws when it cannot. That case gives
// 0, the same number that stands for no date.
int TfrmBudgetKopiKasseregistrering::Dato(TQ27DateEdit *Felt)
{
    try {
        Felt->StoreText();
    } catch (const Exception &) {
        return 0;
    }
    return Felt->GetDate()->AsInteger();
}

// Either list may be null. Errors are shown after warnings, and only errors give true, which makes
// the caller stop; with warnings alone the copying goes on to the server's questions or the
// closing message.
bool TfrmBudgetKopiKasseregistrering::VisLister(const TMultiError *Fejl, const TMultiError *Advarsler)
{
    if (Advarsler && Advarsler->Count() > 0)
        fmErrorPanel->VisFejlOgPanel(Advarsler, TfmErrorPanel::tyFejl, true);
    if (Fejl && Fejl->Count() > 0) {
        fmErrorPanel->VisFejlOgPanel(Fejl, TfmErrorPanel::tyFejl, true);
        return true;
    }
    return false;
}

// The user may be asked twice: first the fixed question about deletion, then whatever the server
// wants confirmed. A no to either ends the method.
void TfrmBudgetKopiKasseregistrering::btnKopierClick()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system || !FKolonne)
        return;
    fmErrorPanel->RydOgSkjul();
    const QString crlf = QStringLiteral("\r\n");
    // Quotes the dates as they stand in the fields; they are not read as dates until the user has
    // agreed.
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), 0,
        QStringLiteral("Du kopierer fra ") + edFraDato->text() + QStringLiteral(" til ") + edTilDato->text()
            + QStringLiteral(".") + crlf + QStringLiteral("Ved kopieringen slettes tidligere indtastede data.") + crlf
            + QStringLiteral("Kalkuler slettes ikke.") + crlf + crlf + QString::fromUtf8("Ønsker du at kopiere?.")));
    spoergsmaal->SetStyle(36);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // Any answer other than 6 stops here, before the server is called.
    if (system->ShowError(spoergsmaal.get(), nullptr) != 6)
        return;
    const int fra = Dato(edFraDato);
    const int til = Dato(edTilDato);
    const TTimeglas timeglas;
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            // At most two rounds. The first is sent unconfirmed; if the server returns no
            // questions, it is also the last. Only a yes to its questions leads to the second
            // round with bekraeftet true, and that round ends in a return on every path.
            for (bool bekraeftet : {false, true}) {
                TMultiError *fejl = nullptr;
                TMultiError *advarsler = nullptr;
                TMultiError *spurgt = nullptr;
                system->BudgetFacade()->kopierRegistreringTilBudgetopgave(system->aktueltMedlemSystemNummer(),
                    FKolonne->alternativNr(), FKolonne->stedNr(), FKolonne->budgetPeriodeFra()->AsInteger(),
                    FKolonne->budgetPeriodeTil()->AsInteger(), fra, til, fejl, advarsler, spurgt, bekraeftet,
                    system->aktuelBudgetVersionNr());
                // The call hands back up to three lists through its reference parameters. They are
                // taken over at once so that each return, and the continue below, frees them; any
                // of them may be null.
                const std::unique_ptr<TMultiError> fejlliste(fejl);
                const std::unique_ptr<TMultiError> advarselsliste(advarsler);
                const std::unique_ptr<TMultiError> spoergsmaalsliste(spurgt);
                if (VisLister(fejlliste.get(), advarselsliste.get()))
                    return;
                // Questions count only in the unconfirmed round, so the user is not asked the same
                // thing again after saying yes.
                if (!bekraeftet && spoergsmaalsliste && spoergsmaalsliste->Count() > 0) {
                    if (!TAdvarselFremviser::VisAdvarsler(spoergsmaalsliste.get(), 0, QString::fromUtf8("Bekræft")))
                        return;
                    // Clears what the first round left in the panel, such as a warning shown by
                    // VisLister, before the confirmed round reports its own result.
                    fmErrorPanel->RydFejl();
                    continue;
                }
                // A warning (nothing to copy) stays rather than a success message over it.
                if (!advarselsliste || advarselsliste->Count() == 0)
                    VisFejl(fmErrorPanel, kKopiKasseKopieret);
                return;
            }
        },
        {.Ryd = true});
}
