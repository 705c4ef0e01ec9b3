#pragma once

// Declares the paging grid controllers: TThreadFetchGridController keeps a window of rows and reads
// further pages of 40 rows on its fetch thread; TSimpleFetchGridController reads the whole list in one
// call. TNewPositionRequest puts the focus back on an object's row after the current message.

#include <functional>
#include <memory>

#include <QString>

#include "controls/AbstraktGridController.h"
#include "kovtools/KOVRequestHandler.h"

class TFetchParams;
class TKOVObjectList;
class TListThread;
class TParams;
class TQ27Grid;

class TThreadFetchGridController : public TAbstraktGridController
{
public:
    // The kind of delivery OnLeveret gets.
    enum TLevering { NytVindue = 0, RaekkerEfter = 1, RaekkerFoer = 2 };
    using TLeveretEvent = std::function<void(int Kind)>;

    static constexpr int SideStoerrelse = 40;
    static constexpr int VindueStoerrelse = 85;

    TThreadFetchGridController(const QString &Name, TQ27Grid *Grid, TFagImplGridController *FagController,
        bool KanHenteEfter, bool KanHenteFoer);
    // Stops the thread and waits for it; while the program quits for a client update the thread is
    // left to end with the program and never uses the controller again.
    ~TThreadFetchGridController() override;

    void Genoptag();
    void Suspender();

    bool noegleIVindue(const TGridKeyItem &Noegle) override;
    void hentFlere() override;
    void genlaesVindue(const TGridKeyItem &Noegle, int Antal);

    void SetOnLeveret(TLeveretEvent Handler) { FOnLeveret = std::move(Handler); }
    bool henter() const { return FHenter; }
    bool startNaaet() const { return FStartNaaet; }
    bool slutNaaet() const { return FSlutNaaet; }
    const TGridKeyItem &foersteNoegle() const { return *FFoersteNoegle; }
    const TGridKeyItem &sidsteNoegle() const { return *FSidsteNoegle; }
    TListThread *Thread() const { return FThread; }

protected:
    using TAbstraktGridController::LaesIgen;
    void LaesIgen(const TGridKeyItem &Noegle) override;

private:
    // Worker thread: the subject controller's read of the page.
    static TKOVObjectList *Hent(TFagImplGridController *FagController, TFetchParams *Params);
    void Bestil(std::unique_ptr<TGridKeyItem> Noegle, int Antal, bool Fremad,
        void (TThreadFetchGridController::*Lever)(TParams *, TKOVObjectList *));
    void LeverNyt(TParams *Params, TKOVObjectList *Liste);
    void LeverEfter(TParams *Params, TKOVObjectList *Liste);
    void LeverFoer(TParams *Params, TKOVObjectList *Liste);
    void nulstilEnder();
    // The key of a delivered object; pages after and before need integer keys.
    std::unique_ptr<TGridKeyItem> HeltalsNoegle(TKOVObjectList *Liste, int Index);
    void Leveret(int Kind);

    // Owned, except while quitting for a client update (see the destructor).
    TListThread *FThread;
    bool FHenter = false;
    bool FStartNaaet = false;
    bool FSlutNaaet = false;
    std::unique_ptr<TGridKeyItem> FFoersteNoegle;
    std::unique_ptr<TGridKeyItem> FSidsteNoegle;
    int FTaeller = 0;
    bool FKanHenteFoer;
    bool FKanHenteEfter;
    TLeveretEvent FOnLeveret;
};

// Reads the whole list in one call; every key lies in its window.
class TSimpleFetchGridController : public TAbstraktGridController
{
public:
    using TAbstraktGridController::TAbstraktGridController;

    bool noegleIVindue(const TGridKeyItem &) override { return true; }
    void hentFlere() override { }

protected:
    using TAbstraktGridController::LaesIgen;
    void LaesIgen(int Noegle) override;
};

// Focuses the grid on an object's row (or a row) once the current message is done.
class TNewPositionRequest : public TKOVRequest
{
public:
    TNewPositionRequest(TQ27Grid *Grid, bool BrugTopLinie, TKOVForretningsKlasse *Obj);
    void Execute() override;

    int raekke() const { return FRaekke; }

private:
    TQ27Grid *FGrid;
    TKOVForretningsKlasse *FObject;
    int FRaekke;
    bool FBrugTopLinie;
};
