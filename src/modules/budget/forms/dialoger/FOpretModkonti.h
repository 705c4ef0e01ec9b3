#pragma once

// The dialog "Opret modkonti": the counter accounts of the monthly distribution of one account in one
// screen column, to which the user adds counter accounts, each with a sum that the distribution frame then
// spreads over the months and saves.

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class QSplitter;
class TBudgetMaanedsfordelingModKontoStateCO;
class TBudgetMaanedsfordelingStateCO;
class TKOVEditSession;
class TKOVList;
class TKOVObjectController;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TQ27BudgetGrid;
class TQ27Panel;
class TfmErrorPanel;

class TfrmOpretModkonti : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // No account of the chart of accounts has the number typed.
    static constexpr int UkendtKonto = 1100043;
    // A counter account may not be the account itself.
    static constexpr int ModkontoErKontoen = 1810058;

    Q_INVOKABLE explicit TfrmOpretModkonti(QWidget *Owner = nullptr);
    ~TfrmOpretModkonti() override;

    // Shows ModKonti (the dialog takes the list and hands its final list back through the same argument)
    // for the account KontoGrund/KontoSpec in Kolonne. Valgt receives the counter account current at
    // "Overfør" with one reference (else it is left as it was), ModalResultat how the dialog closed. Answers
    // the counter accounts changed and committed (each with one reference; empty after "Luk"), owned by
    // the caller.
    static TKOVObjectList *Opret(TKOVObjectList *&ModKonti, TBudgetMaanedsfordelingModKontoStateCO *&Valgt,
        TBudgetMaanedsfordelingStateCO *Fordeling, int KontoGrund, int KontoSpec, TKolonneOpstillingStateCO *Kolonne,
        bool EksternOpstilling, bool Opfoelgning, int AktueltModul, int KontoKilde, bool LaesKun, int &ModalResultat);

    // The caller's arguments, then the list shown in column 0.
    void Initialiser(TKOVObjectList *ModKonti, TBudgetMaanedsfordelingStateCO *Fordeling, int KontoGrund, int KontoSpec,
        TKolonneOpstillingStateCO *Kolonne, bool EksternOpstilling, bool Opfoelgning, int AktueltModul, int KontoKilde,
        bool LaesKun);

    // Lists the distribution with the counter account ModKontoGrund/ModKontoSpec; the counter accounts
    // returned replace the dialog's (lines typed and not yet stored stay). True when a save error was
    // shown. Konto receives whether the server knows the counter account.
    bool ListMedModkonto(int ModKontoGrund, int ModKontoSpec, bool ListLinier, bool *KontoFindes = nullptr);

    TBudgetMaanedsfordelingModKontoStateCO *AktuelModkonto() const;
    TKOVObjectList *ModKonti() const { return FModKonti; }
    TKOVObjectList *Aendrede() const { return FAendrede; }
    bool Committed() const { return FCommitted; }
    // Whether Property may be edited on Linie.
    bool MaaRedigere(TBudgetMaanedsfordelingModKontoStateCO *Linie, const QString &Egenskab) const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void reject() override;

    TQ27Panel *panModkonto = nullptr;
    TQ27BudgetGrid *gridModKonti = nullptr;
    QSplitter *splitter = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27Panel *panButton = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnClose = nullptr;
    QMenu *pmModKonto = nullptr;
    QAction *pmiFortryd = nullptr;
    TKOVObjectController *pocModkonto = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void OpretGrid();
    void VisListe();
    // The call of ListMedModkonto; Vis tells whether a list came back to be shown.
    bool HentModkonti(
        int ModKontoGrund, int ModKontoSpec, bool ListLinier, bool *KontoFindes, bool &Vis, QString *Tekst = nullptr);
    void KontoIndtastet(TBudgetMaanedsfordelingModKontoStateCO *Linie, TKOVError *&Fejl);
    void SumIndtastet(TBudgetMaanedsfordelingModKontoStateCO *Linie);
    void VaelgKonto();
    void GaaTilRaekke(const TBudgetMaanedsfordelingModKontoStateCO *Linie, int Kolonne);
    void btnOKClick();
    void btnCloseClick();
    void pmiFortrydClick();
    void Committet(TKOVList *Objekter);

    TKOVObjectList *FModKonti = nullptr;
    TKOVObjectList *FAendrede = nullptr;
    TBudgetMaanedsfordelingModKontoStateCO *FValgt = nullptr;
    TBudgetMaanedsfordelingStateCO *FFordeling = nullptr;
    TKolonneOpstillingStateCO *FKolonne = nullptr;
    int FSystemNummer = 0;
    int FKontoGrund = 0;
    int FKontoSpec = 0;
    bool FEksternOpstilling = true;
    bool FOpfoelgning = false;
    int FAktueltModul = 0;
    int FKontoKilde = 0;
    bool FLaesKun = false;
    bool FCommitted = false;
    bool FInternOpfrisk = false;
    int FSidsteGrund = 0;
    int FSidsteUnder = 0;
};
