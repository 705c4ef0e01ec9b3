/*
 * Reads, creates, saves and deletes a property's import set-up through the bank-data facade. Each
 * server call runs inside KaldOgVisFejl with the caller's panel. A read that brings no object
 * falls through to NyIndlaesOpsaetning, so a screen gets a set-up to work on either way.
 */
#include "modules/kasseregistrering/forms/import/IndlaesOpsaetning.h"

#include <QScopeGuard>

#include "controls/Q27Form.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

TOpsaetIndlaesDataStateCO *HentIndlaesOpsaetning(TfmErrorPanel *Panel, int SystemNummer)
{
    // Stays null when the call fails before the assignment, so a failed read and an answer of none
    // end in the same fallback below.
    TOpsaetIndlaesDataStateCO *opsaetning = nullptr;
    TfrmQ27::KaldOgVisFejl(Panel, [&] {
        const TTimeglas timeglas;
        opsaetning
            = MedGenforsoeg([&] { return SystemKlasse()->bankdataFacade()->hentOpsaetIndlaesData(SystemNummer); });
    });
    return opsaetning ? opsaetning : NyIndlaesOpsaetning();
}

TOpsaetIndlaesDataStateCO *NyIndlaesOpsaetning()
{
    return CreateNew<TOpsaetIndlaesDataStateCO>();
}

bool GemIndlaesOpsaetning(TfmErrorPanel *Panel, TOpsaetIndlaesDataStateCO *Opsaetning, int SystemNummer)
{
    return TfrmQ27::KaldOgVisFejl(Panel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg([&] { SystemKlasse()->bankdataFacade()->saveOpsaetIndlaesData(Opsaetning, SystemNummer); });
    });
}

bool SletIndlaesOpsaetning(TfmErrorPanel *Panel, TOpsaetIndlaesDataStateCO *Opsaetning)
{
    // The facade removes the object from the client too; a reference of its own keeps it through the call.
    Opsaetning->IncRefCount();
    const auto frigiv = qScopeGuard([Opsaetning] { Opsaetning->Free(); });
    // Unlike the read and the save, the delete is not wrapped in MedGenforsoeg, so nothing here
    // repeats it.
    return TfrmQ27::KaldOgVisFejl(Panel, [Opsaetning] {
        const TTimeglas timeglas;
        SystemKlasse()->bankdataFacade()->sletOpsaetIndlaesData(Opsaetning);
    });
}
