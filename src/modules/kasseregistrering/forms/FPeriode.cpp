/*
 * Asks for an accounting period and the matching period of last year, and checks both before OK is
 * accepted. VisPeriodeForslag runs the whole course: it copies the caller's task into the dialog,
 * fills the dates, optionally fetches a proposal from the server, shows the dialog and writes the
 * result back. The dialog works on its own copy, FOpgave, which must be set before
 * HentPeriodeForslag or Godkend is called. Dates travel as numbers in the form yyyymmdd, with 0
 * for none.
 */
#include "modules/kasseregistrering/forms/FPeriode.h"

#include <memory>

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/OpfriskBeroertController.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/controlclasses/ValideringsController.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgavevalgStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Splits the number into its parts: 20240315 gives 2024, 3 and 15, and the result is 20230315. A
// leap day falls back to the last of February, so 20240229 gives 20230228. A number that is no
// date, 0 included, gives 0.
int SammeDagAaretFoer(int Dato)
{
    const QDate dag(Dato / 10000, Dato / 100 % 100, Dato % 100);
    if (!dag.isValid())
        return 0;
    const QDate foer = dag.addYears(-1);
    return foer.year() * 10000 + foer.month() * 100 + foer.day();
}

// The date one year from today, in the same number form, so that it can be compared with a
// period's end as a plain integer.
int EtAarFremme()
{
    const QDate d = Kalender::IDag().addYears(1);
    return d.year() * 10000 + d.month() * 100 + d.day();
}

} // namespace

TfrmPeriode::TfrmPeriode(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmPeriode"));
    setWindowTitle(QStringLiteral("Forslag til opgørelsesperiode"));

    Build(this,
        Column({
            Q27_CONTROL(laVaelgPeriode).Caption("Vælg periode"),
            Grid({
                {Empty(), Q27_CONTROL(laFra).Caption("Fra"), Q27_CONTROL(laTil).Caption("Til")},
                {Q27_CONTROL(laOpgoerelse).Caption("Opgørelse"), Q27_CONTROL(edFraDato), Q27_CONTROL(edTilDato)},
                {Q27_CONTROL(Q27Label8).Caption("Sidste års tal"), Q27_CONTROL(edSidsteFraDato),
                    Q27_CONTROL(edSidsteTilDato)},
            }),
            Stretch(),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }));
    setMinimumSize(631, 187);
    for (TQ27DateEdit *edit : {edFraDato, edTilDato, edSidsteFraDato, edSidsteTilDato}) {
        edit->setMaxLength(8);
        // The last field is the exception because no date field follows it to skip to.
        edit->SetKOVAutoskip(edit != edSidsteTilDato);
    }

    // Leaving a date of this year's period fills in the same day a year earlier below it,
    // replacing what stood there. Last year's own fields just clear the error, so a date corrected
    // there stands until the field above it is left again.
    edFraDato->SetOnExit([this](QObject *) { SaetSidsteAar(edFraDato, edSidsteFraDato); });
    edTilDato->SetOnExit([this](QObject *) { SaetSidsteAar(edTilDato, edSidsteTilDato); });
    edSidsteFraDato->SetOnExit([this](QObject *) { fmErrorPanel->RydFejl(); });
    edSidsteTilDato->SetOnExit([this](QObject *) { fmErrorPanel->RydFejl(); });

    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });

    SetFirstControl(edFraDato);
}

TfrmPeriode::~TfrmPeriode()
{
    TKOVForretningsKlasse::Free(FOpgave);
}

// Works on a copy, so the caller's task is untouched until VisPeriodeForslag assigns the result
// back after OK. Without a task the copy is a new, empty one, which spares the other methods a
// null check.
void TfrmPeriode::SaetOpgave(const TOpgavevalgStateCO *Opgave)
{
    TKOVForretningsKlasse::Free(FOpgave);
    FOpgave = CreateNew<TOpgavevalgStateCO>();
    if (Opgave)
        FOpgave->Assign(const_cast<TOpgavevalgStateCO *>(Opgave));
}

// Besides hiding the fields, the flag changes what Godkend does: last year's dates are not
// checked, and VAT is left out of the task it sends.
void TfrmPeriode::SaetVisSidsteAar(bool Vis)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Q27Label8, edSidsteFraDato, edSidsteTilDato})
        w->setVisible(Vis);
    FIngenSidsteAar = !Vis;
}

// Setting the embedded date does not go through the text of the edit, so ShowValue is needed to
// bring the new date on screen.
void TfrmPeriode::SaetDato(TQ27DateEdit *Edit, int Dato)
{
    Edit->GetEmbeddedObject()->SetAsInteger(Dato);
    Edit->ShowValue();
}

// Takes in the typed text before reading, because the field may still have the focus and not have
// stored it. Text that is no date raises EKOVInvalidValue, which the callers catch.
int TfrmPeriode::Dato(TQ27DateEdit *Edit)
{
    Edit->StoreText();
    return Edit->GetEmbeddedObject()->AsInteger();
}

