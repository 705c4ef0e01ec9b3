#pragma once

// The dialog "Billedrækkefølge": one row per picture subtype with its running number in the order of the
// statement pictures and the kinds of statement that include it. A row is saved when the cursor leaves it;
// user type 10 only looks.

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TQ27Grid;
class TQ27Panel;
class TfmErrorPanel;

class TfrmBilledtilknytning : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51100000;
    static constexpr int GridHelpContext = 51100400;

    Q_INVOKABLE explicit TfrmBilledtilknytning(QWidget *Owner = nullptr);
    ~TfrmBilledtilknytning() override;

    // Shows the picture order modally over Owner and frees it.
    static void Vis(QWidget *Owner);

    void mniNyClick();
    void mniSletClick();
    void mniFortrydClick();
    // Commits the current row and closes only when that succeeds.
    void btnLukClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void reject() override;

    TQ27Panel *panGrid = nullptr;
    TQ27Grid *grBilledPlacering = nullptr;
    QPushButton *btnLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QMenu *pmBilledPlacering = nullptr;
    QAction *mniNy = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    TKOVObjectController *ocBilledPlacering = nullptr;
    TKOVEditSession *esBilledPlacering = nullptr;

private:
    TKOVForretningsKlasse *AktuelRaekke() const;
    // Redraws Obj's row, as an error marks it.
    void TegnRaekke(TKOVForretningsKlasse *Obj);
    void LaesPlaceringer();

    bool FKunLaes = false;
};
