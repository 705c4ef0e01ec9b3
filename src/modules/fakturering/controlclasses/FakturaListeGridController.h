#pragma once

// The subject half of the invoice list's paging grid: pages of forms read on the fetch thread from a copy
// of the screen's search, paging forward or backward from the timestamp_Key of the boundary row.

#include <functional>

#include <QHash>
#include <QMutex>

#include "controls/AbstraktGridController.h"

class TFakturaListeSoegeParamStateCO;
class TKOVError;
class TKOVObjectList;
class TQ27Grid;
class TfmErrorPanel;

class TFakturaListeGridController : public TFagImplGridController
{
public:
    static constexpr int FejlUventet = 1637900;
    // Called with every page read, on the fetch thread.
    using TListeHentet = std::function<void(TKOVObjectList *Liste)>;

    // Soeg is the screen's search; the pages are read from a copy of it (see Opdater).
    TFakturaListeGridController(TQ27Grid *Grid, TFakturaListeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel);
    ~TFakturaListeGridController() override;

    // Copies the screen's search for the next pages; on the GUI thread, before a read is started.
    void Opdater();
    void SetOnListeHentet(TListeHentet Handler) { FOnListeHentet = std::move(Handler); }

    // Key -1 reads from the copy's own offset and direction; another negative key reads nothing; any other
    // is one step past a row shown, whose timestamp_Key the page continues from.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *) override { }
    TKOVForretningsKlasse *nytObjekt() override { return nullptr; }
    bool maaSlette(TKOVObjectList *) override { return true; }
    // A row's key: its place among the rows read, kept with its timestamp_Key.
    int KeyValue(TKOVForretningsKlasse *Obj) override;

    TFakturaListeSoegeParamStateCO *SoegeKopi() const { return FKopi; }

private:
    int NoegleAf(TKOVForretningsKlasse *Obj, qint64 Tidsstempel);
    void VisFejl(const TKOVError *Fejl);

    TFakturaListeSoegeParamStateCO *FSoeg;
    TFakturaListeSoegeParamStateCO *FKopi;
    TfmErrorPanel *FPanel;
    TListeHentet FOnListeHentet;
    // Guards the copy and the keys, which both threads use.
    QMutex FLaas;
    QHash<const TKOVForretningsKlasse *, int> FNoegler;
    QHash<int, qint64> FTidsstempler;
    // From 1: a step back from the first key is no key of its own (-1 reads from the start).
    int FNaesteNoegle = 1;
};
