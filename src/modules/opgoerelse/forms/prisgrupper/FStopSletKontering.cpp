/*
 * Asks for a range of specification numbers and returns it through the caller's two references;
 * nothing is stopped or deleted here, that is left to the caller. VisStopSletKontering creates the
 * dialog, Opsaet fills it, and exec runs until a button ends it. The OK path passes a check that
 * the range is not reversed, and a failed check keeps the dialog open. The range has no state of
 * its own: the two edit fields hold it and are read when it is needed.
 */
#include "modules/opgoerelse/forms/prisgrupper/FStopSletKontering.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmStopSletKontering::TfrmStopSletKontering(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStopSletKontering"));
    setWindowTitle(QStringLiteral("Stop/slet kontering"));
    setProperty("HelpContext", HelpContext);
    Build(this,
        Column({
            Q27_CONTROL(lblLedeTekst),
            Row({Field(QStringLiteral("Specifikationsnummer  Fra"), Q27_CONTROL(edFra).MinimumWidth(40)),
                Field(QStringLiteral("Til"), Q27_CONTROL(edTil).MinimumWidth(40)), Stretch()}),
            Q27_CONTROL(errPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbStopSlet).Caption("Stop").Default(),
                Q27_CONTROL(pbAnnuller).Caption("Annuller").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("Hjælp").NoAutoDefault()}),
        }));
    lblLedeTekst->setWordWrap(true);
    lblLedeTekst->setMinimumWidth(360);
    edFra->SetKOVCifre(2);
    edTil->SetKOVCifre(2);
    errPanel->SkjulPanel();
    connect(pbStopSlet, &QPushButton::clicked, this, [this] { pbStopSletClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
}

int TfrmStopSletKontering::VisStopSletKontering(
    QWidget *Owner, TKOVError *Meddelelse, int Mode, int &FraSpec, int &TilSpec, int Grundkonto)
{
    const std::unique_ptr<TfrmStopSletKontering> dialog(TfrmQ27Dialog::Create<TfrmStopSletKontering>(Owner));
    dialog->Opsaet(Meddelelse, Mode, FraSpec, TilSpec, Grundkonto);
    const int resultat = dialog->exec();
    // On any other result the caller's numbers keep the values they came in with. The fields are
    // read here because the dialog is freed on return.
    if (resultat == Q27ModalResult::mrOk) {
        FraSpec = dialog->FraSpecifikation();
        TilSpec = dialog->TilSpecifikation();
    }
    return resultat;
}

void TfrmStopSletKontering::Opsaet(TKOVError *Meddelelse, int Mode, int FraSpec, int TilSpec, int)
{
    const bool stop = Mode == ModeStop;
    setWindowTitle(stop ? QStringLiteral("Stop kontering") : QStringLiteral("Slet kontering"));
    pbStopSlet->setText(stop ? QStringLiteral("Stop") : QStringLiteral("Slet"));
    if (Meddelelse) {
        // The lookup works on the message object itself, so it has to come before Text() is read.
        // With a null message the label stays as it was built.
        SystemKlasse()->GetErrorText(Meddelelse);
        lblLedeTekst->setText(Meddelelse->Text());
    }
    edFra->setText(QString::number(FraSpec));
    edTil->setText(QString::number(TilSpec));
    // Focus starts on the action button rather than in the fields, so a proposed range can be
    // accepted with one key press.
    pbStopSlet->setFocus();
    SetFirstControl(pbStopSlet);
}

int TfrmStopSletKontering::FraSpecifikation() const
{
    // An empty or non-numeric field gives 0, as toInt does on failure.
    return edFra->text().trimmed().toInt();
}

int TfrmStopSletKontering::TilSpecifikation() const
{
    return edTil->text().trimmed().toInt();
}

void TfrmStopSletKontering::pbStopSletClick()
{
    // Equal numbers pass, so 10 to 10 is a range of one. From 10 to 9 is refused, and so is an
    // empty Til field with Fra at 1, since the empty field counts as 0.
    if (TilSpecifikation() < FraSpecifikation()) {
        TfrmQ27::VisFejl(errPanel, FejlOmvendt);
        edTil->setFocus();
        return;
    }
    done(Q27ModalResult::mrOk);
}

bool TfrmStopSletKontering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(errPanel, Error, Control);
}
