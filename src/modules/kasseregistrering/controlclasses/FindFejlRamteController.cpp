/*
 * Asks the cash-book facade for the flagged postings of a period with one of three searches and
 * keeps the list in FFundne, which Fundne lends out. The error and warning lists come back apart
 * from the postings, so they are held locally until the search is over and then distributed to the
 * postings found. The invoice search may take a second call after a question to the user.
 */
#include "modules/kasseregistrering/controlclasses/FindFejlRamteController.h"

#include <memory>

#include "controls/PosteringDialogUtil.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

bool TFindFejlRamteController::Find(
    int Kontoplan, int Kreds, TfmErrorPanel *Panel, const TKOVDate *Til, const TKOVDate *Fra, int SysNummer)
{
    if (Panel)
        Panel->RydFejl();
    // Dropped before the call, so that a search that throws leaves no postings of an earlier
    // search behind.
    FFundne.reset();
    bool result = true;
    std::unique_ptr<TMultiError> fejl;
    std::unique_ptr<TMultiError> advarsler;
    const auto facade = SystemKlasse()->kasseregistreringFacade();
    MedGenforsoeg([&] {
        // Set anew at the start of the block, since a repeated run must not inherit a refusal from
        // the run before it.
        result = true;
        TPosteringError *liste1 = nullptr;
        TMultiError *liste2 = nullptr;
        switch (Fejltype) {
        case ftFejlIS:
            FFundne.reset(facade->listFejlramtePosteringer(liste1, Fra, Kontoplan, Kreds, liste2, SysNummer, Til));
            fejl.reset(liste1);
            advarsler.reset(liste2);
            break;
        case ftAdvarsler:
            FFundne.reset(facade->listAdvarselsramtePosteringer(liste1, Fra, Kontoplan, Kreds, liste2, SysNummer, Til));
            fejl.reset(liste1);
            advarsler.reset(liste2);
            break;
        default: {
            // The facade hands the server's question list back second and its error list first.
            TPosteringError *spoergsmaalListe = nullptr;
            FFundne.reset(
                facade->listFakturaPosteringer(liste1, Fra, false, Kontoplan, Kreds, spoergsmaalListe, SysNummer, Til));
            fejl.reset(liste1);
            const std::unique_ptr<TPosteringError> spoergsmaal(spoergsmaalListe);
            if (spoergsmaal && spoergsmaal->Count() > 0) {
                if (TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get())) {
                    TPosteringError *fejlIgen = nullptr;
                    TPosteringError *igen = nullptr;
                    // The same search again with the confirmation flag true; its postings and
                    // errors replace those of the first call, and its question list is discarded.
                    FFundne.reset(
                        facade->listFakturaPosteringer(fejlIgen, Fra, true, Kontoplan, Kreds, igen, SysNummer, Til));
                    delete igen;
                    fejl.reset(fejlIgen);
                } else {
                    result = false;
                }
            }
            break;
        }
        }
    });
    // Without postings there is nothing to attach to, and the two lists are simply released.
    if (FFundne) {
        if (fejl)
            fejl->DistributeToObjects(FFundne.get(), false);
        if (advarsler)
            advarsler->DistributeToObjects(FFundne.get(), false);
    }
    return result;
}

TKOVObjectList *TFindFejlRamteController::Fundne()
{
    if (!FFundne)
        FFundne.reset(new TKOVObjectList());
    return FFundne.get();
}
