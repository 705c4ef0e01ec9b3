#pragma once

// Declares TfrmLagerStatusRaw, "Status lager - rå data": every member of the stock lines the server holds
// for the current property at a date, read-only.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVDate;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmLagerStatusRaw : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmLagerStatusRaw(QWidget *Owner = nullptr);
    ~TfrmLagerStatusRaw() override;

    // The dialog owned by Owner, filled for Dato and shown modally.
    static void VisRaaData(QWidget *Owner, const TKOVDate *Dato);
    // Reads the lines at Dato into the grid.
    void Fyld(const TKOVDate *Dato);

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblTitel = nullptr;
    TQ27Grid *grBeholdninger = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *pocInventory = nullptr;

private:
    void SaetRaekkehoejder();
};
