#pragma once

// The dialog "Kopier til ejendom": the number of the property that bank-data text rules are copied to,
// and whether they are active there.

#include "controls/Q27Dialog.h"

class QPushButton;
class TQ27CheckBox;
class TQ27NumEdit;

class TfrmBankdataTilEjendom : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70112500;
    // The question whether rules are copied without activating them.
    static constexpr int KopierInaktive = 1613025;

    Q_INVOKABLE explicit TfrmBankdataTilEjendom(QWidget *Owner = nullptr);

    // The typed property number, with "Aktiver hos modtager" in Aktiver; the integer null when the dialog
    // was cancelled (Aktiver is then left as it was).
    static int VaelgEjendom(QWidget *Owner, bool &Aktiver);

    // The typed number; the integer null for none.
    int Ejendomsnummer() const;

    TQ27NumEdit *neEjdnr = nullptr;
    TQ27CheckBox *cbAktiver = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHelp = nullptr;

private:
    void btnOverfoerClick();
};
