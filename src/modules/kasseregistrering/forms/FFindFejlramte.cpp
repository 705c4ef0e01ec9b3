/*
 * Runs a search for flagged cash-book postings within a period, in one of three kinds that share a
 * dialog and differ in texts, codes and proposed dates. VisFraKasseregistrering drives it: Opret
 * builds the dialog and sets its kind, foreslaaPeriode fills the two dates, and btnFindClick
 * checks them and runs the search. The kind is kept in the controller, which also hands out the
 * postings found. It must be set before the period is proposed, since the proposal is chosen by
 * it. mrOk means that the search ran, so the result may still be empty.
 */
#include "modules/kasseregistrering/forms/FFindFejlramte.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "controls/FormUtil.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/controlclasses/AfstemController.h"
#include "modules/kasseregistrering/controlclasses/FindFejlRamteController.h"
#include "modules/kasseregistrering/controlclasses/ValideringsController.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// What sets one kind of search apart from the others. Setfejltype copies the two codes into the
// dialog, so the caller can still ask for IngenFundetKode after exec has returned. The texts hold
// Danish letters and are therefore read with QString::fromUtf8.
struct TSoegning
{
    const char *Caption;
    const char *Vejledning;
    int IngenFundetKode;
    int HelpContext;
};

// By kind 1 to 3.
constexpr TSoegning kSoegninger[] = {
    {"Find fejlramte I/S-posteringer", "Der søges efter posteringer med fejl ", 1610130, 70109000},
    {"Find posteringer med advarsler", "Der søges efter posteringer med advarsler ", 1610183, 70108000},
    {"Find posteringer til faktura", "Der søges efter posteringer til faktura ", 1638100, 70115000},
};

// The tasks of the task dialog whose own period the I/S search takes.
bool OpgaveMedEgenPeriode(int Opgave)
{
    return Opgave == 2 || Opgave == 6;
}

// The date is set on the object behind the edit, so ShowValue must follow for the visible text to
// match it.
void SaetDatoFelt(TQ27DateEdit *Edit, int Dato)
{
    Edit->GetDate()->SetAsInteger(Dato);
    Edit->ShowValue();
}

} // namespace