void TfrmPeriode::SaetDatoer(int Fra, int Til, int SidsteFra, int SidsteTil)
{
    SaetDato(edFraDato, Fra);
    SaetDato(edTilDato, Til);
    SaetDato(edSidsteFraDato, SidsteFra);
    SaetDato(edSidsteTilDato, SidsteTil);
}

void TfrmPeriode::SaetSidsteAar(TQ27DateEdit *Kilde, TQ27DateEdit *Maal)
{
    fmErrorPanel->RydFejl();
    const int dato = Kilde->GetEmbeddedObject()->AsInteger();
    // An empty source leaves the date below as it is instead of clearing it.
    if (dato != 0)
        SaetDato(Maal, SammeDagAaretFoer(dato));
}

// Has the server propose all four dates and puts them in the fields, replacing those set earlier.
// The dates in FOpgave are set to 0 first, so no old date can pass for a proposal when the call
// gives none.
void TfrmPeriode::HentPeriodeForslag()
{
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    {
        const TTimeglas timeglas;
        for (TKOVDate *dato : {FOpgave->opgoerelseFradato(), FOpgave->opgoerelseTildato(),
                 FOpgave->opgoerelseSidsteFradato(), FOpgave->opgoerelseSidsteTildato()})
            dato->SetAsInteger(0);
        TMultiError *fejlListe = nullptr;
        KaldOgVisFejl(fmErrorPanel,
            [&] {
                MedGenforsoeg([&] {
                    // A repeated attempt starts without the error list of the one before, which
                    // would otherwise leak.
                    delete fejlListe;
                    fejlListe = nullptr;
                    system->opgoerelseFacade()->foreslaaOpgoerelsesPeriode(fejlListe, FOpgave);
                });
            },
            {.Ryd = true, .Obj = FOpgave, .ObjektetsFoerst = true, .Bip = true, .KastUdenFejl = false});
        // Errors can come in two ways: the call itself fails, which KaldOgVisFejl shows, or it
        // succeeds and hands back a list, which is examined here. The list belongs to this method.
        const std::unique_ptr<TMultiError> fejl(fejlListe);
        if (fejl && fejl->Contains(true, true)) {
            QApplication::beep();
            fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        }
    }
    SaetDatoer(FOpgave->opgoerelseFradato()->AsInteger(), FOpgave->opgoerelseTildato()->AsInteger(),
        FOpgave->opgoerelseSidsteFradato()->AsInteger(), FOpgave->opgoerelseSidsteTildato()->AsInteger());
}

