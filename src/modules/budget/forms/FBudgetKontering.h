#pragma once

// Declares TfrmBudgetKontering, "Budgetkonto-sammenhænge": the budget account links of one version, chosen
// at the top, listed and kept: how a range of accounts is carried into the budget, by which formula, under
// which name account, for which other business, with the service life and the sixteen accounts of its
// write-downs, depreciation, gains, losses and costs. Each row is saved when it is left.

#include <QList>

#include "controls/Q27Dialog.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TBudgetKonteringStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27BudgetGrid;
class TfmErrorPanel;

// Saves a link of the budget version as its screen does, a lost answer settled by reading the links back.
void GemBudgetKontering(TBudgetKonteringStateCO *Kontering);

class TfrmBudgetKontering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 165000;
    static constexpr int SpoergSlet = 1810405;
    // The grid column of the red marker of a link with more account intervals.
    static constexpr int MarkoerKolonne = 8;

    Q_INVOKABLE explicit TfrmBudgetKontering(QWidget *Owner = nullptr);
    ~TfrmBudgetKontering() override;

    // Opens the screen owned by the main window on the current budget version.
    static void Vis(QWidget *Hovedvindue);
    int exec() override;

    // Fills the version list again and selects Version (none when the server does not list it).
    void VaelgVersion(int Version);
    // The selected version number; -1 when none is selected.
    int ValgtVersion() const;
    TBudgetKonteringStateCO *AktuelKontering() const;
    void UpdateControlStates();

    void mniNyKonteringClick();
    void mniSletKonteringClick();
    void mniKopiKonteringClick();
    void mniSletAlleClick();
    void mniFortrydClick();
    void mniKontoplanClick();
    void mniKontointervalClick();
    void mniKopierVersionClick();
    void mniVersionerClick();
    void btnOKClick();

    QMenuBar *mmMenu = nullptr;
    QAction *mniNyKontering = nullptr;
    QAction *mniSletKontering = nullptr;
    QAction *mniKopiKontering = nullptr;
    QAction *mniSletAlle = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKontoplan = nullptr;
    QAction *mniKontointerval = nullptr;
    QAction *mniKopierVersion = nullptr;
    QAction *mniVersioner = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmiNyKontering = nullptr;
    QAction *pmiSletKontering = nullptr;
    QAction *pmiKopiKontering = nullptr;
    QAction *pmiFortryd = nullptr;
    QLabel *lblTitel = nullptr;
    QLabel *lblVersioner = nullptr;
    QComboBox *cmbVersioner = nullptr;
    TQ27BudgetGrid *grMain = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    QPushButton *btnOK = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

private:
    void OpretMenuer();
    void OpretGrid();
    void VisKonteringer();
    bool HarRet() const;
    bool MaaRedigere(const QString &Egenskab) const;
    // Puts a new link directly below the current row (in the empty last row's place on that row).
    void IndsaetNy(TBudgetKonteringStateCO *Ny);
    void GenlaesKontering(TBudgetKonteringStateCO *Kontering);

    // The budget version numbers for the copy dialog, fetched the first time it opens.
    QList<int> FBudgetVersioner;
    bool FBudgetVersionerHentet = false;
};