TfrmFindFejlramte::TfrmFindFejlramte(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FKontroller(std::make_unique<TFindFejlRamteController>())
{
    setObjectName(QStringLiteral("frmFindFejlramte"));
    setWindowTitle(QStringLiteral("Find fejlramte posteringer"));
    setProperty("HelpContext", FHelpContext);

    Build(this,
        Column({
            Q27_CONTROL(laVejledendeText).Caption("Der søges efter posteringer med fejl og advarsler"),
            Row({Q27_CONTROL(laForPerioden).Caption("for perioden"), Q27_CONTROL(edFradato),
                Q27_CONTROL(laTil).Caption("til"), Q27_CONTROL(edTildato), Stretch()}),
            Row({Stretch(), Q27_CONTROL(btnFind).Caption("&Find").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext).Stretch(1),
        }));
    setMinimumSize(632, 196);
    for (TQ27DateEdit *edit : {edFradato, edTildato})
        edit->setMaxLength(8);
    edFradato->SetKOVAutoskip(true);
    laForPerioden->setBuddy(edFradato);
    laTil->setBuddy(edTildato);

    connect(btnFind, &QPushButton::clicked, this, [this] { btnFindClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [this] { pbHjaelpClick(); });
    SetFirstControl(edFradato);
}

// Defaulted here and not in the header, because the unique_ptr member needs the full controller
// class to delete it and the header only declares that class.
TfrmFindFejlramte::~TfrmFindFejlramte() = default;

TfrmFindFaktura::TfrmFindFaktura(QWidget *Owner)
    : TfrmFindFejlramte(Owner)
{
    // This title stands until Setfejltype puts the caption from kSoegninger in its place, which
    // Opret does at once.
    setWindowTitle(QStringLiteral("Find faktura posteringer"));
}

TfrmFindFejlramte *TfrmFindFejlramte::Opret(QWidget *Ejer, int Fejltype)
{
    TfrmFindFejlramte *dialog = nullptr;
    // A kind outside the table also lands in the default branch. Setfejltype then ignores it, so
    // such a dialog keeps the constructor's texts and a not-found code of 0.
    switch (Fejltype) {
    case TFindFejlRamteController::ftFejlIS:
        dialog = TfrmQ27Dialog::Create<TfrmFindFejlIS>(Ejer);
        break;
    case TFindFejlRamteController::ftFaktura:
        dialog = TfrmQ27Dialog::Create<TfrmFindFaktura>(Ejer);
        break;
    default:
        dialog = TfrmQ27Dialog::Create<TfrmFindFejlAdvarsler>(Ejer);
        break;
    }
    dialog->Setfejltype(Fejltype);
    return dialog;
}

void TfrmFindFejlramte::VisFraKasseregistrering(TfrmKasseregistrering &Skaerm, int Fejltype)
{
    TfmPosteringsGrid *grid = Skaerm.framePosteringsGrid;
    const bool faktura = Fejltype == TFindFejlRamteController::ftFaktura;
    grid->LukHint(false);
    // When the grid refuses to be left, no dialog opens and the messages on the screen's panel
    // stay as they are.
    if (!grid->KanForlade())
        return;
    Skaerm.ErrorPanel()->RydAlt();
    // Skaerm is the Qt parent, but the unique_ptr deletes the dialog on return, and its controller
    // goes with it. A deleted child leaves its parent's list, so the parent does not delete it
    // again.
    const std::unique_ptr<TfrmFindFejlramte> dialog(Opret(&Skaerm, Fejltype));
    dialog->foreslaaPeriode();
    if (dialog->exec() == Q27ModalResult::mrOk) {
        TKOVObjectList *fundne = dialog->Kontroller()->Fundne();
        if (fundne->Count() > 0) {
            grid->VisEksternListe(
                faktura ? QStringLiteral("V i s   f a k t u r a ") : QStringLiteral("V i s   a d v a r s l e r "),
                fundne);
            if (faktura)
                grid->SaetVisning(1);
        } else {
            // The message names the searched period, read back from the dialog's own fields, so it
            // has to be built while the dialog still exists.
            QString fra;
            QString til;
            TUtil::DatoTilTekst(dialog->edFradato->GetDate(), fra);
            TUtil::DatoTilTekst(dialog->edTildato->GetDate(), til);
            const std::unique_ptr<TKOVError> ingen(
                TKOVError::CreateFmt(QString(), dialog->IngenFundetKode(), QString(), {fra, til}));
            Skaerm.ErrorPanel()->SaetFasteFejl(ingen.get(), TfmErrorPanel::tyAdvarsel, true);
        }
    }
    grid->grPosteringer->setFocus();
}

int TfrmFindFejlramte::fejltype() const
{
    return FKontroller->Fejltype;
}

void TfrmFindFejlramte::Setfejltype(int Value)
{
    // Kinds count from 1 and the table from 0: kind 2 reads entry 1, the warnings, with not-found
    // code 1610183. Anything outside the range leaves texts, codes and the controller's kind
    // untouched.
    if (Value < TFindFejlRamteController::ftFejlIS || Value > TFindFejlRamteController::ftFaktura)
        return;
    const TSoegning &s = kSoegninger[Value - 1];
    setWindowTitle(QString::fromUtf8(s.Caption));
    laVejledendeText->setText(QString::fromUtf8(s.Vejledning));
    FIngenFundetKode = s.IngenFundetKode;
    FHelpContext = s.HelpContext;
    setProperty("HelpContext", FHelpContext);
    FKontroller->Fejltype = Value;
}

void TfrmFindFejlramte::foreslaaPeriode()
{
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const TTimeglas timeglas;
    TAfstemController afstem(system->aktueltMedlemSystemNummer(), nullptr, this);
    TKOVDate fra;
    TKOVDate til;
    const auto foreslaa = [&](bool Foreslaaet) {
        if (!Foreslaaet)
            return;
        SaetDatoFelt(edFradato, fra.AsInteger());
        SaetDatoFelt(edTildato, til.AsInteger());
    };
    switch (FKontroller->Fejltype) {
    case TFindFejlRamteController::ftFejlIS:
        if (OpgaveMedEgenPeriode(system->opgaveValgValgtOpgave())) {
            SaetDatoFelt(edFradato, system->opgaveValgFradato());
            SaetDatoFelt(edTildato, system->opgaveValgTildato());
        } else {
            // Two things must hold before the dates are used: the call went through, and it
            // reported a proposal. The flag starts as false for a call that fails before setting
            // it.
            bool foreslaaet = false;
            const auto kald = [&] { foreslaaet = afstem.ForeslaaISPeriode(afstem.sysNummer, fra, til); };
            foreslaa(KaldOgVisFejl(fmErrorPanel, kald, {.Ryd = true}) && foreslaaet);
        }
        break;
    case TFindFejlRamteController::ftAdvarsler:
        foreslaa(KaldOgVisFejl(
            fmErrorPanel, [&] { afstem.ForeslaaSoegePeriode(afstem.sysNummer, fra, til); }, {.Ryd = true}));
        break;
    case TFindFejlRamteController::ftFaktura: {
        const int afstemtTil = system->opgaveValgAfstemtTil();
        // The number is split as year, month and day: 20230630 gives 30 June 2023, and the
        // proposal then runs from 1 July 2023 to 30 June 2024. Zero, or digits that form no real
        // date, leave both fields as they were.
        const QDate afstemt(afstemtTil / 10000, afstemtTil / 100 % 100, afstemtTil % 100);
        if (afstemtTil > 0 && afstemt.isValid()) {
            SaetDatoFelt(edFradato, DatoTal(afstemt.addDays(1)));
            SaetDatoFelt(edTildato, DatoTal(afstemt.addYears(1)));
        }
        break;
    }
    }
}

void TfrmFindFejlramte::btnFindClick()
{
    TKOVDate fra;
    TKOVDate til;
    // StoreText throws on text it cannot read as a date. The code then goes to the panel and the
    // dialog stays open without a search.
    try {
        edFradato->StoreText();
        edTildato->StoreText();
        fra.Assign(edFradato->GetDate());
        til.Assign(edTildato->GetDate());
    } catch (const EKOVInvalidValue &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), E.Code, QString()));
        visFejlmeddelelse(fejl.get(), nullptr);
        return;
    }
    if (!TValideringsController::ValiderPeriode(&fra, &til, edFradato, edTildato))
        return;
    TSystemKlasse *system = SystemKlasse();
    const int sysNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    // True when the call succeeded, even if it found nothing; the caller counts the postings. Find
    // takes the end of the period before its start, the reverse of ValiderPeriode. The timeglas
    // object lives inside the callback, so it is gone before the outcome is handled.
    const bool fundet = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            FKontroller->Find(system->aktuelKontoplan(), system->aktuelKredsnr(), fmErrorPanel, &til, &fra, sysNummer);
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (fundet)
        done(Q27ModalResult::mrOk);
}

void TfrmFindFejlramte::pbHjaelpClick()
{
    if (TSystemKlasse *system = SystemKlasse())
        system->ShowHelp(FHelpContext);
}

bool TfrmFindFejlramte::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    if (Control)
        Control->setFocus();
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
