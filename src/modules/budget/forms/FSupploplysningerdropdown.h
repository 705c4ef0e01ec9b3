#pragma once

// Declares TfrmSupploplysningerdropdown ("Suppl. oplysninger opret kodetabel"): the code tables of the
// supplementary items whose answer is chosen from a list, each allowed value with its text. A row is saved
// when it is left; only the district-level update right changes anything, and the item's text and
// clearing code stay as stored. GUI thread only.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TQ27BudgetGrid;
class TValgmulighedStateCO;
class TfmErrorPanel;

// Saves a choice of the drop-down texts as its screen does, a lost answer settled by reading the choices back.
void GemValgmulighed(TValgmulighedStateCO *Post);

class TfrmSupploplysningerdropdown : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 111000;

    Q_INVOKABLE explicit TfrmSupploplysningerdropdown(QWidget *Owner = nullptr);
    ~TfrmSupploplysningerdropdown() override;

    static void VisSupploplysningerDropdown();

    void Fyld();
    TValgmulighedStateCO *AktuelPost() const;
    static bool HarRet();
    void NyDropdowntekst();
    void SletDropdowntekst();
    void Fortryd();
    void VisAjourfoert();
    // Moves to the first entry of the reference number typed in "&Gå til Referencenr".
    void GaaTilReferencenr();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLineEdit *edGaaTil = nullptr;
    TQ27BudgetGrid *grMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOK = nullptr;
    QLabel *hintAjour = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisAjourfoert = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Gem();

    TKOVObjectList *FPoster = nullptr;
};
