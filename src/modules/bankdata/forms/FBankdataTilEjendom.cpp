/*
 * Asks for a property number and whether the copied rules are to be active there. VaelgEjendom
 * runs the dialog modally and reads both controls after mrOk, while the dialog still exists. The
 * transfer button gives that result, after a confirmation when the rules would arrive inactive.
 */
#include "modules/bankdata/forms/FBankdataTilEjendom.h"

#include <memory>

#include <QPushButton>

#include "controls/Q27CheckBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TfrmBankdataTilEjendom::TfrmBankdataTilEjendom(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBankdataTilEjendom"));
    setWindowTitle(QStringLiteral("Kopier til ejendom"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Form({
                Field(QStringLiteral("Eje&ndom nr.:"), Q27_CONTROL(neEjdnr).MinimumWidth(80)),
            }),
            Q27_CONTROL(cbAktiver).Caption("&Aktiver hos modtager"),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }));
    // Property numbers have five digits, as the log-on takes them.
    neEjdnr->SetKOVCifre(5);
    // Without decimals and thousand separators the field holds plain digits, the form that toInt
    // in Ejendomsnummer can read.
    neEjdnr->SetKOVDecimaler(0);
    neEjdnr->SetKOVThousandSeparator(false);

    connect(btnOverfoer, &QPushButton::clicked, this, [this] { btnOverfoerClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(neEjdnr);
}

int TfrmBankdataTilEjendom::VaelgEjendom(QWidget *Owner, bool &Aktiver)
{
    const std::unique_ptr<TfrmBankdataTilEjendom> dialog(TfrmQ27Dialog::Create<TfrmBankdataTilEjendom>(Owner));
    dialog->neEjdnr->setFocus();
    // Closing with another result than mrOk counts as cancelling, and the caller's Aktiver is not
    // touched.
    if (dialog->exec() != Q27ModalResult::mrOk)
        return TQ27CorbaObject::NullInt;
    Aktiver = dialog->cbAktiver->isChecked();
    return dialog->Ejendomsnummer();
}

int TfrmBankdataTilEjendom::Ejendomsnummer() const
{
    bool tal = false;
    // An empty field fails the conversion and gives the integer null instead of 0, so the caller
    // does not take it for property 0. Leading zeros are lost: "00123" gives 123.
    const int nummer = neEjdnr->FilteredText().toInt(&tal);
    return tal ? nummer : TQ27CorbaObject::NullInt;
}

void TfrmBankdataTilEjendom::btnOverfoerClick()
{
    // Only copying without activation is asked about. "No" returns to the open dialog with the
    // input kept; another answer goes on to the transfer. The error object merely carries the
    // question and is destroyed after it.
    if (!cbAktiver->isChecked()) {
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), KopierInaktive, QString()));
        spoergsmaal->SetStyle(292);
        spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
        if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDNO)
            return;
    }
    done(Q27ModalResult::mrOk);
}
