#pragma once

// "Momsfrister": the VAT periods with their return period and payment deadline per VAT scheme, filtered
// by scheme and by the year the return period starts in. A row is saved when the cursor leaves it.

#include "controls/Q27Dialog.h"

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TMomsTerminerStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmMomsfrister : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMomsfrister(QWidget *Owner = nullptr);
    ~TfrmMomsfrister() override;

    // Opens the dialog modally for Owner.
    static void VisMomsfrister(QWidget *Owner);

    void IndlaesMomsfrister();
    void Ny1Click();
    void Slet1Click();
    void Fortryd1Click();
    void pbOKClick();
    TMomsTerminerStateCO *AktuelTermin() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QComboBox *cbMomsprincip = nullptr;
    QComboBox *cbAar = nullptr;
    TQ27Grid *grMomsfrister = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbNy = nullptr;
    QPushButton *pbSlet = nullptr;
    QPushButton *pbFortryd = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *pbOK = nullptr;
    QMenu *pmMomsfrister = nullptr;
    QAction *Ny1 = nullptr;
    QAction *Slet1 = nullptr;
    QAction *Fortryd1 = nullptr;
    TKOVObjectController *pocMomsfrister = nullptr;
    TKOVEditSession *esMomsfrister = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void GemRaekke();
    bool GemOgCommit();

    bool FVist = false;
    bool FIndlaeser = false;
};
