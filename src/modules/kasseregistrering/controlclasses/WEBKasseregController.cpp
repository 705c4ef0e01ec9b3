/*
 * Fills in the account first and reads it back for the approval code, so an account of 0 ends as
 * 799965 with 'F', while 123456 keeps its number and gets 'K'.
 */
#include "modules/kasseregistrering/controlclasses/WEBKasseregController.h"

#include <QChar>

#include "controls/Q27KontoNr.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"

bool TWEBKasseregController::SaetStandardKonto(TEksternposteringStateCO *Postering)
{
    TQ27KontoNr *konto = Postering ? Postering->kontonummer() : nullptr;
    if (!konto)
        return false;
    bool sat = false;
    if (konto->AsInteger() <= 0) {
        konto->SetAsInteger(StandardKonto);
        sat = true;
    }
    Postering->SetkodeGodkend(konto->AsInteger() == StandardKonto ? QChar(u'F') : QChar(u'K'));
    return sat;
}