// Goes from the cheap checks to the costly ones: readable dates, valid periods, the limits on the
// end date, then the two server calls. Any refusal returns false and leaves the dialog open.
// FOpgave is not changed until everything has passed.
bool TfrmPeriode::Godkend()
{
    TKOVDate fra;
    TKOVDate til;
    TKOVDate sidsteFra;
    TKOVDate sidsteTil;
    try {
        fra.SetAsInteger(Dato(edFraDato));
        til.SetAsInteger(Dato(edTilDato));
        sidsteFra.SetAsInteger(Dato(edSidsteFraDato));
        sidsteTil.SetAsInteger(Dato(edSidsteTilDato));
    } catch (const EKOVInvalidValue &) {
        VisFejl(fmErrorPanel, UgyldigVaerdi);
        return false;
    }
    if (!TValideringsController::ValiderPeriode(&fra, &til, edFraDato, edTilDato))
        return false;
    // Hidden, last year's dates cannot be corrected, so they are checked only where the user sees them.
    if (!FIngenSidsteAar
        && !TValideringsController::ValiderPeriode(&sidsteFra, &sidsteTil, edSidsteFraDato, edSidsteTilDato))
        return false;
    // The numbers sort as the dates do. A period ending 20231231 is refused when last year's ends
    // 20241231; equal end dates pass.
    if (!FIngenSidsteAar && til.AsInteger() < sidsteTil.AsInteger()) {
        VisFejlIBoks(TilFoerSidsteTil, {.Fokus = edSidsteTilDato});
        return false;
    }
    // On 15 March 2024 the limit is 20250315: that day itself is accepted, 20250316 is refused.
    if (til.AsInteger() > EtAarFremme()) {
        VisFejlIBoks(TilOverEtAar, {.Fokus = edTilDato});
        return false;
    }

    TSystemKlasse *system = SystemKlasse();
    // The server call gets a fresh task with just this period and these choices, so a refusal
    // leaves no trace in FOpgave. The guard frees it on each of the returns below.
    TOpgavevalgStateCO *ny = CreateNew<TOpgavevalgStateCO>();
    const auto frigiv = qScopeGuard([ny] { ny->Free(); });
    ny->opgoerelseFradato()->SetAsInteger(fra.AsInteger());
    ny->opgoerelseTildato()->SetAsInteger(til.AsInteger());
    // VAT counts only when last year's dates are shown too. The same value goes to the check of
    // existing tasks further down, so both calls see the same choice.
    const bool moms = FOpgave->momsIBrug() && !FIngenSidsteAar;
    ny->SetmomsIBrug(moms);
    ny->SetskatIBrug(FOpgave->skatIBrug());
    ny->SetdriftIBrug(FOpgave->driftIBrug());
    ny->SetlikvIBrug(FOpgave->likvIBrug());
    try {
        const TTimeglas timeglas;
        MedGenforsoeg([&] { return system->opgoerelseFacade()->hentStamopl(ny, false); });
    } catch (const EKOVSaveException &E) {
        // The error on the object goes before that of the call.
        const TKOVError *fejl = ny->Error() ? ny->Error() : KaldetsFejl(E);
        if (fejl && fejl->Code() == StamdataPasserIkke) {
            // This one error is put to the user as a question, and Yes continues with the task.
            // Style and title are changed on a clone, since the error itself belongs to the task
            // or the exception.
            const std::unique_ptr<TKOVError> spoergsmaal(fejl->Clone());
            spoergsmaal->SetStyle(TKOVError::QuestionStyle);
            spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
            if (system->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
                return false;
        } else {
            if (fejl)
                fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
            return false;
        }
    }
    if (!TjekEksisterendeOpgaver(
            moms, FOpgave->skatIBrug(), FOpgave->driftIBrug(), FOpgave->likvIBrug(), &fra, &til, fmErrorPanel))
        return false;
    FOpgave->TakeOverStamdata(ny);
    return true;
}

void TfrmPeriode::btnOkClick()
{
    if (Godkend())
        done(Q27ModalResult::mrOk);
}

bool TfrmPeriode::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // The focus moves first: leaving a date edit clears the panel, and the error must stay.
    if (Control)
        Control->setFocus();
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// True when the period may be used: the server has no warnings, or the user accepts those it has.
// A failed call gives false, with its error in Panel. Without a current member the system number
// is sent as 0.
bool TjekEksisterendeOpgaver(
    bool Moms, bool Skat, bool Drift, bool Likv, TKOVDate *FraDato, TKOVDate *TilDato, TfmErrorPanel *Panel)
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    TMultiError *advarsler = nullptr;
    const auto tjek = [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            delete advarsler;
            advarsler = nullptr;
            system->opgoerelseFacade()->checkModEksisterendeOpgaver(
                advarsler, Drift, Likv, Moms, Skat, systemNummer, FraDato, TilDato, false);
        });
    };
    if (!TfrmQ27::KaldOgVisFejl(Panel, tjek, {.Ryd = true, .KastUdenFejl = false}))
        return false;
    const std::unique_ptr<TMultiError> liste(advarsler);
    if (!liste || liste->Count() == 0)
        return true;
    return TOpfriskBeroertController::BekraeftAdvarsel(liste.get()) == TOpfriskBeroertController::Accepteret;
}

// Returns the dialog's modal result. The date pointers and Opgave may be null: a missing date is
// shown as empty and not written back. With Foreslaa, the proposal is fetched before the dialog
// appears and replaces the dates passed in.
int VisPeriodeForslag(TKOVDate *FraDato, TKOVDate *TilDato, TKOVDate *SidsteFraDato, TKOVDate *SidsteTilDato,
    QWidget *Owner, TOpgavevalgStateCO *Opgave, const QString &Caption, bool VisSidsteAar, bool Foreslaa)
{
    const std::unique_ptr<TfrmPeriode> dialog(TfrmQ27Dialog::Create<TfrmPeriode>(Owner));
    dialog->SaetOpgave(Opgave);
    const auto dato = [](const TKOVDate *D) { return D ? D->AsInteger() : 0; };
    dialog->SaetDatoer(dato(FraDato), dato(TilDato), dato(SidsteFraDato), dato(SidsteTilDato));
    if (Foreslaa)
        dialog->HentPeriodeForslag();
    dialog->SaetVisSidsteAar(VisSidsteAar);
    if (!Caption.isEmpty())
        dialog->setWindowTitle(Caption);
    const int resultat = dialog->exec();
    if (resultat == Q27ModalResult::mrOk && Opgave)
        Opgave->Assign(dialog->Opgave());
    // The dates are written back after a cancel as well, unlike Opgave, so the caller has to look
    // at the result before using them. Godkend lets no unreadable date through, but after a cancel
    // one may still stand in a field; it comes back as 0.
    const auto saet = [](TKOVDate *D, TQ27DateEdit *Edit) {
        if (!D)
            return;
        try {
            D->SetAsInteger(TfrmPeriode::Dato(Edit));
        } catch (const EKOVInvalidValue &) {
            D->SetAsInteger(0);
        }
    };
    saet(FraDato, dialog->edFraDato);
    saet(TilDato, dialog->edTilDato);
    saet(SidsteFraDato, dialog->edSidsteFraDato);
    saet(SidsteTilDato, dialog->edSidsteTilDato);
    return resultat;
}
