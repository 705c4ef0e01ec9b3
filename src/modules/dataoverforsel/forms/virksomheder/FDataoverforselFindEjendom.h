#pragma once

// "Dataoverførsel find ejendom": the consents of properties found by district, property, company, the
// customer or supplier number (the CPR or CVR number where the system sends data) and the suspended
// ones, with the system as the receiver of the data or as its sender. The dialog only reads.

#include "controls/Q27Dialog.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class TKOVObjectController;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TQ27Grid;
class TQ27NumEdit;
class TQ27ObjectLookupComboBox;
class TQ27RadioGroup;
class TQ27SpeedButton;
class TVirksomhedsTilladelseStateCO;
class TfmErrorPanel;

class TfrmDataoverforselFindEjendom : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 108200;
    // The radio items: the system receives the data from the companies, or sends it to them.
    static constexpr int Modtager = 0;
    static constexpr int Afsender = 1;

    Q_INVOKABLE explicit TfrmDataoverforselFindEjendom(QWidget *Owner = nullptr);
    ~TfrmDataoverforselFindEjendom() override;

    static void Vis(QWidget *Owner);

    TVirksomhedsTilladelseStateCO *ValgtVirksomhed() const;
    void puFindClick();
    void puRydClick();

    QLabel *lbTitel = nullptr;
    TQ27SpeedButton *tbFind = nullptr;
    TQ27SpeedButton *tbRyd = nullptr;
    TQ27RadioGroup *rgModtAfs = nullptr;
    QGroupBox *gbFind = nullptr;
    QLabel *lbKreds = nullptr;
    TQ27NumEdit *edKreds = nullptr;
    QLabel *lbEjendom = nullptr;
    TQ27NumEdit *edEjendom = nullptr;
    QLabel *lbVirksomhed = nullptr;
    TQ27ObjectLookupComboBox *olcbVirkTilladelse = nullptr;
    QLabel *lbNummer = nullptr;
    TQ27NumEdit *edNummer = nullptr;
    QCheckBox *cbSuspenderet = nullptr;
    TQ27Grid *ogMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOK = nullptr;
    QMenu *puMain = nullptr;
    QAction *puFind = nullptr;
    QAction *puRyd = nullptr;

    TKOVPersistentObjectController *pocVirkTilladelse = nullptr;
    TKOVObjectController *ocMain = nullptr;
    TKOVRequestHandler *reqSkiftIndex = nullptr;

private:
    void rgModtAfsClick();
    void reqSkiftIndexKOVExecute();
    // The direction's companies, labels, positions and columns.
    void SaetRetning(int Retning);

    // The companies of the direction shown in the combo box; owned.
    TKOVObjectList *FVirksomheder = nullptr;
};
