#include "modules/dataoverforsel/forms/regnskab/FProgressOverfoerRegnskab.h"

#include <exception>

#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/bestillingsmodul/businessclasses/RegnskabStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27Progress.h"
#include "modules/main/SystemKlasse.h"

void TProgressOverfoerRegnskab::KoerOverfoersel(QWidget *Ejer, TRegnskabStateCO *Regnskab, const QString &EmailAdresse,
    bool Tving, TMultiError *&Advarsler, const QString &Titel)
{
    // Fetched here: the system object makes its facades on the GUI thread.
    TBestillingsModulFacadeCO *facade = SystemKlasse()->bestillingsModulFacade();
    TMultiError *advarsler = nullptr;
    try {
        TfrmQ27Progress::Udfoer(
            Ejer, Titel,
            [&](TObject *) {
                // The worker touches no control; the row takes the server's answer on the GUI thread.
                facade->saveRegnskab(advarsler, Tving, EmailAdresse, Regnskab);
            },
            nullptr);
    } catch (const EWrongReconnectThread &) {
        delete advarsler;
        // The reconnect the worker could not make is made here; the row carries the lost connection, and
        // a retry is a new run, which the server refuses for a row it has sent meanwhile.
        TQ27CorbaFacade::HandleObjectConnectionLost(Regnskab);
        throw;
    } catch (...) {
        delete advarsler;
        throw;
    }
    if (advarsler) {
        delete Advarsler;
        Advarsler = advarsler;
    }
}
