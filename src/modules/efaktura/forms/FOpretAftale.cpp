/*
 * Lets the user choose a payment solution, shows the matching input frame and sends the finished
 * agreement to the server. A choice goes through BetalingsloesningValgt to VisAftaleFrame, which
 * keeps at most one frame alive in FFrame. Both buttons end in done, where mrCancel closes at once
 * and other results close only if OpretAftale succeeds. OpretAftale has the frame validate, gets
 * the agreement from it and sends it; when it returns false, the dialog stays open with the input
 * intact.
 */
#include "modules/efaktura/forms/FOpretAftale.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "controls/Q27ComboBox.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/efaktura/businessclasses/ActivateServiceAgreementStateCO.h"
#include "modules/efaktura/businessclasses/BcAftaleCertifikatStateCO.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/efaktura/forms/frameOpretAftale.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The combo's value of no payment solution we know.
constexpr int kUgyldigLoesning = int(0x80000001);

} // namespace

TfrmOpretAftale::TfrmOpretAftale(QWidget *Owner, qint64 KredsCvr, int KredsNr)
    : TfrmQ27Dialog(Owner)
    , FKredsCvr(KredsCvr)
    , FKredsNr(KredsNr)
{
    setObjectName(QStringLiteral("frmOpretAftale"));
    setWindowTitle(QStringLiteral("Tilmeld ny aftale"));

    Build(this,
        Column({
            Q27_CONTROL(lblForudsaetning)
                .Caption(QString::fromUtf8("Før tilmeldingen kan ske, skal der være oprettet en aftale i banken."))
                .WordWrap(),
            Q27_CONTROL(lblVejledning)
                .Caption(
                    QString::fromUtf8("Vælg betalingsløsning og udfyld nedenstående felter og tryk [Opret aftale]"))
                .WordWrap(),
            Form({Field(QString::fromUtf8("Betalingsløsning:"), Q27_CONTROL(cbBetalingsloesning).MinimumWidth(220))}),
            Q27_CONTROL(pnlAftale).MinimumSize(420, 140),
            Stretch(),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnAnnuller).Caption("A&nnuller").NoAutoDefault(),
                Q27_CONTROL(btnOpretAftale).Caption("&Opret aftale").Default()}),
        }));
    fmErrorPanel->SkjulPanel();
    pnlAftale->setVisible(false);
    // The combo is filled before its change handler is attached, so filling it cannot run
    // BetalingsloesningValgt.
    FyldBetalingsloesninger();

    cbBetalingsloesning->SetOnChange([this](QObject *) { BetalingsloesningValgt(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnOpretAftale, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(cbBetalingsloesning);
    UpdateControlStates();
}

TfrmOpretAftale::~TfrmOpretAftale() = default;

void TfrmOpretAftale::FyldBetalingsloesninger()
{
    cbBetalingsloesning->SetUseValues(true);
    cbBetalingsloesning->SetItems({TBcAftaleCertifikatStateCO::BetalLosningText(TfmOpretAftaleBCKK::BetalLosning),
        TBcAftaleCertifikatStateCO::BetalLosningText(TfmOpretAftaleDBKK::BetalLosning)});
    // Texts and values are paired by position. A new solution must be added at the same place in
    // both lists, and to the switch in VisAftaleFrame.
    cbBetalingsloesning->SetValues(
        {QString::number(TfmOpretAftaleBCKK::BetalLosning), QString::number(TfmOpretAftaleDBKK::BetalLosning)});
    // Nothing is chosen at first, so there is no frame and the create button stays disabled until
    // the user picks a solution.
    cbBetalingsloesning->SetItemIndex(-1);
}

void TfrmOpretAftale::BetalingsloesningValgt()
{
    if (cbBetalingsloesning->ItemIndex() < 0) {
        pnlAftale->setVisible(false);
    } else {
        // Text that is not a number makes toInt return 0 with erTal false. It is mapped to
        // kUgyldigLoesning, which matches no case in VisAftaleFrame and so hides the panel.
        bool erTal = false;
        const int loesning = cbBetalingsloesning->Value().toInt(&erTal);
        // The edit reports every keystroke; the frame being typed in stays while its solution does.
        if (const int valgt = erTal ? loesning : kUgyldigLoesning; !FFrame || valgt != FVistLoesning)
            VisAftaleFrame(valgt);
    }
    UpdateControlStates();
}

void TfrmOpretAftale::VisAftaleFrame(int BetalLosning)
{
    // Whatever was typed in the old frame is lost here. The pointer is cleared at once because the
    // default branch returns without making a new frame, and other methods test FFrame before
    // using it.
    delete FFrame;
    FFrame = nullptr;
    FVistLoesning = BetalLosning;
    switch (BetalLosning) {
    case TfmOpretAftaleBCKK::BetalLosning:
        pnlAftale->setVisible(true);
        FFrame = new TfmOpretAftaleBCKK(pnlAftale, FKredsCvr, FKredsNr);
        break;
    case TfmOpretAftaleDBKK::BetalLosning:
        pnlAftale->setVisible(true);
        FFrame = new TfmOpretAftaleDBKK(pnlAftale, FKredsCvr, FKredsNr);
        break;
    default:
        pnlAftale->setVisible(false);
        return;
    }
    // A child created under a parent that is already visible stays hidden until it is shown
    // explicitly.
    FFrame->show();
    FFrame->SaetFokus();
}

void TfrmOpretAftale::showEvent(QShowEvent *Event)
{
    // The base class handles the event first, so that a frame chosen before the dialog was on
    // screen gets the focus last.
    TfrmQ27Dialog::showEvent(Event);
    if (FFrame)
        FFrame->SaetFokus();
}

void TfrmOpretAftale::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // isVisibleTo ignores whether the dialog itself is on screen. Plain isVisible would be false
    // for the panel until the dialog is shown.
    btnOpretAftale->setEnabled(FFrame && pnlAftale->isVisibleTo(this));
}

void TfrmOpretAftale::done(int Result)
{
    // The order of the test matters: on mrCancel, OpretAftale is not called, so cancelling neither
    // validates nor sends anything.
    if (Result == Q27ModalResult::mrCancel || OpretAftale())
        TfrmQ27Dialog::done(Result);
}

bool TfrmOpretAftale::OpretAftale()
{
    fmErrorPanel->RydFejl();
    if (!FFrame)
        return false;
    TKOVError *valideret = nullptr;
    const bool gyldig = FFrame->Valider(valideret);
    // The frame reports through a raw pointer, which is owned here from now on. An error object
    // stops the creation whatever Valider answered.
    if (const std::unique_ptr<TKOVError> fejl(valideret); fejl) {
        VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true});
        return false;
    }
    // A frame may also refuse without an error object; then the dialog stays open with no new
    // message.
    if (!gyldig)
        return false;
    TActivateServiceAgreementStateCO *aftale = FFrame->Aftale();
    if (!aftale)
        return false;
    // Declared outside the call so that the server's objections outlive the lambda and can be
    // shown afterwards.
    std::unique_ptr<TMultiError> indsigelser;
    const bool sendt = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] {
            // Each attempt starts with its own null pointer, and ownership is taken only once the
            // call has returned, so a retry never mixes in results from an earlier attempt.
            TMultiError *fejl = nullptr;
            SystemKlasse()->efakturaFacade()->activateServiceAgreementWithCheck(aftale, fejl);
            indsigelser.reset(fejl);
        });
    });
    if (!sendt)
        return false;
    // A completed call is not yet an accepted agreement: the server can answer with objections.
    // Null or an empty collection means there were none.
    if (indsigelser && indsigelser->Count() > 0) {
        VisFejl(fmErrorPanel, indsigelser.get(), {.Ryd = true});
        return false;
    }
    return true;
}
