#pragma once

// Declares TfrmProdukt, "Produkt": the products that calculation lines refer to, kept by the users with
// update rights at district level, each saved when its row is left. Opened as a picker it hands the
// chosen product back with "Ov&erfør".

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class QSplitter;
class TKOVEditSession;
class TKOVObjectController;
class TProduktStateCO;
class TQ27BudgetGrid;
class TfmErrorPanel;

// Saves a product as its screen does, a lost answer settled by reading the products back.
void GemProdukt(TProduktStateCO *Produkt);

class TfrmProdukt : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 109300;

    Q_INVOKABLE explicit TfrmProdukt(QWidget *Owner = nullptr);
    ~TfrmProdukt() override;

    // Shows the products with the one numbered Start (or the nearest below it) current. True when the
    // user closed with "Ov&erfør" on a product: Produkt then holds it with a reference for the caller.
    static bool Vaelg(int Start, bool Overfoer, TProduktStateCO *&Produkt);

    // What Vaelg does before the modal showing.
    void Aabn(int Start, bool Overfoer);
    TProduktStateCO *AktueltProdukt() const;
    bool Resultat() const { return FResultat; }

    void NytProdukt();
    void SletProdukt();
    void FortrydRettelse();
    void btnOKClick();
    void btnOverfoerClick();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27BudgetGrid *grProdukt = nullptr;
    QMenu *pmProdukt = nullptr;
    QAction *mniNytProdukt = nullptr;
    QAction *mniSletProdukt = nullptr;
    QAction *mniFortrydRettelse = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnOverfoer = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void GemProdukt();
    void LaesProdukter();
    void GaaTilProdukt(int Start);
    bool MaaRette() const;

    bool FResultat = false;
};
