#pragma once

// "Overførselskvittering - selvangivelse": the tax authority's receipt of the tax return transferred for a
// property, read-only.

#include "controls/Q27Dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TfmErrorPanel;

class TfrmSkatSvar : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51134920;

    Q_INVOKABLE explicit TfrmSkatSvar(QWidget *Owner = nullptr);

    // The receipt of the property SystemNummer, shown modally; a refusal is shown in the dialog's panel.
    static void VisSkatSvar(QWidget *Owner, int SystemNummer);
    void LaesKvittering(int SystemNummer);

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lbOverskrift = nullptr;
    QPlainTextEdit *memSkatSvar = nullptr;
    QPushButton *btnOK = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
};
