#pragma once

// Declares TfrmBudgetOpgaver, "Budgetopgaver": the budget tasks of the property for the current budget
// version, created, changed, locked, deleted, copied and marked for the follow-up there, and one handed back
// when the dialog is opened for choosing.

#include <memory>

#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class TBudgetOpgaveStateCO;
class TKOVEditSession;
class TKOVHintWindow;
class TKOVObjectController;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TQ27BudgetGrid;
class TfmErrorPanel;

// Saves a budget task as its screen does: the server's questions are shown, and the task goes again confirmed
// when they are answered yes; a lost answer is settled by reading the tasks back. Gemte receives the tasks the
// answer holds (the caller's), null when a question was answered no.
void GemBudgetOpgave(TBudgetOpgaveStateCO *Opgave, TKOVObjectList *&Gemte);

class TfrmBudgetOpgaver : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 60100000;
    static constexpr int LaasOpSpoergsmaal = 1820057;
    static constexpr int SammePeriodeOpfoelgning = 1820330;
    static constexpr int SletSpoergsmaal = 1820045;
    static constexpr int SletIKolonneSpoergsmaal = 1820048;

    Q_INVOKABLE explicit TfrmBudgetOpgaver(QWidget *Owner = nullptr, bool VisOverfoer = false, bool Opfoelgning = false,
        bool Raabalance = false, TKolonneOpstillingStateCO *KolonneOpstilling = nullptr);
    ~TfrmBudgetOpgaver() override;

    // Owned by the main form, shown modally: the task transferred with "Ov&erfør" (one reference for the
    // caller) or null. Liste, when given, receives every task of the property as it stands afterwards (a
    // reference each); Fejl the warnings of the follow-up save (the caller's) or null.
    static TBudgetOpgaveStateCO *HentBudgetOpgave(bool VisOverfoer, TKOVObjectList *Liste, bool Opfoelgning,
        bool Raabalance, TKOVError *&Fejl, TKolonneOpstillingStateCO *KolonneOpstilling);
    // HentBudgetOpgave without a list: True when a task was transferred.
    static bool VaelgBudgetOpgave(bool VisOverfoer, bool Opfoelgning, bool Raabalance, TKOVError *&Fejl,
        TKolonneOpstillingStateCO *KolonneOpstilling);
    // For maintenance: always False.
    static bool VisBudgetOpgaver(TKOVError *&Fejl, TKolonneOpstillingStateCO *KolonneOpstilling);

    // False when another task of Liste (another id) that has a follow-up date is marked for the follow-up
    // over the same period and place as Opgave; the alternative does not count.
    static bool OpfoelgningsPeriodeLedig(const TBudgetOpgaveStateCO *Opgave, const TKOVObjectList *Liste);

    void IndlaesListe(bool VisAlle);
    void SorterStandard();
    void NyBudgetOpgave();
    void FortrydRettelse();
    void SletBudgetOpgave();
    void KopierBudgetOpgave();
    void KopierTilAndenEjendom();
    void Overfoer();

    TBudgetOpgaveStateCO *AktuelOpgave() const;
    bool visAlle() const { return FVisAlle; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmMain = nullptr;
    QAction *mniNyBudgetopgave = nullptr;
    QAction *mniKopierBudgetopgave = nullptr;
    QAction *mniKopierAndenEjendom = nullptr;
    QAction *mniSletBudgetopgave = nullptr;
    QAction *mniFortrydRettelse = nullptr;
    QAction *mniVisAlle = nullptr;
    QAction *mniVisInitDato = nullptr;
    QAction *mniAlternativ = nullptr;
    QAction *mniSteder = nullptr;
    QAction *mniHjaelpBudgetopgaver = nullptr;
    QMenu *pmBudgetopgaver = nullptr;
    QLabel *lblVisLinjer = nullptr;
    QRadioButton *rbAlle = nullptr;
    QRadioButton *rbUdvalgte = nullptr;
    TQ27BudgetGrid *gridBudgetopgaver = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbOK = nullptr;
    TKOVObjectController *pocBudgetopgaver = nullptr;
    TKOVEditSession *esBudgetopgaver = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

private:
    void OpretMenuer();
    void OpretGrid();
    void HentBudgetOpgaver(TKOVObjectList *&Opgaver);
    void PositionerPaaKolonne();
    void PositionerPaaOpfoelgning();
    void TitelKlik(const QString &Egenskab);
    bool MaaRedigeres(const TBudgetOpgaveStateCO *Opgave, const QString &Egenskab) const;
    bool LaasMaaAendres(const TBudgetOpgaveStateCO *Opgave) const;
    void CelleFarve(const TBudgetOpgaveStateCO *Opgave, const QString &Egenskab, QColor &Baggrund) const;
    void GemBudgetOpgave();
    bool GemOpfoelgningTilDato(TBudgetOpgaveStateCO *Opgave);
    void Alternativer();
    void Steder();
    void VisInitDato();
    void GaaTilRaekke(int Index);
    bool Redigerbar() const;
    // The grid column of the property; -1 when none.
    int Kolonne(const QString &Egenskab) const;

    TKolonneOpstillingStateCO *FKolonneOpstilling;
    bool FVisOverfoer;
    bool FOpfoelgning;
    bool FRaabalance;
    bool FOpdateringsAdgang = false;
    TBudgetOpgaveStateCO *FValgtOpgave = nullptr;
    TKOVError *FAdvarsler = nullptr;
    bool FVisAlle = true;
    QString FSorteringsKolonne;
    bool FSorteringFaldende = false;
    bool FVist = false;
    // The task whose lock was taken off in the current edit, so that its save asks first.
    TBudgetOpgaveStateCO *FLaasOpgave = nullptr;
    std::unique_ptr<TKOVHintWindow> FAjourHint;
};
