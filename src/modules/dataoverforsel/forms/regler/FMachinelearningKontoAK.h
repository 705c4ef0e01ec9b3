#pragma once

// "Konteringsdetaljer": how the server's machine-learning component proposed to post one line (the
// posting type, purchase or sale, the proposed account with its prediction in per cent, the customer
// segment and its account, whether the line was posted alike, the help text), read only. The cash book
// and the Control screens open it for the line under the cursor.

#include <QString>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TFacadeControllerAK;
class TKOVPersistentObjectController;
class TMachinelearningKontoStateCO;
class TQ27Grid;
class TQ27Panel;
class TfmErrorPanel;

class TfrmMachinelearningKontoAK : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51166100;

    Q_INVOKABLE explicit TfrmMachinelearningKontoAK(QWidget *Owner = nullptr);
    ~TfrmMachinelearningKontoAK() override;

    // Shows the posting details of the prediction modally, owned by Owner.
    static void Vis(QWidget *Owner, const QString &PredictionId);

    // The prediction to show, without surrounding blanks.
    void SaetPredictionId(const QString &PredictionId);
    const QString &PredictionId() const { return FPredictionId; }
    // Reads the prediction (an id of blanks reads nothing) and shows it as the grid's one row; a failed
    // lookup shows its error.
    void VisKontering();
    // A prediction in per cent as the grid shows it: up to 100 with two decimals, above it whole.
    static QString ProcentTekst(double Procent);

    TQ27Panel *panTitel = nullptr;
    QLabel *lbFormTitel = nullptr;
    TQ27Panel *panMain = nullptr;
    TQ27Grid *grMaster = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27Panel *panButton = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVPersistentObjectController *pocMaster = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

private:
    TFacadeControllerAK *FacadeController();

    QString FPredictionId;
    TFacadeControllerAK *FFacadeController = nullptr;
    bool FVist = false;
};
