/*
 * Asks whether a copy of the annual report is to be sent and to which address. VisEmailDialog is
 * the way in: it creates the dialog, lets SaetAfsend choose between the two uses, runs it and
 * hands back the modal result and the address. The tick decides the answer, as the address is
 * given out only while it is set.
 */
#include "modules/dataoverforsel/forms/regnskab/FOverfoerXBRLMedEmail.h"

#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/Q27Layout.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

QString TfrmOverfoerXBRLMedEmail::PortalNavn()
{
    return QStringLiteral("Virk.dk");
}

TfrmOverfoerXBRLMedEmail::TfrmOverfoerXBRLMedEmail(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOverfoerXBRLMedEmail"));
    setWindowTitle(QString::fromUtf8("Overfør til Erhvervsstyrelsen"));
    setProperty("HelpContext", HelpContext);

    // The member pointers are null until Build has run, so whatever touches the controls comes
    // after it.
    Build(this,
        Column({
            Row({Q27_CONTROL(lbSendesTil).Caption("Sendes til . . :"),
                Q27_CONTROL(teEmailAdresse).MinimumWidth(300).Stretch(1)}),
            Q27_CONTROL(cbTilsend).Caption(
                QString::fromUtf8("Tilsend kopi af Årsrapport til Erhvervsstyrelsen i PDF- og XBRL format:")),
            Q27_CONTROL(lbInfo1).Caption(QString::fromUtf8(
                "Sæt kun flueben hvis der ønskes tilsendt kopi samtidig med at der overføres til Erhvervsstyrelsen. ")),
            Q27_CONTROL(lbInfo2).Caption("Ellers tryk OK uden flueben."),
            Stretch(),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("&OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }));
    lbSendesTil->setBuddy(teEmailAdresse);

    connect(btnOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    // Help closes the dialog: the transfer waits for no answer behind it.
    connect(btnHjaelp, &QPushButton::clicked, this, [this] {
        // Without a system object no help is shown, but the dialog still closes. The caller sees
        // the same result as for Annuller.
        if (TSystemKlasse *system = SystemKlasse())
            system->ShowHelp(HelpContext);
        done(Q27ModalResult::mrCancel);
    });

    // Without a system object the field starts empty and the user types the address himself.
    if (const TSystemKlasse *system = SystemKlasse())
        teEmailAdresse->setText(system->aktuelBrugerEmail());
    // The suggested address is selected, so typing in the field replaces it, but the focus starts
    // on the tick.
    teEmailAdresse->selectAll();
    SetFirstControl(cbTilsend);
}

// Call it before the dialog is shown. The branch for a transfer does not bring back the two info
// lines or the height that the other branch changes.
void TfrmOverfoerXBRLMedEmail::SaetAfsend(bool Afsend)
{
    if (Afsend) {
        setWindowTitle(QString::fromUtf8("Overfører digital årsrapport til Erhvervsstyrelsen"));
        cbTilsend->setChecked(false);
        cbTilsend->setEnabled(true);
        return;
    }
    setWindowTitle(QString::fromUtf8("Tilsend digital årsrapport til overførsel via ") + PortalNavn());
    lbInfo1->hide();
    lbInfo2->hide();
    // Ticked and locked, so Adresse answers what the field holds and the user can't opt out of the
    // copy, which is the whole purpose here.
    cbTilsend->setChecked(true);
    cbTilsend->setEnabled(false);
    resize(width(), 130);
}

QString TfrmOverfoerXBRLMedEmail::Adresse() const
{
    // An empty answer means either no tick or a blank field; the two can't be told apart from the
    // text.
    return cbTilsend->isChecked() ? teEmailAdresse->text().trimmed() : QString();
}

int TfrmOverfoerXBRLMedEmail::VisEmailDialog(QWidget *Owner, bool Afsend, QString &Adresse)
{
    const std::unique_ptr<TfrmOverfoerXBRLMedEmail> dialog(TfrmQ27Dialog::Create<TfrmOverfoerXBRLMedEmail>(Owner));
    dialog->SaetAfsend(Afsend);
    // The dialog is destroyed on return, so the address is fetched before that. It is filled in
    // after a cancel too, and the caller must look at the modal result first.
    const int svar = dialog->exec();
    Adresse = dialog->Adresse();
    return svar;
}
