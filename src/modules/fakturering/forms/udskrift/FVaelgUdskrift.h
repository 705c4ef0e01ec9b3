#pragma once

// Declares TfrmVaelgUdskrift, "Vælg udskriftstype": the customer follow-up's choice between the account
// statements and the debtor list.

#include "controls/Q27Dialog.h"

class QPushButton;
class QRadioButton;

class TfrmVaelgUdskrift : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51128300;
    enum TUdskriftValg { uvIngen = 0, uvKontoudtog = 1, uvDebitorliste = 2 };

    Q_INVOKABLE explicit TfrmVaelgUdskrift(QWidget *Owner = nullptr);
    ~TfrmVaelgUdskrift() override;

    // Shows the dialog modally: uvKontoudtog or uvDebitorliste as ticked when closed with OK, else uvIngen.
    static int Vaelg(QWidget *Owner);

    int Valg() const { return FValg; }

    QRadioButton *rbKontoudtog = nullptr;
    QRadioButton *rbDebitorliste = nullptr;
    QPushButton *Q27Button1 = nullptr;
    QPushButton *btnAnnuller = nullptr;

private:
    void Q27Button1Click();

    int FValg = uvIngen;
};
