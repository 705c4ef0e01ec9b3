#pragma once

// The debit/credit export: a property's cash-book postings, its operating statement or its opening balance
// as debit/credit files for a period, written into a folder the user chooses or mailed by the server. The
// data export's screen shows it modally.

#include <functional>

#include <QString>

#include "controls/Q27Form.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class TQ27ControlBar;
class TQ27DateEdit;
class TQ27Panel;
class TQ27RadioButton;
class TQ27SpeedButton;
class TfmErrorPanel;

class TfrmUdlaesDebetKredit : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7090000;

    Q_INVOKABLE explicit TfrmUdlaesDebetKredit(QWidget *Owner = nullptr);

    // 0 the cash book, 1 the operating statement, 2 the opening balance.
    int ValgtUdlaesType() const;
    const QString &Mappe() const { return FMappe; }

    void rbClick();
    void mniUdlaesPCClick();
    void mniUdlaesMailClick();
    void UdlaesDebetKreditTilPC();
    void UdlaesDebetKreditTilMail();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // Escape is "&Luk" while it may be pressed.
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QMenuBar *mmUdlaesDebetKredit = nullptr;
    QMenu *mniRediger = nullptr;
    QMenu *mniVis = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniVisToolbar = nullptr;
    QAction *mniUdlaesMail = nullptr;
    QAction *mniUdlaesPC = nullptr;

    TQ27ControlBar *cbarUdlaes = nullptr;
    TQ27SpeedButton *tbUdlaesMail = nullptr;
    TQ27SpeedButton *tbUdlaesPC = nullptr;
    TQ27Panel *panTop = nullptr;
    QLabel *laUdlPer = nullptr;
    TQ27DateEdit *edPeriodeFra = nullptr;
    QLabel *lbPeriodeStreg = nullptr;
    TQ27DateEdit *edPeriodeTil = nullptr;
    QCheckBox *cbNoInternal = nullptr;
    TQ27Panel *panType = nullptr;
    TQ27RadioButton *rbKasse = nullptr;
    TQ27RadioButton *rbDrift = nullptr;
    TQ27RadioButton *rbAabningsbalance = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnClose = nullptr;

private:
    // Runs one export with the commands and "&Luk" off and the hourglass on, both back also on a failure.
    void MensUdlaeser(const std::function<void()> &Koersel);

    QString FMappe;
};
