#pragma once

// "Bestilling Online": the user of the current property ticks one of the printouts offered for online
// ordering, sets or picks its period and orders it.

#include <memory>

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class TfmErrorPanel;
class TKOVEditSession;
class TKOVError;
class TKOVObjectController;
class TKOVObjectList;
class TMultiError;
class TBestillingStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27SpeedButton;
class TVisMulighederController;

class TfrmBestillingLandmand : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 90108000;
    static constexpr int PeriodeMangler = 1001006;
    static constexpr int PeriodeSlutterFoerStart = 1904002;
    static constexpr int OversigtEfterBestilling = 1901200;
    // The period of these order numbers is picked with "Vis perioder" only.
    static constexpr int Kasseliste = 411;
    static constexpr int Afstemningsliste = 412;
    // Its period is checked against the property's statement tasks before it is ordered.
    static constexpr int Aarsopgoerelse = 486;

    Q_INVOKABLE explicit TfrmBestillingLandmand(QWidget *Owner = nullptr);
    ~TfrmBestillingLandmand() override;

    // Shows the dialog modally for Owner, loaded, and frees it.
    static void Vis(QWidget *Owner);
    // Orders the list (of TBestillingStateCO) for the current property after the server's questions
    // are accepted one by one; with a grid each question makes its row current. Messages go to Panel as
    // warnings, a refusal as an error. True when it was ordered.
    static bool StartBestillinger(TKOVObjectList *Bestillinger, TQ27Grid *Grid, TfmErrorPanel *Panel);

    void Initialiser();
    void HentUdskrifter();
    void TilpasKnapper();
    void VisPerioder();
    void Fortryd();
    void btnBestilClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Whether the cell of the row may be edited: never the number and the name, nor the period of a row
    // whose period is picked.
    bool MaaRedigere(const TBestillingStateCO *Bestilling, const QString &Egenskab) const;

    TQ27Grid *grBestillingLandmand = nullptr;
    TKOVObjectController *pocBestillingLandmand = nullptr;
    TKOVEditSession *esBestillingLandmand = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27ControlBar *cbarMain = nullptr;
    TQ27SpeedButton *sbFortryd = nullptr;
    TQ27SpeedButton *sbVisPerioder = nullptr;
    QPushButton *btnBestil = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QMenuBar *mmMain = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisPerioder = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *pmFortryd = nullptr;
    QAction *pmBestil = nullptr;

private:
    void OpretMenu();
    void OpretGrid();
    TBestillingStateCO *AktuelBestilling() const;
    void FjernAndreBestilt(const TBestillingStateCO *Bestilling);
    bool ValiderRaekke(TKOVError *&Fejl);

    std::unique_ptr<TVisMulighederController> FVisMuligheder;
    std::unique_ptr<TKOVError> FRaekkeFejl;
};
