#pragma once

// The module screen "Update job history table": the runs of the server's batch jobs that match a filter,
// each row coloured by its status, and the command that marks a run complete. Every activation of the
// screen searches again.

#include <QColor>

#include "controls/Q27Form.h"

class QGroupBox;
class QPushButton;
class TJobHistoryStateCO;
class TJobsHistoryFilterParamStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVPersistentObjectController;
class TKOVRequestHandler;
class TQ27Grid;
class TQ27ObjectCheckBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectTimeEdit;
class TfmErrorPanel;

class TfrmUpdateJobHistoryTable : public TfrmQ27
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 100000;
    // The filter proposes the runs that started from this many days back to today.
    static constexpr int DageTilbage = 4;

    Q_INVOKABLE explicit TfrmUpdateJobHistoryTable(QWidget *Owner = nullptr);
    ~TfrmUpdateJobHistoryTable() override;

    // The row colour of a status; invalid for a status without one.
    static QColor StatusFarve(QChar Status);

    TJobsHistoryFilterParamStateCO *Filter() const;
    TJobHistoryStateCO *AktuelKoersel() const;

    void btnFindClick();
    void osbCompleteClick();
    void osbClearClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QGroupBox *gbFind = nullptr;
    TQ27ObjectEdit *edIdx = nullptr;
    TQ27ObjectEdit *edJobName = nullptr;
    TQ27ObjectDateEdit *edStartDate = nullptr;
    TQ27ObjectTimeEdit *edStartTime = nullptr;
    TQ27ObjectDateEdit *edEndDate = nullptr;
    TQ27ObjectTimeEdit *edEndTime = nullptr;
    TQ27ObjectEdit *edDependensesStatus = nullptr;
    TQ27ObjectEdit *edAjourInit = nullptr;
    TQ27ObjectDateEdit *edAjourDate = nullptr;
    TQ27ObjectCheckBox *cbCompleteStatus = nullptr;
    TQ27ObjectCheckBox *cbErrorStatus = nullptr;
    TQ27ObjectCheckBox *cbSuppressIfLateStatus = nullptr;
    TQ27ObjectCheckBox *cbRunningStatus = nullptr;
    TQ27ObjectCheckBox *cbWaitingStatus = nullptr;
    QPushButton *btnFind = nullptr;
    QPushButton *osbComplete = nullptr;
    QPushButton *osbClear = nullptr;
    TQ27Grid *grJobHistoryList = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;

    TKOVPersistentObjectController *pocJobHistoryFilterParam = nullptr;
    TKOVEditSession *esJobHistoryFilterParam = nullptr;
    TKOVPersistentObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;
    TKOVRequestHandler *reqStartJobs = nullptr;

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void OpretKolonner();
    void FormActivate();
    void GemKoersel();

    bool FVist = false;
    bool FIMdi = false;
};
