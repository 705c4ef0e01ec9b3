#pragma once

// The business side of the posting grid's paging: pages of a property's cash-book postings read along
// the posting key, before or after a posting already shown, with the server's errors and messages put
// on the postings they name.

#include <mutex>

#include <QChar>
#include <QHash>
#include <QString>

#include "controls/AbstraktGridController.h"

class TEksternposteringStateCO;
class TKOVDate;
class TListEksternposteringSoegeParamStateCO;
class TQ27Grid;

class TPosteringGridController : public TFagImplGridController
{
public:
    // StartDato of the first page: since the last reconciliation, or no start date.
    static constexpr int SidenSidsteAfstemning = 0;
    static constexpr int IngenStartDato = 99999999;

    explicit TPosteringGridController(TQ27Grid *Grid);
    ~TPosteringGridController() override;

    // Fetch thread: the first page for key -1, a further page after (Frem) or before the loaded posting
    // the key steps from, nothing for other negative keys. The caller owns the list.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    void gemPaaServer(TKOVForretningsKlasse *Obj) override;
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;
    TKOVForretningsKlasse *nytObjekt() override;
    bool maaSlette(TKOVObjectList *Markerede) override;
    // GUI thread: the posting's key, at least 1, the same for the same posting; its sort key is noted
    // here, so that the fetch thread never reads a posting the user may be editing.
    int KeyValue(TKOVForretningsKlasse *Obj) override;

    // yyyymmdd, or one of the two values above. Read on the fetch thread, written on the GUI thread.
    int StartDato() const;
    void SetStartDato(int Value);

    TQ27Grid *Grid() const { return FGrid; }

private:
    // The sort key of a loaded posting, as it was when the grid took the posting.
    struct TSorteringsNoegle
    {
        int Dato = 0;
        QChar Type;
        QChar Indberetter;
        QString Undertype;
        int Loebenummer = 0;
    };

    TKOVObjectList *LaesSide(TListEksternposteringSoegeParamStateCO *Param, bool MedFejl);

    TQ27Grid *FGrid;
    mutable std::mutex FLock;
    int FStartDato = IngenStartDato;
    int FNaesteNoegle = 1;
    QHash<QString, int> FNoegler;
    QHash<int, TSorteringsNoegle> FSorteringsNoegler;
};
