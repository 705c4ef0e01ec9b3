#pragma once

// The business side of a grid of the legalisations (TBrugerLegaliseringStateCO) of one user id: the
// property chooser lists them, and the property-access administration maintains them.

#include <QString>

#include "controls/NiveauRamme.h"

class TBrugerLegaliseringStateCO;

class TLegaliseringEjendommeGridController : public TKlasseGridController<TBrugerLegaliseringStateCO>
{
public:
    // The legalisations of the user KredsID followed by PersonID, of the property Ejendomsnummer (0:
    // every property), sorted by district and property number when SorterEfterKreds, else by property
    // number, the user's district id and user id. Asked once more after EReconnected.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    // Lines are saved by the screen.
    void gemPaaServer(TKOVForretningsKlasse *Obj) override;
    using TFagImplGridController::gemPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;
    using TFagImplGridController::sletPaaServer;
    int KeyValue(TKOVForretningsKlasse *Obj) override;
    // The line object itself.
    std::unique_ptr<TGridKeyItem> noegle(TKOVForretningsKlasse *Obj) override;

    // The person part of the user id.
    QString PersonID;
    // 0: all properties.
    int Ejendomsnummer = 0;
    // The district-id part of the user id.
    QString KredsID;
    bool SorterEfterKreds = false;
};
