#pragma once

// "Vis summer": how many of the accounts of the chosen work group ("hold") and of the district have been
// transferred, how many not, and in all.

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVObjectController;
class TQ27ObjectNumEdit;
class TRegnskabSummerStateCO;

class TfrmRegnskabSummer : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 104900;

    Q_INVOKABLE explicit TfrmRegnskabSummer(QWidget *Owner = nullptr);
    ~TfrmRegnskabSummer() override;

    // Shows Summer modally in a dialog without owner.
    static void VisSummer(TRegnskabSummerStateCO *Summer);
    void Vis(TRegnskabSummerStateCO *Summer);

    TQ27ObjectNumEdit *oeHoldOverfoerte = nullptr;
    TQ27ObjectNumEdit *oeHoldIkkeOverfoerte = nullptr;
    TQ27ObjectNumEdit *oeHoldIalt = nullptr;
    TQ27ObjectNumEdit *oeKredsOverfoerte = nullptr;
    TQ27ObjectNumEdit *oeKredsIkkeOverfoerte = nullptr;
    TQ27ObjectNumEdit *oeKredsIalt = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *ocRegnskabSummer = nullptr;
};
