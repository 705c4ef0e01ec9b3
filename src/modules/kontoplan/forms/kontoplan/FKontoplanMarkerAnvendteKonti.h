#pragma once

// The dialog "Markér anvendte konti": sets the used marks of the chosen property's accounts from their use
// (postings of the cash book, balances and adjusting postings of the accounts) from a date on, and
// removes the present marks first when asked.

#include <functional>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TQ27CheckBox;
class TQ27DateEdit;
class TQ27Panel;
class TfmErrorPanel;

class TfrmKontoplanMarkerAnvendteKonti : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3010200;
    // The server's text: a date is needed to mark accounts.
    static constexpr int DatoMangler = 1100084;

    Q_INVOKABLE explicit TfrmKontoplanMarkerAnvendteKonti(QWidget *Owner = nullptr);
    ~TfrmKontoplanMarkerAnvendteKonti() override;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Panel *panTop = nullptr;
    QLabel *lblMarker = nullptr;
    QLabel *lblFradato = nullptr;
    TQ27DateEdit *deFradato = nullptr;
    QLabel *lblAnvendt = nullptr;
    TQ27CheckBox *cbOmsaetning = nullptr;
    TQ27CheckBox *cbBalance = nullptr;
    QLabel *lblSlet = nullptr;
    TQ27CheckBox *cbSlet = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnHelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    void btnOkClick();
    // Runs one server step with the hourglass, once more after a reconnect; a refusal is shown and
    // answers false.
    bool Trin(const std::function<void()> &Kald);
};
