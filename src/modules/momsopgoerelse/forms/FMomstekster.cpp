/*
 * Lays out a grid of text rows over one object controller and one edit session, and carries the
 * rows between the facade and the screen. The first show loads the list. After that the edit
 * session's commit runs GemRaekke, which moves the current row's values into its object, validates
 * it and sends it, so OK saves through the same handler. Load, validation and save errors all end
 * in the one error panel.
 */
#include "modules/momsopgoerelse/forms/FMomstekster.h"

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/momsopgoerelse/co/MomsTekstStateCO.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"

namespace {

const TQ27Kolonne kMomstekstKolonner[] = {
    {"Linienr", "", "linienr", tyInteger, 60, 6, 6, 0, taRightJustify},
    {"Tekst", "", "tekst", tyString, 280, 35, 0, 0, taLeftJustify, true},
    {"Sekvensnr", "", "sekvensnr", tyInteger, 70, 2, 2, 0, taRightJustify, true},
};

} // namespace

TfrmMomstekster::TfrmMomstekster(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmMomstekster"));
    setWindowTitle(QStringLiteral("Momstekster"));

    using namespace Q27Layout;
    // The control, controller and session pointers are null until Build has run, so all set-up
    // that uses them has to follow it.
    Build(this,
        Column({
            Q27_CONTROL(grMomstekster).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbFortryd).Caption(QStringLiteral("Fortryd")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("Hjælp")).NoAutoDefault(),
                Q27_CONTROL(pbOK).Caption(QStringLiteral("OK")).Default()}),
        }),
        {Q27_CONTROLLER(pocMomstekster).Class<TMomsTekstStateCO>().Session(Q27_SESSION(esMomstekster))});
    fmErrorPanel->SkjulPanel();
    TilfoejKolonner(grMomstekster, kMomstekstKolonner);
    DimensionLinier::OpsaetGrid(grMomstekster, pocMomstekster, nullptr, 220);
    // The screen has no action for a new text, so the grid offers no empty row to type one in.
    grMomstekster->SetKOVMaintainEmptyLine(false);

    esMomstekster->SetOnKOVPostCommit([this](QObject *) { GemRaekke(); });
    VisRaekkefejl(esMomstekster, fmErrorPanel);
    connect(pbFortryd, &QPushButton::clicked, this, [this] { FortrydClick(); });
    connect(pbOK, &QPushButton::clicked, this, [this] { pbOKClick(); });
    SetFirstControl(grMomstekster);
    SaetGenindlaesning([this] { Indlaes(); });
}

TfrmMomstekster::~TfrmMomstekster()
{
    // The controller lets go of its object and the grid of its lookup controller before the rows
    // are cleared.
    pocMomstekster->SetObject(nullptr);
    grMomstekster->SetKOVLookupObjectController(nullptr);
    grMomstekster->ClearList();
}

void TfrmMomstekster::VisMomstekster(QWidget *Owner)
{
    // The dialog is destroyed when exec returns, not with Owner, so the next opening starts with
    // FVist false and loads the list again.
    const std::unique_ptr<TfrmMomstekster> dialog(TfrmQ27Dialog::Create<TfrmMomstekster>(Owner));
    dialog->exec();
}

void TfrmMomstekster::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Qt can send a show event again, for instance when a minimised window is restored; only the
    // first one loads, so later ones do not replace rows being edited.
    if (FVist)
        return;
    FVist = true;
    Indlaes();
}

TMomsTekstStateCO *TfrmMomstekster::AktuelTekst() const
{
    // Null when there is no current row, so callers test the result first.
    return dynamic_cast<TMomsTekstStateCO *>(pocMomstekster->CurrentObject());
}

void TfrmMomstekster::Indlaes()
{
    fmErrorPanel->RydFejl();
    const TTimeglas timeglas;
    TKOVObjectList *tekster = nullptr;
    // The guard holds the pointer by reference, so it frees the list the call has put there,
    // whether or not it was shown.
    const auto frigiv = qScopeGuard([&tekster] { FreeAndNilObjectList(tekster); });
    if (KaldOgVisFejl(fmErrorPanel, [&tekster] {
            tekster = MedGenforsoeg([] { return SystemKlasse()->momsOpgoerelseFacade()->listMomsTekst(); });
        }))
        grMomstekster->ShowList(tekster);
}

void TfrmMomstekster::GemRaekke()
{
    fmErrorPanel->RydFejl();
    TMomsTekstStateCO *tekst = AktuelTekst();
    if (!tekst)
        return;
    // Validate runs only when UpdateObject has succeeded. If either fails, the row's own error is
    // shown and nothing is sent.
    if (!pocMomstekster->UpdateObject() || !tekst->Validate()) {
        VisFejl(fmErrorPanel, tekst->Error(), tekst);
        return;
    }
    const auto gem = [tekst] {
        const TTimeglas timeglas;
        MedGenforsoeg([tekst] { SystemKlasse()->momsOpgoerelseFacade()->saveMomsTekst(tekst); });
    };
    // The refusal goes on to the edit session, whose commit fails with it.
    const auto videre = [](const EKOVSaveException &) { throw; };
    KaldOgVisFejl(
        fmErrorPanel, gem, {.Ryd = true, .Obj = tekst, .Bip = true, .KastUdenFejl = false, .Derefter = videre});
}

void TfrmMomstekster::FortrydClick()
{
    // Only the open cell edit is dropped. Nothing is fetched from the server: the row is redrawn
    // from its object as it stands.
    grMomstekster->CancelCellEdit();
    if (TMomsTekstStateCO *tekst = AktuelTekst()) {
        if (const int raekke = grMomstekster->GetObjectList()->IndexOf(tekst); raekke >= 0)
            grMomstekster->RedrawRow(raekke);
    }
}

void TfrmMomstekster::pbOKClick()
{
    // The row being edited must be accepted before the session commits; a false answer keeps the
    // dialog open.
    if (!grMomstekster->UpdateCurrentRow())
        return;
    // GemRaekke has already shown a refusal in the panel before throwing it on, so here it only
    // stops the dialog from closing.
    try {
        esMomstekster->Commit();
    } catch (const EKOVSaveException &) {
        return;
    }
    done(Q27ModalResult::mrOk);
}

bool TfrmMomstekster::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
