#pragma once

// The business side of the item list's grid: the pages of items read on the fetch thread, keyed on the item
// number of the row that a page starts after or ends before. Items are saved and deleted by the item list.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <QHash>
#include <QString>

#include "controls/AbstraktGridController.h"

class TKOVError;
class TKOVObjectList;
class TQ27Grid;
class TVareSoegeParamStateCO;
class TfmErrorPanel;

using TOnPostLaesFraServer = std::function<void(TKOVObjectList *Liste)>;

class TVareGridController : public TFagImplGridController
{
public:
    static constexpr int FejlUventet = 1637900;

    // SoegeParam (the caller's) is the search that the pages follow; Panel shows the failures of a read.
    TVareGridController(TQ27Grid *Grid, TVareSoegeParamStateCO *SoegeParam, TfmErrorPanel *Panel);
    ~TVareGridController() override;

    // Takes the search as it stands now; the pages read from then on follow this copy, never the search
    // object that the screen's edits change. Called on the GUI thread before a first page is asked for.
    void TagSoegning();

    // Whether Soeg's criteria differ from those of the search taken last.
    bool SoegningAendret(TVareSoegeParamStateCO *Soeg);

    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    void sletPaaServer(TKOVForretningsKlasse *) override { }
    TKOVForretningsKlasse *nytObjekt() override { return nullptr; }
    bool maaSlette(TKOVObjectList *) override { return true; }
    // The row's handle: numbered as the pages bring the rows, rising in the order of the grid.
    int KeyValue(TKOVForretningsKlasse *Obj) override;

    // Called with each list a read returns, on the thread that read it.
    void SetOnPostLaesFraServer(TOnPostLaesFraServer Handler) { FOnPostLaesFraServer = std::move(Handler); }

private:
    // TagSoegning's copy, which the reads page through.
    TVareSoegeParamStateCO *Soegning();
    void Nummerer(TKOVObjectList *Liste, bool Frem);

    TQ27Grid *FGrid;
    TVareSoegeParamStateCO *FSoegeParam;
    TfmErrorPanel *FPanel;
    TOnPostLaesFraServer FOnPostLaesFraServer;

    // Shared by the GUI thread (TagSoegning, KeyValue) and the fetch thread.
    std::mutex FLaas;
    TVareSoegeParamStateCO *FSoegning = nullptr;
    std::vector<TVareSoegeParamStateCO *> FTidligere;
    QHash<const TKOVForretningsKlasse *, int> FHandles;
    QHash<int, QString> FVareNumre;
    int FFoersteHandle;
    int FSidsteHandle;
};
