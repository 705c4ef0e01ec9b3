/*
 * Sets up the two date fields of a period dialog, reads them back as a checked period and sorts
 * out which errors belong in the system object's box. OpsaetFelter runs once at the start, Laes
 * when the period is needed.
 */
#include "modules/udskrifter/forms/UdskriftPeriode.h"

#include <QDate>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/kasseregistrering/controlclasses/ValideringsController.h"
#include "platform/Kalender.h"

namespace UdskriftPeriode {

void OpsaetFelter(TQ27DateEdit *FraFelt, TQ27DateEdit *TilFelt, TfmErrorPanel *Panel)
{
    for (TQ27DateEdit *edit : {FraFelt, TilFelt}) {
        edit->setMaxLength(8);
        edit->SetOnExit([Panel](QObject *) { Panel->RydFejl(); });
    }
    // Dates are integers of the form yyyymmdd: in 2024 aar is 2023, giving 20230101 and 20231231.
    const int aar = Kalender::IDag().year() - 1;
    FraFelt->GetDate()->SetAsInteger(aar * 10000 + 101);
    TilFelt->GetDate()->SetAsInteger(aar * 10000 + 1231);
    FraFelt->ShowValue();
    TilFelt->ShowValue();
}

bool Laes(TQ27DateEdit *FraFelt, TQ27DateEdit *TilFelt, TKOVDate &Fra, TKOVDate &Til, TfmErrorPanel *Panel)
{
    try {
        // Both texts are stored before either date is copied, so a text refused here leaves Fra
        // and Til untouched.
        FraFelt->StoreText();
        TilFelt->StoreText();
        Fra.Assign(FraFelt->GetDate());
        Til.Assign(TilFelt->GetDate());
        return TValideringsController::ValiderPeriode(&Fra, &Til, FraFelt, TilFelt);
    } catch (const EKOVInvalidValue &) {
        TfrmQ27::VisFejl(Panel, 1);
        return false;
    }
}

bool SystemetsBoks(const TKOVError *Error)
{
    // Either style bit is enough; the one error code counts whatever its style.
    return (Error->Style() & (0x20 | 0x04)) != 0 || Error->Code() == 1501015;
}

} // namespace UdskriftPeriode
