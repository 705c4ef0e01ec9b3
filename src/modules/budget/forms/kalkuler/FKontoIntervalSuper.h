#pragma once

// Declares TfrmKontoIntervalSuper, "KontoInterval": what the account-interval dialogs of a budget account
// link and of a calculation-definition line share. Ranges of account numbers, from and to, each saved
// when its row is left and deleted at once; the chart of accounts fills a cell. Each dialog says where
// its intervals are listed, saved and deleted.

#include "controls/Q27Dialog.h"
#include "kovtools/KOVForretningsKlasse.h"

class QAction;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TQ27KontoNr;
class TfmErrorPanel;

class TfrmKontoIntervalSuper : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    ~TfrmKontoIntervalSuper() override;

    // True when an interval was saved or deleted.
    bool Aendret() const { return FAendret; }
    TKOVForretningsKlasse *AktueltObjekt() const;
    void UpdateControlStates() override;

    void pmiNyClick();
    void pmiSletClick();
    void pmiFortrydClick();
    void btnOKClick();

    TQ27Grid *grKontoInterval = nullptr;
    QMenu *pmKontoInterval = nullptr;
    QAction *pmiNy = nullptr;
    QAction *pmiSlet = nullptr;
    QAction *pmiFortryd = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *btnOK = nullptr;
    TKOVObjectController *pocKontoInterval = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    // KlasseNavn is the intervals' client class; the account cells are KolonneBredde wide.
    TfrmKontoIntervalSuper(const QString &KlasseNavn, int KolonneBredde, QWidget *Owner);

    // Lists the intervals (the caller owns the list), saves and deletes one on the server.
    virtual TKOVObjectList *ListIntervaller() = 0;
    virtual void GemInterval(TKOVForretningsKlasse *Interval) = 0;
    virtual void SletInterval(TKOVForretningsKlasse *Interval) = 0;
    virtual TKOVForretningsKlasse *NytInterval() = 0;
    // The interval's account number "from" (Fra) or "to".
    virtual TQ27KontoNr *KontoNummer(TKOVForretningsKlasse *Interval, bool Fra) const = 0;

    // Lists the intervals into the grid, the cursor in the first column.
    void Indlaes();

private:
    void KontoplanOpslag();

    bool FAendret = false;
};

// The half of an interval dialog that depends only on the intervals' client class TInterval (with the
// companions kontoNummerFra and kontoNummerTil): each dialog says only how one is listed, saved and deleted.
template<class TInterval>
class TfrmKontoIntervalAf : public TfrmKontoIntervalSuper
{
public:
    TInterval *AktueltInterval() const { return dynamic_cast<TInterval *>(AktueltObjekt()); }

protected:
    TfrmKontoIntervalAf(int KolonneBredde, QWidget *Owner)
        : TfrmKontoIntervalSuper(TInterval::StaticClass()->ClassName(), KolonneBredde, Owner)
    { }

    virtual void Gem(TInterval *Interval) = 0;
    virtual void Slet(TInterval *Interval) = 0;

    void GemInterval(TKOVForretningsKlasse *Interval) final
    {
        if (auto *interval = dynamic_cast<TInterval *>(Interval))
            Gem(interval);
    }
    void SletInterval(TKOVForretningsKlasse *Interval) final
    {
        if (auto *interval = dynamic_cast<TInterval *>(Interval))
            Slet(interval);
    }
    TKOVForretningsKlasse *NytInterval() final { return CreateNew<TInterval>(); }
    TQ27KontoNr *KontoNummer(TKOVForretningsKlasse *Interval, bool Fra) const final
    {
        auto *interval = static_cast<TInterval *>(Interval);
        return Fra ? interval->kontoNummerFra() : interval->kontoNummerTil();
    }
};
