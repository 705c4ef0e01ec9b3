#include "modules/main/forms/LegaliseringEjendommeGridController.h"

#include "kovtools/KOVList.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

TKOVObjectList *TLegaliseringEjendommeGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    Q_UNUSED(Noegle);
    Q_UNUSED(Frem);
    Q_UNUSED(Antal);
    TKOVObjectList *liste = SystemKlasse()->sikkerhedFacade()->listLegaliseringer(KredsID + PersonID, Ejendomsnummer);

    const char *const efterKreds[] = {"kredsNummer", "ejendomsNummer"};
    const char *const efterEjendom[] = {"ejendomsNummer", "brugerKredsID", "brugerID"};
    if (SorterEfterKreds) {
        for (const char *noegle : efterKreds)
            liste->AddSortProperty(QString::fromLatin1(noegle), false);
    } else {
        for (const char *noegle : efterEjendom)
            liste->AddSortProperty(QString::fromLatin1(noegle), false);
    }
    liste->Sort();
    liste->ClearSortProperties();
    return liste;
}

void TLegaliseringEjendommeGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    Q_UNUSED(Obj);
}

void TLegaliseringEjendommeGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    SystemKlasse()->sikkerhedFacade()->sletLegalisering(static_cast<TBrugerLegaliseringStateCO *>(Obj));
}

int TLegaliseringEjendommeGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    Q_UNUSED(Obj);
    return 0;
}

std::unique_ptr<TGridKeyItem> TLegaliseringEjendommeGridController::noegle(TKOVForretningsKlasse *Obj)
{
    return std::make_unique<TPropertyListGKItem>(Obj);
}
