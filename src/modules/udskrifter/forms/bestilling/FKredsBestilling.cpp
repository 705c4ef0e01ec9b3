/*
 * Asks for a period and orders the district printout for it from the server. btnUdskrivClick reads
 * and checks the two dates, sends them with the current district number, and closes the dialog
 * only if the order succeeds. Errors end up in the panel at the bottom, except those that
 * visFejlmeddelelse passes back to its caller.
 */
#include "modules/udskrifter/forms/bestilling/FKredsBestilling.h"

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
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/forms/UdskriftPeriode.h"

using namespace Q27Layout;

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
    UdskriftPeriode::OpsaetFelter(edFraDato, edTilDato, fmErrorPanel);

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
    // The dates are used only when this succeeds: the length check and the order both test gyldig
    // first.
    bool gyldig = UdskriftPeriode::Laes(edFraDato, edTilDato, fra, til, fmErrorPanel);
    // At most a year: the day a year after "Fra" is already too far, in leap years and others alike.
    if (gyldig && QDateFromDateTime(til.AsDateTime()) >= QDateFromDateTime(fra.AsDateTime()).addYears(1)) {
        // With "Fra" 1 January 2024 the limit is 1 January 2025: "Til" 31 December 2024 passes and
        // 1 January 2025 is refused. From 29 February 2024 Qt's addYears gives 28 February 2025,
        // so 27 February is the last day allowed.
        VisFejlIBoks(PeriodeForLang, {.Fokus = edFraDato});
        gyldig = false;
    }
    bool bestilt = false;
    if (gyldig) {
        TSystemKlasse *system = SystemKlasse();
        bestilt = MedGenforsoeg([&] {
            return UdskrifterFacade()->udskrivKredsUdskrift(system->aktuelKredsnr(), fra.AsInteger(), til.AsInteger());
        });
    }
    // After a refused period or a failed order the dialog stays open with the dates as typed, so
    // the user can correct them and try again.
    if (bestilt)
        done(Q27ModalResult::mrOk);
    else
        fmErrorPanel->update();
}

// False means the error was not handled here. A null error and those SystemetsBoks claims are left
// to the caller; the rest go to the panel.
bool TfrmKredsBestilling::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    if (!Error || UdskriftPeriode::SystemetsBoks(Error))
        return false;
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Returns the value given to done: mrOk when the printout was ordered, mrCancel after "Annuller".
int TfrmKredsBestilling::Vis(QWidget *Ejer)
{
    const std::unique_ptr<TfrmKredsBestilling> dialog(TfrmQ27Dialog::Create<TfrmKredsBestilling>(Ejer));
    return dialog->exec();
}
