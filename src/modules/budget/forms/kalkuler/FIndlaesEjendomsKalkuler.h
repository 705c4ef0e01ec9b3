#pragma once

// Declares TfrmIndlaesEjendomsKalkuler, "Ejendomskalkuler til indlæsning i produktionsbudget": the unit
// calculations specialist modules delivered for the current property, transferred into one budget task of
// the production budget or deleted.

#include "controls/Q27Dialog.h"

class QLabel;
class QLineEdit;
class QShowEvent;
class QSplitter;
class TKOVEditSession;
class TKOVObjectController;
class TKolonneOpstillingStateCO;
class TQ27BudgetGrid;
class TQ27Button;
class TQ27MainMenu;
class TSOAFagmodulStateCO;
class TfmErrorPanel;
class QAction;

class TfrmIndlaesEjendomsKalkuler : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The set-up is not owned.
    explicit TfrmIndlaesEjendomsKalkuler(TKolonneOpstillingStateCO *Kolonne, QWidget *Owner = nullptr);
    ~TfrmIndlaesEjendomsKalkuler() override;

    // Nothing without a set-up; else the dialog, modal.
    static void Vis(QWidget *Owner, TKolonneOpstillingStateCO *Kolonne);
    // "Budget opgave: " with the period, the alternative and the site of the set-up.
    static QString budgetOplysninger(const TKolonneOpstillingStateCO *Kolonne);

    void hentKalkuler();
    void btnImporterClick();
    void btnSletClick();
    // Shows the remark of the current delivery read-only; nothing without one.
    void visBemerkning();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QLabel *lbName;
    QLineEdit *eTitel;
    QLineEdit *eNavn;
    QLineEdit *eSupAdr;
    QLineEdit *eGade;
    QLineEdit *eGadeNr;
    QLineEdit *eLandsByNavn;
    QLineEdit *ePostNr;
    QLineEdit *eByNavn;
    QLineEdit *eKredsnr;
    QLineEdit *eEjdNr;
    QLabel *lbBudgetOplysninger;
    TQ27BudgetGrid *gMaster;
    TQ27BudgetGrid *gDetail;
    QSplitter *splitterFejl;
    TfmErrorPanel *fmErrorPanel;
    TQ27Button *btnSlet;
    TQ27Button *btnImporter;
    TQ27Button *btnLuk;
    TQ27MainMenu *mnMain;
    QAction *mniOverfoerKalkuler;
    QAction *mniSkjulKalkuler;
    TKOVObjectController *pocMaster;
    TKOVEditSession *esMaster;
    TKOVObjectController *pocDetail;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpbygMenu();
    void OpsaetGrids();
    void AktuelLevering();
    TSOAFagmodulStateCO *Levering(int Index) const;
    bool MaaRedigere(TSOAFagmodulStateCO *Levering, const QString &Egenskab) const;

    TKolonneOpstillingStateCO *FKolonne;
    bool FVist = false;
};
