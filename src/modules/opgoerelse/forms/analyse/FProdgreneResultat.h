#pragma once

// "Resultat produktionsgrene": the result of the property's operation per production branch and per
// unit, one row per result line and one column per branch, ten branches a page, for a chosen area and
// optionally one place. Read only.

#include "controls/Q27Dialog.h"
#include "controls/Q27ModulDialoger.h"

class QComboBox;
class QPushButton;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmProdgreneResultat : public TfrmQ27Dialog, public IProdgreneResultatDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 53040000;
    static constexpr int HjaelpKnapKontekst = 8090700;
    static constexpr int FejlSidsteSide = 1131020;

    explicit TfrmProdgreneResultat(QWidget *Owner = nullptr);
    ~TfrmProdgreneResultat() override;

    // Chooses the area the chart of accounts suggests and loads from the first branch.
    void Initialiser() override;
    // Reads the result of the chosen area and place and shows its first page.
    void IndlaesResultat();
    // Shows the page of branches from the page start.
    void VisSide();
    void VisNaeste();
    void VisForegaaende();

    QComboBox *cmbOmraede;
    TQ27NumEdit *edSted;
    TQ27Grid *grProdgreneResultat;
    QPushButton *btnForegaaende;
    QPushButton *btnNaeste;
    QPushButton *btnHjaelp;
    QPushButton *btnLuk;
    TfmErrorPanel *fmErrorPanel;
    TKOVObjectController *ocProdgreneResultat;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    int Omraade() const;
    void FrigivLister();
    void VaelgSted();
    void VaelgProduktionsgren();

    TKOVObjectList *FLinier = nullptr;
    TKOVObjectList *FProdgrene = nullptr;
    TKOVObjectList *FVaerdier = nullptr;
    TKOVObjectList *FRaekker = nullptr;
    int FSideStart = 0;
    int FGrenePaaSide = 0;
    int FSidstIndlaestOmraade = -1;
};
