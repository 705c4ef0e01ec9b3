#pragma once

// Declares TfrmVaelgDataTilFaggrene, "Data til faggrene": the server sends the calculation definitions,
// production branches and product numbers of one professional branch (field crops, cattle or pigs) to the
// branches' receiving service; the client chooses the branch and starts the transfer.

#include "controls/Q27Dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TfmErrorPanel;

class TfrmVaelgDataTilFaggrene : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int OverfoerselIGang = 1810250;
    static constexpr int OverfoerselFaerdig = 1810253;

    Q_INVOKABLE explicit TfrmVaelgDataTilFaggrene(QWidget *Owner = nullptr);

    static void Vis(QWidget *Hovedvindue);

    void btnStartClick();
    void btnLukClick();

    QLabel *lblTitel = nullptr;
    QLabel *lblModtager = nullptr;
    QLabel *lblModtagerNavn = nullptr;
    QGroupBox *gbKalkuleDef = nullptr;
    QRadioButton *rbKalkuleDefMark = nullptr;
    QRadioButton *rbKalkuleDefKvag = nullptr;
    QRadioButton *rbKalkuleDefSvin = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnLuk = nullptr;

protected:
    void reject() override;
};
