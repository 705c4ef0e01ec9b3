#pragma once

// "Kundesegmenter": the national list of customer segments that the automatic posting sorts a property's
// customers into, one row per segment (name, type "K" or "T", reference number, whether it may be combined,
// sort order). A row left is saved at once; "Slet linie" deletes the current segment on the server.

#include "modules/dataoverforsel/forms/regler/FSuperAK.h"

class QAction;
class QMenu;
class TKOVEditSession;
class TKOVObjectController;
class TKundesegmentStateCO;
class TQ27Grid;

class TfrmKundesegmentAK : public TfrmSuperAK
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51171100;

    // Made and read for the list: main's menu makes the screen by its constructor.
    Q_INVOKABLE explicit TfrmKundesegmentAK(QWidget *Owner = nullptr);
    ~TfrmKundesegmentAK() override;

    static int VisKundesegmenter(QWidget *Owner);

    TKundesegmentStateCO *AktueltSegment() const;

    void HentSegmenter();
    void IndsaetLinie();
    void SletLinie();
    void FortrydLinie();

    bool GemObjekt(TKOVForretningsKlasse *Obj) override;
    void mniFortrydClick() override;

    TQ27Grid *grMaster = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    QAction *mniIndsaetLinje = nullptr;
    QAction *mniSletLinie = nullptr;
    QMenu *pmMaster = nullptr;
    QAction *pmiIndsaetLinie = nullptr;
    QAction *pmiSletLinie = nullptr;
    QAction *pmiFortryd = nullptr;

private:
    void OpretMenuer();
    void OpretKolonner();
};
