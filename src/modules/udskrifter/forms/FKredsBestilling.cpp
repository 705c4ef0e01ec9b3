/*
 * Orders the district's printout for a period of at most one year. The constructor lays out the
 * dialog and proposes the previous calendar year; btnUdskrivClick reads both dates back, checks
 * them and only then calls the server. The dialog closes with mrOk once the order is accepted and
 * otherwise stays open. Vis runs it modally and returns the modal result.
 */
#include "modules/udskrifter/forms/FKredsBestilling.h"

#include <memory>

#include <QCursor>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/controlclasses/ValideringsController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// The questions and the error the system object shows in its own box.
bool KredsBestillingSpoergsmaal(const TKOVError *Error)
{
    // One of the two bits is enough: style 36 (0x24) and style 33 (0x21) both match through 0x20.
    // Code 1501015 matches whatever its style.
    return (Error->Style() & (0x20 | 0x04)) != 0 || Error->Code() == 1501015;
}

} // namespace

TfrmKredsBestilling::TfrmKredsBestilling(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKredsBestilling"));
    setWindowTitle(QString::fromUtf8("Udskriftsbestilling - omsætning ejendomme"));

    Build(this,
        Column({
            Q27_CONTROL(laVaelgPeriode).Caption(QString::fromUtf8("Vælg periode")),
            Row({Q27_CONTROL(laPeriode).Caption("Periode"), Q27_CONTROL(laFra).Caption("Fra"), Q27_CONTROL(edFraDato),
                Q27_CONTROL(laTil).Caption("Til"), Q27_CONTROL(edTilDato), Stretch()}),
            Row({Stretch(), Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnUdskriv).Caption("U&dskriv").Default()}),
            Q27_CONTROL(fmErrorPanel).Stretch(1),
        }));
    setMinimumSize(460, 170);
    laFra->setBuddy(edFraDato);
    laTil->setBuddy(edTilDato);
    for (TQ27DateEdit *edit : {edFraDato, edTilDato}) {
        edit->setMaxLength(8);
        edit->SetOnExit([this](QObject *) { fmErrorPanel->RydFejl(); });
    }

    // The previous calendar year.
    const int aar = Kalender::IDag().year() - 1;
    // Dates are packed as yyyymmdd: for 2024 the sums give 20240101 and 20241231.
    edFraDato->GetDate()->SetAsInteger(aar * 10000 + 101);
    edTilDato->GetDate()->SetAsInteger(aar * 10000 + 1231);
    edFraDato->ShowValue();
    edTilDato->ShowValue();

    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnUdskriv, &QPushButton::clicked, this, [this] { btnUdskrivClick(); });
    SetFirstControl(edFraDato);
}

void TfrmKredsBestilling::btnUdskrivClick()
{
    const TTimeglas timeglas;
    QCursor::setPos(mapToGlobal(rect().center()));
    TKOVDate fra;
    TKOVDate til;
    bool gyldig = false;
    try {
        // The typed text must be stored before the dates are copied, or the check would see the
        // old values. An EKOVInvalidValue thrown here leaves gyldig false, so nothing is ordered.
        edFraDato->StoreText();
        edTilDato->StoreText();
        fra.Assign(edFraDato->GetDate());
        til.Assign(edTilDato->GetDate());
        gyldig = TValideringsController::ValiderPeriode(&fra, &til, edFraDato, edTilDato);
        // At most a year: the day a year after "Fra" is already too far, in leap years and others alike.
        if (gyldig && QDateFromDateTime(til.AsDateTime()) >= QDateFromDateTime(fra.AsDateTime()).addYears(1)) {
            // From 1 January 2024, 31 December 2024 passes and 1 January 2025 is refused. From 29
            // February 2024 the first day refused is 28 February 2025, because addYears falls back
            // to the month's last day.
            VisFejlIBoks(PeriodeForLang, {.Fokus = edFraDato});
            gyldig = false;
        }
    } catch (const EKOVInvalidValue &) {
        TfrmQ27::VisFejl(fmErrorPanel, 1);
    }
    bool bestilt = false;
    if (gyldig) {
        TSystemKlasse *system = SystemKlasse();
        bestilt = MedGenforsoeg([&] {
            return UdskrifterFacade()->udskrivKredsUdskrift(system->aktuelKredsnr(), fra.AsInteger(), til.AsInteger());
        });
    }
    if (bestilt)
        done(Q27ModalResult::mrOk);
    else
        fmErrorPanel->update();
}

bool TfrmKredsBestilling::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // The null test comes first because the helper dereferences Error. False means that the panel
    // has not taken the message.
    if (!Error || KredsBestillingSpoergsmaal(Error))
        return false;
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

int TfrmKredsBestilling::Vis(QWidget *Ejer)
{
    const std::unique_ptr<TfrmKredsBestilling> dialog(TfrmQ27Dialog::Create<TfrmKredsBestilling>(Ejer));
    return dialog->exec();
}
