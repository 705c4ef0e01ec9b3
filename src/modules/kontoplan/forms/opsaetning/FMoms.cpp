/*
 * Shows the VAT rates in a modal dialog and hands the chosen one to a caller. The grid belongs to
 * the frame fmMoms; the dialog adds the buttons, the error panel and the result. VaelgMomssats
 * runs the whole path: it creates the dialog, calls Initialiser, runs exec and reads Valgt while
 * the dialog still exists. Both closing buttons first make the grid finish its current row.
 */
#include "modules/kontoplan/forms/opsaetning/FMoms.h"

#include <memory>

#include <QPushButton>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/opsaetning/frameMoms.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmMoms::TfrmMoms(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmMoms"));
    setWindowTitle(QStringLiteral("Momssats"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(fmMoms).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }));
    fmErrorPanel->SkjulPanel();

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(fmMoms->grMoms);
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { fmMoms->Genlaes(); }); });
}

void TfrmMoms::Initialiser(bool Overfoer, int FokusKolonne)
{
    pbOverfoer->setEnabled(Overfoer);
    fmMoms->Initialiser();
    fmMoms->SetErrorPanel(fmErrorPanel);
    FFokusKolonne = FokusKolonne;
}

void TfrmMoms::showEvent(QShowEvent *Event)
{
    // The zero timer fires from the event loop, once the showing is done. With this as its context
    // it is dropped if the dialog is destroyed first.
    TfrmQ27Dialog::showEvent(Event);
    // After the grid took the focus, which starts it in its first column.
    QTimer::singleShot(0, this, [this] { fmMoms->FokusKolonne(FFokusKolonne); });
}

TKOVForretningsKlasse *TfrmMoms::Valgt() const
{
    return FValgt ? fmMoms->AktuelSats() : nullptr;
}

void TfrmMoms::pbOverfoerClick()
{
    if (!fmMoms->grMoms->UpdateCurrentRow())
        return;
    // The empty new line is no rate.
    const TMomsSatsStateCO *sats = fmMoms->AktuelSats();
    // On the empty line the dialog still closes with mrOk, but FValgt is false, so Valgt answers
    // null and VaelgMomssats returns false.
    FValgt = sats && sats->Stored();
    done(Q27ModalResult::mrOk);
}

void TfrmMoms::pbLukClick()
{
    if (!fmMoms->grMoms->UpdateCurrentRow())
        return;
    FValgt = false;
    done(Q27ModalResult::mrCancel);
}

void TfrmMoms::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    fmMoms->OpdaterKontroller();
}

bool TfrmMoms::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmMoms::VaelgMomssats(QWidget *Owner, bool Overfoer, int FokusKolonne, TKOVForretningsKlasse *&Sats)
{
    const std::unique_ptr<TfrmMoms> dialog(TfrmQ27Dialog::Create<TfrmMoms>(Owner));
    dialog->Initialiser(Overfoer, FokusKolonne);
    // The result of exec is not used, because mrOk alone does not prove that a rate was chosen.
    dialog->exec();
    TKOVForretningsKlasse *valgt = dialog->Valgt();
    if (!valgt)
        return false;
    // The reference is taken before the dialog, and the frame with it, goes at the end of this
    // scope.
    valgt->IncRefCount();
    Sats = valgt;
    return true;
}
