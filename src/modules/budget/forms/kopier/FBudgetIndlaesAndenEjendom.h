#pragma once

// Declares TfrmBudgetIndlaesAndenEjendom, "Budgetter til indlæsning": the budget tasks another property sent
// to the current one, ticked and read into its budget, or the waiting copy deleted. A task whose period
// overlaps one the property has for the same alternative and site (or that meets a property calculation) is
// yellow and cannot be taken.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "controls/Q27Dialog.h"
#include "modules/main/EjetObjektListe.h"

class QCheckBox;
class QShowEvent;
class QLabel;
class QLineEdit;
class QSplitter;
class TBudgetOpgaveStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27BudgetGrid;
class TQ27Button;
class TfmErrorPanel;

class TKOVObjectList;
class TMultiError;

// Reads the tasks Kopier of the property FraSystemNummer into the property SystemNummer as its screen does, a
// lost answer settled by reading the property's tasks back (none of Egne, the ids of those it held, is a copy);
// Afvist receives the server's refusals.
void KopierBudgetAndenEjendom(int FraSystemNummer, int SystemNummer, int Version, const TKOVObjectList *Kopier,
    const QStringList &Egne, TMultiError *&Afvist);

class TfrmBudgetIndlaesAndenEjendom : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 60100200;
    static constexpr int OverlapBesked = 1820088;
    static constexpr int OverfoerSpoergsmaal = 1820089;
    static constexpr int OverfoertBesked = 1820092;

    // Fills the header and loads the waiting tasks; the dialog ends with mrOk exactly when tasks were read in.
    Q_INVOKABLE explicit TfrmBudgetIndlaesAndenEjendom(QWidget *Owner = nullptr);
    ~TfrmBudgetIndlaesAndenEjendom() override;

    // The dialog, modal, over the budget screen Owner; True when tasks were read in.
    static bool Vis(QWidget *Owner);

    bool overfoert() const { return FOverfoert; }
    bool dataSlettet() const { return FDataSlettet; }
    int fraSystemNummer() const { return FFraSystemNummer; }

    void btnOverfoerClick();
    void btnSletDataTilIndlClick();
    void cbAlleClick();
    // F9: only the ticked tasks, or all of them again with their ticks.
    void SkiftVisning();
    // Whether the task overlaps one of the property's own or meets a property calculation; asked once per
    // task until the list or the own tasks change.
    bool Overlapper(TBudgetOpgaveStateCO *Opgave);
    bool Valgt(const TBudgetOpgaveStateCO *Opgave) const;

    void reject() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QLabel *lbKopieringBudgetopgave = nullptr;
    QLineEdit *edEjendomFra = nullptr;
    QLineEdit *edNavnFra = nullptr;
    QLineEdit *edEjendomTil = nullptr;
    QLineEdit *edNavnTil = nullptr;
    QLineEdit *edKonsulent = nullptr;
    QLineEdit *edDato = nullptr;
    QLineEdit *edKlok = nullptr;
    QCheckBox *cbAlle = nullptr;
    QCheckBox *cbSletEfterIndl = nullptr;
    TQ27BudgetGrid *grKopiBudget = nullptr;
    QSplitter *splitter = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TQ27Button *btnSletDataTilIndl = nullptr;
    TQ27Button *btnOverfoer = nullptr;
    TQ27Button *btnLuk = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    // The first show enters the grid's current cell, so its editor takes the first key.
    void showEvent(QShowEvent *Event) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

private:
    void OpsaetGrid();
    void VisHoved();
    void HentEgneOpgaver();
    // The waiting tasks, fetched with the hourglass; the caller owns the list.
    TKOVObjectList *HentVentende();
    void IndlaesOpgaver();
    void VisOpgaver(const TKOVObjectList *Opgaver);
    void SaetValgt(const TBudgetOpgaveStateCO *Opgave, bool Vaerdi);
    void SaetAlle(bool Vaerdi);
    // A tick changed: "&Alle" follows, and an all-sites task takes its period's sites along.
    void FluebenSat(TBudgetOpgaveStateCO *Opgave);
    // The five values a row and a task are matched on.
    static QString Noegle(const TBudgetOpgaveStateCO *Opgave);
    static QString PeriodeNoegle(const TBudgetOpgaveStateCO *Opgave);
    TBudgetOpgaveStateCO *Raekke(int Index) const;

    bool FOverfoert = false;
    bool FDataSlettet = false;
    int FFraSystemNummer = 0;
    bool FVisAlle = true;
    TEjetObjektListe FEgneOpgaver;
    // Ticked rows by ObjectID; overlap answers by ObjectID.
    QSet<QString> FValgte;
    QHash<QString, bool> FOverlap;
    bool FVist = false;
};
