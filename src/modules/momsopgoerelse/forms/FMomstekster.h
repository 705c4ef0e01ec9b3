#pragma once

// "Momstekster": the fixed text lines of the VAT statements. Lines can be changed, not added; a row is
// saved when the cursor leaves it.

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TMomsTekstStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmMomstekster : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMomstekster(QWidget *Owner = nullptr);
    ~TfrmMomstekster() override;

    // Opens the dialog modally for Owner.
    static void VisMomstekster(QWidget *Owner);

    void Indlaes();
    void FortrydClick();
    void pbOKClick();
    TMomsTekstStateCO *AktuelTekst() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Grid *grMomstekster = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbFortryd = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *pbOK = nullptr;
    TKOVObjectController *pocMomstekster = nullptr;
    TKOVEditSession *esMomstekster = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void GemRaekke();

    bool FVist = false;
};
