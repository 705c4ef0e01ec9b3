#pragma once

// Declares TfmBudgetKtoKoblDetail, the accounts coupled to one master account of the budget: for each how
// its quantity and amount are computed from the master account's external turnover, with rates, validity
// and defaults, at the property's level or the national one ("Vis &land"), from which they can be
// transferred to the property.
//
// The budget screen embeds it on the lower tab "Ko&ntokoblinger" and shows in it the account of its current
// Resultat or Inv. Finansiering line (Vis) or locks it (Laas). A row is saved when the grid commits it.
// GUI thread only.

#include <QPointer>

#include "controls/Q27Frame.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class TBudgetDetailKtoKoblStateCO;
class TBudgetKtoKoblParamStateCO;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKolonneOpstillingStateCO;
class TQ27BudgetGrid;
class TfmErrorPanel;
class TfrmBudgetSuper;

class TKOVObjectList;

// Saves an account link of the property as its screen does, a lost answer settled by reading the links of
// Param back (none of Kendte, those the screen holds, is the new link's copy).
void GemBudgetDetailKtoKobl(
    TBudgetKtoKoblParamStateCO *Param, TBudgetDetailKtoKoblStateCO *Kobling, int Version, const TKOVObjectList *Kendte);

class TfmBudgetKtoKoblDetail : public TframeQ27
{
    Q_OBJECT

public:
    // The question before a coupling is deleted, and the message after a transfer.
    static constexpr int SpmSletKobling = 1810405;
    static constexpr int MeddOverfoert = 1897004;

    explicit TfmBudgetKtoKoblDetail(QWidget *Parent = nullptr);
    ~TfmBudgetKtoKoblDetail() override;

    // Shows the couplings of HovedKonto (basic account times 100 plus sub-account) under Kolonne.
    void Vis(int HovedKonto, TKolonneOpstillingStateCO *Kolonne, TfmErrorPanel *Fejlpanel);
    // An empty, disabled frame.
    void Laas();
    // Stores the grid's current row; False when it was refused.
    bool GemRaekke();
    // Enables the commands by the current state; nothing while locked.
    void OpdaterKontroller();

    bool KanRedigere() const;
    bool laast() const { return FLaast; }
    TBudgetDetailKtoKoblStateCO *AktuelKobling() const;
    // The owner screen; raises EKOVFrameworkError when the frame is placed on a form that is none.
    TfrmBudgetSuper *Ejer() const;
    // The query parameters of a call, new for every call; the caller frees them.
    TBudgetKtoKoblParamStateCO *NyeParametre() const;

    // Handlers the owner and the tests reach.
    void NyKoblingClick();
    void SletKoblingClick();
    void FortrydClick();
    void btnOverfoerClick();
    void VisningClick();

    QWidget *panTopLeft = nullptr;
    QLabel *lbHovedKonto = nullptr;
    QLabel *lbHovedKontoTekst = nullptr;
    QLabel *lbBeregnFra = nullptr;
    QLabel *lbForvalgMoms = nullptr;
    QLabel *lbForvalgVirkPriv = nullptr;
    QWidget *panTopRight = nullptr;
    QRadioButton *rbVisGaeldende = nullptr;
    QRadioButton *rbVisAlle = nullptr;
    QRadioButton *rbVisEjendom = nullptr;
    QRadioButton *rbVisLand = nullptr;
    QPushButton *btnOverfoer = nullptr;
    TQ27BudgetGrid *grDetail = nullptr;
    TKOVObjectController *pocDetail = nullptr;
    TKOVEditSession *esDetail = nullptr;
    QMenu *pmDetail = nullptr;
    QAction *mniNyKobling = nullptr;
    QAction *mniSletKobling = nullptr;
    QAction *mniFortryd = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretKolonner();
    void Indlaes();
    void Genvis();
    void GemKobling();
    void RydFejl();
    void VisKontoOpslag();
    // A new coupling in the views of the property or of those in force starts with the column's period.
    void NyKoblingOprettet(TBudgetDetailKtoKoblStateCO *Kobling);
    bool MaaRedigere(const QString &Egenskab) const;

    int FHovedKonto = 0;
    // One reference while held.
    TKolonneOpstillingStateCO *FKolonne = nullptr;
    QPointer<TfmErrorPanel> FFejlpanel;
    mutable TfrmBudgetSuper *FEjer = nullptr;
    bool FLaast = false;
};
