/*
 * Reads dates as whole numbers of the form yyyymmdd, with 0 for an empty date, and tests them
 * against the calendar with QDate. ValiderPeriode stops at its first error, so one message box at
 * most is shown. ValiderPeriodeLaengde leaves missing or invalid dates alone and judges only the
 * distance between two real ones.
 */
#include "modules/kasseregistrering/controlclasses/ValideringsController.h"

#include <memory>

#include <QDate>

#include "controls/Q27Form.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"

namespace {

// A valid date that is set.
bool ErSatDato(const TKOVDate *Dato)
{
    return TValideringsController::ErGyldigDato(Dato) && Dato->AsInteger() != 0;
}

} // namespace

bool TValideringsController::ErGyldigDato(const TKOVDate *Dato)
{
    if (!Dato)
        return false;
    try {
        TKOVDate kopi;
        kopi.Assign(Dato);
        const int dato = kopi.AsInteger();
        // 20240230 splits into 2024, 2 and 30, which QDate rejects; 0 is let through as the empty
        // date.
        return dato == 0 || QDate(dato / 10000, dato / 100 % 100, dato % 100).isValid();
    } catch (const std::exception &) {
        return false;
    }
}

bool TValideringsController::ValiderPeriode(
    const TKOVDate *FraDato, const TKOVDate *TilDato, QWidget *FraEdit, QWidget *TilEdit)
{
    if (!ErSatDato(FraDato)) {
        TfrmQ27::VisFejlIBoks(UgyldigDato, {.Fokus = FraEdit});
        return false;
    }
    if (!ErSatDato(TilDato)) {
        TfrmQ27::VisFejlIBoks(UgyldigDato, {.Fokus = TilEdit});
        return false;
    }
    if (TilDato->AsInteger() < FraDato->AsInteger()) {
        TfrmQ27::VisFejlIBoks(TilFoerFra, {.Fokus = FraEdit});
        return false;
    }
    return true;
}

bool TValideringsController::ValiderPeriodeLaengde(
    const TKOVDate *FraDato, const TKOVDate *TilDato, QWidget *Edit, int MaksDage, int Fejlkode)
{
    const auto dag = [](const TKOVDate *Dato) {
        const int d = Dato ? Dato->AsInteger() : 0;
        return QDate(d / 10000, d / 100 % 100, d % 100);
    };
    const QDate fra = dag(FraDato);
    const QDate til = dag(TilDato);
    // daysTo leaves out the first day: 20240101 to 20241231 is 365, which passes a MaksDage of
    // 365. A negative distance passes too.
    if (fra.isValid() && til.isValid() && fra.daysTo(til) > MaksDage) {
        TfrmQ27::VisFejlIBoks(Fejlkode, {.Fokus = Edit});
        return false;
    }
    return true;
}
