#pragma once

// Declares TfrmLagerTest, "Test Lager": opens the stock-status dialog for a date of the user's choice and
// shows what it reports back, and the raw stock lines of that date.

#include <QPointer>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TQ27DateEdit;
class TfmErrorPanel;
class TfrmLagerStatus;

class TfrmLagerTest : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLagerTest(QWidget *Owner = nullptr);
    ~TfrmLagerTest() override;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27DateEdit *opfriskFraDato = nullptr;
    QLabel *lbOpdateret = nullptr;
    QPushButton *btnStatus = nullptr;
    QPushButton *btnStatusRaw = nullptr;
    QPushButton *btnLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    // The stock-status dialog while it is open.
    QPointer<TfrmLagerStatus> FLagerStatus;

private:
    void btnStatusClick();
    void btnStatusRawClick();
    void LagerStatusCallback(int Kode);
};
