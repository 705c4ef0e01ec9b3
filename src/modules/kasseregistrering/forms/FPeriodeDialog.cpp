/*
 * Asks the user for a from-date and a to-date and hands them back to the caller's two date
 * objects. VisPeriodeDialog fills the edits, runs the dialog and writes back after OK;
 * DatoerGyldige stands between the OK button and the closing. Both read the edits through DatoAf,
 * which turns a failing text into a number they can test.
 */
#include "modules/kasseregistrering/forms/FPeriodeDialog.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/Util.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

constexpr int kUgyldigDato = 1001006;
constexpr int kTilFoerFra = 1100045;

// The edit's date as yyyymmdd; -1 when the text is no date.
int DatoAf(TQ27DateEdit *Edit)
{
    // StoreText moves the typed text into the edit's date object, so it must run before GetDate is
    // read.
    try {
        Edit->StoreText();
        return Edit->GetDate()->AsInteger();
    } catch (const std::exception &) {
        return -1;
    }
}

} // namespace

TfrmPeriodeDialog::TfrmPeriodeDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmPeriodeDialog"));
    setWindowTitle(QStringLiteral("Periode"));

    Build(this,
        Column({
            Q27_CONTROL(panPeriode)
                .Layout(Grid({
                    {Q27_CONTROL(lbVaelgPeriode).Caption(QString::fromUtf8("Vælg periode")).Span(1, 2)},
                    {Q27_CONTROL(lbFra).Caption("Fra"), Q27_CONTROL(lbTil).Caption("Til")},
                    {Q27_CONTROL(edFraDato), Q27_CONTROL(edTilDato)},
                })),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }));
    lbFra->setBuddy(edFraDato);
    lbTil->setBuddy(edTilDato);
    setMinimumSize(225, 97);

    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (DatoerGyldige())
            done(Q27ModalResult::mrOk);
    });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(edFraDato);
}

bool TfrmPeriodeDialog::VisDatoFejl(int Fejlkode, QWidget *Felt)
{
    const std::unique_ptr<TKOVError> fejl(TUtil::LavFejl(Fejlkode));
    // Without a system object no message appears, but the focus still moves and the refusal still
    // stands.
    if (TKOVSystemKlasse *system = SystemObject())
        system->ShowError(fejl.get(), Felt);
    Felt->setFocus();
    return false;
}

bool TfrmPeriodeDialog::DatoerGyldige()
{
    if (!FValider)
        return true;
    const int fra = DatoAf(edFraDato);
    // Catches both the -1 of a failing text and a date whose number is 0.
    if (fra <= 0)
        return VisDatoFejl(kUgyldigDato, edFraDato);
    const int til = DatoAf(edTilDato);
    if (til <= 0)
        return VisDatoFejl(kUgyldigDato, edTilDato);
    // As yyyymmdd the numbers sort like the dates: from 20240201 and to 20240131 is refused, while
    // two equal dates pass as a one-day period.
    if (til < fra)
        return VisDatoFejl(kTilFoerFra, edFraDato);
    return true;
}

bool VisPeriodeDialog(TKOVDate *FraDato, TKOVDate *TilDato, const QString &Caption, QWidget *Owner, bool Valider,
    const QString &Vejledning)
{
    std::unique_ptr<TfrmPeriodeDialog> dialog(TfrmQ27Dialog::Create<TfrmPeriodeDialog>(Owner));
    dialog->setWindowTitle(Caption);
    if (!Vejledning.isEmpty())
        dialog->lbVaelgPeriode->setText(Vejledning);
    dialog->edFraDato->GetDate()->Assign(FraDato);
    dialog->edTilDato->GetDate()->Assign(TilDato);
    dialog->edFraDato->ShowValue();
    dialog->edTilDato->ShowValue();
    dialog->SetValider(Valider);
    // Any other way out leaves the caller's dates as they were.
    if (dialog->exec() != Q27ModalResult::mrOk)
        return false;
    // Without validation OK also closes on an invalid text; its -1 is stored as 0.
    FraDato->SetAsInteger(qMax(0, DatoAf(dialog->edFraDato)));
    TilDato->SetAsInteger(qMax(0, DatoAf(dialog->edTilDato)));
    return true;
}
