#pragma once

// Declares TfrmIndlaesBasisoplysninger ("Indlæs Basisoplysninger"), which shows when basis information was
// last imported, by whom and into which environment, and TfrmIndlaesBasisoplysningerLog ("Log over
// indlæsninger"), the earlier imports. Nothing is imported from here. GUI thread only.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVObjectController;
class TKOVObjectList;
class TKOVRequestHandler;
class TQ27BudgetGrid;
class TStamdataBasisoplStateCO;
class TfmErrorPanel;

class TfrmIndlaesBasisoplysninger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmIndlaesBasisoplysninger(QWidget *Owner = nullptr);
    ~TfrmIndlaesBasisoplysninger() override;

    static void VisIndlaesBasisoplysninger(QWidget *Owner);
    // Reads the import log and shows the latest import and the environment.
    void IndlaesStatus();
    TKOVObjectList *Log() const { return FLog; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lbSenesteIndlaesning = nullptr;
    QLabel *lbSenesteIndlaesningVaerdi = nullptr;
    QLabel *lbMiljoe = nullptr;
    QLabel *lbMiljoeVaerdi = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnVisLog = nullptr;
    TKOVRequestHandler *reqIndlaes = nullptr;

private:
    TKOVObjectList *FLog = nullptr;
    TStamdataBasisoplStateCO *FStamdata = nullptr;
};

class TfrmIndlaesBasisoplysningerLog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmIndlaesBasisoplysningerLog(QWidget *Owner = nullptr);
    ~TfrmIndlaesBasisoplysningerLog() override;

    // Shows the list (it stays the caller's) in a modal log dialog.
    static void VisIndlaesBasisoplysningerLog(TKOVObjectList *Log);
    void VisLog(TKOVObjectList *Log);

    TQ27BudgetGrid *gridLog = nullptr;
    QPushButton *btnLuk = nullptr;
    TKOVObjectController *ocLog = nullptr;
};
