/*
 * Runs a modal dialog around the frame fmBetalingsarter and hands back a payment type code or an
 * account. The static functions create the dialog, call Initialiser, run it and read the result
 * only when Overfoert is true. That answer comes from FValgt, which pbOverfoerClick sets and
 * pbLukClick clears. Both buttons first commit the current grid row and leave the dialog open when
 * that fails.
 */
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"

#include <memory>

#include <QKeyEvent>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/dimensioner/frameBetalingsarter.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmBetalingsarter::TfrmBetalingsarter(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBetalingsarter"));
    setWindowTitle(QStringLiteral("Betalingsarter"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(fmBetalingsarter).Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }));

    // The connections must follow Build, because the control pointers start as null.
    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(fmBetalingsarter->grBetalingsarter);
}

void TfrmBetalingsarter::Initialiser(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand)
{
    // Write access is set before the frame is initialised, so the frame already knows it when it
    // starts up.
    fmBetalingsarter->SetSkriveadgang(
        DimensionLinier::HarSkriveadgang(fmBetalingsarter, TBetalingsArterGridController::NiveauTegn()));
    fmBetalingsarter->Initialiser(Owner, VaelgTilladt, Tilstand);
    if (fmBetalingsarter->TilpasKolonner() > 0)
        adjustSize();
    // With VaelgTilladt false the button that sets FValgt is disabled, so VaelgBetalingsart
    // answers false and VaelgBetalingsartKonto null.
    pbOverfoer->setEnabled(VaelgTilladt);
}

void TfrmBetalingsarter::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Access is worked out again on each show, since the dialog's own access for the user may have
    // changed after Initialiser ran.
    fmBetalingsarter->SetSkriveadgang(
        DimensionLinier::HarSkriveadgang(fmBetalingsarter, TBetalingsArterGridController::NiveauTegn()));
}

void TfrmBetalingsarter::ValgtKode(QString &Kode)
{
    Kode = fmBetalingsarter->ValgtKode();
}

TQ27KontoNr *TfrmBetalingsarter::AktuelKonto()
{
    return fmBetalingsarter->AktuelKonto();
}

void TfrmBetalingsarter::pbOverfoerClick()
{
    if (!fmBetalingsarter->grBetalingsarter->UpdateCurrentRow())
        return;
    // A code is required only while raBetalingsart is checked; the other transfer kinds need no
    // grid row. With an empty code the dialog shows the error, moves the focus to the grid and
    // stays open.
    if (fmBetalingsarter->raBetalingsart->isChecked() && fmBetalingsarter->AktuelKode().isEmpty()) {
        VisFejl(fmBetalingsarter->fmErrorPanel, TfmBetalingsarter::IngenBetalingsartFejl);
        fmBetalingsarter->grBetalingsarter->setFocus();
        fmBetalingsarter->OpdaterKontroller();
        return;
    }
    FValgt = true;
    done(Q27ModalResult::mrOk);
}

void TfrmBetalingsarter::pbLukClick()
{
    // Closing commits the row too, so a pending edit is not silently dropped.
    if (!fmBetalingsarter->grBetalingsarter->UpdateCurrentRow())
        return;
    FValgt = false;
    done(Q27ModalResult::mrCancel);
}

void TfrmBetalingsarter::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    fmBetalingsarter->OpdaterKontroller();
}

bool TfrmBetalingsarter::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmBetalingsarter->fmErrorPanel, Error, Control);
}

bool TfrmBetalingsarter::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    // Only Shift, Alt and Ctrl are kept, so other modifier flags, such as the keypad's, do not
    // stop F12. Those three leave the key unhandled.
    const Qt::KeyboardModifiers skift
        = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if (Event->key() != Qt::Key_F12 || skift != Qt::NoModifier)
        return false;
    fmBetalingsarter->VisKontokort();
    return true;
}

bool TfrmBetalingsarter::VaelgBetalingsart(QWidget *Owner, bool VaelgTilladt, QString &Kode)
{
    const std::unique_ptr<TfrmBetalingsarter> dialog(TfrmQ27Dialog::Create<TfrmBetalingsarter>(Owner));
    dialog->Initialiser(Owner, VaelgTilladt, TfmBetalingsarter::RedigerKonti);
    dialog->exec();
    // The result of exec is not used. FValgt starts false and only pbOverfoerClick sets it, so
    // closing the dialog in another way counts as no choice and leaves Kode untouched.
    if (!dialog->Overfoert())
        return false;
    dialog->ValgtKode(Kode);
    return true;
}

TQ27KontoNr *TfrmBetalingsarter::VaelgBetalingsartKonto(QWidget *Owner, bool VaelgTilladt, quint8 Tilstand)
{
    const std::unique_ptr<TfrmBetalingsarter> dialog(TfrmQ27Dialog::Create<TfrmBetalingsarter>(Owner));
    dialog->Initialiser(Owner, VaelgTilladt, Tilstand);
    dialog->exec();
    // The account is fetched while the dialog still exists, as the unique_ptr destroys it on
    // return; the number object must therefore not depend on the dialog.
    return dialog->Overfoert() ? dialog->AktuelKonto() : nullptr;
}
