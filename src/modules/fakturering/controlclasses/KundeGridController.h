#pragma once

// The subject half of the customer list's paging grid: pages of customers read on the fetch thread, keyset
// paging on the customer number of the boundary row.

#include <functional>
#include <memory>

#include <QHash>
#include <QMutex>

#include "controls/AbstraktGridController.h"

class TKOVObjectList;
class TKundeSoegeParamStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TKundeGridController : public TFagImplGridController
{
public:
    // The error of a page read that failed in an unforeseen way.
    static constexpr int FejlUventet = 1637900;
    // Called with every page read, on the fetch thread.
    using TListeHentet = std::function<void(TKOVObjectList *Liste)>;

    // Soeg is the screen's search; the pages are read from a copy of it (see Opdater).
    TKundeGridController(TQ27Grid *Grid, TKundeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel);
    ~TKundeGridController() override;

    // Copies the screen's search for the next pages; on the GUI thread, before a read is started.
    void Opdater();
    void SetOnListeHentet(TListeHentet Handler) { FOnListeHentet = std::move(Handler); }

    // Key -1 reads from the copy's own offset and direction; another negative key reads nothing; any other
    // is one step past a row shown, whose customer number the page continues from.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *) override { }
    TKOVForretningsKlasse *nytObjekt() override { return nullptr; }
    bool maaSlette(TKOVObjectList *) override { return true; }
    // A row's key: its place in the order the rows were read, so that the keys grow with the customer
    // numbers of one search.
    int KeyValue(TKOVForretningsKlasse *Obj) override;

    TKundeSoegeParamStateCO *SoegeKopi() const { return FKopi; }

private:
    int NoegleAf(TKOVForretningsKlasse *Obj, qint64 KundeNr);
    // Shows the error in the panel on the GUI thread.
    void VisFejl(const TKOVError *Fejl);

    TQ27Grid *FGrid;
    TKundeSoegeParamStateCO *FSoeg;
    TKundeSoegeParamStateCO *FKopi;
    TfmErrorPanel *FPanel;
    TListeHentet FOnListeHentet;
    // Guards the copy and the keys, which both threads use.
    QMutex FLaas;
    QHash<const TKOVForretningsKlasse *, int> FNoegler;
    QHash<int, qint64> FKundeNumre;
    int FNaesteNoegle = 0;
};
