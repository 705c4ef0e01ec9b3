/*
 * Lets the user decide on a waiting status slip: transfer it, leave it for now or reject it. Each
 * choice becomes a server call for the selected task's period and the current member, and its
 * errors go to the panel of the window that opened the dialog. A transfer can take two rounds,
 * since warnings are put to the user and accepted ones are sent back with a higher accept level.
 * The show function supplies the message text and runs the dialog.
 */
#include "modules/opgoerelse/forms/status/FOverfoerStatusOplysninger.h"

#include <functional>
#include <memory>
#include <utility>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

using namespace Q27Layout;

namespace {

// The question before a rejection.
constexpr int kAfvisSpoergsmaal = 1501066;
// The accept level of a transfer whose warnings the user accepted.
constexpr int kAdvarslerAccepteret = 64;

} // namespace

TfrmOverfoerStatusOplysninger::TfrmOverfoerStatusOplysninger(TfmErrorPanel *EjersFejlpanel, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FEjersFejlpanel(EjersFejlpanel)
{
    setObjectName(QStringLiteral("frmOverfoerStatusOplysninger"));
    setWindowTitle(QString::fromUtf8("Overfør statusoplysninger"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
                   Q27_CONTROL(lbTekst).WordWrap().MinimumWidth(360),
                   Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption("Ov&erfør").Default(),
                       Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault(),
                       Q27_CONTROL(pbAfvis).Caption("&Afvis").NoAutoDefault(),
                       Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
               })
            .KeepMinimumSize());

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { Annuller(); });
    connect(pbAfvis, &QPushButton::clicked, this, [this] { Afvis(); });
    // Help is the one button here that leaves the dialog open.
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(pbOverfoer);
}

void TfrmOverfoerStatusOplysninger::Overfoer()
{
    TSystemKlasse *system = SystemKlasse();
    KaldOgVisFejl(FEjersFejlpanel,
        [&] {
            TTimeglas timeglas;
            // The first lambda sends the transfer and may hand back warnings. If the user accepts
            // them, the second lambda supplies level 64 and the first one runs again with that
            // value in Accept.
            BekraeftOgSendIgen<TMultiError>(
                [&](TMultiError *&Advarsler, int Accept) {
                    TMultiError *fejl = nullptr;
                    const int fra = system->opgaveValgFradato();
                    const int til = system->opgaveValgTildato();
                    const int systemNummer = FacadeCalls::MedlemSystemNummer();
                    // A repeat after a lost answer would be refused: the slip no longer waits.
                    GemEnGang(
                        [&] {
                            SystemKlasse()->opgoerelseFacade()->overfoerStatusSeddel(
                                fejl, fra, Accept, Advarsler, systemNummer, til);
                        },
                        [&] {
                            // Asks the server whether the slip of this period and member has been
                            // transferred. GemEnGang can then tell a lost answer from a transfer
                            // that was not carried out.
                            return SystemKlasse()->opgoerelseFacade()->statusSeddelOverfoert(fra, systemNummer, til);
                        });
                    // The pointer takes over the list at once, so it is freed also when it is
                    // empty.
                    const std::unique_ptr<TMultiError> fejlListe(fejl);
                    // The server's errors end the transfer; warnings that came with them are not asked.
                    if (fejlListe && fejlListe->Count() > 0) {
                        if (FEjersFejlpanel)
                            FEjersFejlpanel->VisFejlOgPanel(fejlListe.get(), TfmErrorPanel::tyFejl, false);
                        // Deletes the warnings and sets the caller's pointer to null in one step,
                        // so the pointer is not left dangling and no question follows.
                        delete std::exchange(Advarsler, nullptr);
                    }
                },
                [](const TMultiError &) { return kAdvarslerAccepteret; });
        },
        {.Bip = true});
    done(Q27ModalResult::mrOk);
}

// Leaving the slip is a server call of its own, not just a closed window; the dialog then ends
// with mrCancel.
void TfrmOverfoerStatusOplysninger::Annuller()
{
    TSystemKlasse *system = SystemKlasse();
    KaldOgVisFejl(FEjersFejlpanel,
        [&] {
            TTimeglas timeglas;
            system->opgoerelseFacade()->annullerStatusSeddel(
                system->opgaveValgFradato(), FacadeCalls::MedlemSystemNummer(), system->opgaveValgTildato());
        },
        {.Bip = true});
    done(Q27ModalResult::mrCancel);
}

// Asks before it rejects. Any answer but yes returns before the server call and leaves the dialog
// open, so the user can still choose one of the other buttons.
void TfrmOverfoerStatusOplysninger::Afvis()
{
    TSystemKlasse *system = SystemKlasse();
    QApplication::beep();
    std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), kAfvisSpoergsmaal, QString()));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    if (system->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
        return;
    KaldOgVisFejl(FEjersFejlpanel,
        [&] {
            TTimeglas timeglas;
            system->opgoerelseFacade()->afvisStatusSeddel(
                system->opgaveValgFradato(), FacadeCalls::MedlemSystemNummer(), system->opgaveValgTildato());
        },
        {.Bip = true});
    done(Q27ModalResult::mrCancel);
}

void VisOverfoerStatusOplysninger(QWidget *Opgavevalg, TfmErrorPanel *FejlPanel, const TKOVError *Fejl)
{
    std::unique_ptr<TfrmOverfoerStatusOplysninger> dialog(
        TfrmQ27Dialog::Create<TfrmOverfoerStatusOplysninger>(FejlPanel, Opgavevalg));
    if (Fejl) {
        // GetErrorText writes the server's text into the error it is given, and Fejl is const, so
        // the text is fetched into a copy. Without an error the label is not set.
        std::unique_ptr<TKOVError> tekst(Fejl->Clone());
        SystemKlasse()->GetErrorText(tekst.get());
        dialog->lbTekst->setText(tekst->Text());
    }
    dialog->exec();
}
