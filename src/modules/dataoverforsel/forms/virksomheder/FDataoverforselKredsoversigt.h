#pragma once

// The module window "Dataoverførsel kredsoversigt": for the district the user chooses, how many consents
// each data-transfer company holds on the district's properties, and their total as the server counts it.
// The screen only reads.

#include "controls/Q27Form.h"

class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class TKOVObjectController;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TKredsStateCO;
class TQ27ControlBar;
class TQ27Grid;
class TQ27ObjectLookupComboBox;
class TQ27ObjectNumEdit;
class TfmErrorPanel;

class TfrmDataoverforselKredsoversigt : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3140000;

    Q_INVOKABLE explicit TfrmDataoverforselKredsoversigt(QWidget *Owner = nullptr);
    ~TfrmDataoverforselKredsoversigt() override;

    TKredsStateCO *AktuelKreds() const;

    QMenuBar *mmKredsoversigt = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;

    TQ27ControlBar *cbKredsoversigt = nullptr;
    QLabel *lbTitel = nullptr;
    QGroupBox *gbModtager = nullptr;
    TQ27ObjectLookupComboBox *olcbKreds = nullptr;
    TQ27ObjectNumEdit *edKredsNr = nullptr;
    QLabel *lbAntalIAlt = nullptr;
    TQ27Grid *ogMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVPersistentObjectController *pocAktKreds = nullptr;
    TKOVObjectController *ocMain = nullptr;
    TKOVRequestHandler *reqKreds = nullptr;

private:
    void FormCreate();
    void reqKredsKOVExecute();
    void pocAktKredsKOVChange();

    // The districts shown in the combo box; owned, freed with the form.
    TKOVObjectList *FKredse = nullptr;
};
