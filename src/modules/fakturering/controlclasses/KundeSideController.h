#pragma once

// What the paging grids of the invoicing customers share: keys that grow with the customer numbers of one
// search, a page that continues from the customer number of its boundary row, and a page's error shown on
// the GUI thread. The lists only read: nothing is saved, deleted or made through them.

#include <functional>

#include <QHash>
#include <QMutex>
#include <QString>

#include "controls/AbstraktGridController.h"

class TKOVObjectList;
class TfmErrorPanel;

class TKundeSideController : public TFagImplGridController
{
public:
    // The error of a page read that failed in an unforeseen way.
    static constexpr int FejlUventet = 1637900;

    explicit TKundeSideController(TfmErrorPanel *Panel);
    ~TKundeSideController() override;

    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *) override { }
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *) override { }
    TKOVForretningsKlasse *nytObjekt() override { return nullptr; }
    bool maaSlette(TKOVObjectList *) override { return true; }
    // A row's key: its place in the order the rows were read.
    int KeyValue(TKOVForretningsKlasse *Obj) override;

protected:
    // The customer number of a row of the list; -1 for an object of another class.
    virtual qint64 KundeNrAf(const TKOVForretningsKlasse *Obj) const = 0;

    // The rest with FLaas held. The customer number a page continues from, one step past the row of the key
    // in the direction read; -1 for a key never given.
    qint64 Graense(int Noegle, bool Frem) const;
    // Reads a page; a refusal shows its error, any other failure FejlUventet with UventetTekst, and gives an
    // empty page. The rows get their keys.
    TKOVObjectList *LaesSide(const std::function<TKOVObjectList *()> &Laes, const QString &UventetTekst);

    // Guards the subclass's copy of the search and the keys, which both threads use.
    QMutex FLaas;

private:
    int Noegle(TKOVForretningsKlasse *Obj);
    void VisSidefejl(const TKOVError *Fejl);

    TfmErrorPanel *FPanel;
    QHash<const TKOVForretningsKlasse *, int> FNoegler;
    QHash<int, qint64> FKundeNumre;
    int FNaesteNoegle = 0;
};
