#pragma once

// Declares TfrmKontoplan, the module window "Kontoplan" in which the user maintains a chart of accounts:
// the chart-of-accounts frame with the window's menus merged into the main menu.

#include "controls/Q27Form.h"
#include "modules/kontoplan/forms/kontoplan/KontoplanMenuer.h"

class QMenuBar;
class TFmKontoplan;

class TfrmKontoplan : public TfrmQ27, public TKontoplanMenuer
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 3010000;

    Q_INVOKABLE explicit TfrmKontoplan(QWidget *Owner = nullptr);
    ~TfrmKontoplan() override;

    // The window may close when the frame's current row can be stored, or when no plan is chosen.
    bool FormCloseQuery();
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TFmKontoplan *frameMain = nullptr;
    QMenuBar *mmKontoplan = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    bool FVist = false;
};
