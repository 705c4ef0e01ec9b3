#pragma once

// The settings dialog "Indstillinger" of the main window's settings item: cash-book skip settings,
// column order and the charts of accounts to open, shown for information; "&Luk" closes it.

#include "controls/Q27Dialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TQ27CheckListBox;
class TQ27ComboBox;
class TQ27Memo;
class TQ27PageControl;
class TQ27Panel;
class TQ27RadioGroup;

class TfrmIndstillinger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmIndstillinger(QWidget *Owner = nullptr);

    TQ27Panel *panTop;
    QPushButton *btnNy;
    QPushButton *btnRedigerSupplerendeTekster;
    QLabel *lbCtrlY;
    QLabel *lbCtrlT;
    TQ27PageControl *pcIndstillinger;
    QWidget *tsKasseregistrering;
    QWidget *tsEfterposteringer;
    QWidget *tsAabningAfKontoplaner;
    QGroupBox *gbOverspring;
    QTableWidget *grOverspring;
    TQ27Memo *mmOverspring;
    QGroupBox *gbKolonneraekkefoelge;
    TQ27RadioGroup *rgEjendom;
    TQ27RadioGroup *rgKreds;
    QLabel *lbEller;
    TQ27ComboBox *cmbKolonneraekkefoelge;
    TQ27Memo *mmKolonneraekkefoelge;
    QGroupBox *gbAabneKontoplaner;
    TQ27CheckListBox *clbKontoplaner;
    TQ27Memo *mmKontoplaner;
    QPushButton *btnLuk;
};

// Shows the dialog modally over Owner; true when it closed with "&Luk".
bool VisIndstillinger(QWidget *Owner);
