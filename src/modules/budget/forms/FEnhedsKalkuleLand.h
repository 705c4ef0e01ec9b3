#pragma once

// Declares TfrmEnhedsKalkuleLand, "Landskalkule": the national unit calculation of a production branch for
// the budget period, its lines read-only, the production conditions that adjust it chosen in a second
// grid, and "Ov&erfør", which copies it to the property's own calculation. F7 and F8 step through the
// branches that have a property calculation; "Vis alle" and "Vis anvendte" choose the lines the server
// sends.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class TEnhedsKalkuleEjendomStateCO;
class TEnhedsKalkuleLandStateCO;
class TKOVDate;
class TKOVObjectList;
class TKOVEditSession;
class TKOVObjectController;
class TQ27BudgetGrid;
class TQ27ObjectMemo;
class TQ27ObjectNumEdit;
class TfmErrorPanel;

class TfrmEnhedsKalkuleLand : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 1050000;
    // The property already has a calculation of the branch: the transfer asks before replacing it.
    static constexpr int EjendomskalkuleFindes = 1302002;
    // The property has no calculation of the branch.
    static constexpr int IngenEjendomskalkule = 1302003;

    Q_INVOKABLE explicit TfrmEnhedsKalkuleLand(QWidget *Owner = nullptr);
    ~TfrmEnhedsKalkuleLand() override;

    // Shows the national calculation of the branch modally; the property calculation a transfer made,
    // with a reference of its own for the caller, or null.
    static TEnhedsKalkuleEjendomStateCO *visLandskalkule(int Produktionsgren, int AlternativNr, int StedNr,
        const TKOVDate *BudgetPeriodeFra, const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast);

    // What visLandskalkule does before the modal showing.
    void Aabn(int Produktionsgren, int AlternativNr, int StedNr, const TKOVDate *BudgetPeriodeFra,
        const TKOVDate *BudgetPeriodeTil, bool OpgaveLaast);
    TEnhedsKalkuleLandStateCO *Kalkule() const;
    // Taken by the caller: the form no longer frees it.
    TEnhedsKalkuleEjendomStateCO *TagOverfoertKalkule();

    void indlaesKalkule();
    void indlaesMedKriterier();
    void btnNavForrigeClick();
    void btnNavNaesteClick();
    void btnDetaljerVisClick();
    void VisAlleEllerAnvendte(QRadioButton *Knap);
    void pbOverfoerClick();
    void Visudskrift1Click();
    void Udskriv1Click();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QMenuBar *mmMain = nullptr;
    QAction *mniMenu = nullptr;
    QAction *Visudskrift1 = nullptr;
    QAction *Udskriv1 = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniForrige = nullptr;
    QAction *mniNste = nullptr;
    QAction *mniVis = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QAction *mniDetaljer = nullptr;
    QAction *mniVisalleVisanvendte = nullptr;
    QAction *mniHjaelp = nullptr;
    QAction *mniFormHjaelp = nullptr;
    QWidget *panMain = nullptr;
    QLabel *lbNavigerName = nullptr;
    QLabel *lbEnhedsKalkule = nullptr;
    QWidget *controlbarMain = nullptr;
    QPushButton *btnDetaljerVis = nullptr;
    QLabel *lbGyldigFra = nullptr;
    QLabel *lbGyldigPeriodeTxt = nullptr;
    QWidget *panNaviger = nullptr;
    QPushButton *btnNavForrige = nullptr;
    QLabel *lbNavigerInterval = nullptr;
    QPushButton *btnNavNaeste = nullptr;
    QRadioButton *rbVisAlle = nullptr;
    QRadioButton *rbVisAnvendte = nullptr;
    TQ27BudgetGrid *grLinier = nullptr;
    TQ27ObjectNumEdit *oneBilag = nullptr;
    TQ27BudgetGrid *grUdvalg = nullptr;
    TQ27ObjectMemo *obmMemo = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    TKOVObjectController *pocEnhedsKalkule = nullptr;
    TKOVEditSession *esEnhedsKalkule = nullptr;
    TKOVObjectController *pocLinier = nullptr;
    TKOVObjectController *ocUdvalg = nullptr;
    TKOVEditSession *esUdvalg = nullptr;

private:
    void OpretMenu();
    void OpretGrids();
    // Reads the head, lines and criteria into the grids; a save exception shows and empties them.
    void hentKalkule();
    void VisLinier(TKOVObjectList *Linier, TKOVObjectList *Kriterier);
    void VisIkkeDefineret(const TKOVError *Fejl);
    void opdaterOverskrifter();
    void opdaterNavigering();
    void Naviger(int Retning);
    bool HarEjendomsAdgang() const;
    void Udskriv(bool Preview);

    int FProduktionsgren = 0;
    int FAlternativNr = 0;
    int FStedNr = 0;
    const TKOVDate *FBudgetPeriodeFra = nullptr;
    const TKOVDate *FBudgetPeriodeTil = nullptr;
    bool FOpgaveLaast = false;
    QString FKalkuleNavn;
    TKOVObjectList *FProduktionsgrene = nullptr;
    int FAktuelPosition = 0;
    bool FEjendomskalkuleLaast = false;
    TEnhedsKalkuleEjendomStateCO *FOverfoertKalkule = nullptr;
};
